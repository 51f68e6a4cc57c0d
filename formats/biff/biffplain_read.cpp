// The plain BIFF2, BIFF3 and BIFF4 worksheet files: one sheet as a flat
// stream of records, read into the first sheet of the current workbook.
// The three versions share the plan of the reader and differ in their
// record ids, their cell attributes and their XF records.
#include <cmath>
#include <cstring>

#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8format.h"
#include "formats/biff/biffrecords.h"
#include "foundation/memory.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/file.h"

namespace {

// The same kind of record has its own id in each version, such as 0x0006, 0x0206 and 0x0406 for a
// formula. ReadRecord therefore tests the id together with the version.
enum : u16 {
    B2Blank = 0x0001,
    B2Integer = 0x0002,
    B2Number = 0x0003,
    B2Label = 0x0004,
    B2BoolErr = 0x0005,
    B2Formula = 0x0006,
    B2String = 0x0007,
    B2Row = 0x0008,
    B2Format = 0x001E,
    B2Array = 0x0021,
    B2ColWidth = 0x0024,
    B2DefaultRowHeight = 0x0025,
    B2Window2 = 0x003E,
    B2ColumnDefault = 0x0020,
    B2Ixfe = 0x0044,
    B2Xf = 0x0043,
    B2FontColor = 0x0045,
    B3Formula = 0x0206,
    B3Name = 0x0218,
    B3ExternName = 0x0223,
    B3Font = 0x0231,
    B3Xf = 0x0243,
    B4Formula = 0x0406,
    B4Xf = 0x0443,
};

// The bit that tells the cell records of the later versions from those of
// BIFF2.
constexpr u32 kLaterCellIds = 0x0200;

// The state of one read. The book and the grid are borrowed; the maps, the extern list and the
// token buffer belong to the read and are released at the end of ReadPlainBiffBytes.
struct PlainRead {
    BiffStream s;
    i32 version; // 2, 3 or 4
    i32 bookIndex;
    Workbook* book;
    SheetGrid* grid;
    IntArray xfMap;     // per XF record: the cell format (BIFF2) or the cell-XF position, -1 for a style
    IntArray formatMap; // per FORMAT record: the number-format id it received
    // FONT records met so far, counted before the font is made, so the first one is number 1.
    i32 fonts;
    // Cell formats made from BIFF3 and BIFF4 XF records; style XFs are not counted, so this is
    // also the position of the next one.
    i32 cellXfs;
    SupBookArray externs;
    i32 noteObject;    // the comment a NOTE of row 0xFFFF goes on with
    Cell* lastFormula; // the formula cell a STRING record belongs to
    i32 ixfe;          // BIFF2: the XF of the next cell whose attributes name XF 63, -1 none
    TokenArray tokens;
};

// Turns a file's XF index into a cell format, with 0 for an index out of range or a style. In
// BIFF2 format 0 is kept in front, so XF 2 gives format 3; in the later versions the map holds the
// position itself.
i32 CellFormatOfXf(const PlainRead* r, u32 xf) {
    if (xf >= u32(r->xfMap.count)) return 0;
    i32 v = r->xfMap.data[xf];
    if (r->version == 2) v += 1;
    return v >= 0 && v < r->book->cellFormats.count ? v : 0;
}

// The page records the writer of these versions writes: the header and
// footer, the margins, the centring, the printed headings and gridlines,
// and the page setup of BIFF4 (paper, scale, first page, fit, flags).
void ReadPageRecord(PlainRead* r, u32 id, BiffField* f) {
    if (r->book->sheets.count == 0 || r->s.length == 0) return;
    SheetPageSetup* ps = &r->book->sheets.data[r->book->sheets.count - 1]->pageSetup;
    switch (id) {
        case BiffHeader:
        case BiffFooter: {
            char16_t* text = BiffReadAnsi8Count(f, r->bookIndex);
            if (text == nullptr) break;
            // The slot owns its text: the old one is freed first, so a repeated record replaces
            // it. A text that cannot be read leaves the old one.
            char16_t** slot = id == BiffHeader ? &ps->header : &ps->footer;
            FreeBlock(slot);
            *slot = text;
            break;
        }
        case BiffLeftMargin:
        case BiffRightMargin:
        case BiffTopMargin:
        case BiffBottomMargin: {
            const double d = BiffDouble(f);
            // A margin that is negative, not finite or 1000 and more is ignored, and the earlier
            // value stays.
            if (f->bad || !std::isfinite(d) || d < 0 || d >= 1000) break;
            // The order of this array has to follow the record ids from BiffLeftMargin upwards,
            // since the id is the index.
            double* m[] = {&ps->leftMargin, &ps->rightMargin, &ps->topMargin, &ps->bottomMargin};
            *m[id - BiffLeftMargin] = d;
            break;
        }
        case BiffHCenter: ps->centreHorizontally = BiffU16(f) != 0; break;
        case BiffVCenter: ps->centreVertically = BiffU16(f) != 0; break;
        case BiffPrintHeaders: ps->printHeadings = BiffU16(f) != 0; break;
        case BiffPrintGridlines: ps->printGridlines = BiffU16(f) != 0; break;
        case BiffSetup: {
            const u32 paper = BiffU16(f), scale = BiffU16(f), firstPage = BiffU16(f), fitW = BiffU16(f),
                      fitH = BiffU16(f), flags = BiffU16(f);
            // Only BIFF4 takes the page setup from this record, and only if all six words are
            // there.
            if (f->bad || r->version != 4) break;
            ps->paper = paper;
            ps->scale = scale;
            ps->firstPageNumber = firstPage;
            ps->fitWidth = fitW;
            ps->fitHeight = fitH;
            // The bit means portrait, so the field is its opposite; the page order below is turned
            // round in the same way.
            ps->landscape = (flags & SetupPortrait) ? 0 : 1;
            ps->pageOrder = (flags & SetupLeftToRight) ? 0 : 1;
            ps->blackAndWhite = (flags & SetupBlackAndWhite) != 0;
            ps->draft = (flags & SetupDraft) != 0;
            ps->useFirstPageNumber = (flags & SetupFirstPageNumber) != 0;
            // 0 prints no comments, 1 prints them at the end and 2 stands for the notes bit alone.
            // The at-end bit without the notes bit gives 0.
            ps->comments = (flags & SetupNotes) ? ((flags & SetupNotesAtEnd) ? 1 : 2) : 0;
            ps->cellErrors = (flags >> 10) & 3;
            break;
        }
        default: break;
    }
    if (f->bad) f->bad = 0;
}

// An empty token array is passed on as null, so a formula that decoded to nothing makes a cell
// with a value only. The column is cut to its low byte.
Cell* AddCell(PlainRead* r, u32 row, u32 col, i32 format, const CellValue* v, const TokenArray* tokens) {
    return CellArrayAppendNew(&r->grid->cells, {i32(row), i32(col & 0xFF)}, format, v,
                              tokens != nullptr && tokens->tokenBytes > 0 ? tokens : nullptr, nullptr);
}

// Row, column and the cell's format: BIFF2's three attribute bytes, the
// u16 XF index of the later versions.
struct CellHead {
    u32 row, col;
    i32 format;
};

// Reads the part that the cell records and FORMULA have in common and leaves the field at the
// record's own data.
CellHead ReadCellHead(PlainRead* r, BiffField* f) {
    CellHead h{};
    h.row = BiffU16(f);
    h.col = BiffU16(f) & 0xFF;
    if (r->version == 2) {
        u32 attr = BiffU8(f);
        BiffSkip(f, 2);
        // XF 63 is the one of the IXFE record before the cell.
        u32 xf = attr & 0x3F;
        // The attribute has six bits, so 63 stands for the index in the IXFE record: after IXFE
        // 70, attribute 63 means XF 70. Without an IXFE it is taken as XF 63.
        if (xf == 63 && r->ixfe >= 0) xf = u32(r->ixfe);
        // Dropped after any cell, whether used or not, so that an IXFE cannot reach past the next
        // cell.
        r->ixfe = -1;
        h.format = CellFormatOfXf(r, xf);
    } else {
        h.format = CellFormatOfXf(r, BiffU16(f));
    }
    return h;
}

char16_t* ReadText(PlainRead* r, BiffField* f, i32 wideCount) {
    return wideCount ? BiffReadAnsi16Count(f, r->bookIndex) : BiffReadAnsi8Count(f, r->bookIndex);
}

void Decode(PlainRead* r, TokenArray* out, BiffFormulaBytes in, i32 row, i32 col) {
    DecodeOldBiffFormula(out, in, row, col, r->version, &r->externs);
    if (r->version != 4) MakeSharedFormulaAbsolute(out->bytes.data, out->tokenBytes, row, col);
}

// Adds the formula cell with its stored result. A formula that is a lone tExp token takes its
// tokens from the array it points to, reading the ARRAY record that follows if the array is not
// known yet.
void ReadFormula(PlainRead* r, BiffField* f) {
    CellHead h = ReadCellHead(r, f);
    const u8* result = BiffTake(f, 8);
    u32 cce = 0;
    if (r->version == 2) {
        BiffU8(f);
        cce = BiffU8(f);
    } else {
        BiffU16(f);
        cce = BiffU16(f);
    }
    // The token count must fit in the record, because the bytes are reached by pointer from here
    // on.
    if (f->bad || cce > BiffLeft(f)) return;
    const u8* bytes = f->p + f->at;
    // What follows the tokens in the record is passed along as the extra data of the formula.
    i32 tokenBytes = i32(cce), extraBytes = i32(BiffLeft(f) - cce);
    // The token byte, a 16-bit row and a column of one byte in BIFF2, two in the later versions.
    u32 expSize = r->version == 2 ? 4 : 5;
    if (cce == expSize && bytes[0] == tExp) {
        i32 anchorRow = i32(bytes[1] | (bytes[2] << 8)), anchorCol = i32(bytes[3]);
        ArrayFormula* af = ArrayFormulaArrayFindAnchor(&r->grid->arrayFormulas, anchorRow, anchorCol);
        // The next record is consumed only if it is an ARRAY of this version, 0x0021 or 0x0221,
        // and no array with this anchor exists. Later members of the array find it by its anchor.
        if (af == nullptr && BiffPeekNextId(&r->s) == B2Array + (r->version == 2 ? 0 : 0x200) &&
            BiffNextRecord(&r->s)) {
            BiffField a = BiffBody(&r->s);
            BiffU16(&a);
            u32 lastRow = BiffU16(&a);
            BiffU8(&a);
            u32 lastCol = BiffU8(&a);
            u32 acce = 0;
            if (r->version == 2) {
                BiffU8(&a);
                acce = BiffU8(&a);
            } else {
                BiffU16(&a);
                acce = BiffU16(&a);
            }
            // The anchor serves as the top left corner, so the last row and column may not lie
            // before it.
            if (!a.bad && acce <= BiffLeft(&a) && u32(anchorRow) <= lastRow && u32(anchorCol) <= lastCol) {
                af = NewArrayFormula();
                if (af != nullptr) {
                    af->area = Area{anchorRow, i32(lastRow), anchorCol, i32(lastCol)};
                    // Kept as the file's bytes; every member decodes them at its own cell.
                    af->formula.tokenBytes = i32(acce);
                    af->formula.extraBytes = i32(BiffLeft(&a) - acce);
                    // The tokens and their extra data are copied as one run of bytes; the two
                    // lengths set above tell them apart.
                    ByteBufAppendBytes(&af->formula.bytes, a.p + a.at, i32(BiffLeft(&a)));
                    if (!ArrayFormulaArrayAppend(&r->grid->arrayFormulas, af)) {
                        FreeArrayFormula(&af);
                        af = nullptr;
                    }
                }
            }
        }
        // The array's own bytes as the file holds them.
        if (af != nullptr && af->formula.tokenBytes > 0) {
            // Replaces the tExp token, so each member is decoded from the array's bytes at its own
            // row and column. When no array was found, the tExp bytes themselves go to Decode.
            bytes = af->formula.bytes.data;
            tokenBytes = af->formula.tokenBytes;
            extraBytes = af->formula.extraBytes;
        }
    }
    Decode(r, &r->tokens, {bytes, tokenBytes, extraBytes}, i32(h.row), i32(h.col));
    CellValue v{};
    BiffFormulaResultValue(result, &v);
    Cell* cell = AddCell(r, h.row, h.col, h.format, &v, &r->tokens);
    ClearValue(&v);
    // The stored result stays marked for calculation unless a STRING record then supplies the
    // text.
    if (cell != nullptr) cell->calcState = CalcNeeded;
    // Null when the cell could not be added, and then a STRING record after it is dropped.
    r->lastFormula = cell;
}

// The weight and the underline are taken from bits 0 and 2 of the attribute word, which is also
// kept whole as the style. An attribute of 5 gives weight 700 with underline.
void ReadFont(PlainRead* r, BiffField* f) {
    ++r->fonts;
    Font* font = NewFont();
    if (font == nullptr) return;
    font->height = i32(BiffU16(f));
    u32 attr = BiffU16(f);
    font->style = attr;
    font->weight = attr & 1 ? 700 : 400;
    font->underline = attr & 4 ? 1 : 0;
    // A BIFF2 font record has no colour; a font colour record after it changes the last font.
    font->colour = r->version == 2 ? FontColourAuto : BiffU16(f);
    font->pitchAndFamily = 32;
    font->charSet = 1;
    BiffAddReadFont(r->book, r->fonts, font, BiffReadAnsi8Count(f, r->bookIndex));
}

// The position counts FORMAT records in file order, so they have to come before the XFs that use
// them. A position without a record gives format 0.
u32 MappedFormat(const PlainRead* r, u32 position) {
    return position < u32(r->formatMap.count) ? u32(r->formatMap.data[position]) : 0;
}

void ReadXf2(PlainRead* r, BiffField* f) {
    const u8* p = BiffTake(f, 4);
    if (p == nullptr) return;
    CellFormat* cf = NewCellFormat();
    if (cf == nullptr) return;
    i32 font = BiffFontIndexToInternal(p[0]);
    cf->font = font < r->book->fonts.count ? u32(font) : 0;
    // The low six bits pick the number format; the top two of the same byte are the protection
    // flags used below.
    cf->numberFormat = MappedFormat(r, p[2] & 63);
    // Both flags are cleared first, so the file's bits decide and not what a new format starts
    // with.
    cf->flags = (cf->flags & ~(CellFormatLocked | CellFormatFormulaHidden)) | (p[2] & 0x40 ? CellFormatLocked : 0) |
                (p[2] & 0x80 ? CellFormatFormulaHidden : 0);
    cf->horizontalAlign = p[3] & 7;
    // A bit a side: a thin border or none.
    cf->leftStyle = (p[3] >> 3) & 1 ? BorderThin : BorderNone;
    cf->rightStyle = (p[3] >> 4) & 1 ? BorderThin : BorderNone;
    cf->topStyle = (p[3] >> 5) & 1 ? BorderThin : BorderNone;
    cf->bottomStyle = (p[3] >> 6) & 1 ? BorderThin : BorderNone;
    cf->fillPattern = p[3] & 0x80 ? 17 : 0;
    if (!CellFormatTableAppend(&r->book->cellFormats, cf)) {
        FreeCellFormat(&cf);
        return;
    }
    // The entry is the record's own index, and CellFormatOfXf adds the one for the format kept in
    // front.
    IntArrayAppend(&r->xfMap, r->xfMap.count);
}

void ReadXf34(PlainRead* r, BiffField* f) {
    const u8* p = BiffTake(f, 12);
    if (p == nullptr) return;
    // A style makes no cell format but still takes an entry, since cells count style XFs in their
    // indexes.
    if (p[2] & 0x04) {
        IntArrayAppend(&r->xfMap, -1);
        return;
    }
    Workbook* book = r->book;
    // The first cell XF empties the table, so that cell formats and cellXfs count from 0 together.
    if (r->cellXfs == 0) CellFormatArrayClear(&book->cellFormats, 0);
    CellFormat* cf = NewCellFormat();
    if (cf == nullptr) return;
    i32 font = BiffFontIndexToInternal(p[0]);
    cf->font = font < book->fonts.count ? u32(font) : 0;
    // Without FORMAT records a BIFF4 index has no list to point into and is taken as the number
    // format itself.
    if (r->version == 4 && r->formatMap.count == 0)
        cf->numberFormat = p[1];
    else
        cf->numberFormat = MappedFormat(r, p[1]);
    cf->flags = (p[2] & 0x01 ? CellFormatLocked : 0) | (p[2] & 0x02 ? CellFormatFormulaHidden : 0) |
                (p[2] & 0x08 ? CellFormatQuotePrefix : 0) | (p[4] & 0x08 ? CellFormatWrapText : 0);
    cf->horizontalAlign = p[4] & 7;
    if (r->version == 4) {
        static const u8 rotations[4] = {0, 255, 90, 180};
        cf->verticalAlign = (p[4] >> 4) & 3;
        // The top two bits choose the entry: 0x80 in this byte gives index 2, a rotation of 90.
        cf->rotation = rotations[p[4] >> 6];
    }
    // Six bits of pattern, then five bits for each colour. The word 0x1241 gives pattern 1,
    // pattern colour 9 and background colour 2.
    u32 fill = u32(p[6]) | (u32(p[7]) << 8);
    cf->fillPattern = fill & 63;
    cf->patternColour = (fill >> 6) & 31;
    cf->backgroundColour = (fill >> 11) & 31;
    // Border colour 24 is the format's automatic colour.
    auto colour = [](u8 b) { return (b >> 3) == 24 ? u32(PaletteWindowText) : u32(b >> 3); };
    // Each border has one byte, with the style in the low three bits and the colour in the top
    // five: 0xC1 is style 1 with colour 24.
    cf->topStyle = p[8] & 7;
    cf->topColour = colour(p[8]);
    cf->leftStyle = p[9] & 7;
    cf->leftColour = colour(p[9]);
    cf->bottomStyle = p[10] & 7;
    cf->bottomColour = colour(p[10]);
    cf->rightStyle = p[11] & 7;
    cf->rightColour = colour(p[11]);
    if (!CellFormatTableAppend(&book->cellFormats, cf)) {
        FreeCellFormat(&cf);
        // The entry is kept even on failure, so that the XFs after it do not move up.
        IntArrayAppend(&r->xfMap, -1);
        return;
    }
    // A cell XF, a style and another cell XF give the entries 0, -1 and 1.
    IntArrayAppend(&r->xfMap, r->cellXfs++);
}

// The name and its formula are read in the one record, and the formula is decoded as seen from
// cell A1. References to other sheets use the extern list as it stands at this point, so those
// records have to come earlier.
void ReadName(PlainRead* r, BiffField* f) {
    BiffSkip(f, 3);
    u32 cch = BiffU8(f);
    u32 cce = r->version == 2 ? BiffU8(f) : BiffU16(f);
    const u8* raw = BiffTake(f, cch);
    if (raw == nullptr) return;
    char16_t* name = nullptr;
    if (cch > 0 && i8(raw[0]) >= 0 && raw[0] <= 13) {
        // A built-in name: its code byte, then the rest in the code page.
        char16_t* rest = BiffAnsiBytesToWide(raw + 1, cch - 1, r->bookIndex);
        StrBuf b{};
        // The code is stored one higher, because code 0 would end the string: 0 becomes character
        // 1 and 13 becomes 14.
        StrBufAppendChar(&b, char16_t(raw[0] + 1));
        StrBufAppend(&b, rest);
        FreeBlock(&rest);
        SetWideString(&name, StrBufCStr(&b));
        StrBufClear(&b, 1);
    } else {
        name = BiffAnsiBytesToWide(raw, cch, r->bookIndex);
    }
    if (name == nullptr) return;
    BiffSpelledBuiltinNameToCode(&name);
    DefinedName* n = NewDefinedName();
    if (n == nullptr) {
        FreeBlock(&name);
        return;
    }
    n->name = name;
    u32 rest = BiffLeft(f);
    // BIFF2 repeats the token count in a last byte.
    if (r->version == 2 && rest > 0) --rest;
    // A token count larger than the rest of the record leaves the name without a formula, but the
    // name is still added.
    if (cce > 0 && cce <= rest) {
        const u8* bytes = BiffTake(f, rest);
        DecodeOldBiffFormula(&n->formula, {bytes, i32(cce), i32(rest - cce)}, 0, 0, r->version, &r->externs);
    }
    if (!DefinedNameArrayAppend(&r->book->names, n)) FreeDefinedName(&n);
}

// Entries are added in file order, and the names of the EXTERNNAME records that follow go to the
// last one.
void ReadExternSheet(PlainRead* r, BiffField* f) {
    char16_t* text = BiffReadAnsi8Count(f, r->bookIndex);
    if (text == nullptr) return;
    SupBook* b = NewSupBook();
    if (b == nullptr) {
        FreeBlock(&text);
        return;
    }
    b->name = text;
    if (!SupBookArrayAppend(&r->externs, b)) FreeSupBook(&b);
}

void ReadExternName(PlainRead* r, BiffField* f) {
    // A name before the first EXTERNSHEET has no entry to belong to and is ignored.
    if (r->externs.count == 0) return;
    u32 flags = r->version == 2 ? 0 : BiffU16(f);
    char16_t* text = BiffReadAnsi8Count(f, r->bookIndex);
    if (text == nullptr) return;
    ExternName* n = NewExternName();
    if (n == nullptr) {
        FreeBlock(&text);
        return;
    }
    n->name = text;
    // A formula is read only when no flag above the low five bits is set; BIFF2 names are kept
    // without one.
    if (r->version != 2 && (flags & 0xFFE0) == 0) {
        u32 cce = BiffU16(f);
        const u8* bytes = cce > 0 ? BiffTake(f, cce) : nullptr;
        if (bytes != nullptr) DecodeOldBiffFormula(&n->formula, {bytes, i32(cce)}, 0, 0, r->version, nullptr);
    }
    if (!ExternNameArrayAppend(&r->externs.data[r->externs.count - 1]->names, n)) FreeExternName(&n);
}

// Brings both layouts to one set of flags for BiffApplyWindow2: BIFF2 has a byte for each of five
// settings, the later versions have them packed.
void ReadWindow2(PlainRead* r, BiffField* f) {
    SheetGrid* g = r->grid;
    u32 flags = 0, top = 0, left = 0;
    if (r->version == 2) {
        const u8* p = BiffTake(f, 8);
        if (p == nullptr) return;
        flags = (p[0] ? Window2Formulas : 0) | (p[1] ? Window2Gridlines : 0) | (p[2] ? Window2Headers : 0) |
                (p[3] ? Window2Frozen : 0) | (p[4] ? Window2Zeros : 0);
        top = u32(p[5]) | (u32(p[6]) << 8);
        left = p[7];
    } else {
        flags = BiffU8(f);
        BiffU8(f);
        top = BiffU16(f);
        left = BiffU16(f) & 0xFF;
        if (f->bad) return;
    }
    BiffApplyWindow2(g, flags, top, left);
}

// Handles the stream's current record. The cell, formula and other records whose ids depend on the
// version are settled first, each with a return; the rest go through the switch, and unknown ids
// are ignored.
void ReadRecord(PlainRead* r) {
    BiffStream* s = &r->s;
    BiffField f = BiffBody(s);
    i32 v = r->version;
    u32 id = s->id;
    CellValue value{};
    // The ids of the cell records of the later versions carry 0x200: a
    // BIFF2 cell record is read as its later form (INTEGER has none).
    const bool b2Cell = v == 2 && id >= B2Blank && id <= B2BoolErr;
    if (b2Cell ||
        (v != 2 && (id == BiffBlank || id == BiffNumber || id == BiffLabel || id == BiffBoolErr || id == BiffRk))) {
        CellHead h = ReadCellHead(r, &f);
        // Adding 0x0200 lets one switch serve both forms: the BIFF2 number 0x0003 becomes 0x0203.
        switch (b2Cell ? id | kLaterCellIds : id) {
            case BiffBlank: break;
            case B2Integer | kLaterCellIds: SetNumber(&value, BiffU16(&f)); break;
            case BiffNumber: SetNumber(&value, BiffDouble(&f)); break;
            case BiffRk: SetNumber(&value, DecodeRkNumber(BiffU32(&f))); break;
            case BiffLabel: {
                // A BIFF2 label has an 8-bit count, a later one 16 bits.
                char16_t* text = ReadText(r, &f, b2Cell ? 0 : 1);
                if (text == nullptr) return;
                SetStringOwned(&value, text);
                break;
            }
            default: {
                // The value comes before the byte that tells whether it is an error code or a
                // truth value.
                u32 b = BiffU8(&f), isError = BiffU8(&f);
                if (isError)
                    SetError(&value, BiffCodeToErrorIndex(b));
                else
                    SetBoolean(&value, b != 0);
                break;
            }
        }
        // A record cut short adds no cell, but its head has already used up a waiting IXFE.
        if (!f.bad) AddCell(r, h.row, h.col, h.format, &value, nullptr);
        ClearValue(&value);
        return;
    }
    if ((v == 2 && id == B2Formula) || (v == 3 && id == B3Formula) || (v == 4 && id == B4Formula)) {
        ReadFormula(r, &f);
        return;
    }
    if ((v == 2 && id == B2String) || (v != 2 && id == BiffString)) {
        Cell* cell = r->lastFormula;
        // Cleared at once, so one formula takes at most one STRING record.
        r->lastFormula = nullptr;
        if (cell == nullptr) return;
        char16_t* text = ReadText(r, &f, v != 2);
        // The cell takes over a text that is not empty. With an empty or unreadable one it keeps
        // the result from the FORMULA record, and is marked as calculated either way.
        if (text != nullptr && text[0] != 0)
            SetStringOwned(&cell->value, text);
        else
            FreeBlock(&text);
        cell->calcState = CalcDone;
        return;
    }
    if ((v == 2 && id == BiffFont) || (v != 2 && id == B3Font)) {
        ReadFont(r, &f);
        return;
    }
    if ((v == 2 && id == B2Xf)) {
        ReadXf2(r, &f);
        return;
    }
    if ((v == 3 && id == B3Xf) || (v == 4 && id == B4Xf)) {
        ReadXf34(r, &f);
        return;
    }
    if ((v == 2 && id == BiffName) || (v != 2 && id == B3Name)) {
        ReadName(r, &f);
        return;
    }
    if ((v == 2 && id == BiffExternName) || (v != 2 && id == B3ExternName)) {
        ReadExternName(r, &f);
        return;
    }
    if ((v == 2 && id == B2Window2) || (v != 2 && id == BiffWindow2)) {
        ReadWindow2(r, &f);
        return;
    }
    Workbook* book = r->book;
    SheetGrid* g = r->grid;
    switch (id) {
        case BiffPane: BiffReadPane(g, &f); break;
        case BiffScl:
            if (book->sheets.count > 0) BiffReadScl(book->sheets.data[book->sheets.count - 1], &f);
            break;
        case BiffHeader:
        case BiffFooter:
        case BiffLeftMargin:
        case BiffRightMargin:
        case BiffTopMargin:
        case BiffBottomMargin:
        case BiffHCenter:
        case BiffVCenter:
        case BiffPrintHeaders:
        case BiffPrintGridlines:
        case BiffSetup: ReadPageRecord(r, id, &f); break;
        case BiffNote: ReadOldNoteRecord(&r->s, r->bookIndex, 0, &r->noteObject); break;
        case BiffCalcMode: {
            i32 mode = BiffI16(&f);
            // Mode 0 alone is manual; other values count as automatic.
            if (!f.bad) book->calculationManual = mode == 0;
            break;
        }
        case BiffExternSheet: ReadExternSheet(r, &f); break;
        case BiffSelection: {
            BiffU8(&f);
            u32 row = BiffU16(&f), col = BiffU8(&f);
            // Passes the rest of the column word and two further words, up to the first range of
            // the list; later ranges are not read.
            BiffSkip(&f, 5);
            u32 r1 = BiffU16(&f), r2 = BiffU16(&f), c1 = BiffU8(&f), c2 = BiffU8(&f);
            if (f.bad) break;
            g->activeCell = CellPos{i32(row), i32(col)};
            // A range with its ends reversed is ignored, though the active cell is still set.
            if (r1 <= r2 && c1 <= c2) g->selection = Area{i32(r1), i32(r2), i32(c1), i32(c2)};
            break;
        }
        case B2Format:
        case BiffFormat: {
            // Both sides have to agree: BIFF2 and BIFF3 use the first id, BIFF4 the second, which
            // has an extra word before the text.
            if ((id == B2Format) != (v != 4)) break;
            if (id == BiffFormat) BiffU16(&f);
            char16_t* text = BiffReadAnsi8Count(&f, r->bookIndex);
            if (text == nullptr) break;
            i32 fid = NumberFormatArrayIntern(&book->numberFormats, text);
            FreeBlock(&text);
            // A format that could not be stored is entered as 0, so that the positions used by
            // MappedFormat stay right.
            IntArrayAppend(&r->formatMap, fid < 0 ? 0 : fid);
            break;
        }
        case BiffDateMode: {
            u32 mode = BiffU16(&f);
            if (!f.bad) book->dateSystem = mode != 0;
            break;
        }
        case BiffCodePage: {
            u32 cp = BiffU16(&f);
            if (f.bad) break;
            book->codePage = cp;
            // The number in the file is kept as it is, but a code page that is not valid does not
            // replace the one used for texts.
            if (IsValidCodePage(cp)) book->textCodePage = cp;
            break;
        }
        case B2ColWidth:
        case BiffColInfo: {
            // The BIFF2 record counts only in version 2 and the other only in the later versions.
            if ((id == B2ColWidth) != (v == 2)) break;
            ColumnProps props{};
            u32 first = 0, last = 0;
            if (id == B2ColWidth) {
                first = BiffU8(&f);
                last = BiffU8(&f);
                props.width = i32(BiffU16(&f));
            } else {
                first = BiffU16(&f) & 0xFF;
                last = BiffU16(&f);
                props.width = i32(BiffU16(&f));
                props.format = CellFormatOfXf(r, BiffU16(&f));
                if (BiffU8(&f) & 1) props.flags |= ColumnHidden | ColumnCustomWidth;
            }
            if (f.bad) break;
            if (props.width != 0) props.flags |= ColumnCustomWidth;
            // The file's last column, 255, stands for the remaining ones too, up to 16383.
            if (last >= 255) last = 16383;
            const ColumnRun* prev = ColumnRunArrayLast(&g->columnRuns);
            // Runs may not overlap, so a new one starts after the last run. After columns 0 to 4,
            // a record for 3 to 6 adds 5 and 6; one for 2 to 4 adds nothing.
            if (prev != nullptr && i32(first) <= prev->last) first = u32(prev->last + 1);
            if (first <= last) ColumnRunArrayAddRun(&g->columnRuns, i32(first), i32(last), &props);
            break;
        }
        case B2DefaultRowHeight:
            if (v == 2) {
                u32 height = BiffU16(&f);
                if (!f.bad) g->defaultRowHeight = i32(height & 0x7FFF);
            }
            break;
        case BiffDefaultRowHeight:
            if (v == 3) {
                u32 flags = BiffU16(&f), height = BiffU16(&f);
                if (f.bad) break;
                g->defaultRowCustomHeight = flags & 1;
                g->rowsHiddenByDefault = (flags >> 1) & 1;
                g->defaultRowHeight = i32(height);
            }
            break;
        case BiffStandardWidth:
            if (v == 4) {
                u32 width = BiffU16(&f);
                if (f.bad) break;
                g->ownDefaultColumnWidth = i32(width);
                // The sheet now has a default width of its own, so it stops using the book's.
                ClearUseBookColumnWidth(g);
            }
            break;
        case B2Ixfe:
            if (v == 2) {
                u32 xf = BiffU16(&f);
                if (!f.bad) r->ixfe = i32(xf);
            }
            break;
        case B2ColumnDefault: {
            // Each column's cell attributes (XF 63 that of the IXFE record
            // before); its width stays.
            if (v != 2) break;
            u32 first = BiffU16(&f), end = BiffU16(&f);
            i32 ixfe = r->ixfe;
            // Taken before the checks, so the index is used up even if the record is refused.
            r->ixfe = -1;
            // The end is exclusive, so 256 covers the last column, 255.
            if (f.bad || end > 256) break;
            for (u32 col = first; col < end; ++col) {
                const u8* attr = BiffTake(&f, 3);
                if (attr == nullptr) break;
                u32 xf = attr[0] & 0x3F;
                if (xf == 63 && ixfe >= 0) xf = u32(ixfe);
                // Merged into the runs a COLWIDTH may already have made, so
                // that no column is in two runs; the last column stands for
                // every one after it.
                const i32 format = CellFormatOfXf(r, xf);
                for (i32 c = i32(col); c <= (col == 255 ? 16383 : i32(col)); ++c) {
                    // Works on a copy with only the format changed, so the width and the flags
                    // from a column width record stay.
                    ColumnProps props = *ColumnRunArrayGet(&g->columnRuns, c);
                    props.format = format;
                    ColumnRunArraySet(&g->columnRuns, c, &props);
                }
            }
            break;
        }
        case B2FontColor:
            if (v == 2 && book->fonts.count > 0) {
                u32 colour = BiffU16(&f);
                if (!f.bad) book->fonts.data[book->fonts.count - 1]->colour = colour;
            }
            break;
        case B2Row:
        case BiffRow: {
            if ((id == B2Row) != (v == 2)) break;
            RowProps props{};
            u32 row = BiffU16(&f);
            BiffSkip(&f, 4);
            u32 height = BiffU16(&f);
            if (v == 2) {
                props.height = i32(height & 0x7FFF);
                // In BIFF2 the top bit marks a default height, so a custom height is the bit not
                // set: 0x00FF is a custom 255, 0x80FF a default 255.
                props.customHeight = (height & 0x8000) == 0;
                BiffSkip(&f, 2);
                u32 hasFormat = BiffU8(&f);
                BiffSkip(&f, 2);
                u32 xf = BiffU8(&f) & 63;
                if (f.bad && !hasFormat) f.bad = 0;
                if (hasFormat == 1 && !f.bad) {
                    // The XF index word after the attribute bytes, where the
                    // record has it; else the attributes' six bits.
                    BiffSkip(&f, 2);
                    u32 full = BiffU16(&f);
                    if (!f.bad) xf = full;
                    f.bad = 0;
                    props.customFormat = 1;
                    props.format = u32(CellFormatOfXf(r, xf));
                }
            } else {
                BiffSkip(&f, 4);
                u32 flags = BiffU16(&f), xf = BiffU16(&f);
                if (f.bad) break;
                props.height = i32(height & 0x7FFF);
                props.outlineLevel = flags & 7;
                props.collapsed = (flags & RowCollapsed) != 0;
                props.hidden = (flags & RowHidden) != 0;
                props.customHeight = (flags & RowCustomHeight) != 0;
                props.customFormat = (flags & RowCustomFormat) != 0;
                // Only the low 12 bits are the XF index. Without the flag the row keeps no format,
                // whatever the index says.
                if (props.customFormat) props.format = u32(CellFormatOfXf(r, xf & 0xFFF));
            }
            RowInfoArraySet(&g->rows, i32(row), &props);
            break;
        }
        default: break;
    }
}

// The first sheet is named after the file: at most 31 characters of the
// file name, cut at its last '.'.
void NameSheetAfterFile(Sheet* sheet, const char16_t* path) {
    const char16_t* file = path != nullptr ? FileNamePart(path) : u"Sheet1";
    char16_t name[32];
    i32 n = 0;
    // Stops at 31 characters to leave room for the closing zero, and the dot is then looked for
    // among those kept.
    while (n < 31 && file[n] != 0) {
        name[n] = file[n];
        ++n;
    }
    name[n] = 0;
    for (i32 k = n - 1; k >= 0; --k)
        if (name[k] == '.') {
            name[k] = 0;
            break;
        }
    // "report.v2.xls" gives "report.v2"; a name such as ".xls" has nothing before the dot and
    // falls back to "Sheet1".
    SetSheetName(sheet, name[0] != 0 ? name : u"Sheet1");
}

} // namespace

