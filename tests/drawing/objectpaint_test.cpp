// Shapes painted into a memory canvas: colours stored as RGB values paint
// as those colours, and texts are painted with their runs and alignments.
#include <gtest/gtest.h>

#include "drawing/objectpaint.h"
#include "drawing/objecttext.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "tests/model/opener_book.h"
#include "tests/platform/gdi_fixture.h"

namespace {

struct ObjectPaintTest : ::testing::Test {
    void SetUp() override {
        book = NewOpenerBook(17);
        Font big{};
        big.height = 400;
        big.weight = 700;
        big.colour = 10; // red
        SetFontFaceName(&big, u"Arial");
        bigFont = FontArrayIntern(&book->fonts, &big);
        ClearFont(&big);
    }
    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static DrawingObject* TextBox(const char16_t* text) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjTextBox;
        o->fontIndex = 0;
        o->textAlignH = 1;
        o->textAlignV = 0;
        SetWideString(&o->text, text);
        SetShapeProp(o, 0x01BF, 0x00100000); // no line
        SetShapeProp(o, 0x01FF, 0x00080000);
        return o;
    }
    // The columns and rows that hold ink of one colour: dark grey to black
    // (0), or reddish (0xFF0000); text edges are smoothed.
    struct Ink {
        int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
    };
    static bool IsInk(u32 px, u32 rgb) {
        const u32 r = px >> 16, g = (px >> 8) & 0xFF, b = px & 0xFF;
        return rgb == 0 ? r < 128 && g < 128 && b < 128 : r > 160 && g < 110 && b < 110;
    }
    static Ink InkOf(const GdiCanvasFixture& c, u32 rgb, int rows = -1) {
        Ink k;
        for (int y = 0; y < (rows < 0 ? c.height : rows); ++y)
            for (int x = 0; x < c.width; ++x)
                if (IsInk(c.At(x, y), rgb)) {
                    k.left = std::min(k.left, x), k.right = std::max(k.right, x);
                    k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
                    ++k.count;
                }
        return k;
    }
    Workbook* book = nullptr;
    i32 bigFont = 0;
};

TEST_F(ObjectPaintTest, RgbColoursWithoutThePaletteFlagPaintAsThemselves) {
    // Green fill, blue outline, as other programs store them: no flag bits.
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjRectangle;
    SetShapeProp(o, PropFillColor, 0x0000FF00);
    SetShapeProp(o, PropLineColor, 0x00FF0000);
    SetShapeProp(o, PropLineWidth, 38100);
    GdiCanvasFixture canvas(60, 40);
    const RECT r{5, 5, 55, 35};
    PaintDrawingObject(o, canvas.dc, &r);
    EXPECT_EQ(canvas.At(30, 20), 0x00FF00u);
    EXPECT_EQ(canvas.At(5, 20), 0x0000FFu);
    // With the palette flag the low byte names the palette entry: 10 red.
    SetShapeProp(o, PropFillColor, 0x0800000A);
    canvas.Clear(RGB(255, 255, 255));
    PaintDrawingObject(o, canvas.dc, &r);
    EXPECT_EQ(canvas.At(30, 20), 0xFF0000u);
    FreeDrawingObject(&o);
}

TEST_F(ObjectPaintTest, TextRunsPaintInTheirOwnFontsAndColours) {
    // "plain " in the automatic black of font 0, "BIG" in the big red bold
    // font.
    DrawingObject* o = TextBox(u"plain BIG");
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 6, bigFont);
    o->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    GdiCanvasFixture canvas(200, 60);
    const RECT r{0, 0, 200, 60};
    PaintDrawingObject(o, canvas.dc, &r);
    const Ink black = InkOf(canvas, 0x000000), red = InkOf(canvas, 0xFF0000);
    ASSERT_GT(black.count, 0);
    ASSERT_GT(red.count, 0);
    // The red run follows the plain one on the same line and stands taller.
    EXPECT_GT(red.left, black.right);
    EXPECT_GT(red.bottom - red.top, black.bottom - black.top);
    FreeDrawingObject(&o);
}

TEST_F(ObjectPaintTest, JustifiedAndDistributedTextsFillTheirBox) {
    // Two words in a wide box: justify leaves the last line of a paragraph
    // as it is, distributed spreads it to the right edge; vertical
    // distributed centres a single line.
    struct Case {
        i32 h, v;
        bool reachesRight, centredDown;
    } cases[] = {{1, 0, false, false}, {5, 0, false, false}, {7, 0, true, false}, {7, 4, true, true}, {2, 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "," << c.v);
        DrawingObject* o = TextBox(u"ab cd");
        o->textAlignH = c.h;
        o->textAlignV = c.v;
        GdiCanvasFixture canvas(300, 100);
        const RECT r{0, 0, 300, 100};
        PaintDrawingObject(o, canvas.dc, &r);
        const Ink k = InkOf(canvas, 0x000000);
        ASSERT_GT(k.count, 0);
        EXPECT_EQ(k.right > 280, c.reachesRight) << k.left << " " << k.right << " " << k.top;
        EXPECT_EQ(k.top > 30, c.centredDown);
        FreeDrawingObject(&o);
    }
    // Justify widens the gaps of the lines before a paragraph's last: the
    // first line of a wrapped paragraph reaches the right edge.
    DrawingObject* o = TextBox(u"aa bb cc dd ee ff gg hh ii jj kk ll mm nn");
    o->textAlignH = 5;
    GdiCanvasFixture canvas(120, 200);
    const RECT r{0, 0, 120, 200};
    PaintDrawingObject(o, canvas.dc, &r);
    const Ink first = InkOf(canvas, 0, 14);
    EXPECT_GT(first.right, 105);
    FreeDrawingObject(&o);
}

} // namespace
