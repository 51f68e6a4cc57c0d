// The reference rewrites that are not a shift of cells: name indexes after
// a name left the list, relative parts moved to another cell, a deleted or
// moved sheet, and a cut block pasted elsewhere.
#include <gtest/gtest.h>

#include "editing/refadjust.h"
#include "editing/sheetops.h"
#include "editing/snapshotobjects.h"
#include "model/drawingobject.h"
#include "insertdelete_fixture.h"
#include "model/chart.h"
#include "model/definedname.h"

namespace {

// A name's scope here is 0 for the whole workbook, else the sheet's index plus one, so scope 3
// belongs to the sheet at index 2.
struct Refs : SheetFixture {
    // The name goes to the end of the book's list, and the tests keep the returned pointer to read
    // scope and formula after the list was renumbered. A null formula leaves the token array
    // empty.
    DefinedName* AddName(const char16_t* name, const char16_t* formula, i32 scope = 0) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, name);
        n->scope = scope;
        if (formula != nullptr) CompileFormula({0, CurrentBook, 0, 0, 0, 1}, formula, 'R', &n->formula);
        DefinedNameArrayAppend(&book->names, n);
        return n;
    }
    // A tName token naming index (0-based).
    static TokenArray NameToken(i32 index) {
        // The token is laid out by hand, an id byte with its class bits and then a four-byte
        // index, so that any index can be tried without a name behind it. The stored index is
        // 1-based: name 3 is written as 4.
        TokenArray t{};
        ByteBufAppendByte(&t.bytes, u8(u32(tName) | u32(TokClassRef)));
        TokAppendU32(&t.bytes, u32(index + 1));
        t.tokenBytes = t.bytes.count;
        return t;
    }
};

// The core rule, corner code by corner code: rows 2:3 deleted, two rows
// inserted above row 5, columns B:C deleted.
TEST_F(Refs, AnAreaMovesGrowsShrinksOrGoesByItsCorners) {
    // A shift names the cells that move and by how much, not the rows that go. Deleting rows 2:3
    // moves everything from index 3 on up by two; indexes 1 and 2 are the gap, known only from the
    // offset.
    const CellShift deleteRows{Area{3, MaxRow, 0, MaxColumn}, -2, 0};
    // The moving area stops at MaxRow - 2 because the last two rows would leave the grid. An area
    // wholly inside them counts as deleted, while one that only ends there keeps its last row.
    const CellShift insertRows{Area{4, MaxRow - 2, 0, MaxColumn}, 2, 0};
    const CellShift deleteCols{Area{0, MaxRow, 3, MaxColumn}, 0, -2};
    struct Case {
        const CellShift* shift;
        const char* before;
        const char* after; // null: deleted
    } cases[] = {
        {&deleteRows, "A1:A2", "A1:A1"},
        {&deleteRows, "A2:A3", nullptr},
        {&deleteRows, "A2:A5", "A2:A3"},
        {&deleteRows, "A3:A4", "A2:A2"},
        {&deleteRows, "A4:A6", "A2:A4"},
        {&deleteRows, "A1:A10", "A1:A8"},
        {&insertRows, "A5:A1048576", "A7:A1048576"},
        {&insertRows, "A1048575:A1048576", nullptr},
        {&insertRows, "A1:A4", "A1:A4"},
        {&deleteCols, "A1:B1", "A1:A1"},
        {&deleteCols, "B1:E1", "B1:C1"},
        {&deleteCols, "D1:F1", "B1:D1"},
        {&deleteCols, "A1:F1", "A1:D1"},
        {&deleteCols, "B1:C9", nullptr},
    };
    // For A2:A5 under deleteRows, the first corner (index 1) lies in the gap and stays at 1 as the
    // first row after it, and the last (index 4) moves to 2, giving A2:A3. For A1:A2 the last
    // corner lies in the gap instead and falls back to index 0.
    for (const Case& c : cases) {
        Area x = ParseArea(c.before);
        i32 changed = 0, deleted = 0;
        AdjustArea(*c.shift, &x, &changed, &deleted);
        // A deleted area must set both flags; what is left in x is not looked at, so callers must
        // test the flag before using the area.
        if (c.after == nullptr) {
            EXPECT_TRUE(changed && deleted) << c.before;
            continue;
        }
        EXPECT_FALSE(deleted) << c.before;
        const Area want = ParseArea(c.after);
        EXPECT_TRUE(AreasEqual(&x, &want))
            << c.before << " gave " << CellName(x.firstRow, x.firstColumn) << ":" << CellName(x.lastRow, x.lastColumn);
        // The changed flag must be exactly 1 when the corners differ and 0 when they don't, as for
        // A1:A4 above an insertion.
        EXPECT_EQ(changed, !AreasEqual(&want, &(const Area&)ParseArea(c.before))) << c.before;
    }
}

