// The mixed-type order of sort items, both directions, with stable ties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sortitems.h"

namespace {

// Builds nine keys of mixed type, sorts items that point to them in either direction and reads the
// result back as input positions, so one list of numbers states both the order of the types and
// the order of ties. Each sorting test makes its own set, and the destructor clears the items
// before the values their keys point into.
struct Keys {
    std::vector<CellValue> values;
    SortItemArray items = {};
    Keys() {
        // Sized once, before the items take addresses into it: a later growth would move the
        // values and leave the keys dangling.
        values.resize(9);
        SetNumber(&values[0], 3);
        SetString(&values[1], u"b");
        SetTrue(&values[2]);
        SetErrNA(&values[3]);
        SetEmpty(&values[4]);
        SetNumber(&values[5], 1);
        SetString(&values[6], u"A");
        SetFalse(&values[7]);
        SetString(&values[8], u"a");
        for (i32 i = 0; i < i32(values.size()); ++i) {
            SortItem* s = NewSortItem();
            s->position = i;
            s->key = &values[i];
            SortItemArrayAppend(&items, s);
        }
    }
    ~Keys() {
        SortItemArrayClear(&items, 1);
        for (CellValue& v : values) ClearValue(&v);
    }
    std::vector<i32> Order(i32 order) {
        SortItemArraySort(&items, order);
        std::vector<i32> out;
        for (i32 i = 0; i < items.count; ++i) out.push_back(items.data[i]->position);
        return out;
    }
};

TEST(SortItems, AscendingNumbersTextsBooleansErrorsBlanks) {
    Keys k;
    // 1, 3, A, a (input order kept for equal texts), b, FALSE, TRUE, #N/A, empty.
    EXPECT_EQ(k.Order(1), (std::vector<i32>{5, 0, 6, 8, 1, 7, 2, 3, 4}));
}

TEST(SortItems, DescendingErrorsBooleansTextsNumbersBlanks) {
    Keys k;
    // Not the ascending list reversed: A (6) still comes before a (8), and the blank (4) is still
    // last.
    EXPECT_EQ(k.Order(0), (std::vector<i32>{3, 2, 7, 1, 6, 8, 0, 5, 4}));
}

TEST(SortItems, DifferentErrorsKeepTheirInputOrder) {
    CellValue e1 = {}, e2 = {};
    SetErrRef(&e1);
    SetErrDivZero(&e2);
    SortItem a = {0, 0, &e1}, b = {0, 1, &e2};
    EXPECT_LT(CompareSortItemsUp(&a, &b), 0);
    EXPECT_LT(CompareSortItemsDown(&a, &b), 0);
    EXPECT_GT(CompareSortItemsDown(&b, &a), 0);
}

} // namespace
