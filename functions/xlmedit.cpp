// The macro commands that justify, go to, paste, name the data-tool ranges,
// show filtered rows, hide and show workbooks, wait and quit.  They act on
// the active workbook and its active sheet through XlmCommands.
#include "functions/bodies.h"
#include "functions/frame.h"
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
#include "formula/recalc.h"
#include "model/coercion.h"
#include "model/lexer_number.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "platform/wcrt.h"
#include "foundation/memory.h"
#include "foundation/pagesetup.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The result is null without a current workbook, and *sheet then keeps the caller's value, which
// is why callers start it at -1. With a workbook, *sheet is set before the grid is looked up, so
// it is valid even when the grid turns out null.
SheetGrid* ActiveGrid(i32* sheet) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return nullptr;
    *sheet = b->activeSheet;
    return SheetGridOf(SheetAt(CurrentBook, b->activeSheet));
}

// Whether a cell of the area is the one the running macro executes.
i32 HoldsRunningCell(i32 book, i32 sheet, const Area& a) {
    // XlmRunning fills the view only for a running macro; without one no cell can match. The
    // bounds are inclusive: a selection of rows 2 to 4 holds a macro cell in row 4 but not one in
    // row 5.
    XlmRunView v;
    if (!XlmRunning(&v)) return 0;
    return v.book == book && v.sheet == sheet && v.row >= a.firstRow && v.row <= a.lastRow &&
           v.column >= a.firstColumn && v.column <= a.lastColumn;
}

// Shared body of SET.CRITERIA, SET.DATABASE and SET.EXTRACT, which differ only in the built-in
// name. The active sheet's selection becomes the name's area; without a grid, or when the name
// cannot be defined, the result is the macro error.
void NameSelection(CellValue* result, i32 builtin) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr) return SetFlowSignal130(result);
    if (!XlmCommands.DefineBuiltinName(CurrentBook, sheet, builtin, &g->selection)) return SetFlowSignal130(result);
    SetTrue(result);
}

// Local clock time as a date serial: the whole part counts days and the fraction is the time of
// day, so noon adds 0.5. FnWAIT measures its target against this value.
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
    // The corner flag is converted before the reference is looked at, so a bad second argument
    // ends the command first, with the conversion's own error left in result.
    if (XlmGiven(args, argc, 1) && !XlmToBool(&args[1], ctx, result, &corner)) return;
    i32 book = -1, sheet = -1;
    Area area{};
    if (XlmGiven(args, argc, 0)) {
        // Only one area can be a target. A list of several areas, like a span over several sheets
        // below, gives an error value instead of going to the first.
        if (args[0].tag == ValRefList && args[0].refs->areas.count > 1) return SetErrValue(result);
        SheetSpan span{};
        if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
        if (span.firstSheet != span.lastSheet) return SetErrValue(result);
        book = span.book;
        sheet = span.firstSheet;
    } else {
        // Without a reference the command returns to the place the workbook stored as its go-to
        // position.
        const Workbook* b = BookAt(CurrentBook);
        if (b == nullptr) return SetFalse(result);
        book = b->goToBook;
        sheet = b->goToSheet;
        area = b->goToSelection;
        // The stored position may name a sheet that no longer resolves, so it is looked up before
        // use and the answer is FALSE when nothing is there.
        if (SheetAt(book, sheet) == nullptr) return SetFalse(result);
    }
    SetBoolean(result, XlmCommands.GoToRange(book, sheet, &area, corner != 0) ? 1 : 0);
}

void FnSET_CRITERIA(CellValue*, i32, CellValue* result, const EvalContext*) { NameSelection(result, BuiltinCriteria); }
void FnSET_DATABASE(CellValue*, i32, CellValue* result, const EvalContext*) { NameSelection(result, BuiltinDatabase); }
void FnSET_EXTRACT(CellValue*, i32, CellValue* result, const EvalContext*) { NameSelection(result, BuiltinExtract); }

void FnFILTER_SHOW_ALL(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    // FALSE tells the macro there was nothing to show: either the active sheet has no grid or no
    // filter is on it.
    if (ActiveGrid(&sheet) == nullptr || !IsSheetFiltered(CurrentBook, sheet)) return SetFalse(result);
    XlmCommands.ShowAllData();
    SetTrue(result);
}

void FnPASTE_SPECIAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr) return SetFalse(result);
    // The paste is refused when the selection covers the cell the macro is executing, since it
    // could overwrite the very formula being run.
    if (HoldsRunningCell(CurrentBook, sheet, g->selection)) return SetFlowSignal130(result);
    double mode = 1, operation = 1;
    u32 skip = 0, transpose = 0;
    // Each argument not given keeps its default from above. A failed conversion has already put
    // its error in result, so the returns here set nothing more.
    if (XlmGiven(args, argc, 0) && !XlmToNumber(&args[0], ctx, result, &mode)) return;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &operation)) return;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &skip)) return;
    if (XlmGiven(args, argc, 3) && !XlmToBool(&args[3], ctx, result, &transpose)) return;
    i32 m = XlmTruncate(mode), op = XlmTruncate(operation);
    // A number out of range falls back to 1 instead of failing. Truncation comes first, so a mode
    // of 6.9 is 6 and stays, while 7 becomes 1.
    if (m < 1 || m > 6) m = 1;
    if (op < 1 || op > 5) op = 1;
    // A copy of the selection is passed, because g points at the live grid and the command may
    // change the selection while it pastes.
    const Area at = g->selection;
    const XlmPasteSpecial how{.mode = m, .operation = op, .skipBlanks = skip != 0, .transpose = transpose != 0};
    XlmCommands.PasteSpecialAt(CurrentBook, sheet, &at, &how);
    SetTrue(result);
}

void FnHIDE(CellValue*, i32, CellValue* result, const EvalContext*) {
    // Hiding is refused while a cell is being edited, as it is when there is no current workbook.
    if (AppUiState.cellEditMode != 0 || BookAt(CurrentBook) == nullptr) return SetFlowSignal130(result);
    XlmCommands.HideWorkbook(CurrentBook);
    SetTrue(result);
}

