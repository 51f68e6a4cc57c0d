// The pasted name list: sorted visible names with their definitions, one
// entry per text with the sheet's own name first, and the shape of the
// written area by the selection.
#include "editing/namelist.h"
#include "formula/compiler.h"
#include "insertdelete_fixture.h"
#include "model/definedname.h"
#include "model/undo.h"

namespace {

struct NameList : SheetFixture {
    void Name(const char16_t* text, const char16_t* formula, i32 scope = 0, u32 flags = 0) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, text);
        n->scope = scope;
        n->flags = flags;
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, formula, 'R', &n->formula);
        DefinedNameArrayAppend(&book->names, n);
    }
};

TEST_F(NameList, OneCellGetsEveryVisibleNameSortedWithItsDefinition) {
    Name(u"total", u"=Sheet1!$B$2");
    Name(u"Alpha", u"=Sheet1!$A$1:$A$3");
    Name(u"Secret", u"=Sheet1!$C$1", 0, NameHidden);
    Name(u"TOTAL", u"=Sheet1!$D$4", 1);
    Name(u"Other", u"=Sheet1!$E$1", 2);
    Area written{};
    ASSERT_EQ(PasteNameList(CurrentBook, 0, Rng("D1"), 1, &written), 1);
    EXPECT_EQ(ShowSheet(Dump()),
              ShowSheet({{"D1", "Alpha"}, {"E1", "=Sheet1!$A$1:$A$3"}, {"D2", "TOTAL"}, {"E2", "=Sheet1!$D$4"}}));
    EXPECT_EQ(written.lastRow, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoPasteNames);
}

TEST_F(NameList, AColumnSelectionTakesTheNamesOnly) {
    Name(u"b", u"=Sheet1!$B$2");
    Name(u"a", u"=Sheet1!$A$1");
    Name(u"c", u"=Sheet1!$C$3");
    ASSERT_EQ(PasteNameList(CurrentBook, 0, Rng("A1:A2"), 0, nullptr), 1);
    EXPECT_EQ(ShowSheet(Dump()), ShowSheet({{"A1", "a"}, {"A2", "b"}}));
}

} // namespace
