// Damaged and unusual streams: an encrypted file is refused with its own
// message, a stream cut anywhere or with bytes changed opens or fails
// without reading outside its records, and the substream walk follows the
// sheet list.
#include <string>
#include <vector>

#include "formats/biff/biffrecords.h"
#include "package/cfbreader.h"
#include "package/cfbwriter.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class BiffDamageTest : public BiffTest {
  protected:
    // A small stream: globals with the given extra records, one BOUNDSHEET
    // per name, then the sheet substreams given.
    std::vector<u8> Stream(const std::vector<std::string>& names, const std::vector<std::vector<u8>>& sheets,
                           const std::vector<u8>& globalsExtra = {}, bool globalsEof = true) {
        BiffWriter w;
        InitBiffWriter(&w);
        Bof(&w, 5);
        BiffPutBytes(&w, globalsExtra.data(), i32(globalsExtra.size()));
        for (const std::string& n : names) {
            BiffBeginRecord(&w, BiffBoundSheet);
            BiffPutU32(&w, 0);
            BiffPutU8(&w, 0);
            BiffPutU8(&w, 0);
            BiffPutU8(&w, u32(n.size()));
            BiffPutU8(&w, 0);
            BiffPutBytes(&w, n.data(), i32(n.size()));
            BiffEndRecord(&w);
        }
        if (globalsEof) WriteEmptyRecord(&w, BiffEof);
        for (const auto& s : sheets) BiffPutBytes(&w, s.data(), i32(s.size()));
        std::vector<u8> out(w.out.data, w.out.data + w.out.count);
        FreeBiffWriter(&w);
        return out;
    }
    static void Bof(BiffWriter* w, u32 dt) {
        BiffBeginRecord(w, BiffBof);
        BiffPutU16(w, 0x0600);
        BiffPutU16(w, dt);
        BiffPutZeros(w, 12);
        BiffEndRecord(w);
    }
    // A sheet substream holding one number cell.
    static std::vector<u8> Sheet(u32 dt, double x, bool eof = true) {
        BiffWriter w;
        InitBiffWriter(&w);
        Bof(&w, dt);
        BiffBeginRecord(&w, BiffNumber);
        BiffPutU16(&w, 0);
        BiffPutU16(&w, 0);
        BiffPutU16(&w, 15);
        BiffPutDouble(&w, x);
        BiffEndRecord(&w);
        if (eof) WriteEmptyRecord(&w, BiffEof);
        std::vector<u8> out(w.out.data, w.out.data + w.out.count);
        FreeBiffWriter(&w);
        return out;
    }
    i32 Read(const std::vector<u8>& s, i32* message = nullptr) {
        i32 m = 0;
        i32 r = ReadBiff8StreamBytes(s.data(), u32(s.size()), &m);
        if (message != nullptr) *message = m;
        return r;
    }
};

TEST_F(BiffDamageTest, EncryptedFileIsRefusedWithItsMessage) {
    std::vector<u8> filepass = {0x2F, 0x00, 0x06, 0x00, 1, 0, 1, 0, 1, 0};
    i32 message = 0;
    EXPECT_EQ(Read(Stream({"A"}, {Sheet(0x10, 1)}, filepass), &message), 0);
    EXPECT_EQ(message, FormatMessagePasswordProtected);
}

