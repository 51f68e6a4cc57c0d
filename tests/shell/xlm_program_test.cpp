// Macro sheets in the running program: a macro sheet with an Auto_Open
// macro and a shortcut-key macro goes through .xlsm and .xls files; opened
// with its macros allowed, Auto_Open runs and the key runs its macro;
// declined, neither runs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/recalc.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "formula/formulatext.h"
#include "functions/names.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/valuetext.h"
#include "editing/storecell.h"
#include "macro/xlmrunner.h"
#include "model/definedname.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "grid/selection.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "shell/openflow.h"
#include "shell/shortcuts.h"
#include "resources/inputbox_dialog.h"
#include "tests/shell/dialog_run.h"
#include "tests/shell/program_fixture.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

struct XlmProgram : ProgramWithFiles {
    void TearDown() override {
        // The macros registered for sheets live as long as the program.
        XlmSheetHookArrayClear(&AppUiState.onSheetHooks, 1);
        XlmEventHookArrayClear(&AppUiState.onEntryHooks, 1);
        XlmEventHookArrayClear(&AppUiState.onDoubleClickHooks, 1);
        ProgramWithFiles::TearDown();
    }
    static void Put(i32 sheet, i32 row, i32 col, const char16_t* formula) {
        TokenArray t{};
        CompileFormula({0, CurrentBook, sheet, row, col, 1}, formula, 'V', &t);
        ASSERT_GT(t.tokenBytes, 0);
        SetCellFormula(GetOrInsertCell(SheetGridOf(SheetAt(CurrentBook, sheet)), row, col), &t);
        InitTokenArray(&t);
    }
    // Writes the macro into column A of the macro sheet from its first row.
    static void PutMacro(std::span<const char16_t* const> macro) {
        for (size_t i = 0; i < macro.size(); ++i) Put(1, i32(i), 0, macro[i]);
    }
    // Runs the macro at A1 of book's macro sheet and lets the program take
    // the messages it posted.
    void RunMacro(i32 book) {
        CellValue result{};
        RunXlmMacro({.at = {book, 1, 0, 0}}, &result);
        ClearValue(&result);
        Pump();
    }
    // The values down column A of book's macro sheet, from its first row.
    static void ExpectMacroColumn(i32 book, std::span<const char* const> expected) {
        for (size_t i = 0; i < expected.size(); ++i) {
            const Cell* c = FindCell(SheetGridOf(SheetAt(book, 1)), i32(i), 0);
            ASSERT_NE(c, nullptr) << i;
            StrBuf v{};
            StrBufAppendValue(&v, &c->value);
            EXPECT_EQ(std::string(v.data, v.data + v.count), expected[i]) << "row " << i + 1;
            StrBufClear(&v, 1);
        }
    }
    static void Name(const char16_t* name, const char16_t* refersTo, u16 shortcut) {
        TokenArray t{};
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, refersTo, 'R', &t);
        const i32 i = DefineName(CurrentBook, -1, name, &t, {.shortcut = shortcut});
        ASSERT_GE(i, 0);
        if (shortcut != 0) ActiveBook()->names.data[i]->flags |= NameCommand;
        InitTokenArray(&t);
    }
    static std::string NameValue(const char16_t* name) {
        const DefinedName* n = FindDefinedName(&ActiveBook()->names, -1, name);
        if (n == nullptr || n->formula.tokenBytes == 0) return "(undefined)";
        const char16_t* t = FormulaToText(&n->formula, {.book = CurrentBook, .flags = FormulaTextA1});
        return std::string(t, t + std::char_traits<char16_t>::length(t));
    }
    static std::string FormulaAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(SheetAt(CurrentBook, sheet)), row, col);
        if (c == nullptr || !CellHasFormula(c)) return "(none)";
        const char16_t* t =
            FormulaToText(CellTokens(c), {.book = CurrentBook, .baseRow = row, .baseCol = col, .flags = FormulaTextA1});
        return std::string(t, t + std::char_traits<char16_t>::length(t));
    }
};

struct FileCase {
    const char16_t* path;
    u32 fileType;
};

TEST_F(XlmProgram, AMacroSheetGoesThroughItsFileAndRunsOnlyWhenAllowed) {
    for (const FileCase& file : {FileCase{u"\\macros.xlsm", 21}, FileCase{u"\\macros.xls", 17}}) {
        SCOPED_TRACE(std::string(file.path, file.path + std::char_traits<char16_t>::length(file.path)));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(CreateWorkbook(u"\\new.xlsx", 1));
        ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
        ActiveBook()->activeSheet = 0;
        Put(1, 0, 0, u"=SET.NAME(\"opened\",CALLER())");
        Put(1, 1, 0, u"=RETURN()");
        Put(1, 0, 1, u"=SET.NAME(\"keyed\",GET.WORKBOOK(4))");
        Put(1, 1, 1, u"=RETURN()");
        const char16_t autoOpen[] = {char16_t(BuiltinAutoOpen + 1), 0};
        Name(autoOpen, u"=Macro1!$A$1", 0);
        Name(u"OnKey", u"=Macro1!$B$1", u'q');
        ASSERT_TRUE(SaveWorkbookChecked(CurrentBook, file.path, file.fileType, 1, 1, 0));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;

        // Allowed: Auto_Open runs with the file name, the key runs its macro.
        TestClearLog();
        TestPushAnswer(kModalMessageBox, IDYES);
        ASSERT_TRUE(OpenWorkbookFile(file.path, 0, 1, 1, 0, nullptr));
        Pump();
        ASSERT_EQ(TestLogCount(), 1u);
        EXPECT_EQ(TestLogEntry(0)->text, u"This workbook contains macros.\nEnable macros?");
        EXPECT_EQ(FormulaAt(1, 0, 0), "=SET.NAME(\"opened\",CALLER())");
        EXPECT_EQ(FormulaAt(1, 0, 1), "=SET.NAME(\"keyed\",GET.WORKBOOK(4))");
        const std::u16string fileName(file.path + 1);
        EXPECT_EQ(NameValue(u"opened"), "=\"" + std::string(fileName.begin(), fileName.end()) + "\"");
        EXPECT_EQ(NameValue(u"keyed"), "(undefined)");
        EXPECT_EQ(RunMacroShortcutKey(u'Q', 0), 1);
        EXPECT_EQ(NameValue(u"keyed"), "=2");
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;

        // Declined: nothing runs, neither on opening nor from the key.
        TestClearLog();
        TestPushAnswer(kModalMessageBox, IDNO);
        ASSERT_TRUE(OpenWorkbookFile(file.path, 0, 1, 1, 0, nullptr));
        Pump();
        EXPECT_EQ(NameValue(u"opened"), "(undefined)");
        RunMacroShortcutKey(u'q', 0);
        EXPECT_EQ(NameValue(u"keyed"), "(undefined)");
    }
}

} // namespace

