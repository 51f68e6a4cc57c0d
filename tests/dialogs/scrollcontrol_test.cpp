// The scroll control: what each press sends its parent, the thumb drag with
// positions beyond 16 bits, auto-repeat that stops at the pointer, and the
// painted thumb.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/scrollcontrol.h"
#include "grid/geometry.h"
#include "platform/control.h"
#include "platform/input.h"
#include "platform/message.h"
#include "platform/testhooks.h"
#include "platform/window.h"

namespace {

struct Note {
    UINT message;
    WORD code;
    WORD high;
    i32 full;
};
std::vector<Note> notes;
// The parent moves the position after each line or page message, as the
// sheet does.
bool parentFollows = false;

void SetInfo(HWND bar, i32 min, i32 max, i32 page, i32 pos) {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, min, max, UINT(page), pos, 0};
    SendMessageW(bar, SBM_SETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
}

SCROLLINFO GetInfo(HWND bar) {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    SendMessageW(bar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
    return si;
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL || message == WM_HSCROLL) {
        const WORD code = LOWORD(DWORD(wParam));
        notes.push_back(Note{message, code, HIWORD(DWORD(wParam)), LastScrollThumbPos});
        if (parentFollows) {
            HWND bar = reinterpret_cast<HWND>(lParam);
            SCROLLINFO si = GetInfo(bar);
            i32 pos = si.nPos;
            if (code == SB_PAGEDOWN) pos += i32(si.nPage);
            if (code == SB_LINEDOWN) pos += 1;
            SetInfo(bar, si.nMin, si.nMax, i32(si.nPage), pos);
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LPARAM At(int x, int y) { return MAKELPARAM(WORD(x), WORD(y)); }

class ScrollControl : public ::testing::Test {
  protected:
    HWND parent = nullptr;
    void SetUp() override {
        TestResetWindowSystem(320, 320);
        notes.clear();
        parentFollows = false;
        WNDCLASSW wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = u"ScrollParent";
        ASSERT_NE(RegisterClassW(&wc), 0);
        WNDCLASSW sc{};
        sc.lpfnWndProc = ScrollControlWndProc;
        sc.cbWndExtra = kScrollControlExtraBytes;
        sc.lpszClassName = u"ScrollControl";
        ASSERT_NE(RegisterClassW(&sc), 0);
        parent = CreateWindowExW(0, u"ScrollParent", u"", WS_POPUP | WS_VISIBLE, 0, 0, 320, 320, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    void TearDown() override { TestResetWindowSystem(320, 320); }
    HWND Make(bool vertical, int length) {
        return CreateWindowExW(0, u"ScrollControl", u"", WS_CHILD | WS_VISIBLE | (vertical ? SBS_VERT : 0), 0, 0,
                               vertical ? 16 : length, vertical ? length : 16, parent, nullptr, nullptr, nullptr);
    }
    void Pump() {
        bool quit = false;
        int code = 0;
        TestPumpUntilIdle(&quit, &code);
    }
    i32 Parts(HWND bar, int which) {
        RECT r;
        GetClientRect(bar, &r);
        const SCROLLINFO si = GetInfo(bar);
        i32 parts[6];
        CalcScrollBarParts(&r, parts, {si.nMin, si.nMax, i32(si.nPage), si.nPos},
                           (GetWindowLongW(bar, GWL_STYLE) & 1) != 0);
        return parts[which];
    }
};

TEST_F(ScrollControl, EachPartSendsItsCodeAndNeverMovesItself) {
    HWND bar = Make(true, 200);
    SetInfo(bar, 0, 100, 10, 20);
    const i32 thumbStart = Parts(bar, 2), thumbEnd = Parts(bar, 3);
    ASSERT_LT(thumbStart, thumbEnd);
    struct Case {
        int y;
        WORD code;
    } cases[] = {
        {4, SB_LINEUP},
        {thumbStart - 2, SB_PAGEUP},
        {(thumbStart + thumbEnd) / 2, SB_THUMBTRACK},
        {thumbEnd + 2, SB_PAGEDOWN},
        {196, SB_LINEDOWN},
    };
    for (const Case& c : cases) {
        notes.clear();
        SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(8, c.y));
        EXPECT_EQ(GetCapture(), bar) << c.y;
        SendMessageW(bar, WM_LBUTTONUP, 0, At(8, c.y));
        EXPECT_EQ(GetCapture(), nullptr);
        ASSERT_FALSE(notes.empty()) << c.y;
        EXPECT_EQ(notes[0].message, UINT(WM_VSCROLL));
        EXPECT_EQ(notes[0].code, c.code) << c.y;
        EXPECT_EQ(GetInfo(bar).nPos, 20) << "the parent decides every move";
    }
    // A thumb press and release report the position twice, the release as
    // SB_THUMBPOSITION even without a move.
    notes.clear();
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(8, (thumbStart + thumbEnd) / 2));
    SendMessageW(bar, WM_LBUTTONUP, 0, At(8, (thumbStart + thumbEnd) / 2));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].code, SB_THUMBPOSITION);
    EXPECT_EQ(notes[1].high, 20);

    HWND across = Make(false, 200);
    SetInfo(across, 0, 100, 10, 0);
    notes.clear();
    SendMessageW(across, WM_LBUTTONDOWN, MK_LBUTTON, At(196, 8));
    SendMessageW(across, WM_LBUTTONUP, 0, At(196, 8));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0].message, UINT(WM_HSCROLL));
    EXPECT_EQ(notes[0].code, SB_LINERIGHT);
}

