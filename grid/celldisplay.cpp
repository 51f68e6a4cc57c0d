// Display texts of cells measured on a device context, the font a cell's
// text is shown in, and the fitting of row heights to the texts.
#include <algorithm>

#include "grid/celldisplay.h"

#include "formula/recalc.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/alignment.h"
#include "grid/anchoring.h"
#include "grid/gdiprims.h"
#include "grid/geometry.h"
#include "grid/mergedcells.h"
#include "model/host.h"
#include "model/cell.h"
#include "model/celldisplay.h"
#include "model/columnruns.h"
#include "model/condformat.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/units.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/wcrt.h"
#include "platform/window.h"

HFONT StyleFontHandle(i32 book, i32 sheet, u32 cellFormat) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || i32(cellFormat) >= b->cellFormats.count) return nullptr;
    return GetSheetFontHandle(book, i32(b->cellFormats.data[cellFormat]->font), sheet);
}

namespace {

constexpr i32 MinRowHeight = 255;
constexpr i32 MaxRowHeight = 8180;

const CellFormat* FormatAt(const Workbook* b, u32 index) {
    if (b == nullptr || b->cellFormats.count == 0) return nullptr;
    if (i32(index) >= b->cellFormats.count) index = 0;
    return b->cellFormats.data[index];
}

const char16_t* NumberFormatCodeOf(const Workbook* b, u32 id) {
    for (i32 i = 0; i < b->numberFormats.count; ++i)
        if (b->numberFormats.data[i]->id == id) return b->numberFormats.data[i]->text;
    const char16_t* code = WorkbookBuiltinFormatCode(i32(id));
    return code != nullptr ? code : u"General";
}

i32 ColumnPixels(i32 book, i32 sheet, i32 col) { return ColumnWidthPixels(book, sheet, col); }

// The horizontal alignment in force at a position, with or without a cell.
u32 AlignmentAt(const Workbook* b, const SheetGrid* g, const Cell* cell, i32 row, i32 col) {
    const u32 index =
        cell != nullptr ? cell->format : u32(PositionFormatIndex(&g->columnRuns, &g->rows, row, col));
    const CellFormat* f = FormatAt(b, index);
    return f != nullptr ? f->horizontalAlign : 0;
}

i32 AvailableWidth(const Workbook* b, i32 book, i32 sheet, const SheetGrid* g, const Cell* cell, const CellFormat* f) {
    i32 width = 0;
    if (const Area* m = CellMergedArea(g, cell->row, cell->column)) {
        for (i32 c = m->firstColumn; c <= m->lastColumn; ++c) width += ColumnPixels(book, sheet, c);
    } else {
        width = ColumnPixels(book, sheet, cell->column);
        if (f != nullptr && f->horizontalAlign == AlignCentreAcross) {
            for (i32 c = cell->column + 1; c <= MaxColumn; ++c) {
                const Cell* next = FindCell(g, cell->row, c);
                if (next != nullptr && next->value.tag != ValEmpty) break;
                if (CellMergedArea(g, cell->row, c) != nullptr) break;
                if (AlignmentAt(b, g, next, cell->row, c) != AlignCentreAcross) break;
                width += ColumnPixels(book, sheet, c);
            }
        }
    }
    return width - 3;
}

i32 ExtentOf(HDC dc, const char16_t* text, i32 count) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text, count, &size);
    return size.cx;
}

// The text of a string value through its format's text section; with a
// device context a repeat character fills the rest of the width, or the
// text becomes '#' signs when it is wider than the width.
void SetStringDisplay(HDC dc, Cell* cell, const char16_t* code, i32 width, i32* colour) {
    i32 hasFill = 0;
    char16_t fillChar = 0;
    i32 fillPosition = 0;
    const char16_t* t = FormatTextValue(cell->value.text, code, &hasFill, &fillChar, &fillPosition, colour);
    if (t == nullptr) t = cell->value.text != nullptr ? cell->value.text : u"";
    if (dc == nullptr || !hasFill) {
        SetCellDisplayText(cell, t);
        return;
    }
    StrBuf out{};
    const i32 length = i32(wcslen(t));
    const i32 textWidth = ExtentOf(dc, t, length);
    if (textWidth > width) {
        const char16_t hash = u'#';
        const i32 w = ExtentOf(dc, &hash, 1);
        for (i32 n = w > 0 ? width / w : 0; n > 0; --n) StrBufAppendChar(&out, hash);
    } else {
        const i32 w = ExtentOf(dc, &fillChar, 1);
        const i32 copies = w > 0 ? (width - textWidth) / w : 0;
        if (fillPosition < 0 || fillPosition > length) fillPosition = length;
        StrBufAppendN(&out, t, fillPosition);
        for (i32 n = 0; n < copies; ++n) StrBufAppendChar(&out, fillChar);
        StrBufAppendN(&out, t + fillPosition, length - fillPosition);
    }
    SetCellDisplayText(cell, StrBufCStr(&out));
    StrBufClear(&out, 1);
}

} // namespace

