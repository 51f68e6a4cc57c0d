// Menus: building and changing them by command and by position, popup menus
// chosen through scripted answers with WM_INITMENUPOPUP before each popup,
// owner-drawn items, menu resources, and accelerators.
#include "tests/platform/ui_fixture.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/menu.h"

namespace {

struct MenuTest : UiTest {};

// Popups in the order they opened. The list is not cleared between the TrackPopupMenu calls of a
// test, so its size says something only straight after a clear and one call.
std::vector<HMENU> initialised;
// The popup whose command 21 is greyed as it opens; null greys nothing.
HMENU greyOnInit = nullptr;

// Changes the opening popup before its choice is settled, then hands every message on to
// RecordingProc, so the owner's other messages are still recorded.
LRESULT MenuOwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITMENUPOPUP) {
        auto menu = reinterpret_cast<HMENU>(wParam);
        initialised.push_back(menu);
        // Each popup is re-texted and greyed as it opens.
        if (menu == greyOnInit) EnableMenuItem(menu, 21, MF_BYCOMMAND | MF_GRAYED);
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_TYPE;
        info.fType = MFT_STRING;
        // dwTypeData is a non-const pointer, so the text is a local array and not a literal.
        char16_t text[] = u"&Renamed\tCtrl+R";
        info.dwTypeData = text;
        // TRUE makes 0 a position: the first item of whichever popup opens is renamed. Its command
        // stays, because fMask names only the type.
        SetMenuItemInfoW(menu, 0, TRUE, &info);
    }
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(MenuTest, ItemsChangeByCommandAndByPosition) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU deep = CreatePopupMenu();
    ASSERT_TRUE(AppendMenuW(deep, MF_STRING, 31, u"Deep"));
    ASSERT_TRUE(AppendMenuW(file, MF_STRING, 11, u"&Open\tCtrl+O"));
    ASSERT_TRUE(AppendMenuW(file, MF_SEPARATOR, 0, nullptr));
    // With MF_POPUP the ID argument carries the submenu's handle.
    ASSERT_TRUE(AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(deep), u"More"));
    ASSERT_TRUE(AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), u"&File"));
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    // The separator holds position 1, so the submenu is at 2.
    EXPECT_EQ(GetSubMenu(GetSubMenu(bar, 0), 2), deep);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 0), 11u);
    // An item that opens a submenu has no command of its own.
    EXPECT_EQ(GetMenuItemID(file, 2), UINT(-1));
    // By command, the submenus are searched too.
    EXPECT_EQ(CheckMenuItem(bar, 31, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
    // The call on bar reached an item two levels down and returned the state before the change;
    // the new state is read from deep itself.
    EXPECT_EQ(GetMenuState(deep, 0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(file, 0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(bar, 11, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    // A missing item gives -1, which cannot be mistaken for the earlier state MF_ENABLED, which is
    // 0.
    EXPECT_EQ(EnableMenuItem(file, 99, MF_BYCOMMAND), -1);
    char16_t text[32];
    // The length leaves out the terminator but counts the ampersand and the tab: 5 + 1 + 6 = 12.
    EXPECT_EQ(GetMenuStringW(bar, 11, text, 32, MF_BYCOMMAND), 12);
    EXPECT_EQ(std::u16string(text), u"&Open\tCtrl+O");
    ASSERT_TRUE(ModifyMenuW(file, 0, MF_BYPOSITION | MF_STRING, 12, u"Close"));
    EXPECT_EQ(GetMenuItemID(file, 0), 12u);
    // Deleting position 0 until it fails empties the menu.
    int deleted = 0;
    while (DeleteMenu(file, 0, MF_BYPOSITION)) deleted++;
    // The renamed item, the separator and the submenu's item.
    EXPECT_EQ(deleted, 3);
    EXPECT_FALSE(IsMenu(deep)); // deleted with its item
    EXPECT_TRUE(DestroyMenu(bar));
    // file was still attached to bar and went with it, so neither needs its own DestroyMenu.
    EXPECT_FALSE(IsMenu(file));
    EXPECT_FALSE(AppendMenuW(file, MF_STRING, 1, u"x"));
}

TEST_F(MenuTest, PopupChoiceIsPreparedByInitMenuPopup) {
    RegisterRecording(u"MenuOwner", 0, 0, MenuOwnerProc);
    HWND owner = Top(0, 0, 320, 240, u"MenuOwner");
    HMENU popup = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    AppendMenuW(sub, MF_STRING, 20, u"Twenty");
    AppendMenuW(sub, MF_STRING, 21, u"Twenty-one");
    AppendMenuW(popup, MF_STRING, 10, u"Ten");
    AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"Sub");
    initialised.clear();
    greyOnInit = nullptr;

    // The answer has to be queued before the call that uses it. Command 20 lies in sub, so both
    // popups must open on the way to it, the outer one first.
    TestPushAnswer(kModalPopupMenu, 20);
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_CENTERALIGN, 100, 100, 0, owner, nullptr),
              20);
    ASSERT_EQ(initialised.size(), 2u);
    EXPECT_EQ(initialised[0], popup);
    EXPECT_EQ(initialised[1], sub);
    char16_t text[32];
    GetMenuStringW(popup, 0, text, 32, MF_BYPOSITION);
    EXPECT_EQ(std::u16string(text), u"&Renamed\tCtrl+R");
    const ModalLogEntry* log = TestLogEntry(TestLogCount() - 1);
    EXPECT_EQ(log->kind, kModalPopupMenu);
    EXPECT_EQ(log->answer, 20);

    // A command its popup greys when it opens cannot be chosen.
    greyOnInit = sub;
    TestPushAnswer(kModalPopupMenu, 21);
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);
    // Dismissed.
    TestPushAnswer(kModalPopupMenu, 0);
    EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);
    // Without TPM_RETURNCMD the choice comes as WM_COMMAND.
    Seen().clear();
    TestPushAnswer(kModalPopupMenu, 10);
    // The result now tells only success, so the command is looked for among the owner's messages
    // after pumping the queue.
    EXPECT_TRUE(TrackPopupMenu(popup, 0, 10, 10, 0, owner, nullptr));
    Pump();
    EXPECT_EQ(CountCommand(owner, 10, 0), 1);
    DestroyMenu(popup);
}

