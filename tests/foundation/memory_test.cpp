// Heap blocks: ownership through the owner's pointer and the out-of-memory
// paths, driven by the failure injection.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "foundation/memory.h"
#include "platform/testhooks.h"

// Checks the heap calls, which take the address of the owner's pointer, return 1 or 0 and update
// that pointer themselves. A countdown of n makes the nth following request fail, once, so the
// failure paths run without real memory shortage. A failed new allocation leaves the owner null,
// while a failed resize or string set leaves the old block in place.
TEST(Memory, FreeBlockNullsAndIsIdempotent) {
    int* p = nullptr;
    ASSERT_EQ(AllocBlock(&p, 16), 1);
    ASSERT_NE(p, nullptr);
    FreeBlock(&p);
    EXPECT_EQ(p, nullptr);
    FreeBlock(&p);
    EXPECT_EQ(p, nullptr);
}

TEST(Memory, AllocZeroedZeroFills) {
    unsigned char* p = nullptr;
    ASSERT_EQ(AllocZeroed(&p, 64), 1);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(p[i], 0);
    FreeBlock(&p);
}

TEST(Memory, FailedAllocationReportsAndNullsTheOwner) {
    // The counter is not reset between tests, so the checks compare it with this starting value.
    int before = OutOfMemoryReports();
    // A made-up non-null address, never read: finding null afterwards proves that the failing call
    // wrote to the pointer.
    int* p = reinterpret_cast<int*>(0x1);
    SetAllocFailureCountdown(1);
    EXPECT_EQ(AllocBlock(&p, 16), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(OutOfMemoryReports(), before + 1);
    p = reinterpret_cast<int*>(0x1);
    SetAllocFailureCountdown(1);
    EXPECT_EQ(AllocZeroed(&p, 16), 0);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(OutOfMemoryReports(), before + 2);
}

// A worker's failure is counted at once but shown only when the main thread
// asks for it, once, after joining the worker.
TEST(Memory, WorkerFailureWaitsForTheMainThread) {
    testing::internal::CaptureStderr();
    TestClearLog();
    const int before = OutOfMemoryReports();
    std::thread worker([] {
        char* p = nullptr;
        SetAllocFailureCountdown(1);
        EXPECT_EQ(AllocBlock(&p, 8), 0);
        // The call returns without using up the pending message, which the main thread still finds
        // after the join.
        ShowDeferredOutOfMemory(); // not the main thread: nothing shown
    });
    worker.join();
    EXPECT_EQ(OutOfMemoryReports(), before + 1);
    EXPECT_EQ(TestLogCount(), 0u);
    ShowDeferredOutOfMemory();
    EXPECT_EQ(TestLogCount(), 1u);
    // The first call used up the pending message, so the log count stays at 1.
    ShowDeferredOutOfMemory();
    EXPECT_EQ(TestLogCount(), 1u);
    testing::internal::GetCapturedStderr();
    TestClearLog();
}

TEST(Memory, FailedReallocKeepsTheOldBlock) {
    char* p = nullptr;
    ASSERT_EQ(ReallocBlock(&p, 4), 1); // null pointer: a new block
    // Four bytes include the terminator, which the string comparison after the failed resize
    // depends on.
    memcpy(p, "abc", 4);
    char* old = p;
    SetAllocFailureCountdown(1);
    EXPECT_EQ(ReallocBlock(&p, 1 << 20), 0);
    EXPECT_EQ(p, old);
    EXPECT_STREQ(p, "abc");
    FreeBlock(&p);
}

TEST(Memory, CountdownFailsOnlyTheNthRequest) {
    int* a = nullptr;
    int* b = nullptr;
    // The first request passes, the second fails and the third passes again, since the countdown
    // has run out.
    SetAllocFailureCountdown(2);
    EXPECT_EQ(AllocBlock(&a, 4), 1);
    EXPECT_EQ(AllocBlock(&b, 4), 0);
    EXPECT_EQ(AllocBlock(&b, 4), 1);
    FreeBlock(&a);
    FreeBlock(&b);
}

TEST(Memory, SetWideString) {
    // This address could not be freed, so the call must overwrite the old pointer without
    // releasing it. That is why the test frees s itself before it sets the next text.
    char16_t* s = reinterpret_cast<char16_t*>(0x1);
    EXPECT_EQ(SetWideString(&s, nullptr), 1);
    EXPECT_EQ(s, nullptr);
    // Empty text gets a block holding just a terminator; only a null source gives a null pointer.
    EXPECT_EQ(SetWideString(&s, u""), 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s[0], 0);
    FreeBlock(&s);
    EXPECT_EQ(SetWideString(&s, u"Gridmoor"), 1);
    EXPECT_EQ(std::u16string(s), u"Gridmoor");
    char16_t* kept = s;
    SetAllocFailureCountdown(1);
    EXPECT_EQ(SetWideString(&s, u"other"), 0);
    EXPECT_EQ(s, kept); // unchanged on failure
    FreeBlock(&s);
}
