// System information: metrics, memory status, version, the stack region,
// and the settings a test pins for them.
#pragma once

#include "platform/wintypes.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_MOUSEPRESENT = 19;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_DEBUG = 22;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXFIXEDFRAME = SM_CXDLGFRAME;
constexpr int SM_CYFIXEDFRAME = SM_CYDLGFRAME;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

// The layer's constants (scroll arrows 16 pixels, edges 2, borders 1, a
// caption of 20), the screen size the display sets, and the mouse.
int GetSystemMetrics(int index);
void PlatformSetScreenSize(int width, int height);
// 1 with a display window, 0 headless; the display back end and tests set it.
void PlatformSetMousePresent(int present);

struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad; // per cent in use
    size_t dwTotalPhys;
    size_t dwAvailPhys;
    size_t dwTotalPageFile;
    size_t dwAvailPageFile;
    size_t dwTotalVirtual;
    size_t dwAvailVirtual;
};
// From the host's memory figures (available memory as the kernel estimates it).
void GlobalMemoryStatus(MEMORYSTATUS* status);

struct SYSTEM_INFO {
    DWORD dwPageSize;
    DWORD dwNumberOfProcessors; // the processors this process may run on
};
void GetSystemInfo(SYSTEM_INFO* info);

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
};
constexpr DWORD VER_PLATFORM_WIN32_CE = 3;
// The device version: 4.20 unless PlatformSetOsVersion says otherwise.
BOOL GetVersionExW(OSVERSIONINFOW* info);
void PlatformSetOsVersion(DWORD major, DWORD minor);

// Sound devices are a setting (none unless set).
UINT waveOutGetNumDevs();
UINT waveInGetNumDevs();
void PlatformSetWaveDeviceCounts(UINT out, UINT in);

struct MEMORY_BASIC_INFORMATION {
    void* BaseAddress;
    void* AllocationBase;
    DWORD AllocationProtect;
    size_t RegionSize;
    DWORD State;
    DWORD Protect;
    DWORD Type;
};
constexpr DWORD MEM_COMMIT = 0x1000;
constexpr DWORD MEM_PRIVATE = 0x20000;
constexpr DWORD PAGE_READWRITE = 0x04;
// For an address on the calling thread's stack: AllocationBase is the
// lowest address of the stack (from the thread's attributes), BaseAddress
// the address's page, RegionSize the bytes from there to the stack's top.
// Other addresses are looked up among the process's mappings.  Returns the
// record's size, or 0 when the address is not mapped.
size_t VirtualQuery(const void* address, MEMORY_BASIC_INFORMATION* info, size_t size);

// Bytes between the current stack position and the lowest address of the
// running thread's stack (from the thread's attributes).
i32 StackBytesLeft();
// The stack a recursive step needs left before it goes one level deeper:
// the evaluator's level with its argument blocks, a reader's nested element
// with everything it calls before the next level's check.
constexpr i32 StackGuardMargin = 256 * 1024;

// Whether the program runs without a display: GM_HEADLESS=1, or neither
// DISPLAY nor WAYLAND_DISPLAY named, unless PlatformSetHeadless decides.
bool PlatformRunsHeadless();
void PlatformSetHeadless(int headless);
