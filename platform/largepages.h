// The heap on large pages.
//
// Opening a large workbook makes millions of small blocks, and the kernel's
// work of handing their memory out a 4 KB page at a time (a fault and a
// cleared page each) is a good part of the open.  With transparent huge
// pages given only to memory that asks for them, the C library asks for the
// heap when its glibc.malloc.hugetlb tunable is 1; it reads its tunables as
// the process starts, so the program starts itself again with that one set.
#pragma once

#include <string>

// The tunables to start again with, given the ones the process has (null
// when none) and the kernel's setting of transparent huge pages (the text
// of its "enabled" file); empty when a restart gains nothing: the tunable
// is set already, or huge pages are always or never used.
std::string LargePageTunables(const char* tunables, const std::string& hugePageMode);
// Starts this program again, with the same arguments, with the heap on large
// pages when that gains anything and can be done; returns when it does not
// (and when the new start failed, the program going on as it is).  Call it
// first thing in main.
void RestartWithLargePages(char** argv);

// Memory about to be filled, made ready meanwhile on a helper thread: the
// pages of a large block are handed out ahead of the writes (without a
// change to what they hold), so that the writer does not wait for each.
// Stop it before the block is freed; a block moved meanwhile (grown) loses
// only the help.
struct PagePrefault {
    void* state; // owned
};
// Nothing happens for a block under a few megabytes or without a thread.
void StartPagePrefault(PagePrefault* p, void* data, size_t size);
void StopPagePrefault(PagePrefault* p);

// Pages of their own, zero-filled, for a block of `size` bytes (a power of
// two, a multiple of the page size) at an address that is a multiple of
// `size`, so that the block holding an address is found by masking it;
// null when the system has none.  `large` asks for huge pages where the
// kernel gives them to memory that asks.  Freed with UnmapAlignedBlock.
void* MapAlignedBlock(size_t size, int large);
void UnmapAlignedBlock(void* block, size_t size);
