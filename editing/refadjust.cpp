// Reference adjustment in formula tokens.  The walkers step through the
// tokens only (never the extra data after them) and touch the reference
// tokens; every other token is skipped by its length.
#include "editing/refadjust.h"

#include "formula/recalc.h"
#include "model/chart.h"
#include "model/definedname.h"
#include "model/externref.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/condformat.h"
#include "model/drawingobject.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

i32 InArea(const Area& a, i32 row, i32 col) {
    return row >= a.firstRow && row <= a.lastRow && col >= a.firstColumn && col <= a.lastColumn;
}

// Where this landing area overlaps the region, CornerCode tests the region first, so just the
// uncovered rest acts as the strip. Rows 10 to 20 moved by -3 land on 7 to 17, which leaves 7 to 9
// as the strip.
Area Moved(const CellShift& s) {
    Area d = s.region;
    OffsetArea(&d, s.dRow, s.dCol);
    return d;
}

// The corner code of X: per corner its value in R, else in D (the strip).
i32 CornerCode(const Area& x, const Area& r, const Area& d) {
    // A corner in the region weighs 16 times the same corner in the strip, so every combination
    // has its own sum: 240 is all four in the region, 15 all four in the strip, and 195 (128 + 64
    // + 2 + 1) has the top edge in the region and the bottom edge in the strip. A corner in
    // neither adds nothing.
    struct Corner {
        i32 row, col, inR, inD;
    } const corners[4] = {{x.firstRow, x.firstColumn, 128, 8},
                          {x.firstRow, x.lastColumn, 64, 4},
                          {x.lastRow, x.firstColumn, 32, 2},
                          {x.lastRow, x.lastColumn, 16, 1}};
    i32 code = 0;
    for (const Corner& c : corners) {
        if (InArea(r, c.row, c.col))
            code += c.inR;
        else if (InArea(d, c.row, c.col))
            code += c.inD;
    }
    return code;
}

i32 Min(i32 a, i32 b) { return a < b ? a : b; }
i32 Max(i32 a, i32 b) { return a > b ? a : b; }

// Which parts of X a rule may change: keep[i] set leaves part i alone
// (0 first row, 1 last row, 2 first column, 3 last column).
struct Keep {
    // Keep{} has all four false, which lets the rule change every part.
    bool firstRow, lastRow, firstCol, lastCol;
};

// The table of the core rule; returns the corner code, 15 meaning the
// whole reference lies in the strip (left unchanged here).
i32 ApplyCornerRule(const CellShift& s, Area* x, const Keep& k) {
    const Area& r = s.region;
    const Area d = Moved(s);
    // The code has to be taken before the setters run, because they change the corners it is
    // computed from.
    const i32 code = CornerCode(*x, r, d);
    // The setters drop a write to a kept part, but the returned code does not tell that anything
    // was held back.
    auto setFirstRow = [&](i32 v) {
        if (!k.firstRow) x->firstRow = v;
    };
    auto setLastRow = [&](i32 v) {
        if (!k.lastRow) x->lastRow = v;
    };
    auto setFirstCol = [&](i32 v) {
        if (!k.firstCol) x->firstColumn = v;
    };
    auto setLastCol = [&](i32 v) {
        if (!k.lastCol) x->lastColumn = v;
    };
    switch (code) {
        case 240:
            setFirstRow(x->firstRow + s.dRow);
            setLastRow(x->lastRow + s.dRow);
            setFirstCol(x->firstColumn + s.dCol);
            setLastCol(x->lastColumn + s.dCol);
            break;
        // The top edge moves while the bottom lies in the strip being overwritten, so the bottom
        // is held to the end of the landing area. Region rows 5 to 9 moved by 3 land on 8 to 12;
        // rows 6 to 11 become 9 to min(14, 12), that is 9 to 12. Code 130 is the same with the
        // right-hand corners in neither area.
        case 195:
        case 130:
            setFirstRow(x->firstRow + s.dRow);
            setLastRow(Min(x->lastRow + s.dRow, d.lastRow));
            break;
        // The same for columns: the left edge moves and the right edge lies in the strip.
        case 165:
        case 132:
            setFirstCol(x->firstColumn + s.dCol);
            setLastCol(Min(x->lastColumn + s.dCol, d.lastColumn));
            break;
        // The right edge moves and the left lies in the strip. With a region from column 10 on
        // moved by -3, columns 8 to 12 become max(5, 7) to 9, that is 7 to 9; without the Max the
        // area would take in columns 5 and 6, which it did not cover.
        case 90:
            setFirstCol(Max(x->firstColumn + s.dCol, d.firstColumn));
            setLastCol(x->lastColumn + s.dCol);
            break;
        // The left edge is in neither area and stays, so the reference stretches or shrinks:
        // columns 3 to 8 become 3 to 10 when everything from column 5 on moves by 2.
        case 80: setLastCol(x->lastColumn + s.dCol); break;
        case 60:
            setFirstRow(Max(x->firstRow + s.dRow, d.firstRow));
            setLastRow(x->lastRow + s.dRow);
            break;
        case 48: setLastRow(x->lastRow + s.dRow); break;
        // In this and the next three cases one edge is overwritten and the opposite one is in
        // neither area, so the lost part is cut off. Region rows 10 to 12 moved by -3 overwrite 7
        // to 9: rows 8 to 20 (code 12) become 10 to 20, and rows 5 to 8 (code 3) become 5 to 6.
        case 12: setFirstRow(d.lastRow + 1); break;
        case 10: setFirstCol(d.lastColumn + 1); break;
        case 5: setLastCol(d.firstColumn - 1); break;
        case 3: setLastRow(d.firstRow - 1); break;
        // Other mixtures, such as a single corner in the region (128), have no single rectangle as
        // their result, so the reference stays as it is. Code 15 also ends here and is left to the
        // caller.
        default: break;
    }
    return code;
}

