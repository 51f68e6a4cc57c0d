// Code pages and UTF-8: round trips, the default character, invalid input.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "platform/codepage.h"
#include "platform/handle.h"
#include "platform/utf8.h"

namespace {

std::u16string ToWide(UINT cp, const std::string& bytes, DWORD flags = 0) {
    int n = MultiByteToWideChar(cp, flags, bytes.data(), int(bytes.size()), nullptr, 0);
    std::u16string out(size_t(n), u'\0');
    if (n > 0) MultiByteToWideChar(cp, flags, bytes.data(), int(bytes.size()), out.data(), n);
    return out;
}

std::string ToBytes(UINT cp, const std::u16string& text, const char* def = nullptr, BOOL* usedDefault = nullptr) {
    int n = WideCharToMultiByte(cp, 0, text.data(), int(text.size()), nullptr, 0, def, usedDefault);
    std::string out(size_t(n), '\0');
    if (n > 0) WideCharToMultiByte(cp, 0, text.data(), int(text.size()), out.data(), n, def, usedDefault);
    return out;
}

TEST(CodePage, RoundTripsInTheFilePages) {
    struct Case {
        UINT cp;
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {1252, u"caf\u00E9 \u20AC5",
         "caf\xE9 \x80"
         "5"},
        {932, u"\u65E5\u672C\uFF76", "\x93\xFA\x96\x7B\xB6"}, // kanji, half-width katakana
        {936, u"\u4E2D\u6587", "\xD6\xD0\xCE\xC4"},
        {949, u"\uD55C\uAE00", "\xC7\xD1\xB1\xDB"},
        {950, u"\u7E41\u9AD4", "\xC1\x63\xC5\xE9"},
        {1251, u"\u041F\u0440\u0438", "\xCF\xF0\xE8"},
        {1250, u"\u0141\u00F3d\u017A",
         "\xA3\xF3"
         "d\x9F"},
        {CP_UTF8, u"a\u00E9\U0001F600", "a\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsValidCodePage(c.cp)) << c.cp;
        EXPECT_EQ(ToBytes(c.cp, c.text), c.bytes) << c.cp;
        EXPECT_EQ(ToWide(c.cp, c.bytes), c.text) << c.cp;
    }
}

TEST(CodePage, EveryPageAFileMayNameIsValid) {
    for (UINT cp : {874u,  932u,  936u,  949u,  950u, 1250u, 1251u, 1252u, 1253u,  1254u,
                    1255u, 1256u, 1257u, 1258u, 437u, 850u,  852u,  866u,  10000u, 65001u})
        EXPECT_TRUE(IsValidCodePage(cp)) << cp;
    for (UINT cp : {2u, 1234u, 65535u}) EXPECT_FALSE(IsValidCodePage(cp)) << cp;
}

TEST(CodePage, AnsiPageIs1252UnlessSet) {
    EXPECT_EQ(GetACP(), 1252u);
    EXPECT_EQ(ToBytes(CP_ACP, u"\u00E9"), "\xE9");
    PlatformSetACP(932);
    EXPECT_EQ(ToBytes(CP_ACP, u"\u65E5"), "\x93\xFA");
    PlatformSetACP(1252);
}

TEST(CodePage, UnmappableCharactersTakeTheDefault) {
    BOOL used = FALSE;
    EXPECT_EQ(ToBytes(1252, u"a\u65E5b", nullptr, &used), "a?b");
    EXPECT_TRUE(used);
    EXPECT_EQ(ToBytes(1252, u"a\U0001F600b", "#", &used), "a#b"); // one pair, one default
    EXPECT_TRUE(used);
    EXPECT_EQ(ToBytes(1252, u"plain", nullptr, &used), "plain");
    EXPECT_FALSE(used);
}

TEST(CodePage, InvalidInputIsFlaggedOnRequest) {
    // A lone lead byte of a double-byte page.
    std::string lead = "A\x82";
    EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, lead.data(), 2, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), 1113u);
    EXPECT_EQ(ToWide(932, lead), u"A?");
    std::string bad = "a\xC3(";
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bad.data(), 3, nullptr, 0), 0);
    // A real U+FFFD in the input is not an error.
    std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(ToWide(CP_UTF8, fffd), u"\uFFFD");
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, fffd.data(), 3, nullptr, 0), 1);
}

TEST(CodePage, SingleBytePagesConvertEveryByte) {
    // Bytes 1252 leaves undefined read as the controls of the same number,
    // also when invalid characters fail, and go back as the same byte.
    std::string undefined = "\x81\x8D\x8F\x90\x9D";
    std::u16string controls = u"\u0081\u008D\u008F\u0090\u009D";
    EXPECT_EQ(ToWide(1252, undefined, MB_ERR_INVALID_CHARS), controls);
    EXPECT_EQ(ToBytes(1252, controls), undefined);
    // The byte-by-byte round trip tells single bytes from lead bytes.
    for (int b = 0x80; b <= 0xFF; ++b) {
        char byte = char(b);
        char16_t w = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &byte, 1, &w, 1), 1) << b;
        char back = 0;
        EXPECT_EQ(WideCharToMultiByte(1252, 0, &w, 1, &back, 1, nullptr, nullptr), 1);
        EXPECT_EQ(back, byte) << b;
    }
    // U+0080 is not a 1252 character (0x80 is the euro sign).
    EXPECT_EQ(ToBytes(1252, u"\u0080"), "?");
    char lead = '\x93';
    EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, &lead, 1, nullptr, 0), 0);
}