// Reads the bytes into the current book, making a worksheet first if it has none. Returns 0 only
// before reading starts; once the loop runs, a damaged record is passed over and the result is 1.
i32 ReadPlainBiffBytes(const u8* data, u32 size, i32 version, const char16_t* path) {
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || version < 2 || version > 4) return 0;
    if (book->sheets.count == 0) {
        Sheet* s = NewSheet();
        if (s == nullptr) return 0;
        s->type = SheetWorksheet;
        s->zoom = 100;
        s->content = NewSheetGrid();
        if (!SheetArrayAppend(&book->sheets, s)) {
            FreeSheet(&s);
            return 0;
        }
    }
    Sheet* sheet = book->sheets.data[0];
    SheetGrid* grid = SheetGridOf(sheet);
    // Also catches a new sheet whose grid could not be made.
    if (grid == nullptr) return 0;
    NameSheetAfterFile(sheet, path);
    PlainRead r{};
    r.version = version;
    r.bookIndex = CurrentBook;
    r.book = book;
    r.grid = grid;
    // Both start at -1, because 0 is a possible index.
    r.noteObject = -1;
    r.ixfe = -1;
    if (version == 2) {
        // Cell format 0 stays in front; XF k becomes cell format k + 1.
        if (book->cellFormats.count == 0) CellFormatTableAppend(&book->cellFormats, NewCellFormat());
        while (book->cellFormats.count > 1) CellFormatArrayDelete(&book->cellFormats, book->cellFormats.count - 1);
    }
    InitBiffStream(&r.s, data, size);
    while (BiffNextRecord(&r.s)) {
        ReadRecord(&r);
        if (r.s.id != B2Formula && r.s.id != B3Formula && r.s.id != B4Formula) {
            if (!(r.s.id == B2String && version == 2) && !(r.s.id == BiffString && version != 2))
                r.lastFormula = nullptr;
        }
    }
    // The comments the NOTE records gave are laid out like those of the
    // later versions.
    for (i32 i = 0; i < grid->drawingObjects.count; ++i) {
        DrawingObject* o = grid->drawingObjects.data[i];
        // A comment without an author gets an empty text before it is laid out.
        if (o->objectType == ObjComment && o->author == nullptr) SetWideString(&o->author, u"");
        Host.LayoutObjectRect(CurrentBook, 0, o);
    }
    // The cells hold their own copies of the array formulas.
    for (i32 i = 0; i < grid->arrayFormulas.count; ++i) InitTokenArray(&grid->arrayFormulas.data[i]->formula);
    // Only what the read owns is released here; the cells, formats and fonts already belong to the
    // book.
    IntArrayClear(&r.xfMap, 1);
    IntArrayClear(&r.formatMap, 1);
    SupBookArrayClear(&r.externs, 1);
    InitTokenArray(&r.tokens);
    book->activeSheet = 0;
    return 1;
}

