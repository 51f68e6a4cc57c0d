// The sheet's drop-down list: where it opens, what it lists for a list
// validation, an AutoFilter column and a form drop-down, and what choosing
// an item does.
#include <gtest/gtest.h>

#include <string>

#include "drawing/shapeaccessors.h"
#include "editing/autofilter.h"
#include "editing/storecell.h"
#include "formula/compiler.h"
#include "foundation/records.h"
#include "grid/dropdownlist.h"
#include "platform/keyboard.h"
#include "grid/inputtip.h"
#include "grid/objectview.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/validation.h"
#include "tests/grid/grid_fixture.h"

namespace {

// Shared set-up for the list tests. The host callbacks are saved before each test and installed
// again afterwards, so a test may swap in its own dialogs. Tests go through one path: add a
// validation, open the list against a button rectangle, let go of the opening press, then tap a
// line and look at the cell, the undo stack and OpenDropDown.
class DropDownList : public GridFixture {
  protected:
    void SetUp() override {
        GridFixture::SetUp();
        saved = Host;
        Paint();
    }
    void TearDown() override {
        // The list is closed and the undo stack emptied first, while the sheet they refer to is
        // still there; the base fixture goes last.
        CloseControlDropDown();
        ClearUndoStack();
        InstallAppHost(saved);
        GridFixture::TearDown();
    }

