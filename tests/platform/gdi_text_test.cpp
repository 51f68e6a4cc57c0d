// Fonts and text: metrics, extents, enumeration, and where text draws.
// Widths in pixels are never asserted: only relations between them, and
// that text draws inside its cell and nothing outside the clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

// The caller owns the returned font and has to delete it. A negative height asks for a character
// height without internal leading, a positive one for the cell height.
HFONT MakeFont(const char16_t* face, int height, int weight = FW_NORMAL, int escapement = 0) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    // Angles are in tenths of a degree, so 900 is a quarter turn.
    lf.lfEscapement = escapement;
    lf.lfOrientation = escapement;
    // Copying stops one short of LF_FACESIZE, so a long name is cut and the zero from the
    // initialiser stays as terminator.
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; i++) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

// Owns a font that stays selected for the life of the fixture. The base class is built first, so
// dc exists when the constructor body selects the font.
struct FontFixture : GdiCanvasFixture {
    HFONT font;
    HGDIOBJ oldFont;
    FontFixture(int w, int h, const char16_t* face = u"Tahoma", int height = -13, int esc = 0)
        : GdiCanvasFixture(w, h), font(MakeFont(face, height, FW_NORMAL, esc)) {
        oldFont = SelectObject(dc, font);
        // Keeps the text background unpainted, so ink counts and boxes see glyph pixels only,
        // whatever background colour a test sets.
        SetBkMode(dc, TRANSPARENT);
    }
    // Runs before the base destructor, while dc still exists. The font has to leave dc before it
    // is deleted.
    ~FontFixture() {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
};

TEST(GdiText, MetricsAreConsistentAndPitchBitMeansVariable) {
    FontFixture f(10, 10);
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetricsW(f.dc, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, 13);
    // Height -13 sets the character height to 13, and the internal leading is what the cell adds
    // to that.
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 13);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    // The bit means the opposite of its name: set is variable pitch, clear is fixed pitch.
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, TMPF_FIXED_PITCH); // variable
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);
    HFONT mono = MakeFont(u"Courier New", -13);
    HGDIOBJ old = SelectObject(f.dc, mono);
    GetTextMetricsW(f.dc, &tm);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0); // fixed
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_MODERN);
    SIZE i, w;
    GetTextExtentPoint32W(f.dc, u"iiii", 4, &i);
    GetTextExtentPoint32W(f.dc, u"WWWW", 4, &w);
    // In a fixed pitch face narrow and wide letters advance equally, so four of either measure the
    // same.
    EXPECT_EQ(i.cx, w.cx);
    SelectObject(f.dc, old);
    DeleteObject(mono);
    // A positive height is the cell height.
    HFONT cell = MakeFont(u"Arial", 20);
    // The return value can be dropped, because old still holds the fixture's font for the restore
    // below.
    SelectObject(f.dc, cell);
    GetTextMetricsW(f.dc, &tm);
    EXPECT_NEAR(tm.tmHeight, 20, 1);
    SelectObject(f.dc, old);
    DeleteObject(cell);
}

TEST(GdiText, ExtentsStartAtZeroAndNeverShrink) {
    FontFixture f(10, 10);
    SIZE sz;
    ASSERT_TRUE(GetTextExtentPoint32W(f.dc, u"", 0, &sz));
    EXPECT_EQ(sz.cx, 0);
    // Mixes plain and accented Latin, Chinese and Thai, so the growing prefixes cross from one
    // script to another.
    const char16_t* text = u"Gridmoor 1,234.50 \u00e9t\u00e9 \u4e2d\u6587 \u0e44\u0e17\u0e22";
    int n = 0;
    while (text[n]) n++;
    int last = 0;
    for (int k = 1; k <= n; k++) {
        GetTextExtentPoint32W(f.dc, text, k, &sz);
        // Equality is allowed, because a combining mark may add no width.
        EXPECT_GE(sz.cx, last) << k;
        last = sz.cx;
    }
    std::vector<int> partial(static_cast<size_t>(n));
    // Starts at an impossible value, so a call that fails to set it is caught by the check for
    // more than zero.
    int fit = -1;
    // Half the full width is the limit, so the fit must fall strictly inside the text. The total
    // size and the last partial extent are still expected to cover the whole string, not just the
    // part that fits.
    ASSERT_TRUE(GetTextExtentExPointW(f.dc, text, n, last / 2, &fit, partial.data(), &sz));
    EXPECT_EQ(sz.cx, last);
    EXPECT_EQ(partial[size_t(n - 1)], last);
    EXPECT_GT(fit, 0);
    EXPECT_LT(fit, n);
    // partial[k] is the extent of the first k + 1 characters. Entry fit - 1 is thus the last one
    // within the limit and entry fit the first one beyond it.
    EXPECT_LE(partial[size_t(fit - 1)], last / 2);
    EXPECT_GT(partial[size_t(fit)], last / 2);
    // Repeated measuring gives the same answer.
    SIZE again;
    GetTextExtentPoint32W(f.dc, text, n, &again);
    EXPECT_EQ(again.cx, last);
    int widths[3];
    ASSERT_TRUE(GetCharWidth32W(f.dc, 'a', 'c', widths));
    GetTextExtentPoint32W(f.dc, u"abc", 3, &sz);
    // The single widths add up to the extent of the run, so measuring applies no kerning between
    // these letters.
    EXPECT_EQ(widths[0] + widths[1] + widths[2], sz.cx);
}

