// Property sheets and wizards driven by scripted answers: lazy pages, a
// vetoed page change, OK kept open by a failing page, Cancel, a wizard
// through Next, Back and Finish; the up-down control and the status bar.
#include "tests/platform/ui_fixture.h"

#include <string>
#include <vector>

#include "platform/commctrl.h"

namespace {

using namespace test_dialogs;

// What the two pages report to the test and what the test asks of them. The page records and
// shared hold its address, so a test resets it by assignment and never replaces the object.
struct SharedState {
    std::vector<std::pair<int, UINT>> events; // page index, notification
    std::u16string edit;
    // -1 means that the check box was never read; a button's own states are 0, 1 and 2.
    int check = -1;
    bool vetoLeavingOne = false;
    // WM_INITDIALOG messages for each page; 0 proves that the page was never created.
    int initCount[2] = {0, 0};
};

// Lets the free function PageProc reach the running test's state; it is valid only between SetUp
// and TearDown.
SharedState* shared = nullptr;

std::vector<UINT> notifyCodes;
LRESULT NotifyOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) notifyCodes.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Both pages share one procedure, so they are told apart by their controls: a page without the
// edit box counts as the second.
int PageIndex(HWND page) { return GetDlgItem(page, kPageEdit) != nullptr ? 0 : 1; }

// Dialog procedure of both pages: logs each notification, saves the page's control when the page
// is left, and can refuse to be left.
INT_PTR PageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* record = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
        // A sheet page gets its own page record in WM_INITDIALOG, and the lParam set in SetUp must
        // arrive inside it.
        EXPECT_EQ(record->lParam, reinterpret_cast<LPARAM>(shared));
        shared->initCount[PageIndex(page)]++;
        return TRUE;
    }
    if (message != WM_NOTIFY) return FALSE;
    auto* nm = reinterpret_cast<const NMHDR*>(lParam);
    int index = PageIndex(page);
    // Logged before the answer is worked out, so a refused page change is counted too.
    shared->events.push_back({index, nm->code});
    LONG_PTR result = 0;
    if (nm->code == PSN_KILLACTIVE) {
        if (index == 0) {
            char16_t buf[64];
            GetDlgItemTextW(page, kPageEdit, buf, 64);
            shared->edit = buf;
            // A nonzero answer to PSN_KILLACTIVE keeps the page active. The text is stored first,
            // so edit holds even a refused value.
            if (shared->vetoLeavingOne || shared->edit == u"bad") result = 2;
        } else {
            shared->check = int(IsDlgButtonChecked(page, kPageCheck));
        }
    }
    if (nm->code == PSN_SETACTIVE && index == 1 && GetParent(page) != nullptr) {
        HWND sheet = GetParent(page);
        // Only a wizard has a Next button, so a plain sheet is not sent wizard messages. The
        // second page is the last one and offers Back and Finish instead.
        if (GetDlgItem(sheet, IDC_PS_NEXT) != nullptr)
            SendMessageW(sheet, PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
    }
    // The return value only says that the message was handled; the answer itself goes through
    // DWL_MSGRESULT. It is written for each notification, so an earlier refusal cannot linger.
    SetWindowLongW(page, DWL_MSGRESULT, result);
    return TRUE;
}

// Prepares a sheet of two pages that each test may change before showing it. The header points to
// pages, so both are members and outlive the call.
struct SheetTest : UiTest {
    SharedState state;
    PROPSHEETPAGEW pages[2]{};
    PROPSHEETHEADERW header{};
    HWND owner = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        shared = &state;
        owner = Top();
        const int ids[2] = {kPageOneId, kPageTwoId};
        const char16_t* titles[2] = {u"First", u"Second"};
        for (int i = 0; i < 2; i++) {
            pages[i].dwSize = sizeof(PROPSHEETPAGEW);
            pages[i].dwFlags = PSP_USETITLE;
            pages[i].pszTemplate = MAKEINTRESOURCEW(uintptr_t(ids[i]));
            pages[i].pszTitle = titles[i];
            pages[i].pfnDlgProc = PageProc;
            pages[i].lParam = reinterpret_cast<LPARAM>(&state);
        }
        header.dwSize = sizeof(header);
        // PSH_PROPSHEETPAGE says that ppsp is an array of page records and not of page handles.
        header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
        header.hwndParent = owner;
        header.pszCaption = u"Sheet";
        header.nPages = 2;
        header.ppsp = pages;
    }
    void TearDown() override {
        shared = nullptr;
        UiTest::TearDown();
    }
    // How often a page got a notification, refused ones included.
    int Count(int page, UINT code) {
        int n = 0;
        for (auto& e : state.events)
            if (e.first == page && e.second == code) n++;
        return n;
    }
};

