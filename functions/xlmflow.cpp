// The control flow of macro sheets: jumps, the partners of the block IF,
// loops, the arguments and the result of a macro called as a function, the
// run switches and the sheet event registrations.  None of these bodies
// moves the run itself: they return a value or a flow signal on which the
// macro-sheet runner acts.
#include "functions/bodies.h"
#include "functions/frame.h"
#include "functions/names.h"
#include "functions/xlm.h"
#include "formula/evaluator.h"
#include "foundation/memory.h"
#include "foundation/records.h"
#include "model/appoptions.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/definedname.h"
#include "model/eventsink.h"
#include "model/externsheets.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/tokenscan.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The formula of the cell, or null when the cell is absent or holds none.
const TokenArray* FormulaAt(const SheetGrid* g, i32 row, i32 column) {
    // A sheet without a grid counts as having no formulas.
    if (g == nullptr) return nullptr;
    const Cell* c = FindCell(g, row, column);
    return c != nullptr && CellHasFormula(c) ? CellTokens(c) : nullptr;
}

// An IF with a single argument opens a block. IF with two or three arguments is the ordinary
// function, has no END.IF, and must not change the nesting depth.
i32 IsBlockIf(const TokenArray* t) { return TokensCallIf(t) && TokensFirstIfArgCount(t) == 1; }

// The next row at or below row that holds a cell in the column, or -1.
i32 NextStoredRow(const SheetGrid* g, i32 row, i32 column) {
    // On a miss the search relies on index being the place where the cell would stand in storage
    // order, which lets it leap over empty rows. Looking for column 2 from row 5 with cells stored
    // at (5,3) and (9,0), it first meets (5,3), which is in the same row, and tries row 6; there
    // (9,0) takes it straight to row 9.
    for (i32 r = row; r <= MaxRow;) {
        i32 index = 0;
        if (FindCellIndex(&g->cells, r, column, &index)) return r;
        if (index >= g->cells.count) return -1;
        const Cell* next = g->cells.data[index];
        r = next->row > r ? next->row : r + 1;
    }
    return -1;
}

