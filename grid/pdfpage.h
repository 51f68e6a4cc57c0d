// The content of one PDF page of a sheet: each cell's fill, borders and
// text, then the pictures and charts anchored on the page.  Coordinates are
// points from the paper's bottom-left corner, y growing upwards.
#pragma once

#include <vector>

#include "foundation/buffers.h"
#include "grid/borderrun.h"
#include "grid/pagedivision.h"
#include "grid/pdffonts.h"
#include "platform/gdi.h"

struct Cell;

// The state a page is built with; the document owns it across pages.
struct PdfPageState {
    HDC dc;
    i32 book, sheet;
    PdfFontSet* fonts;
    ByteBuf content;
    std::vector<bool> fontsOnPage; // by font index
    std::vector<PdfGlyphRun> runs; // scratch
};

// One cell's place on the page.
struct PdfCellBox {
    i32 row, column;
    double x, y; // top-left corner
    double width, height;
    bool firstRow, firstColumn; // the first row (column) drawn on the page
    bool lastRow, lastColumn;   // the last row (column) of the page's range
};

// The dash pattern of a border style, or null for none.
const char* PdfBorderDashPattern(u32 style);
// One stroked line, horizontal or vertical, in the device colour
// line.colour: colour, dash, width 0.75 and square caps, then the path.
void PdfDrawLine(ByteBuf* content, bool horizontal, const PdfBorderRun& line, const char* dash);
// Appends one cell (cell is its stored record, or null).
void PdfWritePageContent(PdfPageState* page, const PdfCellBox& box, Cell* cell, i32 printGridlines);

// An object drawn on the page: its image number (1-based) and its corners.
struct PdfPlacedImage {
    i32 image;
    double x1, y1, x2, y2; // top-left, bottom-right
};
// Appends the drawing of an image placed on the page.
void PdfWriteImagePlacement(ByteBuf* content, const PdfPlacedImage& placed);
