// Pointer routing, capture, double clicks, focus, key messages, character
// translation, key state, accelerators and input-method composition.
#include "tests/platform/win_fixture.h"

namespace {

using WinInput = WinTest;

// Retrieves, translates and dispatches, collecting the characters that
// reach a window.
std::u16string TypedInto(HWND w) {
    // TranslateMessage posts the character as a new message, so it is collected on a later turn of
    // the loop. WM_CHAR and WM_SYSCHAR go into the same string; a test that must tell them apart
    // reads Seen() or runs its own loop.
    std::u16string chars;
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        if (m.hwnd == w && (m.message == WM_CHAR || m.message == WM_SYSCHAR)) chars += char16_t(m.wParam);
        DispatchMessageW(&m);
    }
    return chars;
}

TEST_F(WinInput, TapsGoToTheDeepestWindowInClientCoordinates) {
    HWND top = Top();
    HWND child = Child(top, 1, {100, 50, 40, 40});
    Pump();
    Seen().clear();
    TestTap(110, 70);
    Pump();
    ASSERT_EQ(CountSeen(child, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(CountSeen(top, WM_LBUTTONDOWN), 0);
    for (const SeenMessage& m : Seen())
        if (m.hwnd == child && m.message == WM_LBUTTONDOWN) {
            // The child starts at (100, 50), so the tap at (110, 70) arrives as (110 - 100, 70 -
            // 50) = (10, 20).
            EXPECT_EQ(GET_X_LPARAM(m.lParam), 10);
            EXPECT_EQ(GET_Y_LPARAM(m.lParam), 20);
            // The mask leaves room for other key flags in wParam.
            EXPECT_EQ(m.wParam & MK_LBUTTON, MK_LBUTTON);
        }
    EXPECT_EQ(CountSeen(child, WM_LBUTTONUP), 1);
}

TEST_F(WinInput, CaptureTakesTapsOutsideEveryWindow) {
    HWND top = Top(0, 0, 100, 100);
    // The list covers 20 to 50 both ways and its owner 0 to 100, so the two taps below miss the
    // list and would not reach it without the capture.
    HWND list = CreateWindowExW(0, u"Rec", u"", WS_POPUP | WS_VISIBLE, 20, 20, 30, 30, top, nullptr, nullptr, nullptr);
    Pump();
    SetCapture(list);
    EXPECT_EQ(GetCapture(), list);
    Seen().clear();
    TestTap(200, 200); // outside every window
    TestTap(5, 5);     // over the owner
    Pump();
    std::vector<LPARAM> downs;
    for (const SeenMessage& m : Seen())
        if (m.message == WM_LBUTTONDOWN) {
            EXPECT_EQ(m.hwnd, list);
            downs.push_back(m.lParam);
        }
    ASSERT_EQ(downs.size(), 2u);
    // Coordinates stay relative to the capturing window even outside it: 200 - 20 = 180 here, and
    // 5 - 20 = -15 for the second tap. The GET_X_LPARAM macros keep the sign, where LOWORD would
    // give 65521.
    EXPECT_EQ(GET_X_LPARAM(downs[0]), 180);
    EXPECT_EQ(GET_X_LPARAM(downs[1]), -15); // negative: left of the list
    EXPECT_EQ(GET_Y_LPARAM(downs[1]), -15);
    ReleaseCapture();
    Seen().clear();
    // The same tap over the owner is repeated without the capture, and normal hit testing sends it
    // to the owner again.
    TestTap(5, 5);
    Pump();
    EXPECT_EQ(CountSeen(top, WM_LBUTTONDOWN), 1);
}

TEST_F(WinInput, DoubleClicksOnlyForClassesThatAskForThem) {
    HWND plain = Top(0, 0, 100, 100, u"Rec");
    HWND dbl =
        CreateWindowExW(0, u"RecDbl", u"", WS_POPUP | WS_VISIBLE, 150, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    Pump();
    Seen().clear();
    TestTap(10, 10);
    // The clock is pinned, so the gap between taps is exactly what is added here, however slow the
    // machine. Taps are queued before Pump runs, so the time that counts is the one at which each
    // tap was injected.
    PlatformAdvanceClock(100);
    TestTap(12, 11);
    Pump();
    // These two taps are close enough in time and place to make a pair, but "Rec" is registered
    // without CS_DBLCLKS, so both arrive as plain downs.
    EXPECT_EQ(CountSeen(plain, WM_LBUTTONDOWN), 2);
    EXPECT_EQ(CountSeen(plain, WM_LBUTTONDBLCLK), 0);

    TestTap(160, 10);
    PlatformAdvanceClock(100);
    TestTap(162, 12);
    PlatformAdvanceClock(100);
    TestTap(162, 12); // a third tap starts a new pair
    Pump();
    // The three taps arrive as down, double click, down.
    EXPECT_EQ(CountSeen(dbl, WM_LBUTTONDOWN), 2);
    EXPECT_EQ(CountSeen(dbl, WM_LBUTTONDBLCLK), 1);

    // Too slow, or too far: two downs.
    Seen().clear();
    // The third tap above may still be the first half of a pair. This pause lets it lapse, so that
    // the next tap counts as a fresh down.
    PlatformAdvanceClock(1000);
    TestTap(160, 10);
    PlatformAdvanceClock(kDoubleClickTime + 1);
    TestTap(160, 10);
    // The clock does not move before this tap, so distance alone keeps it from pairing with the
    // one before: it is one unit past the limit.
    TestTap(160 + kDoubleClickDistance + 1, 10);
    Pump();
    EXPECT_EQ(CountSeen(dbl, WM_LBUTTONDBLCLK), 0);
    EXPECT_EQ(CountSeen(dbl, WM_LBUTTONDOWN), 3);
}

TEST_F(WinInput, FocusChangesSendKillThenSetFocus) {
    HWND top = Top();
    HWND a = Child(top, 1, {0, 0, 10, 10});
    HWND b = Child(top, 2, {20, 0, 10, 10});
    SetFocus(a);
    Seen().clear();
    // SetFocus returns the window that had the focus and sends both messages before it returns, so
    // no Pump is needed. Exactly two records are expected; anything else sent on a focus change
    // would fail the size check.
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(Seen().size(), 2u);
    EXPECT_EQ(Seen()[0].hwnd, a);
    EXPECT_EQ(Seen()[0].message, WM_KILLFOCUS);
    // The wParam of WM_KILLFOCUS names the window that gains the focus.
    EXPECT_EQ(Seen()[0].wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(Seen()[1].hwnd, b);
    EXPECT_EQ(Seen()[1].message, WM_SETFOCUS);
    EXPECT_EQ(GetFocus(), b);
    // Keys go to the focus window.
    Seen().clear();
    TestTypeKey('K', false, false);
    Pump();
    EXPECT_EQ(SeenOf(b, WM_KEYDOWN), (std::vector<UINT>{'K'}));
    EXPECT_EQ(SeenOf(b, WM_KEYUP), (std::vector<UINT>{'K'}));
    EXPECT_EQ(CountSeen(a, WM_KEYDOWN), 0);
    // Destroying the focus window leaves no focus behind.
    DestroyWindow(b);
    // The focus does not pass to the parent or to the sibling that had it earlier.
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WinInput, KeyDataCarriesScanCodeAltAndRelease) {
    HWND w = Top();
    Pump();
    Seen().clear();
    // This key goes down before Alt, so it arrives as an ordinary WM_KEYDOWN and is the first
    // record.
    TestInjectKey(VK_DECIMAL, true);
    TestInjectKey(VK_MENU, true);
    TestInjectKey(VK_RETURN, true);
    // Return is released while Alt is still held. In the other order its release would be a
    // WM_KEYUP, and the WM_SYSKEYUP check below would have nothing to look at.
    TestInjectKey(VK_RETURN, false);
    TestInjectKey(VK_MENU, false);
    Pump();
    ASSERT_GE(Seen().size(), 4u);
    EXPECT_EQ(Seen()[0].message, WM_KEYDOWN);
    // Bits 16 to 23 of a key message's lParam hold the scan code.
    EXPECT_EQ((Seen()[0].lParam >> 16) & 0xFF, 0x53); // the keypad's "."
    std::vector<UINT> sysDowns = SeenOf(w, WM_SYSKEYDOWN);
    // Alt's own press is a system key too, so it heads the list.
    EXPECT_EQ(sysDowns, (std::vector<UINT>{VK_MENU, VK_RETURN}));
    for (const SeenMessage& m : Seen()) {
        if (m.message == WM_SYSKEYDOWN && m.wParam == VK_RETURN) {
            // Bit 29 is set when Alt is down during the key message.
            EXPECT_TRUE(m.lParam & (LPARAM(1) << 29));
            EXPECT_EQ((m.lParam >> 16) & 0xFF, 0x1C);
        }
        if (m.message == WM_SYSKEYUP && m.wParam == VK_RETURN) {
            // Bit 31 marks a key that is being released.
            EXPECT_TRUE(m.lParam & (LPARAM(1) << 31));
        }
    }
}

TEST_F(WinInput, TranslateMessageMakesTheLayoutsCharacters) {
    HWND w = Top();
    Pump();
    struct Case {
        UINT vk;
        bool shift, ctrl;
        std::u16string chars;
    };
    // The expected characters are those of a UK keyboard, such as a quotation mark on Shift+2.
    // Ctrl with a letter gives the letter's low five bits: 'M' is 0x4D, which becomes 0x0D, the
    // same as Return. An empty string means that the key must produce no character at all.
    const Case cases[] = {
        {'A', false, false, u"a"},          {'A', true, false, u"A"},         {'1', true, false, u"!"},
        {'2', true, false, u"\""},          {VK_OEM_7, false, false, u"#"},   {VK_OEM_3, false, false, u"'"},
        {VK_OEM_3, true, false, u"@"},      {VK_OEM_PLUS, true, false, u"+"}, {VK_OEM_4, true, false, u"{"},
        {VK_OEM_8, false, false, u"`"},     {VK_RETURN, false, false, u"\r"}, {VK_TAB, false, false, u"\t"},
        {VK_ESCAPE, false, false, u"\x1b"}, {VK_BACK, false, false, u"\b"},   {'M', false, true, u"\r"},
        {'C', false, true, u"\x03"},        {VK_LEFT, false, false, u""},     {VK_F2, false, false, u""},
        {VK_SPACE, false, false, u" "},     {VK_ADD, false, false, u"+"},
    };
    for (const Case& c : cases) {
        // Each key is drained before the next is typed, so a stray character fails the case that
        // caused it.
        TestTypeKey(c.vk, c.shift, c.ctrl);
        EXPECT_EQ(TypedInto(w), c.chars) << "key " << c.vk << " shift " << c.shift << " ctrl " << c.ctrl;
    }
}

TEST_F(WinInput, AltKeysTranslateToSystemCharacters) {
    HWND w = Top();
    Pump();
    Seen().clear();
    TestInjectKey(VK_MENU, true);
    TestTypeKey(VK_RETURN, false, false);
    TestInjectKey(VK_MENU, false);
    TypedInto(w);
    // The string from TypedInto is ignored because it mixes both kinds of character; the records
    // show that Return came as WM_SYSCHAR 13.
    EXPECT_EQ(SeenOf(w, WM_SYSCHAR), (std::vector<UINT>{13}));
    EXPECT_EQ(CountSeen(w, WM_CHAR), 0);
}

TEST_F(WinInput, DesktopKeysLeavePrintableCharactersToTextInput) {
    HWND w = Top();
    Pump();
    // The character comes from InputText, and TranslateMessage must not make a second one from the
    // key, or the result would be "qq\r". Return has no text of its own here, so its "\r" does
    // come from TranslateMessage.
    InputKey('Q', 0x10, true, true, false);
    InputText(u"q", 1);
    InputKey('Q', 0x10, false, true, false);
    InputKey(VK_RETURN, 0x1C, true, true, false);
    EXPECT_EQ(TypedInto(w), u"q\r");
}

// The desktop's text of a key held with Ctrl or Alt is not typed: the chord
// is a command, and an Alt chord's letter comes as WM_SYSCHAR (a menu key).
// Ctrl and Alt together (AltGr) still type.
TEST_F(WinInput, ChordsWithCtrlOrAltTypeNothing) {
    HWND w = Top();
    Pump();
    InputKey(VK_CONTROL, 0x1D, true, true, false);
    InputKey('1', 0x02, true, true, false);
    InputText(u"1", 1);
    InputKey('1', 0x02, false, true, false);
    InputKey(VK_CONTROL, 0x1D, false, true, false);
    InputKey(VK_MENU, 0x38, true, true, false);
    InputKey('F', 0x21, true, true, false);
    InputText(u"f", 1);
    InputKey('F', 0x21, false, true, false);
    InputKey(VK_MENU, 0x38, false, true, false);
    // Here both keys are held, so the text that follows must be typed, unlike the "1" and the "f"
    // above.
    InputKey(VK_CONTROL, 0x1D, true, true, false);
    InputKey(VK_MENU, 0x38, true, true, false);
    InputText(u"@", 1);
    InputKey(VK_MENU, 0x38, false, true, false);
    InputKey(VK_CONTROL, 0x1D, false, true, false);
    // A plain key at the end shows that releasing the chords leaves typing as it was.
    InputKey('Q', 0x10, true, true, false);
    InputText(u"q", 1);
    InputKey('Q', 0x10, false, true, false);
    std::u16string typed, menuKeys;
    MSG m;
    // TypedInto would join typed characters and menu characters in one string, so the loop is
    // written out with one string for each.
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        if (m.hwnd == w && m.message == WM_CHAR) typed += char16_t(m.wParam);
        if (m.hwnd == w && m.message == WM_SYSCHAR) menuKeys += char16_t(m.wParam);
        DispatchMessageW(&m);
    }
    EXPECT_EQ(typed, u"@q");
    EXPECT_EQ(menuKeys, u"f");
}

TEST_F(WinInput, DesktopTextCarriesItsKeysScanCode) {
    HWND w = Top();
    Pump();
    Seen().clear();
    // Both keys give the same ".", so the scan code is all that tells the keypad key from the main
    // one.
    InputKey(VK_DECIMAL, 0x53, true, true, false);
    InputText(u".", 1);
    InputKey(VK_DECIMAL, 0x53, false, true, false);
    InputKey(VK_OEM_PERIOD, 0x34, true, true, false);
    InputText(u".", 1);
    // The period key has not been released, yet this text carries 0: a key lends its scan code to
    // its own text and not to the next one.
    InputText(u"\u00e9", 1); // text without a key of its own
    TypedInto(w);
    std::vector<LPARAM> data;
    for (const SeenMessage& m : Seen())
        if (m.message == WM_CHAR) data.push_back((m.lParam >> 16) & 0xFF);
    EXPECT_EQ(data, (std::vector<LPARAM>{0x53, 0x34, 0}));
}

// Every character that the SendKeys table types as a key (with or without
// Shift) comes back as that character.
TEST_F(WinInput, TypedKeysGiveTheSendKeysCharacters) {
    HWND w = Top();
    Pump();
    struct Case {
        char16_t ch;
        UINT vk;
        bool shift;
    };
    // The key codes are plain virtual-key numbers: 50 is the '2' key, so the second entry says
    // that Shift+2 types a quotation mark.
    const Case cases[] = {
        {u'!', 49, true},   {u'"', 50, true},   {u'$', 52, true},    {u'&', 55, true},    {u'*', 56, true},
        {u'(', 57, true},   {u')', 48, true},   {u'#', 222, false},  {u'\'', 192, false}, {u'@', 192, true},
        {u',', 188, false}, {u'-', 189, false}, {u'.', 190, false},  {u'/', 191, false},  {u'<', 188, true},
        {u'_', 189, true},  {u'>', 190, true},  {u'?', 191, true},   {u';', 186, false},  {u'=', 187, false},
        {u':', 186, true},  {u'[', 219, false}, {u'\\', 220, false}, {u']', 221, false},  {u'{', 219, true},
        {u'|', 220, true},  {u'}', 221, true},  {u'`', 223, false},  {u'%', 53, true},    {u'+', 187, true},
        {u'^', 54, true},   {u'~', 222, true},  {u'a', 65, false},   {u'Z', 90, true},    {u'5', 53, false},
        {u' ', 32, false},
    };
    for (const Case& c : cases) {
        TestTypeKey(c.vk, c.shift, false);
        EXPECT_EQ(TypedInto(w), std::u16string(1, c.ch)) << "key " << c.vk << " shift " << c.shift;
    }
}

// Records GetKeyState(VK_SHIFT) as seen while each key-down is handled.
std::vector<bool> shiftAtKey;
LRESULT ShiftProbe(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A held key sets the top bit of the result, which makes the SHORT negative. Shift's own press
    // is left out, so the list has one entry for each other key pressed.
    if (message == WM_KEYDOWN && wParam != VK_SHIFT) shiftAtKey.push_back(GetKeyState(VK_SHIFT) < 0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(WinInput, GetKeyStateFollowsTheMessageBeingHandled) {
    RegisterRecording(u"ShiftProbe", 0, 0, ShiftProbe);
    Top(0, 0, 50, 50, u"ShiftProbe");
    Pump();
    // The list is shared by the whole file and keeps its contents between runs, so it is emptied
    // before the keys are typed.
    shiftAtKey.clear();
    // All typed before any is handled: the async state is already up again.
    TestInjectKey(VK_SHIFT, true);
    TestTypeKey('A', false, false);
    TestInjectKey(VK_SHIFT, false);
    TestTypeKey('B', false, false);
    EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
    Pump();
    // 'A' sees Shift down and 'B' sees it up. An answer taken from the present state of the
    // keyboard would give false for both.
    EXPECT_EQ(shiftAtKey, (std::vector<bool>{true, false}));
}

TEST_F(WinInput, InjectedKeyStateServesBothQueries) {
    // The state is set directly, with no window and no message to retrieve, and both queries must
    // still see it.
    TestSetKeyState(VK_ESCAPE, true);
    EXPECT_LT(GetAsyncKeyState(VK_ESCAPE), 0);
    EXPECT_LT(GetKeyState(VK_ESCAPE), 0);
    TestSetKeyState(VK_ESCAPE, false);
    EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
    // The low bit of GetKeyState is a toggle, so a released key may read 1. Not being negative is
    // what shows that it is up.
    EXPECT_GE(GetKeyState(VK_ESCAPE), 0);
}

TEST_F(WinInput, MapVirtualKeyGivesScanCodesAndUpperCaseCharacters) {
    EXPECT_EQ(MapVirtualKeyW('A', MAPVK_VK_TO_VSC), 0x1Eu);
    EXPECT_EQ(MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC), 0x1Cu);
    EXPECT_EQ(MapVirtualKeyW(VK_DECIMAL, MAPVK_VK_TO_VSC), 0x53u);
    EXPECT_EQ(MapVirtualKeyW('a' - 32, MAPVK_VK_TO_CHAR), UINT('A'));
    EXPECT_EQ(MapVirtualKeyW('7', MAPVK_VK_TO_CHAR), UINT('7'));
    // Punctuation keys give their unshifted character.
    EXPECT_EQ(MapVirtualKeyW(VK_OEM_MINUS, MAPVK_VK_TO_CHAR), UINT('-'));
    // A key without a character gives 0.
    EXPECT_EQ(MapVirtualKeyW(VK_F1, MAPVK_VK_TO_CHAR), 0u);
}

TEST_F(WinInput, KeybdEventEntersTheQueueAsTyped) {
    HWND w = Top();
    Pump();
    keybd_event(VK_SHIFT, 0, 0, 0);
    // The scan code is filled in here but left at 0 for the release, and the typed character must
    // not depend on that. Shift is pressed before and released after, so the key gives "@" and not
    // an apostrophe.
    keybd_event(VK_OEM_3, BYTE(MapVirtualKeyW(VK_OEM_3, 0)), 0, 0);
    keybd_event(VK_OEM_3, 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(TypedInto(w), u"@");
}

TEST_F(WinInput, PostKeybdMessageTypesCharactersIntoTheFocus) {
    HWND w = Top();
    Pump();
    const UINT chars[] = {u'h', u'\u00e9'};
    // With a character count of 2, the characters are typed as they stand and the virtual key is
    // unused. The window value -1 stands for whichever window has the focus.
    EXPECT_TRUE(PostKeybdMessage(reinterpret_cast<HWND>(intptr_t(-1)), 0, 0, 2, nullptr, chars));
    EXPECT_EQ(TypedInto(w), u"h\u00e9");
    // With a count of 0 the virtual key is used instead. The down flag presses it and the next
    // call, without the flag, releases it; with no Shift held the character is a small "q".
    EXPECT_TRUE(PostKeybdMessage(nullptr, 'Q', KeyStateDownFlag, 0, nullptr, nullptr));
    EXPECT_TRUE(PostKeybdMessage(nullptr, 'Q', 0, 0, nullptr, nullptr));
    EXPECT_EQ(TypedInto(w), u"q");
}

TEST_F(WinInput, AcceleratorTableSendsCommands) {
    // An entry matches when its modifiers are exactly those held, so Shift+Alt needs its own row
    // beside Alt even where the command is the same.
    const ACCEL table50[] = {
        {FVIRTKEY | FALT, VK_OEM_PLUS, 389},       {FVIRTKEY | FCONTROL, VK_INSERT, 132},
        {FVIRTKEY | FSHIFT, VK_INSERT, 133},       {FVIRTKEY | FALT, VK_PRIOR, 491},
        {FVIRTKEY | FSHIFT | FALT, VK_PRIOR, 491}, {FVIRTKEY | FALT, VK_NEXT, 492},
        {FVIRTKEY | FSHIFT | FALT, VK_NEXT, 492},
    };
    // The count must match the number of rows in the table.
    PlatformRegisterAccelerators(50, table50, 7);
    HACCEL acc = LoadAcceleratorsW(nullptr, reinterpret_cast<LPCWSTR>(uintptr_t(50)));
    ASSERT_NE(acc, nullptr);
    EXPECT_EQ(LoadAcceleratorsW(nullptr, reinterpret_cast<LPCWSTR>(uintptr_t(51))), nullptr);
    HWND w = Top();
    Pump();
    Seen().clear();
    // All the keys are queued before the loop starts, so modifiers must be judged as they were at
    // each message. By the time the first Insert is read, Ctrl is already up again.
    TestInjectKey(VK_CONTROL, true);
    TestTypeKey(VK_INSERT, false, false);
    TestInjectKey(VK_CONTROL, false);
    TestInjectKey(VK_MENU, true);
    TestTypeKey(VK_OEM_PLUS, false, false);
    TestTypeKey(VK_NEXT, true, false);
    TestInjectKey(VK_MENU, false);
    TestTypeKey(VK_INSERT, false, false); // no modifier: no command
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        // A key that became a command must go no further, or the window would receive it as a key
        // press as well.
        if (TranslateAcceleratorW(w, acc, &m)) continue;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    // The low word of wParam is the command id; the high word tells where the command came from
    // and is dropped.
    std::vector<UINT> commands;
    for (const SeenMessage& s : Seen())
        if (s.message == WM_COMMAND) commands.push_back(LOWORD(s.wParam));
    EXPECT_EQ(commands, (std::vector<UINT>{132, 389, 492}));
    DestroyAcceleratorTable(acc);
}

TEST_F(WinInput, CompositionStartsUpdatesAndCommits) {
    HWND w = Top();
    Pump();
    Seen().clear();
    // The second text replaces the first within the same composition, so one start and two updates
    // are expected.
    TestInjectComposition(u"ni");
    TestInjectComposition(u"\u4F60");
    MSG m;
    int compositions = 0;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_IME_COMPOSITION) {
            compositions++;
            HIMC imc = ImmGetContext(w);
            char16_t buf[8] = {};
            // Sizes are in bytes, so one UTF-16 unit counts as 2. Both updates were queued before
            // the first is read, so even the first message finds the latest text; "ni" would have
            // given 4.
            LONG bytes = ImmGetCompositionStringW(imc, GCS_COMPSTR, buf, sizeof(buf));
            EXPECT_EQ(bytes, 2); // the latest composition, one character
            ImmReleaseContext(w, imc);
        }
        DispatchMessageW(&m);
    }
    EXPECT_EQ(compositions, 2);
    EXPECT_EQ(CountSeen(w, WM_IME_STARTCOMPOSITION), 1);
    Seen().clear();
    // Text that arrives while a composition is open is its result: it commits and ends the
    // composition.
    TestInjectText(u"\u4F60\u597D");
    Pump();
    // The default handling turns the result into WM_IME_CHAR, then WM_CHAR.
    EXPECT_EQ(SeenOf(w, WM_IME_CHAR), (std::vector<UINT>{0x4F60, 0x597D}));
    EXPECT_EQ(SeenOf(w, WM_CHAR), (std::vector<UINT>{0x4F60, 0x597D}));
    EXPECT_EQ(CountSeen(w, WM_IME_ENDCOMPOSITION), 1);
    // Without a composition, text is plain characters.
    Seen().clear();
    // The composition ended with the text above, so this one must skip WM_IME_CHAR.
    TestInjectText(u"x");
    Pump();
    EXPECT_EQ(SeenOf(w, WM_CHAR), (std::vector<UINT>{'x'}));
    EXPECT_EQ(CountSeen(w, WM_IME_CHAR), 0);
}

} // namespace
