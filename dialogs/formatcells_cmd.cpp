// The Format Cells command: what the selected cells have in common goes
// into the FormatDialogState, the sheet shows it, and after OK what the
// pages changed is applied to the whole selection with one undo record.
//
// Gathering visits the part of the selection where the grid stores
// something, widened by one row and one column that stand for the cells
// holding nothing, so that a selection of formatted and unformatted cells
// shows as mixed.  The first position supplies every value; each later one
// clears the known word of what differs; the scan stops when nothing is
// common any more.
#include "dialogs/dialogcommon.h"
#include "dialogs/formatcells.h"
#include "editing/entryrules.h"
#include "editing/rangeformat.h"
#include "foundation/area.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numberformatlist.h"
#include "foundation/shellservices.h"
#include "grid/cellattr.h"
#include "grid/sheetview.h"
#include "model/cell.h"
#include "model/columnruns.h"
#include "model/eventsink.h"
#include "model/numfmt.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Carries the formats of the selected cells into a FormatDialogState and the user's changes back
// to the selection. RunFormatCellsCommand drives it: GatherSelectionFormat scans a reduced box of
// the selection, ShowFormatCellsSheet lets the user edit the state, and ApplyFormatDialogState
// builds one FormatChange from it. Two kinds of flag steer this: known starts at 1 and is cleared
// by the scan where cells differ, while changed decides what is applied. The state owns its text
// strings, so it has to be reset after use.
const char16_t* GeneralWord() {
    const i32 lang = CurrentLanguage >= 0 && CurrentLanguage < 25 ? CurrentLanguage : 0;
    return FormatCategoryNames[lang * 11];
}

// The old block is released before the copy, so text must not point into the slot's own string. A
// null text leaves the slot just released.
void SetText(char16_t** slot, const char16_t* text) {
    FreeBlock(slot);
    if (text == nullptr) return;
    const size_t n = wcslen(text);
    if (AllocBlock(slot, (n + 1) * sizeof(char16_t))) memcpy(*slot, text, (n + 1) * sizeof(char16_t));
}

const Font* FontAt(const Workbook* b, u32 index) {
    if (b->fonts.count == 0) return nullptr;
    // An index beyond the table falls back to font 0.
    return b->fonts.data[index < u32(b->fonts.count) ? index : 0];
}

// Walks the plain attributes by index and returns null past the last one, which ends the callers'
// loops. An attribute listed here takes part in the initial marking, the stop test and the search
// for changes; BuildFormatChange has a table of its own. Number format, face name and borders are
// not in the list and are handled separately by each caller.
FormatAttribute* KnownAttributes(FormatDialogState* s, i32 i) {
    FormatAttribute* all[] = {
        &s->horizontalAlign, &s->verticalAlign,  &s->wrap,           &s->merge,     &s->rotation,  &s->height,
        &s->colour,          &s->bold,           &s->italic,         &s->underline, &s->strikeout, &s->script,
        &s->pattern,         &s->patternColour1, &s->patternColour2, &s->locked,    &s->hidden};
    return i < i32(sizeof(all) / sizeof(all[0])) ? all[i] : nullptr;
}

// The result points into the grid's own list, so it is valid only while the merged areas stay
// unchanged.
const Area* MergedAreaAt(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->mergedAreas.count; ++i)
        if (AreaContainsCell(g->mergedAreas.data[i], row, col)) return g->mergedAreas.data[i];
    return nullptr;
}

