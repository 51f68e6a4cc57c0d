// Texts shared by count: a copy adds a holder, a clear drops one, the last
// holder frees the block (AddressSanitizer catches a block freed early or
// twice), and a text written in place is first made the writer's own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "model/cell.h"
#include "model/cellvalue.h"

namespace {

TEST(SharedText, CopiesCountAndTheLastClearFrees) {
    CellValue a{}, b{}, c{};
    SetString(&a, u"shared");
    CopyValue(&b, &a);
    CopyValue(&c, &b);
    EXPECT_EQ(a.text, c.text);
    EXPECT_EQ(ValueTextHolders(a.text), 3u);
    EXPECT_EQ(ValueTextLength(a.text), 6u);
    // Giving one holder another value leaves the others' text.
    SetNumber(&a, 1);
    EXPECT_EQ(ValueTextHolders(b.text), 2u);
    SetString(&b, u"other");
    EXPECT_EQ(std::u16string(c.text), u"shared");
    EXPECT_EQ(ValueTextHolders(c.text), 1u);
    // A value copied onto itself through the holders keeps its text.
    CopyValue(&a, &c);
    SetString(&c, c.text);
    EXPECT_EQ(std::u16string(c.text), u"shared");
    EXPECT_NE(a.text, c.text);
    SwapValues(&a, &b);
    EXPECT_EQ(std::u16string(a.text), u"other");
    for (CellValue* v : {&a, &b, &c}) ClearValue(v);
}

TEST(SharedText, WritingInPlaceCopiesASharedText) {
    CellValue a{}, b{};
    SetString(&a, u"abc");
    const char16_t* own = a.text;
    EXPECT_EQ(ValueTextWritable(&a), own); // the only holder writes in place
    CopyValue(&b, &a);
    char16_t* w = ValueTextWritable(&b);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w, own);
    w[0] = u'X';
    EXPECT_EQ(std::u16string(a.text), u"abc");
    EXPECT_EQ(std::u16string(b.text), u"Xbc");
    EXPECT_EQ(ValueTextHolders(a.text), 1u);
    SetNumber(&b, 2);
    EXPECT_EQ(ValueTextWritable(&b), nullptr);
    ClearValue(&a);
}

TEST(SharedText, SettersAndMemoryFailure) {
    CellValue v{};
    SetString(&v, nullptr);
    ASSERT_EQ(v.tag, ValString);
    EXPECT_EQ(v.text[0], 0);
    SetStringN(&v, u"abcdef", 3);
    EXPECT_EQ(std::u16string(v.text), u"abc");
    EXPECT_EQ(ValueTextLength(v.text), 3u);
    // A plain heap text given to the value is copied and freed.
    char16_t* heap = nullptr;
    ASSERT_TRUE(SetWideString(&heap, u"heap"));
    SetStringOwned(&v, heap);
    EXPECT_EQ(std::u16string(v.text), u"heap");
    // A copy only counts: it needs no memory.
    CellValue copy{};
    SetAllocFailureCountdown(1);
    CopyValue(&copy, &v);
    SetAllocFailureCountdown(0);
    EXPECT_EQ(copy.tag, ValString);
    // A new text that finds no memory is #N/A.
    const i32 reports = OutOfMemoryReports();
    SetAllocFailureCountdown(1);
    SetString(&v, u"no room");
    SetAllocFailureCountdown(0);
    EXPECT_EQ(v.tag, ValError);
    EXPECT_EQ(v.error, ErrNA);
    EXPECT_EQ(OutOfMemoryReports(), reports + 1);
    EXPECT_EQ(ValueTextHolders(copy.text), 1u);
    ClearValue(&copy);
    ClearValue(&v);
}

TEST(SharedText, ATableOfTextsIsMadeOnceAndLetGo) {
    RichStringArray list{};
    for (const char16_t* t : {u"first", static_cast<const char16_t*>(nullptr), u"third"}) {
        RichString* s = NewRichString();
        if (t != nullptr) SetWideString(&s->text, t);
        RichStringArrayAppend(&list, s);
    }
    SharedTextCache cache{};
    const CellValue* first = SharedTextValue(&cache, &list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SharedTextValue(&cache, &list, 0), first);
    EXPECT_EQ(std::u16string(SharedTextValue(&cache, &list, 1)->text), u"");
    EXPECT_EQ(SharedTextValue(&cache, &list, 3), nullptr);
    EXPECT_EQ(SharedTextValue(&cache, &list, -1), nullptr);
    // Cells take the table's text; the table's clear leaves them holding it.
    CellArray cells{};
    for (i32 r = 0; r < 3; ++r) ASSERT_NE(CellArrayAppendNew(&cells, {r, 0}, 0, first, nullptr, nullptr), nullptr);
    Cell* copy = NewCell();
    CopyCell(copy, cells.data[2]);
    EXPECT_EQ(ValueTextHolders(first->text), 5u);
    ClearSharedTextCache(&cache);
    EXPECT_EQ(cache.count, 0);
    const char16_t* held = cells.data[0]->value.text;
    EXPECT_EQ(ValueTextHolders(held), 4u);
    FreeCell(&copy);
    EXPECT_EQ(ValueTextHolders(held), 3u);
    EXPECT_EQ(std::u16string(cells.data[1]->value.text), u"first");
    CellArrayClear(&cells, 1);
    RichStringArrayClear(&list, 1);
}

} // namespace
