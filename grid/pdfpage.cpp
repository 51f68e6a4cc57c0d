// Page content of the PDF export.  Every line is stroked with its own
// colour, dash and width set before its path; a cell's text is one text
// object whose glyphs are named by number in the fonts of pdffonts.h.
#include "grid/pdfpage.h"

#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "grid/alignment.h"
#include "grid/cellattr.h"
#include "grid/celldisplay.h"
#include "grid/gdiprims.h"
#include "grid/geometry.h"
#include "grid/pagedivision.h"
#include "grid/pdfout.h"
#include "model/cell.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"

namespace {

constexpr double kLine = 0.75; // points between the lines of a border
constexpr u32 kPaletteLast = 63;
constexpr u32 kSolidFill = 1;

void AppendColour(ByteBuf* b, COLORREF c, const char* op) {
    PdfAppendNumberBlank(b, GetRValue(c) / 255.0);
    PdfAppendNumberBlank(b, GetGValue(c) / 255.0);
    PdfAppendNumberBlank(b, GetBValue(c) / 255.0);
    ByteBufAppendCStr(b, op);
    ByteBufAppendCStr(b, "\r\n");
}

// How many lines a style draws and where they lie.
enum LineShape { OneLine, TwoLines, ThickLines, DoubleLines };
LineShape ShapeOf(u32 style) {
    switch (style) {
        case BorderMedium:
        case BorderMediumDashed:
        case BorderMediumDashDot:
        case BorderMediumDashDotDot:
        case BorderSlantDashDot: return TwoLines;
        case BorderThick: return ThickLines;
        case BorderDouble: return DoubleLines;
        default: return OneLine;
    }
}

enum Side { Top, Left, Bottom, Right };

// Which of a side's lines a cell draws.  An edge between two cells is drawn
// by the cell above (left of) it, with the lines on its own side of the
// edge; the lines of a thick or double border inside the cell below (right
// of) it are drawn by that cell, and by the upper one only for the page's
// last row (column).  A page's first row and column draw their top and left
// sides whole.
enum SideLines { AllLines, NoOuterLines, InnerLinesOnly };

// One side of a cell: the edge line is run, its colour a device colour.
void DrawSide(ByteBuf* content, Side side, const PdfBorderRun& run, SideLines which) {
    const u32 style = run.style;
    const double a = run.from, b = run.to, at = run.edge;
    const bool horizontal = side == Top || side == Bottom;
    // The sign of an offset that points into the cell.
    const double inward = side == Top ? -1 : side == Bottom ? 1 : side == Left ? 1 : -1;
    // The parallel line of two-line styles lies above on horizontal sides
    // and to the left on vertical ones.
    const double parallel = horizontal ? 1 : -1;
    const char* dash = PdfBorderDashPattern(style);
    auto line = [&](double offset, double shorten, const char* pattern) {
        const double into = offset * inward;
        if ((which == NoOuterLines && into < 0) || (which == InnerLinesOnly && into <= 0)) return;
        const double p = at + offset;
        if (horizontal)
            PdfDrawLine(content, true, {.from = a + shorten, .to = b - shorten, .edge = p, .colour = run.colour},
                        pattern);
        else
            PdfDrawLine(content, false, {.from = a - shorten, .to = b + shorten, .edge = p, .colour = run.colour},
                        pattern);
    };
    switch (ShapeOf(style)) {
        case OneLine: line(0, 0, dash); break;
        case TwoLines:
            line(0, 0, style == BorderSlantDashDot ? "[1.5 4 7 4] 1" : dash);
            line(parallel * kLine, 0, dash);
            break;
        case ThickLines:
            line(0, 0, dash);
            line(kLine, 0, dash);
            line(-kLine, 0, dash);
            break;
        case DoubleLines:
            // The line inside the cell is shorter by a line at both ends.
            for (double offset : {kLine, -kLine}) line(offset, offset * inward > 0 ? kLine : 0, dash);
            break;
    }
}

// Whether the cell at (row, col) holds a value to show, which stops a text
// running over into it.
bool NeighbourHoldsValue(const PdfPageState* page, i32 row, i32 col) {
    const SheetGrid* g = SheetGridOf(SheetAt(page->book, page->sheet));
    i32 index = 0;
    return g != nullptr && col >= 0 && col <= MaxColumn && FindCellIndex(&g->cells, row, col, &index) &&
           g->cells.data[index]->value.tag != ValEmpty;
}

// One line of a cell's text: its characters and its width in pixels.
struct TextLine {
    i32 start, count;
    i32 width;
};

i32 SpanWidth(HDC dc, const char16_t* text, i32 start, i32 count) {
    SIZE size{};
    MeasureTextSpan(dc, nullptr, text, start, count, &size);
    return size.cx;
}

// The lines of one paragraph [start, end) of a wrapped text in the width:
// words are taken while they fit, a first word wider than the whole width
// is cut between characters, and blanks at the end of a line take no room.
void BreakParagraph(HDC dc, const char16_t* text, i32 start, i32 end, i32 width, std::vector<TextLine>* lines) {
    auto trimmed = [&](i32 from, i32 to) {
        while (to > from && text[to - 1] == u' ') --to;
        return to;
    };
    i32 lineStart = start;
    do {
        i32 fit = lineStart; // the end of the words taken, blanks included
        while (fit < end) {
            i32 next = fit;
            while (next < end && text[next] != u' ') ++next;
            while (next < end && text[next] == u' ') ++next;
            if (fit > lineStart && SpanWidth(dc, text, lineStart, trimmed(lineStart, next) - lineStart) > width) break;
            fit = next;
        }
        i32 e = trimmed(lineStart, fit);
        if (e - lineStart > 1 && SpanWidth(dc, text, lineStart, e - lineStart) > width) {
            while (e - lineStart > 1 && SpanWidth(dc, text, lineStart, e - lineStart) > width) --e;
            fit = e;
        }
        lines->push_back({lineStart, e - lineStart, SpanWidth(dc, text, lineStart, e - lineStart)});
        lineStart = fit;
    } while (lineStart < end);
}

// The lines of a wrapped text: its paragraphs, each broken in the width.
void BreakLines(HDC dc, const char16_t* text, i32 length, i32 width, std::vector<TextLine>* lines) {
    for (i32 at = 0;;) {
        i32 end = at;
        while (end < length && text[end] != u'\r' && text[end] != u'\n') ++end;
        BreakParagraph(dc, text, at, end, width, lines);
        if (end >= length) break;
        at = end + (text[end] == u'\r' && end + 1 < length && text[end + 1] == u'\n' ? 2 : 1);
    }
}

void WriteText(PdfPageState* page, PdfCellBox box, Cell* cell, const CellDrawAttributes& at) {
    const Workbook* b = BookAt(page->book);
    // A merged area's text is laid out in the whole area.
    if (at.merged != nullptr) {
        if (box.row != at.merged->firstRow || box.column != at.merged->firstColumn) return;
        box.width = box.height = 0;
        for (i32 c = at.merged->firstColumn; c <= at.merged->lastColumn; ++c)
            box.width += ColumnWidthPoints(page->book, page->sheet, c);
        for (i32 r = at.merged->firstRow; r <= at.merged->lastRow; ++r)
            box.height += RowHeightPoints(page->book, page->sheet, r);
    }
    if (cell->calcState < CalcDisplayed || CellDisplayText(cell) == nullptr)
        CellDisplayText(page->dc, page->book, page->sheet, cell);
    const char16_t* text = CellDisplayText(cell);
    if (text == nullptr || text[0] == 0) return;
    i32 length = 0;
    while (text[length] != 0) ++length;
    const CellFormat* format = CellFormatAt(b, cell->format);
    const u32 fontIndex = format != nullptr ? format->font : 0;
    const Font* font = fontIndex < u32(b->fonts.count) ? b->fonts.data[fontIndex] : nullptr;
    HFONT handle = GetZoomedFontHandle(page->book, i32(fontIndex), 100);
    if (font == nullptr || handle == nullptr) return;
    const double dpiX = ScreenDpiX > 0 ? ScreenDpiX : 96, dpiY = ScreenDpiY > 0 ? ScreenDpiY : 96;
    const double inset = 2 * 72.0 / dpiX;
    const bool wrap = format != nullptr && (format->flags & CellFormatWrapText) != 0;

    HGDIOBJ previous = SelectObject(page->dc, handle);
    SIZE extent{};
    MeasureTextSpan(page->dc, nullptr, text, 0, length, &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(page->dc, &metrics);
    std::vector<TextLine> lines;
    if (wrap)
        BreakLines(page->dc, text, length, i32((box.width - 2 * inset) * dpiX / 72.0), &lines);
    else
        lines.push_back({0, length, extent.cx});
    SelectObject(page->dc, previous);
    const double lineHeight = (wrap ? metrics.tmHeight : extent.cy) * 72.0 / dpiY;
    const double textHeight = lineHeight * double(lines.size());
    const double ascent = metrics.tmAscent * 72.0 / dpiY;
    u32 align = at.horizontalAlign;
    if (align == AlignGeneral) {
        const u32 kind = CellPaintKind(b, cell);
        align = kind == ValNumber ? AlignRight : (kind == ValBoolean || kind == ValError) ? AlignCentre : AlignLeft;
    }
    auto lineX = [&](double width) {
        switch (align) {
            case AlignCentre:
            case AlignCentreAcross: return box.x + (box.width - width) / 2;
            case AlignRight: return box.x + box.width - width - inset;
            default: return box.x + inset;
        }
    };
    double top = box.y;
    switch (at.verticalAlign) {
        case AlignMiddle: top = box.y - (box.height - textHeight) / 2; break;
        case AlignBottom: top = box.y - (box.height - textHeight); break;
        default: break;
    }
    const double size = font->height * 0.05;
    const u32 shown = CellDisplayColour(cell);
    u32 colour = shown != FontColourAuto ? shown : font->colour;
    if (colour > kPaletteLast) colour = 0;

    ByteBuf* c = &page->content;
    // A wrapped text stays in its cell.  Another text wider than its cell
    // runs over empty neighbours only, as on the screen: next to a cell with
    // a value it is cut at the cell's edge.
    const double firstWidth = lines.front().width * 72.0 / dpiX;
    const double x = lineX(firstWidth);
    const bool clipLeft =
        wrap || (x < box.x && (at.merged != nullptr || NeighbourHoldsValue(page, box.row, box.column - 1)));
    const bool clipRight = wrap || (x + firstWidth > box.x + box.width &&
                                    (at.merged != nullptr || NeighbourHoldsValue(page, box.row, box.column + 1)));
    if (clipLeft || clipRight) {
        const double left = clipLeft || x > box.x ? box.x : x;
        const double right = clipRight || x + firstWidth < box.x + box.width ? box.x + box.width : x + firstWidth;
        ByteBufAppendCStr(c, "q\r\n");
        PdfAppendNumberBlank(c, left);
        PdfAppendNumberBlank(c, box.y);
        PdfAppendNumberBlank(c, right - left);
        PdfAppendNumberBlank(c, -box.height);
        ByteBufAppendCStr(c, "re\r\nW\r\nn\r\n");
    }
    ByteBufAppendCStr(c, "BT\r\n");
    AppendColour(c, ResolveColourIndex(b, colour), "rg");
    bool bold = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        if (!PdfShapeText(page->fonts, handle, text + line.start, line.count, &page->runs) || page->runs.empty())
            continue;
        // A face with no italic is slanted by the text matrix.
        ByteBufAppendCStr(c, page->runs.front().oblique ? "1 0 0.2 1 " : "1 0 0 1 ");
        PdfAppendNumberBlank(c, lineX(line.width * 72.0 / dpiX));
        PdfAppendNumber(c, top - ascent - lineHeight * double(i));
        ByteBufAppendCStr(c, " Tm\r\n");
        for (const PdfGlyphRun& run : page->runs) {
            if (size_t(run.font) >= page->fontsOnPage.size()) page->fontsOnPage.resize(size_t(run.font) + 1, false);
            page->fontsOnPage[size_t(run.font)] = true;
            ByteBufAppendCStr(c, "/F");
            PdfAppendNumberBlank(c, run.font + 1);
            PdfAppendNumber(c, size);
            ByteBufAppendCStr(c, " Tf\r\n");
            if (run.embolden != bold) {
                // A face with no bold is drawn with its outline stroked too.
                if (run.embolden) {
                    ByteBufAppendCStr(c, "2 Tr ");
                    PdfAppendNumber(c, size * 0.03);
                    ByteBufAppendCStr(c, " w\r\n");
                    AppendColour(c, ResolveColourIndex(b, colour), "RG");
                } else {
                    ByteBufAppendCStr(c, "0 Tr\r\n");
                }
                bold = run.embolden;
            }
            ByteBufAppendByte(c, '<');
            ByteBufAppendBytes(c, run.hex.data, run.hex.count);
            ByteBufAppendCStr(c, "> Tj\r\n");
        }
    }
    // The rendering mode outlives the text object: the next text starts
    // filled only.
    if (bold) ByteBufAppendCStr(c, "0 Tr\r\n");
    ByteBufAppendCStr(c, "ET\r\n");
    if (clipLeft || clipRight) ByteBufAppendCStr(c, "Q\r\n");
}

} // namespace

