// The XML pull reader: token streams of small texts, entity decoding, the
// value parsers, and hostile input (deep nesting, unterminated constructs,
// document type declarations).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <vector>
#include <cmath>
#include <string>
#include <vector>

#include "package/xmlreader.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

std::string U8(const char16_t* s) { return s == nullptr ? "(null)" : Utf16ToUtf8(s); }

// The nodes read so far as "<a r=1>", "'text'", "</a>", and "END" or "ERR".
std::string Trace(XmlReader* r) {
    std::string out;
    for (i32 guard = 0; guard < 10000; ++guard) {
        i32 kind = XmlNextToken(r);
        if (!out.empty()) out += ' ';
        if (kind == XmlKindEnd) {
            out += r->error ? "ERR" : "END";
            break;
        }
        if (kind == XmlKindStartTag) {
            out += "<" + U8(XmlNodeName(r));
            for (i32 i = 0; i < XmlAttrCount(r); ++i) out += " " + U8(XmlAttrName(r, i)) + "=" + U8(XmlAttrValue(r, i));
            out += ">";
        } else if (kind == XmlKindEndTag) {
            out += "</" + U8(XmlNodeName(r)) + ">";
        } else {
            out += "'" + U8(XmlNodeText(r)) + "'";
        }
    }
    return out;
}

std::string Tokens(XmlReader* r, const std::string& text, i32 encoding = 0) {
    static std::u16string wide;
    if (encoding == 1) {
        wide = Utf8ToUtf16(text);
        XmlReaderInit(r, wide.data(), i32(wide.size()), 1);
    } else {
        XmlReaderInit(r, text.data(), i32(text.size()), 0);
    }
    return Trace(r);
}

// A source that hands out a text in pieces of a fixed size, and fails
// instead of its end when asked to.
struct PieceSource {
    const std::string* text;
    size_t at;
    i32 piece;
    i32 failAtEnd;
    static i32 Read(void* context, u8* out, i32 n) {
        PieceSource* s = static_cast<PieceSource*>(context);
        const size_t left = s->text->size() - s->at;
        if (left == 0) return s->failAtEnd ? -1 : 0;
        const size_t k = std::min({left, size_t(n), size_t(s->piece)});
        memcpy(out, s->text->data() + s->at, k);
        s->at += k;
        return i32(k);
    }
};

std::string StreamedTokens(XmlReader* r, const std::string& text, i32 window, i32 piece, i32 failAtEnd = 0) {
    PieceSource source{&text, 0, piece, failAtEnd};
    XmlReaderInitSource(r, XmlSource{&PieceSource::Read, &source}, window);
    return Trace(r);
}

struct XmlCase {
    const char* text;
    const char* tokens;
};

class XmlReaderTest : public ::testing::Test {
  protected:
    void SetUp() override { r = NewXmlReader(); }
    void TearDown() override { FreeXmlReader(&r); }
    XmlReader* r = nullptr;
};

