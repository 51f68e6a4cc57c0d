// The XML pull reader.
//
// The scanner is one state machine; XmlNextToken runs it from the stored
// state until a node is complete and stores the state to resume from:
//
//   Start -'<'-> TagOpen -name-> (ws) AttrSpace -name="value"-> AttrSpace
//   AttrSpace -name ws-> AttrEquals -'='-> ValueOpen -quote-> value
//   value -quote-> AttrDone -ws-> AttrSpace
//   TagOpen/AttrSpace/AttrDone -'>'-> [start tag] -> TextStart
//   TagOpen/AttrSpace/AttrDone -'/'-> EmptyClose -'>'-> [start tag] -> EmptyEnd
//   EmptyEnd -> [end tag, same name] -> TextStart
//   TagOpen -'/' name (-ws-> EndTagSpace) -'>'-> [end tag] -> TextStart
//   TextStart -'<'-> TagOpen; TextStart -char-> Text -'<'-> [text] -> TagOpen
//   TagOpen -'?'-> Pi -'?'-> PiEnd -'>'-> TextStart
//   TagOpen -"!--"-> comment skipped -> TextStart
//   TagOpen -"![CDATA["-> its content taken as text -> Text
//   any syntax error -> Error -> End (End returns End for ever)
//
// The common paths (a tag name, each name="value", an end tag) run
// straight through without leaving their state.
//
// Runs of text, attribute values and names are copied in bulk: the scanner
// looks for the character that ends the run and converts the run at once.
// All syntax characters are ASCII, and in UTF-8 no byte of a multi-byte
// sequence is ASCII, so a byte search finds the same end a character-by-
// character scan would.
#include "package/xmlreader.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/numbertext.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

enum XmlState : i32 {
    kStart = 0,
    kEnd = 1,
    kTagOpen = 2,
    kEmptyClose = 4,
    kEmptyEnd = 5,
    kEndTagSpace = 8,
    kTextStart = 9,
    kText = 10,
    kAttrSpace = 11,
    kAttrEquals = 13,
    kValueOpen = 14,
    kSingleValue = 16,
    kAttrDone = 17,
    kDoubleValue = 19,
    kPi = 20,
    kPiEnd = 21,
    kError = 22,
};

inline bool IsXmlSpace(i32 c) { return c == 9 || c == 10 || c == 13 || c == 32; }

// Sixteen bytes at a time: the compiler's portable vectors, which become
// the processor's own byte compares and widening moves where it has them.
using Bytes16 = u8 __attribute__((vector_size(16)));
using Bytes8 = u8 __attribute__((vector_size(8)));
using Units8 = u16 __attribute__((vector_size(16)));

inline Bytes16 Load16(const u8* p) {
    Bytes16 v;
    memcpy(&v, p, 16);
    return v;
}

// The index of the first lane set in a mask of 0x00 and 0xFF lanes; 16
// when none is.
inline i32 FirstLane(Bytes16 mask) {
    if constexpr (std::endian::native == std::endian::little) {
        u64 half[2];
        memcpy(half, &mask, 16);
        if (half[0] != 0) return __builtin_ctzll(half[0]) >> 3;
        if (half[1] != 0) return 8 + (__builtin_ctzll(half[1]) >> 3);
        return 16;
    } else {
        for (i32 i = 0; i < 16; ++i)
            if (mask[i] != 0) return i;
        return 16;
    }
}

// Stores the sixteen bytes at p as sixteen UTF-16 units at out.
inline void Widen16(const u8* p, char16_t* out) {
    Bytes8 low, high;
    memcpy(&low, p, 8);
    memcpy(&high, p + 8, 8);
    const Units8 first = __builtin_convertvector(low, Units8), second = __builtin_convertvector(high, Units8);
    memcpy(out, &first, 16);
    memcpy(out + 8, &second, 16);
}

// Buffer growth that failed is remembered: the node being built is then
// dropped and the stream ends, so no caller sees a text without its end.
inline void Append(XmlReader* r, StrBuf* b, char16_t c) {
    if (!GrowArrayAppend(b, c)) r->noMemory = 1;
}

// The scanner is instantiated once per encoding (E = 0 UTF-8, E = 1
// UTF-16LE), so the per-character paths carry no encoding test.

template <int E> inline const u8* Bytes(const XmlReader* r) { return static_cast<const u8*>(r->text); }

// The input unit (byte or code unit) at index i; -1 beyond the end.
template <int E> inline i32 UnitAt(const XmlReader* r, i32 i) {
    if (i >= r->length) {
        r->starved = 1;
        return -1;
    }
    const u8* s = Bytes<E>(r);
    if constexpr (E == 0)
        return s[i];
    else
        return s[2 * size_t(i)] | (s[2 * size_t(i) + 1] << 8);
}

// One character (a code point) at the read position; -1 at the end.
template <int E> inline i32 XmlGetChar(XmlReader* r) {
    if (r->position >= r->length) {
        r->starved = 1;
        return -1;
    }
    if constexpr (E == 0) {
        const u8* s = Bytes<E>(r);
        u8 b = s[r->position];
        if (b < 0x80) {
            ++r->position;
            return b;
        }
        size_t used = 1;
        u32 cp = Utf8DecodeOne(s + r->position, size_t(r->length - r->position), &used);
        r->position += i32(used);
        return i32(cp);
    } else {
        return UnitAt<E>(r, r->position++);
    }
}

