// The AutoFilter and advanced-filter engines.  Row visibility is edited in
// the row records; UnhideRows picks between hidden records over a visible
// default and visible records over a hidden default by counting, so that
// the records never outnumber the rows of a sheet.
#include "editing/autofilter.h"

#include "editing/sheetops.h"

#include <algorithm>
#include <cstring>
#include <string>
#include "editing/builtinnames.h"
#include "editing/criteria.h"
#include "editing/entryrules.h"
#include "editing/sort.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "functions/database.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/evaluator_context.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/textrecognition.h"
#include "model/undo.h"
#include "model/valuetext.h"
#include "model/workbook.h"

namespace {


// Gives null when the sheet has no grid, and the functions below that take a book and sheet test
// for that before touching rows or cells.
SheetGrid* GridAt(i32 book, i32 sheet) { return SheetGridOf(SheetAt(book, sheet)); }

// Plain means that the record says nothing beyond the sheet's defaults except perhaps its hidden
// flag, which is not tested here. UnhideRows counts such records because they can be dropped once
// the row's visibility matches the default.
i32 IsPlain(const SheetGrid* g, const RowInfo* r) {
    const RowProps& p = r->props;
    return p.height == g->defaultRowHeight && p.customHeight == g->defaultRowCustomHeight && p.format == 0 &&
           p.customFormat == 0;
}

i32 Inside(const Area* a, i32 row) { return row >= a->firstRow && row <= a->lastRow; }

// A row that is already hidden returns early, so no record is written for it. The other properties
// are read first and written back with the flag, which keeps the row's height and format.
void SetRowHidden(SheetGrid* g, i32 row) {
    RowProps p;
    GetRowRecord(g, row, &p);
    if (p.hidden) return;
    p.hidden = 1;
    RowInfoArraySet(&g->rows, row, &p);
}

// The recalculation comes before the repaint, so the window is drawn with the results that follow
// the change of visibility.
void AfterRowsChanged(i32 book) {
    RecalcAll(1);
    Host.RefreshMainWindow();
    (void)book;
}

// The shown text of a cell, made when it is stale.
const char16_t* ShownText(i32 book, i32 sheet, Cell* c) {
    // The calculation states are ordered, so anything below CalcDisplayed has no current display
    // text yet. If there is still none afterwards, the text for editing stands in.
    if (c->calcState < CalcDisplayed) Host.MakeCellDisplayText(book, sheet, c);
    const char16_t* t = CellDisplayText(c);
    return t != nullptr ? t : CellTextForEdit(book, c, 0, 0);
}

// The ordering operators compare a number by value, so formatting it for them would be wasted
// work. Cells that are not numbers need their text for every comparison.
i32 NeedsText(const FilterCriterion* c, i32 isNumber) {
    return c->kind == FilterCompare && (!isNumber || c->op == FilterEqual || c->op == FilterNotEqual);
}

// Decides whether one column lets a row through. A null cell stands for a blank one: it fails in
// top mode, but may pass a custom condition that accepts empty cells.
i32 PassesColumn(i32 book, i32 sheet, const AutoFilterColumn* f, Cell* c) {
    if (f->topMode) {
        if (c == nullptr) return 0;
        if (CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(book, sheet, c);
        if (c->value.tag != ValNumber) return 0;
        // The threshold itself passes, so ties can show more rows than the count asked for. With
        // 5, 8, 8, 9 and a top count of 2 the threshold is 8, and three rows stay visible.
        return f->top ? c->value.number >= f->threshold : c->value.number <= f->threshold;
    }
    const i32 isNumber = c != nullptr && c->value.tag == ValNumber;
    const double number = isNumber ? c->value.number : 0;
    // A number's shown text is needed only by "=" and "<>"; without it the
    // number cell counts as not empty.
    const char16_t* text = nullptr;
    const i32 withText = c != nullptr && (!isNumber || NeedsText(&f->condition1, 1) || NeedsText(&f->condition2, 1));
    if (withText) text = ShownText(book, sheet, c);
    // A cell whose shown text is blank is treated like a missing cell, so a formula that yields an
    // empty text counts as empty.
    if (text != nullptr && text[0] == 0) text = nullptr;
    const i32 empty = c == nullptr || (withText && text == nullptr);
    i32 pass = MatchFilterCriterion(&f->condition1, text, empty, isNumber, number);
    // The second condition is tried only when the first leaves the answer open. With AND (0) a
    // first result of 1 goes on and 0 is final; with OR (1) a first result of 0 goes on and 1 is
    // final. The comparison relies on both values being exactly 0 or 1.
    if (f->condition2.kind != 0 && pass != i32(f->orJoin))
        pass = MatchFilterCriterion(&f->condition2, text, empty, isNumber, number);
    return pass;
}

// Rows of the list equal column by column (absent and empty alike; texts
// without case).
i32 RowsEqual(const SheetGrid* g, const Area& list, i32 a, i32 b) {
    for (i32 col = list.firstColumn; col <= list.lastColumn; ++col) {
        const Cell* x = FindCell(g, a, col);
        const Cell* y = FindCell(g, b, col);
        const i32 xe = x == nullptr || CellIsEmpty(x), ye = y == nullptr || CellIsEmpty(y);
        // Two blanks match and the comparison moves on to the next column; a blank against a
        // filled cell settles the rows as different without comparing values.
        if (xe || ye) {
            if (xe != ye) return 0;
            continue;
        }
        if (CompareCellValues(x, y, 0) != 0) return 0;
    }
    return 1;
}

// Brings the stale formulas of the row up to date within the list's columns, so that the criteria
// and the duplicate test in SelectFilterRows read current values.
void RecalcRow(i32 book, i32 sheet, SheetGrid* g, const Area& list, i32 row) {
    i32 begin = 0, end = 0;
    RowCellRange(g, row, list.firstColumn, list.lastColumn, &begin, &end);
    for (i32 i = begin; i < end; ++i) {
        Cell* c = g->cells.data[i];
        if (CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(book, sheet, c);
    }
}

// Accepts whole numbers only: "2" gives 2, while "2.5" is cut to 2, no longer equals the parsed
// value and is refused. The output may have been overwritten even when the result is 0, so callers
// must look at the result first.
i32 ReadsAsInteger(const std::u16string& text, i32* out) {
    double v = 0;
    if (text.empty() || !ParseNumberText(text.c_str(), &v)) return 0;
    *out = i32(v);
    return double(*out) == v;
}

// The row records inside the area show their rows: a plain record goes,
// any other keeps its properties with the row shown.
void ShowRecordedRowsInside(SheetGrid* g, const Area* a) {
    // Runs from the end because deleting a record moves the later ones down; going forwards would
    // skip the record after each deletion.
    for (i32 i = g->rows.count - 1; i >= 0; --i) {
        RowInfo* r = g->rows.data[i];
        if (!Inside(a, r->row)) continue;
        if (IsPlain(g, r))
            RowInfoArrayDelete(&g->rows, i);
        else
            r->props.hidden = 0;
    }
}

} // namespace

// Makes the area's rows visible by whichever default leaves fewer records. Each branch pushes its
// undo record before the first change, so a failed push leaves the rows as they were. Callers that
// pass undo as 0 either cover the rows with a record of their own or do without one.
void UnhideRows(i32 book, i32 sheet, const Area* a, i32 undo) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return;
    const i64 n = g->rows.count;
    const i64 rowCount = i64(MaxRow) + 1;
    const Area all{0, MaxRow, 0, MaxColumn};
    const i32 span[2] = {a->firstRow, a->lastRow};
    if (!g->rowsHiddenByDefault) {
        i64 plainInside = 0, plainHiddenOutside = 0;
        for (i32 i = 0; i < g->rows.count; ++i) {
            const RowInfo* r = g->rows.data[i];
            if (!IsPlain(g, r)) continue;
            if (Inside(a, r->row))
                ++plainInside;
            else if (r->props.hidden)
                ++plainHiddenOutside;
        }
        // Keeping the visible default leaves n - plainInside records; switching to a hidden
        // default leaves rowCount - plainHiddenOutside. The test is that comparison rearranged.
        // With 10 records, 3 plain inside and 2 plain hidden outside, keeping costs 7 records and
        // switching costs rowCount - 2.
        if (n + plainHiddenOutside - plainInside < rowCount) {
            if (undo && !PushAreaUndoWithRows(UndoUnhideRows, book, sheet, a)) return;
            if (undo) Host.EnableUndoButton();
            ShowRecordedRowsInside(g, a);
        } else {
            // Switching the default rewrites records over the whole sheet, so the undo record has
            // to cover all rows and not just the area.
            if (undo && !PushAreaUndoWithRows(UndoUnhideRows, book, sheet, &all)) return;
            if (undo) Host.EnableUndoButton();
            // The rows outside are rebased before the default flips, since a row without a record
            // changes its meaning at that moment. The rows inside then get visible records.
            RebaseRowsOutsideToHiddenDefault(g, span);
            g->rowsHiddenByDefault = 1;
            ShowRowsInSpan(g, &g->rows, span);
        }
    } else {
        i64 withRecord = 0, plainInsideOrVisible = 0;
        for (i32 i = 0; i < g->rows.count; ++i) {
            const RowInfo* r = g->rows.data[i];
            const i32 inside = Inside(a, r->row);
            withRecord += inside;
            if (IsPlain(g, r) && (inside || !r->props.hidden)) ++plainInsideOrVisible;
        }
        // v is the number of rows in the area that have no record. Under a hidden default each of
        // them needs a new one before it can show.
        const i64 v = i64(a->lastRow) - a->firstRow + 1 - withRecord;
        // Keeping the hidden default costs n + v records; switching costs rowCount - v -
        // plainInsideOrVisible. For 10 rows of which 2 have plain records, and 5 records in all
        // with no other plain visible one, v is 8: keeping costs 13 and the test reads 16 + 5 + 2
        // < rowCount.
        if (2 * v + n + plainInsideOrVisible < rowCount) {
            if (undo && !PushAreaUndoWithRows(UndoUnhideRows, book, sheet, a)) return;
            if (undo) Host.EnableUndoButton();
            ShowRowsInSpan(g, &g->rows, span);
        } else {
            if (undo && !PushAreaUndoWithRows(UndoUnhideRows, book, sheet, &all)) return;
            if (undo) Host.EnableUndoButton();
            RebaseRowsOutsideToShownDefault(g, span);
            g->rowsHiddenByDefault = 0;
            ShowRecordedRowsInside(g, a);
        }
    }
    MarkBookChanged(book);
    AfterRowsChanged(book);
}

// Starts again from a fully visible range, so the result depends on the current column conditions
// alone and not on what an earlier run hid.
void ApplyAutoFilter(i32 book, i32 sheet) {
    SheetGrid* g = GridAt(book, sheet);
    Area f{};
    if (g == nullptr || !GetFilterDatabaseArea(book, sheet, &f)) return;
    UnhideRows(book, sheet, &f, 0);
    const i32 columns = AreaColumnCount(&f);
    // Hidden rows are collected first: hiding one inserts a row record,
    // which the walk over the cells does not see.
    std::vector<i32> hide;
    // The header row is left out, so it is never tested or hidden. Cells of a row are ordered by
    // column, which lets one index move forward through them while k steps through the filter
    // columns; column record k belongs to sheet column firstColumn + k.
    for (i32 r = f.firstRow + 1; r <= f.lastRow; ++r) {
        i32 begin = 0, end = 0;
        RowCellRange(g, r, f.firstColumn, f.lastColumn, &begin, &end);
        i32 at = begin;
        for (i32 k = 0; k < columns && k < g->filterColumns.count; ++k) {
            const AutoFilterColumn* col = g->filterColumns.data[k];
            if (!IsFilterColumnActive(col)) continue;
            while (at < end && g->cells.data[at]->column < f.firstColumn + k) ++at;
            Cell* c = at < end && g->cells.data[at]->column == f.firstColumn + k ? g->cells.data[at] : nullptr;
            // One failing column is enough to hide the row, so the remaining columns are not
            // looked at. This is what joins the columns by AND.
            if (!PassesColumn(book, sheet, col, c)) {
                hide.push_back(r);
                break;
            }
        }
    }
    for (i32 r : hide) SetRowHidden(g, r);
    AfterRowsChanged(book);
}

void ApplyAutoFilterToActiveSheet() {
    if (const Workbook* b = ActiveBook()) ApplyAutoFilter(CurrentBook, b->activeSheet);
}

i32 TurnOnAutoFilter(i32 book, i32 sheet, const Area* area) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return 0;
    // The old filter has to go while its name still gives the old range; once the name is
    // redefined, the rows hidden outside the new area could no longer be found.
    if (IsAnyFilterMode(g)) TurnOffAutoFilter(book, sheet);
    // The name is defined before the mode and the arrows, because the other functions here find
    // the filter range through it. A failure stops before either is set.
    if (!DefineBuiltinNameForArea(book, sheet, BuiltinFilterDatabase, sheet, area)) return 0;
    SetAutoFilterMode(g);
    const Area header{area->firstRow, area->firstRow, area->firstColumn, area->lastColumn};
    CreateAutoFilterButtons(book, sheet, &header);
    MarkBookChanged(book);
    Host.RefreshMainWindow();
    return 1;
}