TEST_F(Refs, NameIndexesCloseTheGapOfARemovedName) {
    // The name at 3 went, its users now name 7 (6 after the removal).
    struct Case {
        i32 before, after, redirected;
    } cases[] = {{3, 6, 1}, {4, 3, 0}, {9, 8, 0}, {0, 0, 0}, {2, 2, 0}};
    // Only a use of the removed name counts as redirected. Index 4 moves to 3 and still returns 0,
    // so the result can't tell whether the tokens were altered.
    for (const Case& c : cases) {
        TokenArray t = NameToken(c.before);
        EXPECT_EQ(RenumberNameRefs(CurrentBook, &t, 3, 7), c.redirected) << c.before;
        // Offset 1 skips the id byte, and the subtraction undoes the 1-based storage.
        EXPECT_EQ(i32(TokGetU32(&t.bytes, 1)) - 1, c.after) << c.before;
        ByteBufClear(&t.bytes, 1);
    }
}

TEST_F(Refs, RelativePartsWrapIntoTheGrid) {
    Area a{5, 9, 3, 4};
    EXPECT_EQ(OffsetRelativeArea(2, 1, &a, 0), 0);  // no relative part
    EXPECT_EQ(OffsetRelativeArea(0, 0, &a, 15), 0); // no offset
    EXPECT_TRUE(AreasEqual(&a, &(const Area&)Area{5, 9, 3, 4}));
    // Only the parts in the mask move: the first row goes from 5 to 7 and the last column from 4
    // to -1, which is left negative here.
    EXPECT_EQ(OffsetRelativeArea(2, -5, &a, PartFirstRow | PartLastColumn), 1);
    EXPECT_TRUE(AreasEqual(&a, &(const Area&)Area{7, 9, 3, -1}));
    Area last{MaxRow - 1, MaxRow - 1, 0, 0};
    OffsetRelativeArea(1, 0, &last, PartFirstRow | PartLastRow);
    EXPECT_EQ(last.firstRow, 0); // landing on the last row wraps to 0
    // All-rows areas keep their rows, all-columns areas their columns.
    Area col{0, MaxRow, 2, 2};
    // The row offset of 4 has no effect on an area from 0 to MaxRow; only the columns move, from 2
    // to 3.
    EXPECT_EQ(OffsetRefArea(&col, 15, 4, 1), 1);
    EXPECT_TRUE(AreasEqual(&col, &(const Area&)Area{0, MaxRow, 3, 3}));
    TokenArray t = Compile(u"=A1+$B$2+SUM(C:C)");
    // Two rows down and one column right takes A1 to B3. $B$2 has no relative part and stays, and
    // C:C becomes D:D with its rows still whole.
    OffsetTokenRefs(&t, 2, 1);
    EXPECT_EQ(Text(&t), "=B3+$B$2+SUM(D:D)");
    ByteBufClear(&t.bytes, 1);
}