TEST_F(SheetTest, UnshownPagesAreNeverCreated) {
    DialogScript script;
    script.actions = {Act(kDlgSetText, kPageEdit, 0, u"kept"), Act(kDlgClick, IDOK)};
    // Queues the script's address. Results are written back into its actions, so it must stay
    // alive until PropertySheetW returns.
    PushScript(&script, kModalPropertySheet);
    EXPECT_EQ(PropertySheetW(&header), 1);
    EXPECT_EQ(state.initCount[0], 1);
    // The second page was never visited, so OK must not create it just to ask it.
    EXPECT_EQ(state.initCount[1], 0);
    EXPECT_EQ(state.edit, u"kept");
    EXPECT_EQ(Count(0, PSN_SETACTIVE), 1);
    EXPECT_EQ(Count(0, PSN_KILLACTIVE), 1);
    EXPECT_EQ(Count(0, PSN_APPLY), 1);
    // The owner is disabled while the modal sheet is open and must be usable again afterwards.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// Tabs that do not fit in one row beside each other go on in further rows:
// a tap reaches every one of them, none runs past the sheet's right edge,
// and the page and the buttons move down below the rows.
TEST_F(SheetTest, TabsThatDoNotFitWrapIntoRowsAndStayReachable) {
    PROPSHEETPAGEW many[6]{};
    const char16_t* titles[6] = {u"Number formats", u"Alignment of text", u"Font and colour",
                                 u"Borders and lines", u"Patterns and fills", u"Protection of cells"};
    for (int i = 0; i < 6; i++) {
        // The six pages take turns with the two templates but are separate windows, so their
        // handles tell them apart.
        many[i] = pages[i % 2];
        many[i].pszTitle = titles[i];
    }
    header.nPages = 6;
    header.ppsp = many;
    // Inside this test the name hides the fixture's Seen() function.
    struct Seen {
        std::vector<bool> reached = std::vector<bool>(6, false);
        int pageTop = 0, okTop = 0, clientWidth = 0, pageRight = 0;
    } seen;
    // The sheet exists only while PropertySheetW runs, so the callback measures it from within and
    // leaves the figures in seen for the checks afterwards.
    DialogAction scan = Act(kDlgCall, 0);
    scan.context = &seen;
    scan.callback = [](HWND sheet, void* context) {
        auto* v = static_cast<Seen*>(context);
        RECT client;
        GetClientRect(sheet, &client);
        v->clientWidth = client.right;
        const auto pageRect = [sheet] {
            RECT r;
            GetWindowRect(reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)), &r);
            // Turns the screen rectangle into the sheet's client coordinates, its two corners
            // passed as 2 points.
            MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        const RECT page = pageRect();
        v->pageTop = page.top;
        v->pageRight = page.right;
        RECT ok;
        GetWindowRect(GetDlgItem(sheet, IDOK), &ok);
        MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&ok), 2);
        v->okTop = ok.top;
        // Taps the whole strip above the page in a grid of 4 by 3 pixels, so no tab larger than
        // that can be missed.
        for (int y = 1; y < page.top; y += 3)
            for (int x = 0; x < client.right; x += 4) {
                SendMessageW(sheet, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                HWND now = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                // The tap gives only a page window. Its index is found by selecting the pages one
                // after another until the same window is current.
                for (int i = 0; i < 6; i++) {
                    SendMessageW(sheet, PSM_SETCURSEL, WPARAM(i), 0);
                    if (reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == now)
                        v->reached[size_t(i)] = true;
                    if (reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == now) break;
                }
                // Back to the first page before the next tap, so a tap that hits no tab reads as
                // page 0 and not as the page selected last.
                SendMessageW(sheet, PSM_SETCURSEL, 0, 0);
            }
    };
    DialogScript script;
    script.actions = {scan, Act(kDlgClick, IDCANCEL)};
    PushScript(&script, kModalPropertySheet);
    PropertySheetW(&header);
    for (int i = 0; i < 6; i++) EXPECT_TRUE(seen.reached[size_t(i)]) << i;
    EXPECT_LE(seen.pageRight, seen.clientWidth);
    EXPECT_GT(seen.pageTop, 40); // below more than one row of tabs
    EXPECT_GT(seen.okTop, seen.pageTop);
}

