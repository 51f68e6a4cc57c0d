// The Pocket workbook reader.
#include <algorithm>
#include <cmath>
#include <utility>

#include "formats/other/filetype.h"
#include "formats/other/pocket.h"
#include "formats/other/pocketformat.h"
#include "formats/other/pockettokens.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/binfile.h"
#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "model/host.h"
#include "model/sheetinsert.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/codepage.h"

namespace {

constexpr i32 kDefaultDigitWidth = 7;

struct PxlRead {
    ByteReader r;
    i32 version;
    i32 bookIndex;
    Workbook* book;
    u32 codePage;
    i32 sheetBofs; // sheet BOF records met; the current sheet is the last of them
    i32 sheetIndex;
    Sheet* sheet;
    SheetGrid* grid;
    IntArray customFormats; // number-format ids of the FORMAT records
    bool fontsEmptied, formatsEmptied, sheetsEmptied;
    i32 bookZoom;
    i32 activeSheet;
    // With frozen panes, the top row and left column of WINDOW2 wait for
    // the PANE record.
    bool keptView;
    i32 keptTop, keptLeft;
    bool pendingString; // the last cell is a formula whose text result follows
    bool digitWidthReady;
    i32 failed;    // 1 when the file is damaged
    i32 messageId; // the reason of a refusal
};

void Fail(PxlRead* s) {
    s->failed = 1;
    if (s->messageId == FormatMessageNone) s->messageId = FormatMessageInvalidData;
}

i32 ClampZoom(i32 zoom) { return zoom < 10 ? 10 : zoom > 400 ? 400 : zoom; }

// A text of count bytes (version 1) or units (version 2) into out; the
// cursor fails when the file has fewer.
void ReadText(PxlRead* s, i32 count, StrBuf* out) {
    StrBufClear(out, 0);
    if (count <= 0) return;
    if (s->version == 1) {
        ByteReader* r = &s->r;
        if (!ReaderHas(r, count)) {
            r->failed = 1;
            return;
        }
        const char* bytes = reinterpret_cast<const char*>(r->data + r->pos);
        r->pos += count;
        const int n = MultiByteToWideChar(s->codePage, 0, bytes, count, nullptr, 0);
        if (n <= 0 || !GrowArrayReserve(out, n + 1)) return;
        MultiByteToWideChar(s->codePage, 0, bytes, count, out->data, n);
        out->count = n;
    } else {
        if (!ReaderHas(&s->r, i64(count) * 2)) {
            s->r.failed = 1;
            return;
        }
        if (!GrowArrayReserve(out, count + 1)) return;
        for (i32 i = 0; i < count; ++i) out->data[i] = char16_t(ReaderU16(&s->r));
        out->count = count;
    }
}

// The digit width that pixel widths are measured in, taken once the file's
// fonts are known.
i32 DigitWidth(PxlRead* s) {
    if (!s->digitWidthReady) {
        Host.ComputeDefaultColumnWidth();
        s->digitWidthReady = true;
    }
    return s->book->digitWidth > 0 ? i32(s->book->digitWidth) : kDefaultDigitWidth;
}

i32 ValidFormat(const PxlRead* s, u32 index) { return index < u32(s->book->cellFormats.count) ? i32(index) : 0; }

void SelectSheet(PxlRead* s) {
    s->sheetBofs += 1;
    const i32 index = s->sheetBofs - 1;
    if (index >= s->book->sheets.count) {
        Fail(s); // more sheet sections than sheets
        return;
    }
    s->sheetIndex = index;
    s->book->activeSheet = index;
    s->sheet = s->book->sheets.data[index];
    // The sheets the file names are worksheets; so are a new workbook's.
    s->grid = IsWorksheet(s->sheet) ? SheetGridOf(s->sheet) : nullptr;
    s->keptView = false;
    s->pendingString = false;
    if (s->grid == nullptr) Fail(s);
}

void ReadFont(PxlRead* s, StrBuf* text) {
    ByteReader* r = &s->r;
    Font f{};
    f.height = i32(ReaderU16(r));
    f.style = ReaderU16(r) & (FontStyleItalic | FontStyleStrikeout);
    const u32 colour = ReaderU16(r);
    f.colour = colour >= 255 ? FontColourAuto : colour + 8;
    f.weight = i32(ReaderU16(r));
    f.script = i32(ReaderU16(r) & 3);
    f.underline = ReaderU8(r);
    f.pitchAndFamily = ReaderU8(r);
    f.charSet = ReaderU8(r);
    ReaderU8(r);
    const i32 length = i32(ReaderU8(r));
    ReadText(s, length, text);
    if (r->failed) return;
    if (!s->fontsEmptied) {
        FontArrayClear(&s->book->fonts, 0);
        s->fontsEmptied = true;
    }
    Font* kept = NewFont();
    if (kept == nullptr) return;
    CopyFont(kept, &f);
    SetFontFaceName(kept, StrBufCStr(text));
    if (!FontArrayAppend(&s->book->fonts, kept)) FreeFont(&kept);
}

void ReadFormat(PxlRead* s, StrBuf* text) {
    const i32 length = i32(ReaderU8(&s->r));
    ReadText(s, length, text);
    if (s->r.failed) return;
    const i32 id = NumberFormatArrayIntern(&s->book->numberFormats, StrBufCStr(text));
    IntArrayAppend(&s->customFormats, id < 0 ? 0 : id);
}

u32 NumberFormatOfIndex(PxlRead* s, u32 index) {
    if (index < u32(kPxlBuiltinFormats)) {
        if (PocketBuiltinFormatIds[index] != kPxlFormatByText) return PocketBuiltinFormatIds[index];
        const i32 id = NumberFormatArrayIntern(&s->book->numberFormats, PocketBuiltinFormatTexts[index]);
        return id < 0 ? 0 : u32(id);
    }
    if (index >= u32(kPxlFirstCustomFormat)) {
        const u32 k = index - u32(kPxlFirstCustomFormat);
        return k < u32(s->customFormats.count) ? u32(s->customFormats.data[k]) : 0;
    }
    return 0;
}

void ReadXf(PxlRead* s) {
    u8 x[22];
    ReaderBytes(&s->r, x, sizeof x);
    if (s->r.failed) return;
    const bool v1 = s->version == 1;
    CellFormat f{};
    InitCellFormat(&f);
    f.font = BufGetU16(x, 0);
    f.numberFormat = NumberFormatOfIndex(s, BufGetU16(x, v1 ? 4 : 2));
    const u32 protection = BufGetU16(x, v1 ? 10 : 8);
    f.flags = (protection & 2 ? CellFormatLocked : 0) | (protection & 4 ? CellFormatFormulaHidden : 0) |
              (protection & 8 ? CellFormatQuotePrefix : 0);
    const u32 align = x[v1 ? 12 : 10];
    f.horizontalAlign = align & 7;
    if (align & 8) f.flags |= CellFormatWrapText;
    const u32 vertical = (align >> 4) & 7;
    f.verticalAlign = vertical >= 1 && vertical <= 5 ? vertical - 1 : 2;
    const u32 pattern = BufGetU16(x, v1 ? 14 : 12), background = BufGetU16(x, v1 ? 16 : 14);
    f.patternColour = PxlColourFromByte(pattern < 255 ? pattern : 255, PaletteWindowText);
    f.backgroundColour = PxlColourFromByte(background < 255 ? background : 255, PaletteWindowBackground);
    f.fillPattern = x[20];
    f.rotation = 0;
    if (!v1) {
        const u32 borders = x[11];
        auto side = [&](u32 flag, u32 colourByte, u32* style, u32* colour) {
            *style = borders & flag ? BorderThin : BorderNone;
            *colour = borders & flag ? PxlColourFromByte(colourByte, PaletteWindowText) : 0;
        };
        side(1, x[16], &f.topStyle, &f.topColour);
        side(2, x[17], &f.leftStyle, &f.leftColour);
        side(4, x[18], &f.bottomStyle, &f.bottomColour);
        side(8, x[19], &f.rightStyle, &f.rightColour);
    }
    if (!s->formatsEmptied) {
        CellFormatArrayClear(&s->book->cellFormats, 0);
        s->formatsEmptied = true;
    }
    CellFormat* kept = NewCellFormat();
    if (kept == nullptr) return;
    CopyCellFormat(kept, &f);
    if (!CellFormatTableAppend(&s->book->cellFormats, kept)) FreeCellFormat(&kept);
}

void ReadBoundSheet(PxlRead* s, StrBuf* text) {
    ReaderU8(&s->r);
    const i32 length = i32(ReaderU8(&s->r));
    ReadText(s, length, text);
    if (s->r.failed) return;
    Workbook* b = s->book;
    if (!s->sheetsEmptied) {
        SheetArrayFree(&b->sheets, 0);
        s->sheetsEmptied = true;
        // A sheet section before the file's sheet list chose a sheet that
        // is gone now: records until the next section have none.
        s->sheet = nullptr;
        s->grid = nullptr;
    }
    if (b->sheets.count >= MaxSheetsPerBook) {
        Fail(s);
        return;
    }
    Sheet* sheet = NewSheet();
    if (sheet == nullptr || !SheetArrayAppend(&b->sheets, sheet)) {
        FreeSheet(&sheet);
        Fail(s);
        return;
    }
    b->activeSheet = b->sheets.count - 1;
    InitActiveSheet(SheetWorksheet, 0);
    SetSheetName(sheet, StrBufCStr(text));
}

void ReadName(PxlRead* s, StrBuf* text) {
    ByteReader* r = &s->r;
    const u32 flags = ReaderU16(r);
    const i32 nameLength = i32(ReaderU8(r));
    const i32 formulaLength = i32(ReaderU16(r));
    const u32 sheetField = ReaderU16(r);
    ReadText(s, nameLength, text);
    if (!ReaderHas(r, formulaLength)) r->failed = 1;
    if (r->failed) return;
    const u8* formula = r->data + r->pos;
    r->pos += formulaLength;
    const i32 scope = sheetField == 0xFFFF ? 0 : i32(sheetField) + 1;
    if (scope > s->book->sheets.count) {
        Fail(s); // local to a sheet the file does not have
        return;
    }
    DefinedName* n = NewDefinedName();
    if (n == nullptr) return;
    n->flags = s->version == 1 ? 0 : (flags & ~0x20u);
    n->scope = scope;
    StrBuf code = {};
    SetWideString(&n->name, BuiltinNameToCode(StrBufCStr(text), &code));
    StrBufClear(&code, 1);
    const PxlFormulaSite site = {s->bookIndex, -1, 0, 0, nullptr};
    if (formulaLength > 0) {
        if (s->version == 1)
            DecodePxlV1Formula(&n->formula, formula, formulaLength, &site);
        else
            DecodePxlV2Formula(&n->formula, formula, formulaLength, &site);
    }
    if (!DefinedNameArrayAppend(&s->book->names, n)) FreeDefinedName(&n);
}

void ReadColInfo(PxlRead* s) {
    ByteReader* r = &s->r;
    i32 first, last;
    ColumnProps p{};
    if (s->version == 1) {
        first = last = i32(ReaderU16(r));
        const u32 width = ReaderU16(r);
        p.format = i32(ReaderU16(r));
        if (r->failed || s->grid == nullptr) return;
        i32 px = i32(width & ~kPxlColumnHidden);
        if (s->sheet->zoom > 0 && s->sheet->zoom != 100) px = MulDivRound(px, 100, s->sheet->zoom);
        if (GetShowFormulas(s->grid)) px /= 2;
        p.width = px * 256 / DigitWidth(s);
        p.flags = ColumnCustomWidth | (width & kPxlColumnHidden ? ColumnHidden : 0);
    } else {
        first = i32(ReaderU16(r));
        last = i32(ReaderU16(r));
        p.width = i32(ReaderU16(r));
        p.format = i32(ReaderU16(r));
        p.flags = ColumnCustomWidth | (ReaderU8(r) & 1 ? ColumnHidden : 0);
        if (r->failed || s->grid == nullptr) return;
    }
    p.format = ValidFormat(s, u32(p.format));
    if (last > MaxColumn) last = MaxColumn;
    // Runs stay sorted and disjoint: a run that does not follow the last one
    // keeps only what lies beyond it.
    const ColumnRun* prev = ColumnRunArrayLast(&s->grid->columnRuns);
    if (prev != nullptr && first <= prev->last) first = prev->last + 1;
    if (first > last) return;
    ColumnRunArrayAddRun(&s->grid->columnRuns, first, last, &p);
}

void ReadRow(PxlRead* s) {
    ByteReader* r = &s->r;
    const i32 row = i32(ReaderU16(r));
    const i32 height = i32(ReaderU16(r));
    const u32 flags = ReaderU16(r);
    ReaderU16(r);
    if (r->failed || s->grid == nullptr) return;
    RowProps p{};
    if (s->version == 1) {
        const i32 zoom = s->sheet->zoom > 0 ? s->sheet->zoom : 100;
        p.height = PixelsYToTwips(MulDivRound(height, 100, zoom));
    } else {
        p.height = height;
    }
    p.customHeight = flags & 2 ? 1 : 0;
    p.hidden = flags & 1;
    // A row as the sheet's default needs no record of its own.
    if (!p.customHeight && p.hidden == s->grid->rowsHiddenByDefault && p.height == s->grid->defaultRowHeight) return;
    RowInfoArraySet(&s->grid->rows, row, &p);
}

// The common fields of the cell records: row, column and cell format.
struct CellHead {
    i32 row, column, format;
};

CellHead ReadCellHead(PxlRead* s) {
    CellHead h{};
    h.row = i32(ReaderU16(&s->r));
    h.column = i32(ReaderU8(&s->r));
    h.format = i32(ReaderU16(&s->r));
    return h;
}

void AppendCell(PxlRead* s, const CellHead& h, const CellValue* value, const TokenArray* tokens) {
    if (s->grid == nullptr) {
        Fail(s); // a cell outside any sheet
        return;
    }
    s->pendingString = false;
    if (CellArrayAppendNew(&s->grid->cells, {h.row, h.column}, h.format, value, tokens, nullptr) == nullptr) Fail(s);
}

void ReadFormula(PxlRead* s) {
    ByteReader* r = &s->r;
    const CellHead h = ReadCellHead(s);
    u8 result[8];
    ReaderBytes(r, result, sizeof result);
    ReaderU8(r); // the volatile flag: the tokens say it again
    const i32 length = i32(ReaderU16(r));
    if (!ReaderHas(r, length)) r->failed = 1;
    if (r->failed) return;
    const u8* bytes = r->data + r->pos;
    r->pos += length;
    CellValue v{};
    bool text = false;
    if (result[6] == 0xFF && result[7] == 0xFF) {
        switch (result[0]) {
            case 0:
                SetEmptyString(&v);
                text = true;
                break;
            case 1: SetBoolean(&v, result[2] != 0); break;
            case 2: SetError(&v, BiffCodeToErrorIndex(result[2])); break;
            default: break;
        }
    } else {
        SetNumber(&v, BufGetDouble(result, 0));
    }
    TokenArray tokens{};
    const PxlFormulaSite site = {s->bookIndex, s->sheetIndex, h.row, h.column, nullptr};
    const i32 decoded = s->version == 1 ? DecodePxlV1Formula(&tokens, bytes, length, &site)
                                        : DecodePxlV2Formula(&tokens, bytes, length, &site);
    AppendCell(s, h, &v, decoded ? &tokens : nullptr);
    s->pendingString = text && !s->failed;
    ClearValue(&v);
    ByteBufClear(&tokens.bytes, 1);
}

void ReadStringResult(PxlRead* s, StrBuf* text) {
    const i32 length = i32(ReaderU16(&s->r));
    ReadText(s, length, text);
    if (s->r.failed || !s->pendingString) return;
    s->pendingString = false;
    Cell* cell = CellArrayLast(&s->grid->cells);
    if (cell == nullptr) return;
    if (length != 0) SetString(&cell->value, StrBufCStr(text));
    cell->calcState = CalcDone;
}

void SetTopRow(SheetGrid* g, i32 row) {
    g->paneOrigins[0].row = row;
    g->paneOrigins[1].row = row;
    g->visibleArea.firstRow = row;
}

void SetLeftColumn(SheetGrid* g, i32 column) {
    g->paneOrigins[0].column = column;
    g->paneOrigins[1].column = column;
    g->visibleArea.firstColumn = column;
}

void ReadWindow2(PxlRead* s) {
    ByteReader* r = &s->r;
    const i32 top = i32(ReaderU16(r));
    const i32 left = i32(ReaderU8(r));
    u32 flags = 0;
    if (s->version == 2) {
        flags = ReaderU8(r);
        ReaderU8(r);
    }
    if (r->failed || s->grid == nullptr) return;
    SheetGrid* g = s->grid;
    if (s->version == 2) {
        SetShowFormulas(g, flags & 1);
        SetShowGridlines(g, !(flags & 2));
        SetShowHeaders(g, !(flags & 4));
        SetFrozenPanes(g, flags & 8 ? 1 : 0);
        if (flags & 8) {
            s->keptView = true;
            s->keptTop = top;
            s->keptLeft = left;
            SetTopRow(g, top);
            SetLeftColumn(g, left);
            return;
        }
    }
    SetTopRow(g, top);
    SetLeftColumn(g, left);
}

void ReadPane(PxlRead* s) {
    ByteReader* r = &s->r;
    const i32 columns = i32(ReaderU16(r));
    const i32 rows = i32(ReaderU16(r));
    const i32 scrollRow = i32(ReaderU16(r));
    const i32 scrollColumn = i32(ReaderU16(r));
    ReaderU8(r);
    if (r->failed || s->grid == nullptr || !GetFrozenPanes(s->grid) || !s->keptView) return;
    SheetGrid* g = s->grid;
    g->paneOrigins[0].column = s->keptLeft;
    g->paneOrigins[1].column = columns > 0 ? std::min(s->keptLeft + columns, i32(MaxColumn)) : s->keptLeft;
    g->visibleArea.firstColumn = columns > 0 ? scrollColumn : s->keptLeft;
    g->paneOrigins[0].row = s->keptTop;
    g->paneOrigins[1].row = rows > 0 ? std::min(s->keptTop + rows, i32(MaxRow)) : s->keptTop;
    g->visibleArea.firstRow = rows > 0 ? scrollRow : s->keptTop;
    s->keptView = false;
}

void ReadSelection(PxlRead* s) {
    ByteReader* r = &s->r;
    Area a{};
    a.firstRow = i32(ReaderU16(r));
    a.firstColumn = i32(ReaderU8(r));
    a.lastRow = i32(ReaderU16(r));
    a.lastColumn = i32(ReaderU8(r));
    CellPos active{};
    active.row = i32(ReaderU16(r));
    active.column = i32(ReaderU8(r));
    if (r->failed || s->grid == nullptr) return;
    if (a.firstRow > a.lastRow) std::swap(a.firstRow, a.lastRow);
    if (a.firstColumn > a.lastColumn) std::swap(a.firstColumn, a.lastColumn);
    s->grid->selection = a;
    s->grid->activeCell = active;
}

void ReadZoom(PxlRead* s) {
    const i32 numerator = i32(ReaderU16(&s->r));
    const i32 denominator = i32(ReaderU16(&s->r));
    if (s->r.failed) return;
    if (s->sheet != nullptr) {
        s->sheet->zoom = denominator == 0 ? 100 : ClampZoom(i32(100LL * numerator / denominator));
    } else if (denominator >= 1) {
        s->bookZoom = ClampZoom(i32(std::lround(100.0 * numerator / denominator)));
    }
}

// One record: its id has been read.
void ReadRecord(PxlRead* s, u8 id, StrBuf* text) {
    ByteReader* r = &s->r;
    Workbook* b = s->book;
    switch (id) {
        case PxlBof: {
            ReaderU16(r);
            const u32 kind = ReaderU16(r);
            if (!r->failed && kind == PxlBofSheet) SelectSheet(s);
            break;
        }
        case PxlEof: break;
        case PxlCodePage: {
            const u32 page = ReaderU16(r);
            if (r->failed) break;
            b->codePage = page;
            if (IsValidCodePage(page)) {
                b->textCodePage = page;
                s->codePage = page;
            }
            break;
        }
        case PxlCountry:
            b->defaultCountry = ReaderU16(r);
            b->localeCountry = ReaderU16(r);
            break;
        case PxlZoom: ReadZoom(s); break;
        case PxlWindow1:
            ReaderU16(r);
            s->activeSheet = i32(ReaderU16(r));
            break;
        case PxlFont: ReadFont(s, text); break;
        case PxlFormat: ReadFormat(s, text); break;
        case PxlXf: ReadXf(s); break;
        case PxlBoundSheet: ReadBoundSheet(s, text); break;
        case PxlName: ReadName(s, text); break;
        case PxlFilePass:
            s->failed = 1;
            s->messageId = FormatMessagePasswordProtected;
            break;
        case PxlDefaultRowHeight: {
            const u32 flags = ReaderU16(r);
            const i32 height = i32(ReaderU16(r));
            if (r->failed || s->grid == nullptr) break;
            s->grid->defaultRowHeight = height;
            s->grid->rowsHiddenByDefault = flags & 1;
            break;
        }
        case PxlDefColWidth: {
            ReaderU16(r);
            const i32 width = i32(ReaderU16(r));
            ReaderU16(r);
            if (r->failed || s->grid == nullptr) break;
            s->grid->ownDefaultColumnWidth = width;
            ClearUseBookColumnWidth(s->grid);
            break;
        }
        case PxlColInfo: ReadColInfo(s); break;
        case PxlRow: ReadRow(s); break;
        case PxlBlank: {
            const CellHead h = ReadCellHead(s);
            if (r->failed) break;
            CellValue v{};
            AppendCell(s, h, &v, nullptr);
            break;
        }
        case PxlNumber: {
            const CellHead h = ReadCellHead(s);
            const double x = ReaderDouble(r);
            if (r->failed) break;
            CellValue v{};
            SetNumber(&v, x);
            AppendCell(s, h, &v, nullptr);
            break;
        }
        case PxlLabel: {
            const CellHead h = ReadCellHead(s);
            const i32 length = i32(ReaderU16(r));
            ReadText(s, length, text);
            if (r->failed) break;
            CellValue v{};
            SetString(&v, StrBufCStr(text));
            AppendCell(s, h, &v, nullptr);
            ClearValue(&v);
            break;
        }
        case PxlBoolErr: {
            const CellHead h = ReadCellHead(s);
            const u32 value = ReaderU8(r);
            const u32 isError = ReaderU8(r);
            if (r->failed) break;
            CellValue v{};
            if (isError)
                SetError(&v, BiffCodeToErrorIndex(value));
            else
                SetBoolean(&v, value != 0);
            AppendCell(s, h, &v, nullptr);
            break;
        }
        case PxlFormula: ReadFormula(s); break;
        case PxlString: ReadStringResult(s, text); break;
        case PxlWindow2: ReadWindow2(s); break;
        case PxlPane: ReadPane(s); break;
        case PxlSelection: ReadSelection(s); break;
        default: break; // unknown to the version: a record without fields
    }
    if (r->failed) Fail(s); // a record cut short
}

// After the last record: what the workbook takes from the file as a whole.
void FinishWorkbook(PxlRead* s) {
    Workbook* b = s->book;
    b->activeSheet = s->version == 2 && s->activeSheet >= 0 && s->activeSheet < b->sheets.count ? s->activeSheet : 0;
    if (s->bookZoom != 100)
        for (i32 i = 0; i < b->sheets.count; ++i) b->sheets.data[i]->zoom = s->bookZoom;
    // Cell formats name fonts by index: one beyond the list takes the first.
    for (i32 i = 0; i < b->cellFormats.count; ++i)
        if (b->cellFormats.data[i]->font >= u32(b->fonts.count)) b->cellFormats.data[i]->font = 0;
}

} // namespace

