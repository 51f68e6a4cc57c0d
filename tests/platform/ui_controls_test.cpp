// The standard controls through their messages and through injected input:
// edit selection, undo, limit, clipboard and lines; buttons; list and combo
// boxes.
#include "tests/platform/ui_fixture.h"

#include <string>

#include "platform/clipboard.h"

namespace {

// Exercises edit, button, list box, combo box and static controls, each created as a child of one
// top-level window. A test changes a control by message or by injected keys, text, taps and wheel
// turns, runs Pump() to have the input handled, and reads the state back by message. Notifications
// are counted in the parent's log, which tests clear first where earlier steps might have added to
// it. Setup also resets the clipboard, since its content would otherwise carry over between tests.
// Injected keys need the focus on the control under test.
struct ControlsTest : UiTest {
    HWND top = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        PlatformResetClipboard();
        top = Top();
    }
    // Reads at most 255 units and the terminator; a longer text comes back cut off.
    static std::u16string Text(HWND h) {
        char16_t buf[256];
        GetWindowTextW(h, buf, 256);
        return buf;
    }
    // EM_GETSEL packs both ends into one value of two 16-bit halves, so this works for positions
    // up to 65535. The lower end comes first, whichever end the caret is at.
    static std::pair<int, int> Sel(HWND h) {
        LRESULT r = SendMessageW(h, EM_GETSEL, 0, 0);
        return {LOWORD(r), HIWORD(r)};
    }
    static void Replace(HWND h, const char16_t* text, bool undoable) {
        SendMessageW(h, EM_REPLACESEL, undoable ? 1 : 0, reinterpret_cast<LPARAM>(text));
    }
};

TEST_F(ControlsTest, EditSelectionAndReplacement) {
    HWND e = Control(top, WC_EDIT, ES_AUTOHSCROLL, 10, {0, 0, 120, 20});
    SetWindowTextW(e, u"hello world");
    EXPECT_EQ(Sel(e), std::make_pair(0, 0));
    // An end of -1 stands for the end of the text, here 11.
    SendMessageW(e, EM_SETSEL, 0, -1);
    EXPECT_EQ(Sel(e), std::make_pair(0, 11));
    // Positions 6 to 11 cover "world". After the replacement the selection is empty and the caret
    // stands behind the new text, at 6 + 5 = 11.
    SendMessageW(e, EM_SETSEL, 6, 11);
    Replace(e, u"there", true);
    EXPECT_EQ(Text(e), u"hello there");
    EXPECT_EQ(Sel(e), std::make_pair(11, 11));
    // A reversed selection keeps its caret end.
    SendMessageW(e, EM_SETSEL, 5, 0);
    // Both start at 9, a value the control would not report here, so a result that was not written
    // is noticed.
    DWORD a = 9, b = 9;
    SendMessageW(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 5u);
}

