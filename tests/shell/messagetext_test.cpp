// Message boxes in the interface language: the table of translated
// messages, the names and paths they carry, and a refusal shown by the
// running program in each of the 25 languages.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "../editing/insertdelete_fixture.h"
#include "foundation/locale.h"
#include "model/sheetinsert.h"
#include "platform/dialog.h"
#include "platform/testhooks.h"
#include "platform/utf8.h"
#include "resources/message_texts.h"
#include "shell/commands.h"
#include "shell/messagetext.h"

#include "entry_fixture.h"

namespace {

size_t Holes(std::u16string_view s) {
    size_t n = 0;
    for (size_t at = s.find(u"%s"); at != std::u16string_view::npos; at = s.find(u"%s", at + 2)) ++n;
    return n;
}

TEST(MessageTexts, EveryRowIsTranslatedWithTheSameHoles) {
    for (const MessageTextRow& row : kMessageTexts) {
        const std::u16string_view english = row.text[0];
        SCOPED_TRACE(Utf16ToUtf8(row.text[0]));
        for (int lang = 1; lang < kMenuLanguages; ++lang) {
            ASSERT_NE(row.text[lang], nullptr) << lang;
            EXPECT_NE(english, std::u16string_view(row.text[lang])) << "language " << lang << " left in English";
            EXPECT_EQ(Holes(row.text[lang]), Holes(english)) << lang;
        }
    }
}

TEST(MessageTexts, NamesAndPathsGoIntoTheTranslation) {
    struct Case {
        const char16_t* text;
        i32 language;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"Name must be unique", 9, u"Der Name muss eindeutig sein"},
        {u"Name must be unique", 0, u"Name must be unique"},
        {u"\\docs\\a.xlsx already exists.\nDo you want to replace it?", 8,
         u"\\docs\\a.xlsx existe déjà.\nVoulez-vous le remplacer ?"},
        {u"Do you want to save the changes you made to 'Book1'?", 17, u"Сохранить изменения в 'Book1'?"},
        // The hole takes what stands between the fixed pieces, even text
        // that looks like one of them.
        {u"Unable to open input file\nodd\nname.csv", 18, u"No se puede abrir el archivo de entrada\nodd\nname.csv"},
        {u"Macro error at cell\n[Book1]Macro1!R2C1\nContinue?", 12,
         u"セルでマクロ エラーが発生しました\n[Book1]Macro1!R2C1\n続行しますか?"},
        // A text the table does not know, and a language out of range.
        {u"Something else entirely", 9, u"Something else entirely"},
        {u"Name must be unique", 99, u"Name must be unique"},
        {u"Name must be unique!", 9, u"Name must be unique!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16ToUtf8(LocaliseMessage(c.text, c.language).c_str()), Utf16ToUtf8(c.shown));
}

struct LanguageMessages : ProgramFixture {
    void TearDown() override {
        CurrentLanguage = 0;
        ProgramFixture::TearDown();
    }
};

TEST_F(LanguageMessages, ARefusalIsShownInEachLanguage) {
    const MessageTextRow* unique = nullptr;
    for (const MessageTextRow& row : kMessageTexts)
        if (std::u16string_view(row.text[0]) == u"Name must be unique") unique = &row;
    ASSERT_NE(unique, nullptr);
    InsertSheetInCurrentBook(1, u"Data", SheetWorksheet, 0, 0);
    ActiveBook()->activeSheet = 0;
    for (int lang = 0; lang < kMenuLanguages; ++lang) {
        CurrentLanguage = lang;
        TestClearLog();
        Field(672, u"data", true);
        TestPushAnswer(kModalMessageBox, IDOK);
        RunCommand(400);
        std::string shown;
        for (size_t i = 0; i < TestLogCount(); ++i)
            if (TestLogEntry(i)->kind == kModalMessageBox) shown = Utf16ToUtf8(TestLogEntry(i)->text.c_str());
        EXPECT_EQ(shown, Utf16ToUtf8(unique->text[lang])) << "language " << lang;
    }
}

} // namespace
