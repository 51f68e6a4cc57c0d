// The pieces every part of the chart renderer draws with: the drawing
// context, palette and series colours, chart fonts, text measurement and
// output, the elements of series arrays, solid fills, the plot area's fill
// and border, and the markers of a series.  Relies on the chart lines and
// markers of lines.h and on the workbook's fonts, formats and palette.
#include <unordered_set>

#include "charts/chartdraw.h"
#include "charts/lines.h"
#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/muldiv.h"
#include "grid/gdiprims.h"
#include "model/lexer_number.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/units.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Static storage starts it zeroed, so hdc is null and printing is 0 until a drawing fills it in.
ChartDrawContext ChartDraw;

COLORREF ChartColour(i32 index) { return ChartPaletteColour(index); }

// The result is still a palette index, to be passed to ChartColour for a COLORREF.
i32 SeriesColourIndex(i32 colour, i32 seriesIndex) {
    return colour >= ChartAutoColour ? AutoSeriesColourIndex(seriesIndex) : colour;
}

// A percentage, with 100 standing in when there is no workbook or sheet, or the stored zoom is not
// above 0.
i32 ActiveSheetZoom() {
    const Workbook* b = ActiveBook();
    const Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    return s != nullptr && s->zoom > 0 ? s->zoom : 100;
}

static const Font* ChartFont(i32 index) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || b->fonts.count == 0) return nullptr;
    // An index outside the table falls back to font 0. SelectChartFont applies the same rule, so a
    // label's colour and typeface come from the same font.
    if (index < 0 || index >= b->fonts.count) index = 0;
    return b->fonts.data[index];
}

COLORREF FontTextColour(i32 fontIndex) {
    const Font* f = ChartFont(fontIndex);
    if (f == nullptr || f->colour == FontColourAuto || f->colour >= u32(PaletteSize)) return RGB(0, 0, 0);
    return ChartColour(i32(f->colour));
}

// Returns the object that was selected before, which the caller must select back. Printing asks
// for a font at the printer's resolution, the screen for one that suits the active sheet.
HGDIOBJ SelectChartFont(i32 fontIndex) {
    const Workbook* b = ActiveBook();
    HFONT font = nullptr;
    if (b != nullptr && b->fonts.count > 0) {
        if (fontIndex < 0 || fontIndex >= b->fonts.count) fontIndex = 0;
        font = ChartDraw.printing ? GetFontHandleAtDpi(fontIndex, ChartDraw.printDpi)
                                  : GetSheetFontHandle(CurrentBook, fontIndex, b->activeSheet);
    }
    // A stock object, which needs no deletion, so this fallback leaves the caller nothing to free.
    if (font == nullptr) font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    return SelectObject(ChartDraw.hdc, font);
}

// The size is zeroed first, so null or empty text measures 0 by 0. DrawCategoryLabels relies on
// that to give an empty label no room.
void MeasureChartString(const char16_t* text, SIZE* size) {
    *size = SIZE{0, 0};
    if (text == nullptr || *text == 0) return;
    MeasureTextSpan(ChartDraw.hdc, nullptr, text, 0, i32(wcslen(text)), size);
}

// Never returns null: a negative index becomes 0, a missing format becomes General and a missing
// result becomes empty text.
const char16_t* FormatChartValue(double value, i32 formatIndex) {
    const char16_t* format = GetXfNumberFormatText(u32(formatIndex < 0 ? 0 : formatIndex));
    if (format == nullptr) format = u"General";
    const char16_t* text = FormatNumber(nullptr, value, format, 0, nullptr);
    return text != nullptr ? text : u"";
}

void MeasureChartText(double value, i32 formatIndex, i32 fontIndex, SIZE* size) {
    static char16_t text[256];
    const char16_t* t = FormatChartValue(value, formatIndex);
    i32 i = 0;
    // Stops at 255 characters to keep the last element for the terminator, so a longer text is
    // measured by its first 255.
    for (; t[i] != 0 && i < 255; ++i) text[i] = t[i];
    text[i] = 0;
    HGDIOBJ old = SelectChartFont(fontIndex);
    MeasureChartString(text, size);
    SelectObject(ChartDraw.hdc, old);
}