void TurnOffAutoFilter(i32 book, i32 sheet) {
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr || !IsAnyFilterMode(g)) return;
    Area f{};
    // Without a usable filter range there are no known rows to show, yet the mode and the column
    // records are still cleared below.
    if (GetFilterDatabaseArea(book, sheet, &f)) UnhideRows(book, sheet, &f, 0);
    RemoveAutoFilter(g);
    ClearFilterMode(g);
    MarkBookChanged(book);
    Host.RefreshMainWindow();
}

void ClearCustomFilter(CustomFilter* f) {
    f->field = 0;
    f->orJoin = 0;
    ClearFilterCriterion(&f->condition1);
    ClearFilterCriterion(&f->condition2);
}

// The record's integers: the field, or-join, top mode, top, count,
// percent, the threshold's two halves, and per condition its kind, its
// operator and its text's length (-1 none); nameText the two texts one
// after the other.
constexpr i32 kFilterUndoWords = 14;

i32 PushAutoFilterColumnUndo(i32 book, i32 sheet, i32 field) {
    SheetGrid* g = GridAt(book, sheet);
    Area f{};
    if (g == nullptr || field < 0 || field >= g->filterColumns.count || !GetFilterDatabaseArea(book, sheet, &f))
        return 1;
    // Spans all columns because visibility belongs to whole rows, and includes every row that
    // applying the filter may hide or show.
    const Area rows{f.firstRow, f.lastRow, 0, MaxColumn};
    if (!PushAreaUndoWithRows(UndoAutoFilter, book, sheet, &rows)) return 0;
    UndoRecord* r = UndoRecordArrayLast(&UndoStack);
    const AutoFilterColumn* c = g->filterColumns.data[field];
    u32 half[2] = {};
    static_assert(sizeof(half) == sizeof(c->threshold));
    // The undo record holds 32-bit integers, so the threshold's 64 bits are split by copying them
    // raw. It comes back bit for bit, with no rounding through text.
    std::memcpy(half, &c->threshold, sizeof(half));
    std::u16string texts;
    i32 lengths[2] = {-1, -1};
    const FilterCriterion* conditions[2] = {&c->condition1, &c->condition2};
    for (i32 k = 0; k < 2; ++k)
        if (conditions[k]->text != nullptr) {
            // The lengths are what separates the joined texts again: "North" and "South" are kept
            // as "NorthSouth" with 5 and 5. The initial -1 tells a condition without text from one
            // with an empty text.
            lengths[k] = i32(std::char_traits<char16_t>::length(conditions[k]->text));
            texts += conditions[k]->text;
        }
    const i32 words[kFilterUndoWords] = {field,
                                         i32(c->orJoin),
                                         i32(c->topMode),
                                         i32(c->top),
                                         c->count,
                                         i32(c->percent),
                                         i32(half[0]),
                                         i32(half[1]),
                                         i32(c->condition1.kind),
                                         i32(c->condition1.op),
                                         lengths[0],
                                         i32(c->condition2.kind),
                                         i32(c->condition2.op),
                                         lengths[1]};
    i32 kept = 1;
    for (i32 w : words) kept = kept && IntArrayAppend(&r->integers, w);
    // The record is already on the stack at this point, so if filling it fails it is taken off
    // again; a partly filled one would not replay correctly.
    if (!kept || !SetWideString(&r->nameText, texts.c_str())) {
        DropTopUndoRecord();
        return 0;
    }
    Host.EnableUndoButton();
    return 1;
}