// Whether the ASCII text stands at the read position.
template <int E> bool InputHas(const XmlReader* r, const char* ascii) {
    for (i32 k = 0; ascii[k] != 0; ++k)
        if (UnitAt<E>(r, r->position + k) != u8(ascii[k])) return false;
    return true;
}

// Index of the first ASCII unit c at or after from, or -1.  Most runs in a
// part are short (a cell reference, a number), so a few units are looked at
// directly before the library search takes over.
template <int E> inline i32 FindUnit(const XmlReader* r, i32 from, char c) {
    if constexpr (E == 0) {
        if (from < r->length) {
            const u8* s = Bytes<E>(r);
            i32 near = r->length - from < 16 ? r->length : from + 16;
            for (i32 i = from; i < near; ++i)
                if (s[i] == u8(c)) return i;
            if (near < r->length) {
                const void* hit = memchr(s + near, c, size_t(r->length - near));
                if (hit != nullptr) return i32(static_cast<const u8*>(hit) - s);
            }
        }
    } else {
        for (i32 i = from; i < r->length; ++i)
            if (UnitAt<E>(r, i) == u8(c)) return i;
    }
    r->starved = 1;
    return -1;
}

// Moves past the next unit c and on to state next; to kError when the part
// holds no c any more.
template <int E> inline void SkipPast(XmlReader* r, char c, i32 next) {
    i32 q = FindUnit<E>(r, r->position, c);
    if (q < 0) {
        r->state = kError;
        return;
    }
    r->position = q + 1;
    r->state = next;
}

// Index of the first occurrence of the ASCII text at or after from, or -1.
template <int E> i32 FindInput(const XmlReader* r, i32 from, const char* ascii) {
    i32 m = i32(strlen(ascii));
    for (i32 i = from;;) {
        i = FindUnit<E>(r, i, ascii[0]);
        if (i < 0) return -1;
        if (i + m > r->length) {
            r->starved = 1;
            return -1;
        }
        i32 k = 1;
        while (k < m && UnitAt<E>(r, i + k) == u8(ascii[k])) ++k;
        if (k == m) return i;
        ++i;
    }
}

// Appends the characters of input[from..to) to b; sets *amp when the run
// holds an '&' (so that only such runs are entity-decoded).
template <int E> void AppendInput(XmlReader* r, StrBuf* b, i32 from, i32 to, bool* amp) {
    if (to <= from) return;
    // One unit per byte or code unit is always enough: a four-byte sequence
    // gives two units.
    if (!GrowArrayReserve(b, b->count + (to - from))) {
        r->noMemory = 1;
        return;
    }
    const u8* s = Bytes<E>(r);
    char16_t* out = b->data + b->count;
    if constexpr (E == 0) {
        bool sawAmp = false;
        i32 i = from;
        while (i < to) {
            // Eight ASCII bytes at a time, noting an '&' among them.
            while (i + 8 <= to) {
                u64 word;
                memcpy(&word, s + i, 8);
                if (word & 0x8080808080808080ull) break;
                u64 x = word ^ 0x2626262626262626ull;
                sawAmp |= ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
                for (i32 k = 0; k < 8; ++k) out[k] = char16_t(s[i + k]);
                out += 8;
                i += 8;
            }
            if (i >= to) break;
            u8 c = s[i];
            if (c < 0x80) {
                sawAmp |= c == '&';
                *out++ = c;
                ++i;
                continue;
            }
            size_t used = 1;
            u32 cp = Utf8DecodeOne(s + i, size_t(to - i), &used);
            i += i32(used);
            if (cp >= 0x10000) {
                cp -= 0x10000;
                *out++ = char16_t(0xD800 + (cp >> 10));
                *out++ = char16_t(0xDC00 + (cp & 0x3FF));
            } else {
                *out++ = char16_t(cp);
            }
        }
        if (sawAmp && amp != nullptr) *amp = true;
    } else {
        for (i32 i = from; i < to; ++i) {
            char16_t c = char16_t(s[2 * size_t(i)] | (s[2 * size_t(i) + 1] << 8));
            if (c == u'&' && amp != nullptr) *amp = true;
            *out++ = c;
        }
    }
    b->count = i32(out - b->data);
}

// Room for sixteen more units past count, for the copy loops that hold the
// buffer's fields in locals; false when the memory ran out.
__attribute__((always_inline)) inline bool ReserveSixteen(StrBuf* b, i32 count, char16_t** data, i32* capacity) {
    b->count = count;
    if (!GrowArrayReserve(b, count + 16)) return false;
    *data = b->data;
    *capacity = b->capacity;
    return true;
}

// Appends the input up to the next ASCII delimiter and consumes the
// delimiter; returns it, or -1 when the input ends first (all taken).
template <int E> __attribute__((noinline)) i32 AppendRunUntilSlow(XmlReader* r, StrBuf* b, char delim, bool* amp) {
    i32 from = r->position;
    i32 end = FindUnit<E>(r, from, delim);
    if (end < 0) {
        AppendInput<E>(r, b, from, r->length, amp);
        r->position = r->length;
        return -1;
    }
    AppendInput<E>(r, b, from, end, amp);
    r->position = end + 1;
    return delim;
}

