// Dialogs from templates: the modal loop, scripted answers, the dialog-item
// functions, keyboard navigation, the caption buttons and bad templates.
#include "tests/platform/ui_fixture.h"

#include <string>

namespace {

using namespace test_dialogs;

// What FormProc records for a test to read once the modal call has returned. The -1 defaults are
// neither a check state nor a valid index, so a test that expects 0 cannot pass on a field that
// was never stored.
struct FormResult {
    std::u16string name;
    int agree = -1;
    int colour = -1;
    int size = -1;
    int large = -1;
    // Still 0 after a call that never got as far as WM_INITDIALOG.
    int initCount = 0;
    int okCount = 0;
    // Kept after the dialog has ended, so that a test can ask whether the handle is dead.
    HWND dialog = nullptr;
    LPARAM param = 0;
};

// FormProc has no other way to the running test's result, and it dereferences this without a null
// check, so it must be set before a dialog starts.
FormResult* form = nullptr;

// Fills the controls on WM_INITDIALOG and ends the dialog on IDOK or IDCANCEL. FALSE leaves a
// message to the default dialog handling.
INT_PTR FormProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            form->initCount++;
            form->dialog = dlg;
            form->param = lParam;
            // Added out of order: the sorted list holds Blue 0, green 1, Red 2, so index 2 is Red,
            // where insertion order would make it Blue.
            for (const char16_t* c : {u"Red", u"green", u"Blue"})
                SendDlgItemMessageW(dlg, kColours, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c));
            // Index -1 appends without sorting, so S, M and L keep the indexes 0, 1 and 2.
            for (const char16_t* s : {u"S", u"M", u"L"})
                SendDlgItemMessageW(dlg, kSize, CB_INSERTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(s));
            // Starts on M, so a script that selects 0 makes a visible change.
            SendDlgItemMessageW(dlg, kSize, CB_SETCURSEL, 1, 0);
            SetDlgItemTextW(dlg, kName, u"start");
            // TRUE lets the dialog manager focus the first tab stop, which the keyboard test
            // relies on.
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                // Counted before the check below, so refused presses count too.
                form->okCount++;
                char16_t buf[64];
                GetDlgItemTextW(dlg, kName, buf, 64);
                if (buf[0] == u'!') {
                    // A failed check keeps the dialog open.
                    return TRUE;
                }
                // The controls are read before EndDialog, because the window is gone when the
                // modal call returns.
                form->name = buf;
                form->agree = int(IsDlgButtonChecked(dlg, kAgree));
                form->colour = int(SendDlgItemMessageW(dlg, kColours, LB_GETCURSEL, 0, 0));
                form->size = int(SendDlgItemMessageW(dlg, kSize, CB_GETCURSEL, 0, 0));
                form->large = int(IsDlgButtonChecked(dlg, kLarge));
                EndDialog(dlg, IDOK);
                return TRUE;
            }
            // Cancel reads no controls, so the result keeps whatever it held.
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dlg, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

// Supplies the answer when a script runs out with its dialog still open. The context is an int
// that counts the calls, and 77 differs from both IDOK and IDCANCEL, so a test can tell where its
// result came from.
INT_PTR StalledHandler(i32, const char16_t*, void* context) {
    ++*static_cast<int*>(context);
    return 77;
}

// Each test gets a fresh result, but several runs inside one test share it and nothing is reset
// between them.
struct DialogTest : UiTest {
    FormResult result;
    HWND owner = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        form = &result;
        owner = Top();
    }
    void TearDown() override {
        // A dialog message arriving after this would make FormProc dereference null, so dialogs
        // must have ended by now.
        form = nullptr;
        UiTest::TearDown();
    }
    // Queues the script first, since the modal call does not return until the dialog has ended.
    // Values that the script reads are left in its actions, so it must outlive the call. The 42
    // reaches FormProc as the lParam of WM_INITDIALOG.
    INT_PTR Run(DialogScript* script) {
        PushScript(script);
        return DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kFormId), owner, FormProc, 42);
    }
};

