// Reading the sheet lists and printer settings of a BIFF8 worksheet.
#include <cstdio>
#include <cstring>
#include <vector>

#include "formats/biff/biff8features.h"
#include "formats/biff/biff8formula.h"
#include "foundation/memory.h"
#include "model/condformat.h"
#include "model/qualifiedref.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/codepage.h"

namespace {

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }

// 32 UTF-16 characters at p, the zero ones dropped.
i32 Length(const char16_t* t) {
    i32 n = 0;
    while (t != nullptr && t[n] != 0) ++n;
    return n;
}

char16_t* DeviceText(const u8* p) {
    char16_t buf[33];
    i32 n = 0;
    for (i32 k = 0; k < 32; ++k) {
        char16_t c = char16_t(Get16(p + 2 * k));
        if (c != 0) buf[n++] = c;
    }
    buf[n] = 0;
    char16_t* text = nullptr;
    SetWideString(&text, buf);
    return text;
}

// An area of four u16 fields, columns by their low byte; 0 when it is
// reversed or cut.
i32 ReadArea(BiffField* f, Area* a) {
    u32 r1 = BiffU16(f), r2 = BiffU16(f), c1 = BiffU16(f) & 0xFF, c2 = BiffU16(f) & 0xFF;
    if (f->bad || r1 > r2 || c1 > c2) return 0;
    *a = Area{i32(r1), i32(r2), i32(c1), i32(c2)};
    return 1;
}

void TopLeft(const AreaArray* areas, i32* row, i32* col) {
    *row = 0;
    *col = 0;
    for (i32 i = 0; i < areas->count; ++i) {
        const Area* a = areas->data[i];
        if (i == 0 || a->firstRow < *row) *row = a->firstRow;
        if (i == 0 || a->firstColumn < *col) *col = a->firstColumn;
    }
}

void ReadCondFmt(BiffField* f, SheetGrid* g) {
    BiffU16(f);
    u32 flags = BiffU16(f);
    BiffSkip(f, 8);
    u32 count = BiffU16(f);
    if (f->bad) return;
    CondFormat* cf = NewCondFormat();
    if (cf == nullptr) return;
    cf->optionWord = flags;
    for (u32 i = 0; i < count; ++i) {
        Area a{};
        if (f->bad) break;
        if (ReadArea(f, &a)) AreaArrayAppendCopy(&cf->areas, &a);
    }
    if (!GrowArrayAppend(&g->condFormats, cf)) FreeCondFormat(&cf);
}

// A formula of a rule in the form of the file's version: the BIFF5/7
// records have the layout of the BIFF8 ones with the older tokens.
void ReadRuleFormula(const Biff8Read* r, TokenArray* out, const u8* bytes, u32 length, i32 row, i32 col) {
    const BiffFormulaForm form{.resultClass = 'V', .shared = 1, .baseRow = row, .baseCol = col};
    if (BiffReadIsOld(r))
        ReadBiff5Formula(out, {bytes, i32(length)}, &r->externs, form);
    else
        ReadBiff8Formula(out, {bytes, i32(length)}, form);
}

