// The six pages of the Format Cells sheet.  Each keeps the sheet's state
// in a static of its own while the sheet is open (one instance of each page
// exists at a time), reads its initial control values from the state at
// WM_INITDIALOG and writes the user's changes back at PSN_KILLACTIVE.
#include "dialogs/customcontrols.h"
#include "dialogs/dialogcommon.h"
#include "dialogs/formatcells.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numberformatlist.h"
#include "foundation/shellservices.h"
#include "model/lexer_number.h"
#include "model/numfmt.h"
#include "model/textrecognition.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/locale.h"
#include "platform/updown.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"

namespace {

const char16_t* Text(int i) { return kFormatCellsTexts.At(CurrentLanguage, i); }
// The words lie in one flat table, 11 to a language, so word 3 of language 2 is entry 25. A
// language number outside 0 to 24 falls back to language 0 instead of reading past the table. The
// index i is not checked and must be 0 to 10.
const char16_t* CategoryWord(int i) {
    const i32 lang = CurrentLanguage >= 0 && CurrentLanguage < 25 ? CurrentLanguage : 0;
    return FormatCategoryNames[lang * 11 + i];
}

// lParam is a pointer to NMHDR only in WM_NOTIFY. For every other message the result is null, so
// callers need a single test before they read the code.
const NMHDR* Notification(UINT message, LPARAM lParam) {
    return message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
}

// Valid only during WM_INITDIALOG: there a property page receives its PROPSHEETPAGEW in lParam,
// and that structure's own lParam carries the state that was given to InitPropertyPage.
FormatDialogState* StateOf(LPARAM lParam) {
    return reinterpret_cast<FormatDialogState*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
}

// Each pair holds a control id first and a text index second; n must be the number of pairs.
void SetTexts(HWND page, const int (*pairs)[2], int n) {
    for (int i = 0; i < n; ++i) SetDlgItemTextW(page, pairs[i][0], Text(pairs[i][1]));
}

// Replaces an owned string with a copy of text, terminator included. The old block is freed before
// text is read, so text must not point into *slot.
void ReplaceText(char16_t** slot, const char16_t* text) {
    FreeBlock(slot);
    const size_t n = wcslen(text);
    if (AllocBlock(slot, (n + 1) * sizeof(char16_t))) memcpy(*slot, text, (n + 1) * sizeof(char16_t));
}

// The locale's number of currency digits, read once.
i32 LocaleCurrencyDigits() {
    // -1 means not read yet. After the first call the value is 0 to 9, so the locale is asked only
    // once per run.
    static i32 digits = -1;
    if (digits < 0) {
        char16_t text[8] = {};
        // Only the first character counts. If the call fails or that character is no digit, 2 is
        // used.
        digits =
            GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICURRDIGITS, text, 8) > 0 && text[0] >= u'0' && text[0] <= u'9'
                ? text[0] - u'0'
                : 2;
    }
    return digits;
}

// ---------------------------------------------------------------------------
// Number

enum : int {
    kCategoryList = 592,
    kPlacesLabel = 593,
    kCustomCode = 594,
    kFormatList = 595,
    kPlaces = 596,
    kPlacesSpin = 597,
};

// Set at WM_INITDIALOG before anything else on the page runs; the functions below read it without
// a null test. The page borrows the state and does not free it.
FormatDialogState* NumberState = nullptr;

// The categories whose formats take a number of decimals. For these, options in the state is that
// number; LeaveNumberPage sets it to 0 for the others.
i32 HasPlaces(i32 c) { return c == 1 || c == 2 || c == 3 || c == 6 || c == 7 || c == 8; }

void EnablePlaces(HWND page, i32 on) {
    EnableDlgItem(page, kPlaces, on);
    EnableDlgItem(page, kPlacesSpin, on);
}

void EnableCustom(HWND page, i32 on) {
    EnableDlgItem(page, kCustomCode, on);
    EnableDlgItem(page, kFormatList, on);
}

void InitNumberPage(HWND page) {
    FormatDialogState* s = NumberState;
    SetDlgItemTextW(page, kPlacesLabel, Text(kFcPlaces));
    for (int i = 0; i < 11; ++i)
        SendDlgItemMessageW(page, kCategoryList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(CategoryWord(i)));
    // The row number is the category number, here and in NumberCategoryChanged, so the rows must
    // stay in the order of CategoryWord.
    SendDlgItemMessageW(page, kCategoryList, LB_SETCURSEL, WPARAM(s->category), 0);
    // Two characters are enough for the largest value, 30, and fit the three-character buffer in
    // LeaveNumberPage.
    SendDlgItemMessageW(page, kPlaces, EM_LIMITTEXT, 2, 0);
    // UDM_SETRANGE takes the upper bound in the low word and the lower bound in the high word, so
    // this is 0 to 30. LeaveNumberPage tests the same range, since a typed value does not pass
    // through the spin control.
    SendDlgItemMessageW(page, kPlacesSpin, UDM_SETRANGE, 0, MAKELONG(30, 0));
    EnablePlaces(page, HasPlaces(s->category));
    if (HasPlaces(s->category)) SetDlgItemInt(page, kPlaces, UINT(s->options), FALSE);
    EnableCustom(page, s->category == FormatCategoryCustom);
    if (s->category == FormatCategoryCustom) SetDlgItemTextW(page, kCustomCode, s->formatText);
    // Without an active book the list simply stays empty.
    if (Workbook* b = ActiveBook())
        for (i32 i = 0; i < b->numberFormats.count; ++i) {
            // The list shows the codes in their localized form, the same form the custom code
            // field holds. A null result still gives a row, with an empty text.
            const char16_t* shown = LocalizeNumberFormat(b->numberFormats.data[i]);
            SendDlgItemMessageW(page, kFormatList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown ? shown : u""));
        }
}

