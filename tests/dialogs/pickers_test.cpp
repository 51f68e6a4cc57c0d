// The pickers: the combo-box messages, what the closed field shows, where
// the list opens, what a tap in the list chooses and notifies, the cells
// that keep the list open, the frame on the current value, and arrowheads.
#include "tests/dialogs/controls_fixture.h"

namespace {

// Widens through a signed type so that negative values keep their sign. -2 sent this way reads
// back as -2 when the result is cast to i32.
constexpr WPARAM V(i32 v) { return WPARAM(LONG_PTR(v)); }

// Opens a picker by a tap, finds its list through the mouse capture, and turns a cell's row and
// column into a screen point to tap. The column and row counts are given by each test and must
// match the list's real layout, or the tap lands in another cell.
class Pickers : public ControlsFixture {
  protected:
    // The list's client origin on the screen and its cell size.
    struct Grid {
        POINT origin;
        int width, height, cw, ch;
    };
    // Takes one pixel off before dividing, because the drawn grid starts one pixel in: a client
    // width of 121 with 8 columns gives cells of 15. The tests that look for frame lines use these
    // sizes.
    Grid ListGrid(HWND list, int columns, int rows) {
        RECT r;
        GetClientRect(list, &r);
        POINT o{0, 0};
        ClientToScreen(list, &o);
        return Grid{o, r.right, r.bottom, (r.right - 1) / columns, (r.bottom - 1) / rows};
    }
    // The screen point at the middle of list cell (row, col), by the tap's
    // own division of the client size.
    POINT CellPoint(HWND list, int columns, int rows, int row, int col) {
        // With a width of 121, 8 columns and column 3, w is 15 and the offset is 1 + 45 + 7 = 53,
        // well inside the cell. Aiming at the middle hides the small difference from the drawn
        // cell size.
        const Grid g = ListGrid(list, columns, rows);
        const int w = g.width / columns, h = g.height / rows;
        return POINT{g.origin.x + 1 + col * w + w / 2, g.origin.y + 1 + row * h + h / 2};
    }
    // Taps five pixels inside the window. An open list holds the mouse capture, so the result is
    // null when no list has opened.
    HWND OpenPicker(HWND picker) {
        RECT r;
        GetWindowRect(picker, &r);
        Tap(r.left + 5, r.top + 5);
        return OpenList();
    }
};

TEST_F(Pickers, StoringAValueNotifiesNothingAndReadsBack) {
    HWND picker = Make(u"ColorPicker", 628, 20, 20, 120, 20);
    for (i32 v : {0, 10, -1, -2, -3, 63}) {
        SendMessageW(picker, CB_SETCURSEL, V(v), 0);
        EXPECT_EQ(i32(SendMessageW(picker, CB_GETCURSEL, 0, 0)), v);
    }
    EXPECT_TRUE(notices.empty());
    SendMessageW(picker, kPickerSetOptions, kPickerOfferNone | kPickerDefaultPalette, 0);
    // The two options are separate bits that add up to 3. Setting them must leave the value alone,
    // so the next line still finds 63, the last one stored by the loop.
    EXPECT_EQ(SendMessageW(picker, kPickerGetOptions, 0, 0), LRESULT(3));
    EXPECT_EQ(i32(SendMessageW(picker, CB_GETCURSEL, 0, 0)), 63);
}

TEST_F(Pickers, TheClosedFieldShowsTheValue) {
    // The field runs from the sunken edge to the drop button.
    const RECT field{4, 4, 100, 16};
    struct Case {
        const char16_t* cls;
        i32 value;
        bool ink;
    } cases[] = {
        {u"ColorPicker", -2, false},   {u"ColorPicker", -1, true},  {u"ColorPicker", -3, true},
        {u"PatternPicker", -2, false}, {u"PatternPicker", 0, true}, {u"PatternPicker", 5, true},
        {u"BorderPicker", -2, false},  {u"BorderPicker", 0, true},  {u"BorderPicker", 1, true},
        {u"LinePicker", 0, true},      {u"LinePicker", 5, true},    {u"ArrowPicker", 0, true},
        {u"MarkerPicker", 0, true},    {u"MarkerPicker", 1, true},
    };
    // -2 leaves the field white in the three classes where it is tried, while -1, -3 and 0 draw
    // something. Blank is thus kept for a mixed value and is not mistaken for automatic or none.
    for (const Case& c : cases) {
        HWND picker = Make(c.cls, 100, 20, 20, 120, 20);
        SendMessageW(picker, CB_SETCURSEL, V(c.value), 0);
        Pump();
        EXPECT_EQ(Ink(picker, field) > 0, c.ink) << std::string(c.cls, c.cls + 5) << " " << c.value;
        // Each case puts its picker at the same place, so the old one has to go before the next is
        // made and measured.
        DestroyWindow(picker);
        Pump();
    }
    // A colour fills the field with its palette entry; the arrow glyph is
    // black on the button.
    HWND colour = Make(u"ColorPicker", 100, 20, 20, 120, 20);
    SendMessageW(colour, CB_SETCURSEL, 10, 0);
    Pump();
    EXPECT_EQ(ClientPixel(colour, 50, 10), Rgb(book->palette[10]));
    // The left side of the drop button, found from the right: the width less the sunken edge and
    // the width of a scroll bar.
    const int button = 120 - GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(ClientPixel(colour, button + 4 + 3, GetSystemMetrics(SM_CYEDGE) + 6), 0u);
    // The default-palette option paints the default colour even when the
    // workbook changed its palette.
    book->palette[10] = RGB(1, 2, 3);
    // Changing the palette array tells no window about it, so the repaint has to be asked for
    // before the pixel is read.
    InvalidateRect(colour, nullptr, FALSE);
    Pump();
    EXPECT_EQ(ClientPixel(colour, 50, 10), 0x010203u);
    SendMessageW(colour, kPickerSetOptions, kPickerDefaultPalette, 0);
    InvalidateRect(colour, nullptr, FALSE);
    Pump();
    EXPECT_EQ(ClientPixel(colour, 50, 10), Rgb(DefaultPalette[10]));
}

TEST_F(Pickers, TheListOpensBelowUnlessItWouldPassTheWorkArea) {
    HWND picker = Make(u"PatternPicker", 100, 20, 20, 120, 20);
    HWND list = OpenPicker(picker);
    ASSERT_NE(list, nullptr);
    RECT lr;
    GetWindowRect(list, &lr);
    // The picker starts at 20 and is 20 high, so a list right below it starts at 40.
    EXPECT_EQ(lr.top, 40);
    EXPECT_EQ(lr.left, 20);
    const int height = lr.bottom - lr.top;
    Tap(390, 390); // outside: closes
    EXPECT_FALSE(IsWindow(list));
    EXPECT_TRUE(notices.empty());
    // Exactly fitting opens below; one pixel more opens above.
    SetWindowPos(picker, nullptr, 20, kScreen - height - 20, 120, 20, SWP_NOZORDER);
    list = OpenPicker(picker);
    GetWindowRect(list, &lr);
    EXPECT_EQ(lr.top, kScreen - height);
    Tap(390, 5);
    SetWindowPos(picker, nullptr, 20, kScreen - height - 19, 120, 20, SWP_NOZORDER);
    list = OpenPicker(picker);
    GetWindowRect(list, &lr);
    EXPECT_EQ(lr.bottom, kScreen - height - 19);
    Tap(390, 5);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Pickers, ATapInTheListChoosesAndNotifies) {
    struct Case {
        const char16_t* cls;
        int columns, rows, row, col;
        i32 expected;
    } cases[] = {
        {u"ColorPicker", 8, 8, 2, 3, 19},  {u"ColorPicker", 8, 8, 0, 6, -1},   {u"LinePicker", 2, 5, 2, 1, 5},
        {u"ArrowPicker", 2, 3, 1, 0, 2},   {u"MarkerPicker", 2, 6, 0, 0, -1},  {u"MarkerPicker", 2, 6, 3, 1, 6},
        {u"PatternPicker", 3, 7, 0, 2, 0}, {u"PatternPicker", 3, 7, 6, 2, 18}, {u"BorderPicker", 2, 7, 0, 1, 12},
        {u"BorderPicker", 2, 7, 6, 0, 1},
    };
    // Most values follow from the cell. Colours give row * 8 + column, so (2, 3) is 19. Markers
    // start at -1, so (3, 1) gives 3 * 2 + 1 - 1 = 6. For patterns None takes the whole top row,
    // so (6, 2) gives 6 * 3 + 2 - 2 = 18. The border list has an order of its own: (0, 1) is 12
    // and (6, 0) is 1.
    for (const Case& c : cases) {
        notices.clear();
        HWND picker = Make(c.cls, 1234, 20, 20, 120, 20);
        SendMessageW(picker, CB_SETCURSEL, V(c.expected), 0); // the value shown notifies all the same
        HWND list = OpenPicker(picker);
        ASSERT_NE(list, nullptr);
        // Worked out before the tap, since the list window no longer exists after it.
        const POINT p = CellPoint(list, c.columns, c.rows, c.row, c.col);
        Tap(p.x, p.y);
        const std::string what =
            std::string(c.cls, c.cls + 6) + " " + std::to_string(c.row) + "," + std::to_string(c.col);
        EXPECT_FALSE(IsWindow(list)) << what;
        EXPECT_EQ(GetCapture(), nullptr) << what;
        ASSERT_EQ(notices.size(), 1u) << what;
        // The id is in the low word and the notification in the high word, as a real combo box
        // sends it. CBN_SELCHANGE is 1, so the value is 65536 + 1234 = 66770.
        EXPECT_EQ(notices[0].wParam, WPARAM(1234 | (CBN_SELCHANGE << 16))) << what;
        EXPECT_EQ(notices[0].lParam, reinterpret_cast<LPARAM>(picker));
        EXPECT_EQ(i32(SendMessageW(picker, CB_GETCURSEL, 0, 0)), c.expected) << what;
        DestroyWindow(picker);
        Pump();
    }
}

TEST_F(Pickers, EmptyCellsAndTheThinOnlyRightColumnKeepTheListOpen) {
    struct Case {
        const char16_t* cls;
        int columns, rows, row, col;
        bool thinOnly;
    } cases[] = {
        {u"LinePicker", 2, 5, 4, 1, false},
        {u"MarkerPicker", 2, 6, 5, 1, false},
        {u"BorderPicker", 2, 7, 3, 1, true},
    };
    for (const Case& c : cases) {
        notices.clear();
        HWND picker = Make(c.cls, 7, 20, 20, 120, 20);
        // Offset 4 is the border picker's second slot. It is set before the list opens, so that
        // the list shows and obeys the restriction from the start.
        if (c.thinOnly) SetWindowLongW(picker, 4, 1);
        HWND list = OpenPicker(picker);
        const POINT p = CellPoint(list, c.columns, c.rows, c.row, c.col);
        Tap(p.x, p.y);
        EXPECT_TRUE(IsWindow(list)) << std::string(c.cls, c.cls + 4);
        // The list must still hold the capture. Without it, the tap outside that follows would not
        // reach the list and could not close it.
        EXPECT_EQ(GetCapture(), list);
        EXPECT_TRUE(notices.empty());
        Tap(395, 395);
        EXPECT_FALSE(IsWindow(list));
        EXPECT_TRUE(notices.empty());
        DestroyWindow(picker);
        Pump();
    }
}

TEST_F(Pickers, TheColourListOffersNoneBesideAutoWhenAsked) {
    HWND picker = Make(u"ColorPicker", 5, 20, 20, 120, 20);
    // With this option the top row is split: column 6 now gives none and column 1 automatic.
    // Without it, the same column 6 gives -1, as the test of taps above shows.
    SendMessageW(picker, kPickerSetOptions, kPickerOfferNone, 0);
    HWND list = OpenPicker(picker);
    POINT right = CellPoint(list, 8, 8, 0, 6);
    Tap(right.x, right.y);
    EXPECT_EQ(i32(SendMessageW(picker, CB_GETCURSEL, 0, 0)), kPickerNone);
    list = OpenPicker(picker);
    POINT left = CellPoint(list, 8, 8, 0, 1);
    Tap(left.x, left.y);
    EXPECT_EQ(i32(SendMessageW(picker, CB_GETCURSEL, 0, 0)), kPickerAutomatic);
    // The top-left corner pixel of the client area chooses nothing.
    list = OpenPicker(picker);
    const Grid g = ListGrid(list, 8, 8);
    notices.clear();
    // Cells start one pixel in, so client column 0 belongs to none of them. Such a tap closes the
    // list, unlike one on an empty cell, which keeps it open. The earlier choices left notices
    // behind, hence the clearing just before.
    Tap(g.origin.x, g.origin.y + 30);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Pickers, TheListFramesTheCurrentValue) {
    HWND colour = Make(u"ColorPicker", 5, 20, 20, 120, 20);
    SendMessageW(colour, CB_SETCURSEL, 19, 0);
    HWND list = OpenPicker(colour);
    Grid g = ListGrid(list, 8, 8);
    // The frame of entry 19 runs down the gap left of its swatch.
    const int frameX = 3 * g.cw, midY = 2 * g.ch + g.ch / 2;
    EXPECT_EQ(ClientPixel(list, frameX, midY), 0u);
    EXPECT_EQ(ClientPixel(list, 4 * g.cw, midY + g.ch), 0xFFFFFFu) << "no frame elsewhere";
    // Five pixels right of the frame line, past the gap and inside the swatch.
    EXPECT_EQ(ClientPixel(list, 2 + 3 * g.cw + 3, midY), Rgb(book->palette[19]));
    Tap(395, 395);
    SendMessageW(colour, CB_SETCURSEL, V(-2), 0);
    list = OpenPicker(colour);
    EXPECT_EQ(ClientPixel(list, frameX, midY), 0xFFFFFFu) << "mixed: no frame";
    Tap(395, 395);

    HWND pattern = Make(u"PatternPicker", 6, 20, 200, 120, 20);
    SendMessageW(pattern, CB_SETCURSEL, 0, 0);
    list = OpenPicker(pattern);
    g = ListGrid(list, 3, 7);
    EXPECT_EQ(ClientPixel(list, 1, g.ch / 2 + 1), 0u) << "None spans the top row";
    // The right end of the same frame. It lies three cells over, not one, because None is as wide
    // as the whole row.
    EXPECT_EQ(ClientPixel(list, 3 * g.cw, g.ch / 2 + 1), 0u);
    Tap(395, 5);
}

// Runs without the fixture, so it resets the window system itself, before it starts and again when
// it is done.
TEST(ArrowHead, EachStyleDrawsItsShapeAtTheEnd) {
    TestResetWindowSystem(200, 100);
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"Canvas";
    RegisterClassW(&wc);
    HWND w =
        CreateWindowExW(0, u"Canvas", u"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    struct Case {
        i32 style;
        POINT inside;  // a pixel the head covers
        POINT outside; // one it leaves white
    } cases[] = {
        {1, {56, 50}, {56, 42}}, // triangle: 9 back, 5 aside
        {2, {57, 52}, {53, 50}}, // stealth: the notch at 5 back
        {3, {55, 50}, {60, 45}}, // diamond
        {4, {55, 50}, {48, 50}}, // oval around 5 back
        {5, {55, 47}, {55, 50}}, // open: a polyline, not filled
        {0, {0, 0}, {58, 50}},   // none
    };
    for (const Case& c : cases) {
        HDC dc = GetDC(w);
        RECT all{0, 0, 200, 100};
        // Painted white again for each style, since a head left from the previous case could cover
        // the pixel that has to stay white.
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        SelectObject(dc, GetStockObject(BLACK_PEN));
        // The second point is the tip. The triangle reaches 9 pixels back from x = 60, so x = 56
        // on the axis is inside it, while y = 42 is 8 aside and beyond its half width of 5.
        DrawArrowHead(dc, {10, 50}, {60, 50}, c.style, RGB(0, 0, 0));
        ReleaseDC(w, dc);
        if (c.style != 0) {
            EXPECT_EQ(TestScreenPixel(c.inside.x, c.inside.y), 0u) << c.style;
        }
        // For style 0 the pixel checked is on the axis itself, at (58, 50). It stays white, so the
        // function draws just the head and leaves the line to its caller.
        EXPECT_EQ(TestScreenPixel(c.outside.x, c.outside.y), 0xFFFFFFu) << c.style;
    }
    // Pointing left, the head sits at the left end.
    HDC dc = GetDC(w);
    RECT all{0, 0, 200, 100};
    FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
    DrawArrowHead(dc, {60, 50}, {10, 50}, 1, RGB(0, 0, 0));
    ReleaseDC(w, dc);
    // The mirror image of the first case: the tip is at x = 10, so 14 is 4 pixels back. The white
    // pixel at 56 shows that the starting end gets no head.
    EXPECT_EQ(TestScreenPixel(14, 50), 0u);
    EXPECT_EQ(TestScreenPixel(56, 50), 0xFFFFFFu);
    TestResetWindowSystem(200, 100);
}

} // namespace
