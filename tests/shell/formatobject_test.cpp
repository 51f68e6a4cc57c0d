// Format > Drawing / Control / Picture in the running program: the pages by
// object type, the checks of the Colors and Lines, control and Properties
// pages, OK putting the edited copy in place with one undo record, undo
// swapping it back, and Cancel changing nothing.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/dialogcommon.h"
#include "foundation/richtext.h"
#include "model/chart.h"
#include "foundation/memory.h"
#include "foundation/font.h"
#include "drawing/shapeaccessors.h"
#include "grid/drawtools.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/propsheet.h"
#include "shell/commands.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

// Fixture for the Format command on a drawing object. A test adds an object, queues its steps in a
// SheetScript, calls Run, and then reads the result through Live, Prop, Caption or the undo stack.
struct FormatObject : ProgramFixture {
    // Appends an object of the given type, selects it and empties the undo stack, so that records
    // counted later come from the sheet. Ids follow the count before the append: the first object
    // gets shapeId 1025 and objectId 1, the second 1026 and 2.
    DrawingObject* Add(i32 type) {
        SheetGrid* g = ActiveGrid();
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->shapeId = u32(1025 + g->drawingObjects.count);
        o->objectId = g->drawingObjects.count + 1;
        DrawingObjectArrayAppend(&g->drawingObjects, o);
        // Read after the append, so count - 1 is the index of the new object.
        g->selectedObject = g->drawingObjects.count - 1;
        ClearUndoStack();
        return o;
    }
    // Looks the object up in the grid on each call, because OK puts an edited copy in its place
    // and undo swaps it back; a pointer kept from Add need not be the current object after Run.
    // selectedObject must be a valid index here.
    DrawingObject* Live() { return ActiveGrid()->drawingObjects.data[ActiveGrid()->selectedObject]; }
    // The script and the message box answers are queued before the command, since the sheet and
    // its boxes use them up while the command is running. boxes is the number of message boxes the
    // test expects, each answered with OK.
    void Run(SheetScript& s, int boxes = 0) {
        s.Push();
        for (int i = 0; i < boxes; ++i) TestPushAnswer(kModalMessageBox, IDOK);
        RunCommand(390);
        Pump();
    }
    // Returns 0xFFFFFFFF when the shape does not hold the property, so a test can tell a missing
    // property from one stored as zero.
    u32 Prop(u32 id) {
        u32 v = 0;
        return GetShapeProp(Live(), id, &v) ? v : 0xFFFFFFFFu;
    }
    // Searches the log from the newest entry back, so after several runs in one test the latest
    // sheet is the one found, and message boxes logged after it are skipped. Gives an empty string
    // when no sheet was logged.
    std::u16string Caption() {
        for (size_t i = TestLogCount(); i > 0; --i)
            if (TestLogEntry(i - 1)->kind == kModalPropertySheet) return TestLogEntry(i - 1)->caption;
        return u"";
    }
};

