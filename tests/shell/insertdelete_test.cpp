// Insert and delete of cells, rows and columns in the running program: the
// sheet after each operation with every formula's text, and Edit > Undo
// giving back the sheet as it was.
#include <gtest/gtest.h>

#include "../editing/insertdelete_fixture.h"
#include "editing/cellcommands.h"
#include "editing/insertdelete.h"
#include "editing/sheetops.h"
#include "model/sheetinsert.h"
#include "formula/recalc.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "platform/testhooks.h"
#include "shell/commands.h"
#include "shell/commandstate.h"
#include "shell/undo.h"

#include "entry_fixture.h"

namespace {

enum Op { InsDown, InsRight, DelUp, DelLeft };

struct Case {
    const char* what;
    SheetText before;
    Op op;
    const char* area;
    SheetText after;
};

void Apply(Op op, const Area& a) {
    switch (op) {
        case InsDown: InsertCellsDownOnActiveSheet(nullptr, &a); break;
        case InsRight: InsertCellsRightOnActiveSheet(nullptr, &a); break;
        case DelUp: DeleteCellsUpOnActiveSheet(&a); break;
        case DelLeft: DeleteCellsLeftOnActiveSheet(&a); break;
    }
}

struct InsertDelete : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
    }
    void Clean() {
        ClearUndoStack();
        SheetGrid* g = ActiveGrid();
        CellArrayClear(&g->cells, 0);
        RowInfoArrayClear(&g->rows, 0);
        ColumnRunArrayClear(&g->columnRuns, 0);
    }
};

// clang-format off
const Case kCases[] = {
    {"whole rows deleted: references below move up, into them become #REF!, areas shrink",
     {{"A5", "5"}, {"C1", "=A5"}, {"D1", "=SUM(A1:A10)"}, {"E1", "=SUM(A2:A3)"}, {"F1", "=$A$5+A$6"},
      {"A2", "gone"}, {"G1", "=SUM(A2:A5)"}, {"H1", "=A1+A2"}},
     DelUp, "2:3",
     {{"A3", "5"}, {"C1", "=A3"}, {"D1", "=SUM(A1:A8)"}, {"E1", "=SUM(#REF!)"}, {"F1", "=$A$3+A$4"},
      {"G1", "=SUM(A2:A3)"}, {"H1", "=A1+#REF!"}}},
    {"whole rows inserted: areas through them grow, references below move",
     {{"A5", "5"}, {"C1", "=A5"}, {"D1", "=SUM(A1:A10)"}, {"E1", "=A$4+$A$5"}, {"F1", "=SUM(A5:B6)"}},
     InsDown, "5:6",
     {{"A7", "5"}, {"C1", "=A7"}, {"D1", "=SUM(A1:A12)"}, {"E1", "=A$4+$A$7"}, {"F1", "=SUM(A7:B8)"}}},
    {"cells inserted down in one column: an area straddling it stays",
     {{"B5", "5"}, {"A5", "1"}, {"D1", "=SUM(A1:C10)"}, {"E1", "=B5"}, {"E2", "=SUM(B1:B10)"}, {"E3", "=A5"}},
     InsDown, "B5:B6",
     {{"B7", "5"}, {"A5", "1"}, {"D1", "=SUM(A1:C10)"}, {"E1", "=B7"}, {"E2", "=SUM(B1:B12)"}, {"E3", "=A5"}}},
    {"an all-rows area ignores row shifts; an all-columns area moves with its rows",
     {{"K5", "=SUM(A:A)"}, {"K6", "=SUM(3:3)"}, {"K7", "=SUM(1:1)"}},
     DelUp, "1:1",
     {{"K4", "=SUM(A:A)"}, {"K5", "=SUM(2:2)"}, {"K6", "=SUM(#REF!)"}}},
    {"an all-columns area ignores column shifts",
     {{"K5", "=SUM(1:1)"}, {"K6", "=SUM(C:C)"}},
     InsRight, "B:B",
     {{"L5", "=SUM(1:1)"}, {"L6", "=SUM(D:D)"}}},
    {"whole columns deleted",
     {{"A1", "=D1"}, {"A2", "=SUM(A1:E1)"}, {"A3", "=B1"}, {"E5", "x"}, {"A4", "=SUM(A:A)"}, {"A5", "=SUM(3:3)"}},
     DelLeft, "B:C",
     {{"A1", "=B1"}, {"A2", "=SUM(A1:C1)"}, {"A3", "=#REF!"}, {"C5", "x"}, {"A4", "=SUM(A:A)"}, {"A5", "=SUM(3:3)"}}},
    {"cells inserted to the right in two rows",
     {{"B2", "2"}, {"B1", "1"}, {"D1", "=B2+B1"}, {"D5", "=SUM(B2:C3)"}},
     InsRight, "B2:B3",
     {{"C2", "2"}, {"B1", "1"}, {"D1", "=C2+B1"}, {"D5", "=SUM(C2:D3)"}}},
    {"cells deleted up in one column",
     {{"A5", "5"}, {"C1", "=A5"}, {"C2", "=SUM(A1:B10)"}, {"C3", "=SUM(A1:A10)"}},
     DelUp, "A2:A3",
     {{"A3", "5"}, {"C1", "=A3"}, {"C2", "=SUM(A1:B10)"}, {"C3", "=SUM(A1:A8)"}}},
    {"cells deleted left in one row: a formula inside the moved cells moves with them",
     {{"D2", "=E2+A1"}, {"E2", "4"}, {"F1", "=D2"}},
     DelLeft, "B2:C2",
     {{"B2", "=C2+A1"}, {"C2", "4"}, {"F1", "=B2"}}},
    {"a 3-D reference to the edited sheet keeps both corners' $ flags",
     {{"A1", "=Sheet1!$A$2:B5"}, {"A9", "=Sheet1!B4"}},
     InsDown, "1:2",
     {{"A3", "=Sheet1!$A$4:B7"}, {"A11", "=Sheet1!B6"}}},
};
// clang-format on

