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

} // namespace