// Compares the old and the new category and touches only the controls whose state differs between
// them. The category goes into the state at once, not at PSN_KILLACTIVE, because the next change
// and LeaveNumberPage both read it there.
void NumberCategoryChanged(HWND page) {
    FormatDialogState* s = NumberState;
    const i32 c = i32(SendDlgItemMessageW(page, kCategoryList, LB_GETCURSEL, 0, 0));
    // LB_GETCURSEL gives -1 when no row is selected; the state then stays as it is. Picking the
    // same row again must not set categoryChanged.
    if (c == s->category || c < 0) return;
    const i32 old = s->category;
    if (HasPlaces(old) && !HasPlaces(c)) EnablePlaces(page, 0);
    // The number starts again from the locale's digits only when the old category had none. Going
    // from 0 to 1 fills the field, with 2 for a two-digit currency; going from 1 to 2 keeps what
    // the user typed.
    if (HasPlaces(c) && !HasPlaces(old)) {
        EnablePlaces(page, 1);
        s->options = LocaleCurrencyDigits();
        SetDlgItemInt(page, kPlaces, UINT(s->options), FALSE);
    }
    if (old == FormatCategoryCustom && c != FormatCategoryCustom) EnableCustom(page, 0);
    if (c == FormatCategoryCustom && old != FormatCategoryCustom) {
        EnableCustom(page, 1);
        // A custom code starts out as the word for category 0. State and field get the same text,
        // so LeaveNumberPage sees a difference only if the user edits it or picks from the list.
        ReplaceText(&s->formatText, CategoryWord(0));
        SetDlgItemTextW(page, kCustomCode, s->formatText);
    }
    s->categoryChanged = 1;
    s->category = c;
}

// Copies the picked code into the edit field only. The state takes it over in LeaveNumberPage,
// after the same check as a typed code.
void NumberListPicked(HWND page) {
    const LRESULT at = SendDlgItemMessageW(page, kFormatList, LB_GETCURSEL, 0, 0);
    if (at < 0) return;
    const LRESULT n = SendDlgItemMessageW(page, kFormatList, LB_GETTEXTLEN, WPARAM(at), 0);
    // LB_GETTEXT has no length argument, so the length is tested first: 1024 characters and the
    // terminator just fill the buffer. A negative length is the list box's error value.
    if (n < 0 || n > 1024) return;
    char16_t text[1025] = {};
    SendDlgItemMessageW(page, kFormatList, LB_GETTEXT, WPARAM(at), reinterpret_cast<LPARAM>(text));
    SetDlgItemTextW(page, kCustomCode, text);
}

