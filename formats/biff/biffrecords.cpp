// The shared record layer of the BIFF readers and writers.
#include "formats/biff/biffrecords.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "formula/lexer_builtinnames.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "model/qualifiedref.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

namespace {

// Walks BIFF bytes record by record, decodes and encodes the values inside record bodies, and
// carries some of them over to the workbook model. Reading goes from BiffNextRecord, which exposes
// one body in the stream, to a BiffField cursor: a short read sets bad and moves to the end, so a
// caller can read several fields and test once. Writing happens between BiffBeginRecord and
// BiffEndRecord into one byte buffer, where failures collect in the writer's failed flag. Texts
// for 8-bit files go through the workbook's code page, which OldBiffCodePageBegin may switch and
// OldBiffCodePageEnd puts back.
u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }

u64 DoubleBits(double x) {
    u64 bits;
    memcpy(&bits, &x, 8);
    return bits;
}

// Form 0 holds when the low half of the bit pattern and the two low bits of
// the high half are zero.
i32 HasShortPattern(double x) {
    u64 bits = DoubleBits(x);
    return u32(bits) == 0 && (u32(bits >> 32) & 3) == 0;
}

// Form 2 holds when the integer part, as a signed 30-bit value, gives x back.
i32 IsRkInteger(double x, i32* out) {
    // Tested before the cast because converting an out-of-range double to i32 is undefined. NaN
    // fails both comparisons and leaves here too.
    if (!(x > -2147483648.0 && x < 2147483648.0)) return 0;
    i32 i = i32(x);
    // Shifting left and back drops the top two bits and extends the sign, so only -536870912 to
    // 536870911 survive. 536870912 comes back as -536870912 and is refused by the comparison
    // below.
    i32 narrowed = i32(u32(i) << 2) >> 2;
    if (double(narrowed) != x) return 0;
    *out = narrowed;
    return 1;
}

} // namespace

void InitBiffStream(BiffStream* s, const u8* data, u32 size) {
    *s = BiffStream{};
    s->data = data;
    s->size = size;
}

// Returns 0 at the end, on a cut-off record and after memory ran out; only the cut-off case sets
// truncated. On failure id, length and body still describe the previous record.
i32 BiffNextRecord(BiffStream* s) {
    // An open that ran out of memory reads no further.
    if (s->position >= s->size || ReadingRanOutOfMemory()) return 0;
    if (s->size - s->position < 4) {
        s->truncated = 1;
        s->position = s->size;
        return 0;
    }
    const u8* h = s->data + s->position;
    u32 length = Get16(h + 2);
    // The subtraction order keeps the unsigned arithmetic from wrapping: the test above has
    // already shown that at least 4 bytes remain.
    if (s->size - s->position - 4 < length) {
        s->truncated = 1;
        s->position = s->size;
        return 0;
    }
    s->id = Get16(h);
    s->length = length;
    s->body = h + 4;
    s->position += 4 + length;
    return 1;
}

// Does not move the stream. Only the header has to be present, so an id can come back for a record
// whose body is cut off and which BiffNextRecord then refuses.
i32 BiffPeekNextId(const BiffStream* s) {
    if (s->position >= s->size || s->size - s->position < 4) return -1;
    return i32(Get16(s->data + s->position));
}

i32 BiffSkipSubstream(BiffStream* s) {
    // Starts at 1 because the substream's own BOF is taken as already read. Nested BOF and EOF
    // pairs cancel out, and the stream stops just past the matching EOF; 0 means the records ended
    // first.
    i32 depth = 1;
    while (BiffNextRecord(s)) {
        if (s->id == BiffBof) ++depth;
        if (s->id == BiffEof && --depth == 0) return 1;
    }
    return 0;
}

u32 BiffU8(BiffField* f) {
    if (BiffLeft(f) < 1) {
        f->bad = 1;
        f->at = f->n;
        return 0;
    }
    return f->p[f->at++];
}

u32 BiffU16(BiffField* f) {
    if (BiffLeft(f) < 2) {
        f->bad = 1;
        f->at = f->n;
        return 0;
    }
    u32 v = Get16(f->p + f->at);
    f->at += 2;
    return v;
}