namespace {

struct CommandCase {
    const char* what;
    std::vector<std::pair<const char*, const char16_t*>> before; // Sheet1 cells, typed
    const char* select;                                          // the selection of Sheet1 before the run
    std::vector<const char16_t*> macro;                          // column A of Macro1 from A1
    std::vector<std::pair<const char*, const char*>> after;      // Sheet1 cells: their formula or value text
    std::vector<std::pair<const char*, const char*>> macroAfter; // Macro1 cells after the run
    i32 language = 0;                                            // the interface language of the run
};

const CommandCase kCommandCases[] = {
    {"FORMULA writes the active cell, FORMULA.FILL adjusts, a bad formula is refused",
     {{"A1", u"1"}, {"A2", u"2"}, {"A3", u"3"}},
     "B1:B3",
     {u"=FORMULA(\"=A1*10\")", u"=FORMULA.FILL(\"=A1+1\",Sheet1!C1:C3)", u"=FORMULA(\"=SUM(\",Sheet1!D1)",
      u"=FORMULA(\"hello\",Sheet1!D2)", u"=RETURN()"},
     {{"B1", "=A1*10"}, {"C1", "=A1+1"}, {"C3", "=A3+1"}, {"D1", "(empty)"}, {"D2", "hello"}},
     {{"A1", "TRUE"}, {"A2", "TRUE"}, {"A3", "FALSE"}}},
    {"FORMULA.ARRAY enters one array formula over the selection",
     {{"A1", u"1"}, {"A2", u"2"}},
     "B1:B2",
     {u"=FORMULA.ARRAY(\"=A1:A2*2\")", u"=RETURN()"},
     {{"B1", "{=A1:A2*2}"}, {"B2", "{=A1:A2*2}"}},
     {{"A1", "TRUE"}}},
    {"An array argument is entered as its array constant, not as one of its elements",
     {},
     "A1",
     {u"=FORMULA.ARRAY({1,2;3,4},Sheet1!B4:C5)", u"=FORMULA({1,2;3,4},Sheet1!B2)", u"=FORMULA.FILL({5,6},Sheet1!E1:E2)",
      u"=FORMULA(\"={1,2;3,4}\",Sheet1!B7)", u"=RETURN()"},
     {{"B4", "{={1,2;3,4}}"},
      {"C4", "{={1,2;3,4}}"},
      {"C5", "{={1,2;3,4}}"},
      {"B2", "={1,2;3,4}"},
      {"E1", "={5,6}"},
      {"E2", "={5,6}"},
      {"B7", "={1,2;3,4}"}},
     {{"A1", "TRUE"}, {"A2", "TRUE"}, {"A3", "TRUE"}, {"A4", "TRUE"}}},
    {"SELECT, then FORMAT.NUMBER and ALIGNMENT on the selection, read back by GET.CELL",
     {{"A1", u"0.5"}},
     "C3",
     {u"=SELECT(Sheet1!A1)", u"=FORMAT.NUMBER(\"0.00%\")", u"=ALIGNMENT(3,TRUE,1)", u"=GET.CELL(7,Sheet1!A1)",
      u"=GET.CELL(8,Sheet1!A1)", u"=GET.CELL(33,Sheet1!A1)", u"=GET.CELL(50,Sheet1!A1)", u"=ALIGNMENT(9)",
      u"=RETURN()"},
     {},
     {{"A1", "TRUE"}, {"A4", "0.00%"}, {"A5", "3"}, {"A6", "TRUE"}, {"A7", "1"}, {"A8", "TRUE"}}},
    {"FORMAT.FONT on the selection, read back by GET.CELL",
     {{"A1", u"x"}},
     "A1",
     {u"=FORMAT.FONT(\"Courier New\",14,TRUE,TRUE,TRUE,,3)", u"=GET.CELL(18,Sheet1!A1)", u"=GET.CELL(19,Sheet1!A1)",
      u"=GET.CELL(20,Sheet1!A1)", u"=GET.CELL(21,Sheet1!A1)", u"=GET.CELL(22,Sheet1!A1)", u"=GET.CELL(24,Sheet1!A1)",
      u"=GET.CELL(58,Sheet1!A1)", u"=RETURN()"},
     {},
     {{"A1", "TRUE"},
      {"A2", "Courier New"},
      {"A3", "14"},
      {"A4", "TRUE"},
      {"A5", "TRUE"},
      {"A6", "TRUE"},
      {"A7", "3"},
      {"A8", "Bold Italic"}}},
    {"SELECT with an active cell, SELECTION, and scrolling read back by GET.WINDOW",
     {},
     "A1",
     {u"=ERROR(FALSE)", u"=SELECT(Sheet1!B2:D5,Sheet1!C3)", u"=ROWS(SELECTION())*10+COLUMNS(SELECTION())",
      u"=GET.CELL(2)", u"=SELECT(Sheet1!B2:D5,Sheet1!E9)", u"=SELECT(Macro1!A1)", u"=SELECT(TRUE)",
      u"=VSCROLL(10,TRUE)", u"=GET.WINDOW(14)", u"=VLINE(-5)", u"=GET.WINDOW(14)", u"=VLINE(-50)", u"=GET.WINDOW(14)",
      u"=HSCROLL(3,TRUE)", u"=GET.WINDOW(13)", u"=RETURN()"},
     {},
     {{"A2", "TRUE"},
      {"A3", "43"},
      {"A4", "3"},
      {"A5", "#REF!"},
      {"A6", "#VALUE!"},
      {"A7", "#VALUE!"},
      {"A8", "TRUE"},
      {"A9", "10"},
      {"A11", "5"},
      {"A13", "1"},
      {"A15", "3"}}},
    {"COPY and CUT with their targets, PASTE, ACTIVE.CELL",
     {{"A1", u"1"}, {"A2", u"=A1*2"}, {"B1", u"b"}},
     "D4",
     {u"=COPY(Sheet1!A1:A2,Sheet1!C1)", u"=CUT(Sheet1!B1,Sheet1!E1)", u"=COPY(Sheet1!A2)", u"=PASTE(Sheet1!F3)",
      u"=ROW(ACTIVE.CELL())*10+COLUMN(ACTIVE.CELL())", u"=ERROR(FALSE)", u"=COPY(5)", u"=RETURN()"},
     {{"C1", "1"}, {"C2", "=C1*2"}, {"B1", "(empty)"}, {"E1", "b"}, {"F3", "=F2*2"}},
     {{"A1", "TRUE"}, {"A2", "TRUE"}, {"A4", "TRUE"}, {"A7", "#VALUE!"}}},
    {"NAMES, MESSAGE, the sheet commands and PROTECT.DOCUMENT",
     {},
     "A1",
     {u"=ERROR(FALSE)", u"=DEFINE.NAME(\"zeta\",1)", u"=DEFINE.NAME(\"Alpha\",2)", u"=DEFINE.NAME(\"hide\",3,,,TRUE)",
      u"=ARRAYTOTEXT(NAMES(),1)", u"=ARRAYTOTEXT(NAMES(,2),1)", u"=NAMES(,4)", u"=MESSAGE(TRUE,\"Working\")",
      u"=PROTECT.DOCUMENT(TRUE,,\"pw\")", u"=GET.DOCUMENT(7)", u"=PROTECT.DOCUMENT(FALSE,,\"wrong\")",
      u"=PROTECT.DOCUMENT(FALSE,,\"pw\")", u"=WORKBOOK.INSERT(1)", u"=GET.WORKBOOK(4)", u"=WORKBOOK.NAME(,\"Renamed\")",
      u"=GET.WORKBOOK(38)", u"=WORKBOOK.NAME(\"NoSuch\",\"x\")", u"=RETURN()"},
     {},
     {{"A2", "TRUE"},
      {"A5", "{\"Alpha\",\"zeta\"}"},
      {"A6", "{\"hide\"}"},
      {"A7", "#VALUE!"},
      {"A8", "TRUE"},
      {"A9", "TRUE"},
      {"A10", "TRUE"},
      {"A11", "FALSE"},
      {"A12", "TRUE"},
      {"A13", "TRUE"},
      {"A14", "3"},
      {"A15", "TRUE"},
      {"A16", "Renamed"},
      {"A17", "#VALUE!"}}},
    {"SELECT.END, SELECT.LAST.CELL, ZOOM and FREEZE.PANES",
     {{"A1", u"1"}, {"A2", u"2"}, {"A3", u"3"}, {"C7", u"x"}},
     "A1",
     {u"=SELECT.END(4)", u"=GET.CELL(2)", u"=SELECT.LAST.CELL()", u"=GET.CELL(2)*10+GET.CELL(3)", u"=ZOOM(5)",
      u"=GET.WINDOW(25)", u"=ZOOM(1000)", u"=GET.WINDOW(25)", u"=ZOOM(FALSE)", u"=GET.WINDOW(25)",
      u"=SELECT(Sheet1!B2)", u"=FREEZE.PANES(TRUE)", u"=GET.WINDOW(24)", u"=FREEZE.PANES(TRUE)", u"=FREEZE.PANES()",
      u"=GET.WINDOW(24)", u"=RETURN()"},
     {},
     {{"A1", "TRUE"},
      {"A2", "3"},
      {"A3", "TRUE"},
      {"A4", "73"},
      {"A6", "10"},
      {"A8", "400"},
      {"A10", "100"},
      {"A12", "TRUE"},
      {"A13", "TRUE"},
      {"A14", "FALSE"},
      {"A15", "TRUE"},
      {"A16", "FALSE"}}},
    {"WORKBOOK.HIDE, WORKBOOK.UNHIDE and WORKBOOK.DELETE",
     {},
     "A1",
     {u"=ERROR(FALSE)", u"=WORKBOOK.INSERT(1)", u"=WORKBOOK.HIDE()", u"=GET.WORKBOOK(38)", u"=WORKBOOK.UNHIDE()",
      u"=GET.WORKBOOK(38)", u"=WORKBOOK.DELETE()", u"=GET.WORKBOOK(4)", u"=WORKBOOK.DELETE(\"Macro1\")",
      u"=WORKBOOK.HIDE(\"NoSuch\")", u"=WORKBOOK.UNHIDE()", u"=RETURN()"},
     {},
     {{"A2", "TRUE"},
      {"A3", "TRUE"},
      {"A4", "Macro1"},
      {"A5", "TRUE"},
      {"A6", "Sheet2"},
      {"A7", "TRUE"},
      {"A8", "2"},
      {"A9", "#VALUE!"},
      {"A10", "#VALUE!"},
      {"A11", "FALSE"}}},
    {"ACTIVE.CELL.FONT formats the active cell only; FONT.PROPERTIES the selection",
     {{"A1", u"x"}, {"A2", u"y"}},
     "A1:A2",
     {u"=ERROR(FALSE)", u"=ACTIVE.CELL.FONT(,\"Bold\",12,,TRUE,,,,3)", u"=GET.CELL(20,Sheet1!A1)",
      u"=GET.CELL(20,Sheet1!A2)", u"=GET.CELL(57,Sheet1!A1)", u"=GET.CELL(59,Sheet1!A1)", u"=SELECT(Sheet1!A1:A2)",
      u"=FONT.PROPERTIES(,\"Italic\")", u"=GET.CELL(21,Sheet1!A2)", u"=GET.CELL(20,Sheet1!A1)",
      u"=FONT.PROPERTIES(,,,,,,,,9)", u"=RETURN()"},
     {},
     {{"A2", "TRUE"},
      {"A3", "TRUE"},
      {"A4", "FALSE"},
      {"A5", "TRUE"},
      {"A6", "3"},
      {"A8", "TRUE"},
      {"A9", "TRUE"},
      {"A10", "FALSE"},
      {"A11", "#VALUE!"}}},
    {"CELL.PROTECTION and BORDER",
     {},
     "A1:B2",
     {u"=CELL.PROTECTION(FALSE,TRUE)", u"=BORDER(2)", u"=GET.CELL(14,Sheet1!A1)", u"=GET.CELL(15,Sheet1!A1)",
      u"=GET.CELL(9,Sheet1!A1)", u"=GET.CELL(10,Sheet1!A1)", u"=GET.CELL(10,Sheet1!B1)", u"=RETURN()"},
     {},
     {{"A3", "FALSE"}, {"A4", "TRUE"}, {"A5", "2"}, {"A6", "0"}, {"A7", "2"}}},
    {"FILL.DOWN, then CLEAR of contents, and CLEAR(5) as a macro error",
     {{"A1", u"=ROW()"}, {"B1", u"x"}},
     "A1:A3",
     {u"=FILL.DOWN()", u"=SELECT(Sheet1!B1)", u"=CLEAR()", u"=ERROR(FALSE)", u"=CLEAR(5)", u"=RETURN()"},
     {{"A3", "=ROW()"}, {"B1", "(empty)"}},
     {{"A1", "TRUE"}, {"A3", "TRUE"}, {"A5", "#VALUE!"}}},
    {"SET.VALUE writes the macro sheet's cells; a formula keeps its formula",
     {},
     "A1",
     {u"=SET.VALUE(B1:B2,7)", u"=SET.VALUE(C1,\"x\")", u"=RETURN()"},
     {},
     {{"A1", "TRUE"}, {"B1", "7"}, {"B2", "7"}, {"C1", "x"}}},
    {"ACTIVATE switches sheets; the window commands of a maximised window",
     {},
     "A1",
     {u"=ERROR(FALSE)", u"=ACTIVATE(\"Macro1\")", u"=GET.WORKBOOK(38)", u"=ACTIVATE(\"NoSuchSheet\")", u"=ACTIVATE()",
      u"=APP.MOVE(10,10)", u"=APP.MAXIMIZE()", u"=ACTIVATE(\"[NotOpen.xlsx]Sheet1\")", u"=ACTIVATE(\"[NoBracket\")",
      u"=BEEP(3)", u"=RETURN()"},
     {},
     {{"A2", "TRUE"},
      {"A3", "Macro1"},
      {"A4", "#VALUE!"},
      {"A5", "FALSE"},
      {"A6", "#VALUE!"},
      {"A7", "TRUE"},
      {"A8", "#VALUE!"},
      {"A9", "#VALUE!"},
      {"A10", "TRUE"}}},
    {"DATA.SERIES, COLUMN.WIDTH and ROW.HEIGHT with the program's setters",
     {{"A1", u"1"}},
     "A1:A5",
     {u"=DATA.SERIES()", u"=COLUMN.WIDTH(20)", u"=INT(INDEX(GET.CELL(16,Sheet1!A1),1))", u"=ROW.HEIGHT(30)",
      u"=GET.CELL(17,Sheet1!A2)", u"=ROW.HEIGHT(0,Sheet1!A3)", u"=GET.CELL(17,Sheet1!A3)", u"=COLUMN.WIDTH(,,TRUE)",
      u"=INDEX(GET.CELL(16,Sheet1!A1),1,2)", u"=RETURN()"},
     {{"A2", "2"}, {"A5", "5"}},
     {{"A1", "TRUE"}, {"A3", "20"}, {"A5", "30"}, {"A7", "0"}, {"A9", "TRUE"}}},
    {"TEXT.TO.COLUMNS at commas, and at the starts of fixed-width fields",
     {{"A1", u"ab,cd"}, {"A2", u"ef,gh"}, {"D1", u"12345"}, {"D2", u"67890"}},
     "A1:A2",
     {u"=TEXT.TO.COLUMNS(,1,3,FALSE,FALSE,FALSE,TRUE,FALSE,FALSE)", u"=SELECT(Sheet1!D1:D2)",
      u"=TEXT.TO.COLUMNS(,2,,,,,,,,,{1,1;3,2})", u"=RETURN()"},
     {{"A1", "ab"}, {"B1", "cd"}, {"B2", "gh"}, {"D1", "12"}, {"E1", "345"}, {"E2", "890"}},
     {{"A1", "TRUE"}, {"A3", "TRUE"}}},
    {"GOAL.SEEK finds the changing value; EXTRACT copies the rows the criteria select",
     {{"A1", u"3"},
      {"B1", u"=A1*2"},
      {"D1", u"k"},
      {"D2", u"1"},
      {"D3", u"2"},
      {"D4", u"1"},
      {"F1", u"k"},
      {"F2", u"1"}},
     "H1",
     {u"=GOAL.SEEK(Sheet1!B1,10,Sheet1!A1)", u"=SELECT(Sheet1!D1:D4)", u"=SET.DATABASE()", u"=SELECT(Sheet1!F1:F2)",
      u"=SET.CRITERIA()", u"=SELECT(Sheet1!H1)", u"=EXTRACT()", u"=RETURN()"},
     {{"A1", "5"}, {"H1", "k"}, {"H2", "1"}, {"H3", "1"}, {"H4", "(empty)"}},
     {{"A1", "TRUE"}, {"A7", "TRUE"}}},
    {"CREATE.NAMES from the left column, LIST.NAMES writes them",
     {{"A1", u"alpha"}, {"B1", u"1"}, {"A2", u"beta"}, {"B2", u"2"}},
     "A1:B2",
     {u"=CREATE.NAMES(FALSE,TRUE,FALSE,FALSE)", u"=SELECT(Sheet1!D1)", u"=LIST.NAMES()", u"=RETURN()"},
     {{"D1", "alpha"}, {"D2", "beta"}},
     {{"A1", "TRUE"}, {"A3", "TRUE"}}},
    {"FILTER.ADVANCED in place hides the rows the criteria leave out",
     {{"A1", u"k"}, {"A2", u"1"}, {"A3", u"2"}, {"A4", u"1"}, {"C1", u"k"}, {"C2", u"2"}},
     "A1",
     {u"=FILTER.ADVANCED(1,Sheet1!A1:A4,Sheet1!C1:C2)", u"=GET.CELL(17,Sheet1!A2)", u"=GET.CELL(17,Sheet1!A3)>0",
      u"=FILTER.SHOW.ALL()", u"=GET.CELL(17,Sheet1!A2)>0", u"=RETURN()"},
     {},
     {{"A1", "TRUE"}, {"A2", "0"}, {"A3", "TRUE"}, {"A4", "TRUE"}, {"A5", "TRUE"}}},
    {"The font style words and GET.CELL's style name are those of the interface language",
     {{"A1", u"x"}, {"A2", u"y"}},
     "A1",
     {u"=ERROR(FALSE)", u"=ACTIVE.CELL.FONT(,\"Fett Kursiv\")", u"=GET.CELL(58,Sheet1!A1)", u"=SELECT(Sheet1!A2)",
      u"=FONT.PROPERTIES(,\"kursiv\")", u"=GET.CELL(58,Sheet1!A2)", u"=FONT.PROPERTIES(,\"Bold\")",
      u"=GET.CELL(58,Sheet1!A2)", u"=RETURN()"},
     {},
     {{"A2", "TRUE"}, {"A3", "Fett Kursiv"}, {"A5", "TRUE"}, {"A6", "Kursiv"}, {"A7", "TRUE"}, {"A8", "Standard"}},
     9},
    {"The bold italic word of a language that writes it as one word sets both",
     {{"A1", u"x"}, {"A2", u"y"}},
     "A1",
     {u"=ERROR(FALSE)", u"=ACTIVE.CELL.FONT(,\"粗斜體\")", u"=GET.CELL(20,Sheet1!A1)", u"=GET.CELL(21,Sheet1!A1)",
      u"=SELECT(Sheet1!A2)", u"=FONT.PROPERTIES(,\"粗斜體\")", u"=GET.CELL(20,Sheet1!A2)", u"=GET.CELL(21,Sheet1!A2)",
      u"=RETURN()"},
     {},
     {{"A2", "TRUE"}, {"A3", "TRUE"}, {"A4", "TRUE"}, {"A6", "TRUE"}, {"A7", "TRUE"}, {"A8", "TRUE"}},
     3},
    {"COPY of a filtered list copies its visible rows only",
     {{"A1", u"k"}, {"A2", u"1"}, {"A3", u"2"}, {"A4", u"3"}, {"C1", u"k"}, {"C2", u"<>2"}},
     "A1",
     {u"=FILTER.ADVANCED(1,Sheet1!A1:A4,Sheet1!C1:C2)", u"=COPY(Sheet1!A1:A4,Sheet1!E1)", u"=RETURN()"},
     {{"E1", "k"}, {"E2", "1"}, {"E3", "3"}, {"E4", "(empty)"}},
     {{"A1", "TRUE"}, {"A2", "TRUE"}}},
};

struct XlmCommands : XlmProgram, ::testing::WithParamInterface<CommandCase> {
    void SetUp() override { XlmProgram::SetUp(); }
    void TearDown() override { XlmProgram::TearDown(); }
    static void At(const char* a1, i32* row, i32* col) {
        *col = 0;
        while (*a1 >= 'A' && *a1 <= 'Z') *col = *col * 26 + (*a1++ - 'A' + 1);
        --*col;
        *row = atoi(a1) - 1;
    }
    static std::string Shown(i32 sheet, const char* a1) {
        i32 r = 0, c = 0;
        At(a1, &r, &c);
        const Cell* cell = FindCell(SheetGridOf(SheetAt(CurrentBook, sheet)), r, c);
        if (cell == nullptr) return "(empty)";
        if (sheet == 1) { // a macro cell: its value
            StrBuf v{};
            StrBufAppendValue(&v, &cell->value);
            const std::string s = v.count > 0 ? std::string(v.data, v.data + v.count) : "(empty)";
            StrBufClear(&v, 1);
            return s;
        }
        const char16_t* t = CellTextInLanguage(CurrentBook, cell, 0);
        if (t == nullptr) return "(empty)";
        std::string s(t, t + std::char_traits<char16_t>::length(t));
        if (CellHasFormula(cell) && IsInArrayFormula(SheetGridOf(SheetAt(CurrentBook, sheet)), r, c)) s = "{" + s + "}";
        if (s.empty() && cell->value.tag == ValEmpty) return "(empty)";
        return s;
    }
};

TEST_P(XlmCommands, RunInTheProgram) {
    const CommandCase& k = GetParam();
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    ActiveBook()->activeSheet = 0;
    SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, 0));
    for (const auto& [cell, text] : k.before) {
        i32 r = 0, c = 0;
        At(cell, &r, &c);
        StoreCellText({CurrentBook, 0, r, c}, text, 0, 0);
    }
    const std::string sel(k.select);
    const size_t colon = sel.find(':');
    i32 r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    At(sel.substr(0, colon).c_str(), &r1, &c1);
    if (colon == std::string::npos)
        r2 = r1, c2 = c1;
    else
        At(sel.substr(colon + 1).c_str(), &r2, &c2);
    g->selection = {r1, r2, c1, c2};
    g->activeCell = {r1, c1};
    for (size_t i = 0; i < k.macro.size(); ++i) Put(1, i32(i), 0, k.macro[i]);
    CellValue result{};
    const i32 language = CurrentLanguage;
    CurrentLanguage = k.language;
    RunXlmMacro({.at = {CurrentBook, 1, 0, 0}}, &result);
    CurrentLanguage = language;
    ClearValue(&result);
    Pump();
    for (const auto& [cell, text] : k.after) EXPECT_EQ(Shown(0, cell), text) << k.what << " Sheet1!" << cell;
    for (const auto& [cell, text] : k.macroAfter) EXPECT_EQ(Shown(1, cell), text) << k.what << " Macro1!" << cell;
    for (size_t i = 0; i < TestLogCount(); ++i) EXPECT_NE(TestLogEntry(i)->kind, kModalMessageBox) << k.what;
}