void ReadCf(BiffField* f, SheetGrid* g, const Biff8Read* r) {
    if (g->condFormats.count == 0) return;
    CondFormat* cf = g->condFormats.data[g->condFormats.count - 1];
    const u8* p = f->p;
    u32 n = f->n;
    if (n < 12) return;
    u32 len1 = Get16(p + 2), len2 = Get16(p + 4);
    if (u64(len1) + len2 > n - 12) return;
    CondFormatRule* rule = NewCondFormatRule();
    if (rule == nullptr) return;
    rule->type = p[0];
    rule->op = p[1];
    i32 row = 0, col = 0;
    TopLeft(&cf->areas, &row, &col);
    const u8* f2 = p + n - len2;
    const u8* f1 = f2 - len1;
    if (len1 > 0) ReadRuleFormula(r, &rule->formula1, f1, len1, row, col);
    if (len2 > 0) ReadRuleFormula(r, &rule->formula2, f2, len2, row, col);
    u32 blocks = p[9];
    u32 at = 12;
    u32 blockEnd = n - len1 - len2;
    CondDiffFormat* d = &rule->format;
    if ((blocks & 0x04) && at + 118 <= blockEnd) {
        const u8* b = p + at - 12;
        // Offsets of this block are counted from the body start.
        d->fontPresent = 1;
        d->boldPresent = Get32(b + 112) == 0;
        d->bold = Get16(b + 84) >= 401;
        d->italicPresent = (b[100] & 0x02) == 0;
        d->italic = (b[80] & 0x02) != 0;
        d->strikeoutPresent = b[100] < 128;
        d->strikeout = b[80] >= 128;
        d->underlinePresent = Get32(b + 108) == 0;
        d->underline = b[88];
        u32 colour = Get32(b + 92);
        d->colourPresent = colour != 0xFFFFFFFFu;
        d->colour = d->colourPresent ? colour : 0;
        at += 118;
    }
    if ((blocks & 0x10) && at + 8 <= blockEnd) {
        const u8* b = p + at;
        d->borderPresent = 1;
        d->leftStyle = b[0] & 15;
        d->rightStyle = b[0] >> 4;
        d->topStyle = b[1] & 15;
        d->bottomStyle = b[1] >> 4;
        d->leftColour = Get16(b + 2) & 0x7F;
        d->rightColour = (Get16(b + 2) >> 7) & 0x7F;
        d->topColour = Get16(b + 4) & 0x7F;
        d->bottomColour = (Get16(b + 4) >> 7) & 0x7F;
        d->leftPresent = (p[7] & 0x04) == 0;
        d->rightPresent = (p[7] & 0x08) == 0;
        d->topPresent = (p[7] & 0x10) == 0;
        d->bottomPresent = (p[7] & 0x20) == 0;
        at += 8;
    }
    if ((blocks & 0x20) && at + 4 <= blockEnd) {
        const u8* b = p + at;
        d->fillPresent = 1;
        d->pattern = b[1] >> 2;
        d->patternColour = Get16(b + 2) & 0x7F;
        d->background = (Get16(b + 2) >> 7) & 0x7F;
        d->patternPresent = (p[8] & 0x01) == 0;
        d->patternColourPresent = (p[8] & 0x02) == 0;
        d->backgroundPresent = (p[8] & 0x04) == 0;
    }
    if (!CondFormatRuleArrayAppend(&cf->rules, rule)) FreeCondFormatRule(&rule);
}

void ReadDVal(BiffField* f, SheetGrid* g) {
    BiffU16(f);
    u32 x = BiffU32(f), y = BiffU32(f), object = BiffU32(f);
    if (f->bad) return;
    (void)x;
    (void)y;
    if (object != 0xFFFFFFFFu) {
        g->dropDownObject = object;
        g->reservedDropDownId = object;
    }
}

// The older versions' texts are a count and 8-bit characters of the code
// page, without the BIFF8 flags byte.
char16_t* ReadValidationString(BiffField* f, const Biff8Read* r) {
    u32 count = BiffU16(f);
    if (f->bad) return nullptr;
    char16_t* text = BiffReadIsOld(r) ? BiffReadAnsi(f, count, r->bookIndex) : BiffReadString8(f, count);
    if (text != nullptr && (count == 0 || (count == 1 && text[0] == 0))) FreeBlock(&text);
    return text;
}

// A list rule without the list flag whose formula is one text constant
// holds its items between commas, as a peer writes a list typed into the
// rule: read as the list, its items between zeros.
void ReadCommaList(ValidationRule* rule) {
    TokenArray* t = &rule->formula1;
    if (rule->type != ValidateList || rule->explicitList || t->extraBytes != 0 || t->tokenBytes < 3 ||
        t->bytes.data[0] != tStr || t->tokenBytes != 3 + 2 * i32(TokGetU16(&t->bytes, 1)))
        return;
    for (i32 at = 3; at + 1 < t->tokenBytes; at += 2)
        if (TokGetU16(&t->bytes, at) == u',') TokPutU16(&t->bytes, at, 0);
    rule->explicitList = 1;
}