// Code 15 of a based or name reference: an error only when the moving
// direction's two parts are not both relative.
i32 StripDeletesRelative(const CellShift& s, u32 mask) {
    // A pure row shift looks at the row parts alone: a reference with both rows relative survives
    // even if its columns are absolute.
    const bool rowsRelative = (mask & PartFirstRow) && (mask & PartLastRow);
    const bool colsRelative = (mask & PartFirstColumn) && (mask & PartLastColumn);
    return (s.dRow != 0 && !rowsRelative) || (s.dCol != 0 && !colsRelative);
}

// The corner codes for which the table changes the Area.
i32 TableChanges(i32 code) {
    // This list must name the same codes as the switch in ApplyCornerRule, since AdjustBasedArea
    // uses it to tell whether the table dealt with the reference. It judges the code, not the
    // outcome, so it gives 1 even when Keep held every part.
    switch (code) {
        case 240:
        case 195:
        case 130:
        case 165:
        case 132:
        case 90:
        case 80:
        case 60:
        case 48:
        case 12:
        case 10:
        case 5:
        case 3: return 1;
        default: return 0;
    }
}

// An area over all rows is a reference to whole columns, and the reverse holds for
// SpansAllColumns.
i32 SpansAllRows(const Area& a) { return a.firstRow == 0 && a.lastRow == MaxRow; }
i32 SpansAllColumns(const Area& a) { return a.firstColumn == 0 && a.lastColumn == MaxColumn; }

// The shift as an Area of the token sees it: all-rows areas do not move by
// rows, all-columns areas not by columns.
CellShift ShiftFor(const CellShift& s, const Area& x) {
    // Without this, a whole-column reference would break when rows move: with a region that
    // reaches MaxRow, an insertion of 2 rows gives code 48 and would push the last row to MaxRow +
    // 2.
    CellShift t = s;
    if (SpansAllRows(x)) t.dRow = 0;
    if (SpansAllColumns(x)) t.dCol = 0;
    return t;
}

// One reference token read into an Area with its column words.
struct RefToken {
    i32 off;      // of the id byte
    u8 base;      // base id
    i32 is3d;     // tRef3d, tArea3d
    i32 isArea;   // tArea, tAreaN, tArea3d
    i32 p;        // offset of the first row field
    u32 c1w, c2w; // column words with their flags
    Area a;
};

i32 IsRefBase(u8 base) {
    return base == tRef || base == tArea || base == tRefN || base == tAreaN || base == tRef3d || base == tArea3d;
}

