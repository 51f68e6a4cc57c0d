// The chart's series from macros: SeriesCollection, Series and the
// series' format (ChartFormat with its fill and line), with the
// Chart.SeriesCollection member that reaches them.  Relies on the shared
// chart reference (chartref.h) and on the formula engine for the series'
// formulas.
#include <cmath>
#include <string>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/objmodel/chartref.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "model/seriesfill.h"
#include "model/chart.h"
#include "model/qualifiedref.h"
#include "model/textrecognition.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// ---- SeriesCollection and Series -----------------------------------------------------------------

void SeriesCollectionCount(MacroContext* c) {
    // Count reads the live series list each time it is called; nothing is cached, so it follows
    // NewSeries and Delete at once.
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.r.chart->series.count);
}

void SeriesCollectionItem(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 2, 2, kIndexNames, &call)) return;
    double x = 0;
    if (!MacroValueToDouble(c, call.args[1], &x)) return;
    // The test is made on the double, before the cast, so a huge number cannot overflow i32, and
    // its negated form also rejects NaN. Fractions are cut off: with 2 series, 2.9 passes (2.9 <
    // 3) and picks the second one, while 0.9 and 3 raise the subscript error.
    if (!(x >= 1 && x < double(call.r.chart->series.count) + 1)) return RaiseError(c, ErrSubscript);
    // Macros count series from 1, the reference that is pushed holds a position from 0.
    PushSeries(c, MacroClassSeries, MacroClassSeries, ChartRecords(call.r), i32(x) - 1);
}

void SeriesCollectionNewSeries(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 1, nullptr, &call)) return;
    ChartSeries* s = NewChartSeries();
    // Until the append succeeds the new series belongs to this function, so a failed append must
    // free it here. After a successful append the chart's list holds it and it must not be freed.
    if (s == nullptr || !ChartSeriesArrayAppend(&call.r.chart->series, s)) {
        if (s != nullptr) FreeChartSeries(&s);
        return RaiseError(c, ErrOutOfMemory);
    }
    // The append puts the series at the end, so its position is the new count less one.
    PushSeries(c, MacroClassSeries, MacroClassSeries, ChartRecords(call.r), call.r.chart->series.count - 1);
}

void SeriesCollectionParent(MacroContext* c) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushChartOf(c, call.r);
}

// A series as found for one call: the chart, the position in its list counted from 0, and a
// pointer borrowed from that list. The pointer holds only while the list is unchanged, so resolve
// again for each call and do not keep it.
struct SeriesRef {
    ChartRef r;
    i32 index = -1;
    ChartSeries* s = nullptr;
};

// Turns the reference held in a macro variable into the series itself. On failure it has already
// raised the error and returns 0, so callers just return. The two errors differ: ErrObjectGone
// when the book, sheet or chart cannot be reached, ErrObjectDefined when the chart is there but
// has no series at that position.
i32 ResolveSeriesRef(MacroContext* c, const MacroVariable* v, SeriesRef* sr) {
    PayloadRecords p;
    if (v != nullptr) ResolveSeries(v, &p, &sr->index);
    sr->r = ChartRefOf(p);
    // A reference into sr->r, so it has to be bound after the assignment above or rather be read
    // only after it; a null v leaves the payload at its defaults and is caught by the test below.
    const RangeTarget& t = sr->r.t;
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || sr->r.chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    // The variable remembers a position, not the series itself, so the position is checked against
    // the present count on each use; the list may have become shorter since the variable was set.
    if (sr->index < 0 || sr->index >= sr->r.chart->series.count) {
        RaiseError(c, ErrObjectDefined);
        return 0;
    }
    sr->s = sr->r.chart->series.data[sr->index];
    return 1;
}

// What a member called on a series works with: the fetched object argument, the macro variable it
// names, and the series that variable resolves to.
struct SeriesCall {
    MacroToken args[2];
    MacroVariable* self = nullptr;
    SeriesRef sr;
};

// Shared start of the series members that take no argument besides the object. A pending error is
// tested as well as the fetch result, so that a member does not run on top of an earlier error.
i32 BeginSeries(MacroContext* c, SeriesCall* call) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveSeriesRef(c, call->self, &call->sr);
}

// Pushes a reference to the property, not its value. The kind decides which accessor from
// InstallChartSeriesClasses later reads or writes it, which is why one member function serves both
// directions.
void PushSeriesKind(MacroContext* c, MacroToken kind) {
    SeriesCall call;
    if (BeginSeries(c, &call)) PushSeriesProperty(c, call.self, kind, kind);
}
void SeriesName(MacroContext* c) { PushSeriesKind(c, KindSeriesName); }
void SeriesSelect(MacroContext* c) {
    SeriesCall call;
    // The selection counts series from 1, hence the added one.
    if (BeginSeries(c, &call)) SelectChartElement(c, call.sr.r.chart, SelectedSeries, call.sr.index + 1);
}
void SeriesValues(MacroContext* c) { PushSeriesKind(c, KindSeriesValues); }
void SeriesXValues(MacroContext* c) { PushSeriesKind(c, KindSeriesXValues); }
void SeriesPlotOrder(MacroContext* c) { PushSeriesKind(c, KindSeriesPlotOrder); }
void SeriesHasDataLabels(MacroContext* c) { PushSeriesKind(c, KindSeriesHasDataLabels); }
void SeriesMarkerSize(MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerSize); }
void SeriesMarkerStyle(MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerStyle); }

