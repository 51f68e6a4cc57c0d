// Range cell-format and layout members: protection, alignment, wrapping,
// rotation, merging, hidden rows and columns, column widths and row heights,
// the outline border and fitting.  Format writes go through one
// FormatChange applied to the whole Area; none records an undo step.
#include <cmath>
#include <cwchar>

#include "editing/autofilter.h"
#include "editing/rangeformat.h"
#include "editing/viewcmds.h"
#include "foundation/cellformat.h"
#include "foundation/memory.h"
#include "foundation/numberformatlist.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/cell.h"
#include "model/host.h"
#include "model/selection.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

// ---- Shared pieces ------------------------------------------------------------------

const CellFormat* TopLeftFormat(const RangeTarget& t) {
    // The sheet's grid may be null and the stored index may fall outside the format table; both
    // give null, so each caller has to supply its own default.
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return nullptr;
    const i32 index = GetCellFormatIndex(g, t.area.firstRow, t.area.firstColumn);
    return index >= 0 && index < t.book->cellFormats.count ? t.book->cellFormats.data[index] : nullptr;
}

// A change of format too large to make stops the procedure with Out of
// memory, the range as it was.
void ApplyOne(MacroContext* c, const RangeTarget& t, i32 pair, i32 value) {
    FormatChange change{};
    // The change is cleared after a failed apply as well as a successful one, so the error path
    // must not return early between these lines.
    SetFormatChange(&change, pair, value);
    if (!ApplyFormatToRange(t.bookIndex, t.sheetIndex, &t.area, &change)) RaiseError(c, ErrOutOfMemory);
    ClearFormatChange(&change);
}

// The property reference of a Range member without arguments.
void PushRangeKind(MacroContext* c, MacroToken kind) {
    // Only a reference is pushed here. The range is resolved to stop early on a dead one; the
    // value itself is read or written later by the accessor installed for the same kind, which
    // resolves the range again.
    MacroToken o;
    RangeTarget t;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* self = ObjectOf(c, o);
    if (ResolveLiveRange(c, self, &t)) PushRangeProperty(c, self, kind, kind);
}

// ---- Flags --------------------------------------------------------------------------

i32 FlagGet(MacroContext* c, MacroVariable* p, u32 flag) {
    // Reads the top-left cell alone, however large the range. The result is 0 or 1, or -1 when the
    // sheet has no grid; a cell without a usable format reads as 0.
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const CellFormat* f = TopLeftFormat(t);
    if (SheetGridOf(t.sheet) == nullptr) return -1;
    return f != nullptr && (f->flags & flag) != 0;
}

// Any nonzero value is stored as 1, so a macro's True, which arrives as -1, becomes 1 and not a
// stray bit pattern. A sheet without a grid is left alone with no error.
void FlagLet(MacroContext* c, MacroVariable* p, i32 pair, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    ApplyOne(c, t, pair, value != 0);
}

i32 RangeLockedGet(MacroContext* c, MacroVariable* p) { return FlagGet(c, p, CellFormatLocked); }
i32 RangeFormulaHiddenGet(MacroContext* c, MacroVariable* p) { return FlagGet(c, p, CellFormatFormulaHidden); }
i32 RangeWrapTextGet(MacroContext* c, MacroVariable* p) { return FlagGet(c, p, CellFormatWrapText); }
void RangeLockedLet(MacroContext* c, MacroVariable* p, i32 v) { FlagLet(c, p, FmtLocked, v); }
void RangeFormulaHiddenLet(MacroContext* c, MacroVariable* p, i32 v) { FlagLet(c, p, FmtFormulaHidden, v); }
void RangeWrapTextLet(MacroContext* c, MacroVariable* p, i32 v) { FlagLet(c, p, FmtWrap, v); }

// ---- Merging ------------------------------------------------------------------------

const Area* MergedAreaAt(const SheetGrid* g, i32 row, i32 col) {
    // Bounds are inclusive on all four sides, and the first area that contains the cell is
    // returned.
    for (i32 i = 0; i < g->mergedAreas.count; ++i) {
        const Area* m = g->mergedAreas.data[i];
        if (row >= m->firstRow && row <= m->lastRow && col >= m->firstColumn && col <= m->lastColumn) return m;
    }
    return nullptr;
}

