// A workbook with worksheets in OpenWorkbooks, made current, for the tests
// of the model.
#pragma once

#include <gtest/gtest.h>

#include "model/workbook.h"

// Gives each test a new workbook with two grid worksheets and two cell formats, appended to the
// shared OpenWorkbooks and chosen through CurrentBook. AddSheet writes to the book member, so
// SetUp creates the record first. TearDown frees the shared array and sets CurrentBook back to -1,
// so no index outlives the records.
class BookFixture : public ::testing::Test {
  protected:
    Workbook* book = nullptr;

    Sheet* AddSheet(const char16_t* name, u32 type = SheetWorksheet) {
        Sheet* s = NewSheet();
        SetSheetName(s, name);
        s->zoom = 100;
        s->type = type;
        if (IsGridSheetType(type)) s->content = NewSheetGrid();
        SheetArrayAppend(&book->sheets, s);
        return s;
    }

    SheetGrid* Grid(i32 sheet = 0) { return SheetGridOf(book->sheets.data[sheet]); }

    void SetUp() override {
        book = NewWorkbookRecord();
        SetWideString(&book->fileName, u"\\docs\\Book1.xlsx");
        ResetWorkbookPalette(book);
        CellFormat f;
        InitCellFormat(&f);
        CellFormatArrayIntern(&book->cellFormats, &f);
        // The font changes between the two intern calls, so the second one gets a different
        // format.
        f.font = 1;
        CellFormatArrayIntern(&book->cellFormats, &f);
        AddSheet(u"Sheet1");
        AddSheet(u"Sheet2");
        WorkbookArrayAppend(&OpenWorkbooks, book);
        CurrentBook = OpenWorkbooks.count - 1;
    }

    void TearDown() override {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
};