void UndoAutoFilterColumn(const UndoRecord* r) {
    SheetGrid* g = GridAt(r->book, r->sheet);
    // A record too short to hold the column's words is ignored, and so is a field that no longer
    // exists because the filter has changed since.
    if (g == nullptr || r->integers.count < kFilterUndoWords) return;
    const i32* w = r->integers.data;
    if (w[0] < 0 || w[0] >= g->filterColumns.count) return;
    AutoFilterColumn* c = g->filterColumns.data[w[0]];
    c->orJoin = u32(w[1]);
    c->topMode = u32(w[2]);
    c->top = u32(w[3]);
    c->count = w[4];
    c->percent = u32(w[5]);
    const u32 half[2] = {u32(w[6]), u32(w[7])};
    std::memcpy(&c->threshold, half, sizeof(half));
    const std::u16string texts = r->nameText != nullptr ? r->nameText : u"";
    size_t at = 0;
    FilterCriterion* conditions[2] = {&c->condition1, &c->condition2};
    for (i32 k = 0; k < 2; ++k) {
        FilterCriterion* f = conditions[k];
        // Clearing comes before the kind and operator are set, since it would otherwise wipe them.
        // The words of condition k start at 8 + 3k, so at 8 for the first and 11 for the second,
        // in the order PushAutoFilterColumnUndo wrote them.
        ClearFilterCriterion(f);
        f->kind = u32(w[8 + 3 * k]);
        f->op = u32(w[9 + 3 * k]);
        const i32 n = w[10 + 3 * k];
        // A length of -1 leaves the condition without text and does not move the position, so the
        // other text is still cut out at the right place.
        if (n >= 0 && at + size_t(n) <= texts.size()) {
            SetWideString(&f->text, texts.substr(at, size_t(n)).c_str());
            at += size_t(n);
        }
    }
    // Replaying the column does not put a sheet into filter mode when its filter has been turned
    // off in the meantime.
    if (IsAnyFilterMode(g)) SetAutoFilterMode(g);
}