TEST_F(ScrollControl, ABarOfTwoArrowsHasNoThumb) {
    HWND bar = Make(true, 30);
    SetInfo(bar, 0, 100, 10, 0);
    EXPECT_EQ(Parts(bar, 2), Parts(bar, 3));
    // Between the arrows there is nothing to press: only the capture.
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(8, 15));
    EXPECT_EQ(GetCapture(), bar);
    SendMessageW(bar, WM_LBUTTONUP, 0, At(8, 15));
    for (const Note& n : notes) EXPECT_TRUE(n.code == SB_LINEUP || n.code == SB_LINEDOWN);
}

TEST_F(ScrollControl, DraggingTheThumbToTheEndsReachesTheLastFittingPage) {
    HWND bar = Make(true, 200);
    const i32 max = 2000000; // rows past 16 bits
    SetInfo(bar, 0, max, 10, 0);
    const i32 grip = (Parts(bar, 2) + Parts(bar, 3)) / 2;
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(8, grip));
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(8, 400));
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().code, SB_THUMBTRACK);
    EXPECT_EQ(notes.back().full, max - 10 + 1);
    EXPECT_EQ(notes.back().high, WORD(u32(max - 10 + 1) & 0xFFFF)) << "the high word carries only 16 bits";
    const size_t before = notes.size();
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(8, 420));
    EXPECT_EQ(notes.size(), before) << "no message while the position stays";
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(8, -50));
    EXPECT_EQ(notes.back().full, 0);
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(8, 150));
    const i32 middle = notes.back().full;
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, max);
    SendMessageW(bar, WM_LBUTTONUP, 0, At(8, 150));
    EXPECT_EQ(notes.back().code, SB_THUMBPOSITION);
    EXPECT_EQ(notes.back().full, middle);
    EXPECT_EQ(GetInfo(bar).nTrackPos, middle);
}

TEST_F(ScrollControl, HoldingOnTheTrackPagesUntilTheThumbReachesThePointer) {
    HWND bar = Make(true, 200);
    SetInfo(bar, 0, 100, 10, 0);
    parentFollows = true;
    TestInjectPointer(kPointerDown, 8, 150);
    Pump();
    ASSERT_EQ(GetCapture(), bar);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].code, SB_PAGEDOWN);
    for (int tick = 0; tick < 40; ++tick) SendMessageW(bar, WM_TIMER, 1, 0);
    // The thumb grew towards the pointer and the paging stopped there.
    EXPECT_GT(notes.size(), 2u);
    EXPECT_LT(notes.size(), 20u);
    EXPECT_LE(Parts(bar, 2), 150);
    EXPECT_GT(Parts(bar, 3), 150 - 40);
    EXPECT_EQ(GetCapture(), bar) << "the capture stays until the pointer lifts";
    TestInjectPointer(kPointerUp, 8, 150);
    Pump();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollControl, AnArrowLeftByThePointerStopsRepeatingAndResumesOnReturn) {
    HWND bar = Make(true, 200);
    SetInfo(bar, 0, 100, 10, 50);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(8, 4));
    ASSERT_EQ(notes.size(), 1u);
    SendMessageW(bar, WM_TIMER, 1, 0);
    EXPECT_EQ(notes.size(), 2u);
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(8, 100));
    SendMessageW(bar, WM_TIMER, 1, 0);
    EXPECT_EQ(notes.size(), 2u);
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(8, 5));
    SendMessageW(bar, WM_TIMER, 1, 0);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes.back().code, SB_LINEUP);
    SendMessageW(bar, WM_LBUTTONUP, 0, At(8, 5));
    SendMessageW(bar, WM_TIMER, 1, 0);
    EXPECT_EQ(notes.size(), 3u) << "idle: no repeat";
}

TEST_F(ScrollControl, InformationRoundTripsByMask) {
    HWND bar = Make(false, 200);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, 5, 500, 0, 0, 0};
    SendMessageW(bar, SBM_SETSCROLLINFO, 1, reinterpret_cast<LPARAM>(&si));
    si = SCROLLINFO{sizeof(SCROLLINFO), SIF_POS | SIF_TRACKPOS, 0, 0, 0, 42, 77};
    SendMessageW(bar, SBM_SETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
    const SCROLLINFO got = GetInfo(bar);
    EXPECT_EQ(got.nMin, 5);
    EXPECT_EQ(got.nMax, 500);
    EXPECT_EQ(got.nPage, 0u);
    EXPECT_EQ(got.nPos, 42);
    EXPECT_EQ(got.nTrackPos, 0) << "the tracking position is the control's own";
}

TEST_F(ScrollControl, TheThumbIsPaintedWhereThePositionPutsIt) {
    HWND bar = Make(true, 200);
    SetInfo(bar, 0, 100, 10, 45);
    InvalidateRect(bar, nullptr, TRUE);
    Pump();
    const i32 start = Parts(bar, 2), end = Parts(bar, 3);
    ASSERT_GT(start, 16);
    ASSERT_LT(end, 184);
    // The thumb's face is one flat colour across the middle; the track's
    // pattern alternates from pixel to pixel.
    const int mid = (start + end) / 2;
    EXPECT_EQ(TestScreenPixel(7, mid), TestScreenPixel(8, mid));
    const int track = end + (184 - end) / 2;
    EXPECT_NE(TestScreenPixel(7, track), TestScreenPixel(8, track));
    const int before = 16 + (start - 16) / 2;
    EXPECT_NE(TestScreenPixel(7, before), TestScreenPixel(8, before));
    // Moving the position moves the thumb.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    SendMessageW(bar, SBM_SETSCROLLINFO, 1, reinterpret_cast<LPARAM>(&si));
    Pump();
    EXPECT_NE(TestScreenPixel(7, mid), TestScreenPixel(8, mid));
    EXPECT_EQ(TestScreenPixel(7, 16 + (end - start) / 2), TestScreenPixel(8, 16 + (end - start) / 2));
}

} // namespace