void CellDisplayText(HDC dc, i32 book, i32 sheet, Cell* cell) {
    Workbook* b = BookAt(book);
    const Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (b == nullptr || g == nullptr || cell == nullptr) return;
    // A constant cell in state 0 has nothing to evaluate: it is only marked
    // calculated (evaluating it would replace its value).
    if (cell->calcState == CalcNeeded) EnsureCellCalculated(book, sheet, cell);

    const CellFormat* f = FormatAt(b, cell->format);
    i32 colour = i32(FontColourAuto);
    if (f != nullptr && i32(f->font) < b->fonts.count) colour = i32(b->fonts.data[f->font]->colour);
    const char16_t* code = NumberFormatCodeOf(b, f != nullptr ? f->numberFormat : 0);

    const u32 tag = cell->value.tag;
    i32 width = 0;
    if (dc != nullptr && (tag == ValNumber || tag == ValString)) width = AvailableWidth(b, book, sheet, g, cell, f);

    HGDIOBJ oldFont = nullptr;
    if (dc != nullptr && (tag == ValNumber || tag == ValString)) {
        HFONT font = StyleFontHandle(book, sheet, cell->format);
        if (font != nullptr) oldFont = SelectObject(dc, font);
    }
    SetCellDisplayText(cell, nullptr);
    switch (tag) {
        case ValError:
        case ValBoolean: {
            StrBuf buf{};
            StrBufAppendValue(&buf, &cell->value);
            SetCellDisplayText(cell, StrBufCStr(&buf));
            StrBufClear(&buf, 1);
            break;
        }
        case ValString: SetStringDisplay(dc, cell, code, width, &colour); break;
        case ValNumber:
            if (cell->value.number == 0 && !GetShowZeros(g))
                SetCellDisplayText(cell, u"");
            else
                SetCellDisplayText(cell, FormatNumber(dc, cell->value.number, code, width, &colour));
            break;
        default: break;
    }
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    SetCellDisplayColour(cell, u32(colour));
    cell->calcState = CalcDisplayed;
}

namespace {

// The display text made afresh on dc (null: without a width) as a heap
// string; the cell's own cached text and state are left as they were.
char16_t* DisplayTextCopy(HDC dc, i32 book, i32 sheet, Cell* cell) {
    if (cell == nullptr || !IsGridSheetAt(book, sheet)) return nullptr;
    char16_t* kept = nullptr;
    if (CellDisplayText(cell) != nullptr && !SetWideString(&kept, CellDisplayText(cell))) return nullptr;
    const u8 keptState = cell->calcState;
    const u32 keptColour = CellDisplayColour(cell);
    SetCellDisplayText(cell, nullptr);
    CellDisplayText(dc, book, sheet, cell);
    char16_t* result = nullptr;
    SetWideString(&result, CellDisplayText(cell) != nullptr ? CellDisplayText(cell) : u"");
    SetCellDisplayText(cell, kept);
    FreeBlock(&kept);
    // A recalculated cell keeps its new value; only the text mark goes back.
    if (cell->calcState == CalcDisplayed && keptState >= CalcDone)
        cell->calcState = keptState;
    else if (cell->calcState == CalcDisplayed)
        cell->calcState = CalcDone;
    SetCellDisplayColour(cell, keptColour);
    return result;
}

} // namespace

char16_t* GetCellDisplayText(i32 book, i32 sheet, Cell* cell) { return DisplayTextCopy(nullptr, book, sheet, cell); }