void ReadRef(const ByteBuf* buf, i32 off, RefToken* t) {
    t->off = off;
    t->base = TokenBaseId(buf->data[off]);
    t->is3d = t->base == tRef3d || t->base == tArea3d;
    t->isArea = t->base == tArea || t->base == tAreaN || t->base == tArea3d;
    // A 3-D token has its two-byte extern sheet index between the id and the first row, so its
    // fields start two bytes later. From p on, both forms have the same layout: four-byte rows
    // first, then two-byte columns.
    t->p = off + 1 + (t->is3d ? 2 : 0);
    if (t->isArea) {
        t->a.firstRow = TokGetRow(buf, t->p);
        t->a.lastRow = TokGetRow(buf, t->p + 4);
        t->c1w = TokGetU16(buf, t->p + 8);
        t->c2w = TokGetU16(buf, t->p + 10);
    } else {
        // A single cell is read as an area of one cell, with the same column word for both ends,
        // so the rules need no separate case and MaskOf gives both ends the same flags.
        t->a.firstRow = t->a.lastRow = TokGetRow(buf, t->p);
        t->c1w = t->c2w = TokGetU16(buf, t->p + 4);
    }
    t->a.firstColumn = i32(t->c1w & TokColumnField);
    t->a.lastColumn = i32(t->c2w & TokColumnField);
}

u32 MaskOf(const RefToken& t) {
    // The row's relative flag is also kept in the column word; the row field has no flags of its
    // own.
    return ((t.c1w & TokRowRelative) ? PartFirstRow : 0u) | ((t.c1w & TokColumnRelative) ? PartFirstColumn : 0u) |
           ((t.c2w & TokRowRelative) ? PartLastRow : 0u) | ((t.c2w & TokColumnRelative) ? PartLastColumn : 0u);
}

// Writes the Area back, each column word keeping its own two flags.
void WriteRef(ByteBuf* buf, const RefToken& t, const Area& a) {
    // Each value is masked before the flags are joined, so an oversized or negative column cannot
    // spill into the flag bits.
    const u32 row1 = u32(a.firstRow) & TokRowField, row2 = u32(a.lastRow) & TokRowField;
    const u32 col1 = (u32(a.firstColumn) & TokColumnField) | (t.c1w & TokRelativeFlags);
    const u32 col2 = (u32(a.lastColumn) & TokColumnField) | (t.c2w & TokRelativeFlags);
    TokPutU32(buf, t.p, row1);
    if (t.isArea) {
        TokPutU32(buf, t.p + 4, row2);
        TokPutU16(buf, t.p + 8, col1);
        TokPutU16(buf, t.p + 10, col2);
    } else {
        TokPutU16(buf, t.p + 4, col1);
    }
}

// tRef, tArea +6; tRef3d, tArea3d +2; the class bits stay.
void MakeErrorForm(ByteBuf* buf, const RefToken& t) {
    // The based forms are left as they are. For the others just the id changes; the old rows and
    // columns stay in the token.
    if (t.base == tRefN || t.base == tAreaN) return;
    const u8 id = buf->data[t.off];
    TokPutByte(buf, t.off, u32(id + (t.is3d ? 2 : 6)));
}

// The walk: calls visit(token) for every reference token.
template <class F> void ForEachRef(TokenArray* tokens, F visit) {
    ByteBuf* buf = &tokens->bytes;
    for (i32 off = 0; off < tokens->tokenBytes;) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (IsRefBase(base)) {
            RefToken t;
            ReadRef(buf, off, &t);
            visit(t);
        }
        // The step is measured after visit has run, so visit may rewrite the token in place.
        // RefToken is a copy, and changes to it reach the buffer only through the write functions.
        off = TokenEnd(buf, off) + 1;
    }
}

const char16_t* BookFileName(const Workbook* b) {
    const char16_t* name = b->fileName != nullptr ? b->fileName : u"";
    // Each backslash moves the start on, so the text after the last one is left; a name without a
    // backslash is returned whole.
    for (const char16_t* p = name; *p != 0; ++p)
        if (*p == u'\\') name = p + 1;
    return name;
}

const ExternSheet* ExternSheetAt(const Workbook* b, i32 index) {
    return index >= 0 && index < b->externSheets.count ? b->externSheets.data[index] : nullptr;
}
// A null extern sheet is accepted and gives null, so the result of ExternSheetAt can be passed on
// unchecked.
const ExternBook* ExternBookOf(const Workbook* b, const ExternSheet* xs) {
    return xs != nullptr && xs->book >= 0 && xs->book < b->externBooks.count ? b->externBooks.data[xs->book] : nullptr;
}

// The resolved extern sheet names exactly (book, sheet).
i32 ResolvesToSheet(i32 book, i32 sheet, i32 externSheet) {
    SheetSpan span{book, 0, 0, 0};
    if (!ResolveExternSheet(externSheet, &span)) return 0;
    // Both ends must be the one sheet: a reference that spans sheets 1 to 3 does not match sheet 2
    // and is not adjusted.
    return span.book == book && span.firstSheet == sheet && span.lastSheet == sheet;
}

