// What the function bodies need from the layers above them, for every test
// of this program: the real body table registered with the formula engine,
// and a host whose cell store and store-and-recalculate step stand for the
// grid's without a window (the store goes through the cell array, the
// recalculation through the formula engine).
#include <gtest/gtest.h>

#include "formula/dispatch.h"
#include "formula/recalc.h"
#include "functions/bodytable.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/host.h"
#include "model/sheetgrid.h"

namespace {

void StoreCellInGrid(i32 book, i32 sheet, const Cell* source, i32, i32) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr) return;
    Cell* copy = NewCell();
    if (copy == nullptr) return;
    CopyCell(copy, source);
    i32 index = 0;
    if (FindCellIndex(&g->cells, source->row, source->column, &index)) {
        Cell* stored = g->cells.data[index];
        ClearCell(stored);
        CopyCell(stored, copy);
        stored->row = source->row;
        stored->column = source->column;
        FreeCell(&copy);
        copy = stored;
    } else if (!CellArrayInsert(&g->cells, index, copy)) {
        FreeCell(&copy);
        return;
    }
    copy->calcState = copy->value.tag != ValEmpty ? CalcDone : CalcDisplayed;
}

void RecalcAfterStore(i32 book, i32 sheet, const Cell* cell) {
    const Area one{cell->row, cell->row, cell->column, cell->column};
    MarkDependentsDirty(book, sheet, &one);
    MarkDependentNamesDirty(book, sheet, &one);
    RecalcAll(1);
}

class FunctionTables : public ::testing::Environment {
  public:
    void SetUp() override {
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
        AppHost host;
        host.StoreCell = StoreCellInGrid;
        host.RecalcAfterCellStore = RecalcAfterStore;
        InstallAppHost(host);
    }
};

const ::testing::Environment* const Installed = ::testing::AddGlobalTestEnvironment(new FunctionTables);

} // namespace
