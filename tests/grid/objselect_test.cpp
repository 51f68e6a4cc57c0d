// Drawing objects under the stylus: drawing one with an armed tool,
// selecting, moving and resizing it (a handle dragged past the opposite
// edge flips it), and form controls writing their linked cells.
#include "editing/objectmoves.h"
#include "grid/objselect.h"

#include "editing/storecell.h"
#include "grid/drawtools.h"
#include "grid/formcontrols.h"
#include "grid/mouse.h"
#include "grid/panes.h"
#include "model/drawinghelpers.h"
#include "model/eventsink.h"
#include "model/tokens.h"
#include "model/undo.h"
#include "model/host.h"
#include "model/appoptions.h"
#include "tests/grid/grid_fixture.h"

#include <string>

namespace {

struct ObjectStylus : GridFixture {
    void SetUp() override {
        GridFixture::SetUp();
        Paint();
    }
    void TearDown() override {
        ClearUndoStack();
        DisarmDrawTool();
        ObjectDrag = ObjectDragState{};
        GridFixture::TearDown();
    }
    LPARAM At(i32 x, i32 y) { return MAKELPARAM(x, y); }
    void Press(i32 x, i32 y) { MainWndLButtonDown(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(x, y)); }
    void Move(i32 x, i32 y) { MainWndMouseMove(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(x, y)); }
    void Release(i32 x, i32 y) { MainWndLButtonUp(hwnd, WM_LBUTTONUP, 0, At(x, y)); }
    void Drag(POINT a, POINT b) {
        Press(a.x, a.y);
        Move((a.x + b.x) / 2, (a.y + b.y) / 2);
        Move(b.x, b.y);
        Release(b.x, b.y);
    }
    POINT Centre(i32 row, i32 col) {
        const RECT r = CellClientRect(row, col);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    DrawingObject* At(i32 i) { return Grid()->drawingObjects.data[i]; }
    i32 Count() { return Grid()->drawingObjects.count; }
    // The window rectangle of object i, as the one pane maps it.
    RECT Screen(i32 i) {
        PaneView panes[4];
        GetPaneViews(panes);
        RECT r = At(i)->rect;
        OffsetRect(&r, panes[0].rect.left - ColumnToX(CurrentBook, 0, panes[0].firstColumn, 0),
                   panes[0].rect.top - RowToY(CurrentBook, 0, panes[0].firstRow, 0));
        return r;
    }
    i32 Draw(i32 type, POINT a, POINT b) {
        ArmDrawTool(type);
        Drag(a, b);
        return Count() - 1;
    }
    // Links object i to $A$1.
    void LinkToA1(i32 i) {
        const u8 tokens[] = {tRef, 0, 0, 0, 0, 0, 0};
        SetTokenArrayBytes(&At(i)->formulas[1], tokens, sizeof tokens, nullptr, 0);
    }
    const CellValue* A1() {
        const Cell* c = FindCell(Grid(), 0, 0);
        return c != nullptr ? &c->value : nullptr;
    }
};

} // namespace

TEST_F(ObjectStylus, ARectangleDrawnByDragIsSelectedWithAnUndoRecord) {
    const i32 i = Draw(ObjRectangle, Centre(1, 1), Centre(4, 3));
    ASSERT_EQ(Count(), 1);
    const DrawingObject* o = At(i);
    EXPECT_EQ(o->objectType, ObjRectangle);
    EXPECT_EQ(o->shapeFlags, 0xA00u);
    EXPECT_EQ(o->objectFlags, 0x6011u);
    EXPECT_EQ(o->anchor[0].column.index, 1);
    EXPECT_EQ(o->anchor[0].row.index, 1);
    EXPECT_EQ(o->anchor[1].column.index, 3);
    EXPECT_EQ(o->anchor[1].row.index, 4);
    u32 fill = 0;
    EXPECT_TRUE(GetShapeProp(o, PropFillColor, &fill));
    EXPECT_EQ(fill, 0x8000041u);
    EXPECT_EQ(Grid()->selectedObject, i);
    EXPECT_FALSE(DrawTool.active);
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoObjectDrawn);
    // The selection's handles are painted on the screen.
    Paint();
    const RECT s = Screen(i);
    EXPECT_EQ(Pixel(s.left - 3, s.top - 3), kBlack);
}

