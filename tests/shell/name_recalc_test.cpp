// Every way of adding, redefining or removing a defined name calculates the
// formulas that use it at once (in automatic calculation), a formula typed
// before the name existed included, and a save in between writes the new
// values as another program reads them.  Deleting a sheet calculates what
// it redirected only once the sheet's names are out of the list, and a
// formula naming the deleted sheet's filter range names no name after,
// whatever names are added later.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/definename.h"
#include "editing/autofilter.h"
#include "editing/createnames.h"
#include "editing/sheetlist.h"
#include "editing/storecell.h"
#include "formats/ooxml/xlsxread.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "functions/names.h"
#include "grid/selection.h"
#include "macro/run.h"
#include "macro/xlmrunner.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "model/valuewords.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/utf8.h"
#include "shell/commands.h"
#include "shell/openflow.h"
#include "shell/undo.h"
#include "tests/package/run_command.h"
#include "tests/shell/dialog_run.h"
#include "tests/shell/program_fixture.h"
#include "tests/shell/vba_module.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

constexpr i32 kDefineNameCommand = 170;

struct NameRecalc : ProgramWithFiles {
    void SetUp() override {
        ProgramWithFiles::SetUp();
        if (HasFatalFailure()) return;
        SetFocus(MainWindow);
        ClearUndoStack();
    }
    void TearDown() override {
        CalculationManual = 0;
        ProgramWithFiles::TearDown();
    }
    // Typed into the cell, as an entry is (calculated at once).
    static void Store(i32 sheet, i32 row, i32 col, const char16_t* text) {
        const Area one{row, row, col, col};
        const StoreCellOptions typed{};
        ASSERT_EQ(StoreCellInput(text, CurrentBook, sheet, &one, &typed, nullptr), 1);
    }
    // What a cell shows: its number, its error's text, or "-".
    static std::string Shows(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, col);
        if (c == nullptr) return "-";
        if (c->value.tag == ValError) return Utf16ToUtf8(ErrorTexts[c->value.error]);
        if (c->value.tag != ValNumber) return "-";
        char text[32];
        snprintf(text, sizeof text, "%g", c->value.number);
        return text;
    }
    static std::string FormulaAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, col);
        if (c == nullptr || !CellHasFormula(c)) return "<no formula>";
        return Utf16ToUtf8(
            FormulaToText(CellTokens(c), {.book = CurrentBook, .baseRow = row, .baseCol = col, .flags = FormulaTextA1}));
    }
    void Save(const char16_t* name) { EXPECT_EQ(SaveWorkbookChecked(CurrentBook, name, FileTypeXlsm, 1, 1, 0), 1); }
    // The cached values another program reads from the saved files, one
    // line per file: the cells given, by name, of the first sheet.
    std::string ReadByPeer(const std::string& files, const std::string& cells) {
        const std::string script = regDir + "/peer.py";
        FILE* f = fopen(script.c_str(), "w");
        fprintf(f,
                "import openpyxl,sys\n"
                "for p in sys.argv[1:]:\n"
                "    s=openpyxl.load_workbook(p,data_only=True).worksheets[0]\n"
                "    print(' '.join(str(s[c].value) for c in '%s'.split()))\n",
                cells.c_str());
        fclose(f);
        std::string out;
        RunCommand("cd '" + regDir + "' && /usr/bin/python3 '" + script + "' " + files, &out);
        return out;
    }
    void NewBookWithSheets(i32 sheets) {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_GE(NewWorkbook(), 0);
        while (ActiveBook()->sheets.count < sheets)
            ASSERT_TRUE(InsertSheet(CurrentBook, ActiveBook()->sheets.count, nullptr, SheetWorksheet, 0, 0));
        ActivateSheet(CurrentBook, 0);
    }
    static void DefineByText(const char16_t* name, const char16_t* refersTo) {
        ASSERT_GE(DefineNameFromTexts(nullptr, name, refersTo, u""), 0) << Utf16ToUtf8(name);
    }
    // The Define Name dialog: the name typed, the definition typed and
    // Add, or (without a definition) the Delete button.
    void DefineNameDialog(const char16_t* name, const char16_t* refersTo) {
        DialogRun s;
        s.SetText(882, name);
        if (refersTo != nullptr)
            s.SetText(885, refersTo).Click(886);
        else
            s.Click(887);
        s.Cancel();
        s.Push();
        RunCommand(kDefineNameCommand);
        Pump();
    }
    // A procedure of one body, run; its last line copies A1 to B1, so that
    // B1 holds what the procedure itself saw.
    void RunProcedure(const std::u16string& body) {
        if (ActiveBook()->macroProject == nullptr) {
            ASSERT_EQ(CreateVbaProject(), 1);
        }
        const std::u16string module = u"M" + Utf8ToUtf16(std::to_string(++modules));
        const std::u16string source =
            u"Sub Go()\r\n" + body + u"\r\nRange(\"B1\").Value = Range(\"A1\").Value\r\nEnd Sub\r\n";
        ASSERT_NO_FATAL_FAILURE(AddStandardModule(module.c_str(), source.c_str()));
        ASSERT_TRUE(RunMacroByName(MainWindow, CurrentBook, (module + u".Go").c_str(), 1, nullptr));
        Pump();
    }
    // The one-line macro (then RETURN) run from A1 of the last sheet, a
    // macro sheet.
    void RunMacroSheet(const std::u16string& line) {
        const i32 sheet = ActiveBook()->sheets.count - 1;
        for (const auto& [row, text] : {std::pair{0, line}, std::pair{1, std::u16string(u"=RETURN()")}}) {
            TokenArray tokens{};
            CompileFormula({0, CurrentBook, sheet, row, 0, 1}, text.c_str(), 'V', &tokens);
            SetCellFormula(GetOrInsertCell(SheetGridOf(SheetAt(CurrentBook, sheet)), row, 0), &tokens);
            InitTokenArray(&tokens);
        }
        CellValue result{};
        RunXlmMacro({.at = {CurrentBook, sheet, 0, 0}}, &result);
        ClearValue(&result);
        Pump();
    }
    // Create Names from the left column of C(row):D(row), the label Newn
    // beside the value.
    static void CreateNameBeside(i32 row, const char16_t* value) {
        Store(0, row, 2, u"Newn");
        Store(0, row, 3, value);
        const Area labels{row, row, 2, 3};
        SetSelection(&labels, 1, row, 2, 0);
        const char16_t* const left[4] = {u"0", u"1", u"0", u"0"};
        ASSERT_EQ(CreateNamesCommand(left), 1);
    }
    int modules = 0;
};

