// Command bands and command bars; the rules are stated in cmdband.h.
#include "platform/cmdband.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/control_internal.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/wcrt.h"
#include "platform/msgbox.h"
#include "platform/restemplate.h"
#include "platform/stdimages.h"
#include "platform/window_internal.h"

namespace {

// These sizes are pixels and feed both layout and painting. A button is 23 wide and 22 high, and
// its 16 pixel image starts 3 pixels in from the left and top. The height of 24 leaves one pixel
// above and below a button.
constexpr int kGripper = 9;
constexpr int kBarHeight = 24;
constexpr int kButtonW = 23;
constexpr int kButtonH = 22;
constexpr int kSeparatorW = 6;
constexpr int kArrowW = 10;
constexpr int kAdornmentW = 20;
constexpr int kImageSize = 16;

// ---------------------------------------------------------------------------
// Command bars.

struct ImageRef {
    // Several entries share one strip handle, one per image, so it is freed through the strips
    // list and not through this field.
    HBITMAP bitmap; // a strip; owned by the bar
    int index;
    int width;
    int height;
};

struct BarButton {
    // The caller's TBBUTTON, copied. Its fsState is the live state that the TB_ messages read and
    // change, and its iBitmap indexes the bar's images list.
    TBBUTTON b;
    std::u16string tip;
    RECT rect;
};

// A strip keeps the instance and id it was loaded from, because TB_REPLACEBITMAP names the strip
// to replace by that pair.
struct Strip {
    HBITMAP bitmap;
    HINSTANCE instance;
    UINT_PTR id;
};

struct BarState {
    std::vector<ImageRef> images;
    std::vector<Strip> strips;
    std::vector<BarButton> buttons;
    HMENU menu;
    // Counts separators and hidden buttons too. It is -1 until a menu is inserted, and a value at
    // or past the number of buttons puts the menu after the last one.
    int menuAt; // button position of the menu bar
    // One rectangle per menu title, in menu order, rebuilt by LayoutBar. Mouse hits, painting and
    // the key handling all use an index here as the menu position, so a change to the menu needs a
    // new layout before the next lookup.
    std::vector<RECT> menuRects;
    int pressed; // a button index, or -1
    HWND owner;
    HWND tip; // the tooltip shown while a button is held
    // The menu chosen with the keys (F10, Alt alone), or -1; the bar has the
    // focus meanwhile and gives it back to focusBack.
    int hot = -1;
    HWND focusBack = nullptr;
};

// Bars that have been given a menu. A bar enters once, in CommandBar_InsertMenubar, and leaves in
// WM_NCDESTROY. RedrawMenuBars and KeyMenu search this list.
std::vector<HWND>& MenuBars() {
    static std::vector<HWND> bars;
    return bars;
}

// Gives the state only for a live window of the command bar class. The class test matters because
// the stored state is read back as BarState, and a band's child can be some other kind of window.
BarState* BarOf(HWND bar) {
    if (!WindowIsLive(bar) || !ControlIsClass(bar, CMDBAR_CLASSW)) return nullptr;
    return ControlState<BarState>(bar);
}

// The window that receives the bar's commands and notifications. A bar inside a bands control
// reports to the parent of that control, since the bands control has no handling for WM_COMMAND or
// WM_NOTIFY from its children.
HWND OwnerOf(HWND bar) {
    HWND parent = GetParent(bar);
    if (parent != nullptr && ControlIsClass(parent, CMDBANDS_CLASSW) && GetParent(parent) != nullptr)
        return GetParent(parent);
    return parent;
}

// The standard set is drawn by the layer from its pixel art.
HBITMAP StandardStrip() {
    // The bitmap is made compatible with the screen and not with the memory DC below, because a
    // fresh memory DC holds a one pixel monochrome bitmap and would yield a monochrome strip.
    HDC screen = GetDC(nullptr);
    HBITMAP strip = CreateCompatibleBitmap(screen, kStdImageSize * kStdImageCount, kStdImageSize);
    ReleaseDC(nullptr, screen);
    if (strip == nullptr) return nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, strip);
    for (int i = 0; i < kStdImageCount; i++)
        for (int y = 0; y < kStdImageSize; y++)
            for (int x = 0; x < kStdImageSize; x++) {
                // The colour comes as 0xRRGGBB while a COLORREF keeps red in the low byte, so the
                // parts are taken out singly: 0xFF8000 becomes RGB(255, 128, 0).
                const unsigned c = StdImageColour(StdImagePixel(i, x, y));
                SetPixelV(dc, i * kStdImageSize + x, y, RGB(u8(c >> 16), u8(c >> 8), u8(c)));
            }
    // The strip must leave this DC before it is returned, since a bitmap can be selected into only
    // one DC at a time and PaintBar selects it into its own.
    SelectObject(dc, old);
    DeleteDC(dc);
    return strip;
}

// A disabled button shows its image greyed: every dark pixel becomes the
// button shadow over a highlight copy one pixel down and right; light
// pixels (white, yellow, the face) fade into the face.
bool IsDarkPixel(COLORREF c) { return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 < 160 * 1000; }

// The source image of w x h pixels is sampled onto size x size.
void DrawGreyedImage(HDC dc, int left, int top, HDC src, int srcX, int w, int h, int size) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // One pixel larger than the image in both directions, to hold the highlight copy that is
    // shifted right and down.
    RECT area{left, top, left + size + 1, top + size + 1};
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    // The highlight goes first and the shadow second, so where both fall on the same pixel the
    // shadow wins.
    for (int pass = 0; pass < 2; pass++)
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) {
                // Nearest pixel sampling: with a source width of 32 and a size of 16, x = 5 reads
                // column 10. The darkness weights add up to 1000, so a grey of 128 gives 128000,
                // below the limit of 160000, and counts as dark, while pure yellow gives 225930
                // and is skipped.
                if (!IsDarkPixel(GetPixel(src, srcX + x * w / size, y * h / size))) continue;
                if (pass == 0)
                    SetPixelV(dc, left + x + 1, top + y + 1, light);
                else
                    SetPixelV(dc, left + x, top + y, shadow);
            }
}

// Places menu titles and buttons from left to right and stores their rectangles for painting and
// hit tests. It has to run again after a change to the menu, the button list or a hidden state. It
// does not repaint, so callers invalidate the bar themselves where needed.
void LayoutBar(HWND bar, BarState* s) {
    HDC dc = ControlMeasureDC(ControlFont(bar, nullptr));
    int x = 0;
    int slot = 0;
    s->menuRects.clear();
    auto placeMenu = [&] {
        if (s->menu == nullptr || !IsMenu(s->menu)) return;
        for (int i = 0; i < GetMenuItemCount(s->menu); i++) {
            char16_t text[64] = u"";
            GetMenuStringW(s->menu, UINT(i), text, 64, MF_BYPOSITION);
            // Twelve pixels of padding go around the text, so a title 20 pixels wide gets a 32
            // pixel cell. PaintBar centres the text in it.
            int w = ControlTextWidth(dc, text, int(std::u16string(text).size())) + 12;
            s->menuRects.push_back(RECT{x, 1, x + w, 1 + kButtonH});
            x += w;
        }
    };
    for (BarButton& b : s->buttons) {
        // The slot counter advances for each button, hidden ones included, so hiding a button does
        // not move the menu to another place in the order. With menuAt = 1 the titles go between
        // the first and the second button.
        if (slot++ == s->menuAt) placeMenu();
        int w = (b.b.fsStyle & TBSTYLE_SEP) ? kSeparatorW : kButtonW + ((b.b.fsStyle & TBSTYLE_DROPDOWN) ? kArrowW : 0);
        // A hidden button keeps its entry with an empty rectangle, so indexes stay stable,
        // painting skips it and no point hits it.
        if (b.b.fsState & TBSTATE_HIDDEN) w = 0;
        b.rect = RECT{x, 1, x + w, 1 + kButtonH};
        x += w;
    }
    // Covers a menu position past the last button, including a bar with no buttons at all, where
    // the loop above never runs. The initial -1 fails this test as well as the one in the loop.
    if (s->menuAt >= int(s->buttons.size())) placeMenu();
    if (dc != nullptr) DeleteDC(dc);
}

