// The dialogs behind the dialog forms of macro commands, in the table those
// commands call (functions/xlmdialoghost.h).
#pragma once

#include "functions/xlmdialoghost.h"

XlmDialogTable ProgramXlmDialogs();
