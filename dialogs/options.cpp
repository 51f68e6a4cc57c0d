// The pages of the Program Options sheet.  Each page copies its controls
// into the record when it is left (which also happens when OK is pressed);
// a value out of range keeps the page with its message.
#include "dialogs/options.h"

#include <cstring>

#include "dialogs/customcontrols.h"
#include "dialogs/dialogcommon.h"
#include "foundation/colour.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formats/other/filetype.h"
#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "platform/control.h"
#include "platform/updown.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"

namespace {

// Runs a property sheet of four pages over one shared record. ShowProgramOptionsSheet gives the
// same record pointer to the four pages, and Record fetches it back from the page window whenever
// a page needs it. A page fills its controls from the record when it is created and copies them
// back through its Leave function, which answers 0 to let the page go or kKeepPage to hold it. The
// record owns three of its strings, so they are changed through ReplaceText and released by
// ClearProgramOptionsRecord.
enum : int {
    kRecentLabel = 1372,
    kRecentField = 1373,
    kRecentSpin = 1374,
    kSheetsLabel = 1376,
    kSheetsField = 1377,
    kSheetsSpin = 1378,
    kSaveLabel = 1379,
    kSaveList = 1380,
    kFontLabel = 1381,
    kFontList = 1382,
    kSizeField = 1383,
    kSizeSpin = 1384,
    kUserLabel = 1572,
    kUserField = 1573,
    kCompanyLabel = 1574,
    kCompanyField = 1575,
    kAutomatic = 1532,
    kManual = 1533,
    kEditInCell = 1537,
    kCopyNoNewline = 1538,
    kAutoLinks = 1539,
    kMoveAfterEnter = 1540,
    kDirectionLabel = 1541,
    kDirectionList = 1542,
    kFocusCell = 1543,
    kColourLabel = 1544,
    kColourPicker = 1545,
};

const char16_t* Text(int i) { return kOptionsTexts.At(CurrentLanguage, i); }

// The pointer sits in the window's user data, so it can be used only once the page has stored it
// during WM_INITDIALOG.
ProgramOptionsRecord* Record(HWND page) {
    return reinterpret_cast<ProgramOptionsRecord*>(GetWindowLongPtrW(page, GWL_USERDATA));
}

// Frees the old string before it reads the new one, so text must not point into *slot. A null text
// is stored as an empty string, and if the allocation fails nothing is written.
void ReplaceText(char16_t** slot, const char16_t* text) {
    FreeBlock(slot);
    const size_t n = text != nullptr ? wcslen(text) : 0;
    // One character more than the length, for the closing zero: "Arial" takes 6 characters, 12
    // bytes.
    if (AllocBlock(slot, (n + 1) * sizeof(char16_t))) {
        if (n > 0) memcpy(*slot, text, n * sizeof(char16_t));
        (*slot)[n] = 0;
    }
}

// Callback of EnumFontsW; data carries the combo box that receives the names.
int AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    HWND list = reinterpret_cast<HWND>(data);
    // The search starts at the top of the list (-1) and gives a negative result when the name is
    // missing, so a face reported twice is listed once.
    if (SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(font->lfFaceName)) < 0)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
    // A nonzero answer keeps the enumeration going; 0 would end it at the first face.
    return 1;
}

// Shows the message first and then moves the focus to the field at fault. Callers return the
// result directly, so the page stays open.
LONG_PTR Refuse(HWND page, int field, int message) {
    ShowDialogMessage(page, Text(message));
    FocusAndSelectDlgItem(page, field);
    return kKeepPage;
}

