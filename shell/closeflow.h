// The close flow: the BeforeClose event, the question about unsaved
// changes, the save it may lead to, and the activation events around the
// removal of the workbook.
#pragma once

#include "model/workbook.h"

// Close modes.
enum : i32 { CloseAsk = 0, CloseDiscard = 1, CloseSave = 2 };

// 0 when closed, 1 when the close was cancelled.
i32 CloseWorkbook(i32 index, i32 mode);
i32 CloseCurrentWorkbook(i32 mode);
// 1 when the user cancelled.
i32 AskSaveChanges(i32 index);
// IDYES, IDNO or IDCANCEL.
i32 ShowSaveChangesQuestion(const Workbook* book);
