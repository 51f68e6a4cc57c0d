// The commands of the layers above the worksheet functions that the macro
// commands carry out: storing typed input, formatting the selection,
// filling and clearing.  The program fills the table at start-up
// (shell/tables.cpp), a test its own; until then every entry reports that
// it did nothing.
#pragma once

#include "foundation/area.h"
#include "foundation/records.h"

// A format request: the attributes whose set flag is non-zero change (the
// pair numbers of the editing layer's format requests).
struct XlmFormatRequest {
    u32 set[32];
    i32 value[32];
    const char16_t* faceName; // with pair 6
};

enum : i32 {
    XlmFmtNumberFormat = 0,
    XlmFmtHorizontalAlign = 1,
    XlmFmtVerticalAlign = 2,
    XlmFmtWrap = 3,
    XlmFmtRotation = 5,
    XlmFmtFaceName = 6,
    XlmFmtBold = 7,
    XlmFmtItalic = 8,
    XlmFmtUnderline = 9,
    XlmFmtStrikeout = 10,
    XlmFmtScript = 11,
    XlmFmtFontHeight = 12,
    XlmFmtFontColour = 13,
    XlmFmtTopStyle = 15,
    XlmFmtTopColour = 16,
    XlmFmtLeftStyle = 17,
    XlmFmtLeftColour = 18,
    XlmFmtBottomStyle = 19,
    XlmFmtBottomColour = 20,
    XlmFmtRightStyle = 21,
    XlmFmtRightColour = 22,
    XlmFmtInnerVerticalStyle = 23,
    XlmFmtInnerVerticalColour = 24,
    XlmFmtInnerHorizontalStyle = 25,
    XlmFmtInnerHorizontalColour = 26,
    XlmFmtLocked = 30,
    XlmFmtFormulaHidden = 31,
};

// How PASTE.SPECIAL pastes: mode 1 to 6, operation 1 to 5.
struct XlmPasteSpecial {
    i32 mode = 0;
    i32 operation = 0;
    i32 skipBlanks = 0;
    i32 transpose = 0;
};

// A search of FORMULA.FIND and FORMULA.REPLACE: look in 1 formulas, 2
// values, 3 comments; by 1 rows, 2 columns; direction 1 next, 2 previous.
constexpr u32 XlmKeepMatchCase = 2;
struct XlmFindRequest {
    const char16_t* findText; // null: the last search, with direction only
    const char16_t* replaceText;
    u32 matchCase; // XlmKeepMatchCase: as the last search had it
    u32 wholeCell;
    u32 lookIn;
    u32 searchOrder;
    u32 direction;
};

// A series of DATA.SERIES over the selection: inRows 1 each row is a
// series, else each column; type 1 linear, 2 growth, 3 date, other values
// repeat the first value; unit 1 day, 2 weekday, 3 month, 4 year.
struct XlmSeriesRequest {
    i32 inRows;
    i32 type;
    i32 unit;
    double step;
    i32 stopGiven;
    double stop;
};

// TEXT.TO.COLUMNS on the first column of the selection: the delimiter and
// qualifier flags of the text split, its other delimiter, delimited or
// fixed width, and the field_info pairs (column or start position, format
// code 0 general, 1 text, 2 date, 3 skip; -1 a code not to apply).
struct XlmTextToColumnsRequest {
    u32 flags;
    char16_t other;
    i32 delimited;
    const i32* pairs; // first, code, first, code, ...
    i32 pairCount;
};

// The pixel edges of the main window's sheet view, top to bottom and left
// to right, and the window's place on the screen (all 0 without a view).
struct XlmViewLayout {
    i32 viewTop, headerTop, cellsTop, cellsBottom, stripBottom;
    i32 left, cellsLeft, tabsRight, cellsRight, right;
    i32 windowLeft, windowTop;
};

// What the user answered about code from outside the program (a library
// function called, a program started) for a workbook.
enum : i32 { ForeignCodeRefused = 0, ForeignCodeAllowed = 1 };

