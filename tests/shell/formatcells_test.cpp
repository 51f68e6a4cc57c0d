// Format > Cells in the running program: the sheet opens over the
// selection through its command, the pages show what the cells share and
// leave mixed attributes undetermined, OK applies what was touched once
// with one undo record, a failed check keeps the sheet open with its
// message, and Cancel changes nothing.
#include <gtest/gtest.h>

#include "dialogs/dialogcommon.h"
#include "dialogs/customcontrols.h"
#include "dialogs/formatcells.h"
#include "foundation/font.h"
#include "grid/geometry.h"
#include "foundation/locale.h"
#include "foundation/numberformatlist.h"
#include "model/numfmt.h"
#include "model/undo.h"
#include "platform/propsheet.h"
#include "platform/sysinfo.h"
#include "model/workbook.h"
#include "shell/commands.h"
#include "shell/undo.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

struct FormatCells : ProgramFixture {
    void SetUp() override {
        ProgramFixture::SetUp();
        ClearUndoStack();
        FormatSheetStartPage = 0;
        CurrentLanguage = 0;
    }
    // Opens the sheet through its command with the script; boxes is the
    // number of messages the script expects.
    void Run(SheetScript& s, int boxes = 0) {
        s.Push();
        for (int i = 0; i < boxes; ++i) TestPushAnswer(kModalMessageBox, IDOK);
        RunCommand(390);
        Pump();
    }
    std::u16string Caption() {
        for (size_t i = TestLogCount(); i > 0; --i)
            if (TestLogEntry(i - 1)->kind == kModalPropertySheet) return TestLogEntry(i - 1)->caption;
        return u"";
    }
    void Enter(const char16_t* text) {
        Type(text);
        ClearUndoStack();
    }
    const Font* FontOf(i32 row, i32 col) { return ActiveBook()->fonts.data[FormatOf(row, col)->font]; }
    std::u16string CodeOf(i32 row, i32 col) {
        return NumberFormatText(&ActiveBook()->numberFormats, FormatOf(row, col)->numberFormat);
    }
    // Bold in A1, nothing in A2.
    void BoldAbovePlain() {
        Enter(u"1\r2\r");
        Select(0, 0);
        RunCommand(471);
        ClearUndoStack();
        SelectArea(Area{0, 1, 0, 0});
    }
};

TEST_F(FormatCells, OneChangeAppliesOnceAndUndoes) {
    Enter(u"5\r");
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPageFont).Check(629, BST_CHECKED).Ok();
    Run(s);
    ASSERT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, UndoFormatCells);
    EXPECT_EQ(FontOf(0, 0)->weight, 700);
    EXPECT_EQ(CodeOf(0, 0), u"General");
    EXPECT_EQ(FormatOf(0, 0)->bottomStyle, 0u);
    RunCommand(130);
    Pump();
    EXPECT_EQ(FontOf(0, 0)->weight, 400);
}

TEST_F(FormatCells, CancelAfterChangesChangesNothing) {
    Enter(u"5\r");
    Select(0, 0);
    const u32 before = FormatOf(0, 0) == nullptr ? 0 : At(0, 0)->format;
    SheetScript s;
    s.Page(kFormatPageFont).Check(629, BST_CHECKED).Page(kFormatPageNumber).Select(592, 2).Cancel();
    Run(s);
    EXPECT_EQ(At(0, 0)->format, before);
    EXPECT_EQ(UndoStack.count, 0);
}

TEST_F(FormatCells, MixedBoldShowsGreyAndOnlyTheTouchedAttributeChanges) {
    BoldAbovePlain();
    SheetScript s;
    s.Page(kFormatPageFont);
    const size_t bold = s.Next();
    s.Do(kDlgGetCheck, 629).Check(630, BST_CHECKED).Ok();
    Run(s);
    EXPECT_EQ(s.Value(bold), INT_PTR(BST_INDETERMINATE));
    EXPECT_EQ(FontOf(0, 0)->weight, 700);
    EXPECT_EQ(FontOf(1, 0)->weight, 400);
    EXPECT_TRUE(FontOf(0, 0)->style & FontStyleItalic);
    EXPECT_TRUE(FontOf(1, 0)->style & FontStyleItalic);
    EXPECT_EQ(UndoStack.count, 1);
}

