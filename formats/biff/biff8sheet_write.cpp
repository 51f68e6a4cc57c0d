// A worksheet or macro-sheet substream of a BIFF8 file: the settings
// records, the row blocks with their cells (INDEX and DBCELL point into
// them), the window records and the sheet lists.  Only what fits the
// file's grid of 65536 rows and 256 columns is written.
#include <cstring>
#include <initializer_list>

#include "formats/biff/biff8features.h"
#include "formats/biff/biff8format.h"
#include "formats/biff/biff8formula.h"
#include "formats/biff/biff8chart.h"
#include "formats/biff/biff8drawing.h"
#include "formats/biff/biff8write.h"
#include "formats/omissions.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "model/drawinghelpers.h"
#include "model/workbook.h"
#include "model/workbookopen.h"

namespace {

constexpr i32 kLastRow = 65535; // BIFF8; the older versions end at 16383
constexpr i32 kLastCol = 255;

// Counts UTF-16 units up to the terminating zero, so a surrogate pair counts as two. A null
// pointer gives 0, like an empty text.
i32 Length(const char16_t* t) {
    i32 n = 0;
    while (t != nullptr && t[n] != 0) ++n;
    return n;
}

// An index outside the workbook's list of cell formats falls back to format 0, so a cell record is
// not built from a format the workbook does not have.
u32 XfOf(const Workbook* book, u32 format) {
    return u32(BiffXfIndexFromInternal(format < u32(book->cellFormats.count) ? i32(format) : 0));
}

u32 NumberFormatOf(const Workbook* book, u32 format) {
    return format < u32(book->cellFormats.count) ? book->cellFormats.data[format]->numberFormat : 0;
}

// Areas are inclusive at both ends. The scan is linear over all merged areas, which is why
// BlankIsWritten asks for it last.
i32 InMergedArea(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        const Area* a = g->mergedAreas.data[i];
        if (row >= a->firstRow && row <= a->lastRow && col >= a->firstColumn && col <= a->lastColumn) return 1;
    }
    return 0;
}

// True for a plain number that fits the four-byte RK form. A formula cell is excluded even when
// its cached result would fit, since it needs a FORMULA record.
i32 IsRkNumberCell(const Cell* c) {
    return !CellHasFormula(c) && c->value.tag == ValNumber && ChooseRkForm(c->value.number) >= 0;
}

// Must stay the counterpart of the default branch in WriteRowCells: that branch starts a run of
// blanks, and this test decides which neighbours may join it.
i32 IsEmptyValueCell(const Cell* c) {
    return !CellHasFormula(c) && c->value.tag != ValNumber && c->value.tag != ValString && c->value.tag != ValBoolean &&
           c->value.tag != ValError;
}

// What the writing functions share for one sheet. It is built on the stack of Biff8WriteSheet and
// the pointers are borrowed; w points at the writer inside s.
struct SheetWrite {
    Biff8Write* s;
    BiffWriter* w;
    const Workbook* book;
    i32 sheet;
    Sheet* record;
    SheetGrid* g;
    i32 lastRow; // the file's last row
    i32 old;     // BIFF5 or BIFF7
};

// Fills raw with the encoded formula. The base row and column are the cell's own position. The
// older versions also pass the extern list, because their references to other sheets go through
// this sheet's EXTERNSHEET entries.
void EncodeCellFormula(SheetWrite* sw, RawFormula* raw, const TokenArray* tokens, i32 array, i32 row, i32 col) {
    if (sw->old)
        EncodeBiff5FormulaOrNa(raw, tokens, sw->s->book, sw->sheet,
                               {.resultClass = 'V', .array = array, .baseRow = row, .baseCol = col}, &sw->s->externs);
    else
        Biff8WriteFormula(raw, tokens, sw->s->book, sw->sheet,
                          {.resultClass = 'V', .array = array, .baseRow = row, .baseCol = col});
}

// A text record body: a u16 count and the text, 8-bit in the code page for
// the older versions.
void PutCellText(SheetWrite* sw, const char16_t* text, i32 room) {
    if (sw->old) {
        BiffPutAnsi(sw->w, sw->s->book, text, 2, u32(room));
        return;
    }
    // room is in bytes while the count is in characters, so text that needs two bytes a character
    // gets half of it: a room of 8221 allows 8221 narrow or 4110 wide characters.
    i32 n = Length(text);
    i32 wide = TextNeedsUnicode(text);
    if (n > (wide ? room / 2 : room)) n = wide ? room / 2 : room;
    BiffPutU16(sw->w, u32(n));
    BiffPutString8(sw->w, text, n);
}

// Whether an empty cell is written: it carries a format of its own or of
// its column, or lies in a merged area.
i32 BlankIsWritten(const SheetWrite* sw, const Cell* c) {
    // The column's format matters even for a cell of format 0: without a record of its own, the
    // cell would take on the column's format when the file is read.
    if (c->format != 0) return 1;
    const ColumnProps* run = ColumnRunArrayGetOrNull(&sw->g->columnRuns, c->column);
    if (run != nullptr && run->format != 0) return 1;
    return InMergedArea(sw->g, c->row, c->column);
}

// Fills the eight-byte result field of a FORMULA record. A number is stored as its double. The
// other kinds put 0xFFFF in the last two bytes and their type in the first: 0 text, 1 boolean, 2
// error, 3 empty text. A value of no known kind becomes eight zero bytes, which read as the number
// 0.
void WriteResult(BiffWriter* w, const CellValue* v) {
    switch (v->tag) {
        case ValNumber: BiffPutDouble(w, v->number); break;
        case ValString:
            // Type 0 announces a STRING record after the formula, which WriteFormulaCell adds;
            // type 3 has none. Both places must agree on what counts as empty.
            BiffPutU8(w, v->text[0] == 0 ? 3 : 0);
            BiffPutZeros(w, 5);
            BiffPutU16(w, 0xFFFF);
            break;
        case ValBoolean:
            BiffPutU8(w, 1);
            BiffPutU8(w, 0);
            BiffPutU8(w, v->boolean ? 1 : 0);
            BiffPutZeros(w, 3);
            BiffPutU16(w, 0xFFFF);
            break;
        case ValError:
            BiffPutU8(w, 2);
            BiffPutU8(w, 0);
            BiffPutU8(w, ErrorIndexToBiffCode(v->error));
            BiffPutZeros(w, 3);
            BiffPutU16(w, 0xFFFF);
            break;
        default: BiffPutZeros(w, 8); break;
    }
}

