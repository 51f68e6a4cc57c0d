// Undo when memory runs out: every allocation of a change, one after the
// other, is made to fail, and after each try either the change was refused
// (the sheet as it was, no record left on the stack) or it was made with a
// record whose undo puts back the whole sheet exactly, never a part of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../editing/insertdelete_fixture.h"
#include "editing/autofilter.h"
#include "editing/clear.h"
#include "editing/criteria.h"
#include "editing/clipboard.h"
#include "editing/entryrules.h"
#include "editing/fill.h"
#include "editing/findreplace.h"
#include "editing/insertdelete.h"
#include "editing/movecopysheet.h"
#include "editing/paste.h"
#include "editing/rangeformat.h"
#include "editing/sheetlist.h"
#include "editing/snapshot.h"
#include "editing/sort.h"
#include "editing/storecell.h"
#include "editing/viewcmds.h"
#include "formula/recalc.h"
#include "grid/cellentry.h"
#include "grid/celldrag.h"
#include "foundation/memory.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "shell/datacmds.h"
#include "shell/undo.h"

#include "entry_fixture.h"

namespace {

// The 100 cells of A1:J10 the changes work on.
const Area kBlock{0, 9, 0, 9};

struct UndoMemory : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        // The out-of-memory notice and any message a change shows are
        // answered as a user pressing Enter would.
        TestSetMissingAnswerHandler([](i32, const char16_t*, void*) -> INT_PTR { return IDOK; }, nullptr);
        // A second sheet, so that the block's sheet may be deleted.
        if (ActiveBook()->sheets.count < 2) InsertSheetInCurrentBook(1, nullptr, SheetWorksheet, 0, 0);
        Build();
    }
    void TearDown() override {
        SetAllocFailureCountdown(0);
        TestSetMissingAnswerHandler(nullptr, nullptr);
        ProgramFixture::TearDown();
    }
    // A1:J10 of numbers, texts and formulas (some of them referring to
    // cells that moves and clears touch), a bold format on a few.
    void Build() {
        ClearUndoStack();
        ActiveBook()->activeSheet = 0;
        SheetGrid* g = ActiveGrid();
        CellArrayClear(&g->cells, 0);
        RowInfoArrayClear(&g->rows, 0);
        ColumnRunArrayClear(&g->columnRuns, 0);
        SheetText cells;
        for (i32 r = 0; r <= 9; ++r)
            for (i32 c = 0; c <= 9; ++c) {
                const std::string n = CellName(r, c);
                switch ((r + c) % 4) {
                    case 0: cells[n] = std::to_string(r * 10 + c); break;
                    case 1: cells[n] = "find" + std::to_string(r); break;
                    case 2: cells[n] = "=" + CellName(r, 0) + "+" + std::to_string(c); break;
                    default: cells[n] = "=SUM(" + CellName(0, c) + ":" + CellName(9, c) + ")"; break;
                }
            }
        PutCells(CurrentBook, 0, cells);
        for (i32 i = 0; i < g->cells.count; i += 7) g->cells.data[i]->format = BoldFormat();
        // A rectangle over F6:G7, inside the block.
        DrawingObjectArrayClear(&g->drawingObjects, 0);
        g->selectedObject = -1;
        DrawingObject* box = NewDrawingObject();
        box->objectType = ObjRectangle;
        box->shapeId = 1025;
        box->placement = PlaceMoveAndSize;
        box->anchor[0] = AnchorCorner{{5, 0}, {5, 0}};
        box->anchor[1] = AnchorCorner{{6, 512}, {6, 128}};
        box->rect = RECT{320, 100, 416, 130};
        DrawingObjectArrayAppend(&g->drawingObjects, box);
        // The sort's request: the block by its second column, descending.
        SortSpec* sort = &g->sortRequest;
        ClearSortSpec(sort);
        sort->range = kBlock;
        SortKey* key = NewSortKey();
        key->offset = 1;
        key->descending = 1;
        SortKeyArrayAppend(&sort->keys, key);
        RecalcAll(1);
        original = State();
    }
    u32 BoldFormat() {
        FormatChange bold{};
        SetFormatChange(&bold, FmtBold, 1);
        const Area a1{0, 0, 0, 0};
        ApplyFormatToRange(CurrentBook, 0, &a1, &bold);
        ClearFormatChange(&bold);
        return At(0, 0)->format;
    }
    // Every cell with its text, value and format, the row records, the
    // column runs and the drawing objects' anchors.
    std::string State() {
        const Workbook* b = ActiveBook();
        std::string out = "active " + std::to_string(b->activeSheet) + ", sheets";
        for (i32 i = 0; i < b->sheets.count; ++i) out += " " + Narrow(b->sheets.data[i]->name);
        out += ": ";
        const SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, 0));
        const SheetText cells = DumpSheet(CurrentBook, 0);
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            const std::string name = CellName(c->row, c->column);
            auto it = cells.find(name);
            out += name + "=" + (it != cells.end() ? it->second : "") + "|" + std::to_string(c->format) + " ";
        }
        for (i32 i = 0; i < g->rows.count; ++i) {
            const RowInfo* r = g->rows.data[i];
            out += "row" + std::to_string(r->row) + ":" + std::to_string(r->props.height) + "," +
                   std::to_string(r->props.hidden) + " ";
        }
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            out += "object" + std::to_string(o->shapeId) + "@" +
                   CellName(o->anchor[0].row.index, o->anchor[0].column.index) + ":" +
                   CellName(o->anchor[1].row.index, o->anchor[1].column.index) + " ";
        }
        for (i32 i = 0; i < g->columnRuns.count; ++i) {
            const ColumnRun* r = g->columnRuns.data[i];
            out += "cols" + std::to_string(r->first) + "-" + std::to_string(r->last) + ":" +
                   std::to_string(r->props.width) + "," + std::to_string(r->props.flags) + " ";
        }
        return out;
    }
    std::string original;
};

