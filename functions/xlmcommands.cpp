// The macro commands that enter formulas, format cells, select, fill,
// clear and calculate.  They act on the active workbook, its active sheet
// and its selection, and reach the editing commands through XlmCommands.
// With a chart active, FORMULA and the font commands act on the chart's
// selected element instead, and the font commands on the text of a
// selected drawing object.
#include "functions/xlmobjhost.h"
#include "functions/xlmobjects.h"
#include "functions/bodies.h"
#include "functions/frame.h"
#include "functions/xlm.h"
#include "functions/xlmhost.h"
#include "formula/recalc.h"
#include "foundation/numberformatlist.h"
#include "model/chart.h"
#include "model/drawingobject.h"
#include "model/undo.h"
#include "foundation/richtext.h"
#include "foundation/memory.h"
#include "model/cell.h"
#include "model/cellvalue.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "resources/fontstyle_texts.h"
#include "platform/wcrt.h"
#include "formula/compiler.h"
#include "formula/formulatext.h"
#include "formula/syntaxcheck.h"
#include "foundation/colour.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "model/celldisplay.h"
#include "model/numfmt.h"
#include "model/reftext.h"
#include "model/tokens.h"

namespace {

// The widest a column may be set, in characters.
constexpr double kMaxColumnWidth = 255;

// Gives null both when there is no current workbook and when its active sheet has no grid, so one
// test covers the two. Callers that got a grid go on to use BookAt(CurrentBook) without testing it
// again.
SheetGrid* ActiveGridSheet() {
    const Workbook* b = BookAt(CurrentBook);
    return b != nullptr ? SheetGridOf(SheetAt(CurrentBook, b->activeSheet)) : nullptr;
}

// The text FORMULA enters: an array as its constant text, every digit of
// its numbers written, else the value as text; 0 with an error in result.
i32 EntryText(CellValue* v, const EvalContext* ctx, CellValue* result) {
    if (v->tag != ValArray) return XlmToText(v, ctx, result);
    // The conversion rewrites the value in place, and its tag tells the outcome: a string tag
    // means v->text can be used, anything else leaves the array without a text.
    ArrayValueToText(v);
    if (v->tag == ValString) return 1;
    SetErrValue(result); // memory ran out for the text
    return 0;
}

// A cell of the area that a running macro is executing.
i32 AreaHoldsRunningCell(i32 book, i32 sheet, const Area* a) {
    // The bounds are inclusive on all four sides, and with no macro running the answer is 0.
    // Commands that would overwrite or move the cells ask this first, so that a macro does not
    // change the cell it is being run from.
    XlmRunView v;
    if (!XlmRunning(&v)) return 0;
    return v.book == book && v.sheet == sheet && v.row >= a->firstRow && v.row <= a->lastRow &&
           v.column >= a->firstColumn && v.column <= a->lastColumn;
}

// Shared by the three FORMULA commands: it turns the entry into text, finds the book, sheet and
// area to write, and hands both to StoreInput. With array or fill on, the whole area is written,
// otherwise one cell. A value that cannot be used leaves an error in result, and a target sheet
// without a grid gives FALSE.
void EnterFormula(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 array, i32 fill) {
    if (argc < 1) return SetErrValue(result);
    // The kind and the number are noted before EntryText, because the conversion changes args[0]
    // in place: an array carries the string tag afterwards. StoreInput gets the number beside its
    // text, so the value need not be read back from the text.
    const bool isNumber = args[0].tag == ValNumber, isArray = args[0].tag == ValArray;
    const double number = isNumber ? args[0].number : 0;
    if (!EntryText(&args[0], ctx, result)) return;
    i32 book = CurrentBook, sheet = -1;
    Area area{};
    if (XlmGiven(args, argc, 1)) {
        // A reference list must hold exactly one area; a union of two areas, or an empty list,
        // ends here before anything is resolved.
        if (args[1].tag == ValRefList && args[1].refs->areas.count != 1) return SetErrValue(result);
        SheetSpan span{};
        if (!XlmReferenceArea(&args[1], ctx, &span, &area, result)) return;
        // A reference across several sheets is refused, since the entry goes to a single sheet.
        if (span.firstSheet != span.lastSheet) return SetErrValue(result);
        book = span.book;
        sheet = span.firstSheet;
    } else {
        const SheetGrid* g = ActiveGridSheet();
        if (g == nullptr) return SetFalse(result);
        sheet = BookAt(CurrentBook)->activeSheet;
        // Without a reference the array and fill forms take the whole selection, while plain
        // FORMULA takes only the active cell, even when more cells are selected.
        area = array || fill ? g->selection
                             : Area{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    }
    // Plain FORMULA writes one cell however large the reference is: for B2:D5 the last row and
    // column are pulled back to those of B2.
    if (!array && !fill) area.lastRow = area.firstRow, area.lastColumn = area.firstColumn;
    if (SheetGridOf(SheetAt(book, sheet)) == nullptr) return SetFalse(result);
    // This test follows the narrowing to one cell, so plain FORMULA is refused only when the cell
    // it really writes is the running one, not when that cell lies elsewhere in the reference.
    if (AreaHoldsRunningCell(book, sheet, &area)) return SetFlowSignal130(result);
    // The input points at the argument's text and at the local number, so it holds only while this
    // call lasts.
    const XlmInput input{args[0].text, isNumber ? &number : nullptr, array, fill, isArray ? 1 : 0};
    SetBoolean(result, XlmCommands.StoreInput(input, book, sheet, &area) ? 1 : 0);
}

// Converts the given argument to a truncated number; 0 with the error in
// result.  *given is cleared when the argument is not given.
i32 OptionalNumber(const BodyCall& call, i32 i, i32* value, i32* given) {
    *given = XlmGiven(call.args, call.argc, i);
    // An argument that is not given counts as success and leaves *value alone. Callers rely on
    // this to keep a default they stored beforehand, as CLEAR does with 3 and DATA.SERIES with its
    // type and unit.
    if (!*given) return 1;
    double x = 0;
    // On failure the error is already in the result, so the caller must return at once without
    // writing another one.
    if (!XlmToNumber(&call.args[i], call.ctx, call.result, &x)) return 0;
    *value = XlmTruncate(x);
    return 1;
}

// The same contract as OptionalNumber: 1 with *value untouched when the argument is not given, 0
// with the error in the result when it does not convert.
i32 OptionalBool(const BodyCall& call, i32 i, u32* value, i32* given) {
    *given = XlmGiven(call.args, call.argc, i);
    return !*given || XlmToBool(&call.args[i], call.ctx, call.result, value);
}

// Callers start from a zeroed request, so an attribute that is not passed here keeps its set flag
// at 0. Clearing the flag again withdraws the attribute, which BORDER and the chart form of
// FORMAT.FONT make use of.
void Set(XlmFormatRequest* r, i32 pair, i32 value) {
    r->set[pair] = 1;
    r->value[pair] = value;
}

// The last step of the commands that format cells; a refusal by FormatSelection becomes FALSE, not
// an error value.
void Apply(XlmFormatRequest* r, CellValue* result) { SetBoolean(result, XlmCommands.FormatSelection(r) ? 1 : 0); }

// The axis of a chart selection's sub-kind: 1 the value axis, 2 the
// category axis; null for any other.
ChartAxis* SelectedAxis(Chart* chart) {
    if (chart->selectionIndex == 1) return &chart->axes[ChartAxisY];
    if (chart->selectionIndex == 2) return &chart->axes[ChartAxisX];
    return nullptr;
}

// FORMULA on the active chart: the text of the selected chart title or
// axis title (an empty text removes it, and its format runs go); any other
// selection changes nothing.
void FormulaOnChart(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, Chart* chart) {
    // The argument is checked and converted before the chart is touched, so an error leaves the
    // title as it was.
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    char16_t** text = nullptr;
    u8** runs = nullptr;
    if (chart->selectionKind == ChartSelTitle) {
        text = &chart->titleText;
        runs = &chart->titleRuns;
    } else if (ChartAxis* axis = SelectedAxis(chart); chart->selectionKind == ChartSelAxisTitle && axis != nullptr) {
        text = &axis->titleText;
        runs = &axis->titleRuns;
    }
    // Text and runs are replaced together, because the runs describe characters of the old text.
    // An empty text stores nothing after the two blocks are freed, which is what removes the
    // title.
    if (text != nullptr) {
        FreeBlock(text);
        FreeBlock(runs);
        if (args[0].text[0] != 0) SetWideString(text, args[0].text);
    }
    // This is reached for other selections too: they also mark the change, repaint and give TRUE,
    // although no text was altered.
    XlmObjMarkChanged();
    XlmObjects.RepaintActiveChart();
    SetTrue(result);
}

} // namespace

// The active chart is asked for first, so with a chart active no cell is written. FORMULA.FILL and
// FORMULA.ARRAY have no such branch and go to the cells directly.
void FnFORMULA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (Chart* chart = XlmObjects.ActiveChart()) return FormulaOnChart(args, argc, result, ctx, chart);
    EnterFormula(args, argc, result, ctx, 0, 0);
}
void FnFORMULA_FILL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    EnterFormula(args, argc, result, ctx, 0, 1);
}
void FnFORMULA_ARRAY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    EnterFormula(args, argc, result, ctx, 1, 0);
}

