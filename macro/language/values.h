// Values and variables of the macro language.
//
// Every value a macro handles is one MacroVariable: a declared variable, a
// parameter, a procedure's result, an array element, a module variable, and
// every temporary of evaluation (literal values, operator and call results,
// object values, property references, by-reference aliases, named
// arguments).  The current type says what the value is and where it lives:
//   - scalar types in the 8 scalar bytes, little-endian;
//   - a String's text in payload word 2, a zero-terminated UTF-16 heap block
//     owned by the variable (null for an empty text);
//   - a collection's item array in payload word 2, a heap block of
//     payload-word-3 record pointers owned by the variable (a snapshot);
//   - an array's values in its element records, row-major (the last
//     subscript varies fastest);
//   - everything else in the payload words refers to model records or to
//     another variable, which the variable does not own.
// The variable owns its bound arrays, its element records, a String's text
// and a collection's item array; nothing else.
#pragma once

#include <cstdint>
#include <cstring>

#include "foundation/arrays.h"
#include "macro/language/tokencode.h"

struct MacroVariable;
MacroVariable* NewMacroVariable();
void FreeMacroVariable(MacroVariable** variable);
void CopyMacroVariable(MacroVariable* target, const MacroVariable* source);

GM_ARRAY_OF_RECORDS(MacroVariableArray, MacroVariable)
GM_ARRAY_RECORD_COPY(MacroVariableArray, MacroVariable)

struct MacroVariable {
    MacroToken name;         // TokUserName word of the declared name; 0 for temporaries
    MacroToken declaredType; // fixed for the variable's life
    u32 flags;               // declaration flags, below
    MacroToken currentType;  // type of the value held now
    IntArray lowerBounds;    // one per dimension, first dimension first
    IntArray upperBounds;
    u8 scalar[8];
    uintptr_t words[4]; // payload words 0-3
    i16 halves[4];      // payload halves 0-3
    MacroVariableArray elements;
};

// ---- Flags word ------------------------------------------------------------

constexpr u32 MacroFlagFixedLengthMask = 0xFFFFu; // bits 0-15
constexpr u32 MacroFlagArrayStateShift = 16;      // bits 16-17
constexpr u32 MacroFlagArrayStateMask = 0x3u << 16;
constexpr u32 MacroFlagDimensionShift = 18; // bits 18-23
constexpr u32 MacroFlagDimensionMask = 0x3Fu << 18;
constexpr u32 MacroFlagByVal = 1u << 24; // also set on a constant
constexpr u32 MacroFlagOptional = 1u << 25;
constexpr u32 MacroFlagParamArray = 1u << 26;
constexpr u32 MacroFlagConst = 1u << 27;
constexpr u32 MacroFlagImplicit = 1u << 28;
// Array states.
enum : i32 { MacroScalar = 0, MacroDynamicArray = 1, MacroFixedArray = 2 };
// The longest fixed-length string.
constexpr i32 MacroMaxFixedStringLength = 65526;
constexpr i32 MacroMaxDimensions = 63;

inline i32 GetFixedStringLength(const MacroVariable* v) { return i32(v->flags & MacroFlagFixedLengthMask); }
inline void SetFixedStringLength(MacroVariable* v, i32 length) {
    v->flags = (v->flags & ~MacroFlagFixedLengthMask) | (u32(length) & MacroFlagFixedLengthMask);
}
inline i32 GetArrayState(const MacroVariable* v) {
    return i32((v->flags & MacroFlagArrayStateMask) >> MacroFlagArrayStateShift);
}
inline void SetArrayState(MacroVariable* v, i32 state) {
    v->flags =
        (v->flags & ~MacroFlagArrayStateMask) | ((u32(state) << MacroFlagArrayStateShift) & MacroFlagArrayStateMask);
}
inline i32 GetDimensionCount(const MacroVariable* v) {
    return i32((v->flags & MacroFlagDimensionMask) >> MacroFlagDimensionShift);
}
inline void SetDimensionCount(MacroVariable* v, i32 count) {
    v->flags =
        (v->flags & ~MacroFlagDimensionMask) | ((u32(count) << MacroFlagDimensionShift) & MacroFlagDimensionMask);
}
inline i32 IsByValParam(const MacroVariable* v) { return (v->flags & MacroFlagByVal) != 0; }
inline void SetByValParam(MacroVariable* v) { v->flags |= MacroFlagByVal; }
inline i32 IsOptionalParam(const MacroVariable* v) { return (v->flags & MacroFlagOptional) != 0; }
inline void SetOptionalParam(MacroVariable* v) { v->flags |= MacroFlagOptional; }
inline i32 IsParamArrayParam(const MacroVariable* v) { return (v->flags & MacroFlagParamArray) != 0; }
inline void SetParamArrayParam(MacroVariable* v) { v->flags |= MacroFlagParamArray; }
inline i32 IsConstVariable(const MacroVariable* v) { return (v->flags & MacroFlagConst) != 0; }
inline void SetConstFlag(MacroVariable* v) { v->flags |= MacroFlagConst; }
inline i32 IsImplicitVariable(const MacroVariable* v) { return (v->flags & MacroFlagImplicit) != 0; }
inline void SetImplicitVariable(MacroVariable* v) { v->flags |= MacroFlagImplicit; }

// ---- Scalar bytes ------------------------------------------------------------
// Read and written byte-wise, little-endian, whatever the host.