TEST(CodePage, LengthsAndTerminators) {
    char16_t wide[8];
    // -1: the terminator is converted and counted.
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "ab", -1, wide, 8), 3);
    EXPECT_EQ(wide[2], 0);
    // A length: no terminator.
    wide[2] = u'x';
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "ab", 2, wide, 8), 2);
    EXPECT_EQ(wide[2], u'x');
    // Too small a buffer fails; size 0 asks.
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", 3, wide, 2), 0);
    EXPECT_EQ(GetLastError(), 122u);
    char bytes[8];
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"xy", -1, bytes, 8, nullptr, nullptr), 3);
    EXPECT_STREQ(bytes, "xy");
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"xyz", 3, nullptr, 0, nullptr, nullptr), 3);
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "", 0, wide, 8), 0);
}

// What converting one character at a time gives: the converter's bytes, the
// byte itself for a byte the single-byte page leaves undefined, else the
// default character.  A text converted as one block must give the same.
std::string OneAtATime(UINT cp, const std::u16string& text, bool singleByte) {
    iconv_t cd = iconv_open(CodePageIconvName(cp), "UTF-16LE");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        Utf16NextCodePoint(text.data(), text.size(), &i);
        std::string le;
        for (size_t k = start; k < i; ++k) le += {char(text[k] & 0xFF), char(text[k] >> 8)};
        char buf[16];
        char* in = le.data();
        char* o = buf;
        size_t inLeft = le.size(), oLeft = sizeof buf;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &inLeft, &o, &oLeft) != size_t(-1) && inLeft == 0) {
            out.append(buf, size_t(o - buf));
            continue;
        }
        const char16_t u = text[start];
        if (singleByte && i - start == 1 && u >= 0x80 && u <= 0xFF && ToWide(cp, std::string(1, char(u))) == std::u16string(1, u))
            out.push_back(char(u));
        else
            out.push_back('?');
    }
    iconv_close(cd);
    return out;
}

TEST(CodePage, BlocksConvertAsTheirCharactersDoOneByOne) {
    // Every unit of the plane but the surrogates, then pairs, lone
    // surrogates and a few runs of plain text between them.
    std::u16string all;
    for (u32 u = 1; u < 0x10000; ++u)
        if (u < 0xD800 || u > 0xDFFF) all.push_back(char16_t(u));
    const std::u16string mixed = u"plain text \U0001F600 \xD800x\xDC00y caf\u00E9 \u0081\u008D \u65E5\u672C\uFF76 "
                                 u"\u0E01\u0E02 \u041F\u0440 \u20AC\uFEFF end";
    for (UINT cp : {1252u, 1251u, 1250u, 874u, 437u, 10000u}) {
        BOOL used = FALSE;
        EXPECT_EQ(ToBytes(cp, all + mixed, nullptr, &used), OneAtATime(cp, all + mixed, true)) << cp;
        EXPECT_TRUE(used) << cp;
    }
    for (UINT cp : {932u, 936u, 949u, 950u, 54936u}) {
        BOOL used = FALSE;
        EXPECT_EQ(ToBytes(cp, mixed, nullptr, &used), OneAtATime(cp, mixed, false)) << cp;
        EXPECT_TRUE(used) << cp; // the lone surrogates at least
    }
    // A default character of more than one byte, and the result measured
    // against a buffer too small for it.
    EXPECT_EQ(ToBytes(1252, u"a\u4E2Db", "<?>"), "a<?>b");
    char small[2];
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"abc", 3, small, 2, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), 122u);
}

TEST(CodePage, AStatefulPageEndsInItsFirstState) {
    // ISO-2022-JP shifts into its two-byte set for the kanji and must shift
    // back before the text ends, also around a character it lacks.
    const std::u16string text = u"ab\u65E5\u672C\u0E01\u65E5cd\u65E5";
    const std::string bytes = ToBytes(50220, text);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\x1B(B");
    EXPECT_EQ(ToWide(50220, bytes), u"ab\u65E5\u672C?\u65E5cd\u65E5");
}

TEST(Utf8, SurrogatePairsAndInvalidBytes) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    const Case decode[] = {
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // one four-byte sequence is one pair
        {"a\xC3(", u"a\uFFFD("},             // the broken sequence keeps the next byte
        {"\xE2\x82", u"\uFFFD"},             // truncated at the end
        {"\x80x", u"\uFFFDx"},               // stray continuation byte
        {"\xC0\xAF", u"\uFFFD"},             // overlong
        {"\xED\xA0\x80", u"\uFFFD"},         // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},     // beyond U+10FFFF
        {"\xFF"
         "b",
         u"\uFFFD"
         "b"},
    };
    for (const Case& c : decode) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text);
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    const char16_t lone[] = {u'a', 0xD800, u'b', 0};
    EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD"
                                 "b");
    const char16_t trailing[] = {0xDC00, 0};
    EXPECT_EQ(Utf16ToUtf8(trailing), "\xEF\xBF\xBD");
    // The block form writes the same bytes, in at most three a unit.
    const std::u16string texts[] = {u"", u"plain", u"a\u00E9\u4E2D\U0001F600z", std::u16string(lone), std::u16string(trailing),
                                    u"\u07FF\u0800\uFFFF"};
    for (const std::u16string& t : texts) {
        std::string out(t.size() * 3, '\0');
        out.resize(Utf16ToUtf8Into(t.data(), t.size(), reinterpret_cast<u8*>(out.data())));
        EXPECT_EQ(out, Utf16ToUtf8(t.data(), t.size()));
    }
}

} // namespace
