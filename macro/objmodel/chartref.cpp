// The chart reference the chart files share: resolving it, the member call
// on a chart, the change mark, the pushes and the compiled series parts.
// Relies on the payload resolvers of the runtime and on the formula
// compiler.
#include <string>

#include "formula/compiler.h"
#include "macro/objmodel/chartref.h"
#include "macro/runtime/args.h"
#include "macro/runtime/objects.h"
#include "model/chart.h"
#include "model/host.h"
#include "model/reftext.h"

ChartRef ChartRefOf(const PayloadRecords& p) {
    return {.t = TargetOf(p), .obj = p.object, .objIndex = p.objectIndex, .chart = p.chart};
}

PayloadRecords ChartRecords(const ChartRef& r) { return RecordsOf(r.t, r.obj); }

i32 ResolveChartRef(MacroContext* c, const MacroVariable* v, ChartRef* r) {
    PayloadRecords p;
    if (v != nullptr) ResolveChart(v, &p);
    *r = ChartRefOf(p);
    const RangeTarget& t = r->t;
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || r->chart == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

i32 BeginChart(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, ChartCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveChartRef(c, call->self, &call->r);
}

void MarkChartChanged(const ChartRef& r) {
    MarkWorkbookChanged(r.t.book);
    if (!IsActiveTarget(r.t)) return;
    if (r.obj == nullptr)
        Host.InvalidateGridRect();
    else
        Host.RefreshDrawingObjects();
}

void PushChartOf(MacroContext* c, const ChartRef& r) {
    PushChart(c, MacroClassChart, MacroClassChart, r.t.book, r.t.sheet, r.obj);
}

void PushChartKind(MacroContext* c, MacroToken kind) {
    ChartCall call;
    if (BeginChart(c, 1, 1, nullptr, &call)) PushChart(c, kind, kind, call.r.t.book, call.r.t.sheet, call.r.obj);
}

void SelectChartElement(MacroContext* c, Chart* chart, i32 kind, i32 index) {
    chart->selectionKind = kind;
    chart->selectionIndex = index;
    chart->selectionPoint = 0;
    PushBoolean(c, MacroTypeBoolean, 1);
}

void CompileAreaReference(const ChartRef& r, const RangeTarget& source, const Area& area, TokenArray* out) {
    i32 flags = RefTextA1 | RefTextSheet;
    if (source.bookIndex != r.t.bookIndex) flags |= RefTextBookAndSheet;
    const std::u16string text = FormatReferenceText(source.bookIndex, source.sheetIndex, &area, flags, 0, 0);
    const FormulaSite site{0, r.t.bookIndex, r.t.sheetIndex, 0, 0, 1};
    TokenArray compiled{};
    InitTokenArray(&compiled);
    CompileFormula(site, text.c_str(), 'R', &compiled);
    SwapTokenArrays(out, &compiled);
    ByteBufClear(&compiled.bytes, 1);
}
