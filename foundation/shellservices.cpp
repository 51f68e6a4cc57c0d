// Start-up globals of the shell that lower layers read.
#include "foundation/shellservices.h"

HWND MainWindow = nullptr;
