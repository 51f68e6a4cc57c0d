// Command bands and their button bars.
#include "shell/cmdbands.h"

#include "dialogs/customcontrols.h"
#include "foundation/colour.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "platform/cmdband.h"
#include "platform/gdi.h"
#include "platform/gdi_internal.h"
#include "platform/restemplate.h"
#include "platform/message.h"
#include "resources/toolbar_images.h"
#include "shell/commanddispatch.h"
#include "shell/commandstate.h"
#include "resources/menus.h"
#include "shell/menus.h"
#include "shell/shell.h"

HWND CommandBands = nullptr;
CmdBarRecord CmdBarData[kBandCount];
HWND StandardBar = nullptr;
HWND FormattingBar = nullptr;
HWND EntryBar = nullptr;

namespace {

constexpr u32 kBandIds[kBandCount] = {1, 7, 9, 12, 13};

u32 ArtColour(char c) {
    switch (c) {
        case 'k': return 0x000000;
        case 'w': return 0xFFFFFF;
        case 'd': return 0x808080;
        case 'r': return 0xFF0000;
        case 'g': return 0x008000;
        case 'b': return 0x0000FF;
        case 'y': return 0xFFFF00;
        default: return 0xC0C0C0;
    }
}

// A strip of images as a 32-bit top-down DIB resource.
void RegisterStrip(int id, const char* const (*images)[16], int count) {
    const int width = count * kToolbarImageSize, height = kToolbarImageSize;
    u32* bits = nullptr;
    if (!AllocBlock(&bits, u32(width * height) * sizeof(u32))) return;
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < kToolbarImageSize; ++x)
                bits[y * width + i * kToolbarImageSize + x] = ArtColour(images[i][y][x]);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GdiRegisterBitmapResource(id, &info, bits);
    FreeBlock(&bits);
}

i32 ButtonShouldBeEnabled(u16 id);

TBBUTTON Button(int image, int id, BYTE style = TBSTYLE_BUTTON) {
    TBBUTTON b{};
    b.iBitmap = image;
    b.idCommand = id;
    b.fsStyle = style;
    // Undo starts greyed: nothing has been done yet; Paste follows what the
    // clipboard holds; the Entry bar waits for a cell edit.
    b.fsState = id != 0 && ButtonShouldBeEnabled(u16(id)) ? TBSTATE_ENABLED : 0;
    return b;
}

TBBUTTON Separator() {
    TBBUTTON b{};
    b.fsStyle = TBSTYLE_SEP;
    return b;
}

} // namespace

namespace {

// The Formatting bar's own copy of its images, once the colour strips have
// been painted into it; null while the bar still shows bitmap 46.
HBITMAP FormattingImages = nullptr;

COLORREF ChoiceColour(i32 index) {
    return index >= 0 && index < PaletteSize ? DefaultPalette[index] : GetSysColor(COLOR_BTNFACE);
}

} // namespace

void RegisterToolbarBitmaps() {
    RegisterStrip(40, kStandardExtraImages, 2);
    RegisterStrip(46, kFormattingImages, 8);
    RegisterStrip(47, kEntryImages, 5);
}

