// The AutoFilter and the sort request of a worksheet as macros see them:
// AutoFilter, Filters and Filter read the sheet's filter state; Sort,
// SortFields and SortField edit and run the sheet's sort request.  The
// worksheet members that reach them live here too.
#include "editing/autofilter.h"
#include "editing/insertdelete.h"
#include "editing/sort.h"
#include "foundation/buffers.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/drawinghelpers.h"
#include "model/filterstate.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"
#include "model/workbook.h"

namespace {

// The sheet of the call's object (a worksheet-level object); its grid is
// required.
struct GridCall {
    // Slot 0 holds the object the member is called on, so a member's own arguments start at slot
    // 1. Six slots fit the longest call, SortFields.Add with its object and five arguments; a
    // member with a larger maximum needs a larger array.
    MacroToken args[6];
    MacroVariable* self = nullptr;
    RangeTarget t;
    SheetGrid* g = nullptr;
};

// Shared by the member calls, through BeginGrid, and by the property get and let handlers, which
// receive the object variable directly. A live sheet that has no grid raises a type mismatch, so
// after a result of 1 the caller can use *g without a null test.
i32 GridOfProperty(MacroContext* c, MacroVariable* p, RangeTarget* t, SheetGrid** g) {
    if (!ResolveLiveSheet(c, p, t)) return 0;
    *g = SheetGridOf(t->sheet);
    if (*g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return 0;
    }
    return 1;
}

// Common opening of the sheet-level members. The minimum and maximum count the object itself, so
// 1, 1 means a member without arguments and 1, 2 one optional argument. On 0 the caller must
// return at once, since t and g may not be filled in.
i32 BeginGrid(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, GridCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return GridOfProperty(c, call->self, &call->t, &call->g);
}

// A 1-based index argument into count items; 0 with error 9 or 13.
i32 IndexArg(MacroContext* c, MacroToken handle, i32 count, i32* index) {
    // The test is made on the double, before the cast, so a huge value never reaches the integer
    // conversion, and the negated form also rejects NaN. Fractions are cut off: with count 3, 3.9
    // passes because it is below 4 and becomes index 2, while 0.9 and 4 fail. With count 0 no
    // value passes.
    double x = 0;
    if (!MacroValueToDouble(c, handle, &x)) return 0;
    if (!(x >= 1 && x < double(count) + 1)) {
        RaiseError(c, ErrSubscript);
        return 0;
    }
    *index = i32(x) - 1;
    return 1;
}

// ---- Showing all rows -----------------------------------------------------------------

void ShowAllFilterData(const RangeTarget& t, SheetGrid* g) {
    if (IsAutoFilterMode(g)) {
        for (i32 i = 0; i < g->filterColumns.count; ++i) {
            AutoFilterColumn* col = g->filterColumns.data[i];
            // Both kinds of criterion must go: the top/bottom mode and the two conditions. A
            // column left with either would still count when the filter is applied again below.
            col->topMode = 0;
            ClearFilterCriterion(&col->condition1);
            ClearFilterCriterion(&col->condition2);
        }
        // Clearing the criteria changes only the stored columns; applying the now empty filter is
        // what brings the sheet's rows in line with them.
        ApplyAutoFilter(t.bookIndex, t.sheetIndex);
    } else if (IsAdvancedFilterMode(g)) {
        Area f{};
        if (GetFilterDatabaseArea(t.bookIndex, t.sheetIndex, &f)) UnhideRows(t.bookIndex, t.sheetIndex, &f, 0);
        // The mode is cleared even when no filter area was found, so the sheet does not stay in
        // advanced filter mode.
        ClearFilterMode(g);
    }
    if (IsActiveTarget(t)) Host.RefreshMainWindow();
}

// ---- AutoFilter ------------------------------------------------------------------------

void AutoFilterApplyFilter(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) ApplyAutoFilter(call.t.bookIndex, call.t.sheetIndex);
}

