// Menus and popup menus; the rules are stated in menu.h.
#include "platform/menu.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/control.h"
#include "platform/control_internal.h"
#include "platform/keyboard.h"
#include "platform/message.h"
#include "platform/restemplate.h"
#include "platform/testhooks.h"
#include "platform/window_internal.h"

// Keeps menus as trees of items, answers the menu calls on them, and runs popup menus. A menu
// handle points straight at its object, so the public calls check it against one shared set of
// live menus before they read it, and most calls that name an item go through one search by
// command or position. TrackPopupMenu lets the owner prepare the menu, then takes the choice from
// a scripted answer or from a popup window with its own message loop. The window procedure only
// records what the user did in a state struct, and the loop acts on it. Submenus run the same loop
// recursively, and the chosen command travels back out through the return values.
struct MenuItem {
    UINT type;  // MFT_ bits
    UINT state; // MFS_ bits
    UINT id;
    HMENU sub;
    ULONG_PTR data;
    std::u16string text;
};

// What an HMENU points to. An item's sub is owned by the item: FreeMenu destroys it together with
// the menu, so a submenu should hang from one item only.
struct MenuObject {
    bool popup;
    std::vector<MenuItem> items;
};

// The width of a menu check mark, which the device adds to the width an
// owner-drawn item asks for.
constexpr int kOwnerDrawCheckWidth = 13;

namespace {

// The set is built on first use, so menus can be created while other static objects are still
// being initialised.
std::set<HMENU>& LiveMenus() {
    static std::set<HMENU> live;
    return live;
}

// Called by DrawMenuBar; null until PlatformSetMenuBarRedraw sets it.
void (*menuBarRedraw)(HWND) = nullptr;

// The resource that LoadMenuW gets back. It only points at the template, which must therefore stay
// in place as long as it can be loaded.
struct MenuResource {
    const MenuTemplateItem* items;
    int count;
};

// Looks the handle up without reading through it, so null or an already destroyed menu is refused
// before anything is dereferenced.
bool Live(HMENU m) { return m != nullptr && LiveMenus().count(m) != 0; }

HMENU NewMenu(bool popup) {
    auto* m = new MenuObject{};
    m->popup = popup;
    LiveMenus().insert(m);
    return m;
}

// The menu and position that hold an item, by command (searching submenus)
// or by position.
bool Locate(HMENU menu, UINT item, UINT flags, HMENU* owner, size_t* at) {
    if (!Live(menu)) return false;
    // A position refers to this menu alone; submenus are searched only for commands. Nothing is
    // written to owner or at when the search fails.
    if (flags & MF_BYPOSITION) {
        if (item >= menu->items.size()) return false;
        *owner = menu;
        *at = item;
        return true;
    }
    for (size_t i = 0; i < menu->items.size(); i++) {
        const MenuItem& it = menu->items[i];
        // Plain commands of this menu come first, so an id used both here and in a submenu finds
        // the one here. Popup items and separators are left to the last pass, after the submenus
        // have been searched.
        if (it.sub == nullptr && it.id == item && !(it.type & MFT_SEPARATOR)) {
            *owner = menu;
            *at = i;
            return true;
        }
    }
    for (const MenuItem& it : menu->items)
        if (it.sub != nullptr && Locate(it.sub, item, flags, owner, at)) return true;
    // A popup item may be addressed by its own id.
    for (size_t i = 0; i < menu->items.size(); i++)
        if (menu->items[i].id == item) {
            *owner = menu;
            *at = i;
            return true;
        }
    return false;
}

MenuItem ItemFrom(UINT flags, UINT_PTR idOrPopup, LPCWSTR item) {
    MenuItem it{};
    // Only these bits are kept as the type. The grey, checked and popup flags are turned into
    // state and sub below, and MF_BYPOSITION is dropped.
    it.type = flags & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_MENUBREAK | MF_MENUBARBREAK);
    // Disabled and greyed are one state here: either flag gives an item that is drawn grey and
    // cannot be chosen.
    it.state = (flags & (MF_GRAYED | MF_DISABLED)) ? MFS_GRAYED : 0;
    if (flags & MF_CHECKED) it.state |= MFS_CHECKED;
    if (flags & MF_POPUP) {
        it.sub = reinterpret_cast<HMENU>(idOrPopup);
        // A popup item gets its handle, cut to a UINT, as its id. BuildMenu replaces it with the
        // id from the template.
        it.id = UINT(idOrPopup);
    } else {
        it.id = UINT(idOrPopup);
    }
    // For an owner-drawn item the last argument is a value for the owner and not text, so it is
    // stored unread and comes back in itemData when the item is measured or drawn.
    if (flags & MF_OWNERDRAW)
        it.data = reinterpret_cast<ULONG_PTR>(item);
    else if (!(flags & MF_SEPARATOR) && item != nullptr)
        it.text = item;
    return it;
}

