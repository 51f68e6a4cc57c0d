// Range search, replace, sort and filter: the published argument codes
// turned into the settings of the find, sort and filter engines, run on
// the Range's workbook, sheet and Area.  The find settings are shared with
// the Find and Replace dialogs, so what a macro leaves out keeps the value
// of the last search.
#include "editing/autofilter.h"
#include "editing/findreplace.h"
#include "editing/sort.h"
#include "foundation/memory.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

// Passes the published codes through ArgInt. A 0 means the value could not be read, and callers
// then return at once without storing anything for that argument.
i32 ArgCode(MacroContext* c, MacroToken handle, i32* value) { return ArgInt(c, handle, value); }

// Raises the error and returns 0, so a check can fail in one statement as "return Refuse(c)" and
// its caller stops on the 0.
i32 Refuse(MacroContext* c) {
    RaiseError(c, ErrInvalidCall);
    return 0;
}

// LookIn, LookAt and SearchOrder into the find settings; 0 with the error.
i32 StoreLookIn(MacroContext* c, MacroToken handle) {
    if (IsMissingArg(handle)) return 1;
    i32 v = 0;
    if (!ArgCode(c, handle, &v)) return 0;
    // The codes are matched one by one, and two of them share the comments setting. An unlisted
    // code leaves lookIn as it was and raises the error.
    switch (v) {
        case -4123: FindSettings.lookIn = FindInFormulas; return 1;
        case -4163: FindSettings.lookIn = FindInValues; return 1;
        case -4144:
        case -4184: FindSettings.lookIn = FindInComments; return 1;
        default: return Refuse(c);
    }
}

i32 StoreLookAt(MacroContext* c, MacroToken handle) {
    if (IsMissingArg(handle)) return 1;
    i32 v = 0;
    if (!ArgCode(c, handle, &v)) return 0;
    // The range check comes before the store, so a code such as 3 raises the error and leaves
    // wholeCell unchanged. Code 1 means the whole cell must match and 2 accepts a part.
    if (v != 1 && v != 2) return Refuse(c);
    FindSettings.wholeCell = v == 1;
    return 1;
}

i32 StoreSearchOrder(MacroContext* c, MacroToken handle) {
    if (IsMissingArg(handle)) return 1;
    i32 v = 0;
    if (!ArgCode(c, handle, &v)) return 0;
    if (v != 1 && v != 2) return Refuse(c);
    FindSettings.searchOrder = v == 1 ? FindByRows : FindByColumns;
    return 1;
}

// The search (and replacement) text into the settings.
i32 StoreTexts(MacroContext* c, MacroToken what, MacroToken replacement) {
    // A replacement token of 0 means the caller has no replacement at all, which is how RangeFind
    // calls it. The stored replacement text is then handed back to SetFindText, so a Find does not
    // wipe what an earlier Replace used. Both buffers belong to this function and are freed on the
    // failure path as well as after the store.
    char16_t* find = nullptr;
    char16_t* replace = nullptr;
    if (!MacroValueToString(c, what, &find)) return 0;
    if (replacement != 0 && !MacroValueToString(c, replacement, &replace)) {
        FreeBlock(&find);
        return 0;
    }
    SetFindText(find, replacement != 0 ? replace : FindSettings.replaceText);
    FreeBlock(&find);
    FreeBlock(&replace);
    return 1;
}

const char16_t* const kFindNames[] = {nullptr,      u"What",        u"After",           u"LookIn",
                                      u"LookAt",    u"SearchOrder", u"SearchDirection", u"MatchCase",
                                      u"MatchByte", u"SearchFormat"};

