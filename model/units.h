// Length units and error-code conversion.
//
// Row heights and font sizes are kept in twips, column widths and many
// dialog values in points, drawing positions in EMU as in the file formats,
// and screen positions in device pixels: 1 inch = 72 points = 1440 twips =
// 914400 EMU.  Integer conversions round with MulDivRound; conversions of
// doubles that round add 0.5 and truncate toward zero.  The error bytes are
// those of the binary workbook format (BiffErrorCodes, model/cellvalue.h).
#pragma once

#include "platform/wintypes.h"

// The screen's pixels per inch, read at start-up (96 until then).
extern i32 ScreenDpiX;
extern i32 ScreenDpiY;
// Reads them from the screen's device context; a value the screen does not
// give keeps 96.
void ReadScreenDpi();

i32 EmuToPixelsX(i32 emu);
i32 EmuToPixelsY(i32 emu);
i32 PixelsXToEmu(i32 px);
i32 PixelsYToEmu(i32 px);
i32 TwipsToPixelsY(i32 twips);
i32 PixelsYToTwips(i32 px);
double EmuToPoints(i32 emu);
i32 PointsToEmu(double points);
i32 PointsToTwips(double points);
double TwipsToPoints(i32 twips);
i32 TwipsToEmu(i32 twips);
i32 PointsToPixelsX(double points);
i32 PointsToPixelsY(double points);
double PixelsXToPoints(i32 px);
double PixelsYToPoints(i32 px);
double InchesToPoints(double inches);
double PointsToInches(double points);
i32 InchesToTwips(double inches);
double CentimetersToPoints(double cm);
// -1 hairline, 0 thin, 1 medium, 2 thick.
i32 LineWidthClass(i32 emu);

// The error literal of a BIFF error byte in a language (an unknown byte
// reads as #GETTING_DATA).
const char16_t* ErrorTextOfBiffCode(i32 language, u32 code);
// The error index 0..7 of the literal equal to text (any case), -1 when none.
i32 MatchErrorTextInLanguage(const char16_t* text, i32 language);
i32 MatchEnglishErrorText(const char16_t* text);
