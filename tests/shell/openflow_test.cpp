// What the open flow shows when a reader refuses a file: the reader's reason
// first, then the open's own message, and nothing is left open.
#include "tests/shell/files_fixture.h"

#include "shell/saveflow.h"

namespace {

TEST_F(FilesTest, AReaderGivesItsReasonBeforeTheOpenFails) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/macro_in_xlsx.xlsx", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(NewWorkbook());
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(Open("refused.xlsx", bytes, true), 0);
    EXPECT_EQ(Messages(), "Cannot open xlsx file containing Macro sheets|Invalid data in input file|");
    EXPECT_EQ(OpenWorkbooks.count, 1);
    EXPECT_EQ(CurrentBook, 0);
}

} // namespace

namespace {

// A file with content the workbook does not keep: the open says so once,
// and saving over that file asks first; once saved, the file holds what the
// workbook holds and nothing is asked again.
TEST_F(FilesTest, ContentThatIsNotKeptIsNamedOnOpenAndBeforeSavingOverTheFile) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/not_kept.xlsx", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(NewWorkbook());
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    ASSERT_EQ(Open("kept.xlsx", bytes), 1);
    EXPECT_EQ(Messages(), "This file holds content that is not kept: colour scales, data bars and icon sets.\n"
                          "It will be missing when the workbook is saved.|");

    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_EQ(SaveWorkbook(CurrentBook), 0);
    EXPECT_NE(Messages().find("Saving over it loses that content"), std::string::npos) << Messages();
    EXPECT_EQ(Slurp("kept.xlsx"), bytes);

    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK);
    EXPECT_EQ(SaveWorkbook(CurrentBook), 1);
    EXPECT_NE(Slurp("kept.xlsx"), bytes);
    TestClearLog();
    EXPECT_EQ(SaveWorkbook(CurrentBook), 1);
    EXPECT_EQ(Messages(), "");
}

} // namespace
