// Random sheets changed step by step as a user changes them (typed values
// and formulas, cleared cells and areas, fills, pastes, sorts, rows inserted
// and deleted, Edit > Undo): after every step the values the program holds,
// calculated only where the step reached, equal those of a calculation of
// every formula.  The edits that change formulas in place keep the
// dependency index up to date without building it again.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "../editing/insertdelete_fixture.h"
#include "editing/clipboard.h"
#include "editing/entryrules.h"
#include "editing/fill.h"
#include "editing/insertdelete.h"
#include "editing/paste.h"
#include "editing/sort.h"
#include "editing/storecell.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "model/definedname.h"
#include "model/filterstate.h"
#include "model/workbookopen.h"
#include "shell/undo.h"

#include "entry_fixture.h"

namespace {

constexpr i32 Rows = 14;

// Every formula cell's value on the two worksheets, calculated first when it
// waits (as the painter does), as text.
std::string FormulaValues() {
    std::string out;
    for (i32 s = 0; s < 2; ++s) {
        SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, s));
        for (i32 i = 0; i < g->cells.count; ++i) {
            Cell* c = g->cells.data[i];
            if (!CellHasFormula(c)) continue;
            EnsureCellCalculated(CurrentBook, s, c);
            char buf[96];
            if (c->value.tag == ValNumber)
                snprintf(buf, sizeof buf, "%d!%s=%.15g ", s, CellName(c->row, c->column).c_str(), c->value.number);
            else
                snprintf(buf, sizeof buf, "%d!%s=tag%u:%u ", s, CellName(c->row, c->column).c_str(),
                         unsigned(c->value.tag), c->value.tag == ValError ? unsigned(c->value.error) : 0u);
            out += buf;
        }
    }
    return out;
}

// Columns A and B hold numbers; a formula in column C..F reads columns A and
// B of any row, formula columns left of its own, the other sheet's
// constants (from the first sheet only), a name for A1, and cells found at
// calculation time, so that no change can close a cycle.
std::string RandomFormula(std::mt19937* rng, i32 sheet, i32 col) {
    auto pick = [&](i32 n) { return i32((*rng)() % u32(n)); };
    auto ref = [&]() {
        const i32 c = pick(col);
        return CellName(pick(Rows), c);
    };
    auto constRef = [&]() { return CellName(pick(Rows), pick(2)); };
    switch (pick(sheet == 0 ? 11 : 7)) {
        case 0: return "=" + ref() + "+1";
        case 1: return "=SUM(" + ref() + ":" + ref() + ")";
        case 2: return "=" + ref() + "*2-" + ref();
        case 3: return "=IF(" + ref() + ">5," + ref() + ",-1)";
        case 4: return "=INDIRECT(\"" + constRef() + "\")+1";
        case 5: return "=OFFSET(" + constRef() + ",1,1)*3";
        case 6: return "=COUNT(A:A)+MAX(" + ref() + ":" + ref() + ")";
        case 7: return "=Sheet2!" + constRef() + "+" + ref();
        case 8: return "=SUM(Sheet2!A1:B" + std::to_string(Rows) + ")";
        case 9: return "=Base*" + ref();
        default: return "=Sheet2!" + CellName(pick(Rows), 2 + pick(4)) + "-" + ref();
    }
}

struct IncrementalRecalc : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearUndoStack();
        CalculationManual = 0;
        Workbook* b = ActiveBook();
        while (b->sheets.count < 2) {
            Sheet* s = NewSheet();
            SetSheetName(s, b->sheets.count == 0 ? u"Sheet1" : u"Sheet2");
            s->type = SheetWorksheet;
            s->content = NewSheetGrid();
            SheetArrayAppend(&b->sheets, s);
        }
        SetSheetName(b->sheets.data[1], u"Sheet2");
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, u"Base");
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=Sheet1!$A$1", 'R', &n->formula, {.relative = 1});
        DefinedNameArrayAppend(&b->names, n);
    }
    void Enter(i32 sheet, i32 row, i32 col, const std::string& text) {
        StoreCellOptions o;
        o.site = CellPos{row, col};
        const Area one{row, row, col, col};
        StoreCellInput(Widen(text).c_str(), CurrentBook, sheet, &one, &o, nullptr);
    }
};

struct Scenario {
    u32 seed;
    i32 steps;
};

// clang-format off
const Scenario kScenarios[] = {
    {1, 60}, {2, 60}, {3, 60}, {17, 80}, {42, 80}, {99, 80}, {123, 100}, {2024, 100},
};
// clang-format on

