// Formula -> value tables over the evaluator's test workbook, checked as
// text (CheckAll, Check) or to 12 significant digits (CheckNear), and a
// straight call of a body (Call).
#pragma once

#include <cmath>

#include "functions/bodies.h"
#include "tests/formula/evaluator_fixture.h"

struct FormulaCase {
    const char16_t* formula;
    const char* expected;
};

class FunctionsTest : public EvalFixture {
  protected:
    // Each formula is evaluated for cell (row, col) of the first sheet.
    void CheckAll(std::initializer_list<FormulaCase> cases, i32 row = 0, i32 col = 10) {
        for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, row, col)) << U8(c.formula);
    }
    void Check(const FormulaCase* cases, size_t n, i32 row = 20, i32 col = 20) {
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(cases[i].expected, Eval(cases[i].formula, row, col)) << U8(cases[i].formula);
    }
    // Numbers compared to 12 significant digits.
    void CheckNear(const char16_t* formula, double expected) {
        std::string s = Eval(formula, 20, 20);
        char* end = nullptr;
        double x = strtod(s.c_str(), &end);
        ASSERT_TRUE(end != s.c_str() && *end == 0) << U8(formula) << " gave " << s;
        EXPECT_NEAR(expected, x, 1e-12 * (1 + std::fabs(expected))) << U8(formula);
    }
    // Calls a body straight, for the cases the evaluator settles before a
    // body is reached (IF's branches, reference classes).
    std::string Call(FunctionBody body, std::initializer_list<CellValue> in, i32 row = 0, i32 col = 10) {
        CellValue args[MaxFunctionArguments] = {};
        i32 n = 0;
        for (const CellValue& v : in) CopyValue(&args[n++], &v);
        CellValue result{};
        EvalContext ctx{bookIndex, 0, row, col, 0};
        body(args, n, &result, &ctx);
        for (i32 i = 0; i < n; ++i) ClearValue(&args[i]);
        std::string s = Show(&result);
        ClearValue(&result);
        return s;
    }
    static CellValue Num(double x) {
        CellValue v{};
        SetNumber(&v, x);
        return v;
    }
    static CellValue Bool(u32 b) {
        CellValue v{};
        SetBoolean(&v, b);
        return v;
    }
    static CellValue Empty() { return CellValue{}; }
};

#define CHECK_CASES(cases) Check(cases, sizeof(cases) / sizeof(cases[0]))
