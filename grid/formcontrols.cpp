// Form controls under the stylus and their linked cells.
#include "grid/formcontrols.h"

#include <vector>

#include "drawing/shapeaccessors.h"
#include "editing/storecell.h"
#include "formula/compiler.h"
#include "grid/dropdownlist.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "grid/panegeometry.h"
#include "model/cell.h"
#include "model/drawinghelpers.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "foundation/shellservices.h"
#include "model/units.h"
#include "platform/message.h"
#include "platform/window.h"

// Turns stylus presses, moves, timer ticks and releases into changes of a control's value or
// selection, and copies the result to its linked cell. ControlPress records the held control in
// ControlTrack, which ControlTrackMove, ControlTimer and ControlRelease then read; an index of -1
// means that nothing is held. The book and sheet are not recorded, so those three work on the
// active sheet of CurrentBook. Check boxes, option buttons and drop-downs are finished within the
// press; the other controls keep the track until the release.
ControlTrackState ControlTrack{-1, {}, 0, {}};

namespace {

// The index is a position in the sheet's drawing list. A sheet without a grid or an index outside
// the list gives null, which callers must test.
DrawingObject* ObjectAt(i32 book, i32 sheet, i32 index) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return nullptr;
    return g->drawingObjects.data[index];
}

// InvalidateDrawingObject gets an index without a sheet, so it is called only when the changed
// object lies on the sheet that is active in the current book.
void Repaint(i32 book, i32 sheet, i32 index) {
    const Workbook* b = ActiveBook();
    if (b != nullptr && book == CurrentBook && b->activeSheet == sheet) InvalidateDrawingObject(index);
}

// The low bound is tested first, so it wins when the bounds cross: Clamp(5, 10, 0) gives 10.
i32 Clamp(i32 v, i32 lo, i32 hi) { return v < lo ? lo : v > hi ? hi : v; }

// The height of one list row: the text "1" in the control's font.
i32 ListRowHeight() {
    // A memory DC is enough for measuring and needs no window. The negative height asks for 11
    // pixels of character height, without the internal leading.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontW(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE s{};
    GetTextExtentPoint32W(dc, u"1", 1, &s);
    // The font has to leave the DC before it is deleted, since GDI does not delete an object that
    // is still selected.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    // The fallback keeps the result above zero, because ComputeListPageSize and ControlPress
    // divide by it.
    return s.cy > 0 ? s.cy : 13;
}

// The frame's thickness on one side; the page size takes it off twice, the row hit test once.
i32 ListFrame(const DrawingObject* o) { return o->noThreeD ? 1 : 2; }

// The option buttons that share option button index's group, in list
// order.
std::vector<i32> OptionGroup(const DrawingObjectArray* list, i32 index) {
    // Buttons with the same FindGroupBoxOfControl result form one group. The order matters, as the
    // linked cell gets a position in it: buttons at list indices 2, 5 and 9 count as 1, 2 and 3.
    std::vector<i32> group;
    const i32 box = FindGroupBoxOfControl(list, index);
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->objectType == ObjOptionButton && FindGroupBoxOfControl(list, i) == box) group.push_back(i);
    return group;
}

// Takes a boolean or an error value as well as a number. If the link does not evaluate to an area,
// nothing is stored.
void StoreLinkedNumber(i32 book, i32 sheet, const DrawingObject* o, const CellValue& value) {
    SheetSpan span{};
    Area area{};
    if (!EvalObjectLinkRef(o, book, sheet, 1, &span, &area)) return;
    // A negative book in the span stands for the control's own book.
    const i32 linkBook = span.book >= 0 ? span.book : book;
    Sheet* target = SheetAt(linkBook, span.firstSheet);
    SheetGrid* g = SheetGridOf(target);
    if (g == nullptr) return;
    Cell cell{};
    cell.row = area.firstRow;
    cell.column = u16(area.firstColumn);
    // StoreCell is handed a whole new cell, so the old cell's format is carried over; otherwise
    // the cell would be stored with format zero.
    if (const Cell* old = FindCell(g, area.firstRow, area.firstColumn)) cell.format = old->format;
    cell.value = value;
    StoreCell(linkBook, span.firstSheet, &cell, 1, 0);
    Host.UpdateFormulaBar();
    // The book marked as changed is the one that holds the linked cell, which may differ from the
    // control's book.
    if (Workbook* b = BookAt(linkBook)) b->dirty = 1;
}

