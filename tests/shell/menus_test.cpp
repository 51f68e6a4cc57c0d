// The menus of the running program: texts per language, greyed and checked
// items in each state, the predicates behind them, the small popups, and
// switching between, hiding and unhiding open workbooks.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/arrays.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "grid/mouse.h"
#include "grid/selection.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "shell/openflow.h"
#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "resources/menus_dialogs.h"
#include "resources/menus_texts.h"
#include "shell/bookswitch.h"
#include "shell/cmdbands.h"
#include "shell/commands.h"
#include "shell/commandstate.h"
#include "shell/menus.h"
#include "shell/shell.h"

#include "program_fixture.h"

namespace {

// A popup's texts, grey and check marks are refreshed when it is opened, so a test changes state
// first, calls Open again and then reads by position. Reading a handle fetched before the change
// would show the state of the earlier opening.
struct Menus : RunningProgram {
    void SetUp() override {
        RunningProgram::SetUp();
        // A fatal assertion in the base SetUp ends just that function, not this one, so the
        // failure has to be looked for before the menu is used.
        if (HasFatalFailure()) return;
        ASSERT_NE(MainMenu(), nullptr);
        CurrentLanguage = 0;
    }
    void TearDown() override {
        // Language and edit mode are globals that outlive a test, and an unused queued answer
        // could be taken by a later test's message box. They are put back before the base class
        // takes the program down.
        CurrentLanguage = 0;
        AppUiState.cellEditMode = 0;
        TestClearAnswers();
        RunningProgram::TearDown();
    }
    // Walks zero-based positions from the menu bar down: {3, 5, 5} is Format, its sixth item, and
    // the sixth item of that popup. It prepares nothing, so it suits items whose state does not
    // depend on an opening.
    static HMENU Popup(std::initializer_list<int> path) {
        HMENU m = MainMenu();
        for (int p : path) m = GetSubMenu(m, p);
        return m;
    }
    // Opens the popup as the menu bar would: the main window prepares it.
    static HMENU Open(std::initializer_list<int> path) {
        HMENU m = Popup(path);
        // Just the last popup of the path gets the message; the popups passed on the way keep the
        // texts and marks of their own last opening.
        SendMessageW(MainWindow, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m), 0);
        return m;
    }
    static std::u16string Text(HMENU m, int pos) {
        // Room for 127 characters and the terminator. Zeroed first, so if nothing is copied the
        // helper returns an empty string.
        char16_t buf[128] = {};
        GetMenuStringW(m, UINT(pos), buf, 128, MF_BYPOSITION);
        return buf;
    }
    static bool Greyed(HMENU m, int pos) { return (GetMenuState(m, UINT(pos), MF_BYPOSITION) & MF_GRAYED) != 0; }
    static bool Checked(HMENU m, int pos) { return (GetMenuState(m, UINT(pos), MF_BYPOSITION) & MF_CHECKED) != 0; }
    // A command item is offered when its handler exists and its rule holds.
    static bool Offered(u16 id, bool rule) { return rule && IsCommandAvailable(id); }
    static void CloseAllWorkbooks() {
        // The array is freed directly, not through the Close command. CurrentBook has to follow at
        // once, since its old index would point past the emptied array; -1 is the value for no
        // workbook.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static Sheet* Active() { return ActiveSheetOf(ActiveBook()); }
    static SheetGrid* Grid() { return ActiveGrid(); }
    // An Area lists first row, last row, first column, last column, so {2, 4, 0, MaxColumn} is
    // three whole rows and {0, MaxRow, 1, 2} two whole columns. The active cell moves to the top
    // left corner so that it stays inside the selection.
    static void SelectArea(Area a) {
        Grid()->selection = a;
        Grid()->activeCell = CellPos{a.firstRow, a.firstColumn};
    }
    // Two more workbooks, the last one current.
    void OpenThreeWorkbooks() {
        ASSERT_TRUE(NewWorkbook());
        ASSERT_TRUE(NewWorkbook());
        ASSERT_EQ(OpenWorkbooks.count, 3);
        ASSERT_EQ(CurrentBook, 2);
    }
    // New sheets go to the end and the first sheet is made active again, so the added ones have
    // indexes 1 to count and a test can hide them without touching the active sheet.
    void AddSheets(i32 count) {
        for (i32 i = 0; i < count; ++i)
            ASSERT_TRUE(InsertSheetInCurrentBook(ActiveBook()->sheets.count, nullptr, SheetWorksheet, 0, 0));
        ActivateSheet(CurrentBook, 0);
    }
    // Brings the active sheet to filter state 2 (AutoFilter on, no rows hidden) or 3 (rows
    // hidden). No row is hidden here: a filter column carrying a condition is enough for
    // ActiveFilterState() to give 3, which the Delete and Cells test checks.
    void AutoFilter(bool rowsHidden) {
        SheetGrid* g = Grid();
        SetAutoFilterMode(g);
        if (!rowsHidden) return;
        AutoFilterColumn* c = NewAutoFilterColumn();
        ASSERT_NE(c, nullptr);
        c->condition1.kind = 6;
        c->condition1.op = 1;
        ASSERT_TRUE(AutoFilterColumnArrayAppend(&g->filterColumns, c));
    }
    // The chart sheet goes in at index 0, which pushes the worksheet to index 1, and is then made
    // active by setting the field.
    void UseChartSheet() {
        ASSERT_TRUE(InsertSheetInCurrentBook(0, nullptr, SheetChart, 0, 0));
        ActiveBook()->activeSheet = 0;
        ASSERT_TRUE(IsChartSheet(Active()));
    }
};

// The cases run in one program without a restart, so each language must overwrite the texts of the
// one before. That gives the last case its weight: language 30 follows Vietnamese, and English has
// to be written back, not merely left standing.
TEST_F(Menus, TopLevelTextsFollowTheLanguageAndPopupsFollowAtTheNextOpening) {
    struct Case {
        i32 language;
        const char16_t* top[4];
        const char16_t* undo; // Edit, position 0
    } cases[] = {
        {0, {u"File", u"Edit", u"Insert", u"Format"}, u"&Undo\tCtrl+Z"},
        {9, {u"Datei", u"Bearbeiten", u"Einfügen", u"Format"}, u"&Rückgängig\tStrg+Z"},
        {8, {u"Fichier", u"Edition", u"Insertion", u"Format"}, u"&Annuler\tCtrl+Z"},
        {6, {u"Bestand", u"Bewerken", u"Invoegen", u"Opmaak"}, u"&Ongedaan maken\tCtrl+Z"},
        {18, {u"Archivo", u"Edición", u"Insertar", u"Formato"}, u"&Deshacer\tCtrl+Z"},
        {12, {u"ファイル", u"編集", u"挿入", u"書式"}, u"元に戻す(&U)\tCtrl+Z"},
        {2, {u"文件", u"编辑", u"插入", u"格式"}, u"撤消(&U)\tCtrl+Z"},
        {17, {u"Файл", u"Правка", u"Вставка", u"Формат"}, u"&Отменить\tCtrl+Z"},
        {19, {u"Arkiv", u"Redigera", u"Infoga", u"Format"}, u"&Ångra\tCtrl+Z"},
        {15, {u"Plik", u"Edycja", u"Wstaw", u"Format"}, u"&Cofnij\tCtrl+Z"},
        {5, {u"Filer", u"Rediger", u"Indsæt", u"Formater"}, u"&Fortryd\tCtrl+Z"},
        {23, {u"Файл", u"Редагування", u"Вставка", u"Формат"}, u"&Скасувати\tCtrl+Z"},
        {4, {u"Soubor", u"Úpravy", u"Vložit", u"Formát"}, u"&Zpět\tCtrl+Z"},
        {20, {u"Dosya", u"Düzen", u"Ekle", u"Biçim"}, u"&Geri al\tCtrl+Z"},
        {7, {u"Tiedosto", u"Muokkaa", u"Lisää", u"Muotoile"}, u"&Kumoa\tCtrl+Z"},
        {13, {u"파일", u"편집", u"삽입", u"서식"}, u"실행 취소(&U)\tCtrl+Z"},
        {14, {u"Fil", u"Rediger", u"Sett inn", u"Format"}, u"&Angre\tCtrl+Z"},
        {24, {u"แฟ้ม", u"แก้ไข", u"แทรก", u"รูปแบบ"}, u"เลิกทำ(&U)\tCtrl+Z"},
        {10, {u"Fájl", u"Szerkesztés", u"Beszúrás", u"Formátum"}, u"&Visszavonás\tCtrl+Z"},
        {22, {u"Tệp", u"Sửa", u"Chèn", u"Định dạng"}, u"&Hoàn tác\tCtrl+Z"},
        {30, {u"File", u"Edit", u"Insert", u"Format"}, u"&Undo\tCtrl+Z"}, // out of range: English
    };
    for (const Case& c : cases) {
        CurrentLanguage = c.language;
        // The four bar texts are read straight from MainMenu(), with no opening to refresh them,
        // so this call has to renew them. The Edit popup needs no such call, because Open prepares
        // it in the current language.
        SetMenuBarTexts();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(MainMenu(), i), c.top[i]) << c.language;
        EXPECT_EQ(Text(Open({1}), 0), c.undo) << c.language;
    }
}

