// The growable array: the growth rule, the failure path, record ownership.
#include <gtest/gtest.h>

#include "foundation/arrays.h"
#include "foundation/buffers.h"

// Checks the growable array through its int, point, string and owned-record forms. Adding an entry
// to a full array first enlarges the storage; if that fails, the call returns 0 and the array
// stays as it was. Clearing with 0 keeps the storage for reuse and with 1 gives it back, while a
// list of records frees the records in both cases. The failure tests rely on an array being
// exactly full, and so on the growth rule checked here.
TEST(GrowArray, CapacityGrowsByHalf) {
    IntArray a{};
    std::vector<int> caps;
    for (int i = 0; i < 40; ++i) {
        IntArrayAppend(&a, i);
        if (caps.empty() || caps.back() != a.capacity) caps.push_back(a.capacity);
    }
    // Each step adds half the capacity, rounded down, but never less than the request needs: 1 + 0
    // is too small for two entries, so 2 is taken, then 2 + 1 = 3, 9 + 4 = 13 and 28 + 14 = 42.
    EXPECT_EQ(caps, (std::vector<int>{1, 2, 3, 4, 6, 9, 13, 19, 28, 42}));
    IntArrayClear(&a, 1);
}

TEST(GrowArray, ReserveRules) {
    IntArray a{};
    EXPECT_EQ(IntArrayReserve(&a, 1), 1);
    EXPECT_EQ(a.capacity, 1);
    EXPECT_EQ(IntArrayReserve(&a, 10), 1);
    EXPECT_EQ(a.capacity, 10); // n is larger than 1 + 1/2
    EXPECT_EQ(IntArrayReserve(&a, 11), 1);
    EXPECT_EQ(a.capacity, 15); // 10 + 5 is larger than 11
    // The address is kept to show that a request within the capacity does not move the block.
    int* data = a.data;
    EXPECT_EQ(IntArrayReserve(&a, 3), 1); // n <= capacity: nothing happens
    EXPECT_EQ(a.capacity, 15);
    EXPECT_EQ(a.data, data);
    IntArrayClear(&a, 1);
    EXPECT_EQ(a.capacity, 0);
    EXPECT_EQ(a.data, nullptr);
}

TEST(GrowArray, ShrinkToCountKeepsTheEntries) {
    GrowArray<int> a{};
    // Reserving far more than the thousand entries used gives the shrink a large block to hand
    // back.
    ASSERT_TRUE(GrowArrayReserve(&a, 100000));
    for (int i = 0; i < 1000; ++i) GrowArrayAppend(&a, i * 3);
    GrowArrayShrinkToCount(&a);
    EXPECT_EQ(a.capacity, 1000);
    // Mismatches are summed and checked once, so a broken shrink gives one message instead of up
    // to a thousand.
    int wrong = 0;
    for (int i = 0; i < 1000; ++i) wrong += a.data[i] != i * 3;
    EXPECT_EQ(wrong, 0);
    a.count = 0;
    GrowArrayShrinkToCount(&a); // nothing left: the block goes
    EXPECT_EQ(a.capacity, 0);
    EXPECT_EQ(a.data, nullptr);
    // A second shrink finds no storage at all and must leave the null pointer alone.
    GrowArrayShrinkToCount(&a);
    EXPECT_EQ(a.data, nullptr);
}

TEST(GrowArray, FailedGrowthKeepsEverything) {
    IntArray a{};
    for (int i = 0; i < 4; ++i) IntArrayAppend(&a, i); // capacity 4, full
    ASSERT_EQ(a.capacity, 4);
    int* data = a.data;
    SetAllocFailureCountdown(1);
    EXPECT_EQ(IntArrayAppend(&a, 99), 0);
    EXPECT_EQ(a.count, 4);
    EXPECT_EQ(a.capacity, 4);
    EXPECT_EQ(a.data, data);
    // The first failure used up the countdown, so it is armed again.
    SetAllocFailureCountdown(1);
    EXPECT_EQ(IntArrayInsert(&a, 0, 99), 0);
    // The insert has to get its room before it shifts the entries; otherwise a failure would leave
    // them moved.
    EXPECT_EQ(a.data[0], 0);
    IntArrayClear(&a, 1);
}

