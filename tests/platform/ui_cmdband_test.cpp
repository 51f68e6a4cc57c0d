// Command bands and command bars: bands in rows, the menu bar and its
// popups, buttons with states, drop-down buttons, adornments, hiding a band
// and moving one by its gripper, with the layout read back.
#include "tests/platform/ui_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cmdband.h"
#include "platform/commctrl.h"

namespace {

// Drives a command-bands control inside a main window through messages and injected pointer input,
// then reads back its layout, notifications and pixels. MainProc, the parent's window procedure,
// collects notification codes and opened popup menus in two file-wide vectors and passes messages
// on to the shared recorder behind Seen(). The fixture empties the vectors before it builds the
// window, and tests empty the log they need just before the action they measure. Injected input is
// followed by Pump() before a result is read. The last test builds its own window and compares
// button images as they appear on the screen.
std::vector<UINT> notifies;
std::vector<HMENU> popups;
// Copies the code out of the notification header at once, because the header belongs to the sender
// and is valid during the call. WM_CLOSE is logged here and answered with 0, so default handling
// does not destroy the window and a test can go on using it after tapping the close button.
LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) notifies.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    if (message == WM_INITMENUPOPUP) popups.push_back(reinterpret_cast<HMENU>(wParam));
    if (message == WM_CLOSE) {
        Seen().push_back(SeenMessage{hwnd, message, wParam, lParam});
        return 0;
    }
    return RecordingProc(hwnd, message, wParam, lParam);
}

// Sets up three bands for each test: the menu bar at index 0 with id 1, the Standard bar at index
// 1 with id 7, and the formula band at index 2 with id 9, whose child is an edit control. Ids
// differ from indexes so that a test can tell a lookup by id from one by position.
struct BandTest : UiTest {
    HWND main = nullptr;
    HWND bands = nullptr;
    HWND edit = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        notifies.clear();
        popups.clear();
        // The window class has to be registered before Top can create a window of it.
        RegisterRecording(u"Main", 0, 0, MainProc);
        main = Top(0, 0, 320, 240, u"Main");
        INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_BAR_CLASSES | ICC_COOL_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&icc));
        bands = CommandBands_Create(nullptr, main, 8, 0, nullptr);
        ASSERT_NE(bands, nullptr);
        // The edit starts as a child of the main window; adding it to a band makes the bands
        // control its parent, which the first test checks.
        edit = Control(main, WC_EDIT, ES_MULTILINE, 3, {0, 0, 10, 10});
        REBARBANDINFOW info[3]{};
        const UINT ids[3] = {1, 7, 9};
        const UINT styles[3] = {RBBS_NOGRIPPER, 0x85, 0x85};
        for (int i = 0; i < 3; i++) {
            info[i].cbSize = sizeof(REBARBANDINFOW);
            info[i].fMask = RBBIM_ID | RBBIM_STYLE | RBBIM_SIZE;
            info[i].wID = ids[i];
            info[i].fStyle = styles[i];
            info[i].cx = 320;
        }
        // Just the third band brings its own child window, so the child mask bits are added to it
        // alone. The other two hold command bars, which the tests fetch with
        // CommandBands_GetCommandBar.
        info[2].fMask |= RBBIM_CHILD | RBBIM_CHILDSIZE;
        info[2].hwndChild = edit;
        info[2].cyMinChild = 22;
        ASSERT_TRUE(CommandBands_AddBands(bands, nullptr, 3, info));
    }
    // Takes a position, not an id, and positions shift when a band is moved. The mask tells the
    // control which members to fill in, so the style has to be asked for.
    UINT StyleOf(int index) {
        REBARBANDINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_STYLE | RBBIM_ID;
        SendMessageW(bands, RB_GETBANDINFOW, WPARAM(index), reinterpret_cast<LPARAM>(&info));
        return info.fStyle;
    }
};