i32 AutoFilterDialogColumn = -1;

i32 TakeAutoFilterDialogColumn() {
    const i32 asked = AutoFilterDialogColumn;
    // Reset before any check, so the request is used up even when the result is -1 and cannot leak
    // into a later command.
    AutoFilterDialogColumn = -1;
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    Area f{};
    if (b == nullptr || g == nullptr || !GetFilterDatabaseArea(CurrentBook, b->activeSheet, &f)) return -1;
    // With a range starting at column 2 and the active cell in column 4 the field is 2. An active
    // cell left of the range gives a negative number, which the check below turns into -1.
    const i32 field = asked >= 0 ? asked : g->activeCell.column - f.firstColumn;
    return field >= 0 && field < AreaColumnCount(&f) ? field : -1;
}

std::vector<std::u16string> CustomFilterArgsOf(const SheetGrid* g, i32 field) {
    std::vector<std::u16string> args(4);
    std::string number = std::to_string(field + 1);
    args[0].assign(number.begin(), number.end());
    const AutoFilterColumn* c =
        g != nullptr && field >= 0 && field < g->filterColumns.count ? g->filterColumns.data[field] : nullptr;
    args[1] = u"=";
    args[2] = c != nullptr && c->orJoin ? u"2" : u"1";
    // A column in top mode filters by its threshold, so its conditions are not offered and the
    // dialog opens with the default "=".
    if (c == nullptr || c->topMode) return args;
    for (i32 k = 0; k < 2; ++k) {
        char16_t* text = FormatFilterCriterion(k == 0 ? &c->condition1 : &c->condition2);
        // The conditions go to places 1 and 3, since place 2 holds the operation. The text is
        // copied into the argument before its block is freed.
        if (text != nullptr) args[size_t(k == 0 ? 1 : 3)] = text;
        FreeBlock(&text);
    }
    return args;
}