void ReadDv(BiffField* f, SheetGrid* g, const Biff8Read* r) {
    u32 flags = BiffU32(f);
    if (f->bad) return;
    DataValidation* v = NewDataValidation();
    if (v == nullptr) return;
    ValidationRule* rule = &v->rule;
    rule->type = flags & 15;
    rule->alertStyle = (flags >> 4) & 7;
    rule->explicitList = (flags >> 7) & 1;
    rule->ignoreBlank = (flags >> 8) & 1;
    rule->noDropDown = (flags >> 9) & 1;
    rule->showInputMessage = (flags >> 18) & 1;
    rule->showErrorAlert = (flags >> 19) & 1;
    rule->op = (flags >> 20) & 15;
    rule->inputTitle = ReadValidationString(f, r);
    rule->errorTitle = ReadValidationString(f, r);
    rule->inputMessage = ReadValidationString(f, r);
    rule->errorMessage = ReadValidationString(f, r);
    const u8* formula[2] = {};
    u32 length[2] = {};
    for (i32 k = 0; k < 2; ++k) {
        length[k] = BiffU16(f);
        BiffU16(f);
        formula[k] = BiffTake(f, length[k]);
    }
    u32 count = BiffU16(f);
    for (u32 i = 0; i < count && !f->bad; ++i) {
        Area a{};
        if (ReadArea(f, &a)) AreaArrayAppendCopy(&v->areas, &a);
    }
    AreaArrayMerge(&v->areas);
    i32 row = 0, col = 0;
    TopLeft(&v->areas, &row, &col);
    if (formula[0] != nullptr && length[0] > 0) ReadRuleFormula(r, &rule->formula1, formula[0], length[0], row, col);
    if (formula[1] != nullptr && length[1] > 0) ReadRuleFormula(r, &rule->formula2, formula[1], length[1], row, col);
    ReadCommaList(rule);
    if (!GrowArrayAppend(&g->validations, v)) FreeDataValidation(&v);
}

// count UTF-16 characters at the cursor, or null when they are not there.
char16_t* ReadUnits(BiffField* f, u32 count) {
    const u8* p = BiffTake(f, count * 2);
    if (p == nullptr) return nullptr;
    char16_t* text = nullptr;
    if (!AllocBlock(&text, (count + 1) * 2)) return nullptr;
    for (u32 i = 0; i < count; ++i) text[i] = char16_t(Get16(p + 2 * i));
    text[count] = 0;
    return text;
}

// count UTF-16 characters at the cursor up to the first NUL, or null when
// they are not there.
char16_t* ReadUnitsToNul(BiffField* f, u32 count) {
    char16_t* text = ReadUnits(f, count);
    if (text != nullptr) {
        u32 n = 0;
        while (n < count && text[n] != 0) ++n;
        text[n] = 0;
    }
    return text;
}

// A URL moniker: its byte length counts the address with its NUL, and
// with the serial tail when the writer adds one; the address ends at its
// NUL either way.
void ReadUrlMoniker(BiffField* f, Hyperlink* h) {
    u32 length = BiffU32(f);
    if (f->bad || length > BiffLeft(f)) {
        f->bad = 1;
        return;
    }
    u32 at = f->at;
    if (length >= 2) h->target = ReadUnitsToNul(f, length / 2);
    f->at = at + length;
}

