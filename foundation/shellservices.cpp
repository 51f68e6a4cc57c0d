// Start-up globals of the shell that lower layers read, and the small
// services built on them.
#include "foundation/shellservices.h"

#include "foundation/muldiv.h"
#include "platform/gdi.h"
#include "platform/wcrt.h"
#include "platform/window.h"

// Holds the shell's shared settings with their defaults, and measures row heights through the main
// window's device context.
HWND MainWindow = nullptr;

// A face name fits a LOGFONT's face field.
static char16_t FontNameBuffer[32] = u"Tahoma";
const char16_t* FontName = FontNameBuffer;
i32 FontSize = 200;
u32 FocusActiveCell = 0;
COLORREF FocusCellColour = RGB(0, 176, 80);

void SetFontName(const char16_t* face) {
    if (face == nullptr || face[0] == 0) return;
    i32 n = 0;
    // Stops at 31 units to leave room for the terminator. FontName points at this buffer, so its
    // readers see the new face at once.
    for (; n < 31 && face[n] != 0; ++n) FontNameBuffer[n] = face[n];
    FontNameBuffer[n] = 0;
}

i32 TwoThirdsOf(i32 x) { return MulDivRound(x, 2, 3); }

i32 DefaultRowHeightOfFont(const char16_t* face, i32 sizeTwips) {
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return 255;
    i32 dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    if (dpiY <= 0) dpiY = 96;
    LOGFONTW lf{};
    // A negative height asks GDI for the character height, not the cell height: 200 twips at 96
    // dpi give -13.
    lf.lfHeight = -MulDivRound(sizeTwips, dpiY, 1440);
    lf.lfWeight = 400;
    if (face != nullptr) wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    GetTextExtentPoint32W(dc, u"1", 1, &size);
    // The font must be out of the device context before it is deleted.
    if (old != nullptr) SelectObject(dc, old);
    if (font != nullptr) DeleteObject(font);
    ReleaseDC(MainWindow, dc);
    i32 twips = MulDivRound(size.cy + 1, 1440, dpiY);
    return twips < 255 ? 255 : twips;
}