// Actions run in order on the live dialog: the first reads the name before the second replaces it,
// hence "start" and not "Ada".
TEST_F(DialogTest, ScriptSetsFieldsPressesOkAndReadsBack) {
    DialogScript script;
    script.actions = {Act(kDlgGetText, kName),      Act(kDlgSetText, kName, 0, u"Ada"),
                      Act(kDlgSetCheck, kAgree, 1), Act(kDlgSelect, kColours, 2),
                      Act(kDlgSelect, kSize, 0),    Act(kDlgSetCheck, kLarge, 1),
                      Act(kDlgGetSelection, kSize), Act(kDlgClick, IDOK)};
    EXPECT_EQ(Run(&script), IDOK);
    EXPECT_EQ(result.initCount, 1);
    EXPECT_EQ(result.param, 42);
    EXPECT_EQ(script.actions[0].outText, u"start");
    // Action 6 reads the size after action 4 has moved it from 1 to 0.
    EXPECT_EQ(script.actions[6].outValue, 0);
    EXPECT_EQ(result.name, u"Ada");
    EXPECT_EQ(result.agree, 1);
    EXPECT_EQ(result.colour, 2); // sorted: Blue, green, Red
    EXPECT_EQ(result.size, 0);
    EXPECT_EQ(result.large, 1);
    EXPECT_FALSE(IsWindow(result.dialog));
    EXPECT_TRUE(IsWindowEnabled(owner));
    // SetUp cleared the log, so this one entry is the dialog itself; its eight actions add none.
    ASSERT_EQ(TestLogCount(), 1u);
    EXPECT_EQ(TestLogEntry(0)->kind, kModalDialog);
    EXPECT_EQ(TestLogEntry(0)->answer, IDOK);
    EXPECT_EQ(TestLogEntry(0)->flags, u32(kFormId));
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRuns) {
    int ownerEnabled = -1;
    DialogScript script;
    DialogAction check = Act(kDlgCall, 0);
    check.context = &ownerEnabled;
    // The context pointer is taken by the output, so the callback reaches the owner through a
    // static.
    static HWND ownerSeen;
    ownerSeen = owner;
    check.callback = [](HWND, void* ctx) { *static_cast<int*>(ctx) = IsWindowEnabled(ownerSeen); };
    script.actions = {check, Act(kDlgClick, IDCANCEL)};
    EXPECT_EQ(Run(&script), IDCANCEL);
    // Sampled by the callback in mid-run, while the next check looks after the return; together
    // they show the owner disabled and then enabled again.
    EXPECT_EQ(ownerEnabled, 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// The first OK meets "!bad", and FormProc returns without EndDialog, so the third action still
// finds that text in the box. The second OK stores "good" and closes, which makes two presses for
// one close.
TEST_F(DialogTest, FailedCheckKeepsTheDialogOpen) {
    DialogScript script;
    script.actions = {Act(kDlgSetText, kName, 0, u"!bad"), Act(kDlgClick, IDOK), Act(kDlgGetText, kName),
                      Act(kDlgSetText, kName, 0, u"good"), Act(kDlgClick, IDOK)};
    EXPECT_EQ(Run(&script), IDOK);
    EXPECT_EQ(result.okCount, 2);
    EXPECT_EQ(script.actions[2].outText, u"!bad");
    EXPECT_EQ(result.name, u"good");
}

// An answer without a script becomes the result at once, and the zero initCount shows that no
// dialog was set up.
TEST_F(DialogTest, DirectResultSkipsTheDialog) {
    TestPushAnswer(kModalDialog, IDCANCEL);
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kFormId), owner, FormProc, 0), IDCANCEL);
    EXPECT_EQ(result.initCount, 0);
}

TEST_F(DialogTest, KeyboardTabEnterAndEscape) {
    DialogScript script;
    // The first tab stop (the name) has the focus; Tab moves to the check
    // box, Space checks it, Enter is the caption's OK.
    script.actions = {Act(kDlgType, 0, 0, u"xy"), Act(kDlgKey, 0, VK_TAB), Act(kDlgKey, 0, VK_SPACE),
                      Act(kDlgKey, 0, VK_RETURN)};
    EXPECT_EQ(Run(&script), IDOK);
    EXPECT_EQ(result.name, u"xy"); // focusing selects all, typing replaces it
    EXPECT_EQ(result.agree, 1);

    DialogScript cancel;
    cancel.actions = {Act(kDlgKey, 0, VK_ESCAPE)};
    EXPECT_EQ(Run(&cancel), IDCANCEL);
}

// Right moves the check from Small to the next button of the group, so Large reads 1 and Small 0.
// The focus has to be placed first, because the arrow acts on the focused button.
TEST_F(DialogTest, ArrowsChooseRadioButtonsWithinTheirGroup) {
    DialogScript script;
    script.actions = {Act(kDlgFocus, kSmall), Act(kDlgKey, 0, VK_RIGHT), Act(kDlgGetCheck, kSmall),
                      Act(kDlgClick, IDOK)};
    EXPECT_EQ(Run(&script), IDOK);
    EXPECT_EQ(result.large, 1);
    EXPECT_EQ(script.actions[2].outValue, 0);
}

