// The fixed tables and record sizes of Pocket workbooks.
#include "formats/other/pocketformat.h"

#include "foundation/colour.h"

// clang-format off
const u8 PocketBuiltinFormatIds[kPxlBuiltinFormats] = {
    0,   2,   255, 4,   39,  3,   37,  1,   255, 255, // 0-9
    7,   255, 5,   44,  43,  42,  41,  255, 14,  255, // 10-19
    16,  15,  255, 17,  255, 255, 255, 22,  18,  20,  // 20-29
    19,  21,  10,  9,   12,  13,  255, 11,  255, 49,  // 30-39
    47,  46,  0,   0,   0,   0,   0,   14,  255, 22,  // 40-49
    0,   0,   255, 255, 255, 14,  255, 255, 15,  17,  // 50-59
    255, 255, 255, 255, 255, 255, 255, 14,  255, 255, // 60-69
    255, 255,                                         // 70-71
};

const char16_t* const PocketBuiltinFormatTexts[kPxlBuiltinFormats] = {
    nullptr, nullptr, u"0.00_);(0.00)", nullptr, nullptr, nullptr, nullptr, nullptr, u"0_);(0)",
    u"\"$\"#,##0.00",                                                             // 9
    nullptr, u"\"$\"#,##0", nullptr, nullptr, nullptr, nullptr, nullptr, u"m/d", // 10-17
    nullptr, u"mm/dd/yy", nullptr, nullptr, u"dd\\-mmm\\-yy", nullptr,           // 18-23
    u"mmmm\\-yy", u"mmmm\\ d\\,\\ yyyy", u"m/d/yy\\ h:mm\\ AM/PM",               // 24-26
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 27-35
    u"#\\ ????", nullptr, u"0.E+00",                                              // 36-38
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, // 39-47
    u"yyyy/m/d h:mm AM/PM", nullptr, nullptr, nullptr,                            // 48-51
    u"yy-mm-dd", u"d\\.m", u"d\\.m\\.yy", nullptr, u"d\\. mmm", u"d\\. mmm yy",   // 52-57
    nullptr, nullptr, u"mmmm yy", u"d\\. mmmm yyyy", u"d\\.m\\.yy h:mm AM/PM",    // 58-62
    u"d\\.m\\.yy h:mm", u"dd mm yy", u"d/m", u"d/m/yy", nullptr, u"d mmmm yyyy",  // 63-68
    u"d/m/yy h:mm AM/PM", u"d/m/yy h:mm", u"d \\d\\e mmmm \\d\\e yyyy",           // 69-71
};
// clang-format on

i32 PxlRecordFieldBytes(i32 version, u8 id) {
    switch (id) {
        case PxlBof: return 4;
        case PxlEof: return 0;
        case PxlCodePage: return 2;
        case PxlCountry: return 4;
        case PxlZoom: return 4;
        case PxlFont: return 15;
        case PxlFormat: return 1;
        case PxlXf: return 22;
        case PxlBoundSheet: return 2;
        case PxlName: return 7;
        case PxlColInfo: return version == 1 ? 6 : 9;
        case PxlRow: return 8;
        case PxlBlank: return 5;
        case PxlNumber: return 13;
        case PxlLabel: return 7;
        case PxlBoolErr: return 7;
        case PxlFormula: return 16;
        case PxlString: return 2;
        case PxlWindow2: return version == 1 ? 3 : 5;
        case PxlSelection: return 9;
        case PxlWindow1:
        case PxlDefaultRowHeight: return version == 2 ? 4 : -1;
        case PxlDefColWidth: return version == 2 ? 6 : -1;
        case PxlPane: return version == 2 ? 9 : -1;
        case PxlFilePass: return version == 2 ? 0 : -1;
        default: return -1;
    }
}

i32 PxlVersionOfHead(const u8* head, i32 count) {
    if (head == nullptr || count < 5 || head[0] != PxlBof) return 0;
    const u32 version = u32(head[1]) | (u32(head[2]) << 8);
    if (version >= 9 && version <= kPxlV1Version) return 1;
    if (version >= 267 && version <= 271) return 2;
    return 0;
}

// The first eight palette entries repeat entries 8 to 15, so they are
// written as those.
u32 PxlColourByte(u32 paletteIndex) {
    if (paletteIndex < 8) return paletteIndex;
    return paletteIndex < PaletteSize ? paletteIndex - 8 : 255;
}

u32 PxlColourFromByte(u32 byte, u32 systemColour) { return byte < 255 ? byte + 8 : systemColour; }