void InitGeneral(HWND page) {
    ProgramOptionsRecord* r = Record(page);
    SetDlgItemTextW(page, kRecentLabel, Text(kOpRecentFiles));
    SetDlgItemTextW(page, kSheetsLabel, Text(kOpNewSheets));
    SetDlgItemTextW(page, kFontLabel, Text(kOpStandardFont));
    SetDlgItemTextW(page, kSaveLabel, Text(kOpSaveFormat));
    // The limit counts characters, not values: two digits still let 99 through, so LeaveGeneral
    // tests the range again.
    SendDlgItemMessageW(page, kRecentField, EM_LIMITTEXT, 2, 0);
    // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word, hence 50
    // before 0.
    SendDlgItemMessageW(page, kRecentSpin, UDM_SETRANGE, 0, MAKELONG(50, 0));
    SetDlgItemInt(page, kRecentField, UINT(r->recentFiles), FALSE);
    SendDlgItemMessageW(page, kSheetsField, EM_LIMITTEXT, 3, 0);
    SendDlgItemMessageW(page, kSheetsSpin, UDM_SETRANGE, 0, MAKELONG(255, 1));
    SetDlgItemInt(page, kSheetsField, UINT(r->newSheets), FALSE);
    HWND fonts = GetDlgItem(page, kFontList);
    HDC dc = GetDC(MainWindow);
    // A null face name makes EnumFontsW report one font of each available typeface.
    EnumFontsW(dc, nullptr, AddFace, reinterpret_cast<LPARAM>(fonts));
    ReleaseDC(MainWindow, dc);
    // If the recorded face is not in the list the search gives -1, which leaves the combo box
    // without a selection; LeaveGeneral then keeps the recorded name.
    if (r->fontName != nullptr)
        SendMessageW(fonts, CB_SETCURSEL,
                     WPARAM(SendMessageW(fonts, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(r->fontName))),
                     0);
    SendDlgItemMessageW(page, kSizeSpin, UDM_SETRANGE, 0, MAKELONG(409, 1));
    // The record holds twentieths of a point. Dividing by 20.0 keeps the fraction: 210 is shown as
    // 10.5, where an integer division would give 10.
    SetDlgItemTextW(page, kSizeField, NumberToText(r->fontSize / 20.0, 15));
    for (i32 i = 0; i < kSaveAsEntryCount; ++i)
        SendDlgItemMessageW(page, kSaveList, CB_INSERTSTRING, WPARAM(-1),
                            reinterpret_cast<LPARAM>(SaveAsFilterTypeNames[i]));
    // The file type is used as a table index, so it is checked first; an unknown type leaves the
    // list without a selection.
    if (r->saveFormat >= 1 && r->saveFormat <= kFileTypeCount)
        SendDlgItemMessageW(page, kSaveList, CB_SETCURSEL, WPARAM(FileTypeToFilterIndex[r->saveFormat]), 0);
}

// Validates in the order of the controls and stops at the first bad value, so the user sees one
// message at a time.
LONG_PTR LeaveGeneral(HWND page) {
    ProgramOptionsRecord* r = Record(page);
    BOOL ok = FALSE;
    const UINT recent = GetDlgItemInt(page, kRecentField, &ok, FALSE);
    if (recent > 50) return Refuse(page, kRecentField, kOpEntriesMessage);
    const UINT sheets = GetDlgItemInt(page, kSheetsField, &ok, FALSE);
    // Text that cannot be read as a number comes back as 0, which the lower bound refuses here.
    if (sheets < 1 || sheets > 255) return Refuse(page, kSheetsField, kOpSheetsMessage);
    r->recentFiles = i32(recent);
    r->newSheets = i32(sheets);
    const LRESULT face = SendDlgItemMessageW(page, kFontList, CB_GETCURSEL, 0, 0);
    // The length excludes the closing zero, so 63 characters is the longest name that fits the
    // buffer. With a longer name, or no selection, the recorded font stays.
    if (face >= 0 && SendDlgItemMessageW(page, kFontList, CB_GETLBTEXTLEN, WPARAM(face), 0) < 64) {
        char16_t name[64] = {};
        SendDlgItemMessageW(page, kFontList, CB_GETLBTEXT, WPARAM(face), reinterpret_cast<LPARAM>(name));
        ReplaceText(&r->fontName, name);
    }
    char16_t size[32] = {};
    GetDlgItemTextW(page, kSizeField, size, 32);
    double points = 0;
    // The empty test comes first so that the parser is not given an empty text; points is compared
    // only after it has been parsed.
    if (size[0] == 0 || !ParseNumberText(size, &points) || points < 1 || points > 409) {
        ShowDialogMessage(page, kFormatCellsTexts.At(CurrentLanguage, kFcFontSizeMessage));
        FocusAndSelectDlgItem(page, kSizeField);
        return kKeepPage;
    }
    // Adding 0.5 rounds to the nearest twip: 11.27 points gives 225.4, then 225.9, stored as 225,
    // which is shown as 11.25 next time. The accepted range of 1 to 409 points becomes 20 to 8180.
    r->fontSize = i32(points * 20 + 0.5);
    const LRESULT save = SendDlgItemMessageW(page, kSaveList, CB_GETCURSEL, 0, 0);
    // Turns the list row back into a file type, the reverse of the lookup in InitGeneral. The
    // bounds protect the table; no selection keeps the old format.
    if (save >= 0 && save < kSaveAsEntryCount) r->saveFormat = FilterIndexToFileType[save];
    return 0;
}

