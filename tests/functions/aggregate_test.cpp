/*
 * Places a few numbers and one error in a sheet, then evaluates AGGREGATE formulas against them
 * and compares the results with expected texts. The cells have to be filled before the cases run.
 * The cases cover the skipping of errors, empty ranges, and arguments that are missing, surplus or
 * out of range.
 */
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, Aggregate) {
    Put(0, 0, 1);                                                           // A1
    // Option 6 skips this error, so the sum is 1 + 2 = 3 and the count 2. Option 4 keeps it, so
    // the count is 3.
    PutError(1, 0, ErrDivZero);                                             // A2
    Put(2, 0, 2);                                                           // A3
    // 2 and 3 both occur twice and the mode is the first, 2. The median is (2 + 3) / 2 = 2.5.
    for (int r = 0; r < 6; ++r) Put(r, 1, (double[]){1, 2, 2, 3, 3, 4}[r]); // B1:B6
    // The exclusive percentile takes position k * (4 + 1): 0.8 gives 4, the last value, while 0.1
    // gives 0.5, before the first, hence #NUM!.
    for (int r = 0; r < 4; ++r) Put(r, 2, r + 1);                           // C1:C4
    static const FormulaCase cases[] = {
        {u"=AGGREGATE(9,6,A1:A3)", "3"},        {u"=AGGREGATE(3,4,A1:A3)", "3"},
        {u"=AGGREGATE(3,6,A1:A3)", "2"},        {u"=AGGREGATE(20,0,A1)", "#VALUE!"},
        {u"=AGGREGATE(9,8,A1)", "#VALUE!"},     {u"=AGGREGATE(1.9,6,A1:A3)", "1.5"},
        {u"=AGGREGATE(1,0,F1:F3)", "#DIV/0!"},  {u"=AGGREGATE(4,0,F1:F3)", "0"},
        {u"=AGGREGATE(12,0,F1:F3)", "#NUM!"},   {u"=AGGREGATE(13,0,F1:F3)", "#N/A"},
        {u"=AGGREGATE(9,0,5)", "#VALUE!"},      {u"=AGGREGATE(9,0,{1,2})", "#VALUE!"},
        {u"=AGGREGATE(13,0,B1:B6)", "2"},       {u"=AGGREGATE(13,0,C1:C3)", "#N/A"},
        {u"=AGGREGATE(12,0,B1:B6)", "2.5"},     {u"=AGGREGATE(14,0,C1:C4,1)", "4"},
        {u"=AGGREGATE(14,0,C1:C4)", "#VALUE!"}, {u"=AGGREGATE(14,0,C1:C4,1,2)", "#VALUE!"},
        {u"=AGGREGATE(14,0,C1:C4,5)", "#NUM!"}, {u"=AGGREGATE(15,0,C1:C4,2)", "2"},
        {u"=AGGREGATE(16,0,C1:C4,1)", "4"},     {u"=AGGREGATE(16,0,C1:C4,0.5)", "2.5"},
        {u"=AGGREGATE(17,0,C1:C4,4)", "4"},     {u"=AGGREGATE(17,0,C1:C4,5)", "#NUM!"},
        {u"=AGGREGATE(18,0,C1:C4,0.8)", "4"},   {u"=AGGREGATE(18,0,C1:C4,0.1)", "#NUM!"},
        {u"=AGGREGATE(19,0,C1:C4,0)", "#NUM!"}, {u"=AGGREGATE(10,0,C1:C4)=5/3", "TRUE"},
        {u"=AGGREGATE(#N/A,0,C1:C4)", "#N/A"},
    };
    CHECK_CASES(cases);
}

} // namespace
