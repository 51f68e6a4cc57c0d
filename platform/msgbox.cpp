// Message boxes and beeps; the rules are stated in msgbox.h.  The box is a
// window of the layer's own class with its buttons drawn in it, run in a
// modal loop of its own.
#include "platform/msgbox.h"
#include "platform/uitext.h"

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/testhooks.h"
#include "platform/window_internal.h"

namespace {

// Asks a question in a hand-drawn modal window and returns the chosen button's id, unless a
// scripted answer is waiting. MessageBoxW looks for the script first; RunBox then measures the
// text, lays out the box, creates the window and pumps messages. The state is a local of RunBox
// that BoxProc reaches through the window's GWL_USERDATA slot, so the slot must be cleared before
// RunBox returns. BoxProc reports a choice by setting result to a nonzero id, and that ends the
// loop.
constexpr char16_t kBoxClass[] = u"GridmoorMessageBox";
constexpr i32 kMargin = 12;
constexpr i32 kButtonWidth = 72;
constexpr i32 kButtonHeight = 24;
constexpr i32 kButtonGap = 8;
constexpr i32 kIconSize = 32;

// Filled by RunBox before the window is shown; BoxProc changes only defaultIndex, pressed and
// result. The rectangles are in client coordinates, so mouse positions compare with them directly.
// Only the first count entries of buttons and buttonRects are meaningful.
struct BoxState {
    std::u16string text;
    int buttons[3];
    int count;
    // An index into buttons, not an id. The arrow keys and Tab move it.
    int defaultIndex;
    int pressed; // the button under a tap, -1 for none
    int result;  // 0 until chosen
    UINT icon;   // the icon bits of the flags
    RECT iconRect;
    RECT textRect;
    RECT buttonRects[3];
};

// Fills out from left to right; it needs room for three ids. An unknown set falls back to OK
// alone, so the count is at least 1 and BoxProc can take a remainder by it.
int ButtonsOf(UINT flags, int* out) {
    switch (flags & 0x0F) {
        case MB_OKCANCEL: out[0] = IDOK, out[1] = IDCANCEL; return 2;
        case MB_ABORTRETRYIGNORE: out[0] = IDABORT, out[1] = IDRETRY, out[2] = IDIGNORE; return 3;
        case MB_YESNOCANCEL: out[0] = IDYES, out[1] = IDNO, out[2] = IDCANCEL; return 3;
        case MB_YESNO: out[0] = IDYES, out[1] = IDNO; return 2;
        case MB_RETRYCANCEL: out[0] = IDRETRY, out[1] = IDCANCEL; return 2;
        default: out[0] = IDOK; return 1;
    }
}

// RunBox measures the same strings that PaintBox draws, which keeps the shared button width right
// in any language.
const char16_t* ButtonText(int id) {
    switch (id) {
        case IDOK: return PlatformText(u"OK");
        case IDCANCEL: return PlatformText(u"Cancel");
        case IDABORT: return PlatformText(u"Abort");
        case IDRETRY: return PlatformText(u"Retry");
        case IDIGNORE: return PlatformText(u"Ignore");
        case IDYES: return PlatformText(u"Yes");
        case IDNO: return PlatformText(u"No");
        default: return u"";
    }
}

// Escape answers Cancel, or OK in a box with only OK; in other boxes it
// does nothing, so that it never stands for a No that discards something.
int EscapeResult(const BoxState& s) {
    for (int i = 0; i < s.count; i++)
        if (s.buttons[i] == IDCANCEL) return IDCANCEL;
    // 0 is no button's id, so callers read it as no answer. Yes/No and Abort/Retry/Ignore end up
    // here.
    return s.count == 1 ? s.buttons[0] : 0;
}

// Right and bottom edges count as outside. A point in the gap between two buttons gives -1.
int ButtonAt(const BoxState& s, POINT pt) {
    for (int i = 0; i < s.count; i++) {
        const RECT& r = s.buttonRects[i];
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) return i;
    }
    return -1;
}