// Writes up to three records in a fixed order: FORMULA, then ARRAY if this is the first cell of an
// array formula, then STRING if the result is a non-empty text. A reader ties the later ones to
// the FORMULA just before them.
void WriteFormulaCell(SheetWrite* sw, Cell* c) {
    BiffWriter* w = sw->w;
    // The cached result goes into the record, so a worksheet cell that is not yet calculated is
    // brought up to date first. Cells of a macro sheet are written with the value they hold.
    if (IsWorksheet(sw->record) && c->calcState < CalcDone) RecalcCell(sw->s->book, sw->sheet, c);
    const ArrayFormula* af = ArrayFormulaArrayFindCell(&sw->g->arrayFormulas, c->row, c->column);
    // A member cell only refers to the area's first cell, where the ARRAY record stands. The test
    // makes sure that this cell lies within the file's grid.
    i32 member = af != nullptr && af->area.firstRow <= sw->lastRow && af->area.firstColumn <= kLastCol;
    RawFormula raw{};
    // For a member of an array the encoded bytes are used by the ARRAY record of the area's first
    // cell; the other members encode them but write just the reference.
    EncodeCellFormula(sw, &raw, CellTokens(c), member, c->row, c->column);
    BiffBeginRecord(w, BiffFormula);
    BiffPutU16(w, u32(c->row));
    BiffPutU16(w, c->column);
    BiffPutU16(w, XfOf(sw->book, c->format));
    WriteResult(w, &c->value);
    // This byte and the first of the five zeros form the u16 option field, whose lowest bit asks
    // for recalculation on load. The other four zeros are a reserved field.
    BiffPutU8(w, CellIsVolatile(c) ? 1 : 0);
    BiffPutZeros(w, 5);
    if (member) {
        // The token part is five bytes long: one for tExp and two each for the row and column of
        // the area's first cell.
        BiffPutU16(w, 5);
        BiffPutU8(w, tExp);
        BiffPutU16(w, u32(af->area.firstRow));
        BiffPutU16(w, u32(af->area.firstColumn));
    } else {
        // The length counts the tokens alone, while all of raw.bytes is written. Data that follows
        // the tokens, such as array constants, is therefore not part of the count.
        BiffPutU16(w, u32(raw.tokenBytes));
        BiffPutBytes(w, raw.bytes.data, raw.bytes.count);
    }
    BiffEndRecord(w);
    // One ARRAY record serves the whole area, so it is written once, right behind the FORMULA of
    // the first cell. Its far edges are cut to the grid: an area ending in column 300 is written
    // as ending in 255.
    if (member && af->area.firstRow == c->row && af->area.firstColumn == c->column) {
        BiffBeginRecord(w, BiffArray);
        BiffPutU16(w, u32(af->area.firstRow));
        BiffPutU16(w, u32(af->area.lastRow < sw->lastRow ? af->area.lastRow : sw->lastRow));
        BiffPutU8(w, u32(af->area.firstColumn));
        BiffPutU8(w, u32(af->area.lastColumn < kLastCol ? af->area.lastColumn : kLastCol));
        BiffPutZeros(w, 6);
        BiffPutU16(w, u32(raw.tokenBytes));
        BiffPutBytes(w, raw.bytes.data, raw.bytes.count);
        BiffEndRecord(w);
    }
    InitTokenArray(&raw);
    if (c->value.tag == ValString && c->value.text[0] != 0) {
        // One STRING body holds at most 8224 bytes; a longer cached text is
        // cut there (the formula gives it back on the next calculation).
        BiffBeginRecord(w, BiffString);
        // The rooms are 8224 less the bytes in front of the text: two for the count and, in BIFF8,
        // one more for the flag that tells narrow from wide characters.
        PutCellText(sw, c->value.text, sw->old ? 8222 : 8221);
        BiffEndRecord(w);
    }
}

