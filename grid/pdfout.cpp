// Buffered PDF output; see pdfout.h.
#include "grid/pdfout.h"

#include <libdeflate.h>

#include <cmath>
#include <cstdio>

#include "foundation/binfile.h"
#include "foundation/memory.h"
#include "package/zipwriter.h"

namespace {

// Gathers small writes in memory and passes them to the file handle in larger pieces, while a
// running offset counts every accepted byte whether flushed or not. Object starts are recorded
// from that offset, so all output has to go through these functions in file order. The first
// failure sets a flag that the byte writer and the flush both check. A last flush is needed before
// clearing, because clearing drops what is still buffered and leaves the handle open.
constexpr i32 kFlushAt = 64 * 1024;

} // namespace

void PdfOutInit(PdfOut* out, HANDLE handle) {
    *out = PdfOut{};
    out->handle = handle;
}

i32 PdfOutFlush(PdfOut* out) {
    // A short write counts as a failure. The buffer is emptied in either case, so it cannot keep
    // growing after an error.
    if (!out->failed && out->pending.count > 0 &&
        FileWrite(out->handle, out->pending.data, u32(out->pending.count)) != u32(out->pending.count))
        out->failed = 1;
    out->pending.count = 0;
    return !out->failed;
}

void PdfOutClear(PdfOut* out) { ByteBufClear(&out->pending, 1); }

void PdfWriteBytes(PdfOut* out, const void* bytes, i32 n) {
    if (out->failed || n <= 0) return;
    out->offset += n;
    // With 60000 bytes waiting, 10000 more would pass 65536, so the old bytes go out first and the
    // new ones are buffered. A block larger than the limit goes straight to the file, which keeps
    // the order because the buffer was just flushed.
    if (out->pending.count + n > kFlushAt) {
        PdfOutFlush(out);
        if (n > kFlushAt) {
            if (FileWrite(out->handle, bytes, u32(n)) != u32(n)) out->failed = 1;
            return;
        }
    }
    if (!ByteBufAppendBytes(&out->pending, bytes, n)) out->failed = 1;
}

void PdfWriteText(PdfOut* out, const char* text) {
    i32 n = 0;
    while (text[n] != 0) ++n;
    PdfWriteBytes(out, text, n);
}

void PdfWriteInt(PdfOut* out, i64 v) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v));
    PdfWriteText(out, text);
}

void PdfBeginObject(PdfOut* out, i32 number, std::vector<i64>* offsets) {
    // The offset is taken before the number is written, so it points at the object's first byte.
    // The vector must already be large enough; numbers beyond its end are written but not
    // recorded.
    if (number >= 0 && size_t(number) < offsets->size()) (*offsets)[size_t(number)] = out->offset;
    PdfWriteInt(out, number);
    PdfWriteText(out, " 0 obj\r\n");
}

void PdfEndObject(PdfOut* out) { PdfWriteText(out, "\r\nendobj\r\n"); }

void PdfWriteZlibHeader(PdfOut* out) {
    const u8 header[2] = {0x78, 0x01};
    PdfWriteBytes(out, header, 2);
}

void PdfWriteAdler32(PdfOut* out, const u8* data, u32 length) {
    const u32 sum = u32(libdeflate_adler32(1, data, length));
    const u8 bytes[4] = {u8(sum >> 24), u8(sum >> 16), u8(sum >> 8), u8(sum)};
    PdfWriteBytes(out, bytes, 4);
}

i32 PdfWriteDeflatedStream(PdfOut* out, const char* dictionary, const u8* data, u32 length) {
    u8* deflated = nullptr;
    u32 size = 0;
    static const u8 kNothing = 0;
    // An empty stream may come with a null pointer, so a dummy byte's address is passed with
    // length 0. The returned 1 reports only that compression worked; write errors show in the
    // failed flag.
    if (!ZipDeflate(length > 0 ? data : &kNothing, length, &deflated, &size)) return 0;
    PdfWriteText(out, "<<");
    PdfWriteText(out, dictionary);
    PdfWriteText(out, "/Filter/FlateDecode/Length ");
    // The 6 covers two header bytes and four checksum bytes around the deflated data: 100 deflated
    // bytes give /Length 106.
    PdfWriteInt(out, i64(size) + 6);
    PdfWriteText(out, ">>\r\nstream\r\n");
    PdfWriteZlibHeader(out);
    PdfWriteBytes(out, deflated, i32(size));
    PdfWriteAdler32(out, data, length);
    PdfWriteText(out, "\r\nendstream");
    FreeBlock(&deflated);
    return 1;
}

void PdfWriteRawStream(PdfOut* out, const char* dictionary, const u8* data, u32 length) {
    PdfWriteText(out, "<<");
    PdfWriteText(out, dictionary);
    PdfWriteText(out, "/Length ");
    PdfWriteInt(out, length);
    PdfWriteText(out, ">>\r\nstream\r\n");
    PdfWriteBytes(out, data, i32(length));
    PdfWriteText(out, "\r\nendstream");
}

void PdfAppendNumber(ByteBuf* b, double v) {
    if (!std::isfinite(v)) v = 0;
    // Working in whole ten-thousandths avoids exponents and the locale's decimal separator: 12.34
    // becomes 123400, then 12 and 3400, and is written as 12.34.
    i64 scaled = std::llround(v * 10000.0);
    char text[32];
    i32 n = 0;
    // The sign is written separately because the whole part of a value such as -0.5 is 0 and would
    // lose it.
    if (scaled < 0) {
        text[n++] = '-';
        scaled = -scaled;
    }
    const i64 whole = scaled / 10000;
    i64 fraction = scaled % 10000;
    n += std::snprintf(text + n, sizeof text - size_t(n), "%lld", static_cast<long long>(whole));
    if (fraction != 0) {
        char digits[5] = {char('0' + fraction / 1000), char('0' + fraction / 100 % 10), char('0' + fraction / 10 % 10),
                          char('0' + fraction % 10), 0};
        // Trailing zeros are cut from the right; the loop stops in time because the fraction is
        // not zero here.
        i32 last = 3;
        while (digits[last] == '0') digits[last--] = 0;
        text[n++] = '.';
        for (i32 i = 0; digits[i] != 0; ++i) text[n++] = digits[i];
    }
    if (n == 2 && text[0] == '-' && text[1] == '0') n = 1, text[0] = '0';
    ByteBufAppendBytes(b, text, n);
}

void PdfAppendNumberBlank(ByteBuf* b, double v) {
    PdfAppendNumber(b, v);
    ByteBufAppendByte(b, ' ');
}
