// The images the screen painter keeps of the charts it drew, so that a
// repaint that leaves a chart's data alone copies its image instead of
// drawing it again.
//
// Invariants:
//   1. An image is used only when the workbook, its font count, the chart
//      record (with the scale its last drawing stored), the evaluated
//      series values and names, the palette, the sheet's zoom and the
//      rectangle's size all equal those of the drawing that made it; every
//      draw evaluates the series, so a changed cell, near or far, is always
//      seen.
//   2. At most kImages images are kept; the oldest is dropped.
//   3. The images hold plain pixels, no device objects.
#include <cstring>
#include <string>
#include <vector>

#include "charts/chartdraw.h"
#include "charts/drawchart.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

constexpr size_t kImages = 16;

struct ChartImage {
    const Chart* owner = nullptr;
    Chart record = {};
    SeriesValueList data = {};
    COLORREF palette[PaletteSize] = {};
    const Workbook* book = nullptr;
    i32 fonts = 0, zoom = 0, width = 0, height = 0;
    std::vector<std::u16string> names;
    std::vector<u32> pixels;
    void Clear() {
        ClearChart(&record);
        SeriesValueListClear(&data, 1);
        pixels.clear();
        names.clear();
        owner = nullptr;
    }
};

struct ImageStore {
    std::vector<ChartImage> images;
    i32 renders = 0;
    ~ImageStore() {
        for (ChartImage& i : images) i.Clear();
    }
};

ImageStore& Store() {
    static ImageStore store;
    return store;
}

i32 SameValue(const CellValue* a, const CellValue* b) {
    if (a->tag != b->tag) return 0;
    switch (a->tag) {
        case ValEmpty: return 1;
        case ValNumber: return memcmp(&a->number, &b->number, sizeof(double)) == 0;
        case ValString: return wcscmp(a->text, b->text) == 0;
        case ValBoolean: return a->boolean == b->boolean;
        case ValError: return a->error == b->error;
        case ValArray: {
            const CellValueArray& x = a->array->elements;
            const CellValueArray& y = b->array->elements;
            if (x.count != y.count || a->array->rows != b->array->rows) return 0;
            for (i32 i = 0; i < x.count; ++i)
                if (!SameValue(x.data[i], y.data[i])) return 0;
            return 1;
        }
        default: return 0;
    }
}

std::vector<std::u16string> SeriesNames(const Chart* chart) {
    std::vector<std::u16string> out;
    for (i32 i = 0; i < chart->series.count; ++i) {
        char16_t* n = GetChartSeriesName(CurrentBook, chart, i);
        out.push_back(n != nullptr ? n : u"");
        FreeBlock(&n);
    }
    return out;
}

i32 SameData(const SeriesValueList* a, const SeriesValueList* b) {
    if (a->count != b->count) return 0;
    for (i32 i = 0; i < a->count; ++i)
        for (i32 k = 0; k < 3; ++k)
            if (a->data[i]->formats[k] != b->data[i]->formats[k] ||
                !SameValue(&a->data[i]->slots[k], &b->data[i]->slots[k]))
                return 0;
    return 1;
}

void Blit(HDC hdc, const RECT* rect, const ChartImage& image) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    SetDIBitsToDevice(hdc, rect->left, rect->top, DWORD(image.width), DWORD(image.height), 0, 0, 0, UINT(image.height),
                      image.pixels.data(), &info, DIB_RGB_COLORS);
}

} // namespace

void DrawChartOnScreen(Chart* chart, HDC hdc, const RECT* rect) {
    if (chart == nullptr || hdc == nullptr || rect == nullptr) return;
    const i32 w = rect->right - rect->left, h = rect->bottom - rect->top;
    ImageStore& store = Store();
    if (chart->outerFill == ChartNoColour || w <= 0 || h <= 0 || i64(w) * h > 4096 * 4096) {
        ++store.renders;
        DrawChart(chart, hdc, rect);
        return;
    }
    SeriesValueList data = {};
    EvaluateChartData(chart, CurrentBook, &data);
    const Workbook* b = ActiveBook();
    COLORREF palette[PaletteSize];
    for (i32 i = 0; i < PaletteSize; ++i) palette[i] = b != nullptr ? b->palette[i] : 0;
    const i32 zoom = ActiveSheetZoom();
    const i32 fonts = b != nullptr ? b->fonts.count : 0;
    std::vector<std::u16string> names = SeriesNames(chart);
    ChartImage* found = nullptr;
    for (ChartImage& image : store.images)
        if (image.owner == chart) found = &image;
    if (found != nullptr && found->book == b && found->fonts == fonts && found->names == names && found->width == w &&
        found->height == h && found->zoom == zoom && memcmp(found->palette, palette, sizeof palette) == 0 &&
        ChartsEqual(&found->record, chart) && SameData(&found->data, &data)) {
        Blit(hdc, rect, *found);
        SeriesValueListClear(&data, 1);
        return;
    }
    // Drawn into a bitmap of the chart's size and copied out.
    ++store.renders;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP bitmap = memory != nullptr ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (bitmap == nullptr || bits == nullptr) {
        if (memory != nullptr) DeleteDC(memory);
        SeriesValueListClear(&data, 1);
        DrawChart(chart, hdc, rect);
        return;
    }
    HGDIOBJ old = SelectObject(memory, bitmap);
    const RECT local{0, 0, w, h};
    DrawChartWithData(chart, memory, &local, &data);
    if (found == nullptr) {
        if (store.images.size() >= kImages) {
            store.images.front().Clear();
            store.images.erase(store.images.begin());
        }
        store.images.emplace_back();
        found = &store.images.back();
    } else {
        found->Clear();
    }
    found->owner = chart;
    CopyChart(&found->record, chart);
    found->data = data;
    memcpy(found->palette, palette, sizeof palette);
    found->book = b;
    found->fonts = fonts;
    found->names = names;
    found->zoom = zoom;
    found->width = w;
    found->height = h;
    const u32* p = static_cast<const u32*>(bits);
    found->pixels.assign(p, p + size_t(w) * size_t(h));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    Blit(hdc, rect, *found);
}

void FreeChartImages() {
    ImageStore& store = Store();
    for (ChartImage& i : store.images) i.Clear();
    store.images.clear();
}

i32 ChartImageRenders() { return Store().renders; }
