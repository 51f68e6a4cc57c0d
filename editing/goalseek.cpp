// The goal-seek search.  Every trial writes its number into the changing
// cell and recalculates what depends on it, so the sheet is consistent
// after each evaluation; the changing cell keeps the last value tried.
#include "editing/goalseek.h"

#include <cmath>

#include "editing/entryrules.h"
#include "editing/sheetops.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "foundation/numcompare.h"
#include "model/externref.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/textrecognition.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

namespace {

constexpr i32 MaxRounds = 100;

i32 Refuse(const char16_t* text, i32 code) {
    Host.ShowMessage(text, u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
    return code;
}

// A reference text relative to the active sheet: 0 valid (one cell), 1
// not a reference, 2 more than one cell.
i32 ResolveCellText(const char16_t* text, CellRef* out) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || text == nullptr || text[0] == 0) return 1;
    const char16_t* t = text[0] == u'=' ? text + 1 : text;
    const i32 n = i32(wcslen(t));
    ParsedReference ref;
    i32 externSheet = -1;
    if (ParseQualifiedReference(t, 0, n, {.book = CurrentBook}, &externSheet, &ref) != n) return 1;
    Area a = ref.area;
    i32 sheet = b->activeSheet;
    if (externSheet >= 0) {
        const ExternSheet* x = externSheet < b->externSheets.count ? b->externSheets.data[externSheet] : nullptr;
        if (x == nullptr || x->firstSheet < 0) return 1;
        if (x->firstSheet != x->lastSheet) return 2;
        sheet = x->firstSheet;
    }
    NormalizeArea(&a);
    if (a.firstRow != a.lastRow || a.firstColumn != a.lastColumn) return 2;
    *out = CellRef{CurrentBook, sheet, a.firstRow, a.firstColumn};
    return 0;
}

Cell* CellAt(const CellRef& r) { return FindCell(SheetGridOf(SheetAt(r.book, r.sheet)), r.row, r.column); }

double NumberOf(const Cell* c) { return c != nullptr && c->value.tag == ValNumber ? c->value.number : 0; }

// Stores the number as a fresh constant at the changing cell's place.
void StoreNumber(const CellRef& r, double x) {
    const SheetGrid* g = SheetGridOf(SheetAt(r.book, r.sheet));
    Cell* scratch = NewCell();
    if (g == nullptr || scratch == nullptr) {
        FreeCell(&scratch);
        return;
    }
    scratch->row = r.row;
    scratch->column = u16(r.column);
    scratch->format = u32(GetCellFormatIndex(g, r.row, r.column));
    scratch->calcState = CalcDone;
    SetNumber(&scratch->value, x);
    StoreCell(r.book, r.sheet, scratch, 1, 0);
    FreeCell(&scratch);
    RecalcAfterCellChange(r.book, r.sheet, r.row, r.column);
}

struct Search {
    GoalSeekRequest* request;
    Cell* changing;
    Cell* set;
};

double EvaluateAt(const Search& s, double x) {
    SetNumber(&s.changing->value, x);
    RecalcAfterCellStore(s.request->changingCell.book, s.request->changingCell.sheet, s.changing);
    RecalcCell(s.request->setCell.book, s.request->setCell.sheet, s.set);
    return NumberOf(s.set);
}

i32 AtTarget(const Search& s) {
    return s.set->value.tag == ValNumber && ApproxEqual(s.set->value.number, s.request->target);
}

i32 NewtonGoalSeek(const Search& s) {
    const double target = s.request->target;
    for (i32 k = 1; k <= MaxRounds; ++k) {
        const double h = 1.0 / k;
        const double x = NumberOf(s.changing);
        const double v = NumberOf(s.set);
        const double y1 = EvaluateAt(s, x - h);
        const double y2 = EvaluateAt(s, x + h);
        const double next = ApproxEqual(y1, y2) ? x + h : x - ((v - target) / (y2 - y1)) * h * 2;
        EvaluateAt(s, next);
        if (AtTarget(s)) return 1;
    }
    return 0;
}