// The callers pass the text's left and top, worked out from its measured size.
void ChartTextOut(i32 x, i32 y, const char16_t* text) {
    if (text == nullptr || *text == 0) return;
    ExtTextOutW(ChartDraw.hdc, x, y, 0, nullptr, reinterpret_cast<LPCWSTR>(text), UINT(wcslen(text)), nullptr);
}

// Null and non-array values count as 0, so loops over them do not run and ArrayAt rejects every
// index.
i32 ArrayCount(const CellValue* v) { return v != nullptr && v->tag == ValArray ? v->array->elements.count : 0; }

const CellValue* ArrayAt(const CellValue* v, i32 i) {
    return i >= 0 && i < ArrayCount(v) ? v->array->elements.data[i] : nullptr;
}

// The output is written only on success, so a caller's earlier value survives a return of 0.
i32 IsNumberAt(const CellValue* v, i32 i, double* out) {
    const CellValue* e = ArrayAt(v, i);
    if (e == nullptr || e->tag != ValNumber) return 0;
    *out = e->number;
    return 1;
}

// The next call overwrites the buffer, so a caller that needs two texts at once must copy the
// first. Texts are cut at 511 characters.
const char16_t* CategoryText(const CellValue* categories, i32 index) {
    static char16_t buffer[512];
    const CellValue* e = ArrayAt(categories, index);
    const char16_t* t = u"";
    if (e != nullptr && e->tag == ValNumber)
        t = NumberToText(e->number, 15);
    else if (e != nullptr && e->tag == ValString)
        t = e->text;
    i32 i = 0;
    for (; t != nullptr && t[i] != 0 && i < 511; ++i) buffer[i] = t[i];
    buffer[i] = 0;
    return buffer;
}

void FillSolidRect(i32 left, i32 top, i32 right, i32 bottom, COLORREF colour) {
    // An empty or inverted rectangle paints nothing. FillRect leaves out the right and bottom
    // edges, so left 10 and right 20 fill columns 10 to 19.
    if (right <= left || bottom <= top) return;
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT r{left, top, right, bottom};
    FillRect(ChartDraw.hdc, &r, brush);
    DeleteObject(brush);
}

void DrawPlotAreaFill(const Chart* chart) {
    // Both values leave the plot area unpainted, so whatever was drawn before it stays visible.
    if (chart->innerFill == ChartNoColour || chart->innerFill == ChartAutoFill) return;
    const RECT& r = ChartDraw.plotRect;
    FillSolidRect(r.left, r.top, r.right, r.bottom, ChartColour(chart->innerFill));
}

void DrawPlotAreaBorder(const Chart* chart) {
    const ChartLineFormat& l = chart->innerLine;
    if (l.style == ChartLineNone) return;
    const RECT& r = ChartDraw.plotRect;
    DrawChartRectOutline(ChartDraw.hdc, l, ChartAutoColour, ChartBorderAutoColour, r);
}

void DrawFrameLine(const ChartLineFormat& l, i32 x1, i32 y1, i32 x2, i32 y2) {
    DrawStyledPolyline(ChartDraw.hdc, {l.style, FrameLineColour(l.colour), l.weight}, {x1, y1}, {x2, y2},
                       ActiveSheetZoom());
}

// Each call needs a matching RestoreChartText once the labels are drawn. Nested selections must be
// restored in reverse order, or an inner style is left behind.
ChartTextStyle SelectAxisLabels(const ChartAxis* axis) {
    ChartTextStyle saved{};
    saved.oldColour = SetTextColor(
        ChartDraw.hdc, axis->labelColour == ChartAutoColour ? RGB(0, 0, 0) : ChartColour(axis->labelColour));
    saved.oldFont = SelectChartFont(axis->labelFont);
    return saved;
}

ChartTextStyle SelectSeriesLabels(const ChartSeries* series) {
    ChartTextStyle saved{};
    saved.oldFont = SelectChartFont(i32(series->labelFont));
    // Series labels take their colour from the font itself, while axis labels have a colour of
    // their own in the axis record.
    saved.oldColour = SetTextColor(ChartDraw.hdc, FontTextColour(i32(series->labelFont)));
    return saved;
}

void RestoreChartText(const ChartTextStyle& saved) {
    SelectObject(ChartDraw.hdc, saved.oldFont);
    SetTextColor(ChartDraw.hdc, saved.oldColour);
}

