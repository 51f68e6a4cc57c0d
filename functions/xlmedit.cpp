// The macro commands that justify, go to, paste, name the data-tool ranges,
// show filtered rows, hide and show workbooks, wait and quit.  They act on
// the active workbook and its active sheet through XlmCommands.
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "functions/xlmhost.h"
#include "model/appoptions.h"
#include "model/textrecognition.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/externsheets.h"
#include "model/filterstate.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "numeric/calendar.h"
#include "foundation/dates.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/timeclock.h"

namespace {

SheetGrid* ActiveGrid(i32* sheet) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return nullptr;
    *sheet = b->activeSheet;
    return SheetGridOf(SheetAt(CurrentBook, b->activeSheet));
}

// Whether a cell of the area is the one the running macro executes.
i32 HoldsRunningCell(i32 book, i32 sheet, const Area& a) {
    XlmRunView v;
    if (!XlmRunning(&v)) return 0;
    return v.book == book && v.sheet == sheet && v.row >= a.firstRow && v.row <= a.lastRow &&
           v.column >= a.firstColumn && v.column <= a.lastColumn;
}

void NameSelection(CellValue* result, i32 builtin) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr) return SetFlowSignal130(result);
    if (!XlmCommands.DefineBuiltinName(CurrentBook, sheet, builtin, &g->selection)) return SetFlowSignal130(result);
    SetTrue(result);
}

double LocalNow() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    return DateToSerial(st.wYear, st.wMonth, st.wDay) +
           TimeToDayFraction(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

} // namespace

void FnJUSTIFY(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (XlmCommands.JustifySelection())
        SetTrue(result);
    else
        SetFlowSignal130(result);
}

void FnFORMULA_GOTO(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 corner = 0;
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &corner)) return;
    i32 book = -1, sheet = -1;
    Area area{};
    if (XlmGiven(args, argc, 0)) {
        if (args[0].tag == ValRefList && args[0].refs->areas.count > 1) return SetErrValue(result);
        SheetSpan span{};
        if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
        if (span.firstSheet != span.lastSheet) return SetErrValue(result);
        book = span.book;
        sheet = span.firstSheet;
    } else {
        const Workbook* b = BookAt(CurrentBook);
        if (b == nullptr) return SetFalse(result);
        book = b->goToBook;
        sheet = b->goToSheet;
        area = b->goToSelection;
        if (SheetAt(book, sheet) == nullptr) return SetFalse(result);
    }
    SetBoolean(result, XlmCommands.GoToRange(book, sheet, &area, corner != 0) ? 1 : 0);
}

void FnSET_CRITERIA(CellValue*, i32, CellValue* result, const EvalContext*) { NameSelection(result, BuiltinCriteria); }
void FnSET_DATABASE(CellValue*, i32, CellValue* result, const EvalContext*) { NameSelection(result, BuiltinDatabase); }
void FnSET_EXTRACT(CellValue*, i32, CellValue* result, const EvalContext*) { NameSelection(result, BuiltinExtract); }

void FnFILTER_SHOW_ALL(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr || !IsSheetFiltered(CurrentBook, sheet)) return SetFalse(result);
    XlmCommands.ShowAllData();
    SetTrue(result);
}

void FnPASTE_SPECIAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    if (HoldsRunningCell(CurrentBook, sheet, g->selection)) return SetFlowSignal130(result);
    double mode = 1, operation = 1;
    u32 skip = 0, transpose = 0;
    if (XlmGiven(args, argc, 0) && !XlmToNumber(&args[0], ctx, result, &mode)) return;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &operation)) return;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &skip)) return;
    if (XlmGiven(args, argc, 3) && !XlmToBool(&args[3], ctx, result, &transpose)) return;
    i32 m = XlmTruncate(mode), op = XlmTruncate(operation);
    if (m < 1 || m > 6) m = 1;
    if (op < 1 || op > 5) op = 1;
    const Area at = g->selection;
    XlmCommands.PasteSpecialAt(CurrentBook, sheet, &at, m, op, skip != 0, transpose != 0);
    SetTrue(result);
}

void FnHIDE(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (AppUiState.cellEditMode != 0 || BookAt(CurrentBook) == nullptr) return SetFlowSignal130(result);
    XlmCommands.HideWorkbook(CurrentBook);
    SetTrue(result);
}

