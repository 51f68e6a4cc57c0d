/*
 * Checks the database functions, which pick records of a headed table by a criteria range and
 * aggregate one field of them. The fixture writes the table to A1:C5 and several criteria blocks
 * beside it; the Put helpers count rows and columns from zero, so (0, 4) is E1. The test runs the
 * shared cases first and then adds cells and an error, so the later checks depend on that order.
 */
#include <cmath>

#include "tests/functions/fixture.h"

namespace {

class AhDatabaseTest : public FunctionsTest {
  protected:
    void SetUp() override {
        FunctionsTest::SetUp();
        const char16_t* names[] = {u"Ann", u"Bob", u"Annette", u"Carl"};
        const double ages[] = {25, 35, 45, 50};
        const double scores[] = {1, 2, 3, 4};
        PutText(0, 0, u"Name");
        PutText(0, 1, u"Age");
        PutText(0, 2, u"Score");
        for (int i = 0; i < 4; ++i) {
            PutText(i + 1, 0, names[i]);
            Put(i + 1, 1, ages[i]);
            Put(i + 1, 2, scores[i]);
        }
        PutText(0, 4, u"Age");     // E1
        PutText(1, 4, u">30");     // E2
        PutText(0, 5, u"Score");   // F1
        PutText(1, 5, u"score");   // F2
        PutText(0, 6, u"Height");  // G1
        PutText(0, 7, u"Name");    // H1
        PutText(0, 8, u"Age");     // I1
        PutText(1, 7, u"Ann");     // H2
        PutText(2, 8, u">40");     // I3
        PutText(0, 9, u"Nothing"); // J1: a header that names no field
        PutText(1, 9, u"x");       // J2
    }
};

TEST_F(AhDatabaseTest, RecordLoop) {
    // E1:E2 picks Bob, Annette and Carl, whose scores give 2 + 3 + 4 = 9. In H1:I3 the rows are
    // alternatives and blank cells restrict nothing: "Ann" also matches Annette by prefix, ">40"
    // matches Annette and Carl, and Annette counts once, so 1 + 3 + 4 = 8.
    static const FormulaCase cases[] = {
        {u"=DSUM(A1:C5,F1,E1:E2)", "9"},          {u"=DSUM(A1:C5,3,E1:E2)", "9"},
        {u"=DSUM(A1:C5,F2,E1:E2)", "9"},          {u"=DSUM(A1:C5,4,E1:E2)", "#VALUE!"},
        {u"=DSUM(A1:C5,0,E1:E2)", "#VALUE!"},     {u"=DSUM(A1:C5,FALSE,E1:E2)", "#VALUE!"},
        {u"=DSUM(A1:C5,G1,E1:E2)", "#VALUE!"},    {u"=DSUM(A1:C5,3,H1:I3)", "8"},
        {u"=DSUM(A1:C5,3,J1:J2)", "10"},          {u"=DSUM(A1:C5,3,E1)", "#VALUE!"},
        {u"=DSUM(5,3,E1:E2)", "#REF!"},           {u"=DSUM(A1:C5,3,5)", "#VALUE!"},
        {u"=DGET(A1:C5,1,H1:I2)", "#NUM!"},       {u"=DGET(A1:C5,\"Age\",E1:E2)", "#NUM!"},
        {u"=DCOUNT(A1:C5,,E1:E2)", "3"},          {u"=DCOUNT(A1:C5,1,E1:E2)", "0"},
        {u"=DCOUNTA(A1:C5,1,E1:E2)", "3"},        {u"=DAVERAGE(A1:C5,3,E1:E2)", "3"},
        {u"=DMAX(A1:C5,3,E1:E2)", "4"},           {u"=DMIN(A1:C5,3,E1:E2)", "2"},
        {u"=DPRODUCT(A1:C5,3,E1:E2)", "24"},      {u"=DVAR(A1:C5,3,A1:A5)=5/3", "TRUE"},
        {u"=DVARP(A1:C5,3,A1:A5)", "1.25"},       {u"=DSTDEV(A1:C5,3,A1:A5)=SQRT(5/3)", "TRUE"},
        {u"=DAVERAGE(A1:C5,1,E1:E2)", "#DIV/0!"}, {u"=DMAX(A1:C5,1,E1:E2)", "0"},
        {u"=DSUM(A1:C5,1,E1:E2)", "0"},
    };
    CHECK_CASES(cases);
    PutText(4, 7, u"Carl");  // H5, below the criteria
    PutText(1, 11, u"Name"); // L2
    PutText(2, 11, u"Carl"); // L3
    EXPECT_EQ("\"Carl\"", Eval(u"=DGET(A1:C5,1,L2:L3)", 20, 20));
    EXPECT_EQ("#VALUE!", Eval(u"=DGET(A1:C5,1,E1:E1)", 20, 20));
    // C5 is the score of Carl, who passes >30, so the error has to surface in the sum. This comes
    // last because the cases above read that cell as 4.
    PutError(4, 2, ErrNA);
    EXPECT_EQ("#N/A", Eval(u"=DSUM(A1:C5,3,E1:E2)", 20, 20));
}

} // namespace