// The output is filled in only when 1 is returned. Its xs points into first, which must outlive
// the run.
i32 CategoryLabelsOf(const ChartAxis* axis, i32 n, const SeriesData* first, CategoryLabelRun* out) {
    if (first == nullptr || axis->labelPosition == TickLabelNone || n <= 0) return 0;
    const CellValue* xs = &first->slots[SeriesCategories];
    if (xs->tag != ValArray) return 0;
    out->xs = xs;
    // The smaller of the two counts: 5 categories for n = 8 label 5, and 12 for n = 8 label 8.
    // This keeps every k below count valid for CategoryLabelAt.
    out->count = ArrayCount(xs) < n ? ArrayCount(xs) : n;
    // Raised to at least 1 because the label loop advances by it.
    out->interval = axis->labelInterval < 1 ? 1 : axis->labelInterval;
    out->format = i32(first->formats[SeriesCategories]);
    return 1;
}

// The index k must lie inside the array, as the element is read without a null test; looping below
// the count from CategoryLabelsOf ensures this. The text lives in a shared buffer and must be used
// before the next label is asked for.
const char16_t* CategoryLabelAt(const CellValue* categories, i32 k, i32 format) {
    const CellValue* e = ArrayAt(categories, k);
    return e->tag == ValNumber ? FormatChartValue(e->number, format) : CategoryText(categories, k);
}

ChartMarkerLook SeriesMarkerLook(const ChartSeries* series, i32 seriesIndex, i32 zoom) {
    // A type of -1 means automatic, and the style then follows from the series' position.
    const i32 style = series->markerType == -1 ? GetDefaultMarkerStyle(seriesIndex) : series->markerType;
    // The zoom is a percentage: a size of 120 at zoom 75 becomes 90.
    const i32 size = MulDivRound(series->markerSize, zoom, 100);
    return {style, series->markerForeground, series->markerBackground, seriesIndex, size};
}

// The colour is used as given, so callers holding an automatic colour resolve it first, as the
// tick routines do with FrameLineColour.
void DrawSolidSegment(i32 x1, i32 y1, i32 x2, i32 y2, i32 colour, i32 weight) {
    DrawStyledPolyline(ChartDraw.hdc, {0, colour, weight}, {x1, y1}, {x2, y2}, ActiveSheetZoom());
}

// The stamp of a one-colour marker: a mask that clears its ink and an
// image that paints it, centred on (c, c); and the points marked so far.
struct MarkerPass::Stamp {
    std::unordered_set<u64> seen;
    HDC mask = nullptr, ink = nullptr;
    HBITMAP maskBits = nullptr, inkBits = nullptr;
    HGDIOBJ oldMask = nullptr, oldInk = nullptr;
    i32 size = 0, c = 0;
    ~Stamp() {
        // GDI does not delete a bitmap that is still selected into a context, so the old one is
        // put back and the context deleted before the bitmaps go.
        if (mask != nullptr) SelectObject(mask, oldMask), DeleteDC(mask);
        if (ink != nullptr) SelectObject(ink, oldInk), DeleteDC(ink);
        if (maskBits != nullptr) DeleteObject(maskBits);
        if (inkBits != nullptr) DeleteObject(inkBits);
    }
};