TEST_F(FormatCells, AnEmptyCellBesideABoldOneMakesBoldMixed) {
    // Only A1 is stored; the scan's extra row stands for A2.
    Enter(u"1\r");
    Select(0, 0);
    RunCommand(471);
    SelectArea(Area{0, 1, 0, 0});
    FormatDialogState state{};
    GatherSelectionFormat(&state);
    EXPECT_EQ(state.bold.known, 0);
    EXPECT_EQ(state.italic.known, 1);
    ResetFormatDialogState(&state);
}

TEST_F(FormatCells, CurrencyTakesTheLocaleDigitsAndPlacesAreChecked) {
    Enter(u"5\r");
    Select(0, 0);
    SheetScript s;
    s.Select(592, 2);
    const size_t places = s.Next();
    s.Do(kDlgGetText, 596);
    // 31 is refused with the message; the page and the field stay.
    s.SetText(596, u"31").Ok();
    const size_t kept = s.Next();
    s.Do(kDlgGetText, 596).SetText(596, u"3").Ok();
    Run(s, 1);
    EXPECT_EQ(s.TextOf(places), u"2");
    EXPECT_EQ(s.TextOf(kept), u"31");
    EXPECT_EQ(LastBox(), u"Decimal places must be between 0 and 30");
    EXPECT_EQ(CodeOf(0, 0), u"$#,##0.000");
    EXPECT_EQ(UndoStack.count, 1);
}

TEST_F(FormatCells, DecimalPlacesAcceptedAndRefused) {
    // A refused text is corrected to 1 after the message.
    struct Case {
        const char16_t* text;
        int places; // -1: refused
    } cases[] = {{u"7", 7}, {u"30", 30}, {u"0", 0}, {u"31", -1}, {u"3x", -1}, {u"x", -1}, {u"", -1}};
    for (const Case& c : cases) {
        Select(0, 0);
        SheetScript s;
        s.Select(592, 1).SetText(596, c.text).Ok();
        if (c.places < 0) s.SetText(596, u"1").Ok();
        Run(s, c.places < 0 ? 1 : 0);
        const int places = c.places < 0 ? 1 : c.places;
        const std::u16string code = places == 0 ? u"0" : u"0." + std::u16string(size_t(places), u'0');
        EXPECT_EQ(CodeOf(0, 0), code) << places;
    }
}

TEST_F(FormatCells, ACustomCodeThatIsNotValidIsRefusedAndTheSheetStaysOpen) {
    Enter(u"5\r");
    Select(0, 0);
    SheetScript s;
    const size_t shown = s.Select(592, 10).Next();
    s.Do(kDlgGetText, 594).SetText(594, u"0.0\"kg").Ok();
    const size_t kept = s.Next();
    s.Do(kDlgGetText, 594).SetText(594, u"0.0\" kg\"").Ok();
    Run(s, 1);
    EXPECT_EQ(s.TextOf(shown), u"General");
    EXPECT_EQ(s.TextOf(kept), u"0.0\"kg");
    EXPECT_EQ(LastBox(), u"The number format is not valid");
    EXPECT_EQ(CodeOf(0, 0), u"0.0\" kg\"");
}

TEST_F(FormatCells, PickingACodeFromTheListReplacesTheCustomText) {
    Select(0, 0);
    const NumberFormatArray* list = &ActiveBook()->numberFormats;
    ASSERT_GT(list->count, 3);
    SheetScript s;
    s.Select(592, 10).Select(595, 3);
    const size_t code = s.Next();
    s.Do(kDlgGetText, 594).Cancel();
    Run(s);
    EXPECT_EQ(s.TextOf(code), LocalizeNumberFormat(list->data[3]));
}