void FnUNHIDE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 book = -1;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        book = FindWorkbookByName(&OpenWorkbooks, args[0].text);
        if (book >= 0 && OpenWorkbooks.data[book]->windowState != WindowHidden) book = -1;
    } else {
        for (i32 i = 0; i < OpenWorkbooks.count && book < 0; ++i)
            if (OpenWorkbooks.data[i]->windowState == WindowHidden) book = i;
    }
    if (book < 0) return SetFlowSignal130(result);
    XlmCommands.UnhideWorkbook(book);
    SetTrue(result);
}

// Waits until a moment: a serial with a date waits for that date and time
// (at once when it has passed), a time of day alone for its next coming.
// The wait sleeps in short steps and ends early at Escape.
void FnWAIT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetTrue(result);
    double when = 0;
    if (!XlmToNumber(&args[0], ctx, result, &when)) return;
    const double now = LocalNow();
    double days = 0;
    if (when >= 1.0) {
        days = when - now;
    } else {
        const double t = when < 0 ? 0 : when, n = now - i64(now);
        days = t < n ? t + 1 - n : t - n;
    }
    const u64 total = days > 0 ? u64(days * 86400000.0) : 0;
    const u64 start = GetTickCount64();
    for (;;) {
        const u64 waited = GetTickCount64() - start;
        if (waited >= total || (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0) break;
        const u64 left = total - waited;
        Sleep(DWORD(left < 100 ? left : 100));
    }
    SetTrue(result);
}

void FnQUIT(CellValue*, i32, CellValue* result, const EvalContext*) {
    XlmCommands.QuitProgram();
    SetFlowSignal129(result);
}

namespace {

// INSERT and EDIT.DELETE with or without their dialog.
void CellsCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 insert, i32 dialog) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr || HoldsRunningCell(CurrentBook, sheet, g->selection) ||
        IsSheetProtected(SheetAt(CurrentBook, sheet)))
        return SetFlowSignal130(result);
    const char16_t* shift = nullptr;
    if (XlmGiven(args, argc, 0) && !(args[0].tag == ValString && args[0].text[0] == 0)) {
        if (args[0].tag == ValError || !XlmToText(&args[0], ctx, result)) return SetFlowSignal130(result);
        double x = 0;
        if (!ParseNumberText(args[0].text, &x)) return SetFlowSignal130(result);
        shift = args[0].text;
    }
    const i32 done = XlmCommands.InsertOrDeleteCells(insert, shift, dialog);
    if (done < 0) return SetFlowSignal130(result);
    SetBoolean(result, done != 0 ? 1 : 0);
}

} // namespace

void FnINSERT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellsCommand(args, argc, result, ctx, 1, 0);
}
void FnINSERT_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellsCommand(args, argc, result, ctx, 1, 1);
}
void FnEDIT_DELETE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellsCommand(args, argc, result, ctx, 0, 0);
}
void FnEDIT_DELETE_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellsCommand(args, argc, result, ctx, 0, 1);
}

namespace {

// A number argument truncated, with its default when not given; 0 with the
// conversion's error in result.
i32 NumberArg(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, i32 fallback, i32* out) {
    *out = fallback;
    if (!XlmGiven(args, argc, i)) return 1;
    double x = 0;
    if (!XlmToNumber(&args[i], ctx, result, &x)) return 0;
    *out = XlmTruncate(x);
    return 1;
}

i32 BoolArg(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, u32 fallback, u32* out) {
    *out = fallback;
    return !XlmGiven(args, argc, i) || XlmToBool(&args[i], ctx, result, out);
}

void FindStep(CellValue* result, u32 direction) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFalse(result);
    XlmFindRequest r{};
    r.direction = direction;
    SetBoolean(result, XlmCommands.FindCell(&r) ? 1 : 0);
}

} // namespace

void FnFORMULA_FIND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFalse(result);
    if (argc < 4) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    i32 in = 0, at = 0, by = 0, dir = 1;
    u32 matchCase = 0;
    if (!NumberArg(args, argc, 1, ctx, result, 0, &in) || !NumberArg(args, argc, 2, ctx, result, 0, &at) ||
        !NumberArg(args, argc, 3, ctx, result, 0, &by) || !NumberArg(args, argc, 4, ctx, result, 1, &dir) ||
        !BoolArg(args, argc, 5, ctx, result, 0, &matchCase))
        return;
    if (in < 1 || in > 3 || at < 1 || at > 2 || by < 1 || by > 2 || dir < 1 || dir > 2) return SetErrValue(result);
    XlmFindRequest r{args[0].text, u"", matchCase, u32(at == 1), u32(in), u32(by), u32(dir)};
    SetBoolean(result, XlmCommands.FindCell(&r) ? 1 : 0);
}

