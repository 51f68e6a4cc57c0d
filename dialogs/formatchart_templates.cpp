// The dialog templates of the Format Chart sheet and its nested Series
// sheet, registered once with the format sheets' own (dialogs/formatchart.h).
#include "dialogs/dialogcommon.h"
#include "dialogs/formatchart.h"
#include "resources/chart_dialogs.h"

void RegisterChartDialogTemplates() {
    RegisterFormatDialogTemplates();
    for (const DlgTemplate& t : chart_dialogs::kTemplates)
        if (FindDialogTemplate(t.id) == nullptr) PlatformRegisterDialogTemplate(&t);
}
