// Application members that report and convert (CalculationState,
// ConvertFormula, the handles, MouseAvailable), those that reach the file
// dialogs and the keyboard, the macro-sheet collections, and the Workbook
// members that report on the file and its project.
#include <string>

#include "functions/xlmhost.h"
#include "macro/objmodel/objmodel.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "platform/process.h"
#include "platform/sysinfo.h"
#include "platform/testhooks.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// What the stubbed commands write down and answer with. It is one shared object because the stubs
// are lambdas without captures and have nowhere else to keep state. Each call adds one entry
// ending in a semicolon, so a single string comparison checks both the calls and their order.
struct DialogLog {
    std::string calls;
    const char16_t* chosen = nullptr; // null: cancelled
};
DialogLog Dialogs;

// Puts stubs in place of the commands that would open a dialog or send keys, and takes them out
// again in TearDown. The list of shell hand-offs is cleared on both sides, so that a test counts
// only its own.
class AppInfo : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        Dialogs = DialogLog{};
        XlmCommandTable t;
        // Answers as the dialog does: the chosen path as text, or a logical FALSE when cancelled.
        t.OpenFileDialog = [](const char16_t*, const char16_t*, i32, CellValue* result) {
            Dialogs.calls += "open;";
            if (Dialogs.chosen != nullptr)
                SetString(result, Dialogs.chosen);
            else
                SetFalse(result);
        };
        t.SaveFileDialog = [](const char16_t* initial, const char16_t*, i32, const char16_t*, CellValue* result) {
            // A null initial name is logged as (default), which tells an omitted argument from an
            // empty one.
            Dialogs.calls += "save:" + (initial != nullptr ? Narrow(initial) : std::string("(default)")) + ";";
            if (Dialogs.chosen != nullptr)
                SetString(result, Dialogs.chosen);
            else
                SetFalse(result);
        };
        t.OpenFileCommand = [] {
            Dialogs.calls += "fileopen;";
            // This command reports success as 1 or 0 and gives no path, which Application.FindFile
            // turns into TRUE or FALSE.
            return Dialogs.chosen != nullptr ? 1 : 0;
        };
        t.SendKeys = [](const char16_t* keys, i32 wait) {
            Dialogs.calls += "keys:" + Narrow(keys) + "/" + std::to_string(wait) + ";";
        };
        InstallXlmCommandTable(t);
        PlatformClearShellHandOffs();
    }
    void TearDown() override {
        ResetXlmCommandTable();
        PlatformClearShellHandOffs();
        ObjectModelFixture::TearDown();
    }
};