// Gives 1 when every cell of the range lies in a merged area, 0 when none does and -1 for a
// mixture. A sheet without a grid also gives -1.
i32 RangeMergeCellsGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return -1;
    const Area& a = t.area;
    bool merged = false, plain = false;
    // Without merged areas the answer is known, which spares a walk over what may be whole rows or
    // columns.
    if (g->mergedAreas.count == 0) return 0;
    // Both loops end as soon as one merged and one plain cell have been seen, since nothing
    // further can change the answer.
    for (i32 r = a.firstRow; r <= a.lastRow && !(merged && plain); ++r) {
        for (i32 col = a.firstColumn; col <= a.lastColumn && !(merged && plain);) {
            if (const Area* m = MergedAreaAt(g, r, col)) {
                merged = true;
                // Skips the rest of the merged area on this row: with columns 1 to 3 merged, a hit
                // at column 1 continues at 4. The area contains col, so the step always moves
                // forward, and it may pass the range's last column, which ends the row.
                col = m->lastColumn + 1;
            } else {
                plain = true;
                ++col;
            }
        }
    }
    if (merged && plain) return -1;
    return merged ? 1 : 0;
}

// Shared by the MergeCells property and the Merge and UnMerge methods. A merge uses the area
// exactly as given, while an unmerge first widens it.
void MergeOrUnmerge(const RangeTarget& t, i32 merge) {
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return;
    Area a = t.area;
    // A range that touches only part of a merged area must grow to cover it, so that the area is
    // split as a whole.
    if (!merge) ExpandAreaToMergedCells(g, &a);
    FormatChange change{};
    SetFormatChange(&change, FmtMerge, merge);
    ApplyFormatToRange(t.bookIndex, t.sheetIndex, &a, &change);
    ClearFormatChange(&change);
}

void RangeMergeCellsLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return;
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return;
    MergeOrUnmerge(t, value != 0);
    if (value != 0) {
        // The selection must not cut through the new merged area, so it is grown even when the
        // sheet is not the active one. Only the redraw and the formula bar depend on that.
        ExpandSelectionToMergedCells(g);
        if (IsActiveTarget(t)) {
            Host.InvalidateGridRect();
            Host.UpdateFormulaBar();
        }
    }
}

// Parallel to the argument array: slot 0 is the range itself and has no name a macro could pass it
// by.
const char16_t* const kMergeNames[] = {nullptr, u"Across"};

void RangeMerge(MacroContext* c) {
    MacroToken args[2];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 2, kMergeNames, args) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, args[0]), &t)) return;
    i32 across = 0;
    if (!IsMissingArg(args[1]) && !ArgBool(c, args[1], &across)) return;
    MergeOrUnmerge(t, 1);
}

void RangeUnMerge(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    if (!FetchObjectOnly(c, &o) || !ResolveLiveRange(c, ObjectOf(c, o), &t)) return;
    MergeOrUnmerge(t, 0);
}

// ---- Alignment and rotation -----------------------------------------------------------

constexpr i32 kHorizontalCodes[8] = {1, -4131, -4108, -4152, 5, -4130, 7, -4117};
// In both tables the position is the value kept in the cell format and the entry is the code a
// macro sees. The getters index them and CodeIndex searches them, so the order of entries must
// follow the stored values.
constexpr i32 kVerticalCodes[5] = {-4160, -4108, -4107, -4130, -4117};

// Falls back to 1, the code at position 0, when there is no format or the stored value lies beyond
// the table.
double RangeHorizontalAlignmentGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const CellFormat* f = TopLeftFormat(t);
    return f != nullptr && f->horizontalAlign < 8 ? kHorizontalCodes[f->horizontalAlign] : 1;
}

double RangeVerticalAlignmentGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const CellFormat* f = TopLeftFormat(t);
    // The fallback -4107 is the entry at position 2, the same position the setter uses for unknown
    // codes.
    return f != nullptr && f->verticalAlign < 5 ? kVerticalCodes[f->verticalAlign] : -4107;
}

