// The compound file writer and reader: round trips, the directory tree,
// the DIFAT, an independent reader (olefile), and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/binfile.h"
#include "foundation/memory.h"
#include "package/cfbreader.h"
#include "package/cfbwriter.h"
#include "package_fixture.h"
#include "tests/fuzz/cfb_fuzz.h"

namespace {

// Fills a string with bits 16 to 23 of each step of a linear congruential generator. The u32
// product wraps, so the same length and seed give the same bytes on each run. A shorter string
// with the same seed is a prefix of a longer one, so streams that must differ take different
// seeds.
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

// Each test gets a fresh reader and writer on top of the package fixture. A test writes a file
// through w, finishes it, and only then opens it through r or reads its raw bytes from the host
// side.
class CfbTest : public PackageFileTest {
  protected:
    void SetUp() override {
        PackageFileTest::SetUp();
        PrepareCfbReader(&r);
        InitCfbWriter(&w);
    }
    void TearDown() override {
        // An ASSERT that fails leaves its test early with the reader still open, so the file is
        // closed here as well. Tests that closed it themselves reach this as a second close.
        CfbCloseFile(&r);
        InitCfbReader(&r);
        PackageFileTest::TearDown();
    }
    // Writes one whole stream. The index of the new entry is dropped, so tests find the stream
    // again by name. With mini 0 the bytes go to ordinary sectors even when there are few of them.
    void Stream(i32 parent, const char16_t* name, const std::string& bytes, i32 mini) {
        CfbCreateStream(&w, parent, name, mini);
        CfbWriteBytes(&w, bytes.data(), i64(bytes.size()));
        CfbCloseWriteStream(&w);
    }
    // The result takes its size from the directory entry and starts as zeros, and the count
    // CfbRead returns is not looked at. The stream stays open afterwards, which is why tests can
    // check r.miniFlag and r.chain right after this call.
    std::string ReadStream(i32 index) {
        if (!CfbOpenStream(&r, index)) return "(not a stream)";
        std::string s(r.streamSize, '\0');
        CfbRead(&r, s.data(), i32(s.size()));
        return s;
    }
    // Entry fields of the file as written.
    u32 EntryU32(const std::string& file, i32 index, i32 offset) {
        std::string bytes = ReadHost(file);
        // Header offset 48 holds the number of the first directory sector.
        u32 dir = BufGetU32(reinterpret_cast<const u8*>(bytes.data()), 48);
        // Sector s starts at (s + 1) * 512, because the header takes the first 512 bytes. Only the
        // first directory sector is looked up, and it holds 4 entries of 128 bytes, so an index
        // above 3 is right only if the next directory sector follows directly.
        return BufGetU32(reinterpret_cast<const u8*>(bytes.data()), (i64(dir) + 1) * 512 + index * 128 + offset);
    }
    // Overwrites four bytes of a finished file in place. The caller must keep at + 4 within the
    // file, since nothing here checks it.
    void Patch(const std::string& file, size_t at, u32 v) {
        std::string bytes = ReadHost(file);
        memcpy(&bytes[at], &v, 4);
        WriteHost(file, bytes);
    }
    CfbReader r;
    CfbWriter w;
};

TEST_F(CfbTest, StreamsRoundTripAndOpenInOlefile) {
    // Sixteen different bytes show the byte order of each CLSID field. The first three fields are
    // little-endian, so olefile prints 04030201-0605-0807, while the last eight bytes stay in
    // order.
    const u8 clsid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(CfbCreateFile(&w, Device("f.cfb").c_str(), clsid));
    // The lengths sit on both sides of the 4096-byte cutoff: 4095 still belongs in the mini stream
    // and 4096 is the first that belongs in ordinary sectors.
    std::string big = Pattern(70000, 1), mini = Pattern(100, 2), at4096 = Pattern(4096, 3), at4095 = Pattern(4095, 4);
    Stream(0, u"Workbook", big, 0);
    Stream(0, u"Small", mini, 1);
    // A reader picks the mini stream or the FAT by size alone, so 100 bytes kept in ordinary
    // sectors have to be recorded as 4096. The checks below expect the 3,996 added bytes to be
    // zeros.
    Stream(0, u"Padded", mini, 0);
    Stream(0, u"Exact", at4096, 0);
    Stream(0, u"Under", at4095, 1);
    i32 storage = CfbAddStorage(&w, 0, u"_VBA_PROJECT_CUR", nullptr, kNoTime, kNoTime);
    // The same name as the stream in the root, so a lookup that ignored the parent could return
    // the wrong one.
    Stream(storage, u"Workbook", "inner", 1);
    // A patch lands in an earlier sector of the stream being written.
    CfbCreateStream(&w, 0, u"Patched", 0);
    CfbWriteZeros(&w, 5000);
    // Offset 600 is 88 bytes into the second sector, which the 5,000 zeros have long since filled.
    // The patch must not move the write position: the next value is expected at 5000, not at 604.
    CfbPatchU32(&w, 600, 0xA1B2C3D4);
    CfbWriteU16(&w, 0xBEEF);
    CfbCloseWriteStream(&w);
    ASSERT_TRUE(CfbFinishFile(&w));

    ASSERT_TRUE(CfbOpenFile(&r, Device("f.cfb").c_str()));
    i32 wb = CfbFindStream(&r, 0, u"WORKBOOK");
    // Index 0 is the root and -1 means not found, so a real stream has an index above 0. The
    // lookup in capitals also shows that case is ignored.
    ASSERT_GT(wb, 0);
    EXPECT_EQ(ReadStream(wb), big);
    EXPECT_EQ(r.miniFlag, 0);
    // 70,000 bytes take 137 sectors in file order, consecutive but for the
    // second FAT sector, which sector 128 needs.
    ASSERT_EQ(r.chain.count, 137);
    // A FAT sector holds 128 entries of four bytes, so the first one covers sectors 0 to 127.
    // Sector 128 is itself the second FAT sector, and the chain goes from 127 to 129.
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
    // The index that the writer gave for the storage is used unchanged with the reader, as entries
    // keep their numbers in the file.
    ASSERT_GT(inner, 0);
    EXPECT_NE(inner, wb);
    EXPECT_EQ(ReadStream(inner), "inner");
    EXPECT_EQ(CfbParentOf(&r, inner), storage);
    EXPECT_EQ(CfbParentOf(&r, 0), -1);
    EXPECT_EQ(CfbFindStream(&r, 0, u"nothing"), -1);
    // A storage is an entry without stream data, and 9999 lies beyond the directory; both must be
    // refused instead of opened as empty streams.
    EXPECT_FALSE(CfbOpenStream(&r, storage));
    EXPECT_FALSE(CfbOpenStream(&r, 9999));
    // Values at positions, and a read across a sector boundary.
    ASSERT_TRUE(CfbOpenStream(&r, CfbFindStream(&r, 0, u"Patched")));
    CfbSeek(&r, 600);
    EXPECT_EQ(CfbReadU32(&r), 0xA1B2C3D4u);
    CfbSeek(&r, 5000);
    EXPECT_EQ(CfbReadU16(&r), 0xBEEFu);
    ASSERT_TRUE(CfbOpenStream(&r, wb));
    // Four bytes from 510 take two from the first sector and two from the second.
    CfbSeek(&r, 510);
    char cross[4];
    EXPECT_EQ(CfbRead(&r, cross, 4), 4);
    EXPECT_EQ(std::string(cross, 4), big.substr(510, 4));
    // Reading past the end gives zeros and never leaves the chain.
    CfbSeek(&r, 69998);
    // Left uninitialised on purpose of the check: of the 8 bytes asked for only 2 exist, so the
    // six zeros compared below must have been written by CfbRead.
    char tail[8];
    EXPECT_EQ(CfbRead(&r, tail, 8), 2);
    EXPECT_EQ(std::string(tail, 8), big.substr(69998) + std::string(6, '\0'));
    char16_t* name = CfbEntryName(&r, wb);
    EXPECT_EQ(std::u16string(name), u"Workbook");
    // The name comes in a block that the caller owns and must free; the comparison above has to
    // come first.
    FreeBlock(&name);
    CfbCloseFile(&r);

    std::string python = PythonWith("olefile");
    // By now the checks with the project's own reader have run, so a machine without olefile loses
    // only the second opinion.
    if (python.empty()) GTEST_SKIP() << "olefile is not installed";
    // With DEFECT_INCORRECT olefile raises an exception on such defects instead of reading on, and
    // the script then ends with a nonzero status. Sorting fixes the order of the output; the
    // underscore comes after the capital letters in ASCII, so the inner stream is last.
    std::string script = "import sys, olefile, hashlib\n"
                         "o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                         "for path in sorted(o.listdir(streams=True, storages=False)):\n"
                         "    d = o.openstream(path).read()\n"
                         "    print('/'.join(path), len(d), hashlib.md5(d).hexdigest()[:8])\n"
                         "print(o.root.clsid)\n";
    WriteHost("check.py", script);
    std::string out;
    ASSERT_EQ(Run(python + " '" + Host("check.py") + "' '" + Host("f.cfb") + "'", &out), 0) << out;
    // Keeps the first 8 hex digits, as the script does, and the substr drops the newline that cut
    // leaves.
    auto md5 = [&](const std::string& s) {
        WriteHost("m.bin", s);
        std::string sum;
        Run("md5sum '" + Host("m.bin") + "' | cut -c1-8", &sum);
        return sum.substr(0, 8);
    };
    // The expected bytes are built by hand: 5,000 zeros and the two-byte value, with both numbers
    // in little-endian order, so 0xA1B2C3D4 becomes D4 C3 B2 A1.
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
        // Turns a letter into its directory index, which is its place in the order of adding plus
        // one, since the root is entry 0. For C, B, A the letter B gives 2.
        auto indexOf = [&](char16_t letter) {
            for (i32 i = 0; i < 3; ++i)
                if (c.names[i][0] == letter) return u32(i + 1);
            return 0u;
        };
        // In a directory entry offset 68 is the left sibling, 72 the right sibling and 76 the
        // child. The child link of the root names the top of the tree of its children.
        EXPECT_EQ(EntryU32("t.cfb", 0, 76), indexOf(u'B'));
        EXPECT_EQ(EntryU32("t.cfb", indexOf(u'B'), 68), indexOf(u'A'));
        EXPECT_EQ(EntryU32("t.cfb", indexOf(u'B'), 72), indexOf(u'C'));
        // All ones means no entry.
        EXPECT_EQ(EntryU32("t.cfb", indexOf(u'A'), 68), 0xFFFFFFFFu);
        ASSERT_TRUE(CfbOpenFile(&r, Device("t.cfb").c_str()));
        // A and C hang from B in the tree, yet their parent is the storage that owns the tree, not
        // the sibling above them.
        for (char16_t letter : {u'A', u'B', u'C'}) EXPECT_EQ(CfbParentOf(&r, i32(indexOf(letter))), 0);
        CfbCloseFile(&r);
    }
    // A parent that is not an entry, and a writer with no file, add nothing.
    ASSERT_TRUE(CfbCreateFile(&w, Device("p.cfb").c_str(), nullptr));
    EXPECT_EQ(CfbAddStorage(&w, 50, u"x", nullptr, kNoTime, kNoTime), -1);
    EXPECT_EQ(CfbCreateStream(&w, 50, u"x", 1), -1);
    // The refused create left no stream open, so these bytes have nowhere to go, and finishing the
    // file must still succeed.
    CfbWriteBytes(&w, "lost", 4);
    ASSERT_TRUE(CfbFinishFile(&w));
    // Finishing ends the writer's hold on the file: a later create adds nothing, and a second
    // finish reports failure.
    EXPECT_EQ(CfbCreateStream(&w, 0, u"x", 1), -1);
    EXPECT_FALSE(CfbFinishFile(&w));
    // A name of 5 characters orders before any of 6.
    ASSERT_TRUE(CfbCreateFile(&w, Device("l.cfb").c_str(), nullptr));
    CfbAddStorage(&w, 0, u"zzzzz", nullptr, kNoTime, kNoTime);
    CfbAddStorage(&w, 0, u"aaaaaa", nullptr, kNoTime, kNoTime);
    ASSERT_TRUE(CfbFinishFile(&w));
    // Entry 2, "aaaaaa", is on the right of entry 1, "zzzzz". By letters alone it would be on the
    // left.
    EXPECT_EQ(EntryU32("l.cfb", 1, 72), 2u);
}

