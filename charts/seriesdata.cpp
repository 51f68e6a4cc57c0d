// Series from a selection, their evaluation and their names.
#include "charts/seriesdata.h"

#include <cstdio>

#include "foundation/memory.h"
#include "model/cellvalue.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/qualifiedref.h"
#include "model/seriesfill.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Whether the cell holds text; a text value is heap-owned by the probe.
i32 CellHoldsText(i32 book, i32 sheet, i32 row, i32 col, CellValue* text) {
    CellValue v = {};
    GetCellValue(book, sheet, row, col, &v);
    const i32 is = v.tag == ValString;
    // The swap hands the text to the caller and leaves the caller's cleared value in v, so the
    // ClearValue below does not free the text just given away. Pass null for text to test the cell
    // only; a non-null text must be cleared by the caller.
    if (is && text != nullptr) {
        ClearValue(text);
        SwapValues(text, &v);
    }
    ClearValue(&v);
    return is;
}

void SetTitleFromCell(i32 book, i32 sheet, i32 row, i32 col, char16_t** title) {
    CellValue v = {};
    // A cell without text leaves the existing title as it was.
    if (CellHoldsText(book, sheet, row, col, &v)) {
        FreeBlock(title);
        SetWideString(title, v.text);
    }
    ClearValue(&v);
}

ChartSeries* AppendSeries(i32 book, Chart* chart) {
    ChartSeries* s = NewChartSeries();
    if (s == nullptr) return nullptr;
    s->labelFont = static_cast<u32>(InternFontVariant(book, 0, 200));
    // Once appended, the series belongs to the chart and the returned pointer is only borrowed. If
    // the append fails, the series is freed here, since nothing else refers to it.
    if (!ChartSeriesArrayAppend(&chart->series, s)) {
        FreeChartSeries(&s);
        return nullptr;
    }
    return s;
}

} // namespace

i32 MakeAreaReference(TokenArray* t, i32 externSheet, const Area* a) {
    // The buffer is cleared before the whole record is overwritten, because its old contents
    // cannot be reached afterwards.
    ByteBufClear(&t->bytes, 1);
    *t = TokenArray{};
    ByteBufAppendByte(&t->bytes, tArea3d);
    // Sheet index, first and last row, then first and last column: with the leading token byte
    // that makes 1 + 2 + 4 + 4 + 2 + 2 = 15 bytes. The order is part of the token format and must
    // not change.
    if (!TokAppendU16(&t->bytes, u32(externSheet)) || !TokAppendU32(&t->bytes, u32(a->firstRow)) ||
        !TokAppendU32(&t->bytes, u32(a->lastRow)) || !TokAppendU16(&t->bytes, u32(a->firstColumn)) ||
        !TokAppendU16(&t->bytes, u32(a->lastColumn)))
        return 0;
    // Set only when every part was written, so a half-built token never gets a length.
    t->tokenBytes = t->bytes.count;
    return 1;
}

i32 MakeCellReference(TokenArray* t, i32 externSheet, i32 row, i32 column) {
    ByteBufClear(&t->bytes, 1);
    *t = TokenArray{};
    ByteBufAppendByte(&t->bytes, tRef3d);
    // One cell takes 1 + 2 + 4 + 2 = 9 bytes.
    if (!TokAppendU16(&t->bytes, u32(externSheet)) || !TokAppendU32(&t->bytes, u32(row)) ||
        !TokAppendU16(&t->bytes, u32(column)))
        return 0;
    t->tokenBytes = t->bytes.count;
    return 1;
}

