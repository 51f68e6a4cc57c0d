// The chart record family: defaults, clear, copy, swap and the axis flags.
#include "model/chart.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "platform/wcrt.h"
#include "model/booktable.h"

namespace {

// Keeps chart records whole through their life: building defaults, releasing owned memory, deep
// copying, comparing, swapping and reading or setting axis flags. A chart owns its title text,
// packed runs and series, and its axes own a text and runs of their own, so the chart-level clear,
// copy and compare each go through the axis-level counterpart. Fonts are held as indices into a
// workbook's font table, which the defaults fill by interning variants of that book's font 0.
// Defaults expect a zeroed record, and clearing has to come before a record is overwritten, or its
// blocks are lost.
constexpr ChartLineFormat kHairline = {0, ChartAutoColour, ChartLineHairline};
constexpr ChartLineFormat kNoLine = {ChartLineNone, ChartAutoColour, ChartLineHairline};

// A null source stays null rather than becoming an empty text; otherwise the result is a new block
// that the caller owns.
char16_t* CopyText(const char16_t* s) {
    char16_t* out = nullptr;
    if (s != nullptr) SetWideString(&out, s);
    return out;
}

i32 LinesEqual(const ChartLineFormat& a, const ChartLineFormat& b) {
    return a.style == b.style && a.colour == b.colour && a.weight == b.weight;
}

// Null and the empty text count as the same: null against "" is equal, null against "A" is not.
// Two texts that are both present must match exactly, case included.
i32 TextsEqual(const char16_t* a, const char16_t* b) {
    if (a == nullptr || b == nullptr) return (a == nullptr || *a == 0) && (b == nullptr || *b == 0);
    return wcscmp(a, b) == 0;
}

// The sizes are compared first, so memcmp never reads past the shorter block, and a size of 0 on
// both sides is equal without handing memcmp a pointer that may be null.
i32 RunsEqual(const u8* a, const u8* b) {
    const u32 n = PackedRunsBytes(a);
    return n == PackedRunsBytes(b) && (n == 0 || memcmp(a, b, n) == 0);
}

// Strict equality of the stored fields: a limit or unit counts even while its automatic flag is
// set, so two axes that both choose their minimum automatically still differ when their stored
// minimums do.
i32 AxesEqual(const ChartAxis& a, const ChartAxis& b) {
    return TextsEqual(a.titleText, b.titleText) && a.titleFont == b.titleFont && RunsEqual(a.titleRuns, b.titleRuns) &&
           LinesEqual(a.axisLine, b.axisLine) && LinesEqual(a.majorGridline, b.majorGridline) &&
           LinesEqual(a.minorGridline, b.minorGridline) && a.majorTick == b.majorTick && a.minorTick == b.minorTick &&
           a.labelPosition == b.labelPosition && a.labelBackground == b.labelBackground &&
           a.labelColour == b.labelColour && a.labelFont == b.labelFont && a.flags == b.flags &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.majorUnit == b.majorUnit &&
           a.minorUnit == b.minorUnit && a.crossValue == b.crossValue && a.labelInterval == b.labelInterval &&
           a.tickInterval == b.tickInterval;
}

// The order of the tests matters at the end: the point fill counts are compared before std::equal,
// which takes its length from a alone and would otherwise read past the end of a shorter b.
// Neither pointer may be null.
i32 SeriesEqual(const ChartSeries* a, const ChartSeries* b) {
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
           a->forecastBackward == b->forecastBackward && a->pointFills.count == b->pointFills.count &&
           std::equal(a->pointFills.data, a->pointFills.data + a->pointFills.count, b->pointFills.data);
}

void SetBit(u32* flags, u32 bit, i32 on) {
    if (on)
        *flags |= bit;
    else
        *flags &= ~bit;
}

} // namespace

Chart* NewChart() {
    Chart* c = nullptr;
    // Zeroed memory is required, because InitChart sets only some of the fields and leaves the
    // texts, runs and series as it finds them.
    if (!AllocZeroed(&c, sizeof(Chart))) return nullptr;
    InitChart(c);
    return c;
}

