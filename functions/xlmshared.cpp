// The helpers the macro-sheet bodies share.
#include "functions/xlm.h"

#include "functions/frame.h"
#include "functions/xlmhost.h"
#include "foundation/memory.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Helpers that take macro-sheet arguments and the grid's state and turn them into plain values for
// the command bodies. The argument converters work in place on the slot and share one contract: 1
// means the value is ready, 0 means result already holds what the command must return, so a caller
// can simply return. The array helpers build results, the pane helpers turn sheet pixels into
// points on screen, and the path helper hands back a block the caller must free.
i32 XlmRunning(XlmRunView* v) {
    *v = {};
    return MacroEvents.XlmRunningFrame(v);
}

// The index test comes first so that args is not read past argc; an argument left empty between
// commas counts as not given, just like a missing one.
i32 XlmGiven(const CellValue* args, i32 argc, i32 i) { return i < argc && args[i].tag != ValEmpty; }

// An argument that is an error gives that error, not the error or the text
// that converting it would make.
i32 XlmToBool(CellValue* slot, const EvalContext* ctx, CellValue* result, u32* b) {
    if (slot->tag != ValError) CoerceValue(slot, ValBoolean, ctx);
    if (slot->tag != ValBoolean) {
        CopyValue(result, slot);
        return 0;
    }
    *b = slot->boolean;
    return 1;
}

i32 XlmToNumber(CellValue* slot, const EvalContext* ctx, CellValue* result, double* x) {
    if (!ArgumentToNumber(slot, ctx)) {
        CopyValue(result, slot);
        return 0;
    }
    *x = slot->number;
    return 1;
}

// The converted text stays in the slot, so callers read args[i].text after a 1, and that pointer
// is good only while the slot is unchanged.
i32 XlmToText(CellValue* slot, const EvalContext* ctx, CellValue* result) {
    if (slot->tag != ValError) CoerceValue(slot, ValString, ctx);
    if (slot->tag != ValString) {
        CopyValue(result, slot);
        return 0;
    }
    return 1;
}

i32 XlmTruncate(double x) {
    // The negated test also catches NaN, which gives 0. The range is checked before the cast
    // because casting a double that does not fit is undefined.
    if (!(x > -2147483648.0)) return x != x ? 0 : -2147483647 - 1;
    if (x > 2147483647.0) return 2147483647;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -0.5 gives 0, so range checks made
    // on the result accept -0.5 where 0 is allowed.
    return i32(x);
}

i32 XlmReferenceArea(const CellValue* v, const EvalContext* ctx, SheetSpan* span, Area* area, CellValue* result) {
    if (v->tag == ValArea) {
        *span = {ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
        *area = *v->area;
        return 1;
    }
    // A plain area lies on the formula's own sheet, while a reference list names its sheets
    // through an extern sheet index. Only the first area of the list is used.
    if (v->tag == ValRefList && v->refs->areas.count > 0) {
        *span = {ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(v->refs->externSheet), span)) {
            SetErrRef(result);
            return 0;
        }
        *area = *v->refs->areas.data[0];
        return 1;
    }
    if (v->tag == ValError)
        CopyValue(result, v);
    else
        SetErrRef(result);
    return 0;
}

namespace {

// Every code unit from 0x80 up counts as a letter, so accented and non-Latin names pass.
i32 IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0x80; }

// A defined name starts with a letter, "_" or "\" and goes on with
// letters, digits, "_", "." and "\"; one that reads as a cell reference
// (letters then digits, as A1 or XFD100) or as R1C1 is none.
i32 IsNameText(const char16_t* t) {
    if (t == nullptr || t[0] == 0) return 0;
    if (!IsLetter(t[0]) && t[0] != u'_' && t[0] != u'\\') return 0;
    for (const char16_t* p = t; *p != 0; ++p)
        if (!IsLetter(*p) && !(*p >= u'0' && *p <= u'9') && *p != u'_' && *p != u'.' && *p != u'\\' && *p != u'?')
            return 0;
    // Only when letters and then digits use up the whole text is it taken for a cell: AB12 is
    // refused, while ABCD1 has four letters and passes.
    const char16_t* p = t;
    i32 letters = 0, digits = 0;
    while ((*p >= u'A' && *p <= u'Z') || (*p >= u'a' && *p <= u'z')) ++p, ++letters;
    while (*p >= u'0' && *p <= u'9') ++p, ++digits;
    if (*p == 0 && letters > 0 && letters <= 3 && digits > 0) return 0;
    if ((t[0] == u'R' || t[0] == u'r' || t[0] == u'C' || t[0] == u'c') && t[1] == 0) return 0;
    return 1;
}

} // namespace

