// The shared-strings part "xl/sharedStrings.xml": every distinct pair of
// text and character runs of the constant text cells, in sorted order
// (texts by UTF-16 code unit, then the runs), so that a cell's index is one
// binary search in the same order.
#include "formats/ooxml/write_package.h"

#include <algorithm>

#include "foundation/memory.h"
#include "formats/ooxml/ooxml_uri.h"
#include "platform/wcrt.h"

namespace {

i32 IsConstantText(const Cell* c) { return c->value.tag == ValString && !CellHasFormula(c); }

// The cell's text borrowed, its runs unpacked into s.
void MakeSharedString(const Cell* c, RichString* s) {
    s->text = const_cast<char16_t*>(c->value.text);
    s->runs = {};
    UnpackTextRuns(CellTextRuns(c), &s->runs);
}

// Binary search: 1 and the index on a hit, else 0 and the insertion index.
i32 FindSharedString(const RichStringArray* table, const RichString* key, i32* index) {
    i32 lo = 0, hi = table->count;
    while (lo < hi) {
        i32 mid = lo + (hi - lo) / 2;
        const RichString* e = table->data[mid];
        i32 c = wcscmp(e->text, key->text);
        if (c == 0) c = TextRunArrayCompare(&e->runs, &key->runs);
        if (c == 0) {
            *index = mid;
            return 1;
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    *index = lo;
    return 0;
}

struct StringRef {
    const char16_t* text;
    const u8* runs; // packed
    i32 sheet;
    i32 cell;
};

// wcscmp's order (by UTF-16 code unit), inline for the sort of every text
// cell of the workbook.
inline i32 CompareUnits(const char16_t* a, const char16_t* b) {
    if (a == b) return 0;
    while (*a != 0 && *a == *b) ++a, ++b;
    return i32(*a) - i32(*b);
}

// The order of TextRunArrayCompare on packed blocks: run count, then
// position and font of each run.
i32 ComparePackedRuns(const u8* a, const u8* b) {
    u32 na = a != nullptr ? u32(a[0] | a[1] << 8) : 0, nb = b != nullptr ? u32(b[0] | b[1] << 8) : 0;
    if (na != nb || na == 0) return i32(na) - i32(nb);
    for (u32 i = 0; i < 2 * na; ++i) {
        i32 va = a[2 + 2 * i] | a[3 + 2 * i] << 8, vb = b[2 + 2 * i] | b[3 + 2 * i] << 8;
        if (va != vb) return va - vb;
    }
    return 0;
}

i32 StartsOrEndsWithSpace(const char16_t* text, i32 n) { return n > 0 && (text[0] == u' ' || text[n - 1] == u' '); }

// A "t" element of n characters of text.  The writer's character escapes
// carry the characters XML cannot.
void WriteT(ZipWriter* w, const char16_t* text, i32 n) {
    PartWriteAscii(w, "<t");
    if (StartsOrEndsWithSpace(text, n)) PartWriteAttr(w, "xml:space", "preserve");
    PartWriteAscii(w, ">");
    PartWriteEscapedTextN(w, text, n);
    PartWriteAscii(w, "</t>");
}

void WriteRPr(ZipWriter* w, const Font* f) {
    PartWriteAscii(w, "<rPr>");
    XlsxWriteFontProperties(w, f, "rFont");
    PartWriteAscii(w, "</rPr>");
}

void WriteRichSi(ZipWriter* w, const Workbook* book, const RichString* s) {
    const char16_t* text = s->text;
    i32 length = i32(wcslen(text));
    const TextRunArray* runs = &s->runs;
    i32 first = runs->data[0]->position;
    if (first > 0) {
        PartWriteAscii(w, "<r>");
        WriteT(w, text, first < length ? first : length);
        PartWriteAscii(w, "</r>");
    }
    for (i32 i = 0; i < runs->count; ++i) {
        i32 from = runs->data[i]->position;
        i32 to = i + 1 < runs->count ? runs->data[i + 1]->position : length;
        if (from > length) from = length;
        if (to > length) to = length;
        PartWriteAscii(w, "<r>");
        i32 font = runs->data[i]->font;
        if (font >= 0 && font < book->fonts.count) WriteRPr(w, book->fonts.data[font]);
        WriteT(w, text + from, to > from ? to - from : 0);
        PartWriteAscii(w, "</r>");
    }
}

void WriteSi(ZipWriter* w, const Workbook* book, const RichString* s) {
    PartWriteAscii(w, "<si>");
    if (s->runs.count == 0)
        WriteT(w, s->text, i32(wcslen(s->text)));
    else
        WriteRichSi(w, book, s);
    PartWriteAscii(w, "</si>");
}

} // namespace

// Builds the sorted table of the workbook's constant texts; returns the
// number of text cells met.  The texts of all cells are sorted once (not
// inserted one by one), and when cellIndexes is given, it receives per grid
// sheet the table index of every text cell (by cell position), so that the
// sheet writers need no search.  (The binary formats share this
// collection; it lives here until their writer exists.)
i32 CollectSharedStrings(i32 book, RichStringArray* table, GrowArray<IntArray>* cellIndexes) {
    const Workbook* wb = BookAt(book);
    if (wb == nullptr) return 0;
    GrowArray<StringRef> refs = {};
    if (cellIndexes != nullptr) GrowArrayReserve(cellIndexes, wb->sheets.count);
    for (i32 s = 0; s < wb->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(wb->sheets.data[s]);
        if (cellIndexes != nullptr) GrowArrayAppend(cellIndexes, IntArray{});
        if (g == nullptr) continue;
        if (cellIndexes != nullptr) {
            IntArray* ix = &cellIndexes->data[s];
            IntArrayReserve(ix, g->cells.count);
            ix->count = ix->capacity >= g->cells.count ? g->cells.count : 0;
        }
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (IsConstantText(c)) GrowArrayAppend(&refs, StringRef{c->value.text, CellTextRuns(c), s, i});
        }
    }
    std::sort(refs.data, refs.data + refs.count, [](const StringRef& a, const StringRef& b) {
        i32 c = CompareUnits(a.text, b.text);
        if (c == 0) c = ComparePackedRuns(a.runs, b.runs);
        return c < 0;
    });
    RichStringArrayReserve(table, refs.count);
    for (i32 i = 0; i < refs.count; ++i) {
        const StringRef& r = refs.data[i];
        i32 fresh = i == 0 || CompareUnits(refs.data[i - 1].text, r.text) != 0 ||
                    ComparePackedRuns(refs.data[i - 1].runs, r.runs) != 0;
        if (fresh) {
            RichString* entry = NewRichString();
            if (entry == nullptr) break;
            entry->text = const_cast<char16_t*>(r.text);
            UnpackTextRuns(r.runs, &entry->runs);
            RichStringArrayAppend(table, entry);
        }
        if (cellIndexes != nullptr && cellIndexes->data[r.sheet].count > r.cell)
            cellIndexes->data[r.sheet].data[r.cell] = table->count - 1;
    }
    i32 count = refs.count;
    GrowArrayClearPlain(&refs, 1);
    return count;
}

i32 SharedStringIndexOf(const Cell* cell, const RichStringArray* table) {
    RichString key = {};
    MakeSharedString(cell, &key);
    i32 at;
    FindSharedString(table, &key, &at);
    TextRunArrayClear(&key.runs, 1);
    return at;
}

void XlsxWriteSharedStrings(ZipWriter* w, i32 count, const Workbook* book, const RichStringArray* table) {
    ZipBeginXmlPart(w, u"xl/sharedStrings.xml", 8);
    PartWriteAscii(w, "<sst");
    PartWriteAttr(w, "xmlns", NsSpreadsheetMain);
    PartWriteAttrInt(w, "count", count);
    PartWriteAttrInt(w, "uniqueCount", table->count);
    PartWriteAscii(w, ">");
    for (i32 i = 0; i < table->count; ++i) WriteSi(w, book, table->data[i]);
    PartWriteAscii(w, "</sst>");
    ZipEndPart(w);
}
