// A workbook of one worksheet and a white memory bitmap to draw charts
// into, with helpers that fill cells, build series and compare a drawing
// with a committed reference image.
//
// Reference images live in tests/charts/reference; running a test program
// with GM_REFRESH_CHART_IMAGES=1 writes them afresh instead of comparing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "charts/chartdraw.h"
#include "charts/drawchart.h"
#include "charts/seriesdata.h"
#include "formula/compiler.h"
#include "foundation/locale.h"
#include "model/booklifecycle.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/gdi.h"
#include "platform/gdi_internal.h"
#include "platform/png.h"

class ChartFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 240, kHeight = 180;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    u32* bits = nullptr;
    Chart* chart = nullptr;

    void SetUp() override {
        SetEnglishLocaleDefaults();
        ReadScreenDpi();
        ASSERT_TRUE(CreateWorkbook(u"\\c.xlsx", 1));
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        oldBitmap = SelectObject(dc, bitmap);
        bits = static_cast<u32*>(p);
        Clear();
        chart = NewChart();
    }
    void TearDown() override {
        FreeChart(&chart);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }

    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
    void Clear() {
        for (int i = 0; i < kWidth * kHeight; ++i) bits[i] = 0xFFFFFF;
    }
    u32 At(int x, int y) const { return bits[size_t(y) * kWidth + x] & 0xFFFFFF; }
    int CountColour(u32 rgb) const {
        int n = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) n += (bits[i] & 0xFFFFFF) == rgb;
        return n;
    }
    static u32 Rgb(COLORREF c) { return (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c); }
    u32 Palette(i32 index) const { return Rgb(BookAt(0)->palette[index]); }

    void PutNumber(i32 row, i32 col, double x) {
        Cell* c = GetOrInsertCell(Grid(), row, col);
        SetNumber(&c->value, x);
        c->calcState = CalcDone;
    }
    void PutText(i32 row, i32 col, const char16_t* text) {
        Cell* c = GetOrInsertCell(Grid(), row, col);
        SetString(&c->value, text);
        c->calcState = CalcDone;
    }
    // A column of numbers from (row, col) down; NaN leaves the cell empty.
    void PutColumn(i32 row, i32 col, std::initializer_list<double> xs) {
        for (double x : xs) {
            if (x == x) PutNumber(row, col, x);
            ++row;
        }
    }
    // A series whose values (and, when given, categories) are formulas.
    ChartSeries* AddSeries(const char16_t* values, const char16_t* categories = nullptr,
                           const char16_t* sizes = nullptr) {
        ChartSeries* s = NewChartSeries();
        Compile(values, &s->valuesFormula);
        if (categories != nullptr) Compile(categories, &s->categoriesFormula);
        if (sizes != nullptr) Compile(sizes, &s->sizesFormula);
        ChartSeriesArrayAppend(&chart->series, s);
        return s;
    }
    static void Compile(const char16_t* text, TokenArray* out) { CompileFormula({0, 0, 0, 0, 0, 1}, text, 'R', out); }
    // No tick labels, so that images hold no text.
    void HideLabels() {
        for (ChartAxis& a : chart->axes) a.labelPosition = TickLabelNone;
    }

    void Draw() {
        const RECT r{0, 0, kWidth, kHeight};
        DrawChart(chart, dc, &r);
    }

    // Compares the bitmap with a reference image; at most tolerance of the
    // pixels may differ.
    void ExpectImage(const char* name, double tolerance = 0.002) {
        const std::string path = std::string(GM_SOURCE_DIR) + "/tests/charts/reference/" + name + ".png";
        const char* refresh = getenv("GM_REFRESH_CHART_IMAGES");
        if (refresh != nullptr && *refresh == '1') {
            ASSERT_TRUE(PngWriteBitmapFile(path.c_str(), bitmap)) << path;
            return;
        }
        GdiSurface ref{};
        ASSERT_TRUE(PngReadSurfaceFile(path.c_str(), &ref)) << "missing reference " << path;
        ASSERT_EQ(ref.width, kWidth);
        ASSERT_EQ(ref.height, kHeight);
        int differ = 0;
        for (int y = 0; y < kHeight; ++y) {
            const u32* row =
                reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(ref.pixels) + size_t(y) * ref.stride);
            for (int x = 0; x < kWidth; ++x) differ += (row[x] & 0xFFFFFF) != At(x, y);
        }
        GdiSurfaceFree(&ref);
        EXPECT_LE(differ, int(tolerance * kWidth * kHeight)) << name << ": " << differ << " pixels differ";
    }
};
