// The shifting engine under inserts and deletes: what else than formulas
// follows the cells (rule areas and rule formulas, names, row records,
// panes, objects), what other sheets and workbooks see, and the refusals
// that leave the sheet as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/cellcommands.h"
#include "editing/insertdelete.h"
#include "formula/recalc.h"
#include "insertdelete_fixture.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/validation.h"

namespace {

// Builds sheets with rules, names, row records, panes and objects, inserts or deletes cells, and
// checks where each of them ends up. The helpers append records straight to the grid or the book
// and return the pointer, which a test keeps in order to look at the same record after the shift.
// Calls with a trailing 0 leave no undo record; those with 1, and the commands, are also checked
// for the records or messages they produce. Most areas are given in A1 notation, while record
// indexes are zero-based, so index 4 is row 5.
struct Shifting : SheetFixture {
    DataValidation* AddValidation(const char* area, const char16_t* formula) {
        DataValidation* v = NewDataValidation();
        v->rule.type = ValidateCustom;
        const Area a = ParseArea(area);
        // The area is a local variable, so the list gets its own copy. The rule's formula is
        // compiled relative to the first cell of this area.
        AreaArrayAppendCopy(&v->areas, &a);
        if (formula != nullptr)
            CompileFormula({0, CurrentBook, 0, a.firstRow, a.firstColumn, 1}, formula, 'V', &v->rule.formula1,
                           CompileMode{1, a.firstRow, a.firstColumn});
        GrowArrayAppend(&Grid()->validations, v);
        return v;
    }
    // The areas of a list in sorted order.
    std::string Areas(const AreaArray& list) {
        std::vector<std::string> names;
        for (i32 i = 0; i < list.count; ++i) {
            const Area* a = list.data[i];
            names.push_back(CellName(a->firstRow, a->firstColumn) + ":" + CellName(a->lastRow, a->lastColumn));
        }
        // A split may leave the pieces in any order, so they are sorted as plain text to give a
        // stable result.
        std::sort(names.begin(), names.end());
        std::string s;
        for (const std::string& n : names) s += (s.empty() ? "" : ",") + n;
        return s;
    }
    // Relative parts of the formula are compiled as seen from A1, the cell that Text also uses by
    // default when the formula is read back.
    DefinedName* AddName(const char16_t* name, const char16_t* formula, i32 scope = 0) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, name);
        n->scope = scope;
        CompileFormula({0, CurrentBook, 0, 0, 0, 1}, formula, 'R', &n->formula, CompileMode{1, 0, 0});
        DefinedNameArrayAppend(&book->names, n);
        return n;
    }
};

TEST_F(Shifting, AValidationAreaIsSplitAroundTheMovedColumns) {
    DataValidation* v = AddValidation("A1:C10", nullptr);
    // Only column B moves, by three rows, so one rectangle can no longer describe the rule: A and
    // C keep rows 1 to 10 and B gets 4 to 13.
    InsertCellsDown(nullptr, 0, 0, Rng("B1:B3"), 0);
    EXPECT_EQ(Areas(v->areas), "A1:A10,B4:B13,C1:C10");
    // Two rules that became equal are joined.
    DataValidation* w = AddValidation("E1:E2", nullptr);
    (void)w;
    // Row 21 lies below every rule area, so this insert moves none of them and only gives the
    // engine the occasion to join equal rules. Both are custom rules without a formula, and one
    // record is left.
    const Area row{20, 20, 0, MaxColumn};
    InsertCellsDown(nullptr, 0, 0, &row, 0);
    EXPECT_EQ(Grid()->validations.count, 1);
}

