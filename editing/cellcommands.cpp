// Delete and Insert cells commands.
#include "editing/cellcommands.h"

#include "editing/insertdelete.h"
#include "formula/recalc.h"
#include "foundation/memory.h"
#include "model/appoptions.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/textrecognition.h"
#include "model/workbook.h"
#include "platform/msgbox.h"

namespace {

SheetGrid* Grid() { return ActiveGrid(); }

i32 SpansAllColumns(const Area& a) { return a.firstColumn == 0 && a.lastColumn == MaxColumn; }
i32 SpansAllRows(const Area& a) { return a.firstRow == 0 && a.lastRow == MaxRow; }

Area WholeRows(Area a) {
    a.firstColumn = 0;
    a.lastColumn = MaxColumn;
    return a;
}
Area WholeColumns(Area a) {
    a.firstRow = 0;
    a.lastRow = MaxRow;
    return a;
}

const char16_t* ShiftText(const StrArray* args) {
    return args != nullptr && args->count > 0 && args->data[0] != nullptr && args->data[0][0] != 0 ? args->data[0]
                                                                                                   : nullptr;
}

void ReplaceText(char16_t** slot, const char16_t* text) {
    FreeBlock(slot);
    SetWideString(slot, text);
}

// A present shift text must read as a number 1-4; it becomes its canonical
// text.  0 when it is invalid.
i32 CanonicalShift(StrArray* args) {
    const char16_t* text = ShiftText(args);
    if (text == nullptr) return 1;
    double v = 0;
    if (!ParseNumberText(text, &v) || v < 1 || v > 4 || v != i32(v)) return 0;
    const char16_t digit[2] = {char16_t(u'0' + i32(v)), 0};
    ReplaceText(&args->data[0], digit);
    return 1;
}

void SetShift(StrArray* args, i32 choice) {
    const char16_t digit[2] = {char16_t(u'0' + choice), 0};
    if (args->count == 0) {
        StrArrayAppendCopy(args, digit);
        return;
    }
    ReplaceText(&args->data[0], digit);
}

// Asks through the dialog (which writes the choice back), or reads the
// list; 0 when the user cancelled.
i32 ChooseShift(StrArray* args, i32 showDialog, i32 insert, i32* choice) {
    if (showDialog) {
        i32 c = ShiftText(args) != nullptr ? args->data[0][0] - u'0' : ShiftVertical;
        if (!Host.ShowShiftCellsDialog(insert, &c)) return 0;
        SetShift(args, c);
    }
    ParseShiftChoice(nullptr, args, choice);
    return 1;
}

i32 ActiveIsFiltered() {
    const Workbook* b = ActiveBook();
    return b != nullptr && IsSheetFiltered(CurrentBook, b->activeSheet);
}

} // namespace

i32 ParseShiftChoice(HWND, const StrArray* args, i32* choice) {
    const char16_t* text = ShiftText(args);
    *choice = text != nullptr ? i32(text[0]) - u'0' : 0;
    return 0;
}

i32 HasValuesBelowSelection() {
    const SheetGrid* g = Grid();
    if (g == nullptr || g->selection.lastRow >= MaxRow) return 0;
    const Area& s = g->selection;
    i32 i = 0;
    FindCellIndex(&g->cells, s.lastRow + 1, s.firstColumn, &i);
    for (; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->column >= s.firstColumn && c->column <= s.lastColumn && c->value.tag != ValEmpty) return 1;
    }
    return 0;
}

i32 HasValuesRightOfSelection() {
    const SheetGrid* g = Grid();
    if (g == nullptr || g->selection.lastColumn >= MaxColumn) return 0;
    const Area& s = g->selection;
    i32 i = 0;
    FindCellIndex(&g->cells, s.firstRow, s.lastColumn + 1, &i);
    for (; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->row > s.lastRow) break;
        if (c->column > s.lastColumn && c->value.tag != ValEmpty) return 1;
    }
    return 0;
}

i32 DeleteCellsCommand(StrArray* args, i32 showDialog) {
    SheetGrid* g = Grid();
    const Workbook* b = ActiveBook();
    if (g == nullptr || b == nullptr) return 0;
    const Area s = g->selection;
    if (SpansAllColumns(s)) {
        DeleteVisibleCellsUpOnActiveSheet(&s);
        RecalcAll(1);
        return 1;
    }
    if (SpansAllRows(s)) {
        DeleteCellsLeftOnActiveSheet(&s);
        RecalcAll(1);
        return 1;
    }
    if (!CanonicalShift(args)) return -1;
    if (ShiftText(args) == nullptr) {
        if (ActiveIsFiltered()) {
            if (ShowAppMessage(u"Delete entire row?", MB_OKCANCEL) != IDOK) return 0;
            const Area rows = WholeRows(s);
            DeleteVisibleCellsUpOnActiveSheet(&rows);
            RecalcAll(1);
            return 1;
        }
        i32 proposed = ShiftVertical;
        if (!HasValuesBelowSelection())
            proposed = IsWorksheet(ActiveSheetOf(b)) || HasValuesRightOfSelection() ? ShiftHorizontal : ShiftVertical;
        SetShift(args, proposed);
    }
    i32 choice = 0;
    if (!ChooseShift(args, showDialog, 0, &choice)) return 0;
    switch (choice) {
        case ShiftHorizontal: DeleteCellsLeftOnActiveSheet(&s); break;
        case ShiftVertical: DeleteCellsUpOnActiveSheet(&s); break;
        case ShiftEntireRows: {
            const Area rows = WholeRows(s);
            DeleteCellsUpOnActiveSheet(&rows);
            break;
        }
        case ShiftEntireColumns: {
            const Area cols = WholeColumns(s);
            DeleteCellsLeftOnActiveSheet(&cols);
            break;
        }
        default: break;
    }
    RecalcAll(1);
    return 1;
}

i32 InsertCellsCommand(StrArray* args, i32 showDialog) {
    SheetGrid* g = Grid();
    if (g == nullptr) return 0;
    const Area s = g->selection;
    HWND owner = nullptr;
    if (SpansAllColumns(s)) {
        InsertCellsDownOnActiveSheet(owner, &s);
        return 1;
    }
    if (SpansAllRows(s)) {
        InsertCellsRightOnActiveSheet(owner, &s);
        return 1;
    }
    if (!CanonicalShift(args)) return -1;
    if (ShiftText(args) == nullptr) {
        if (ActiveIsFiltered()) return -1;
        const i32 proposed = HasValuesBelowSelection()     ? ShiftVertical
                             : HasValuesRightOfSelection() ? ShiftHorizontal
                                                           : ShiftVertical;
        SetShift(args, proposed);
    }
    i32 choice = 0;
    if (!ChooseShift(args, showDialog, 1, &choice)) return 0;
    switch (choice) {
        case ShiftHorizontal: InsertCellsRightOnActiveSheet(owner, &s); break;
        case ShiftVertical: InsertCellsDownOnActiveSheet(owner, &s); break;
        case ShiftEntireRows: {
            const Area rows = WholeRows(s);
            InsertCellsDownOnActiveSheet(owner, &rows);
            break;
        }
        case ShiftEntireColumns: {
            const Area cols = WholeColumns(s);
            InsertCellsRightOnActiveSheet(owner, &cols);
            break;
        }
        default: break;
    }
    return 1;
}
