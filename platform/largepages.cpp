// Restarting the program with its heap on large pages.
#include "platform/largepages.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr char kTunable[] = "glibc.malloc.hugetlb";

} // namespace

std::string LargePageTunables(const char* tunables, const std::string& hugePageMode) {
    if (hugePageMode.find("[madvise]") == std::string::npos) return {};
    const std::string have = tunables != nullptr ? tunables : "";
    if (have.find(kTunable) != std::string::npos) return {};
    return (have.empty() ? "" : have + ":") + kTunable + "=1";
}

void RestartWithLargePages(char** argv) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator ignores the C library's tunables.
    (void)argv;
#else
    if (argv == nullptr || argv[0] == nullptr) return;
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream mode;
    mode << in.rdbuf();
    const std::string tunables = LargePageTunables(getenv("GLIBC_TUNABLES"), mode.str());
    if (tunables.empty() || setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0) return;
    execv("/proc/self/exe", argv);
#endif
}