// A jump of the kind to (row, column) on the sheet of ctx.
void JumpTo(const EvalContext* ctx, i32 row, i32 column, u32 kind, CellValue* result) {
    // Callers pass the row after a closing formula, which lies off the grid when that formula
    // stands in the last row.
    if (row > MaxRow) row = MaxRow;
    SheetSpan span{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
    i32 token = 0;
    if (!GetExternSheetForSpan(&span, &token)) {
        SetFlowSignal130(result);
        return;
    }
    ClearValue(result);
    SetFlowSignal2(result, u32(token), u32(row), u32(column));
    // The signal is built as a plain jump, and other kinds replace only its kind; the target stays
    // the same. FlowReenter is for the formulas that test the run's reentry switch: ELSE.IF, FOR
    // and FOR.CELL.
    if (kind != FlowJump) result->signal->kind = kind;
}

// The row of the block IF that opens the block the cell lies in, or -1.
i32 BlockIfAbove(const EvalContext* ctx) {
    const SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    // Going upwards, an END.IF opens a nested block and its IF closes it again. With IF in rows 2
    // and 4 and END.IF in row 6, a cell in row 8 sees depth 1 at row 6, 0 at row 4, and gets row 2
    // as its answer.
    i32 depth = 0;
    for (i32 r = ctx->row - 1; g != nullptr && r >= 0; --r) {
        const TokenArray* t = FormulaAt(g, r, ctx->column);
        if (t == nullptr) continue;
        if (TokensCallEndIf(t)) {
            ++depth;
        } else if (IsBlockIf(t)) {
            if (depth == 0) return r;
            --depth;
        }
    }
    return -1;
}

// ELSE reached after the branch above it ran: past the block's END.IF.
void JumpPastBlock(const EvalContext* ctx, CellValue* result) {
    if (BlockIfAbove(ctx) < 0) {
        SetFlowSignal130(result);
        return;
    }
    // g cannot be null here, because BlockIfAbove returns -1 for a sheet without a grid.
    const SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    // Without a matching END.IF the jump goes to the last row of the sheet.
    i32 target = MaxRow;
    i32 depth = 0;
    for (i32 r = NextStoredRow(g, ctx->row + 1, ctx->column); r >= 0; r = NextStoredRow(g, r + 1, ctx->column)) {
        const TokenArray* t = FormulaAt(g, r, ctx->column);
        if (t == nullptr) continue;
        if (IsBlockIf(t)) {
            ++depth;
        } else if (TokensCallEndIf(t)) {
            if (depth == 0) {
                // The target is the row after END.IF, so the END.IF itself is not evaluated.
                target = r + 1;
                break;
            }
            --depth;
        }
        if (r >= MaxRow) break;
    }
    JumpTo(ctx, target, ctx->column, FlowJump, result);
}

// BREAK, and every loop start whose loop ends: past the NEXT that closes it.
void JumpPastNext(const EvalContext* ctx, CellValue* result) {
    // The scan starts below the calling cell. A loop start therefore does not count itself, and
    // both it and a BREAK in the loop's body leave through the first NEXT that no loop start in
    // between claims. If there is none, the target is the last row of the sheet.
    const SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    i32 target = MaxRow;
    i32 depth = 0;
    for (i32 r = g != nullptr ? NextStoredRow(g, ctx->row + 1, ctx->column) : -1; r >= 0;
         r = NextStoredRow(g, r + 1, ctx->column)) {
        const TokenArray* t = FormulaAt(g, r, ctx->column);
        if (t != nullptr) {
            if (TokensCallNext(t)) {
                if (depth == 0) {
                    target = r + 1;
                    break;
                }
                --depth;
            } else if (TokensCallLoopStart(t)) {
                ++depth;
            }
        }
        if (r >= MaxRow) break;
    }
    JumpTo(ctx, target, ctx->column, FlowJump, result);
}

// The caller supplies the buffer because name may point into it, so the buffer must live as long
// as name is used.
i32 CounterNameValid(const char16_t* text, const EvalContext* ctx, char16_t* buffer, i32 capacity,
                     const char16_t** name) {
    i32 local = 0, empty = 0;
    *name = XlmNamePart(text, ctx, &local, &empty, buffer, capacity);
    return *name != nullptr && !empty;
}

// Evaluates the definition of the counter local to the sheet of ctx.
i32 EvaluateLocalName(const char16_t* name, const EvalContext* ctx, CellValue* out) {
    const Workbook* b = BookAt(ctx->workbook);
    if (b == nullptr) return 0;
    i32 global = -1, local = -1;
    DefinedNameArrayFindBoth(&b->names, name, ctx->sheet, &global, &local);
    // Only the name local to the sheet counts. A workbook-wide name with the same spelling is
    // found as well but is not taken as the counter.
    if (local < 0 || b->names.data[local]->formula.tokenBytes == 0) return 0;
    // The evaluation runs on a copy, so it does not depend on the tokens held by the name list
    // staying in place.
    TokenArray copy{};
    CopyTokenArray(&copy, &b->names.data[local]->formula);
    const i32 ok = CheckEvalStackThenEvaluate(&copy, out, ctx);
    InitTokenArray(&copy);
    return ok;
}

// The scope is the macro sheet, the same one EvaluateLocalName looks in. Two macro sheets can
// therefore run loops with equally named counters without disturbing each other.
void DefineLocal(const char16_t* name, const CellValue* value, const EvalContext* ctx) {
    DefineNameFromValue(ctx->workbook, ctx->sheet, name, value, ctx, {.scope = ctx->sheet});
}

// Converts the value to the first class of the order that the mask
// allows; an error when none is allowed.
void ConvertInOrder(CellValue* v, u32 mask, const u32* order, i32 n, const EvalContext* ctx) {
    // The position in order decides, not the value of the bits. A text under a mask of number and
    // boolean is converted to a number, because kText lists ValNumber before ValBoolean.
    for (i32 i = 0; i < n; ++i)
        if (mask & order[i]) {
            if (order[i] != v->tag) CoerceValue(v, order[i], ctx);
            return;
        }
    CoerceValue(v, ValError, ctx);
}

// The conversion of an argument or a returned value by a type mask (the
// bits of the value tags: number, text, boolean, reference, error, array).
void ConvertByTypeMask(CellValue* v, u32 mask, const EvalContext* ctx) {
    // Each list starts with the value's own class, so a value that the mask already allows stays
    // as it is. The remaining entries are the fallbacks in order of preference.
    static constexpr u32 kNumber[] = {ValNumber, ValString, ValBoolean, ValArray, ValRefList};
    static constexpr u32 kText[] = {ValString, ValNumber, ValBoolean, ValRefList, ValError, ValArray};
    static constexpr u32 kBoolean[] = {ValBoolean, ValNumber, ValString, ValRefList, ValError, ValArray};
    static constexpr u32 kArray[] = {ValArray, ValNumber, ValString, ValBoolean, ValRefList};
    // These shorter lists serve values read through a reference. By then the mask is known to
    // allow neither references nor arrays, so the lists leave both out.
    static constexpr u32 kNumberValue[] = {ValNumber, ValString, ValBoolean};
    static constexpr u32 kTextValue[] = {ValString, ValNumber, ValBoolean};
    static constexpr u32 kBooleanValue[] = {ValBoolean, ValNumber, ValString};
    switch (v->tag) {
        case ValNumber: ConvertInOrder(v, mask, kNumber, 5, ctx); return;
        case ValString: ConvertInOrder(v, mask, kText, 6, ctx); return;
        case ValBoolean: ConvertInOrder(v, mask, kBoolean, 6, ctx); return;
        case ValArray: ConvertInOrder(v, mask, kArray, 5, ctx); return;
        case ValArea:
        case ValRefList:
            // A reference is kept as it stands when the mask allows references, even in the
            // ValArea form; FnRETURN turns that form into a list before it calls this.
            if (mask & ValRefList) return;
            if (mask & ValArray) {
                CoerceValue(v, ValArray, ctx);
                return;
            }
            DerefToValueOrArray(v, ctx);
            if (v->tag == ValEmpty || v->tag == ValNumber) {
                // An empty cell counts as the number 0 and is then converted like any other
                // number.
                if (v->tag == ValEmpty) SetZero(v);
                ConvertInOrder(v, mask, kNumberValue, 3, ctx);
            } else if (v->tag == ValString) {
                ConvertInOrder(v, mask, kTextValue, 3, ctx);
            } else if (v->tag == ValBoolean) {
                ConvertInOrder(v, mask, kBooleanValue, 3, ctx);
            }
            return;
        // Errors and the remaining classes pass through unchanged whatever the mask says.
        // FnARGUMENT relies on this to deliver #N/A for an argument that is absent.
        default: return;
    }
}

// The text of a sheet event registration: null when not given or empty.
char16_t* HookText(const BodyCall& call, i32 i, i32* failed, i32 keepEmpty) {
    // Null has two meanings, not given or failed, so callers must look at failed. Any other result
    // is a copy the caller owns. With keepEmpty an empty text is returned as a copy and stays
    // distinct from an argument left out.
    if (!XlmGiven(call.args, call.argc, i)) return nullptr;
    if (!XlmToText(&call.args[i], call.ctx, call.result)) {
        *failed = 1;
        return nullptr;
    }
    if (call.args[i].text[0] == 0 && !keepEmpty) return nullptr;
    char16_t* copy = nullptr;
    SetWideString(&copy, call.args[i].text);
    return copy;
}

i32 SameHookSheet(const char16_t* a, const char16_t* b) {
    // Two registrations without a sheet name match each other, but such a registration never
    // matches one that names a sheet. Names are compared without regard to case.
    if (a == nullptr || b == nullptr) return a == b;
    return _wcsicmp(a, b) == 0;
}

// The macro's home: the registering workbook's file name and sheet name.
void SetHookHome(char16_t** bookPath, char16_t** sheet, const EvalContext* ctx) {
    const Workbook* b = BookAt(ctx->workbook);
    const Sheet* s = SheetAt(ctx->workbook, ctx->sheet);
    // The home is kept as texts and not as the indexes in ctx, which are only positions among the
    // open workbooks and their sheets.
    SetWideString(bookPath, b != nullptr && b->fileName != nullptr ? b->fileName : u"");
    SetWideString(sheet, s != nullptr ? s->name : u"");
}

// The two texts of a sheet event registration, owned: the sheet's name and
// the macro's reference, each null when not given.
struct HookTexts {
    char16_t* sheet;
    char16_t* macro;
};

// Stores a registration for the sheet: the one at found is pointed at
// macro, or removed when macro is null; with none found, a record from make
// is added when macro is given.  Takes both texts over.
template <typename Hook, typename Make>
void StoreHook(GrowArray<Hook*>* hooks, i32 found, HookTexts texts, const EvalContext* ctx, void (*drop)(Hook**),
               Make make) {
    // The two locals track ownership: a text handed to a record is set to null here, and the final
    // FreeBlock calls release whatever was not handed over. When an existing record is updated,
    // macro moves into it and sheet is freed, because the record already has its own sheet name.
    char16_t* sheet = texts.sheet;
    char16_t* macro = texts.macro;
    if (found >= 0) {
        Hook* h = hooks->data[found];
        if (macro != nullptr) {
            FreeBlock(&h->macroRef);
            h->macroRef = macro;
            macro = nullptr;
            SetHookHome(&h->bookPath, &h->registeringSheet, ctx);
        } else {
            // The record leaves the array before it is released, so the array never holds a freed
            // pointer.
            Hook* removed = GrowArrayRemoveAt(hooks, found);
            drop(&removed);
        }
    } else if (macro != nullptr) {
        Hook* h = make();
        if (h != nullptr) {
            h->sheetName = sheet;
            h->macroRef = macro;
            sheet = macro = nullptr;
            SetHookHome(&h->bookPath, &h->registeringSheet, ctx);
            // By now h owns both texts, so dropping it is all that is left to do when the array
            // cannot grow.
            if (!GrowArrayAppend(hooks, h)) drop(&h);
        }
    }
    FreeBlock(&sheet);
    FreeBlock(&macro);
}

void SetSheetMacroHook(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, XlmEventHookArray* hooks) {
    i32 failed = 0;
    char16_t* sheet = HookText({args, argc, result, ctx}, 0, &failed, 0);
    // The second argument is not read after a failure in the first, so result keeps the first
    // error.
    char16_t* macro = failed ? nullptr : HookText({args, argc, result, ctx}, 1, &failed, 0);
    if (failed) {
        // Only sheet can be set at this point: when the macro text is the one that fails, HookText
        // returns null for it.
        FreeBlock(&sheet);
        return;
    }
    i32 found = -1;
    // The search stops at the first match. As StoreHook adds a record only when none was found,
    // each hook list keeps one record for each sheet name.
    for (i32 i = 0; i < hooks->count && found < 0; ++i)
        if (SameHookSheet(hooks->data[i]->sheetName, sheet)) found = i;
    StoreHook(hooks, found, {sheet, macro}, ctx, FreeXlmEventHook, NewXlmEventHook);
    SetTrue(result);
}

} // namespace