TEST_F(SheetTest, VetoedPageChangeKeepsThePage) {
    state.vetoLeavingOne = true;
    // The callback captures nothing, so its result goes into a static, which is reset here for
    // each run.
    static bool sawPageTwo;
    sawPageTwo = false;
    DialogScript script;
    DialogAction look = Act(kDlgCall, 0);
    // The check box is found only if the second page has become current.
    look.callback = [](HWND sheet, void*) { sawPageTwo = DialogScriptItem(sheet, kPageCheck) != nullptr; };
    script.actions = {Act(kDlgPage, 0, 1), look, Act(kDlgClick, IDCANCEL)};
    PushScript(&script, kModalPropertySheet);
    EXPECT_EQ(PropertySheetW(&header), 0);
    EXPECT_FALSE(sawPageTwo);
    // The refusal comes before the new page is created, not after.
    EXPECT_EQ(state.initCount[1], 0);
    EXPECT_EQ(Count(0, PSN_QUERYCANCEL), 1);
    EXPECT_EQ(Count(0, PSN_RESET), 1);

    // Allowed, the change creates the second page; OK asks only the current one.
    state = SharedState{};
    DialogScript go;
    go.actions = {Act(kDlgPage, 0, 1), Act(kDlgSetCheck, kPageCheck, 2), Act(kDlgClick, IDOK)};
    PushScript(&go, kModalPropertySheet);
    EXPECT_EQ(PropertySheetW(&header), 1);
    EXPECT_EQ(state.initCount[1], 1);
    // 2 is the indeterminate state of a check box, which cannot be confused with the unread -1 or
    // a plain tick.
    EXPECT_EQ(state.check, 2);
    // The one event is from leaving for the second page; a second would mean that OK had asked the
    // first page again.
    EXPECT_EQ(Count(0, PSN_KILLACTIVE), 1);
    EXPECT_EQ(Count(1, PSN_SETACTIVE), 1);
}

TEST_F(SheetTest, FailingPageKeepsTheSheetOpenOnOk) {
    DialogScript script;
    // PageProc refuses to leave while the text is "bad", so the first OK must not close the sheet.
    // The actions after it can run only if it is still open, and the second OK closes it.
    script.actions = {Act(kDlgSetText, kPageEdit, 0, u"bad"), Act(kDlgClick, IDOK), Act(kDlgGetText, kPageEdit),
                      Act(kDlgSetText, kPageEdit, 0, u"fine"), Act(kDlgClick, IDOK)};
    PushScript(&script, kModalPropertySheet);
    EXPECT_EQ(PropertySheetW(&header), 1);
    EXPECT_EQ(script.actions[2].outText, u"bad");
    EXPECT_EQ(state.edit, u"fine");
}

