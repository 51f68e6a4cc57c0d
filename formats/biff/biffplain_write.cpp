// Saving the active sheet as a plain BIFF2, BIFF3 or BIFF4 worksheet file.
// What these versions cannot hold is left out: the other sheets, rows from
// 16384 and columns from 256 on, and the features the version has no record
// for.  The stream is built in memory and written beside the target, which
// it replaces only when the whole file was written.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8format.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biffrecords.h"
#include "formats/omissions.h"
#include "formula/recalc.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/memory.h"
#include "model/workbook.h"
#include "platform/safefile.h"
#include "platform/file.h"
#include "model/workbookopen.h"

namespace {

// Rows and columns count from 0 here, so 16383 is the 16384th row. One past it still fits the u16
// "first row not used" fields.
constexpr i32 kLastRow = 16383;
// Column 255 is the highest that fits the single column bytes of the SELECTION, ARRAY and BIFF2
// width records.
constexpr i32 kLastCol = 255;

// The state of one save, passed to each writing step. The pointers refer into the open workbook
// and are not owned here, and `w` gathers the stream until BuildPlainBiffStream hands its bytes
// on.
struct PlainWrite {
    BiffWriter w;
    i32 version;
    i32 book;
    Workbook* wb;
    i32 sheet;
    Sheet* record;
    SheetGrid* g;
};

// Picks between BIFF2's record number and the one shared by BIFF3 and BIFF4. Records whose number
// also differs between 3 and 4, such as FORMULA and XF, are chosen where they are written.
u32 Id(const PlainWrite* s, u32 id2, u32 id3) { return s->version == 2 ? id2 : id3; }

// BIFF2's extended XF index: the IXFE record before a cell whose attribute
// bytes name XF 63.
constexpr u32 kBiff2Ixfe = 0x0044;
constexpr u32 kBiff2IxfeMark = 63;
constexpr u32 kBiff2ColumnDefault = 0x0020;

// The position of a number-format id in the workbook's list.
u32 FormatPosition(const Workbook* wb, u32 id) { return u32(NumberFormatArrayFindId(&wb->numberFormats, id)); }

// The six bits BIFF2 gives a number-format position, beside the locked
// and hidden bits (or the font bits) of the same byte: a position past
// them is General, as the bits cannot name it, and the save says so.
u32 Biff2FormatBits(const Workbook* wb, u32 id) {
    // An id missing from the list comes back as -1, which as u32 is far above 63. It gives General
    // without a note, while a real position such as 70 gives General and is noted as an omission.
    u32 position = FormatPosition(wb, id);
    if (position < 64) return position;
    if (position != u32(-1)) NoteSaveOmission(ContentNotKeptNumberFormats);
    return 0;
}

// Gives a format for any index: one outside the list, negative ones included, yields a shared
// plain format built on the first call. The caller gets a borrowed pointer, never null for a valid
// list entry, and must not free it.
const CellFormat* FormatOf(const Workbook* wb, i32 index) {
    static CellFormat plain = [] {
        CellFormat f;
        InitCellFormat(&f);
        return f;
    }();
    return index >= 0 && index < wb->cellFormats.count ? wb->cellFormats.data[index] : &plain;
}

// Packs alignment into the low three bits and one bit for each edge and for shading. Line styles,
// border colours and fill patterns shrink to present or absent: alignment 2 with a top border
// gives 0x22.
u8 Biff2AlignByte(const CellFormat* f) {
    return u8((f->horizontalAlign & 7) | (f->leftStyle ? 0x08 : 0) | (f->rightStyle ? 0x10 : 0) |
              (f->topStyle ? 0x20 : 0) | (f->bottomStyle ? 0x40 : 0) | (f->fillPattern ? 0x80 : 0));
}

// BIFF2's three attribute bytes, or the u16 XF index of the later versions.
void PutCellFormat(PlainWrite* s, i32 format) {
    // An index past the end of the format list falls back to format 0 before it is mapped to a
    // file XF, so no cell names an XF that WriteXfs did not write.
    if (s->version != 2) {
        BiffPutU16(&s->w, u32(BiffXfIndexFromInternal(format < s->wb->cellFormats.count ? format : 0)));
        return;
    }
    // Six bits hold XF 0 to 62; 63 stands for the XF that an IXFE record
    // before the cell (or the ROW record's own word) gives.
    const CellFormat* f = FormatOf(s->wb, format);
    // Locked format 5 gives 0x45, and locked format 70 gives 0x7F, that is 63 with the locked bit.
    // The flags and the next two bytes still come from format 70 itself, so just the index depends
    // on the IXFE word.
    BiffPutU8(&s->w, (u32(format) >= kBiff2IxfeMark ? kBiff2IxfeMark : u32(format)) |
                         (f->flags & CellFormatLocked ? 0x40 : 0) | (f->flags & CellFormatFormulaHidden ? 0x80 : 0));
    BiffPutU8(&s->w, Biff2FormatBits(s->wb, f->numberFormat));
    BiffPutU8(&s->w, Biff2AlignByte(f));
}

// COLUMNDEFAULT: the cell format of each column run with one, as the cell
// attribute bytes of each of its columns; a format from XF 63 on is named
// by an IXFE record before it, as for a cell.
void WriteColumnDefaults(PlainWrite* s) {
    const SheetGrid* g = s->g;
    // The loop relies on column runs being sorted by first column: the first run that starts past
    // column 255 ends it.
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* run = g->columnRuns.data[i];
        if (run->first > kLastCol) break;
        if (run->props.format == 0) continue;
        i32 last = run->last > kLastCol ? kLastCol : run->last;
        // The IXFE has to be complete before the next record is begun, since it is a record of its
        // own. One serves the whole run, as all columns of a run share a format.
        if (u32(run->props.format) >= kBiff2IxfeMark) WriteRecordU16(&s->w, kBiff2Ixfe, u32(run->props.format));
        BiffBeginRecord(&s->w, kBiff2ColumnDefault);
        BiffPutU16(&s->w, u32(run->first));
        // The end column is exclusive. A run over columns 2 to 5 writes 2 and 6, then four sets of
        // three attribute bytes.
        BiffPutU16(&s->w, u32(last + 1));
        for (i32 col = run->first; col <= last; ++col) PutCellFormat(s, run->props.format);
        BiffPutU16(&s->w, 0);
        BiffEndRecord(&s->w);
    }
}

