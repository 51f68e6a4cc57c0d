// The Text to Columns wizard driven through its three pages in the running
// program: the previews it shows, the column breaks clicked into the
// fixed-width preview, the formats chosen on the last page, the split on
// Finish with its one undo step, and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "../editing/insertdelete_fixture.h"
#include "editing/paste.h"
#include "editing/texttocols.h"
#include "model/undo.h"
#include "platform/control.h"
#include "platform/propsheet.h"
#include "resources/texttocolumns_dialog.h"
#include "shell/commands.h"
#include "shell/undo.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

constexpr u16 kTextToColumns = 469;

struct TextToColumnsWizard : ProgramFixture {
    u32 savedOptions = 0;
    char16_t savedOther = 0;
    void SetUp() override {
        ProgramFixture::SetUp();
        savedOptions = DelimiterOptions;
        savedOther = DelimiterOther;
        DelimiterOptions = DelimQuoteDouble | DelimTab;
        DelimiterOther = 0;
        ClearUndoStack();
    }
    void TearDown() override {
        DelimiterOptions = savedOptions;
        DelimiterOther = savedOther;
        ProgramFixture::TearDown();
    }
    SheetText Sheet() { return DumpSheet(CurrentBook, 0); }
    // replaceAnswer: the answer to the question before cells are replaced.
    void Run(SheetScript& s, INT_PTR replaceAnswer = 0) {
        s.Push();
        if (replaceAnswer != 0) TestPushAnswer(kModalMessageBox, replaceAnswer);
        RunCommand(kTextToColumns);
        Pump();
    }
};

SheetScript& Next(SheetScript& s) { return s.Click(IDC_PS_NEXT); }

// A stylus press on the character at index (the probe's second) of the
// preview (its first), as the user taps it.
void PressAt(HWND sheet, void* context) {
    auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
    HWND edit = DialogScriptItem(sheet, p->first);
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, EM_SETSEL, WPARAM(p->second), LPARAM(p->second));
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    const LRESULT at = SendMessageW(edit, EM_POSFROMCHAR, WPARAM(p->second), 0);
    const LPARAM point = MAKELPARAM(WORD(i16(LOWORD(at)) + 1), WORD(i16(HIWORD(at)) + 1));
    SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(edit, WM_LBUTTONUP, 0, point);
}

// Whether the control (the probe's first) is shown, into the probe.
void IsShown(HWND sheet, void* context) {
    auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
    HWND c = DialogScriptItem(sheet, p->first);
    p->second = c != nullptr && IsWindowVisible(c) ? 1 : 0;
}

std::string Narrow16(const std::u16string& s) { return std::string(s.begin(), s.end()); }

TEST_F(TextToColumnsWizard, DelimitedSplitWithATextColumnIsOneUndoStep) {
    PutCells(CurrentBook, 0, {{"A1", "007,x,1"}, {"A2", "008,y"}, {"A3", "z"}, {"B2", "keep?"}});
    SelectArea(ParseArea("A1:A3"));
    const SheetText before = Sheet();
    SheetScript s;
    const size_t step1 = s.Next();
    s.Text(kTcStep1Preview).Checked(kTcDelimitedChoice).Enabled(IDC_PS_BACK);
    Next(s);
    const size_t step2 = s.Next();
    s.Probe(kTcFixedPreview, -1, IsShown).Checked(kTcTabCheck).Selection(kTcQualifierList);
    s.Check(kTcCommaCheck, 1).Check(kTcTabCheck, 0);
    const size_t split = s.Next();
    s.Text(kTcDelimitedPreview);
    Next(s);
    const size_t step3 = s.Next();
    s.Text(kTcStep3Preview).Checked(kTcGeneralChoice);
    s.Check(kTcTextChoice, 1);
    const size_t text = s.Next();
    s.Text(kTcStep3Preview).Click(IDC_PS_FINISH);
    Run(s, IDOK);
    EXPECT_TRUE(Shown("Do you want to replace the contents of the destination cells?"));
    // Two rows at most are previewed, each cell's text on its line.
    EXPECT_EQ(Narrow16(s.TextOf(step1)), "007,x,1\r\n008,y");
    EXPECT_EQ(s.Value(step1 + 1), 1);
    EXPECT_EQ(s.Value(step1 + 2), 0);
    EXPECT_EQ(s.Value(step2), 0);
    EXPECT_EQ(s.Value(step2 + 1), 1);
    EXPECT_EQ(s.Value(step2 + 2), 0); // the double quote
    EXPECT_EQ(Narrow16(s.TextOf(split)), "007 |x   |1   |\r\n008 |y   |    |");
    EXPECT_EQ(Narrow16(s.TextOf(step3)), "Gene|Gene|Gene|\r\n007 |x   |1   |");
    EXPECT_EQ(s.Value(step3 + 1), 1);
    EXPECT_EQ(Narrow16(s.TextOf(text)), "Text|Gene|Gene|\r\n007 |x   |1   |");
    EXPECT_EQ(ShowSheet(Sheet()),
              ShowSheet({{"A1", "007"}, {"B1", "x"}, {"C1", "1"}, {"A2", "008"}, {"B2", "y"}, {"A3", "z"}}));
    // The settings of step 2 are kept for the next wizard and text paste.
    EXPECT_EQ(DelimiterOptions, u32(DelimQuoteDouble | DelimComma));
    ASSERT_EQ(UndoStack.count, 1);
    RunCommand(130);
    Pump();
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));
}

