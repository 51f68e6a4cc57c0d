#include "functions/regex.h"
#include "tests/functions/fixture.h"

using RegexTestSuite = FunctionsTest;

TEST_F(RegexTestSuite, WholeTextTests) {
    CheckAll({{u"=REGEXTEST(\"abc\",\"b\")", "TRUE"},          {u"=REGEXTEST(\"abc\",\"^b\")", "FALSE"},
              {u"=REGEXTEST(\"abc\",\"c$\")", "TRUE"},         {u"=REGEXTEST(\"abc\",\"^abc$\")", "TRUE"},
              {u"=REGEXTEST(\"abc\",\"\")", "TRUE"},           {u"=REGEXTEST(\"xbx\",\"a|b\")", "FALSE"},
              {u"=REGEXTEST(\"ABC\",\"abc\")", "FALSE"},       {u"=REGEXTEST(\"ABC\",\"abc\",1)", "TRUE"},
              {u"=REGEXTEST(\"aab\",\"a{2}b\")", "TRUE"},      {u"=REGEXTEST(\"abab\",\"^(ab){2}$\")", "FALSE"},
              {u"=REGEXTEST(\"ab{2}\",\"(ab){2}\")", "TRUE"},  {u"=REGEXTEST(\"a\",\"(\")", "#VALUE!"},
              {u"=REGEXTEST(\"a\",\"\\q\")", "#VALUE!"},       {u"=REGEXTEST(\"a\",\"[abc\")", "#VALUE!"},
              {u"=REGEXTEST(\"a\",\"a|\")", "TRUE"},           {u"=REGEXTEST(\"a.b\",\"a\\.b\")", "TRUE"},
              {u"=REGEXTEST(\"axb\",\"a\\.b\")", "FALSE"},     {u"=REGEXTEST(\"42\",\"^\\d\\d$\")", "TRUE"},
              {u"=REGEXTEST(\"5\",\"[^0-9]\")", "FALSE"},      {u"=REGEXTEST(\"A\",\"^[^a]$\",1)", "FALSE"},
              {u"=REGEXTEST(\"b\",\"^[abc]$\")", "TRUE"},      {u"=REGEXTEST(\"d\",\"^[abc]$\")", "FALSE"},
              {u"=REGEXTEST(\"aaaa\",\"^a{2,4}$\")", "TRUE"},  {u"=REGEXTEST(\"aaaaa\",\"^a{2,4}$\")", "FALSE"},
              {u"=REGEXTEST(\"a\",\"^a{,2}$\")", "TRUE"},      {u"=REGEXTEST(\"aaaaaa\",\"^a{2,}$\")", "TRUE"},
              {u"=REGEXTEST(\"foo bar\",\"\\bbar\")", "TRUE"}, {u"=REGEXTEST(\"foobar\",\"\\bbar\")", "FALSE"}});
    EXPECT_EQ("#VALUE!", Call(FnREGEXTEST, {Empty(), Num(1)}));
}

TEST_F(RegexTestSuite, Extraction) {
    PutText(0, 0, u"x\nb");
    CheckAll({{u"=REGEXEXTRACT(\"abc123def\",\"\\d+\")", "\"123\""},
              {u"=REGEXEXTRACT(\"a1b2\",\"x\")", "#N/A"},
              {u"=REGEXEXTRACT(\"a1b2\",\"\\d\",3)", "#VALUE!"},
              {u"=REGEXEXTRACT(\"a\",\"a|\")", "#VALUE!"},
              {u"=REGEXEXTRACT(\"bbb\",\"a*\")", "#N/A"},
              {u"=REGEXEXTRACT(A1,\"^b\")", "\"b\""},
              {u"=REGEXEXTRACT(\"xb\",\"^b\")", "#N/A"},
              {u"=REGEXEXTRACT(\"abc\",\"\")", "#N/A"}});
    EXPECT_EQ("{\"abc\";\"def\"}", Eval(u"=REGEXEXTRACT(\"abc123def\",\"[a-z]+\",1)", 0, 10, 0, 1));
    EXPECT_EQ("{\"1\";\"2\"}", Eval(u"=REGEXEXTRACT(\"a1b2\",\"\\d\",1)", 0, 10, 0, 1));
    EXPECT_EQ("{\"John\";\"Smith\"}", Eval(u"=REGEXEXTRACT(\"John Smith\",\"(\\w+) (\\w+)\",2)", 0, 10, 0, 1));
    EXPECT_EQ("#N/A", Eval(u"=REGEXEXTRACT(\"John\",\"\\w+\",2)"));
}

