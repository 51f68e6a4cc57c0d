// Token code: the class-id set, the module literal pools, emitting and
// patching code words, and walking a procedure's code.
#include "macro/language/tokencode.h"

#include <cstring>

#include "macro/language/records.h"

const MacroToken MacroClassIds[54] = {
    MacroClassApplication,
    MacroClassAutoFilter,
    MacroClassAxes,
    MacroClassAxis,
    MacroClassAxisTitle,
    MacroClassBorder,
    MacroClassBorders,
    MacroClassCharacters,
    MacroClassChart,
    MacroClassChartFormat,
    MacroClassChartObject,
    MacroClassChartObjects,
    MacroClassCharts,
    MacroClassChartTitle,
    MacroClassColorFormat,
    MacroClassComment,
    MacroClassComments,
    MacroClassConnectorFormat,
    MacroClassDocumentProperties,
    MacroClassDocumentProperty,
    MacroClassFillFormat,
    MacroClassFilter,
    MacroClassFilters,
    MacroClassFont,
    MacroClassFormatCondition,
    MacroClassFormatConditions,
    MacroClassHyperlink,
    MacroClassHyperlinks,
    MacroClassInterior,
    MacroClassLineFormat,
    MacroClassName,
    MacroClassNames,
    MacroClassPageSetup,
    MacroClassRange,
    MacroClassRecentFile,
    MacroClassRecentFiles,
    MacroClassSeries,
    MacroClassSeriesCollection,
    MacroClassShape,
    MacroClassShapes,
    MacroClassSheets,
    MacroClassSort,
    MacroClassSortField,
    MacroClassSortFields,
    MacroClassTab,
    MacroClassTextFrame,
    MacroClassValidation,
    MacroClassWindow,
    MacroClassWindows,
    MacroClassWorkbook,
    MacroClassWorkbooks,
    MacroClassWorksheet,
    MacroClassWorksheetFunction,
    MacroClassWorksheets,
};

i32 IsMacroClassId(MacroToken t) {
    for (MacroToken id : MacroClassIds)
        if (id == t) return 1;
    return 0;
}

i32 IsMacroCollectionClass(MacroToken t) {
    switch (t) {
        case MacroClassSheets:
        case MacroClassWorksheets:
        case MacroClassWorkbooks:
        case MacroClassWindows:
        case MacroClassNames:
        case MacroClassComments:
        case MacroClassHyperlinks:
        case MacroClassShapes:
        case MacroClassChartObjects:
        case MacroClassCharts:
        case MacroClassFormatConditions: return 1;
        default: return 0;
    }
}

// ---- Literal pools -------------------------------------------------------------
// An index must fit the 16 bits of a word's operand.

constexpr i32 kPoolLimit = 0x10000;

i32 MacroInternIdentifier(MacroModule* module, const char16_t* text) {
    if (text == nullptr) return -1;
    const i32 found = StrArrayFind(&module->identifiers, text);
    if (found >= 0) return found;
    if (module->identifiers.count >= kPoolLimit) return -1;
    if (!StrArrayAppendCopy(&module->identifiers, text)) return -1;
    return module->identifiers.count - 1;
}

i32 MacroInternString(MacroModule* module, const char16_t* text) {
    if (text == nullptr) text = u"";
    const i32 found = StrArrayFindExact(&module->strings, text);
    if (found >= 0) return found;
    if (module->strings.count >= kPoolLimit) return -1;
    if (!StrArrayAppendCopy(&module->strings, text)) return -1;
    return module->strings.count - 1;
}

i32 MacroInternInteger(MacroModule* module, i32 value) {
    const i32 found = IntArrayFind(&module->integers, value);
    if (found >= 0) return found;
    if (module->integers.count >= kPoolLimit) return -1;
    if (!IntArrayAppend(&module->integers, value)) return -1;
    return module->integers.count - 1;
}

i32 MacroInternDouble(MacroModule* module, double value) {
    for (i32 i = 0; i < module->doubles.count; ++i)
        if (memcmp(&module->doubles.data[i], &value, sizeof value) == 0) return i;
    if (module->doubles.count >= kPoolLimit) return -1;
    if (!DoubleArrayAppend(&module->doubles, value)) return -1;
    return module->doubles.count - 1;
}

const char16_t* MacroPoolIdentifier(const MacroModule* module, MacroToken word) {
    const u32 i = MacroTokenOperand(word);
    if (module == nullptr || i >= u32(module->identifiers.count)) return nullptr;
    return module->identifiers.data[i];
}

const char16_t* MacroPoolString(const MacroModule* module, MacroToken word) {
    const u32 i = MacroTokenOperand(word);
    if (module == nullptr || i >= u32(module->strings.count)) return nullptr;
    return module->strings.data[i];
}

i32 MacroPoolInteger(const MacroModule* module, MacroToken word, i32* found) {
    const u32 i = MacroTokenOperand(word);
    const i32 ok = module != nullptr && i < u32(module->integers.count);
    if (found) *found = ok;
    return ok ? module->integers.data[i] : 0;
}

double MacroPoolDouble(const MacroModule* module, MacroToken word, i32* found) {
    const u32 i = MacroTokenOperand(word);
    const i32 ok = module != nullptr && i < u32(module->doubles.count);
    if (found) *found = ok;
    return ok ? module->doubles.data[i] : 0.0;
}

// ---- Emitting code -------------------------------------------------------------

i32 EmitMacroWord(MacroProcedure* procedure, MacroToken word) {
    return MacroTokenArrayAppend(&procedure->code, word) != 0;
}

i32 EmitIntegerLiteral(MacroModule* module, MacroProcedure* procedure, i32 value) {
    const i32 index = MacroInternInteger(module, value);
    if (index < 0) return 0;
    return EmitMacroWord(procedure, MakeMacroToken(TokInteger, u32(index)));
}

i32 EmitCodePosPlaceholder(MacroProcedure* procedure) {
    if (!EmitMacroWord(procedure, MacroCodePosPlaceholder)) return -1;
    return procedure->code.count - 1;
}

void PatchCodePos(MacroProcedure* procedure, i32 at, i32 target) {
    if (at < 0 || at >= procedure->code.count) return;
    procedure->code.data[at] = MacroCodePosWord(u32(target));
}

i32 MacroCodePosition(const MacroProcedure* procedure) { return procedure->code.count; }

i32 MacroCodeFullyPatched(const MacroProcedure* procedure) {
    for (i32 i = 0; i < procedure->code.count; ++i)
        if (procedure->code.data[i] == MacroCodePosPlaceholder || procedure->code.data[i] == 0) return 0;
    return 1;
}

// ---- Walking code --------------------------------------------------------------

i32 MacroCodeStatementEnd(const MacroTokenArray* code, i32 from) {
    for (i32 i = from < 0 ? 0 : from; i < code->count; ++i)
        if (IsMacroStatementEnd(code->data[i])) return i;
    return code->count;
}

i32 MacroCodeLineEnd(const MacroTokenArray* code, i32 from) {
    for (i32 i = from < 0 ? 0 : from; i < code->count; ++i)
        if (code->data[i] == MacroEndOfLine) return i;
    return code->count;
}

i32 MacroCodeLineAt(const MacroTokenArray* code, i32 position) {
    if (position >= code->count) position = code->count - 1;
    for (i32 i = position; i >= 0; --i)
        if (MacroTokenClassOf(code->data[i]) == TokLine) return i32(MacroTokenOperand(code->data[i]));
    return -1;
}
