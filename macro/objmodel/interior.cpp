// The fill and the borders of cells: Interior, Border and Borders.  Reads
// look at the cell formats; writes are one FormatChange over the Area.
#include "editing/rangeformat.h"
#include "foundation/cellformat.h"
#include "macro/objmodel/internal.h"
#include "macro/language/tokencode.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

// The getter of a colour index returns this for a place without a format of its own, and the
// setters take it, like 0, as the request to remove the pattern.
constexpr i32 XlNone = -4142;
constexpr i32 XlAutomatic = -4105;
// Same number as XlAutomatic, in another role: it is what LineStyle reads when the sides differ.
// Written back, StyleFromLineStyle accepts it and stores BorderThin, so copying a mixed LineStyle
// onto the same range makes its lines thin.
constexpr i32 MixedLineStyle = -4105;

// The two window colours are fixed at black and white and are tested first, so they never go
// through the workbook's palette. Any other index at or beyond PaletteSize gives 0, which is
// black, instead of reading past the table.
COLORREF FormatRgb(const Workbook* b, u32 index) {
    if (index == PaletteWindowText) return 0x000000;
    if (index == PaletteWindowBackground) return 0xFFFFFF;
    return index < PaletteSize ? b->palette[index] : 0;
}

// A change of format too large to make stops the procedure with Out of
// memory, the range as it was.
void ApplyChange(MacroContext* c, const RangeTarget& t, FormatChange* change) {
    // A sheet without a grid has no cells to format: the write is dropped there without an error.
    // Only a failed ApplyFormatToRange raises one.
    if (SheetGridOf(t.sheet) != nullptr && !ApplyFormatToRange(t.bookIndex, t.sheetIndex, &t.area, change))
        RaiseError(c, ErrOutOfMemory);
    // Runs after success, failure and the skipped sheet alike, so a setter hands its change over
    // and has nothing left to clear.
    ClearFormatChange(change);
}

// ---- Interior of a range ---------------------------------------------------------------

// The format the first place shows: its cell's, else its column's or its
// row's; null for a place without a cell that shows the sheet's default.
const CellFormat* FirstCellFormat(const RangeTarget& t) {
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return nullptr;
    const Cell* cell = FindCell(g, t.area.firstRow, t.area.firstColumn);
    // A stored cell's own format wins. Without a cell the format comes from the column runs and
    // the rows, so a coloured empty column still reads as coloured.
    const i32 index = cell != nullptr ? i32(cell->format)
                                      : PositionFormatIndex(&g->columnRuns, &g->rows, t.area.firstRow, t.area.firstColumn);
    // Index 0 counts as no format only where no cell is stored; a stored cell with format 0 still
    // returns entry 0 of the table. The bounds test keeps an index outside the workbook's format
    // table from being followed.
    if ((cell == nullptr && index == 0) || index < 0 || index >= t.book->cellFormats.count) return nullptr;
    return t.book->cellFormats.data[index];
}

// These values are template arguments of InteriorGet and InteriorLet. The last one is handled by
// the default branch of both switches, so a new property needs its own case, or it would act as
// PatternColorIndex.
enum InteriorProperty : i32 {
    InteriorColor,
    InteriorColorIndex,
    InteriorPattern,
    InteriorPatternColor,
    InteriorPatternColorIndex
};

// The property is a template argument because the accessor tables hold plain function pointers
// that take only the context and the variable. Only the first cell of the area is read, so a range
// of mixed fills reports the fill of its top left cell. When the range is gone the result is 0
// with the error pending.
template <i32 Property> i32 InteriorGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const CellFormat* f = FirstCellFormat(t);
    switch (Property) {
        case InteriorColor: return f != nullptr ? i32(FormatRgb(t.book, f->patternColour)) : 0xFFFFFF;
        // Undoes the shift of FillIndexOf: palette entry 10 reads as colour index 3. The cast
        // comes before the subtraction so that an entry below 7 gives a negative number and does
        // not wrap around as unsigned.
        case InteriorColorIndex: return f != nullptr ? i32(f->patternColour) - 7 : XlNone;
        case InteriorPattern: return f != nullptr ? i32(f->fillPattern) : 0;
        case InteriorPatternColor: return f != nullptr ? i32(FormatRgb(t.book, f->backgroundColour)) : 0;
        default: return f != nullptr ? i32(f->backgroundColour) - 7 : XlNone;
    }
}

