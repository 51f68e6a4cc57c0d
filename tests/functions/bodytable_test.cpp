// The one table from function numbers to bodies, as the formula engine
// sees it once the table is registered.
#include "formula/catalogue.h"
#include "formula/dispatch.h"
#include "functions/bodytable.h"
#include "tests/formula/evaluator_fixture.h"

namespace {

class BodyTableTest : public EvalFixture {};

TEST_F(BodyTableTest, UnbuiltBodiesAreListedAndGiveName) {
    // Every catalogued function has a row in the one table.
    i32 rows[3] = {0, 0, 0};
    for (i32 i = 0; i < FunctionBodyTableCount; ++i) rows[FunctionBodyTable[i].space]++;
    EXPECT_EQ(kFunctionDescriptorCount, rows[0]);
    EXPECT_EQ(kAddinFunctionCount, rows[1]);
    EXPECT_EQ(kNewerFunctionCount, rows[2]);
    // A catalogued function whose body is not built yet gives #NAME?.
    for (i32 i = 0; i < FunctionBodyTableCount; ++i) {
        const FunctionBodyRow* row = &FunctionBodyTable[i];
        if (row->body != nullptr) continue;
        CellValue r{};
        EvalContext c{bookIndex, 0, 0, 0, 0};
        DispatchBuiltinFunction(row->space, row->id, nullptr, 0, &r, &c);
        EXPECT_EQ("#NAME?", Show(&r));
        break;
    }
    // A number no catalogue carries leaves the result as it was.
    CellValue r{};
    SetNumber(&r, 4);
    EvalContext ctx{bookIndex, 0, 0, 0, 0};
    DispatchBuiltinFunction(0, 0x7777, nullptr, 0, &r, &ctx);
    EXPECT_EQ("4", Show(&r));
    // Unsupported macro commands and the Thai functions have their shared bodies.
    EXPECT_EQ("FALSE", Eval(u"=FALSE()"));
    EXPECT_EQ("#N/A", Eval(u"=NA()"));
    EXPECT_NE(nullptr, FindFunctionBody(0, 0x8000 + 0x0002)); // OPEN.LINKS
}

} // namespace
