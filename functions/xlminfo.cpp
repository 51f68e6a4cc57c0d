// GET.CELL, GET.FORMULA, GET.NAME and GET.NOTE: what a macro learns of
// one cell, one defined name or one comment.
#include "functions/bodies.h"
#include "functions/xlm.h"
#include "functions/xlmhost.h"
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
#include "model/appoptions.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "model/units.h"
#include "model/chart.h"
#include "functions/xlmobjhost.h"
#include "model/numfmt.h"
#include "foundation/memory.h"
#include "resources/fontstyle_texts.h"
#include "platform/file.h"
#include "platform/locale.h"
#include "platform/sysinfo.h"
#include "platform/wcrt.h"

namespace {

// The information type of a GET function, its first argument truncated: 0
// when it is missing (#VALUE!) or is no number (result holds the error).
i32 InfoType(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32* type) {
    double x = 0;
    // The argc test has to come first, since without arguments there is no args[0] to read. It is
    // repeated inside the branch so that an error XlmToNumber has already put in result is not
    // overwritten by #VALUE!.
    if (argc < 1 || !XlmToNumber(&args[0], ctx, result, &x)) {
        if (argc < 1) SetErrValue(result);
        return 0;
    }
    *type = XlmTruncate(x);
    return 1;
}

// A position counted from 0 throughout: book is an index for BookAt and sheet one for SheetAt.
// Answers meant for the macro add 1, so row 4 here is reported as 5.
struct CellSite {
    i32 book, sheet, row, column;
};

// The cell an information function asks about: the given reference's
// top-left cell, or the active cell of the active sheet.
i32 FindInfoCell(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellSite* site, CellValue* result) {
    // An omitted reference needs an open workbook whose active sheet has a grid; without either, g
    // stays null and the answer is #REF!.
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
    // The last sheet, row and column of the area are dropped, so B2:D5 gives row 1 and column 1.
    if (!XlmReferenceArea(&args[i], ctx, &span, &area, result)) return 0;
    *site = {span.book, span.firstSheet, area.firstRow, area.firstColumn};
    // Testing the grid here, once the site is filled, lets FnGET_CELL and FnGET_NOTE look up the
    // same sheet again without a null test of their own.
    if (SheetGridOf(SheetAt(site->book, site->sheet)) == nullptr) {
        SetErrRef(result);
        return 0;
    }
    return 1;
}

// A workbook without a file name gives empty text instead of null, because SetSheetText scans the
// result up to its terminator.
const char16_t* FileNameOf(const Workbook* b) { return b->fileName != nullptr ? PathFileName(b->fileName) : u""; }

// "[file]sheet", or the file name alone (bookAlone) for a workbook of one
// sheet named like the file.
void SetSheetText(CellValue* result, i32 book, i32 sheet, i32 bookAlone) {
    const Workbook* b = BookAt(book);
    const Sheet* s = SheetAt(book, sheet);
    StrBuf t = {};
    const char16_t* file = FileNameOf(b);
    // For "Book1.xlsx" with the single sheet "book1" the last dot is at 5, so the stem has 5
    // characters. The sheet name has 5 too and matches without regard to case, and the answer is
    // "Book1.xlsx" instead of "[Book1.xlsx]book1".
    if (bookAlone && b->sheets.count == 1) {
        const char16_t* dot = nullptr;
        for (const char16_t* p = file; *p != 0; ++p)
            if (*p == u'.') dot = p;
        // The last dot ends the stem, so "a.b.xlsx" is compared as "a.b"; a name without a dot is
        // compared whole. Comparing the lengths first keeps a sheet called "Book10" from matching
        // the stem "Book1".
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

// Turns a palette index into the number a macro sees: 8 gives 1 and 10 gives 3. An index below 8,
// or from PaletteSize on, gives 0.
i32 ColourNumber(u32 index) { return index >= 8 && index < PaletteSize ? i32(index) - 7 : 0; }

} // namespace

// Finds the type, then the cell, then checks the type's range, so a bad reference reports its own
// error even when the type is out of range too. The format is looked up apart from the cell
// itself: a position with no stored cell leaves c null but still answers the format types, while
// the cases that read c test it first.
void FnGET_CELL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    if (!InfoType(args, argc, result, ctx, &type)) return;
    CellSite site{};
    if (!FindInfoCell(args, argc, 1, ctx, &site, result)) return;
    if (type < 1 || type > 66) return SetErrValue(result);
    Workbook* b = BookAt(site.book);
    SheetGrid* g = SheetGridOf(SheetAt(site.book, site.sheet));
    Cell* c = FindCell(g, site.row, site.column);
    const i32 xf = GetCellFormatIndex(g, site.row, site.column);
    CellFormat defaults{};
    InitCellFormat(&defaults);
    // An index outside the workbook's format table falls back to freshly initialised defaults, so
    // the cases below read f without testing it. The defaults must live as long as f is used.
    const CellFormat* f = xf >= 0 && xf < b->cellFormats.count ? b->cellFormats.data[xf] : &defaults;
    // Stays null when the format's font index lies beyond the table. The font cases each test for
    // that and answer with an empty name, a height of 10, false, 0, the regular style or underline
    // 1.
    const Font* font = f->font < u32(b->fonts.count) ? b->fonts.data[f->font] : nullptr;
    // Places the evaluation at the cell asked about, not at the macro cell that called the
    // function; types 4 and 5 dereference from here.
    const EvalContext at{site.book, site.sheet, site.row, site.column, 0};
    // The callers pass masked flag bits, which may be any nonzero number, so the value is reduced
    // to 1 or 0 before it is stored.
    auto boolean = [&](i32 on) { SetBoolean(result, on ? 1 : 0); };
    switch (type) {
        case 1: {
            // Area takes both rows first and then both columns, so a single cell repeats each of
            // its coordinates.
            const Area a{site.row, site.row, site.column, site.column};
            SetString(result, FormatReferenceText(site.book, site.sheet, &a, RefTextA1 | RefTextBookAndSheet, 0, 0));
            return;
        }
        case 2: return SetNumber(result, site.row + 1);
        case 3: return SetNumber(result, site.column + 1);
        case 4:
        case 5: {
            // With no stored cell there is nothing to dereference. Type code 1 and value 0 are the
            // same answers a stored but empty cell gets below.
            if (c == nullptr) return type == 4 ? SetNumber(result, 1) : SetZero(result);
            CellValue v = {};
            const Area a{site.row, site.row, site.column, site.column};
            // The value is reached through a one-cell reference that is then dereferenced in
            // place, so v first holds the area and afterwards what the area refers to.
            SetAreaValue(&v, &a);
            DerefToValueOrArray(&v, &at);
            if (type == 5) {
                if (v.tag == ValEmpty) SetZero(&v);
                // The swap hands the value to result and leaves the former content of result in v,
                // which the ClearValue below then disposes of.
                SwapValues(result, &v);
            } else {
                // Apart from empty, reported as 1, and an area, reported as ValRefList, the tag's
                // own number goes to the macro. Renumbering the value tags would therefore change
                // what macros see.
                SetNumber(result, v.tag == ValEmpty ? 1 : double(v.tag == ValArea ? u32(ValRefList) : u32(v.tag)));
            }
            ClearValue(&v);
            return;
        }
        case 6:
        case 41:
            if (c == nullptr) return SetEmptyString(result);
            // Both types take the same route and differ in the language alone: 6 uses the current
            // one, 41 language 0.
            SetString(result, CellTextInLanguage(site.book, c, type == 6 ? CurrentLanguage : 0));
            return;
        case 7: {
            const char16_t* code = NumberFormatText(&b->numberFormats, f->numberFormat);
            SetString(result, code != nullptr ? code : u"General");
            return;
        }
        // The stored alignment counts from 0 and the macro's from 1, so a stored 0 is reported as
        // 1. Type 50 shifts the vertical alignment the same way.
        case 8: return SetNumber(result, f->horizontalAlign + 1);
        case 9: return SetNumber(result, f->leftStyle);
        case 10: return SetNumber(result, f->rightStyle);
        case 11: return SetNumber(result, f->topStyle);
        case 12: return SetNumber(result, f->bottomStyle);
        case 13: return SetNumber(result, f->fillPattern);
        case 14: return boolean(f->flags & CellFormatLocked);
        case 15: return boolean(f->flags & CellFormatFormulaHidden);
        case 18: return SetString(result, font != nullptr && font->faceName != nullptr ? font->faceName : u"");
        // The stored height is in twentieths of a point: 220 gives 11.
        case 19: return SetNumber(result, font != nullptr ? font->height * 0.05 : 10);
        // A weight of exactly 400 is not bold; 700 is.
        case 20: return boolean(font != nullptr && font->weight > 400);
        case 21: return boolean(font != nullptr && IsFontItalic(font));
        case 22: return boolean(font != nullptr && IsFontUnderlined(font));
        case 23: return boolean(font != nullptr && IsFontStrikeout(font));
        // Colour 32767 is caught before the conversion and reported as 0, whatever the palette
        // size. The null test must stay in front, because the colour is read through font.
        case 24: return SetNumber(result, font == nullptr || font->colour == 32767 ? 0 : ColourNumber(font->colour));
        case 25:
        case 26:
        case 30:
        case 31:
        case 47:
        // The types grouped here, and 27 to 29 after them, have fixed answers that take nothing
        // from the cell.
        case 65: return SetFalse(result);
        case 27: return SetZero(result);
        case 28:
        case 29: return SetNumber(result, 1);
        case 32: return SetSheetText(result, site.book, site.sheet, 1);
        case 33: return boolean(f->flags & CellFormatWrapText);
        // A side without a line reports 0 even if its format still holds a colour index. With a
        // line, index 10 is reported as 3.
        case 34: return SetNumber(result, f->leftStyle == BorderNone ? 0 : ColourNumber(f->leftColour));
        case 35: return SetNumber(result, f->rightStyle == BorderNone ? 0 : ColourNumber(f->rightColour));
        case 36: return SetNumber(result, f->topStyle == BorderNone ? 0 : ColourNumber(f->topColour));
        case 37: return SetNumber(result, f->bottomStyle == BorderNone ? 0 : ColourNumber(f->bottomColour));
        // The colours of a fill count only when there is a pattern; pattern 0 gives 0 for both
        // types.
        case 38: return SetNumber(result, f->fillPattern == 0 ? 0 : ColourNumber(f->patternColour));
        case 39: return SetNumber(result, f->fillPattern == 0 ? 0 : ColourNumber(f->backgroundColour));
        case 40: return SetString(result, u"Normal");
        case 46: return boolean(FindCommentShape(g, site.row, site.column) != nullptr);
        case 48: return boolean(c != nullptr && CellHasFormula(c));
        case 49: return boolean(IsInArrayFormula(g, site.row, site.column));
        case 50: return SetNumber(result, f->verticalAlign + 1);
        // Only three rotations have a number of their own: 255 gives 1, 90 gives 2 and 180 gives
        // 3. Any other, 45 for instance, gives 0.
        case 51: return SetNumber(result, f->rotation == 255 ? 1 : f->rotation == 90 ? 2 : f->rotation == 180 ? 3 : 0);
        case 52:
            // The prefix flag belongs to the format, so it can be set on a cell that holds a
            // number or a formula. The apostrophe is reported for constant text alone.
            return SetString(result, c != nullptr && !CellHasFormula(c) && c->value.tag == ValString &&
                                             (f->flags & CellFormatQuotePrefix)
                                         ? u"'"
                                         : u"");
        case 53: {
            if (c == nullptr) return SetEmptyString(result);
            // The host makes a copy of the displayed text for this call, and SetStringOwned passes
            // it on to result, so it is not freed here. When the host has none, the answer is the
            // text type 6 would give.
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
            // Bold and italic together must be tested before either alone, or a bold italic font
            // would be named bold. Without a font both are 0 and the regular name is used.
            const i32 word = bold && italic ? kFsBoldItalic : bold ? kFsBold : italic ? kFsItalic : kFsRegular;
            return SetString(result, kFontStyleTexts.At(CurrentLanguage, word));
        }
        case 59: {
            const u32 u = font != nullptr ? GetFontUnderline(font) : 0;
            // Closes the gap in the stored underline codes: 0, 1 and 2 become 1, 2 and 3, while 33
            // and 34 become 4 and 5. An unlisted code gives 0.
            return SetNumber(result, u == 0 ? 1 : u == 1 ? 2 : u == 2 ? 3 : u == 33 ? 4 : u == 34 ? 5 : 0);
        }
        // Type 32 shortens the text for a single sheet named like its file; this one keeps the
        // brackets even then.
        case 62: return SetSheetText(result, site.book, site.sheet, 0);
        // Types 63 and 64 pass on the stored index, with neither the palette shift nor the pattern
        // test of 38 and 39: a pattern colour of 10 is 10 here and at most 3 there.
        case 63: return SetNumber(result, f->backgroundColour);
        case 64: return SetNumber(result, f->patternColour);
        case 66: return SetString(result, FileNameOf(b));
        case 16: {
            // A row of two elements. The width is kept in 256ths, so 2304 gives 9; the second
            // element is true as long as the column has no custom width.
            XlmSetArray(result, 1, 2);
            const ColumnProps* p = ColumnRunArrayGet(&g->columnRuns, site.column);
            SetNumber(ArrayElement(result, 0, 0), ColumnRunFileWidth(b, g, p) / 256.0);
            SetBoolean(ArrayElement(result, 0, 1), (p->flags & ColumnCustomWidth) == 0);
            return;
        }
        // A hidden row reports 0 although its stored height remains. A visible one with a stored
        // 300 gives 15.
        case 17: return SetNumber(result, IsRowHidden(g, site.row) ? 0 : RowHeightStored(g, site.row) * 0.05);
        case 42:
        case 44:
            // Type 44 asks for the left edge of the next column, which is this cell's right edge.
            // For column 2, type 42 measures column 2 and type 44 column 3.
            return SetNumber(result,
                             XlmScreenXPoints(site.book, site.sheet,
                                              Host.ColumnToX(site.book, site.sheet, site.column + (type == 44), 0)));
        case 43:
        case 45:
            // Works like 42 and 44, but down the rows: type 45 takes the top of the next row as
            // the bottom edge of this one.
            return SetNumber(result, XlmScreenYPoints(site.book, site.sheet,
                                                      Host.RowToY(site.book, site.sheet, site.row + (type == 45), 0)));
        default: return SetZero(result);
    }
}

// Answers in text even for a constant. An area of several cells is accepted and its top-left cell
// answers, but several areas or several sheets are refused, since neither names one cell.
void FnGET_FORMULA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrRef(result);
    // The refs pointer is meaningful only under the ValRefList tag, so the tag has to be tested
    // before the count. A union such as (A1,C3) ends here with #VALUE!.
    if (args[0].tag == ValRefList && args[0].refs->areas.count != 1) return SetErrValue(result);
    SheetSpan span{};
    Area area{};
    if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
    if (span.firstSheet != span.lastSheet) return SetErrValue(result);
    const Cell* c = FindCell(SheetGridOf(SheetAt(span.book, span.firstSheet)), area.firstRow, area.firstColumn);
    if (c == nullptr) return SetEmptyString(result);
    if (CellHasFormula(c)) {
        // The cell serves both as the base for relative references and as the R1C1 origin, so they
        // read as they would in the cell itself. FormulaTextA1 is not passed here, whereas
        // GET.NAME does pass it.
        SetString(result, FormulaToText(CellTokens(c), {.language = CurrentLanguage,
                                                        .book = span.book,
                                                        .baseRow = area.firstRow,
                                                        .baseCol = area.firstColumn,
                                                        .r1c1Row = area.firstRow,
                                                        .r1c1Col = area.firstColumn}));
        return;
    }
    // A constant is appended as text to a buffer, so a cell holding the number 5 gives a string
    // and not a number.
    StrBuf t = {};
    StrBufAppendValue(&t, &c->value);
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}

