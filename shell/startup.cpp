// Start-up and shutdown.
#include "editing/clipboard.h"
#include "dialogs/customcontrols.h"
#include "dialogs/scrollcontrol.h"
#include "foundation/arrays.h"
#include "foundation/locale.h"
#include "model/appoptions.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "foundation/records.h"
#include "formula/recalc.h"
#include "grid/geometry.h"
#include "grid/objectview.h"
#include "grid/panes.h"
#include "grid/sheetview.h"
#include "model/booklifecycle.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/safefile.h"
#include "platform/clipboard.h"
#include "platform/commctrl.h"
#include "platform/control.h"
#include "platform/file.h"
#include "platform/instance.h"
#include "platform/keyboard.h"
#include "resources/accelerators.h"
#include "platform/message.h"
#include "platform/statusbar.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "platform/updown.h"
#include "platform/wcrt.h"
#include "platform/cmdband.h"
#include "shell/cmdbands.h"
#include "shell/commandline.h"
#include "shell/openflow.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/statusbar.h"
#include "shell/tables.h"

namespace {

struct ClassEntry {
    const char16_t* name;
    UINT style;
    WNDPROC proc;
    int extraBytes;
};

// The classes of the main window and of the custom controls, in the order
// they are registered.
const ClassEntry kClasses[19] = {
    {kProductName, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, MainWndProc, 0},
    {u"ArrowPicker", 0, ArrowPickerWndProc, 4},
    {u"ArrowPickerList", 0, ArrowPickerListWndProc, 4},
    {u"BorderExemplar", 0, BorderExemplarWndProc, 4},
    {u"BorderPicker", 0, BorderPickerWndProc, 8},
    {u"BorderPickerList", 0, BorderPickerListWndProc, 4},
    {u"ColorPicker", 0, ColorPickerWndProc, 8},
    {u"ColorPickerList", 0, ColorPickerListWndProc, 4},
    {u"LinePicker", 0, LinePickerWndProc, 4},
    {u"LinePickerList", 0, LinePickerListWndProc, 4},
    {u"MarkerPicker", 0, MarkerPickerWndProc, 4},
    {u"MarkerPickerList", 0, MarkerPickerListWndProc, 4},
    {u"PatternPicker", 0, PatternPickerWndProc, 4},
    {u"PatternPickerList", 0, PatternPickerListWndProc, 4},
    {u"ScrollControl", 0, ScrollControlWndProc, kScrollControlExtraBytes},
    {u"Comment", 0, CommentWndProc, 0},
    {u"FontPreview", 0, FontPreviewWndProc, 4},
    {u"BackColorPicker", 0, BackColorPickerWndProc, 0},
    {u"ForeColorPicker", 0, ForeColorPickerWndProc, 0},
};

} // namespace

i32 RegisterWindowClasses() {
    for (const ClassEntry& c : kClasses) {
        WNDCLASSW wc{};
        wc.style = c.style;
        wc.lpfnWndProc = c.proc;
        wc.cbWndExtra = c.extraBytes;
        wc.hInstance = AppInstance;
        wc.lpszClassName = c.name;
        if (RegisterClassW(&wc) == 0) return 1;
    }
    return 0;
}

void CreateMainWindow() {
    MainWindow = CreateWindowExW(0, kProductName, kProductName, WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, nullptr, nullptr, AppInstance, nullptr);
    if (!IsWindow(MainWindow)) {
        MainWindow = nullptr;
        return;
    }
    ReadScreenDpi();
    FormulaBarEdit = CreateWindowExW(
        0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0, 0, 0, 0,
        MainWindow, reinterpret_cast<void*>(intptr_t(2)), AppInstance, nullptr);
    SubclassFormulaBar();
    VScrollControl = CreateWindowExW(0, u"ScrollControl", u"", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, MainWindow,
                                     reinterpret_cast<void*>(intptr_t(3)), AppInstance, nullptr);
    HScrollControl = CreateWindowExW(0, u"ScrollControl", u"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, MainWindow,
                                     reinterpret_cast<void*>(intptr_t(4)), AppInstance, nullptr);
    ScrollCorner = CreateWindowExW(0, u"STATIC", u"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, MainWindow,
                                   reinterpret_cast<void*>(intptr_t(-1)), AppInstance, nullptr);
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&init);
    SheetSpinner = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, WS_CHILD | WS_VISIBLE | UDS_HORZ, 0, 0, 0, 0, MainWindow,
                                   reinterpret_cast<void*>(intptr_t(6)), AppInstance, nullptr);
    if (SheetSpinner != nullptr) {
        SendMessageW(SheetSpinner, UDM_SETRANGE, 0, MAKELONG(2, 0));
        SendMessageW(SheetSpinner, UDM_SETPOS, 0, 1);
    }
    StatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, MainWindow,
                                reinterpret_cast<void*>(intptr_t(11)), AppInstance, nullptr);
    SetStatusBarParts();
    CommandBands = CommandBands_Create(AppInstance, MainWindow, 8, 0, nullptr);
    LoadOptions();
    RegisterToolbarBitmaps();
    AddCommandBands();
    LayoutMainWindow();
}