// Only stores the threshold; the rows change when ApplyAutoFilter next runs. If the column's
// numbers change later, the stored value stays until this is called again.
void SetTopThreshold(i32 book, i32 sheet, i32 field) {
    SheetGrid* g = GridAt(book, sheet);
    Area f{};
    if (g == nullptr || field < 0 || field >= g->filterColumns.count || !GetFilterDatabaseArea(book, sheet, &f)) return;
    AutoFilterColumn* c = g->filterColumns.data[field];
    std::vector<double> numbers;
    for (i32 r = f.firstRow + 1; r <= f.lastRow; ++r) {
        Cell* cell = FindCell(g, r, f.firstColumn + field);
        if (cell == nullptr) continue;
        if (CellHasFormula(cell) && cell->calcState < CalcDone) RecalcCell(book, sheet, cell);
        if (cell->value.tag == ValNumber) numbers.push_back(cell->value.number);
    }
    std::sort(numbers.begin(), numbers.end());
    const i32 n = i32(numbers.size());
    // With no numbers the value is irrelevant, as PassesColumn rejects every cell that is not a
    // number. Returning here also keeps front and back from being called on an empty list.
    if (n == 0) {
        c->threshold = 0;
        return;
    }
    const i32 count = c->count < 1 ? 1 : c->count;
    if (c->percent) {
        const double lo = numbers.front(), hi = numbers.back();
        // The percentage is taken of the spread between the lowest and highest number, not of the
        // number of rows. For values from 0 to 200 and 10 percent, top gives 0 + 200 * 90 * 0.01 =
        // 180 and bottom gives 20.
        c->threshold = lo + (hi - lo) * (c->top ? 100 - count : count) * 0.01;
    } else if (c->top) {
        // In ascending order the count-th largest number is at n - count: with 5 numbers and a
        // count of 2 that is index 3. A count above n is held at index 0, so all numbers pass.
        c->threshold = numbers[size_t(n - count < 0 ? 0 : n - count)];
    } else {
        c->threshold = numbers[size_t(count - 1 > n - 1 ? n - 1 : count - 1)];
    }
}