TEST_F(Shifting, RuleFormulasKeepPointingAtTheirCells) {
    // A10 checks A5 (5 rows up): both move with rows inserted above 5.
    DataValidation* moves = AddValidation("A10", u"=A5>0");
    // Rule cell and target both move down by two, so the distance of five rows between them stays
    // the same.
    InsertCellsDown(nullptr, 0, 0, Rng("5:6"), 0);
    EXPECT_EQ(Areas(moves->areas), "A12:A12");
    // The formula holds distances, so it must be read from the rule's new cell: index 11 is row
    // 12.
    EXPECT_EQ(Text(&moves->rule.formula1, 11, 0), "=A7>0");
    // A10 checks A1: only the base moves, the rule still reads A1.
    GrowArrayClearRecords(&Grid()->validations, 0, FreeDataValidation);
    DataValidation* stays = AddValidation("A10", u"=A1>0");
    // These rows lie between A1 and A10. The rule moves to A12 while its target stays, so the
    // stored distance has to grow from 9 to 11 rows.
    InsertCellsDown(nullptr, 0, 0, Rng("7:8"), 0);
    EXPECT_EQ(Text(&stays->rule.formula1, 11, 0), "=A1>0");
    // A relative row is kept as an offset in 20 bits, so -11 is stored as 1048565.
    EXPECT_EQ(TokGetRow(&stays->rule.formula1.bytes, 1), (-11) & 0xFFFFF);
}

TEST_F(Shifting, NamesMoveTheirAbsolutePartsOnly) {
    DefinedName* fixed = AddName(u"Fixed", u"=Sheet1!$A$5");
    DefinedName* both = AddName(u"Span", u"=Sheet1!$B$2:$B$9");
    DefinedName* other = AddName(u"Other", u"=Sheet2!$A$5");
    // The print area is a built-in name like any other.
    DefinedName* print = AddName(u"\x07", u"=Sheet1!$A$1:$D$20", 1);
    // The span from row 2 to 9 loses its first two rows. The remaining six move up into rows 2 to
    // 7, so its start stays and only its end changes.
    DeleteCellsUp(0, 0, Rng("2:3"), 0);
    EXPECT_EQ(Text(&fixed->formula), "=Sheet1!$A$3");
    EXPECT_EQ(Text(&both->formula), "=Sheet1!$B$2:$B$7");
    EXPECT_EQ(Text(&other->formula), "=Sheet2!$A$5");
    EXPECT_EQ(Text(&print->formula), "=Sheet1!$A$1:$D$18");
    // A relative part is an offset from the cell of use: it never moves.
    DefinedName* rel = AddName(u"Rel", u"=Sheet1!A5");
    // A deep copy is needed, because a shift that rewrote the name would do so in place and a
    // shared buffer would change with it.
    const TokenArray before = [&] {
        TokenArray t{};
        CopyTokenArray(&t, &rel->formula);
        return t;
    }();
    InsertCellsDown(nullptr, 0, 0, Rng("1:4"), 0);
    EXPECT_TRUE(TokenArraysEqual(&before, &rel->formula));
    // The copy owns its buffer and is freed by hand; the cast is needed only because the variable
    // is const.
    ByteBufClear(&const_cast<TokenArray&>(before).bytes, 1);
}

TEST_F(Shifting, OtherSheetsFollowOnlyReferencesToExactlyTheEditedSheet) {
    // These formulas stand on Sheet2. The first names only Sheet1 and follows; the second spans
    // two sheets, one of which did not shift, and the third means Sheet2's own B4, so both stay.
    Put({{"A1", "=Sheet1!B4"}, {"A2", "=SUM(Sheet1:Sheet2!B4)"}, {"A3", "=B4"}}, 1);
    InsertCellsDown(nullptr, 0, 0, Rng("1:2"), 0);
    EXPECT_EQ(Dump(1), (SheetText{{"A1", "=Sheet1!B6"}, {"A2", "=SUM(Sheet1:Sheet2!B4)"}, {"A3", "=B4"}}));
}