char16_t* GetCellShownText(HDC dc, i32 book, i32 sheet, Cell* cell) {
    char16_t* text = DisplayTextCopy(dc, book, sheet, cell);
    const u32 tag = cell != nullptr ? u32(cell->value.tag) : u32(ValEmpty);
    if (text == nullptr || dc == nullptr || (tag != ValNumber && tag != ValBoolean && tag != ValError)) return text;
    Workbook* b = BookAt(book);
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const i32 width = AvailableWidth(b, book, sheet, g, cell, FormatAt(b, cell->format));
    HGDIOBJ oldFont = nullptr;
    if (HFONT font = StyleFontHandle(book, sheet, cell->format)) oldFont = SelectObject(dc, font);
    const char16_t hash = u'#';
    const i32 textWidth = ExtentOf(dc, text, i32(wcslen(text))), hashWidth = ExtentOf(dc, &hash, 1);
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    if (textWidth <= width) return text;
    // As the sheet paints it: '#' signs across the cell.
    StrBuf out{};
    for (i32 n = hashWidth > 0 ? std::max(1, width / hashWidth) : 1; n > 0; --n) StrBufAppendChar(&out, hash);
    FreeBlock(&text);
    SetWideString(&text, StrBufCStr(&out));
    StrBufClear(&out, 1);
    return text;
}

namespace {

// The number of lines a text needs when broken at blanks (and at its own
// line breaks) to fit a pixel width; a word wider than the width gets a
// line of its own.
i32 CountWrappedLines(HDC dc, const char16_t* text, i32 width) {
    if (text == nullptr || text[0] == 0) return 1;
    i32 lines = 1;
    i32 lineStart = 0; // first character of the current line
    i32 lastFit = -1;  // end of the last word that fits on the line
    const i32 length = i32(wcslen(text));
    for (i32 i = 0; i <= length; ++i) {
        const char16_t c = i < length ? text[i] : 0;
        if (c != 0 && c != u' ' && c != u'\n' && c != u'\r') continue;
        // [lineStart, i) is the line so far with the word that ends at i.
        if (i > lineStart && ExtentOf(dc, text + lineStart, i - lineStart) > width && lastFit > lineStart) {
            ++lines;
            lineStart = lastFit + 1;
            while (lineStart < i && text[lineStart] == u' ') ++lineStart;
        }
        lastFit = i;
        if (c == u'\n' && i + 1 <= length) {
            ++lines;
            lineStart = i + 1;
            lastFit = -1;
        } else if (c == u'\r' && i + 1 < length && text[i + 1] == u'\n') {
            ++i;
            ++lines;
            lineStart = i + 1;
            lastFit = -1;
        }
    }
    return lines;
}

// The candidate height in twips of one cell, with its font selected.
i32 CellHeightTwips(HDC dc, const Workbook* b, i32 book, i32 sheet, SheetGrid* g, Cell* cell) {
    const CellFormat* f = FormatAt(b, cell->format);
    HFONT font = StyleFontHandle(book, sheet, cell->format);
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    i32 lines = 1;
    if (f != nullptr && (f->flags & CellFormatWrapText) && cell->value.tag == ValString &&
        CellMergedArea(g, cell->row, cell->column) == nullptr) {
        if (cell->calcState != CalcDisplayed || CellDisplayText(cell) == nullptr)
            CellDisplayText(dc, book, sheet, cell);
        const i32 width = ColumnTextWidthPixels(book, sheet, cell->column);
        lines = CountWrappedLines(dc, CellDisplayText(cell), width);
    }
    SIZE size{};
    const u8* runs = CellTextRuns(cell);
    const char16_t* text = cell->value.tag == ValString ? cell->value.text : nullptr;
    if (runs != nullptr && text != nullptr)
        MeasureRichText(dc, {.text = text, .count = i32(wcslen(text)), .book = book, .sheet = sheet, .runs = runs},
                        &size);
    else
        GetTextExtentPoint32W(dc, u"1", 1, &size);
    if (old != nullptr) SelectObject(dc, old);
    return PixelsYToTwips(size.cy * lines + 1);
}

i32 LastRecordRow(const SheetGrid* g) {
    i32 last = -1;
    if (g->cells.count > 0) last = g->cells.data[g->cells.count - 1]->row;
    if (g->rows.count > 0 && g->rows.data[g->rows.count - 1]->row > last) last = g->rows.data[g->rows.count - 1]->row;
    return last;
}

} // namespace