TEST_F(Refs, ADeletedSheetTurnsItsReferencesIntoErrorsAndRenumbersTheRest) {
    AddSheet(u"Sheet3");
    Put({{"A1", "=Sheet2!A1"}, {"A2", "=Sheet3!A1"}, {"A3", "=SUM(Sheet1:Sheet3!B2)"}});
    DefinedName* global = AddName(u"Rate", u"=Sheet1!$A$1");
    DefinedName* local3 = AddName(u"Here", u"=Sheet3!$B$1", 3);
    AddName(u"Twin", u"=Sheet2!$C$1", 2); // local to the deleted sheet
    // This formula is entered after Twin was added, so the name is already in the list when the
    // formula is compiled.
    Put({{"B1", "=Twin*2"}});
    RemoveSheetAndRenumber(CurrentBook, 1);
    ASSERT_EQ(book->sheets.count, 2);
    const SheetText after = Dump();
    EXPECT_EQ(after.at("A1"), "=#REF!");
    EXPECT_EQ(after.at("A2"), "=Sheet3!A1");
    // The deleted sheet lay between the two end sheets, which both remain, so the reference keeps
    // its text.
    EXPECT_EQ(after.at("A3"), "=SUM(Sheet1:Sheet3!B2)");
    EXPECT_EQ(after.at("B1"), "=Twin*2"); // now a workbook-level name without formula
    // Sheet3 went from index 2 to 1, so the scope of its name drops from 3 to 2.
    EXPECT_EQ(local3->scope, 2);
    EXPECT_EQ(Text(&global->formula), "=Sheet1!$A$1");
    // The name is looked up afresh by its text, and entries without a name are passed over before
    // Narrow sees them. Should several match, the last one counts.
    i32 twin = -1;
    for (i32 i = 0; i < book->names.count; ++i)
        if (book->names.data[i]->name != nullptr && Narrow(book->names.data[i]->name) == "Twin") twin = i;
    ASSERT_GE(twin, 0);
    EXPECT_EQ(book->names.data[twin]->scope, 0);
    EXPECT_EQ(book->names.data[twin]->formula.tokenBytes, 0);
}

TEST_F(Refs, AMovedSheetTakesItsNamesAlong) {
    AddSheet(u"Sheet3");
    DefinedName* local = AddName(u"Mine", u"=Sheet1!$A$1", 1);
    Put({{"A1", "=Sheet2!B1"}}, 2);
    // The target is a position between sheets, counted before the sheet is taken out. Position 3
    // of three sheets is the end, so Sheet1 lands at index 2, and the active sheet and the scope
    // of its name follow it.
    MoveSheet(CurrentBook, 0, 3);
    EXPECT_EQ(Narrow(book->sheets.data[2]->name), "Sheet1");
    EXPECT_EQ(local->scope, 3);
    EXPECT_EQ(book->activeSheet, 2);
    // Sheet3 now stands at index 1, and its formula still names Sheet2 although that sheet went
    // from index 1 to 0.
    EXPECT_EQ(Dump(1).at("A1"), "=Sheet2!B1");
    // To the position right after itself: nothing changes.
    MoveSheet(CurrentBook, 2, 3);
    EXPECT_EQ(Narrow(book->sheets.data[2]->name), "Sheet1");
    EXPECT_EQ(local->scope, 3);
    struct Case {
        i32 from, to, index, expected;
    } moves[] = {{0, 3, 0, 2}, {0, 3, 1, 0}, {0, 3, 2, 1}, {2, 0, 2, 0}, {2, 0, 0, 1}, {2, 0, 1, 2}, {1, 2, 1, 1}};
    // MoveIndex gives the new index of the sheet that was at the given one. Moving 0 to position 3
    // turns the order 0, 1, 2 into 1, 2, 0, so 0 becomes 2, 1 becomes 0 and 2 becomes 1. Moving 1
    // to position 2 changes nothing.
    for (const Case& c : moves) EXPECT_EQ(MoveIndex(c.from, c.to, c.index), c.expected);
}

