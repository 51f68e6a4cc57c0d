#include "formula/evaluator.h"

#include <cmath>
#include <cstring>

#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "formula/catalogue.h"
#include "formula/dispatch.h"
#include "formula/functionids.h"
#include "formula/names.h"
#include "formula/operators.h"
#include "formula/valuewalk.h"
#include "model/coercion.h"
#include "model/eventsink.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "platform/msgbox.h"

static void ShowLowStackMessage(const EvalContext* ctx) {
    Area a{ctx->row, ctx->row, ctx->column, ctx->column};
    StrBuf text{};
    const char16_t* ref = BookAt(ctx->workbook) != nullptr && SheetAt(ctx->workbook, ctx->sheet) != nullptr
                              ? FormatReferenceText(ctx->workbook, ctx->sheet, &a,
                                                    RefTextA1 | RefTextBookAndSheet | RefFirstRowRelative |
                                                        RefFirstColRelative | RefLastRowRelative | RefLastColRelative,
                                                    0, 0)
                              : u"";
    StrBufAppend(&text, ref);
    StrBufAppend(&text, u"\nAborting formula evaluation due to low stack space");
    Host.ShowMessage(StrBufCStr(&text), u"Gridmoor", MB_ICONEXCLAMATION | MB_OK);
    StrBufClear(&text, 1);
}

u64 GeneralEvaluations = 0;

i32 CheckEvalStackThenEvaluate(const TokenArray* tokens, CellValue* result, const EvalContext* ctx) {
    if (StackBytesLeft() >= StackGuardMargin) return EvaluateTokens(tokens, result, ctx);
    ++GeneralEvaluations;
    ShowLowStackMessage(ctx);
    SetErrNA(result);
    return 1;
}

