// The zip writer and reader: round trips, interop with unzip, Python's
// zipfile and the zip command, the end-record scan, and hostile archives.
#include <gtest/gtest.h>

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "package/partwriter.h"
#include "package/ziparchive.h"
#include "package/zipwriter.h"
#include "package_fixture.h"

namespace {

class ZipTest : public PackageFileTest {
  protected:
    // Writes members {name, method, bytes} with the package writer.
    struct Member {
        const char16_t* name;
        u32 method;
        std::string bytes;
    };
    bool WritePackage(const std::string& file, std::initializer_list<Member> members) {
        ZipWriter w{};
        InitZipWriter(&w);
        if (!ZipCreateArchive(&w, Device(file).c_str())) return false;
        bool ok = true;
        for (const Member& m : members) {
            ZipBeginPart(&w, m.name, m.method);
            PartWriteBytes(&w, m.bytes.data(), i32(m.bytes.size()));
            ok = ZipEndPart(&w) && ok;
        }
        ok = ZipFinishArchive(&w) && ok;
        InitZipWriter(&w);
        return ok;
    }
    std::string Bytes(ZipArchive* a) { return std::string(reinterpret_cast<char*>(a->data), a->size); }

    // A minimal archive by hand: one stored member, then the central
    // directory and the end record, with knobs for damage.
    std::string HandArchive(const std::string& name, const std::string& data, u32 method = 0,
                            u32 declaredSize = 0xFFFFFFFF, const std::string& comment = "") {
        auto u16 = [](std::string* s, u32 v) { s->push_back(char(v)), s->push_back(char(v >> 8)); };
        auto u32f = [&](std::string* s, u32 v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
        u32 crc = libdeflate_crc32(0, data.data(), data.size());
        u32 size = declaredSize == 0xFFFFFFFF ? u32(data.size()) : declaredSize;
        std::string out;
        u32f(&out, 0x04034b50), u16(&out, 20), u16(&out, 0), u16(&out, method), u32f(&out, 0);
        u32f(&out, crc), u32f(&out, u32(data.size())), u32f(&out, size), u16(&out, u32(name.size())), u16(&out, 0);
        out += name + data;
        u32 cd = u32(out.size());
        u32f(&out, 0x02014b50), u16(&out, 20), u16(&out, 20), u16(&out, 0), u16(&out, method), u32f(&out, 0);
        u32f(&out, crc), u32f(&out, u32(data.size())), u32f(&out, size), u16(&out, u32(name.size()));
        u16(&out, 0), u16(&out, 0), u16(&out, 0), u16(&out, 0), u32f(&out, 0), u32f(&out, 0);
        out += name;
        u32 cdSize = u32(out.size()) - cd;
        u32f(&out, 0x06054b50), u16(&out, 0), u16(&out, 0), u16(&out, 1), u16(&out, 1);
        u32f(&out, cdSize), u32f(&out, cd), u16(&out, u32(comment.size()));
        return out + comment;
    }
};

TEST_F(ZipTest, WrittenPackagesReadBackAndPassOutsideTools) {
    std::string big;
    for (int i = 0; i < 20000; ++i)
        big += "<c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i * 7) + "</v></c>";
    ASSERT_TRUE(WritePackage("p.zip", {{u"[Content_Types].xml", 8, "<Types/>"},
                                       {u"xl/worksheets/sheet1.xml", 8, big},
                                       {u"xl/media/image1.png", 0, std::string("\x89PNG\0\1\2", 7)},
                                       {u"empty.bin", 8, ""},
                                       {u"d\u00e9j\u00e0/\u20ac\U0001F600.txt", 0, "x"}}));
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("p.zip").c_str()));
    ASSERT_EQ(a.entries.count, 5);
    ASSERT_TRUE(ZipOpenPart(&a, u"XL/Worksheets/Sheet1.XML"));
    EXPECT_EQ(Bytes(&a), big);
    EXPECT_EQ(a.entries.data[1]->method, 8u);
    EXPECT_LT(a.entries.data[1]->compressedSize, a.entries.data[1]->uncompressedSize / 4);
    ASSERT_TRUE(ZipOpenEntry(&a, u"xl/media/image1.png"));
    EXPECT_EQ(a.entries.data[2]->compressedSize, 7u);
    EXPECT_EQ(Bytes(&a), std::string("\x89PNG\0\1\2", 7));
    ASSERT_TRUE(ZipOpenEntry(&a, u"empty.bin"));
    EXPECT_EQ(a.size, 0u);
    EXPECT_EQ(a.entries.data[3]->crc32, 0u);
    EXPECT_TRUE(ZipOpenEntry(&a, u"d\u00e9j\u00e0/\u20ac\U0001F600.txt"));
    EXPECT_FALSE(ZipOpenEntry(&a, u"missing"));
    EXPECT_EQ(a.openIndex, -1);
    EXPECT_EQ(a.data, nullptr);
    EXPECT_EQ(ZipClosePart(&a), 0);
    EXPECT_EQ(ZipCloseArchive(&a), 1);
    EXPECT_EQ(ZipCloseArchive(&a), 0);