void PaintBar(HWND bar, BarState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(bar, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(bar, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(bar, nullptr));
    SetBkMode(dc, TRANSPARENT);
    // The menu handle is checked because the rectangles can outlive the menu they were measured
    // from.
    if (s->menu != nullptr && IsMenu(s->menu)) {
        for (size_t i = 0; i < s->menuRects.size(); i++) {
            char16_t text[64] = u"";
            GetMenuStringW(s->menu, UINT(i), text, 64, MF_BYPOSITION);
            bool grey = (GetMenuState(s->menu, UINT(i), MF_BYPOSITION) & MF_GRAYED) != 0;
            RECT r = s->menuRects[i];
            const bool hot = int(i) == s->hot;
            if (hot) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : grey ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
            DrawTextW(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    HDC src = CreateCompatibleDC(dc);
    for (size_t i = 0; i < s->buttons.size(); i++) {
        const BarButton& b = s->buttons[i];
        RECT r = b.rect;
        // Hidden buttons have zero width and are dropped here, before anything is drawn for them.
        if (r.right <= r.left) continue;
        if (b.b.fsStyle & TBSTYLE_SEP) {
            RECT line{r.left + 2, r.top + 2, r.left + 4, r.bottom - 2};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
            continue;
        }
        // A button looks sunken while the mouse holds it, and also when its state says pressed or
        // checked.
        bool down = int(i) == s->pressed || (b.b.fsState & (TBSTATE_PRESSED | TBSTATE_CHECKED));
        if (down) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        bool enabled = (b.b.fsState & TBSTATE_ENABLED) != 0;
        if (b.b.iBitmap >= 0 && size_t(b.b.iBitmap) < s->images.size() && src != nullptr) {
            const ImageRef& img = s->images[size_t(b.b.iBitmap)];
            HGDIOBJ old = SelectObject(src, img.bitmap);
            // The image is taken from the strip at index times width and scaled to 16 by 16,
            // whatever size the strip was registered with.
            if (enabled)
                StretchBlt(dc, r.left + 3, r.top + 3, kImageSize, kImageSize, src, img.index * img.width, 0, img.width,
                           img.height, SRCCOPY);
            else
                DrawGreyedImage(dc, r.left + 3, r.top + 3, src, img.index * img.width, img.width, img.height,
                                kImageSize);
            // Taking the strip out of the DC after each button lets the next button select another
            // strip, and leaves none selected when the DC is deleted.
            SelectObject(src, old);
        }
        if (b.b.fsStyle & TBSTYLE_DROPDOWN) {
            // The arrow is three rows of shrinking width. For a button whose right edge is 33, ax
            // is 27 and the rows cover 25 to 30, 26 to 29 and 27 to 28, right edges excluded: 5, 3
            // and 1 pixels.
            int ax = r.right - kArrowW / 2 - 1, ay = (r.top + r.bottom) / 2;
            for (int k = 0; k < 3; k++) {
                RECT row{ax - 2 + k, ay - 1 + k, ax + 3 - k, ay + k};
                FillRect(dc, &row, GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
            }
        }
    }
    if (src != nullptr) DeleteDC(src);
    SelectObject(dc, oldFont);
    EndPaint(bar, &ps);
}

// Tooltips: holding a button shows its text in a small window under it.
constexpr char16_t kTipClass[] = u"GridmoorTip";
constexpr UINT_PTR kTipTimer = 1;
constexpr UINT kTipDelay = 600;

// Paints the window text, which ShowTip sets when it creates the window. DT_NOPREFIX keeps an
// ampersand in a tip from turning into an underline.
LRESULT TipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return 0;
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_INFOBK));
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    std::u16string text = ControlText(hwnd);
    DrawTextW(dc, text.c_str(), int(text.size()), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
    return 0;
}

// Cancels both stages of a tooltip: the timer that has not fired yet and the window already shown.
// It can be called repeatedly, and does so in practice, since releasing the button and losing the
// capture both lead here.
void HideTip(HWND bar, BarState* s) {
    KillTimer(bar, kTipTimer);
    if (s->tip != nullptr && WindowIsLive(s->tip)) DestroyWindow(s->tip);
    s->tip = nullptr;
}

// Runs when the delay after a button press is over. It shows the tip of the held button, or
// nothing if no button is held or the button has no text.
void ShowTip(HWND bar, BarState* s) {
    // A window timer repeats until it is killed, so without this line another tip window would be
    // created every 600 ms while the button is held.
    KillTimer(bar, kTipTimer);
    if (s->pressed < 0 || size_t(s->pressed) >= s->buttons.size()) return;
    const BarButton& b = s->buttons[size_t(s->pressed)];
    if (b.tip.empty()) return;
    WNDCLASSW wc{};
    // The window class is registered the first time a tip is needed; later calls find it and skip
    // this.
    if (!GetClassInfoW(nullptr, kTipClass, &wc)) {
        wc.lpfnWndProc = TipProc;
        wc.lpszClassName = kTipClass;
        if (RegisterClassW(&wc) == 0) return;
    }
    HDC dc = ControlMeasureDC(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    int w = ControlTextWidth(dc, b.tip.c_str(), int(b.tip.size())) + 8;
    if (dc != nullptr) DeleteDC(dc);
    int h = ControlLineHeight(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) + 4;
    POINT p{b.rect.left, b.rect.bottom + 2};
    ClientToScreen(bar, &p);
    // Keeps the tip within the screen horizontally. On a screen 640 wide a tip of 100 starts at
    // 540 at most, and one wider than the screen starts at 0.
    if (GdiSurface* screen = PlatformScreen()) p.x = std::clamp(int(p.x), 0, std::max(0, screen->width - w));
    s->tip = CreateWindowExW(WS_EX_TOPMOST, kTipClass, b.tip.c_str(), WS_POPUP | WS_BORDER, p.x, p.y, w, h, bar,
                             nullptr, nullptr, nullptr);
    // SW_SHOWNA shows the tip without activating it, so the window the user works in stays active.
    if (s->tip != nullptr) ShowWindow(s->tip, SW_SHOWNA);
}

// Finds a button by its command id; the first match wins if ids repeat. Separators are passed
// over, so one that carries the same id as a real button is not taken for it.
int IndexOfCommand(BarState* s, int id) {
    for (size_t i = 0; i < s->buttons.size(); i++)
        if (s->buttons[i].b.idCommand == id && !(s->buttons[i].b.fsStyle & TBSTYLE_SEP)) return int(i);
    return -1;
}

// Opens the popup below a title, or sends the command directly when the title has no submenu. The
// index must be valid in menuRects. The owner's handler may destroy the bar, so neither this
// function nor its callers touch the state once the command has been sent.
void TrackMenu(HWND bar, BarState* s, int index) {
    HMENU sub = GetSubMenu(s->menu, index);
    HWND owner = OwnerOf(bar);
    RECT r = s->menuRects[size_t(index)];
    POINT p{r.left, r.bottom};
    ClientToScreen(bar, &p);
    if (sub == nullptr) {
        UINT id = GetMenuItemID(s->menu, index);
        // GetMenuItemID gives -1 for an item that has no command id of its own, and nothing is
        // sent then.
        if (id != UINT(-1)) SendMessageW(owner, WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
        return;
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of sending it, and 0 when the menu
    // is dismissed. The command is then sent here by hand with a zero lParam, which marks it as
    // coming from a menu and not from a button.
    UINT id = UINT(TrackPopupMenu(sub, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, p.x, p.y, 0, owner, nullptr));
    // The popup runs its own message loop, during which the owner can be destroyed, hence the
    // check before sending.
    if (id != 0 && IsWindow(owner)) SendMessageW(owner, WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
}

// The menu whose title underlines the character ("&F" for F), else the
// first unmarked title that starts with it, or -1.
int MnemonicIndex(const BarState* s, char16_t c) {
    if (s->menu == nullptr || c == 0) return -1;
    for (size_t i = 0; i < s->menuRects.size(); i++) {
        char16_t text[64] = u"";
        GetMenuStringW(s->menu, UINT(i), text, 64, MF_BYPOSITION);
        for (const char16_t* t = text; *t != 0 && t[1] != 0; ++t) {
            if (*t != u'&') continue;
            // A doubled ampersand stands for a literal one. Together with the loop's own step this
            // skips both characters.
            if (t[1] == u'&') {
                ++t;
                continue;
            }
            if (towlower(t[1]) == towlower(c)) return int(i);
            // Only the first mnemonic of a title counts, so the scan goes on with the next title.
            break;
        }
    }
    // A title without a mnemonic answers to its first letter.
    for (size_t i = 0; i < s->menuRects.size(); i++) {
        char16_t text[64] = u"";
        GetMenuStringW(s->menu, UINT(i), text, 64, MF_BYPOSITION);
        bool marked = false;
        for (const char16_t* t = text; *t != 0; ++t) marked = marked || (*t == u'&' && t[1] != u'&');
        if (!marked && text[0] != 0 && towlower(text[0]) == towlower(c)) return int(i);
    }
    return -1;
}

// Ends the key mode and hands the focus back. Does nothing when no title is chosen, so callers
// need not test first.
void LeaveMenuKeys(HWND bar, BarState* s) {
    if (s->hot < 0) return;
    // The mode is cleared before SetFocus because moving the focus sends WM_KILLFOCUS to this bar
    // at once, and that handler then finds hot at -1 and has nothing left to do.
    s->hot = -1;
    InvalidateRect(bar, nullptr, FALSE);
    HWND back = s->focusBack;
    s->focusBack = nullptr;
    // The focus is returned only if the bar still has it; if it has moved elsewhere in the
    // meantime, it stays there.
    if (GetFocus() == bar && back != nullptr && IsWindow(back)) SetFocus(back);
}

// A key while a menu title is chosen with the keys: the arrows move along
// the bar, Enter, Down and Space open the menu, a mnemonic opens its menu,
// Escape, F10 and Alt leave.  1 when the key was used.
bool MenuKey(HWND bar, BarState* s, UINT message, WPARAM key) {
    if (s->hot < 0) return false;
    const int count = int(s->menuRects.size());
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        switch (key) {
            case VK_LEFT:
            case VK_RIGHT:
                // Wraps at both ends. With three titles, Left from 0 gives (0 + 2) % 3 = 2, and
                // Right from 2 gives 3 % 3 = 0. The count check prevents a division by zero.
                if (count > 0) s->hot = (s->hot + (key == VK_LEFT ? count - 1 : 1)) % count;
                InvalidateRect(bar, nullptr, FALSE);
                return true;
            case VK_RETURN:
            case VK_DOWN:
            case VK_SPACE: {
                // Copied because LeaveMenuKeys resets hot. Leaving first also means the menu and
                // its command run with the focus back in the window that had it before.
                const int index = s->hot;
                LeaveMenuKeys(bar, s);
                TrackMenu(bar, s, index);
                return true;
            }
            case VK_ESCAPE:
            case VK_F10: LeaveMenuKeys(bar, s); return true;
            case VK_MENU: return true; // its key-up leaves
            // Other plain keys are swallowed while the mode is on. System keys go on to
            // DefWindowProcW, so Alt combinations keep their default handling.
            default: return message == WM_KEYDOWN;
        }
    }
    if (message == WM_CHAR || message == WM_SYSCHAR) {
        // A character that matches no title is still reported as used, and the mode stays on.
        const int index = MnemonicIndex(s, char16_t(key));
        if (index >= 0) {
            LeaveMenuKeys(bar, s);
            TrackMenu(bar, s, index);
        }
        return true;
    }
    return false;
}

// The menu keys of a top-level window: a mnemonic opens its menu at once;
// without one the bar takes the keys with its first menu chosen.
BOOL KeyMenu(HWND topLevel, char16_t c) {
    // The first visible bar with a menu inside the window decides the outcome; if the mnemonic is
    // not found there, no further bar is tried. The loop ends as soon as a menu has run, because
    // its command may change the list being walked.
    for (HWND bar : MenuBars()) {
        BarState* s = BarOf(bar);
        if (s == nullptr || s->menu == nullptr || s->menuRects.empty() || WindowRoot(bar) != topLevel ||
            !IsWindowVisible(bar))
            continue;
        if (c != 0) {
            const int index = MnemonicIndex(s, c);
            if (index < 0) return FALSE;
            LeaveMenuKeys(bar, s);
            TrackMenu(bar, s, index);
            return TRUE;
        }
        // The same key that starts the mode also ends it.
        if (s->hot >= 0) {
            LeaveMenuKeys(bar, s);
            return TRUE;
        }
        // The old focus must be read before SetFocus, or the bar would record itself as the window
        // to return to.
        s->focusBack = GetFocus();
        s->hot = 0;
        SetFocus(bar);
        InvalidateRect(bar, nullptr, FALSE);
        return TRUE;
    }
    return FALSE;
}

// Carries out a completed click. The point decides between the two halves of a dropdown button:
// with a right edge of 33, x from 23 on is the arrow and sends TBN_DROPDOWN, anything to the left
// acts as a normal click.
void Press(HWND bar, BarState* s, int index, POINT p) {
    BarButton& b = s->buttons[size_t(index)];
    HWND owner = OwnerOf(bar);
    if ((b.b.fsStyle & TBSTYLE_DROPDOWN) && p.x >= b.rect.right - kArrowW) {
        NMTOOLBARW nm{};
        nm.hdr.hwndFrom = bar;
        nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID(bar));
        nm.hdr.code = TBN_DROPDOWN;
        nm.iItem = b.b.idCommand;
        nm.tbButton = b.b;
        nm.rcButton = b.rect;
        SendMessageW(owner, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
        return;
    }
    // The check is toggled before the command is sent, so a handler that asks for
    // TB_ISBUTTONCHECKED already sees the new state.
    if (b.b.fsStyle & TBSTYLE_CHECK) b.b.fsState ^= TBSTATE_CHECKED;
    SendMessageW(owner, WM_COMMAND, MAKEWPARAM(WORD(b.b.idCommand), BN_CLICKED), reinterpret_cast<LPARAM>(bar));
}

// ---------------------------------------------------------------------------
// Command bands.

struct Band {
    UINT id;
    UINT style;
    // The width asked for by the caller. Relayout never changes it; the width in use is that of
    // rect, so a band squeezed in a narrow parent gets its room back when the parent widens.
    int width;
    HWND child;
    int minChildHeight;
    int minWidth;
    RECT rect; // where the band lies; empty when hidden
};

struct BandsState {
    std::vector<Band> bands;
    DWORD adornments;
    bool adorned;
    // Height of all rows as last computed. It is kept while the control is hidden, so readers test
    // shown as well and report 0 then.
    int height;
    int dragging; // a band index, or -1
    RECT closeRect;
    RECT helpRect;
    RECT okRect;
    int pressedAdornment; // 0 none, 1 close, 2 help, 3 OK
    bool shown;
};

BandsState* BandsOf(HWND hwnd) {
    if (!WindowIsLive(hwnd) || !ControlIsClass(hwnd, CMDBANDS_CLASSW)) return nullptr;
    return ControlState<BandsState>(hwnd);
}

// A child gets at least one pixel above and below: a minimum of 20 stays at the standard 24, and
// one of 26 makes the row 28 high.
int RowHeight(const Band& b) { return std::max(kBarHeight, b.minChildHeight + 2); }

// Recomputes everything from the band list: rows, band rectangles, child windows, adornments and
// the control's own size. It must follow each change to bands, adornments or visibility. Drop and
// the hit tests depend on the rectangles it leaves behind.
void Relayout(HWND hwnd, BandsState* s) {
    HWND parent = GetParent(hwnd);
    RECT pr{0, 0, 0, 0};
    if (parent != nullptr) GetClientRect(parent, &pr);
    int width = pr.right;
    int adornW =
        s->adorned ? kAdornmentW * (1 + ((s->adornments & CMDBAR_HELP) ? 1 : 0) + ((s->adornments & CMDBAR_OK) ? 1 : 0))
                   : 0;
    // Rows: a band with RBBS_BREAK starts one; the bands of a row share its
    // width, each shrunk in proportion but never below its minimum, and the
    // last reaches the end of the row.
    std::vector<std::vector<size_t>> rows;
    for (size_t i = 0; i < s->bands.size(); i++) {
        Band& b = s->bands[i];
        if (b.style & RBBS_HIDDEN) {
            b.rect = RECT{0, 0, 0, 0};
            if (b.child != nullptr) ShowWindow(b.child, SW_HIDE);
            continue;
        }
        // The first visible band opens a row even without RBBS_BREAK, so rows.back() exists on the
        // next line.
        if (rows.empty() || (b.style & RBBS_BREAK)) rows.emplace_back();
        rows.back().push_back(i);
    }
    int y = 0;
    for (size_t r = 0; r < rows.size(); r++) {
        int limit = std::max(1, width - (r == 0 ? adornW : 0));
        long total = 0;
        int rowH = 0;
        for (size_t i : rows[r]) {
            total += std::max(s->bands[i].width, s->bands[i].minWidth);
            rowH = std::max(rowH, RowHeight(s->bands[i]));
        }
        int x = 0;
        for (size_t k = 0; k < rows[r].size(); k++) {
            Band& b = s->bands[rows[r][k]];
            int grip = (b.style & RBBS_NOGRIPPER) ? 0 : kGripper;
            int w = std::max(b.width, b.minWidth);
            // With a limit of 240 and two bands asking for 100 and 300, the total is 400 and the
            // first becomes 100 * 240 / 400 = 60. The total cannot be zero here, as it exceeds a
            // limit of at least 1. If the minimum widths do not fit together, the row runs past
            // its limit.
            if (total > limit) w = std::max(b.minWidth + grip, int(long(w) * limit / total));
            // The last band takes what is left, 180 in the example above, which also absorbs the
            // rounding of the divisions. A single band therefore fills its row whatever width it
            // asked for.
            if (k + 1 == rows[r].size()) w = std::max(limit - x, b.minWidth + grip);
            b.rect = RECT{x, y, x + w, y + rowH};
            x += w;
        }
        y += rowH;
    }
    int top = 0;
    // With no visible band the control still keeps the height of one row.
    if (y == 0) y = kBarHeight;
    s->height = y;
    for (Band& b : s->bands) {
        if ((b.style & RBBS_HIDDEN) || b.child == nullptr) continue;
        int grip = (b.style & RBBS_NOGRIPPER) ? 0 : kGripper;
        int ch = std::max(b.minChildHeight, kButtonH);
        int cy = b.rect.top + (b.rect.bottom - b.rect.top - ch) / 2;
        // The child is centred vertically and starts after the gripper, with one pixel free on
        // each side. The width is held at 0 or more, since a very narrow band would otherwise give
        // a negative one.
        MoveWindow(b.child, b.rect.left + grip + 1, cy, std::max(0, int(b.rect.right - b.rect.left) - grip - 2), ch,
                   TRUE);
        if (s->shown) ShowWindow(b.child, SW_SHOWNA);
    }
    s->closeRect = RECT{width - kAdornmentW, top + 2, width, top + kButtonH};
    int ax = width - kAdornmentW;
    // Adornments are placed from the right edge inwards: close, then OK, then help. In a width of
    // 240 they start at 220, 200 and 180; without OK, help moves to 200.
    if (s->adornments & CMDBAR_OK) ax -= kAdornmentW, s->okRect = RECT{ax, 2, ax + kAdornmentW, kButtonH};
    if (s->adornments & CMDBAR_HELP) ax -= kAdornmentW, s->helpRect = RECT{ax, 2, ax + kAdornmentW, kButtonH};
    int oldH = 0;
    RECT wr;
    GetWindowRect(hwnd, &wr);
    oldH = wr.bottom - wr.top;
    // A hidden control is shrunk to zero height, so going between shown and hidden counts as a
    // height change below.
    MoveWindow(hwnd, 0, 0, width, s->shown ? s->height : 0, TRUE);
    InvalidateRect(hwnd, nullptr, FALSE);
    // The parent is told only when the height really differs from the old window height. The
    // message goes out after the move, so a parent that asks for the height in its handler gets
    // the new one.
    if (oldH != (s->shown ? s->height : 0) && parent != nullptr) {
        NMHDR nm{hwnd, UINT_PTR(GetDlgCtrlID(hwnd)), RBN_HEIGHTCHANGE};
        SendMessageW(parent, WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
    }
}

void PaintBands(HWND hwnd, BandsState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    for (const Band& b : s->bands) {
        if (b.style & RBBS_HIDDEN) continue;
        RECT r = b.rect;
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        if (!(b.style & RBBS_NOGRIPPER)) {
            RECT grip{r.left + 3, r.top + 3, r.left + 6, r.bottom - 3};
            DrawEdge(dc, &grip, BDR_RAISEDINNER, BF_RECT);
        }
    }
    if (s->adorned) {
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        struct {
            RECT r;
            const char16_t* glyph;
            bool on;
            // Uses the same numbers as pressedAdornment, which is how the pressed one gets its
            // sunken edge.
            int which;
        } marks[] = {{s->closeRect, u"X", true, 1},
                     {s->helpRect, u"?", (s->adornments & CMDBAR_HELP) != 0, 2},
                     {s->okRect, u"OK", (s->adornments & CMDBAR_OK) != 0, 3}};
        for (auto& m : marks) {
            if (!m.on) continue;
            RECT r = m.r;
            DrawEdge(dc, &r, s->pressedAdornment == m.which ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
            DrawTextW(dc, m.glyph, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

// Index of the visible band under a point, or -1. It looks at the rectangles of the last layout.
int BandAt(BandsState* s, POINT p) {
    for (size_t i = 0; i < s->bands.size(); i++)
        if (!(s->bands[i].style & RBBS_HIDDEN) && PtInRect(&s->bands[i].rect, p)) return int(i);
    return -1;
}

// Moves band from to where it was dropped.
void Drop(HWND hwnd, BandsState* s, int from, POINT p) {
    // A copy, since the band is erased from the list before it is inserted again. The rectangles
    // of the other bands stay as they were until the final Relayout, so the drop point is compared
    // with what the user saw.
    Band moving = s->bands[size_t(from)];
    bool wasRowStart = true;
    for (int i = from - 1; i >= 0; i--)
        if (!(s->bands[size_t(i)].style & RBBS_HIDDEN)) {
            // The band started its row if the nearest visible band before it lies at a different
            // top. With no visible band before it, the initial true stands.
            wasRowStart = s->bands[size_t(from)].rect.top != s->bands[size_t(i)].rect.top;
            break;
        }
    // The band after it inherits its row start.
    if (wasRowStart && size_t(from) + 1 < s->bands.size()) {
        Band& next = s->bands[size_t(from) + 1];
        // Say A is alone in row one and B and C share row two, with the break on B. When B is
        // dragged away C gets the break; otherwise C would slide up beside A.
        if (next.rect.top == moving.rect.top && from > 0) next.style |= RBBS_BREAK;
    }
    s->bands.erase(s->bands.begin() + from);
    moving.style &= ~RBBS_BREAK;
    size_t at = s->bands.size();
    bool newRow = true;
    for (size_t i = 0; i < s->bands.size(); i++) {
        const Band& b = s->bands[i];
        if (b.style & RBBS_HIDDEN) continue;
        if (p.y >= b.rect.top && p.y < b.rect.bottom) {
            newRow = false;
            // Each band of the row whose middle lies left of the point moves the target one
            // further, and the first whose middle lies right of it stops the search. Past the last
            // middle, the band lands at the end of that row.
            at = i + 1;
            if (p.x < (b.rect.left + b.rect.right) / 2) {
                at = i;
                // Taking the first place of a row takes its row start too.
                if (b.style & RBBS_BREAK) {
                    s->bands[i].style &= ~RBBS_BREAK;
                    moving.style |= RBBS_BREAK;
                }
                break;
            }
        }
    }
    // Dropped below all rows, the band goes last and opens a row of its own. Dropped above the
    // control, where y is negative, it also goes last but joins the last row.
    if (newRow && p.y >= 0) moving.style |= RBBS_BREAK;
    if (at == 0) moving.style &= ~RBBS_BREAK;
    s->bands.insert(s->bands.begin() + intptr_t(at), moving);
    // The first band needs no break, as it begins a row anyway. Clearing it keeps a stale break
    // from splitting a row when another band is later put in front.
    if (!s->bands.empty()) s->bands[0].style &= ~RBBS_BREAK;
    Relayout(hwnd, s);
}

// Writes only the fields that the caller selected in fMask and leaves the rest of the structure
// alone.
void FillInfo(const Band& b, REBARBANDINFOW* info) {
    if (info->fMask & RBBIM_STYLE) info->fStyle = b.style;
    if (info->fMask & RBBIM_SIZE) info->cx = UINT(b.width);
    if (info->fMask & RBBIM_ID) info->wID = b.id;
    if (info->fMask & RBBIM_CHILD) info->hwndChild = b.child;
    if (info->fMask & RBBIM_CHILDSIZE) {
        info->cxMinChild = UINT(b.minWidth);
        info->cyMinChild = UINT(b.minChildHeight);
    }
}

// Builds a band from the fields selected in fMask; all others are zero. That is why
// RB_SETBANDINFOW copies fields under the same mask and does not assign the whole band. The child,
// if given, is moved under the bands control here.
Band BandFrom(const REBARBANDINFOW& info, HWND bands) {
    Band b{};
    if (info.fMask & RBBIM_STYLE) b.style = info.fStyle;
    if (info.fMask & RBBIM_SIZE) b.width = int(info.cx);
    if (info.fMask & RBBIM_ID) b.id = info.wID;
    if (info.fMask & RBBIM_CHILD) b.child = info.hwndChild;
    if (info.fMask & RBBIM_CHILDSIZE) {
        b.minWidth = int(info.cxMinChild);
        b.minChildHeight = int(info.cyMinChild);
    }
    if (b.child != nullptr && GetParent(b.child) != bands) {
        SetParent(b.child, bands);
        // SetParent does not touch the window styles, so WS_CHILD is set separately.
        SetWindowLongW(b.child, GWL_STYLE, GetWindowLongW(b.child, GWL_STYLE) | WS_CHILD);
    }
    return b;
}

// Measures and repaints the menu bars of one owner, or all of them when the owner is null. The
// layout is needed because changed titles have other widths.
void RedrawMenuBars(HWND owner) {
    for (HWND bar : MenuBars())
        if (WindowIsLive(bar) && (owner == nullptr || OwnerOf(bar) == owner)) {
            if (BarState* s = BarOf(bar)) LayoutBar(bar, s);
            InvalidateRect(bar, nullptr, FALSE);
        }
}

} // namespace

LRESULT CommandBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        // The state exists from here until WM_NCDESTROY. Messages outside that span find a null
        // pointer and go to DefWindowProcW.
        auto* st = new BarState{};
        st->pressed = -1;
        st->menuAt = -1;
        ControlSetState(hwnd, st);
        // Hands the two menu functions to the platform layer. Each new bar repeats this with the
        // same functions, so the order in which bars are made does not matter.
        PlatformSetMenuBarRedraw(RedrawMenuBars);
        PlatformSetMenuBarKeys(KeyMenu);
        return 0;
    }
    auto* s = ControlState<BarState>(hwnd);
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_DESTROY: HideTip(hwnd, s); return 0;
        case WM_NCDESTROY: {
            auto& bars = MenuBars();
            bars.erase(std::remove(bars.begin(), bars.end(), hwnd), bars.end());
            // The strips are freed through their own list, one handle each; going through the
            // images would free a shared handle several times.
            for (Strip& strip : s->strips) DeleteObject(strip.bitmap);
            if (s->menu != nullptr) DestroyMenu(s->menu);
            // Detached before the delete, so that no later message can reach freed state through
            // the window.
            ControlSetState(hwnd, nullptr);
            delete s;
            return 0;
        }
        case WM_PAINT: PaintBar(hwnd, s); return 0;
        case WM_SIZE: LayoutBar(hwnd, s); return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR:
        case WM_SYSCHAR:
            if (MenuKey(hwnd, s, message, wParam)) return 0;
            break;
        case WM_SYSKEYUP:
            // An Alt release leaves the mode only if the platform marked it as Alt pressed alone.
            // An Alt that was part of a combination leaves the chosen title as it is.
            if (wParam == VK_MENU && (lParam & kKeyDataAltAlone) != 0) LeaveMenuKeys(hwnd, s);
            return 0;
        case WM_KILLFOCUS:
            // The focus went elsewhere without LeaveMenuKeys, for example by a click in another
            // window. The mode ends and the remembered window is dropped, so the focus is not
            // pulled back later.
            if (s->hot >= 0) {
                s->hot = -1;
                s->focusBack = nullptr;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            break;
        case WM_LBUTTONDOWN: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            for (size_t i = 0; i < s->menuRects.size(); i++)
                if (PtInRect(&s->menuRects[i], p)) {
                    // A menu opens on the press, while a button acts on the release.
                    TrackMenu(hwnd, s, int(i));
                    return 0;
                }
            for (size_t i = 0; i < s->buttons.size(); i++) {
                const BarButton& b = s->buttons[i];
                if (!PtInRect(&b.rect, p) || (b.b.fsStyle & TBSTYLE_SEP) || !(b.b.fsState & TBSTATE_ENABLED)) continue;
                s->pressed = int(i);
                // With the capture the release arrives here even if the mouse has left the bar,
                // which lets the user cancel by moving away.
                SetCapture(hwnd);
                SetTimer(hwnd, kTipTimer, kTipDelay, nullptr);
                InvalidateRect(hwnd, nullptr, FALSE);
                return 0;
            }
            return 0;
        }
        case WM_TIMER:
            if (wParam == kTipTimer) ShowTip(hwnd, s);
            return 0;
        case WM_CAPTURECHANGED: HideTip(hwnd, s); return 0;
        case WM_LBUTTONUP: {
            int i = s->pressed;
            HideTip(hwnd, s);
            // The index was copied and the field is cleared before the capture is released,
            // because ReleaseCapture sends WM_CAPTURECHANGED at once. Press comes last, as the
            // owner's handler can do anything, including destroying the bar.
            s->pressed = -1;
            if (GetCapture() == hwnd) ReleaseCapture();
            InvalidateRect(hwnd, nullptr, FALSE);
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (i >= 0 && size_t(i) < s->buttons.size() && PtInRect(&s->buttons[size_t(i)].rect, p))
                Press(hwnd, s, i, p);
            return 0;
        }
        case TB_ENABLEBUTTON:
        case TB_CHECKBUTTON:
        case TB_PRESSBUTTON:
        case TB_HIDEBUTTON: {
            int i = IndexOfCommand(s, int(wParam));
            if (i < 0) return FALSE;
            BYTE bit = message == TB_ENABLEBUTTON  ? TBSTATE_ENABLED
                       : message == TB_CHECKBUTTON ? TBSTATE_CHECKED
                       : message == TB_PRESSBUTTON ? TBSTATE_PRESSED
                                                   : TBSTATE_HIDDEN;
            BYTE& state = s->buttons[size_t(i)].b.fsState;
            // Only the one bit changes. An enabled button has state 4; checking it gives 5, and
            // unchecking it gives 4 again.
            state = LOWORD(lParam) ? BYTE(state | bit) : BYTE(state & ~bit);
            // Hiding is the only one of the four that changes a width, so only it needs a new
            // layout.
            if (message == TB_HIDEBUTTON) LayoutBar(hwnd, s);
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case TB_ISBUTTONENABLED:
        case TB_ISBUTTONCHECKED: {
            int i = IndexOfCommand(s, int(wParam));
            // -1 sets an unknown command apart from a button whose bit is simply off.
            if (i < 0) return -1;
            BYTE bit = message == TB_ISBUTTONENABLED ? TBSTATE_ENABLED : TBSTATE_CHECKED;
            return (s->buttons[size_t(i)].b.fsState & bit) ? TRUE : FALSE;
        }
        case TB_GETSTATE: {
            int i = IndexOfCommand(s, int(wParam));
            return i < 0 ? -1 : s->buttons[size_t(i)].b.fsState;
        }
        case TB_SETSTATE: {
            int i = IndexOfCommand(s, int(wParam));
            if (i < 0) return FALSE;
            s->buttons[size_t(i)].b.fsState = BYTE(LOWORD(lParam));
            // The whole state byte is replaced, and that may include the hidden bit, so the layout
            // runs in every case.
            LayoutBar(hwnd, s);
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case TB_BUTTONCOUNT: return LRESULT(s->buttons.size());
        case TB_GETBUTTON: {
            auto* out = reinterpret_cast<TBBUTTON*>(lParam);
            if (out == nullptr || wParam >= s->buttons.size()) return FALSE;
            *out = s->buttons[wParam].b;
            return TRUE;
        }
        case TB_COMMANDTOINDEX: return IndexOfCommand(s, int(wParam));
        case TB_GETRECT: {
            int i = IndexOfCommand(s, int(wParam));
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (i < 0 || r == nullptr) return FALSE;
            *r = s->buttons[size_t(i)].rect;
            return TRUE;
        }
        case TB_REPLACEBITMAP: {
            auto* rb = reinterpret_cast<const TBREPLACEBITMAP*>(lParam);
            if (rb == nullptr) return FALSE;
            for (Strip& strip : s->strips) {
                if (strip.instance != rb->hInstOld || strip.id != rb->nIDOld) continue;
                // Without an instance the new id is a bitmap the bar takes over.
                HBITMAP fresh = rb->hInstNew == nullptr ? reinterpret_cast<HBITMAP>(rb->nIDNew)
                                                        : LoadBitmapW(rb->hInstNew, MAKEINTRESOURCEW(rb->nIDNew));
                // On failure nothing has been changed yet and the old strip stays in use.
                if (fresh == nullptr) return FALSE;
                // The images of the old strip now come from the new one.
                for (ImageRef& img : s->images)
                    if (img.bitmap == strip.bitmap) img.bitmap = fresh;
                // Deleted only after every image has been pointed at the new handle. The index,
                // width and height of the images stay as they were, so the new strip is read with
                // the cell layout of the old one.
                DeleteObject(strip.bitmap);
                strip = Strip{fresh, rb->hInstNew, rb->nIDNew};
                InvalidateRect(hwnd, nullptr, FALSE);
                return TRUE;
            }
            return FALSE;
        }
        default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CommandBandsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* st = new BandsState{};
        // Index 0 is a valid band, so no dragging needs -1 and not the zero from the initialiser.
        st->dragging = -1;
        st->shown = true;
        ControlSetState(hwnd, st);
        return 0;
    }
    auto* s = ControlState<BandsState>(hwnd);
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCDESTROY:
            ControlSetState(hwnd, nullptr);
            delete s;
            return 0;
        case WM_PAINT: PaintBands(hwnd, s); return 0;
        case WM_LBUTTONDOWN: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            s->pressedAdornment = 0;
            if (s->adorned) {
                if (PtInRect(&s->closeRect, p))
                    s->pressedAdornment = 1;
                else if ((s->adornments & CMDBAR_HELP) && PtInRect(&s->helpRect, p))
                    s->pressedAdornment = 2;
                else if ((s->adornments & CMDBAR_OK) && PtInRect(&s->okRect, p))
                    s->pressedAdornment = 3;
            }
            if (s->pressedAdornment == 0) {
                int i = BandAt(s, p);
                // Only the first 9 pixels of a band start a drag, and a band without a gripper
                // cannot be dragged. A click on an adornment never gets this far.
                if (i >= 0 && !(s->bands[size_t(i)].style & RBBS_NOGRIPPER) &&
                    p.x < s->bands[size_t(i)].rect.left + kGripper)
                    s->dragging = i;
            }
            if (s->pressedAdornment != 0 || s->dragging >= 0) SetCapture(hwnd);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case WM_LBUTTONUP: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (GetCapture() == hwnd) ReleaseCapture();
            int pressed = s->pressedAdornment;
            s->pressedAdornment = 0;
            InvalidateRect(hwnd, nullptr, FALSE);
            HWND parent = GetParent(hwnd);
            // Posted and not sent: a parent that destroys itself on WM_CLOSE would otherwise take
            // this state away while the lines below still use it. As with a normal button, the
            // release must be over the adornment that was pressed.
            if (pressed == 1 && PtInRect(&s->closeRect, p)) PostMessageW(parent, WM_CLOSE, 0, 0);
            if (pressed == 2 && PtInRect(&s->helpRect, p)) SendMessageW(parent, WM_HELP, 0, 0);
            if (pressed == 3 && PtInRect(&s->okRect, p)) SendMessageW(parent, WM_COMMAND, IDOK, 0);
            int from = s->dragging;
            s->dragging = -1;
            // Releasing over the band itself leaves the order unchanged.
            if (from >= 0 && BandAt(s, p) != from) Drop(hwnd, s, from, p);
            return 0;
        }
        case RB_INSERTBANDW: {
            auto* info = reinterpret_cast<const REBARBANDINFOW*>(lParam);
            if (info == nullptr) return FALSE;
            // A negative index, read as 32 bits, means append, and one past the end is cut to the
            // end: with three bands both -1 and 99 insert at 3.
            size_t at = std::min(size_t(intptr_t(i32(wParam)) < 0 ? s->bands.size() : wParam), s->bands.size());
            s->bands.insert(s->bands.begin() + intptr_t(at), BandFrom(*info, hwnd));
            Relayout(hwnd, s);
            return TRUE;
        }
        case RB_SETBANDINFOW: {
            auto* info = reinterpret_cast<const REBARBANDINFOW*>(lParam);
            if (info == nullptr || wParam >= s->bands.size()) return FALSE;
            Band& b = s->bands[wParam];
            Band n = BandFrom(*info, hwnd);
            if (info->fMask & RBBIM_STYLE) b.style = n.style;
            if (info->fMask & RBBIM_SIZE) b.width = n.width;
            if (info->fMask & RBBIM_ID) b.id = n.id;
            if (info->fMask & RBBIM_CHILD) b.child = n.child;
            if (info->fMask & RBBIM_CHILDSIZE) b.minWidth = n.minWidth, b.minChildHeight = n.minChildHeight;
            Relayout(hwnd, s);
            return TRUE;
        }
        case RB_GETBANDINFOW: {
            auto* info = reinterpret_cast<REBARBANDINFOW*>(lParam);
            if (info == nullptr || wParam >= s->bands.size()) return FALSE;
            FillInfo(s->bands[wParam], info);
            return TRUE;
        }
        case RB_GETBANDCOUNT: return LRESULT(s->bands.size());
        case RB_GETROWCOUNT: {
            int rows = 0;
            LONG lastTop = -1;
            for (const Band& b : s->bands)
                if (!(b.style & RBBS_HIDDEN) && b.rect.top != lastTop) rows++, lastTop = b.rect.top;
            return rows;
        }
        case RB_IDTOINDEX:
            for (size_t i = 0; i < s->bands.size(); i++)
                if (s->bands[i].id == UINT(wParam)) return LRESULT(i);
            return -1;
        case RB_GETBARHEIGHT: return s->shown ? s->height : 0;
        // Only the style bit is changed here; Relayout then hides or shows the child window and
        // gives the space to the other bands.
        case RB_SHOWBAND: {
            if (wParam >= s->bands.size()) return FALSE;
            UINT& style = s->bands[wParam].style;
            style = lParam ? (style & ~RBBS_HIDDEN) : (style | RBBS_HIDDEN);
            Relayout(hwnd, s);
            return TRUE;
        }
        case RB_MOVEBAND: {
            if (wParam >= s->bands.size() || size_t(lParam) >= s->bands.size()) return FALSE;
            Band b = s->bands[wParam];
            s->bands.erase(s->bands.begin() + intptr_t(wParam));
            // The target index applies to the list after removal: moving 0 to 2 in A B C gives B C
            // A. The styles move with the bands, so a break stays with its band and not with its
            // place.
            s->bands.insert(s->bands.begin() + lParam, b);
            Relayout(hwnd, s);
            return TRUE;
        }
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

HWND CommandBands_Create(HINSTANCE instance, HWND parent, UINT id, DWORD styles, HIMAGELIST) {
    if (!ControlEnsureClasses() || parent == nullptr) return nullptr;
    RECT pr;
    GetClientRect(parent, &pr);
    HWND h = CreateWindowExW(0, CMDBANDS_CLASSW, nullptr, WS_CHILD | WS_VISIBLE | styles, 0, 0, pr.right, kBarHeight,
                             parent, reinterpret_cast<void*>(uintptr_t(id)), instance, nullptr);
    return h;
}

BOOL CommandBands_AddBands(HWND bands, HINSTANCE instance, UINT count, const REBARBANDINFOW* info) {
    BandsState* s = BandsOf(bands);
    if (s == nullptr || info == nullptr) return FALSE;
    for (UINT i = 0; i < count; i++) {
        Band b = BandFrom(info[i], bands);
        // A band given without a child window gets a command bar of its own, with the band id as
        // its control id. CommandBands_GetCommandBar returns it later.
        if (b.child == nullptr) b.child = CommandBar_Create(instance, bands, int(b.id));
        s->bands.push_back(b);
    }
    // One layout after the whole batch, so the parent receives at most one height notification for
    // it.
    Relayout(bands, s);
    return TRUE;
}

HWND CommandBands_GetCommandBar(HWND bands, UINT index) {
    BandsState* s = BandsOf(bands);
    if (s == nullptr || index >= s->bands.size()) return nullptr;
    return s->bands[index].child;
}

BOOL CommandBands_AddAdornments(HWND bands, HINSTANCE, DWORD flags, const REBARBANDINFOW*) {
    BandsState* s = BandsOf(bands);
    if (s == nullptr) return FALSE;
    s->adorned = true;
    s->adornments = flags;
    Relayout(bands, s);
    return TRUE;
}

UINT CommandBands_Height(HWND bands) {
    BandsState* s = BandsOf(bands);
    return s != nullptr && s->shown ? UINT(s->height) : 0;
}

// Returns whether the control was shown before. Relayout sets the height to zero or back and tells
// the parent, which can then move its own contents.
BOOL CommandBands_Show(HWND bands, BOOL show) {
    BandsState* s = BandsOf(bands);
    if (s == nullptr) return FALSE;
    BOOL was = s->shown;
    s->shown = show != 0;
    ShowWindow(bands, show ? SW_SHOWNA : SW_HIDE);
    Relayout(bands, s);
    return was;
}

BOOL CommandBands_IsVisible(HWND bands) {
    BandsState* s = BandsOf(bands);
    return s != nullptr && s->shown;
}

BOOL CommandBands_GetRestoreInformation(HWND bands, UINT index, COMMANDBANDSRESTOREINFO* info) {
    BandsState* s = BandsOf(bands);
    if (s == nullptr || info == nullptr || index >= s->bands.size()) return FALSE;
    const Band& b = s->bands[index];
    info->wID = b.id;
    info->fStyle = b.style;
    // The width asked for, not the one squeezed or stretched by the layout, so it can be handed
    // back when the band is created again.
    info->cxRestored = UINT(b.width);
    info->fMaximized = FALSE;
    return TRUE;
}

HWND CommandBar_Create(HINSTANCE instance, HWND parent, int id) {
    if (!ControlEnsureClasses() || parent == nullptr) return nullptr;
    RECT pr;
    GetClientRect(parent, &pr);
    return CreateWindowExW(0, CMDBAR_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, pr.right, kBarHeight, parent,
                           reinterpret_cast<void*>(intptr_t(id)), instance, nullptr);
}

BOOL CommandBar_InsertMenubar(HWND bar, HINSTANCE instance, WORD menuId, WORD button) {
    BarState* s = BarOf(bar);
    if (s == nullptr) return FALSE;
    HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(menuId));
    if (menu == nullptr) return FALSE;
    // The new menu is already loaded at this point, so a failed load leaves the old one in place.
    // The bar owns the menu and destroys it here or in WM_NCDESTROY; callers of CommandBar_GetMenu
    // must not.
    if (s->menu != nullptr) DestroyMenu(s->menu);
    s->menu = menu;
    s->menuAt = button;
    if (std::find(MenuBars().begin(), MenuBars().end(), bar) == MenuBars().end()) MenuBars().push_back(bar);
    LayoutBar(bar, s);
    InvalidateRect(bar, nullptr, FALSE);
    return TRUE;
}

HMENU CommandBar_GetMenu(HWND bar, WORD) {
    BarState* s = BarOf(bar);
    return s != nullptr ? s->menu : nullptr;
}

BOOL CommandBar_DrawMenuBar(HWND bar, WORD) {
    BarState* s = BarOf(bar);
    if (s == nullptr) return FALSE;
    LayoutBar(bar, s);
    InvalidateRect(bar, nullptr, FALSE);
    return TRUE;
}

// Adds the images of a strip and returns the index of the first, or -1 on failure. Buttons refer
// to images by their position across all strips: after a first call with 15 images the next call
// returns 15, and its third image is number 17.
int CommandBar_AddBitmap(HWND bar, HINSTANCE instance, int bitmapId, int count, int width, int height) {
    BarState* s = BarOf(bar);
    if (s == nullptr || count <= 0) return -1;
    HBITMAP strip = instance == HINST_COMMCTRL && bitmapId == IDB_STD_SMALL_COLOR
                        ? StandardStrip()
                        : LoadBitmapW(instance, MAKEINTRESOURCEW(uintptr_t(bitmapId)));
    if (strip == nullptr) return -1;
    // The sizes passed in are ignored for the common controls' own images, which are treated as 16
    // by 16.
    if (instance == HINST_COMMCTRL) width = height = 16;
    s->strips.push_back(Strip{strip, instance, UINT_PTR(bitmapId)});
    int first = int(s->images.size());
    for (int i = 0; i < count; i++) s->images.push_back(ImageRef{strip, i, width, height});
    return first;
}

BOOL CommandBar_AddButtons(HWND bar, UINT count, const TBBUTTON* buttons) {
    BarState* s = BarOf(bar);
    if (s == nullptr || buttons == nullptr) return FALSE;
    for (UINT i = 0; i < count; i++) s->buttons.push_back(BarButton{buttons[i], u"", RECT{}});
    LayoutBar(bar, s);
    InvalidateRect(bar, nullptr, FALSE);
    return TRUE;
}

// Hands out the texts in button order, and separators use none up: for New, separator, Open the
// tips are just New and Open. Each call starts again at the first button, so a second call
// overwrites earlier texts. Buttons beyond count keep what they had.
BOOL CommandBar_AddToolTips(HWND bar, UINT count, const LPCWSTR* tips) {
    BarState* s = BarOf(bar);
    if (s == nullptr || tips == nullptr) return FALSE;
    UINT k = 0;
    for (BarButton& b : s->buttons) {
        if (b.b.fsStyle & TBSTYLE_SEP) continue;
        if (k >= count) break;
        b.tip = tips[k] != nullptr ? tips[k] : u"";
        k++;
    }
    return TRUE;
}

int CommandBar_GetToolTip(HWND bar, int command, LPWSTR text, int max) {
    BarState* s = BarOf(bar);
    int i = s != nullptr ? IndexOfCommand(s, command) : -1;
    if (i < 0 || text == nullptr || max <= 0) return 0;
    const std::u16string& t = s->buttons[size_t(i)].tip;
    // Room is left for the terminating zero, so a buffer of 8 takes at most 7 characters. The
    // result is the number copied, which can be less than the full text.
    size_t n = std::min(t.size(), size_t(max) - 1);
    std::copy(t.begin(), t.begin() + intptr_t(n), text);
    text[n] = 0;
    return int(n);
}

int CommandBar_Height(HWND bar) {
    RECT r;
    // Measured from the window itself, so a hidden bar still reports its height, unlike
    // CommandBands_Height.
    return BarOf(bar) != nullptr && GetWindowRect(bar, &r) ? int(r.bottom - r.top) : 0;
}

BOOL CommandBar_Show(HWND bar, BOOL show) {
    if (BarOf(bar) == nullptr) return FALSE;
    // Returns what ShowWindow gives, that is whether the bar was visible before, so FALSE is not a
    // sign of failure.
    return ShowWindow(bar, show ? SW_SHOWNA : SW_HIDE);
}
