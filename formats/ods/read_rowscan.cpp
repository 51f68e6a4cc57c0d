// The rows of a table scanned from the bytes of content.xml.
//
// Where the table's walk stands between two nodes, the rows that follow are
// scanned from the reader's own bytes into a batch before any of them is
// stored, each row whole, so that a row the scanner does not take goes back
// to the reader untouched.  The scan follows the walk's rules node for node
// (the same names ended, the same elements passed over, an empty element's
// end where the reader gives one) and takes only the plain forms of tags:
// name="value" attributes, "</name>" end tags, no comments, processing
// instructions or CDATA, no comment or object in a cell, a row of at most
// kLongestRow bytes.  Anything else ends the scan, and the reader reads on
// from there.  The batches are stored by the same functions as the walk's
// cells, so what is stored is exactly what the walk stores.
//
// A long table's batches are scanned ahead on a thread of their own, which
// reads the content stream (inflated ahead on a third) while this thread
// stores the batches before; in a large stream, where the machine has the
// threads, the rows are cut into pieces that several threads scan at once.
// Cells of the common form (a number or a text, no attribute but the
// style) are stored the short way.
#include "formats/ods/odsread.h"

#include "formats/ooxml/sheetbytes.h"
#include "formats/scanahead.h"
#include "foundation/memory.h"
#include "model/cellvalue.h"
#include "model/textarena.h"
#include "platform/wcrt.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

namespace {

// A cell as scanned: OdsCellInput with a string's value among the batch's
// values and its link's offset in the batch's texts (-1 when absent), its
// attributes' values among the batch's; plain when it is an OdsPlainCell.
struct ScannedCell {
    double number;
    i32 value;
    i32 href;
    i32 attrsFrom;
    i16 type;
    u8 covered;
    u8 hasNumber;
    u8 attrCount;
    u8 plain;
};

// An attribute value of a scanned cell: its OdsCell* index and its text.
struct ScannedAttr {
    i32 index;
    i32 at;
};

// A row as scanned: its attributes' texts and the end of its cells.
struct ScannedRow {
    i32 repeated;
    i32 styleName;
    i32 visibility;
    i32 defaultCellStyle;
    i32 cellsEnd;
};

// Rows scanned and not yet stored, with their cells and their texts, each
// zero-terminated.  A string cell's value is made as it is scanned, so
// that the storing thread only moves it into its cell; a value not stored
// is cleared with the batch.
struct RowBatch {
    GrowArray<ScannedRow> rows;
    GrowArray<ScannedCell> cells;
    GrowArray<ScannedAttr> attrs;
    GrowArray<CellValue> values;
    StrBuf texts;
};

// The batch's values from `from` on cleared and dropped.
void DropValues(RowBatch* b, i32 from) {
    for (i32 i = from; i < b->values.count; ++i) ClearValue(&b->values.data[i]);
    b->values.count = from;
}

void ClearRowBatch(RowBatch* b, i32 release) {
    DropValues(b, 0);
    GrowArrayClearPlain(&b->values, release);
    GrowArrayClearPlain(&b->rows, release);
    GrowArrayClearPlain(&b->cells, release);
    GrowArrayClearPlain(&b->attrs, release);
    StrBufClear(&b->texts, release);
}

// The elements the scan tells apart, by local name.
enum : i32 {
    TagOther,
    TagRow,
    TagCell,
    TagCoveredCell,
    TagParagraph,
    TagSpace,
    TagTab,
    TagLineBreak,
    TagLink,
    TagRowWrapper, // around rows: the table's walk passes through
    TagCellObject, // a cell's comment or object: the walk reads it
};

// The attributes the scan looks at, by local name: a cell's (OdsCell*),
// then these; -1 for any other.
enum : i32 { AttrRowsRepeated = OdsCellAttrCount, AttrVisibility, AttrSpaces, AttrHref, AttrDefaultCellStyle };

// Raw names met before (prefix and all) with what the scan makes of them:
// a name is told by comparing its bytes with those met, not by reading it
// again byte by byte.  The bytes hold no character that ends a name, so a
// name that starts with them and ends after them is the same name.
constexpr i32 kLongestNameSeen = 48;
struct NameSeen {
    i32 length;
    i32 localAt; // after the first ':'
    i32 id;
    u8 bytes[kLongestNameSeen];
};
struct NamesSeen {
    NameSeen names[12];
    i32 count;
};

inline bool SameBytes(const u8* a, const u8* b, i32 n) {
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        u64 x, y;
        memcpy(&x, a, 8);
        memcpy(&y, b, 8);
        if (x != y) return false;
    }
    for (; n > 0; ++a, ++b, --n)
        if (*a != *b) return false;
    return true;
}

i32 RememberName(NamesSeen* seen, const u8* d, i32 at, i32 length, i32 localAt, i32 id) {
    if (seen->count == i32(sizeof seen->names / sizeof seen->names[0]) || length > kLongestNameSeen) return 0;
    NameSeen& e = seen->names[seen->count++];
    e.length = length;
    e.localAt = localAt;
    e.id = id;
    memcpy(e.bytes, d + at, size_t(length));
    return 1;
}

// A tag as ReadRawTag reads it, with its element and its attributes told
// apart.
struct Tag {
    RawTag raw;
    i32 id;
    i32 nameAt; // the raw name, prefix and all
    i32 nameLength;
    i32 attrIds[kRawTagAttrs];
};

// At d[p], the end tag of the element whose start tag t is, in the plain
// form "</name>" with the start tag's own raw name.
inline bool IsPlainEnd(const u8* d, i32 n, i32 p, const Tag& t) {
    const i32 length = t.nameLength;
    return p + 2 + length < n && d[p + 1] == '/' && SameBytes(d + p + 2, d + t.nameAt, length) &&
           d[p + 2 + length] == '>';
}