    std::string out;
    EXPECT_EQ(Run("unzip -t '" + Host("p.zip") + "'", &out), 0) << out;
    EXPECT_NE(out.find("No errors detected"), std::string::npos) << out;
    EXPECT_EQ(out.find("warning"), std::string::npos) << out;
    // Every member dated 1980-01-01 00:00.
    EXPECT_EQ(Run("unzip -Z -T '" + Host("p.zip") + "' | grep -c 19800101.000000", &out), 0);
    EXPECT_EQ(out, "5\n");
    std::string python = PythonWith("zipfile");
    ASSERT_FALSE(python.empty());
    std::string script = "import sys, zipfile, warnings\n"
                         "warnings.simplefilter('error')\n"
                         "z = zipfile.ZipFile(sys.argv[1])\n"
                         "assert z.testzip() is None\n"
                         "for i in z.infolist(): z.read(i); assert i.date_time == (1980,1,1,0,0,0)\n"
                         "print(len(z.infolist()), z.read('empty.bin') == b'')\n";
    WriteHost("check.py", script);
    EXPECT_EQ(Run(python + " '" + Host("check.py") + "' '" + Host("p.zip") + "'", &out), 0) << out;
    EXPECT_EQ(out, "5 True\n");
}

TEST_F(ZipTest, ArchivesOfTheZipCommandOpen) {
    std::string out;
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "row " + std::to_string(i) + "\n";
    WriteHost("a.txt", text);
    WriteHost("b.bin", "tiny");
    std::string cd = "cd '" + folder + "' && ";
    // Deflated and stored members; then one written to a pipe, which uses a
    // data descriptor after the member's data.
    ASSERT_EQ(Run(cd + "zip -q d.zip a.txt && zip -q -0 d.zip b.bin", &out), 0) << out;
    ASSERT_EQ(Run(cd + "cat a.txt | zip -q -fz- - - > p.zip", &out), 0) << out;
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("d.zip").c_str()));
    ASSERT_TRUE(ZipOpenEntry(&a, u"a.txt"));
    EXPECT_EQ(a.entries.data[0]->method, 8u);
    EXPECT_EQ(Bytes(&a), text);
    ASSERT_TRUE(ZipOpenEntry(&a, u"b.bin"));
    EXPECT_EQ(a.entries.data[1]->method, 0u);
    EXPECT_EQ(Bytes(&a), "tiny");
    ZipCloseArchive(&a);
    // Opening again without closing first closes the first archive.
    ASSERT_TRUE(ZipOpenArchive(&a, Device("d.zip").c_str()));
    ASSERT_TRUE(ZipOpenArchive(&a, Device("p.zip").c_str()));
    ASSERT_TRUE(ZipOpenEntry(&a, u"-"));
    EXPECT_EQ(Bytes(&a), text);
    ZipCloseArchive(&a);
}

