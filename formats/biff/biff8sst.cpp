// The BIFF8 shared-string table.  A string's characters may go on in the
// next CONTINUE record, which then starts with a new flag byte (8-bit or
// 16-bit); the formatting runs and the phonetic block that follow the
// characters go on without one.
#include "formats/biff/biff8sst.h"

#include <algorithm>

#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }

// The packed runs of a cell compared as TextRunArrayCompare compares run
// lists: fewer runs first, then by position, then by font.
i32 ComparePackedRuns(const u8* a, const u8* b) {
    // A null list counts as no runs, so two null lists give 0 and the loop below never runs on a
    // null pointer.
    u32 na = a != nullptr ? Get16(a) : 0, nb = b != nullptr ? Get16(b) : 0;
    if (na != nb) return na < nb ? -1 : 1;
    for (u32 i = 0; i < na; ++i) {
        // The packed form is a 16-bit count followed by four bytes a run, position first and font
        // second. The second run thus starts at byte 6, its font at byte 8.
        u32 pa = Get16(a + 2 + 4 * i), pb = Get16(b + 2 + 4 * i);
        if (pa != pb) return pa < pb ? -1 : 1;
        u32 fa = Get16(a + 4 + 4 * i), fb = Get16(b + 4 + 4 * i);
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    return 0;
}

// The one order of the table: CollectSharedStrings groups and sorts by it and FindSharedString
// searches by it, so a change here has to suit both. The runs decide only between equal texts.
i32 CompareTextCells(const Cell* a, const Cell* b) {
    i32 c = wcscmp(a->value.text, b->value.text);
    if (c != 0) return c;
    return ComparePackedRuns(CellTextRuns(a), CellTextRuns(b));
}

// FNV-1a over the text's code units and the packed runs.
u32 ContentHash(const Cell* c) {
    u32 h = 2166136261u;
    // A whole 16-bit unit goes into each step, not its two bytes; the runs below go in byte by
    // byte.
    for (const char16_t* p = c->value.text; *p != 0; ++p) h = (h ^ *p) * 16777619u;
    const u8* runs = CellTextRuns(c);
    if (runs != nullptr)
        for (u32 i = 0, n = 2 + 4 * Get16(runs); i < n; ++i) h = (h ^ runs[i]) * 16777619u;
    return h;
}

i32 TextLength(const char16_t* t) {
    i32 n = 0;
    while (t[n] != 0) ++n;
    return n;
}

// The SST writer's state: the record being filled.
struct SstWriter {
    BiffWriter* w;
    u32 recordStart; // stream position of the record header
    // Kept by hand: code that writes to w directly has to add its bytes here, or Room and the
    // index offsets go wrong.
    u32 fill;        // body bytes so far
};

void StartSstRecord(SstWriter* s, u32 id) {
    // Taken before the header goes out, because the index positions add the header's four bytes to
    // it.
    s->recordStart = BiffPosition(s->w);
    BiffBeginRecord(s->w, id);
    s->fill = 0;
}

u32 Room(const SstWriter* s) { return kBiffMaxBody - s->fill; }

void NextContinue(SstWriter* s) {
    BiffEndRecord(s->w);
    StartSstRecord(s, BiffContinue);
}

// Splits at any byte and puts no flag byte at the start of a new record, which is how ReadPlain
// joins the pieces. Four bytes with one left in the record go out as one and three.
void PutSstBytes(SstWriter* s, const u8* p, u32 n) {
    while (n > 0) {
        if (Room(s) == 0) NextContinue(s);
        u32 take = n < Room(s) ? n : Room(s);
        BiffPutBytes(s->w, p, i32(take));
        s->fill += take;
        p += take;
        n -= take;
    }
}

// The cursor of the reader: a position in the current record of the stream.
struct SstReader {
    BiffStream* s;
    u32 at;
    i32 bad;
};

// Moves to the next CONTINUE record; 0 when there is none.
i32 NextSstRecord(SstReader* r) {
    // The id is looked at first, so a record of another kind is not consumed.
    if (BiffPeekNextId(r->s) != BiffContinue || !BiffNextRecord(r->s)) {
        r->bad = 1;
        return 0;
    }
    r->at = 0;
    return 1;
}

// The cursor can stand past the end, as at 1 in an empty CONTINUE record; the test keeps the
// unsigned subtraction from wrapping.
u32 Left(const SstReader* r) { return r->s->length > r->at ? r->s->length - r->at : 0; }

// Bytes that may cross into the next records (runs, counts, phonetics).
i32 ReadPlain(SstReader* r, u8* out, u32 n) {
    while (n > 0) {
        if (Left(r) == 0 && !NextSstRecord(r)) return 0;
        u32 take = n < Left(r) ? n : Left(r);
        // A null out skips the bytes but still crosses records and still fails at the end of the
        // table.
        if (out != nullptr) {
            for (u32 i = 0; i < take; ++i) out[i] = r->s->body[r->at + i];
            out += take;
        }
        r->at += take;
        n -= take;
    }
    return 1;
}

i32 ReadPlainU16(SstReader* r, u32* v) {
    u8 b[2];
    if (!ReadPlain(r, b, 2)) return 0;
    *v = Get16(b);
    return 1;
}

// Takes the parts in file order: counts and flags, characters, runs, phonetic block. On 0 the
// string may be half filled, and freeing it is left to the caller.
i32 ReadOneString(SstReader* r, RichString* out) {
    u32 count = 0;
    u8 flags = 0;
    if (!ReadPlainU16(r, &count) || !ReadPlain(r, &flags, 1)) return 0;
    u32 runs = 0, phonetic = 0;
    if ((flags & 8) && !ReadPlainU16(r, &runs)) return 0;
    if (flags & 4) {
        u8 b[4];
        if (!ReadPlain(r, b, 4)) return 0;
        phonetic = Get16(b) | (Get16(b + 2) << 16);
    }
    // One unit more for the closing zero. The count has 16 bits, so the size is at most 131072
    // bytes.
    if (!AllocBlock(&out->text, (count + 1) * 2)) return 0;
    u32 wide = flags & 1;
    for (u32 i = 0; i < count;) {
        if (Left(r) == 0) {
            if (!NextSstRecord(r)) return 0;
            // The width is chosen anew in each record, so one string may begin with 8-bit
            // characters and go on with 16-bit ones. An empty record leaves the cursor past its
            // end, and the loop moves on to the next.
            wide = r->s->length > 0 ? r->s->body[0] & 1 : 0;
            r->at = 1;
            continue;
        }
        const u8* p = r->s->body + r->at;
        u32 fit = wide ? Left(r) / 2 : Left(r);
        // A 16-bit character split over two records: the file is damaged.
        if (fit == 0) return r->bad = 1, 0;
        u32 take = count - i < fit ? count - i : fit;
        for (u32 k = 0; k < take; ++k) out->text[i + k] = wide ? char16_t(Get16(p + 2 * k)) : char16_t(p[k]);
        r->at += take * (wide ? 2 : 1);
        i += take;
    }
    out->text[count] = 0;
    for (u32 k = 0; k < runs; ++k) {
        u8 b[4];
        if (!ReadPlain(r, b, 4)) return 0;
        TextRunArrayAppendRun(&out->runs, i32(Get16(b)), BiffFontIndexToInternal(i32(Get16(b + 2))));
    }
    // The phonetic bytes are skipped, not kept, so that the cursor stands at the next string.
    return ReadPlain(r, nullptr, phonetic);
}

} // namespace

