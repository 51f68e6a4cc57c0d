// The BIFF8 formula converter.  Both directions walk the input token by
// token, write each token in the output form and note, for every jump
// offset (tAttr IF, CHOOSE, GOTO) and sub-expression length (tMem*), where
// the field went and which input position it pointed at.  Once every input
// token's output position is known, the noted fields are rewritten.
#include "formats/biff/biff8formula.h"

#include <cstring>

#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formats/biff/biffrecords.h"
#include "foundation/memory.h"
#include "model/externref.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "foundation/locale.h"
#include "model/tokenscan.h"
#include "platform/wcrt.h"
#include "model/workbook.h"

namespace {

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }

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

void FreeConversion(Conversion* c) {
    ByteBufClear(&c->tokens, 1);
    ByteBufClear(&c->extra, 1);
    IntArrayClear(&c->positions, 1);
    GrowArrayClearPlain(&c->jumps, 1);
}

void Put8(ByteBuf* b, u32 v) { ByteBufAppendByte(b, u8(v)); }
void Put16(ByteBuf* b, u32 v) { ByteBufAppendU16(b, v); }
void Put32(ByteBuf* b, u32 v) { ByteBufAppendU32(b, v); }

void NoteJump(Conversion* c, i32 outField, i32 inTarget, i32 outBase) {
    GrowArrayAppend(&c->jumps, PendingJump{outField, inTarget, outBase});
}

// Rewrites the noted fields from the position map; a field whose target is
// no token start of the input keeps its value.
void FixJumps(Conversion* c, i32 inputBytes, bool fromFile) {
    for (i32 i = 0; i < c->jumps.count; ++i) {
        const PendingJump& j = c->jumps.data[i];
        i32 target = j.inTarget >= 0 && j.inTarget <= inputBytes ? c->positions.data[j.inTarget] : -1;
        if (target < 0 && fromFile) {
            // A file's jump that lands inside a token or outside the formula
            // goes to the next token's start (or the end): followed as it
            // stands, an evaluation would read a token from the middle of
            // another and past the end of the formula.
            i32 k = j.inTarget < 0 ? 0 : j.inTarget > inputBytes ? inputBytes : j.inTarget;
            while (k < inputBytes && c->positions.data[k] < 0) ++k;
            target = c->positions.data[k] >= 0 ? c->positions.data[k] : c->tokens.count;
        }
        if (target < 0) continue;
        i32 v = target - j.outBase;
        if (v < 0) v = 0;
        if (j.narrow) {
            if (v > 255) c->failed = 1;
            c->tokens.data[j.outField] = u8(v);
            continue;
        }
        ByteBufPutU16(&c->tokens, j.outField, u32(v));
    }
}

i32 FinishConversion(Conversion* c, TokenArray* out) {
    InitTokenArray(out);
    if (c->failed) return 0;
    out->tokenBytes = c->tokens.count;
    out->extraBytes = c->extra.count;
    ByteBufAppendBuf(&out->bytes, &c->tokens);
    ByteBufAppendBuf(&out->bytes, &c->extra);
    return 1;
}

// ---- Decoding: file to program. ----

// The area rule: a whole column or row of the file stays whole in the
// program's larger grid.
void WidenArea(u32* r1, u32* r2, u32* c1, u32* c2) {
    if (*r1 == 0 && *r2 == 65535) *r2 = 1048575;
    if ((*c1 & 0x3FFF) == 0 && (*c2 & 0x3FFF) == 255) *c2 = (*c2 & 0xC000) | 16383;
}

// A file column field: the low byte and the two relative flags.
u32 ColumnField(u32 v) { return (v & 0xFF) | (v & 0xC000); }

// A relative offset of the file (16-bit row, 8-bit column) widened to the
// program's 20 and 14 bits.
void WidenRelative(u32* row, u32* col, i32 baseRow, i32 baseCol) {
    if ((*col & TokRowRelative) && u32(baseRow) + *row > 65535) *row += 0xF0000;
    if ((*col & TokColumnRelative) && u32(baseCol) + (*col & 0xFF) > 255)
        *col = (*col & 0xC000) | ((*col & 0xFF) + 0x3F00);
}

struct DecodeInput {
    const u8* p;
    i32 n; // token bytes
    const u8* extra;
    i32 extraBytes;
    i32 extraAt;
    i32 version;                 // 2, 3, 4, 5 (BIFF5 and BIFF7) or 8
    const SupBookArray* externs; // the EXTERNSHEET entries of the older versions
};

// Converts one array constant of the file's extra part; 0 when it is cut.
i32 DecodeArrayConstant(DecodeInput* in, Conversion* c) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 3) return 0;
    u32 cols = u32(e[0]) + 1, rows = Get16(e + 1) + 1;
    i32 at = 3;
    u64 count = u64(rows) * cols;
    // Every element of the file takes at least four bytes.
    if (count * 4 > u64(avail - at)) {
        Put32(&c->extra, 1);
        Put32(&c->extra, 1);
        Put8(&c->extra, 4);
        Put8(&c->extra, 0x2A);
        Put16(&c->extra, 0);
        Put8(&c->extra, 0);
        in->extraAt = in->extraBytes;
        return 1;
    }
    Put32(&c->extra, rows);
    Put32(&c->extra, cols);
    u64 i = 0;
    for (; i < count; ++i) {
        if (avail - at < 1) break;
        u8 type = e[at];
        if (type == 0x00 || type == 0x01) {
            if (avail - at < 9) break;
            Put8(&c->extra, 0);
            if (type == 0)
                ByteBufAppendBytes(&c->extra, "\0\0\0\0\0\0\0\0", 8);
            else
                ByteBufAppendBytes(&c->extra, e + at + 1, 8);
            at += 9;
        } else if (type == 0x02) {
            if (avail - at < 4) break;
            u32 n = Get16(e + at + 1), wide = e[at + 3] & 1;
            if (u32(avail - at - 4) < n * (wide ? 2 : 1)) break;
            Put8(&c->extra, 1);
            Put16(&c->extra, n);
            for (u32 k = 0; k < n; ++k) Put16(&c->extra, wide ? Get16(e + at + 4 + 2 * k) : e[at + 4 + k]);
            at += 4 + i32(n * (wide ? 2 : 1));
        } else if (type == 0x04 || type == 0x10) {
            if (avail - at < 9) break;
            if (type == 0x04) {
                Put8(&c->extra, 2);
                Put8(&c->extra, e[at + 1] != 0);
            } else {
                Put8(&c->extra, 4);
                Put8(&c->extra, e[at + 1]);
                Put16(&c->extra, 0);
                Put8(&c->extra, 0);
            }
            at += 9;
        } else {
            break;
        }
    }
    // What the file does not give becomes #N/A, so the shape stays.
    for (; i < count; ++i) {
        Put8(&c->extra, 4);
        Put8(&c->extra, 0x2A);
        Put16(&c->extra, 0);
        Put8(&c->extra, 0);
    }
    in->extraAt += at;
    return 1;
}

i32 DecodeMemArea(DecodeInput* in, Conversion* c) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 2) return 0;
    u32 count = Get16(e);
    if (u32(avail - 2) / 8 < count) count = u32(avail - 2) / 8;
    Put32(&c->extra, count);
    for (u32 k = 0; k < count; ++k) {
        const u8* a = e + 2 + 8 * k;
        u32 r1 = Get16(a), r2 = Get16(a + 2), c1 = Get16(a + 4) & 0xFF, c2 = Get16(a + 6) & 0xFF;
        WidenArea(&r1, &r2, &c1, &c2);
        Put32(&c->extra, r1);
        Put32(&c->extra, r2);
        Put32(&c->extra, c1);
        Put32(&c->extra, c2);
    }
    in->extraAt += 2 + i32(8 * Get16(e) <= u32(avail - 2) ? 8 * Get16(e) : 8 * count);
    return 1;
}

