// Small drawing and measuring routines of the grid painter and the cell
// painter.  Each restores every object and mode it selects.
#pragma once

#include "platform/gdi.h"
#include "platform/wintypes.h"

// The shared pens of the painters, made on first use.
HPEN DarkGreyPen();  // RGB 128,128,128
HPEN LightGreyPen(); // RGB 192,192,192

i32 TextWidth(HDC dc, const char16_t* text);
// Width and height of text[start, start + count) without its CR and LF
// characters: the height in the selected font, the width in the
// alternative font when one is given.  count 0 gives 0 x 0.
void MeasureTextSpan(HDC dc, HFONT alternative, const char16_t* text, i32 start, i32 count, SIZE* out);
// The number of leading characters whose width is nearest to x.
i32 CharIndexAtX(HDC dc, const char16_t* text, i32 x);

// A two-point polyline; the end point itself is not drawn.
void DrawLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2, HPEN pen);
// DrawLine with the white pen in XOR mode: drawing it twice restores.
void DrawXorLine(HDC dc, i32 x1, i32 y1, i32 x2, i32 y2);
void SetClipRect(HDC dc, const RECT* rect);
void FillLightGrey(HDC dc, i32 left, i32 top, i32 right, i32 bottom);
void DrawHeaderBox(HDC dc, i32 left, i32 top, i32 right, i32 bottom, i32 highlighted);

// How LayoutTextLines places its lines: at most width pixels each, from
// startY down when draw is set, aligned by align (0..7) from x = left and
// clipped to clip; spare pixels are spread between the lines, and with
// justify the blanks of every line but the last share the free width.
struct TextLinesLayout {
    i32 width = 0;
    i32 draw = 0;
    i32 startY = 0;
    u32 align = 0;
    i32 left = 0;
    const RECT* clip = nullptr;
    i32 spare = 0;
    i32 justify = 0;
};
// Lays out text[0, length) in lines (word wrap, CR and LF breaks).  A
// measuring pass stores the number of lines in *lines, a drawing pass
// counts it down; widest (when given) receives the widest line's width.
// Returns the height.
i32 LayoutTextLines(HDC dc, const char16_t* text, i32 length, const TextLinesLayout& layout, i32* lines, i32* widest);
// Wrapped text in a box by the horizontal (0..7) and vertical (0..4)
// alignments, clipped to clip.
void DrawWrappedText(HDC dc, const char16_t* text, const RECT* box, const RECT* clip, u32 align, u32 valign);

// Packed rich-text runs: {u16 count; then per run u16 start, u16 font}.
i32 RichRunCount(const u8* runs);
void RichRunAt(const u8* runs, i32 index, i32* start, i32* font);
// A piece of rich text: text[start, start + count) with its packed runs,
// whose fonts are those of the workbook book at the sheet's zoom.  Without
// runs it is measured in scriptFont when one is given.
struct RichTextSpan {
    const char16_t* text = nullptr;
    i32 start = 0, count = 0;
    i32 book = 0, sheet = 0;
    const u8* runs = nullptr;
    HFONT scriptFont = nullptr;
};
// Width (sum of the pieces) and height (largest piece) of the span
// measured run by run: before the first run in the selected font, each run
// in its workbook font.
void MeasureRichText(HDC dc, const RichTextSpan& span, SIZE* out);