// A double tap on a shape opens its Format sheet (where its text is
// edited) and leaves the cell under it alone.
TEST_F(ObjectStylus, ADoubleTapOnAShapeOpensItsSheetNotACellEdit) {
    static int sheets = 0;
    sheets = 0;
    Host.ShowFormatObjectSheet = [] { ++sheets; };
    const i32 i = Draw(ObjRectangle, Centre(1, 1), Centre(4, 3));
    Grid()->selectedObject = -1;
    Paint();
    const POINT c = Centre(2, 2);
    Press(c.x, c.y);
    Release(c.x, c.y);
    EXPECT_EQ(Grid()->selectedObject, i);
    MainWndLButtonDblClk(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, At(c.x, c.y));
    Release(c.x, c.y);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    Host.ShowFormatObjectSheet = [] {};
}

TEST_F(ObjectStylus, ATapDrawsOneCellAndALineKeepsItsDirection) {
    const POINT p = Centre(2, 2);
    ArmDrawTool(ObjOval);
    Press(p.x, p.y);
    Release(p.x, p.y);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0)->anchor[0].column.fraction, 0);
    EXPECT_EQ(At(0)->anchor[1].column.index, 2);
    EXPECT_EQ(At(0)->anchor[1].column.fraction, 1024);
    EXPECT_EQ(At(0)->anchor[1].row.fraction, 256);
    // A line drawn up and to the right is flipped vertically.
    const i32 line = Draw(ObjLine, Centre(5, 1), Centre(2, 4));
    EXPECT_EQ(At(line)->shapeFlags & 0xC0, 0x80u);
    EXPECT_LT(At(line)->anchor[0].row.index, At(line)->anchor[1].row.index);
}

TEST_F(ObjectStylus, MovingAndResizingTheSelectedObject) {
    const i32 i = Draw(ObjRectangle, Centre(1, 1), Centre(4, 3));
    RECT before = At(i)->rect;
    // A press inside moves it.
    const RECT s = Screen(i);
    Drag(POINT{s.left + 10, s.top + 10}, POINT{s.left + 30, s.top + 15});
    EXPECT_EQ(At(i)->rect.left, before.left + 20);
    EXPECT_EQ(At(i)->rect.top, before.top + 5);
    EXPECT_EQ(At(i)->rect.right - At(i)->rect.left, before.right - before.left);
    // The drag is one undo step, and undo puts the object back.
    ASSERT_GE(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, 53);
    const i32 steps = UndoStack.count;
    RestoreObjectMoves(UndoStack.data[UndoStack.count - 1]);
    EXPECT_EQ(At(i)->rect.left, before.left);
    EXPECT_EQ(At(i)->rect.top, before.top);
    Drag(POINT{s.left + 10, s.top + 10}, POINT{s.left + 30, s.top + 15});
    EXPECT_EQ(UndoStack.count, steps + 1);
    // The right handle widens it.
    before = At(i)->rect;
    RECT t = Screen(i);
    const i32 midY = (t.top + t.bottom - 1) / 2;
    EXPECT_EQ(HandleAtPoint(POINT{t.right - 1, midY}), 5);
    Drag(POINT{t.right - 1, midY}, POINT{t.right + 24, midY});
    EXPECT_EQ(At(i)->rect.right, before.right + 25);
    EXPECT_EQ(At(i)->rect.left, before.left);
    EXPECT_EQ(At(i)->shapeFlags & 0x40, 0u);
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, 54);
}

TEST_F(ObjectStylus, ALeftHandleDraggedPastTheRightEdgeFlips) {
    const i32 i = Draw(ObjRectangle, Centre(1, 1), Centre(4, 2));
    const RECT t = Screen(i);
    const i32 midY = (t.top + t.bottom - 1) / 2;
    ASSERT_EQ(HandleAtPoint(POINT{t.left, midY}), 4);
    Press(t.left, midY);
    Move(t.right + 40, midY);
    EXPECT_EQ(At(i)->shapeFlags & 0x40, 0x40u);
    EXPECT_EQ(ObjectDrag.handle, 5); // the drag goes on with the right handle
    Move(t.right + 60, midY);
    Release(t.right + 60, midY);
    const GridPos& l = At(i)->anchor[0].column;
    const GridPos& r = At(i)->anchor[1].column;
    EXPECT_TRUE(l.index < r.index || (l.index == r.index && l.fraction <= r.fraction));
}