LONG_PTR LeaveUser(HWND page) {
    ProgramOptionsRecord* r = Record(page);
    char16_t* user = GetDlgItemTextAlloc(page, kUserField);
    char16_t* company = GetDlgItemTextAlloc(page, kCompanyField);
    // A null text stands for an emptied field and brings back the owner's name. ReplaceText makes
    // its own copy, so the borrowed owner strings are never owned by the record and the field
    // texts can be freed below.
    ReplaceText(&r->userName, user != nullptr ? user : r->ownerName);
    ReplaceText(&r->companyName, company != nullptr ? company : r->ownerCompany);
    FreeBlock(&user);
    FreeBlock(&company);
    return 0;
}

// Keeps the direction list and the colour picker usable only while their check boxes are set. It
// reads the check boxes, not the record, so it must run after they are set and again after each
// click.
void EnableEditDependents(HWND page) {
    EnableDlgItem(page, kDirectionList, IsDlgItemChecked(page, kMoveAfterEnter));
    EnableDlgItem(page, kColourPicker, IsDlgItemChecked(page, kFocusCell));
}

void InitEdit(HWND page) {
    ProgramOptionsRecord* r = Record(page);
    // Pairs of control id and text index; a new labelled control needs a row here.
    static constexpr int kLabels[][2] = {{kEditInCell, kOpEditInCell},    {kCopyNoNewline, kOpCopyNoNewline},
                                         {kAutoLinks, kOpAutoHyperlinks}, {kMoveAfterEnter, kOpMoveAfterEnter},
                                         {kDirectionLabel, kOpDirection}, {kFocusCell, kOpFocusCell},
                                         {kColourLabel, kOpColor}};
    for (const auto& l : kLabels) SetDlgItemTextW(page, l[0], Text(l[1]));
    SetDlgItemCheck(page, kEditInCell, r->editInCell);
    SetDlgItemCheck(page, kCopyNoNewline, r->copyWithoutNewline);
    SetDlgItemCheck(page, kAutoLinks, r->autoHyperlinks);
    SetDlgItemCheck(page, kMoveAfterEnter, r->moveAfterEnter);
    SetDlgItemCheck(page, kFocusCell, r->focusCell);
    // CB_INSERTSTRING with -1 appends without sorting, unlike CB_ADDSTRING. The row number
    // therefore equals the stored direction, from 0 for down to 3 for left, and LeaveEdit can
    // store the row as it is.
    for (int i = 0; i < 4; ++i)
        SendDlgItemMessageW(page, kDirectionList, CB_INSERTSTRING, WPARAM(-1),
                            reinterpret_cast<LPARAM>(kDirectionTexts.At(CurrentLanguage, i)));
    SendDlgItemMessageW(page, kDirectionList, CB_SETCURSEL, WPARAM(r->direction), 0);
    SendDlgItemMessageW(page, kColourPicker, kPickerSetOptions, kPickerDefaultPalette, 0);
    // Stays at the mixed state when no palette entry from 8 to 63 equals the recorded colour. With
    // equal entries the first one is selected.
    i32 shown = kPickerMixed;
    for (i32 i = 8; i < 64; ++i)
        if (DefaultPalette[i] == r->focusColour) {
            shown = i;
            break;
        }
    SendDlgItemMessageW(page, kColourPicker, CB_SETCURSEL, WPARAM(shown), 0);
    EnableEditDependents(page);
}

LONG_PTR LeaveEdit(HWND page) {
    ProgramOptionsRecord* r = Record(page);
    r->editInCell = IsDlgItemChecked(page, kEditInCell);
    r->copyWithoutNewline = IsDlgItemChecked(page, kCopyNoNewline);
    r->autoHyperlinks = IsDlgItemChecked(page, kAutoLinks);
    r->moveAfterEnter = IsDlgItemChecked(page, kMoveAfterEnter);
    r->focusCell = IsDlgItemChecked(page, kFocusCell);
    const LRESULT direction = SendDlgItemMessageW(page, kDirectionList, CB_GETCURSEL, 0, 0);
    // A negative row means no selection; the earlier direction is then kept.
    if (direction >= 0) r->direction = i32(direction);
    const LRESULT colour = SendDlgItemMessageW(page, kColourPicker, CB_GETCURSEL, 0, 0);
    // The picker's row indexes the palette, so a row outside it takes the default colour instead
    // of reading past the table.
    r->focusColour = colour >= 0 && colour < PaletteSize ? DefaultPalette[colour] : kDefaultFocusColour;
    return 0;
}

} // namespace