i32 CreateStartupWorkbook() { return NewWorkbook(); }

namespace {

HFONT FormulaBarFont = nullptr;
HFONT StatusBarFont = nullptr;

HFONT MakeFont(const char16_t* face, double points, BYTE pitchAndFamily) {
    LOGFONTW lf{};
    lf.lfHeight = -PointsToPixelsY(points);
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = pitchAndFamily;
    for (i32 i = 0; face[i] != 0 && i < 31; ++i) lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

} // namespace

void InitApplication(const char16_t* commandLine, int show) {
    CurrentBook = -1;
    FormulaBarFont = MakeFont(u"Arial", 10.0, VARIABLE_PITCH);
    if (FormulaBarEdit != nullptr)
        SendMessageW(FormulaBarEdit, WM_SETFONT, reinterpret_cast<WPARAM>(FormulaBarFont), 0);
    LoadLocaleDefaults();
    SetMenuBarTexts();
    StatusBarFont = MakeFont(u"Tahoma", 10.0, VARIABLE_PITCH | FF_MODERN);
    UiFont = StatusBarFont;
    if (StatusBar != nullptr) {
        SendMessageW(StatusBar, WM_SETFONT, reinterpret_cast<WPARAM>(StatusBarFont), 0);
        SetStatusBarParts();
    }
    OwnClipboardFormat = RegisterClipboardFormatW(kProductName);
    LoadRecentFiles();
    if (commandLine == nullptr || commandLine[0] == 0 || !OpenCommandLineFile(commandLine)) CreateStartupWorkbook();
    RefreshMainWindow();
    ShowWindow(MainWindow, show);
    UpdateWindow(MainWindow);
    SetFocus(MainWindow);
}

void FreeAppGlobals() {
    if (FormulaBarFont != nullptr) DeleteObject(FormulaBarFont);
    if (StatusBarFont != nullptr) DeleteObject(StatusBarFont);
    FormulaBarFont = StatusBarFont = nullptr;
    UiFont = nullptr;
    FreeBlock(&AppUiState.userName);
    FreeBlock(&AppUiState.companyName);
    StrArrayFree(&AppUiState.recentFiles, 1);
    SetCustomStatusText(nullptr);
    ReleaseClipboardData();
}

void SaveStateOnExit() {
    SaveRecentFiles();
    SaveOptions();
    FreeAppGlobals();
}

int GridmoorMain(const char16_t* commandLine) {
    // A running instance takes the command line and comes to the front.
    if (InstanceStartOrForward(kProductName, commandLine != nullptr ? commandLine : u"") == 1) return 0;
    // What a killed run left behind: temporary files and unfinished saves.
    RemoveStaleProgramFiles();
    InstallProgramTables();
    if (RegisterWindowClasses() != 0) return 1;
    CreateMainWindow();
    if (MainWindow == nullptr) return 16;
    InitApplication(commandLine, SW_SHOW);
    PlatformRegisterAccelerators(kMainAccelerators, kMainAcceleratorEntries,
                                 int(sizeof kMainAcceleratorEntries / sizeof kMainAcceleratorEntries[0]));
    HACCEL accelerators = LoadAcceleratorsW(AppInstance, reinterpret_cast<LPCWSTR>(intptr_t(kMainAccelerators)));
    MSG msg{};
    for (;;) {
        // Work the next change would begin with is done while no input waits.
        if (DependencyIndexWaiting() && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) MakeWaitingDependencyIndex();
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
        if (accelerators != nullptr && TranslateAcceleratorW(MainWindow, accelerators, &msg)) continue;
        // A press outside the sheet closes an open drop-down list and goes
        // no further.
        if (msg.message == WM_LBUTTONDOWN && msg.hwnd != MainWindow && OpenDropDown.objectIndex >= 0) {
            CloseControlDropDown();
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        // A key or tap in the formula bar may open or close a cell edit.
        if (msg.hwnd != MainWindow && msg.message != WM_PAINT) UpdateCommandBarButtons();
    }
    if (accelerators != nullptr) DestroyAcceleratorTable(accelerators);
    SaveStateOnExit();
    InstanceStopListening();
    return int(msg.wParam);
}