// The bytes are read into the current book while the file type is set on the given one, so both
// have to be the same workbook.
FormatResult ReadPlainBiffBook(Workbook* book, const FormatInput* input) {
    if (book == nullptr || input == nullptr || input->handle == INVALID_HANDLE_VALUE)
        return FormatFailure(FormatMessageInvalidData);
    DWORD high = 0;
    DWORD size = GetFileSize(input->handle, &high);
    // The size must fit in 32 bits, so a file of 4 GB or more is refused.
    if (size == INVALID_FILE_SIZE || high != 0) return FormatFailure(FormatMessageInvalidData);
    u8* data = nullptr;
    // An empty file needs no buffer; with no bytes read the version below comes out as 0 and the
    // call fails.
    if (size > 0 && !AllocBlock(&data, size)) return FormatFailure(FormatMessageInvalidData);
    DWORD got = 0;
    SetFilePointer(input->handle, 0, nullptr, FILE_BEGIN);
    // A failed read counts as no bytes at all.
    if (size > 0 && !ReadFile(input->handle, data, size, &got, nullptr)) got = 0;
    // The first record is the BOF of the version: 0x0009, 0x0209 or 0x0409.
    i32 version = got >= 2 && data[0] == 0x09 ? (data[1] == 0 ? 2 : data[1] == 2 ? 3 : data[1] == 4 ? 4 : 0) : 0;
    // Only the bytes actually read are passed on, which may be fewer than the file's size.
    i32 ok = version != 0 && ReadPlainBiffBytes(data, got, version, input->path);
    FreeBlock(&data);
    if (!ok) return FormatFailure(FormatMessageInvalidData);
    // The types go in pairs, the plain file and then its template: a BIFF4 template is
    // FileTypeBiff2 + 5.
    book->fileType = FileTypeBiff2 + 2 * u32(version - 2) + (IsTemplateFileType(input->fileType) ? 1 : 0);
    return FormatOk();
}