INSTANTIATE_TEST_SUITE_P(Commands, XlmCommands, ::testing::ValuesIn(kCommandCases));

} // namespace

namespace {

// A number FORMULA enters is the cell's double, every bit kept; a text is
// read as typed, to 15 digits.
TEST_F(XlmProgram, FormulaOfANumberStoresItsDouble) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    ActiveBook()->activeSheet = 0;
    const char16_t* macro[] = {u"=FORMULA(2^0.5,Sheet1!B1)", u"=FORMULA(1/7,Sheet1!B2)",
                               u"=FORMULA(\"0.30000000000000004\",Sheet1!B3)", u"=RETURN()"};
    PutMacro(macro);
    RunMacro(CurrentBook);
    const SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, 0));
    const double expected[] = {std::pow(2.0, 0.5), 1.0 / 7, 0.3};
    for (i32 row = 0; row < 3; ++row) {
        const Cell* c = FindCell(g, row, 1);
        ASSERT_NE(c, nullptr) << row;
        EXPECT_EQ(c->value.tag, u32(ValNumber)) << row;
        EXPECT_EQ(c->value.number, expected[row]) << row;
    }
}

// An array FORMULA, FORMULA.ARRAY or FORMULA.FILL enters becomes an array
// constant of the numbers themselves, and a name SET.NAME or DEFINE.NAME
// defines holds its number, every bit kept.
TEST_F(XlmProgram, ArraysAndNamesOfNumbersKeepEveryBit) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    ActiveBook()->activeSheet = 0;
    const char16_t* macro[] = {u"=FORMULA.ARRAY({2,3}^0.5,Sheet1!B1:C1)",
                               u"=FORMULA(1/{7,3},Sheet1!B2)",
                               u"=FORMULA.FILL({0.1,0.2}+{0.2,0.1},Sheet1!B3:B4)",
                               u"=FORMULA.ARRAY({0,2}*-{1,1}*2^52-{0,2},Sheet1!B5:C5)",
                               u"=SET.NAME(\"seventh\",1/7)",
                               u"=DEFINE.NAME(\"root\",2^0.5)",
                               u"=DEFINE.NAME(\"roots\",{2,3}^0.5)",
                               u"=RETURN()"};
    PutMacro(macro);
    RunMacro(CurrentBook);
    RecalcAll(0);
    const SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, 0));
    const struct {
        i32 row, column;
        double number;
    } cells[] = {
        {0, 1, std::sqrt(2.0)}, {0, 2, std::sqrt(3.0)}, {1, 1, 1.0 / 7}, {2, 1, 0.1 + 0.2},
        {3, 1, 0.1 + 0.2},      {4, 1, -0.0},           {4, 2, -9007199254740994.0},
    };
    for (const auto& c : cells) {
        const Cell* cell = FindCell(g, c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
        EXPECT_EQ(cell->value.tag, u32(ValNumber)) << c.row << "," << c.column;
        EXPECT_EQ(cell->value.number, c.number) << c.row << "," << c.column;
        EXPECT_EQ(std::signbit(cell->value.number), std::signbit(c.number)) << c.row << "," << c.column;
    }
    const struct {
        const char16_t* name;
        double number;
    } names[] = {{u"seventh", 1.0 / 7}, {u"root", std::sqrt(2.0)}, {u"roots", std::sqrt(2.0)}};
    for (const auto& n : names) {
        const Workbook* b = ActiveBook();
        const DefinedName* found = nullptr;
        for (i32 i = 0; i < b->names.count; ++i)
            if (std::u16string(b->names.data[i]->name) == n.name) found = b->names.data[i];
        const std::string shown(n.name, n.name + std::char_traits<char16_t>::length(n.name));
        ASSERT_NE(found, nullptr) << shown;
        CellValue v{};
        const EvalContext ctx{CurrentBook, 0, 0, 0, 1};
        CheckEvalStackThenEvaluate(&found->formula, &v, &ctx);
        const CellValue* e = v.tag == ValArray ? ArrayElement(&v, 0, 0) : &v;
        ASSERT_EQ(e->tag, u32(ValNumber)) << shown;
        EXPECT_EQ(e->number, n.number) << shown;
        ClearValue(&v);
    }
}