// What one scan keeps while it runs, on whichever thread it runs.
struct RowScanner {
    XmlReader* r;
    i32 decodeXEscapes;
    i32 batchCells;
    StrBuf value; // an attribute's value looked at
    StrBuf text;  // the cell's paragraphs
    StrBuf href;  // its first link
    NamesSeen tags;
    NamesSeen attrs;
    // The remembered names that matched last at each place, tried first:
    // tags by where they are read, attributes by their tag's name and their
    // place in it.
    i32 tagHint[4];
    u8 attrHint[sizeof(NamesSeen::names) / sizeof(NameSeen)][kRawTagAttrs];
};

// A row longer than this goes to the reader, which streams it; the scan
// would hold it whole.
constexpr i32 kLongestRow = 1 << 22;
// A batch holding this many text units is stored, whatever its cells.
constexpr i32 kBatchTexts = 1 << 20;

// The next '<' from p, or -1; tags mostly follow one another.
inline i32 NextTagAt(const u8* d, i32 n, i32 p) { return RawNextTagAt(d, n, p, 8); }

i32 TagIdOf(const u8* d, i32 at, i32 n) {
    if (RawNameIs(d, at, n, "table-row")) return TagRow;
    if (RawNameIs(d, at, n, "table-cell")) return TagCell;
    if (RawNameIs(d, at, n, "covered-table-cell")) return TagCoveredCell;
    if (RawNameIs(d, at, n, "p")) return TagParagraph;
    if (RawNameIs(d, at, n, "s")) return TagSpace;
    if (RawNameIs(d, at, n, "tab")) return TagTab;
    if (RawNameIs(d, at, n, "line-break")) return TagLineBreak;
    if (RawNameIs(d, at, n, "a")) return TagLink;
    if (RawNameIs(d, at, n, "table-row-group") || RawNameIs(d, at, n, "table-header-rows") ||
        RawNameIs(d, at, n, "table-rows"))
        return TagRowWrapper;
    for (i32 i = 0; i < OdsCellObjectCount; ++i) {
        const char16_t* name = OdsCellObjectNames[i];
        i32 k = 0;
        while (k < n && name[k] != 0 && d[at + k] == name[k]) ++k;
        if (k == n && name[k] == 0) return TagCellObject;
    }
    return TagOther;
}

// The attribute's id, as its local name (after the first ':', as the
// reader takes it) gives it.
i32 AttrIdOf(RowScanner* s, const u8* d, const RawAttr& a) {
    const i32 end = a.name + a.nameLength;
    i32 local = a.name;
    for (i32 k = a.name; k < end; ++k)
        if (d[k] == ':') {
            local = k + 1;
            break;
        }
    const i32 length = end - local;
    i32 id = -1;
    if (RawNameIs(d, local, length, "number-rows-repeated")) {
        id = AttrRowsRepeated;
    } else if (RawNameIs(d, local, length, "visibility")) {
        id = AttrVisibility;
    } else if (RawNameIs(d, local, length, "default-cell-style-name")) {
        id = AttrDefaultCellStyle;
    } else if (RawNameIs(d, local, length, "c")) {
        id = AttrSpaces;
    } else if (RawNameIs(d, local, length, "href")) {
        id = AttrHref;
    } else {
        // Every cell attribute's name is ASCII and shorter than this.
        char16_t name[32];
        i32 ascii = length < i32(sizeof name / sizeof name[0]);
        for (i32 k = 0; ascii && k < length; ++k) {
            if (d[local + k] >= 0x80) ascii = 0;
            name[k] = d[local + k];
        }
        if (ascii) {
            name[length] = 0;
            id = OdsCellAttrIndex(name);
        }
    }
    RememberName(&s->attrs, d, a.name, a.nameLength, local - a.name, id);
    return id;
}

// The remembered name that the name at d[at] is, the one at first tried
// first; -1 for none.
inline i32 MatchSeen(const NamesSeen& seen, const u8* d, i32 n, i32 at, i32 first) {
    auto is = [&](i32 k) {
        const NameSeen& e = seen.names[k];
        return at + e.length < n && SameBytes(d + at, e.bytes, e.length) && kRawNameEnds.ends[d[at + e.length]];
    };
    if (first < seen.count && is(first)) return first;
    for (i32 k = 0; k < seen.count; ++k)
        if (k != first && is(k)) return k;
    return -1;
}

// Where tags are read, for the names tried first.
enum : i32 { AtTable, AtRow, AtCell, AtParagraph };

