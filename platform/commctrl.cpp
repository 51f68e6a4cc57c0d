// Initialisation of the common controls.
#include "platform/commctrl.h"

#include "platform/control_internal.h"

// A null record or a wrong dwSize gives FALSE before ControlEnsureClasses runs; dwICC is ignored.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
    return ControlEnsureClasses() ? TRUE : FALSE;
}
