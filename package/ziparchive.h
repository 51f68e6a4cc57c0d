// Zip archives: the reader that hands out one member at a time, whole and
// decompressed, and the member record that the package writer shares.
//
// The reader takes the single-disk, 32-bit form of the format that office
// packages use: members stored or deflated, sizes and offsets from the
// central directory (so members written with data descriptors read too).
// A file from outside is never trusted: every offset and size is checked
// against the file, inflation never writes past the declared size, a member
// beyond deflate's greatest ratio is refused, and a member whose bytes do
// not match its CRC-32 does not open.  All members of one archive together
// (and so each one) inflate to at most a budget relative to the file: a
// multiple of the file's size, never less than a floor nor more than 4 GiB;
// a member also stays below 2 GiB, which the readers index.  A member
// refused for its size is remembered (ZipArchive.refused), so that the
// readers can say what the file held that did not open.  Members are found
// by name through an index sorted by name, ignoring case, so a lookup does
// not look through the whole directory.
#pragma once

#include "foundation/arrays.h"
#include "foundation/growarray.h"
#include "platform/file.h"

struct ZipEntry {
    u32 method; // 0 stored, 8 deflated
    u32 crc32;
    u32 compressedSize;
    u32 uncompressedSize;
    u32 localHeaderOffset;
    char16_t* name;
};

ZipEntry* NewZipEntry();
void ClearZipEntry(ZipEntry* e);
void FreeZipEntry(ZipEntry** e);
GM_ARRAY_OF_RECORDS(ZipEntryArray, ZipEntry)
void FreeZipEntryList(ZipEntryArray* list);
i32 PushZipEntry(ZipEntryArray* list, ZipEntry* e);

// The inflation budget of an archive: kZipInflateFactor times the file's
// size, at least kZipSmallestBudget, at most kZipMaxInflatedTotal.
constexpr u32 kZipSmallestBudget = 256u << 20;
// The largest member the reader loads (uncompressed bytes).
constexpr u32 kZipMaxMemberSize = 0x7FFFFFFFu;
constexpr u64 kZipInflateFactor = 128;
constexpr u64 kZipMaxInflatedTotal = u64(4) << 30;
// The most any archive's budget may be: kZipMaxInflatedTotal; tests lower
// it to meet the budget with small members.
extern u64 ZipBudgetLimit;

// Why members of an archive were refused (ZipArchive.refused bits).
enum : u32 {
    ZipRefusedTooLarge = 1, // a member over the member limit (or of the 64-bit form)
    ZipRefusedBudget = 2,   // a member past the archive's inflation budget
};

struct ZipArchive {
    HANDLE file; // INVALID_HANDLE_VALUE when closed
    ZipEntryArray entries;
    i32 openIndex; // -1 when no member is open
    u8* data;      // the open member's bytes, owned
    u32 size;
    i32 position;
    i64 fileSize;
    u64 inflated; // bytes of all members loaded so far
    u32 refused;  // ZipRefused bits of the members refused so far
    IntArray byName; // entry indexes sorted by name ignoring case, then by index
};

void ResetZipArchive(ZipArchive* a);
i32 ZipOpenArchive(ZipArchive* a, LPCWSTR path);
i32 ZipOpenEntry(ZipArchive* a, const char16_t* name);
// The index of the first entry of that name ignoring case, or -1.
i32 ZipFindEntry(ZipArchive* a, const char16_t* name);
i32 ZipOpenPart(ZipArchive* a, const char16_t* name);
i32 ZipClosePart(ZipArchive* a);
// Checks a member against the size limits, charges it to the archive's
// inflate budget and finds where its stored bytes begin; 1 when it may be read.
i32 ZipLocateMember(ZipArchive* a, const ZipEntry* e, i64* dataStart);
i32 ZipCloseArchive(ZipArchive* a);
// Raw deflate (no zlib header) into exactly outSize bytes; 1 on success.
i32 ZipInflate(const u8* compressed, u32 n, u8* out, u32 outSize);
// A new heap wide string from n bytes of UTF-8.
char16_t* ZipReadUtf8Name(const u8* bytes, u32 n);
