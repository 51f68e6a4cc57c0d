// Binary files over device paths and the little-endian accessors.
#include <gtest/gtest.h>

#include "foundation/binfile.h"
#include "temp_folder.h"

TEST(BinFile, TypedWritesAreLittleEndian) {
    TempRoot root;
    HANDLE h = FileCreate(u"\\out.bin");
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FileWriteU8(h, 0x1AB);
    FileWriteU16(h, 0xBEEF);
    FileWriteU32(h, 0x01020304);
    FileWriteU64(h, 0x1122334455667788ull);
    FileWriteDouble(h, 1.0);
    FileClose(h);
    std::string want("\xAB\xEF\xBE\x04\x03\x02\x01\x88\x77\x66\x55\x44\x33\x22\x11"
                     "\x00\x00\x00\x00\x00\x00\xF0\x3F",
                     23);
    EXPECT_EQ(root.Read("out.bin"), want);

    h = FileOpenRead(u"\\OUT.BIN"); // the device's names ignore case
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSize(h), 23);
    EXPECT_EQ(FileReadU8(h), 0xAB);
    EXPECT_EQ(FileReadU16(h), 0xBEEF);
    EXPECT_EQ(FileReadU32(h), 0x01020304u);
    EXPECT_EQ(FileReadU64(h), 0x1122334455667788ull);
    EXPECT_EQ(FileReadDouble(h), 1.0);
    EXPECT_EQ(FileTell(h), 23);
    EXPECT_EQ(FileReadU8(h), -1);
    FileClose(h);
}

TEST(BinFile, ShortReads) {
    TempRoot root;
    root.Write("one.bin", std::string("\x7F", 1));
    HANDLE h = FileOpenRead(u"\\one.bin");
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileReadU16(h), -1); // one byte left: -1, and the byte is consumed
    EXPECT_EQ(FileReadU8(h), -1);
    FileSeek(h, 0);
    EXPECT_EQ(FileReadU32(h), 0x7Fu); // missing bytes read as zeros
    EXPECT_EQ(FileReadU64(h), 0u);
    u8 buf[16];
    FileSeek(h, 0);
    EXPECT_EQ(FileRead(h, buf, 16), 1u);
    FileClose(h);
    EXPECT_EQ(FileOpenRead(u"\\missing.bin"), INVALID_HANDLE_VALUE);
}

TEST(BinFile, ZerosPatchTruncate) {
    TempRoot root;
    HANDLE h = FileCreate(u"\\p.bin");
    FileWriteZeros(h, 7);
    EXPECT_EQ(FileTell(h), 7);
    FileWriteZeros(h, 0);
    EXPECT_EQ(FileTell(h), 7);
    FilePatchU32(h, 1, 0xAABBCCDD);
    EXPECT_EQ(FileTell(h), 7); // the position is restored
    FilePatchU16(h, 5, 0x0102);
    FileSkip(h, -2);
    EXPECT_EQ(FileTell(h), 5);
    FileTruncate(h, 6);
    FileClose(h);
    EXPECT_EQ(root.Read("p.bin"), std::string("\x00\xDD\xCC\xBB\xAA\x02", 6));
}

TEST(BinFile, SixtyFourBitPositions) {
    TempRoot root;
    HANDLE h = FileCreate(u"\\big.bin");
    const i64 far = (i64(1) << 32) + 5; // a sparse file past 4 GiB
    FileSeek(h, far);
    EXPECT_EQ(FileTell(h), far);
    FileWriteU8(h, 1);
    EXPECT_EQ(FileSize(h), far + 1);
    FileClose(h);
}

TEST(BinFile, WideStringAndByteBuf) {
    TempRoot root;
    HANDLE h = BinFileCreate(u"\\w.bin");
    BinFileWriteWideString(h, u"AB");
    BinFileWriteWideString(h, nullptr);
    ByteBuf b{};
    ByteBufAppendCStr(&b, "xy");
    BinFileWriteByteBuf(h, &b);
    BinFileWriteU16(h, 0x0A0B);
    BinFileClose(h);
    ByteBufClear(&b, 1);
    EXPECT_EQ(root.Read("w.bin"), std::string("A\0B\0xy\x0B\x0A", 8));
}

TEST(Buffers, AccessorsAndPrefix) {
    const u8 b[] = {0xFF, 0xFF, 0x00, 0x80, 0x01};
    EXPECT_EQ(BufGetI16(b, 0), -1);
    EXPECT_EQ(BufGetI16(b, 2), -32768);
    EXPECT_EQ(BufGetI8(b, 0), -1);
    EXPECT_EQ(BufGetU16(b, 3), 0x0180u);
    u8 d[8];
    BufPutDouble(d, 0, -2.5);
    EXPECT_EQ(BufGetDouble(d, 0), -2.5);
    const u8 sig[] = {0xFF, 0xFF};
    EXPECT_EQ(BufHasPrefix(b, 5, sig, 2), 1);
    EXPECT_EQ(BufHasPrefix(b, 1, sig, 2), 0); // signature longer than the buffer
    EXPECT_EQ(BufHasPrefix(b, 5, sig, 0), 1);
}

TEST(ByteReader, NeverReadsPastTheEnd) {
    const u8 b[] = {1, 2, 3, 4, 5};
    ByteReader r = MakeByteReader(b, 5);
    EXPECT_EQ(ReaderU32(&r), 0x04030201u);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(ReaderU16(&r), 0u); // one byte left
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.pos, 5);
    EXPECT_EQ(ReaderU8(&r), 0u);
    ByteReader s = MakeByteReader(b, 5);
    u8 out[8];
    EXPECT_EQ(ReaderBytes(&s, out, 8), 0);
    EXPECT_EQ(ReaderSkip(&s, -1), 0);
    ByteReader t = MakeByteReader(b, 5);
    EXPECT_EQ(ReaderSkip(&t, 4), 1);
    EXPECT_EQ(ReaderU8(&t), 5u);
    EXPECT_EQ(t.failed, 0);
}
