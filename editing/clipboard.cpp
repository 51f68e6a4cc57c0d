// Copy and Cut with the clipboard's text, HTML and own forms.
#include "editing/clipboard.h"

#include <cstdio>
#include <cstring>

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

u32 ClipboardHoldsSnapshot = 0;
u32 ClipboardIsCut = 0;
RangeSnapshot ClipboardSnapshot = {};

namespace {

constexpr u32 kAutomaticFontColour = 32767;
constexpr u32 kSystemBlack = 64;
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

void AppendUtf8(ByteBuf* out, const char16_t* text) {
    if (text == nullptr) return;
    if (const char* u = WideToUtf8(text)) ByteBufAppendCStr(out, u);
}

// The ">" of "<td>" gives way to the cell's style: font, size, colour and
// alignment, then the bold, italic and underline elements around the text.
void AppendStyledCell(ByteBuf* out, const Workbook* b, const Cell* cell, const char16_t* text) {
    const CellFormat* f = EntryCellFormat(b, cell->format);
    const Font* font = nullptr;
    if (f != nullptr && f->font < u32(b->fonts.count)) font = b->fonts.data[f->font];
    ByteBufAppendCStr(out, "<td style=\"font-family:'");
    if (font != nullptr) AppendUtf8(out, font->faceName);
    ByteBufAppendCStr(out, "';font-size:");
    StrBuf size{};
    StrBufAppendNumberDot(&size, font != nullptr ? font->height * 0.05 : 10.0);
    AppendUtf8(out, StrBufCStr(&size));
    StrBufClear(&size, 1);
    ByteBufAppendCStr(out, "pt;color:#");
    COLORREF rgb = 0;
    const u32 colour = font != nullptr ? font->colour : kAutomaticFontColour;
    if (colour < u32(PaletteSize))
        rgb = b->palette[colour];
    else if (colour == kSystemWhite)
        rgb = RGB(255, 255, 255);
    else if (colour != kSystemBlack)
        rgb = 0;
    AppendHex2(out, GetRValue(rgb));
    AppendHex2(out, GetGValue(rgb));
    AppendHex2(out, GetBValue(rgb));
    ByteBufAppendByte(out, ';');
    const u32 align = f != nullptr ? f->horizontalAlign : 0;
    if (align == 2) {
        ByteBufAppendCStr(out, "text-align:center;");
    } else if (align == 3) {
        ByteBufAppendCStr(out, "text-align:right;");
    } else if (align == 0) {
        if (cell->value.tag == ValNumber)
            ByteBufAppendCStr(out, "text-align:right;");
        else if (cell->value.tag != ValString)
            ByteBufAppendCStr(out, "text-align:center;");
    }
    ByteBufAppendCStr(out, "\">");
    const bool bold = font != nullptr && font->weight > 400;
    const bool italic = font != nullptr && (font->style & FontStyleItalic) != 0;
    const bool underline = font != nullptr && font->underline != 0;
    if (bold) ByteBufAppendCStr(out, "<b>");
    if (italic) ByteBufAppendCStr(out, "<i>");
    if (underline) ByteBufAppendCStr(out, "<u>");
    AppendUtf8(out, text);
    if (underline) ByteBufAppendCStr(out, "</u>");
    if (italic) ByteBufAppendCStr(out, "</i>");
    if (bold) ByteBufAppendCStr(out, "</b>");
    ByteBufAppendCStr(out, "</td>");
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

void BuildClipboardText(const RangeSnapshot* snap, StrBuf* out) {
    const i32 showFormulas = SheetShowsFormulas(snap->book, snap->sheet);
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
            AppendCellText(snap, showFormulas, c, out);
            if (out->count > before) kept = out->count;
        }
        StrBufTruncate(out, kept);
        StrBufAppendAscii(out, "\r\n");
        while (i < snap->cells.count && snap->cells.data[i]->row <= r) ++i;
    }
    if (IsCopyWithoutFinalLineBreak() && out->count >= 2) StrBufTruncate(out, out->count - 2);
}

i32 BuildClipboardHtml(const RangeSnapshot* snap, ByteBuf* out) {
    const Workbook* b = BookAt(snap->book);
    if (b == nullptr) return 0;
    const i32 showFormulas = SheetShowsFormulas(snap->book, snap->sheet);
    const Area& a = snap->area;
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
    StrBuf text{};
    i32 i = 0;
    for (i32 r = a.firstRow; r <= lastRow; ++r) {
        ByteBufAppendCStr(out, "<tr>");
        for (i32 col = a.firstColumn; col <= lastColumn; ++col) {
            while (i < snap->cells.count && (snap->cells.data[i]->row < r ||
                                             (snap->cells.data[i]->row == r && snap->cells.data[i]->column < col)))
                ++i;
            const Cell* c = i < snap->cells.count && snap->cells.data[i]->row == r &&
                                    snap->cells.data[i]->column == col
                                ? snap->cells.data[i]
                                : nullptr;
            bool hasText = false;
            if (c != nullptr) {
                StrBufClear(&text, 0);
                AppendCellText(snap, showFormulas, c, &text);
                hasText = showFormulas ? CellTextInLanguage(snap->book, c, CurrentLanguage) != nullptr
                                       : (CellHasFormula(c) || c->value.tag != ValEmpty || text.count > 0);
            }
            if (!hasText) {
                ByteBufAppendCStr(out, "<td></td>");
                continue;
            }
            AppendStyledCell(out, b, c, StrBufCStr(&text));
        }
        ByteBufAppendCStr(out, "</tr>");
    }
    StrBufClear(&text, 1);
    ByteBufAppendCStr(out, "</table><!--EndFragment-->\r\n</body>\r\n</html>");
    char digits[8];
    struct Field {
        i32 at;
        u32 value;
    };
    const Field fields[] = {{23, u32(FindBytes(out, "<html>"))},
                            {41, u32(out->count)},
                            {65, u32(FindBytes(out, "<!--StartFrag"))},
                            {87, u32(FindBytes(out, "<!--EndFrag"))}};
    for (const Field& f : fields) {
        FormatDecimal8(digits, f.value);
        ByteBufPutBytes(out, f.at, digits, 8);
    }
    ByteBufAppendByte(out, 0);
    return 1;
}

void WriteClipboardHtml() {
    const UINT format = RegisterClipboardFormatW(u"HTML Format");
    ByteBuf html{};
    if (BuildClipboardHtml(&ClipboardSnapshot, &html)) {
        // The block is four bytes longer than the text, zeroed.
        void* block = LocalAlloc(LPTR, size_t(html.count) + 4);
        if (block != nullptr) {
            memcpy(block, html.data, size_t(html.count));
            if (SetClipboardData(format, block) == nullptr) LocalFree(block);
        }
    }
    ByteBufClear(&html, 1);
}

void WriteClipboardData() {
    StrBuf text{};
    BuildClipboardText(&ClipboardSnapshot, &text);
    const char16_t* wide = StrBufCStr(&text);
    if (!OpenClipboard(MainWindow)) {
        StrBufClear(&text, 1);
        return;
    }
    EmptyClipboard();
    WriteClipboardHtml();
    PutBlock(CF_UNICODETEXT, wide, (size_t(text.count) + 1) * sizeof(char16_t));
    if (const char* ansi = WideToAnsi(ClipboardSnapshot.book, wide)) PutBlock(CF_TEXT, ansi, strlen(ansi) + 1);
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
