// Deleting sheets of another program's workbook and undoing the deletes:
// every name comes back as it was, in its place and with its scope (the
// sheet's own names, the print area and titles, the AutoFilter's range, a
// name of the sheet beside a workbook-level namesake), and every formula
// that referred to the sheet or its names reads as before, the chart's
// series too; the sheet's page setup, tab colour and AutoFilter come back
// with it.  Saved after the undo, other programs read the names with
// their scopes.  The file is made by tests/data/ooxml/make_sheet_names.py.
#include <fstream>
#include <vector>

#include "editing/autofilter.h"
#include "editing/builtinnames.h"
#include "editing/sheetlist.h"
#include "editing/storecell.h"
#include "functions/names.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/recalc.h"
#include "grid/selection.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/undo.h"
#include "model/validation.h"
#include "shell/undo.h"
#include "tests/package/run_command.h"
#include "tests/shell/files_fixture.h"

i32 SaveWorkbookChecked(i32 index, const char16_t* name, u32 fileType, i32 quiet, i32 option1, i32 option2);

namespace {

class SheetDeleteUndo : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        ClearUndoStack();
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/sheet_names.xlsx", std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(file.empty());
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        FilesTest::TearDown();
    }
    std::string Formula(const TokenArray* t, i32 row = 0, i32 col = 0) {
        return Utf16ToUtf8(
            FormulaToText(t, {.book = CurrentBook, .baseRow = row, .baseCol = col, .flags = FormulaTextA1}));
    }
    // The sheets, the names in order, every cell's formula and value, and
    // the series of the chart objects.
    std::string Dump() {
        const Workbook* b = ActiveBook();
        std::string out;
        for (i32 i = 0; i < b->names.count; ++i) {
            const DefinedName* n = b->names.data[i];
            const std::u16string name = n->name != nullptr ? n->name : u"";
            out += (name.size() == 1 && name[0] < 32 ? "#" + std::to_string(name[0] - 1) : Utf16ToUtf8(name.c_str())) +
                   "@" + std::to_string(n->scope) + (n->flags & NameHidden ? "h" : "") + Formula(&n->formula) + " ";
        }
        for (i32 s = 0; s < b->sheets.count; ++s) {
            const Sheet* sheet = b->sheets.data[s];
            out += "\n" + Utf16ToUtf8(sheet->name) + " tab " + std::to_string(sheet->tabColour) + " landscape " +
                   std::to_string(sheet->pageSetup.landscape) + " header " +
                   (sheet->pageSetup.header != nullptr ? Utf16ToUtf8(sheet->pageSetup.header) : "-") + ":";
            const SheetGrid* g = SheetGridOf(sheet);
            if (g != nullptr) out += " filter " + std::to_string(g->filterMode) + "/" + std::to_string(g->filterColumns.count);
            for (i32 c = 0; g != nullptr && c < g->cells.count; ++c) {
                const Cell* cell = g->cells.data[c];
                out += " " + std::to_string(cell->row) + "," + std::to_string(cell->column) + "=";
                if (CellHasFormula(cell)) out += Formula(CellTokens(cell), cell->row, cell->column) + "->";
                out += cell->value.tag == ValNumber ? std::to_string(cell->value.number)
                       : cell->value.tag == ValError ? "error" + std::to_string(cell->value.error)
                                                     : "other";
            }
            for (i32 o = 0; g != nullptr && o < g->drawingObjects.count; ++o) {
                const Chart* chart = g->drawingObjects.data[o]->chart;
                for (i32 k = 0; chart != nullptr && k < chart->series.count; ++k)
                    out += " series " + Formula(&chart->series.data[k]->valuesFormula);
            }
        }
        return out;
    }
    double ValueAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = FindCell(SheetGridOf(ActiveBook()->sheets.data[sheet]), row, col);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -1;
    }
    void Delete(i32 sheet) {
        ActivateSheet(CurrentBook, sheet);
        ASSERT_EQ(DeleteActiveSheetWithUndo(), 1);
    }
    std::string file;
};

