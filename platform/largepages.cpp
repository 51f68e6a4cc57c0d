// Restarting the program with its heap on large pages, and handing out the
// pages of a block ahead of its writer.
#include "platform/largepages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <thread>

namespace {

constexpr char kTunable[] = "glibc.malloc.hugetlb";
constexpr size_t kPrefaultStep = size_t(2) << 20;
constexpr size_t kPrefaultFrom = size_t(4) << 20;

struct PrefaultState {
    std::atomic<bool> stop{false};
    std::thread thread;
};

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

void StartPagePrefault(PagePrefault* p, void* data, size_t size) {
    p->state = nullptr;
#ifdef MADV_POPULATE_WRITE
    if (data == nullptr || size < kPrefaultFrom) return;
    PrefaultState* s = new (std::nothrow) PrefaultState;
    if (s == nullptr) return;
    // Whole pages within the block only.
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t first = (uintptr_t(data) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(data) + size) & ~(page - 1);
    if (end <= first) {
        delete s;
        return;
    }
    try {
        s->thread = std::thread([s, first, end] {
            for (uintptr_t at = first; at < end && !s->stop.load(std::memory_order_relaxed); at += kPrefaultStep) {
                const size_t n = end - at < kPrefaultStep ? end - at : kPrefaultStep;
                // Fails on a kernel without it, or on a block that went: the
                // writer then takes the pages itself.
                if (madvise(reinterpret_cast<void*>(at), n, MADV_POPULATE_WRITE) != 0) break;
            }
        });
    } catch (...) {
        delete s;
        return;
    }
    p->state = s;
#else
    (void)data;
    (void)size;
#endif
}

void StopPagePrefault(PagePrefault* p) {
    PrefaultState* s = static_cast<PrefaultState*>(p->state);
    if (s == nullptr) return;
    s->stop.store(true, std::memory_order_relaxed);
    if (s->thread.joinable()) s->thread.join();
    delete s;
    p->state = nullptr;
}

void* MapAlignedBlock(size_t size, int large) {
    if (size == 0 || (size & (size - 1)) != 0) return nullptr;
    // Twice the size, then what lies before and after the aligned part
    // goes back.
    void* raw = mmap(nullptr, size * 2, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t start = uintptr_t(raw);
    const uintptr_t aligned = (start + size - 1) & ~uintptr_t(size - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const uintptr_t end = start + size * 2;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
    if (large) madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#else
    (void)large;
#endif
    return reinterpret_cast<void*>(aligned);
}

void UnmapAlignedBlock(void* block, size_t size) {
    if (block != nullptr) munmap(block, size);
}
