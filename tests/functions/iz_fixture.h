// Formula -> value tables over the evaluator's test workbook.
#pragma once

#include "functions/bodies.h"
#include "tests/formula/evaluator_fixture.h"

struct FormulaCase {
    const char16_t* formula;
    const char* expected;
};

class IzFixture : public EvalFixture {
protected:
    // Each formula is evaluated for cell (row, col) of the first sheet.
    void CheckAll(std::initializer_list<FormulaCase> cases, i32 row = 0, i32 col = 10) {
        for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, row, col)) << U8(c.formula);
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
