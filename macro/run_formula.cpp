// Function procedures of the macro language called from worksheet formulas.
//
// The formula engine reaches these through the macro event sink: a Function of
// the workbook's project named in a formula is found by name while the
// name token is evaluated, and called in a fresh frame of the interpreter
// when the function token runs.
#include "macro/run_formula.h"

#include <cmath>

#include "foundation/shellservices.h"
#include "model/textrecognition.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/interp.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "macro/run.h"
#include "model/coercion.h"
#include "model/externsheets.h"
#include "model/formularecords.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Truncation toward zero that stays defined for any double.
i64 TruncateToInt64(double x) {
    if (!(x == x)) return 0;
    if (x >= 9223372036854775807.0) return INT64_MAX;
    if (x <= -9223372036854775808.0) return INT64_MIN;
    return i64(x);
}

void StoreNumber(MacroVariable* v, double x) {
    const MacroToken d = v->declaredType;
    ClearMacroVariable(v);
    if (d == MacroTypeInteger)
        SetMacroInt16(v, i16(u16(u64(TruncateToInt64(x)))));
    else if (d == MacroTypeLong)
        SetMacroInt32(v, i32(u32(u64(TruncateToInt64(x)))));
    else if (d == MacroTypeLongLong)
        SetMacroInt64(v, TruncateToInt64(x));
    else
        SetMacroDouble(v, x);
    v->currentType = d == MacroTypeVariant ? MacroTypeDouble : d;
}

void StoreText(MacroVariable* v, const char16_t* text, MacroToken current) {
    char16_t* copy = nullptr;
    if (text != nullptr && text[0] != 0 && !SetWideString(&copy, text)) return;
    ClearMacroVariable(v);
    v->currentType = current;
    SetMacroStringText(v, copy);
}

// One argument into its parameter, by the parameter's declared type and the
// argument's kind of value; any other pairing keeps the compiled value.
void BindFormulaArgument(MacroVariable* v, const CellValue* slot, Workbook* book, Sheet* sheet,
                         const EvalContext* ctx) {
    const MacroToken d = v->declaredType;
    const bool integer = d == MacroTypeInteger || d == MacroTypeLong || d == MacroTypeLongLong;
    switch (slot->tag) {
        case ValNumber:
            if (d == MacroTypeDouble || integer || d == MacroTypeVariant) StoreNumber(v, slot->number);
            break;
        case ValString:
            if (d == MacroTypeString || d == MacroTypeVariant) {
                StoreText(v, slot->text, MacroTypeString);
            } else if (d == MacroTypeDate) {
                double serial = 0;
                i32 timeFormat = 0;
                if (slot->text == nullptr || !ParseDateText(slot->text, &serial, &timeFormat)) serial = 0;
                ClearMacroVariable(v);
                SetMacroDouble(v, serial);
                v->currentType = MacroTypeDate;
            }
            break;
        case ValRefList: {
            // A reference to one area of one sheet, of this workbook or
            // another, is a Range for a Range, Variant or untyped parameter.
            if (d != MacroClassRange && d != MacroTypeVariant) break;
            const ValueRefList* refs = slot->refs;
            SheetSpan span{ctx->workbook, -1, -1, -1};
            if (refs == nullptr || refs->areas.count != 1 || !ResolveExternSheet(i32(refs->externSheet), &span) ||
                span.firstSheet != span.lastSheet)
                break;
            Workbook* target = BookAt(span.book);
            Sheet* targetSheet = SheetAt(span.book, span.firstSheet);
            if (target == nullptr || targetSheet == nullptr) break;
            ClearMacroVariable(v);
            SetVariableRange(v, target, targetSheet, refs->areas.data[0]);
            v->currentType = MacroClassRange;
            break;
        }
        case ValArea: {
            // An untyped or Variant parameter given a reference holds a Range
            // (its value where the function uses it as a value), as a Range
            // parameter does.
            if (d == MacroClassRange || d == MacroTypeVariant) {
                ClearMacroVariable(v);
                SetVariableRange(v, book, sheet, slot->area);
                v->currentType = MacroClassRange;
                break;
            }
            if (d != MacroTypeDouble && !integer && d != MacroTypeString) break;
            CellValue cell{};
            CopyValue(&cell, slot);
            DerefToValueOrArray(&cell, ctx);
            if (d == MacroTypeString) {
                CoerceValue(&cell, ValString, ctx);
                if (cell.tag == ValString) StoreText(v, cell.text, MacroTypeString);
            } else {
                CoerceValue(&cell, ValNumber, ctx);
                if (cell.tag == ValNumber) StoreNumber(v, cell.number);
            }
            ClearValue(&cell);
            break;
        }
        default: break;
    }
}

} // namespace