// A colour index of a cell format: 1 to 56 are palette entries 8 to 63,
// anything else automatic.
i32 FillIndexOf(i32 value) { return value >= 1 && value <= 56 ? value + 7 : value == XlAutomatic ? 9 : -1; }

// Marks only the slots the property touches; the cells keep the rest of their format. Nothing is
// marked before the range is resolved, so a deleted sheet leaves just the pending error.
template <i32 Property> void InteriorLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return;
    FormatChange change{};
    // Only the low 24 bits are a colour. A value of -1 becomes 0xFFFFFF, white, and 0x010000FF
    // becomes 0x0000FF.
    const COLORREF rgb = COLORREF(u32(value) & 0xFFFFFF);
    switch (Property) {
        case InteriorColor: SetFormatChange(&change, FmtPatternForeground, PaletteNearestInTable(t.book, rgb)); break;
        case InteriorColorIndex:
            // No colour means no fill: pattern 0 is stored and the colour slots are left alone.
            if (value == XlNone || value == 0) {
                SetFormatChange(&change, FmtPattern, 0);
            } else {
                // A colour index sets the whole fill and not just its colour, so a cell without a
                // pattern shows it too. Value 3 stores pattern 1, foreground 10 and background -1,
                // and the getter then gives 10 - 7 = 3 again.
                SetFormatChange(&change, FmtPattern, 1);
                SetFormatChange(&change, FmtPatternForeground, FillIndexOf(value));
                SetFormatChange(&change, FmtPatternBackground, -1);
            }
            break;
        case InteriorPattern: SetFormatChange(&change, FmtPattern, XlPatternCode(value)); break;
        case InteriorPatternColor:
            // The workbook stores palette indexes, not free colours, so the nearest entry is kept
            // and reading the property back can give a slightly different colour from the one
            // written.
            SetFormatChange(&change, FmtPatternBackground, PaletteNearestInTable(t.book, rgb));
            break;
        default:
            // Clears the pattern itself, not only its second colour, so the fill disappears as it
            // does with ColorIndex.
            if (value == XlNone || value == 0)
                SetFormatChange(&change, FmtPattern, 0);
            else
                SetFormatChange(&change, FmtPatternBackground, FillIndexOf(value));
            break;
    }
    ApplyChange(c, t, &change);
}

// ---- Borders -----------------------------------------------------------------------------

// Style codes to LineStyle and Weight.
i32 LineStyleOf(u32 style) {
    switch (style) {
        case 0: return -4118;
        case 1:
        case 2:
        case 5:
        case 7: return 1;
        case 3:
        case 8: return -4115;
        case 4: return -4142;
        case 6: return -4119;
        case 9:
        case 10: return 4;
        case 11:
        case 12: return 5;
        default: return 13;
    }
}

// The flag borders is 1 for the Borders collection and 0 for a single Border. It matters only for
// code 7, which reads as weight 1 through the collection and as 2 through one border.
i32 WeightOf(u32 style, i32 borders) {
    switch (style) {
        case 0: return 0;
        case 2:
        case 8:
        case 10:
        case 12: return -4138;
        case 5: return 4;
        case 7: return borders ? 1 : 2;
        default: return 2;
    }
}