template <int E>
__attribute__((always_inline)) inline i32 AppendRunUntil(XmlReader* r, StrBuf* b, char delim, bool* amp) {
    if constexpr (E == 0) {
        // ASCII is copied sixteen bytes at a time up to the delimiter; an
        // '&' is taken and noted, anything beyond ASCII goes to the run
        // copy, which decodes it.  The buffer's fields are held in locals:
        // the stores through the buffer could otherwise change them.
        const u8* s = Bytes<E>(r);
        const i32 length = r->length;
        i32 pos = r->position;
        char16_t* data = b->data;
        i32 count = b->count, capacity = b->capacity;
        bool sawAmp = false;
        i32 found = 0;
        while (pos + 16 <= length) {
            if (count + 16 > capacity && !ReserveSixteen(b, count, &data, &capacity)) break;
            const Bytes16 v = Load16(s + pos);
            const i32 n = FirstLane(Bytes16(v == u8(delim)) | Bytes16(v == u8('&')) | Bytes16(v >= 0x80));
            Widen16(s + pos, data + count);
            count += n;
            pos += n;
            if (n == 16) continue;
            if (s[pos] == u8(delim)) {
                found = 1;
                ++pos;
                break;
            }
            if (s[pos] != '&') break;
            sawAmp = true;
            ++count;
            ++pos;
        }
        b->count = count;
        r->position = pos;
        if (sawAmp) *amp = true;
        if (found) return delim;
    }
    return AppendRunUntilSlow<E>(r, b, delim, amp);
}

// Characters that end a name: white space and the characters no name may
// hold ('!', '"', '&', '\'', '<', '=', '?'), plus '/' and '>'.
struct NameEnds {
    bool ends[128];
    constexpr NameEnds() : ends() {
        for (char c : {'\t', '\n', '\r', ' ', '!', '"', '&', '\'', '/', '<', '=', '>', '?'}) ends[u8(c)] = true;
    }
};
constexpr NameEnds kNameEnds;

inline bool EndsName(i32 c) { return c < 0 || (c < 128 && kNameEnds.ends[c]); }

// Appends name characters; returns the character that ended the name
// (consumed) or -1.  Every unit at or above 0x80 belongs to a name.  When
// *colon is -1 and the name holds a ':', *colon becomes the index in b
// just after the first one.
template <int E> __attribute__((noinline)) i32 AppendNameSlow(XmlReader* r, StrBuf* b, i32* colon) {
    i32 from = r->position;
    i32 first = b->count;
    i32 i = from;
    i32 c = -1;
    for (; i < r->length; ++i) {
        c = UnitAt<E>(r, i);
        if (c < 128 && kNameEnds.ends[c]) break;
        c = -1;
    }
    AppendInput<E>(r, b, from, i, nullptr);
    if (i >= r->length) r->starved = 1;
    r->position = i < r->length ? i + 1 : r->length;
    if (*colon < 0) {
        for (i32 k = first; k < b->count; ++k) {
            if (b->data[k] == u':') {
                *colon = k + 1;
                break;
            }
        }
    }
    return c;
}

template <int E> __attribute__((always_inline)) inline i32 AppendName(XmlReader* r, StrBuf* b, i32* colon) {
    if constexpr (E == 0) {
        // Names are short and ASCII as a rule: sixteen bytes are looked at
        // at once for a byte that may end the name (every end, and a few
        // name characters the test does not tell apart from them).
        const u8* s = Bytes<E>(r);
        const i32 length = r->length;
        i32 pos = r->position;
        char16_t* data = b->data;
        i32 count = b->count, capacity = b->capacity;
        i32 colonAt = *colon;
        i32 end = -1;
        while (pos + 16 <= length) {
            if (count + 16 > capacity && !ReserveSixteen(b, count, &data, &capacity)) break;
            const Bytes16 v = Load16(s + pos);
            const Bytes16 stop = Bytes16(v < u8('-')) | Bytes16(v == u8('/')) |
                                 (Bytes16(v >= u8(';')) & Bytes16(v <= u8('?'))) | Bytes16(v >= 0x80);
            const i32 n = FirstLane(stop);
            if (colonAt < 0) {
                const i32 at = FirstLane(Bytes16(v == u8(':')));
                if (at < n) colonAt = count + at + 1;
            }
            Widen16(s + pos, data + count);
            count += n;
            pos += n;
            if (n == 16) continue;
            const u8 c = s[pos];
            if (c < 128 && kNameEnds.ends[c]) {
                end = c;
                ++pos;
            }
            break;
        }
        b->count = count;
        r->position = pos;
        *colon = colonAt;
        if (end >= 0) return end;
    }
    return AppendNameSlow<E>(r, b, colon);
}

// Writes the terminator after the text (outside its count).
inline void Terminate(XmlReader* r, StrBuf* b) {
    if (b->count < b->capacity || GrowArrayReserve(b, b->count + 1))
        b->data[b->count] = 0;
    else
        r->noMemory = 1;
}