i32 IsSharedStringCell(const Cell* cell) { return !CellHasFormula(cell) && cell->value.tag == ValString; }

// The table holds pointers to the cells, not copies of the texts, so it is good only while those
// cells stay in place and unchanged. A book that is not found gives an empty table.
void CollectSharedStrings(i32 book, SharedStringTable* table) {
    *table = SharedStringTable{};
    Workbook* wb = BookAt(book);
    if (wb == nullptr) return;
    GrowArray<const Cell*> cells{};
    for (i32 s = 0; s < wb->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(wb->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i)
            if (IsSharedStringCell(g->cells.data[i]))
                GrowArrayAppend(&cells, static_cast<const Cell*>(g->cells.data[i]));
    }
    table->totalCount = u32(cells.count);
    // A power of two, so that the mask below can stand for a remainder, and at least twice the
    // cell count, so that a free slot always ends the probing. Eight cells keep 16 slots; nine
    // take 32.
    u32 capacity = 16;
    while (capacity < u32(cells.count) * 2) capacity *= 2;
    // Distinct texts are found by a hash of their content, so that only
    // they are sorted, however many cells repeat them.
    IntArray byContent{}, unique{};
    IntArray ofCell{}; // per collected cell: its entry in unique
    IntArrayReserve(&byContent, i32(capacity));
    for (u32 i = 0; i < capacity; ++i) IntArrayAppend(&byContent, -1);
    IntArrayReserve(&ofCell, cells.count);
    for (i32 i = 0; i < cells.count; ++i) {
        const Cell* c = cells.data[i];
        u32 h = ContentHash(c) & (capacity - 1);
        // A slot holds an index into unique, which in turn holds an index into cells. A taken slot
        // with another text sends the search to the next one, round the end if need be.
        while (byContent.data[h] >= 0 && CompareTextCells(cells.data[unique.data[byContent.data[h]]], c) != 0)
            h = (h + 1) & (capacity - 1);
        if (byContent.data[h] < 0) {
            byContent.data[h] = unique.count;
            IntArrayAppend(&unique, i);
        }
        IntArrayAppend(&ofCell, byContent.data[h]);
    }
    // Sort the distinct texts; rank maps a distinct text to its place.
    IntArray order{}, rank{};
    for (i32 k = 0; k < unique.count; ++k) IntArrayAppend(&order, k);
    std::sort(order.data, order.data + order.count, [&](i32 a, i32 b) {
        return CompareTextCells(cells.data[unique.data[a]], cells.data[unique.data[b]]) < 0;
    });
    IntArrayReserve(&rank, unique.count);
    // The count is set before filling because the ranks arrive out of order.
    rank.count = unique.count;
    // Cells "b", "a", "b" give unique {0, 1} and ofCell {0, 1, 0}. Sorting gives order {1, 0} and
    // rank {1, 0}, hence the walk indexes 1, 0, 1.
    for (i32 k = 0; k < order.count; ++k) {
        rank.data[order.data[k]] = k;
        GrowArrayAppend(&table->entries, cells.data[unique.data[order.data[k]]]);
    }
    for (i32 i = 0; i < cells.count; ++i) IntArrayAppend(&table->walkIndexes, rank.data[ofCell.data[i]]);
    table->walk = cells;
    // The walk list now owns the block; emptying cells keeps the clearing below from freeing it.
    cells = GrowArray<const Cell*>{};
    IntArrayClear(&byContent, 1);
    IntArrayClear(&unique, 1);
    IntArrayClear(&ofCell, 1);
    IntArrayClear(&order, 1);
    IntArrayClear(&rank, 1);
    GrowArrayClearPlain(&cells, 1);
}

