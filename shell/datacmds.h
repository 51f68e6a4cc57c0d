// The handlers of the sheet, view, find, sort and filter commands of the
// Edit, Format and Data menus, and Go To, each with its dialog.  Text to
// Columns, whose wizard is not part of the program yet, takes what the
// wizard would return from the scripted answers of the platform's test
// hooks.
#pragma once

#include <string>
#include <vector>

#include "foundation/area.h"
#include "foundation/arrays.h"
#include "platform/wintypes.h"

struct CommandEntry;
struct AutoFilterColumn;

// Activates the sheet (a hidden one is refused: 0), selects the area with
// the active cell at its top-left and remembers where Go To came from.
i32 GoToRange(i32 book, i32 sheet, const Area* area, i32 scroll);
// Find on the active sheet from its active cell; 1 found and selected.
i32 FindNextCell(HWND owner, i32 showMessage);

// Column Width on the columns of the area of the active sheet with undo:
// a width in characters, 0 hiding them; back to the standard width.
void SetColumnWidthChars(const Area* area, double chars);
void StandardColumnWidths(const Area* area);
// The sheet-name dialog renaming the sheet named oldName (null: the active
// one), prefilled with proposed (null: its name); 1 OK, 0 cancelled, -1 no
// such sheet.
i32 AskSheetName(const char16_t* oldName, const char16_t* proposed);

void CmdEditPasteSpecial(u16 id, const CommandEntry* entry);
void CmdEditFillSeries(u16 id, const CommandEntry* entry);
void CmdInsertFunction(u16 id, const CommandEntry* entry);
void CmdEditMoveOrCopySheet(u16 id, const CommandEntry* entry);
void CmdFormatFileProperties(u16 id, const CommandEntry* entry);
void CmdFormatSheetTabColor(u16 id, const CommandEntry* entry);
void CmdEditDeleteSheet(u16 id, const CommandEntry* entry);
void CmdEditFind(u16 id, const CommandEntry* entry);
void CmdEditReplace(u16 id, const CommandEntry* entry);
void CmdEditGoTo(u16 id, const CommandEntry* entry);
void CmdFormatRowHide(u16 id, const CommandEntry* entry);
void CmdFormatRowUnhide(u16 id, const CommandEntry* entry);
void CmdFormatColumnHide(u16 id, const CommandEntry* entry);
void CmdFormatColumnUnhide(u16 id, const CommandEntry* entry);
void CmdFormatColumnWidth(u16 id, const CommandEntry* entry);
void CmdFormatSheetRename(u16 id, const CommandEntry* entry);
void CmdFormatSheetHide(u16 id, const CommandEntry* entry);
void CmdFormatSheetUnhide(u16 id, const CommandEntry* entry);
void CmdFormatSheetGridlines(u16 id, const CommandEntry* entry);
void CmdFormatSheetHeadings(u16 id, const CommandEntry* entry);
void CmdFormatSheetZeroValues(u16 id, const CommandEntry* entry);
void CmdFormatSheetFormulas(u16 id, const CommandEntry* entry);
void CmdFormatSheetZoom(u16 id, const CommandEntry* entry);
void CmdFormatSheetZoomCustom(u16 id, const CommandEntry* entry);
void CmdFormatSheetProtect(u16 id, const CommandEntry* entry);
void CmdDataSort(u16 id, const CommandEntry* entry);
void CmdDataAutoFilter(u16 id, const CommandEntry* entry);
void CmdDataShowAll(u16 id, const CommandEntry* entry);
void CmdInsertNameCreate(u16 id, const CommandEntry* entry);
void CmdDataGoalSeek(u16 id, const CommandEntry* entry);
void CmdInsertNamePaste(u16 id, const CommandEntry* entry);
void CmdDataTextToColumns(u16 id, const CommandEntry* entry);
void CmdFormatFreezePanes(u16 id, const CommandEntry* entry);
void CmdDataForm(u16 id, const CommandEntry* entry);
void CmdDataAdvancedFilter(u16 id, const CommandEntry* entry);
// The AutoFilter drop-down's "(Custom...)" and "(Top 10...)": the dialog
// for the column that AutoFilterDialogColumn names (editing/autofilter.h),
// else for the active cell's column.
constexpr u16 kCmdCustomAutoFilter = 479, kCmdTop10AutoFilter = 480;
void CmdDataCustomAutoFilter(u16 id, const CommandEntry* entry);
void CmdDataTop10AutoFilter(u16 id, const CommandEntry* entry);
// The two dialogs as the AutoFilter drop-down list asks for them: the
// Top 10 settings of the column, or the argument list {field, condition 1,
// operation, condition 2} rewritten; on OK the column's old settings are
// kept for Undo.  1 OK, 0 cancelled.
i32 AskTop10AutoFilter(AutoFilterColumn* column);
i32 AskCustomAutoFilter(StrArray* args);
i32 AskCustomAutoFilterTexts(std::vector<std::u16string>* texts);
