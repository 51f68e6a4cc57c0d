/*
 * Carries out the operators of a formula on a stack of values: arithmetic, joining of text,
 * comparison, negation, percent, and the operators that combine references. A binary operator
 * finds its left operand second from the top and its right one on top, leaves the result in the
 * left slot and pops the right; a unary one rewrites the top in place. Operands are first
 * converted or turned from references into arrays, then the pair of kinds decides between a single
 * operation, a loop that changes an array in place and a broadcast of two arrays. Failures become
 * error values on the stack, as the operators return no status. Popped records go to a cache
 * shared by all stacks, which pushes draw on first.
 */
#include "formula/operators.h"

#include <cmath>

#include "foundation/area.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "foundation/numcompare.h"
#include "formula/dispatch.h"
#include "formula/positions.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "platform/wcrt.h"

// ---- the value stack ------------------------------------------------------

// Cleared records kept for reuse; the evaluator runs on the interface thread
// only.
static CellValueArray StackCache;

// Returns the new top, owned by the stack, or null when memory runs out, in which case the stack
// is unchanged. A record from the cache was cleared when it was popped, so it carries nothing over
// from its last use.
CellValue* EvalStackPush(CellValueArray* stack) {
    CellValue* v = nullptr;
    if (StackCache.count > 0) {
        // The count goes down as the record is taken, so it belongs to one owner at a time.
        v = StackCache.data[--StackCache.count];
    } else {
        v = NewCellValue();
        if (v == nullptr) return nullptr;
    }
    // If the stack cannot grow, the record has no owner yet and must be freed here.
    if (!CellValueArrayAppend(stack, v)) {
        FreeValue(&v);
        return nullptr;
    }
    return v;
}

// Invalidates pointers to the top value: its contents are released and the record may come back
// from the next push. An empty stack is left alone.
void EvalStackPop(CellValueArray* stack) {
    if (stack->count <= 0) return;
    CellValue* v = stack->data[--stack->count];
    // Clearing comes before caching, so that idle records hold no strings or arrays and
    // EvalStackPush can hand them out as they are.
    ClearValue(v);
    // The cache keeps at most 4096 records; beyond that, or when it cannot grow, the record is
    // freed.
    if (StackCache.count >= 4096 || !CellValueArrayAppend(&StackCache, v)) FreeValue(&v);
}

void EvalStackFree(CellValueArray* stack) {
    while (stack->count > 0) EvalStackPop(stack);
    // The loop above has handed every record to the cache or freed it, so only the array itself is
    // left to release.
    CellValueArrayClear(stack, 1);
}

// ---- shared helpers -------------------------------------------------------

enum BinOp { OpAdd, OpSub, OpMul, OpDiv, OpPow, OpCat, OpLT, OpLE, OpEQ, OpGE, OpGT, OpNE };

// A well-formed formula always has the operands; a damaged one from a file
// may not.  The stack is then padded so that no routine reads below it.
static i32 EnsureOperands(CellValueArray* stack, i32 n) {
    // Padding goes on top, so a lone operand becomes the left one and the missing right one reads
    // as #VALUE!. On 0 the operators return at once, without a result or a pop.
    while (stack->count < n) {
        CellValue* v = EvalStackPush(stack);
        if (v == nullptr) return 0;
        SetErrValue(v);
    }
    return 1;
}

// An error is kept as it is, so the first cause reaches the result; a conversion that fails may
// leave an error in e, which callers test for.
static void ConvertElement(CellValue* e, u32 want, const EvalContext* ctx) {
    if (e->tag != want && e->tag != ValError) CoerceValue(e, want, ctx);
}