// A file moniker: the count of "..\" steps up, the path in 8-bit
// characters with its NUL, then an extension whose Unicode path, when
// there, is the path itself.
void ReadFileMoniker(BiffField* f, i32 book, Hyperlink* h) {
    u32 up = BiffU16(f), length = BiffU32(f);
    if (f->bad || length > BiffLeft(f)) {
        f->bad = 1;
        return;
    }
    const u8* ansi = BiffTake(f, length);
    BiffSkip(f, 24);
    u32 extension = BiffU32(f);
    char16_t* wide = nullptr;
    if (!f->bad && extension >= 6 && extension <= BiffLeft(f)) {
        u32 at = f->at;
        u32 bytes = BiffU32(f);
        BiffU16(f);
        if (bytes <= extension - 6) wide = ReadUnits(f, bytes / 2);
        f->at = at + extension;
    } else if (!f->bad) {
        BiffSkip(f, extension);
    }
    StrBuf target{};
    for (u32 k = 0; k < up && k < 256; ++k) StrBufAppend(&target, u"..\\");
    if (wide != nullptr) {
        StrBufAppend(&target, wide);
        FreeBlock(&wide);
    } else if (ansi != nullptr && length > 0) {
        // The 8-bit path is in the writer's ANSI code page; a BIFF8
        // workbook's own code page is UTF-16, which no 8-bit path is in.
        u32 n = 0;
        while (n < length && ansi[n] != 0) ++n;
        const Workbook* wb = BookAt(book);
        u32 cp = wb != nullptr && wb->textCodePage != 0 && wb->textCodePage != 1200 ? wb->textCodePage : 1252;
        i32 units = n > 0 ? MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(ansi), i32(n), nullptr, 0) : 0;
        if (units > 0) {
            std::vector<char16_t> buffer(size_t(units) + 1, 0);
            MultiByteToWideChar(cp, 0, reinterpret_cast<const char*>(ansi), i32(n), buffer.data(), units);
            StrBufAppend(&target, buffer.data());
        }
    }
    SetWideString(&h->target, StrBufCStr(&target));
    StrBufClear(&target, 1);
}

void ReadHLink(BiffField* f, i32 book, SheetGrid* g) {
    Area area{};
    if (!ReadArea(f, &area)) return;
    BiffSkip(f, 20);
    u32 flags = BiffU32(f) & 0xFFFF;
    if (f->bad) return;
    Hyperlink* h = NewHyperlink();
    if (h == nullptr) return;
    h->kind = 1;
    h->area = area;
    // The display name, then the target frame: counted UTF-16 strings.
    for (u32 bit : {0x14u, 0x80u}) {
        if ((flags & bit) == 0) continue;
        u32 n = BiffU32(f);
        BiffSkip(f, n > 0xFFFF ? 0xFFFFFFFFu : 2 * n);
    }
    if ((flags & 0x01) && (flags & 0x100)) {
        u32 n = BiffU32(f);
        if (n > 0 && n <= 0xFFFF) h->target = ReadUnitsToNul(f, n);
    } else if (flags & 0x01) {
        const u8* clsid = BiffTake(f, 16);
        static const u8 urlClass[16] = {0xE0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,
                                        0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};
        if (clsid != nullptr && clsid[0] == 3 && clsid[1] == 3 && clsid[2] == 0 && clsid[3] == 0)
            ReadFileMoniker(f, book, h);
        else if (clsid != nullptr && memcmp(clsid, urlClass, 16) == 0)
            ReadUrlMoniker(f, h);
        else
            f->bad = 1;  // a moniker of another class: its length is not known
    }
    if ((flags & 0x08) && !f->bad) {
        u32 n = BiffU32(f);
        if (n > 0 && n <= 0xFFFF) h->text = ReadUnitsToNul(f, n);
    }
    if (!GrowArrayAppend(&g->hyperlinks, h)) FreeHyperlink(&h);
}

void ReadAutoFilterCondition(BiffField* f, const u8* cond, FilterCriterion* c, i32 book, i32 old) {
    c->kind = cond[0];
    c->op = cond[1];
    if (c->kind == 2) {
        char buf[40];
        snprintf(buf, sizeof buf, "%.15g", DecodeRkNumber(Get32(cond + 2)));
        StrBuf t{};
        StrBufAppendAscii(&t, buf);
        SetWideString(&c->text, StrBufCStr(&t));
        StrBufClear(&t, 1);
        c->kind = 6;
    } else if (c->kind == 6 && cond[6] != 0) {
        c->text = old ? BiffReadAnsi(f, cond[6], book) : BiffReadString8(f, cond[6]);
    }
}

