// What entry asks the user: the data-validation alert and the protected-cell
// notice go to the host, whose answer decides the outcome; with no window
// the default button answers.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "editing/entryrules.h"
#include "editing/storecell.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/validation.h"
#include "platform/msgbox.h"

namespace {

struct Asked {
    std::u16string text;
    std::u16string caption;
    u32 flags;
};
std::vector<Asked> asked;
i32 answer = 0;

void InstallAnsweringHost(i32 button) {
    asked.clear();
    answer = button;
    AppHost host;
    host.ShowMessage = [](const char16_t* text, const char16_t* caption, u32 flags) -> i32 {
        asked.push_back({text, caption, flags});
        return answer;
    };
    InstallAppHost(host);
}

struct Alerts : ::testing::Test {
    ValidationRule rule{};
    void TearDown() override { ResetAppHost(); }
};

TEST_F(Alerts, TheAnswerToEachAlertStyleDecidesTheOutcome) {
    const struct {
        u32 style;
        i32 button;
        u32 buttons; // the button set asked for
        i32 accepted;
        i32 outcome; // when refused
    } cases[] = {
        {0, IDRETRY, MB_RETRYCANCEL, 0, EntryValidationRetry},
        {0, IDCANCEL, MB_RETRYCANCEL, 0, EntryValidationCancel},
        {1, IDYES, MB_YESNOCANCEL, 1, 0},
        {1, IDNO, MB_YESNOCANCEL, 0, EntryValidationRetry},
        {1, IDCANCEL, MB_YESNOCANCEL, 0, EntryValidationCancel},
        {2, IDOK, MB_OKCANCEL, 1, 0},
        {2, IDCANCEL, MB_OKCANCEL, 0, EntryValidationCancel},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        InstallAnsweringHost(cases[i].button);
        rule.alertStyle = cases[i].style;
        i32 outcome = 0;
        EXPECT_EQ(ShowValidationError(&rule, &outcome), cases[i].accepted) << i;
        EXPECT_EQ(outcome, cases[i].outcome) << i;
        ASSERT_EQ(asked.size(), 1u) << i;
        EXPECT_EQ(asked[0].flags & 0x0F, cases[i].buttons) << i;
        EXPECT_EQ(asked[0].caption, u"Gridmoor") << i;
        // Only the warning asks whether to go on.
        EXPECT_EQ(asked[0].text.find(u"Continue?") != std::u16string::npos, cases[i].style == 1) << i;
    }
}

TEST_F(Alerts, TheRulesOwnTitleAndMessageAreShown) {
    InstallAnsweringHost(IDCANCEL);
    char16_t title[] = u"Budget";
    char16_t message[] = u"Whole pounds only";
    rule.errorTitle = title;
    rule.errorMessage = message;
    i32 outcome = 0;
    EXPECT_EQ(ShowValidationError(&rule, &outcome), 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, u"Budget");
    EXPECT_EQ(asked[0].text, u"Whole pounds only");
}

TEST_F(Alerts, WithoutAWindowTheDefaultButtonAnswers) {
    // Retry for a stop, Yes for a warning, OK for information.
    const struct {
        u32 style;
        i32 accepted;
        i32 outcome;
    } cases[] = {{0, 0, EntryValidationRetry}, {1, 1, 0}, {2, 1, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        rule.alertStyle = cases[i].style;
        i32 outcome = 0;
        EXPECT_EQ(ShowValidationError(&rule, &outcome), cases[i].accepted) << i;
        EXPECT_EQ(outcome, cases[i].outcome) << i;
    }
    EXPECT_EQ(DefaultMessageAnswer(MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(DefaultMessageAnswer(MB_OK | MB_DEFBUTTON3), IDOK); // past the set: the first
}

struct ProtectedCells : BookFixture {
    void TearDown() override {
        ResetAppHost();
        BookFixture::TearDown();
    }
};

TEST_F(ProtectedCells, OnlyALockedCellOfAProtectedSheetIsRefusedWithANotice) {
    InstallAnsweringHost(IDOK);
    const Area a1{0, 0, 0, 0};
    EXPECT_EQ(AreaHasProtectedCell(0, 0, &a1), 0);
    EXPECT_TRUE(asked.empty());
    book->sheets.data[0]->isProtected = 1;
    EXPECT_EQ(AreaHasProtectedCell(0, 0, &a1), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, u"Cell is protected.\nUnprotect sheet first.");
    EXPECT_EQ(asked[0].flags, MB_OK);
}

} // namespace