// The operation on two values of the wanted tag, stored into out (which may
// be l or r).
static void ApplyValueOp(BinOp op, const CellValue* l, const CellValue* r, CellValue* out) {
    // Both operands must already have the tag the operation needs, since text and number are read
    // without a test.
    if (op == OpCat) {
        StrBuf b{};
        // The joined text is built in a buffer of its own because out may be l or r, and setting
        // it would release text still to be read.
        i32 nl = i32(wcslen(l->text)), nr = i32(wcslen(r->text));
        if (!StrBufReserve(&b, nl + nr + 1)) {
            StrBufClear(&b, 1);
            SetErrNA(out);
            return;
        }
        StrBufAppend(&b, l->text);
        StrBufAppend(&b, r->text);
        SetString(out, StrBufCStr(&b));
        StrBufClear(&b, 1);
        return;
    }
    // Both numbers are copied out before anything is stored, for the same reason.
    double x = l->number, y = r->number;
    switch (op) {
        case OpAdd: SetNumber(out, x + y); return;
        case OpSub: SetNumber(out, x - y); return;
        case OpMul: SetNumber(out, x * y); return;
        case OpDiv:
            // This holds for 0/0 too, which gives #DIV/0! and not a NaN.
            if (y == 0)
                SetErrDivZero(out);
            else
                SetNumber(out, x / y);
            return;
        case OpPow: {
            // The whole part of y, or NaN when y is outside the range of i32, where the cast would
            // be undefined. NaN equals nothing, so a negative base with such an exponent ends as
            // #NUM!. (-2)^3 passes and gives -8; (-8)^0.5 has whole 0, which differs from 0.5, and
            // fails.
            double whole = (y >= -2147483648.0 && y <= 2147483647.0) ? double(i32(y)) : NAN;
            // The zero cases come before pow, which would return 1 for 0^0 and infinity for 0^-1;
            // here they are #NUM! and #DIV/0!.
            if (x == 0 && y == 0)
                SetErrNum(out);
            else if (x < 0 && whole != y)
                SetErrNum(out);
            else if (x == 0 && y < 0)
                SetErrDivZero(out);
            else
                SetNumber(out, pow(x, y));
            return;
        }
        // Comparisons do not come this way: they are parted off by OperateOnPair or go through
        // CompareOp.
        default: return;
    }
}

// ---- comparisons ------------------------------------------------------------

static i32 KindRank(u32 tag) { return tag == ValNumber ? 1 : tag == ValString ? 2 : 3; }

// Both tags must pass IsComparable; errors and arrays are dealt with by the callers. Values of one
// kind are compared by content, values of different kinds by KindRank alone.
static i32 CompareTest(BinOp op, const CellValue* x, const CellValue* y) {
    CellValue ex{}, ey{};
    static char16_t emptyText[1] = {0};
    if (x->tag == ValEmpty && y->tag == ValEmpty) {
        return op == OpLE || op == OpEQ || op == OpGE;
    }
    if (x->tag == ValEmpty) {
        // An empty value takes the kind of the other side as 0, "" or FALSE, so an empty cell
        // equals both 0 and "". The substitute is a local record, which leaves the operand
        // unchanged, and its text is static, so nothing has to be freed.
        ex.tag = y->tag;
        if (y->tag == ValNumber)
            ex.number = 0;
        else if (y->tag == ValString)
            ex.text = emptyText;
        else
            ex.boolean = 0;
        x = &ex;
    }
    if (y->tag == ValEmpty) {
        ey.tag = x->tag;
        if (x->tag == ValNumber)
            ey.number = 0;
        else if (x->tag == ValString)
            ey.text = emptyText;
        else
            ey.boolean = 0;
        y = &ey;
    }
    i32 order = 0;
    if (x->tag != y->tag) {
        // Numbers come before text and text before booleans, whatever they hold: 5 < "1" is true,
        // and 1 = TRUE is false because the order here is not 0.
        order = KindRank(x->tag) < KindRank(y->tag) ? -1 : 1;
    } else if (x->tag == ValNumber) {
        // Numbers return from here through the tolerant comparisons, and <= and >= are the
        // opposites of > and <. A pair that differs by no more than the tolerance must not pass
        // for less or greater.
        double a = x->number, b = y->number;
        switch (op) {
            case OpLT: return ApproxLess(a, b);
            case OpLE: return !ApproxGreater(a, b);
            case OpEQ: return ApproxEqual(a, b);
            case OpGE: return !ApproxLess(a, b);
            case OpGT: return ApproxGreater(a, b);
            default: return ApproxNotEqual(a, b);
        }
    } else if (x->tag == ValString) {
        // Case is ignored, so "abc" equals "ABC".
        i32 c = _wcsicmp(x->text, y->text);
        order = c < 0 ? -1 : c > 0 ? 1 : 0;
    } else {
        // Each boolean is reduced to 0 or 1 first, so that two different nonzero values both count
        // as TRUE.
        order = (x->boolean != 0) - (y->boolean != 0);
    }
    switch (op) {
        case OpLT: return order < 0;
        case OpLE: return order <= 0;
        case OpEQ: return order == 0;
        case OpGE: return order >= 0;
        case OpGT: return order > 0;
        default: return order != 0;
    }
}

static i32 IsComparable(u32 tag) {
    return tag == ValEmpty || tag == ValNumber || tag == ValString || tag == ValBoolean;
}