// Needs no running program, as it reads the text tables directly. The loop starts at 1 because row
// set 0 is the English one the others are compared with; a language filled with copied English
// rows fails here.
TEST(MenuTexts, EveryLanguageHasItsOwnRows) {
    for (int language = 1; language < kMenuLanguages; ++language) {
        // One side is made a string so that the characters are compared. Two plain pointers would
        // differ even with equal text.
        EXPECT_NE(std::u16string(kEditMenuTexts.At(language, 0)), kEditMenuTexts.At(0, 0)) << language;
        EXPECT_NE(std::u16string(kSheetMenuTexts.At(language, 0)), kSheetMenuTexts.At(0, 0)) << language;
        EXPECT_NE(std::u16string(kStatusFunctionTexts.At(language, 1)), kStatusFunctionTexts.At(0, 1)) << language;
    }
}

// Items are found by position, so an item added, removed or moved above one of these fails the
// test even if its wording is right. The path {2, 10, 1, 6} goes through Insert, the picture popup
// at 1 and AutoShapes at 6, the same item whose text is read just before.
TEST_F(Menus, EnglishTextsOfEveryPopup) {
    EXPECT_EQ(Text(Open({0}), 0), u"&New\tCtrl+N");
    EXPECT_EQ(Text(Open({0}), 10), u"E&xit");
    EXPECT_EQ(Text(Open({1, 6}), 5), u"&Justify");
    EXPECT_EQ(Text(Open({1, 7}), 2), u"&Contents\tDel");
    EXPECT_EQ(Text(Open({1, 11}), 4), u"VBA...");
    EXPECT_EQ(Text(Open({2, 4}), 1), u"&Object");
    EXPECT_EQ(Text(Open({2, 8}), 2), u"&Create...");
    EXPECT_EQ(Text(Open({2, 10}), 2), u"Hyperl&ink...\tCtrl+K");
    EXPECT_EQ(Text(Open({2, 10, 0}), 8), u"S&pin control");
    HMENU picture = Open({2, 10, 1});
    EXPECT_EQ(Text(picture, 0), u"&From File...");
    EXPECT_EQ(Text(picture, 6), u"&AutoShapes");
    EXPECT_EQ(Text(Open({2, 10, 1, 6}), 6), u"&Callouts");
    EXPECT_EQ(Text(Open({3, 1}), 0), u"H&eight...");
    EXPECT_EQ(Text(Open({3, 2}), 4), u"&Standard Width...");
    EXPECT_EQ(Text(Open({3, 3}), 10), u"Page setup...");
    EXPECT_EQ(Text(Open({3, 3, 6}), 4), u"&Fit selection");
    EXPECT_EQ(Text(Open({3, 4}), 5), u"&Properties...");
    EXPECT_EQ(Text(Open({3, 5}), 3), u"F&ull screen");
    EXPECT_EQ(Text(Open({3, 5, 0}), 2), u"&Entry");
    EXPECT_EQ(Text(Open({3, 10}), 5), u"&Goal Seek...");
    EXPECT_EQ(Text(Open({3, 10, 1}), 2), u"&Advanced Filter...");
}

