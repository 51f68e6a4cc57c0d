// Menu texts and popup states.
//
// Every popup setter writes the texts of its items by position, then their
// states.  An item that runs a command is enabled only while its handler is
// built and its predicate holds; a popup item follows its predicate alone;
// separators are never touched.
#include "shell/menus.h"

#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "foundation/records.h"
#include "grid/selection.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/cmdband.h"
#include "platform/wcrt.h"
#include "resources/menus.h"
#include "resources/menus_texts.h"
#include "shell/commanddispatch.h"
#include "shell/commandstate.h"
#include "shell/menus_services.h"
#include "shell/shell.h"
#include "shell/statusbar.h"

HWND MenuBar = nullptr;

namespace {

constexpr u16 kFirstRecentId = 118;
// Ids from 127 on belong to other commands: the Recent popup lists the
// first nine entries.
constexpr i32 kRecentCommands = 9;
constexpr i32 kNameLimit = 32;
constexpr i32 kNameShown = 28;

template <int N> const char16_t* Text(const MenuTextBlock<N>& block, int i) { return block.At(CurrentLanguage, i); }

void SetState(HMENU menu, UINT position, i32 enabled) {
    EnableMenuItem(menu, position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

void SetCheck(HMENU menu, UINT position, i32 checked) {
    CheckMenuItem(menu, position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// A command item: offered when its handler is built and its predicate (if
// any) holds.
i32 CommandOffered(HMENU menu, UINT position, CommandPredicate predicate) {
    const UINT id = GetMenuItemID(menu, int(position));
    if (id == UINT(-1) || !IsCommandAvailable(u16(id))) return 0;
    return predicate == nullptr || predicate();
}

// One item of a setter: its position, its text in the popup's block, and
// whether it is a popup (greyed by the predicate alone) or a command.
struct ItemRule {
    u8 position;
    u8 text;
    u8 popup;
    CommandPredicate predicate;
};

template <int N, int R> void ApplyRules(HMENU menu, const MenuTextBlock<N>& block, const ItemRule (&rules)[R]) {
    for (const ItemRule& r : rules) SetMenuItemTextByPos(menu, r.position, Text(block, r.text));
    for (const ItemRule& r : rules)
        SetState(menu, r.position,
                 r.popup ? (r.predicate == nullptr || r.predicate()) : CommandOffered(menu, r.position, r.predicate));
}

// Items that carry only texts: each still greys while its command has no
// handler.
template <int N> void ApplyTexts(HMENU menu, const MenuTextBlock<N>& block, const u8* positions, i32 count) {
    for (i32 i = 0; i < count; ++i) {
        SetMenuItemTextByPos(menu, positions[i], Text(block, i));
        if (GetSubMenu(menu, positions[i]) == nullptr)
            SetState(menu, positions[i], CommandOffered(menu, positions[i], nullptr));
    }
}

template <int N> void ApplyTexts(HMENU menu, const MenuTextBlock<N>& block) {
    u8 positions[N];
    for (i32 i = 0; i < N; ++i) positions[i] = u8(i);
    ApplyTexts(menu, block, positions, N);
}

void DeleteAllItems(HMENU menu) {
    while (DeleteMenu(menu, 0, MF_BYPOSITION)) {
    }
}

Sheet* CurrentSheet() { return ActiveSheetOf(ActiveBook()); }
SheetGrid* CurrentGrid() { return SheetGridOf(CurrentSheet()); }

// The selection spans every row, as far as whole columns count: on a macro
// sheet always, on a worksheet only while no drawing object is selected.
i32 WholeColumnsSelected() {
    const Sheet* s = CurrentSheet();
    if (s == nullptr || !SelectionSpansAllRows()) return 0;
    return IsMacroSheet(s) || (IsWorksheet(s) && SelectedObjectType() == -1);
}

void InitFileMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanFileNew},    {1, 1, 0, CanFileOpen},  {2, 2, 1, CanFileRecent},
        {3, 3, 0, CanFileClose},  {4, 4, 0, CanFileSave},  {5, 5, 0, CanFileSaveAs},
        {6, 6, 1, CanFileWindow}, {8, 7, 0, CanFilePrint}, {10, 8, 0, nullptr},
    };
    ApplyRules(menu, kFileMenuTexts, rules);
}

void InitRecentMenu(HMENU menu) {
    DeleteAllItems(menu);
    const StrArray& files = AppUiState.recentFiles;
    for (i32 i = 0; i < files.count && i < kRecentCommands; ++i) {
        const char16_t* name = PathFileName(files.data[i]);
        if (name == nullptr || name[0] == 0) continue;
        char16_t text[kNameLimit + 1];
        const i32 length = i32(wcslen(name));
        if (length > kNameLimit) {
            for (i32 k = 0; k < kNameShown; ++k) text[k] = name[k];
            text[kNameShown] = text[kNameShown + 1] = text[kNameShown + 2] = u'.';
            text[kNameShown + 3] = 0;
            name = text;
        }
        const u16 id = u16(kFirstRecentId + i);
        AppendMenuW(menu, MF_STRING | (IsCommandEnabled(id) ? MF_ENABLED : MF_GRAYED), id, name);
    }
}

void InitWindowMenu(HMENU menu) {
    DeleteAllItems(menu);
    for (i32 b = 0; b < OpenWorkbooks.count; ++b) {
        const Workbook* book = OpenWorkbooks.data[b];
        if (!IsWorkbookVisible(book)) continue;
        const char16_t* name = PathFileName(book->fileName);
        AppendMenuW(menu, MF_STRING | (b == CurrentBook ? MF_CHECKED : MF_UNCHECKED), kFirstWindowListId + UINT(b),
                    name != nullptr ? name : u"");
    }
}

// The Delete item names what it will do: a dialog, whole rows or columns,
// or the visible rows of a filtered list.
i32 DeleteTextIndex() {
    if (ActiveBook() == nullptr) return 7;
    const i32 wholeRows = SelectionSpansAllColumns();
    const i32 wholeColumns = WholeColumnsSelected();
    if (ActiveFilterState() & 1) return wholeColumns ? 8 : 9;
    return wholeRows || wholeColumns ? 8 : 7;
}

void InitEditMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {1, 1, 0, CanEditCut},
        {2, 2, 0, CanEditCopy},
        {3, 3, 0, CanEditPaste},
        {4, 4, 0, CanEditPasteSpecial},
        {6, 5, 1, nullptr},
        {7, 6, 1, nullptr},
        {9, 10, 0, CanEditDeleteSheet},
        {10, 11, 0, CanEditMoveOrCopySheet},
        {11, 12, 1, nullptr},
    };
    SetMenuItemTextByPos(menu, 0, Text(kEditMenuTexts, 0));
    SetMenuItemTextByPos(menu, 8, Text(kEditMenuTexts, DeleteTextIndex()));
    ApplyRules(menu, kEditMenuTexts, rules);
    // Undo is the one item addressed by its command.
    EnableMenuItem(menu, 130, MF_BYCOMMAND | (IsCommandAvailable(130) && CanEditUndo() ? MF_ENABLED : MF_GRAYED));
    SetState(menu, 8, CommandOffered(menu, 8, CanEditDelete));
}

void InitFillMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanEditFill}, {1, 1, 0, CanEditFill}, {2, 2, 0, CanEditFill},
        {3, 3, 0, CanEditFill}, {4, 4, 0, CanEditFill}, {5, 5, 0, CanEditFill},
    };
    ApplyRules(menu, kFillMenuTexts, rules);
}

void InitClearMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanEditClearAll},
        {1, 1, 0, CanEditClearOther},
        {2, 2, 0, CanEditClearOther},
        {3, 3, 0, CanEditClearOther},
    };
    ApplyRules(menu, kClearMenuTexts, rules);
}

void InitEditMoreMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanEditFind},
        {1, 1, 0, CanEditReplace},
        {2, 2, 0, CanEditGoTo},
        {4, 3, 0, CanEditVba},
    };
    ApplyRules(menu, kEditMoreMenuTexts, rules);
}

void InitInsertMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {1, 2, 0, CanInsertRows}, {2, 3, 0, CanInsertColumns},    {3, 4, 0, CanInsertWorksheet},
        {4, 5, 1, nullptr},       {5, 6, 0, CanInsertMacroSheet}, {7, 7, 0, CanInsertFunction},
        {8, 8, 1, CanInsertName}, {10, 11, 1, nullptr},
    };
    const Sheet* s = CurrentSheet();
    // "Cells..." asks which way to shift; with whole rows or columns
    // selected (or nothing to act on) the command inserts at once.
    const i32 dialog = s != nullptr && !IsChartSheet(s) && !SelectionSpansAllColumns() && !WholeColumnsSelected();
    SetMenuItemTextByPos(menu, 0, Text(kInsertMenuTexts, dialog ? 0 : 1));
    i32 hasComment = 0;
    const SheetGrid* g = CurrentGrid();
    if (g != nullptr && (IsMacroSheet(s) || SelectedObjectType() == -1))
        hasComment = FindCommentShapeIndex(g, g->activeCell.row, g->activeCell.column) >= 0;
    SetMenuItemTextByPos(menu, 9, Text(kInsertMenuTexts, hasComment ? 10 : 9));
    ApplyRules(menu, kInsertMenuTexts, rules);
    SetState(menu, 0, CommandOffered(menu, 0, CanInsertCells));
    SetState(menu, 9, CommandOffered(menu, 9, CanInsertComment));
}

void InitChartMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {{0, 0, 0, CanInsertChartSheet}, {1, 1, 0, CanInsertChartObject}};
    ApplyRules(menu, kChartMenuTexts, rules);
}

void InitNameMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanInsertNameDefine},
        {1, 1, 0, nullptr},
        {2, 2, 0, CanInsertNameCreate},
    };
    ApplyRules(menu, kNameMenuTexts, rules);
}

void InitInsertMoreMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 1, CanInsertControl},
        {1, 1, 1, CanInsertPicture},
        {2, 2, 0, CanInsertHyperlink},
    };
    ApplyRules(menu, kInsertMoreMenuTexts, rules);
}

void InitControlMenu(HMENU menu) { ApplyTexts(menu, kControlMenuTexts); }

void InitPictureMenu(HMENU menu) {
    static constexpr u8 positions[] = {0, 2, 3, 4, 5, 6};
    ApplyTexts(menu, kPictureMenuTexts, positions, 6);
}

void InitAutoShapesMenu(HMENU menu) { ApplyTexts(menu, kAutoShapesMenuTexts); }

// What Format's first item will format: cells, a chart, a drawing, a
// picture or a control.
i32 FormatTextIndex() {
    const Sheet* s = CurrentSheet();
    if (s == nullptr || IsMacroSheet(s)) return 0;
    if (IsChartSheet(s)) return 1;
    switch (SelectedObjectType()) {
        case -1: return 0;
        case 5: return 1;
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 9:
        case 30: return 2;
        case 8: return 3;
        default: return 4;
    }
}

constexpr i32 kDutch = 6;

void InitFormatMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {1, 5, 1, CanFormatRow}, {2, 6, 1, CanFormatColumn},       {3, 7, 1, CanFormatSheet}, {4, 8, 1, CanFormatFile},
        {5, 9, 1, nullptr},      {6, 10, 0, CanFormatConditional}, {10, 13, 1, CanDataMenu},
    };
    SetMenuItemTextByPos(menu, 0, Text(kFormatMenuTexts, FormatTextIndex()));
    const SheetGrid* g = CurrentGrid();
    const i32 frozen = g != nullptr && GetFrozenPanes(g);
    // Dutch keeps the freeze text and marks the frozen state with a check.
    const i32 dutch = CurrentLanguage == kDutch;
    SetMenuItemTextByPos(menu, 8, Text(kFormatMenuTexts, frozen && !dutch ? 12 : 11));
    ApplyRules(menu, kFormatMenuTexts, rules);
    SetState(menu, 0, CommandOffered(menu, 0, CanFormatCells));
    SetState(menu, 8, CommandOffered(menu, 8, CanFreezePanes));
    SetCheck(menu, 8, frozen && dutch);
}