// Returns 0 to let the user leave, or kKeepPage after a message, with the focus back in the field
// that was refused.
LONG_PTR LeaveNumberPage(HWND page) {
    FormatDialogState* s = NumberState;
    if (HasPlaces(s->category)) {
        char16_t text[3] = {};
        GetDlgItemTextW(page, kPlaces, text, 3);
        const auto digit = [](char16_t ch) { return ch >= u'0' && ch <= u'9'; };
        // -1 stands for unreadable text and fails the range test below. "7" gives 7 and "12" gives
        // 12; an empty field and "1x" give -1, and "45" is refused as above 30.
        i32 value = -1;
        if (digit(text[0])) {
            value = text[0] - u'0';
            if (text[1] != 0) value = digit(text[1]) ? value * 10 + (text[1] - u'0') : -1;
        }
        if (value < 0 || value > 30) {
            ShowDialogMessage(page, Text(kFcPlacesMessage));
            FocusAndSelectDlgItem(page, kPlaces);
            return kKeepPage;
        }
        // optionsChanged is set only for a real difference, so merely visiting the page does not
        // mark the number as changed.
        if (value != s->options) {
            s->optionsChanged = 1;
            s->options = value;
        }
    } else {
        s->options = 0;
    }
    if (s->category == FormatCategoryCustom) {
        char16_t text[256] = {};
        GetDlgItemTextW(page, kCustomCode, text, 256);
        // A code the engine cannot show would be stored and shown as
        // garbage in every cell: it is refused here, where it can still be
        // corrected.
        if (!IsValidNumberFormatCode(DelocalizeNumberFormat(text))) {
            ShowDialogMessage(page, Text(kFcBadCodeMessage));
            FocusAndSelectDlgItem(page, kCustomCode);
            return kKeepPage;
        }
        // The comparison is exact, case included, and uses the text as typed; the delocalized form
        // serves only for the check above. A state without a text counts as different.
        if (s->formatText == nullptr || wcscmp(text, s->formatText) != 0) {
            ReplaceText(&s->formatText, text);
            s->formatTextChanged = 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Alignment

enum : int {
    kHorizontalLabel = 602,
    kHorizontalList = 603,
    kVerticalLabel = 604,
    kVerticalList = 605,
    kWrapCheck = 606,
    kMergeCheck = 607,
    kVerticalTextCheck = 608,
    kDegrees = 609,
    kDegreesSpin = 610,
    kDegreesLabel = 611,
};

FormatDialogState* AlignmentState = nullptr;

// The object-text form of the horizontal list holds four of the values.
constexpr i32 kObjectHorizontalValue[4] = {1, 2, 3, 5};
// The inverse of the table above, indexed by alignment value; -1 means no row. Value 5 is row 3,
// while 6 and 7 have no row of their own and show as rows 1 and 2, those of values 2 and 3. A
// change to one table needs the same change in the other.
constexpr i32 kObjectHorizontalIndex[8] = {-1, 0, 1, 2, -1, 3, 1, 2};

void InitAlignmentPage(HWND page) {
    FormatDialogState* s = AlignmentState;
    // Mode 2 is the object-text form: shorter lists, and no wrap, merge or rotation.
    // LeaveAlignmentPage makes the same distinction, so the hidden controls are neither filled nor
    // read.
    const i32 object = s->mode == 2;
    SetDlgItemTextW(page, kHorizontalLabel, Text(kFcHorizontal));
    SetDlgItemTextW(page, kVerticalLabel, Text(kFcVertical));
    if (object) {
        for (int id : {kWrapCheck, kMergeCheck, kVerticalTextCheck, kDegrees, kDegreesSpin, kDegreesLabel})
            ShowDlgItem(page, id, 0);
        // The rows go in at the end, in table order, so that row i stands for
        // kObjectHorizontalValue[i].
        for (i32 v : kObjectHorizontalValue)
            SendDlgItemMessageW(page, kHorizontalList, CB_INSERTSTRING, WPARAM(-1),
                                reinterpret_cast<LPARAM>(kHorizontalAlignTexts.At(CurrentLanguage, v)));
        for (int i = 0; i < 4; ++i)
            SendDlgItemMessageW(page, kVerticalList, CB_INSERTSTRING, WPARAM(-1),
                                reinterpret_cast<LPARAM>(kVerticalAlignTexts.At(CurrentLanguage, i)));
    } else {
        SetDlgItemTextW(page, kWrapCheck, Text(kFcWrap));
        SetDlgItemTextW(page, kMergeCheck, Text(kFcMerge));
        SetDlgItemTextW(page, kVerticalTextCheck, Text(kFcVerticalText));
        SetDlgItemTextW(page, kDegreesLabel, Text(kFcDegrees));
        for (int i = 0; i < 8; ++i)
            SendDlgItemMessageW(page, kHorizontalList, CB_INSERTSTRING, WPARAM(-1),
                                reinterpret_cast<LPARAM>(kHorizontalAlignTexts.At(CurrentLanguage, i)));
        for (int i = 0; i < 5; ++i)
            SendDlgItemMessageW(page, kVerticalList, CB_INSERTSTRING, WPARAM(-1),
                                reinterpret_cast<LPARAM>(kVerticalAlignTexts.At(CurrentLanguage, i)));
    }
    // When the value is not known nothing is selected. CB_GETCURSEL then gives -1 on leaving, and
    // the attribute stays untouched unless the user picks a row.
    if (s->horizontalAlign.known) {
        const i32 v = s->horizontalAlign.value;
        // In the cell form the value is the row itself. In the object form it goes through the
        // table, and -1 leaves the list without a selection.
        const i32 index = object ? (v >= 0 && v < 8 ? kObjectHorizontalIndex[v] : -1) : v;
        SendDlgItemMessageW(page, kHorizontalList, CB_SETCURSEL, WPARAM(index), 0);
    }
    if (s->verticalAlign.known)
        SendDlgItemMessageW(page, kVerticalList, CB_SETCURSEL, WPARAM(s->verticalAlign.value), 0);
    if (object) return;
    ShowAttributeCheck(page, kWrapCheck, &s->wrap, 1);
    ShowAttributeCheck(page, kMergeCheck, &s->merge, 1);
    // Rotation feeds two controls: 255 is vertical text and belongs to this box, the other values
    // to the degrees field.
    ShowAttributeCheck(page, kVerticalTextCheck, &s->rotation, 255);
    // Low word 90 is the upper bound, high word -90 the lower.
    SendDlgItemMessageW(page, kDegreesSpin, UDM_SETRANGE, 0, MAKELONG(90, -90));
    if (s->rotation.known) {
        const i32 r = s->rotation.value;
        // Values 0 to 90 are the angle itself, and 91 to 180 hold the negative angles as 90 minus
        // the angle: 135 shows as -45. Anything else, 255 included, shows as 0.
        const i32 degrees = r >= 0 && r <= 90 ? r : (r >= 91 && r <= 180 ? 90 - r : 0);
        SetDlgItemInt(page, kDegrees, UINT(degrees), TRUE);
    }
}

void LeaveAlignmentPage(HWND page) {
    FormatDialogState* s = AlignmentState;
    const i32 object = s->mode == 2;
    const LRESULT h = SendDlgItemMessageW(page, kHorizontalList, CB_GETCURSEL, 0, 0);
    // A negative row means no selection, so nothing is stored. The mask keeps the row inside the
    // four-entry table.
    if (h >= 0) StoreAttribute(&s->horizontalAlign, object ? kObjectHorizontalValue[h & 3] : i32(h));
    const LRESULT v = SendDlgItemMessageW(page, kVerticalList, CB_GETCURSEL, 0, 0);
    if (v >= 0) StoreAttribute(&s->verticalAlign, i32(v));
    if (object) return;
    ReadAttributeCheck(page, kWrapCheck, &s->wrap, 1, 0);
    ReadAttributeCheck(page, kMergeCheck, &s->merge, 1, 0);
    // A box still in its mixed state means the rotation was not decided; the degrees field is then
    // ignored too, and the rotation stays as it was.
    if (SendDlgItemMessageW(page, kVerticalTextCheck, BM_GETCHECK, 0, 0) == BST_INDETERMINATE) return;
    s->rotation.changed = 1;
    if (IsDlgItemChecked(page, kVerticalTextCheck)) {
        s->rotation.value = 255;
        return;
    }
    BOOL ok = FALSE;
    // GetDlgItemInt returns 0 for text it cannot read as a number, so an empty field counts as 0
    // degrees.
    i32 degrees = i32(GetDlgItemInt(page, kDegrees, &ok, TRUE));
    if (degrees < -90) degrees = -90;
    if (degrees > 90) degrees = 90;
    // The inverse of the conversion in InitAlignmentPage: 30 stays 30 and -45 becomes 135. Because
    // of the limits above, the result is 0 to 180 and cannot be mistaken for 255.
    s->rotation.value = degrees >= 0 ? degrees : 90 - degrees;
}

// ---------------------------------------------------------------------------
// Font

enum : int {
    kFaceLabel = 622,
    kFaceList = 623,
    kStyleLabel = 624,
    kSizeLabel = 625,
    kSizeField = 626,
    kColourLabel = 627,
    kColourPicker = 628,
    // The four boxes from here to kStrikeoutCheck must keep consecutive ids: FontPageProc tests
    // them as a range.
    kBoldCheck = 629,
    kItalicCheck = 630,
    kUnderlineCheck = 631,
    kStrikeoutCheck = 632,
    kPreviewLabel = 633,
    kPreview = 634,
    kFontClear = 635,
    kSuperscriptCheck = 636,
    kSubscriptCheck = 637,
};

// When EditFontWithSheet opens the page this points to a local variable of that function, so it is
// valid only while the sheet is open.
FormatDialogState* FontState = nullptr;

// Callback for EnumFontsW; data is the combo box to fill. A face already in the list is not added
// again, and the return value 1 keeps the enumeration going.
int AddFaceName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    HWND list = reinterpret_cast<HWND>(data);
    if (SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(font->lfFaceName)) < 0)
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
    return 1;
}

// Sets the effect controls from the state, both at the start and after the Clear button has made
// the attributes unknown.
void ShowFontEffects(HWND page) {
    FormatDialogState* s = FontState;
    // An unknown colour selects the mixed entry, which LeaveFontPage takes as no choice and does
    // not store.
    SendDlgItemMessageW(page, kColourPicker, CB_SETCURSEL, WPARAM(s->colour.known ? s->colour.value : kPickerMixed), 0);
    ShowAttributeCheck(page, kBoldCheck, &s->bold, 1);
    ShowAttributeCheck(page, kItalicCheck, &s->italic, 1);
    ShowAttributeCheck(page, kUnderlineCheck, &s->underline, -1);
    ShowAttributeCheck(page, kStrikeoutCheck, &s->strikeout, 1);
    InvalidateRect(GetDlgItem(page, kPreview), nullptr, FALSE);
}

void InitFontPage(HWND page) {
    FormatDialogState* s = FontState;
    static constexpr int kLabels[][2] = {{kFaceLabel, kFcName},
                                         {kStyleLabel, kFcStyle},
                                         {kSizeLabel, kFcSize},
                                         {kColourLabel, kFcColor},
                                         {kBoldCheck, kFcBold},
                                         {kItalicCheck, kFcItalic},
                                         {kUnderlineCheck, kFcUnderline},
                                         {kStrikeoutCheck, kFcStrikethrough},
                                         {kSuperscriptCheck, kFcSuperscript},
                                         {kSubscriptCheck, kFcSubscript},
                                         {kPreviewLabel, kFcPreview}};
    SetTexts(page, kLabels, int(sizeof(kLabels) / sizeof(kLabels[0])));
    // In mode 1 the face, size and script controls are disabled and their values are not loaded.
    // LeaveFontPage skips the same three, so the empty size field is not refused.
    const i32 condition = s->mode == 1;
    if (!condition) {
        HWND list = GetDlgItem(page, kFaceList);
        HDC dc = GetDC(MainWindow);
        // With a null face name EnumFontsW reports one font of each family. The list must be
        // filled before the current face is looked up in it.
        EnumFontsW(dc, nullptr, AddFaceName, reinterpret_cast<LPARAM>(list));
        ReleaseDC(MainWindow, dc);
        if (s->faceKnown && s->faceName != nullptr) {
            const LRESULT at =
                SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(s->faceName));
            // A face that is not in the list gives -1, which clears the selection. LeaveFontPage
            // then finds no row and keeps the name in the state, so a font missing on this machine
            // is not lost.
            SendMessageW(list, CB_SETCURSEL, WPARAM(at), 0);
        }
        // Heights are in twentieths of a point: 210 shows as 10.5.
        if (s->height.known) SetDlgItemTextW(page, kSizeField, NumberToText(s->height.value * 0.05, 15));
        // One attribute is shown in two boxes: 1 checks superscript, 2 checks subscript. Each box
        // works on its own copy.
        FormatAttribute super = s->script, sub = s->script;
        ShowAttributeCheck(page, kSuperscriptCheck, &super, 1);
        ShowAttributeCheck(page, kSubscriptCheck, &sub, 2);
    } else {
        for (int id : {kFaceLabel, kFaceList, kSizeLabel, kSizeField, kSuperscriptCheck, kSubscriptCheck})
            EnableDlgItem(page, id, 0);
    }
    // The preview gets the page's window rather than the state, because edits on this page stay in
    // the controls until the page is left.
    SetWindowLongPtrW(GetDlgItem(page, kPreview), 0, reinterpret_cast<LONG_PTR>(page));
    if (condition)
        SetDlgItemTextW(page, kFontClear, Text(kFcClear));
    else
        ShowDlgItem(page, kFontClear, 0);
    ShowFontEffects(page);
}