// Opens a cell record and leaves it open: the caller adds the value and then calls BiffEndRecord.
// No other record may be begun in between, which is why the BIFF2 IXFE is written ahead of the
// cell record.
void PutCellHead(PlainWrite* s, u32 id, const Cell* c) {
    if (s->version == 2 && c->format >= i32(kBiff2IxfeMark)) WriteRecordU16(&s->w, kBiff2Ixfe, u32(c->format));
    BiffBeginRecord(&s->w, id);
    BiffPutU16(&s->w, u32(c->row));
    BiffPutU16(&s->w, u32(c->column));
    PutCellFormat(s, c->format);
}

void WriteFonts(PlainWrite* s) {
    const Workbook* wb = s->wb;
    // Every font of the list in order; a list of fewer than four is filled
    // up with its first font, so that the file's fonts 0 to 3 exist.
    for (i32 i = 0; i < wb->fonts.count || i < 4; ++i) {
        // With two fonts in the list the file gets fonts 0, 1, 0, 0. Entries keep their list order
        // because the XF records refer to fonts by position.
        const Font* f = wb->fonts.data[i < wb->fonts.count ? i : 0];
        // Every version keeps bold and underline in these bits, beside
        // italic, struck out, outline and shadow.
        u32 attr = (IsFontBold(f) ? 1 : 0) | (f->style & 0x02) | (f->underline ? 4 : 0) | (f->style & 0x38);
        BiffBeginRecord(&s->w, Id(s, BiffFont, 0x0231));
        BiffPutU16(&s->w, u32(f->height));
        BiffPutU16(&s->w, attr);
        if (s->version != 2) BiffPutU16(&s->w, f->colour);
        BiffPutAnsi(&s->w, s->book, f->faceName, 1, 255);
        BiffEndRecord(&s->w);
        if (s->version == 2) {
            // BIFF2 has the eight base colours and automatic.
            u32 c = f->colour;
            // The colour record follows directly on the font it belongs to. Colours 8 to 15 repeat
            // the base eight, so 10 becomes 2, and anything above 15 becomes automatic.
            WriteRecordU16(&s->w, 0x0045, c <= 7 ? c : c <= 15 ? c - 8 : 0x7FFF);
        }
    }
}

void WriteFormats(PlainWrite* s) {
    const Workbook* wb = s->wb;
    // The whole list goes out in order, used or not, because XF records name a format by its
    // position in it (see FormatPosition). BIFF4 also writes that position, while in BIFF2 and
    // BIFF3 it follows from the order alone.
    for (i32 i = 0; i < wb->numberFormats.count; ++i) {
        BiffBeginRecord(&s->w, s->version == 4 ? BiffFormat : 0x001E);
        if (s->version == 4) BiffPutU16(&s->w, u32(i));
        BiffPutAnsi(&s->w, s->book, wb->numberFormats.data[i]->text, 1, 255);
        BiffEndRecord(&s->w);
    }
}

void WriteNames(PlainWrite* s) {
    for (i32 i = 0; i < s->wb->names.count; ++i) {
        const DefinedName* n = s->wb->names.data[i];
        RawFormula raw{};
        // Names without tokens keep the empty `raw` and so are written with a formula length of 0.
        // Others are converted relative to cell 0,0, as a name has no cell of its own.
        if (n->formula.tokenBytes > 0) WritePlainBiffFormula(&raw, &n->formula, s->book, s->version, 0, 0);
        const char16_t* name = n->name != nullptr ? n->name : u"";
        // A first character from 1 to 10 marks a built-in name. BIFF3 and BIFF4 store it as a code
        // one lower, so 7 is written as 6; for BIFF2 the code stays 0 and BuiltinNameText supplies
        // the text instead.
        i32 code = name[0] >= 1 && name[0] <= 10 && s->version != 2 ? name[0] : 0;
        StrBuf spelled{};
        const char16_t* text = code ? name + 1 : BuiltinNameText(name, &spelled, 0);
        // The length takes in the code byte. Cutting the remaining text at 254 then keeps the sum
        // within 255, the most its u8 field can hold, and the text written below has to use the
        // same limit.
        u32 cch = BiffAnsiLength(s->book, text, code ? 254 : 255) + (code ? 1 : 0);
        BiffBeginRecord(&s->w, Id(s, BiffName, 0x0218));
        if (s->version == 2) {
            BiffPutU8(&s->w, (n->flags & 0x10 ? 4 : 0) | (n->flags & 0x08 ? 2 : 0));
            // The second byte is nonzero just for names with flag 0x08: 1 if flag 0x02 is set as
            // well, otherwise 2.
            BiffPutU8(&s->w, n->flags & 0x08 ? (n->flags & 0x02 ? 1 : 2) : 0);
            BiffPutU8(&s->w, n->shortcut & 0xFF);
            BiffPutU8(&s->w, cch);
            BiffPutU8(&s->w, u32(raw.tokenBytes) & 0xFF);
        } else {
            // Bit 0x20 is taken out of the stored flags and set again from `code`, so it agrees
            // with the form in which the name is written below.
            BiffPutU16(&s->w, (n->flags & 0xFFDF) | (code ? 0x20 : 0));
            BiffPutU8(&s->w, n->shortcut & 0xFF);
            BiffPutU8(&s->w, cch);
            // The field counts the formula tokens alone, while bytes.count below is the amount
            // written, which can include array constant data after the tokens.
            BiffPutU16(&s->w, u32(raw.tokenBytes));
        }
        if (code) BiffPutU8(&s->w, u32(code - 1));
        // The length prefix is 0 bytes wide here because the count already stands in the fixed
        // part of the record.
        BiffPutAnsi(&s->w, s->book, text, 0, code ? 254 : 255);
        BiffPutBytes(&s->w, raw.bytes.data, raw.bytes.count);
        // BIFF2 repeats the token length behind the formula.
        if (s->version == 2) BiffPutU8(&s->w, u32(raw.tokenBytes) & 0xFF);
        BiffEndRecord(&s->w);
        StrBufClear(&spelled, 1);
        InitTokenArray(&raw);
    }
}

