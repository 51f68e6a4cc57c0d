// Axis scales and the room the tick marks and tick labels take.
//
// Every drawing scales the value axes afresh from the data and the user's
// fixed values and stores the scale in the axis (a fixed value is written
// back unchanged), so the axis pages can show the scale of the last
// drawing.  On a logarithmic axis the scale is in decimal exponents.
#include <cmath>

#include "charts/chartdraw.h"

namespace {

i32 ShowsLabels(const ChartAxis* a) { return a->labelPosition != TickLabelNone; }

} // namespace

// A single text value is enough to answer 1, and ScanSeriesRange then plots the whole series by
// position instead of by value.
i32 SeriesHasTextValues(const CellValue* values) {
    for (i32 i = 0; i < ArrayCount(values); ++i)
        if (ArrayAt(values, i)->tag == ValString) return 1;
    return 0;
}

// Finds the smallest and largest plotted value of one series. The caller passes the same totals
// for each series in turn, so a stacked series is measured on top of the earlier ones: after {2,
// 3}, the series {4, 1} is scanned as 6 and 4. With no usable value, both limits stay 0.
void ScanSeriesRange(const CellValue* values, SeriesRange* range, i32 stacked, DoubleArray* totals, i32 positiveOnly) {
    const i32 n = ArrayCount(values);
    range->count = n;
    double* minimum = &range->minimum;
    double* maximum = &range->maximum;
    *minimum = *maximum = 0;
    // The totals grow to the longest series so far; new places start at 0 because no earlier
    // series had a value there.
    if (stacked && totals != nullptr)
        while (totals->count < n)
            if (!DoubleArrayAppend(totals, 0)) return;
    const i32 numbered = SeriesHasTextValues(values);
    i32 first = 1;
    for (i32 i = 0; i < n; ++i) {
        double v = 0;
        if (numbered)
            v = i + 1;
        else if (!IsNumberAt(values, i, &v))
            continue;
        if (stacked && totals != nullptr && i < totals->count) {
            totals->data[i] += v;
            v = totals->data[i];
        }
        // Tested after stacking, so a value left out of a logarithmic range still counts in the
        // totals. The negated form also drops NaN.
        if (positiveOnly && !(v > 0)) continue;
        if (first) {
            *minimum = *maximum = v;
            first = 0;
        } else {
            if (v < *minimum) *minimum = v;
            if (v > *maximum) *maximum = v;
        }
    }
}

// Picks a power of ten as the step, or a fifth of it when the range spans at most 1.2 of them,
// then rounds the limits outward to whole steps. For 92 to 98 the step is 1, the minimum drops
// three steps to 89 and the maximum rises to 99.
void ComputeAxisScale(double low, double high, double* minimum, double* maximum, double* major) {
    const double range = high - low;
    // A negative range (a fixed limit beyond the data) is scaled by its size.
    const double size = std::fabs(range);
    // The logarithm of zero or of an infinite size has no usable integer value, so the exponent
    // falls back to 0.
    const i32 e = size == 0 || !std::isfinite(size) ? 0 : i32(std::trunc(std::log10(size)));
    double unit = std::pow(10.0, e);
    if (size / unit <= 1.2) unit *= 0.2;
    double mn = std::floor(low / unit) * unit;
    if (mn > 0) {
        const double lowered = mn - (mn == low ? 3 : 2) * unit;
        mn = lowered <= 0 ? 0 : lowered;
    }
    double mx = std::ceil(high / unit) * unit;
    // Leaves at least half a step free above the highest value: 100 with step 20 becomes 120.
    if (mx - high < unit / 2) mx += unit;
    // A minimum of at most two thirds of the maximum is pulled down to zero, so the axis starts
    // there.
    if (mn > 0 && mn <= mx * 2 / 3) mn = 0;
    *minimum = mn;
    *maximum = mx;
    *major = unit;
}

void ComputeAxisRange(Chart* chart, i32* count, const SeriesValueList* sets, i32 a) {
    ChartAxis* axis = &chart->axes[a];
    const i32 stacked = a == ChartAxisY && chart->type == ChartArea;
    const i32 logScale = ChartAxisIsLogScale(axis);
    DoubleArray totals = {};
    double low = 0, high = 0;
    i32 n = 0;
    for (i32 i = 0; i < sets->count; ++i) {
        const CellValue* v = &sets->data[i]->slots[a == ChartAxisX   ? SeriesCategories
                                                   : a == ChartAxisY ? SeriesValues
                                                                     : SeriesSizes];
        // A slot that holds no array keeps these zeros and enters the comparison below as the
        // range 0 to 0.
        SeriesRange scanned{0, 0, 0};
        if (v->tag == ValArray) ScanSeriesRange(v, &scanned, stacked, &totals, logScale);
        const i32 c = scanned.count;
        const double mn = scanned.minimum, mx = scanned.maximum;
        if (i == 0) {
            n = c;
            low = mn;
            high = mx;
        } else {
            if (c > n) n = c;
            if (mn < low) low = mn;
            if (mx > high) high = mx;
        }
    }
    DoubleArrayClear(&totals, 1);
    *count = n;
    // From here on the limits are exponents: 30 to 4500 becomes 1 to 4. Fixed limits replace them
    // afterwards, so on a logarithmic axis those are exponents too.
    if (logScale) {
        low = low > 0 ? std::floor(std::log10(low)) : 0;
        high = high > 0 ? std::ceil(std::log10(high)) : 1;
    }
    if (ChartAxisHasFixedMin(axis)) low = axis->minimum;
    if (ChartAxisHasFixedMax(axis)) high = axis->maximum;
    double mn = 0, mx = 0, major = 0;
    ComputeAxisScale(low, high, &mn, &mx, &major);
    // Only whole decades are kept: exponents 0 to 1 scale to 0 to 1.2 by 0.2, which becomes 0 to 2
    // by 1.
    if (logScale) {
        mn = std::floor(mn);
        mx = std::ceil(mx);
        major = std::ceil(major);
    }
    // Fixed values went into the scaling to shape the step, but it rounds the limits, so they are
    // put back here.
    if (ChartAxisHasFixedMin(axis)) mn = axis->minimum;
    if (ChartAxisHasFixedMax(axis)) mx = axis->maximum;
    if (ChartAxisHasFixedMajor(axis)) major = axis->majorUnit;
    if (!(major > 0)) major = 1;
    // The limit that gives way is an automatic one. With data from 20 to 30 and the maximum fixed
    // at 10, the scaled minimum 14 lies above it and moves to 10 - 2 = 8.
    switch (axis->flags & (AutoMin | AutoMax | AutoMajor)) {
        case AutoMin:
        case AutoMin | AutoMajor:
            if (mx <= mn) mn = mx - major;
            break;
        case AutoMax:
        case AutoMax | AutoMajor:
        case AutoMin | AutoMax:
            if (mx - mn < major) mx = mn + major;
            break;
        default: break;
    }
    // Fixed limits that meet leave no span to divide by.
    if (!(mx > mn)) mx = mn + major;
    axis->minimum = mn;
    axis->maximum = mx;
    axis->majorUnit = major;
}

