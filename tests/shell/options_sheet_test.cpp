// Format > Program > Options in the running program: the four pages show
// the settings, their checks keep a page open with its message, OK writes
// the record back and Cancel changes nothing.
#include <gtest/gtest.h>

#include "dialogs/options.h"
#include "foundation/arrays.h"
#include "foundation/colour.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/workbookopen.h"
#include "platform/registry.h"
#include "shell/commands.h"
#include "shell/settings.h"

#include "entry_fixture.h"
#include "sheet_script.h"

namespace {

// These are the page numbers given to SheetScript's Page. Scripts fill fields 1373, 1377 and 1383
// before any Page call, so the sheet has to open on the page that holds them.
enum : int { kGeneral = 0, kUser = 1, kCalculation = 2, kEdit = 3 };

struct OptionsSheet : ProgramFixture {
    // The whole script and one IDOK for each expected message box are queued before the command
    // runs, since the sheet takes its answers from there. Results can be read only after this
    // returns.
    void Run(SheetScript& s, int boxes = 0) {
        s.Push();
        for (int i = 0; i < boxes; ++i) TestPushAnswer(kModalMessageBox, IDOK);
        RunCommand(427);
        Pump();
    }
    // Tests here change both globals, so they go back to zero before the next test.
    void TearDown() override {
        CalculationManual = 0;
        CurrentLanguage = 0;
        ProgramFixture::TearDown();
    }
};

TEST_F(OptionsSheet, CancelChangesNothing) {
    const i32 recent = AppUiState.recentFileLimit, sheets = DefaultSheetCount, size = FontSize;
    SheetScript s;
    s.SetText(1373, u"3").SetText(1377, u"7").SetText(1383, u"20").Page(kEdit).Check(1543, BST_CHECKED).Cancel();
    Run(s);
    EXPECT_EQ(AppUiState.recentFileLimit, recent);
    EXPECT_EQ(DefaultSheetCount, sheets);
    EXPECT_EQ(FontSize, size);
}

TEST_F(OptionsSheet, OkWritesEveryPageBack) {
    // One entry is stored first, so that a limit of 0 has something to trim.
    StrArrayAppendCopy(&AppUiState.recentFiles, u"\\a.xlsx");
    CalculationManual = 1;
    FocusCellColour = RGB(1, 2, 3); // not in the default palette
    SheetScript s;
    s.SetText(1373, u"0").SetText(1377, u"4").SetText(1383, u"8.5");
    s.Page(kUser).SetText(1573, u"").SetText(1575, u"Orrin");
    s.Page(kCalculation).Check(1532, BST_CHECKED);
    s.Page(kEdit);
    // Next gives the slot of the step added right after it, so it must be called just before the
    // step whose result is wanted.
    const size_t colour = s.Next();
    s.ReadPicker(1545).Check(1540, BST_UNCHECKED);
    const size_t direction = s.Next();
    // Field 1542 is read after 1540 is unchecked, and so reports disabled.
    s.Do(kDlgGetEnabled, 1542).Check(1543, BST_CHECKED).Ok();
    Run(s);
    EXPECT_EQ(s.Picked(colour), -2);
    EXPECT_EQ(s.Value(direction), 0);
    EXPECT_EQ(AppUiState.recentFileLimit, 0);
    EXPECT_EQ(AppUiState.recentFiles.count, 0);
    EXPECT_EQ(DefaultSheetCount, 4);
    // The size is kept in twentieths of a point: 8.5 * 20 = 170.
    EXPECT_EQ(FontSize, 170);
    EXPECT_EQ(CalculationManual, 0);
    // An empty user name falls back to the device owner's. The caller owns the returned block and
    // frees it.
    char16_t* owner = DeviceOwnerName();
    EXPECT_EQ(std::u16string(AppUiState.userName), std::u16string(owner));
    FreeBlock(&owner);
    EXPECT_EQ(std::u16string(AppUiState.companyName), u"Orrin");
    EXPECT_FALSE(IsMoveAfterReturn());
    EXPECT_EQ(FocusActiveCell, 1u);
    // The unlisted colour, read as -2 above, gives way to the default on OK: 0x50B000 is RGB(0,
    // 176, 80), with blue in the high byte.
    EXPECT_EQ(FocusCellColour, COLORREF(0x50B000));
}

TEST_F(OptionsSheet, OutOfRangeValuesKeepTheGeneralPage) {
    // The numbers lie one step outside their ranges, and an empty size is refused like a wrong
    // one.
    struct Case {
        int field;
        const char16_t* text;
        const char16_t* message;
    } cases[] = {{1373, u"51", u"Number of entries must be between 0 and 50"},
                 {1377, u"0", u"Number of sheets must be 1 to 255"},
                 {1383, u"410", u"Font size must be between 1 and 409 points"},
                 {1383, u"", u"Font size must be between 1 and 409 points"}};
    for (const Case& c : cases) {
        SheetScript s;
        // This OK is refused with one box and the sheet stays open, so the script goes on to read
        // the rejected text, still in its field, and needs Cancel to close.
        s.SetText(c.field, c.text).Ok();
        const size_t kept = s.Next();
        s.Do(kDlgGetText, c.field).Cancel();
        Run(s, 1);
        EXPECT_EQ(LastBox(), c.message);
        EXPECT_EQ(s.TextOf(kept), c.text);
    }
}

TEST_F(OptionsSheet, ThePortugueseSheetIsTranslated) {
    CurrentLanguage = LanguageBrazilianPortuguese;
    SheetScript s;
    s.Page(kEdit);
    const size_t label = s.Next();
    s.Do(kDlgGetText, 1541).Cancel();
    Run(s);
    EXPECT_EQ(s.TextOf(label), u"Direção");
}

} // namespace
