// Names from labels.  A label cell yields a name when it holds a text (its
// formula calculated first) that is a valid name and no cell reference.
#include "editing/createnames.h"

#include "editing/builtinnames.h"
#include "formula/recalc.h"
#include "functions/names.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

namespace {

i32 IsNameStart(char16_t c) { return iswalpha(c) || c == u'_' || c == u'\\' || c > 0x7F; }
i32 IsNamePart(char16_t c) { return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'?'; }

// The label text of a cell, or null.
const char16_t* LabelAt(i32 book, i32 sheet, i32 row, i32 col) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    Cell* c = g != nullptr ? FindCell(g, row, col) : nullptr;
    if (c == nullptr) return nullptr;
    if (CellHasFormula(c) && c->calcState < CalcDone) RecalcCell(book, sheet, c);
    if (c->value.tag != ValString || !NameCandidateText(c->value.text)) return nullptr;
    return c->value.text;
}

i32 AnyLabel(i32 book, i32 sheet, i32 r1, i32 r2, i32 c1, i32 c2) {
    for (i32 r = r1; r <= r2; ++r)
        for (i32 c = c1; c <= c2; ++c)
            if (LabelAt(book, sheet, r, c) != nullptr) return 1;
    return 0;
}

void NameFromLabel(i32 book, i32 sheet, i32 row, i32 col, const Area& target) {
    const char16_t* text = LabelAt(book, sheet, row, col);
    if (text == nullptr || target.firstRow > target.lastRow || target.firstColumn > target.lastColumn) return;
    TokenArray tokens{};
    if (CompileAreaReference(book, sheet, std::span<const Area>(&target, 1), &tokens))
        DefineName(book, sheet, text, &tokens, {});
    InitTokenArray(&tokens);
}

} // namespace

i32 NameCandidateText(const char16_t* text) {
    if (text == nullptr || !IsNameStart(text[0])) return 0;
    const size_t n = wcslen(text);
    if (n > 255) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!IsNamePart(text[i])) return 0;
    if (n == 1 && (text[0] == u'R' || text[0] == u'r' || text[0] == u'C' || text[0] == u'c')) return 0;
    // A text that reads as a reference in either style names a cell.
    ParsedReference ref;
    for (i32 style : {1, 0})
        if (ParseQualifiedReference(text, 0, i32(n), {.book = CurrentBook, .a1Style = style}, nullptr, &ref) == i32(n))
            return 0;
    return 1;
}

LabelSides GuessLabelSides(i32 book, i32 sheet, const Area* s) {
    LabelSides out{};
    if (s->lastRow > s->firstRow) {
        out.top = AnyLabel(book, sheet, s->firstRow, s->firstRow, s->firstColumn, s->lastColumn);
        if (!out.top) out.bottom = AnyLabel(book, sheet, s->lastRow, s->lastRow, s->firstColumn, s->lastColumn);
    }
    if (s->lastColumn > s->firstColumn) {
        out.left = AnyLabel(book, sheet, s->firstRow, s->lastRow, s->firstColumn, s->firstColumn);
        if (!out.left) out.right = AnyLabel(book, sheet, s->firstRow, s->lastRow, s->lastColumn, s->lastColumn);
    }
    return out;
}

void CreateNamesFromLabels(i32 book, i32 sheet, const Area* s, LabelSides f) {
    const Area body{s->firstRow + (f.top ? 1 : 0), s->lastRow - (f.bottom ? 1 : 0), s->firstColumn + (f.left ? 1 : 0),
                    s->lastColumn - (f.right ? 1 : 0)};
    auto column = [&](i32 labelRow) {
        for (i32 c = s->firstColumn; c <= s->lastColumn; ++c) {
            const i32 corner = (c == s->firstColumn && f.left) || (c == s->lastColumn && f.right);
            const Area target = corner ? body : Area{body.firstRow, body.lastRow, c, c};
            NameFromLabel(book, sheet, labelRow, c, target);
        }
    };
    auto row = [&](i32 labelColumn) {
        for (i32 r = body.firstRow; r <= body.lastRow; ++r)
            NameFromLabel(book, sheet, r, labelColumn, Area{r, r, body.firstColumn, body.lastColumn});
    };
    // The formulas that use the new names are calculated once, at the end.
    HoldNameChanges();
    if (f.top) column(s->firstRow);
    if (f.left) row(s->firstColumn);
    if (f.bottom) column(s->lastRow);
    if (f.right) row(s->lastColumn);
    ReleaseNameChanges();
}

i32 CreateNamesCommand(const char16_t* const args[4]) {
    const Workbook* b = ActiveBook();
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return -1;
    const Area s = g->selection;
    LabelSides f = GuessLabelSides(CurrentBook, b->activeSheet, &s);
    i32* sides[4] = {&f.top, &f.left, &f.bottom, &f.right};
    for (i32 i = 0; i < 4; ++i)
        if (args != nullptr && args[i] != nullptr) *sides[i] = args[i][0] == u'1' && args[i][1] == 0;
    const i32 rows = AreaRowCount(&s), columns = AreaColumnCount(&s);
    const i32 rowsOk = f.top && f.bottom ? rows >= 3 : (f.top || f.bottom) ? rows >= 2 : 1;
    const i32 columnsOk = f.left && f.right ? columns >= 3 : (f.left || f.right) ? columns >= 2 : 1;
    if (!rowsOk || !columnsOk) {
        Host.ShowMessage(u"This selection is not valid", u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    CreateNamesFromLabels(CurrentBook, b->activeSheet, &s, f);
    return 1;
}