TEST_F(Menus, LanguagePopupNamesEachLanguageOnceAndChecksTheCurrentOne) {
    // The language number is not the menu position: Dutch is language 6 but stands at 15, and
    // German is language 9 but stands at 6. A check placed by language number would land on German
    // here.
    CurrentLanguage = 6; // Dutch: position 15
    HMENU m = Open({3, 5, 5});
    ASSERT_EQ(GetMenuItemCount(m), 25);
    EXPECT_EQ(Text(m, 0), u"EN English");
    EXPECT_EQ(Text(m, 6), u"DE Deutsch");
    EXPECT_EQ(Text(m, 15), u"NL Nederlands");
    EXPECT_EQ(Text(m, 24), u"VI Tiếng Việt");
    for (int p = 0; p < 25; ++p) EXPECT_EQ(Checked(m, p), p == 15) << p;
    // Command ids follow the position, not the language number: 428 plus 7 is 435. The language
    // command test relies on the same rule when it runs 434 for position 6 and 443 for position
    // 15.
    EXPECT_EQ(GetMenuItemID(m, 7), 435u);
}

TEST_F(Menus, PredicatesByState) {
    using Setup = std::function<void(Menus*)>;
    // One predicate with its expected result. The name is kept beside the pointer because a
    // failure message could not otherwise tell which predicate gave the wrong value.
    struct Expect {
        CommandPredicate predicate;
        const char* name;
        i32 value;
    };
// Writes the function once and gets both the pointer and its name from it, so the two cannot drift
// apart. It is undefined again after the table.
#define P(f, v)                                                                                                        \
    Expect { f, #f, v }
    // A state and what the predicates must say in it. The setup takes the fixture as a parameter
    // because the lambdas capture nothing, yet some need its non-static helpers; the others ignore
    // it.
    struct Case {
        const char* state;
        Setup setup;
        std::vector<Expect> expects;
    } cases[] = {
        {"no workbook",
         [](Menus*) { CloseAllWorkbooks(); },
         {P(CanFileNew, 1), P(CanFileOpen, 1), P(CanFileRecent, 1), P(CanFileClose, 0), P(CanFileSave, 0),
          P(CanFilePrint, 0), P(CanFileWindow, 0), P(CanEditCopy, 0), P(CanEditUndo, 0), P(CanFormatFile, 0),
          P(CanFormatCells, 0), P(CanInsertCells, 0), P(CanUnhideWorkbook, 0)}},
        {"cell edit open",
         [](Menus*) { AppUiState.cellEditMode = 1; },
         {P(CanFileClose, 1),      P(CanFileSave, 1),       P(CanFileSaveAs, 1),   P(CanEditCut, 1),
          P(CanEditCopy, 1),       P(CanInsertFunction, 1), P(CanInsertName, 1),   P(CanEditClearAll, 1),
          P(CanFormatCells, 1),    P(CanFormatBold, 1),     P(CanFormatItalic, 1), P(CanFormatUnderline, 1),
          P(CanInsertDateTime, 1), P(CanFileNew, 0),        P(CanFileOpen, 0),     P(CanFilePrint, 0),
          P(CanEditFill, 0),       P(CanEditDelete, 0),     P(CanEditFind, 0),     P(CanEditPasteSpecial, 0),
          P(CanFormatFile, 0)}},
        {"protected worksheet",
         [](Menus*) { SetSheetProtected(Active(), 1); },
         {P(CanFormatCells, 0), P(CanEditDelete, 0), P(CanInsertCells, 0), P(CanInsertRows, 0), P(CanInsertColumns, 0),
          P(CanEditReplace, 0), P(CanDataSort, 0), P(CanDataTextToColumns, 0), P(CanInsertDateTime, 0),
          P(CanEditFind, 1), P(CanEditGoTo, 1), P(CanEditFill, 1), P(CanDataMenu, 1)}},
        {"chart sheet",
         [](Menus* t) { t->UseChartSheet(); },
         {P(CanEditCopy, 1), P(CanEditCut, 0), P(CanEditPaste, 0), P(CanToggleGridlines, 0), P(CanZoom, 0),
          P(CanFormatSheet, 1), P(CanDataMenu, 0), P(CanFormatCells, 1)}},
        {"control selected",
         [](Menus*) { Grid()->selectedObject = 0; },
         {P(CanEditCopy, 0), P(CanEditCut, 0), P(CanEditFill, 0), P(CanInsertHyperlink, 0), P(CanEditGoTo, 1),
          P(CanInsertChartObject, 1)}},
        {"AutoFilter hiding rows", [](Menus* t) { t->AutoFilter(true); }, {P(CanInsertCells, 0), P(CanInsertRows, 1)}},
        {"AutoFilter hiding rows, whole rows selected",
         [](Menus* t) {
             // The same filter as in the case before, but with whole rows 2 to 4 selected. That
             // turns CanInsertCells from 0 to 1, while CanInsertColumns is 0.
             t->AutoFilter(true);
             SelectArea(Area{2, 4, 0, MaxColumn});
         },
         {P(CanInsertCells, 1), P(CanInsertColumns, 0), P(CanInsertRows, 1)}},
        {"AutoFilter hiding nothing", [](Menus* t) { t->AutoFilter(false); }, {P(CanInsertCells, 1)}},
        {"whole columns selected",
         [](Menus*) {
             SelectArea(Area{0, MaxRow, 1, 2});
         },
         {P(CanInsertRows, 0), P(CanInsertColumns, 1)}},
        {"the only sheet", [](Menus*) {}, {P(CanHideSheet, 0), P(CanEditDeleteSheet, 0), P(CanUnhideSheet, 0)}},
        {"a second sheet", [](Menus* t) { t->AddSheets(1); }, {P(CanHideSheet, 1), P(CanEditDeleteSheet, 1)}},
        {"a second sheet hidden by the user",
         [](Menus* t) {
             t->AddSheets(1);
             // With the second sheet hidden a single visible one remains, so hiding is refused
             // just as with one sheet. The value 1 lets Unhide offer the sheet; the next case uses
             // 2, which Unhide must not offer.
             ActiveBook()->sheets.data[1]->hidden = 1;
         },
         {P(CanHideSheet, 0), P(CanUnhideSheet, 1)}},
        {"a second sheet hidden beyond Unhide",
         [](Menus* t) {
             t->AddSheets(1);
             ActiveBook()->sheets.data[1]->hidden = 2;
         },
         {P(CanHideSheet, 0), P(CanUnhideSheet, 0)}},
    };
#undef P
    for (Case& c : cases) {
        // Each state starts from a fresh program, so a protected sheet or filter from one case
        // cannot reach the next. The first pass takes down what the test framework set up, and the
        // framework takes down the last.
        TearDown();
        SetUp();
        c.setup(this);
        for (const Expect& e : c.expects) EXPECT_EQ(e.predicate(), e.value) << c.state << ": " << e.name;
    }
}

TEST_F(Menus, NoWorkbookGreysWhatNeedsOne) {
    CloseAllWorkbooks();
    HMENU file = Open({0});
    // New needs no workbook, so its rule is true here and the item is grey only if command 110 has
    // no handler. The items expected grey outright below need a workbook, handler or not.
    EXPECT_EQ(Greyed(file, 0), !Offered(110, true));
    EXPECT_FALSE(Greyed(file, 2)); // Recent
    EXPECT_TRUE(Greyed(file, 3));
    EXPECT_TRUE(Greyed(file, 4));
    EXPECT_TRUE(Greyed(file, 5));
    EXPECT_TRUE(Greyed(file, 6)); // Window
    EXPECT_TRUE(Greyed(file, 8));
    EXPECT_FALSE(Greyed(file, 10)); // Exit
    HMENU format = Open({3});
    EXPECT_TRUE(Greyed(format, 1));
    EXPECT_TRUE(Greyed(format, 4));  // File
    EXPECT_FALSE(Greyed(format, 5)); // Program
    // With no selection to describe, the texts fall back to fixed wordings: Delete keeps its dots
    // while Cells in the Insert menu loses them.
    EXPECT_EQ(Text(format, 0), u"C&ells...\tCtrl+1");
    EXPECT_EQ(Text(Open({1}), 8), u"&Delete...");
    EXPECT_EQ(Text(Open({2}), 0), u"C&ells");
    // Without a sheet there is no zoom to match, so the check rests on Custom, the same item that
    // marks a zoom outside the listed steps.
    EXPECT_TRUE(Checked(Open({3, 3, 6}), 5)); // Custom
}

TEST_F(Menus, ACommandWithoutItsHandlerStaysGreyedWhateverItsPredicate) {
    HMENU edit = Open({1});
    ASSERT_TRUE(CanEditCopy());
    // The predicate is asserted true first, so the grey state can depend on the handler alone.
    // Comparing with IsCommandAvailable keeps the test valid whether or not the command is built
    // in.
    EXPECT_EQ(Greyed(edit, 2), !IsCommandAvailable(132));
    HMENU sheet = Open({3, 3});
    ASSERT_TRUE(CanToggleGridlines());
    EXPECT_EQ(Greyed(sheet, 3), !IsCommandAvailable(403));
    // File > Hide is built: its rule alone decides.
    HMENU file = Open({3, 4});
    EXPECT_FALSE(Greyed(file, 3));
    AppUiState.cellEditMode = 1;
    // The popup has to be opened again after the edit mode changes, since the item's state is
    // worked out at the opening.
    file = Open({3, 4});
    EXPECT_TRUE(Greyed(file, 3));
}

TEST_F(Menus, DeleteAndInsertCellsNameWhatTheyWillDo) {
    // Two rules meet in this table. While rows are hidden, Delete becomes Delete Row unless whole
    // columns are selected; otherwise its dots are dropped for whole rows or columns. Cells looks
    // at the selection alone: whole rows or columns drop the dots, filtered or not. State 2 gives
    // the same texts as no filter.
    struct Case {
        const char* state;
        i32 filter; // 0 none, 2 AutoFilter hiding nothing, 3 hiding rows
        Area selection;
        const char16_t* deleteText;
        const char16_t* cellsText;
    } cases[] = {
        {"plain range", 0, {1, 3, 1, 3}, u"&Delete...", u"C&ells..."},
        {"whole rows", 0, {1, 3, 0, MaxColumn}, u"&Delete", u"C&ells"},
        {"whole columns", 0, {0, MaxRow, 1, 1}, u"&Delete", u"C&ells"},
        {"filtered, plain range", 3, {1, 3, 1, 3}, u"&Delete Row", u"C&ells..."},
        {"filtered, whole columns", 3, {0, MaxRow, 1, 1}, u"&Delete", u"C&ells"},
        {"filtered, whole rows", 3, {1, 3, 0, MaxColumn}, u"&Delete Row", u"C&ells"},
        {"AutoFilter hiding nothing", 2, {1, 3, 1, 3}, u"&Delete...", u"C&ells..."},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.filter) AutoFilter(c.filter == 3);
        SelectArea(c.selection);
        // Confirms that the helper really produced the state the row asks for, so a wrong text
        // below points at the menu and not at the setup.
        EXPECT_EQ(ActiveFilterState(), c.filter) << c.state;
        EXPECT_EQ(Text(Open({1}), 8), c.deleteText) << c.state;
        EXPECT_EQ(Text(Open({2}), 0), c.cellsText) << c.state;
    }
    UseChartSheet();
    EXPECT_EQ(Text(Open({2}), 0), u"C&ells");
}

