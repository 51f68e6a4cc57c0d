// System metrics, memory, version and the stack region.
#include "platform/sysinfo.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include "platform/handle.h"

namespace {

// Answers queries about the machine from three sources: settings held in these atomics, live
// figures from the kernel, and the calling thread's stack attributes. The PlatformSet functions
// write the atomics and the query functions read them without a lock, so a call on one thread can
// pin what another thread sees. Each atomic stands alone, so a reader may catch a new width
// together with the old height. A setting of -1 means undecided and sends the query on to the
// environment.
std::atomic<int> screenWidth{1024}, screenHeight{768};
std::atomic<int> mousePresent{-1}; // -1: from the display
std::atomic<int> headlessSetting{-1};
std::atomic<DWORD> osMajor{4}, osMinor{20};
std::atomic<UINT> waveOut{0}, waveIn{0};

// Reads one "Name:   value kB" line of /proc/meminfo, in bytes.
bool MemInfo(const char* name, size_t* bytes) {
    // *bytes is written only when the line is found, so a caller can keep its own figure on a
    // false return.
    FILE* f = fopen("/proc/meminfo", "r");
    if (f == nullptr) return false;
    char line[256];
    size_t n = strlen(name);
    bool found = false;
    while (fgets(line, sizeof line, f)) {
        // The colon test makes the match cover the whole name: "Swap" does not match a line that
        // starts with "SwapTotal:".
        if (strncmp(line, name, n) == 0 && line[n] == ':') {
            *bytes = size_t(strtoull(line + n + 1, nullptr, 10)) * 1024;
            found = true;
            break;
        }
    }
    fclose(f);
    return found;
}

} // namespace

// The order decides: a pinned setting wins, then GM_HEADLESS, then the display variables.
bool PlatformRunsHeadless() {
    int setting = headlessSetting.load();
    if (setting >= 0) return setting != 0;
    const char* h = getenv("GM_HEADLESS");
    // Only the exact text "1" forces headless; "0" or any other value falls through to the display
    // test.
    if (h != nullptr && strcmp(h, "1") == 0) return true;
    const char* display = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as not set.
    return !(display && *display) && !(wayland && *wayland);
}

// Folds the argument to the three stored states: -4 becomes -1 (undecided again), 0 stays 0 and 5
// becomes 1.
void PlatformSetHeadless(int headless) { headlessSetting = headless < 0 ? -1 : headless != 0; }

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN: return screenWidth;
        case SM_CYSCREEN:
        case SM_CYFULLSCREEN: return screenHeight;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB: return 16;
        case SM_CYCAPTION: return 20;
        case SM_CYMENU: return 22;
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return 3;
        case SM_CXEDGE:
        case SM_CYEDGE: return 2;
        case SM_CXICON:
        case SM_CYICON: return 32;
        case SM_CXSMICON:
        case SM_CYSMICON: return 16;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK: return 4;
        case SM_MOUSEPRESENT: {
            int m = mousePresent.load();
            // Without a pinned value the mouse follows the headless decision, which is taken anew
            // at each call.
            return m >= 0 ? m : PlatformRunsHeadless() ? 0 : 1;
        }
        case SM_DEBUG: return 0;
        default: return 0;
    }
}