// A1 holds =Newn+1, typed before Newn exists; each way then defines Newn
// as 4, redefines it as 9 and removes it.  The cells show 5, 10 and
// #NAME? at once, with no calculation asked for, and the file saved after
// each step holds those values.
TEST_F(NameRecalc, EveryWayOfChangingANameCalculatesItsUsers) {
    struct Way {
        const char* name;
        i32 sheets;        // the workbook's worksheets before the way runs
        i32 macroSheet;    // a macro sheet after them
        i32 procedure;     // the change ran in a procedure, which copied A1 to B1
        void (*change)(NameRecalc*, const char16_t* value); // null value: remove
    } ways[] = {
        {"define name dialog", 1, 0, 0,
         [](NameRecalc* t, const char16_t* value) {
             const std::u16string typed = value != nullptr ? u"=" + std::u16string(value) : u"";
             t->DefineNameDialog(u"Newn", value != nullptr ? typed.c_str() : nullptr);
         }},
        {"create names", 1, 0, 0,
         [](NameRecalc*, const char16_t* value) {
             // Create Names defines, never removes: a removal goes by the dialog.
             static i32 row = 0;
             if (value == nullptr) {
                 row = 0;
                 ASSERT_GE(DefineNameFromTexts(nullptr, u"Newn", u"", u""), 0);
                 return;
             }
             ASSERT_NO_FATAL_FAILURE(CreateNameBeside(++row, value));
         }},
        {"procedure", 1, 0, 1,
         [](NameRecalc* t, const char16_t* value) {
             static i32 defined = 0;
             if (value == nullptr) {
                 defined = 0;
                 t->RunProcedure(u"Names(\"Newn\").Delete");
             } else if (!defined++) {
                 t->RunProcedure(u"Names.Add \"Newn\", \"=" + std::u16string(value) + u"\"");
             } else {
                 t->RunProcedure(u"Names(\"Newn\").RefersTo = \"=" + std::u16string(value) + u"\"");
             }
         }},
        {"procedure after a sheet delete", 4, 0, 1,
         [](NameRecalc* t, const char16_t* value) {
             const std::u16string drop = u"Application.DisplayAlerts = False\r\nSheets(Sheets.Count).Delete\r\n";
             if (value == nullptr)
                 t->RunProcedure(drop + u"Names(\"Newn\").Delete");
             else
                 t->RunProcedure(drop + u"Names.Add \"Newn\", \"=" + std::u16string(value) + u"\"");
         }},
        {"macro sheet", 1, 1, 0,
         [](NameRecalc* t, const char16_t* value) {
             if (value == nullptr)
                 t->RunMacroSheet(u"=DELETE.NAME(\"Newn\")");
             else
                 t->RunMacroSheet(u"=DEFINE.NAME(\"Newn\",\"=" + std::u16string(value) + u"\")");
             ActivateSheet(CurrentBook, 0);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(NewBookWithSheets(way.sheets));
        if (way.macroSheet) {
            ASSERT_TRUE(InsertSheet(CurrentBook, ActiveBook()->sheets.count, u"Macro1", SheetMacro, 0, 0));
        }
        ActivateSheet(CurrentBook, 0);
        Store(0, 0, 0, u"=Newn+1");
        ASSERT_EQ(Shows(0, 0, 0), "#NAME?");
        const struct Step {
            const char16_t* value;
            const char* shows;
            const char16_t* file;
        } steps[] = {{u"4", "5", u"\\added.xlsm"}, {u"9", "10", u"\\redefined.xlsm"}, {nullptr, "#NAME?", u"\\removed.xlsm"}};
        std::string expected;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.shows);
            ASSERT_NO_FATAL_FAILURE(way.change(this, step.value));
            EXPECT_EQ(FormulaAt(0, 0, 0), "=Newn+1");
            EXPECT_EQ(Shows(0, 0, 0), step.shows);
            if (way.procedure) {
                EXPECT_EQ(Shows(0, 0, 1), step.shows);
            }
            Save(step.file);
            expected += std::string(step.shows) + "\n";
        }
        EXPECT_EQ(ReadByPeer("added.xlsm redefined.xlsm removed.xlsm", "A1"), expected);
    }
}