// ReadRawTag of the tag at d[p], its element told apart.
i32 ReadTag(RowScanner* s, const u8* d, i32 n, i32 p, Tag* t, i32 where) {
    RawTag* r = &t->raw;
    r->attrCount = 0;
    r->close = 0;
    r->empty = 0;
    i32 i = p + 1;
    if (i >= n) return RawNeedMore;
    if (d[i] == '/') {
        r->close = 1;
        ++i;
    }
    const i32 name = i;
    const NamesSeen& seen = s->tags;
    i32 entry = MatchSeen(seen, d, n, name, s->tagHint[where]);
    if (entry >= 0) {
        const NameSeen& e = seen.names[entry];
        s->tagHint[where] = entry;
        i = name + e.length;
        r->local = name + e.localAt;
        r->localLength = e.length - e.localAt;
        t->id = e.id;
    } else {
        r->local = name;
        while (i < n && !kRawNameEnds.ends[d[i]]) {
            if (d[i] == ':' && r->local == name) r->local = i + 1;
            ++i;
        }
        if (i >= n) return RawNeedMore;
        if (i == name) return RawOther;
        r->localLength = i - r->local;
        t->id = TagIdOf(d, r->local, r->localLength);
        if (RememberName(&s->tags, d, name, i - name, r->local - name, t->id)) entry = s->tags.count - 1;
    }
    t->nameAt = name;
    t->nameLength = i - name;
    if (r->close) {
        if (d[i] != '>') return RawOther;
        r->end = i + 1;
        return RawTagRead;
    }
    // ReadRawTagRest, each attribute's name told by the names met before.
    for (;;) {
        if (d[i] == '>') {
            r->end = i + 1;
            return RawTagRead;
        }
        if (d[i] == '/') {
            if (i + 1 >= n) return RawNeedMore;
            if (d[i + 1] != '>') return RawOther;
            r->empty = 1;
            r->end = i + 2;
            return RawTagRead;
        }
        if (!RawIsSpace(d[i])) return RawOther;
        while (i < n && RawIsSpace(d[i])) ++i;
        if (i >= n) return RawNeedMore;
        if (d[i] == '>' || d[i] == '/') continue;
        if (r->attrCount == kRawTagAttrs) return RawOther;
        RawAttr* a = &r->attrs[r->attrCount];
        a->name = i;
        i32 id = -2;
        const i32 seenAt = MatchSeen(s->attrs, d, n, i, entry >= 0 ? s->attrHint[entry][r->attrCount] : 0);
        if (seenAt >= 0) {
            const NameSeen& m = s->attrs.names[seenAt];
            if (entry >= 0) s->attrHint[entry][r->attrCount] = u8(seenAt);
            i += m.length;
            id = m.id;
        }
        if (id == -2)
            while (i < n && !kRawNameEnds.ends[d[i]]) ++i;
        if (i + 1 >= n) return RawNeedMore;
        if (i == a->name || d[i] != '=' || (d[i + 1] != '"' && d[i + 1] != '\'')) return RawOther;
        a->nameLength = i - a->name;
        t->attrIds[r->attrCount] = id == -2 ? AttrIdOf(s, d, *a) : id;
        const u8 quote = d[i + 1];
        a->value = i + 2;
        // Values are short: a plain search before the library's.
        i = a->value;
        const i32 near = n - i < 24 ? n : i + 24;
        while (i < near && d[i] != quote) ++i;
        if (i == near) {
            const void* q = i < n ? memchr(d + i, quote, size_t(n - i)) : nullptr;
            if (q == nullptr) return RawNeedMore;
            i = i32(static_cast<const u8*>(q) - d);
        }
        a->valueLength = i - a->value;
        ++i;
        ++r->attrCount;
        if (i >= n) return RawNeedMore;
    }
}

// The value of an attribute as the reader gives it, appended to out with
// its terminator; 0 when it holds a zero unit (the reader's text stops
// there) or memory ran out.
i32 AppendValue(const RowScanner* s, const u8* d, const RawAttr& a, StrBuf* out) {
    if (!AppendRawText(d, a.value, a.value + a.valueLength, s->decodeXEscapes, out)) return 0;
    out->data[out->count++] = 0; // the room AppendRawText keeps
    return 1;
}

// The value in the batch's texts: its offset, or -1 when it cannot be had.
i32 ValueInBatch(const RowScanner* s, RowBatch* b, const u8* d, const RawAttr& a) {
    const i32 at = b->texts.count;
    return AppendValue(s, d, a, &b->texts) ? at : -1;
}

// The value alone in the scanner's buffer, zero-terminated; null when it
// cannot be had.
const char16_t* ValueLooked(RowScanner* s, const u8* d, const RawAttr& a) {
    s->value.count = 0;
    return AppendValue(s, d, a, &s->value) ? s->value.data : nullptr;
}

// The paragraph after its start tag, as OdsReadParagraphText reads it: its
// texts appended to out (none when out is null), text:s, text:tab and
// text:line-break as their characters, the first link to href when it is
// empty; *p is left after the paragraph's end.
// Where a paragraph's text goes (null: nowhere) and its first link's href.
struct ParagraphTexts {
    StrBuf* text;
    StrBuf* href;
};

i32 ScanParagraph(RowScanner* s, const u8* d, i32 n, const Tag& pt, i32* p, const ParagraphTexts& texts) {
    StrBuf* out = texts.text;
    StrBuf* href = texts.href;
    for (;;) {
        const i32 lt = NextTagAt(d, n, *p);
        if (lt < 0) return RawNeedMore;
        if (lt > *p && out != nullptr && !AppendRawText(d, *p, lt, s->decodeXEscapes, out)) return RawOther;
        if (IsPlainEnd(d, n, lt, pt)) {
            *p = lt + 3 + pt.nameLength;
            return RawTagRead;
        }
        Tag t;
        const i32 k = ReadTag(s, d, n, lt, &t, AtParagraph);
        if (k != RawTagRead) return k;
        *p = t.raw.end;
        if (t.raw.close) {
            if (t.id == TagParagraph) return RawTagRead;
            continue;
        }
        if (t.id == TagSpace) {
            i32 count = 1;
            for (i32 i = 0; i < t.raw.attrCount; ++i)
                if (t.attrIds[i] == AttrSpaces) {
                    const char16_t* c = ValueLooked(s, d, t.raw.attrs[i]);
                    if (c == nullptr) return RawOther;
                    count = XmlParseInt(c);
                    break;
                }
            if (count > 1024) count = 1024;
            for (i32 i = 0; out != nullptr && i < count; ++i)
                if (!GrowArrayAppend(out, u' ')) return RawOther;
        } else if (t.id == TagTab) {
            if (out != nullptr && !GrowArrayAppend(out, u'\t')) return RawOther;
        } else if (t.id == TagLineBreak) {
            if (out != nullptr && (!GrowArrayAppend(out, u'\r') || !GrowArrayAppend(out, u'\n'))) return RawOther;
        } else if (t.id == TagLink && href != nullptr) {
            for (i32 i = 0; i < t.raw.attrCount; ++i)
                if (t.attrIds[i] == AttrHref) {
                    const char16_t* link = ValueLooked(s, d, t.raw.attrs[i]);
                    if (link == nullptr) return RawOther;
                    if (href->count == 0) StrBufAppend(href, link);
                    break;
                }
        }
        // An empty element's end follows its start.
        if (t.raw.empty && t.id == TagParagraph) return RawTagRead;
    }
}