// The arguments are read in order into one request, which is applied at the end. An argument that
// fails to convert returns before Apply, so no part of the alignment is changed.
void FnALIGNMENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    XlmFormatRequest r{};
    i32 n = 0, given = 0;
    u32 b = 0;
    if (!OptionalNumber({args, argc, result, ctx}, 0, &n, &given)) return;
    // The macro counts alignments from 1 and the request from 0: 1 to 8 become 0 to 7. A number
    // outside the range is passed over without an error, as is one outside 1 to 5 for the vertical
    // alignment.
    if (given && n >= 1 && n <= 8) Set(&r, XlmFmtHorizontalAlign, n - 1);
    if (!OptionalBool({args, argc, result, ctx}, 1, &b, &given)) return;
    if (given) Set(&r, XlmFmtWrap, i32(b));
    if (!OptionalNumber({args, argc, result, ctx}, 2, &n, &given)) return;
    if (given && n >= 1 && n <= 5) Set(&r, XlmFmtVerticalAlign, n - 1);
    if (!OptionalNumber({args, argc, result, ctx}, 3, &n, &given)) return;
    // Orientation 1 gives 255, 2 gives 90 and 3 gives 180; any other given number gives 0. Unlike
    // the alignments, an unknown number therefore still sets the rotation.
    if (given) Set(&r, XlmFmtRotation, n == 1 ? 255 : n == 2 ? 90 : n == 3 ? 180 : 0);
    Apply(&r, result);
}

void FnBORDER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The outline's style is at 0, left, right, top and bottom at 1 to 4, and the matching colours
    // at 6 to 10. All are converted before the sheet is looked at, so a bad argument shows as its
    // own error and not as FALSE.
    i32 v[11];
    for (i32 i = 0; i < 11; ++i) {
        i32 given = 0;
        // An argument that is not given stays -1, which lies outside both the style and the colour
        // range and so counts as unusable.
        v[i] = -1;
        if (!OptionalNumber({args, argc, result, ctx}, i, &v[i], &given)) return;
    }
    const SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFalse(result);
    XlmFormatRequest r{};
    // A side: its style and colour arguments; set when either is usable.
    auto side = [&](i32 style, i32 colour, i32* outStyle, i32* outColour) {
        // Either usable part is enough and the other gets a default. Style 9 with colour 3 gives
        // style 1 and colour 10; style 2 without a colour gives style 2 and PaletteWindowText.
        // Colour 0 is usable too and gives that same default colour.
        if (!(style >= 0 && style <= 7) && !(colour >= 0 && colour <= 56)) return 0;
        *outStyle = style >= 0 && style <= 7 ? style : 1;
        *outColour = colour >= 1 && colour <= 56 ? colour + 7 : PaletteWindowText;
        return 1;
    };
    // A row of the table below ties a side's two argument values to the attributes of the outer
    // edge and to those of the inner lines that run the same way.
    struct Side {
        i32 style, colour, pairStyle, pairColour, innerStyle, innerColour;
    };
    // The order decides the inner lines, since left and right share the vertical ones and top and
    // bottom the horizontal ones, and the later row overwrites the earlier. With both left and
    // right usable the inner vertical lines take the left style; with both top and bottom they
    // take the top style for the horizontal ones.
    const Side sides[] = {
        {v[2], v[8], XlmFmtRightStyle, XlmFmtRightColour, XlmFmtInnerVerticalStyle, XlmFmtInnerVerticalColour},
        {v[1], v[7], XlmFmtLeftStyle, XlmFmtLeftColour, XlmFmtInnerVerticalStyle, XlmFmtInnerVerticalColour},
        {v[4], v[10], XlmFmtBottomStyle, XlmFmtBottomColour, XlmFmtInnerHorizontalStyle, XlmFmtInnerHorizontalColour},
        {v[3], v[9], XlmFmtTopStyle, XlmFmtTopColour, XlmFmtInnerHorizontalStyle, XlmFmtInnerHorizontalColour},
    };
    for (const Side& s : sides) {
        i32 st = 0, co = 0;
        if (!side(s.style, s.colour, &st, &co)) continue;
        Set(&r, s.pairStyle, st);
        Set(&r, s.pairColour, co);
        Set(&r, s.innerStyle, st);
        Set(&r, s.innerColour, co);
    }
    i32 st = 0, co = 0;
    // The outline comes after the single sides and so wins over them on the four outer edges. It
    // sets no inner line, so those keep what the sides put there.
    if (side(v[0], v[6], &st, &co)) {
        for (i32 p : {XlmFmtLeftStyle, XlmFmtTopStyle, XlmFmtBottomStyle, XlmFmtRightStyle}) {
            Set(&r, p, st);
            // This relies on the colour attribute of a side directly following its style attribute
            // in the enumeration; reordering those values would send the colour to another
            // attribute.
            Set(&r, p + 1, co);
        }
    }
    // A selection one row high has no horizontal line inside it, so those attributes are withdrawn
    // after all sides have set them. The same goes for vertical lines in a selection one column
    // wide.
    if (g->selection.firstRow == g->selection.lastRow)
        r.set[XlmFmtInnerHorizontalStyle] = r.set[XlmFmtInnerHorizontalColour] = 0;
    if (g->selection.firstColumn == g->selection.lastColumn)
        r.set[XlmFmtInnerVerticalStyle] = r.set[XlmFmtInnerVerticalColour] = 0;
    Apply(&r, result);
}

void FnCELL_PROTECTION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 locked = 0, hidden = 0;
    i32 lockedGiven = 0, hiddenGiven = 0;
    // Both arguments are converted before the sheet test. Only the given ones enter the request
    // below, so giving the first alone does not mention the formula-hidden attribute at all.
    if (!OptionalBool({args, argc, result, ctx}, 0, &locked, &lockedGiven) ||
        !OptionalBool({args, argc, result, ctx}, 1, &hidden, &hiddenGiven))
        return;
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    XlmFormatRequest r{};
    if (lockedGiven) Set(&r, XlmFmtLocked, i32(locked));
    if (hiddenGiven) Set(&r, XlmFmtFormulaHidden, i32(hidden));
    Apply(&r, result);
}

void FnFORMAT_NUMBER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    // The format request carries a number format by its id in the workbook's list, so the text has
    // to be entered in the list before the request can be built. A negative id means it was not
    // accepted and gives FALSE.
    const i32 id = NumberFormatArrayIntern(&BookAt(CurrentBook)->numberFormats, args[0].text);
    if (id < 0) return SetFalse(result);
    XlmFormatRequest r{};
    Set(&r, XlmFmtNumberFormat, id);
    Apply(&r, result);
}

namespace {

// The object the identifier names becomes the selection (nothing found
// drops the object selection); a comment, an AutoFilter arrow or a hidden
// object is the macro error.
void SelectObjectByIdentifier(const CellValue* identifier, CellValue* result) {
    SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFalse(result);
    // The index refers to the grid's list of drawing objects; a negative one means nothing matched
    // and skips the checks, but is still passed on below.
    const i32 index = ParseObjectIdentifier(identifier, &g->drawingObjects);
    if (index >= 0) {
        const DrawingObject* obj = g->drawingObjects.data[index];
        XlmObjectFacts facts{};
        XlmObjects.DescribeObject(obj, &facts);
        // The refusal comes before SelectObject, so the earlier selection stands when the command
        // fails.
        if (facts.commentOrFilterArrow || IsDrawingObjectHidden(obj)) return SetFlowSignal130(result);
    }
    XlmObjects.SelectObject(index);
    SetTrue(result);
}

} // namespace

void FnSELECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The first argument is the new selection, the second the active cell in it. A text or number
    // in the first selects a chart element or an object; a reference selects cells. With neither
    // given the command does nothing and gives TRUE.
    const i32 hasSelection = XlmGiven(args, argc, 0);
    if (!hasSelection && !XlmGiven(args, argc, 1)) return SetTrue(result);
    if (hasSelection && args[0].tag != ValRefList && args[0].tag != ValArea) {
        // An element of the active chart by its name; else a drawing object
        // by its number or its "type name" and number.
        if (args[0].tag == ValString) {
            // The active chart gets the first try at a text. A name it does not know falls through
            // to the drawing objects of the sheet, and so does any text when no chart is active.
            Chart* chart = XlmObjects.ActiveChart();
            if (chart != nullptr && SelectChartElement(chart, args[0].text)) {
                XlmObjects.RepaintActiveChart();
                return SetTrue(result);
            }
        }
        if (args[0].tag == ValString || args[0].tag == ValNumber) return SelectObjectByIdentifier(&args[0], result);
        return SetErrValue(result);
    }
    SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFalse(result);
    const i32 activeSheet = BookAt(CurrentBook)->activeSheet;
    // Starting from the current selection lets the second argument work alone: it then moves the
    // active cell inside what is already selected.
    Area area = g->selection;
    if (hasSelection) {
        SheetSpan span{};
        if (!XlmReferenceArea(&args[0], ctx, &span, &area, result)) return;
        // The selection can only change on the active sheet; a reference to another sheet or book
        // ends in the macro error and does not switch sheets.
        if (span.book != CurrentBook || span.firstSheet != activeSheet) return SetFlowSignal130(result);
    }
    CellPos active{area.firstRow, area.firstColumn};
    if (XlmGiven(args, argc, 1)) {
        // The active cell must come from a single area; a list with more areas or none gives the
        // reference error here.
        if (args[1].tag == ValRefList && args[1].refs->areas.count != 1) return SetErrRef(result);
        SheetSpan s2{};
        Area a2{};
        if (!XlmReferenceArea(&args[1], ctx, &s2, &a2, result)) return;
        if (s2.book != CurrentBook || s2.firstSheet != activeSheet) return SetFlowSignal130(result);
        // The active cell has to lie within the new selection. For a selection of B2:C4, an active
        // cell of C3 is accepted and D1 gives the reference error. Of a larger reference only its
        // first cell is used.
        if (a2.firstRow < area.firstRow || a2.firstRow > area.lastRow || a2.firstColumn < area.firstColumn ||
            a2.firstColumn > area.lastColumn)
            return SetErrRef(result);
        active = {a2.firstRow, a2.firstColumn};
    }
    // Selection, active cell and object selection are stored together, after all checks, so that a
    // failing argument leaves the three as they were. Setting selectedObject to -1 makes later
    // font commands act on the cells again.
    g->selection = area;
    g->activeCell = active;
    g->selectedObject = -1;
    XlmCommands.ShowActiveCell();
    Host.InvalidateGridRect();
    Host.UpdateFormulaBar();
    SetTrue(result);
}

void FnSELECTION(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    const SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetZero(result);
    const i32 sheet = BookAt(CurrentBook)->activeSheet;
    SheetSpan span{ctx->workbook, CurrentBook, sheet, sheet};
    i32 token = 0;
    // A reference value names its sheet by an extern sheet token, so the span of the active sheet
    // must be turned into one first; without a token the result is the reference error.
    if (!GetExternSheetForSpan(&span, &token)) return SetErrRef(result);
    // The list is created empty with the sheet token, and the selection is then appended to it as
    // the only area. The result is a reference to the cells, not their values.
    SetEmptyRefList(result, u32(token));
    AreaArrayAppendCopy(&result->refs->areas, &g->selection);
}

namespace {

// The first visible row and column of the scrolling pane and the split.
struct ScrollFacts {
    i32 top, left, frozenRow, frozenColumn, rows, columns;
};

ScrollFacts ScrollOf(const SheetGrid* g) {
    ScrollFacts f{};
    // With frozen panes the scrolling part begins at the visible area; without them it begins at
    // the origin of the first pane. The commands add their steps to whichever applies.
    const i32 frozen = GetFrozenPanes(g) != 0;
    f.top = frozen ? g->visibleArea.firstRow : g->paneOrigins[0].row;
    f.left = frozen ? g->visibleArea.firstColumn : g->paneOrigins[0].column;
    // The frozen limits stay 0 unless the second pane really starts below or to the right of the
    // first. ScrollTo uses them as its lowest target.
    f.frozenRow = frozen && g->paneOrigins[1].row > g->paneOrigins[0].row ? g->paneOrigins[1].row : 0;
    f.frozenColumn = frozen && g->paneOrigins[1].column > g->paneOrigins[0].column ? g->paneOrigins[1].column : 0;
    // The window size is last minus first, one less than the number of rows in the inclusive
    // range: rows 0 to 30 give 30. A page step thus keeps one line of the previous window in view.
    f.rows = g->visibleArea.lastRow - g->visibleArea.firstRow;
    f.columns = g->visibleArea.lastColumn - g->visibleArea.firstColumn;
    // A window that shows a single row or column would give 0 here, and a page step would then not
    // move at all.
    if (f.rows < 1) f.rows = 1;
    if (f.columns < 1) f.columns = 1;
    return f;
}

// The value comes in as 64 bits and is compared before it is narrowed, so a large step ends at the
// nearer limit instead of wrapping round.
i32 Clamp(i64 v, i32 lo, i32 hi) { return v < lo ? lo : v > hi ? hi : i32(v); }

// VLINE, VPAGE, HLINE and HPAGE: a step of count lines or windows.
void ScrollBy(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 rows, i32 pages) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    i32 n = 1, given = 0;
    if (!OptionalNumber({args, argc, result, ctx}, 0, &n, &given)) return;
    if (!given) n = 1;
    const ScrollFacts f = ScrollOf(ActiveGridSheet());
    // The product is formed in 64 bits because the count comes straight from the macro. VPAGE with
    // -2 and a window of 30 rows steps by -60; from top row 50 that gives -10, which is clamped to
    // row 0.
    const i64 step = i64(n) * (pages ? (rows ? f.rows : f.columns) : 1);
    if (rows)
        XlmCommands.SetTopRow(Clamp(f.top + step, 0, MaxRow));
    else
        XlmCommands.SetLeftColumn(Clamp(f.left + step, 0, MaxColumn));
    SetTrue(result);
}

// VSCROLL and HSCROLL: to a row or column, or to a fraction of the sheet.
void ScrollTo(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 rows) {
    if (argc < 1) return SetErrValue(result);
    double position = 0;
    if (!XlmToNumber(&args[0], ctx, result, &position)) return;
    u32 exact = 0;
    i32 given = 0;
    if (!OptionalBool({args, argc, result, ctx}, 1, &exact, &given)) return;
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    const ScrollFacts f = ScrollOf(ActiveGridSheet());
    // These are the sheet's full row and column counts, by which a fraction is multiplied.
    const double count = rows ? 1048576.0 : 16384.0;
    // With the second argument true the position is a line number counted from 1, otherwise a
    // fraction of the sheet. VSCROLL(0.5) aims at 0.5 * 1048576 = 524288, which becomes row index
    // 524287 below.
    const double target = exact ? position : position * count;
    // Converting a double outside the range of a 64-bit integer is undefined in C++, so the target
    // is cut to 9e15 either way first. Both limits lie far beyond the sheet, and the clamp below
    // does the rest.
    const i64 line = target >= 9.0e15 ? i64(9e15) : target <= -9.0e15 ? i64(-9e15) : i64(target);
    // Taking 1 off turns the line number into an index from 0. The lower limit is the start of the
    // scrolling pane, so the frozen rows are not brought into it a second time.
    if (rows)
        XlmCommands.SetTopRow(Clamp(line - 1, f.frozenRow, MaxRow));
    else
        XlmCommands.SetLeftColumn(Clamp(line - 1, f.frozenColumn, MaxColumn));
    SetTrue(result);
}

} // namespace

// For this and the next three commands the last two arguments pick rows over columns and whole
// windows over single lines.
void FnVLINE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ScrollBy(args, argc, result, ctx, 1, 0);
}
void FnVPAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ScrollBy(args, argc, result, ctx, 1, 1);
}
void FnHLINE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ScrollBy(args, argc, result, ctx, 0, 0);
}
void FnHPAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ScrollBy(args, argc, result, ctx, 0, 1);
}
// Here and in HSCROLL the last argument picks rows or columns.
void FnVSCROLL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ScrollTo(args, argc, result, ctx, 1);
}
void FnHSCROLL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    ScrollTo(args, argc, result, ctx, 0);
}

void FnCALCULATE_NOW(CellValue*, i32, CellValue* result, const EvalContext*) {
    CalculateAllWorkbooks(1);
    SetTrue(result);
}

void FnCALCULATE_DOCUMENT(CellValue*, i32, CellValue* result, const EvalContext*) {
    const Workbook* b = BookAt(CurrentBook);
    const Sheet* s = b != nullptr ? SheetAt(CurrentBook, b->activeSheet) : nullptr;
    // A sheet that is missing or not a worksheet gives the value error. The test also stands
    // before the grid is fetched, because the loop uses the grid without testing it for null.
    if (s == nullptr || s->type != SheetWorksheet) return SetErrValue(result);
    SheetGrid* g = SheetGridOf(s);
    // Every formula of the sheet is calculated again at the next calculation.
    for (i32 i = 0; i < g->cells.count; ++i)
        if (CellHasFormula(g->cells.data[i])) SetCellCalcNeeded(CurrentBook, b->activeSheet, g->cells.data[i]);
    Host.InvalidateGridRect();
    SetTrue(result);
}

// The result is TRUE whatever Undo found to do; a macro cannot tell from it whether a step was
// taken back.
void FnUNDO(CellValue*, i32, CellValue* result, const EvalContext*) {
    XlmCommands.Undo();
    SetTrue(result);
}