// Superscript and subscript exclude each other.
void ScriptClicked(HWND page, int clicked, int other) {
    const LRESULT state = SendDlgItemMessageW(page, clicked, BM_GETCHECK, 0, 0);
    // Both boxes show the same attribute, so when one returns to the mixed state the other must
    // follow. It needs the three-state style first for the user to be able to step through that
    // state.
    if (state == BST_INDETERMINATE) {
        SendDlgItemMessageW(page, other, BM_SETSTYLE, BS_AUTO3STATE, 0);
        SendDlgItemMessageW(page, other, BM_SETCHECK, BST_INDETERMINATE, 0);
    } else {
        // This also runs when the clicked box has just been cleared; then both are empty, which
        // LeaveFontPage stores as script 0.
        SendDlgItemMessageW(page, other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

LONG_PTR LeaveFontPage(HWND page) {
    FormatDialogState* s = FontState;
    if (s->mode != 1) {
        const LRESULT at = SendDlgItemMessageW(page, kFaceList, CB_GETCURSEL, 0, 0);
        if (at >= 0) {
            char16_t face[64] = {};
            // CB_GETLBTEXT has no length argument, so the length is tested first: 63 characters
            // and the terminator fill the buffer.
            if (SendDlgItemMessageW(page, kFaceList, CB_GETLBTEXTLEN, WPARAM(at), 0) < 64)
                SendDlgItemMessageW(page, kFaceList, CB_GETLBTEXT, WPARAM(at), reinterpret_cast<LPARAM>(face));
            // Case is ignored, so a name that differs only in capitals does not count as a change.
            if (!s->faceKnown || s->faceName == nullptr || _wcsicmp(face, s->faceName) != 0) {
                ReplaceText(&s->faceName, face);
                s->faceChanged = 1;
            }
        }
        char16_t text[32] = {};
        GetDlgItemTextW(page, kSizeField, text, 32);
        double points = 0;
        // Empty text, text that is no number and sizes outside 1 to 409 points keep the page open.
        // The face has been stored by then, which does no harm since the next attempt compares it
        // again.
        if (text[0] == 0 || !ParseNumberText(text, &points) || points < 1 || points > 409) {
            ShowDialogMessage(page, Text(kFcFontSizeMessage));
            FocusAndSelectDlgItem(page, kSizeField);
            return kKeepPage;
        }
        // Points to twentieths, rounded to the nearest: 10.5 gives 210, and 10.52, which is 210.4,
        // also gives 210.
        StoreAttribute(&s->height, i32(points * 20 + 0.5));
    }
    const i32 colour = i32(SendDlgItemMessageW(page, kColourPicker, CB_GETCURSEL, 0, 0));
    if (colour != kPickerMixed) StoreAttribute(&s->colour, colour);
    ReadAttributeCheck(page, kBoldCheck, &s->bold, 1, 0);
    ReadAttributeCheck(page, kItalicCheck, &s->italic, 1, 0);
    // A checked box keeps the kind of underline there is (double,
    // accounting) instead of making it single.
    if (!(IsDlgItemChecked(page, kUnderlineCheck) && s->underline.known && s->underline.value != 0))
        ReadAttributeCheck(page, kUnderlineCheck, &s->underline, 1, 0);
    ReadAttributeCheck(page, kStrikeoutCheck, &s->strikeout, 1, 0);
    // Testing one box for the mixed state is enough, since ScriptClicked moves both into and out
    // of it together. It also keeps them from both being checked, so the order of the tests below
    // does not decide anything.
    if (s->mode != 1 && SendDlgItemMessageW(page, kSuperscriptCheck, BM_GETCHECK, 0, 0) != BST_INDETERMINATE) {
        const i32 script = IsDlgItemChecked(page, kSuperscriptCheck) ? 1
                           : IsDlgItemChecked(page, kSubscriptCheck) ? 2
                                                                     : 0;
        StoreAttribute(&s->script, script);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Border

enum : int {
    kExemplar = 642,
    kBorderStyleLabel = 643,
    kBorderStylePicker = 644,
    kBorderColourLabel = 645,
    kBorderColourPicker = 646,
    kBorderClear = 647,
};

FormatDialogState* BorderState = nullptr;

void InitBorderPage(HWND page) {
    FormatDialogState* s = BorderState;
    SetDlgItemTextW(page, kBorderStyleLabel, Text(kFcStyle));
    SetDlgItemTextW(page, kBorderColourLabel, Text(kFcColor));
    // The exemplar works directly on the state, which ToggleBorderEdge changes at once. That is
    // why this page has nothing to collect when it is left.
    SetWindowLongPtrW(GetDlgItem(page, kExemplar), 0, reinterpret_cast<LONG_PTR>(s));
    // Starting with style 1 rather than 0 lets the first click on an edge draw a line.
    SendDlgItemMessageW(page, kBorderStylePicker, CB_SETCURSEL, 1, 0);
    SetWindowLongPtrW(GetDlgItem(page, kBorderStylePicker), 4, s->mode);
    SendDlgItemMessageW(page, kBorderColourPicker, CB_SETCURSEL, WPARAM(kPickerAutomatic), 0);
    if (s->mode != 0)
        SetDlgItemTextW(page, kBorderClear, Text(kFcClear));
    else
        ShowDlgItem(page, kBorderClear, 0);
}

// A click on an edge applies the picked style and colour, and a second click with the same choice
// removes the line. With style 1 and the automatic colour the edge becomes 1 and 64, then 0 and 0.
void ToggleBorderEdge(HWND page, i32 edge) {
    // The edge number comes straight from a message's lParam and indexes six borders.
    if (edge < 0 || edge > 5) return;
    FormatBorder* b = &BorderState->borders[edge];
    const i32 style = i32(SendDlgItemMessageW(page, kBorderStylePicker, CB_GETCURSEL, 0, 0));
    const i32 picked = i32(SendDlgItemMessageW(page, kBorderColourPicker, CB_GETCURSEL, 0, 0));
    // Automatic is stored as 64. Without a line the colour is always 0, so two edges without a
    // line compare as equal whatever the colour picker shows.
    const i32 colour = style == 0 ? 0 : picked == kPickerAutomatic ? 64 : picked;
    // An edge that is not known never matches, even if its stored numbers do, so the first click
    // on it applies the choice instead of clearing it.
    if (b->known && b->style == style && b->colour == colour) {
        b->style = 0;
        b->colour = 0;
    } else {
        b->style = style;
        b->colour = colour;
    }
    b->known = 1;
    b->changed = 1;
    InvalidateRect(GetDlgItem(page, kExemplar), nullptr, FALSE);
}

// ---------------------------------------------------------------------------
// Patterns

enum : int {
    kShadingLabel = 652,
    kPatternLabel = 653,
    kPatternPicker = 654,
    kColour1Label = 655,
    kColour1Picker = 656,
    kColour2Label = 657,
    kColour2Picker = 658,
    kPatternClear = 659,
};

FormatDialogState* PatternState = nullptr;

// With pattern 0 the colours have no meaning and show as mixed, which also keeps LeavePatternsPage
// from storing them. Values from PaletteSize upwards are no palette entries and show as automatic.
i32 ShownPatternColour(const FormatDialogState* s, const FormatAttribute* colour) {
    if (!colour->known || (s->pattern.known && s->pattern.value == 0)) return kPickerMixed;
    return colour->value >= PaletteSize ? kPickerAutomatic : colour->value;
}

// Sets all three pickers from the state, at the start and after Clear. A choice not yet stored by
// LeavePatternsPage is overwritten.
void ShowPatternPickers(HWND page) {
    FormatDialogState* s = PatternState;
    SendDlgItemMessageW(page, kPatternPicker, CB_SETCURSEL, WPARAM(s->pattern.known ? s->pattern.value : kPickerMixed),
                        0);
    SendDlgItemMessageW(page, kColour1Picker, CB_SETCURSEL, WPARAM(ShownPatternColour(s, &s->patternColour1)), 0);
    SendDlgItemMessageW(page, kColour2Picker, CB_SETCURSEL, WPARAM(ShownPatternColour(s, &s->patternColour2)), 0);
}

void InitPatternsPage(HWND page) {
    static constexpr int kLabels[][2] = {{kShadingLabel, kFcCellShading},
                                         {kPatternLabel, kFcPattern},
                                         {kColour1Label, kFcColor1},
                                         {kColour2Label, kFcColor2}};
    SetTexts(page, kLabels, 4);
    if (PatternState->mode == 1)
        SetDlgItemTextW(page, kPatternClear, Text(kFcClear));
    else
        ShowDlgItem(page, kPatternClear, 0);
    ShowPatternPickers(page);
}

void LeavePatternsPage(HWND page) {
    FormatDialogState* s = PatternState;
    const struct {
        int id;
        FormatAttribute* a;
    } pickers[] = {
        {kPatternPicker, &s->pattern}, {kColour1Picker, &s->patternColour1}, {kColour2Picker, &s->patternColour2}};
    for (const auto& p : pickers) {
        const i32 v = i32(SendDlgItemMessageW(page, p.id, CB_GETCURSEL, 0, 0));
        // The mixed entry means the user made no choice, so the attribute keeps both its value and
        // its flags.
        if (v != kPickerMixed) StoreAttribute(p.a, v);
    }
}

// ---------------------------------------------------------------------------
// Protection

enum : int {
    kLockedCheck = 662,
    kHiddenCheck = 663,
    kProtectionNote = 664,
};

FormatDialogState* ProtectionState = nullptr;

// The part of the notifications that the pages share. position is the page's place in the full
// six-page sheet, and leave may be null when a page has nothing to store or check.
INT_PTR PageNotify(HWND page, const NMHDR* nm, i32 position, LONG_PTR (*leave)(HWND)) {
    if (nm->code == PSN_SETACTIVE) {
        // Remembered each time a page comes to the front, so that the next sheet opens on the page
        // used last.
        FormatSheetStartPage = position;
        return SetPageResult(page, 0);
    }
    // A result other than 0 keeps the page in front. The sheet sends this both on a change of tab
    // and on OK, so a leave function can run several times and must cope with values it has stored
    // before. A page never opened gets neither WM_INITDIALOG nor this, and its part of the state
    // stays untouched.
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, leave != nullptr ? leave(page) : 0);
    return FALSE;
}

} // namespace

INT_PTR NumberPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            // The static must be set before InitNumberPage, which reads the state through it.
            NumberState = StateOf(lParam);
            InitNumberPage(page);
            return TRUE;
        case WM_COMMAND:
            if (HIWORD(wParam) != LBN_SELCHANGE) return FALSE;
            if (LOWORD(wParam) == kCategoryList) NumberCategoryChanged(page);
            if (LOWORD(wParam) == kFormatList) NumberListPicked(page);
            return TRUE;
        default:
            if (const NMHDR* nm = Notification(message, lParam))
                return PageNotify(page, nm, kFormatPageNumber, LeaveNumberPage);
            return FALSE;
    }
}

INT_PTR AlignmentPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        AlignmentState = StateOf(lParam);
        InitAlignmentPage(page);
        return TRUE;
    }
    const NMHDR* nm = Notification(message, lParam);
    if (nm == nullptr) return FALSE;
    // The Format Object sheet shares this page and keeps the start page of
    // the cell sheets as it was.
    if (nm->code == PSN_SETACTIVE && AlignmentState->mode == 2) return SetPageResult(page, 0);
    // The wrapper supplies the result 0: nothing on this page can be refused.
    return PageNotify(page, nm, kFormatPageAlignment, [](HWND p) -> LONG_PTR {
        LeaveAlignmentPage(p);
        return 0;
    });
}

