// Sheet tab strip painting.
#include "grid/sheettabs.h"

#include <cstdlib>

#include "foundation/shellservices.h"
#include "grid/gdiprims.h"
#include "grid/hitzones.h"
#include "grid/gridlayout.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "platform/window.h"

namespace {

HFONT TabFont(i32 weight) {
    static HFONT normal = nullptr, bold = nullptr;
    HFONT& f = weight >= 700 ? bold : normal;
    if (f == nullptr) {
        LOGFONTW lf{};
        lf.lfHeight = -PointsToPixelsY(9.0);
        lf.lfWeight = weight;
        wcscpy(lf.lfFaceName, u"Tahoma");
        f = CreateFontIndirectW(&lf);
    }
    return f;
}

// A tab colour counts only as a palette entry (8..63); others are grey.
i32 HasTabColour(const Sheet* s) { return s->tabColour >= 8 && s->tabColour <= 63; }

COLORREF TabColour(const Workbook* b, const Sheet* s) {
    return HasTabColour(s) ? b->palette[s->tabColour] : RGB(192, 192, 192);
}

i32 NextVisibleSheet(const Workbook* b, i32 sheet) {
    for (i32 i = sheet + 1; i < b->sheets.count; ++i)
        if (!IsSheetHidden(b->sheets.data[i])) return i;
    return -1;
}

void Outline(HDC dc, const POINT* points, int count) {
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    Polyline(dc, points, count);
    SelectObject(dc, old);
}

void FillShape(HDC dc, const POINT* points, int count, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, points, count);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

} // namespace

i32 PrevVisibleSheet(i32 sheet) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return -1;
    for (i32 i = sheet - 1; i >= 0; --i)
        if (i < b->sheets.count && !IsSheetHidden(b->sheets.data[i])) return i;
    return -1;
}

i32 MeasureSheetTabs(i32 first, i32 active) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    // The painter's margin: half the strip's height on either side of a text.
    const i32 h = (Layout.stripBottom - Layout.cellsBottom) / 2;
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return 0;
    HGDIOBJ old = SelectObject(dc, TabFont(700));
    i32 width = 0;
    for (i32 s = first; s >= 0 && s <= active && s < b->sheets.count; s = NextVisibleSheet(b, s))
        width += TextWidth(dc, b->sheets.data[s]->name) + (s == active ? 2 * h : h);
    SelectObject(dc, old);
    ReleaseDC(MainWindow, dc);
    return width & ~1;
}

