// GET.CELL, GET.FORMULA, GET.NAME and GET.NOTE: what a macro learns of
// one cell, one defined name or one comment.
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "formula/formulatext.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/buffers.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/numberformatlist.h"
#include "foundation/shellservices.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/host.h"
#include "model/sheetinsert.h"
#include "model/coercion.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/formulaengine.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

struct CellSite {
    i32 book, sheet, row, column;
};

// The cell an information function asks about: the given reference's
// top-left cell, or the active cell of the active sheet.
i32 FindInfoCell(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellSite* site, CellValue* result) {
    if (!XlmGiven(args, argc, i)) {
        const Workbook* b = BookAt(CurrentBook);
        const SheetGrid* g = b != nullptr ? SheetGridOf(SheetAt(CurrentBook, b->activeSheet)) : nullptr;
        if (g == nullptr) {
            SetErrRef(result);
            return 0;
        }
        *site = {CurrentBook, b->activeSheet, g->activeCell.row, g->activeCell.column};
        return 1;
    }
    SheetSpan span{};
    Area area{};
    if (!XlmReferenceArea(&args[i], ctx, &span, &area, result)) return 0;
    *site = {span.book, span.firstSheet, area.firstRow, area.firstColumn};
    if (SheetGridOf(SheetAt(site->book, site->sheet)) == nullptr) {
        SetErrRef(result);
        return 0;
    }
    return 1;
}

const char16_t* FileNameOf(const Workbook* b) { return b->fileName != nullptr ? PathFileName(b->fileName) : u""; }

// "[file]sheet", or the file name alone (bookAlone) for a workbook of one
// sheet named like the file.
void SetSheetText(CellValue* result, i32 book, i32 sheet, i32 bookAlone) {
    const Workbook* b = BookAt(book);
    const Sheet* s = SheetAt(book, sheet);
    StrBuf t = {};
    const char16_t* file = FileNameOf(b);
    if (bookAlone && b->sheets.count == 1) {
        const char16_t* dot = nullptr;
        for (const char16_t* p = file; *p != 0; ++p)
            if (*p == u'.') dot = p;
        const i32 stem = dot != nullptr ? i32(dot - file) : i32(wcslen(file));
        if (i32(wcslen(s->name)) == stem && _wcsnicmp(s->name, file, size_t(stem)) == 0) {
            SetString(result, file);
            return;
        }
    }
    StrBufAppend(&t, u"[");
    StrBufAppend(&t, file);
    StrBufAppend(&t, u"]");
    StrBufAppend(&t, s->name);
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}

i32 ColourNumber(u32 index) { return index >= 8 && index < 64 ? i32(index) - 7 : 0; }

} // namespace

