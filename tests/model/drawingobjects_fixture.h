// A workbook of three sheets for the tests of the drawing layer: shapes and
// list validations added to the first sheet.
#pragma once

#include <gtest/gtest.h>

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/drawinghelpers.h"
#include "model/undo.h"
#include "model/validation.h"

struct DrawingObjectsFixture : ::testing::Test {
    void SetUp() override {
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\d.xlsx", 3));
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static SheetGrid* Grid(i32 s = 0) { return SheetGridOf(SheetAt(0, s)); }

    static i32 AddShape(i32 type, RECT rect, u32 flags = 0) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->shapeFlags = flags;
        o->rect = rect;
        return AddDrawingObject(0, 0, o, 0);
    }
    static DrawingObject* At(i32 i) { return Grid()->drawingObjects.data[i]; }

    static void AddListValidation(const Area& area, const char16_t* message) {
        DataValidation* v = NewDataValidation();
        v->rule.type = ValidateList;
        if (message != nullptr) {
            v->rule.showInputMessage = 1;
            SetWideString(&v->rule.inputMessage, message);
        }
        Area* a = nullptr;
        AllocZeroed(&a, sizeof(Area));
        *a = area;
        GrowArrayAppend(&v->areas, a);
        GrowArrayAppend(&Grid()->validations, v);
    }
};
