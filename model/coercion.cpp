/*
 * Converts formula values from one kind to another and reads the cells that references point to.
 * CoerceValue converts single values in place, sends references to DerefReference or
 * ReferenceToArray, and reduces an array to the element that belongs to the cell being evaluated.
 * Cell reads calculate a formula that is not yet done before its value is taken. Conversions
 * report failure by leaving an error value in v, and larger results are built in a local and
 * swapped in at the end. FindCellNear keeps its last position between calls, so its speed depends
 * on the order in which cells are asked for.
 */
#include "model/coercion.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/formulaengine.h"
#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "model/externsheets.h"
#include "model/qualifiedref.h"
#include "model/booktable.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/externref.h"
#include "platform/wcrt.h"

// Every formula evaluation asks for its sheet's grid: both steps are in line.
SheetGrid* GridOfSheet(i32 book, i32 sheet) { return SheetGridOf(SheetAt(book, sheet)); }

// The row sits above the 16 column bits, so comparing two keys compares rows first and then
// columns. Row 2, column 3 gives 2 * 65536 + 3 = 131075. Columns must stay within 0..65535.
static i64 KeyOf(i32 row, i32 col) { return (i64(row) << 16) | col; }

static i32 FindCellNearFrom(const CellArray* cells, i32 row, i32 col, i32* index, const CellArray*& lastCells,
                            i32& lastIndex);

// Returns 1 with the cell's place in *index, or 0 when no such cell is stored. The cells must be
// sorted by row, then column. The remembered position is only a hint: each shortcut checks its
// bounds and compares the row and column before it answers, so a changed array costs time, not a
// wrong cell.
i32 FindCellNear(const CellArray* cells, i32 row, i32 col, i32* index) {
    static const CellArray* lastCells = nullptr;
    static i32 lastIndex = 0;
    // The step between the last two cells found: a walk down one column of
    // a sheet whose rows hold several cells reads the cell that many places
    // on, so that one is looked at first.
    static i32 lastStep = 0;
    // Most often the cell right after the last one found (a chain down a
    // column, the cells of a row read left to right).
    if (lastCells == cells && lastIndex + 1 < cells->count) {
        const Cell* next = cells->data[lastIndex + 1];
        if (next->row == row && next->column == col) {
            *index = ++lastIndex;
            // The walk now goes cell by cell, so an older column step no longer predicts the next
            // read.
            lastStep = 0;
            return 1;
        }
    }
    const i64 target = KeyOf(row, col);
    // With five cells in each row, a walk down a column that found places 7 and 12 has step 5 and
    // looks at 17 next. A hit keeps the step for the following call.
    if (lastCells == cells && lastStep != 0) {
        const i32 k = lastIndex + lastStep;
        if (k >= 0 && k < cells->count && KeyOf(cells->data[k]->row, cells->data[k]->column) == target) {
            *index = k;
            lastIndex = k;
            return 1;
        }
    }
    // Both are taken before the call, which changes lastCells and lastIndex through its reference
    // parameters.
    const i32 from = lastIndex;
    const bool same = lastCells == cells;
    const i32 found = FindCellNearFrom(cells, row, col, index, lastCells, lastIndex);
    // A step is kept only between two positions in the same array, when the cell was found and
    // lies 2 to 64 places away in either direction. Step 1 is already covered by the look at the
    // next cell.
    lastStep = same && found && *index != from && *index - from >= -64 && *index - from <= 64 &&
                       (*index - from > 1 || *index - from < -1)
                   ? *index - from
                   : 0;
    return found;
}

