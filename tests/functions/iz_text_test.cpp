#include "tests/functions/iz_fixture.h"

using TextTest = IzFixture;

TEST_F(TextTest, Cutting) {
    PutText(0, 0, u"abc");
    PutText(1, 0, u"abcdef");
    CheckAll({{u"=LEFT(A1)", "\"a\""},
              {u"=LEFT(A1,0)", "\"\""},
              {u"=LEFT(A1,9)", "\"abc\""},
              {u"=LEFT(A1,-1)", "#VALUE!"},
              {u"=LEFT(12.5,2)", "\"12\""},
              {u"=RIGHT(A1,2)", "\"bc\""},
              {u"=MID(A1,2,1)", "\"b\""},
              {u"=MID(A1,5,2)", "\"\""},
              {u"=MID(A1,0,1)", "#VALUE!"},
              {u"=LEN(NA())", "4"},
              {u"=UPPER(1/0)", "\"#DIV/0!\""},
              {u"=LEFT(NA(),2)", "\"#N\""},
              {u"=MID(1/0,2,3)", "\"DIV\""},
              {u"=LEN(\"\")", "0"},
              {u"=LEN(TRUE)", "4"},
              {u"=LEN(UNICHAR(128512))", "2"},
              {u"=REPLACE(A2,2,3,\"X\")", "\"aXef\""},
              {u"=REPLACE(A2,9,1,\"X\")", "\"abcdefX\""},
              {u"=REPLACE(A2,2,99,\"\")", "\"a\""},
              {u"=LEFTB(\"abc\",2)", "\"ab\""},
              {u"=LENB(\"abc\")", "3"},
              {u"=MIDB(\"abcdef\",2,3)", "\"bcd\""},
              {u"=REPLACEB(\"abcdef\",2,3,\"X\")", "\"aXef\""}});
}

TEST_F(TextTest, SearchAndSubstitute) {
    PutText(0, 0, u"ABC");
    PutText(1, 0, u"aaa");
    PutText(1, 1, u"a");
    PutText(1, 2, u"b");
    CheckAll({{u"=SEARCH(\"b\",A1)", "2"},
              {u"=SEARCH(\"b?\",A1)", "2"},
              {u"=SEARCH(\"b?c\",A1)", "#VALUE!"},
              {u"=SEARCH(\"b*c\",\"xxBqqC\")", "3"},
              {u"=SEARCH(\"\",A1)", "1"},
              {u"=SEARCH(\"x\",A1)", "#VALUE!"},
              {u"=SEARCH(\"a\",A1,4)", "#VALUE!"},
              {u"=SEARCH(\"a\",\"\")", "#VALUE!"},
              {u"=SEARCHB(\"b?\",\"abc\")", "2"},
              {u"=SEARCHB(\"C\",\"abc\")", "3"},
              {u"=SUBSTITUTE(A2,B2,C2,2)", "\"aba\""},
              {u"=SUBSTITUTE(A2,B2,C2)", "\"bbb\""},
              {u"=SUBSTITUTE(\"aaa\",\"aa\",\"b\")", "\"ba\""},
              {u"=SUBSTITUTE(\"aAa\",\"A\",\"x\")", "\"axa\""},
              {u"=SUBSTITUTE(\"abc\",\"\",\"x\")", "\"abc\""},
              {u"=SUBSTITUTE(\"abc\",\"b\",\"x\",0)", "#VALUE!"}});
}

TEST_F(TextTest, CaseBlanksAndRepeats) {
    PutText(0, 0, u"  a  b\x3000" u"c  ");
    CheckAll({{u"=TRIM(A1)", "\"a b c\""},
              {u"=PROPER(\"hello wORLD 2nd\")", "\"Hello World 2Nd\""},
              {u"=LOWER(\"AbC\")", "\"abc\""},
              {u"=REPT(\"ab\",3)", "\"ababab\""},
              {u"=REPT(\"ab\",2.9)", "\"abab\""},
              {u"=REPT(\"ab\",-1)", "#VALUE!"},
              {u"=REPT(\"ab\",1E9)", "#VALUE!"},
              {u"=UNICHAR(65)", "\"A\""},
              {u"=UNICHAR(0)", "#VALUE!"},
              {u"=UNICHAR(55296)", "#VALUE!"},
              {u"=UNICODE(UNICHAR(128512))", "128512"},
              {u"=UNICODE(\"\")", "#VALUE!"},
              {u"=UNICODE(\"A\")", "65"}});
}

TEST_F(TextTest, Conversions) {
    CheckAll({{u"=TEXT(0.5,\"0%\")", "\"50%\""},
              {u"=TEXT(\"x\",\"0\")", "#VALUE!"},
              {u"=VALUE(\"abc\")", "#VALUE!"},
              {u"=VALUE(\"12\")", "12"},
              {u"=VALUE(NA())", "#N/A"},
              {u"=NUMBERVALUE(\"1.234,5\",\",\",\".\")", "1234.5"},
              {u"=NUMBERVALUE(\"12 %\")", "0.12"},
              {u"=NUMBERVALUE(\"1,2,3\",\",\")", "#VALUE!"},
              {u"=NUMBERVALUE(\"-1\")", "#VALUE!"},
              {u"=NUMBERVALUE(\"\")", "0"},
              {u"=NUMBERVALUE(\"1\",\"\")", "#VALUE!"},
              {u"=VALUETOTEXT(\"a\",1)", "\"\"a\"\""},
              {u"=VALUETOTEXT(1.5)", "\"1.5\""},
              {u"=VALUETOTEXT(1,2)", "#VALUE!"},
              {u"=T(\"a\")", "\"a\""},
              {u"=T(5)", "\"\""},
              {u"=T(NA())", "#N/A"}});
}
