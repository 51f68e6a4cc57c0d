// The workbook-globals substream of a BIFF8 file, read into the current
// workbook: settings, fonts, number formats, cell formats, palette, the
// sheet list, external references, defined names and the shared strings.
#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8read.h"

#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8sst.h"
#include "formats/registry.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"

namespace {

// Appends one sheet to the workbook for a sheet record, so the list order is the record order. The
// record's first four bytes are read past unused. A sheet without a readable name still enters the
// list, under an empty one.
void ReadBoundSheet(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    BiffU32(&f);
    u32 hidden = BiffU8(&f) & 3;
    u32 type = BiffU8(&f);
    char16_t* name = BiffReadText8Count(r, &f);
    // Cuts the name to 31 characters. The length test comes first, so index 31 is known to lie
    // inside the buffer.
    if (name != nullptr && wcslen(name) > 31) name[31] = 0;
    Workbook* book = r->book;
    // The first record clears out the sheets the workbook already had. The counter goes up even
    // when no sheet can be allocated, so a later record does not clear the list again.
    if (r->boundSheets == 0) SheetArrayFree(&book->sheets, 0);
    ++r->boundSheets;
    Sheet* s = NewSheet();
    if (s == nullptr) {
        FreeBlock(&name);
        return;
    }
    // Types 0, 1 and 2 are worksheet, macro sheet and chart; any other value becomes a module,
    // which gets neither a grid nor a chart below unless one of the two tests accepts it.
    s->type = type == 0 ? u32(SheetWorksheet) : type == 1 ? u32(SheetMacro) : type == 2 ? u32(SheetChart) : BofModule;
    s->hidden = hidden;
    s->zoom = 100;
    if (IsGridSheetType(s->type))
        s->content = NewSheetGrid();
    else if (IsChartSheetType(s->type))
        s->content = NewChart();
    SetSheetName(s, name != nullptr ? name : u"");
    FreeBlock(&name);
    // On success the list owns the sheet. On failure it still belongs to this function and is
    // freed here.
    if (!SheetArrayAppend(&book->sheets, s)) {
        FreeSheet(&s);
        return;
    }
    // The active sheet moves along with every appended sheet, so after the last record it is the
    // last sheet.
    book->activeSheet = book->sheets.count - 1;
}

void ReadFont(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    // Counted before the allocation, so the number handed to BiffAddReadFont stays the record's
    // place in the file, from 1, even after an earlier font failed.
    ++r->fonts;
    Font* font = NewFont();
    if (font == nullptr) return;
    font->height = i32(BiffU16(&f));
    font->style = BiffU16(&f);
    font->colour = BiffU16(&f);
    font->weight = i32(BiffU16(&f));
    font->script = i32(BiffU16(&f) & 3);
    font->underline = BiffU8(&f);
    font->pitchAndFamily = BiffU8(&f);
    font->charSet = BiffU8(&f);
    BiffU8(&f);
    BiffAddReadFont(r->book, r->fonts, font, BiffReadText8Count(r, &f));
}

// The 16-byte cell format of BIFF5/7.
void ReadXf5(Biff8Read* r, const u8* p) {
    auto u16at = [p](i32 o) { return u32(p[o]) | (u32(p[o + 1]) << 8); };
    Workbook* book = r->book;
    // The first cell format replaces the formats the workbook started with. The test uses the
    // count of formats kept, so style records ahead of it do not matter.
    if (r->cellXfs == 0) CellFormatArrayClear(&book->cellFormats, 0);
    CellFormat* cf = NewCellFormat();
    if (cf == nullptr) return;
    ClearCellFormat(cf);
    i32 font = BiffFontIndexToInternal(i32(u16at(0)));
    cf->font = font < book->fonts.count ? u32(font) : 0;
    // The id is looked up in the number formats known so far, so those must be read before the
    // cell formats. A search result equal to the count means not found, and the format falls back
    // to 0.
    u32 numberFormat = u16at(2);
    cf->numberFormat =
        NumberFormatArrayFindId(&book->numberFormats, numberFormat) < book->numberFormats.count ? numberFormat : 0;
    u32 type = p[4];
    cf->flags = (type & 0x01 ? CellFormatLocked : 0) | (type & 0x02 ? CellFormatFormulaHidden : 0) |
                (type & 0x08 ? CellFormatQuotePrefix : 0) | (p[6] & 0x08 ? CellFormatWrapText : 0);
    cf->horizontalAlign = p[6] & 7;
    cf->verticalAlign = (p[6] >> 4) & 7;
    // Translates the two-bit orientation into the rotation values BIFF8 stores directly: 1 is
    // stacked text (255), 2 turns it 90 degrees up, 3 turns it 90 degrees down (180).
    static const u8 rotations[4] = {0, 255, 90, 180};
    cf->rotation = rotations[p[7] & 3];
    cf->fillPattern = p[10] & 0x3F;
    cf->patternColour = p[8] & 0x7F;
    // The seven bits straddle two bytes, hence the 16-bit read. With the word 0x2080 the pattern
    // colour is 0 and the background colour 0x2080 >> 7 = 65.
    cf->backgroundColour = (u16at(8) >> 7) & 0x7F;
    // Bits 6 to 8 of the word, again across a byte boundary; the fill pattern has the six bits
    // below them and the bottom colour the seven above.
    cf->bottomStyle = (u16at(10) >> 6) & 7;
    cf->bottomColour = p[11] >> 1;
    cf->topStyle = p[12] & 7;
    cf->leftStyle = (p[12] >> 3) & 7;
    cf->rightStyle = (u16at(12) >> 6) & 7;
    cf->topColour = p[13] >> 1;
    cf->leftColour = p[14] & 0x7F;
    cf->rightColour = (u16at(14) >> 7) & 0x7F;
    if (!CellFormatTableAppend(&book->cellFormats, cf)) {
        FreeCellFormat(&cf);
        // The -1 holds this record's place, so that later records keep their index in the map.
        IntArrayAppend(&r->xfMap, -1);
        return;
    }
    IntArrayAppend(&r->xfMap, r->cellXfs++);
}

// Fills xfMap, which leads from a record's number in the file to an index in cellFormats. Only
// cell formats are kept; style formats and short records get -1. Records style, style, cell, cell
// give -1, -1, 0, 1.
void ReadXf(Biff8Read* r) {
    if (BiffReadIsOld(r)) {
        BiffField f = BiffBody(&r->s);
        const u8* p = BiffTake(&f, 16);
        if (p == nullptr || (p[4] & 0x04)) {
            IntArrayAppend(&r->xfMap, -1);
            return;
        }
        ReadXf5(r, p);
        return;
    }
    BiffField f = BiffBody(&r->s);
    const u8* p = BiffTake(&f, 20);
    if (p == nullptr) {
        IntArrayAppend(&r->xfMap, -1);
        return;
    }
    auto u16at = [p](i32 o) { return u32(p[o]) | (u32(p[o + 1]) << 8); };
    u32 type = u16at(4);
    // Bit 2 marks a style format, which has no counterpart in the cell format list.
    if (type & 0x04) {
        IntArrayAppend(&r->xfMap, -1);
        return;
    }
    Workbook* book = r->book;
    if (r->cellXfs == 0) CellFormatArrayClear(&book->cellFormats, 0);
    CellFormat* cf = NewCellFormat();
    if (cf == nullptr) return;
    ClearCellFormat(cf);
    // A font the file does not have becomes the default font, so that no
    // one indexes past the font list.
    i32 font = BiffFontIndexToInternal(i32(u16at(0)));
    cf->font = font < book->fonts.count ? u32(font) : 0;
    u32 numberFormat = u16at(2);
    cf->numberFormat =
        NumberFormatArrayFindId(&book->numberFormats, numberFormat) < book->numberFormats.count ? numberFormat : 0;
    cf->flags = (type & 0x01 ? CellFormatLocked : 0) | (type & 0x02 ? CellFormatFormulaHidden : 0) |
                (type & 0x08 ? CellFormatQuotePrefix : 0) | (p[6] & 0x08 ? CellFormatWrapText : 0);
    cf->horizontalAlign = p[6] & 7;
    cf->verticalAlign = (p[6] >> 4) & 7;
    cf->rotation = p[7];
    // BIFF8 has four bits for a border style, two styles to a byte: 0x21 gives left style 1 and
    // right style 2.
    cf->leftStyle = p[10] & 15;
    cf->rightStyle = p[10] >> 4;
    cf->topStyle = p[11] & 15;
    cf->bottomStyle = p[11] >> 4;
    cf->leftColour = u16at(12) & 0x7F;
    cf->rightColour = (u16at(12) >> 7) & 0x7F;
    cf->topColour = u16at(14) & 0x7F;
    cf->bottomColour = (u16at(14) >> 7) & 0x7F;
    cf->fillPattern = p[17] >> 2;
    cf->patternColour = u16at(18) & 0x7F;
    cf->backgroundColour = (u16at(18) >> 7) & 0x7F;
    if (!CellFormatTableAppend(&book->cellFormats, cf)) {
        FreeCellFormat(&cf);
        IntArrayAppend(&r->xfMap, -1);
        return;
    }
    IntArrayAppend(&r->xfMap, r->cellXfs++);
}

void ReadFormat(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    u32 id = BiffU16(&f);
    char16_t* text = BiffReadIsOld(r) ? BiffReadAnsi8Count(&f, r->bookIndex) : BiffReadString16Count(&f);
    if (text == nullptr) return;
    const char16_t* stored = text;
    // Any spelling of the general format in upper or lower case is stored in one form.
    if (_wcsicmp(text, u"General") == 0) stored = u"General";
    // Quoted, the text is literal; bare, its # would be a digit placeholder of the number format.
    if (_wcsicmp(text, u"#NAME?") == 0) stored = u"\"#NAME?\"";
    NumberFormatArraySet(&r->book->numberFormats, id, stored);
    // Freed only now, since stored may point at the same block.
    FreeBlock(&text);
}

// Replaces palette entries 8 to 63 at most; the first eight are left alone. A short record changes
// only the entries it holds.
void ReadPalette(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    u32 count = BiffU16(&f);
    for (u32 k = 0; k < count && k < 56; ++k) {
        const u8* c = BiffTake(&f, 4);
        if (c == nullptr) break;
        // The file gives red, green, blue and an unused byte. FF 80 00 becomes 0x0080FF, as a
        // COLORREF has red in its low byte.
        r->book->palette[8 + k] = COLORREF(c[0] | (c[1] << 8) | (c[2] << 16));
    }
}

// Adds an external book and sorts it into a kind by its marker. The book is appended before its
// details are read, so a failed path or sheet name does not shift the index of later books, by
// which ReadExternSheet's entries refer to them.
void ReadSupBook(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    u32 sheets = BiffU16(&f);
    u32 marker = BiffU16(&f);
    if (f.bad) return;
    ExternBook* b = NewExternBook();
    if (b == nullptr) return;
    if (!ExternBookArrayAppend(&r->book->externBooks, b)) {
        FreeExternBook(&b);
        return;
    }
    if (marker == 0x0401) {
        b->bookNumber = 1;
        return;
    }
    if (marker == 0x3A01) {
        b->bookNumber = 2;
        return;
    }
    // The look ahead works on a copy of the field, so that when it does not match, the path is
    // read from the right place.
    if (marker == 1 && sheets == 0) {
        BiffField peek = f;
        if (BiffU16(&peek) == 0 && !peek.bad) {
            b->bookNumber = 3;
            return;
        }
    }
    b->bookNumber = 0;
    // Outside the special cases the marker is the character count of the path.
    b->path = BiffReadString8(&f, marker);
    // The sheet count comes from the file, so the loop also ends once the record runs out or a
    // name cannot be stored.
    for (u32 i = 0; i < sheets && !f.bad; ++i) {
        char16_t* name = BiffReadString16Count(&f);
        if (name == nullptr || !StrArrayAppend(&b->sheetNames, name)) {
            FreeBlock(&name);
            break;
        }
    }
}

void ReadExternName(Biff8Read* r) {
    ExternBookArray* books = &r->book->externBooks;
    if (books->count == 0) return;
    BiffField f = BiffBody(&r->s);
    BiffU16(&f);
    u32 sheet = BiffU16(&f);
    BiffU16(&f);
    // The name goes to the book read last, so the order of the records decides its owner.
    BiffAppendExternName(&books->data[books->count - 1]->names, BiffReadString8Count(&f), sheet);
}

void ReadExternSheet(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    u32 count = BiffU16(&f);
    for (u32 i = 0; i < count; ++i) {
        i32 book = i32(BiffU16(&f)), first = BiffI16(&f), last = BiffI16(&f);
        // Checked after all three fields, so a half-read entry is not stored, and an overlarge
        // count ends with the record's data.
        if (f.bad) break;
        ExternSheet* e = NewExternSheet();
        if (e == nullptr) break;
        e->book = book;
        e->firstSheet = first;
        e->lastSheet = last;
        if (!ExternSheetArrayAppend(&r->book->externSheets, e)) {
            FreeExternSheet(&e);
            break;
        }
    }
}

// Reads a defined name in either layout, gives built-in names their internal code, decodes the
// formula and appends the result. Only the old layout has its text in the code page.
void ReadName(Biff8Read* r) {
    BiffField f = BiffBody(&r->s);
    u32 flags = BiffU16(&f);
    u32 shortcut = BiffU8(&f);
    u32 length = BiffU8(&f);
    u32 cce = BiffU16(&f);
    i32 old = BiffReadIsOld(r);
    u32 scope = 0;
    // Both branches consume eight bytes, but the scope is the first word in the old layout and the
    // second in BIFF8.
    if (old) {
        scope = BiffU16(&f);
        BiffSkip(&f, 6);
    } else {
        BiffU16(&f);
        scope = BiffU16(&f);
        BiffSkip(&f, 4);
    }
    char16_t* name = nullptr;
    if (old) {
        // A built-in name's code byte is no character of the code page.
        const u8* raw = BiffTake(&f, length);
        if (raw != nullptr && length > 0 && raw[0] < 14) {
            char16_t* rest = BiffAnsiBytesToWide(raw + 1, length - 1, r->bookIndex);
            StrBuf b{};
            StrBufAppendChar(&b, char16_t(raw[0]));
            StrBufAppend(&b, rest);
            FreeBlock(&rest);
            SetWideString(&name, StrBufCStr(&b));
            StrBufClear(&b, 1);
        } else if (raw != nullptr) {
            name = BiffAnsiBytesToWide(raw, length, r->bookIndex);
        }
    } else {
        name = BiffReadString8(&f, length);
    }
    if (name == nullptr) return;
    // Built-in codes are kept one higher than in the file: 6 becomes 7.
    if (name[0] != 0 && name[0] < 14) name[0] = char16_t(name[0] + 1);
    // The older versions may spell a built-in name out (Print_Area) instead
    // of giving its code; it is kept under its code all the same.
    if (old) BiffSpelledBuiltinNameToCode(&name);
    DefinedName* n = NewDefinedName();
    if (n == nullptr) {
        FreeBlock(&name);
        return;
    }
    n->flags = flags & ~0x20u;
    n->shortcut = u16(shortcut);
    n->scope = i32(scope);
    n->name = name;
    u32 rest = BiffLeft(&f);
    // The first cce bytes are tokens and the remainder is the extra part: with cce 10 and 34 bytes
    // left, 24 are extra. A length beyond the record leaves the name without a formula.
    if (cce > 0 && cce <= rest) {
        // Only decoded here: compiling a call by name again may add the
        // hidden name of a function, which in the middle of the list would
        // move every later name.  The end of the globals compiles the names
        // again, the hidden names going behind the file's own.
        const u8* bytes = BiffTake(&f, rest);
        if (old)
            DecodeOldBiffFormula(&n->formula, {bytes, i32(cce), i32(rest - cce)}, 0, 0, 5, &r->externs);
        else
            DecodeBiff8Formula(&n->formula, {bytes, i32(cce), i32(rest - cce)}, 0, 0);
    }
    // A name through which the file calls a function ("_xlfn." and its
    // name; writers set the function flag or give it no formula or #NAME?)
    // takes the one form the program keeps such names in.
    if (n->scope == 0 && _wcsnicmp(n->name, u"_xlfn.", 6) == 0 && n->name[6] != 0) {
        const TokenArray* t = &n->formula;
        const i32 marker = t->tokenBytes == 0 || (t->tokenBytes == 2 && t->bytes.data[0] == tErr &&
                                                  t->bytes.data[1] == 0x1D);
        static const u8 nameError[2] = {tErr, 0x1D};
        // The flags are replaced only when the formula was set, so the two change together.
        if (((flags & 0x02) || marker) && SetTokenArrayBytes(&n->formula, nameError, 2, nullptr, 0))
            n->flags = NameHidden | NameFunction | NameCommand;
    }
    if (!DefinedNameArrayAppend(&r->book->names, n)) FreeDefinedName(&n);
}

} // namespace

