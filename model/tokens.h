// The formula-token format and the TokenArray.
//
// A TokenArray is one compiled formula: a postfix stream of tokens followed
// by extra data, in the byte layout that the binary workbook format stores
// unchanged.  bytes.count is always tokenBytes + extraBytes.  A token is one
// id byte and its little-endian, unaligned fields; operand ids (base 0x20 to
// 0x3F) carry their class in bits 5 and 6 (0x20 reference, 0x40 value, 0x60
// array).  Rows are 20 bits of a 4-byte field, columns 14 bits of a 2-byte
// field whose bit 14 marks a relative column and bit 15 a relative row.
//
// The extra data holds one block per tArray, tMemArea and tExp token, in
// token order: array constants, cached areas, the anchor column.
//
// Token arrays made by this program are walked with TokenEnd, which trusts
// the layout.  Bytes that come from outside (a file) are first checked with
// CheckTokenBytes or stored through SetTokenArrayBytes, which refuse a
// truncated or malformed stream instead of walking past its end.
#pragma once

#include "foundation/buffers.h"

struct TokenArray {
    i32 tokenBytes;
    i32 extraBytes;
    ByteBuf bytes;
};

enum : u8 {
    tExp = 0x01,
    tTbl = 0x02,
    tAdd = 0x03,
    tSub = 0x04,
    tMul = 0x05,
    tDiv = 0x06,
    tPower = 0x07,
    tConcat = 0x08,
    tLT = 0x09,
    tLE = 0x0A,
    tEQ = 0x0B,
    tGE = 0x0C,
    tGT = 0x0D,
    tNE = 0x0E,
    tIsect = 0x0F,
    tUnion = 0x10,
    tRange = 0x11,
    tUplus = 0x12,
    tUminus = 0x13,
    tPercent = 0x14,
    tParen = 0x15,
    tMissArg = 0x16,
    tStr = 0x17,
    tExtended = 0x18,
    tAttr = 0x19,
    tErr = 0x1C,
    tBool = 0x1D,
    tInt = 0x1E,
    tNum = 0x1F,
    tArray = 0x20,
    tFunc = 0x21,
    tFuncVar = 0x22,
    tName = 0x23,
    tRef = 0x24,
    tArea = 0x25,
    tMemArea = 0x26,
    tMemErr = 0x27,
    tMemNoMem = 0x28,
    tMemFunc = 0x29,
    tRefErr = 0x2A,
    tAreaErr = 0x2B,
    tRefN = 0x2C,
    tAreaN = 0x2D,
    tNameX = 0x39,
    tRef3d = 0x3A,
    tArea3d = 0x3B,
    tRefErr3d = 0x3C,
    tAreaErr3d = 0x3D,
};

// Operand classes in the id byte of an operand token.
enum : u8 { TokClassRef = 0x20, TokClassValue = 0x40, TokClassArray = 0x60 };
// The parts of an operand token's id byte: the class bits and the low five
// bits that the classes share (tRef3d & TokBaseBits is the same for every
// class of tRef3d).
constexpr u8 TokClassBits = 0x60;
constexpr u8 TokBaseBits = 0x1F;

// The kinds of an array constant's elements in the extra data: a number
// (8 bytes follow), a text (a 16-bit count and its UTF-16 units), a boolean
// (1 byte) and an error (its error code and 3 unused bytes).
enum : u8 { ArrayNumber = 0, ArrayText = 1, ArrayBoolean = 2, ArrayError = 4 };

// tAttr kinds.
enum : u8 {
    AttrVolatile = 0x01,
    AttrIf = 0x02,
    AttrChoose = 0x04,
    AttrGoto = 0x08,
    AttrSum = 0x10,
    AttrSpace = 0x40,
    AttrSpaceVolatile = 0x41,
    AttrIfError = 0x80,
};