const XmlCase kTokenCases[] = {
    {"<a/>", "<a> </a> END"},
    {"<x:row r='1' x:spans='1:2'>", "<row r=1 spans=1:2> END"},
    {"<a>  </a>", "<a> '  ' </a> END"},
    {"<a></a>", "<a> </a> END"},
    {"<?xml version='1.0'?><a/>", "<a> </a> END"},
    {"<a v='1<2>0'/>", "<a v=1<2>0> </a> END"},
    {"<a v=\"x'y\" w='p\"q'/>", "<a v=x'y w=p\"q> </a> END"},
    {"<a b>", "ERR"},
    {"<a b=c>", "ERR"},
    {"\xEF\xBB\xBF<a/>", "ERR"},
    {" <a/>", "ERR"},
    {"", "END"},
    {"<a>tail", "<a> END"},
    {"<a></a >", "<a> </a> END"},
    {"<a></a x>", "<a> ERR"},
    {"<a x='1' x='2'>", "<a x=1 x=2> END"},
    {"<a  x = '1'  />", "<a x=1> </a> END"},
    {"<a x='1'y='2'/>", "ERR"},
    {"<a x='1' \t y='2' >", "<a x=1 y=2> END"},
    {"<a x='1' / >", "ERR"},
    {"<a x='1'?>", "ERR"},
    {"<a/ >", "ERR"},
    {"</>", "ERR"},
    {"<a", "ERR"},
    {"<a x='1", "ERR"},
    {"<a><?pi <b/> ?? x ?></a>", "<a> </a> END"},
    {"<a>t<?p?>u</a>", "<a> 't' 'u' </a> END"},
    {"<a><?unterminated", "<a> ERR"},
    // Comments are skipped, CDATA is text; both merge with the text
    // around them.
    {"<a><!-- note --><b/></a>", "<a> <b> </b> </a> END"},
    {"<a>x<!-- c -->y</a>", "<a> 'xy' </a> END"},
    {"<a><![CDATA[1<2 &amp;]]></a>", "<a> '1<2 &amp;' </a> END"},
    {"<a>&lt;<![CDATA[&lt;]]>&gt;</a>", "<a> '<&lt;>' </a> END"},
    {"<!-- lead --><a/>", "<a> </a> END"},
    {"<a><!-- open", "<a> ERR"},
    {"<a><![CDATA[open", "<a> ERR"},
    {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", "ERR"},
    {"<a><!DOCTYPE a></a>", "<a> ERR"},
    {"<a>x<!DOCTYPE a></a>", "<a> 'x' ERR"},
    {"<r>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</r>", "<r> '\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80' </r> END"},
    // An invalid byte becomes U+FFFD without taking the next one.
    {"<r>\xC3<\xFF>x</r>", "<r> '\xEF\xBF\xBD' <\xEF\xBF\xBD> 'x' </r> END"},
    {"<r>\xFFx</r>", "<r> '\xEF\xBF\xBDx' </r> END"},
    // Names and values past the short-run path, prefixes far inside.
    {"<abcdefghijklmnopqrstuvwxyz0123456789:local v='0123456789012345678901234567890123&amp;x'/>",
     "<local v=0123456789012345678901234567890123&x> </local> END"},
    {"<\xC3\xA9:\xC3\xA9t\xC3\xA9 p\xC3\xA9:a='1'></\xC3\xA9:\xC3\xA9t\xC3\xA9>",
     "<\xC3\xA9t\xC3\xA9 a=1> </\xC3\xA9t\xC3\xA9> END"},
    {"<:a/>", "<a> </a> END"},
    {"<a:/>", "<> </> END"},
};

TEST_F(XmlReaderTest, TokenStreams) {
    for (const XmlCase& c : kTokenCases) EXPECT_EQ(Tokens(r, c.text), c.tokens) << c.text;
}

// A streamed read refills its window wherever a node breaks off: with a
// window and pieces of every small size each node straddles every boundary
// position, and the stream reads as the whole text.
TEST_F(XmlReaderTest, StreamedReadsAsTheWholeText) {
    std::vector<std::string> texts;
    for (const XmlCase& c : kTokenCases) texts.push_back(c.text);
    texts.push_back("<t:row s='ro1'><t:cell v=\"1.5\" t=\"float\"><p>1.5</p></t:cell><t:cell><p>&lt;x&gt; "
                    "\xC3\xA9\xF0\x9F\x98\x80 and more text past sixteen bytes</p><s c='3'/></t:cell></t:row>");
    texts.push_back("<a>" + std::string(300, 'x') + "<!--" + std::string(40, '-') + " -->" + std::string(70, 'y') +
                    "<![CDATA[" + std::string(50, 'z') + "]]></a>");
    texts.push_back("<a>x<!-- c -->y<!-- d -->z</a><b/>trailing");
    for (const std::string& text : texts) {
        const std::string whole = Tokens(r, text);
        for (i32 window : {1, 2, 3, 5, 16, 17, 64})
            for (i32 piece : {1, 2, 3, 7, 64})
                ASSERT_EQ(StreamedTokens(r, text, window, piece), whole)
                    << text << " window " << window << " piece " << piece;
    }
}

// A node far longer than the window, handed over in small pieces, is
// scanned again over a growing window: the read stays linear, not one
// rescan of the whole node for every piece.
TEST_F(XmlReaderTest, LongNodesStreamInLinearTime) {
    const std::string body(16 << 20, 'x');
    const struct {
        std::string text;
        i32 second;       // the node after the start tag
        size_t textUnits; // of a text node, or of the value
    } cases[] = {
        {"<a>" + body + "</a>", XmlKindText, body.size()},
        {"<a><!--" + body + "--></a>", XmlKindEndTag, 0},
        {"<a v='" + body + "'/>", XmlKindEndTag, body.size()},
    };
    for (const auto& c : cases) {
        PieceSource source{&c.text, 0, 4096, 0};
        XmlReaderInitSource(r, XmlSource{&PieceSource::Read, &source}, 4096);
        ASSERT_EQ(XmlNextToken(r), XmlKindStartTag);
        const size_t value = XmlAttrCount(r) > 0 ? std::char_traits<char16_t>::length(XmlAttrValue(r, 0)) : 0;
        ASSERT_EQ(XmlNextToken(r), c.second);
        EXPECT_EQ(c.second == XmlKindText ? size_t(r->nodeText.count) : value, c.textUnits);
        EXPECT_LT(r->windowCapacity, 64 << 20);
    }
}

// A source that fails ends the stream as damaged: the nodes before are kept.
TEST_F(XmlReaderTest, FailingSourceEndsTheStreamDamaged) {
    EXPECT_EQ(StreamedTokens(r, "<a><b/>", 4, 2, 1), "<a> <b> </b> ERR");
    EXPECT_EQ(StreamedTokens(r, "<a><b/>", 4, 2, 0), "<a> <b> </b> END");
    EXPECT_EQ(StreamedTokens(r, "<a>text", 64, 64, 1), "<a> ERR");
    // The reader serves a whole text again after a streamed one.
    EXPECT_EQ(Tokens(r, "<c/>"), "<c> </c> END");
}

TEST_F(XmlReaderTest, Utf16InputReadsTheSame) {
    EXPECT_EQ(Tokens(r, "<x:a k='&lt;v'>t&amp;<b/></x:a>", 1), "<a k=<v> 't&' <b> </b> </a> END");
    EXPECT_EQ(Tokens(r, "<a><!-- c --><![CDATA[<z>]]></a>", 1), "<a> '<z>' </a> END");
    EXPECT_EQ(Tokens(r, "<a b>", 1), "ERR");
}

// Names, values and texts are scanned sixteen bytes at a time where the
// input holds that many: every length around those blocks, with the
// prefix's colon, a reference, non-ASCII and the run's end at each place,
// reads as the character-by-character reading of UTF-16 input reads it.
TEST_F(XmlReaderTest, RunsOfEveryLengthAcrossBlocks) {
    const std::string pieces[] = {"&amp;", "\xC3\xA9", "\xF0\x9D\x84\x9E", "&#65;", ".", "-"};
    // Enough after the element that every run has a block behind it.
    const std::string tail = "<!--" + std::string(40, 'z') + "-->";
    for (i32 n = 0; n < 40; ++n) {
        for (i32 k = 0; k < i32(std::size(pieces)); ++k) {
            const std::string word(size_t(n), char('a' + n % 26));
            const std::string name = "p" + word + ":e" + word;
            const std::string mixed = word.substr(0, size_t(n / 2)) + pieces[k] + word.substr(size_t(n / 2));
            const std::string text = "<" + name + " q" + word + ":k" + word + "=\"" + mixed + "\" r='" + word + "'>" +
                                     mixed + "</" + name + ">" + tail;
            const std::string decoded =
                mixed.find('&') == std::string::npos
                    ? mixed
                    : word.substr(0, size_t(n / 2)) + (k == 0 ? "&" : "A") + word.substr(size_t(n / 2));
            const std::string expected =
                "<e" + word + " k" + word + "=" + decoded + " r=" + word + "> '" + decoded + "' </e" + word + "> END";
            ASSERT_EQ(Tokens(r, text), expected) << n << ' ' << k;
            ASSERT_EQ(Tokens(r, text, 1), expected) << n << ' ' << k;
        }
    }
    // An end of input inside a long name, value or text is still an end.
    const XmlCase ends[] = {{"<a", "ERR"}, {"<a b='", "ERR"}, {"<a>", "<a> END"}, {"</a", "ERR"}};
    for (const XmlCase& c : ends) EXPECT_EQ(Tokens(r, c.text + std::string(37, 'x')), c.tokens) << c.text;
}

TEST_F(XmlReaderTest, EntityDecoding) {
    EXPECT_EQ(Tokens(r, "<a>&lt;&#65;&#x42;&amp;amp;&unknown;&#X41;</a>"), "<a> '<AB&amp;&unknown;&#X41;' </a> END");
    EXPECT_EQ(Tokens(r, "<a v='&quot;&apos;&#;&#x;&amp'/>"), "<a v=\"'&#;&#x;&amp> </a> END");
    // A reference beyond 16 bits is one character (a surrogate pair).
    EXPECT_EQ(Tokens(r, "<a>&#x1F600;&#128512;</a>"), "<a> '\xF0\x9F\x98\x80\xF0\x9F\x98\x80' </a> END");
    // Huge numbers do not overflow into something else.
    EXPECT_EQ(Tokens(r, "<a>&#99999999999999999999;</a>").substr(0, 5), "<a> '");
}

// The OOXML character escapes, when the reader is asked for them: in texts
// and attribute values, after the entities.
TEST_F(XmlReaderTest, XEscapeDecoding) {
    EXPECT_EQ(Tokens(r, "<a v='_x0041_'>_x0041_</a>"), "<a v=_x0041_> '_x0041_' </a> END");
    r->decodeXEscapes = 1;
    static const XmlCase cases[] = {
        {"<a>a_x000D_b</a>", "<a> 'a\rb' </a> END"},
        {"<a>_X000D_ _x00D_ x_y_</a>", "<a> '_X000D_ _x00D_ x_y_' </a> END"},
        {"<a>_x0041__x0042_</a>", "<a> 'AB' </a> END"},
        {"<a>a_x005F_x0001_b</a>", "<a> 'a_x0001_b' </a> END"},
        {"<a>_x005f_&amp;_x0000_</a>", "<a> '_&' </a> END"},
        {"<a v='a_x000a_b' w='_x005F_'/>", "<a v=a\nb w=_> </a> END"},
        {"<a>_x004</a>", "<a> '_x004' </a> END"},
    };
    for (const XmlCase& c : cases) {
        EXPECT_EQ(Tokens(r, c.text), c.tokens) << c.text;
    }
}

TEST_F(XmlReaderTest, AccessorsOffTheirNodeKind) {
    const char* text = "<a x='1'>t</a>";
    XmlReaderInit(r, text, i32(strlen(text)), 0);
    EXPECT_EQ(XmlNodeName(r), nullptr);
    EXPECT_EQ(XmlNextToken(r), XmlKindStartTag);
    EXPECT_EQ(XmlNodeText(r), nullptr);
    EXPECT_EQ(XmlAttrCount(r), 1);
    EXPECT_EQ(XmlAttrName(r, 1), nullptr);
    EXPECT_EQ(XmlNextToken(r), XmlKindText);
    EXPECT_EQ(XmlAttrCount(r), -1);
    EXPECT_EQ(XmlAttrValue(r, 0), nullptr);
    EXPECT_EQ(XmlNodeName(r), nullptr);
    EXPECT_EQ(XmlNextToken(r), XmlKindEndTag);
    EXPECT_EQ(XmlNextToken(r), XmlKindEnd);
    EXPECT_EQ(XmlNextToken(r), XmlKindEnd);
    // An unknown encoding reads as an empty text.
    XmlReaderInit(r, text, i32(strlen(text)), 7);
    EXPECT_EQ(XmlNextToken(r), XmlKindEnd);
}

TEST_F(XmlReaderTest, SkipElementStopsAtTheFirstEndTagOfTheName) {
    const char* text = "<a><a/></a><b/>";
    XmlReaderInit(r, text, i32(strlen(text)), 0);
    ASSERT_EQ(XmlNextToken(r), XmlKindStartTag);
    EXPECT_EQ(XmlSkipElement(r, u"a"), 0);
    EXPECT_EQ(r->position, 7); // after the inner <a/>
    EXPECT_EQ(XmlNextToken(r), XmlKindEndTag);
    EXPECT_EQ(XmlSkipElement(r, u"zz"), 1);
}

TEST_F(XmlReaderTest, DeepNestingAndLongRunsAreReadInBoundedStack) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<d>";
    text += "x";
    for (int i = 0; i < 100000; ++i) text += "</d>";
    XmlReaderInit(r, text.data(), i32(text.size()), 0);
    i32 starts = 0, ends = 0, kind;
    while ((kind = XmlNextToken(r)) != XmlKindEnd) starts += kind == XmlKindStartTag, ends += kind == XmlKindEndTag;
    EXPECT_EQ(starts, 100000);
    EXPECT_EQ(ends, 100000);
    EXPECT_EQ(r->error, 0);
    // Unterminated everything: a tag name, a value and text that never end.
    std::string open = "<" + std::string(1 << 20, 'n');
    EXPECT_EQ(Tokens(r, open), "ERR");
    EXPECT_EQ(Tokens(r, "<a v='" + std::string(1 << 20, 'v')), "ERR");
}