void FnGET_CELL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double x = 0;
    if (argc < 1 || !XlmToNumber(&args[0], ctx, result, &x)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    const i32 type = XlmTruncate(x);
    CellSite site{};
    if (!FindInfoCell(args, argc, 1, ctx, &site, result)) return;
    if (type < 1 || type > 66) return SetErrValue(result);
    Workbook* b = BookAt(site.book);
    SheetGrid* g = SheetGridOf(SheetAt(site.book, site.sheet));
    Cell* c = FindCell(g, site.row, site.column);
    const i32 xf = GetCellFormatIndex(g, site.row, site.column);
    CellFormat defaults{};
    InitCellFormat(&defaults);
    const CellFormat* f = xf >= 0 && xf < b->cellFormats.count ? b->cellFormats.data[xf] : &defaults;
    const Font* font = f->font < u32(b->fonts.count) ? b->fonts.data[f->font] : nullptr;
    const EvalContext at{site.book, site.sheet, site.row, site.column, 0};
    auto boolean = [&](i32 on) { SetBoolean(result, on ? 1 : 0); };
    switch (type) {
        case 1: {
            const Area a{site.row, site.row, site.column, site.column};
            SetString(result, FormatReferenceText(site.book, site.sheet, &a, RefTextA1 | RefTextBookAndSheet, 0, 0, 0));
            return;
        }
        case 2: return SetNumber(result, site.row + 1);
        case 3: return SetNumber(result, site.column + 1);
        case 4:
        case 5: {
            if (c == nullptr) return type == 4 ? SetNumber(result, 1) : SetZero(result);
            CellValue v = {};
            const Area a{site.row, site.row, site.column, site.column};
            SetAreaValue(&v, &a);
            DerefToValueOrArray(&v, &at);
            if (type == 5) {
                if (v.tag == ValEmpty) SetZero(&v);
                SwapValues(result, &v);
            } else {
                SetNumber(result, v.tag == ValEmpty ? 1 : double(v.tag == ValArea ? ValRefList : v.tag));
            }
            ClearValue(&v);
            return;
        }
        case 6:
        case 41:
            if (c == nullptr) return SetEmptyString(result);
            SetString(result, CellTextInLanguage(site.book, c, type == 6 ? CurrentLanguage : 0));
            return;
        case 7: {
            const char16_t* code = NumberFormatText(&b->numberFormats, f->numberFormat);
            SetString(result, code != nullptr ? code : u"General");
            return;
        }
        case 8: return SetNumber(result, f->horizontalAlign + 1);
        case 9: return SetNumber(result, f->leftStyle);
        case 10: return SetNumber(result, f->rightStyle);
        case 11: return SetNumber(result, f->topStyle);
        case 12: return SetNumber(result, f->bottomStyle);
        case 13: return SetNumber(result, f->fillPattern);
        case 14: return boolean(f->flags & 1);
        case 15: return boolean(f->flags & 2);
        case 18: return SetString(result, font != nullptr && font->faceName != nullptr ? font->faceName : u"");
        case 19: return SetNumber(result, font != nullptr ? font->height * 0.05 : 10);
        case 20: return boolean(font != nullptr && font->weight > 400);
        case 21: return boolean(font != nullptr && IsFontItalic(font));
        case 22: return boolean(font != nullptr && IsFontUnderlined(font));
        case 23: return boolean(font != nullptr && IsFontStrikeout(font));
        case 24: return SetNumber(result, font == nullptr || font->colour == 32767 ? 0 : ColourNumber(font->colour));
        case 25:
        case 26:
        case 30:
        case 31:
        case 47:
        case 65: return SetFalse(result);
        case 27: return SetZero(result);
        case 28:
        case 29: return SetNumber(result, 1);
        case 32: return SetSheetText(result, site.book, site.sheet, 1);
        case 33: return boolean(f->flags & 16);
        case 34: return SetNumber(result, f->leftStyle == 0 ? 0 : ColourNumber(f->leftColour));
        case 35: return SetNumber(result, f->rightStyle == 0 ? 0 : ColourNumber(f->rightColour));
        case 36: return SetNumber(result, f->topStyle == 0 ? 0 : ColourNumber(f->topColour));
        case 37: return SetNumber(result, f->bottomStyle == 0 ? 0 : ColourNumber(f->bottomColour));
        case 38: return SetNumber(result, f->fillPattern == 0 ? 0 : ColourNumber(f->patternColour));
        case 39: return SetNumber(result, f->fillPattern == 0 ? 0 : ColourNumber(f->backgroundColour));
        case 40: return SetString(result, u"Normal");
        case 46: return boolean(FindCommentShape(g, site.row, site.column) != nullptr);
        case 48: return boolean(c != nullptr && CellHasFormula(c));
        case 49: return boolean(IsInArrayFormula(g, site.row, site.column));
        case 50: return SetNumber(result, f->verticalAlign + 1);
        case 51: return SetNumber(result, f->rotation == 255 ? 1 : f->rotation == 90 ? 2 : f->rotation == 180 ? 3 : 0);
        case 52:
            return SetString(
                result, c != nullptr && !CellHasFormula(c) && c->value.tag == ValString && (f->flags & 8) ? u"'" : u"");
        case 53: {
            if (c == nullptr) return SetEmptyString(result);
            char16_t* shown = Host.CellDisplayTextCopy(site.book, site.sheet, c);
            if (shown != nullptr)
                SetStringOwned(result, shown);
            else
                SetString(result, CellTextInLanguage(site.book, c, CurrentLanguage));
            return;
        }
        case 54:
        case 55:
        case 56:
        case 61: return SetFlowSignal130(result);
        case 57: return boolean(font != nullptr && IsFontSuperscript(font));
        case 60: return boolean(font != nullptr && IsFontSubscript(font));
        case 58: {
            const i32 bold = font != nullptr && font->weight > 400, italic = font != nullptr && IsFontItalic(font);
            return SetString(result, bold && italic ? u"Bold Italic"
                                     : bold         ? u"Bold"
                                     : italic       ? u"Italic"
                                                    : u"Regular");
        }
        case 59: {
            const u32 u = font != nullptr ? GetFontUnderline(font) : 0;
            return SetNumber(result, u == 0 ? 1 : u == 1 ? 2 : u == 2 ? 3 : u == 33 ? 4 : u == 34 ? 5 : 0);
        }
        case 62: return SetSheetText(result, site.book, site.sheet, 0);
        case 63: return SetNumber(result, f->backgroundColour);
        case 64: return SetNumber(result, f->patternColour);
        case 66: return SetString(result, FileNameOf(b));
        case 16: {
            SetEmptyArray(result, 1, 2);
            const ColumnProps* p = ColumnRunArrayGet(&g->columnRuns, site.column);
            SetNumber(ArrayElement(result, 0, 0), ColumnRunFileWidth(b, g, p) / 256.0);
            SetBoolean(ArrayElement(result, 0, 1), (p->flags & ColumnCustomWidth) == 0);
            return;
        }
        case 17: return SetNumber(result, IsRowHidden(g, site.row) ? 0 : RowHeightStored(g, site.row) * 0.05);
        default: return SetZero(result); // 42 to 45: distances on the screen
    }
}