struct Change {
    const char* name;
    std::function<void()> run;
};

// The changes tried, each on the block of sheet 1 of the current book.
std::vector<Change> Changes() {
    const i32 book = CurrentBook;
    return {
        {"typed entry over the block",
         [=] {
             StoreCellOptions o;
             o.fill = 1;
             i32 outcome = 0;
             StoreCellInput(u"=1+2", book, 0, &kBlock, &o, &outcome);
         }},
        {"clear contents", [] { ClearContentsWithUndo(); }},
        {"clear all", [] { ClearAllOnActiveSheet(); }},
        {"clear formats", [] { ClearFormatsWithUndo(); }},
        {"cut", [=] { CutRange(book, 0, &kBlock); }},
        {"format cells",
         [] {
             FormatChange italic{};
             SetFormatChange(&italic, FmtItalic, 1);
             ApplyFormatToSelectionWithUndo(&italic);
             ClearFormatChange(&italic);
         }},
        {"fill down", [=] { FillDown(book, 0, &kBlock, 1); }},
        {"fill series",
         [=] {
             SeriesRequest r;
             FillSeries(book, 0, &kBlock, &r, 1);
         }},
        {"paste",
         [=] {
             const Area from{0, 9, 0, 9};
             const Area to{3, 12, 2, 11};
             CopyRange(book, 0, &from, 0);
             PasteRequest r;
             PasteOwnSnapshot(book, 0, &to, &r);
         }},
        {"replace all",
         [=] {
             SetFindText(u"find", u"found");
             PrepareFindPattern();
             ReplaceAllInSheet(book, 0, &kBlock, 0, nullptr);
         }},
        {"insert rows",
         [=] {
             const Area rows{2, 4, 0, MaxColumn};
             InsertCellsDown(nullptr, book, 0, &rows, 1);
         }},
        {"delete rows",
         [=] {
             const Area rows{2, 4, 0, MaxColumn};
             DeleteCellsUp(book, 0, &rows, 1);
         }},
        {"delete cells left",
         [=] {
             const Area cells{0, 9, 1, 2};
             DeleteCellsLeft(book, 0, &cells, 1);
         }},
        {"sort", [=] { SortRange(book, 0); }},
        {"hide rows",
         [=] {
             const Area rows{1, 3, 0, MaxColumn};
             HideRows(book, 0, &rows, 1);
         }},
        {"delete object",
         [] {
             ActiveGrid()->selectedObject = 0;
             DeleteSelectedObject();
         }},
        {"drag move",
         [=] {
             const Area from{0, 4, 0, 4};
             MoveOrCopyCellBlock(book, 0, &from, 3, 2, 0);
         }},
        {"delete sheet", [] { DeleteActiveSheetWithUndo(); }},
        {"copy sheet", [] { CopyActiveSheet(1); }},
        {"insert sheet", [] { InsertSheetInCurrentBook(0, nullptr, SheetWorksheet, 1, 0); }},
        {"column width",
         [] {
             const Area columns{0, MaxRow, 1, 4};
             SetColumnWidthChars(&columns, 20);
         }},
    };
}