// Writes one of the twenty built-in style XFs; `i` must lie in 0 to 19. Numbers 0 to 14 use format
// id 0, and 15 to 19 take theirs from the table.
void WriteStyleXf34(PlainWrite* s, i32 i) {
    static const u16 styleFormats[5] = {43, 41, 44, 42, 9};
    // The style formats take the default font: the file's fonts 1 to 3 are
    // the workbook's own fonts.
    u32 font = 0;
    // The table holds format ids, not positions, so they are looked up in the workbook's list: `i`
    // 15 asks for id 43 and `i` 19 for id 9.
    u32 format = FormatPosition(s->wb, i <= 14 ? 0 : styleFormats[i - 15]);
    BiffBeginRecord(&s->w, Id(s, 0, s->version == 3 ? 0x0243 : 0x0443));
    BiffPutU8(&s->w, font);
    BiffPutU8(&s->w, format & 0xFF);
    // BIFF3 puts the word after two single bytes and BIFF4 puts it before them. Both ways the
    // record body comes to twelve bytes with the six zeros.
    if (s->version == 3) {
        BiffPutU8(&s->w, 0xF5);
        BiffPutU8(&s->w, 0);
        BiffPutU16(&s->w, 0xFFF5);
    } else {
        BiffPutU16(&s->w, 0xFFF5);
        BiffPutU8(&s->w, 0x20);
        BiffPutU8(&s->w, 0);
    }
    // These six bytes are the fill word and the four edge bytes of WriteCellXf34, so a style has
    // neither fill nor borders.
    BiffPutZeros(&s->w, 6);
    BiffEndRecord(&s->w);
}

// Writes a workbook format as a cell XF. BIFF3 has no field for vertical alignment or rotation, so
// those two are dropped there.
void WriteCellXf34(PlainWrite* s, const CellFormat* f) {
    BiffBeginRecord(&s->w, s->version == 3 ? 0x0243 : 0x0443);
    BiffPutU8(&s->w, u32(BiffFontIndexFromInternal(i32(f->font))) & 0xFF);
    BiffPutU8(&s->w, FormatPosition(s->wb, f->numberFormat) & 0xFF);
    u32 protection = (f->flags & CellFormatLocked ? 1 : 0) | (f->flags & CellFormatFormulaHidden ? 2 : 0);
    u32 align = (f->horizontalAlign & 7) | (f->flags & CellFormatWrapText ? 8 : 0);
    if (s->version == 3) {
        BiffPutU8(&s->w, protection);
        BiffPutU8(&s->w, 0xFC);
        BiffPutU16(&s->w, align);
    } else {
        // Just stacked text (255) and the values 90 and 180 have a code in BIFF4. Any other angle
        // is written as unrotated text.
        u32 rotation = f->rotation == 255 ? 0x40 : f->rotation == 90 ? 0x80 : f->rotation == 180 ? 0xC0 : 0;
        BiffPutU16(&s->w, protection);
        // Alignment 2 with wrap gives 0x0A, vertical alignment 1 adds 0x10 and rotation 90 adds
        // 0x80, in total 0x9A.
        BiffPutU8(&s->w, align | ((f->verticalAlign & 3) << 4) | rotation);
        BiffPutU8(&s->w, 0xFC);
    }
    // A fill colour has five bits. One above 31 becomes 0, as its higher bits would otherwise run
    // into the neighbouring field.
    auto colour = [](u32 c) { return c > 31 ? 0u : c; };
    // Six bits of pattern and twice five bits of colour fill the word exactly. Pattern 1 with
    // colours 10 and 9 gives 1 + 640 + 18432 = 0x4A81.
    BiffPutU16(&s->w, (f->fillPattern & 63) | (colour(f->patternColour) << 6) | (colour(f->backgroundColour) << 11));
    // The file's edge order is top, left, bottom, right, one byte each, with the style in the low
    // three bits and the colour above them. Style 1 in colour 10 gives 81, and style 1 in the
    // automatic colour gives 193.
    for (auto [style, c] : {std::pair{f->topStyle, f->topColour}, std::pair{f->leftStyle, f->leftColour},
                            std::pair{f->bottomStyle, f->bottomColour}, std::pair{f->rightStyle, f->rightColour}})
        // The automatic colour (the window's text) is the format's own
        // automatic colour 24, which the reader turns back into it.
        BiffPutU8(&s->w, ((style & 7) + 8 * (c == PaletteWindowText ? 24 : c)) & 0xFF);
    BiffEndRecord(&s->w);
}

void WriteXfs(PlainWrite* s) {
    const Workbook* wb = s->wb;
    if (s->version == 2) {
        // BIFF2 has no style XFs, so a format's index in the workbook is also its XF index in the
        // file. PutCellFormat and the IXFE records count on that.
        for (i32 i = 0; i < wb->cellFormats.count; ++i) {
            const CellFormat* f = wb->cellFormats.data[i];
            BiffBeginRecord(&s->w, 0x0043);
            BiffPutU8(&s->w, u32(BiffFontIndexFromInternal(i32(f->font))) & 0xFF);
            BiffPutU8(&s->w, 0);
            BiffPutU8(&s->w, Biff2FormatBits(wb, f->numberFormat) | (f->flags & CellFormatLocked ? 0x40 : 0) |
                                 (f->flags & CellFormatFormulaHidden ? 0x80 : 0));
            BiffPutU8(&s->w, Biff2AlignByte(f));
            BiffEndRecord(&s->w);
        }
        return;
    }
    // The order fixes the XF numbers: styles take 0 to 14, workbook format 0 takes 15, the
    // remaining styles 16 to 20, and format 1 starts at 21. It has to agree with
    // BiffXfIndexFromInternal, through which cells, rows and columns name their XF.
    for (i32 i = 0; i < 15; ++i) WriteStyleXf34(s, i);
    WriteCellXf34(s, FormatOf(wb, 0));
    for (i32 i = 15; i < 20; ++i) WriteStyleXf34(s, i);
    for (i32 i = 1; i < wb->cellFormats.count; ++i) WriteCellXf34(s, wb->cellFormats.data[i]);
}