TEST_F(Shifting, AnotherWorkbookKeepsItsReferences) {
    Workbook* other = NewWorkbookRecord();
    SetWideString(&other->fileName, u"\\docs\\Other.xlsx");
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&other->cellFormats, &f);
    Sheet* s = NewSheet();
    // The sheet has the same name as the edited one, so a shift that went by sheet name alone
    // would show up here.
    SetSheetName(s, u"Sheet1");
    s->type = SheetWorksheet;
    s->content = NewSheetGrid();
    SheetArrayAppend(&other->sheets, s);
    WorkbookArrayAppend(&OpenWorkbooks, other);
    PutCells(1, 0, {{"A1", "='\\docs\\[Book1.xlsx]Sheet1'!B4"}});
    const SheetText before = DumpSheet(1, 0);
    // Two empty dumps would also be equal, so this makes sure that the formula was stored at all.
    ASSERT_EQ(before.size(), 1u);
    InsertCellsDown(nullptr, 0, 0, Rng("1:2"), 0);
    EXPECT_EQ(DumpSheet(1, 0), before);
}

TEST_F(Shifting, NothingChangesWhenTheInsertHasNoRoomOrCutsALockedArea) {
    struct Refusal {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing. They get the grid as a
        // parameter and name book 0 and sheet 0 directly instead of using the fixture's Put.
        void (*prepare)(SheetGrid*);
        i32 rows; // insert rows at 2:3, else cells B2:B3 down
        const char16_t* message;
    } refusals[] = {
        {"a value in the last row",
         [](SheetGrid*) {
             PutCells(0, 0, {{"A1048576", "1"}});
         },
         1, u"No room to insert rows"},
        {"a value in the last row of the column",
         [](SheetGrid*) {
             // One row lies below this cell, but the insert needs two, so its value would fall off
             // the sheet.
             PutCells(0, 0, {{"B1048575", "x"}});
         },
         0, u"No room to insert cells"},
        {"an array formula that the moved cells cut",
         [](SheetGrid* g) {
             ArrayFormula* af = NewArrayFormula();
             // An area lists its rows before its columns, so this is B1:C5. Pushing down B2:B3
             // would move column B of the array and leave column C.
             af->area = Area{0, 4, 1, 2};
             ArrayFormulaArrayAppend(&g->arrayFormulas, af);
         },
         0, u"You cannot change part of an array"},
        {"a merged area that the moved cells cut",
         [](SheetGrid* g) {
             // This is A4:B4, of which only the B half would move.
             const Area m{3, 3, 0, 1};
             AddMergedArea(g, &m);
         },
         0, u"You cannot change part of a merged cell"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        // Without clearing cells, arrays and merged areas, the obstacle of an earlier case would
        // still block the next one.
        CellArrayClear(&Grid()->cells, 0);
        ArrayFormulaArrayClear(&Grid()->arrayFormulas, 0);
        AreaArrayClear(&Grid()->mergedAreas, 0);
        ShownMessages.clear();
        // The formula in C1 would read =B4 if references were adjusted before the refusal, so the
        // dump also catches a shift that was only half undone.
        Put({{"B2", "2"}, {"C1", "=B2"}});
        r.prepare(Grid());
        const SheetText before = Dump();
        InsertCellsDownOnActiveSheet(nullptr, Rng(r.rows ? "2:3" : "B2:B3"));
        EXPECT_EQ(Dump(), before);
        ASSERT_EQ(ShownMessages.size(), 1u);
        EXPECT_EQ(ShownMessages[0], r.message);
        EXPECT_EQ(UndoStack.count, 0);
    }
    // A last row that holds only a format is no obstacle: its cell goes.
    CellArrayClear(&Grid()->cells, 0);
    // The cell exists in the last row but holds no value, so it may be pushed off the sheet.
    GetOrInsertCell(Grid(), MaxRow, 0)->format = 1;
    InsertCellsDown(nullptr, 0, 0, Rng("2:3"), 0);
    EXPECT_EQ(FindCell(Grid(), MaxRow, 0), nullptr);
}

TEST_F(Shifting, InsertedRowsTakeTheRowAboveAndColumnsTheDefaults) {
    RowProps tall{};
    tall.height = 600;
    tall.customHeight = 1;
    tall.hidden = 1;
    // Index 3 is row 4, directly above the rows inserted next. They copy its height but not its
    // hidden flag, otherwise the new rows could not be seen.
    RowInfoArraySet(&Grid()->rows, 3, &tall);
    ColumnProps wide{900, 0, ColumnCustomWidth};
    ColumnRunArraySet(&Grid()->columnRuns, 1, &wide);
    InsertCellsDown(nullptr, 0, 0, Rng("5:6"), 0);
    for (i32 row : {4, 5}) {
        const RowProps* p = RowInfoArrayGet(&Grid()->rows, row);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->height, 600);
        EXPECT_EQ(p->hidden, 0u);
    }
    // Nothing lies above row 1, so the new row gets no record.
    InsertCellsDown(nullptr, 0, 0, Rng("1:1"), 0);
    EXPECT_EQ(RowInfoArrayGet(&Grid()->rows, 0), nullptr);
    EXPECT_EQ(RowInfoArrayGet(&Grid()->rows, 4)->height, 600); // the old row 4 moved down
    // The run of column B moves to D, and the two new columns get no width of their own.
    InsertCellsRight(nullptr, 0, 0, Rng("B:C"), 0);
    EXPECT_EQ(ColumnRunArrayGetOrNull(&Grid()->columnRuns, 1), nullptr);
    EXPECT_EQ(ColumnRunArrayGetOrNull(&Grid()->columnRuns, 2), nullptr);
    ASSERT_NE(ColumnRunArrayGetOrNull(&Grid()->columnRuns, 3), nullptr);
    EXPECT_EQ(ColumnRunArrayGetOrNull(&Grid()->columnRuns, 3)->width, 900);
    // Deleting the columns brings the run back to B.
    DeleteCellsLeft(0, 0, Rng("B:C"), 0);
    ASSERT_NE(ColumnRunArrayGetOrNull(&Grid()->columnRuns, 1), nullptr);
    EXPECT_EQ(ColumnRunArrayGetOrNull(&Grid()->columnRuns, 2), nullptr);
}