// The narrowing to 16 bits comes first so that the sign is extended: 0xFFFF gives -1, not 65535.
i32 BiffI16(BiffField* f) { return i32(i16(u16(BiffU16(f)))); }

u32 BiffU32(BiffField* f) {
    if (BiffLeft(f) < 4) {
        f->bad = 1;
        f->at = f->n;
        return 0;
    }
    u32 v = Get16(f->p + f->at) | (Get16(f->p + f->at + 2) << 16);
    f->at += 4;
    return v;
}

double BiffDouble(BiffField* f) {
    const u8* p = BiffTake(f, 8);
    double d = 0;
    // Copies the bytes as they lie, which relies on a little-endian host, as the double handling
    // in the RK code and BiffPutDouble does.
    if (p != nullptr) memcpy(&d, p, 8);
    return d;
}

void BiffSkip(BiffField* f, u32 n) {
    if (BiffLeft(f) < n) {
        f->bad = 1;
        f->at = f->n;
        return;
    }
    f->at += n;
}

// Returns a pointer into the field's own bytes, not a copy, so it lasts only as long as they do.
const u8* BiffTake(BiffField* f, u32 n) {
    if (BiffLeft(f) < n) {
        f->bad = 1;
        f->at = f->n;
        return nullptr;
    }
    const u8* p = f->p + f->at;
    f->at += n;
    return p;
}

// The count is in characters, and bit 0 of the leading flag byte selects two bytes for each
// instead of one. The result is a new block. Null with bad clear means the allocation failed,
// while null with bad set means the field was too short.
char16_t* BiffReadString8(BiffField* f, u32 count) {
    u32 flags = BiffU8(f);
    if (f->bad) return nullptr;
    u32 unit = (flags & 1) ? 2 : 1;
    const u8* p = BiffTake(f, count * unit);
    if (p == nullptr) return nullptr;
    char16_t* text = nullptr;
    if (!AllocBlock(&text, (count + 1) * 2)) return nullptr;
    for (u32 i = 0; i < count; ++i) text[i] = unit == 2 ? char16_t(Get16(p + 2 * i)) : char16_t(p[i]);
    text[count] = 0;
    return text;
}

char16_t* BiffReadString16Count(BiffField* f) {
    u32 count = BiffU16(f);
    return f->bad ? nullptr : BiffReadString8(f, count);
}

char16_t* BiffReadString8Count(BiffField* f) {
    u32 count = BiffU8(f);
    return f->bad ? nullptr : BiffReadString8(f, count);
}

char16_t* BiffAnsiBytesToWide(const u8* p, u32 count, i32 book) {
    // The conversion stops at the first NUL like every C string.  A text
    // joined from CONTINUE records (an object's, up to 65,535 bytes) is
    // longer than any one record.
    u32 n = 0;
    while (n < count && p[n] != 0) ++n;
    char16_t* text = nullptr;
    try {
        const std::string bytes(reinterpret_cast<const char*>(p), n);
        // A failed conversion gives an empty text rather than null, so that an unreadable string
        // does not look like a missing one.
        if (!SetWideString(&text, AnsiToWide(book, bytes.c_str())) || text == nullptr) SetWideString(&text, u"");
    } catch (const std::bad_alloc&) {
        SetWideString(&text, u"");
    }
    return text;
}

// Replaces the name in place only when its coded form differs. If the copy cannot be allocated,
// the old name stays, so the caller's pointer remains usable either way.
void BiffSpelledBuiltinNameToCode(char16_t** name) {
    if (name == nullptr || *name == nullptr) return;
    StrBuf coded{};
    const char16_t* text = BuiltinNameToCode(*name, &coded);
    if (wcscmp(text, *name) != 0) {
        char16_t* copy = nullptr;
        if (SetWideString(&copy, text) && copy != nullptr) {
            FreeBlock(name);
            *name = copy;
        }
    }
    // Cleared only after the copy, since text may point into this buffer.
    StrBufClear(&coded, 1);
}