// The number of pages a sheet has: the last page index that shows a page.
struct PageCount {
    // Runs inside the open sheet and writes the count through context. The result is 0 if none of
    // the first eight indexes shows a page with control 1068.
    static void Count(HWND sheet, void* context) {
        int* n = static_cast<int*>(context);
        *n = 0;
        for (int i = 0; i < 8; ++i) {
            // A property page gets its window when it is first shown, so each page is made current
            // before its window is asked for.
            SendMessageW(sheet, PSM_SETCURSEL, WPARAM(i), 0);
            HWND page = HWND(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            if (page != nullptr && GetDlgItem(page, 1068) != nullptr) {
                *n = i + 1; // Properties is always the last page
                return;
            }
        }
    }
};

TEST_F(FormatObject, PagesAndCaptionFollowTheObjectType) {
    struct Case {
        i32 type;
        int pages;
        const char16_t* caption;
    } cases[] = {{2, 5, u"Format Drawing"},  {8, 2, u"Format Picture"},  {1, 3, u"Format Drawing"},
                 {11, 4, u"Format Control"}, {17, 3, u"Format Control"}, {7, 4, u"Format Control"}};
    for (const Case& c : cases) {
        Add(c.type);
        // Stays -1 if the callback never ran, which differs from the 0 of a callback that found no
        // page.
        int pages = -1;
        SheetScript s;
        s.Do(kDlgCall, 0);
        // back() is the action that Do has just added, so the callback and its context must be set
        // before another step is queued.
        s.script.actions.back().callback = PageCount::Count;
        s.script.actions.back().context = &pages;
        s.Cancel();
        Run(s);
        EXPECT_EQ(pages, c.pages) << c.type;
        EXPECT_EQ(Caption(), c.caption) << c.type;
    }
}

// Picker value -3 turns the fill off through 447 and leaves the colour in 385 alone. For -1 the
// line colour becomes index 64 and the fill colour index 65. A weight is stored at 12700 per
// point, so 1 gives 12700, while 0.75 is the default and leaves 459 unset.
TEST_F(FormatObject, FillAndLineColoursAndWeight) {
    DrawingObject* o = Add(2);
    SetShapeProp(o, 385, 0x08000000 + 12);
    SetShapeProp(o, 448, 0x08000000 + 10);
    SheetScript s;
    s.Page(2).Pick(1044, -3).Pick(1047, -1).SetText(1049, u"1").Ok();
    Run(s);
    EXPECT_EQ(Prop(447), 0x110000u);
    EXPECT_EQ(Prop(385), 0x08000000u + 12); // the old colour stays
    EXPECT_EQ(Prop(511), 0x80008u);
    EXPECT_EQ(Prop(448), 0x08000000u + 64);
    EXPECT_EQ(Prop(459), 12700u);
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoObjectFormat);
    SheetScript again;
    again.Page(2).Pick(1044, -1).SetText(1049, u"0.75").Ok();
    Run(again);
    EXPECT_EQ(Prop(385), 0x08000000u + 65);
    EXPECT_EQ(Prop(459), 0xFFFFFFFFu);
    // Undoes the second OK, not the first, so the weight goes back to 12700 rather than to unset.
    RunCommand(130);
    Pump();
    EXPECT_EQ(Prop(459), 12700u);
}

// Objects as the drawing tools make them: the Colors and Lines page shows
// the fill and line they really have, and OK on untouched pages leaves the
// object as it was, with no undo record.
TEST_F(FormatObject, OkWithoutAChangeKeepsEveryKindOfObjectAsDrawn) {
    // Kept apart from -1, which is a real picker value in this table. A line or arrow has a Colors
    // and Lines page but no fill to check, so kNoPage stands in its fill column alone.
    constexpr INT_PTR kNoPage = -2;
    struct Case {
        const char* what;
        i32 type;
        u16 tool;
        int colorsPage; // -1 without a Colors and Lines page
        INT_PTR fill, line;
    } cases[] = {
        {"text box", ObjTextBox, 0, 2, 9, -1}, {"rectangle", ObjRectangle, 0, 2, -1, -1},
        {"oval", ObjOval, 0, 2, -1, -1},       {"line", ObjLine, 0, 0, kNoPage, -1},
        {"arrow", ObjShape, 195, 0, kNoPage, -1}, {"picture", ObjPicture, 0, -1, kNoPage, kNoPage},
        {"button", ObjButton, 0, -1, kNoPage, kNoPage},
    };
    for (const Case& c : cases) {
        // Each pass adds to the same sheet, so the object of the pass before is deselected first.
        ActiveGrid()->selectedObject = -1;
        DrawingObject* o = nullptr;
        if (c.type == ObjPicture) {
            o = Add(ObjPicture);
            // The picture is built by Add and not by CreateDrawingObject, so its line setting is
            // put in by hand.
            SetShapeProp(o, PropLineBooleans, 0x80000);
        } else {
            o = CreateDrawingObject({.book = CurrentBook,
                                     .sheet = ActiveBook()->activeSheet,
                                     .type = c.type,
                                     .tool = c.tool,
                                     .anchor = {AnchorCorner{{1, 0}, {1, 0}}, AnchorCorner{{3, 0}, {4, 0}}},
                                     .select = 1});
        }
        ASSERT_NE(o, nullptr) << c.what;
        ClearUndoStack();
        // A snapshot to compare with, taken before the sheet runs because o may be replaced by
        // then. It is a local copy, so the test clears it itself.
        DrawingObject before;
        InitDrawingObject(&before);
        CopyDrawingObject(&before, o);
        SheetScript s;
        size_t fill = 0, line = 0, weight = 0;
        if (c.colorsPage >= 0) {
            s.Page(c.colorsPage);
            // Next gives the slot that the following read will fill, so it must be called just
            // before that read; the slot holds a result once Run has returned.
            fill = s.Next();
            s.ReadPicker(1044);
            line = s.Next();
            s.ReadPicker(1047);
            weight = s.Next();
            s.Text(1049);
        }
        s.Ok();
        Run(s);
        if (c.colorsPage >= 0) {
            if (c.fill != kNoPage) {
                EXPECT_EQ(s.Picked(fill), c.fill) << c.what;
            }
            EXPECT_EQ(s.Picked(line), c.line) << c.what;
            EXPECT_EQ(s.NarrowText(weight), "0.75") << c.what;
        }
        EXPECT_TRUE(DrawingObjectsEqual(Live(), &before)) << c.what;
        EXPECT_EQ(ShapeHasFill(Live()), ShapeHasFill(&before)) << c.what;
        EXPECT_EQ(UndoStack.count, 0) << c.what;
        ClearDrawingObject(&before);
    }
}

