// The formula engine's tests run without the worksheet functions: this
// program registers a body table of its own with the two functions the
// evaluation and recalculation tests call, SUM and RAND.  Every other
// catalogued function evaluates to #NAME?, as one whose body is not built.
#include <gtest/gtest.h>

#include "formula/dispatch.h"
#include "formula/valuewalk.h"
#include "model/coercion.h"

namespace {

struct Total {
    double sum;
    CellValue* error;
};

// Inside references and arrays only numbers count; an error ends the walk.
i32 AddNumber(const CellValue* v, void* state) {
    Total* t = static_cast<Total*>(state);
    if (v->tag == ValNumber)
        t->sum += v->number;
    else if (v->tag == ValError) {
        CopyValue(t->error, v);
        return 0;
    }
    return 1;
}

// SUM's rules: numbers add up, text and booleans given directly are
// converted, the first error is the result, references and arrays are
// walked.
void TestSUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Total t{0, result};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValEmpty: break;
            case ValString:
            case ValBoolean:
                CoerceValue(a, ValNumber, ctx);
                if (a->tag != ValNumber) {
                    CopyValue(result, a);
                    return;
                }
                t.sum += a->number;
                break;
            case ValNumber: t.sum += a->number; break;
            case ValError: CopyValue(result, a); return;
            default:
                if (!WalkReferenceValues(a, ctx, AddNumber, &t, result)) return;
                break;
        }
    }
    SetNumber(result, t.sum);
}

// A value in [0, 1); the tests multiply it by zero.
void TestRAND(CellValue*, i32, CellValue* result, const EvalContext*) { SetNumber(result, 0.5); }

const FunctionBodyRow TestBodies[] = {
    {FunctionSpaceBuiltin, 0x0004, TestSUM},
    {FunctionSpaceBuiltin, 0x003F, TestRAND},
};

class FunctionBodies : public ::testing::Environment {
  public:
    void SetUp() override { RegisterFunctionBodies(TestBodies); }
};

const ::testing::Environment* const Installed = ::testing::AddGlobalTestEnvironment(new FunctionBodies);

} // namespace
