// Formula cells stored as a file reader stores them (tokens and precedents
// packed into one block with the cell's detail) go through every later kind
// of change as cells stored by entry do: an edit over them, a recalculation,
// rows inserted and deleted, a sort and its undo, a copy and paste, and the
// model's own operations.  Each case runs on both and compares the sheets;
// the sanitizer run catches any storage released or grown in place.
#include <functional>

#include "editing/insertdelete.h"
#include "editing/snapshot.h"
#include "editing/sort.h"
#include "formula/recalc.h"
#include "insertdelete_fixture.h"
#include "model/undo.h"

namespace {

struct PackedFormulas : SheetFixture {
    // For the changes below.
    using BookFixture::Grid;
    using SheetFixture::Compile;
    using SheetFixture::Rng;

    // Every formula cell of the sheet stored again the reader's way; 1 when
    // each came out packed.
    bool Pack() {
        SheetGrid* g = Grid();
        PrecedentRefArray list{};
        bool all = true;
        for (i32 i = 0; i < g->cells.count; ++i) {
            Cell* c = g->cells.data[i];
            if (!CellHasFormula(c)) continue;
            TokenArray t{};
            CopyTokenArray(&t, CellTokens(c));
            SetCellDisplayText(c, nullptr);
            SetCellTextRuns(c, nullptr);
            ClearCellFormulaGroup(c);
            u32 isVolatile = 0;
            ScanTokenPrecedents(&t, &list, &isVolatile);
            StoreReadFormula(c, &t, &list, isVolatile);
            all = all && GetCellFormula(c) != nullptr && GetCellFormula(c)->packed;
            InitTokenArray(&t);
        }
        PrecedentRefArrayClear(&list, 1);
        return all;
    }
    // The sheet's cells, and for each formula cell whether its precedents
    // are those a scan of its tokens gives.
    std::string State() {
        RecalcAll(0);
        std::string s = ShowSheet(Dump());
        SheetGrid* g = Grid();
        PrecedentRefArray want{};
        for (i32 i = 0; i < g->cells.count; ++i) {
            Cell* c = g->cells.data[i];
            if (!CellHasFormula(c)) continue;
            char value[40];
            snprintf(value, sizeof value, " %s:%g", CellName(c->row, c->column).c_str(),
                     c->value.tag == ValNumber ? c->value.number : -1.0);
            s += value;
            u32 isVolatile = 0;
            ScanTokenPrecedents(CellTokens(c), &want, &isVolatile);
            const PrecedentRefArray* have = CellPrecedents(c);
            bool same = have->count == want.count && u32(CellIsVolatile(c)) == isVolatile;
            for (i32 k = 0; same && k < want.count; ++k)
                same = have->data[k].externSheet == want.data[k].externSheet &&
                       AreasEqual(&have->data[k].area, &want.data[k].area);
            if (!same) s += " [precedents of " + CellName(c->row, c->column) + " differ]";
        }
        PrecedentRefArrayClear(&want, 1);
        return s;
    }
};

const SheetText kSheet = {
    {"A1", "3"},          {"A2", "1"},
    {"A3", "2"},          {"B1", "=A1*2+$C$1"},
    {"B2", "=A2*2+$C$1"}, {"B3", "=SUM(A1:A3)+A3"},
    {"C1", "10"},         {"D1", "=B1+B2+B3+NOW()*0"},
};

TEST_F(PackedFormulas, LaterChangesGiveWhatTheyGiveOnEnteredCells) {
    struct Change {
        const char* what;
        std::function<void(PackedFormulas*)> run;
    };
    const Change changes[] = {
        {"nothing", [](PackedFormulas*) {}},
        {"an edit over a formula",
         [](PackedFormulas*) { StoreCellText({CurrentBook, 0, 1, 1}, u"=A2*3+A1+A3", 0, 0); }},
        {"a value under a formula",
         [](PackedFormulas*) {
             StoreCellText({CurrentBook, 0, 1, 0}, u"7", 0, 0);
             RecalcAfterCellChange(CurrentBook, 0, 1, 0);
         }},
        {"rows inserted", [](PackedFormulas* f) { InsertCellsDown(nullptr, CurrentBook, 0, f->Rng("2:3"), 1); }},
        {"rows deleted", [](PackedFormulas* f) { DeleteCellsUp(CurrentBook, 0, f->Rng("1:1"), 1); }},
        {"a sort and its undo",
         [](PackedFormulas* f) {
             SortSpec* s = &f->Grid()->sortRequest;
             ClearSortSpec(s);
             s->range = ParseArea("A1:B3");
             SortKey* key = NewSortKey();
             SortKeyArrayAppend(&s->keys, key);
             ASSERT_EQ(SortRange(CurrentBook, 0), 1);
             ASSERT_GT(UndoStack.count, 0);
             UndoSortPermutation(UndoStack.data[UndoStack.count - 1]);
         }},
        {"a sort",
         [](PackedFormulas* f) {
             SortSpec* s = &f->Grid()->sortRequest;
             ClearSortSpec(s);
             s->range = ParseArea("A1:B3");
             SortKeyArrayAppend(&s->keys, NewSortKey());
             ASSERT_EQ(SortRange(CurrentBook, 0), 1);
         }},
        {"a copy pasted lower",
         [](PackedFormulas* f) {
             RangeSnapshot snap{};
             CaptureRangeSnapshot(&snap, CurrentBook, 0, f->Rng("A1:D3"), 0, SnapAll);
             PasteSnapshot(&snap, CurrentBook, 0, f->Rng("A6:D8"), {.recalc = 1, .operation = 0, .lists = SnapAll});
             ReleaseRangeSnapshot(&snap);
         }},
        {"the model's own changes",
         [](PackedFormulas* f) {
             SheetGrid* g = f->Grid();
             Cell* b1 = FindCell(g, 0, 1);
             SetCellVolatile(b1, 1);
             EXPECT_TRUE(CellIsVolatile(b1));
             SetCellVolatile(b1, 0);
             SetCellDisplayText(b1, u"shown");
             // Tokens and precedents that grow through the formula part.
             TokenArray longer = f->Compile(u"=A1+A2+A3+C1*2+SUM(A1:A3)");
             CopyTokenArray(&CellFormulaPart(FindCell(g, 1, 1))->tokens, &longer);
             ScanFormulaPrecedents(FindCell(g, 1, 1));
             InitTokenArray(&longer);
             Cell* copy = NewCell();
             CopyCell(copy, FindCell(g, 2, 1));
             FreeCell(&copy);
             TokenArray t = f->Compile(u"=A1+A2");
             SetCellFormula(FindCell(g, 0, 3), &t);
             ScanFormulaPrecedents(FindCell(g, 0, 3));
             InitTokenArray(&t);
             ClearCellFormulaGroup(FindCell(g, 2, 1));
         }},
    };
    for (const Change& c : changes) {
        std::string want, got;
        for (const bool packed : {false, true}) {
            SetUp();
            Put(kSheet);
            if (packed) {
                ASSERT_TRUE(Pack()) << c.what;
            }
            c.run(this);
            (packed ? got : want) = State();
            TearDown();
        }
        EXPECT_EQ(got, want) << c.what;
        EXPECT_EQ(want.find("differ"), std::string::npos) << c.what << ": " << want;
    }
    SetUp();
}

} // namespace