TEST_F(ObjectStylus, TappingWhereAGroupBoxAndACheckBoxOverlapPicksTheCheckBox) {
    const i32 box = Draw(ObjCheckBox, Centre(2, 1), Centre(3, 2));
    const i32 group = Draw(ObjGroupBox, Centre(1, 0), Centre(6, 4)); // drawn later, on top
    DeselectObject();
    const RECT s = Screen(box);
    EXPECT_EQ(FindObjectAtPoint(POINT{s.left + 3, s.top + 3}), box);
    const RECT g = Screen(group);
    EXPECT_EQ(FindObjectAtPoint(POINT{g.right - 3, g.bottom - 3}), group);
}

TEST_F(ObjectStylus, CheckBoxTapsWriteTheLinkedCell) {
    const i32 i = Draw(ObjCheckBox, Centre(2, 1), Centre(3, 2));
    LinkToA1(i);
    DeselectObject();
    const RECT s = Screen(i);
    const POINT tap{s.left + 5, s.top + 5};
    Press(tap.x, tap.y);
    Release(tap.x, tap.y);
    EXPECT_EQ(At(i)->value, 1);
    ASSERT_NE(A1(), nullptr);
    EXPECT_EQ(A1()->tag, u32(ValBoolean));
    EXPECT_EQ(A1()->boolean, 1u);
    // A mixed box turns off.
    At(i)->value = 2;
    Press(tap.x, tap.y);
    Release(tap.x, tap.y);
    EXPECT_EQ(At(i)->value, 0);
    EXPECT_EQ(A1()->boolean, 0u);
    EXPECT_EQ(Grid()->selectedObject, -1); // a tap works the control, not select it
}

TEST_F(ObjectStylus, OptionButtonsOfAGroupWriteThePositionOfTheOneOn) {
    const i32 a = Draw(ObjOptionButton, Centre(1, 1), Centre(1, 2));
    const i32 b = Draw(ObjOptionButton, Centre(3, 1), Centre(3, 2));
    LinkToA1(a);
    DeselectObject();
    const RECT s = Screen(b);
    Press(s.left + 4, s.top + 4);
    Release(s.left + 4, s.top + 4);
    EXPECT_EQ(At(a)->value, 0);
    EXPECT_EQ(At(b)->value, 1);
    ASSERT_NE(A1(), nullptr);
    EXPECT_EQ(A1()->number, 2.0);
}

TEST_F(ObjectStylus, AScrollBarsThumbFollowsTheStylusAndWritesTheValue) {
    const i32 i = Draw(ObjScrollBar, Centre(1, 1), Centre(12, 1));
    LinkToA1(i);
    DeselectObject();
    At(i)->minValue = 0;
    At(i)->maxValue = 100;
    At(i)->value = 0;
    At(i)->pageChange = 10;
    const RECT s = Screen(i);
    i32 parts[6];
    CalcScrollBarParts(&s, parts, {0, 100, 10, 0}, 1);
    const i32 x = (s.left + s.right) / 2, y = (parts[2] + parts[3]) / 2;
    Press(x, y);
    EXPECT_EQ(At(i)->pressedPart, 3);
    Move(x, y + (parts[4] - parts[1] - (parts[3] - parts[2])) / 2);
    EXPECT_NEAR(At(i)->value, 50, 2);
    ASSERT_NE(A1(), nullptr);
    EXPECT_EQ(A1()->number, double(At(i)->value));
    Move(x, s.bottom + 200); // past the end: the maximum
    EXPECT_EQ(At(i)->value, 100);
    Release(x, s.bottom + 200);
    EXPECT_EQ(At(i)->pressedPart, 0);
    EXPECT_EQ(A1()->number, 100.0);
}

