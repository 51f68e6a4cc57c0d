// The foundation's small records: families on populated records, flag
// accessors, text runs, page setup and the paper table.
#include "foundation/pagesetup.h"
#include "foundation/records.h"
#include "foundation/richtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/memory.h"

namespace {

TEST(RecordsTest, RowPropsAndRowInfo) {
    RowProps a{}, b{};
    EXPECT_TRUE(EqualRowProps(&a, &b));
    a = RowProps{300, 1, 1, 3, 1, 1, 7};
    CopyRowProps(&b, &a);
    EXPECT_TRUE(EqualRowProps(&a, &b));
    // A difference in a single field is enough to make two records unequal.
    b.format = 8;
    EXPECT_FALSE(EqualRowProps(&a, &b));

    RowInfoArray rows{}, copy{};
    RowInfo* r = NewRowInfo();
    r->row = 12;
    r->props = a;
    RowInfoArrayAppend(&rows, r);
    RowInfoArrayCopy(&copy, &rows);
    ASSERT_EQ(copy.count, 1);
    // The arrays hold pointers, so a copy needs records of its own. Sharing them would tie the two
    // arrays together when each is cleared below.
    EXPECT_NE(copy.data[0], rows.data[0]);
    EXPECT_EQ(copy.data[0]->row, 12);
    EXPECT_TRUE(EqualRowProps(&copy.data[0]->props, &a));
    RowInfoArrayClear(&rows, 1);
    RowInfoArrayClear(&copy, 1);
    // Freeing takes the address of the pointer and accepts a null one.
    RowInfo* none = nullptr;
    FreeRowInfo(&none);
}

TEST(RecordsTest, FlipFlagsReturnTheOldFlags) {
    DrawingObjectHead h{5, 1};
    // The return value is the flag word as it stood before the call, here the initial 1, so a
    // caller can restore it.
    EXPECT_EQ(EnableObjectFlipH(&h), 1u);
    EXPECT_TRUE(IsObjectFlipH(&h));
    EXPECT_TRUE(IsObjectNotFlipV(&h));
    // The vertical flip was off, so one toggle turns it on. The horizontal bit is cleared
    // separately afterwards.
    ToggleObjectFlipV(&h);
    EXPECT_TRUE(IsObjectFlipV(&h));
    SetObjectFlipH(&h, 0);
    EXPECT_FALSE(IsObjectFlipH(&h));
    DrawingObjectHead c{};
    CopyDrawingObjectHead(&c, &h);
    EXPECT_EQ(c.flags, h.flags);
    GridPos p{1, 2}, q{3, 4};
    SwapGridPos(&p, &q);
    EXPECT_EQ(p.index, 3);
    // Both fields must move in the swap: q takes the index 1 and the fraction 2 that p held.
    EXPECT_EQ(q.fraction, 2);
}

TEST(RecordsTest, ShapePropCopiesComplexBlocks) {
    ShapeProp* p = NewShapeProp();
    p->id = 325;
    // The block is a header of 6 bytes followed by 3 elements of 4 bytes, 6 + 12 = 18. Its size is
    // worked out from the header, so the header must be filled in before the block is measured or
    // copied.
    ASSERT_TRUE(AllocZeroed(&p->data, 18));
    p->data[0] = 3;                       // three elements
    p->data[4] = 0xF0, p->data[5] = 0xFF; // of 4 bytes each
    // A mark in the very last byte lets the comparison below notice a copy that stops short.
    p->data[17] = 0xAB;
    EXPECT_EQ(ShapePropBlockBytes(p->data), 18u);
    ShapeProp* q = NewShapeProp();
    CopyShapeProp(q, p);
    ASSERT_NE(q->data, p->data);
    EXPECT_EQ(memcmp(q->data, p->data, 18), 0);
    // This property carries a plain number and no block, so copying it only has to bring the value
    // across.
    ShapeProp plain{0x4000 | 12, {}};
    plain.value = 99;
    ShapeProp r{};
    CopyShapeProp(&r, &plain);
    EXPECT_EQ(r.value, 99u);
    FreeShapeProp(&p);
    FreeShapeProp(&q);
    // Freeing through the address also nulls the caller's pointer.
    EXPECT_EQ(p, nullptr);
}

TEST(RecordsTest, PrinterSettingsCopyAndEqual) {
    PrinterSettings* a = NewPrinterSettings();
    SetWideString(&a->deviceName, u"Printer");
    SetWideString(&a->formName, u"A4");
    a->paperSize = 9;
    // This is the length of the extra block allocated next. The two have to agree, since the block
    // carries no length of its own.
    a->driverExtra = 4;
    ASSERT_TRUE(AllocBlock(&a->extraData, 4));
    memcpy(a->extraData, "wxyz", 4);
    PrinterSettings* b = NewPrinterSettings();
    CopyPrinterSettings(b, a);
    EXPECT_TRUE(PrinterSettingsEqual(a, b));
    EXPECT_NE(a->deviceName, b->deviceName);
    // Changing one byte in b shows two things: the block's contents take part in the comparison,
    // and b does not share the block with a. With a shared block the records would still be equal.
    b->extraData[0] = 'W';
    EXPECT_FALSE(PrinterSettingsEqual(a, b));
    FreePrinterSettings(&a);
    FreePrinterSettings(&b);
}

TEST(RecordsTest, HooksAndFormControlPropsRelease) {
    XlmSheetHook* h = NewXlmSheetHook();
    SetWideString(&h->sheetName, u"Sheet1");
    SetWideString(&h->macroRef, u"Macro1!A1");
    h->activate = 1;
    XlmSheetHookArray hooks{};
    // The array takes over the record, which is why h is not freed on its own and only the array
    // is cleared.
    XlmSheetHookArrayAppend(&hooks, h);
    XlmSheetHookArrayClear(&hooks, 1);
    FormControlProps* f = NewFormControlProps();
    SetWideString(&f->checked, u"Checked");
    SetWideString(&f->clientText4, u"x");
    f->clientWord2 = 3;
    // Clearing drops the texts and zeroes the numbers but leaves the record itself allocated, so
    // it still has to be freed.
    ClearFormControlProps(f);
    EXPECT_EQ(f->checked, nullptr);
    EXPECT_EQ(f->clientWord2, 0u);
    FreeFormControlProps(&f);
    ClearDropDownState(&OpenDropDown);
    // A cleared state has the index -1, not 0, so zeroing this shared record would not be the same
    // as clearing it.
    EXPECT_EQ(OpenDropDown.objectIndex, -1);
}

TEST(RichTextTest, PackUnpackRoundTrip) {
    TextRunArray runs{}, back{};
    TextRunArrayAppendRun(&runs, 0, 3);
    TextRunArrayAppendRun(&runs, 5, 1);
    u8* block = PackTextRuns(&runs);
    // The packed form is a 16-bit count, then a 16-bit position and font for each run, low byte
    // first. Two runs take 2 + 2 * 4 = 10 bytes: count 2, then (0, 3) and (5, 1).
    const u8 expected[] = {2, 0, 0, 0, 3, 0, 5, 0, 1, 0};
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(memcmp(block, expected, 10), 0);
    UnpackTextRuns(block, &back);
    EXPECT_EQ(TextRunArrayCompare(&runs, &back), 0);
    // No length is passed, so the copy has to work out the size from the count at the front of the
    // block.
    u8* copy = CopyPackedRuns(block);
    EXPECT_EQ(memcmp(copy, expected, 10), 0);
    FreeBlock(&copy);
    FreeBlock(&block);
    // Null is the packed form of no runs, in both directions: an empty array packs to null, and
    // null unpacks to an empty array.
    TextRunArray empty{};
    EXPECT_EQ(PackTextRuns(&empty), nullptr);
    UnpackTextRuns(nullptr, &empty);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(TextRunArrayCompare(&empty, &empty), 0);
    TextRunArrayClear(&runs, 1);
    TextRunArrayClear(&back, 1);
}

TEST(RichTextTest, NormalizeAndTrim) {
    TextRunArray runs{};
    for (auto [p, f] : {std::pair{0, 1}, {4, 1}, {4, 2}, {9, 2}}) TextRunArrayAppendRun(&runs, p, f);
    // The text length is 9. Of the two runs at position 4 the later one wins, and the run at 9
    // goes because it starts at the end of the text and repeats font 2. What remains is (0, 1) and
    // (4, 2).
    TextRunArrayNormalize(&runs, 9);
    ASSERT_EQ(runs.count, 2);
    EXPECT_EQ(runs.data[1]->position, 4);
    EXPECT_EQ(runs.data[1]->font, 2);
    TextRunArrayClear(&runs, 1);

    TextRunArrayAppendRun(&runs, 0, 1);
    TextRunArrayAppendRun(&runs, 3, 1);
    // The run at 3 repeats font 1 and changes nothing, so it merges into the run at 0.
    TextRunArrayNormalize(&runs, 9);
    EXPECT_EQ(runs.count, 1);
    TextRunArrayAppendRun(&runs, 5, 2);
    TextRunArrayAppendRun(&runs, 7, 3);
    // The text has 6 characters: the run at 5 still covers the last one, while the run at 7 starts
    // past the end and is dropped.
    TrimTextRuns(&runs, u"abcdef");
    EXPECT_EQ(runs.count, 2);
    TextRunArrayClear(&runs, 1);
}

TEST(RichTextTest, RichStringsCompareTextThenRuns) {
    RichString* a = NewRichString();
    RichString* b = NewRichString();
    SetWideString(&a->text, u"abc");
    SetWideString(&b->text, u"abc");
    EXPECT_EQ(CompareRichStrings(a, b), 0);
    // The texts stay equal, so only the run added to b can make the comparison differ.
    TextRunArrayAppendRun(&b->runs, 0, 2);
    EXPECT_NE(CompareRichStrings(a, b), 0);
    RichStringArray list{};
    RichStringArrayAppend(&list, a);
    RichStringArrayAppend(&list, b);
    RichStringArrayClear(&list, 1);

    char16_t borrowed[] = u"kept";
    RichString* c = NewRichString();
    // The text points at a local array, so it must not be freed with the record. That is why this
    // list is released and not cleared as the one above was.
    c->text = borrowed;
    TextRunArrayAppendRun(&c->runs, 0, 1);
    RichStringArrayAppend(&list, c);
    RichStringArrayRelease(&list, 1);
    EXPECT_EQ(std::u16string(borrowed), u"kept");
}

TEST(PageSetupTest, DefaultsCopyAndPaperTable) {
    SheetPageSetup p;
    // The record starts uninitialised, so this call also has to set its pointers before
    // SetWideString or the clearing calls use them.
    SetPageSetupDefaults(&p);
    EXPECT_EQ(p.scale, 100u);
    EXPECT_EQ(p.copies, 1u);
    EXPECT_DOUBLE_EQ(p.leftMargin, 0.393701);
    SetWideString(&p.header, u"&P");
    p.printerSettings = NewPrinterSettings();
    p.printerSettings->paperSize = 9;
    SheetPageSetup q{};
    CopySheetPageSetup(&q, &p);
    EXPECT_NE(q.header, p.header);
    ASSERT_NE(q.printerSettings, nullptr);
    EXPECT_NE(q.printerSettings, p.printerSettings);
    EXPECT_EQ(q.printerSettings->paperSize, 9u);

    SheetPageSetup bare;
    SetPageSetupDefaults(&bare);
    FreeBlock(&q.header);          // Copy overwrites; callers clear the texts first
    CopySheetPageSetup(&q, &bare); // without printer settings: the destination's stay
    EXPECT_NE(q.printerSettings, nullptr);
    ClearSheetPageSetup(&q);
    ClearSheetPageSetup(&p);
    EXPECT_EQ(p.header, nullptr);

    // The lookup turns a paper code into a table index. Up to the gap a code sits at code - 1, but
    // 48 and 49 have no entry, so later codes must be looked up and not computed.
    EXPECT_EQ(FindPaperSize(9), 8);
    EXPECT_EQ(FindPaperSize(48), -1);
    EXPECT_EQ(FindPaperSize(49), -1);
    EXPECT_EQ(FindPaperSize(118), PaperSizeCount - 1);
    EXPECT_EQ(PaperSizes[0].width, 12240);
    EXPECT_EQ(PaperSizes[0].height, 15840);
    EXPECT_EQ(PaperSizes[8].height, 16838);
    // 148 mm * 1440 / 25.4 = 8390.55, which rounds to 8391 twips.
    EXPECT_EQ(PaperSizes[FindPaperSize(11)].width, 8391); // 148 mm
    // A4 is 595.28 x 841.89 points; Letter 612 x 792; Letter Plus's 12.69 in
    // are its twips.
    EXPECT_NEAR(PaperSidePoints(PaperSizes[FindPaperSize(9)].width), 595.28, 0.005);
    // The stored 16838 twips would give 841.90 points, outside the tolerance. The result has to
    // follow the 297 mm behind them: 297 / 25.4 * 72 = 841.89.
    EXPECT_NEAR(PaperSidePoints(PaperSizes[FindPaperSize(9)].height), 841.89, 0.005);
    EXPECT_EQ(PaperSidePoints(PaperSizes[0].width), 612.0);
    EXPECT_EQ(PaperSidePoints(PaperSizes[0].height), 792.0);
    // This side keeps its twips: 18274 * 0.05 = 913.7, not the 913.68 that 12.69 * 72 would give.
    EXPECT_EQ(PaperSidePoints(PaperSizes[FindPaperSize(59)].height), 18274 * 0.05);
    EXPECT_NEAR(PaperSidePoints(PaperSizes[FindPaperSize(19)].width), 279.0, 1e-9); // 3 7/8 in
}

// One length of a paper name: "210", "8 1/2", "12.69".
double NameLength(const std::string& t) {
    double sum = 0;
    size_t i = 0;
    while (i < t.size()) {
        const size_t end = t.find(' ', i) == std::string::npos ? t.size() : t.find(' ', i);
        const std::string part = t.substr(i, end - i);
        const size_t slash = part.find('/');
        // Parts separated by spaces add up and a slash divides, so "8 1/2" gives 8 + 1 / 2 = 8.5.
        sum += slash == std::string::npos ? std::stod(part)
                                          : std::stod(part.substr(0, slash)) / std::stod(part.substr(slash + 1));
        // After the last part this lands past the end of the text, which stops the loop.
        i = end + 1;
    }
    return sum;
}

TEST(PageSetupTest, EveryPaperHasTheSizeItsNameGives) {
    for (i32 i = 0; i < PaperSizeCount; ++i) {
        std::string name;
        for (const char16_t* c = PaperSizes[i].name; *c; ++c) name += char(*c);
        SCOPED_TRACE(name);
        // The search starts at the last opening parenthesis, so neither an earlier one nor an " x
        // " in the name itself can be taken for the dimensions.
        const size_t open = name.rfind('('), by = name.find(" x ", open);
        const size_t unit = name.rfind(' ');
        ASSERT_TRUE(open != std::string::npos && by != std::string::npos);
        // A twip is 1/1440 inch, so a millimetre is 1440 / 25.4, about 56.69 twips. The unit
        // follows the last space, and only its first two letters are compared because a closing
        // parenthesis comes after it.
        const double perUnit = name.compare(unit + 1, 2, "in") == 0 ? 1440.0 : 1440.0 / 25.4;
        double a = NameLength(name.substr(open + 1, by - open - 1)) * perUnit;
        double b = NameLength(name.substr(by + 3, unit - by - 3)) * perUnit;
        if (a > b) std::swap(a, b); // the smaller side first
        // The table holds whole twips, rounded to nearest: 210 mm is 11905.5 and becomes 11906.
        EXPECT_EQ(PaperSizes[i].width, std::lround(a));
        EXPECT_EQ(PaperSizes[i].height, std::lround(b));
    }
}

} // namespace