// The direction is 0 for down, 1 for right, 2 for up and 3 for left, as the four commands below
// pass it. With a grid present the result is TRUE regardless of what the fill changed.
static void Fill(CellValue* result, i32 direction) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    XlmCommands.FillSelection(direction);
    SetTrue(result);
}
void FnFILL_DOWN(CellValue*, i32, CellValue* result, const EvalContext*) { Fill(result, 0); }
void FnFILL_RIGHT(CellValue*, i32, CellValue* result, const EvalContext*) { Fill(result, 1); }
void FnFILL_UP(CellValue*, i32, CellValue* result, const EvalContext*) { Fill(result, 2); }
void FnFILL_LEFT(CellValue*, i32, CellValue* result, const EvalContext*) { Fill(result, 3); }

void FnCLEAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    // Type 3 is the default and stays in place when the argument is not given. A given type
    // outside 1 to 4 is the macro error, not a fallback to the default.
    i32 type = 3, given = 0;
    if (!OptionalNumber({args, argc, result, ctx}, 0, &type, &given)) return;
    if (!given) type = 3;
    if (type < 1 || type > 4) return SetFlowSignal130(result);
    // A clear the sheet refuses (a protected cell, a running macro's cell,
    // part of an array) is the macro's failure, not TRUE.
    const i32 done = XlmCommands.ClearSelection(type);
    // ClearSelection has three outcomes that must be kept apart: a negative number is a refusal
    // and becomes the macro error, 1 gives TRUE and 0 gives FALSE.
    if (done < 0) return SetFlowSignal130(result);
    SetBoolean(result, done == 1 ? 1 : 0);
}

void FnACTIVE_CELL(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    const SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetZero(result);
    const i32 sheet = BookAt(CurrentBook)->activeSheet;
    // Built in the same way as the result of SELECTION, a reference on the active sheet, but to
    // the single active cell. Without a grid the result is 0.
    SheetSpan span{ctx->workbook, CurrentBook, sheet, sheet};
    i32 token = 0;
    if (!GetExternSheetForSpan(&span, &token)) return SetErrRef(result);
    SetEmptyRefList(result, u32(token));
    const Area cell{g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    AreaArrayAppendCopy(&result->refs->areas, &cell);
}

namespace {

// A COPY or CUT area: the given reference, or the selection; 0 with the
// result set.  wrongKind is the result for a value that is no reference.
i32 ClipboardArea(const BodyCall& call, i32 i, i32 cut, SheetSpan* span, Area* area) {
    // Serves the source of COPY and CUT and the destination of both and of PASTE. When the
    // argument is not given the current selection stands in, and that needs an active sheet with a
    // grid; a given reference may lie on another sheet.
    if (!XlmGiven(call.args, call.argc, i)) {
        const SheetGrid* g = ActiveGridSheet();
        if (g == nullptr) {
            SetErrRef(call.result);
            return 0;
        }
        const i32 sheet = BookAt(CurrentBook)->activeSheet;
        *span = {CurrentBook, CurrentBook, sheet, sheet};
        *area = g->selection;
        return 1;
    }
    if (call.args[i].tag != ValRefList && call.args[i].tag != ValArea) {
        // A value that is no reference ends differently by command: CUT and PASTE give the
        // reference error, COPY the macro error.
        if (cut)
            SetErrRef(call.result);
        else
            SetFlowSignal130(call.result);
        return 0;
    }
    if (!XlmReferenceArea(&call.args[i], call.ctx, span, area, call.result)) return 0;
    // A reference can name a sheet that has no grid; that is caught here, so the callers can pass
    // book and sheet straight on.
    if (SheetGridOf(SheetAt(span->book, span->firstSheet)) == nullptr) {
        SetErrRef(call.result);
        return 0;
    }
    return 1;
}

void CopyOrCut(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i32 cut) {
    SheetSpan from{}, to{};
    Area source{}, target{};
    if (!ClipboardArea({args, argc, result, ctx}, 0, cut, &from, &source)) return;
    const i32 paste = XlmGiven(args, argc, 1);
    // Both areas are resolved before anything is copied or cut, so a bad destination leaves the
    // source and the clipboard alone.
    if (paste && !ClipboardArea({args, argc, result, ctx}, 1, cut, &to, &target)) return;
    if (cut) {
        // Only CUT is refused for the running cell, because it takes the cells away from their
        // place; COPY leaves them where they are.
        if (AreaHoldsRunningCell(from.book, from.firstSheet, &source)) return SetFlowSignal130(result);
        if (!XlmCommands.CutArea(from.book, from.firstSheet, &source)) return SetFalse(result);
    } else {
        if (!XlmCommands.CopyArea(from.book, from.firstSheet, &source)) return SetFalse(result);
    }
    if (paste) XlmCommands.PasteAt(to.book, to.firstSheet, &target);
    SetTrue(result);
}

} // namespace

void FnCOPY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CopyOrCut(args, argc, result, ctx, 0);
}
void FnCUT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    CopyOrCut(args, argc, result, ctx, 1);
}

void FnPASTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SheetSpan to{};
    Area target{};
    // Passing 1 for cut selects the reference error for a value that is no reference. Without an
    // argument the paste goes to the current selection.
    if (!ClipboardArea({args, argc, result, ctx}, 0, 1, &to, &target)) return;
    SetBoolean(result, XlmCommands.PasteAt(to.book, to.firstSheet, &target) ? 1 : 0);
}

void FnSELECT_END(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    double x = 0;
    if (!XlmToNumber(&args[0], ctx, result, &x)) return;
    SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFalse(result);
    const i32 direction = XlmTruncate(x);
    // The position is passed in and out: FindDataEdge starts from the active cell and leaves the
    // cell it reached in pos. The grid is changed only when it reports success.
    CellPos pos = g->activeCell;
    // A direction outside 1 to 4 moves nothing and still gives TRUE, and so does a search that
    // finds no edge.
    if (direction >= 1 && direction <= 4 &&
        XlmCommands.FindDataEdge(CurrentBook, BookAt(CurrentBook)->activeSheet, direction, &pos)) {
        g->activeCell = pos;
        // The selection shrinks to the cell reached, which keeps the active cell inside it.
        g->selection = {pos.row, pos.row, pos.column, pos.column};
        XlmCommands.ShowActiveCell();
        Host.InvalidateGridRect();
        Host.UpdateFormulaBar();
    }
    SetTrue(result);
}

void FnSELECT_LAST_CELL(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    XlmCommands.GoToLastCell();
    SetTrue(result);
}

void FnSHOW_ACTIVE_CELL(CellValue*, i32, CellValue* result, const EvalContext*) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    XlmCommands.ShowActiveCell();
    SetTrue(result);
}

void FnZOOM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    if (XlmGiven(args, argc, 0)) {
        // The argument may be a reference, so it is replaced by the value it refers to before its
        // type is examined.
        DerefToValueOrArray(&args[0], ctx);
        if (args[0].tag == ValNumber) {
            const i32 z = XlmTruncate(args[0].number);
            // The percentage is cut to the range 10 to 400: 5 becomes 10 and 900 becomes 400,
            // without an error.
            XlmCommands.ZoomActiveSheet(z < 10 ? 10 : z > 400 ? 400 : z);
            return SetTrue(result);
        }
        // FALSE returns the sheet to 100 percent. TRUE and an argument not given both run on to
        // the end of the function.
        if (args[0].tag == ValBoolean && !args[0].boolean) {
            XlmCommands.ZoomActiveSheet(100);
            return SetTrue(result);
        }
        // Any other type, such as a text or an error, leaves the zoom alone and is not reported.
        if (args[0].tag != ValBoolean) return SetTrue(result);
    }
    // Zooming to fit the selection needs the view's geometry: the zoom
    // stays as it is.
    SetTrue(result);
}

void FnFREEZE_PANES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFalse(result);
    const i32 frozen = GetFrozenPanes(g) != 0;
    // The default is the opposite of the present state, so the command without arguments toggles
    // the panes.
    u32 want = frozen ? 0 : 1;
    i32 given = 0, columns = 0, rows = 0, hasColumns = 0, hasRows = 0;
    if (!OptionalBool({args, argc, result, ctx}, 0, &want, &given)) return;
    if (!OptionalNumber({args, argc, result, ctx}, 1, &columns, &hasColumns)) return;
    if (!OptionalNumber({args, argc, result, ctx}, 2, &rows, &hasRows)) return;
    // Asking for the state the sheet already has gives FALSE. Past this line a change is certain,
    // so a single call below serves freezing and unfreezing.
    if (i32(want != 0) == frozen) return SetFalse(result);
    const ScrollFacts f = ScrollOf(g);
    // A given count is measured from the first visible row: with top row index 10 and 3 rows the
    // split lies at index 13. Without a count the active cell marks the split. The column works
    // the same way, though its argument comes before the one for rows.
    const i32 row = hasRows ? Clamp(i64(f.top) + rows, 0, MaxRow) : g->activeCell.row;
    const i32 column = hasColumns ? Clamp(i64(f.left) + columns, 0, MaxColumn) : g->activeCell.column;
    XlmCommands.FreezePanes(row, column);
    SetTrue(result);
}