TEST_F(DialogTest, CaptionOkAndCloseBoxAnswerForTheDialog) {
    // Taps at offsets from the window's right edge, which is exclusive, hence the 1. With a right
    // edge of 200, OK is tapped at x = 165 and the close box at 189.
    auto tapAt = [](HWND dlg, void* which) {
        RECT wr;
        GetWindowRect(dlg, &wr);
        int x = *static_cast<int*>(which) == 1 ? wr.right - 1 - 20 - 14 : wr.right - 1 - 10;
        TestTap(x, wr.top + 10);
    };
    int ok = 1, close = 2;
    DialogScript viaOk;
    DialogAction a = Act(kDlgCall, 0);
    a.callback = tapAt;
    a.context = &ok;
    // The tap is the only action, so IDOK has to come from the caption and not from a scripted
    // click.
    viaOk.actions = {a};
    EXPECT_EQ(Run(&viaOk), IDOK);

    DialogScript viaClose;
    a.context = &close;
    viaClose.actions = {a};
    EXPECT_EQ(Run(&viaClose), IDCANCEL);

    // A disabled IDOK greys the caption OK: tapping it does nothing.
    int stalls = 0;
    // The dialog is still open when this script runs out, and the handler then supplies 77.
    TestSetMissingAnswerHandler(StalledHandler, &stalls);
    DialogScript disabled;
    DialogAction off = Act(kDlgCall, 0);
    off.callback = [](HWND dlg, void*) { EnableWindow(GetDlgItem(dlg, IDOK), FALSE); };
    a.context = &ok;
    disabled.actions = {off, a};
    EXPECT_EQ(Run(&disabled), 77);
    EXPECT_EQ(stalls, 1);
}

// With no action to close the dialog, the handler's value becomes the result and the window is
// still destroyed.
TEST_F(DialogTest, DialogLeftWaitingInAHeadlessRunFails) {
    int stalls = 0;
    TestSetMissingAnswerHandler(StalledHandler, &stalls);
    DialogScript script;
    script.actions = {Act(kDlgSetText, kName, 0, u"x")};
    EXPECT_EQ(Run(&script), 77);
    EXPECT_EQ(stalls, 1);
    EXPECT_FALSE(IsWindow(result.dialog));
}

