// Palette search, HLS conversion and colour modifiers, in the integer
// arithmetic the file formats' colours were designed with.
#include "foundation/colour.h"

#include "foundation/muldiv.h"
#include "foundation/shellservices.h"

// Searches the palette and alters colours held as COLORREF. Tint and the two luminance modifiers
// share one path: RgbToHls, a change of lightness alone, then HlsToRgb. Scaling and blending work
// on the red, green and blue channels directly. The modifiers do not limit lightness themselves;
// Channel clamps the finished channels to 0..255.
static constexpr COLORREF Hex(u32 rrggbb) { return RGB(u8(rrggbb >> 16), u8(rrggbb >> 8), u8(rrggbb)); }

// The position is the index that records store, so entries must not be reordered. Some colours
// repeat: blue stands at 4, 12 and 39, and the nearest-entry search answers 12.
const COLORREF DefaultPalette[PaletteSize] = {
    Hex(0x000000), Hex(0xFFFFFF), Hex(0xFF0000), Hex(0x00FF00), Hex(0x0000FF), Hex(0xFFFF00), Hex(0xFF00FF),
    Hex(0x00FFFF), Hex(0x000000), Hex(0xFFFFFF), Hex(0xFF0000), Hex(0x00FF00), Hex(0x0000FF), Hex(0xFFFF00),
    Hex(0xFF00FF), Hex(0x00FFFF), Hex(0x800000), Hex(0x008000), Hex(0x000080), Hex(0x808000), Hex(0x800080),
    Hex(0x008080), Hex(0xC0C0C0), Hex(0x808080), Hex(0x9999FF), Hex(0x993366), Hex(0xFFFFCC), Hex(0xCCFFFF),
    Hex(0x660066), Hex(0xFF8080), Hex(0x0066CC), Hex(0xCCCCFF), Hex(0x000080), Hex(0xFF00FF), Hex(0xFFFF00),
    Hex(0x00FFFF), Hex(0x800080), Hex(0x800000), Hex(0x008080), Hex(0x0000FF), Hex(0x00CCFF), Hex(0xCCFFFF),
    Hex(0xCCFFCC), Hex(0xFFFF99), Hex(0x99CCFF), Hex(0xFF99CC), Hex(0xCC99FF), Hex(0xFFCC99), Hex(0x3366FF),
    Hex(0x33CCCC), Hex(0x99CC00), Hex(0xFFCC00), Hex(0xFF9900), Hex(0xFF6600), Hex(0x666699), Hex(0x969696),
    Hex(0x003366), Hex(0x339966), Hex(0x003300), Hex(0x333300), Hex(0x993300), Hex(0x993366), Hex(0x333399),
    Hex(0x333333),
};

const u8 AutoSeriesColours[19] = {49, 53, 55, 51, 54, 57, 62, 60, 23, 19, 63, 24, 29, 22, 30, 52, 44, 47, 56};

