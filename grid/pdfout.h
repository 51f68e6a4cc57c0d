// The byte stream of a PDF file being written: buffered writes to the
// file's handle with the running offset, the frame of numbered objects and
// of deflated streams, and numbers in the form PDF content takes ('.' as
// the decimal separator, no exponent, at most four decimals).
//
// A write that fails is remembered: every later write does nothing and
// Failed() stays true, so the writer checks once at the end.
#pragma once

#include <vector>

#include "foundation/buffers.h"
#include "platform/wintypes.h"

struct PdfOut {
    HANDLE handle;
    i64 offset; // bytes written so far, buffered ones included
    ByteBuf pending;
    i32 failed;
};

void PdfOutInit(PdfOut* out, HANDLE handle);
// Writes what is buffered; 0 when the output failed at any time.
i32 PdfOutFlush(PdfOut* out);
void PdfOutClear(PdfOut* out);
void PdfWriteBytes(PdfOut* out, const void* bytes, i32 n);
void PdfWriteText(PdfOut* out, const char* text);
void PdfWriteInt(PdfOut* out, i64 v);
// Records the offset of object number and writes "number 0 obj" CR LF.
void PdfBeginObject(PdfOut* out, i32 number, std::vector<i64>* offsets);
// CR LF "endobj" CR LF.
void PdfEndObject(PdfOut* out);
// The frame of a compressed stream: the two zlib header bytes 0x78 0x01.
void PdfWriteZlibHeader(PdfOut* out);
// The Adler-32 of the uncompressed bytes, most significant byte first.
void PdfWriteAdler32(PdfOut* out, const u8* data, u32 length);
// "<<" dictionary ">>" CR LF "stream" CR LF, the deflated bytes framed as
// zlib data, CR LF "endstream"; dictionary gets /Filter and /Length added.
// 0 when the compression failed (nothing is written then).
i32 PdfWriteDeflatedStream(PdfOut* out, const char* dictionary, const u8* data, u32 length);
// The same with the bytes as they are (already in their filter's form).
void PdfWriteRawStream(PdfOut* out, const char* dictionary, const u8* data, u32 length);

// Numbers of content text: rounded to 1/10000, without trailing zeros.
void PdfAppendNumber(ByteBuf* b, double v);
// A number and a blank.
void PdfAppendNumberBlank(ByteBuf* b, double v);
