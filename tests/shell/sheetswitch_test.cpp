// Every way of switching sheets tells the sheet left and the sheet entered
// (and, across workbooks, the workbooks); the switch ends the END mode and
// closes the comment editor, keeping its text.
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "grid/commenteditor.h"
#include "grid/commentwindow.h"
#include "grid/gridlayout.h"
#include "grid/panegeometry.h"
#include "grid/selection.h"
#include "grid/sheettabs.h"
#include "model/drawinghelpers.h"
#include "model/eventsink.h"
#include "model/sheet.h"
#include "model/sheetinsert.h"
#include "model/sheetlists.h"
#include "model/tokens.h"
#include "model/validation.h"
#include "shell/commands.h"
#include "shell/hyperlinkfollow.h"
#include "shell/shell.h"
#include "platform/statusbar.h"

namespace {

// Log shared by the hooks set in SetUp and the tests. The hooks append in call order, so a test
// can check the order of events as well as their number. It is a global because the hooks are
// lambdas that capture nothing. Each test that reads it clears it just before the action it
// measures.
std::vector<std::string> Events;

// Each UTF-16 unit is cut to one char, so ASCII text alone comes through unchanged. A null pointer
// gives an empty string.
std::string Narrow(const char16_t* text) {
    std::string s;
    for (const char16_t* p = text; p != nullptr && *p != 0; ++p) s.push_back(char(*p));
    return s;
}

struct SheetSwitch : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the set-up would go on with a program that did not start.
        if (HasFatalFailure()) return;
        ASSERT_GE(InsertSheetInCurrentBook(1, u"Second", SheetWorksheet, 0, 0), 0);
        // The tests start on sheet 0, with "Second" at index 1. Switching and pumping before the
        // hooks are set keeps the set-up's own switch out of the log.
        ActivateSheet(CurrentBook, 0);
        Pump();
        // The whole sink is copied first. Four hooks are replaced below and the others stay as
        // they were.
        saved = MacroEvents;
        MacroEvents.FireSheetActivate = [](Workbook*, Sheet* s) { Events.push_back("activate " + Narrow(s->name)); };
        MacroEvents.FireSheetDeactivate = [](Workbook*, Sheet* s) { Events.push_back("leave " + Narrow(s->name)); };
        MacroEvents.RunEventProcedure = [](i32, const char16_t*, const char16_t* procedure, const MacroEventArgs&) {
            Events.push_back(Narrow(procedure));
        };
        MacroEvents.FireSheetSelectionChange = [] { Events.push_back("selection"); };
        Events.clear();
    }
    // The hooks go back before the base tears the program down, so its closing events do not reach
    // the log.
    void TearDown() override {
        MacroEvents = saved;
        ProgramFixture::TearDown();
    }
    // A tap on the tab of the sheet, never where the last one was (that
    // would be a double tap, which lists the sheets).
    void TapTab(i32 sheet) {
        // The offset alternates between 3 and 9 pixels and is shared with TapCell. It starts at 3,
        // so the first tap uses 9, the next 3.
        offset = offset == 3 ? 9 : 3;
        const i32 y = (Layout.cellsBottom + Layout.stripBottom) / 2;
        // Scans from the left for the first pixel that the hit test gives to this sheet, which is
        // the left end of the visible tab, and taps offset pixels further in. No tab width is
        // assumed, except that the tab is wider than 9 pixels.
        for (i32 x = Layout.tabsLeft; x < Layout.tabsRight; ++x) {
            i32 hit = -1;
            if (HitTestSheetTab(x, y, &hit) && hit == sheet) {
                TestTap(x + offset, y);
                Pump();
                return;
            }
        }
        ADD_FAILURE() << "no tab for sheet " << sheet;
    }
    void TapCell(i32 row, i32 col) {
        const RECT r = CellClientRect(row, col);
        offset = offset == 3 ? 9 : 3;
        TestTap(r.left + offset, (r.top + r.bottom) / 2);
        Pump();
    }
    std::string Names() { return Narrow(ActiveSheetOf(ActiveBook())->name); }
    MacroEventSink saved{};
    i32 offset = 3;
};