i32 ReadPxlBytes(const u8* bytes, i64 size, i32 version, i32* messageId) {
    *messageId = FormatMessageNone;
    Workbook* b = ActiveBook();
    if (b == nullptr || (version != 1 && version != 2) ||
        PxlVersionOfHead(bytes, i32(std::min<i64>(size, 8))) != version) {
        *messageId = FormatMessageInvalidData;
        return 0;
    }
    PxlRead s{};
    s.r = MakeByteReader(bytes, size);
    s.version = version;
    s.bookIndex = CurrentBook;
    s.book = b;
    s.codePage = b->textCodePage != 0 && IsValidCodePage(b->textCodePage) ? b->textCodePage : GetACP();
    s.bookZoom = 100;
    s.sheetIndex = -1;
    StrBuf text = {};
    while (!s.failed && s.r.pos < s.r.size) {
        const u8 id = u8(ReaderU8(&s.r));
        if (PxlRecordFieldBytes(version, id) < 0) continue;
        ReadRecord(&s, id, &text);
    }
    StrBufClear(&text, 1);
    IntArrayClear(&s.customFormats, 1);
    if (!s.failed) FinishWorkbook(&s);
    *messageId = s.failed ? s.messageId : FormatMessageNone;
    return !s.failed;
}

i32 ReadPxlFileVersion(HANDLE file) {
    u8 head[5] = {};
    FileSeek(file, 0);
    const u32 got = FileRead(file, head, sizeof head);
    FileSeek(file, 0);
    return PxlVersionOfHead(head, i32(got));
}