TEST_F(Shifting, ArraysMergedAreasAndHyperlinksMoveWithTheirCells) {
    SheetGrid* g = Grid();
    ArrayFormula* af = NewArrayFormula();
    af->area = ParseArea("B5:C6");
    ArrayFormulaArrayAppend(&g->arrayFormulas, af);
    AddMergedArea(g, Rng("E5:F5"));
    auto link = [&](const char* area) {
        Hyperlink* h = NewHyperlink();
        h->kind = 1;
        h->area = ParseArea(area);
        GrowArrayAppend(&g->hyperlinks, h);
        return h;
    };
    // The three links cover the three outcomes: one moves as a whole, one spans the inserted rows
    // and grows, and one sits in the first moved row and is deleted later.
    Hyperlink* inside = link("B8");
    Hyperlink* across = link("A1:B9");
    Hyperlink* gone = link("H3");
    InsertCellsDown(nullptr, 0, 0, Rng("3:4"), 0);
    EXPECT_TRUE(AreasEqual(&af->area, Rng("B7:C8")));
    EXPECT_TRUE(AreasEqual(g->mergedAreas.data[0], Rng("E7:F7")));
    EXPECT_TRUE(AreasEqual(&inside->area, Rng("B10")));
    EXPECT_TRUE(AreasEqual(&across->area, Rng("A1:B11")));
    // A delete removes the hyperlinks of the deleted cells.
    (void)gone;
    // The insert moved H3 to H5, so row 5 holds just that link. The one across A1:B11 loses a row
    // but survives, which leaves two.
    DeleteCellsUp(0, 0, Rng("5:5"), 0);
    EXPECT_EQ(g->hyperlinks.count, 2);
    EXPECT_TRUE(AreasEqual(&inside->area, Rng("B9")));
}

