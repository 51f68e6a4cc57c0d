// Reference unions written with '~' in the program's syntax.
#include <gtest/gtest.h>

#include "formats/unionrewrite.h"
#include "platform/utf8.h"

namespace {

// Runs formula texts through RewriteTildeUnions and compares the UTF-8 results: operands joined by
// '~' become a comma list in parentheses, a pair already there is not doubled, and a '~' inside
// quotes or square brackets stays.
TEST(TildeUnions, BecomeUnionsInParenthesesOfTheirOwn) {
    struct Case {
        const char16_t* text;
        const char* expected;
    };
    // In the INDEX row the added pair keeps A1,B1 one argument.
    const Case cases[] = {
        {u"SUM(A1~B1)", "SUM((A1,B1))"},
        {u"INDEX(A1~B1,1,1,2)", "INDEX((A1,B1),1,1,2)"},
        {u"AREAS(A1:A2~B1~C1)", "AREAS((A1:A2,B1,C1))"},
        {u"SUM((A1~B1))", "SUM((A1,B1))"},
        {u"A1~B1", "(A1,B1)"},
        {u"-A1~Sheet2!B1*2", "-(A1,Sheet2!B1)*2"},
        {u"COUNT(A1 A2~B1)", "COUNT((A1 A2,B1))"},
        {u"SUM('a~b'!A1~\"~\"&T1[x~y])", "SUM(('a~b'!A1,\"~\")&T1[x~y])"},
        {u"LOG10(A1~B1)", "LOG10((A1,B1))"},
        {u"SUM(A1,B1)", "SUM(A1,B1)"},
    };
    for (const Case& c : cases) {
        StrBuf out{};
        RewriteTildeUnions(c.text, &out);
        EXPECT_EQ(Utf16ToUtf8(StrBufCStr(&out)), c.expected) << Utf16ToUtf8(c.text);
        StrBufClear(&out, 1);
    }
}

} // namespace