// The tag name is complete: terminated, and its local name found (the
// name scan left -1 when it met no ':').
inline void FinishTag(XmlReader* r) {
    Terminate(r, &r->tagName);
    if (r->localNameOffset < 0) r->localNameOffset = 0;
}

// "<!" after '<': a comment is skipped, a CDATA section's content appended
// to the text; anything else (a document type declaration) is refused.
// Returns 1 for a comment, 2 for CDATA, 0 for an error.
template <int E> i32 ReadBang(XmlReader* r) {
    if (InputHas<E>(r, "--")) {
        i32 end = FindInput<E>(r, r->position + 2, "-->");
        if (end < 0) return 0;
        r->position = end + 3;
        return 1;
    }
    if (InputHas<E>(r, "[CDATA[")) {
        i32 from = r->position + 7;
        i32 end = FindInput<E>(r, from, "]]>");
        if (end < 0) return 0;
        AppendInput<E>(r, &r->nodeText, from, end, nullptr);
        r->position = end + 3;
        return 2;
    }
    return 0;
}

inline i32 ReturnNode(XmlReader* r, i32 kind, i32 resume) {
    if (r->noMemory) {
        r->error = 1;
        r->state = kEnd;
        r->kind = XmlKindEnd;
        return XmlKindEnd;
    }
    r->state = resume;
    r->kind = kind;
    return kind;
}

// Gathers text from the read position up to a tag; decodeFrom marks where
// text not yet entity-decoded begins (CDATA content is never decoded).
template <int E> i32 ScanText(XmlReader* r, i32 decodeFrom) {
    bool amp = false;
    for (;;) {
        i32 c = AppendRunUntil<E>(r, &r->nodeText, '<', &amp);
        if (c < 0) {
            // Text after the last tag is dropped.
            r->nodeText.count = 0;
            r->state = kEnd;
            return -1;
        }
        if (UnitAt<E>(r, r->position) == '!') {
            i32 save = r->position;
            ++r->position;
            if (amp) XmlDecodeEntities(&r->nodeText, decodeFrom);
            amp = false;
            if (ReadBang<E>(r) != 0) {
                decodeFrom = r->nodeText.count;
                continue;
            }
            r->position = save;
        }
        if (amp) XmlDecodeEntities(&r->nodeText, decodeFrom);
        if (r->decodeXEscapes) XmlDecodeXEscapes(&r->nodeText, 0);
        Terminate(r, &r->nodeText);
        return ReturnNode(r, XmlKindText, kTagOpen);
    }
}

inline void AttrBegin(XmlReader* r) {
    if (!GrowArrayAppend(&r->attrOffsets, r->attrPool.count)) r->noMemory = 1;
}

// The attribute value is complete at the end of the pool.
inline void AttrDone(XmlReader* r, bool amp) {
    if (amp && !r->noMemory) XmlDecodeEntities(&r->attrPool, GrowArrayLast(&r->attrOffsets));
    if (r->decodeXEscapes && !r->noMemory) XmlDecodeXEscapes(&r->attrPool, GrowArrayLast(&r->attrOffsets));
    Append(r, &r->attrPool, char16_t(0));
}