void SeriesDelete(MacroContext* c) {
    SeriesCall call;
    if (!BeginSeries(c, &call)) return;
    // From here on call.sr.s must not be used, as it was taken before the removal. The chart
    // reference in call.sr.r stays usable because it was resolved before the variable is cleared
    // below.
    ChartSeriesArrayDelete(&call.sr.r.chart->series, call.sr.index);
    // The variable that held the series no longer stands for one (a later
    // series moved into its place).
    if (call.self != nullptr) {
        // The declared type is read before the clear. Only a Variant is set back to Empty; a
        // variable declared with another type is left as ClearMacroVariable leaves it.
        const bool variant = call.self->declaredType == MacroTypeVariant;
        ClearMacroVariable(call.self);
        if (variant) call.self->currentType = MacroTypeEmpty;
    }
    MarkChartChanged(call.sr.r);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void SeriesParent(MacroContext* c) {
    SeriesCall call;
    if (BeginSeries(c, &call)) PushChartOf(c, call.sr.r);
}

// The value a token array gives, evaluated in the chart's workbook as an
// array formula (an array constant stays whole).
void EvaluateTokens(const ChartRef& r, const TokenArray* tokens, CellValue* out) {
    // Clearing first means that a formula without tokens gives an empty value, which SeriesNameGet
    // relies on to choose the default name.
    ClearValue(out);
    if (tokens->tokenBytes == 0) return;
    const EvalContext ctx{r.t.bookIndex, r.t.sheetIndex, 0, 0, 1};
    CheckEvalStackThenEvaluate(tokens, out, &ctx);
}

// Evaluates the name formula each time, so a name taken from a cell follows that cell. The result
// is a text made for the caller, who takes it over; it is null when the series cannot be resolved.
char16_t* SeriesNameGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    char16_t* out = nullptr;
    if (!ResolveSeriesRef(c, p, &sr)) return nullptr;
    CellValue v{};
    EvaluateTokens(sr.r, &sr.s->nameFormula, &v);
    RangeTarget at;
    // A name formula that gives a reference is replaced by the value of the top left cell of its
    // area: for B1:B3 the name is that of B1. The old value is cleared before it is overwritten,
    // and the cell's contents are then released once, through v.
    if (ReferenceValueTarget(sr.r.t.bookIndex, sr.r.t.sheetIndex, &v, &at)) {
        CellValue cell{};
        GetCellValue(at.bookIndex, at.sheetIndex, at.area.firstRow, at.area.firstColumn, &cell);
        ClearValue(&v);
        v = cell;
    }
    // Both an empty value and an error fall back to a name made from the position: the first
    // series (index 0) reads as "Series1". This name is not stored, so it changes when the series
    // moves in the list.
    if (v.tag == ValEmpty || v.tag == ValError) {
        const std::string n = "Series" + std::to_string(sr.index + 1);
        SetWideString(&out, std::u16string(n.begin(), n.end()).c_str());
    } else {
        StrBuf buf{};
        StrBufAppendValue(&buf, &v);
        // The buffer may have no text at all, in which case an empty one is used. The text must be
        // set before the buffer is cleared.
        SetWideString(&out, StrBufCStr(&buf) != nullptr ? StrBufCStr(&buf) : u"");
        StrBufClear(&buf, 1);
    }
    ClearValue(&v);
    return out;
}

// Stores the name as a formula made of one text constant. A name such as =A1 therefore stays those
// three characters and does not become a reference.
void SeriesNameLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    std::u16string name = text != nullptr ? text : u"";
    // The cut counts UTF-16 units of the name itself, before quotes are doubled, so the formula
    // text built below can be longer than 255.
    if (name.size() > 255) name.resize(255);
    std::u16string quoted = u"\"";
    for (char16_t ch : name) {
        // A quote inside a text constant is written twice: a"b is compiled from "a""b". Without
        // this the constant would end at the first inner quote.
        if (ch == u'"') quoted += u'"';
        quoted += ch;
    }
    quoted += u'"';
    const FormulaSite site{0, sr.r.t.bookIndex, sr.r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    CompileFormula(site, quoted.c_str(), 'V', &compiled);
    // The swap puts the new tokens into the series and the old ones into compiled, so the clear
    // that follows releases the old formula. The series never holds a half built token array.
    SwapTokenArrays(&sr.s->nameFormula, &compiled);
    ByteBufClear(&compiled.bytes, 1);
    MarkChartChanged(sr.r);
}

// The plot order is simply the place in the chart's list counted from 1; there is no separate
// field for it. 0 is returned when the series cannot be resolved.
i32 PlotOrderGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? sr.index + 1 : 0;
}

void PlotOrderLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    ChartSeriesArray* list = &sr.r.chart->series;
    // Clamped to the list and turned into a position from 0: with 4 series, 9 gives 3 and 0 gives
    // 0.
    const i32 to = (value < 1 ? 1 : value > list->count ? list->count : value) - 1;
    // The target is the position in the finished list, so it needs no correction after the
    // removal. Moving A in A B C D to order 3 gives position 2: the removal leaves B C D and the
    // insert makes B C A D.
    ChartSeries* moved = GrowArrayRemoveAt(list, sr.index);
    GrowArrayInsert(list, to, moved);
    MarkChartChanged(sr.r);
}