i32 RunCustomAutoFilter(std::vector<std::u16string>* args, CustomFilterDialogFn dialog) {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return -1;
    // Missing arguments become empty texts, so all four places can be read without checking the
    // size.
    args->resize(4);
    const i32 sheet = b->activeSheet;
    Area f{};
    if (!IsAutoFilterMode(g) || !GetFilterDatabaseArea(CurrentBook, sheet, &f)) {
        Area region = g->selection;
        // A single selected cell stands for the block of data around it; a larger selection is
        // taken as it is.
        if (IsSingleCellArea(&region)) ExpandToCurrentRegion(g, region.firstRow, region.firstColumn, &region);
        if (!TurnOnAutoFilter(CurrentBook, sheet, &region) || !GetFilterDatabaseArea(CurrentBook, sheet, &f)) return -1;
    }
    i32 field = 0, operation = 1;
    // The field is checked against both the width of the range and the number of column records,
    // because it indexes those records below.
    if (!ReadsAsInteger((*args)[0], &field) || field < 1 || field > AreaColumnCount(&f) ||
        field > g->filterColumns.count)
        return -1;
    if (!(*args)[2].empty() && (!ReadsAsInteger((*args)[2], &operation) || (operation != 1 && operation != 2)))
        return -1;
    (*args)[2] = operation == 2 ? u"2" : u"1";
    if (dialog != nullptr) {
        if (!dialog(args)) return 0;
        args->resize(4);
        // Text from the dialog that is not a whole number counts as OR, as does any number other
        // than 1. The field is not read again, so a changed field text has no effect.
        if (!ReadsAsInteger((*args)[2], &operation)) operation = 2;
    }
    CustomFilter custom{};
    custom.field = field - 1;
    // An empty text leaves the condition zeroed, and a second condition of kind 0 is skipped when
    // rows are tested.
    if (!(*args)[1].empty()) ParseFilterCriterion(&custom.condition1, (*args)[1].c_str());
    if (!(*args)[3].empty()) ParseFilterCriterion(&custom.condition2, (*args)[3].c_str());
    custom.orJoin = operation != 1;
    AutoFilterColumn* col = g->filterColumns.data[custom.field];
    // While top mode is on, PassesColumn looks only at the threshold, so the new conditions would
    // have no effect without this.
    col->topMode = 0;
    col->orJoin = custom.orJoin;
    ClearFilterCriterion(&col->condition1);
    ClearFilterCriterion(&col->condition2);
    CopyFilterCriterion(&col->condition1, &custom.condition1);
    CopyFilterCriterion(&col->condition2, &custom.condition2);
    ClearCustomFilter(&custom);
    ApplyAutoFilterToActiveSheet();
    return 1;
}