namespace {

HBITMAP NewDib(HDC dc, i32 size, u32** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size;
    // The negative height makes row 0 the top one. At 32 bits a row has no padding, so the pixels
    // can be walked as one plain array.
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* p = nullptr;
    HBITMAP b = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
    *bits = static_cast<u32*>(p);
    return b != nullptr && p != nullptr ? b : nullptr;
}

// Draws the marker on white and on black: a pixel is ink where either
// changed.  0 when the stamp cannot be made (the markers are then drawn
// one by one).
i32 MakeStamp(MarkerPass::Stamp* st, const MarkerPass& m) {
    i32 s = TwipsToPixelsY(m.look.sizeTwips);
    if (s < 1) s = 1;
    const i32 h = (s + 1) / 2;
    // Three pixels of margin are left around half the marker. For s = 7, h is 4, c is 7 and size
    // is 15; the odd size puts c exactly in the middle.
    st->c = h + 3;
    st->size = 2 * st->c + 1;
    const i32 n = st->size * st->size;
    u32 *white = nullptr, *black = nullptr, *maskPixels = nullptr, *inkPixels = nullptr;
    HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
    HBITMAP wa = a != nullptr ? NewDib(a, st->size, &white) : nullptr;
    HBITMAP wb = b != nullptr ? NewDib(b, st->size, &black) : nullptr;
    st->mask = CreateCompatibleDC(nullptr);
    st->ink = CreateCompatibleDC(nullptr);
    st->maskBits = st->mask != nullptr ? NewDib(st->mask, st->size, &maskPixels) : nullptr;
    st->inkBits = st->ink != nullptr ? NewDib(st->ink, st->size, &inkPixels) : nullptr;
    // All four bitmaps are needed. On failure the temporary ones are released below, and those
    // held by st are left to its destructor.
    const i32 ok = wa != nullptr && wb != nullptr && st->maskBits != nullptr && st->inkBits != nullptr;
    if (ok) {
        HGDIOBJ oa = SelectObject(a, wa), ob = SelectObject(b, wb);
        for (i32 i = 0; i < n; ++i) white[i] = 0xFFFFFF, black[i] = 0;
        DrawChartMarker(a, m.look, st->c, st->c);
        DrawChartMarker(b, m.look, st->c, st->c);
        for (i32 i = 0; i < n; ++i) {
            // The top byte of a 32-bit pixel carries no colour, so it is masked off before
            // comparing.
            const u32 w = white[i] & 0xFFFFFF, k = black[i] & 0xFFFFFF;
            // Two backgrounds are needed because ink may match one of them. Black ink shows on
            // white (w = 0), white ink shows on black (k = 0xFFFFFF), and an untouched pixel keeps
            // w = 0xFFFFFF and k = 0.
            const i32 isInk = w != 0xFFFFFF || k != 0;
            maskPixels[i] = isInk ? 0 : 0xFFFFFF;
            inkPixels[i] = isInk ? (w != 0xFFFFFF ? w : k) : 0;
        }
        SelectObject(a, oa);
        SelectObject(b, ob);
        // Set only once the pixels are complete; Mark takes a non-null oldMask as the sign that
        // the stamp is usable.
        st->oldMask = SelectObject(st->mask, st->maskBits);
        st->oldInk = SelectObject(st->ink, st->inkBits);
    }
    if (wa != nullptr) DeleteObject(wa);
    if (wb != nullptr) DeleteObject(wb);
    if (a != nullptr) DeleteDC(a);
    if (b != nullptr) DeleteDC(b);
    return ok;
}

} // namespace

void MarkerPass::Mark(i32 x, i32 y) {
    // Decided once, at the first marker, so look must be set before that and left alone
    // afterwards.
    if (single < 0) {
        const i32 line = look.lineColour == ChartAutoColour ? AutoSeriesColourIndex(look.seriesIndex) : look.lineColour;
        const i32 fill = look.fillColour == ChartAutoColour ? AutoSeriesColourIndex(look.seriesIndex) : look.fillColour;
        single = line == fill || fill == ChartNoColour || line == ChartNoColour;
        if (single) {
            stamp = new Stamp();
            // A printer or a file page gets its markers drawn as shapes.
            if (ChartDraw.printing || !MakeStamp(stamp, *this)) {
                delete stamp;
                // An empty stamp still keeps the set of marked points. Its null contexts send each
                // new point to DrawChartMarker below.
                stamp = new Stamp();
            }
        }
    }
    if (single) {
        // Packs x into the upper half and y into the lower. The cast to u32 keeps a negative y out
        // of x's half: x = 2 and y = -1 give 0x00000002FFFFFFFF.
        if (!stamp->seen.insert((u64(u32(x)) << 32) | u32(y)).second) return;
        if (stamp->mask != nullptr && stamp->oldMask != nullptr) {
            const i32 left = x - stamp->c, top = y - stamp->c;
            // The mask must go first: it blackens the ink pixels and keeps the rest, then SRCPAINT
            // adds the ink, whose other pixels are 0. In the reverse order the mask would erase
            // the ink.
            BitBlt(ChartDraw.hdc, left, top, stamp->size, stamp->size, stamp->mask, 0, 0, SRCAND);
            BitBlt(ChartDraw.hdc, left, top, stamp->size, stamp->size, stamp->ink, 0, 0, SRCPAINT);
            return;
        }
    }
    DrawChartMarker(ChartDraw.hdc, look, x, y);
}

// The pass owns its stamp. With two colours or no markers the pointer is still null, and deleting
// it does nothing.
MarkerPass::~MarkerPass() { delete stamp; }
