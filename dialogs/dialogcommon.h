// What every dialog and property page of the program shares: showing a
// dialog from a resource template or a property sheet from page templates,
// the start page of the format sheets, the larger page templates of newer
// systems, the message box of a failed check, and the small control
// helpers the page procedures use.
//
// Pages talk to their sheet through WM_NOTIFY: PSN_SETACTIVE answers 0;
// PSN_KILLACTIVE (also sent when OK is pressed) reads the page's controls
// into the sheet's shared record and answers 0, or shows the check's
// message and answers kKeepPage, which keeps the page and the sheet open.
// The caller of a sheet applies the shared record only when the sheet
// returns 1; any other result leaves the model as it was.
#pragma once

#include "dialogs/formatstate.h"
#include "foundation/arrays.h"
#include "grid/dialogfields.h"
#include "platform/dialog.h"
#include "platform/propsheet.h"
#include "platform/restemplate.h"
#include "platform/wintypes.h"

// The parameter of the dialogs of commands that macros can also call: the
// argument texts in the form a macro call gives them, and the command's
// result.  The dialog presets its controls from the texts and, on OK,
// replaces them with the user's choices for the command's parser.
struct CommandDialogArgs {
    StrArray* arguments;
    void* result;
};

// The answer to PSN_KILLACTIVE that keeps a page whose fields failed.
constexpr LONG_PTR kKeepPage = 2;

// The page a format sheet (Format Cells, Format Chart) opens on: each of
// their pages writes its position here when it becomes active.
extern i32 FormatSheetStartPage;

// 1 on systems of version 5.2 and later, whose pages use the larger
// template (id + 1) where a page has one.
i32 UseLargeTemplates();

// Registers the templates of the formatting sheets once.
void RegisterFormatDialogTemplates();

// Registers a dialog's template unless one of its id is registered already.
void RegisterDialogTemplateOnce(const DlgTemplate& t);

// What a modal dialog with OK and Cancel adds to the common procedure
// (DialogProcedure).  WM_INITDIALOG keeps the dialog parameter as the
// dialog's state (DWL_USER) and answers what init answers: FALSE when it
// set the focus.  Cancel ends the dialog with IDCANCEL.  OK, and a double
// tap on the okList box when there is one, calls ok, which reads the
// controls and answers 1 to end the dialog with IDOK or 0 to keep it open.
// Any other command goes to command, which answers whether it handled it.
// A dialog that needs its state leaves every command unhandled until it has
// one.
struct DialogHandlers {
    INT_PTR (*init)(HWND dialog, void* state);
    i32 (*ok)(HWND dialog, void* state);
    INT_PTR (*command)(HWND dialog, void* state, WORD id, WORD code); // may be null
    int okList;                                                       // 0 when none
    i32 needsState;
};
INT_PTR DialogProcedure(const DialogHandlers& h, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The state a dialog's procedure keeps.
template <typename T> T* DialogStateOf(HWND dialog) {
    return reinterpret_cast<T*>(GetWindowLongPtrW(dialog, DWL_USER));
}

// The dialog of a template, modal over owner (the main window when null):
// the EndDialog value, -1 when the template is missing.
INT_PTR ShowModalDialog(int templateId, DLGPROC proc, LPARAM param, HWND owner);
// One page record: the template, its localised title, the procedure and the
// sheet's shared record.
void InitPropertyPage(PROPSHEETPAGEW* page, int templateId, const char16_t* title, DLGPROC proc, LPARAM shared);
// The modal sheet: 1 when closed with OK.
INT_PTR ShowPropertySheet(const char16_t* caption, const PROPSHEETPAGEW* pages, i32 count, i32 start, HWND owner);

// The message of a failed check, owned by the dialog or page, captioned
// with the product name.
void ShowDialogMessage(HWND owner, const char16_t* text);
// The page's answer to a notification (DWL_MSGRESULT); returns TRUE.
INT_PTR SetPageResult(HWND page, LONG_PTR result);
// At WM_INITDIALOG a page keeps its sheet's shared record (the lParam of
// its page record) as its user data (GWL_USERDATA).
void KeepPageRecord(HWND page, LPARAM lParam);
// A page's answer to its sheet's WM_NOTIFY: PSN_SETACTIVE 0, PSN_KILLACTIVE
// what leave answers (0 or kKeepPage); FALSE to any other notification.
INT_PTR AnswerPageNotify(HWND page, LPARAM lParam, LONG_PTR (*leave)(HWND));
// The procedure of a page that reads its controls in and out and handles no
// command: WM_INITDIALOG keeps the record and calls init, WM_NOTIFY answers
// as AnswerPageNotify does.
INT_PTR PlainPageProcedure(HWND page, UINT message, LPARAM lParam, void (*init)(HWND), LONG_PTR (*leave)(HWND));

// The position (from 1) of the checked button of count radio buttons from
// first, 1 when none is checked.
i32 CheckedRadioOf(HWND dialog, int first, i32 count);
// Focuses the control and selects all of its text.
void FocusAndSelectDlgItem(HWND dialog, int id);
// The field read as typed input (its first 31 characters): 0 when empty or
// not a number.
i32 ReadDlgItemNumber(HWND dialog, int id, double* out);
// The same, 0 when the field cannot be read.
void GetDlgItemNumber(HWND dialog, int id, double* out);

// The mixed-value convention of the format pages: a uniform attribute
// shows its value in an automatic two-state box; an attribute that differs
// across the selection an indeterminate three-state box.  checkedValue is
// the value that checks the box (any non-zero value when -1).
void ShowAttributeCheck(HWND page, int id, const FormatAttribute* a, i32 checkedValue);
// A definite box sets the attribute, with its changed flag, when the
// attribute was unknown or held another value; an indeterminate box leaves
// it alone.
void ReadAttributeCheck(HWND page, int id, FormatAttribute* a, i32 checkedValue, i32 clearedValue);
// An attribute the page chose: stored with its changed flag unless it is
// the known value already.
void StoreAttribute(FormatAttribute* a, i32 value);