i32 AutoFitRange(i32 book, i32 sheet, const Area* area, i32 recordUndo, i32 unhide) {
    Workbook* b = BookAt(book);
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (b == nullptr || g == nullptr || area == nullptr) return 0;
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return 0;
    if (recordUndo && !PushAreaUndoWithRows(UndoRowHeight, book, sheet, area)) {
        ReleaseDC(MainWindow, dc);
        return 0;
    }

    if (IsWholeColumnArea(area)) {
        g->defaultRowHeight = DefaultRowHeightOfFont(FontName, FontSize);
        g->defaultRowCustomHeight = 0;
        if (unhide) g->rowsHiddenByDefault = 0;
    }
    // Heights are measured at 100 per cent whatever the sheet shows.
    const i32 zoom = s->zoom;
    s->zoom = 100;
    const i32 firstRow = area->firstRow < 0 ? 0 : area->firstRow;
    const i32 lastRow = area->lastRow > MaxRow ? MaxRow : area->lastRow;
    bool changed = IsWholeColumnArea(area);
    for (i32 row = firstRow; row <= lastRow; ++row) {
        const i32 heightBefore = RowHeightTwips(book, sheet, row);
        const RowProps* recordBefore = RowInfoArrayGet(&g->rows, row);
        const bool hiddenBefore = recordBefore != nullptr && recordBefore->hidden;
        i32 height = g->defaultRowHeight;
        i32 measured = 0;
        i32 begin = 0, end = 0;
        RowCellRange(g, row, 0, MaxColumn, &begin, &end);
        for (i32 k = begin; k < end; ++k) {
            Cell* cell = g->cells.data[k];
            const Area* m = CellMergedArea(g, row, cell->column);
            if (m != nullptr && m->lastRow > m->firstRow) continue;
            const i32 candidate = CellHeightTwips(dc, b, book, sheet, g, cell);
            if (candidate > height) height = candidate;
            measured = 1;
        }
        RowProps* record = RowInfoArrayGet(&g->rows, row);
        if (measured) {
            if (height < MinRowHeight) height = MinRowHeight;
            if (height > MaxRowHeight) height = MaxRowHeight;
            if (record != nullptr) {
                record->height = height;
                record->customHeight = 0;
                if (unhide) record->hidden = 0;
            } else if (height != g->defaultRowHeight) {
                RowProps props{};
                ClearRowProps(&props);
                props.height = height;
                props.hidden = unhide ? 0 : g->rowsHiddenByDefault;
                RowInfoArraySet(&g->rows, row, &props);
            }
        } else if (record != nullptr) {
            record->height = g->defaultRowHeight;
            record->customHeight = 0;
            if (unhide) record->hidden = 0;
        } else if (g->defaultRowCustomHeight) {
            RowProps props{};
            ClearRowProps(&props);
            props.height = g->defaultRowHeight;
            props.hidden = unhide ? 0 : g->rowsHiddenByDefault;
            RowInfoArraySet(&g->rows, row, &props);
        }
        const RowProps* recordAfter = RowInfoArrayGet(&g->rows, row);
        if (RowHeightTwips(book, sheet, row) != heightBefore ||
            (recordAfter != nullptr && recordAfter->hidden) != hiddenBefore)
            changed = true;
        if (LastRecordRow(g) <= row) break;
    }
    s->zoom = zoom;
    ReleaseDC(MainWindow, dc);
    // Rows that keep their heights need no new layout and no repaint.
    if (!changed) return 1;

    // The texts of the fitted rows are laid out afresh at the next paint.
    Area rows{firstRow, lastRow, 0, MaxColumn};
    MarkAreaCellsCalculated(book, sheet, &rows);
    b->dirty = 1;
    if (book == CurrentBook && sheet == b->activeSheet)
        Host.RefreshMainWindow();
    else
        RepaintConditionalFormatAreas();
    return 1;
}

