// Painting: invalid areas accumulate, WM_PAINT is clipped to them, nothing
// is erased, parents never paint over visible children, UpdateWindow paints
// at once, and uncovered areas are repainted.
#include "platform/gdi.h"
#include "tests/platform/win_fixture.h"

namespace {

// Each window of this class fills everything it is allowed to paint with
// the colour in its first window long, and records the paint rectangle.
struct PaintRecord {
    HWND hwnd;
    RECT rcPaint;
};
std::vector<PaintRecord> paints;

LRESULT FillProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paints.push_back(PaintRecord{hwnd, ps.rcPaint});
        RECT all{0, 0, 1000, 1000};
        HBRUSH b = CreateSolidBrush(COLORREF(GetWindowLongW(hwnd, 0)));
        FillRect(dc, &all, b);
        DeleteObject(b);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT IgnorePaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        paints.push_back(PaintRecord{hwnd, RECT{}});
        return 0; // never validates
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct WinPaint : WinTest {
    void SetUp() override {
        WinTest::SetUp();
        paints.clear();
        RegisterRecording(u"Fill", 0, 8, FillProc);
        RegisterRecording(u"Ignore", 0, 0, IgnorePaintProc);
    }
    static HWND Filled(HWND parent, COLORREF colour, int x, int y, int w, int h) {
        HWND hwnd = parent == nullptr
                        ? CreateWindowExW(0, u"Fill", u"", WS_POPUP, x, y, w, h, nullptr, nullptr, nullptr, nullptr)
                        : CreateWindowExW(0, u"Fill", u"", WS_CHILD, x, y, w, h, parent, nullptr, nullptr, nullptr);
        SetWindowLongW(hwnd, 0, LONG_PTR(colour));
        ShowWindow(hwnd, SW_SHOW);
        return hwnd;
    }
    // 0x00RRGGBB of the screen.
    static u32 Px(int x, int y) { return TestScreenPixel(x, y); }
};

constexpr u32 kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

TEST_F(WinPaint, InvalidAreasAccumulateUntilBeginPaint) {
    HWND w = Filled(nullptr, RGB(255, 0, 0), 0, 0, 100, 100);
    Pump();
    paints.clear();
    RECT a{10, 10, 20, 20}, b{50, 60, 70, 80};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    RECT u;
    ASSERT_TRUE(GetUpdateRect(w, &u, FALSE));
    EXPECT_EQ(u.left, 10);
    EXPECT_EQ(u.bottom, 80);
    Pump();
    ASSERT_EQ(paints.size(), 1u); // one WM_PAINT for both
    EXPECT_EQ(paints[0].rcPaint.left, 10);
    EXPECT_EQ(paints[0].rcPaint.top, 10);
    EXPECT_EQ(paints[0].rcPaint.right, 70);
    EXPECT_EQ(paints[0].rcPaint.bottom, 80);
    EXPECT_FALSE(GetUpdateRect(w, &u, FALSE));
}

TEST_F(WinPaint, PaintIsClippedToTheInvalidAreaAndNothingIsErased) {
    HWND w = Filled(nullptr, RGB(255, 0, 0), 0, 0, 100, 100);
    Pump();
    EXPECT_EQ(Px(50, 50), kRed);
    SetWindowLongW(w, 0, LONG_PTR(RGB(0, 0, 255)));
    RECT a{10, 10, 20, 20}, b{50, 60, 70, 80};
    InvalidateRect(w, &a, TRUE);
    InvalidateRect(w, &b, TRUE);
    Pump();
    EXPECT_EQ(Px(10, 10), kBlue);
    EXPECT_EQ(Px(19, 19), kBlue);
    EXPECT_EQ(Px(20, 20), kRed); // right and bottom edges are outside
    EXPECT_EQ(Px(30, 30), kRed); // between the two areas: untouched
    EXPECT_EQ(Px(60, 70), kBlue);
    EXPECT_EQ(Px(60, 20), kRed); // inside the bounds but not invalid
}

TEST_F(WinPaint, ParentNeverPaintsOverVisibleChildren) {
    HWND top = Filled(nullptr, RGB(255, 0, 0), 0, 0, 100, 100);
    HWND child = Filled(top, RGB(0, 255, 0), 20, 20, 30, 30);
    Pump();
    EXPECT_EQ(Px(25, 25), kGreen);
    paints.clear();
    InvalidateRect(top, nullptr, FALSE); // the child's area stays the child's
    Pump();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].hwnd, top);
    EXPECT_EQ(Px(25, 25), kGreen);
    EXPECT_EQ(Px(10, 10), kRed);
    // Hidden, the child's area is the parent's again.
    ShowWindow(child, SW_HIDE);
    Pump();
    EXPECT_EQ(Px(25, 25), kRed);
}