// Writes the cells of one row from cells[*at] on (those of columns up to
// 255), leaving *at after the row's last cell.
void WriteRowCells(SheetWrite* sw, i32 row, i32* at) {
    BiffWriter* w = sw->w;
    CellArray* cells = &sw->g->cells;
    i32 i = *at;
    while (i < cells->count && cells->data[i]->row == row) {
        Cell* c = cells->data[i];
        // Cells past the last column write nothing but still move i on, so that *at ends behind
        // the whole row and not in the middle of it.
        if (c->column > kLastCol) {
            ++i;
            continue;
        }
        // Tested before the value's type, since a formula cell also carries a cached value and
        // would otherwise be written as a constant.
        if (CellHasFormula(c)) {
            WriteFormulaCell(sw, c);
            ++i;
            continue;
        }
        u32 xf = XfOf(sw->book, c->format);
        switch (c->value.tag) {
            case ValNumber: {
                // A number that cannot be packed into four bytes without change takes a NUMBER
                // record with the full double, and does not join a run.
                if (ChooseRkForm(c->value.number) < 0) {
                    BiffBeginRecord(w, BiffNumber);
                    BiffPutU16(w, u32(row));
                    BiffPutU16(w, c->column);
                    BiffPutU16(w, xf);
                    BiffPutDouble(w, c->value.number);
                    BiffEndRecord(w);
                    ++i;
                    break;
                }
                i32 j = i + 1;
                // Collects RK numbers in adjoining columns, so that they share one record. Numbers
                // in columns 2, 3, 4 and 6 give a MULRK for 2 to 4 and then an RK for 6. A gap, a
                // formula, a number without RK form or a cell with number format 49 ends the run.
                while (j < cells->count && cells->data[j]->row == row &&
                       cells->data[j]->column == cells->data[j - 1]->column + 1 && cells->data[j]->column <= kLastCol &&
                       IsRkNumberCell(cells->data[j]) && NumberFormatOf(sw->book, cells->data[j]->format) != 49)
                    ++j;
                if (j - i == 1) {
                    BiffBeginRecord(w, BiffRk);
                    BiffPutU16(w, u32(row));
                    BiffPutU16(w, c->column);
                    BiffPutU16(w, xf);
                    BiffPutU32(w, EncodeRkNumber(c->value.number));
                    BiffEndRecord(w);
                } else {
                    // A MULRK body holds 1369 cells at most.
                    if (j - i > 1369) j = i + 1369;
                    BiffBeginRecord(w, BiffMulRk);
                    BiffPutU16(w, u32(row));
                    BiffPutU16(w, c->column);
                    // Each cell takes six bytes, a u16 XF index and the u32 number. Row, first and
                    // last column add six more, so 1369 cells come to 8220 of the 8224 bytes
                    // allowed.
                    for (i32 k = i; k < j; ++k) {
                        BiffPutU16(w, XfOf(sw->book, cells->data[k]->format));
                        BiffPutU32(w, EncodeRkNumber(cells->data[k]->value.number));
                    }
                    // The record holds no cell count; a reader gets it from the first and last
                    // column. This relies on the run having no gaps.
                    BiffPutU16(w, cells->data[j - 1]->column);
                    BiffEndRecord(w);
                }
                i = j;
                break;
            }
            case ValString: {
                if (sw->old) {
                    // The older versions keep the text in the cell record,
                    // and its formatting runs in RSTRING (at most 255, each
                    // starting within the first 255 characters).
                    const u8* runs = CellTextRuns(c);
                    // The run data begins with a u16 count, low byte first. Four bytes per run
                    // follow, a u16 start character and a u16 font, so run k begins at byte 2 + 4
                    // * k.
                    u32 count = runs != nullptr ? u32(runs[0] | (runs[1] << 8)) : 0;
                    u32 kept = 0;
                    for (u32 k = 0; k < count; ++k)
                        if (u32(runs[2 + 4 * k] | (runs[3 + 4 * k] << 8)) < 256 && kept < 255) ++kept;
                    // The record type depends on the runs that can be kept, not on those the cell
                    // has. Text whose runs all start at character 256 or later becomes a plain
                    // LABEL.
                    BiffBeginRecord(w, kept > 0 ? BiffRString : BiffLabel);
                    BiffPutU16(w, u32(row));
                    BiffPutU16(w, c->column);
                    BiffPutU16(w, xf);
                    // Row, column, XF and text length take 8 of the 8224 bytes, which leaves 8216.
                    // The run count takes one more and each run two, so with 10 runs there are
                    // 8195 bytes for the text.
                    PutCellText(sw, c->value.text, 8216 - 1 - 2 * i32(kept));
                    if (kept > 0) {
                        BiffPutU8(w, kept);
                        // Makes the same choice as the counting loop above: runs starting at 256
                        // or later are passed over and the loop stops after kept runs. The number
                        // of runs written thus equals the count byte before them.
                        for (u32 k = 0, n = 0; k < count && n < kept; ++k) {
                            u32 at = u32(runs[2 + 4 * k] | (runs[3 + 4 * k] << 8));
                            u32 font = u32(runs[4 + 4 * k] | (runs[5 + 4 * k] << 8));
                            if (at >= 256) continue;
                            BiffPutU8(w, at);
                            BiffPutU8(w, u32(BiffFontIndexFromInternal(i32(font))) & 0xFF);
                            ++n;
                        }
                    }
                    BiffEndRecord(w);
                    ++i;
                    break;
                }
                // The record holds an index into the shared string table instead of the text, so
                // the table has to be filled before any cell is written. A text that is not found
                // there is written as entry 0.
                i32 index = FindSharedString(c, &sw->s->strings);
                BiffBeginRecord(w, BiffLabelSst);
                BiffPutU16(w, u32(row));
                BiffPutU16(w, c->column);
                BiffPutU16(w, xf);
                BiffPutU32(w, index >= 0 ? u32(index) : 0);
                BiffEndRecord(w);
                ++i;
                break;
            }
            case ValBoolean:
            case ValError:
                BiffBeginRecord(w, BiffBoolErr);
                BiffPutU16(w, u32(row));
                BiffPutU16(w, c->column);
                BiffPutU16(w, xf);
                BiffPutU8(w, c->value.tag == ValBoolean ? (c->value.boolean ? 1 : 0)
                                                        : ErrorIndexToBiffCode(c->value.error));
                // BOOLERR serves both kinds of value. This last byte tells them apart: 1 for an
                // error code, 0 for a boolean.
                BiffPutU8(w, c->value.tag == ValError ? 1 : 0);
                BiffEndRecord(w);
                ++i;
                break;
            default: {
                if (!BlankIsWritten(sw, c)) {
                    ++i;
                    break;
                }
                i32 j = i + 1;
                // Once the first blank cell is worth writing, the empty cells directly beside it
                // join without a BlankIsWritten test of their own. With two bytes a cell, the
                // limit of 4000 gives a body of 8006 bytes, below the 8224 allowed.
                while (j < cells->count && j - i < 4000 && cells->data[j]->row == row &&
                       cells->data[j]->column == cells->data[j - 1]->column + 1 && cells->data[j]->column <= kLastCol &&
                       IsEmptyValueCell(cells->data[j]))
                    ++j;
                if (j - i == 1) {
                    BiffBeginRecord(w, BiffBlank);
                    BiffPutU16(w, u32(row));
                    BiffPutU16(w, c->column);
                    BiffPutU16(w, xf);
                    BiffEndRecord(w);
                } else {
                    BiffBeginRecord(w, BiffMulBlank);
                    BiffPutU16(w, u32(row));
                    BiffPutU16(w, c->column);
                    for (i32 k = i; k < j; ++k) BiffPutU16(w, XfOf(sw->book, cells->data[k]->format));
                    BiffPutU16(w, cells->data[j - 1]->column);
                    BiffEndRecord(w);
                }
                i = j;
                break;
            }
        }
    }
    *at = i;
}

