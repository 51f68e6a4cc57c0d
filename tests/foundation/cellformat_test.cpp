// Cell formats, number formats and fonts: families and interning.
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/numberformatlist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the lists that let many users share one cell format, number format or font. An intern
// call looks for an equal entry and adds one if there is none; it returns an index for cell
// formats and fonts, but an id for number formats. A shared entry is therefore changed by copying
// it, editing the copy and interning that. The currency symbol and the scratch builder are
// globals, so the test that touches them also restores or clears them.
TEST(CellFormatTest, DefaultsAndFlags) {
    CellFormat* f = NewCellFormat();
    EXPECT_TRUE(IsCellFormatLocked(f));
    EXPECT_EQ(f->verticalAlign, 2u);
    // The setter returns the flags as they were before the call, so the locked bit is still in the
    // result although the format is now unlocked. The wrap call below returns 0 because no flag
    // was left by then.
    EXPECT_EQ(SetCellFormatLocked(f, 0) & CellFormatLocked, CellFormatLocked);
    EXPECT_FALSE(IsCellFormatLocked(f));
    EXPECT_EQ(EnableCellFormatWrapText(f), 0u);
    EXPECT_TRUE(IsCellFormatWrapText(f));
    // No call here turned formulas on: they count as shown while their flag bit is absent.
    EXPECT_TRUE(IsCellFormatFormulaShown(f));
    CellFormat cleared = *f;
    ClearCellFormat(&cleared);
    CellFormat fresh;
    InitCellFormat(&fresh);
    // Clearing does not bring back the values InitCellFormat sets, so it cannot stand in for
    // initialising a record.
    EXPECT_FALSE(CellFormatsEqual(&cleared, &fresh));
    FreeCellFormat(&f);
}

TEST(CellFormatTest, InterningFindsEqualEntries) {
    CellFormatArray list{};
    CellFormat base;
    InitCellFormat(&base);
    EXPECT_EQ(CellFormatArrayIntern(&list, &base), 0);
    EXPECT_EQ(CellFormatArrayIntern(&list, &base), 0);
    EXPECT_EQ(list.count, 1);
    // The edit is made on a copy because index 0 may be held by many users; writing through
    // list.data[0] would change the look for each of them.
    CellFormat bold = *list.data[0];
    bold.font = 3;
    EXPECT_EQ(CellFormatArrayIntern(&list, &bold), 1);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.data[0]->font, 0u); // the shared entry is untouched
    CellFormatArrayClear(&list, 1);
}

// A workbook's list stops at MaxCellFormats (a cell keeps the index in 17
// bits): the append past it is refused and so is the intern of a new look,
// while an entry already there is still found.
TEST(CellFormatTest, TheListStopsAtItsLimit) {
    CellFormatArray list{};
    for (i32 i = 0; i < MaxCellFormats; ++i) {
        CellFormat* f = NewCellFormat();
        // A different font number makes each entry unique, so the intern calls further down match
        // one entry or none.
        f->font = u32(i);
        ASSERT_TRUE(CellFormatTableAppend(&list, f));
    }
    CellFormat* extra = NewCellFormat();
    EXPECT_FALSE(CellFormatTableAppend(&list, extra));
    // A refused append does not take ownership, so the caller still has to free the record.
    // Accepted records belong to the list and go with its clear.
    FreeCellFormat(&extra);
    CellFormat look{};
    InitCellFormat(&look);
    // The loop used font numbers up to MaxCellFormats - 1, so this look equals no entry and would
    // have to be added. Font 7 below matches entry 7, which shows that the search comes before the
    // limit can refuse anything.
    look.font = u32(MaxCellFormats);
    EXPECT_EQ(CellFormatArrayIntern(&list, &look), -1);
    look.font = 7;
    EXPECT_EQ(CellFormatArrayIntern(&list, &look), 7);
    EXPECT_EQ(list.count, MaxCellFormats);
    CellFormatArrayClear(&list, 1);
}