// Splits an optional sheet from the name, looks in that sheet's scope and then in the workbook's,
// and gives either the formula or the hidden flag. Without a sheet in the text the active sheet's
// scope is tried first.
void FnGET_NAME(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // XlmToText converts the argument in place, which is why args[0].text can be read further
    // down. If it fails, its error stays in result.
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
    // The last exclamation mark is the divider, because a quoted sheet name may contain one
    // itself.
    const char16_t* bang = nullptr;
    for (const char16_t* p = text; *p != 0; ++p)
        if (*p == u'!') bang = p;
    char16_t sheetName[260];
    if (bang != nullptr) {
        // For 'My Sheet'!Rate the mark is at 10 and the apostrophes at 0 and 9, so from becomes 1
        // and to becomes 9, and 8 characters are copied.
        i32 from = 0, to = i32(bang - text);
        if (to >= 2 && text[0] == u'\'' && text[to - 1] == u'\'') from = 1, --to;
        // The length limit leaves room for the terminator in the 260 characters of sheetName. An
        // empty sheet part, as in "!Rate", and a text that begins with a book in brackets give
        // #NAME?.
        if (to - from <= 0 || to - from >= 260 || text[0] == u'[') return SetErrName(result);
        for (i32 i = from; i < to; ++i) sheetName[i - from] = text[i];
        sheetName[to - from] = 0;
        sheet = FindSheetByName(CurrentBook, sheetName);
        // Scopes from 0 up are sheets and -1 is the whole workbook, so -2 keeps both lookups below
        // from running. An unknown sheet thus ends in #NAME? and does not pick up a workbook name
        // by accident.
        if (sheet < 0) sheet = -2; // a scope no name has
        text = bang + 1;
    }
    if (text[0] == 0) return SetErrName(result);
    // A built-in name is stored as its code.
    StrBuf stored = {};
    // From here on text may point into stored, so the buffer is cleared only after both lookups
    // are done.
    text = BuiltinNameToCode(text, &stored);
    // A sheet's own name hides a workbook name of the same spelling. One without formula tokens
    // counts as absent, so the search goes on to the workbook scope.
    const DefinedName* n = sheet >= 0 ? FindDefinedName(&b->names, sheet, text) : nullptr;
    if (n == nullptr || n->formula.tokenBytes == 0) n = sheet != -2 ? FindDefinedName(&b->names, -1, text) : nullptr;
    StrBufClear(&stored, 1);
    if (n == nullptr || n->formula.tokenBytes == 0) return SetErrName(result);
    // The second argument is truncated before the test: 1 asks for the hidden flag, while 0.9
    // becomes 0 and still gives the formula.
    if (XlmTruncate(info) != 0) return SetBoolean(result, IsDefinedNameHidden(n) ? 1 : 0);
    SetString(result,
              FormulaToText(&n->formula, {.language = CurrentLanguage, .book = CurrentBook, .flags = FormulaTextA1}));
}