namespace {

// The widest line of one cell's text in characters at zoom 100, or -1 when
// the cell has no line to measure.
double CellTextWidthChars(HDC dc, i32 book, i32 sheet, const SheetGrid* g, Cell* cell, i32 zoom) {
    char16_t* owned = nullptr;
    const char16_t* text = nullptr;
    if (GetShowFormulas(g)) {
        text = CellEditText(book, cell);
    } else {
        owned = GetCellDisplayText(book, sheet, cell);
        text = owned;
    }
    double widest = -1;
    if (text != nullptr) {
        HFONT font = StyleFontHandle(book, sheet, cell->format);
        HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
        const u8* runs = cell->value.tag == ValString ? CellTextRuns(cell) : nullptr;
        const i32 length = i32(wcslen(text));
        for (i32 start = 0; start <= length;) {
            i32 end = start;
            while (end < length && text[end] != u'\n') ++end;
            if (end > start) {
                SIZE size{};
                if (runs != nullptr)
                    MeasureRichText(dc,
                                    {.text = text,
                                     .start = start,
                                     .count = end - start,
                                     .book = book,
                                     .sheet = sheet,
                                     .runs = runs},
                                    &size);
                else
                    MeasureTextSpan(dc, nullptr, text, start, end - start, &size);
                const i32 px = zoom != 100 && zoom > 0 ? MulDivRound(size.cx, 100, zoom) : size.cx;
                const i32 digit = ColumnUnitsToPixels(book, 256);
                const double chars = double(px) / (digit > 0 ? digit : 7);
                if (chars > widest) widest = chars;
            }
            start = end + 1;
        }
        if (old != nullptr) SelectObject(dc, old);
    }
    FreeBlock(&owned);
    return widest;
}

} // namespace

void AutoFitColumns(i32 book, i32 sheet, const Area* area, i32 undo, i32 widenOnly) {
    Workbook* b = BookAt(book);
    Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = s != nullptr ? SheetGridOf(s) : nullptr;
    if (b == nullptr || g == nullptr || area == nullptr) return;
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return;
    if (undo && !PushAreaUndoWithColumns(UndoColumnWidth, book, sheet, area)) {
        ReleaseDC(MainWindow, dc);
        return;
    }
    const i32 firstColumn = area->firstColumn < 0 ? 0 : area->firstColumn;
    const i32 lastColumn = area->lastColumn > MaxColumn ? MaxColumn : area->lastColumn;
    const i32 zoom = s->zoom > 0 ? s->zoom : 100;
    bool changed = false;
    for (i32 col = firstColumn; col <= lastColumn; ++col) {
        double widest = -1;
        i32 begin = 0;
        FindCellIndex(&g->cells, area->firstRow, 0, &begin);
        for (i32 k = begin; k < g->cells.count; ++k) {
            Cell* cell = g->cells.data[k];
            if (cell->row > area->lastRow) break;
            if (cell->column != col) continue;
            const Area* m = CellMergedArea(g, cell->row, col);
            if (m != nullptr && m->lastColumn > m->firstColumn) continue;
            const double chars = CellTextWidthChars(dc, book, sheet, g, cell, zoom);
            if (chars > widest) widest = chars;
        }
        if (widest < 0) continue;
        if (widest > 255.0) widest = 255.0;
        if (GetShowFormulas(g)) widest /= 2;
        const i32 units = CharsToColumnUnits(book, widest);
        const ColumnProps* present = ColumnRunArrayGet(&g->columnRuns, col);
        ColumnProps props = *present;
        if (widenOnly) {
            const bool custom = (props.flags & ColumnCustomWidth) != 0, fitted = (props.flags & ColumnBestFit) != 0;
            const i32 width = ColumnWidthUnits(book, sheet, col);
            if (custom != fitted || width == 0 || units <= width) continue;
        }
        props.width = units;
        props.flags =
            (props.flags & ~(ColumnHidden | ColumnCustomWidth | ColumnBestFit)) | ColumnCustomWidth | ColumnBestFit;
        ColumnRunArraySet(&g->columnRuns, col, &props);
        changed = true;
    }
    ReleaseDC(MainWindow, dc);
    if (!changed && widenOnly) return;
    // The display texts of the fitted columns are made again at their new widths.
    const Area columns{0, MaxRow, firstColumn, lastColumn};
    MarkAreaCellsCalculated(book, sheet, &columns);
    b->dirty = 1;
    if (book == CurrentBook && sheet == b->activeSheet) Host.RefreshMainWindow();
    RelayoutObjects(book, sheet);
}

void AutoFitSelectedColumns(i32 undo) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return;
    AutoFitColumns(CurrentBook, b->activeSheet, &g->selection, undo, 0);
}
