// Text runs, their packed form and rich strings.
#include "foundation/richtext.h"

#include <cstring>

#include "foundation/memory.h"
#include "platform/wcrt.h"

// Run records are allocated one at a time and held by pointer in a TextRunArray, and the functions
// below build, cut, merge, compare and pack such lists. SplitTextRunsAround and
// TextRunArrayNormalize are counterparts: the first cuts runs at the bounds of a range, the second
// drops empty runs and joins neighbours that have the same font. The packed form carries its own
// count, from which its size is worked out. A rich string can let go of its text in two ways, by
// freeing it or by forgetting it.
TextRun* NewTextRun() {
    TextRun* r = nullptr;
    AllocZeroed(&r, sizeof(TextRun));
    return r;
}

void FreeTextRun(TextRun** slot) { FreeBlock(slot); }

void ClearTextRun(TextRun* r) {
    if (r != nullptr) *r = TextRun{};
}

void CopyTextRun(TextRun* dst, const TextRun* src) {
    if (src != nullptr) *dst = *src;
}

i32 TextRunArrayAppendRun(TextRunArray* runs, i32 position, i32 font) {
    TextRun* r = NewTextRun();
    if (r == nullptr) return 0;
    r->position = position;
    r->font = font;
    i32 n = TextRunArrayAppend(runs, r);
    // The list did not take the record, so it is still owned here. The 0 makes UnpackTextRuns
    // stop.
    if (n == 0) FreeTextRun(&r);
    return n;
}

static void PutU16(u8* p, u32 v) {
    p[0] = u8(v);
    p[1] = u8(v >> 8);
}

static i32 GetI16(const u8* p) { return i16(u16(p[0] | (p[1] << 8))); }

u8* PackTextRuns(const TextRunArray* runs) {
    if (runs == nullptr || runs->count == 0) return nullptr;
    // GetI16 reads the count back as signed, so 0x8000 runs would come back negative and count as
    // none. Runs past the cap are not packed.
    i32 n = runs->count > 0x7FFF ? 0x7FFF : runs->count;
    u8* block = nullptr;
    if (!AllocBlock(&block, u32(2 + 4 * n))) return nullptr;
    PutU16(block, u32(n));
    for (i32 k = 0; k < n; ++k) {
        PutU16(block + 2 + 4 * k, u32(runs->data[k]->position));
        PutU16(block + 4 + 4 * k, u32(runs->data[k]->font));
    }
    return block;
}

void UnpackTextRuns(const u8* block, TextRunArray* runs) {
    if (block == nullptr) return;
    i32 n = GetI16(block);
    if (n <= 0) return;
    TextRunArrayReserve(runs, runs->count + n);
    for (i32 k = 0; k < n; ++k)
        if (!TextRunArrayAppendRun(runs, GetI16(block + 2 + 4 * k), GetI16(block + 4 + 4 * k))) return;
}

u32 PackedRunsBytes(const u8* block) {
    if (block == nullptr) return 0;
    i32 n = GetI16(block);
    // Three runs give 2 + 4 * 3 = 14 bytes. A count of zero or less still occupies its own two
    // bytes.
    return n > 0 ? u32(2 + 4 * n) : 2;
}

void SplitTextRunsAround(TextRunArray* runs, i32 baseFont, i32 length, i32 first, i32 end) {
    if (runs->count == 0 || runs->data[0]->position > 0) {
        TextRun* head = NewTextRun();
        if (head != nullptr) {
            head->position = 0;
            head->font = baseFont;
            if (!TextRunArrayInsert(runs, 0, head)) FreeTextRun(&head);
        }
    }
    auto split = [&](i32 position) {
        if (position <= 0 || position >= length) return;
        i32 i = 0;
        i32 font = baseFont;
        // The new run repeats the font in force just before the position, so a cut changes nothing
        // visible: runs {0, font 1} and {10, font 2} cut at 4 gain {4, font 1} at index 1.
        for (; i < runs->count && runs->data[i]->position < position; ++i) font = runs->data[i]->font;
        if (i < runs->count && runs->data[i]->position == position) return;
        TextRun* r = NewTextRun();
        if (r == nullptr) return;
        r->position = position;
        r->font = font;
        if (!TextRunArrayInsert(runs, i, r)) FreeTextRun(&r);
    };
    split(first);
    split(end);
}

