// The sample box of the Font page ("FontPreview"): "AaBbCcYyZz" in the face,
// size, style, effects and colour the page's controls show.  Window long 0
// holds the page.
#include "dialogs/customcontrols.h"
#include "foundation/font.h"
#include "grid/cellattr.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/wcrt.h"

namespace {

// Draws a centred text sample in a custom window, starting from nothing on every WM_PAINT. The
// window keeps no font of its own: Paint asks the page's controls for face, size, effects and
// colour each time, so a changed control shows at the next repaint. EnumFontsW and TakeFirstFont
// supply a base LOGFONTW for the face, and Paint then overrides its size and effects. Without a
// page it falls back to Arial, 10 points, no effects and colour index 0.
enum : int {
    kFaceList = 623,
    kSizeField = 626,
    kColourPicker = 628,
    kBoldCheck = 629,
    kItalicCheck = 630,
    kUnderlineCheck = 631,
    kStrikeoutCheck = 632,
};

constexpr char16_t kSampleText[] = u"AaBbCcYyZz";

// Returning 0 ends the enumeration, so the LOGFONTW behind data receives just the first font
// reported.
int TakeFirstFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    *reinterpret_cast<LOGFONTW*>(data) = *font;
    return 0;
}

void CopyFace(char16_t* to, const char16_t* from) {
    i32 i = 0;
    // Stops at 31 characters because lfFaceName holds 32 with the terminator.
    for (; i < 31 && from[i] != 0; ++i) to[i] = from[i];
    to[i] = 0;
}

// The size field as a whole number of points; below 1 (or no digits) 10.
i32 SizePoints(HWND page) {
    char16_t text[10] = {};
    GetDlgItemTextW(page, kSizeField, text, 10);
    i32 i = 0, sign = 1, n = 0;
    while (text[i] == u' ') ++i;
    // Takes at most one sign. "12.5" stops at the point and gives 12; "-12" falls below 1 and
    // gives 10.
    if (text[i] == u'-' || text[i] == u'+') sign = text[i++] == u'-' ? -1 : 1;
    while (text[i] >= u'0' && text[i] <= u'9' && n < 100000) n = n * 10 + (text[i++] - u'0');
    n *= sign;
    return n < 1 ? 10 : n;
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HWND page = reinterpret_cast<HWND>(GetWindowLongW(hwnd, 0));
    char16_t face[32] = u"Arial";
    HWND list = page != nullptr ? GetDlgItem(page, kFaceList) : nullptr;
    const LRESULT sel = list != nullptr ? SendMessageW(list, CB_GETCURSEL, 0, 0) : -1;
    if (sel >= 0) {
        const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, WPARAM(sel), 0);
        // A name of 32 or more characters would not fit face with its terminator, so Arial stays.
        if (length > 0 && length < 32) SendMessageW(list, CB_GETLBTEXT, WPARAM(sel), reinterpret_cast<LPARAM>(face));
    }
    const Workbook* b = ActiveBook();
    LOGFONTW lf{};
    if (b != nullptr && b->fonts.count > 0) {
        // These two values remain in force when EnumFontsW reports no font for the face.
        lf.lfPitchAndFamily = BYTE(b->fonts.data[0]->pitchAndFamily);
        lf.lfCharSet = BYTE(b->fonts.data[0]->charSet);
    }
    EnumFontsW(dc, face, TakeFirstFont, reinterpret_cast<LPARAM>(&lf));
    const i32 points = page != nullptr ? SizePoints(page) : 10;
    // A negative height makes GDI match the character height instead of the cell height.
    lf.lfHeight = -PointsToPixelsY(double(points));
    lf.lfWidth = lf.lfEscapement = lf.lfOrientation = 0;
    lf.lfWeight = page != nullptr && IsDlgButtonChecked(page, kBoldCheck) == BST_CHECKED ? 700 : 400;
    lf.lfItalic = page != nullptr && IsDlgButtonChecked(page, kItalicCheck) == BST_CHECKED;
    lf.lfUnderline = page != nullptr && IsDlgButtonChecked(page, kUnderlineCheck) == BST_CHECKED;
    lf.lfStrikeOut = page != nullptr && IsDlgButtonChecked(page, kStrikeoutCheck) == BST_CHECKED;
    lf.lfOutPrecision = lf.lfClipPrecision = lf.lfQuality = 0;
    CopyFace(lf.lfFaceName, face);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    HWND picker = page != nullptr ? GetDlgItem(page, kColourPicker) : nullptr;
    const i32 colour = picker != nullptr ? i32(SendMessageW(picker, CB_GETCURSEL, 0, 0)) : -1;
    SetTextColor(dc, ResolveColourIndex(b, u32(colour < 0 ? 0 : colour)));
    FillRect(dc, &client, HBRUSH(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    const UINT n = UINT(wcslen(kSampleText));
    SIZE size{};
    GetTextExtentPoint32W(dc, kSampleText, int(n), &size);
    // A sample 120 wide in a client area 200 wide starts at x = 40; a wider one starts left of 0
    // and loses both ends equally.
    ExtTextOutW(dc, (client.right - size.cx) / 2, (client.bottom - size.cy) / 2, 0, nullptr, kSampleText, n, nullptr);
    // The font must leave the device context before DeleteObject can release it.
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(hwnd, &ps);
}

} // namespace

LRESULT FontPreviewWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