TEST_F(WinPaint, UncoveringRepaintsWhatWasUnderAPopup) {
    HWND top = Filled(nullptr, RGB(255, 0, 0), 0, 0, 100, 100);
    Filled(top, RGB(0, 255, 0), 0, 0, 40, 40);
    Pump();
    HWND popup = Filled(nullptr, RGB(0, 0, 255), 20, 20, 50, 50);
    Pump();
    EXPECT_EQ(Px(30, 30), kBlue);
    EXPECT_EQ(Px(60, 60), kBlue);
    paints.clear();
    DestroyWindow(popup);
    Pump();
    EXPECT_EQ(Px(30, 30), kGreen); // the child repainted its part
    EXPECT_EQ(Px(60, 60), kRed);   // and the parent its own
    EXPECT_EQ(paints.size(), 2u);
}

TEST_F(WinPaint, UpdateWindowPaintsAtOnce) {
    HWND w = Filled(nullptr, RGB(255, 0, 0), 0, 0, 50, 50);
    Pump();
    SetWindowLongW(w, 0, LONG_PTR(RGB(0, 0, 255)));
    InvalidateRect(w, nullptr, FALSE);
    paints.clear();
    UpdateWindow(w); // no loop in between
    EXPECT_EQ(paints.size(), 1u);
    EXPECT_EQ(Px(10, 10), kBlue);
    UpdateWindow(w); // nothing invalid: nothing painted
    EXPECT_EQ(paints.size(), 1u);
}

TEST_F(WinPaint, AHandlerThatNeverValidatesIsNotAskedForEver) {
    HWND w = CreateWindowExW(0, u"Ignore", u"", WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    Pump();
    EXPECT_EQ(paints.size(), 1u);
    RECT u;
    EXPECT_FALSE(GetUpdateRect(w, &u, FALSE));
}

TEST_F(WinPaint, GetDcDrawsOnTheVisibleClientOnly) {
    HWND top = Filled(nullptr, RGB(255, 255, 255), 10, 10, 60, 60);
    Filled(top, RGB(0, 255, 0), 0, 0, 20, 20);
    Pump();
    HDC dc = GetDC(top);
    ASSERT_NE(dc, nullptr);
    RECT all{0, 0, 200, 200};
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &all, b);
    DeleteObject(b);
    ReleaseDC(top, dc);
    EXPECT_EQ(Px(15, 15), kGreen); // the child
    EXPECT_EQ(Px(40, 40), kBlue);
    EXPECT_EQ(Px(75, 75), 0xFFFFFFu); // outside the window: the white screen
    EXPECT_EQ(Px(5, 5), kWhite);
}

TEST_F(WinPaint, ScreenshotOfOneWindowHasItsSize) {
    HWND w = Filled(nullptr, RGB(255, 0, 0), 30, 40, 64, 32);
    Pump();
    std::string path = testing::TempDir() + "gm_win_shot.png";
    ASSERT_TRUE(TestScreenshotWindow(w, path.c_str()));
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[24];
    ASSERT_EQ(fread(head, 1, 24, f), 24u);
    fclose(f);
    remove(path.c_str());
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 64);
    EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 32);
}

} // namespace