// Gives part of a comment's text, with start counted from 1. A cell without a comment is treated
// as one with empty text, but the arguments are still converted and checked, so a bad start is an
// error there too.
void FnGET_NOTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CellSite site{};
    if (!FindInfoCell(args, argc, 0, ctx, &site, result)) return;
    const DrawingObject* note = FindCommentShape(SheetGridOf(SheetAt(site.book, site.sheet)), site.row, site.column);
    const char16_t* text = note != nullptr && note->text != nullptr ? note->text : u"";
    const i32 length = i32(wcslen(text));
    // With both arguments omitted the whole text is taken.
    double start = 1, count = length;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &start)) return;
    if (XlmGiven(args, argc, 2) && !XlmToNumber(&args[2], ctx, result, &count)) return;
    const i32 s = XlmTruncate(start), n = XlmTruncate(count);
    if (s < 1 || n < 0) return SetErrValue(result);
    // A start beyond the text takes nothing; testing that first means the remainder is at least 1
    // afterwards. With 10 characters, start 8 and count 5, the remainder is 10 - 8 + 1 = 3, so 3
    // characters are taken.
    const i64 take = s > length ? 0 : (n < length - s + 1 ? n : length - s + 1);
    if (take <= 0) return SetEmptyString(result);
    StrBuf t = {};
    StrBufAppendN(&t, text + s - 1, i32(take));
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
}