TEST_F(SheetTest, StartPageIsClampedAndDirectAnswersSkipTheSheet) {
    // Past the end of two pages, so the sheet opens on the last one, index 1.
    header.nStartPage = 7;
    DialogScript script;
    script.actions = {Act(kDlgGetCheck, kPageCheck), Act(kDlgClick, IDOK)};
    PushScript(&script, kModalPropertySheet);
    EXPECT_EQ(PropertySheetW(&header), 1);
    EXPECT_EQ(script.actions[0].outValue, 0); // the check box exists: page two
    EXPECT_EQ(state.initCount[0], 0);
    // An answer without a script gives the result at once, with no sheet to drive.
    TestPushAnswer(kModalPropertySheet, 0);
    EXPECT_EQ(PropertySheetW(&header), 0);
    header.nPages = 0;
    // A sheet without pages is an error, -1, and not a cancel, 0; no answer is queued for this
    // call.
    EXPECT_EQ(PropertySheetW(&header), -1);
}

TEST_F(SheetTest, WizardGoesNextBackAndFinish) {
    header.dwFlags |= PSH_WIZARD;
    static std::vector<int> visibleNext;
    visibleNext.clear();
    DialogAction look = Act(kDlgCall, 0);
    look.callback = [](HWND sheet, void*) {
        visibleNext.push_back(IsWindowVisible(GetDlgItem(sheet, IDC_PS_NEXT)) ? 1 : 0);
    };
    DialogScript script;
    // Runs first page, second, back to the first, second again, then Finish. That makes two
    // PSN_WIZNEXT and one PSN_WIZBACK, and Next is seen shown on the first page and hidden on the
    // second.
    script.actions = {look,
                      Act(kDlgClick, IDC_PS_NEXT),
                      look,
                      Act(kDlgClick, IDC_PS_BACK),
                      Act(kDlgGetText, kPageEdit),
                      Act(kDlgSetText, kPageEdit, 0, u"w"),
                      Act(kDlgClick, IDC_PS_NEXT),
                      Act(kDlgClick, IDC_PS_FINISH)};
    PushScript(&script, kModalPropertySheet);
    EXPECT_EQ(PropertySheetW(&header), 1);
    EXPECT_EQ(visibleNext, (std::vector<int>{1, 0}));
    EXPECT_EQ(Count(0, PSN_WIZNEXT), 2);
    EXPECT_EQ(Count(1, PSN_WIZBACK), 1);
    EXPECT_EQ(Count(1, PSN_WIZFINISH), 1);
    EXPECT_EQ(state.initCount[0], 1); // created once, kept while hidden
    // Typed after going back, so the value was stored when the first page was left for the second
    // time.
    EXPECT_EQ(state.edit, u"w");
}