// Leaves ownerName and ownerCompany alone, because the record only borrows them.
void ClearProgramOptionsRecord(ProgramOptionsRecord* r) {
    FreeBlock(&r->fontName);
    FreeBlock(&r->userName);
    FreeBlock(&r->companyName);
}

INT_PTR OptionsGeneralPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitGeneral, LeaveGeneral);
}

INT_PTR OptionsUserPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Must come before Record, which would otherwise find no pointer for this page.
        KeepPageRecord(page, lParam);
        ProgramOptionsRecord* r = Record(page);
        SetDlgItemTextW(page, kUserLabel, Text(kOpUserName));
        SetDlgItemTextW(page, kCompanyLabel, Text(kOpCompanyName));
        SetDlgItemTextW(page, kUserField, r->userName != nullptr ? r->userName : u"");
        SetDlgItemTextW(page, kCompanyField, r->companyName != nullptr ? r->companyName : u"");
        return TRUE;
    }
    return message == WM_NOTIFY ? AnswerPageNotify(page, lParam, LeaveUser) : FALSE;
}

INT_PTR OptionsCalculationPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        KeepPageRecord(page, lParam);
        SetDlgItemTextW(page, kAutomatic, Text(kOpAutomatic));
        SetDlgItemTextW(page, kManual, Text(kOpManual));
        // Clears the buttons in the id range and sets one, so the two ids must stay the ends of a
        // range that holds no other radio buttons.
        CheckRadioButton(page, kAutomatic, kManual, Record(page)->manualCalculation ? kManual : kAutomatic);
        return TRUE;
    }
    return message == WM_NOTIFY ? AnswerPageNotify(page, lParam,
                                                   [](HWND p) -> LONG_PTR {
                                                       // Reading one button is enough, since the other
                                                       // choice is stored as 0.
                                                       Record(p)->manualCalculation = IsDlgItemChecked(p, kManual);
                                                       return 0;
                                                   })
                                : FALSE;
}

INT_PTR OptionsEditPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            KeepPageRecord(page, lParam);
            InitEdit(page);
            return TRUE;
        case WM_COMMAND:
            // The low word of wParam is the control and the high word its notification; other
            // commands are left to the dialog by answering FALSE.
            if ((LOWORD(wParam) == kMoveAfterEnter || LOWORD(wParam) == kFocusCell) && HIWORD(wParam) == BN_CLICKED) {
                EnableEditDependents(page);
                return TRUE;
            }
            return FALSE;
        case WM_NOTIFY: return AnswerPageNotify(page, lParam, LeaveEdit);
        default: return FALSE;
    }
}

// Passes the record by address to the pages, so it must stay alive until the sheet returns. The
// pages write into it directly, so the caller should use its values only when the result is 1.
INT_PTR ShowProgramOptionsSheet(ProgramOptionsRecord* record) {
    RegisterFormatDialogTemplates();
    // Added to each template id below, so a large variant must exist at the same distance from all
    // four base ids.
    const i32 large = UseLargeTemplates();
    struct Row {
        int templateId;
        int title;
        DLGPROC proc;
    };
    static constexpr Row kRows[4] = {{1370, kOpGeneral, OptionsGeneralPageProc},
                                     {1570, kOpUser, OptionsUserPageProc},
                                     {1530, kOpCalculation, OptionsCalculationPageProc},
                                     {1535, kOpEdit, OptionsEditPageProc}};
    PROPSHEETPAGEW pages[4];
    // The order of kRows is the order of the pages; the count 4 appears in both arrays, this loop
    // and the call below.
    for (int i = 0; i < 4; ++i)
        InitPropertyPage(&pages[i], kRows[i].templateId + large, Text(kRows[i].title), kRows[i].proc,
                         reinterpret_cast<LPARAM>(record));
    return ShowPropertySheet(Text(kOpCaption), pages, 4, 0, MainWindow);
}
