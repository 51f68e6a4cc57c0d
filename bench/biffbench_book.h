// The workbook the BIFF benchmarks read and write: a million cells, half
// numbers and half shared strings, in one sheet of 50,000 rows of 20
// columns, made current.
#pragma once

#include <cstdio>

#include "model/numfmt.h"
#include "model/workbook.h"

namespace biffbench {

// A sheet of the file holds 65,536 rows, so the million cells lie in
// 50,000 rows of 20 columns.
inline constexpr int kRows = 50000;
inline constexpr int kCols = 20;
inline constexpr int kStrings = 5000;

inline Workbook* NewCurrentBook() {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = 17;
    Font* f = NewFont();
    f->height = 200;
    SetFontFaceName(f, u"Arial");
    FontArrayAppend(&b->fonts, f);
    CellFormatArrayAppend(&b->cellFormats, NewCellFormat());
    for (i32 id = 0; id <= 49; ++id)
        if (const char16_t* code = WorkbookBuiltinFormatCode(id))
            NumberFormatArrayAddBuiltin(&b->numberFormats, u32(id), code);
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = OpenWorkbooks.count - 1;
    return b;
}

// A workbook of one sheet with the large block of cells, current.
inline void FillLargeBook() {
    Workbook* b = NewCurrentBook();
    Sheet* s = NewSheet();
    s->type = SheetWorksheet;
    s->zoom = 100;
    s->content = NewSheetGrid();
    SetSheetName(s, u"Sheet1");
    SheetArrayAppend(&b->sheets, s);
    SheetGrid* g = SheetGridOf(s);
    CellArrayReserve(&g->cells, kRows * kCols);
    char16_t text[32];
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            CellValue v{};
            if (c < kCols / 2) {
                SetNumber(&v, r * 10 + c + 0.25);
            } else {
                char buf[32];
                int n = snprintf(buf, sizeof buf, "text %d", (r * 7 + c) % kStrings);
                for (int k = 0; k <= n; ++k) text[k] = char16_t(buf[k]);
                SetString(&v, text);
            }
            CellArrayAppendNew(&g->cells, {r, c}, 0, &v, nullptr, nullptr);
            ClearValue(&v);
        }
}

} // namespace biffbench