struct InputRequest;
struct CellValue;
struct TextRunTarget;

// What FORMULA and its kin enter: the text as typed (array: one array
// formula; fill: every cell, references adjusted); a number given as a
// number is stored as its double, not as its text.
struct XlmInput {
    const char16_t* text = nullptr;
    const double* number = nullptr;
    i32 array = 0;
    i32 fill = 0;
    // The text's numbers are read with every digit (the constant of an
    // array the macro computed), not as typed.
    i32 exactNumbers = 0;
};

struct XlmCommandTable {
    // Stores the input as typed into the area; 1 stored, 0 refused.
    i32 (*StoreInput)(const XlmInput& input, i32 book, i32 sheet, const Area* area) = [](const XlmInput&, i32, i32,
                                                                                        const Area*) { return 0; };
    // Applies the request to the selection of the active sheet with one
    // undo step; 1 done.
    i32 (*FormatSelection)(const XlmFormatRequest* request) = [](const XlmFormatRequest*) { return 0; };
    // Applies the font pairs of the request to the characters of a text
    // with its base font and runs, the fonts interned in the current
    // workbook (a null or empty text: its base font alone).
    void (*FormatText)(const XlmFormatRequest* request, const TextRunTarget* target) = [](const XlmFormatRequest*,
                                                                                          const TextRunTarget*) {};
    // Fills the selection of the active sheet: 0 down, 1 right, 2 up, 3 left.
    i32 (*FillSelection)(i32 direction) = [](i32) { return 0; };
    // Clears the selection: 1 all, 2 formats, 3 contents, 4 comments (on a
    // chart sheet 1 and 3 the series, 2 nothing; with an object selected,
    // the object); 1 done, -1 refused.
    i32 (*ClearSelection)(i32 type) = [](i32) { return 0; };
    // Makes the sheet of the current workbook the active one (the sheet
    // macros of the sheets left and entered run).
    void (*ActivateSheet)(i32 book, i32 sheet) = [](i32, i32) {};
    // The clipboard: copy or cut an area, paste at an area (all of it).
    // Copies an area to the clipboard: only its visible cells when it lies
    // on a filtered sheet and has hidden rows or columns, and nothing (0)
    // when it then splits a merged area.
    i32 (*CopyArea)(i32 book, i32 sheet, const Area* area) = [](i32, i32, const Area*) { return 0; };
    i32 (*CutArea)(i32 book, i32 sheet, const Area* area) = [](i32, i32, const Area*) { return 0; };
    i32 (*PasteAt)(i32 book, i32 sheet, const Area* area) = [](i32, i32, const Area*) { return 0; };
    // The edge of the data region from pos, as Ctrl with an arrow key goes:
    // 1 left, 2 right, 3 up, 4 down; 0 when there is nowhere to go.
    i32 (*FindDataEdge)(i32 book, i32 sheet, i32 direction, CellPos* pos) = [](i32, i32, i32, CellPos*) { return 0; };
    // Ctrl+End on the active sheet; the active cell into view; the zoom.
    void (*GoToLastCell)() = [] {};
    void (*ShowActiveCell)() = [] {};
    void (*ZoomActiveSheet)(i32 percent) = [](i32) {};
    // Freezes the active sheet's panes at (row, column), or unfreezes them.
    void (*FreezePanes)(i32 row, i32 column) = [](i32, i32) {};
    // The active sheet deleted or hidden (state 1, or 2 very hidden) with
    // undo; 0 when it is the last visible sheet.  A hidden sheet shown
    // and activated.
    i32 (*DeleteActiveSheet)() = [] { return 0; };
    i32 (*HideActiveSheet)(u32 state) = [](u32) { return 0; };
    void (*UnhideSheet)(i32 book, i32 sheet) = [](i32, i32) {};
    // The next (1) or previous (-1) visible sheet of the current workbook.
    void (*StepSheet)(i32 direction) = [](i32) {};
    // Protects (1) or unprotects (0) the active sheet; 1 done.
    i32 (*ProtectActiveSheet)(i32 protect, const char16_t* password) = [](i32, const char16_t*) { return 0; };
    // Renames a sheet of the current workbook (null: the active one); 1
    // done, -1 no such sheet or a name that is refused.
    i32 (*RenameSheet)(const char16_t* oldName, const char16_t* newName) = [](const char16_t*, const char16_t*) {
        return -1;
    };
    // The first visible row or column of the active sheet's scrolling pane.
    void (*SetTopRow)(i32 row) = [](i32) {};
    void (*SetLeftColumn)(i32 column) = [](i32) {};
    // Saves the workbook as the Save command does; 1 saved.
    i32 (*SaveBook)(i32 book) = [](i32) { return 0; };
    // Saves it under path (null: its own) as the file-format number (-1: its
    // own type) without asking, taking the new name; 1 saved, 0 not, -1 a
    // format number without a file type.
    i32 (*SaveBookAs)(i32 book, const char16_t* path, i32 fileFormat) = [](i32, const char16_t*, i32) { return 0; };
    // Saves a copy under path in the workbook's own type, keeping its name.
    i32 (*SaveCopyAs)(i32 book, const char16_t* path) = [](i32, const char16_t*) { return 0; };
    // Forgets the program's own copied cells and empties the clipboard.
    void (*CancelCopy)() = [] {};
    // The file-format number of the workbook's type (the object model's).
    i32 (*FileFormatOf)(i32 book) = [](i32) { return 0; };
    // Undoes the last change; 1 done.
    i32 (*Undo)() = [] { return 0; };
    // Edit Justify on the selection of the active sheet, with its messages;
    // 1 justified, 0 refused or cancelled.
    i32 (*JustifySelection)() = [] { return 0; };
    // Go To: remembers the current place, activates the book and sheet and
    // selects the area (scrolled to the top left with corner); 1 done.
    i32 (*GoToRange)(i32 book, i32 sheet, const Area* area, i32 corner) = [](i32, i32, const Area*, i32) { return 0; };
    // Defines the built-in name (Extract 3, Database 4, Criteria 5) local to
    // the sheet as the area, with undo; 1 done.
    i32 (*DefineBuiltinName)(i32 book, i32 sheet, i32 builtin, const Area* area) = [](i32, i32, i32, const Area*) {
        return 0;
    };
    // Takes the formula out of the built-in name local to the sheet.
    void (*RemoveBuiltinName)(i32 book, i32 sheet, i32 builtin) = [](i32, i32, i32) {};
    // Data > Show All on the active sheet.
    void (*ShowAllData)() = [] {};
    // Paste Special of the clipboard at the area, the pasted cells not
    // selected; 1 pasted.
    i32 (*PasteSpecialAt)(i32 book, i32 sheet, const Area* area, const XlmPasteSpecial* how) =
        [](i32, i32, const Area*, const XlmPasteSpecial*) { return 0; };
    // Hides or shows a workbook's window with undo.
    void (*HideWorkbook)(i32 book) = [](i32) {};
    void (*UnhideWorkbook)(i32 book) = [](i32) {};
    // Find and replace: the search options set (a null find text keeps the
    // last search and changes only the direction), then the next matching
    // cell selected from the active cell ("Not found" shown); 1 found.
    i32 (*FindCell)(const XlmFindRequest* request) = [](const XlmFindRequest*) { return 0; };
    // Replace with the options: in the active cell when it matches (else
    // "Not found"), or in every matching cell of the selection under one
    // undo step; 1 replaced (always 1 for the active cell).
    i32 (*ReplaceCells)(const XlmFindRequest* request, i32 activeCell) = [](const XlmFindRequest*, i32) { return 0; };
    // The sort range of the sheet's sort request from its selection (the
    // current region around one cell), clipped to the used cells; whether
    // its first row (column) is a header, guessed; the active sheet sorted
    // by its request with undo (1 sorted, 0 refused after the message).
    void (*InitSortRange)(i32 book, i32 sheet) = [](i32, i32) {};
    void (*GuessSortHeader)(i32 book, i32 sheet) = [](i32, i32) {};
    i32 (*SortActiveSheet)() = [] { return 0; };
    // Insert (insert 1) or Edit Delete (0) of the active sheet's selection
    // with a shift text (null: the command proposes one), through its dialog
    // when dialog is 1; 1 done, 0 cancelled, -1 refused.
    i32 (*InsertOrDeleteCells)(i32 insert, const char16_t* shift, i32 dialog) = [](i32, const char16_t*, i32) {
        return -1;
    };
    // Closes the main window as File Exit does, once the running macro has
    // ended.
    void (*QuitProgram)() = [] {};