// Writes the stored result of a formula, eight bytes in every case, as the fields after it stand
// at fixed offsets. A result that is not a number ends in 0xFFFF, which read as the top of a
// double would be a NaN. TRUE becomes 1, 0, 1, 0, 0, 0 and that mark.
void WriteResult(PlainWrite* s, const CellValue* v) {
    BiffWriter* w = &s->w;
    switch (v->tag) {
        case ValNumber: BiffPutDouble(w, v->number); break;
        // The text itself does not fit here; WriteFormulaCell sends it in a STRING record
        // afterwards.
        case ValString:
            BiffPutZeros(w, 6);
            BiffPutU16(w, 0xFFFF);
            break;
        case ValBoolean:
        case ValError:
            BiffPutU8(w, v->tag == ValBoolean ? 1 : 2);
            BiffPutU8(w, 0);
            BiffPutU8(w, v->tag == ValBoolean ? (v->boolean ? 1 : 0) : ErrorIndexToBiffCode(v->error));
            BiffPutZeros(w, 3);
            BiffPutU16(w, 0xFFFF);
            break;
        default: BiffPutZeros(w, 8); break;
    }
}

void WriteFormulaCell(PlainWrite* s, Cell* c) {
    BiffWriter* w = &s->w;
    // The result is stored beside the formula, so a worksheet cell whose calculation is not
    // finished is computed before its value is read.
    if (IsWorksheet(s->record) && c->calcState < CalcDone) RecalcCell(s->book, s->sheet, c);
    const ArrayFormula* af = ArrayFormulaArrayFindCell(&s->g->arrayFormulas, c->row, c->column);
    RawFormula raw{};
    WritePlainBiffFormula(&raw, CellTokens(c), s->book, s->version, c->row, c->column);
    PutCellHead(s, s->version == 2 ? 0x0006 : s->version == 3 ? 0x0206 : 0x0406, c);
    WriteResult(s, &c->value);
    BiffPutU8(w, CellIsVolatile(c) ? 1 : 0);
    if (s->version != 2) BiffPutU8(w, 0);
    // Each cell of an array formula holds a single token that points to the area's top left cell.
    // It takes four bytes in BIFF2, where the column is a byte, and five in later versions.
    if (af != nullptr) {
        if (s->version == 2)
            BiffPutU8(w, 4);
        else
            BiffPutU16(w, 5);
        BiffPutU8(w, tExp);
        BiffPutU16(w, u32(af->area.firstRow));
        if (s->version == 2)
            BiffPutU8(w, u32(af->area.firstColumn));
        else
            BiffPutU16(w, u32(af->area.firstColumn));
    } else {
        if (s->version == 2)
            BiffPutU8(w, u32(raw.tokenBytes) & 0xFF);
        else
            BiffPutU16(w, u32(raw.tokenBytes));
        BiffPutBytes(w, raw.bytes.data, raw.bytes.count);
    }
    BiffEndRecord(w);
    // The formula itself is written once, in an ARRAY record directly after the FORMULA record of
    // the top left cell. It must come before the STRING record, which belongs to the same cell.
    if (af != nullptr && af->area.firstRow == c->row && af->area.firstColumn == c->column) {
        BiffBeginRecord(w, Id(s, 0x0021, BiffArray));
        BiffPutU16(w, u32(af->area.firstRow));
        // An area reaching past the grid is cut at its last row and column.
        BiffPutU16(w, u32(af->area.lastRow < kLastRow ? af->area.lastRow : kLastRow));
        BiffPutU8(w, u32(af->area.firstColumn));
        BiffPutU8(w, u32(af->area.lastColumn < kLastCol ? af->area.lastColumn : kLastCol));
        if (s->version == 2) {
            BiffPutU8(w, 0);
            BiffPutU8(w, u32(raw.tokenBytes) & 0xFF);
        } else {
            BiffPutU16(w, 0);
            BiffPutU16(w, u32(raw.tokenBytes));
        }
        BiffPutBytes(w, raw.bytes.data, raw.bytes.count);
        BiffEndRecord(w);
    }
    InitTokenArray(&raw);
    // Cached text follows as the last record of the cell, at most 255 characters, with a length
    // field of one byte in BIFF2 and two in later versions.
    if (c->value.tag == ValString) {
        BiffBeginRecord(w, Id(s, 0x0007, BiffString));
        BiffPutAnsi(w, s->book, c->value.text, s->version == 2 ? 1 : 2, 255);
        BiffEndRecord(w);
    }
}

// An empty cell is worth a record if it has a format of its own. One with format 0 is also kept
// when its column has another format, because without the record the cell would take on the
// column's format.
i32 BlankIsWritten(const PlainWrite* s, const Cell* c) {
    if (c->format != 0) return 1;
    const ColumnProps* run = ColumnRunArrayGetOrNull(&s->g->columnRuns, c->column);
    return run != nullptr && run->format != 0;
}

void WriteCell(PlainWrite* s, Cell* c) {
    BiffWriter* w = &s->w;
    if (CellHasFormula(c)) {
        WriteFormulaCell(s, c);
        return;
    }
    const CellValue* v = &c->value;
    switch (v->tag) {
        case ValNumber: {
            double x = v->number;
            // BIFF2's short integer record takes whole numbers from 0 to 65535. Values such as
            // 65536, -1 or 2.5 go into the eight-byte number record further down.
            if (s->version == 2 && x >= 0 && x <= 65535 && x == std::floor(x)) {
                PutCellHead(s, 0x0002, c);
                BiffPutU16(w, u32(x));
            } else if (s->version != 2 && ChooseRkForm(x) >= 0) {
                // Values that ChooseRkForm can encode take four bytes instead of eight. BIFF2 has
                // no such record.
                PutCellHead(s, BiffRk, c);
                BiffPutU32(w, EncodeRkNumber(x));
            } else {
                PutCellHead(s, Id(s, 0x0003, BiffNumber), c);
                BiffPutDouble(w, x);
            }
            break;
        }
        case ValString:
            PutCellHead(s, Id(s, 0x0004, BiffLabel), c);
            BiffPutAnsi(w, s->book, v->text, s->version == 2 ? 1 : 2, 255);
            break;
        case ValBoolean:
        case ValError:
            PutCellHead(s, Id(s, 0x0005, BiffBoolErr), c);
            // The value comes first and the byte telling an error from a boolean second, the
            // reverse of the order in WriteResult.
            BiffPutU8(w, v->tag == ValBoolean ? (v->boolean ? 1 : 0) : ErrorIndexToBiffCode(v->error));
            BiffPutU8(w, v->tag == ValError ? 1 : 0);
            break;
        default:
            // This returns before PutCellHead, so a skipped cell leaves no record open.
            if (!BlankIsWritten(s, c)) return;
            PutCellHead(s, Id(s, 0x0001, BiffBlank), c);
            break;
    }
    BiffEndRecord(w);
}

