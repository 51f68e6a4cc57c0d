// When the program starts itself again for a heap on large pages, and with
// which tunables.
#include <gtest/gtest.h>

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

} // namespace