// ---- broadcasting -------------------------------------------------------------

// The loops below that change an array in place work on its elements, so
// the rows of a tail cost one row.
static void CountTailVisits(const ValueMatrix* m) {
    // Elements hold the distinct rows and then one row for the whole tail, so an array of 1000
    // rows by 1 column with 10 distinct ones adds 11. Arrays without a tail are not counted.
    if (m->tailRows) ArrayElementVisits += u64(m->elements.count);
}

u64 RaggedBroadcasts = 0;

// One element of an operation on two arrays, from the elements x and y of
// its operands (converted in place).
static void OperateOnPair(BinOp op, CellValue* x, CellValue* y, CellValue* e, const EvalContext* ctx) {
    // Relies on the comparisons standing together at the end of BinOp. They take the elements
    // unconverted, because the kind itself decides the order; in either branch the left error wins
    // over the right.
    if (op >= OpLT) {
        if (x->tag == ValError)
            CopyValue(e, x);
        else if (y->tag == ValError)
            CopyValue(e, y);
        else if (!IsComparable(x->tag) || !IsComparable(y->tag))
            SetErrValue(e);
        else
            SetBoolean(e, CompareTest(op, x, y));
        return;
    }
    const u32 want = op == OpCat ? ValString : ValNumber;
    // Converting in place means an element that a one-row or one-column array repeats is converted
    // once and then found ready. Both operands are spoilt by it, which Broadcast allows for by
    // discarding them.
    ConvertElement(x, want, ctx);
    ConvertElement(y, want, ctx);
    if (x->tag == ValError)
        CopyValue(e, x);
    else if (y->tag == ValError)
        CopyValue(e, y);
    else if (x->tag == want && y->tag == want)
        ApplyValueOp(op, x, y, e);
    else
        SetErrValue(e);
}

// The rows of a broadcast that differ from one another: with a tail in
// either array, the most that either holds (a one-row array repeats and
// holds none), and every row of the shorter of two arrays of several rows,
// past whose end the places give #N/A; rows otherwise.
static u32 BroadcastHeldRows(const ValueMatrix* a, const ValueMatrix* b, u32 rows) {
    // Without a tail each row is made separately. With tails, 1000 rows of which 3 are held
    // against 1000 of which 5 are held give 5: from row 5 on both sides are in their tails, and
    // one further row stands for the rest.
    if (!a->tailRows && !b->tailRows) return rows;
    const u32 ha = a->rows == 1 ? 0 : ArrayHeldRows(a), hb = b->rows == 1 ? 0 : ArrayHeldRows(b);
    const u32 held = ha > hb ? ha : hb;
    const u32 shorter = a->rows < b->rows ? a->rows : b->rows;
    // An array of 10 rows that holds 2, against one of 1000 that holds 3, must give 10 and not 3.
    // Rows 3 to 9 are alike, but from row 10 on the result is #N/A, and that becomes the tail.
    return shorter > 1 && shorter < rows && shorter > held ? shorter : held;
}

// The element of m for place (r, c) of the broadcast, null beyond it.
static CellValue* BroadcastElement(const ValueMatrix* m, u32 r, u32 c) {
    // A single row or column serves every place along that direction, which is why the index drops
    // to 0 before the bounds are tested.
    u32 mr = m->rows == 1 ? 0 : r;
    const u32 mc = m->columns == 1 ? 0 : c;
    if (mr >= m->rows || mc >= m->columns) return nullptr;
    // Rows inside the tail share the one stored after the held rows: with 4 held, row 50 reads
    // stored row 4. This must follow the bounds test, which uses the full row count.
    if (mr > ArrayHeldRows(m)) mr = ArrayHeldRows(m);
    return m->elements.data[mc + m->columns * mr];
}