// Cell and object formulas: the own-book entry, or an external-book entry
// whose file name is this workbook's, then resolved.
i32 CellExternSheetEdited(i32 book, i32 editedSheet, i32 externSheet) {
    const Workbook* b = BookAt(book);
    const ExternSheet* xs = b != nullptr ? ExternSheetAt(b, externSheet) : nullptr;
    const ExternBook* eb = b != nullptr ? ExternBookOf(b, xs) : nullptr;
    if (eb == nullptr) return 0;
    // Book number 1 needs no name test, 0 must match this workbook's file name regardless of case,
    // and any other number is refused.
    if (eb->bookNumber == 0) {
        if (_wcsicmp(EncodedPathFileName(eb->path), BookFileName(b)) != 0) return 0;
    } else if (eb->bookNumber != 1) {
        return 0;
    }
    return ResolvesToSheet(book, editedSheet, externSheet);
}

void WriteBack(ByteBuf* buf, const RefToken& t, const Area& x, i32 changed, i32 deleted, i32* any) {
    // Deletion counts only together with changed, and any is set but not cleared, so it gathers
    // the result over all tokens of a formula.
    if (!changed) return;
    *any = 1;
    if (deleted)
        MakeErrorForm(buf, t);
    else
        WriteRef(buf, t, x);
}

} // namespace

// The flags are only ever set here, so the caller must start them at 0. On a deletion x keeps its
// old value.
void AdjustArea(const CellShift& s, Area* x, i32* changed, i32* deleted) {
    const Area before = *x;
    const i32 code = ApplyCornerRule(s, x, Keep{});
    if (code == 15) {
        *changed = 1;
        *deleted = 1;
        return;
    }
    // The areas are compared because a code from the table can still leave the same area, for
    // instance when ShiftFor has made the distance 0.
    if (!AreasEqual(x, &before)) *changed = 1;
}

void AdjustBasedArea(const CellShift& s, Area* x, i32* changed, i32* deleted, u32 mask, CellPos base) {
    const i32 baseRow = base.row, baseCol = base.column;
    const Area d = Moved(s);
    // Relative parts are stored as distances from the base. Adding the base gives the sheet
    // position that the rule needs, and the mask wraps negative distances into the field's range;
    // absolute parts are not touched.
    auto rebase = [&](i32 sign) {
        if (mask & PartFirstRow) x->firstRow = (x->firstRow + sign * baseRow) & TokRowField;
        if (mask & PartLastRow) x->lastRow = (x->lastRow + sign * baseRow) & TokRowField;
        if (mask & PartFirstColumn) x->firstColumn = (x->firstColumn + sign * baseCol) & TokColumnField;
        if (mask & PartLastColumn) x->lastColumn = (x->lastColumn + sign * baseCol) & TokColumnField;
    };
    rebase(1);
    // The base is looked up in the landing area, so it must be the formula's position after the
    // shift.
    const bool baseMoved = InArea(d, baseRow, baseCol) != 0;
    const Area before = *x;
    // When the base has moved, an unchanged distance already leads to the moved target, so the
    // rule must not shift the relative parts a second time.
    const Keep keep = baseMoved ? Keep{(mask & PartFirstRow) != 0, (mask & PartLastRow) != 0,
                                       (mask & PartFirstColumn) != 0, (mask & PartLastColumn) != 0}
                                : Keep{};
    const i32 code = ApplyCornerRule(s, x, keep);
    if (code == 15) {
        if (StripDeletesRelative(s, mask)) {
            *changed = 1;
            *deleted = 1;
        }
        // The rule left the area alone, so taking the base off again restores the stored
        // distances.
        rebase(-1);
        return;
    }
    // For example, a formula moved from row 9 to row 12 with the distance -7 now reads as row 5,
    // though it meant row 2. Taking off 3 gives row 2 again, and the stored distance becomes -10.
    if (!TableChanges(code) && baseMoved) {
        // The rule leaves the target alone but the base moved: the relative
        // parts move back so that they keep pointing at the same cells.
        if (mask & PartFirstRow) x->firstRow -= s.dRow;
        if (mask & PartLastRow) x->lastRow -= s.dRow;
        if (mask & PartFirstColumn) x->firstColumn -= s.dCol;
        if (mask & PartLastColumn) x->lastColumn -= s.dCol;
    }
    // Both areas are sheet positions here; the comparison has to come before the base is taken
    // off, because before was copied after it was added.
    if (!AreasEqual(x, &before)) *changed = 1;
    rebase(-1);
}

