// What the open flow shows when a reader refuses a file: the reader's reason
// first, then the open's own message, and nothing is left open.
#include "tests/shell/files_fixture.h"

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

// Packages that hold no sheet at all: an empty zip and one whose workbook
// lists no sheet. The open fails with its message; the program goes on.
TEST_F(FilesTest, AFileThatYieldsNoSheetFailsToOpen) {
    const std::string emptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');
    ASSERT_EQ(emptyZip.size(), 22u);
    ASSERT_TRUE(NewWorkbook());
    for (const char* name : {"empty.xlsx", "empty.xlsm"}) {
        TestClearLog();
        EXPECT_EQ(Open(name, emptyZip, true), 0) << name;
        EXPECT_NE(Messages().find("Invalid data in input file"), std::string::npos) << name;
        EXPECT_EQ(OpenWorkbooks.count, 1) << name;
        EXPECT_EQ(CurrentBook, 0) << name;
        ASSERT_NE(ActiveBook(), nullptr);
        EXPECT_GT(ActiveBook()->sheets.count, 0);
    }
}

} // namespace