// The stored limits, units and title are not touched, so they keep whatever the record held
// before. The flags are assigned whole, which also turns a logarithmic scale off.
void InitChartAxis(ChartAxis* a) {
    if (a == nullptr) return;
    a->axisLine = kHairline;
    a->majorGridline = kNoLine;
    a->minorGridline = kNoLine;
    a->majorTick = TickOutside;
    a->minorTick = TickNone;
    a->labelPosition = TickLabelNextToAxis;
    a->labelBackground = 1;
    a->labelColour = ChartAutoColour;
    a->flags = AutoMin | AutoMax | AutoMajor | AutoMinor | AutoCross;
    a->labelInterval = 1;
    a->tickInterval = 1;
}

void InitChart(Chart* c) {
    if (c == nullptr) return;
    // The font indices below belong to the workbook that is current at this moment; they would
    // name other fonts in another book's table, so the right book must be current before the call.
    const i32 book = CurrentBook;
    c->type = ChartColumn;
    // Heights are in twips, twenty to a point: 240 gives a bold 12-point chart title, and the 200
    // used below gives 10 points.
    c->titleFont = InternFontVariant(book, 1, 240);
    for (ChartAxis& a : c->axes) {
        InitChartAxis(&a);
        a.titleFont = InternFontVariant(book, 1, 200);
        a.labelFont = InternFontVariant(book, 0, 200);
    }
    c->legendPlacement = LegendBottom;
    c->legendFont = InternFontVariant(book, 0, 200);
    c->legendLine = kHairline;
    c->legendFill = ChartAutoFill;
    c->outerLine = kHairline;
    c->outerFill = ChartAutoFill;
    c->innerLine = kHairline;
    c->innerFill = ChartAutoFill;
    c->bubbleScale = 100;
    c->bubbleSizeRepresents = 1;
}

// The owned blocks are freed before the record is reset, since the reset drops the only pointers
// to them. The result is an empty axis without the defaults of InitChartAxis.
void ClearChartAxis(ChartAxis* a) {
    if (a == nullptr) return;
    FreeBlock(&a->titleText);
    FreeBlock(&a->titleRuns);
    *a = ChartAxis{};
}

// Leaves an empty record that can be cleared again or filled, but not a default chart: InitChart
// must run again to give it fonts, lines and fills.
void ClearChart(Chart* c) {
    if (c == nullptr) return;
    FreeBlock(&c->titleText);
    FreeBlock(&c->titleRuns);
    ChartSeriesArrayClear(&c->series, 1);
    for (ChartAxis& a : c->axes) ClearChartAxis(&a);
    *c = Chart{};
}

void FreeChart(Chart** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    // The contents go first, because they can be reached only through the block that is freed
    // next.
    ClearChart(*slot);
    FreeBlock(slot);
}

void CopyChartAxis(ChartAxis* dst, const ChartAxis* src) {
    // Copying onto itself has to stop here, as clearing dst would destroy the source.
    if (dst == nullptr || src == nullptr || dst == src) return;
    ClearChartAxis(dst);
    *dst = *src;
    // The plain assignment left dst pointing at the source's text and runs. Both are replaced by
    // copies; otherwise two axes would own the same blocks and each would free them.
    dst->titleText = CopyText(src->titleText);
    dst->titleRuns = CopyPackedRuns(src->titleRuns);
}

void CopyChart(Chart* dst, const Chart* src) {
    if (dst == nullptr || src == nullptr || dst == src) return;
    ClearChart(dst);
    // The series are copied into a local array because the whole-record assignment below
    // overwrites dst's series with the source's pointers; the local copy is then put in their
    // place. Font indices are carried over unchanged, so they keep their meaning only within the
    // same workbook.
    ChartSeriesArray series = {};
    ChartSeriesArrayCopy(&series, &src->series);
    *dst = *src;
    dst->series = series;
    dst->titleText = CopyText(src->titleText);
    dst->titleRuns = CopyPackedRuns(src->titleRuns);
    for (i32 i = 0; i < 3; ++i) {
        // After the assignment this axis still holds the source's pointers. It is emptied without
        // freeing, because CopyChartAxis clears its target first and would otherwise free the
        // source's title text and runs.
        dst->axes[i] = ChartAxis{};
        CopyChartAxis(&dst->axes[i], &src->axes[i]);
    }
}