// Looks at the criteria of the columns, so a sheet with its AutoFilter on but no column in use
// reads False. Worksheet.FilterMode asks IsSheetFiltered instead.
void AutoFilterFilterMode(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushBoolean(c, MacroTypeBoolean, AnyFilterColumnActive(call.g) != 0);
}

// Without an index this gives the whole Filters collection; with one it gives a single Filter
// directly, so Filters(2) and Filters.Item(2) reach the same column, index 1.
void AutoFilterFilters(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 2, kIndexNames, &call)) return;
    if (IsMissingArg(call.args[1])) {
        PushFilters(c, MacroClassFilters, MacroClassFilters, call.t.book, call.t.sheet);
        return;
    }
    i32 index = 0;
    if (IndexArg(c, call.args[1], call.g->filterColumns.count, &index))
        PushFilter(c, MacroClassFilter, MacroClassFilter, call.t.book, call.t.sheet, index);
}

void AutoFilterParent(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

// A sheet without a filter area raises no error here. The area is set back to all zeros after a
// failed lookup, so the pushed Range does not depend on what the lookup left in it.
void AutoFilterRange(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    Area f{0, 0, 0, 0};
    if (!GetFilterDatabaseArea(call.t.bookIndex, call.t.sheetIndex, &f)) f = Area{0, 0, 0, 0};
    PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &f);
}

void AutoFilterShowAllData(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) ShowAllFilterData(call.t, call.g);
}

// An AutoFilter object is pushed with just its book and sheet. The members above read the filter
// state from the sheet's grid at the time of each call.
void PushAutoFilterOf(MacroContext* c, const RangeTarget& t) {
    PushAutoFilter(c, MacroClassAutoFilter, MacroClassAutoFilter, t.book, t.sheet);
}

// Counts the columns of the filter, whether or not they have a criterion. This is also the upper
// limit for the index of Filters.Item.
void FiltersCount(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.g->filterColumns.count);
}

void FiltersItem(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 2, 2, kIndexNames, &call)) return;
    i32 index = 0;
    if (IndexArg(c, call.args[1], call.g->filterColumns.count, &index))
        PushFilter(c, MacroClassFilter, MacroClassFilter, call.t.book, call.t.sheet, index);
}

void FiltersParent(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushAutoFilterOf(c, call.t);
}

// ---- Filter ------------------------------------------------------------------------------

// The filter column of a Filter; null (with error 1004) when the filter
// no longer has that column.
const AutoFilterColumn* FilterColumnOf(MacroContext* c, GridCall* call) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return nullptr;
    call->self = ObjectOf(c, call->args[0]);
    RangeTarget& t = call->t;
    i32 column = -1;
    if (call->self != nullptr) ResolveFilter(call->self, &t.book, &t.bookIndex, &t.sheet, &t.sheetIndex, &column);
    if (call->self == nullptr || t.bookIndex < 0 || t.sheetIndex < 0 || t.sheet == nullptr) {
        RaiseError(c, ErrObjectGone);
        return nullptr;
    }
    call->g = SheetGridOf(t.sheet);
    if (call->g == nullptr || column < 0 || column >= call->g->filterColumns.count) {
        RaiseError(c, ErrObjectDefined);
        return nullptr;
    }
    return call->g->filterColumns.data[column];
}

// Indexed by FilterCriterion::op. The codes combine as bits, with 1 for less, 2 for equal and 4
// for greater: 3 is 1 + 2 and gives <=, 5 is 1 + 4 and gives <>, 6 is 2 + 4 and gives >=.
// Reordering the entries would change the criteria macros read.
const char16_t* const kOperatorTexts[7] = {u"", u"<", u"=", u"<=", u">", u"<>", u">="};

// An op outside 1 to 6 adds no operator, which also keeps the table index in range. Op 6 with the
// text 10 gives >=10; op 0 with the same text gives 10.
void AppendCriterion(StrBuf* buf, const FilterCriterion& f) {
    if (f.op >= 1 && f.op <= 6) StrBufAppend(buf, kOperatorTexts[f.op]);
    if (f.text != nullptr) StrBufAppend(buf, f.text);
}

