// Text of any bytes (read as UTF-16 units) pasted as another program's
// clipboard text, with the delimiter options from the first byte: the
// field reader must never read past the text, and every cell it stores
// must land inside the grid.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "editing/paste.h"
#include "formula/formulaengine.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "model/undo.h"
#include "model/workbook.h"

namespace {

i32 FuzzBook() {
    static i32 book = -1;
    if (book < 0) {
        SetEnglishLocaleDefaults();
        InstallFormulaEngine(FormulaEngineEntries());
        Workbook* wb = NewWorkbookRecord();
        CellFormat f;
        InitCellFormat(&f);
        CellFormatArrayIntern(&wb->cellFormats, &f);
        Sheet* s = NewSheet();
        SetSheetName(s, u"Sheet1");
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SheetArrayAppend(&wb->sheets, s);
        WorkbookArrayAppend(&OpenWorkbooks, wb);
        book = OpenWorkbooks.count - 1;
        CurrentBook = book;
    }
    return book;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const i32 book = FuzzBook();
    DelimiterOptions = data[0] & 0x7F;
    DelimiterOther = u';';
    std::vector<char16_t> text((size - 1) / 2 + 1, 0);
    for (size_t i = 1; i + 1 < size; i += 2) text[(i - 1) / 2] = char16_t(data[i] | data[i + 1] << 8);
    for (char16_t& c : text)
        if (c == 0) c = u' ';
    text.back() = 0;
    SheetGrid* g = SheetGridOf(SheetAt(book, 0));
    // Near the grid's corner, so that blocks that do not fit are refused.
    const Area dest{MaxRow - 3, MaxRow - 3, MaxColumn - 3, MaxColumn - 3};
    PasteText(text.data(), book, 0, &dest, 0);
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->row < 0 || c->row > MaxRow || c->column > MaxColumn) abort();
    }
    CellArrayClear(&g->cells, 0);
    ClearUndoStack();
    return 0;
}
