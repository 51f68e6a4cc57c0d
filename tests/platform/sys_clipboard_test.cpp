// The clipboard: formats, ownership, registered names, foreign replacement
// and the bridge to the desktop's text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/clipboard.h"

namespace {

// Distinct non-null handles such as 0x1001. They serve as identities only and do not refer to real
// windows.
HWND FakeWindow(int n) { return reinterpret_cast<HWND>(uintptr_t(0x1000 + n)); }

// Returns a block with the text and its terminator: four letters take (4 + 1) * 2 = 10 bytes.
// SetClipboardData takes over the block on success, so the tests do not free it.
void* TextBlock(const std::u16string& text) {
    size_t bytes = (text.size() + 1) * 2;
    void* block = LocalAlloc(LMEM_FIXED, bytes);
    memcpy(block, text.c_str(), bytes);
    return block;
}

// The clipboard is shared by the whole process, so it is reset on both sides of a test. The bridge
// is removed before the last reset, because by then the test's local desktop object is gone and
// must not be called.
class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override { PlatformResetClipboard(); }
    void TearDown() override {
        PlatformSetClipboardBridge(nullptr);
        PlatformResetClipboard();
    }
};

TEST_F(ClipboardTest, FormatsSetAreTheFormatsOffered) {
    UINT own = RegisterClipboardFormatW(u"Gridmoor");
    UINT html = RegisterClipboardFormatW(u"HTML Format");
    EXPECT_GE(own, 0xC000u);
    EXPECT_NE(own, html);
    // Names are compared without regard to case.
    EXPECT_EQ(RegisterClipboardFormatW(u"gridmoor"), own); // the same id every time
    EXPECT_EQ(RegisterClipboardFormatW(u""), 0u);
    char16_t name[32];
    // The result counts characters without the terminator.
    EXPECT_EQ(GetClipboardFormatNameW(html, name, 32), 11);
    EXPECT_EQ(std::u16string(name), u"HTML Format");

    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"a\tb\r\n")), nullptr);
    // Five characters and a terminator, which is the size LocalSize reports further down.
    void* ansi = LocalAlloc(LMEM_FIXED, 6);
    memcpy(ansi, "a\tb\r\n", 6);
    SetClipboardData(CF_TEXT, ansi);
    // The result is null here although the format is recorded; IsClipboardFormatAvailable below
    // tells the difference.
    EXPECT_EQ(SetClipboardData(own, nullptr), nullptr); // a mark with no data
    CloseClipboard();

    struct Case {
        UINT format;
        bool available;
    };
    for (const Case& c : {Case{own, true}, Case{CF_UNICODETEXT, true}, Case{CF_TEXT, true}, Case{CF_DIB, false},
                          Case{CF_BITMAP, false}, Case{html, false}})
        EXPECT_EQ(IsClipboardFormatAvailable(c.format) != 0, c.available) << c.format;
    EXPECT_EQ(CountClipboardFormats(), 3);
    EXPECT_EQ(GetClipboardOwner(), FakeWindow(1));

    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr); // only while open
    ASSERT_TRUE(OpenClipboard(FakeWindow(2)));
    EXPECT_EQ(std::u16string(static_cast<char16_t*>(GetClipboardData(CF_UNICODETEXT))), u"a\tb\r\n");
    EXPECT_EQ(GetClipboardData(own), nullptr);
    EXPECT_EQ(LocalSize(GetClipboardData(CF_TEXT)), 6u);
    // Passing 0 starts the enumeration and passing a format gives the one after it, in the order
    // they were set. 0 marks the end.
    EXPECT_EQ(EnumClipboardFormats(0), CF_UNICODETEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_UNICODETEXT), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), own);
    EXPECT_EQ(EnumClipboardFormats(own), 0u);
    CloseClipboard();
}

TEST_F(ClipboardTest, OneOpenerAtATime) {
    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    EXPECT_FALSE(OpenClipboard(FakeWindow(2)));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    // With the clipboard closed, emptying and setting both fail, as does a second close.
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
    EXPECT_TRUE(OpenClipboard(FakeWindow(2)));
    CloseClipboard();
}