namespace {

// The workbook and sheet a GET.DOCUMENT name names: an open workbook (its
// first sheet), a sheet of the active workbook, or "[book]sheet".
i32 FindDocument(const char16_t* text, i32* book, i32* sheet) {
    // The order settles equal names: an open workbook is preferred to a sheet of the active one,
    // and the bracket form is tried last.
    const i32 open = FindWorkbookByName(&OpenWorkbooks, text);
    if (open >= 0) {
        *book = open;
        *sheet = 0;
        // An open workbook without sheets counts as not found, since sheet 0 would not exist, and
        // the search does not go on from there.
        return BookAt(open)->sheets.count > 0;
    }
    const Workbook* active = BookAt(CurrentBook);
    if (active != nullptr) {
        const i32 s = SheetArrayFindName(&active->sheets, text);
        if (s >= 0) {
            *book = CurrentBook;
            *sheet = s;
            return 1;
        }
    }
    const i32 n = i32(wcslen(text));
    // The shortest usable text is "[b]s", with 4 characters.
    if (n < 4 || text[0] != u'[') return 0;
    i32 close = -1;
    for (i32 i = 0; i < n; ++i)
        if (text[i] == u']') close = i;
    // In "[Book1.xlsx]Data" the last bracket is at 11, so the book is the 10 characters before it
    // and the sheet starts at 12. A bracket at 1 would leave the book empty, and one at the very
    // end would leave the sheet empty.
    if (close < 2 || close >= n - 1) return 0;
    char16_t name[260];
    // Has to precede the copy: name holds 259 characters and the terminator.
    if (close - 1 >= 260) return 0;
    for (i32 i = 1; i < close; ++i) name[i - 1] = text[i];
    name[close - 1] = 0;
    const i32 b = FindWorkbookByName(&OpenWorkbooks, name);
    if (b < 0) return 0;
    const i32 s = SheetArrayFindName(&BookAt(b)->sheets, text + close + 1);
    if (s < 0) return 0;
    *book = b;
    *sheet = s;
    return 1;
}

// The smallest and largest row and column of the stored cells; 0 without.
void UsedBounds(const SheetGrid* g, i32* firstRow, i32* lastRow, i32* firstCol, i32* lastCol) {
    *firstRow = *lastRow = *firstCol = *lastCol = 0;
    // The rows are taken from the first and the last stored cell, which is right only while the
    // cells are kept in row order. The bounds are counted from 1, so 0 is free to mean that
    // nothing is stored.
    if (g == nullptr || g->cells.count == 0) return;
    *firstRow = g->cells.data[0]->row + 1;
    *lastRow = g->cells.data[g->cells.count - 1]->row + 1;
    // The columns follow no such order over the whole grid, so every cell is visited. Cells in
    // columns 3, 1 and 7 give lo 1 and hi 7, reported as 2 and 8.
    i32 lo = MaxColumn, hi = 0;
    for (i32 i = 0; i < g->cells.count; ++i) {
        const i32 c = g->cells.data[i]->column;
        if (c < lo) lo = c;
        if (c > hi) hi = c;
    }
    *firstCol = lo + 1;
    *lastCol = hi + 1;
}

void SetRowOfBooleans(CellValue* result, i32 n, u32 value) {
    XlmSetArray(result, 1, u32(n));
    for (i32 i = 0; i < n; ++i) SetBoolean(ArrayElement(result, 0, u32(i)), value);
}

void SetBookFileName(CellValue* result, const Workbook* b) { SetString(result, FileNameOf(b)); }

// The chart type as the macro functions number it.
i32 XlmChartTypeNumber(const Chart* chart) {
    // Indexed by the stored chart type, so the order of the entries and the bound of 10 below must
    // follow the chart types. Type 5 gives 1; a type outside the table gives 3, the same as type
    // 0.
    static const i32 kNumbers[] = {3, 2, 4, 5, 6, 1, 14, 11, 13, 0}; // column ... bubble
    return chart->type >= 0 && chart->type < 10 ? kNumbers[chart->type] : 3;
}

// The areas a built-in name holds as reference texts without their sheet
// (the parts of its formula between list separators); 0 without a name
// or formula.
i32 NameAreaTexts(i32 book, const DefinedName* n, StrArray* parts) {
    if (n == nullptr || n->formula.tokenBytes == 0) return 0;
    const char16_t* text = FormulaToText(
        &n->formula, {.language = CurrentLanguage, .book = book, .flags = FormulaTextA1 | FormulaTextNoEquals});
    StrBuf part = {};
    // In 'My, Sheet'!$A$1:$B$2 the comma lies between apostrophes and does not split. A doubled
    // apostrophe within a name switches this twice and so changes nothing.
    i32 quoted = 0;
    // The loop has no end condition because the terminator must pass through the separator branch:
    // that is where the last part is stored before the break.
    for (const char16_t* p = text != nullptr ? text : u"";; ++p) {
        if (*p == u'\'') quoted = !quoted;
        // A comma is accepted beside the current list separator, so the text splits under either.
        // Empty parts are dropped.
        if (*p == 0 || (!quoted && (*p == ListSeparator || *p == u','))) {
            if (part.count > 0) StrArrayAppendCopy(parts, StrBufCStr(&part));
            StrBufClear(&part, 0);
            if (*p == 0) break;
        } else if (*p == u'!' && !quoted) {
            StrBufClear(&part, 0); // the sheet before it
        } else {
            StrBufAppendN(&part, p, 1);
        }
    }
    StrBufClear(&part, 1);
    // Success means only that the name has a formula; parts can still be empty, so the callers
    // test its count as well.
    return 1;
}

// Joins the print area's parts into one text with the current list separator between them. A sheet
// without the name, or with a name that yields no part, gives #N/A.
void SetPrintAreaText(CellValue* result, i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    StrArray parts = {};
    if (!NameAreaTexts(book, FindPrintAreaName(&b->names, sheet), &parts) || parts.count == 0) {
        StrArrayFree(&parts, 1);
        return SetErrNA(result);
    }
    StrBuf t = {};
    for (i32 i = 0; i < parts.count; ++i) {
        // ListSeparator is a single character with no terminator, so it is appended by length.
        if (i > 0) StrBufAppendN(&t, &ListSeparator, 1);
        StrBufAppend(&t, parts.data[i]);
    }
    SetString(result, StrBufCStr(&t));
    StrBufClear(&t, 1);
    StrArrayFree(&parts, 1);
}

// Print_Titles as {rows to repeat, columns to repeat}: a part of whole rows
// names no column letter, one of whole columns no row number.
void SetPrintTitlesText(CellValue* result, i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    StrArray parts = {};
    if (!NameAreaTexts(book, FindPrintTitlesName(&b->names, sheet), &parts) || parts.count == 0) {
        StrArrayFree(&parts, 1);
        return SetErrNA(result);
    }
    XlmSetArray(result, 1, 2);
    // Both elements start as empty text, because the name may hold rows alone or columns alone.
    SetEmptyString(ArrayElement(result, 0, 0));
    SetEmptyString(ArrayElement(result, 0, 1));
    for (i32 i = 0; i < parts.count; ++i) {
        // "$1:$2" has no letter and goes to element 0, "$A:$B" goes to element 1. This depends on
        // NameAreaTexts asking for A1 text and dropping the sheet, whose letters would be counted
        // otherwise. A later part of the same kind replaces an earlier one.
        i32 letters = 0;
        for (const char16_t* p = parts.data[i]; *p != 0; ++p)
            if ((*p >= u'A' && *p <= u'Z') || (*p >= u'a' && *p <= u'z')) letters = 1;
        SetString(ArrayElement(result, 0, letters ? 1 : 0), parts.data[i]);
    }
    StrArrayFree(&parts, 1);
}

} // namespace