    // A list validation on B2 whose explicit entries are given.
    void AddExplicitList(const std::u16string& entries) {
        DataValidation* v = NewDataValidation();
        v->rule.type = ValidateList;
        v->rule.explicitList = 1;
        TokenArray* t = &v->rule.formula1;
        // The entries are written by hand as one string token: the token byte, a 16-bit length and
        // the UTF-16 units, low byte first. Entries are separated by a zero character inside the
        // string, so "a", zero, "b" has length 3 and takes 1 + 2 + 6 = 9 bytes.
        ByteBufAppendByte(&t->bytes, tStr);
        ByteBufAppendByte(&t->bytes, u8(entries.size() & 0xFF));
        ByteBufAppendByte(&t->bytes, u8(entries.size() >> 8));
        for (char16_t c : entries) {
            ByteBufAppendByte(&t->bytes, u8(c & 0xFF));
            ByteBufAppendByte(&t->bytes, u8(c >> 8));
        }
        // The bytes were appended directly to the buffer, so the token length has to be set from
        // their count here.
        t->tokenBytes = t->bytes.count;
        AddRule(v);
    }
    void AddRangeList(const char16_t* formula) {
        DataValidation* v = NewDataValidation();
        v->rule.type = ValidateList;
        CompileFormula({0, 0, 0, 0, 0, 1}, formula, 'R', &v->rule.formula1);
        AddRule(v);
    }
    void AddRule(DataValidation* v) {
        // Areas run first row, last row, first column, last column, from zero, so 1, 1, 1, 1 is
        // B2. The block comes from the heap because the validation keeps pointers to its areas.
        Area* a = nullptr;
        AllocZeroed(&a, sizeof(Area));
        *a = Area{1, 1, 1, 1};
        GrowArrayAppend(&v->areas, a);
        GrowArrayAppend(&Grid()->validations, v);
        // The active cell is put on B2 before the refresh; after it the tests find the arrow
        // object, or the input tip, for that cell.
        Grid()->activeCell = CellPos{1, 1};
        Grid()->selection = Area{1, 1, 1, 1};
        RefreshDrawingObjects();
    }
    // The sheet remembers its arrow by object id while the open calls take an index, so the id is
    // looked up again at each use. Gives -1 when no object has it.
    i32 ArrowIndex() {
        for (i32 i = 0; i < Grid()->drawingObjects.count; ++i)
            if (u32(Grid()->drawingObjects.data[i]->objectId) == Grid()->dropDownObject) return i;
        return -1;
    }
    static std::u16string Item(i32 i) { return OpenDropDown.items.data[i]; }
    // A missing cell and a cell that holds no text both give an empty string.
    static std::u16string Text(const Cell* c) {
        return c != nullptr && c->value.tag == ValString ? std::u16string(c->value.text) : u"";
    }
    // A tap on shown line k of the open list: press and release there.
    static void TapLine(i32 k) {
        const RECT inner = DropDownItemArea();
        const POINT p{inner.left + 5, inner.top + k * DropDownItemHeight() + 2};
        DropDownListPress(p);
        DropDownListRelease(p);
    }
    RECT button{100, 60, 116, 76};
    AppHost saved{};
};

TEST_F(DropDownList, AValidationListOfTwentyEntriesShowsEightRowsAndStoresTheChosenText) {
    std::u16string entries;
    for (i32 i = 1; i <= 20; ++i) {
        // The separator goes before every entry but the first. It is added as a counted character
        // because a plain literal would end at the zero.
        if (i > 1) entries.push_back(0);
        entries += u"  item" + std::u16string(1, char16_t(u'A' + i - 1));
    }
    entries += std::u16string(1, 0) + std::u16string(1, 0); // an empty entry is skipped
    AddExplicitList(entries);
    ASSERT_GE(ArrowIndex(), 0);
    // Typed in capitals before the list opens, so that opening has a value to match against
    // "itemC", item 2 from zero.
    PutText(1, 1, u"ITEMC");
    OpenValidationList(CurrentBook, 0, ArrowIndex(), &button);
    ASSERT_EQ(OpenDropDown.items.count, 20);
    EXPECT_EQ(Item(0), u"itemA"); // leading blanks gone
    EXPECT_EQ(OpenDropDown.page, 8);
    EXPECT_EQ(OpenDropDown.hovered, 2); // the cell's text, without regard to case
    EXPECT_EQ(OpenDropDown.listRect.top, button.bottom - 1);
    EXPECT_EQ(OpenDropDown.listRect.right - OpenDropDown.listRect.left, ColumnWidthPixels(CurrentBook, 0, 1) + 16 + 1);
    const RECT inner = DropDownItemArea();
    EXPECT_EQ(OpenDropDown.listRect.right - 1 - inner.right, TwipsToPixelsY(255)); // room for the scroll bar
    EXPECT_EQ(Grid()->drawingObjects.data[ArrowIndex()]->pressedPart, 1);

    // The press that opened the list is let go outside it: the list stays.
    DropDownListRelease(POINT{button.left + 2, button.top + 2});
    EXPECT_EQ(OpenDropDown.objectIndex, ArrowIndex());
    TapLine(4); // the first shown is itemC
    EXPECT_EQ(OpenDropDown.objectIndex, -1);
    EXPECT_EQ(Text(FindCell(Grid(), 1, 1)), u"itemG");
    EXPECT_EQ(UndoStack.count, 1);
    EXPECT_EQ(Grid()->drawingObjects.data[ArrowIndex()]->pressedPart, 0);
}

// The keys move the highlight of the open list (twenty items, eight shown)
// and keep it in view; a list without items highlights nothing.
TEST_F(DropDownList, TheListKeysMoveTheHighlightAndKeepItShown) {
    std::u16string entries;
    for (i32 i = 0; i < 20; ++i) entries += std::u16string(i > 0 ? 1 : 0, 0) + u"e" + char16_t(u'a' + i);
    AddExplicitList(entries);
    OpenValidationList(CurrentBook, 0, ArrowIndex(), &button);
    ASSERT_EQ(OpenDropDown.page, 8);
    // Each row gives the highlight and first line before a key and after it; -1 is no highlight,
    // and the first key then goes to item 0. A page moves by 7, one less than the eight lines: 2
    // becomes 9, and 15 + 7 is held at 19. The first line is at most 20 - 8 = 12. Down from 7
    // gives 8, so the list moves to start at 1. Left and right act as up and down.
    struct Case {
        i32 from, shown;
        UINT key;
        i32 highlighted, firstShown;
    } cases[] = {
        {-1, 0, VK_NEXT, 0, 0},  {2, 2, VK_NEXT, 9, 2},  {15, 12, VK_NEXT, 19, 12}, {19, 12, VK_NEXT, 19, 12},
        {-1, 0, VK_PRIOR, 0, 0}, {9, 2, VK_PRIOR, 2, 2}, {5, 0, VK_PRIOR, 0, 0},    {4, 0, VK_END, 19, 12},
        {19, 12, VK_HOME, 0, 0}, {-1, 0, VK_DOWN, 0, 0}, {7, 0, VK_DOWN, 8, 1},     {19, 12, VK_RIGHT, 19, 12},
        {0, 0, VK_UP, 0, 0},     {-1, 0, VK_LEFT, 0, 0}, {9, 9, VK_UP, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
        // The state is set directly, so no case depends on the one before it.
        OpenDropDown.hovered = c.from;
        OpenDropDown.firstShown = c.shown;
        // The key counts as handled even when the highlight is already at an end and cannot move;
        // F5 below is left to others and gives 0.
        EXPECT_EQ(DropDownListKey(c.key), 1);
        EXPECT_EQ(OpenDropDown.hovered, c.highlighted);
        EXPECT_EQ(OpenDropDown.firstShown, c.firstShown);
    }
    EXPECT_EQ(DropDownListKey(VK_F5), 0);
    CloseControlDropDown();
    // Opened this way the list has no items filled in; the arrow key is still taken but the
    // highlight stays at -1.
    OpenDropDownList(ArrowIndex());
    EXPECT_EQ(DropDownListKey(VK_DOWN), 1);
    EXPECT_EQ(OpenDropDown.hovered, -1);
}

TEST_F(DropDownList, ARangeListCopiesTheSourceValueNotItsFormula) {
    PutText(0, 4, u"red");
    PutText(1, 4, u"green");
    // The formula is calculated before the list opens, because the list shows E3's result and not
    // its text.
    StoreCellText({CurrentBook, 0, 2, 4}, u"=1+1", 0, 0);
    RecalcAfterCellChange(CurrentBook, 0, 2, 4);
    AddRangeList(u"=$E$1:$E$3");
    OpenValidationList(CurrentBook, 0, ArrowIndex(), &button);
    ASSERT_EQ(OpenDropDown.items.count, 3);
    EXPECT_EQ(Item(2), u"2");
    // B2 is still empty and matches no item, so nothing is highlighted.
    EXPECT_EQ(OpenDropDown.hovered, -1);
    EXPECT_EQ(DropDownItemArea().right, OpenDropDown.listRect.right - 1); // no scroll bar
    DropDownListRelease(POINT{0, 0});
    TapLine(2);
    const Cell* c = FindCell(Grid(), 1, 1);
    ASSERT_NE(c, nullptr);
    // The item's text "2" arrives in the cell as the number 2, with no formula tokens.
    EXPECT_EQ(c->value.tag, ValNumber);
    EXPECT_EQ(c->value.number, 2);
    EXPECT_TRUE(CellTokens(c) == nullptr || CellTokens(c)->tokenBytes == 0);
}

TEST_F(DropDownList, ATapOutsideTheListClosesItWithoutAChoice) {
    AddExplicitList(u"a" + std::u16string(1, 0) + u"b");
    OpenValidationList(CurrentBook, 0, ArrowIndex(), &button);
    DropDownListRelease(POINT{0, 0});
    // The press alone closes the list, without waiting for a release. B2 is never created and no
    // undo step is recorded.
    DropDownListPress(POINT{OpenDropDown.listRect.right + 40, OpenDropDown.listRect.bottom + 40});
    EXPECT_EQ(OpenDropDown.objectIndex, -1);
    EXPECT_EQ(FindCell(Grid(), 1, 1), nullptr);
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(DropDownList, HeldBelowTheListTheHighlightStepsDown) {
    std::u16string entries;
    for (i32 i = 0; i < 12; ++i) entries += std::u16string(i > 0 ? 1 : 0, 0) + u"e" + char16_t(u'a' + i);
    AddExplicitList(entries);
    OpenValidationList(CurrentBook, 0, ArrowIndex(), &button);
    DropDownListRelease(POINT{0, 0}); // the opening press's release
    const RECT inner = DropDownItemArea();
    const POINT below{inner.left + 4, inner.bottom + 10};
    DropDownListMove(POINT{inner.left + 4, inner.top + 2}, 0);
    EXPECT_EQ(OpenDropDown.hovered, 0);
    DropDownListMove(below, 0); // no button: the highlight stays
    EXPECT_EQ(OpenDropDown.hovered, 0);
    OpenDropDown.hovered = 7;
    DropDownListMove(below, 1); // held below: one step, the list follows
    EXPECT_EQ(OpenDropDown.hovered, 8);
    EXPECT_EQ(OpenDropDown.firstShown, 1);
    EXPECT_EQ(OpenDropDown.autoScroll, 1);
    // The timer's handler is called directly in place of waiting; each call takes one more step.
    DropDownTimer(kDropDownStepTimer);
    EXPECT_EQ(OpenDropDown.hovered, 9);
    // Unlike the opening press's release, this one chooses the highlighted item although the point
    // is below the list: item 9, "ej".
    DropDownListRelease(below);
    EXPECT_EQ(Text(FindCell(Grid(), 1, 1)), u"ej");
}

TEST_F(DropDownList, TheListOpensUpwardWhenThereIsMoreRoomAbove) {
    AddExplicitList(u"a" + std::u16string(1, 0) + u"b" + std::u16string(1, 0) + u"c");
    // Only 2 pixels of the cells remain under this button, too few for three lines, so the list
    // goes above it.
    const RECT low{100, Layout.cellsBottom - 10, 116, Layout.cellsBottom - 2};
    OpenValidationList(CurrentBook, 0, ArrowIndex(), &low);
    const i32 h = DropDownItemHeight();
    EXPECT_EQ(OpenDropDown.page, 3);
    EXPECT_EQ(OpenDropDown.listRect.bottom, low.top - 1);
    // Three lines plus one border pixel at the top and one at the bottom.
    EXPECT_EQ(OpenDropDown.listRect.bottom - OpenDropDown.listRect.top, 3 * h + 2);
}

// Adds a filtered table in A1:B6: headings in row 0, then pear, Apple, pear, fig, apple with
// counts 10 to 50 in rows 1 to 5. Row numbers in the tests count from zero.
class FilterList : public DropDownList {
  protected:
    void SetUp() override {
        DropDownList::SetUp();
        PutText(0, 0, u"Fruit");
        PutText(0, 1, u"Count");
        const char16_t* fruit[] = {u"pear", u"Apple", u"pear", u"fig", u"apple"};
        for (i32 r = 0; r < 5; ++r) {
            PutText(r + 1, 0, fruit[r]);
            PutNumber(r + 1, 1, (r + 1) * 10);
        }
        const Area a{0, 5, 0, 1};
        ASSERT_TRUE(TurnOnAutoFilter(CurrentBook, 0, &a));
    }
    static bool Hidden(i32 row) {
        // The record starts zeroed, so a row for which nothing is filled in counts as shown.
        RowProps p{};
        GetRowRecord(ActiveGrid(), row, &p);
        return p.hidden != 0;
    }
};

TEST_F(FilterList, TheListOffersTheFixedEntriesAndEachValueOnceAndFiltersByTheChoice) {
    OpenAutoFilterList(CurrentBook, 0, 0, &button);
    // Three fixed entries and three distinct values, sorted without regard to case.
    ASSERT_EQ(OpenDropDown.items.count, 6);
    EXPECT_EQ(Item(0), u"(All)");
    EXPECT_EQ(Item(1), u"(Top 10...)");
    EXPECT_EQ(Item(2), u"(Custom...)");
    EXPECT_EQ(Item(3), u"Apple"); // the first spelling, once
    EXPECT_EQ(Item(4), u"fig");
    EXPECT_EQ(Item(5), u"pear");
    EXPECT_EQ(OpenDropDown.hovered, 0);
    DropDownListRelease(POINT{0, 0});
    TapLine(5); // pear
    EXPECT_EQ(OpenDropDown.objectIndex, -1);
    EXPECT_TRUE(Hidden(2) && Hidden(4) && Hidden(5));
    EXPECT_FALSE(Hidden(1) || Hidden(3));

    // Opened again it shows the chosen value; (All) shows every row.
    OpenAutoFilterList(CurrentBook, 0, 0, &button);
    // Pear is still item 5, so Apple and fig are listed although their rows are now hidden.
    EXPECT_EQ(OpenDropDown.hovered, 5);
    DropDownListRelease(POINT{0, 0});
    TapLine(0);
    for (i32 r = 1; r <= 5; ++r) EXPECT_FALSE(Hidden(r));
}

TEST_F(FilterList, BlanksAddTheBlankEntriesAndNewRowsBelowJoinTheRange) {
    PutText(6, 1, u"99"); // A7 empty, B7 filled: the range grows over row 7
    OpenAutoFilterList(CurrentBook, 0, 0, &button);
    // Three fixed entries, three fruits and the two blank entries.
    ASSERT_EQ(OpenDropDown.items.count, 8);
    EXPECT_EQ(Item(6), u"(Blanks)");
    EXPECT_EQ(Item(7), u"(NonBlanks)");
    Area f{};
    ASSERT_TRUE(GetFilterDatabaseArea(CurrentBook, 0, &f));
    EXPECT_EQ(f.lastRow, 6);
    DropDownListRelease(POINT{0, 0});
    TapLine(6);
    for (i32 r = 1; r <= 5; ++r) EXPECT_TRUE(Hidden(r));
    EXPECT_FALSE(Hidden(6));

    // A column without empty entries has no blank entries.
    OpenAutoFilterList(CurrentBook, 0, 1, &button);
    // The six values are 10 to 50 and the new 99: rows 1 to 5 are hidden by the choice in column A
    // but still count here.
    EXPECT_EQ(OpenDropDown.items.count, 3 + 6);
    EXPECT_NE(Item(OpenDropDown.items.count - 1), u"(NonBlanks)");
}

TEST_F(FilterList, TopTenTakesItsThresholdFromTheColumnsNumbers) {
    // Static so that the lambda can use it without a capture, and therefore reset at the start of
    // the test.
    static i32 asked = 0;
    asked = 0;
    // A copy of the current host with one callback replaced keeps the others working.
    AppHost h = Host;
    h.ShowTop10AutoFilterDialog = [](AutoFilterColumn* c) {
        ++asked;
        c->topMode = 1;
        c->top = 1;
        c->count = 2;
        c->percent = 0;
        return 1;
    };
    InstallAppHost(h);
    OpenAutoFilterList(CurrentBook, 0, 1, &button);
    DropDownListRelease(POINT{0, 0});
    TapLine(1);
    EXPECT_EQ(asked, 1);
    // The dialog asked for the top 2 items, not percent. The two largest of 10 to 50 are 50 and
    // 40, so the threshold is 40 and rows 4 and 5 stay.
    EXPECT_EQ(Grid()->filterColumns.data[1]->threshold, 40);
    EXPECT_TRUE(Hidden(1) && Hidden(2) && Hidden(3));
    EXPECT_FALSE(Hidden(4) || Hidden(5));
    OpenAutoFilterList(CurrentBook, 0, 1, &button);
    EXPECT_EQ(OpenDropDown.hovered, 1);
}

TEST_F(FilterList, CustomPassesTheColumnsConditionsToTheDialog) {
    static std::u16string seen;
    seen.clear();
    AppHost h = Host;
    h.ShowCustomAutoFilterDialog = [](StrArray* args) {
        for (i32 i = 0; i < args->count; ++i) seen += std::u16string(args->data[i]) + u"|";
        // The argument array owns its strings, so the old one is freed before the new condition
        // takes its place.
        FreeBlock(&args->data[1]);
        SetWideString(&args->data[1], u">=30");
        return 1;
    };
    InstallAppHost(h);
    OpenAutoFilterList(CurrentBook, 0, 1, &button);
    DropDownListRelease(POINT{0, 0});
    TapLine(2);
    // Four arguments, each followed by a bar; the last is empty. The condition set in the dialog,
    // >=30, then leaves rows 3 to 5.
    EXPECT_EQ(seen, u"2|=|1||");
    EXPECT_TRUE(Hidden(1) && Hidden(2));
    EXPECT_FALSE(Hidden(3) || Hidden(4) || Hidden(5));
}

TEST_F(DropDownList, AFormDropDownListsItsInputRangeAndWritesItsLinkedCell) {
    PutText(0, 5, u"one");
    PutText(1, 5, u"two");
    PutText(2, 5, u"three");
    DrawingObject* o = NewDrawingObject();
    o->objectType = ObjDropDown;
    o->dropLines = 2;
    // The control's selection counts from one, the list's highlight from zero: 3 here is item 2
    // below.
    o->selection = 3;
    // Formula 1 is the linked cell, A9, and formula 2 the input range, F1:F3.
    CompileFormula({0, 0, 0, 0, 0, 1}, u"=$A$9", 'R', &o->formulas[1]);
    CompileFormula({0, 0, 0, 0, 0, 1}, u"=$F$1:$F$3", 'R', &o->formulas[2]);
    // The sheet keeps this same object, which is why the test can read the new selection through
    // o.
    const i32 index = AddDrawingObject(CurrentBook, 0, o, 0);
    const RECT control{60, 80, 160, 98};
    OpenFormDropDown(CurrentBook, 0, index, &control);
    ASSERT_EQ(OpenDropDown.items.count, 3);
    EXPECT_EQ(OpenDropDown.page, 2);
    EXPECT_EQ(OpenDropDown.hovered, 2);
    // Three items less two lines leave 1 as the last possible first line, which still shows item
    // 2.
    EXPECT_EQ(OpenDropDown.firstShown, 1); // at most count - rows
    EXPECT_EQ(OpenDropDown.listRect.left, 60);
    EXPECT_EQ(OpenDropDown.listRect.right, 160);
    DropDownListRelease(POINT{0, 0});
    TapLine(0); // "two"
    EXPECT_EQ(o->selection, 2);
    const Cell* link = FindCell(Grid(), 8, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->value.number, 2);
}

} // namespace

namespace {

TEST_F(DropDownList, TheInputMessageBoxWrapsWithinSixteenDigitsBelowTheCell) {
    DataValidation* v = NewDataValidation();
    v->rule.type = ValidateWhole;
    v->rule.showInputMessage = 1;
    SetWideString(&v->rule.inputTitle, u"Colour");
    SetWideString(&v->rule.inputMessage, u"Choose a colour from the list of colours");
    AddRule(v);
    // The refresh in AddRule has already turned the tip on, as B2 is the active cell.
    ASSERT_TRUE(Grid()->inputTip.shown);
    ASSERT_TRUE(SizeInputMessageBox());
    const RECT r = Grid()->inputTip.rect;
    // Sizing leaves the box at the left edge; its place comes later from InputMessageInPane.
    EXPECT_EQ(r.left, 0);
    EXPECT_LE(r.right, 16 * i32(book->digitWidth) + 4);
    EXPECT_GE(r.bottom, 3 * DropDownItemHeight()); // title, and the message wrapped
    EXPECT_EQ(InputMessageText(), u"Colour\r\nChoose a colour from the list of colours");

    // Placed at the middle of the cell, 2 pixels below it.
    const RECT cell{50, 40, 120, 60}, pane{0, 0, kWidth, kHeight};
    InputMessageInPane(nullptr, &cell, &pane);
    // The middle of the cell is 50 + (120 - 50) / 2 = 85, and the top is 60 + 2 = 62.
    EXPECT_EQ(Grid()->inputTip.rect.left, 85);
    EXPECT_EQ(Grid()->inputTip.rect.top, 62);

    // A title without a message shows no box.
    FreeBlock(&v->rule.inputMessage);
    EXPECT_FALSE(SizeInputMessageBox());
}

} // namespace