TEST_F(ClipboardTest, AnotherProgramsCopyRemovesOurMark) {
    UINT own = RegisterClipboardFormatW(u"Gridmoor");
    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    EmptyClipboard();
    SetClipboardData(own, nullptr);
    SetClipboardData(CF_UNICODETEXT, TextBlock(u"ours"));
    CloseClipboard();
    // Read after our own close, so that only the foreign copy can change it.
    DWORD before = GetClipboardSequenceNumber();
    const char16_t theirs[] = u"theirs";
    PlatformClipboardForeignReplace(CF_UNICODETEXT, theirs, sizeof theirs);
    EXPECT_FALSE(IsClipboardFormatAvailable(own));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_NE(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    // Format 0 without data stands for a copy that leaves nothing on the clipboard.
    PlatformClipboardForeignReplace(0, nullptr, 0);
    EXPECT_EQ(CountClipboardFormats(), 0);
}

// A desktop that holds one text, as the display back end would see it.
struct FakeDesktop {
    std::string text;
    int writes = 0;
    bool readable = true;
};

// c is the first member of the ClipboardBridge, handed back on the call.
void DesktopWrite(void* c, const char* utf8) {
    auto* d = static_cast<FakeDesktop*>(c);
    d->text = utf8;
    ++d->writes;
}

int DesktopRead(void* c, std::string* utf8) {
    auto* d = static_cast<FakeDesktop*>(c);
    // 0 means the text could not be read, which is different from an empty text, and leaves the
    // output untouched.
    if (!d->readable) return 0;
    *utf8 = d->text;
    return 1;
}

TEST_F(ClipboardTest, UnicodeTextIsBridgedToTheDesktop) {
    FakeDesktop desktop;
    ClipboardBridge bridge{&desktop, DesktopWrite, DesktopRead};
    PlatformSetClipboardBridge(&bridge);
    UINT own = RegisterClipboardFormatW(u"Gridmoor");

    // Our copy goes to the desktop as UTF-8, once, when the clipboard closes.
    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    EmptyClipboard();
    SetClipboardData(own, nullptr);
    SetClipboardData(CF_UNICODETEXT, TextBlock(u"Gr\u00FC\u00DFe \U0001F600"));
    EXPECT_EQ(desktop.writes, 0);
    CloseClipboard();
    EXPECT_EQ(desktop.writes, 1);
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\x9Fe" would be read as one escape. The last four bytes are the single character U+1F600, a
    // surrogate pair in UTF-16.
    EXPECT_EQ(desktop.text, "Gr\xC3\xBC\xC3\x9F"
                            "e \xF0\x9F\x98\x80");
    // Our own text coming back is not another program's copy.
    EXPECT_TRUE(IsClipboardFormatAvailable(own));

    // A copy without text clears the desktop's text.
    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    EmptyClipboard();
    SetClipboardData(CF_DIB, LocalAlloc(LPTR, 40));
    CloseClipboard();
    EXPECT_EQ(desktop.text, "");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));

    // Another program copies text on the desktop: it replaces everything.
    desktop.text = "from elsewhere";
    desktop.readable = false; // the desktop cannot be asked just now
    // A failed read must not be taken for an empty desktop, so our own data stays.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    desktop.readable = true;
    // The query itself reads the desktop, finds a text other than the last one written and drops
    // our formats.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    EXPECT_EQ(std::u16string(static_cast<char16_t*>(GetClipboardData(CF_UNICODETEXT))), u"from elsewhere");
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr); // nothing is made from it
    CloseClipboard();
    // One write for the text copy and one for clearing it.
    EXPECT_EQ(desktop.writes, 2); // reading wrote nothing back
}

TEST_F(ClipboardTest, BitmapsAreReleasedThroughTheGdiHook) {
    // Static, so that the lambda can reach it without a capture and still convert to a plain
    // function pointer. It is zeroed again on the next line for repeated runs in one process.
    static int released = 0;
    released = 0;
    PlatformSetClipboardBitmapRelease([](void*) { ++released; });
    int bitmap = 0;
    ASSERT_TRUE(OpenClipboard(FakeWindow(1)));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, &bitmap);
    SetClipboardData(CF_BITMAP, &bitmap); // the same handle again is kept
    // Releasing on the second call would leave the clipboard holding a dead handle, since old and
    // new are the same. The one release comes when the clipboard is emptied.
    EXPECT_EQ(released, 0);
    EmptyClipboard();
    EXPECT_EQ(released, 1);
    CloseClipboard();
    PlatformSetClipboardBitmapRelease(nullptr);
}

TEST(LocalMemory, BlocksKnowTheirSize) {
    // 33 is not a multiple of 16, so the checks show that the size asked for is kept and not
    // rounded up. LPTR also zeroes the block up to its last byte, index 32.
    void* zeroed = LocalAlloc(LPTR, 33);
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(LocalSize(zeroed), 33u);
    EXPECT_EQ(static_cast<unsigned char*>(zeroed)[32], 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(zeroed) % 16, 0u);
    // LocalFree returns null on success.
    EXPECT_EQ(LocalFree(zeroed), nullptr);
    EXPECT_EQ(LocalSize(nullptr), 0u);
}

} // namespace
