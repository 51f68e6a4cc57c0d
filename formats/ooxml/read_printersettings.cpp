// The printer-settings part of a sheet: the driver's device mode, kept as
// read so that saving writes it back unchanged.
#include "formats/ooxml/xlsxread.h"

#include <cstring>

#include "foundation/memory.h"
#include "foundation/records.h"

namespace {

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }

// 32 UTF-16 units at offset: every unit that is not 0 joins the name
// (units beyond the structure belong to the driver's bytes, and units
// beyond the part are not there).
void ReadName(const u8* data, u32 size, u32 offset, char16_t** out) {
    char16_t units[33];
    i32 n = 0;
    for (u32 i = 0; i < 32 && offset + 2 * i + 2 <= size; ++i) {
        char16_t c = char16_t(Get16(data + offset + 2 * i));
        if (c != 0) units[n++] = c;
    }
    units[n] = 0;
    XlsxSetText(out, units);
}

} // namespace

void XlsxReadPrinterSettings(ZipArchive* a, const char16_t* target, PrinterSettings* p) {
    if (target == nullptr) return;
    i32 len = 0;
    while (target[len] != 0) ++len;
    StrBuf name{};
    StrBufAppend(&name, u"xl/");
    if (len > 3) StrBufAppend(&name, target + 3);
    i32 opened = ZipOpenPart(a, StrBufCStr(&name));
    StrBufClear(&name, 1);
    if (!opened) return;
    const u8* d = a->data;
    u32 n = a->size;
    if (n >= 72) {
        ReadName(d, n, 0, &p->deviceName);
        p->specVersion = Get16(d + 64);
        p->driverVersion = Get16(d + 66);
        p->size = Get16(d + 68);
        p->driverExtra = Get16(d + 70);
        // A field is read when it starts inside the structure's own size and
        // lies inside the part; the others stay 0.
        auto has = [&](u32 offset, u32 width) { return offset < p->size && offset + width <= n; };
        if (has(72, 4)) p->fields = Get32(d + 72);
        u32* words[] = {&p->orientation, &p->paperSize,     &p->paperLength,  &p->paperWidth, &p->scale,
                        &p->copies,      &p->defaultSource, &p->printQuality, &p->colour,     &p->duplex,
                        &p->yResolution, &p->ttOption,      &p->collate};
        for (u32 i = 0; i < 13; ++i)
            if (has(76 + 2 * i, 2)) *words[i] = Get16(d + 76 + 2 * i);
        if (has(102, 2)) ReadName(d, p->size < n ? p->size : n, 102, &p->formName);
        if (has(166, 2)) p->logPixels = Get16(d + 166);
        u32* longs[] = {&p->bitsPerPel, &p->pelsWidth,    &p->pelsHeight,   &p->displayFlags, &p->displayFrequency,
                        &p->icmMethod,  &p->icmIntent,    &p->mediaType,    &p->ditherType,   &p->reserved1,
                        &p->reserved2,  &p->panningWidth, &p->panningHeight};
        for (u32 i = 0; i < 13; ++i)
            if (has(168 + 4 * i, 4)) *longs[i] = Get32(d + 168 + 4 * i);
        if (p->driverExtra > 0 && p->size <= n && p->driverExtra <= n - p->size) {
            u8* extra = nullptr;
            if (AllocBlock(&extra, p->driverExtra)) {
                memcpy(extra, d + p->size, p->driverExtra);
                FreeBlock(&p->extraData);
                p->extraData = extra;
            }
        } else {
            p->driverExtra = p->driverExtra > 0 && (p->size > n || p->driverExtra > n - p->size) ? 0 : p->driverExtra;
        }
    }
    ZipClosePart(a);
}