INT_PTR FontPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            FontState = StateOf(lParam);
            InitFontPage(page);
            return TRUE;
        case WM_COMMAND: {
            const WORD id = LOWORD(wParam), code = HIWORD(wParam);
            if (((id == kFaceList || id == kColourPicker) && code == CBN_SELCHANGE) ||
                (id == kSizeField && code == EN_CHANGE) ||
                (id >= kBoldCheck && id <= kStrikeoutCheck && code == BN_CLICKED)) {
                // Only the preview is redrawn here; the state takes the new values in
                // LeaveFontPage.
                InvalidateRect(GetDlgItem(page, kPreview), nullptr, FALSE);
                return TRUE;
            }
            if (id == kSuperscriptCheck && code == BN_CLICKED) ScriptClicked(page, kSuperscriptCheck, kSubscriptCheck);
            if (id == kSubscriptCheck && code == BN_CLICKED) ScriptClicked(page, kSubscriptCheck, kSuperscriptCheck);
            if (id == kFontClear && code == BN_CLICKED) {
                // Clear makes the attributes unknown instead of giving them a value. The controls
                // then show the mixed state, and what the user does not set again is not stored on
                // leaving. Face, size and script are left out, as the button is shown only in mode
                // 1, where they are disabled.
                for (FormatAttribute* a : {&FontState->colour, &FontState->bold, &FontState->italic,
                                           &FontState->underline, &FontState->strikeout})
                    a->known = 0;
                ShowFontEffects(page);
            }
            return TRUE;
        }
        default:
            if (const NMHDR* nm = Notification(message, lParam))
                return PageNotify(page, nm, kFormatPageFont, LeaveFontPage);
            return FALSE;
    }
}

