// GrowArray: the one growable array of the program.
//
// A three-word header {data, capacity, count} held by value in its owner; an
// all-zero header is a valid empty array, so owners create their lists by
// zero-filling.  Invariants, checked in debug builds:
//   1. 0 <= count <= capacity;
//   2. data is null exactly when capacity is 0;
//   3. storage only grows: RemoveAt, Delete and Truncate never shrink it,
//      and Clear releases it only when asked to.
// Reserve(n) grows to the larger of n and capacity + capacity / 2, so a run
// of appends from empty gives capacities 1, 2, 3, 4, 6, 9, 13, 19, 28, ...
// When the storage cannot grow (the out-of-memory notice has been shown by
// ReallocBlock) the array keeps its storage, capacity and elements, and
// Append and Insert return 0.  Indexes are the caller's responsibility.
//
// Each instance is named after its element (CellArray, StrArray) and gets
// its named operations (CellArrayAppend ...) from the GM_ARRAY_* lines
// beside the element record; the generic bodies below are the only ones.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "foundation/memory.h"

template <class T> struct GrowArray {
    T* data;
    i32 capacity;
    i32 count;
};

template <class T> inline void GrowArrayCheck(const GrowArray<T>* a) {
    (void)a;
    assert(a->count >= 0 && a->count <= a->capacity);
    assert((a->data == nullptr) == (a->capacity == 0));
}

template <class T> i32 GrowArrayReserve(GrowArray<T>* a, i32 n) {
    if (n <= a->capacity) return 1;
    i64 cap = i64(a->capacity) + a->capacity / 2;
    if (cap < n) cap = n;
    if (u64(cap) * sizeof(T) > UINT32_MAX) {
        ReportOutOfMemory();
        return 0;
    }
    T* p = a->data;
    if (!ReallocBlock(&p, u32(u64(cap) * sizeof(T)))) return 0;
    a->data = p;
    a->capacity = i32(cap);
    return 1;
}

// Gives back the room past the count (a list made with room for more than it
// took); the room stays when the smaller block cannot be had.
template <class T> void GrowArrayShrinkToCount(GrowArray<T>* a) {
    if (a->count == a->capacity) return;
    if (a->count == 0) {
        FreeBlock(&a->data);
        a->capacity = 0;
        return;
    }
    T* p = a->data;
    if (!ReallocBlock(&p, u32(u64(a->count) * sizeof(T)))) return;
    a->data = p;
    a->capacity = a->count;
}

// Returns the new count, or 0 when the storage could not grow.
template <class T> i32 GrowArrayAppend(GrowArray<T>* a, T v) {
    if (!GrowArrayReserve(a, a->count + 1)) return 0;
    a->data[a->count] = v;
    return ++a->count;
}

template <class T> i32 GrowArrayInsert(GrowArray<T>* a, i32 index, T v) {
    assert(index >= 0 && index <= a->count);
    if (!GrowArrayReserve(a, a->count + 1)) return 0;
    memmove(static_cast<void*>(a->data + index + 1), a->data + index, size_t(a->count - index) * sizeof(T));
    a->data[index] = v;
    return ++a->count;
}

template <class T> T GrowArrayRemoveAt(GrowArray<T>* a, i32 index) {
    assert(index >= 0 && index < a->count);
    T v = a->data[index];
    memmove(static_cast<void*>(a->data + index), a->data + index + 1, size_t(a->count - index - 1) * sizeof(T));
    --a->count;
    return v;
}

template <class T> T GrowArrayLast(const GrowArray<T>* a) { return a->count > 0 ? a->data[a->count - 1] : T{}; }

template <class T> T GrowArrayPop(GrowArray<T>* a) { return GrowArrayRemoveAt(a, a->count - 1); }

template <class T> void GrowArraySwap(GrowArray<T>* a, GrowArray<T>* b) {
    GrowArray<T> t = *a;
    *a = *b;
    *b = t;
}

// The plain Clear of value arrays and borrowed-pointer lists.
template <class T> void GrowArrayClearPlain(GrowArray<T>* a, i32 release) {
    if (a == nullptr) return;
    a->count = 0;
    if (release) {
        FreeBlock(&a->data);
        a->capacity = 0;
    }
}

// Release of the borrowed-pointer lists: count 0, storage always released.
template <class T> void GrowArrayRelease(GrowArray<T>* a) { GrowArrayClearPlain(a, 1); }

template <class T> void GrowArrayTruncate(GrowArray<T>* a, i32 n) {
    if (n < a->count) a->count = n;
}

// Copy of a value array: the destination's storage is kept and grown.
template <class T> i32 GrowArrayCopyValues(GrowArray<T>* dst, const GrowArray<T>* src) {
    static_assert(std::is_trivially_copyable_v<T>);
    dst->count = 0;
    if (!GrowArrayReserve(dst, src->count)) return 0;
    if (src->count > 0) memcpy(static_cast<void*>(dst->data), src->data, size_t(src->count) * sizeof(T));
    dst->count = src->count;
    return 1;
}