// Decodes the token at off; the input offset after it, or -1 when the
// token runs past the token bytes.
i32 DecodeToken(DecodeInput* in, Conversion* c, i32 off, i32 baseRow, i32 baseCol) {
    const u8* p = in->p;
    i32 n = in->n;
    u8 id = p[off];
    u8 base = TokenBaseId(id);
    auto need = [&](i32 bytes) { return n - off >= bytes; };
    ByteBuf* t = &c->tokens;
    i32 outPos = t->count;
    switch (base) {
        case tExp:
            if (!need(5)) return -1;
            Put8(t, id);
            Put32(t, Get16(p + off + 1));
            Put32(&c->extra, Get16(p + off + 3) & 0xFF);
            return off + 5;
        case tTbl: return need(5) ? off + 5 : -1;
        case tStr: {
            if (!need(3)) return -1;
            u32 count = p[off + 1], wide = p[off + 2] & 1;
            if (!need(3 + i32(count * (wide ? 2 : 1)))) return -1;
            Put8(t, id);
            Put16(t, count);
            for (u32 k = 0; k < count; ++k) Put16(t, wide ? Get16(p + off + 3 + 2 * k) : p[off + 3 + k]);
            return off + 3 + i32(count * (wide ? 2 : 1));
        }
        case tExtended: {
            if (!need(2)) return -1;
            u8 sub = p[off + 1];
            i32 data = (sub >= 1 && sub <= 3) || sub == 6 || sub == 7 || (sub >= 12 && sub <= 16) || sub == 29 ? 4
                       : sub == 10 || sub == 11                                                                ? 13
                       : sub == 25                                                                             ? 12
                                                                                                               : 0;
            if (!need(2 + data)) return -1;
            ByteBufAppendBytes(t, p + off, 2 + data);
            return off + 2 + data;
        }
        case tAttr: {
            if (!need(4)) return -1;
            u8 type = p[off + 1];
            u32 data = Get16(p + off + 2);
            if (type == 0x00) type = AttrGoto;
            Put8(t, id);
            Put8(t, type);
            if (type == AttrChoose) {
                if (!need(4 + 2 * i32(data + 1))) return -1;
                Put16(t, data);
                for (u32 k = 0; k <= data; ++k) {
                    NoteJump(c, t->count, off + 4 + i32(Get16(p + off + 4 + 2 * k)), outPos + 4);
                    Put16(t, Get16(p + off + 4 + 2 * k));
                }
                return off + 4 + 2 * i32(data + 1);
            }
            if (type == AttrIf) NoteJump(c, t->count, off + 4 + i32(data), outPos + 4);
            if (type == AttrGoto) NoteJump(c, t->count, off + 5 + i32(data), outPos + 5);
            if (type == AttrSum || type == 0x20 || type == 0x21) data = 0;
            Put16(t, data);
            return off + 4;
        }
        case tErr:
        case tBool:
            if (!need(2)) return -1;
            ByteBufAppendBytes(t, p + off, 2);
            return off + 2;
        case tInt:
        case tFunc:
            if (!need(3)) return -1;
            ByteBufAppendBytes(t, p + off, 3);
            return off + 3;
        case tNum:
            if (!need(9)) return -1;
            ByteBufAppendBytes(t, p + off, 9);
            return off + 9;
        case tArray:
            if (!need(8)) return -1;
            Put8(t, id);
            for (i32 k = 0; k < 14; ++k) Put8(t, 0);
            if (!DecodeArrayConstant(in, c)) c->failed = 1;
            return off + 8;
        case tFuncVar: {
            if (!need(4)) return -1;
            u32 argc = p[off + 1], fn = Get16(p + off + 2);
            Put8(t, id);
            Put8(t, argc & 0x7F);
            Put16(t, (argc & 0x80) ? (fn | 0x1000) : fn);
            return off + 4;
        }
        case tName:
            if (!need(5)) return -1;
            ByteBufAppendBytes(t, p + off, 5);
            return off + 5;
        case tRef:
        case tRefErr:
        case tRefN: {
            if (!need(5)) return -1;
            u32 row = Get16(p + off + 1), col = ColumnField(Get16(p + off + 3));
            if (base == tRefN) WidenRelative(&row, &col, baseRow, baseCol);
            Put8(t, id);
            Put32(t, row);
            Put16(t, col);
            return off + 5;
        }
        case tArea:
        case tAreaErr:
        case tAreaN: {
            if (!need(9)) return -1;
            u32 r1 = Get16(p + off + 1), r2 = Get16(p + off + 3);
            u32 c1 = ColumnField(Get16(p + off + 5)), c2 = ColumnField(Get16(p + off + 7));
            if (base == tAreaN) {
                WidenRelative(&r1, &c1, baseRow, baseCol);
                WidenRelative(&r2, &c2, baseRow, baseCol);
            }
            WidenArea(&r1, &r2, &c1, &c2);
            Put8(t, id);
            Put32(t, r1);
            Put32(t, r2);
            Put16(t, c1);
            Put16(t, c2);
            return off + 9;
        }
        case tMemArea:
        case tMemErr:
        case tMemNoMem:
            if (!need(7)) return -1;
            Put8(t, id);
            if (base == tMemArea)
                Put32(t, 0);
            else
                ByteBufAppendBytes(t, p + off + 1, 4);
            NoteJump(c, t->count, off + 7 + i32(Get16(p + off + 5)), outPos + 7);
            Put16(t, Get16(p + off + 5));
            if (base == tMemArea && !DecodeMemArea(in, c)) c->failed = 1;
            return off + 7;
        case tMemFunc:
            if (!need(3)) return -1;
            Put8(t, id);
            NoteJump(c, t->count, off + 3 + i32(Get16(p + off + 1)), outPos + 3);
            Put16(t, Get16(p + off + 1));
            return off + 3;
        case 0x2E:
        case 0x2F: return need(3) ? off + 3 : -1;
        case tNameX:
            if (!need(7)) return -1;
            ByteBufAppendBytes(t, p + off, 7);
            return off + 7;
        case tRef3d:
        case tRefErr3d: {
            if (!need(7)) return -1;
            Put8(t, id);
            Put16(t, Get16(p + off + 1));
            Put32(t, Get16(p + off + 3));
            Put16(t, ColumnField(Get16(p + off + 5)));
            return off + 7;
        }
        case tArea3d:
        case tAreaErr3d: {
            if (!need(11)) return -1;
            u32 r1 = Get16(p + off + 3), r2 = Get16(p + off + 5);
            u32 c1 = ColumnField(Get16(p + off + 7)), c2 = ColumnField(Get16(p + off + 9));
            WidenArea(&r1, &r2, &c1, &c2);
            Put8(t, id);
            Put16(t, Get16(p + off + 1));
            Put32(t, r1);
            Put32(t, r2);
            Put16(t, c1);
            Put16(t, c2);
            return off + 11;
        }
        default:
            // Operators, parentheses, the missing argument and the ids
            // without fields of their own.
            Put8(t, id);
            return off + 1;
    }
}

// ---- Decoding the older versions (BIFF2 to BIFF7). ----

// The row field of the older versions: 14 bits of row, the relative flags
// in bits 14 and 15; they move to the program's column field.
void OldReference(const u8* at, i32 version, u32* row, u32* col) {
    (void)version;
    u32 field = Get16(at);
    *row = field & 0x3FFF;
    *col = u32(at[2]) | (field & 0xC000);
}

void WidenOldRelative(u32* row, u32* col, i32 baseRow, i32 baseCol) {
    if ((*col & TokRowRelative) && u32(baseRow) + *row > 16383) *row += 0xFC000;
    if ((*col & TokColumnRelative) && u32(baseCol) + (*col & 0xFF) > 255)
        *col = (*col & 0xC000) | ((*col & 0xFF) + 0x3F00);
}

void WidenOldArea(u32* r1, u32* r2, u32* c1, u32* c2) {
    if (*r1 == 0 && *r2 == 16383) *r2 = 1048575;
    if ((*c1 & 0x3FFF) == 0 && (*c2 & 0x3FFF) == 255) *c2 = (*c2 & 0xC000) | 16383;
}

void PutNaElement(Conversion* c) {
    Put8(&c->extra, 4);
    Put8(&c->extra, 0x2A);
    Put16(&c->extra, 0);
    Put8(&c->extra, 0);
}

void PutWideText(ByteBuf* b, const char16_t* text) {
    u32 n = 0;
    while (text[n] != 0 && n < 0xFFFF) ++n;
    Put16(b, n);
    for (u32 k = 0; k < n; ++k) Put16(b, text[k]);
}

// The array constant of the older versions: u8 columns (0 for 256), u16
// rows, elements with 8-bit strings.
i32 DecodeOldArrayConstant(DecodeInput* in, Conversion* c) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 3) return 0;
    u32 cols = e[0] == 0 ? 256 : e[0], rows = Get16(e + 1);
    i32 at = 3;
    u64 count = u64(rows) * cols;
    // Every element of the file takes at least two bytes.
    if (rows == 0 || count * 2 > u64(avail - at)) {
        Put32(&c->extra, 1);
        Put32(&c->extra, 1);
        PutNaElement(c);
        in->extraAt = in->extraBytes;
        return 1;
    }
    Put32(&c->extra, rows);
    Put32(&c->extra, cols);
    u64 i = 0;
    for (; i < count; ++i) {
        if (avail - at < 1) break;
        u8 type = e[at];
        if (type == 0x00 || type == 0x01) {
            if (avail - at < 9) break;
            Put8(&c->extra, 0);
            if (type == 0)
                ByteBufAppendBytes(&c->extra, "\0\0\0\0\0\0\0\0", 8);
            else
                ByteBufAppendBytes(&c->extra, e + at + 1, 8);
            at += 9;
        } else if (type == 0x02) {
            if (avail - at < 2) break;
            u32 n = e[at + 1];
            if (u32(avail - at - 2) < n) break;
            char16_t* text = BiffAnsiBytesToWide(e + at + 2, n, CurrentBook);
            Put8(&c->extra, 1);
            PutWideText(&c->extra, text != nullptr ? text : u"");
            FreeBlock(&text);
            at += 2 + i32(n);
        } else if (type == 0x04 || type == 0x10) {
            if (avail - at < 9) break;
            if (type == 0x04) {
                Put8(&c->extra, 2);
                Put8(&c->extra, e[at + 1] != 0);
            } else {
                PutNaElement(c);
                c->extra.data[c->extra.count - 4] = e[at + 1];
            }
            at += 9;
        } else {
            break;
        }
    }
    for (; i < count; ++i) PutNaElement(c);
    in->extraAt += at;
    return 1;
}

i32 DecodeOldMemArea(DecodeInput* in, Conversion* c) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 2) return 0;
    u32 stored = Get16(e), count = stored;
    if (u32(avail - 2) / 6 < count) count = u32(avail - 2) / 6;
    Put32(&c->extra, count);
    for (u32 k = 0; k < count; ++k) {
        const u8* a = e + 2 + 6 * k;
        u32 r1 = Get16(a) & 0x3FFF, r2 = Get16(a + 2) & 0x3FFF, c1 = a[4], c2 = a[5];
        WidenOldArea(&r1, &r2, &c1, &c2);
        Put32(&c->extra, r1);
        Put32(&c->extra, r2);
        Put32(&c->extra, c1);
        Put32(&c->extra, c2);
    }
    in->extraAt += 2 + i32(6 * count);
    return 1;
}