// The first and last column of a row's cells within the file's grid; 0
// when the row has none there.
i32 RowColumns(const CellArray* cells, i32 from, i32 row, i32* first, i32* last) {
    // from must be the index of the row's first cell, and the cells must be in column order, since
    // the loop stops at the first one past the grid. Without a cell in the grid, *first and *last
    // are left as they were.
    i32 found = 0;
    for (i32 i = from; i < cells->count && cells->data[i]->row == row; ++i) {
        i32 col = cells->data[i]->column;
        if (col > kLastCol) break;
        if (!found) *first = col;
        *last = col;
        found = 1;
    }
    return found;
}

// cellAt is the index of the row's first cell. A row without cells in the grid still gets its
// record, because its height, options or format may be set.
void WriteRowRecord(SheetWrite* sw, i32 row, i32 cellAt) {
    BiffWriter* w = sw->w;
    RowProps props{};
    GetRowRecord(sw->g, row, &props);
    i32 first = 0, last = -1;
    i32 has = RowColumns(&sw->g->cells, cellAt, row, &first, &last);
    BiffBeginRecord(w, BiffRow);
    BiffPutU16(w, u32(row));
    BiffPutU16(w, has ? u32(first) : 0);
    // The end is one past the last column: cells from column 2 to column 5 are written as 2 and 6,
    // and a row without cells as 0 and 0.
    BiffPutU16(w, has ? u32(last + 1) : 0);
    // The row's own height comes first, then the sheet's default, then 255, which is 12.75 points
    // in twentieths of a point. The top bit is masked off below because it is not part of the
    // height in the file.
    i32 height = props.height != 0 ? props.height : sw->g->defaultRowHeight != 0 ? sw->g->defaultRowHeight : 255;
    BiffPutU16(w, u32(height) & 0x7FFF);
    BiffPutU32(w, 0);
    BiffPutU16(w, BiffRowOptions(&props));
    BiffPutU16(w, props.customFormat ? XfOf(sw->book, props.format) : 0);
    BiffEndRecord(w);
}

// The rows and cells of rows first to last, in blocks of 32 rows; each
// block's DBCELL position goes into its INDEX slot.
void Biff8WriteCells(SheetWrite* sw, i32 firstRow, i32 lastRow, u32 indexSlots) {
    BiffWriter* w = sw->w;
    const CellArray* cells = &sw->g->cells;
    const RowInfoArray* rows = &sw->g->rows;
    i32 ci = 0, ri = 0;
    FindCellIndex(cells, firstRow, 0, &ci);
    RowInfoArrayFind(rows, firstRow, &ri);
    IntArray rowsOfBlock{}, starts{};
    u32 slot = indexSlots;
    // Blocks count from firstRow and not from multiples of 32: rows 10 to 50 give the blocks 10 to
    // 41 and 42 to 50. Biff8WriteSheet reserves the INDEX slots with the same division, so the two
    // must change together.
    for (i32 blockStart = firstRow; blockStart <= lastRow; blockStart += 32) {
        i32 blockEnd = blockStart + 31 < lastRow ? blockStart + 31 : lastRow;
        // The rows of the block that have a row record or cells, in order.
        rowsOfBlock.count = 0;
        // c and r run ahead to the end of the block, while ci and ri stay at its start until the
        // records are written.
        i32 c = ci, r = ri;
        while (c < cells->count || r < rows->count) {
            // Merges two lists that are both sorted by row. A list that has run out yields the
            // largest integer, so the other one is chosen. Cells in rows 3, 3 and 5 with row
            // records for 4 and 5 give the rows 3, 4 and 5, each once.
            i32 cr = c < cells->count ? cells->data[c]->row : 0x7FFFFFFF;
            i32 rr = r < rows->count ? rows->data[r]->row : 0x7FFFFFFF;
            i32 next = cr < rr ? cr : rr;
            if (next > blockEnd) break;
            IntArrayAppend(&rowsOfBlock, next);
            while (c < cells->count && cells->data[c]->row == next) ++c;
            while (r < rows->count && rows->data[r]->row == next) ++r;
        }
        // The place of the block's first ROW record, from which the DBCELL offsets are measured.
        u32 blockPosition = BiffPosition(w);
        i32 at = ci;
        // All ROW records of the block come before its first cell. The offsets in DBCELL rest on
        // this layout, so the two loops cannot be joined into one.
        for (i32 k = 0; k < rowsOfBlock.count; ++k) {
            i32 row = rowsOfBlock.data[k];
            FindCellIndex(cells, row, 0, &at);
            WriteRowRecord(sw, row, at);
        }
        starts.count = 0;
        for (i32 k = 0; k < rowsOfBlock.count; ++k) {
            i32 row = rowsOfBlock.data[k];
            // A row with a row record but no cells stays in the list; its start is then the same
            // as that of the next row's cells.
            IntArrayAppend(&starts, i32(BiffPosition(w)));
            FindCellIndex(cells, row, 0, &ci);
            WriteRowCells(sw, row, &ci);
        }
        ci = c;
        ri = r;
        // Taken before the record begins, so the slot points at the DBCELL's header. A block
        // without any rows gets a DBCELL too, which keeps slots and blocks in step.
        BiffPatchU32(w, slot, BiffPosition(w));
        slot += 4;
        BiffBeginRecord(w, BiffDbCell);
        // The position is now behind the four-byte record header, so subtracting 4 gives the start
        // of the DBCELL. The value is the distance from there back to the block's first ROW
        // record.
        BiffPutU32(w, BiffPosition(w) - 4 - blockPosition);
        // The first offset counts from the end of the first ROW record, which is 20 bytes long
        // with its header; each later one counts from the previous row's start. With a block at
        // 1000 and cells starting at 1040 and 1068, the offsets are 20 and 28.
        for (i32 k = 0; k < starts.count; ++k)
            BiffPutU16(w, u32(k == 0 ? starts.data[0] - i32(blockPosition) - 20 : starts.data[k] - starts.data[k - 1]));
        BiffEndRecord(w);
    }
    IntArrayClear(&rowsOfBlock, 1);
    IntArrayClear(&starts, 1);
}

