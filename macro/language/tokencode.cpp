// Token code: the class-id set, the module literal pools, emitting and
// patching code words, and walking a procedure's code.
#include "macro/language/tokencode.h"

#include <cstring>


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