namespace {

// The characters a font command covers: from start_num (1 by default) for
// char_num characters (0 by default: to the end); 0 with the macro error
// in result for a start below 1 or a negative count.
i32 CharacterRange(const BodyCall& call, i32 startAt, TextRunTarget* range) {
    // The start is read at startAt and the count at the argument after it. The macro counts
    // characters from 1 and the range from 0: start 3 with count 4 gives first 2 and count 4.
    i32 start = 1, count = 0, given = 0;
    if (!OptionalNumber(call, startAt, &start, &given)) return 0;
    if (!given) start = 1;
    if (!OptionalNumber(call, startAt + 1, &count, &given)) return 0;
    if (!given) count = 0;
    if (start < 1 || count < 0) {
        SetFlowSignal130(call.result);
        return 0;
    }
    range->first = start - 1;
    range->count = count;
    return 1;
}

// The request on the text of the selected drawing object, with an undo
// step that keeps the object as it was.
void FormatSelectedObjectText(SheetGrid* g, const XlmFormatRequest* r, TextRunTarget range, CellValue* result) {
    // The caller must have checked that selectedObject is a valid index into the drawing objects;
    // it is used here without a test.
    const i32 index = g->selectedObject;
    DrawingObject* obj = g->drawingObjects.data[index];
    // The undo copy has to be taken before FormatText touches the object, or it would hold the new
    // format. If it cannot be stored, the command gives FALSE and the object stays unchanged.
    if (!PushObjectCopyUndo(CurrentBook, BookAt(CurrentBook)->activeSheet, UndoObjectFormat, obj))
        return SetFalse(result);
    // The range arrives with only its first character and count filled in. Font and runs are
    // passed as addresses of the object's own fields, so that FormatText can replace what they
    // hold.
    range.text = obj->text;
    range.baseFont = &obj->fontIndex;
    range.runs = &obj->textRuns;
    XlmCommands.FormatText(r, &range);
    Host.InvalidateDrawingObject(index);
    XlmObjMarkChanged();
    SetTrue(result);
}

// The arguments of FORMAT.FONT from name_text on (at first: 0 on cells and
// objects, 3 on a chart) into the request: name, size, bold, italic,
// underline and strikeout.
i32 ReadFormatFont(const BodyCall& call, i32 first, XlmFormatRequest* r) {
    i32 given = 0;
    u32 on = 0;
    if (XlmGiven(call.args, call.argc, first)) {
        if (!XlmToText(&call.args[first], call.ctx, call.result)) return 0;
        Set(r, XlmFmtFaceName, 1);
        // The request only borrows the name: it points into the argument's text, so the arguments
        // must outlive the request.
        r->faceName = call.args[first].text;
    }
    if (XlmGiven(call.args, call.argc, first + 1)) {
        double size = 0;
        if (!XlmToNumber(&call.args[first + 1], call.ctx, call.result, &size)) return 0;
        // The height is kept in twentieths of a point and rounded to the nearest: 10.5 points give
        // 210. A size outside 1 to 409 sets nothing and raises no error.
        if (size >= 1 && size <= 409) Set(r, XlmFmtFontHeight, i32(size * 20 + 0.5));
    }
    const i32 pairs[4] = {XlmFmtBold, XlmFmtItalic, XlmFmtUnderline, XlmFmtStrikeout};
    // The four switches follow the size, at first + 2 to first + 5 in the order of the table. One
    // that is not given stays out of the request, so that attribute is left alone.
    for (i32 i = 0; i < 4; ++i) {
        if (!OptionalBool(call, first + 2 + i, &on, &given)) return 0;
        if (given) Set(r, pairs[i], on ? 1 : 0);
    }
    return 1;
}

// A colour number: 0 automatic, 1 to 56 the palette; any other sets nothing.
i32 ReadFontColour(const BodyCall& call, i32 i, XlmFormatRequest* r) {
    i32 n = 0, given = 0;
    if (!OptionalNumber(call, i, &n, &given)) return 0;
    if (given && n == 0) Set(r, XlmFmtFontColour, i32(FontColourAuto));
    // Palette colours begin at entry 8, so 1 becomes 8 and 56 becomes 63. BORDER, STANDARD.FONT
    // and EDIT.COLOR use the same offset of 7.
    if (given && n >= 1 && n <= 56) Set(r, XlmFmtFontColour, n + 7);
    return 1;
}

// The axis label colour a font colour of the request gives.
void SetAxisLabelColour(ChartAxis* axis, const XlmFormatRequest* r) {
    if (!r->set[XlmFmtFontColour]) return;
    // An axis has its own value for the automatic colour, so the font's automatic value is
    // translated and a palette entry is taken over as it is.
    axis->labelColour = r->value[XlmFmtFontColour] == i32(FontColourAuto) ? ChartAutoColour : r->value[XlmFmtFontColour];
}

// FORMAT.FONT on the active chart's selected legend, axis labels, title or
// axis title, in the chart form's argument order (color, backgd, apply,
// name_text ...): the element's font changed as a whole.
void FormatFontOnChart(const BodyCall& call, Chart* chart) {
    // The pointer refers to the element's font index inside the chart, which lets FormatText put
    // another index there. It stays null for selections without a font, and for an axis selection
    // whose index is neither 1 nor 2.
    i32* font = nullptr;
    ChartAxis* axis = nullptr;
    switch (chart->selectionKind) {
        case ChartSelLegend: font = &chart->legendFont; break;
        case ChartSelTitle: font = &chart->titleFont; break;
        case ChartSelAxis:
        case ChartSelAxisTitle:
            axis = SelectedAxis(chart);
            if (axis != nullptr) font = chart->selectionKind == ChartSelAxis ? &axis->labelFont : &axis->titleFont;
            break;
        default: break;
    }
    const Workbook* b = BookAt(CurrentBook);
    // The element's font must be an existing entry of the workbook's font list; a negative or too
    // large index gives FALSE before any argument is read.
    if (font == nullptr || *font < 0 || b == nullptr || *font >= b->fonts.count) return SetFalse(call.result);
    XlmFormatRequest r{};
    u32 on = 0;
    i32 given = 0;
    if (!ReadFontColour(call, 0, &r)) return;
    // These two switches are converted only so that an error in them ends the command; their
    // values do not enter the request.
    for (i32 i = 1; i <= 2; ++i)
        if (!OptionalBool(call, i, &on, &given)) return;
    if (!ReadFormatFont(call, 3, &r)) return;
    // The character arguments are checked, so a start below 1 is still the macro error, but the
    // range is then replaced by one for the whole element.
    TextRunTarget range{};
    if (!CharacterRange(call, 12, &range)) return;
    // The colour of axis labels is stored on the axis and not in the font. It is copied there
    // first and then withdrawn from the request; the other way round SetAxisLabelColour would see
    // no colour.
    if (chart->selectionKind == ChartSelAxis) {
        SetAxisLabelColour(axis, &r);
        r.set[XlmFmtFontColour] = 0;
    }
    u8* noRuns = nullptr;
    // No text, an empty list of runs and a range of 0 and 0 make FormatText change the font as a
    // whole.
    range = {nullptr, font, &noRuns, 0, 0};
    XlmCommands.FormatText(&r, &range);
    XlmObjMarkChanged();
    XlmObjects.RepaintActiveChart();
    SetTrue(call.result);
}

// FONT.PROPERTIES on the active chart: the legend's or an axis's label
// font whole, the characters of the chart title or an axis title.
void FontPropertiesOnChart(Chart* chart, const XlmFormatRequest* r, TextRunTarget range, CellValue* result) {
    // The axis is null unless the selection index names one, so the two axis cases test it before
    // use.
    ChartAxis* axis = SelectedAxis(chart);
    u8* noRuns = nullptr;
    // The defaults suit an element without characters of its own, such as the legend; the two
    // title cases put the real text and runs in their place.
    range.text = nullptr;
    range.runs = &noRuns;
    switch (chart->selectionKind) {
        case ChartSelLegend: range.baseFont = &chart->legendFont; break;
        case ChartSelTitle:
            range.text = chart->titleText;
            range.baseFont = &chart->titleFont;
            range.runs = &chart->titleRuns;
            break;
        case ChartSelAxis:
            if (axis == nullptr) break;
            range.baseFont = &axis->labelFont;
            SetAxisLabelColour(axis, r);
            break;
        case ChartSelAxisTitle:
            if (axis == nullptr) break;
            range.text = axis->titleText;
            range.baseFont = &axis->titleFont;
            range.runs = &axis->titleRuns;
            break;
        default: break;
    }
    // The base font is still null when the selection has no font to change. The request is then
    // dropped, but the chart is marked and repainted and the result is TRUE all the same.
    if (range.baseFont != nullptr) {
        // With no text there are no characters for the range to refer to, so it is reset and the
        // request goes to the whole font.
        if (range.text == nullptr || range.text[0] == 0) range.first = range.count = 0;
        XlmCommands.FormatText(r, &range);
    }
    XlmObjMarkChanged();
    XlmObjects.RepaintActiveChart();
    SetTrue(result);
}

} // namespace