void FnGOTO(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SheetSpan span{};
    Area area{};
    // XlmReferenceArea reports its own error in result, so only the missing argument needs one set
    // here.
    if (argc < 1 || !XlmReferenceArea(&args[0], ctx, &span, &area, result)) {
        if (argc < 1) SetErrRef(result);
        return;
    }
    // The target is named from the macro's own workbook, because that is where the jump is
    // resolved, even if the reference points into another one.
    SheetSpan target{ctx->workbook, span.book, span.firstSheet, span.firstSheet};
    i32 token = 0;
    if (!GetExternSheetForSpan(&target, &token)) {
        SetErrRef(result);
        return;
    }
    // Only the top left cell of the area counts: a jump to B3:D9 goes to B3.
    SetFlowSignal2(result, u32(token), u32(area.firstRow), u32(area.firstColumn));
}

void FnHALT(CellValue*, i32, CellValue* result, const EvalContext*) {
    XlmRunView v;
    // The flag is raised only while a macro runs, but the signal is returned in either case.
    if (XlmRunning(&v)) *v.flags |= XlmHalt;
    SetFlowSignal1(result);
}

void FnCALLER(CellValue*, i32, CellValue* result, const EvalContext*) {
    XlmRunView v;
    if (!XlmRunning(&v)) {
        SetErrRef(result);
        return;
    }
    // The result gets its own copy, since the run goes on using its caller value.
    CopyValue(result, v.caller);
}

