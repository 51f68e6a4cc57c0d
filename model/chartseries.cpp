// Chart series records and the records of their data.
#include "model/chartseries.h"

#include "foundation/memory.h"

// Gives null when memory runs out. The zero fill covers the remaining fields, so the four formulas
// and pointFills start empty. The marker size of 100 twips is 5 points.
ChartSeries* NewChartSeries() {
    ChartSeries* s = nullptr;
    if (!AllocZeroed(&s, sizeof(ChartSeries))) return nullptr;
    s->lineColour = 77;
    s->fillColour = 77;
    s->markerType = -1;
    s->markerForeground = 77;
    s->markerBackground = 77;
    s->markerSize = 100;
    return s;
}

void ClearSeriesTrendline(ChartSeries* s) {
    s->parentSeries = 0;
    s->trendlineType = 0;
    s->trendlineOrder = 0;
    s->trendlineIntercept = 0;
    s->showEquation = 0;
    s->showRSquared = 0;
    s->forecastForward = 0;
    s->forecastBackward = 0;
}

// These fields are plain numbers that own nothing, so dst needs no clearing first.
void CopySeriesTrendline(ChartSeries* dst, const ChartSeries* src) {
    dst->parentSeries = src->parentSeries;
    dst->trendlineType = src->trendlineType;
    dst->trendlineOrder = src->trendlineOrder;
    dst->trendlineIntercept = src->trendlineIntercept;
    dst->showEquation = src->showEquation;
    dst->showRSquared = src->showRSquared;
    dst->forecastForward = src->forecastForward;
    dst->forecastBackward = src->forecastBackward;
}

// Leaves the record all zero, not at the defaults NewChartSeries sets: lineColour ends as palette
// index 0, not 77.
void ClearChartSeries(ChartSeries* s) {
    if (s == nullptr) return;
    TokenArray* formulas[4] = {&s->nameFormula, &s->categoriesFormula, &s->valuesFormula, &s->sizesFormula};
    // The buffers go before the zero assignment below, which would overwrite the only pointers to
    // them.
    for (TokenArray* t : formulas) {
        ByteBufClear(&t->bytes, 1);
        *t = TokenArray{};
    }
    GrowArrayClearPlain(&s->pointFills, 1);
    const ChartSeries zero = {};
    TokenArray kept[4] = {s->nameFormula, s->categoriesFormula, s->valuesFormula, s->sizesFormula};
    *s = zero;
    s->nameFormula = kept[0];
    s->categoriesFormula = kept[1];
    s->valuesFormula = kept[2];
    s->sizesFormula = kept[3];
    ClearSeriesTrendline(s);
}

void FreeChartSeries(ChartSeries** slot) {
    if (*slot == nullptr) return;
    ClearChartSeries(*slot);
    FreeBlock(slot);
}

// A null src leaves dst as it was.
void CopyChartSeries(ChartSeries* dst, const ChartSeries* src) {
    if (src == nullptr) return;
    // The formulas and fills are copied into locals first, and dst's own are released only
    // afterwards.
    TokenArray formulas[4] = {};
    CopyTokenArray(&formulas[0], &src->nameFormula);
    CopyTokenArray(&formulas[1], &src->categoriesFormula);
    CopyTokenArray(&formulas[2], &src->valuesFormula);
    CopyTokenArray(&formulas[3], &src->sizesFormula);
    GrowArray<i32> fills{};
    GrowArrayCopyValues(&fills, &src->pointFills);
    ClearChartSeries(dst);
    *dst = *src;
    // The plain assignment has just made dst share src's buffers. These lines replace all five,
    // and leaving one out would have both records free the same block.
    dst->pointFills = fills;
    dst->nameFormula = formulas[0];
    dst->categoriesFormula = formulas[1];
    dst->valuesFormula = formulas[2];
    dst->sizesFormula = formulas[3];
    CopySeriesTrendline(dst, src);
}

i32 SeriesPointFill(const ChartSeries* s, i32 point) {
    return point >= 0 && point < s->pointFills.count ? s->pointFills.data[point] : s->fillColour;
}

// A point out of range returns 1 like a success, so 0 means only that memory ran out.
i32 SetSeriesPointFill(ChartSeries* s, i32 point, i32 fill) {
    if (point < 0 || point >= MaxPointFills) return 1;
    if (point >= s->pointFills.count) {
        // Room for all entries is reserved once, because the loop below ends only if its appends
        // succeed. With 2 fills stored and point 4, entries 2 and 3 get fillColour and entry 4
        // gets the new fill.
        if (!GrowArrayReserve(&s->pointFills, point + 1)) return 0;
        while (s->pointFills.count <= point) GrowArrayAppend(&s->pointFills, s->fillColour);
    }
    s->pointFills.data[point] = fill;
    return 1;
}

void ClearSeriesEditor(SeriesEditor* e) {
    if (e == nullptr) return;
    ClearChartSeries(&e->series);
    e->words[0] = e->words[1] = 0;
    ClearFont(&e->font);
}

SeriesData* NewSeriesData() {
    SeriesData* d = nullptr;
    AllocZeroed(&d, sizeof(SeriesData));
    return d;
}

// Empties the slots but keeps the record, which can be filled again.
void ClearSeriesData(SeriesData* d) {
    if (d == nullptr) return;
    for (i32 i = 0; i < 3; ++i) {
        ClearValue(&d->slots[i]);
        d->formats[i] = 0;
    }
}

void FreeSeriesData(SeriesData** slot) {
    if (*slot == nullptr) return;
    ClearSeriesData(*slot);
    FreeBlock(slot);
}