// LineStyle and Weight are both kept in the one style code of a side, so the later write wins:
// LineStyle 1 stores BorderThin even on a side that was thick. An unlisted value returns 0 and
// leaves the output untouched, and WriteValue turns that into the error.
i32 StyleFromLineStyle(i32 value, i32* style) {
    switch (value) {
        case -4118: *style = BorderNone; return 1;
        case 1:
        case -4105:
        case -4124:
        case -4125:
        case -4126: *style = BorderThin; return 1;
        case -4115: *style = BorderDashed; return 1;
        case -4142: *style = BorderDotted; return 1;
        case -4119: *style = BorderDouble; return 1;
        case 4: *style = BorderDashDot; return 1;
        case 5: *style = BorderDashDotDot; return 1;
        case 13: *style = BorderSlantDashDot; return 1;
        default: return 0;
    }
}

// The counterpart of WeightOf, with the same flag: weight 1 stores BorderHair through Borders but
// BorderThin through a single Border. The former line style of the side is not consulted.
i32 StyleFromWeight(i32 value, i32 borders, i32* style) {
    switch (value) {
        case 1: *style = borders ? BorderHair : BorderThin; return 1;
        case 2: *style = BorderThin; return 1;
        case -4138: *style = BorderMedium; return 1;
        case 4: *style = BorderThick; return 1;
        default: return 0;
    }
}

enum Side : i32 { SideTop, SideBottom, SideLeft, SideRight };

void SideOf(const CellFormat* f, i32 side, u32* style, u32* colour) {
    switch (side) {
        case SideTop: *style = f->topStyle, *colour = f->topColour; break;
        case SideBottom: *style = f->bottomStyle, *colour = f->bottomColour; break;
        case SideLeft: *style = f->leftStyle, *colour = f->leftColour; break;
        default: *style = f->rightStyle, *colour = f->rightColour; break;
    }
}

// Null stands for an index outside the workbook's format table; CommonSideValue passes over such a
// cell instead of counting it as a difference.
const CellFormat* EffectiveFormat(const RangeTarget& t, const SheetGrid* g, i32 row, i32 col) {
    const i32 index = GetCellFormatIndex(g, row, col);
    return index >= 0 && index < t.book->cellFormats.count ? t.book->cellFormats.data[index] : nullptr;
}

// The cells and side a border index reads: rows and columns of the Area,
// and the side; 0 for an index that reads nothing (the mixed result).
i32 BorderCells(const Area& a, i32 index, Area* cells, i32* side) {
    *cells = a;
    // For an area of columns 2 to 5, index 7 reads the left sides of column 2 only, index 1 the
    // left sides of columns 2 to 5, and index 10 the right sides of column 5. The sides chosen
    // here have to agree with the slots BorderLet marks for the same index, or a border would read
    // back differently from how it was written.
    switch (index) {
        case 1: *side = SideLeft; return 1;
        case 2:
        case 10: cells->firstColumn = a.lastColumn, *side = SideRight; return 1;
        case 3: *side = SideTop; return 1;
        case 4:
        case 9: cells->firstRow = a.lastRow, *side = SideBottom; return 1;
        case 7: cells->lastColumn = a.firstColumn, *side = SideLeft; return 1;
        case 8: cells->lastRow = a.firstRow, *side = SideTop; return 1;
        case 11:
            // An inner vertical line is read as the left side of the column after it, so columns 2
            // to 5 are read from 3 to 5. A single column has no inner line and would give an empty
            // span starting after its end.
            if (a.firstColumn == a.lastColumn) return 0;
            cells->firstColumn = a.firstColumn + 1, *side = SideLeft;
            return 1;
        case 12:
            // The same for inner horizontal lines, read as the top sides of the rows from the
            // second on.
            if (a.firstRow == a.lastRow) return 0;
            cells->firstRow = a.firstRow + 1, *side = SideTop;
            return 1;
        default: return 0;
    }
}

// Very large areas are read over their stored cells and formatted runs
// only: every other position shares the format of its column run.
constexpr i64 kCellWalkLimit = 1 << 20;

