// Names created from the labels of a selection: which sides are guessed,
// what each label names (the corner label the whole body), labels that are
// no names, and selections too small for the chosen sides.
#include "editing/createnames.h"
#include "insertdelete_fixture.h"
#include "model/definedname.h"

namespace {

struct CreateNames : SheetFixture {
    // Every defined name with a formula, as "text =formula".
    std::string Names() {
        std::string out;
        for (i32 i = 0; i < book->names.count; ++i) {
            const DefinedName* n = book->names.data[i];
            if (n->formula.tokenBytes > 0) out += Narrow(n->name) + " " + Text(&n->formula) + " ";
        }
        return out;
    }
    i32 Run(const char* selection, std::vector<const char16_t*> args) {
        Grid()->selection = ParseArea(selection);
        const char16_t* list[4] = {args[0], args[1], args[2], args[3]};
        return CreateNamesCommand(list);
    }
};

TEST(NameCandidates, TextsThatMayNameARange) {
    struct Case {
        const char16_t* text;
        i32 ok;
    };
    const Case cases[] = {{u"Sales", 1}, {u"_x.y", 1}, {u"B2", 0},  {u"R1C1", 0}, {u"r", 0},
                          {u"2024", 0},  {u"a b", 0},  {u"Qty", 1}, {u"", 0},     {u"XFD1048576", 0}};
    for (const Case& c : cases) EXPECT_EQ(NameCandidateText(c.text), c.ok) << Narrow(c.text);
}

TEST_F(CreateNames, OneColumnWithALabelOnTop) {
    Put({{"A1", "Qty"}, {"A2", "1"}, {"A3", "2"}});
    const Area s = ParseArea("A1:A3");
    const LabelSides f = GuessLabelSides(CurrentBook, 0, &s);
    EXPECT_EQ((std::vector<i32>{f.top, f.left, f.bottom, f.right}), (std::vector<i32>{1, 0, 0, 0}));
    EXPECT_EQ(Run("A1:A3", {nullptr, nullptr, nullptr, nullptr}), 1);
    EXPECT_EQ(Names(), "Qty =Sheet1!$A$2:$A$3 ");
}

TEST_F(CreateNames, TopAndLeftTheCornerNamesTheBody) {
    Put({{"A1", "Table"},
         {"B1", "Jan"},
         {"C1", "Feb"},
         {"A2", "North"},
         {"A3", "South"},
         {"B2", "1"},
         {"C3", "2"},
         {"A4", "B2"}});
    EXPECT_EQ(Run("A1:C4", {u"1", u"1", u"0", u"0"}), 1);
    EXPECT_EQ(Names(), "Table =Sheet1!$B$2:$C$4 Jan =Sheet1!$B$2:$B$4 Feb =Sheet1!$C$2:$C$4 "
                       "North =Sheet1!$B$2:$C$2 South =Sheet1!$B$3:$C$3 ");
}

TEST_F(CreateNames, SidesThatDoNotFitAreRefused) {
    Put({{"A1", "x"}, {"A2", "y"}});
    EXPECT_EQ(Run("A1:A2", {u"1", u"0", u"1", u"0"}), -1);
    ASSERT_EQ(ShownMessages.size(), 1u);
    EXPECT_EQ(Narrow(ShownMessages[0]), "This selection is not valid");
    EXPECT_EQ(Run("A1:A2", {u"0", u"1", u"0", u"0"}), -1);
    EXPECT_EQ(Names(), "");
}

} // namespace