inline u64 GetMacroScalarU64(const MacroVariable* v) {
    u64 x = 0;
    for (i32 i = 7; i >= 0; --i) x = (x << 8) | v->scalar[i];
    return x;
}
inline void SetMacroScalarU64(MacroVariable* v, u64 x) {
    for (i32 i = 0; i < 8; ++i) v->scalar[i] = u8(x >> (8 * i));
}
inline u8 GetMacroByte(const MacroVariable* v) { return v->scalar[0]; }
inline void SetMacroByte(MacroVariable* v, u8 x) { v->scalar[0] = x; }
inline i16 GetMacroInt16(const MacroVariable* v) { return i16(u16(v->scalar[0] | (v->scalar[1] << 8))); }
inline void SetMacroInt16(MacroVariable* v, i16 x) {
    v->scalar[0] = u8(u16(x));
    v->scalar[1] = u8(u16(x) >> 8);
}
inline i32 GetMacroInt32(const MacroVariable* v) { return i32(u32(GetMacroScalarU64(v))); }
inline void SetMacroInt32(MacroVariable* v, i32 x) {
    for (i32 i = 0; i < 4; ++i) v->scalar[i] = u8(u32(x) >> (8 * i));
}
// The second 32-bit half of the scalar (bytes 4-7).
inline i32 GetMacroInt32High(const MacroVariable* v) { return i32(u32(GetMacroScalarU64(v) >> 32)); }
inline void SetMacroInt32High(MacroVariable* v, i32 x) {
    for (i32 i = 0; i < 4; ++i) v->scalar[4 + i] = u8(u32(x) >> (8 * i));
}
inline i64 GetMacroInt64(const MacroVariable* v) { return i64(GetMacroScalarU64(v)); }
inline void SetMacroInt64(MacroVariable* v, i64 x) { SetMacroScalarU64(v, u64(x)); }
inline float GetMacroSingle(const MacroVariable* v) {
    u32 bits = u32(GetMacroScalarU64(v));
    float f;
    memcpy(&f, &bits, 4);
    return f;
}
inline void SetMacroSingle(MacroVariable* v, float f) {
    u32 bits;
    memcpy(&bits, &f, 4);
    SetMacroInt32(v, i32(bits));
}
inline double GetMacroDouble(const MacroVariable* v) {
    u64 bits = GetMacroScalarU64(v);
    double d;
    memcpy(&d, &bits, 8);
    return d;
}
inline void SetMacroDouble(MacroVariable* v, double d) {
    u64 bits;
    memcpy(&bits, &d, 8);
    SetMacroScalarU64(v, bits);
}

// ---- Payload word 2 -----------------------------------------------------------

// A String's text (owned), null for an empty text.
inline char16_t* GetMacroStringText(const MacroVariable* v) { return reinterpret_cast<char16_t*>(v->words[2]); }
// Hands text over to the variable; the old text must have been freed.
inline void SetMacroStringText(MacroVariable* v, char16_t* text) { v->words[2] = reinterpret_cast<uintptr_t>(text); }
// A collection's item array (owned) and its count.
inline void** GetMacroItems(const MacroVariable* v) { return reinterpret_cast<void**>(v->words[2]); }
inline i32 GetMacroItemCount(const MacroVariable* v) { return i32(v->words[3]); }
// Hands items (a heap block of count pointers) over to the variable.
inline void SetMacroItems(MacroVariable* v, void** items, i32 count) {
    v->words[2] = reinterpret_cast<uintptr_t>(items);
    v->words[3] = uintptr_t(count);
}
// The variable a by-reference alias stands for (not owned).
inline MacroVariable* GetByRefTarget(const MacroVariable* v) { return reinterpret_cast<MacroVariable*>(v->words[2]); }
inline void SetByRefTarget(MacroVariable* v, MacroVariable* target) {
    v->words[2] = reinterpret_cast<uintptr_t>(target);
}

// ---- Operations --------------------------------------------------------------

// Frees bounds and elements and empties the value; name, both types and
// flags become 0.  Also used on a return value held inside a context.
void ReleaseMacroVariable(MacroVariable* variable);
// Empties the value in place by its current type; keeps name, declared
// type, flags, bounds and the element records (each of them cleared too).
void ClearMacroVariable(MacroVariable* variable);
// Copies source's value into target (types, array state and dimensions,
// bounds, payload with owned parts copied, elements deep) and returns
// target.  Target's old value is not released: callers clear it first.  A
// null source, or source == target, leaves target as it is.
MacroVariable* AssignMacroVariable(MacroVariable* target, const MacroVariable* source);
// CopyMacroVariable (above): name, declared type and flags, then the value.
// 1 when the 8 scalar bytes, the four words and the four halves are equal.
i32 MacroPayloadsEqual(const MacroVariable* a, const MacroVariable* b);
// 1 when both types and the payload are equal (the Is operator): two
// Strings are the same only when they share one text block.
i32 MacroVariablesSame(const MacroVariable* a, const MacroVariable* b);

// Clears every element's value and keeps the records.
void MacroVariableArrayClearValues(MacroVariableArray* list);
// Frees records from the end until n remain.
void MacroVariableArrayTruncate(MacroVariableArray* list, i32 n);

// ---- Arrays ------------------------------------------------------------------

// The row-major index of the element at subscripts (one per dimension,
// first dimension first), or -1 when count differs from the number of
// bounds or a subscript lies outside its dimension's bounds.
i32 MacroArrayElementIndex(const MacroVariable* array, const i32* subscripts, i32 count);
// The element record at subscripts, or null as above (or when the element
// list is shorter than the bounds say).
MacroVariable* MacroArrayElement(const MacroVariable* array, const i32* subscripts, i32 count);
// The number of elements the bounds describe (the product of the extents),
// 0 without bounds or for an empty dimension, -1 when it exceeds limit.
i64 MacroArrayElementCount(const MacroVariable* array, i64 limit);