// Held, a spinner, a scroll bar's arrow and a list box's arrow repeat
// their step on each tick of their timer while the stylus stays on the
// pressed part; away from it the ticks do nothing; the release ends them.
TEST_F(ObjectStylus, HeldControlsRepeatTheirStepOnTheirTimers) {
    const auto tick = [this](UINT_PTR id) { MainWndTimer(hwnd, WM_TIMER, id, 0); };
    const i32 spin = Draw(ObjSpinner, Centre(1, 1), Centre(4, 1));
    LinkToA1(spin);
    DeselectObject();
    At(spin)->maxValue = 50;
    At(spin)->value = 10;
    At(spin)->increment = 2;
    const RECT s = Screen(spin);
    Press(s.left + 3, s.top + 3);
    EXPECT_EQ(At(spin)->value, 12);
    tick(3);
    tick(3);
    EXPECT_EQ(At(spin)->value, 16);
    EXPECT_EQ(A1()->number, 16.0);
    Move(s.left + 3, s.bottom - 3); // onto the other half: nothing
    tick(3);
    EXPECT_EQ(At(spin)->value, 16);
    Release(s.left + 3, s.bottom - 3);
    tick(3);
    EXPECT_EQ(At(spin)->value, 16);

    const i32 bar = Draw(ObjScrollBar, Centre(1, 3), Centre(12, 3));
    DeselectObject();
    At(bar)->minValue = 0;
    At(bar)->maxValue = 100;
    At(bar)->value = 0;
    At(bar)->increment = 1;
    At(bar)->pageChange = 10;
    const RECT b = Screen(bar);
    const i32 x = (b.left + b.right) / 2;
    Press(x, b.bottom - 3); // the lower arrow
    tick(4);
    tick(4);
    EXPECT_EQ(At(bar)->value, 3);
    Release(x, b.bottom - 3);

    // A list box (it has no drawing tool) over A7:A11.
    DrawingObject* box = NewDrawingObject();
    box->objectType = ObjListBox;
    box->anchor[0].column.index = 0;
    box->anchor[0].row.index = 6;
    box->anchor[1].column.index = 1;
    box->anchor[1].row.index = 11;
    const i32 list = AddDrawingObject(CurrentBook, 0, box, 1);
    ASSERT_GE(list, 0);
    Paint();
    At(list)->itemCount = 40;
    At(list)->value = 0;
    ComputeListPageSize(CurrentBook, 0, list);
    ASSERT_GT(At(list)->pageChange, 0);
    ASSERT_LT(At(list)->pageChange, 40);
    const RECT l = Screen(list);
    Press(l.right - 4, l.bottom - 4); // the strip's lower arrow
    EXPECT_EQ(At(list)->value, 1);
    tick(5);
    tick(5);
    EXPECT_EQ(At(list)->value, 3);
    Release(l.right - 4, l.bottom - 4);
    tick(5);
    EXPECT_EQ(At(list)->value, 3);
}

TEST_F(ObjectStylus, ASpinnerAtItsMaximumLeavesItsCellAlone) {
    const i32 i = Draw(ObjSpinner, Centre(1, 1), Centre(4, 1));
    LinkToA1(i);
    DeselectObject();
    At(i)->maxValue = 3;
    At(i)->value = 2;
    const RECT s = Screen(i);
    Press(s.left + 3, s.top + 3); // upper half: up
    Release(s.left + 3, s.top + 3);
    EXPECT_EQ(At(i)->value, 3);
    EXPECT_EQ(A1()->number, 3.0);
    PutNumber(0, 0, 99);
    Press(s.left + 3, s.top + 3);
    Release(s.left + 3, s.top + 3);
    EXPECT_EQ(At(i)->value, 3);
    EXPECT_EQ(A1()->number, 99.0);   // unchanged: the value did not move
    Press(s.left + 3, s.bottom - 3); // lower half: down
    Release(s.left + 3, s.bottom - 3);
    EXPECT_EQ(At(i)->value, 2);
    EXPECT_EQ(A1()->number, 2.0);
}

TEST(AutoShapeTools, PresetsFollowTheToolTable) {
    EXPECT_EQ(AutoShapePreset(194), 20);
    EXPECT_EQ(AutoShapePreset(210), 0);
    EXPECT_EQ(AutoShapePreset(211), 1);
    EXPECT_EQ(AutoShapePreset(338), 52);
    EXPECT_EQ(AutoShapePreset(193), -1);
    EXPECT_EQ(AutoShapePreset(339), -1);
}