// True as soon as one of the four label parts is shown, whichever it is.
i32 HasDataLabelsGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const ChartSeries* s = sr.s;
    return s->labelShowsValue || s->labelShowsCategory || s->labelShowsPercentage || s->labelShowsBubbleSize;
}

void HasDataLabelsLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // True shows the value and nothing else, so labels that showed a percentage or a category
    // change to values. False clears all four flags.
    sr.s->labelShowsValue = value != 0;
    sr.s->labelShowsCategory = sr.s->labelShowsPercentage = sr.s->labelShowsBubbleSize = 0;
    MarkChartChanged(sr.r);
}

// The size is stored in twentieths and read rounded to a whole number: 140 gives 7.5 before the
// cast and so 7, and 150 rounds up to 8.
i32 MarkerSizeGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? i32(sr.s->markerSize * 0.05 + 0.5) : 0;
}

void MarkerSizeLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // Limited to 2 to 72 before scaling, so 100 is stored as 1440 and 0 as 40. The product cannot
    // overflow because the clamp comes first.
    sr.s->markerSize = (value < 2 ? 2 : value > 72 ? 72 : value) * 20;
    MarkChartChanged(sr.r);
}

// The position in this table is the stored marker type and the entry is the macro's code for it.
// MarkerStyleGet indexes the table and MarkerStyleLet searches it, so reordering the entries would
// change the meaning of stored charts.
constexpr i32 kMarkerCodes[10] = {-4142, 1, 2, 3, -4168, 5, -4118, -4115, 8, 9};

i32 MarkerStyleGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const i32 v = sr.s->markerType;
    // The stored type -1 has no place in the table and gets its own code. A type outside the table
    // reads like entry 0.
    if (v == -1) return -4105;
    return v >= 0 && v < 10 ? kMarkerCodes[v] : -4142;
}

void MarkerStyleLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    i32 stored = 0;
    // Two codes share the stored type -1, so -4147 reads back as -4105. Neither occurs in the
    // table, so the loop below does not overwrite the choice. A code found in neither place stores
    // 0.
    if (value == -4105 || value == -4147) stored = -1;
    for (i32 i = 0; i < 10; ++i)
        if (kMarkerCodes[i] == value) stored = i;
    sr.s->markerType = stored;
    MarkChartChanged(sr.r);
}

// Marker colours: palette indexes, 77 automatic, -1 none.
template <i32 Back> i32& MarkerColourSlot(ChartSeries* s) { return Back ? s->markerBackground : s->markerForeground; }

// Back chooses the slot: 1 the background, 0 the foreground. The macro's colour indexes start 7
// below the stored palette positions, so stored 8 reads as 1 and 63 as 56; the two special values
// must be tested before the subtraction.
template <i32 Back> i32 MarkerColorIndexGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const i32 v = MarkerColourSlot<Back>(sr.s);
    if (v == -1) return -4142;
    if (v == 77) return -4105;
    return v - 7;
}

template <i32 Back> void MarkerColorIndexLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // The reverse of MarkerColorIndexGet: 1 to 56 become 8 to 63 and -4142 becomes none. Any other
    // number, such as 0 or 57, means automatic and raises no error.
    MarkerColourSlot<Back>(sr.s) = value >= 1 && value <= 56 ? value + 7 : value == -4142 ? -1 : 77;
    MarkChartChanged(sr.r);
}

template <i32 Back> i32 MarkerColorGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    const i32 v = MarkerColourSlot<Back>(sr.s);
    // Automatic (77) and none (-1) lie outside the 64 entries and read as the colour of entry 0,
    // so this getter cannot tell them from a real use of that entry.
    return v >= 0 && v < 64 ? i32(sr.r.t.book->palette[v]) : i32(sr.r.t.book->palette[0]);
}

template <i32 Back> void MarkerColorLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // The series keeps a palette position, not the colour, so reading the property back gives the
    // nearest palette colour, which may differ from the one set. The mask drops the top byte,
    // which is no part of an RGB value.
    MarkerColourSlot<Back>(sr.s) = PaletteNearestInTable(sr.r.t.book, COLORREF(u32(value) & 0xFFFFFF));
    MarkChartChanged(sr.r);
}

// Series.BubbleSizes: the formula of the bubble sizes as text without "=".
const char16_t* BubbleSizesGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    // An empty text rather than null is returned on failure, as it is further down when there is
    // no formula text.
    if (!ResolveSeriesRef(c, p, &sr)) return u"";
    const char16_t* text = FormulaToText(
        &sr.s->sizesFormula, {.language = CurrentLanguage, .book = sr.r.t.bookIndex, .flags = FormulaTextA1});
    if (text == nullptr) return u"";
    // Skips the sign by moving the pointer within the same buffer. The text is borrowed from
    // FormulaToText, which is why this getter is installed under borrowedGet, and must not be
    // freed through this pointer.
    return text[0] == u'=' ? text + 1 : text;
}