// The value type of a value-type attribute, its common texts told by their
// bytes.
i32 ValueTypeOf(RowScanner* s, const u8* d, const RawAttr& a, i32* type) {
    const u8* v = d + a.value;
    if (a.valueLength == 5 && memcmp(v, "float", 5) == 0) {
        *type = OdsTypeFloat;
        return 1;
    }
    if (a.valueLength == 6 && memcmp(v, "string", 6) == 0) {
        *type = OdsTypeString;
        return 1;
    }
    const char16_t* text = ValueLooked(s, d, a);
    if (text == nullptr) return 0;
    *type = OdsValueTypeIndex(text);
    return 1;
}

i32 ValueNumberOf(RowScanner* s, const u8* d, const RawAttr& a, double* number) {
    if (OdsPlainValueNumber(d + a.value, a.valueLength, number)) return 1;
    if (memchr(d + a.value, '&', size_t(a.valueLength)) == nullptr) {
        // No reference to decode: the reader's number of the bytes.
        *number = XmlParseNumberBytes(d + a.value, a.valueLength);
        return 1;
    }
    const char16_t* text = ValueLooked(s, d, a);
    if (text == nullptr) return 0;
    *number = OdsValueNumber(text);
    return 1;
}

i32 AppendToBatch(RowBatch* b, const StrBuf* text, i32* at) {
    *at = b->texts.count;
    if (!GrowArrayReserve(&b->texts, b->texts.count + text->count + 1)) return 0;
    if (text->count > 0) memcpy(b->texts.data + b->texts.count, text->data, sizeof(char16_t) * size_t(text->count));
    b->texts.count += text->count;
    b->texts.data[b->texts.count++] = 0;
    return 1;
}

// The cell element whose start tag is ct, into the batch; *p is left after
// its end.
i32 ScanCell(RowScanner* s, RowBatch* b, const u8* d, i32 n, const Tag* ct, i32* p) {
    if (!GrowArrayReserve(&b->cells, b->cells.count + 1)) return RawOther;
    const i32 covered = ct->id == TagCoveredCell, own = ct->id;
    ScannedCell& c = b->cells.data[b->cells.count];
    c.covered = u8(covered);
    c.hasNumber = 0;
    c.number = 0;
    c.value = -1;
    c.href = -1;
    c.attrsFrom = b->attrs.count;
    c.attrCount = 0;
    // As the walk takes them: the last of a name counts.
    i32 type = OdsTypeNone, stringValue = 0;
    for (i32 i = 0; i < ct->raw.attrCount; ++i) {
        const RawAttr& a = ct->raw.attrs[i];
        const i32 k = ct->attrIds[i];
        if (k < 0 || k >= OdsCellAttrCount) continue;
        if (k == OdsCellValueType) {
            if (!ValueTypeOf(s, d, a, &type)) return RawOther;
            continue;
        }
        if (k == OdsCellValue) {
            if (!ValueNumberOf(s, d, a, &c.number)) return RawOther;
            c.hasNumber = 1;
            continue;
        }
        const i32 at = ValueInBatch(s, b, d, a);
        if (at < 0 || !GrowArrayAppend(&b->attrs, ScannedAttr{k, at})) return RawOther;
        ++c.attrCount;
        stringValue |= k == OdsCellStringValue;
    }
    c.type = i16(type);
    const i32 wantText = !stringValue && (type == OdsTypeNone || type == OdsTypeString);
    s->text.count = 0;
    s->href.count = 0;
    i32 at = ct->raw.end, paragraphs = 0;
    while (!ct->raw.empty) {
        at = NextTagAt(d, n, at);
        if (at < 0) return RawNeedMore;
        if (IsPlainEnd(d, n, at, *ct)) {
            at += 3 + ct->nameLength;
            break;
        }
        Tag t;
        const i32 k = ReadTag(s, d, n, at, &t, AtCell);
        if (k != RawTagRead) return k;
        at = t.raw.end;
        if (t.raw.close) {
            if (t.id == own) break;
            continue;
        }
        if (t.id != TagParagraph) {
            if (t.id == TagCellObject) return RawOther;
            if (t.raw.empty && t.id == own) break;
            continue;
        }
        // A covered cell's paragraphs are walked through, their texts left.
        if (covered) continue;
        if (wantText && paragraphs++ > 0 && (!GrowArrayAppend(&s->text, u'\r') || !GrowArrayAppend(&s->text, u'\n')))
            return RawOther;
        // An empty paragraph ends where it starts.
        if (t.raw.empty) continue;
        const i32 r = ScanParagraph(s, d, n, t, &at, {wantText ? &s->text : nullptr, &s->href});
        if (r != RawTagRead) return r;
    }
    if (type == OdsTypeString && wantText) {
        // As the store would make it: the text up to a zero unit.
        if (!GrowArrayReserve(&b->values, b->values.count + 1)) return RawOther;
        CellValue* v = &b->values.data[b->values.count];
        *v = CellValue{};
        const char16_t* text = StrBufCStr(&s->text);
        SetStringPacked(v, text, u32(wcslen(text))); // packed among the others of the open
        c.value = b->values.count++;
    }
    if (s->href.count > 0 && !AppendToBatch(b, &s->href, &c.href)) return RawOther;
    const i32 styleOnly = c.attrCount == 0 || (c.attrCount == 1 && b->attrs.data[c.attrsFrom].index == OdsCellStyleName);
    const i32 numberType = type == OdsTypeFloat || type == OdsTypeCurrency || type == OdsTypePercentage;
    c.plain = u8(!covered && c.href < 0 && styleOnly && (numberType || c.value >= 0));
    ++b->cells.count;
    *p = at;
    return RawTagRead;
}