// The external book of an EXTERNSHEET text of another file: character 1,
// the encoded path, '[', the file name, ']', the sheet name.  Finds or
// appends the book; its index, or -1.  *sheetAt is where the sheet name
// starts.
i32 OldExternalBook(const char16_t* text, i32* sheetAt) {
    Workbook* wb = BookAt(CurrentBook);
    if (wb == nullptr || text == nullptr) return -1;
    i32 len = 0;
    while (text[len] != 0) ++len;
    i32 p = 0;
    for (i32 k = 1; k < len; ++k)
        if (text[k] == 3) p = k;
    i32 q = len;
    for (i32 k = p + 3; k < len; ++k)
        if (text[k] == ']') {
            q = k;
            break;
        }
    *sheetAt = q < len ? q + 1 : len;
    // The file name lies between the '[' after p and q.
    i32 nameStart = p + 2 < q ? p + 2 : q;
    StrBuf fileName{};
    for (i32 k = nameStart; k < q; ++k) StrBufAppendChar(&fileName, text[k]);
    ExternBookArray* books = &wb->externBooks;
    i32 found = -1;
    for (i32 i = 0; i < books->count && found < 0; ++i) {
        const ExternBook* b = books->data[i];
        if (b->bookNumber == 0 && b->path != nullptr &&
            _wcsicmp(EncodedPathFileName(b->path), StrBufCStr(&fileName)) == 0)
            found = i;
    }
    StrBufClear(&fileName, 1);
    if (found >= 0) return found;
    StrBuf path{};
    for (i32 k = 0; k < q; ++k)
        if (!(k == p + 1 && text[k] == '[')) StrBufAppendChar(&path, text[k]);
    ExternBook* b = NewExternBook();
    if (b != nullptr) {
        b->bookNumber = 0;
        SetWideString(&b->path, StrBufCStr(&path));
        if (ExternBookArrayAppend(books, b))
            found = books->count - 1;
        else
            FreeExternBook(&b);
    }
    StrBufClear(&path, 1);
    return found;
}

const SupBook* OldSupBook(const DecodeInput* in, i32 index) {
    if (in->externs == nullptr || index < 1 || index > in->externs->count) return nullptr;
    return in->externs->data[index - 1];
}

// The program's extern sheet of a 3-D reference of the older form; -1 when
// the workbook cannot take it, -2 when the reference names nothing this
// program can hold (it becomes #REF!).
i32 OldExternSheet(const DecodeInput* in, i32 index, i32 first, i32 last) {
    if (index < 0) {
        i32 book = AddExternBookById(CurrentBook, 1);
        return book < 0 ? -1 : AddExternSheet(CurrentBook, book, first, last);
    }
    const SupBook* s = OldSupBook(in, index);
    if (s == nullptr) return -2;
    if (s->bookNumber == 3) {
        i32 book = AddExternBookById(CurrentBook, 3);
        return book < 0 ? -1 : AddExternSheet(CurrentBook, book, -2, -2);
    }
    if (s->bookNumber != 0 || s->name == nullptr || s->name[0] != 1) return -2;
    i32 sheetAt = 0;
    i32 book = OldExternalBook(s->name, &sheetAt);
    if (book < 0) return -1;
    Workbook* wb = BookAt(CurrentBook);
    i32 f = AddExternBookSheet(&wb->externBooks, book, s->name + sheetAt), l = f;
    if (last != index) {
        const SupBook* s2 = OldSupBook(in, last);
        i32 len = 0;
        if (s2 != nullptr && s2->name != nullptr)
            while (s2->name[len] != 0) ++len;
        if (len >= sheetAt) l = AddExternBookSheet(&wb->externBooks, book, s2->name + sheetAt);
    }
    if (f < 0 || l < 0) return -1;
    return AddExternSheet(CurrentBook, book, f, l);
}

// The name index of a tNameX of the older form, with its extern sheet in
// *externSheet; -1 when the workbook cannot take it, -2 for #REF!.
i32 OldExternName(const DecodeInput* in, i32 index, u32 nameIndex, i32* externSheet) {
    i32 book = -1;
    if (index < 0) {
        book = AddExternBookById(CurrentBook, 1);
        if (book < 0) return -1;
        *externSheet = AddExternSheet(CurrentBook, book, -2, -2);
        return *externSheet < 0 ? -1 : i32(nameIndex);
    }
    const SupBook* s = OldSupBook(in, index);
    if (s == nullptr || nameIndex < 1 || i32(nameIndex) > s->names.count) return -2;
    const ExternName* e = s->names.data[nameIndex - 1];
    i32 sheetNumber = 0;
    if (s->bookNumber == 0) {
        if (s->name == nullptr) return -2;
        i32 sheetAt = 0;
        book = OldExternalBook(s->name, &sheetAt);
        if (book < 0) return -1;
        if (e->word != 0) {
            const SupBook* named = OldSupBook(in, i32(e->word));
            sheetNumber = -1;
            if (named != nullptr && named->name != nullptr && named->name[0] == 1) {
                i32 at = 0;
                if (OldExternalBook(named->name, &at) >= 0) {
                    Workbook* wb = BookAt(CurrentBook);
                    i32 k = AddExternBookSheet(&wb->externBooks, book, named->name + at);
                    if (k < 0) return -1;
                    sheetNumber = 1 + k;
                }
            }
        }
    } else if (s->bookNumber == 2 || s->bookNumber == 3) {
        book = AddExternBookById(CurrentBook, s->bookNumber);
    } else {
        return -2;
    }
    if (book < 0) return -1;
    *externSheet = AddExternSheet(CurrentBook, book, -2, -2);
    if (*externSheet < 0) return -1;
    i32 k = FindOrAddExternName(CurrentBook, book, sheetNumber, e->name != nullptr ? e->name : u"");
    return k < 0 ? -1 : k + 1;
}

void PutRefError(ByteBuf* t) {
    Put8(t, tErr);
    Put8(t, 0x17);
}

// A tSheet pair of BIFF2 to BIFF4: the EXTERNSHEET entry names the book
// and sheet, the EXTERNNAME its name token points at holds what is
// referred to.  Writes nothing for what cannot be resolved; 0 when the
// workbook cannot take the book or extern sheet.
i32 DecodeSheetPair(DecodeInput* in, Conversion* c, const u8* pair) {
    const SupBook* s = OldSupBook(in, i32(Get16(pair + 7)));
    if (s == nullptr || s->name == nullptr) return 1;
    const ExternName* e = nullptr;
    u32 nameIndex = Get16(pair + 12);
    if (nameIndex >= 1 && i32(nameIndex) <= s->names.count) e = s->names.data[nameIndex - 1];
    if (e == nullptr || e->formula.tokenBytes == 0) return 1;
    const char16_t* text = s->name;
    StrBuf path{}, sheet{};
    i32 open = -1, close = -1;
    for (i32 k = 0; text[k] != 0; ++k) {
        if (open < 0 && text[k] == '[')
            open = k;
        else if (open >= 0 && close < 0 && text[k] == ']')
            close = k;
    }
    for (i32 k = 0; text[k] != 0; ++k) {
        if (k == open || k == close) continue;
        if (close >= 0 && k > close)
            StrBufAppendChar(&sheet, text[k]);
        else
            StrBufAppendChar(&path, text[k]);
    }
    i32 book = 0;
    const char16_t* pathText = StrBufCStr(&path);
    if (_wcsicmp(pathText, u":") == 0 && _wcsicmp(StrBufCStr(&sheet), u":") == 0)
        book = AddExternBookById(CurrentBook, 2);
    else
        book = AddExternBookByPath(CurrentBook, DecodeBiffPath(pathText, CurrentBook));
    i32 ok = book >= 0;
    const u8* f = e->formula.bytes.data;
    u8 nameId = pair[11], first = f[0];
    ByteBuf* t = &c->tokens;
    if (ok && nameId == tName && first == tErr) {
        i32 ix = AddExternSheet(CurrentBook, book, -2, -2);
        i32 k = FindOrAddExternName(CurrentBook, book, 0, e->name != nullptr ? e->name : u"");
        ok = ix >= 0 && k >= 0;
        if (ok) {
            Put8(t, tNameX);
            Put16(t, u32(ix));
            Put32(t, u32(k + 1));
        }
    } else if (ok && nameId == tName && (first == tRefErr || first == tAreaErr)) {
        Put8(t, first == tRefErr ? tRefErr3d : tAreaErr3d);
        for (i32 k = 0; k < (first == tRefErr ? 8 : 14); ++k) Put8(t, 0);
    } else if (ok && nameId == 0x43 && (first == tRefN || first == tAreaN)) {
        Workbook* wb = BookAt(CurrentBook);
        i32 sh = wb != nullptr ? AddExternBookSheet(&wb->externBooks, book, StrBufCStr(&sheet)) : -1;
        i32 ix = sh >= 0 ? AddExternSheet(CurrentBook, book, sh, sh) : -1;
        ok = ix >= 0;
        if (ok && first == tRefN && e->formula.tokenBytes >= 7) {
            Put8(t, 0x5A);
            Put16(t, u32(ix));
            Put32(t, Get32(f + 1));
            Put16(t, (Get16(f + 5) & 0x3FFF) | 0xC000);
        } else if (ok && first == tAreaN && e->formula.tokenBytes >= 13) {
            Put8(t, 0x5B);
            Put16(t, u32(ix));
            Put32(t, Get32(f + 1));
            Put32(t, Get32(f + 5));
            Put16(t, (Get16(f + 9) & 0x3FFF) | 0xC000);
            Put16(t, (Get16(f + 11) & 0x3FFF) | 0xC000);
        }
    }
    StrBufClear(&path, 1);
    StrBufClear(&sheet, 1);
    return ok;
}