TEST_F(BandTest, BandsStackInRowsAndReportTheirHeight) {
    EXPECT_EQ(SendMessageW(bands, RB_GETBANDCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(bands, RB_GETROWCOUNT, 0, 0), 3);
    int height = int(SendMessageW(bands, RB_GETBARHEIGHT, 0, 0));
    EXPECT_EQ(int(CommandBands_Height(bands)), height);
    RECT wr;
    GetWindowRect(bands, &wr);
    EXPECT_EQ(wr.bottom - wr.top, height);
    EXPECT_EQ(GetParent(edit), bands);
    // Hiding the Standard band changes the height and tells the parent.
    notifies.clear();
    // Messages address bands by position, so the id is translated first. An id that no band has
    // gives -1.
    int standard = int(SendMessageW(bands, RB_IDTOINDEX, 7, 0));
    EXPECT_EQ(standard, 1);
    EXPECT_EQ(SendMessageW(bands, RB_IDTOINDEX, 99, 0), -1);
    SendMessageW(bands, RB_SHOWBAND, WPARAM(standard), FALSE);
    EXPECT_LT(int(SendMessageW(bands, RB_GETBARHEIGHT, 0, 0)), height);
    // The whole vector is compared, so hiding a band has to send exactly one notification and no
    // other kind.
    EXPECT_EQ(notifies, (std::vector<UINT>{RBN_HEIGHTCHANGE}));
    // A hidden band keeps its position and can still be queried; it is marked by a style bit and
    // not removed.
    EXPECT_EQ(StyleOf(standard) & RBBS_HIDDEN, RBBS_HIDDEN);
}

TEST_F(BandTest, MenuBarTracksItsPopupsOnTheOwner) {
    // Both popups share one item array, so command 111 exists in each. The popup handle recorded
    // below tells which one opened.
    static const MenuTemplateItem file[] = {{MF_STRING, 110, u"X", nullptr, 0}, {MF_STRING, 111, u"X", nullptr, 0}};
    static const MenuTemplateItem bar[] = {{MF_POPUP, 0, u"File", file, 2}, {MF_POPUP, 0, u"Edit", file, 2}};
    ASSERT_TRUE(PlatformRegisterMenuTemplate(100, bar, 2));
    HWND menuBar = CommandBands_GetCommandBar(bands, 0);
    ASSERT_TRUE(CommandBar_InsertMenubar(menuBar, nullptr, 100, 0));
    HMENU menu = CommandBar_GetMenu(menuBar, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(CommandBar_GetMenu(menuBar, 0), menu); // the same handle every time
    RECT r;
    GetWindowRect(menuBar, &r);
    Seen().clear();
    // The answer is queued before the tap, so that it is waiting when the popup opens and asks for
    // a choice.
    TestPushAnswer(kModalPopupMenu, 111);
    TestTap(r.left + 8, r.top + 8);
    Pump();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], GetSubMenu(menu, 0));
    // A menu command carries 0 in the place where a control puts its notification code.
    EXPECT_EQ(CountCommand(main, 111, 0), 1);
    EXPECT_TRUE(DrawMenuBar(main));
}

