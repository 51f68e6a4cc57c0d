// The options of a sheet's protection as the sheet parts name them: the
// attributes of sheetProtection in the order of SheetProtectionOption (and
// of the words of the binary BrtSheetProtection record after fLocked).  In
// XML an attribute set to true locks what it names (for the two selections:
// forbids it); in the binary record a word set to 1 allows it.
#pragma once

#include "model/sheetrecord.h"

inline constexpr const char* SheetProtectionAttrs[ProtectOptionCount] = {
    "objects",         "scenarios",     "formatCells", "formatColumns", "formatRows",
    "insertColumns",   "insertRows",    "insertHyperlinks", "deleteColumns", "deleteRows",
    "selectLockedCells", "sort",        "autoFilter",  "pivotTables",   "selectUnlockedCells"};

// 1 when XML takes the option as locked when its attribute is absent.
inline constexpr i32 SheetProtectionLockedInXmlByDefault(u32 option) {
    return option != ProtectObjects && option != ProtectScenarios && option != ProtectSelectLockedCells &&
           option != ProtectSelectUnlockedCells;
}