// The row element whose start tag is rt (at *at) into the batch; *at is
// left after it.  A row not taken leaves the batch as it was.
i32 ScanRow(RowScanner* s, RowBatch* b, const u8* d, i32 n, const Tag* rt, i32* at) {
    const i32 cells = b->cells.count, texts = b->texts.count, attrs = b->attrs.count, values = b->values.count;
    if (!GrowArrayReserve(&b->rows, b->rows.count + 1)) return RawOther;
    ScannedRow& row = b->rows.data[b->rows.count];
    row = ScannedRow{-1, -1, -1, -1, 0};
    // As the walk looks them up: the first of a name counts.
    i32 k = RawTagRead;
    for (i32 i = 0; i < rt->raw.attrCount && k == RawTagRead; ++i) {
        const RawAttr& a = rt->raw.attrs[i];
        const i32 id = rt->attrIds[i];
        i32* slot = id == AttrRowsRepeated && row.repeated < 0               ? &row.repeated
                    : id == OdsCellStyleName && row.styleName < 0            ? &row.styleName
                    : id == AttrVisibility && row.visibility < 0             ? &row.visibility
                    : id == AttrDefaultCellStyle && row.defaultCellStyle < 0 ? &row.defaultCellStyle
                                                                             : nullptr;
        if (slot != nullptr && (*slot = ValueInBatch(s, b, d, a)) < 0) k = RawOther;
    }
    i32 p = rt->raw.end;
    while (k == RawTagRead && !rt->raw.empty) {
        p = NextTagAt(d, n, p);
        if (p < 0) {
            k = RawNeedMore;
            break;
        }
        if (IsPlainEnd(d, n, p, *rt)) {
            p += 3 + rt->nameLength;
            break;
        }
        Tag c;
        k = ReadTag(s, d, n, p, &c, AtRow);
        if (k != RawTagRead) break;
        if (c.raw.close) {
            p = c.raw.end;
            if (c.id == TagRow) break;
            continue;
        }
        if (c.id == TagCell || c.id == TagCoveredCell) {
            k = ScanCell(s, b, d, n, &c, &p);
            continue;
        }
        // Another element is walked through; an empty one of the row's
        // name ends the row, as its end tag would.
        p = c.raw.end;
        if (c.raw.empty && c.id == TagRow) break;
    }
    if (k != RawTagRead) {
        b->cells.count = cells;
        b->texts.count = texts;
        b->attrs.count = attrs;
        DropValues(b, values);
        return k;
    }
    row.cellsEnd = b->cells.count;
    ++b->rows.count;
    *at = p;
    return RawTagRead;
}

// Hands a full batch on; the batch to scan into next (null to stop).
using BatchHandover = RowBatch* (*)(void* context, RowBatch* full);

i32 BatchFull(const RowScanner* s, const RowBatch* b) {
    return b->cells.count >= s->batchCells || b->rows.count >= s->batchCells || b->texts.count >= kBatchTexts;
}

// Scans rows from the node at p as long as they come in their plain form,
// the window moving on; the offset of the first node not taken.
i32 ScanRowsFrom(RowScanner* s, i32 p, RowBatch* b, BatchHandover handover, void* context) {
    XmlReader* r = s->r;
    for (;;) {
        const u8* d = static_cast<const u8*>(r->text);
        const i32 n = r->length;
        const i32 lt = NextTagAt(d, n, p);
        if (lt < 0) {
            // A text between rows is passed over, as the walk passes it.
            p = n;
            if (!XmlReaderMore(r, &p)) break;
            continue;
        }
        p = lt;
        Tag t;
        i32 k = ReadTag(s, d, n, p, &t, AtTable);
        if (k == RawTagRead && !t.raw.close && t.id == TagRow) {
            k = ScanRow(s, b, d, n, &t, &p);
            if (k == RawTagRead) {
                if (BatchFull(s, b) && (b = handover(context, b)) == nullptr) break;
                continue;
            }
        } else if (k == RawTagRead && t.id == TagRowWrapper) {
            p = t.raw.end;
            continue;
        }
        if (k == RawNeedMore && n - p <= kLongestRow && XmlReaderMore(r, &p)) continue;
        break;
    }
    if (b != nullptr && b->rows.count > 0) handover(context, b);
    return p;
}