// Supplies the values of the first scanned position. It sets no known flags, and a missing format
// or font leaves the remaining values as they were after the reset.
void FillFromFormat(Workbook* b, i32 index, FormatDialogState* s) {
    FormatCategoryOf(b, u32(index), &s->category, &s->options, &s->formatText);
    const CellFormat* f = CellFormatAt(b, u32(index));
    if (f == nullptr) return;
    s->horizontalAlign.value = i32(f->horizontalAlign);
    s->verticalAlign.value = i32(f->verticalAlign);
    s->wrap.value = (f->flags & CellFormatWrapText) != 0;
    s->rotation.value = i32(f->rotation);
    s->pattern.value = i32(f->fillPattern);
    s->patternColour1.value = i32(f->patternColour);
    s->patternColour2.value = i32(f->backgroundColour);
    s->locked.value = (f->flags & CellFormatLocked) != 0;
    s->hidden.value = (f->flags & CellFormatFormulaHidden) != 0;
    const Font* font = FontAt(b, f->font);
    if (font == nullptr) return;
    SetText(&s->faceName, font->faceName);
    s->height.value = font->height;
    // The automatic colour is held as -1 in the state; BuildFormatChange turns it back into
    // FontColourAuto.
    s->colour.value = font->colour == FontColourAuto ? -1 : i32(font->colour);
    s->bold.value = font->weight > 400;
    s->italic.value = (font->style & FontStyleItalic) != 0;
    s->underline.value = i32(font->underline);
    s->strikeout.value = (font->style & FontStyleStrikeout) != 0;
    s->script.value = font->script;
}

// The border on one side of a position: the cell's own, else the facing
// border of the neighbour across that side, else (when neither cell is
// stored) the formats of the rows and columns.
struct BorderValue {
    // Style 0 means no border, which lets BorderAt go on to the next source.
    u32 style;
    u32 colour;
};

BorderValue SideOf(const CellFormat* f, i32 side) {
    if (f == nullptr) return {0, 0};
    switch (side) {
        case kBorderTop: return {f->topStyle, f->topColour};
        case kBorderLeft: return {f->leftStyle, f->leftColour};
        case kBorderBottom: return {f->bottomStyle, f->bottomColour};
        default: return {f->rightStyle, f->rightColour};
    }
}

// Rows outside the sheet give null, so BorderAt can pass the row above the first or below the last
// without a check. Row properties count only when they carry a custom format.
const CellFormat* RowFormat(const Workbook* b, const SheetGrid* g, i32 row) {
    if (row < 0 || row > MaxRow) return nullptr;
    const RowProps* p = RowInfoArrayGet(&g->rows, row);
    return p != nullptr && p->customFormat ? CellFormatAt(b, p->format) : nullptr;
}

const CellFormat* ColumnFormat(const Workbook* b, const SheetGrid* g, i32 col) {
    if (col < 0 || col > MaxColumn) return nullptr;
    const ColumnProps* p = ColumnRunArrayGetOrNull(&g->columnRuns, col);
    // Format index 0 counts as no column format.
    return p != nullptr && p->format > 0 ? CellFormatAt(b, u32(p->format)) : nullptr;
}

BorderValue BorderAt(const Workbook* b, const SheetGrid* g, i32 row, i32 col, i32 side) {
    // The three tables are indexed by side in the order top, left, bottom, right. For the right
    // side of row 4, column 2, the steps lead to row 4, column 3, whose left border is the facing
    // one.
    static constexpr i32 kOpposite[4] = {kBorderBottom, kBorderRight, kBorderTop, kBorderLeft};
    static constexpr i32 kRowStep[4] = {-1, 0, 1, 0};
    static constexpr i32 kColStep[4] = {0, -1, 0, 1};
    const i32 nr = row + kRowStep[side], nc = col + kColStep[side];
    const Cell* own = FindCell(g, row, col);
    // At the edge of the sheet there is no neighbour, and the lookup is left out.
    const Cell* other = nr >= 0 && nr <= MaxRow && nc >= 0 && nc <= MaxColumn ? FindCell(g, nr, nc) : nullptr;
    if (own != nullptr) {
        const BorderValue v = SideOf(CellFormatAt(b, own->format), side);
        if (v.style != 0) return v;
    }
    if (other != nullptr) {
        const BorderValue v = SideOf(CellFormatAt(b, other->format), kOpposite[side]);
        if (v.style != 0) return v;
    }
    // One stored cell on either side is enough to settle the matter: its format already stands for
    // the position, so a row or column border must not show through.
    if (own != nullptr || other != nullptr) return {0, 0};
    const CellFormat* candidates[3];
    // A horizontal side lies between two rows, so both row formats come first and the column's
    // last. A vertical side lies between two columns and reverses the roles.
    if (side == kBorderTop || side == kBorderBottom) {
        candidates[0] = RowFormat(b, g, row);
        candidates[1] = RowFormat(b, g, nr);
        candidates[2] = ColumnFormat(b, g, col);
    } else {
        candidates[0] = ColumnFormat(b, g, col);
        candidates[1] = ColumnFormat(b, g, nc);
        candidates[2] = RowFormat(b, g, row);
    }
    // The middle candidate is the neighbouring row or column, so its facing side is read; the
    // other two are read on the side asked for.
    const i32 sides[3] = {side, kOpposite[side], side};
    for (int i = 0; i < 3; ++i) {
        const BorderValue v = SideOf(candidates[i], sides[i]);
        if (v.style != 0) return v;
    }
    return {0, 0};
}