void AdjustNameArea(const CellShift& s, Area* x, i32* changed, i32* deleted, u32 mask) {
    const Area before = *x;
    // A name has no base cell here, so its relative parts stay exactly as stored and the rule
    // changes just the absolute ones.
    const Keep keep{(mask & PartFirstRow) != 0, (mask & PartLastRow) != 0, (mask & PartFirstColumn) != 0,
                    (mask & PartLastColumn) != 0};
    const i32 code = ApplyCornerRule(s, x, keep);
    // With code 15 and relative parts in the moving direction, x is untouched and the comparison
    // below reports no change.
    if (code == 15 && StripDeletesRelative(s, mask)) {
        *changed = 1;
        *deleted = 1;
        return;
    }
    if (!AreasEqual(x, &before)) *changed = 1;
}

i32 IsNameExternSheetEdited(i32 book, i32 editedSheet, i32 externSheet) {
    const Workbook* b = BookAt(book);
    const ExternSheet* xs = b != nullptr ? ExternSheetAt(b, externSheet) : nullptr;
    const ExternBook* eb = b != nullptr ? ExternBookOf(b, xs) : nullptr;
    if (eb == nullptr) return 0;
    // For the book's own entry the stored sheet numbers are compared. For an entry that reaches
    // this workbook by file name they index that entry's own sheet names, so the comparison goes
    // through the names.
    if (eb->bookNumber == 1) return xs->firstSheet == editedSheet && xs->lastSheet == editedSheet;
    if (eb->bookNumber != 0 || _wcsicmp(EncodedPathFileName(eb->path), BookFileName(b)) != 0) return 0;
    const Sheet* edited = SheetAt(book, editedSheet);
    auto sheetName = [&](i32 i) -> const char16_t* {
        return i >= 0 && i < eb->sheetNames.count ? eb->sheetNames.data[i] : nullptr;
    };
    const char16_t* first = sheetName(xs->firstSheet);
    const char16_t* last = sheetName(xs->lastSheet);
    return edited != nullptr && first != nullptr && last != nullptr && _wcsicmp(first, edited->name) == 0 &&
           _wcsicmp(last, edited->name) == 0;
}

i32 AdjustFormulaRefs(i32 book, i32 editedSheet, i32 formulaSheet, TokenArray* tokens, const CellShift& s) {
    i32 any = 0;
    ByteBuf* buf = &tokens->bytes;
    ForEachRef(tokens, [&](RefToken& t) {
        // A 3-D reference is judged by the sheet it names, a plain one by the sheet the formula is
        // on.
        if (t.is3d ? !CellExternSheetEdited(book, editedSheet, i32(TokGetU16(buf, t.off + 1)))
                   : formulaSheet != editedSheet)
            return;
        i32 changed = 0, deleted = 0;
        AdjustArea(ShiftFor(s, t.a), &t.a, &changed, &deleted);
        WriteBack(buf, t, t.a, changed, deleted, &any);
    });
    return any;
}

i32 AdjustBasedFormulaRefs(i32 book, i32 editedSheet, i32 formulaSheet, TokenArray* tokens, const CellShift& s,
                           CellPos base) {
    i32 any = 0;
    ByteBuf* buf = &tokens->bytes;
    ForEachRef(tokens, [&](RefToken& t) {
        // Unlike AdjustFormulaRefs, this asks only what the extern sheet resolves to, not which
        // kind of book entry it goes through.
        if (t.is3d ? !ResolvesToSheet(book, editedSheet, i32(TokGetU16(buf, t.off + 1))) : formulaSheet != editedSheet)
            return;
        i32 changed = 0, deleted = 0;
        AdjustBasedArea(ShiftFor(s, t.a), &t.a, &changed, &deleted, MaskOf(t), base);
        WriteBack(buf, t, t.a, changed, deleted, &any);
    });
    return any;
}

i32 AdjustNameRefs(i32 book, i32 editedSheet, TokenArray* tokens, const CellShift& s) {
    i32 any = 0;
    ByteBuf* buf = &tokens->bytes;
    ForEachRef(tokens, [&](RefToken& t) {
        // A plain reference in a name is adjusted without any sheet test; a 3-D one must pass both
        // the entry test and the resolved one.
        if (t.is3d) {
            const i32 xs = i32(TokGetU16(buf, t.off + 1));
            if (!IsNameExternSheetEdited(book, editedSheet, xs) || !ResolvesToSheet(book, editedSheet, xs)) return;
        }
        i32 changed = 0, deleted = 0;
        AdjustNameArea(ShiftFor(s, t.a), &t.a, &changed, &deleted, MaskOf(t));
        WriteBack(buf, t, t.a, changed, deleted, &any);
    });
    return any;
}