// The reverse of the getters' table lookup. For example, -4108 gives 2 in the horizontal table but
// 1 in the vertical one. A code that is not listed gives the fallback and raises no error.
i32 CodeIndex(const i32* codes, i32 count, i32 value, i32 fallback) {
    for (i32 i = 0; i < count; ++i)
        if (codes[i] == value) return i;
    return fallback;
}

void RangeHorizontalAlignmentLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    // An unknown code is stored as 0 and so reads back as 1.
    ApplyOne(c, t, FmtHorizontalAlign, CodeIndex(kHorizontalCodes, 8, value, 0));
}

void RangeVerticalAlignmentLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    ApplyOne(c, t, FmtVerticalAlign, CodeIndex(kVerticalCodes, 5, value, 2));
}

// These four codes lie far outside -90 to 255, so they cannot be mistaken for a number of degrees.
constexpr i32 XlHorizontal = -4128;
constexpr i32 XlVertical = -4166;
constexpr i32 XlUpward = -4171;
constexpr i32 XlDownward = -4170;

// Turns the stored form back into what a macro expects: 0 and 255 become named codes, 1 to 90 are
// returned as they are, and 91 to 180 become negative degrees.
double RangeOrientationGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const CellFormat* f = TopLeftFormat(t);
    const i32 rotation = f != nullptr ? i32(f->rotation) : 0;
    if (rotation == 0) return XlHorizontal;
    if (rotation == 255) return XlVertical;
    if (rotation <= 90) return rotation;
    // A stored 135 gives 90 - 135 = -45.
    if (rotation <= 180) return 90 - rotation;
    // Stored values from 181 to 254 have no meaning as an angle here and read as horizontal.
    return XlHorizontal;
}

// Degrees turned clockwise (-1 to -90) are kept in the 91-to-180 form of
// the cell format; values outside the rotation domain are refused.
void RangeOrientationLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    i32 rotation = value;
    switch (value) {
        // The upward and downward codes are kept as plain angles, so they do not read back as the
        // same codes: upward returns 45 and downward -45.
        case XlUpward: rotation = 45; break;
        case XlDownward: rotation = 135; break;
        case XlVertical: rotation = 255; break;
        case XlHorizontal: rotation = 0; break;
        default:
            // For example, -30 is stored as 120, which the getter turns back into -30.
            if (value < 0 && value >= -90) rotation = 90 - value;
            // Values below -90 were not converted and are still negative, so the first test
            // refuses them. 91 to 180 and 255 are accepted in their stored form: 120 acts as -30
            // and 255 as vertical text.
            if (rotation < 0 || (rotation > 180 && rotation != 255)) {
                RaiseError(c, ErrInvalidCall);
                return;
            }
            break;
    }
    ApplyOne(c, t, FmtRotation, rotation);
}

// ---- Hidden, widths and heights ----------------------------------------------------

i32 RangeHiddenGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return 0;
    // Judged by the first row and the first column of the range only; either one being hidden is
    // enough.
    return RowHeightStored(g, t.area.firstRow) == 0 || IsColumnHiddenOrZero(t.book, g, t.area.firstColumn);
}

// Only a range of whole rows acts on rows. Any other range, even a single cell, hides or shows its
// columns.
void RangeHiddenLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    const Area& a = t.area;
    if (IsWholeRowArea(&a)) {
        if (value)
            HideRows(t.bookIndex, t.sheetIndex, &a, 0);
        else
            UnhideRows(t.bookIndex, t.sheetIndex, &a, 0);
    } else {
        // Widened to every row because a column is hidden as a whole: B2:C3 acts on all of columns
        // B and C.
        const Area columns{0, LastRow, a.firstColumn, a.lastColumn};
        if (value)
            HideColumns(t.bookIndex, t.sheetIndex, &columns, 0);
        else
            UnhideColumns(t.bookIndex, t.sheetIndex, &columns, 0);
    }
    MarkWorkbookChanged(t.book);
}