// The ROW record; *offsetAt is where its cell-offset field lies.
void WriteRow(PlainWrite* s, i32 row, i32 cellAt, u32* offsetAt) {
    BiffWriter* w = &s->w;
    RowProps props{};
    GetRowRecord(s->g, row, &props);
    const CellArray* cells = &s->g->cells;
    i32 first = -1, last = -1;
    // Cells are sorted by row and then by column, so the first and last ones met give the row's
    // column span. Cells past column 255 do not count, and a row with nothing else is treated as
    // empty.
    for (i32 i = cellAt; i < cells->count && cells->data[i]->row == row && cells->data[i]->column <= kLastCol; ++i) {
        if (first < 0) first = cells->data[i]->column;
        last = cells->data[i]->column;
    }
    BiffBeginRecord(w, Id(s, 0x0008, BiffRow));
    BiffPutU16(w, u32(row));
    BiffPutU16(w, first < 0 ? 0 : u32(first));
    // The end is exclusive: cells in columns 2 to 7 give 2 and 8, and a row without cells gives 0
    // and 0.
    BiffPutU16(w, first < 0 ? 0 : u32(last + 1));
    // A row without a height of its own takes the sheet's default, and 255 if that is unset too.
    i32 height = props.height != 0 ? props.height : s->g->defaultRowHeight != 0 ? s->g->defaultRowHeight : 255;
    if (s->version == 2) {
        // The height has fifteen bits; the top bit says that it was not set by hand.
        BiffPutU16(w, (u32(height) & 0x7FFF) | (props.customHeight ? 0 : 0x8000));
        BiffPutU16(w, 0);
        BiffPutU8(w, props.customFormat ? 1 : 0);
        *offsetAt = BiffPosition(w);
        // A placeholder for the distance to the row's cells, which is unknown until they are
        // written. WriteRowBlocks fills it in through `offsetAt`.
        BiffPutU16(w, 0);
        // A formatted BIFF2 row has five more bytes: the three attribute bytes and the full XF
        // index. With the index in the record itself, formats from 63 on need no IXFE here.
        if (props.customFormat) {
            PutCellFormat(s, i32(props.format));
            BiffPutU16(w, props.format);
        }
    } else {
        BiffPutU16(w, u32(height) & 0xFFFF);
        BiffPutU16(w, 0);
        *offsetAt = BiffPosition(w);
        BiffPutU16(w, 0);
        BiffPutU16(w, BiffRowOptions(&props));
        BiffPutU16(w, props.customFormat ? u32(BiffXfIndexFromInternal(i32(props.format))) : 0);
    }
    BiffEndRecord(w);
}

// Writes rows in blocks of 32, first the ROW records of a block and then all its cells. `slots` is
// the stream position of the INDEX record's block list, which must hold one u32 per block.
void WriteRowBlocks(PlainWrite* s, i32 firstRow, i32 lastRow, u32 slots) {
    BiffWriter* w = &s->w;
    CellArray* cells = &s->g->cells;
    const RowInfoArray* rows = &s->g->rows;
    IntArray blockRows{}, offsets{};
    // Blocks count from the first used row, not from multiples of 32. Rows 10 to 80 give blocks at
    // 10, 42 and 74, the same three that WriteStream reserved as (80 - 10) / 32 + 1.
    for (i32 start = firstRow; start <= lastRow; start += 32, slots += 4) {
        i32 end = start + 31 < lastRow ? start + 31 : lastRow;
        BiffPatchU32(w, slots, BiffPosition(w));
        blockRows.count = 0;
        for (i32 row = start; row <= end; ++row) {
            i32 at = 0;
            FindCellIndex(cells, row, 0, &at);
            // The search leaves `at` where column 0 of the row is or would be, so the cell there
            // tells whether the row has any cells.
            i32 has = at < cells->count && cells->data[at]->row == row;
            i32 ri = 0;
            // Rows with neither cells nor row settings get no record at all.
            if (has || RowInfoArrayFind(rows, row, &ri)) IntArrayAppend(&blockRows, row);
        }
        offsets.count = 0;
        u32 afterFirst = 0;
        for (i32 k = 0; k < blockRows.count; ++k) {
            i32 at = 0;
            FindCellIndex(cells, blockRows.data[k], 0, &at);
            u32 field = 0;
            WriteRow(s, blockRows.data[k], at, &field);
            IntArrayAppend(&offsets, i32(field));
            if (k == 0) afterFirst = BiffPosition(w);
        }
        // The first offset counts from the end of the block's first ROW record, each later one
        // from the start of the previous row's cells. If that record ends at 1000 and the cells of
        // two rows start at 1100 and 1140, the offsets are 100 and 40.
        u32 previous = afterFirst;
        for (i32 k = 0; k < blockRows.count; ++k) {
            u32 here = BiffPosition(w);
            // The offset field is u16: patched through the u32 that starts there.
            u32 value = here - previous;
            // Two single bytes are stored so that the fields following the offset in the ROW
            // record keep their values.
            w->out.data[offsets.data[k]] = u8(value & 0xFF);
            w->out.data[offsets.data[k] + 1] = u8((value >> 8) & 0xFF);
            previous = here;
            i32 at = 0;
            FindCellIndex(cells, blockRows.data[k], 0, &at);
            for (; at < cells->count && cells->data[at]->row == blockRows.data[k]; ++at) {
                if (cells->data[at]->column > kLastCol) break;
                WriteCell(s, cells->data[at]);
            }
        }
    }
    IntArrayClear(&blockRows, 1);
    IntArrayClear(&offsets, 1);
}

