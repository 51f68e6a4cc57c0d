// What the standard controls share: class registration, fonts, colours,
// notifications and icons.
#include "platform/control.h"

#include "platform/control_internal.h"
#include "platform/gdi_internal.h"
#include "platform/wcrt.h"
#include "platform/window_internal.h"

namespace {

// Icons live beside the bitmap resources, in a number range of their own.
constexpr int kIconResourceBase = 0x8000;

// One row holds what differs between two control classes; ControlEnsureClasses copies it into a
// WNDCLASSW and gives the classes the same extra bytes for their state record.
struct ClassRow {
    const char16_t* name;
    WNDPROC proc;
    UINT style;
};

const ClassRow kClasses[] = {
    {WC_BUTTON, ButtonProc, 0},          {WC_EDIT, EditProc, CS_DBLCLKS},
    {WC_STATIC, StaticProc, CS_DBLCLKS}, {WC_LISTBOX, ListBoxProc, CS_DBLCLKS},
    {WC_COMBOBOX, ComboBoxProc, 0},      {WC_SCROLLBAR, ScrollBarProc, 0},
    {u"msctls_updown32", UpDownProc, 0}, {u"msctls_statusbar32", StatusBarProc, CS_DBLCLKS},
    {u"CommandBar", CommandBarProc, 0},  {u"CommandBands", CommandBandsProc, 0},
};

} // namespace

int ControlEnsureClasses() {
    for (const ClassRow& row : kClasses) {
        WNDCLASSW wc{};
        // A class already known is skipped, so repeated calls are harmless and a call after a
        // failed one registers just the rest.
        if (GetClassInfoW(nullptr, row.name, &wc)) continue;
        wc.style = row.style;
        wc.lpfnWndProc = row.proc;
        wc.cbWndExtra = kControlExtraBytes;
        wc.lpszClassName = row.name;
        if (RegisterClassW(&wc) == 0) return 0;
    }
    return 1;
}

// In a dialog the parent's answer to WM_GETFONT is the font in the dialog's record, so a control
// without a font of its own still matches its neighbours.
HFONT ControlFont(HWND hwnd, HFONT own) {
    if (own != nullptr) return own;
    HWND parent = GetParent(hwnd);
    if (parent != nullptr) {
        auto font = reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0));
        if (font != nullptr) return font;
    }
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void ControlNotify(HWND hwnd, WORD code) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) return;
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID(hwnd)), code), reinterpret_cast<LPARAM>(hwnd));
}

HBRUSH ControlColors(HWND hwnd, HDC dc, UINT message) {
    bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    int back = field ? COLOR_WINDOW : COLOR_BTNFACE;
    // The system colours go into the DC before the parent is asked, so a parent that changes one
    // of them, or answers 0, leaves the others valid.
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(back));
    HWND parent = GetParent(hwnd);
    if (parent != nullptr) {
        LRESULT r = SendMessageW(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
        if (r != 0) return reinterpret_cast<HBRUSH>(r);
    }
    return GetSysColorBrush(back);
}

HDC ControlMeasureDC(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    // With a null font the DC keeps the font it was created with.
    if (dc != nullptr && font != nullptr) SelectObject(dc, font);
    return dc;
}

int ControlTextWidth(HDC dc, const char16_t* text, int count) {
    if (count <= 0 || dc == nullptr) return 0;
    SIZE s{};
    GetTextExtentPoint32W(dc, text, count, &s);
    return s.cx;
}

int ControlLineHeight(HFONT font) {
    HDC dc = ControlMeasureDC(font);
    // 13 stands in for the height when there is no DC or no usable metrics, so callers can divide
    // by the result.
    if (dc == nullptr) return 13;
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    DeleteDC(dc);
    return tm.tmHeight > 0 ? tm.tmHeight : 13;
}

std::u16string ControlText(HWND hwnd) {
    int n = GetWindowTextLengthW(hwnd);
    // The extra character is room for the terminating NUL that GetWindowTextW writes; the resize
    // then cuts the string to the characters really copied.
    std::u16string s(size_t(n) + 1, u'\0');
    int got = GetWindowTextW(hwnd, s.data(), n + 1);
    s.resize(size_t(got > 0 ? got : 0));
    return s;
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    auto id = reinterpret_cast<uintptr_t>(name);
    // A real string pointer is far above the base and fails here, as does number 0. Icon 5 is
    // loaded as bitmap 0x8005.
    if (id == 0 || id >= uintptr_t(kIconResourceBase)) return nullptr;
    return LoadBitmapW(instance, reinterpret_cast<LPCWSTR>(uintptr_t(kIconResourceBase) + id));
}

BOOL DestroyIcon(HICON icon) { return icon != nullptr ? DeleteObject(icon) : FALSE; }

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    if (dc == nullptr || icon == nullptr) return FALSE;
    BITMAP bm{};
    if (GetObjectW(icon, sizeof(bm), &bm) == 0) return FALSE;
    HDC src = CreateCompatibleDC(dc);
    if (src == nullptr) return FALSE;
    // The DC's first bitmap is put back before DeleteDC, so the icon is not still selected when
    // the DC goes. SRCCOPY draws the full rectangle, with no transparent parts.
    HGDIOBJ old = SelectObject(src, icon);
    BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
    return TRUE;
}

BOOL PlatformRegisterIconResource(int id, const BITMAPINFO* info, const void* bits) {
    // Ids run from 1 to 0x7FFF, so the sum stays within 0x8001 to 0xFFFF, a 16-bit resource number
    // that cannot meet a bitmap below the base.
    if (id <= 0 || id >= kIconResourceBase) return FALSE;
    return GdiRegisterBitmapResource(kIconResourceBase + id, info, bits);
}

std::vector<HWND> ControlChildren(HWND parent) {
    std::vector<HWND> out;
    // A dead window gives an empty list. The result is a copy, so a caller's loop survives
    // children being added or destroyed, though a handle in it may go stale.
    if (!WindowIsLive(parent)) return out;
    // Siblings are kept topmost first and a new child goes on top, so the
    // reverse of the list is the order of creation.
    out.assign(parent->children.rbegin(), parent->children.rend());
    return out;
}

bool ControlIsClass(HWND hwnd, const char16_t* className) {
    char16_t name[64];
    int n = GetClassNameW(hwnd, name, 64);
    return n > 0 && _wcsicmp(name, className) == 0;
}