template <int E> i32 XmlScanToken(XmlReader* r) {
    i32 c;
    for (;;) {
        switch (r->state) {
            case kStart:
                c = XmlGetChar<E>(r);
                r->state = c < 0 ? kEnd : c == '<' ? kTagOpen : kError;
                break;
            case kEnd: r->kind = XmlKindEnd; return XmlKindEnd;
            case kTextStart:
                r->nodeText.count = 0;
                c = UnitAt<E>(r, r->position);
                if (c != '<') {
                    // The run copy of the text takes this character too.
                    r->state = c < 0 ? kEnd : kText;
                    break;
                }
                ++r->position;
                [[fallthrough]];
            case kTagOpen:
                r->tagName.count = 0;
                r->attrPool.count = 0;
                r->attrOffsets.count = 0;
                // The name's first character is left for the name scan.
                c = UnitAt<E>(r, r->position);
                if (c == '/') {
                    ++r->position;
                    if (EndsName(UnitAt<E>(r, r->position))) {
                        r->state = kError;
                        break;
                    }
                    r->localNameOffset = -1;
                    c = AppendName<E>(r, &r->tagName, &r->localNameOffset);
                    if (c == '>') {
                        FinishTag(r);
                        return ReturnNode(r, XmlKindEndTag, kTextStart);
                    }
                    r->state = IsXmlSpace(c) ? kEndTagSpace : kError;
                    break;
                }
                if (c == '?') {
                    ++r->position;
                    r->state = kPi;
                    break;
                }
                if (c == '!') {
                    ++r->position;
                    r->nodeText.count = 0;
                    switch (ReadBang<E>(r)) {
                        case 1: r->state = kTextStart; break;
                        case 2: {
                            i32 kind = ScanText<E>(r, r->nodeText.count);
                            if (kind > 0) return kind;
                            break;
                        }
                        default: r->state = kError; break;
                    }
                    break;
                }
                if (EndsName(c)) {
                    r->state = kError;
                    break;
                }
                r->localNameOffset = -1;
                c = AppendName<E>(r, &r->tagName, &r->localNameOffset);
                if (c == '>') {
                    FinishTag(r);
                    return ReturnNode(r, XmlKindStartTag, kTextStart);
                }
                if (c == '/') {
                    r->state = kEmptyClose;
                    break;
                }
                if (!IsXmlSpace(c)) {
                    r->state = kError;
                    break;
                }
                [[fallthrough]];
            case kAttrSpace:
                // The attributes one after the other, the common form
                // name="value" read straight through.
                for (;;) {
                    while (IsXmlSpace(c = UnitAt<E>(r, r->position))) ++r->position;
                    if (c == '/') {
                        ++r->position;
                        r->state = kEmptyClose;
                        break;
                    }
                    if (c == '>') {
                        ++r->position;
                        FinishTag(r);
                        return ReturnNode(r, XmlKindStartTag, kTextStart);
                    }
                    if (EndsName(c)) {
                        r->state = kError;
                        break;
                    }
                    // The attribute's offset moves on to its local name.
                    AttrBegin(r);
                    i32 colon = -1;
                    c = AppendName<E>(r, &r->attrPool, &colon);
                    if (colon >= 0 && r->attrOffsets.count > 0) r->attrOffsets.data[r->attrOffsets.count - 1] = colon;
                    Append(r, &r->attrPool, char16_t(0));
                    if (c != '=') {
                        r->state = IsXmlSpace(c) ? kAttrEquals : kError;
                        break;
                    }
                    i32 q = UnitAt<E>(r, r->position);
                    if (q != '"' && q != '\'') {
                        r->state = kValueOpen;
                        break;
                    }
                    ++r->position;
                    AttrBegin(r);
                    bool amp = false;
                    if (AppendRunUntil<E>(r, &r->attrPool, char(q), &amp) < 0) {
                        r->state = kError;
                        break;
                    }
                    AttrDone(r, amp);
                    // Space, "/" or ">" must follow the value; the loop's
                    // head takes each of them.
                    c = UnitAt<E>(r, r->position);
                    if (!IsXmlSpace(c) && c != '/' && c != '>') {
                        r->state = kError;
                        break;
                    }
                }
                break;
            case kEmptyClose:
                c = XmlGetChar<E>(r);
                if (c != '>') {
                    r->state = kError;
                    break;
                }
                FinishTag(r);
                return ReturnNode(r, XmlKindStartTag, kEmptyEnd);
            case kEmptyEnd: return ReturnNode(r, XmlKindEndTag, kTextStart);
            case kEndTagSpace:
                do c = XmlGetChar<E>(r);
                while (IsXmlSpace(c));
                if (c != '>') {
                    r->state = kError;
                    break;
                }
                FinishTag(r);
                return ReturnNode(r, XmlKindEndTag, kTextStart);
            case kText: {
                i32 kind = ScanText<E>(r, 0);
                if (kind > 0) return kind;
                break;
            }
            case kAttrEquals:
                do c = XmlGetChar<E>(r);
                while (IsXmlSpace(c));
                r->state = c == '=' ? kValueOpen : kError;
                break;
            case kValueOpen:
                do c = XmlGetChar<E>(r);
                while (IsXmlSpace(c));
                if (c == '"' || c == '\'') {
                    AttrBegin(r);
                    r->state = c == '"' ? kDoubleValue : kSingleValue;
                } else {
                    r->state = kError;
                }
                break;
            case kSingleValue:
            case kDoubleValue: {
                bool amp = false;
                c = AppendRunUntil<E>(r, &r->attrPool, r->state == kDoubleValue ? '"' : '\'', &amp);
                if (c < 0) {
                    r->state = kError;
                } else {
                    AttrDone(r, amp);
                    r->state = kAttrDone;
                }
                break;
            }
            case kAttrDone:
                c = XmlGetChar<E>(r);
                if (IsXmlSpace(c)) {
                    r->state = kAttrSpace;
                } else if (c == '/') {
                    r->state = kEmptyClose;
                } else if (c == '>') {
                    FinishTag(r);
                    return ReturnNode(r, XmlKindStartTag, kTextStart);
                } else {
                    r->state = kError;
                }
                break;
            case kPi: SkipPast<E>(r, '?', kPiEnd); break;
            case kPiEnd: SkipPast<E>(r, '>', kTextStart); break;
            default: // kError and anything unknown
                r->error = 1;
                r->state = kEnd;
                r->kind = XmlKindEnd;
                return XmlKindEnd;
        }
    }
}

