// Find and replace: the order a search walks (by rows or by columns,
// forwards or backwards, over a sheet or the workbook), the wildcard
// replacements, and Replace All stopping at a bad formula with one undo
// record.
#include "editing/findreplace.h"
#include "functions/criterion.h"
#include "insertdelete_fixture.h"
#include "model/undo.h"

namespace {

// Runs the wildcard matcher on plain texts, then searches and replaces on small sheets. The search
// text, order, direction and scope all sit in the global FindSettings, so a test first sets them
// and calls SetFindText, and only then searches or replaces. Set-up and tear-down both clear these
// options, as they would otherwise carry over into the next test. From turns a search result into
// a cell name, and the replace tests compare the sheet's dump, the returned count and the undo
// stack.
struct Find : SheetFixture {
    void SetUp() override {
        SheetFixture::SetUp();
        ClearFindOptions();
        FindSettings.lookIn = FindInFormulas;
        FindSettings.searchOrder = FindByRows;
        FindSettings.direction = FindNext;
    }
    void TearDown() override {
        ClearFindOptions();
        SheetFixture::TearDown();
    }
    // The cell found from the start cell, "" when none.
    std::string From(const char* start, i32 sheet = 0, const char* selection = nullptr) {
        i32 r, c;
        ParseCellName(start, &r, &c);
        // Without a selection the start cell alone is selected, and a one-cell selection does not
        // limit the search: the whole sheet is walked.
        const Area sel = ParseArea(selection != nullptr ? selection : start);
        FindResult f{};
        if (!FindMatchingCell(CurrentBook, sheet, &sel, r, c, &f)) return "";
        // The sheet prefix appears only for a match on another sheet. It is built from the index,
        // so it fits as long as the sheets are named Sheet1, Sheet2 and so on in order.
        return (f.sheet != sheet ? "Sheet" + std::to_string(f.sheet + 1) + "!" : "") + CellName(f.row, f.column);
    }
};

TEST(Wildcards, MatchWholeTexts) {
    struct Case {
        const char16_t* pattern;
        const char16_t* text;
        i32 matchCase;
        i32 result;
    };
    // A tilde makes the next star literal, but at the end of a pattern it stands for itself. A
    // star may match nothing, a question mark needs exactly one character, and a null pattern
    // matches a null text.
    const Case cases[] = {
        {u"a~*c", u"a*c", 0, 1},    {u"a~*c", u"abc", 0, 0},  {u"abc~", u"abc~", 0, 1},   {u"*", u"", 0, 1},
        {u"?", u"", 0, 0},          {u"ABC", u"abc", 1, 0},   {u"A*", u"abc", 1, 0},      {u"A*", u"abc", 0, 1},
        {u"*a?c*", u"xabcx", 0, 1}, {nullptr, nullptr, 0, 1}, {u"a*b*c", u"aXbYc", 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WildcardMatch(c.pattern, c.text, c.matchCase), c.result)
            << Narrow(c.pattern ? c.pattern : u"") << " / " << Narrow(c.text ? c.text : u"");
}

TEST(Wildcards, ManyStarsStayFast) {
    // A pattern that would backtrack exponentially in a naive matcher.
    std::u16string pattern, text(20000, u'a');
    // Thirty stars over 20000 letters, with a final b that the text lacks, so the match must fail.
    // A matcher that retried every earlier star would seem to hang here rather than report a wrong
    // result.
    for (int i = 0; i < 30; ++i) pattern += u"*a";
    pattern += u"b";
    EXPECT_EQ(WildcardMatch(pattern.c_str(), text.c_str(), 0), 0);
}

TEST_F(Find, TheOnlyMatchAtTheStart) {
    Put({{"A1", "key"}, {"B2", "other"}});
    SetFindText(u"key", nullptr);
    EXPECT_EQ(From("A1"), "A1"); // by rows: found after wrapping around
    FindSettings.searchOrder = FindByColumns;
    EXPECT_EQ(From("A1"), ""); // by columns the start is no candidate
}

TEST_F(Find, OrderByRowsAndByColumns) {
    // By rows the matches come as B1, A2, C3, and by columns as A2, B1, C3. The y in A3 lies on
    // the way and must be passed over.
    Put({{"A2", "x"}, {"B1", "x"}, {"C3", "x"}, {"A3", "y"}});
    SetFindText(u"x", nullptr);
    struct Case {
        u32 order;
        u32 direction;
        const char* start;
        const char* found;
    };
    // The start cell is left behind first, so starting on a match gives the next one. Past the
    // last match the walk wraps: by rows from C3 it returns to B1, and backwards from B1 it goes
    // to C3.
    const Case cases[] = {
        {FindByRows, FindNext, "A1", "B1"},        {FindByRows, FindNext, "B1", "A2"},
        {FindByRows, FindNext, "C3", "B1"},        {FindByRows, FindPrevious, "B1", "C3"},
        {FindByRows, FindPrevious, "A2", "B1"},    {FindByColumns, FindNext, "A1", "A2"},
        {FindByColumns, FindNext, "A2", "B1"},     {FindByColumns, FindNext, "C3", "A2"},
        {FindByColumns, FindPrevious, "B1", "A2"}, {FindByColumns, FindPrevious, "A2", "C3"},
    };
    for (const Case& c : cases) {
        FindSettings.searchOrder = c.order;
        FindSettings.direction = c.direction;
        EXPECT_EQ(From(c.start), c.found) << c.order << " " << c.direction << " from " << c.start;
    }
}

TEST_F(Find, OverTheWorkbookTheLaterSheetsComeFirst) {
    // The new sheet gets index 2, since the fixture's book already has two sheets. Sheet2 stays
    // empty and has to be skipped.
    AddSheet(u"Sheet3");
    Put({{"A1", "x"}, {"C5", "x"}}, 0);
    Put({{"B2", "x"}}, 2);
    SetFindText(u"x", nullptr);
    FindSettings.within = 1;
    EXPECT_EQ(From("B2", 0), "C5");
    // The A1 of this sheet matches too, but the later sheets are searched before the walk comes
    // back round to it.
    EXPECT_EQ(From("C5", 0), "Sheet3!B2");
    EXPECT_EQ(From("B2", 2), "Sheet1!A1");
    FindSettings.direction = FindPrevious;
    // Going backwards, an earlier sheet is entered from its end, so C5 comes before A1.
    EXPECT_EQ(From("B2", 2), "Sheet1!C5");
}

TEST_F(Find, ASelectionLimitsTheSearch) {
    Put({{"A1", "x"}, {"B2", "x"}, {"D4", "x"}});
    SetFindText(u"X", nullptr);
    // A1 and D4 match but lie outside B2:C3, so the search comes back to its own start cell. The
    // capital X finds the small x because case is ignored by default.
    EXPECT_EQ(From("B2", 0, "B2:C3"), "B2");
    FindSettings.matchCase = 1;
    // All three cells are inside the selection now, so only the case of the letter rules them out.
    EXPECT_EQ(From("B2", 0, "A1:D4"), "");
}

TEST_F(Find, WholeCellAndValuesOrFormulas) {
    Put({{"A1", "abc"}, {"A2", "=1+1"}, {"A3", "ab"}});
    FindSettings.wholeCell = 1;
    SetFindText(u"ab", nullptr);
    // A1 contains ab but is longer, so with whole-cell matching only A3 counts.
    EXPECT_EQ(From("A1"), "A3");
    // Whole-cell matching has to go off again, because the stored text is "=1+1" with its equals
    // sign. The value of A2 is 2, so only the formula text can match.
    FindSettings.wholeCell = 0;
    SetFindText(u"1+1", nullptr);
    EXPECT_EQ(From("A1"), "A2");
}

struct ReplaceCase {
    const char* before;
    const char16_t* search;
    const char16_t* replace;
    i32 wholeCell;
    const char* after;
};

// Replaced text is not searched again, so b to bb turns abab into abbabb without looping. A star
// takes everything to the end of the text: b* in abcbd leaves aQ.
TEST_F(Find, ReplaceRewritesTheMatchedParts) {
    // clang-format off
    const ReplaceCase cases[] = {
        {"xabcxadcx", u"a?c", u"Z", 0, "xZxZx"},
        {"abab", u"b", u"bb", 0, "abbabb"},
        {"abcbd", u"b*", u"Q", 0, "aQ"},
        {"Apple", u"a", u"o", 0, "opple"},
        {"10", u"1", u"2", 0, "20"},
        {"anything", u"zzz", u"Q", 1, "Q"},
        {"a*b", u"~*", u"+", 0, "a+b"},
        {"=A1+1", u"A1", u"B2", 0, "=B2+1"},
    };
    // clang-format on
    for (const ReplaceCase& c : cases) {
        Put({{"A1", c.before}});
        FindSettings.wholeCell = u32(c.wholeCell);
        SetFindText(c.search, c.replace);
        // With whole-cell matching the entire content is replaced even where the search text is
        // absent, as the "anything" case shows. Finding a matching cell first is therefore the
        // caller's task.
        ASSERT_EQ(ReplaceInCell(CurrentBook, 0, FindCell(Grid(), 0, 0)), 1) << c.before;
        EXPECT_EQ(Dump()["A1"], c.after) << c.before << " with " << Narrow(c.search);
    }
}

// What the replaced text becomes when it is read as typed: Replace All
// stores plain texts directly and gives the rest to the typed-input store.
TEST_F(Find, ReplaceAllReadsTheNewTextsAsTyped) {
    struct Case {
        const char* before;
        const char16_t* search;
        const char16_t* replace;
        u32 tag;
        const char* after;
    } const kCases[] = {
        {"trux", u"x", u"e", ValBoolean, "TRUE"}, {"ab", u"b", u"1", ValString, "a1"},
        {"x", u"x", u"7", ValNumber, "7"},        {"ax", u"x", u"", ValString, "a"},
        {"#N/x", u"x", u"A", ValError, "#N/A"},   {"pear", u"ea", u"lum", ValString, "plumr"},
        {"x%", u"x", u"5", ValNumber, "0.05"},
    };
    // The result is typed anew whatever the cell held before: trux becomes the boolean TRUE, x%
    // becomes 5% and is stored as 0.05, and #N/x becomes an error value. A text such as a1 stays a
    // string.
    for (const Case& c : kCases) {
        Put({{"A1", c.before}});
        SetFindText(c.search, c.replace);
        EXPECT_EQ(ReplaceAllInSheet(CurrentBook, 0, Rng("A1"), 1, nullptr), 1) << c.before;
        const Cell* cell = FindCell(Grid(), 0, 0);
        ASSERT_NE(cell, nullptr) << c.before;
        EXPECT_EQ(cell->value.tag, c.tag) << c.before;
        EXPECT_EQ(Dump()["A1"], c.after) << c.before;
    }
}

TEST_F(Find, ReplaceAllCountsTheCellsUnderOneUndoRecord) {
    Put({{"A1", "=1+2"}, {"A2", "=2+3"}, {"B1", "1+1"}});
    SetFindText(u"+", u"*");
    // Starting at -1 shows that the count is really written and not merely left alone.
    i32 count = -1;
    EXPECT_EQ(ReplaceAllInSheet(CurrentBook, 0, Rng("A1"), 1, &count), 1);
    // The one selected cell A1 stands for the whole sheet, so B1 is counted as well. It has no
    // equals sign and remains a text, 1*1.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "=1*2"}, {"A2", "=2*3"}, {"B1", "1*1"}}));
    EXPECT_EQ(UndoStack.count, 1);
}

TEST_F(Find, ReplaceAllKeepsTheReplacementsBeforeABadFormula) {
    Put({{"A1", "a+b"}, {"A2", "=1+2"}, {"A3", "=2+3"}});
    // In the text of A1 an open bracket is harmless, but "=1+(2" does not compile. The run stops
    // at A2 and never reaches A3.
    SetFindText(u"+", u"+(");
    i32 count = -1;
    EXPECT_EQ(ReplaceAllInSheet(CurrentBook, 0, Rng("A1"), 1, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "a+(b"}, {"A2", "=1+2"}, {"A3", "=2+3"}}));
    ASSERT_EQ(UndoStack.count, 1);
    // The undo record holds the old text of A1, so the part that was done can still be taken back.
    EXPECT_EQ(DumpCells(CurrentBook, &UndoStack.data[0]->snapshot.cells)["A1"], "a+b");
}

TEST_F(Find, ReplaceAllWithoutAMatchSaysNotFound) {
    Put({{"A1", "abc"}});
    SetFindText(u"zz", u"y");
    EXPECT_EQ(ReplaceAllInSheet(CurrentBook, 0, Rng("A1"), 1, nullptr), 0);
    ASSERT_EQ(ShownMessages.size(), 1u);
    EXPECT_EQ(Narrow(ShownMessages[0]), "Not found");
    EXPECT_EQ(UndoStack.count, 0);
    // With 0 as the fourth argument, the same search without a match returns 1 instead of 0.
    EXPECT_EQ(ReplaceAllInSheet(CurrentBook, 0, Rng("A1"), 0, nullptr), 1);
}

} // namespace