// Returns a pointer into buffer, or null when the text is no usable name. Blank text returns an
// empty buffer with *empty set, so callers can tell it from a bad name.
const char16_t* XlmNamePart(const char16_t* text, const EvalContext* ctx, i32* local, i32* empty, char16_t* buffer,
                            i32 capacity) {
    *local = 0;
    *empty = 0;
    if (text == nullptr) return nullptr;
    while (*text == u' ') ++text;
    i32 n = i32(wcslen(text));
    while (n > 0 && text[n - 1] == u' ') --n;
    if (n == 0) {
        *empty = 1;
        buffer[0] = 0;
        return buffer;
    }
    // A text of exactly capacity units is refused too, as the terminator needs one more.
    if (n >= capacity) return nullptr;
    for (i32 i = 0; i < n; ++i) buffer[i] = text[i];
    buffer[n] = 0;
    // The last "!" splits sheet from name, so a quoted sheet name may itself hold one.
    i32 bang = -1;
    for (i32 i = 0; i < n; ++i)
        if (buffer[i] == u'!') bang = i;
    if (bang < 0) return IsNameText(buffer) ? buffer : nullptr;
    const Sheet* s = SheetAt(ctx->workbook, ctx->sheet);
    if (s == nullptr) return nullptr;
    i32 from = 0, to = bang;
    if (bang >= 2 && buffer[0] == u'\'' && buffer[bang - 1] == u'\'') from = 1, to = bang - 1;
    const i32 len = to - from;
    // Only the formula's own sheet is accepted as prefix, ignoring case. The lengths are compared
    // first, or "Sheet1" would match the start of "Sheet10".
    if (i32(wcslen(s->name)) != len || _wcsnicmp(buffer + from, s->name, size_t(len)) != 0) return nullptr;
    *local = 1;
    const char16_t* name = buffer + bang + 1;
    return IsNameText(name) ? name : nullptr;
}

void XlmSetTextRow(CellValue* v, const char16_t* const* texts, i32 count) {
    if (count == 0) return SetErrNA(v);
    XlmSetArray(v, 1, u32(count));
    // The tag is tested on each pass because XlmSetArray leaves #N/A instead of an array when
    // memory runs out.
    for (i32 i = 0; v->tag == ValArray && i < count; ++i) SetString(ArrayElement(v, 0, u32(i)), texts[i]);
}

void XlmSetArray(CellValue* v, u32 rows, u32 columns) {
    SetEmptyArray(v, rows, columns);
    if (v->tag != ValArray) return;
    for (u32 i = 0; i < rows * columns; ++i) {
        CellValue* e = NewCellValue();
        if (e == nullptr || !CellValueArrayAppend(&v->array->elements, e)) {
            // An element that was not appended does not belong to the array yet, so it is freed
            // apart from it.
            FreeValue(&e);
            ClearValue(v);
            SetErrNA(v);
            return;
        }
    }
}

XlmPanes XlmPanesOf(const SheetGrid* g) {
    XlmPanes p{};
    const i32 frozen = GetFrozenPanes(g) != 0;
    p.frozenTop = g->paneOrigins[0].row;
    p.frozenLeft = g->paneOrigins[0].column;
    // A split stays 0 when nothing is frozen in that direction. With origins at rows 0 and 3, rows
    // 0 to 2 are frozen and splitRow is 3.
    if (frozen && g->paneOrigins[1].row > p.frozenTop) p.splitRow = g->paneOrigins[1].row;
    if (frozen && g->paneOrigins[1].column > p.frozenLeft) p.splitColumn = g->paneOrigins[1].column;
    p.topRow = frozen ? g->visibleArea.firstRow : g->paneOrigins[0].row;
    p.leftColumn = frozen ? g->visibleArea.firstColumn : g->paneOrigins[0].column;
    return p;
}

double XlmScreenXPoints(i32 book, i32 sheet, i32 x) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    XlmViewLayout view{};
    XlmCommands.ViewLayout(&view);
    const XlmPanes p = XlmPanesOf(g);
    // The sum is the offset of the cells, the width of the frozen columns and the distance from
    // the first scrolled column. With 26, 64 and 200 - 128 that makes 162 pixels.
    i32 px = view.cellsLeft - view.left;
    if (p.splitColumn != 0)
        px += Host.ColumnToX(book, sheet, p.splitColumn, 0) - Host.ColumnToX(book, sheet, p.frozenLeft, 0);
    px += x - Host.ColumnToX(book, sheet, p.leftColumn, 0);
    return PixelsXToPoints(px);
}

double XlmScreenYPoints(i32 book, i32 sheet, i32 y) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    XlmViewLayout view{};
    XlmCommands.ViewLayout(&view);
    const XlmPanes p = XlmPanesOf(g);
    i32 px = view.cellsTop - view.headerTop;
    if (p.splitRow != 0) px += Host.RowToY(book, sheet, p.splitRow, 0) - Host.RowToY(book, sheet, p.frozenTop, 0);
    px += y - Host.RowToY(book, sheet, p.topRow, 0);
    return PixelsYToPoints(px);
}

char16_t* XlmFilePath(const char16_t* given, i32 book) {
    char16_t* path = nullptr;
    if (!SetWideString(&path, given != nullptr ? given : u"") || !MacroPathToDevice(&path, 1)) {
        FreeBlock(&path);
        return nullptr;
    }
    // A negative book asks for the path as converted, without resolving it against a workbook.
    if (book < 0) return path;
    char16_t* resolved = nullptr;
    SetWideString(&resolved, ResolvePathAgainstWorkbook(path, book));
    FreeBlock(&path);
    return resolved;
}
