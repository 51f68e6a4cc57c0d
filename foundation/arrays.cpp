// Value arrays, the owned-string list and the fixed-size blocks.
#include "foundation/arrays.h"

#include <algorithm>
#include <cstring>

#include "foundation/buffers.h"
#include "platform/wcrt.h"

IntArray* NewIntArray(i32 initialCapacity) {
    IntArray* a = nullptr;
    if (!AllocZeroed(&a, sizeof(IntArray))) return nullptr;
    IntArrayReserve(a, initialCapacity);
    return a;
}

void FreeIntArray(IntArray** a) {
    if (*a == nullptr) return;
    IntArrayClear(*a, 1);
    FreeBlock(a);
}

void IntArraySort(IntArray* a) { std::sort(a->data, a->data + a->count); }

i32 IntArrayFindSorted(const IntArray* a, i32 v, i32* index) {
    i32 low = 0, high = a->count - 1;
    while (low <= high) {
        i32 mid = low + (high - low) / 2;
        if (a->data[mid] == v) {
            *index = mid;
            return 1;
        }
        if (a->data[mid] < v)
            low = mid + 1;
        else
            high = mid - 1;
    }
    *index = low;
    return 0;
}

i32 IntArrayAddSorted(IntArray* a, i32 v) {
    i32 at;
    if (IntArrayFindSorted(a, v, &at)) return 1;
    return IntArrayInsert(a, at, v);
}

i32 IntArrayFind(const IntArray* a, i32 v) {
    for (i32 i = 0; i < a->count; ++i)
        if (a->data[i] == v) return i;
    return -1;
}

void DoubleArraySort(DoubleArray* a) {
    std::stable_sort(a->data, a->data + a->count, [](double x, double y) { return x - y < 0; });
}

i32 PointArrayAppend(PointArray* a, Point p) {
    if (!GrowArrayAppend(a, p)) return -1;
    return a->count - 1;
}

void StrArrayFree(StrArray* a, i32 release) {
    if (a == nullptr) return;
    for (i32 i = 0; i < a->count; ++i) FreeBlock(&a->data[i]);
    GrowArrayClearPlain(a, release);
}

void StrArrayClear(StrArray* a) {
    if (a == nullptr) return;
    GrowArrayRelease(a);
}

i32 StrArrayAppendCopy(StrArray* a, const char16_t* s) {
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, s)) return 0;
    i32 n = StrArrayAppend(a, copy);
    if (n == 0) FreeBlock(&copy);
    return n;
}

void StrArrayDelete(StrArray* a, i32 i) {
    char16_t* s = GrowArrayRemoveAt(a, i);
    FreeBlock(&s);
}

void StrArrayTruncate(StrArray* a, i32 n) {
    while (a->count > n) StrArrayDelete(a, n);
}

i32 CompareStringsNoCase(const char16_t* a, const char16_t* b) { return _wcsicmp(a ? a : u"", b ? b : u""); }

i32 StrArrayFind(const StrArray* a, const char16_t* s) {
    for (i32 i = 0; i < a->count; ++i)
        if (CompareStringsNoCase(a->data[i], s) == 0) return i;
    return -1;
}

i32 StrArrayFindExact(const StrArray* a, const char16_t* s) {
    for (i32 i = 0; i < a->count; ++i)
        if (wcscmp(a->data[i] ? a->data[i] : u"", s ? s : u"") == 0) return i;
    return -1;
}

i32 StrArrayIntern(StrArray* a, const char16_t* s) {
    i32 i = StrArrayFind(a, s);
    if (i >= 0) return i;
    if (!StrArrayAppendCopy(a, s)) return -1;
    return a->count - 1;
}

void StrArraySort(StrArray* a) {
    std::stable_sort(a->data, a->data + a->count,
                     [](const char16_t* x, const char16_t* y) { return CompareStringsNoCase(x, y) < 0; });
}

void StrArrayAddLines(StrArray* a, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return;
    StrBuf line{};
    const char16_t* p = text;
    while (*p != 0) {
        if (*p == u'\r' || *p == u'\n') {
            StrArrayAppendCopy(a, StrBufCStr(&line));
            StrBufClear(&line, 0);
            if (*p == u'\r' && p[1] == u'\n') ++p;
            ++p;
            continue;
        }
        StrBufAppendChar(&line, *p++);
    }
    if (line.count > 0) StrArrayAppendCopy(a, StrBufCStr(&line));
    StrBufClear(&line, 1);
}

char16_t* StrArrayJoinLines(const StrArray* a) {
    StrBuf out{};
    for (i32 i = 0; i < a->count; ++i) {
        StrBufAppend(&out, a->data[i]);
        StrBufAppend(&out, u"\r\n");
    }
    return StrBufCStr(&out);
}

ByteBlock* NewByteBlock(u32 size) {
    ByteBlock* b = nullptr;
    if (!AllocZeroed(&b, sizeof(ByteBlock))) return nullptr;
    if (!AllocZeroed(&b->data, size)) {
        FreeBlock(&b);
        return nullptr;
    }
    b->size = size;
    return b;
}

void ClearByteBlock(ByteBlock* b) {
    if (b == nullptr) return;
    FreeBlock(&b->data);
    b->size = 0;
}

void FreeByteBlock(ByteBlock** b) {
    if (*b == nullptr) return;
    ClearByteBlock(*b);
    FreeBlock(b);
}

IntBlock* NewIntBlock(u32 count) {
    IntBlock* b = nullptr;
    if (!AllocZeroed(&b, sizeof(IntBlock))) return nullptr;
    if (!AllocZeroed(&b->data, count * u32(sizeof(i32)))) {
        FreeBlock(&b);
        return nullptr;
    }
    b->count = count;
    return b;
}

void ClearIntBlock(IntBlock* b) {
    if (b == nullptr) return;
    FreeBlock(&b->data);
    b->count = 0;
}

void FreeIntBlock(IntBlock** b) {
    if (*b == nullptr) return;
    ClearIntBlock(*b);
    FreeBlock(b);
}

ByteBlockArray* NewByteBlockArray(i32 initialCapacity) {
    ByteBlockArray* a = nullptr;
    if (!AllocZeroed(&a, sizeof(ByteBlockArray))) return nullptr;
    ByteBlockArrayReserve(a, initialCapacity);
    return a;
}

void FreeByteBlockArray(ByteBlockArray** a) {
    if (*a == nullptr) return;
    ByteBlockArrayClear(*a, 1);
    FreeBlock(a);
}