void FnECHO(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    XlmRunView v;
    if (!XlmRunning(&v)) return SetFalse(result);
    // With an argument the switch is set to it; without one it is toggled. An argument that cannot
    // be read as a boolean leaves the switch as it was.
    if (XlmGiven(args, argc, 0)) {
        u32 b = 0;
        if (!XlmToBool(&args[0], ctx, result, &b)) return;
        *v.flags = b ? (*v.flags | XlmEcho) : (*v.flags & ~XlmEcho);
    } else {
        *v.flags ^= XlmEcho;
    }
    SetTrue(result);
}

static void SetRunSwitch(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx, u32 bit) {
    XlmRunView v;
    // Unlike ECHO, these switches do not toggle: without an argument the answer is FALSE and
    // nothing changes.
    if (!XlmGiven(args, argc, 0) || !XlmRunning(&v)) return SetFalse(result);
    u32 b = 0;
    if (!XlmToBool(&args[0], ctx, result, &b)) return;
    *v.flags = b ? (*v.flags | bit) : (*v.flags & ~bit);
    SetTrue(result);
}

void FnERROR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SetRunSwitch(args, argc, result, ctx, XlmErrorTrap);
}
void FnCANCEL_KEY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SetRunSwitch(args, argc, result, ctx, XlmCancelKey);
}

// A false condition jumps to the row behind the ELSE, so a run that arrives at the ELSE itself has
// come down through the branch above it.
void FnELSE(CellValue*, i32, CellValue* result, const EvalContext* ctx) { JumpPastBlock(ctx, result); }