TEST_F(XmlReaderTest, OneReaderServesManyTexts) {
    EXPECT_EQ(Tokens(r, "<a b>"), "ERR");
    EXPECT_EQ(Tokens(r, "<c d='1'/>"), "<c d=1> </c> END");
}

TEST(XmlValueParsers, Ints) {
    EXPECT_EQ(XmlParseInt(u" -42x"), -42);
    EXPECT_EQ(XmlParseInt(u"+7"), 7);
    EXPECT_EQ(XmlParseInt(u"x"), 0);
    EXPECT_EQ(XmlParseInt(u"99999999999"), INT32_MAX);
    EXPECT_EQ(XmlParseInt(u"-99999999999"), INT32_MIN);
    EXPECT_EQ(XmlParseInt(nullptr), 0);
}

TEST(XmlValueParsers, Numbers) {
    EXPECT_EQ(XmlParseNumber(u"1.5"), 1.5);
    EXPECT_EQ(XmlParseNumber(u"-2.5E3"), -2500);
    EXPECT_EQ(XmlParseNumber(u"1,234.5"), 1234.5);
    EXPECT_EQ(XmlParseNumber(u" 7 "), 7);
    EXPECT_EQ(XmlParseNumber(u".5"), 0.5);
    EXPECT_EQ(XmlParseNumber(u"5."), 5);
    EXPECT_EQ(XmlParseNumber(u"0.1"), 0.1);
    // Every digit counts, as many as the text holds.
    EXPECT_EQ(XmlParseNumber(u"0.30000000000000004"), 0.1 + 0.2);
    EXPECT_EQ(XmlParseNumber(u"1,234,567.8901234567"), 1234567.8901234567);
    EXPECT_EQ(XmlParseNumber(u" +1.4142135623730951e0 "), std::sqrt(2.0));
    const std::u16string longOne = u"0." + std::u16string(300, u'0') + u"1e300";
    EXPECT_EQ(XmlParseNumber(longOne.c_str()), 1e-1);
    EXPECT_EQ(XmlParseNumber(u"1e-400"), 0);
    EXPECT_EQ(XmlParseNumber(u"1e999"), 0);
    EXPECT_EQ(XmlParseNumber(u"abc"), 0);
    EXPECT_EQ(XmlParseNumber(u"1E"), 0);
}

