// Macro-sheet functions and commands that talk to the user, start the file
// dialogs, close the workbook and change the program's options: INPUT,
// RELREF, SEND.KEYS, EXEC, OPEN.DIALOG, SAVE.DIALOG, SAVE.AS?,
// WORKBOOK.NAME?, SUMMARY.INFO?, FIND.FILE?, FILE.CLOSE, UNLOCKED.NEXT and
// the OPTIONS commands.
#include <string>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "functions/xlmhost.h"
#include "model/appoptions.h"
#include "model/formularecords.h"
#include "model/sheet.h"
#include "model/workbookopen.h"
#include "tests/macro/xlm_fixture.h"

namespace {

struct AskLog {
    std::string calls;
    i32 answer = 1;
};
AskLog Log;

struct XlmInteraction : XlmBook {
    // The program-wide settings these commands change.
    i32 manual = 0, fontSize = 0, sheets = 0, direction = 0;
    u32 options = 0, formulaBar = 0, statusBar = 0;
    std::u16string font;
    char16_t* userName = nullptr;
    void SetUp() override {
        XlmBook::SetUp();
        manual = CalculationManual, fontSize = FontSize, sheets = AppUiState.newSheetCount;
        direction = GetMoveAfterReturnDirection();
        options = AppUiState.appOptionFlags, formulaBar = AppUiState.bandWords[2];
        statusBar = AppUiState.statusBar.shown;
        font = FontName != nullptr ? FontName : u"";
        if (AppUiState.userName != nullptr) SetWideString(&userName, AppUiState.userName);
        Log = AskLog{};
        XlmCommandTable t;
        t.ShowInputBox = [](InputRequest* r) {
            Log.calls += "input" + XlmLogText(r->prompt) + "/" + std::to_string(r->type) + "/" + XlmLogText(r->title) +
                         "/" + XlmLogText(r->defaultText) + ";";
            if (Log.answer) SetNumber(&r->result, 42);
            return Log.answer;
        };
        t.SendKeys = [](const char16_t* keys, i32 wait) {
            Log.calls += "keys" + XlmLogText(keys) + std::to_string(wait) + ";";
        };
        t.OpenFileDialog = [](const char16_t* title, const char16_t* filter, i32 index, CellValue* result) {
            Log.calls += "open" + XlmLogText(title) + "/" + XlmLogText(filter) + "/" + std::to_string(index) + ";";
            SetString(result, u"\\docs\\a.xlsx");
        };
        t.SaveFileDialog = [](const char16_t* name, const char16_t* filter, i32 index, const char16_t* title,
                              CellValue* result) {
            Log.calls += "save" + XlmLogText(name) + "/" + XlmLogText(filter) + "/" + std::to_string(index) + "/" +
                         XlmLogText(title) + ";";
            SetFalse(result);
        };
        t.SaveAsDialog = [](i32, const char16_t* path, i32 format) {
            Log.calls += "saveas" + XlmLogText(path) + "/" + std::to_string(format) + ";";
            return format == 2 ? -1 : Log.answer;
        };
        t.RenameSheetDialog = [](const char16_t* from, const char16_t* to) {
            Log.calls += "rename" + XlmLogText(from) + ">" + XlmLogText(to) + ";";
            return Log.answer;
        };
        t.PropertiesDialog = [] {
            Log.calls += "properties;";
            return Log.answer;
        };
        t.OpenFileCommand = [] {
            Log.calls += "fileopen;";
            return Log.answer;
        };
        t.MoveToUnlockedCell = [](i32 backward) { Log.calls += "unlocked" + std::to_string(backward) + ";"; };
        t.OwnerName = [] {
            char16_t* name = nullptr;
            SetWideString(&name, u"Owner");
            return name;
        };
        t.SetNewSheetCount = [](i32 n) { Log.calls += "sheets" + std::to_string(n) + ";"; };
        InstallXlmCommandTable(t);
    }
    void TearDown() override {
        CalculationManual = manual, FontSize = fontSize, AppUiState.newSheetCount = sheets;
        SetMoveAfterReturnDirection(direction);
        AppUiState.appOptionFlags = options, AppUiState.bandWords[2] = formulaBar;
        AppUiState.statusBar.shown = statusBar;
        SetFontName(font.c_str());
        FreeBlock(&AppUiState.userName);
        AppUiState.userName = userName;
        ResetXlmCommandTable();
        XlmBook::TearDown();
    }
};

TEST_F(XlmInteraction, InputRelrefKeysAndExec) {
    Macro({u"=ERROR(FALSE)", u"=INPUT(\"How many?\",9,\"Count\",5)", u"=INPUT(\"Name\")", u"=INPUT(\"x\",32)",
           u"=INPUT(\"x\",97)", u"=INPUT(#N/A)", u"=RELREF(C5,B3)", u"=RELREF(B3,B3)", u"=RELREF(Sheet1!A1,B3)",
           u"=RELREF(5,B3)", u"=SEND.KEYS(\"%fx~\",TRUE)", u"=SEND.KEYS()", u"=EXEC(\"ls -l\")", u"=EXEC(\"ls\",4)",
           u"=EXEC(\"ls\",#N/A)", u"=CALL(\"libc\",\"abs\",\"JJ\",-3)", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"42");
    // Types 32 and 96 refuse before any box; the default is an empty text.
    EXPECT_EQ(Log.calls, "inputHow many?/9/Count/5;inputName/2/-/;keys%fx~1;keys0;");
    EXPECT_EQ(At(kMacro, "A4"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A5"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A6"), u"#N/A");
    EXPECT_EQ(At(kMacro, "A7"), u"\"R[2]C[1]\"");
    EXPECT_EQ(At(kMacro, "A8"), u"\"RC\"");
    EXPECT_EQ(At(kMacro, "A9"), u"#REF!");
    EXPECT_EQ(At(kMacro, "A10"), u"#REF!");
    // Other programs and library code run only where the user allowed
    // them (here: nowhere).
    EXPECT_EQ(At(kMacro, "A13"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A14"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A15"), u"#N/A");
    EXPECT_EQ(At(kMacro, "A16"), u"#N/A");
    Log = AskLog{};
    Log.answer = 0;
    EXPECT_EQ(Run(), u"FALSE");
}

TEST_F(XlmInteraction, DialogFormsOfTheWorkbookCommands) {
    Workbook* b = OpenWorkbooks.data[0];
    SetWideString(&b->properties[0], u"Old title");
    Macro({u"=ERROR(FALSE)", u"=OPEN.DIALOG(\"Text,*.txt\",\"Go\",\"Pick\",2)", u"=SAVE.DIALOG(\"out\",,,\"All,*.*\")",
           u"=SAVE.AS?(\"copy\",51)", u"=SAVE.AS?()", u"=SAVE.AS?(\"\")", u"=SAVE.AS?(\"x\",2)",
           u"=WORKBOOK.NAME?(\"Sheet1\",\"Data\")", u"=WORKBOOK.NAME?()", u"=WORKBOOK.NAME?(#N/A)",
           u"=SUMMARY.INFO?(\"New title\",,\"Me\")", u"=FIND.FILE?()", u"=UNLOCKED.NEXT()", u"=RETURN(A2)"});
    b->dirty = 0;
    EXPECT_EQ(Run(), u"\"\\docs\\a.xlsx\"");
    EXPECT_EQ(Log.calls, "openPick/Text,*.txt/2;saveout/All,*.*/1/-;saveas\\copy/51;saveas-/-1;saveas\\x/2;"
                         "renameSheet1>Data;rename->-;properties;fileopen;");
    EXPECT_EQ(At(kMacro, "A3"), u"FALSE");
    EXPECT_EQ(At(kMacro, "A4"), u"TRUE");
    EXPECT_EQ(At(kMacro, "A6"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A7"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A10"), u"#VALUE!");
    EXPECT_EQ(std::u16string(b->properties[0]), u"New title");
    EXPECT_EQ(b->dirty, 1u);
    // Cancelled: FALSE, and the properties and the changed mark come back.
    Log = AskLog{};
    Log.answer = 0;
    b->dirty = 0;
    FreeBlock(&b->properties[2]);
    Run();
    for (const char* cell : {"A4", "A8", "A12"}) EXPECT_EQ(At(kMacro, cell), u"FALSE") << cell;
    EXPECT_EQ(At(kMacro, "A11"), u"TRUE");
    EXPECT_EQ(std::u16string(b->properties[0]), u"New title");
    EXPECT_EQ(b->properties[2], nullptr);
    EXPECT_EQ(b->dirty, 0u);
    // UNLOCKED.NEXT moves only on a protected sheet.
    SetSheetProtected(SheetAt(0, kWork), 1);
    Put(kMacro, "A2", u"=UNLOCKED.PREV()");
    Log.calls.clear();
    Run();
    EXPECT_NE(Log.calls.find("unlocked1;"), std::string::npos);
    EXPECT_NE(Log.calls.find("unlocked0;"), std::string::npos);
}

TEST_F(XlmInteraction, FileCloseEndsTheRunWithItsWorkbook) {
    i32 closedMode = -1;
    static i32* seen;
    seen = &closedMode;
    XlmCommandTable t = XlmCommands;
    t.CloseCurrentBook = [](i32 mode) {
        *seen = mode;
        return 1;
    };
    InstallXlmCommandTable(t);
    Macro({u"=FILE.CLOSE(TRUE)", u"=SET.VALUE(B1,1)", u"=RETURN(1)"});
    Run();
    EXPECT_EQ(closedMode, 2);
    EXPECT_EQ(At(kMacro, "B1"), u"(empty)"); // nothing ran after the close
    // Another workbook's close does not end the run.
    t.CloseCurrentBook = [](i32 mode) {
        *seen = mode;
        return 0;
    };
    InstallXlmCommandTable(t);
    Put(kMacro, "A1", u"=FILE.CLOSE()");
    EXPECT_EQ(Run(), u"1");
    EXPECT_EQ(closedMode, 0);
}

TEST_F(XlmInteraction, OptionsCommands) {
    Macro({u"=ERROR(FALSE)", u"=OPTIONS.CALCULATION(3)", u"=OPTIONS.CALCULATION(4)", u"=OPTIONS.CALCULATION()",
           u"=OPTIONS.EDIT(FALSE,,,FALSE,,,,,2)", u"=OPTIONS.EDIT(,,,,,,,,5)",
           u"=OPTIONS.GENERAL(,,,,,,\"Ann\",\"Courier New\",11.9,,,3)", u"=OPTIONS.GENERAL(,,,,,,,,,,,0)",
           u"=OPTIONS.VIEW(FALSE,,,,,,TRUE,FALSE,,,,,FALSE)", u"=RETURN(A2)"});
    OpenWorkbooks.data[0]->dirty = 0;
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(CalculationManual, 1);
    EXPECT_EQ(At(kMacro, "A3"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A4"), u"TRUE");
    EXPECT_FALSE(IsEditDirectlyInCell());
    EXPECT_FALSE(IsMoveAfterReturn());
    EXPECT_EQ(GetMoveAfterReturnDirection(), 1); // 5 is ignored
    EXPECT_EQ(std::u16string(AppUiState.userName), u"Ann");
    EXPECT_EQ(std::u16string(FontName), u"Courier New");
    EXPECT_EQ(FontSize, 220);
    EXPECT_EQ(AppUiState.newSheetCount, 3);
    EXPECT_EQ(Log.calls, "sheets3;");
    EXPECT_EQ(At(kMacro, "A8"), u"#VALUE!");
    const SheetGrid* g = Grid(kWork);
    EXPECT_EQ(g->options & (GridShowFormulas | GridShowGridlines), u32(GridShowFormulas));
    EXPECT_EQ(AppUiState.bandWords[2], 0u);
    EXPECT_EQ(OpenWorkbooks.data[0]->hScrollBar, 0u);
    EXPECT_EQ(OpenWorkbooks.data[0]->dirty, 1u);
    // An empty user name is the owner's; a font size out of range says so.
    Put(kMacro, "A2", u"=OPTIONS.CALCULATION(1)");
    Put(kMacro, "A3", u"=OPTIONS.GENERAL(,,,,,,\"\",,410,,,300)");
    Put(kMacro, "A4", u"=RETURN()");
    TestPushAnswer(kModalMessageBox, IDOK);
    Run();
    EXPECT_EQ(CalculationManual, 0);
    EXPECT_EQ(std::u16string(AppUiState.userName), u"Owner");
    EXPECT_EQ(At(kMacro, "A3"), u"#VALUE!");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], u"Font size must be between 1 and 409 points");
    // A sheet option on a chart sheet changes nothing and marks nothing.
    OpenWorkbooks.data[0]->dirty = 0;
    OpenWorkbooks.data[0]->sheets.data[kWork]->type = SheetChart;
    Put(kMacro, "A2", u"=OPTIONS.VIEW(,,,,,,TRUE)");
    Put(kMacro, "A3", u"=RETURN()");
    Run();
    OpenWorkbooks.data[0]->sheets.data[kWork]->type = SheetWorksheet;
    EXPECT_EQ(At(kMacro, "A2"), u"TRUE");
    EXPECT_EQ(OpenWorkbooks.data[0]->dirty, 0u);
}

} // namespace
