// What the writers of every substream share: the BOF record that opens a
// substream (BIFF8, or BIFF5 and BIFF7 after the writer's version) and the
// EXTERNSHEET list the older versions keep per substream.  Relies on the
// record writer of biffrecords.h and the extern lists of model/externref.h.
#include "formats/biff/biff8write.h"
#include "model/externref.h"

namespace {

// Rank of an entry in the order the format keeps.
i32 EntryRank(const SupBook* b) {
    // Classes 2 and 3 share a rank, so the sort does not put one before the other.
    i32 r = ClassifySupBook(b);
    return r == 3 ? 2 : r;
}

} // namespace

void WriteBiff8Bof(BiffWriter* w, u32 dt) {
    BiffBeginRecord(w, BiffBof);
    BiffPutU16(w, 0x0600);
    BiffPutU16(w, dt);
    BiffPutU16(w, 5618);
    BiffPutU16(w, 1996);
    BiffPutU32(w, 0xC9);
    BiffPutU32(w, 6);
    BiffEndRecord(w);
}

void WriteBiffBof(Biff8Write* s, u32 dt) {
    if (!BiffWriteIsOld(s)) {
        WriteBiff8Bof(&s->w, dt);
        return;
    }
    i32 biff7 = s->version == 7;
    BiffBeginRecord(&s->w, BiffBof);
    // This form is four words, 8 bytes in all, against 16 for BIFF8.
    BiffPutU16(&s->w, biff7 && dt != BofGlobals ? 0x0600 : 0x0500);
    BiffPutU16(&s->w, dt);
    BiffPutU16(&s->w, biff7 ? 6818 : 2412);
    BiffPutU16(&s->w, biff7 ? 1996 : 1993);
    BiffEndRecord(&s->w);
}

// Sorts s->externs in place, so a position in the list noted before the call may name another
// entry afterwards.
void Biff5WriteExternSheets(Biff8Write* s) {
    SupBookArray* list = &s->externs;
    for (i32 i = 0; i + 1 < list->count; ++i) {
        i32 best = i;
        // Only a strictly lower rank replaces the best, so entries already in order are not
        // swapped.
        for (i32 j = i + 1; j < list->count; ++j)
            if (EntryRank(list->data[j]) < EntryRank(list->data[best])) best = j;
        if (best == i) continue;
        SupBook* t = list->data[i];
        list->data[i] = list->data[best];
        list->data[best] = t;
        // A name's word can hold the 1-based position of a list entry, so each swap is repeated in
        // the names of the whole list. Swapping entries 1 and 3 turns word 1 into 3 and 3 into 1;
        // word 0 matches neither.
        for (i32 k = 0; k < list->count; ++k) {
            ExternNameArray* names = &list->data[k]->names;
            for (i32 m = 0; m < names->count; ++m) {
                if (names->data[m]->word == u32(i + 1))
                    names->data[m]->word = u32(best + 1);
                else if (names->data[m]->word == u32(best + 1))
                    names->data[m]->word = u32(i + 1);
            }
        }
    }
    if (list->count == 0) return;
    BiffWriter* w = &s->w;
    WriteRecordU16(w, 0x0016, u32(list->count));
    for (i32 i = 0; i < list->count; ++i) {
        const SupBook* b = list->data[i];
        BiffBeginRecord(w, BiffExternSheet);
        switch (b->bookNumber) {
            // The low byte goes first: a length of 1, then the mark. Biff5ReadExternSheet turns
            // the marks 4, 0x3A and 0 back into book numbers 1, 2 and 3.
            case 1: BiffPutU16(w, 0x0401); break;
            case 2: BiffPutU16(w, 0x3A01); break;
            case 3: BiffPutU16(w, 0x0001); break;
            default: {
                const char16_t* text = b->name != nullptr ? b->name : u"";
                u32 n = BiffAnsiLength(s->book, text, 255);
                // A leading character 3 is written but not counted: a text of 7 bytes that starts
                // with it gets the count 6. Biff5ReadExternSheet adds the one back.
                BiffPutU8(w, text[0] == 3 && n > 0 ? n - 1 : n);
                BiffPutAnsi(w, s->book, text, 0, 255);
                break;
            }
        }
        BiffEndRecord(w);
        for (i32 k = 0; k < b->names.count; ++k) {
            const ExternName* e = b->names.data[k];
            BiffBeginRecord(w, BiffExternName);
            BiffPutU16(w, 0);
            BiffPutU16(w, e->word & 0xFFFF);
            BiffPutU16(w, 0);
            BiffPutAnsi(w, s->book, e->name, 1, 255);
            BiffPutU16(w, 2);
            BiffPutU8(w, 0x1C);
            BiffPutU8(w, 0x17);
            BiffEndRecord(w);
        }
    }
}