const char* PdfBorderDashPattern(u32 style) {
    // clang-format off
    static const char* const kPatterns[BorderSlantDashDot + 1] = {
        nullptr, "[] 0", "[] 0", "[1.65 2] 0", "[0.65 3] 0", "[] 0", "[] 0", "[0.25 2] 0",
        "[1.65 2] 0", "[1.5 4 7 4] 0", "[1.5 4 7 4] 0", "[1.5 4 7 4 1.5 4] 0", "[1.5 4 7 4 1.5 4] 0",
        "[1.5 4 7 4] 0",
    };
    // clang-format on
    return style <= BorderSlantDashDot ? kPatterns[style] : nullptr;
}

void PdfDrawLine(ByteBuf* content, bool horizontal, const PdfBorderRun& line, const char* dash) {
    const double x1 = horizontal ? line.from : line.edge, y1 = horizontal ? line.edge : line.from;
    const double x2 = horizontal ? line.to : line.edge, y2 = horizontal ? line.edge : line.to;
    AppendColour(content, line.colour, "RG");
    ByteBufAppendCStr(content, dash);
    ByteBufAppendCStr(content, " d\r\n0.75 w\r\n2 J\r\n");
    PdfAppendNumberBlank(content, x1);
    PdfAppendNumber(content, y1);
    ByteBufAppendCStr(content, " m\r\n");
    PdfAppendNumberBlank(content, x2);
    PdfAppendNumber(content, y2);
    ByteBufAppendCStr(content, " l\r\nS\r\n");
}