char16_t* BiffReadAnsi(BiffField* f, u32 count, i32 book) {
    const u8* p = BiffTake(f, count);
    if (f->bad) return nullptr;
    // A take of zero bytes from a field without data gives a null pointer while bad stays clear,
    // hence the substitute.
    return BiffAnsiBytesToWide(p != nullptr ? p : reinterpret_cast<const u8*>(""), count, book);
}

char16_t* BiffReadAnsi8Count(BiffField* f, i32 book) {
    u32 count = BiffU8(f);
    return f->bad ? nullptr : BiffReadAnsi(f, count, book);
}

char16_t* BiffReadAnsi16Count(BiffField* f, i32 book) {
    u32 count = BiffU16(f);
    return f->bad ? nullptr : BiffReadAnsi(f, count, book);
}

// Reads n bytes across record boundaries, with c->at as the offset into the current body that
// carries over between calls. The next record is fetched only when more bytes are needed, so a
// read that ends exactly at a body's end leaves the stream on that record. On 0, part of out may
// already be filled.
i32 BiffReadContinued(BiffContinued* c, u8* out, u32 n) {
    while (n > 0) {
        u32 left = c->stream->length > c->at ? c->stream->length - c->at : 0;
        if (left == 0) {
            if (!BiffNextRecord(c->stream)) return 0;
            c->at = 0;
            // Going round again recomputes what is left, so a record with an empty body is simply
            // passed over.
            continue;
        }
        u32 take = left < n ? left : n;
        if (out != nullptr) {
            memcpy(out, c->stream->body + c->at, take);
            out += take;
        }
        c->at += take;
        n -= take;
    }
    return 1;
}

i32 BiffSkipContinued(BiffContinued* c, u32 n) { return BiffReadContinued(c, nullptr, n); }

// Bit 1 selects a signed 30-bit integer over the upper 30 bits of a double, and bit 0 asks for a
// division by 100. For example 4938271 is 1234567 * 4 + 3, which gives 1234567 * 0.01, about
// 12345.67.
double DecodeRkNumber(u32 rk) {
    double v;
    if (rk & 2) {
        v = double(i32(rk) >> 2);
    } else {
        u64 bits = u64(rk & 0xFFFFFFFCu) << 32;
        memcpy(&v, &bits, 8);
    }
    return (rk & 1) ? v * 0.01 : v;
}

// The form number equals the low two bits of the encoded value: bit 0 for scaled by 100, bit 1 for
// integer. Unscaled forms are tried first. 1.0 takes form 0, 1234567 needs too many bits for that
// and takes form 2, and 0.1 becomes 10.0 and takes form 1. -1 means that no form fits.
i32 ChooseRkForm(double x) {
    i32 i = 0;
    if (HasShortPattern(x)) return 0;
    if (IsRkInteger(x, &i)) return 2;
    double y = x * 100.0;
    // An infinite product has a short bit pattern, so without this test a huge x would be accepted
    // as form 1.
    if (!std::isfinite(y)) return -1;
    if (HasShortPattern(y)) return 1;
    if (IsRkInteger(y, &i)) return 3;
    return -1;
}

// The result for an x that fits no form is 0, the same as for x = 0, so callers have to ask
// ChooseRkForm first. For 0.1 the high half of 10.0 is 0x40240000, and the added 1 makes
// 0x40240001.
u32 EncodeRkNumber(double x) {
    i32 i = 0;
    switch (ChooseRkForm(x)) {
        case 0: return u32(DoubleBits(x) >> 32);
        case 1: return u32(DoubleBits(x * 100.0) >> 32) + 1;
        case 2: IsRkInteger(x, &i); return u32(i) * 4 + 2;
        case 3: {
            double y = x * 100.0 + 4e-12;
            return u32(i32(y)) * 4 + 3;
        }
        default: return 0;
    }
}