TEST(GdiText, DefaultAlignmentPutsTheCellBelowAndRightOfThePoint) {
    FontFixture f(200, 60);
    TEXTMETRICW tm;
    GetTextMetricsW(f.dc, &tm);
    SIZE sz;
    GetTextExtentPoint32W(f.dc, u"Hello, world", 12, &sz);
    ASSERT_TRUE(TextOutW(f.dc, 10, 20, u"Hello, world", 12));
    RECT ink = f.InkBox();
    // Stops the test if nothing was drawn, since the limits below would say nothing about an empty
    // box.
    ASSERT_LT(ink.left, ink.right);
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 20);
    // One pixel of slack lets a glyph reach slightly past its advance width.
    EXPECT_LE(ink.right, 10 + sz.cx + 1);
    EXPECT_LE(ink.bottom, 20 + tm.tmHeight);
    // Right and baseline alignment: the ink ends left of x and above y + descent.
    f.Clear(RGB(255, 255, 255));
    // The alignment stays in the device context until it is set again. With TA_BASELINE y is the
    // baseline, so ink may reach below it by the descent only.
    SetTextAlign(f.dc, TA_RIGHT | TA_BASELINE);
    TextOutW(f.dc, 150, 40, u"Hello", 5);
    ink = f.InkBox();
    EXPECT_LE(ink.right, 151);
    EXPECT_LE(ink.bottom, 40 + tm.tmDescent);
    EXPECT_LT(ink.top, 40);
    f.Clear(RGB(255, 255, 255));
    SetTextAlign(f.dc, TA_CENTER | TA_BOTTOM);
    TextOutW(f.dc, 100, 50, u"Hello", 5);
    ink = f.InkBox();
    EXPECT_LT(ink.left, 100);
    EXPECT_GT(ink.right, 100);
    EXPECT_LE(ink.bottom, 50);
}

TEST(GdiText, NothingDrawsOutsideTheClipOrTheClippingRectangle) {
    FontFixture f(200, 40);
    IntersectClipRect(f.dc, 0, 0, 40, 40);
    TextOutW(f.dc, 5, 5, u"A long line of text", 19);
    EXPECT_GT(f.InkCount(0, 0, 40, 40), 0);
    EXPECT_EQ(f.InkCount(40, 0, 200, 40), 0);
    // A null region removes the clip. Without this the second half would still be limited to 40 by
    // 40 and could not test ETO_CLIPPED alone.
    SelectClipRgn(f.dc, nullptr);
    f.Clear(RGB(255, 255, 255));
    // Seven rows are fewer than the font's height of 13, so the text has to be cut at the bottom
    // as well as at the right.
    RECT r{5, 5, 30, 12};
    ExtTextOutW(f.dc, 5, 5, ETO_CLIPPED, &r, u"A long line of text", 19, nullptr);
    RECT ink = f.InkBox();
    EXPECT_GE(ink.left, 5);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 12);
}