// The four icons: a stop sign, a question, a warning triangle and an
// information sign, each a shape with a glyph on it.
void PaintIcon(HDC dc, const RECT& r, UINT icon) {
    // These are the information sign's values; the tests below change only what differs for the
    // others.
    COLORREF fill = RGB(0, 80, 200), ink = RGB(255, 255, 255);
    const char16_t* glyph = u"i";
    if (icon == MB_ICONHAND) fill = RGB(200, 0, 0), glyph = u"X";
    if (icon == MB_ICONQUESTION) glyph = u"?";
    if (icon == MB_ICONEXCLAMATION) fill = RGB(240, 200, 0), ink = RGB(0, 0, 0), glyph = u"!";
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    if (icon == MB_ICONEXCLAMATION) {
        POINT tri[3] = {{(r.left + r.right) / 2, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        Polygon(dc, tri, 3);
    } else {
        // In GDI a shape drawn with the null pen comes out a pixel short at the right and bottom,
        // hence the + 1.
        Ellipse(dc, r.left, r.top, r.right + 1, r.bottom + 1);
    }
    // The brush has to be out of the device context before it is deleted.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    LOGFONTW lf{};
    // A negative height asks for the character height, without the font's internal leading.
    lf.lfHeight = -20;
    lf.lfWeight = FW_BOLD;
    const char16_t face[] = u"Tahoma";
    // The bound counts the terminator: seven characters are copied for the six letters.
    for (size_t i = 0; i < sizeof(face) / sizeof(face[0]); i++) lf.lfFaceName[i] = face[i];
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    SetTextColor(dc, ink);
    RECT g = r;
    // The triangle is narrow at the top, so the mark is centred in the lower 24 of the 32 rows.
    if (icon == MB_ICONEXCLAMATION) g.top += 8;
    DrawTextW(dc, glyph, 1, &g, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // PaintBox goes on to draw the text and labels in this colour, which the glyph's ink had
    // replaced.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (font != nullptr) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
}

void PaintBox(HWND hwnd, BoxState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    if (s->icon != 0) PaintIcon(dc, s->iconRect, s->icon);
    // DrawTextW takes the rectangle by pointer; a copy keeps the layout unchanged from one paint
    // to the next.
    RECT tr = s->textRect;
    DrawTextW(dc, s->text.c_str(), int(s->text.size()), &tr, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    for (int i = 0; i < s->count; i++) {
        RECT b = s->buttonRects[i];
        // The frame takes the outermost pixel and the button is drawn inside it: 72 by 24 becomes
        // 70 by 22.
        if (i == s->defaultIndex) {
            FrameRect(dc, &b, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            InflateRect(&b, -1, -1);
        }
        DrawEdge(dc, &b, i == s->pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
        const char16_t* label = ButtonText(s->buttons[i]);
        DrawTextW(dc, label, -1, &b, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

LRESULT BoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = reinterpret_cast<BoxState*>(GetWindowLongW(hwnd, GWL_USERDATA));
    // The slot is still empty during CreateWindowExW and is emptied again before DestroyWindow;
    // messages sent then get the default handling.
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_PAINT: PaintBox(hwnd, s); return 0;
        case WM_KEYDOWN:
        // Both kinds return 0 even for keys not used here, so system keys such as F10 get no
        // default handling while the box is up.
        case WM_SYSKEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                s->result = s->buttons[s->defaultIndex];
            } else if (wParam == VK_ESCAPE) {
                if (int r = EscapeResult(*s)) s->result = r;
            } else if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_TAB) {
                // Left adds count - 1 instead of subtracting 1, so the remainder cannot be
                // negative: with three buttons, index 0 goes to (0 + 2) % 3 = 2, the last one.
                int step = (wParam == VK_LEFT) ? s->count - 1 : 1;
                s->defaultIndex = (s->defaultIndex + step) % s->count;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            s->pressed = ButtonAt(*s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // With the capture, the release arrives here even if the pointer has left the box, and
            // pressed gets reset.
            SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_LBUTTONUP: {
            int at = ButtonAt(*s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // The release must be on the button that was pressed; sliding off it cancels. Without
            // at >= 0, a press and release both outside the buttons would match as -1 and index
            // the array with it.
            if (at >= 0 && at == s->pressed) s->result = s->buttons[at];
            s->pressed = -1;
            ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case WM_CLOSE: {
            // Handled here because the default procedure would destroy the window. A Yes/No box
            // gets 0 and stays open.
            int r = EscapeResult(*s);
            if (r != 0) s->result = r;
            return 0;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool EnsureBoxClass() {
    WNDCLASSW wc{};
    // The class is registered by the first box and found again by later ones.
    if (GetClassInfoW(nullptr, kBoxClass, &wc)) return true;
    wc.lpfnWndProc = BoxProc;
    wc.lpszClassName = kBoxClass;
    return RegisterClassW(&wc) != 0;
}

// Shows the box and runs its modal loop; 0 when it cannot be shown.
int RunBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags) {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr || !EnsureBoxClass()) return 0;
    BoxState s{};
    s.text = text != nullptr ? text : u"";
    s.count = ButtonsOf(flags, s.buttons);
    // Bits 8 and 9 hold the index: MB_DEFBUTTON2, 0x0100, gives 1. MB_DEFBUTTON3 on a Yes/No box
    // gives 2, which is past the end and falls back to 0.
    s.defaultIndex = int((flags >> 8) & 3);
    if (s.defaultIndex >= s.count) s.defaultIndex = 0;
    s.pressed = -1;
    s.icon = flags & 0xF0;
    if (s.icon > MB_ICONASTERISK) s.icon = 0;

    // Measure the text, wrapped at a width that suits the screen.
    i32 maxText = screen->width - 4 * kMargin;
    // A screen 320 wide leaves 320 - 48 = 272 for the text; from 408 up the limit of 360 applies.
    if (maxText > 360) maxText = 360;
    if (maxText < 60) maxText = 60;
    RECT measure{0, 0, maxText, 0};
    i32 buttonW = kButtonWidth;
    // The box does not exist yet, so the screen's context does the measuring. Without one, the
    // text is taken as maxText wide and the buttons keep their 72 pixels.
    HDC dc = GetDC(nullptr);
    if (dc != nullptr) {
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        // DT_CALCRECT draws nothing and puts the extent in measure. The wrapping flags must match
        // those in PaintBox, or the lines would break differently there.
        DrawTextW(dc, s.text.c_str(), int(s.text.size()), &measure, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        // The buttons share one width, wide enough for the longest label
        // of the interface language.
        for (int i = 0; i < s.count; i++) {
            const char16_t* label = ButtonText(s.buttons[i]);
            RECT r{0, 0, 0, 0};
            DrawTextW(dc, label, -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
            // The 16 leaves 8 pixels on each side of the centred label; a label 80 wide makes
            // every button 96.
            buttonW = std::max(buttonW, i32(r.right - r.left) + 16);
        }
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
    }
    i32 textW = measure.right - measure.left, textH = measure.bottom - measure.top;
    i32 textLeft = kMargin;
    if (s.icon != 0) {
        s.iconRect = RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
        textLeft += kIconSize + kMargin;
        // A single line of text still reserves the icon's height, so the buttons do not run into
        // the icon.
        if (textH < kIconSize) textH = kIconSize;
    }
    i32 buttonsW = s.count * buttonW + (s.count - 1) * kButtonGap;
    // The widest need wins. Two buttons of 72 take 152 + 24 = 176; a lone OK with a short text
    // gets the minimum of 160.
    i32 clientW = std::max(std::max(textLeft + textW + kMargin, buttonsW + 2 * kMargin), 160);
    i32 clientH = kMargin + textH + kMargin + kButtonHeight + kMargin;
    s.textRect = RECT{textLeft, kMargin, textLeft + textW, kMargin + textH};
    i32 bx = (clientW - buttonsW) / 2, by = clientH - kMargin - kButtonHeight;
    for (int i = 0; i < s.count; i++) {
        i32 x = bx + i * (buttonW + kButtonGap);
        s.buttonRects[i] = RECT{x, by, x + buttonW, by + kButtonHeight};
    }
    i32 w = clientW + 2 * kBorderWidth, h = clientH + kCaptionHeight + 2 * kBorderWidth;
    i32 x = (screen->width - w) / 2, y = (screen->height - h) / 2;

    HWND root = (owner != nullptr && WindowIsLive(owner)) ? WindowRoot(owner) : nullptr;
    HWND previousFocus = GetFocus();
    // An owner that is already disabled, say by an outer modal window, is left that way: only what
    // this call disabled is enabled again.
    bool disabledOwner = root != nullptr && IsWindowEnabled(root);
    if (disabledOwner) EnableWindow(root, FALSE);
    HWND box = CreateWindowExW(WS_EX_TOPMOST, kBoxClass, caption != nullptr ? caption : u"Error", WS_POPUP | WS_CAPTION,
                               x, y, w, h, root, nullptr, nullptr, nullptr);
    if (box == nullptr) {
        if (disabledOwner) EnableWindow(root, TRUE);
        return 0;
    }
    // Set before the box is shown, so that its first paint finds the state.
    SetWindowLongW(box, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&s));
    ShowWindow(box, SW_SHOW);
    SetFocus(box);
    bool quit = false;
    int quitCode = 0;
    MSG m;
    while (s.result == 0 && WindowIsLive(box)) {
        // A zero return means WM_QUIT, whose wParam is the exit code. It is kept so that it can be
        // posted again after the clean-up.
        if (!GetMessageW(&m, nullptr, 0, 0)) {
            quit = true;
            quitCode = int(m.wParam);
            break;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    // If the loop ended without a choice, the answer is the one Escape would give.
    int result = s.result != 0 ? s.result : EscapeResult(s);
    // The owner is enabled first, so that it is the one activated again.
    if (disabledOwner && WindowIsLive(root)) EnableWindow(root, TRUE);
    if (WindowIsLive(box)) {
        // Messages sent during the destruction must not reach s through the slot.
        SetWindowLongW(box, GWL_USERDATA, 0);
        DestroyWindow(box);
    }
    if (root != nullptr && WindowIsLive(root)) SetActiveWindow(root);
    if (previousFocus != nullptr && WindowIsLive(previousFocus)) SetFocus(previousFocus);
    // The loop that called us must still see the quit request.
    if (quit) PostQuitMessage(quitCode);
    // 0 is reserved for a box that could not be shown, so an interrupted Yes/No box returns
    // IDCANCEL although it has no such button.
    return result != 0 ? result : IDCANCEL;
}

} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT flags) {
    ScriptedAnswer answer;
    // Caption "Save" and text "Replace?" give "Save: Replace?". A null caption counts as empty
    // here, while the box itself shows "Error".
    std::u16string what = caption != nullptr ? caption : u"";
    what += u": ";
    what += text != nullptr ? text : u"";
    if (TestTakeAnswer(kModalMessageBox, what.c_str(), &answer)) {
        TestLog(kModalMessageBox, owner, text, caption, flags, answer.result, true);
        return int(answer.result);
    }
    // Returns before RunBox, so no window waits for input in such a run.
    if (TestAnswersRequired()) {
        // The missing-answer handler chose the result.
        TestLog(kModalMessageBox, owner, text, caption, flags, answer.result, false);
        return int(answer.result);
    }
    int result = RunBox(owner, text, caption, flags);
    TestLog(kModalMessageBox, owner, text, caption, flags, result, false);
    return result;
}

BOOL MessageBeep(UINT type) {
    TestLog(kLogBeep, nullptr, nullptr, nullptr, type, 0, true);
    return TRUE;
}