// The text pointer belongs to the buffer, so the push has to come before the clear. An empty
// buffer may yield a null pointer, which is pushed as an empty string. The caller's buffer is used
// up afterwards.
void PushBuffer(MacroContext* c, StrBuf* buf) {
    const char16_t* text = StrBufCStr(buf);
    PushString(c, MacroTypeString, text != nullptr ? text : u"");
    StrBufClear(buf, 1);
}

// Serves Criteria1 and Criteria2. An inactive column gives an empty string rather than an error,
// unlike Filter.Count, and so does Criteria2 when there is no second condition.
void FilterCriteria(MacroContext* c, i32 which) {
    GridCall call;
    const AutoFilterColumn* col = FilterColumnOf(c, &call);
    if (col == nullptr) return;
    StrBuf buf{};
    if (IsFilterColumnActive(col)) {
        // A top or bottom filter is shown as a comparison with its stored threshold, for example
        // >= followed by 10 for a top filter whose threshold is 10. It has no second criterion, so
        // Criteria2 stays empty.
        if (col->topMode) {
            if (which == 1) {
                StrBufAppend(&buf, col->top ? u">=" : u"<=");
                StrBufAppendNumber(&buf, col->threshold);
            }
        } else if (which == 1) {
            AppendCriterion(&buf, col->condition1);
        } else if (col->condition2.kind != 0) {
            AppendCriterion(&buf, col->condition2);
        }
    }
    PushBuffer(c, &buf);
}
void FilterCriteria1(MacroContext* c) { FilterCriteria(c, 1); }
void FilterCriteria2(MacroContext* c) { FilterCriteria(c, 2); }

void FilterOn(MacroContext* c) {
    GridCall call;
    if (const AutoFilterColumn* col = FilterColumnOf(c, &call))
        PushBoolean(c, MacroTypeBoolean, IsFilterColumnActive(col) != 0);
}

// Raises an error for a column that does not filter, so macros should test Filter.On first.
void FilterCount(MacroContext* c) {
    GridCall call;
    const AutoFilterColumn* col = FilterColumnOf(c, &call);
    if (col == nullptr) return;
    if (!IsFilterColumnActive(col)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    // A top or bottom filter counts as one criterion whatever condition2 holds; otherwise the
    // count is 2 only when a second condition is set.
    PushLong(c, MacroTypeLong, MacroTypeLong, col->topMode || col->condition2.kind == 0 ? 1 : 2);
}

void FilterOperator(MacroContext* c) {
    GridCall call;
    const AutoFilterColumn* col = FilterColumnOf(c, &call);
    if (col == nullptr) return;
    // 0 is what an inactive column reads. For an active one, 1 and 2 join two conditions with And
    // or Or, 3 and 4 are top and bottom by items, 5 and 6 top and bottom by percent, and 7 is a
    // single condition. The top mode is tested first because it overrides the conditions.
    i32 op = 0;
    if (IsFilterColumnActive(col)) {
        if (col->topMode)
            op = col->percent ? (col->top ? 5 : 6) : (col->top ? 3 : 4);
        else if (col->condition2.kind != 0)
            op = col->orJoin ? 2 : 1;
        else
            op = 7;
    }
    PushLong(c, MacroTypeLong, MacroTypeLong, op);
}

// The parent is still available when the filter column is gone, because FilterColumnOf has
// resolved the sheet by then. That one error is taken back before the push; any other, such as
// ErrObjectGone, stays pending and nothing is pushed.
void FilterParent(MacroContext* c) {
    GridCall call;
    if (FilterColumnOf(c, &call) != nullptr || c->pendingError == ErrObjectDefined) {
        if (c->pendingError == ErrObjectDefined) c->pendingError = 0;
        PushAutoFilterOf(c, call.t);
    }
}

// ---- Sort, SortFields and SortField ------------------------------------------------------

void SortApply(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    // A request without keys is left alone without an error, so Apply right after SortFields.Clear
    // does nothing.
    if (call.g->sortRequest.keys.count > 0) SortRange(call.t.bookIndex, call.t.sheetIndex);
}

// Header, MatchCase and Orientation can be read and assigned, so the member pushes a property of
// the given kind instead of a value. The get and let handlers registered for that kind in
// InstallFilterClasses do the actual work.
void PushSortKind(MacroContext* c, MacroToken kind) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushSheet(c, kind, call.t.book, call.t.sheet);
}
void SortHeader(MacroContext* c) { PushSortKind(c, KindSortHeader); }
void SortMatchCase(MacroContext* c) { PushSortKind(c, KindSortMatchCase); }
void SortOrientation(MacroContext* c) { PushSortKind(c, KindSortOrientation); }