TEST_F(ObjectStylus, TheDragShowsItsRectangleUntilTheRelease) {
    ArmDrawTool(ObjRectangle);
    const POINT a = Centre(2, 1), b = Centre(6, 4);
    Press(a.x, a.y);
    Move(b.x, b.y);
    Paint();
    auto dotted = [&](i32 y) {
        i32 n = 0;
        for (i32 x = a.x + 10; x < a.x + 30; ++x) n += Pixel(x, y) != kWhite;
        return n;
    };
    // The band's top edge runs through the middle of row 3 (as pressed).
    i32 top = 0;
    for (i32 y = a.y - 2; y <= a.y + 2; ++y) top += dotted(y);
    EXPECT_GE(top, 5);
    Release(b.x, b.y);
    EXPECT_FALSE(DrawTool.active);
    EXPECT_EQ(Count(), 1);
}

TEST_F(ObjectStylus, ControlsFollowWhatIsTypedIntoTheirLinkedCell) {
    const i32 box = Draw(ObjCheckBox, Centre(2, 1), Centre(3, 2));
    const i32 spin = Draw(ObjSpinner, Centre(2, 4), Centre(5, 4));
    LinkToA1(box);
    LinkToA1(spin);
    At(spin)->maxValue = 10;
    struct Case {
        const char16_t* typed;
        i32 box, spinner;
    } cases[] = {
        {u"5", 1, 5}, {u"0", 0, 0}, {u"#N/A", 2, 0}, {u"TRUE", 1, 1}, {u"40", 1, 10}, {u"hello", 1, 10},
    };
    for (const Case& c : cases) {
        StoreCellText({CurrentBook, 0, 0, 0}, c.typed, 0, 0);
        EXPECT_EQ(At(box)->value, c.box) << std::string(c.typed, c.typed + 1);
        EXPECT_EQ(At(spin)->value, c.spinner);
    }
}

TEST_F(ObjectStylus, ANumberPastTheGroupTurnsEveryOptionButtonOff) {
    i32 buttons[3];
    for (i32 k = 0; k < 3; ++k) buttons[k] = Draw(ObjOptionButton, Centre(1 + 2 * k, 1), Centre(1 + 2 * k, 2));
    LinkToA1(buttons[0]);
    StoreCellText({CurrentBook, 0, 0, 0}, u"2", 0, 0);
    EXPECT_EQ(At(buttons[0])->value, 0);
    EXPECT_EQ(At(buttons[1])->value, 1);
    StoreCellText({CurrentBook, 0, 0, 0}, u"7", 0, 0);
    for (i32 i : buttons) EXPECT_EQ(At(i)->value, 0);
}

namespace {
i32 MacroRuns = 0;
std::u16string MacroCaller;
} // namespace

TEST_F(ObjectStylus, AButtonRunsItsMacroOnlyWhenLetGoOverIt) {
    const MacroEventSink saved = MacroEvents;
    MacroEventSink sink = saved;
    sink.RunXlmMacro = [](const XlmMacroCall& call, CellValue*) {
        const i32 row = call.at.row, column = call.at.column;
        const CellValue* caller = call.argumentValue;
        if (row == 0 && column == 0) ++MacroRuns;
        if (caller != nullptr && caller->tag == ValString) MacroCaller = caller->text;
    };
    InstallMacroEventSink(sink);
    MacroRuns = 0;
    const i32 i = Draw(ObjButton, Centre(2, 1), Centre(3, 2));
    const u8 tokens[] = {tRef, 0, 0, 0, 0, 0, 0}; // the macro at $A$1
    SetTokenArrayBytes(&At(i)->formulas[0], tokens, sizeof tokens, nullptr, 0);
    DeselectObject();
    const RECT s = Screen(i);
    Press(s.left + 5, s.top + 5);
    EXPECT_EQ(At(i)->pressedPart, 1);
    Release(s.left + 6, s.top + 5);
    EXPECT_EQ(At(i)->pressedPart, 0);
    EXPECT_EQ(MacroRuns, 1);
    EXPECT_FALSE(MacroCaller.empty());
    Press(s.left + 5, s.top + 5);
    Release(s.right + 40, s.bottom + 40); // let go elsewhere
    EXPECT_EQ(MacroRuns, 1);
    InstallMacroEventSink(saved);
}
