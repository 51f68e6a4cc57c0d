// The compound file writer and reader: round trips, the directory tree,
// the DIFAT, an independent reader (olefile), and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/binfile.h"
#include "package/cfbreader.h"
#include "package/cfbwriter.h"
#include "package_fixture.h"

namespace {

std::string Pattern(size_t n, u32 seed) {
    std::string s(n, '\0');
    u32 x = seed;
    for (size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        s[i] = char(x >> 16);
    }
    return s;
}

const FILETIME kNoTime = {0, 0};

class CfbTest : public PackageFileTest {
  protected:
    void SetUp() override {
        PackageFileTest::SetUp();
        PrepareCfbReader(&r);
        InitCfbWriter(&w);
    }
    void TearDown() override {
        CfbCloseFile(&r);
        InitCfbReader(&r);
        PackageFileTest::TearDown();
    }
    void Stream(i32 parent, const char16_t* name, const std::string& bytes, i32 mini) {
        CfbCreateStream(&w, parent, name, mini);
        CfbWriteBytes(&w, bytes.data(), i64(bytes.size()));
        CfbCloseWriteStream(&w);
    }
    std::string ReadStream(i32 index) {
        if (!CfbOpenStream(&r, index)) return "(not a stream)";
        std::string s(r.streamSize, '\0');
        CfbRead(&r, s.data(), i32(s.size()));
        return s;
    }
    // Entry fields of the file as written.
    u32 EntryU32(const std::string& file, i32 index, i32 offset) {
        std::string bytes = ReadHost(file);
        u32 dir = BufGetU32(reinterpret_cast<const u8*>(bytes.data()), 48);
        return BufGetU32(reinterpret_cast<const u8*>(bytes.data()), (i64(dir) + 1) * 512 + index * 128 + offset);
    }
    void Patch(const std::string& file, size_t at, u32 v) {
        std::string bytes = ReadHost(file);
        memcpy(&bytes[at], &v, 4);
        WriteHost(file, bytes);
    }
    CfbReader r;
    CfbWriter w;
};

TEST_F(CfbTest, StreamsRoundTripAndOpenInOlefile) {
    const u8 clsid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(CfbCreateFile(&w, Device("f.cfb").c_str(), clsid));
    std::string big = Pattern(70000, 1), mini = Pattern(100, 2), at4096 = Pattern(4096, 3), at4095 = Pattern(4095, 4);
    Stream(0, u"Workbook", big, 0);
    Stream(0, u"Small", mini, 1);
    Stream(0, u"Padded", mini, 0);
    Stream(0, u"Exact", at4096, 0);
    Stream(0, u"Under", at4095, 1);
    i32 storage = CfbAddStorage(&w, 0, u"_VBA_PROJECT_CUR", nullptr, kNoTime, kNoTime);
    Stream(storage, u"Workbook", "inner", 1);
    // A patch lands in an earlier sector of the stream being written.
    CfbCreateStream(&w, 0, u"Patched", 0);
    CfbWriteZeros(&w, 5000);
    CfbPatchU32(&w, 600, 0xA1B2C3D4);
    CfbWriteU16(&w, 0xBEEF);
    CfbCloseWriteStream(&w);
    ASSERT_TRUE(CfbFinishFile(&w));

    ASSERT_TRUE(CfbOpenFile(&r, Device("f.cfb").c_str()));
    i32 wb = CfbFindStream(&r, 0, u"WORKBOOK");
    ASSERT_GT(wb, 0);
    EXPECT_EQ(ReadStream(wb), big);
    EXPECT_EQ(r.miniFlag, 0);
    // 70,000 bytes take 137 sectors in file order, consecutive but for the
    // second FAT sector, which sector 128 needs.
    ASSERT_EQ(r.chain.count, 137);
    for (i32 i = 1; i < r.chain.count; ++i)
        EXPECT_EQ(r.chain.data[i], r.chain.data[i - 1] + (r.chain.data[i - 1] == 127 ? 2 : 1));
    EXPECT_EQ(ReadStream(CfbFindStream(&r, 0, u"Small")), mini);
    EXPECT_EQ(r.miniFlag, 1);
    std::string padded = ReadStream(CfbFindStream(&r, 0, u"Padded"));
    EXPECT_EQ(padded.size(), 4096u);
    EXPECT_EQ(padded.substr(0, 100), mini);
    EXPECT_EQ(padded.substr(100), std::string(3996, '\0'));
    EXPECT_EQ(ReadStream(CfbFindStream(&r, 0, u"Exact")), at4096);
    EXPECT_EQ(r.miniFlag, 0);
    EXPECT_EQ(ReadStream(CfbFindStream(&r, 0, u"Under")), at4095);
    EXPECT_EQ(r.miniFlag, 1);
    // The inner stream is found only under its storage.
    i32 inner = CfbFindStream(&r, storage, u"workbook");
    ASSERT_GT(inner, 0);
    EXPECT_NE(inner, wb);
    EXPECT_EQ(ReadStream(inner), "inner");
    EXPECT_EQ(CfbParentOf(&r, inner), storage);
    EXPECT_EQ(CfbParentOf(&r, 0), -1);
    EXPECT_EQ(CfbFindStream(&r, 0, u"nothing"), -1);
    EXPECT_FALSE(CfbOpenStream(&r, storage));
    EXPECT_FALSE(CfbOpenStream(&r, 9999));
    // Values at positions, and a read across a sector boundary.
    ASSERT_TRUE(CfbOpenStream(&r, CfbFindStream(&r, 0, u"Patched")));
    CfbSeek(&r, 600);
    EXPECT_EQ(CfbReadU32(&r), 0xA1B2C3D4u);
    CfbSeek(&r, 5000);
    EXPECT_EQ(CfbReadU16(&r), 0xBEEFu);
    ASSERT_TRUE(CfbOpenStream(&r, wb));
    CfbSeek(&r, 510);
    char cross[4];
    EXPECT_EQ(CfbRead(&r, cross, 4), 4);
    EXPECT_EQ(std::string(cross, 4), big.substr(510, 4));
    // Reading past the end gives zeros and never leaves the chain.
    CfbSeek(&r, 69998);
    char tail[8];
    EXPECT_EQ(CfbRead(&r, tail, 8), 2);
    EXPECT_EQ(std::string(tail, 8), big.substr(69998) + std::string(6, '\0'));
    char16_t* name = CfbEntryName(&r, wb);
    EXPECT_EQ(std::u16string(name), u"Workbook");
    FreeBlock(&name);
    CfbCloseFile(&r);

    std::string python = PythonWith("olefile");
    if (python.empty()) GTEST_SKIP() << "olefile is not installed";
    std::string script = "import sys, olefile, hashlib\n"
                         "o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                         "for path in sorted(o.listdir(streams=True, storages=False)):\n"
                         "    d = o.openstream(path).read()\n"
                         "    print('/'.join(path), len(d), hashlib.md5(d).hexdigest()[:8])\n"
                         "print(o.root.clsid)\n";
    WriteHost("check.py", script);
    std::string out;
    ASSERT_EQ(Run(python + " '" + Host("check.py") + "' '" + Host("f.cfb") + "'", &out), 0) << out;
    auto md5 = [&](const std::string& s) {
        WriteHost("m.bin", s);
        std::string sum;
        Run("md5sum '" + Host("m.bin") + "' | cut -c1-8", &sum);
        return sum.substr(0, 8);
    };
    std::string patched(5002, '\0');
    const u8 patchBytes[] = {0xD4, 0xC3, 0xB2, 0xA1};
    memcpy(&patched[600], patchBytes, 4);
    patched[5000] = char(0xEF), patched[5001] = char(0xBE);
    std::string want = "Exact 4096 " + md5(at4096) + "\n" + "Padded 4096 " + md5(padded) + "\n" + "Patched 5002 " +
                       md5(patched) + "\n" + "Small 100 " + md5(mini) + "\n" + "Under 4095 " + md5(at4095) + "\n" +
                       "Workbook 70000 " + md5(big) + "\n" + "_VBA_PROJECT_CUR/Workbook 5 " + md5("inner") + "\n" +
                       "04030201-0605-0807-090A-0B0C0D0E0F10\n";
    EXPECT_EQ(out, want);
}

TEST_F(CfbTest, SiblingTreeShapes) {
    struct Case {
        const char16_t* names[3];
    };
    // Entries 1, 2, 3 are added in the order given; "B" ends at the top
    // with "A" on its left and "C" on its right whichever order they came.
    const Case cases[] = {{{u"B", u"A", u"C"}}, {{u"C", u"B", u"A"}}, {{u"A", u"B", u"C"}}, {{u"A", u"C", u"B"}}};
    for (const Case& c : cases) {
        ASSERT_TRUE(CfbCreateFile(&w, Device("t.cfb").c_str(), nullptr));
        for (const char16_t* n : c.names) CfbAddStorage(&w, 0, n, nullptr, kNoTime, kNoTime);
        ASSERT_TRUE(CfbFinishFile(&w));
        auto indexOf = [&](char16_t letter) {
            for (i32 i = 0; i < 3; ++i)
                if (c.names[i][0] == letter) return u32(i + 1);
            return 0u;
        };
        EXPECT_EQ(EntryU32("t.cfb", 0, 76), indexOf(u'B'));
        EXPECT_EQ(EntryU32("t.cfb", indexOf(u'B'), 68), indexOf(u'A'));
        EXPECT_EQ(EntryU32("t.cfb", indexOf(u'B'), 72), indexOf(u'C'));
        EXPECT_EQ(EntryU32("t.cfb", indexOf(u'A'), 68), 0xFFFFFFFFu);
        ASSERT_TRUE(CfbOpenFile(&r, Device("t.cfb").c_str()));
        for (char16_t letter : {u'A', u'B', u'C'}) EXPECT_EQ(CfbParentOf(&r, i32(indexOf(letter))), 0);
        CfbCloseFile(&r);
    }
    // A parent that is not an entry, and a writer with no file, add nothing.
    ASSERT_TRUE(CfbCreateFile(&w, Device("p.cfb").c_str(), nullptr));
    EXPECT_EQ(CfbAddStorage(&w, 50, u"x", nullptr, kNoTime, kNoTime), -1);
    EXPECT_EQ(CfbCreateStream(&w, 50, u"x", 1), -1);
    CfbWriteBytes(&w, "lost", 4);
    ASSERT_TRUE(CfbFinishFile(&w));
    EXPECT_EQ(CfbCreateStream(&w, 0, u"x", 1), -1);
    EXPECT_FALSE(CfbFinishFile(&w));
    // A name of 5 characters orders before any of 6.
    ASSERT_TRUE(CfbCreateFile(&w, Device("l.cfb").c_str(), nullptr));
    CfbAddStorage(&w, 0, u"zzzzz", nullptr, kNoTime, kNoTime);
    CfbAddStorage(&w, 0, u"aaaaaa", nullptr, kNoTime, kNoTime);
    ASSERT_TRUE(CfbFinishFile(&w));
    EXPECT_EQ(EntryU32("l.cfb", 1, 72), 2u);
}

TEST_F(CfbTest, MoreThan109FatSectorsUseTheDifat) {
    ASSERT_TRUE(CfbCreateFile(&w, Device("d.cfb").c_str(), nullptr));
    std::string big = Pattern(7600000, 9);
    Stream(0, u"Big", big, 0);
    ASSERT_TRUE(CfbFinishFile(&w));
    std::string bytes = ReadHost("d.cfb");
    const u8* b = reinterpret_cast<const u8*>(bytes.data());
    ASSERT_EQ(BufGetU32(b, 72), 1u);
    u32 difat = BufGetU32(b, 68);
    u32 fatCount = BufGetU32(b, 44);
    EXPECT_GT(fatCount, 109u);
    // The DIFAT sector's own FAT entry says what it is.
    u32 fatOfDifat = BufGetU32(b, (i64(difat) + 1) * 512 + 4 * ((difat / 128) - 109));
    EXPECT_EQ(BufGetU32(b, (i64(fatOfDifat) + 1) * 512 + 4 * (difat % 128)), 0xFFFFFFFCu);
    ASSERT_TRUE(CfbOpenFile(&r, Device("d.cfb").c_str()));
    EXPECT_EQ(ReadStream(CfbFindStream(&r, 0, u"Big")), big);
    CfbCloseFile(&r);
    std::string python = PythonWith("olefile");
    if (python.empty()) GTEST_SKIP() << "olefile is not installed";
    std::string out;
    WriteHost("check.py", "import sys, olefile\n"
                          "o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                          "print(len(o.openstream('Big').read()))\n");
    ASSERT_EQ(Run(python + " '" + Host("check.py") + "' '" + Host("d.cfb") + "'", &out), 0) << out;
    EXPECT_EQ(out, "7600000\n");
}

TEST_F(CfbTest, RefusedHeaders) {
    EXPECT_FALSE(CfbOpenFile(&r, Device("missing.cfb").c_str()));
    WriteHost("short.cfb", std::string(511, '\0'));
    EXPECT_FALSE(CfbOpenFile(&r, Device("short.cfb").c_str()));
    ASSERT_TRUE(CfbCreateFile(&w, Device("v.cfb").c_str(), nullptr));
    ASSERT_TRUE(CfbFinishFile(&w));
    std::string good = ReadHost("v.cfb");
    std::string v4 = good;
    v4[26] = 4; // major version 4 (4096-byte sectors)
    v4[30] = 12;
    WriteHost("v4.cfb", v4);
    EXPECT_FALSE(CfbOpenFile(&r, Device("v4.cfb").c_str()));
    std::string minor = good;
    minor[24] = 0x3B;
    WriteHost("minor.cfb", minor);
    EXPECT_FALSE(CfbOpenFile(&r, Device("minor.cfb").c_str()));
    EXPECT_TRUE(CfbOpenFile(&r, Device("v.cfb").c_str()));
    CfbCloseFile(&r);
}

TEST_F(CfbTest, DamagedChainsAndTreesEndCleanly) {
    ASSERT_TRUE(CfbCreateFile(&w, Device("g.cfb").c_str(), nullptr));
    std::string big = Pattern(20000, 5), mini = Pattern(300, 6);
    Stream(0, u"Big", big, 0);
    Stream(0, u"Mini", mini, 1);
    Stream(0, u"Other", "x", 1);
    ASSERT_TRUE(CfbFinishFile(&w));
    std::string good = ReadHost("g.cfb");
    const u8* g = reinterpret_cast<const u8*>(good.data());
    u32 fat0 = BufGetU32(g, 76);
    ASSERT_TRUE(CfbOpenFile(&r, Device("g.cfb").c_str()));
    i32 bigIndex = CfbFindStream(&r, 0, u"Big");
    i32 miniIndex = CfbFindStream(&r, 0, u"Mini");
    ASSERT_TRUE(CfbOpenStream(&r, bigIndex));
    u32 s1 = r.chain.data[1];
    u32 s0 = r.chain.data[0];
    CfbCloseFile(&r);
    auto readAll = [&](const char* file, i32 index) {
        PrepareCfbReader(&r);
        if (!CfbOpenFile(&r, Device(file).c_str())) return std::string("(no open)");
        std::string s = ReadStream(index);
        CfbCloseFile(&r);
        return s;
    };
    // A FAT cycle: the second sector of "Big" points back to the first.
    WriteHost("cycle.cfb", good);
    Patch("cycle.cfb", (size_t(fat0) + 1) * 512 + 4 * s1, s0);
    std::string got = readAll("cycle.cfb", bigIndex);
    EXPECT_EQ(got.size(), big.size());
    EXPECT_EQ(got.substr(0, 1024), big.substr(0, 1024));
    EXPECT_EQ(got.substr(1024), std::string(big.size() - 1024, '\0'));
    // A chain pointing outside the file.
    WriteHost("out.cfb", good);
    Patch("out.cfb", (size_t(fat0) + 1) * 512 + 4 * s0, 0x00FFFFF0);
    EXPECT_EQ(readAll("out.cfb", bigIndex).substr(512, 10), std::string(10, '\0'));
    // A stream that claims 4 GB.
    WriteHost("huge.cfb", good);
    u32 dir = BufGetU32(g, 48);
    Patch("huge.cfb", (size_t(dir) + 1) * 512 + size_t(bigIndex) * 128 + 120, 0xFFFFFFF0u);
    PrepareCfbReader(&r);
    ASSERT_TRUE(CfbOpenFile(&r, Device("huge.cfb").c_str()));
    ASSERT_TRUE(CfbOpenStream(&r, bigIndex));
    EXPECT_LE(r.chain.count, i32(good.size() / 512));
    CfbCloseFile(&r);
    // A mini stream whose container is gone.
    WriteHost("nomini.cfb", good);
    Patch("nomini.cfb", (size_t(dir) + 1) * 512 + 120, 0);
    EXPECT_EQ(readAll("nomini.cfb", miniIndex), std::string(300, '\0'));
    // Sibling links that form a loop: lookups end, parents are unknown.
    WriteHost("loop.cfb", good);
    for (i32 e = 1; e <= 3; ++e) {
        Patch("loop.cfb", (size_t(dir) + 1) * 512 + size_t(e) * 128 + 68, u32(e % 3 + 1));
        Patch("loop.cfb", (size_t(dir) + 1) * 512 + size_t(e) * 128 + 72, u32(e % 3 + 1));
    }
    Patch("loop.cfb", (size_t(dir) + 1) * 512 + 76, 0xFFFFFFFFu);
    PrepareCfbReader(&r);
    ASSERT_TRUE(CfbOpenFile(&r, Device("loop.cfb").c_str()));
    EXPECT_EQ(CfbFindStream(&r, 0, u"Big"), -1);
    EXPECT_EQ(CfbParentOf(&r, 1), -1);
    CfbCloseFile(&r);
    // A directory chain that loops onto itself, and huge header counts.
    WriteHost("dirloop.cfb", good);
    Patch("dirloop.cfb", (size_t(fat0) + 1) * 512 + 4 * dir, dir);
    Patch("dirloop.cfb", 64, 0x7FFFFFFF);
    Patch("dirloop.cfb", 72, 0x7FFFFFFF);
    PrepareCfbReader(&r);
    ASSERT_TRUE(CfbOpenFile(&r, Device("dirloop.cfb").c_str()));
    EXPECT_EQ(r.entryCount, 4);
    CfbCloseFile(&r);
    // Every truncation opens or fails, and reads stay inside.
    for (size_t n = 512; n < good.size(); n += 512) {
        WriteHost("cut.cfb", good.substr(0, n));
        readAll("cut.cfb", bigIndex);
        readAll("cut.cfb", miniIndex);
    }
}

} // namespace