void FnGET_FORMULA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    if (args[0].tag == ValRefList && args[0].refs->areas.count != 1) return SetErrValue(result);
    SheetSpan span{};
    Area area{};
    if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
    if (span.firstSheet != span.lastSheet) return SetErrValue(result);
    const Cell* c = FindCell(SheetGridOf(SheetAt(span.book, span.firstSheet)), area.firstRow, area.firstColumn);
    if (c == nullptr) return SetEmptyString(result);
    if (CellHasFormula(c)) {
        SetString(result, FormulaToText(CurrentLanguage, span.book, CellTokens(c), area.firstRow, area.firstColumn,
                                        area.firstRow, area.firstColumn, 0));
        return;
    }
    StrBuf t = {};
    StrBufAppendValue(&t, &c->value);
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}

void FnGET_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    double info = 0;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &info)) return;
    const Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return SetErrName(result);
    const char16_t* text = args[0].text;
    i32 sheet = b->activeSheet;
    const char16_t* bang = nullptr;
    for (const char16_t* p = text; *p != 0; ++p)
        if (*p == u'!') bang = p;
    char16_t sheetName[260];
    if (bang != nullptr) {
        i32 from = 0, to = i32(bang - text);
        if (to >= 2 && text[0] == u'\'' && text[to - 1] == u'\'') from = 1, --to;
        if (to - from <= 0 || to - from >= 260 || text[0] == u'[') return SetErrName(result);
        for (i32 i = from; i < to; ++i) sheetName[i - from] = text[i];
        sheetName[to - from] = 0;
        sheet = FindSheetByName(CurrentBook, sheetName);
        if (sheet < 0) sheet = -2; // a scope no name has
        text = bang + 1;
    }
    if (text[0] == 0) return SetErrName(result);
    // A built-in name is stored as its code.
    StrBuf stored = {};
    text = BuiltinNameToCode(text, &stored);
    const DefinedName* n = sheet >= 0 ? FindDefinedName(&b->names, sheet, text) : nullptr;
    if (n == nullptr || n->formula.tokenBytes == 0) n = sheet != -2 ? FindDefinedName(&b->names, -1, text) : nullptr;
    StrBufClear(&stored, 1);
    if (n == nullptr || n->formula.tokenBytes == 0) return SetErrName(result);
    if (XlmTruncate(info) != 0) return SetBoolean(result, IsDefinedNameHidden(n) ? 1 : 0);
    SetString(result, FormulaToText(CurrentLanguage, CurrentBook, &n->formula, 0, 0, 0, 0, FormulaTextA1));
}

void FnGET_NOTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellSite site{};
    if (!FindInfoCell(args, argc, 0, ctx, &site, result)) return;
    const DrawingObject* note = FindCommentShape(SheetGridOf(SheetAt(site.book, site.sheet)), site.row, site.column);
    const char16_t* text = note != nullptr && note->text != nullptr ? note->text : u"";
    const i32 length = i32(wcslen(text));
    double start = 1, count = length;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &start)) return;
    if (XlmGiven(args, argc, 2) && !XlmToNumber(&args[2], ctx, result, &count)) return;
    const i32 s = XlmTruncate(start), n = XlmTruncate(count);
    if (s < 1 || n < 0) return SetErrValue(result);
    const i64 take = s > length ? 0 : (n < length - s + 1 ? n : length - s + 1);
    if (take <= 0) return SetEmptyString(result);
    StrBuf t = {};
    StrBufAppendN(&t, text + s - 1, i32(take));
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}