// The file numbers its fonts in FONT record order but leaves out index 4:
// record k is font k below 4 and font k + 1 from 4 on.  The workbook's font
// list holds every FONT record in order; an index of 4 (no font) reads as
// the default font.
i32 BiffFontIndexToInternal(i32 index) { return index < 4 ? index : index == 4 ? 0 : index - 1; }
// Undoes BiffFontIndexToInternal by stepping over the missing index: internal 3 stays 3 and
// internal 4 becomes 5.
i32 BiffFontIndexFromInternal(i32 index) { return index < 4 ? index : index + 1; }
// Internal format 0 goes to file index 15 and the others start from 21, so 16 to 20 are not
// produced for an internal index.
i32 BiffXfIndexFromInternal(i32 index) { return index == 0 ? 15 : index + 20; }

void BiffFormulaResultValue(const u8* result, CellValue* v) {
    // Two 0xFF bytes at the top mark a result that is not a number; byte 0 then holds its type and
    // byte 2 its value. Types other than 1 and 2 become an empty string, and a null result leaves
    // v untouched.
    if (result != nullptr && result[6] == 0xFF && result[7] == 0xFF) {
        switch (result[0]) {
            case 1: SetBoolean(v, result[2] != 0); break;
            case 2: SetError(v, BiffCodeToErrorIndex(result[2])); break;
            default: SetEmptyString(v); break;
        }
    } else if (result != nullptr) {
        double d;
        memcpy(&d, result, 8);
        SetNumber(v, d);
    }
}

// Takes over face and frees it in every case; font is freed here if it cannot be appended.
// fontsRead already counts this font, so 1 means the first.
void BiffAddReadFont(Workbook* book, i32 fontsRead, Font* font, char16_t* face) {
    SetFontFaceName(font, face != nullptr ? face : u"");
    FreeBlock(&face);
    // The first font read replaces the list the workbook had before, and must do so before the
    // append or it would be cleared itself.
    if (fontsRead == 1) FontArrayClear(&book->fonts, 0);
    if (!FontArrayAppend(&book->fonts, font)) {
        FreeFont(&font);
        return;
    }
    // Has to wait until the first font is in the list, as it is the default font, index 0.
    if (fontsRead == 1) Host.ComputeDefaultColumnWidth();
}

u32 BiffRowOptions(const RowProps* props) {
    return (props->outlineLevel & 7) | (props->collapsed ? RowCollapsed : 0) | (props->hidden ? RowHidden : 0) |
           (props->customHeight ? RowCustomHeight : 0) | (props->customFormat ? RowCustomFormat : 0) | RowAlwaysSet;
}

void WriteBiffMargins(BiffWriter* w, const SheetPageSetup* ps) {
    const double margins[4] = {ps->leftMargin, ps->rightMargin, ps->topMargin, ps->bottomMargin};
    for (u32 k = 0; k < 4; ++k) {
        if (margins[k] == 0.0) continue;
        // The four margin ids are consecutive, so the array above must keep the order left, right,
        // top, bottom. A margin of zero gets no record.
        BiffBeginRecord(w, BiffLeftMargin + k);
        BiffPutDouble(w, margins[k]);
        BiffEndRecord(w);
    }
}

i32 TextNeedsUnicode(const char16_t* text) {
    for (const char16_t* p = text; p != nullptr && *p != 0; ++p)
        if (*p > 255) return 1;
    return 0;
}

i32 IsUrlText(const char16_t* text) {
    if (text == nullptr) return 0;
    i32 n = 0;
    while (text[n] != 0) ++n;
    // The bounds require a character before the colon and a slash after it: "a:/" is the shortest
    // match, while ":/a" does not count. With fewer than three characters the loop does not run.
    for (i32 k = 1; k <= n - 2; ++k)
        if ((text[k] == u':' || text[k] == u'\uFF1A') && text[k + 1] == u'/') return 1;
    return 0;
}

