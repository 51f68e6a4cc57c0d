// Macros that go through the object model cell by cell and in one block:
//   write      Cells(i, 1).Value = i for i = 1 to 100,000
//   read       v = Range("A1:J100000").Value over 1,000,000 numbers
//   one cell   Cells(1, 1).Value = i 100,000 times: the cost of the member
//              calls and the cell entry without a growing sheet
#include <benchmark/benchmark.h>

#include <string>

#include "formula/formulaengine.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/language/compiler.h"
#include "macro/language/records.h"
#include "macro/objmodel/objmodel.h"
#include "macro/run.h"
#include "macro/storage/compile_module.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/workbook.h"

namespace {

void NewMacroBook(const char16_t* source) {
    SetEnglishLocaleDefaults();
    InstallFormulaEngine(FormulaEngineEntries());
    InstallObjectModel();
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    CreateWorkbook(u"\\bench\\m.xlsm", 1);
    Workbook* b = OpenWorkbooks.data[0];
    AttachVbaProject(b, NewVbaProject());
    MacroModule* m = NewMacroModule();
    SetWideString(&m->name, u"Module1");
    SetWideString(&m->source, source);
    m->moduleType = MacroProceduralModule;
    MacroModuleArrayAppend(&b->macroProject->modules, m);
    i32 line = -1;
    const char16_t* error = nullptr;
    CompileMacroModule(0, m, &line, &error);
}

// Numbers appended in row-then-column order keep the cell array sorted.
void FillNumbers(i32 rows, i32 columns) {
    SheetGrid* g = SheetGridOf(OpenWorkbooks.data[0]->sheets.data[0]);
    for (i32 r = 0; r < rows; ++r)
        for (i32 c = 0; c < columns; ++c) {
            Cell* cell = NewCell();
            cell->row = r;
            cell->column = u16(c);
            SetNumber(&cell->value, r + c);
            cell->calcState = CalcDone;
            CellArrayAppend(&g->cells, cell);
        }
}

void BM_WriteCellByCell(benchmark::State& state) {
    NewMacroBook(u"Sub W()\n Dim i As Long\n For i = 1 To 100000\n  Cells(i, 1).Value = i\n Next\nEnd Sub\n");
    for (auto _ : state) {
        if (RunMacroByName(nullptr, 0, u"W", 0, nullptr) != 1) state.SkipWithError("the macro did not run");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}
BENCHMARK(BM_WriteCellByCell)->Unit(benchmark::kMillisecond);

void BM_WriteOneCell(benchmark::State& state) {
    NewMacroBook(u"Sub W()\n Dim i As Long\n For i = 1 To 100000\n  Cells(1, 1).Value = i\n Next\nEnd Sub\n");
    for (auto _ : state) {
        if (RunMacroByName(nullptr, 0, u"W", 0, nullptr) != 1) state.SkipWithError("the macro did not run");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}
BENCHMARK(BM_WriteOneCell)->Unit(benchmark::kMillisecond);

void BM_ReadBlockIntoArray(benchmark::State& state) {
    NewMacroBook(u"Dim n As Long\nSub R()\n Dim v\n v = Range(\"A1:J100000\").Value\n n = UBound(v, 1) * UBound(v, "
                 u"2)\nEnd Sub\n");
    FillNumbers(100000, 10);
    for (auto _ : state) {
        if (RunMacroByName(nullptr, 0, u"R", 0, nullptr) != 1) state.SkipWithError("the macro did not run");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}
BENCHMARK(BM_ReadBlockIntoArray)->Unit(benchmark::kMillisecond);

} // namespace