// A text beginning with "=" is a formula; a number, TRUE, FALSE or an error
// text is that constant; any other text a text constant.
void BubbleSizesLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    std::u16string entry = text != nullptr ? text : u"";
    const bool formula = !entry.empty() && entry[0] == u'=';
    // Only plain text gets quotes. A leading # is passed on as it is so that the compiler can read
    // it as an error constant, and an empty entry is left for the test before the compile.
    if (!formula && !entry.empty() && entry[0] != u'#') {
        double number = 0;
        const bool logical = _wcsicmp(entry.c_str(), u"TRUE") == 0 || _wcsicmp(entry.c_str(), u"FALSE") == 0;
        // So 12.5 and true are compiled as they stand, while abc becomes "abc" with its quotes;
        // unquoted, it would be compiled as a name instead of a text.
        if (!logical && !ParseNumberText(entry.c_str(), &number)) {
            std::u16string quoted = u"\"";
            for (char16_t ch : entry) {
                if (ch == u'"') quoted += u'"';
                quoted += ch;
            }
            entry = quoted + u"\"";
        }
    }
    const FormulaSite site{0, sr.r.t.bookIndex, sr.r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    // An empty entry compiles nothing, and the empty token array swapped in below removes the
    // bubble sizes.
    if (!entry.empty()) CompileFormula(site, entry.c_str(), 'R', &compiled);
    SwapTokenArrays(&sr.s->sizesFormula, &compiled);
    ByteBufClear(&compiled.bytes, 1);
    MarkChartChanged(sr.r);
}

// Series.Values and XValues read: the series' data as the chart draws it
// (booleans as 1 and 0, texts other than categories and errors other than
// #N/A as 0, the cells of hidden rows left out, and without a category
// reference the categories 1 to n).
i32 SeriesValuesRead(MacroVariable* property, CellValue* value, i32 which) {
    // Makes the same checks as ResolveSeriesRef by hand, because there is no macro context here to
    // raise an error on. Failure is reported only by the result 0, and value is then left
    // untouched.
    SeriesRef sr;
    PayloadRecords p;
    ResolveSeries(property, &p, &sr.index);
    sr.r = ChartRefOf(p);
    const RangeTarget& t = sr.r.t;
    if (t.bookIndex < 0 || sr.r.chart == nullptr || sr.index < 0 || sr.index >= sr.r.chart->series.count) return 0;
    SeriesData data{};
    FillSeriesData(t.bookIndex, sr.r.chart->series.data[sr.index], &data);
    // Slot 1 holds the values, slot 0 the categories.
    CellValue* slot = &data.slots[which != 0 ? 1 : 0];
    const i32 ok = slot->tag == ValArray;
    // The swap hands the array over without copying it. What value held before goes into the slot
    // and is released with the rest of the series data.
    if (ok) SwapValues(value, slot);
    ClearSeriesData(&data);
    return ok;
}

// The elements a chart draws as a series' data: a number, a text or a
// Boolean stays, anything else (an error, an empty element) becomes 0.
void KeepDrawnElements(CellValue* v) {
    // Changes the array in place. The value must already be an array: the caller checks the tag
    // first, since v->array is read without a test.
    for (i32 i = 0; i < v->array->elements.count; ++i) {
        CellValue* e = v->array->elements.data[i];
        if (e->tag != ValNumber && e->tag != ValString && e->tag != ValBoolean) SetNumber(e, 0);
    }
}