TEST_F(MenuTest, ItemInfoByPositionAndOwnerDrawnItems) {
    HMENU m = CreatePopupMenu();
    int data = 5;
    // For an owner-drawn item the last argument is the item's data, not text. The address itself
    // must come back in dwItemData; the 5 behind it is never read.
    AppendMenuW(m, MF_OWNERDRAW, 40, reinterpret_cast<LPCWSTR>(&data));
    AppendMenuW(m, MF_OWNERDRAW | MF_MENUBREAK, 41, reinterpret_cast<LPCWSTR>(&data));
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE | MIIM_ID | MIIM_DATA | MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoW(m, 1, TRUE, &info));
    EXPECT_EQ(info.wID, 41u);
    EXPECT_EQ(info.fType & MFT_OWNERDRAW, MFT_OWNERDRAW);
    EXPECT_EQ(info.fType & MFT_MENUBREAK, MFT_MENUBREAK);
    EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(&data));
    // Position 7 is past the last item, which is at 1.
    EXPECT_FALSE(GetMenuItemInfoW(m, 7, TRUE, &info));
    DestroyMenu(m);
}

TEST_F(MenuTest, MenuResourcesLoadAsFreshMenus) {
    static const MenuTemplateItem edit[] = {{MF_STRING, 130, u"Undo", nullptr, 0},
                                            {MF_STRING | MF_GRAYED, 131, u"Redo", nullptr, 0}};
    // The popup entry points to its child items and gives their number.
    static const MenuTemplateItem bar[] = {{MF_POPUP, 0, u"X", edit, 2}};
    ASSERT_TRUE(PlatformRegisterMenuTemplate(100, bar, 1));
    HMENU a = LoadMenuW(nullptr, MAKEINTRESOURCEW(100));
    HMENU b = LoadMenuW(nullptr, MAKEINTRESOURCEW(100));
    ASSERT_NE(a, nullptr);
    // Each load builds its own menu, so each is destroyed separately below.
    EXPECT_NE(a, b);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(a, 0), 0), 130u);
    EXPECT_EQ(GetMenuState(a, 131, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(LoadMenuW(nullptr, MAKEINTRESOURCEW(101)), nullptr);
    DestroyMenu(a);
    DestroyMenu(b);
}

TEST_F(MenuTest, AcceleratorSendsItsCommand) {
    HWND owner = Top();
    // FVIRTKEY compares virtual key codes, and the code of a letter key is its capital letter.
    const ACCEL table[] = {{FVIRTKEY | FCONTROL, WORD('R'), 77}};
    HACCEL acc = CreateAcceleratorTableW(table, 1);
    ASSERT_NE(acc, nullptr);
    SetFocus(owner);
    TestTypeKey('R', false, true);
    Seen().clear();
    MSG m;
    int translated = 0;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (TranslateAcceleratorW(owner, acc, &m)) {
            translated++;
            // A translated key has already sent its command, so it must not be dispatched as
            // typing too.
            continue;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    EXPECT_EQ(translated, 1);
    // The 1 is the notification code that marks an accelerator; the popup's command above came
    // with 0.
    EXPECT_EQ(CountCommand(owner, 77, 1), 1);
    DestroyAcceleratorTable(acc);
}

} // namespace
