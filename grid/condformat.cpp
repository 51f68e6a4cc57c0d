// Conditional formats.
#include "grid/condformat.h"

#include "formula/evaluator.h"
#include "foundation/numcompare.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The value of a formula for a cell of the active sheet; a reference or
// array result does not count as a usable value.
bool EvaluateAt(const TokenArray* tokens, i32 row, i32 col, CellValue* out) {
    *out = CellValue{};
    // A missing formula succeeds with an empty value, so a rule without one compares the cell with
    // empty instead of failing.
    if (tokens == nullptr || tokens->tokenBytes == 0) return true; // absent: empty
    const Workbook* b = ActiveBook();
    if (b == nullptr) return false;
    EvalContext ctx{CurrentBook, b->activeSheet, row, col, 0};
    if (!CheckEvalStackThenEvaluate(tokens, out, &ctx)) return false;
    switch (out->tag) {
        case ValEmpty:
        case ValNumber:
        case ValString:
        case ValBoolean:
        case ValError: return true;
        default: ClearValue(out); return false;
    }
}

// A formula rule holds for the boolean TRUE alone: a result of 1 is a number and does not count. A
// cell-value rule evaluates one or two operands at the cell and leaves the comparison to
// CondValueGreater and CondValuesEqual.
bool Holds(const CondFormatRule* r, i32 row, i32 col, const CellValue* v) {
    if (r->type == CondRuleFormula) {
        CellValue result{};
        const bool ok = EvaluateAt(&r->formula1, row, col, &result);
        const bool holds = ok && result.tag == ValBoolean && result.boolean != 0;
        ClearValue(&result);
        return holds;
    }
    // A cell that shows an error satisfies no cell-value rule, not even the unequal one.
    if (r->type != CondRuleCellValue || v->tag == ValError) return false;
    CellValue a{}, b{};
    bool holds = false;
    // Operators 1 and 2 test a range and need both operands; the others never evaluate formula2.
    const bool two = r->op == 1 || r->op == 2;
    if (EvaluateAt(&r->formula1, row, col, &a) && a.tag != ValError &&
        (!two || (EvaluateAt(&r->formula2, row, col, &b) && b.tag != ValError))) {
        switch (r->op) {
            // Both bounds belong to the range: with 5 and 10 a cell of 5 holds, since 5 > 5 and 5
            // > 10 are both false.
            case 1: holds = !CondValueGreater(&a, v) && !CondValueGreater(v, &b); break;
            case 2: holds = CondValueGreater(&a, v) || CondValueGreater(v, &b); break;
            case 3: holds = CondValuesEqual(v, &a); break;
            case 4: holds = !CondValuesEqual(v, &a); break;
            case 5: holds = CondValueGreater(v, &a); break;
            case 6: holds = CondValueGreater(&a, v); break;
            case 7: holds = !CondValueGreater(&a, v); break;
            case 8: holds = !CondValueGreater(v, &a); break;
            default: break;
        }
    }
    // Reached on every path past the type test, also when b was never evaluated and is still
    // empty.
    ClearValue(&a);
    ClearValue(&b);
    return holds;
}

} // namespace

// Across types numbers rank below texts and texts below booleans, while an empty value stands at 0
// against a number. So empty > -1 holds, and so does "a" > 99; an error is greater than nothing.
i32 CondValueGreater(const CellValue* a, const CellValue* b) {
    switch (a->tag) {
        case ValEmpty: return b->tag == ValNumber && b->number < 0;
        case ValNumber: return (b->tag == ValEmpty && a->number > 0) || (b->tag == ValNumber && a->number > b->number);
        case ValString:
            if (b->tag == ValEmpty) return a->text != nullptr && a->text[0] != 0;
            if (b->tag == ValNumber) return 1;
            // A null text compares as an empty one, and case is ignored.
            if (b->tag == ValString)
                return _wcsicmp(a->text != nullptr ? a->text : u"", b->text != nullptr ? b->text : u"") > 0;
            return 0;
        case ValBoolean:
            if (b->tag == ValEmpty || b->tag == ValNumber || b->tag == ValString) return 1;
            return b->tag == ValBoolean && a->boolean && !b->boolean;
        default: return 0;
    }
}

// Holds passes the cell's value first, so a blank cell equals 0, an empty text and FALSE. Other
// pairs of different types are unequal: the text "1" is not the number 1.
i32 CondValuesEqual(const CellValue* a, const CellValue* b) {
    switch (a->tag) {
        case ValEmpty:
            return b->tag == ValEmpty || (b->tag == ValNumber && b->number == 0) ||
                   (b->tag == ValString && (b->text == nullptr || b->text[0] == 0)) ||
                   (b->tag == ValBoolean && !b->boolean);
        case ValNumber: return b->tag == ValNumber && ApproxEqual(a->number, b->number);
        case ValString:
            return b->tag == ValString &&
                   _wcsicmp(a->text != nullptr ? a->text : u"", b->text != nullptr ? b->text : u"") == 0;
        case ValBoolean: return b->tag == ValBoolean && (a->boolean != 0) == (b->boolean != 0);
        default: return 0;
    }
}

const CondFormatRule* FindCondFormatRule(const SheetGrid* g, i32 row, i32 col, const CellValue* value) {
    if (g == nullptr) return nullptr;
    const CellValue empty{};
    // A caller without a value means a blank cell.
    if (value == nullptr) value = &empty;
    for (i32 i = 0; i < g->condFormats.count; ++i) {
        const CondFormat* f = g->condFormats.data[i];
        bool covers = false;
        for (i32 k = 0; k < f->areas.count && !covers; ++k) covers = AreaContainsCell(f->areas.data[k], row, col);
        if (!covers) continue;
        for (i32 k = 0; k < f->rules.count; ++k)
            if (Holds(f->rules.data[k], row, col, value)) return f->rules.data[k];
        return nullptr; // only the first format that covers the cell counts
    }
    return nullptr;
}