// The common value (style when wantStyle, else colour) over the cells and
// the sides; 0 when the cells differ.
i32 CommonSideValue(const RangeTarget& t, const Area& cells, const i32* sides, i32 sideCount, i32 wantStyle,
                    u32* value) {
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return 0;
    i32 have = 0;
    u32 first = 0;
    // One factor is widened first because a full sheet has 1048576 * 16384 = 17179869184 cells,
    // more than 32 bits hold.
    const i64 count = i64(cells.lastRow - cells.firstRow + 1) * (cells.lastColumn - cells.firstColumn + 1);
    const i32 lastRow = count > kCellWalkLimit
                            ? (cells.firstRow + 1 < cells.lastRow ? cells.firstRow + 1 : cells.lastRow)
                            : cells.lastRow;
    for (i32 r = cells.firstRow; r <= lastRow; ++r)
        for (i32 col = cells.firstColumn; col <= cells.lastColumn; ++col) {
            const CellFormat* f = EffectiveFormat(t, g, r, col);
            if (f == nullptr) continue;
            for (i32 i = 0; i < sideCount; ++i) {
                u32 style = 0, colour = 0;
                SideOf(f, sides[i], &style, &colour);
                const u32 v = wantStyle ? style : colour;
                // The first side seen sets the value to match, with a flag of its own because 0 is
                // a valid style and a valid colour.
                if (!have) {
                    first = v;
                    have = 1;
                } else if (v != first) {
                    // One difference settles the answer, so the walk ends here. The output has not
                    // been written yet and keeps the caller's value.
                    return 0;
                }
            }
        }
    *value = first;
    // Still 0 when no cell had a usable format, which callers treat just like differing cells.
    return have;
}

// The order matters: BorderGet, BordersGet and MarkSlot test for >= BorderLineStyle to tell style
// from colour, so the two colour properties must stay ahead of the two style ones.
enum BorderProperty : i32 { BorderColor, BorderColorIndex, BorderLineStyle, BorderWeight };

// Does for a Border what ResolveLiveRange does for the range objects, and also takes the border
// index out of the payload. Gone records are reported before a bad index, and the target may only
// be used when the result is 1.
i32 ResolveBorderTarget(MacroContext* c, MacroVariable* p, RangeTarget* t, i32* index) {
    PayloadRecords records;
    ResolveBorder(p, &records, index);
    *t = TargetOf(records);
    if (t->bookIndex < 0 || t->sheetIndex < 0 || t->sheet == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    if (*index < 1 || *index > 12) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    return 1;
}

// Turns the raw value of the getters into what the macro sees. Differing sides give -4105 for
// LineStyle and 0 for the other properties, without an error.
i32 ValueOfSides(MacroContext* c, const RangeTarget& t, i32 property, i32 found, u32 value, i32 borders) {
    const i32 style = property == BorderLineStyle || property == BorderWeight;
    if (!found) return property == BorderLineStyle ? MixedLineStyle : 0;
    // Style codes end at 13. The test is limited to the style properties because a palette index
    // may well be larger.
    if (style && value > 13) {
        RaiseError(c, ErrInvalidCall);
        return 0;
    }
    switch (property) {
        case BorderColor: return i32(FormatRgb(t.book, value));
        // Border colour indexes are the stored palette indexes without the shift by 7 that
        // Interior uses; WriteValue stores them the same way, so 10 reads back as 10.
        case BorderColorIndex: return i32(value);
        case BorderLineStyle: return LineStyleOf(value);
        default: return WeightOf(value, borders);
    }
}

template <i32 Property> i32 BorderGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    i32 index = 0;
    if (!ResolveBorderTarget(c, p, &t, &index)) return 0;
    Area cells{};
    i32 side = 0;
    u32 value = 0;
    // The && skips the walk when the index names no cells, such as 11 on a single column, and the
    // property then reads as mixed.
    const i32 found = BorderCells(t.area, index, &cells, &side) &&
                      CommonSideValue(t, cells, &side, 1, Property >= BorderLineStyle, &value);
    return ValueOfSides(c, t, Property, found, value, 0);
}

