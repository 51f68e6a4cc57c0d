// The Print Titles command with its dialog and without: the texts it takes,
// what it keeps, what it refuses, and the titles on the printed pages'
// count.
#include <gtest/gtest.h>

#include "dialogs/printtitles.h"
#include "grid/pagedivision.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/tokens.h"
#include "model/workbook.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

// Runs the Print Titles command on the active sheet, both silently and through a scripted dialog,
// and checks the stored name, the error boxes and the page division. The command's last argument
// selects the way: 0 takes the texts as given, 1 shows the dialog. Results are read back from the
// workbook into the shared rows and columns, so Read must follow a command before they are
// compared; RunDialog does this itself. Rows and columns count from 0, and -1 marks a part that is
// absent.
struct PrintTitles : ProgramFixture {
    Area rows{}, columns{};
    void Read() { GetPrintTitles(CurrentBook, ActiveBook()->activeSheet, &rows, &columns); }
    // Plays the script as the dialog's answer. The boxes argument is the number of refusals
    // expected while the dialog is open, each needing its own OK queued before the command starts.
    i32 RunDialog(SheetScript& s, const char16_t* r, const char16_t* c, int boxes = 0) {
        ScriptedAnswer a{};
        a.kind = kModalDialog;
        a.actions = &s.script;
        TestPushAnswerFull(a);
        for (int i = 0; i < boxes; ++i) TestPushAnswer(kModalMessageBox, IDOK);
        const i32 result = PrintTitlesCommand(r, c, 1);
        Read();
        return result;
    }
    // Counts only message boxes with exactly this text, so a refusal worded differently would not
    // be counted.
    size_t Boxes() {
        size_t n = 0;
        for (size_t i = 0; i < TestLogCount(); ++i)
            n += TestLogEntry(i)->kind == kModalMessageBox &&
                 TestLogEntry(i)->text == std::u16string(u"Reference is not valid");
        return n;
    }
};

TEST_F(PrintTitles, TextsSetKeepAndRemoveTheParts) {
    struct Case {
        const char16_t* rows;
        const char16_t* columns;
        i32 result;
        i32 firstRow, lastRow, firstColumn, lastColumn; // -1: that part is absent
    };
    // Applied in order, each on what the one before left.
    // clang-format off
    const Case cases[] = {
        {u"A1:B3", nullptr, 1, 0, 2, -1, -1},      // the columns of a rows text are ignored
        {nullptr, u"B2:C9", 1, 0, 2, 1, 2},        // a part not given is kept
        {u"", nullptr, 1, -1, -1, 1, 2},           // an empty text removes its part
        {u"$4:$5", u"", 1, 3, 4, -1, -1},
        {u"nonsense", u"A:A", -1, 3, 4, -1, -1},   // refused: nothing changes
        {u"1:1", u"Sheet2!A:A", -1, 3, 4, -1, -1},
        {u"", u"", 1, -1, -1, -1, -1},
        {nullptr, nullptr, 1, -1, -1, -1, -1},     // nothing given and nothing there
    };
    // clang-format on
    Sheet* other = NewSheet();
    // The sheet has to exist so that "Sheet2!A:A" is refused for pointing to another sheet, not
    // for naming an unknown one.
    SetSheetName(other, u"Sheet2");
    other->type = SheetWorksheet;
    other->content = NewSheetGrid();
    SheetArrayAppend(&ActiveBook()->sheets, other);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.rows ? "rows" : "-") << " " << (c.columns ? "columns" : "-"));
        // Only a refused case brings up a box, so only those cases queue an answer.
        if (c.result < 0) TestPushAnswer(kModalMessageBox, IDOK);
        EXPECT_EQ(PrintTitlesCommand(c.rows, c.columns, 0), c.result);
        Read();
        EXPECT_EQ(rows.firstRow, c.firstRow);
        EXPECT_EQ(rows.lastRow, c.lastRow);
        EXPECT_EQ(columns.firstColumn, c.firstColumn);
        EXPECT_EQ(columns.lastColumn, c.lastColumn);
    }
    EXPECT_EQ(Boxes(), 2u);
}