// Tries up to eight places either way from the last position, then the binary search. On a miss
// the short walk sets *index to the first cell past the target, or to the count when there is
// none.
static i32 FindCellNearFrom(const CellArray* cells, i32 row, i32 col, i32* index, const CellArray*& lastCells,
                            i32& lastIndex) {
    const i64 target = KeyOf(row, col);
    // The range test is needed because the array may have shrunk, and a binary search that missed
    // may have left lastIndex at the count.
    if (lastCells == cells && lastIndex >= 0 && lastIndex < cells->count) {
        // The walks read the cell last found, or one a few places after or
        // before it: a short step from there, then the binary search.
        constexpr i32 kSteps = 8;
        i32 k = lastIndex;
        i64 key = KeyOf(cells->data[k]->row, cells->data[k]->column);
        if (key < target) {
            for (i32 n = 0; n < kSteps; ++n) {
                ++k;
                if (k == cells->count) break;
                key = KeyOf(cells->data[k]->row, cells->data[k]->column);
                if (key >= target) break;
            }
            // Leaving the loop with neither condition true means eight steps were not enough, and
            // the binary search takes over.
            if (k == cells->count || key >= target) {
                *index = k;
                // Past the end there is no cell to remember, so the old position stays.
                lastIndex = k < cells->count ? k : lastIndex;
                return k < cells->count && key == target;
            }
        } else if (key > target) {
            for (i32 n = 0; n < kSteps && k > 0; ++n) {
                // Looks at the cell before k and moves only if it is not below the target. With
                // keys 5 and 9, target 7 and k on the 9, the 5 stops the walk, and k is where 7
                // would be inserted.
                key = KeyOf(cells->data[k - 1]->row, cells->data[k - 1]->column);
                if (key < target) break;
                --k;
                if (key == target) break;
            }
            // Here the cell before k lies before the target, or k is the first
            // cell, or the step ran out.
            if (k == 0 || KeyOf(cells->data[k - 1]->row, cells->data[k - 1]->column) < target) {
                *index = k;
                lastIndex = k;
                return KeyOf(cells->data[k]->row, cells->data[k]->column) == target;
            }
        } else {
            *index = k;
            return 1;
        }
    }
    i32 found = FindCellIndex(cells, row, col, index);
    // The position is remembered after a miss too, since the next cell asked for often lies near
    // the gap.
    lastCells = cells;
    lastIndex = *index;
    return found;
}

// A missing sheet or a cell that is not stored reads as empty. out must be an initialised value,
// as its tag is read and its old content replaced.
void ReadCellValue(i32 book, i32 sheet, i32 row, i32 col, CellValue* out) {
    SheetGrid* g = GridOfSheet(book, sheet);
    i32 i = 0;
    Cell* cell = g != nullptr && FindCellNear(&g->cells, row, col, &i) ? g->cells.data[i] : nullptr;
    if (cell == nullptr) {
        ClearValue(out);
        return;
    }
    // Must come before the value is read, or a formula still waiting for calculation would give
    // its old result.
    if (cell->calcState < CalcDone && CellHasFormulaFast(cell)) Engine.EnsureCellCalculated(book, sheet, cell);
    // The common case: an empty out has nothing to release and a number owns nothing, so two
    // assignments replace the general copy.
    if (cell->value.tag == ValNumber && out->tag == ValEmpty) {
        out->number = cell->value.number;
        out->tag = ValNumber;
        return;
    }
    CopyValue(out, &cell->value);
}

// Returns 1 with the one sheet a reference lies on. It returns 0 for a value that is no reference,
// an extern sheet that does not resolve, a span of several sheets or a sheet that does not exist.
i32 ReferenceSheet(const CellValue* v, const EvalContext* ctx, i32* book, i32* sheet) {
    if (v->tag == ValArea) {
        *book = ctx->workbook;
        *sheet = ctx->sheet;
        // A sheet that exists without a grid still counts; its cells then read as empty.
        return GridOfSheet(*book, *sheet) != nullptr || SheetAt(*book, *sheet) != nullptr;
    }
    if (v->tag != ValRefList) return 0;
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) return 0;
    if (span.firstSheet != span.lastSheet || span.firstSheet < 0) return 0;
    if (SheetAt(span.book, span.firstSheet) == nullptr) return 0;
    *book = span.book;
    *sheet = span.firstSheet;
    return 1;
}

// The element count above which FillAreaArray, when a tail is allowed, leaves out the rows below
// the last stored cell.
i64 ArrayTailFrom = ArrayTailFromDefault;