// Decodes a token of the older versions at off; -1 when it runs past the
// token bytes, -2 when its layout is that of BIFF8.
i32 DecodeOldToken(DecodeInput* in, Conversion* c, i32 off, i32 baseRow, i32 baseCol) {
    const u8* p = in->p;
    i32 n = in->n;
    i32 v = in->version;
    u8 id = p[off];
    u8 base = TokenBaseId(id);
    auto need = [&](i32 bytes) { return n - off >= bytes; };
    ByteBuf* t = &c->tokens;
    i32 outPos = t->count;
    switch (base) {
        case tExp:
            if (v == 2) {
                if (!need(4)) return -1;
                Put8(t, id);
                Put32(t, Get16(p + off + 1));
                Put32(&c->extra, p[off + 3]);
                return off + 4;
            }
            return -2;
        case tTbl: return v == 2 ? (need(4) ? off + 4 : -1) : -2;
        case tStr: {
            if (!need(2)) return -1;
            u32 count = p[off + 1];
            if (!need(2 + i32(count))) return -1;
            char16_t* text = BiffAnsiBytesToWide(p + off + 2, count, CurrentBook);
            Put8(t, id);
            PutWideText(t, text != nullptr ? text : u"");
            FreeBlock(&text);
            return off + 2 + i32(count);
        }
        case tAttr: {
            if (v == 2) {
                if (!need(3)) return -1;
                u8 type = p[off + 1];
                u32 data = p[off + 2];
                if (type == 0x00) type = AttrGoto;
                Put8(t, id);
                Put8(t, type);
                if (type == AttrChoose) {
                    if (!need(3 + i32(data + 1))) return -1;
                    Put16(t, data);
                    for (u32 k = 0; k <= data; ++k) {
                        NoteJump(c, t->count, off + 3 + i32(p[off + 3 + k]), outPos + 4);
                        Put16(t, p[off + 3 + k]);
                    }
                    return off + 3 + i32(data + 1);
                }
                if (type == AttrIf || type == AttrGoto)
                    NoteJump(c, t->count, off + 4 + i32(data), outPos + (type == AttrIf ? 4 : 5));
                if (type == AttrSum || type == 0x20 || type == 0x21) data = 0;
                Put16(t, data);
                return off + 3;
            }
            if (v == 3 && need(4) && (p[off + 1] == 0x40 || p[off + 1] == 0x41)) {
                Put8(t, id);
                Put8(t, p[off + 1]);
                Put8(t, 6);
                Put8(t, p[off + 2]);
                return off + 4;
            }
            return -2;
        }
        case tFunc:
            if (v <= 3) {
                if (!need(2)) return -1;
                Put8(t, id);
                Put16(t, p[off + 1]);
                return off + 2;
            }
            if (v == 4 && need(3) && Get16(p + off + 1) == 102) {
                Put8(t, u8(id + 1));
                Put8(t, 3);
                Put16(t, 102);
                return off + 3;
            }
            return -2;
        case tFuncVar:
            if (v <= 3) {
                if (!need(3)) return -1;
                Put8(t, id);
                Put8(t, p[off + 1]);
                Put16(t, p[off + 2]);
                return off + 3;
            }
            return -2;
        case 0x38:
            // tFuncCE of BIFF2 and BIFF3: a command called like a function.
            if (v > 3) return -2;
            if (!need(3)) return -1;
            Put8(t, u8(id - 22));
            Put8(t, p[off + 1]);
            Put16(t, p[off + 2]);
            return off + 3;
        case 0x1A:
            // tSheet and the name token after it: a reference into another
            // file through an EXTERNNAME of an EXTERNSHEET entry.
            if (v > 4) return -2;
            if (!need(22)) return -1;
            if (!DecodeSheetPair(in, c, p + off)) c->failed = 1;
            return off + 22;
        case 0x1B:
            if (v > 4) return -2;
            return need(5) ? off + 5 : -1;
        case tName: {
            i32 size = v == 2 ? 8 : v <= 4 ? 11 : 15;
            if (!need(size)) return -1;
            Put8(t, id);
            Put32(t, Get16(p + off + 1));
            return off + size;
        }
        case tRef:
        case tRefErr:
        case tRefN: {
            if (!need(4)) return -1;
            u32 row, col;
            OldReference(p + off + 1, v, &row, &col);
            if (base == tRefN) WidenOldRelative(&row, &col, baseRow, baseCol);
            Put8(t, id);
            Put32(t, row);
            Put16(t, col);
            return off + 4;
        }
        case tArea:
        case tAreaErr:
        case tAreaN: {
            if (!need(7)) return -1;
            u32 f1 = Get16(p + off + 1), f2 = Get16(p + off + 3);
            u32 r1 = f1 & 0x3FFF, r2 = f2 & 0x3FFF;
            u32 c1 = u32(p[off + 5]) | (f1 & 0xC000), c2 = u32(p[off + 6]) | (f2 & 0xC000);
            if (base == tAreaN) {
                WidenOldRelative(&r1, &c1, baseRow, baseCol);
                WidenOldRelative(&r2, &c2, baseRow, baseCol);
            }
            WidenOldArea(&r1, &r2, &c1, &c2);
            Put8(t, id);
            Put32(t, r1);
            Put32(t, r2);
            Put16(t, c1);
            Put16(t, c2);
            return off + 7;
        }
        case tArray:
            if (!need(8)) return -1;
            Put8(t, id);
            for (i32 k = 0; k < 14; ++k) Put8(t, 0);
            if (!DecodeOldArrayConstant(in, c)) c->failed = 1;
            return off + 8;
        case tMemArea:
            if (!need(7)) return -1;
            Put8(t, id);
            Put32(t, 0);
            NoteJump(c, t->count, off + 7 + i32(Get16(p + off + 5)), outPos + 7);
            Put16(t, Get16(p + off + 5));
            if (!DecodeOldMemArea(in, c)) c->failed = 1;
            return off + 7;
        case tNameX: {
            if (v < 5) return -2;
            if (!need(25)) return -1;
            i32 index = i32(i16(Get16(p + off + 1)));
            i32 sheet = 0;
            i32 name = OldExternName(in, index, Get16(p + off + 11), &sheet);
            if (name == -1) {
                c->failed = 1;
                return off + 25;
            }
            if (name < 0) {
                PutRefError(t);
                return off + 25;
            }
            Put8(t, id);
            Put16(t, u32(sheet));
            Put32(t, u32(name));
            return off + 25;
        }
        case tRef3d:
        case tRefErr3d:
        case tArea3d:
        case tAreaErr3d: {
            if (v < 5) return -2;
            i32 area = base == tArea3d || base == tAreaErr3d;
            i32 size = area ? 21 : 18;
            if (!need(size)) return -1;
            i32 index = i32(i16(Get16(p + off + 1)));
            i32 first = i32(i16(Get16(p + off + 11))), last = i32(i16(Get16(p + off + 13)));
            i32 sheet = OldExternSheet(in, index, first, last);
            if (sheet == -1) {
                c->failed = 1;
                return off + size;
            }
            if (sheet < 0) {
                PutRefError(t);
                return off + size;
            }
            const u8* r = p + off + 15;
            Put8(t, id);
            Put16(t, u32(sheet));
            if (!area) {
                u32 row, col;
                OldReference(r, v, &row, &col);
                Put32(t, row);
                Put16(t, col);
            } else {
                u32 f1 = Get16(r), f2 = Get16(r + 2);
                Put32(t, f1 & 0x3FFF);
                Put32(t, f2 & 0x3FFF);
                Put16(t, u32(r[4]) | (f1 & 0xC000));
                Put16(t, u32(r[5]) | (f2 & 0xC000));
            }
            return off + size;
        }
        default: return -2;
    }
}

// ---- Encoding: program to file. ----

struct EncodeInput {
    const u8* p;
    i32 n;
    const u8* extra;
    i32 extraBytes;
    i32 extraAt;
};

// Narrows an area of the program's grid: whole columns and rows keep their
// meaning in the file's smaller grid.
void NarrowArea(u32* r1, u32* r2, u32* c1, u32* c2) {
    if (*r1 == 0 && *r2 == 1048575) *r2 = 65535;
    if ((*c1 & 0x3FFF) == 0 && (*c2 & 0x3FFF) == 16383) *c2 = (*c2 & 0xC000) | 255;
}

void PutFileColumn(ByteBuf* t, u32 col) { Put16(t, (col & 0xFF) | (col & 0xC000)); }

i32 OutsideFileGrid(u32 row, u32 col) { return row > 65535 || (col & 0x3FFF) > 255; }

// A relative part made absolute, or back into a file offset.
u32 AbsoluteRow(u32 row, u32 col, i32 baseRow) { return (col & TokRowRelative) ? (row + u32(baseRow)) & 0xFFFFF : row; }
u32 AbsoluteCol(u32 col, i32 baseCol) {
    return (col & TokColumnRelative) ? (col & 0xC000) | ((col + u32(baseCol)) & 0x3FFF) : col;
}
u32 OffsetRow(u32 row, u32 col, i32 baseRow) {
    return (col & TokRowRelative) ? (row - u32(baseRow) + 65536) & 0xFFFF : row;
}
u32 OffsetCol(u32 col, i32 baseCol) {
    return (col & TokColumnRelative) ? (col & 0xC000) | (((col & 0x3FFF) - u32(baseCol) + 256) & 0xFF) : col;
}