// Rewrites relative references in a shared formula's tokens in place, for the cell at row and col.
// A token that cannot be measured ends the walk, with the tokens before it already changed.
void MakeSharedFormulaAbsolute(u8* tokens, i32 tokenBytes, i32 row, i32 col) {
    auto shiftRow = [&](i32 off, u32 colField) {
        if (colField & TokRowRelative) {
            u32 r = (u32(tokens[off]) | u32(tokens[off + 1]) << 8 | u32(tokens[off + 2]) << 16 |
                     u32(tokens[off + 3]) << 24);
            // Offsets upwards are stored wrapped round, which relies on MaxRow being all one bits.
            // A row field of MaxRow means one row up: for row 5 the masked sum is 4.
            r = (r + u32(row)) & u32(MaxRow);
            for (i32 k = 0; k < 4; ++k) tokens[off + k] = u8(r >> (8 * k));
        }
    };
    auto shiftCol = [&](i32 off) {
        u32 c = Get16(tokens + off);
        if (c & TokColumnRelative) {
            // Only the column bits take the sum; the relative flags are put back unchanged, so a
            // carry cannot reach them.
            c = (c & TokRelativeFlags) | ((c + u32(col)) & TokColumnField);
            tokens[off] = u8(c);
            tokens[off + 1] = u8(c >> 8);
        }
    };
    for (i32 off = 0; off < tokenBytes;) {
        i32 end = 0;
        if (!TokenEndChecked(tokens, tokenBytes, off, &end)) return;
        u8 base = TokenBaseId(tokens[off]);
        if (base == tRefN) {
            // Lowers the id to the matching plain reference token. The operands keep their size
            // and layout, so the end found above still holds.
            tokens[off] = u8(tokens[off] - 8);
            shiftRow(off + 1, Get16(tokens + off + 5));
            shiftCol(off + 5);
        } else if (base == tAreaN) {
            tokens[off] = u8(tokens[off] - 8);
            // Each row is governed by the flag in its own column field: the first row by the one
            // at offset 9, the second by the one at 11.
            shiftRow(off + 1, Get16(tokens + off + 9));
            shiftRow(off + 5, Get16(tokens + off + 11));
            shiftCol(off + 9);
            shiftCol(off + 11);
        }
        off = end + 1;
    }
}

void InitBiffWriter(BiffWriter* w) {
    *w = BiffWriter{};
    // -1 stands for no open record, because 0 is the valid start of the first one.
    w->recordStart = -1;
}

void FreeBiffWriter(BiffWriter* w) {
    ByteBufClear(&w->out, 1);
    w->recordStart = -1;
}

// Writes the id and a zero length that BiffEndRecord fills in. There is only one recordStart, so
// records cannot be nested.
void BiffBeginRecord(BiffWriter* w, u32 id) {
    w->recordStart = w->out.count;
    BiffPutU16(w, id);
    BiffPutU16(w, 0);
}

void BiffEndRecord(BiffWriter* w) {
    if (w->recordStart < 0) return;
    i32 length = w->out.count - w->recordStart - 4;
    // The length turns negative when the header itself could not be written. A body over
    // kBiffMaxBody fails as well; nothing here splits it into further records.
    if (length < 0 || u32(length) > kBiffMaxBody) w->failed = 1;
    if (w->out.count >= w->recordStart + 4) ByteBufPutU16(&w->out, w->recordStart + 2, u32(length));
    w->recordStart = -1;
}

void BiffPutU8(BiffWriter* w, u32 v) {
    if (!ByteBufReserve(&w->out, w->out.count + 1)) {
        w->failed = 1;
        return;
    }
    w->out.data[w->out.count++] = u8(v);
}

void BiffPutU16(BiffWriter* w, u32 v) {
    if (!ByteBufAppendU16(&w->out, v)) w->failed = 1;
}

void BiffPutU32(BiffWriter* w, u32 v) {
    if (!ByteBufAppendU32(&w->out, v)) w->failed = 1;
}

void BiffPutDouble(BiffWriter* w, double v) { BiffPutBytes(w, &v, 8); }

void BiffPutBytes(BiffWriter* w, const void* p, i32 n) {
    // A count of zero or less writes nothing and is no failure.
    if (n > 0 && !ByteBufAppendBytes(&w->out, p, n)) w->failed = 1;
}

