// The pasted name list.  Names are taken once each (without regard to
// case), local ones before the workbook-level namesake, and sorted without
// regard to case.
#include "editing/namelist.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editing/sheetops.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formula/formulatext.h"
#include "foundation/locale.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

constexpr u32 PasteNamesUndoWhat = SnapCells | SnapArrayFormulas | SnapHyperlinks;

struct Listed {
    const DefinedName* name;
    std::u16string text;
};

} // namespace

i32 PasteNameList(i32 book, i32 sheet, const Area* a, i32 undo, Area* written) {
    const Workbook* b = BookAt(book);
    const Sheet* s = SheetAt(book, sheet);
    SheetGrid* g = SheetGridOf(s);
    if (b == nullptr || g == nullptr || a == nullptr) return 0;
    std::vector<Listed> list;
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        if (n->formula.tokenBytes == 0 || IsDefinedNameHidden(n) || n->name == nullptr) continue;
        if (n->scope != 0 && n->scope != sheet + 1) continue;
        // Built-in names are stored by their code; they are listed hidden
        // or by the print commands' own texts, which this list leaves out.
        if (n->name[0] < u' ') continue;
        auto same = std::find_if(list.begin(), list.end(),
                                 [n](const Listed& l) { return _wcsicmp(l.text.c_str(), n->name) == 0; });
        if (same == list.end())
            list.push_back({n, n->name});
        else if (n->scope == sheet + 1)
            *same = Listed{n, n->name};
    }
    std::sort(list.begin(), list.end(),
              [](const Listed& x, const Listed& y) { return _wcsicmp(x.text.c_str(), y.text.c_str()) < 0; });
    if (list.empty()) return 1;
    const i32 names = i32(list.size());
    const i32 width = IsMacroSheet(s) ? 5 : 2;
    const i32 rowsInArea = AreaRowCount(a), columnsInArea = AreaColumnCount(a);
    const i32 rows = rowsInArea == 1 ? std::min(names, MaxRow - a->firstRow + 1) : std::min(names, rowsInArea);
    i32 columns = width;
    if (columnsInArea == 1)
        columns = rowsInArea > 1 ? 1 : std::min(width, MaxColumn - a->firstColumn + 1);
    else
        columns = std::min(width, columnsInArea);
    const Area t{a->firstRow, a->firstRow + rows - 1, a->firstColumn, a->firstColumn + columns - 1};
    if (WarnIfAreaSplitsArray(g, &t) || WarnIfAreaSplitsMerged(g, &t)) return 0;
    if (undo && !PushRangeUndo(UndoPasteNames, book, sheet, &t, PasteNamesUndoWhat)) return 0;
    if (undo) Host.EnableUndoButton();
    for (i32 i = 0; i < rows; ++i) {
        const DefinedName* n = list[size_t(i)].name;
        const i32 row = t.firstRow + i;
        const u32 kind = n->flags & 2 ? 1 : n->flags & 8 ? 2 : 0;
        const std::u16string shortcut = kind == 2 && n->shortcut != 0 ? std::u16string(1, char16_t(n->shortcut)) : u"";
        const std::u16string cells[5] = {list[size_t(i)].text,
                                         FormulaToText(&n->formula, {.language = CurrentLanguage,
                                                                     .book = book,
                                                                     .baseRow = row,
                                                                     .baseCol = t.firstColumn + 1,
                                                                     .r1c1Row = row,
                                                                     .r1c1Col = t.firstColumn + 1,
                                                                     .flags = FormulaTextA1}),
                                         kind == 1   ? u"1"
                                         : kind == 2 ? u"2"
                                                     : u"0",
                                         shortcut, kind == 2 ? u"14" : u""};
        for (i32 c = 0; c < columns; ++c)
            StoreCellText({book, sheet, row, t.firstColumn + c}, cells[c].c_str(), CurrentLanguage, c == 0);
    }
    RecalcAfterRangeChange(book, sheet, &t);
    MarkBookChanged(book);
    if (written != nullptr) *written = t;
    return 1;
}