TEST_F(Menus, FormatMenuNamesItsTargetAndFreezeState) {
    EXPECT_EQ(Text(Open({3}), 0), u"C&ells...\tCtrl+1");
    Grid()->selectedObject = 0; // an object of no drawing or picture kind
    EXPECT_EQ(Text(Open({3}), 0), u"C&ontrol...");
    // -1 means no object is selected, so the menu speaks of cells again. Index 0 would still count
    // as a selection.
    Grid()->selectedObject = -1;
    HMENU format = Open({3});
    EXPECT_EQ(Text(format, 8), u"&Freeze Panes");
    EXPECT_FALSE(Checked(format, 8));
    SetFrozenPanes(Grid(), 1);
    format = Open({3});
    EXPECT_EQ(Text(format, 8), u"Un&freeze Panes");
    // In English the changed wording alone shows the frozen state, so a check mark as well would
    // be wrong. Dutch does it the other way round, with one wording and a check.
    EXPECT_FALSE(Checked(format, 8));
    CurrentLanguage = 6; // Dutch keeps the freeze text and checks it
    format = Open({3});
    EXPECT_EQ(Text(format, 8), u"T&itels blokkeren");
    EXPECT_TRUE(Checked(format, 8));
    UseChartSheet();
    CurrentLanguage = 0;
    EXPECT_EQ(Text(Open({3}), 0), u"&Chart...");
}