// Settles the type and the document first, then collects what several cases share: the grid, the
// chart, the first font, the page setup and the used bounds. A chart sheet has a chart but may
// lack a grid, so cases that need cells answer #N/A without one.
void FnGET_DOCUMENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    if (!InfoType(args, argc, result, ctx, &type)) return;
    i32 book = CurrentBook;
    // With no workbook open the sheet is -1, and the null tests on b and s further down turn that
    // into #VALUE!.
    i32 sheet = BookAt(CurrentBook) != nullptr ? BookAt(CurrentBook)->activeSheet : -1;
    if (argc >= 2) {
        // An empty second argument is an error here, and so is empty text. GET.WORKBOOK differs:
        // it takes the current workbook for empty text.
        if (args[1].tag == ValEmpty) return SetErrValue(result);
        if (!XlmToText(&args[1], ctx, result)) return;
        if (args[1].text[0] == 0 || !FindDocument(args[1].text, &book, &sheet)) return SetErrValue(result);
    }
    const Workbook* b = BookAt(book);
    const Sheet* s = SheetAt(book, sheet);
    if (b == nullptr || s == nullptr) return SetErrValue(result);
    if (type < 1 || type > 88) return SetErrValue(result);
    const SheetGrid* g = SheetGridOf(s);
    // The content may be read as a Chart only when the sheet's type says so; for other sheets
    // chart stays null, and the cases use that as their test.
    const Chart* chart = s->type == SheetChart ? static_cast<const Chart*>(s->content) : nullptr;
    // The workbook's first font answers types 21 to 27.
    const Font* font = b->fonts.count > 0 ? b->fonts.data[0] : nullptr;
    const SheetPageSetup* p = &s->pageSetup;
    i32 firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    UsedBounds(g, &firstRow, &lastRow, &firstCol, &lastCol);
    // The argument is worked out before the grid is tested, so an expression passed here must not
    // itself read through g.
    auto gridOnly = [&](double v) { g != nullptr ? SetNumber(result, v) : SetErrNA(result); };
    switch (type) {
        case 1: return SetSheetText(result, book, sheet, 1);
        case 2: {
            if (b->fileType == 0 || b->fileName == nullptr) return SetErrNA(result);
            const i32 n = i32(wcslen(b->fileName));
            // In C:\Data\Book1.xlsx the last backslash is at 7, so the first 7 characters,
            // C:\Data, are given without a closing backslash. A name without a folder gives empty
            // text.
            i32 cut = -1;
            for (i32 i = 0; i < n; ++i)
                if (b->fileName[i] == u'\\') cut = i;
            StrBuf t = {};
            if (cut > 0) StrBufAppendN(&t, b->fileName, cut);
            SetString(result, StrBufCStr(&t));
            StrBufClear(&t, 1);
            return;
        }
        case 3:
            return SetNumber(result, s->type == SheetWorksheet ? 1
                                     : s->type == SheetChart   ? 2
                                     : s->type == SheetMacro   ? 3
                                                               : 6);
        case 4: return SetBoolean(result, b->dirty ? 1 : 0);
        case 5:
        case 6:
        case 8:
        case 15:
        case 19:
        case 28:
        case 29:
        case 33:
        case 34:
        case 35:
        case 40:
        case 47:
        case 66:
        case 69: return SetFalse(result);
        case 7:
        case 44:
        case 83: return SetBoolean(result, s->isProtected ? 1 : 0);
        case 9:
            // Types 9 and 11 have two meanings: for a chart sheet they give the chart type and the
            // number of series, for a grid the first used row and column.
            if (chart != nullptr) return SetNumber(result, XlmChartTypeNumber(chart));
            return gridOnly(firstRow);
        case 10: return gridOnly(lastRow);
        case 11:
            if (chart != nullptr) return SetNumber(result, chart->series.count);
            return gridOnly(firstCol);
        case 12: return gridOnly(lastCol);
        case 13:
        case 41: return SetNumber(result, 1);
        case 14: return SetNumber(result, CalculationManual ? 3 : 1);
        case 16: return SetNumber(result, 100);
        case 17: return SetNumber(result, 0.001);
        case 18:
        case 38:
        case 39:
        case 43:
        case 67: return SetTrue(result);
        case 20: return SetBoolean(result, b->dateSystem ? 1 : 0);
        case 21: return SetString(result, font != nullptr && font->faceName != nullptr ? font->faceName : u"");
        case 22: return SetNumber(result, font != nullptr ? font->height * 0.05 : 10);
        case 23: return SetBoolean(result, font != nullptr && font->weight > 400);
        case 24: return SetBoolean(result, font != nullptr && IsFontItalic(font));
        case 25: return SetBoolean(result, font != nullptr && IsFontUnderlined(font));
        case 26: return SetBoolean(result, font != nullptr && IsFontStrikeout(font));
        case 27: return SetNumber(result, font == nullptr || font->colour == 32767 ? 0 : font->colour);
        case 31: return SetNumber(result, 9);
        case 32: return SetRowOfBooleans(result, 3, 0);
        case 36: return SetString(result, AppUiState.userName != nullptr ? AppUiState.userName : u"");
        case 45: return SetZero(result);
        case 46: {
            XlmSetArray(result, 1, 7);
            SetEmptyString(ArrayElement(result, 0, 0));
            const double numbers[] = {4, 76, 2, 2, 66};
            // Element 0 is the empty text and element 6 the boolean, so the five numbers go to
            // elements 1 to 5.
            for (i32 i = 0; i < 5; ++i) SetNumber(ArrayElement(result, 0, u32(i + 1)), numbers[i]);
            SetTrue(ArrayElement(result, 0, 6));
            return;
        }
        case 48: return gridOnly(b->defaultColumnChars);
        // The stored first page number counts only while its flag is set; otherwise the answer is
        // #N/A.
        case 49: return p->useFirstPageNumber ? SetNumber(result, p->firstPageNumber) : SetErrNA(result);
        case 51: return gridOnly(0);
        case 52: {
            XlmSetArray(result, 1, 4);
            const double margins[] = {p->leftMargin, p->rightMargin, p->topMargin, p->bottomMargin};
            for (i32 i = 0; i < 4; ++i) SetNumber(ArrayElement(result, 0, u32(i)), margins[i]);
            return;
        }
        case 53: return SetNumber(result, p->landscape ? 2 : 1);
        case 54: return SetString(result, p->header != nullptr ? p->header : u"");
        case 55: return SetString(result, p->footer != nullptr ? p->footer : u"");
        case 56:
            XlmSetArray(result, 1, 2);
            SetBoolean(ArrayElement(result, 0, 0), p->centreHorizontally ? 1 : 0);
            SetBoolean(ArrayElement(result, 0, 1), p->centreVertically ? 1 : 0);
            return;
        case 57: return SetBoolean(result, p->printHeadings ? 1 : 0);
        case 58: return SetBoolean(result, p->printGridlines ? 1 : 0);
        case 59: return SetBoolean(result, p->blackAndWhite ? 1 : 0);
        case 60: return s->type == SheetChart ? SetNumber(result, 3) : SetErrNA(result);
        // Order 1 is reported as 1 and every other stored value as 2.
        case 61: return SetNumber(result, p->pageOrder == 1 ? 1 : 2);
        case 62: return SetNumber(result, p->scale);
        case 63: {
            XlmSetArray(result, 1, 2);
            const u32 counts[] = {p->fitWidth, p->fitHeight};
            for (i32 i = 0; i < 2; ++i) {
                CellValue* e = ArrayElement(result, 0, u32(i));
                // Each direction is judged by itself: with fitting on, a width of 1 and a height
                // of 0 give {1, #N/A}. With fitting off both are #N/A.
                if (g == nullptr || !p->fitToPages || counts[i] == 0)
                    SetErrNA(e);
                else
                    SetNumber(e, counts[i]);
            }
            return;
        }
        case 68:
        case 88: return SetBookFileName(result, b);
        case 71: {
            static const char16_t* const styles[] = {u"Comma",        u"Comma [0]", u"Currency",
                                                     u"Currency [0]", u"Normal",    u"Percent"};
            XlmSetArray(result, 1, 6);
            for (i32 i = 0; i < 6; ++i) SetString(ArrayElement(result, 0, u32(i)), styles[i]);
            return;
        }
        case 76: return SetSheetText(result, book, sheet, 0);
        case 77: return SetNumber(result, p->paper);
        case 78:
            XlmSetArray(result, 1, 2);
            SetNumber(ArrayElement(result, 0, 0), p->horizontalResolution);
            SetNumber(ArrayElement(result, 0, 1), p->verticalResolution);
            return;
        case 79: return SetBoolean(result, p->draft ? 1 : 0);
        case 80: return SetBoolean(result, p->comments != 0);
        case 85: return g != nullptr ? SetBoolean(result, IsAdvancedFilterMode(g) ? 1 : 0) : SetErrNA(result);
        case 86: return g != nullptr ? SetBoolean(result, IsAutoFilterMode(g) ? 1 : 0) : SetErrNA(result);
        case 87: return SetNumber(result, sheet + 1);
        case 37: return SetNumber(result, XlmCommands.FileFormatOf(book));
        // A chart sheet counts as one page without asking the command layer; for the others the
        // pages are counted there.
        case 50: return SetNumber(result, chart != nullptr ? 1 : XlmCommands.PrintedPageCount(book, sheet));
        case 42: {
            // A sheet with no objects answers #N/A, which also keeps the array below from being
            // made with no columns.
            if (g == nullptr || g->drawingObjects.count == 0) return SetErrNA(result);
            XlmSetArray(result, 1, u32(g->drawingObjects.count));
            for (i32 i = 0; i < g->drawingObjects.count; ++i)
                SetString(ArrayElement(result, 0, u32(i)), XlmObjects.ObjectName(g->drawingObjects.data[i]));
            return;
        }
        case 72:
        case 73: {
            // Looks at the active chart, not at the document named in the second argument. That
            // argument must still be valid to get this far.
            const Chart* active = XlmObjects.ActiveChart();
            if (active == nullptr) return SetErrNA(result);
            return SetNumber(result, type == 72 ? XlmChartTypeNumber(active) : active->series.count);
        }
        case 81: return SetPrintAreaText(result, book, sheet);
        case 82: return SetPrintTitlesText(result, book, sheet);
        default: return SetErrNA(result); // what the program does not keep or cannot reach here
    }
}

