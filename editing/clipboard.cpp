// Copy and Cut with the clipboard's text, HTML and own forms.
#include "editing/clipboard.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "editing/entryrules.h"
#include "editing/rangeformat.h"
#include "editing/storecell.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "foundation/locale.h"
#include "platform/clipboard.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

u32 ClipboardHoldsSnapshot = 0;
u32 ClipboardIsCut = 0;
RangeSnapshot ClipboardSnapshot = {};

namespace {

constexpr u32 kAutomaticFontColour = 32767;
constexpr u32 kSystemWhite = 65;
// Array formulas, merged areas, validations, conditional formats and
// hyperlinks: the lists a cut takes with it.
constexpr u32 kCutLists = ListArrayFormulas | ListMergedAreas | ListValidations | ListCondFormats | ListHyperlinks;

const char kHtmlHeader[] = "Version:0.9\r\nStartHTML:00000000\r\nEndHTML:00000000\r\nStartFragment:00000000\r\n"
                           "EndFragment:00000000\r\n<html><body>\r\n<!--StartFragment -->\r\n";

// What a snapshot cell shows: its display text (made afresh, without a
// width, when the cell holds none), or with formulas shown its text in the
// interface language.  Appends nothing for a cell without text.
void AppendCellText(const RangeSnapshot* snap, i32 showFormulas, const Cell* cell, StrBuf* out) {
    if (showFormulas) {
        if (const char16_t* t = CellTextInLanguage(snap->book, cell, CurrentLanguage)) StrBufAppend(out, t);
        return;
    }
    if (cell->calcState >= CalcDisplayed && CellDisplayText(cell) != nullptr) {
        StrBufAppend(out, CellDisplayText(cell));
        return;
    }
    if (char16_t* made = Host.CellDisplayTextCopy(snap->book, snap->sheet, const_cast<Cell*>(cell))) {
        StrBufAppend(out, made);
        FreeBlock(&made);
        return;
    }
    StrBufAppendValue(out, &cell->value);
}

i32 SheetShowsFormulas(i32 book, i32 sheet);

// The text of every snapshot cell, made once for both text forms: cell i's
// text is all[start[i], start[i + 1]).
struct CellTexts {
    StrBuf all{};
    std::vector<i32> start;
    ~CellTexts() { StrBufClear(&all, 1); }
};

void MakeCellTexts(const RangeSnapshot* snap, CellTexts* t) {
    const i32 showFormulas = SheetShowsFormulas(snap->book, snap->sheet);
    t->start.reserve(size_t(snap->cells.count) + 1);
    StrBufReserve(&t->all, snap->cells.count * 8);
    for (i32 i = 0; i < snap->cells.count; ++i) {
        t->start.push_back(t->all.count);
        AppendCellText(snap, showFormulas, snap->cells.data[i], &t->all);
    }
    t->start.push_back(t->all.count);
}

void AppendText(const CellTexts* t, i32 i, StrBuf* out) {
    StrBufAppendN(out, t->all.data + t->start[size_t(i)], t->start[size_t(i) + 1] - t->start[size_t(i)]);
}

i32 SheetShowsFormulas(i32 book, i32 sheet) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    return g != nullptr && GetShowFormulas(g);
}

void PutBlock(UINT format, const void* bytes, size_t size) {
    void* block = LocalAlloc(LMEM_FIXED, size);
    if (block == nullptr) return;
    memcpy(block, bytes, size);
    if (SetClipboardData(format, block) == nullptr) LocalFree(block);
}

void AppendHex2(ByteBuf* out, u32 v) {
    char two[3];
    snprintf(two, sizeof two, "%02X", v & 0xFF);
    ByteBufAppendCStr(out, two);
}

// Appends without a call per byte: room is made once, then copied.
bool Room(ByteBuf* out, i32 n) { return out->count + n <= out->capacity || ByteBufReserve(out, out->count + n); }

void Put(ByteBuf* out, const void* bytes, i32 n) {
    if (n <= 0 || !Room(out, n)) return;
    memcpy(out->data + out->count, bytes, size_t(n));
    out->count += n;
}

