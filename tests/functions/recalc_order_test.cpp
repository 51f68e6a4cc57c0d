// Whole recalculations in the order of the last one, with references found
// at calculation time.
#include "formula/recalc.h"
#include "tests/functions/fixture.h"

using RecalcOrderTest = FunctionsTest;

// A whole calculation after the first takes the cells in the order the
// first finished them; a cell read that the order has not reached yet (a
// reference found at calculation time) is calculated when it is read.
TEST_F(RecalcOrderTest, WholeCalculationsFollowTheLastOrder) {
    // Three chains down columns A to C, each column's first cell reading the
    // last of the column before; D1 reads the cell E1 names.
    Put(0, 0, 1);
    for (i32 col = 0; col < 3; ++col)
        for (i32 r = col == 0 ? 1 : 0; r < 40; ++r) {
            const std::string from = r == 0 ? std::string(1, char('A' + col - 1)) + "40"
                                            : std::string(1, char('A' + col)) + std::to_string(r);
            const std::string text = "=" + from + "+1";
            PutFormula(r, col, std::u16string(text.begin(), text.end()).c_str());
        }
    PutText(0, 4, u"A5");
    PutFormula(0, 3, u"=INDIRECT(E1)");
    CalculateAllWorkbooks(0);
    EXPECT_EQ("120", ValueAt(39, 2));
    EXPECT_EQ("5", ValueAt(0, 3));
    struct Step {
        double a1;
        const char16_t* target;
        const char* c40;
        const char* d1;
    };
    // clang-format off
    const Step kSteps[] = {
        {10, u"C40", "129", "129"},
        {2, u"B7", "121", "48"},
        {-5, u"C40", "114", "114"},
    };
    // clang-format on
    for (const Step& step : kSteps) {
        SetNumber(&FindCell(Grid(), 0, 0)->value, step.a1);
        PutText(0, 4, step.target);
        CalculateAllWorkbooks(0);
        EXPECT_EQ(120, RecalcEvaluatedCount);
        EXPECT_EQ(step.c40, ValueAt(39, 2));
        EXPECT_EQ(step.d1, ValueAt(0, 3));
    }
}