TEST_F(RegexTestSuite, Replacement) {
    CheckAll({{u"=REGEXREPLACE(\"a1b2c3\",\"\\d\",\"#\")", "\"a#b#c#\""},
              {u"=REGEXREPLACE(\"a1b2c3\",\"\\d\",\"#\",2)", "\"a1b#c3\""},
              {u"=REGEXREPLACE(\"a1b2c3\",\"\\d\",\"#\",-1)", "\"a1b2c#\""},
              {u"=REGEXREPLACE(\"a1b2c3\",\"\\d\",\"#\",4)", "\"a1b2c3\""},
              {u"=REGEXREPLACE(\"John Smith\",\"(\\w+) (\\w+)\",\"$2 $1\")", "\"Smith John\""},
              {u"=REGEXREPLACE(\"John Smith\",\"(\\w+) (\\w+)\",\"$3$0\")", "\"$3$0\""},
              {u"=REGEXREPLACE(\"$1x\",\"(x)\",\"$1\")", "\"$1x\""},
              {u"=REGEXREPLACE(\"ab\",\"(a)\",\"[$1$1]\")", "\"[aa]b\""},
              {u"=REGEXREPLACE(\"\",\"a\",\"b\")", "\"\""},
              {u"=REGEXREPLACE(\"abc\",\"(\",\"b\")", "#VALUE!"},
              {u"=REGEXREPLACE(\"abc\",\"b\",\"x\",NA())", "#N/A"}});
}

// Nested stars over a long run of a's that never ends in b: the automaton
// keeps a bounded set of states, so the anchored test stays within the
// engine's step budget and answers FALSE; the search from every start
// ends at the latest when the budget is spent (#VALUE!), never hangs.
TEST_F(RegexTestSuite, NestedStarsStayLinear) {
    std::u16string text(6000, u'a');
    CellValue result{};
    RegexTest(text.c_str(), u"^(a*)*b$", 0, &result);
    EXPECT_EQ("FALSE", Show(&result));
    RegexExtract(text.c_str(), u"(a*)*b", 0, 0, &result);
    EXPECT_TRUE(result.tag == ValError);
    ClearValue(&result);
}

TEST_F(RegexTestSuite, HugeCountsAreRefused) {
    CellValue result{};
    RegexTest(u"a", u"a{60000}b{60000}", 0, &result);
    EXPECT_EQ("#VALUE!", Show(&result));
    ClearValue(&result);
}

TEST_F(RegexTestSuite, ExpandCounts) {
    struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {{u"a{3}", u"aaa"},         {u"a{2,}", u"aaa*"},    {u"a{2,4}", u"aaa?a?"},
                 {u"a{,2}", u"a?a?"},       {u"\\d{2}", u"\\d\\d"}, {u"(ab){2}", u"(ab){2}"},
                 {u"[ab]{2}", u"[ab][ab]"}, {u"a{x}", u"a{x}"},     {u"a{0}", u"a{0}"}};
    for (auto& c : cases) {
        StrBuf b{};
        StrBufAppend(&b, c.in);
        ASSERT_EQ(1, RegexExpandCounts(&b));
        EXPECT_EQ(U8(c.out), U8(StrBufCStr(&b))) << U8(c.in);
        StrBufClear(&b, 1);
    }
}
