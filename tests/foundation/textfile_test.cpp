// Text streams: line-end folding, UTF-8 and code-page decoding, writing.
#include <gtest/gtest.h>

#include "foundation/textfile.h"
#include "platform/codepage.h"
#include "temp_folder.h"

// Writes the bytes to a file and reads them back one unit at a time. The list includes the
// negative end mark, so the expected lists finish with -1.
static std::vector<i32> ReadAll(const TempRoot& root, const std::string& bytes, bool utf8, bool fold = true) {
    root.Write("t.txt", bytes);
    TextFile* f = TextFileOpenRead(u"\\t.txt");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return {};
    f->utf8 = utf8;
    std::vector<i32> out;
    // The bound stops a reader that never reports the end from hanging the test.
    for (int guard = 0; guard < 10000; ++guard) {
        i32 c = fold ? TextFileReadChar(f) : TextFileDecodeChar(f);
        out.push_back(c);
        if (c < 0) break;
    }
    FreeTextFile(&f);
    return out;
}

TEST(TextFile, LineEndsFoldToCr) {
    TempRoot root;
    EXPECT_EQ(ReadAll(root, "A\r\nB\rC\n", false), (std::vector<i32>{'A', 13, 'B', 13, 'C', 13, -1}));
    EXPECT_EQ(ReadAll(root, "x\r", false), (std::vector<i32>{'x', 13, -1}));
    // Only CR followed by LF counts as one line end; in the reverse order they are two.
    EXPECT_EQ(ReadAll(root, "\n\r", true), (std::vector<i32>{13, 13, -1}));
}

TEST(TextFile, Utf8Decoding) {
    TempRoot root;
    struct Case {
        std::string bytes;
        // Characters are expected as UTF-16 units. For U+1F600, taking away 0x10000 leaves 0xF600:
        // the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200, give 0xDE00. A byte
        // order mark is not swallowed but arrives as 0xFEFF.
        std::vector<i32> units;
    } cases[] = {
        {"\xC3\xA9", {0xE9, -1}},
        {"\xE2\x82\xAC", {0x20AC, -1}},
        // An invalid continuation: one replacement, and the byte is read again.
        {"\xC3\x41", {0xFFFD, 'A', -1}},
        {"\x80", {0xFFFD, -1}},
        {"\xE2\x82", {0xFFFD, -1}},
        // A character beyond the Basic Multilingual Plane is a surrogate pair.
        {"\xF0\x9F\x98\x80!", {0xD83D, 0xDE00, '!', -1}},
        {"\xEF\xBB\xBFz", {0xFEFF, 'z', -1}},
        // A surrogate written as three bytes is not a character.
        {"\xED\xA0\xBD", {0xFFFD, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(root, c.bytes, true), c.units);
}

TEST(TextFile, CodePageDecoding) {
    TempRoot root;
    // In code page 1252 the byte 0x80 is the euro sign, so it arrives as 0x20AC and not under its
    // own number.
    EXPECT_EQ(ReadAll(root, "\x80\xE9", false), (std::vector<i32>{0x20AC, 0xE9, -1}));
    PlatformSetACP(932);
    // The literal is split because "\xA0a" would be read as one long hex escape. The first two
    // bytes form a single character and the letter stands alone.
    EXPECT_EQ(ReadAll(root,
                      "\x82\xA0"
                      "a",
                      false),
              (std::vector<i32>{0x3042, 'a', -1}));
    EXPECT_EQ(ReadAll(root, "\x82", false), (std::vector<i32>{'?', -1})); // lead at the end
    // The code page is shared by the process, so it has to be put back for the tests that follow.
    PlatformSetACP(1252);
}

TEST(TextFile, TellAndSeekSeeTheLogicalPosition) {
    TempRoot root;
    root.Write("s.txt", "abcdef");
    TextFile* f = TextFileOpenRead(u"\\s.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TextFileReadChar(f), 'a');
    EXPECT_EQ(TextFileReadChar(f), 'b');
    // The position counts the characters handed out, whatever the stream may have read ahead.
    EXPECT_EQ(TextFileTell(f), 2);
    TextFileSeek(f, 4);
    // Anything buffered before the seek must be dropped, or this read would return 'c'.
    EXPECT_EQ(TextFileReadChar(f), 'e');
    EXPECT_EQ(TextFileTell(f), 5);
    FreeTextFile(&f);
}

TEST(TextFile, Writing) {
    TempRoot root;
    TextFile* f = TextFileCreate(u"\\w.txt");
    ASSERT_NE(f, nullptr);
    // The results count bytes written, not characters: é is one byte in code page 1252 and two in
    // UTF-8. A null string writes nothing.
    EXPECT_EQ(TextFileWriteString(f, nullptr), 0);
    EXPECT_EQ(TextFileWriteString(f, u""), 0);
    EXPECT_EQ(TextFileWriteString(f, u"caf\u00e9"), 4); // code page 1252
    // The switch affects only what is written from here on, so one file can hold both encodings.
    f->utf8 = 1;
    EXPECT_EQ(TextFileWriteString(f, u"\u00e9"), 2);
    // The string holds two surrogate units, which must be joined first; encoded singly they would
    // take three bytes each.
    EXPECT_EQ(TextFileWriteString(f, u"\U0001F600"), 4); // one four-byte sequence
    EXPECT_EQ(TextFileWriteChar(f, u';'), 1);            // always the code page
    EXPECT_EQ(TextFileWriteAscii(f, "%PDF"), 4);
    FreeTextFile(&f);
    EXPECT_EQ(root.Read("w.txt"), "caf\xE9\xC3\xA9\xF0\x9F\x98\x80;%PDF");

    // Write then read back, including a character outside the BMP.
    f = TextFileCreateEmpty(u"\\r.txt");
    f->utf8 = 1;
    TextFileWriteString(f, u"x\U0001F600y\r\n");
    FreeTextFile(&f);
    // The CR LF pair was written as it stands and folds to a single 13 on reading.
    EXPECT_EQ(ReadAll(root, root.Read("r.txt"), true), (std::vector<i32>{'x', 0xD83D, 0xDE00, 'y', 13, -1}));
}

TEST(TextFile, OpenFailuresLeaveNothing) {
    TempRoot root;
    EXPECT_EQ(TextFileOpenRead(u"\\none.txt"), nullptr);
    // Opening for append does not create a missing file.
    EXPECT_EQ(TextFileOpenAppend(u"\\none.txt"), nullptr);
    root.Write("a.txt", "12");
    TextFile* f = TextFileOpenAppend(u"\\a.txt");
    ASSERT_NE(f, nullptr);
    TextFileWriteString(f, u"3");
    FreeTextFile(&f);
    EXPECT_EQ(root.Read("a.txt"), "123");
    // The file exists this time, so the null result comes from the failed allocation alone.
    SetAllocFailureCountdown(1);
    EXPECT_EQ(TextFileOpenRead(u"\\a.txt"), nullptr);
}