// Reports on a whole workbook, the current one unless a name is given. An unknown name is #VALUE!,
// and so is a type outside 1 to 38, while a type inside that range without a case of its own gives
// #N/A.
void FnGET_WORKBOOK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    if (!InfoType(args, argc, result, ctx, &type)) return;
    i32 book = CurrentBook;
    if (XlmGiven(args, argc, 1)) {
        if (!XlmToText(&args[1], ctx, result)) return;
        // Empty text leaves book at the current workbook.
        if (args[1].text[0] != 0) {
            book = FindWorkbookByName(&OpenWorkbooks, args[1].text);
            if (book < 0) return SetErrValue(result);
        }
    }
    const Workbook* b = BookAt(book);
    if (b == nullptr || type < 1 || type > 38) return SetErrValue(result);
    // Writes the bracketed form even for a single sheet named like its file, where SetSheetText
    // can shorten it to the file name.
    auto bracketed = [&](CellValue* out, i32 sheet) {
        StrBuf t = {};
        StrBufAppend(&t, u"[");
        StrBufAppend(&t, FileNameOf(b));
        StrBufAppend(&t, u"]");
        StrBufAppend(&t, b->sheets.data[sheet]->name);
        SetString(out, StrBufCStr(&t));
        StrBufClear(&t, 1);
    };
    switch (type) {
        case 1:
            XlmSetArray(result, 1, u32(b->sheets.count));
            for (i32 i = 0; i < b->sheets.count; ++i) bracketed(ArrayElement(result, 0, u32(i)), i);
            return;
        case 3:
            // The answer is an array even though it holds one name, the active sheet's.
            XlmSetArray(result, 1, 1);
            bracketed(ArrayElement(result, 0, 0), b->activeSheet);
            return;
        case 4: return SetNumber(result, b->sheets.count);
        case 5:
        case 11:
        case 14:
        case 15:
        case 17:
        case 18:
        case 21: return SetFalse(result);
        case 13: return SetZero(result);
        case 16: return SetBookFileName(result, b);
        case 19: return SetString(result, AppUiState.userName != nullptr ? AppUiState.userName : u"");
        case 22: return SetTrue(result);
        case 20: return SetNumber(result, XlmCommands.FileFormatOf(book));
        case 24: return SetBoolean(result, b->dirty ? 1 : 0);
        case 33:
        case 34:
        case 35:
        case 36:
        case 37: {
            // The types follow the order of the properties array: 33 reads entry 0 and 37 entry 4.
            const char16_t* v = b->properties[type - 33];
            return SetString(result, v != nullptr ? v : u"");
        }
        case 38: return SetString(result, b->sheets.data[b->activeSheet]->name);
        default: return SetErrNA(result);
    }
}

namespace {

// Prepares one element for each of up to four panes. The callers fill in the panes that exist, and
// the rest keep #N/A.
void SetFourNA(CellValue* result) {
    XlmSetArray(result, 1, 4);
    for (u32 i = 0; i < 4; ++i) SetErrNA(ArrayElement(result, 0, i));
}

// The walk across a pane's columns (rows): the pixel position reached, the
// position it may not reach, and whether the last count fitted whole.
struct PixelWalk {
    i32 at;
    i32 limit;
    i32 fitted;
};

// How many columns (rows) from first up to before end fit from the walk's
// position up to its limit: whole ones count 1, the one that reaches the
// limit its visible share, which ends the count (fitted 0).
double CountVisible(i32 book, i32 sheet, i32 columns, i32 first, i32 end, PixelWalk* walk) {
    double count = 0;
    walk->fitted = 1;
    for (i32 i = first; i < end; ++i) {
        // A size is the distance between two neighbouring edges as the host gives them, so end
        // itself is the last edge asked for.
        const i32 w = columns ? Host.ColumnToX(book, sheet, i + 1, 0) - Host.ColumnToX(book, sheet, i, 0)
                              : Host.RowToY(book, sheet, i + 1, 0) - Host.RowToY(book, sheet, i, 0);
        // With columns 40 wide, position 0 and limit 100, two fit whole and bring the position to
        // 80; the third adds 20 / 40, for 2.5 in all. One that ends exactly on the limit adds a
        // full 1 but still ends the walk, because no room is left after it.
        if (walk->at + w < walk->limit) {
            count += 1;
            walk->at += w;
            continue;
        }
        // A width of 0 gets this far only when the position is already at or past the limit; the
        // test avoids dividing by it.
        if (w > 0) count += double(walk->limit - walk->at) / w;
        walk->fitted = 0;
        break;
    }
    return count;
}

// GET.WINDOW 15 (columns) and 16 (rows): what each pane shows.
void SetVisibleCounts(CellValue* result, i32 book, i32 sheet, const SheetGrid* g, i32 columns) {
    const XlmPanes p = XlmPanesOf(g);
    XlmViewLayout view{};
    XlmCommands.ViewLayout(&view);
    SetFourNA(result);
    // The same code serves both directions: split is the one that divides what is being counted,
    // across the other one, over which the counts are repeated.
    const i32 split = columns ? p.splitColumn : p.splitRow, across = columns ? p.splitRow : p.splitColumn;
    // With a split, before is where the frozen pane starts and now is where the scrolled pane
    // currently starts. Without one, only now is used.
    const i32 before = columns ? p.frozenLeft : p.frozenTop, now = columns ? p.leftColumn : p.topRow;
    const i32 last = columns ? MaxColumn : MaxRow; // the last one is never counted
    const i32 limit = columns ? view.cellsRight : view.cellsBottom;
    // One walk serves both panes, so the second starts at the pixel where the first stopped and
    // the two together share the visible width or height.
    PixelWalk walk{columns ? view.cellsLeft : view.cellsTop, limit, 1};
    // The elements go left to right and then top to bottom: counts of columns fill 0 and 1 and are
    // repeated in 2 and 3, counts of rows fill 0 and 2 and are repeated in 1 and 3.
    const u32 second = columns ? 1 : 2, repeat = columns ? 2 : 1;
    if (split != 0) {
        SetNumber(ArrayElement(result, 0, 0), CountVisible(book, sheet, columns, before, split, &walk));
        // If the frozen pane already reached the limit, nothing of the second is visible and it
        // gets 0, not #N/A, since the pane does exist.
        SetNumber(ArrayElement(result, 0, second),
                  walk.fitted ? CountVisible(book, sheet, columns, now, last, &walk) : 0);
    } else {
        SetNumber(ArrayElement(result, 0, 0), CountVisible(book, sheet, columns, now, last, &walk));
    }
    // Panes on either side of the other split show the same columns or rows. Without a split of
    // its own the second element is still #N/A, and copying it leaves element 3 at #N/A, as it
    // should be.
    if (across != 0) {
        CopyValue(ArrayElement(result, 0, repeat), ArrayElement(result, 0, 0));
        CopyValue(ArrayElement(result, 0, 3), ArrayElement(result, 0, second));
    }
}

} // namespace