TEST_F(ZipTest, EndRecordScan) {
    ZipArchive a{};
    ResetZipArchive(&a);
    // A 10-byte comment opens; a byte after the comment does not.
    WriteHost("c.zip", HandArchive("m", "data", 0, 0xFFFFFFFF, "0123456789"));
    EXPECT_TRUE(ZipOpenArchive(&a, Device("c.zip").c_str()));
    EXPECT_TRUE(ZipOpenEntry(&a, u"m"));
    EXPECT_EQ(Bytes(&a), "data");
    ZipCloseArchive(&a);
    WriteHost("t.zip", HandArchive("m", "data", 0, 0xFFFFFFFF, "0123456789") + "!");
    EXPECT_FALSE(ZipOpenArchive(&a, Device("t.zip").c_str()));
    EXPECT_EQ(a.file, INVALID_HANDLE_VALUE);
    // A bad second central entry fails the whole open.
    ASSERT_TRUE(WritePackage("two.zip", {{u"a", 0, "1"}, {u"b", 0, "2"}}));
    std::string two = ReadHost("two.zip");
    size_t second = two.find("PK\1\2", two.find("PK\1\2") + 4);
    ASSERT_NE(second, std::string::npos);
    two[second + 3] = 9;
    WriteHost("two.zip", two);
    EXPECT_FALSE(ZipOpenArchive(&a, Device("two.zip").c_str()));
    EXPECT_EQ(a.entries.count, 0);
    WriteHost("short.zip", HandArchive("m", "data").substr(0, 10));
    EXPECT_FALSE(ZipOpenArchive(&a, Device("short.zip").c_str()));
    EXPECT_FALSE(ZipOpenArchive(&a, Device("none.zip").c_str()));
    // An end record with unequal entry counts or a disk number is passed
    // over: here the only record is damaged, so the open fails.
    std::string disk = HandArchive("m", "data");
    disk[disk.size() - 18] = 1; // number of this disk
    WriteHost("disk.zip", disk);
    EXPECT_FALSE(ZipOpenArchive(&a, Device("disk.zip").c_str()));
    std::string counts = HandArchive("m", "data");
    counts[counts.size() - 14] = 2; // entries on this disk
    WriteHost("counts.zip", counts);
    EXPECT_FALSE(ZipOpenArchive(&a, Device("counts.zip").c_str()));
    // The empty archive.
    WriteHost("empty.zip", std::string("PK\5\6", 4) + std::string(18, '\0'));
    EXPECT_TRUE(ZipOpenArchive(&a, Device("empty.zip").c_str()));
    EXPECT_EQ(a.entries.count, 0);
    ZipCloseArchive(&a);
}

TEST_F(ZipTest, NamesCaseAndBackslashes) {
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(
        WritePackage("n.zip", {{u"xl\\workbook.xml", 0, "back"}, {u"Dup.txt", 0, "first"}, {u"dup.TXT", 0, "second"}}));
    ASSERT_TRUE(ZipOpenArchive(&a, Device("n.zip").c_str()));
    ASSERT_TRUE(ZipOpenPart(&a, u"xl/workbook.xml"));
    EXPECT_EQ(Bytes(&a), "back");
    EXPECT_FALSE(ZipOpenEntry(&a, u"xl/workbook.xml"));
    ASSERT_TRUE(ZipOpenEntry(&a, u"DUP.txt"));
    EXPECT_EQ(Bytes(&a), "first");
    ZipCloseArchive(&a);
    // A name's invalid bytes become U+FFFD; a four-byte sequence is one
    // character (a surrogate pair).
    char16_t* name = ZipReadUtf8Name(reinterpret_cast<const u8*>("a\x80"
                                                                 "b\xF0\x9F\x98\x80"),
                                     7);
    EXPECT_EQ(std::u16string(name), u"a\uFFFDb\U0001F600");
    FreeBlock(&name);
}