// The scroll bar part under a point: 1 first arrow, 2 page before the
// thumb, 3 thumb, 4 page after, 5 last arrow.
i32 ScrollPartAt(const DrawingObject* o, const RECT& r, POINT p) {
    // Only the coordinate along the bar is compared, so the caller checks that the point is
    // inside. A point on a boundary belongs to the later part: with parts[1..4] of 10, 30, 40 and
    // 90, position 30 is the thumb.
    i32 parts[6];
    const i32 vertical = o->horizontal ? 0 : 1;
    CalcScrollBarParts(&r, parts, {o->minValue, o->maxValue, o->pageChange, o->value}, vertical);
    const i32 at = vertical ? p.y : p.x;
    if (at < parts[1]) return 1;
    if (at < parts[2]) return 2;
    if (at < parts[3]) return 3;
    if (at < parts[4]) return 4;
    return 5;
}

// The scroll strip of a list box that holds more items than it shows: the
// right edge of its inner rectangle, 255 twips wide; false without one.
bool ListScrollStrip(const DrawingObject* o, const RECT& r, RECT* strip) {
    if (o->itemCount <= o->pageChange) return false;
    const i32 frame = ListFrame(o);
    *strip = RECT{r.right - frame - TwipsToPixelsY(255), r.top + frame, r.right - frame, r.bottom - frame};
    // A very small control can leave no room between its frames; it then counts as having no
    // strip.
    return strip->right > strip->left && strip->bottom > strip->top;
}

// The part of the list box's strip under p (1-5 as for a scroll bar).
i32 ListScrollPartAt(const DrawingObject* o, const RECT& strip, POINT p) {
    i32 parts[6];
    // The value of a list box is the zero-based first shown item, so its range ends at itemCount -
    // pageChange: 20 items with 8 shown scroll from 0 to 12.
    CalcScrollBarParts(&strip, parts, {0, o->itemCount - o->pageChange, o->pageChange, o->value}, 1);
    if (p.y < parts[1]) return 1;
    if (p.y < parts[2]) return 2;
    if (p.y < parts[3]) return 3;
    if (p.y < parts[4]) return 4;
    return 5;
}

// Scrolls the list box's first shown item by the part's step.
void StepList(i32 book, i32 sheet, i32 index, i32 part) {
    // Scrolling changes only the value, not the selection, so no linked cell is written here.
    DrawingObject* o = ObjectAt(book, sheet, index);
    if (o == nullptr) return;
    // A page of at least 1 lets the page parts move even a list too low to show a full row.
    const i32 page = o->pageChange > 0 ? o->pageChange : 1;
    const i32 step = part == 1 ? -1 : part == 2 ? -page : part == 4 ? page : part == 5 ? 1 : 0;
    // With 20 items, a page of 8 and value 10, a page down gives 18, which is clamped to 12.
    const i32 v = Clamp(o->value + step, 0, o->itemCount > o->pageChange ? o->itemCount - o->pageChange : 0);
    if (v == o->value) return;
    o->value = v;
    Repaint(book, sheet, index);
}

void StepValue(i32 book, i32 sheet, i32 index, i32 delta) {
    DrawingObject* o = ObjectAt(book, sheet, index);
    if (o == nullptr) return;
    const i32 v = Clamp(o->value + delta, o->minValue, o->maxValue);
    // At the end of the range the value stays the same, so repeated ticks neither repaint nor
    // write the cell again.
    if (v == o->value) return;
    o->value = v;
    Repaint(book, sheet, index);
    WriteControlToLinkedCell(book, sheet, index);
}

} // namespace

void WriteControlToLinkedCell(i32 book, i32 sheet, i32 index) {
    const DrawingObject* o = ObjectAt(book, sheet, index);
    if (o == nullptr) return;
    CellValue v{};
    switch (o->objectType) {
        case ObjCheckBox:
            // Value 2 has to be tested first, since the other branch turns any nonzero value into
            // TRUE.
            if (o->value == 2)
                SetErrNA(&v);
            else
                SetBoolean(&v, o->value != 0 ? 1 : 0);
            break;
        case ObjOptionButton: {
            // The grid cannot be null here, because ObjectAt has just found an object in it.
            const std::vector<i32> group = OptionGroup(&SheetGridOf(SheetAt(book, sheet))->drawingObjects, index);
            // Stays 0 when no button of the group is on; the search stops at the first that is.
            i32 on = 0;
            for (size_t i = 0; i < group.size() && on == 0; ++i)
                if (ObjectAt(book, sheet, group[i])->value == 1) on = i32(i) + 1;
            SetNumber(&v, on);
            break;
        }
        // The selection counts from 1, and 0 means that no item is selected.
        case ObjListBox:
        case ObjDropDown: SetNumber(&v, o->selection); break;
        case ObjSpinner:
        case ObjScrollBar: SetNumber(&v, o->value); break;
        default: return;
    }
    StoreLinkedNumber(book, sheet, o, v);
}