TEST_F(XlmProgram, EntryAndSheetMacrosRunWhileTheWorkbooksMacrosMayRun) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    ASSERT_TRUE(InsertSheet(CurrentBook, 2, u"Other", SheetWorksheet, 0, 0));
    ActiveBook()->activeSheet = 0;
    // A1 registers; C1 counts entries; D1 counts the sheet being left.
    Put(1, 0, 0, u"=ON.ENTRY(,\"Macro1!C1\")");
    Put(1, 1, 0, u"=ON.SHEET(,\"Macro1!D1\",FALSE)");
    Put(1, 2, 0, u"=SET.NAME(\"entries\",0)");
    Put(1, 3, 0, u"=SET.NAME(\"leaves\",0)");
    Put(1, 4, 0, u"=RETURN()");
    Put(1, 0, 2, u"=SET.NAME(\"entries\",entries+1)");
    Put(1, 1, 2, u"=RETURN()");
    Put(1, 0, 3, u"=SET.NAME(\"leaves\",leaves+1)");
    Put(1, 1, 3, u"=RETURN()");
    CellValue result{};
    RunXlmMacro({.at = {CurrentBook, 1, 0, 0}}, &result);
    ClearValue(&result);
    ASSERT_EQ(NameValue(u"entries"), "=0");

    SetFocus(MainWindow);
    TestInjectText(u"5");
    Pump();
    TestTypeKey(VK_RETURN, false, false);
    Pump();
    EXPECT_EQ(NameValue(u"entries"), "=1");
    ActivateSheet(CurrentBook, 2);
    Pump();
    EXPECT_EQ(NameValue(u"leaves"), "=1");

    // Once the workbook's macros may not run, the registrations run nothing.
    ActiveBook()->macrosDisabled = 1;
    TestInjectText(u"6");
    Pump();
    TestTypeKey(VK_RETURN, false, false);
    Pump();
    ActivateSheet(CurrentBook, 0);
    Pump();
    ActiveBook()->macrosDisabled = 0;
    EXPECT_EQ(NameValue(u"entries"), "=1");
    EXPECT_EQ(NameValue(u"leaves"), "=1");
    EXPECT_EQ(TestLogCount(), 0u);
}

} // namespace

