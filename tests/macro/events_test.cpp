// Workbook and worksheet events: which procedures run in which order, the
// parameter lists they must declare, Cancel, and events switched off.
#include <gtest/gtest.h>

#include "macro/events.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/vbastorage.h"
#include "run_fixture.h"

using runtest::MacroRunFixture;

namespace {

class Events : public MacroRunFixture {
  protected:
    MacroModule* book = nullptr;
    MacroModule* sheet = nullptr;

    void SetUp() override {
        MacroRunFixture::SetUp();
        SetWideString(&Book()->sheets.data[0]->codeName, u"Sheet1");
    }
    // The trace the procedures left in their module's variable t.
    std::u16string Trace(const MacroModule* m) { return Text(m, u"t"); }
};

TEST_F(Events, OpenRunsOpenActivateAndTheStandardModulesAutoOpen) {
    book = AddModule(u"ThisWorkbook",
                     u"Dim t As String\n"
                     u"Sub Workbook_Open()\n t = t & \"O\"\nEnd Sub\n"
                     u"Sub Workbook_Activate()\n t = t & \"A\"\nEnd Sub\n"
                     u"Sub Auto_Open()\n t = t & \"X\"\nEnd Sub\n",
                     MacroDocumentModule);
    MacroModule* one = AddModule(u"Module1", u"Dim t As String\nSub Auto_Open()\n t = t & \"1\"\nEnd Sub\n");
    MacroModule* two = AddModule(u"Module2", u"Dim t As String\nSub Auto_Open()\n t = t & \"2\"\nEnd Sub\n");
    ASSERT_TRUE(book && one && two);
    FireWorkbookOpen();
    EXPECT_EQ(Trace(book), u"OA");
    EXPECT_EQ(Trace(one), u"1");
    EXPECT_EQ(Trace(two), u"2");

    // Without a project nothing is looked for.
    FreeVbaProject(&Book()->macroProject);
    FireWorkbookOpen();
}

TEST_F(Events, CancelComesBackOnlyFromTheDeclaredParameterList) {
    book =
        AddModule(u"ThisWorkbook",
                  u"Dim t As String\n"
                  u"Sub Workbook_BeforeClose(Cancel As Boolean)\n t = t & \"C\"\n Cancel = True\nEnd Sub\n"
                  u"Sub Workbook_BeforeSave(ByVal SaveAsUI As Boolean, Cancel As Boolean)\n"
                  u" If SaveAsUI Then\n  t = t & \"U\"\n Else\n  t = t & \"S\"\n End If\n Cancel = SaveAsUI\nEnd Sub\n"
                  u"Sub Workbook_AfterSave(ByVal Success As Boolean)\n If Success Then t = t & \"+\"\nEnd Sub\n"
                  u"Function Workbook_BeforePrint(Cancel As Boolean)\n t = t & \"P\"\n Cancel = True\nEnd Function\n",
                  MacroDocumentModule);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(FireWorkbookBeforeClose(Book()), 1);
    EXPECT_EQ(FireWorkbookBeforeSave(Book(), 0), 0);
    EXPECT_EQ(FireWorkbookBeforeSave(Book(), 1), 1);
    FireWorkbookAfterSave(Book(), 1);
    // A Function is not an event procedure: it does not run.
    EXPECT_EQ(FireWorkbookBeforePrint(Book()), 0);
    EXPECT_EQ(Trace(book), u"CSU+");

    EventsDisabled = 1;
    EXPECT_EQ(FireWorkbookBeforeClose(Book()), 0);
    EXPECT_EQ(FireWorkbookBeforeSave(Book(), 1), 0);
    EXPECT_EQ(Trace(book), u"CSU+");
}

TEST_F(Events, AProcedureWithAnotherParameterListDoesNotRun) {
    book = AddModule(u"ThisWorkbook",
                     u"Dim t As String\n"
                     u"Sub Workbook_BeforeClose()\n t = \"ran\"\nEnd Sub\n"
                     u"Sub Workbook_NewSheet(ByVal Sh As Object, ByVal Extra As Object)\n t = \"ran\"\nEnd Sub\n",
                     MacroDocumentModule);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(FireWorkbookBeforeClose(Book()), 0);
    FireWorkbookNewSheet(Book(), Book()->sheets.data[1]);
    EXPECT_EQ(Trace(book), u"");
    EXPECT_EQ(Boxes(), "");
}

TEST_F(Events, SheetEventsRunTheSheetsModuleThenThisWorkbook) {
    SheetGrid* g = SheetGridOf(Book()->sheets.data[0]);
    sheet = AddModule(u"Sheet1",
                      u"Dim t As String\n"
                      u"Sub Worksheet_Change(ByVal Target As Range)\n t = t & \"c\"\nEnd Sub\n"
                      u"Sub Worksheet_Activate()\n t = t & \"a\"\nEnd Sub\n"
                      u"Sub Worksheet_BeforeDoubleClick(ByVal Target As Range, Cancel As Boolean)\n"
                      u" t = t & \"d\"\n Cancel = True\nEnd Sub\n",
                      MacroDocumentModule);
    book =
        AddModule(u"ThisWorkbook",
                  u"Dim t As String\n"
                  u"Sub Workbook_SheetChange(ByVal Sh As Object, ByVal Target As Range)\n t = t & \"C\"\nEnd Sub\n"
                  u"Sub Workbook_SheetActivate(ByVal Sh As Object)\n t = t & \"A\"\nEnd Sub\n"
                  u"Sub Workbook_SheetBeforeDoubleClick(ByVal Sh As Object, ByVal Target As Range, Cancel As Boolean)\n"
                  u" t = t & \"D\"\nEnd Sub\n",
                  MacroDocumentModule);
    ASSERT_TRUE(sheet && book && g);
    const Area changed{0, 1, 0, 2};
    FireSheetChange(Book(), Book()->sheets.data[0], &changed);
    FireSheetActivate(Book(), Book()->sheets.data[0]);
    // Cancel set by the sheet's procedure alone is the raiser's result.
    EXPECT_EQ(FireSheetBeforeDoubleClick(Book(), Book()->sheets.data[0], 3, 3), 1);
    // A sheet without a code module still raises the workbook's event.
    FireSheetActivate(Book(), Book()->sheets.data[1]);
    EXPECT_EQ(Trace(book), u"CADA");
    EXPECT_EQ(Trace(sheet), u"cad");
}

TEST_F(Events, CalculateAndSelectionChangeReachBothModules) {
    SheetGrid* g = SheetGridOf(Book()->sheets.data[0]);
    ASSERT_NE(g, nullptr);
    g->selection = Area{2, 3, 1, 1};
    sheet = AddModule(u"Sheet1",
                      u"Dim t As String\n"
                      u"Sub Worksheet_Calculate()\n t = t & \"k\"\nEnd Sub\n"
                      u"Sub Worksheet_SelectionChange(ByVal Target As Range)\n t = t & \"s\"\nEnd Sub\n",
                      MacroDocumentModule);
    book = AddModule(u"ThisWorkbook",
                     u"Dim t As String\n"
                     u"Sub Workbook_SheetCalculate(ByVal Sh As Object)\n t = t & \"K\"\nEnd Sub\n"
                     u"Sub Workbook_SheetSelectionChange(ByVal Sh As Object, ByVal Target As Range)\n"
                     u" t = t & \"S\"\nEnd Sub\n",
                     MacroDocumentModule);
    ASSERT_TRUE(sheet && book);
    FireSheetCalculate(Book(), Book()->sheets.data[0]);
    Book()->activeSheet = 0;
    FireSheetSelectionChange();
    EXPECT_EQ(Trace(sheet), u"ks");
    EXPECT_EQ(Trace(book), u"KS");
}

TEST_F(Events, FollowingAHyperlinkPassesItToBothProcedures) {
    sheet = AddModule(u"Sheet1",
                      u"Dim t As String\n"
                      u"Sub Worksheet_FollowHyperlink(ByVal Target As Hyperlink)\n t = t & TypeName(Target)\nEnd Sub\n",
                      MacroDocumentModule);
    book = AddModule(u"ThisWorkbook",
                     u"Dim t As String\n"
                     u"Sub Workbook_SheetFollowHyperlink(ByVal Sh As Object, ByVal Target As Hyperlink)\n"
                     u" t = t & TypeName(Sh) & \" \" & TypeName(Target)\nEnd Sub\n",
                     MacroDocumentModule);
    ASSERT_TRUE(sheet && book);
    Hyperlink* link = NewHyperlink();
    FireSheetFollowHyperlink(Book(), Book()->sheets.data[0], link);
    EXPECT_EQ(Trace(sheet), u"Hyperlink");
    EXPECT_EQ(Trace(book), u"Worksheet Hyperlink");
    FreeHyperlink(&link);
}

TEST_F(Events, MacrosAreAllowedOnlyWhenTheUserSaysSo) {
    // Nothing to allow without stored macros: no question.
    EXPECT_EQ(MacrosAllowedForWorkbook(0), 0);
    EXPECT_EQ(Boxes(), "");
    VbaStorageEntry* entry = NewVbaStorageEntry();
    ASSERT_NE(entry, nullptr);
    VbaStorageEntryArrayAppend(&Book()->macroStorage, entry);
    AnswerBoxes(1, IDYES);
    EXPECT_EQ(MacrosAllowedForWorkbook(0), 1);
    AnswerBoxes(1, IDNO);
    EXPECT_EQ(MacrosAllowedForWorkbook(0), 0);
    EXPECT_EQ(Boxes(), "This workbook contains macros.\nEnable macros?|This workbook contains macros.\nEnable macros?");
}

} // namespace