TEST_F(AppInfo, ConvertFormulaBetweenReferenceStyles) {
    // Relative references are counted from the cell given last: A1 seen from C3 is two rows up and
    // two columns left, R[-2]C[-2]. Without that cell the count starts at A1, so R1C[1] becomes
    // B$1. A target style left out keeps the source style, and text that is no formula comes back
    // unchanged. A style or reference type out of range raises 5, and text in place of the base
    // Range raises 13.
    const MacroCase cases[] = {
        {u"s = Application.ConvertFormula(\"=A1\", xlA1, xlR1C1, , Range(\"C3\"))", "=R[-2]C[-2]", 0},
        {u"s = Application.ConvertFormula(\"=A1\", xlA1, xlR1C1, xlAbsolute, Range(\"C3\"))", "=R1C1", 0},
        {u"s = Application.ConvertFormula(\"=SUM(A1:B2)\", xlA1, xlA1, xlAbsolute)", "=SUM($A$1:$B$2)", 0},
        {u"s = Application.ConvertFormula(\"=$A$1\", xlA1, xlA1, xlRelative)", "=A1", 0},
        {u"s = Application.ConvertFormula(\"=$A1\", xlA1, ToAbsolute:=xlAbsRowRelColumn)", "=A$1", 0},
        {u"s = Application.ConvertFormula(\"=R1C[1]\", xlR1C1, xlA1)", "=B$1", 0},
        {u"s = Application.ConvertFormula(\"=R1C[1]\", xlR1C1)", "=R1C[1]", 0},
        {u"s = Application.ConvertFormula(\"abc\", xlA1, xlR1C1)", "abc", 0},
        {u"s = Application.ConvertFormula(\"=A1\", 2)", "", 5},
        {u"s = Application.ConvertFormula(\"=A1\", xlA1, 3)", "", 5},
        {u"s = Application.ConvertFormula(\"=A1\", xlA1, xlA1, 5)", "", 5},
        {u"s = Application.ConvertFormula(\"=A1\", xlA1, xlA1, 1, \"C3\")", "", 13},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(AppInfo, CalculationStateFollowsTheCells) {
    Put(0, 0, 0, u"1");
    Put(0, 0, 1, u"=A1+1");
    Check({u"s = Application.CalculationState", "0", 0});
    // A formula waiting for calculation makes the state pending until the
    // next calculation.
    Cell* waiting = FindCell(SheetGridOf(Book()->sheets.data[0]), 0, 1);
    // Without the cell the next line would write through a null pointer, so the test stops here.
    ASSERT_NE(waiting, nullptr);
    waiting->calcState = CalcNeeded;
    // Both readings are joined in one text: 2 while the cell waits, then 0 after Calculate has
    // worked it off.
    Check({u"s = Application.CalculationState: Application.Calculate: s = s & Application.CalculationState", "20",
           0});
}

TEST_F(AppInfo, HandlesAndTheMouse) {
    const Outcome o = RunBody(u"s = TypeName(Application.HWnd) & (Application.HWnd <> 0) & "
                              u"(Application.Hinstance <> 0)");
    EXPECT_EQ(o.error, 0);
    EXPECT_EQ(o.text, "LongLongTRUETRUE");
    // The handle the macro sees is the number of the real main window, so a value that is merely
    // not zero would not pass.
    EXPECT_EQ(RunBody(u"s = Application.HWnd").text,
              std::to_string(static_cast<long long>(reinterpret_cast<uintptr_t>(MainWindow))));
    // Both answers are forced through the platform hook, so the result does not depend on the
    // machine the test runs on.
    PlatformSetMousePresent(1);
    Check({u"s = Application.MouseAvailable", "TRUE", 0});
    PlatformSetMousePresent(0);
    Check({u"s = Application.MouseAvailable", "FALSE", 0});
    PlatformSetMousePresent(-1);
}

TEST_F(AppInfo, FileDialogsAndKeys) {
    Dialogs.chosen = u"\\tmp\\picked.xlsx";
    Check({u"s = Application.GetOpenFilename(\"Books (*.xlsx), *.xlsx\", 1, \"Pick\")", "\\tmp\\picked.xlsx", 0});
    Check({u"s = Application.GetSaveAsFilename(\"report.xlsx\")", "\\tmp\\picked.xlsx", 0});
    Check({u"s = Application.FindFile", "TRUE", 0});
    Dialogs.chosen = nullptr;
    // The second call is made for TypeName: a cancelled dialog gives a Boolean and not the text
    // "FALSE". That is why the log below has "open;" twice in a row.
    Check({u"s = Application.GetOpenFilename & TypeName(Application.GetOpenFilename)", "FALSEBoolean", 0});
    Check({u"s = Application.GetSaveAsFilename", "FALSE", 0});
    Check({u"s = Application.FindFile", "FALSE", 0});
    EXPECT_EQ(Dialogs.calls, "open;save:report.xlsx;fileopen;open;open;save:(default);fileopen;");
    Dialogs.calls.clear();
    Check({u"Application.SendKeys \"abc~\": Application.SendKeys \"{F2}\", True", "", 0});
    // The missing argument is found before the command is called, so the log below holds only the
    // two calls above. An omitted Wait arrives as 0, True as 1.
    Check({u"Application.SendKeys", "", 450});
    EXPECT_EQ(Dialogs.calls, "keys:abc~/0;keys:{F2}/1;");
}

TEST_F(AppInfo, MacroSheetCollections) {
    // Adds the macro sheet as the third sheet, behind the two worksheets the fixture's workbook
    // has.
    ASSERT_TRUE(InsertSheet(0, 2, u"Macro1", SheetMacro, 0, 0));
    // The macro sheet counts among Sheets but not among Worksheets, which gives 2 and 3, joined as
    // "23". Names are found without regard to case: "macro1" finds Macro1, and the count 1 behind
    // it makes "Macro11". An index past the end raises 9, while the international collections
    // raise 5 even for Count.
    const MacroCase cases[] = {
        {u"s = Application.Grid4MacroSheets.Count & Application.Grid4MacroSheets(1).Name", "1Macro1", 0},
        {u"s = ActiveWorkbook.Grid4MacroSheets(\"macro1\").Name & ActiveWorkbook.Grid4MacroSheets.Count",
         "Macro11", 0},
        {u"s = Worksheets.Count & Sheets.Count", "23", 0},
        {u"s = Application.Grid4MacroSheets(2).Name", "", 9},
        {u"s = Application.Grid4IntlMacroSheets.Count", "", 5},
        {u"s = ActiveWorkbook.Grid4IntlMacroSheets.Count", "", 5},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(AppInfo, KnownMembersWithoutABodyRaiseFive) {
    // Two kinds of failure are kept apart: a member the object has but that does nothing here
    // raises 5, while Offset, which belongs to neither object, raises 438.
    const MacroCase cases[] = {
        {u"s = Application.ActivePrinter", "", 5},
        {u"s = Application.DecimalSeparator", "", 5},
        {u"Application.OnKey \"{F1}\", \"x\"", "", 5},
        {u"s = ActiveWorkbook.VBProject.Name", "", 5},
        {u"s = ActiveWorkbook.ReadOnly", "", 5},
        {u"s = Application.Offset", "", 438},
        {u"s = ActiveWorkbook.Offset", "", 438},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(AppInfo, WorkbookInformation) {
    // Properties are found by name without regard to case, or by number from 1 to 30, so 31 raises
    // 9; a Boolean is not accepted as an index and raises 13. In the FullName case the first
    // equals sign assigns and the second compares, so s receives TRUE.
    const MacroCase cases[] = {
        {u"ThisWorkbook.BuiltinDocumentProperties(\"Title\").Value = \"Plan\"\n"
         u" s = ThisWorkbook.BuiltinDocumentProperties(\"title\") & ThisWorkbook.BuiltinDocumentProperties(1).Name",
         "PlanTitle", 0},
        {u"s = ThisWorkbook.BuiltinDocumentProperties.Count", "30", 0},
        {u"s = ThisWorkbook.BuiltinDocumentProperties(31).Name", "", 9},
        {u"s = ThisWorkbook.BuiltinDocumentProperties(True).Name", "", 13},
        {u"s = ActiveWorkbook.CaseSensitive & ActiveWorkbook.CalculationVersion", "FALSE152511", 0},
        {u"s = ActiveWorkbook.FullNameURLEncoded = ActiveWorkbook.FullName", "TRUE", 0},
        {u"s = ActiveWorkbook.HasVBProject", "FALSE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

TEST_F(AppInfo, DeleteNumberFormatFallsBackToGeneral) {
    Put(0, 0, 0, u"5");
    // The order matters: the second case deletes the format the first one gave to A1. It is
    // matched without regard to case, [red] against [Red], and the cell that used it goes back to
    // General. Deleting an unknown format does nothing and raises no error.
    const MacroCase cases[] = {
        {u"Range(\"A1\").NumberFormat = \"[Red]0.0000\": s = Range(\"A1\").NumberFormat", "[Red]0.0000", 0},
        {u"ActiveWorkbook.DeleteNumberFormat \"[red]0.0000\": s = Range(\"A1\").NumberFormat", "General", 0},
        // A built-in format stays.
        {u"Range(\"A1\").NumberFormat = \"0.00\": ActiveWorkbook.DeleteNumberFormat \"0.00\"\n"
         u" s = Range(\"A1\").NumberFormat",
         "0.00", 0},
        {u"ActiveWorkbook.DeleteNumberFormat \"no such\": s = \"ok\"", "ok", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(Book()->dirty, 1u);
}

TEST_F(AppInfo, FollowHyperlinkHandsTheAddressToTheDesktop) {
    Check({u"ActiveWorkbook.FollowHyperlink \"https://example.test/page\", NewWindow:=True", "", 0});
    Check({u"ActiveWorkbook.FollowHyperlink Address:=\"mailto:someone@example.test\"", "", 0});
    Check({u"ActiveWorkbook.FollowHyperlink", "", 450});
    const auto& handed = PlatformShellHandOffs();
    // Two entries and not three: the call without an address fails with 450 and hands nothing
    // over. The size is asserted because the lines below index into the list.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(Narrow(handed[0].file.c_str()), "https://example.test/page");
    EXPECT_EQ(Narrow(handed[1].file.c_str()), "mailto:someone@example.test");
}

} // namespace
