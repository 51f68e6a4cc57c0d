// Format > Sheet > Page Setup in the running program: the paper, the
// margins in the unit chosen, the print area and the print titles, each
// applied on OK and left alone by Cancel.
#include <gtest/gtest.h>

#include "dialogs/pagesetup.h"
#include "foundation/locale.h"
#include "foundation/pagesetup.h"
#include "model/definedname.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "shell/commands.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

enum : int { kPage = 0, kMargins = 1, kSheet = 2 };

struct PageSetup : ProgramFixture {
    // As the sheet reads its answers while the command runs, the script and an IDOK for each
    // expected box are queued beforehand.
    void Run(SheetScript& s, int boxes = 0) {
        s.Push();
        for (int i = 0; i < boxes; ++i) TestPushAnswer(kModalMessageBox, IDOK);
        RunCommand(415);
        Pump();
    }
    SheetPageSetup& Layout() { return ActiveSheetOf(ActiveBook())->pageSetup; }
    // This is null until a print area has been defined. It is looked up on each call, so a test
    // sees the state after the latest Run.
    const DefinedName* PrintArea() { return FindPrintAreaName(&ActiveBook()->names, ActiveBook()->activeSheet); }
    const DefinedName* Titles() { return FindPrintTitlesName(&ActiveBook()->names, ActiveBook()->activeSheet); }
};

TEST_F(PageSetup, AnUnknownPaperOpensAsLetterAndIsSavedSo) {
    // No paper has this code. The sheet then selects the list row of paper 1, and OK stores the
    // code 1, not the row.
    Layout().paper = 9999;
    Layout().landscape = 0;
    SheetScript s;
    const size_t paper = s.Next();
    s.Do(kDlgGetSelection, 1432).Check(1435, BST_CHECKED).Ok();
    Run(s);
    EXPECT_EQ(s.Value(paper), FindPaperSize(1));
    EXPECT_EQ(Layout().paper, 1u);
    EXPECT_EQ(Layout().landscape, 1u);
}

TEST_F(PageSetup, MarginsAreShownInTheUnitAndReadInTheOneChosen) {
    Layout().inchUnits = kMarginCentimetres;
    // Margins are stored in inches whatever the unit, so 1 is shown as 2.54 in centimetres.
    Layout().topMargin = 1;
    SheetScript s;
    s.Page(kMargins);
    const size_t top = s.Next();
    // The text is read before the unit changes. Choosing inches leaves the typed number alone, so
    // 2.54 is then taken as inches, and the emptied field 1450 gives a bottom margin of 0.
    s.Do(kDlgGetText, 1444).Select(1442, kMarginInches).SetText(1450, u"").Ok();
    Run(s);
    EXPECT_EQ(s.TextOf(top), u"2.54");
    EXPECT_DOUBLE_EQ(Layout().topMargin, 2.54);
    EXPECT_DOUBLE_EQ(Layout().bottomMargin, 0);
    EXPECT_EQ(Layout().inchUnits, u32(kMarginInches));
}

TEST_F(PageSetup, PrintAreaIsSetAndRemoved) {
    SheetScript s;
    s.Page(kSheet).SetText(1462, u"B2:C4").Check(1467, BST_CHECKED).Ok();
    Run(s);
    ASSERT_NE(PrintArea(), nullptr);
    EXPECT_EQ(Layout().printGridlines, 1u);
    // A second opening shows what the first one stored: B2:C4 comes back in absolute form.
    SheetScript again;
    again.Page(kSheet);
    const size_t shown = again.Next();
    again.Do(kDlgGetText, 1462).SetText(1462, u"").Ok();
    Run(again);
    EXPECT_EQ(again.TextOf(shown), u"$B$2:$C$4");
    // The name stays without a formula, so that the names after it keep
    // their places.
    ASSERT_NE(PrintArea(), nullptr);
    EXPECT_EQ(PrintArea()->formula.tokenBytes, 0);
}

TEST_F(PageSetup, TitleRowsAndColumnsTakeOnlyWholeRowsAndColumns) {
    // Field 1464 takes whole rows, 1466 whole columns, and 1462 refuses a list of cells or plain
    // text. The cases share one workbook, so what an accepted case stores must outlast the refused
    // ones after it.
    struct Case {
        const char16_t* text;
        int field;
        bool accepted;
    } cases[] = {{u"$1:$3", 1464, true},  {u"$1:$3", 1466, false}, {u"A:B", 1466, true},    {u"A:B", 1464, false},
                 {u"A1:B2", 1464, false}, {u"A1:B2", 1466, false}, {u"A1,B2", 1462, false}, {u"nonsense", 1462, false}};
    for (const Case& c : cases) {
        SheetScript s;
        s.Page(kSheet).SetText(c.field, c.text).Ok();
        // A refused OK leaves the sheet open, so the script needs a further step to close it; an
        // accepted one has closed it already.
        if (!c.accepted) s.Cancel();
        Run(s, c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(LastBox(), u"Reference is not valid") << int(&c - cases);
        }
    }
    // One name holds both titles: rows from the first case and columns from the third, neither
    // having overwritten the other.
    ASSERT_NE(Titles(), nullptr);
    SheetScript both;
    both.Page(kSheet);
    const size_t rows = both.Next();
    both.Do(kDlgGetText, 1464);
    const size_t columns = both.Next();
    both.Do(kDlgGetText, 1466).Cancel();
    Run(both);
    EXPECT_EQ(both.TextOf(rows), u"$1:$3");
    EXPECT_EQ(both.TextOf(columns), u"$A:$B");
}

TEST_F(PageSetup, CancelKeepsEverything) {
    Layout().leftMargin = 0.5;
    SheetScript s;
    // Edits on two pages are dropped together, so no print area name is created either.
    s.Page(kMargins).SetText(1446, u"9").Page(kSheet).SetText(1462, u"A1").Cancel();
    Run(s);
    EXPECT_DOUBLE_EQ(Layout().leftMargin, 0.5);
    EXPECT_EQ(PrintArea(), nullptr);
}

} // namespace