INT_PTR BorderPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            BorderState = StateOf(lParam);
            InitBorderPage(page);
            return TRUE;
        case WM_COMMAND:
            // The exemplar reports a click as code 0 with the edge number in lParam, where an
            // ordinary control would pass its window handle.
            if (LOWORD(wParam) == kExemplar && HIWORD(wParam) == 0) {
                ToggleBorderEdge(page, i32(lParam));
                return TRUE;
            }
            if (LOWORD(wParam) == kBorderClear && HIWORD(wParam) == BN_CLICKED) {
                // Unknown edges count as not set; style and colour stay in place but no longer
                // match in ToggleBorderEdge.
                for (FormatBorder& b : BorderState->borders) b.known = 0;
                InvalidateRect(GetDlgItem(page, kExemplar), nullptr, FALSE);
                return TRUE;
            }
            return FALSE;
        default:
            if (const NMHDR* nm = Notification(message, lParam))
                return PageNotify(page, nm, kFormatPageBorder, nullptr);
            return FALSE;
    }
}

INT_PTR PatternsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            PatternState = StateOf(lParam);
            InitPatternsPage(page);
            return TRUE;
        case WM_COMMAND:
            // A colour has no effect without a pattern, so picking one moves an empty or mixed
            // pattern to 1. In mode 1 the pattern may stay undecided and is left alone.
            // CB_SETCURSEL sends no CBN_SELCHANGE, so this does not call itself.
            if (LOWORD(wParam) == kColour1Picker && HIWORD(wParam) == CBN_SELCHANGE && PatternState->mode != 1 &&
                SendDlgItemMessageW(page, kColour1Picker, CB_GETCURSEL, 0, 0) != kPickerMixed) {
                const LRESULT pattern = SendDlgItemMessageW(page, kPatternPicker, CB_GETCURSEL, 0, 0);
                if (pattern == 0 || pattern == kPickerMixed)
                    SendDlgItemMessageW(page, kPatternPicker, CB_SETCURSEL, 1, 0);
                return TRUE;
            }
            if (LOWORD(wParam) == kPatternClear && HIWORD(wParam) == BN_CLICKED) {
                PatternState->pattern.known = PatternState->patternColour1.known = PatternState->patternColour2.known =
                    0;
                ShowPatternPickers(page);
                return TRUE;
            }
            return FALSE;
        default:
            if (const NMHDR* nm = Notification(message, lParam))
                return PageNotify(page, nm, kFormatPagePatterns, [](HWND p) -> LONG_PTR {
                    LeavePatternsPage(p);
                    return 0;
                });
            return FALSE;
    }
}