// Moves the input from keep on to the window's start and fills the window
// after it, doubling the window first when what is kept takes more than half
// of it: a node that goes on and on is thus scanned again over a window at
// least twice as long each time, which keeps the whole cost linear.  0 when
// nothing more came (the source ended or failed, or the window could not
// grow).
i32 RefillWindow(XmlReader* r, i32 keep) {
    const i32 kept = r->length - keep;
    if (keep > 0 && kept > 0) memmove(r->window, r->window + keep, size_t(kept));
    r->length = kept;
    r->position -= keep;
    if (kept > r->windowCapacity / 2) {
        const i64 grown = i64(r->windowCapacity) * 2;
        if (grown > INT32_MAX || !ReallocBlock(&r->window, u32(grown))) {
            r->noMemory = 1;
            return 0;
        }
        r->windowCapacity = i32(grown);
    }
    r->text = r->window;
    const i32 before = r->length;
    while (r->length < r->windowCapacity) {
        const i32 n = r->source.read(r->source.context, r->window + r->length, r->windowCapacity - r->length);
        if (n <= 0) {
            r->sourceEnded = 1;
            r->sourceFailed = n < 0;
            break;
        }
        r->length += n;
    }
    return r->length > before;
}

// The next node of a streamed read.  A node whose scan met the window's end
// is scanned again from where it began, with more input after it; at the
// source's end the window holds the rest of the text, so the scan is the
// whole text's.
i32 NextStreamToken(XmlReader* r) {
    for (;;) {
        const i32 start = r->position, state = r->state;
        r->starved = 0;
        const i32 kind = XmlScanToken<0>(r);
        if ((!r->starved && r->position < r->length) || r->noMemory) return kind;
        if (r->sourceEnded) {
            // Input that failed ends the stream as damaged text does.
            if (kind == XmlKindEnd && r->sourceFailed) r->error = 1;
            return kind;
        }
        r->position = start;
        r->state = state;
        r->error = 0;
        if (!RefillWindow(r, start) && r->noMemory) {
            r->error = 1;
            r->state = kEnd;
            r->kind = XmlKindEnd;
            return XmlKindEnd;
        }
    }
}

inline bool IsHex(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline u32 HexValue(char16_t c) { return c <= '9' ? u32(c - '0') : c <= 'F' ? u32(c - 'A' + 10) : u32(c - 'a' + 10); }

} // namespace

void XmlDecodeXEscapes(StrBuf* text, i32 from) {
    char16_t* t = text->data;
    i32 n = text->count;
    i32 i = from;
    while (i < n && t[i] != u'_') ++i;
    if (i >= n) return;
    auto hex = [](char16_t c) -> i32 {
        if (c >= u'0' && c <= u'9') return c - u'0';
        if (c >= u'a' && c <= u'f') return c - u'a' + 10;
        if (c >= u'A' && c <= u'F') return c - u'A' + 10;
        return -1;
    };
    i32 out = i;
    while (i < n) {
        if (t[i] == u'_' && i + 6 < n && t[i + 1] == u'x' && t[i + 6] == u'_') {
            i32 v = 0;
            i32 k = 2;
            for (; k < 6; ++k) {
                i32 d = hex(t[i + k]);
                if (d < 0) break;
                v = v * 16 + d;
            }
            if (k == 6) {
                // A NUL cannot stand inside a text: it is left out.
                if (v != 0) t[out++] = char16_t(v);
                i += 7;
                continue;
            }
        }
        t[out++] = t[i++];
    }
    text->count = out;
}

void XmlDecodeEntities(StrBuf* text, i32 from) {
    char16_t* t = text->data;
    i32 n = text->count;
    i32 i = from;
    while (i < n && t[i] != u'&') ++i;
    if (i >= n) return;
    i32 out = i;
    while (i < n) {
        char16_t c = t[i];
        if (c != u'&') {
            t[out++] = c;
            ++i;
            continue;
        }
        i32 taken = 0; // units of the reference, 0 when it is none
        u32 value = 0;
        // The five names; no two begin alike but "amp" and "apos".
        auto named = [&](const char16_t* name, char16_t v) {
            i32 m = 0;
            while (name[m] != 0 && i + 1 + m < n && t[i + 1 + m] == name[m]) ++m;
            if (name[m] == 0 && i + 1 + m < n && t[i + 1 + m] == u';') {
                taken = m + 2;
                value = v;
            }
        };
        switch (i + 1 < n ? t[i + 1] : 0) {
            case u'a':
                named(u"amp", u'&');
                if (taken == 0) named(u"apos", u'\'');
                break;
            case u'g': named(u"gt", u'>'); break;
            case u'l': named(u"lt", u'<'); break;
            case u'q': named(u"quot", u'"'); break;
            default: break;
        }
        if (taken == 0 && i + 5 <= n && t[i + 1] == u'#' && t[i + 2] == u'x') {
            i32 j = i + 3;
            while (j < n && IsHex(t[j])) {
                value = value > 0x10FFFF ? value : value * 16 + HexValue(t[j]);
                ++j;
            }
            if (j > i + 3 && j < n && t[j] == u';')
                taken = j + 1 - i;
            else
                value = 0;
        }
        if (taken == 0 && i + 4 <= n && t[i + 1] == u'#') {
            i32 j = i + 2;
            while (j < n && t[j] >= u'0' && t[j] <= u'9') {
                value = value > 0x10FFFF ? value : value * 10 + u32(t[j] - u'0');
                ++j;
            }
            if (j > i + 2 && j < n && t[j] == u';') taken = j + 1 - i;
        }
        if (taken == 0) {
            t[out++] = c;
            ++i;
            continue;
        }
        if (value >= 0x10000 && value <= 0x10FFFF && taken >= 2) {
            // A character beyond the 16-bit range becomes its surrogate pair;
            // every reference is longer than two units, so the pair fits.
            value -= 0x10000;
            t[out++] = char16_t(0xD800 + (value >> 10));
            t[out++] = char16_t(0xDC00 + (value & 0x3FF));
        } else {
            t[out++] = char16_t(value);
        }
        i += taken;
    }
    text->count = out;
}