TEST_F(Shifting, DeletingRowsThatReachTheLastRowOnlyEmptiesThem) {
    Put({{"A1048575", "1"}, {"A5", "5"}, {"B1", "=A5"}});
    // The last two rows across all columns. No rows lie below to move up, so the value goes while
    // A5 and the formula reading it stay as they are.
    const Area tail{MaxRow - 1, MaxRow, 0, MaxColumn};
    DeleteCellsUp(0, 0, &tail, 0);
    EXPECT_EQ(Dump(), (SheetText{{"A5", "5"}, {"B1", "=A5"}}));
}

TEST_F(Shifting, AFrozenSplitMovesButKeepsOneFrozenRow) {
    SheetGrid* g = Grid();
    SetFrozenPanes(g, 1);
    g->paneOrigins[0] = CellPos{0, 0};
    g->paneOrigins[1] = CellPos{4, 0}; // split above row 5
    g->visibleArea.firstRow = 4;
    // Three of the four frozen rows are deleted, so the split moves from index 4 to 1.
    DeleteCellsUp(0, 0, Rng("2:4"), 0);
    EXPECT_EQ(g->paneOrigins[1].row, 1);
    DeleteCellsUp(0, 0, Rng("1:1"), 0);
    EXPECT_EQ(g->paneOrigins[1].row, 1); // the frozen pane keeps its one row
    InsertCellsDown(nullptr, 0, 0, Rng("1:2"), 0);
    EXPECT_EQ(g->paneOrigins[1].row, 3);
    // The scrolling part begins right at the split, so no row is skipped or shown twice.
    EXPECT_EQ(g->visibleArea.firstRow, 3);
}

TEST_F(Shifting, ObjectsFollowByTheirPlacement) {
    // Places an object between two rows and, whatever its type, ties its note to the first of them
    // in column A. The grid's list holds the object; the pointer is kept for the checks.
    auto add = [&](i32 placement, i32 type, i32 r1, i32 r2) {
        DrawingObject* o = NewDrawingObject();
        o->placement = placement;
        o->objectType = type;
        o->anchor[0].row.index = r1;
        o->anchor[1].row.index = r2;
        o->anchor[0].column.index = 1;
        o->anchor[1].column.index = 2;
        o->noteRow = r1;
        o->noteColumn = 0;
        GrowArrayAppend(&Grid()->drawingObjects, o);
        return o;
    };
    DrawingObject* sized = add(PlaceMoveAndSize, 1, 4, 8);
    DrawingObject* fixed = add(PlaceFixed, 1, 4, 8);
    // The placement is fixed as for the object before, so the changed note row comes from its
    // being a comment.
    DrawingObject* comment = add(PlaceFixed, ObjComment, 4, 6);
    InsertCellsDown(nullptr, 0, 0, Rng("3:4"), 0);
    EXPECT_EQ(sized->anchor[0].row.index, 6);
    EXPECT_EQ(sized->anchor[1].row.index, 10);
    EXPECT_EQ(fixed->anchor[0].row.index, 4);
    EXPECT_EQ(comment->noteRow, 6); // follows its cell
    // Deleting the rows under a sized object shrinks it to what is left.
    DeleteCellsUp(0, 0, Rng("9:20"), 0);
    // The end anchor at index 10 lies inside the deleted rows 9 to 20 and falls back to the first
    // of them, index 8.
    EXPECT_EQ(sized->anchor[1].row.index, 8);
}

TEST_F(Shifting, AFilteredSheetLosesOnlyItsVisibleRowsRunByRun) {
    Put({{"A1", "h"}, {"A2", "1"}, {"A3", "2"}, {"A4", "3"}, {"A5", "4"}, {"A6", "5"}, {"A7", "6"}});
    SheetGrid* g = Grid();
    SetAdvancedFilterMode(g);
    RowProps hidden{};
    hidden.hidden = 1;
    RowInfoArraySet(&g->rows, 2, &hidden); // A3
    RowInfoArraySet(&g->rows, 4, &hidden); // A5
    // Visible in rows 2 to 6 are 2, 4 and 6, each a run of its own because hidden rows lie between
    // them. The values 2 and 4 of the hidden rows survive and move up, followed by the 6 from row
    // 7.
    DeleteVisibleCellsUp(0, 0, Rng("2:6"), 1);
    EXPECT_EQ(Dump(), (SheetText{{"A1", "h"}, {"A2", "2"}, {"A3", "4"}, {"A4", "6"}}));
    EXPECT_EQ(UndoStack.count, 3); // one record per run
}