TEST(GdiText, OpaqueOptionAndModeFillWithTheBackgroundColour) {
    FontFixture f(100, 40);
    SetBkColor(f.dc, RGB(0, 0, 255));
    RECT r{10, 10, 60, 30};
    // The fixture set the transparent mode, so this fill comes from ETO_OPAQUE alone. It covers
    // the whole of r, well beyond the single letter.
    ExtTextOutW(f.dc, 12, 12, ETO_OPAQUE, &r, u"x", 1, nullptr);
    EXPECT_EQ(f.At(10, 10), 0x0000FFu);
    EXPECT_EQ(f.At(59, 29), 0x0000FFu);
    EXPECT_EQ(f.At(60, 29), 0xFFFFFFu);
    EXPECT_EQ(f.At(9, 10), 0xFFFFFFu);
    // The opaque mode fills the text cell.
    f.Clear(RGB(255, 255, 255));
    SetBkMode(f.dc, OPAQUE);
    TextOutW(f.dc, 10, 10, u"  ", 2);
    SIZE sz;
    GetTextExtentPoint32W(f.dc, u"  ", 2, &sz);
    // Spaces have no ink of their own, so the count is exactly the filled cell, width times
    // height.
    EXPECT_EQ(f.InkCount(), sz.cx * sz.cy);
    EXPECT_EQ(f.At(10, 10), 0x0000FFu);
}

TEST(GdiText, EscapementTurnsTheTextAboutTheReferencePoint) {
    FontFixture f(80, 200, u"Tahoma", -16, 900);
    TextOutW(f.dc, 30, 150, u"Vertical", 8);
    RECT ink = f.InkBox();
    ASSERT_LT(ink.left, ink.right);
    // Upright text of eight letters is much wider than high. Turned by 90 degrees, the long side
    // must be the vertical one.
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
    EXPECT_LE(ink.bottom, 151); // upwards from the point
    EXPECT_GE(ink.left, 29);    // the cell lies to the right of the point
}

TEST(GdiText, FallbackFacesDrawScriptsTheFaceLacks) {
    FontFixture f(100, 40);
    TextOutW(f.dc, 5, 5, u"\u4e2d\u6587", 2);
    // Shows that something was drawn, not which glyphs were chosen.
    EXPECT_GT(f.InkCount(), 10);
    f.Clear(RGB(255, 255, 255));
    TextOutW(f.dc, 5, 5, u"\u0e44\u0e17\u0e22", 3);
    EXPECT_GT(f.InkCount(), 10);
}

TEST(GdiText, BoldUnderlineAndStrikeOutDrawMore) {
    FontFixture f(200, 40);
    TextOutW(f.dc, 5, 5, u"Weight", 6);
    int normal = f.InkCount();
    LOGFONTW lf;
    // Starting from the fixture font's own description keeps face and height equal, so only
    // weight, underline and strike-out can change the count.
    GetObjectW(f.font, sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    HFONT bold = CreateFontIndirectW(&lf);
    SelectObject(f.dc, bold);
    f.Clear(RGB(255, 255, 255));
    TextOutW(f.dc, 5, 5, u"Weight", 6);
    EXPECT_GT(f.InkCount(), normal);
    // Frees bold for deletion and leaves f.font selected, as the fixture's destructor expects.
    SelectObject(f.dc, f.font);
    DeleteObject(bold);
}

// Copies the first font offered into the LOGFONTW that data points to. Returning 0 ends the
// enumeration.
int StopAtFirst(const LOGFONTW* lf, const TEXTMETRICW*, DWORD, LPARAM data) {
    *reinterpret_cast<LOGFONTW*>(data) = *lf;
    return 0;
}

// Counts calls in the int that data points to. A nonzero result asks for the next font.
int CountAll(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return 1;
}

TEST(GdiFonts, EnumerationGivesPitchFamilyAndCharsetAndStops) {
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW lf{};
    // EnumFontsW returns the last callback result, so 0 shows that the callback ran and stopped
    // it.
    EXPECT_EQ(EnumFontsW(dc, u"Tahoma", StopAtFirst, reinterpret_cast<LPARAM>(&lf)), 0);
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"Tahoma");
    // The two low bits hold the pitch and the high four bits the family.
    EXPECT_EQ(lf.lfPitchAndFamily & 3, VARIABLE_PITCH);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
    // Cleared before each lookup, so that values from the previous face cannot satisfy the next
    // checks.
    lf = LOGFONTW{};
    // The lower case name must still find the face.
    EnumFontsW(dc, u"courier new", StopAtFirst, reinterpret_cast<LPARAM>(&lf));
    EXPECT_EQ(lf.lfPitchAndFamily & 3, FIXED_PITCH);
    EXPECT_EQ(lf.lfPitchAndFamily & 0xF0, FF_MODERN);
    lf = LOGFONTW{};
    EnumFontsW(dc, u"Times New Roman", StopAtFirst, reinterpret_cast<LPARAM>(&lf));
    EXPECT_EQ(lf.lfPitchAndFamily & 0xF0, FF_ROMAN);
    int count = 0;
    // With no matching face the callback is not called: the result stays 1, unlike the 0 of a
    // stopped enumeration, and count stays 0.
    EXPECT_EQ(EnumFontsW(dc, u"No Such Face 123", CountAll, reinterpret_cast<LPARAM>(&count)), 1);
    EXPECT_EQ(count, 0);
    count = 0;
    EnumFontsW(dc, nullptr, CountAll, reinterpret_cast<LPARAM>(&count));
    EXPECT_GE(count, 6);
    int first = 0;
    EXPECT_EQ(EnumFontsW(
                  dc, nullptr,
                  [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM d) {
                      ++*reinterpret_cast<int*>(d);
                      return 0;
                  },
                  reinterpret_cast<LPARAM>(&first)),
              0);
    // Several faces are available, so a count of one proves that the zero result stopped the
    // enumeration at once.
    EXPECT_EQ(first, 1);
    DeleteDC(dc);
}