void FnELSE_IF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    XlmRunView v;
    // Without the reentry switch the run has arrived from the branch above, which has already been
    // taken, so the rest of the block is skipped. Only a FlowReenter jump from an earlier
    // condition leads to the test below.
    if (!XlmRunning(&v) || *v.reentry == 0) return JumpPastBlock(ctx, result);
    if (argc < 1) return SetFlowSignal130(result);
    CoerceValue(&args[0], ValBoolean, ctx);
    if (args[0].tag != ValBoolean) return SetFlowSignal130(result);
    if (args[0].boolean) return SetTrue(result);
    const SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    // Looks for the next branch of the same block; ELSE and ELSE.IF inside nested blocks are
    // passed over because depth is above 0 there. If nothing closes the block, the run goes to the
    // last row of the sheet.
    i32 target = MaxRow;
    u32 kind = FlowJump;
    i32 depth = 0;
    for (i32 r = g != nullptr ? NextStoredRow(g, ctx->row + 1, ctx->column) : -1; r >= 0;
         r = NextStoredRow(g, r + 1, ctx->column)) {
        const TokenArray* t = FormulaAt(g, r, ctx->column);
        if (t != nullptr) {
            if (IsBlockIf(t)) {
                ++depth;
            } else if (TokensCallElse(t)) {
                if (depth == 0) {
                    // The run continues behind the ELSE, since evaluating the ELSE itself would
                    // skip the branch that is now due.
                    target = r + 1;
                    break;
                }
            } else if (TokensCallElseIf(t)) {
                if (depth == 0) {
                    // Here the target is the formula itself and not the row after it, because its
                    // condition still has to be tested. If the next branch starts in row 7, an
                    // ELSE.IF there gives row 7 with FlowReenter, while an ELSE there gives row 8
                    // with a plain jump.
                    target = r;
                    kind = FlowReenter;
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
        if (r >= MaxRow) break;
    }
    JumpTo(ctx, target, ctx->column, kind, result);
}

void FnEND_IF(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    // The search begins one row up, so this END.IF is not counted as a nested one.
    if (BlockIfAbove(ctx) < 0)
        SetFlowSignal130(result);
    else
        SetTrue(result);
}

void FnBREAK(CellValue*, i32, CellValue* result, const EvalContext* ctx) { JumpPastNext(ctx, result); }

void FnFOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 3) return SetErrValue(result);
    double start = 0, end = 0;
    if (!XlmToText(&args[0], ctx, result) || !XlmToNumber(&args[1], ctx, result, &start) ||
        !XlmToNumber(&args[2], ctx, result, &end))
        return;
    char16_t buffer[256];
    const char16_t* name = nullptr;
    // A counter name that cannot be used skips the whole loop and raises no error.
    if (!CounterNameValid(args[0].text, ctx, buffer, 256, &name)) return JumpPastNext(ctx, result);
    XlmRunView v;
    double counter = start;
    // Reentry means that the NEXT of this loop sent the run back. The counter then goes on from
    // the name's present value and not from a count kept elsewhere, so a loop body that redefines
    // the name changes the course of the loop.
    if (XlmRunning(&v) && *v.reentry) {
        CellValue now{};
        const i32 ok = EvaluateLocalName(name, ctx, &now);
        // The name may refer to a cell, in which case the cell's value is the counter.
        if (ok) DerefToValueOrArray(&now, ctx);
        // A counter that was deleted or no longer holds a number ends the loop.
        if (!ok || now.tag != ValNumber) {
            ClearValue(&now);
            return JumpPastNext(ctx, result);
        }
        double step = 1;
        if (XlmGiven(args, argc, 3) && !XlmToNumber(&args[3], ctx, result, &step)) {
            ClearValue(&now);
            return;
        }
        counter = now.number + step;
        ClearValue(&now);
    }
    CellValue value{};
    SetNumber(&value, counter);
    // The name is defined before the comparison, so it also receives the value that ends the loop.
    // From 1 to 3 in steps of 1 the body runs with 1, 2 and 3, and the name holds 4 afterwards.
    DefineLocal(name, &value, ctx);
    ClearValue(&value);
    if (counter <= end)
        SetTrue(result);
    else
        JumpPastNext(ctx, result);
}