i32 EncodeArrayConstant(EncodeInput* in, Conversion* c) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 8) return 0;
    u32 rows = Get32(e), cols = Get32(e + 4);
    if (rows == 0 || cols == 0 || rows > 65536 || cols > 256) return 0;
    Put8(&c->extra, cols - 1);
    Put16(&c->extra, rows - 1);
    i32 at = 8;
    for (u64 i = 0, count = u64(rows) * cols; i < count; ++i) {
        if (avail - at < 1) return 0;
        u8 type = e[at];
        if (type == 0) {
            if (avail - at < 9) return 0;
            Put8(&c->extra, 0x01);
            ByteBufAppendBytes(&c->extra, e + at + 1, 8);
            at += 9;
        } else if (type == 1) {
            if (avail - at < 3) return 0;
            u32 n = Get16(e + at + 1);
            if (u32(avail - at - 3) < 2 * n) return 0;
            const u8* s = e + at + 3;
            u32 wide = 0;
            for (u32 k = 0; k < n; ++k)
                if (s[2 * k + 1] != 0) wide = 1;
            Put8(&c->extra, 0x02);
            Put16(&c->extra, n);
            Put8(&c->extra, wide);
            for (u32 k = 0; k < n; ++k) {
                if (wide)
                    Put16(&c->extra, Get16(s + 2 * k));
                else
                    Put8(&c->extra, s[2 * k]);
            }
            at += 3 + i32(2 * n);
        } else if (type == 2 || type == 4) {
            if (avail - at < (type == 2 ? 2 : 5)) return 0;
            Put8(&c->extra, type == 2 ? 0x04 : 0x10);
            Put8(&c->extra, e[at + 1]);
            for (i32 k = 0; k < 7; ++k) Put8(&c->extra, 0);
            at += type == 2 ? 2 : 5;
        } else {
            return 0;
        }
    }
    in->extraAt += at;
    return 1;
}

void NarrowOldArea(u32* r1, u32* r2, u32* c1, u32* c2) {
    if (*r1 == 0 && *r2 == 1048575) *r2 = 16383;
    if ((*c1 & 0x3FFF) == 0 && (*c2 & 0x3FFF) == 16383) *c2 = (*c2 & 0xC000) | 255;
}

// The areas of a tMemArea token's extra data, narrowed to the grid of the
// version written: BIFF8 keeps 16-bit rows and columns, BIFF5/7 14-bit rows
// and 8-bit columns.  0 when an area does not fit.
i32 EncodeMemAreaList(EncodeInput* in, Conversion* c, bool old) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 4) return 0;
    u32 count = Get32(e);
    if (count > 65535 || u32(avail - 4) / 16 < count) return 0;
    Put16(&c->extra, count);
    const u32 lastRow = old ? 16383 : 65535;
    for (u32 k = 0; k < count; ++k) {
        const u8* a = e + 4 + 16 * k;
        u32 r1 = Get32(a), r2 = Get32(a + 4), c1 = Get32(a + 8), c2 = Get32(a + 12);
        if (old)
            NarrowOldArea(&r1, &r2, &c1, &c2);
        else
            NarrowArea(&r1, &r2, &c1, &c2);
        if (r1 > lastRow || r2 > lastRow || c1 > 255 || c2 > 255) return 0;
        Put16(&c->extra, r1);
        Put16(&c->extra, r2);
        if (old) {
            Put8(&c->extra, c1);
            Put8(&c->extra, c2);
        } else {
            Put16(&c->extra, c1);
            Put16(&c->extra, c2);
        }
    }
    in->extraAt += 4 + i32(16 * count);
    return 1;
}

// Encodes the token at off, whose last byte is end; 0 when the formula
// cannot be held by the file.
i32 EncodeToken(EncodeInput* in, Conversion* c, i32 off, i32 end, i32 baseRow, i32 baseCol) {
    const u8* p = in->p;
    u8 id = p[off];
    u8 base = TokenBaseId(id);
    ByteBuf* t = &c->tokens;
    i32 outPos = t->count;
    switch (base) {
        case tExp: {
            if (in->extraBytes - in->extraAt < 4) return 0;
            Put8(t, id);
            Put16(t, Get32(p + off + 1));
            Put16(t, Get32(in->extra + in->extraAt) & 0xFF);
            in->extraAt += 4;
            return 1;
        }
        case tTbl:
        case tExtended: return 0;
        case tStr: {
            u32 count = Get16(p + off + 1);
            if (count > 255) count = 255;
            u32 wide = 0;
            for (u32 k = 0; k < count; ++k)
                if (p[off + 3 + 2 * k + 1] != 0) wide = 1;
            Put8(t, id);
            Put8(t, count);
            Put8(t, wide);
            for (u32 k = 0; k < count; ++k) {
                if (wide)
                    Put16(t, Get16(p + off + 3 + 2 * k));
                else
                    Put8(t, p[off + 3 + 2 * k]);
            }
            return 1;
        }
        case tAttr: {
            u8 type = p[off + 1];
            u32 data = Get16(p + off + 2);
            if (type & AttrIfError) return 0;
            Put8(t, id);
            Put8(t, type);
            if (type == AttrChoose) {
                Put16(t, data);
                for (u32 k = 0; k <= data; ++k) {
                    NoteJump(c, t->count, off + 4 + i32(Get16(p + off + 4 + 2 * k)), outPos + 4);
                    Put16(t, Get16(p + off + 4 + 2 * k));
                }
                return 1;
            }
            if (type == AttrIf) NoteJump(c, t->count, off + 4 + i32(data), outPos + 4);
            if (type == AttrGoto) NoteJump(c, t->count, off + 5 + i32(data), outPos + 5);
            if (type == AttrSum || type == 0x20 || type == 0x21) data = 0;
            Put16(t, data);
            return 1;
        }
        case tArray:
            Put8(t, id);
            for (i32 k = 0; k < 7; ++k) Put8(t, 0);
            return EncodeArrayConstant(in, c);
        case tFunc: {
            u32 fn = Get16(p + off + 1);
            if ((fn & 0xF000) == 0 && fn != 255 && fn > 368) return 0;
            ByteBufAppendBytes(t, p + off, 3);
            return 1;
        }
        case tFuncVar: {
            u32 argc = p[off + 1], fn = Get16(p + off + 2);
            if (argc > 30) return 0;
            if ((fn & 0xF000) == 0 && fn != 255 && fn > 368) return 0;
            Put8(t, id);
            Put8(t, argc | ((fn & 0x1000) ? 0x80 : 0));
            Put16(t, fn & ~0x1000u);
            return 1;
        }
        case tErr:
        case tBool:
        case tInt:
        case tNum:
        case tName: ByteBufAppendBytes(t, p + off, end - off + 1); return 1;
        case tRef:
        case tRefErr:
        case tRefN: {
            u32 row = Get32(p + off + 1), col = Get16(p + off + 5);
            u32 absRow = row, absCol = col;
            if (base == tRefN) {
                absRow = AbsoluteRow(row, col, baseRow);
                absCol = AbsoluteCol(col, baseCol);
            }
            u8 outId = id;
            if (base != tRefErr && OutsideFileGrid(absRow, absCol)) outId = 0x2A;
            if (base == tRefN) {
                absRow = OffsetRow(absRow, col, baseRow);
                absCol = OffsetCol(absCol, baseCol);
            }
            Put8(t, outId);
            Put16(t, absRow & 0xFFFF);
            PutFileColumn(t, absCol);
            return 1;
        }
        case tArea:
        case tAreaErr:
        case tAreaN: {
            u32 r1 = Get32(p + off + 1), r2 = Get32(p + off + 5), c1 = Get16(p + off + 9), c2 = Get16(p + off + 11);
            if (base == tAreaN) {
                r1 = AbsoluteRow(r1, c1, baseRow);
                r2 = AbsoluteRow(r2, c2, baseRow);
                c1 = AbsoluteCol(c1, baseCol);
                c2 = AbsoluteCol(c2, baseCol);
            }
            NarrowArea(&r1, &r2, &c1, &c2);
            u8 outId = id;
            if (base != tAreaErr && (OutsideFileGrid(r1, c1) || OutsideFileGrid(r2, c2))) outId = 0x2B;
            if (base == tAreaN) {
                u32 fc1 = c1, fc2 = c2;
                r1 = OffsetRow(r1, fc1, baseRow);
                r2 = OffsetRow(r2, fc2, baseRow);
                c1 = OffsetCol(c1, baseCol);
                c2 = OffsetCol(c2, baseCol);
            }
            Put8(t, outId);
            Put16(t, r1 & 0xFFFF);
            Put16(t, r2 & 0xFFFF);
            PutFileColumn(t, c1);
            PutFileColumn(t, c2);
            return 1;
        }
        case tMemArea:
        case tMemErr:
        case tMemNoMem:
            Put8(t, id);
            if (base == tMemArea)
                Put32(t, 0);
            else
                ByteBufAppendBytes(t, p + off + 1, 4);
            NoteJump(c, t->count, end + 1 + i32(Get16(p + off + 5)), outPos + 7);
            Put16(t, Get16(p + off + 5));
            return base == tMemArea ? EncodeMemAreaList(in, c, false) : 1;
        case tMemFunc:
            Put8(t, id);
            NoteJump(c, t->count, end + 1 + i32(Get16(p + off + 1)), outPos + 3);
            Put16(t, Get16(p + off + 1));
            return 1;
        case tNameX: ByteBufAppendBytes(t, p + off, 7); return 1;
        case tRef3d:
        case tRefErr3d: {
            u32 row = Get32(p + off + 3), col = Get16(p + off + 7);
            u8 outId = id;
            if (base == tRef3d && OutsideFileGrid(row, col)) outId = 0x3C;
            Put8(t, outId);
            Put16(t, Get16(p + off + 1));
            Put16(t, row & 0xFFFF);
            PutFileColumn(t, col);
            return 1;
        }
        case tArea3d:
        case tAreaErr3d: {
            u32 r1 = Get32(p + off + 3), r2 = Get32(p + off + 7), c1 = Get16(p + off + 11), c2 = Get16(p + off + 13);
            NarrowArea(&r1, &r2, &c1, &c2);
            u8 outId = id;
            if (base == tArea3d && (OutsideFileGrid(r1, c1) || OutsideFileGrid(r2, c2))) outId = 0x3D;
            Put8(t, outId);
            Put16(t, Get16(p + off + 1));
            Put16(t, r1 & 0xFFFF);
            Put16(t, r2 & 0xFFFF);
            PutFileColumn(t, c1);
            PutFileColumn(t, c2);
            return 1;
        }
        default:
            if (end != off) return 0;
            Put8(t, id);
            return 1;
    }
}