// Limits a position to 0 up to `hi`: for columns, -1 becomes 0 and 300 becomes 255.
u32 Clamp(i32 v, i32 hi) { return u32(v < 0 ? 0 : v > hi ? hi : v); }

void WriteView(PlainWrite* s) {
    BiffWriter* w = &s->w;
    const SheetGrid* g = s->g;
    i32 frozen = GetFrozenPanes(g);
    i32 freezeRow = g->paneOrigins[1].row, freezeCol = g->paneOrigins[1].column;
    // In a frozen direction the window starts at the origin of the first pane; visibleArea is used
    // for that direction otherwise. The two directions are decided separately, as rows or columns
    // alone may be frozen.
    u32 top = Clamp(frozen && freezeRow > 0 ? g->paneOrigins[0].row : g->visibleArea.firstRow, kLastRow);
    u32 left = Clamp(frozen && freezeCol > 0 ? g->paneOrigins[0].column : g->visibleArea.firstColumn, kLastCol);
    BiffBeginRecord(w, BiffWindow1);
    BiffPutU16(w, 0);
    BiffPutU16(w, 0);
    BiffPutU16(w, 0x3BD3);
    BiffPutU16(w, 0x230A);
    BiffPutU16(w, 0);
    BiffEndRecord(w);
    if (s->version == 2) {
        BiffBeginRecord(w, 0x003E);
        // BIFF2 gives each switch a whole byte in this order, where later versions pack them into
        // the option bits of WINDOW2.
        for (i32 on : {GetShowFormulas(g), GetShowGridlines(g), GetShowHeaders(g), frozen, GetShowZeros(g)})
            BiffPutU8(w, on ? 1 : 0);
        BiffPutU16(w, top);
        BiffPutU16(w, left);
        BiffPutU8(w, 1);
        BiffPutU32(w, 0);
    } else {
        BiffBeginRecord(w, BiffWindow2);
        BiffPutU8(w, (GetShowFormulas(g) ? Window2Formulas : 0) | (GetShowGridlines(g) ? Window2Gridlines : 0) |
                         (GetShowHeaders(g) ? Window2Headers : 0) | (frozen ? Window2Frozen : 0) |
                         (GetShowZeros(g) ? Window2Zeros : 0) | Window2DefaultColour | Window2Outline);
        BiffPutU8(w, frozen ? 1 : 0);
        BiffPutU16(w, top);
        BiffPutU16(w, left);
        BiffPutU32(w, 0);
    }
    BiffEndRecord(w);
    if (s->version == 4 && s->record->zoom > 0 && s->record->zoom != 100) {
        // The zoom is stored as a fraction, reduced by the greatest common divisor. For 75 the
        // loop passes through 100 and 75 and ends with 25, giving 3 / 4. No zoom, or 100, needs no
        // record.
        u32 a = u32(s->record->zoom), b = 100;
        while (b != 0) {
            u32 t = a % b;
            a = b;
            b = t;
        }
        WriteRecord2U16(w, BiffScl, u32(s->record->zoom) / a, 100 / a);
    }
    if (frozen) {
        BiffBeginRecord(w, BiffPane);
        // The split is stored as the number of columns and rows shown in the frozen part: a freeze
        // at row 5 with the first pane starting at row 2 gives 3.
        BiffPutU16(w, freezeCol > 0 ? Clamp(freezeCol - g->paneOrigins[0].column, kLastCol) : 0);
        BiffPutU16(w, freezeRow > 0 ? Clamp(freezeRow - g->paneOrigins[0].row, kLastRow) : 0);
        BiffPutU16(w, Clamp(g->visibleArea.firstRow, kLastRow));
        BiffPutU16(w, Clamp(g->visibleArea.firstColumn, kLastCol));
        // The active pane is 0 when both directions are frozen, 2 when rows alone are, and 1 when
        // columns alone are.
        BiffPutU16(w, (freezeCol > 0 ? 0 : 2) + (freezeRow > 0 ? 0 : 1));
        BiffEndRecord(w);
    }
    BiffBeginRecord(w, BiffSelection);
    BiffPutU8(w, 3);
    BiffPutU16(w, Clamp(g->activeCell.row, kLastRow));
    BiffPutU16(w, Clamp(g->activeCell.column, kLastCol));
    BiffPutU16(w, 0);
    BiffPutU16(w, 1);
    // The one range of the selection has rows as words and columns as bytes. A selection that
    // reaches beyond the grid is cut to it.
    BiffPutU16(w, Clamp(g->selection.firstRow, kLastRow));
    BiffPutU16(w, Clamp(g->selection.lastRow, kLastRow));
    BiffPutU8(w, Clamp(g->selection.firstColumn, kLastCol));
    BiffPutU8(w, Clamp(g->selection.lastColumn, kLastCol));
    BiffEndRecord(w);
}