void ComputeListPageSize(i32 book, i32 sheet, i32 index) {
    DrawingObject* o = ObjectAt(book, sheet, index);
    if (o == nullptr) return;
    const i32 inner = o->rect.bottom - o->rect.top - 2 * ListFrame(o);
    // Only whole rows count: a height of 100 with a frame of 2 and rows of 13 gives 96 / 13 = 7.
    // With a page of 0, ControlPress accepts no row.
    o->pageChange = inner > 0 ? inner / ListRowHeight() : 0;
}

void ApplyControlFormat(i32 book, i32 sheet, i32 index) {
    DrawingObject* o = ObjectAt(book, sheet, index);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (o == nullptr || g == nullptr) return;
    switch (o->objectType) {
        case ObjCheckBox:
        case ObjSpinner:
        case ObjScrollBar: WriteControlToLinkedCell(book, sheet, index); break;
        case ObjOptionButton: {
            // A button that is off leaves its group and the linked cell as they are.
            if (o->value != 1) break;
            // The one that is on turns the others of its group off; the
            // group's link then says which one it is.
            i32 linked = -1;
            for (i32 i : OptionGroup(&g->drawingObjects, index)) {
                DrawingObject* other = g->drawingObjects.data[i];
                if (i != index && other->value != 0) {
                    other->value = 0;
                    Repaint(book, sheet, i);
                }
                // The link may sit on any button of the group. It is only noted here and written
                // after the loop, because WriteControlToLinkedCell looks for the first button that
                // is on and the others must be off by then.
                if (other->formulas[1].tokenBytes > 0) linked = i;
            }
            if (linked >= 0) WriteControlToLinkedCell(book, sheet, linked);
            break;
        }
        case ObjListBox:
        case ObjDropDown:
            // An empty formulas[2] means no input range. The linked cell is not written in this
            // case.
            if (o->formulas[2].tokenBytes == 0) o->selection = 0;
            ComputeListPageSize(book, sheet, index);
            break;
        default: break;
    }
}

