// The part writers: what every package writer appends to the current part
// of a ZipWriter.  Raw bytes and little-endian numbers, text as UTF-8, XML
// escaping of text and attribute values, attributes, the number and date
// forms of XML, and the helpers of binary record parts (7-bit variable
// record ids and sizes, counted wide strings, colours, border sides,
// formula bytes).  XML is written without indentation: after the
// declaration line a part is one line of tags.
#pragma once

#include <cstring>

#include "package/zipwriter.h"
#include "platform/timeclock.h"

void PartWriteBytes(ZipWriter* w, const void* data, i32 n);
void PartWriteBuffer(ZipWriter* w, const ByteBuf* b);
void PartWriteU8(ZipWriter* w, u32 v);
void PartWriteU16(ZipWriter* w, u32 v);
void PartWriteU32(ZipWriter* w, u32 v);
void PartWriteDouble(ZipWriter* w, double v);

// The common case, room in the part's buffer, inline: most writes are
// short literals, whose length the compiler then knows.
inline void PartWriteBytesInline(ZipWriter* w, const void* data, size_t n) {
    ByteBuf* b = &w->part;
    if (n != 0 && size_t(b->capacity - b->count) >= n) {
        memcpy(b->data + b->count, data, n);
        b->count += i32(n);
    } else {
        PartWriteBytes(w, data, i32(n));
    }
}
inline void PartWriteAscii(ZipWriter* w, const char* text) { PartWriteBytesInline(w, text, strlen(text)); }
void PartWriteText(ZipWriter* w, const char16_t* text);
void PartWriteChar(ZipWriter* w, char16_t c);
// Text escaped for XML; a unit XML cannot carry (a control character other
// than tab, LF and CR, U+FFFE, U+FFFF) goes as "_xHHHH_" in an OOXML write
// and is left out by a writer that drops them (the zip writer's
// dropForbidden).
void PartWriteEscapedText(ZipWriter* w, const char16_t* text);
// The first n units of text, escaped as PartWriteEscapedText does.
void PartWriteEscapedTextN(ZipWriter* w, const char16_t* text, i32 n);
void PartWriteEscapedChar(ZipWriter* w, char16_t c);
void PartWriteAttrEscapedValue(ZipWriter* w, const char16_t* text);
void PartWriteInt(ZipWriter* w, i32 v);
void PartWriteNumber(ZipWriter* w, double v);
// A value the file holds (a cell's, a cached result, a chart cache's): the
// shortest text that reads back as the same double (AppendExactNumber).
void PartWriteExactNumber(ZipWriter* w, double v);
void PartWriteHexByte(ZipWriter* w, u32 v);
// A colour 0x00BBGGRR as the six hexadecimal digits RRGGBB.
void PartWriteRgbHex(ZipWriter* w, COLORREF colour);

// name="value", both plain ASCII that needs no escaping.
inline void PartWriteAttr(ZipWriter* w, const char* name, const char* value) {
    PartWriteBytesInline(w, " ", 1);
    PartWriteAscii(w, name);
    PartWriteBytesInline(w, "=\"", 2);
    PartWriteAscii(w, value);
    PartWriteBytesInline(w, "\"", 1);
}
void PartWriteAttrWide(ZipWriter* w, const char16_t* name, const char16_t* value);
void PartWriteAttrText(ZipWriter* w, const char* name, const char16_t* value);
void PartWriteAttrXEscaped(ZipWriter* w, const char* name, const char16_t* value);
void PartWriteAttrInt(ZipWriter* w, const char* name, i32 v);
void PartWriteAttrNumber(ZipWriter* w, const char* name, double v);
void PartWriteAttrBool(ZipWriter* w, const char* name, i32 v);
void PartWriteAttrPoints(ZipWriter* w, const char* name, double v);
void PartWriteAttrInches(ZipWriter* w, const char* name, double v);
void PartWriteAttrNumberUnit(ZipWriter* w, const char* name, double v, const char* unit);

// At most 15 significant digits, '.' before the fraction; the text lives in
// a buffer shared by all callers, valid until the next call.
const char* FormatXmlNumber(double v);
// The same text from the number's shortest exact text (AppendExactNumber):
// that text itself where rounding it at the 15th digit changes nothing and
// it has no exponent, else FormatXmlNumber's.
const char* FormatXmlNumberFromExact(double v, const char* exact);
// "YYYY-MM-DDTHH:MM:SSZ" of a FILETIME (no time-zone conversion), in a
// shared buffer.
const char* FormatIsoDateTime(FILETIME t);

void PartWriteVarUInt(ZipWriter* w, u32 v);
void PartWriteWideString(ZipWriter* w, const char16_t* text);
// A colour of the workbook's 64-entry palette (0x00BBGGRR entries) by
// index, as an 8-byte indexed colour; 64 and 32767 (automatic) give black,
// 65 white, an index outside the palette black.
void PartWriteBinColour(ZipWriter* w, const COLORREF* palette, i32 index);
void PartWriteBinBorderSide(ZipWriter* w, const COLORREF* palette, i32 style, i32 colourIndex);
void PartWriteBinColourStyle(ZipWriter* w, const COLORREF* palette, i32 index, i32 style);
// A formula's token bytes and extra bytes, each after its u32 length.
void PartWriteFormulaBytes(ZipWriter* w, const u8* tokens, u32 tokenLength, const u8* extra, u32 extraLength);