TEST_F(TextToColumnsWizard, ClicksInTheFixedWidthPreviewSplitAndMerge) {
    PutCells(CurrentBook, 0, {{"A1", "abcdef"}, {"A2", "ghij"}});
    SelectArea(ParseArea("A1:A2"));
    SheetScript s;
    s.Check(kTcFixedWidthChoice, 1);
    Next(s);
    const size_t one = s.Next();
    s.Probe(kTcDelimitedPreview, -1, IsShown).Text(kTcFixedPreview);
    // Lines are total width 6 + columns + 2 apart.
    s.Probe(kTcFixedPreview, 2, PressAt); // inside: "ab|cdef"
    const size_t two = s.Next();
    s.Text(kTcFixedPreview);
    s.Probe(kTcFixedPreview, 10 + 5, PressAt); // on line 2, inside "ij  ": "ab|cd|ef"
    const size_t three = s.Next();
    s.Text(kTcFixedPreview);
    s.Probe(kTcFixedPreview, 0, PressAt); // the first column's start: nothing
    s.Probe(kTcFixedPreview, 8, PressAt); // the last column's end: nothing
    s.Probe(kTcFixedPreview, 2, PressAt); // the first separator: "abcd|ef"
    const size_t merged = s.Next();
    s.Text(kTcFixedPreview);
    Next(s);
    s.Click(IDC_PS_FINISH);
    Run(s);
    EXPECT_EQ(Narrow16(s.TextOf(one + 1)), "abcdef|\r\nghij  |");
    EXPECT_EQ(s.Value(one), 0);
    EXPECT_EQ(Narrow16(s.TextOf(two)), "ab|cdef|\r\ngh|ij  |");
    EXPECT_EQ(Narrow16(s.TextOf(three)), "ab|cd|ef|\r\ngh|ij|  |");
    EXPECT_EQ(Narrow16(s.TextOf(merged)), "abcd|ef|\r\nghij|  |");
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet({{"A1", "abcd"}, {"B1", "ef"}, {"A2", "ghij"}}));
}

TEST_F(TextToColumnsWizard, NewDelimitersResetTheFormatsAndNarrowColumnsCutTheirNames) {
    PutCells(CurrentBook, 0, {{"A1", "1;2"}});
    SelectArea(ParseArea("A1"));
    SheetScript s;
    const size_t one = s.Next();
    s.Text(kTcStep1Preview);
    Next(s).Check(kTcSemicolonCheck, 1);
    Next(s).Check(kTcSkipChoice, 1);
    const size_t skipped = s.Next();
    s.Text(kTcStep3Preview);
    s.Probe(kTcStep3Preview, 6, PressAt); // the second column, still general
    const size_t second = s.Next();
    s.Checked(kTcGeneralChoice).Check(kTcDateChoice, 1).Text(kTcStep3Preview);
    s.Click(IDC_PS_BACK).SetText(kTcOtherChar, u"x");
    const size_t other = s.Next();
    s.Checked(kTcOtherCheck);
    Next(s);
    const size_t reset = s.Next();
    s.Text(kTcStep3Preview).Checked(kTcGeneralChoice);
    s.Click(IDC_PS_FINISH);
    Run(s);
    EXPECT_EQ(Narrow16(s.TextOf(one)), "1;2"); // one row, one line
    EXPECT_EQ(Narrow16(s.TextOf(skipped)), "Skip|Gene|\r\n1   |2   |");
    EXPECT_EQ(s.Value(second), 1);
    EXPECT_EQ(Narrow16(s.TextOf(second + 2)), "Skip|Date|\r\n1   |2   |");
    EXPECT_EQ(s.Value(other), 1);
    EXPECT_EQ(Narrow16(s.TextOf(reset)), "Gene|Gene|\r\n1   |2   |");
    EXPECT_EQ(s.Value(reset + 1), 1);
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet({{"A1", "1"}, {"B1", "2"}}));
    EXPECT_EQ(DelimiterOther, u'x');
}

TEST_F(TextToColumnsWizard, CancelChangesNoCellButKeepsTheDelimiters) {
    PutCells(CurrentBook, 0, {{"A1", "a b"}});
    SelectArea(ParseArea("A1"));
    const SheetText before = Sheet();
    SheetScript s;
    Next(s).Check(kTcSpaceCheck, 1).Check(kTcSkipConsecutiveCheck, 1).Select(kTcQualifierList, 1);
    Next(s).Cancel();
    Run(s);
    EXPECT_EQ(ShowSheet(Sheet()), ShowSheet(before));
    EXPECT_EQ(UndoStack.count, 0);
    EXPECT_EQ(DelimiterOptions, u32(SplitAtTab | SplitAtSpace | SplitRunsAsOne | SplitQuoteApostrophe));
}

} // namespace