void FnFORMULA_FIND_NEXT(CellValue*, i32, CellValue* result, const EvalContext*) { FindStep(result, 1); }
void FnFORMULA_FIND_PREV(CellValue*, i32, CellValue* result, const EvalContext*) { FindStep(result, 2); }

void FnFORMULA_REPLACE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFalse(result);
    CellValue empty{};
    SetString(&empty, u"");
    for (i32 i = 0; i < 2; ++i) {
        if (i >= argc) continue;
        if (!XlmGiven(args, argc, i)) {
            ClearValue(&args[i]);
            SetString(&args[i], u"");
        } else if (!XlmToText(&args[i], ctx, result)) {
            ClearValue(&empty);
            return;
        }
    }
    i32 at = 1, by = 1;
    u32 activeCell = 0, matchCase = 0;
    if (!NumberArg(args, argc, 2, ctx, result, 1, &at) || !NumberArg(args, argc, 3, ctx, result, 1, &by) ||
        !BoolArg(args, argc, 4, ctx, result, 0, &activeCell) ||
        !BoolArg(args, argc, 5, ctx, result, XlmKeepMatchCase, &matchCase)) {
        ClearValue(&empty);
        return;
    }
    if (at < 1 || at > 2 || by < 1 || by > 2) {
        ClearValue(&empty);
        return SetErrValue(result);
    }
    XlmFindRequest r{argc > 0 ? args[0].text : empty.text,
                     argc > 1 ? args[1].text : empty.text,
                     matchCase,
                     u32(at == 1),
                     1,
                     u32(by),
                     1};
    SetBoolean(result, XlmCommands.ReplaceCells(&r, activeCell != 0) ? 1 : 0);
    ClearValue(&empty);
}

// SORT(orientation, key1, order1, key2, order2, key3, order3, header,
// custom, case) on the active sheet's sort request.
void FnSORT_CMD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    SortSpec* request = &g->sortRequest;
    ClearSortSpec(request);
    XlmCommands.InitSortRange(CurrentBook, sheet);
    i32 orientation = 1;
    if (!NumberArg(args, argc, 0, ctx, result, 1, &orientation)) return;
    request->byColumns = XlmGiven(args, argc, 0) && orientation != 1;
    for (i32 k = 0; k < 3; ++k) {
        const i32 keyAt = 1 + 2 * k, orderAt = keyAt + 1;
        SortKey* key = nullptr;
        if (XlmGiven(args, argc, keyAt)) {
            const CellValue& v = args[keyAt];
            if (v.tag != ValRefList || v.refs->areas.count == 0) return SetErrRef(result);
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (!ResolveExternSheet(i32(v.refs->externSheet), &span) || span.book != CurrentBook ||
                span.firstSheet != sheet)
                return SetErrRef(result);
            const Area& a = *v.refs->areas.data[0];
            const i32 position = request->byColumns ? a.firstRow : a.firstColumn;
            const i32 first = request->byColumns ? request->range.firstRow : request->range.firstColumn;
            const i32 last = request->byColumns ? request->range.lastRow : request->range.lastColumn;
            if (position < first || position > last) {
                ShowAppMessage(u"The sort reference is not valid", MB_OK);
                return SetFlowSignal130(result);
            }
            key = NewSortKey();
            if (key == nullptr || !SortKeyArrayAppend(&request->keys, key)) {
                FreeSortKey(&key);
                return SetFlowSignal130(result);
            }
            key->offset = position - first;
        }
        i32 order = 1;
        if (!NumberArg(args, argc, orderAt, ctx, result, 1, &order)) return;
        if (key != nullptr && XlmGiven(args, argc, orderAt)) key->descending = order != 1;
    }
    if (request->keys.count == 0) {
        SortKey* key = NewSortKey();
        if (key == nullptr || !SortKeyArrayAppend(&request->keys, key)) {
            FreeSortKey(&key);
            return SetFlowSignal130(result);
        }
    }
    i32 header = 2, custom = 0;
    u32 matchCase = 0;
    if (!NumberArg(args, argc, 7, ctx, result, 2, &header) || !NumberArg(args, argc, 8, ctx, result, 0, &custom) ||
        !BoolArg(args, argc, 9, ctx, result, 0, &matchCase))
        return;
    request->hasHeader = 0;
    if (XlmGiven(args, argc, 7)) {
        if (header == 0)
            XlmCommands.GuessSortHeader(CurrentBook, sheet);
        else
            request->hasHeader = header == 1;
    }
    request->matchCase = i32(matchCase);
    SetBoolean(result, XlmCommands.SortActiveSheet() ? 1 : 0);
}