// A null chart is ignored and empty formulas are skipped. The results of the adjustment are
// dropped, so the caller does not learn whether anything changed.
void AdjustChartSeriesRefs(i32 book, i32 editedSheet, Chart* chart, const CellShift& s) {
    if (chart == nullptr) return;
    for (i32 i = 0; i < chart->series.count; ++i) {
        ChartSeries* series = chart->series.data[i];
        TokenArray* formulas[] = {&series->nameFormula, &series->categoriesFormula, &series->valuesFormula,
                                  &series->sizesFormula};
        for (TokenArray* f : formulas)
            if (f->tokenBytes > 0) AdjustFormulaRefs(book, editedSheet, 0, f, s);
    }
}

i32 MarkExternSheetRefsDeleted(i32 externSheet, TokenArray* tokens) {
    i32 any = 0;
    ByteBuf* buf = &tokens->bytes;
    ForEachRef(tokens, [&](RefToken& t) {
        // The raw index is compared, so references through another entry for the same sheet are
        // not marked.
        if (!t.is3d || i32(TokGetU16(buf, t.off + 1)) != externSheet) return;
        MakeErrorForm(buf, t);
        any = 1;
    });
    return any;
}

namespace {

// Calls at(offset) for the stored index word of every reference to a name of
// the book itself (tName, and tNameX through the book's own entry).
template <class At> void ForEachOwnNameRef(i32 book, const TokenArray* tokens, At at) {
    const Workbook* b = BookAt(book);
    const ByteBuf* buf = &tokens->bytes;
    for (i32 off = 0; off < tokens->tokenBytes;) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (base == tName) {
            at(off + 1);
        } else if (base == tNameX && b != nullptr) {
            const ExternSheet* xs = ExternSheetAt(b, i32(TokGetU16(buf, off + 1)));
            const ExternBook* eb = ExternBookOf(b, xs);
            // In tNameX the extern sheet index comes first, so the name index lies two bytes
            // further on than in tName. References into other books are passed over, as their
            // numbers belong to another list.
            if (eb != nullptr && eb->bookNumber == 1) at(off + 3);
        }
        off = TokenEnd(buf, off) + 1;
    }
}

// The stored value is the index + 1; the low 16 bits carry it.
i32 NameIndexAt(const ByteBuf* buf, i32 at) { return i32(TokGetU32(buf, at) & 0xFFFF) - 1; }

} // namespace

// The result reports only references to the removed name itself; those that were just renumbered
// do not count.
i32 RenumberNameRefs(i32 book, TokenArray* tokens, i32 removed, i32 replacement) {
    ByteBuf* buf = &tokens->bytes;
    i32 redirected = 0;
    ForEachOwnNameRef(book, tokens, [&](i32 at) {
        const u32 stored = TokGetU32(buf, at);
        const i32 index = NameIndexAt(buf, at);
        i32 now = index;
        if (index == removed) {
            // The replacement is given in the numbering before the removal. With 3 removed and 5
            // as replacement, references to 3 become 4, and references to 7 become 6.
            now = replacement > removed ? replacement - 1 : replacement;
            redirected = 1;
        } else if (index > removed) {
            now = index - 1;
        }
        // The stored value is one above the index, and the upper 16 bits are carried over
        // unchanged.
        if (now != index) TokPutU32(buf, at, (stored & 0xFFFF0000u) | (u32(now + 1) & 0xFFFF));
    });
    return redirected;
}

i32 RemapNameRefs(i32 book, TokenArray* tokens, std::span<const i32> places, i32 pastEnd) {
    ByteBuf* buf = &tokens->bytes;
    const i32 known = i32(places.size());
    i32 changed = 0;
    ForEachOwnNameRef(book, tokens, [&](i32 at) {
        const u32 stored = TokGetU32(buf, at);
        const i32 index = NameIndexAt(buf, at);
        // Indexes beyond the table keep their order after pastEnd: with 4 places and pastEnd 6,
        // index 5 becomes 7. A stored 0 gives index -1 and is left alone. Each reference is mapped
        // once from its old index, so places may swap names.
        const i32 now = index < 0 ? index : index < known ? places[size_t(index)] : pastEnd + index - known;
        if (now == index) return;
        TokPutU32(buf, at, (stored & 0xFFFF0000u) | (u32(now + 1) & 0xFFFF));
        changed = 1;
    });
    return changed;
}