void AddCommandBands() {
    if (CommandBands == nullptr) return;
    RECT client{};
    GetClientRect(MainWindow, &client);
    REBARBANDINFOW bands[kBandCount]{};
    for (i32 i = 0; i < kBandCount; ++i) {
        REBARBANDINFOW& b = bands[i];
        b.cbSize = sizeof b;
        b.fMask = RBBIM_ID | RBBIM_STYLE | RBBIM_SIZE;
        b.wID = kBandIds[i];
        b.fStyle = CmdBarData[i].style;
        b.cx = UINT(CmdBarData[i].width > 0 ? CmdBarData[i].width : client.right);
        if (kBandIds[i] == 9) {
            b.fMask |= RBBIM_CHILD | RBBIM_CHILDSIZE;
            b.hwndChild = FormulaBarEdit;
            b.cyMinChild = kFormulaBarHeight;
            b.cxMinChild = 0;
        }
    }
    // The menu band stays first; the others follow their stored positions.
    i32 order[kBandCount] = {0, 1, 2, 3, 4};
    for (i32 i = 1; i < kBandCount; ++i) {
        i32 best = i;
        for (i32 k = i + 1; k < kBandCount; ++k)
            if (CmdBarData[order[k]].position < CmdBarData[order[best]].position) best = k;
        const i32 t = order[i];
        order[i] = order[best];
        order[best] = t;
    }
    REBARBANDINFOW sorted[kBandCount];
    for (i32 i = 0; i < kBandCount; ++i) sorted[i] = bands[order[i]];
    CommandBands_AddBands(CommandBands, AppInstance, kBandCount, sorted);
    auto bar = [](u32 id) {
        const i32 index = i32(SendMessageW(CommandBands, RB_IDTOINDEX, id, 0));
        return index >= 0 ? CommandBands_GetCommandBar(CommandBands, UINT(index)) : nullptr;
    };
    MenuBar = bar(1);
    StandardBar = bar(7);
    FormattingBar = bar(12);
    EntryBar = bar(13);
    if (MenuBar != nullptr) {
        RegisterMainMenu();
        CommandBar_InsertMenubar(MenuBar, AppInstance, kMainMenu, 0);
    }
    if (StandardBar != nullptr) {
        CommandBar_AddBitmap(StandardBar, HINST_COMMCTRL, IDB_STD_SMALL_COLOR, 15, 16, 16);
        CommandBar_AddBitmap(StandardBar, AppInstance, 40, 2, 16, 16);
        const TBBUTTON first[10] = {Button(STD_FILENEW, 110),  Button(STD_FILEOPEN, 111),
                                    Button(STD_FILESAVE, 113), Separator(),
                                    Button(STD_CUT, 131),      Button(STD_COPY, 132),
                                    Button(STD_PASTE, 133),    Separator(),
                                    Button(STD_UNDO, 130),     Separator()};
        CommandBar_AddButtons(StandardBar, 10, first);
        const TBBUTTON second[2] = {Button(15, 389), Button(16, 168)};
        CommandBar_AddButtons(StandardBar, 2, second);
        const LPCWSTR tips[] = {u"New",   u"Open", u"Save",    u"Cut",           u"Copy",
                                u"Paste", u"Undo", u"AutoSum", u"Paste Function"};
        CommandBar_AddToolTips(StandardBar, 9, tips);
    }
    if (FormattingBar != nullptr) {
        CommandBar_AddBitmap(FormattingBar, AppInstance, 46, 8, 16, 16);
        const TBBUTTON buttons[10] = {Button(0, 471),
                                      Button(1, 472),
                                      Button(2, 473),
                                      Separator(),
                                      Button(3, 474),
                                      Button(4, 475),
                                      Button(5, 476),
                                      Separator(),
                                      Button(6, 477, TBSTYLE_DROPDOWN),
                                      Button(7, 478, TBSTYLE_DROPDOWN)};
        CommandBar_AddButtons(FormattingBar, 10, buttons);
        const LPCWSTR tips[] = {u"Bold",   u"Italic", u"Underline",  u"Left",
                                u"Center", u"Right",  u"Fill Color", u"Font Color"};
        CommandBar_AddToolTips(FormattingBar, 8, tips);
        FormattingImages = nullptr; // a new bar starts from bitmap 46
        BuildFormattingBarImages();
    }
    if (EntryBar != nullptr) {
        CommandBar_AddBitmap(EntryBar, AppInstance, 47, 5, 16, 16);
        const TBBUTTON buttons[5] = {Button(0, 482), Button(1, 483), Button(2, 484), Button(3, 485), Button(4, 486)};
        CommandBar_AddButtons(EntryBar, 5, buttons);
        const LPCWSTR tips[] = {u"Cancel", u"OK", u"Array", u"Fill", u"New line"};
        CommandBar_AddToolTips(EntryBar, 5, tips);
    }
    CommandBands_AddAdornments(CommandBands, AppInstance, 11, nullptr);
    FillAllAutoShapeMenus();
}