// Combines two arrays element by element into a new array that replaces l.
// The rows of a tail are alike, so the tail's row is combined once.
static void Broadcast(BinOp op, CellValue* l, CellValue* r, const EvalContext* ctx) {
    // Both values must be arrays. The result takes the larger extent each way, so 3 rows by 1
    // column with 1 row by 4 columns gives 3 by 4.
    ValueMatrix* a = l->array;
    ValueMatrix* b = r->array;
    u32 rows = a->rows > b->rows ? a->rows : b->rows;
    u32 cols = a->columns > b->columns ? a->columns : b->columns;
    // Extents that differ without either being 1, such as 3 rows against 5, are counted but not
    // refused; the places that one side lacks become #N/A.
    if ((a->rows != b->rows && a->rows != 1 && b->rows != 1) ||
        (a->columns != b->columns && a->columns != 1 && b->columns != 1))
        ++RaggedBroadcasts;
    const u32 held = BroadcastHeldRows(a, b, rows);
    const u32 made = held < rows ? held + 1 : rows;
    // The limit applies to the rows really stored, so a long result with a short distinct part
    // still passes.
    if (ArrayTooLarge(made, cols)) {
        RefuseArray(l);
        return;
    }
    // Built apart from l, whose elements are read until the last place is done.
    CellValue out{};
    SetEmptyArrayWithTail(&out, rows, cols, rows - held);
    if (out.tag != ValArray) {
        SetErrNA(l);
        return;
    }
    if (held < rows) ArrayElementVisits += u64(made) * cols;
    for (u32 rr = 0; rr < made; ++rr) {
        for (u32 cc = 0; cc < cols; ++cc) {
            CellValue* e = NewCellValue();
            // Once appended, the element belongs to out. On failure the loose one is freed
            // separately and the rest goes with out, so that l ends as a plain #N/A and not a
            // partial array.
            if (e == nullptr || !CellValueArrayAppend(&out.array->elements, e)) {
                FreeValue(&e);
                ClearValue(&out);
                SetErrNA(l);
                return;
            }
            CellValue* x = BroadcastElement(a, rr, cc);
            CellValue* y = BroadcastElement(b, rr, cc);
            if (x == nullptr || y == nullptr) {
                SetErrNA(e);
                continue;
            }
            OperateOnPair(op, x, y, e, ctx);
        }
    }
    // After the swap out holds the old left array, which the next line releases.
    SwapValues(l, &out);
    ClearValue(&out);
}

void OperateOnElements(u8 base, CellValue* x, CellValue* y, CellValue* out, const EvalContext* ctx) {
    // The tokens from tAdd on must run in the order of BinOp: tAdd + 1 gives OpSub. Reordering
    // either one would silently pick another operation. x and y may be converted in place.
    OperateOnPair(BinOp(base - tAdd), x, y, out, ctx);
}

// ---- the value operators -----------------------------------------------------

static void BinaryValueOp(CellValueArray* stack, const EvalContext* ctx, BinOp op) {
    // After the conversions each side is of the wanted kind, an error, an array or something
    // unusable. The branches go by the left kind first, so of two single errors the left one is
    // the result.
    if (!EnsureOperands(stack, 2)) return;
    CellValue* l = stack->data[stack->count - 2];
    CellValue* r = stack->data[stack->count - 1];
    if (l->tag == ValNumber && r->tag == ValNumber && op != OpCat) {
        // The common case: two numbers, no conversion.
        ApplyValueOp(op, l, r, l);
        EvalStackPop(stack);
        return;
    }
    u32 want = op == OpCat ? ValString : ValNumber;
    if (op == OpCat) {
        CoerceOperandToText(l, ctx);
        CoerceOperandToText(r, ctx);
    } else {
        CoerceOperandToNumber(l, ctx);
        CoerceOperandToNumber(r, ctx);
    }
    if (l->tag == want) {
        if (r->tag == want) {
            ApplyValueOp(op, l, r, l);
        } else if (r->tag == ValError) {
            CopyValue(l, r);
        } else if (r->tag == ValArray) {
            // The right array is reused for the result. The element still goes in as the right
            // operand, which matters for -, /, ^ and &: 10-{1,2} gives {9,8}.
            ValueMatrix* m = r->array;
            CountTailVisits(m);
            for (i32 i = 0; i < m->elements.count; ++i) {
                CellValue* e = m->elements.data[i];
                ConvertElement(e, want, ctx);
                if (e->tag == want)
                    ApplyValueOp(op, l, e, e);
                else if (e->tag != ValError)
                    SetErrValue(e);
            }
            // The result has to end in the left slot; the single value moves to the top and is
            // popped.
            SwapValues(l, r);
        } else {
            SetErrValue(l);
        }
    } else if (l->tag == ValError) {
        // An error on the left fills the array and replaces the errors its elements had, but the
        // shape stays, so the result covers the same cells.
        if (r->tag == ValArray) {
            ValueMatrix* m = r->array;
            for (i32 i = 0; i < m->elements.count; ++i) CopyValue(m->elements.data[i], l);
            SwapValues(l, r);
        }
    } else if (l->tag == ValArray) {
        ValueMatrix* m = l->array;
        if (r->tag == ValArray) {
            Broadcast(op, l, r, ctx);
        } else {
            CountTailVisits(m);
            for (i32 i = 0; i < m->elements.count; ++i) {
                CellValue* e = m->elements.data[i];
                ConvertElement(e, want, ctx);
                // The element is the left operand here, so its own error stands even when r is an
                // error as well.
                if (e->tag == ValError) continue;
                if (e->tag != want)
                    SetErrValue(e);
                else if (r->tag == want)
                    ApplyValueOp(op, e, r, e);
                else if (r->tag == ValError)
                    CopyValue(e, r);
                else
                    SetErrValue(e);
            }
        }
    } else {
        // Neither the wanted kind, an error nor an array: the result is #VALUE! even when the
        // right side holds another error.
        SetErrValue(l);
    }
    // Every path has put its result in l by now, swapped or not, so the top can go.
    EvalStackPop(stack);
}