i32 RefersToNamesFrom(i32 book, const TokenArray* tokens, i32 first) {
    i32 refers = 0;
    ForEachOwnNameRef(book, tokens, [&](i32 at) { refers |= NameIndexAt(&tokens->bytes, at) >= first; });
    return refers;
}

// Only parts flagged relative move, and a distance of 0 counts as no move, so OffsetTokenRefs
// writes back nothing for absolute references.
i32 OffsetRelativeArea(i32 dRow, i32 dCol, Area* a, u32 mask) {
    i32 moved = 0;
    if ((mask & PartFirstRow) && dRow != 0) a->firstRow = (a->firstRow + dRow) % MaxRow, moved = 1;
    if ((mask & PartFirstColumn) && dCol != 0) a->firstColumn = (a->firstColumn + dCol) % MaxColumn, moved = 1;
    if ((mask & PartLastRow) && dRow != 0) a->lastRow = (a->lastRow + dRow) % MaxRow, moved = 1;
    if ((mask & PartLastColumn) && dCol != 0) a->lastColumn = (a->lastColumn + dCol) % MaxColumn, moved = 1;
    return moved;
}

i32 OffsetRefArea(Area* a, u32 mask, i32 dRow, i32 dCol) {
    // Both tests look at the area before it changes, so a reference to whole columns keeps all its
    // rows when the formula is copied down.
    return OffsetRelativeArea(SpansAllRows(*a) ? 0 : dRow, SpansAllColumns(*a) ? 0 : dCol, a, mask);
}

void OffsetTokenRefs(TokenArray* tokens, i32 dRow, i32 dCol) {
    ByteBuf* buf = &tokens->bytes;
    ForEachRef(tokens, [&](RefToken& t) {
        if (OffsetRefArea(&t.a, MaskOf(t), dRow, dCol)) WriteRef(buf, t, t.a);
    });
}

namespace {

// The extern-sheet index of (book, sheet) in book's own table; -1 when it
// cannot be made.
i32 OwnExternSheet(i32 book, i32 sheet) {
    const SheetSpan span{book, book, sheet, sheet};
    i32 index = -1;
    // The -1 for a failure is also the mark for "not made yet" in CutMove, so a failed attempt is
    // repeated at the next reference that needs the entry.
    return GetExternSheetForSpan(&span, &index) ? index : -1;
}

// One formula of the cut move.  formulaSheet -1: a formula without a sheet
// of its own (a name, a chart series), whose plain references are taken
// as references to the cut sheet only for names (asPlainSheet).
struct CutMove {
    i32 book, sheet, destSheet, dRow, dCol;
    Area cut;
    i32 destExtern; // the extern sheet of the destination, made on demand
};

i32 MoveCutTokens(CutMove* m, TokenArray* tokens, i32 formulaSheet) {
    i32 any = 0;
    ByteBuf* buf = &tokens->bytes;
    for (i32 off = 0; off < tokens->tokenBytes;) {
        const u8 base = TokenBaseId(buf->data[off]);
        if (base == tRef || base == tArea || base == tRef3d || base == tArea3d) {
            RefToken t;
            ReadRef(buf, off, &t);
            // With formulaSheet -1 a plain reference does not match the cut sheet, so only 3-D
            // references move in names and chart series.
            const i32 onCutSheet =
                t.is3d ? ResolvesToSheet(m->book, m->sheet, i32(TokGetU16(buf, off + 1))) : formulaSheet == m->sheet;
            // The reference must lie wholly inside the cut; one that merely overlaps it keeps its
            // address.
            if (onCutSheet && t.a.firstRow >= m->cut.firstRow && t.a.lastRow <= m->cut.lastRow &&
                t.a.firstColumn >= m->cut.firstColumn && t.a.lastColumn <= m->cut.lastColumn) {
                Area a = t.a;
                OffsetArea(&a, m->dRow, m->dCol);
                // The address is written before any bytes are inserted, because t.p holds the
                // field offsets of the shorter plain form.
                WriteRef(buf, t, a);
                const i32 targetsOwnSheet = formulaSheet == m->destSheet;
                if (t.is3d) {
                    if (m->destSheet != m->sheet) {
                        // The entry is requested only when a reference needs it and then shared by
                        // all later formulas, so a cut that nothing refers to asks for none.
                        if (m->destExtern < 0) m->destExtern = OwnExternSheet(m->book, m->destSheet);
                        if (m->destExtern >= 0) TokPutU16(buf, off + 1, u32(m->destExtern));
                    }
                } else if (!targetsOwnSheet) {
                    // A plain reference now names another sheet: it becomes
                    // the 3-D form (two bytes longer).
                    if (m->destExtern < 0) m->destExtern = OwnExternSheet(m->book, m->destSheet);
                    if (m->destExtern >= 0 && TokInsertU16(buf, off + 1, u32(m->destExtern))) {
                        // The id is read again through buf->data after the insertion rather than
                        // from an earlier pointer. Its class bits are kept and just the base part
                        // becomes the 3-D form.
                        const u8 id = buf->data[off];
                        TokPutByte(buf, off,
                                   u32((id & TokClassBits) | ((base == tRef ? tRef3d : tArea3d) & TokBaseBits)));
                        // The token length must grow with the token, since it ends this walk and
                        // marks where the extra data begins.
                        tokens->tokenBytes += 2;
                    }
                }
                any = 1;
            }
        }
        off = TokenEnd(buf, off) + 1;
    }
    return any;
}

} // namespace

