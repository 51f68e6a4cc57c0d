// IF, IFERROR, IFNA, IFS, SWITCH, NOT, OR, XOR and TRUE.
#include "functions/frame.h"
#include "functions/bodies.h"
#include "functions/criterion.h"
#include "model/coercion.h"
#include "model/eventsink.h"
#include "model/tokenscan.h"
#include "model/cell.h"
#include "model/externsheets.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"

namespace {

// Converts a slot to a boolean; 1 and the value, else 0.
i32 ToBoolean(CellValue* v, const EvalContext* ctx, u32* b) {
    CoerceValue(v, ValBoolean, ctx);
    if (v->tag != ValBoolean) return 0;
    *b = v->boolean;
    return 1;
}

// The position of the last argument that is not empty, or -1.
i32 LastNonEmpty(const CellValue* args, i32 argc) {
    i32 last = argc - 1;
    while (last >= 0 && args[last].tag == ValEmpty) --last;
    return last;
}

struct LogicalFold {
    i32 folded;
    i64 trues;
    CellValue* error;
};

void FoldLogical(LogicalFold* s, u32 b, u64 places = 1) {
    s->folded = 1;
    if (b) s->trues += i64(places);
}

// The values of an array, an element of its tail counted for every row of
// the tail: 0 with the first error met in s->error.
i32 FoldArrayLogicals(const ValueMatrix* m, LogicalFold* s) {
    for (i32 i = 0; i < m->elements.count; ++i) {
        const CellValue* v = m->elements.data[i];
        if (m->tailRows) ++ArrayElementVisits;
        if (v->tag == ValNumber)
            FoldLogical(s, v->number != 0, ArrayPlaceWeight(m, i));
        else if (v->tag == ValBoolean)
            FoldLogical(s, v->boolean, ArrayPlaceWeight(m, i));
        else if (v->tag == ValError) {
            CopyValue(s->error, v);
            return 0;
        }
    }
    return 1;
}

i32 VisitLogical(const CellValue* v, void* p) {
    LogicalFold* s = static_cast<LogicalFold*>(p);
    if (v->tag == ValNumber)
        FoldLogical(s, v->number != 0);
    else if (v->tag == ValBoolean)
        FoldLogical(s, v->boolean);
    else if (v->tag == ValError) {
        CopyValue(s->error, v);
        return 0;
    }
    return 1;
}

// The common body of OR and XOR: counts the TRUE values; 0 with the error in
// result on failure.
i32 CountLogicals(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, i64* trues) {
    if (argc == 0) {
        SetErrValue(result);
        return 0;
    }
    LogicalFold s{0, 0, result};
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        switch (a->tag) {
            case ValEmpty: break;
            case ValNumber:
            case ValString: {
                u32 b = 0;
                if (!ToBoolean(a, ctx, &b)) {
                    CopyValue(result, a);
                    return 0;
                }
                FoldLogical(&s, b);
                break;
            }
            case ValBoolean: FoldLogical(&s, a->boolean); break;
            case ValError: CopyValue(result, a); return 0;
            case ValArray:
                if (!FoldArrayLogicals(a->array, &s)) return 0;
                break;
            case ValRefList:
            case ValArea:
                if (!WalkReferenceValues(a, ctx, VisitLogical, &s, result)) return 0;
                break;
            default: break;
        }
    }
    if (!s.folded) {
        SetErrValue(result);
        return 0;
    }
    *trues = s.trues;
    return 1;
}

// A false block IF: the row after the matching ELSE or END.IF, or the
// ELSE.IF row itself, in the IF cell's column; the sheet's last row when no
// such cell follows.
void IfBlockJump(const EvalContext* ctx, CellValue* result) {
    SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    i32 target = MaxRow;
    i32 toElseIf = 0;
    if (g) {
        const CellArray* cells = &g->cells;
        i32 depth = 0;
        for (i32 r = ctx->row + 1; r <= MaxRow; ++r) {
            i32 index = 0;
            i32 found = FindCellIndex(cells, r, ctx->column, &index);
            if (!found) {
                if (index >= cells->count) break;
                // Skip straight to the next row that holds a cell.
                const Cell* next = cells->data[index];
                if (next->row > r) {
                    r = next->row - 1;
                }
                continue;
            }
            const Cell* c = cells->data[index];
            if (!CellHasFormula(c)) continue;
            const TokenArray* t = CellTokens(c);
            if (TokensCallIf(t)) {
                if (TokensFirstIfArgCount(t) == 1) ++depth;
            } else if (TokensCallElse(t)) {
                if (depth == 0) {
                    target = r + 1;
                    break;
                }
            } else if (TokensCallElseIf(t)) {
                if (depth == 0) {
                    target = r;
                    toElseIf = 1;
                    break;
                }
            } else if (TokensCallEndIf(t)) {
                if (depth == 0) {
                    target = r + 1;
                    break;
                }
                --depth;
            }
        }
    }
    if (target > MaxRow) target = MaxRow;
    SheetSpan span{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
    i32 token = 0;
    if (!GetExternSheetForSpan(&span, &token)) {
        SetFlowSignal130(result);
        return;
    }
    SetFlowSignal2(result, u32(token), u32(target), u32(ctx->column));
    // An ELSE.IF is entered so that it tests its own condition.
    if (toElseIf) result->signal->kind = FlowReenter;
}

} // namespace

void FnIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc == 1 && IsMacroSheetAt(ctx->workbook, ctx->sheet)) {
        // The block form only acts for the cell the running macro executes;
        // a plain recalculation never jumps.
        if (!MacroEvents.IsRunningMacroCell(ctx->workbook, ctx->sheet, ctx->row, ctx->column)) {
            SetFalse(result);
            return;
        }
        u32 b = 0;
        if (!ToBoolean(&args[0], ctx, &b)) {
            SetFlowSignal130(result);
            return;
        }
        if (b) {
            SetTrue(result);
            return;
        }
        IfBlockJump(ctx, result);
        return;
    }
    // An error as condition is the result as it is, as when the evaluator
    // runs IF in a cell.
    if (args[0].tag == ValError) return CopyValue(result, &args[0]);
    u32 b = 0;
    if (!ToBoolean(&args[0], ctx, &b)) {
        CopyValue(result, &args[0]);
        return;
    }
    if (b) {
        if (argc >= 2 && args[1].tag != ValEmpty)
            CopyValue(result, &args[1]);
        else
            SetZero(result);
    } else if (argc >= 3) {
        // A third argument left empty gives 0, as an empty second one does.
        if (args[2].tag != ValEmpty)
            CopyValue(result, &args[2]);
        else
            SetZero(result);
    } else {
        SetFalse(result);
    }
}

void FnIFERROR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    DerefToValueOrArray(&args[0], ctx);
    if (args[0].tag == ValError) {
        if (argc >= 2)
            CopyValue(result, &args[1]);
        else
            SetZero(result);
    } else {
        CopyValue(result, &args[0]);
    }
}

void FnIFNA(CellValue* args, i32 argc, CellValue* result, const EvalContext*) {
    if (args[0].tag == ValError && args[0].error == ErrNA && argc >= 2)
        CopyValue(result, &args[1]);
    else
        CopyValue(result, &args[0]);
}

void FnIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 last = LastNonEmpty(args, argc);
    if (last < 1 || last > 253 || last % 2 == 0) {
        SetErrValue(result);
        return;
    }
    for (i32 i = 0; i < last; i += 2) {
        u32 b = 0;
        if (!ToBoolean(&args[i], ctx, &b)) {
            SetErrValue(result);
            return;
        }
        if (b) {
            CopyValue(result, &args[i + 1]);
            return;
        }
    }
    SetErrNA(result);
}

void FnSWITCH(CellValue* args, i32 argc, CellValue* result, const EvalContext*) {
    i32 last = LastNonEmpty(args, argc);
    if (last < 2 || last > 253) {
        SetErrValue(result);
        return;
    }
    i32 i = 1;
    for (; i < last; i += 2) {
        if (MatchCriterion(&args[0], &args[i], 0)) {
            CopyValue(result, &args[i + 1]);
            return;
        }
    }
    if (i == last)
        CopyValue(result, &args[last]);
    else
        SetErrNA(result);
}

void FnNOT(CellValue* args, i32, CellValue* result, const EvalContext* ctx) {
    u32 b = 0;
    if (!ToBoolean(&args[0], ctx, &b))
        SetErrValue(result);
    else
        SetBoolean(result, !b);
}

void FnOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i64 trues = 0;
    if (CountLogicals(args, argc, result, ctx, &trues)) SetBoolean(result, trues > 0);
}

void FnXOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i64 trues = 0;
    if (CountLogicals(args, argc, result, ctx, &trues)) SetBoolean(result, trues % 2);
}

void FnTRUE(CellValue*, i32, CellValue* result, const EvalContext*) { SetTrue(result); }