i32 FindFunctionProcedure(i32 book, const char16_t* name, i32* moduleIndex, i32* procedureIndex) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || b->macroProject == nullptr || name == nullptr) return 0;
    const MacroModuleArray* modules = &b->macroProject->modules;
    for (i32 m = 0; m < modules->count; ++m) {
        // A module that failed to compile holds half-made code.
        if (modules->data[m]->compileState == MacroCompileFailed) continue;
        const MacroProcedureArray* procedures = &modules->data[m]->procedures;
        for (i32 p = 0; p < procedures->count; ++p) {
            const MacroProcedure* procedure = procedures->data[p];
            if (!procedure->isFunction || procedure->name == nullptr || _wcsicmp(procedure->name, name) != 0) continue;
            *moduleIndex = m;
            *procedureIndex = p;
            return 1;
        }
    }
    return 0;
}

void CallFunctionProcedure(CellValue* slots, i32 argc, CellValue* result, const EvalContext* ctx, i32 moduleIndex,
                           i32 procedureIndex) {
    Workbook* book = BookAt(ctx->workbook);
    if (book == nullptr || book->macroProject == nullptr) return;
    // The macros of a workbook opened in the background, or declined by
    // the user, never run.
    if (!WorkbookMacrosMayRun(book)) {
        SetErrName(result);
        return;
    }
    MacroModuleArray* modules = &book->macroProject->modules;
    if (moduleIndex < 0 || moduleIndex >= modules->count) return;
    MacroModule* module = modules->data[moduleIndex];
    // The module may have failed to compile since the formula found it.
    if (module->compileState == MacroCompileFailed) {
        SetErrName(result);
        return;
    }
    if (procedureIndex < 0 || procedureIndex >= module->procedures.count) return;
    MacroProcedure* procedure = module->procedures.data[procedureIndex];
    Sheet* sheet = SheetAt(ctx->workbook, ctx->sheet);

    MacroContextArray frames{};
    MacroContext* context = NewMacroContext();
    if (context == nullptr) return;
    if (!MacroContextArrayAppend(&frames, context)) {
        FreeMacroContext(&context);
        return;
    }
    // The module is still read after the run, also when the function
    // closed its own workbook.
    VbaProject* project = book->macroProject;
    BeginProjectRun(project);
    context->workbook = book;
    context->module = module;
    context->procedure = procedure;
    context->cellCall = 1;
    context->ownerWindow = MainWindow;
    // The return value stands for the calling cells: the cell, or the whole
    // array formula that covers it.
    Area caller{ctx->row, ctx->row, ctx->column, ctx->column};
    if (ctx->arrayFlag) {
        const SheetGrid* g = sheet != nullptr ? SheetGridOf(sheet) : nullptr;
        const ArrayFormula* f =
            g != nullptr ? ArrayFormulaArrayFindCell(&g->arrayFormulas, ctx->row, ctx->column) : nullptr;
        if (f != nullptr) caller = f->area;
    }
    context->returnValue.declaredType = MacroClassRange;
    SetVariableRange(&context->returnValue, book, sheet, &caller);
    context->returnValue.currentType = MacroClassRange;
    if (!module->variablesInitialised) {
        MacroVariableArrayClearValues(&module->variables);
        module->variablesInitialised = 1;
    }
    if (MacroVariableArrayCopy(&context->locals, &procedure->variables)) {
        i32 last = argc < procedure->parameterCount ? argc : procedure->parameterCount;
        if (last > context->locals.count) last = context->locals.count;
        for (i32 i = 1; i < last; ++i) BindFormulaArgument(context->locals.data[i], &slots[i], book, sheet, ctx);
        i32 line = 0;
        const char16_t* errorText = nullptr;
        BeginMacroRunScope();
        ExecuteMacroCode(&frames, &line, &errorText);
        EndMacroRunScope();
        if (errorText != nullptr)
            ShowMacroErrorBox(MainWindow, module->name != nullptr ? module->name : u"", line + 1, 0, errorText);
        // Calls that End or an internal error left behind go first.
        while (frames.count > 1) {
            MacroContext* extra = frames.data[--frames.count];
            FreeMacroContext(&extra);
        }
        if (context->locals.count > 0) ReadPropertyRef(context, context->locals.data[0], result);
    }
    MacroVariableArrayClearValues(&module->variables);
    MacroContextArrayClear(&frames, 1);
    EndProjectRun(project);
}