// Writes the whole stream in the order the format asks for. INDEX stands near the front but names
// later positions, so it is written with zeros and patched as those places are reached.
void WriteStream(PlainWrite* s) {
    BiffWriter* w = &s->w;
    Workbook* wb = s->wb;
    SheetGrid* g = s->g;
    const SheetPageSetup* ps = &s->record->pageSetup;
    i32 firstRow = 0, lastRow = -1;
    if (g->rows.count > 0 || g->cells.count > 0) {
        // Starts above any row, so that a sheet with cells but no row settings takes its first row
        // from the cells.
        firstRow = 0x7FFFFFFF;
        if (g->rows.count > 0) {
            firstRow = g->rows.data[0]->row;
            lastRow = g->rows.data[g->rows.count - 1]->row;
        }
        if (g->cells.count > 0) {
            // Both lists are sorted by row, so their first and last entries are enough to find the
            // used range.
            if (g->cells.data[0]->row < firstRow) firstRow = g->cells.data[0]->row;
            if (g->cells.data[g->cells.count - 1]->row > lastRow) lastRow = g->cells.data[g->cells.count - 1]->row;
        }
        if (lastRow > kLastRow) lastRow = kLastRow;
        // Happens when all used rows lie past the grid, for example from row 20000 on. The sheet
        // is then written as empty, with 0 and -1 giving no blocks.
        if (firstRow > lastRow) firstRow = 0, lastRow = -1;
    }
    i32 blocks = lastRow >= firstRow ? (lastRow - firstRow) / 32 + 1 : 0;
    i32 lastCol = LastUsedColumn(g);
    if (lastCol > kLastCol) lastCol = kLastCol;
    if (lastCol < 0) lastCol = 0;

    BiffBeginRecord(w, s->version == 2 ? 0x0009 : s->version == 3 ? 0x0209 : 0x0409);
    BiffPutU16(w, s->version == 2 ? 7 : 0);
    BiffPutU16(w, 0x0010);
    if (s->version != 2) BiffPutU16(w, 0);
    BiffEndRecord(w);
    BiffBeginRecord(w, Id(s, 0x000B, BiffIndex));
    u32 index = BiffPosition(w);
    // Filled in after the number formats with the position where the names begin.
    BiffPutU32(w, 0);
    BiffPutU16(w, u32(firstRow));
    BiffPutU16(w, u32(lastRow + 1));
    // Later versions have a second position here, eight bytes into the record: four for the first
    // position and two for each row number.
    if (s->version != 2) BiffPutU32(w, 0);
    u32 slots = BiffPosition(w);
    BiffPutZeros(w, 4 * blocks);
    BiffEndRecord(w);
    // BIFF2 names the ANSI Latin code page by its own number.
    u32 codePage = wb->codePage != 0 ? wb->codePage : 1252;
    WriteRecordU16(w, BiffCodePage, s->version == 2 && codePage == 1252 ? 0x8001 : codePage);
    WriteRecordU16(w, BiffCalcMode, CalculationManual ? 0 : 1);
    WriteRecordU16(w, BiffCalcCount, 100);
    WriteRecordU16(w, BiffRefMode, 1);
    WriteRecordU16(w, BiffIteration, 0);
    BiffBeginRecord(w, BiffDelta);
    BiffPutDouble(w, 0.001);
    BiffEndRecord(w);
    if (s->version != 2) WriteRecordU16(w, BiffSaveRecalc, 1);
    WriteRecordU16(w, BiffPrecision, 1);
    WriteRecordU16(w, BiffDateMode, wb->dateSystem ? 1 : 0);
    WriteRecordU16(w, BiffPrintHeaders, ps->printHeadings ? 1 : 0);
    WriteRecordU16(w, BiffPrintGridlines, ps->printGridlines ? 1 : 0);
    // BIFF2 and BIFF3 give the default row height at this point; BIFF4 gives it after the XFs.
    if (s->version == 2)
        WriteRecordU16(w, 0x0025, u32(g->defaultRowHeight) & 0x7FFF);
    else if (s->version == 3)
        WriteRecord2U16(w, BiffDefaultRowHeight, (g->defaultRowCustomHeight ? 1 : 0) | (g->rowsHiddenByDefault ? 2 : 0),
                        u32(g->defaultRowHeight));
    WriteFonts(s);
    for (u32 id : {u32(BiffHeader), u32(BiffFooter)}) {
        const char16_t* text = id == BiffHeader ? ps->header : ps->footer;
        // An empty header or footer still gets its record, without a body.
        BiffBeginRecord(w, id);
        if (text != nullptr && text[0] != 0) BiffPutAnsi(w, s->book, text, 1, 255);
        BiffEndRecord(w);
    }
    if (s->version != 2) {
        WriteRecordU16(w, BiffHCenter, ps->centreHorizontally ? 1 : 0);
        WriteRecordU16(w, BiffVCenter, ps->centreVertically ? 1 : 0);
    }
    WriteBiffMargins(w, ps);
    if (s->version == 4) {
        static const u32 errorModes[4] = {0, 0x400, 0x800, 0xC00};
        BiffBeginRecord(w, BiffSetup);
        BiffPutU16(w, ps->paper);
        BiffPutU16(w, ps->scale);
        BiffPutU16(w, ps->firstPageNumber);
        BiffPutU16(w, ps->fitWidth);
        BiffPutU16(w, ps->fitHeight);
        // Two bits have the opposite sense of the stored settings: they are set when pageOrder or
        // landscape is 0.
        BiffPutU16(w, (ps->pageOrder == 0 ? SetupLeftToRight : 0) | (ps->landscape == 0 ? SetupPortrait : 0) |
                          (ps->blackAndWhite ? SetupBlackAndWhite : 0) | (ps->draft ? SetupDraft : 0) |
                          (ps->comments != 0 ? SetupNotes : 0) | (ps->useFirstPageNumber ? SetupFirstPageNumber : 0) |
                          (ps->comments == 1 ? SetupNotesAtEnd : 0) |
                          errorModes[ps->cellErrors > 3 ? 3 : ps->cellErrors]);
        BiffEndRecord(w);
    }
    WriteRecordU16(w, BiffBackup, 0);
    WriteRecordU16(w, s->version == 2 ? 0x001F : 0x0056, 36);
    WriteFormats(s);
    BiffPatchU32(w, index, BiffPosition(w));
    WriteNames(s);
    if (s->version != 2)
        for (u32 id : {u32(BiffProtect), u32(BiffWindowProtect), u32(BiffObjProtect), u32(BiffPassword)})
            WriteRecordU16(w, id, 0);
    else
        WriteRecordU16(w, BiffWindowProtect, 0);
    // The second INDEX position names the start of the XF records, so it has to be patched right
    // before WriteXfs.
    if (s->version != 2) BiffPatchU32(w, index + 8, BiffPosition(w));
    WriteXfs(s);
    if (s->version == 4)
        WriteRecord2U16(w, BiffDefaultRowHeight, (g->defaultRowCustomHeight ? 1 : 0) | (g->rowsHiddenByDefault ? 2 : 0),
                        u32(g->defaultRowHeight));
    WriteRecordU16(w, BiffDefColWidth, wb->defaultColumnChars != 0 ? wb->defaultColumnChars : 8);
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* run = g->columnRuns.data[i];
        if (run->first > kLastCol) break;
        u32 last = u32(run->last > kLastCol ? kLastCol : run->last);
        if (s->version == 2) {
            // BIFF2's record holds a width and nothing else, so runs without a custom width are
            // passed over. Column formats follow in WriteColumnDefaults.
            if (!(run->props.flags & ColumnCustomWidth)) continue;
            BiffBeginRecord(w, 0x0024);
            BiffPutU8(w, u32(run->first));
            BiffPutU8(w, last);
            BiffPutU16(w, u32(run->props.width) & 0xFFFF);
            BiffEndRecord(w);
        } else {
            // A run that differs from the default in format, width or visibility needs a record;
            // others are left out.
            if (run->props.format == 0 && !(run->props.flags & (ColumnCustomWidth | ColumnHidden))) continue;
            BiffBeginRecord(w, BiffColInfo);
            BiffPutU16(w, u32(run->first));
            BiffPutU16(w, last);
            BiffPutU16(w, u32(run->props.width) & 0xFFFF);
            BiffPutU16(w, u32(BiffXfIndexFromInternal(run->props.format)));
            BiffPutU8(w, run->props.flags & ColumnHidden ? 1 : 0);
            BiffPutU8(w, 0);
            BiffPutU16(w, 0);
            BiffEndRecord(w);
        }
    }
    BiffBeginRecord(w, s->version == 2 ? 0x0000 : BiffDimensions);
    BiffPutU16(w, u32(firstRow));
    // The row and column ends are exclusive. An empty sheet has lastRow -1 and so gives rows 0 to
    // 0.
    BiffPutU16(w, u32(lastRow + 1));
    BiffPutU16(w, 0);
    BiffPutU16(w, u32(lastCol + 1));
    if (s->version != 2) BiffPutU16(w, 0);
    BiffEndRecord(w);
    if (s->version == 2) WriteColumnDefaults(s);
    // This comes after all sheet-wide records, and fills the block positions reserved in INDEX.
    if (blocks > 0) WriteRowBlocks(s, firstRow, lastRow, slots);
    if (s->version == 4 && HasOwnDefaultColumnWidth(g) && g->ownDefaultColumnWidth != 0)
        WriteRecordU16(w, BiffStandardWidth, u32(g->ownDefaultColumnWidth) & 0xFFFF);
    WriteOldNoteRecords(w, s->book, g, kLastRow, kLastCol);
    WriteView(s);
    WriteEmptyRecord(w, BiffEof);
}

} // namespace