// The part of the selection that the scan visits.
Area ScanBox(const SheetGrid* g, const Area& s) {
    // -1 marks a bound for which nothing has been found yet; rows and columns are tracked
    // independently.
    i32 r1 = -1, r2 = -1, c1 = -1, c2 = -1;
    const auto widen = [](i32* lo, i32* hi, i32 a, i32 b) {
        if (*lo < 0 || a < *lo) *lo = a;
        if (*hi < 0 || b > *hi) *hi = b;
    };
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        // Cells outside the selection must not stretch the box.
        if (!AreaContainsCell(&s, c->row, c->column)) continue;
        widen(&r1, &r2, c->row, c->row);
        widen(&c1, &c2, c->column, c->column);
    }
    for (i32 i = 0; i < g->rows.count; ++i) {
        const i32 row = g->rows.data[i]->row;
        if (row >= s.firstRow && row <= s.lastRow) widen(&r1, &r2, row, row);
    }
    for (i32 i = 0; i < g->columnRuns.count; ++i) {
        const ColumnRun* run = g->columnRuns.data[i];
        // A column run may reach beyond the selection, so only the overlap counts: run 2 to 8 with
        // selection 5 to 20 gives 5 to 8. Without an overlap a exceeds b.
        const i32 a = run->first > s.firstColumn ? run->first : s.firstColumn;
        const i32 b = run->last < s.lastColumn ? run->last : s.lastColumn;
        if (a <= b) widen(&c1, &c2, a, b);
    }
    // With nothing stored, the box starts as the first row or column of the selection.
    Area box{r1 < 0 ? s.firstRow : r1, r2 < 0 ? s.firstRow : r2, c1 < 0 ? s.firstColumn : c1,
             c2 < 0 ? s.firstColumn : c2};
    // One extra row is enough, since the selected rows outside the box hold nothing and look
    // alike. Selected rows 0 to 999 with content in 5 to 9 give 4 to 9; with no content at all,
    // rows 10 to 20 give 10 to 11. The second branch is used when the content begins at the
    // selection's first row.
    if (box.firstRow > s.firstRow)
        --box.firstRow;
    else if (box.lastRow < s.lastRow)
        ++box.lastRow;
    if (box.firstColumn > s.firstColumn)
        --box.firstColumn;
    else if (box.lastColumn < s.lastColumn)
        ++box.lastColumn;
    return box;
}

// Merges the border of one position into an edge of the state. The first value is stored, and a
// later one that differs in style or colour clears known for good. The separate seen flag is
// needed because style 0 is a valid first value and cannot mark an empty edge.
void NoteBorder(FormatBorder* edge, i32* seen, BorderValue v) {
    if (!edge->known) return;
    if (!*seen) {
        *seen = 1;
        edge->style = i32(v.style);
        edge->colour = i32(v.colour);
    } else if (edge->style != i32(v.style) || edge->colour != i32(v.colour)) {
        edge->known = 0;
    }
}

} // namespace