// Reports the first column only. The hidden flag outranks a custom width, and the sheet's default
// applies when neither flag is set.
double RangeColumnWidthGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return 0;
    const ColumnProps* props = ColumnRunArrayGet(&g->columnRuns, t.area.firstColumn);
    i32 width = SheetDefaultColumnWidth(t.book, g);
    if (props->flags & ColumnHidden)
        width = 0;
    else if (props->flags & ColumnCustomWidth)
        width = props->width;
    // Widths are stored in 1/256 of a character, so 2560 reads as 10.
    return width / 256.0;
}

// The workbook is marked changed in every case; the window and the drawing objects, whose place
// depends on the layout, are refreshed only when the target is on show.
void AfterLayoutChange(const RangeTarget& t) {
    MarkWorkbookChanged(t.book);
    if (IsActiveTarget(t)) {
        Host.RefreshMainWindow();
        Host.RefreshDrawingObjects();
    }
}

// Widths are kept below 256 characters, as the file formats keep them.
void SetColumnsWidth(const RangeTarget& t, i32 width) {
    // Callers must have checked that the sheet has a grid. The width is in 1/256 of a character.
    SheetGrid* g = SheetGridOf(t.sheet);
    // RangeColumnWidthLet has already limited its value, so the cap matters to FitColumns: 300
    // characters of text ask for 301 * 256 = 77056 and get 65280.
    if (width > 255 * 256) width = 255 * 256;
    for (i32 col = t.area.firstColumn; col <= t.area.lastColumn; ++col) {
        // Starts from a copy of the current properties so that everything except the width and
        // these flags is kept.
        ColumnProps props = *ColumnRunArrayGet(&g->columnRuns, col);
        props.width = width;
        // ColumnCustomWidth has to be set, or the getter would go on reporting the default width.
        // Clearing ColumnHidden means that any column given a width also becomes visible.
        props.flags = (props.flags & ~(ColumnHidden | ColumnBestFit)) | ColumnCustomWidth;
        ColumnRunArraySet(&g->columnRuns, col, &props);
    }
    AfterLayoutChange(t);
}

void RangeColumnWidthLet(MacroContext* c, MacroVariable* p, double value) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0 && value <= 255)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    const Area columns{0, LastRow, t.area.firstColumn, t.area.lastColumn};
    // A width of 0 hides the columns and is not stored as a width.
    if (value == 0) {
        HideColumns(t.bookIndex, t.sheetIndex, &columns, 0);
        MarkWorkbookChanged(t.book);
        return;
    }
    // Rounded to the nearest 1/256: 8.43 * 256 = 2158.08 is stored as 2158 and reads back as about
    // 8.4297.
    SetColumnsWidth(t, i32(std::lround(value * 256)));
}

double RangeRowHeightGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t)) return 0;
    const SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return 0;
    // Tested before the stored height, since a hidden row may still have one and must report 0.
    if (IsRowHidden(g, t.area.firstRow)) return 0;
    const i32 stored = RowHeightStored(g, t.area.firstRow);
    // Heights are stored in twentieths of a point, so 300 reads as 15. A row without a positive
    // height of its own takes the sheet's default.
    return (stored > 0 ? stored : g->defaultRowHeight) * 0.05;
}

void RangeRowHeightLet(MacroContext* c, MacroVariable* p, double value) {
    RangeTarget t;
    if (ResolveLiveRange(c, p, &t)) SetRangeRowHeight(c, t, value);
}

} // namespace