TEST_F(Shifting, WithoutUndoNoRecordStays) {
    Put({{"A2", "1"}});
    DeleteCellsUp(0, 0, Rng("1:1"), 0);
    // The value has moved from A2 to A1 by now, and this pushes it on to B1.
    InsertCellsRight(nullptr, 0, 0, Rng("A1"), 0);
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_EQ(Dump(), (SheetText{{"B1", "1"}}));
}

TEST_F(Shifting, TheAutoFilterGuardsAndTheHeaderRowDelete) {
    SheetGrid* g = Grid();
    SetAutoFilterMode(g);
    // This hidden built-in name carries the filter's area, B2:D9, which the guard compares with
    // the cells to be moved.
    DefinedName* db = AddName(u"\x0e", u"=Sheet1!$B$2:$D$9", 1);
    db->flags = NameHidden;
    Put({{"B2", "h"}, {"B3", "1"}});
    // Column C alone would move inside the filter area and tear its rows apart, so the insert is
    // refused.
    InsertCellsDown(nullptr, 0, 0, Rng("C4:C5"), 0);
    ASSERT_EQ(ShownMessages.size(), 1u);
    EXPECT_EQ(ShownMessages[0], u"You cannot do this while AutoFilter is on");
    // Rows through the header over all filter columns end the filter first.
    DeleteCellsUp(0, 0, Rng("2:2"), 0);
    EXPECT_FALSE(IsAnyFilterMode(g));
    EXPECT_EQ(Dump(), (SheetText{{"B2", "1"}}));
}

TEST_F(Shifting, TheDeleteCommandProposesAShiftFromTheCellsAround) {
    // Static, so that the lambda can write to it without capturing anything.
    static i32 proposed = 0;
    AppHost host;
    host.ShowShiftCellsDialog = [](i32, i32* choice) {
        proposed = *choice;
        // Answering 0 cancels the dialog, so the commands return 0 and move nothing; only the
        // proposed choice is recorded.
        return 0;
    };
    InstallAppHost(host);
    Put({{"D2", "1"}});
    Grid()->selection = ParseArea("B2:C3");
    StrArray args{};
    // A null argument means that no shift was given, and the 1 passed to the commands lets them
    // ask through the dialog.
    StrArrayAppend(&args, nullptr);
    EXPECT_EQ(DeleteCellsCommand(&args, 1), 0);
    EXPECT_EQ(proposed, ShiftHorizontal);
    EXPECT_EQ(InsertCellsCommand(&args, 1), 0);
    EXPECT_EQ(proposed, ShiftHorizontal);
    // D2 is still there to the right, but with a value below the selection the proposal turns
    // vertical.
    Put({{"B9", "x"}});
    FreeBlock(&args.data[0]);
    EXPECT_EQ(DeleteCellsCommand(&args, 1), 0);
    EXPECT_EQ(proposed, ShiftVertical);
    // A shift number outside 1 to 4 is refused; 3 deletes the rows.
    FreeBlock(&args.data[0]);
    SetWideString(&args.data[0], u"5");
    EXPECT_EQ(DeleteCellsCommand(&args, 0), -1);
    FreeBlock(&args.data[0]);
    SetWideString(&args.data[0], u"3");
    // Deleting rows 2 and 3 takes D2 with them and brings B9 up to B7.
    EXPECT_EQ(DeleteCellsCommand(&args, 0), 1);
    EXPECT_EQ(Dump(), (SheetText{{"B7", "x"}}));
    StrArrayFree(&args, 1);
}

} // namespace