TEST(NumberFormatTest, InternSetAndLookUp) {
    NumberFormatArray list{};
    NumberFormatArrayAddBuiltin(&list, 0, u"General");
    NumberFormatArrayAddBuiltin(&list, 2, u"0.00");
    NumberFormatArrayAddBuiltin(&list, 49, u"@");
    // The result is the id, 2, and not the position, which is 1.
    EXPECT_EQ(NumberFormatArrayIntern(&list, u"0.00"), 2);
    EXPECT_EQ(list.count, 3);
    // New ids carry on after the 49 already in the list: 50 here, the same 50 for the repeat, then
    // 51 and 52.
    EXPECT_EQ(NumberFormatArrayIntern(&list, u"0.000"), 50);
    EXPECT_EQ(NumberFormatArrayIntern(&list, u"0.000"), 50);
    EXPECT_EQ(NumberFormatArrayIntern(&list, u"0.0000"), 51);
    EXPECT_EQ(NumberFormatArrayIntern(&list, u"0.00E+00"), 52);
    EXPECT_EQ(std::u16string(NumberFormatText(&list, 777)), u"General");
    // A failed id search returns count rather than -1, so a caller must compare with count before
    // using the result as a position.
    EXPECT_EQ(NumberFormatArrayFindId(&list, 777), list.count);

    // Position 1 holds id 2. The old pointer is kept to show that setting a text gives the entry a
    // different string instead of writing into the built-in one.
    const char16_t* builtinText = list.data[1]->text;
    ASSERT_TRUE(NumberFormatArraySet(&list, 2, u"0.0"));
    EXPECT_TRUE(IsUserNumberFormat(list.data[1]));
    EXPECT_NE(list.data[1]->text, builtinText);
    EXPECT_EQ(std::u16string(NumberFormatText(&list, 2)), u"0.0");
    // No entry has id 60 yet, so this set adds one.
    ASSERT_TRUE(NumberFormatArraySet(&list, 60, u"x"));
    EXPECT_EQ(std::u16string(NumberFormatText(&list, 60)), u"x");
    NumberFormatArrayClear(&list, 1);
}

TEST(NumberFormatTest, BuildByCategory) {
    NumberFormatArray list{};
    NumberFormatArrayAddBuiltin(&list, 0, u"General");
    NumberFormatArrayAddBuiltin(&list, 20, u"h:mm");
    // Builds a format, then looks up its text by the returned id. The custom text is passed on
    // each call, but of the categories checked here it shows up in the result of category 10
    // alone.
    auto code = [&](i32 cat, i32 d) {
        return std::u16string(NumberFormatText(&list, u32(BuildNumberFormat(&list, cat, d, u"#,##0;[Red]-#,##0"))));
    };
    EXPECT_EQ(BuildNumberFormat(&list, 0, 2, nullptr), 0);
    EXPECT_EQ(code(1, 2), u"0.00");
    EXPECT_EQ(code(2, 2), u"$#,##0.00");
    EXPECT_EQ(code(3, 0), u"$* #,##0");
    EXPECT_EQ(code(6, 1), u"0.0%");
    EXPECT_EQ(code(7, 2), u"# ?\?/??");
    EXPECT_EQ(code(7, 0), u"# /");
    EXPECT_EQ(code(8, 2), u"0.00E+00");
    EXPECT_EQ(code(9, 0), u"@");
    EXPECT_EQ(code(5, 0), u"hh:mm:ss");
    // For category 5 the number is a format id and not a digit count: 20 is the h:mm entry and
    // comes back unchanged.
    EXPECT_EQ(BuildNumberFormat(&list, 5, 20, nullptr), 20);
    EXPECT_EQ(code(10, 0), u"#,##0;[Red]-#,##0");
    i32 twice = BuildNumberFormat(&list, 1, 2, nullptr);
    EXPECT_EQ(BuildNumberFormat(&list, 1, 2, nullptr), twice);

    char16_t* saved = CurrencySymbol;
    char16_t euro[] = u"\u20AC";
    // The global now points at a local array, so it has to be put back before the test returns.
    // Unlike the dollar sign, this symbol is quoted in the code.
    CurrencySymbol = euro;
    EXPECT_EQ(code(2, 2), u"\"\u20AC\"#,##0.00");
    CurrencySymbol = saved;
    NumberFormatArrayClear(&list, 1);
    // The scratch builder is not part of the list, so it needs its own clear.
    StrBufClear(&NumberFormatScratch, 1);
}

