// Page setup records and the paper-size table.
#include "foundation/pagesetup.h"

#include <cmath>

#include "foundation/memory.h"
#include "foundation/locale.h"

void SetPageSetupDefaults(SheetPageSetup* p) {
    *p = SheetPageSetup{};
    p->inchUnits = MeasurementSystem != 0 ? 1 : 0;
    p->paper = DefaultPaperSize > 0 ? u32(DefaultPaperSize) : 1;
    p->scale = 100;
    p->horizontalResolution = 600;
    p->verticalResolution = 600;
    p->firstPageNumber = 1;
    p->leftMargin = p->rightMargin = p->topMargin = p->bottomMargin = 0.393701;
    p->headerMargin = p->footerMargin = 0.393701;
    p->copies = 1;
}

void ClearSheetPageSetup(SheetPageSetup* p) {
    if (p == nullptr) return;
    FreeBlock(&p->header);
    FreeBlock(&p->footer);
    FreePrinterSettings(&p->printerSettings);
    *p = SheetPageSetup{};
}

void CopySheetPageSetup(SheetPageSetup* dst, const SheetPageSetup* src) {
    if (src == nullptr) return;
    PrinterSettings* kept = dst->printerSettings;
    *dst = *src;
    dst->header = nullptr;
    dst->footer = nullptr;
    SetWideString(&dst->header, src->header);
    SetWideString(&dst->footer, src->footer);
    dst->printerSettings = kept;
    if (src->printerSettings != nullptr) {
        PrinterSettings* copy = NewPrinterSettings();
        if (copy != nullptr) CopyPrinterSettings(copy, src->printerSettings);
        dst->printerSettings = copy;
    }
}

void ClearPrintTitles(PrintTitles* t) {
    if (t != nullptr) *t = PrintTitles{};
}