void FnUNHIDE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 book = -1;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return;
        book = FindWorkbookByName(&OpenWorkbooks, args[0].text);
        // A workbook that is open but not hidden counts as not found, so naming it gives the macro
        // error below.
        if (book >= 0 && OpenWorkbooks.data[book]->windowState != WindowHidden) book = -1;
    } else {
        // Without a name the first hidden workbook in the order of OpenWorkbooks is taken; the
        // test on book ends the loop once one is found.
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
    // With no moment to wait for, the command succeeds at once.
    if (!XlmGiven(args, argc, 0)) return SetTrue(result);
    double when = 0;
    if (!XlmToNumber(&args[0], ctx, result, &when)) return;
    const double now = LocalNow();
    double days = 0;
    // Serials from 1 up carry a date, so the wait is the plain difference; it is negative when the
    // moment has passed and is turned into no wait below.
    if (when >= 1.0) {
        days = when - now;
    } else {
        // Both values are times of day here, and a negative one counts as midnight. At 18:00 n is
        // 0.75: waiting for 0.25 gives 0.25 + 1 - 0.75 = 0.5, which is 06:00 tomorrow, while 0.8
        // gives 0.05, later today.
        const double t = when < 0 ? 0 : when, n = now - i64(now);
        days = t < n ? t + 1 - n : t - n;
    }
    // A day has 86400000 milliseconds, so half a day becomes 43200000. Negative spans are cut off
    // before the cast, because converting a negative double to an unsigned type is undefined.
    const u64 total = days > 0 ? u64(days * 86400000.0) : 0;
    // The wait is timed by the tick count and not by the clock, so setting the clock while it runs
    // does not change its length.
    const u64 start = GetTickCount64();
    for (;;) {
        const u64 waited = GetTickCount64() - start;
        // The high bit of GetAsyncKeyState tells that the key is down now. The test on waited also
        // guards the subtraction below, which is unsigned and would wrap to a huge value if waited
        // could exceed total.
        if (waited >= total || (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0) break;
        const u64 left = total - waited;
        // Steps of at most 100 ms let Escape be noticed quickly, and the last step is only as long
        // as the time left.
        Sleep(DWORD(left < 100 ? left : 100));
    }
    SetTrue(result);
}

// Leaves flow signal 129, not the 130 that the commands here use for a macro error, so the two
// endings stay distinct.
void FnQUIT(CellValue*, i32, CellValue* result, const EvalContext*) {
    XlmCommands.QuitProgram();
    SetFlowSignal129(result);
}

namespace {

// INSERT and EDIT.DELETE with or without their dialog.
void CellsCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 insert, i32 dialog) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    // Nothing is moved when the selection holds the running macro's own cell or when the sheet is
    // protected. Both are tested before the arguments are converted.
    if (g == nullptr || HoldsRunningCell(CurrentBook, sheet, g->selection) ||
        IsSheetProtected(SheetAt(CurrentBook, sheet)))
        return SetFlowSignal130(result);
    const char16_t* shift = nullptr;
    // An empty text counts as an argument not given: shift stays null and the command gets no
    // direction.
    if (XlmGiven(args, argc, 0) && !(args[0].tag == ValString && args[0].text[0] == 0)) {
        // Error values are turned away before any conversion. If the conversion fails, the macro
        // error replaces whatever it left in result.
        if (args[0].tag == ValError || !XlmToText(&args[0], ctx, result)) return SetFlowSignal130(result);
        double x = 0;
        // The parse is only a test that the text reads as a number; x is not used further. What
        // goes on is the text itself, which belongs to args[0] and so must not be cleared before
        // the command has run.
        if (!ParseNumberText(args[0].text, &x)) return SetFlowSignal130(result);
        shift = args[0].text;
    }
    // The answer has three states: negative is the macro error, 0 is FALSE and anything else is
    // TRUE.
    const i32 done = XlmCommands.InsertOrDeleteCells(insert, shift, dialog);
    if (done < 0) return SetFlowSignal130(result);
    SetBoolean(result, done != 0 ? 1 : 0);
}

} // namespace

// This command and the next three share CellsCommand. The fifth argument is 1 to insert and 0 to
// delete, and the last is 1 for the forms that show their dialog.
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
i32 NumberArg(const BodyCall& call, i32 i, i32 fallback, i32* out) {
    *out = fallback;
    // An argument not given counts as success with the default. Callers that must tell a default
    // from the same value typed in ask XlmGiven themselves, as FnSORT_CMD does.
    if (!XlmGiven(call.args, call.argc, i)) return 1;
    double x = 0;
    if (!XlmToNumber(&call.args[i], call.ctx, call.result, &x)) return 0;
    *out = XlmTruncate(x);
    return 1;
}

// The counterpart of NumberArg for booleans, with the same contract: 1 with *out filled, or 0 with
// the conversion's error in result.
i32 BoolArg(const BodyCall& call, i32 i, u32 fallback, u32* out) {
    *out = fallback;
    return !XlmGiven(call.args, call.argc, i) || XlmToBool(&call.args[i], call.ctx, call.result, out);
}