// Column-field flags, the column number below them and the row number of a
// row field.
constexpr u16 TokColumnRelative = 0x4000;
constexpr u16 TokRowRelative = 0x8000;
constexpr u16 TokRelativeFlags = TokRowRelative | TokColumnRelative;
constexpr u16 TokColumnField = 0x3FFF;
constexpr u32 TokRowField = 0xFFFFF;
// The same two flags in the high byte of a column field, as TokGetRelFlags
// gives them.
constexpr u8 TokRelFlagRow = TokRowRelative >> 8;
constexpr u8 TokRelFlagColumn = TokColumnRelative >> 8;

// The base id of a token's id byte: operands of any class fold to 0x20..0x3F.
constexpr u8 TokenBaseId(u8 b) { return u8(((b & 0x40) ? (b | 0x20) : b) & 0x3F); }

// Size - 1 of every fixed-size token by base id; tStr, tExtended and tAttr
// take their size from their fields.
extern const u8 TokenSizes[64];
// The length of the data bytes after the subtype of a tExtended token.
i32 ExtendedTokenDataBytes(u8 subtype);

void InitTokenArray(TokenArray* t);
void CopyTokenArray(TokenArray* dst, const TokenArray* src);
i32 TokenArraysEqual(const TokenArray* a, const TokenArray* b);
void SwapTokenArrays(TokenArray* a, TokenArray* b);

u32 TokGetU16(const ByteBuf* buf, i32 off);
inline u32 TokGetWord(const ByteBuf* buf, i32 off) { return TokGetU16(buf, off); }
i32 TokGetI16(const ByteBuf* buf, i32 off);
u32 TokGetU32(const ByteBuf* buf, i32 off);
double TokGetDouble(const ByteBuf* buf, i32 off);
i32 TokGetRow(const ByteBuf* buf, i32 off);
i32 TokGetCol(const ByteBuf* buf, i32 off);
inline i32 TokGetColumnB(const ByteBuf* buf, i32 off) { return TokGetCol(buf, off); }
// Given the offset of the high byte of a column field: TokRelFlagRow and
// TokRelFlagColumn.
u32 TokGetRelFlags(const ByteBuf* buf, i32 off);

i32 TokAppendU16(ByteBuf* buf, u32 v);
i32 TokAppendU32(ByteBuf* buf, u32 v);
i32 TokAppendDouble(ByteBuf* buf, double v);
i32 TokAppendZeros(ByteBuf* buf, i32 n);
// Appends a tStr for text[start, end): a quote character (U+0022 or U+201D)
// followed by another keeps only the first.
i32 TokAppendString(ByteBuf* buf, const char16_t* text, i32 start, i32 end);
void TokPutByte(ByteBuf* buf, i32 off, u32 v);
void TokPutU16(ByteBuf* buf, i32 off, u32 v);
void TokPutU32(ByteBuf* buf, i32 off, u32 v);
i32 TokInsertByte(ByteBuf* buf, i32 off, u32 v);
i32 TokInsertU16(ByteBuf* buf, i32 off, u32 v);

// The offset of the last byte of the token at off; the next token starts one
// byte later.  Trusts the layout: for token arrays this program made or
// checked.
i32 TokenEnd(const ByteBuf* buf, i32 off);

// Checked forms for bytes from outside.  TokenEndChecked gives 1 and the
// last byte's offset when the whole token at off lies before n; ExtraBlockBytes
// gives 1 and the size of the extra block that a token of that base id owns
// (0 for tokens without one) when the block lies within the avail bytes.
i32 TokenEndChecked(const u8* bytes, i32 n, i32 off, i32* end);
i32 ExtraBlockBytes(u8 baseId, const u8* extra, i32 avail, i32* size);
// 1 when every token lies inside tokenBytes and every extra block inside the
// extra data that follows them.
i32 CheckTokenBytes(const u8* bytes, i32 tokenBytes, i32 extraBytes);
// Stores a copy of tokens and extra data read from a file after checking
// them; 0 (and an empty token array) when they are malformed or memory runs
// out.
i32 SetTokenArrayBytes(TokenArray* t, const u8* tokens, i32 tokenBytes, const u8* extra, i32 extraBytes);

// Two-word records (points).
struct WordPair {
    u32 first;
    u32 second;
};
void ClearWordPair(WordPair* p);
void CopyWordPair(WordPair* dst, const WordPair* src);
