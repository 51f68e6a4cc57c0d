// A second button for the sheet's first one: four rows lower, running a
// module's procedure whose name is in mixed case.  The tests of the
// drawing order and of macro names through saves share it.
#pragma once

#include <gtest/gtest.h>

#include "formats/ooxml/xlsxread.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"

inline void AddMixedCaseButton(i32 book, i32 sheet, const SheetGrid* g) {
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType != ObjButton) continue;
        DrawingObject* copy = NewDrawingObject();
        ASSERT_NE(copy, nullptr);
        CopyDrawingObject(copy, o);
        copy->anchor[0].row.index += 4;
        copy->anchor[1].row.index += 4;
        XlsxCompileFormula(u"Module1.SayHello_Mixed", &copy->formulas[0], {});
        ASSERT_GE(AddDrawingObject(book, sheet, copy, 1), 0);
        return;
    }
    ADD_FAILURE() << "the sheet has no button";
}
