// The Sheet record: one entry of a workbook's sheet list, addressed
// everywhere by (workbook index, sheet index); the sheet index is the tab
// order.  Worksheets (type 16) and macro sheets (64) own a SheetGrid, chart
// sheets (32) a chart.
//
// The record and the questions asked of it (its kind, visibility,
// protection, its grid, a name in a sheet list); they rely on nothing but
// the record.  Making and freeing a sheet, which frees its grid or chart,
// is model/sheet.h's.
#pragma once

#include <atomic>

#include "foundation/growarray.h"
#include "foundation/pagesetup.h"

struct SheetGrid;

enum : u32 { SheetWorksheet = 16, SheetChart = 32, SheetMacro = 64 };

struct Sheet {
    char16_t name[32];
    i32 zoom; // 10..400
    u32 type;
    u32 hidden; // 0 visible
    u32 reserved;
    void* content; // SheetGrid for 16 and 64, Chart for 32
    u32 contentWord;
    char16_t* codeName;
    SheetPageSetup pageSetup;
    u32 isProtected;
    u32 protectionHash;
    // What a protected sheet allows that differs from the protection a
    // sheet gets here (everything locked but the selection of cells): one
    // bit per SheetProtectionOption, set where the file said otherwise.
    u32 protectionOptions;
    u32 tabColour;  // palette index; 0 none (entries 8..63 are colours)
    u32 generation; // NextRecordGeneration() when made
};

using SheetArray = GrowArray<Sheet*>;

// Moved by every rename of a sheet, every change of a sheet list and every
// renumbering of the sheets a workbook's extern-sheet entries name, so that
// the look-ups by sheet name and by entry know when the indexes they keep
// for a list are still its.
extern std::atomic<u64> SheetListEpoch;
inline void SheetListChanged() { SheetListEpoch.fetch_add(1, std::memory_order_relaxed); }

// The index of the sheet of that name (case-blind) in the list, else -1.
i32 SheetArrayFindName(const SheetArray* sheets, const char16_t* name);
i32 SheetArrayFindCodeName(const SheetArray* sheets, const char16_t* name);

inline i32 IsGridSheetType(u32 type) { return (type & (SheetWorksheet | SheetMacro)) != 0; }
inline i32 IsGridSheet(const Sheet* s) { return IsGridSheetType(s->type); }
// The grid of a worksheet or macro sheet, else null.
inline SheetGrid* SheetGridOf(const Sheet* s) {
    return s != nullptr && IsGridSheet(s) ? static_cast<SheetGrid*>(s->content) : nullptr;
}
// Stores the name, cut to 31 characters.
void SetSheetName(Sheet* s, const char16_t* name);

i32 IsWorksheet(const Sheet* s);
i32 IsNotWorksheet(const Sheet* s);
i32 IsMacroSheet(const Sheet* s);
i32 IsNotMacroSheet(const Sheet* s);
i32 IsChartSheet(const Sheet* s);
i32 IsNotGridSheet(const Sheet* s);
i32 IsWorksheetType(u32 type);
i32 IsNotWorksheetType(u32 type);
i32 IsMacroSheetType(u32 type);
i32 IsNotMacroSheetType(u32 type);
i32 IsChartSheetType(u32 type);
i32 IsNotGridSheetType(u32 type);

i32 IsSheetVisible(const Sheet* s);
i32 IsSheetHidden(const Sheet* s);
void ShowSheet(Sheet* s);

// The options of a sheet's protection, in the order the file formats list
// them.  Locked by default but the two selections, which are allowed.
enum SheetProtectionOption : u32 {
    ProtectObjects,
    ProtectScenarios,
    ProtectFormatCells,
    ProtectFormatColumns,
    ProtectFormatRows,
    ProtectInsertColumns,
    ProtectInsertRows,
    ProtectInsertHyperlinks,
    ProtectDeleteColumns,
    ProtectDeleteRows,
    ProtectSelectLockedCells,
    ProtectSort,
    ProtectAutoFilter,
    ProtectPivotTables,
    ProtectSelectUnlockedCells,
    ProtectOptionCount
};
// 1 when the protected sheet allows what the option names.
i32 SheetProtectionAllows(const Sheet* s, u32 option);
void SetSheetProtectionAllows(Sheet* s, u32 option, i32 allowed);
// The allowances as one word, bit k set when option k is allowed: the
// layout of the protection flags of the binary formats.
inline constexpr u32 SheetProtectionAllBits = (1u << ProtectOptionCount) - 1;
inline constexpr u32 SheetProtectionDefaultAllows = (1u << ProtectSelectLockedCells) | (1u << ProtectSelectUnlockedCells);
u32 SheetProtectionAllowedBits(const Sheet* s);
void SetSheetProtectionAllowedBits(Sheet* s, u32 bits);
void SetSheetProtected(Sheet* s, i32 on);
void ProtectSheet(Sheet* s);
void UnprotectSheet(Sheet* s);
i32 IsSheetProtected(const Sheet* s);
i32 IsSheetUnprotected(const Sheet* s);
