// What the formula converter's token walks share: the record of one walk
// (output tokens and extra part, the position map, the jumps to fix), the
// inputs of the two directions and the four token converters the drivers in
// biff8formula.cpp call, one token at a time.  Relies on the program's
// token layout (model/tokens.h) and the extern lists of model/externref.h.
#pragma once

#include "formats/biff/biffrecords.h"
#include "foundation/area.h"
#include "model/cellvalue.h"
#include "model/externref.h"
#include "model/tokens.h"

namespace biff8formula {

// The grids of the files: BIFF8 rows are 16 bits, those of the older
// versions 14; every version has 256 columns.
constexpr u32 kBiff8Rows = 65536, kOldBiffRows = 16384, kFileColumns = 256;
// The older versions keep the relative flags (TokRelativeFlags) in their
// row field, whose low 14 bits are the row.
constexpr u32 kOldRowField = 0x3FFF;
// A function number of the program: the bit of a command called like a
// function (the file's argument count holds it in its top bit), and the
// high bits that mark a number as no plain built-in one, which no version's
// list of built-ins limits.
constexpr u32 kFuncCommand = 0x1000, kFuncHighBits = 0xF000;
constexpr u32 kFileArgcCommand = 0x80, kFileArgcCount = 0x7F;
// The function number of a call by name (an add-in or macro function).
constexpr u32 kFuncCallByName = 255;
// Token base ids only the files have: tMemAreaN and tMemNoMemN, and the
// older versions' tSheet, tEndSheet and tFuncCE (a tFuncVar of a command).
constexpr u8 kFileMemAreaN = 0x2E, kFileMemNoMemN = 0x2F;
constexpr u8 kOldSheet = 0x1A, kOldEndSheet = 0x1B, kOldFuncCE = 0x38;
// The kinds of an array constant's elements in the files.
constexpr u8 kFileArrayEmpty = 0x00, kFileArrayNumber = 0x01, kFileArrayString = 0x02, kFileArrayBoolean = 0x04,
             kFileArrayError = 0x10;

inline u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
inline u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }

struct PendingJump {
    i32 outField; // output position of the 16-bit field
    i32 inTarget; // input position it points at
    i32 outBase;  // output position the new value counts from
    i32 narrow;   // an 8-bit field (BIFF2)
};

// What one walk builds: the output tokens and extra part, the output
// position of every input position that starts a token (-1 elsewhere) and
// the jumps to fix.
struct Conversion {
    ByteBuf tokens;
    ByteBuf extra;
    IntArray positions;
    GrowArray<PendingJump> jumps;
    i32 failed;
};

inline void Put8(ByteBuf* b, u32 v) { ByteBufAppendByte(b, u8(v)); }
inline void Put16(ByteBuf* b, u32 v) { ByteBufAppendU16(b, v); }
inline void Put32(ByteBuf* b, u32 v) { ByteBufAppendU32(b, v); }

inline void NoteJump(Conversion* c, i32 outField, i32 inTarget, i32 outBase) {
    GrowArrayAppend(&c->jumps, PendingJump{outField, inTarget, outBase});
}

// A cell area: rows and column fields (with their relative flags).
struct RefArea {
    u32 r1, r2, c1, c2;
};

struct DecodeInput {
    const u8* p;
    i32 n; // token bytes
    const u8* extra;
    i32 extraBytes;
    i32 extraAt;
    i32 version;                 // 2, 3, 4, 5 (BIFF5 and BIFF7) or 8
    const SupBookArray* externs; // the EXTERNSHEET entries of the older versions
    i32 baseRow;                 // the cell relative parts count from
    i32 baseCol;
};

struct EncodeInput {
    const u8* p;
    i32 n;
    const u8* extra;
    i32 extraBytes;
    i32 extraAt;
    i32 baseRow; // the cell relative parts count from
    i32 baseCol;
};

// The writing context of the older versions.
struct OldEncodeContext {
    i32 book;
    i32 sheet; // being written; -1 for defined names
    SupBookArray* externs;
    i32 version; // 2, 3, 4 or 5
};

// Decodes the token at off; the input offset after it, or -1 when the
// token runs past the token bytes.
i32 DecodeToken(DecodeInput* in, Conversion* c, i32 off);

// Decodes a token of the older versions at off; -1 when it runs past the
// token bytes, -2 when its layout is that of BIFF8.
i32 DecodeOldToken(DecodeInput* in, Conversion* c, i32 off);

// Encodes the token at off, whose last byte is end; 0 when the formula
// cannot be held by the file.
i32 EncodeToken(EncodeInput* in, Conversion* c, i32 off, i32 end);

// Encodes a token into the BIFF5/7 form: 1, 0 when it cannot be held, -2
// when its layout is that of BIFF8.
i32 EncodeOldToken(EncodeInput* in, Conversion* c, i32 off, i32 end, const OldEncodeContext* x);

} // namespace biff8formula