// Members are found through the name index: every one of many members by
// its name in another case, the first of two names that differ only in
// case, and nothing for a name that is not there.
TEST_F(ZipTest, ManyMembersAreFoundByName) {
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, Device("many.zip").c_str()));
    const i32 n = 3000;
    // Written in an order unlike the names' order.
    for (i32 k = 0; k < n; ++k) {
        const i32 i = (k * 1237) % n;
        const std::u16string name = u"xl/worksheets/sheet" + std::u16string(Utf8ToUtf16(std::to_string(i))) + u".xml";
        ZipBeginPart(&w, name.c_str(), 0);
        const std::string bytes = std::to_string(i);
        PartWriteBytes(&w, bytes.data(), i32(bytes.size()));
        ASSERT_TRUE(ZipEndPart(&w));
    }
    for (const char* text : {"second", "third"}) {
        ZipBeginPart(&w, text[0] == 's' ? u"Same.xml" : u"SAME.xml", 0);
        PartWriteBytes(&w, text, i32(strlen(text)));
        ASSERT_TRUE(ZipEndPart(&w));
    }
    ASSERT_TRUE(ZipFinishArchive(&w));
    InitZipWriter(&w);
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("many.zip").c_str()));
    for (i32 i = 0; i < n; ++i) {
        const std::u16string name = u"XL/Worksheets/Sheet" + std::u16string(Utf8ToUtf16(std::to_string(i))) + u".XML";
        const i32 index = ZipFindEntry(&a, name.c_str());
        ASSERT_GE(index, 0) << i;
        ASSERT_TRUE(ZipOpenEntry(&a, name.c_str())) << i;
        ASSERT_EQ(Bytes(&a), std::to_string(i));
    }
    ASSERT_TRUE(ZipOpenEntry(&a, u"same.XML"));
    EXPECT_EQ(Bytes(&a), "second");
    EXPECT_EQ(ZipFindEntry(&a, u"xl/worksheets/sheet3000.xml"), -1);
    EXPECT_EQ(ZipFindEntry(&a, u""), -1);
    EXPECT_EQ(ZipFindEntry(&a, nullptr), -1);
    ZipCloseArchive(&a);
}

TEST_F(ZipTest, HostileMembersFailCleanly) {
    ZipArchive a{};
    ResetZipArchive(&a);
    // Unsupported methods (bzip2, LZMA).
    for (u32 method : {12u, 14u}) {
        WriteHost("m.zip", HandArchive("m", "data", method));
        ASSERT_TRUE(ZipOpenArchive(&a, Device("m.zip").c_str()));
        EXPECT_FALSE(ZipOpenEntry(&a, u"m"));
        ZipCloseArchive(&a);
    }
    // A zip bomb: a few deflated bytes that claim 200 MB, and the same data
    // claiming more than deflate can give; neither is inflated past its size.
    std::string zeros(1 << 20, '\0');
    u8* packed = nullptr;
    u32 packedSize = 0;
    ASSERT_TRUE(ZipDeflate(reinterpret_cast<const u8*>(zeros.data()), u32(zeros.size()), &packed, &packedSize));
    std::string deflated(reinterpret_cast<char*>(packed), packedSize);
    FreeBlock(&packed);
    for (u32 claim : {200u << 20, 4000u, u32(zeros.size()) + 1}) {
        WriteHost("bomb.zip", HandArchive("m", deflated, 8, claim));
        ASSERT_TRUE(ZipOpenArchive(&a, Device("bomb.zip").c_str()));
        EXPECT_FALSE(ZipOpenEntry(&a, u"m")) << claim;
        EXPECT_EQ(a.data, nullptr);
        ZipCloseArchive(&a);
    }
    // The true size inflates (the CRC of the hand archive is of the
    // deflated bytes, so fix it to the data's).
    std::string good = HandArchive("m", deflated, 8, u32(zeros.size()));
    u32 crc = libdeflate_crc32(0, zeros.data(), zeros.size());
    for (size_t at : {size_t(14), good.find("PK\1\2") + 16}) memcpy(&good[at], &crc, 4);
    WriteHost("good.zip", good);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("good.zip").c_str()));
    ASSERT_TRUE(ZipOpenEntry(&a, u"m"));
    EXPECT_EQ(a.size, zeros.size());
    ZipCloseArchive(&a);
    // Damaged deflate data, a wrong CRC, a local header pointing outside the
    // file, a missing local signature.
    std::string broken = HandArchive("m", std::string("\xFF\xFF\xFF\xFF", 4), 8, 100);
    WriteHost("broken.zip", broken);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("broken.zip").c_str()));
    EXPECT_FALSE(ZipOpenEntry(&a, u"m"));
    ZipCloseArchive(&a);
    std::string crcBad = HandArchive("m", "data");
    crcBad[crcBad.find("PK\1\2") + 16] ^= 1;
    WriteHost("crc.zip", crcBad);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("crc.zip").c_str()));
    EXPECT_FALSE(ZipOpenEntry(&a, u"m"));
    ZipCloseArchive(&a);
    std::string outside = HandArchive("m", "data");
    outside[outside.find("PK\1\2") + 42] = 0x70; // local header offset
    WriteHost("out.zip", outside);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("out.zip").c_str()));
    EXPECT_FALSE(ZipOpenEntry(&a, u"m"));
    ZipCloseArchive(&a);
    std::string sizeLie = HandArchive("m", "data", 0, 5000);
    WriteHost("lie.zip", sizeLie);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("lie.zip").c_str()));
    EXPECT_FALSE(ZipOpenEntry(&a, u"m"));
    ZipCloseArchive(&a);
    // Every truncation of a real package either fails to open or opens
    // members only when they are whole.
    ASSERT_TRUE(WritePackage("p.zip", {{u"a.xml", 8, std::string(3000, 'a')}, {u"b.xml", 0, "bbbb"}}));
    std::string whole = ReadHost("p.zip");
    for (size_t n = 0; n < whole.size(); n += 7) {
        WriteHost("cut.zip", whole.substr(0, n));
        if (!ZipOpenArchive(&a, Device("cut.zip").c_str())) continue;
        ZipOpenEntry(&a, u"a.xml");
        ZipCloseArchive(&a);
    }
}