TEST_F(Refs, ACutBlockTakesTheReferencesToItAlong) {
    Put({{"A1", "1"}, {"B2", "2"}, {"E1", "=A1+$B$2+C3"}, {"E2", "=SUM(A1:B2)"}, {"E3", "=SUM(A1:C3)"}});
    Put({{"A1", "=Sheet1!B2"}}, 1);
    const Area cut{0, 1, 0, 1};
    // The last two arguments are offsets, not a target cell. A1 becomes D4 and, unlike in a copy,
    // the absolute $B$2 moves too, to $E$5. C3 lies outside the block and A1:C3 only partly inside
    // it, so both stay.
    EXPECT_EQ(MoveCutReferences(CurrentBook, 0, &cut, 0, 3, 3), 1);
    const SheetText after = Dump();
    EXPECT_EQ(after.at("E1"), "=D4+$E$5+C3");
    EXPECT_EQ(after.at("E2"), "=SUM(D4:E5)");
    EXPECT_EQ(after.at("E3"), "=SUM(A1:C3)");
    EXPECT_EQ(Dump(1).at("A1"), "=Sheet1!E5");
    // Onto another sheet: references on the cut sheet name the destination.
    const Area moved{3, 4, 3, 4};
    // The block at D4:E5 goes back by three to A1:B2, now on the second sheet. References that had
    // no sheet name need one from here on, as they would otherwise read the sheet they stand on.
    MoveCutReferences(CurrentBook, 0, &moved, 1, -3, -3);
    EXPECT_EQ(Dump().at("E1"), "=Sheet2!A1+Sheet2!$B$2+C3");
    EXPECT_EQ(Dump(1).at("A1"), "=Sheet2!B2");
}

TEST_F(Refs, ChartSeriesFollowTheirCells) {
    Chart* chart = NewChart();
    ChartSeries* s = NewChartSeries();
    CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=Sheet1!$B$2:$B$9", 'R', &s->valuesFormula);
    GrowArrayAppend(&chart->series, s);
    // Rows from the top move down by two, and the series' absolute corners move with them: 2 and 9
    // become 4 and 11.
    const CellShift shift{Area{0, MaxRow - 2, 0, MaxColumn}, 2, 0};
    AdjustChartSeriesRefs(CurrentBook, 0, chart, shift);
    EXPECT_EQ(Text(&s->valuesFormula), "=Sheet1!$B$4:$B$11");
    FreeChart(&chart);
}

TEST_F(Refs, ObjectsAnOperationAddedGoAgainByTheirIds) {
    RangeSnapshot snap{};
    // The book and sheet are set by hand because the calls below get nothing but the snapshot to
    // tell them where the objects belong.
    snap.book = CurrentBook;
    snap.sheet = 0;
    for (u32 id : {11u, 12u, 13u}) {
        DrawingObject* o = NewDrawingObject();
        o->shapeId = id;
        GrowArrayAppend(&Grid()->drawingObjects, o);
        // Object 11 gets no copy in the snapshot: it stands for one that was there before the
        // operation and must outlast the removal.
        if (id == 11) continue;
        DrawingObject* copy = NewDrawingObject();
        copy->shapeId = id;
        GrowArrayAppend(&snap.drawingObjects, copy);
    }
    RemoveAddedObjects(&snap, 1); // only the copies from index 1 on: 13
    ASSERT_EQ(Grid()->drawingObjects.count, 2);
    EXPECT_EQ(Grid()->drawingObjects.data[1]->shapeId, 12u);
    // And objects an operation took come back as copies.
    RestoreSnapshotObjects(&snap);
    // Restoring adds both copies without looking for ids already present, so 12 is there twice:
    // two objects left plus two copies make four.
    EXPECT_EQ(Grid()->drawingObjects.count, 4);
    ReleaseRangeSnapshot(&snap);
}

} // namespace
