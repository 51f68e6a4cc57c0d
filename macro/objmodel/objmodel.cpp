// The object model's class table.
#include "macro/objmodel/objmodel.h"

#include "macro/objmodel/internal.h"
#include "macro/runtime/objectmodel.h"

void InstallObjectModel() {
    static MacroObjectModel model{};
    model = MacroObjectModel{};
    InstallApplicationClass(&model);
    InstallRangeClass(&model);
    InstallWorkbookClasses(&model);
    InstallSheetClasses(&model);
    InstallWindowClasses(&model);
    InstallPageSetupClass(&model);
    InstallDocumentPropertyClasses(&model);
    InstallRecentFileClasses(&model);
    InstallFontClasses(&model);
    InstallInteriorClasses(&model);
    InstallFilterClasses(&model);
    InstallCommentClasses(&model);
    InstallValidationClass(&model);
    InstallWorksheetFunctionClass(&model);
    InstallFormatConditionClasses(&model);
    InstallHyperlinkClasses(&model);
    InstallChartClasses(&model);
    InstallShapeClasses(&model);
    InstallMacroObjectModel(model);
}