namespace {

TEST_F(XlmProgram, WorkbookCommandsSaveCreateAndActivate) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    const i32 book = CurrentBook;
    ActiveBook()->activeSheet = 0;
    const char16_t* macro[] = {
        u"=ERROR(FALSE)",
        u"=SUMMARY.INFO(\"Title here\")",
        u"=GET.WORKBOOK(33)",
        u"=SAVE.AS(\"\\saved\",52)",
        u"=GET.DOCUMENT(88)",
        u"=GET.WORKBOOK(20)",
        u"=SAVE.AS(\"\",52)",
        u"=SAVE.AS(\"\\x\",9999)",
        u"=NEW(1)",
        u"=GET.WORKBOOK(4)",
        u"=NEW(9)",
        u"=ACTIVATE(\"saved.xlsm\")",
        u"=GET.WORKBOOK(16)",
        u"=SAVE()",
        u"=SAVE.COPY.AS(\"\\copy\")",
        u"=GET.WORKBOOK(16)",
        u"=APP.SIZE?(1,1)",
        u"=CANCEL.COPY()",
        u"=ACTIVATE.NEXT()",
        u"=GET.WORKBOOK(4)",
        u"=ACTIVATE.PREV()",
        u"=GET.WORKBOOK(16)",
        u"=ACTIVATE.NEXT(\"NotOpen.xlsx\")",
        u"=RETURN()",
    };
    PutMacro(macro);
    RunMacro(book);
    const char* expected[] = {"TRUE",       "TRUE",    "Title here", "TRUE",       "saved.xlsm", "52",
                              "#VALUE!",    "#VALUE!", "TRUE",       "1",          "#N/A",       "TRUE",
                              "saved.xlsm", "TRUE",    "TRUE",       "saved.xlsm", "#VALUE!",    "TRUE",
                              "TRUE",       "1",       "TRUE",       "saved.xlsm", "FALSE"};
    ASSERT_NO_FATAL_FAILURE(ExpectMacroColumn(book, expected));
    EXPECT_EQ(OpenWorkbooks.count, 2);
    EXPECT_EQ(CurrentBook, book);
    std::ifstream saved(regDir + "/saved.xlsm", std::ios::binary);
    EXPECT_TRUE(saved.good());
    std::ifstream copy(regDir + "/copy.xlsm", std::ios::binary);
    EXPECT_TRUE(copy.good());
    for (size_t i = 0; i < TestLogCount(); ++i) EXPECT_NE(TestLogEntry(i)->kind, kModalMessageBox);
}