// Has its own grid check, so callers need only a resolved range. Heights are in points; 0 hides
// the rows, and a value outside 0 to 409.5, NaN included, raises an error before anything is
// changed.
void SetRangeRowHeight(MacroContext* c, const RangeTarget& t, double value) {
    SheetGrid* g = SheetGridOf(t.sheet);
    if (g == nullptr) return;
    if (!(value >= 0 && value <= 409.5)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    const Area& a = t.area;
    if (value == 0) {
        // Widened to all columns, because rows are hidden as a whole.
        const Area rows{a.firstRow, a.lastRow, 0, LastColumn};
        HideRows(t.bookIndex, t.sheetIndex, &rows, 0);
        MarkWorkbookChanged(t.book);
        return;
    }
    // Points to twentieths: 15.75 becomes 315, and the limit of 409.5 becomes 8190.
    const i32 twips = i32(std::lround(value * 20));
    // Keeps the other properties of a row that already has a record and starts from zeros for one
    // that does not. Clearing hidden makes the row visible at its new height.
    auto setRow = [&](i32 row) {
        RowProps props{};
        if (const RowProps* now = RowInfoArrayGet(&g->rows, row)) props = *now;
        props.height = twips;
        props.customHeight = 1;
        props.hidden = 0;
        RowInfoArraySet(&g->rows, row, &props);
    };
    if (IsWholeColumnArea(&a)) {
        // Rows hidden by a height of 0 (the sheet's default among them) show
        // again at the new height.
        UnhideRows(t.bookIndex, t.sheetIndex, &a, 0);
        // For whole columns the new height becomes the sheet's default, which avoids creating a
        // record for every row of the sheet.
        g->defaultRowHeight = twips;
        g->defaultRowCustomHeight = 1;
        // Rows that already have a record would keep their own height in spite of the new default,
        // so each of them is overwritten.
        for (i32 i = 0; i < g->rows.count; ++i) {
            g->rows.data[i]->props.height = twips;
            g->rows.data[i]->props.customHeight = 1;
        }
    } else {
        for (i32 r = a.firstRow; r <= a.lastRow; ++r) setRow(r);
    }
    AfterLayoutChange(t);
}

namespace {

// ---- BorderAround and AutoFit ---------------------------------------------------------

const char16_t* const kBorderAroundNames[] = {nullptr, u"LineStyle", u"Weight", u"ColorIndex", u"Color", u"ThemeColor"};

// Returns 1 and sets the style for a known code. For an unknown one it returns 0 and leaves the
// style untouched, and the caller raises the error.
i32 LineStyleCode(i32 value, i32* style) {
    switch (value) {
        case 1: *style = BorderThin; return 1;
        case 4: *style = BorderDashDot; return 1;
        case 5: *style = BorderDashDotDot; return 1;
        case 13: *style = BorderSlantDashDot; return 1;
        case -4142: *style = BorderDotted; return 1;
        case -4119: *style = BorderDouble; return 1;
        case -4118: *style = BorderNone; return 1;
        case -4115: *style = BorderDashed; return 1;
        default: return 0;
    }
}

// Same contract as LineStyleCode. Both write the one border style a cell edge has, which is why a
// macro may not pass LineStyle and Weight together.
i32 WeightCode(i32 value, i32* style) {
    switch (value) {
        case -4138: *style = BorderMedium; return 1;
        case 1: *style = BorderHair; return 1;
        case 2: *style = BorderThin; return 1;
        case 4: *style = BorderThick; return 1;
        default: return 0;
    }
}

// All arguments are checked and converted before the format change is built, so a bad argument
// leaves the range as it was.
void RangeBorderAround(MacroContext* c) {
    MacroToken args[6];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 6, kBorderAroundNames, args) || c->pendingError != 0) return;
    if (!ResolveLiveRange(c, ObjectOf(c, args[0]), &t)) return;
    const bool hasStyle = !IsMissingArg(args[1]), hasWeight = !IsMissingArg(args[2]);
    const bool hasIndex = !IsMissingArg(args[3]), hasColor = !IsMissingArg(args[4]);
    const bool hasTheme = !IsMissingArg(args[5]);
    // Each pair refused here would set the same thing twice: LineStyle and Weight the style, and
    // ColorIndex, Color and ThemeColor the colour.
    if ((hasStyle && hasWeight) || (hasColor && hasTheme) || (hasIndex && (hasColor || hasTheme))) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    // With neither LineStyle nor Weight given, the border is thin.
    i32 style = BorderThin, value = 0;
    if (hasWeight) {
        if (!ArgInt(c, args[2], &value)) return;
        if (!WeightCode(value, &style)) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
    } else if (hasStyle) {
        if (!ArgInt(c, args[1], &value)) return;
        if (!LineStyleCode(value, &style)) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
    }
    i32 colour = 0;
    if (hasIndex) {
        if (!ArgInt(c, args[3], &value)) return;
        if (value == -4142) {
            // This colour index works on the style: it replaces whatever LineStyle or Weight chose
            // above with 0.
            style = 0;
        } else if (value == -4105) {
            colour = 0;
        } else if (value >= 1 && value <= 56) {
            // The macro's indexes 1 to 56 are stored as 8 to 63, so 3 becomes 10.
            colour = value + 7;
        } else {
            RaiseError(c, ErrInvalidCall);
            return;
        }
    } else if (hasColor) {
        if (!ArgInt(c, args[4], &value)) return;
        // Only the low 24 bits count as a colour, and the cell format keeps the palette entry
        // nearest to it, so the exact colour may not survive.
        colour = PaletteNearestInTable(t.book, COLORREF(u32(value) & 0xFFFFFF));
    }
    if (SheetGridOf(t.sheet) != nullptr) {
        FormatChange change{};
        // Relies on the colour member of each edge coming directly after its style member in the
        // Fmt numbering; reordering those values would write colours into the wrong members.
        for (i32 pair : {FmtTopStyle, FmtLeftStyle, FmtBottomStyle, FmtRightStyle}) {
            SetFormatChange(&change, pair, style);
            SetFormatChange(&change, pair + 1, colour);
        }
        if (!ApplyFormatToRange(t.bookIndex, t.sheetIndex, &t.area, &change)) RaiseError(c, ErrOutOfMemory);
        ClearFormatChange(&change);
    }
    // Success is reported even for a sheet without a grid, where nothing was applied.
    PushBoolean(c, MacroTypeBoolean, 1);
}