TEST_F(BandTest, ButtonsSendCommandsAndKeepTheirStates) {
    HWND standard = CommandBands_GetCommandBar(bands, 1);
    // The return value is the index of the first image added. It is 0 for an empty bar, which is
    // why the STD_ constants can serve directly as image indexes below.
    ASSERT_EQ(CommandBar_AddBitmap(standard, HINST_COMMCTRL, IDB_STD_SMALL_COLOR, 15, 16, 16), 0);
    // The members in use are image, command id, state and style. The undo button starts with state
    // 0 and is therefore disabled until TB_ENABLEBUTTON sets the enabled bit.
    TBBUTTON buttons[4] = {
        {STD_FILENEW, 110, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0},
        {0, 0, 0, TBSTYLE_SEP, {}, 0, 0},
        {STD_UNDO, 130, 0, TBSTYLE_BUTTON, {}, 0, 0},
        {STD_PASTE, 477, TBSTATE_ENABLED, TBSTYLE_DROPDOWN, {}, 0, 0},
    };
    ASSERT_TRUE(CommandBar_AddButtons(standard, 4, buttons));
    // Three texts serve four entries because the separator takes none, so the third text belongs
    // to the fourth entry, command 477.
    const LPCWSTR tips[] = {u"New", u"Undo", u"Fill Color"};
    ASSERT_TRUE(CommandBar_AddToolTips(standard, 3, tips));
    char16_t tip[16];
    CommandBar_GetToolTip(standard, 477, tip, 16);
    EXPECT_EQ(std::u16string(tip), u"Fill Color");
    EXPECT_EQ(SendMessageW(standard, TB_GETSTATE, 130, 0), 0);
    SendMessageW(standard, TB_ENABLEBUTTON, 130, TRUE);
    EXPECT_EQ(SendMessageW(standard, TB_GETSTATE, 130, 0), TBSTATE_ENABLED);
    EXPECT_EQ(SendMessageW(standard, TB_GETSTATE, 999, 0), -1);
    RECT br, wr;
    // TB_GETRECT takes a command id and answers in the bar's own coordinates. The bar's window
    // position is added below to get the screen point that a tap needs.
    ASSERT_TRUE(SendMessageW(standard, TB_GETRECT, 110, reinterpret_cast<LPARAM>(&br)));
    GetWindowRect(standard, &wr);
    Seen().clear();
    TestTap(wr.left + (br.left + br.right) / 2, wr.top + (br.top + br.bottom) / 2);
    Pump();
    EXPECT_EQ(CountCommand(main, 110, BN_CLICKED), 1);
    // The arrow of a drop-down button asks the owner to drop its picker.
    ASSERT_TRUE(SendMessageW(standard, TB_GETRECT, 477, reinterpret_cast<LPARAM>(&br)));
    notifies.clear();
    // Three pixels inside the right edge is on the arrow and not on the button's face.
    TestTap(wr.left + br.right - 3, wr.top + (br.top + br.bottom) / 2);
    Pump();
    EXPECT_EQ(notifies, (std::vector<UINT>{TBN_DROPDOWN}));
    // Holding a button shows its tooltip until the tap ends.
    SendMessageW(standard, TB_GETRECT, 110, reinterpret_cast<LPARAM>(&br));
    // The press is sent without a release. The first Pump delivers it so that the holding time
    // starts to run, and the Pump after the sleep lets the tooltip appear.
    TestInjectPointer(kPointerDown, wr.left + (br.left + br.right) / 2, wr.top + 5);
    Pump();
    Sleep(700);
    Pump();
    HWND tipWindow = FindWindowW(u"GridmoorTip", nullptr);
    ASSERT_NE(tipWindow, nullptr);
    char16_t shown[16];
    GetWindowTextW(tipWindow, shown, 16);
    EXPECT_EQ(std::u16string(shown), u"New");
    TestInjectPointer(kPointerUp, wr.left + (br.left + br.right) / 2, wr.top + 5);
    Pump();
    EXPECT_EQ(FindWindowW(u"GridmoorTip", nullptr), nullptr);
    // A disabled button ignores taps.
    SendMessageW(standard, TB_ENABLEBUTTON, 110, FALSE);
    // The press and release just made on this same button may have left a command in the log, so
    // it is emptied before the count.
    Seen().clear();
    SendMessageW(standard, TB_GETRECT, 110, reinterpret_cast<LPARAM>(&br));
    TestTap(wr.left + (br.left + br.right) / 2, wr.top + (br.top + br.bottom) / 2);
    Pump();
    EXPECT_EQ(CountCommand(main, 110, BN_CLICKED), 0);
}

TEST_F(BandTest, AdornmentsCloseAndAskForHelp) {
    ASSERT_TRUE(CommandBands_AddAdornments(bands, nullptr, 11, nullptr));
    RECT wr;
    GetWindowRect(bands, &wr);
    Seen().clear();
    TestTap(wr.right - 10, wr.top + 10);
    Pump();
    EXPECT_EQ(CountSeen(main, WM_CLOSE), 1);
    // MainProc swallowed the close message, so the bar is still there for this second tap.
    TestTap(wr.right - 10 - 40, wr.top + 10); // close, OK, then help leftwards
    Pump();
    EXPECT_EQ(CountSeen(main, WM_HELP), 1);
}