TEST_F(PrintTitles, StoredAsTwoAreasAndAUnion) {
    ASSERT_EQ(PrintTitlesCommand(u"1:2", u"A:B", 0), 1);
    const DefinedName* n = FindPrintTitlesName(&ActiveBook()->names, ActiveBook()->activeSheet);
    ASSERT_NE(n, nullptr);
    // Two area tokens of 15 bytes and a union of one byte make 31. Within an area the rows are at
    // offsets 3 and 7 and the columns at 11 and 13; the second area starts at 15, which moves them
    // to 18, 22, 26 and 28. The title rows come first and span every column, then the title
    // columns span every row.
    ASSERT_EQ(n->formula.tokenBytes, 31);
    const ByteBuf* b = &n->formula.bytes;
    EXPECT_EQ(b->data[0], tArea3d);
    EXPECT_EQ(TokGetRow(b, 3), 0);
    EXPECT_EQ(TokGetRow(b, 7), 1);
    EXPECT_EQ(TokGetCol(b, 11), 0);
    EXPECT_EQ(TokGetCol(b, 13), MaxColumn);
    EXPECT_EQ(b->data[15], tArea3d);
    EXPECT_EQ(TokGetRow(b, 18), 0);
    EXPECT_EQ(TokGetRow(b, 22), MaxRow);
    EXPECT_EQ(TokGetCol(b, 26), 0);
    EXPECT_EQ(TokGetCol(b, 28), 1);
    EXPECT_EQ(b->data[30], tUnion);
    EXPECT_TRUE(ActiveBook()->dirty);
}

TEST_F(PrintTitles, DialogShowsThePresentTitlesAndKeepsABadFieldOpen) {
    ASSERT_EQ(PrintTitlesCommand(u"1:2", u"A:B", 0), 1);
    SheetScript s;
    // Next is taken just before the step is added, and gives the index by which TextOf later finds
    // the text that step read.
    const size_t shownRows = s.Next();
    s.Do(kDlgGetText, 1482);
    const size_t shownColumns = s.Next();
    s.Do(kDlgGetText, 1484);
    // The first Ok is refused and leaves the dialog open, so the same script can correct the field
    // and press Ok again. The emptied columns field removes that part.
    s.SetText(1482, u"nonsense").Ok().SetText(1482, u"3:4").SetText(1484, u"").Ok();
    EXPECT_EQ(RunDialog(s, nullptr, nullptr, 1), 1);
    EXPECT_EQ(s.TextOf(shownRows), u"$1:$2");
    EXPECT_EQ(s.TextOf(shownColumns), u"$A:$B");
    EXPECT_EQ(Boxes(), 1u);
    // "3:4" is stored as rows 2 to 3.
    EXPECT_EQ(rows.firstRow, 2);
    EXPECT_EQ(rows.lastRow, 3);
    EXPECT_EQ(columns.firstColumn, -1);
    // Cancel changes nothing.
    SheetScript cancel;
    cancel.SetText(1482, u"9:9").Cancel();
    EXPECT_EQ(RunDialog(cancel, nullptr, nullptr), 0);
    EXPECT_EQ(rows.firstRow, 2);
}

TEST_F(PrintTitles, TitleRowsRepeatOnEveryCountedPage) {
    // Enough filled rows to give the page division something to split.
    for (i32 r = 0; r < 200; ++r) Type(u"1\r");
    const i32 sheet = ActiveBook()->activeSheet;
    // Counted before any titles are set, as the figure to compare with.
    const i32 before = CountPrintPages(CurrentBook, sheet, 1);
    ASSERT_EQ(PrintTitlesCommand(u"1:10", nullptr, 0), 1);
    SheetPages p{};
    ASSERT_TRUE(DivideSheetIntoPages(CurrentBook, sheet, PrintScopeActiveSheet, &p));
    // Rows 1 to 10 are titles, so the divided range starts at index 10, the eleventh row.
    EXPECT_EQ(p.range.firstRow, 10);
    // The count may stay equal but not fall: if it was 4 before, 4 passes and 3 fails.
    EXPECT_GT(SheetPageCount(&p), before - 1);
    ClearSheetPages(&p);
}

} // namespace