TEST_F(Menus, SheetMenuShowsProtectionViewFlagsAndZoom) {
    HMENU sheet = Open({3, 3});
    EXPECT_EQ(Text(sheet, 7), u"&Protect...");
    EXPECT_TRUE(Checked(sheet, 3));  // gridlines
    EXPECT_TRUE(Checked(sheet, 4));  // headings
    EXPECT_TRUE(Checked(sheet, 5));  // zeros
    EXPECT_FALSE(Checked(sheet, 8)); // formulas
    SetShowGridlines(Grid(), 0);
    SetShowFormulas(Grid(), 1);
    SetSheetProtected(Active(), 1);
    // The hash decides the dots in the Unprotect text: with 0 there are none, and with the nonzero
    // value set further down they appear. It is written after protection is switched on, and the
    // popup is opened again for each value.
    Active()->protectionHash = 0;
    sheet = Open({3, 3});
    EXPECT_EQ(Text(sheet, 7), u"Un&protect");
    EXPECT_FALSE(Checked(sheet, 3));
    EXPECT_TRUE(Checked(sheet, 8));
    Active()->protectionHash = 0xCC1A;
    EXPECT_EQ(Text(Open({3, 3}), 7), u"Un&protect...");

    // 200, 150, 100 and 75 have items of their own at positions 0 to 3. Other values, such as 120
    // between two steps and 10 below them, fall to Custom at 5. Position 4, Fit selection, is not
    // checked for any of these.
    struct Zoom {
        i32 zoom;
        int checked;
    } zooms[] = {{200, 0}, {150, 1}, {100, 2}, {75, 3}, {120, 5}, {10, 5}};
    for (const Zoom& z : zooms) {
        Active()->zoom = z.zoom;
        HMENU m = Open({3, 3, 6});
        // Looks at all six positions, because the same popup is reused and the check left by the
        // previous zoom must be gone as well as the new one set.
        for (int p = 0; p < 6; ++p) EXPECT_EQ(Checked(m, p), p == z.checked) << z.zoom << " at " << p;
    }
}

TEST_F(Menus, ProgramAndFileChecksFollowTheSettings) {
    // On and off values are mixed on purpose in what follows, so a check that ignored its setting
    // and stayed on or off throughout would fail at some item.
    AppUiState.bandWords[0] = 1;
    AppUiState.bandWords[1] = 0;
    AppUiState.bandWords[2] = 1;
    AppUiState.bandWords[3] = 0;
    AppUiState.statusBar.shown = 0;
    AppUiState.appOptionFlags |= OptionFullScreen;
    HMENU program = Open({3, 5});
    EXPECT_TRUE(Checked(program, 1));
    EXPECT_FALSE(Checked(program, 2));
    EXPECT_TRUE(Checked(program, 3));
    HMENU bars = Open({3, 5, 0});
    EXPECT_TRUE(Checked(bars, 0));
    EXPECT_FALSE(Checked(bars, 1));
    EXPECT_FALSE(Checked(bars, 2));
    AppUiState.appOptionFlags &= ~OptionFullScreen;

    ActiveBook()->vScrollBar = 1;
    ActiveBook()->hScrollBar = 0;
    ActiveBook()->sheetTabs = 1;
    HMENU file = Open({3, 4});
    EXPECT_TRUE(Checked(file, 0));
    EXPECT_FALSE(Checked(file, 1));
    EXPECT_TRUE(Checked(file, 2));
    EXPECT_TRUE(Greyed(file, 4)); // nothing hidden to unhide
}