// ---- Encoding the older form (BIFF5 and BIFF7). ----

// The save list of EXTERNSHEET entries of the substream being written.
i32 SaveEntry(SupBookArray* list, const char16_t* name) {
    for (i32 i = 0; i < list->count; ++i) {
        const SupBook* b = list->data[i];
        if (b->bookNumber == 0 && b->name != nullptr && _wcsicmp(b->name, name) == 0) return i;
    }
    SupBook* b = NewSupBook();
    if (b == nullptr) return -1;
    SetWideString(&b->name, name);
    if (!SupBookArrayAppend(list, b)) {
        FreeSupBook(&b);
        return -1;
    }
    return list->count - 1;
}

i32 SaveEntryById(SupBookArray* list, u32 kind) {
    for (i32 i = 0; i < list->count; ++i)
        if (list->data[i]->bookNumber == kind && list->data[i]->name == nullptr) return i;
    SupBook* b = NewSupBook();
    if (b == nullptr) return -1;
    b->bookNumber = kind;
    if (!SupBookArrayAppend(list, b)) {
        FreeSupBook(&b);
        return -1;
    }
    return list->count - 1;
}

// The 0-based index of {name, sheet} among the names of the 1-based entry.
i32 SaveEntryName(SupBookArray* list, i32 entry, u32 sheet, const char16_t* name) {
    if (entry < 1 || entry > list->count) return -1;
    ExternNameArray* names = &list->data[entry - 1]->names;
    for (i32 i = 0; i < names->count; ++i)
        if (names->data[i]->word == sheet && _wcsicmp(names->data[i]->name, name) == 0) return i;
    ExternName* n = NewExternName();
    if (n == nullptr) return -1;
    SetWideString(&n->name, name);
    n->word = sheet;
    if (!ExternNameArrayAppend(names, n)) {
        FreeExternName(&n);
        return -1;
    }
    return names->count - 1;
}

// An external book's path with '[' after its last character 3 (after the
// first character when there is none) and ']' at the end.
void BracketedPath(StrBuf* out, const char16_t* path) {
    i32 len = 0, last = 0;
    while (path[len] != 0) {
        if (path[len] == 3) last = len;
        ++len;
    }
    i32 at = last > 0 ? last + 1 : len > 0 ? 1 : 0;
    for (i32 k = 0; k < len; ++k) {
        if (k == at) StrBufAppendChar(out, '[');
        StrBufAppendChar(out, path[k]);
    }
    if (at >= len) StrBufAppendChar(out, '[');
    StrBufAppendChar(out, ']');
}

struct OldEncodeContext {
    i32 book;
    i32 sheet; // being written; -1 for defined names
    SupBookArray* externs;
    i32 version; // 2, 3, 4 or 5
};

const char16_t* SheetNameOf(const Workbook* wb, i32 sheet) {
    return sheet >= 0 && sheet < wb->sheets.count ? wb->sheets.data[sheet]->name : u"";
}

const char16_t* BookSheetName(const ExternBook* b, i32 sheet) {
    return sheet >= 0 && sheet < b->sheetNames.count ? b->sheetNames.data[sheet] : u"";
}

// The three fields of a 3-D reference; 0 when the extern sheet is unknown.
i32 OldExternFields(const OldEncodeContext* x, u32 externSheet, i32* index, i32* first, i32* last) {
    const Workbook* wb = BookAt(x->book);
    *index = *first = *last = 0;
    if (wb == nullptr || externSheet >= u32(wb->externSheets.count)) return 0;
    const ExternSheet* e = wb->externSheets.data[externSheet];
    if (e->book < 0 || e->book >= wb->externBooks.count) return 1;
    const ExternBook* b = wb->externBooks.data[e->book];
    StrBuf text{};
    i32 ok = 1;
    switch (b->bookNumber) {
        case 0: {
            BracketedPath(&text, b->path != nullptr ? b->path : u"");
            i32 base = text.count;
            StrBufAppend(&text, BookSheetName(b, e->firstSheet));
            i32 k = SaveEntry(x->externs, StrBufCStr(&text));
            *index = k + 1;
            *last = *index;
            if (e->lastSheet != e->firstSheet) {
                text.count = base;
                StrBufAppend(&text, BookSheetName(b, e->lastSheet));
                *last = SaveEntry(x->externs, StrBufCStr(&text)) + 1;
            }
            ok = k >= 0 && *last > 0;
            break;
        }
        case 1: {
            if (e->firstSheet == x->sheet) {
                StrBufAppendChar(&text, 2);
            } else {
                StrBufAppendChar(&text, 3);
                StrBufAppend(&text, SheetNameOf(wb, e->firstSheet));
            }
            i32 k = SaveEntry(x->externs, StrBufCStr(&text));
            *index = -1 - k;
            *first = e->firstSheet;
            *last = e->lastSheet;
            ok = k >= 0;
            break;
        }
        case 3: {
            i32 k = SaveEntryById(x->externs, 3);
            *index = k + 1;
            *last = *index;
            ok = k >= 0;
            break;
        }
        default: break;
    }
    StrBufClear(&text, 1);
    return ok;
}

// EXTERNSHEET index and name index of a tNameX; 0 when it cannot be made.
i32 OldExternNameFields(const OldEncodeContext* x, u32 externSheet, u32 nameIndex, i32* index, i32* name) {
    const Workbook* wb = BookAt(x->book);
    *index = *name = 0;
    if (wb == nullptr || externSheet >= u32(wb->externSheets.count)) return 0;
    const ExternSheet* e = wb->externSheets.data[externSheet];
    if (e->book < 0 || e->book >= wb->externBooks.count) return 1;
    const ExternBook* b = wb->externBooks.data[e->book];
    const ExternName* en = nameIndex >= 1 && i32(nameIndex) <= b->names.count ? b->names.data[nameIndex - 1] : nullptr;
    switch (b->bookNumber) {
        case 0: {
            if (en == nullptr) return 0;
            i32 k = SaveEntry(x->externs, b->path != nullptr ? b->path : u"");
            if (k < 0) return 0;
            *index = k + 1;
            u32 sheetRef = 0;
            if (en->word != 0) {
                StrBuf text{};
                BracketedPath(&text, b->path != nullptr ? b->path : u"");
                StrBufAppend(&text, BookSheetName(b, i32(en->word) - 1));
                sheetRef = u32(SaveEntry(x->externs, StrBufCStr(&text)) + 1);
                StrBufClear(&text, 1);
            }
            i32 n = SaveEntryName(x->externs, *index, sheetRef, en->name != nullptr ? en->name : u"");
            *name = n + 1;
            return n >= 0;
        }
        case 1: {
            i32 k = SaveEntryById(x->externs, 1);
            *index = -1 - k;
            *name = i32(nameIndex);
            return k >= 0;
        }
        case 2:
        case 3: {
            if (en == nullptr) return 0;
            i32 k = SaveEntryById(x->externs, b->bookNumber);
            if (k < 0) return 0;
            *index = k + 1;
            i32 n = SaveEntryName(x->externs, *index, 0, en->name != nullptr ? en->name : u"");
            *name = n + 1;
            return n >= 0;
        }
        default: return 1;
    }
}

void PutOldRowField(ByteBuf* t, u32 row, u32 col) { Put16(t, (row & 0x3FFF) | (col & 0xC000)); }

i32 OutsideOldGrid(u32 row, u32 col) { return row > 16383 || (col & 0x3FFF) > 255; }

u32 OldOffsetRow(u32 row, u32 col, i32 baseRow) {
    return (col & TokRowRelative) ? (row - u32(baseRow) + 16384) & 0x3FFF : row;
}