// The rows and cells of a batch stored in order; the batch emptied.
void StoreRowBatch(OdsRead* rd, i32* rowCounter, RowBatch* b) {
    const char16_t* texts = b->texts.data;
    auto textAt = [texts](i32 at) -> const char16_t* { return at >= 0 ? texts + at : nullptr; };
    i32 cell = 0;
    for (i32 i = 0; i < b->rows.count && !rd->outOfMemory; ++i) {
        const ScannedRow& sr = b->rows.data[i];
        OdsRowStore st{};
        OdsBeginRow(rd, rowCounter,
                    {textAt(sr.repeated), textAt(sr.styleName), textAt(sr.visibility), textAt(sr.defaultCellStyle)},
                    &st);
        for (; cell < sr.cellsEnd; ++cell) {
            const ScannedCell& sc = b->cells.data[cell];
            CellValue* value = sc.value >= 0 ? &b->values.data[sc.value] : nullptr;
            if (sc.plain) {
                const OdsPlainCell plain{sc.type, sc.hasNumber ? sc.number : 0,
                                         sc.attrCount > 0 ? texts + b->attrs.data[sc.attrsFrom].at : nullptr, value};
                if (OdsStorePlainCell(rd, &st, &plain)) continue;
            }
            OdsCellInput in;
            in.covered = sc.covered;
            in.type = sc.type;
            in.hasNumber = sc.hasNumber;
            in.number = sc.number;
            for (const char16_t*& a : in.attrs) a = nullptr;
            for (i32 k = 0; k < sc.attrCount; ++k) {
                const ScannedAttr& a = b->attrs.data[sc.attrsFrom + k];
                in.attrs[a.index] = texts + a.at;
            }
            in.text = u"";
            in.value = value;
            in.href = sc.href >= 0 ? texts + sc.href : u"";
            OdsStoreCell(rd, &st, &in);
        }
        OdsEndRow(rd, &st);
        ++OdsRowsScanned;
    }
    ClearRowBatch(b, 0);
}

// The batches the scanning thread fills ahead of the storing one.
constexpr i32 kAheadBatches = 8;

// A scan on this thread: each full batch stored at once.  With wantAhead,
// the first full batch stored ends the scan, to go on ahead on a thread.
struct ScanHere {
    OdsRead* rd;
    i32* rowCounter;
    i32 wantAhead;
    i32 goAhead;
    const RowScanner* scanner;
};

RowBatch* StoreHere(void* context, RowBatch* full) {
    ScanHere* h = static_cast<ScanHere*>(context);
    const i32 wasFull = BatchFull(h->scanner, full);
    StoreRowBatch(h->rd, h->rowCounter, full);
    if (h->rd->outOfMemory) return nullptr;
    if (h->wantAhead && wasFull) {
        h->goAhead = 1;
        return nullptr;
    }
    return full;
}

// The storing side stops the scan ahead: memory ran out, or a one-pass
// read is to be made again.
i32 StoringStops(const OdsRead* rd) { return rd->outOfMemory || (rd->onePass && rd->laterSheetNamed); }

} // namespace

struct OdsRowScan {
    RowScanner scanner;
    RowBatch here;
    RowBatch ahead[kAheadBatches];
};

i32 OdsScanRows = 1;
i32 OdsScanBatchCells = 1 << 12;
i32 OdsScanPieceBytes = 1 << 17;
i64 OdsRowPiecesStored = 0;
i64 OdsRowsScanned = 0;

void OdsFreeRowScan(OdsRead* rd) {
    OdsRowScan* scan = rd->rowScan;
    if (scan == nullptr) return;
    ClearRowBatch(&scan->here, 1);
    for (RowBatch& b : scan->ahead) ClearRowBatch(&b, 1);
    StrBufClear(&scan->scanner.value, 1);
    StrBufClear(&scan->scanner.text, 1);
    StrBufClear(&scan->scanner.href, 1);
    delete scan;
    rd->rowScan = nullptr;
}