void PaintSheetTabs(HDC dc) {
    const Workbook* b = ActiveBook();
    const i32 left = Layout.tabsLeft, right = Layout.tabsRight, top = Layout.cellsBottom;
    const i32 bottom = Layout.stripBottom - 1;
    FillLightGrey(dc, left, top, right, Layout.stripBottom);
    if (b == nullptr || right <= left) return;
    const i32 h = (Layout.stripBottom - top) / 2;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    HGDIOBJ oldFont = SelectObject(dc, TabFont(700));
    i32 first = b->firstTab >= 0 && b->firstTab < b->sheets.count ? b->firstTab : 0;
    while (first < b->sheets.count && IsSheetHidden(b->sheets.data[first])) ++first;
    const i32 before = PrevVisibleSheet(first);
    if (before >= 0) {
        const bool firstActive = first == b->activeSheet;
        POINT slant[3] = {{left, bottom}, {left + h, top}, {left, top}};
        if (firstActive) slant[1] = POINT{left + h / 2, top + h};
        FillShape(dc, slant, 3, TabColour(b, b->sheets.data[before]));
        Outline(dc, slant, 2);
    }
    i32 x = left, activeLeft = -1, activeRight = -1;
    for (i32 s = first; s >= 0 && s < b->sheets.count; s = NextVisibleSheet(b, s)) {
        if (x + h / 2 >= right) break;
        const Sheet* sheet = b->sheets.data[s];
        const bool active = s == b->activeSheet;
        SelectObject(dc, TabFont(700));
        const i32 w = TextWidth(dc, sheet->name);
        const i32 next = NextVisibleSheet(b, s);
        POINT p[8];
        int n = 0;
        if (active || (s == first && before < 0)) {
            p[n++] = POINT{x, top};
        } else {
            p[n++] = POINT{x + h / 2, top + h};
        }
        p[n++] = POINT{x + h, bottom};
        p[n++] = POINT{x + h + w, bottom};
        if (next >= 0 && next == b->activeSheet) {
            p[n++] = POINT{x + h + w + h / 2, top + h};
        } else {
            p[n++] = POINT{x + 2 * h + w, top};
        }
        const COLORREF fill = active ? RGB(255, 255, 255) : TabColour(b, sheet);
        POINT shape[8];
        int m = 0;
        if (!(active || (s == first && before < 0))) shape[m++] = POINT{x + h, top};
        for (int i = 0; i < n; ++i) shape[m++] = p[i];
        if (next >= 0 && next == b->activeSheet) shape[m++] = POINT{x + h + w, top};
        FillShape(dc, shape, m, fill);
        if (active && HasTabColour(sheet)) {
            // The active tab shows its colour as a 2-pixel outline.
            HPEN pen = CreatePen(PS_SOLID, 2, TabColour(b, sheet));
            HGDIOBJ old = SelectObject(dc, pen);
            Polyline(dc, p, n);
            SelectObject(dc, old);
            DeleteObject(pen);
        } else {
            Outline(dc, p, n);
        }
        SelectObject(dc, TabFont(active ? 700 : 400));
        const i32 own = TextWidth(dc, sheet->name);
        SetTextColor(dc, GetRValue(fill) + GetGValue(fill) + GetBValue(fill) < 382 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        ExtTextOutW(dc, x + h + (w - own) / 2, top, 0, nullptr, sheet->name, UINT(wcslen(sheet->name)), nullptr);
        if (active) activeLeft = x, activeRight = x + 2 * h + w;
        x += h + w;
    }
    // The active tab stays open towards the sheet.
    if (activeLeft >= 0) {
        DrawLine(dc, left, top, activeLeft, top, HPEN(GetStockObject(BLACK_PEN)));
        DrawLine(dc, activeRight, top, right, top, HPEN(GetStockObject(BLACK_PEN)));
    }
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

i32 HitTestSheetTab(i32 x, i32 y, i32* sheet) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return HitBelowCells;
    const i32 top = Layout.cellsBottom, bottom = Layout.stripBottom;
    const i32 h = (bottom - top) / 2, q = h / 2, mid = (top + bottom) / 2;
    i32 first = b->firstTab >= 0 && b->firstTab < b->sheets.count ? b->firstTab : 0;
    while (first < b->sheets.count && IsSheetHidden(b->sheets.data[first])) ++first;
    const i32 before = PrevVisibleSheet(first);
    const auto on = [sheet](i32 s) {
        if (sheet != nullptr) *sheet = s;
        return i32(HitSheetTab);
    };
    // The right slope of the tab scrolled out to the left; over the active
    // tab only its lower half shows.
    if (before >= 0) {
        const i32 dx = x - Layout.tabsLeft;
        if (first != b->activeSheet && (h - dx) * 2 > y - top) return on(before);
        if (first == b->activeSheet && std::abs(y - mid) < (q - dx) * 2) return on(before);
    }
    HDC dc = GetDC(MainWindow);
    HGDIOBJ old = dc != nullptr ? SelectObject(dc, TabFont(700)) : nullptr;
    i32 result = HitBelowCells, x0 = Layout.tabsLeft;
    for (i32 s = first; s >= 0 && s < b->sheets.count; s = NextVisibleSheet(b, s)) {
        if (x <= x0 + h) {
            // The left slope: whole on the active tab and on a first tab with
            // nothing before it, else only the half the neighbour leaves.
            const bool whole = s == b->activeSheet || (s == first && before < 0);
            if (whole ? y - top < (x - x0) * 2 : std::abs(y - mid) < (x - q - x0) * 2) result = on(s);
            break;
        }
        const i32 right = x0 + h + (dc != nullptr ? TextWidth(dc, b->sheets.data[s]->name) : 0);
        if (x <= right) {
            result = on(s);
            break;
        }
        const i32 next = NextVisibleSheet(b, s);
        const bool inSlope = next >= 0 && next == b->activeSheet ? std::abs(y - mid) < (right + q - x) * 2
                                                                  : y - top < (right + h - x) * 2;
        if (inSlope) {
            result = on(s);
            break;
        }
        x0 = right;
    }
    if (dc != nullptr) {
        SelectObject(dc, old);
        ReleaseDC(MainWindow, dc);
    }
    return result;
}

void ScrollSheetTabsToActive() {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    if (b->firstTab > b->activeSheet) {
        b->firstTab = b->activeSheet;
        return;
    }
    const i32 strip = Layout.tabsRight - Layout.tabsLeft;
    while (b->firstTab < b->activeSheet) {
        while (b->firstTab < b->activeSheet && IsSheetHidden(b->sheets.data[b->firstTab])) ++b->firstTab;
        if (b->firstTab >= b->activeSheet || strip <= 0) break;
        if (MeasureSheetTabs(b->firstTab, b->activeSheet) <= strip) break;
        ++b->firstTab;
    }
}
