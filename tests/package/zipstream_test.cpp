// A member read as a stream gives the bytes a whole load gives, in pieces of
// any size, and a member whose data, size or CRC is wrong reads as damaged.
#include <gtest/gtest.h>

#include <libdeflate.h>

#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "package/partwriter.h"
#include "package/ziparchive.h"
#include "package/zipstream.h"
#include "package/zipwriter.h"
#include "package_fixture.h"

namespace {

class ZipStreamTest : public PackageFileTest {
  protected:
    // One member {bytes as stored, method, declared size, CRC}, then the
    // central directory and the end record.
    std::string OneMember(const std::string& stored, u32 method, u32 size, u32 crc) {
        auto u16 = [](std::string* s, u32 v) { s->push_back(char(v)), s->push_back(char(v >> 8)); };
        auto u32f = [&](std::string* s, u32 v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
        const std::string name = "m";
        std::string out;
        u32f(&out, 0x04034b50), u16(&out, 20), u16(&out, 0), u16(&out, method), u32f(&out, 0);
        u32f(&out, crc), u32f(&out, u32(stored.size())), u32f(&out, size), u16(&out, 1), u16(&out, 0);
        out += name + stored;
        const u32 cd = u32(out.size());
        u32f(&out, 0x02014b50), u16(&out, 20), u16(&out, 20), u16(&out, 0), u16(&out, method), u32f(&out, 0);
        u32f(&out, crc), u32f(&out, u32(stored.size())), u32f(&out, size), u16(&out, 1);
        u16(&out, 0), u16(&out, 0), u16(&out, 0), u16(&out, 0), u32f(&out, 0), u32f(&out, 0);
        out += name;
        const u32 cdSize = u32(out.size()) - cd;
        u32f(&out, 0x06054b50), u16(&out, 0), u16(&out, 0), u16(&out, 1), u16(&out, 1);
        u32f(&out, cdSize), u32f(&out, cd), u16(&out, 0);
        return out;
    }
    static std::string Deflated(const std::string& data) {
        u8* packed = nullptr;
        u32 n = 0;
        EXPECT_TRUE(ZipDeflate(reinterpret_cast<const u8*>(data.data()), u32(data.size()), &packed, &n));
        std::string out(reinterpret_cast<char*>(packed), n);
        FreeBlock(&packed);
        return out;
    }
    static u32 Crc(const std::string& data) { return libdeflate_crc32(0, data.data(), data.size()); }

    // How a member is streamed: directly, through the helper thread's
    // read-ahead (with a look at each piece on that thread), or read to its
    // end, started over and read again.
    enum How { Direct, ReadAhead, Looked, LookedApart, Rewound };
    std::string looked; // what the look saw

    // Streams member "m" of the file in pieces of the given size: what it
    // gave, and whether it ended sound (1), damaged (-1) or failed to open (0).
    i32 Stream(const std::string& file, i32 piece, std::string* out, How how = Direct) {
        out->clear();
        ZipArchive a{};
        ResetZipArchive(&a);
        if (!ZipOpenArchive(&a, Device(file).c_str())) return 0;
        ZipStream z;
        i32 result = 0;
        if (ZipStreamOpen(&z, &a, u"m")) {
            const u64 charged = a.inflated;
            std::string buf(size_t(piece), '\0');
            ZipReadAhead ahead{};
            looked.clear();
            if (how == ReadAhead) {
                EXPECT_TRUE(ZipReadAheadStart(&ahead, &z));
            } else if (how == Looked || how == LookedApart) {
                auto look = [](void* context, const u8* data, i32 n) {
                    static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(data), size_t(n));
                };
                EXPECT_TRUE(ZipReadAheadStartLooking(&ahead, &z, {look, &looked, how == LookedApart}));
            }
            auto read = [&] {
                u8* at = reinterpret_cast<u8*>(buf.data());
                return how == ReadAhead || how == Looked || how == LookedApart ? ZipReadAheadRead(&ahead, at, piece)
                                                                               : ZipStreamRead(&z, at, piece);
            };
            if (how == Rewound) {
                while (read() > 0) {
                }
                EXPECT_TRUE(ZipStreamRewind(&z));
            }
            for (;;) {
                i32 n = read();
                if (n <= 0) {
                    result = n == 0 ? 1 : -1;
                    // The end and the damage are lasting.
                    EXPECT_EQ(read(), n == 0 ? 0 : -1);
                    break;
                }
                out->append(buf.data(), size_t(n));
            }
            ZipReadAheadStop(&ahead);
            // Starting over charges the budget no second time.
            EXPECT_EQ(a.inflated, charged);
            ZipStreamClose(&z);
        }
        ZipCloseArchive(&a);
        return result;
    }
};

TEST_F(ZipStreamTest, PiecesOfAnySizeGiveTheWholeMember) {
    std::string data;
    for (i32 i = 0; i < 200000; ++i)
        data += "<c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i * 7) + "</v></c>";
    WriteHost("d.zip", OneMember(Deflated(data), 8, u32(data.size()), Crc(data)));
    WriteHost("s.zip", OneMember(data, 0, u32(data.size()), Crc(data)));
    WriteHost("e.zip", OneMember(Deflated(""), 8, 0, 0));
    std::string got;
    for (const char* file : {"d.zip", "s.zip"})
        for (i32 piece : {1 << 20, 4096, 7}) {
            if (piece == 7 && file[0] == 'd') continue; // slow; the 4096 pieces split the blocks already
            EXPECT_EQ(Stream(file, piece, &got), 1) << file << " " << piece;
            EXPECT_TRUE(got == data) << file << " " << piece;
        }
    EXPECT_EQ(Stream("e.zip", 16, &got), 1);
    EXPECT_TRUE(got.empty());
    // Read ahead on the helper thread, or started over, the bytes are the same.
    for (const char* file : {"d.zip", "s.zip", "e.zip"})
        for (How how : {ReadAhead, Looked, LookedApart, Rewound}) {
            EXPECT_EQ(Stream(file, 65536, &got, how), 1) << file << " " << how;
            EXPECT_TRUE(got == (file[0] == 'e' ? "" : data)) << file << " " << how;
            if (how == Looked || how == LookedApart) {
                EXPECT_TRUE(looked == got) << file;
            }
        }
}

TEST_F(ZipStreamTest, DamagedMembersReadAsDamaged) {
    std::string data;
    u32 seed = 12345;
    for (i32 i = 0; i < 300000; ++i) data += char('a' + (seed = seed * 1103515245 + 12345) % 7);
    const std::string packed = Deflated(data);
    std::string got;
    struct Case {
        const char* what;
        std::string archive;
        i32 result; // 0: refused at the open, -1: damaged while streaming
    };
    std::string cut = packed.substr(0, packed.size() / 2);
    std::string garbled = packed;
    garbled[garbled.size() / 2] ^= 0x55;
    const Case cases[] = {
        {"wrong CRC", OneMember(packed, 8, u32(data.size()), Crc(data) ^ 1), -1},
        {"wrong CRC, stored", OneMember(data, 0, u32(data.size()), Crc(data) ^ 1), -1},
        {"longer than declared", OneMember(packed, 8, u32(data.size()) - 1, Crc(data)), -1},
        {"shorter than declared", OneMember(packed, 8, u32(data.size()) + 1, Crc(data)), -1},
        {"data cut short", OneMember(cut, 8, u32(data.size()), Crc(data)), -1},
        {"garbled data", OneMember(garbled, 8, u32(data.size()), Crc(data)), -1},
        {"beyond deflate's ratio", OneMember(packed.substr(0, 8), 8, u32(data.size()), Crc(data)), 0},
        {"unknown method", OneMember(packed, 12, u32(data.size()), Crc(data)), 0},
    };
    for (const Case& c : cases) {
        WriteHost("bad.zip", c.archive);
        for (How how : {Direct, ReadAhead, Looked, LookedApart, Rewound}) {
            EXPECT_EQ(Stream("bad.zip", 65536, &got, how), c.result) << c.what << " " << how;
            EXPECT_LE(got.size(), data.size()) << c.what;
        }
    }
}

TEST_F(ZipStreamTest, StreamedMembersCountAgainstTheBudget) {
    // Members that together pass the archive's budget: the stream is
    // refused like a whole load.
    const std::string data(1 << 20, 'y');
    WriteHost("b.zip", OneMember(Deflated(data), 8, u32(data.size()), Crc(data)));
    ZipArchive a{};
    ResetZipArchive(&a);
    ASSERT_TRUE(ZipOpenArchive(&a, Device("b.zip").c_str()));
    a.inflated = kZipSmallestBudget - 10;
    ZipStream z;
    EXPECT_FALSE(ZipStreamOpen(&z, &a, u"m"));
    ZipStreamClose(&z);
    a.inflated = 0;
    ASSERT_TRUE(ZipStreamOpen(&z, &a, u"M")); // names match without case, as ZipOpenPart's
    EXPECT_EQ(a.inflated, data.size());
    ZipStreamClose(&z);
    ZipCloseArchive(&a);
}

} // namespace