TEST_F(BandTest, DraggingABandByItsGripperMovesIt) {
    REBARBANDINFOW info{};
    info.cbSize = sizeof(info);
    // Drag the formula band (third row) up into the first row, after the menu.
    SendMessageW(bands, RB_SHOWBAND, 0, TRUE);
    RECT wr;
    GetWindowRect(bands, &wr);
    // Measured before the drag, since it both locates the last row and is compared with the
    // smaller height afterwards.
    int height = int(CommandBands_Height(bands));
    notifies.clear();
    // The formula band's gripper lies at the left of the last row.
    TestInjectPointer(kPointerDown, wr.left + 3, wr.top + height - 6);
    Pump();
    TestInjectPointer(kPointerMove, wr.left + 300, wr.top + 5);
    TestInjectPointer(kPointerUp, wr.left + 300, wr.top + 5);
    Pump();
    // The order by id is now 1, 9, 7. The moved band has lost its break style and shares the first
    // row with the menu, which leaves two rows instead of three.
    EXPECT_EQ(SendMessageW(bands, RB_IDTOINDEX, 9, 0), 1);
    EXPECT_EQ(StyleOf(1) & RBBS_BREAK, 0u);
    EXPECT_EQ(SendMessageW(bands, RB_GETROWCOUNT, 0, 0), 2);
    EXPECT_LT(int(CommandBands_Height(bands)), height);
    // The drag as a whole reports one height change, not one for each pointer step.
    EXPECT_EQ(notifies, (std::vector<UINT>{RBN_HEIGHTCHANGE}));
    COMMANDBANDSRESTOREINFO restore{};
    restore.cbSize = sizeof(restore);
    // Index 2 now holds the Standard band, pushed down by the move. It still begins a row of its
    // own and has kept the width of 320 it was added with.
    ASSERT_TRUE(CommandBands_GetRestoreInformation(bands, 2, &restore));
    EXPECT_EQ(restore.wID, 7u);
    EXPECT_EQ(restore.fStyle & RBBS_BREAK, RBBS_BREAK);
    EXPECT_EQ(restore.cxRestored, 320u);
}

} // namespace

namespace {

using Image = std::vector<u32>;

// The 16 x 16 pixels a button of the bar shows, as painted on the screen.
Image ButtonImage(HWND bar, int command) {
    RECT br, wr;
    SendMessageW(bar, TB_GETRECT, WPARAM(command), reinterpret_cast<LPARAM>(&br));
    GetWindowRect(bar, &wr);
    Image image;
    // Pixels are stored row by row, so (x, y) is at y * 16 + x; the mirror check between undo and
    // redo depends on this. The inset of 3 skips the button's edge.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            image.push_back(TestScreenPixel(wr.left + br.left + 3 + x, wr.top + br.top + 3 + y));
    return image;
}

// Counts differing pixels by position. The first image sets the length, so the second has to be at
// least as long; the images compared here have 256 pixels each.
int Differences(const Image& a, const Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); i++) n += a[i] != b[i];
    return n;
}

// A COLORREF keeps red in its lowest byte, while the screen pixels keep blue there. RGB(1, 2, 3)
// is 0x030201 as a COLORREF and becomes 0x010203.
u32 Screen(COLORREF c) { return (u32(GetRValue(c)) << 16) | (u32(GetGValue(c)) << 8) | GetBValue(c); }

} // namespace

