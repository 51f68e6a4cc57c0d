// Pairs of arrays, regressions, matrices and timelines over arrays with a
// tail: each gives what the whole arrays give, in work that follows the
// stored rows.
#include <utility>
#include <vector>

#include "numeric/statistics.h"
#include "tests/functions/arraytails_fixture.h"

namespace {

class PairsTails : public ArrayTails {
  protected:
    // Sheet2 E1:F8, dates with repeats and their values, for the timeline
    // functions; the empty places below are dates of 0.
    void PutTimeline() {
        const double dates[] = {3, 1, 2, 2, 5, 4, 0, 3};
        const double values[] = {4, 1, 2, 8, 3, 2, 6, 5};
        for (i32 r = 0; r < 8; ++r) {
            Put(r, 4, dates[r], 1);
            Put(r, 5, values[r], 1);
        }
    }
};

// The order the timeline functions sorted their entries in before: the
// least remaining entry (by date, then value) swapped to the front.
std::vector<std::pair<double, double>> SelectionSorted(std::vector<double> d, std::vector<double> v) {
    const size_t n = d.size();
    for (size_t i = 0; i < n; ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < n; ++j)
            if (d[j] < d[best] || (d[j] == d[best] && v[j] < v[best])) best = j;
        std::swap(d[i], d[best]);
        std::swap(v[i], v[best]);
    }
    std::vector<std::pair<double, double>> out;
    for (size_t i = 0; i < n; ++i) out.emplace_back(d[i], v[i]);
    return out;
}

TEST_F(PairsTails, TimelinesSortAsTheSelectionSortDid) {
    struct Timeline {
        std::vector<double> dates, values;
    };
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
        std::vector<i32> order(n + 1);
        TimelineOrder(c.dates.data(), c.values.data(), n, order.data());
        std::vector<std::pair<double, double>> sorted;
        for (i32 i = 0; i < n; ++i) sorted.emplace_back(c.dates[order[i]], c.values[order[i]]);
        EXPECT_EQ(SelectionSorted(c.dates, c.values), sorted) << n;
    }
}

// The values over whole columns of the seven numbers: 3 columns of
// 1,048,576 rows are more than an array holds made whole.
TEST_F(PairsTails, WholeColumnsGiveTheValuesOfTheirCells) {
    PutSevenNumbers();
    const TailCase kCases[] = {
        {u"=SUMXMY2(Sheet2!A:C,Sheet2!B:D)", 0, "4"},
        {u"=SUMXMY2(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "157"},
        {u"=SUMX2MY2(Sheet2!A:C+1,Sheet2!B:D)", 0, "-55"},
        {u"=SUMX2PY2(Sheet2!A:C+1,Sheet2!B:D)", 0, "75"},
        {u"=SUMX2MY2(Sheet2!A:C+1,Sheet2!B:D+1)", 0, "69"},
        {u"=CORREL(Sheet2!A:C*1,Sheet2!B:D*1)", 0, "0.0954810907544931"},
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
        {u"=MDETERM(Sheet2!A:C*1)", 0, "#VALUE!"},
        {u"=MINVERSE(Sheet2!A:C)", 1, "#VALUE!"},
        {u"=SUM(MMULT(TRANSPOSE(Sheet2!A:A*1),Sheet2!B:D+1))", 1, "61"},
        {u"=FORECAST.ETS.STAT(Sheet2!A:A,Sheet2!B:B,8)", 0, "4"},
        {u"=FORECAST.ETS(10,Sheet2!A:A,Sheet2!B:B)", 0, "#NUM!"},
        {u"=FORECAST.ETS.SEASONALITY(Sheet2!A:A,Sheet2!B:B)", 0, "1"},
    };
    for (const TailCase& c : kCases) EXPECT_EQ(c.expected, At(c.formula, c.array)) << U8(c.formula);
}

TEST_F(PairsTails, Probe) {
    PutSevenNumbers();
    const char16_t* fs[] = {
        u"=SUMXMY2(Sheet2!A:C,Sheet2!B:D)", u"=SUMXMY2(Sheet2!A:C*1,Sheet2!B:D*1)", u"=SUMX2MY2(Sheet2!A:C+1,Sheet2!B:D)",
        u"=SUMX2PY2(Sheet2!A:C+1,Sheet2!B:D)",
        u"=CORREL(Sheet2!A:A,Sheet2!B:B)", u"=CORREL(Sheet2!A:A*1,Sheet2!B:B*1)",u"=CORREL(Sheet2!A:C*1,Sheet2!B:D*1)",
        u"=SLOPE(Sheet2!A:C*1,Sheet2!B:D*1)", u"=STEYX(Sheet2!A:C*1,Sheet2!B:D*1)", u"=INTERCEPT(Sheet2!A:C*1,Sheet2!B:D*1)",
        u"=FORECAST(1,Sheet2!A:C*1,Sheet2!B:D*1)", u"=RSQ(Sheet2!A:C*1,Sheet2!B:D*1)",
        u"=CHITEST(Sheet2!A:C,Sheet2!B:D)", u"=CHITEST(Sheet2!A:C+1,Sheet2!B:D+2)", u"=FTEST(Sheet2!A:C,Sheet2!B:D)",u"=FTEST(Sheet2!A:C*1,Sheet2!B:D+1)",
        u"=TTEST(Sheet2!A:C,Sheet2!B:D,2,1)", u"=TTEST(Sheet2!A:C*1,Sheet2!B:D*1,2,1)", u"=TTEST(Sheet2!A:C*1,Sheet2!B:D*1,1,2)", u"=TTEST(Sheet2!A:C*1,Sheet2!B:D+1,2,3)",
        u"=PROB(Sheet2!A:A,Sheet2!B:B,1)", u"=PROB(Sheet2!A:A*0+1,Sheet2!B:B*0+1/1048576,0,2)",
        u"=MDETERM(Sheet2!A:C)", u"=MINVERSE(Sheet2!A:C*1)", u"=MDETERM(Sheet2!A:C+\"a\")",
        u"=MMULT(TRANSPOSE(Sheet2!A:A),Sheet2!B:D)", u"=MMULT(TRANSPOSE(Sheet2!A:A),Sheet2!A:D*1)",
    };
    for (auto f : fs) printf("%s -> %s\n", U8(f).c_str(), At(f, 0).c_str());
}

} // namespace