void SortParent(MacroContext* c) { AutoFilterParent(c); }

void SortRng(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call))
        PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &call.g->sortRequest.range);
}

const char16_t* const kRngNames[] = {nullptr, u"Rng"};

// Only the area changes; the keys keep their offsets and so follow the new range. A key with
// offset 2 means the third column of whatever range is set when rows are sorted. An argument that
// does not resolve leaves the old range in place.
void SortSetRange(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 2, 2, kRngNames, &call)) return;
    RangeTarget r;
    if (ResolveRangeArgLive(c, call.args[1], &r)) call.g->sortRequest.range = r.area;
}

void PushSortFieldOf(MacroContext* c, const RangeTarget& t, i32 index) {
    PushSortField(c, MacroClassSortField, MacroClassSortField, t.book, t.sheet, index);
}

void SortSortFields(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 2, kIndexNames, &call)) return;
    if (IsMissingArg(call.args[1])) {
        PushSortFields(c, MacroClassSortFields, MacroClassSortFields, call.t.book, call.t.sheet);
        return;
    }
    i32 index = 0;
    if (IndexArg(c, call.args[1], call.g->sortRequest.keys.count, &index)) PushSortFieldOf(c, call.t, index);
}

// Reads 1 for a header and 2 for none. The "guess" setting is not stored as a state of its own, so
// a macro that writes 0 reads back 1 or 2. A result of 0 goes with a failed lookup.
i32 SortHeaderGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    if (!GridOfProperty(c, p, &t, &g)) return 0;
    return g->sortRequest.hasHeader ? 1 : 2;
}

void SortHeaderLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    if (!GridOfProperty(c, p, &t, &g)) return;
    switch (value) {
        case 0: GuessSortHeader(t.bookIndex, t.sheetIndex); break;
        case 1: g->sortRequest.hasHeader = 1; break;
        case 2: g->sortRequest.hasHeader = 0; break;
        default: RaiseError(c, ErrInvalidCall); break;
    }
}

i32 SortMatchCaseGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    return GridOfProperty(c, p, &t, &g) ? g->sortRequest.matchCase != 0 : 0;
}

void SortMatchCaseLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    if (GridOfProperty(c, p, &t, &g)) g->sortRequest.matchCase = value != 0;
}

// Orientation follows the constants' published meaning: 1 (xlTopToBottom,
// also xlSortColumns) reorders the rows, 2 (xlLeftToRight, also xlSortRows)
// the columns, and a fresh request reads 1.  Recorded macros rely on this
// reading, the opposite of taking 1 as "by columns"; Range.Sort reads its
// Orientation argument the same way.
i32 SortOrientationGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    if (!GridOfProperty(c, p, &t, &g)) return 0;
    return g->sortRequest.byColumns ? 2 : 1;
}

// Decides how key offsets are understood: as rows when byColumns is set, as columns otherwise.
// Existing keys are not converted, so macros should set the orientation before they add keys.
void SortOrientationLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    if (!GridOfProperty(c, p, &t, &g)) return;
    if (value != 1 && value != 2) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    g->sortRequest.byColumns = value == 2;
}