i32 PaletteNearestEntry(const COLORREF* palette, COLORREF rgb) {
    i32 best = 8;
    // Negative means no entry has been measured yet, so the first one is always taken.
    i64 bestDistance = -1;
    for (i32 i = 8; i < PaletteSize; ++i) {
        i64 dr = i64(GetRValue(rgb)) - GetRValue(palette[i]);
        i64 dg = i64(GetGValue(rgb)) - GetGValue(palette[i]);
        i64 db = i64(GetBValue(rgb)) - GetBValue(palette[i]);
        i64 d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}

// The sequence repeats after 19: n = 19 gives 49 again, like n = 0. n must not be negative, since
// the remainder would be too.
i32 AutoSeriesColourIndex(i32 n) { return AutoSeriesColours[n % 19]; }

void RgbToHls(COLORREF rgb, HlsColour* out) {
    i32 r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
    i32 mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    i32 mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    // Half of the largest plus the smallest channel, rounded: 255 and 0 give 128.
    i32 l = ((mx + mn) * 255 + 255) / 510;
    out->lightness = l;
    // A grey has no spread between its channels, and the divisions by d below would divide by
    // zero.
    if (mx == mn) {
        out->saturation = 0;
        out->hue = 170;
        return;
    }
    i32 d = mx - mn;
    if (l <= 127)
        out->saturation = (d * 255 + (mx + mn) / 2) / (mx + mn);
    else
        out->saturation = (d * 255 + (510 - mx - mn) / 2) / (510 - mx - mn);
    // Each value tells how far a channel lies below the largest, scaled to 0..42, where 42 is
    // about a sixth of the hue circle.
    i32 rd = ((mx - r) * 42 + d / 2) / d;
    i32 gd = ((mx - g) * 42 + d / 2) / d;
    i32 bd = ((mx - b) * 42 + d / 2) / d;
    i32 h;
    // The largest channel picks the base: 0 for red, 85 for green, 170 for blue. For 255, 102, 0
    // the values gd = 25 and bd = 42 give hue 17.
    if (r == mx)
        h = bd - gd;
    else if (g == mx)
        h = 85 + rd - bd;
    else
        h = 170 + gd - rd;
    // Happens on the red base when blue exceeds green: 255, 0, 255 gives -42, which wraps to 213.
    if (h < 0) h += 255;
    if (h > 255) h -= 255;
    out->hue = h;
}

// Follows one channel round the hue circle: it climbs from p to q up to 42, stays at q up to 127,
// falls back by 170 and then rests at p. The callers shift the hue by 85 either way, hence the
// wrap at both ends.
static i32 HueToChannel(i32 p, i32 q, i32 h) {
    if (h < 0) h += 255;
    if (h > 255) h -= 255;
    if (h < 42) return p + ((q - p) * h + 21) / 42;
    if (h < 127) return q;
    if (h < 170) return p + ((q - p) * (170 - h) + 21) / 42;
    return p;
}

static u8 Channel(i32 v) { return u8(v < 0 ? 0 : v > 255 ? 255 : v); }

COLORREF HlsToRgb(const HlsColour* hls) {
    i32 l = hls->lightness, s = hls->saturation, h = hls->hue;
    if (s == 0) return RGB(Channel(l), Channel(l), Channel(l));
    // m2 is the highest channel value and m1 the lowest, placed so that their mean is the
    // lightness.
    i32 m2 = l <= 127 ? (l * (255 + s) + 127) / 255 : l + s - (l * s + 127) / 255;
    i32 m1 = 2 * l - m2;
    i32 r = (HueToChannel(m1, m2, h + 85) * 255 + 127) / 255;
    i32 g = (HueToChannel(m1, m2, h) * 255 + 127) / 255;
    i32 b = (HueToChannel(m1, m2, h - 85) * 255 + 127) / 255;
    return RGB(Channel(r), Channel(g), Channel(b));
}

COLORREF ApplyColourTint(COLORREF rgb, double tint) {
    // Returning early keeps the colour exact, which the integer round trip does not: 255, 102, 0
    // would come back as 255, 104, 1.
    if (tint == 0) return rgb;
    HlsColour hls;
    RgbToHls(rgb, &hls);
    // A negative tint scales lightness towards 0, so -0.25 turns 128 into 96. A positive one moves
    // it towards 255, so 0.5 turns 100 into 177, the fraction being cut off.
    if (tint < 0)
        hls.lightness = i32((1 + tint) * hls.lightness);
    else
        hls.lightness = i32(hls.lightness * (1 - tint) + 255 * tint);
    return HlsToRgb(&hls);
}

// v counts in hundred-thousandths: 50000 halves each channel, and values above 100000 brighten
// until the clamp.
COLORREF ScaleColourChannels(COLORREF rgb, i32 v) {
    return RGB(Channel(MulDivRound(GetRValue(rgb), v, 100000)), Channel(MulDivRound(GetGValue(rgb), v, 100000)),
               Channel(MulDivRound(GetBValue(rgb), v, 100000)));
}

COLORREF ApplyColourLumMod(COLORREF rgb, i32 v) {
    HlsColour hls;
    RgbToHls(rgb, &hls);
    hls.lightness = MulDivRound(hls.lightness, v, 100000);
    return HlsToRgb(&hls);
}

COLORREF ApplyColourLumOff(COLORREF rgb, i32 v) {
    HlsColour hls;
    RgbToHls(rgb, &hls);
    // Adds a share of the full scale, not of the present lightness: 20000 adds 51. The order
    // against ApplyColourLumMod therefore matters.
    hls.lightness += MulDivRound(255, v, 100000);
    return HlsToRgb(&hls);
}

COLORREF BlendColours(COLORREF a, COLORREF b, i32 percent) {
    auto mix = [percent](i32 x, i32 y) {
        // percent is the weight of b. The two parts are computed separately, so rounding may carry
        // the sum past 255, and Channel cuts it back.
        i32 v = MulDivRound(x, 100 - percent, 100) + MulDivRound(y, percent, 100);
        return Channel(v);
    };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// A quarter of black leaves three quarters of each channel: 200 becomes 150.
COLORREF ShadeColour(COLORREF rgb) { return BlendColours(rgb, RGB(0, 0, 0), 25); }

COLORREF BlendWithFocusColour(COLORREF rgb) { return BlendColours(rgb, FocusCellColour, 50); }