TEST_F(FormatCells, AlignmentAnglesAndLists) {
    struct Case {
        const char16_t* degrees;
        u32 rotation;
    } cases[] = {{u"-45", 135}, {u"45", 45}, {u"120", 90}, {u"-120", 180}, {u"0", 0}};
    for (const Case& c : cases) {
        Select(0, 0);
        SheetScript s;
        s.Page(kFormatPageAlignment).Select(603, 2).SetText(609, c.degrees).Ok();
        Run(s);
        EXPECT_EQ(FormatOf(0, 0)->rotation, c.rotation) << int(c.rotation);
        EXPECT_EQ(FormatOf(0, 0)->horizontalAlign, 2u);
    }
    Select(0, 0);
    SheetScript v;
    v.Page(kFormatPageAlignment).Check(608, BST_CHECKED).Check(606, BST_CHECKED).Ok();
    Run(v);
    EXPECT_EQ(FormatOf(0, 0)->rotation, 255u);
    EXPECT_TRUE(FormatOf(0, 0)->flags & CellFormatWrapText);
}

TEST_F(FormatCells, MergeCellsJoinsTheSelectionAndUndoSplitsIt) {
    SelectArea(Area{0, 1, 0, 1});
    SheetScript s;
    s.Page(kFormatPageAlignment).Check(607, BST_CHECKED).Ok();
    Run(s);
    ASSERT_EQ(ActiveGrid()->mergedAreas.count, 1);
    RunCommand(130);
    Pump();
    EXPECT_EQ(ActiveGrid()->mergedAreas.count, 0);
}

// The sheet formats through the routine of the toolbar and the menu: rows
// without a height of their own fit a larger font and wrapped text, and
// one undo gives back the formats and the heights.
TEST_F(FormatCells, RowsFitALargeFontAndWrappedTextAndUndoGivesTheHeightsBack) {
    Enter(u"Large\rone two three four five six seven eight\r");
    const i32 book = CurrentBook, sheet = ActiveBook()->activeSheet;
    const i32 plain = RowHeightPixels100(book, sheet, 0);
    ASSERT_EQ(RowHeightPixels100(book, sheet, 1), plain);
    const i32 height = FontOf(0, 0)->height;
    Select(0, 0);
    SheetScript big;
    big.Page(kFormatPageFont).SetText(626, u"28").Ok();
    Run(big);
    EXPECT_EQ(FontOf(0, 0)->height, 560);
    EXPECT_GT(RowHeightPixels100(book, sheet, 0), plain + 15);
    Select(1, 0);
    SheetScript wrap;
    wrap.Page(kFormatPageAlignment).Check(606, BST_CHECKED).Ok();
    Run(wrap);
    EXPECT_TRUE(FormatOf(1, 0)->flags & CellFormatWrapText);
    EXPECT_GE(RowHeightPixels100(book, sheet, 1), 3 * plain);
    ASSERT_EQ(UndoStack.count, 2);
    RunCommand(130);
    Pump();
    EXPECT_FALSE(FormatOf(1, 0)->flags & CellFormatWrapText);
    EXPECT_EQ(RowHeightPixels100(book, sheet, 1), plain);
    RunCommand(130);
    Pump();
    EXPECT_EQ(FontOf(0, 0)->height, height);
    EXPECT_EQ(RowHeightPixels100(book, sheet, 0), plain);
}

// Merging moves the first value of the area to its top-left cell; undo
// gives back the value where it was and the cells unmerged.
TEST_F(FormatCells, MergingMovesTheFirstValueToTheTopLeftCell) {
    Select(0, 3);
    Enter(u"right\r");
    SelectArea(Area{0, 0, 2, 3});
    SheetScript s;
    s.Page(kFormatPageAlignment).Check(607, BST_CHECKED).Ok();
    Run(s);
    ASSERT_EQ(ActiveGrid()->mergedAreas.count, 1);
    EXPECT_EQ(Text(0, 2), u"right");
    EXPECT_TRUE(Empty(0, 3));
    RunCommand(130);
    Pump();
    EXPECT_EQ(ActiveGrid()->mergedAreas.count, 0);
    EXPECT_TRUE(Empty(0, 2));
    EXPECT_EQ(Text(0, 3), u"right");
}