i32 EncodeOldArrayConstant(EncodeInput* in, Conversion* c, i32 book) {
    const u8* e = in->extra + in->extraAt;
    i32 avail = in->extraBytes - in->extraAt;
    if (avail < 8) return 0;
    u32 rows = Get32(e), cols = Get32(e + 4);
    if (rows == 0 || cols == 0 || rows > 16384 || cols > 256) return 0;
    Put8(&c->extra, cols == 256 ? 0 : cols);
    Put16(&c->extra, rows);
    i32 at = 8;
    for (u64 i = 0, count = u64(rows) * cols; i < count; ++i) {
        if (avail - at < 1) return 0;
        u8 type = e[at];
        if (type == 0) {
            if (avail - at < 9) return 0;
            Put8(&c->extra, 0x01);
            ByteBufAppendBytes(&c->extra, e + at + 1, 8);
            at += 9;
        } else if (type == 1) {
            if (avail - at < 3) return 0;
            u32 n = Get16(e + at + 1);
            if (u32(avail - at - 3) < 2 * n) return 0;
            StrBuf text{};
            for (u32 k = 0; k < n; ++k) StrBufAppendChar(&text, char16_t(Get16(e + at + 3 + 2 * k)));
            const char* bytes = BiffWideToAnsi(book, StrBufCStr(&text));
            u32 len = u32(strlen(bytes));
            if (len > 255) len = 255;
            Put8(&c->extra, 0x02);
            Put8(&c->extra, len);
            ByteBufAppendBytes(&c->extra, bytes, i32(len));
            StrBufClear(&text, 1);
            at += 3 + i32(2 * n);
        } else if (type == 2 || type == 4) {
            if (avail - at < (type == 2 ? 2 : 5)) return 0;
            Put8(&c->extra, type == 2 ? 0x04 : 0x10);
            Put8(&c->extra, e[at + 1]);
            for (i32 k = 0; k < 7; ++k) Put8(&c->extra, 0);
            at += type == 2 ? 2 : 5;
        } else {
            return 0;
        }
    }
    in->extraAt += at;
    return 1;
}

// Encodes a token into the BIFF5/7 form: 1, 0 when it cannot be held, -2
// when its layout is that of BIFF8.
i32 EncodeOldToken(EncodeInput* in, Conversion* c, i32 off, i32 end, i32 baseRow, i32 baseCol,
                   const OldEncodeContext* x) {
    const u8* p = in->p;
    u8 id = p[off];
    u8 base = TokenBaseId(id);
    ByteBuf* t = &c->tokens;
    i32 v = x->version;
    if (v < 5) {
        i32 outPos = t->count;
        switch (base) {
            case tExp:
                if (v != 2) return -2;
                if (in->extraBytes - in->extraAt < 4) return 0;
                Put8(t, id);
                Put16(t, Get32(p + off + 1));
                Put8(t, Get32(in->extra + in->extraAt) & 0xFF);
                in->extraAt += 4;
                return 1;
            case tFunc:
            case tFuncVar: {
                u32 fn = base == tFunc ? Get16(p + off + 1) : Get16(p + off + 2);
                u32 limit = v == 2 ? 218 : v == 3 ? 246 : 335;
                if ((fn & 0xF000) == 0 && fn != 255 && fn > limit) return 0;
                if (base == tFuncVar && (p[off + 1] & 0x7F) > 30) return 0;
                if (v == 4) return -2;
                Put8(t, id);
                if (base == tFuncVar) Put8(t, p[off + 1]);
                Put8(t, fn & 0xFF);
                return 1;
            }
            case tName: {
                u32 index = Get32(p + off + 1);
                if (index > 65535) return 0;
                Put8(t, id);
                Put16(t, index);
                for (i32 k = 0; k < (v == 2 ? 5 : 8); ++k) Put8(t, 0);
                return 1;
            }
            case tAttr: {
                u8 type = p[off + 1];
                u32 data = Get16(p + off + 2);
                if (type & AttrIfError) return 0;
                if (type == 0x40 || type == 0x41) {
                    if (v == 2 || (v == 3 && (data & 0xFF) != 6)) return 0;
                    if (v == 4) return -2;
                    Put8(t, id);
                    Put8(t, type);
                    Put8(t, data >> 8);
                    Put8(t, 0);
                    return 1;
                }
                if (v != 2) return -2;
                Put8(t, id);
                Put8(t, type);
                if (type == AttrChoose) {
                    if (data > 255) return 0;
                    Put8(t, data);
                    for (u32 k = 0; k <= data; ++k) {
                        GrowArrayAppend(
                            &c->jumps, PendingJump{t->count, off + 4 + i32(Get16(p + off + 4 + 2 * k)), outPos + 3, 1});
                        Put8(t, 0);
                    }
                    return 1;
                }
                if (type == AttrIf || type == AttrGoto) {
                    i32 target = type == AttrIf ? off + 4 + i32(data) : off + 5 + i32(data);
                    GrowArrayAppend(&c->jumps, PendingJump{t->count, target, outPos + 4, 1});
                    Put8(t, 0);
                    return 1;
                }
                if (data > 255) return 0;
                Put8(t, type == AttrSum || type == 0x20 || type == 0x21 ? 0 : data);
                return 1;
            }
            case tMemArea:
            case tMemErr:
            case tMemNoMem:
            case tMemFunc:
                if (v == 2) return 0;
                break;
            case tNameX:
            case tRef3d:
            case tRefErr3d:
            case tArea3d:
            case tAreaErr3d:
            case tExtended: return 0;
            default: break;
        }
    }
    switch (base) {
        case tStr: {
            u32 count = Get16(p + off + 1);
            StrBuf text{};
            for (u32 k = 0; k < count; ++k) StrBufAppendChar(&text, char16_t(Get16(p + off + 3 + 2 * k)));
            const char* bytes = BiffWideToAnsi(x->book, StrBufCStr(&text));
            u32 len = u32(strlen(bytes));
            if (len > 255) len = 255;
            Put8(t, id);
            Put8(t, len);
            ByteBufAppendBytes(t, bytes, i32(len));
            StrBufClear(&text, 1);
            return 1;
        }
        case tArray:
            Put8(t, id);
            for (i32 k = 0; k < 7; ++k) Put8(t, 0);
            return EncodeOldArrayConstant(in, c, x->book);
        case tFunc:
        case tFuncVar: {
            u32 fn = base == tFunc ? Get16(p + off + 1) : Get16(p + off + 2);
            if ((fn & 0xF000) == 0 && fn != 255 && fn > 357) return 0;
            return -2;
        }
        case tName: {
            u32 index = Get32(p + off + 1);
            if (index > 65535) return 0;
            Put8(t, id);
            Put16(t, index);
            for (i32 k = 0; k < 12; ++k) Put8(t, 0);
            return 1;
        }
        case tRef:
        case tRefErr:
        case tRefN: {
            u32 row = Get32(p + off + 1), col = Get16(p + off + 5);
            u32 absRow = row, absCol = col;
            if (base == tRefN) {
                absRow = AbsoluteRow(row, col, baseRow);
                absCol = AbsoluteCol(col, baseCol);
            }
            u8 outId = id;
            if (base != tRefErr && OutsideOldGrid(absRow, absCol)) outId = u8((id & 0x60) | tRefErr);
            if (base == tRefN) {
                absRow = OldOffsetRow(absRow, col, baseRow);
                absCol = OffsetCol(absCol, baseCol);
            }
            Put8(t, outId);
            PutOldRowField(t, absRow, col);
            Put8(t, absCol & 0xFF);
            return 1;
        }
        case tArea:
        case tAreaErr:
        case tAreaN: {
            u32 r1 = Get32(p + off + 1), r2 = Get32(p + off + 5), c1 = Get16(p + off + 9), c2 = Get16(p + off + 11);
            if (base == tAreaN) {
                r1 = AbsoluteRow(r1, c1, baseRow);
                r2 = AbsoluteRow(r2, c2, baseRow);
                c1 = AbsoluteCol(c1, baseCol);
                c2 = AbsoluteCol(c2, baseCol);
            }
            NarrowOldArea(&r1, &r2, &c1, &c2);
            u8 outId = id;
            if (base != tAreaErr && (OutsideOldGrid(r1, c1) || OutsideOldGrid(r2, c2)))
                outId = u8((id & 0x60) | tAreaErr);
            if (base == tAreaN) {
                r1 = OldOffsetRow(r1, c1, baseRow);
                r2 = OldOffsetRow(r2, c2, baseRow);
                c1 = OffsetCol(c1, baseCol);
                c2 = OffsetCol(c2, baseCol);
            }
            Put8(t, outId);
            PutOldRowField(t, r1, c1);
            PutOldRowField(t, r2, c2);
            Put8(t, c1 & 0xFF);
            Put8(t, c2 & 0xFF);
            return 1;
        }
        case tMemArea: {
            i32 outPos = t->count;
            Put8(t, id);
            Put32(t, 0);
            NoteJump(c, t->count, end + 1 + i32(Get16(p + off + 5)), outPos + 7);
            Put16(t, Get16(p + off + 5));
            return EncodeMemAreaList(in, c, true);
        }
        case tNameX: {
            i32 index = 0, name = 0;
            if (!OldExternNameFields(x, Get16(p + off + 1), Get32(p + off + 3), &index, &name)) return 0;
            Put8(t, id);
            Put16(t, u32(index));
            for (i32 k = 0; k < 8; ++k) Put8(t, 0);
            Put16(t, u32(name));
            for (i32 k = 0; k < 12; ++k) Put8(t, 0);
            return 1;
        }
        case tRef3d:
        case tRefErr3d:
        case tArea3d:
        case tAreaErr3d: {
            i32 area = base == tArea3d || base == tAreaErr3d;
            i32 index = 0, first = 0, last = 0;
            if (!OldExternFields(x, Get16(p + off + 1), &index, &first, &last)) return 0;
            u8 outId = id;
            u32 r1 = Get32(p + off + 3), r2 = r1, c1 = 0, c2 = 0;
            if (area) {
                r2 = Get32(p + off + 7);
                c1 = Get16(p + off + 11);
                c2 = Get16(p + off + 13);
                NarrowOldArea(&r1, &r2, &c1, &c2);
                if (base == tArea3d && (OutsideOldGrid(r1, c1) || OutsideOldGrid(r2, c2)))
                    outId = u8((id & 0x60) | tAreaErr3d);
            } else {
                c1 = Get16(p + off + 7);
                if (base == tRef3d && OutsideOldGrid(r1, c1)) outId = u8((id & 0x60) | tRefErr3d);
            }
            Put8(t, outId);
            Put16(t, u32(index) & 0xFFFF);
            for (i32 k = 0; k < 8; ++k) Put8(t, 0);
            Put16(t, u32(first) & 0xFFFF);
            Put16(t, u32(last) & 0xFFFF);
            PutOldRowField(t, r1, c1);
            if (area) PutOldRowField(t, r2, c2);
            Put8(t, c1 & 0xFF);
            if (area) Put8(t, c2 & 0xFF);
            return 1;
        }
        case tExtended: return 0;
        default: return -2;
    }
}

} // namespace