i32 ChartsEqual(const Chart* a, const Chart* b) {
    // Two null charts are equal; a null and a real chart are not.
    if (a == nullptr || b == nullptr) return a == b;
    if (a->type != b->type || !TextsEqual(a->titleText, b->titleText) || a->titleFont != b->titleFont ||
        !RunsEqual(a->titleRuns, b->titleRuns))
        return 0;
    for (i32 i = 0; i < 3; ++i)
        if (!AxesEqual(a->axes[i], b->axes[i])) return 0;
    // The selection is part of the comparison, so charts that look alike but have different parts
    // selected are unequal.
    if (a->legendShown != b->legendShown || a->legendPlacement != b->legendPlacement ||
        a->legendFont != b->legendFont || !LinesEqual(a->legendLine, b->legendLine) || a->legendFill != b->legendFill ||
        a->selectionKind != b->selectionKind || a->selectionIndex != b->selectionIndex ||
        a->selectionPoint != b->selectionPoint || a->grouping != b->grouping || a->varyColors != b->varyColors ||
        !LinesEqual(a->outerLine, b->outerLine) || a->outerFill != b->outerFill ||
        !LinesEqual(a->innerLine, b->innerLine) || a->innerFill != b->innerFill || a->bubbleScale != b->bubbleScale ||
        a->bubbleSizeRepresents != b->bubbleSizeRepresents || a->bubbleShowNegative != b->bubbleShowNegative)
        return 0;
    // Equal counts let the loop index both arrays with one i. Series are compared by position, so
    // the same series in another order make the charts differ.
    if (a->series.count != b->series.count) return 0;
    for (i32 i = 0; i < a->series.count; ++i)
        if (!SeriesEqual(a->series.data[i], b->series.data[i])) return 0;
    return 1;
}

// The records trade their owned pointers along with everything else, so nothing is copied or freed
// and each block still has one owner.
void SwapCharts(Chart* a, Chart* b) {
    if (a != nullptr && b != nullptr) std::swap(*a, *b);
}

// Releases what the state holds, not the state itself, which stays with the caller.
void ClearChartEditState(ChartEditState* state) {
    if (state == nullptr) return;
    ClearChart(&state->chart);
    for (Font& f : state->axisFonts) ClearFont(&f);
    ClearFont(&state->legendFont);
}

// Returns the font's index in the book's table. A missing book, a null font or a failed intern
// gives 0, so a caller can't tell failure from font 0, which serves as the fallback.
i32 InternFont(i32 book, Font* font) {
    Workbook* b = BookAt(book);
    if (b == nullptr || font == nullptr) return 0;
    // The cached zoom and font pointers are reset in the caller's own font before it goes to the
    // table, so the entry is looked up without them.
    font->cachedZoom = 0;
    font->screenFont = nullptr;
    font->scriptFont = nullptr;
    font->resolutionFont = nullptr;
    const i32 index = FontArrayIntern(&b->fonts, font);
    return index < 0 ? 0 : index;
}

i32 InternFontVariant(i32 book, i32 bold, i32 heightTwips) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || b->fonts.count == 0) return 0;
    Font copy = {};
    // Font 0 of the book is the base; only weight and height are changed, so the variant follows
    // the book's default in everything else.
    CopyFont(&copy, b->fonts.data[0]);
    SetFontBold(&copy, bold);
    SetFontHeight(&copy, heightTwips);
    const i32 index = InternFont(book, &copy);
    ClearFont(&copy);
    return index;
}