void WriteColInfoRecords(BiffWriter* w, const Workbook* book, const SheetGrid* g) {
    const ColumnRunArray* runs = &g->columnRuns;
    for (i32 i = 0; i < runs->count; ++i) {
        const ColumnRun* run = runs->data[i];
        // The runs are sorted by column, so no later one can lie in the grid either.
        if (run->first > kLastCol) break;
        // A run with format 0 that is neither hidden nor of custom width has nothing to record,
        // and its columns take the sheet's default width.
        if (run->props.format == 0 && (run->props.flags & (ColumnHidden | ColumnCustomWidth)) == 0) continue;
        BiffBeginRecord(w, BiffColInfo);
        BiffPutU16(w, u32(run->first));
        BiffPutU16(w, u32(run->last > 256 ? 256 : run->last));
        BiffPutU16(w, u32(ColumnRunFileWidth(book, g, &run->props)) & 0xFFFF);
        BiffPutU16(w, XfOf(book, u32(run->props.format)));
        // The low 16 bits go out unchanged, so the flags in the model must keep the bit layout of
        // the file's option field.
        BiffPutU16(w, run->props.flags & 0xFFFF);
        BiffPutU16(w, 0);
        BiffEndRecord(w);
    }
}

void WritePageSetup(SheetWrite* sw) {
    BiffWriter* w = sw->w;
    const SheetPageSetup* ps = &sw->record->pageSetup;
    WriteRecordU16(w, BiffPrintHeaders, ps->printHeadings ? 1 : 0);
    WriteRecordU16(w, BiffPrintGridlines, ps->printGridlines ? 1 : 0);
    WriteRecordU16(w, BiffGridSet, 1);
    BiffBeginRecord(w, BiffGuts);
    BiffPutU16(w, ps->rowGutter);
    BiffPutU16(w, ps->columnGutter);
    BiffPutU16(w, ps->rowOutlineLevels);
    BiffPutU16(w, ps->columnOutlineLevels);
    BiffEndRecord(w);
    // Bit 0 marks a default height set by the user and bit 1 rows that are hidden by default.
    WriteRecord2U16(w, BiffDefaultRowHeight,
                    (sw->g->rowsHiddenByDefault ? 2 : 0) | (sw->g->defaultRowCustomHeight ? 1 : 0),
                    u32(sw->g->defaultRowHeight));
    WriteRecordU16(w, BiffWsBool,
                   WsBoolAutoBreaks | WsBoolRowSumsBelow | WsBoolColumnSumsRight | WsBoolOutline |
                       (ps->fitToPages ? WsBoolFitToPage : 0));
    if (sw->old) {
        for (u32 id : {u32(BiffHeader), u32(BiffFooter)}) {
            const char16_t* text = id == BiffHeader ? ps->header : ps->footer;
            BiffBeginRecord(w, id);
            // The text has a one-byte count here, hence the limit of 255. Without a text the
            // record is still written, with an empty body.
            if (text != nullptr && text[0] != 0) BiffPutAnsi(w, sw->s->book, text, 1, 255);
            BiffEndRecord(w);
        }
    } else {
        WriteBiff8StringRecord(w, BiffHeader, ps->header);
        WriteBiff8StringRecord(w, BiffFooter, ps->footer);
    }
    WriteRecordU16(w, BiffHCenter, ps->centreHorizontally ? 1 : 0);
    WriteRecordU16(w, BiffVCenter, ps->centreVertically ? 1 : 0);
    WriteBiffMargins(w, ps);
    if (sw->old)
        Biff5WritePlsRecord(w, sw->record, sw->s->book);
    else
        WritePlsRecord(w, sw->record);
    BiffBeginRecord(w, BiffSetup);
    BiffPutU16(w, ps->paper);
    BiffPutU16(w, ps->scale);
    BiffPutU16(w, ps->firstPageNumber);
    BiffPutU16(w, ps->fitWidth);
    BiffPutU16(w, ps->fitHeight);
    // The four ways to print cell errors, placed in bits 10 and 11 of the option field. The mask
    // on the index below keeps it within the table.
    static const u32 errorModes[4] = {0, 0x400, 0x800, 0xC00};
    // Two flags are set for a zero value: portrait when landscape is 0 and left-to-right when
    // pageOrder is 0. For comments, 1 sets both note flags (printed at the end), another non-zero
    // value sets just SetupNotes, and 0 sets neither.
    BiffPutU16(w, (ps->pageOrder == 0 ? SetupLeftToRight : 0) | (ps->landscape == 0 ? SetupPortrait : 0) |
                      (ps->blackAndWhite ? SetupBlackAndWhite : 0) | (ps->draft ? SetupDraft : 0) |
                      (ps->comments != 0 ? SetupNotes : 0) | (ps->comments == 1 ? SetupNotesAtEnd : 0) |
                      (ps->useFirstPageNumber ? SetupFirstPageNumber : 0) | errorModes[ps->cellErrors & 3]);
    BiffPutU16(w, ps->horizontalResolution);
    BiffPutU16(w, ps->verticalResolution);
    BiffPutDouble(w, ps->headerMargin);
    BiffPutDouble(w, ps->footerMargin);
    BiffPutU16(w, ps->copies);
    BiffEndRecord(w);
}