// Every standard image is a picture of its own: drawn (not the blank face,
// not the old framed letter placeholder), unlike every other image, and
// greyed when its button is disabled.
TEST_F(UiTest, StandardImagesAreDistinctPicturesWithGreyedForms) {
    RegisterRecording(u"Wide", 0, 0, RecordingProc);
    HWND main = Top(0, 0, 300, 80, u"Wide");
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    // Two bars, one under the other, hold the fifteen images side by side.
    HWND bars[2];
    // Row 0 takes images 0 to 7 and row 1 takes 8 to 14, the minimum stopping at the fifteenth.
    // Each bar needs its own copy of the bitmap before buttons can refer to it. Command 1000 + i
    // belongs to image i on either bar.
    for (int row = 0; row < 2; row++) {
        bars[row] = CommandBar_Create(nullptr, main, 20 + row);
        ASSERT_NE(bars[row], nullptr);
        MoveWindow(bars[row], 0, row * 30, 280, 24, TRUE);
        ASSERT_EQ(CommandBar_AddBitmap(bars[row], HINST_COMMCTRL, IDB_STD_SMALL_COLOR, 15, 16, 16), 0);
        std::vector<TBBUTTON> buttons;
        for (int i = row * 8; i < std::min(15, row * 8 + 8); i++)
            buttons.push_back({i, 1000 + i, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0});
        ASSERT_TRUE(CommandBar_AddButtons(bars[row], UINT(buttons.size()), buttons.data()));
    }
    auto barOf = [&](int i) { return bars[i / 8]; };
    // Forces the painting now, because the images are read from the screen and not from the
    // control.
    UpdateWindow(main);
    const u32 face = Screen(GetSysColor(COLOR_BTNFACE));
    std::vector<Image> shown;
    for (int i = 0; i < 15; i++) shown.push_back(ButtonImage(barOf(i), 1000 + i));
    // The placeholders the images replace: a letter in a coloured square.
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, canvas);
    for (int i = 0; i < 15; i++) {
        int drawn = 0;
        for (u32 p : shown[size_t(i)]) drawn += p != face;
        EXPECT_GE(drawn, 20) << "image " << i << " is nearly blank";
        RECT all{0, 0, 16, 16}, r{2, 2, 14, 14};
        FillRect(mem, &all, GetSysColorBrush(COLOR_BTNFACE));
        // The arithmetic stays within a byte for each index: image 14 gives 40 + 182 = 222, 90 +
        // 518 % 120 = 128 and 200 - 126 = 74.
        HBRUSH b = CreateSolidBrush(RGB(u8(40 + i * 13), u8(90 + (i * 37) % 120), u8(200 - i * 9)));
        FrameRect(mem, &r, b);
        // Each turn creates a brush, so each turn has to delete it. The system colour brush used
        // for filling belongs to the system and is left alone.
        DeleteObject(b);
        SetBkMode(mem, TRANSPARENT);
        SetTextColor(mem, GetSysColor(COLOR_BTNTEXT));
        // The string holds one letter for each image. DT_NOPREFIX is needed for image 5, whose "&"
        // would otherwise be taken as a mnemonic mark and not drawn.
        DrawTextW(mem, &u"XCPU?&NOS?$?#?!"[i], 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        Image placeholder;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) placeholder.push_back(Screen(GetPixel(mem, x, y)));
        EXPECT_GE(Differences(shown[size_t(i)], placeholder), 40) << "image " << i << " looks like its placeholder";
        // Comparing with earlier images covers each pair once, 105 pairs for fifteen images.
        for (int j = 0; j < i; j++)
            EXPECT_GE(Differences(shown[size_t(i)], shown[size_t(j)]), 12) << "images " << i << " and " << j;
    }
    // Redo is Undo turned round.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            EXPECT_EQ(shown[4][size_t(y * 16 + x)], shown[3][size_t(y * 16 + 15 - x)]) << x << "," << y;
    // Disabled, each image keeps its outline in the two shades of an
    // embossed button, and the greyed forms still tell the images apart.
    SelectObject(mem, old);
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back in first.
    DeleteObject(canvas);
    DeleteDC(mem);
    for (int i = 0; i < 15; i++) SendMessageW(barOf(i), TB_ENABLEBUTTON, WPARAM(1000 + i), FALSE);
    UpdateWindow(main);
    const u32 shadow = Screen(GetSysColor(COLOR_BTNSHADOW)), light = Screen(GetSysColor(COLOR_BTNHIGHLIGHT));
    std::vector<Image> greyed;
    for (int i = 0; i < 15; i++) greyed.push_back(ButtonImage(barOf(i), 1000 + i));
    for (int i = 0; i < 15; i++) {
        const Image& g = greyed[size_t(i)];
        int shaded = 0;
        for (size_t p = 0; p < g.size(); p++) {
            EXPECT_TRUE(g[p] == face || g[p] == shadow || g[p] == light) << "image " << i << " pixel " << p;
            // Where the picture is dark, the greyed form shows the shadow.
            const u32 c = shown[size_t(i)][p];
            // The weights add up to 1000, so the test asks for a brightness below 160 out of 255
            // without fractions. Pure red gives 255 * 299 = 76245 and counts as dark, while yellow
            // gives 225930 and does not.
            if (((c >> 16) & 0xFF) * 299 + ((c >> 8) & 0xFF) * 587 + (c & 0xFF) * 114 < 160 * 1000) {
                EXPECT_EQ(g[p], shadow) << "image " << i << " pixel " << p;
                shaded++;
            }
        }
        // Without one dark pixel the shadow check above would have passed without testing
        // anything.
        EXPECT_GT(shaded, 0);
        for (int j = 0; j < i; j++) EXPECT_GT(Differences(g, greyed[size_t(j)]), 0) << "greyed " << i << " and " << j;
    }
}
