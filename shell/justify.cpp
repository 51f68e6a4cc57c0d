// Edit > Fill > Justify: the texts of the selection's first column are
// joined and broken again into lines that fit the column's width, one line
// a row.  Numbers and formulas refuse; lines beyond the selection ask first.
#include "shell/editcmds.h"
#include "shell/messagetext.h"

#include "editing/entryrules.h"
#include "model/appoptions.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "foundation/shellservices.h"
#include "grid/celldisplay.h"
#include "grid/gdiprims.h"
#include "grid/geometry.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/window.h"

#include <string>
#include <vector>

namespace {

constexpr i32 kCellPadding = 5;
constexpr char16_t kIdeographicSpace = 0x3000;

bool Blank(char16_t c) { return c == u' ' || c == kIdeographicSpace; }

// The column's texts joined: a space between texts, a line break for each
// empty stored cell; 0 after the message when a cell holds a number or a
// formula.
i32 CollectText(const SheetGrid* g, i32 col, i32 first, i32 last, std::u16string* out, i32 quiet) {
    char16_t pending = 0;
    for (i32 r = first; r <= last; ++r) {
        const Cell* c = FindCell(g, r, col);
        if (c == nullptr) continue;
        if (CellHasFormula(c) || (c->value.tag != ValEmpty && c->value.tag != ValString)) {
            if (!quiet)
                ShowProgramMessage(MainWindow, u"Cannot justify cells containing numbers or formulas", u"Gridmoor",
                                   MB_OK);
            return 0;
        }
        if (c->value.tag == ValEmpty || c->value.text == nullptr) {
            *out += u'\n';
            pending = u'\n';
            continue;
        }
        char16_t before = pending == u' ' ? u' ' : 0;
        for (const char16_t* p = c->value.text; *p != 0; ++p) {
            if (Blank(*p)) {
                before = *p;
                continue;
            }
            if (before == u' ' && !out->empty() && out->back() != u'\n') *out += u' ';
            before = 0;
            *out += *p;
        }
        pending = u' ';
    }
    while (!out->empty() && out->back() == u'\n') out->pop_back();
    return 1;
}

i32 WidthOf(HDC dc, const std::u16string& text, size_t from, size_t to) {
    SIZE s{};
    MeasureTextSpan(dc, nullptr, text.c_str(), i32(from), i32(to - from), &s);
    return s.cx;
}

// Breaks the text into lines no wider than width (a word wider keeps its
// own line); empty lines stand for the empty cells.
std::vector<std::u16string> BreakLines(HDC dc, const std::u16string& text, i32 width) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    auto emit = [&](size_t end) {
        std::u16string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == u' ' || line.back() == u'\n')) line.pop_back();
        lines.push_back(line);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            const bool held = i > start;
            emit(i);
            if (held) lines.emplace_back();
            start = i + 1;
            continue;
        }
        if (text[i] == u' ' || WidthOf(dc, text, start, i + 1) <= width) continue;
        size_t blank = i;
        while (blank > start && text[blank - 1] != u' ') --blank;
        if (blank > start) {
            emit(blank - 1);
            start = blank;
            continue;
        }
        // One word wider than the column stays whole.
        size_t next = i + 1;
        while (next < text.size() && text[next] != u' ' && text[next] != u'\n') ++next;
        emit(next);
        start = next < text.size() && text[next] == u' ' ? next + 1 : next;
        i = start == 0 ? 0 : start - 1;
    }
    if (start < text.size()) emit(text.size());
    return lines;
}

} // namespace

i32 JustifySelection(i32 quiet) {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || !IsGridSheet(ActiveSheetOf(b))) return 0;
    const i32 sheet = b->activeSheet;
    const Area sel = g->selection;
    const i32 col = sel.firstColumn;
    std::u16string text;
    if (!CollectText(g, col, sel.firstRow, sel.lastRow, &text, quiet)) return 0;
    const i32 width = ColumnWidthPixels100(CurrentBook, sheet, col) - kCellPadding;
    if (width < 1) return 0;
    HDC dc = GetDC(MainWindow);
    const Cell* top = FindCell(g, sel.firstRow, col);
    HFONT font = StyleFontHandle(CurrentBook, sheet,
                                 u32(top != nullptr ? top->format : GetCellFormatIndex(g, sel.firstRow, col)));
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    const std::vector<std::u16string> lines = BreakLines(dc, text, width);
    if (old != nullptr) SelectObject(dc, old);
    ReleaseDC(MainWindow, dc);
    const i32 rows = AreaRowCount(&sel);
    i32 last = sel.lastRow;
    if (i32(lines.size()) > rows) {
        last = sel.firstRow + i32(lines.size()) - 1;
        if (last > MaxRow) last = MaxRow;
        bool filled = false;
        for (i32 r = sel.lastRow + 1; r <= last && !filled; ++r) {
            const Cell* c = FindCell(g, r, col);
            filled = c != nullptr && (CellHasFormula(c) || c->value.tag != ValEmpty);
        }
        if (filled && !quiet &&
            ShowProgramMessage(MainWindow, u"Text will extend below selected range", u"Gridmoor", MB_OKCANCEL) != IDOK)
            return 0;
    }
    const Area target{sel.firstRow, last, col, col};
    if (WarnIfAreaSplitsArray(g, &target) || AreaHasProtectedCell(CurrentBook, sheet, &target)) return 0;
    if (!PushRangeUndo(UndoFillJustify, CurrentBook, sheet, &target, SnapCells)) return 0;
    ClearRangeContents(CurrentBook, sheet, &target, 1);
    for (size_t i = 0; i < lines.size() && sel.firstRow + i32(i) <= last; ++i)
        if (!lines[i].empty()) StoreCellText({CurrentBook, sheet, sel.firstRow + i32(i), col}, lines[i].c_str(), 0, 1);
    RecalcAfterRangeChange(CurrentBook, sheet, &target);
    b->dirty = 1;
    return 1;
}

void CmdEditFillJustify(u16, const CommandEntry*) {
    if (AppUiState.cellEditMode == 0) JustifySelection();
}