TEST(GrowArray, InsertRemoveLastClearKeepsStorage) {
    IntArray a{};
    // The last entry of an empty array reads as zero instead of from before the block.
    EXPECT_EQ(GrowArrayLast(&a), 0);
    for (int v : {1, 2, 4}) IntArrayAppend(&a, v);
    // Insert returns the new count and not the position: three entries become 4, then 5.
    EXPECT_EQ(IntArrayInsert(&a, 2, 3), 4);
    EXPECT_EQ(IntArrayInsert(&a, 0, 0), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.data[i], i);
    // Removal returns the removed value, here the 1 at index 1. Pop does the same for the end,
    // while IntArrayLast leaves the entry in place.
    EXPECT_EQ(IntArrayRemoveAt(&a, 1), 1);
    EXPECT_EQ(IntArrayLast(&a), 4);
    EXPECT_EQ(IntArrayPop(&a), 4);
    int cap = a.capacity;
    IntArrayClear(&a, 0);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.capacity, cap);
    IntArrayAppend(&a, 7);
    EXPECT_EQ(a.capacity, cap);
    IntArrayClear(&a, 1);
}

TEST(GrowArray, CopyAndSwap) {
    IntArray a{}, b{};
    for (int v : {5, 6, 7}) IntArrayAppend(&a, v);
    IntArrayAppend(&b, 1);
    // The copy replaces the single entry b had; it does not append to it.
    EXPECT_EQ(IntArrayCopy(&b, &a), 1);
    ASSERT_EQ(b.count, 3);
    EXPECT_EQ(b.data[2], 7);
    IntArray empty{};
    EXPECT_EQ(IntArrayCopy(&b, &empty), 1);
    EXPECT_EQ(b.count, 0);
    EXPECT_GT(b.capacity, 0); // storage kept
    // Both arrays own a block at this point, the empty one too, and the swap exchanges them, so
    // both still need a clear.
    IntArraySwap(&a, &b);
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(b.count, 3);
    IntArrayClear(&a, 1);
    IntArrayClear(&b, 1);
}

TEST(GrowArray, RecordListsFreeTheirRecords) {
    ByteBlockArray* list = NewByteBlockArray(2);
    ASSERT_NE(list, nullptr);
    // The list takes over the new blocks, and the third one goes beyond the room for two it was
    // made with.
    for (u32 size : {16u, 512u, 128u}) ByteBlockArrayAppend(list, NewByteBlock(size));
    EXPECT_EQ(list->data[1]->size, 512u);
    // Index 511 is the last byte of the block; a new block is zero-filled to its end.
    EXPECT_EQ(list->data[1]->data[511], 0);
    // Deleting frees the record and closes the gap, so the 512-byte block moves to index 0.
    ByteBlockArrayDelete(list, 0);
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(list->data[0]->size, 512u);
    ByteBlockArrayClear(list, 0); // frees the records, keeps the storage
    EXPECT_EQ(list->count, 0);
    EXPECT_GT(list->capacity, 0);
    FreeByteBlockArray(&list);
    EXPECT_EQ(list, nullptr); // ASan's leak check proves the records went
}