// The key offset of a Range inside the sort Area; 0 with error 13 or 5.
i32 KeyOffset(MacroContext* c, const SortSpec& request, MacroToken handle, i32* offset) {
    RangeTarget key;
    if (!ResolveRangeArgLive(c, handle, &key)) return 0;
    const Area& a = request.range;
    if (request.byColumns) {
        if (key.area.firstRow < a.firstRow || key.area.firstRow > a.lastRow) {
            RaiseError(c, ErrInvalidCall);
            return 0;
        }
        *offset = key.area.firstRow - a.firstRow;
    } else {
        if (key.area.firstColumn < a.firstColumn || key.area.firstColumn > a.lastColumn) {
            RaiseError(c, ErrInvalidCall);
            return 0;
        }
        *offset = key.area.firstColumn - a.firstColumn;
    }
    return 1;
}

const char16_t* const kAddNames[] = {nullptr, u"Key", u"SortOn", u"Order", u"CustomOrder", u"DataOption"};

void SortFieldsAdd(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 2, 6, kAddNames, &call)) return;
    SortSpec* request = &call.g->sortRequest;
    i32 offset = 0;
    // The minimum of 2 does not ensure that Key itself was given, because named arguments can fill
    // a later slot and leave this one empty.
    if (IsMissingArg(call.args[1])) {
        RaiseError(c, ErrArgNotOptional);
        return;
    }
    if (!KeyOffset(c, *request, call.args[1], &offset)) return;
    SortKey* k = NewSortKey();
    if (k == nullptr || !SortKeyArrayAppend(&request->keys, k)) {
        // Until the append succeeds the key belongs to this function, so it is freed here.
        // Afterwards the array holds it, and it is removed through the SortKeyArray functions.
        FreeSortKey(&k);
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    k->offset = offset;
    if (!IsMissingArg(call.args[3])) {
        i32 order = 0;
        if (!ArgInt(c, call.args[3], &order)) return;
        if (order != 1 && order != 2) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
        k->descending = order == 2;
    }
    // The new key is the last one and so has the lowest priority; its SortField carries the
    // 0-based index count - 1.
    PushSortFieldOf(c, call.t, request->keys.count - 1);
}

// Removes the keys only; the range, header, case and orientation settings of the request stay as
// they are.
void SortFieldsClear(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) SortKeyArrayClear(&call.g->sortRequest.keys, 1);
}

void SortFieldsCount(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.g->sortRequest.keys.count);
}

void SortFieldsItem(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 2, 2, kIndexNames, &call)) return;
    i32 index = 0;
    if (IndexArg(c, call.args[1], call.g->sortRequest.keys.count, &index)) PushSortFieldOf(c, call.t, index);
}

void SortFieldsParent(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushSort(c, MacroClassSort, MacroClassSort, call.t.book, call.t.sheet);
}