namespace {

void DecodeFormula(TokenArray* out, const u8* bytes, i32 tokenBytes, i32 extraBytes, i32 baseRow, i32 baseCol,
                   i32 version, const SupBookArray* externs) {
    InitTokenArray(out);
    if (bytes == nullptr || tokenBytes <= 0) return;
    if (extraBytes < 0) extraBytes = 0;
    Conversion c{};
    IntArrayReserve(&c.positions, tokenBytes + 1);
    for (i32 i = 0; i <= tokenBytes; ++i) IntArrayAppend(&c.positions, -1);
    DecodeInput in{bytes, tokenBytes, bytes + tokenBytes, extraBytes, 0, version, externs};
    i32 off = 0;
    while (off < tokenBytes && !c.failed) {
        c.positions.data[off] = c.tokens.count;
        i32 next = version < 8 ? DecodeOldToken(&in, &c, off, baseRow, baseCol) : -2;
        if (next == -2) next = DecodeToken(&in, &c, off, baseRow, baseCol);
        if (next < 0) break;
        off = next;
    }
    if (off <= tokenBytes) c.positions.data[off] = c.tokens.count;
    FixJumps(&c, tokenBytes, true);
    TokenArray raw{};
    if (FinishConversion(&c, &raw) &&
        !SetTokenArrayBytes(out, raw.bytes.data, raw.tokenBytes, raw.bytes.data + raw.tokenBytes, raw.extraBytes))
        InitTokenArray(out);
    ByteBufClear(&raw.bytes, 1);
    FreeConversion(&c);
}

// A formula that calls add-in functions by name is printed and compiled
// again, which turns those calls into built-in calls.
void RecompileAddinCalls(TokenArray* out, char resultClass, i32 shared, i32 array, i32 baseRow, i32 baseCol) {
    if (out->tokenBytes == 0 || !TokensCallAddinName(out, CurrentBook)) return;
    Workbook* book = BookAt(CurrentBook);
    const char16_t* printed = FormulaToText(out, {.language = CurrentLanguage,
                                                  .book = CurrentBook,
                                                  .baseRow = baseRow,
                                                  .baseCol = baseCol,
                                                  .flags = FormulaTextA1});
    StrBuf text{};
    StrBufAppend(&text, printed);
    FormulaSite site{CurrentLanguage, CurrentBook, book != nullptr ? book->activeSheet : 0, baseRow, baseCol, 1};
    CompileMode mode{};
    mode.relative = shared;
    mode.relativeRow = baseRow;
    mode.relativeColumn = baseCol;
    mode.arrayFormula = array;
    CompileFormula(site, StrBufCStr(&text), resultClass, out, mode);
    StrBufClear(&text, 1);
}

} // namespace

void DecodeBiff8Formula(TokenArray* out, const u8* bytes, i32 tokenBytes, i32 extraBytes, i32 baseRow, i32 baseCol) {
    DecodeFormula(out, bytes, tokenBytes, extraBytes, baseRow, baseCol, 8, nullptr);
}

void DecodeOldBiffFormula(TokenArray* out, const u8* bytes, i32 tokenBytes, i32 extraBytes, i32 baseRow, i32 baseCol,
                          i32 version, const SupBookArray* externs) {
    DecodeFormula(out, bytes, tokenBytes, extraBytes, baseRow, baseCol, version, externs);
}

void ReadBiff5Formula(TokenArray* out, const u8* bytes, i32 tokenBytes, i32 extraBytes, const SupBookArray* externs,
                      char resultClass, i32 shared, i32 array, i32 baseRow, i32 baseCol) {
    DecodeFormula(out, bytes, tokenBytes, extraBytes, baseRow, baseCol, 5, externs);
    RecompileAddinCalls(out, resultClass, shared, array, baseRow, baseCol);
}

namespace {

i32 EncodeFormula(RawFormula* out, const TokenArray* tokens, i32 baseRow, i32 baseCol, const OldEncodeContext* old) {
    if (tokens == nullptr || tokens->tokenBytes <= 0) {
        InitTokenArray(out);
        return 1;
    }
    const u8* p = tokens->bytes.data;
    i32 n = tokens->tokenBytes;
    Conversion c{};
    IntArrayReserve(&c.positions, n + 1);
    for (i32 i = 0; i <= n; ++i) IntArrayAppend(&c.positions, -1);
    EncodeInput in{p, n, p + n, tokens->extraBytes, 0};
    for (i32 off = 0; off < n && !c.failed;) {
        i32 end = 0;
        c.positions.data[off] = c.tokens.count;
        if (!TokenEndChecked(p, n, off, &end)) {
            c.failed = 1;
            break;
        }
        i32 done = old != nullptr ? EncodeOldToken(&in, &c, off, end, baseRow, baseCol, old) : -2;
        if (done == -2) done = EncodeToken(&in, &c, off, end, baseRow, baseCol);
        if (!done) c.failed = 1;
        off = end + 1;
    }
    c.positions.data[n] = c.tokens.count;
    FixJumps(&c, n, false);
    RawFormula raw{};
    i32 ok = FinishConversion(&c, &raw);
    if (ok) {
        InitTokenArray(out);
        *out = raw;
    }
    FreeConversion(&c);
    return ok;
}

// Formulas that call functions the file holds only as add-in calls are
// compiled again with the add-in form, then encoded; =#N/A stands for
// what the file cannot hold.
i32 WriteFormula(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, char resultClass, i32 shared,
                 i32 array, i32 baseRow, i32 baseCol, const OldEncodeContext* old) {
    TokenArray recompiled{};
    const TokenArray* source = tokens;
    if (tokens != nullptr && tokens->tokenBytes > 0 && TokensUseLateFunctionIds(tokens)) {
        StrBuf text{};
        StrBufAppend(&text, FormulaToText(tokens, {.language = CurrentLanguage,
                                                   .book = book,
                                                   .baseRow = baseRow,
                                                   .baseCol = baseCol,
                                                   .flags = FormulaTextA1}));
        FormulaSite site{CurrentLanguage, book, sheet >= 0 ? sheet : 0, baseRow, baseCol, 1};
        CompileMode mode{};
        mode.relative = shared;
        mode.relativeRow = baseRow;
        mode.relativeColumn = baseCol;
        mode.arrayFormula = array;
        mode.addinForm = 1;
        CompileFormula(site, StrBufCStr(&text), resultClass, &recompiled, mode);
        StrBufClear(&text, 1);
        source = &recompiled;
    }
    i32 ok = EncodeFormula(out, source, baseRow, baseCol, old);
    ByteBufClear(&recompiled.bytes, 1);
    if (ok) return 1;
    InitTokenArray(out);
    out->tokenBytes = 2;
    ByteBufAppendByte(&out->bytes, tErr);
    ByteBufAppendByte(&out->bytes, 0x2A);
    return 0;
}

} // namespace

i32 EncodeBiff8Formula(RawFormula* out, const TokenArray* tokens, i32 baseRow, i32 baseCol) {
    return EncodeFormula(out, tokens, baseRow, baseCol, nullptr);
}

i32 EncodeBiff5Formula(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, i32 baseRow, i32 baseCol,
                       SupBookArray* externs) {
    OldEncodeContext x{book, sheet, externs, 5};
    return EncodeFormula(out, tokens, baseRow, baseCol, &x);
}

i32 WritePlainBiffFormula(RawFormula* out, const TokenArray* tokens, i32 book, i32 version, i32 baseRow, i32 baseCol) {
    OldEncodeContext x{book, -1, nullptr, version};
    if (EncodeFormula(out, tokens, baseRow, baseCol, &x)) return 1;
    InitTokenArray(out);
    out->tokenBytes = 2;
    ByteBufAppendByte(&out->bytes, tErr);
    ByteBufAppendByte(&out->bytes, 0x2A);
    return 0;
}

i32 EncodeBiff5FormulaOrNa(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, char resultClass, i32 shared,
                           i32 array, i32 baseRow, i32 baseCol, SupBookArray* externs) {
    OldEncodeContext x{book, sheet, externs, 5};
    return WriteFormula(out, tokens, book, sheet, resultClass, shared, array, baseRow, baseCol, &x);
}

void ReadBiff8Formula(TokenArray* out, const u8* bytes, i32 tokenBytes, i32 extraBytes, char resultClass, i32 shared,
                      i32 array, i32 baseRow, i32 baseCol) {
    DecodeBiff8Formula(out, bytes, tokenBytes, extraBytes, baseRow, baseCol);
    RecompileAddinCalls(out, resultClass, shared, array, baseRow, baseCol);
}

i32 Biff8WriteFormula(RawFormula* out, const TokenArray* tokens, i32 book, i32 sheet, char resultClass, i32 shared,
                      i32 array, i32 baseRow, i32 baseCol) {
    return WriteFormula(out, tokens, book, sheet, resultClass, shared, array, baseRow, baseCol, nullptr);
}