void ReadAutoFilter(BiffField* f, SheetGrid* g, const Biff8Read* r) {
    const u8* p = BiffTake(f, 24);
    if (p == nullptr) return;
    u32 index = Get16(p), flags = Get16(p + 2);
    if (index >= u32(g->filterColumns.count)) return;
    AutoFilterColumn* c = g->filterColumns.data[index];
    c->orJoin = flags & 1;
    // BIFF5 has no top-10 criteria: those bits mean nothing there.
    if (r->version == 5) flags &= 0x000F;
    c->topMode = (flags >> 4) & 1;
    c->top = (flags >> 5) & 1;
    c->percent = (flags >> 6) & 1;
    c->count = i32(flags >> 7);
    ClearFilterCriterion(&c->condition1);
    ClearFilterCriterion(&c->condition2);
    ReadAutoFilterCondition(f, p + 4, &c->condition1, r->bookIndex, BiffReadIsOld(r));
    ReadAutoFilterCondition(f, p + 14, &c->condition2, r->bookIndex, BiffReadIsOld(r));
}

} // namespace

void Biff8ReadPrinterSettings(BiffStream* s, Sheet* sheet) {
    if (sheet->pageSetup.printerSettings != nullptr) return;
    const u8* p = s->body;
    u32 n = s->length;
    if (n < 102 || Get16(p) != 0) return;
    PrinterSettings* ps = NewPrinterSettings();
    if (ps == nullptr) return;
    ps->deviceName = DeviceText(p + 2);
    u32* words[] = {&ps->specVersion, &ps->driverVersion, &ps->size, &ps->driverExtra};
    for (i32 k = 0; k < 4; ++k) *words[k] = Get16(p + 66 + 2 * k);
    ps->fields = Get32(p + 74);
    u32* shorts[] = {&ps->orientation, &ps->paperSize, &ps->paperLength,   &ps->paperWidth,
                     &ps->scale,       &ps->copies,    &ps->defaultSource, &ps->printQuality,
                     &ps->colour,      &ps->duplex,    &ps->yResolution,   &ps->ttOption};
    for (i32 k = 0; k < 12; ++k) *shorts[k] = Get16(p + 78 + 2 * k);
    u32 fixed = ps->size;
    if (fixed > 100 && n >= 104) ps->collate = Get16(p + 102);
    if (fixed > 102 && n >= 168) ps->formName = DeviceText(p + 104);
    if (fixed >= 167 && n >= 170) ps->logPixels = Get16(p + 168);
    u32* longs[] = {&ps->bitsPerPel, &ps->pelsWidth,    &ps->pelsHeight,   &ps->displayFlags, &ps->displayFrequency,
                    &ps->icmMethod,  &ps->icmIntent,    &ps->mediaType,    &ps->ditherType,   &ps->reserved1,
                    &ps->reserved2,  &ps->panningWidth, &ps->panningHeight};
    for (i32 k = 0; k < 13; ++k) {
        u32 at = 170 + 4 * u32(k);
        if (fixed >= at - 1 && n >= at + 4) *longs[k] = Get32(p + at);
    }
    u32 extra = ps->driverExtra;
    if (extra > 0 && AllocZeroed(&ps->extraData, extra)) {
        BiffContinued c{s, fixed + 2 < n ? fixed + 2 : n};
        if (!BiffReadContinued(&c, ps->extraData, extra)) {
            FreeBlock(&ps->extraData);
            ps->driverExtra = 0;
        }
    } else {
        ps->driverExtra = 0;
    }
    sheet->pageSetup.printerSettings = ps;
}