TEST_F(InsertDelete, EachOperationRewritesTheReferencesAndUndoGivesTheSheetBack) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Clean();
        PutCells(CurrentBook, 0, c.before);
        const SheetText before = DumpSheet(CurrentBook, 0);
        Apply(c.op, ParseArea(c.area));
        SheetText expected = c.after;
        EXPECT_EQ(DumpSheet(CurrentBook, 0), expected) << ShowSheet(DumpSheet(CurrentBook, 0));
        ASSERT_EQ(UndoStack.count, 1);
        EXPECT_EQ(UndoTopRecord(), UndoDone);
        EXPECT_EQ(DumpSheet(CurrentBook, 0), before) << ShowSheet(DumpSheet(CurrentBook, 0));
    }
}

TEST_F(InsertDelete, AMovedCellThatAsksForItsRowIsCalculatedAgain) {
    PutCells(CurrentBook, 0, {{"A3", "=ROW()"}, {"B1", "=A3*2"}});
    RecalcAll(0);
    InsertCellsDownOnActiveSheet(nullptr, &(const Area&)Area{1, 2, 0, MaxColumn});
    ASSERT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A5", "=ROW()"}, {"B1", "=A5*2"}}));
    EXPECT_EQ(FindCell(ActiveGrid(), 4, 0)->value.number, 5);
    EXPECT_EQ(FindCell(ActiveGrid(), 0, 1)->value.number, 10);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(FindCell(ActiveGrid(), 2, 0)->value.number, 3);
    EXPECT_EQ(FindCell(ActiveGrid(), 0, 1)->value.number, 6);
}