// Compares the four sides of each cell and not the outline of the range. A block of 2 by 2 cells
// with only an outer frame has bare inner sides, so its LineStyle reads as -4105.
template <i32 Property> i32 BordersGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const i32 sides[4] = {SideTop, SideLeft, SideBottom, SideRight};
    u32 value = 0;
    const i32 found = CommonSideValue(t, t.area, sides, 4, Property >= BorderLineStyle, &value);
    return ValueOfSides(c, t, Property, found, value, 1);
}

// The value a write stores: a style code or a palette index; 0 with error 5.
i32 WriteValue(MacroContext* c, const RangeTarget& t, i32 property, i32 value, i32 borders, i32* out) {
    switch (property) {
        case BorderColor: *out = PaletteNearestInTable(t.book, COLORREF(u32(value) & 0xFFFFFF)); return 1;
        case BorderColorIndex:
            if (value < 0 || value > 65) {
                RaiseError(c, ErrInvalidCall);
                return 0;
            }
            *out = value;
            return 1;
        case BorderLineStyle:
            if (StyleFromLineStyle(value, out)) return 1;
            break;
        default:
            if (StyleFromWeight(value, borders, out)) return 1;
            break;
    }
    RaiseError(c, ErrInvalidCall);
    return 0;
}

// Relies on the layout of the format slots: the colour of a side comes directly after its style,
// so stylePair + 1 is the colour slot. Reordering those slots would send colours to the wrong
// place.
void MarkSlot(FormatChange* change, i32 stylePair, i32 property, i32 value) {
    SetFormatChange(change, property >= BorderLineStyle ? stylePair : stylePair + 1, value);
}

template <i32 Property> void BorderLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    i32 index = 0, stored = 0;
    if (!ResolveBorderTarget(c, p, &t, &index)) return;
    if (!WriteValue(c, t, Property, value, 0, &stored)) return;
    FormatChange change{};
    // Indexes 1 and 3 also mark the inner lines because they stand for the left or top side of
    // every cell in the range, as BorderCells reads them. The others mark a single slot; 5 and 6
    // pass the index check but mark none, so their change goes out empty.
    switch (index) {
        case 1:
            MarkSlot(&change, FmtLeftStyle, Property, stored),
                MarkSlot(&change, FmtInnerVerticalStyle, Property, stored);
            break;
        case 3:
            MarkSlot(&change, FmtTopStyle, Property, stored),
                MarkSlot(&change, FmtInnerHorizontalStyle, Property, stored);
            break;
        case 2:
        case 10: MarkSlot(&change, FmtRightStyle, Property, stored); break;
        case 4:
        case 9: MarkSlot(&change, FmtBottomStyle, Property, stored); break;
        case 7: MarkSlot(&change, FmtLeftStyle, Property, stored); break;
        case 8: MarkSlot(&change, FmtTopStyle, Property, stored); break;
        case 11: MarkSlot(&change, FmtInnerVerticalStyle, Property, stored); break;
        case 12: MarkSlot(&change, FmtInnerHorizontalStyle, Property, stored); break;
        default: break;
    }
    ApplyChange(c, t, &change);
}

template <i32 Property> void BordersLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    i32 stored = 0;
    // The order counts: WriteValue looks up the nearest colour in the palette of t.book, which is
    // only set once the range has been resolved.
    if (!ResolveLiveRange(c, p, &t) || !WriteValue(c, t, Property, value, 1, &stored)) return;
    FormatChange change{};
    // The four edges and both inner lines get the same value, so each side of each cell agrees
    // afterwards and BordersGet finds a common value.
    for (i32 pair :
         {FmtTopStyle, FmtLeftStyle, FmtBottomStyle, FmtRightStyle, FmtInnerVerticalStyle, FmtInnerHorizontalStyle})
        MarkSlot(&change, pair, Property, stored);
    ApplyChange(c, t, &change);
}