// Euclid's algorithm, used to reduce the zoom to a fraction: for 75 the divisor of 75 and 100 is
// 25, and SCL gets 3 and 4.
u32 Gcd(u32 a, u32 b) {
    while (b != 0) {
        u32 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Brings a position into 0 to hi, so that negative values do not turn into large unsigned ones. hi
// must not be negative.
u32 Clamp(i32 v, i32 hi) { return u32(v < 0 ? 0 : v > hi ? hi : v); }

void WriteWindowRecords(SheetWrite* sw) {
    BiffWriter* w = sw->w;
    const SheetGrid* g = sw->g;
    i32 frozen = GetFrozenPanes(g);
    // paneOrigins[1] is where the scrolling part begins. A row or column above 0 there means that
    // something is frozen in that direction.
    i32 freezeRow = g->paneOrigins[1].row, freezeCol = g->paneOrigins[1].column;
    i32 active = sw->book->activeSheet == sw->sheet;
    // The older versions repeat the workbook's WINDOW1 in every sheet.
    if (sw->old) Biff5WriteWindow1(w, sw->book);
    BiffBeginRecord(w, BiffWindow2);
    BiffPutU16(w, (GetShowFormulas(g) ? Window2Formulas : 0) | (GetShowGridlines(g) ? Window2Gridlines : 0) |
                      (GetShowHeaders(g) ? Window2Headers : 0) | (frozen ? Window2Frozen : 0) |
                      (GetShowZeros(g) ? Window2Zeros : 0) | Window2DefaultColour | Window2Outline |
                      (frozen ? Window2FrozenNoSplit : 0) | (active ? Window2Selected | Window2Active : 0));
    // With frozen panes, WINDOW2 holds the first row and column of the frozen part, and the
    // scrolled position goes into PANE. In a direction that is not frozen, the visible area
    // counts.
    BiffPutU16(w, Clamp(frozen && freezeRow > 0 ? g->paneOrigins[0].row : g->visibleArea.firstRow, sw->lastRow));
    BiffPutU16(w, Clamp(frozen && freezeCol > 0 ? g->paneOrigins[0].column : g->visibleArea.firstColumn, kLastCol));
    // The gridline colour is a colour value in the older versions and a palette index in BIFF8.
    // The eight further bytes of BIFF8 make the body 18 bytes long instead of 10.
    if (sw->old) {
        BiffPutU32(w, 0);
    } else {
        BiffPutU32(w, PaletteWindowText);
        BiffPutZeros(w, 8);
    }
    BiffEndRecord(w);
    if (frozen) {
        BiffBeginRecord(w, BiffPane);
        // For frozen panes the split is a number of columns and rows, not a distance. If the
        // frozen part starts at row 2 and the scrolling part at row 5, three rows are frozen.
        BiffPutU16(w, freezeCol > 0 ? Clamp(freezeCol - g->paneOrigins[0].column, kLastCol) : 0);
        BiffPutU16(w, freezeRow > 0 ? Clamp(freezeRow - g->paneOrigins[0].row, sw->lastRow) : 0);
        BiffPutU16(w, Clamp(g->visibleArea.firstRow, sw->lastRow));
        BiffPutU16(w, Clamp(g->visibleArea.firstColumn, kLastCol));
        // The number of the active pane: 0 bottom right when both directions are frozen, 1 top
        // right for columns alone, 2 bottom left for rows alone.
        BiffPutU16(w, (freezeCol > 0 ? 0 : 2) + (freezeRow > 0 ? 0 : 1));
        BiffEndRecord(w);
    }
    i32 zoom = sw->record->zoom;
    // A sheet without this record is shown at 100 percent, so neither that zoom nor an unset one
    // is written.
    if (zoom > 0 && zoom != 100) {
        u32 d = Gcd(u32(zoom), 100);
        WriteRecord2U16(w, BiffScl, u32(zoom) / d, 100 / d);
    }
    BiffBeginRecord(w, BiffSelection);
    BiffPutU8(w, 3);
    BiffPutU16(w, Clamp(g->activeCell.row, sw->lastRow));
    BiffPutU16(w, Clamp(g->activeCell.column, kLastCol));
    // The index of the active cell's area and then the number of areas. One area is written, so
    // these are 0 and 1. Its rows take two bytes each and its columns one.
    BiffPutU16(w, 0);
    BiffPutU16(w, 1);
    BiffPutU16(w, Clamp(g->selection.firstRow, sw->lastRow));
    BiffPutU16(w, Clamp(g->selection.lastRow, sw->lastRow));
    BiffPutU8(w, Clamp(g->selection.firstColumn, kLastCol));
    BiffPutU8(w, Clamp(g->selection.lastColumn, kLastCol));
    BiffEndRecord(w);
}

void WriteMergedCells(BiffWriter* w, const SheetGrid* g) {
    // Areas that start beyond the file's grid are dropped; the others are
    // cut to it.
    IntArray kept{};
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        const Area* a = g->mergedAreas.data[i];
        if (a->firstRow <= kLastRow && a->firstColumn <= kLastCol) IntArrayAppend(&kept, i);
    }
    // An area takes eight bytes and the count two, so 1027 areas fill 8218 of 8224 bytes and one
    // more would not fit. 2500 areas become records of 1027, 1027 and 446.
    for (i32 start = 0; start < kept.count; start += 1027) {
        i32 n = kept.count - start < 1027 ? kept.count - start : 1027;
        BiffBeginRecord(w, BiffMergedCells);
        BiffPutU16(w, u32(n));
        for (i32 k = start; k < start + n; ++k) {
            const Area* a = g->mergedAreas.data[kept.data[k]];
            // The first row and column need no clamping, since the loop above kept just the areas
            // that start inside the grid.
            BiffPutU16(w, u32(a->firstRow));
            BiffPutU16(w, Clamp(a->lastRow, kLastRow));
            BiffPutU16(w, u32(a->firstColumn));
            BiffPutU16(w, Clamp(a->lastColumn, kLastCol));
        }
        BiffEndRecord(w);
    }
    IntArrayClear(&kept, 1);
}

// A chart sheet has no cell grid, so none of the cell records apply. BuildBiffStream writes the
// BOF before and the EOF after. Without a chart the window records are still written.
void WriteChartSheet(Biff8Write* s, i32 sheet) {
    const Workbook* book = BookAt(s->book);
    const Sheet* record = book->sheets.data[sheet];
    const Chart* chart = static_cast<const Chart*>(record->content);
    if (BiffWriteIsOld(s)) {
        if (chart != nullptr) Biff5WriteChart(s, sheet, chart, record);
        Biff5WriteWindow1(&s->w, book);
        BiffBeginRecord(&s->w, BiffWindow2);
        BiffPutU16(&s->w, book->activeSheet == sheet ? 0x0678 : 0x01E0);
        BiffPutZeros(&s->w, 8);
        BiffEndRecord(&s->w);
    } else {
        if (chart != nullptr) Biff8WriteChart(s, chart, record);
        BiffBeginRecord(&s->w, BiffWindow2);
        BiffPutU16(&s->w, book->activeSheet == sheet ? 0x0602 : 0x0009);
        BiffPutZeros(&s->w, 8);
        BiffEndRecord(&s->w);
    }
    if (record->zoom > 0 && record->zoom != 100) {
        u32 d = Gcd(u32(record->zoom), 100);
        WriteRecord2U16(&s->w, BiffScl, u32(record->zoom) / d, 100 / d);
    }
    if (record->codeName != nullptr && record->codeName[0] != 0 && !BiffWriteIsOld(s))
        WriteBiff8StringRecord(&s->w, BiffCodeName, record->codeName);
}

} // namespace

