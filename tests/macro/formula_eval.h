// Formula text evaluated for a cell of a workbook's first sheet, and a
// value shown as a short text, for the tests of worksheet formulas that call
// Function procedures.
#pragma once

#include <cstdio>
#include <string>

#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "model/cellvalue.h"
#include "model/coercion.h"
#include "tests/macro/language/narrow.h"

namespace formulaeval {

// Numbers as %.15g, texts quoted, TRUE/FALSE, errors as '#' and their number.
inline std::string Show(const CellValue* v) {
    switch (v->tag) {
        case ValEmpty: return "empty";
        case ValNumber: {
            char b[40];
            snprintf(b, sizeof b, "%.15g", v->number);
            return b;
        }
        case ValString: return "\"" + Narrow(v->text) + "\"";
        case ValBoolean: return v->boolean ? "TRUE" : "FALSE";
        case ValError: return "#" + std::to_string(v->error);
        default: return "tag " + std::to_string(v->tag);
    }
}

// The value of the formula for cell (row, column) of the book's first
// sheet, a reference reduced to one value.
inline std::string Eval(i32 book, const char16_t* formula, i32 row = 9, i32 column = 9) {
    TokenArray t{};
    CompileFormula({0, book, 0, 0, 0, 1}, formula, 'V', &t);
    CellValue v{};
    EvalContext ctx{book, 0, row, column, 0};
    CheckEvalStackThenEvaluate(&t, &v, &ctx);
    DerefToValueOrArray(&v, &ctx);
    std::string out = Show(&v);
    ClearValue(&v);
    InitTokenArray(&t);
    return out;
}

} // namespace formulaeval