TEST_F(ControlsTest, EditUndoTogglesAndGroupsTyping) {
    HWND e = Control(top, WC_EDIT, ES_AUTOHSCROLL, 10, {0, 0, 120, 20});
    SetWindowTextW(e, u"ab");
    // Setting the whole text is not an undoable step.
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    SetFocus(e);
    // The caret goes to the end first, so that typing appends to "ab".
    SendMessageW(e, EM_SETSEL, 2, 2);
    TestInjectText(u"cde");
    Pump();
    EXPECT_EQ(Text(e), u"abcde");
    EXPECT_TRUE(SendMessageW(e, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageW(e, WM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), u"ab"); // the whole run of typing at once
    EXPECT_TRUE(SendMessageW(e, EM_UNDO, 0, 0));
    EXPECT_EQ(Text(e), u"abcde"); // undoing again redoes
    // Backspaces form one group of their own.
    TestTypeKey(VK_BACK, false, false);
    TestTypeKey(VK_BACK, false, false);
    Pump();
    EXPECT_EQ(Text(e), u"abc");
    // One undo brings back both characters, and not the earlier typing, because deleting started a
    // new group.
    SendMessageW(e, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(e), u"abcde");
    // A replacement that is not undoable forgets the undo.
    Replace(e, u"!", false);
    EXPECT_FALSE(SendMessageW(e, EM_CANUNDO, 0, 0));
    // The undoable step recorded here takes back just the "?". The "!" stays because its insertion
    // was not recorded.
    Replace(e, u"?", true);
    SendMessageW(e, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(e), u"abcde!");
}

TEST_F(ControlsTest, EditLimitTruncatesAndTells) {
    HWND e = Control(top, WC_EDIT, ES_AUTOHSCROLL, 10, {0, 0, 120, 20});
    SendMessageW(e, EM_LIMITTEXT, 4, 0);
    EXPECT_EQ(SendMessageW(e, EM_GETLIMITTEXT, 0, 0), 4);
    Seen().clear();
    // Four of the six characters fit. The cut-off insertion tells the parent both that the limit
    // was hit and that the text changed, once each.
    Replace(e, u"abcdef", true);
    EXPECT_EQ(Text(e), u"abcd");
    EXPECT_EQ(CountCommand(top, 10, EN_MAXTEXT), 1);
    EXPECT_EQ(CountCommand(top, 10, EN_CHANGE), 1);
    SetFocus(e);
    TestInjectText(u"x");
    Pump();
    EXPECT_EQ(Text(e), u"abcd");
    // Programmatic text changes tell EN_CHANGE too.
    Seen().clear();
    SetWindowTextW(e, u"z");
    EXPECT_EQ(CountCommand(top, 10, EN_CHANGE), 1);
}

TEST_F(ControlsTest, EditClipboardMessages) {
    HWND e = Control(top, WC_EDIT, ES_AUTOHSCROLL, 10, {0, 0, 120, 20});
    SetWindowTextW(e, u"copy me");
    SendMessageW(e, EM_SETSEL, 0, 4);
    SendMessageW(e, WM_CUT, 0, 0);
    EXPECT_EQ(Text(e), u" me");
    // The clipboard has to be open to be read, and it is closed again before the paste below,
    // because the control must open it itself.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The pointer belongs to the clipboard: it is not freed here, and the text is compared before
    // the clipboard is closed.
    auto* clip = static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(std::u16string(clip), u"copy");
    auto* narrow = static_cast<const char*>(GetClipboardData(CF_TEXT));
    ASSERT_NE(narrow, nullptr);
    EXPECT_STREQ(narrow, "copy");
    CloseClipboard();
    SendMessageW(e, EM_SETSEL, 3, 3);
    SendMessageW(e, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(e), u" mecopy");
    // A paste counts as one undo step.
    SendMessageW(e, WM_UNDO, 0, 0);
    EXPECT_EQ(Text(e), u" me");
    // A password field gives nothing away.
    HWND p = Control(top, WC_EDIT, ES_PASSWORD, 11, {0, 30, 120, 20});
    SetWindowTextW(p, u"secret");
    // Everything is selected, so an ordinary field would replace the clipboard text here. Finding
    // the earlier "copy" afterwards shows that the password field put nothing there.
    SendMessageW(p, EM_SETSEL, 0, -1);
    SendMessageW(p, WM_COPY, 0, 0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(std::u16string(static_cast<const char16_t*>(GetClipboardData(CF_UNICODETEXT))), u"copy");
    CloseClipboard();
    // A read-only field copies but does not change.
    HWND r = Control(top, WC_EDIT, ES_READONLY, 12, {0, 60, 120, 20});
    SetWindowTextW(r, u"fixed");
    SendMessageW(r, WM_PASTE, 0, 0);
    SendMessageW(r, WM_CUT, 0, 0);
    EXPECT_EQ(Text(r), u"fixed");
}

TEST_F(ControlsTest, MultiLineEditKeepsCrLfTogether) {
    HWND e = Control(top, WC_EDIT, ES_MULTILINE | ES_WANTRETURN, 10, {0, 0, 200, 100});
    SetWindowTextW(e, u"one\r\ntwo\r\nthree");
    EXPECT_EQ(SendMessageW(e, EM_GETLINECOUNT, 0, 0), 3);
    // Each line end takes two positions: "one" starts at 0, "two" at 5 and "three" at 10.
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, 2, 0), 10);
    // EM_LINELENGTH takes a character position, not a line number. Position 10 is in "three",
    // which has 5 characters.
    EXPECT_EQ(SendMessageW(e, EM_LINELENGTH, 10, 0), 5);
    EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, 6, 0), 1);
    SendMessageW(e, EM_SETSEL, 5, 5);
    // A position of -1 asks for the line the caret is in. The caret is at 5, the start of the
    // second line and directly behind a line end, which is also what the backspace below needs.
    EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, WPARAM(-1), 0), 1);
    // Backspace after a line end takes the CR LF at once.
    SetFocus(e);
    TestTypeKey(VK_BACK, false, false);
    Pump();
    EXPECT_EQ(Text(e), u"onetwo\r\nthree");
    // The backspace left the caret at 3, between the joined words, so Return puts the CR LF back
    // in the same place.
    TestTypeKey(VK_RETURN, false, false);
    Pump();
    EXPECT_EQ(Text(e), u"one\r\ntwo\r\nthree");
    // The character at a point is the one whose position it is.
    LRESULT pos = SendMessageW(e, EM_POSFROMCHAR, 12, 0);
    // The small offsets move the point from the character's corner to its inside. The answer has
    // the character position in its low half and the line number in its high half.
    LRESULT hit = SendMessageW(e, EM_CHARFROMPOS, 0, MAKELPARAM(LOWORD(pos) + 1, HIWORD(pos) + 2));
    EXPECT_EQ(LOWORD(hit), 12);
    EXPECT_EQ(HIWORD(hit), 2);
    char16_t line[16] = {};
    // EM_GETLINE reads the buffer's capacity from its first unit, so this has to be set before the
    // call. The copied line gets no terminator, which is why the string below is built from an
    // explicit length of 3.
    line[0] = 15;
    EXPECT_EQ(SendMessageW(e, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 3);
    EXPECT_EQ(std::u16string(line, 3), u"two");
}

