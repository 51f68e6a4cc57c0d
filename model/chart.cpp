// The chart record family.
#include "model/chart.h"

#include <utility>

#include "foundation/memory.h"

Chart* NewChart() {
    Chart* c = nullptr;
    if (!AllocZeroed(&c, sizeof(Chart))) return nullptr;
    return c;
}

void ClearChart(Chart* chart) {
    if (chart != nullptr) ChartSeriesArrayClear(&chart->series, 1);
}

void FreeChart(Chart** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    ClearChart(*slot);
    FreeBlock(slot);
}

void CopyChart(Chart* dst, const Chart* src) {
    if (dst == nullptr || src == nullptr || dst == src) return;
    ClearChart(dst);
    ChartSeriesArrayCopy(&dst->series, &src->series);
}

static i32 SeriesEqual(const ChartSeries* a, const ChartSeries* b) {
    return TokenArraysEqual(&a->nameFormula, &b->nameFormula) &&
           TokenArraysEqual(&a->categoriesFormula, &b->categoriesFormula) &&
           TokenArraysEqual(&a->valuesFormula, &b->valuesFormula) &&
           TokenArraysEqual(&a->sizesFormula, &b->sizesFormula) && a->words[0] == b->words[0] &&
           a->words[1] == b->words[1] && a->words[2] == b->words[2] && a->literalData == b->literalData &&
           a->linePattern == b->linePattern && a->lineColour == b->lineColour && a->lineWeight == b->lineWeight &&
           a->fillColour == b->fillColour && a->markerType == b->markerType &&
           a->markerForeground == b->markerForeground && a->markerBackground == b->markerBackground &&
           a->markerSize == b->markerSize && a->labelShowsValue == b->labelShowsValue &&
           a->labelShowsCategory == b->labelShowsCategory && a->labelShowsPercentage == b->labelShowsPercentage &&
           a->labelShowsBubbleSize == b->labelShowsBubbleSize && a->labelFont == b->labelFont &&
           a->labelPosition == b->labelPosition && a->parentSeries == b->parentSeries &&
           a->trendlineType == b->trendlineType && a->trendlineOrder == b->trendlineOrder &&
           a->trendlineIntercept == b->trendlineIntercept && a->showEquation == b->showEquation &&
           a->showRSquared == b->showRSquared && a->forecastForward == b->forecastForward &&
           a->forecastBackward == b->forecastBackward;
}

i32 ChartsEqual(const Chart* a, const Chart* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a->series.count != b->series.count) return 0;
    for (i32 i = 0; i < a->series.count; ++i)
        if (!SeriesEqual(a->series.data[i], b->series.data[i])) return 0;
    return 1;
}

void SwapCharts(Chart* a, Chart* b) {
    if (a != nullptr && b != nullptr) std::swap(*a, *b);
}