// A SortField whose key is gone (deleted or cleared) raises 1004.
i32 SortFieldKey(MacroContext* c, MacroVariable* v, RangeTarget* t, SheetGrid** g, i32* index) {
    if (v != nullptr) ResolveSortField(v, &t->book, &t->bookIndex, &t->sheet, &t->sheetIndex, index);
    if (v == nullptr || t->bookIndex < 0 || t->sheetIndex < 0 || t->sheet == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    *g = SheetGridOf(t->sheet);
    if (*g == nullptr || *index < 0 || *index >= (*g)->sortRequest.keys.count) {
        RaiseError(c, ErrObjectDefined);
        return 0;
    }
    return 1;
}

// Like GridCall, for members of a SortField, which also need the index of their key. Two argument
// slots are enough because ModifyKey, the longest, takes one argument besides the object.
struct FieldCall {
    MacroToken args[2];
    RangeTarget t;
    SheetGrid* g = nullptr;
    i32 index = 0;
};

i32 BeginField(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, FieldCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    return SortFieldKey(c, ObjectOf(c, call->args[0]), &call->t, &call->g, &call->index);
}

void SortFieldDelete(MacroContext* c) {
    FieldCall call;
    if (BeginField(c, 1, 1, nullptr, &call)) SortKeyArrayDelete(&call.g->sortRequest.keys, call.index);
}

// Rebuilds the key's cells from its offset, since the Range given to Add is not kept. For a range
// over rows 0 to 9 and columns 2 to 5 with a header, a key with offset 1 gives column 3, rows 1 to
// 9.
void SortFieldKeyMember(MacroContext* c) {
    FieldCall call;
    if (!BeginField(c, 1, 1, nullptr, &call)) return;
    const SortSpec& request = call.g->sortRequest;
    const i32 offset = request.keys.data[call.index]->offset;
    Area a = request.range;
    if (request.byColumns) {
        a.firstRow = a.lastRow = request.range.firstRow + offset;
        // When columns are reordered the header is the first column, not the first row. It is
        // skipped only if something remains after it, so a range one cell wide keeps its cell.
        if (request.hasHeader && a.firstColumn < a.lastColumn) ++a.firstColumn;
    } else {
        a.firstColumn = a.lastColumn = request.range.firstColumn + offset;
        if (request.hasHeader && a.firstRow < a.lastRow) ++a.firstRow;
    }
    // SetRange does not check existing offsets against a new range, so the computed area is
    // checked before it becomes a Range.
    if (CheckAreaInSheet(c, a)) PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &a);
}

const char16_t* const kKeyNames[] = {nullptr, u"Key"};

// Changes which row or column the key points at and keeps its order and priority. If the new key
// lies outside the sort range, the old offset stays.
void SortFieldModifyKey(MacroContext* c) {
    FieldCall call;
    if (!BeginField(c, 2, 2, kKeyNames, &call)) return;
    i32 offset = 0;
    if (KeyOffset(c, call.g->sortRequest, call.args[1], &offset))
        call.g->sortRequest.keys.data[call.index]->offset = offset;
}

void PushFieldKind(MacroContext* c, MacroToken kind) {
    FieldCall call;
    if (BeginField(c, 1, 1, nullptr, &call)) PushSortField(c, kind, kind, call.t.book, call.t.sheet, call.index);
}
void SortFieldOrder(MacroContext* c) { PushFieldKind(c, KindSortFieldOrder); }
void SortFieldPriority(MacroContext* c) { PushFieldKind(c, KindSortFieldPriority); }

void SortFieldParent(MacroContext* c) {
    FieldCall call;
    if (BeginField(c, 1, 1, nullptr, &call))
        PushSortFields(c, MacroClassSortFields, MacroClassSortFields, call.t.book, call.t.sheet);
}

i32 SortFieldOrderGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    i32 index = 0;
    if (!SortFieldKey(c, p, &t, &g, &index)) return 0;
    return g->sortRequest.keys.data[index]->descending ? 2 : 1;
}

void SortFieldOrderLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    i32 index = 0;
    if (!SortFieldKey(c, p, &t, &g, &index)) return;
    if (value != 1 && value != 2) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    g->sortRequest.keys.data[index]->descending = value == 2;
}

// Priority is the 1-based position in the key array, so no separate number is stored. 0 goes with
// a failed lookup.
i32 SortFieldPriorityGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    i32 index = 0;
    return SortFieldKey(c, p, &t, &g, &index) ? index + 1 : 0;
}

// Moves the key to the wanted position and shifts the ones in between by one place, keeping their
// relative order. Values outside 1 to the key count raise an error and move nothing.
void SortFieldPriorityLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    i32 index = 0;
    if (!SortFieldKey(c, p, &t, &g, &index)) return;
    SortKeyArray* keys = &g->sortRequest.keys;
    if (value < 1 || value > keys->count) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    // The pointer is saved first because the shift overwrites its slot. With keys A B C D, giving
    // A priority 3 shifts B and C down to slots 0 and 1 and writes A into slot 2: B C A D. If the
    // priority does not change, neither loop runs and the key is written back in place.
    SortKey* moved = keys->data[index];
    if (value - 1 > index)
        for (i32 i = index; i < value - 1; ++i) keys->data[i] = keys->data[i + 1];
    else
        for (i32 i = index; i > value - 1; --i) keys->data[i] = keys->data[i - 1];
    keys->data[value - 1] = moved;
}