// Writes what stands between BOF and EOF; the caller writes those two and must have checked that
// the sheet has a grid. INDEX comes first but points at later records, so its fields start as
// zeros and are patched as those records are reached.
void Biff8WriteSheet(Biff8Write* s, i32 sheet) {
    Workbook* book = BookAt(s->book);
    Sheet* record = book->sheets.data[sheet];
    SheetWrite sw{
        s, &s->w, book, sheet, record, SheetGridOf(record), BiffWriteIsOld(s) ? 16383 : kLastRow, BiffWriteIsOld(s)};
    BiffWriter* w = &s->w;
    SheetGrid* g = sw.g;
    // The cells past the version's last row or column are not written.
    NoteSaveOmission(SheetCellsPastGrid(g, sw.lastRow, kLastCol));

    // The range 0 to -1 stands for an empty sheet: it gives no blocks, and lastRow + 1 is written
    // as 0.
    i32 firstRow = 0, lastRow = -1;
    if (g->rows.count > 0 || g->cells.count > 0) {
        firstRow = 0x7FFFFFFF;
        lastRow = -1;
        if (g->rows.count > 0) {
            // Rows and cells are sorted, so the first and last entries of both lists are enough to
            // find the used range.
            firstRow = g->rows.data[0]->row;
            lastRow = g->rows.data[g->rows.count - 1]->row;
        }
        if (g->cells.count > 0) {
            if (g->cells.data[0]->row < firstRow) firstRow = g->cells.data[0]->row;
            if (g->cells.data[g->cells.count - 1]->row > lastRow) lastRow = g->cells.data[g->cells.count - 1]->row;
        }
        if (lastRow > sw.lastRow) lastRow = sw.lastRow;
        // All content may lie below the version's last row. In an older file, a sheet used from
        // row 20000 on ends up with firstRow above 16383 and is treated as empty.
        if (firstRow > lastRow) firstRow = 0, lastRow = -1;
    }
    i32 blocks = lastRow >= firstRow ? (lastRow - firstRow) / 32 + 1 : 0;
    i32 lastCol = LastUsedColumn(g);
    if (lastCol > kLastCol) lastCol = kLastCol;
    if (lastCol < 0) lastCol = 0;

    BiffBeginRecord(w, BiffIndex);
    u32 index = BiffPosition(w);
    BiffPutU32(w, 0);
    // Rows take two bytes in the older versions, where the end is at most 16384. BIFF8 needs four,
    // because its end can be 65536, one more than a u16 holds.
    if (sw.old) {
        BiffPutU16(w, u32(firstRow));
        BiffPutU16(w, u32(lastRow + 1));
    } else {
        BiffPutU32(w, u32(firstRow));
        BiffPutU32(w, u32(lastRow + 1));
    }
    // Filled in just before DEFCOLWIDTH is written, with that record's position.
    u32 defColWidthSlot = BiffPosition(w);
    BiffPutU32(w, 0);
    u32 blockSlots = BiffPosition(w);
    // One slot per block of 32 rows, reserved now because the record cannot grow later. A full
    // BIFF8 grid needs 2048 slots, 8192 bytes, which with the 16 bytes before them still fit in
    // one record.
    BiffPutZeros(w, 4 * blocks);
    BiffEndRecord(w);

    WriteRecordU16(w, BiffCalcMode, CalculationManual ? 0 : 1);
    WriteRecordU16(w, BiffCalcCount, 100);
    WriteRecordU16(w, BiffRefMode, 1);
    WriteRecordU16(w, BiffIteration, 0);
    BiffBeginRecord(w, BiffDelta);
    BiffPutDouble(w, 0.001);
    BiffEndRecord(w);
    WriteRecordU16(w, BiffSaveRecalc, 1);
    WritePageSetup(&sw);
    if (IsSheetProtected(record)) {
        WriteRecordU16(w, BiffProtect, 1);
        // The file stores 1 for locked while the model answers whether something is allowed, hence
        // the negation here and for objects.
        WriteRecordU16(w, BiffScenProtect, !SheetProtectionAllows(record, ProtectScenarios));
        WriteRecordU16(w, BiffObjProtect, !SheetProtectionAllows(record, ProtectObjects));
        if (record->protectionHash != 0) WriteRecordU16(w, BiffPassword, record->protectionHash);
    }
    if (sw.old) {
        // The EXTERNSHEET entries of this sheet's formulas, before the
        // records that refer to them; the cells encode them again.
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (!CellHasFormula(c)) continue;
            // The bytes are thrown away; the call is made for the entries it adds to s->externs,
            // which Biff5WriteExternSheets then writes.
            RawFormula raw{};
            EncodeBiff5FormulaOrNa(&raw, CellTokens(c), s->book, sheet,
                                   {.resultClass = 'V', .baseRow = c->row, .baseCol = c->column}, &s->externs);
            InitTokenArray(&raw);
        }
        Biff5RegisterObjectFormulas(s, sheet);
        Biff5WriteExternSheets(s);
    }
    (void)index;
    // Has to stay directly before the DEFCOLWIDTH record, since the position taken here is the one
    // INDEX reports for it.
    BiffPatchU32(w, defColWidthSlot, BiffPosition(w));
    WriteRecordU16(w, BiffDefColWidth, book->defaultColumnChars != 0 ? book->defaultColumnChars : 8);
    if (IsSheetFiltered(s->book, sheet)) WriteEmptyRecord(w, BiffFilterMode);
    if (IsAutoFilterMode(g)) WriteAutoFilterRecords(w, s->book, sheet, s->version);
    WriteColInfoRecords(w, book, g);
    BiffBeginRecord(w, BiffDimensions);
    if (sw.old) {
        BiffPutU16(w, u32(firstRow));
        BiffPutU16(w, u32(lastRow + 1));
    } else {
        BiffPutU32(w, u32(firstRow));
        BiffPutU32(w, u32(lastRow + 1));
    }
    BiffPutU16(w, 0);
    // Both ends in DIMENSIONS are one past the last used row and column. As lastCol is at least 0,
    // an empty sheet has a column end of 1 but a row end of 0.
    BiffPutU16(w, u32(lastCol + 1));
    BiffPutU16(w, 0);
    BiffEndRecord(w);
    if (blocks > 0) Biff8WriteCells(&sw, firstRow, lastRow, blockSlots);
    if (sw.old)
        Biff5WriteObjects(s, sheet);
    else
        Biff8WriteDrawings(s, sheet, &s->pictures);
    WriteWindowRecords(&sw);
    if (HasOwnDefaultColumnWidth(g) && g->ownDefaultColumnWidth != 0)
        WriteRecordU16(w, BiffStandardWidth, u32(g->ownDefaultColumnWidth) & 0xFFFF);
    // The merged areas, in the older versions too: peers write and read the
    // record there, and a reader that does not know it skips it.
    WriteMergedCells(w, g);
    if (sw.old) {
        // The older versions have no records for validations, conditional
        // formats and the links of cells.
        NoteSaveOmission(SheetListsLeftOut(g, ContentNotKeptArrayFormulas) |
                         SheetStructureLeftOut(record, ~ContentKinds(ContentNotKeptLinks)) |
                         SheetProtectionOptionsLeftOut(record, (1u << ProtectObjects) | (1u << ProtectScenarios)));
        // In the older versions each sheet has its own list of externs, so it is emptied before
        // the next sheet adds to it.
        SupBookArrayClear(&s->externs, 0);
        return;
    }
    Biff8WriteSheetLists(w, s->book, sheet);
    if (record->codeName != nullptr && record->codeName[0] != 0)
        WriteBiff8StringRecord(w, BiffCodeName, record->codeName);
    if (IsSheetProtected(record)) {
        // The header of the protection feature with the sheet's allowances.
        BiffBeginRecord(w, BiffFeatHdr);
        // The body opens with the record's own id and ten zero bytes, the 12-byte header that
        // later additions to the format share.
        BiffPutU16(w, BiffFeatHdr);
        for (i32 i = 0; i < 5; ++i) BiffPutU16(w, 0);
        BiffPutU16(w, BiffFeatureProtection);
        BiffPutU8(w, 1);
        BiffPutU32(w, 0xFFFFFFFFu);
        BiffPutU32(w, SheetProtectionAllowedBits(record));
        BiffEndRecord(w);
    }
}