// ---- Members ------------------------------------------------------------------------------

// The object of a member call on a range-based object, which must have the
// given kind (13 otherwise) and a live range; null with the error pending.
MacroVariable* FetchRangeKindObject(MacroContext* c, MacroToken required, RangeTarget* t) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return nullptr;
    MacroVariable* self = ObjectOf(c, o);
    if (self == nullptr || self->currentType != required) {
        RaiseError(c, ErrTypeMismatch);
        return nullptr;
    }
    return ResolveLiveRange(c, self, t) ? self : nullptr;
}

// A property of a range-based object: the object must have the given kind.
void PushFromRangeKind(MacroContext* c, MacroToken required, MacroToken kind, i32 border) {
    RangeTarget t;
    MacroVariable* self = FetchRangeKindObject(c, required, &t);
    if (self == nullptr) return;
    if (border)
        PushBorderProperty(c, self, kind, kind);
    else
        PushRangeProperty(c, self, kind, kind);
}

// The parent is a new Range object over the same area of the same sheet, built from the resolved
// target.
void PushParentRange(MacroContext* c, MacroToken required) {
    RangeTarget t;
    if (FetchRangeKindObject(c, required, &t) != nullptr)
        PushRange(c, MacroClassRange, MacroClassRange, t.book, t.sheet, &t.area);
}

void InteriorColorMember(MacroContext* c) { PushFromRangeKind(c, KindRangeInterior, KindRangeInteriorColor, 0); }
void InteriorColorIndexMember(MacroContext* c) {
    PushFromRangeKind(c, KindRangeInterior, KindRangeInteriorColorIndex, 0);
}
void InteriorPatternMember(MacroContext* c) { PushFromRangeKind(c, KindRangeInterior, KindRangeInteriorPattern, 0); }
void InteriorPatternColorMember(MacroContext* c) {
    PushFromRangeKind(c, KindRangeInterior, KindRangeInteriorPatternColor, 0);
}
void InteriorPatternColorIndexMember(MacroContext* c) {
    PushFromRangeKind(c, KindRangeInterior, KindRangeInteriorPatternColorIndex, 0);
}
void InteriorParent(MacroContext* c) { PushParentRange(c, KindRangeInterior); }

void BorderColorMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorder, KindRangeBorderColor, 1); }
void BorderColorIndexMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorder, KindRangeBorderColorIndex, 1); }
void BorderLineStyleMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorder, KindRangeBorderLineStyle, 1); }
void BorderWeightMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorder, KindRangeBorderWeight, 1); }
void BorderParent(MacroContext* c) { PushParentRange(c, KindRangeBorder); }

void BordersColorMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorders, KindRangeBordersColor, 0); }
void BordersColorIndexMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorders, KindRangeBordersColorIndex, 0); }
void BordersLineStyleMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorders, KindRangeBordersLineStyle, 0); }
void BordersWeightMember(MacroContext* c) { PushFromRangeKind(c, KindRangeBorders, KindRangeBordersWeight, 0); }
void BordersParent(MacroContext* c) { PushParentRange(c, KindRangeBorders); }

// The count is the constant 6 whatever the range is; the object is fetched only to take the call's
// argument and to refuse extra ones.
void BordersCount(MacroContext* c) {
    MacroToken o;
    if (FetchObjectOnly(c, &o)) PushLong(c, MacroTypeLong, MacroTypeLong, 6);
}

// The first entry is the object, which has no name; the second lets a macro write Item(Index:=7).
const char16_t* const kItemNames[] = {nullptr, u"Index"};

