// Charts in Office Open XML packages: the chart parts (DrawingML chart
// documents under xl/charts), the chart frames of drawing parts that name
// them, and the parts of chart sheets.
//
// Reading: a worksheet's drawing part is walked for its anchors; each chart
// frame becomes a chart object holding a Chart read from the part its
// relationship names, and its shapes, pictures and connectors become
// objects of their own (xlsxdrawing.h).  A chart sheet's drawing names the
// chart of the sheet.
//
// Writing: every chart object of a worksheet gets a frame in the sheet's
// drawing part, beside its other drawn objects, and a chart part; every
// chart sheet gets its sheet part, a drawing part with one frame and a
// chart part.  Drawings and charts are numbered across the package in sheet
// order, object order.
#pragma once

#include "formats/ooxml/xlsxread.h"
#include "package/partwriter.h"

struct Chart;
struct XlsxSaveState;
struct Sheet;
struct SheetGrid;

// The line-weight code of a DrawingML width in EMU: -1 hairline, 0 narrow,
// 1 medium, 2 wide.
i32 ChartLineWeightFromEmu(const char16_t* value);

// Reads the chart part into the chart (fields the part does not name keep
// their values; series are appended).  1 when the part was there and read
// to its end, 0 when it is missing or damaged (what was read stays).
i32 XlsxReadChartPart(ZipArchive* a, XmlReader* r, const char16_t* target, Chart* chart, const StrArray* books,
                      const ThemeColourArray* theme);

// The chart frames of a worksheet's drawing part (target as the sheet's
// relationship gives it) become chart objects of the active sheet.  A frame
// whose chart part is missing or damaged stays as an empty chart.
// Shapes, text boxes, connectors and group members become objects at their
// places, pictures objects that show the store's picture of their part.
// Shapes whose id is among controlIds are the copies of controls that the
// VML drawing made, and are passed over.
struct XlsxMediaCache;
// What the objects of a drawing part are read with: the external books of
// their formulas, the theme of their colours, the media parts read so far
// (pictures of one part share its picture) and the control ids to pass
// over (may be null).
struct XlsxDrawingInputs {
    const StrArray* books;
    const ThemeColourArray* theme;
    XlsxMediaCache* media;
    const IntArray* controlIds;
};
void XlsxReadDrawingCharts(ZipArchive* a, XmlReader* r, const char16_t* target, const XlsxDrawingInputs& in);
// The DrawingML preset name of a shape type ("rect" for one it has none;
// presetnames.cpp).
const char16_t* XlsxPresetName(i32 preset);
// The shape type of a preset name; -1 when it has none of its own.
i32 XlsxPresetOfName(const char16_t* name);
// The palette index of the colour child of the current element.
i32 XlsxReadColourIndex(XmlReader* r, const char16_t* self, const ThemeColourArray* theme);
// The same colour as a drawing object's colour property holds it: the exact
// RGB value (0x00BBGGRR), or 0x08000000 + the palette entry that an RGB
// colour's legacy index names; ShapeColourAutomatic for the window's own
// colours, which an object without a colour of its own is painted in.
constexpr u32 ShapeColourAutomatic = 0xFFFFFFFFu;
u32 XlsxReadShapeColour(XmlReader* r, const char16_t* self, const ThemeColourArray* theme);
// The chart of a chart sheet from the drawing its part names.
void XlsxReadChartsheetChart(ZipArchive* a, XmlReader* r, const char16_t* drawingTarget, Chart* chart,
                             const StrArray* books, const ThemeColourArray* theme);

// The chart part numbered n.
void XlsxWriteChart(ZipWriter* w, i32 n, i32 book, const Chart* chart);

// 1 when a worksheet has chart objects to write.
i32 SheetHasChartObjects(const SheetGrid* g);
// The drawing of a worksheet's chart objects: drawing part d with its
// relationships, and chart parts from *chartCounter + 1 on (advanced), with
// their content-type overrides.
void XlsxWriteSheetChartDrawing(XlsxSaveState* s, i32 sheet, i32 d, i32* chartCounter);
// The parts of chart sheet n: its sheet part (binary for .xlsb), its
// relationships, drawing d with its relationships and chart c, with their
// content-type overrides.
void XlsxWriteChartsheetParts(XlsxSaveState* s, i32 sheet, i32 n, i32 d, i32 c);