TEST_F(InsertDelete, UndoGivesBackRulesNamesAndObjectsOfDeletedRows) {
    SheetGrid* g = ActiveGrid();
    DataValidation* v = NewDataValidation();
    const Area va{0, 9, 0, 0};
    AreaArrayAppendCopy(&v->areas, &va);
    GrowArrayAppend(&g->validations, v);
    DefinedName* n = NewDefinedName();
    SetWideString(&n->name, u"Two");
    CompileFormula({0, CurrentBook, 0, 0, 0, 1}, u"=Sheet1!$A$2", 'R', &n->formula);
    DefinedNameArrayAppend(&ActiveBook()->names, n);
    DrawingObject* o = NewDrawingObject();
    o->placement = PlaceMoveAndSize;
    o->objectType = 1;
    o->shapeId = 1025;
    o->anchor[0] = AnchorCorner{{1, 0}, {1, 0}};
    o->anchor[1] = AnchorCorner{{2, 0}, {2, 0}};
    GrowArrayAppend(&g->drawingObjects, o);
    PutCells(CurrentBook, 0, {{"A2", "2"}, {"B1", "=Two+A5"}});
    const SheetText before = DumpSheet(CurrentBook, 0);

    DeleteCellsUpOnActiveSheet(&(const Area&)Area{1, 2, 0, MaxColumn});
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"B1", "=Two+A3"}}));
    EXPECT_EQ(Narrow(FormulaToText(&n->formula, {.book = CurrentBook, .flags = FormulaTextA1})), "=#REF!");
    EXPECT_EQ(g->drawingObjects.count, 0);
    ASSERT_EQ(g->validations.count, 1);
    EXPECT_EQ(g->validations.data[0]->areas.count, 1);
    EXPECT_EQ(g->validations.data[0]->areas.data[0]->lastRow, 7);

    ASSERT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(DumpSheet(CurrentBook, 0), before);
    EXPECT_EQ(
        Narrow(FormulaToText(&ActiveBook()->names.data[0]->formula, {.book = CurrentBook, .flags = FormulaTextA1})),
        "=Sheet1!$A$2");
    ASSERT_EQ(g->drawingObjects.count, 1);
    EXPECT_EQ(g->drawingObjects.data[0]->anchor[0].row.index, 1);
    ASSERT_EQ(g->validations.count, 1);
    ASSERT_EQ(g->validations.data[0]->areas.count, 1);
    EXPECT_TRUE(AreasEqual(g->validations.data[0]->areas.data[0], &va));
}

TEST_F(InsertDelete, TheMenuCommandsFollowTheirPredicates) {
    PutCells(CurrentBook, 0, {{"A1", "1"}, {"A2", "=A1"}});
    // Insert Rows widens the selection to whole rows.
    SelectArea(Area{0, 0, 1, 1});
    ASSERT_TRUE(IsCommandEnabled(161));
    RunCommand(161);
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A2", "1"}, {"A3", "=A2"}}));
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, UndoRemoveInsertedRows);
    // Insert Cells asks; OK takes the proposal (shift down: values below).
    SelectArea(Area{0, 0, 0, 0});
    TestPushAnswer(kModalDialog, IDOK);
    RunCommand(160);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    EXPECT_EQ(DumpSheet(CurrentBook, 0), (SheetText{{"A3", "1"}, {"A4", "=A3"}}));
    // Edit Delete of whole columns needs no question.
    SelectArea(Area{0, MaxRow, 0, 0});
    EXPECT_FALSE(IsCommandEnabled(161)); // the selection spans all rows
    RunCommand(147);
    EXPECT_TRUE(DumpSheet(CurrentBook, 0).empty());
    // A protected sheet greys them all.
    ActiveSheetOf(ActiveBook())->isProtected = 1;
    for (u16 id : {147, 160, 161, 162}) EXPECT_FALSE(IsCommandEnabled(id)) << id;
    ActiveSheetOf(ActiveBook())->isProtected = 0;
    // A new worksheet goes after the last and its undo removes it again.
    const i32 sheets = ActiveBook()->sheets.count;
    RunCommand(163);
    EXPECT_EQ(ActiveBook()->sheets.count, sheets + 1);
    EXPECT_EQ(UndoTopRecord(), UndoDone);
    EXPECT_EQ(ActiveBook()->sheets.count, sheets);
}

TEST_F(InsertDelete, UndoingASheetMovePutsItBackEitherWay) {
    ASSERT_GE(InsertSheetInCurrentBook(ActiveBook()->sheets.count, u"Second", SheetWorksheet, 0, 0), 0);
    ASSERT_GE(InsertSheetInCurrentBook(ActiveBook()->sheets.count, u"Third", SheetWorksheet, 0, 0), 0);
    auto names = [] {
        std::string s;
        for (i32 i = 0; i < ActiveBook()->sheets.count; ++i) s += Narrow(ActiveBook()->sheets.data[i]->name) + " ";
        return s;
    };
    const std::string before = names();
    struct Move {
        i32 from, to;
    } moves[] = {{2, 0}, {0, 3}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.from);
        ClearUndoStack();
        ASSERT_TRUE(PushSheetUndo(CurrentBook, m.from, UndoMoveSheet));
        MoveSheet(CurrentBook, m.from, m.to);
        UndoStack.data[0]->sheetPosition = ActiveBook()->activeSheet;
        ASSERT_NE(names(), before);
        EXPECT_EQ(UndoTopRecord(), UndoDone);
        EXPECT_EQ(names(), before);
    }
}

} // namespace