void Biff5ReadPrinterSettings(BiffStream* s, Sheet* sheet, i32 book) {
    // The BIFF5/7 structure has 32-byte 8-bit names; it is widened into the
    // BIFF8 layout, whose reader does the rest.
    if (sheet->pageSetup.printerSettings != nullptr) return;
    const u8* p = s->body;
    u32 n = s->length;
    if (n < 70 || Get16(p) != 0) return;
    u32 size = Get16(p + 38), extra = Get16(p + 40);
    ByteBuf b{};
    ByteBufAppendU16(&b, 0);
    auto wideName = [&](const u8* name) {
        char16_t* text = BiffAnsiBytesToWide(name, 32, book);
        for (i32 k = 0; k < 32; ++k) ByteBufAppendU16(&b, text != nullptr && k < Length(text) ? text[k] : 0);
        FreeBlock(&text);
    };
    wideName(p + 2);
    ByteBufAppendBytes(&b, p + 34, 36);
    u32 wide = size + 32 + (size > 70 ? 32 : 0);
    ByteBufPutU16(&b, 66 + 4, wide);
    if (size > 68 && n >= 72) ByteBufAppendBytes(&b, p + 70, 2);
    if (size > 70 && n >= 104) wideName(p + 72);
    if (size > 102 && n >= 2 + size) ByteBufAppendBytes(&b, p + 104, i32(size - 102));
    while (u32(b.count) < wide + 2) ByteBufAppendByte(&b, 0);
    b.count = i32(wide + 2);
    // The driver-extra bytes follow the structure, in CONTINUE records when
    // the record ends first.
    i32 ok = 1;
    if (extra > 0) {
        u8* bytes = nullptr;
        ok = AllocZeroed(&bytes, extra);
        BiffContinued c{s, 2 + size < n ? 2 + size : n};
        if (ok && BiffReadContinued(&c, bytes, extra))
            ByteBufAppendBytes(&b, bytes, i32(extra));
        else
            ByteBufPutU16(&b, 66 + 6, 0);
        FreeBlock(&bytes);
    }
    if (ok && b.count <= 0xFFFF) {
        ByteBuf record{};
        ByteBufAppendU16(&record, BiffPls);
        ByteBufAppendU16(&record, u32(b.count));
        ByteBufAppendBuf(&record, &b);
        BiffStream widened{};
        InitBiffStream(&widened, record.data, u32(record.count));
        if (BiffNextRecord(&widened)) Biff8ReadPrinterSettings(&widened, sheet);
        ByteBufClear(&record, 1);
    }
    ByteBufClear(&b, 1);
}

void Biff8ReadSheetList(Biff8Read* r, Sheet* sheet) {
    BiffField f = BiffBody(&r->s);
    SheetGrid* g = SheetGridOf(sheet);
    if (g == nullptr) return;
    // The older versions have no hyperlink records; BIFF7 files of some
    // writers hold validations and conditional formats in the BIFF8
    // layout.
    u32 id = r->s.id;
    if (BiffReadIsOld(r) && id == BiffHLink) return;
    switch (id) {
        case BiffCondFmt: ReadCondFmt(&f, g); break;
        case BiffCf: ReadCf(&f, g, r); break;
        case BiffDVal: ReadDVal(&f, g); break;
        case BiffDv: ReadDv(&f, g, r); break;
        case BiffHLink: ReadHLink(&f, r->bookIndex, g); break;
        case BiffFilterMode: SetAdvancedFilterMode(g); break;
        case BiffAutoFilterInfo: {
            u32 n = BiffU16(&f);
            if (f.bad) break;
            SetAutoFilterMode(g);
            for (u32 i = 0; i < n && i < 256; ++i) {
                AutoFilterColumn* c = NewAutoFilterColumn();
                if (c == nullptr) break;
                c->top = 1;
                c->count = 10;
                if (!AutoFilterColumnArrayAppend(&g->filterColumns, c)) {
                    FreeAutoFilterColumn(&c);
                    break;
                }
            }
            break;
        }
        case BiffAutoFilter: ReadAutoFilter(&f, g, r); break;
        default: break;
    }
}