TEST_F(BiffDamageTest, SubstreamWalkFollowsTheSheetList) {
    i32 message = 0;
    // The globals end before their EOF: the read fails.
    EXPECT_EQ(Read(Stream({"A"}, {}, {}, false), &message), 0);
    EXPECT_EQ(message, FormatMessageInvalidData);
    // A sheet cut before its EOF fails the read.
    EXPECT_EQ(Read(Stream({"A"}, {Sheet(0x10, 1, false)})), 0);
    // Three sheets, the third substream missing: two are read, the read
    // succeeds without the property sets (1 rather than 2).
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook(17);
    EXPECT_EQ(Read(Stream({"A", "B", "C"}, {Sheet(0x10, 1), Sheet(0x10, 2)})), 1);
    ASSERT_EQ(book->sheets.count, 3);
    EXPECT_EQ(ValueText(At(book, 0, 0, 0)), "n:1");
    EXPECT_EQ(ValueText(At(book, 1, 0, 0)), "n:2");
    EXPECT_EQ(Grid(book, 2)->cells.count, 0);
    // An embedded chart's substream inside a sheet does not end the sheet.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook(17);
    std::vector<u8> withChart = Sheet(0x10, 4, false);
    std::vector<u8> chart = Sheet(0x20, 5);
    withChart.insert(withChart.end(), chart.begin(), chart.end());
    std::vector<u8> after = Sheet(0x10, 6);
    // The second number cell of the sheet, at B1, after the chart.
    after[4 + 16 + 4 + 2] = 1;
    withChart.insert(withChart.end(), after.begin() + 20, after.end());
    EXPECT_EQ(Read(Stream({"A"}, {withChart})), 2);
    EXPECT_EQ(ValueText(At(book, 0, 0, 0)), "n:4");
    EXPECT_EQ(ValueText(At(book, 0, 0, 1)), "n:6");
    // A substream of another type is passed over record by record.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook(17);
    std::vector<u8> odd = Sheet(0x0100, 9);
    std::vector<u8> joined = Stream({"A"}, {odd, Sheet(0x10, 3)});
    EXPECT_EQ(Read(joined), 2);
    EXPECT_EQ(ValueText(At(book, 0, 0, 0)), "n:3");
}

// A shared-string index beyond the table and a formula whose tokens cannot
// be read keep what the file allows (an empty text, the formula's value)
// and the open says once what was lost.
TEST_F(BiffDamageTest, LostTextsAndFormulasAreToldNotDroppedSilently) {
    BiffWriter w;
    InitBiffWriter(&w);
    Bof(&w, 0x10);
    BiffBeginRecord(&w, BiffLabelSst);
    BiffPutU16(&w, 0);
    BiffPutU16(&w, 0);
    BiffPutU16(&w, 15);
    BiffPutU32(&w, 7); // there is no shared-string table
    BiffEndRecord(&w);
    BiffBeginRecord(&w, BiffFormula);
    BiffPutU16(&w, 1);
    BiffPutU16(&w, 0);
    BiffPutU16(&w, 15);
    BiffPutDouble(&w, 42);
    BiffPutU16(&w, 0);
    BiffPutU32(&w, 0);
    BiffPutU16(&w, 1);
    BiffPutU8(&w, 0x24); // a cell reference cut after its id
    BiffEndRecord(&w);
    WriteEmptyRecord(&w, BiffEof);
    const std::vector<u8> sheet(w.out.data, w.out.data + w.out.count);
    FreeBiffWriter(&w);
    ASSERT_GE(Read(Stream({"A"}, {sheet})), 1);
    EXPECT_EQ(ValueText(At(book, 0, 0, 0)), "s:");
    EXPECT_EQ(ValueText(At(book, 0, 1, 0)), "n:42");
    EXPECT_FALSE(CellHasFormula(At(book, 0, 1, 0)));
    EXPECT_EQ(book->contentNotKept & (ContentNotKeptTexts | ContentNotKeptFormulas),
              u32(ContentNotKeptTexts | ContentNotKeptFormulas));
}

TEST_F(BiffDamageTest, CutAndChangedStreamsNeverReadOutsideTheirRecords) {
    // The saved corpus file's stream, cut at every length and with single
    // bytes changed; the sanitizers watch every read.
    ASSERT_EQ(OpenCorpus("xlwt_basic.xls").code, FormatDone);
    ByteBuf stream{};
    ASSERT_TRUE(BuildBiff8Stream(CurrentBook, &stream));
    std::vector<u8> bytes(stream.data, stream.data + stream.count);
    ByteBufClear(&stream, 1);
    for (size_t n = 0; n <= bytes.size(); n += 7) {
        NewBook(17);
        Read(std::vector<u8>(bytes.begin(), bytes.begin() + i64(n)));
        WorkbookArrayDelete(&OpenWorkbooks, OpenWorkbooks.count - 1);
    }
    for (size_t at = 0; at < bytes.size(); at += 3) {
        std::vector<u8> changed = bytes;
        changed[at] ^= u8(0x5A + at);
        NewBook(17);
        Read(changed);
        WorkbookArrayDelete(&OpenWorkbooks, OpenWorkbooks.count - 1);
    }
    CurrentBook = 0;
}