void FreeSharedStringTable(SharedStringTable* table) {
    GrowArrayClearPlain(&table->entries, 1);
    GrowArrayClearPlain(&table->walk, 1);
    IntArrayClear(&table->walkIndexes, 1);
    table->totalCount = 0;
}

// A hit on the walk moves next on by one. A cell asked for out of turn is searched for instead and
// leaves next where it was.
i32 FindSharedString(const Cell* cell, SharedStringTable* table) {
    if (table->next < table->walk.count && table->walk.data[table->next] == cell)
        return table->walkIndexes.data[table->next++];
    i32 lo = 0, hi = table->entries.count;
    while (lo < hi) {
        i32 mid = lo + (hi - lo) / 2;
        i32 c = CompareTextCells(table->entries.data[mid], cell);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return -1;
}

void WriteBiff8SharedStrings(BiffWriter* w, const SharedStringTable* table) {
    u32 unique = u32(table->entries.count);
    // Rounded up, so the index has at most 1027 entries of 8 bytes and goes out as one record.
    // 10000 strings give 10 a bucket; up to 8216 give the minimum of 8.
    u32 perBucket = (unique + 1026) / 1027;
    if (perBucket < 8) perBucket = 8;
    ByteBuf ext{};
    ByteBufAppendU16(&ext, perBucket);

    SstWriter s{w, 0, 0};
    StartSstRecord(&s, BiffSst);
    BiffPutU32(w, table->totalCount);
    BiffPutU32(w, unique);
    // The two counts went straight to the writer, so their eight bytes are added here.
    s.fill = 8;
    for (u32 n = 0; n < unique; ++n) {
        const Cell* cell = table->entries.data[n];
        const char16_t* text = cell->value.text;
        i32 length = TextLength(text);
        const u8* packed = CellTextRuns(cell);
        u32 runCount = packed != nullptr ? Get16(packed) : 0;
        u32 wide = u32(TextNeedsUnicode(text));
        u8 flags = u8(wide | (runCount > 0 ? 8 : 0));
        u32 header = runCount > 0 ? 5 : 3;
        // Keeps the header whole and at least one character with it, since a flag byte is repeated
        // only between characters.
        if (Room(&s) < header + (wide ? 2 : 1)) NextContinue(&s);
        if (n % perBucket == 0) {
            // First the position in the stream, then the offset from the record's header. For the
            // first string these are recordStart + 12 and 12.
            ByteBufAppendU32(&ext, s.recordStart + 4 + s.fill);
            ByteBufAppendU16(&ext, s.fill + 4);
            ByteBufAppendU16(&ext, 0);
        }
        BiffPutU16(w, u32(length));
        BiffPutU8(w, flags);
        if (runCount > 0) BiffPutU16(w, runCount);
        s.fill += header;
        for (i32 i = 0; i < length;) {
            u32 fit = wide ? Room(&s) / 2 : Room(&s);
            // With 16-bit characters a single free byte also counts as full, so no character is
            // split between records.
            if (fit == 0) {
                NextContinue(&s);
                BiffPutU8(w, flags);
                s.fill = 1;
                continue;
            }
            i32 take = length - i < i32(fit) ? length - i : i32(fit);
            BiffPutChars(w, text + i, take, i32(wide));
            s.fill += u32(take) * (wide ? 2 : 1);
            i += take;
        }
        for (u32 k = 0; k < runCount; ++k) {
            u8 b[4];
            u32 position = Get16(packed + 2 + 4 * k),
                font = u32(BiffFontIndexFromInternal(i32(Get16(packed + 4 + 4 * k))));
            b[0] = u8(position), b[1] = u8(position >> 8), b[2] = u8(font), b[3] = u8(font >> 8);
            PutSstBytes(&s, b, 4);
        }
    }
    BiffEndRecord(w);
    BiffBeginRecord(w, BiffExtSst);
    BiffPutBytes(w, ext.data, ext.count);
    BiffEndRecord(w);
    ByteBufClear(&ext, 1);
}

i32 ReadBiff8SharedStrings(BiffStream* s, RichStringArray* list) {
    BiffField f = BiffBody(s);
    BiffU32(&f);
    u32 unique = BiffU32(&f);
    if (f.bad) return 0;
    // Every string takes at least three bytes of the stream.
    u32 room = (s->size - (s->position - s->length)) / 3;
    // The count comes from the file, so the reservation is capped by what the remaining bytes
    // could hold.
    RichStringArrayReserve(list, i32(unique < room ? unique : room));
    SstReader r{s, 8, 0};
    for (u32 i = 0; i < unique; ++i) {
        RichString* rs = NewRichString();
        if (rs == nullptr) return 0;
        // Strings appended before a failure stay in the list.
        if (!ReadOneString(&r, rs) || !RichStringArrayAppend(list, rs)) {
            FreeRichString(&rs);
            return 0;
        }
    }
    return 1;
}