TEST_F(FormatCells, FontSizeIsChecked) {
    struct Case {
        const char16_t* size;
        i32 twips; // 0: refused
    } cases[] = {{u"1", 20}, {u"409", 8180}, {u"10.5", 210}, {u"0.5", 0}, {u"410", 0}, {u"abc", 0}, {u"", 0}};
    for (const Case& c : cases) {
        Select(0, 0);
        SheetScript s;
        s.Page(kFormatPageFont).SetText(626, c.size).Ok();
        if (c.twips == 0) s.Cancel();
        Run(s, c.twips == 0 ? 1 : 0);
        if (c.twips != 0) {
            EXPECT_EQ(FontOf(0, 0)->height, c.twips);
        } else {
            EXPECT_EQ(LastBox(), u"Font size must be between 1 and 409 points");
        }
    }
}

TEST_F(FormatCells, SuperscriptAndSubscriptExcludeEachOther) {
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPageFont).Check(636, BST_CHECKED).Check(637, BST_CHECKED);
    const size_t super = s.Next();
    s.Do(kDlgGetCheck, 636).Ok();
    Run(s);
    EXPECT_EQ(s.Value(super), INT_PTR(BST_UNCHECKED));
    EXPECT_EQ(FontOf(0, 0)->script, 2);
}

TEST_F(FormatCells, BorderEdgesToggleAndGoOnTheEdgeCells) {
    SelectArea(Area{0, 1, 0, 1});
    SheetScript s;
    // Top twice: drawn, then removed; bottom once with the thick style.
    s.Page(kFormatPageBorder)
        .Edge(kBorderTop)
        .Edge(kBorderTop)
        .Pick(644, 5)
        .Edge(kBorderBottom)
        .Edge(kBorderInsideVertical)
        .Ok();
    Run(s);
    EXPECT_EQ(FormatOf(0, 0)->topStyle, 0u);
    EXPECT_EQ(FormatOf(1, 0)->bottomStyle, 5u);
    EXPECT_EQ(FormatOf(1, 1)->bottomStyle, 5u);
    EXPECT_EQ(FormatOf(1, 0)->bottomColour, 64u);
    EXPECT_EQ(FormatOf(0, 0)->bottomStyle, 0u);
    EXPECT_EQ(FormatOf(0, 0)->rightStyle, 5u);
    EXPECT_EQ(FormatOf(0, 1)->leftStyle, 5u);
    EXPECT_EQ(FormatOf(0, 1)->rightStyle, 0u);
}

TEST_F(FormatCells, ABorderOfTheCellAboveShowsAsTheTopBorder) {
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPageBorder).Edge(kBorderBottom).Ok();
    Run(s);
    Select(1, 0);
    FormatDialogState state{};
    GatherSelectionFormat(&state);
    EXPECT_EQ(state.borders[kBorderTop].known, 1);
    EXPECT_EQ(state.borders[kBorderTop].style, 1);
    EXPECT_EQ(state.borders[kBorderBottom].style, 0);
    ResetFormatDialogState(&state);
}

TEST_F(FormatCells, AFirstPatternColourGivesASolidFill) {
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPagePatterns).Pick(656, 10).Ok();
    Run(s);
    EXPECT_EQ(FormatOf(0, 0)->fillPattern, 1u);
    EXPECT_EQ(FormatOf(0, 0)->patternColour, 10u);
}

TEST_F(FormatCells, ProtectionBoxes) {
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPageProtection).Check(662, BST_UNCHECKED).Check(663, BST_CHECKED).Ok();
    Run(s);
    EXPECT_FALSE(FormatOf(0, 0)->flags & CellFormatLocked);
    EXPECT_TRUE(FormatOf(0, 0)->flags & CellFormatFormulaHidden);
}