TEST_F(ControlsTest, MultiLineEditWrapsAtItsWidth) {
    HWND e = Control(top, WC_EDIT, ES_MULTILINE, 10, {0, 0, 80, 100});
    SetWindowTextW(e, u"alpha beta gamma delta\r\nx");
    int lines = int(SendMessageW(e, EM_GETLINECOUNT, 0, 0));
    EXPECT_GT(lines, 2);
    // A wrapped line ends after its blank; the text itself is unchanged.
    int second = int(SendMessageW(e, EM_LINEINDEX, 1, 0));
    EXPECT_GT(second, 0);
    EXPECT_EQ(Text(e)[size_t(second) - 1], u' ');
    EXPECT_EQ(SendMessageW(e, EM_LINEFROMCHAR, WPARAM(second), 0), 1);
    // The first paragraph has 22 characters and its CR LF takes positions 22 and 23, so the "x" on
    // the last line is at 24 however many lines the wrapping makes.
    EXPECT_EQ(SendMessageW(e, EM_LINEINDEX, WPARAM(lines - 1), 0), 24);
    EXPECT_EQ(Text(e), u"alpha beta gamma delta\r\nx");
    // With ES_AUTOHSCROLL only CR LF breaks lines.
    HWND h = Control(top, WC_EDIT, ES_MULTILINE | ES_AUTOHSCROLL, 11, {0, 0, 80, 100});
    SetWindowTextW(h, u"alpha beta gamma delta\r\nx");
    EXPECT_EQ(SendMessageW(h, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(ControlsTest, EditTapsPlaceTheCaret) {
    HWND e = Control(top, WC_EDIT, ES_AUTOHSCROLL, 10, {10, 10, 150, 20});
    SetWindowTextW(e, u"abcdef");
    LRESULT pos = SendMessageW(e, EM_POSFROMCHAR, 3, 0);
    // Positions from the control are relative to it, so its offset of 10 is added on both axes.
    // One pixel more lands inside the fourth character, nearer its left edge, and puts the caret
    // at 3.
    TestTap(10 + LOWORD(pos) + 1, 10 + 5);
    Pump();
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(Sel(e), std::make_pair(3, 3));
    // The first flag is Shift: End extends the selection from the caret at 3 to the end at 6
    // instead of just moving.
    TestTypeKey(VK_END, true, false);
    Pump();
    EXPECT_EQ(Sel(e), std::make_pair(3, 6));
}

TEST_F(ControlsTest, CheckBoxStatesAndNotifications) {
    HWND b = Control(top, WC_BUTTON, BS_AUTO3STATE, 20, {0, 0, 80, 16});
    Seen().clear();
    // The three-state box goes from unchecked to checked, then to indeterminate, then back to
    // unchecked.
    const int cycle[] = {1, 2, 0};
    for (int expected : cycle) {
        SendMessageW(b, BM_CLICK, 0, 0);
        // BM_GETSTATE also reports pushed and focus bits, so the check state is masked out of its
        // two lowest bits.
        EXPECT_EQ(SendMessageW(b, BM_GETSTATE, 0, 0) & 3, expected);
        EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), expected);
    }
    EXPECT_EQ(CountCommand(top, 20, BN_CLICKED), 3);
    SendMessageW(b, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), 2);
    EXPECT_EQ(CountCommand(top, 20, BN_CLICKED), 3); // setting never tells
    // BM_SETSTYLE turns it into a two-state box.
    SendMessageW(b, BM_SETSTYLE, BS_AUTOCHECKBOX, 0);
    // Starting from unchecked, two clicks bring a two-state box back to 0, while a three-state box
    // would end at 2. This shows that the style change took effect.
    SendMessageW(b, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(b, BM_CLICK, 0, 0);
    SendMessageW(b, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), 0);
    // A tap is a click; a tap that leaves the button is not.
    TestTap(10, 8);
    Pump();
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), 1);
    // The press lands on the box and the release far outside its 80 by 16 pixels, so the check
    // mark stays as it was.
    TestInjectPointer(kPointerDown, 10, 8);
    TestInjectPointer(kPointerMove, 200, 100);
    TestInjectPointer(kPointerUp, 200, 100);
    Pump();
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), 1);
    // Disabled buttons ignore taps.
    EnableWindow(b, FALSE);
    TestTap(10, 8);
    Pump();
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), 1);
}