// A real change to a drawn text box is one undo record, and undo gives the
// object back exactly as it was drawn.
TEST_F(FormatObject, ANewFillOnADrawnTextBoxUndoesToTheDrawnObject) {
    DrawingObject* o = CreateDrawingObject({.book = CurrentBook,
                                            .sheet = ActiveBook()->activeSheet,
                                            .type = ObjTextBox,
                                            .anchor = {AnchorCorner{{1, 0}, {1, 0}}, AnchorCorner{{3, 0}, {4, 0}}},
                                            .select = 1});
    ASSERT_NE(o, nullptr);
    ClearUndoStack();
    DrawingObject before;
    InitDrawingObject(&before);
    CopyDrawingObject(&before, o);
    SheetScript s;
    s.Page(2).Pick(1044, 12).Pick(1047, -3).Ok();
    Run(s);
    EXPECT_EQ(Prop(PropFillColor), 0x08000000u + 12);
    EXPECT_TRUE(ShapeHasFill(Live()));
    EXPECT_FALSE(ShapeHasLine(Live()));
    // Stops the test here if there is no record, since the undo below needs one.
    ASSERT_EQ(UndoStack.count, 1);
    RunCommand(130);
    Pump();
    EXPECT_TRUE(DrawingObjectsEqual(Live(), &before));
    ClearDrawingObject(&before);
}

// 1585 is one above the upper limit. OK is refused with one message box and the sheet stays open
// with the typed text, which the script reads back before it cancels.
TEST_F(FormatObject, LineWeightIsChecked) {
    Add(2);
    SheetScript s;
    s.Page(2).SetText(1049, u"1585").Ok();
    const size_t kept = s.Next();
    s.Do(kDlgGetText, 1049).Cancel();
    Run(s, 1);
    EXPECT_EQ(LastBox(), u"Line weight must be between 0 and 1584");
    EXPECT_EQ(s.TextOf(kept), u"1585");
    EXPECT_EQ(UndoStack.count, 0);
}

// The first OK has minimum 10 and maximum 5 and is refused. The sheet keeps the 5 typed as
// maximum, so the second OK sees 5 and 5, and equal limits pass. The increment of 50000 is cut to
// 30000 without a message, which is why a single box is expected.
TEST_F(FormatObject, ScrollBarLimits) {
    Add(17);
    SheetScript s;
    s.SetText(1025, u"10").SetText(1027, u"5").Ok();
    s.SetText(1025, u"5").SetText(1029, u"50000").Ok();
    Run(s, 1);
    EXPECT_EQ(LastBox(), u"Maximum must be greater than minimum");
    EXPECT_EQ(Live()->minValue, 5);
    EXPECT_EQ(Live()->maxValue, 5);
    EXPECT_EQ(Live()->increment, 30000);
}

