// Pocket workbooks (.pxl, .pxt): the record layout that the reader and the
// writer share.
//
// A file is a plain sequence of little-endian records: one id byte and a
// fixed number of field bytes, some followed by a variable part whose
// length is one of their fields.  There is no length field, so every record
// is read by its known size.  The file starts with a workbook BOF, the
// workbook records and an EOF; then, for each sheet in BOUNDSHEET order, a
// sheet BOF, its records and an EOF.
//
// Version 1 (BOF versions 9 to 262) keeps texts in the workbook's 8-bit
// code page and counts them in bytes; version 2 (267 to 271) keeps UTF-16
// units and counts units.  The writers write 262 and 270.
#pragma once

#include "platform/wintypes.h"

enum : u8 {
    PxlBlank = 1,
    PxlNumber = 3,
    PxlLabel = 4,
    PxlBoolErr = 5,
    PxlFormula = 6,
    PxlString = 7,
    PxlRow = 8,
    PxlBof = 9,
    PxlEof = 10,
    PxlName = 24,
    PxlSelection = 29,
    PxlFormat = 30,
    PxlDefaultRowHeight = 37,
    PxlFilePass = 47,
    PxlFont = 49,
    PxlWindow1 = 61,
    PxlWindow2 = 62,
    PxlPane = 65,
    PxlCodePage = 66,
    PxlDefColWidth = 85,
    PxlColInfo = 125,
    PxlBoundSheet = 133,
    PxlCountry = 140,
    PxlZoom = 160,
    PxlXf = 224,
};

enum : u32 { PxlBofWorkbook = 5, PxlBofSheet = 16 };
constexpr u32 kPxlV1Version = 262;
constexpr u32 kPxlV2Version = 270;

// The width field of a version 1 column record: the width in pixels and
// the hidden bit.
constexpr u32 kPxlColumnPixels = 0x3FFF, kPxlColumnHidden = 0x4000;

// The rows and columns a Pocket sheet holds.
constexpr i32 kPxlRows = 16384;
constexpr i32 kPxlColumns = 256;

// The number-format indices: 0 to 71 built in, 233 onward the FORMAT
// records of the file in their order, anything between General.
constexpr i32 kPxlBuiltinFormats = 72;
constexpr i32 kPxlFirstCustomFormat = 233;
// An entry of PocketBuiltinFormatIds whose format is given by its text.
constexpr u8 kPxlFormatByText = 255;
extern const u8 PocketBuiltinFormatIds[kPxlBuiltinFormats];
// The texts of the entries marked kPxlFormatByText, null elsewhere.
extern const char16_t* const PocketBuiltinFormatTexts[kPxlBuiltinFormats];

// The size of the fixed fields after the id byte of a record of a version
// (1 or 2); -1 for an id the version does not know.  FONT, FORMAT,
// BOUNDSHEET, NAME, LABEL, FORMULA and STRING have a variable part after
// these fields.
i32 PxlRecordFieldBytes(i32 version, u8 id);

// The version of a file from its first bytes: 1, 2, or 0 for neither (also
// for fewer than 5 bytes).
i32 PxlVersionOfHead(const u8* head, i32 count);

// Colour bytes: the palette index minus 8 below 64, 255 for the system
// colours.  Read back, 255 gives the system colour the field stands for.
u32 PxlColourByte(u32 paletteIndex);
u32 PxlColourFromByte(u32 byte, u32 systemColour);