i32 MoveCutReferences(i32 book, i32 sheet, const Area* cut, i32 destSheet, i32 dRow, i32 dCol) {
    // Formulas that changed have their precedents made again and need
    // calculation; the caller recalculates once the paste is done.
    Workbook* b = BookAt(book);
    if (b == nullptr || cut == nullptr) return 0;
    // One CutMove serves the whole workbook; the final -1 means that the destination's extern
    // sheet has not been looked up yet.
    CutMove m{book, sheet, destSheet, dRow, dCol, *cut, -1};
    i32 any = 0;
    for (i32 i = 0; i < b->sheets.count; ++i) {
        Sheet* s = b->sheets.data[i];
        if (IsChartSheet(s)) {
            Chart* chart = static_cast<Chart*>(s->content);
            for (i32 k = 0; chart != nullptr && k < chart->series.count; ++k) {
                ChartSeries* cs = chart->series.data[k];
                TokenArray* fs[] = {&cs->nameFormula, &cs->categoriesFormula, &cs->valuesFormula, &cs->sizesFormula};
                for (TokenArray* f : fs)
                    if (f->tokenBytes > 0) any |= MoveCutTokens(&m, f, -1);
            }
            continue;
        }
        SheetGrid* g = SheetGridOf(s);
        if (g == nullptr) continue;
        for (i32 c = 0; c < g->cells.count; ++c) {
            Cell* cell = g->cells.data[c];
            if (!CellHasFormula(cell)) continue;
            // Formulas inside the cut range itself are not touched here.
            if (i == sheet && AreaContainsCell(cut, cell->row, cell->column)) continue;
            if (MoveCutTokens(&m, &CellFormulaPart(cell)->tokens, i)) {
                any = 1;
                // The precedents are scanned after the tokens were rewritten, so that they come
                // from the new addresses.
                if (IsWorksheet(s)) ScanFormulaPrecedents(cell);
                SetCellCalcNeeded(book, i, cell);
            }
        }
        for (i32 k = 0; k < g->drawingObjects.count; ++k) {
            DrawingObject* o = g->drawingObjects.data[k];
            // An object's own formulas count as being on its sheet, so their plain references can
            // move too, while the series of its chart are walked with -1.
            for (TokenArray& f : o->formulas)
                if (f.tokenBytes > 0) any |= MoveCutTokens(&m, &f, i);
            if (o->chart != nullptr) {
                for (i32 n = 0; n < o->chart->series.count; ++n) {
                    ChartSeries* cs = o->chart->series.data[n];
                    TokenArray* fs[] = {&cs->nameFormula, &cs->categoriesFormula, &cs->valuesFormula,
                                        &cs->sizesFormula};
                    for (TokenArray* f : fs)
                        if (f->tokenBytes > 0) any |= MoveCutTokens(&m, f, -1);
                }
            }
        }
    }
    for (i32 i = 0; i < b->names.count; ++i) {
        DefinedName* n = b->names.data[i];
        if (n->formula.tokenBytes > 0 && MoveCutTokens(&m, &n->formula, -1)) {
            // A name is marked dirty only when one of its references really moved.
            n->dirty = 1;
            any = 1;
        }
    }
    return any;
}