void BiffPutZeros(BiffWriter* w, i32 n) {
    if (n <= 0) return;
    if (!ByteBufReserve(&w->out, w->out.count + n)) {
        w->failed = 1;
        return;
    }
    memset(w->out.data + w->out.count, 0, size_t(n));
    w->out.count += n;
}

void BiffPatchU32(BiffWriter* w, u32 position, u32 v) {
    // The position is an offset into the whole buffer, not the current record. One whose four
    // bytes are not all written yet is ignored without setting failed.
    if (position + 4 <= u32(w->out.count)) ByteBufPutU32(&w->out, i32(position), v);
}

// With bit16 zero only the low byte of each character is kept, so the caller has to choose it from
// the text, as BiffPutString8 does.
void BiffPutChars(BiffWriter* w, const char16_t* text, i32 count, i32 bit16) {
    if (count <= 0) return;
    i32 bytes = bit16 ? 2 * count : count;
    if (!ByteBufReserve(&w->out, w->out.count + bytes)) {
        w->failed = 1;
        return;
    }
    u8* p = w->out.data + w->out.count;
    for (i32 i = 0; i < count; ++i) {
        if (bit16) {
            p[2 * i] = u8(text[i]);
            p[2 * i + 1] = u8(text[i] >> 8);
        } else {
            p[i] = u8(text[i]);
        }
    }
    w->out.count += bytes;
}

// Has to agree with BiffPutString8, flag byte included. Three characters take 4 bytes, or 7 if one
// of them is above 255, since a single such character widens the whole text.
i32 BiffString8Bytes(const char16_t* text, i32 count) {
    i32 wide = 0;
    for (i32 i = 0; i < count; ++i)
        if (text[i] > 255) wide = 1;
    return 1 + (wide ? 2 * count : count);
}

void BiffPutString8(BiffWriter* w, const char16_t* text, i32 count) {
    i32 wide = 0;
    for (i32 i = 0; i < count; ++i)
        if (text[i] > 255) wide = 1;
    BiffPutU8(w, u32(wide));
    BiffPutChars(w, text, count, wide);
}

void BiffPutString16Count(BiffWriter* w, const char16_t* text) {
    i32 n = 0;
    while (text != nullptr && text[n] != 0) ++n;
    BiffPutU16(w, u32(n));
    BiffPutString8(w, text, n);
}

void BiffApplyWindow2(SheetGrid* g, u32 flags, u32 top, u32 left) {
    SetShowZeros(g, (flags & Window2Zeros) != 0);
    SetFrozenPanes(g, (flags & Window2Frozen) != 0);
    SetShowHeaders(g, (flags & Window2Headers) != 0);
    SetShowGridlines(g, (flags & Window2Gridlines) != 0);
    SetShowFormulas(g, (flags & Window2Formulas) != 0);
    // With frozen panes the position belongs to the top left pane, otherwise to the visible area.
    // BiffReadPane builds on this first origin, so the window options must be applied before the
    // pane is read.
    if (flags & Window2Frozen) {
        g->paneOrigins[0] = CellPos{i32(top), i32(left)};
    } else {
        g->visibleArea.firstRow = i32(top);
        g->visibleArea.firstColumn = i32(left);
    }
}

// For frozen panes, x and y are the numbers of frozen columns and rows. If the first pane starts
// at column 2 and x is 3, the second starts at column 5.
void BiffReadPane(SheetGrid* g, BiffField* f) {
    u32 x = BiffU16(f), y = BiffU16(f), top = BiffU16(f), left = BiffU16(f) & 0xFF;
    if (f->bad || !GetFrozenPanes(g)) return;
    if (x != 0) {
        g->paneOrigins[1].column = g->paneOrigins[0].column + i32(x);
        g->visibleArea.firstColumn = i32(left);
    } else {
        g->paneOrigins[1].column = 0;
        // Without a column split, the left column that BiffApplyWindow2 put in the first pane
        // belongs to the visible area. It has to be moved there before the origin is zeroed.
        g->visibleArea.firstColumn = g->paneOrigins[0].column;
        g->paneOrigins[0].column = 0;
    }
    if (y != 0) {
        g->paneOrigins[1].row = g->paneOrigins[0].row + i32(y);
        g->visibleArea.firstRow = i32(top);
    } else {
        g->paneOrigins[1].row = 0;
        g->visibleArea.firstRow = g->paneOrigins[0].row;
        g->paneOrigins[0].row = 0;
    }
}

