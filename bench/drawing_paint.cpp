// Painting a sheet's drawing layer of 1,000 shapes into a 1024x768 window:
// rectangles, ovals, rounded rectangles, arrows, stars, lines with
// arrowheads and bent connectors, filled and outlined, some with text.
#include <benchmark/benchmark.h>

#include "bench/benchbook.h"
#include "drawing/objectpaint.h"
#include "drawing/presets.h"
#include "drawing/shapeaccessors.h"
#include "foundation/font.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/testhooks.h"
#include "platform/window.h"

namespace {

// Builds a sheet of 1,000 drawing objects once and times painting them over a white window. The
// constructor resets the window system, opens the book and its window, and then appends the shapes
// to the grid that the benchmark walks. The book, CurrentBook and MainWindow are globals, so the
// destructor puts them back at program end.
struct ShapeSheet {
    HWND hwnd = nullptr;
    SheetGrid* grid = nullptr;
    ShapeSheet() {
        TestResetWindowSystem(1024, 768);
        ReadScreenDpi();
        Workbook* book = NewWorkbookRecord();
        ResetWorkbookPalette(book);
        FontArrayAddFace(&book->fonts, {.face = FontName, .height = FontSize});
        grid = OpenBenchWorksheet(book);
        hwnd = OpenBenchWindow(u"Bench");
        const i32 presets[] = {PresetRectangle,
                               PresetOval,
                               PresetRoundedRectangle,
                               PresetRightArrow,
                               12,
                               5,
                               PresetLine,
                               PresetBentConnector3,
                               9,
                               16};
        // The objects fill a lattice of 40 columns by 25 rows exactly once. Steps of 25 and 30
        // pixels are smaller than the shapes, so neighbours overlap. Object 41 is at column 1, row
        // 1, with the rectangle 27, 32, 103, 73.
        for (i32 i = 0; i < 1000; ++i) {
            DrawingObject* o = NewDrawingObject();
            o->objectType = ObjShape;
            o->presetType = presets[i % 10];
            o->objectId = i + 1;
            const i32 col = i % 40, row = (i / 40) % 25;
            o->rect =
                RECT{col * 25 + 2, row * 30 + 2, col * 25 + 2 + 40 + (i % 7) * 6, row * 30 + 2 + 36 + (i % 5) * 5};
            // Fill colours run from 8 to 55 and line colours from 0 to 7, so the two never
            // coincide.
            SetShapeFillColor(o, 8 + i % 48);
            SetShapeLineColor(o, i % 8);
            if (o->presetType == PresetLine || o->presetType == PresetBentConnector3) {
                // The line is entry 6 of the table and the connector entry 7, so i % 5 is 1 or 2
                // and the arrow value 2 or 3.
                SetShapeEndArrow(o, 1 + i % 5);
                o->shapeFlags = i % 3 == 0 ? ShapeFlipH : 0;
            }
            // Multiples of 4 are even, so text falls on the even table entries, the line among
            // them (i = 16).
            if (i % 4 == 0) SetWideString(&o->text, u"Shape");
            GrowArrayAppend(&grid->drawingObjects, o);
        }
    }
    ~ShapeSheet() {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        MainWindow = nullptr;
    }
};

void BM_PaintThousandShapes(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count.
    static ShapeSheet sheet;
    HDC dc = GetDC(sheet.hwnd);
    const RECT all{0, 0, 1024, 768};
    for (auto _ : state) {
        // Part of the measured time; it gives each frame the same background.
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        for (i32 i = 0; i < sheet.grid->drawingObjects.count; ++i) {
            const DrawingObject* o = sheet.grid->drawingObjects.data[i];
            PaintDrawingObject(o, dc, &o->rect);
        }
        benchmark::ClobberMemory();
    }
    ReleaseDC(sheet.hwnd, dc);
}
BENCHMARK(BM_PaintThousandShapes)->Unit(benchmark::kMillisecond);

} // namespace
