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

// Lays out text[0, length) in lines of at most width pixels (word wrap,
// CR and LF breaks); draws them from startY when draw is set.  A measuring
// pass stores the number of lines in *lines, a drawing pass counts it down;
// spare pixels are spread between the lines, and with justify the blanks
// of every line but the last share the free width.  Returns the height.
i32 LayoutTextLines(HDC dc, const char16_t* text, i32 length, i32 width, i32 draw, i32 startY, u32 align, i32 left,
                    const RECT* clip, i32* lines, i32 spare, i32 justify, i32* widest);
// Wrapped text in a box by the horizontal (0..7) and vertical (0..4)
// alignments, clipped to clip.
void DrawWrappedText(HDC dc, const char16_t* text, const RECT* box, const RECT* clip, u32 align, u32 valign);

// Packed rich-text runs: {u16 count; then per run u16 start, u16 font}.
i32 RichRunCount(const u8* runs);
void RichRunAt(const u8* runs, i32 index, i32* start, i32* font);
// Width (sum of the pieces) and height (largest piece) of text[start,
// start + count) measured run by run: before the first run in the selected
// font, each run in its workbook font at the sheet's zoom.
void MeasureRichText(HDC dc, HFONT scriptFont, const char16_t* text, i32 start, i32 count, i32 book, i32 sheet,
                     const u8* runs, SIZE* out);
