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

} // namespace