TEST_F(BiffDamageTest, NotACompoundFileOrNoWorkbookStreamGivesInvalidData) {
    EXPECT_EQ(Open(WriteBytes("plain.xls", std::string("\x09\x08\x10\x00\x00\x06\x05\x00", 8))).messageId,
              FormatMessageInvalidData);
    EXPECT_EQ(Open(WriteBytes("empty.xls", "")).code, FormatFailed);
    std::string header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    EXPECT_EQ(Open(WriteBytes("cut.xls", header + std::string(100, '\0'))).code, FormatFailed);
}

} // namespace

namespace {

// A compound file whose streams hold the given bytes.
void MakeCompoundFile(const char16_t* path, const std::vector<std::pair<const char16_t*, std::vector<u8>>>& streams) {
    CfbWriter w;
    InitCfbWriter(&w);
    static const u8 clsid[16] = {};
    ASSERT_TRUE(CfbCreateFile(&w, path, clsid));
    for (const auto& [name, bytes] : streams) {
        CfbCreateStream(&w, 0, name, 0);
        CfbWriteBytes(&w, bytes.data(), i64(bytes.size()));
        CfbCloseWriteStream(&w);
    }
    CfbFinishFile(&w);
}

std::vector<u8> GlobalsBof(u32 version, u32 type, u32 build, u32 year, u32 length = 16) {
    std::vector<u8> b = {0x09,          0x08,      u8(length),     0,        u8(version),  u8(version >> 8), u8(type),
                         u8(type >> 8), u8(build), u8(build >> 8), u8(year), u8(year >> 8)};
    b.resize(4 + length);
    return b;
}

TEST_F(BiffTest, DetectionTellsTheVersionByTheFirstRecord) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char16_t*, std::vector<u8>>> streams;
        i32 version;
    };
    const Case cases[] = {
        {"biff8", {{u"Workbook", GlobalsBof(0x0600, 5, 0, 0)}}, 8},
        {"biff5 of 1995", {{u"Book", GlobalsBof(0x0500, 5, 3218, 1995)}}, 5},
        {"biff7", {{u"Book", GlobalsBof(0x0500, 5, 6818, 1996)}}, 7},
        {"biff5 of 1993", {{u"Book", GlobalsBof(0x0500, 5, 9999, 1993)}}, 5},
        {"both streams", {{u"Book", GlobalsBof(0x0500, 5, 3218, 1995)}, {u"Workbook", GlobalsBof(0x0600, 5, 0, 0)}}, 8},
        {"short bof", {{u"Workbook", GlobalsBof(0x0600, 5, 0, 0, 6)}}, 0},
        {"sheet bof", {{u"Workbook", GlobalsBof(0x0600, 16, 0, 0)}}, 0},
        {"no workbook", {{u"Other", GlobalsBof(0x0600, 5, 0, 0)}}, 0},
    };
    i32 n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u16string path = DevicePath("detect" + std::to_string(n++) + ".xls");
        MakeCompoundFile(path.c_str(), c.streams);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        CfbReader r;
        PrepareCfbReader(&r);
        EXPECT_EQ(DetectBiffVersion(h, path.c_str(), &r), c.version);
        CfbCloseFile(&r);
        CloseHandle(h);
    }
    struct Plain {
        std::string bytes;
        i32 version;
    };
    const Plain plain[] = {{std::string("\x09\x00\x04\x00", 4), 2},
                           {std::string("\x09\x02\x06\x00", 4), 3},
                           {std::string("\x09\x04\x06\x00", 4), 4},
                           {std::string("\x09\x08\x10\x00", 4), 0},
                           {std::string("\x09", 1), 0}};
    for (const Plain& p : plain) {
        std::u16string path = WriteBytes("plain.xls", p.bytes);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        CfbReader r;
        PrepareCfbReader(&r);
        EXPECT_EQ(DetectBiffVersion(h, path.c_str(), &r), p.version);
        CfbCloseFile(&r);
        CloseHandle(h);
    }
    // The reader of this format takes only the BIFF8 files.
    EXPECT_EQ(Open(DevicePath("detect1.xls")).messageId, FormatMessageInvalidData);
}

} // namespace
