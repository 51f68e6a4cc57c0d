// A copied sheet's formulas that use a name of the source sheet, with or
// without the sheet's name, use the copy's namesake.
#include "editing/movecopysheet.h"
#include "formula/recalc.h"
#include "insertdelete_fixture.h"
#include "model/definedname.h"

namespace {

struct CopySheet : SheetFixture {};

TEST_F(CopySheet, FormulasOfTheCopyUseTheCopysNames) {
    DefinedName* rate = NewDefinedName();
    SetWideString(&rate->name, u"Rate");
    rate->scope = 1;
    CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=5", 'R', &rate->formula);
    ASSERT_TRUE(DefinedNameArrayAppend(&book->names, rate));
    Put({{"A1", "=Rate*2"}, {"A2", "=Sheet1!Rate+1"}});
    book->activeSheet = 0;
    ASSERT_TRUE(CopyActiveSheet(book->sheets.count));
    const i32 copy = book->sheets.count - 1;
    ASSERT_EQ(book->names.count, 2);
    DefinedName* copied = book->names.data[1];
    ASSERT_EQ(copied->scope, copy + 1);
    CompileFormula({0, CurrentBook, copy, 0, 0, 1}, u"=7", 'R', &copied->formula);
    MarkWorkbookDirty(CurrentBook);
    RecalcAll(0);
    const std::string sheetName = Narrow(book->sheets.data[copy]->name);
    EXPECT_EQ(ShowSheet(Dump(0)), "A1==Rate*2 A2==Sheet1!Rate+1 ");
    EXPECT_EQ(ShowSheet(Dump(copy)), "A1==Rate*2 A2==" + sheetName + "!Rate+1 ");
    const SheetGrid* g = Grid(copy);
    EXPECT_EQ(FindCell(Grid(0), 0, 0)->value.number, 10);
    EXPECT_EQ(FindCell(g, 0, 0)->value.number, 14);
    EXPECT_EQ(FindCell(g, 1, 0)->value.number, 8);
}

} // namespace