TEST_F(FormatCells, TheSheetReopensOnThePageLastShown) {
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPageBorder).Cancel();
    Run(s);
    EXPECT_EQ(FormatSheetStartPage, kFormatPageBorder);
    SheetScript again;
    const size_t exemplar = again.Next();
    again.Do(kDlgGetEnabled, 642).Cancel();
    Run(again);
    EXPECT_EQ(again.Value(exemplar), 1);
}

TEST_F(FormatCells, TextsFollowTheInterfaceLanguage) {
    CurrentLanguage = 9;
    Select(0, 0);
    SheetScript s;
    s.Page(kFormatPageFont);
    const size_t bold = s.Next();
    s.Do(kDlgGetText, 629).Cancel();
    Run(s);
    CurrentLanguage = 0;
    EXPECT_EQ(s.TextOf(bold), u"Fett");
    EXPECT_EQ(Caption(), u"Zellen formatieren");
}

TEST_F(FormatCells, StateComparison) {
    // Two cells that differ only in font height: only the height is mixed.
    Enter(u"1\r2\r");
    Select(1, 0);
    SheetScript s;
    s.Page(kFormatPageFont).SetText(626, u"14").Ok();
    Run(s);
    FormatDialogState state{};
    SelectArea(Area{0, 1, 0, 0});
    GatherSelectionFormat(&state);
    EXPECT_EQ(state.height.known, 0);
    EXPECT_EQ(state.faceKnown, 1);
    EXPECT_EQ(state.bold.known, 1);
    EXPECT_NE(state.category, -1);
    EXPECT_EQ(IsFormatStateUnchanged(&state), 0);
    // Equal indexes change nothing.
    FormatDialogState copy = state;
    MarkMixedFormatAttributes(3, 3, &state);
    EXPECT_EQ(memcmp(&copy, &state, sizeof(state)), 0);
    ResetFormatDialogState(&state);
    ResetFormatDialogState(&state);
    ResetFormatDialogState(nullptr);
    EXPECT_EQ(state.formatText, nullptr);
}

TEST_F(FormatCells, AConditionsFormatHasThreePagesAndItsOwnClear) {
    FormatDialogState state{};
    state.mode = 1;
    state.bold.known = state.colour.known = state.height.known = 1;
    state.bold.value = 1;
    state.height.value = 240;
    SheetScript s;
    const size_t face = s.Next();
    s.Do(kDlgGetEnabled, 623).Click(635);
    const size_t bold = s.Next();
    s.Do(kDlgGetCheck, 629).Page(2).Pick(656, 12).ReadPicker(654).Ok();
    s.Push();
    EXPECT_EQ(ShowFormatCellsSheet(MainWindow, &state), 1);
    EXPECT_EQ(s.Value(face), 0);
    EXPECT_EQ(s.Value(bold), INT_PTR(BST_INDETERMINATE));
    EXPECT_EQ(state.bold.known, 0);
    EXPECT_EQ(state.height.known, 1);            // Clear leaves the size alone
    EXPECT_EQ(s.Picked(bold + 3), kPickerMixed); // no solid fill in a condition
    EXPECT_EQ(state.patternColour1.value, 12);
    ResetFormatDialogState(&state);
}

TEST_F(FormatCells, TheFontSheetEditsOneFont) {
    Font font{};
    SetFontFaceName(&font, u"Tahoma");
    font.height = 200;
    font.weight = 400;
    font.underline = 2;
    font.colour = FontColourAuto;
    SheetScript s;
    s.Check(630, BST_CHECKED).SetText(626, u"12").Ok();
    s.Push();
    EditFontWithSheet(MainWindow, u"Title Font", &font);
    EXPECT_EQ(font.height, 240);
    EXPECT_TRUE(font.style & FontStyleItalic);
    EXPECT_EQ(font.underline, 2u); // the double underline stays
    EXPECT_EQ(font.colour, FontColourAuto);
    EXPECT_EQ(Caption(), u"Title Font");
    ClearFont(&font);
}