i32 ProbePxlV1(const u8* head, i32 count) { return PxlVersionOfHead(head, count) == 1; }
i32 ProbePxlV2(const u8* head, i32 count) { return PxlVersionOfHead(head, count) == 2; }

FormatResult ReadPxlWorkbook(Workbook* book, const FormatInput* input) {
    const i32 version = ReadPxlFileVersion(input->handle);
    if (version == 0) return FormatFailure(FormatMessageInvalidData);
    // The version decides the type: .pxl 3 or 5, .pxt 4 or 6.
    const bool pxt = input->fileType == FileTypePocketV1Template || input->fileType == FileTypePocketV2Template;
    book->fileType = version == 1 ? (pxt ? FileTypePocketV1Template : FileTypePocketV1)
                                  : (pxt ? FileTypePocketV2Template : FileTypePocketV2);
    const i64 size = FileSize(input->handle);
    if (size <= 0 || size > 0x7FFFFFFF) return FormatFailure(FormatMessageInvalidData);
    u8* bytes = nullptr;
    if (!AllocBlock(&bytes, u32(size))) return FormatFailure(FormatMessageInvalidData);
    FileSeek(input->handle, 0);
    const u32 got = FileRead(input->handle, bytes, u32(size));
    i32 messageId = FormatMessageInvalidData;
    const i32 ok = got == u32(size) && ReadPxlBytes(bytes, size, version, &messageId);
    FreeBlock(&bytes);
    return ok ? FormatOk() : FormatFailure(messageId);
}