// Columns are fitted to the longest display text of their stored cells, a
// character of the default font per character of text and one for the
// margins; columns without text keep their width.
void FitColumns(const RangeTarget& t) {
    SheetGrid* g = SheetGridOf(t.sheet);
    const Area& a = t.area;
    for (i32 col = a.firstColumn; col <= a.lastColumn; ++col) {
        i32 longest = 0;
        // Every stored cell of the sheet is visited once per column; the test below keeps those in
        // this column and within the range's rows, so text outside the range does not affect the
        // width.
        for (i32 i = 0; i < g->cells.count; ++i) {
            Cell* cell = g->cells.data[i];
            if (cell->column != col || cell->row < a.firstRow || cell->row > a.lastRow) continue;
            char16_t* text = Host.CellDisplayTextCopy(t.bookIndex, t.sheetIndex, cell);
            const i32 n = text != nullptr ? i32(std::char_traits<char16_t>::length(text)) : 0;
            // The display text is a copy owned by this loop, so it is freed for each cell once its
            // length has been taken.
            FreeBlock(&text);
            if (n > longest) longest = n;
        }
        if (longest == 0) continue;
        // SetColumnsWidth acts on every column of its target, so it is given a copy narrowed to
        // this one. A hidden column that has text becomes visible through it.
        RangeTarget one = t;
        one.area.firstColumn = one.area.lastColumn = col;
        // A longest text of 10 characters gives 11 * 256 = 2816, which ColumnWidth reports as 11.
        SetColumnsWidth(one, (longest + 1) * 256);
    }
}

void RangeAutoFit(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* self = ObjectOf(c, o);
    if (!ResolveLiveRange(c, self, &t)) return;
    // The kind of the range object decides what is fitted, so a plain range of cells, which names
    // neither rows nor columns, is a type mismatch.
    if (self->currentType != KindRangeColumns && self->currentType != KindRangeRows) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    if (SheetGridOf(t.sheet) != nullptr) {
        if (self->currentType == KindRangeColumns)
            FitColumns(t);
        else
            Host.AutoFitRange(t.bookIndex, t.sheetIndex, &t.area, 0, 0);
        MarkWorkbookChanged(t.book);
    }
    PushBoolean(c, MacroTypeBoolean, 1);
}

// ---- Number format ------------------------------------------------------------------

void RangeNumberFormatLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    RangeTarget t;
    if (!ResolveLiveRange(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    // The format text is turned into an id in the workbook's list first, because a cell format
    // holds only that id. Null text stands for General, and a negative id means failure, with the
    // range not yet touched.
    const i32 id = NumberFormatArrayIntern(&t.book->numberFormats, text != nullptr ? text : u"General");
    if (id < 0) {
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    ApplyOne(c, t, FmtNumberFormat, id);
}

} // namespace

// This and the functions below give the rest of the program names to call, since the helpers they
// forward to are local to an unnamed namespace.
void RangeLocked(MacroContext* c) { PushRangeKind(c, KindRangeLocked); }
void RangeFormulaHidden(MacroContext* c) { PushRangeKind(c, KindRangeFormulaHidden); }
void RangeWrapText(MacroContext* c) { PushRangeKind(c, KindRangeWrapText); }
void RangeMergeCells(MacroContext* c) { PushRangeKind(c, KindRangeMergeCells); }
void RangeHidden(MacroContext* c) { PushRangeKind(c, KindRangeHidden); }
void RangeHorizontalAlignment(MacroContext* c) { PushRangeKind(c, KindRangeHorizontalAlignment); }
void RangeVerticalAlignment(MacroContext* c) { PushRangeKind(c, KindRangeVerticalAlignment); }
void RangeOrientation(MacroContext* c) { PushRangeKind(c, KindRangeOrientation); }
void RangeColumnWidth(MacroContext* c) { PushRangeKind(c, KindRangeColumnWidth); }
void RangeRowHeight(MacroContext* c) { PushRangeKind(c, KindRangeRowHeight); }
void RangeMergeMember(MacroContext* c) { RangeMerge(c); }
void RangeUnMergeMember(MacroContext* c) { RangeUnMerge(c); }
void RangeBorderAroundMember(MacroContext* c) { RangeBorderAround(c); }
void RangeAutoFitMember(MacroContext* c) { RangeAutoFit(c); }

// The kinds must match those pushed by PushRangeKind, or a reference would find no accessor. The
// table is chosen by the accessor's value type, and reading and writing can differ: alignment and
// orientation are read as double but written as integer.
void InstallRangeFormatAccessors(MacroObjectModel* model) {
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    model->intGet[slot(KindRangeLocked)] = RangeLockedGet;
    model->intLet[slot(KindRangeLocked)] = RangeLockedLet;
    model->intGet[slot(KindRangeFormulaHidden)] = RangeFormulaHiddenGet;
    model->intLet[slot(KindRangeFormulaHidden)] = RangeFormulaHiddenLet;
    model->intGet[slot(KindRangeWrapText)] = RangeWrapTextGet;
    model->intLet[slot(KindRangeWrapText)] = RangeWrapTextLet;
    model->intGet[slot(KindRangeMergeCells)] = RangeMergeCellsGet;
    model->intLet[slot(KindRangeMergeCells)] = RangeMergeCellsLet;
    model->intGet[slot(KindRangeHidden)] = RangeHiddenGet;
    model->intLet[slot(KindRangeHidden)] = RangeHiddenLet;
    model->doubleGet[slot(KindRangeHorizontalAlignment)] = RangeHorizontalAlignmentGet;
    model->intLet[slot(KindRangeHorizontalAlignment)] = RangeHorizontalAlignmentLet;
    model->doubleGet[slot(KindRangeVerticalAlignment)] = RangeVerticalAlignmentGet;
    model->intLet[slot(KindRangeVerticalAlignment)] = RangeVerticalAlignmentLet;
    model->doubleGet[slot(KindRangeOrientation)] = RangeOrientationGet;
    model->intLet[slot(KindRangeOrientation)] = RangeOrientationLet;
    model->doubleGet[slot(KindRangeColumnWidth)] = RangeColumnWidthGet;
    model->doubleLet[slot(KindRangeColumnWidth)] = RangeColumnWidthLet;
    model->doubleGet[slot(KindRangeRowHeight)] = RangeRowHeightGet;
    model->doubleLet[slot(KindRangeRowHeight)] = RangeRowHeightLet;
    // Only the write side of the number format is installed here.
    model->textLet[slot(KindRangeNumberFormat)] = RangeNumberFormatLet;
}