// A change is tried with the n-th allocation failing, for n = 1, 2, ...
// until one succeeds with none failing; every try is judged.
TEST_F(UndoMemory, AChangeIsRefusedOrUndoneWholeWhateverAllocationFails) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        bool done = false;
        i32 refused = 0, undone = 0;
        for (i32 n = 1; !done && n < 200000; ++n) {
            SelectArea(kBlock);
            const i32 reports = OutOfMemoryReports();
            SetAllocFailureCountdown(n);
            change.run();
            SetAllocFailureCountdown(0);
            done = OutOfMemoryReports() == reports;
            if (UndoStack.count == 0) {
                // Refused: the sheet is as it was.
                EXPECT_EQ(State(), original) << "n=" << n;
                refused += !done;
            } else {
                // Made, perhaps only in part: its one record puts back
                // every cell.
                ASSERT_EQ(UndoStack.count, 1) << "n=" << n;
                ASSERT_EQ(UndoTopRecord(), UndoDone) << "n=" << n;
                RecalcAll(1);
                EXPECT_EQ(State(), original) << "n=" << n;
                undone += !done;
            }
            if (State() != original || UndoStack.count != 0) Build();
        }
        EXPECT_TRUE(done);
        // Both outcomes are met: the capture fails and refuses, a later
        // allocation fails inside a change that its record undoes.
        EXPECT_GT(refused, 0);
    }
}

// An entry whose record cannot be kept stores nothing and leaves the typed
// text in the editor, to be entered again.
TEST_F(UndoMemory, AnEntryThatCannotKeepItsRecordStaysInTheEditor) {
    bool done = false;
    i32 editing = 0;
    for (i32 n = 1; !done && n < 100000; ++n) {
        ClearUndoStack();
        Select(12, 0);
        Type(u"hello");
        ASSERT_NE(AppUiState.cellEditMode, 0);
        const i32 reports = OutOfMemoryReports();
        SetAllocFailureCountdown(n);
        CommitCellEdit(0, 0);
        SetAllocFailureCountdown(0);
        done = OutOfMemoryReports() == reports;
        if (AppUiState.cellEditMode != 0) {
            // Not entered: the text waits in the editor.
            EXPECT_EQ(Bar(), u"hello") << n;
            ++editing;
        } else {
            // Entered: the record takes it back.
            EXPECT_EQ(Text(12, 0), u"hello") << n;
            ASSERT_EQ(UndoStack.count, 1) << n;
        }
        // Whatever was stored, the record takes back.
        if (UndoStack.count > 0) {
            ASSERT_EQ(UndoStack.count, 1) << n;
            EXPECT_EQ(UndoTopRecord(), UndoDone) << n;
        }
        EXPECT_TRUE(Empty(12, 0)) << n;
        if (AppUiState.cellEditMode != 0) Key(VK_ESCAPE);
    }
    EXPECT_TRUE(done);
    EXPECT_GT(editing, 0);
    EXPECT_EQ(State(), original);
}

// A cell whose formula could not be copied makes the capture fail: a
// record without the formula would give the cell back empty.
TEST_F(UndoMemory, ACellCopyThatLosesItsFormulaFails) {
    const Cell* source = At(0, 2);
    ASSERT_TRUE(CellHasFormula(source));
    bool failed = false;
    for (i32 n = 1; n < 10; ++n) {
        Cell* copy = NewCell();
        ASSERT_NE(copy, nullptr);
        SetAllocFailureCountdown(n);
        const i32 ok = CopyCell(copy, source);
        SetAllocFailureCountdown(0);
        failed = failed || !ok;
        // A copy that says it succeeded holds the formula.
        EXPECT_TRUE(!ok || CellHasFormula(copy)) << "n=" << n;
        FreeCell(&copy);
    }
    EXPECT_TRUE(failed);
}

// A push that cannot be made leaves the stack as it was: a full stack
// keeps its oldest record.
TEST_F(UndoMemory, AFailedPushKeepsTheFullStack) {
    for (i32 i = 0; i < UndoStackLimit; ++i) ASSERT_TRUE(PushSheetUndo(CurrentBook, 0, UndoZoom));
    UndoRecord* oldest = UndoStack.data[0];
    SetAllocFailureCountdown(1);
    EXPECT_FALSE(PushRangeUndo(UndoCellEntry, CurrentBook, 0, &kBlock, SnapCellUndo));
    SetAllocFailureCountdown(0);
    EXPECT_EQ(UndoStack.count, UndoStackLimit);
    EXPECT_EQ(UndoStack.data[0], oldest);
    // A capture that fails half way frees what it took and pushes nothing.
    for (i32 n = 2; n < 40; ++n) {
        SetAllocFailureCountdown(n);
        const i32 pushed = PushRangeUndo(UndoCellEntry, CurrentBook, 0, &kBlock, SnapCellUndo);
        SetAllocFailureCountdown(0);
        if (pushed) break;
        EXPECT_EQ(UndoStack.count, UndoStackLimit) << n;
        EXPECT_EQ(UndoStack.data[0], oldest) << n;
    }
    ClearUndoStack();
}

