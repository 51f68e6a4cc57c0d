// A workbook as the opener makes it before a reader fills it: the palette,
// the default font (Arial 10), the default cell format and the built-in
// number formats; appended to the open workbooks and made current.
#pragma once

#include "foundation/font.h"
#include "model/numfmt.h"
#include "model/workbook.h"

inline Workbook* NewOpenerBook(u32 fileType) {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = fileType;
    Font* f = NewFont();
    f->height = 200;
    f->weight = 400;
    f->colour = FontColourAuto;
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