void PlatformSetScreenSize(int width, int height) {
    // A zero or negative size leaves that dimension as it was, so one of the two can be changed
    // alone.
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

void PlatformSetMousePresent(int present) { mousePresent = present < 0 ? -1 : present != 0; }

void GetSystemInfo(SYSTEM_INFO* info) {
    if (info == nullptr) return;
    long page = sysconf(_SC_PAGESIZE);
    info->dwPageSize = page > 0 ? DWORD(page) : 4096;
    cpu_set_t set;
    CPU_ZERO(&set);
    int n = 0;
    // The affinity mask counts the processors this process may use. The call can fail where the
    // machine has more processors than the set holds; the online count, and at last 1, stand in.
    if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
    if (n <= 0) n = int(sysconf(_SC_NPROCESSORS_ONLN));
    info->dwNumberOfProcessors = n > 0 ? DWORD(n) : 1;
}

void GlobalMemoryStatus(MEMORYSTATUS* status) {
    if (status == nullptr) return;
    memset(status, 0, sizeof *status);
    status->dwLength = sizeof *status;
    struct sysinfo si;
    if (sysinfo(&si) == 0) {
        // The kernel gives its sizes in units of mem_unit bytes; a unit of 0 is taken as one byte.
        size_t unit = si.mem_unit ? si.mem_unit : 1;
        status->dwTotalPhys = size_t(si.totalram) * unit;
        status->dwAvailPhys = size_t(si.freeram + si.bufferram) * unit;
        status->dwTotalPageFile = size_t(si.totalswap) * unit;
        status->dwAvailPageFile = size_t(si.freeswap) * unit;
    }
    size_t available;
    // MemAvailable also counts memory the kernel could reclaim, so it replaces the sum of free and
    // buffer memory when the line exists.
    if (MemInfo("MemAvailable", &available)) status->dwAvailPhys = available;
    if (status->dwTotalPhys > 0) {
        // The sizes are unsigned, so an available figure above the total must give 0 here instead
        // of wrapping round. With 8000 in total and 6000 available, 2000 are used and the load is
        // 25.
        size_t used = status->dwTotalPhys > status->dwAvailPhys ? status->dwTotalPhys - status->dwAvailPhys : 0;
        status->dwMemoryLoad = DWORD(used * 100 / status->dwTotalPhys);
    }
    // The address space left to the process: what its limit allows.
    status->dwTotalVirtual = size_t(1) << 47;
    status->dwAvailVirtual = status->dwTotalVirtual;
}

BOOL GetVersionExW(OSVERSIONINFOW* info) {
    if (info == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The caller's size field is saved first because the memset clears the whole record.
    DWORD size = info->dwOSVersionInfoSize;
    memset(info, 0, sizeof *info);
    info->dwOSVersionInfoSize = size;
    info->dwMajorVersion = osMajor;
    info->dwMinorVersion = osMinor;
    info->dwBuildNumber = 0;
    info->dwPlatformId = VER_PLATFORM_WIN32_CE;
    return TRUE;
}

void PlatformSetOsVersion(DWORD major, DWORD minor) {
    osMajor = major;
    osMinor = minor;
}

UINT waveOutGetNumDevs() { return waveOut; }
UINT waveInGetNumDevs() { return waveIn; }

void PlatformSetWaveDeviceCounts(UINT out, UINT in) {
    waveOut = out;
    waveIn = in;
}

i32 StackBytesLeft() {
    // The lowest address of this thread's stack, found once per thread.
    thread_local char* low = nullptr;
    if (low == nullptr) {
        pthread_attr_t attr;
        // Fills the attributes with this thread's real stack range; they own memory and must be
        // destroyed even when the range cannot be read.
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            void* addr = nullptr;
            size_t size = 0;
            if (pthread_attr_getstack(&attr, &addr, &size) == 0) low = static_cast<char*>(addr);
            pthread_attr_destroy(&attr);
        }
        // An unknown stack reads as plenty left, so depth checks pass. low stays null, and the
        // next call tries again.
        if (low == nullptr) return 0x7FFFFFFF;
    }
    char* here = static_cast<char*>(__builtin_frame_address(0));
    // The stack grows down towards low, so the distance from this frame to low is what remains.
    i64 left = here - low;
    if (left < 0) return 0;
    return left > 0x7FFFFFFF ? 0x7FFFFFFF : i32(left);
}

size_t VirtualQuery(const void* address, MEMORY_BASIC_INFORMATION* info, size_t size) {
    if (info == nullptr || size < sizeof *info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    uintptr_t a = reinterpret_cast<uintptr_t>(address);
    uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    uintptr_t low = 0, high = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* stack;
        size_t stackSize;
        if (pthread_attr_getstack(&attr, &stack, &stackSize) == 0) {
            low = reinterpret_cast<uintptr_t>(stack);
            high = low + stackSize;
        }
        pthread_attr_destroy(&attr);
    }
    // If the stack range could not be read, low and high are both 0, no address lies between them,
    // and the mappings are searched.
    if (!(a >= low && a < high)) {
        // Another mapping of the process.
        low = high = 0;
        FILE* f = fopen("/proc/self/maps", "r");
        if (f != nullptr) {
            unsigned long from, to;
            char line[512];
            while (fgets(line, sizeof line, f)) {
                // Each mapping starts with its hexadecimal range; the end is exclusive, so an
                // address equal to it belongs to the next mapping.
                if (sscanf(line, "%lx-%lx", &from, &to) == 2 && a >= from && a < to) {
                    low = from;
                    high = to;
                    break;
                }
            }
            fclose(f);
        }
        if (high == 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
    }
    memset(info, 0, sizeof *info);
    // The mask rounds down to a page, which relies on the page size being a power of two. With
    // 4096-byte pages, 0x12345 gives 0x12000; in a range ending at 0x20000 the region size is then
    // 0xE000.
    uintptr_t base = a & ~(page - 1);
    info->BaseAddress = reinterpret_cast<void*>(base);
    info->AllocationBase = reinterpret_cast<void*>(low);
    info->AllocationProtect = PAGE_READWRITE;
    info->RegionSize = high - base;
    info->State = MEM_COMMIT;
    info->Protect = PAGE_READWRITE;
    info->Type = MEM_PRIVATE;
    return sizeof *info;
}
