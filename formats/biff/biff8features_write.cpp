// Writing the sheet lists and printer settings of a BIFF8 worksheet.
#include <cstring>
#include <initializer_list>

#include <string>

#include "formats/biff/biff8features.h"
#include "formats/biff/biff8formula.h"
#include "model/condformat.h"
#include "model/drawinghelpers.h"
#include "model/qualifiedref.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/codepage.h"

namespace {

i32 Length(const char16_t* t) {
    i32 n = 0;
    while (t != nullptr && t[n] != 0) ++n;
    return n;
}

void PutGuid(BiffWriter* w, u32 a, u32 b, u32 c, const u8 (&d)[8]) {
    BiffPutU32(w, a);
    BiffPutU16(w, b);
    BiffPutU16(w, c);
    BiffPutBytes(w, d, 8);
}

// The bounding area of a list of areas.
Area Bounds(const AreaArray* areas) {
    Area b{0, 0, 0, 0};
    for (i32 i = 0; i < areas->count; ++i) {
        const Area* a = areas->data[i];
        if (i == 0) {
            b = *a;
            continue;
        }
        if (a->firstRow < b.firstRow) b.firstRow = a->firstRow;
        if (a->lastRow > b.lastRow) b.lastRow = a->lastRow;
        if (a->firstColumn < b.firstColumn) b.firstColumn = a->firstColumn;
        if (a->lastColumn > b.lastColumn) b.lastColumn = a->lastColumn;
    }
    return b;
}

u32 Cut(i32 v, i32 hi) { return u32(v < 0 ? 0 : v > hi ? hi : v); }

void PutArea(BiffWriter* w, const Area* a) {
    BiffPutU16(w, Cut(a->firstRow, 65535));
    BiffPutU16(w, Cut(a->lastRow, 65535));
    BiffPutU16(w, Cut(a->firstColumn, 255));
    BiffPutU16(w, Cut(a->lastColumn, 255));
}

i32 AreaInFile(const Area* a) { return a->firstRow <= 65535 && a->firstColumn <= 255; }

void WriteFontPart(BiffWriter* w, const CondDiffFormat* d) {
    BiffPutZeros(w, 10);
    BiffPutU16(w, 0x3FE0);
    BiffPutZeros(w, 6);
    BiffPutU16(w, 0x3FE0);
    BiffPutU16(w, 0);
    BiffPutZeros(w, 42);
    BiffPutU32(w, 0xFFFFFFFF);
    BiffPutU32(w, (d->italicPresent && d->italic ? 2 : 0) | (d->strikeoutPresent && d->strikeout ? 0x80 : 0));
    BiffPutU32(w, d->boldPresent ? (d->bold ? 700 : 400) : 0);
    BiffPutU32(w, d->underlinePresent ? d->underline : 0);
    BiffPutU32(w, d->colourPresent ? d->colour : 0xFFFFFFFF);
    BiffPutU32(w, 0);
    BiffPutU32(w, 0x18 | (d->strikeoutPresent ? 0 : 0x80) | (d->italicPresent ? 0 : 0x02));
    BiffPutU32(w, 1);
    BiffPutU32(w, d->underlinePresent ? 0 : 1);
    BiffPutU32(w, d->boldPresent ? 0 : 1);
    BiffPutU32(w, 1);
    BiffPutU32(w, 0);
    BiffPutU32(w, 0x7FFFFFFF);
    BiffPutU16(w, 1);
}

void WriteCondFormats(BiffWriter* w, i32 book, i32 sheet, SheetGrid* g) {
    for (i32 i = 0; i < g->condFormats.count; ++i) {
        CondFormat* cf = g->condFormats.data[i];
        // Rules without a condition are dropped from the model as well.
        for (i32 k = cf->rules.count - 1; k >= 0; --k)
            if (cf->rules.data[k]->type == 0) CondFormatRuleArrayDelete(&cf->rules, k);
        if (cf->rules.count == 0 || cf->areas.count == 0) continue;
        Area bounds = Bounds(&cf->areas);
        if (!AreaInFile(&bounds)) continue;
        BiffBeginRecord(w, BiffCondFmt);
        BiffPutU16(w, u32(cf->rules.count));
        BiffPutU16(w, cf->optionWord & 0xFFFF);
        PutArea(w, &bounds);
        i32 kept = 0;
        for (i32 k = 0; k < cf->areas.count; ++k) kept += AreaInFile(cf->areas.data[k]);
        BiffPutU16(w, u32(kept));
        for (i32 k = 0; k < cf->areas.count; ++k)
            if (AreaInFile(cf->areas.data[k])) PutArea(w, cf->areas.data[k]);
        BiffEndRecord(w);
        for (i32 k = 0; k < cf->rules.count; ++k) {
            const CondFormatRule* rule = cf->rules.data[k];
            const CondDiffFormat* d = &rule->format;
            RawFormula f1{}, f2{};
            if (rule->formula1.tokenBytes > 0)
                Biff8WriteFormula(
                    &f1, &rule->formula1, book, sheet,
                    {.resultClass = 'V', .shared = 1, .baseRow = bounds.firstRow, .baseCol = bounds.firstColumn});
            if (rule->formula2.tokenBytes > 0)
                Biff8WriteFormula(
                    &f2, &rule->formula2, book, sheet,
                    {.resultClass = 'V', .shared = 1, .baseRow = bounds.firstRow, .baseCol = bounds.firstColumn});
            BiffBeginRecord(w, BiffCf);
            BiffPutU8(w, rule->type);
            BiffPutU8(w, rule->op);
            BiffPutU16(w, u32(f1.bytes.count));
            BiffPutU16(w, u32(f2.bytes.count));
            if (d->fontPresent || d->borderPresent || d->fillPresent) {
                BiffPutU8(w, 0xFF);
                BiffPutU8(w, 0xFF & ~((d->leftPresent ? 0x04u : 0) | (d->rightPresent ? 0x08u : 0) |
                                      (d->topPresent ? 0x10u : 0) | (d->bottomPresent ? 0x20u : 0)));
                BiffPutU8(w, 0x3F & ~((d->patternPresent ? 0x01u : 0) | (d->patternColourPresent ? 0x02u : 0) |
                                      (d->backgroundPresent ? 0x04u : 0)));
                BiffPutU8(w, (d->fontPresent ? 0x04 : 0) | (d->borderPresent ? 0x10 : 0) | (d->fillPresent ? 0x20 : 0));
                BiffPutU16(w, 2);
            } else {
                BiffPutZeros(w, 6);
            }
            if (d->fontPresent) WriteFontPart(w, d);
            if (d->borderPresent) {
                BiffPutU8(w, (d->leftStyle & 15) | ((d->rightStyle & 15) << 4));
                BiffPutU8(w, (d->topStyle & 15) | ((d->bottomStyle & 15) << 4));
                BiffPutU16(w, (d->leftColour & 0x7F) | ((d->rightColour & 0x7F) << 7));
                BiffPutU16(w, (d->topColour & 0x7F) | ((d->bottomColour & 0x7F) << 7));
                BiffPutU16(w, 0);
            }
            if (d->fillPresent) {
                BiffPutU8(w, 0);
                BiffPutU8(w, (d->pattern & 0x3F) << 2);
                BiffPutU16(w, (d->patternColour & 0x7F) | ((d->background & 0x7F) << 7) | 0x4000);
            }
            BiffPutBytes(w, f1.bytes.data, f1.bytes.count);
            BiffPutBytes(w, f2.bytes.data, f2.bytes.count);
            BiffEndRecord(w);
            InitTokenArray(&f1);
            InitTokenArray(&f2);
        }
    }
}

void PutUnits(BiffWriter* w, const char16_t* text, i32 n) {
    BiffPutChars(w, text, n, 1);
    BiffPutU16(w, 0);
}

void WriteHyperlinks(BiffWriter* w, i32 book, const SheetGrid* g) {
    static const u8 stdLink[8] = {0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};
    static const u8 fileMoniker[8] = {0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    static const u8 urlTail[16] = {0x79, 0x58, 0x81, 0xF4, 0x3B, 0x1D, 0x7F, 0x48,
                                   0xAF, 0x2C, 0x82, 0x5D, 0xC4, 0x85, 0x27, 0x63};
    for (i32 i = 0; i < g->hyperlinks.count; ++i) {
        const Hyperlink* h = g->hyperlinks.data[i];
        if (h->kind != 1 || !AreaInFile(&h->area)) continue;
        const char16_t* target = h->target;
        i32 n = Length(target);
        i32 unc = n > 2 && target[0] == u'\\' && target[1] == u'\\';
        i32 url = !unc && n > 0 && IsUrlText(target);
        i32 file = n > 0 && !unc && !url;
        u32 up = 0;
        const char16_t* rest = target;
        while (file && rest[0] == u'.' && rest[1] == u'.' && rest[2] == u'\\') rest += 3, ++up;
        // The 8-bit path is in an 8-bit code page (a BIFF8 workbook's own is
        // UTF-16); the path also goes whole, in UTF-16, in the moniker's
        // extension.
        std::string ansi;
        i32 wide = 0;
        if (file) {
            const Workbook* wb = BookAt(book);
            u32 cp = wb != nullptr && wb->textCodePage != 0 && wb->textCodePage != 1200 ? wb->textCodePage : 1252;
            i32 units = Length(rest);
            i32 bytes = units > 0 ? WideCharToMultiByte(cp, 0, rest, units, nullptr, 0, nullptr, nullptr) : 0;
            if (bytes > 0) {
                ansi.resize(size_t(bytes));
                WideCharToMultiByte(cp, 0, rest, units, ansi.data(), bytes, nullptr, nullptr);
            }
            wide = units > 0;
        }
        i32 ansiLength = i32(ansi.size());
        i32 location = Length(h->text);
        u32 flags = (n > 0 ? 0x01 : 0) | (unc || url || (file && IsAbsolutePath(target)) ? 0x02 : 0) |
                    (unc ? 0x100 : 0) | (location > 0 ? 0x08 : 0);
        BiffBeginRecord(w, BiffHLink);
        PutArea(w, &h->area);
        PutGuid(w, 0x79EAC9D0, 0xBAF9, 0x11CE, stdLink);
        BiffPutU32(w, 2);
        BiffPutU32(w, flags);
        if (unc) {
            BiffPutU32(w, u32(n + 1));
            PutUnits(w, target, n);
        } else if (url) {
            PutGuid(w, 0x79EAC9E0, 0xBAF9, 0x11CE, stdLink);
            BiffPutU32(w, u32(n + 13) * 2);
            PutUnits(w, target, n);
            BiffPutBytes(w, urlTail, 16);
            BiffPutU32(w, 0);
            BiffPutU32(w, 0xABA5);
        } else if (file) {
            PutGuid(w, 0x00000303, 0, 0, fileMoniker);
            BiffPutU16(w, up);
            BiffPutU32(w, u32(ansiLength + 1));
            BiffPutBytes(w, ansi.data(), ansiLength);
            BiffPutU8(w, 0);
            BiffPutU32(w, 0xDEADFFFF);
            BiffPutZeros(w, 20);
            if (wide) {
                i32 units = Length(rest);
                BiffPutU32(w, u32(units * 2 + 6));
                BiffPutU32(w, u32(units * 2));
                BiffPutU16(w, 3);
                BiffPutChars(w, rest, units, 1);
            } else {
                BiffPutU32(w, 0);
            }
        }
        if (location > 0) {
            BiffPutU32(w, u32(location + 1));
            PutUnits(w, h->text, location);
        }
        BiffEndRecord(w);
    }
}

void PutValidationText(BiffWriter* w, const char16_t* text) {
    if (text == nullptr || text[0] == 0) {
        BiffPutU16(w, 1);
        BiffPutU8(w, 0);
        BiffPutU8(w, 0);
        return;
    }
    i32 n = Length(text);
    if (n > 255) n = 255;
    BiffPutU16(w, u32(n));
    BiffPutString8(w, text, n);
}

void WriteValidations(BiffWriter* w, i32 book, i32 sheet, const SheetGrid* g) {
    if (g->validations.count == 0) return;
    BiffBeginRecord(w, BiffDVal);
    BiffPutU16(w, 4);
    BiffPutU32(w, 0);
    BiffPutU32(w, 0);
    BiffPutU32(w, g->dropDownObject != 0 ? g->dropDownObject : 0xFFFFFFFF);
    BiffPutU32(w, u32(g->validations.count));
    BiffEndRecord(w);
    for (i32 i = 0; i < g->validations.count; ++i) {
        const DataValidation* v = g->validations.data[i];
        const ValidationRule* r = &v->rule;
        i32 row = v->areas.count > 0 ? v->areas.data[0]->firstRow : 0;
        i32 col = v->areas.count > 0 ? v->areas.data[0]->firstColumn : 0;
        RawFormula f[2] = {};
        if (r->formula1.tokenBytes > 0)
            Biff8WriteFormula(&f[0], &r->formula1, book, sheet,
                              {.resultClass = 'V', .shared = 1, .baseRow = row, .baseCol = col});
        if (r->formula2.tokenBytes > 0)
            Biff8WriteFormula(&f[1], &r->formula2, book, sheet,
                              {.resultClass = 'V', .shared = 1, .baseRow = row, .baseCol = col});
        BiffBeginRecord(w, BiffDv);
        BiffPutU32(w, (r->type & 15) | ((r->alertStyle & 7) << 4) | (r->explicitList ? 0x80 : 0) |
                          (r->ignoreBlank ? 0x100 : 0) | (r->noDropDown ? 0x200 : 0) |
                          (r->showInputMessage ? 0x40000 : 0) | (r->showErrorAlert ? 0x80000 : 0) |
                          ((r->op & 15) << 20));
        PutValidationText(w, r->inputTitle);
        PutValidationText(w, r->errorTitle);
        PutValidationText(w, r->inputMessage);
        PutValidationText(w, r->errorMessage);
        for (const RawFormula& x : f) {
            BiffPutU16(w, u32(x.bytes.count));
            BiffPutU16(w, 0);
            BiffPutBytes(w, x.bytes.data, x.bytes.count);
        }
        i32 kept = 0;
        for (i32 k = 0; k < v->areas.count; ++k) kept += AreaInFile(v->areas.data[k]);
        BiffPutU16(w, u32(kept));
        for (i32 k = 0; k < v->areas.count; ++k)
            if (AreaInFile(v->areas.data[k])) PutArea(w, v->areas.data[k]);
        BiffEndRecord(w);
        InitTokenArray(&f[0]);
        InitTokenArray(&f[1]);
    }
}

void PutCondition(BiffWriter* w, const FilterCriterion* c, i32 text, i32 book, i32 old) {
    BiffPutU8(w, c->kind);
    BiffPutU8(w, c->op);
    BiffPutZeros(w, 4);
    i32 n = !text ? 0 : old ? i32(BiffAnsiLength(book, c->text, 255)) : Length(c->text);
    BiffPutU8(w, u32(n > 255 ? 255 : n));
    BiffPutZeros(w, 3);
}

} // namespace

void WritePlsRecord(BiffWriter* w, const Sheet* sheet) {
    const PrinterSettings* p = sheet->pageSetup.printerSettings;
    if (p == nullptr) return;
    u32 fixed = p->size < 102 ? 102 : p->size > 220 ? 220 : p->size;
    ByteBuf b{};
    ByteBufAppendU16(&b, 0);
    auto text32 = [&b](const char16_t* t) {
        for (i32 k = 0; k < 32; ++k) ByteBufAppendU16(&b, t != nullptr && k < Length(t) ? t[k] : 0);
    };
    text32(p->deviceName);
    for (u32 v : {p->specVersion, p->driverVersion, fixed, p->driverExtra}) ByteBufAppendU16(&b, v);
    ByteBufAppendU32(&b, p->fields);
    for (u32 v : {p->orientation, p->paperSize, p->paperLength, p->paperWidth, p->scale, p->copies, p->defaultSource,
                  p->printQuality, p->colour, p->duplex, p->yResolution, p->ttOption})
        ByteBufAppendU16(&b, v);
    if (fixed > 100) ByteBufAppendU16(&b, p->collate);
    if (fixed > 102) text32(p->formName);
    if (fixed > 166) ByteBufAppendU16(&b, p->logPixels);
    const u32 longs[13] = {p->bitsPerPel, p->pelsWidth,    p->pelsHeight,   p->displayFlags, p->displayFrequency,
                           p->icmMethod,  p->icmIntent,    p->mediaType,    p->ditherType,   p->reserved1,
                           p->reserved2,  p->panningWidth, p->panningHeight};
    for (i32 k = 0; k < 13; ++k)
        if (fixed > 168 + 4 * u32(k)) ByteBufAppendU32(&b, longs[k]);
    while (u32(b.count) < fixed + 2) ByteBufAppendByte(&b, 0);
    b.count = i32(fixed + 2);
    if (p->extraData != nullptr && p->driverExtra > 0) ByteBufAppendBytes(&b, p->extraData, i32(p->driverExtra));
    for (i32 at = 0, id = BiffPls; at < b.count; id = BiffContinue) {
        i32 n = b.count - at < i32(kBiffMaxBody) ? b.count - at : i32(kBiffMaxBody);
        BiffBeginRecord(w, u32(id));
        BiffPutBytes(w, b.data + at, n);
        BiffEndRecord(w);
        at += n;
    }
    ByteBufClear(&b, 1);
}

void Biff5WritePlsRecord(BiffWriter* w, const Sheet* sheet, i32 book) {
    const PrinterSettings* p = sheet->pageSetup.printerSettings;
    if (p == nullptr) return;
    // The file's size counts its names as 32-byte fields.
    u32 n = p->size > 102 ? p->size - 64 : p->size >= 32 ? p->size - 32 : 0;
    if (n < 68) n = 68;
    if (n > 156) n = 156;
    ByteBuf b{};
    ByteBufAppendU16(&b, 0);
    auto name32 = [&b, book](const char16_t* t) {
        const char* bytes = t != nullptr && t[0] != 0 ? BiffWideToAnsi(book, t) : "";
        for (i32 k = 0; k < 32; ++k) ByteBufAppendByte(&b, k < i32(strlen(bytes)) ? u8(bytes[k]) : 0);
    };
    name32(p->deviceName);
    for (u32 v : {p->specVersion, p->driverVersion, n, p->driverExtra}) ByteBufAppendU16(&b, v);
    ByteBufAppendU32(&b, p->fields);
    for (u32 v : {p->orientation, p->paperSize, p->paperLength, p->paperWidth, p->scale, p->copies, p->defaultSource,
                  p->printQuality, p->colour, p->duplex, p->yResolution, p->ttOption})
        ByteBufAppendU16(&b, v);
    if (n > 68) ByteBufAppendU16(&b, p->collate);
    if (n > 70) name32(p->formName);
    if (n > 102) ByteBufAppendU16(&b, p->logPixels);
    const u32 longs[13] = {p->bitsPerPel, p->pelsWidth,    p->pelsHeight,   p->displayFlags, p->displayFrequency,
                           p->icmMethod,  p->icmIntent,    p->mediaType,    p->ditherType,   p->reserved1,
                           p->reserved2,  p->panningWidth, p->panningHeight};
    for (i32 k = 0; k < 13; ++k)
        if (n > 104 + 4 * u32(k)) ByteBufAppendU32(&b, longs[k]);
    while (u32(b.count) < n + 2) ByteBufAppendByte(&b, 0);
    b.count = i32(n + 2);
    if (p->extraData != nullptr && p->driverExtra > 0) ByteBufAppendBytes(&b, p->extraData, i32(p->driverExtra));
    for (i32 at = 0, id = BiffPls; at < b.count; id = BiffContinue) {
        i32 len = b.count - at < 2080 ? b.count - at : 2080;
        BiffBeginRecord(w, u32(id));
        BiffPutBytes(w, b.data + at, len);
        BiffEndRecord(w);
        at += len;
    }
    ByteBufClear(&b, 1);
}

void WriteAutoFilterRecords(BiffWriter* w, i32 book, i32 sheet, i32 version) {
    i32 old = version != 0 && version < 8;
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Area area{};
    i32 columns = GetFilterDatabaseArea(book, sheet, &area) ? area.lastColumn - area.firstColumn + 1 : 0;
    if (columns < 0) columns = 0;
    WriteRecordU16(w, BiffAutoFilterInfo, u32(columns));
    for (i32 i = 0; i < columns && i < g->filterColumns.count; ++i) {
        AutoFilterColumn column = *g->filterColumns.data[i];
        const AutoFilterColumn* c = &column;
        // Only BIFF7 and BIFF8 hold top-10 criteria.
        if (version == 5) column.topMode = column.top = column.percent = 0, column.count = 0;
        if (!c->topMode && c->condition1.kind == 0) continue;
        i32 text1 = !c->topMode && c->condition1.text != nullptr && c->condition1.text[0] != 0;
        i32 text2 =
            !c->topMode && c->condition2.kind == 6 && c->condition2.text != nullptr && c->condition2.text[0] != 0;
        BiffBeginRecord(w, BiffAutoFilter);
        BiffPutU16(w, u32(i));
        BiffPutU16(w, (c->orJoin & 1) | (!c->topMode && c->condition1.op == 2 ? 0x04 : 0) |
                          (!c->topMode && c->condition2.kind != 0 && c->condition2.op == 2 ? 0x08 : 0) |
                          (c->topMode ? 0x10 : 0) | (c->top ? 0x20 : 0) | (c->percent ? 0x40 : 0) |
                          ((u32(c->count) & 0x1FF) << 7));
        PutCondition(w, &c->condition1, text1, book, old);
        PutCondition(w, &c->condition2, text2, book, old);
        for (const FilterCriterion* k : {&c->condition1, &c->condition2}) {
            if (!(k == &c->condition1 ? text1 : text2)) continue;
            if (old)
                BiffPutAnsi(w, book, k->text, 0, 255);
            else
                BiffPutString8(w, k->text, Length(k->text) > 255 ? 255 : Length(k->text));
        }
        BiffEndRecord(w);
    }
}

void Biff8WriteSheetLists(BiffWriter* w, i32 book, i32 sheet) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    WriteCondFormats(w, book, sheet, g);
    WriteHyperlinks(w, book, g);
    WriteValidations(w, book, sheet, g);
}