// Record lists: the elements are owned heap records freed through FreeR.
template <class R> void GrowArrayClearRecords(GrowArray<R*>* a, i32 release, void (*freeR)(R**)) {
    if (a == nullptr) return;
    for (i32 i = 0; i < a->count; ++i) freeR(&a->data[i]);
    GrowArrayClearPlain(a, release);
}

// A record copy that answers i32 answers 0 when it could not copy the whole
// record: the list copy then fails too.
template <class R, class CopyR>
i32 GrowArrayCopyRecords(GrowArray<R*>* dst, const GrowArray<R*>* src, R* (*newR)(), CopyR copyR, void (*freeR)(R**)) {
    GrowArrayClearRecords(dst, 0, freeR);
    if (!GrowArrayReserve(dst, src->count)) return 0;
    for (i32 i = 0; i < src->count; ++i) {
        R* r = newR();
        if (r == nullptr) return 0;
        GrowArrayAppend(dst, r);
        if constexpr (std::is_void_v<decltype(copyR(r, src->data[i]))>)
            copyR(r, src->data[i]);
        else if (!copyR(r, src->data[i]))
            return 0;
    }
    return 1;
}

// The operations every instance has.  A list declared inside one file
// uses only some of them, hence maybe_unused.
#define GM_ARRAY_BASIC(Name, T)                                                                                        \
    using Name = GrowArray<T>;                                                                                         \
    [[maybe_unused]] inline i32 Name##Reserve(Name* a, i32 n) { return GrowArrayReserve(a, n); }                       \
    [[maybe_unused]] inline i32 Name##Append(Name* a, T v) { return GrowArrayAppend(a, v); }                           \
    [[maybe_unused]] inline i32 Name##Insert(Name* a, i32 index, T v) { return GrowArrayInsert(a, index, v); }         \
    [[maybe_unused]] inline T Name##Last(const Name* a) { return GrowArrayLast(a); }                                   \
    [[maybe_unused]] inline T Name##RemoveAt(Name* a, i32 index) { return GrowArrayRemoveAt(a, index); }               \
    [[maybe_unused]] inline void Name##Swap(Name* a, Name* b) { GrowArraySwap(a, b); }

// A list of inline values (or borrowed pointers): plain Clear, value Copy.
#define GM_ARRAY_OF_VALUES(Name, T)                                                                                    \
    GM_ARRAY_BASIC(Name, T)                                                                                            \
    [[maybe_unused]] inline void Name##Clear(Name* a, i32 release) { GrowArrayClearPlain(a, release); }                \
    [[maybe_unused]] inline i32 Name##Copy(Name* dst, const Name* src) { return GrowArrayCopyValues(dst, src); }

// A list of borrowed pointers with Release (ColumnPropsRefArray ...).
#define GM_ARRAY_OF_BORROWED(Name, T)                                                                                  \
    GM_ARRAY_BASIC(Name, T*)                                                                                           \
    [[maybe_unused]] inline void Name##Release(Name* a) { GrowArrayRelease(a); }

// A list that owns its records: Clear and Delete free them through FreeR.
#define GM_ARRAY_OF_RECORDS(Name, R)                                                                                   \
    GM_ARRAY_BASIC(Name, R*)                                                                                           \
    [[maybe_unused]] inline void Name##Clear(Name* a, i32 release) { GrowArrayClearRecords<R>(a, release, Free##R); }  \
    [[maybe_unused]] inline void Name##Delete(Name* a, i32 index) {                                                    \
        R* r = GrowArrayRemoveAt(a, index);                                                                            \
        Free##R(&r);                                                                                                   \
    }

// A record list whose Clear is plain and whose Free frees the records first
// (DefinedNameArray, SheetArray, WorkbookArray ...).
#define GM_ARRAY_OF_RECORDS_PLAIN_CLEAR(Name, R)                                                                       \
    GM_ARRAY_BASIC(Name, R*)                                                                                           \
    [[maybe_unused]] inline void Name##Clear(Name* a, i32 release) { GrowArrayClearPlain(a, release); }                \
    [[maybe_unused]] inline void Name##Free(Name* a, i32 release) { GrowArrayClearRecords<R>(a, release, Free##R); }   \
    [[maybe_unused]] inline void Name##Delete(Name* a, i32 index) {                                                    \
        R* r = GrowArrayRemoveAt(a, index);                                                                            \
        Free##R(&r);                                                                                                   \
    }

// Deep Copy of a record list through NewR and CopyR.
#define GM_ARRAY_RECORD_COPY(Name, R)                                                                                  \
    [[maybe_unused]] inline i32 Name##Copy(Name* dst, const Name* src) {                                               \
        return GrowArrayCopyRecords<R>(dst, src, New##R, Copy##R, Free##R);                                            \
    }