// Sets the values or the categories in one of two ways: a range is stored as a reference, so the
// chart keeps following the cells, and anything else is copied into an array constant. An unusable
// source raises an error before the formula is touched.
void SeriesDataWrite(MacroContext* c, MacroVariable* property, MacroToken source, i32 values) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, property, &sr)) return;
    TokenArray* target = values ? &sr.s->valuesFormula : &sr.s->categoriesFormula;
    // Tested before the other kinds of source, because the code further down would turn what it is
    // given into a constant and lose the link to the cells.
    if (IsRangeHandle(c, source)) {
        RangeTarget from;
        if (!ResolveRangeArgLive(c, source, &from)) return;
        CompileAreaReference(sr.r, from, from.area, target);
        MarkChartChanged(sr.r);
        return;
    }
    // Stays empty unless one of the branches below fills it, so an array of unsupported shape ends
    // in the same type mismatch as a source that is no array.
    CellValue v{};
    const MacroVariable* var = ObjectOf(c, source);
    if (var != nullptr && GetArrayState(var) != MacroScalar) {
        // A macro array: its elements as one row (or rows by columns).
        const i32 dims = GetDimensionCount(var);
        // Worked out from the bounds, which need not start at 0: an array (0 To 4) gives 1 row of
        // 5, and (1 To 2, 1 To 3) gives 2 rows of 3. An array without dimensions gets 0 columns
        // and is refused below.
        const i32 rows = dims == 2 ? var->upperBounds.data[0] - var->lowerBounds.data[0] + 1 : 1;
        const i32 cols = dims >= 1 ? var->upperBounds.data[dims - 1] - var->lowerBounds.data[dims - 1] + 1 : 0;
        // The product is taken in 64 bits so that large bounds cannot wrap, and it must not exceed
        // the elements present, since the loop reads that many of them.
        if ((dims == 1 || dims == 2) && rows > 0 && cols > 0 && i64(rows) * cols <= var->elements.count) {
            SetEmptyArray(&v, u32(rows), u32(cols));
            for (i32 i = 0; i < rows * cols; ++i) {
                CellValue* e = NewCellValue();
                if (e == nullptr || !CellValueArrayAppend(&v.array->elements, e)) {
                    FreeCellValue(&e);
                    break;
                }
                // Filled after the append, through the same pointer; by now the array holds the
                // element and will release it.
                ReadPropertyRef(c, var->elements.data[i], e);
            }
        }
    } else {
        HandleToCellValue(c, source, &v);
    }
    // A single number is refused too; the source has to yield an array. The series keeps its old
    // formula in this case.
    if (v.tag != ValArray) {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    // The array constant's text keeps every digit of the macro's numbers
    // and is read back with all of them.
    KeepDrawnElements(&v);
    // Replaces the array in v by its text, which is why the tag tested before the compile is
    // ValString. That text belongs to v, so v can only be cleared after the compile.
    ArrayValueToText(&v);
    const FormulaSite site{CurrentLanguage, sr.r.t.bookIndex, sr.r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    if (v.tag == ValString) CompileFormula(site, v.text, 'R', &compiled, {.arrayFormula = 0, .exactNumbers = 1});
    ClearValue(&v);
    SwapTokenArrays(target, &compiled);
    ByteBufClear(&compiled.bytes, 1);
    MarkChartChanged(sr.r);
}

void SeriesValuesWrite(MacroContext* c, MacroVariable* p, MacroToken source) { SeriesDataWrite(c, p, source, 1); }
void SeriesXValuesWrite(MacroContext* c, MacroVariable* p, MacroToken source) { SeriesDataWrite(c, p, source, 0); }

// ---- Series.Format: ChartFormat, and the series' fill and line ---------------------------------

void SeriesFormat(MacroContext* c) {
    // The format, fill, line and colour objects hold no data of their own. Each is the same series
    // reference pushed under another kind, so all of them resolve through ResolveSeriesRef and act
    // directly on the series.
    SeriesCall call;
    if (BeginSeries(c, &call)) PushSeriesProperty(c, call.self, MacroClassChartFormat, KindSeriesFormat);
}

// A member of ChartFormat: the object must be a series' format.
i32 BeginChartFormat(MacroContext* c, SeriesCall* call) {
    if (!FetchMacroArgs(c, 1, 1, nullptr, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    // The kind is tested before the series is resolved, so a wrong object gives a type mismatch
    // whatever state its chart is in.
    if (call->self == nullptr || call->self->currentType != KindSeriesFormat) {
        RaiseError(c, ErrTypeMismatch);
        return 0;
    }
    return ResolveSeriesRef(c, call->self, &call->sr);
}

void ChartFormatFill(MacroContext* c) {
    SeriesCall call;
    if (BeginChartFormat(c, &call)) PushSeriesProperty(c, call.self, MacroClassFillFormat, KindSeriesFormatFill);
}

void ChartFormatLine(MacroContext* c) {
    SeriesCall call;
    if (BeginChartFormat(c, &call)) PushSeriesProperty(c, call.self, MacroClassLineFormat, KindSeriesFormatLine);
}

void ChartFormatParent(MacroContext* c) {
    SeriesCall call;
    // Going back to the parent only changes the kind of the reference to that of a plain series;
    // the position it carries stays the same.
    if (BeginChartFormat(c, &call)) PushSeriesProperty(c, call.self, MacroClassSeries, MacroClassSeries);
}

i32 PaletteOf(const Workbook* b, i32 index) {
    // A position outside the palette reads as the colour of entry 0, in line with MarkerColorGet.
    return index >= 0 && index < PaletteSize ? i32(b->palette[index]) : i32(b->palette[0]);
}

// Line chooses the field: 1 the line colour, 0 the fill colour.
template <i32 Line> i32 SeriesRgbGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? PaletteOf(sr.r.t.book, Line ? sr.s->lineColour : sr.s->fillColour) : 0;
}

template <i32 Line> void SeriesRgbLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    // Only the colour position is changed below; the line's pattern and so its visibility stay as
    // they were.
    if (!ResolveSeriesRef(c, p, &sr)) return;
    (Line ? sr.s->lineColour : sr.s->fillColour) = PaletteNearestInTable(sr.r.t.book, COLORREF(u32(value) & 0xFFFFFF));
    MarkChartChanged(sr.r);
}

i32 SeriesArrowGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    // Called only for the error it raises on a dead reference. The answer is the same fixed code
    // for both ends of the line.
    ResolveSeriesRef(c, p, &sr);
    return -2;
}

void SeriesArrowLet(MacroContext* c, MacroVariable* p, i32) {
    SeriesRef sr;
    // The value is accepted and dropped. Nothing in the series changes, so the chart is not marked
    // as changed.
    ResolveSeriesRef(c, p, &sr);
}

i32 SeriesDashGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    static constexpr i32 codes[6] = {1, 4, 2, 5, 6, -2};
    // Held unsigned, so one comparison covers both ends of the table; a pattern past it reads as
    // 1.
    const u32 pattern = sr.s->linePattern;
    return pattern < 6 ? codes[pattern] : 1;
}

void SeriesDashLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    u32 pattern = 0;
    // Eight codes share five patterns, so some read back as another code: 3 is stored as pattern 2
    // and reads as 2, 7 reads as 4 and 8 as 5. Codes not listed, 1 among them, give pattern 0.
    switch (value) {
        case 2:
        case 3: pattern = 2; break;
        case 4:
        case 7: pattern = 1; break;
        case 5:
        case 8: pattern = 3; break;
        case 6: pattern = 4; break;
        default: pattern = 0; break;
    }
    sr.s->linePattern = pattern;
    MarkChartChanged(sr.r);
}

i32 SeriesLineStyleGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    // Derived from the dash pattern, as the series has no field for the style: 1 for pattern 0 and
    // -2 for any other.
    return ResolveSeriesRef(c, p, &sr) ? (sr.s->linePattern == 0 ? 1 : -2) : 0;
}

void SeriesLineStyleLet(MacroContext* c, MacroVariable* p, i32) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // Whatever style is given, the line goes back to pattern 0. Dash style, line style and
    // visibility all live in linePattern, so setting one of them also overwrites the others.
    sr.s->linePattern = 0;
    MarkChartChanged(sr.r);
}

i32 SeriesLineVisibleGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    return ResolveSeriesRef(c, p, &sr) ? sr.s->linePattern != u32(ChartLineNone) : 0;
}

void SeriesLineVisibleLet(MacroContext* c, MacroVariable* p, i32 value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // Showing the line stores pattern 0 and not the pattern it had before it was hidden, because
    // that one was overwritten by ChartLineNone.
    sr.s->linePattern = value ? 0 : u32(ChartLineNone);
    MarkChartChanged(sr.r);
}

double SeriesWeightGet(MacroContext* c, MacroVariable* p) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return 0;
    // Only four weights exist, stored as -1 to 2; any other stored number reads as 0.
    switch (sr.s->lineWeight) {
        case -1: return 0.25;
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        default: return 0;
    }
}

void SeriesWeightLet(MacroContext* c, MacroVariable* p, double value) {
    SeriesRef sr;
    if (!ResolveSeriesRef(c, p, &sr)) return;
    // Picks the step by thresholds, so the value read back is often rounded: 1.4 is stored as 0
    // and reads as 1, 2.5 is stored as 2 and reads as 3, and 0.3 is stored as -1 and reads as
    // 0.25.
    sr.s->lineWeight = value >= 2.5 ? 2 : value >= 1.5 ? 1 : value >= 0.5 ? 0 : -1;
    MarkChartChanged(sr.r);
}

// ---- Member tables ---------------------------------------------------------------------------

// clang-format off
const MemberRow kSeriesCollectionMembers[] = {
    {u"Application", MemberApplication}, {u"Count", SeriesCollectionCount}, {u"Creator", MemberCreator},
    {u"Item", SeriesCollectionItem}, {u"NewSeries", SeriesCollectionNewSeries}, {u"Parent", SeriesCollectionParent},
    {u"Add", nullptr}, {u"Extend", nullptr}, {u"Paste", nullptr},
};
// A row with nullptr gives the name without a handler. A new property needs three things that must
// agree: a row here that pushes its kind, and a getter and a setter installed for that same kind
// in InstallChartSeriesClasses.
const MemberRow kSeriesMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Delete", SeriesDelete},
    {u"HasDataLabels", SeriesHasDataLabels}, {u"MarkerSize", SeriesMarkerSize}, {u"MarkerStyle", SeriesMarkerStyle},
    {u"Name", SeriesName}, {u"Parent", SeriesParent}, {u"PlotOrder", SeriesPlotOrder}, {u"Values", SeriesValues},
    {u"XValues", SeriesXValues},
    {u"Format", SeriesFormat}, {u"BubbleSizes", [](MacroContext* c) { PushSeriesKind(c, KindSeriesBubbleSizes); }},
    {u"MarkerBackgroundColor", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerBackgroundColor); }},
    {u"MarkerBackgroundColorIndex", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerBackgroundColorIndex); }},
    {u"MarkerForegroundColor", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerForegroundColor); }},
    {u"MarkerForegroundColorIndex", [](MacroContext* c) { PushSeriesKind(c, KindSeriesMarkerForegroundColorIndex); }},
    {u"Select", SeriesSelect},
    {u"ApplyDataLabels", nullptr}, {u"AxisGroup", nullptr}, {u"ChartType", nullptr}, {u"ClearFormats", nullptr},
    {u"DataLabels", nullptr}, {u"Formula", nullptr}, {u"Points", nullptr}, {u"Smooth", nullptr},
    {u"Trendlines", nullptr}, {u"Type", nullptr},
    // Known to the language, not built here.
    {u"ApplyPictToEnd", nullptr}, {u"ApplyPictToFront", nullptr}, {u"ApplyPictToSides", nullptr},
    {u"BarShape", nullptr}, {u"Copy", nullptr}, {u"ErrorBar", nullptr}, {u"ErrorBars", nullptr},
    {u"Explosion", nullptr}, {u"FormulaLocal", nullptr}, {u"FormulaR1C1", nullptr}, {u"FormulaR1C1Local", nullptr},
    {u"GeoMappingLevel", nullptr}, {u"GeoProjectionType", nullptr}, {u"Has3DEffect", nullptr},
    {u"HasErrorBars", nullptr}, {u"HasLeaderLines", nullptr}, {u"InvertColor", nullptr},
    {u"InvertColorIndex", nullptr}, {u"InvertIfNegative", nullptr}, {u"IsFiltered", nullptr},
    {u"LeaderLines", nullptr}, {u"ParentDataLabelOption", nullptr}, {u"Paste", nullptr}, {u"PictureType", nullptr},
    {u"PictureUnit2", nullptr}, {u"PlotColorIndex", nullptr}, {u"QuartileCalculationInclusiveMedian", nullptr},
    {u"RegionLabelOptions", nullptr}, {u"Shadow", nullptr},
};
// clang-format on