void EvalOpAdd(CellValueArray* s, const EvalContext* c) { BinaryValueOp(s, c, OpAdd); }
void EvalOpSubtract(CellValueArray* s, const EvalContext* c) { BinaryValueOp(s, c, OpSub); }
void EvalOpMultiply(CellValueArray* s, const EvalContext* c) { BinaryValueOp(s, c, OpMul); }
void EvalOpDivide(CellValueArray* s, const EvalContext* c) { BinaryValueOp(s, c, OpDiv); }
void EvalOpPower(CellValueArray* s, const EvalContext* c) { BinaryValueOp(s, c, OpPow); }
void EvalOpConcat(CellValueArray* s, const EvalContext* c) { BinaryValueOp(s, c, OpCat); }

// ---- the comparisons -------------------------------------------------------------

// A reference operand of a comparison becomes the array of its cells; 0 when
// that failed and v holds the error.
static i32 ComparisonOperand(CellValue* v, const EvalContext* ctx) {
    if (v->tag == ValRefList) {
        // The list must name one sheet and hold one area, as an array has no place for more. A
        // span of several sheets gives #REF!, several areas #VALUE!, and the sheets are tested
        // first.
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span) || span.firstSheet != span.lastSheet) {
            SetErrRef(v);
            return 0;
        }
        if (v->refs->areas.count != 1) {
            SetErrValue(v);
            return 0;
        }
    }
    // A plain area needs no sheet test. The array is made with a tail, so a whole column need not
    // store each of its rows.
    if (v->tag == ValRefList || v->tag == ValArea) {
        ReferenceToArrayWithTail(v, ctx);
        if (v->tag == ValError) return 0;
    }
    return 1;
}

static void CompareOp(CellValueArray* stack, const EvalContext* ctx, BinOp op) {
    if (!EnsureOperands(stack, 2)) return;
    CellValue* l = stack->data[stack->count - 2];
    CellValue* r = stack->data[stack->count - 1];
    // The result for the left is not needed: a failure leaves an error in l, which the first
    // branch below handles, keeping the shape of a right array. A right operand that fails ends
    // the comparison at once, and its error replaces even one on the left.
    ComparisonOperand(l, ctx);
    if (!ComparisonOperand(r, ctx)) {
        CopyValue(l, r);
        EvalStackPop(stack);
        return;
    }
    if (l->tag == ValError) {
        if (r->tag == ValArray) {
            ValueMatrix* m = r->array;
            for (i32 i = 0; i < m->elements.count; ++i) CopyValue(m->elements.data[i], l);
            SwapValues(l, r);
        }
    } else if (IsComparable(l->tag)) {
        if (IsComparable(r->tag)) {
            SetBoolean(l, CompareTest(op, l, r));
        } else if (r->tag == ValError) {
            CopyValue(l, r);
        } else if (r->tag == ValArray) {
            // l stays the left argument of CompareTest, so the operator need not be mirrored:
            // 5<{3,7} gives {FALSE,TRUE}. Elements that are errors are kept.
            ValueMatrix* m = r->array;
            CountTailVisits(m);
            for (i32 i = 0; i < m->elements.count; ++i) {
                CellValue* e = m->elements.data[i];
                if (e->tag == ValError) continue;
                if (!IsComparable(e->tag))
                    SetErrValue(e);
                else
                    SetBoolean(e, CompareTest(op, l, e));
            }
            SwapValues(l, r);
        } else {
            SetErrValue(l);
        }
    } else if (l->tag == ValArray) {
        if (r->tag == ValArray) {
            Broadcast(op, l, r, ctx);
        } else {
            ValueMatrix* m = l->array;
            CountTailVisits(m);
            for (i32 i = 0; i < m->elements.count; ++i) {
                CellValue* e = m->elements.data[i];
                if (e->tag == ValError) continue;
                // Reached only when the element is no error itself, so the left error again comes
                // before the right.
                if (r->tag == ValError)
                    CopyValue(e, r);
                else if (!IsComparable(r->tag) || !IsComparable(e->tag))
                    SetErrValue(e);
                else
                    SetBoolean(e, CompareTest(op, e, r));
            }
        }
    } else {
        // The left cannot be compared, so each element becomes #VALUE!, errors included, and the
        // shape of the array is kept.
        if (r->tag == ValArray) {
            ValueMatrix* m = r->array;
            for (i32 i = 0; i < m->elements.count; ++i) SetErrValue(m->elements.data[i]);
            SwapValues(l, r);
        } else {
            SetErrValue(l);
        }
    }
    EvalStackPop(stack);
}