TEST_F(DialogTest, MissingTemplateOrUnknownClassGivesMinusOne) {
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(4242), owner, FormProc, 0), -1);
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, nullptr, owner, FormProc, 0), -1);
    DialogScript script;
    PushScript(&script);
    // Here the template exists but names an unknown window class. The call fails before
    // WM_INITDIALOG and leaves the owner enabled.
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kBrokenClassId), owner, FormProc, 0), -1);
    EXPECT_EQ(result.initCount, 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// Items 1 and 2 may share kNoControlId. Item 3 repeats the id 5 of item 0, and the index reported
// is that of the later one, 3.
TEST_F(DialogTest, DuplicateIdsAreRefused) {
    static const DlgItemTemplate items[] = {
        {u"EDIT", 5, WS_VISIBLE, 0, 0, 0, 10, 10, nullptr},
        {u"STATIC", kNoControlId, WS_VISIBLE, 0, 0, 0, 10, 10, nullptr},
        {u"STATIC", kNoControlId, WS_VISIBLE, 0, 0, 0, 10, 10, nullptr},
        {u"BUTTON", 5, WS_VISIBLE, 0, 0, 0, 10, 10, nullptr},
    };
    static const DlgTemplate t = {9999, WS_POPUP, 0, 0, 0, 50, 50, u"", nullptr, 0, items, 4};
    int at = -1;
    EXPECT_EQ(DlgTemplateCheck(t, nullptr, 0, &at), kTemplateDuplicateId);
    EXPECT_EQ(at, 3);
    EXPECT_FALSE(PlatformRegisterDialogTemplate(&t));
    EXPECT_EQ(FindDialogTemplate(9999), nullptr);
    // The lookup yields kForm itself and not a copy, so a registered template has to stay alive.
    EXPECT_EQ(FindDialogTemplate(kFormId), &kForm);
}

TEST_F(DialogTest, MapDialogRectUsesTheDialogFont) {
    static RECT mapped;
    static LONG unitsX;
    DialogScript script;
    DialogAction a = Act(kDlgCall, 0);
    a.callback = [](HWND dlg, void*) {
        // Four horizontal units make one base width and eight vertical units one base height, so
        // this rectangle maps to the base units in pixels.
        RECT r{0, 0, 4, 8};
        MapDialogRect(dlg, &r);
        unitsX = r.right;
        mapped = RECT{0, 0, 128, 110};
        MapDialogRect(dlg, &mapped);
    };
    script.actions = {a, Act(kDlgClick, IDCANCEL)};
    Run(&script);
    EXPECT_GT(unitsX, 2);
    // If the base width were 6 pixels, 128 units would map to 128 * 6 / 4 = 192.
    EXPECT_EQ(mapped.right, MulDiv(128, unitsX, 4));
    RECT none{1, 2, 3, 4};
    // The owner is an ordinary window and not a dialog, so there is no dialog font to map with.
    EXPECT_FALSE(MapDialogRect(owner, &none));
}

// The whole text has to be a number: spaces around it are accepted, but "7x" fails outright
// instead of giving 7. A failure also returns 0, so only the flag tells it from a real zero.
TEST_F(DialogTest, GetDlgItemIntReadsOnlyLeadingDigits) {
    struct Case {
        const char16_t* text;
        BOOL isSigned;
        UINT value;
        BOOL ok;
    };
    const Case cases[] = {
        {u"42", FALSE, 42, TRUE}, {u"  7x", FALSE, 0, FALSE},        {u" 7 ", FALSE, 7, TRUE},
        {u"-5", FALSE, 0, FALSE}, {u"-5", TRUE, UINT(-5), TRUE},     {u"abc", FALSE, 0, FALSE},
        {u"", FALSE, 0, FALSE},   {u"99999999999", FALSE, 0, FALSE},
    };
    HWND edit = Control(owner, WC_EDIT, 0, 50, {0, 0, 50, 20});
    for (const Case& c : cases) {
        SetWindowTextW(edit, c.text);
        // Neither TRUE nor FALSE, so the check below fails if the call leaves the flag unwritten.
        BOOL ok = 2;
        EXPECT_EQ(GetDlgItemInt(owner, 50, &ok, c.isSigned), c.value);
        EXPECT_EQ(ok, c.ok);
    }
    SetDlgItemInt(owner, 50, UINT(-12), TRUE);
    EXPECT_EQ(GetDlgItemInt(owner, 50, nullptr, TRUE), UINT(-12));
}

TEST_F(DialogTest, NestedDialogIsOwnedByTheOuterOne) {
    static INT_PTR inner;
    static bool outerDisabled;
    static HWND outerHwnd;
    DialogScript outer, nested;
    nested.actions = {Act(kDlgCall, 0), Act(kDlgClick, IDCANCEL)};
    nested.actions[0].callback = [](HWND, void*) { outerDisabled = !IsWindowEnabled(outerHwnd); };
    DialogAction open = Act(kDlgCall, 0);
    open.context = &nested;
    open.callback = [](HWND dlg, void* ctx) {
        HWND outerDialog = dlg;
        outerHwnd = dlg;
        // Pushed only now, when the outer dialog is already running its own script, so the nested
        // call is the one to take it.
        PushScript(static_cast<DialogScript*>(ctx));
        // Both dialogs write to the same result through FormProc. The nested WM_INITDIALOG
        // replaces the handle and param and raises initCount, so the outer values are saved and
        // put back.
        FormResult saved = *form;
        inner = DialogBoxParamW(nullptr, MAKEINTRESOURCEW(kFormId), outerDialog, FormProc, 0);
        *form = saved;
        form->dialog = outerDialog;
    };
    outer.actions = {open, Act(kDlgClick, IDOK)};
    EXPECT_EQ(Run(&outer), IDOK);
    EXPECT_EQ(inner, IDCANCEL);
    EXPECT_TRUE(outerDisabled);
}

} // namespace

namespace {

using namespace test_dialogs;

// A COLORREF holds red in its low byte, while screen pixels hold it in the high one: RGB(255, 128,
// 0) is 0x0080FF as a COLORREF and becomes 0xFF8000.
u32 ScreenColour(COLORREF c) { return (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c); }

TEST_F(DialogTest, PaintsInTheSystemColoursWithTheCaptionOk) {
    static u32 face, field, okFace, caption;
    DialogScript script;
    DialogAction look = Act(kDlgCall, 0);
    look.callback = [](HWND dlg, void*) {
        // Paints what is pending now, so the samples below do not read stale pixels.
        UpdateWindow(dlg);
        RECT wr, er;
        GetWindowRect(dlg, &wr);
        GetWindowRect(GetDlgItem(dlg, kName), &er);
        face = TestScreenPixel(wr.left + 3, wr.bottom - 3);
        // Near the right end of the box, away from the short text "start" at its left.
        field = TestScreenPixel(er.right - 4, (er.top + er.bottom) / 2);
        okFace = TestScreenPixel(wr.right - 1 - 20 - 6, wr.top + 5);
        caption = TestScreenPixel(wr.left + 60, wr.top + 3);
    };
    script.actions = {look, Act(kDlgClick, IDCANCEL)};
    EXPECT_EQ(Run(&script), IDCANCEL);
    EXPECT_EQ(face, ScreenColour(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(field, ScreenColour(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(okFace, ScreenColour(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(caption, ScreenColour(GetSysColor(COLOR_ACTIVECAPTION)));
}

} // namespace