// In manual calculation a new definition waits for the user's calculation,
// as an edit of a cell does.
TEST_F(NameRecalc, ManualCalculationWaitsForTheUser) {
    ASSERT_NO_FATAL_FAILURE(NewBookWithSheets(1));
    Store(0, 0, 0, u"=Newn+1");
    CalculationManual = 1;
    DefineNameDialog(u"Newn", u"=4");
    EXPECT_EQ(Shows(0, 0, 0), "#NAME?");
    CalculateAllWorkbooks(1);
    EXPECT_EQ(Shows(0, 0, 0), "5");
}

// Sheet1 stands for the data sheet and Sheet2 for the deleted one: the
// names Alpha, Sheet2!Loc, Sheet1's print area, Rate and Zed in that
// order.  The delete redirects B3 to a workbook-level Loc without a
// definition; B1 keeps Rate.  Both show that at once, the save writes it,
// and the undo brings Loc's value back.
TEST_F(NameRecalc, ADeletedSheetsNamesLeaveTheListBeforeItsCellsAreCalculated) {
    ASSERT_NO_FATAL_FAILURE(NewBookWithSheets(2));
    ASSERT_NO_FATAL_FAILURE(DefineByText(u"Alpha", u"=1"));
    ActivateSheet(CurrentBook, 1);
    ASSERT_NO_FATAL_FAILURE(DefineByText(u"Sheet2!Loc", u"=3"));
    ActivateSheet(CurrentBook, 0);
    ASSERT_NO_FATAL_FAILURE(DefineByText(u"Print_Area", u"=Sheet1!$A$1:$B$3"));
    ASSERT_NO_FATAL_FAILURE(DefineByText(u"Rate", u"=5"));
    ASSERT_NO_FATAL_FAILURE(DefineByText(u"Zed", u"=7"));
    ASSERT_EQ(ActiveBook()->names.count, 5);
    Store(0, 0, 1, u"=Rate*2");
    Store(0, 2, 1, u"=Sheet2!Loc");
    ASSERT_EQ(Shows(0, 0, 1), "10");
    ASSERT_EQ(Shows(0, 2, 1), "3");
    ActivateSheet(CurrentBook, 1);
    ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
    EXPECT_EQ(FormulaAt(0, 0, 1), "=Rate*2");
    EXPECT_EQ(FormulaAt(0, 2, 1), "=Loc");
    EXPECT_EQ(Shows(0, 0, 1), "10");
    EXPECT_EQ(Shows(0, 2, 1), "#NAME?");
    Save(u"\\deleted.xlsm");
    EXPECT_EQ(ReadByPeer("deleted.xlsm", "B1 B3"), "10 #NAME?\n");
    ASSERT_EQ(UndoTopRecord(), UndoDone);
    RecalcAll(1);
    EXPECT_EQ(FormulaAt(0, 2, 1), "=Sheet2!Loc");
    EXPECT_EQ(Shows(0, 0, 1), "10");
    EXPECT_EQ(Shows(0, 2, 1), "3");
}

