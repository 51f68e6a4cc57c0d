// The macro of a form control.
#include "grid/controlmacro.h"

#include "drawing/shapeaccessors.h"
#include "formula/compiler.h"
#include "model/cell.h"
#include "model/drawinghelpers.h"
#include "model/eventsink.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

i32 RunControlMacro(i32 book, i32 sheet, i32 index) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || index < 0 || index >= g->drawingObjects.count) return 0;
    const DrawingObject* o = g->drawingObjects.data[index];
    if (o == nullptr || o->formulas[0].tokenBytes <= 0) return 0;
    // The macro is a name (or reference) of a macro sheet's first cell; the
    // caller is the object's name.
    SheetSpan span{};
    Area area{};
    if (!EvalTokensToReference({book, sheet, 0, 0}, &o->formulas[0], &span, &area)) return 0;
    const i32 macroBook = span.book >= 0 ? span.book : book;
    CellValue caller{};
    SetString(&caller, GetDrawingObjectName(o));
    CellValue result{};
    MacroEvents.RunXlmMacro(
        {.at = {macroBook, span.firstSheet, area.firstRow, area.firstColumn}, .argumentValue = &caller}, &result);
    ClearValue(&result);
    ClearValue(&caller);
    return 1;
}