// Only the direction is filled in, 1 for the next match and 2 for the previous one; no text is set
// here, since these two commands take no arguments.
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
    // The text and the three numbers after it are required; only the direction and the case flag
    // may be left out.
    if (argc < 4) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    // The first three start at 0, which is outside their ranges, so one that is passed but left
    // blank falls into the range check below and gives an error value. The direction has a usable
    // default of 1.
    i32 in = 0, at = 0, by = 0, dir = 1;
    u32 matchCase = 0;
    // The chain converts in argument order and stops at the first failure, whose error is then
    // already in result.
    if (!NumberArg({args, argc, result, ctx}, 1, 0, &in) || !NumberArg({args, argc, result, ctx}, 2, 0, &at) ||
        !NumberArg({args, argc, result, ctx}, 3, 0, &by) || !NumberArg({args, argc, result, ctx}, 4, 1, &dir) ||
        !BoolArg({args, argc, result, ctx}, 5, 0, &matchCase))
        return;
    if (in < 1 || in > 3 || at < 1 || at > 2 || by < 1 || by > 2 || dir < 1 || dir > 2) return SetErrValue(result);
    // The look-at number turns into a flag: 1 sets it and 2 leaves it 0. The request borrows the
    // text of args[0], so it is good only during this call.
    XlmFindRequest r{args[0].text, u"", matchCase, u32(at == 1), u32(in), u32(by), u32(dir)};
    SetBoolean(result, XlmCommands.FindCell(&r) ? 1 : 0);
}

void FnFORMULA_FIND_NEXT(CellValue*, i32, CellValue* result, const EvalContext*) { FindStep(result, 1); }
void FnFORMULA_FIND_PREV(CellValue*, i32, CellValue* result, const EvalContext*) { FindStep(result, 2); }

void FnFORMULA_REPLACE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFalse(result);
    // Stands in for a text argument beyond argc. It holds a string of its own, so each way out
    // from here on has to clear it.
    CellValue empty{};
    SetString(&empty, u"");
    // Brings both texts into args in place, so that args[i].text can be read below. An argument
    // beyond argc is skipped, one passed but blank becomes an empty string, and anything else is
    // converted.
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
    // An omitted match-case argument passes XlmKeepMatchCase on to the request in place of TRUE or
    // FALSE, while the active-cell flag defaults to 0.
    if (!NumberArg({args, argc, result, ctx}, 2, 1, &at) || !NumberArg({args, argc, result, ctx}, 3, 1, &by) ||
        !BoolArg({args, argc, result, ctx}, 4, 0, &activeCell) ||
        !BoolArg({args, argc, result, ctx}, 5, XlmKeepMatchCase, &matchCase)) {
        ClearValue(&empty);
        return;
    }
    if (at < 1 || at > 2 || by < 1 || by > 2) {
        ClearValue(&empty);
        return SetErrValue(result);
    }
    // The fifth and last members, which the find command takes from its arguments, are fixed at 1
    // here. The texts are borrowed from args or from empty, so empty may be cleared only after
    // ReplaceCells returns.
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
    // The request belongs to the grid and is rebuilt on each call. Its range has to be set before
    // the keys are read, because each key is checked against that range and stored as an offset
    // into it.
    ClearSortSpec(request);
    XlmCommands.InitSortRange(CurrentBook, sheet);
    i32 orientation = 1;
    if (!NumberArg({args, argc, result, ctx}, 0, 1, &orientation)) return;
    // Any given value other than 1 selects the other orientation; a missing argument leaves it at
    // rows.
    request->byColumns = XlmGiven(args, argc, 0) && orientation != 1;
    for (i32 k = 0; k < 3; ++k) {
        // The keys and their orders alternate after the orientation: k = 0 reads arguments 1 and
        // 2, k = 1 reads 3 and 4, k = 2 reads 5 and 6.
        const i32 keyAt = 1 + 2 * k, orderAt = keyAt + 1;
        SortKey* key = nullptr;
        if (XlmGiven(args, argc, keyAt)) {
            const CellValue& v = args[keyAt];
            if (v.tag != ValRefList || v.refs->areas.count == 0) return SetErrRef(result);
            // A key has to lie on the active sheet of the current workbook; a reference anywhere
            // else gives the reference error.
            SheetSpan span{ctx->workbook, 0, 0, 0};
            if (!ResolveExternSheet(i32(v.refs->externSheet), &span) || span.book != CurrentBook ||
                span.firstSheet != sheet)
                return SetErrRef(result);
            // Only the first row or column of the first area counts, so a key may be given as a
            // single cell or as a whole range.
            const Area& a = *v.refs->areas.data[0];
            // When sorting by columns a key is a row, otherwise a column. With a range over
            // columns 2 to 6, a key in column 4 is stored as offset 2, and one in column 7 is
            // refused.
            const i32 position = request->byColumns ? a.firstRow : a.firstColumn;
            const i32 first = request->byColumns ? request->range.firstRow : request->range.firstColumn;
            const i32 last = request->byColumns ? request->range.lastRow : request->range.lastColumn;
            if (position < first || position > last) {
                ShowAppMessage(u"The sort reference is not valid", MB_OK);
                return SetFlowSignal130(result);
            }
            key = NewSortKey();
            // The array takes the key over only when the append succeeds; until then it has to be
            // freed here.
            if (key == nullptr || !SortKeyArrayAppend(&request->keys, key)) {
                FreeSortKey(&key);
                return SetFlowSignal130(result);
            }
            key->offset = position - first;
        }
        i32 order = 1;
        // The order is converted even when its key is missing, so a bad value still ends the
        // command. It takes effect only when both are given, and then anything but 1 means
        // descending.
        if (!NumberArg({args, argc, result, ctx}, orderAt, 1, &order)) return;
        if (key != nullptr && XlmGiven(args, argc, orderAt)) key->descending = order != 1;
    }
    // With no key given, one key with the settings of NewSortKey is added, so the sort does not
    // start with an empty list.
    if (request->keys.count == 0) {
        SortKey* key = NewSortKey();
        if (key == nullptr || !SortKeyArrayAppend(&request->keys, key)) {
            FreeSortKey(&key);
            return SetFlowSignal130(result);
        }
    }
    i32 header = 2, custom = 0;
    u32 matchCase = 0;
    if (!NumberArg({args, argc, result, ctx}, 7, 2, &header) || !NumberArg({args, argc, result, ctx}, 8, 0, &custom) ||
        !BoolArg({args, argc, result, ctx}, 9, 0, &matchCase))
        return;
    request->hasHeader = 0;
    // Without the argument no header is assumed. A given 0 has the header guessed from the data, 1
    // means there is one, and any other number means there is none.
    if (XlmGiven(args, argc, 7)) {
        if (header == 0)
            XlmCommands.GuessSortHeader(CurrentBook, sheet);
        else
            request->hasHeader = header == 1;
    }
    request->matchCase = i32(matchCase);
    SetBoolean(result, XlmCommands.SortActiveSheet() ? 1 : 0);
}