TEST_F(SheetSwitch, EachWayOfSwitchingRaisesTheSheetEvents) {
    const std::string first = Names();
    struct Case {
        const char* way;
        void (*act)(SheetSwitch*);
        bool toSecond;
    } cases[] = {
        {"tab", [](SheetSwitch* t) { t->TapTab(1); }, true},
        {"tab back", [](SheetSwitch* t) { t->TapTab(0); }, false},
        {"Ctrl+PgDn", [](SheetSwitch* t) { t->Key(VK_NEXT, false, true); }, true},
        {"Ctrl+PgUp", [](SheetSwitch* t) { t->Key(VK_PRIOR, false, true); }, false},
        {"spinner",
         [](SheetSwitch* t) {
             // The spinner's position counts from 1: position 2 activates the sheet at index 1.
             SendMessageW(MainWindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), LPARAM(SheetSpinner));
             t->Pump();
         },
         true},
        {"go to", [](SheetSwitch*) { GoToLocationText(u"Sheet1!B2"); }, false},
    };
    // The rows form a chain: each starts on the sheet the row before it left active, so they
    // cannot be reordered freely. The Go To row names Sheet1 outright and needs the first sheet to
    // bear that name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Events.clear();
        const std::string from = Names();
        c.act(this);
        const std::string to = Names();
        EXPECT_EQ(to, c.toSecond ? "Second" : first);
        // The whole log is compared, so a stray selection event or a second activation fails the
        // row too.
        EXPECT_EQ(Events, (std::vector<std::string>{"leave " + from, "activate " + to}));
    }
    // The active sheet again: nothing is raised.
    Events.clear();
    TapTab(0);
    EXPECT_TRUE(Events.empty());
}

TEST_F(SheetSwitch, TheSwitchEndsTheEndModeAndKeepsTheCommentTyped) {
    const auto indicator = [] {
        char16_t text[16] = {};
        // SB_GETTEXTW takes no buffer size, so the text of part 2 must fit the 16 units.
        SendMessageW(StatusBar, SB_GETTEXTW, 2, reinterpret_cast<LPARAM>(text));
        return Narrow(text);
    };
    Key(VK_END);
    EXPECT_EQ(indicator(), "END");
    Key(VK_NEXT, false, true);
    EXPECT_EQ(AppUiState.endKeyMode, 0u);
    EXPECT_EQ(indicator(), "");
    // Opening an edit ends it too.
    Key(VK_END);
    Key(VK_F2);
    EXPECT_EQ(indicator(), "");
    Key(VK_ESCAPE);
    SetFocus(MainWindow);
    // Ctrl+PgDn left the second sheet active. The comment has to belong to sheet 0, so that the
    // spinner really leaves its sheet.
    ActivateSheet(CurrentBook, 0);
    Select(1, 1);
    OpenCommentEditor();
    ASSERT_NE(CommentEditor, nullptr);
    HWND edit = GetDlgItem(CommentEditor, 1);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    // The text goes straight into the edit control and nothing here commits it; the switch alone
    // can store it in the note.
    SetWindowTextW(edit, u"kept");
    SendMessageW(MainWindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), LPARAM(SheetSpinner));
    Pump();
    EXPECT_EQ(ActiveBook()->activeSheet, 1);
    EXPECT_EQ(CommentEditor, nullptr);
    ActivateSheet(CurrentBook, 0);
    const DrawingObject* note = FindCommentShape(ActiveGrid(), 1, 1);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Narrow(note->text), "kept");
}