// The line count is cut to 30000 in the same silent way. In the second script 1+2 is refused as a
// reference, but the emptied link in 1015 stays in the open sheet, so once 1013 is emptied too, OK
// clears both formulas.
TEST_F(FormatObject, DropDownLinesAndLinks) {
    Add(20);
    SheetScript s;
    s.SetText(1013, u"A1:A5").SetText(1015, u"B1").SetText(1017, u"50000").Ok();
    Run(s);
    EXPECT_EQ(Live()->dropLines, 30000);
    EXPECT_GT(Live()->formulas[1].tokenBytes, 0);
    EXPECT_GT(Live()->formulas[2].tokenBytes, 0);
    SheetScript clear;
    clear.SetText(1015, u"").SetText(1013, u"1+2").Ok().SetText(1013, u"").Ok();
    Run(clear, 1);
    EXPECT_EQ(LastBox(), u"Reference is not valid");
    EXPECT_EQ(Live()->formulas[1].tokenBytes, 0);
    EXPECT_EQ(Live()->formulas[2].tokenBytes, 0);
}

TEST_F(FormatObject, CheckBoxValueAndShading) {
    Add(11);
    SheetScript s;
    s.SetText(983, u"Agree").Check(987, BST_CHECKED).Check(990, BST_UNCHECKED).Ok();
    Run(s);
    EXPECT_EQ(std::u16string(Live()->text), u"Agree");
    EXPECT_EQ(Live()->value, 2);
    // The field holds the opposite of the box: unchecking 990 sets it to 1.
    EXPECT_EQ(Live()->noThreeD, 1);
}

// OK puts a control's new state to work: the linked cell of a check box
// and a spinner is written, an option button turned on turns the other of
// its group off, a list box without an input range selects nothing and
// takes its page size from its height, and a rectangle given text becomes
// a text box.
TEST_F(FormatObject, OkWritesTheLinkedCellsAndKeepsOptionButtonsExclusive) {
    Add(11);
    SheetScript box;
    box.SetText(989, u"B2").Check(986, BST_CHECKED).Ok();
    Run(box);
    // At and Number count from zero, so B2 is (1, 1), C3 is (2, 2) and D4 is (3, 3).
    ASSERT_NE(At(1, 1), nullptr);
    EXPECT_EQ(At(1, 1)->value.tag, ValBoolean);
    EXPECT_EQ(At(1, 1)->value.boolean, 1);

    Add(16);
    SheetScript spinner;
    spinner.SetText(1023, u"7").SetText(1027, u"100").SetText(1033, u"C3").Ok();
    Run(spinner);
    EXPECT_EQ(Number(2, 2), 7);

    Add(12);
    Add(12)->value = 1;
    // The second Add left button 3 selected, so button 2 is selected by hand. Button 3 starts
    // turned on, which lets the test see it go off.
    ActiveGrid()->selectedObject = 2;
    SheetScript option;
    option.SetText(989, u"D4").Check(986, BST_CHECKED).Ok();
    Run(option);
    EXPECT_EQ(ActiveGrid()->drawingObjects.data[2]->value, 1);
    EXPECT_EQ(ActiveGrid()->drawingObjects.data[3]->value, 0);
    EXPECT_EQ(Number(3, 3), 1); // the first button of the group is on

    DrawingObject* list = Add(18);
    // Starts away from 0, so the 0 checked below must have been written by OK.
    list->selection = 3;
    list->rect = RECT{0, 0, 120, 100};
    SheetScript lines;
    lines.Check(1006, BST_UNCHECKED).Ok();
    Run(lines);
    EXPECT_EQ(Live()->selection, 0);
    EXPECT_GT(Live()->pageChange, 0);

    Add(2);
    SheetScript text;
    text.Page(0).SetText(973, u"Note").Ok();
    Run(text);
    EXPECT_EQ(Live()->objectType, ObjTextBox);
}