void BuildSeriesFromRange(i32 book, Chart* chart, i32 s, const Area* area) {
    if (chart == nullptr || area == nullptr) return;
    const SheetSpan span = {book, book, s, s};
    i32 x = 0;
    // One extern sheet index serves all the references built below, as they all point into this
    // one sheet.
    if (!GetExternSheetForSpan(&span, &x)) return;
    Area a = *area;
    const i32 rows = AreaRowCount(&a), cols = AreaColumnCount(&a);
    if (rows == 1 || cols == 1) {
        // One series along the row or the column; a leading text is the
        // value axis title.
        if (rows * cols > 1 && CellHoldsText(book, s, a.firstRow, a.firstColumn, nullptr)) {
            SetTitleFromCell(book, s, a.firstRow, a.firstColumn, &chart->axes[ChartAxisY].titleText);
            if (rows == 1)
                ++a.firstColumn;
            else
                ++a.firstRow;
        }
        ChartSeries* series = AppendSeries(book, chart);
        if (series != nullptr) MakeAreaReference(&series->valuesFormula, x, &a);
        return;
    }
    // The shorter side counts the series, and a square area is read by columns. The first column
    // or row holds the shared X values, so an area of 10 rows and 3 columns gives n = 2 series.
    const i32 inColumns = cols <= rows;
    const i32 n = (rows < cols ? rows : cols) - 1;
    // A header row (columns) or column (rows): every one of its cells text.
    i32 header = 1;
    const i32 length = inColumns ? cols : rows;
    // The corner cell is tested too and the loop ends at the first cell without text. An area with
    // an empty corner therefore has no header, and its first row is read as data.
    for (i32 k = 0; k < length && header; ++k)
        header = inColumns ? CellHoldsText(book, s, a.firstRow, a.firstColumn + k, nullptr)
                           : CellHoldsText(book, s, a.firstRow + k, a.firstColumn, nullptr);
    Area data = a;
    if (header) {
        SetTitleFromCell(book, s, a.firstRow, a.firstColumn, &chart->axes[ChartAxisX].titleText);
        // With a single series its heading becomes the Y axis title and no name reference is made,
        // so the series goes by its default name.
        if (n == 1) {
            if (inColumns)
                SetTitleFromCell(book, s, a.firstRow, a.firstColumn + 1, &chart->axes[ChartAxisY].titleText);
            else
                SetTitleFromCell(book, s, a.firstRow + 1, a.firstColumn, &chart->axes[ChartAxisY].titleText);
        }
        if (inColumns)
            ++data.firstRow;
        else
            ++data.firstColumn;
    }
    for (i32 k = 0; k < n; ++k) {
        ChartSeries* series = AppendSeries(book, chart);
        if (series == nullptr) return;
        // With a header, 10 rows by 3 columns from row 0, column 0 give data rows 1 to 9. Series 0
        // takes X from column 0 and Y from column 1; series 1 takes the same X and Y from column
        // 2.
        Area xs = data, ys = data;
        if (inColumns) {
            xs.lastColumn = xs.firstColumn;
            ys.firstColumn = ys.lastColumn = data.firstColumn + 1 + k;
            // The name refers to a and not data, because data has already moved past the header.
            if (header && n > 1) MakeCellReference(&series->nameFormula, x, a.firstRow, a.firstColumn + 1 + k);
        } else {
            xs.lastRow = xs.firstRow;
            ys.firstRow = ys.lastRow = data.firstRow + 1 + k;
            if (header && n > 1) MakeCellReference(&series->nameFormula, x, a.firstRow + 1 + k, a.firstColumn);
        }
        MakeAreaReference(&series->categoriesFormula, x, &xs);
        MakeAreaReference(&series->valuesFormula, x, &ys);
    }
}

void InitChartFromSelection(Chart* chart, i32 s) {
    if (chart == nullptr) return;
    ClearChart(chart);
    InitChart(chart);
    // Set after InitChart so that the defaults do not replace it.
    chart->axes[ChartAxisY].majorGridline = ChartLineFormat{0, ChartAutoColour, ChartLineHairline};
    const SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, s));
    // Without a grid the chart stays set up but has no series.
    if (g == nullptr) return;
    Area area = g->selection;
    if (IsSingleCellArea(&area)) {
        Area region = {};
        // If no region is found, the single cell itself is charted.
        if (ExpandToCurrentRegion(g, area.firstRow, area.firstColumn, &region)) area = region;
    } else {
        ClipAreaToUsedCells(g, &area);
    }
    BuildSeriesFromRange(CurrentBook, chart, s, &area);
}

void EvaluateChartData(const Chart* chart, i32 book, SeriesValueList* list) {
    if (chart == nullptr || list == nullptr) return;
    for (i32 i = 0; i < chart->series.count; ++i) {
        SeriesData* d = NewSeriesData();
        if (d == nullptr) return;
        // On success the list owns the record and it is filled in place. Any failure ends the
        // loop, so the list may hold fewer records than the chart has series, but record i still
        // belongs to series i if the list was empty at the start.
        if (!SeriesValueListAppend(list, d)) {
            FreeSeriesData(&d);
            return;
        }
        FillSeriesData(book, chart->series.data[i], d);
    }
}

char16_t* GetSeriesName(i32 book, const ChartSeries* series, i32 index) {
    char16_t* out = nullptr;
    if (series != nullptr && series->nameFormula.tokenBytes > 0) {
        const Workbook* b = BookAt(book);
        // The name is evaluated against the active sheet at row and column 0; if the workbook
        // cannot be found, sheet 0 is used.
        const EvalContext ctx = {book, b != nullptr ? b->activeSheet : 0, 0, 0, 0};
        CellValue v = {};
        if (Engine.EvaluateFormula(&series->nameFormula, &v, &ctx)) CoerceValue(&v, ValString, &ctx);
        // A name reference that yields no text gives an empty name, not the default one.
        SetWideString(&out, v.tag == ValString ? v.text : u"");
        ClearValue(&v);
        return out;
    }
    // Room for "Series", any 32-bit number and the final zero. The text is plain ASCII, so
    // widening it character by character is enough. Index 0 gives "Series1".
    char name[32];
    snprintf(name, sizeof name, "Series%d", index + 1);
    char16_t wide[32];
    i32 i = 0;
    for (; name[i] != 0; ++i) wide[i] = char16_t(name[i]);
    wide[i] = 0;
    SetWideString(&out, wide);
    return out;
}

char16_t* GetChartSeriesName(i32 book, const Chart* chart, i32 index) {
    // An index outside the chart gets a default name too: index 7 of a chart with 3 series gives
    // "Series8".
    if (chart == nullptr || index < 0 || index >= chart->series.count) return GetSeriesName(book, nullptr, index);
    return GetSeriesName(book, chart->series.data[index], index);
}