// FILE.CLOSE of another workbook goes on with the macro; of the macro's
// own workbook it ends the run, without a cell of the closed workbook run
// or read after it.
TEST_F(XlmProgram, FileCloseOfTheOtherWorkbookAndOfItsOwn) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    const i32 book = CurrentBook;
    ActiveBook()->activeSheet = 0;
    const char16_t* macro[] = {u"=NEW(1)",          u"=FILE.CLOSE(FALSE)", u"=GET.WORKBOOK(16)", u"=FILE.CLOSE(FALSE)",
                               u"=SET.VALUE(B1,1)", u"=RETURN()"};
    PutMacro(macro);
    RunMacro(book);
    EXPECT_EQ(OpenWorkbooks.count, 0);
    for (size_t i = 0; i < TestLogCount(); ++i) EXPECT_NE(TestLogEntry(i)->kind, kModalMessageBox);
}

// The dialog forms show the program's dialogs; cancelled, they give FALSE
// (or keep their command's result) and take back what the command set.
TEST_F(XlmProgram, DialogFormsCancelled) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    const i32 book = CurrentBook;
    ActiveBook()->activeSheet = 0;
    SetWideString(&SheetAt(book, 0)->pageSetup.header, u"Before");
    const char16_t* macro[] = {u"=ERROR(FALSE)",
                               u"=SUMMARY.INFO?(\"Changed\")",
                               u"=GET.WORKBOOK(33)",
                               u"=PAGE.SETUP?(\"Head\")",
                               u"=SAVE.AS(\"\\picked\",52)",
                               u"=OPEN.DIALOG(\"Books,*.xlsx\")",
                               u"=SAVE.DIALOG()",
                               u"=INPUT(\"Number?\",1)",
                               u"=GOAL.SEEK?()",
                               u"=SAVE.DIALOG()",
                               u"=RETURN()"};
    PutMacro(macro);
    TestPushAnswer(kModalDialog, IDCANCEL); // Properties
    TestPushAnswer(kModalPropertySheet, 0); // Page Setup
    // The open dialog takes only a file that exists.
    ScriptedAnswer open{kModalOpenFile, 1, u"\\picked.xlsm", 1, nullptr};
    TestPushAnswerFull(open);
    ScriptedAnswer save{kModalSaveFile, 1, u"\\docs\\out.xlsx..", 1, nullptr};
    TestPushAnswerFull(save);
    TestPushAnswer(kModalDialog, IDCANCEL); // the input box
    TestPushAnswer(kModalDialog, IDCANCEL); // Goal Seek
    TestPushAnswer(kModalSaveFile, 0);
    RunMacro(book);
    const char* expected[] = {"TRUE",  "TRUE",  "",     "TRUE", "TRUE", "\\picked.xlsm", "\\docs\\out.xlsx",
                              "FALSE", "FALSE", "FALSE"};
    ASSERT_NO_FATAL_FAILURE(ExpectMacroColumn(book, expected));
    EXPECT_EQ(std::u16string(SheetAt(book, 0)->pageSetup.header), u"Before");
    EXPECT_EQ(TestPendingAnswers(), 0u);
}