void PdfWritePageContent(PdfPageState* page, const PdfCellBox& box, Cell* cell, i32 printGridlines) {
    const Workbook* b = BookAt(page->book);
    CellDrawAttributes at{};
    GetCellDrawAttributes(page->book, page->sheet, box.row, box.column, printGridlines, &at);
    ByteBuf* c = &page->content;
    const double right = box.x + box.width, bottom = box.y - box.height;
    if (at.fillPattern == kSolidFill && at.patternColour != PaletteWindowText) {
        const COLORREF fill = ResolveColourIndex(b, at.patternColour > kPaletteLast ? 0 : at.patternColour);
        AppendColour(c, fill, "RG");
        AppendColour(c, fill, "rg");
        PdfAppendNumberBlank(c, box.x);
        PdfAppendNumberBlank(c, box.y);
        PdfAppendNumberBlank(c, box.width);
        PdfAppendNumberBlank(c, -box.height);
        ByteBufAppendCStr(c, "re\r\nf\r\n");
    }
    struct SideSpec {
        Side side;
        u32 style, colour;
        SideLines which;
    };
    SideSpec sides[4] = {{Top, at.topStyle, at.topColour, box.firstRow ? AllLines : InnerLinesOnly},
                         {Left, at.leftStyle, at.leftColour, box.firstColumn ? AllLines : InnerLinesOnly},
                         {Bottom, at.bottomStyle, at.bottomColour, box.lastRow ? AllLines : NoOuterLines},
                         {Right, at.rightStyle, at.rightColour, box.lastColumn ? AllLines : NoOuterLines}};
    for (SideSpec& s : sides) {
        if (s.style == BorderNone && printGridlines && s.which == AllLines && (s.side == Top || s.side == Left))
            s.style = BorderThin, s.colour = kGridlineColour;
        if (s.style == BorderNone || s.style > BorderSlantDashDot) continue;
        const COLORREF colour = ResolveColourIndex(b, s.colour > kPaletteLast ? 0 : s.colour);
        switch (s.side) {
            case Top:
                DrawSide(c, Top,
                         {.from = box.firstColumn ? box.x : box.x + kLine,
                          .to = right,
                          .edge = box.y,
                          .style = s.style,
                          .colour = colour},
                         s.which);
                break;
            case Left:
                DrawSide(c, Left,
                         {.from = box.firstRow ? box.y : box.y - kLine,
                          .to = bottom,
                          .edge = box.x,
                          .style = s.style,
                          .colour = colour},
                         s.which);
                break;
            case Bottom:
                DrawSide(c, Bottom,
                         {.from = box.x + kLine, .to = right, .edge = bottom, .style = s.style, .colour = colour},
                         s.which);
                break;
            case Right:
                DrawSide(c, Right,
                         {.from = box.y - kLine, .to = bottom, .edge = right, .style = s.style, .colour = colour},
                         s.which);
                break;
        }
    }
    if (cell != nullptr && cell->value.tag != ValEmpty) WriteText(page, box, cell, at);
}

void PdfWriteImagePlacement(ByteBuf* content, const PdfPlacedImage& placed) {
    ByteBufAppendCStr(content, "q\r\n");
    PdfAppendNumber(content, placed.x2 - placed.x1);
    ByteBufAppendCStr(content, " 0 0 ");
    PdfAppendNumberBlank(content, placed.y1 - placed.y2);
    PdfAppendNumberBlank(content, placed.x1);
    PdfAppendNumber(content, placed.y2);
    ByteBufAppendCStr(content, " cm\r\n/Image");
    PdfAppendNumber(content, placed.image);
    ByteBufAppendCStr(content, " Do\r\nQ\r\n");
}