TEST_F(SheetTest, UpDownStepsItsBuddyWithinANegativeRange) {
    HWND edit = Control(owner, WC_EDIT, 0, 60, {10, 10, 60, 20});
    HWND ud = Control(owner, UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 61, {0, 0, 12, 20});
    SendMessageW(ud, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    // The range packs the maximum in the low word and the minimum in the high word. The casts keep
    // the sign within 16 bits: -90 travels as 65446 and is read back through i16.
    SendMessageW(ud, UDM_SETRANGE, 0, MAKELPARAM(WORD(i16(90)), WORD(i16(-90))));
    SendMessageW(ud, UDM_SETPOS, 0, MAKELPARAM(WORD(i16(-89)), 0));
    char16_t buf[16];
    GetWindowTextW(edit, buf, 16);
    EXPECT_EQ(std::u16string(buf), u"-89");
    RECT r;
    GetWindowRect(ud, &r);
    // The lower arrow twice: -90, and it stays there.
    Seen().clear();
    // Three pixels above the bottom edge, which is on the lower arrow.
    TestTap((r.left + r.right) / 2, r.bottom - 3);
    TestTap((r.left + r.right) / 2, r.bottom - 3);
    Pump();
    GetWindowTextW(edit, buf, 16);
    EXPECT_EQ(std::u16string(buf), u"-90");
    std::vector<UINT> scrolls = SeenOf(owner, WM_VSCROLL);
    // The second tap moves nothing, since -90 is the minimum, but the owner is still told.
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(LOWORD(scrolls[0]), SB_THUMBPOSITION);
    EXPECT_EQ(i16(HIWORD(scrolls[0])), -90);
    // A typed number is where the next step starts.
    SetWindowTextW(edit, u"10");
    TestTap((r.left + r.right) / 2, r.top + 2);
    Pump();
    GetWindowTextW(edit, buf, 16);
    EXPECT_EQ(std::u16string(buf), u"11");
    EXPECT_EQ(i16(LOWORD(SendMessageW(ud, UDM_GETPOS, 0, 0))), 11);
    // With UDS_ARROWKEYS the arrows typed into the buddy step it.
    HWND other = Control(owner, WC_EDIT, 0, 62, {10, 40, 60, 20});
    HWND keyed = Control(owner, UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS, 63, {80, 40, 12, 20});
    SendMessageW(keyed, UDM_SETBUDDY, reinterpret_cast<WPARAM>(other), 0);
    // Unlike UDM_SETRANGE, the 32-bit message takes the minimum in wParam and the maximum in
    // lParam.
    SendMessageW(keyed, UDM_SETRANGE32, 0, 300);
    SendMessageW(keyed, UDM_SETPOS32, 0, 299);
    // The keys go to the focused window, so the buddy needs the focus, not the up-down control.
    SetFocus(other);
    TestTypeKey(VK_UP, false, false);
    TestTypeKey(VK_UP, false, false);
    TestTypeKey(VK_DOWN, false, false);
    Pump();
    GetWindowTextW(other, buf, 16);
    // 299 goes up to 300, stays there at the second Up, and comes down to 299. Without the limit
    // the result would be 300.
    EXPECT_EQ(std::u16string(buf), u"299");
    // The buddy outlives its control. Afterwards an arrow key must be an ordinary key in the edit
    // box and leave the 5 alone.
    DestroyWindow(keyed);
    SetWindowTextW(other, u"5");
    TestTypeKey(VK_UP, false, false);
    Pump();
    GetWindowTextW(other, buf, 16);
    EXPECT_EQ(std::u16string(buf), u"5");
}

TEST_F(SheetTest, StatusBarPartsTextsAndDoubleTap) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_BAR_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    RegisterRecording(u"NotifyOwner", 0, 0, NotifyOwnerProc);
    // Replaces the owner from SetUp with a window whose procedure collects WM_NOTIFY codes.
    owner = Top(0, 0, 320, 240, u"NotifyOwner");
    HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, owner,
                               reinterpret_cast<void*>(intptr_t(11)), nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    RECT wr;
    GetWindowRect(bar, &wr);
    // Created with no size at all, the bar places itself along the bottom of its parent, which is
    // 240 high.
    EXPECT_EQ(wr.bottom, 240);
    EXPECT_GT(wr.bottom - wr.top, 10);
    // Right edges of the parts; -1 runs the last one to the end of the bar.
    const int edges[3] = {100, 200, -1};
    EXPECT_TRUE(SendMessageW(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges)));
    SendMessageW(bar, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(u"Ready"));
    char16_t buf[16];
    // The low word of the result is the text's length, so it is cut out before comparing.
    EXPECT_EQ(LOWORD(SendMessageW(bar, SB_GETTEXTW, 2, reinterpret_cast<LPARAM>(buf))), 5);
    EXPECT_EQ(std::u16string(buf), u"Ready");
    // Three parts are numbered 0 to 2, so 3 is refused.
    EXPECT_FALSE(SendMessageW(bar, SB_SETTEXTW, 3, reinterpret_cast<LPARAM>(u"x")));
    notifyCodes.clear();
    TestTap(150, wr.top + 3);
    TestTap(150, wr.top + 3);
    Pump();
    // The second tap on the same spot is reported as a double click in place of another click, not
    // in addition to it.
    EXPECT_EQ(notifyCodes, (std::vector<UINT>{NM_CLICK, NM_DBLCLK}));
}

} // namespace