i32 BuildBiff8Stream(i32 book, ByteBuf* out) { return BuildBiffStream(book, 8, 17, out); }

// Returns 1 on success and 0 when the workbook does not exist or the writer failed. In both
// failing cases *out keeps what it held before.
i32 BuildBiffStream(i32 book, i32 version, u32 fileType, ByteBuf* out) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr) return 0;
    Biff8Write s{};
    InitBiffWriter(&s.w);
    s.book = book;
    s.version = version;
    s.fileType = fileType;
    // The older versions have no place for the macro project.
    if (version < 8) NoteSaveOmission(WorkbookMacrosLeftOut(wb));
    Biff8WriteGlobals(&s);
    for (i32 i = 0; i < wb->sheets.count && !s.w.failed; ++i) {
        Sheet* sheet = wb->sheets.data[i];
        // Biff8WriteGlobals has already written the sheet list with open positions. Each is
        // patched before the sheet's BOF goes out, so it points at the BOF itself.
        if (i < s.boundSheetPositions.count) BiffPatchU32(&s.w, u32(s.boundSheetPositions.data[i]), BiffPosition(&s.w));
        u32 dt = sheet->type == SheetWorksheet || sheet->type == SheetMacro || sheet->type == SheetChart ? sheet->type
                                                                                                         : BofModule;
        WriteBiffBof(&s, dt);
        // A sheet that has no grid and is no chart sheet gets just the BOF and EOF, plus its tab
        // colour if set. It keeps its place, so sheet numbers stay the same.
        if (SheetGridOf(sheet) != nullptr)
            Biff8WriteSheet(&s, i);
        else if (IsChartSheet(sheet))
            WriteChartSheet(&s, i);
        // Only palette indexes from 8 to 63 are written as a tab colour; other values count as no
        // colour. The five u32 fields make a body of 20 bytes, the size stated in the fourth.
        if (sheet->tabColour >= 8 && sheet->tabColour <= 63) {
            BiffBeginRecord(&s.w, BiffSheetExt);
            BiffPutU32(&s.w, 0x0862);
            BiffPutU32(&s.w, 0);
            BiffPutU32(&s.w, 0);
            BiffPutU32(&s.w, 20);
            BiffPutU32(&s.w, sheet->tabColour);
            BiffEndRecord(&s.w);
        }
        WriteEmptyRecord(&s.w, BiffEof);
    }
    FreeSharedStringTable(&s.strings);
    IntArrayClear(&s.boundSheetPositions, 1);
    IntArrayClear(&s.pictures, 1);
    SupBookArrayClear(&s.externs, 1);
    i32 ok = !s.w.failed;
    if (ok) {
        // The finished buffer is handed over, not copied. After *out has taken it, the writer's
        // own is reset, so that FreeBiffWriter does not release bytes the caller now owns.
        ByteBufClear(out, 1);
        *out = s.w.out;
        s.w.out = ByteBuf{};
    }
    FreeBiffWriter(&s.w);
    return ok;
}