void BordersItem(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 2, 2, kItemNames, a) || c->pendingError != 0) return;
    MacroVariable* self = ObjectOf(c, a[0]);
    RangeTarget t;
    if (!ResolveLiveRange(c, self, &t)) return;
    double x = 0;
    if (!MacroValueToDouble(c, a[1], &x)) return;
    // Written as a negated test so that a NaN is refused as well. Fractions are cut off in the
    // push below, so 12.9 selects border 12, while 0.5 and 13 are out of range.
    if (!(x >= 1 && x < 13)) {
        RaiseError(c, ErrSubscript);
        return;
    }
    PushBorder(c, MacroClassBorder, KindRangeBorder, RecordsOf(t), i32(x));
}

// clang-format off
const MemberRow kInteriorMembers[] = {
    {u"Application", MemberApplication}, {u"Color", InteriorColorMember}, {u"ColorIndex", InteriorColorIndexMember},
    {u"Creator", MemberCreator}, {u"Parent", InteriorParent}, {u"Pattern", InteriorPatternMember},
    {u"PatternColor", InteriorPatternColorMember}, {u"PatternColorIndex", InteriorPatternColorIndexMember},
    {u"Gradient", nullptr}, {u"InvertIfNegative", nullptr}, {u"PatternThemeColor", nullptr},
    {u"PatternTintAndShade", nullptr}, {u"ThemeColor", nullptr}, {u"TintAndShade", nullptr},
};
const MemberRow kBorderMembers[] = {
    {u"Application", MemberApplication}, {u"Color", BorderColorMember}, {u"ColorIndex", BorderColorIndexMember},
    {u"Creator", MemberCreator}, {u"LineStyle", BorderLineStyleMember}, {u"Parent", BorderParent},
    {u"Weight", BorderWeightMember}, {u"ThemeColor", nullptr}, {u"TintAndShade", nullptr},
};
// Value has the handler of LineStyle, so both names read and write the same property. The order of
// rows is free, since the index built from them is sorted by word.
const MemberRow kBordersMembers[] = {
    {u"Application", MemberApplication}, {u"Color", BordersColorMember}, {u"ColorIndex", BordersColorIndexMember},
    {u"Count", BordersCount}, {u"Creator", MemberCreator}, {u"Item", BordersItem},
    {u"LineStyle", BordersLineStyleMember}, {u"Parent", BordersParent}, {u"Value", BordersLineStyleMember},
    {u"Weight", BordersWeightMember}, {u"ThemeColor", nullptr}, {u"TintAndShade", nullptr},
};
// clang-format on

MemberIndex InteriorIndex, BorderIndex, BordersIndex;
// Whether the call's object is the interior of a conditional-format rule.
i32 IsRuleInterior(MacroContext* c) {
    // Only looks at the stack and takes nothing off, because the dispatcher chosen afterwards
    // needs the complete call. On top lies the marker with the argument count n, below it the n
    // arguments with the object deepest. With 5 entries and n = 2 the marker is at 4 and the
    // object at 5 - 1 - 2 = 2.
    const MacroTokenArray* stack = &c->stack;
    if (stack->count == 0 || !IsMacroArgCountMarker(stack->data[stack->count - 1])) return 0;
    const i32 n = i32(MacroCountOf(stack->data[stack->count - 1]));
    // Without an argument there is no object, and a count larger than the stack would make the
    // index below negative.
    if (n < 1 || stack->count < n + 1) return 0;
    const MacroVariable* v = ObjectOf(c, stack->data[stack->count - 1 - n]);
    return v != nullptr && v->currentType == KindFormatConditionInterior;
}

// Cell ranges and conditional-format rules share this one dispatcher slot, so the object decides
// which set of members runs. Anything not recognised as a rule's interior goes to the range
// members, whose handlers check the kind themselves.
void InteriorMembers(MacroContext* context, MacroToken word) {
    if (IsRuleInterior(context))
        RuleInteriorMembers(context, word);
    else
        RunMemberOf(context, InteriorIndex, word);
}
void BorderMembers(MacroContext* context, MacroToken word) { RunMemberOf(context, BorderIndex, word); }
void BordersMembers(MacroContext* context, MacroToken word) { RunMemberOf(context, BordersIndex, word); }

} // namespace

