// A sheet's printer settings "xl/printerSettings/printerSettingsN.bin": the
// printer driver's settings kept from the file the sheet was read from,
// written back as the DEVMODE image they came as.  Fields past the image's
// own size are left out, then the driver's private bytes follow.
#include "formats/ooxml/write_package.h"

namespace {

// A name field of 32 UTF-16 units; a longer name is cut so that the field
// keeps its terminating zero.
void WriteNameField(ZipWriter* w, const char16_t* name) {
    i32 n = 0;
    for (; name != nullptr && name[n] != 0 && n < 31; ++n) PartWriteU16(w, name[n]);
    for (; n < 32; ++n) PartWriteU16(w, 0);
}

void WriteDevMode(ZipWriter* w, const PrinterSettings* p) {
    WriteNameField(w, p->deviceName);
    PartWriteU16(w, p->specVersion);
    PartWriteU16(w, p->driverVersion);
    PartWriteU16(w, p->size);
    PartWriteU16(w, p->driverExtra);
    PartWriteU32(w, p->fields);
    const u32 shorts[11] = {p->orientation,   p->paperSize,    p->paperLength, p->paperWidth, p->scale,      p->copies,
                            p->defaultSource, p->printQuality, p->colour,      p->duplex,     p->yResolution};
    for (u32 v : shorts) PartWriteU16(w, v);
    PartWriteU16(w, p->ttOption);
    if (p->size > 100) PartWriteU16(w, p->collate);
    if (p->size > 102) WriteNameField(w, p->formName);
    if (p->size > 166) PartWriteU16(w, p->logPixels);
    const u32 tail[13] = {p->bitsPerPel, p->pelsWidth,    p->pelsHeight,   p->displayFlags, p->displayFrequency,
                          p->icmMethod,  p->icmIntent,    p->mediaType,    p->ditherType,   p->reserved1,
                          p->reserved2,  p->panningWidth, p->panningHeight};
    for (i32 i = 0; i < 13; ++i)
        if (p->size > u32(168 + 4 * i)) PartWriteU32(w, tail[i]);
}

} // namespace

void XlsxWritePrinterSettings(ZipWriter* w, const Sheet* sheet, i32 n) {
    const PrinterSettings* p = sheet->pageSetup.printerSettings;
    if (p == nullptr) return;
    StrBuf name = {};
    StrBufAppend(&name, u"xl/printerSettings/printerSettings");
    StrBufAppendInt(&name, n);
    StrBufAppend(&name, u".bin");
    ZipBeginPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    WriteDevMode(w, p);
    if (p->driverExtra > 0 && p->extraData != nullptr) PartWriteBytes(w, p->extraData, i32(p->driverExtra));
    ZipEndPart(w);
}