void FnFOR_CELL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !XlmToText(&args[0], ctx, result)) {
        if (argc < 1) SetErrValue(result);
        return;
    }
    char16_t buffer[256];
    const char16_t* name = nullptr;
    if (!CounterNameValid(args[0].text, ctx, buffer, 256, &name)) return JumpPastNext(ctx, result);
    SheetSpan span{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
    Area area{};
    if (XlmGiven(args, argc, 1)) {
        const CellValue* a = &args[1];
        // The loop walks a single rectangle, so a reference made of several areas is refused, and
        // so is one that spans several sheets.
        if (a->tag == ValRefList && a->refs->areas.count != 1) return SetErrValue(result);
        if (!XlmReferenceArea(a, ctx, &span, &area, result)) return;
        if (span.firstSheet != span.lastSheet) return SetErrValue(result);
    } else {
        // Without a reference the loop runs over the selection of the active sheet of the current
        // workbook, which need not be the macro sheet.
        const SheetGrid* g = GridOfSheet(CurrentBook, ActiveBook() != nullptr ? ActiveBook()->activeSheet : 0);
        if (g == nullptr) return JumpPastNext(ctx, result);
        span = {ctx->workbook, CurrentBook, ActiveBook()->activeSheet, ActiveBook()->activeSheet};
        area = g->selection;
    }
    const SheetGrid* g = GridOfSheet(span.book, span.firstSheet);
    if (g == nullptr) return JumpPastNext(ctx, result); // a chart sheet
    u32 skip = 0;
    if (XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &skip)) return;
    i32 row = area.firstRow, col = area.firstColumn;
    // Steps to the next cell from left to right and then down, and returns 0 behind the last one.
    // For B2:C3 the order is B2, C2, B3, C3.
    auto advance = [&]() -> i32 {
        if (col < area.lastColumn) {
            ++col;
            return 1;
        }
        if (row >= area.lastRow || row >= MaxRow) return 0;
        ++row;
        col = area.firstColumn;
        return 1;
    };
    XlmRunView v;
    if (XlmRunning(&v) && *v.reentry) {
        CellValue now{};
        const i32 ok = EvaluateLocalName(name, ctx, &now);
        // The area is copied out of the value because ClearValue releases the memory it lies in.
        // The name can evaluate to either form of a reference, so both are accepted.
        Area at{};
        i32 have = 0;
        if (ok && now.tag == ValArea) {
            at = *now.area;
            have = 1;
        } else if (ok && now.tag == ValRefList && now.refs->areas.count > 0) {
            at = *now.refs->areas.data[0];
            have = 1;
        }
        ClearValue(&now);
        if (!have) return JumpPastNext(ctx, result);
        // The cell last visited is read back from the name and is the loop's only memory of its
        // place. The step to the next cell is taken from there.
        row = at.firstRow;
        col = at.firstColumn;
        if (!advance()) return JumpPastNext(ctx, result);
    }
    if (skip) {
        while (IsCellEmpty(g, row, col)) {
            // If only empty cells are left, the loop ends before the name is redefined, so the
            // name still refers to the last cell that was visited.
            if (!advance()) return JumpPastNext(ctx, result);
        }
    }
    i32 token = 0;
    SheetSpan target{ctx->workbook, span.book, span.firstSheet, span.firstSheet};
    if (!GetExternSheetForSpan(&target, &token)) return SetErrRef(result);
    CellValue ref{};
    // The counter is defined as a reference to one cell and not as the cell's value, so the body
    // can both read and change the cell through the name.
    SetEmptyRefList(&ref, u32(token));
    const Area one{row, row, col, col};
    AreaArrayAppendCopy(&ref.refs->areas, &one);
    DefineLocal(name, &ref, ctx);
    ClearValue(&ref);
    // The loop body may have pointed the name somewhere else. With an area of B2:C4 and a name
    // moved to B10, the step gives C10, which lies below the area and ends the loop.
    if (row <= area.lastRow && col <= area.lastColumn)
        SetTrue(result);
    else
        JumpPastNext(ctx, result);
}

void FnNEXT(CellValue*, i32, CellValue* result, const EvalContext* ctx) {
    // The first row has nothing above it, so no loop start can belong to this NEXT.
    if (ctx->row == 0) return SetFlowSignal130(result);
    const SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    i32 depth = 0;
    for (i32 r = ctx->row - 1; g != nullptr && r >= 0; --r) {
        // The cell itself is needed here and not just its formula, because the value of the loop
        // start is examined below.
        const Cell* c = FindCell(g, r, ctx->column);
        if (c == nullptr || !CellHasFormula(c)) continue;
        const TokenArray* t = CellTokens(c);
        if (TokensCallNext(t)) {
            ++depth;
        } else if (TokensCallWhile(t)) {
            // WHILE keeps no counter and simply tests its condition again, so a plain jump is
            // enough.
            if (depth == 0) return JumpTo(ctx, r, ctx->column, FlowJump, result);
            --depth;
        } else if (TokensCallForOrForCell(t)) {
            if (depth == 0) {
                // A loop start that holds an error has finished its loop.
                if (c->value.tag == ValError) return JumpTo(ctx, ctx->row + 1, ctx->column, FlowJump, result);
                // FOR and FOR.CELL must be entered again with FlowReenter. A plain jump would set
                // the counter back to its start, and the loop would never advance.
                return JumpTo(ctx, r, ctx->column, FlowReenter, result);
            }
            --depth;
        }
    }
    // Reached when every loop start above is already claimed by another NEXT, or when there is
    // none.
    SetFlowSignal130(result);
}

void FnWHILE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetFlowSignal130(result);
    CoerceValue(&args[0], ValBoolean, ctx);
    if (args[0].tag != ValBoolean) return SetFlowSignal130(result);
    if (args[0].boolean) return SetTrue(result);
    // The condition is tested before the body, so a loop that is false from the start runs no row
    // of its body.
    JumpPastNext(ctx, result);
}

void FnRESULT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double type = XlmDefaultTypes;
    if (XlmGiven(args, argc, 0) && !XlmToNumber(&args[0], ctx, result, &type)) return;
    // The range is tested before the cast because converting a double that does not fit into an
    // i32 is undefined. A NaN fails both comparisons and also becomes -1.
    const i32 t = type >= -2147483648.0 && type <= 2147483647.0 ? i32(type) : -1;
    if (t < 1) return SetFlowSignal130(result);
    // The number is positive but selects no known class, which is a wrong value and not a macro
    // error.
    if ((u32(t) & XlmAnyType) == 0) return SetErrValue(result);
    XlmRunView v;
    // The mask takes effect later: FnRETURN reads it when it converts the value it hands back.
    if (XlmRunning(&v)) *v.resultTypes = u32(t);
    SetTrue(result);
}

