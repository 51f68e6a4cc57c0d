// Unit conversions and error codes.
#include <gtest/gtest.h>

#include "model/cellvalue.h"
#include "model/units.h"

namespace {

// Checks conversions between points, inches, twips, EMUs and pixels, then line width classes and
// the mapping between error codes, indexes and texts. Pixel results are compared with the screen
// DPI variables, because one inch is 1440 twips or 914400 EMUs at whatever DPI is set.
TEST(Units, Conversions) {
    EXPECT_EQ(PointsToTwips(10.0), 200);
    EXPECT_EQ(PointsToTwips(0.024), 0);
    // Rounds to nearest with the half going up: 0.025 * 20 = 0.5 gives 1, while 0.48 gives 0.
    EXPECT_EQ(PointsToTwips(0.025), 1);
    EXPECT_EQ(EmuToPixelsX(914400), ScreenDpiX);
    EXPECT_EQ(PixelsYToTwips(ScreenDpiY), 1440);
    EXPECT_EQ(TwipsToPixelsY(1440), ScreenDpiY);
    EXPECT_EQ(PixelsXToEmu(ScreenDpiX), 914400);
    EXPECT_EQ(PointsToEmu(1.5), 19050);
    EXPECT_DOUBLE_EQ(EmuToPoints(12700), 1.0);
    EXPECT_DOUBLE_EQ(TwipsToPoints(30), 1.5);
    EXPECT_EQ(TwipsToEmu(2), 1270);
    EXPECT_EQ(PointsToPixelsX(72), ScreenDpiX);
    EXPECT_DOUBLE_EQ(PixelsYToPoints(ScreenDpiY), 72);
    EXPECT_EQ(InchesToTwips(0.5), 720);
    EXPECT_DOUBLE_EQ(InchesToPoints(2), 144);
    EXPECT_DOUBLE_EQ(PointsToInches(36), 0.5);
    EXPECT_NEAR(CentimetersToPoints(2.54), 72, 1e-9);
}

TEST(Units, ScreenDpiFromTheScreen) {
    ReadScreenDpi();
    EXPECT_GT(ScreenDpiX, 0);
    EXPECT_GT(ScreenDpiY, 0);
    // The conversion must follow the DPI just read.
    EXPECT_EQ(PixelsYToTwips(ScreenDpiY), 1440);
}

TEST(Units, LineWidthClasses) {
    EXPECT_EQ(LineWidthClass(0), -1);
    // Widths are in EMUs, 12700 to a point; zero has the class -1.
    EXPECT_EQ(LineWidthClass(7937), 0);
    EXPECT_EQ(LineWidthClass(12700), 0);
    EXPECT_EQ(LineWidthClass(19050), 1);
    EXPECT_EQ(LineWidthClass(31750), 2);
}

TEST(Units, ErrorCodes) {
    EXPECT_EQ(BiffCodeToErrorIndex(0x2A), 6u);
    // An unknown code gives index 7.
    EXPECT_EQ(BiffCodeToErrorIndex(0x99), 7u);
    EXPECT_EQ(ErrorIndexToBiffCode(1), 0x07u);
    EXPECT_EQ(std::u16string(ErrorTextOfBiffCode(0, 0x17)), u"#REF!");
    EXPECT_EQ(std::u16string(ErrorTextOfBiffCode(0, 0x55)), u"#GETTING_DATA");
    EXPECT_EQ(MatchEnglishErrorText(u"#div/0!"), 1);
    // Case is ignored, but the whole text must match.
    EXPECT_EQ(MatchEnglishErrorText(u"#DIV/0"), -1);
    EXPECT_EQ(MatchErrorTextInLanguage(nullptr, 0), -1);
}

} // namespace