// Describes the window through the workbook's active sheet. Settings come from the grid, the sheet
// or the workbook, while sizes come from the view layout in pixels and are converted to points.
void FnGET_WINDOW(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    if (!InfoType(args, argc, result, ctx, &type)) return;
    i32 book = CurrentBook;
    if (XlmGiven(args, argc, 1)) {
        if (!XlmToText(&args[1], ctx, result)) return;
        // The index is not tested at this point: for an unknown name the answer depends on BookAt
        // giving null below.
        book = FindWorkbookByName(&OpenWorkbooks, args[1].text);
    }
    const Workbook* b = BookAt(book);
    if (b == nullptr || type < 1 || type > 31) return SetErrValue(result);
    const Sheet* s = SheetAt(book, b->activeSheet);
    const SheetGrid* g = SheetGridOf(s);
    // Lists the types that need a grid, so that their cases can use g untested. A new case that
    // reads g has to be added here.
    const i32 gridEntry = (type >= 8 && type <= 19) || type == 22 || type == 24;
    if (gridEntry && g == nullptr) return SetErrValue(result);
    switch (type) {
        case 1: return SetSheetText(result, book, b->activeSheet, 1);
        case 2: return SetNumber(result, 1);
        case 3: return SetNumber(result, -2.75);
        case 4: return SetNumber(result, -22.25);
        case 7: return SetBoolean(result, s->hidden ? 1 : 0);
        case 8: return SetBoolean(result, GetShowFormulas(g) ? 1 : 0);
        case 9: return SetBoolean(result, GetShowGridlines(g) ? 1 : 0);
        case 10: return SetBoolean(result, GetShowHeaders(g) ? 1 : 0);
        case 11: return SetBoolean(result, GetShowZeros(g) ? 1 : 0);
        case 12: return SetZero(result);
        case 13:
        case 14: {
            const XlmPanes p = XlmPanesOf(g);
            SetFourNA(result);
            const i32 columns = type == 13;
            const i32 along = columns ? p.splitColumn : p.splitRow;  // the split this array follows
            const i32 across = columns ? p.splitRow : p.splitColumn; // the split it repeats over
            const i32 first = columns ? p.frozenLeft : p.frozenTop;
            const i32 now = columns ? p.leftColumn : p.topRow;
            // Columns fill elements 1 and 2, rows elements 1 and 3.
            const u32 second = columns ? 1 : 2, repeat = columns ? 2 : 1;
            // With the frozen pane starting at column 0 and the scrolled one at column 4, the
            // array is {1, 5, #N/A, #N/A}. If the rows are split as well, the copies below make it
            // {1, 5, 1, 5}.
            if (along) {
                SetNumber(ArrayElement(result, 0, 0), first + 1);
                SetNumber(ArrayElement(result, 0, second), now + 1);
            } else {
                SetNumber(ArrayElement(result, 0, 0), now + 1);
            }
            if (across) {
                CopyValue(ArrayElement(result, 0, repeat), ArrayElement(result, 0, 0));
                CopyValue(ArrayElement(result, 0, 3), ArrayElement(result, 0, second));
            }
            return;
        }
        case 5:
        case 6: {
            XlmViewLayout view{};
            XlmCommands.ViewLayout(&view);
            return SetNumber(result, type == 5 ? PixelsXToPoints(view.right - view.left)
                                               : PixelsYToPoints(view.stripBottom - view.viewTop));
        }
        case 15:
        case 16: return SetVisibleCounts(result, book, b->activeSheet, g, type == 15);
        case 28: {
            XlmViewLayout view{};
            XlmCommands.ViewLayout(&view);
            const i32 width = view.cellsRight - view.left;
            // The share of the strip taken by the tabs: 300 of 500 pixels gives 0.6. A view with
            // no width gives 0 and is not divided by.
            return SetNumber(result, width > 0 ? double(view.tabsRight - view.left) / width : 0);
        }
        case 17: {
            const XlmPanes p = XlmPanesOf(g);
            // This is a code and not a count of panes: 2 is a split of columns alone, 3 one of
            // rows alone. Both together must be tested first.
            return SetNumber(result, p.splitRow && p.splitColumn ? 4 : p.splitRow ? 3 : p.splitColumn ? 2 : 1);
        }
        case 18: return SetBoolean(result, XlmPanesOf(g).splitColumn != 0);
        case 19: return SetBoolean(result, XlmPanesOf(g).splitRow != 0);
        case 20:
        case 22: return SetTrue(result);
        case 21: return SetFalse(result);
        case 23: return SetNumber(result, 3);
        case 24: return SetBoolean(result, GetFrozenPanes(g) ? 1 : 0);
        case 25: return SetNumber(result, s->zoom);
        case 26: return SetBoolean(result, b->hScrollBar ? 1 : 0);
        case 27: return SetBoolean(result, b->vScrollBar ? 1 : 0);
        case 29: return SetBoolean(result, b->sheetTabs ? 1 : 0);
        case 30: return SetSheetText(result, book, b->activeSheet, 0);
        case 31: return SetBookFileName(result, b);
        default: return SetErrNA(result);
    }
}