TEST_F(FormatCells, MixedNumberFormatsSelectNoCategory) {
    Enter(u"5\r25%\r");
    SelectArea(Area{0, 1, 0, 0});
    SheetScript s;
    const size_t category = s.Next();
    s.Do(kDlgGetSelection, 592);
    const size_t places = s.Next();
    s.Do(kDlgGetEnabled, 596);
    const size_t code = s.Next();
    s.Do(kDlgGetEnabled, 594).Ok();
    Run(s);
    EXPECT_EQ(s.Value(category), -1);
    EXPECT_EQ(s.Value(places), 0);
    EXPECT_EQ(s.Value(code), 0);
    EXPECT_EQ(CodeOf(0, 0), u"General");
    EXPECT_EQ(CodeOf(1, 0), u"0%");
    EXPECT_EQ(UndoStack.count, 0); // nothing touched, nothing applied
}

INT_PTR WidePage = -1;

// Whether the shown page is as wide as the larger template.
void MeasurePage(HWND sheet, void*) {
    HWND page = HWND(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    RECT r{};
    GetClientRect(page, &r);
    RECT units{0, 0, 148, 0};
    MapDialogRect(page, &units);
    WidePage = r.right >= units.right ? 1 : 0;
}

TEST_F(FormatCells, NewerSystemsUseTheLargerPages) {
    for (DWORD minor : {20u, 2u}) {
        PlatformSetOsVersion(minor == 2 ? 5 : 4, minor);
        Select(0, 0);
        SheetScript s;
        s.Do(kDlgCall, 0);
        s.script.actions.back().callback = MeasurePage;
        s.Cancel();
        Run(s);
        EXPECT_EQ(WidePage, minor == 2 ? 1 : 0);
    }
    PlatformSetOsVersion(4, 20);
}

TEST_F(FormatCells, ChangingAnEdgeReplacesTheBorderAcrossIt) {
    // A1 has a bottom line; A2's top edge set to none takes it away, and
    // undo brings it back.
    Select(0, 0);
    SheetScript bottom;
    bottom.Page(kFormatPageBorder).Edge(kBorderBottom).Ok();
    Run(bottom);
    ClearUndoStack();
    Select(1, 0);
    SheetScript none;
    none.Page(kFormatPageBorder).Pick(644, 0).Edge(kBorderTop).Ok();
    Run(none);
    EXPECT_EQ(FormatOf(0, 0)->bottomStyle, 0u);
    EXPECT_EQ(FormatOf(1, 0)->topStyle, 0u);
    RunCommand(130);
    Pump();
    EXPECT_EQ(FormatOf(0, 0)->bottomStyle, 1u);
}

TEST_F(FormatCells, WholeRowsAndColumnsTakeTheirRecordsAndRuns) {
    SelectArea(Area{2, 3, 0, 16383});
    SheetScript bold;
    bold.Page(kFormatPageFont).Check(629, BST_CHECKED).Ok();
    Run(bold);
    EXPECT_LT(ActiveGrid()->cells.count, 10);
    EXPECT_EQ(FontOf(3, 500)->weight, 700);
    EXPECT_EQ(FontOf(4, 500)->weight, 400);
    SelectArea(Area{0, 1048575, 1, 1});
    SheetScript top;
    top.Page(kFormatPageBorder).Edge(kBorderTop).Ok();
    Run(top);
    EXPECT_EQ(FormatOf(0, 1)->topStyle, 1u);
    EXPECT_EQ(FormatOf(5, 1)->topStyle, 0u);
}

TEST_F(FormatCells, ADialogWithoutItsTemplateGivesMinusOne) {
    EXPECT_EQ(ShowModalDialog(
                  9999, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0, nullptr),
              -1);
}

} // namespace