void EvalOpLess(CellValueArray* s, const EvalContext* c) { CompareOp(s, c, OpLT); }
void EvalOpLessEqual(CellValueArray* s, const EvalContext* c) { CompareOp(s, c, OpLE); }
void EvalOpEqual(CellValueArray* s, const EvalContext* c) { CompareOp(s, c, OpEQ); }
void EvalOpGreaterEqual(CellValueArray* s, const EvalContext* c) { CompareOp(s, c, OpGE); }
void EvalOpGreater(CellValueArray* s, const EvalContext* c) { CompareOp(s, c, OpGT); }
void EvalOpNotEqual(CellValueArray* s, const EvalContext* c) { CompareOp(s, c, OpNE); }

// ---- unary operators ------------------------------------------------------------

void NegateOrPercentElement(CellValue* v, i32 percent, const EvalContext* ctx) {
    // An empty value becomes a plain 0 and FALSE gives 0.0 without negation, so neither turns into
    // minus zero. Text that does not convert keeps what CoerceValue left in it.
    switch (v->tag) {
        case ValEmpty: SetZero(v); return;
        case ValNumber: SetNumber(v, percent ? v->number * 0.01 : -v->number); return;
        case ValString:
            CoerceValue(v, ValNumber, ctx);
            if (v->tag == ValNumber) SetNumber(v, percent ? v->number * 0.01 : -v->number);
            return;
        case ValBoolean: SetNumber(v, v->boolean ? (percent ? 0.01 : -1.0) : 0.0); return;
        case ValError: return;
        default: SetErrValue(v); return;
    }
}

// The operand is also the result, so nothing is popped, and an early return leaves the error in
// place on the stack.
static void UnaryOp(CellValueArray* stack, const EvalContext* ctx, i32 percent) {
    if (!EnsureOperands(stack, 1)) return;
    CellValue* v = stack->data[stack->count - 1];
    if (v->tag == ValRefList) {
        SheetSpan span{ctx->workbook, 0, 0, 0};
        if (!ResolveExternSheet(i32(v->refs->externSheet), &span) || span.firstSheet != span.lastSheet) {
            SetErrRef(v);
            return;
        }
        if (v->refs->areas.count != 1) {
            SetErrValue(v);
            return;
        }
    }
    if (v->tag == ValRefList || v->tag == ValArea) {
        ReferenceToArrayWithTail(v, ctx);
        if (v->tag == ValError) return;
        // A reference to one cell is reduced to a single value, so -A1 is a number and not an
        // array of one. The test sits inside the reference branch, so an array constant such as
        // {5} stays an array.
        if (ArrayElementCount(v) == 1) {
            CoerceValue(v, ValNumber, ctx);
            if (v->tag == ValNumber) SetNumber(v, percent ? v->number * 0.01 : -v->number);
            return;
        }
    }
    if (v->tag == ValArray) {
        ValueMatrix* m = v->array;
        CountTailVisits(m);
        for (i32 i = 0; i < m->elements.count; ++i) NegateOrPercentElement(m->elements.data[i], percent, ctx);
        return;
    }
    NegateOrPercentElement(v, percent, ctx);
}

void EvalOpNegate(CellValueArray* s, const EvalContext* c) { UnaryOp(s, c, 0); }
void EvalOpPercent(CellValueArray* s, const EvalContext* c) { UnaryOp(s, c, 1); }

// ---- reference operators --------------------------------------------------------

static i32 IsReference(const CellValue* v) { return v->tag == ValRefList || v->tag == ValArea; }

