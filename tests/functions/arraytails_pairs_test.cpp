// Pairs of arrays, regressions, matrices and timelines over arrays with a
// tail: each gives what the whole arrays give, in work that follows the
// stored rows.
#include <string>
#include <utility>
#include <vector>

#include "numeric/statistics.h"
#include "tests/functions/arraytails_fixture.h"

namespace {

// Adds timeline data to the shared fixture, whose TearDown puts ArrayTailFrom back after a test
// has forced tails on small references.
class PairsTails : public ArrayTails {
  protected:
    // Sheet2 E1:F8, dates with repeats and their values, for the timeline
    // functions; the empty places below are dates of 0.
    void PutTimeline() {
        // The dates are out of order, 2 and 3 occur twice with different values, and row 7 holds a
        // real 0. That 0 falls among the dates of 0 read from the empty cells below: over E1:E40
        // there are 33 of them, one stored and 32 empty.
        const double dates[] = {3, 1, 2, 2, 5, 4, 0, 3};
        const double values[] = {4, 1, 2, 8, 3, 2, 6, 5};
        // Columns 4 and 5 are E and F, counted from 0, and the last argument selects Sheet2.
        // PutMixedColumns writes only A to D, so the two sets of data can stand on the sheet
        // together.
        for (i32 r = 0; r < 8; ++r) {
            Put(r, 4, dates[r], 1);
            Put(r, 5, values[r], 1);
        }
    }
};

// The order the timeline functions sorted their entries in before: the
// least remaining entry (by date, then value) swapped to the front.
std::vector<std::pair<double, double>> SelectionSorted(std::vector<double> d, std::vector<double> v) {
    // Both vectors are taken by value because the sort swaps inside them; they must be of equal
    // length, as only the dates are counted.
    const size_t n = d.size();
    for (size_t i = 0; i < n; ++i) {
        size_t best = i;
        // The value breaks ties between equal dates, so entries that still tie are equal pairs and
        // their order cannot show in the result.
        for (size_t j = i + 1; j < n; ++j)
            if (d[j] < d[best] || (d[j] == d[best] && v[j] < v[best])) best = j;
        // Date and value move together, which keeps each pair whole. Dates 3, 1, 2 with values 1,
        // 2, 3 become 1, 3, 2 with 2, 1, 3 after the first pass, and 1, 2, 3 with 2, 3, 1 after
        // the second.
        std::swap(d[i], d[best]);
        std::swap(v[i], v[best]);
    }
    std::vector<std::pair<double, double>> out;
    for (size_t i = 0; i < n; ++i) out.emplace_back(d[i], v[i]);
    return out;
}

// Uses the quadratic sort above as the reference for TimelineOrder. The comparison is of the
// sorted pairs and not of the indices, since equal entries may come out in either order without
// changing what a caller reads.
TEST_F(PairsTails, TimelinesSortAsTheSelectionSortDid) {
    struct Timeline {
        std::vector<double> dates, values;
    };
    // The cases cover no entries, one entry, dates that are all alike, whole pairs that repeat, a
    // fully reversed run, zeros of both signs and magnitudes far apart. Dates 2, 2, 2, 2 with
    // values 4, 1, 3, 1, for example, must come out with the values 1, 1, 3, 4. The zeros -0.0 and
    // 0.0 compare equal, both in the sort and in the final check, so either order of them passes.
    const Timeline kCases[] = {
        {{}, {}},
        {{5}, {1}},
        {{3, 1, 2}, {1, 2, 3}},
        {{2, 2, 2, 2}, {4, 1, 3, 1}},
        {{1, 3, 1, 3, 1}, {9, 8, 7, 8, 9}},
        {{0, 0, 4, 0, -1, 0}, {1, 2, 4, 0, 0, 2}},
        {{7, 6, 5, 4, 3, 2, 1}, {1, 1, 1, 1, 1, 1, 1}},
        {{1, 1, 2, 2, 1, 2}, {-0.0, 0.0, 3, -3, 0.0, 3}},
        {{1e300, -1e300, 0.5, 0.5, 1e-300}, {2, 2, -1, -2, 0}},
    };
    for (const Timeline& c : kCases) {
        const i32 n = i32(c.dates.size());
        // One element more than needed, so that order.data() points at real storage even for the
        // case without entries.
        std::vector<i32> order(n + 1);
        // The dates and values are only read; the result is a list of indices, where order[i] is
        // the position in the input of the entry that sorts i-th.
        TimelineOrder(c.dates.data(), c.values.data(), n, order.data());
        std::vector<std::pair<double, double>> sorted;
        for (i32 i = 0; i < n; ++i) sorted.emplace_back(c.dates[order[i]], c.values[order[i]]);
        EXPECT_EQ(SelectionSorted(c.dates, c.values), sorted) << n;
    }
}

// The values over whole columns of the seven numbers: 3 columns of
// 1,048,576 rows are more than an array holds made whole.
TEST_F(PairsTails, WholeColumnsGiveTheValuesOfTheirCells) {
    // ArrayTailFrom is left alone here, so these tails arise from the size of the columns and not
    // from a forced threshold.
    PutSevenNumbers();
    // The expected values are written out because there is no whole array to compare with. Over
    // plain references only places with a number on both sides count: SUMXMY2 of A:C and B:D has
    // just A2 and B2, (2-4)^2 = 4. Multiplying by 1 turns the gaps into zeros, and the sum becomes
    // 43 for A against B, 65 for B against C and 49 for C against D, 157 in all. Mixed operands
    // count where the reference has numbers: SUMX2MY2 with A:C+1 gives (9-16) + (1-49) = -55.
    const TailCase kCases[] = {
        {u"=SUMXMY2(Sheet2!A:C,Sheet2!B:D)", 0, "4"},
        {u"=SUMXMY2(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "157"},
        {u"=SUMX2MY2(Sheet2!A:C+1,Sheet2!B:D)", 0, "-55"},
        {u"=SUMX2PY2(Sheet2!A:C+1,Sheet2!B:D)", 0, "75"},
        {u"=SUMX2MY2(Sheet2!A:C+1,Sheet2!B:D+1)", 0, "69"},
        {u"=CORREL(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.0954810907544931"},
        // The quotients are 2.54310483190541e-06 and 2.54310564033693e-06:
        // 3,145,728 products summed in order keep nine digits of them.
        {u"=COVAR(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "2.54310483160936e-06"},
        {u"=COVARIANCE.S(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "2.54310564004087e-06"},
        {u"=COVARIANCE.P(Sheet2!A:C,Sheet2!B:D)", 0, "0"}, // one pair of numbers, A2 and B2
        {u"=ZTEST(Sheet2!A:C*1,0)", 1, "0.0104606235767208"},
        {u"=PEARSON(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.0954810907544931"},
        {u"=RSQ(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.00911663869166775"},
        {u"=SLOPE(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.123075704804067"},
        {u"=INTERCEPT(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "7.19902268954152e-06"},
        {u"=STEYX(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.00583260185452072"},
        {u"=FORECAST(1,Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.123082903826757"},
        {u"=FORECAST.LINEAR(1,Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.123082903826757"},
        {u"=CHITEST(Sheet2!A:C+1,Sheet2!B:D+2)", 0, "1"},
        {u"=CHISQ.TEST(Sheet2!A:C,Sheet2!B:D*1)", 0, "#DIV/0!"},
        {u"=FTEST(Sheet2!A:C,Sheet2!B:D)", 0, "0.690064803657826"},
        {u"=F.TEST(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0"},
        {u"=TTEST(Sheet2!A:C*1,Sheet2!B:D*1,2,1)", 0, "0.299496937618054"},
        {u"=T.TEST(Sheet2!A:C*1,Sheet2!B:D*1,1,2)", 0, "0.161485224153601"},
        {u"=TTEST(Sheet2!A:C,Sheet2!B:D,2,3)", 0, "0.370978702712167"},
        {u"=PROB(Sheet2!A:C*0+{1,2,3},Sheet2!B:D*0+{0.5,0.25,0.25}/1048576,2,3)", 0, "0.5"},
        {u"=PROB(Sheet2!A:C,Sheet2!B:D,1)", 0, "#NUM!"},
        {u"=INDEX(LINEST(Sheet2!A:A*1,Sheet2!B:D*1),1,1)", 1, "0"},
        {u"=INDEX(LINEST(Sheet2!A:A*1,Sheet2!B:D*1,TRUE,TRUE),3,1)", 1, "0.186045257253495"},
        {u"=INDEX(LOGEST(Sheet2!A:A+1,Sheet2!B:D+1),1,3)", 1, "1.31607279826079"},
        {u"=LINEST(Sheet2!A:A,Sheet2!B:D)", 1, "#VALUE!"},
        {u"=TREND(Sheet2!A:A*1,Sheet2!B:D*1,{1,2,3})", 1, "{1.0714325564302}"},
        {u"=GROWTH(Sheet2!A:A+1,Sheet2!B:B+1,5)", 1, "{2.99999999981056}"},
        {u"=MDETERM(Sheet2!A:C*1)", 0, "#VALUE!"},
        {u"=MINVERSE(Sheet2!A:C)", 1, "#VALUE!"},
        {u"=SUM(MMULT(TRANSPOSE(Sheet2!A:A*1),Sheet2!B:D+1))", 1, "61"},
        {u"=FORECAST.ETS.STAT(Sheet2!A:A,Sheet2!B:B,8)", 0, "4"},
        {u"=FORECAST.ETS(10,Sheet2!A:A,Sheet2!B:B)", 0, "#NUM!"},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!A:A,Sheet2!B:B)", 0, "1"},
    };
    // Compared as shown text, without ShowBits, so a difference beyond the digits shown passes
    // here; the test below compares to the last bit.
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
}

// Numbers, gaps, texts, booleans and an error, with tails forced on small
// references: the same to the last bit as the whole arrays, the errors
// included.  Tails that start at different rows (B3:B42 holds rows 3 to 7,
// A1:A40 rows 1 to 7) are aligned.
TEST_F(PairsTails, TailsGiveWhatTheWholeArraysGive) {
    // Column D brings the texts, booleans and the #DIV/0! in D7, while G stays empty, so a range
    // can be chosen for the kind of content a case needs.
    PutMixedColumns();
    PutTimeline();
    // The expected text is null because the helper takes the whole-array result as the
    // expectation. Some pairs differ in height on purpose, such as B1:B41 against 40 rows, so that
    // a mismatch is reported alike both ways. The factors of 1E300 make squares overflow a double,
    // and that outcome must agree too. The probabilities 1/40 over 40 rows, or {0.25,0.75}/40 over
    // 40 rows of two, add up to 1 apart from rounding. A7:C9 is square although its rows 8 and 9
    // are empty: with 1 added it is 1.5, 1, 1 above two rows of ones.
    const TailCase kCases[] = {
        // The paired sums.
        {u"=SUMXMY2(Sheet2!A1:B40,Sheet2!B1:C40)", 0, nullptr},
        {u"=COVAR(Sheet2!A1:C40*1,Sheet2!B1:D40*1)", 0, nullptr},
        {u"=COVAR(Sheet2!A1:B40,Sheet2!B1:C40)", 0, nullptr},
        {u"=COVARIANCE.P(Sheet2!A1:A40+0.1,Sheet2!B1:B40/3)", 0, nullptr},
        {u"=COVARIANCE.S(Sheet2!A1:C40*1,Sheet2!A1:A40*1)", 0, nullptr},
        {u"=COVARIANCE.S(Sheet2!A1:D40*1,Sheet2!A1:D40*2)", 0, nullptr},
        {u"=ZTEST(Sheet2!A1:C40*1,0.5)", 1, nullptr},
        {u"=ZTEST(Sheet2!A1:C40+0.1,1,2)", 1, nullptr},
        {u"=Z.TEST(Sheet2!A1:D40*1,0)", 1, nullptr},
        {u"=Z.TEST(IF(Sheet2!A1:C40>1,Sheet2!A1:C40,\"a\"),2)", 1, nullptr},
        {u"=SUMXMY2(Sheet2!A1:B40*1,Sheet2!B1:C40+0.1)", 0, nullptr},
        {u"=SUMX2MY2(Sheet2!A1:B40+0.1,Sheet2!B1:C40*3)", 0, nullptr},
        {u"=SUMX2PY2(Sheet2!A1:A40/3,Sheet2!B1:B40+0.7)", 0, nullptr},
        {u"=SUMXMY2(Sheet2!A1:A40*1,Sheet2!B3:B42*1+0.1)", 0, nullptr},
        {u"=SUMX2PY2(Sheet2!A1:A40,Sheet2!D1:D40)", 0, nullptr},
        {u"=SUMX2MY2(Sheet2!D1:D40,Sheet2!A1:A40)", 0, nullptr},
        {u"=SUMXMY2(Sheet2!A1:A40,Sheet2!B1:C40)", 0, nullptr},
        {u"=SUMXMY2(Sheet2!A1:A40,Sheet2!C1:C40)", 0, nullptr},
        {u"=SUMXMY2(Sheet2!A1:A40,Sheet2!E1:E40)", 0, nullptr},
        {u"=SUMXMY2(Sheet2!A1:A40,Sheet2!G1:G40)", 0, nullptr},
        {u"=SUMXMY2(Sheet2!A1:A40*1,TRANSPOSE(Sheet2!B1:B40+1))", 1, nullptr},
        // Correlations and lines.
        {u"=CORREL(Sheet2!A1:A40*1,Sheet2!B1:B40+0.3)", 0, nullptr},
        {u"=PEARSON(Sheet2!A1:B40+0.1,Sheet2!B3:C42*1)", 0, nullptr},
        {u"=RSQ(Sheet2!A1:C40*1,Sheet2!B1:D40*1)", 0, nullptr},
        {u"=RSQ(Sheet2!A1:B40*1,Sheet2!B1:C40+0.5)", 0, nullptr},
        {u"=CORREL(Sheet2!A1:A40*1,Sheet2!C1:C40)", 0, nullptr},
        {u"=CORREL(Sheet2!A1:A40*1,Sheet2!D1:D40)", 0, nullptr},
        {u"=CORREL(Sheet2!A1:A40*1,Sheet2!B1:B41)", 0, nullptr},
        {u"=SLOPE(Sheet2!A1:A40/7,Sheet2!B1:B40+0.1)", 0, nullptr},
        {u"=SLOPE(Sheet2!A1:A40*1,Sheet2!B1:B40)", 0, nullptr},
        {u"=INTERCEPT(Sheet2!A1:B40*1+0.2,Sheet2!B1:C40/3)", 0, nullptr},
        {u"=STEYX(Sheet2!A1:A40*1,Sheet2!B1:B40*1+0.1)", 0, nullptr},
        {u"=STEYX(Sheet2!A1:A40*1,Sheet2!B1:B40*0)", 0, nullptr},
        {u"=FORECAST(2.5,Sheet2!A1:A40*1,Sheet2!B1:B40/3)", 0, nullptr},
        {u"=FORECAST.LINEAR(-1,Sheet2!A1:B40+0.1,Sheet2!B3:C42*1)", 0, nullptr},
        {u"=FORECAST(1,Sheet2!A1:A40*1,Sheet2!D1:D40)", 0, nullptr},
        {u"=CORREL(Sheet2!A1:A40*1E300,Sheet2!B1:B40*1E300)", 0, nullptr},
        // The hypothesis tests and PROB.
        {u"=CHITEST(Sheet2!A1:B40+1,Sheet2!B1:C40+2)", 0, nullptr},
        {u"=CHISQ.TEST(Sheet2!A1:B40/3+1,Sheet2!B1:C40+0.7)", 0, nullptr},
        {u"=CHITEST(Sheet2!A1:B40,Sheet2!B1:C40*1)", 0, nullptr},
        {u"=CHITEST(Sheet2!A1:B40,Sheet2!C1:D40)", 0, nullptr},
        {u"=CHITEST(Sheet2!A1:A40,Sheet2!B1:B41)", 0, nullptr},
        {u"=FTEST(Sheet2!A1:A40*1,Sheet2!B1:B40+0.1)", 0, nullptr},
        {u"=F.TEST(Sheet2!A1:B40/3,Sheet2!B3:C42*1)", 0, nullptr},
        {u"=FTEST(Sheet2!A1:A40*1,Sheet2!D1:D40)", 0, nullptr},
        {u"=TTEST(Sheet2!A1:A40*1,Sheet2!B1:B40/3,2,1)", 0, nullptr},
        {u"=TTEST(Sheet2!A1:B40+0.1,Sheet2!B3:C42*1,1,1)", 0, nullptr},
        {u"=T.TEST(Sheet2!A1:A40*1,Sheet2!B1:B40/3,1,2)", 0, nullptr},
        {u"=TTEST(Sheet2!A1:A40/7,Sheet2!B1:C40+1,2,3)", 0, nullptr},
        {u"=TTEST(Sheet2!A1:A40*1,Sheet2!B1:B41,2,1)", 0, nullptr},
        {u"=TTEST(Sheet2!A1:A40*1,Sheet2!D1:D40,2,1)", 0, nullptr},
        {u"=TTEST(Sheet2!A1:A40,Sheet2!C1:C40,2,2)", 0, nullptr},
        {u"=PROB(Sheet2!A1:A40*1,Sheet2!A1:A40*0+1/40,0,2)", 0, nullptr},
        {u"=PROB(Sheet2!A1:B40*0+{1,2},Sheet2!A1:B40*0+{0.25,0.75}/40,2)", 0, nullptr},
        {u"=PROB(Sheet2!A1:A40,Sheet2!B1:B40,1)", 0, nullptr},
        {u"=PROB(Sheet2!A1:A40*1,Sheet2!B1:B40*0+0.1,1)", 0, nullptr},
        {u"=PROB(Sheet2!A1:A40*1,Sheet2!D1:D40,1)", 0, nullptr},
        // Least squares: the tail's observations repeat.
        {u"=INDEX(LINEST(Sheet2!A1:A40*1,Sheet2!B1:B40+0.5),1,1)", 1, nullptr},
        {u"=INDEX(LINEST(Sheet2!A1:A40/3,Sheet2!B1:B40+0.5,TRUE,TRUE),3,2)", 1, nullptr},
        {u"=INDEX(LINEST(Sheet2!A1:A40*1,Sheet2!B1:C40*1+{0.5,0.25},TRUE,TRUE),1,2)", 1, nullptr},
        {u"=INDEX(LINEST(Sheet2!A1:A40*1,Sheet2!B1:C40*1+{0.5,0.25},FALSE,TRUE),5,1)", 1, nullptr},
        {u"=INDEX(LINEST(Sheet2!A1:B40+1,Sheet2!B1:C40*2+0.1),1,1)", 1, nullptr},
        {u"=INDEX(LINEST(Sheet2!A1:A40*1,Sheet2!B3:B42*1+0.3,TRUE,TRUE),2,1)", 1, nullptr},
        {u"=INDEX(LOGEST(Sheet2!A1:A40*1+5,Sheet2!B1:B40+1,TRUE,TRUE),1,2)", 1, nullptr},
        {u"=INDEX(LINEST(Sheet2!A1:A40*1+0.1),1,1)", 1, nullptr},
        {u"=LINEST(Sheet2!A1:A40,Sheet2!B1:B40)", 1, nullptr},
        {u"=LINEST(Sheet2!A1:A40*1,Sheet2!B1:B41*1)", 1, nullptr},
        {u"=LINEST(Sheet2!A1:A40*1,Sheet2!D1:D40)", 1, nullptr},
        {u"=SUM(TREND(Sheet2!A1:A40*1,Sheet2!B1:B40+0.5,{1;2;3}))", 1, nullptr},
        {u"=INDEX(TREND(Sheet2!A1:A40*1,Sheet2!B1:C40*1+{0.5,0.25},{1,2;3,4}),2)", 1, nullptr},
        {u"=GROWTH(Sheet2!A1:A40*1+5,Sheet2!B1:B40+1,2.5)", 1, nullptr},
        {u"=INDEX(TREND(Sheet2!A1:B40+1,Sheet2!B1:C40*2+0.1,{1,2}),1,2)", 1, nullptr},
        {u"=TREND(Sheet2!A1:A40*1,Sheet2!B3:B42*1+0.3,4,FALSE)", 1, nullptr},
        {u"=INDEX(TREND(Sheet2!A1:A40*1,Sheet2!B1:B40+0.5),3)", 1, nullptr},
        {u"=TREND(Sheet2!A1:A40,Sheet2!B1:B40,1)", 1, nullptr},
        {u"=TREND(Sheet2!A1:A40*1,Sheet2!B1:B41*1,1)", 1, nullptr},
        // Matrices.
        {u"=MDETERM(Sheet2!A1:C40)", 0, nullptr},
        {u"=MDETERM(Sheet2!A1:C40*1)", 0, nullptr},
        {u"=MDETERM(Sheet2!D7:F40)", 0, nullptr},
        {u"=MDETERM(Sheet2!A7:C9*1+1)", 0, nullptr},
        {u"=INDEX(MINVERSE(Sheet2!A7:C9+{1,2,3}),2,3)", 1, nullptr},
        {u"=MINVERSE(Sheet2!A1:C40*1)", 1, nullptr},
        {u"=SUM(MMULT(TRANSPOSE(Sheet2!A1:A40*1),Sheet2!A1:C40+0.1))", 1, nullptr},
        {u"=INDEX(MMULT(TRANSPOSE(Sheet2!A1:A40/3),Sheet2!A1:C40*1+0.7),1,3)", 1, nullptr},
        {u"=MMULT(TRANSPOSE(Sheet2!A1:A40*1),Sheet2!A1:C40)", 1, nullptr},
        {u"=MMULT(TRANSPOSE(Sheet2!A1:A40*1),Sheet2!A1:C41*1)", 1, nullptr},
        // The timeline, whose tail is a run of dates of 0.
        {u"=FORECAST.ETS.STAT(Sheet2!F1:F40,Sheet2!E1:E40,8)", 0, nullptr},
        {u"=FORECAST.ETS.STAT(Sheet2!F1:F40,Sheet2!E1:E40,8,1,0,3)", 0, nullptr},
        {u"=FORECAST.ETS.STAT(Sheet2!F1:F40,Sheet2!E1:E41,8)", 0, nullptr},
        {u"=FORECAST.ETS.STAT(Sheet2!F1:F40,Sheet2!E1:E40,9)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!E1:E40)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!E1:E40,0,2)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!E1:E40,1,4)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!E1:E40,1,5)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!E1:E40,1,6)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!E1:E40,1,7)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!F1:F40,Sheet2!D1:D40)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!A1:A40,Sheet2!E1:E40)", 0, nullptr},
        {u"=FORECAST.ETS(9,Sheet2!F1:F40,Sheet2!E1:E40)", 0, nullptr},
        {u"=FORECAST.ETS(0.5,Sheet2!F1:F40,Sheet2!E1:E40)", 0, nullptr},
        {u"=FORECAST.ETS(9,Sheet2!F1:G40,Sheet2!E1:F40)", 0, nullptr},
    };
    // Evaluates each formula twice, first with ArrayTailFrom at INT64_MAX and then at 0. A case
    // also fails if its second run leaves ArrayElementVisits unchanged, so a formula added to the
    // table must read a range that goes on past the stored rows. The ranges are about 40 rows high
    // so that the whole arrays can still be built.
    ExpectTailsGiveWholeArrays(kCases);
}

// The work over whole columns grows with the stored rows (n = 500 and 4n).
TEST_F(PairsTails, TheWorkFollowsTheStoredRows) {
    // The helper rejects a result of #NUM!, so the cases need valid arguments and not just cheap
    // ones. In PROB, 0.5^20 is 1/1048576, which makes the probabilities over the 1,048,576 rows of
    // the column add up to exactly 1. MDETERM may stay although three whole columns are not
    // square, because its #VALUE! is allowed as long as some elements were visited.
    const TailCase kCases[] = {
        {u"=SUMXMY2(Sheet2!A:B*1,Sheet2!B:C+1)", 0, nullptr},
        {u"=SUMX2PY2(Sheet2!A:B,Sheet2!B:C)", 0, nullptr},
        {u"=CORREL(Sheet2!A:B*1,Sheet2!B:C+1)", 0, nullptr},
        {u"=SLOPE(Sheet2!A:A+1,Sheet2!B:B*2)", 0, nullptr},
        {u"=STEYX(Sheet2!A:A+1,Sheet2!B:B*2)", 0, nullptr},
        {u"=FORECAST(3,Sheet2!A:A+1,Sheet2!B:B*2)", 0, nullptr},
        {u"=CHITEST(Sheet2!A:B+1,Sheet2!B:C+2)", 0, nullptr},
        {u"=FTEST(Sheet2!A:B*1,Sheet2!B:C+1)", 0, nullptr},
        {u"=TTEST(Sheet2!A:B*1,Sheet2!B:C+1,2,1)", 0, nullptr},
        {u"=TTEST(Sheet2!A:B*1,Sheet2!B:C+1,2,3)", 0, nullptr},
        {u"=PROB(Sheet2!A:A*1,Sheet2!A:A*0+0.5^20,0,9)", 0, nullptr},
        {u"=MDETERM(Sheet2!A:C*1)", 0, nullptr},
        {u"=COVAR(Sheet2!A:C*1,Sheet2!B:D*1)", 0, nullptr},
        {u"=ZTEST(Sheet2!A:C*1,0)", 1, nullptr},
        {u"=FORECAST.ETS.STAT(Sheet2!B:B,Sheet2!A:A,8)", 0, nullptr},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!B:B,Sheet2!A:A)", 0, nullptr},
    };
    // The helper clears and fills Sheet2 itself, here with values from 0 to 6, one number a row,
    // in columns A, B and C by turns. Going from 500 to 2,000 rows may cost at most 6 times the
    // visits: work in step with the rows costs about 4 times, while quadratic work would cost
    // about 16 and fail. With false, the comparison against columns cut at row 800,000 is left
    // out.
    ExpectWorkFollowsTheStoredRows(kCases, 0, false);
}

} // namespace