// Thousands of entries: 3,000 streams side by side, named in their own
// order (which used to make a chain as long as the list), and storages
// nested 20,000 deep, each with a stream.  Every storage's children form a
// tree in name order no deeper than the balanced one, and olefile reads
// every stream back.
TEST_F(CfbTest, ManyEntriesMakeBalancedTreesThatOlefileReads) {
    constexpr i32 kSiblings = 3000, kDepth = 20000;
    auto name = [](const char* prefix, i32 i) { return Utf8ToUtf16(prefix + std::to_string(i)); };
    // Each stream holds its own number as four bytes, so a stream reached through a wrong link
    // shows up by its content.
    auto four = [](i32 i) { return std::string(reinterpret_cast<const char*>(&i), 4); };
    ASSERT_TRUE(CfbCreateFile(&w, Device("many.cfb").c_str(), nullptr));
    const i32 vba = CfbAddStorage(&w, 0, u"VBA", nullptr, kNoTime, kNoTime);
    for (i32 i = 1; i <= kSiblings; ++i) Stream(vba, name("Module", i).c_str(), four(i), 1);
    i32 parent = 0;
    for (i32 i = 0; i < kDepth; ++i) {
        // Each new storage becomes the parent of the next. The root therefore holds VBA and D0, D0
        // holds S0 and D1, and so on down to D19999, which holds only S19999.
        parent = CfbAddStorage(&w, parent, name("D", i).c_str(), nullptr, kNoTime, kNoTime);
        ASSERT_GT(parent, 0);
        Stream(parent, name("S", i).c_str(), four(i), 1);
    }
    ASSERT_TRUE(CfbFinishFile(&w));

    ASSERT_TRUE(CfbOpenFile(&r, Device("many.cfb").c_str()));
    // The root, VBA, 3,000 modules and 40,000 nested entries make 43,002. The count is a lower
    // bound because the directory fills whole sectors of four entries, and unused slots count too.
    ASSERT_GE(r.entryCount, 2 + kSiblings + 2 * kDepth);
    auto link = [&](u32 entry, i32 offset) { return BufGetU32(r.directory, i64(entry) * kCfbEntrySize + offset); };
    // Copies the name into a string and frees the block at once; a null name becomes an empty
    // string.
    auto entryName = [&](u32 entry) {
        char16_t* n = CfbEntryName(&r, i32(entry));
        std::u16string t = n != nullptr ? n : u"";
        FreeBlock(&n);
        return t;
    };
    // The child tree of a storage: its names in order and its depth.
    auto walk = [&](u32 storage, std::vector<std::u16string>* names) {
        // The walk is in order and keeps its own stack. With B on top, A on its left and C on its
        // right, B and A are pushed, then A, B and C come out in that order and the depth is 2. It
        // needs links without loops to end.
        struct At {
            u32 entry;
            i32 depth;
        };
        i32 deepest = 0;
        std::vector<At> stack;
        u32 node = link(storage, 76);
        i32 depth = 1;
        while (node != 0xFFFFFFFFu || !stack.empty()) {
            // Goes as far left as it can, noting the level of each entry, because everything on
            // the left sorts before the entry itself.
            for (; node != 0xFFFFFFFFu; node = link(node, 68), ++depth) stack.push_back({node, depth});
            const At top = stack.back();
            stack.pop_back();
            deepest = std::max(deepest, top.depth);
            names->push_back(entryName(top.entry));
            // The right subtree follows its entry in name order and starts one level below it.
            // When there is none, the next round takes an entry from the stack.
            node = link(top.entry, 72);
            depth = top.depth + 1;
        }
        return deepest;
    };
    std::vector<std::u16string> modules;
    // Eleven full levels hold 2,047 entries and twelve hold 4,095.
    EXPECT_LE(walk(u32(vba), &modules), 12); // 3,000 entries fit in 12 levels
    ASSERT_EQ(modules.size(), size_t(kSiblings));
    for (size_t i = 1; i < modules.size(); ++i) {
        const std::u16string &a = modules[i - 1], &b = modules[i];
        // The directory order puts shorter names first and compares characters only at equal
        // length, so Module9 comes before Module10.
        EXPECT_TRUE(a.size() < b.size() || (a.size() == b.size() && a < b)) << i;
    }
    // Down the nested storages: each holds its stream and the next one.
    u32 storage = 0;
    for (i32 i = 0; i < kDepth; ++i) {
        std::vector<std::u16string> children;
        const u32 top = link(storage, 76);
        walk(storage, &children);
        // The root has VBA and D0; each storage below it has its own stream and the next storage.
        ASSERT_EQ(children.size(), 2u) << i;
        // With two entries in the tree, the one not on top hangs on exactly one side, so if the
        // left link is empty it must be the right one.
        const u32 other = link(top, 68) != 0xFFFFFFFFu ? link(top, 68) : link(top, 72);
        const u32 next = entryName(top) == name("D", i) ? top : other;
        ASSERT_EQ(entryName(next), name("D", i));
        storage = next;
    }
    // The loop ends at D19999, whose only child is its stream, so the child link leads straight to
    // it.
    const u32 last = link(storage, 76);
    EXPECT_EQ(ReadStream(i32(last)), four(kDepth - 1));
    CfbCloseFile(&r);

    std::string python = PythonWith("olefile");
    if (python.empty()) GTEST_SKIP() << "olefile is not installed";
    // olefile walks storages by recursion: room for 20,000 levels.
    WriteHost("check.py", "import sys, threading, olefile\n"
                          "sys.setrecursionlimit(1000000)\n"
                          "threading.stack_size(512 * 1024 * 1024)\n"
                          "def main():\n"
                          "    o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
                          "    streams = o.listdir(streams=True, storages=False)\n"
                          "    modules = [s for s in streams if s[0] == 'VBA']\n"
                          "    deepest = max(streams, key=len)\n"
                          "    ok = all(int.from_bytes(o.openstream(s).read(), 'little') == int(s[1][6:]) "
                          "for s in modules)\n"
                          "    print(len(streams), len(modules), ok, len(deepest), deepest[-1],\n"
                          "          int.from_bytes(o.openstream(deepest).read(), 'little'))\n"
                          "t = threading.Thread(target=main)\n"
                          "t.start()\n"
                          "t.join()\n");
    std::string out;
    ASSERT_EQ(Run(python + " '" + Host("check.py") + "' '" + Host("many.cfb") + "'", &out), 0) << out;
    // The deepest path has 20,000 storage names and the stream name, 20,001 parts in all. It ends
    // in S19999, which holds 19999.
    EXPECT_EQ(out, std::to_string(kSiblings + kDepth) + " " + std::to_string(kSiblings) + " True " +
                       std::to_string(kDepth + 1) + " S" + std::to_string(kDepth - 1) + " " +
                       std::to_string(kDepth - 1) + "\n");
}