// v must be a reference list. The referring workbook is set before the call because the index is
// resolved from the point of view of that book.
static i32 ResolveList(const CellValue* v, const EvalContext* ctx, SheetSpan* span) {
    span->referringBook = ctx->workbook;
    return ResolveExternSheet(i32(v->refs->externSheet), span);
}

// Used for unions: the span must be exactly the sheet of the formula. SpanHoldsContextSheet is the
// looser test, which lets an intersection accept a span of several sheets around it.
static i32 SpanIsContextSheet(const SheetSpan* s, const EvalContext* ctx) {
    return s->book == ctx->workbook && s->firstSheet == ctx->sheet && s->lastSheet == ctx->sheet;
}

static i32 SpanHoldsContextSheet(const SheetSpan* s, const EvalContext* ctx) {
    return s->book == ctx->workbook && s->firstSheet <= ctx->sheet && ctx->sheet <= s->lastSheet;
}

static void FinishBinary(CellValueArray* stack) { EvalStackPop(stack); }

void EvalOpIntersect(CellValueArray* stack, const EvalContext* ctx) {
    if (!EnsureOperands(stack, 2)) return;
    CellValue* l = stack->data[stack->count - 2];
    CellValue* r = stack->data[stack->count - 1];
    Area out{};
    if (l->tag == ValRefList && r->tag == ValRefList) {
        // Each list must hold a single area. The books must agree and both sheets and cells
        // overlap; otherwise there is no common cell and the result is #NULL!.
        SheetSpan a{}, b{};
        if (l->refs->areas.count != 1 || r->refs->areas.count != 1 || !ResolveList(l, ctx, &a) ||
            !ResolveList(r, ctx, &b)) {
            SetErrRef(l);
        } else if (a.book == b.book && a.firstSheet <= b.lastSheet && b.firstSheet <= a.lastSheet &&
                   IntersectAreas(l->refs->areas.data[0], r->refs->areas.data[0], &out)) {
            // The later first sheet and the earlier last one: sheets 1 to 3 with sheets 2 to 5
            // leave 2 to 3.
            SheetSpan s{ctx->workbook, a.book, a.firstSheet > b.firstSheet ? a.firstSheet : b.firstSheet,
                        a.lastSheet < b.lastSheet ? a.lastSheet : b.lastSheet};
            i32 index = 0;
            // The index is obtained before l is touched, so a failure does not leave new cells
            // under the old sheets.
            if (!GetExternSheetForSpan(&s, &index)) {
                SetErrNA(l);
            } else {
                *l->refs->areas.data[0] = out;
                l->refs->externSheet = u32(index);
            }
        } else {
            SetErrNull(l);
        }
    } else if ((l->tag == ValRefList && r->tag == ValArea) || (l->tag == ValArea && r->tag == ValRefList)) {
        // An area without a sheet lies on the formula's own, so the common cells do too, and the
        // result can be a plain area whichever side the list was on.
        CellValue* list = l->tag == ValRefList ? l : r;
        CellValue* area = l->tag == ValArea ? l : r;
        SheetSpan a{};
        if (list->refs->areas.count != 1 || !ResolveList(list, ctx, &a)) {
            SetErrRef(l);
        } else if (SpanHoldsContextSheet(&a, ctx) && IntersectAreas(list->refs->areas.data[0], area->area, &out)) {
            SetAreaValue(l, &out);
        } else {
            SetErrNull(l);
        }
    } else if (l->tag == ValArea && r->tag == ValArea) {
        // B2:D5 with A1:C3 leaves B2:C3. The overlap is computed into a local first, then written
        // over the left area.
        if (IntersectAreas(l->area, r->area, &out))
            *l->area = out;
        else
            SetErrNull(l);
    } else {
        SetErrRef(l);
    }
    FinishBinary(stack);
}