TEST_F(SheetDeleteUndo, EveryNameAndEveryFormulaComesBack) {
    struct Case {
        const char* name;
        std::vector<i32> deleted;
    } cases[] = {
        {"the sheet with the names", {1}},
        {"the first sheet", {0}},
        {"the last sheet", {2}},
        {"two sheets in turn", {1, 0}},
        {"the same sheet again after its undo", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(Open("sheet_names.xlsx", file));
        RecalcAll(1);
        const std::string before = Dump();
        // As the file has it: Rate*2 with the workbook's Rate, the sheet's
        // own X and Rate on Sheet2.
        ASSERT_EQ(ValueAt(0, 0, 0), 14);
        ASSERT_EQ(ValueAt(1, 0, 2), 30);
        ASSERT_EQ(ValueAt(1, 1, 2), 10);
        const i32 rounds = std::string(c.name).find("again") != std::string::npos ? 2 : 1;
        for (i32 round = 0; round < rounds; ++round) {
            for (i32 s : c.deleted) ASSERT_NO_FATAL_FAILURE(Delete(s));
            EXPECT_NE(Dump(), before);
            for (size_t i = 0; i < c.deleted.size(); ++i) ASSERT_EQ(UndoTopRecord(), UndoDone);
            RecalcAll(1);
            EXPECT_EQ(Dump(), before);
        }
    }
}

// While the sheet is deleted, a chart series, an object formula, a
// validation and a conditional format that name a workbook-level name after
// the sheet's own names still name it; the undo gives them back as they were.
TEST_F(SheetDeleteUndo, ObjectsAndSeriesKeepTheirNamesWhileTheSheetIsDeleted) {
    ASSERT_TRUE(Open("sheet_names.xlsx", file));
    SheetGrid* g = SheetGridOf(ActiveBook()->sheets.data[0]);
    ASSERT_NE(g, nullptr);
    DrawingObject* chart = nullptr;
    for (i32 o = 0; o < g->drawingObjects.count && chart == nullptr; ++o)
        if (g->drawingObjects.data[o]->chart != nullptr) chart = g->drawingObjects.data[o];
    ASSERT_NE(chart, nullptr);
    ASSERT_GT(chart->chart->series.count, 0);
    // The workbook-level X stands after Sheet2's own X in the list.
    const FormulaSite site{0, CurrentBook, 0, 0, 0, 1};
    TokenArray* series = &chart->chart->series.data[0]->nameFormula;
    CompileFormula(site, u"=X", 'R', series);
    CompileFormula(site, u"=X", 'R', &chart->formulas[1]);
    DataValidation* v = NewDataValidation();
    ASSERT_NE(v, nullptr);
    v->rule.type = ValidateWhole;
    CompileFormula(site, u"=X", 'R', &v->rule.formula1);
    const Area cell{5, 5, 5, 5};
    AreaArrayAppendCopy(&v->areas, &cell);
    ASSERT_TRUE(GrowArrayAppend(&g->validations, v));
    CondFormat* cf = NewCondFormat();
    CondFormatRule* rule = NewCondFormatRule();
    ASSERT_TRUE(cf != nullptr && rule != nullptr);
    rule->type = CondRuleFormula;
    CompileFormula(site, u"=X", 'R', &rule->formula1);
    ASSERT_TRUE(GrowArrayAppend(&cf->rules, rule));
    AreaArrayAppendCopy(&cf->areas, &cell);
    ASSERT_TRUE(GrowArrayAppend(&g->condFormats, cf));
    const std::vector<const TokenArray*> formulas = {series, &chart->formulas[1], &v->rule.formula1, &rule->formula1};
    for (const TokenArray* t : formulas) ASSERT_EQ(Formula(t), "=X");
    ASSERT_NO_FATAL_FAILURE(Delete(1));
    for (const TokenArray* t : formulas) EXPECT_EQ(Formula(t), "=X") << "while deleted";
    ASSERT_EQ(UndoTopRecord(), UndoDone);
    for (const TokenArray* t : formulas) EXPECT_EQ(Formula(t), "=X") << "after the undo";
}

// After the undo the names are saved with their scopes: other programs
// read them from the .xlsx and the .xls, and so does the program.
TEST_F(SheetDeleteUndo, TheNamesAreSavedWithTheirScopesAfterTheUndo) {
    const struct {
        const char* file;
        u32 type;
        const char* peer;
    } saves[] = {
        {"undone.xlsx", 19,
         "import openpyxl,sys\n"
         "wb=openpyxl.load_workbook(sys.argv[1])\n"
         "print(sorted((d.name,-1 if d.localSheetId is None else d.localSheetId,d.attr_text.replace(\"'\",''))\n"
         "             for d in wb.defined_names.definedName))\n"
         "s=wb['Sheet2']\n"
         "print(s.print_area,s.print_title_rows,s.auto_filter.ref)\n"},
        {"undone.xls", 17,
         "import xlrd,sys\n"
         "b=xlrd.open_workbook(sys.argv[1])\n"
         "print(sorted((n.name,n.scope) for n in b.name_obj_list if n.name!='_FilterDatabase'))\n"},
    };
    // Scope -1: the workbook; 1: Sheet2.
    const std::string xlsxNames =
        "[('Last', 1, 'Sheet2!$A$1+1'), ('Rate', -1, 'Sheet2!$B$1'), ('Rate', 1, 'Sheet2!$A$1'), "
        "('X', -1, 'Sheet1!$A$2'), ('X', 1, 'Sheet2!$A$1*3')]\n"
        "['$A$1:$C$2'] 1:1 A1:C2\n";
    const std::string xlsNames = "[('Last', 1), ('Print_Area', 1), ('Print_Titles', 1), ('Rate', -1), ('Rate', 1), "
                                 "('X', -1), ('X', 1)]\n";
    for (const auto& save : saves) {
        SCOPED_TRACE(save.file);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(Open("sheet_names.xlsx", file));
        ASSERT_NO_FATAL_FAILURE(Delete(1));
        ASSERT_EQ(UndoTopRecord(), UndoDone);
        RecalcAll(1);
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(save.file).c_str(), save.type, 1, 1, 0), 1) << Messages();
        TestClearAnswers();
        MakeFile("peer.py", save.peer);
        std::string out;
        RunCommand("/usr/bin/python3 '" + root + "/peer.py' '" + root + "/" + save.file + "' 2>&1", &out);
        EXPECT_EQ(out, save.type == 19 ? xlsxNames : xlsNames);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ASSERT_TRUE(OpenWorkbookFile(Device(save.file).c_str(), 0, 1, 1, 0, nullptr)) << Messages();
        RecalcAll(1);
        EXPECT_EQ(ValueAt(0, 0, 0), 14);
        EXPECT_EQ(ValueAt(1, 0, 2), 30);
        EXPECT_EQ(ValueAt(1, 1, 2), 10);
        EXPECT_EQ(ValueAt(1, 0, 3), 11);
    }
}