// Builds the stream for the active sheet and returns 1 with the bytes in `out`, which then belong
// to the caller. On failure it returns 0 and leaves `out` as it was. `out` must be an initialised
// buffer, because its old content is cleared.
i32 BuildPlainBiffStream(i32 book, i32 version, ByteBuf* out) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || version < 2 || version > 4 || wb->activeSheet < 0 || wb->activeSheet >= wb->sheets.count)
        return 0;
    PlainWrite s{};
    s.version = version;
    s.book = book;
    s.wb = wb;
    s.sheet = wb->activeSheet;
    s.record = wb->sheets.data[s.sheet];
    s.g = SheetGridOf(s.record);
    // A sheet without a cell grid cannot be written as a worksheet.
    if (s.g == nullptr) return 0;
    InitBiffWriter(&s.w);
    // The version holds no macro project, and the cells of its grid only;
    // no protection, AutoFilter, merged cells or links; BIFF2 hides no rows
    // or columns either.
    NoteSaveOmission(WorkbookMacrosLeftOut(wb) | SheetCellsPastGrid(s.g, kLastRow, kLastCol) |
                     SheetListsLeftOut(s.g, ContentNotKeptArrayFormulas) |
                     SheetStructureLeftOut(s.record, ContentNotKeptHiddenSheets) |
                     (version == 2 ? SheetHiddenRowsColumns(s.g) : 0) |
                     SheetPageLeftOut(s.record, version == 4 ? ContentNotKeptPageSetup | ContentNotKeptHeaders
                                                             : ContentNotKeptHeaders));
    OldBiffCodePage saved;
    // The code page set up here holds for all text written by WriteStream. Begin and End must stay
    // paired, so nothing may return between them; a failed write shows up later in `failed`.
    OldBiffCodePageBegin(&saved, wb);
    WriteStream(&s);
    OldBiffCodePageEnd(&saved);
    i32 ok = !s.w.failed;
    if (ok) {
        ByteBufClear(out, 1);
        *out = s.w.out;
        // The bytes now belong to `out`. Emptying the writer's buffer keeps FreeBiffWriter from
        // releasing them too.
        s.w.out = ByteBuf{};
    }
    FreeBiffWriter(&s.w);
    return ok;
}

FormatResult WritePlainBiffBook(i32 book, const char16_t* path, u32 fileType) {
    if (path == nullptr || fileType < 7 || fileType > 12) return FormatFailure(FormatMessageCannotOpenOutput);
    // A read-only target is refused before any work is done. A path that does not exist yet gives
    // INVALID_FILE_ATTRIBUTES and passes.
    DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return FormatFailure(FormatMessageCannotOpenOutput);
    ByteBuf stream{};
    // Two file types share each version: 7 and 8 give BIFF2, 9 and 10 BIFF3, 11 and 12 BIFF4. The
    // stream is finished before any file is opened, so a failed build leaves the target as it is.
    if (!BuildPlainBiffStream(book, i32(2 + (fileType - 7) / 2), &stream)) {
        ByteBufClear(&stream, 1);
        return FormatFailure(FormatMessageCannotOpenOutput);
    }
    // The new file replaces the previous one only when it is complete.
    SafeSave save;
    HANDLE h = SafeSaveBegin(&save, path) ? CreateFileW(save.pending.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                        FILE_ATTRIBUTE_NORMAL, nullptr)
                                          : INVALID_HANDLE_VALUE;
    if (h == INVALID_HANDLE_VALUE) {
        ByteBufClear(&stream, 1);
        return FormatFailure(FormatMessageCannotOpenOutput);
    }
    DWORD written = 0;
    // WriteFile can succeed with fewer bytes than asked for, so the count is compared as well.
    i32 ok = WriteFile(h, stream.data, DWORD(stream.count), &written, nullptr) && written == DWORD(stream.count);
    // CloseHandle stands first so that it runs even after a failed write. The file must be closed
    // before the commit puts it in the target's place, and an error on closing counts as a failed
    // save.
    ok = CloseHandle(h) && ok;
    ByteBufClear(&stream, 1);
    if (ok) ok = SafeSaveCommit(&save);
    return ok ? FormatOk() : FormatFailure(FormatMessageWriteFailed);
}