namespace {

// The texts of a dialog-backed command, one per field; an empty text is a
// field not given.
struct FieldTexts {
    // Five is the largest number of fields a command here passes, reached by
    // AdvancedFilterCommand. Commands with fewer leave the rest empty.
    std::u16string text[5];
    const char16_t* ptr[5];
    const char16_t* const* Pointers() {
        // The pointers are taken afresh on each call because assigning to a text may move its
        // characters. Call this after the last change to text; the result lives no longer than
        // this object.
        for (i32 i = 0; i < 5; ++i) ptr[i] = text[i].c_str();
        return ptr;
    }
};

// The kind decides what FieldArgument demands of a value: numbers and booleans have to parse,
// references may become an address, and text passes as it is.
enum : i32 { FieldNumber, FieldBoolean, FieldReference, FieldText };

// The text of a reference argument as its address: with the sheet when it
// is not the active sheet, with the book when not in the current workbook.
i32 ReferenceText(const CellValue* v, const EvalContext* ctx, std::u16string* out) {
    SheetSpan span{};
    Area area{};
    CellValue ignored{};
    // An address can name one area on one sheet, so a list of none or several is refused here and
    // a span over several sheets after the conversion. The conversion's own error is dropped, as
    // callers answer with the macro error.
    if (v->tag == ValRefList && v->refs->areas.count != 1) return 0;
    const i32 ok = XlmReferenceArea(v, ctx, &span, &area, &ignored);
    ClearValue(&ignored);
    if (!ok || span.firstSheet != span.lastSheet) return 0;
    const Workbook* b = BookAt(CurrentBook);
    i32 flags = RefTextA1;
    if (span.book != CurrentBook)
        flags |= RefTextBookAndSheet;
    else if (b == nullptr || span.firstSheet != b->activeSheet)
        flags |= RefTextSheet;
    *out = FormatReferenceText(span.book, span.firstSheet, &area, flags, 0, 0);
    return 1;
}

// Argument i into field i of the kind; 0 when the command is a macro
// error (an error value, a text that is not of the field's kind).
i32 FieldArgument(CellValue* args, i32 argc, i32 i, i32 kind, const EvalContext* ctx, FieldTexts* texts) {
    // A missing argument succeeds and leaves its text empty; whether the field may be empty is for
    // the calling command to decide.
    if (!XlmGiven(args, argc, i)) return 1;
    CellValue* v = &args[i];
    if (v->tag == ValError) return 0;
    // A reference becomes its address only in a reference field. In the other kinds it goes
    // through XlmToText like any other value.
    if (kind == FieldReference && (v->tag == ValRefList || v->tag == ValArea))
        return ReferenceText(v, ctx, &texts->text[i]);
    CellValue ignored{};
    const i32 converted = XlmToText(v, ctx, &ignored);
    ClearValue(&ignored);
    if (!converted) return 0;
    double x = 0;
    u32 b = 0;
    // Parsing only tests the text: what is stored is the text itself, not the parsed value. A
    // reference field given as plain text is passed on without a check here.
    if (kind == FieldNumber && !ParseNumberText(v->text, &x)) return 0;
    if (kind == FieldBoolean && !MatchBooleanText(v->text, &b)) return 0;
    texts->text[i] = v->text;
    return 1;
}

// Stops at the first refused argument. The kinds array needs at least count entries, and count may
// not exceed the five texts of FieldTexts.
i32 FieldArguments(CellValue* args, i32 argc, const EvalContext* ctx, const i32* kinds, i32 count, FieldTexts* texts) {
    for (i32 i = 0; i < count; ++i)
        if (!FieldArgument(args, argc, i, kinds[i], ctx, texts)) return 0;
    return 1;
}

// The answer of a dialog-backed command: 1 TRUE, 0 FALSE, -1 macro error.
void Answer(CellValue* result, i32 done) {
    if (done < 0) return SetFlowSignal130(result);
    SetBoolean(result, done != 0 ? 1 : 0);
}

// For commands that depend on the sheet's type, where having a grid is not enough. It gives -1
// without a workbook or sheet, which matches no type asked for here.
i32 ActiveSheetType(i32* sheet) {
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return -1;
    *sheet = b->activeSheet;
    const Sheet* s = SheetAt(CurrentBook, b->activeSheet);
    return s != nullptr ? i32(s->type) : -1;
}

void FilterCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr || IsSheetProtected(SheetAt(CurrentBook, sheet))) return SetFlowSignal130(result);
    // Called with no arguments at all, the command switches the filter on or off instead of
    // setting a criterion.
    if (argc == 0) {
        XlmCommands.ToggleAutoFilter();
        return SetTrue(result);
    }
    static constexpr i32 kinds[] = {FieldNumber, FieldText, FieldNumber, FieldText};
    FieldTexts t;
    if (!FieldArguments(args, argc, ctx, kinds, 4, &t)) return SetFlowSignal130(result);
    // The field number is required even when the dialog is shown, unlike the first argument of the
    // advanced filter.
    if (t.text[0].empty()) return SetFlowSignal130(result);
    // A missing first criterion becomes "=". This has to happen before Pointers is called, which
    // takes the address of each text as it stands.
    if (t.text[1].empty()) t.text[1] = u"=";
    Answer(result, XlmCommands.AutoFilter(t.Pointers(), dialog));
}

void AdvancedFilterCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFlowSignal130(result);
    static constexpr i32 kinds[] = {FieldNumber, FieldReference, FieldReference, FieldReference, FieldBoolean};
    FieldTexts t;
    if (!FieldArguments(args, argc, ctx, kinds, 5, &t)) return SetFlowSignal130(result);
    // Without the dialog the first argument is required; with it, a missing one is filled in as
    // "1" so that the dialog has a value to start from.
    if (t.text[0].empty()) {
        if (!dialog) return SetFlowSignal130(result);
        t.text[0] = u"1";
    }
    Answer(result, XlmCommands.AdvancedFilter(t.Pointers(), dialog));
}

void ExtractCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFlowSignal130(result);
    static constexpr i32 kinds[] = {FieldBoolean};
    FieldTexts t;
    if (!FieldArguments(args, argc, ctx, kinds, 1, &t)) return SetFlowSignal130(result);
    Answer(result, XlmCommands.Extract(t.text[0].c_str(), dialog));
}

void GoalSeekCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    i32 sheet = -1;
    if (ActiveSheetType(&sheet) != SheetWorksheet) return SetFlowSignal130(result);
    static constexpr i32 kinds[] = {FieldReference, FieldNumber, FieldReference};
    FieldTexts t;
    if (!FieldArguments(args, argc, ctx, kinds, 3, &t)) return SetFlowSignal130(result);
    // Only the first reference is insisted on here, and only without the dialog. The other two may
    // go on as empty texts.
    if (t.text[0].empty() && !dialog) return SetFlowSignal130(result);
    Answer(result, XlmCommands.GoalSeek(t.Pointers(), dialog));
}

void CreateNames(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFlowSignal130(result);
    // A side has three states: null when not given, "1" for TRUE and "0" for FALSE, so the command
    // can tell an omitted side from one turned off.
    const char16_t* sides[4] = {};
    for (i32 i = 0; i < 4; ++i) {
        if (!XlmGiven(args, argc, i)) continue;
        u32 on = 0;
        CellValue ignored{};
        const i32 ok = XlmToBool(&args[i], ctx, &ignored, &on);
        ClearValue(&ignored);
        if (!ok) return SetFlowSignal130(result);
        sides[i] = on ? u"1" : u"0";
    }
    Answer(result, XlmCommands.CreateNames(sides, dialog));
}

// SET.PRINT.TITLES: an argument as the text of the part; 0 for a value
// the command refuses.
i32 TitleText(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, std::u16string* out, i32* given) {
    *given = XlmGiven(args, argc, i);
    // The given flag keeps a missing argument apart from an empty text, which PrintTitlesCommand
    // passes on as null and as "" respectively.
    if (!*given) return 1;
    CellValue* v = &args[i];
    if (v->tag == ValRefList || v->tag == ValArea) {
        if (!ReferenceText(v, ctx, out)) return 0;
        // Dollar signs are removed from the address, so that $1:$2 goes on as 1:2.
        out->erase(std::remove(out->begin(), out->end(), u'$'), out->end());
        return 1;
    }
    // Errors, arrays and other kinds of value are refused; only text, numbers and booleans are
    // converted.
    if (v->tag != ValString && v->tag != ValNumber && v->tag != ValBoolean) return 0;
    CellValue ignored{};
    const i32 ok = XlmToText(v, ctx, &ignored);
    ClearValue(&ignored);
    if (ok) *out = v->text;
    return ok;
}

void PrintTitlesCommand(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 dialog) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFlowSignal130(result);
    std::u16string rows, columns;
    i32 hasRows = 0, hasColumns = 0;
    if (!TitleText(args, argc, 0, ctx, &rows, &hasRows) || !TitleText(args, argc, 1, ctx, &columns, &hasColumns))
        return SetFlowSignal130(result);
    Answer(result,
           XlmCommands.PrintTitles(hasRows ? rows.c_str() : nullptr, hasColumns ? columns.c_str() : nullptr, dialog));
}

} // namespace

// From here to SET.PRINT.TITLES each command comes as a pair over one shared body: the plain form
// passes 0 and the form ending in _Q passes 1 to have the dialog shown.
void FnFILTER_CMD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FilterCommand(args, argc, result, ctx, 0);
}
void FnFILTER_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    FilterCommand(args, argc, result, ctx, 1);
}
void FnFILTER_ADVANCED(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    AdvancedFilterCommand(args, argc, result, ctx, 0);
}
void FnFILTER_ADVANCED_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    AdvancedFilterCommand(args, argc, result, ctx, 1);
}
void FnEXTRACT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtractCommand(args, argc, result, ctx, 0);
}
void FnEXTRACT_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ExtractCommand(args, argc, result, ctx, 1);
}
void FnGOAL_SEEK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    GoalSeekCommand(args, argc, result, ctx, 0);
}
void FnGOAL_SEEK_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    GoalSeekCommand(args, argc, result, ctx, 1);
}
void FnCREATE_NAMES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CreateNames(args, argc, result, ctx, 0);
}
void FnCREATE_NAMES_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CreateNames(args, argc, result, ctx, 1);
}
void FnSET_PRINT_TITLES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PrintTitlesCommand(args, argc, result, ctx, 0);
}
void FnSET_PRINT_TITLES_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PrintTitlesCommand(args, argc, result, ctx, 1);
}

void FnDATA_FORM(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    // The form needs a worksheet. Any other active sheet gives FALSE, not the macro error.
    if (ActiveSheetType(&sheet) != SheetWorksheet) return SetFalse(result);
    XlmCommands.DataForm();
    SetTrue(result);
}

void FnLIST_NAMES(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFalse(result);
    SetBoolean(result, XlmCommands.ListNames() ? 1 : 0);
}