namespace {

// The working state of one evaluation; it lives on the heap so that a level
// of evaluation takes little native stack.
struct EvalRun {
    const TokenArray* tokens;
    const u8* bytes;
    i32 tokenEnd;
    i32 byteCount;
    i32 extra;
    const EvalContext* ctx;
    CellValueArray stack;
    CellValue slots[MaxFunctionArguments];
};

// The extra-data position moves past the blocks of the tokens in [from, to).
void PassOver(EvalRun* run, i32 from, i32 to) {
    if (to > run->tokenEnd) to = run->tokenEnd;
    i32 pos = from;
    while (pos < to) {
        u8 base = TokenBaseId(run->bytes[pos]);
        if (base == tArray || base == tMemArea || base == tExp) {
            i32 size = 0;
            if (run->extra < run->byteCount &&
                ExtraBlockBytes(base, run->bytes + run->extra, run->byteCount - run->extra, &size))
                run->extra += size;
        }
        i32 end = TokenEnd(&run->tokens->bytes, pos);
        if (end < pos) break;
        pos = end + 1;
    }
}

CellValue* Push(EvalRun* run) { return EvalStackPush(&run->stack); }
CellValue* Top(EvalRun* run) { return run->stack.count > 0 ? run->stack.data[run->stack.count - 1] : nullptr; }

u32 ReadU32At(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }
u32 ReadU16At(const u8* p) { return u32(p[0]) | u32(p[1]) << 8; }

// A string token's n units as a counted text, up to a zero unit if the
// token holds one (as a copied C string would end); null when out of memory.
char16_t* TokenText(const u8* p, i32 n) {
    i32 length = 0;
    while (length < n && ReadU16At(p + 2 * length) != 0) ++length;
    char16_t* t = NewValueText(u32(length));
    if (t != nullptr)
        for (i32 k = 0; k < length; ++k) t[k] = char16_t(ReadU16At(p + 2 * k));
    return t;
}

// The array constant of the next extra-data block.
void PushArrayConstant(EvalRun* run) {
    CellValue* v = Push(run);
    if (v == nullptr) return;
    const u8* b = run->bytes;
    i32 avail = run->byteCount - run->extra;
    if (avail < 8) {
        SetErrNA(v);
        return;
    }
    u32 rows = ReadU32At(b + run->extra), cols = ReadU32At(b + run->extra + 4);
    i64 count = i64(rows) * cols;
    if (count <= 0 || ArrayTooLarge(rows, cols)) {
        SetErrNum(v);
        run->extra = run->byteCount;
        return;
    }
    i32 pos = run->extra + 8;
    SetEmptyArray(v, rows, cols);
    if (v->tag != ValArray) return;
    for (i64 i = 0; i < count; ++i) {
        CellValue* e = NewCellValue();
        if (e == nullptr || !CellValueArrayAppend(&v->array->elements, e)) {
            FreeValue(&e);
            SetErrNA(v);
            run->extra = run->byteCount;
            return;
        }
        if (pos >= run->byteCount) continue;
        switch (b[pos]) {
            case ArrayNumber:
                if (pos + 9 <= run->byteCount) {
                    double x;
                    memcpy(&x, b + pos + 1, 8);
                    SetNumber(e, x);
                    pos += 9;
                }
                break;
            case ArrayText: {
                if (pos + 3 > run->byteCount) break;
                i32 n = i32(ReadU16At(b + pos + 1));
                if (pos + 3 + 2 * n > run->byteCount) break;
                SetStringCounted(e, TokenText(b + pos + 3, n));
                pos += 3 + 2 * n;
                break;
            }
            case ArrayBoolean:
                if (pos + 2 <= run->byteCount) {
                    SetBoolean(e, b[pos + 1] != 0);
                    pos += 2;
                }
                break;
            case ArrayError:
                if (pos + 5 <= run->byteCount) {
                    SetError(e, BiffCodeToErrorIndex(b[pos + 1]));
                    pos += 5;
                }
                break;
            default: break;
        }
    }
    run->extra = pos;
}

// The cached areas of a tMemArea: a reference list of the context sheet.
void PushMemArea(EvalRun* run) {
    CellValue* v = Push(run);
    if (v == nullptr) return;
    const u8* b = run->bytes;
    i32 size = 0;
    i32 ok = run->extra < run->byteCount &&
             ExtraBlockBytes(tMemArea, b + run->extra, run->byteCount - run->extra, &size) && size >= 4;
    if (!ok) {
        SetErrNA(v);
        return;
    }
    u32 count = ReadU32At(b + run->extra);
    const EvalContext* ctx = run->ctx;
    SheetSpan span{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
    i32 index = 0;
    if (!GetExternSheetForSpan(&span, &index)) {
        SetErrNA(v);
    } else {
        SetEmptyRefList(v, u32(index));
        for (u32 i = 0; i < count && v->tag == ValRefList && 4 + 16 * i64(i + 1) <= size; ++i) {
            const u8* p = b + run->extra + 4 + 16 * i;
            Area a{i32(ReadU32At(p) & TokRowField), i32(ReadU32At(p + 4) & TokRowField),
                   i32(ReadU32At(p + 8) & TokColumnField), i32(ReadU32At(p + 12) & TokColumnField)};
            if (!AreaArrayAppendCopy(&v->refs->areas, &a)) SetErrNA(v);
        }
    }
    run->extra += size;
}

// The operand class of a reference just pushed.
void ApplyOperandClass(EvalRun* run, u8 id, i32 singleCell) {
    CellValue* v = Top(run);
    if (v == nullptr || (v->tag != ValArea && v->tag != ValRefList)) return;
    u8 cls = id & TokClassBits;
    if (cls == TokClassValue) {
        DerefReferenceWithTail(v, run->ctx);
    } else if (cls == TokClassArray) {
        ReferenceToArrayWithTail(v, run->ctx);
        if (singleCell && v->tag == ValArray && v->array->elements.count == 1) {
            CellValue e{};
            SwapValues(&e, v->array->elements.data[0]);
            SwapValues(v, &e);
            ClearValue(&e);
        }
    }
}

i32 RelRow(i32 stored, i32 relative, i32 base) { return relative ? (stored + base) & TokRowField : stored; }
i32 RelCol(i32 stored, i32 relative, i32 base) { return relative ? (stored + base) & TokColumnField : stored; }

// A one-cell reference in value class outside an array formula reads the
// cell straight away: the same value that the reference would give through
// implicit intersection, without building the reference.
void PushCellReference(EvalRun* run, u8 id, i32 row, i32 col) {
    const EvalContext* ctx = run->ctx;
    CellValue* v = Push(run);
    if (v == nullptr) return;
    if ((id & TokClassBits) == TokClassValue && !ctx->arrayFlag) {
        if (SheetAt(ctx->workbook, ctx->sheet) == nullptr)
            SetErrRef(v);
        else
            ReadCellValue(ctx->workbook, ctx->sheet, row, col, v);
        return;
    }
    Area a{row, row, col, col};
    SetAreaValue(v, &a);
    ApplyOperandClass(run, id, 1);
}

void Push3dReference(EvalRun* run, u8 id, u32 externSheet, const Area* a, i32 singleCell) {
    CellValue* v = Push(run);
    if (v == nullptr) return;
    SetEmptyRefList(v, externSheet);
    if (v->tag != ValRefList || !AreaArrayAppendCopy(&v->refs->areas, a)) {
        SetErrNA(v);
        return;
    }
    ApplyOperandClass(run, id, singleCell);
}

// Moves the top argc values into the slots (argument 0 deepest).  Missing
// values of a damaged formula stay empty slots.
i32 TakeArguments(EvalRun* run, i32 argc) {
    i32 have = run->stack.count < argc ? run->stack.count : argc;
    i32 first = run->stack.count - have;
    for (i32 i = 0; i < argc; ++i) ClearValue(&run->slots[i]);
    for (i32 i = 0; i < have; ++i) SwapValues(&run->slots[argc - have + i], run->stack.data[first + i]);
    for (i32 i = 0; i < have; ++i) EvalStackPop(&run->stack);
    return argc;
}

void ClearSlots(EvalRun* run, i32 argc) {
    for (i32 i = 0; i < argc && i < MaxFunctionArguments; ++i) ClearValue(&run->slots[i]);
}

void ConvertValueSlots(EvalRun* run, i32 from, i32 argc, const char* classes, i32 letterShift) {
    i32 n = classes != nullptr ? i32(strlen(classes)) : 0;
    for (i32 i = from; i < argc; ++i) {
        i32 k = i - letterShift;
        if (k < 0 || k >= n) continue;
        char c = classes[k];
        if (c != 'V' && c != 'v') continue;
        CellValue* s = &run->slots[i];
        if (s->tag != ValRefList && s->tag != ValArea) continue;
        if (run->ctx->arrayFlag)
            ReferenceToArrayWithTail(s, run->ctx);
        else
            DerefReference(s, run->ctx);
    }
}

// A built-in function of space 0 with its arguments in the slots.
void CallBuiltin(EvalRun* run, const FunctionDescriptor* d, i32 argc, CellValue* result) {
    const EvalContext* ctx = run->ctx;
    ConvertValueSlots(run, 0, argc, d->classes, 0);
    i32 blocked = 0;
    if (FunctionDescriptorCategory(d) >= kCategoryMacroControl &&
        !MacroEvents.IsRunningMacroCell(ctx->workbook, ctx->sheet, ctx->row, ctx->column))
        blocked = 1;
    i32 quiet = 0;
    if ((d->id & kMacroCommandBase) && MacroEvents.XlmMacroRunning(&quiet) && quiet) blocked = 1;
    if (blocked) {
        ClearSlots(run, argc);
        SetFalse(result);
        return;
    }
    CallWithArrayLifting(run->slots, argc, result, {FunctionSpaceBuiltin, d->id, d->classes}, ctx);
}

i32 IsAddinMarker(const CellValue* v, i32 book) {
    if (v->tag != ValRefList || i32(v->refs->externSheet) < 0) return 0;
    Workbook* wb = BookAt(book);
    if (wb == nullptr || i32(v->refs->externSheet) >= wb->externSheets.count) return 0;
    i32 eb = wb->externSheets.data[v->refs->externSheet]->book;
    return eb >= 0 && eb < wb->externBooks.count && wb->externBooks.data[eb]->bookNumber == 2;
}

i32 MarkerRow(const CellValue* v) { return v->refs->areas.count > 0 ? v->refs->areas.data[0]->firstRow : -1; }

// A tFuncVar call; 0 when a close signal ends the evaluation.
i32 CallFuncVar(EvalRun* run, i32 argc, u32 id) {
    const EvalContext* ctx = run->ctx;
    CellValue result{};
    if (argc > MaxFunctionArguments) argc = MaxFunctionArguments;
    TakeArguments(run, argc);
    if (id != kFunctionCallByName) {
        i32 di = FindFunctionDescriptor(id);
        if (di < 0) {
            ClearSlots(run, argc);
            SetErrName(&result);
        } else {
            CallBuiltin(run, &FunctionDescriptors[di], argc, &result);
        }
    } else if (argc == 0) {
        SetErrName(&result);
    } else if (IsAddinMarker(&run->slots[0], ctx->workbook)) {
        i32 row = MarkerRow(&run->slots[0]);
        ClearValue(&run->slots[0]);
        if (row < 0 || row >= kAddinFunctionCount) {
            SetErrName(&result);
        } else {
            const FunctionDescriptor* d = &AddinFunctionDescriptors[row];
            CallWithArrayLifting(run->slots + 1, argc - 1, &result, {FunctionSpaceAddin, d->id, d->classes}, ctx);
        }
        ClearSlots(run, argc);
    } else if (run->slots[0].tag == ValRefList && run->slots[0].refs->externSheet == u32(-2)) {
        i32 row = MarkerRow(&run->slots[0]);
        if (row < 0 || row >= kNewerFunctionCount) {
            SetErrName(&result);
        } else {
            const FunctionDescriptor* d = &NewerFunctionDescriptors[row];
            ConvertValueSlots(run, 1, argc, d->classes, 1);
            CallWithArrayLifting(run->slots + 1, argc - 1, &result, {FunctionSpaceNewer, d->id, d->classes}, ctx);
        }
        ClearSlots(run, argc);
    } else {
        // Procedures and functions reached by name read their arguments'
        // elements themselves: an array with a tail comes whole.
        for (i32 i = 1; i < argc; ++i) ExpandArrayTail(&run->slots[i]);
        CallByName(run->slots, argc, &result, ctx);
        ClearSlots(run, argc);
    }
    CellValue* v = Push(run);
    if (v != nullptr) SwapValues(v, &result);
    ClearValue(&result);
    return !(v != nullptr && v->tag == ValFlowSignal && v->signal->kind == FlowClose);
}

void CallFunc(EvalRun* run, u32 id) {
    i32 di = FindFunctionDescriptor(id);
    CellValue result{};
    if (di < 0) {
        // A number no catalogue carries: its argument count is unknown, so
        // it takes nothing and stands for an unknown function.
        SetErrName(&result);
    } else {
        const FunctionDescriptor* d = &FunctionDescriptors[di];
        i32 argc = i32(strlen(d->classes));
        if (argc > MaxFunctionArguments) argc = MaxFunctionArguments;
        TakeArguments(run, argc);
        CallBuiltin(run, d, argc, &result);
    }
    CellValue* v = Push(run);
    if (v != nullptr) SwapValues(v, &result);
    ClearValue(&result);
}

// The attribute tokens: the position of the next token.
i32 DoAttr(EvalRun* run, i32 p, i32 next) {
    const u8* b = run->bytes;
    u8 kind = b[p + 1];
    u32 data = ReadU16At(b + p + 2);
    const EvalContext* ctx = run->ctx;
    CellValue* top = Top(run);
    switch (kind) {
        case 0x00:
        case AttrGoto: {
            if (ctx->arrayFlag) return next;
            i32 to = p + 4 + i32(data) + 1;
            PassOver(run, p + 4, to);
            return to;
        }
        case AttrIf: {
            if (ctx->arrayFlag || top == nullptr) return next;
            if (top->tag != ValError) CoerceValue(top, ValBoolean, ctx);
            if (top->tag == ValError) {
                i32 g = p + i32(data);
                if (g + 4 > run->tokenEnd) return run->tokenEnd;
                i32 to = g + 4 + i32(ReadU16At(b + g + 2)) + 1;
                PassOver(run, p + 4, to);
                return to;
            }
            u32 truth = top->boolean;
            EvalStackPop(&run->stack);
            // A branch left empty gives 0 (IF's body says the same in array
            // formulas): its one token is stepped over and 0 pushed instead.
            auto emptyBranch = [&](i32 at, i32 end) {
                if (at + 1 != end || end + 1 >= run->tokenEnd || TokenBaseId(b[at]) != tMissArg ||
                    TokenBaseId(b[end]) != tAttr || b[end + 1] != AttrGoto)
                    return 0;
                CellValue* v = Push(run);
                if (v != nullptr) SetZero(v);
                return 1;
            };
            if (truth) {
                const i32 g = p + i32(data);
                return emptyBranch(next, g) ? g : next;
            }
            i32 t = p + 4 + i32(data);
            PassOver(run, p + 4, t);
            if (t - 2 >= 0 && t <= run->tokenEnd && ReadU16At(b + t - 2) == 3) {
                CellValue* v = Push(run);
                if (v != nullptr) SetFalse(v);
                return t + 4;
            }
            if (emptyBranch(t, t + 1)) return t + 1;
            return t;
        }
        case AttrChoose: {
            i32 n = i32(data);
            i32 size = 4 + 2 * (n + 1);
            if (ctx->arrayFlag || top == nullptr) return p + size;
            const u8* offs = b + p + 4;
            i32 endTo = p + 4 + i32(ReadU16At(offs + 2 * n)) + 4;
            if (top->tag != ValError) CoerceValue(top, ValNumber, ctx);
            if (top->tag == ValError) {
                PassOver(run, p + size, endTo);
                return endTo;
            }
            double x = top->number;
            EvalStackPop(&run->stack);
            if (x >= 1 && x < double(n) + 1) {
                i32 i = i32(x);
                i32 to = p + 4 + i32(ReadU16At(offs + 2 * (i - 1)));
                PassOver(run, p + size, to);
                return to;
            }
            CellValue* v = Push(run);
            if (v != nullptr) SetErrValue(v);
            PassOver(run, p + size, endTo);
            return endTo;
        }
        case AttrIfError: {
            if (ctx->arrayFlag || top == nullptr) return next;
            if (top->tag == ValError) {
                EvalStackPop(&run->stack);
                return next;
            }
            i32 to = p + 4 + i32(data);
            PassOver(run, p + 4, to);
            return to;
        }
        case AttrSum:
            if (top != nullptr) SumOneValue(top, ctx);
            return next;
        default: return next;
    }
}

// Working states of finished evaluations, kept for the next ones: their
// slots are empty and their stacks keep their storage.
EvalRun* RunCache[16];
i32 RunCacheCount = 0;

EvalRun* TakeRun() {
    if (RunCacheCount > 0) return RunCache[--RunCacheCount];
    EvalRun* run = nullptr;
    AllocZeroed(&run, sizeof(EvalRun));
    return run;
}

void GiveBackRun(EvalRun* run) {
    while (run->stack.count > 0) EvalStackPop(&run->stack);
    if (RunCacheCount < 16 && run->stack.capacity <= 1024) {
        RunCache[RunCacheCount++] = run;
        return;
    }
    CellValueArrayClear(&run->stack, 1);
    FreeBlock(&run);
}

constexpr i32 MaxNumberDepth = 16;

// What a token is to the arithmetic of numbers, by its id byte: a value
// pushed (a one-cell reference in value class, a number), an operator on
// two numbers, a step on one, one that leaves the number as it is, or a
// token that ends the arithmetic.
enum : u8 { NumberOther = 0, NumberPush, NumberBinary, NumberUnary, NumberKeep };
constexpr u8 NumberKindOf(u8 id) {
    const u8 base = TokenBaseId(id);
    switch (base) {
        case tRef:
        case tRefN: return (id & TokClassBits) == TokClassValue ? NumberPush : NumberOther;
        case tInt:
        case tNum: return NumberPush;
        case tAdd:
        case tSub:
        case tMul:
        case tDiv: return NumberBinary;
        case tUminus:
        case tPercent: return NumberUnary;
        case tUplus:
        case tParen: return NumberKeep;
        default: return NumberOther;
    }
}
struct NumberKinds {
    u8 kind[256];
    constexpr NumberKinds() : kind{} {
        for (i32 id = 0; id < 256; ++id) kind[id] = NumberKindOf(u8(id));
    }
};
constexpr NumberKinds NumberKindTable{};

// The layout of the last formula of numbers that passed the check: where
// each token starts and its id byte, and the tokens that are steps (all but
// those that leave the number as it is).  A formula of the same length with
// the same id bytes at the same places reads the same way, so a column of
// one formula is checked by a comparison, not token by token.
constexpr i32 MaxShapeTokens = 48;
struct NumberShape {
    i32 tokenBytes; // 0 while there is none
    i32 tokens;
    i32 steps;
    u16 at[MaxShapeTokens];
    u8 id[MaxShapeTokens];
    u16 stepAt[MaxShapeTokens];
    u8 stepOp[MaxShapeTokens];
};
NumberShape LastNumberShape{};

i32 HasLastNumberShape(const u8* b, i32 end) {
    const NumberShape* s = &LastNumberShape;
    if (s->tokenBytes != end) return 0;
    u32 differ = 0;
    for (i32 k = 0; k < s->tokens; ++k) differ |= u32(b[s->at[k]] ^ s->id[k]);
    return differ == 0;
}

// Where the last cell read by such a formula was found.  The cells of a
// row are read left to right, and the next row's first cell lies a place
// or two on (after the formula cell that read the row before).
struct NumberCellPlace {
    const CellArray* cells;
    i32 index;
};
NumberCellPlace LastNumberCell{};

// The cell at (row, col) of grid, tried first one and two places after the
// last one found (a place checked by its position, so one left from an
// older walk or a changed sheet only misses), then by FindCellNear.
Cell* FindNumberCell(const CellArray* cells, i32 row, i32 col) {
    i32 i = 0;
    if (!FindCellNear(cells, row, col, &i)) return nullptr;
    LastNumberCell = NumberCellPlace{cells, i};
    return cells->data[i];
}
inline Cell* NumberCellAt(SheetGrid* grid, i32 row, i32 col) {
    const CellArray* cells = &grid->cells;
    NumberCellPlace* last = &LastNumberCell;
    if (last->cells == cells) {
        const i32 k = last->index + 1;
        if (k < cells->count) {
            Cell* c = cells->data[k];
            if (c->row == row && c->column == col) {
                last->index = k;
                return c;
            }
            if (k + 1 < cells->count) {
                c = cells->data[k + 1];
                if (c->row == row && c->column == col) {
                    last->index = k + 1;
                    return c;
                }
            }
        }
    }
    return FindNumberCell(cells, row, col);
}

// The number a cell read by such a formula gives, calculating it first if
// it waits; 0 when it holds no number (the general way then reads it).
// cell is the cell at (row, col) when it was found already, else null.  A
// calculation may change the sheets: the grid is looked up again after one.
i32 ReadNumberCell(const EvalContext* ctx, SheetGrid** grid, Cell* cell, i32 row, i32 col, double* out) {
    if (cell == nullptr) {
        // A sheet that is gone gives no cell: the general way gives its #REF!.
        if (*grid == nullptr) {
            *grid = GridOfSheet(ctx->workbook, ctx->sheet);
            if (*grid == nullptr) return 0;
        }
        cell = NumberCellAt(*grid, row, col);
        if (cell == nullptr) return 0;
    }
    if (cell->calcState < CalcDone && CellHasFormulaFast(cell)) {
        Engine.EnsureCellCalculated(ctx->workbook, ctx->sheet, cell);
        *grid = nullptr;
    }
    if (cell->value.tag != ValNumber) return 0;
    *out = cell->value.number;
    return 1;
}

// The cell a one-cell reference token at pos (base its base id) names, for
// the formula of ctx's cell.
inline CellPos NumberRefCell(const ByteBuf* buf, i32 pos, u8 base, const EvalContext* ctx) {
    const u8* b = buf->data;
    i32 row = i32(ReadU32At(b + pos + 1) & TokRowField), col = i32(ReadU16At(b + pos + 5) & TokColumnField);
    if (base == tRefN) {
        const u32 rel = TokGetRelFlags(buf, pos + 6);
        row = RelRow(row, rel & TokRelFlagRow, ctx->row);
        col = RelCol(col, rel & TokRelFlagColumn, ctx->column);
    }
    return {row, col};
}

// One operator on the two numbers on top of the stack of n; 0 when its
// result is not a finite number (a division by zero among them).
inline i32 ApplyNumberBinary(u8 op, double* stack, i32* n) {
    const double x = stack[*n - 2], y = stack[*n - 1];
    double r;
    if (op == tAdd)
        r = x + y;
    else if (op == tSub)
        r = x - y;
    else if (op == tMul)
        r = x * y;
    else if (y == 0)
        return 0;
    else
        r = x / y;
    if (!std::isfinite(r)) return 0;
    stack[--*n - 1] = r;
    return 1;
}
inline i32 ApplyNumberUnary(u8 op, double* stack, i32 n) {
    if (op == tUminus) {
        stack[n - 1] = -stack[n - 1];
        return 1;
    }
    stack[n - 1] *= 0.01;
    return std::isfinite(stack[n - 1]) ? 1 : 0;
}

// A token of the arithmetic other than a reference (base its base id, at
// pos) worked on the stack of n; 0 when its result is not a finite number.
inline i32 ApplyNumberToken(const ByteBuf* buf, i32 pos, u8 base, double* stack, i32* n) {
    switch (base) {
        case tInt: stack[(*n)++] = double(ReadU16At(buf->data + pos + 1)); return 1;
        case tNum:
            stack[*n] = TokGetDouble(buf, pos + 1);
            return std::isfinite(stack[(*n)++]) ? 1 : 0;
        case tAdd:
        case tSub:
        case tMul:
        case tDiv: return ApplyNumberBinary(base, stack, n);
        case tUminus:
        case tPercent: return ApplyNumberUnary(base, stack, *n);
        default: return 1; // leaves the number as it is
    }
}

// The tokens of a formula too long for the kept layout, worked out as
// they stand (they were checked already).
i32 EvaluateNumberTokens(const TokenArray* tokens, const EvalContext* ctx, SheetGrid* grid, double* out) {
    const ByteBuf* buf = &tokens->bytes;
    const u8* b = buf->data;
    const i32 end = tokens->tokenBytes;
    double stack[MaxNumberDepth];
    i32 n = 0;
    for (i32 pos = 0; pos < end;) {
        const u8 base = TokenBaseId(b[pos]);
        switch (base) {
            case tRef:
            case tRefN: {
                const CellPos at = NumberRefCell(buf, pos, base, ctx);
                if (!ReadNumberCell(ctx, &grid, nullptr, at.row, at.column, &stack[n])) return 0;
                ++n;
                break;
            }
            default:
                if (!ApplyNumberToken(buf, pos, base, stack, &n)) return 0;
                break;
        }
        pos += TokenSizes[base] + 1;
    }
    *out = stack[0];
    return 1;
}

// A formula of numbers, one-cell references read as values and the
// arithmetic operators (most of a model's formulas) is worked out on a
// stack of doubles, without value records.  It gives up (0) where the
// general way would do more than arithmetic on numbers: a token of another
// kind, a cell that does not hold a number, a step whose result is an error
// (a division by zero, a result out of range), a damaged formula.  The
// tokens are looked at first, so a formula of other kinds reads no cell; a
// give-up after cells were read makes the general way read them again,
// which finds them calculated.
i32 EvaluateNumbersOnly(const TokenArray* tokens, const EvalContext* ctx, SheetGrid* grid, double* out) {
    const ByteBuf* buf = &tokens->bytes;
    const u8* b = buf->data;
    const i32 end = tokens->tokenBytes;
    if (end > buf->count) return 0;
    if (!HasLastNumberShape(b, end)) {
        NumberShape* shape = &LastNumberShape;
        shape->tokenBytes = 0;
        i32 depth = 0, count = 0, steps = 0;
        for (i32 pos = 0; pos < end;) {
            const u8 id = b[pos], base = TokenBaseId(id);
            const u8 kind = NumberKindTable.kind[id];
            if (kind == NumberOther) return 0;
            if (kind == NumberPush) {
                ++depth;
            } else if (kind == NumberBinary) {
                if (depth < 2) return 0;
                --depth;
            } else if (depth < 1) {
                return 0;
            }
            if (depth > MaxNumberDepth) return 0;
            if (count < MaxShapeTokens) {
                shape->at[count] = u16(pos);
                shape->id[count] = id;
                if (kind != NumberKeep) {
                    shape->stepAt[steps] = u16(pos);
                    shape->stepOp[steps++] = base;
                }
            }
            ++count;
            pos += TokenSizes[base] + 1;
            if (pos > end) return 0;
        }
        if (depth != 1) return 0;
        if (count > MaxShapeTokens || end > 0xFFFF) return EvaluateNumberTokens(tokens, ctx, grid, out);
        shape->tokens = count;
        shape->steps = steps;
        shape->tokenBytes = end;
    }
    // A cell calculated on the way may check a formula of its own: the
    // steps are copied before one is.
    const i32 steps = LastNumberShape.steps;
    const u16* at = LastNumberShape.stepAt;
    const u8* op = LastNumberShape.stepOp;
    u16 atCopy[MaxShapeTokens];
    u8 opCopy[MaxShapeTokens];
    double stack[MaxNumberDepth];
    i32 n = 0;
    for (i32 k = 0; k < steps; ++k) {
        const i32 pos = at[k];
        switch (op[k]) {
            case tRef:
            case tRefN: {
                const CellPos place = NumberRefCell(buf, pos, op[k], ctx);
                const i32 row = place.row, col = place.column;
                // A cell that need not be calculated first is read here;
                // the rest the slow way.
                Cell* cell = grid != nullptr ? NumberCellAt(grid, row, col) : nullptr;
                if (cell != nullptr && (cell->calcState >= CalcDone || !CellHasFormulaFast(cell))) {
                    if (cell->value.tag != ValNumber) return 0;
                    stack[n++] = cell->value.number;
                    break;
                }
                if (at != atCopy) {
                    memcpy(atCopy, at, sizeof(u16) * size_t(steps));
                    memcpy(opCopy, op, size_t(steps));
                    at = atCopy;
                    op = opCopy;
                }
                if (!ReadNumberCell(ctx, &grid, cell, row, col, &stack[n])) return 0;
                ++n;
                break;
            }
            default:
                if (!ApplyNumberToken(buf, pos, op[k], stack, &n)) return 0;
                break;
        }
    }
    *out = stack[0];
    return 1;
}

} // namespace

namespace {

// The evaluation, for a formula of the sheet whose grid is given (null: it
// is looked up when needed).
i32 EvaluateTokensIn(const TokenArray* tokens, CellValue* result, const EvalContext* ctx, SheetGrid* grid) {
    if (tokens == nullptr || tokens->tokenBytes <= 0 || tokens->bytes.data == nullptr) {
        ClearValue(result);
        return 1;
    }
    double number = 0;
    if (!ctx->arrayFlag && EvaluateNumbersOnly(tokens, ctx, grid, &number)) {
        SetNumber(result, number);
        return 1;
    }
    ++GeneralEvaluations;
    const u64 refused = ArraysRefused;
    EvalRun* run = TakeRun();
    if (run == nullptr) {
        SetErrNA(result);
        return 1;
    }
    run->tokens = tokens;
    run->bytes = tokens->bytes.data;
    run->tokenEnd = tokens->tokenBytes < tokens->bytes.count ? tokens->tokenBytes : tokens->bytes.count;
    run->byteCount = tokens->bytes.count;
    run->extra = tokens->tokenBytes;
    run->ctx = ctx;
    const ByteBuf* buf = &tokens->bytes;
    const u8* b = run->bytes;
    i32 pos = 0, aborted = 0;
    while (pos < run->tokenEnd && !aborted) {
        u8 id = b[pos];
        u8 base = TokenBaseId(id);
        i32 next;
        if (base == tStr || base == tExtended || base == tAttr) {
            i32 last = TokenEnd(buf, pos);
            next = last >= pos ? last + 1 : run->tokenEnd;
        } else {
            next = pos + TokenSizes[base] + 1;
        }
        if (next > run->tokenEnd) next = run->tokenEnd;
        CellValue* v = nullptr;
        switch (base) {
            case tAdd: EvalOpAdd(&run->stack, ctx); break;
            case tSub: EvalOpSubtract(&run->stack, ctx); break;
            case tMul: EvalOpMultiply(&run->stack, ctx); break;
            case tDiv: EvalOpDivide(&run->stack, ctx); break;
            case tPower: EvalOpPower(&run->stack, ctx); break;
            case tConcat: EvalOpConcat(&run->stack, ctx); break;
            case tLT: EvalOpLess(&run->stack, ctx); break;
            case tLE: EvalOpLessEqual(&run->stack, ctx); break;
            case tEQ: EvalOpEqual(&run->stack, ctx); break;
            case tGE: EvalOpGreaterEqual(&run->stack, ctx); break;
            case tGT: EvalOpGreater(&run->stack, ctx); break;
            case tNE: EvalOpNotEqual(&run->stack, ctx); break;
            case tIsect: EvalOpIntersect(&run->stack, ctx); break;
            case tUnion: EvalOpUnion(&run->stack, ctx); break;
            case tRange: EvalOpRange(&run->stack, ctx); break;
            case tUminus: EvalOpNegate(&run->stack, ctx); break;
            case tPercent: EvalOpPercent(&run->stack, ctx); break;
            case tUplus:
            case tParen:
            case tExtended:
            case tMemFunc: break;
            case tMissArg: Push(run); break;
            case tStr: {
                v = Push(run);
                if (v == nullptr) break;
                i32 n = i32(ReadU16At(b + pos + 1));
                if (pos + 3 + 2 * n > run->tokenEnd) {
                    SetErrNA(v);
                    break;
                }
                SetStringCounted(v, TokenText(b + pos + 3, n));
                break;
            }
            case tAttr: next = DoAttr(run, pos, next); break;
            case tErr:
                if ((v = Push(run)) != nullptr) SetError(v, BiffCodeToErrorIndex(b[pos + 1]));
                break;
            case tBool:
                if ((v = Push(run)) != nullptr) SetBoolean(v, b[pos + 1] != 0);
                break;
            case tInt:
                if ((v = Push(run)) != nullptr) SetNumber(v, double(ReadU16At(b + pos + 1)));
                break;
            case tNum:
                if ((v = Push(run)) != nullptr) SetNumber(v, TokGetDouble(buf, pos + 1));
                break;
            case tArray: PushArrayConstant(run); break;
            case tFunc: CallFunc(run, ReadU16At(b + pos + 1)); break;
            case tFuncVar:
                if (!CallFuncVar(run, b[pos + 1], ReadU16At(b + pos + 2))) aborted = 1;
                break;
            case tName:
                if ((v = Push(run)) != nullptr) EvalNameToken(v, ReadU32At(b + pos + 1), id, ctx);
                break;
            case tNameX:
                if ((v = Push(run)) != nullptr)
                    EvalNameXToken(v, ReadU16At(b + pos + 1), ReadU32At(b + pos + 3), id, ctx);
                break;
            case tRef: PushCellReference(run, id, TokGetRow(buf, pos + 1), TokGetCol(buf, pos + 5)); break;
            case tRefN: {
                u32 rel = TokGetRelFlags(buf, pos + 6);
                PushCellReference(run, id, RelRow(TokGetRow(buf, pos + 1), rel & TokRelFlagRow, ctx->row),
                                  RelCol(TokGetCol(buf, pos + 5), rel & TokRelFlagColumn, ctx->column));
                break;
            }
            case tArea:
            case tAreaN: {
                Area a{TokGetRow(buf, pos + 1), TokGetRow(buf, pos + 5), TokGetCol(buf, pos + 9),
                       TokGetCol(buf, pos + 11)};
                if (base == tAreaN) {
                    u32 r1 = TokGetRelFlags(buf, pos + 10), r2 = TokGetRelFlags(buf, pos + 12);
                    a.firstRow = RelRow(a.firstRow, r1 & TokRelFlagRow, ctx->row);
                    a.firstColumn = RelCol(a.firstColumn, r1 & TokRelFlagColumn, ctx->column);
                    a.lastRow = RelRow(a.lastRow, r2 & TokRelFlagRow, ctx->row);
                    a.lastColumn = RelCol(a.lastColumn, r2 & TokRelFlagColumn, ctx->column);
                }
                if ((v = Push(run)) != nullptr) {
                    SetAreaValue(v, &a);
                    ApplyOperandClass(run, id, 0);
                }
                break;
            }
            case tMemArea:
                PushMemArea(run);
                ApplyOperandClass(run, id, 0);
                next = next + i32(ReadU16At(b + pos + 5));
                break;
            case tMemErr:
                if ((v = Push(run)) != nullptr) SetError(v, BiffCodeToErrorIndex(b[pos + 1]));
                next = next + i32(ReadU16At(b + pos + 5));
                break;
            case tMemNoMem:
                if ((v = Push(run)) != nullptr) SetErrNA(v);
                next = next + i32(ReadU16At(b + pos + 5));
                break;
            case tRefErr:
            case tAreaErr:
            case tRefErr3d:
            case tAreaErr3d:
                if ((v = Push(run)) != nullptr) SetErrRef(v);
                break;
            case tRef3d: {
                i32 r = TokGetRow(buf, pos + 3), c = TokGetCol(buf, pos + 7);
                Area a{r, r, c, c};
                Push3dReference(run, id, ReadU16At(b + pos + 1), &a, 1);
                break;
            }
            case tArea3d: {
                Area a{TokGetRow(buf, pos + 3), TokGetRow(buf, pos + 7), TokGetCol(buf, pos + 11),
                       TokGetCol(buf, pos + 13)};
                Push3dReference(run, id, ReadU16At(b + pos + 1), &a, 0);
                break;
            }
            case tExp: PassOver(run, pos, next); break;
            default: break;
        }
        // Every path moves forward, so a damaged formula cannot loop.
        pos = next > pos ? next : pos + 1;
    }
    if (aborted) {
        ArraysRefused = refused;
        ClearSlots(run, MaxFunctionArguments);
        GiveBackRun(run);
        return 0;
    }
    CellValue* top = Top(run);
    if (top != nullptr)
        SwapValues(result, top);
    else
        ClearValue(result);
    // An array with a tail stays on the stack: the caller gets it whole.
    ExpandArrayTail(result);
    // A formula evaluated inside this one (a cell calculated on demand) has
    // its own result: only this evaluation's refusals count here.
    if (ArraysRefused != refused) {
        SetErrNum(result);
        ArraysRefused = refused;
    }
    GiveBackRun(run);
    return 1;
}

} // namespace

i32 EvaluateTokens(const TokenArray* tokens, CellValue* result, const EvalContext* ctx) {
    return EvaluateTokensIn(tokens, result, ctx, nullptr);
}

i32 EvaluateCellTokens(const TokenArray* tokens, CellValue* result, const EvalContext* ctx, SheetGrid* grid) {
    if (StackBytesLeft() < StackGuardMargin) return CheckEvalStackThenEvaluate(tokens, result, ctx);
    return EvaluateTokensIn(tokens, result, ctx, grid);
}