TEST(GdiFonts, FontObjectKeepsItsLogfont) {
    LOGFONTW in{};
    in.lfHeight = -17;
    in.lfWeight = 700;
    in.lfItalic = 1;
    in.lfCharSet = 238;
    in.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    for (int i = 0; i < LF_FACESIZE; i++) in.lfFaceName[i] = u'A'; // no terminator
    HFONT f = CreateFontIndirectW(&in);
    LOGFONTW out;
    EXPECT_EQ(GetObjectW(f, sizeof out, &out), int(sizeof out));
    EXPECT_EQ(out.lfHeight, -17);
    EXPECT_EQ(out.lfWeight, 700);
    EXPECT_EQ(out.lfCharSet, 238);
    // All LF_FACESIZE places were filled, so the stored copy has to give up the last letter for a
    // terminator.
    EXPECT_EQ(out.lfFaceName[LF_FACESIZE - 1], 0);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, f);
    TEXTMETRICW tm;
    EXPECT_TRUE(GetTextMetricsW(dc, &tm)); // an unknown face still measures
    // The character set and italic flag follow the request even though another face stands in for
    // the unknown one.
    EXPECT_EQ(tm.tmCharSet, 238);
    EXPECT_EQ(tm.tmItalic, 1);
    // The font is still selected here. Deleting the device context first releases it, so that
    // DeleteObject can succeed.
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(f));
}

TEST(GdiText, DrawTextAlignsMeasuresAndBreaksWords) {
    FontFixture f(200, 100);
    RECT calc{0, 0, 0, 0};
    // DT_CALCRECT writes the needed size into calc instead of drawing, and the return value is the
    // text height. A length of -1 means the string ends at its terminator.
    int h = DrawTextW(f.dc, u"Sample", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    SIZE sz;
    GetTextExtentPoint32W(f.dc, u"Sample", 6, &sz);
    EXPECT_EQ(calc.right, sz.cx);
    EXPECT_EQ(calc.bottom, h);
    EXPECT_EQ(h, sz.cy);
    EXPECT_EQ(f.InkCount(), 0); // measuring draws nothing
    RECT box{0, 0, 200, 40};
    DrawTextW(f.dc, u"Sample", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT ink = f.InkBox();
    // Centred text starts at (200 - width) / 2. The slack of one pixel here and two at the right
    // allows for rounding and overhanging glyphs.
    EXPECT_GE(ink.left, (200 - sz.cx) / 2 - 1);
    EXPECT_LE(ink.right, (200 + sz.cx) / 2 + 2);
    EXPECT_GE(ink.top, (40 - sz.cy) / 2);
    // Word breaks make more lines; a prefix ampersand is not drawn.
    RECT narrow{0, 0, 60, 0};
    int one = DrawTextW(f.dc, u"one two three four", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(one, 2 * sz.cy);
    RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
    DrawTextW(f.dc, u"&File", -1, &a, DT_CALCRECT | DT_SINGLELINE);
    DrawTextW(f.dc, u"File", -1, &b, DT_CALCRECT | DT_SINGLELINE);
    // A single ampersand marks the next letter and takes no width. With DT_NOPREFIX it is an
    // ordinary character, so the text gets wider.
    EXPECT_EQ(a.right, b.right);
    DrawTextW(f.dc, u"&File", -1, &a, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(a.right, b.right);
}

} // namespace