void FreeMenu(HMENU m) {
    if (!Live(m)) return;
    // The menu leaves the set before its submenus are freed, so a menu that is reached again
    // through its own items is no longer live and the recursion ends.
    LiveMenus().erase(m);
    for (MenuItem& it : m->items)
        if (it.sub != nullptr) FreeMenu(it.sub);
    delete m;
}

// ---------------------------------------------------------------------------
// The popup window of an interactive run.

constexpr char16_t kPopupClass[] = u"GridmoorMenu";

// Shared between RunPopup, on whose stack it lives, and PopupProc, which finds it through the
// window's user data. The procedure sets hot, chosen and closed; the loop in RunPopup reads chosen
// and closed after each message.
struct PopupState {
    HMENU menu;
    HWND owner;
    // One rectangle for each item, with the same index as in the menu, in client coordinates.
    std::vector<RECT> rects;
    // The item under the pointer or reached by key, -1 for none. It may rest on a separator or a
    // grey item, so code that uses it also asks Selectable.
    int hot;
    int chosen;  // an index, or -1
    bool closed; // dismissed
    HFONT font;
};

bool Selectable(const MenuItem& it) { return !(it.type & MFT_SEPARATOR) && !(it.state & MFS_GRAYED); }

// Places the items from top to bottom and starts a new column at each menu break. Sizes come from
// the font for text items and from the owner for drawn ones, so the owner gets its WM_MEASUREITEM
// messages before the popup window exists.
void Layout(PopupState* s, SIZE* size) {
    HDC dc = ControlMeasureDC(s->font);
    int lh = ControlLineHeight(s->font) + 6;
    int x = 0, y = 0, colW = 0, totalH = 0;
    std::vector<int> colStart;
    s->rects.clear();
    for (size_t i = 0; i < s->menu->items.size(); i++) {
        const MenuItem& it = s->menu->items[i];
        // The new column starts where the widest item of the last one ends: after items 60 and 80
        // wide, x moves on by 80 and y returns to 0. A break on the first item is ignored, as
        // there is no column to end.
        if (i > 0 && (it.type & (MFT_MENUBREAK | MF_MENUBARBREAK))) {
            x += colW;
            colW = 0;
            y = 0;
        }
        int w = 0, h = lh;
        if (it.type & MFT_SEPARATOR) {
            // A separator has no width of its own; it gets that of its column in the second pass.
            h = 6;
        } else if (it.type & MFT_OWNERDRAW) {
            MEASUREITEMSTRUCT mi{};
            mi.CtlType = ODT_MENU;
            mi.itemID = it.id;
            mi.itemData = it.data;
            SendMessageW(s->owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mi));
            // Drawn items take the size their owner asks for, so that grids
            // of them line up; as on the device, the width of a check mark
            // is added to the width asked for.
            w = int(mi.itemWidth) + kOwnerDrawCheckWidth;
            h = int(mi.itemHeight);
        } else {
            size_t tab = it.text.find(u'\t');
            std::u16string label = it.text.substr(0, tab);
            // The 36 covers the 20 units left of the label and the 6 right of it that PaintPopup
            // leaves free, with 10 to spare. A label 50 wide with a shortcut text 40 wide gives 50
            // + 36 + 40 + 16 = 142.
            w = ControlTextWidth(dc, label.c_str(), int(label.size())) + 36;
            if (tab != std::u16string::npos) {
                std::u16string acc = it.text.substr(tab + 1);
                w += ControlTextWidth(dc, acc.c_str(), int(acc.size())) + 16;
            }
        }
        s->rects.push_back(RECT{x, y, x + w, y + h});
        colW = std::max(colW, w);
        y += h;
        totalH = std::max(totalH, y);
    }
    // Every item of a column is as wide as the column.
    int colLeft = -1, colRight = 0;
    // Runs one step past the last rectangle so that the last column is widened too. A change of
    // left edge marks the end of a column; colLeft starts at -1, which no column has, so the first
    // item opens one.
    for (size_t i = 0; i <= s->rects.size(); i++) {
        if (i == s->rects.size() || s->rects[i].left != colLeft) {
            for (size_t k = 0; k < i; k++)
                if (s->rects[k].left == colLeft) s->rects[k].right = colRight;
            if (i == s->rects.size()) break;
            colLeft = s->rects[i].left;
            colRight = 0;
        }
        colRight = std::max(colRight, int(s->rects[i].right));
    }
    int width = 0;
    for (const RECT& r : s->rects) width = std::max(width, int(r.right));
    if (dc != nullptr) DeleteDC(dc);
    // The minimum keeps a popup of empty or very small items visible.
    size->cx = std::max(width, 40);
    size->cy = std::max(totalH, 8);
}