// Compares each position with the first scanned format, not with the state. Flags are only
// cleared, never set again, so the result does not depend on the order of the scan. Merging and
// borders are left to GatherSelectionFormat, as they are not judged by the format index alone.
void MarkMixedFormatAttributes(i32 formatIndex, i32 referenceFormatIndex, FormatDialogState* s) {
    // Equal indexes mean the same format, which spares the comparison for uniform cells.
    if (formatIndex == referenceFormatIndex) return;
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    const CellFormat* a = CellFormatAt(b, u32(formatIndex));
    const CellFormat* r = CellFormatAt(b, u32(referenceFormatIndex));
    if (a == nullptr || r == nullptr) return;
    if (a->numberFormat != r->numberFormat) {
        s->options = 0;
        // Category -1 plays the part of a cleared known flag for the number format, and
        // ApplyFormatDialogState then leaves that format alone.
        s->category = -1;
        SetText(&s->formatText, GeneralWord());
    }
    // Different font indexes may still share most attributes, so each one is compared separately:
    // two fonts that differ only in height keep face, bold and colour known.
    if (a->font != r->font) {
        const Font* fa = FontAt(b, a->font);
        const Font* fr = FontAt(b, r->font);
        if (fa != nullptr && fr != nullptr) {
            const char16_t* na = fa->faceName != nullptr ? fa->faceName : u"";
            const char16_t* nr = fr->faceName != nullptr ? fr->faceName : u"";
            // Face names that differ only in case count as the same face.
            if (_wcsicmp(na, nr) != 0) s->faceKnown = 0;
            if (fa->weight != fr->weight) s->bold.known = 0;
            if ((fa->style & FontStyleItalic) != (fr->style & FontStyleItalic)) s->italic.known = 0;
            if (fa->underline != fr->underline) s->underline.known = 0;
            if ((fa->style & FontStyleStrikeout) != (fr->style & FontStyleStrikeout)) s->strikeout.known = 0;
            if (fa->script != fr->script) s->script.known = 0;
            if (fa->height != fr->height) s->height.known = 0;
            if (fa->colour != fr->colour) s->colour.known = 0;
        }
    }
    if (a->horizontalAlign != r->horizontalAlign) s->horizontalAlign.known = 0;
    if (a->verticalAlign != r->verticalAlign) s->verticalAlign.known = 0;
    if ((a->flags & CellFormatWrapText) != (r->flags & CellFormatWrapText)) s->wrap.known = 0;
    if (a->rotation != r->rotation) s->rotation.known = 0;
    if (a->fillPattern != r->fillPattern) s->pattern.known = 0;
    if (a->patternColour != r->patternColour) s->patternColour1.known = 0;
    if (a->backgroundColour != r->backgroundColour) s->patternColour2.known = 0;
    if ((a->flags & CellFormatLocked) != (r->flags & CellFormatLocked)) s->locked.known = 0;
    if ((a->flags & CellFormatFormulaHidden) != (r->flags & CellFormatFormulaHidden)) s->hidden.known = 0;
}

// The stop test of the scan. It says nothing about the user's edits: the result is 1 only when the
// category is -1 and no face, attribute or border is known, because further cells could then clear
// nothing more.
i32 IsFormatStateUnchanged(const FormatDialogState* s) {
    if (s->category != -1 || s->faceKnown) return 0;
    for (i32 i = 0;; ++i) {
        // The cast only serves the shared lookup; the state is read and not written here.
        const FormatAttribute* a = KnownAttributes(const_cast<FormatDialogState*>(s), i);
        if (a == nullptr) break;
        if (a->known) return 0;
    }
    for (const FormatBorder& b : s->borders)
        if (b.known) return 0;
    return 1;
}