// Connects the two halves of a property. A call such as Interior.Color reaches InteriorMembers,
// whose handler pushes a variable of kind KindRangeInteriorColor; the entries made here under that
// kind lead on to InteriorGet and InteriorLet. A new property therefore needs a member row, a kind
// and both accessor entries.
void InstallInteriorClasses(MacroObjectModel* model) {
    BuildMemberIndex(&InteriorIndex, kInteriorMembers);
    BuildMemberIndex(&BorderIndex, kBorderMembers);
    BuildMemberIndex(&BordersIndex, kBordersMembers);
    model->members[MemberSlotInterior] = InteriorMembers;
    model->members[MemberSlotBorder] = BorderMembers;
    model->members[MemberSlotBorders] = BordersMembers;
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    model->intGet[slot(KindRangeInteriorColor)] = InteriorGet<InteriorColor>;
    model->intLet[slot(KindRangeInteriorColor)] = InteriorLet<InteriorColor>;
    model->intGet[slot(KindRangeInteriorColorIndex)] = InteriorGet<InteriorColorIndex>;
    model->intLet[slot(KindRangeInteriorColorIndex)] = InteriorLet<InteriorColorIndex>;
    model->intGet[slot(KindRangeInteriorPattern)] = InteriorGet<InteriorPattern>;
    model->intLet[slot(KindRangeInteriorPattern)] = InteriorLet<InteriorPattern>;
    model->intGet[slot(KindRangeInteriorPatternColor)] = InteriorGet<InteriorPatternColor>;
    model->intLet[slot(KindRangeInteriorPatternColor)] = InteriorLet<InteriorPatternColor>;
    model->intGet[slot(KindRangeInteriorPatternColorIndex)] = InteriorGet<InteriorPatternColorIndex>;
    model->intLet[slot(KindRangeInteriorPatternColorIndex)] = InteriorLet<InteriorPatternColorIndex>;
    model->intGet[slot(KindRangeBorderColor)] = BorderGet<BorderColor>;
    model->intLet[slot(KindRangeBorderColor)] = BorderLet<BorderColor>;
    model->intGet[slot(KindRangeBorderColorIndex)] = BorderGet<BorderColorIndex>;
    model->intLet[slot(KindRangeBorderColorIndex)] = BorderLet<BorderColorIndex>;
    model->intGet[slot(KindRangeBorderLineStyle)] = BorderGet<BorderLineStyle>;
    model->intLet[slot(KindRangeBorderLineStyle)] = BorderLet<BorderLineStyle>;
    model->intGet[slot(KindRangeBorderWeight)] = BorderGet<BorderWeight>;
    model->intLet[slot(KindRangeBorderWeight)] = BorderLet<BorderWeight>;
    // The Borders kinds reuse the BorderProperty values but go to BordersGet and BordersLet, which
    // work on the whole range and have no border index to resolve.
    model->intGet[slot(KindRangeBordersColor)] = BordersGet<BorderColor>;
    model->intLet[slot(KindRangeBordersColor)] = BordersLet<BorderColor>;
    model->intGet[slot(KindRangeBordersColorIndex)] = BordersGet<BorderColorIndex>;
    model->intLet[slot(KindRangeBordersColorIndex)] = BordersLet<BorderColorIndex>;
    model->intGet[slot(KindRangeBordersLineStyle)] = BordersGet<BorderLineStyle>;
    model->intLet[slot(KindRangeBordersLineStyle)] = BordersLet<BorderLineStyle>;
    model->intGet[slot(KindRangeBordersWeight)] = BordersGet<BorderWeight>;
    model->intLet[slot(KindRangeBordersWeight)] = BordersLet<BorderWeight>;
}