void EvalOpUnion(CellValueArray* stack, const EvalContext* ctx) {
    if (!EnsureOperands(stack, 2)) return;
    CellValue* l = stack->data[stack->count - 2];
    CellValue* r = stack->data[stack->count - 1];
    // The side decides the error: no reference on the left gives #VALUE!, none on the right #REF!,
    // even if the operand was another error.
    if (!IsReference(l)) {
        SetErrValue(l);
    } else if (!IsReference(r)) {
        SetErrRef(l);
    } else if (l->tag == ValRefList && r->tag == ValRefList) {
        // The indexes themselves are compared, not the sheets they resolve to. Areas are appended
        // as copies, since r still frees its own, and overlapping or equal ones are kept.
        if (l->refs->externSheet != r->refs->externSheet) {
            SetErrValue(l);
        } else {
            for (i32 i = 0; i < r->refs->areas.count; ++i)
                if (!AreaArrayAppendCopy(&l->refs->areas, r->refs->areas.data[i])) {
                    // Setting the error releases the list that the loop appends to, so the loop
                    // must stop here.
                    SetErrNA(l);
                    break;
                }
        }
    } else if (l->tag == ValRefList || r->tag == ValRefList) {
        CellValue* list = l->tag == ValRefList ? l : r;
        CellValue* area = l->tag == ValArea ? l : r;
        SheetSpan a{};
        if (!ResolveList(list, ctx, &a)) {
            SetErrRef(l);
        } else if (!SpanIsContextSheet(&a, ctx)) {
            // One list has one sheet index for all its areas, so an area of the formula's sheet
            // can join only a list of exactly that sheet.
            SetErrValue(l);
        } else {
            // The list's own areas come first.
            if (!AreaArrayAppendCopy(&list->refs->areas, area->area)) SetErrNA(list);
            // The joined list, or its error, was made in the right slot and has to move before the
            // pop.
            if (list == r) SwapValues(l, r);
        }
    } else {
        SheetSpan s{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
        i32 index = 0;
        if (!GetExternSheetForSpan(&s, &index)) {
            SetErrNA(l);
        } else {
            // Copied before l becomes a list, which releases the area it points to.
            Area a = *l->area, b = *r->area;
            SetEmptyRefList(l, u32(index));
            // The tag is tested because making the list can fail, and refs must not be used then.
            if (l->tag != ValRefList || !AreaArrayAppendCopy(&l->refs->areas, &a) ||
                !AreaArrayAppendCopy(&l->refs->areas, &b))
                SetErrNA(l);
        }
    }
    FinishBinary(stack);
}

// The smallest area around both, whatever their order: B2:C3 with A5 gives A2:C5. It is returned
// by value, so callers may store it over one of the inputs.
static Area Bounding(const Area* a, const Area* b) {
    Area o;
    o.firstRow = a->firstRow < b->firstRow ? a->firstRow : b->firstRow;
    o.lastRow = a->lastRow > b->lastRow ? a->lastRow : b->lastRow;
    o.firstColumn = a->firstColumn < b->firstColumn ? a->firstColumn : b->firstColumn;
    o.lastColumn = a->lastColumn > b->lastColumn ? a->lastColumn : b->lastColumn;
    return o;
}

void EvalOpRange(CellValueArray* stack, const EvalContext* ctx) {
    if (!EnsureOperands(stack, 2)) return;
    CellValue* l = stack->data[stack->count - 2];
    CellValue* r = stack->data[stack->count - 1];
    if (l->tag == ValRefList && r->tag == ValRefList) {
        // Stricter than the intersection: both sides must cover exactly the same sheets of one
        // book, as the result can name only one span.
        SheetSpan a{}, b{};
        if (l->refs->areas.count != 1 || r->refs->areas.count != 1 || !ResolveList(l, ctx, &a) ||
            !ResolveList(r, ctx, &b) || a.book != b.book || a.firstSheet != b.firstSheet ||
            a.lastSheet != b.lastSheet) {
            SetErrRef(l);
        } else {
            *l->refs->areas.data[0] = Bounding(l->refs->areas.data[0], r->refs->areas.data[0]);
            i32 index = 0;
            // If no index can be had, the old one stays, which already names the same sheets.
            if (GetExternSheetForSpan(&a, &index)) l->refs->externSheet = u32(index);
        }
    } else if (l->tag == ValRefList && r->tag == ValArea) {
        // The plain area takes on the sheets of the list: Sheet2!A1:B5 has its second corner on
        // Sheet2 although B5 was written without a sheet.
        if (l->refs->areas.count != 1)
            SetErrRef(l);
        else
            *l->refs->areas.data[0] = Bounding(l->refs->areas.data[0], r->area);
    } else if (l->tag == ValArea && r->tag == ValRefList) {
        if (r->refs->areas.count != 1) {
            SetErrRef(l);
        } else {
            *r->refs->areas.data[0] = Bounding(l->area, r->refs->areas.data[0]);
            // The box was stored in the right list because that one has the sheet index; the swap
            // brings it to the left slot.
            SwapValues(l, r);
        }
    } else if (l->tag == ValArea && r->tag == ValArea) {
        *l->area = Bounding(l->area, r->area);
    } else {
        SetErrRef(l);
    }
    FinishBinary(stack);
}
