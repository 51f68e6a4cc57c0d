// When the program starts itself again for a heap on large pages, and with
// which tunables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/largepages.h"

namespace {

TEST(LargePages, RestartOnlyWhenHugePagesAreGivenOnRequest) {
    const std::string madvise = "always [madvise] never\n";
    struct Case {
        const char* tunables;
        std::string mode;
        std::string expect; // empty: no restart
    } cases[] = {
        {nullptr, madvise, "glibc.malloc.hugetlb=1"},
        {"", madvise, "glibc.malloc.hugetlb=1"},
        // The user's own tunables are kept.
        {"glibc.malloc.check=3", madvise, "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        // Set already (as after the restart itself, or by the user).
        {"glibc.malloc.hugetlb=1", madvise, ""},
        {"glibc.malloc.hugetlb=0", madvise, ""},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", madvise, ""},
        // Huge pages for every region already, for none, or unknown.
        {nullptr, "[always] madvise never\n", ""},
        {nullptr, "always madvise [never]\n", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expect, LargePageTunables(c.tunables, c.mode))
            << (c.tunables ? c.tunables : "(none)") << " " << c.mode;
}

// The pages made ready ahead keep what was written before, while and after.
TEST(LargePages, PrefaultLeavesTheContentsAlone) {
    for (const size_t size : {size_t(0), size_t(4096), size_t(3) << 20, size_t(24) << 20}) {
        // Fresh memory (its pages not yet handed out), not a cleared one.
        unsigned char* data = static_cast<unsigned char*>(malloc(size + 1));
        ASSERT_NE(nullptr, data);
        for (size_t i = 0; i < size / 2; ++i) data[i] = static_cast<unsigned char>(i * 7 + 1);
        PagePrefault ahead{};
        StartPagePrefault(&ahead, data + 1, size); // not on a page boundary
        for (size_t i = size / 2; i < size; ++i) data[i] = static_cast<unsigned char>(i * 7 + 1);
        StopPagePrefault(&ahead);
        StopPagePrefault(&ahead); // stopped twice: nothing more
        size_t wrong = 0;
        for (size_t i = 0; i < size; ++i) wrong += data[i] != static_cast<unsigned char>(i * 7 + 1);
        EXPECT_EQ(0u, wrong) << size;
        free(data);
    }
    PagePrefault none{};
    StartPagePrefault(&none, nullptr, size_t(64) << 20);
    EXPECT_EQ(nullptr, none.state);
}

} // namespace
