// The file-format registry: rows found by type, replaced by type, and the
// choice of the row that opens a file by extension and first bytes.
#include <gtest/gtest.h>

#include <cstring>

#include "formats/biffprobe.h"
#include "formats/registry.h"

namespace {

FormatResult ReadNothing(Workbook*, const FormatInput*) { return FormatOk(); }
i32 StartsWithA(const u8* head, i32 count) { return count >= 1 && head[0] == 'A'; }
i32 StartsWithB(const u8* head, i32 count) { return count >= 1 && head[0] == 'B'; }

class Registry : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterFileFormat({2, u"csv", FormatOpens, nullptr, ReadNothing, nullptr});
        RegisterFileFormat({26, u"csv", 0, nullptr, nullptr, nullptr});
        RegisterFileFormat({7, u"xls", FormatOpens, StartsWithA, nullptr, nullptr});
        RegisterFileFormat({9, u"xls", FormatOpens, StartsWithB, ReadNothing, nullptr});
        RegisterFileFormat({24, u"pdf", 0, nullptr, nullptr, nullptr});
    }
    void TearDown() override { ClearFileFormats(); }
    static u32 OpenType(const char16_t* path, const char* head) {
        const i32 count = head != nullptr ? i32(strlen(head)) : 0;
        const FormatRow* row = FormatRowForOpen(path, reinterpret_cast<const u8*>(head), count);
        return row != nullptr ? row->fileType : 0;
    }
};

TEST_F(Registry, RowsAreFoundAndReplacedByType) {
    ASSERT_NE(FormatRowOfType(9), nullptr);
    EXPECT_EQ(FormatRowOfType(9)->reader, ReadNothing);
    EXPECT_EQ(FormatRowOfType(3), nullptr);
    EXPECT_EQ(FormatRowOfType(0), nullptr);
    EXPECT_EQ(FormatRowOfType(27), nullptr);
    RegisterFileFormat({9, u"xls", FormatOpens, StartsWithB, nullptr, nullptr});
    EXPECT_EQ(FormatRowOfType(9)->reader, nullptr);
    RegisterFileFormat({0, u"xyz", FormatOpens, nullptr, ReadNothing, nullptr});
    RegisterFileFormat({27, u"xyz", FormatOpens, nullptr, ReadNothing, nullptr});
    EXPECT_FALSE(PathHasOpenFormat(u"\\a.xyz"));
    ClearFileFormats();
    EXPECT_EQ(FormatRowOfType(2), nullptr);
}

TEST_F(Registry, TheOpeningRowFollowsExtensionAndProbe) {
    struct Case {
        const char16_t* path;
        const char* head;
        u32 fileType; // 0: no row opens the file
    } cases[] = {
        {u"\\a.csv", "x", 2},     // the write-only CSV row never opens
        {u"\\a.CSV", nullptr, 2}, // case-insensitive
        {u"\\a.xls", "B", 9},     // the probe that accepts
        {u"\\a.xls", "A", 7},
        {u"\\a.xls", "garbage", 7}, // none accepts: the lowest type
        {u"\\a.xls", "", 7},        // an empty file
        {u"\\a.pdf", "%PDF", 0},    // known, but not opened
        {u"\\a.doc", "x", 0},
        {u"\\noext", "x", 0},
        {u"\\dir.xls\\noext", "A", 0}, // a dot of a folder is no extension
        {u"\\a.", "A", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(OpenType(c.path, c.head), c.fileType) << c.head;
    EXPECT_TRUE(PathHasOpenFormat(u"\\x.XLS"));
    EXPECT_FALSE(PathHasOpenFormat(u"\\x.pdf"));
}

TEST(BiffProbe, PlainVersionsByTheirFirstRecord) {
    struct Case {
        u8 head[4];
        i32 count;
        i32 biff2, biff3, biff4;
    } cases[] = {
        {{0x09, 0x00, 0x04, 0x00}, 4, 1, 0, 0},
        {{0x09, 0x02, 0x06, 0x00}, 4, 0, 1, 0},
        {{0x09, 0x04, 0x06, 0x00}, 4, 0, 0, 1},
        {{0x09, 0x08, 0x10, 0x00}, 4, 0, 0, 0}, // the BOF of a compound-file stream
        {{0xD0, 0xCF, 0x11, 0xE0}, 4, 0, 0, 0}, // a compound file
        {{0x09, 0x00, 0x00, 0x00}, 1, 0, 0, 0}, // too short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProbeBiff2(c.head, c.count), c.biff2);
        EXPECT_EQ(ProbeBiff3(c.head, c.count), c.biff3);
        EXPECT_EQ(ProbeBiff4(c.head, c.count), c.biff4);
    }
}

} // namespace