// The sheet entered shows the list arrow of its active cell's validation
// at once, without a tap on the cell first.
TEST_F(SheetSwitch, TheSheetEnteredShowsItsActiveCellsListArrow) {
    SheetGrid* second = SheetGridOf(SheetAt(CurrentBook, 1));
    DataValidation* v = NewDataValidation();
    v->rule.type = ValidateList;
    v->rule.explicitList = 1;
    // The list items are separated by a zero unit, so the length 3 is passed; reading up to a
    // terminator would stop after "a".
    const char16_t items[] = {u'a', 0, u'b'};
    ByteBuf buf{};
    TokAppendString(&buf, items, 0, 3);
    v->rule.formula1.bytes = buf;
    v->rule.formula1.tokenBytes = buf.count;
    Area a{0, 0, 0, 0};
    AreaArrayAppendCopy(&v->areas, &a);
    GrowArrayAppend(&second->validations, v);
    // The grid has no arrow before the switch, so the check after the tap shows that entering the
    // sheet made it.
    EXPECT_EQ(second->dropDownObject, 0u);
    TapTab(1);
    EXPECT_NE(second->dropDownObject, 0u);
}

TEST_F(SheetSwitch, ASwitchToAnotherWorkbookRaisesItsEventsAndRetitlesTheWindow) {
    const i32 first = CurrentBook;
    char16_t title[128] = {};
    GetWindowTextW(MainWindow, title, 128);
    const std::string before = Narrow(title);
    RunCommand(110); // File > New
    Pump();
    const i32 second = CurrentBook;
    ASSERT_NE(second, first);
    GetWindowTextW(MainWindow, title, 128);
    const std::string secondTitle = Narrow(title);
    // If both workbooks had the same title, the comparison after the switch would prove nothing.
    ASSERT_NE(secondTitle, before);
    Events.clear();
    AppUiState.cellEditMode = 0;
    ActivateSheet(first, 1);
    EXPECT_EQ(CurrentBook, first);
    EXPECT_EQ(ActiveBook()->activeSheet, 1);
    GetWindowTextW(MainWindow, title, 128);
    EXPECT_EQ(Narrow(title), before);
    ASSERT_EQ(Events.size(), 4u);
    // Only the start is compared, as the test does not fix the name of the new workbook's sheet.
    EXPECT_EQ(Events[0].rfind("leave ", 0), 0u);
    EXPECT_EQ(Events[1], "Workbook_Deactivate");
    EXPECT_EQ(Events[2], "Workbook_Activate");
    EXPECT_EQ(Events[3], "activate Second");
}

// The selection change is raised once for each change the user makes, by
// a tap, a key or Go To, and not when the selection stays as it was.
TEST_F(SheetSwitch, EveryChangeOfTheSelectionRaisesTheSelectionChange) {
    Select(0, 0);
    struct Case {
        const char* way;
        void (*act)(SheetSwitch*);
        size_t raised;
    } cases[] = {
        {"tap", [](SheetSwitch* t) { t->TapCell(2, 1); }, 1},
        {"tap on the same cell", [](SheetSwitch* t) { t->TapCell(2, 1); }, 0},
        {"arrow", [](SheetSwitch* t) { t->Key(VK_DOWN); }, 1},
        {"enter", [](SheetSwitch* t) { t->Key(VK_RETURN); }, 1},
        {"typed entry and enter",
         [](SheetSwitch* t) {
             t->Type(u"5");
             t->Key(VK_RETURN);
         },
         1},
        {"shift arrow", [](SheetSwitch* t) { t->Key(VK_RIGHT, true); }, 1},
        {"enter within the selection", [](SheetSwitch* t) { t->Key(VK_RETURN); }, 0},
        {"go to",
         [](SheetSwitch* t) {
             t->Field(712, u"D9");
             t->Key('G', false, true);
         },
         1},
        {"home at the start", [](SheetSwitch* t) { t->Key(VK_HOME, false, true); }, 1},
        {"home again", [](SheetSwitch* t) { t->Key(VK_HOME, false, true); }, 0},
    };
    // Each row goes on from the selection left by the last. Shift+Right widens it to two cells, so
    // the Enter after it moves within the selection and raises nothing. The expected log is
    // c.raised copies of "selection", or an empty list for 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Events.clear();
        c.act(this);
        EXPECT_EQ(Events, std::vector<std::string>(c.raised, "selection"));
    }
}

} // namespace