void PaintPopup(HWND hwnd, PopupState* s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_MENU));
    HGDIOBJ oldFont = SelectObject(dc, s->font);
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < s->menu->items.size() && i < s->rects.size(); i++) {
        const MenuItem& it = s->menu->items[i];
        RECT r = s->rects[i];
        // A grey item under the pointer is not highlighted, since it cannot be chosen.
        bool hot = int(i) == s->hot && Selectable(it);
        if (it.type & MFT_SEPARATOR) {
            RECT line{r.left + 2, r.top + 2, r.right - 2, r.top + 4};
            DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
            continue;
        }
        if (it.type & MFT_OWNERDRAW) {
            DRAWITEMSTRUCT di{};
            di.CtlType = ODT_MENU;
            di.itemID = it.id;
            di.itemAction = ODA_DRAWENTIRE;
            // Each state is passed on separately, so the owner has to draw the highlight, the
            // greying and the check mark itself.
            di.itemState = (hot ? ODS_SELECTED : 0) | ((it.state & MFS_GRAYED) ? ODS_GRAYED : 0) |
                           ((it.state & MFS_CHECKED) ? ODS_CHECKED : 0);
            // For menus this field carries the menu handle, not a window, as WM_DRAWITEM defines
            // it.
            di.hwndItem = reinterpret_cast<HWND>(s->menu);
            di.hDC = dc;
            di.rcItem = r;
            di.itemData = it.data;
            SendMessageW(s->owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&di));
            continue;
        }
        // The background goes first because the text is drawn transparently over it.
        if (hot) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor((it.state & MFS_GRAYED) ? COLOR_GRAYTEXT
                                     : hot                   ? COLOR_HIGHLIGHTTEXT
                                                             : COLOR_MENUTEXT));
        if (it.state & MFS_CHECKED) {
            RECT mark{r.left + 4, r.top, r.left + 18, r.bottom};
            DrawTextW(dc, u"\u2713", 1, &mark, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        size_t tab = it.text.find(u'\t');
        RECT label{r.left + 20, r.top, r.right - 6, r.bottom};
        // Without a tab, find gives npos and min takes the whole text. This part is drawn without
        // DT_NOPREFIX, so an & underlines the next letter; the shortcut text after the tab is
        // right-aligned in the same rectangle and keeps its & as it is.
        DrawTextW(dc, it.text.c_str(), int(std::min(tab, it.text.size())), &label, DT_SINGLELINE | DT_VCENTER);
        if (tab != std::u16string::npos)
            DrawTextW(dc, it.text.c_str() + tab + 1, int(it.text.size() - tab - 1), &label,
                      DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
        if (it.sub != nullptr) {
            RECT arrow{r.right - 12, r.top, r.right - 2, r.bottom};
            DrawTextW(dc, u">", 1, &arrow, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    // The previous font goes back into the device context before EndPaint gives it up.
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

int ItemAt(PopupState* s, POINT p) {
    for (size_t i = 0; i < s->rects.size(); i++)
        if (PtInRect(&s->rects[i], p)) return int(i);
    return -1;
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = reinterpret_cast<PopupState*>(GetWindowLongW(hwnd, GWL_USERDATA));
    // There is no state while the window is being created, before RunPopup stores it, nor after
    // RunPopup clears it on the way out. Those messages get default handling.
    if (s == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_PAINT: PaintPopup(hwnd, s); return 0;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            RECT rc;
            GetClientRect(hwnd, &rc);
            // The popup holds the capture, so presses outside it arrive here as well, with
            // coordinates outside the client area; they dismiss it. A mere move outside only
            // clears the highlight, because ItemAt gives -1.
            if (message == WM_LBUTTONDOWN && !PtInRect(&rc, p)) {
                s->closed = true;
                return 0;
            }
            int at = ItemAt(s, p);
            if (at != s->hot) {
                s->hot = at;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            int at = ItemAt(s, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // The choice is made on release. Letting go over a separator, a grey item or no item
            // leaves the popup open.
            if (at >= 0 && Selectable(s->menu->items[size_t(at)])) s->chosen = at;
            return 0;
        }
        case WM_KEYDOWN: {
            int n = int(s->menu->items.size());
            // Left works like Escape, and both close just this popup: from a submenu the user is
            // back in the one that opened it.
            if (wParam == VK_ESCAPE || wParam == VK_LEFT)
                s->closed = true;
            else if ((wParam == VK_RETURN || wParam == VK_RIGHT) && s->hot >= 0 &&
                     Selectable(s->menu->items[size_t(s->hot)]))
                s->chosen = s->hot;
            else if ((wParam == VK_DOWN || wParam == VK_UP) && n > 0) {
                // Up is a step of n - 1 modulo n: with 4 items, from 1 it goes to (1 + 3) % 4 = 0.
                int step = wParam == VK_DOWN ? 1 : n - 1;
                // With nothing highlighted the start is chosen so that the first step lands on an
                // end: of 4 items, Down starts at 3 and reaches 0, Up starts at 0 and reaches 3.
                int i = s->hot < 0 ? (wParam == VK_DOWN ? n - 1 : 0) : s->hot;
                // At most n steps, so a menu in which nothing can be chosen does not loop for
                // ever; the highlight index then ends where it began.
                for (int k = 0; k < n; k++) {
                    i = (i + step) % n;
                    if (Selectable(s->menu->items[size_t(i)])) break;
                }
                s->hot = i;
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        }
        // A submenu takes the capture when it opens, so losing it must not dismiss this popup.
        case WM_CAPTURECHANGED: return 0;
        default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Registers the class at the first popup; later calls find it and return at once.
bool EnsurePopupClass() {
    WNDCLASSW wc{};
    if (GetClassInfoW(nullptr, kPopupClass, &wc)) return true;
    wc.lpfnWndProc = PopupProc;
    wc.lpszClassName = kPopupClass;
    return RegisterClassW(&wc) != 0;
}

// Shows a popup at a point and runs it; the chosen command, 0 when dismissed.
UINT RunPopup(HMENU menu, UINT flags, int x, int y, HWND owner) {
    // A popup without items (an empty list) is not opened at all.
    if (menu->items.empty() || !EnsurePopupClass()) return 0;
    PopupState s{};
    s.menu = menu;
    s.owner = owner;
    s.hot = -1;
    s.chosen = -1;
    s.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    Layout(&s, &size);
    // Two more each way than the items need, as the window has a border.
    int w = size.cx + 2, h = size.cy + 2;
    if (flags & TPM_CENTERALIGN)
        x -= w / 2;
    else if (flags & TPM_RIGHTALIGN)
        x -= w;
    if (flags & TPM_BOTTOMALIGN)
        y -= h;
    else if (flags & TPM_VCENTERALIGN)
        y -= h / 2;
    if (GdiSurface* screen = PlatformScreen()) {
        // Keeps the popup on the screen: 100 wide at x = 200 on a screen of 240 it moves to 140.
        // The inner max keeps the upper bound from falling below 0 when the popup is larger than
        // the screen, which then starts at 0.
        x = std::clamp(x, 0, std::max(0, screen->width - w));
        y = std::clamp(y, 0, std::max(0, screen->height - h));
    }
    HWND popup = CreateWindowExW(WS_EX_TOPMOST, kPopupClass, nullptr, WS_POPUP | WS_BORDER, x, y, w, h, owner, nullptr,
                                 nullptr, nullptr);
    if (popup == nullptr) return 0;
    // The window now points into this stack frame, so the pointer has to be cleared before the
    // function returns.
    SetWindowLongW(popup, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&s));
    HWND previousFocus = GetFocus();
    ShowWindow(popup, SW_SHOWNA);
    // Capture brings in the clicks outside the popup that dismiss it, and focus brings in the
    // keys.
    SetCapture(popup);
    SetFocus(popup);
    UINT result = 0;
    MSG m;
    // The window can also go away under the loop, for instance when its owner is destroyed; that
    // counts as dismissed.
    while (!s.closed && WindowIsLive(popup)) {
        // Tested before the next GetMessageW, so a choice takes effect at once instead of waiting
        // for another message.
        if (s.chosen >= 0) {
            MenuItem& it = menu->items[size_t(s.chosen)];
            if (it.sub == nullptr) {
                result = it.id;
                break;
            }
            // The owner may fill, grey or check the submenu's items before they are laid out. The
            // low word is the position of the item that opens it.
            SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(it.sub), MAKELPARAM(WORD(s.chosen), 0));
            RECT r = s.rects[size_t(s.chosen)];
            // Cleared before the submenu runs; otherwise the loop would open it again as soon as
            // it was dismissed.
            s.chosen = -1;
            // Opens to the right of the item and level with its top. Alignment flags apply to the
            // outermost popup only, so 0 is passed.
            UINT sub = RunPopup(it.sub, 0, x + r.right, y + r.top, owner);
            // The submenu took the capture and let it go on closing, so this popup needs it back.
            if (WindowIsLive(popup)) SetCapture(popup);
            if (sub != 0) {
                result = sub;
                break;
            }
            continue;
        }
        if (!GetMessageW(&m, nullptr, 0, 0)) {
            // This loop has swallowed the quit message; posting it again lets the enclosing loops,
            // outer popups included, end as well.
            PostQuitMessage(int(m.wParam));
            break;
        }
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    if (WindowIsLive(popup)) {
        if (GetCapture() == popup) ReleaseCapture();
        // The state pointer is removed first, so messages sent during destruction do not reach the
        // state.
        SetWindowLongW(popup, GWL_USERDATA, 0);
        DestroyWindow(popup);
    }
    if (previousFocus != nullptr && WindowIsLive(previousFocus)) SetFocus(previousFocus);
    return result;
}

// The popups on the way to a command, outermost first; false when the
// command is not there or cannot be chosen.
bool PathTo(HMENU menu, UINT id, std::vector<std::pair<HMENU, int>>* path) {
    for (size_t i = 0; i < menu->items.size(); i++) {
        const MenuItem& it = menu->items[i];
        if (it.sub != nullptr) {
            // A grey popup cannot be opened, so commands below it cannot be reached even if they
            // are enabled themselves.
            if (it.state & MFS_GRAYED) continue;
            // Each step holds a popup and its position in the menu above. For a command inside the
            // popup at 3 of the popup at 0, the path has positions 0 and 3. Steps that lead
            // nowhere are popped again, so a failed search leaves the path as it was.
            path->push_back({it.sub, int(i)});
            if (PathTo(it.sub, id, path)) return true;
            path->pop_back();
        } else if (it.id == id && Selectable(it)) {
            return true;
        }
    }
    return false;
}

// Makes the one-line text under which a popup is matched and logged by the test hooks. Separators
// and shortcut texts are left out: "Open\tCtrl+O", a separator and "Exit" give "Open | Exit".
std::u16string Describe(HMENU menu) {
    std::u16string what;
    for (const MenuItem& it : menu->items) {
        if (it.type & MFT_SEPARATOR) continue;
        if (!what.empty()) what += u" | ";
        what += (it.type & MFT_OWNERDRAW) ? u"(drawn)" : it.text.substr(0, it.text.find(u'\t'));
    }
    return what;
}

HMENU BuildMenu(const MenuTemplateItem* items, int count, bool popup) {
    HMENU m = NewMenu(popup);
    for (int i = 0; i < count; i++) {
        const MenuTemplateItem& t = items[i];
        if (t.flags & MF_POPUP) {
            // Submenus are built first, because AppendMenuW accepts only a live popup.
            HMENU sub = BuildMenu(t.children, t.childCount, true);
            AppendMenuW(m, t.flags, reinterpret_cast<UINT_PTR>(sub), t.text);
            m->items.back().id = t.id;
        } else {
            AppendMenuW(m, t.flags, t.id, t.text);
        }
    }
    return m;
}

} // namespace

HMENU CreateMenu() { return NewMenu(false); }
HMENU CreatePopupMenu() { return NewMenu(true); }

BOOL DestroyMenu(HMENU menu) {
    if (!Live(menu)) return FALSE;
    FreeMenu(menu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return Live(menu) ? TRUE : FALSE; }

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR item) {
    if (!Live(menu)) return FALSE;
    // The popup must exist already; from here on it belongs to this menu and is destroyed with it.
    if ((flags & MF_POPUP) && !Live(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    menu->items.push_back(ItemFrom(flags, idOrPopup, item));
    return TRUE;
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR item) {
    if (!Live(menu)) return FALSE;
    if ((flags & MF_POPUP) && !Live(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    HMENU owner = menu;
    size_t at = menu->items.size();
    // A position at or past the end skips the search and appends, so UINT(-1) with MF_BYPOSITION
    // adds at the end. By command, the new item goes in front of the one found, which may be in a
    // submenu; hence the insertion uses owner and not menu.
    if (!(flags & MF_BYPOSITION) || position < menu->items.size()) {
        if (!Locate(menu, position, flags, &owner, &at)) {
            if (!(flags & MF_BYPOSITION)) return FALSE;
            owner = menu;
            at = menu->items.size();
        }
    }
    owner->items.insert(owner->items.begin() + intptr_t(at), ItemFrom(flags, idOrPopup, item));
    return TRUE;
}

BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR item) {
    HMENU owner;
    size_t at;
    if (!Locate(menu, position, flags, &owner, &at)) return FALSE;
    if ((flags & MF_POPUP) && !Live(reinterpret_cast<HMENU>(idOrPopup))) return FALSE;
    MenuItem& it = owner->items[at];
    HMENU oldSub = it.sub;
    // The item is replaced as a whole: a check mark or greying is lost unless the flags ask for it
    // again.
    it = ItemFrom(flags, idOrPopup, item);
    // The old submenu is destroyed unless the same one was passed in again, in which case the item
    // still uses it.
    if (oldSub != nullptr && oldSub != it.sub) FreeMenu(oldSub);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    HMENU owner;
    size_t at;
    if (!Locate(menu, position, flags, &owner, &at)) return FALSE;
    HMENU sub = owner->items[at].sub;
    owner->items.erase(owner->items.begin() + intptr_t(at));
    // Destroys the submenu with the item, unlike RemoveMenu.
    if (sub != nullptr) FreeMenu(sub);
    return TRUE;
}

// Takes the item out but leaves its submenu alive. The caller then has to destroy it or attach it
// elsewhere.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    HMENU owner;
    size_t at;
    if (!Locate(menu, position, flags, &owner, &at)) return FALSE;
    owner->items.erase(owner->items.begin() + intptr_t(at));
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (!Live(menu) || position < 0 || size_t(position) >= menu->items.size()) return nullptr;
    return menu->items[size_t(position)].sub;
}

int GetMenuItemCount(HMENU menu) { return Live(menu) ? int(menu->items.size()) : -1; }

UINT GetMenuItemID(HMENU menu, int position) {
    if (!Live(menu) || position < 0 || size_t(position) >= menu->items.size()) return UINT(-1);
    const MenuItem& it = menu->items[size_t(position)];
    // An item that opens a submenu gives the same -1 as a bad position; GetSubMenu tells the two
    // apart.
    return it.sub != nullptr ? UINT(-1) : it.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    HMENU owner;
    size_t at;
    if (!Locate(menu, item, flags, &owner, &at)) return UINT(-1);
    const MenuItem& it = owner->items[at];
    UINT state = it.type;
    if (it.state & MFS_GRAYED) state |= MF_GRAYED;
    if (it.state & MFS_CHECKED) state |= MF_CHECKED;
    // For a popup item the number of its entries is added from bit 8 up: 5 entries add 0x500.
    if (it.sub != nullptr) state |= MF_POPUP | (UINT(it.sub->items.size()) << 8);
    return state;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int max, UINT flags) {
    HMENU owner;
    size_t at;
    if (!Locate(menu, item, flags, &owner, &at)) return 0;
    const std::u16string& t = owner->items[at].text;
    // Without a buffer the length is returned, terminator not counted, so the caller can allocate
    // one unit more.
    if (text == nullptr || max <= 0) return int(t.size());
    // Longer text is cut and still terminated: "Open" with max 4 gives "Ope" and returns 3.
    size_t n = std::min(t.size(), size_t(max) - 1);
    std::copy(t.begin(), t.begin() + intptr_t(n), text);
    text[n] = 0;
    return int(n);
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    HMENU owner;
    size_t at;
    // The same argument says how to find the item and what to do with it. -1 means not found,
    // which differs from MF_ENABLED, 0, for an item that was enabled.
    if (!Locate(menu, item, enable, &owner, &at)) return -1;
    MenuItem& it = owner->items[at];
    BOOL previous = (it.state & MFS_GRAYED) ? MF_GRAYED : MF_ENABLED;
    if (enable & (MF_GRAYED | MF_DISABLED))
        it.state |= MFS_GRAYED;
    else
        it.state &= ~MFS_GRAYED;
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
    HMENU owner;
    size_t at;
    if (!Locate(menu, item, check, &owner, &at)) return DWORD(-1);
    MenuItem& it = owner->items[at];
    DWORD previous = (it.state & MFS_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
    if (check & MF_CHECKED)
        it.state |= MFS_CHECKED;
    else
        it.state &= ~MFS_CHECKED;
    return previous;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    HMENU owner;
    size_t at;
    if (info == nullptr || !Locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &owner, &at)) return FALSE;
    MenuItem& it = owner->items[at];
    // The type is set first because the lines for text and data test the new type; if the mask
    // leaves the type out, they go by the one the item already has.
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE))
        it.type = info->fType & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_MENUBREAK | MF_MENUBARBREAK);
    if ((info->fMask & (MIIM_TYPE | MIIM_STRING)) && !(it.type & (MFT_SEPARATOR | MFT_OWNERDRAW)))
        it.text = info->dwTypeData != nullptr ? info->dwTypeData : u"";
    if ((info->fMask & MIIM_TYPE) && (it.type & MFT_OWNERDRAW)) it.data = reinterpret_cast<ULONG_PTR>(info->dwTypeData);
    if (info->fMask & MIIM_STATE) it.state = info->fState & (MFS_GRAYED | MFS_CHECKED);
    if (info->fMask & MIIM_ID) it.id = info->wID;
    // Comes after the owner-drawn case above, so dwItemData wins when the mask asks for both.
    if (info->fMask & MIIM_DATA) it.data = info->dwItemData;
    if (info->fMask & MIIM_SUBMENU) {
        if (info->hSubMenu != nullptr && !Live(info->hSubMenu)) return FALSE;
        it.sub = info->hSubMenu;
    }
    return TRUE;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
    HMENU owner;
    size_t at;
    if (info == nullptr || !Locate(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &owner, &at)) return FALSE;
    const MenuItem& it = owner->items[at];
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = it.type;
    if (info->fMask & MIIM_STATE) info->fState = it.state;
    if (info->fMask & MIIM_ID) info->wID = it.id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = it.sub;
    if (info->fMask & MIIM_DATA) info->dwItemData = it.data;
    if (info->fMask & (MIIM_TYPE | MIIM_STRING)) {
        // On entry cch is the capacity with the terminator; on return it is the full length
        // without it, even when the text was cut. A call with null dwTypeData thus tells the size
        // needed.
        if (info->dwTypeData != nullptr && info->cch > 0) {
            size_t n = std::min(it.text.size(), size_t(info->cch) - 1);
            std::copy(it.text.begin(), it.text.begin() + intptr_t(n), info->dwTypeData);
            info->dwTypeData[n] = 0;
        }
        info->cch = UINT(it.text.size());
    }
    return TRUE;
}

BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    if (info == nullptr || !Live(menu)) return FALSE;
    UINT flags =
        (byPosition ? MF_BYPOSITION : MF_BYCOMMAND) | ((info->fMask & (MIIM_TYPE | MIIM_FTYPE)) ? info->fType : 0);
    UINT_PTR id = (info->fMask & MIIM_ID) ? info->wID : 0;
    // Inserts a bare item that SetMenuItemInfoW then fills in. The owner-drawn bit is held back
    // here and set there along with the item's data.
    if (!InsertMenuW(menu, item, flags & ~MF_OWNERDRAW, id, nullptr)) return FALSE;
    // A position past the end was appended, so it is brought back to the last index: inserting at
    // 10 into 3 items puts the new one at 3, and min(10, 3) finds it.
    UINT pos = byPosition ? std::min<UINT>(item, UINT(menu->items.size() - 1)) : item;
    MENUITEMINFOW copy = *info;
    return SetMenuItemInfoW(menu, byPosition ? pos : id, byPosition ? TRUE : FALSE, &copy);
}

void PlatformSetMenuBarRedraw(void (*redraw)(HWND hwnd)) { menuBarRedraw = redraw; }

namespace {
BOOL (*menuBarKeys)(HWND, char16_t) = nullptr;
}

void PlatformSetMenuBarKeys(BOOL (*keys)(HWND topLevel, char16_t mnemonic)) { menuBarKeys = keys; }
BOOL PlatformMenuBarKey(HWND topLevel, char16_t mnemonic) {
    return menuBarKeys != nullptr ? menuBarKeys(topLevel, mnemonic) : FALSE;
}

BOOL DrawMenuBar(HWND hwnd) {
    if (hwnd != nullptr && !IsWindow(hwnd)) return FALSE;
    if (menuBarRedraw != nullptr) menuBarRedraw(hwnd);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!Live(menu) || !IsWindow(owner)) return FALSE;
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    // The owner may have destroyed the menu while handling the message, so the handle is checked
    // again before its items are read.
    if (!Live(menu)) return FALSE;
    // Taken after the owner's preparation, so items added or renamed there are in the text.
    std::u16string what = Describe(menu);
    ScriptedAnswer answer;
    UINT chosen = 0;
    bool answered = TestTakeAnswer(kModalPopupMenu, what.c_str(), &answer) != 0;
    if (answered) {
        // The user opens the submenus on the way, each prepared by its owner.
        std::vector<std::pair<HMENU, int>> path;
        // A command that is missing, grey or under a grey popup counts as no choice, just as a
        // user could not pick it.
        if (answer.result != 0 && PathTo(menu, UINT(answer.result), &path)) {
            for (auto& step : path) {
                SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(step.first),
                             MAKELPARAM(WORD(step.second), 0));
                if (!Live(menu)) return FALSE;
            }
            // PathTo appends to the path, so the steps already walked have to go first.
            path.clear();
            // Preparing a popup may grey the item: look again.
            if (PathTo(menu, UINT(answer.result), &path)) chosen = UINT(answer.result);
        }
    } else if (TestAnswersRequired()) {
        chosen = UINT(answer.result);
    } else {
        chosen = RunPopup(menu, flags, x, y, owner);
    }
    TestLog(kModalPopupMenu, owner, what.c_str(), nullptr, flags, INT_PTR(chosen), answered);
    // The caller gets the command itself and no WM_COMMAND is posted; 0 means nothing was chosen.
    if (flags & TPM_RETURNCMD) return BOOL(chosen);
    // Posted, not sent, so the owner handles the command after this call has returned.
    if (chosen != 0) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
    return chosen != 0 ? TRUE : FALSE;
}

BOOL PlatformRegisterMenuTemplate(int id, const MenuTemplateItem* items, int count) {
    // An empty template is accepted and loads as a menu without items.
    if (items == nullptr || count < 0) return FALSE;
    // Map nodes keep their place, so the table may point at them.
    static std::map<int, MenuResource> kept;
    MenuResource& res = kept[id];
    // Registering an id again overwrites its entry in place, so a pointer handed out earlier sees
    // the new template.
    res = MenuResource{items, count};
    return PlatformRegisterResource(kResMenu, id, &res, sizeof(res));
}

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
    HRSRC r = FindResourceW(instance, name, RT_MENU);
    auto* res = static_cast<const MenuResource*>(LoadResource(instance, r));
    if (res == nullptr) return nullptr;
    // Each load builds a fresh tree that the caller owns. The top level is made as a menu bar; a
    // popup inside it is reached with GetSubMenu.
    return BuildMenu(res->items, res->count, false);
}
