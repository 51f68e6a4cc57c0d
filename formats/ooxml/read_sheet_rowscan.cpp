// The row scanner of the worksheet reader (formats/ooxml/sheetrowscan.h).
//
// A row is scanned whole from the window into a batch of rows before any of
// it is stored, so that a row the scanner does not take goes back to the
// reader untouched.  What is stored then is exactly what the reader's path
// stores.  A large part's rows are scanned ahead on a thread of their own
// (inflating the part as they go) while the cells of the batches before are
// stored; a larger one's are first cut into pieces scanned on several
// threads, as far as the pieces go whole.  The scanning side also reads the
// numbers and makes the keys of the formula texts, so that the storing
// side, which must take the cells in order, does as little as it can.
//
// Relies on the raw tag reader and the streamed part of
// formats/ooxml/sheetbytes.h, the hand-over between threads of
// formats/scanahead.h, and the storing of formats/ooxml/sheetcells.h.
#include "formats/ooxml/sheetrowscan.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "formats/scanahead.h"

i32 XlsxScanAhead = 1;
i32 XlsxScanPieceBytes = 1 << 17;
i64 XlsxRowsScanned = 0;

namespace xlsx_sheet {

namespace {

// Rows scanned and not yet stored: their records, their cells and the
// cells' texts (values and formulas as the reader gives them, the plain
// value texts as their bytes).
struct RowBatch {
    GrowArray<RowInfo> rows;
    GrowArray<i32> rowEnds; // after each row's last cell in cells
    GrowArray<PendingCell> cells;
    GrowArray<PendingFormula> formulaCells; // the formulas of cells, in order
    StrBuf values;
    StrBuf formulas;
    GrowArray<u8> bytes;
    StrBuf keys; // the keys of the formulas' texts
};

void ClearRowBatch(RowBatch* b, i32 release) {
    GrowArrayClearPlain(&b->rows, release);
    GrowArrayClearPlain(&b->rowEnds, release);
    GrowArrayClearPlain(&b->cells, release);
    GrowArrayClearPlain(&b->formulaCells, release);
    StrBufClear(&b->values, release);
    StrBufClear(&b->formulas, release);
    GrowArrayClearPlain(&b->bytes, release);
    StrBufClear(&b->keys, release);
}

// What the scan of the rows reads and keeps, on whichever thread it runs.
struct RowScanner {
    i32 formats; // the count of cell formats
    i32 decodeXEscapes;
    i32 rowCounter; // the row of a row element without a number
    i32 makeKeys;   // the keys of formula texts are made (the part has a formula cache)
    // 1 while the row counter is not known (the scan of a piece, the rows
    // before it not stored yet): a row without a number is not taken then.
    i32 rowCounterUnknown;
    StrBuf attrPool;
    GrowArray<i32> attrOffsets;
};

i32 ScanAttrs(RowScanner* s, const u8* d, const RawTag* t, ScannedAttrs* out) {
    StrBuf* pool = &s->attrPool;
    i32 need = 0;
    for (i32 i = 0; i < t->attrCount; ++i) need += t->attrs[i].nameLength + t->attrs[i].valueLength + 2;
    pool->count = 0;
    s->attrOffsets.count = 0;
    if (!GrowArrayReserve(pool, need) || !GrowArrayReserve(&s->attrOffsets, 2 * t->attrCount)) return 0;
    for (i32 i = 0; i < t->attrCount; ++i) {
        const RawAttr& a = t->attrs[i];
        s->attrOffsets.data[2 * i] = pool->count;
        // The local name, as the reader gives it; a name beyond ASCII goes
        // to the reader.
        i32 from = 0;
        for (i32 k = 0; k < a.nameLength; ++k)
            if (d[a.name + k] == ':') {
                from = k + 1;
                break;
            }
        for (i32 k = from; k < a.nameLength; ++k) {
            if (d[a.name + k] >= 0x80) return 0;
            pool->data[pool->count++] = d[a.name + k];
        }
        pool->data[pool->count++] = 0;
        s->attrOffsets.data[2 * i + 1] = pool->count;
        if (!AppendRawText(d, a.value, a.value + a.valueLength, s->decodeXEscapes, pool)) return 0;
        pool->data[pool->count++] = 0; // the room AppendRawText keeps
    }
    s->attrOffsets.count = 2 * t->attrCount;
    *out = ScannedAttrs{pool->data, s->attrOffsets.data, t->attrCount};
    return 1;
}

// The next '<' from p, or -1.
inline i32 NextTagAt(const u8* d, i32 n, i32 p) { return RawNextTagAt(d, n, p, 16); }

// Bytes read as they stand: ASCII without an entity, an escape's '_' or a
// zero (the reader's text of them is the same units).
inline bool PlainByte(u8 c) { return c < 0x80 && c != '&' && c != '_' && c != 0; }
inline bool PlainBytes(const u8* d, i32 from, i32 to) {
    for (i32 i = from; i < to; ++i)
        if (!PlainByte(d[i])) return false;
    return true;
}

// The local name of a scanned attribute (after its first ':'), or -1 when
// ScanAttrs would not take the name or the value is not plain.
inline i32 PlainAttrLocal(const u8* d, const RawAttr& a) {
    if (!PlainBytes(d, a.value, a.value + a.valueLength)) return -1;
    const i32 end = a.name + a.nameLength;
    i32 local = a.name;
    for (i32 k = a.name; k < end; ++k)
        if (d[k] == ':') {
            local = k + 1;
            break;
        }
    for (i32 k = local; k < end; ++k)
        if (d[k] >= 0x80 || d[k] == 0) return -1;
    return local;
}

inline bool BytesAre(const u8* d, i32 at, i32 n, const char* what, i32 whatLength) {
    return n == whatLength && memcmp(d + at, what, size_t(n)) == 0;
}

// XmlParseInt of plain bytes.
i32 ParseIntBytes(const u8* d, i32 from, i32 to) {
    i32 i = from;
    while (i < to && (d[i] == ' ' || (d[i] >= 9 && d[i] <= 13))) ++i;
    i32 negative = 0;
    if (i < to && (d[i] == '+' || d[i] == '-')) negative = d[i++] == '-';
    i64 v = 0;
    while (i < to && d[i] >= '0' && d[i] <= '9') {
        v = v * 10 + (d[i++] - '0');
        if (v > i64(INT32_MAX) + 1) v = i64(INT32_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    return i32(v);
}

// One attribute of a c tag, its local name a single unit, applied as
// ReadCellAttrs applies it (the value at d[v], n bytes, plain).
inline void ApplyCellAttrBytes(const RowScanner* s, const u8* d, u8 name, i32 v, i32 n, CellRead* c) {
    switch (name) {
        case 'r': CellRefFromBytes(d, v, v + n, &c->row, &c->column); break;
        case 's': c->format = ValidFormat(s->formats, ParseIntBytes(d, v, v + n)); break;
        case 't':
            if (n == 1 && d[v] == 's')
                c->type = CellShared;
            else if (n == 1 && d[v] == 'n')
                c->type = CellNumber;
            else if (n == 1 && d[v] == 'b')
                c->type = CellBool;
            else if (n == 1 && d[v] == 'e')
                c->type = CellError;
            else if (BytesAre(d, v, n, "str", 3))
                c->type = CellStr;
            else if (BytesAre(d, v, n, "inlineStr", 9))
                c->type = CellInline;
            break;
        default: break;
    }
}

// ReadCellAttrs straight from the bytes of a c tag whose attributes are all
// plain; 0 for any other (ScanAttrs and ReadCellAttrs then read them all
// again, as the reader would).
i32 ReadCellAttrBytes(const RowScanner* s, const u8* d, const RawTag* t, CellRead* c) {
    for (i32 i = 0; i < t->attrCount; ++i) {
        const RawAttr& a = t->attrs[i];
        const i32 local = PlainAttrLocal(d, a);
        if (local < 0) return 0;
        if (a.name + a.nameLength - local != 1) continue;
        ApplyCellAttrBytes(s, d, d[local], a.value, a.valueLength, c);
    }
    return 1;
}

// The c tag at d[p] in the form most files write: "<c", then only r, s and
// t attributes, each one space before it and in double quotes with a plain
// value, then ">" or "/>".  Its attributes are applied to c as
// ReadCellAttrBytes applies them, and *tag set; 0 for any other form or a
// tag the window cuts (c, applied to in part, is then made again by the
// general reading).
struct StraightTagEnd {
    i32 end;   // the offset after the tag
    i32 empty; // the tag ends with "/>"
};
inline i32 ReadStraightCellTag(const RowScanner* s, const u8* d, i32 n, i32 p, CellRead* c, StraightTagEnd* tag) {
    i32 i = p + 2, attrs = 0;
    for (;;) {
        if (i + 1 >= n) return 0;
        const u8 ch = d[i];
        if (ch == '>' || ch == '/') {
            if (ch == '/' && d[i + 1] != '>') return 0;
            tag->empty = ch == '/';
            tag->end = i + 1 + (ch == '/');
            return 1;
        }
        const u8 name = d[i + 1];
        if (ch != ' ' || attrs == kRawTagAttrs || (name != 'r' && name != 's' && name != 't') || i + 4 >= n ||
            d[i + 2] != '=' || d[i + 3] != '"')
            return 0;
        const i32 v = i + 4;
        i = v;
        while (i < n && d[i] != '"') {
            if (!PlainByte(d[i])) return 0;
            ++i;
        }
        if (i >= n) return 0;
        ApplyCellAttrBytes(s, d, name, v, i - v, c);
        ++attrs;
        ++i;
    }
}

// ReadRowAttrs from the bytes of a row tag whose attributes are plain and
// give at most its number (*numbered set when they give it); 0 for any
// other.
i32 ReadRowAttrBytes(const u8* d, const RawTag* t, RowInfo* info, i32* numbered) {
    for (i32 i = 0; i < t->attrCount; ++i) {
        const RawAttr& a = t->attrs[i];
        const i32 local = PlainAttrLocal(d, a);
        if (local < 0) return 0;
        const i32 n = a.name + a.nameLength - local;
        if (n == 1 && d[local] == 'r') {
            info->row = ParseIntBytes(d, a.value, a.value + a.valueLength) - 1;
            *numbered = 1;
        } else if ((n == 1 && d[local] == 's') || BytesAre(d, local, n, "ht", 2) ||
                   BytesAre(d, local, n, "hidden", 6) || BytesAre(d, local, n, "customHeight", 12) ||
                   BytesAre(d, local, n, "customFormat", 12) || BytesAre(d, local, n, "outlineLevel", 12)) {
            return 0;
        }
    }
    return 1;
}

// The text from p up to the next '<', which must start the end tag of name;
// *p is left after that tag.  The text is appended to out (none for an
// empty text); RawTagRead, RawOther or RawNeedMore.
// An element whose text is scanned: its name, where its text is appended,
// and the flag set when it has one (may be null).
struct ElementText {
    const char* name;
    StrBuf* out;
    i32* gotText;
};

i32 ScanElementText(const RowScanner* s, const u8* d, i32 n, i32* p, const ElementText& e) {
    const char* name = e.name;
    StrBuf* out = e.out;
    i32* gotText = e.gotText;
    const i32 at = NextTagAt(d, n, *p);
    if (at < 0) return RawNeedMore;
    const i32 nameLength = i32(strlen(name));
    i32 end = 0;
    if (at + 2 + nameLength < n && d[at + 1] == '/' && memcmp(d + at + 2, name, size_t(nameLength)) == 0 &&
        d[at + 2 + nameLength] == '>') {
        // The plain end tag, the common form, before the general one.
        end = at + 3 + nameLength;
    } else {
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k != RawTagRead) return k;
        if (!t.close || !RawNameIs(d, t.local, t.localLength, name)) return RawOther;
        end = t.end;
    }
    if (at > *p) {
        if (!AppendRawText(d, *p, at, s->decodeXEscapes, out)) return RawOther;
        if (gotText != nullptr) *gotText = 1;
    }
    *p = end;
    return RawTagRead;
}

// The content of an is element: the text of its one t element, the text
// around it (an indenting writer's line breaks) passed over as the reader
// passes it over.  Runs and phonetic runs are the reader's.
i32 ScanInlineString(const RowScanner* s, const u8* d, i32 n, i32* p, StrBuf* out) {
    i32 inText = 0, texts = 0;
    for (;;) {
        const i32 at = NextTagAt(d, n, *p);
        if (at < 0) return RawNeedMore;
        if (inText && at > *p && !AppendRawText(d, *p, at, s->decodeXEscapes, out)) return RawOther;
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k != RawTagRead) return k;
        *p = t.end;
        if (RawNameIs(d, t.local, t.localLength, "t")) {
            if (t.close) {
                inText = 0;
                continue;
            }
            if (texts++ > 0) return RawOther;
            inText = !t.empty;
        } else if (t.close && RawNameIs(d, t.local, t.localLength, "is")) {
            return RawTagRead;
        } else {
            return RawOther;
        }
    }
}

// A plain value text kept as its bytes goes to the batch's texts, where a
// cell's further texts join it.
i32 TakePlainValue(RowBatch* b, PendingCell* pc) {
    if (!pc->valuePlain) return 1;
    pc->valuePlain = 0;
    return AppendRawText(b->bytes.data, pc->plainAt, pc->plainAt + pc->plainLength, 0, &b->values);
}

// The text of a v element, *p just after its start tag; *p is left after
// its end tag.  A cell's one plain text is kept as its bytes.
i32 ScanValueText(const RowScanner* s, RowBatch* b, const u8* d, i32 n, i32* p, PendingCell* pc) {
    // The text is found and looked at in one pass: values are short.
    i32 at = *p;
    bool plain = true;
    while (at < n && d[at] != '<') {
        plain &= PlainByte(d[at]);
        ++at;
    }
    if (at >= n) return RawNeedMore;
    i32 end = 0;
    if (at + 3 < n && d[at + 1] == '/' && d[at + 2] == 'v' && d[at + 3] == '>') {
        end = at + 4;
    } else {
        RawTag t;
        i32 k = ReadRawTag(d, n, at, &t);
        if (k != RawTagRead) return k;
        if (!t.close || !RawNameIs(d, t.local, t.localLength, "v")) return RawOther;
        end = t.end;
    }
    if (at > *p) {
        if (!pc->valuePlain && b->values.count == pc->valueFrom && plain) {
            pc->valuePlain = 1;
            pc->plainAt = b->bytes.count;
            pc->plainLength = at - *p;
            if (!GrowArrayReserve(&b->bytes, b->bytes.count + pc->plainLength)) return RawOther;
            memcpy(b->bytes.data + b->bytes.count, d + *p, size_t(pc->plainLength));
            b->bytes.count += pc->plainLength;
        } else if (!TakePlainValue(b, pc) || !AppendRawText(d, *p, at, s->decodeXEscapes, &b->values)) {
            return RawOther;
        }
    }
    *p = end;
    return RawTagRead;
}

// The c tag being scanned and where it stands: the tag as read (null: the
// tag at *at, read here in its straight form), its row, the column counter
// of its row (the column of a c without a reference), and the offset after
// it (left after the cell's end).
struct CellTag {
    const RawTag* tag;
    i32 row;
    i32* column;
    i32* at;
};

// The formula record of the cell being scanned, made when its f element
// comes: plain attributes, its text from the batch's formula texts' end.
// Null when memory runs out.
PendingFormula* StartPendingFormula(RowBatch* b, PendingCell* pc) {
    if (!GrowArrayReserve(&b->formulaCells, b->formulaCells.count + 1)) return nullptr;
    PendingFormula* pf = &b->formulaCells.data[b->formulaCells.count];
    *pf = PendingFormula{};
    pf->from = b->formulas.count;
    pf->keyed = -1;
    pc->cell.sawFormula = 1;
    pc->formulaAt = b->formulaCells.count;
    return pf;
}

// What ScanCell gives for a c tag not in its straight form: the tag is read
// the general way.
constexpr i32 RawNotStraight = 2;

i32 ScanCell(RowScanner* s, RowBatch* b, const u8* d, i32 n, const CellTag& c) {
    const RawTag* ct = c.tag;
    const i32 row = c.row;
    i32* column = c.column;
    i32* at = c.at;
    // Made in its place in the batch, counted only when it is whole.
    if (!GrowArrayReserve(&b->cells, b->cells.count + 1)) return RawOther;
    // The fields read before they are set are set here, one by one: a
    // clear of the whole record costs a good part of the scan.  The value's
    // and the formula's places and lengths are set below, the plain text's
    // place when there is one, the number when it is read, the formula's
    // attributes when the cell has one.
    PendingCell& pc = b->cells.data[b->cells.count];
    // The formula's record, reserved when an f element comes and counted
    // with the cell.
    PendingFormula* pf = nullptr;
    pc.valuePlain = 0;
    pc.numberRead = 0;
    pc.number = 0;
    // Set field by field too: the straight reading then applies the
    // attributes to them in place.
    pc.cell.row = row;
    pc.cell.column = *column;
    pc.cell.format = 0;
    pc.cell.type = CellNumber;
    pc.cell.complete = 0;
    pc.cell.hasValue = 0;
    pc.cell.sawFormula = 0;
    i32 p = 0;
    if (ct == nullptr) {
        StraightTagEnd tag{0, 0};
        if (!ReadStraightCellTag(s, d, n, *at, &pc.cell, &tag)) return RawNotStraight;
        p = tag.end;
        pc.cell.complete = tag.empty;
    } else {
        if (!ReadCellAttrBytes(s, d, ct, &pc.cell)) {
            ScannedAttrs a;
            if (!ScanAttrs(s, d, ct, &a)) return RawOther;
            ReadCellAttrs(s->formats, a, &pc.cell);
        }
        p = ct->end;
        if (ct->empty) pc.cell.complete = 1;
    }
    *column = pc.cell.column + 1;
    pc.valueFrom = b->values.count;
    while (!pc.cell.complete) {
        p = NextTagAt(d, n, p);
        if (p < 0) return RawNeedMore;
        // The common tags, "<v>" and "</c>", before the general form.
        if (p + 3 < n && d[p + 1] == 'v' && d[p + 2] == '>') {
            pc.cell.hasValue = 1;
            p += 3;
            i32 k = ScanValueText(s, b, d, n, &p, &pc);
            if (k != RawTagRead) return k;
            continue;
        }
        if (p + 3 < n && d[p + 1] == '/' && d[p + 2] == 'c' && d[p + 3] == '>') {
            pc.cell.complete = 1;
            p += 4;
            break;
        }
        if (p + 7 < n && memcmp(d + p, "<is><t>", 7) == 0) {
            // An inline string of one plain t element, the form streaming
            // writers give every text; any other form takes the general way.
            const i32 text = p + 7;
            const u8* lt = static_cast<const u8*>(memchr(d + text, '<', size_t(n - text)));
            const i32 end = lt != nullptr ? i32(lt - d) : -1;
            if (end >= 0 && end + 9 <= n && memcmp(d + end, "</t></is>", 9) == 0) {
                pc.cell.hasValue = 1;
                if (!TakePlainValue(b, &pc)) return RawOther;
                if (end > text && !AppendRawText(d, text, end, s->decodeXEscapes, &b->values)) return RawOther;
                p = end + 9;
                continue;
            }
        }
        if (p + 2 < n && d[p + 1] == 'f' && d[p + 2] == '>') {
            // "<f>": a formula without attributes.
            if (pc.cell.sawFormula || (pf = StartPendingFormula(b, &pc)) == nullptr) return RawOther;
            p += 3;
            i32 k = ScanElementText(s, d, n, &p, {"f", &b->formulas, &pf->gotText});
            if (k != RawTagRead) return k;
            continue;
        }
        RawTag t;
        i32 k = ReadRawTag(d, n, p, &t);
        if (k != RawTagRead) return k;
        const i32 local = t.local, length = t.localLength;
        if (t.close) {
            if (!RawNameIs(d, local, length, "c")) return RawOther;
            pc.cell.complete = 1;
            p = t.end;
            break;
        }
        p = t.end;
        if (RawNameIs(d, local, length, "v")) {
            pc.cell.hasValue = 1;
            if (!t.empty && (k = ScanValueText(s, b, d, n, &p, &pc)) != RawTagRead) return k;
        } else if (RawNameIs(d, local, length, "is")) {
            pc.cell.hasValue = 1;
            if (!TakePlainValue(b, &pc)) return RawOther;
            if (!t.empty && (k = ScanInlineString(s, d, n, &p, &b->values)) != RawTagRead) return k;
        } else if (RawNameIs(d, local, length, "f")) {
            if (pc.cell.sawFormula || (pf = StartPendingFormula(b, &pc)) == nullptr) return RawOther;
            if (t.attrCount != 0) {
                ScannedAttrs a;
                if (!ScanAttrs(s, d, &t, &a)) return RawOther;
                ReadFormulaAttrs(a, &pf->attrs);
            }
            if (!t.empty && (k = ScanElementText(s, d, n, &p, {"f", &b->formulas, &pf->gotText})) != RawTagRead)
                return k;
        } else {
            return RawOther;
        }
    }
    pc.valueLength = b->values.count - pc.valueFrom;
    if (pf != nullptr) {
        pf->length = b->formulas.count - pf->from;
        // The text is ended by a zero unit, so that the storing side reads
        // it where it stands.
        if (!GrowArrayReserve(&b->formulas, b->formulas.count + 1)) return RawOther;
        b->formulas.data[b->formulas.count++] = 0;
        // The key of a formula's text is made here too, on the scanning side.
        if (s->makeKeys && pf->gotText && pf->length > 0 && InGrid(pc.cell.row, pc.cell.column)) {
            const i64 room = FormulaKeyRoom(pf->length);
            if (room < (1 << 20) && GrowArrayReserve(&b->keys, b->keys.count + i32(room))) {
                pf->keyFrom = b->keys.count;
                pf->keyed = WriteFormulaKey(b->formulas.data + pf->from, pc.cell.row, pc.cell.column,
                                            b->keys.data + pf->keyFrom, &pf->keyLength);
                b->keys.count += pf->keyLength;
                if (pf->keyed == 1 && b->formulaCells.count > 0) {
                    const PendingFormula* before = &b->formulaCells.data[b->formulaCells.count - 1];
                    pf->sameKey = before->keyed == 1 && before->keyLength == pf->keyLength &&
                                  memcmp(b->keys.data + before->keyFrom, b->keys.data + pf->keyFrom,
                                         size_t(pf->keyLength) * sizeof(char16_t)) == 0;
                }
            }
        }
        ++b->formulaCells.count;
    }
    // A number is read here, on the scanning side.
    if (pc.valuePlain && pc.cell.type == CellNumber && pc.plainLength > 0) {
        pc.number = XmlParseNumberBytes(b->bytes.data + pc.plainAt, pc.plainLength);
        pc.numberRead = 1;
    }
    ++b->cells.count;
    *at = p;
    return RawTagRead;
}

void StorePendingCell(SheetRead* s, const RowBatch* b, const PendingCell* pc) {
    // The most common cell, a number the scan read, takes the short way.
    if (pc->numberRead && pc->cell.complete && pc->cell.hasValue && !pc->cell.sawFormula &&
        s->grid->arrayFormulas.count == 0) {
        StoreNumberCell(s, &pc->cell, pc->number);
        return;
    }
    if (!pc->valuePlain) {
        StrBufClear(&s->valueText, 0);
        StrBufAppendN(&s->valueText, b->values.data + pc->valueFrom, pc->valueLength);
    }
    ResetTokens(&s->tokens);
    s->formulaAsText = 0;
    i32 hasFormula = 0;
    if (pc->cell.sawFormula && InGrid(pc->cell.row, pc->cell.column)) {
        const PendingFormula* pf = &b->formulaCells.data[pc->formulaAt];
        // The text is read where the scan left it, ended by a zero unit.
        s->givenFormula = b->formulas.data + pf->from;
        s->givenFormulaLength = pf->length;
        if (pf->keyed >= 0 && s->formulas != nullptr) {
            s->formulas->givenKey = b->keys.data + pf->keyFrom;
            s->formulas->givenKeyLength = pf->keyLength;
            s->formulas->givenKeyed = pf->keyed;
            s->formulas->givenSameKey = pf->sameKey;
        }
        ApplyCellFormula(s, pc->cell.row, pc->cell.column, &pf->attrs, pf->gotText, &hasFormula);
        if (s->formulas != nullptr) {
            s->formulas->givenKey = nullptr;
            s->formulas->givenSameKey = 0;
        }
    }
    if (pc->valuePlain) {
        const PlainValue plain{b->bytes.data + pc->plainAt, pc->plainLength, pc->numberRead, pc->number};
        StoreReadCell(s, &pc->cell, hasFormula, &plain);
    } else {
        StoreReadCell(s, &pc->cell, hasFormula);
    }
}

// The scanned cells a few on are fetched while one is stored: a scanning
// thread wrote them, so that each line comes from another core.
constexpr i32 kCellsFetchedAhead = 6;

// Stores the batch's rows and cells in order and empties it.
void StoreRowBatch(SheetRead* s, RowBatch* b) {
    i32 cell = 0;
    for (i32 i = 0; i < b->rows.count && !s->stopped; ++i) {
        ++XlsxRowsScanned;
        StoreRowRecord(s, &b->rows.data[i]);
        for (; cell < b->rowEnds.data[i]; ++cell) {
            if (cell + kCellsFetchedAhead < b->cells.count)
                __builtin_prefetch(&b->cells.data[cell + kCellsFetchedAhead]);
            StorePendingCell(s, b, &b->cells.data[cell]);
        }
    }
    ClearRowBatch(b, 0);
}

// Scans the row element at d[*at] into the batch; *at is left after it.  A
// row not taken leaves the batch as it was.
i32 ScanRow(RowScanner* s, RowBatch* b, const u8* d, i32 n, i32* at) {
    const i32 cells = b->cells.count, values = b->values.count, formulas = b->formulas.count, bytes = b->bytes.count;
    const i32 formulaCells = b->formulaCells.count, keys = b->keys.count;
    RawTag t;
    i32 k = ReadRawTag(d, n, *at, &t);
    if (k != RawTagRead) return k;
    if (t.close || !RawNameIs(d, t.local, t.localLength, "row")) return RawOther;
    // Made in its place in the batch, as the cells are, and counted only
    // when the row is whole.
    if (!GrowArrayReserve(&b->rows, b->rows.count + 1) || !GrowArrayReserve(&b->rowEnds, b->rowEnds.count + 1))
        return RawOther;
    RowInfo& local = b->rows.data[b->rows.count];
    local = RowInfo{};
    local.row = s->rowCounter;
    i32 numbered = 0;
    if (!ReadRowAttrBytes(d, &t, &local, &numbered)) {
        ScannedAttrs a;
        if (!ScanAttrs(s, d, &t, &a)) return RawOther;
        ReadRowAttrs(s->formats, a, &local);
        for (i32 i = 0; i < a.Count(); ++i)
            if (a.Name(i)[0] == u'r' && a.Name(i)[1] == 0) numbered = 1;
    }
    if (s->rowCounterUnknown && !numbered) return RawOther;
    i32 p = t.end, column = 0;
    k = RawTagRead;
    if (!t.empty) {
        for (;;) {
            p = NextTagAt(d, n, p);
            if (p < 0) {
                k = RawNeedMore;
                break;
            }
            if (p + 5 < n && d[p + 1] == '/' && memcmp(d + p + 2, "row>", 4) == 0) {
                // "</row>", the common form, before the general one.
                p += 6;
                k = RawTagRead;
                break;
            }
            if (p + 1 < n && d[p + 1] == 'c') {
                // The common form of a c tag first, without the general
                // attribute array.
                k = ScanCell(s, b, d, n, {nullptr, local.row, &column, &p});
                if (k == RawTagRead) continue;
                if (k != RawNotStraight) break;
            }
            k = ReadRawTag(d, n, p, &t);
            if (k != RawTagRead) break;
            if (t.close) {
                if (!RawNameIs(d, t.local, t.localLength, "row")) k = RawOther;
                p = t.end;
                break;
            }
            if (!RawNameIs(d, t.local, t.localLength, "c")) {
                k = RawOther;
                break;
            }
            k = ScanCell(s, b, d, n, {&t, local.row, &column, &p});
            if (k != RawTagRead) break;
        }
    }
    if (k != RawTagRead) {
        b->cells.count = cells;
        b->values.count = values;
        b->formulas.count = formulas;
        b->bytes.count = bytes;
        b->formulaCells.count = formulaCells;
        b->keys.count = keys;
        return k;
    }
    s->rowCounter = local.row + 1;
    s->rowCounterUnknown = 0;
    ++b->rows.count;
    b->rowEnds.data[b->rowEnds.count++] = b->cells.count;
    *at = p;
    return RawTagRead;
}

// A batch this full goes to be stored.
constexpr i32 kBatchCells = 1 << 14;

// Hands a full batch on; the batch to scan into next (null to stop).
using BatchHandover = RowBatch* (*)(void* context, RowBatch* full);

// Scans the rows from p, just after the sheetData start tag, while they
// come in the plain form, the window moving on; the offset of the first
// thing not scanned (the sheetData end tag, most often).
i32 ScanRowsFrom(RowScanner* s, SheetBytes* bytes, i32 p, RowBatch* b, BatchHandover handover, void* context) {
    for (;;) {
        const u8* d = bytes->data;
        const i32 n = bytes->length;
        const void* lt = p < n ? memchr(d + p, '<', size_t(n - p)) : nullptr;
        if (lt == nullptr) {
            p = n; // text between rows is passed over
            if (!SheetBytesMore(bytes, &p)) break;
            continue;
        }
        p = i32(static_cast<const u8*>(lt) - d);
        i32 k = p + 1 < n ? (d[p + 1] == '/' ? RawOther : ScanRow(s, b, d, n, &p)) : RawNeedMore;
        if (k == RawTagRead) {
            if (b->cells.count >= kBatchCells && (b = handover(context, b)) == nullptr) break;
            continue;
        }
        if (k == RawNeedMore && SheetBytesMore(bytes, &p)) continue;
        break;
    }
    if (b != nullptr && b->rows.count > 0) handover(context, b);
    return p;
}

RowBatch* StoreBatchNow(void* context, RowBatch* full) {
    SheetRead* s = static_cast<SheetRead*>(context);
    StoreRowBatch(s, full);
    // An open that ran out of memory, or of its cell budget, scans no
    // further.
    return ReadingRanOutOfMemory() || s->stopped ? nullptr : full;
}

// The batches the scanning thread fills ahead of the storing one.
constexpr i32 kAheadBatches = 4;

// A member this large has its rows scanned ahead on a thread.
constexpr i64 kScanAheadFrom = 1 << 20;

// A member of this many pieces has its rows scanned in pieces.
constexpr i64 kPiecesFrom = 16;

// The scan of a large part on several threads.  One thread cuts the rows
// into pieces, each from a row's start to the next at least a piece's size
// on, and copies them out of the window; workers scan the pieces into
// batches, each piece as the rows are scanned from the window; the cells
// are stored piece by piece, in order.  A piece whose scan stopped short (a
// row the scanner does not take, a row without a number first in it, the
// end of the rows) ends this: its rest and the pieces after it are put back
// before the window, and the rows go on from there as on one thread.

// A piece of the rows, bytes[from, count), and what its scan made of it.
struct RowPiece {
    GrowArray<u8> bytes;
    i32 from;
    RowBatch batch;
    i32 stoppedAt; // where the scan stopped, from from: the piece's length when it took all
    i32 scanned;
};

// The pieces cut and not yet stored, in turn: piece k in pieces[k % count].
constexpr i32 kPiecesAhead = 6;
constexpr i32 kMostPieceWorkers = 3;

struct RowPieces {
    PieceScan<RowPiece> scan;
    RowPiece pieces[kPiecesAhead]{};
    i32 restAt = 0; // the window's offset after the last piece, once cut
};

constexpr std::string_view kRowTag = "row";

// Cuts the rows from p into pieces until the part ends, no row's start is
// found within a reach of many pieces, or the scan stops.
void CutPieces(RowPieces* rp, SheetBytes* bytes, i32 p, i32 pieceSize) {
    PieceScan<RowPiece>* ps = &rp->scan;
    const i64 reach = 16 * i64(pieceSize) > (1 << 16) ? 16 * i64(pieceSize) : (1 << 16);
    for (;;) {
        RowPiece* piece = PieceToCut(ps);
        if (piece == nullptr) break;
        // The piece ends at the last row start from pieceSize to twice that
        // on, so that little is left in the window after it; else at the
        // first row start after (a long row), or with the part.
        while (bytes->length - p < 2 * i64(pieceSize) && !bytes->atEnd) SheetBytesMoreUpTo(bytes, &p, pieceSize);
        i32 from = pieceSize, end = -1;
        if (p + i64(pieceSize) < bytes->length) {
            const i32 to = bytes->length - p > 2 * i64(pieceSize) ? p + 2 * pieceSize : bytes->length;
            end = FindLastStartTag(bytes->data, p + pieceSize, to, bytes->length, kRowTag);
        }
        while (end < 0) {
            const i32 n = bytes->length;
            if (p + i64(from) < n) {
                const i32 at = FindStartTag(bytes->data, p + from, n, kRowTag);
                if (at >= 0) {
                    end = at;
                    break;
                }
                from = n - p - 4 > from ? n - p - 4 : from;
            }
            if (bytes->atEnd) {
                end = n;
                break;
            }
            if (n - p > reach) break;
            SheetBytesMore(bytes, &p); // the part ended when it read none
        }
        if (end <= p) break;
        // The window's block goes to the piece whole, and the window goes
        // on in the piece's block before, with the bytes after the piece.
        const i32 rest = bytes->length - end;
        if (!GrowArrayReserve(&piece->bytes, rest > 0 ? rest : 1)) break;
        memcpy(piece->bytes.data, bytes->data + end, size_t(rest));
        u8* const window = piece->bytes.data;
        const i32 capacity = piece->bytes.capacity;
        piece->bytes.data = bytes->data;
        piece->bytes.capacity = bytes->capacity;
        piece->bytes.count = end;
        piece->from = p;
        bytes->data = window;
        bytes->capacity = capacity;
        bytes->length = rest;
        p = 0;
        PieceCut(ps);
    }
    rp->restAt = p;
    PiecesCutDone(ps);
}

// Scans the rows of a piece into its batch as ScanRowsFrom scans them from
// the window; where it stopped (the piece's end when it took them all).
i32 ScanPiece(RowScanner* s, const u8* d, i32 n, RowBatch* b) {
    s->rowCounterUnknown = 1;
    for (i32 p = 0;;) {
        const void* lt = p < n ? memchr(d + p, '<', size_t(n - p)) : nullptr;
        if (lt == nullptr) return n; // text between rows is passed over
        p = i32(static_cast<const u8*>(lt) - d);
        const i32 k = p + 1 < n ? (d[p + 1] == '/' ? RawOther : ScanRow(s, b, d, n, &p)) : RawNeedMore;
        if (k != RawTagRead) return p;
    }
}

// A worker: scans the pieces cut, in turn, until there are no more.
void ScanPieces(PieceScan<RowPiece>* ps, const RowScanner* like) {
    RowScanner scanner{};
    scanner.formats = like->formats;
    scanner.decodeXEscapes = like->decodeXEscapes;
    scanner.makeKeys = like->makeKeys;
    ScanCutPieces(ps, [&scanner](RowPiece* piece) {
        piece->stoppedAt =
            ScanPiece(&scanner, piece->bytes.data + piece->from, piece->bytes.count - piece->from, &piece->batch);
    });
    StrBufClear(&scanner.attrPool, 1);
    GrowArrayClearPlain(&scanner.attrOffsets, 1);
}

// Scans and stores the rows from *p in pieces, as far as they go whole; *p
// is left at the offset in the window to go on from.  0 when the storing
// gave up (out of memory, the cell budget spent).
i32 ScanRowsInPieces(SheetRead* s, RowScanner* scanner, SheetBytes* bytes, i32* p, i32 workers) {
    RowPieces rp;
    rp.scan.pieces = rp.pieces;
    rp.scan.count = kPiecesAhead;
    PieceScan<RowPiece>& ps = rp.scan;
    std::thread threads[kMostPieceWorkers];
    std::thread cutter;
    i32 started = 0;
    auto finish = [&] {
        StopPieceScan(&ps);
        if (cutter.joinable()) cutter.join();
        for (i32 i = 0; i < started; ++i) threads[i].join();
        ShowDeferredOutOfMemory();
    };
    auto release = [&] {
        for (RowPiece& piece : rp.pieces) {
            GrowArrayClearPlain(&piece.bytes, 1);
            ClearRowBatch(&piece.batch, 1);
        }
    };
    try {
        for (; started < workers; ++started) threads[started] = std::thread(ScanPieces, &ps, scanner);
        const i32 from = *p;
        cutter = std::thread(CutPieces, &rp, bytes, from, XlsxScanPieceBytes);
    } catch (...) {
        // Fewer threads than asked: the rows go on from *p as on one thread.
        finish();
        release();
        return 1;
    }
    i64 next = 0;
    try {
        next = StorePiecesInOrder(
            &ps,
            [s](RowPiece* piece) {
                StoreRowBatch(s, &piece->batch);
                return piece->stoppedAt == piece->bytes.count - piece->from;
            },
            [s] { return ReadingRanOutOfMemory() || s->stopped; });
    } catch (...) {
        finish();
        release();
        throw;
    }
    finish();
    i32 whole = next >= 0;
    *p = rp.restAt;
    if (whole && next < ps.cut) {
        // The pieces from the one that stopped short go back before the
        // rest of the window, the last first.
        for (i64 k = ps.cut - 1; k >= next; --k) {
            const RowPiece& piece = rp.pieces[k % kPiecesAhead];
            const i32 from = piece.from + (k == next ? piece.stoppedAt : 0);
            if (!SheetBytesPutBack(bytes, p, piece.bytes.data + from, piece.bytes.count - from)) break;
        }
    }
    release();
    scanner->rowCounter = s->rowCounter;
    return whole;
}

} // namespace

void ScanRows(SheetRead* s) {
    SheetBytes* bytes = s->bytes;
    RowScanner scanner{};
    scanner.formats = s->book->cellFormats.count;
    scanner.decodeXEscapes = s->r->decodeXEscapes;
    scanner.rowCounter = s->rowCounter;
    scanner.makeKeys = s->formulas != nullptr;
    i32 p = s->sheetDataAt;
    bool ahead = false, gaveUp = false;
    if (XlsxScanAhead && i64(bytes->zip.size) >= (XlsxScanAhead > 1 ? 0 : kScanAheadFrom)) {
        // Three threads then: one inflates, one scans, this one stores.
        SheetBytesReadAhead(bytes);
        // A large part's rows are scanned in pieces on more threads first,
        // as far as they go.
        const i32 workers = PieceScanWorkers(XlsxScanAhead > 1, kMostPieceWorkers);
        if (XlsxScanPieceBytes > 0 && workers > 0 &&
            (XlsxScanAhead > 1 || i64(bytes->zip.size) >= kPiecesFrom * i64(XlsxScanPieceBytes)))
            gaveUp = !ScanRowsInPieces(s, &scanner, bytes, &p, workers);
    }
    if (gaveUp) {
        // Out of memory, or the cell budget spent: no more is scanned.
    } else if (XlsxScanAhead && i64(bytes->zip.size) >= (XlsxScanAhead > 1 ? 0 : kScanAheadFrom)) {
        RowBatch batches[kAheadBatches]{};
        ScanAhead<RowBatch> a;
        a.batches = batches;
        a.count = kAheadBatches;
        std::thread scan;
        try {
            scan = std::thread([&] {
                FinishScanAhead(&a, ScanRowsFrom(&scanner, bytes, p, &a.batches[0], HandAheadBatch<RowBatch>, &a));
            });
            ahead = true;
        } catch (...) {
            // No thread: the rows are scanned here.
        }
        if (ahead) {
            try {
                // An open that ran out of memory, or of its cell budget,
                // stores and scans no further.
                StoreScannedBatches(
                    &a, [&](RowBatch* next) { StoreRowBatch(s, next); },
                    [s] { return ReadingRanOutOfMemory() || s->stopped; });
            } catch (...) {
                StopScanAhead(&a);
                scan.join();
                ShowDeferredOutOfMemory();
                for (RowBatch& b : batches) ClearRowBatch(&b, 1);
                StrBufClear(&scanner.attrPool, 1);
                GrowArrayClearPlain(&scanner.attrOffsets, 1);
                throw;
            }
            scan.join();
            ShowDeferredOutOfMemory();
            p = a.stoppedAt;
        }
        for (RowBatch& b : batches) ClearRowBatch(&b, 1);
    }
    if (!ahead && !gaveUp) {
        RowBatch b{};
        p = ScanRowsFrom(&scanner, bytes, p, &b, StoreBatchNow, s);
        ClearRowBatch(&b, 1);
    }
    StrBufClear(&scanner.attrPool, 1);
    GrowArrayClearPlain(&scanner.attrOffsets, 1);
    if (ReadingRanOutOfMemory() || s->stopped) {
        // Nothing more of the part is inflated: the open ends, or the part
        // is read no further.
        XmlReaderInit(s->r, bytes->data, 0, 0);
        return;
    }
    SheetBytesReadAll(bytes, &p);
    XmlReaderInit(s->r, bytes->data + p, bytes->length - p, 0);
}

} // namespace xlsx_sheet