void PutBuf(ByteBuf* out, const ByteBuf* part) { Put(out, part->data, part->count); }

// UTF-8 of a UTF-16 text: a surrogate pair is one four-byte sequence, a
// lone surrogate becomes U+FFFD.
void AppendUtf8(ByteBuf* out, const char16_t* text, i32 length = -1) {
    if (text == nullptr) return;
    if (length < 0) length = i32(wcslen(text));
    if (!Room(out, length * 3)) return;
    for (i32 i = 0; i < length; ++i) {
        u32 c = text[i];
        if (c < 0x80) {
            out->data[out->count++] = u8(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u32(text[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x800) {
            ByteBufAppendByte(out, u8(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            ByteBufAppendByte(out, u8(0xE0 | (c >> 12)));
            ByteBufAppendByte(out, u8(0x80 | ((c >> 6) & 0x3F)));
        } else {
            ByteBufAppendByte(out, u8(0xF0 | (c >> 18)));
            ByteBufAppendByte(out, u8(0x80 | ((c >> 12) & 0x3F)));
            ByteBufAppendByte(out, u8(0x80 | ((c >> 6) & 0x3F)));
        }
        ByteBufAppendByte(out, u8(0x80 | (c & 0x3F)));
    }
}

// The ">" of "<td>" gives way to the cell's style: font, size, colour and
// alignment, then the bold, italic and underline elements around the text.
// The opening of the element depends only on the cell format and on the
// kind of value (for the general alignment), so it is made once for each.
struct StyleCache {
    ByteBuf opening[3]; // number, text, other value
    ByteBuf closing;
    bool made = false;
};

i32 ValueKind(const Cell* cell) { return cell->value.tag == ValNumber ? 0 : cell->value.tag == ValString ? 1 : 2; }

void MakeStyle(StyleCache* cache, const Workbook* b, u32 format) {
    const CellFormat* f = EntryCellFormat(b, format);
    const Font* font = nullptr;
    if (f != nullptr && f->font < u32(b->fonts.count)) font = b->fonts.data[f->font];
    ByteBuf head{};
    ByteBufAppendCStr(&head, "<td style=\"font-family:'");
    if (font != nullptr) AppendUtf8(&head, font->faceName);
    ByteBufAppendCStr(&head, "';font-size:");
    StrBuf size{};
    StrBufAppendNumberDot(&size, font != nullptr ? font->height * 0.05 : 10.0);
    AppendUtf8(&head, size.data, size.count);
    StrBufClear(&size, 1);
    ByteBufAppendCStr(&head, "pt;color:#");
    COLORREF rgb = 0;
    const u32 colour = font != nullptr ? font->colour : kAutomaticFontColour;
    if (colour < u32(PaletteSize))
        rgb = b->palette[colour];
    else if (colour == kSystemWhite)
        rgb = RGB(255, 255, 255);
    AppendHex2(&head, GetRValue(rgb));
    AppendHex2(&head, GetGValue(rgb));
    AppendHex2(&head, GetBValue(rgb));
    ByteBufAppendByte(&head, ';');
    const bool bold = font != nullptr && font->weight > 400;
    const bool italic = font != nullptr && (font->style & FontStyleItalic) != 0;
    const bool underline = font != nullptr && font->underline != 0;
    const u32 align = f != nullptr ? f->horizontalAlign : 0;
    for (i32 kind = 0; kind < 3; ++kind) {
        ByteBuf* o = &cache->opening[kind];
        ByteBufAppendBuf(o, &head);
        if (align == 2 || (align == 0 && kind == 2))
            ByteBufAppendCStr(o, "text-align:center;");
        else if (align == 3 || (align == 0 && kind == 0))
            ByteBufAppendCStr(o, "text-align:right;");
        ByteBufAppendCStr(o, "\">");
        if (bold) ByteBufAppendCStr(o, "<b>");
        if (italic) ByteBufAppendCStr(o, "<i>");
        if (underline) ByteBufAppendCStr(o, "<u>");
    }
    if (underline) ByteBufAppendCStr(&cache->closing, "</u>");
    if (italic) ByteBufAppendCStr(&cache->closing, "</i>");
    if (bold) ByteBufAppendCStr(&cache->closing, "</b>");
    ByteBufAppendCStr(&cache->closing, "</td>");
    ByteBufClear(&head, 1);
    cache->made = true;
}

void FreeStyles(std::vector<StyleCache>* styles) {
    for (StyleCache& c : *styles) {
        for (ByteBuf& o : c.opening) ByteBufClear(&o, 1);
        ByteBufClear(&c.closing, 1);
    }
}

void AppendStyledCell(ByteBuf* out, const Workbook* b, std::vector<StyleCache>* styles, const Cell* cell,
                      const StrBuf* text) {
    const u32 format = cell->format < u32(b->cellFormats.count) ? cell->format : 0;
    if (styles->size() <= format) styles->resize(format + 1);
    StyleCache* c = &(*styles)[format];
    if (!c->made) MakeStyle(c, b, format);
    PutBuf(out, &c->opening[ValueKind(cell)]);
    AppendUtf8(out, text->data, text->count);
    PutBuf(out, &c->closing);
}

i32 FindBytes(const ByteBuf* b, const char* what) {
    const size_t n = strlen(what);
    for (i32 i = 0; i + i32(n) <= b->count; ++i)
        if (memcmp(b->data + i, what, n) == 0) return i;
    return 0;
}

} // namespace

u32 OwnClipboardFormatId() { return RegisterClipboardFormatW(u"Gridmoor"); }

i32 OwnClipboardDataAvailable() {
    return ClipboardHoldsSnapshot != 0 && IsClipboardFormatAvailable(OwnClipboardFormatId());
}

i32 InternalClipboardMarked() { return ClipboardHoldsSnapshot != 0; }

void ClearInternalClipboard() {
    if (ClipboardHoldsSnapshot == 0) return;
    ClipboardHoldsSnapshot = 0;
    ClipboardIsCut = 0;
    ReleaseRangeSnapshot(&ClipboardSnapshot);
}

void ReleaseClipboardData() {
    ClipboardHoldsSnapshot = 0;
    ClipboardIsCut = 0;
    ReleaseRangeSnapshot(&ClipboardSnapshot);
}

void AdjustClipboardSnapshotBook(i32 closedBook) {
    if (ClipboardHoldsSnapshot == 0) return;
    if (ClipboardSnapshot.book == closedBook)
        ClearInternalClipboard();
    else if (ClipboardSnapshot.book > closedBook)
        --ClipboardSnapshot.book;
}

void FormatDecimal8(char* buffer, u32 value) {
    for (i32 i = 7; i >= 0; --i) {
        buffer[i] = char('0' + value % 10);
        value /= 10;
    }
}

namespace {

void TextForm(const RangeSnapshot* snap, const CellTexts* texts, StrBuf* out) {
    const Area& a = snap->area;
    i32 i = 0;
    for (i32 r = a.firstRow; r <= a.lastRow; ++r) {
        i32 column = a.firstColumn; // the column the text has reached
        i32 kept = out->count;      // the end of the row's last non-empty text
        for (; i < snap->cells.count && snap->cells.data[i]->row == r; ++i) {
            const Cell* c = snap->cells.data[i];
            if (c->column < a.firstColumn || c->column > a.lastColumn) continue;
            for (; column < c->column; ++column) StrBufAppendChar(out, u'\t');
            const i32 before = out->count;
            AppendText(texts, i, out);
            if (out->count > before) kept = out->count;
        }
        StrBufTruncate(out, kept);
        StrBufAppendAscii(out, "\r\n");
        while (i < snap->cells.count && snap->cells.data[i]->row <= r) ++i;
    }
    if (IsCopyWithoutFinalLineBreak() && out->count >= 2) StrBufTruncate(out, out->count - 2);
}

} // namespace

void BuildClipboardText(const RangeSnapshot* snap, StrBuf* out) {
    CellTexts texts;
    MakeCellTexts(snap, &texts);
    TextForm(snap, &texts, out);
}

namespace {

i32 HtmlForm(const RangeSnapshot* snap, const CellTexts* texts, ByteBuf* out) {
    const Workbook* b = BookAt(snap->book);
    if (b == nullptr) return 0;
    const i32 showFormulas = SheetShowsFormulas(snap->book, snap->sheet);
    const Area& a = snap->area;
    // About a hundred bytes a cell: reserved once instead of grown.
    ByteBufReserve(out, 256 + snap->cells.count * 128);
    ByteBufAppendCStr(out, kHtmlHeader);
    ByteBufAppendCStr(out, "<table>");
    i32 lastRow = a.firstRow - 1, lastColumn = a.firstColumn - 1;
    for (i32 i = 0; i < snap->cells.count; ++i) {
        const Cell* c = snap->cells.data[i];
        if (c->row > lastRow) lastRow = c->row;
        if (c->column > lastColumn) lastColumn = c->column;
    }
    if (lastRow > a.lastRow) lastRow = a.lastRow;
    if (lastColumn > a.lastColumn) lastColumn = a.lastColumn;
    StrBuf text{}; // a view into the texts, never owning
    std::vector<StyleCache> styles;
    i32 i = 0;
    for (i32 r = a.firstRow; r <= lastRow; ++r) {
        Put(out, "<tr>", 4);
        for (i32 col = a.firstColumn; col <= lastColumn; ++col) {
            while (i < snap->cells.count && (snap->cells.data[i]->row < r ||
                                             (snap->cells.data[i]->row == r && snap->cells.data[i]->column < col)))
                ++i;
            const Cell* c = i < snap->cells.count && snap->cells.data[i]->row == r && snap->cells.data[i]->column == col
                                ? snap->cells.data[i]
                                : nullptr;
            bool hasText = false;
            if (c != nullptr) {
                text.data = texts->all.data + texts->start[size_t(i)];
                text.count = texts->start[size_t(i) + 1] - texts->start[size_t(i)];
                hasText = showFormulas ? CellTextInLanguage(snap->book, c, CurrentLanguage) != nullptr
                                       : (CellHasFormula(c) || c->value.tag != ValEmpty || text.count > 0);
            }
            if (!hasText) {
                Put(out, "<td></td>", 9);
                continue;
            }
            AppendStyledCell(out, b, &styles, c, &text);
        }
        Put(out, "</tr>", 5);
    }
    FreeStyles(&styles);
    ByteBufAppendCStr(out, "</table>");
    const i32 endFragment = out->count;
    ByteBufAppendCStr(out, "<!--EndFragment-->\r\n</body>\r\n</html>");
    char digits[8];
    struct Field {
        i32 at;
        u32 value;
    };
    const Field fields[] = {{23, u32(FindBytes(out, "<html>"))},
                            {41, u32(out->count)},
                            {65, u32(FindBytes(out, "<!--StartFrag"))},
                            {87, u32(endFragment)}};
    for (const Field& f : fields) {
        FormatDecimal8(digits, f.value);
        ByteBufPutBytes(out, f.at, digits, 8);
    }
    ByteBufAppendByte(out, 0);
    return 1;
}

} // namespace

i32 BuildClipboardHtml(const RangeSnapshot* snap, ByteBuf* out) {
    CellTexts texts;
    MakeCellTexts(snap, &texts);
    return HtmlForm(snap, &texts, out);
}

namespace {

void PutHtml(const CellTexts* texts) {
    const UINT format = RegisterClipboardFormatW(u"HTML Format");
    ByteBuf html{};
    if (HtmlForm(&ClipboardSnapshot, texts, &html)) {
        // The block is four bytes longer than the text; they are zeros.
        void* block = LocalAlloc(LMEM_FIXED, size_t(html.count) + 4);
        if (block != nullptr) {
            memcpy(block, html.data, size_t(html.count));
            memset(static_cast<u8*>(block) + html.count, 0, 4);
            if (SetClipboardData(format, block) == nullptr) LocalFree(block);
        }
    }
    ByteBufClear(&html, 1);
}

} // namespace

void WriteClipboardHtml() {
    CellTexts texts;
    MakeCellTexts(&ClipboardSnapshot, &texts);
    PutHtml(&texts);
}

void WriteClipboardData() {
    CellTexts texts;
    MakeCellTexts(&ClipboardSnapshot, &texts);
    StrBuf text{};
    TextForm(&ClipboardSnapshot, &texts, &text);
    const char16_t* wide = StrBufCStr(&text);
    if (!OpenClipboard(MainWindow)) {
        StrBufClear(&text, 1);
        return;
    }
    EmptyClipboard();
    PutHtml(&texts);
    PutBlock(CF_UNICODETEXT, wide, (size_t(text.count) + 1) * sizeof(char16_t));
    // Plain ASCII is the same in every ANSI code page.
    bool ascii = true;
    for (i32 i = 0; i < text.count && ascii; ++i) ascii = text.data[i] < 0x80;
    if (ascii) {
        ByteBuf bytes{};
        for (i32 i = 0; i < text.count; ++i) ByteBufAppendByte(&bytes, u8(text.data[i]));
        ByteBufAppendByte(&bytes, 0);
        PutBlock(CF_TEXT, bytes.data, size_t(bytes.count));
        ByteBufClear(&bytes, 1);
    } else if (const char* ansi = WideToAnsi(ClipboardSnapshot.book, wide)) {
        PutBlock(CF_TEXT, ansi, strlen(ansi) + 1);
    }
    SetClipboardData(OwnClipboardFormatId(), nullptr);
    CloseClipboard();
    StrBufClear(&text, 1);
}

void CopyRange(i32 book, i32 sheet, const Area* area, i32 visibleOnly) {
    ClearInternalClipboard();
    CaptureRangeSnapshot(&ClipboardSnapshot, book, sheet, area, u32(visibleOnly != 0), SnapAll);
    ClipboardHoldsSnapshot = 1;
    ClipboardIsCut = 0;
    WriteClipboardData();
    Host.UpdatePasteButton();
}

void DeleteCellsInArea(i32 book, i32 sheet, const Area* area) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    i32 first = 0;
    FindCellIndex(&g->cells, area->firstRow, area->firstColumn, &first);
    // One compaction pass over the cells from the area's first row on.
    i32 kept = first;
    bool any = false;
    for (i32 i = first; i < g->cells.count; ++i) {
        Cell* c = g->cells.data[i];
        if (c->row <= area->lastRow && c->column >= area->firstColumn && c->column <= area->lastColumn) {
            FreeCell(&g->cells.data[i]);
            any = true;
            continue;
        }
        g->cells.data[kept++] = c;
    }
    g->cells.count = kept;
    if (any) RecalcAfterRangeChange(book, sheet, area);
}

i32 CutRange(i32 book, i32 sheet, const Area* area) {
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr) return 0;
    if (AreaHasProtectedCell(book, sheet, area)) return 0;
    if (WarnIfAreaSplitsArray(g, area)) return 0;
    if (WarnIfAreaSplitsMerged(g, area)) return 0;
    CopyRange(book, sheet, area, 0);
    ClipboardIsCut = 1;
    PushRangeUndo(UndoCut, book, sheet, area, SnapAll);
    DeleteCellsInArea(book, sheet, area);
    if (IsWholeColumnArea(area)) DeleteColumnRunsInArea(g, area);
    if (IsSheetProtected(s)) {
        // Their own formats are gone: the cells stay editable.
        FormatChange unlock{};
        SetFormatChange(&unlock, FmtLocked, 0);
        ApplyFormatToRange(book, sheet, area, &unlock);
        ClearFormatChange(&unlock);
    }
    DeleteObjectsForUndo(g);
    ClearSheetListsInArea(g, area, kCutLists, 1);
    b->dirty = 1;
    if (book == CurrentBook && b->activeSheet == sheet) {
        Host.InvalidateGridRect();
        Host.UpdateFormulaBar();
    }
    return 1;
}