// Gives the cell format for a record number in the file. Numbers past the map and records marked
// -1 give format 0, so the result does not need checking for a negative value. With the map -1, 0,
// 1, number 2 gives 1 and number 9 gives 0.
i32 Biff8CellFormatOfXf(const Biff8Read* r, u32 xf) {
    if (xf >= u32(r->xfMap.count)) return 0;
    i32 format = r->xfMap.data[xf];
    return format >= 0 && format < r->book->cellFormats.count ? format : 0;
}

// Hands the records to their readers in file order until the end record, the only way to return 1.
// Otherwise it returns 0 with messageId set.
i32 Biff8ReadGlobals(Biff8Read* r) {
    Workbook* book = r->book;
    while (BiffNextRecord(&r->s)) {
        BiffField f = BiffBody(&r->s);
        switch (r->s.id) {
            // Calls by name are resolved only here, when the list of names is complete.
            case BiffEof: ResolveNameFunctionCalls(book); return 1;
            case BiffFilePass: r->messageId = FormatMessagePasswordProtected; return 0;
            case BiffBoundSheet: ReadBoundSheet(r); break;
            case BiffFont: ReadFont(r); break;
            case BiffXf: ReadXf(r); break;
            case BiffFormat: ReadFormat(r); break;
            case BiffPalette: ReadPalette(r); break;
            case BiffSupBook:
                if (!BiffReadIsOld(r)) ReadSupBook(r);
                break;
            case BiffExternName:
                if (BiffReadIsOld(r))
                    Biff5ReadExternName(r);
                else
                    ReadExternName(r);
                break;
            case BiffExternSheet:
                if (BiffReadIsOld(r))
                    Biff5ReadExternSheet(r);
                else
                    ReadExternSheet(r);
                break;
            case BiffName: ReadName(r); break;
            case BiffWindow1: {
                BiffSkip(&f, 8);
                u32 flags = BiffU8(&f);
                BiffU8(&f);
                u32 tab = BiffU16(&f);
                // Tested before anything is assigned, so a truncated record leaves the settings as
                // they were.
                if (f.bad) break;
                r->activeTab = i32(tab);
                book->hScrollBar = (flags & 0x08) != 0;
                book->vScrollBar = (flags & 0x10) != 0;
                book->sheetTabs = (flags & 0x20) != 0;
                break;
            }
            case BiffCodePage: {
                u32 cp = BiffU16(&f);
                if (f.bad) break;
                book->codePage = cp;
                // The file's number is kept as given, while the code page for text changes only if
                // the number is valid.
                if (IsValidCodePage(cp)) book->textCodePage = cp;
                break;
            }
            case BiffDateMode: {
                u32 v = BiffU16(&f);
                if (!f.bad) book->dateSystem = (v & 0xFF) != 0;
                break;
            }
            case BiffCountry: {
                u32 a = BiffU16(&f), b = BiffU16(&f);
                if (f.bad) break;
                book->defaultCountry = a;
                book->localeCountry = b;
                break;
            }
            case BiffCodeName: {
                char16_t* name = BiffReadString16Count(&f);
                if (name == nullptr) break;
                FreeBlock(&book->codeName);
                book->codeName = name;
                break;
            }
            case BiffMsoDrawingGroup:
                if (!BiffReadIsOld(r)) Biff8ReadDrawingGroup(r);
                break;
            case BiffSst:
                // Cells refer to the shared strings by index, so a table that cannot be read ends
                // the whole reading.
                if (!ReadBiff8SharedStrings(&r->s, &r->strings)) {
                    r->messageId = FormatMessageInvalidData;
                    return 0;
                }
                break;
            default: break;
        }
    }
    // The records ran out before an end record, which counts as damaged data.
    r->messageId = FormatMessageInvalidData;
    return 0;
}
