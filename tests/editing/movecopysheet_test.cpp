// A copied sheet's formulas that use a name of the source sheet, with or
// without the sheet's name, use the copy's namesake; the copy has the
// source's settings in blocks of its own.
#include "editing/movecopysheet.h"
#include "formula/recalc.h"
#include "insertdelete_fixture.h"
#include "foundation/records.h"
#include "model/definedname.h"
#include "model/sheet.h"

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

TEST_F(CopySheet, TheCopyHasTheSettingsInBlocksOfItsOwn) {
    Sheet* s = book->sheets.data[0];
    s->isProtected = 1;
    s->protectionHash = 0x83AF;
    s->tabColour = 10;
    s->zoom = 150;
    SetWideString(&s->pageSetup.header, u"&CRates");
    SetWideString(&s->pageSetup.footer, u"&P");
    s->pageSetup.printerSettings = NewPrinterSettings();
    SetWideString(&s->pageSetup.printerSettings->deviceName, u"Office");
    book->activeSheet = 0;
    ASSERT_TRUE(CopyActiveSheet(book->sheets.count));
    const Sheet* copy = book->sheets.data[book->sheets.count - 1];
    EXPECT_EQ(copy->isProtected, 1u);
    EXPECT_EQ(copy->protectionHash, 0x83AFu);
    EXPECT_EQ(copy->tabColour, 10u);
    EXPECT_EQ(copy->zoom, 150);
    // The source's blocks freed, the copy's are still there.
    ClearSheetPageSetup(&s->pageSetup);
    ASSERT_NE(copy->pageSetup.header, nullptr);
    ASSERT_NE(copy->pageSetup.printerSettings, nullptr);
    EXPECT_EQ(Narrow(copy->pageSetup.header) + Narrow(copy->pageSetup.footer) +
                  Narrow(copy->pageSetup.printerSettings->deviceName),
              "&CRates&POffice");
}

} // namespace