namespace {

// The rows of area a on grid g that can hold a stored cell: up to the last
// stored row of the sheet (0 when nothing is stored at or below the first).
i64 StoredRowsOf(const SheetGrid* g, const Area& a) {
    if (g == nullptr || g->cells.count == 0) return 0;
    // The cells are sorted by row, so the last one gives the sheet's last stored row. For an area
    // of rows 10 to 1000 and a last stored row of 49, the result is 49 - 10 + 1 = 40.
    const i64 last = g->cells.data[g->cells.count - 1]->row;
    if (last < a.firstRow) return 0;
    return (last < a.lastRow ? last : i64(a.lastRow)) - a.firstRow + 1;
}

// Replaces v by an array of the area's values. With withTail, a large area may get elements only
// for its rows down to the last stored one, plus one empty row; the rest is described as a tail.
void FillAreaArray(CellValue* v, i32 book, i32 sheet, const Area* src, i32 withTail) {
    Area a = *src;
    // Works on a copy with its corners in order, so src is untouched and the row and column counts
    // come out positive.
    NormalizeArea(&a);
    i64 rows = i64(a.lastRow) - a.firstRow + 1, cols = i64(a.lastColumn) - a.firstColumn + 1;
    SheetGrid* g = GridOfSheet(book, sheet);
    i64 held = rows;
    if (withTail && rows >= 2 && cols > 0 && double(rows) * double(cols) > double(ArrayTailFrom)) {
        const i64 stored = StoredRowsOf(g, a);
        if (stored < rows) held = stored;
    }
    // For 65536 rows of which 40 can hold cells, held is 40, made is 41 and the tail counts 65496
    // rows. The extra row is never filled below, so it stays empty.
    const i64 made = held < rows ? held + 1 : rows;
    if (rows <= 0 || cols <= 0) return SetErrNum(v);
    // The limit is tested on the rows actually made, so a very tall area with few stored rows can
    // pass where its full array would not.
    if (ArrayTooLarge(double(made), double(cols))) return withTail ? RefuseArray(v) : SetErrNum(v);
    CellValue out{};
    SetEmptyArrayWithTail(&out, u32(rows), u32(cols), u32(rows - held));
    // Something other than an array here is what the call left in its place, and it becomes the
    // result.
    if (out.tag != ValArray) {
        SwapValues(v, &out);
        ClearValue(&out);
        return;
    }
    CellValueArray* el = &out.array->elements;
    // Each place gets an empty value in row order first, because the walk below visits stored
    // cells only and the gaps must read as empty.
    for (i64 i = 0; i < made * cols; ++i) {
        CellValue* e = NewCellValue();
        // A value that was not appended is not yet owned by the array and has to be freed on its
        // own; clearing out releases the others.
        if (e == nullptr || !CellValueArrayAppend(el, e)) {
            FreeValue(&e);
            ClearValue(&out);
            SetErrNum(v);
            return;
        }
    }
    if (held < rows) ArrayElementVisits += u64(made * cols);
    if (g != nullptr) {
        // When held is 0 this is the row before the first, so the loop does not run and the array
        // stays empty.
        const i32 lastRow = i32(a.firstRow + held - 1);
        for (i32 r = a.firstRow; r <= lastRow; ++r) {
            i32 begin = 0, end = 0;
            // The place is wanted even when the cell is not stored: it is then the first cell
            // after it. A place at the count means no later row holds anything either.
            FindCellIndex(&g->cells, r, a.firstColumn, &begin);
            if (begin >= g->cells.count) break;
            // Looks one column past the area, so end is exclusive and a cell in the last column is
            // still read.
            FindCellIndex(&g->cells, r, a.lastColumn + 1, &end);
            for (i32 i = begin; i < end; ++i) {
                // A calculation on demand may insert nothing, but stay safe
                // against a grid that changed under the walk.
                if (i >= g->cells.count) break;
                Cell* cell = g->cells.data[i];
                if (cell->row != r || cell->column < a.firstColumn || cell->column > a.lastColumn) continue;
                if (cell->calcState < CalcDone && CellHasFormula(cell)) Engine.EnsureCellCalculated(book, sheet, cell);
                // The index runs row by row. In an area starting at row 10, column 2 with 3
                // columns, the cell at row 11, column 3 goes to 1 * 3 + 1 = 4.
                CopyValue(el->data[i64(r - a.firstRow) * cols + (cell->column - a.firstColumn)], &cell->value);
            }
        }
    }
    // v is replaced only now, and the swap leaves its old value in out to be released.
    SwapValues(v, &out);
    ClearValue(&out);
}

} // namespace

void AreaToArray(CellValue* v, i32 book, i32 sheet, const Area* src) { FillAreaArray(v, book, sheet, src, 0); }