void TextRunArrayNormalize(TextRunArray* runs, i32 textLength) {
    // Going backwards keeps the indices still to visit valid after a delete. Of two runs at one
    // position the later one stays.
    for (i32 i = runs->count - 1; i >= 0; --i) {
        i32 next = i + 1 < runs->count ? runs->data[i + 1]->position : textLength;
        if (runs->data[i]->position == next) TextRunArrayDelete(runs, i);
    }
    // This has to follow the first pass, which can bring equal fonts together: {0, font 1}, {4,
    // font 2}, {4, font 1} loses its middle run there and its last one here.
    for (i32 i = runs->count - 1; i >= 1; --i)
        if (runs->data[i]->font == runs->data[i - 1]->font) TextRunArrayDelete(runs, i);
}

i32 TextRunArrayCompare(const TextRunArray* a, const TextRunArray* b) {
    if (a->count != b->count || a->count == 0) return a->count - b->count;
    for (i32 i = 0; i < a->count; ++i) {
        if (a->data[i]->position != b->data[i]->position) return a->data[i]->position - b->data[i]->position;
        if (a->data[i]->font != b->data[i]->font) return a->data[i]->font - b->data[i]->font;
    }
    return 0;
}

u8* CopyPackedRuns(const u8* src) {
    if (src == nullptr) return nullptr;
    u32 n = PackedRunsBytes(src);
    u8* copy = nullptr;
    if (AllocBlock(&copy, n)) memcpy(copy, src, n);
    return copy;
}

void TrimTextRuns(TextRunArray* runs, const char16_t* text) {
    i32 length = text != nullptr ? i32(wcslen(text)) : 0;
    for (i32 i = runs->count - 1; i >= 0; --i)
        if (runs->data[i]->position >= length) TextRunArrayDelete(runs, i);
}

i32 TakeBaseFontOfRuns(TextRunArray* runs, const char16_t* text) {
    if (runs->count == 0) return -1;
    const i32 base = runs->data[0]->font;
    TextRunArrayDelete(runs, 0);
    TrimTextRuns(runs, text);
    i32 last = base;
    // The index moves only past a kept run, since a delete brings the next run to the same index.
    // With base font 1, the fonts 1, 2, 2, 3 shrink to 2, 3.
    for (i32 i = 0; i < runs->count;)
        if (runs->data[i]->font == last) {
            TextRunArrayDelete(runs, i);
        } else {
            last = runs->data[i]->font;
            ++i;
        }
    return base;
}

RichString* NewRichString() {
    RichString* s = nullptr;
    AllocZeroed(&s, sizeof(RichString));
    return s;
}

void FreeRichString(RichString** slot) {
    if (*slot == nullptr) return;
    ClearRichString(*slot);
    FreeBlock(slot);
}

void ClearRichString(RichString* s) {
    if (s == nullptr) return;
    FreeBlock(&s->text);
    TextRunArrayClear(&s->runs, 1);
}

void ReleaseRichString(RichString* s) {
    if (s == nullptr) return;
    s->text = nullptr;
    TextRunArrayClear(&s->runs, 1);
}

i32 CompareRichStrings(const RichString* a, const RichString* b) {
    const char16_t* x = a->text != nullptr ? a->text : u"";
    const char16_t* y = b->text != nullptr ? b->text : u"";
    i32 c = wcscmp(x, y);
    if (c != 0) return c;
    // Runs decide only between equal texts.
    return TextRunArrayCompare(&a->runs, &b->runs);
}

void RichStringArrayClear(RichStringArray* a, i32 release) {
    if (a == nullptr) return;
    GrowArrayClearRecords<RichString>(a, release, FreeRichString);
}

void RichStringArrayRelease(RichStringArray* a, i32 release) {
    if (a == nullptr) return;
    for (i32 i = 0; i < a->count; ++i) {
        // The runs hang off the entry, so they go before its block does.
        ReleaseRichString(a->data[i]);
        FreeBlock(&a->data[i]);
    }
    GrowArrayClearPlain(a, release);
}