void GatherSelectionFormat(FormatDialogState* s) {
    ResetFormatDialogState(s);
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    s->category = -1;
    SetText(&s->formatText, GeneralWord());
    s->faceKnown = 1;
    // Everything starts as known and the scan can only take that away. These defaults are set
    // before the check for a book and grid, so an early return still leaves a consistent state.
    for (i32 i = 0; FormatAttribute* a = KnownAttributes(s, i); ++i) a->known = 1;
    for (FormatBorder& e : s->borders) e.known = 1;
    if (b == nullptr || g == nullptr) return;
    const Area sel = g->selection;
    const Area box = ScanBox(g, sel);
    i32 first = -1;
    // One flag for each edge: the four outer sides, then inside vertical and inside horizontal.
    i32 seen[6] = {};
    for (i32 row = box.firstRow; row <= box.lastRow; ++row) {
        for (i32 col = box.firstColumn; col <= box.lastColumn; ++col) {
            const Area* merged = MergedAreaAt(g, row, col);
            // A merged area is represented by its top-left cell; its other cells are passed over,
            // so formats left in them cannot make the selection look mixed.
            if (merged != nullptr && (merged->firstRow != row || merged->firstColumn != col)) continue;
            const i32 format = GetCellFormatIndex(g, row, col);
            if (first < 0) {
                first = format;
                FillFromFormat(b, format, s);
                // If the selection is exactly one merged area, this is the only position visited,
                // and merge stays known with value 1.
                s->merge.value = merged != nullptr;
            } else {
                MarkMixedFormatAttributes(format, first, s);
                const i32 startsAtSelection =
                    merged != nullptr && merged->firstRow == sel.firstRow && merged->firstColumn == sel.firstColumn;
                // A plain cell after a merged one, a merged one after a plain one, or a further
                // merged area makes the merge state mixed.
                if ((merged != nullptr) != (s->merge.value != 0) || (merged != nullptr && !startsAtSelection))
                    s->merge.known = 0;
            }
            // Outer edges take values only from positions on the selection's own border, which is
            // why the test uses sel and not the smaller box.
            if (row == sel.firstRow)
                NoteBorder(&s->borders[kBorderTop], &seen[0], BorderAt(b, g, row, col, kBorderTop));
            if (col == sel.firstColumn)
                NoteBorder(&s->borders[kBorderLeft], &seen[1], BorderAt(b, g, row, col, kBorderLeft));
            if (row == sel.lastRow)
                NoteBorder(&s->borders[kBorderBottom], &seen[2], BorderAt(b, g, row, col, kBorderBottom));
            if (col == sel.lastColumn)
                NoteBorder(&s->borders[kBorderRight], &seen[3], BorderAt(b, g, row, col, kBorderRight));
            // Each inner line is read once, from the cell on its left, or from the one above it
            // for horizontal lines. With columns 1 to 3 selected, columns 1 and 2 feed the inside
            // vertical edge and column 3 feeds the right edge.
            if (col < sel.lastColumn)
                NoteBorder(&s->borders[kBorderInsideVertical], &seen[4], BorderAt(b, g, row, col, kBorderRight));
            if (row < sel.lastRow)
                NoteBorder(&s->borders[kBorderInsideHorizontal], &seen[5], BorderAt(b, g, row, col, kBorderBottom));
            // Placed after the borders of the position are noted, so that their flags count in the
            // decision.
            if (IsFormatStateUnchanged(s)) return;
        }
    }
}