void BiffReadScl(Sheet* sheet, BiffField* f) {
    u32 num = BiffU16(f), den = BiffU16(f);
    if (f->bad) return;
    // The zoom is a fraction, rounded to whole percent: 2/3 gives 67. A zero denominator reads as
    // 100, and the result is then held between 10 and 400.
    i32 zoom = den == 0 ? 100 : i32((100.0 * num) / den + 0.5);
    sheet->zoom = zoom < 10 ? 10 : zoom > 400 ? 400 : zoom;
}

// Counts lossy conversions, not distinct texts: one measured with BiffAnsiLength and then written
// with BiffPutAnsi adds to it twice. BiffCutTexts grows in the same way.
u32 BiffLostTexts = 0;
u32 BiffCutTexts = 0;

const char* BiffWideToAnsi(i32 book, const char16_t* text) {
    i32 lost = 0;
    const char* bytes = WideToAnsiNotingLoss(book, text, &lost);
    if (lost) ++BiffLostTexts;
    return bytes;
}

// Gives the byte length BiffPutAnsi will write for the same limit, without the count bytes.
u32 BiffAnsiLength(i32 book, const char16_t* text, u32 maxBytes) {
    if (text == nullptr || text[0] == 0) return 0;
    u32 n = u32(strlen(BiffWideToAnsi(book, text)));
    if (n > maxBytes) ++BiffCutTexts;
    return n < maxBytes ? n : maxBytes;
}

u32 InterfaceAnsiCodePage() {
    // The ANSI code page of each interface language, in the languages' order.
    static const u16 kCodePages[25] = {1252, 1252, 936,  950,  1250, 1252, 1252, 1252, 1252,
                                       1252, 1250, 1252, 932,  949,  1252, 1250, 1250, 1251,
                                       1252, 1252, 1254, 1252, 1258, 1251, 874};
    return CurrentLanguage >= 0 && CurrentLanguage < 25 ? kCodePages[CurrentLanguage] : 1252;
}

namespace {

// The characters past ASCII of the texts an older file stores: the cells'
// texts, the sheets', names', number formats' and objects' texts, headers
// and footers; each once.
struct WideCharacters {
    // One flag for each UTF-16 code unit, so that list holds every unit once however long the
    // texts are.
    std::vector<bool> seen = std::vector<bool>(65536);
    std::u16string list;
    void Add(const char16_t* text) {
        for (const char16_t* p = text; p != nullptr && *p != 0; ++p)
            if (*p >= 0x80 && !seen[*p]) {
                seen[*p] = true;
                list.push_back(*p);
            }
    }
};

void CollectWideCharacters(const Workbook* book, WideCharacters* out) {
    for (i32 i = 0; i < book->names.count; ++i) out->Add(book->names.data[i]->name);
    for (i32 i = 0; i < book->numberFormats.count; ++i) out->Add(book->numberFormats.data[i]->text);
    for (i32 i = 0; i < book->sheets.count; ++i) {
        const Sheet* sheet = book->sheets.data[i];
        out->Add(sheet->name);
        out->Add(sheet->pageSetup.header);
        out->Add(sheet->pageSetup.footer);
        const SheetGrid* g = SheetGridOf(sheet);
        // A sheet without a grid still adds its name, header and footer above.
        if (g == nullptr) continue;
        for (i32 k = 0; k < g->cells.count; ++k)
            if (g->cells.data[k]->value.tag == ValString) out->Add(g->cells.data[k]->value.text);
        for (i32 k = 0; k < g->drawingObjects.count; ++k) out->Add(g->drawingObjects.data[k]->text);
    }
}

i32 CodePageHolds(u32 cp, const std::u16string& text) {
    if (text.empty()) return 1;
    BOOL lost = FALSE;
    // Converts without an output buffer, just to learn whether the default character was needed.
    // The call does not accept that flag for UTF-7 and UTF-8, so those pages must not get here;
    // OldBiffCodePageBegin filters them out.
    WideCharToMultiByte(cp, 0, text.data(), i32(text.size()), nullptr, 0, nullptr, &lost);
    return !lost;
}

// The 8-bit code page for a workbook's texts: the preferred page when it
// holds every character of the texts, else the first common page that
// does, else the preferred one (the Save question then names the
// characters that go).
u32 OldBiffCodePageFor(const Workbook* book, u32 preferred) {
    WideCharacters chars;
    CollectWideCharacters(book, &chars);
    if (CodePageHolds(preferred, chars.list)) return preferred;
    // The order decides when several pages would do. For Cyrillic texts 1252 and 1250 fail, and
    // 1251 is taken if it is installed.
    static const u16 kPages[] = {1252, 1250, 1251, 1253, 1254, 1257, 1258, 1255, 1256, 874, 932, 936, 949, 950};
    for (u16 cp : kPages)
        if (cp != preferred && IsValidCodePage(cp) && CodePageHolds(cp, chars.list)) return cp;
    return preferred;
}

} // namespace

