// A sort is undone by the inverse of its permutation: random sheets of
// numbers, texts, booleans, errors, blanks, formulas (some of whose
// references leave the sheet when they move), cell formats, comments and
// HYPERLINK links are sorted by rows and by columns and undone, and must
// come back cell for cell; sorting again gives the same result.
#include <gtest/gtest.h>

#include <random>

#include "../editing/insertdelete_fixture.h"
#include "editing/sort.h"
#include "formula/recalc.h"
#include "foundation/arealist.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "shell/commands.h"

#include "entry_fixture.h"

namespace {

struct SortUndo : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    // Every cell as text, format index and calculated value, and the
    // comments' anchors and the links.
    std::string State() {
        std::string out;
        const SheetGrid* g = ActiveGrid();
        const SheetText cells = DumpSheet(CurrentBook, 0);
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            const std::string name = CellName(c->row, c->column);
            auto it = cells.find(name);
            out += name + "=" + (it != cells.end() ? it->second : "") + "|" + std::to_string(c->format);
            if (c->value.tag == ValNumber) out += "|" + std::to_string(c->value.number);
            out += " ";
        }
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            out += "note" + std::to_string(o->shapeId) + "@" + CellName(o->noteRow, o->noteColumn) + "," +
                   std::to_string(o->rect.top) + " ";
        }
        for (i32 i = 0; i < g->hyperlinks.count; ++i)
            out += "link" + std::to_string(g->hyperlinks.data[i]->kind) + "@" +
                   CellName(g->hyperlinks.data[i]->area.firstRow, g->hyperlinks.data[i]->area.firstColumn) + " ";
        return out;
    }
    void Request(const Area& range, i32 byColumns, i32 hasHeader, std::mt19937* rng) {
        SortSpec* s = &ActiveGrid()->sortRequest;
        ClearSortSpec(s);
        s->range = range;
        s->byColumns = byColumns;
        s->hasHeader = hasHeader;
        s->matchCase = i32((*rng)() % 2);
        const i32 lines = byColumns ? AreaRowCount(&range) : AreaColumnCount(&range);
        for (i32 k = 0; k < 3; ++k) {
            SortKey* key = NewSortKey();
            key->offset = i32((*rng)() % u32(lines));
            key->descending = (*rng)() % 2;
            SortKeyArrayAppend(&s->keys, key);
        }
    }
};

TEST_F(SortUndo, RandomSheetsComeBackExactly) {
    std::mt19937 rng(20261228);
    const i32 formats = ActiveBook()->cellFormats.count;
    ASSERT_GE(formats, 1);
    i32 changed = 0;
    for (i32 round = 0; round < 24; ++round) {
        ClearUndoStack();
        SheetGrid* g = ActiveGrid();
        CellArrayClear(&g->cells, 0);
        GrowArrayClearRecords<Hyperlink>(&g->hyperlinks, 0, FreeHyperlink);
        DrawingObjectArrayClear(&g->drawingObjects, 0);
        const i32 byColumns = round % 3 == 2;
        const Area range{1, byColumns ? 6 : 14, 1, byColumns ? 12 : 4}; // B2 onwards; A and the last row stay
        SheetText cells;
        for (i32 r = 0; r <= range.lastRow + 1; ++r)
            for (i32 c = 0; c <= range.lastColumn + 1; ++c) {
                const u32 pick = rng() % 10;
                const std::string n = CellName(r, c);
                switch (pick) {
                    case 0: break; // blank
                    case 1: cells[n] = "t" + std::string(1, char('a' + rng() % 5)); break;
                    case 2: cells[n] = std::string(1, char('A' + rng() % 5)); break;
                    case 3: cells[n] = rng() % 2 ? "TRUE" : "FALSE"; break;
                    case 4: cells[n] = "#N/A"; break;
                    case 5: // a relative reference one to three rows or columns away
                        cells[n] = "=" + CellName(r > 2 ? r - 1 - i32(rng() % 3) : r + 1, c > 0 ? c - 1 : c + 1) + "+1";
                        break;
                    case 6: cells[n] = "=$A$1*2"; break;
                    case 7: cells[n] = "=1+2"; break;
                    default: cells[n] = std::to_string(rng() % 7); break;
                }
            }
        PutCells(CurrentBook, 0, cells);
        for (i32 i = 0; i < g->cells.count; ++i) g->cells.data[i]->format = u32(rng() % u32(formats));
        // Comments on three cells of the range, and a HYPERLINK link.
        for (i32 k = 0; k < 3; ++k) {
            DrawingObject* o = NewDrawingObject();
            o->objectType = ObjComment;
            o->shapeId = u32(1025 + k);
            o->noteRow = range.firstRow + i32(rng() % u32(AreaRowCount(&range)));
            o->noteColumn = range.firstColumn + i32(rng() % u32(AreaColumnCount(&range)));
            o->rect = RECT{10 * k, 20 * k + 3, 10 * k + 50, 20 * k + 40};
            DrawingObjectArrayAppend(&g->drawingObjects, o);
        }
        Hyperlink* h = NewHyperlink();
        h->kind = 0;
        h->area = Area{range.firstRow + 1, range.firstRow + 1, range.firstColumn, range.firstColumn};
        GrowArrayAppend(&g->hyperlinks, h);
        RecalcAll(1);
        const std::string before = State();
        Request(range, byColumns, round % 2, &rng);
        ASSERT_EQ(SortRange(CurrentBook, 0), 1);
        RecalcAll(1);
        const std::string sorted = State();
        changed += sorted != before;
        ASSERT_EQ(UndoStack.count, 1);
        RunCommand(130);
        Pump();
        RecalcAll(1);
        EXPECT_EQ(State(), before) << "round " << round;
        ASSERT_EQ(SortRange(CurrentBook, 0), 1);
        RecalcAll(1);
        EXPECT_EQ(State(), sorted) << "round " << round << ": sorting again";
    }
    EXPECT_GE(changed, 20); // the sorts moved something
}

TEST_F(SortUndo, ARangeThroughAMergedCellIsRefusedWithoutARecord) {
    PutCells(CurrentBook, 0, {{"A1", "3"}, {"A2", "1"}, {"A3", "2"}});
    const Area merged{1, 1, 0, 1};
    AreaArrayAppendCopy(&ActiveGrid()->mergedAreas, &merged);
    std::mt19937 rng(1);
    Request(Area{0, 2, 0, 0}, 0, 0, &rng);
    const std::string before = State();
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(SortRange(CurrentBook, 0), 0);
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_EQ(State(), before);
}

} // namespace