namespace {

// numberFormat is an index, or negative when the number format is to stay; index 0 therefore
// counts as a change.
i32 AnythingChanged(const FormatDialogState* s, i32 numberFormat) {
    if (numberFormat >= 0 || s->faceChanged) return 1;
    for (i32 i = 0;; ++i) {
        const FormatAttribute* a = KnownAttributes(const_cast<FormatDialogState*>(s), i);
        if (a == nullptr) break;
        if (a->changed) return 1;
    }
    for (const FormatBorder& b : s->borders)
        if (b.changed) return 1;
    return 0;
}

// What the pages changed as one request: untouched attributes stay out of
// it, so each cell keeps its own value for them.
void BuildFormatChange(const FormatDialogState* s, i32 numberFormat, FormatChange* change) {
    if (numberFormat >= 0) SetFormatChange(change, FmtNumberFormat, numberFormat);
    // Pairs each attribute whose value can be passed on as it stands. The font colour is missing
    // here because its -1 has to be translated first.
    const struct {
        const FormatAttribute* attribute;
        i32 pair;
    } plain[] = {{&s->horizontalAlign, FmtHorizontalAlign},
                 {&s->verticalAlign, FmtVerticalAlign},
                 {&s->wrap, FmtWrap},
                 {&s->merge, FmtMerge},
                 {&s->rotation, FmtRotation},
                 {&s->bold, FmtBold},
                 {&s->italic, FmtItalic},
                 {&s->underline, FmtUnderline},
                 {&s->strikeout, FmtStrikeout},
                 {&s->script, FmtScript},
                 {&s->height, FmtFontHeight},
                 {&s->pattern, FmtPattern},
                 {&s->patternColour1, FmtPatternForeground},
                 {&s->patternColour2, FmtPatternBackground},
                 {&s->locked, FmtLocked},
                 {&s->hidden, FmtFormulaHidden}};
    for (const auto& p : plain)
        if (p.attribute->changed) SetFormatChange(change, p.pair, p.attribute->value);
    // Without a name there is nothing to set, so the flag alone does not put a face into the
    // request.
    if (s->faceChanged && s->faceName != nullptr) SetFormatChangeFaceName(change, s->faceName);
    if (s->colour.changed)
        SetFormatChange(change, FmtFontColour, s->colour.value < 0 ? i32(FontColourAuto) : s->colour.value);
    // In FormatBorderEdge order: the style pair of each edge, its colour
    // pair following it.
    static constexpr i32 kEdgePairs[6] = {FmtTopStyle,    FmtLeftStyle,          FmtBottomStyle,
                                          FmtRightStyle, FmtInnerVerticalStyle, FmtInnerHorizontalStyle};
    for (i32 e = 0; e < 6; ++e) {
        if (!s->borders[e].changed) continue;
        SetFormatChange(change, kEdgePairs[e], s->borders[e].style);
        // Relies on each colour constant directly following the style constant of the same edge.
        // Style and colour travel together, even when the user altered just one of them.
        SetFormatChange(change, kEdgePairs[e] + 1, s->borders[e].colour);
    }
}

} // namespace

// Returns 1 after applying a change and 0 when there is no book, no grid or nothing to apply. In
// the latter cases neither the selection nor the listeners of sheet changes are touched.
i32 ApplyFormatDialogState(const FormatDialogState* state) {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 0;
    // Stays at -1 when the number format is mixed or untouched, so each cell keeps its own.
    i32 numberFormat = -1;
    if (state->category != -1 && (state->categoryChanged || state->optionsChanged || state->formatTextChanged)) {
        const char16_t* text = state->formatText != nullptr ? state->formatText : u"";
        // A custom code is typed in the user's local form and has to be converted before it goes
        // into the workbook's format list.
        if (state->category == FormatCategoryCustom) text = DelocalizeNumberFormat(text);
        numberFormat = BuildNumberFormat(&b->numberFormats, state->category, state->options, text);
    }
    // Leaving here keeps an OK without edits from starting an apply and firing a change event.
    if (!AnythingChanged(state, numberFormat)) return 0;
    FormatChange change{};
    BuildFormatChange(state, numberFormat, &change);
    // The one routine of the toolbar and the menu: row heights, merging
    // (the first value moves to the top-left cell) and undo as there.
    ApplyFormatToSelectionWithUndo(&change);
    // The request may hold a face name, so it is cleared once the formats have been applied.
    ClearFormatChange(&change);
    // The event gets a local copy, so its area stays the same even if a handler moves the
    // selection. It is fired after the cells have changed, and handlers see the new formats.
    const Area area = g->selection;
    MacroEvents.FireSheetChange(b, ActiveSheetOf(b), &area);
    return 1;
}

void RunFormatCellsCommand() {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || !IsGridSheet(ActiveSheetOf(b))) return;
    // Checked before the sheet opens, so the user cannot fill in pages whose result would not be
    // applied.
    if (AreaHasProtectedCell(CurrentBook, b->activeSheet, &g->selection)) return;
    // Must start zeroed: gathering resets the state and SetText frees the old string in each slot
    // before filling it.
    FormatDialogState state{};
    GatherSelectionFormat(&state);
    // Any result other than 1 discards the edits.
    if (ShowFormatCellsSheet(MainWindow, &state) == 1) ApplyFormatDialogState(&state);
    // Runs after OK and cancel alike, because the gathered strings belong to this local state.
    ResetFormatDialogState(&state);
}
