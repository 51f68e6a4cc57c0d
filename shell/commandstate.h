// Command availability: one small predicate per menu item, Ctrl shortcut
// and button that can be greyed.  Each reads the global state and returns
// 1 (available) or 0; none has a side effect except CanEditPaste, which
// drops the program's internal copy once another program has replaced the
// clipboard.  The handlers do their own checks again: a predicate only says
// whether offering the command makes sense.
#pragma once

#include "platform/wintypes.h"

// The filter state of the active worksheet: 0 no filter, 1 advanced-filter
// mode, 2 AutoFilter with no rows hidden, 3 AutoFilter with rows hidden;
// 0 for any other sheet.
i32 ActiveFilterState();
// The active grid sheet's selection spans every column (whole rows) or
// every row (whole columns); 0 without a grid sheet.
i32 SelectionSpansAllColumns();
i32 SelectionSpansAllRows();
// The type of the active sheet's selected drawing object, -1 when none is
// selected (or the sheet has no grid).
i32 SelectedObjectType();

i32 CanFileNew();
i32 CanFileOpen();
i32 CanFileRecent();
i32 CanFileClose();
i32 CanFileSave();
i32 CanFileSaveAs();
i32 CanFileWindow();
i32 CanFilePrint();
i32 CanEditUndo();
i32 CanEditCut();
i32 CanEditCopy();
i32 CanEditPaste();
i32 CanEditPasteSpecial();
i32 CanEditFill();
i32 CanEditClearAll();
i32 CanEditClearOther();
i32 CanEditDelete();
i32 CanEditDeleteSheet();
i32 CanEditMoveOrCopySheet();
i32 CanEditFind();
i32 CanEditReplace();
i32 CanEditGoTo();
i32 CanEditVba();
i32 CanInsertCells();
i32 CanInsertRows();
i32 CanInsertColumns();
i32 CanInsertWorksheet();
i32 CanInsertChartSheet();
i32 CanInsertChartObject();
i32 CanInsertMacroSheet();
i32 CanInsertFunction();
i32 CanInsertName();
i32 CanInsertNameDefine();
i32 CanInsertNameCreate();
i32 CanInsertComment();
i32 CanInsertControl();
i32 CanInsertPicture();
i32 CanInsertHyperlink();
i32 CanFormatCells();
i32 CanFormatRow();
i32 CanFormatColumn();
i32 CanFormatSheet();
i32 CanHideSheet();
i32 CanUnhideSheet();
i32 CanToggleGridlines();
i32 CanToggleHeadings();
i32 CanToggleZeroValues();
i32 CanZoom();
i32 CanToggleFormulas();
i32 CanFormatFile();
i32 CanToggleVScrollBar();
i32 IsVScrollBarShown();
i32 CanToggleHScrollBar();
i32 IsHScrollBarShown();
i32 CanToggleSheetTabs();
i32 IsSheetTabsShown();
i32 CanHideWorkbook();
i32 CanUnhideWorkbook();
i32 CanEditProperties();
i32 CanFormatConditional();
i32 CanFreezePanes();
i32 CanDataMenu();
i32 CanDataSort();
i32 CanDataFilter();
i32 CanDataValidation();
i32 CanDataTextToColumns();
i32 CanSelectAll();
i32 CanEditCellKey();
i32 CanFormatBold();
i32 CanFormatItalic();
i32 CanFormatUnderline();
i32 CanInsertDateTime();

using CommandPredicate = i32 (*)();
// The predicate that greys a command's menu item or button; null for a
// command that has none (always offered once its handler exists).
CommandPredicate CommandPredicateOf(u16 id);
// A command is enabled when its handler is built and its predicate holds;
// an unknown id is never enabled.
i32 IsCommandEnabled(u16 id);
