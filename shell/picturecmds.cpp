// Insert > Picture > From File.
#include "shell/picturecmds.h"

#include "drawing/pictureinsert.h"
#include "model/cellvalue.h"
#include "model/workbook.h"
#include "shell/filecmds.h"

const char16_t* InsertPictureFilterText() {
    return u"All Pictures, *.bmp;*.dib;*.emf;*.jfif;*.jpe;*.jpeg;*.jpg;*.png;*.wmf"
           u",Windows Enhanced Metafile, *.emf"
           u",Windows Metafile, *.wmf"
           u",JPEG File Interchange Format, *.jfif;*.jpe;*.jpeg;*.jpg"
           u",Portable Network Graphics, *.png"
           u",Windows Bitmap, *.bmp;*.dib";
}

i32 ShowInsertPictureDialog() {
    CellValue result{};
    ShowOpenFileDialog(u"Insert Picture", InsertPictureFilterText(), 1, &result);
    i32 inserted = 0;
    const Workbook* book = ActiveBook();
    if (result.tag == ValString && book != nullptr)
        inserted = InsertPictureFromFile(CurrentBook, book->activeSheet, result.text);
    ClearValue(&result);
    return inserted;
}

void CmdInsertPictureFromFile(u16, const CommandEntry*) { ShowInsertPictureDialog(); }