void InitRowMenu(HMENU menu) { ApplyTexts(menu, kRowMenuTexts); }
void InitColumnMenu(HMENU menu) { ApplyTexts(menu, kColumnMenuTexts); }

void InitSheetMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, nullptr},           {1, 1, 0, CanHideSheet},
        {2, 2, 0, CanUnhideSheet},    {3, 3, 0, CanToggleGridlines},
        {4, 4, 0, CanToggleHeadings}, {5, 5, 0, CanToggleZeroValues},
        {6, 6, 1, CanZoom},           {8, 10, 0, CanToggleFormulas},
        {9, 11, 0, nullptr},          {10, 12, 0, nullptr},
    };
    const Sheet* s = CurrentSheet();
    i32 protect = 7;
    if (s != nullptr && IsSheetProtected(s)) protect = s->protectionHash != 0 ? 8 : 9;
    SetMenuItemTextByPos(menu, 7, Text(kSheetMenuTexts, protect));
    ApplyRules(menu, kSheetMenuTexts, rules);
    SetState(menu, 7, CommandOffered(menu, 7, nullptr));
    const SheetGrid* g = CurrentGrid();
    SetCheck(menu, 3, g != nullptr && GetShowGridlines(g));
    SetCheck(menu, 4, g != nullptr && GetShowHeaders(g));
    SetCheck(menu, 5, g != nullptr && GetShowZeros(g));
    SetCheck(menu, 8, g != nullptr && GetShowFormulas(g));
}

void InitZoomMenu(HMENU menu) {
    ApplyTexts(menu, kZoomMenuTexts);
    static constexpr i32 zooms[4] = {200, 150, 100, 75};
    const Sheet* s = CurrentSheet();
    i32 checked = 5; // Custom: any other zoom, a chart sheet, no workbook
    if (s != nullptr && IsGridSheet(s))
        for (i32 i = 0; i < 4; ++i)
            if (s->zoom == zooms[i]) checked = i;
    for (i32 i = 0; i < 6; ++i) SetCheck(menu, UINT(i), i == checked);
}

void InitFormatFileMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanToggleVScrollBar}, {1, 1, 0, CanToggleHScrollBar}, {2, 2, 0, CanToggleSheetTabs},
        {3, 3, 0, CanHideWorkbook},     {4, 4, 0, CanUnhideWorkbook},   {5, 5, 0, CanEditProperties},
    };
    ApplyRules(menu, kFormatFileMenuTexts, rules);
    SetCheck(menu, 0, IsVScrollBarShown());
    SetCheck(menu, 1, IsHScrollBarShown());
    SetCheck(menu, 2, IsSheetTabsShown());
}

void InitProgramMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 1, nullptr}, {1, 1, 0, nullptr}, {2, 2, 0, nullptr},
        {3, 3, 0, nullptr}, {4, 4, 0, nullptr}, {5, 5, 1, nullptr},
    };
    ApplyRules(menu, kProgramMenuTexts, rules);
    SetCheck(menu, 1, AppUiState.bandWords[2] != 0);
    SetCheck(menu, 2, AppUiState.statusBar.shown != 0);
    SetCheck(menu, 3, (AppUiState.appOptionFlags & OptionFullScreen) != 0);
}

void InitToolbarsMenu(HMENU menu) {
    ApplyTexts(menu, kToolbarsMenuTexts);
    SetCheck(menu, 0, AppUiState.bandWords[0] != 0);
    SetCheck(menu, 1, AppUiState.bandWords[1] != 0);
    SetCheck(menu, 2, AppUiState.bandWords[3] != 0);
}

void InitLanguageMenu(HMENU menu) {
    for (i32 p = 0; p < kMenuLanguages; ++p) {
        const i32 language = LanguageMenuOrder[p];
        SetMenuItemTextByPos(menu, UINT(p), LanguageNames[language]);
        SetState(menu, UINT(p), CommandOffered(menu, UINT(p), nullptr));
        SetCheck(menu, UINT(p), language == CurrentLanguage);
    }
}

void InitDataMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {
        {0, 0, 0, CanDataSort},       {1, 1, 1, CanDataFilter},        {2, 2, 0, nullptr},
        {3, 3, 0, CanDataValidation}, {4, 4, 0, CanDataTextToColumns}, {5, 5, 0, nullptr},
    };
    ApplyRules(menu, kDataMenuTexts, rules);
}

i32 FilterStateOdd() { return ActiveFilterState() & 1; }

void InitFilterMenu(HMENU menu) {
    static constexpr ItemRule rules[] = {{0, 0, 0, nullptr}, {1, 1, 0, FilterStateOdd}, {2, 2, 0, nullptr}};
    ApplyRules(menu, kFilterMenuTexts, rules);
    const i32 filter = ActiveFilterState();
    SetCheck(menu, 0, filter == 2 || filter == 3);
}

using PopupSetter = void (*)(HMENU);

struct PopupEntry {
    i8 path[4]; // positions from the menu bar down; -1 ends the path
    PopupSetter setter;
};

// Compared in this order; the first popup whose handle matches is set.
constexpr PopupEntry kPopups[] = {
    {{0, -1, -1, -1}, InitFileMenu},     {{0, 2, -1, -1}, InitRecentMenu},      {{0, 6, -1, -1}, InitWindowMenu},
    {{1, -1, -1, -1}, InitEditMenu},     {{1, 6, -1, -1}, InitFillMenu},        {{1, 7, -1, -1}, InitClearMenu},
    {{1, 11, -1, -1}, InitEditMoreMenu}, {{2, -1, -1, -1}, InitInsertMenu},     {{2, 4, -1, -1}, InitChartMenu},
    {{2, 8, -1, -1}, InitNameMenu},      {{2, 10, -1, -1}, InitInsertMoreMenu}, {{2, 10, 0, -1}, InitControlMenu},
    {{2, 10, 1, -1}, InitPictureMenu},   {{2, 10, 1, 6}, InitAutoShapesMenu},   {{3, -1, -1, -1}, InitFormatMenu},
    {{3, 1, -1, -1}, InitRowMenu},       {{3, 2, -1, -1}, InitColumnMenu},      {{3, 3, -1, -1}, InitSheetMenu},
    {{3, 3, 6, -1}, InitZoomMenu},       {{3, 4, -1, -1}, InitFormatFileMenu},  {{3, 5, -1, -1}, InitProgramMenu},
    {{3, 5, 0, -1}, InitToolbarsMenu},   {{3, 5, 5, -1}, InitLanguageMenu},     {{3, 10, -1, -1}, InitDataMenu},
    {{3, 10, 1, -1}, InitFilterMenu},
};

HMENU SubMenuAt(HMENU menu, const i8* path) {
    for (i32 i = 0; i < 4 && path[i] >= 0 && menu != nullptr; ++i) menu = GetSubMenu(menu, path[i]);
    return menu;
}

// The AutoShapes categories: their item counts, rows and first ids.
struct ShapeCategory {
    i32 count;
    i32 rows;
    u16 first;
};
constexpr ShapeCategory kShapeCategories[7] = {
    {6, 2, 194}, {9, 3, 201}, {32, 8, 211}, {28, 7, 244}, {28, 7, 273}, {16, 4, 302}, {20, 5, 319},
};
// Ids inside the AutoShapes range that belong to no command.
constexpr u32 kShapeGaps[6] = {200, 210, 243, 272, 301, 318};

} // namespace

void RegisterMainMenu() {
    PlatformRegisterMenuTemplate(kMainMenu, menu_resource::kMenuBar,
                                 int(sizeof menu_resource::kMenuBar / sizeof menu_resource::kMenuBar[0]));
}

HMENU MainMenu() { return MenuBar != nullptr ? CommandBar_GetMenu(MenuBar, 0) : nullptr; }