XmlReader* NewXmlReader() {
    XmlReader* r = nullptr;
    AllocZeroed(&r, sizeof(XmlReader));
    return r;
}

void XmlReaderInit(XmlReader* r, const void* text, i32 length, i32 encoding) {
    r->text = text;
    // An unknown encoding reads as an empty input.
    r->length = text == nullptr || length < 0 || (encoding != 0 && encoding != 1) ? 0 : length;
    r->encoding = encoding;
    r->position = 0;
    r->kind = 0;
    r->state = kStart;
    r->error = 0;
    r->tagName.count = 0;
    r->nodeText.count = 0;
    r->attrPool.count = 0;
    r->attrOffsets.count = 0;
    r->localNameOffset = 0;
    r->noMemory = 0;
    r->source = XmlSource{};
    r->sourceEnded = 0;
    r->sourceFailed = 0;
    r->starved = 0;
}

void XmlReaderInitSource(XmlReader* r, XmlSource source, i32 windowSize) {
    XmlReaderInit(r, nullptr, 0, 0);
    if (source.read == nullptr) return;
    r->source = source;
    if (windowSize < 1) windowSize = 1;
    if (r->windowCapacity != windowSize) {
        FreeBlock(&r->window);
        r->windowCapacity = 0;
        if (!AllocBlock(&r->window, u32(windowSize))) {
            r->noMemory = 1;
            r->state = kEnd;
            r->error = 1;
            return;
        }
        r->windowCapacity = windowSize;
    }
    r->text = r->window;
}

i32 XmlNextToken(XmlReader* r) {
    // An open that ran out of memory reads no further.
    if (ReadingRanOutOfMemory()) {
        r->error = 1;
        r->state = kEnd;
        r->kind = XmlKindEnd;
        return XmlKindEnd;
    }
    if (r->encoding == 1) return XmlScanToken<1>(r);
    if (r->source.read != nullptr) return NextStreamToken(r);
    return XmlScanToken<0>(r);
}

i32 XmlNextNodeAt(const XmlReader* r) {
    if (r->encoding != 0 || r->error || r->noMemory || r->text == nullptr) return -1;
    if (r->state == kTextStart) return r->position;
    // After a text node its tag's '<' is taken already.
    if (r->state == kTagOpen && r->position > 0 && static_cast<const u8*>(r->text)[r->position - 1] == '<')
        return r->position - 1;
    return -1;
}

i32 XmlReaderMore(XmlReader* r, i32* from) {
    if (r->source.read == nullptr || r->sourceEnded || r->noMemory || *from < 0 || *from > r->length) return 0;
    const i32 more = RefillWindow(r, *from);
    *from = 0;
    return more;
}

void XmlResumeAt(XmlReader* r, i32 at) {
    r->position = at < 0 ? 0 : at > r->length ? r->length : at;
    r->state = kTextStart;
    r->kind = 0;
}

i32 XmlReaderRefill(XmlReader* r, const u8* bytes, i32 n, XmlSourceEnd end) {
    i64 capacity = r->windowCapacity > 0 ? r->windowCapacity : 1;
    while (capacity < n) capacity *= 2;
    const i32 fits = n <= r->windowCapacity || (capacity <= INT32_MAX && ReallocBlock(&r->window, u32(capacity)));
    if (fits) {
        r->windowCapacity = i32(capacity);
        if (n > 0) memcpy(r->window, bytes, size_t(n));
    }
    r->text = r->window;
    r->length = fits ? n : 0;
    r->sourceEnded = fits ? end.ended : 1;
    r->sourceFailed = fits ? end.failed : 1;
    XmlResumeAt(r, 0);
    return fits;
}

i32 XmlSkipElement(XmlReader* r, const char16_t* localName) {
    if (localName == nullptr) localName = u"";
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) return 1;
        if (kind == XmlKindEndTag && wcscmp(XmlNodeName(r), localName) == 0) return 0;
    }
}

void ClearXmlReader(XmlReader* r) {
    if (r == nullptr) return;
    r->text = nullptr;
    r->length = 0;
    r->position = 0;
    r->kind = 0;
    r->state = 0;
    r->error = 0;
    r->localNameOffset = 0;
    r->noMemory = 0;
    StrBufClear(&r->tagName, 1);
    StrBufClear(&r->nodeText, 1);
    StrBufClear(&r->attrPool, 1);
    GrowArrayClearPlain(&r->attrOffsets, 1);
    r->source = XmlSource{};
    FreeBlock(&r->window);
    r->windowCapacity = 0;
    r->sourceEnded = 0;
    r->sourceFailed = 0;
}

void FreeXmlReader(XmlReader** r) {
    if (r == nullptr || *r == nullptr) return;
    ClearXmlReader(*r);
    FreeBlock(r);
}