TEST_F(CfbTest, MoreThan109FatSectorsUseTheDifat) {
    ASSERT_TRUE(CfbCreateFile(&w, Device("d.cfb").c_str(), nullptr));
    // This takes 14,844 sectors, and at 128 entries to a FAT sector their map alone needs 116 FAT
    // sectors. The header has room for the numbers of 109, so the rest must be listed in a DIFAT
    // sector.
    std::string big = Pattern(7600000, 9);
    Stream(0, u"Big", big, 0);
    ASSERT_TRUE(CfbFinishFile(&w));
    std::string bytes = ReadHost("d.cfb");
    const u8* b = reinterpret_cast<const u8*>(bytes.data());
    // Header offset 72 counts the DIFAT sectors, 68 gives the first of them and 44 counts the FAT
    // sectors. One DIFAT sector has room for 127 more FAT sector numbers.
    ASSERT_EQ(BufGetU32(b, 72), 1u);
    u32 difat = BufGetU32(b, 68);
    u32 fatCount = BufGetU32(b, 44);
    EXPECT_GT(fatCount, 109u);
    // The DIFAT sector's own FAT entry says what it is.
    u32 fatOfDifat = BufGetU32(b, (i64(difat) + 1) * 512 + 4 * ((difat / 128) - 109));
    // FAT sector k covers sectors 128k to 128k + 127. The DIFAT sector lists them from number 109
    // on, hence the subtraction above, which needs the DIFAT sector to lie beyond the part covered
    // from the header. The value expected is the mark for a DIFAT sector.
    EXPECT_EQ(BufGetU32(b, (i64(fatOfDifat) + 1) * 512 + 4 * (difat % 128)), 0xFFFFFFFCu);
    ASSERT_TRUE(CfbOpenFile(&r, Device("d.cfb").c_str()));
    // The end of the stream is mapped only by FAT sectors that the DIFAT lists, so a full match
    // shows that the reader followed it.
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

// A version 4 file built by hand: 4096-byte sectors, a stream read through
// the FAT (5,000 bytes) and one through the mini stream (300 bytes).
// Sector 0 is the FAT, 1 the directory, 2 the mini-FAT, 3 the mini-stream
// container and 4-5 the big stream.
std::string Version4File(const std::string& big, const std::string& small) {
    // The chains below are fixed, so the sizes must suit them: big needs 4,097 to 8,192 bytes for
    // its two sectors, and small 257 to 320 for its five mini sectors.
    const size_t kSector = 4096;
    std::string f(kSector * 7, '\0');
    auto put32 = [&](size_t at, u32 v) { memcpy(&f[at], &v, 4); };
    auto put16 = [&](size_t at, u16 v) { memcpy(&f[at], &v, 2); };
    // In version 4 the header takes a whole 4096-byte sector, so sector 0 starts at 4096. The
    // seven blocks of the file are the header and sectors 0 to 5.
    auto sector = [&](u32 s) { return (size_t(s) + 1) * kSector; };
    const u8 sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(&f[0], sig, 8);
    // Sizes are stored as powers of two: shift 12 gives sectors of 4096 bytes and shift 6 gives
    // mini sectors of 64.
    put16(24, 0x3E), put16(26, 4), put16(28, 0xFFFE), put16(30, 12), put16(32, 6);
    put32(40, 1), put32(44, 1), put32(48, 1), put32(56, 4096);
    put32(60, 2), put32(64, 1), put32(68, kCfbEndOfChain), put32(72, 0);
    for (i32 i = 0; i < 109; ++i) put32(76 + 4 * size_t(i), kCfbFreeSector);
    // Must follow the loop, which also fills this first slot; it names sector 0 as the only FAT
    // sector.
    put32(76, 0);
    for (size_t i = 0; i < kSector / 4; ++i) put32(sector(0) + 4 * i, kCfbFreeSector);
    // The FAT marks its own sector with a special value, not with a link.
    put32(sector(0), 0xFFFFFFFDu);
    put32(sector(0) + 4, kCfbEndOfChain), put32(sector(0) + 8, kCfbEndOfChain), put32(sector(0) + 12, kCfbEndOfChain);
    // Sector 4 leads to sector 5, where the big stream ends.
    put32(sector(0) + 16, 5), put32(sector(0) + 20, kCfbEndOfChain);
    for (size_t i = 0; i < kSector / 4; ++i) put32(sector(2) + 4 * i, kCfbFreeSector);
    // Five mini sectors of 64 bytes hold the 300 bytes: 0 leads to 1 and so on to 4, which ends
    // the chain.
    for (u32 m = 0; m < 4; ++m) put32(sector(2) + 4 * m, m + 1);
    put32(sector(2) + 16, kCfbEndOfChain);
    struct DirEntry {
        const char16_t* name;
        u8 type;
        u32 right, child, start;
        u64 size;
    };
    auto entry = [&](i32 index, const DirEntry& d) {
        size_t e = sector(1) + size_t(index) * 128;
        size_t n = 0;
        for (; d.name[n]; ++n) put16(e + 2 * n, d.name[n]);
        // The name length is in bytes and counts the closing zero, so "Small" is stored as 12.
        put16(e + 64, u16((n + 1) * 2));
        f[e + 66] = char(d.type), f[e + 67] = 1;
        put32(e + 68, kCfbFreeSector), put32(e + 72, d.right), put32(e + 76, d.child);
        put32(e + 116, d.start);
        memcpy(&f[e + 120], &d.size, 8);
    };
    // For the root, start and size describe the mini-stream container: sector 3 and five mini
    // sectors of 64 bytes, 320 in all.
    entry(0, {u"Root Entry", 5, kCfbFreeSector, 1, 3, 320});
    entry(1, {u"Workbook", 2, 2, kCfbFreeSector, 4, big.size()});
    // The start of a short stream is a mini sector number, so 0 here means the start of the
    // container and not the FAT in sector 0.
    entry(2, {u"Small", 2, kCfbFreeSector, kCfbFreeSector, 0, small.size()});
    for (i32 i = 3; i < 32; ++i) {
        size_t e = sector(1) + size_t(i) * 128;
        // Left at zero, the links of the unused slots would point to entry 0, the root.
        put32(e + 68, kCfbFreeSector), put32(e + 72, kCfbFreeSector), put32(e + 76, kCfbFreeSector);
    }
    memcpy(&f[sector(3)], small.data(), small.size());
    memcpy(&f[sector(4)], big.data(), big.size());
    return f;
}

TEST_F(CfbTest, HeadersOfEveryVersionTheFormatAllowsOpen) {
    EXPECT_FALSE(CfbOpenFile(&r, Device("missing.cfb").c_str()));
    // One byte short of the 512 that a header takes.
    WriteHost("short.cfb", std::string(511, '\0'));
    EXPECT_FALSE(CfbOpenFile(&r, Device("short.cfb").c_str()));
    ASSERT_TRUE(CfbCreateFile(&w, Device("v.cfb").c_str(), nullptr));
    std::string data = Pattern(300, 7);
    Stream(0, u"Workbook", data, 1);
    ASSERT_TRUE(CfbFinishFile(&w));
    std::string good = ReadHost("v.cfb");
    u32 dir = BufGetU32(reinterpret_cast<const u8*>(good.data()), 48);
    // Fields that writers fill in their own ways, and fields that make the
    // file unreadable.
    struct Case {
        const char* what;
        size_t at;
        // Values that contain zero bytes are given with an explicit length, since a plain literal
        // would stop at the first zero.
        std::string bytes;
        bool opens;
    } cases[] = {
        {"minor version 0x3B", 24, std::string("\x3B\x00", 2), true},
        {"minor version 0x21", 24, std::string("\x21\x00", 2), true},
        {"minor version 0", 24, std::string("\x00\x00", 2), true},
        {"a CLSID", 8, "0123456789abcdef", true},
        {"reserved bytes", 34, "\x01\x02\x03\x04\x05\x06", true},
        {"a directory-sector count", 40, std::string("\x01\x00\x00\x00", 4), true},
        {"a FAT-sector count that disagrees", 44, std::string("\x07\x00\x00\x00", 4), true},
        {"a transaction signature", 52, std::string("\x05\x00\x00\x00", 4), true},
        {"a mini-FAT count of 0 beside a mini-FAT chain", 64, std::string("\x00\x00\x00\x00", 4), true},
        {"a byte order mark of another value", 28, std::string("\xFF\xFE", 2), true},
        {"garbage in a version 3 stream size's high word", (dir + 1) * 512 + 128 + 124, "\xAB\xCD\xEF\x01", true},
        {"another signature", 0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE2", false},
        {"major version 2", 26, std::string("\x02\x00", 2), false},
        {"major version 5", 26, std::string("\x05\x00", 2), false},
        {"sector shift 10", 30, std::string("\x0A\x00", 2), false},
        {"mini-sector shift 7", 32, std::string("\x07\x00", 2), false},
    };
    for (const Case& c : cases) {
        // Each case starts from the intact file, so a result depends on one changed field only.
        std::string bytes = good;
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        WriteHost("case.cfb", bytes);
        PrepareCfbReader(&r);
        ASSERT_EQ(CfbOpenFile(&r, Device("case.cfb").c_str()), i32(c.opens)) << c.what;
        if (c.opens) {
            EXPECT_EQ(ReadStream(CfbFindStream(&r, 0, u"Workbook")), data) << c.what;
        }
        CfbCloseFile(&r);
    }

    // Version 4: 4096-byte sectors, 64 mini sectors to a sector, 32
    // directory entries to a sector.
    std::string big = Pattern(5000, 8), small = Pattern(300, 9);
    WriteHost("v4.cfb", Version4File(big, small));
    PrepareCfbReader(&r);
    ASSERT_TRUE(CfbOpenFile(&r, Device("v4.cfb").c_str()));
    EXPECT_EQ(r.sectorSize, 4096u);
    // One 4096-byte directory sector holds 32 entries, and the count includes the 29 unused ones.
    EXPECT_EQ(r.entryCount, 32);
    i32 wb = CfbFindStream(&r, 0, u"workbook");
    ASSERT_EQ(wb, 1);
    EXPECT_EQ(ReadStream(wb), big);
    EXPECT_EQ(r.miniFlag, 0);
    EXPECT_EQ(r.chain.count, 2);
    EXPECT_EQ(ReadStream(CfbFindStream(&r, 0, u"Small")), small);
    EXPECT_EQ(r.miniFlag, 1);
    ASSERT_TRUE(CfbOpenStream(&r, wb));
    // The same kind of crossing as at 510 in a version 3 file, now at the 4096-byte boundary.
    CfbSeek(&r, 4094);
    u8 across[4];
    EXPECT_EQ(CfbRead(&r, across, 4), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(across), 4), big.substr(4094, 4));
    CfbCloseFile(&r);

    // The hand-built file is what another reader takes for version 4.
    std::string python = PythonWith("olefile");
    if (python.empty()) GTEST_SKIP() << "olefile is not installed";
    WriteHost("check.py",
              "import sys, olefile\n"
              "o = olefile.OleFileIO(sys.argv[1], raise_defects=olefile.DEFECT_INCORRECT)\n"
              "print(o.sector_size, len(o.openstream('Workbook').read()), len(o.openstream('Small').read()))\n");
    std::string out;
    ASSERT_EQ(Run(python + " '" + Host("check.py") + "' '" + Host("v4.cfb") + "'", &out), 0) << out;
    EXPECT_EQ(out, "4096 5000 300\n");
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
    // The sector numbers are taken from the open stream before the file is closed; the patches
    // below use them to find the FAT entries of the first two sectors of "Big".
    u32 s1 = r.chain.data[1];
    u32 s0 = r.chain.data[0];
    CfbCloseFile(&r);
    // Opens each damaged file with a newly prepared reader, so nothing from the previous case
    // carries over, and tells a file that would not open from one that was read.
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
    // The size still comes from the directory entry. The chain gives its two different sectors,
    // 1,024 bytes, and then stops at the repeat, so the rest reads as zeros.
    EXPECT_EQ(got.substr(1024), std::string(big.size() - 1024, '\0'));
    // A chain pointing outside the file.
    WriteHost("out.cfb", good);
    Patch("out.cfb", (size_t(fat0) + 1) * 512 + 4 * s0, 0x00FFFFF0);
    EXPECT_EQ(readAll("out.cfb", bigIndex).substr(512, 10), std::string(10, '\0'));
    // A stream that claims 4 GB.
    WriteHost("huge.cfb", good);
    u32 dir = BufGetU32(g, 48);
    // Offset 120 in an entry is the low word of the stream size.
    Patch("huge.cfb", (size_t(dir) + 1) * 512 + size_t(bigIndex) * 128 + 120, 0xFFFFFFF0u);
    PrepareCfbReader(&r);
    ASSERT_TRUE(CfbOpenFile(&r, Device("huge.cfb").c_str()));
    ASSERT_TRUE(CfbOpenStream(&r, bigIndex));
    // The chain is bounded by the number of sectors in the file, not by the claimed size, which
    // would ask for over eight million.
    EXPECT_LE(r.chain.count, i32(good.size() / 512));
    CfbCloseFile(&r);
    // A mini stream whose container is gone.
    WriteHost("nomini.cfb", good);
    // Clears the size in the root entry, which is the length of the mini-stream container. The
    // stream keeps its own size, so 300 zeros come back.
    Patch("nomini.cfb", (size_t(dir) + 1) * 512 + 120, 0);
    EXPECT_EQ(readAll("nomini.cfb", miniIndex), std::string(300, '\0'));
    // Sibling links that form a loop: lookups end, parents are unknown.
    WriteHost("loop.cfb", good);
    for (i32 e = 1; e <= 3; ++e) {
        // Entry 1 leads to 2, 2 to 3 and 3 back to 1, on both the left and the right links.
        Patch("loop.cfb", (size_t(dir) + 1) * 512 + size_t(e) * 128 + 68, u32(e % 3 + 1));
        Patch("loop.cfb", (size_t(dir) + 1) * 512 + size_t(e) * 128 + 72, u32(e % 3 + 1));
    }
    // With the child link of the root cleared too, no storage leads to the three entries, so they
    // have no parent to report.
    Patch("loop.cfb", (size_t(dir) + 1) * 512 + 76, 0xFFFFFFFFu);
    PrepareCfbReader(&r);
    ASSERT_TRUE(CfbOpenFile(&r, Device("loop.cfb").c_str()));
    EXPECT_EQ(CfbFindStream(&r, 0, u"Big"), -1);
    EXPECT_EQ(CfbParentOf(&r, 1), -1);
    CfbCloseFile(&r);
    // A directory chain that loops onto itself, and huge header counts.
    WriteHost("dirloop.cfb", good);
    // The FAT entry of the directory sector names the sector itself. It must be read once, which
    // gives the 4 entries of one sector.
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

namespace {

// Directories of tens of thousands of entries: storages nested in one
// another, and one storage's children in a single sibling chain, every
// entry named as the stream a reader looks for.  Each lookup walks the
// directory once, so it ends at once with the entry whose parent is the
// one asked for; parents come from the storages' child trees.
TEST_F(CfbTest, LookupsInDeepAndLongDirectoriesWalkThemOnce) {
    struct Case {
        const char* what;
        u32 entries, shape;
        i32 found;      // CfbFindStream(root, "Workbook")
        i32 lastParent; // the parent of the deepest entry
        const char16_t* name;
        i32 foundThere; // CfbFindStream(lastParent, name)
    } const cases[] = {
        {"nested, all named Workbook", 20000, 16, 1, 19999, u"Workbook", 20000},
        {"siblings, all named Workbook", 20000, 16 | 1, -1, 1, u"Workbook", 2},
        {"nested storages", 35001, 0, -1, 35000, u"D", 35001},
        {"siblings", 35001, 1, -1, 1, u"D", 35002},
        {"nested, the last leading back to the first", 35001, 4, -1, 35000, u"D", 35001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry count less one goes in low byte first, and the last byte is the shape. For
        // 35,001 entries, 35000 is 0x88B8, so the first bytes are B8, 88 and 80.
        const u8 description[4] = {u8((c.entries - 1) & 255), u8(((c.entries - 1) >> 8) & 255),
                                   u8(0x80 | ((c.entries - 1) >> 16)), u8(c.shape)};
        WriteHost("deep.cfb", FuzzDeepCompoundFile(description, 4));
        PrepareCfbReader(&r);
        ASSERT_TRUE(CfbOpenFile(&r, Device("deep.cfb").c_str()));
        EXPECT_EQ(CfbFindStream(&r, 0, u"Workbook"), c.found);
        // CfbFindParents writes one parent for each directory slot, so the table can be sized only
        // after the file is open.
        std::vector<i32> parents(size_t(r.entryCount));
        ASSERT_TRUE(CfbFindParents(&r, parents.data()));
        // The last slots may be unused filling of the final sector. Their type byte at offset 66
        // is 0, so the search goes back to the last entry in use.
        i32 deepest = r.entryCount - 1;
        while (deepest > 0 && r.directory[i64(deepest) * kCfbEntrySize + 66] == 0) --deepest;
        EXPECT_EQ(parents[size_t(deepest)], c.lastParent);
        // The single lookup must agree with the table made for the whole directory.
        EXPECT_EQ(CfbParentOf(&r, deepest), c.lastParent);
        EXPECT_EQ(CfbFindStream(&r, c.lastParent, c.name), c.foundThere);
        ASSERT_TRUE(CfbOpenStream(&r, deepest));
        EXPECT_EQ(r.streamSize, 4096u);
        CfbCloseFile(&r);
    }
}

// The writer keeps the list of its directory sectors: 20,000 storages
// nested one in another, each entry found at once, with a stream at the
// bottom, come back whole.
TEST_F(CfbTest, TwentyThousandNestedStoragesAreWrittenAndReadBack) {
    ASSERT_TRUE(CfbCreateFile(&w, Device("nested.cfb").c_str(), nullptr));
    i32 parent = 0;
    for (i32 i = 0; i < 20000; ++i) {
        // Only two names alternate down the levels, so a name alone does not identify a storage;
        // its parent does.
        parent = CfbAddStorage(&w, parent, i % 2 ? u"Odd" : u"Even", nullptr, kNoTime, kNoTime);
        // Entries are numbered in the order they are added, after the root at 0. The checks on the
        // file read back rely on this.
        ASSERT_EQ(parent, i + 1);
    }
    Stream(parent, u"Bottom", "deep down", 1);
    ASSERT_TRUE(CfbFinishFile(&w));
    ASSERT_TRUE(CfbOpenFile(&r, Device("nested.cfb").c_str()));
    // The root, 20,000 storages and the stream at the bottom.
    ASSERT_EQ(r.entryCount >= 20002, true);
    const i32 bottom = CfbFindStream(&r, 20000, u"Bottom");
    ASSERT_EQ(bottom, 20001);
    EXPECT_EQ(ReadStream(bottom), "deep down");
    std::vector<i32> parents(size_t(r.entryCount));
    ASSERT_TRUE(CfbFindParents(&r, parents.data()));
    // Storage i was created inside storage i - 1, and the first one inside the root, so each
    // parent is the index before.
    for (i32 i = 1; i <= 20000; ++i) ASSERT_EQ(parents[size_t(i)], i - 1) << i;
}

} // namespace
