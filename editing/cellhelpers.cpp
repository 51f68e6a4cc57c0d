// Cell formats between workbooks and the chart source sheet.
#include "editing/cellhelpers.h"

#include "editing/bookcarry.h"
#include "foundation/area.h"
#include "foundation/cellformat.h"
#include "foundation/numberformatlist.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"

namespace {

// Ids below this are the built-in formats every workbook has.
constexpr u32 kFirstCustomFormat = 50;

} // namespace

i32 TranslateCellFormat(i32 sourceBook, i32 index, i32 destinationBook) {
    const Workbook* from = BookAt(sourceBook);
    Workbook* to = BookAt(destinationBook);
    if (from == nullptr || to == nullptr || index < 0 || index >= from->cellFormats.count) return 0;
    if (sourceBook == destinationBook) return index;
    CellFormat f = *from->cellFormats.data[index];
    f.font = u32(TranslateFont(sourceBook, i32(f.font), destinationBook));
    if (f.numberFormat >= kFirstCustomFormat) {
        const i32 at =
            NumberFormatArrayIntern(&to->numberFormats, NumberFormatText(&from->numberFormats, f.numberFormat));
        f.numberFormat = at >= 0 ? u32(at) : 0;
    }
    const i32 at = CellFormatArrayIntern(&to->cellFormats, &f);
    return at >= 0 ? at : 0;
}

i32 FindChartSourceSheet(i32 book) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || b->sheets.count == 0) return 0;
    if (IsWorksheet(ActiveSheetOf(b))) return b->activeSheet;
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (IsWorksheet(b->sheets.data[i]) && b->sheets.data[i]->hidden == 0) return i;
    return b->sheets.count;
}

SheetGrid* SheetGridAt(i32 book, i32 sheet) { return SheetGridOf(SheetAt(book, sheet)); }

i32 IsActiveSheetOf(i32 book, i32 sheet) {
    const Workbook* b = BookAt(book);
    return b != nullptr && book == CurrentBook && b->activeSheet == sheet;
}

void MarkBookDirty(i32 book) {
    if (Workbook* b = BookAt(book)) {
        if (!b->dirty) Host.EnableSaveButton();
        b->dirty = 1;
    }
}