// What is set while the sheet is deleted stays after the undo: a print
// area, print titles and an AutoFilter of the other sheet, and a name made
// since with the formula that uses it; the names the delete took or
// changed come back.  Other programs read all of it from the .xlsx.
TEST_F(SheetDeleteUndo, WhatWasSetSinceTheDeleteStaysAfterItsUndo) {
    ASSERT_TRUE(Open("sheet_names.xlsx", file));
    RecalcAll(1);
    ASSERT_NO_FATAL_FAILURE(Delete(1));
    ActivateSheet(CurrentBook, 0);
    const Area printArea{1, 2, 1, 2}, titleRows{0, 0, 0, MaxColumn}, filtered{9, 11, 0, 1};
    ASSERT_TRUE(DefineBuiltinNameForArea(CurrentBook, 0, BuiltinPrintArea, 0, &printArea));
    ASSERT_TRUE(SetPrintTitleAreas(CurrentBook, 0, &titleRows, nullptr));
    for (i32 r = 9; r <= 11; ++r)
        for (i32 c = 0; c <= 1; ++c) StoreCellText({CurrentBook, 0, r, c}, r == 9 ? u"head" : u"1", 0, 0);
    ASSERT_TRUE(TurnOnAutoFilter(CurrentBook, 0, &filtered));
    TokenArray seven{};
    CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=7", 'R', &seven);
    ASSERT_GE(DefineName(CurrentBook, 0, u"Later", &seven, {.scope = -1}), 0);
    InitTokenArray(&seven);
    StoreCellText({CurrentBook, 0, 5, 5}, u"=Later*2", 0, 0);
    // Set as by the commands that record no undo: the delete's record is
    // the top one.
    while (UndoStack.count > 0 && UndoRecordArrayLast(&UndoStack)->code != UndoDeleteWorksheet) DropTopUndoRecord();
    ASSERT_EQ(UndoTopRecord(), UndoDone);
    RecalcAll(1);
    const DefinedNameArray* names = &ActiveBook()->names;
    for (const i32 builtin : {BuiltinPrintArea, BuiltinPrintTitles, BuiltinFilterDatabase}) {
        const DefinedName* n = FindBuiltinName(names, 0, builtin);
        ASSERT_NE(n, nullptr) << builtin;
        EXPECT_GT(n->formula.tokenBytes, 0) << builtin;
    }
    EXPECT_EQ(ValueAt(0, 0, 0), 14);
    EXPECT_EQ(ValueAt(1, 0, 2), 30);
    EXPECT_EQ(ValueAt(1, 1, 2), 10);
    EXPECT_EQ(ValueAt(0, 5, 5), 14);
    const Cell* later = FindCell(SheetGridOf(ActiveBook()->sheets.data[0]), 5, 5);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(Formula(CellTokens(later), 5, 5), "=Later*2");
    for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device("kept.xlsx").c_str(), 19, 1, 1, 0), 1) << Messages();
    TestClearAnswers();
    MakeFile("peer.py", "import openpyxl,sys\n"
                        "wb=openpyxl.load_workbook(sys.argv[1])\n"
                        "print(sorted((d.name,-1 if d.localSheetId is None else d.localSheetId) for d in wb.defined_names.definedName))\n"
                        "for s in wb.worksheets:\n"
                        "    print(s.title,s.print_area,s.print_title_rows,s.auto_filter.ref)\n"
                        "print(wb['Sheet1']['F6'].value)\n");
    std::string out;
    RunCommand("/usr/bin/python3 '" + root + "/peer.py' '" + root + "/kept.xlsx' 2>&1", &out);
    EXPECT_EQ(out, "[('Last', 1), ('Later', -1), ('Rate', -1), ('Rate', 1), ('X', -1), ('X', 1)]\n"
                   "Sheet1 ['$B$2:$C$3'] $1:$1 A10:B12\n"
                   "Sheet2 ['$A$1:$C$2'] 1:1 A1:C2\n"
                   "Sheet3 None None None\n"
                   "=Later*2\n");
}

} // namespace