// A group runs from a button with WS_GROUP up to the next one with it, in creation order. Here the
// first two buttons form one group and the third stands alone. The third is clicked first, so a
// later click that reached beyond its own group would clear it.
TEST_F(ControlsTest, AutoRadioButtonsUncheckTheirGroupOnly) {
    HWND a = Control(top, WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, 1, {0, 0, 50, 16});
    HWND b = Control(top, WC_BUTTON, BS_AUTORADIOBUTTON, 2, {0, 20, 50, 16});
    HWND c = Control(top, WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, 3, {0, 40, 50, 16});
    SendMessageW(c, BM_CLICK, 0, 0);
    SendMessageW(a, BM_CLICK, 0, 0);
    SendMessageW(b, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageW(c, BM_GETCHECK, 0, 0), 1);
}

TEST_F(ControlsTest, ListBoxSortsFindsAndKeepsItemData) {
    HWND l = Control(top, WC_LISTBOX, LBS_SORT | LBS_NOTIFY, 30, {0, 0, 100, 80});
    // Sorting ignores case, so both apples come before "banana" at 2 and "pear" at 3.
    for (const char16_t* s : {u"pear", u"Apple", u"banana", u"apple"})
        SendMessageW(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    char16_t buf[32];
    SendMessageW(l, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::u16string(buf), u"Apple");
    SendMessageW(l, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::u16string(buf), u"pear");
    // A start of -1 searches from the first item. Both searches ignore case, but the exact one
    // wants the whole text while LB_FINDSTRING accepts a beginning, so "ban" is found by the
    // second alone.
    EXPECT_EQ(SendMessageW(l, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(u"BANANA")), 2);
    EXPECT_EQ(SendMessageW(l, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(u"ban")), LB_ERR);
    EXPECT_EQ(SendMessageW(l, LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(u"ban")), 2);
    int marker = 0;
    SendMessageW(l, LB_SETITEMDATA, 2, reinterpret_cast<LPARAM>(&marker));
    EXPECT_EQ(SendMessageW(l, LB_GETITEMDATA, 2, 0), reinterpret_cast<LPARAM>(&marker));
    EXPECT_EQ(SendMessageW(l, LB_GETITEMDATA, 9, 0), LB_ERR);
    Seen().clear();
    // Selecting by message is silent; the parent hears of a selection made by tap or key, as the
    // counts below show.
    SendMessageW(l, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(CountCommand(top, 30, LBN_SELCHANGE), 0);
    // A tap on the fourth row chooses it and tells.
    int h = int(SendMessageW(l, LB_GETITEMHEIGHT, 0, 0));
    // Aims at the middle of the fourth row, three full rows and a half down.
    TestTap(5, 3 * h + h / 2);
    Pump();
    EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(CountCommand(top, 30, LBN_SELCHANGE), 1);
    TestTypeKey(VK_UP, false, false);
    Pump();
    EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(CountCommand(top, 30, LBN_SELCHANGE), 2);
    // Emptying the list drops the selection with the items.
    SendMessageW(l, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(l, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageW(l, LB_GETCURSEL, 0, 0), LB_ERR);
}

// The desktop's wheel scrolls a list three items a notch, never past its
// last full page.
TEST_F(ControlsTest, ListBoxScrollsWithTheWheel) {
    HWND l = Control(top, WC_LISTBOX, LBS_NOTIFY, 31, {0, 0, 100, 80});
    // The list is not sorted, so items keep the order in which they are added and the top index
    // can be compared with plain numbers.
    for (int i = 0; i < 30; ++i) {
        const std::u16string item = u"item " + std::u16string(1, char16_t(u'A' + i));
        SendMessageW(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    TestInjectWheel(-1, 10, 10);
    Pump();
    EXPECT_EQ(SendMessageW(l, LB_GETTOPINDEX, 0, 0), 3);
    // Fifty notches would move 150 items in a list of 30, so the scrolling has to stop at the last
    // full page.
    TestInjectWheel(-50, 10, 10);
    Pump();
    const int h = int(SendMessageW(l, LB_GETITEMHEIGHT, 0, 0));
    const LRESULT last = SendMessageW(l, LB_GETTOPINDEX, 0, 0);
    EXPECT_GT(last, 3);
    // The extra one allows for a row lost to the border. With rows 16 pixels high, 80 / 16 = 5
    // rows fit and the top index may be at most 26.
    EXPECT_LE(last, 30 - 80 / h + 1);
    TestInjectWheel(2, 10, 10);
    Pump();
    EXPECT_EQ(SendMessageW(l, LB_GETTOPINDEX, 0, 0), last - 6);
    TestInjectWheel(50, 10, 10);
    Pump();
    EXPECT_EQ(SendMessageW(l, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ControlsTest, DropDownListChoosesWithKeysAndTaps) {
    // The height of 120 covers the field and its dropped list, so the window itself has to come
    // out much lower.
    HWND c = Control(top, WC_COMBOBOX, CBS_DROPDOWNLIST, 40, {10, 10, 100, 120});
    RECT wr;
    GetWindowRect(c, &wr);
    EXPECT_LT(wr.bottom - wr.top, 40); // the field is one line; the list drops
    for (const char16_t* s : {u"one", u"two"}) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    // Inserting at -1 appends, and inserting at 0 moves the rest down. The items end up as zero,
    // one, two, three.
    SendMessageW(c, CB_INSERTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(u"three"));
    SendMessageW(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"zero"));
    EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
    char16_t buf[32];
    SendMessageW(c, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::u16string(buf), u"three");
    // The window text of the closed box is the text of the chosen item.
    GetWindowTextW(c, buf, 32);
    EXPECT_EQ(std::u16string(buf), u"one");
    SendMessageW(c, CB_SETITEMDATA, 2, 77);
    EXPECT_EQ(SendMessageW(c, CB_GETITEMDATA, 2, 0), 77);
    EXPECT_EQ(SendMessageW(c, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(u"TWO")), 2);
    Seen().clear();
    // The Down key works on the closed list: it moves the choice from 1 to 2 and tells the parent,
    // as a choice made by the user.
    SetFocus(c);
    TestTypeKey(VK_DOWN, false, false);
    Pump();
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(CountCommand(top, 40, CBN_SELCHANGE), 1);
    // Tap the field: the list drops; tap the first row: it is chosen.
    TestTap(20, 15);
    Pump();
    ASSERT_TRUE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    // The rectangle read after the drop still describes the field, so a point 3 pixels below it
    // lies in the first row of the list.
    GetWindowRect(c, &wr);
    TestTap(20, wr.bottom + 3);
    Pump();
    EXPECT_FALSE(SendMessageW(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 0);
    // The log has not been cleared since the key press, so this counts that change and the one
    // made by the tap.
    EXPECT_EQ(CountCommand(top, 40, CBN_SELCHANGE), 2);
}

TEST_F(ControlsTest, EditableComboTellsEditChanges) {
    HWND c = Control(top, WC_COMBOBOX, CBS_DROPDOWN | CBS_SORT, 41, {10, 10, 100, 120});
    for (const char16_t* s : {u"b", u"a"}) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    Seen().clear();
    // The box is sorted, so index 1 is "b" although it was added first. Choosing it by message
    // changes the text without an edit notification.
    SendMessageW(c, CB_SETCURSEL, 1, 0);
    char16_t buf[32];
    GetWindowTextW(c, buf, 32);
    EXPECT_EQ(std::u16string(buf), u"b");
    EXPECT_EQ(CountCommand(top, 41, CBN_EDITCHANGE), 0);
    SetFocus(c);
    TestInjectText(u"xy");
    Pump();
    GetWindowTextW(c, buf, 32);
    // The typed text has replaced the "b" and not been added to it. Each of the two characters
    // sends its own notification.
    EXPECT_EQ(std::u16string(buf), u"xy");
    EXPECT_EQ(CountCommand(top, 41, CBN_EDITCHANGE), 2);
}

TEST_F(ControlsTest, StaticNotifiesOnlyWithSsNotify) {
    HWND quiet = Control(top, WC_STATIC, SS_LEFT, 50, {0, 0, 50, 20});
    HWND loud = Control(top, WC_STATIC, SS_LEFT | SS_NOTIFY, 51, {0, 30, 50, 20});
    SetWindowTextW(quiet, u"&Label");
    Seen().clear();
    TestTap(5, 5);
    // The first tap falls on the upper control and this one on the lower, which begins at 30. They
    // differ in SS_NOTIFY, which a static control needs to report clicks.
    TestTap(5, 35);
    Pump();
    EXPECT_EQ(CountCommand(top, 50, STN_CLICKED), 0);
    EXPECT_EQ(CountCommand(top, 51, STN_CLICKED), 1);
    (void)loud;
}

} // namespace