void FnFORMAT_FONT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const BodyCall call{args, argc, result, ctx};
    // The chart form has a different argument order, colour first and the name at index 3, so the
    // branch must come before any argument is read.
    if (Chart* chart = XlmObjects.ActiveChart()) return FormatFontOnChart(call, chart);
    if (BookAt(CurrentBook) == nullptr) return SetFlowSignal130(result);
    XlmFormatRequest r{};
    if (!ReadFormatFont(call, 0, &r) || !ReadFontColour(call, 6, &r)) return;
    SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFlowSignal130(result);
    // Without a valid selected object the request goes to the selected cells. The character
    // arguments at 10 and 11 are read only past this line, so a bad value there does not disturb
    // the formatting of cells.
    if (g->selectedObject < 0 || g->selectedObject >= g->drawingObjects.count) return Apply(&r, result);
    TextRunTarget range{};
    if (!CharacterRange(call, 10, &range)) return;
    FormatSelectedObjectText(g, &r, range, result);
}

namespace {

// What ACTIVE.CELL.FONT and FONT.PROPERTIES read beside the request:
// superscript and subscript as -1 (not given), 0 or 1, and the range.
struct FontPropertyArgs {
    i32 super = -1;
    i32 sub = -1;
    TextRunTarget range{};
};

// Whether a font style text holds the language's style word; the word of
// bold italic counts for both, as some languages write it as one word.
i32 HasStyleWord(const char16_t* style, i32 word) {
    auto contains = [style](const char16_t* w) {
        const size_t n = wcslen(w);
        // The word is looked for at every position of the style, ignoring case, so it may stand
        // anywhere in the text. An empty style has no position to try and holds no word.
        for (const char16_t* p = style; *p != 0; ++p)
            if (_wcsnicmp(p, w, n) == 0) return 1;
        return 0;
    };
    return contains(kFontStyleTexts.At(CurrentLanguage, word)) ||
           contains(kFontStyleTexts.At(CurrentLanguage, kFsBoldItalic));
}

// The arguments of ACTIVE.CELL.FONT and FONT.PROPERTIES into the request;
// 0 with an error or the macro error in result.
i32 ReadFontProperties(const BodyCall& call, XlmFormatRequest* r, FontPropertyArgs* out) {
    i32 given = 0, n = 0;
    u32 on = 0;
    if (XlmGiven(call.args, call.argc, 0)) {
        if (!XlmToText(&call.args[0], call.ctx, call.result)) return 0;
        Set(r, XlmFmtFaceName, 1);
        r->faceName = call.args[0].text;
    }
    if (XlmGiven(call.args, call.argc, 1)) {
        if (!XlmToText(&call.args[1], call.ctx, call.result)) return 0;
        // A given style decides both attributes, as it describes the whole style: "Italic" in
        // English turns italic on and bold off, and a text with none of the words turns both off.
        Set(r, XlmFmtBold, HasStyleWord(call.args[1].text, kFsBold));
        Set(r, XlmFmtItalic, HasStyleWord(call.args[1].text, kFsItalic));
    }
    if (XlmGiven(call.args, call.argc, 2)) {
        double size = 0;
        if (!XlmToNumber(&call.args[2], call.ctx, call.result, &size)) return 0;
        if (size >= 1 && size <= 409) Set(r, XlmFmtFontHeight, i32(size * 20 + 0.5));
    }
    if (!OptionalBool(call, 3, &on, &given)) return 0;
    if (given) Set(r, XlmFmtStrikeout, i32(on));
    if (!OptionalBool(call, 4, &on, &given)) return 0;
    if (given) out->super = i32(on);
    if (!OptionalBool(call, 5, &on, &given)) return 0;
    if (given) out->sub = i32(on);
    if (!OptionalNumber(call, 8, &n, &given)) return 0;
    if (given) {
        // The underline numbers 1 to 5 are turned into the values of the request: 1 gives 0 and so
        // removes the underline, 4 gives 33.
        static constexpr i32 kinds[] = {0, 1, 2, 33, 34};
        // Unlike a size or a colour out of range, which is passed over, a wrong underline number
        // ends the command with the macro error.
        if (n < 1 || n > 5) {
            SetFlowSignal130(call.result);
            return 0;
        }
        Set(r, XlmFmtUnderline, kinds[n - 1]);
    }
    return ReadFontColour(call, 9, r) && CharacterRange(call, 12, &out->range);
}

} // namespace

void FnACTIVE_CELL_FONT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    XlmFormatRequest r{};
    FontPropertyArgs a;
    if (!ReadFontProperties({args, argc, result, ctx}, &r, &a)) return;
    SheetGrid* g = ActiveGridSheet();
    // The command is about a cell, so a selected drawing object is the macro error here, whereas
    // FONT.PROPERTIES would format the object's text.
    if (g == nullptr || g->selectedObject >= 0) return SetFlowSignal130(result);
    // Apply formats the selection, so it is first reduced to the active cell. The reduced
    // selection remains after the command.
    g->selection = {g->activeCell.row, g->activeCell.row, g->activeCell.column, g->activeCell.column};
    const Workbook* b = BookAt(CurrentBook);
    const i32 xf = GetCellFormatIndex(g, g->activeCell.row, g->activeCell.column);
    // The present font is reached from the cell through its format, with both indexes checked
    // against their lists. Where either is out of range the font is null and the script tests
    // below treat it as neither superscript nor subscript.
    const CellFormat* cf = xf >= 0 && xf < b->cellFormats.count ? b->cellFormats.data[xf] : nullptr;
    const Font* font = cf != nullptr && cf->font < u32(b->fonts.count) ? b->fonts.data[cf->font] : nullptr;
    // Superscript wins when both are asked for. FALSE removes a script only if the cell has that
    // very one: superscript FALSE on a subscript cell leaves it subscript.
    if (a.super == 1)
        Set(&r, XlmFmtScript, 1);
    else if (a.sub == 1)
        Set(&r, XlmFmtScript, 2);
    else if ((a.super == 0 && font != nullptr && IsFontSuperscript(font)) ||
             (a.sub == 0 && font != nullptr && IsFontSubscript(font)))
        Set(&r, XlmFmtScript, 0);
    Apply(&r, result);
}

void FnFONT_PROPERTIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Chart* chart = XlmObjects.ActiveChart();
    if (chart == nullptr && BookAt(CurrentBook) == nullptr) return SetFlowSignal130(result);
    XlmFormatRequest r{};
    FontPropertyArgs a;
    // The arguments have the same order for charts, objects and cells, so they are read once,
    // before the target is chosen.
    if (!ReadFontProperties({args, argc, result, ctx}, &r, &a)) return;
    // Superscript again comes before subscript. Superscript FALSE clears the script here without
    // looking at the present font, unlike in ACTIVE.CELL.FONT.
    if (a.super == 1)
        Set(&r, XlmFmtScript, 1);
    else if (a.sub == 1)
        Set(&r, XlmFmtScript, 2);
    else if (a.super == 0)
        Set(&r, XlmFmtScript, 0);
    if (chart != nullptr) return FontPropertiesOnChart(chart, &r, a.range, result);
    SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFlowSignal130(result);
    if (g->selectedObject < 0 || g->selectedObject >= g->drawingObjects.count) return Apply(&r, result);
    FormatSelectedObjectText(g, &r, a.range, result);
}

namespace {

// The area a COLUMN.WIDTH or ROW.HEIGHT reference names on the active
// sheet: the selection when it is not given.  0 with the result set: for a
// reference elsewhere, onRefList for a reference list, onArea for an area
// of another sheet, onOther for a value that is no reference.
enum : i32 { ResultRef = 0, ResultMacroError = 1 };
// The caller must have made sure that there is an active grid sheet, because the workbook and the
// selection are used here without a null test.
i32 ActiveSheetArea(const BodyCall& call, i32 i, i32 onRefList, i32 onArea, i32 onOther, Area* area) {
    auto fail = [&call](i32 kind) {
        if (kind == ResultRef)
            SetErrRef(call.result);
        else
            SetFlowSignal130(call.result);
        return 0;
    };
    const i32 active = BookAt(CurrentBook)->activeSheet;
    if (!XlmGiven(call.args, call.argc, i)) {
        *area = ActiveGridSheet()->selection;
        return 1;
    }
    if (call.args[i].tag != ValRefList && call.args[i].tag != ValArea) {
        // An error value in place of the reference is handed on as the result, so the macro sees
        // the original error and not a new one.
        if (call.args[i].tag == ValError) {
            CopyValue(call.result, &call.args[i]);
            return 0;
        }
        return fail(onOther);
    }
    SheetSpan span{};
    if (!XlmReferenceArea(&call.args[i], call.ctx, &span, area, call.result)) return 0;
    // The kind of the argument picks the failure: ROW.HEIGHT gives the reference error for a list
    // on another sheet but the macro error for a plain area there.
    if (span.book != CurrentBook || span.firstSheet != active)
        return fail(call.args[i].tag == ValRefList ? onRefList : onArea);
    return 1;
}

} // namespace