// Array of a reference list (one area on one existing sheet) or of an area
// on the context sheet.
static void ReferenceToArrayOf(CellValue* v, const EvalContext* ctx, i32 withTail) {
    // Several areas cannot form one rectangle, so they give an error. An empty list fails here
    // too, which the access to data[0] below relies on.
    if (v->tag == ValRefList && v->refs->areas.count != 1) {
        SetErrValue(v);
        return;
    }
    i32 book = 0, sheet = 0;
    if (!ReferenceSheet(v, ctx, &book, &sheet)) {
        SetErrRef(v);
        return;
    }
    Area a = v->tag == ValArea ? *v->area : *v->refs->areas.data[0];
    FillAreaArray(v, book, sheet, &a, withTail);
}

// The form CoerceValue uses: the array has an element for each cell and no tail.
static void ReferenceToArray(CellValue* v, const EvalContext* ctx) { ReferenceToArrayOf(v, ctx, 0); }

// For callers that can work with a tail. A value that is no reference goes through CoerceValue,
// which makes a number or text a one by one array.
void ReferenceToArrayWithTail(CellValue* v, const EvalContext* ctx) {
    if (v->tag == ValRefList || v->tag == ValArea)
        ReferenceToArrayOf(v, ctx, 1);
    else
        CoerceValue(v, ValArray, ctx);
}

// Only array evaluation takes whole areas, so a tail can arise only there; otherwise the reference
// comes down to one cell.
void DerefReferenceWithTail(CellValue* v, const EvalContext* ctx) {
    if ((v->tag == ValRefList || v->tag == ValArea) && ctx->arrayFlag)
        ReferenceToArrayWithTail(v, ctx);
    else
        DerefReference(v, ctx);
}

// Reduces a reference to the value of one cell, or in array evaluation to an array of the whole
// area. A column of rows 5 to 9 used by a formula in row 7 gives its cell in row 7, while a
// formula in row 12 gets an error.
void DerefReference(CellValue* v, const EvalContext* ctx) {
    if (v->tag != ValRefList && v->tag != ValArea) return;
    if (ctx->arrayFlag) {
        // CoerceValue sends a reference with this target straight to ReferenceToArray, so the two
        // functions do not call each other without end.
        CoerceValue(v, ValArray, ctx);
        return;
    }
    if (v->tag == ValRefList && v->refs->areas.count != 1) {
        SetErrValue(v);
        return;
    }
    i32 book = 0, sheet = 0;
    if (!ReferenceSheet(v, ctx, &book, &sheet)) {
        SetErrRef(v);
        return;
    }
    Area a = v->tag == ValArea ? *v->area : *v->refs->areas.data[0];
    NormalizeArea(&a);
    i32 row = -1, col = -1;
    // A single cell is read wherever the formula stands; a row or column needs the formula's own
    // column or row to cross it.
    if (a.firstRow == a.lastRow && a.firstColumn == a.lastColumn) {
        row = a.firstRow;
        col = a.firstColumn;
    } else if (a.firstRow == a.lastRow) {
        if (ctx->column >= a.firstColumn && ctx->column <= a.lastColumn) {
            row = a.firstRow;
            col = ctx->column;
        }
    } else if (a.firstColumn == a.lastColumn) {
        if (ctx->row >= a.firstRow && ctx->row <= a.lastRow) {
            row = ctx->row;
            col = a.firstColumn;
        }
    }
    // Still -1 when the formula's position does not cross the area, or when the area has several
    // rows and several columns.
    if (row < 0) {
        SetErrValue(v);
        return;
    }
    // Starts empty, which ReadCellValue needs for its short path for numbers.
    CellValue cell{};
    ReadCellValue(book, sheet, row, col, &cell);
    SwapValues(v, &cell);
    ClearValue(&cell);
}

// Copies the element of v that belongs to the cell being evaluated. out is cleared first, so it
// must not be the same value as v.
void CopyArrayElementForContext(const CellValue* v, const EvalContext* ctx, CellValue* out) {
    ClearValue(out);
    if (v->tag != ValArray) {
        CopyValue(out, v);
        return;
    }
    const ValueMatrix* m = v->array;
    // An array without elements has nothing to pick from.
    if (m->columns == 0 || m->rows == 0 || m->elements.count == 0) {
        SetErrNA(out);
        return;
    }
    u32 r = 0, c = 0;
    SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    // When no array formula covers the cell, r and c stay 0 and the top left element is taken.
    ArrayFormula* f = g != nullptr ? ArrayFormulaArrayFindCell(&g->arrayFormulas, ctx->row, ctx->column) : nullptr;
    if (f != nullptr) {
        // An array of one row or one column repeats across the formula's area. For a 1 by 3 array
        // in an area starting at row 10, column 2, the cell at row 12, column 3 takes row 0,
        // column 1.
        r = m->rows == 1 ? 0 : u32(ctx->row - f->area.firstRow);
        c = m->columns == 1 ? 0 : u32(ctx->column - f->area.firstColumn);
        // Cells of the formula's area beyond the array's size get an error instead of an element.
        if (r >= m->rows || c >= m->columns) {
            SetErrNA(out);
            return;
        }
    }
    CopyValue(out, ArrayElement(v, r, c));
}