// The byte parser's own quick forms and its hand-over to the text parser
// must give the text parser's double, bit for bit (the sign of zero too).
TEST(XmlValueParsers, NumbersFromBytesMatchTheTextParse) {
    std::vector<std::string> forms = {"0",
                                      "-0",
                                      "+0",
                                      "0.0",
                                      "-0.0",
                                      "1",
                                      "-1",
                                      "+1",
                                      "007",
                                      "1.",
                                      ".5",
                                      "-.5",
                                      "+.5",
                                      ".",
                                      "-",
                                      "+",
                                      "",
                                      "1.5",
                                      "0.1",
                                      "0.2",
                                      "0.3",
                                      "123456789012345",
                                      "1234567890123456",
                                      "999999999999999",
                                      "9999999999999999",
                                      "9007199254740993",
                                      "0.000000000000001",
                                      "0.0000000000000001",
                                      "0.00000000000000000000001",
                                      "1234567.89012345",
                                      "12345678.901234567",
                                      "3.14159265358979",
                                      "2.718281828459045",
                                      "0.30000000000000004",
                                      "1e5",
                                      "1E-5",
                                      "-2.5E3",
                                      "1e999",
                                      "1e-999",
                                      "1E",
                                      "1e+",
                                      " 7",
                                      "7 ",
                                      " 7 ",
                                      "1,234",
                                      "1,234.5",
                                      "1,23",
                                      "12,345,678",
                                      "abc",
                                      "1x",
                                      "1.2.3",
                                      "--1",
                                      "+-1",
                                      "1e0000001",
                                      "99999999999999999999999",
                                      "1" + std::string(30, '0'),
                                      "0." + std::string(30, '0') + "1",
                                      std::string(200, '9'),
                                      "1." + std::string(300, '3')};
    // Random plain numbers of every length, the forms the files hold most.
    u64 seed = 0x243F6A8885A308D3ull;
    auto next = [&] { return seed = seed * 6364136223846793005ull + 1442695040888963407ull, u32(seed >> 33); };
    for (i32 i = 0; i < 20000; ++i) {
        std::string f;
        if (next() % 4 == 0) f += next() % 2 ? "-" : "+";
        const u32 whole = next() % 18, fraction = next() % 18;
        for (u32 k = 0; k < whole; ++k) f += char('0' + next() % 10);
        if (next() % 3 != 0) f += '.';
        for (u32 k = 0; k < fraction; ++k) f += char('0' + next() % 10);
        if (next() % 8 == 0) f += "e" + std::to_string(i32(next() % 40) - 20);
        forms.push_back(f);
    }
    for (const std::string& f : forms) {
        const double fromBytes = XmlParseNumberBytes(reinterpret_cast<const u8*>(f.data()), i32(f.size()));
        const double fromText = XmlParseNumber(Utf8ToUtf16(f).c_str());
        EXPECT_EQ(std::bit_cast<u64>(fromBytes), std::bit_cast<u64>(fromText)) << f;
    }
}