i32 ControlPress(i32 book, i32 sheet, i32 index, POINT window) {
    DrawingObject* o = ObjectAt(book, sheet, index);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (o == nullptr) return 0;
    switch (o->objectType) {
        case ObjButton:
        case ObjCheckBox:
        case ObjOptionButton:
        case ObjSpinner:
        case ObjScrollBar:
        case ObjListBox:
        case ObjDropDown: break;
        default:
            // Labels, group boxes, shapes and pictures take the press only
            // to run their macro.
            return o->objectFlags & ObjectDisabled ? 0 : RunControlMacro(book, sheet, index);
    }
    if (o->objectFlags & ObjectDisabled) return 1;
    RECT r = o->rect;
    // The rectangle and the point are passed by address, so ControlTrack is filled only after this
    // call and holds them as the call leaves them.
    ForEachPaneRect(nullptr, kPaneHitTest, index, &r, &window);
    ControlTrack = ControlTrackState{index, r, 0, window};
    switch (o->objectType) {
        case ObjButton:
            // A button only shows itself pressed here; its macro waits for ControlRelease.
            o->pressedPart = 1;
            Repaint(book, sheet, index);
            break;
        case ObjCheckBox:
            // Any nonzero state, 2 included, goes to 0, so a press never leads to state 2.
            o->value = o->value == 0 ? 1 : 0;
            Repaint(book, sheet, index);
            WriteControlToLinkedCell(book, sheet, index);
            // The track ends before the macro runs, so the coming release finds nothing held and
            // does not run the macro again.
            ControlTrack.index = -1;
            RunControlMacro(book, sheet, index);
            break;
        case ObjOptionButton: {
            const std::vector<i32> group = OptionGroup(&g->drawingObjects, index);
            for (i32 i : group) {
                DrawingObject* b = g->drawingObjects.data[i];
                const i32 want = i == index ? 1 : 0;
                if (b->value != want) {
                    b->value = want;
                    Repaint(book, sheet, i);
                }
            }
            // The link is written after all the states are set, because the number stored is the
            // position of the button found on. One write serves the whole group.
            for (i32 i : group)
                if (g->drawingObjects.data[i]->formulas[1].tokenBytes > 0) {
                    WriteControlToLinkedCell(book, sheet, i);
                    break;
                }
            ControlTrack.index = -1;
            RunControlMacro(book, sheet, index);
            break;
        }
        case ObjSpinner: {
            // With top 100 and bottom 120, y 109 is the upper half and y 110 the lower.
            const bool up = window.y < (r.top + r.bottom) / 2;
            o->pressedPart = up ? 1 : 2;
            Repaint(book, sheet, index);
            // The first step is made at once; the timer takes over only if the control stays held.
            StepValue(book, sheet, index, up ? o->increment : -o->increment);
            SetTimer(MainWindow, kSpinnerTimer, 250, nullptr);
            break;
        }
        case ObjScrollBar: {
            const i32 part = ScrollPartAt(o, r, window);
            o->pressedPart = part;
            if (part == 3) {
                // The thumb follows the stylus from where it was taken.
                i32 parts[6];
                CalcScrollBarParts(&r, parts, {o->minValue, o->maxValue, o->pageChange, o->value},
                                   o->horizontal ? 0 : 1);
                // If the thumb starts at 40 and is taken at 46, grab is 6; a move to 60 then puts
                // its start at 54 instead of jumping to the stylus.
                ControlTrack.grab = (o->horizontal ? window.x : window.y) - parts[2];
            }
            Repaint(book, sheet, index);
            const i32 step = part == 1   ? -o->increment
                             : part == 2 ? -o->pageChange
                             : part == 4 ? o->pageChange
                             : part == 5 ? o->increment
                                         : 0;
            StepValue(book, sheet, index, step);
            // The thumb has step 0 and gets no timer, as it follows ControlTrackMove.
            if (step != 0) SetTimer(MainWindow, kScrollBarTimer, 500, nullptr);
            break;
        }
        case ObjListBox: {
            RECT strip{};
            // The strip is tested before the rows because it covers their right end.
            if (ListScrollStrip(o, r, &strip) && PtInRect(&strip, window)) {
                const i32 part = ListScrollPartAt(o, strip, window);
                // A press on the thumb neither scrolls nor selects the row beside it, and
                // pressedPart stays as it was.
                if (part == 3) break;
                o->pressedPart = part;
                StepList(book, sheet, index, part);
                Repaint(book, sheet, index);
                SetTimer(MainWindow, kListBoxTimer, 500, nullptr);
                break;
            }
            // With the first row at y 102 and rows of 13, y 130 is row 2; if value is 5, the
            // selection becomes 8.
            const i32 row = (window.y - (r.top + ListFrame(o))) / ListRowHeight();
            // The last test rejects the empty space below the final item.
            if (row >= 0 && row < o->pageChange && o->value + row < o->itemCount) {
                o->selection = o->value + row + 1;
                // Part 6 is no scroll part and starts no timer, but being nonzero it makes
                // ControlRelease write the cell and run the macro.
                o->pressedPart = 6;
                Repaint(book, sheet, index);
            }
            break;
        }
        // The opened list takes over, so the track is dropped first and the release returns 0.
        case ObjDropDown:
            // The sheet's list opens under the control or the arrow: a form
            // drop-down's own, the validation arrow's or an AutoFilter
            // column's.
            ControlTrack.index = -1;
            if (o->placement != PlaceCellButton)
                OpenFormDropDown(book, sheet, index, &r);
            else if (g != nullptr && u32(o->objectId) == g->dropDownObject)
                OpenValidationList(book, sheet, index, &r);
            else
                OpenAutoFilterList(book, sheet, index, &r);
            break;
        default: ControlTrack.index = -1; break;
    }
    return 1;
}