void ArrayElementForContext(CellValue* v, const EvalContext* ctx) {
    if (v->tag != ValArray) return;
    CellValue e{};
    CopyArrayElementForContext(v, ctx, &e);
    SwapValues(v, &e);
    ClearValue(&e);
}

// Leaves no array behind: in array evaluation a reference first becomes the whole array, and the
// second call then takes the context cell's element from it.
void DerefToValueOrArray(CellValue* v, const EvalContext* ctx) {
    DerefReference(v, ctx);
    ArrayElementForContext(v, ctx);
}

static void MakeOneByOne(CellValue* v) {
    CellValue out{};
    SetEmptyArray(&out, 1, 1);
    CellValue* e = NewCellValue();
    // Until the append succeeds e belongs to this function, so the failure path frees it
    // separately from out.
    if (out.tag != ValArray || e == nullptr || !CellValueArrayAppend(&out.array->elements, e)) {
        FreeValue(&e);
        ClearValue(&out);
        SetErrNA(v);
        return;
    }
    // Moves v's content into the element without copying, then puts the array in v. What out holds
    // afterwards is the element's former empty value.
    SwapValues(e, v);
    SwapValues(v, &out);
    ClearValue(&out);
}

// An unknown language falls back to the first one, which keeps the lookups in the text tables
// within bounds.
static i32 LanguageIndex() {
    return CurrentLanguage >= 0 && CurrentLanguage < InterfaceLanguageCount ? CurrentLanguage : 0;
}

// Reference list of one area into a ValArea (the extern-sheet index is
// dropped), and an area into a reference list of the context sheet.
static void RefListToArea(CellValue* v) {
    if (v->refs->areas.count != 1) {
        SetErrValue(v);
        return;
    }
    // Copied out first, because setting the new value replaces the list that owns this area.
    Area a = *v->refs->areas.data[0];
    SetAreaValue(v, &a);
}