// clang-format off
void ChartAxisSetAutoMin(ChartAxis* a, i32 on) { SetBit(&a->flags, AutoMin, on); }
// The automatic-flag functions below work on one bit each and leave the stored limit or unit
// alone, so switching back to a fixed value finds the old number. "Fixed" is just the bit being
// clear. None of them accepts a null axis.
void ChartAxisEnableAutoMin(ChartAxis* a) { a->flags |= AutoMin; }
void ChartAxisDisableAutoMin(ChartAxis* a) { a->flags &= ~u32(AutoMin); }
i32 ChartAxisIsAutoMin(const ChartAxis* a) { return (a->flags & AutoMin) != 0; }
i32 ChartAxisHasFixedMin(const ChartAxis* a) { return (a->flags & AutoMin) == 0; }
void ChartAxisSetAutoMax(ChartAxis* a, i32 on) { SetBit(&a->flags, AutoMax, on); }
void ChartAxisEnableAutoMax(ChartAxis* a) { a->flags |= AutoMax; }
void ChartAxisDisableAutoMax(ChartAxis* a) { a->flags &= ~u32(AutoMax); }
i32 ChartAxisIsAutoMax(const ChartAxis* a) { return (a->flags & AutoMax) != 0; }
i32 ChartAxisHasFixedMax(const ChartAxis* a) { return (a->flags & AutoMax) == 0; }
void ChartAxisSetAutoMajor(ChartAxis* a, i32 on) { SetBit(&a->flags, AutoMajor, on); }
void ChartAxisEnableAutoMajor(ChartAxis* a) { a->flags |= AutoMajor; }
void ChartAxisDisableAutoMajor(ChartAxis* a) { a->flags &= ~u32(AutoMajor); }
i32 ChartAxisIsAutoMajor(const ChartAxis* a) { return (a->flags & AutoMajor) != 0; }
i32 ChartAxisHasFixedMajor(const ChartAxis* a) { return (a->flags & AutoMajor) == 0; }
void ChartAxisSetAutoMinor(ChartAxis* a, i32 on) { SetBit(&a->flags, AutoMinor, on); }
void ChartAxisEnableAutoMinor(ChartAxis* a) { a->flags |= AutoMinor; }
void ChartAxisDisableAutoMinor(ChartAxis* a) { a->flags &= ~u32(AutoMinor); }
i32 ChartAxisIsAutoMinor(const ChartAxis* a) { return (a->flags & AutoMinor) != 0; }
i32 ChartAxisHasFixedMinor(const ChartAxis* a) { return (a->flags & AutoMinor) == 0; }
void ChartAxisDisableAutoCross(ChartAxis* a) { a->flags &= ~u32(AutoCross); }
i32 ChartAxisHasFixedCross(const ChartAxis* a) { return (a->flags & AutoCross) == 0; }
// Returns the whole flag word as it was before the change, not just the scale bit, so a caller can
// compare it or put it back.
u32 ChartAxisSetLogScale(ChartAxis* a, i32 on) { const u32 old = a->flags; SetBit(&a->flags, LogScale, on); return old; }
u32 ChartAxisEnableLogScale(ChartAxis* a) { return ChartAxisSetLogScale(a, 1); }
u32 ChartAxisDisableLogScale(ChartAxis* a) { return ChartAxisSetLogScale(a, 0); }
i32 ChartAxisIsLogScale(const ChartAxis* a) { return (a->flags & LogScale) != 0; }
i32 ChartAxisIsLinearScale(const ChartAxis* a) { return (a->flags & LogScale) == 0; }
// clang-format on

i32 GetDefaultMarkerStyle(i32 i) {
    static constexpr i32 kDefaultMarkers[9] = {2, 1, 3, 4, 5, 8, 9, 6, 7};
    // The table repeats every nine entries: index 5 gives 8, and index 10 wraps to entry 1 and
    // also gives 1. A negative index is mirrored, so -4 reads entry 4 and gives 5.
    return kDefaultMarkers[(i < 0 ? -i : i) % 9];
}

// Column and bar charts place their unstacked series side by side, so they have a grouping of
// their own; the other types share the standard one.
i32 ChartUnstackedGrouping(i32 type) {
    return type == ChartColumn || type == ChartBar ? GroupingClustered : GroupingStandard;
}

void SettleReadChart(Chart* chart) {
    if (chart == nullptr) return;
    // Stacked groupings are kept; anything else is replaced by the one that fits the type. A
    // column chart read as standard becomes clustered, and a line chart read as clustered becomes
    // standard. The type must therefore be set before this call.
    if (chart->grouping != GroupingStacked && chart->grouping != GroupingPercentStacked)
        chart->grouping = ChartUnstackedGrouping(chart->type);
    // Pie and doughnut charts get varied colours whatever was read; for other types the value
    // stays as it was.
    if (chart->type == ChartPie || chart->type == ChartDoughnut) chart->varyColors = 1;
}