const PaperSize PaperSizes[PaperSizeCount] = {
    {1, u"US Letter (8 1/2 x 11 in)", 12240, 15840},
    {2, u"US Letter Small (8 1/2 x 11 in)", 12240, 15840},
    {3, u"US Tabloid (11 x 17 in)", 15840, 24480},
    {4, u"US Ledger (17 x 11 in)", 15840, 24480},
    {5, u"US Legal (8 1/2 x 14 in)", 12240, 20160},
    {6, u"US Statement (5 1/2 x 8 1/2 in)", 7920, 12240},
    {7, u"US Executive (7 1/4 x 10 1/2 in)", 10440, 15120},
    {8, u"A3 (297 x 420 mm)", 16838, 23811},
    {9, u"A4 (210 x 297 mm)", 11906, 16838},
    {10, u"A4 Small (210 x 297 mm)", 11906, 16838},
    {11, u"A5 (148 x 210 mm)", 8391, 11906},
    {12, u"JIS B4 (250 x 353 mm)", 14173, 20013},
    {13, u"JIS B5 (176 x 250 mm)", 9978, 14173},
    {14, u"Folio (8 1/2 x 13 in)", 12240, 18720},
    {15, u"Quarto (215 x 275 mm)", 12189, 15591},
    {16, u"Standard (10 x 14 in)", 14400, 20160},
    {17, u"Standard (11 x 17 in)", 15840, 24480},
    {18, u"US Note (8 1/2 x 11 in)", 12240, 15840},
    {19, u"US Envelope #9 (3 7/8 x 8 7/8 in)", 5580, 12780},
    {20, u"US Envelope #10 (4 1/8 x 9 1/2 in)", 5940, 13680},
    {21, u"US Envelope #11 (4 1/2 x 10 3/8 in)", 6480, 14940},
    {22, u"US Envelope #12 (4 3/4 x 11 in)", 6840, 15840},
    {23, u"US Envelope #14 (5 x 11 1/2 in)", 7200, 16560},
    {24, u"C size sheet (17 x 22 in)", 24480, 31680},
    {25, u"D size sheet (22 x 34 in)", 31680, 48960},
    {26, u"E size sheet (34 x 44 in)", 48960, 63360},
    {27, u"Envelope DL (110 x 220 mm)", 6236, 12472},
    {28, u"Envelope C5 (162 x 229 mm)", 9184, 12983},
    {29, u"Envelope C3 (324 x 458 mm)", 18369, 25965},
    {30, u"Envelope C4 (229 x 324 mm)", 12983, 18369},
    {31, u"Envelope C6 (114 x 162 mm)", 6463, 9184},
    {32, u"Envelope C65 (114 x 229 mm)", 6463, 12983},
    {33, u"Envelope B4 (250 x 353 mm)", 14173, 20013},
    {34, u"Envelope B5 (176 x 250 mm)", 9978, 14173},
    {35, u"Envelope B6 (176 x 125 mm)", 7087, 9978},
    {36, u"Italy Envelope (110 x 230 mm)", 6236, 13039},
    {37, u"US Envelope Monarch (3 7/8 x 7 1/2 in)", 5580, 10800},
    {38, u"6 3/4 US Envelope (3 5/8 x 6 1/2 in)", 5220, 9360},
    {39, u"US Std Fanfold (14 7/8 x 11 in)", 15840, 21420},
    {40, u"German Std Fanfold (8 1/2 x 12 in)", 12240, 17280},
    {41, u"German Legal Fanfold (8 1/2 x 13 in)", 12240, 18720},
    {42, u"ISO B4 (250 x 353 mm)", 14173, 20013},
    {43, u"Japanese Postcard (100 x 148 mm)", 5669, 8391},
    {44, u"Standard (9 x 11 in)", 12960, 15840},
    {45, u"Standard (10 x 11 in)", 14400, 15840},
    {46, u"Standard (15 x 11 in)", 15840, 21600},
    {47, u"Envelope Invite (220 x 220 mm)", 12472, 12472},
    {50, u"US Letter Extra (9 1/2 x 12 in)", 13680, 17280},
    {51, u"US Legal Extra (9 1/2 x 15 in)", 13680, 21600},
    {52, u"US Tabloid Extra (12 x 18 in)", 17280, 25920},
    {53, u"A4 Extra (235 x 322 mm)", 13323, 18255},
    {54, u"Letter Transverse (8 1/2 x 11 in)", 12240, 15840},
    {55, u"A4 Transverse (210 x 297 mm)", 11906, 16838},
    {56, u"Letter Extra Transverse (9 1/2 x 12 in)", 13680, 17280},
    {57, u"SuperA/SuperA/A4 (227 x 356 mm)", 12869, 20183},
    {58, u"SuperB/SuperB/A3 (305 x 487 mm)", 17291, 27609},
    {59, u"US Letter Plus (8.5 x 12.69 in)", 12240, 18274},
    {60, u"A4 Plus (210 x 330 mm)", 11906, 18709},
    {61, u"A5 Transverse (148 x 210 mm)", 8391, 11906},
    {62, u"JIS B5 Transverse (182 x 257 mm)", 10318, 14570},
    {63, u"A3 Extra (322 x 445 mm)", 18255, 25228},
    {64, u"A5 Extra (174 x 235 mm)", 9865, 13323},
    {65, u"ISO B5 Extra (201 x 276 mm)", 11395, 15647},
    {66, u"A2 (420 x 594 mm)", 23811, 33676},
    {67, u"A3 Transverse (297 x 420 mm)", 16838, 23811},
    {68, u"A3 Extra Transverse (322 x 445 mm)", 18255, 25228},
    {69, u"Japanese Double Postcard (200 x 148 mm)", 8391, 11339},
    {70, u"A6 (105 x 148 mm)", 5953, 8391},
    {71, u"Japanese Envelope Kaku #2 (240 x 332 mm)", 13606, 18822},
    {72, u"Japanese Envelope Kaku #3 (216 x 277 mm)", 12246, 15704},
    {73, u"Japanese Envelope Chou #3 (120 x 235 mm)", 6803, 13323},
    {74, u"Japanese Envelope Chou #4 (90 x 205 mm)", 5102, 11622},
    {75, u"Letter Rotated (11 x 8 1/2 in)", 12240, 15840},
    {76, u"A3 Rotated (420 x 297 mm)", 16838, 23811},
    {77, u"A4 Rotated (297 x 210 mm)", 11906, 16838},
    {78, u"A5 Rotated (210 x 148 mm)", 8391, 11906},
    {79, u"JIS B4 Rotated (364 x 257 mm)", 14570, 20636},
    {80, u"JIS B5 Rotated (257 x 182 mm)", 10318, 14570},
    {81, u"Japanese Postcard Rotated (148 x 100 mm)", 5669, 8391},
    {82, u"Double Japanese Postcard Rotated (148 x 200 mm)", 8391, 11339},
    {83, u"A6 Rotated (148 x 105 mm)", 5953, 8391},
    {84, u"Japanese Envelope Kaku #2 Rotated (332 x 240 mm)", 13606, 18822},
    {85, u"Japanese Envelope Kaku #3 Rotated (277 x 216 mm)", 12246, 15704},
    {86, u"Japanese Envelope Chou #3 Rotated (235 x 120 mm)", 6803, 13323},
    {87, u"Japanese Envelope Chou #4 Rotated (205 x 90 mm)", 5102, 11622},
    {88, u"JIS B6 (128 x 182 mm)", 7257, 10318},
    {89, u"JIS B6 Rotated (182 x 128 mm)", 7257, 10318},
    {90, u"(12 x 11 in)", 15840, 17280},
    {91, u"Japanese Envelope You #4 (105 x 235 mm)", 5953, 13323},
    {92, u"Japanese Envelope You #4 Rotated (235 x 105 mm)", 5953, 13323},
    {93, u"PRC 16K (188 x 260 mm)", 10658, 14740},
    {94, u"PRC 32K (130 x 184 mm)", 7370, 10431},
    {95, u"PRC 32K Big (140 x 203 mm)", 7937, 11509},
    {96, u"PRC Envelope #1 (102 x 165 mm)", 5783, 9354},
    {97, u"PRC Envelope #2 (102 x 176 mm)", 5783, 9978},
    {98, u"PRC Envelope #3 (125 x 176 mm)", 7087, 9978},
    {99, u"PRC Envelope #4 (110 x 208 mm)", 6236, 11792},
    {100, u"PRC Envelope #5 (110 x 220 mm)", 6236, 12472},
    {101, u"PRC Envelope #6 (120 x 230 mm)", 6803, 13039},
    {102, u"PRC Envelope #7 (160 x 230 mm)", 9071, 13039},
    {103, u"PRC Envelope #8 (120 x 309 mm)", 6803, 17518},
    {104, u"PRC Envelope #9 (229 x 324 mm)", 12983, 18369},
    {105, u"PRC Envelope #10 (324 x 458 mm)", 18369, 25965},
    {106, u"PRC 16K Rotated (260 x 188 mm)", 10658, 14740},
    {107, u"PRC 32K Rotated (184 x 130 mm)", 7370, 10431},
    {108, u"PRC 32K Big Rotated (203 x 140 mm)", 7937, 11509},
    {109, u"PRC Envelope #1 Rotated (165 x 102 mm)", 5783, 9354},
    {110, u"PRC Envelope #2 Rotated (176 x 102 mm)", 5783, 9978},
    {111, u"PRC Envelope #3 Rotated (176 x 125 mm)", 7087, 9978},
    {112, u"PRC Envelope #4 Rotated (208 x 110 mm)", 6236, 11792},
    {113, u"PRC Envelope #5 Rotated (220 x 110 mm)", 6236, 12472},
    {114, u"PRC Envelope #6 Rotated (230 x 120 mm)", 6803, 13039},
    {115, u"PRC Envelope #7 Rotated (230 x 160 mm)", 9071, 13039},
    {116, u"PRC Envelope #8 Rotated (309 x 120 mm)", 6803, 17518},
    {117, u"PRC Envelope #9 Rotated (324 x 229 mm)", 12983, 18369},
    {118, u"PRC Envelope #10 Rotated (458 x 324 mm)", 18369, 25965},
};

double PaperSidePoints(i32 twips) {
    const double mm = std::round(twips * 25.4 / 1440.0);
    if (std::fabs(mm * 1440.0 / 25.4 - twips) <= 0.5) return mm * 72.0 / 25.4;
    return twips * 0.05;
}

i32 FindPaperSize(u32 code) {
    for (i32 i = 0; i < PaperSizeCount; ++i)
        if (PaperSizes[i].code == code) return i;
    return -1;
}
