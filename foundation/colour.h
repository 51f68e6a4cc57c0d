// Colours: the default 64-entry palette, the automatic colours of chart
// series, the nearest palette entry to an RGB value, a hue-lightness-
// saturation conversion on a 0..255 scale and the colour modifiers.
//
// RGB values use the COLORREF layout (red in the low byte).  Palette indexes
// in files and records are 8..63; 0..7 duplicate the basic colours and are
// never chosen by the nearest-entry search.
#pragma once

#include "platform/wintypes.h"

constexpr i32 PaletteSize = 64;
// The two system colours just above the palette: the window's text colour,
// which automatic lines, borders and patterns take, and the window's
// background colour, the automatic fill.
constexpr i32 PaletteWindowText = 64;
constexpr i32 PaletteWindowBackground = 65;
// The system colour of tips, a comment box's own fill.
constexpr i32 PaletteInfoBackground = 80;
extern const COLORREF DefaultPalette[PaletteSize];
extern const u8 AutoSeriesColours[19];

// HLS triple, each 0..255; hue 170 stands for the undefined hue of a grey.
struct HlsColour {
    i32 hue;
    i32 saturation;
    i32 lightness;
};

// The index 8..63 of the entry of palette nearest to rgb (squared distance;
// the first of equals wins).
i32 PaletteNearestEntry(const COLORREF* palette, COLORREF rgb);
i32 AutoSeriesColourIndex(i32 n);
void RgbToHls(COLORREF rgb, HlsColour* out);
COLORREF HlsToRgb(const HlsColour* hls);
COLORREF ApplyColourTint(COLORREF rgb, double tint);
COLORREF ScaleColourChannels(COLORREF rgb, i32 v);
COLORREF ApplyColourLumMod(COLORREF rgb, i32 v);
COLORREF ApplyColourLumOff(COLORREF rgb, i32 v);
COLORREF BlendColours(COLORREF a, COLORREF b, i32 percent);
COLORREF ShadeColour(COLORREF rgb);
COLORREF BlendWithFocusColour(COLORREF rgb);