INT_PTR ProtectionPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ProtectionState = StateOf(lParam);
        SetDlgItemTextW(page, kLockedCheck, Text(kFcLocked));
        SetDlgItemTextW(page, kHiddenCheck, Text(kFcHidden));
        SetDlgItemTextW(page, kProtectionNote, Text(kFcProtectionNote));
        ShowAttributeCheck(page, kLockedCheck, &ProtectionState->locked, 1);
        ShowAttributeCheck(page, kHiddenCheck, &ProtectionState->hidden, 1);
        return TRUE;
    }
    const NMHDR* nm = Notification(message, lParam);
    if (nm == nullptr) return FALSE;
    // The boxes are read only here; ReadAttributeCheck gets the same on value, 1, that
    // ShowAttributeCheck was given above.
    return PageNotify(page, nm, kFormatPageProtection, [](HWND p) -> LONG_PTR {
        ReadAttributeCheck(p, kLockedCheck, &ProtectionState->locked, 1, 0);
        ReadAttributeCheck(p, kHiddenCheck, &ProtectionState->hidden, 1, 0);
        return 0;
    });
}

// Builds the sheet for the state's mode: all six pages for cells (mode 0), otherwise only Font,
// Border and Patterns. All pages share the one state, which the caller owns and must keep alive
// until the call returns.
INT_PTR ShowFormatCellsSheet(HWND owner, FormatDialogState* state) {
    RegisterFormatDialogTemplates();
    struct PageRow {
        int templateId;
        int title;
        DLGPROC proc;
        i32 cellsOnly;
    };
    // The order of the rows is the order of the tabs, and the start page below counts on it:
    // exactly two pages marked as cells only come before Font.
    static constexpr PageRow kRows[6] = {
        {590, kFcNumber, NumberPageProc, 1},     {600, kFcAlignment, AlignmentPageProc, 1},
        {620, kFcFont, FontPageProc, 0},         {640, kFcBorder, BorderPageProc, 0},
        {650, kFcPatterns, PatternsPageProc, 0}, {660, kFcProtection, ProtectionPageProc, 1},
    };
    PROPSHEETPAGEW pages[6];
    i32 count = 0;
    const i32 large = UseLargeTemplates();
    for (const PageRow& r : kRows) {
        if (r.cellsOnly && state->mode != 0) continue;
        // count moves only for pages that are kept, so the array has no gaps. UseLargeTemplates
        // gives an offset to the template id, and the state travels to the page procedure, where
        // StateOf picks it up.
        InitPropertyPage(&pages[count++], r.templateId + large, Text(r.title), r.proc, reinterpret_cast<LPARAM>(state));
    }
    // The remembered position counts all six pages. The shorter sheet lacks the first two, so
    // position 3 is its page 1.
    const i32 start = state->mode == 0 ? FormatSheetStartPage : FormatSheetStartPage - 2;
    return ShowPropertySheet(Text(kFcCaption), pages, count, start, owner);
}