// A formula naming the filter range of the deleted sheet reads #NAME?
// (its text shows the lost reference as #REF!); a name added later, by the
// dialog or by a procedure, does not become its name.
TEST_F(NameRecalc, AFormulaNamingADeletedSheetsFilterRangeNamesNoNameAfter) {
    for (const char* way : {"dialog", "procedure"}) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(NewBookWithSheets(2));
        for (i32 r = 0; r < 3; ++r) Store(1, r, 0, r == 0 ? u"head" : u"1");
        const Area filtered{0, 2, 0, 0};
        ASSERT_TRUE(TurnOnAutoFilter(CurrentBook, 1, &filtered));
        ActivateSheet(CurrentBook, 0);
        Store(0, 0, 0, u"=ROWS(Sheet2!_FilterDatabase)");
        ASSERT_EQ(Shows(0, 0, 0), "3");
        ActivateSheet(CurrentBook, 1);
        ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
        EXPECT_EQ(Shows(0, 0, 0), "#NAME?");
        for (i32 r = 0; r < 5; ++r) Store(0, r, 3, u"1");
        if (std::string(way) == "dialog") {
            ASSERT_NO_FATAL_FAILURE(DefineByText(u"Zed", u"=Sheet1!$D$1:$D$5"));
        } else {
            ASSERT_NO_FATAL_FAILURE(RunProcedure(u"Names.Add \"Zed\", \"=Sheet1!$D$1:$D$5\""));
        }
        RecalcAll(1);
        EXPECT_EQ(FormulaAt(0, 0, 0), "=ROWS(#REF!)");
        EXPECT_EQ(Shows(0, 0, 0), "#NAME?");
    }
}

} // namespace