// The sheet opens with the keyboard on its page's first field (the text of
// a rectangle), not on OK.
TEST_F(FormatObject, TheSheetOpensWithTheFocusOnThePage) {
    Add(2);
    struct Seen {
        static void Focus(HWND sheet, void* context) {
            // The focused control counts if it lies inside the current page; focus on one of the
            // sheet's own buttons gives -1.
            HWND page = HWND(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            *static_cast<int*>(context) = page != nullptr && IsChild(page, GetFocus()) ? GetDlgCtrlID(GetFocus()) : -1;
        }
    };
    int focused = 0;
    SheetScript s;
    s.Do(kDlgCall, 0);
    s.script.actions.back().callback = Seen::Focus;
    s.script.actions.back().context = &focused;
    s.Cancel();
    Run(s);
    EXPECT_EQ(focused, 973);
}

// The first run reads the default name before typing over it, and the second types that same text
// back. The name then becomes null again instead of a stored copy of the default.
TEST_F(FormatObject, TypingTheDefaultNameLeavesTheObjectUnnamed) {
    Add(2);
    SheetScript s;
    s.Page(4);
    const size_t shown = s.Next();
    s.Do(kDlgGetText, 1068).SetText(1068, u"Box").Check(1065, BST_CHECKED).Ok();
    Run(s);
    ASSERT_NE(Live()->name, nullptr);
    EXPECT_EQ(std::u16string(Live()->name), u"Box");
    EXPECT_EQ(Live()->placement, 3);
    SheetScript back;
    back.Page(4).SetText(1068, s.TextOf(shown).c_str()).Ok();
    Run(back);
    EXPECT_EQ(Live()->name, nullptr);
}

TEST_F(FormatObject, CancelChangesNothing) {
    Add(2);
    SheetScript s;
    s.Page(0).SetText(973, u"changed").Page(2).SetText(1049, u"3").Cancel();
    Run(s);
    EXPECT_EQ(Live()->text, nullptr);
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(FormatObject, TheCellSheetKeepsItsStartPage) {
    // Page 1 is visited below, so a sheet that stored its last page in this shared variable would
    // change the 3.
    FormatSheetStartPage = 3;
    Add(2);
    SheetScript s;
    s.Page(1).Cancel();
    Run(s);
    EXPECT_EQ(FormatSheetStartPage, 3);
}

// The runs start at characters 0 and 10. The new text has three characters, so the run at 10 falls
// away, and the run at 0 covers the whole text: its font 3 moves to fontIndex and no runs remain.
TEST_F(FormatObject, AShorterTextDropsItsLaterRunsAndTheFirstRunBecomesTheFont) {
    DrawingObject* o = Add(6);
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 0, 3);
    TextRunArrayAppendRun(&runs, 10, 4);
    o->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    SheetScript s;
    s.SetText(973, u"abc").Ok();
    Run(s);
    EXPECT_EQ(Live()->fontIndex, 3);
    EXPECT_EQ(Live()->textRuns, nullptr);
    EXPECT_EQ(std::u16string(Live()->text), u"abc");
}

// Text typed in front of a formatted run moves the run with its
// characters; the Font button is there for a text box and opens the Font
// sheet for the selected characters.
TEST_F(FormatObject, TextTypedBeforeARunKeepsTheRunOnItsCharacters) {
    DrawingObject* o = Add(6);
    SetWideString(&o->text, u"abcdef");
    // A new font is added at the end of the table, so its index is the count before InternFont.
    // The assertion below also shows that no equal font was there already.
    const i32 bold = i32(ActiveBook()->fonts.count);
    Font f{};
    CopyFont(&f, ActiveBook()->fonts.data[0]);
    SetFontBold(&f, 1);
    ASSERT_EQ(InternFont(CurrentBook, &f), bold);
    ClearFont(&f);
    TextRunArray runs{};
    TextRunArrayAppendRun(&runs, 3, bold);
    o->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    struct Probe {
        bool fontShown = false;
    } probe;
    SheetScript s;
    s.Call(
        [](HWND sheet, void* context) {
            HWND page = HWND(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            static_cast<Probe*>(context)->fontShown = IsWindowVisible(GetDlgItem(page, 975)) != 0;
            HWND edit = GetDlgItem(page, 973);
            // Puts the caret before the first character, so the replacement inserts XY as typing
            // would and keeps the old characters. SetText would replace the whole text and not
            // test the shift.
            SendMessageW(edit, EM_SETSEL, 0, 0);
            SendMessageW(edit, EM_REPLACESEL, 1, reinterpret_cast<LPARAM>(u"XY"));
        },
        &probe)
        .Ok();
    Run(s);
    EXPECT_TRUE(probe.fontShown);
    EXPECT_EQ(std::u16string(Live()->text), u"XYabcdef");
    UnpackTextRuns(Live()->textRuns, &runs);
    ASSERT_EQ(runs.count, 1);
    // The run began at 3, and the two characters typed before it move it to 5, still on the letter
    // d.
    EXPECT_EQ(runs.data[0]->position, 5);
    EXPECT_EQ(runs.data[0]->font, bold);
    TextRunArrayClear(&runs, 1);
}

} // namespace