// Edits a single font with the Font page alone. The font is copied into a temporary state, and
// copied back only if the user confirms; otherwise it is not touched.
void EditFontWithSheet(HWND owner, const char16_t* caption, Font* font) {
    if (font == nullptr) return;
    RegisterFormatDialogTemplates();
    FormatDialogState s{};
    // A mode of its own: the Font page differs only for mode 1, so here every field is enabled and
    // the Clear button is hidden.
    s.mode = 3;
    s.faceKnown = 1;
    if (font->faceName != nullptr) ReplaceText(&s.faceName, font->faceName);
    // Turns the font into attribute values. Bold becomes a flag, so a weight of 600 is 1 here and
    // comes back as 700. The automatic colour becomes -1 and is turned back below.
    const struct {
        FormatAttribute* a;
        i32 value;
    } known[] = {{&s.height, font->height},
                 {&s.colour, font->colour == FontColourAuto ? -1 : i32(font->colour)},
                 {&s.bold, font->weight > 400},
                 {&s.italic, (font->style & FontStyleItalic) != 0},
                 {&s.underline, i32(font->underline)},
                 {&s.strikeout, (font->style & FontStyleStrikeout) != 0},
                 {&s.script, font->script}};
    // A single font has no mixed values, so every attribute is known and the boxes open checked or
    // unchecked.
    for (const auto& k : known) {
        k.a->known = 1;
        k.a->value = k.value;
    }
    PROPSHEETPAGEW page;
    InitPropertyPage(&page, 620 + UseLargeTemplates(), Text(kFcFont), FontPageProc, reinterpret_cast<LPARAM>(&s));
    // The Font page writes its position to FormatSheetStartPage when it comes to the front. The
    // old value is put back afterwards, so this dialog does not change where the cell sheet opens
    // next.
    const i32 startPage = FormatSheetStartPage;
    if (ShowPropertySheet(caption, &page, 1, 0, owner) == 1) {
        if (s.faceName != nullptr) SetFontFaceName(font, s.faceName);
        font->weight = s.bold.value ? 700 : 400;
        // Only the italic bit is set or cleared, here and for strikeout below, so the other style
        // bits of the font survive.
        font->style = s.italic.value ? font->style | FontStyleItalic : font->style & ~FontStyleItalic;
        font->underline = u32(s.underline.value);
        font->style = s.strikeout.value ? font->style | FontStyleStrikeout : font->style & ~FontStyleStrikeout;
        font->script = s.script.value;
        font->height = s.height.value;
        font->colour = s.colour.value < 0 ? FontColourAuto : u32(s.colour.value);
    }
    FormatSheetStartPage = startPage;
    // Runs whether or not the user confirmed, and after the last use of s.faceName, which
    // ReplaceText allocated.
    ResetFormatDialogState(&s);
}