// ---- Worksheet members -----------------------------------------------------------------------

void WorksheetAutoFilterMember(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    if (IsAutoFilterMode(call.g))
        PushAutoFilterOf(c, call.t);
    else
        PushObjectType(c, MacroClassAutoFilter, MacroTypeNothing);
}

void WorksheetAutoFilterModeMember(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    // Having a grid is not enough for this property; the sheet must also be of the worksheet type.
    if (call.t.sheet->type != SheetWorksheet) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    PushSheet(c, KindWorksheetAutoFilterMode, call.t.book, call.t.sheet);
}

i32 AutoFilterModeGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    return GridOfProperty(c, p, &t, &g) ? IsAutoFilterMode(g) != 0 : 0;
}

// Assigning only switches the filter off. A nonzero value, or zero when no AutoFilter is on, has
// no effect and raises no error of its own.
void AutoFilterModeLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    SheetGrid* g = nullptr;
    if (!GridOfProperty(c, p, &t, &g) || value != 0 || !IsAutoFilterMode(g)) return;
    TurnOffAutoFilter(t.bookIndex, t.sheetIndex);
}

void WorksheetFilterModeMember(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call))
        PushBoolean(c, MacroTypeBoolean, IsSheetFiltered(call.t.bookIndex, call.t.sheetIndex) != 0);
}

// Does the same as AutoFilter.ShowAllData but also pushes True as its result.
void WorksheetShowAllDataMember(MacroContext* c) {
    GridCall call;
    if (!BeginGrid(c, 1, 1, nullptr, &call)) return;
    ShowAllFilterData(call.t, call.g);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void WorksheetSortMember(MacroContext* c) {
    GridCall call;
    if (BeginGrid(c, 1, 1, nullptr, &call)) PushSort(c, MacroClassSort, MacroClassSort, call.t.book, call.t.sheet);
}

// clang-format off
const MemberRow kAutoFilterMembers[] = {
    {u"Application", MemberApplication}, {u"ApplyFilter", AutoFilterApplyFilter}, {u"Creator", MemberCreator},
    {u"FilterMode", AutoFilterFilterMode}, {u"Filters", AutoFilterFilters}, {u"Parent", AutoFilterParent},
    {u"Range", AutoFilterRange}, {u"ShowAllData", AutoFilterShowAllData}, {u"Sort", nullptr},
};
const MemberRow kFiltersMembers[] = {
    {u"Application", MemberApplication}, {u"Count", FiltersCount}, {u"Creator", MemberCreator},
    {u"Item", FiltersItem}, {u"Parent", FiltersParent},
};
const MemberRow kFilterMembers[] = {
    {u"Application", MemberApplication}, {u"Count", FilterCount}, {u"Creator", MemberCreator},
    {u"Criteria1", FilterCriteria1}, {u"Criteria2", FilterCriteria2}, {u"On", FilterOn},
    {u"Operator", FilterOperator}, {u"Parent", FilterParent},
};
const MemberRow kSortMembers[] = {
    {u"Application", MemberApplication}, {u"Apply", SortApply}, {u"Creator", MemberCreator},
    {u"Header", SortHeader}, {u"MatchCase", SortMatchCase}, {u"Orientation", SortOrientation},
    {u"Parent", SortParent}, {u"Rng", SortRng}, {u"SetRange", SortSetRange}, {u"SortFields", SortSortFields},
    {u"SortMethod", nullptr},
};
const MemberRow kSortFieldsMembers[] = {
    {u"Add", SortFieldsAdd}, {u"Application", MemberApplication}, {u"Clear", SortFieldsClear},
    {u"Count", SortFieldsCount}, {u"Creator", MemberCreator}, {u"Item", SortFieldsItem},
    {u"Parent", SortFieldsParent}, {u"Add2", nullptr},
};
const MemberRow kSortFieldMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Delete", SortFieldDelete},
    {u"Key", SortFieldKeyMember}, {u"ModifyKey", SortFieldModifyKey}, {u"Order", SortFieldOrder},
    {u"Parent", SortFieldParent}, {u"Priority", SortFieldPriority},
    {u"CustomOrder", nullptr}, {u"DataOption", nullptr}, {u"SetIcon", nullptr}, {u"SortOn", nullptr},
    {u"SortOnValue", nullptr},
};
// clang-format on