namespace {

// The scan from p on a thread of its own while this one stores; the offset
// of the first node not taken.  Without a thread, the scan runs here.
i32 ScanAheadFrom(OdsRead* rd, i32* rowCounter, i32 p) {
    OdsRowScan* scan = rd->rowScan;
    RowScanner* scanner = &scan->scanner;
    ScanAhead<RowBatch> a;
    a.batches = scan->ahead;
    a.count = kAheadBatches;
    std::thread thread;
    // The content stream is the thread's to read until it is joined.
    rd->rowsAhead = 1;
    try {
        thread = std::thread([&a, scanner, p] {
            FinishScanAhead(&a, ScanRowsFrom(scanner, p, &a.batches[0], HandAheadBatch<RowBatch>, &a));
        });
    } catch (...) {
        rd->rowsAhead = 0;
        ScanHere here{rd, rowCounter, 0, 0, scanner};
        return ScanRowsFrom(scanner, p, &scan->here, StoreHere, &here);
    }
    try {
        StoreScannedBatches(
            &a, [&](RowBatch* next) { StoreRowBatch(rd, rowCounter, next); }, [rd] { return StoringStops(rd) != 0; });
    } catch (...) {
        StopScanAhead(&a);
        thread.join();
        rd->rowsAhead = 0;
        ShowDeferredOutOfMemory();
        throw;
    }
    thread.join();
    rd->rowsAhead = 0;
    ShowDeferredOutOfMemory();
    // Batches the scanner filled after the storing side stopped are dropped
    // with the read.
    for (RowBatch& b : scan->ahead) ClearRowBatch(&b, 0);
    return a.stoppedAt;
}

// A long table's rows scanned in pieces on several threads: one thread
// reads the content stream and cuts it into pieces, each from where the
// last ended to a row's start at least a piece's size on; workers scan the
// pieces into batches; this thread stores them in order.  A row's place is
// not in the row: it follows from the rows stored before it, so the pieces
// are scanned without it and placed as they are stored.  A piece whose
// scan stopped short ends this, and the bytes from there go back to the
// reader's window, before what the stream still holds.

constexpr std::string_view kRowTag = "table:table-row";

// A piece of the rows, and what its scan made of it.
struct RowPiece {
    GrowArray<u8> bytes;
    RowBatch batch;
    i32 stoppedAt; // where the scan stopped: bytes.count when it took all
    i32 scanned;
};

constexpr i32 kPiecesAhead = 12;
constexpr i32 kMostPieceWorkers = 6;

// A content stream of this many pieces has its long tables scanned in
// pieces.
constexpr i64 kPiecesFrom = 16;

struct RowPieces {
    PieceScan<RowPiece> scan;
    RowPiece pieces[kPiecesAhead]{};
    // The cutter's: what the reader's window held from where the scan began,
    // read first, then the stream; the bytes read after the last piece; and
    // how the stream ended when it did.
    const u8* front;
    i32 frontLength;
    i32 frontAt;
    XmlSource source;
    GrowArray<u8> rest;
    i32 sourceEnded;
    i32 sourceFailed;
    i32 cutGaveUp; // no row start within reach, or memory ran out
};

// n bytes after b's, where b has the room.
inline void PutBytes(GrowArray<u8>* b, const u8* bytes, i32 n) {
    if (n > 0) memcpy(b->data + b->count, bytes, size_t(n));
    b->count += n;
}

// Whether the window's bytes and the stream's were all read.
inline bool AllRead(const RowPieces* rp) { return rp->sourceEnded && rp->frontAt == rp->frontLength; }

// Up to want more bytes after b's, from the window's, then the stream's,
// as many as there are; 0 when none came.
i32 ReadMore(RowPieces* rp, GrowArray<u8>* b, i32 want) {
    if (!GrowArrayReserve(b, b->count + want)) return 0;
    const i32 before = b->count;
    const i32 take = rp->frontLength - rp->frontAt < want ? rp->frontLength - rp->frontAt : want;
    PutBytes(b, rp->front + rp->frontAt, take);
    rp->frontAt += take;
    while (!rp->sourceEnded && b->count - before < want) {
        const i32 n = rp->source.read(rp->source.context, b->data + b->count, want - (b->count - before));
        if (n <= 0) {
            rp->sourceEnded = 1;
            rp->sourceFailed = n < 0;
        } else {
            b->count += n;
        }
    }
    return b->count > before;
}

// Cuts the stream into pieces until it ends, no row's start is found
// within a reach of many pieces, memory runs out or the scan stops.
void CutRowPieces(RowPieces* rp, i32 size) {
    PieceScan<RowPiece>* ps = &rp->scan;
    const i32 reach = 16 * size > (1 << 16) ? 16 * size : (1 << 16);
    for (;;) {
        RowPiece* piece = PieceToCut(ps);
        if (piece == nullptr) break;
        // The bytes after the last piece start this one.
        GrowArray<u8>* b = &piece->bytes;
        b->count = 0;
        GrowArraySwap(b, &rp->rest);
        if (b->count < 2 * size) ReadMore(rp, b, 2 * size - b->count);
        // The piece ends at the last row start from size to twice that on,
        // so that little is left after it; else at the first row start after
        // (a long row), or with the stream.
        const i32 to = b->count < 2 * size ? b->count : 2 * size;
        i32 end = b->count > size ? FindLastStartTag(b->data, size, to, b->count, kRowTag) : -1;
        while (end < 0 && b->count > 0) {
            const i32 from = b->count - 24 > size ? b->count - 24 : size;
            if (AllRead(rp)) {
                end = b->count;
            } else if (b->count <= reach && ReadMore(rp, b, size)) {
                end = FindStartTag(b->data, from, b->count, kRowTag);
            } else if (!AllRead(rp)) {
                break; // too long a row, or out of memory
            }
        }
        if (end <= 0 || !GrowArrayReserve(&rp->rest, b->count - end + 1)) {
            // What was read goes back with the rest.
            GrowArraySwap(b, &rp->rest);
            rp->cutGaveUp = rp->rest.count > 0;
            break;
        }
        PutBytes(&rp->rest, b->data + end, b->count - end);
        b->count = end;
        PieceCut(ps);
    }
    PiecesCutDone(ps);
}

// Scans the rows of a piece into its batch as ScanRowsFrom scans them from
// the window: where it stopped (the piece's end when it took them all).
i32 ScanPiece(RowScanner* s, const u8* d, i32 n, RowBatch* b) {
    for (i32 p = 0;;) {
        const i32 lt = NextTagAt(d, n, p);
        if (lt < 0) return n; // a text between rows is passed over
        p = lt;
        Tag t;
        i32 k = ReadTag(s, d, n, p, &t, AtTable);
        if (k == RawTagRead && !t.raw.close && t.id == TagRow) {
            k = ScanRow(s, b, d, n, &t, &p);
            if (k == RawTagRead) continue;
        } else if (k == RawTagRead && t.id == TagRowWrapper) {
            p = t.raw.end;
            continue;
        }
        return p;
    }
}

void ScanRowPieces(PieceScan<RowPiece>* ps, const RowScanner* like) {
    RowScanner scanner{};
    scanner.decodeXEscapes = like->decodeXEscapes;
    ScanCutPieces(ps, [&scanner](RowPiece* piece) {
        piece->stoppedAt = ScanPiece(&scanner, piece->bytes.data, piece->bytes.count, &piece->batch);
    });
    StrBufClear(&scanner.value, 1);
    StrBufClear(&scanner.text, 1);
    StrBufClear(&scanner.href, 1);
}

// The reader's window from p on scanned and stored in pieces, as far as
// they go whole; the window then holds what was not taken, before the rest
// of the stream, and *at is where the reader goes on (its start).  1 when
// the rows are to go on from there without pieces (the cutting gave up
// before the stream's end, or no thread could be had), else 0.
i32 ScanInPieces(OdsRead* rd, i32* rowCounter, i32* at, i32 workers) {
    XmlReader* r = rd->xml;
    const i32 p = *at;
    RowPieces* rp = new (std::nothrow) RowPieces{};
    if (rp == nullptr) return 1;
    rp->scan.pieces = rp->pieces;
    rp->scan.count = kPiecesAhead;
    // The window is the cutter's to read from until it is joined, and
    // then refilled from a copy of what was not taken.
    rp->front = static_cast<const u8*>(r->text) + p;
    rp->frontLength = r->length - p;
    rp->source = r->source;
    rp->sourceEnded = r->sourceEnded;
    rp->sourceFailed = r->sourceFailed;
    std::thread threads[kMostPieceWorkers];
    std::thread cutter;
    i32 started = 0;
    const RowScanner* like = &rd->rowScan->scanner;
    auto finish = [&] {
        StopPieceScan(&rp->scan);
        if (cutter.joinable()) cutter.join();
        for (i32 i = 0; i < started; ++i) threads[i].join();
        rd->rowsAhead = 0;
        ShowDeferredOutOfMemory();
    };
    auto release = [&] {
        for (RowPiece& piece : rp->pieces) {
            GrowArrayClearPlain(&piece.bytes, 1);
            ClearRowBatch(&piece.batch, 1);
        }
        GrowArrayClearPlain(&rp->rest, 1);
        delete rp;
    };
    // The content stream is the cutter's to read until it is joined.
    rd->rowsAhead = 1;
    i64 next = 0;
    i32 threadless = 0;
    try {
        for (; started < workers; ++started) threads[started] = std::thread(ScanRowPieces, &rp->scan, like);
        cutter = std::thread(CutRowPieces, rp, OdsScanPieceBytes);
    } catch (...) {
        // Fewer threads than asked: nothing was cut, and the rows go on
        // from the window as on one thread.
        threadless = 1;
    }
    if (!threadless) {
        try {
            next = StorePiecesInOrder(
                &rp->scan,
                [&](RowPiece* piece) {
                    StoreRowBatch(rd, rowCounter, &piece->batch);
                    const bool whole = piece->stoppedAt == piece->bytes.count;
                    OdsRowPiecesStored += whole;
                    return whole;
                },
                [rd] { return StoringStops(rd) != 0; });
        } catch (...) {
            finish();
            release();
            throw;
        }
    }
    finish();
    i32 goOn = threadless || (rp->cutGaveUp && next == rp->scan.cut);
    GrowArray<u8> back{};
    if (next >= 0) {
        // What was not stored goes back to the window: the rest of the
        // piece that stopped short, the pieces after it, the bytes read
        // after them and the window's not yet read.
        const i32 front = rp->frontLength - rp->frontAt;
        i64 total = i64(rp->rest.count) + front;
        for (i64 k = next; k < rp->scan.cut; ++k) {
            const RowPiece& piece = rp->pieces[k % kPiecesAhead];
            total += piece.bytes.count - (k == next ? piece.stoppedAt : 0);
        }
        if (total < INT32_MAX / 2 && GrowArrayReserve(&back, i32(total) + 1)) {
            for (i64 k = next; k < rp->scan.cut; ++k) {
                const RowPiece& piece = rp->pieces[k % kPiecesAhead];
                const i32 from = k == next ? piece.stoppedAt : 0;
                PutBytes(&back, piece.bytes.data + from, piece.bytes.count - from);
            }
            PutBytes(&back, rp->rest.data, rp->rest.count);
            PutBytes(&back, rp->front + rp->frontAt, front);
        } else {
            rd->outOfMemory = 1;
        }
    }
    // A read that gave up (out of memory, or to be made again in two
    // passes) reads no further: its window is left empty and ended.
    const i32 refilled = !rd->outOfMemory && next >= 0;
    if (!XmlReaderRefill(r, back.data, refilled ? back.count : 0,
                         refilled ? XmlSourceEnd{rp->sourceEnded, rp->sourceFailed} : XmlSourceEnd{1, 1}) ||
        !refilled) {
        rd->outOfMemory |= refilled;
        goOn = 0;
    }
    GrowArrayClearPlain(&back, 1);
    release();
    *at = 0;
    return goOn;
}

} // namespace