void FnSET_PRINT_AREA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    const SheetGrid* g = ActiveGrid(&sheet);
    if (g == nullptr) return SetFlowSignal130(result);
    // The selection is the print area unless an argument replaces it below.
    Area area = g->selection;
    if (XlmGiven(args, argc, 0)) {
        CellValue& v = args[0];
        // An empty text removes the print area. The recalculation and redraw are done only if the
        // name was there, yet the answer is TRUE either way.
        if (v.tag == ValString && v.text[0] == 0) {
            if (FindPrintAreaName(&BookAt(CurrentBook)->names, sheet) != nullptr) {
                XlmCommands.RemoveBuiltinName(CurrentBook, sheet, BuiltinPrintArea);
                RecalcAll(1);
                Host.InvalidateGridRect();
            }
            return SetTrue(result);
        }
        if (v.tag == ValString) {
            const i32 end = i32(wcslen(v.text));
            ParsedReference ref;
            // The reference has to take up the whole text: the parser must stop exactly at its
            // end, so A1:B2 followed by other characters is a macro error.
            if (ParseQualifiedReference(v.text, 0, end, {.book = CurrentBook}, nullptr, &ref) != end)
                return SetFlowSignal130(result);
            area = ref.area;
        } else if (v.tag == ValRefList || v.tag == ValArea) {
            // A list must hold exactly one area. The conversion's error is thrown away, because
            // each refusal in this command is the macro error.
            if (v.tag == ValRefList && v.refs->areas.count != 1) return SetFlowSignal130(result);
            SheetSpan span{};
            CellValue ignored{};
            const i32 ok = XlmReferenceArea(&v, ctx, &span, &area, &ignored);
            ClearValue(&ignored);
            if (!ok) return SetFlowSignal130(result);
        } else {
            return SetFlowSignal130(result);
        }
    }
    if (!XlmCommands.DefineBuiltinName(CurrentBook, sheet, BuiltinPrintArea, &area)) return SetFlowSignal130(result);
    SetTrue(result);
}

namespace {

// The delimiter and qualifier flags and the other delimiter that the last
// TEXT.TO.COLUMNS left: the double-quote qualifier and the tab at first.
u32 SplitFlags = 2 | 4;
// Stays 0 until a call names a character; later calls that leave it out then use that one again.
char16_t SplitOther = 0;

} // namespace

// TEXT.TO.COLUMNS(destination_ref, data_type, text_delim, consecutive_delim,
// tab, semicolon, comma, space, other, other_char, field_info).
void FnTEXT_TO_COLUMNS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFalse(result);
    // The request starts from what the last call left, so each delimiter argument not given keeps
    // its former setting.
    XlmTextToColumnsRequest r{SplitFlags, SplitOther, 1, nullptr, 0};
    i32 n = 0;
    if (!NumberArg({args, argc, result, ctx}, 1, 1, &n)) return;
    // Fixed width is chosen only by a given 2; leaving the argument out, or any other number,
    // means delimited.
    r.delimited = !(XlmGiven(args, argc, 1) && n == 2);
    if (XlmGiven(args, argc, 2)) {
        if (!NumberArg({args, argc, result, ctx}, 2, 0, &n)) return;
        // The qualifier sits in the two lowest bits as 3 - n: 1 gives 2, the double quote, 2 gives
        // 1 and 3 gives 0. Flags of 6 with n = 3 become 4, which keeps the tab. Other numbers
        // leave the qualifier alone.
        if (n >= 1 && n <= 3) r.flags = (r.flags & ~3u) | u32(3 - n);
    }
    // One bit per argument from the fourth on, in their order: consecutive, tab, semicolon, comma,
    // space, other. From flags of 6, tab FALSE and comma TRUE give (6 without 4) with 16 added,
    // which is 18.
    static constexpr u32 bits[] = {128, 4, 8, 16, 32, 64};
    for (i32 i = 0; i < 6; ++i) {
        if (!XlmGiven(args, argc, 3 + i)) continue;
        u32 on = 0;
        if (!XlmToBool(&args[3 + i], ctx, result, &on)) return;
        r.flags = on ? r.flags | bits[i] : r.flags & ~bits[i];
    }
    if (XlmGiven(args, argc, 9)) {
        if (!XlmToText(&args[9], ctx, result)) return;
        // Only the first character counts, and an empty text keeps the delimiter of the last call.
        if (args[9].text[0] != 0) r.other = args[9].text[0];
    }
    std::vector<i32> pairs;
    if (XlmGiven(args, argc, 10)) {
        CellValue& info = args[10];
        // A reference is read into an array first, so that cells and array constants are walked by
        // the same loops. An error in place of the array becomes the command's result.
        if (info.tag == ValRefList || info.tag == ValArea) CoerceValue(&info, ValArray, ctx);
        if (info.tag == ValError) return CopyValue(result, &info);
        const u32 rows = info.tag == ValArray ? info.array->rows : 1,
                  columns = info.tag == ValArray ? info.array->columns : 1;
        // The elements are laid out row by row, so a 1 x 4 and a 2 x 2 array read the same:
        // {1,2;3,9} gives column 1 with code 2 and column 3 with code 9.
        std::vector<const CellValue*> elements;
        for (u32 y = 0; y < rows; ++y)
            for (u32 x = 0; x < columns; ++x)
                elements.push_back(info.tag == ValArray ? ArrayElement(&info, y, x) : &info);
        // Elements are taken two at a time. An odd one at the end is dropped, and a pair that is
        // not two numbers is skipped without an error.
        for (size_t i = 0; i + 1 < elements.size(); i += 2) {
            if (elements[i]->tag != ValNumber || elements[i + 1]->tag != ValNumber) continue;
            const i32 code = XlmTruncate(elements[i + 1]->number);
            pairs.push_back(XlmTruncate(elements[i]->number));
            // The codes 1, 2, 3 and 9 are renumbered to 0, 1, 2 and 3; any other code goes on as
            // -1.
            pairs.push_back(code == 1 ? 0 : code == 2 ? 1 : code == 3 ? 2 : code == 9 ? 3 : -1);
        }
    }
    // The pointer is taken only once pairs is complete, since adding to the vector may move its
    // storage. The vector has to outlive the call below.
    r.pairs = pairs.data();
    r.pairCount = i32(pairs.size() / 2);
    // The settings are remembered before the split runs, so they stay even when it fails. A bad
    // argument returns earlier and leaves the former settings in place.
    SplitFlags = r.flags;
    SplitOther = r.other;
    if (XlmCommands.TextToColumns(&r) < 0) return SetFlowSignal130(result);
    SetTrue(result);
}

