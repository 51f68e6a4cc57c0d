// The shared tests of what a save leaves out.
#include "formats/omissions.h"

#include "model/cell.h"
#include "model/columnruns.h"
#include "model/drawingobject.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

// Answers, for one sheet or workbook, which kinds of content a save would lose, as ContentNotKept
// bits joined by OR. Each function looks at one side of the model and gives 0 for a null pointer,
// so a caller can join the answers without testing first. Where a keep argument is taken, its bits
// are cleared at the end, after the kinds have been gathered. The functions share no state and can
// be called in any order.
ContentKinds SheetObjectsLeftOut(const SheetGrid* g, ContentKinds keep) {
    if (g == nullptr) return 0;
    ContentKinds bits = 0;
    for (i32 k = 0; k < g->drawingObjects.count; ++k) {
        const DrawingObject* o = g->drawingObjects.data[k];
        if (o->validationList) continue;
        bits |= o->objectType == ObjComment ? ContentNotKeptComments
                : o->objectType == ObjChart ? ContentNotKeptCharts
                                            : ContentNotKeptDrawings;
    }
    return bits & ~keep;
}

ContentKinds SheetCellsPastGrid(const SheetGrid* g, i32 lastRow, i32 lastColumn) {
    if (g == nullptr) return 0;
    constexpr ContentKinds both = ContentNotKeptCellsPastGrid | ContentNotKeptFormatsPastGrid;
    ContentKinds bits = 0;
    // A cell can lie right of the edge in any row, so the walk ends early only when both bits are
    // set and nothing more can change.
    for (i32 i = g->cells.count - 1; i >= 0 && bits != both; --i) {
        const Cell* c = g->cells.data[i];
        if (c->row <= lastRow && c->column <= lastColumn) continue;
        // A formula counts as content even while its value is empty. A cell with both content and
        // a format sets the cells bit alone.
        if (c->value.tag != ValEmpty || CellHasFormula(c))
            bits |= ContentNotKeptCellsPastGrid;
        else if (c->format != 0)
            bits |= ContentNotKeptFormatsPastGrid;
    }
    // A row or column whose format stands wholly past the edge.
    for (i32 i = g->rows.count - 1; i >= 0 && g->rows.data[i]->row > lastRow; --i)
        if (g->rows.data[i]->props.customFormat && g->rows.data[i]->props.format != 0)
            bits |= ContentNotKeptFormatsPastGrid;
    // Stops at the first run that starts within the edge, which relies on runs stored by ascending
    // first column, as the loop above relies on ascending rows.
    for (i32 i = g->columnRuns.count - 1; i >= 0 && g->columnRuns.data[i]->first > lastColumn; --i)
        if (g->columnRuns.data[i]->props.format != 0) bits |= ContentNotKeptFormatsPastGrid;
    return bits;
}

ContentKinds SheetListsLeftOut(const SheetGrid* g, ContentKinds keep) {
    if (g == nullptr) return 0;
    ContentKinds bits = 0;
    if (g->validations.count > 0) bits |= ContentNotKeptValidations;
    if (g->condFormats.count > 0) bits |= ContentNotKeptCondFormats;
    if (g->arrayFormulas.count > 0) bits |= ContentNotKeptArrayFormulas;
    return bits & ~keep;
}

ContentKinds SheetPageLeftOut(const Sheet* sheet, ContentKinds keep) {
    if (sheet == nullptr) return 0;
    const SheetPageSetup* p = &sheet->pageSetup;
    SheetPageSetup plain{};
    SetPageSetupDefaults(&plain);
    ContentKinds bits = 0;
    // An empty header or footer text counts as none.
    if ((p->header != nullptr && p->header[0] != 0) || (p->footer != nullptr && p->footer[0] != 0))
        bits |= ContentNotKeptHeaders;
    if (p->landscape != plain.landscape || p->paper != plain.paper || p->scale != plain.scale ||
        p->fitToPages != plain.fitToPages)
        bits |= ContentNotKeptPageSetup;
    ClearSheetPageSetup(&plain);
    return bits & ~keep;
}

ContentKinds SheetStructureLeftOut(const Sheet* sheet, ContentKinds keep) {
    if (sheet == nullptr) return 0;
    ContentKinds bits = IsSheetHidden(sheet) ? ContentKinds(ContentNotKeptHiddenSheets) : 0u;
    if (IsSheetProtected(sheet)) bits |= ContentNotKeptSheetProtection;
    // A sheet without a grid still reports its hidden state and protection.
    if (const SheetGrid* g = SheetGridOf(sheet); g != nullptr) {
        if (IsAutoFilterMode(g)) bits |= ContentNotKeptAutoFilters;
        if (g->mergedAreas.count > 0) bits |= ContentNotKeptMergedCells;
        if (g->hyperlinks.count > 0) bits |= ContentNotKeptLinks;
    }
    return bits & ~keep;
}

ContentKinds SheetProtectionOptionsLeftOut(const Sheet* sheet, u32 kept) {
    if (sheet == nullptr || !IsSheetProtected(sheet)) return 0;
    // The exclusive-or leaves the options that differ from the default: allowed 0110 against
    // default 0010 gives 0100, and a kept word of 0100 clears that to 0.
    const u32 differs = (SheetProtectionAllowedBits(sheet) ^ SheetProtectionDefaultAllows) & ~kept;
    return differs != 0 ? ContentKinds(ContentNotKeptProtectionOptions) : 0u;
}

ContentKinds SheetHiddenRowsColumns(const SheetGrid* g) {
    if (g == nullptr) return 0;
    bool hidden = g->rowsHiddenByDefault != 0;
    // Testing hidden in the loop condition keeps a later visible row from overwriting a hit.
    for (i32 i = 0; i < g->rows.count && !hidden; ++i) hidden = g->rows.data[i]->props.hidden != 0;
    for (i32 i = 0; i < g->columnRuns.count && !hidden; ++i)
        hidden = (g->columnRuns.data[i]->props.flags & ColumnHidden) != 0;
    return hidden ? ContentKinds(ContentNotKeptHiddenRowsColumns) : 0u;
}

ContentKinds WorkbookMacrosLeftOut(const Workbook* book) {
    if (book == nullptr) return 0;
    return book->macroStorage.count > 0 ? ContentKinds(ContentNotKeptMacroProject) : 0u;
}