// Answered, the dialog forms carry out what their dialogs were given.
TEST_F(XlmProgram, DialogFormsAnswered) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    const i32 book = CurrentBook;
    ActiveBook()->activeSheet = 0;
    StoreCellText({book, 0, 0, 0}, u"3", 0, 0);
    StoreCellText({book, 0, 0, 1}, u"=A1*2", 0, 0);
    const char16_t* macro[] = {u"=INPUT(\"Number?\",1)", u"=WORKBOOK.NAME?(\"Sheet1\",\"Data\")",
                               u"=GOAL.SEEK?(Sheet1!B1,10,Sheet1!A1)", u"=RETURN()"};
    PutMacro(macro);
    struct Script : DialogActions<Script> {};
    Script input, name, seek, status;
    input.SetText(kInputBoxEdit, u"42").Ok();
    name.Ok(); // prefilled with the new name
    seek.Ok();
    status.Ok();
    for (Script* s : {&input, &name, &seek, &status}) {
        ScriptedAnswer a{};
        a.kind = kModalDialog;
        a.actions = &s->script;
        TestPushAnswerFull(a);
    }
    RunMacro(book);
    const char* expected[] = {"42", "TRUE", "TRUE"};
    ASSERT_NO_FATAL_FAILURE(ExpectMacroColumn(book, expected));
    EXPECT_EQ(std::u16string(SheetAt(book, 0)->name), u"Data");
    const Cell* a1 = FindCell(SheetGridOf(SheetAt(book, 0)), 0, 0);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->value.tag, u32(ValNumber));
    EXPECT_NEAR(a1->value.number, 5, 1e-9);
    EXPECT_EQ(TestPendingAnswers(), 0u);
}

} // namespace