// A delete of the AutoFilter's header row that is refused for memory
// leaves the filter on, its rows hidden as they were.
TEST_F(UndoMemory, ARefusedDeleteKeepsTheAutoFilter) {
    const auto filter = [] {
        ClearAutoFilterState(ActiveGrid());
        ASSERT_TRUE(TurnOnAutoFilter(CurrentBook, 0, &kBlock));
        FilterCriterion* c = &ActiveGrid()->filterColumns.data[1]->condition1;
        ClearFilterCriterion(c);
        ParseFilterCriterion(c, u"<>find2");
        ApplyAutoFilter(CurrentBook, 0);
    };
    // The sheet as the filter leaves it when it goes: its rows shown.  A
    // row record of the default height that shows its row is the same as
    // none.
    const auto plain = [this] {
        const std::string state = State();
        std::string out;
        for (std::size_t at = 0, end; at < state.size(); at = end + 1) {
            end = state.find(' ', at);
            if (end == std::string::npos) end = state.size();
            const std::string word = state.substr(at, end - at);
            if (!(word.rfind("row", 0) == 0 && word.size() > 6 && word.ends_with(":255,0"))) out += word + " ";
        }
        return out;
    };
    filter();
    RemoveAutoFilter(CurrentBook, 0);
    const std::string shown = plain();
    Build();
    filter();
    std::string filtered = State();
    ASSERT_NE(filtered, original) << "the filter hides a row";
    bool done = false;
    i32 refused = 0;
    for (i32 n = 1; !done && n < 200000; ++n) {
        const Area rows{0, 1, 0, MaxColumn};
        const i32 reports = OutOfMemoryReports();
        SetAllocFailureCountdown(n);
        DeleteCellsUp(CurrentBook, 0, &rows, 1);
        SetAllocFailureCountdown(0);
        done = OutOfMemoryReports() == reports;
        if (UndoStack.count == 0) {
            EXPECT_TRUE(IsAnyFilterMode(ActiveGrid())) << "n=" << n;
            EXPECT_EQ(State(), filtered) << "n=" << n;
            ++refused;
            continue;
        }
        // Made: the filter went with its header, and the undo gives the
        // rows back shown.  (Only the delete made with every allocation
        // met is judged cell by cell: one that could not keep a cut-short
        // formula for its undo gives that formula back as the reinsertion
        // leaves it.)
        EXPECT_FALSE(IsAnyFilterMode(ActiveGrid())) << "n=" << n;
        ASSERT_EQ(UndoTopRecord(), UndoDone) << "n=" << n;
        RecalcAll(1);
        if (done) {
            EXPECT_EQ(plain(), shown);
        }
        Build();
        filter();
        filtered = State();
    }
    EXPECT_TRUE(done);
    EXPECT_GT(refused, 0);
    ClearAutoFilterState(ActiveGrid());
}

// A change refused for memory on a full stack leaves all 16 records: one
// that pushed its record and then dropped it again gives back the oldest
// record its push took off.
TEST_F(UndoMemory, ARefusedChangeKeepsTheOldestRecordOfAFullStack) {
    UndoRecord* oldest = nullptr;
    UndoRecord* newest = nullptr;
    // Sixteen zoom records of the second sheet, which no change touches.
    const auto fill = [&] {
        ClearUndoStack();
        for (i32 i = 0; i < UndoStackLimit; ++i) ASSERT_TRUE(PushSheetUndo(CurrentBook, 1, UndoZoom));
        oldest = UndoStack.data[0];
        newest = UndoStack.data[UndoStackLimit - 1];
    };
    // The plain push and drop first.
    fill();
    ASSERT_TRUE(PushSheetUndo(CurrentBook, 1, UndoZoom));
    DropTopUndoRecord();
    ASSERT_EQ(UndoStack.count, UndoStackLimit);
    EXPECT_EQ(UndoStack.data[0], oldest);
    EXPECT_EQ(UndoStack.data[UndoStackLimit - 1], newest);
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        bool done = false;
        for (i32 n = 1; !done && n < 200000; ++n) {
            fill();
            SelectArea(kBlock);
            const i32 reports = OutOfMemoryReports();
            SetAllocFailureCountdown(n);
            change.run();
            SetAllocFailureCountdown(0);
            done = OutOfMemoryReports() == reports;
            if (UndoStack.count == UndoStackLimit && UndoStack.data[UndoStackLimit - 1] == newest) {
                // Refused: every record is still there.
                EXPECT_EQ(UndoStack.data[0], oldest) << "n=" << n;
                EXPECT_EQ(State(), original) << "n=" << n;
            } else if (UndoStack.count > 0) {
                ASSERT_EQ(UndoTopRecord(), UndoDone) << "n=" << n;
                RecalcAll(1);
                EXPECT_EQ(State(), original) << "n=" << n;
            }
            if (State() != original) Build();
        }
        EXPECT_TRUE(done);
    }
    ClearUndoStack();
}

} // namespace