i32 FindSortedName(const char16_t* const* table, i32 n, const char16_t* name) {
    if (name == nullptr) return -1;
    i32 low = 0;
    i32 high = n - 1;
    while (low <= high) {
        i32 mid = (low + high) / 2;
        i32 cmp = wcscmp(name, table[mid]);
        if (cmp == 0) return mid;
        if (cmp > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

i32 XmlParseInt(const char16_t* value) {
    if (value == nullptr) return 0;
    const char16_t* p = value;
    while (*p == ' ' || (*p >= 9 && *p <= 13)) ++p;
    i32 negative = 0;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    i64 v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        if (v > i64(INT32_MAX) + 1) v = i64(INT32_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return i32(v);
}

namespace {

// Numbers in package parts are invariant: '.' before the fraction and ','
// between digit groups, sign and exponent optional, blanks around.  The
// text of [p, end) goes to ParseDecimalAscii as one ASCII number, every
// digit kept; 0 for any other text and for a number no double holds.
template <class C> double PackageNumber(const C* p, const C* end) {
    char local[128];
    char* buf = local;
    if (size_t(end - p) >= sizeof local && !AllocBlock(&buf, size_t(end - p) + 1)) return 0;
    auto isDigit = [end](const C* at) { return at < end && *at >= '0' && *at <= '9'; };
    i32 n = 0, digits = 0;
    while (p < end && *p == ' ') ++p;
    if (p < end && (*p == '+' || *p == '-')) {
        if (*p == '-') buf[n++] = '-';
        ++p;
    }
    while (isDigit(p)) buf[n++] = char(*p++), ++digits;
    while (digits > 0 && p < end && *p == ',' && isDigit(p + 1) && isDigit(p + 2) && isDigit(p + 3) &&
           !isDigit(p + 4)) {
        buf[n++] = char(p[1]), buf[n++] = char(p[2]), buf[n++] = char(p[3]);
        p += 4;
    }
    if (p < end && *p == '.') {
        buf[n++] = '.';
        ++p;
        while (isDigit(p)) buf[n++] = char(*p++), ++digits;
    }
    i32 ok = digits > 0;
    if (ok && p < end && (*p == 'e' || *p == 'E')) {
        buf[n++] = 'e';
        ++p;
        if (p < end && (*p == '+' || *p == '-')) buf[n++] = char(*p++);
        ok = isDigit(p);
        while (isDigit(p)) buf[n++] = char(*p++);
    }
    while (p < end && *p == ' ') ++p;
    double v = 0;
    ok = ok && p == end && ParseDecimalAscii(buf, buf + n, &v);
    if (buf != local) FreeBlock(&buf);
    return ok ? v : 0;
}

} // namespace

double XmlParseNumber(const char16_t* value) {
    if (value == nullptr) return 0;
    const char16_t* end = value;
    while (*end != 0) ++end;
    return PackageNumber(value, end);
}

double XmlParseNumberBytes(const u8* text, i32 length) {
    // The plain forms, an optional sign, digits and a fraction, 15 digits
    // at most: the digits as an integer are exact (below 2^53), and so is a
    // power of ten up to 1e22, so one division rounds as the full
    // conversion does.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const u8* p = text;
    const u8* const end = text + length;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    u64 digitsValue = 0;
    i32 digits = 0, fraction = 0;
    while (p < end && *p >= '0' && *p <= '9') digitsValue = digitsValue * 10 + u64(*p++ - '0'), ++digits;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p >= '0' && *p <= '9')
            digitsValue = digitsValue * 10 + u64(*p++ - '0'), ++digits, ++fraction;
    }
    if (p == end && digits > 0 && digits <= 15) {
        const double v = double(digitsValue) / kPowers[fraction];
        return negative ? -v : v;
    }
    // Any other form (blanks, digit groups, an exponent, more digits).
    return PackageNumber(text, end);
}

i32 XmlParseBool(const char16_t* value) {
    if (value == nullptr) return 0;
    return wcscmp(value, u"1") == 0 || wcscmp(value, u"true") == 0 || wcscmp(value, u"on") == 0;
}

namespace {

i32 DigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= 0xFF10 && c <= 0xFF19) return c - 0xFF10;
    return -1;
}

} // namespace

FILETIME XmlParseDateTime(const char16_t* value) {
    FILETIME ft = {0, 0};
    if (value == nullptr || wcslen(value) != 20) return ft;
    auto field = [&](i32 at, i32 n) {
        i32 v = 0;
        for (i32 k = 0; k < n; ++k) {
            i32 d = DigitValue(value[at + k]);
            if (d < 0) return -1;
            v = v * 10 + d;
        }
        return v;
    };
    SYSTEMTIME st = {};
    i32 fields[6] = {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    for (i32 f : fields)
        if (f < 0) return ft;
    st.wYear = WORD(fields[0]);
    st.wMonth = WORD(fields[1]);
    st.wDay = WORD(fields[2]);
    st.wHour = WORD(fields[3]);
    st.wMinute = WORD(fields[4]);
    st.wSecond = WORD(fields[5]);
    FILETIME out;
    if (!SystemTimeToFileTime(&st, &out)) return ft;
    return out;
}
