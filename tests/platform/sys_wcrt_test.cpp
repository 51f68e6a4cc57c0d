// The UTF-16 wide-character runtime: case folding, comparison order,
// character classes and number parsing.
#include <gtest/gtest.h>

#include <string>

#include "platform/wcrt.h"

namespace {

// Checks the UTF-16 character and string functions against tables of inputs with known answers,
// one test for each group: case mapping, comparison, classes, number parsing, then search and
// copy. The tests share no state, and each table row is independent of the others. Non-ASCII rows
// matter throughout, since the functions work on 16-bit units and not on the host's own wide
// characters.
TEST(WideRuntime, CaseMappingCoversNonAscii) {
    struct Case {
        char16_t lower, upper;
    };
    const Case cases[] = {
        {u'a', u'A'},           {u'z', u'Z'},           {u'\u00E9', u'\u00C9'},
        {u'\u00FC', u'\u00DC'}, {u'\u0436', u'\u0416'}, {u'\u03B1', u'\u0391'},
        {u'\u0105', u'\u0104'}, {u'\uFF41', u'\uFF21'}, // full-width letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(towupper(c.lower), c.upper) << int(c.lower);
        EXPECT_EQ(towlower(c.upper), c.lower) << int(c.upper);
    }
    // No case, or no single-unit mapping: unchanged.
    for (char16_t c : {u'1', u'_', u'\u65E5', u'\u00DF', char16_t(0xD800)}) {
        EXPECT_EQ(towupper(c), c);
        EXPECT_EQ(towlower(c), c);
    }
    // The text is a writable array because both functions change it in place and return it. The
    // sharp s stays as it is, since its upper case would take two letters. The lower-case call
    // then works on the upper-case result.
    char16_t text[] = u"Stra\u00DFe \u00E9t\u00E9 Mix";
    EXPECT_EQ(std::u16string(_wcsupr(text)), u"STRA\u00DFE \u00C9T\u00C9 MIX");
    EXPECT_EQ(std::u16string(_wcslwr(text)), u"stra\u00DFe \u00E9t\u00E9 mix");
}

// Reduces a comparison result to -1, 0 or 1, because the comparison functions promise a sign and
// no particular size.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(WideRuntime, CaselessComparisonFoldsToLowerCase) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int sign;
    };
    // The underscore row tells the folding direction: "_" is 0x5F and "A" folds to 0x61, so "_"
    // comes first. Folding to upper case would compare it with 0x41 and reverse the order.
    const Case cases[] = {
        {u"abc", u"ABC", 0},
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},
        {u"abc", u"abd", -1},
        {u"ab", u"abc", -1},
        // Folding to lower case puts "[\]^_`" before the letters.
        {u"_", u"A", -1},
        {u"[", u"a", -1},
        {u"`", u"Z", -1},
        {u"{", u"z", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(_wcsicmp(c.a, c.b)), c.sign);
        EXPECT_EQ(Sign(_wcsicmp(c.b, c.a)), -c.sign);
    }
    // Six units cover "hello " with its blank, which match without case; the seventh compares "w"
    // with "t".
    EXPECT_EQ(_wcsnicmp(u"HELLO world", u"hello there", 6), 0);
    EXPECT_NE(_wcsnicmp(u"HELLO world", u"hello there", 7), 0);
    EXPECT_LT(wcscmp(u"A", u"a"), 0);
    EXPECT_EQ(wcsncmp(u"abcX", u"abcY", 3), 0);
}

TEST(WideRuntime, CharacterClasses) {
    struct Case {
        char16_t c;
        wctype16_t mask;
        bool in;
    };
    const Case cases[] = {
        {u'a', _ALPHA, true},        {u'\u00E9', _ALPHA, true},  {u'\u65E5', _ALPHA, true}, {u'1', _ALPHA, false},
        {u'1', _DIGIT, true},        {u'\uFF11', _DIGIT, false}, {u'\t', _CONTROL, true},   {u'\x7F', _CONTROL, true},
        {u'\u0085', _CONTROL, true}, {u' ', _CONTROL, false},    {u'A', _UPPER, true},      {u'A', _LOWER, false},
        {u'\u00E9', _LOWER, true},   {u' ', _SPACE, true},       {u'\u3000', _SPACE, true}, {u',', _PUNCT, true},
        {u'F', _HEX, true},          {u'g', _HEX, false},
    };
    // The class test may return any nonzero value for a match, so it is turned into a bool before
    // comparing.
    for (const Case& c : cases) EXPECT_EQ(iswctype(c.c, c.mask) != 0, c.in) << int(c.c);
}

TEST(WideRuntime, WcstolReadsAsFarAsItCan) {
    struct Case {
        const char16_t* text;
        int base;
        long value;
        size_t used;
    };
    // The last column counts the units consumed, with leading blanks and sign: "  -42xyz" uses 2 +
    // 1 + 2 = 5. Without any digit nothing is consumed. "0x" without a hex digit reads just the
    // "0", and an overflowing number is clamped but still consumed to its end.
    const Case cases[] = {
        {u"123", 10, 123, 3},
        {u"  -42xyz", 10, -42, 5},
        {u"+7", 10, 7, 2},
        {u"abc", 10, 0, 0},
        {u"", 10, 0, 0},
        {u"-", 10, 0, 0},
        {u"FF0000", 16, 0xFF0000, 6},
        {u"0x1f", 16, 31, 4},
        {u"ffzz", 16, 255, 2},
        {u"0x", 16, 0, 1},
        {u"010", 0, 8, 3},
        {u"0x10", 0, 16, 4},
        {u"99999999999999999999", 10, LONG_MAX, 20},
        {u"-99999999999999999999", 10, LONG_MIN, 21},
    };
    for (const Case& c : cases) {
        char16_t* end = nullptr;
        EXPECT_EQ(wcstol(c.text, &end, c.base), c.value);
        EXPECT_EQ(size_t(end - c.text), c.used);
    }
    EXPECT_EQ(wcstol(u"12", nullptr, 10), 12);
}

TEST(WideRuntime, SearchAndCopy) {
    const char16_t* hay = u"one two two";
    EXPECT_EQ(wcsstr(hay, u"two") - hay, 4);
    EXPECT_EQ(wcsstr(hay, u"three"), nullptr);
    EXPECT_EQ(wcsstr(hay, u""), hay);
    EXPECT_EQ(wcschr(hay, u'w') - hay, 5);
    EXPECT_EQ(wcsrchr(hay, u'w') - hay, 9);
    // The terminator counts as part of the string, so searching for 0 finds the end, at 11.
    EXPECT_EQ(wcschr(hay, 0) - hay, 11);
    EXPECT_EQ(wcspbrk(hay, u"xt") - hay, 4);
    EXPECT_EQ(wcsspn(u"aab", u"a"), 2u);
    EXPECT_EQ(wcscspn(u"aab", u"b"), 2u);
    char16_t buf[16];
    // The copy has to come first: the buffer starts uninitialised, and both appending calls look
    // for a terminator.
    wcscpy(buf, u"ab");
    wcscat(buf, u"cd");
    wcsncat(buf, u"efgh", 2);
    EXPECT_EQ(std::u16string(buf), u"abcdef");
    EXPECT_EQ(wcslen(buf), 6u);
}

} // namespace