TEST(IntArray, SortedOperations) {
    IntArray* a = NewIntArray(0);
    for (int v : {9, -3, 4, 4, 0}) IntArrayAppend(a, v);
    IntArraySort(a);
    EXPECT_EQ(IntArrayAt(a, 0), -3);
    EXPECT_EQ(IntArrayAt(a, 4), 9);
    int at = -1;
    // The search needs sorted entries. It returns whether the value was found and in both cases
    // writes a position: the match, or where the value would go, which is count for one above the
    // rest.
    EXPECT_EQ(IntArrayFindSorted(a, -10, &at), 0);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(IntArrayFindSorted(a, 100, &at), 0);
    EXPECT_EQ(at, a->count);
    EXPECT_EQ(IntArrayFindSorted(a, 9, &at), 1);
    EXPECT_EQ(at, 4);
    // 4 is already there, so nothing is added and the result is just 1. The 5 is new, and the
    // result is the new count, 6. Finding it at index 4 confirms that no third 4 went in.
    EXPECT_EQ(IntArrayAddSorted(a, 4), 1);
    EXPECT_EQ(IntArrayAddSorted(a, 5), 6);
    EXPECT_EQ(IntArrayFind(a, 5), 4);
    EXPECT_EQ(IntArrayFind(a, 77), -1);
    IntArrayTruncate(a, 2);
    EXPECT_EQ(IntArrayCount(a), 2);
    IntArray empty{};
    EXPECT_EQ(IntArrayFindSorted(&empty, 1, &at), 0);
    EXPECT_EQ(at, 0);
    FreeIntArray(&a);
}

TEST(PointArray, AppendReturnsIndex) {
    PointArray a{};
    EXPECT_EQ(PointArrayAppend(&a, {1, 2}), 0);
    EXPECT_EQ(PointArrayAppend(&a, {3, 4}), 1);
    Point p = PointArrayRemoveAt(&a, 0);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 2);
    PointArrayClear(&a, 1);
}

// Copies the entries into owned strings so that lists compare by their text and not by pointer.
static std::vector<std::u16string> Strings(const StrArray& a) {
    std::vector<std::u16string> v;
    for (int i = 0; i < a.count; ++i) v.push_back(a.data[i]);
    return v;
}

// A CR LF pair is one break, while LF CR is two. A break ends a line without opening another, so
// "a\n" gives one line and "\n" one empty line; empty or null text gives none.
TEST(StrArray, AddLines) {
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"a\r\n\r\nb", {u"a", u"", u"b"}},
        {u"a\n", {u"a"}},
        {u"\n", {u""}},
        {u"a\rb\nc", {u"a", u"b", u"c"}},
        {u"\n\r", {u"", u""}},
        {u"", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        StrArray a{};
        StrArrayAddLines(&a, c.text);
        EXPECT_EQ(Strings(a), c.lines);
        StrArrayFree(&a, 1);
    }
}

TEST(StrArray, FindInternSortJoin) {
    StrArray a{};
    EXPECT_EQ(StrArrayIntern(&a, u"Beta"), 0);
    EXPECT_EQ(StrArrayIntern(&a, u"alpha"), 1);
    EXPECT_EQ(StrArrayIntern(&a, u"BETA"), 0); // found ignoring case
    EXPECT_EQ(StrArrayFind(&a, u"ALPHA"), 1);
    EXPECT_EQ(StrArrayFindExact(&a, u"ALPHA"), -1);
    EXPECT_EQ(StrArrayFindExact(&a, u"alpha"), 1);
    StrArrayAppendCopy(&a, u"\u00c9cole");
    EXPECT_EQ(StrArrayFind(&a, u"\u00e9COLE"), 2); // case folding beyond ASCII
    StrArraySort(&a);
    // The order ignores case: by plain character codes the capital B would come before the small
    // a.
    EXPECT_EQ(Strings(a), (std::vector<std::u16string>{u"alpha", u"Beta", u"\u00c9cole"}));
    char16_t* joined = StrArrayJoinLines(&a);
    EXPECT_EQ(std::u16string(joined), u"alpha\r\nBeta\r\n\u00c9cole\r\n");
    // The joined text is a block of its own that the caller must free, even when the list was
    // empty.
    FreeBlock(&joined);
    StrArrayTruncate(&a, 1);
    EXPECT_EQ(a.count, 1);
    StrArrayFree(&a, 1);
    StrArray none{};
    joined = StrArrayJoinLines(&none);
    EXPECT_EQ(std::u16string(joined), u"");
    FreeBlock(&joined);
}