void FnRETURN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    XlmRunView v;
    if (!XlmRunning(&v)) return SetFalse(result);
    CellValue* out = v.returnValue;
    // The return value is emptied first so that a RETURN without an argument gives #N/A and not
    // something left from before.
    ClearValue(out);
    if (argc >= 1) CopyValue(out, &args[0]);
    const u32 mask = *v.resultTypes;
    if (out->tag == ValEmpty) {
        SetErrNA(out);
    } else if (out->tag == ValArea || out->tag == ValRefList) {
        // ConvertByTypeMask would keep a ValArea as it is, but the renaming below works on the
        // externSheet field of a reference list.
        if ((mask & ValRefList) && out->tag == ValArea) CoerceValue(out, ValRefList, ctx);
        ConvertByTypeMask(out, mask, ctx);
        // A reference handed to a caller in another workbook is named the
        // way that workbook names the sheet.
        if (out->tag == ValRefList && v.caller->tag == ValRefList) {
            SheetSpan callerSpan{ctx->workbook, 0, 0, 0};
            SheetSpan own{ctx->workbook, 0, 0, 0};
            // Within one workbook the sheet token already means the same to both sides, so only a
            // caller in another workbook needs a new one.
            if (ResolveExternSheet(i32(v.caller->refs->externSheet), &callerSpan) && callerSpan.book != ctx->workbook &&
                ResolveExternSheet(i32(out->refs->externSheet), &own)) {
                // Only the referring workbook changes; the sheet referred to stays the same. If no
                // token can be made, the reference keeps its old one.
                own.referringBook = callerSpan.book;
                i32 token = 0;
                if (GetExternSheetForSpan(&own, &token)) out->refs->externSheet = u32(token);
            }
        }
    } else {
        ConvertByTypeMask(out, mask, ctx);
    }
    *v.flags |= XlmHalt;
    // The signal carries the level set by FnRESTART. The value itself travels through the run's
    // returnValue and not through result.
    SetFlowSignal8(result, *v.restartLevel);
}

void FnRESTART(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    double level = 32767;
    if (XlmGiven(args, argc, 0) && !XlmToNumber(&args[0], ctx, result, &level)) return;
    if (level < 0) return SetErrValue(result);
    XlmRunView v;
    // Fractions are dropped and larger levels are capped at the highest i32 value before the cast.
    // Without an argument the level is 32767.
    if (XlmRunning(&v)) *v.restartLevel = level > 2147483647.0 ? 2147483647u : u32(level);
    SetTrue(result);
}

void FnARGUMENT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const i32 hasName = XlmGiven(args, argc, 0);
    if (hasName && !XlmToText(&args[0], ctx, result)) return;
    double type = XlmDefaultTypes;
    if (XlmGiven(args, argc, 1) && !XlmToNumber(&args[1], ctx, result, &type)) return;
    const i32 hasRef = XlmGiven(args, argc, 2);
    SheetSpan span{};
    Area area{};
    if (hasRef) {
        const CellValue* r = &args[2];
        // The argument can only be stored in one rectangle on the macro sheet itself, so several
        // areas, another sheet or another workbook give #REF!.
        if (r->tag == ValRefList && r->refs->areas.count != 1) return SetErrRef(result);
        if (!XlmReferenceArea(r, ctx, &span, &area, result)) return;
        if (span.book != ctx->workbook || span.firstSheet != ctx->sheet || span.lastSheet != ctx->sheet)
            return SetErrRef(result);
    }
    // A type that does not fit into an i32 becomes 0 and so takes the same exit as zero and
    // negative types.
    const i32 t = type >= -2147483648.0 && type <= 2147483647.0 ? i32(type) : 0;
    if (t <= 0) return SetFlowSignal130(result);
    XlmRunView v;
    CellValue value{};
    // Each ARGUMENT formula takes the next argument of the call, so their order on the sheet
    // decides which one gets what. The index is checked against both the count passed and the
    // length of the array.
    if (XlmRunning(&v) && v.arguments != nullptr && i32(*v.nextArgument) < v.argumentCount &&
        i32(*v.nextArgument) < v.arguments->count) {
        CopyValue(&value, v.arguments->data[*v.nextArgument]);
        ++*v.nextArgument;
    }
    // An argument that was left out, or an ARGUMENT beyond the last one passed, yields #N/A and
    // not an empty value.
    if (value.tag == ValEmpty) SetErrNA(&value);
    ConvertByTypeMask(&value, u32(t), ctx);
    if (hasName && hasRef) {
        // With both a name and a reference, the value goes into the cells and the name is defined
        // as a reference to them. Later changes to the cells are then visible through the name.
        StoreArgumentValues(ctx->workbook, ctx->sheet, &area, &value, ctx);
        char16_t buffer[256];
        i32 local = 0, empty = 0;
        const char16_t* name = XlmNamePart(args[0].text, ctx, &local, &empty, buffer, 256);
        // An empty name defines nothing but still counts as success; the value has already been
        // stored in the cells.
        if (empty) {
            SetTrue(result);
        } else if (name == nullptr) {
            SetErrName(result);
        } else {
            i32 token = 0;
            SheetSpan self{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
            if (GetExternSheetForSpan(&self, &token)) {
                CellValue ref{};
                SetEmptyRefList(&ref, u32(token));
                AreaArrayAppendCopy(&ref.refs->areas, &area);
                DefineLocal(name, &ref, ctx);
                ClearValue(&ref);
            }
            SetTrue(result);
        }
    } else if (hasName) {
        char16_t buffer[256];
        i32 local = 0, empty = 0;
        const char16_t* name = XlmNamePart(args[0].text, ctx, &local, &empty, buffer, 256);
        if (empty) {
            SetTrue(result);
        } else if (name == nullptr) {
            SetErrName(result);
        } else {
            // Without a reference the name holds the converted value itself.
            DefineLocal(name, &value, ctx);
            SetTrue(result);
        }
    } else if (hasRef) {
        StoreArgumentValues(ctx->workbook, ctx->sheet, &area, &value, ctx);
        SetTrue(result);
    } else {
        // With neither a name nor a reference there is nowhere to store the value, yet the
        // argument has been used up and the next ARGUMENT gets the one after it.
        SetErrNA(result);
    }
    ClearValue(&value);
}

