// A binary worksheet or macro sheet part "xl/worksheets/sheetN.bin" of an
// .xlsb package, and its binary index "binaryIndexN.bin".  The records
// carry the same model fields as the XML sheet part; formulas are the
// token bytes as they stand.  While the rows are written, the row index is
// collected: per block of 32 rows the rows written, and per row and group
// of 1024 columns the offset of the group's first cell record, so that a
// reader can seek into the part without parsing what comes before.
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxdrawing.h"

#include <cstring>

#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/xlsbrecords.h"
#include "model/drawinghelpers.h"
#include "model/sheetlists.h"
#include "platform/wcrt.h"

namespace {

// Byte size of a string field in a record: a 4-byte length and 2 bytes per UTF-16 unit, so u"abc"
// takes 10. Null counts as empty and takes 4, which is why the callers pass u"" to the writer
// where the model holds null.
u32 WideSize(const char16_t* text) { return 4 + 2 * u32(text != nullptr ? wcslen(text) : 0); }

// The bits are copied with memcpy because reading a double through an integer pointer is undefined
// behaviour.
u64 DoubleBits(double v) {
    u64 bits;
    memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The limits are -2^29 and 2^29 - 1, the range of a signed 30-bit integer. They are tested before
// the cast, since converting a NaN or a double too large for i64 is undefined; a NaN already fails
// the first comparison.
i32 FitsRkInteger(double v) { return v >= -536870912.0 && v <= 536870911.0 && v == double(i64(v)); }

// The RK form of a number: 0 the top 30 bits of the double, 2 a 30-bit
// integer, 1 and 3 the same of the number times 100; -1 when none holds it
// exactly.  (The binary formats share this encoding; it lives here until
// their writer exists.)
i32 RkNumberKind(double v) {
    // The mask covers the low 34 bits, so only the sign, the exponent and the top 20 fraction bits
    // may be set. Small integers such as 1.0 already pass here, and so does -0.0, which keeps its
    // sign this way; the integer form would lose it.
    if ((DoubleBits(v) & 0x3FFFFFFFFull) == 0) return 0;
    // Reached by integers with more than 21 significant bits: 2097153 (2^21 + 1) fails the test
    // above and is stored as (2097153 << 2) | 2 = 8388614.
    if (FitsRkInteger(v)) return 2;
    double x = v * 100;
    // Catches a NaN and a product that overflowed: infinity minus infinity is NaN, which differs
    // from 0. Such an x can't be divided back to v.
    if (x != x || x - x != 0) return -1;
    // Multiplying by 100 may round, so the form counts only if dividing gives v back. For 0.1 the
    // product is exactly 10.0, whose low bits are clear, and 10.0 / 100 is 0.1 again, hence kind
    // 1.
    if ((DoubleBits(x) & 0x3FFFFFFFFull) == 0 && x / 100 == v) return 1;
    if (FitsRkInteger(x) && x / 100 == v) return 3;
    return -1;
}

// Packs v into 32 bits with the kind in the two lowest. The kind must be what RkNumberKind
// returned for the same v and must not be -1, which the default branch would encode as kind 3.
// With 0.1 and kind 1, the high word of 10.0 is 0x40240000 and the result 0x40240001. Negative
// integers go through u32, so the shift drops surplus sign bits and leaves a 30-bit two's
// complement value.
u32 RkNumberEncode(double v, i32 kind) {
    switch (kind) {
        case 0: return u32(DoubleBits(v) >> 32) & ~3u;
        case 2: return (u32(i32(v)) << 2) | 2;
        case 1: return (u32(DoubleBits(v * 100) >> 32) & ~3u) | 1;
        default: return (u32(i32(v * 100)) << 2) | 3;
    }
}

// Takes 16 bytes, both rows before both columns. Record sizes across this code add 16 per area, so
// the two must change together.
void WriteArea(ZipWriter* w, const Area* a) {
    PartWriteU32(w, u32(a->firstRow));
    PartWriteU32(w, u32(a->lastRow));
    PartWriteU32(w, u32(a->firstColumn));
    PartWriteU32(w, u32(a->lastColumn));
}

// What the writers of one sheet share, filled once by XlsbWriteSheet. It owns nothing: the
// pointers lead into the save state, the model and the caller's block array.
struct BinSheet {
    XlsxSaveState* s;
    ZipWriter* w;
    const Workbook* wb;
    const Sheet* sheet;
    const SheetGrid* g;
    i32 sheetIndex;
    // Shared string numbers by position in the grid's cell array, or null when the save state has
    // no list for this sheet.
    const IntArray* stringIndexes;
    // Output: filled while rows are written, read later by XlsbWriteBinaryIndex and released by
    // FreeRowIndexBlocks.
    RowIndexBlockArray* blocks;
};

// Each record states its size before its body, so the size has to be worked out in advance and
// match the bytes that follow. Here 19 is three flag bytes, 8 bytes of colour and two 4-byte
// words; the code name comes on top.
void WriteWsProp(ZipWriter* w, const Workbook* book, const Sheet* sheet, const SheetGrid* g) {
    const char16_t* code = sheet->codeName != nullptr ? sheet->codeName : u"";
    XlsbRecord(w, BrtWsProp, 19 + WideSize(code));
    PartWriteU8(w, 0xC9);
    PartWriteU8(w, 0x04);
    PartWriteU8(w, 2 + (IsFilterApplied(g) ? 1 : 0));
    // Colour 0 means that the tab has none, and an index outside the palette is treated the same
    // way. Both branches have to fill the same 8 bytes, because the record size doesn't depend on
    // the branch.
    if (sheet->tabColour != 0 && sheet->tabColour < PaletteSize) {
        PartWriteBinColour(w, book->palette, i32(sheet->tabColour));
    } else {
        PartWriteU8(w, 0x00);
        PartWriteU8(w, PaletteWindowText);
        PartWriteU16(w, 0);
        PartWriteU32(w, 0);
    }
    PartWriteU32(w, 0xFFFFFFFFu);
    PartWriteU32(w, 0xFFFFFFFFu);
    PartWriteWideString(w, code);
}

// One selection record for one pane: five words and an area, 36 bytes. With a null area the
// selection is just the cell at row and col. From the calls in WriteViews, pane 3 is the top left,
// 1 the top right, 2 the bottom left and 0 the bottom right.
void WriteSelection(ZipWriter* w, u32 pane, i32 row, i32 col, const Area* area) {
    XlsbRecord(w, BrtSel, 36);
    PartWriteU32(w, pane);
    PartWriteU32(w, u32(row));
    PartWriteU32(w, u32(col));
    PartWriteU32(w, 0);
    PartWriteU32(w, 1);
    Area one = {row, row, col, col};
    WriteArea(w, area != nullptr ? area : &one);
}

void WriteViews(const BinSheet* b) {
    ZipWriter* w = b->w;
    const SheetGrid* g = b->g;
    i32 FT = g->paneOrigins[0].row, FL = g->paneOrigins[0].column;
    i32 R = g->paneOrigins[1].row, C = g->paneOrigins[1].column;
    i32 ST = g->visibleArea.firstRow, SL = g->visibleArea.firstColumn;
    // Without frozen panes all four are zeroed, so from here on R != 0 means a split between rows
    // and C != 0 a split between columns. The stored origins can't be used unless the option is
    // set.
    if (!(g->options & GridFrozenPanes)) R = C = FT = FL = 0;
    XlsbRecord(w, BrtBeginWsViews, 0);
    XlsbRecord(w, BrtBeginWsView, 30);
    // Bit 64 marks the sheet that is active in the workbook; the others mirror the grid's display
    // options.
    PartWriteU8(w, 0x80 + (g->options & GridShowFormulas ? 2 : 0) + (g->options & GridShowGridlines ? 4 : 0) +
                       (g->options & GridShowHeaders ? 8 : 0) + (g->options & GridShowZeros ? 16 : 0) +
                       (b->wb->activeSheet == b->sheetIndex ? 64 : 0));
    PartWriteU8(w, 3);
    PartWriteU32(w, 0);
    // The view's own corner is that of the top left pane. In a direction that is split this is the
    // frozen pane's origin, otherwise the first visible row or column.
    PartWriteU32(w, u32(R != 0 ? FT : ST));
    PartWriteU32(w, u32(C != 0 ? FL : SL));
    PartWriteU8(w, PaletteWindowText);
    PartWriteU8(w, 0);
    PartWriteU16(w, 0);
    PartWriteU16(w, u32(b->sheet->zoom));
    PartWriteU16(w, 0);
    PartWriteU16(w, 0);
    PartWriteU16(w, 0);
    PartWriteU32(w, 0);
    if (R != 0 || C != 0) {
        XlsbRecord(w, BrtPane, 29);
        // The split position is the number of columns or rows shown in the frozen part, not a
        // sheet coordinate. With rows frozen from FT = 2 up to R = 5 the height is 3.
        PartWriteDouble(w, C != 0 ? C - FL : 0);
        PartWriteDouble(w, R != 0 ? R - FT : 0);
        PartWriteU32(w, u32(R != 0 ? ST : FT));
        PartWriteU32(w, u32(C != 0 ? SL : FL));
        // The active pane: the bottom right one with both splits, the bottom left with rows only,
        // the top right with columns only. It has to agree with the pane that gets the real
        // selection below.
        PartWriteU32(w, R != 0 && C != 0 ? 0 : R != 0 ? 2 : 1);
        PartWriteU8(w, 2);
    }
    const Area* sel = &g->selection;
    i32 ar = g->activeCell.row, ac = g->activeCell.column;
    // The active cell and the selection go to the active pane, in the last record of each branch.
    // The other panes get a single cell at their own corner, so that every pane of the view has a
    // selection.
    if (R != 0 && C != 0) {
        WriteSelection(w, 3, FT, FL, nullptr);
        WriteSelection(w, 1, FT, C, nullptr);
        WriteSelection(w, 2, R, FL, nullptr);
        WriteSelection(w, 0, ar, ac, sel);
    } else if (R != 0) {
        WriteSelection(w, 3, FT, SL, nullptr);
        WriteSelection(w, 2, ar, ac, sel);
    } else if (C != 0) {
        WriteSelection(w, 3, ST, FL, nullptr);
        WriteSelection(w, 1, ar, ac, sel);
    } else {
        WriteSelection(w, 3, ar, ac, sel);
    }
    XlsbRecord(w, BrtEndWsView, 0);
    XlsbRecord(w, BrtEndWsViews, 0);
}

// Writes the sheet's default row and column sizes and outline depths, then one record per run of
// columns with equal properties. The record between BrtACBegin and BrtACEnd is an optional
// extension that a reader may pass over.
void WriteFormatInfo(const BinSheet* b) {
    ZipWriter* w = b->w;
    const SheetGrid* g = b->g;
    XlsbRecord(w, BrtACBegin, 6);
    PartWriteU16(w, 1);
    PartWriteU16(w, 0x0E02);
    PartWriteU16(w, 0x8000);
    XlsbRecord(w, BrtWsFmtInfoEx14, 2);
    PartWriteU16(w, 5);
    XlsbRecord(w, BrtACEnd, 0);
    XlsbRecord(w, BrtWsFmtInfo, 12);
    // All bits set tells the reader that the sheet has no default column width of its own.
    PartWriteU32(w, HasOwnDefaultColumnWidth(g) ? u32(g->ownDefaultColumnWidth) : 0xFFFFFFFFu);
    PartWriteU16(w, 8);
    PartWriteU16(w, u32(g->defaultRowHeight));
    PartWriteU8(w, (g->defaultRowCustomHeight ? 1 : 0) + (g->rowsHiddenByDefault ? 2 : 0));
    PartWriteU8(w, 0);
    u32 rowLevels = 0, columnLevels = 0;
    // The deepest outline levels must be known before any column or row record is written, so they
    // are gathered from the grid here.
    SheetOutlineLevels(g, &rowLevels, &columnLevels);
    PartWriteU8(w, rowLevels);
    PartWriteU8(w, columnLevels);
    // Begin and end records around nothing are avoided: a sheet without column runs has no column
    // section.
    if (g->columnRuns.count == 0) return;
    XlsbRecord(w, BrtBeginColInfos, 0);
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* r = g->columnRuns.data[i];
        XlsbRecord(w, BrtColInfo, 18);
        PartWriteU32(w, u32(r->first));
        PartWriteU32(w, u32(r->last));
        PartWriteU32(w, u32(ColumnRunFileWidth(b->wb, g, &r->props)));
        PartWriteU32(w, u32(StyleIndexOf(b->s, u32(r->props.format))));
        PartWriteU8(w, r->props.flags & 7);
        // Moves the second byte of the flags down and keeps its low three bits and the collapsed
        // flag. Other flags of the model are masked off so that they don't reach the file.
        PartWriteU8(w, (r->props.flags >> 8) & (7 | (ColumnCollapsed >> 8)));
    }
    XlsbRecord(w, BrtEndColInfos, 0);
}

// The 8 bytes that open every cell record. The style index takes 24 bits; the mask leaves the top
// byte of the word 0, where other flags of the format live.
void WriteCellHeader(ZipWriter* w, const Cell* c, i32 style) {
    PartWriteU32(w, c->column);
    PartWriteU32(w, u32(style) & 0xFFFFFF);
}

// Closes a formula cell's record with 2 bytes of flags and the formula. The extra bytes lie
// directly behind the tokens in the same buffer, so one pointer plus tokenBytes finds them.
void WriteFormulaTail(ZipWriter* w, const Cell* c) {
    const TokenArray* t = CellTokens(c);
    PartWriteU16(w, 0);
    PartWriteFormulaBytes(w, t->bytes.data, u32(t->tokenBytes), t->bytes.data + t->tokenBytes, u32(t->extraBytes));
}

// After the first cell of an array formula, the formula's record: its
// area, no flags, and the formula (the first cell's: the record of the
// area keeps no tokens of its own); the area's other cells keep their own
// copies of it, so that a reader without the record still shows values.
void WriteArrayFormulaAt(const BinSheet* b, const Cell* c) {
    // The lookup succeeds only for the anchor cell of an array formula, so the area's other cells
    // return here and write no second record.
    if (b->g->arrayFormulas.count == 0 ||
        ArrayFormulaArrayFindAnchor(&b->g->arrayFormulas, c->row, c->column) == nullptr)
        return;
    const Area* area = &ArrayFormulaArrayFindAnchor(&b->g->arrayFormulas, c->row, c->column)->area;
    const TokenArray* t = CellTokens(c);
    // 16 bytes of area and 1 of flags make 17; the 8 are the two length words of the formula.
    XlsbRecord(b->w, BrtArrFmla, 17 + 8 + u32(t->tokenBytes + t->extraBytes));
    WriteArea(b->w, area);
    PartWriteU8(b->w, 0);
    PartWriteFormulaBytes(b->w, t->bytes.data, u32(t->tokenBytes), t->bytes.data + t->tokenBytes, u32(t->extraBytes));
}

// Writes one cell, choosing the record by the type of its value. The index is the cell's position
// in the grid's cell array and serves only to find its shared string number.
void WriteCellRecord(const BinSheet* b, const Cell* c, i32 index) {
    ZipWriter* w = b->w;
    i32 style = StyleIndexOf(b->s, c->format);
    const CellValue* v = &c->value;
    // Formulas are dealt with first because a formula cell also carries a value tag, that of its
    // last result, and would otherwise be written as a plain constant.
    if (CellHasFormula(c)) {
        const TokenArray* t = CellTokens(c);
        // The two length words, the tokens and the extra bytes. The constants added below cover
        // the rest: for a boolean, 8 of cell header, 1 of value and 2 of flags make 11. A string
        // result stands in the record itself and not in the shared strings.
        u32 size = 8 + u32(t->tokenBytes + t->extraBytes);
        switch (v->tag) {
            case ValString:
                XlsbRecord(w, BrtFmlaString, 10 + WideSize(v->text) + size);
                WriteCellHeader(w, c, style);
                PartWriteWideString(w, v->text);
                break;
            case ValBoolean:
                XlsbRecord(w, BrtFmlaBool, 11 + size);
                WriteCellHeader(w, c, style);
                PartWriteU8(w, v->boolean ? 1 : 0);
                break;
            case ValError:
                XlsbRecord(w, BrtFmlaError, 11 + size);
                WriteCellHeader(w, c, style);
                PartWriteU8(w, ErrorIndexToBiffCode(v->error));
                break;
            default:
                // A number, or a formula never calculated: its formula is kept
                // with the value 0 until it is calculated.
                XlsbRecord(w, BrtFmlaNum, 18 + size);
                WriteCellHeader(w, c, style);
                PartWriteDouble(w, v->tag == ValNumber ? v->number : 0);
                break;
        }
        // The array formula's record has to follow its first cell's record directly, so both calls
        // stay in this order.
        WriteFormulaTail(w, c);
        WriteArrayFormulaAt(b, c);
        return;
    }
    switch (v->tag) {
        case ValNumber: {
            // The compact form takes 12 bytes instead of 16 and is used only if it gives the same
            // number back; 1.0 / 3, for example, goes out as a full double.
            i32 kind = RkNumberKind(v->number);
            if (kind >= 0) {
                XlsbRecord(w, BrtCellRk, 12);
                WriteCellHeader(w, c, style);
                PartWriteU32(w, RkNumberEncode(v->number, kind));
            } else {
                XlsbRecord(w, BrtCellReal, 16);
                WriteCellHeader(w, c, style);
                PartWriteDouble(w, v->number);
            }
            break;
        }
        case ValString: {
            // The prepared list saves a lookup per cell. If it is missing or too short for this
            // index, the string is searched for in the shared table.
            i32 sst = b->stringIndexes != nullptr && index < b->stringIndexes->count
                          ? b->stringIndexes->data[index]
                          : SharedStringIndexOf(c, &b->s->sharedStrings);
            XlsbRecord(w, BrtCellIsst, 12);
            WriteCellHeader(w, c, style);
            PartWriteU32(w, u32(sst));
            break;
        }
        case ValBoolean:
            XlsbRecord(w, BrtCellBool, 9);
            WriteCellHeader(w, c, style);
            PartWriteU8(w, v->boolean ? 1 : 0);
            break;
        case ValError:
            XlsbRecord(w, BrtCellError, 9);
            WriteCellHeader(w, c, style);
            PartWriteU8(w, ErrorIndexToBiffCode(v->error));
            break;
        // A cell without a value is still written, since its record carries the style.
        case ValEmpty:
            XlsbRecord(w, BrtCellBlank, 8);
            WriteCellHeader(w, c, style);
            break;
        default: break;
    }
}

// Bookkeeping of the row index for row r before its records.
RowIndexBlock* NoteRow(const BinSheet* b, i32 row, u32 sheetDataOffset) {
    RowIndexBlockArray* blocks = b->blocks;
    // Row 70 belongs to block 2, which covers rows 64 to 95, and has bit 6 in the mask. Only the
    // last block is compared, so rows must arrive in ascending order; otherwise a block would be
    // opened twice.
    i32 number = row / 32;
    if (blocks->count == 0 || blocks->data[blocks->count - 1].number != number) {
        RowIndexBlock block = {};
        block.number = number;
        // The first block starts at the record that opens the sheet data, later ones at the
        // current end of the part. That is the start of this row's records only because WriteRow
        // calls this before writing anything.
        block.offset = blocks->count == 0 ? sheetDataOffset : u32(ZipPartSize(b->w));
        GrowArrayAppend(blocks, block);
    }
    // Fetched after the append, which may have moved the array. For the same reason the returned
    // pointer holds only until another block is added.
    RowIndexBlock* block = &blocks->data[blocks->count - 1];
    u32 bit = 1u << (row % 32);
    // One mask is appended per row, at its first visit, so groupMasks runs parallel to the set
    // bits of rowMask from low to high.
    if (!(block->rowMask & bit)) {
        block->rowMask |= bit;
        IntArrayAppend(&block->groupMasks, 0);
    }
    return block;
}

// Writes a row: the optional extension, the header and the cells from begin up to but not
// including end. Empty ranges are allowed, for rows that matter only through their format or a
// comment.
void WriteRow(const BinSheet* b, i32 row, const RowProps* p, i32 begin, i32 end, u32 sheetDataOffset) {
    ZipWriter* w = b->w;
    const CellArray* cells = &b->g->cells;
    RowIndexBlock* block = NoteRow(b, row, sheetDataOffset);
    XlsbRecord(w, BrtACBegin, 6);
    PartWriteU16(w, 1);
    PartWriteU16(w, 0x0E02);
    PartWriteU16(w, 0x8000);
    XlsbRecord(w, BrtRwDescent, 2);
    PartWriteU16(w, 5);
    XlsbRecord(w, BrtACEnd, 0);
    // Column groups of 1024 columns that hold cells of the row, with the
    // first and last column of each.
    i32 groupFirst[16], groupLast[16], groups = 0;
    for (i32 i = begin; i < end; ++i) {
        i32 col = cells->data[i]->column;
        // Relies on the cells being sorted by column. Columns 3, 900 and 1030 give the two groups
        // 3 to 900 and 1030 to 1030.
        if (groups > 0 && groupLast[groups - 1] / 1024 == col / 1024) {
            groupLast[groups - 1] = col;
        } else if (groups < 16) {
            groupFirst[groups] = col;
            groupLast[groups] = col;
            ++groups;
        }
    }
    XlsbRecord(w, BrtRowHdr, 17 + 8 * u32(groups));
    PartWriteU32(w, u32(row));
    PartWriteU32(w, p->customFormat ? u32(StyleIndexOf(b->s, p->format)) : 0);
    // A stored height of 0 stands for none and is replaced with the sheet's default height.
    PartWriteU16(w, u32(p->height != 0 ? p->height : b->g->defaultRowHeight));
    PartWriteU8(w, 0);
    PartWriteU8(w, (p->outlineLevel & 7) + (p->collapsed ? 8 : 0) + (p->hidden ? 16 : 0) + (p->customHeight ? 32 : 0) +
                       (p->customFormat ? 64 : 0));
    PartWriteU8(w, 0);
    PartWriteU32(w, u32(groups));
    for (i32 k = 0; k < groups; ++k) {
        PartWriteU32(w, u32(groupFirst[k]));
        PartWriteU32(w, u32(groupLast[k]));
    }
    // The last mask is this row's, since NoteRow has just appended it. The pointer stays valid in
    // the loop because only groupOffsets grows there.
    i32* mask = &block->groupMasks.data[block->groupMasks.count - 1];
    for (i32 i = begin; i < end; ++i) {
        const Cell* c = cells->data[i];
        i32 bit = 1 << (c->column / 1024);
        if (!(*mask & bit)) {
            *mask |= bit;
            // Noted before the group's first cell is written, so the offset points at the start of
            // that record. It counts from the start of the block, not of the part.
            IntArrayAppend(&block->groupOffsets, i32(u32(ZipPartSize(w)) - block->offset));
        }
        WriteCellRecord(b, c, i);
    }
}

// Walks the rows in ascending order and writes those with cells, comments or properties of their
// own. The order is needed both by the file and by the row index that NoteRow builds.
void WriteSheetData(const BinSheet* b, const Area* data) {
    ZipWriter* w = b->w;
    const SheetGrid* g = b->g;
    // Taken before the opening record is written, so that the first block's offset points at that
    // record.
    u32 sheetDataOffset = u32(ZipPartSize(w));
    XlsbRecord(w, BrtBeginSheetData, 0);
    i32 first = data->firstRow, last = data->lastRow;
    StoredRowSpan(g, &first, &last);
    // A row outside the data area may still have a height, a format or a hidden state to keep, so
    // such rows widen the span.
    for (i32 i = 0; i < g->rows.count; ++i) {
        const RowInfo* r = g->rows.data[i];
        if (!IsNonDefaultRow(g, &r->props)) continue;
        if (r->row < first) first = r->row;
        if (r->row > last) last = r->row;
    }
    IntArray notes = {};
    CommentRows(g, &notes);
    // Three cursors, into the cells, the row records and the comment rows. They only move forward,
    // which makes the walk linear but requires all three arrays to be sorted by row.
    i32 cursor = 0, record = 0, note = 0;
    const CellArray* cells = &g->cells;
    RowProps p;
    // With no cells, row records or comments at all the condition is false at once, and the sheet
    // data stays empty even though the data area names a row.
    for (i32 row = first; row <= last && (g->cells.count > 0 || g->rows.count > 0 || notes.count > 0); ++row) {
        while (record < g->rows.count && g->rows.data[record]->row < row) ++record;
        while (note < notes.count && notes.data[note] < row) ++note;
        i32 hasRecord = record < g->rows.count && g->rows.data[record]->row == row;
        i32 hasNote = note < notes.count && notes.data[note] == row;
        i32 begin = cursor;
        while (cursor < cells->count && cells->data[cursor]->row == row) ++cursor;
        if (!hasRecord && !hasNote && begin == cursor) {
            // Jumps over a gap instead of stepping through it, which matters when two used rows
            // lie far apart. If no comment is left, last + 1 stands in, a row beyond the span.
            const i32 next = NextRowToWrite(g, cursor, record, note < notes.count ? notes.data[note] : last + 1, last);
            if (next > last) break;
            // The loop's own increment comes next: to go on at row 9000, row is set to 8999.
            row = next - 1;
            continue;
        }
        GetRowRecord(g, row, &p);
        // A row record with nothing but default properties, no cells and no comment adds nothing
        // to the file.
        if (begin == cursor && !hasNote && !IsNonDefaultRow(g, &p)) continue;
        WriteRow(b, row, &p, begin, cursor, sheetDataOffset);
    }
    IntArrayClear(&notes, 1);
    XlsbRecord(w, BrtEndSheetData, 0);
}

void WriteBinAutoFilter(const BinSheet* b);

// Writes the protection, the autofilter and the merged areas, in the order in which the format
// expects them. The size 66 is 2 bytes of hash, 4 for the on switch and 4 for each of fifteen
// options, so it is tied to ProtectOptionCount.
void WriteProtectionAndMerges(const BinSheet* b) {
    ZipWriter* w = b->w;
    i32 on = b->sheet->isProtected != 0;
    XlsbRecord(w, BrtSheetProtection, 66);
    PartWriteU16(w, on ? b->sheet->protectionHash & 0xFFFF : 0);
    PartWriteU32(w, on ? 1 : 0);
    // A word per option, 1 where the sheet allows it; an unprotected sheet
    // writes the usual protection with its objects and scenarios free.
    const u32 allowed = on ? SheetProtectionAllowedBits(b->sheet)
                           : SheetProtectionDefaultAllows | (1u << ProtectObjects) | (1u << ProtectScenarios);
    for (u32 k = 0; k < ProtectOptionCount; ++k) PartWriteU32(w, (allowed >> k) & 1);
    WriteBinAutoFilter(b);
    const AreaArray* merged = &b->g->mergedAreas;
    if (merged->count == 0) return;
    XlsbRecord(w, BrtBeginMergeCells, 4);
    PartWriteU32(w, u32(merged->count));
    for (i32 i = 0; i < merged->count; ++i) {
        XlsbRecord(w, BrtMergeCell, 16);
        WriteArea(w, merged->data[i]);
    }
    XlsbRecord(w, BrtEndMergeCells, 0);
}

// Size of a formula field that may be absent: 0 without tokens, otherwise two length words and the
// bytes. Conditional formats leave an empty formula out on this basis, whereas validations write
// both in any case.
u32 FormulaBytes(const TokenArray* t) { return t->tokenBytes > 0 ? 8 + u32(t->tokenBytes) + u32(t->extraBytes) : 0; }

// Also works for an empty formula, which comes out as its two lengths. Without extra bytes the
// pointer is null, so none is computed past the end of the tokens.
void WriteFormula(ZipWriter* w, const TokenArray* t) {
    const u8* bytes = t->bytes.data;
    PartWriteFormulaBytes(w, bytes, u32(t->tokenBytes), t->extraBytes > 0 ? bytes + t->tokenBytes : nullptr,
                          u32(t->extraBytes));
}

void WriteBinCustomFilter(ZipWriter* w, const FilterCriterion* c) {
    const char16_t* text = c->text != nullptr ? c->text : u"";
    XlsbRecord(w, BrtCustomFilter, 10 + WideSize(text));
    // Kinds 12 and 14 are kept and any other kind becomes 6. The criterion's value always goes out
    // as text.
    PartWriteU8(w, c->kind == 12 || c->kind == 14 ? c->kind : 6);
    PartWriteU8(w, c->op);
    PartWriteU32(w, 0);
    PartWriteU32(w, 0);
    PartWriteWideString(w, text);
}

// Writes the filter only if the grid is in filter mode 1 and the workbook has a filter area for
// this sheet; otherwise nothing is added to the part.
void WriteBinAutoFilter(const BinSheet* b) {
    if (b->g->filterMode != 1) return;
    Area area{};
    if (!GetFilterDatabaseArea(b->s->book, b->sheetIndex, &area)) return;
    ZipWriter* w = b->w;
    XlsbRecord(w, BrtBeginAFilter, 16);
    WriteArea(w, &area);
    for (i32 i = 0; i < b->g->filterColumns.count; ++i) {
        const AutoFilterColumn* f = b->g->filterColumns.data[i];
        // Columns without a criterion are left out. The number written below is the position in
        // filterColumns, so the columns that remain keep their numbers.
        if (!f->topMode && f->condition1.kind == 0) continue;
        XlsbRecord(w, BrtBeginFilterColumn, 6);
        PartWriteU32(w, u32(i));
        PartWriteU8(w, 0);
        PartWriteU8(w, 0);
        i32 two = f->condition2.kind != 0;
        if (f->topMode) {
            XlsbRecord(w, BrtTop10Filter, 17);
            PartWriteU8(w, 4 + (f->top ? 1 : 0) + (f->percent ? 2 : 0));
            PartWriteDouble(w, f->count);
            PartWriteDouble(w, f->threshold);
        } else if (!two && f->condition1.kind == 6 && f->condition1.op == 2) {
            const char16_t* text = f->condition1.text != nullptr ? f->condition1.text : u"";
            XlsbRecord(w, BrtBeginFilters, 8);
            PartWriteU32(w, 0);
            PartWriteU32(w, 0);
            XlsbRecord(w, BrtFilter, WideSize(text));
            PartWriteWideString(w, text);
            XlsbRecord(w, BrtEndFilters, 0);
        } else {
            XlsbRecord(w, BrtBeginCustomFilters, 4);
            // The word is 1 when both conditions must hold. With a single condition it is 0,
            // whatever orJoin says.
            PartWriteU32(w, two && !f->orJoin ? 1 : 0);
            WriteBinCustomFilter(w, &f->condition1);
            if (two) WriteBinCustomFilter(w, &f->condition2);
            XlsbRecord(w, BrtEndCustomFilters, 0);
        }
        XlsbRecord(w, BrtEndFilterColumn, 0);
    }
    XlsbRecord(w, BrtEndAFilter, 0);
}

void WriteBinCondFormats(const BinSheet* b) {
    ZipWriter* w = b->w;
    // Counts on across all formats of the sheet, so that no two rules share a priority. The order
    // of the model decides: the first rule written gets 1.
    u32 priority = 0;
    for (i32 i = 0; i < b->g->condFormats.count; ++i) {
        const CondFormat* cf = b->g->condFormats.data[i];
        if (!CondFormatHasWrittenRule(cf) || cf->areas.count == 0) continue;
        // The header announces the number of rules, so they are counted first. The test must stay
        // the same as in the loop below, or the count won't match the records.
        u32 rules = 0;
        for (i32 k = 0; k < cf->rules.count; ++k)
            rules += cf->rules.data[k]->type == CondRuleCellValue || cf->rules.data[k]->type == CondRuleFormula;
        XlsbRecord(w, BrtBeginConditionalFormatting, 12 + 16 * u32(cf->areas.count));
        PartWriteU32(w, rules);
        PartWriteU32(w, 0);
        PartWriteU32(w, u32(cf->areas.count));
        for (i32 k = 0; k < cf->areas.count; ++k) WriteArea(w, cf->areas.data[k]);
        for (i32 k = 0; k < cf->rules.count; ++k) {
            const CondFormatRule* r = cf->rules.data[k];
            if (r->type != CondRuleCellValue && r->type != CondRuleFormula) continue;
            // The rule's format isn't stored in place. It is brought into the shared form and
            // looked up in the save state's list, and the position found there is written; the
            // list must therefore be complete before the sheets are written.
            DiffFormat d = {};
            RuleFormatToDiffFormat(r, &d);
            u32 f1 = FormulaBytes(&r->formula1), f2 = FormulaBytes(&r->formula2);
            // The fixed fields take 46 bytes. Each formula adds the size that is also written in
            // the record as f1 or f2, with 0 meaning absent.
            XlsbRecord(w, BrtBeginCFRule, 46 + f1 + f2);
            PartWriteU32(w, r->type);
            PartWriteU32(w, 0);
            PartWriteU32(w, u32(FindDiffFormat(&b->s->diffFormats, &d)));
            PartWriteU32(w, ++priority);
            PartWriteU32(w, r->op);
            PartWriteU32(w, 0);
            PartWriteU32(w, 0);
            PartWriteU8(w, XlsxRuleStops(r, 1) ? 2 : 0);
            PartWriteU8(w, 0);
            PartWriteU32(w, f1);
            PartWriteU32(w, f2);
            PartWriteU32(w, 0);
            PartWriteU32(w, 0xFFFFFFFFu);
            if (f1 > 0) WriteFormula(w, &r->formula1);
            if (f2 > 0) WriteFormula(w, &r->formula2);
            XlsbRecord(w, BrtEndCFRule, 0);
        }
        XlsbRecord(w, BrtEndConditionalFormatting, 0);
    }
}

// Writes the validations of the sheet, each with its options, areas, four texts and two formulas.
// A sheet with none gets no section at all.
void WriteBinValidations(const BinSheet* b) {
    const DataValidationArray* list = &b->g->validations;
    if (list->count == 0) return;
    ZipWriter* w = b->w;
    XlsbRecord(w, BrtBeginDVals, 18);
    PartWriteU8(w, 0);
    PartWriteU8(w, 0);
    for (i32 k = 0; k < 3; ++k) PartWriteU32(w, 0);
    PartWriteU32(w, u32(list->count));
    for (i32 i = 0; i < list->count; ++i) {
        const DataValidation* v = list->data[i];
        const ValidationRule* r = &v->rule;
        // The order is that of the file: error title, error message, input title, input message.
        // The same array serves for counting and for writing, so that size and content agree.
        const char16_t* texts[4] = {r->errorTitle, r->errorMessage, r->inputTitle, r->inputMessage};
        u32 size = 8 + 16 * u32(v->areas.count);
        for (const char16_t* t : texts) size += WideSize(t);
        // Both formulas are always present, an empty one as its two lengths.
        size += 16 + u32(r->formula1.tokenBytes + r->formula1.extraBytes) +
                u32(r->formula2.tokenBytes + r->formula2.extraBytes);
        XlsbRecord(w, BrtDVal, size);
        PartWriteU8(w, (r->type & 7) + 16 * (r->alertStyle & 3) + (r->explicitList ? 128 : 0));
        PartWriteU8(w, (r->ignoreBlank ? 1 : 0) + (r->noDropDown ? 2 : 0));
        PartWriteU8(w, (r->showInputMessage ? 4 : 0) + (r->showErrorAlert ? 8 : 0) + 16 * (r->op & 15));
        PartWriteU8(w, 0);
        PartWriteU32(w, u32(v->areas.count));
        for (i32 k = 0; k < v->areas.count; ++k) WriteArea(w, v->areas.data[k]);
        for (const char16_t* t : texts) PartWriteWideString(w, t != nullptr ? t : u"");
        // A literal list is stored with commas between its items, as the
        // format keeps it; the reader turns them back into 0.
        if (r->explicitList && r->formula1.tokenBytes >= 3) {
            TokenArray list1{};
            // The change is made on a copy, as the model's own formula must keep its zeros.
            CopyTokenArray(&list1, &r->formula1);
            for (i32 k = 3; k + 1 < list1.tokenBytes; k += 2)
                if (TokGetU16(&list1.bytes, k) == 0) TokPutU16(&list1.bytes, k, u',');
            WriteFormula(w, &list1);
            InitTokenArray(&list1);
        } else {
            WriteFormula(w, &r->formula1);
        }
        WriteFormula(w, &r->formula2);
    }
    XlsbRecord(w, BrtEndDVals, 0);
}

// A hyperlink: its cells, the relationship of its address (a null string
// without one), its location, and empty tooltip and display texts.
void WriteBinHyperlinks(const BinSheet* b) {
    ZipWriter* w = b->w;
    for (i32 i = 0; i < b->g->hyperlinks.count; ++i) {
        const Hyperlink* h = b->g->hyperlinks.data[i];
        if (h->kind == 0) continue;
        char id[16] = {};
        const i32 hasTarget = h->target != nullptr && h->target[0] != 0;
        i32 idLength = 0;
        if (hasTarget) {
            // The address itself goes into the sheet's relationships; the record holds only the id
            // that this call's number gives. The buffer of 16 is enough for "rId" and any 32-bit
            // number.
            const i32 n = XlsxAddRelLine(&b->s->sheetRelLines, RelHyperlink, h->target, "External");
            idLength = snprintf(id, sizeof id, "rId%d", n);
        }
        const char16_t* location = h->text != nullptr ? h->text : u"";
        const u32 locationLength = u32(wcslen(location));
        // The 16 bytes of the area, then the id and the location with a 4-byte length each, then
        // two empty strings. Without a target idLength is 0, and the 4 bytes hold the null mark
        // instead of a length.
        XlsbRecord(w, BrtHLink, 16 + 4 + 2 * u32(idLength) + 4 + 2 * locationLength + 4 + 4);
        PartWriteU32(w, u32(h->area.firstRow));
        PartWriteU32(w, u32(h->area.lastRow));
        PartWriteU32(w, u32(h->area.firstColumn));
        PartWriteU32(w, u32(h->area.lastColumn));
        if (hasTarget) {
            PartWriteU32(w, u32(idLength));
            for (i32 k = 0; k < idLength; ++k) PartWriteU16(w, u8(id[k]));
        } else {
            PartWriteU32(w, 0xFFFFFFFFu);
        }
        PartWriteU32(w, locationLength);
        for (u32 k = 0; k < locationLength; ++k) PartWriteU16(w, location[k]);
        PartWriteU32(w, 0);
        PartWriteU32(w, 0);
    }
}

// The page setup: paper, scale, the two resolutions, copies, first page
// number, the fit, then the flags (bit 0 down then over, 1 landscape, 3 black
// and white, 4 draft, 5 comments as displayed, 7 own first page number, 8
// comments at the end, 9-10 how cell errors print, 11 fit to pages) and no
// printer-settings id.
void WriteBinPageSetup(ZipWriter* w, const SheetPageSetup* p) {
    // Eight words and 2 bytes of flags make 34; the other 4 are the null string at the end.
    XlsbRecord(w, BrtPageSetup, 34 + 4);
    for (u32 v : {p->paper, p->scale, p->horizontalResolution, p->verticalResolution, p->copies, p->firstPageNumber,
                  p->fitWidth, p->fitHeight})
        PartWriteU32(w, v);
    // The comments setting is spread over two bits: value 2 sets bit 5 and value 1 sets bit 8. The
    // error setting is cut to two bits before the shift, so a value of 3 gives 1536 and can't
    // spill into the fit flag.
    PartWriteU16(w, (p->pageOrder ? 1u : 0u) | (p->landscape ? 2u : 0u) | (p->blackAndWhite ? 8u : 0u) |
                        (p->draft ? 16u : 0u) | (p->comments == 2 ? 32u : 0u) | (p->useFirstPageNumber ? 128u : 0u) |
                        (p->comments == 1 ? 256u : 0u) | ((p->cellErrors & 3) << 9) | (p->fitToPages ? 2048u : 0u));
    PartWriteU32(w, 0xFFFFFFFFu);
}

// The header and footer: no flags, then the odd-page header and footer and
// none for the even and first pages.
void WriteBinHeaderFooter(ZipWriter* w, const SheetPageSetup* p) {
    const char16_t* header = p->header != nullptr ? p->header : u"";
    const char16_t* footer = p->footer != nullptr ? p->footer : u"";
    // 2 bytes of flags, the two strings, and 16 bytes for four null strings, each a length with
    // all bits set.
    XlsbRecord(w, BrtBeginHeaderFooter, 2 + WideSize(header) + WideSize(footer) + 16);
    PartWriteU16(w, 0);
    PartWriteWideString(w, header);
    PartWriteWideString(w, footer);
    for (i32 k = 0; k < 4; ++k) PartWriteU32(w, 0xFFFFFFFFu);
    XlsbRecord(w, BrtEndHeaderFooter, 0);
}

void WritePrintAndMargins(const BinSheet* b) {
    ZipWriter* w = b->w;
    const SheetPageSetup* p = &b->sheet->pageSetup;
    XlsbRecord(w, BrtPrintOptions, 2);
    PartWriteU8(w, (p->centreHorizontally ? 1 : 0) + (p->centreVertically ? 2 : 0) + (p->printHeadings ? 4 : 0) +
                       (p->printGridlines ? 8 : 0));
    PartWriteU8(w, 0);
    XlsbRecord(w, BrtMargins, 48);
    for (double m : {p->leftMargin, p->rightMargin, p->topMargin, p->bottomMargin, p->headerMargin, p->footerMargin})
        PartWriteDouble(w, m);
    WriteBinPageSetup(w, p);
    WriteBinHeaderFooter(w, p);
    if (p->printerSettings != nullptr) {
        // The counter lives in the save state and not in the sheet, so the part names stay
        // distinct across the sheets of a package. Only the relationship is added here, not the
        // settings part it points to.
        i32 k = ++b->s->printerSettingsCounter;
        StrBuf target = {};
        StrBufAppend(&target, u"../printerSettings/printerSettings");
        StrBufAppendInt(&target, k);
        StrBufAppend(&target, u".bin");
        XlsxAddRelLine(&b->s->sheetRelLines, RelPrinterSettings, StrBufCStr(&target), nullptr);
        StrBufClear(&target, 1);
    }
}

} // namespace