i32 ControlTrackMove(POINT window) {
    if (ControlTrack.index < 0) return 0;
    // Saved for every held control, since ControlTimer compares this point with the pressed part.
    ControlTrack.last = window;
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 1;
    const i32 book = CurrentBook, sheet = b->activeSheet, index = ControlTrack.index;
    DrawingObject* o = ObjectAt(book, sheet, index);
    if (o == nullptr || o->objectType != ObjScrollBar || o->pressedPart != 3) return 1;
    const i32 vertical = o->horizontal ? 0 : 1;
    i32 parts[6];
    CalcScrollBarParts(&ControlTrack.track, parts, {o->minValue, o->maxValue, o->pageChange, o->value}, vertical);
    const i32 thumb = parts[3] - parts[2];
    // The thumb's start can move over the space between the arrows less its own length. Without
    // such space there is nothing to drag, and the division below would be by zero.
    const i32 travel = parts[4] - parts[1] - thumb;
    if (travel <= 0) return 1;
    const i32 start = Clamp((vertical ? window.y : window.x) - ControlTrack.grab, parts[1], parts[1] + travel);
    // With parts[1] at 10, travel 80 and a range of 0 to 100, a thumb start of 50 is 40 of 80
    // pixels and gives the value 50.
    const i32 v =
        Clamp(o->minValue + MulDivRound(start - parts[1], o->maxValue - o->minValue, travel), o->minValue, o->maxValue);
    if (v == o->value) return 1;
    o->value = v;
    Repaint(book, sheet, index);
    WriteControlToLinkedCell(book, sheet, index);
    return 1;
}

void ControlTimer(UINT_PTR id) {
    // Each tick kills the timer and a branch sets it again with the shorter interval.
    // ControlRelease therefore only has to reset the index: the next tick returns before setting a
    // new timer.
    KillTimer(MainWindow, id);
    const Workbook* b = ActiveBook();
    if (ControlTrack.index < 0 || b == nullptr) return;
    const i32 book = CurrentBook, sheet = b->activeSheet, index = ControlTrack.index;
    DrawingObject* o = ObjectAt(book, sheet, index);
    if (o == nullptr || o->pressedPart == 0) return;
    const RECT& r = ControlTrack.track;
    const POINT p = ControlTrack.last;
    // Away from the control (or its pressed part) the timer keeps running
    // and does nothing.
    const bool inside = PtInRect(&r, p) != 0;
    switch (id) {
        case kSpinnerTimer: {
            if (o->objectType != ObjSpinner) return;
            const bool upper = p.y < (r.top + r.bottom) / 2;
            if (inside && o->pressedPart == (upper ? 1 : 2))
                StepValue(book, sheet, index, upper ? o->increment : -o->increment);
            SetTimer(MainWindow, id, 100, nullptr);
            return;
        }
        case kScrollBarTimer: {
            if (o->objectType != ObjScrollBar) return;
            // Outside the control the part is 0, which cannot match because pressedPart is nonzero
            // here. The part is worked out anew on each tick, so paging pauses once the thumb
            // reaches the stylus.
            const i32 part = inside ? ScrollPartAt(o, r, p) : 0;
            if (part == o->pressedPart && part != 3) {
                const i32 step = part == 1   ? -o->increment
                                 : part == 2 ? -o->pageChange
                                 : part == 4 ? o->pageChange
                                             : o->increment;
                StepValue(book, sheet, index, step);
            }
            SetTimer(MainWindow, id, 50, nullptr);
            return;
        }
        case kListBoxTimer: {
            if (o->objectType != ObjListBox) return;
            RECT strip{};
            // The same test with the list's own strip: paging pauses when the thumb comes under
            // the stylus.
            if (ListScrollStrip(o, r, &strip) && PtInRect(&strip, p) && ListScrollPartAt(o, strip, p) == o->pressedPart)
                StepList(book, sheet, index, o->pressedPart);
            SetTimer(MainWindow, id, 50, nullptr);
            return;
        }
        default: return;
    }
}

i32 ControlRelease(POINT window) {
    if (ControlTrack.index < 0) return 0;
    const i32 index = ControlTrack.index;
    ControlTrack.index = -1; // the track rectangle stays for the test below
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 1;
    const i32 book = CurrentBook, sheet = b->activeSheet;
    DrawingObject* o = ObjectAt(book, sheet, index);
    // No pressed part means that the press changed nothing, as on a list box's thumb, so no cell
    // is written and no macro runs.
    if (o == nullptr || o->pressedPart == 0) return 1;
    o->pressedPart = 0;
    Repaint(book, sheet, index);
    // A list box writes its cell only here, even after mere scrolling; spinners and scroll bars
    // have already written theirs with each step.
    if (o->objectType == ObjListBox) WriteControlToLinkedCell(book, sheet, index);
    // A button runs its macro only when the stylus is let go over it.
    if (o->objectType != ObjButton || PtInRect(&ControlTrack.track, window)) RunControlMacro(book, sheet, index);
    return 1;
}