void BuildFormattingBarImages() {
    if (FormattingBar == nullptr) return;
    HBITMAP source = LoadBitmapW(AppInstance, MAKEINTRESOURCEW(46));
    if (source == nullptr) return;
    const int width = 8 * kToolbarImageSize, height = kToolbarImageSize;
    HDC from = CreateCompatibleDC(nullptr), to = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    HBITMAP images = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldFrom = SelectObject(from, source), oldTo = SelectObject(to, images);
    BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
    // The last chosen fill and font colours under the buttons' images.
    HGDIOBJ oldPen = SelectObject(to, GetStockObject(BLACK_PEN));
    const struct {
        i32 left, choice;
    } strips[2] = {{97, CurrentFillColour}, {113, CurrentFontColour}};
    for (const auto& strip : strips) {
        HBRUSH brush = CreateSolidBrush(ChoiceColour(strip.choice));
        HGDIOBJ oldBrush = SelectObject(to, brush);
        Rectangle(to, strip.left, 12, strip.left + 14, 16);
        SelectObject(to, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(to, oldPen);
    SelectObject(to, oldTo);
    SelectObject(from, oldFrom);
    DeleteDC(to);
    DeleteDC(from);
    DeleteObject(source);
    TBREPLACEBITMAP replace{};
    replace.hInstOld = FormattingImages != nullptr ? nullptr : AppInstance;
    replace.nIDOld = FormattingImages != nullptr ? reinterpret_cast<UINT_PTR>(FormattingImages) : 46;
    replace.nIDNew = reinterpret_cast<UINT_PTR>(images);
    replace.nButtons = 8;
    if (SendMessageW(FormattingBar, TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace)))
        FormattingImages = images;
    else
        DeleteObject(images);
}

HBITMAP FormattingBarImages() { return FormattingImages; }

void ShowCommandBand(u32 bandId, i32 show) {
    if (CommandBands == nullptr) return;
    const LRESULT index = SendMessageW(CommandBands, RB_IDTOINDEX, bandId, 0);
    if (index >= 0) SendMessageW(CommandBands, RB_SHOWBAND, WPARAM(index), show ? 1 : 0);
}

i32 CommandBandsHeight() {
    return CommandBands != nullptr && IsWindowVisible(CommandBands) ? i32(CommandBands_Height(CommandBands)) : 0;
}

void ReadBandLayout() {
    if (CommandBands == nullptr) return;
    for (i32 i = 0; i < kBandCount; ++i) {
        const LRESULT index = SendMessageW(CommandBands, RB_IDTOINDEX, kBandIds[i], 0);
        if (index < 0) continue;
        REBARBANDINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_STYLE | RBBIM_SIZE;
        if (!SendMessageW(CommandBands, RB_GETBANDINFOW, WPARAM(index), reinterpret_cast<LPARAM>(&info))) continue;
        CmdBarData[i].position = i32(index);
        CmdBarData[i].style = info.fStyle & ~u32(RBBS_HIDDEN);
        CmdBarData[i].width = i32(info.cx);
    }
}

namespace {

// The bars whose buttons follow their commands.
HWND* const kButtonBars[] = {&StandardBar, &FormattingBar, &EntryBar};

i32 ButtonShouldBeEnabled(u16 id) {
    // The Entry bar works only on an open cell edit.
    if (id >= 482 && id <= 486) return AppUiState.cellEditMode != 0 && IsCommandAvailable(id);
    return IsCommandEnabled(id);
}

} // namespace

void SetStandardButton(u16 command, i32 on) {
    if (StandardBar != nullptr) SendMessageW(StandardBar, TB_ENABLEBUTTON, command, on ? 1 : 0);
}

void EnableSaveButton() { SetStandardButton(113, 1); }
void DisableSaveButton() { SetStandardButton(113, 0); }

void UpdateCommandBarButtons() {
    for (HWND* bar : kButtonBars) {
        if (*bar == nullptr || !IsWindow(*bar)) continue;
        const i32 count = i32(SendMessageW(*bar, TB_BUTTONCOUNT, 0, 0));
        for (i32 i = 0; i < count; ++i) {
            TBBUTTON b{};
            if (!SendMessageW(*bar, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&b))) continue;
            if ((b.fsStyle & TBSTYLE_SEP) || b.idCommand == 0) continue;
            const i32 on = ButtonShouldBeEnabled(u16(b.idCommand));
            if (on != ((b.fsState & TBSTATE_ENABLED) != 0))
                SendMessageW(*bar, TB_ENABLEBUTTON, WPARAM(b.idCommand), on ? 1 : 0);
        }
    }
}