TEST_F(Menus, FilterPopupChecksAutoFilterAndOffersShowAllOnlyWhileRowsAreHidden) {
    // AutoFilter is checked in states 2 and 3, but Show All needs 3: an AutoFilter that hides
    // nothing leaves nothing to show. Its expectation goes through Offered, so it also holds when
    // command 465 has no handler.
    struct Case {
        i32 filter;
        bool checked;
        bool showAll;
    } cases[] = {{0, false, false}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.filter) AutoFilter(c.filter == 3);
        HMENU m = Open({3, 10, 1});
        EXPECT_EQ(Checked(m, 0), c.checked) << c.filter;
        EXPECT_EQ(!Greyed(m, 1), Offered(465, c.showAll)) << c.filter;
    }
}

TEST_F(Menus, RecentPopupShortensLongNamesAndKeepsIdsByEntry) {
    StrArray& files = AppUiState.recentFiles;
    // Entries already in the list would shift the positions and ids expected below, so the list is
    // emptied first.
    StrArrayFree(&files, 1);
    const std::u16string name33 = u"abcdefghijklmnopqrstuvwxyz012.xlsx"; // 33 characters
    const std::u16string name32(32, u'b');
    for (const std::u16string& path :
         {u"\\docs\\" + name33, u"\\docs\\" + name32, std::u16string(u"\\docs\\"), std::u16string(u"plain.csv")})
        ASSERT_TRUE(StrArrayAppendCopy(&files, path.c_str()));
    HMENU m = Open({0, 2});
    ASSERT_EQ(GetMenuItemCount(m), 3);
    // A name of 32 characters is shown whole, while the longer one is cut to its first 28 and
    // three dots, 31 in all: the alphabet, then 01 and the dots. The folder part is not shown.
    EXPECT_EQ(Text(m, 0), name33.substr(0, 28) + u"...");
    EXPECT_EQ(GetMenuItemID(m, 0), 118u);
    EXPECT_EQ(Text(m, 1), name32);
    EXPECT_EQ(GetMenuItemID(m, 1), 119u);
    EXPECT_EQ(Text(m, 2), u"plain.csv"); // the empty name part added nothing
    // An id is 118 plus the entry's index in the list, not its menu position. The skipped folder
    // path is entry 2, so plain.csv, entry 3, keeps 121 although it stands at position 2.
    // Numbering by position would make the command open the wrong entry.
    EXPECT_EQ(GetMenuItemID(m, 2), 121u);
    // Rebuilt from scratch at each opening.
    StrArrayFree(&files, 1);
    EXPECT_EQ(GetMenuItemCount(Open({0, 2})), 0);
}

TEST_F(Menus, WindowPopupListsShownWorkbooksAndChecksTheActiveOne) {
    OpenThreeWorkbooks();
    OpenWorkbooks.data[1]->windowState = WindowHidden;
    OpenWorkbooks.data[0]->windowState = WindowShown;
    HMENU m = Open({0, 6});
    ASSERT_EQ(GetMenuItemCount(m), 2);
    EXPECT_EQ(GetMenuItemID(m, 0), 540u);
    // The id is 540 plus the workbook's index, so the hidden workbook 1 leaves a gap and the
    // second item is 542. This lets the command find its workbook without knowing which others are
    // listed.
    EXPECT_EQ(GetMenuItemID(m, 1), 542u);
    EXPECT_EQ(Text(m, 0), PathFileName(OpenWorkbooks.data[0]->fileName));
    EXPECT_FALSE(Checked(m, 0));
    EXPECT_TRUE(Checked(m, 1));
}

TEST_F(Menus, WindowListCommandsActivateTheirWorkbook) {
    // Ids 540 to 542 match indexes 0 to 2 here. 543 would be index 3, which does not exist with
    // three workbooks open, and must leave the current one alone.
    OpenThreeWorkbooks();
    SendMessageW(MainWindow, WM_COMMAND, 540, 0);
    EXPECT_EQ(CurrentBook, 0);
    SendMessageW(MainWindow, WM_COMMAND, 541, 0);
    EXPECT_EQ(CurrentBook, 1);
    SendMessageW(MainWindow, WM_COMMAND, 543, 0); // beyond the open workbooks
    EXPECT_EQ(CurrentBook, 1);
}

TEST_F(Menus, CtrlTabCyclesThroughShownWorkbooks) {
    OpenThreeWorkbooks();
    OpenWorkbooks.data[1]->windowState = WindowHidden;
    ActivateWorkbook(0);
    // The two flags are Shift and Ctrl. Forward from 0 the hidden workbook 1 is passed over and 2
    // becomes current; the next press wraps to 0. With Shift the step from 0 goes back to 2, and
    // Ctrl+F6 then moves forward to 0 again.
    TestTypeKey(VK_TAB, false, true);
    Pump();
    EXPECT_EQ(CurrentBook, 2);
    TestTypeKey(VK_TAB, false, true);
    Pump();
    EXPECT_EQ(CurrentBook, 0); // wraps past the hidden one
    TestTypeKey(VK_TAB, true, true);
    Pump();
    EXPECT_EQ(CurrentBook, 2); // backwards from the first
    TestTypeKey(VK_F6, false, true);
    Pump();
    EXPECT_EQ(CurrentBook, 0);
    // A workbook in the background state is passed over just like a hidden one. With 1 and 2 both
    // out, the search comes round to workbook 0 itself and must end there.
    OpenWorkbooks.data[2]->windowState = WindowBackground;
    CycleWorkbook(0);
    EXPECT_EQ(CurrentBook, 0); // the only shown one stays current
}