void FnUNLOCKED_NEXT(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFlowSignal130(result);
    // On an unprotected sheet the selection stays where it is and the answer is still TRUE. The
    // argument is the direction: 0 here for next, 1 below for previous.
    if (IsSheetProtected(SheetAt(CurrentBook, sheet))) XlmCommands.MoveToUnlockedCell(0);
    SetTrue(result);
}
void FnUNLOCKED_PREV(CellValue*, i32, CellValue* result, const EvalContext*) {
    i32 sheet = -1;
    if (ActiveGrid(&sheet) == nullptr) return SetFlowSignal130(result);
    if (IsSheetProtected(SheetAt(CurrentBook, sheet))) XlmCommands.MoveToUnlockedCell(1);
    SetTrue(result);
}

namespace {

// The fields PAGE.SETUP writes, by the position of their argument.
enum PageField : i32 {
    PgNone,
    PgHeader,
    PgFooter,
    // These four have to stay together and in this order, because SetPageField uses their distance
    // from PgLeft as an index into its margins.
    PgLeft,
    PgRight,
    PgTop,
    PgBottom,
    // The same holds for this run up to PgCentreV, which indexes the flags by the distance from
    // PgHeadings.
    PgHeadings,
    PgGridlines,
    PgCentreH,
    PgCentreV,
    PgOrientation,
    PgPaper,
    PgScale,
    PgFirstPage,
    PgOrder,
    PgBlackAndWhite,
    PgQuality,
    PgHeaderMargin,
    PgFooterMargin,
    PgComments,
    PgDraft,
    PgChartSize,
};

// clang-format off
constexpr PageField kGridSheetFields[] = {
    PgHeader, PgFooter, PgLeft, PgRight, PgTop, PgBottom, PgHeadings, PgGridlines, PgCentreH, PgCentreV,
    PgOrientation, PgPaper, PgScale, PgFirstPage, PgOrder, PgBlackAndWhite, PgQuality, PgHeaderMargin,
    PgFooterMargin, PgComments, PgDraft,
};
// In both tables the position is the argument number. Argument 6 is the headings on a grid sheet
// but the chart size here, and since gridlines are missing the orientation is argument 9 here and
// 10 there.
constexpr PageField kChartSheetFields[] = {
    PgHeader, PgFooter, PgLeft, PgRight, PgTop, PgBottom, PgChartSize, PgCentreH, PgCentreV, PgOrientation,
    PgPaper, PgScale, PgFirstPage, PgBlackAndWhite, PgQuality, PgHeaderMargin, PgFooterMargin, PgDraft,
};
// clang-format on

// A 1 x 2 array's two elements, or 0.
i32 PairOf(const CellValue* v, const CellValue** a, const CellValue** b) {
    if (v->tag != ValArray || v->array->rows != 1 || v->array->columns != 2) return 0;
    *a = ArrayElement(v, 0, 0);
    *b = ArrayElement(v, 0, 1);
    return 1;
}

// Writes argument v into the field of p; 0 with the result set (the
// argument's error, or the macro error for a value out of range).
i32 SetPageField(PageField field, CellValue* v, const EvalContext* ctx, SheetPageSetup* p, CellValue* result) {
    double x = 0;
    u32 on = 0;
    // Sets the macro error and yields 0, so that a case can refuse a value in one statement. A
    // failed conversion does not pass through here and keeps its own error.
    auto refuse = [result] {
        SetFlowSignal130(result);
        return 0;
    };
    auto number = [&](i32* n) {
        if (!XlmToNumber(v, ctx, result, &x)) return 0;
        *n = XlmTruncate(x);
        return 1;
    };
    i32 n = 0;
    switch (field) {
        case PgHeader:
        case PgFooter: {
            if (!XlmToText(v, ctx, result)) return 0;
            char16_t** text = field == PgHeader ? &p->header : &p->footer;
            // The old text is released before the pointer is given the new one. p is the working
            // copy of PageSetup, so the sheet keeps its own text until all arguments have been
            // accepted.
            FreeBlock(text);
            SetWideString(text, v->text);
            return 1;
        }
        case PgLeft:
        case PgRight:
        case PgTop:
        case PgBottom:
        case PgHeaderMargin:
        case PgFooterMargin: {
            if (!XlmToNumber(v, ctx, result, &x)) return 0;
            // Indexed by the distance from PgLeft, so PgTop picks entry 2. The header and footer
            // margins lie outside this run and have to be tested first, or the index would run
            // past the array.
            double* margins[] = {&p->leftMargin, &p->rightMargin, &p->topMargin, &p->bottomMargin};
            if (field == PgHeaderMargin)
                p->headerMargin = x;
            else if (field == PgFooterMargin)
                p->footerMargin = x;
            else
                *margins[field - PgLeft] = x;
            return 1;
        }
        case PgHeadings:
        case PgGridlines:
        case PgCentreH:
        case PgCentreV:
        case PgBlackAndWhite:
        case PgComments:
        case PgDraft: {
            if (!XlmToBool(v, ctx, result, &on)) return 0;
            // Indexed by the distance from PgHeadings, so PgCentreH picks entry 2. The three
            // fields that are not in the array are handled before it is used.
            u32* flags[] = {&p->printHeadings, &p->printGridlines, &p->centreHorizontally, &p->centreVertically};
            if (field == PgBlackAndWhite)
                p->blackAndWhite = on;
            else if (field == PgComments)
                p->comments = on ? 1 : 0;
            else if (field == PgDraft)
                p->draft = on;
            else
                *flags[field - PgHeadings] = on;
            return 1;
        }
        case PgOrientation:
            if (!number(&n)) return 0;
            if (n != 1 && n != 2) return refuse();
            p->landscape = n == 2;
            return 1;
        case PgPaper:
            if (!number(&n)) return 0;
            // The negative test comes before the cast, which would turn -1 into a huge unsigned
            // number. After it, only sizes that FindPaperSize knows are accepted.
            if (n < 0 || FindPaperSize(u32(n)) < 0) return refuse();
            p->paper = u32(n);
            return 1;
        case PgOrder:
            if (!number(&n)) return 0;
            if (n != 1 && n != 2) return refuse();
            p->pageOrder = n == 1;
            return 1;
        case PgChartSize:
            if (!number(&n)) return 0;
            return n >= 1 && n <= 3 ? 1 : refuse();
        case PgFirstPage:
            // The word Auto, in any case, turns the page number of its own off and sets it back to
            // 1; a number turns it on.
            if (v->tag == ValString && _wcsicmp(v->text, u"Auto") == 0) {
                p->useFirstPageNumber = 0;
                p->firstPageNumber = 1;
                return 1;
            }
            if (!number(&n)) return 0;
            p->useFirstPageNumber = 1;
            p->firstPageNumber = u32(n);
            return 1;
        case PgScale: {
            // A reference is replaced by what it refers to first, so a cell may supply any of the
            // forms handled below: a number, a boolean or an array of two.
            if (v->tag == ValRefList || v->tag == ValArea) DerefReference(v, ctx);
            if (v->tag == ValError) {
                CopyValue(result, v);
                return 0;
            }
            if (v->tag == ValNumber) {
                n = XlmTruncate(v->number);
                if (n < 10 || n > 400) return refuse();
                p->scale = u32(n);
                return 1;
            }
            if (v->tag == ValBoolean) {
                // TRUE fits the sheet to one page by one; FALSE sets all three to 0.
                p->fitToPages = p->fitWidth = p->fitHeight = v->boolean ? 1 : 0;
                return 1;
            }
            const CellValue* pair[2] = {};
            if (!PairOf(v, &pair[0], &pair[1])) return refuse();
            // A side given as #N/A is skipped and stays 0, so {1,#N/A} gives a width of 1 and a
            // height of 0. Both sides are checked before either is stored.
            i32 counts[2] = {};
            for (i32 i = 0; i < 2; ++i) {
                if (pair[i]->tag == ValError && pair[i]->error == ErrNA) continue;
                if (pair[i]->tag != ValNumber) return refuse();
                counts[i] = XlmTruncate(pair[i]->number);
                if (counts[i] < 0 || counts[i] > 32767) return refuse();
            }
            p->fitWidth = u32(counts[0]);
            p->fitHeight = u32(counts[1]);
            return 1;
        }
        case PgQuality: {
            if (v->tag == ValRefList || v->tag == ValArea) DerefReference(v, ctx);
            if (v->tag == ValError) {
                CopyValue(result, v);
                return 0;
            }
            // A single number sets only the horizontal resolution and leaves the vertical one as
            // it was; a 1 x 2 array sets both.
            if (v->tag == ValNumber) {
                p->horizontalResolution = u32(XlmTruncate(v->number));
                return 1;
            }
            const CellValue* pair[2] = {};
            if (!PairOf(v, &pair[0], &pair[1]) || pair[0]->tag != ValNumber || pair[1]->tag != ValNumber)
                return refuse();
            p->horizontalResolution = u32(XlmTruncate(pair[0]->number));
            p->verticalResolution = u32(XlmTruncate(pair[1]->number));
            return 1;
        }
        case PgNone: return 1;
    }
    return 1;
}

void PageSetup(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    if (s == nullptr || (!IsGridSheet(s) && s->type != SheetChart)) return SetFlowSignal130(result);
    // The table is chosen by the kind of sheet, which gives the same argument position a different
    // meaning. Arguments past the table's end are not read.
    const PageField* fields = IsGridSheet(s) ? kGridSheetFields : kChartSheetFields;
    const i32 count = IsGridSheet(s) ? i32(std::size(kGridSheetFields)) : i32(std::size(kChartSheetFields));
    // All arguments are written to this copy, so a bad one in the middle leaves the sheet's page
    // setup as it was. Each way out from here has to clear the copy.
    SheetPageSetup copy{};
    CopySheetPageSetup(&copy, &s->pageSetup);
    i32 changed = 0;
    for (i32 i = 0; i < count; ++i) {
        if (!XlmGiven(args, argc, i)) continue;
        if (!SetPageField(fields[i], &args[i], ctx, &copy, result)) {
            ClearSheetPageSetup(&copy);
            return;
        }
        changed = 1;
    }
    // With no argument given the sheet is not written and the workbook is not marked as changed,
    // but the answer is still TRUE.
    if (changed) {
        ClearSheetPageSetup(&s->pageSetup);
        CopySheetPageSetup(&s->pageSetup, &copy);
        b->dirty = 1;
    }
    ClearSheetPageSetup(&copy);
    SetTrue(result);
}

} // namespace

void FnPAGE_SETUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    PageSetup(args, argc, result, ctx);
}

// The page setup as it was comes back when the property sheet is
// cancelled; the result stays that of PAGE.SETUP.
void FnPAGE_SETUP_Q(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    if (s == nullptr) return SetFlowSignal130(result);
    // Taken before PageSetup runs, because that already writes the arguments to the sheet and the
    // dialog opens only afterwards.
    SheetPageSetup before{};
    CopySheetPageSetup(&before, &s->pageSetup);
    PageSetup(args, argc, result, ctx);
    // The dialog is shown only when the arguments were accepted, which is when the result is TRUE.
    // After an error or the macro error the sheet was left alone and there is nothing to restore.
    if (result->tag == ValBoolean && result->boolean && !XlmCommands.PageSetupDialog()) {
        ClearSheetPageSetup(&s->pageSetup);
        CopySheetPageSetup(&s->pageSetup, &before);
    }
    ClearSheetPageSetup(&before);
}