MemberIndex AutoFilterIndex, FiltersIndex, FilterIndex, SortIndex, SortFieldsIndex, SortFieldIndex;
// One plain function per class, because the model's member slots hold functions that receive only
// the context and the member token. Each passes the token to the index of its own class, which
// InstallFilterClasses must have built first.
void AutoFilterMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, AutoFilterIndex, w); }
void FiltersMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, FiltersIndex, w); }
void FilterMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, FilterIndex, w); }
void SortMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, SortIndex, w); }
void SortFieldsMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, SortFieldsIndex, w); }
void SortFieldMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, SortFieldIndex, w); }

} // namespace

// The implementations are local to the unnamed namespace; these five forwarders give them names
// that other source files can link to.
void WorksheetAutoFilter(MacroContext* c) { WorksheetAutoFilterMember(c); }
void WorksheetAutoFilterMode(MacroContext* c) { WorksheetAutoFilterModeMember(c); }
void WorksheetFilterMode(MacroContext* c) { WorksheetFilterModeMember(c); }
void WorksheetShowAllData(MacroContext* c) { WorksheetShowAllDataMember(c); }
void WorksheetSort(MacroContext* c) { WorksheetSortMember(c); }

// Connects the classes to the object model and has to run before a macro uses them. A new member
// needs a table row; a new assignable property also needs its own kind and a get and let pair
// below.
void InstallFilterClasses(MacroObjectModel* model) {
    BuildMemberIndex(&AutoFilterIndex, kAutoFilterMembers);
    BuildMemberIndex(&FiltersIndex, kFiltersMembers);
    BuildMemberIndex(&FilterIndex, kFilterMembers);
    BuildMemberIndex(&SortIndex, kSortMembers);
    BuildMemberIndex(&SortFieldsIndex, kSortFieldsMembers);
    BuildMemberIndex(&SortFieldIndex, kSortFieldMembers);
    model->members[MemberSlotAutoFilter] = AutoFilterMembers;
    model->members[MemberSlotFilters] = FiltersMembers;
    model->members[MemberSlotFilter] = FilterMembers;
    model->members[MemberSlotSort] = SortMembers;
    model->members[MemberSlotSortFields] = SortFieldsMembers;
    model->members[MemberSlotSortField] = SortFieldMembers;
    // A get and its let must use the same kind, since the slot computed from it is the only link
    // between the property a member pushes and the handlers that serve it.
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    model->intGet[slot(KindSortHeader)] = SortHeaderGet;
    model->intLet[slot(KindSortHeader)] = SortHeaderLet;
    model->intGet[slot(KindSortMatchCase)] = SortMatchCaseGet;
    model->intLet[slot(KindSortMatchCase)] = SortMatchCaseLet;
    model->intGet[slot(KindSortOrientation)] = SortOrientationGet;
    model->intLet[slot(KindSortOrientation)] = SortOrientationLet;
    model->intGet[slot(KindSortFieldOrder)] = SortFieldOrderGet;
    model->intLet[slot(KindSortFieldOrder)] = SortFieldOrderLet;
    model->intGet[slot(KindSortFieldPriority)] = SortFieldPriorityGet;
    model->intLet[slot(KindSortFieldPriority)] = SortFieldPriorityLet;
    model->intGet[slot(KindWorksheetAutoFilterMode)] = AutoFilterModeGet;
    model->intLet[slot(KindWorksheetAutoFilterMode)] = AutoFilterModeLet;
}