TEST(XmlValueParsers, Bools) {
    for (const char16_t* yes : {u"1", u"true", u"on"}) EXPECT_EQ(XmlParseBool(yes), 1);
    for (const char16_t* no : {u"True", u"yes", u"0", u"", u"ON"}) EXPECT_EQ(XmlParseBool(no), 0);
}

u64 Ft(FILETIME f) { return u64(f.dwLowDateTime) | (u64(f.dwHighDateTime) << 32); }

TEST(XmlValueParsers, DateTimes) {
    EXPECT_EQ(Ft(XmlParseDateTime(u"2020-01-01T00:00:00.123Z")), 0u);
    EXPECT_EQ(Ft(XmlParseDateTime(u"1601-01-01T00:00:01Z")), 10000000u);
    // The Unix epoch lies 11,644,473,600 seconds after 1601.
    EXPECT_EQ(Ft(XmlParseDateTime(u"1970-01-01T00:00:00Z")), 116444736000000000ull);
    FILETIME t = XmlParseDateTime(u"2020-03-04T05:06:07Z");
    SYSTEMTIME st = {};
    ASSERT_TRUE(FileTimeToSystemTime(&t, &st));
    EXPECT_EQ(st.wYear * 10000 + st.wMonth * 100 + st.wDay, 20200304);
    EXPECT_EQ(st.wHour * 10000 + st.wMinute * 100 + st.wSecond, 50607);
    EXPECT_EQ(Ft(XmlParseDateTime(u"2021-02-29T00:00:00Z")), 0u);
    EXPECT_NE(Ft(XmlParseDateTime(u"2020-02-29T23:59:59Z")), 0u);
    EXPECT_EQ(Ft(XmlParseDateTime(u"2020-01-01T24:00:00Z")), 0u);
    EXPECT_EQ(Ft(XmlParseDateTime(u"2020-01-0xT00:00:00Z")), 0u);
    // Full-width digits count as digits.
    EXPECT_EQ(Ft(XmlParseDateTime(u"\uFF12\uFF10\uFF12\uFF10-03-04T05:06:07Z")), Ft(t));
}

TEST(FindSortedName, BinarySearchByCodeUnit) {
    const char16_t* const table[] = {u"Id", u"Target", u"TargetMode", u"Type"};
    EXPECT_EQ(FindSortedName(table, 4, u"Type"), 3);
    EXPECT_EQ(FindSortedName(table, 4, u"Id"), 0);
    EXPECT_EQ(FindSortedName(table, 4, u"TargetMode"), 2);
    EXPECT_EQ(FindSortedName(table, 4, u"type"), -1);
    EXPECT_EQ(FindSortedName(table, 0, u"Id"), -1);
}

} // namespace