static void AreaToRefList(CellValue* v, const EvalContext* ctx) {
    SheetSpan span{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
    i32 index = 0;
    // The index is found before v is touched, as the new list is created with it.
    if (!GetExternSheetForSpan(&span, &index)) {
        SetErrNA(v);
        return;
    }
    // Copied before v becomes a list, since v owns the area it is read from.
    Area a = *v->area;
    SetEmptyRefList(v, u32(index));
    if (v->tag != ValRefList || !AreaArrayAppendCopy(&v->refs->areas, &a)) SetErrNA(v);
}

// Converts v in place to the kind target. A conversion that does not exist leaves an error value,
// so the caller must check the tag afterwards; an unknown target leaves v unchanged.
void CoerceValue(CellValue* v, u32 target, const EvalContext* ctx) {
    // Each pass either finishes or reduces a reference or an array, so the
    // loop ends after at most three passes.
    for (i32 pass = 0; pass < 4; ++pass) {
        u32 tag = v->tag;
        // Also ends the later passes, for instance when the cell read from a reference already has
        // the kind wanted.
        if (tag == target) return;
        if (target == ValEmpty) {
            ClearValue(v);
            return;
        }
        if (target != ValNumber && target != ValString && target != ValBoolean && target != ValRefList &&
            target != ValError && target != ValFlowSignal && target != ValArray && target != ValArea)
            return;
        // A flow signal has no conversion in either direction, so this test and the next give an
        // error.
        if (tag == ValFlowSignal) {
            SetErrValue(v);
            return;
        }
        if (target == ValFlowSignal) {
            SetErrValue(v);
            return;
        }
        switch (tag) {
            case ValEmpty:
                if (target == ValNumber)
                    SetZero(v);
                else if (target == ValString)
                    SetEmptyString(v);
                else if (target == ValBoolean)
                    SetFalse(v);
                else
                    SetErrValue(v);
                return;
            case ValNumber:
                if (target == ValString)
                    SetString(v, NumberToText(v->number, 15));
                else if (target == ValBoolean)
                    SetBoolean(v, v->number != 0);
                else if (target == ValArray)
                    MakeOneByOne(v);
                else
                    SetErrValue(v);
                return;
            case ValString: {
                if (target == ValNumber) {
                    double x = 0;
                    if (ParseNumberText(v->text, &x))
                        SetNumber(v, x);
                    else
                        SetErrValue(v);
                } else if (target == ValBoolean) {
                    u32 b = 0;
                    if (MatchBooleanText(v->text, &b))
                        SetBoolean(v, b);
                    else
                        SetErrValue(v);
                } else if (target == ValError) {
                    u32 e = 0;
                    // Codes 0 to 7 are accepted, matching the eight texts per language used in the
                    // opposite direction below.
                    if (MatchErrorText(v->text, &e) && e < 8)
                        SetError(v, e);
                    else
                        SetErrValue(v);
                } else if (target == ValRefList) {
                    // The text is read in A1 style. Bad text leaves an error in v.
                    TextToReference(v, ctx, 1);
                } else if (target == ValArray) {
                    MakeOneByOne(v);
                } else {
                    SetErrRef(v); // to an area
                }
                return;
            }
            case ValBoolean:
                // True becomes 1 and false 0. The texts come in pairs, false before true, so true
                // in language 3 is entry 3 * 2 + 1 = 7.
                if (target == ValNumber)
                    SetNumber(v, v->boolean ? 1 : 0);
                else if (target == ValString)
                    SetString(v, BooleanTexts[LanguageIndex() * 2 + (v->boolean ? 1 : 0)]);
                else if (target == ValArray)
                    MakeOneByOne(v);
                else
                    SetErrValue(v);
                return;
            case ValError:
                // The error stays in v unchanged, so a caller that asked for a number still sees
                // which error it was.
                if (target == ValNumber) return;
                // Eight texts per language: error 5 in language 2 is entry 2 * 8 + 5 = 21. The
                // mask keeps the code within its group of eight.
                if (target == ValString)
                    SetString(v, ErrorTexts[LanguageIndex() * 8 + (v->error & 7)]);
                else if (target == ValArray)
                    MakeOneByOne(v);
                else
                    SetErrValue(v);
                return;
            case ValRefList:
                if (target == ValArray) {
                    ReferenceToArray(v, ctx);
                    return;
                }
                if (target == ValArea) {
                    RefListToArea(v);
                    return;
                }
                if (v->refs->areas.count > 1) {
                    SetErrValue(v);
                    return;
                }
                // The next pass converts what was read. In array evaluation, with a number wanted
                // from text cells, pass one makes an array, pass two takes one element and pass
                // three parses its text.
                DerefReference(v, ctx);
                continue;
            case ValArea:
                if (target == ValArray) {
                    ReferenceToArray(v, ctx);
                    return;
                }
                if (target == ValRefList) {
                    AreaToRefList(v, ctx);
                    return;
                }
                DerefReference(v, ctx);
                continue;
            case ValArray:
                // The values in an array no longer carry the place they came from, so no reference
                // can be made from them.
                if (target == ValRefList || target == ValArea) {
                    SetErrValue(v);
                    return;
                }
                ArrayElementForContext(v, ctx);
                continue;
            default: SetErrValue(v); return;
        }
    }
}

// Turns text such as a list of areas into a reference list on one sheet. Other kinds of value are
// left alone. a1 chooses A1 style; the context's cell is the base for relative positions.
void TextToReference(CellValue* v, const EvalContext* ctx, i32 a1) {
    if (v->tag != ValString) return;
    // A heap copy of its own: the value's text may be shared.
    char16_t* text = nullptr;
    if (!SetWideString(&text, v->text)) {
        SetErrNA(v);
        return;
    }
    // From here on v is empty, and each way out has to set a result or an error.
    ClearValue(v);
    // A defined name of the context workbook (the sheet's own first) stands
    // for the text of its formula.
    Workbook* wb = BookAt(ctx->workbook);
    if (wb != nullptr) {
        i32 bookIndex = -1, sheetIndex = -1;
        DefinedNameArrayFindBoth(&wb->names, text, ctx->sheet, &bookIndex, &sheetIndex);
        // A sheet's own name whose formula is empty does not hide the workbook's name; the lookup
        // then falls back to bookIndex.
        i32 k = sheetIndex >= 0 && wb->names.data[sheetIndex]->formula.tokenBytes > 0 ? sheetIndex : bookIndex;
        if (k >= 0 && wb->names.data[k]->formula.tokenBytes > 0) {
            const char16_t* f = Engine.FormulaToText(
                &wb->names.data[k]->formula,
                {.language = CurrentLanguage, .book = ctx->workbook, .flags = a1 ? u32(FormulaTextA1) : 0u});
            // The formula's text may begin with an equals sign, which is not part of a reference.
            if (f != nullptr && f[0] == u'=') ++f;
            char16_t* copy = nullptr;
            // The old text is given up only once the copy exists; otherwise the name itself is
            // parsed as a reference below.
            if (f != nullptr && SetWideString(&copy, f)) {
                FreeBlock(&text);
                text = copy;
            }
        }
    }
    // Measured after the name was replaced, since the text may now be a different one.
    i32 n = i32(wcslen(text));
    i32 pos = 0, externSheet = -1, failed = 0;
    CellValue list{};
    AreaArray areas{};
    while (pos < n) {
        ParsedReference ref;
        i32 ext = -1;
        i32 next = ParseQualifiedReference(
            text, pos, n, {.book = ctx->workbook, .a1Style = a1, .baseRow = ctx->row, .baseColumn = ctx->column}, &ext,
            &ref);
        Area a = ref.area;
        // A reference must be followed by the end of the text or a list separator; anything else
        // spoils the whole list.
        if (next < 0 || (next < n && text[next] != ListSeparator)) {
            failed = 1;
            break;
        }
        // ext stays -1 when the parser sets no sheet for an area. Such an area joins the sheet set
        // by another one, but two different sheets in one text fail, as the list holds a single
        // index.
        if (ext >= 0) {
            if (externSheet >= 0 && externSheet != ext) {
                failed = 1;
                break;
            }
            externSheet = ext;
        }
        if (!AreaArrayAppendCopy(&areas, &a)) {
            failed = 1;
            break;
        }
        pos = next;
        if (pos < n) {
            // Steps over the separator and the blanks after it. A text that ends there, such as
            // one area and a trailing separator, fails.
            ++pos;
            while (pos < n && text[pos] == u' ') ++pos;
            if (pos >= n) failed = 1;
        }
    }
    // Empty text never enters the loop and fails here.
    if (areas.count == 0) failed = 1;
    // A workbook named in the text is opened now, in the background, when it
    // is not open; one that cannot be opened gives #N/A.
    if (!failed && externSheet >= 0 && wb != nullptr && externSheet < wb->externSheets.count) {
        const ExternSheet* es = wb->externSheets.data[externSheet];
        SheetSpan span{};
        span.referringBook = ctx->workbook;
        const ExternBook* eb =
            es->book >= 0 && es->book < wb->externBooks.count ? wb->externBooks.data[es->book] : nullptr;
        // Tried only for an extern book whose number is 0. A book found by its file name among the
        // open ones passes even if the sheet does not resolve, and the reference is still built.
        if (eb != nullptr && eb->bookNumber == 0 && !ResolveExternSheet(externSheet, &span) &&
            FindWorkbookByName(&OpenWorkbooks, EncodedPathFileName(eb->path)) < 0) {
            FreeBlock(&text);
            AreaArrayClear(&areas, 1);
            SetErrNA(v);
            return;
        }
    }
    // No area named a sheet, so the list refers to the context's own sheet.
    if (!failed && externSheet < 0) {
        SheetSpan span{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
        if (!GetExternSheetForSpan(&span, &externSheet)) failed = 1;
    }
    FreeBlock(&text);
    // The parsing failures meet here, after the text is freed, so only the areas are left to
    // release.
    if (failed) {
        AreaArrayClear(&areas, 1);
        SetErrRef(v);
        return;
    }
    SetEmptyRefList(&list, u32(externSheet));
    // Without a list there is nowhere to move the areas, so they are released here.
    if (list.tag != ValRefList) {
        AreaArrayClear(&areas, 1);
        SetErrRef(v);
        return;
    }
    // Hands the areas over without copying them; areas is left with the new list's own array,
    // which the next line clears.
    AreaArraySwap(&list.refs->areas, &areas);
    AreaArrayClear(&areas, 1);
    SwapValues(v, &list);
    ClearValue(&list);
}