void RangeFind(MacroContext* c) {
    MacroToken a[10];
    RangeTarget t;
    // The object itself fills slot 0, so the minimum of 2 means the range plus What. The later
    // check on a[1] is still needed because a slot can be fetched and yet be marked as missing.
    if (!FetchMacroArgs(c, 2, 10, kFindNames, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    if (IsMissingArg(a[1])) {
        RaiseError(c, ErrArgNotOptional);
        return;
    }
    if (!StoreTexts(c, a[1], 0)) return;
    // Without After the search starts from the first cell of the range. With After only the top
    // left cell of that range counts, so an After covering rows 3 to 8 starts at row 3.
    i32 startRow = t.area.firstRow, startColumn = t.area.firstColumn;
    if (!IsMissingArg(a[2])) {
        RangeTarget after;
        if (!ResolveRangeArgLive(c, a[2], &after)) return;
        startRow = after.area.firstRow;
        startColumn = after.area.firstColumn;
    }
    if (!StoreLookIn(c, a[3]) || !StoreLookAt(c, a[4]) || !StoreSearchOrder(c, a[5])) return;
    // Direction and MatchCase do not carry over from the last search here: left out, they become
    // forward and case-insensitive. LookIn, LookAt and SearchOrder do carry over, because their
    // Store functions return early on a missing argument.
    i32 direction = 1;
    if (!IsMissingArg(a[6])) {
        if (!ArgCode(c, a[6], &direction)) return;
        if (direction != 1 && direction != 2) {
            Refuse(c);
            return;
        }
    }
    FindSettings.direction = direction == 1 ? FindNext : FindPrevious;
    i32 matchCase = 0, unused = 0;
    if (!IsMissingArg(a[7]) && !ArgBool(c, a[7], &matchCase)) return;
    FindSettings.matchCase = matchCase != 0;
    if (!IsMissingArg(a[8]) && !ArgBool(c, a[8], &unused)) return;
    if (!IsMissingArg(a[9]) && !ArgBool(c, a[9], &unused)) return;
    FindSettings.within = 0;
    // The pattern call takes no arguments and works from FindSettings, so text, case and
    // whole-cell settings must be stored before it, and the search must come after it.
    PrepareFindPattern();
    FindResult found{};
    // A sheet without a grid is treated as having no match, so the macro gets Nothing and no
    // error.
    if (SheetGridOf(t.sheet) != nullptr &&
        FindMatchingCell(t.bookIndex, t.sheetIndex, &t.area, startRow, startColumn, &found)) {
        // The row is given twice and then the column twice, which makes a one-cell area: a match
        // at row 4, column 2 becomes {4, 4, 2, 2}.
        const Area cell{found.row, found.row, found.column, found.column};
        PushRange(c, MacroClassRange, MacroClassRange, t.book, t.sheet, &cell);
        return;
    }
    // No match is a normal result. The macro receives Nothing declared as a Range, which it can
    // test with Is Nothing.
    PushObjectType(c, MacroClassRange, MacroTypeNothing);
}

const char16_t* const kReplaceNames[] = {nullptr,      u"What",      u"Replacement",  u"LookAt",       u"SearchOrder",
                                         u"MatchCase", u"MatchByte", u"SearchFormat", u"ReplaceFormat"};

void RangeReplace(MacroContext* c) {
    MacroToken a[9];
    RangeTarget t;
    if (!FetchMacroArgs(c, 3, 9, kReplaceNames, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    if (IsMissingArg(a[1]) || IsMissingArg(a[2])) {
        RaiseError(c, ErrArgNotOptional);
        return;
    }
    if (!StoreTexts(c, a[1], a[2])) return;
    if (!StoreLookAt(c, a[3]) || !StoreSearchOrder(c, a[4])) return;
    // Unlike RangeFind, an omitted MatchCase keeps the stored value here, so the case setting of
    // an earlier search still applies to the replacement.
    if (!IsMissingArg(a[5])) {
        i32 matchCase = 0;
        if (!ArgBool(c, a[5], &matchCase)) return;
        FindSettings.matchCase = matchCase != 0;
    }
    PrepareFindPattern();
    if (SheetGridOf(t.sheet) != nullptr) ReplaceAllInSheet(t.bookIndex, t.sheetIndex, &t.area, 1, nullptr);
    MarkWorkbookChanged(t.book);
}

const char16_t* const kSortNames[] = {nullptr,       u"Key1",        u"Order1",      u"Key2",
                                      u"Type",       u"Order2",      u"Key3",        u"Order3",
                                      u"Header",     u"OrderCustom", u"MatchCase",   u"Orientation",
                                      u"SortMethod", u"DataOption1", u"DataOption2", u"DataOption3"};

// Appends the key a Range names, as an offset inside the sorted Area.
i32 AppendSortKey(MacroContext* c, const RangeTarget& t, SortSpec* request, MacroToken handle) {
    // The key range only names a line: its first column, or its first row when columns are sorted,
    // is used and its size is ignored. With a sorted area of columns 1 to 4 and a key in column 3,
    // the stored offset is 3 - 1 = 2. Keys from another sheet or outside the area are refused,
    // since an offset could not describe them.
    RangeTarget key;
    if (!ResolveRangeArgLive(c, handle, &key)) return 0;
    if (key.book != t.book || key.sheet != t.sheet) return Refuse(c);
    i32 offset = 0;
    if (request->byColumns) {
        if (key.area.firstRow < t.area.firstRow || key.area.firstRow > t.area.lastRow) return Refuse(c);
        offset = key.area.firstRow - t.area.firstRow;
    } else {
        if (key.area.firstColumn < t.area.firstColumn || key.area.firstColumn > t.area.lastColumn) return Refuse(c);
        offset = key.area.firstColumn - t.area.firstColumn;
    }
    SortKey* k = NewSortKey();
    if (k == nullptr) {
        RaiseError(c, ErrOutOfMemory);
        return 0;
    }
    k->offset = offset;
    // Once the append succeeds the request owns the key. Until then this function does, so a
    // failed append has to free it.
    if (!SortKeyArrayAppend(&request->keys, k)) {
        FreeSortKey(&k);
        RaiseError(c, ErrOutOfMemory);
        return 0;
    }
    return 1;
}

i32 ApplySortOrder(MacroContext* c, SortSpec* request, MacroToken order, i32 keyGiven) {
    if (IsMissingArg(order)) return 1;
    i32 v = 0;
    if (!ArgCode(c, order, &v)) return 0;
    if (v != 1 && v != 2) return Refuse(c);
    // The order goes to the key appended last, so this must run straight after AppendSortKey for
    // the same key. An order whose key was left out is still checked for 1 or 2 but changes
    // nothing, which keeps it from overwriting the direction of the key before it.
    if (keyGiven && request->keys.count > 0) request->keys.data[request->keys.count - 1]->descending = v == 2;
    return 1;
}

void RangeSort(MacroContext* c) {
    MacroToken a[16];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 16, kSortNames, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    // The request lives in the grid because GuessSortHeader and SortRange receive just the
    // workbook and sheet indexes and have to find the settings there.
    SortSpec* request = &g->sortRequest;
    Area area = t.area;
    if (area.firstRow != area.lastRow || area.firstColumn != area.lastColumn) ClipAreaToUsedCells(g, &area);
    // Clipping can leave an inverted area when the range holds no used cells. The range as given
    // is then used again.
    if (area.lastRow < area.firstRow || area.lastColumn < area.firstColumn) area = t.area;
    ClearSortSpec(request);
    request->range = area;
    // AppendSortKey measures offsets from t.area, so it must see the same clipped area as
    // request->range. With the unclipped one, a key's offset could point at the wrong column.
    t.area = area;
    i32 v = 0;
    // Orientation follows the constants' published meaning: 1 (xlTopToBottom,
    // xlSortColumns) sorts the rows from top to bottom by key columns, 2
    // (xlLeftToRight, xlSortRows) sorts the columns from left to right by
    // key rows; omitted, the rows are sorted.  Recorded macros rely on this
    // reading, the opposite of taking 1 as "by columns".
    request->byColumns = 0;
    if (!IsMissingArg(a[11])) {
        if (!ArgCode(c, a[11], &v)) return;
        if (v != 1 && v != 2) {
            Refuse(c);
            return;
        }
        request->byColumns = v == 1 ? 0 : 1;
    }
    i32 guess = 0;
    request->hasHeader = 0;
    if (!IsMissingArg(a[8])) {
        if (!ArgCode(c, a[8], &v)) return;
        if (v < 0 || v > 2) {
            Refuse(c);
            return;
        }
        // Header 0 asks for a guess, 1 says there is a header and 2 that there is none. For a
        // guess hasHeader stays 0 until GuessSortHeader runs, after the keys are in place and
        // before the sort.
        guess = v == 0;
        request->hasHeader = v == 1;
    }
    i32 matchCase = 0;
    if (!IsMissingArg(a[10]) && !ArgBool(c, a[10], &matchCase)) return;
    request->matchCase = matchCase != 0;
    // The slots are uneven because Type sits between Key2 and Order2 in the argument list: Key2 is
    // slot 3, but its order is slot 5.
    const MacroToken keys[3] = {a[1], a[3], a[6]};
    const MacroToken orders[3] = {a[2], a[5], a[7]};
    for (i32 i = 0; i < 3; ++i) {
        const i32 given = !IsMissingArg(keys[i]);
        if (given && !AppendSortKey(c, t, request, keys[i])) return;
        if (!ApplySortOrder(c, request, orders[i], given)) return;
    }
    if (guess) GuessSortHeader(t.bookIndex, t.sheetIndex);
    // Without keys every line compares equal and keeps its place.
    if (request->keys.count > 0) SortRange(t.bookIndex, t.sheetIndex);
    MarkWorkbookChanged(t.book);
    PushBoolean(c, MacroTypeBoolean, 1);
}

const char16_t* const kAutoFilterNames[] = {nullptr,      u"Field",    u"Criteria1",      u"Operator",
                                            u"Criteria2", u"SubField", u"VisibleDropDown"};

void RangeAutoFilter(MacroContext* c) {
    MacroToken a[7];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 7, kAutoFilterNames, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr || t.sheet->type != SheetWorksheet) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    // The member works as a switch: if the sheet is already in a filter mode it is turned off and
    // the range plays no part.
    if (IsAnyFilterMode(g)) {
        TurnOffAutoFilter(t.bookIndex, t.sheetIndex);
    } else {
        Area list = t.area;
        // A single cell stands for the block of data around it, while a larger range is taken as
        // given, cut to the used cells. If what remains is still one cell or is empty, no filter
        // is turned on, yet the result is True.
        if (IsSingleCellArea(&list)) {
            ExpandToCurrentRegion(g, list.firstRow, list.firstColumn, &list);
        } else {
            ClipAreaToUsedCells(g, &list);
        }
        if (!IsSingleCellArea(&list) && list.firstRow <= list.lastRow && list.firstColumn <= list.lastColumn)
            TurnOnAutoFilter(t.bookIndex, t.sheetIndex, &list);
    }
    PushBoolean(c, MacroTypeBoolean, 1);
}

const char16_t* const kAdvancedNames[] = {nullptr, u"Action", u"CriteriaRange", u"CopyToRange", u"Unique"};

void RangeAdvancedFilter(MacroContext* c) {
    MacroToken a[5];
    RangeTarget t;
    if (!FetchMacroArgs(c, 2, 5, kAdvancedNames, a) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) return;
    AdvancedFilterSpec request{};
    i32 action = 0;
    if (IsMissingArg(a[1])) {
        RaiseError(c, ErrArgNotOptional);
        return;
    }
    if (!ArgCode(c, a[1], &action)) return;
    if (action != 1 && action != 2) {
        Refuse(c);
        return;
    }
    request.action = action;
    request.list = SheetRange{t.bookIndex, t.sheetIndex, t.area};
    // One variable serves both optional ranges, because its parts are copied into the request
    // before it is resolved again. Each SheetRange carries its own workbook and sheet index, so
    // criteria and destination may lie on other sheets than the list.
    RangeTarget part;
    if (!IsMissingArg(a[2])) {
        if (!ResolveRangeArgLive(c, a[2], &part)) return;
        request.hasCriteria = 1;
        request.criteria = SheetRange{part.bookIndex, part.sheetIndex, part.area};
    }
    if (!IsMissingArg(a[3])) {
        if (!ResolveRangeArgLive(c, a[3], &part)) return;
        request.hasCopyTo = 1;
        request.copyTo = SheetRange{part.bookIndex, part.sheetIndex, part.area};
    }
    i32 unique = 0;
    if (!IsMissingArg(a[4]) && !ArgBool(c, a[4], &unique)) return;
    request.uniqueRecords = unique != 0;
    if (SheetGridOf(t.sheet) != nullptr) RunAdvancedFilter(&request);
}

} // namespace

// The working functions sit in the unnamed namespace and cannot be named from other files. These
// one-line functions are the entry points with external linkage.
void RangeFindMember(MacroContext* c) { RangeFind(c); }
void RangeReplaceMember(MacroContext* c) { RangeReplace(c); }
void RangeSortMember(MacroContext* c) { RangeSort(c); }
void RangeAutoFilterMember(MacroContext* c) { RangeAutoFilter(c); }
void RangeAdvancedFilterMember(MacroContext* c) { RangeAdvancedFilter(c); }