i32 OdsRowPieceWorkers(const OdsRead* rd) {
    const i32 large = OdsScanRows == 3 || (OdsScanRows == 1 && i64(rd->contentBytes) >= kPiecesFrom * OdsScanPieceBytes);
    return OdsScanPieceBytes > 0 && large ? PieceScanWorkers(OdsScanRows == 3, kMostPieceWorkers) : 0;
}

i32 OdsScanTableRows(OdsRead* rd, i32* rowCounter) {
    XmlReader* r = rd->xml;
    const i32 p = XmlNextNodeAt(r);
    if (p < 0 || OdsScanRows == 0) return 0;
    if (rd->rowScan == nullptr) {
        rd->rowScan = new (std::nothrow) OdsRowScan{};
        if (rd->rowScan == nullptr) return 0;
    }
    OdsRowScan* scan = rd->rowScan;
    scan->scanner.r = r;
    scan->scanner.decodeXEscapes = r->decodeXEscapes;
    scan->scanner.batchCells = OdsScanBatchCells > 0 ? OdsScanBatchCells : 1;
    const i64 before = OdsRowsScanned;
    i32 at = p;
    i32 ahead = OdsScanRows >= 2;
    if (!ahead) {
        // A table's first batch is scanned here; a table that fills it goes
        // on ahead.
        ScanHere here{rd, rowCounter, 1, 0, &scan->scanner};
        at = ScanRowsFrom(&scan->scanner, at, &scan->here, StoreHere, &here);
        ahead = here.goAhead && !rd->outOfMemory;
    }
    // A long stream's rows are scanned in pieces on more threads, as far as
    // they go, where the machine has the threads.
    const i32 workers = ahead && r->source.read != nullptr ? OdsRowPieceWorkers(rd) : 0;
    if (workers > 0) ahead = ScanInPieces(rd, rowCounter, &at, workers);
    if (ahead) at = ScanAheadFrom(rd, rowCounter, at);
    ClearRowBatch(&scan->here, 0);
    XmlResumeAt(r, at);
    return OdsRowsScanned > before;
}