// The result is in ascending row order and begins with the header, which RunAdvancedFilter relies
// on when it works out the rows to hide.
std::vector<i32> SelectFilterRows(i32 book, i32 sheet, const Area* list, const SheetRange* criteria, i32 unique) {
    std::vector<i32> selected;
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return selected;
    const EvalContext ctx{book, sheet, list->firstRow, list->firstColumn, 0};
    for (i32 r = list->firstRow; r <= list->lastRow; ++r) {
        RecalcRow(book, sheet, g, *list, r);
        i32 keep = criteria == nullptr || r == list->firstRow ||
                   RowMatchesCriteria({book, sheet, *list}, r, {criteria->book, criteria->sheet, criteria->area}, &ctx);
        // Each row is compared with the data rows kept so far. The header is left out of that, so
        // a data row that repeats the headings is still kept. Data rows A, B, A give the header, A
        // and B. A row refused by the criteria does not count as an earlier duplicate.
        if (keep && unique && r > list->firstRow + 1)
            for (size_t k = 0; k < selected.size() && keep; ++k)
                if (selected[k] > list->firstRow && RowsEqual(g, *list, selected[k], r)) keep = 0;
        if (keep) selected.push_back(r);
    }
    return selected;
}

Area CopyFilterRows(i32 book, i32 sheet, const Area* list, const std::vector<i32>& rows, const SheetCell& dest) {
    const i32 destBook = dest.book, destSheet = dest.sheet, destRow = dest.row, destColumn = dest.column;
    SheetGrid* g = GridAt(book, sheet);
    const i32 count = i32(rows.size());
    const i32 lastRow = destRow + count - 1 > MaxRow ? MaxRow : destRow + count - 1;
    const i32 lastCol = destColumn + AreaColumnCount(list) - 1;
    const Area out{destRow, lastRow, destColumn, lastCol > MaxColumn ? MaxColumn : lastCol};
    // An area that ends before it begins tells the caller that nothing was written.
    if (g == nullptr || GridAt(destBook, destSheet) == nullptr || count == 0) return Area{destRow, destRow - 1, 0, -1};
    // What the copy overwrites comes back with one Undo.
    if (!PushRangeUndo(UndoPaste, destBook, destSheet, &out, SnapCellUndo)) return Area{destRow, destRow - 1, 0, -1};
    Host.EnableUndoButton();
    i32 written = 0;
    for (i32 r : rows) {
        const i32 to = destRow + written++;
        // Rows that would fall below the sheet are dropped, which matches the clipped area that
        // the undo record covers.
        if (to > MaxRow) continue;
        for (i32 col = list->firstColumn; col <= list->lastColumn; ++col) {
            const i32 tc = destColumn + (col - list->firstColumn);
            if (tc > MaxColumn) break;
            Cell* scratch = NewCell();
            if (scratch == nullptr) return out;
            const Cell* c = FindCell(g, r, col);
            if (c != nullptr) {
                CopyCell(scratch, c);
            } else {
                // A blank source cell is still stored, with its format, so that it replaces
                // whatever the destination held; skipping it would leave old values among the
                // copied rows.
                scratch->format = u32(GetCellFormatIndex(g, r, col));
                scratch->calcState = CalcDone;
            }
            // The copy still carries the source's position, so it is given the destination's
            // before it is stored.
            scratch->row = to;
            scratch->column = u16(tc);
            StoreCell(destBook, destSheet, scratch, 0, 0);
            FreeCell(&scratch);
        }
    }
    RecalcAfterRangeChange(destBook, destSheet, &out);
    AutoFitEnteredRows(destBook, destSheet, &out);
    MarkBookChanged(destBook);
    return out;
}