TEST_F(Menus, HidingMovesToTheNextShownWorkbookAndTheLastLeavesNone) {
    OpenThreeWorkbooks();
    ActivateWorkbook(1);
    // The successor is sought after the hidden workbook first, then before it. Hiding 1 gives 2;
    // hiding 2 finds nothing after it and passes the hidden 1 to reach 0; hiding 0 leaves nothing
    // shown and CurrentBook becomes -1, though all three workbooks are still open.
    HideWorkbook(1);
    EXPECT_EQ(OpenWorkbooks.data[1]->windowState, u32(WindowHidden));
    EXPECT_EQ(CurrentBook, 2); // the first shown one after it
    HideWorkbook(2);
    EXPECT_EQ(CurrentBook, 0); // none after it: the nearest before
    HideWorkbook(0);
    EXPECT_EQ(CurrentBook, -1);
    EXPECT_EQ(ActiveGrid(), nullptr);
    EXPECT_TRUE(CanUnhideWorkbook());
    EXPECT_FALSE(CanHideWorkbook());
    Pump(); // the empty window paints
    UnhideWorkbook(2);
    EXPECT_EQ(CurrentBook, 2);
    EXPECT_EQ(OpenWorkbooks.data[2]->windowState, u32(WindowShown));
}

TEST_F(Menus, HideAndUnhideCommandsPushTheirUndoRecords) {
    OpenThreeWorkbooks();
    ActivateWorkbook(1);
    // Empties the stack so that the counts and indexes below refer to records made by this test:
    // 62 for the hide at index 0 and 63 for the unhide at index 1.
    ClearUndoStack();
    ASSERT_TRUE(RunCommand(419));
    EXPECT_EQ(CurrentBook, 2);
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, 62);
    EXPECT_EQ(UndoStack.data[0]->book, 1);

    // The Unhide dialog lists the hidden workbook; OK unhides the choice.
    DialogScript script;
    DialogAction pick{};
    pick.kind = kDlgSelect;
    pick.id = kUnhideList;
    // A row of the dialog's list, not a workbook index. Workbook 1 is the only hidden one, so it
    // stands in row 0.
    pick.value = 0;
    DialogAction ok{};
    ok.kind = kDlgClick;
    ok.id = IDOK;
    script.actions = {pick, ok};
    ScriptedAnswer answer{};
    answer.kind = kModalDialog;
    answer.actions = &script;
    // The dialog runs inside the command, so its answer must be queued before RunCommand. The
    // answer holds a pointer to the script, which therefore has to live until the command returns.
    TestPushAnswerFull(answer);
    ASSERT_TRUE(RunCommand(420));
    EXPECT_EQ(CurrentBook, 1);
    EXPECT_EQ(OpenWorkbooks.data[1]->windowState, u32(WindowShown));
    ASSERT_EQ(UndoStack.count, 2);
    EXPECT_EQ(UndoStack.data[1]->code, 63);
    // Undo of the unhide hides it again; undo of the hide shows it again.
    ASSERT_TRUE(RunCommand(130));
    EXPECT_EQ(OpenWorkbooks.data[1]->windowState, u32(WindowHidden));
    EXPECT_EQ(CurrentBook, 2);
    ASSERT_TRUE(RunCommand(130));
    EXPECT_EQ(OpenWorkbooks.data[1]->windowState, u32(WindowShown));
    EXPECT_EQ(CurrentBook, 1);
    EXPECT_EQ(UndoStack.count, 0);

    // Cancel changes nothing.
    HideWorkbook(1);
    TestPushAnswer(kModalDialog, IDCANCEL);
    RunCommand(420);
    EXPECT_EQ(OpenWorkbooks.data[1]->windowState, u32(WindowHidden));
}