i32 BracketGoalSeek(const Search& s, double x0) {
    const double target = s.request->target;
    double a = x0 - 1, b = a + 2;
    double fa = EvaluateAt(s, a) - target, fb = EvaluateAt(s, b) - target;
    i32 bracketed = 0;
    for (i32 round = 0; round < MaxRounds && !bracketed; ++round) {
        if (fa * fb < 0) {
            bracketed = 1;
        } else if (std::abs(fa) < std::abs(fb)) {
            a -= 2;
            fa = EvaluateAt(s, a) - target;
        } else {
            b += 2;
            fb = EvaluateAt(s, b) - target;
        }
    }
    if (!bracketed && !(fa * fb < 0)) return 0;
    for (i32 round = 0; round < MaxRounds; ++round) {
        const double m = (a + b) * 0.5;
        const double fm = EvaluateAt(s, m) - target;
        if (AtTarget(s)) return 1;
        if (fm * fa < 0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
    }
    return 0;
}

} // namespace

i32 ValidateGoalSeekArgs(const char16_t* const args[3], GoalSeekRequest* out) {
    GoalSeekRequest r{};
    switch (ResolveCellText(args[0], &r.setCell)) {
        case 1: return Refuse(u"Reference is not valid", 101);
        case 2: return Refuse(u"Reference must be to a single cell", 102);
        default: break;
    }
    Cell* set = CellAt(r.setCell);
    if (set == nullptr || !CellHasFormula(set)) return Refuse(u"Cell must contain a formula", 103);
    if (set->calcState < CalcDone) RecalcCell(r.setCell.book, r.setCell.sheet, set);
    if (set->value.tag != ValNumber) return Refuse(u"Formula in cell must result in a number", 104);
    if (args[1] == nullptr || !ParseNumberText(args[1], &r.target))
        return Refuse(u"The value you entered is not valid.", 201);
    switch (ResolveCellText(args[2], &r.changingCell)) {
        case 1: return Refuse(u"Reference is not valid", 301);
        case 2: return Refuse(u"Reference must be to a single cell", 302);
        default: break;
    }
    const Cell* changing = CellAt(r.changingCell);
    if (changing != nullptr && !CellIsEmpty(changing) && (CellHasFormula(changing) || changing->value.tag != ValNumber))
        return Refuse(u"Cell must contain a value", 303);
    const Area one{r.changingCell.row, r.changingCell.row, r.changingCell.column, r.changingCell.column};
    if (AreaHasProtectedCell(r.changingCell.book, r.changingCell.sheet, &one)) return 304;
    *out = r;
    return 0;
}

void RunGoalSeek(GoalSeekRequest* request) {
    const CellRef& c = request->changingCell;
    Cell* changing = CellAt(c);
    if (changing == nullptr || CellIsEmpty(changing)) StoreNumber(c, 0);
    changing = CellAt(c);
    Cell* set = CellAt(request->setCell);
    if (changing == nullptr || set == nullptr) return;
    const double x0 = NumberOf(changing);
    const Search s{request, changing, set};
    if (!NewtonGoalSeek(s)) {
        EvaluateAt(s, x0);
        BracketGoalSeek(s, x0);
    }
    StoreNumber(c, NumberOf(CellAt(c)));
    set = CellAt(request->setCell);
    request->result = NumberOf(set);
    Host.UpdateFormulaBar();
}

i32 GoalSeekCommand(const char16_t* const args[3], GoalSeekRequest* result) {
    GoalSeekRequest r{};
    if (ValidateGoalSeekArgs(args, &r) != 0) return -1;
    const Area one{r.changingCell.row, r.changingCell.row, r.changingCell.column, r.changingCell.column};
    if (!PushRangeUndo(UndoGoalSeek, r.changingCell.book, r.changingCell.sheet, &one, SnapCellUndo)) return -1;
    Host.EnableUndoButton();
    RunGoalSeek(&r);
    MarkBookChanged(CurrentBook);
    if (result != nullptr) *result = r;
    return ApproxEqual(r.result, r.target);
}