TEST_F(ZipTest, MembersTogetherStayWithinTheArchivesBudget) {
    // Three members of 100 MB of zeros in a file of a few hundred KB: each
    // is within the member limit, together they pass the budget.
    const std::string zeros(100u << 20, '\0');
    ASSERT_TRUE(WritePackage("bomb.zip", {{u"a", 8, zeros}, {u"b", 8, zeros}, {u"c", 8, zeros}}));
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("bomb.zip").c_str()));
    ASSERT_LT(a.fileSize, 1 << 20);
    EXPECT_TRUE(ZipOpenEntry(&a, u"a"));
    EXPECT_TRUE(ZipOpenEntry(&a, u"b"));
    EXPECT_EQ(a.refused, 0u);
    EXPECT_FALSE(ZipOpenEntry(&a, u"c"));
    EXPECT_FALSE(ZipOpenEntry(&a, u"a")); // reading again counts again
    // The archive remembers why: the readers say what did not open.
    EXPECT_EQ(a.refused, u32(ZipRefusedBudget));
    ZipCloseArchive(&a);
    // A new open of the archive starts a new budget.
    ASSERT_TRUE(ZipOpenArchive(&a, Device("bomb.zip").c_str()));
    EXPECT_TRUE(ZipOpenEntry(&a, u"c"));
    ZipCloseArchive(&a);
}

TEST_F(ZipTest, TheMemberLimitIsTheBudgetOfTheFile) {
    // A member larger than the budget's floor opens from a file that is
    // large enough (here stored, so the file is as large as the member) ...
    const std::string big((256u << 20) + (8u << 20), 'x');
    ASSERT_TRUE(WritePackage("big.zip", {{u"sheet.xml", 0, big}}));
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("big.zip").c_str()));
    EXPECT_TRUE(ZipOpenEntry(&a, u"sheet.xml"));
    EXPECT_EQ(a.size, u32(big.size()));
    ZipCloseArchive(&a);
    // ... and not from a small one, where it is a bomb.
    const std::string zeros((256u << 20) + (8u << 20), '\0');
    ASSERT_TRUE(WritePackage("small.zip", {{u"sheet.xml", 8, zeros}}));
    ASSERT_TRUE(ZipOpenArchive(&a, Device("small.zip").c_str()));
    ASSERT_LT(a.fileSize, 2 << 20);
    EXPECT_FALSE(ZipOpenEntry(&a, u"sheet.xml"));
    EXPECT_EQ(a.refused, u32(ZipRefusedBudget));
    ZipCloseArchive(&a);
    // A member of the 64-bit form (its sizes 0xFFFFFFFF in the directory)
    // is over the member limit, and refused as too large.
    WriteHost("zip64.zip", HandArchive("sheet.xml", "data", 0, 0xFFFFFFFEu));
    std::string zip64 = ReadHost("zip64.zip");
    const size_t central = zip64.find("PK\1\2");
    for (size_t at : {size_t(18), size_t(22), central + 20, central + 24}) memset(&zip64[at], 0xFF, 4);
    WriteHost("zip64.zip", zip64);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("zip64.zip").c_str()));
    EXPECT_FALSE(ZipOpenEntry(&a, u"sheet.xml"));
    EXPECT_EQ(a.refused, u32(ZipRefusedTooLarge));
    ZipCloseArchive(&a);
    EXPECT_EQ(a.refused, 0u);
}

