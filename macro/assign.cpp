// Variable handles and plain assignment.
#include "macro/assign.h"

MacroVariable* ResolveMacroHandle(MacroContext* context, MacroToken handle) {
    const u32 index = MacroTokenOperand(handle);
    switch (MacroTokenClassOf(handle)) {
    case TokTempVar: {
        if (index >= u32(context->temporaries.count)) return nullptr;
        MacroVariable* v = context->temporaries.data[index];
        // An alias stands for its target, one level deep.
        if (v->declaredType == MacroTypeByRefAlias) return GetByRefTarget(v);
        return v;
    }
    case TokLocalVar:
        return index < u32(context->locals.count) ? context->locals.data[index] : nullptr;
    case TokModuleVar: {
        MacroModule* module = context->module;
        return module != nullptr && index < u32(module->variables.count) ? module->variables.data[index] : nullptr;
    }
    default: return nullptr;
    }
}

i32 IsDynamicArrayOrVariant(const MacroModule* module, const MacroProcedure* procedure, MacroToken slot) {
    const u32 index = MacroTokenOperand(slot);
    const MacroVariableArray* list = nullptr;
    switch (MacroTokenClassOf(slot)) {
    case TokLocalVar: list = procedure != nullptr ? &procedure->variables : nullptr; break;
    case TokModuleVar: list = module != nullptr ? &module->variables : nullptr; break;
    default: return 0;
    }
    if (list == nullptr || index >= u32(list->count)) return 0;
    const MacroVariable* v = list->data[index];
    return GetArrayState(v) == MacroDynamicArray || v->declaredType == MacroTypeVariant;
}
