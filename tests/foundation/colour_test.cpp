// Palette search, HLS conversion and colour modifiers.
#include "foundation/colour.h"

#include <gtest/gtest.h>

namespace {

// Checks the palette search, the conversion between RGB and HLS, and the tint, blend and shade
// functions on fixed colours whose results can be worked out by hand. The checks share no changing
// state, so their order does not matter.
TEST(ColourTest, NearestPaletteEntryNeverChoosesTheDuplicates) {
    EXPECT_EQ(PaletteNearestEntry(DefaultPalette, RGB(0, 0, 0)), 8);
    EXPECT_EQ(PaletteNearestEntry(DefaultPalette, RGB(255, 255, 255)), 9);
    EXPECT_EQ(PaletteNearestEntry(DefaultPalette, RGB(0x33, 0x33, 0x33)), 63);
    // No exact match is needed: this colour is off pure red by 5, 2 and 3 and still finds entry
    // 10.
    EXPECT_EQ(PaletteNearestEntry(DefaultPalette, RGB(250, 2, 3)), 10);
    EXPECT_EQ(DefaultPalette[16], RGB(0x80, 0, 0));
}

TEST(ColourTest, HlsConversion) {
    HlsColour h;
    RgbToHls(RGB(255, 0, 0), &h);
    EXPECT_EQ(h.hue, 0);
    EXPECT_EQ(h.saturation, 255);
    // Lightness is the middle of the largest and smallest channel: 255 / 2 = 127.5, rounded up.
    EXPECT_EQ(h.lightness, 128);
    for (i32 g : {0, 77, 128, 255}) {
        RgbToHls(RGB(u8(g), u8(g), u8(g)), &h);
        // A grey has no hue of its own, so a fixed 170 is reported, whatever the brightness.
        EXPECT_EQ(h.hue, 170);
        EXPECT_EQ(h.saturation, 0);
    }
    HlsColour red{0, 255, 128};
    // The way back is not exact: 128 lies slightly above the true 127.5, which lifts green and
    // blue from 0 to 1.
    EXPECT_EQ(HlsToRgb(&red), RGB(255, 1, 1));
}

TEST(ColourTest, ModifiersAndSeries) {
    EXPECT_EQ(ApplyColourTint(RGB(10, 200, 30), -1), RGB(0, 0, 0));
    EXPECT_EQ(ApplyColourTint(RGB(10, 200, 30), 1), RGB(255, 255, 255));
    EXPECT_EQ(ApplyColourTint(RGB(10, 200, 30), 0), RGB(10, 200, 30));
    // The automatic colours repeat: series 19 gets the colour of series 0.
    EXPECT_EQ(AutoSeriesColourIndex(19), AutoSeriesColourIndex(0));
    EXPECT_EQ(AutoSeriesColourIndex(0), 49);
    EXPECT_EQ(BlendColours(RGB(255, 255, 255), RGB(255, 255, 255), 37), RGB(255, 255, 255));
    EXPECT_EQ(BlendColours(RGB(200, 0, 100), RGB(0, 200, 100), 50), RGB(100, 100, 100));
    // Shading keeps three quarters of each channel: 200 becomes 150. The scale below counts in
    // 100000ths, so 50000 halves.
    EXPECT_EQ(ShadeColour(RGB(200, 100, 0)), RGB(150, 75, 0));
    EXPECT_EQ(ScaleColourChannels(RGB(200, 100, 0), 50000), RGB(100, 50, 0));
}

} // namespace