const MemberRow kChartFormatMembers[] = {
    {u"Application", MemberApplication},
    {u"Creator", MemberCreator},
    {u"Fill", ChartFormatFill},
    {u"Line", ChartFormatLine},
    {u"Parent", ChartFormatParent},
    {u"Adjustments", nullptr},
    {u"AutoShapeType", nullptr},
    {u"Glow", nullptr},
    {u"PictureFormat", nullptr},
    {u"Shadow", nullptr},
    {u"SoftEdge", nullptr},
    {u"TextFrame2", nullptr},
    {u"ThreeD", nullptr},
};

// Filled by InstallChartSeriesClasses and read by the handlers it installs. They need static
// storage because those lambdas capture nothing and run long after the function has returned.
MemberIndex ChartFormatIndex, SeriesCollectionIndex, SeriesIndex;

} // namespace

void ChartSeriesCollection(MacroContext* c) {
    ChartCall call;
    if (!BeginChart(c, 1, 2, kIndexNames, &call)) return;
    // Without an index the collection itself is pushed; with one the call goes straight to the
    // series, by the same rules as SeriesCollectionItem.
    if (IsMissingArg(call.args[1])) {
        PushSeriesCollection(c, MacroClassSeriesCollection, MacroClassSeriesCollection, call.r.t.book, call.r.t.sheet,
                             call.r.obj);
        return;
    }
    double x = 0;
    if (!MacroValueToDouble(c, call.args[1], &x)) return;
    if (!(x >= 1 && x < double(call.r.chart->series.count) + 1)) {
        RaiseError(c, ErrSubscript);
        return;
    }
    PushSeries(c, MacroClassSeries, MacroClassSeries, ChartRecords(call.r), i32(x) - 1);
}

// Runs a member of a series' fill, line or colour object. The result 0 means that the object is of
// another kind and nothing was fetched or raised, so the caller can still handle it; 1 means that
// the call is dealt with, even if it ended in an error.
i32 RunSeriesFormatMember(MacroContext* c, i32 member) {
    const MacroVariable* v = PeekCallObject(c);
    if (v == nullptr) return 0;
    const MacroToken t = v->currentType;
    const bool fill = t == KindSeriesFormatFill, line = t == KindSeriesFormatLine;
    const bool fillColor = t == KindSeriesFormatFillForeColor, lineColor = t == KindSeriesFormatLineForeColor;
    if (!fill && !line && !fillColor && !lineColor) return 0;
    SeriesCall call;
    // The object is known to be a series' format by now, so a failure here still counts as
    // handled.
    if (!BeginSeries(c, &call)) return 1;
    auto push = [&](MacroToken declared, MacroToken kind) { PushSeriesProperty(c, call.self, declared, kind); };
    switch (member) {
        case SfFillForeColor:
            // Each case accepts only the kinds of object that have the member. A wrong pairing,
            // such as RGB asked of a fill instead of its colour, breaks out to the type mismatch
            // at the end.
            if (fill) return push(MacroClassColorFormat, KindSeriesFormatFillForeColor), 1;
            break;
        case SfLineForeColor:
            if (line) return push(MacroClassColorFormat, KindSeriesFormatLineForeColor), 1;
            break;
        case SfRGB:
            // A value property is pushed with its own kind as the declared type as well, whereas
            // the object members above pass the class of the object they give.
            if (fillColor) return push(KindSeriesFormatFillForeColorRGB, KindSeriesFormatFillForeColorRGB), 1;
            if (lineColor) return push(KindSeriesFormatLineForeColorRGB, KindSeriesFormatLineForeColorRGB), 1;
            break;
        case SfColorParent:
            if (fillColor) return push(MacroClassFillFormat, KindSeriesFormatFill), 1;
            if (lineColor) return push(MacroClassLineFormat, KindSeriesFormatLine), 1;
            break;
        case SfFormatParent:
            if (fill || line) return push(MacroClassChartFormat, KindSeriesFormat), 1;
            break;
        default:
            if (line) {
                static constexpr MacroToken kinds[] = {KindSeriesFormatLineBeginArrowheadStyle,
                                                       KindSeriesFormatLineDashStyle,
                                                       KindSeriesFormatLineEndArrowheadStyle,
                                                       KindSeriesFormatLineStyle,
                                                       KindSeriesFormatLineVisible,
                                                       KindSeriesFormatLineWeight};
                // The member numbers from SfBeginArrowheadStyle on must run without gaps in the
                // order of this table. A member added to that run needs its kind at the matching
                // place.
                const MacroToken kind = kinds[member - SfBeginArrowheadStyle];
                return push(kind, kind), 1;
            }
            break;
    }
    RaiseError(c, ErrTypeMismatch);
    return 1;
}