// Saves both code pages before changing them. The workbook itself is altered until
// OldBiffCodePageEnd is called with the same saved, so the two calls must be paired, also when
// writing fails.
void OldBiffCodePageBegin(OldBiffCodePage* saved, Workbook* book) {
    saved->book = book;
    saved->codePage = book->codePage;
    saved->textCodePage = book->textCodePage;
    // The workbook's own 8-bit page is kept while it holds the texts (a new
    // workbook has the system's); UTF-16 from a BIFF8 file, UTF-8 and no
    // page at all start from the interface language's.
    u32 cp = book->textCodePage;
    const bool unicode = cp == 1200 || cp == 1201 || cp == 12000 || cp == 12001 || cp == 65000 || cp == 65001;
    const u32 preferred = cp != 0 && !unicode && IsValidCodePage(cp) ? cp : InterfaceAnsiCodePage();
    cp = OldBiffCodePageFor(book, preferred);
    if (cp != book->textCodePage) book->codePage = book->textCodePage = cp;
}

void OldBiffCodePageEnd(OldBiffCodePage* saved) {
    saved->book->codePage = saved->codePage;
    saved->book->textCodePage = saved->textCodePage;
}

// countBytes is the width of the length prefix: 1, 2, or 0 for none. maxBytes has to fit that
// width, at most 255 for one byte, since the prefix is narrowed without a check. A null or empty
// text still writes its zero count.
void BiffPutAnsi(BiffWriter* w, i32 book, const char16_t* text, i32 countBytes, u32 maxBytes) {
    const char* bytes = text != nullptr && text[0] != 0 ? BiffWideToAnsi(book, text) : "";
    u32 n = u32(strlen(bytes));
    if (n > maxBytes) {
        n = maxBytes;
        ++BiffCutTexts;
    }
    if (countBytes == 1) BiffPutU8(w, n);
    if (countBytes == 2) BiffPutU16(w, n);
    BiffPutBytes(w, bytes, i32(n));
}

void WriteEmptyRecord(BiffWriter* w, u32 id) {
    BiffBeginRecord(w, id);
    BiffEndRecord(w);
}

void WriteRecordU16(BiffWriter* w, u32 id, u32 value) {
    BiffBeginRecord(w, id);
    BiffPutU16(w, value);
    BiffEndRecord(w);
}

void WriteRecord2U16(BiffWriter* w, u32 id, u32 a, u32 b) {
    BiffBeginRecord(w, id);
    BiffPutU16(w, a);
    BiffPutU16(w, b);
    BiffEndRecord(w);
}

void WriteBiff8StringRecord(BiffWriter* w, u32 id, const char16_t* text) {
    BiffBeginRecord(w, id);
    // An empty or null text leaves the body empty, without even a character count.
    if (text != nullptr && text[0] != 0) BiffPutString16Count(w, text);
    BiffEndRecord(w);
}