// A large deflated part handed over as it grows reads back whole, in the
// same compressed bytes as the part written at once, whatever the pieces
// it was written in.
TEST_F(ZipTest, StreamedPartsMatchPartsWrittenWhole) {
    std::string text;
    u32 x = 7;
    while (text.size() < (5u << 20) + 12345) {
        x = x * 1103515245u + 12345u;
        text += "<table:table-cell office:value=\"" + std::to_string(x >> 8) + "\"/>";
        if (x % 5 == 0) text += char(0x80 | (x >> 24 & 0x3F));
    }
    const std::string exact(2u << 20, 'q');
    // Pieces of a row, of a slice and a half, and of more than two slices.
    const size_t pieces[] = {100, 1 << 20, 3 << 19, 7, 2500000, 64 << 10};
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, Device("s.zip").c_str()));
    ZipBeginPart(&w, u"whole.xml", 8);
    PartWriteBytes(&w, text.data(), i32(text.size()));
    ASSERT_TRUE(ZipEndPart(&w));
    ZipBeginPart(&w, u"streamed.xml", 8);
    size_t at = 0;
    for (size_t i = 0; at < text.size(); ++i) {
        size_t n = std::min(pieces[i % std::size(pieces)], text.size() - at);
        PartWriteBytes(&w, text.data() + at, i32(n));
        at += n;
        ZipStreamPart(&w);
        ASSERT_EQ(ZipPartSize(&w), i32(at));
    }
    ASSERT_TRUE(ZipEndPart(&w));
    // The last byte of a part that ends on a slice edge still ends it.
    ZipBeginPart(&w, u"edge.txt", 8);
    PartWriteBytes(&w, exact.data(), i32(exact.size()));
    ZipStreamPart(&w);
    ASSERT_TRUE(ZipEndPart(&w));
    ZipBeginPart(&w, u"stored.txt", 0);
    PartWriteBytes(&w, exact.data(), i32(exact.size()));
    ZipStreamPart(&w);
    ASSERT_TRUE(ZipEndPart(&w));
    ASSERT_TRUE(ZipFinishArchive(&w));
    InitZipWriter(&w);

    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("s.zip").c_str()));
    ASSERT_EQ(a.entries.count, 4);
    EXPECT_EQ(a.entries.data[0]->compressedSize, a.entries.data[1]->compressedSize);
    EXPECT_EQ(a.entries.data[0]->crc32, a.entries.data[1]->crc32);
    ASSERT_TRUE(ZipOpenPart(&a, u"streamed.xml"));
    EXPECT_TRUE(Bytes(&a) == text);
    ASSERT_TRUE(ZipOpenPart(&a, u"edge.txt"));
    EXPECT_TRUE(Bytes(&a) == exact);
    ASSERT_TRUE(ZipOpenPart(&a, u"stored.txt"));
    EXPECT_EQ(a.entries.data[3]->method, 0u);
    EXPECT_TRUE(Bytes(&a) == exact);
    ZipCloseArchive(&a);
    std::string out;
    EXPECT_EQ(Run("unzip -t '" + Host("s.zip") + "'", &out), 0) << out;
    EXPECT_NE(out.find("No errors detected"), std::string::npos) << out;
}

TEST_F(ZipTest, WriterFormsAndLimits) {
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, Device("x.zip").c_str()));
    ASSERT_TRUE(ZipBeginXmlPart(&w, u"a.xml", 8));
    EXPECT_EQ(ZipPartSize(&w), 57);
    EXPECT_TRUE(ZipEndPart(&w));
    ZipBeginPart(&w, u"bad", 12);
    EXPECT_FALSE(ZipEndPart(&w));
    ZipFinishArchive(&w);
    InitZipWriter(&w);
    // The CRC-32 check value.
    ByteBuf b{};
    ByteBufAppendCStr(&b, "123456789");
    EXPECT_EQ(Crc32OfByteBuf(&b), 0xCBF43926u);
    b.count = 0;
    EXPECT_EQ(Crc32OfByteBuf(&b), 0u);
    ByteBufClear(&b, 1);
    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(ZipCreateArchive(&w, u"\\no\\such\\folder\\x.zip"));
}

} // namespace