// Releases the two arrays inside each block before the array of blocks, since they can't be
// reached once that is gone.
void FreeRowIndexBlocks(RowIndexBlockArray* blocks) {
    for (i32 i = 0; i < blocks->count; ++i) {
        IntArrayClear(&blocks->data[i].groupMasks, 1);
        IntArrayClear(&blocks->data[i].groupOffsets, 1);
    }
    GrowArrayClearPlain(blocks, 1);
}

// Writes one sheet part from its opening to its closing record and fills blocks on the way. The
// array must come in empty: NoteRow recognises the first block of the sheet by a count of 0. The
// order of the calls below is the order of the records in the part, which the format fixes, so a
// new section has to go in at its proper place.
void XlsbWriteSheet(XlsxSaveState* s, i32 sheet, i32 worksheetNumber, i32 macroSheetNumber, const Area* dataArea,
                    RowIndexBlockArray* blocks) {
    BinSheet b = {};
    b.s = s;
    b.w = &s->zip;
    b.wb = BookAt(s->book);
    b.sheet = b.wb->sheets.data[sheet];
    b.g = SheetGridOf(b.sheet);
    b.sheetIndex = sheet;
    // May stay null; WriteCellRecord then looks each string up by itself.
    b.stringIndexes = sheet < s->stringIndexes.count ? &s->stringIndexes.data[sheet] : nullptr;
    b.blocks = blocks;
    ZipWriter* w = b.w;
    StrBuf name = {};
    // Macro sheets have their own folder and their own numbering, hence the two numbers passed in.
    StrBufAppend(&name, b.sheet->type == SheetMacro ? u"xl/macrosheets/sheet" : u"xl/worksheets/sheet");
    StrBufAppendInt(&name, b.sheet->type == SheetMacro ? macroSheetNumber : worksheetNumber);
    StrBufAppend(&name, u".bin");
    ZipBeginPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    XlsbRecord(w, BrtBeginSheet, 0);
    WriteWsProp(w, b.wb, b.sheet, b.g);
    XlsbRecord(w, BrtWsDim, 16);
    WriteArea(w, dataArea);
    WriteViews(&b);
    WriteFormatInfo(&b);
    WriteSheetData(&b, dataArea);
    WriteProtectionAndMerges(&b);
    WriteBinCondFormats(&b);
    WriteBinValidations(&b);
    WriteBinHyperlinks(&b);
    WritePrintAndMargins(&b);
    XlsxWriteSheetDrawingRef(s, b.g);
    XlsxWriteSheetVmlRef(s, b.g, &s->sheetVml);
    XlsbRecord(w, BrtEndSheet, 0);
    ZipEndPart(w);
}