double AxisShownValue(const ChartAxis* axis, double v) { return ChartAxisIsLogScale(axis) ? std::pow(10.0, v) : v; }

// Measures in the font currently selected, so the caller selects the label font first. Only the
// first series supplies categories.
i32 MaxCategoryLabelWidth(const SeriesValueList* sets) {
    if (sets->count == 0) return 0;
    const CellValue* x = &sets->data[0]->slots[SeriesCategories];
    i32 widest = 0;
    for (i32 i = 0; i < ArrayCount(x); ++i) {
        SIZE s;
        MeasureChartString(CategoryText(x, i), &s);
        if (s.cx > widest) widest = s.cx;
    }
    return widest;
}

// Reads the limits ComputeAxisRange stored, so that must run first. The wider of the two limit
// labels sets the room; tick and gap are taken even without labels.
void ReserveLeftValueLabels(const Chart* chart, i32 format) {
    const ChartAxis* y = &chart->axes[ChartAxisY];
    RECT& p = ChartDraw.plotRect;
    p.left += ChartDraw.majorOutsideTick + ChartDraw.verticalLabelGap;
    if (!ShowsLabels(y)) return;
    SIZE a, b;
    MeasureChartText(AxisShownValue(y, y->minimum), format, y->labelFont, &a);
    MeasureChartText(AxisShownValue(y, y->maximum), format, y->labelFont, &b);
    p.left += ChartDraw.verticalLabelGap + (a.cx > b.cx ? a.cx : b.cx);
}

void ReserveBottomAxisLabels(const Chart* chart, i32 axisIndex) {
    const ChartAxis* axis = &chart->axes[axisIndex];
    RECT& p = ChartDraw.plotRect;
    p.bottom -= ChartDraw.majorOutsideTick + ChartDraw.horizontalLabelGap;
    if (!ShowsLabels(axis)) return;
    HGDIOBJ old = SelectChartFont(axis->labelFont);
    SIZE s;
    // Only the height matters here, so one digit stands for any label.
    MeasureChartString(u"0", &s);
    SelectObject(ChartDraw.hdc, old);
    p.bottom -= ChartDraw.horizontalLabelGap + s.cy;
}

void ReserveBottomCategoryLabels(const Chart* chart) { ReserveBottomAxisLabels(chart, ChartAxisX); }

void ReserveLeftCategoryLabels(const Chart* chart, const SeriesValueList* sets) {
    const ChartAxis* x = &chart->axes[ChartAxisX];
    RECT& p = ChartDraw.plotRect;
    p.left += ChartDraw.majorOutsideTick;
    if (!ShowsLabels(x)) return;
    HGDIOBJ old = SelectChartFont(x->labelFont);
    p.left += MaxCategoryLabelWidth(sets) + ChartDraw.barCategoryLabelGap;
    // The old font goes back only after the widths are measured.
    SelectObject(ChartDraw.hdc, old);
}

// Makes room for the half of the maximum's label that reaches past the plot's top edge, rounded
// up: a height of 13 takes 7.
void ReserveTopHalfLabel(const ChartAxis* axis, i32 format) {
    if (!ShowsLabels(axis)) return;
    SIZE s;
    MeasureChartText(AxisShownValue(axis, axis->maximum), format, axis->labelFont, &s);
    ChartDraw.plotRect.top += (s.cy + 1) / 2;
}

void ReserveLeftHalfLabel(const ChartAxis* axis, i32 format) {
    if (!ShowsLabels(axis)) return;
    SIZE s;
    MeasureChartText(AxisShownValue(axis, axis->minimum), format, axis->labelFont, &s);
    ChartDraw.plotRect.left += (s.cx + 1) / 2;
}

void ReserveRightHalfLabel(const ChartAxis* axis, i32 format) {
    if (!ShowsLabels(axis)) return;
    SIZE s;
    MeasureChartText(AxisShownValue(axis, axis->maximum), format, axis->labelFont, &s);
    ChartDraw.plotRect.right -= (s.cx + 1) / 2;
}