TEST_F(IncrementalRecalc, EveryStepAgreesWithACalculationOfEverything) {
    for (const Scenario& sc : kScenarios) {
        std::mt19937 rng(sc.seed);
        auto pick = [&](i32 n) { return i32(rng() % u32(n)); };
        for (i32 s = 0; s < 2; ++s) CellArrayClear(&SheetGridOf(SheetAt(CurrentBook, s))->cells, 0);
        ClearUndoStack();
        for (i32 s = 0; s < 2; ++s)
            for (i32 r = 0; r < Rows; ++r) {
                for (i32 c = 0; c < 2; ++c) Enter(s, r, c, std::to_string(pick(20)));
                for (i32 c = 2; c < 6; ++c)
                    if (pick(3) != 0) Enter(s, r, c, RandomFormula(&rng, s, c));
            }
        CalculateAllWorkbooks(0);
        bool lastInPlace = false;
        for (i32 step = 0; step < sc.steps; ++step) {
            const i32 sheet = pick(2), row = pick(Rows), op = pick(24);
            const i64 builds = DependencyIndexBuilds;
            // Rows inserted or deleted and their undo move formulas
            // everywhere: the index is built again after them.
            const bool inPlace = op < 17;
            // Areas of two rows within the sheet's rows, columns C to F.
            const i32 top = row < Rows - 1 ? row : Rows - 2;
            const Area two{top, top + 1, 2, 5};
            std::string what;
            if (op < 9) {
                what = "value";
                Enter(sheet, row, pick(2), std::to_string(pick(20)));
            } else if (op < 12) {
                const i32 col = 2 + pick(4);
                what = "formula";
                Enter(sheet, row, col, RandomFormula(&rng, sheet, col));
            } else if (op < 13) {
                what = "cleared";
                Enter(sheet, row, pick(6), "");
            } else if (op < 14) {
                what = "area cleared";
                ClearRangeContents(CurrentBook, sheet, &two, 2);
            } else if (op < 15) {
                // Down the formula columns: their references stay in the
                // columns to the left.
                what = "filled down";
                const Area down{row, row + pick(3), 2, 5};
                FillDown(CurrentBook, sheet, &down, 1);
            } else if (op < 16) {
                what = "pasted";
                const i32 to = pick(Rows - 1);
                CopyRange(CurrentBook, 0, &two, 0);
                const Area dest{to, to + 1, 2, 5};
                PasteRequest request;
                PasteClipboard(CurrentBook, 0, &dest, &request);
                ClearInternalClipboard();
            } else if (op < 17) {
                // Whole rows move, so no formula comes to read its own column.
                what = "sorted";
                SortSpec* request = &SheetGridOf(SheetAt(CurrentBook, 0))->sortRequest;
                ClearSortSpec(request);
                request->range = Area{0, Rows - 1, 0, 5};
                SortKey* key = NewSortKey();
                key->offset = pick(2);
                key->descending = pick(2);
                SortKeyArrayAppend(&request->keys, key);
                SortRange(CurrentBook, 0);
            } else if (op < 19) {
                what = "rows inserted";
                const Area rows{row, row + pick(2), 0, MaxColumn};
                InsertCellsDown(nullptr, CurrentBook, sheet, &rows, 1);
            } else if (op < 21) {
                what = "rows deleted";
                const Area rows{row, row + pick(2), 0, MaxColumn};
                DeleteCellsUp(CurrentBook, sheet, &rows, 1);
            } else {
                what = "undo";
                UndoTopRecord();
            }
            const std::string incremental = FormulaValues();
            if (inPlace && lastInPlace) {
                EXPECT_EQ(builds, DependencyIndexBuilds) << "seed " << sc.seed << ", step " << step << ": " << what;
            }
            lastInPlace = inPlace;
            CalculateAllWorkbooks(0);
            ASSERT_EQ(incremental, FormulaValues()) << "seed " << sc.seed << ", step " << step << ": " << what;
        }
    }
}

// A value changed in place, as the grid benchmarks do, recalculates only
// the formulas that read it, through a name too.
TEST_F(IncrementalRecalc, OneChangedInputRecalculatesItsDependentsOnly) {
    for (i32 r = 0; r < 200; ++r) {
        Enter(0, r, 0, std::to_string(r));
        Enter(0, r, 1, "=A" + std::to_string(r + 1) + "*2");
    }
    Enter(0, 0, 2, "=Base+1");
    CalculateAllWorkbooks(0);
    Cell* a = FindCell(ActiveGrid(), 100, 0);
    SetNumber(&a->value, 1000);
    Area changed{100, 100, 0, 0};
    MarkDependentsDirty(CurrentBook, 0, &changed);
    RecalcAll(0);
    EXPECT_EQ(RecalcEvaluatedCount, 1);
    EXPECT_EQ(FindCell(ActiveGrid(), 100, 1)->value.number, 2000);
    Enter(0, 0, 0, "7");
    EXPECT_EQ(FindCell(ActiveGrid(), 0, 2)->value.number, 8);
    EXPECT_EQ(FindCell(ActiveGrid(), 0, 1)->value.number, 14);
}

} // namespace
