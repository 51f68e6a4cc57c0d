// Dialogs: windows made from templates (platform/restemplate.h), run modal
// in a nested loop or created as children (property pages), with the
// dialog-item functions, keyboard navigation and default buttons.
//
// The dialog manager does every default itself; a dialog procedure returns
// TRUE for what it handled and FALSE otherwise, and never calls a default
// procedure.  A procedure's answer to WM_NOTIFY and the like goes in window
// long DWL_MSGRESULT.
//
// Keyboard: Tab and Shift+Tab move between WS_TABSTOP controls (into the
// controls of child dialogs, such as the pages of a sheet); the arrows move
// within a WS_GROUP group and choose automatic radio buttons; Enter presses
// the focused push button, else the default button (DM_SETDEFID, else a
// BS_DEFPUSHBUTTON, else IDOK); Escape sends IDCANCEL.  A control that asks
// for a key through WM_GETDLGCODE gets it instead.
//
// The caption of a dialog with WS_EX_CAPTIONOKBTN holds an OK button (it
// sends IDOK and is grey while the IDOK control is disabled; a dialog whose
// template has no IDOK control gets a hidden one, so that enabling IDOK
// works the same); the close box of WS_SYSMENU sends IDCANCEL, as WM_CLOSE
// does.
//
// Modal dialogs are modal interactions of the test hooks: a scripted answer
// of kind kModalDialog is taken when the dialog opens.  Its actions (a
// DialogScript) run after WM_INITDIALOG, in order, until the dialog ends;
// without actions its result is the dialog's result at once and the dialog
// is not created.  A headless dialog that waits for input with nothing left
// to do fails the run like a missing answer.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/msgbox.h"
#include "platform/restemplate.h"
#include "platform/window.h"

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

constexpr char16_t WC_DIALOG[] = u"#32770";
constexpr int DLGWINDOWEXTRA = 30;
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC proc, LPARAM param);
// -1 when the template is null or the dialog cannot be created.
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DlgTemplate* t, HWND owner, DLGPROC proc, LPARAM param);
// A dialog that is not modal (a child when the template has WS_CHILD).
HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR name, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParamW(HINSTANCE instance, const DlgTemplate* t, HWND parent, DLGPROC proc, LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);
bool IsDialogWindow(HWND hwnd);

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int max);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Blanks, digits (after a minus sign only when signed), blanks: anything
// else, no digit at all, or a value too large gives 0 and *translated FALSE.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

// Dialog units to pixels with the dialog's font: x * base width / 4 and
// y * base height / 8.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The base units of the system font: width in the low word, height high.
LONG GetDialogBaseUnits();

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Handles the keyboard of a dialog (and dispatches its other messages);
// FALSE when the message is not for the dialog.
BOOL IsDialogMessageW(HWND dialog, MSG* msg);

// ---------------------------------------------------------------------------
// Scripted dialogs (tests and headless runs).

enum DialogActionKind : i32 {
    kDlgSetText = 1,  // the control's text, as WM_SETTEXT
    kDlgSetCheck,     // value: a check state, set as the user's click would (BN_CLICKED)
    kDlgClick,        // a button pressed (BM_CLICK)
    kDlgSelect,       // value: the list or combo box item chosen, with its SELCHANGE
    kDlgCommand,      // WM_COMMAND id to the dialog, notification value
    kDlgFocus,        // the focus to the control
    kDlgKey,          // value: a virtual key typed into the focus, through the queue
    kDlgType,         // text typed as characters into the focus, through the queue
    kDlgPage,         // value: a property sheet changes to that page
    kDlgGetText,      // reads the control's text into outText
    kDlgGetCheck,     // reads BM_GETCHECK into outValue
    kDlgGetSelection, // reads the list or combo box selection into outValue
    kDlgGetEnabled,   // reads whether the control is enabled into outValue
    kDlgCall,         // calls callback(dialog, context)
};

struct DialogAction {
    i32 kind;
    int id;
    INT_PTR value;
    std::u16string text;
    void (*callback)(HWND dialog, void* context);
    void* context;
    // Filled in while the script runs.
    INT_PTR outValue;
    std::u16string outText;
    bool done;
};

struct DialogScript {
    std::vector<DialogAction> actions;
};

// The control a script addresses: in the visible child dialog (the page of a
// sheet) first, then in the dialog itself.
HWND DialogScriptItem(HWND dialog, int id);
// Runs the actions not yet done until the dialog ends; returns 1 when all ran.
int DialogScriptRun(HWND dialog, DialogScript* script);
// Retrieves and handles the messages waiting for a modal dialog.
void DialogPumpPending(HWND dialog);

// Shared with the property sheets: the modal run of an already created
// window whose end is marked by EndDialog.  what names it for the log.
INT_PTR DialogRunModal(HWND dialog, HWND ownerRoot, i32 modalKind, const char16_t* what, DialogScript* script);
// A dialog made from a template, with styles taken away (pages lose their
// caption and frame); modal dialogs are created hidden, as popups.
HWND DialogCreate(HINSTANCE instance, const DlgTemplate* t, HWND parent, DLGPROC proc, LPARAM param, DWORD removeStyles,
                  bool modal);
// The IDOK control changed its state: the caption's OK button follows.
void DialogCaptionChanged(HWND dialog);