TEST_F(Menus, StatusBarDoubleTapOpensTheFunctionMenu) {
    AppUiState.statusBar.function = 0;
    // Menu results are the function number plus one, because 0 is kept for a dismissed menu.
    // Choosing 7 thus stores 6, and the dismissal further down must leave that 6 in place.
    TestPushAnswer(kModalPopupMenu, 7); // Sum
    NMHDR header{};
    // The notification names the status bar as its sender and a double click as its code, so the
    // message takes the same way through the main window as a real one.
    header.hwndFrom = StatusBar;
    header.code = NM_DBLCLK;
    SendMessageW(MainWindow, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(AppUiState.statusBar.function, 6);
    TestPushAnswer(kModalPopupMenu, 0); // dismissed
    ShowStatusFunctionMenu(POINT{10, 10});
    EXPECT_EQ(AppUiState.statusBar.function, 6);
}

TEST_F(Menus, SheetListOffersOnlyVisibleSheets) {
    AddSheets(2);
    ActiveBook()->sheets.data[1]->hidden = 1;
    // Results are the sheet's index plus one: 2 stands for the hidden sheet 1 and must change
    // nothing, while 3 selects sheet 2. Hidden sheets keep their number, so the choice does not
    // depend on how many are listed.
    TestPushAnswer(kModalPopupMenu, 2); // the hidden sheet has no item
    ShowSheetListMenu(POINT{10, 300});
    EXPECT_EQ(ActiveBook()->activeSheet, 0);
    TestPushAnswer(kModalPopupMenu, 3);
    ShowSheetListMenu(POINT{10, 300});
    EXPECT_EQ(ActiveBook()->activeSheet, 2);
    // A double tap on the tab strip opens the same list.
    ActivateSheet(CurrentBook, 0);
    i32 tabX = -1, tabY = -1;
    // Finds a point on a tab by asking the hit test rather than fixing coordinates that depend on
    // the layout. Rows are tried one by one and columns in steps of 4; the first hit ends both
    // loops, and tabX still at -1 means none was found.
    for (i32 y = 0; y < 400 && tabX < 0; ++y)
        for (i32 x = 0; x < 480 && tabX < 0; x += 4)
            if (HitTestSheetPoint(x, y, nullptr, nullptr) == HitSheetTab) {
                tabX = x;
                tabY = y;
            }
    ASSERT_GE(tabX, 0);
    TestPushAnswer(kModalPopupMenu, 3);
    SendMessageW(MainWindow, WM_LBUTTONDBLCLK, 0, MAKELPARAM(tabX, tabY));
    EXPECT_EQ(ActiveBook()->activeSheet, 2);
    // An answer still waiting would mean that one of the menus never opened, so the sheet could
    // not have been chosen from it.
    EXPECT_EQ(TestPendingAnswers(), 0u);
}

TEST_F(Menus, AutoShapeItemsFormAGridOfImages) {
    HMENU lines = Popup({2, 10, 1, 6, 0});
    ASSERT_EQ(GetMenuItemCount(lines), 6);
    // Items fill columns from top to bottom, with a new column starting at positions 2 and 4. Read
    // across, the rows are 194, 195, 196 and 197, 198, 199, which is why the ids alternate in menu
    // order.
    const UINT ids[6] = {194, 197, 195, 198, 196, 199}; // two rows of three
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GetMenuItemID(lines, i), ids[i]) << i;
        const UINT state = GetMenuState(lines, UINT(i), MF_BYPOSITION);
        EXPECT_NE(state & MF_OWNERDRAW, 0u) << i;
        EXPECT_EQ((state & MF_MENUBREAK) != 0, i == 2 || i == 4) << i;
    }
    EXPECT_EQ(GetMenuItemCount(Popup({2, 10, 1, 6, 6})), 20);
    // Image numbers run on over ids that have no image, so the distance between the two grows: 199
    // is 5, 200 has none and 201 is 6. By 338 the image is 138, not 144. Ids just outside the
    // range, 193 and 339, must give -1.
    struct Case {
        u32 id;
        i32 image;
    } cases[] = {{194, 0}, {199, 5}, {200, -1}, {201, 6}, {211, 15}, {338, 138}, {318, -1}, {339, -1}, {193, -1}};
    for (const Case& c : cases) EXPECT_EQ(AutoShapeImageIndex(c.id), c.image) << c.id;
}

TEST_F(Menus, EveryAutoShapeItemDrawsItsOwnImageAndFramesTheHighlight) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 20;
    // A negative height makes the bitmap top-down, with row 0 at the top.
    info.bmiHeader.biHeight = -20;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(target, nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    const RECT cell{0, 0, 20, 20};
    std::set<std::vector<COLORREF>> images;
    for (UINT id = 194; id <= 338; ++id) {
        if (AutoShapeImageIndex(id) < 0) continue;
        // One bitmap serves all items without being cleared in between, so drawing an item has to
        // paint its own background. Otherwise ink from earlier shapes would pile up and spoil both
        // the comparison and the white corner checked below.
        DrawAutoShapeItem(dc, id, &cell, 0);
        std::vector<COLORREF> image;
        int ink = 0;
        // Reads the 16 by 16 pixels inside the cell, from 1 to 16, and leaves out the outer edge
        // where the highlight frame is drawn. The ink count catches an item drawn blank.
        for (int y = 1; y <= 16; ++y)
            for (int x = 1; x <= 16; ++x) {
                image.push_back(GetPixel(dc, x, y));
                ink += image.back() == RGB(0, 0, 0);
            }
        EXPECT_GT(ink, 0) << id;
        // A set refuses a value it already holds, so a failed insertion means two ids share one
        // picture, as would happen if an image index were off by one.
        if (!images.insert(image).second) ADD_FAILURE() << "same image as another: " << id;
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255)) << id;
    }
    DrawAutoShapeItem(dc, 194, &cell, 1);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(GetPixel(dc, 19, 19), RGB(128, 128, 128));
    // The old bitmap goes back first, because a bitmap must not be deleted while it is selected
    // into a device context.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}

TEST_F(Menus, LanguageCommandSwitchesTheInterfaceWhileTheProgramRuns) {
    NumberFormatArray& formats = ActiveBook()->numberFormats;
    ASSERT_GT(formats.count, 0);
    // A planted text stands in for one cached in the old language. The switch to German must drop
    // it, seen as a null pointer, or cells could go on showing texts of the former language.
    ASSERT_TRUE(SetWideString(&formats.data[0]->displayText, u"cached"));
    ASSERT_TRUE(RunCommand(434)); // position 6: German
    EXPECT_EQ(CurrentLanguage, 9);
    EXPECT_EQ(Text(MainMenu(), 0), u"Datei");
    EXPECT_EQ(formats.data[0]->displayText, nullptr);
    EXPECT_TRUE(Checked(Open({3, 5, 5}), 6));
    // Planted again to tell a real switch from none: choosing the language already in use must
    // leave the cached text where it is.
    ASSERT_TRUE(SetWideString(&formats.data[0]->displayText, u"cached"));
    RunCommand(434); // the current language again: nothing happens
    EXPECT_NE(formats.data[0]->displayText, nullptr);
    RunCommand(443); // position 15: Dutch
    EXPECT_EQ(CurrentLanguage, 6);
    EXPECT_EQ(Text(MainMenu(), 3), u"Opmaak");
    RunCommand(428);
    EXPECT_EQ(Text(MainMenu(), 0), u"File");
}

} // namespace
