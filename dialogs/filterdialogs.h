// The dialogs of the filter commands: Custom AutoFilter (960) and Top 10
// AutoFilter (950) for one AutoFilter column, Advanced Filter (1270) and
// Extract (1410).  The first, third and fourth take the argument texts of
// their command, preset themselves from them and rewrite them on OK; Top
// 10 edits the column's record.
#pragma once

#include <string>
#include <vector>

#include "editing/advancedfilter.h"
#include "model/filterstate.h"
#include "platform/wintypes.h"

// 1 OK (the texts rewritten), 0 cancelled.  Owned by the main window.
i32 ShowCustomAutoFilterDialog(std::vector<std::u16string>* args);
// 1 OK (the column set to top mode with the chosen top, count and percent),
// 0 cancelled (the column as it was).
i32 ShowTop10AutoFilterDialog(AutoFilterColumn* column);
// 1 OK with the texts rewritten and the request filled by the command's
// parser; a failed check keeps the dialog open.
i32 ShowAdvancedFilterDialog(FilterArgs* args, AdvancedFilterSpec* request);
i32 ShowExtractDialog(FilterArgs* args);