// Writes the index that belongs to a sheet part. It needs the blocks as XlsbWriteSheet left them,
// so it comes after that call and before FreeRowIndexBlocks, with the same numbers to give a
// matching name.
void XlsbWriteBinaryIndex(ZipWriter* w, u32 sheetType, i32 worksheetNumber, i32 macroSheetNumber,
                          const RowIndexBlockArray* blocks) {
    StrBuf name = {};
    StrBufAppend(&name, sheetType == SheetMacro ? u"xl/macrosheets/binaryIndex" : u"xl/worksheets/binaryIndex");
    StrBufAppendInt(&name, sheetType == SheetMacro ? macroSheetNumber : worksheetNumber);
    StrBufAppend(&name, u".bin");
    ZipBeginPart(w, StrBufCStr(&name), 8);
    StrBufClear(&name, 1);
    for (i32 i = 0; i < blocks->count; ++i) {
        const RowIndexBlock* b = &blocks->data[i];
        XlsbRecord(w, BrtIndexBlock, 24);
        // The rows a block covers, the end not included: block 2 gives 64 and 96.
        PartWriteU32(w, u32(b->number) * 32);
        PartWriteU32(w, u32(b->number) * 32 + 32);
        for (i32 k = 0; k < 4; ++k) PartWriteU32(w, 0);
        // 12 bytes of fixed fields, 2 per written row and 4 per column group. A row's mask fits in
        // 16 bits because a sheet has sixteen groups.
        XlsbRecord(w, BrtIndexRowBlock, 12 + 2 * u32(b->groupMasks.count) + 4 * u32(b->groupOffsets.count));
        PartWriteU32(w, b->rowMask);
        PartWriteU32(w, b->offset);
        PartWriteU32(w, 0);
        // Masks and offsets carry no row numbers and are matched by order. With rowMask 5 and the
        // masks 3 and 1, the block's rows 0 and 2 were written; the first two offsets belong to
        // row 0 and the third to row 2.
        for (i32 k = 0; k < b->groupMasks.count; ++k) PartWriteU16(w, u32(b->groupMasks.data[k]));
        for (i32 k = 0; k < b->groupOffsets.count; ++k) PartWriteU32(w, u32(b->groupOffsets.data[k]));
    }
    // Written even without blocks, so an empty sheet still gets a complete index part.
    XlsbRecord(w, BrtIndexPartEnd, 0);
    ZipEndPart(w);
}