BOOL SetMenuItemTextByPos(HMENU menu, UINT position, const char16_t* text) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.fType = MFT_STRING;
    info.dwTypeData = const_cast<LPWSTR>(text);
    return SetMenuItemInfoW(menu, position, TRUE, &info);
}

void SetMenuBarTexts() {
    HMENU menu = MainMenu();
    if (menu == nullptr) return;
    for (i32 i = 0; i < 4; ++i) SetMenuItemTextByPos(menu, UINT(i), Text(kMenuBarTexts, i));
    CommandBar_DrawMenuBar(MenuBar, 0);
}

LRESULT OnInitMenuPopup(HWND, UINT, WPARAM wParam, LPARAM) {
    if (OpenDropDown.objectIndex != -1) CloseControlDropDown();
    if (MenuLinks.CloseCommentEditor != nullptr) MenuLinks.CloseCommentEditor();
    HMENU popup = reinterpret_cast<HMENU>(wParam);
    HMENU menu = MainMenu();
    if (menu == nullptr || popup == nullptr) return 0;
    for (const PopupEntry& e : kPopups)
        if (SubMenuAt(menu, e.path) == popup) {
            e.setter(popup);
            break;
        }
    return 0;
}

void ShowStatusFunctionMenu(POINT at) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    for (i32 i = 0; i < kStatusFunctionTexts.kCount; ++i)
        AppendMenuW(menu, MF_STRING | (i == AppUiState.statusBar.function ? MF_CHECKED : MF_UNCHECKED), UINT(i + 1),
                    Text(kStatusFunctionTexts, i));
    const UINT chosen = UINT(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_CENTERALIGN, at.x, at.y, 0, MainWindow, nullptr));
    DestroyMenu(menu);
    if (chosen == 0) return;
    AppUiState.statusBar.function = i32(chosen) - 1;
    UpdateStatusSummary();
}

void ShowSheetListMenu(POINT at) {
    const Workbook* book = ActiveBook();
    if (book == nullptr) return;
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    for (i32 i = 0; i < book->sheets.count; ++i)
        if (IsSheetVisible(book->sheets.data[i])) AppendMenuW(menu, MF_STRING, UINT(i + 1), book->sheets.data[i]->name);
    const UINT chosen = UINT(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_CENTERALIGN, at.x, at.y, 0, MainWindow, nullptr));
    DestroyMenu(menu);
    if (chosen != 0) ActivateSheet(CurrentBook, i32(chosen) - 1);
}

void FillAutoShapeMenus(HMENU menu, i32 count, i32 rows, u16 firstId) {
    if (menu == nullptr || rows <= 0) return;
    const i32 columns = count / rows;
    // The items are made anew (not changed in place) so that each carries
    // the id of the image it shows.
    DeleteAllItems(menu);
    for (i32 i = 0; i < count; ++i) {
        const UINT id = firstId + UINT(i / rows) + UINT(i % rows) * UINT(columns);
        const UINT flags = MF_OWNERDRAW | (i > 0 && i % rows == 0 ? MF_MENUBREAK : 0);
        AppendMenuW(menu, flags, id, reinterpret_cast<LPCWSTR>(uintptr_t(id)));
    }
}

void FillAllAutoShapeMenus() {
    static constexpr i8 path[4] = {2, 10, 1, 6};
    HMENU shapes = SubMenuAt(MainMenu(), path);
    if (shapes == nullptr) return;
    for (i32 i = 0; i < 7; ++i)
        FillAutoShapeMenus(GetSubMenu(shapes, i), kShapeCategories[i].count, kShapeCategories[i].rows,
                           kShapeCategories[i].first);
}

i32 AutoShapeImageIndex(u32 id) {
    if (id < 194 || id > 338) return -1;
    i32 index = i32(id) - 194;
    for (u32 gap : kShapeGaps) {
        if (gap == id) return -1;
        if (gap < id) --index;
    }
    return index;
}

i32 LanguageAtMenuPosition(i32 position) {
    return position >= 0 && position < kMenuLanguages ? LanguageMenuOrder[position] : -1;
}