// All arguments are converted before the first change, so an error in a later one leaves the
// columns alone. Only one of three actions is then taken: the standard switch goes before the
// type, and the type before the width.
void FnCOLUMN_WIDTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    double width = 0, type = 0, standardWidth = 0;
    const i32 hasWidth = XlmGiven(args, argc, 0);
    if (hasWidth && !XlmToNumber(&args[0], ctx, result, &width)) return;
    Area area{};
    if (!ActiveSheetArea({args, argc, result, ctx}, 1, ResultMacroError, ResultMacroError, ResultMacroError, &area))
        return;
    u32 standard = 0;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &standard)) return;
    const i32 hasType = XlmGiven(args, argc, 3);
    if (hasType && !XlmToNumber(&args[3], ctx, result, &type)) return;
    const i32 hasStandardWidth = XlmGiven(args, argc, 4);
    if (hasStandardWidth && !XlmToNumber(&args[4], ctx, result, &standardWidth)) return;
    // Widths belong to whole columns, so the rows of the reference are widened to the full sheet.
    // The fit of type 3 gets the area as it was named, rows included.
    const Area columns{0, MaxRow, area.firstColumn, area.lastColumn};
    if (standard) {
        XlmCommands.StandardColumns(&columns);
    } else if (hasType) {
        switch (XlmTruncate(type)) {
            case 1: XlmCommands.HideColumns(&columns, 1); break;
            case 2: XlmCommands.HideColumns(&columns, 0); break;
            case 3: XlmCommands.FitColumns(&area); break;
            default: break;
        }
    } else if (hasWidth && width >= 0 && width <= kMaxColumnWidth) {
        // A width below 0 or above the limit changes nothing, and the command still gives TRUE.
        XlmCommands.SetColumnWidth(&columns, width);
    }
    // The standard width stands outside the choice above: it can be set in the same call as a
    // width, a type or the standard switch, and comes after them.
    if (hasStandardWidth && standardWidth >= 0 && standardWidth <= kMaxColumnWidth)
        XlmCommands.SetStandardWidth(standardWidth);
    SetTrue(result);
}

void FnROW_HEIGHT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    double height = 0, type = 0;
    const i32 hasHeight = XlmGiven(args, argc, 0);
    if (hasHeight && !XlmToNumber(&args[0], ctx, result, &height)) return;
    Area area{};
    // A value that is no reference and a reference list on another sheet give the reference error
    // here, where COLUMN.WIDTH gives the macro error.
    if (!ActiveSheetArea({args, argc, result, ctx}, 1, ResultRef, ResultMacroError, ResultRef, &area)) return;
    u32 standard = 0;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &standard)) return;
    const i32 hasType = XlmGiven(args, argc, 3);
    if (hasType && !XlmToNumber(&args[3], ctx, result, &type)) return;
    const Area rows{area.firstRow, area.lastRow, 0, MaxColumn};
    // The standard height and type 3 do the same: the rows are fitted, and a height given beside
    // them is not used.
    if (standard) {
        XlmCommands.FitRows(&rows);
    } else if (hasType) {
        switch (XlmTruncate(type)) {
            case 1: XlmCommands.HideRows(&rows, 1); break;
            case 2: XlmCommands.HideRows(&rows, 0); break;
            case 3: XlmCommands.FitRows(&rows); break;
            default: break;
        }
    } else if (hasHeight && height >= 0 && height <= 127) {
        // Heights from 0 to 127 are accepted; any other is passed over and the result is still
        // TRUE.
        XlmCommands.SetRowHeight(&rows, height);
    }
    SetTrue(result);
}

void FnSTANDARD_WIDTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (ActiveGridSheet() == nullptr) return SetFalse(result);
    // Without an argument, or with a width outside 0 to the limit, the standard width stays and
    // the result is TRUE.
    if (XlmGiven(args, argc, 0)) {
        double width = 0;
        if (!XlmToNumber(&args[0], ctx, result, &width)) return;
        if (width >= 0 && width <= kMaxColumnWidth) XlmCommands.SetStandardWidth(width);
    }
    SetTrue(result);
}

// STANDARD.FONT changes the workbook's font 0 in place: a copy takes the
// arguments, so that an argument's error leaves the font as it was.
void FnSTANDARD_FONT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr || b->fonts.count == 0) return SetFlowSignal130(result);
    Font font{};
    CopyFont(&font, b->fonts.data[0]);
    // Once the copy exists, an early return has to go through this, so that what the local font
    // holds is released.
    auto fail = [&font] { ClearFont(&font); };
    u32 on = 0;
    double x = 0;
    if (XlmGiven(args, argc, 0)) {
        if (!XlmToText(&args[0], ctx, result)) return fail();
        // An empty name keeps the present face, and likewise a size outside 1 to 409 below keeps
        // the present size.
        if (args[0].text[0] != 0) SetFontFaceName(&font, args[0].text);
    }
    if (XlmGiven(args, argc, 1)) {
        if (!XlmToNumber(&args[1], ctx, result, &x)) return fail();
        if (x >= 1 && x <= 409) SetFontSizePoints(&font, x);
    }
    if (XlmGiven(args, argc, 2)) {
        if (!XlmToBool(&args[2], ctx, result, &on)) return fail();
        SetFontBold(&font, i32(on));
    }
    if (XlmGiven(args, argc, 3)) {
        if (!XlmToBool(&args[3], ctx, result, &on)) return fail();
        SetFontItalic(&font, i32(on));
    }
    if (XlmGiven(args, argc, 4)) {
        if (!XlmToBool(&args[4], ctx, result, &on)) return fail();
        SetFontUnderline(&font, on ? 1 : 0);
    }
    if (XlmGiven(args, argc, 5)) {
        if (!XlmToBool(&args[5], ctx, result, &on)) return fail();
        SetFontStrikeout(&font, i32(on));
    }
    if (XlmGiven(args, argc, 6)) {
        if (!XlmToNumber(&args[6], ctx, result, &x)) return fail();
        const i32 colour = XlmTruncate(x);
        if (colour == 0) SetFontColour(&font, FontColourAuto);
        if (colour >= 1 && colour <= 56) SetFontColour(&font, u32(colour + 7));
    }
    // The cached screen fonts go with the old attributes.
    Font* standard = b->fonts.data[0];
    // From here on no argument can fail. The old attributes are cleared before the new ones are
    // copied in, and the local copy is cleared last, after its contents have been taken over.
    ClearFont(standard);
    CopyFont(standard, &font);
    ClearFont(&font);
    // The default row height follows from the standard font, so it is worked out again from the
    // new face and height and given to each sheet that has a grid.
    const i32 height = DefaultRowHeightOfFont(standard->faceName, standard->height);
    for (i32 i = 0; i < b->sheets.count; ++i)
        if (SheetGrid* g = SheetGridOf(SheetAt(CurrentBook, i))) g->defaultRowHeight = height;
    Host.ComputeDefaultColumnWidth();
    Host.RefreshMainWindow();
    b->dirty = 1;
    SetTrue(result);
}

void FnDELETE_FORMAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return SetFalse(result);
    NumberFormatArray* list = &b->numberFormats;
    // The name is compared with the format as the current language writes it, ignoring case,
    // because that is the text a macro author sees. The first match ends the search.
    i32 found = -1;
    for (i32 i = 0; i < list->count && found < 0; ++i)
        if (_wcsicmp(LocalizeNumberFormat(list->data[i]), args[0].text) == 0) found = i;
    // Only formats added by the user can be deleted; a built-in one gives FALSE, the same as a
    // name that is not found.
    if (found < 0 || !IsUserNumberFormat(list->data[found])) return SetFalse(result);
    // The id must be taken before the entry is deleted, as it is needed afterwards to find the
    // cell formats that still refer to it.
    const u32 id = list->data[found]->id;
    NumberFormatArrayDelete(list, found);
    // Cell formats that used the deleted id are set to format 0, General, so that none refers to
    // an entry that is gone.
    for (i32 i = 0; i < b->cellFormats.count; ++i)
        if (b->cellFormats.data[i]->numberFormat == id) b->cellFormats.data[i]->numberFormat = 0;
    // The cells show their values in General from the next paint.
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const Area all{0, MaxRow, 0, MaxColumn};
        if (SheetGridOf(SheetAt(CurrentBook, s)) != nullptr) MarkAreaCellsCalculated(CurrentBook, s, &all);
    }
    Host.InvalidateGridRect();
    b->dirty = 1;
    SetTrue(result);
}

