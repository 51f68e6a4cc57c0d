// Texts packed among others (the texts a reader stores in its cells): they
// behave as any counted text (copies share, a shared text written in place
// is first made the writer's own, a grown text moves to a block of its
// own), a chunk goes back with its last text (on whichever thread lets it
// go), and a text too long for a packed block or one that cannot be had is
// stored as a heap text or #N/A.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/memory.h"
#include "model/cellvalue.h"
#include "model/textarena.h"

namespace {

std::u16string Numbered(i32 k) {
    std::u16string s = u"t";
    for (char c : std::to_string(k)) s += char16_t(c);
    return s;
}

TEST(PackedText, BehavesAsACountedText) {
    CellValue a{}, b{};
    SetStringPacked(&a, u"packed text", 6);
    ASSERT_EQ(ValString, a.tag);
    EXPECT_EQ(std::u16string(a.text), u"packed");
    EXPECT_EQ(ValueTextLength(a.text), 6u);
    EXPECT_EQ(ValueTextBytes(a.text), 20u); // four-byte header, six units and the terminator
    CopyValue(&b, &a);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(ValueTextHolders(a.text), 2u);
    // Written in place: the shared text is first made b's own.
    char16_t* w = ValueTextWritable(&b);
    ASSERT_NE(nullptr, w);
    w[0] = u'P';
    EXPECT_EQ(std::u16string(a.text), u"packed");
    EXPECT_EQ(std::u16string(b.text), u"Packed");
    // A text of one holder is written where it is.
    const char16_t* before = a.text;
    ValueTextWritable(&a)[1] = u'A';
    EXPECT_EQ(before, a.text);
    EXPECT_EQ(std::u16string(a.text), u"pAcked");
    // Grown, it keeps its units in a heap block.
    SetStringPacked(&b, u"abc", 3);
    char16_t* taken = const_cast<char16_t*>(b.text); // b's holder, taken over
    b = CellValue{};
    char16_t* grown = ResizeValueText(taken, 1000);
    ASSERT_NE(nullptr, grown);
    EXPECT_EQ(std::u16string(grown, 3), u"abc");
    EXPECT_EQ(grown[1000], 0);
    SetStringCounted(&b, grown);
    EXPECT_EQ(ValueTextLength(b.text), 1000u);
    // A value given its own packed text as the source.
    SetStringPacked(&a, a.text + 1, 3);
    EXPECT_EQ(std::u16string(a.text), u"Ack");
    ClearValue(&a);
    ClearValue(&b);
}

TEST(PackedText, ChunksGoBackWithTheirLastText) {
    const i64 held = PackedChunksHeld();
    const i32 count = 400000; // several chunks
    std::vector<CellValue> values(count);
    for (i32 k = 0; k < count; ++k) {
        const std::u16string t = Numbered(k);
        SetStringPacked(&values[size_t(k)], t.c_str(), u32(t.size()));
    }
    EXPECT_GT(PackedChunksHeld(), held + 2);
    for (i32 k = 0; k < count; ++k) EXPECT_EQ(std::u16string(values[size_t(k)].text), Numbered(k));
    // Given back on another thread, every other one and then the rest; the
    // chunk still being carved stays.
    std::thread([&] {
        for (i32 k = 0; k < count; k += 2) ClearValue(&values[size_t(k)]);
    }).join();
    for (i32 k = 1; k < count; k += 2) ClearValue(&values[size_t(k)]);
    EXPECT_LE(PackedChunksHeld(), held + 1);
    // A thread that ends leaves its chunk: it goes with its last text.
    CellValue kept{};
    std::thread([&] { SetStringPacked(&kept, u"from a thread", 13); }).join();
    EXPECT_EQ(std::u16string(kept.text), u"from a thread");
    ClearValue(&kept);
    EXPECT_LE(PackedChunksHeld(), held + 1);
}

TEST(PackedText, LongTextsAndFailures) {
    std::u16string longText(400, u'x');
    CellValue v{};
    SetStringPacked(&v, longText.c_str(), u32(longText.size()));
    ASSERT_EQ(ValString, v.tag);
    EXPECT_EQ(std::u16string(v.text), longText);
    EXPECT_GT(ValueTextBytes(v.text), 800u);
    SetAllocFailureCountdown(1);
    SetStringPacked(&v, u"short", 5);
    SetAllocFailureCountdown(0);
    EXPECT_EQ(ValError, v.tag);
    EXPECT_EQ(ErrNA, v.error);
    SetStringPacked(&v, u"", 0);
    ASSERT_EQ(ValString, v.tag);
    EXPECT_EQ(v.text[0], 0);
    ClearValue(&v);
}

// A packed text counts its holders in 16 bits: the copy beyond them gets a
// block of its own, and the text goes with its last holder.  A heap text
// whose length has its low half's top bit set is not taken for a packed one.
TEST(PackedText, HolderCountStopsAtItsLargest) {
    CellValue first{};
    SetStringPacked(&first, u"shared", 6);
    std::vector<CellValue> copies(65534);
    for (CellValue& c : copies) CopyValue(&c, &first);
    EXPECT_EQ(ValueTextHolders(first.text), 65535u);
    CellValue more{};
    CopyValue(&more, &first);
    ASSERT_EQ(ValString, more.tag);
    EXPECT_NE(more.text, first.text);
    EXPECT_EQ(std::u16string(more.text), u"shared");
    EXPECT_EQ(ValueTextHolders(more.text), 1u);
    for (CellValue& c : copies) ClearValue(&c);
    EXPECT_EQ(ValueTextHolders(first.text), 1u);
    ClearValue(&first);
    ClearValue(&more);

    const std::u16string longText(40000, u'y');
    CellValue heap{};
    SetStringN(&heap, longText.c_str(), u32(longText.size()));
    ASSERT_EQ(ValString, heap.tag);
    EXPECT_EQ(ValueTextLength(heap.text), 40000u);
    EXPECT_GT(ValueTextBytes(heap.text), 80000u);
    CopyValue(&more, &heap);
    EXPECT_EQ(more.text, heap.text);
    EXPECT_EQ(ValueTextHolders(heap.text), 2u);
    ClearValue(&more);
    ClearValue(&heap);
}

} // namespace