void InstallChartSeriesClasses(MacroObjectModel* model) {
    // The three indexes are built before the handlers that search them are put into the model.
    BuildMemberIndex(&SeriesCollectionIndex, kSeriesCollectionMembers);
    BuildMemberIndex(&SeriesIndex, kSeriesMembers);
    BuildMemberIndex(&ChartFormatIndex, kChartFormatMembers);
    model->members[MemberSlotChartFormat] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, ChartFormatIndex, w); };
    model->members[MemberSlotSeriesCollection] = [](MacroContext* c, MacroToken w) {
        RunMemberOf(c, SeriesCollectionIndex, w);
    };
    model->members[MemberSlotSeries] = [](MacroContext* c, MacroToken w) { RunMemberOf(c, SeriesIndex, w); };
    // The accessor tables are indexed by a slot worked out from the kind, so the getter and the
    // setter of a property must be stored under the same kind.
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    // The name goes into newTextGet because SeriesNameGet makes a new text on each call, unlike
    // the bubble sizes, which lend out a buffer.
    model->newTextGet[slot(KindSeriesName)] = SeriesNameGet;
    model->textLet[slot(KindSeriesName)] = SeriesNameLet;
    model->intGet[slot(KindSeriesPlotOrder)] = PlotOrderGet;
    model->intLet[slot(KindSeriesPlotOrder)] = PlotOrderLet;
    model->intGet[slot(KindSeriesHasDataLabels)] = HasDataLabelsGet;
    model->intLet[slot(KindSeriesHasDataLabels)] = HasDataLabelsLet;
    model->intGet[slot(KindSeriesMarkerSize)] = MarkerSizeGet;
    model->intLet[slot(KindSeriesMarkerSize)] = MarkerSizeLet;
    // The template argument must match the kind: 0 for foreground and fill, 1 for background and
    // line. A mismatch would compile and quietly change the other colour.
    model->intGet[slot(KindSeriesMarkerForegroundColorIndex)] = MarkerColorIndexGet<0>;
    model->intLet[slot(KindSeriesMarkerForegroundColorIndex)] = MarkerColorIndexLet<0>;
    model->intGet[slot(KindSeriesMarkerBackgroundColorIndex)] = MarkerColorIndexGet<1>;
    model->intLet[slot(KindSeriesMarkerBackgroundColorIndex)] = MarkerColorIndexLet<1>;
    model->intGet[slot(KindSeriesMarkerForegroundColor)] = MarkerColorGet<0>;
    model->intLet[slot(KindSeriesMarkerForegroundColor)] = MarkerColorLet<0>;
    model->intGet[slot(KindSeriesMarkerBackgroundColor)] = MarkerColorGet<1>;
    model->intLet[slot(KindSeriesMarkerBackgroundColor)] = MarkerColorLet<1>;
    model->borrowedGet[slot(KindSeriesBubbleSizes)] = BubbleSizesGet;
    model->textLet[slot(KindSeriesBubbleSizes)] = BubbleSizesLet;
    model->intGet[slot(KindSeriesMarkerStyle)] = MarkerStyleGet;
    model->intLet[slot(KindSeriesMarkerStyle)] = MarkerStyleLet;
    model->intGet[slot(KindSeriesFormatFillForeColorRGB)] = SeriesRgbGet<0>;
    model->intLet[slot(KindSeriesFormatFillForeColorRGB)] = SeriesRgbLet<0>;
    model->intGet[slot(KindSeriesFormatLineForeColorRGB)] = SeriesRgbGet<1>;
    model->intLet[slot(KindSeriesFormatLineForeColorRGB)] = SeriesRgbLet<1>;
    model->intGet[slot(KindSeriesFormatLineBeginArrowheadStyle)] = SeriesArrowGet;
    model->intLet[slot(KindSeriesFormatLineBeginArrowheadStyle)] = SeriesArrowLet;
    model->intGet[slot(KindSeriesFormatLineEndArrowheadStyle)] = SeriesArrowGet;
    model->intLet[slot(KindSeriesFormatLineEndArrowheadStyle)] = SeriesArrowLet;
    model->intGet[slot(KindSeriesFormatLineDashStyle)] = SeriesDashGet;
    model->intLet[slot(KindSeriesFormatLineDashStyle)] = SeriesDashLet;
    model->intGet[slot(KindSeriesFormatLineStyle)] = SeriesLineStyleGet;
    model->intLet[slot(KindSeriesFormatLineStyle)] = SeriesLineStyleLet;
    model->intGet[slot(KindSeriesFormatLineVisible)] = SeriesLineVisibleGet;
    model->intLet[slot(KindSeriesFormatLineVisible)] = SeriesLineVisibleLet;
    model->doubleGet[slot(KindSeriesFormatLineWeight)] = SeriesWeightGet;
    model->doubleLet[slot(KindSeriesFormatLineWeight)] = SeriesWeightLet;
    // Values and XValues are arrays and bypass the slot tables. One reader serves both and is told
    // which by its last argument, while writing has a function for each.
    model->SeriesValuesGet = SeriesValuesRead;
    model->SeriesValuesLet = SeriesValuesWrite;
    model->SeriesXValuesLet = SeriesXValuesWrite;
}
