// The Pocket formula-token converters.
#include "formats/other/pockettokens.h"

#include <algorithm>

#include "foundation/area.h"
#include "foundation/binfile.h"
#include "formula/operators.h"
#include "model/externref.h"
#include "model/workbook.h"
#include "platform/codepage.h"

// clang-format off
const u16 PocketFunctionIds[kPocketFunctionCount] = {
    0,   1,   2,   3,   4,   5,   6,   7,   10,  11,  12,  15,  16,  17,  18,  19,  20,  21,  22,  23,
    24,  25,  27,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,
    46,  47,  56,  57,  58,  59,  60,  62,  63,  64,  65,  66,  67,  68,  69,  71,  72,  73,  74,  76,
    77,  97,  98,  99,  100, 101, 102, 109, 112, 113, 114, 115, 116, 117, 118, 119, 120, 124, 126, 127,
    128, 129, 130, 131, 140, 141, 142, 143, 144, 169, 183, 184, 189, 190, 193, 194, 195, 196, 197, 198,
    199, 235, 261, 337, 342, 343, 345, 346, 347,
};
// clang-format on

namespace {

constexpr u32 kPxlRowMask = 0x3FFF;
constexpr u32 kPxlLastRow = 16383;
constexpr u32 kPxlLastColumn = 255;
constexpr i32 kMaxStringUnits = 255;
constexpr i32 kMaxPocketArguments = 30;
// The extern-book number of the workbook itself.
constexpr u32 kOwnBook = 1;

// Pocket operand sizes after the id byte.
constexpr i32 kPxlNameBytes = 14;
constexpr i32 kPxlRefBytes = 3;
constexpr i32 kPxlAreaBytes = 6;
constexpr i32 kPxlExternBytes = 2 + 8; // extern index and reserved bytes
constexpr i32 kPxlNameXBytes = kPxlExternBytes + 2 + 12;
constexpr i32 kPxlSheetSpanBytes = 4;

// One jump distance: from base to target in the source, stored at patch
// of the output, less extra (GOTO counts one byte short).
struct Jump {
    i32 base;
    i32 target;
    i32 patch;
    i32 extra;
};
GM_ARRAY_OF_VALUES(JumpArray, Jump)

// The state of one conversion: the output, where each source token starts
// in both forms, and the jumps to correct at the end.
struct Converter {
    ByteBuf out;
    IntArray fromStarts;
    IntArray toStarts;
    JumpArray jumps;
    i32 fromEnd;
    i32 ok;
};

void FreeConverter(Converter* c) {
    ByteBufClear(&c->out, 1);
    IntArrayClear(&c->fromStarts, 1);
    IntArrayClear(&c->toStarts, 1);
    JumpArrayClear(&c->jumps, 1);
}

void StartToken(Converter* c, i32 from) {
    if (!IntArrayAppend(&c->fromStarts, from) || !IntArrayAppend(&c->toStarts, c->out.count)) c->ok = 0;
}

// A source offset in the output: the same distance from the start of the
// token that holds it (attribute tokens keep their size, so an offset
// inside one maps exactly).
i32 MapOffset(const Converter* c, i32 p) {
    if (p >= c->fromEnd) return c->out.count + (p - c->fromEnd);
    const i32* begin = c->fromStarts.data;
    const i32* end = begin + c->fromStarts.count;
    const i32* at = std::upper_bound(begin, end, p);
    if (at == begin) return p;
    const i32 k = i32(at - begin) - 1;
    return c->toStarts.data[k] + (p - c->fromStarts.data[k]);
}

// The attribute token at src (of srcAvail bytes) starts at from in the
// source and at to in the output.  Records its jumps.
void RecordJumps(Converter* c, const u8* src, i32 from, i32 to) {
    const u8 kind = src[1];
    const i32 data = i32(BufGetU16(src, 2));
    auto add = [c](Jump j) {
        if (!JumpArrayAppend(&c->jumps, j)) c->ok = 0;
    };
    switch (kind) {
        case AttrIf: add({from + 4, from + 4 + data, to + 2, 0}); break;
        case 0:
        case AttrGoto: add({from + 4, from + 4 + data + 1, to + 2, 1}); break;
        case AttrChoose:
            for (i32 i = 0; i <= data; ++i)
                add({from + 4, from + 4 + i32(BufGetU16(src, 4 + 2 * i)), to + 4 + 2 * i, 0});
            break;
        default: break;
    }
}

i32 FixJumps(Converter* c) {
    for (i32 i = 0; i < c->jumps.count; ++i) {
        const Jump& j = c->jumps.data[i];
        // Every jump lands on a token of the formula or just behind it.
        if (j.target > c->fromEnd) return 0;
        const i32 v = MapOffset(c, j.target) - MapOffset(c, j.base) - j.extra;
        if (v < 0 || v > 0xFFFF) return 0;
        TokPutU16(&c->out, j.patch, u32(v));
    }
    return 1;
}

u32 TextCodePage(i32 book) {
    const Workbook* b = BookAt(book);
    return b != nullptr && b->textCodePage != 0 && IsValidCodePage(b->textCodePage) ? b->textCodePage : GetACP();
}

// The token id with its base replaced, keeping the operand class.
u8 WithBase(u8 id, u8 base) { return u8((id & TokClassBits) | (base & TokBaseBits)); }

// ---- Pocket to internal ----

void PutInternalRef(ByteBuf* out, u32 row, u32 column, u32 rowWord) {
    TokAppendU32(out, row);
    TokAppendU16(out, column | (rowWord & TokRelativeFlags));
}

// A relative offset of a relative token, widened to the internal field:
// negative when the reference lies above (left of) the base position.  A
// defined name has no position of its own: its offsets are signed.
u32 WidenRow(u32 offset, u32 rowWord, const PxlFormulaSite* site) {
    if (!(rowWord & TokRowRelative)) return offset;
    const bool negative = site->sheet < 0 ? offset >= 8192 : u32(site->row) + offset >= u32(kPxlLastRow) + 1;
    return negative ? offset + 0xFC000 : offset;
}

u32 WidenColumn(u32 offset, u32 rowWord, const PxlFormulaSite* site) {
    if (!(rowWord & TokColumnRelative)) return offset;
    const bool negative = site->sheet < 0 ? offset >= 128 : u32(site->column) + offset >= kPxlLastColumn + 1;
    return negative ? offset + 0x3F00 : offset;
}

// The reference operands at p: 3 bytes for a cell, 6 for an area.
void DecodeRefOperands(Converter* c, const u8* p, u8 base, const PxlFormulaSite* site) {
    const bool relative = base == tRefN || base == tAreaN;
    const bool area = base == tArea || base == tAreaErr || base == tAreaN || base == tArea3d || base == tAreaErr3d;
    if (!area) {
        const u32 w = BufGetU16(p, 0);
        u32 row = w & kPxlRowMask, column = p[2];
        if (relative) {
            row = WidenRow(row, w, site);
            column = WidenColumn(column, w, site);
        }
        PutInternalRef(&c->out, row, column, w);
        return;
    }
    const u32 w1 = BufGetU16(p, 0), w2 = BufGetU16(p, 2);
    u32 r1 = w1 & kPxlRowMask, r2 = w2 & kPxlRowMask, c1 = p[4], c2 = p[5];
    if (relative) {
        r1 = WidenRow(r1, w1, site);
        r2 = WidenRow(r2, w2, site);
        c1 = WidenColumn(c1, w1, site);
        c2 = WidenColumn(c2, w2, site);
    } else {
        // Whole columns and whole rows of the small sheet stay whole.
        if (r1 == 0 && r2 == kPxlLastRow) r2 = MaxRow;
        if (c1 == 0 && c2 == kPxlLastColumn) c2 = MaxColumn;
    }
    TokAppendU32(&c->out, r1);
    TokAppendU32(&c->out, r2);
    TokAppendU16(&c->out, c1 | (w1 & TokRelativeFlags));
    TokAppendU16(&c->out, c2 | (w2 & TokRelativeFlags));
}

// The own workbook's extern sheet of a negative extern index; -1 for any
// other.
i32 OwnExternSheet(i32 book, i32 externIndex, i32 first, i32 last) {
    if (externIndex >= 0) return -1;
    const i32 own = AddExternBookById(book, kOwnBook);
    return own < 0 ? -1 : AddExternSheet(book, own, first, last);
}

i32 Decode(i32 version, TokenArray* tokens, const u8* bytes, i32 length, const PxlFormulaSite* site) {
    InitTokenArray(tokens);
    if (bytes == nullptr || length <= 0 || site == nullptr) return 0;
    Converter c{};
    c.fromEnd = length;
    c.ok = 1;
    i32 pos = 0;
    while (c.ok && pos < length) {
        const u8 id = bytes[pos];
        const u8 base = TokenBaseId(id);
        const u8* p = bytes + pos + 1;
        const i32 avail = length - pos - 1;
        StartToken(&c, pos);
        i32 size = 0; // operand bytes read after the id
        auto need = [&](i32 n) {
            if (n > avail) c.ok = 0;
            return c.ok;
        };
        switch (base) {
            case tUplus:
            case tUminus:
            case tPercent:
            case tParen:
            case tMissArg: ByteBufAppendByte(&c.out, id); break;
            case tStr: {
                if (!need(version == 1 ? 1 : 2)) break;
                const i32 n = p[0];
                char16_t units[kMaxStringUnits + 1];
                i32 count = 0;
                if (version == 1) {
                    size = 1 + n;
                    if (!need(size)) break;
                    if (n > 0) {
                        count = MultiByteToWideChar(TextCodePage(site->book), 0, reinterpret_cast<const char*>(p + 1),
                                                    n, units, kMaxStringUnits);
                        if (count <= 0) c.ok = 0;
                    }
                } else {
                    size = 2 + 2 * n;
                    if (!need(size)) break;
                    count = n;
                    for (i32 i = 0; i < n; ++i) units[i] = char16_t(BufGetU16(p, 2 + 2 * i));
                }
                ByteBufAppendByte(&c.out, id);
                TokAppendU16(&c.out, u32(count));
                for (i32 i = 0; i < count; ++i) TokAppendU16(&c.out, units[i]);
                break;
            }
            case tAttr: {
                if (!need(3)) break;
                u8 kind = p[0];
                u32 data = BufGetU16(p, 1);
                size = 3;
                if (kind == AttrChoose) size += 2 * (i32(data) + 1);
                if (!need(size)) break;
                if (kind != 0 && kind != AttrIf && kind != AttrChoose && kind != AttrGoto && kind != AttrSum) {
                    c.ok = 0;
                    break;
                }
                const i32 to = c.out.count;
                ByteBufAppendBytes(&c.out, bytes + pos, 1 + size);
                RecordJumps(&c, bytes + pos, pos, to);
                if (kind == 0) kind = AttrGoto;
                if (kind == AttrSum) data = 0;
                TokPutByte(&c.out, to + 1, kind);
                TokPutU16(&c.out, to + 2, data);
                break;
            }
            case tErr:
            case tBool:
            case tInt:
            case tNum:
            case tFunc:
            case tFuncVar:
                size = TokenSizes[base];
                if (!need(size)) break;
                ByteBufAppendBytes(&c.out, bytes + pos, 1 + size);
                break;
            case tName:
                size = kPxlNameBytes;
                if (!need(size)) break;
                ByteBufAppendByte(&c.out, id);
                TokAppendU32(&c.out, BufGetU16(p, 0));
                break;
            case tRef:
            case tRefErr:
            case tRefN:
            case tArea:
            case tAreaErr:
            case tAreaN: {
                const bool area = base == tArea || base == tAreaErr || base == tAreaN;
                size = area ? kPxlAreaBytes : kPxlRefBytes;
                if (!need(size)) break;
                ByteBufAppendByte(&c.out, id);
                DecodeRefOperands(&c, p, base, site);
                break;
            }
            case tNameX: {
                size = kPxlNameXBytes;
                if (!need(size)) break;
                const i32 xs = OwnExternSheet(site->book, BufGetI16(p, 0), -2, -2);
                if (xs < 0 || xs > 0xFFFF) {
                    c.ok = 0;
                    break;
                }
                ByteBufAppendByte(&c.out, id);
                TokAppendU16(&c.out, u32(xs));
                TokAppendU32(&c.out, BufGetU16(p, kPxlExternBytes));
                break;
            }
            case tRef3d:
            case tRefErr3d:
            case tArea3d:
            case tAreaErr3d: {
                const bool area = base == tArea3d || base == tAreaErr3d;
                size = kPxlExternBytes + kPxlSheetSpanBytes + (area ? kPxlAreaBytes : kPxlRefBytes);
                if (!need(size)) break;
                const i32 first = i32(BufGetU16(p, kPxlExternBytes)), last = i32(BufGetU16(p, kPxlExternBytes + 2));
                // Sheets the workbook does not have make the formula damaged.
                const Workbook* b = BookAt(site->book);
                const bool known = b != nullptr && first <= last && last < b->sheets.count;
                const i32 xs = known ? OwnExternSheet(site->book, BufGetI16(p, 0), first, last) : -1;
                if (xs < 0 || xs > 0xFFFF) {
                    c.ok = 0;
                    break;
                }
                ByteBufAppendByte(&c.out, id);
                TokAppendU16(&c.out, u32(xs));
                DecodeRefOperands(&c, p + kPxlExternBytes + kPxlSheetSpanBytes, base, site);
                break;
            }
            default:
                if (IsBinaryOperatorToken(base))
                    ByteBufAppendByte(&c.out, id);
                else
                    c.ok = 0; // shared formulas, array constants, unknown ids
                break;
        }
        pos += 1 + size;
    }
    i32 ok = c.ok && FixJumps(&c) && SetTokenArrayBytes(tokens, c.out.data, c.out.count, nullptr, 0);
    if (!ok) InitTokenArray(tokens);
    FreeConverter(&c);
    return ok;
}

// ---- internal to Pocket ----

i32 IsPocketFunction(u32 number) {
    return std::binary_search(PocketFunctionIds, PocketFunctionIds + kPocketFunctionCount, u16(number & 0x7FFF));
}

// The row of a relative token as stored: the offset from the base row,
// or for a name the signed offset itself.  -1 when the row lies outside
// the small sheet.
i32 NarrowRow(u32 row, u32 flags, const PxlFormulaSite* site) {
    if (!(flags & TokRowRelative)) return row <= kPxlLastRow ? i32(row) : -1;
    if (site->sheet < 0) {
        const i32 offset = row >= 0x80000 ? i32(row) - 0x100000 : i32(row);
        return offset >= -8192 && offset <= 8191 ? offset & i32(kPxlRowMask) : -1;
    }
    const u32 absolute = (u32(site->row) + row) & u32(MaxRow);
    return absolute <= kPxlLastRow ? i32((absolute - u32(site->row)) & kPxlRowMask) : -1;
}

i32 NarrowColumn(u32 column, u32 flags, const PxlFormulaSite* site) {
    if (!(flags & TokColumnRelative)) return column <= kPxlLastColumn ? i32(column) : -1;
    if (site->sheet < 0) {
        const i32 offset = column >= 0x2000 ? i32(column) - 0x4000 : i32(column);
        return offset >= -128 && offset <= 127 ? offset & 0xFF : -1;
    }
    const u32 absolute = (u32(site->column) + column) & u32(MaxColumn);
    return absolute <= kPxlLastColumn ? i32((absolute - u32(site->column)) & 0xFF) : -1;
}

// A reference token in the small form: its id (the error form when an
// operand lies outside the small sheet) and its operand bytes.
struct PxlRef {
    u8 id;
    u8 bytes[kPxlAreaBytes];
    i32 size;
};

// The internal token at off with id, its reference operands at off + at.
PxlRef NarrowRefToken(const ByteBuf* in, i32 off, i32 at, u8 id, const PxlFormulaSite* site) {
    const u8 base = TokenBaseId(id);
    const bool relative = base == tRefN || base == tAreaN;
    const bool area = base == tArea || base == tAreaErr || base == tAreaN || base == tArea3d || base == tAreaErr3d;
    const i32 count = area ? 2 : 1;
    u32 rows[2], columns[2], flags[2];
    for (i32 k = 0; k < count; ++k) {
        rows[k] = u32(TokGetRow(in, off + at + 4 * k));
        const u32 word = TokGetU16(in, off + at + 4 * count + 2 * k);
        columns[k] = word & TokColumnField;
        flags[k] = word & TokRelativeFlags;
    }
    if (area && !relative) {
        if (rows[0] == 0 && rows[1] == u32(MaxRow)) rows[1] = kPxlLastRow;
        if (columns[0] == 0 && columns[1] == u32(MaxColumn)) columns[1] = kPxlLastColumn;
    }
    bool fits = true;
    i32 r[2] = {}, col[2] = {};
    for (i32 k = 0; k < count; ++k) {
        // Only the relative tokens hold offsets; the others hold the
        // absolute row and column whatever their flags say.
        const u32 f = relative ? flags[k] : 0;
        r[k] = NarrowRow(rows[k], f, site);
        col[k] = NarrowColumn(columns[k], f, site);
        if (r[k] < 0 || col[k] < 0) {
            fits = false;
            r[k] = i32(rows[k] & kPxlRowMask);
            col[k] = i32(columns[k] & 0xFF);
        }
    }
    PxlRef out{id, {}, 3 * count};
    if (!fits) {
        switch (base) {
            case tRef:
            case tRefN: out.id = WithBase(id, tRefErr); break;
            case tArea:
            case tAreaN: out.id = WithBase(id, tAreaErr); break;
            case tRef3d: out.id = WithBase(id, tRefErr3d); break;
            case tArea3d: out.id = WithBase(id, tAreaErr3d); break;
            default: break;
        }
    }
    for (i32 k = 0; k < count; ++k) {
        const u32 w = u32(r[k]) | flags[k];
        out.bytes[2 * k] = u8(w);
        out.bytes[2 * k + 1] = u8(w >> 8);
        out.bytes[2 * count + k] = u8(col[k]);
    }
    return out;
}

// The file's extern index of an extern sheet of the own workbook, or 0
// when it names another workbook or the workbook as a whole.
i32 EncodeExternIndex(i32 externSheet, bool wholeBook, const PxlFormulaSite* site) {
    const Workbook* b = BookAt(site->book);
    if (b == nullptr || externSheet < 0 || externSheet >= b->externSheets.count) return 0;
    const ExternSheet* s = b->externSheets.data[externSheet];
    if (s->book < 0 || s->book >= b->externBooks.count || b->externBooks.data[s->book]->bookNumber != kOwnBook)
        return 0;
    if (!wholeBook && (s->firstSheet < 0 || s->lastSheet < s->firstSheet || s->lastSheet > 0xFFFF)) return 0;
    i32 k = -1;
    if (site->sheetRefs != nullptr) {
        for (i32 i = 0; i < site->sheetRefs->count && k < 0; ++i)
            if (site->sheetRefs->data[i] == externSheet) k = i;
        if (k < 0) {
            if (!IntArrayAppend(site->sheetRefs, externSheet)) return 0;
            k = site->sheetRefs->count - 1;
        }
    }
    return k < 0 ? -1 : (k < 0x7FFF ? -(k + 1) : 0);
}

void AppendExternIndex(Converter* c, i32 index) {
    TokAppendU16(&c->out, u32(index) & 0xFFFF);
    TokAppendZeros(&c->out, 8);
}

i32 Encode(i32 version, ByteBuf* result, const TokenArray* tokens, const PxlFormulaSite* site) {
    if (result == nullptr || tokens == nullptr || site == nullptr || tokens->tokenBytes <= 0) return 0;
    const ByteBuf* in = &tokens->bytes;
    Converter c{};
    c.fromEnd = tokens->tokenBytes;
    c.ok = 1;
    const u32 codePage = TextCodePage(site->book);
    i32 off = 0;
    while (c.ok && off < tokens->tokenBytes) {
        const u8 id = in->data[off];
        const u8 base = TokenBaseId(id);
        const i32 last = TokenEnd(in, off);
        StartToken(&c, off);
        switch (base) {
            case tUplus:
                if (version == 1) {
                    c.ok = 0;
                    break;
                }
                [[fallthrough]];
            case tAdd:
            case tSub:
            case tMul:
            case tDiv:
            case tPower:
            case tConcat:
            case tLT:
            case tLE:
            case tEQ:
            case tGE:
            case tGT:
            case tNE:
            case tUminus:
            case tPercent:
            case tParen:
            case tMissArg:
            case tErr:
            case tBool:
            case tInt:
            case tNum: ByteBufAppendBytes(&c.out, in->data + off, last - off + 1); break;
            case tFunc:
            case tFuncVar: {
                const bool variable = base == tFuncVar;
                const u32 number = TokGetU16(in, off + (variable ? 2 : 1));
                if (!IsPocketFunction(number) || (variable && in->data[off + 1] > kMaxPocketArguments)) {
                    c.ok = 0;
                    break;
                }
                ByteBufAppendBytes(&c.out, in->data + off, last - off + 1);
                break;
            }
            case tStr: {
                const i32 count = i32(TokGetU16(in, off + 1));
                if (count > kMaxStringUnits) {
                    c.ok = 0;
                    break;
                }
                char16_t units[kMaxStringUnits];
                for (i32 i = 0; i < count; ++i) units[i] = char16_t(TokGetU16(in, off + 3 + 2 * i));
                ByteBufAppendByte(&c.out, id);
                if (version == 1) {
                    char bytes[2 * kMaxStringUnits + 2];
                    const i32 n = count == 0 ? 0
                                             : WideCharToMultiByte(codePage, 0, units, count, bytes, sizeof bytes,
                                                                   nullptr, nullptr);
                    if ((count > 0 && n <= 0) || n > kMaxStringUnits) {
                        c.ok = 0;
                        break;
                    }
                    ByteBufAppendByte(&c.out, u8(n));
                    ByteBufAppendBytes(&c.out, bytes, n);
                } else {
                    ByteBufAppendByte(&c.out, u8(count));
                    ByteBufAppendByte(&c.out, 1);
                    for (i32 i = 0; i < count; ++i) TokAppendU16(&c.out, units[i]);
                }
                break;
            }
            case tAttr: {
                const u8 kind = in->data[off + 1];
                if (kind != 0 && kind != AttrIf && kind != AttrChoose && kind != AttrGoto && kind != AttrSum) {
                    c.ok = 0;
                    break;
                }
                const i32 to = c.out.count;
                ByteBufAppendBytes(&c.out, in->data + off, last - off + 1);
                RecordJumps(&c, in->data + off, off, to);
                break;
            }
            case tName: {
                const u32 index = TokGetU32(in, off + 1);
                if (index > 0xFFFF) {
                    c.ok = 0;
                    break;
                }
                ByteBufAppendByte(&c.out, id);
                TokAppendU16(&c.out, index);
                TokAppendZeros(&c.out, 12);
                break;
            }
            case tRef:
            case tRefErr:
            case tRefN:
            case tArea:
            case tAreaErr:
            case tAreaN: {
                const PxlRef ref = NarrowRefToken(in, off, 1, id, site);
                ByteBufAppendByte(&c.out, ref.id);
                ByteBufAppendBytes(&c.out, ref.bytes, ref.size);
                break;
            }
            case tNameX: {
                const i32 index = EncodeExternIndex(i32(TokGetU16(in, off + 1)), true, site);
                if (index == 0) {
                    c.ok = 0;
                    break;
                }
                ByteBufAppendByte(&c.out, id);
                AppendExternIndex(&c, index);
                TokAppendU16(&c.out, TokGetU32(in, off + 3) & 0xFFFF);
                TokAppendZeros(&c.out, 12);
                break;
            }
            case tRef3d:
            case tRefErr3d:
            case tArea3d:
            case tAreaErr3d: {
                const i32 xs = i32(TokGetU16(in, off + 1));
                const i32 index = EncodeExternIndex(xs, false, site);
                if (index == 0) {
                    c.ok = 0;
                    break;
                }
                const ExternSheet* s = BookAt(site->book)->externSheets.data[xs];
                const PxlRef ref = NarrowRefToken(in, off, 3, id, site);
                ByteBufAppendByte(&c.out, ref.id);
                AppendExternIndex(&c, index);
                TokAppendU16(&c.out, u32(s->firstSheet));
                TokAppendU16(&c.out, u32(s->lastSheet));
                ByteBufAppendBytes(&c.out, ref.bytes, ref.size);
                break;
            }
            default: c.ok = 0; break; // shared formulas, intersections, unions, ranges, arrays
        }
        off = last + 1;
    }
    i32 ok = c.ok && FixJumps(&c) && ByteBufAppendBytes(result, c.out.data, c.out.count);
    FreeConverter(&c);
    return ok;
}

void AppendNA(ByteBuf* out) {
    ByteBufAppendByte(out, tErr);
    ByteBufAppendByte(out, 0x2A);
}

} // namespace

i32 DecodePxlV1Formula(TokenArray* tokens, const u8* bytes, i32 length, const PxlFormulaSite* site) {
    return Decode(1, tokens, bytes, length, site);
}

i32 DecodePxlV2Formula(TokenArray* tokens, const u8* bytes, i32 length, const PxlFormulaSite* site) {
    return Decode(2, tokens, bytes, length, site);
}

i32 EncodePxlV1Formula(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site) {
    return Encode(1, out, tokens, site);
}

i32 EncodePxlV2Formula(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site) {
    return Encode(2, out, tokens, site);
}

i32 EncodePxlV1FormulaOrNA(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site) {
    if (Encode(1, out, tokens, site)) return 1;
    AppendNA(out);
    return 0;
}

i32 EncodePxlV2FormulaOrNA(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site) {
    if (Encode(2, out, tokens, site)) return 1;
    AppendNA(out);
    return 0;
}