TEST(FontTest, EqualityIgnoresCaseAndCache) {
    Font a{}, b{};
    SetFontFaceName(&a, u"Arial");
    SetFontFaceName(&b, u"ARIAL");
    SetFontSizePoints(&a, 10);
    EXPECT_EQ(a.height, 200);
    // Heights are in twentieths of a point and are rounded: 10.04 * 20 = 200.8 gives 201, where
    // truncation would give 200.
    SetFontSizePoints(&b, 10.04);
    EXPECT_EQ(b.height, 201);
    // With the heights equal again, only the case of the name and the cached zoom differ, and
    // neither counts.
    SetFontHeight(&b, 200);
    b.cachedZoom = 75;
    EXPECT_TRUE(FontsEqual(&a, &b));
    SetFontBold(&b, 1);
    EXPECT_TRUE(IsFontBold(&b));
    EXPECT_FALSE(FontsEqual(&a, &b));
    SetFontItalic(&a, 1);
    SetFontStrikeout(&a, 1);
    EXPECT_TRUE(IsFontItalic(&a));
    EXPECT_TRUE(IsFontStrikeout(&a));
    Font c{};
    CopyFont(&c, &a);
    EXPECT_TRUE(FontsEqual(&a, &c));
    // The copy has its own name string, which is why each font is cleared separately.
    EXPECT_NE(c.faceName, a.faceName);
    EXPECT_EQ(c.cachedZoom, 0);
    ClearFont(&a);
    ClearFont(&b);
    ClearFont(&c);
}

TEST(FontTest, InternAndAddFaceKeepOneEntry) {
    FontArray fonts{};
    i32 first = FontArrayAddFace(&fonts, {.face = u"Tahoma", .height = 160});
    i32 again = FontArrayAddFace(&fonts, {.face = u"Tahoma", .height = 160});
    EXPECT_EQ(first, again);
    EXPECT_EQ(fonts.count, 1);
    // The bold request is stored as weight 700; that makes it differ from the first entry and get
    // index 1.
    i32 bold = FontArrayAddFace(&fonts, {.face = u"Tahoma", .bold = 1, .height = 160});
    EXPECT_EQ(bold, 1);
    EXPECT_EQ(fonts.data[1]->weight, 700);
    EXPECT_EQ(FontArrayIntern(&fonts, fonts.data[1]), 1);
    FontArrayClear(&fonts, 1);
}

TEST(FontTest, ScreenFontMadeOncePerZoom) {
    Font f{};
    SetFontFaceName(&f, u"Tahoma");
    f.height = 200;
    f.weight = 400;
    f.script = 1;
    HFONT first = FontScreenHandle(&f, 100);
    EXPECT_EQ(FontScreenHandle(&f, 100), first);
    EXPECT_EQ(f.cachedZoom, 100);
    EXPECT_NE(f.scriptFont, nullptr);
    // Taking the script away and changing the zoom makes the next call rebuild the cache, which
    // also drops the script font.
    f.script = 0;
    FontScreenHandle(&f, 150);
    EXPECT_EQ(f.cachedZoom, 150);
    EXPECT_EQ(f.scriptFont, nullptr);
    HFONT dpi = FontHandleAtDpi(&f, 300);
    // The handle made by dpi is kept after the first call: asking for 600 returns the one made for
    // 300.
    EXPECT_EQ(FontHandleAtDpi(&f, 600), dpi);
    ClearFont(&f);
}

} // namespace
