// The keys of the main window: the Ctrl shortcuts, Delete with undo, the
// date and time keys with a fixed clock, and the sideways page keys.
#include "entry_fixture.h"

#include "foundation/font.h"
#include "foundation/locale.h"
#include "grid/selection.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "shell/commands.h"
#include "shell/openflow.h"
#include "platform/utf8.h"
#include "grid/incelledit.h"
#include <vector>
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "foundation/memory.h"
#include "model/definedname.h"
#include "macro/xlmrunner.h"
#include "platform/control.h"
#include "foundation/records.h"
#include "grid/dropdownlist.h"
#include "grid/objectview.h"
#include "model/drawingobject.h"
#include "model/drawinghelpers.h"
#include "model/tokens.h"
#include "model/validation.h"

namespace {

struct Keys : ProgramFixture {
    bool Bold(i32 row, i32 col) { return IsFontBold(ActiveBook()->fonts.data[FormatOf(row, col)->font]) != 0; }
};

TEST_F(Keys, CtrlShortcutsRunTheirCommands) {
    Type(u"1\r2\r");
    struct Case {
        UINT key;
        bool shift;
        const char* what;
    } cases[] = {
        {'B', false, "bold"},         {'I', false, "italic"},  {'U', false, "underline"}, {'A', false, "all"},
        {VK_SPACE, false, "columns"}, {VK_SPACE, true, "all"}, {'E', false, "edit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectArea(Area{0, 1, 0, 0});
        Key(c.key, c.shift, true);
        const std::string w = c.what;
        const Area s = ActiveGrid()->selection;
        const Font* f0 = ActiveBook()->fonts.data[FormatOf(0, 0)->font];
        const Font* f1 = ActiveBook()->fonts.data[FormatOf(1, 0)->font];
        if (w == "bold") {
            EXPECT_TRUE(IsFontBold(f0) && IsFontBold(f1));
        }
        if (w == "italic") {
            EXPECT_TRUE(IsFontItalic(f0) && IsFontItalic(f1));
        }
        if (w == "underline") {
            EXPECT_TRUE(IsFontUnderlined(f0) && IsFontUnderlined(f1));
        }
        if (w == "all") {
            EXPECT_TRUE(s.firstRow == 0 && s.lastRow == MaxRow && s.firstColumn == 0 && s.lastColumn == MaxColumn);
        }
        if (w == "columns") {
            EXPECT_TRUE(s.firstRow == 0 && s.lastRow == MaxRow && s.lastColumn == 0);
        }
        if (w == "edit") {
            EXPECT_EQ(AppUiState.cellEditMode, 2);
            EXPECT_EQ(Bar(), u"1");
            Key(VK_ESCAPE);
        }
    }
    // Bold follows the active cell: once bold, the switch clears it over
    // the whole selection; Ctrl+Z takes that back.
    SelectArea(Area{0, 1, 0, 0});
    Key('B', false, true);
    EXPECT_FALSE(Bold(0, 0));
    EXPECT_FALSE(Bold(1, 0));
    Key('Z', false, true);
    EXPECT_TRUE(Bold(0, 0));
    EXPECT_TRUE(Bold(1, 0));
    // Ctrl+minus asks how to delete the cells; Cancel changes nothing.
    const i32 records = UndoStack.count;
    TestPushAnswer(kModalDialog, IDCANCEL);
    Key(189, false, true);
    EXPECT_EQ(TestPendingAnswers(), 0u);
    EXPECT_EQ(UndoStack.count, records);
    EXPECT_EQ(Number(0, 0), 1);
}

TEST_F(Keys, CtrlPageKeysSwitchSheetsAndAltPageKeysMoveSideways) {
    const i32 first = ActiveBook()->activeSheet;
    ASSERT_GE(InsertSheetInCurrentBook(first + 1, u"Second", 16, 0, 0), 0);
    ActivateSheet(CurrentBook, first);
    ASSERT_EQ(ActiveBook()->activeSheet, first);
    Key(VK_NEXT, false, true);
    EXPECT_EQ(ActiveBook()->activeSheet, first + 1);
    Key(VK_PRIOR, false, true);
    EXPECT_EQ(ActiveBook()->activeSheet, first);
    Key(VK_PRIOR, false, true);
    EXPECT_EQ(ActiveBook()->activeSheet, first);

    Select(0, 0);
    const Area view = ActiveGrid()->visibleArea;
    const i32 page = view.lastColumn - view.firstColumn;
    ASSERT_GT(page, 0);
    SendMessageW(MainWindow, WM_KEYDOWN, VK_NEXT, LPARAM(1) << 29);
    Pump();
    EXPECT_EQ(Active().column, page);
    EXPECT_EQ(ActiveGrid()->visibleArea.firstColumn, view.firstColumn + page);
    SendMessageW(MainWindow, WM_KEYDOWN, VK_PRIOR, LPARAM(1) << 29);
    Pump();
    EXPECT_EQ(Active().column, 0);
    EXPECT_EQ(ActiveGrid()->visibleArea.firstColumn, 0);
}

TEST_F(Keys, DeleteClearsContentsKeepingFormatsAndUndoPutsThemBack) {
    Type(u"10%\r=A1*2\r");
    SelectArea(Area{0, 2, 0, 0});
    Key(VK_DELETE);
    EXPECT_TRUE(Empty(0, 0));
    EXPECT_TRUE(Empty(1, 0));
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_EQ(FormatOf(0, 0)->numberFormat, 9u); // the cell stays with its format
    ASSERT_GE(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[UndoStack.count - 1]->code, UndoClear);
    Key('Z', false, true);
    EXPECT_DOUBLE_EQ(Number(0, 0), 0.1);
    ASSERT_NE(At(1, 0), nullptr);
    EXPECT_TRUE(CellHasFormula(At(1, 0)));
    EXPECT_DOUBLE_EQ(Number(1, 0), 0.2);
}

TEST_F(Keys, DateAndTimeKeysTypeTheClockIntoTheEntry) {
    PlatformPinLocalTimeOffset(0);
    PlatformPinClockUtc(2026, 3, 7, 9, 5, 30);
    DateSeparator = u'/';
    TimeSeparator = u':';
    DateOrder = 0;
    Key(186, false, true);
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    EXPECT_EQ(Bar(), u"3/7/26");
    // A second press types at the caret of the open edit.
    Type(u" ");
    Key(186, true, true);
    EXPECT_EQ(Bar(), u"3/7/26 09:05:30");
    Key(VK_ESCAPE);
    Key(190, false, true);
    EXPECT_EQ(Bar(), u"09:05:30");
    Key(VK_RETURN);
    EXPECT_NEAR(Number(0, 0), (9 * 3600 + 5 * 60 + 30) / 86400.0, 1e-9);
    Select(1, 0);
    Key(188, false, true);
    Key(VK_RETURN);
    EXPECT_EQ(Number(1, 0), 46088); // 7 March 2026
    // On a protected sheet the key is not offered; the command itself
    // refuses a locked cell with the message.
    SetSheetProtected(ActiveSheetOf(ActiveBook()), 1);
    Select(2, 0);
    Key(186, false, true);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(Boxes(), 0u);
    TestPushAnswer(kModalMessageBox, IDOK);
    RunCommand(174);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    EXPECT_EQ(LastBox(), u"Cell is protected.\nUnprotect sheet first.");
}

} // namespace

namespace {

TEST_F(Keys, TheInCellCaretBlinksOnTimerEight) {
    AppUiState.appOptionFlags &= ~OptionNoEditInCell;
    PlatformPinClockUtc(2026, 3, 7, 9, 0, 0);
    Type(u"ab");
    ASSERT_EQ(AppUiState.editInCell, 1u);
    const RECT caret = InCellCaretRect();
    ASSERT_FALSE(IsRectEmpty(&caret));
    const int x = caret.left, y = (caret.top + caret.bottom) / 2;
    const u32 shown = TestScreenPixel(x, y);
    EXPECT_LT(shown & 0xFF, 0x60u);
    u32 seen[3];
    for (u32& p : seen) {
        PlatformAdvanceClock(600);
        Pump();
        p = TestScreenPixel(x, y);
    }
    EXPECT_GT(seen[0] & 0xFF, 0xA0u); // hidden
    EXPECT_LT(seen[1] & 0xFF, 0x60u); // shown again
    EXPECT_GT(seen[2] & 0xFF, 0xA0u);
    // A selection stops the blinking.
    SendMessageW(FormulaBarEdit, EM_SETSEL, 0, 2);
    Pump();
    PlatformAdvanceClock(600);
    Pump();
    const u32 still = TestScreenPixel(x, y);
    PlatformAdvanceClock(600);
    Pump();
    EXPECT_EQ(TestScreenPixel(x, y), still);
    Key(VK_ESCAPE);
}

} // namespace

namespace {

std::vector<std::pair<i32, i32>> MacroCellsRun;
i32 RecordMacroCell(const TokenArray*, CellValue* result, const EvalContext* ctx) {
    MacroCellsRun.push_back({ctx->row, ctx->column});
    SetFlowSignal(result, {.kind = FlowReturn});
    return 1;
}

TEST_F(Keys, AMacroShortcutKeyGoesBeforeTheBuiltInShortcut) {
    Workbook* b = ActiveBook();
    const i32 first = b->activeSheet;
    ASSERT_GE(InsertSheetInCurrentBook(first + 1, u"Macro1", SheetMacro, 0, 0), 0);
    ActivateSheet(CurrentBook, first);
    SheetGrid* macro = SheetGridOf(SheetAt(CurrentBook, first + 1));
    TokenArray t{};
    CompileFormula({0, CurrentBook, first + 1, 2, 1, 1}, u"=0", 'V', &t);
    SetCellFormula(GetOrInsertCell(macro, 2, 1), &t);
    ByteBufClear(&t.bytes, 1);
    DefinedName* name = NewDefinedName();
    SetWideString(&name->name, u"Run");
    name->flags = NameCommand;
    name->shortcut = u'c';
    CompileFormula({0, CurrentBook, first, 0, 0, 1}, u"=Macro1!$B$3", 'R', &name->formula);
    ASSERT_GT(name->formula.tokenBytes, 0);
    GrowArrayAppend(&b->names, name);

    XlmEvaluateCell = RecordMacroCell;
    MacroCellsRun.clear();
    Key('C', false, true);
    XlmEvaluateCell = CheckEvalStackThenEvaluate;
    ASSERT_EQ(MacroCellsRun.size(), 1u);
    EXPECT_EQ(MacroCellsRun[0], std::make_pair(2, 1));
    // Without the command flag the name is no shortcut.
    name->flags = 0;
    XlmEvaluateCell = RecordMacroCell;
    MacroCellsRun.clear();
    Key('C', false, true);
    XlmEvaluateCell = CheckEvalStackThenEvaluate;
    EXPECT_TRUE(MacroCellsRun.empty());
}

// The platform makes characters of Ctrl chords (Ctrl+H a Backspace, Ctrl+I a
// Tab, Ctrl+M a carriage return); none of them may reach the grid, even
// when Ctrl is up by the time the character arrives after a dialog.
TEST_F(Keys, ACtrlChordNeverReachesTheCellAsACharacter) {
    Type(u"keep\r");
    struct Case {
        UINT key;
        bool dialog;
        const char* what;
    } cases[] = {{'H', true, "replace"}, {'I', false, "italic"}, {'M', false, "no command"}, {'J', false, "line feed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(0, 0);
        if (c.dialog) TestPushAnswer(kModalDialog, IDCANCEL);
        Key(c.key, false, true);
        EXPECT_EQ(AppUiState.cellEditMode, 0);
        EXPECT_EQ(Active().row, 0);
        EXPECT_EQ(Active().column, 0);
        Key(VK_RETURN);
        EXPECT_EQ(Text(0, 0), u"keep");
    }
    // A Backspace of its own still starts the empty entry that clears.
    Select(0, 0);
    Key(VK_BACK);
    EXPECT_EQ(AppUiState.cellEditMode, 1);
    Key(VK_RETURN);
    EXPECT_TRUE(Empty(0, 0));
}

// The list-validation arrow of A1 with the items red, green and blue, its
// list opened.
void OpenColourList() {
    DataValidation* v = NewDataValidation();
    v->rule.type = ValidateList;
    v->rule.explicitList = 1;
    const char16_t items[] = {u'r', u'e', u'd', 0, u'g', u'r', u'e', u'e', u'n', 0, u'b', u'l', u'u', u'e'};
    ByteBuf buf{};
    TokAppendString(&buf, items, 0, 14);
    v->rule.formula1.bytes = buf;
    v->rule.formula1.tokenBytes = buf.count;
    Area a{0, 0, 0, 0};
    AreaArrayAppendCopy(&v->areas, &a);
    SheetGrid* g = ActiveGrid();
    GrowArrayAppend(&g->validations, v);
    RefreshDrawingObjects();
    i32 arrow = -1;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (u32(g->drawingObjects.data[i]->objectId) == g->dropDownObject) arrow = i;
    ASSERT_GE(arrow, 0);
    const RECT button{100, 60, 116, 76};
    OpenValidationList(CurrentBook, ActiveBook()->activeSheet, arrow, &button);
    ASSERT_EQ(OpenDropDown.items.count, 3);
}

TEST_F(Keys, AnOpenDropDownListTakesTheArrowsEnterAndEscape) {
    Select(0, 0);
    OpenColourList();
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(OpenDropDown.hovered, 1);
    EXPECT_EQ(Active().row, 0); // the active cell stays
    Key(VK_RETURN);
    EXPECT_EQ(OpenDropDown.objectIndex, -1);
    EXPECT_EQ(Text(0, 0), u"green");
    EXPECT_EQ(Active().row, 0);

    OpenColourList();
    EXPECT_EQ(OpenDropDown.hovered, 1); // the cell's own item
    Key(VK_END);
    EXPECT_EQ(OpenDropDown.hovered, 2);
    Key(VK_ESCAPE);
    EXPECT_EQ(OpenDropDown.objectIndex, -1);
    EXPECT_EQ(Text(0, 0), u"green");
    EXPECT_EQ(AppUiState.cellEditMode, 0);
}

// With a shape selected, Tab and Shift+Tab step through the shapes (past a
// hidden one), Shift+Space selects no rows, Delete deletes the shape
// with undo, and Escape deselects.
TEST_F(Keys, WithAShapeSelectedTheKeysActOnTheShapes) {
    SheetGrid* g = ActiveGrid();
    for (i32 i = 0; i < 3; ++i) {
        DrawingObject* shape = NewDrawingObject();
        shape->objectType = ObjRectangle;
        ASSERT_GE(AddDrawingObject(CurrentBook, ActiveBook()->activeSheet, shape, 0), 0);
    }
    SetShapeProp(g->drawingObjects.data[1], PropGroupBooleans, GroupHidden);
    ASSERT_TRUE(IsDrawingObjectHidden(g->drawingObjects.data[1]));
    Select(3, 3);
    g->selectedObject = 0;
    Key(VK_TAB);
    EXPECT_EQ(g->selectedObject, 2);
    Key(VK_TAB);
    EXPECT_EQ(g->selectedObject, 0); // around, past the hidden one
    Key(VK_TAB, true);
    EXPECT_EQ(g->selectedObject, 2);
    EXPECT_EQ(Active().column, 3);
    Key(VK_SPACE, true); // a space like any other character, no rows
    EXPECT_EQ(g->selection.lastColumn, 3);
    Key(VK_ESCAPE);
    EXPECT_EQ(AppUiState.cellEditMode, 0);
    SetFocus(MainWindow);
    g->selectedObject = 2;

    const u32 id = g->drawingObjects.data[2]->shapeId;
    Key(VK_DELETE);
    ASSERT_EQ(g->drawingObjects.count, 2);
    EXPECT_EQ(g->selectedObject, -1);
    Key('Z', false, true);
    ASSERT_EQ(g->drawingObjects.count, 3);
    EXPECT_EQ(g->drawingObjects.data[2]->shapeId, id);

    g->selectedObject = 0;
    Key(VK_ESCAPE);
    EXPECT_EQ(g->selectedObject, -1);
}

// Ctrl+End, and Enter in END mode, in peer A's OpenDocument file of one
// workbook: the last cell with content (a merged area counts) and its
// column, where the formatting the peer gives every column is no content.
TEST_F(Keys, CtrlEndAndEndEnterInAPeersOpenDocumentFile) {
    std::string path = std::string(GM_SOURCE_DIR) + "/tests/data/peers/peer_a.ods";
    for (char& ch : path)
        if (ch == '/') ch = '\\';
    ASSERT_EQ(OpenWorkbookFile(Utf8ToUtf16(path).c_str(), 0, 1, 1, 0, nullptr), 1);
    struct Case {
        const char* sheet;
        CellPos end;
    } cases[] = {{"Plain", {6, 2}}, {"Calc", {7, 3}}, {"Notes", {4, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const Workbook* b = ActiveBook();
        i32 sheet = -1;
        for (i32 i = 0; i < b->sheets.count; ++i)
            if (Utf16ToUtf8(b->sheets.data[i]->name) == c.sheet) sheet = i;
        ASSERT_GE(sheet, 0);
        ActivateSheet(CurrentBook, sheet);
        Select(3, 0);
        Key(VK_END, false, true);
        EXPECT_EQ(Active().row, c.end.row);
        EXPECT_EQ(Active().column, c.end.column);
        Select(2, 0);
        Key(VK_END);
        Key(VK_RETURN);
        EXPECT_EQ(Active().row, 2);
        EXPECT_EQ(Active().column, c.end.column);
    }
}

} // namespace