void FnVOLATILE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    u32 on = 1;
    if (XlmGiven(args, argc, 0) && !XlmToBool(&args[0], ctx, result, &on)) return;
    // FALSE is set in advance as the answer for each early return below; only a cell that was
    // actually marked turns it into TRUE.
    SetFalse(result);
    XlmRunView v;
    // The setting belongs to the calling cell and not to the macro, so the caller has to be a
    // reference.
    if (!XlmRunning(&v) || v.caller->tag != ValRefList || v.caller->refs->areas.count == 0) return;
    SheetSpan span{ctx->workbook, 0, 0, 0};
    if (!ResolveExternSheet(i32(v.caller->refs->externSheet), &span)) return;
    const Sheet* s = SheetAt(span.book, span.firstSheet);
    if (s == nullptr || s->type != SheetWorksheet) return;
    // Only the top left cell of the caller's first area is marked.
    const Area* a = v.caller->refs->areas.data[0];
    Cell* c = FindCell(GridOfSheet(span.book, span.firstSheet), a->firstRow, a->firstColumn);
    if (c == nullptr) return;
    SetCellVolatile(c, on);
    SetTrue(result);
}

void FnON_DOUBLECLICK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SetSheetMacroHook(args, argc, result, ctx, &AppUiState.onDoubleClickHooks);
}
void FnON_ENTRY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    SetSheetMacroHook(args, argc, result, ctx, &AppUiState.onEntryHooks);
}

void FnON_SHEET(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    i32 failed = 0;
    // Empty texts are kept here, unlike in SetSheetMacroHook. An empty macro text is therefore
    // stored as a registration of its own, and only a macro argument left out removes one.
    char16_t* sheet = HookText({args, argc, result, ctx}, 0, &failed, 1);
    char16_t* macro = failed ? nullptr : HookText({args, argc, result, ctx}, 1, &failed, 1);
    u32 activate = 1;
    if (!failed && XlmGiven(args, argc, 2) && !XlmToBool(&args[2], ctx, result, &activate)) failed = 1;
    if (failed) {
        FreeBlock(&sheet);
        // Both texts may already exist when the third argument fails, so both have to be freed.
        FreeBlock(&macro);
        return;
    }
    XlmSheetHookArray* hooks = &AppUiState.onSheetHooks;
    i32 found = -1;
    for (i32 i = 0; i < hooks->count && found < 0; ++i)
        if (SameHookSheet(hooks->data[i]->sheetName, sheet) && hooks->data[i]->activate == activate) found = i;
    // StoreHook fills in only the fields that both kinds of record share, so activate has to be
    // set when the record is made. A null from NewXlmSheetHook is passed on, and StoreHook then
    // stores nothing.
    StoreHook(hooks, found, {sheet, macro}, ctx, FreeXlmSheetHook, [activate] {
        XlmSheetHook* h = NewXlmSheetHook();
        if (h != nullptr) h->activate = activate;
        return h;
    });
    SetTrue(result);
}