namespace {

// GET.WORKSPACE 37: the separators, letters and conventions of the locale
// read at start-up, 45 of them in a row.
void SetInternationalSettings(CellValue* result) {
    XlmSetArray(result, 1, 45);
    // These helpers take element numbers counted from 1 and subtract 1 for the array, so the
    // numbers below are the positions a macro uses.
    auto text = [&](u32 element, const char16_t* t) { SetString(ArrayElement(result, 0, element - 1), t); };
    auto character = [&](u32 element, char16_t c) {
        // SetString needs terminated text, so a single character is put in front of a terminator.
        const char16_t t[2] = {c, 0};
        text(element, t);
    };
    auto number = [&](u32 element, double x) { SetNumber(ArrayElement(result, 0, element - 1), x); };
    auto boolean = [&](u32 element, i32 on) { SetBoolean(ArrayElement(result, 0, element - 1), on ? 1 : 0); };
    char16_t digitsText[8] = {};
    i32 digits = 2;
    // The default of 2 stays when the call fails, which it reports as 0, or when the text does not
    // start with a digit. Only the first character is used.
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRDIGITS, digitsText, 8) > 0 && digitsText[0] >= u'0' &&
        digitsText[0] <= u'9')
        digits = digitsText[0] - u'0';
    number(1, 1);
    number(2, LocaleCountryCode);
    character(3, DecimalSeparator);
    character(4, ThousandsSeparator);
    character(5, ListSeparator);
    const char16_t* letters = u"RCrc[]{}";
    // Fills elements 6 to 13, one letter or bracket each.
    for (u32 i = 0; i < 8; ++i) character(6 + i, letters[i]);
    // A backslash stands in for the comma whenever the list separator is something else, a
    // semicolon for example.
    text(14, ListSeparator == u',' ? u"," : u"\\");
    text(15, u";");
    text(16, u"@");
    character(17, DateSeparator);
    character(18, TimeSeparator);
    const char16_t* parts = u"ymdhms";
    // Fills elements 19 to 24.
    for (u32 i = 0; i < 6; ++i) character(19 + i, parts[i]);
    text(25, CurrencySymbol != nullptr && CurrencySymbol[0] != 0 ? CurrencySymbol : u"$");
    char16_t* general = LocalizeFormatCode(u"General", CurrentLanguage);
    text(26, general != nullptr ? general : u"General");
    // The localized text must stay allocated until element 26 has been set from it.
    FreeBlock(&general);
    number(27, digits);
    number(28, 1);
    number(29, digits);
    number(30, 3);
    number(31, 3);
    number(32, DateOrder);
    boolean(33, 1);
    boolean(34, CurrentLanguage != LanguageEnglish);
    boolean(35, MeasurementSystem == 0);
    boolean(36, 0);
    // Together with these, each of the 45 elements has been given a value.
    for (u32 i = 37; i <= 43; ++i) boolean(i, 1);
    boolean(44, DateOrder == 0);
    boolean(45, 1);
}

} // namespace

// Answers about the program and the machine, so no argument beyond the type is read. Type 47 is
// refused like a number out of range, while an accepted type without a case gives #N/A.
void FnGET_WORKSPACE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 type = 0;
    if (!InfoType(args, argc, result, ctx, &type)) return;
    if (type < 1 || type > 72 || type == 47) return SetErrValue(result);
    XlmRunView run;
    // When no macro is running the flags are 0, so type 38 gives 0 and type 40 false.
    const u32 flags = XlmRunning(&run) ? *run.flags : 0;
    switch (type) {
        case 1: return SetString(result, u"Windows (32-bit) NT 6.02");
        case 2: return SetString(result, u"15.0");
        case 3:
        case 10:
        case 22:
        case 61:
        case 63: return SetZero(result);
        case 4:
        case 8:
        case 25:
        case 29:
        case 31:
        case 35:
        case 36:
        case 45:
        case 51:
        case 52:
        case 55:
        case 59:
        case 60:
        case 69:
        case 70:
        case 71: return SetFalse(result);
        case 5:
        case 58:
        case 64:
        case 65:
        case 68:
        case 72:
        case 18: return SetTrue(result);
        case 15: return SetNumber(result, 3);
        case 26: return SetString(result, AppUiState.userName != nullptr ? AppUiState.userName : u"");
        case 28: return SetNumber(result, 1);
        case 30: {
            XlmSetArray(result, 1, 9);
            SetEmptyString(ArrayElement(result, 0, 0));
            const double numbers[] = {4, 76, 2, 2, 66};
            for (u32 i = 0; i < 5; ++i) SetNumber(ArrayElement(result, 0, i + 1), numbers[i]);
            SetFalse(ArrayElement(result, 0, 6));
            SetFalse(ArrayElement(result, 0, 7));
            SetNumber(ArrayElement(result, 0, 8), 1);
            return;
        }
        case 33: {
            static const char16_t* const kinds[] = {u"Worksheet", u"Chart", u"Macro Sheet",
                                                    u"International Macro Sheet", u"Dialog Sheet"};
            XlmSetArray(result, 1, 5);
            for (u32 i = 0; i < 5; ++i) SetString(ArrayElement(result, 0, i), kinds[i]);
            return;
        }
        case 6: return SetBoolean(result, AppUiState.statusBar.shown != 0);
        case 7: return SetBoolean(result, AppUiState.bandWords[2] != 0);
        case 21: return SetBoolean(result, AppUiState.bandWords[0] != 0);
        case 11:
        case 12:
        case 13:
        case 14: {
            XlmViewLayout view{};
            XlmCommands.ViewLayout(&view);
            // All four numbers are worked out and the type picks one: 11 the left edge, 12 the
            // top, 13 the width and 14 the height. The width and height are computed as for
            // GET.WINDOW 5 and 6.
            const double values[] = {PixelsXToPoints(view.windowLeft) + 1, PixelsYToPoints(view.windowTop),
                                     PixelsXToPoints(view.right - view.left),
                                     PixelsYToPoints(view.stripBottom - view.viewTop)};
            return SetNumber(result, values[type - 11]);
        }
        case 16:
        case 17: {
            MEMORYSTATUS memory{};
            memory.dwLength = sizeof memory;
            GlobalMemoryStatus(&memory);
            // The shift turns bytes into whole kilobytes: 1048576 gives 1024.
            return SetNumber(result, double((type == 16 ? memory.dwAvailPhys : memory.dwTotalPhys) >> 10));
        }
        case 19: return SetBoolean(result, GetSystemMetrics(SM_MOUSEPRESENT) != 0);
        case 27: return SetString(result, AppUiState.companyName != nullptr ? AppUiState.companyName : u"");
        case 32: {
            char16_t path[260];
            const DWORD n = GetModuleFileNameW(nullptr, path, 260);
            // If the call fails, n is 0 and the loop does not run, so the terminator is written at
            // 0 and the answer is empty text. Otherwise the path is cut at its last backslash,
            // which is itself removed.
            i32 cut = 0;
            for (i32 i = 0; i < i32(n) && i < 260; ++i)
                if (path[i] == u'\\') cut = i;
            path[cut] = 0;
            return SetString(result, path);
        }
        case 37: return SetInternationalSettings(result);
        case 42: return SetBoolean(result, waveOutGetNumDevs() != 0);
        case 43: return SetBoolean(result, waveInGetNumDevs() != 0);
        case 46: return SetBoolean(result, IsMoveAfterReturn() ? 1 : 0);
        case 50: return SetBoolean(result, IsFullScreen() ? 1 : 0);
        case 54: return SetBoolean(result, IsEditDirectlyInCell() ? 1 : 0);
        case 66: return SetNumber(result, AppUiState.newSheetCount);
        case 38: return SetNumber(result, (flags & XlmErrorTrap) ? 1 : 0);
        case 40: return SetBoolean(result, (flags & XlmEcho) ? 1 : 0);
        case 56:
        case 57: {
            const Workbook* b = BookAt(CurrentBook);
            // The first font of the current workbook is taken, as in GET.DOCUMENT 21 and 22, but
            // without one the answer is #N/A here, not an empty name or 10.
            const Font* f = b != nullptr && b->fonts.count > 0 ? b->fonts.data[0] : nullptr;
            if (f == nullptr) return SetErrNA(result);
            if (type == 56) return SetString(result, f->faceName != nullptr ? f->faceName : u"");
            return SetNumber(result, f->height * 0.05);
        }
        default: return SetErrNA(result);
    }
}