void RunAdvancedFilter(const AdvancedFilterSpec* request) {
    const i32 book = request->list.book, sheet = request->list.sheet;
    SheetGrid* g = GridAt(book, sheet);
    if (g == nullptr) return;
    const Area& list = request->list.area;
    const i32 inPlace = request->action == 1;
    if (inPlace) {
        // The rows of the list and of the filter it replaces come back with
        // one Undo.
        Area rows{list.firstRow, list.lastRow, 0, MaxColumn};
        Area old{};
        if (IsAnyFilterMode(g) && GetFilterDatabaseArea(book, sheet, &old)) {
            // Turning off the old filter shows its rows too, so the record covers both ranges. A
            // new list on rows 5 to 20 and an old filter on rows 0 to 10 give rows 0 to 20.
            rows.firstRow = old.firstRow < rows.firstRow ? old.firstRow : rows.firstRow;
            rows.lastRow = old.lastRow > rows.lastRow ? old.lastRow : rows.lastRow;
        }
        if (!PushAreaUndoWithRows(UndoHideRows, book, sheet, &rows)) return;
        Host.EnableUndoButton();
    }
    // Runs after the undo record is pushed and before the name is redefined below, since it finds
    // the old rows through that name.
    TurnOffAutoFilter(book, sheet);
    const std::vector<i32> selected = SelectFilterRows(
        book, sheet, &list, request->hasCriteria ? &request->criteria : nullptr, request->uniqueRecords);
    if (inPlace) {
        std::vector<i32> hide;
        size_t k = 0;
        for (i32 r = list.firstRow; r <= list.lastRow; ++r) {
            // Both sequences ascend, so one pass finds the gaps. For rows 0 to 4 with 0, 2 and 3
            // selected, rows 1 and 4 are hidden.
            if (k < selected.size() && selected[k] == r)
                ++k;
            else
                hide.push_back(r);
        }
        for (i32 r : hide) SetRowHidden(g, r);
        // When every row is kept nothing is hidden, and the sheet does not enter the advanced
        // filter mode.
        if (!hide.empty()) SetAdvancedFilterMode(g);
        MarkBookChanged(book);
        AfterRowsChanged(book);
    } else if (request->hasCopyTo) {
        CopyFilterRows(book, sheet, &list, selected,
                       {request->copyTo.book, request->copyTo.sheet, request->copyTo.area.firstRow,
                        request->copyTo.area.firstColumn});
    }
    DefineBuiltinNameForArea(book, sheet, BuiltinFilterDatabase, sheet, &list);
    // A run without criteria removes the name, so that the range of an earlier run does not linger
    // as the current one.
    if (!request->hasCriteria)
        RemoveBuiltinName(book, sheet, BuiltinCriteria);
    else
        DefineBuiltinNameForArea(book, sheet, BuiltinCriteria, request->criteria.sheet, &request->criteria.area);
    if (!inPlace && request->hasCopyTo) {
        DefineBuiltinNameForArea(book, sheet, BuiltinExtract, request->copyTo.sheet, &request->copyTo.area);
    }
}