    // Column widths of the area's columns on the active sheet, with undo:
    // a width in characters (0 hides them); hidden (hide 1, show 0); fitted
    // to their contents; back to the standard width (hidden, custom and
    // fitted marks cleared).  The active sheet's standard width in
    // characters (0 to 255) with undo.
    void (*SetColumnWidth)(const Area* area, double chars) = [](const Area*, double) {};
    void (*HideColumns)(const Area* area, i32 hide) = [](const Area*, i32) {};
    void (*FitColumns)(const Area* area) = [](const Area*) {};
    void (*StandardColumns)(const Area* area) = [](const Area*) {};
    void (*SetStandardWidth)(double chars) = [](double) {};
    // Row heights of the area's rows on the active sheet: a height in
    // points (0 hides them), hidden (hide 1, show 0), fitted.
    void (*SetRowHeight)(const Area* area, double points) = [](const Area*, double) {};
    void (*HideRows)(const Area* area, i32 hide) = [](const Area*, i32) {};
    void (*FitRows)(const Area* area) = [](const Area*) {};
    // Fill Series over the selection of the active sheet with undo.
    void (*FillSeries)(const XlmSeriesRequest* request) = [](const XlmSeriesRequest*) {};
    // Insert Name Create on the selection: the sides as "1" or "0" (null
    // guessed), through its dialog when dialog is 1; 1 done, 0 cancelled,
    // -1 the selection is too small (after the message).
    i32 (*CreateNames)(const char16_t* const sides[4], i32 dialog) = [](const char16_t* const*, i32) { return -1; };
    // Paste List of the names at the selection, the list selected; 1
    // written (or nothing to write), 0 refused.
    i32 (*ListNames)() = [] { return 0; };
    // The dialog-backed data tools: the argument texts (empty: not given),
    // through the tool's dialog when dialog is 1; 1 done, 0 cancelled, -1
    // an argument refused (after the tool's message where it has one).
    // AutoFilter: field, criteria1, operation, criteria2.  Advanced filter:
    // operation, list, criteria, copy to, unique.  Extract: unique.  Goal
    // seek: set cell, value, changing cell; 1 solved, 0 not solved or the
    // status dialog not ended with OK.
    i32 (*AutoFilter)(const char16_t* const texts[4], i32 dialog) = [](const char16_t* const*, i32) { return -1; };
    void (*ToggleAutoFilter)() = [] {};
    i32 (*AdvancedFilter)(const char16_t* const texts[5], i32 dialog) = [](const char16_t* const*, i32) { return -1; };
    i32 (*Extract)(const char16_t* unique, i32 dialog) = [](const char16_t*, i32) { return -1; };
    i32 (*GoalSeek)(const char16_t* const texts[3], i32 dialog) = [](const char16_t* const*, i32) { return -1; };
    // The data form over the list of the active sheet; 1 shown.
    i32 (*DataForm)() = [] { return 0; };
    // Text to Columns with undo; 1 done (also when the user declined to
    // replace the destination), -1 no column to split into.
    i32 (*TextToColumns)(const XlmTextToColumnsRequest* request) = [](const XlmTextToColumnsRequest*) { return -1; };
    // Print Titles of the active sheet from the two texts (null: not
    // given), through its dialog when dialog is 1; 1 set, 0 cancelled, -1
    // a text that is no reference (after "Reference is not valid").
    i32 (*PrintTitles)(const char16_t* rows, const char16_t* columns, i32 dialog) = [](const char16_t*, const char16_t*,
                                                                                       i32) { return -1; };
    // The Page Setup property sheet on the active sheet; 1 OK, 0 cancelled.
    i32 (*PageSetupDialog)() = [] { return 0; };
    // Tab or Shift+Tab on the protected active sheet: the next or previous
    // unlocked cell.
    void (*MoveToUnlockedCell)(i32 backward) = [](i32) {};
    // Types the keys the text describes.
    void (*SendKeys)(const char16_t* text, i32 wait) = [](const char16_t*, i32) {};
    // The input box over the request; 1 OK (the entry in the request's
    // result), 0 cancelled.
    i32 (*ShowInputBox)(InputRequest* request) = [](InputRequest*) { return 0; };
    // The open and save dialogs of the platform: the chosen path as text,
    // or FALSE when cancelled.
    void (*OpenFileDialog)(const char16_t* title, const char16_t* filter, i32 filterIndex,
                           CellValue* result) = [](const char16_t*, const char16_t*, i32, CellValue*) {};
    void (*SaveFileDialog)(const char16_t* initialName, const char16_t* filter, i32 filterIndex, const char16_t* title,
                           CellValue* result) = [](const char16_t*, const char16_t*, i32, const char16_t*, CellValue*) {
    };
    // File Open with its dialog; 1 a file was chosen.
    i32 (*OpenFileCommand)() = [] { return 0; };
    // The Save As dialog prefilled with path (null: the workbook's name)
    // and the file-format number (-1 its own type); 1 saved, 0 not, -1 a
    // format number without a file type.
    i32 (*SaveAsDialog)(i32 book, const char16_t* path, i32 fileFormat) = [](i32, const char16_t*, i32) { return 0; };
    // The Properties dialog of the current workbook; 1 OK.
    i32 (*PropertiesDialog)() = [] { return 0; };
    // The sheet-name dialog prefilled with the names (null old: the active
    // sheet); 1 renamed or unchanged, 0 cancelled, -1 no such sheet.
    i32 (*RenameSheetDialog)(const char16_t* oldName, const char16_t* newName) = [](const char16_t*, const char16_t*) {
        return -1;
    };
    // Closes the current workbook: mode 0 asks about unsaved changes, 1
    // discards them, 2 saves; 1 closed, 0 cancelled.
    i32 (*CloseCurrentBook)(i32 mode) = [](i32) { return 0; };
    // The device owner's name (a copy the caller frees; empty when none).
    char16_t* (*OwnerName)() = [] { return static_cast<char16_t*>(nullptr); };
    // The number of worksheets of a new workbook (1 to 255), kept among
    // the settings.
    void (*SetNewSheetCount)(i32 count) = [](i32) {};
    // The edges of the sheet view as the window lays them out now.
    void (*ViewLayout)(XlmViewLayout* out) = [](XlmViewLayout* out) { *out = XlmViewLayout{}; };
    // The number of pages that printing the sheet gives.
    i32 (*PrintedPageCount)(i32 book, i32 sheet) = [](i32, i32) { return 1; };
    // Whether the workbook may call library functions and start programs:
    // the setting decides, or the user is asked once for the workbook.
    // Nothing is allowed until the program says so.
    i32 (*AllowForeignCode)(i32 book) = [](i32) { return i32(ForeignCodeRefused); };
};

extern XlmCommandTable XlmCommands;
void InstallXlmCommandTable(const XlmCommandTable& table);
void ResetXlmCommandTable();
