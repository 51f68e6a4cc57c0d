// Text measuring, the line breaker and the small shapes.
#include "grid/gdiprims.h"
#include "grid_fixture.h"

namespace {

struct Prims : GridFixture {
    HDC dc = nullptr;
    void SetUp() override {
        GridFixture::SetUp();
        dc = GetDC(hwnd);
    }
    void TearDown() override {
        ReleaseDC(hwnd, dc);
        GridFixture::TearDown();
    }
    i32 Width(const char16_t* t) { return TextWidth(dc, t); }
    i32 Lines(const char16_t* t, i32 width) {
        i32 lines = 0;
        LayoutTextLines(dc, t, i32(std::u16string(t).size()), {.width = width, .align = 1}, &lines, nullptr);
        return lines;
    }
};

TEST_F(Prims, MeasuringIgnoresLineBreaks) {
    SIZE a{}, b{};
    MeasureTextSpan(dc, nullptr, u"a\r\nb", 0, 4, &a);
    MeasureTextSpan(dc, nullptr, u"ab", 0, 2, &b);
    EXPECT_EQ(a.cx, b.cx);
    EXPECT_GT(a.cy, 0);
    MeasureTextSpan(dc, nullptr, u"ab", 0, 0, &a);
    EXPECT_EQ(a.cx, 0);
    EXPECT_EQ(a.cy, 0);
    EXPECT_EQ(TextWidth(dc, u""), 0);
}

TEST_F(Prims, CharIndexAtXTakesTheNearestBoundary) {
    const i32 w1 = Width(u"a"), w2 = Width(u"ab");
    EXPECT_EQ(CharIndexAtX(dc, u"abc", 0), 0);
    EXPECT_EQ(CharIndexAtX(dc, u"abc", (w1 + w2) / 2), 1); // a tie goes to the shorter prefix
    EXPECT_EQ(CharIndexAtX(dc, u"abc", w2 - 1), 2);
    EXPECT_EQ(CharIndexAtX(dc, u"abc", 1000), 3);
}

TEST_F(Prims, LineBreaking) {
    const i32 first = Width(u"hello"), both = Width(u"hello world");
    EXPECT_EQ(Lines(u"hello world", both + 5), 1);
    EXPECT_EQ(Lines(u"hello hello", first + 2), 2); // breaks after the first word
    EXPECT_EQ(Lines(u"a\r\nb", 1000), 2);           // CR LF breaks even when it would fit
    EXPECT_EQ(Lines(u"a\rb\nc", 1000), 3);
    // A word wider than the box is cut at the last character that fits.
    const i32 three = Width(u"abc");
    EXPECT_EQ(Lines(u"abcdef", three), 2);
    i32 widest = 0, lines = 0;
    LayoutTextLines(dc, u"abcdef", 6, {.width = three, .align = 1}, &lines, &widest);
    EXPECT_LE(widest, three);
}

// A long paragraph (the text of a large comment) wraps as its lines do one
// by one: words that fill a line exactly, three to a line, and one word
// longer than many lines, cut where the next character would not fit.
TEST_F(Prims, LongParagraphsWrapLineByLine) {
    std::u16string words;
    for (i32 i = 0; i < 3000; ++i) words += u"abc ";
    const i32 three = Width(u"abc abc abc");
    EXPECT_EQ(Lines(words.c_str(), three), 1000);
    // Paragraphs after a long one wrap on their own.
    EXPECT_EQ(Lines((words + u"\r\nabc abc abc abc").c_str(), three), 1002);
    std::u16string word(20000, u'm');
    const i32 width = Width(u"mmmmmmm") + 1; // seven to a line
    i32 lines = 0, widest = 0;
    LayoutTextLines(dc, word.c_str(), i32(word.size()), {.width = width, .align = 1}, &lines, &widest);
    EXPECT_EQ(lines, (20000 + 6) / 7);
    EXPECT_EQ(widest, Width(u"mmmmmmm"));
}

TEST_F(Prims, XorLinesUndoThemselvesAndHeaderBoxesHaveTheirEdges) {
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    DrawXorLine(dc, 10, 10, 50, 10);
    EXPECT_EQ(GetPixel(dc, 20, 10), RGB(0, 0, 0));
    DrawXorLine(dc, 10, 10, 50, 10);
    EXPECT_EQ(GetPixel(dc, 20, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 50, 10), RGB(255, 255, 255));
    DrawHeaderBox(dc, 10, 20, 40, 40, 1);
    EXPECT_EQ(GetPixel(dc, 10, 25), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 39, 25), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 20, 39), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 20, 30), RGB(192, 192, 192));
    DrawHeaderBox(dc, 50, 20, 80, 40, 0);
    EXPECT_EQ(GetPixel(dc, 79, 25), RGB(128, 128, 128));
}

} // namespace