void FnCOLOR_PALETTE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const i32 given = XlmGiven(args, argc, 0);
    if (given && !XlmToText(&args[0], ctx, result)) return;
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return SetFlowSignal130(result);
    // No name and an empty name both mean the default palette.
    if (!given || args[0].text[0] == 0) {
        ResetWorkbookPalette(b);
    } else {
        const Workbook* from = nullptr;
        // The source must be an open workbook. It is matched by the file name without its folder,
        // ignoring case, and the first match is used; a workbook with no file name is passed over.
        for (i32 i = 0; i < OpenWorkbooks.count && from == nullptr; ++i) {
            const Workbook* w = OpenWorkbooks.data[i];
            if (w != nullptr && w->fileName != nullptr && _wcsicmp(FileNamePart(w->fileName), args[0].text) == 0)
                from = w;
        }
        if (from == nullptr) return SetFlowSignal130(result);
        for (i32 i = 0; i < PaletteSize; ++i) b->palette[i] = from->palette[i];
    }
    Host.InvalidateGridRect();
    SetTrue(result);
}

void FnEDIT_COLOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    double n = 0;
    if (!XlmToNumber(&args[0], ctx, result, &n)) return;
    const i32 colour = XlmTruncate(n);
    if (colour < 1 || colour > 56) return SetFalse(result);
    // A part stays -1 when its argument is not given, and the loop below then keeps that part of
    // the present colour.
    i32 parts[3] = {-1, -1, -1};
    for (i32 i = 0; i < 3; ++i) {
        if (!XlmGiven(args, argc, i + 1)) continue;
        double x = 0;
        if (!XlmToNumber(&args[i + 1], ctx, result, &x)) return;
        const i32 v = XlmTruncate(x);
        // Values are cut to one byte: -5 becomes 0 and 300 becomes 255.
        parts[i] = v < 0 ? 0 : v > 255 ? 255 : v;
    }
    Workbook* b = BookAt(CurrentBook);
    if (b == nullptr) return SetFalse(result);
    COLORREF rgb = b->palette[colour + 7];
    for (i32 i = 0; i < 3; ++i) {
        if (parts[i] < 0) continue;
        // Red lies in the lowest byte of a COLORREF, green in the next, blue in the third, so part
        // i sits 8 * i bits up. Its byte is cleared and then filled: 0x00FF0000 with green 128
        // becomes 0x00FF8000. The top byte is cleared as well.
        rgb = (rgb & ~(0xFFu << (8 * i)) & 0x00FFFFFFu) | (COLORREF(parts[i]) << (8 * i));
    }
    b->palette[colour + 7] = rgb;
    Host.InvalidateGridRect();
    SetTrue(result);
}

void FnDATA_SERIES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const SheetGrid* g = ActiveGridSheet();
    if (g == nullptr) return SetFalse(result);
    const Area& s = g->selection;
    XlmSeriesRequest r{};
    // The default direction follows the shape of the selection: A1:A10 has fewer columns than rows
    // and gives 2, for columns, while a square or wide selection gives 1, for rows.
    i32 rowcol = AreaColumnCount(&s) < AreaRowCount(&s) ? 2 : 1, given = 0;
    // The defaults are stored before the arguments are read and remain for the ones not given.
    r.type = 1;
    r.unit = 1;
    r.step = 1;
    if (!OptionalNumber({args, argc, result, ctx}, 0, &rowcol, &given) ||
        !OptionalNumber({args, argc, result, ctx}, 1, &r.type, &given) ||
        !OptionalNumber({args, argc, result, ctx}, 2, &r.unit, &given))
        return;
    if (XlmGiven(args, argc, 3) && !XlmToNumber(&args[3], ctx, result, &r.step)) return;
    // Whether a stop value was given is kept beside it, since a stop of 0 could not otherwise be
    // told from none.
    r.stopGiven = XlmGiven(args, argc, 4);
    if (r.stopGiven && !XlmToNumber(&args[4], ctx, result, &r.stop)) return;
    u32 trend = 0;
    if (!OptionalBool({args, argc, result, ctx}, 5, &trend, &given)) return;
    // Any direction other than 1 counts as columns; below, a unit outside 1 to 4 falls back to 1
    // in the same lenient way.
    r.inRows = rowcol == 1;
    if (r.unit < 1 || r.unit > 4) r.unit = 1;
    XlmCommands.FillSeries(&r);
    SetTrue(result);
}

namespace {

// Gives every cell and area reference of the tokens the relative flags of
// the reference type: 1 absolute, 2 absolute row, 3 absolute column, 4
// relative.
void SetReferenceTypes(TokenArray* t, i32 type) {
    ByteBuf* b = &t->bytes;
    // The two top bits of the 16-bit column field say what is relative: bit 14 the column, bit 15
    // the row. Type 1 gives 0, type 2 0x4000, type 3 0x8000 and type 4 0xC000. The type must be 1
    // to 4, which the caller checks.
    const u32 flags = u32(type - 1) << 14;
    // The column number is kept and only the flags are exchanged, so the reference still points at
    // the same cell.
    auto retype = [b, flags](i32 at) { TokPutU16(b, at, (TokGetU16(b, at) & TokColumnField) | flags); };
    // The tokens have different lengths, so the walk goes from the end of one to the start of the
    // next; stepping by bytes could take data for a token.
    for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(b, off) + 1) {
        switch (TokenBaseId(b->data[off])) {
            // The column field lies behind the token byte and a 4-byte row, at offset 5. An area
            // has two rows first and so its columns at 9 and 11, and the 3D forms are shifted by 2
            // more for the sheet index.
            case tRef: retype(off + 5); break;
            case tArea: retype(off + 9), retype(off + 11); break;
            case tRef3d: retype(off + 7); break;
            case tArea3d: retype(off + 11), retype(off + 13); break;
            default: break;
        }
    }
}

} // namespace

// FORMULA.CONVERT(formula_text, from_a1, to_a1, to_ref_type, rel_to_ref).
void FnFORMULA_CONVERT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (!XlmGiven(args, argc, 0)) return SetFalse(result);
    if (!XlmToText(&args[0], ctx, result)) return;
    u32 fromA1 = 0;
    if (argc < 2) return SetErrValue(result);
    if (!XlmToBool(&args[1], ctx, result, &fromA1)) return;
    // The target notation defaults to the source notation, so leaving it out converts only the
    // reference type.
    u32 toA1 = fromA1;
    i32 given = 0, type = 0;
    if (!OptionalBool({args, argc, result, ctx}, 2, &toA1, &given)) return;
    if (!OptionalNumber({args, argc, result, ctx}, 3, &type, &given)) return;
    if (given && (type < 1 || type > 4)) return SetErrValue(result);
    // Relative references are counted from a base cell: the cell of the running formula, unless
    // the last argument names another. Of a larger reference the first cell of its first area is
    // used.
    i32 row = ctx->row, column = ctx->column;
    if (XlmGiven(args, argc, 4)) {
        const CellValue& base = args[4];
        if (base.tag == ValArea) {
            row = base.area->firstRow, column = base.area->firstColumn;
        } else if (base.tag == ValRefList && base.refs->areas.count > 0) {
            row = base.refs->areas.data[0]->firstRow, column = base.refs->areas.data[0]->firstColumn;
        } else {
            return SetErrValue(result);
        }
    }
    const char16_t* text = args[0].text;
    const i32 length = i32(wcslen(text));
    i32 start = 0;
    while (start < length && text[start] == u' ') ++start;
    // A text that is no formula comes back as it is.
    if (start >= length || text[start] != u'=' ||
        CheckFormulaSyntax({CurrentLanguage, ctx->workbook, ctx->sheet, row, column, fromA1 ? 1 : 0}, text, start + 1,
                           length, 1, nullptr) != length) {
        // The syntax check must reach the end of the text; one that stops earlier, a missing
        // equals sign or a blank text all bring the argument back unchanged, leading blanks
        // included.
        return SetString(result, text);
    }
    TokenArray tokens{};
    CompileFormula({CurrentLanguage, ctx->workbook, ctx->sheet, row, column, fromA1 ? 1 : 0}, text + start, 'V',
                   &tokens);
    // A formula that yields no tokens is also returned as its own text. The buffer is released on
    // this way out as well as at the end.
    if (tokens.tokenBytes == 0) {
        ByteBufClear(&tokens.bytes, 1);
        return SetString(result, text);
    }
    // Without a reference type the flags stay as they were written, so only the notation can
    // change.
    if (given) SetReferenceTypes(&tokens, type);
    // The same base cell serves for compiling and for writing. With two different ones, relative
    // references would move to other cells in the converted text.
    SetString(result, FormulaToText(&tokens, {.language = CurrentLanguage,
                                              .book = ctx->workbook,
                                              .baseRow = row,
                                              .baseCol = column,
                                              .r1c1Row = row,
                                              .r1c1Col = column,
                                              .flags = toA1 ? u32(FormulaTextA1) : 0u}));
    ByteBufClear(&tokens.bytes, 1);
}