namespace {

// CLEAR? on a protected sheet's locked cells: the protection message, no
// dialog, and the macro's failure instead of TRUE.
TEST_F(XlmProgram, ClearDialogFormOnProtectedCellsFailsBeforeItsDialog) {
    ASSERT_TRUE(InsertSheet(CurrentBook, 1, u"Macro1", SheetMacro, 0, 0));
    const i32 book = CurrentBook;
    ActiveBook()->activeSheet = 0;
    StoreCellText({book, 0, 0, 0}, u"1", 0, 0);
    SheetGrid* g = SheetGridOf(SheetAt(book, 0));
    g->selection = {0, 0, 0, 0};
    g->activeCell = {0, 0};
    SheetAt(book, 0)->isProtected = 1;
    const char16_t* macro[] = {u"=ERROR(FALSE)", u"=CLEAR?()", u"=RETURN()"};
    PutMacro(macro);
    TestPushAnswer(kModalMessageBox, IDOK);
    RunMacro(book);
    const char* expected[] = {"TRUE", "#VALUE!"};
    ASSERT_NO_FATAL_FAILURE(ExpectMacroColumn(book, expected));
    EXPECT_EQ(TestPendingAnswers(), 0u);
    i32 boxes = 0;
    for (size_t i = 0; i < TestLogCount(); ++i) {
        EXPECT_NE(TestLogEntry(i)->kind, kModalDialog);
        if (TestLogEntry(i)->kind == kModalMessageBox) {
            ++boxes;
            EXPECT_NE(TestLogEntry(i)->text.find(u"Cell is protected"), std::u16string::npos);
        }
    }
    EXPECT_EQ(boxes, 1);
    const Cell* a1 = FindCell(g, 0, 0);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->value.tag, u32(ValNumber));
}

} // namespace
