// The value arrays of the foundation (integers, doubles, flag words, points),
// the owned-string list StrArray, and the fixed-size byte and word blocks.
#pragma once

#include "foundation/growarray.h"

GM_ARRAY_OF_VALUES(IntArray, i32)
GM_ARRAY_OF_VALUES(DoubleArray, double)
GM_ARRAY_OF_VALUES(FlagArray, u32)

// IntArray is also kept on the heap by itself.
IntArray* NewIntArray(i32 initialCapacity);
void FreeIntArray(IntArray** a);
inline i32 IntArrayAt(const IntArray* a, i32 i) { return a->data[i]; }
inline i32 IntArrayGetAt(const IntArray* a, i32 i) { return a->data[i]; }
inline void IntArraySetAt(IntArray* a, i32 i, i32 v) { a->data[i] = v; }
inline i32 IntArrayCount(const IntArray* a) { return a->count; }
inline i32 IntArrayPop(IntArray* a) { return GrowArrayPop(a); }
inline void IntArrayTruncate(IntArray* a, i32 n) { GrowArrayTruncate(a, n); }
void IntArraySort(IntArray* a);
// Binary search of an ascending array: 1 and the index on a hit, else 0 and
// the insertion index.
i32 IntArrayFindSorted(const IntArray* a, i32 v, i32* index);
// Inserts v at its sorted place unless present: 1 when it was there, else
// the new count.
i32 IntArrayAddSorted(IntArray* a, i32 v);
i32 IntArrayFind(const IntArray* a, i32 v);

inline double DoubleArrayAt(const DoubleArray* a, i32 i) { return a->data[i]; }
void DoubleArraySort(DoubleArray* a);

// Points keep their own Append, which returns the new element's index.
struct Point {
    i32 x;
    i32 y;
};
using PointArray = GrowArray<Point>;
inline void PointArrayClear(PointArray* a, i32 release) { GrowArrayClearPlain(a, release); }
inline i32 PointArrayReserve(PointArray* a, i32 n) { return GrowArrayReserve(a, n); }
// Returns the index of the new point, or -1 when the storage could not grow.
i32 PointArrayAppend(PointArray* a, Point p);
inline i32 PointArrayInsert(PointArray* a, i32 i, Point p) { return GrowArrayInsert(a, i, p); }
inline Point PointArrayRemoveAt(PointArray* a, i32 i) { return GrowArrayRemoveAt(a, i); }

// Owned heap UTF-16 strings.  StrArrayFree frees the strings; StrArrayClear
// only empties the list and releases its storage (for lists whose strings
// have been handed on).
using StrArray = GrowArray<char16_t*>;
void StrArrayFree(StrArray* a, i32 release);
void StrArrayClear(StrArray* a);
inline i32 StrArrayReserve(StrArray* a, i32 n) { return GrowArrayReserve(a, n); }
// Takes ownership of s; returns the new count or 0.
inline i32 StrArrayAppend(StrArray* a, char16_t* s) { return GrowArrayAppend(a, s); }
i32 StrArrayAppendCopy(StrArray* a, const char16_t* s);
inline i32 StrArrayInsert(StrArray* a, i32 i, char16_t* s) { return GrowArrayInsert(a, i, s); }
inline char16_t* StrArrayRemoveAt(StrArray* a, i32 i) { return GrowArrayRemoveAt(a, i); }
void StrArrayDelete(StrArray* a, i32 i);
inline void StrArraySwap(StrArray* a, StrArray* b) { GrowArraySwap(a, b); }
void StrArrayTruncate(StrArray* a, i32 n);
i32 StrArrayIntern(StrArray* a, const char16_t* s);
i32 StrArrayFind(const StrArray* a, const char16_t* s);
i32 StrArrayFindExact(const StrArray* a, const char16_t* s);
void StrArraySort(StrArray* a);
void StrArrayAddLines(StrArray* a, const char16_t* text);
// A new heap text of every string followed by CR LF; the caller frees it.
char16_t* StrArrayJoinLines(const StrArray* a);

// Case-insensitive order of two texts (null counts as empty).
i32 CompareStringsNoCase(const char16_t* a, const char16_t* b);

// Fixed-size zeroed blocks (the compound-file reader's sectors and
// directory entries).
struct ByteBlock {
    u8* data;
    u32 size;
};
ByteBlock* NewByteBlock(u32 size);
void FreeByteBlock(ByteBlock** b);
void ClearByteBlock(ByteBlock* b);

struct IntBlock {
    i32* data;
    u32 count;
};
IntBlock* NewIntBlock(u32 count);
void FreeIntBlock(IntBlock** b);
void ClearIntBlock(IntBlock* b);

GM_ARRAY_OF_RECORDS(ByteBlockArray, ByteBlock)
ByteBlockArray* NewByteBlockArray(i32 initialCapacity);
void FreeByteBlockArray(ByteBlockArray** a);
