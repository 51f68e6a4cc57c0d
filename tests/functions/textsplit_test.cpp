#include "tests/functions/fixture.h"

using TextSplitTest = FunctionsTest;

TEST_F(TextSplitTest, TextAfterAndBefore) {
    CheckAll({{u"=TEXTAFTER(\"a-b-c\",\"-\")", "\"b-c\""},
              {u"=TEXTAFTER(\"a-b-c\",\"-\",2)", "\"c\""},
              {u"=TEXTAFTER(\"a-b-c\",\"-\",-1)", "\"c\""},
              {u"=TEXTAFTER(\"a-b-c\",\"-\",3)", "#N/A"},
              {u"=TEXTAFTER(\"a-b-c\",\"-\",3,,TRUE)", "\"\""},
              {u"=TEXTAFTER(\"a-b-c\",\"-\",0)", "#VALUE!"},
              {u"=TEXTAFTER(\"a-b-c\",\"-\",3,,,\"none\")", "\"none\""},
              {u"=TEXTBEFORE(\"a-b-c\",\"-\")", "\"a\""},
              {u"=TEXTBEFORE(\"a-b-c\",\"-\",-1)", "\"a-b\""},
              {u"=TEXTBEFORE(\"a-b-c\",\"-\",3,,TRUE)", "\"a-b-c\""},
              {u"=TEXTAFTER(\"aXb\",\"x\")", "#N/A"},
              {u"=TEXTAFTER(\"aXb\",\"x\",,TRUE)", "\"b\""},
              {u"=TEXTAFTER(\"a,b;c\",{\",\",\";\"})", "\"b;c\""},
              {u"=TEXTAFTER(\"a,b;c\",{\",\",\";\"},2)", "\"c\""},
              {u"=TEXTAFTER(\"aaa\",\"aa\",2)", "\"\""},
              {u"=TEXTAFTER(\"abc\",\"\")", "\"abc\""},
              {u"=TEXTBEFORE(\"abc\",\"\")", "\"\""},
              {u"=TEXTAFTER(NA(),\"-\")", "#N/A"},
              {u"=TEXTAFTER(\"a-b\",\"-\",NA())", "#N/A"}});
}

TEST_F(TextSplitTest, TextSplit) {
    CheckAll({{u"=TEXTJOIN(\"|\",FALSE,TEXTSPLIT(\"a,b;c,d\",\",\",\";\"))", "\"a|b|c|d\""},
              {u"=INDEX(TEXTSPLIT(\"a,b;c,d\",\",\",\";\"),2,1)", "\"c\""},
              {u"=ISNUMBER(INDEX(TEXTSPLIT(\"1,x,TRUE\",\",\"),1,1))", "TRUE"},
              {u"=INDEX(TEXTSPLIT(\"1,x,TRUE\",\",\"),1,2)", "\"x\""},
              {u"=ISLOGICAL(INDEX(TEXTSPLIT(\"1,x,TRUE\",\",\"),1,3))", "TRUE"},
              {u"=TEXTJOIN(\"|\",FALSE,TEXTSPLIT(\"a,,b\",\",\"))", "\"a||b\""},
              {u"=TEXTJOIN(\"|\",FALSE,TEXTSPLIT(\"a,,b\",\",\",,TRUE))", "\"a|b\""},
              {u"=INDEX(TEXTSPLIT(\"a,,b\",\",\",,TRUE),1,2)", "\"b\""},
              {u"=INDEX(TEXTSPLIT(\"a,b;c\",\",\",\";\"),2,2)", "#N/A"},
              {u"=INDEX(TEXTSPLIT(\"a,b;c\",\",\",\";\",,0),2,2)", "0"},
              {u"=TEXTSPLIT(\"a5b\",5)", "#VALUE!"},
              {u"=TEXTSPLIT(\"a5b\",TRUE)", "#VALUE!"},
              {u"=TEXTJOIN(\"|\",FALSE,TEXTSPLIT(\"a-b+c\",{\"-\",\"+\"}))", "\"a|b|c\""},
              {u"=TEXTSPLIT(\"abc\",\"\")", "\"abc\""},
              {u"=TEXTSPLIT(\"abc\")", "\"abc\""}});
}

TEST_F(TextSplitTest, TextJoin) {
    PutText(0, 0, u"a");
    PutText(0, 2, u"b");
    Put(1, 0, 1);
    PutFormula(1, 1, u"=NA()");
    PutBool(1, 2, 1);
    PutText(2, 0, u"x");
    PutText(2, 1, u"y");
    PutText(2, 2, u"z");
    PutFormula(0, 3, u"=\"\""); // D1: a formula giving the empty text
    PutText(1, 3, u"q");           // D2
    // With ignore_empty an empty text is left out as an empty cell is (as
    // other programs do): given directly, in an array or from a formula.
    CheckAll({{u"=TEXTJOIN(\",\",TRUE,A1:C1)", "\"a,b\""},
              {u"=TEXTJOIN(\",\",FALSE,A1:C1)", "\"a,,b\""},
              {u"=TEXTJOIN(\", \",TRUE,\"a\",\"\",\"b\")", "\"a, b\""},
              {u"=TEXTJOIN(\", \",FALSE,\"a\",\"\",\"b\")", "\"a, , b\""},
              {u"=TEXTJOIN(\",\",TRUE,{\"a\",\"\";\"\",\"b\"})", "\"a,b\""},
              {u"=TEXTJOIN(\",\",TRUE,D1:D3)", "\"q\""},
              {u"=TEXTJOIN(\",\",TRUE,A2:C2)", "\"1,#N/A,TRUE\""},
              {u"=TEXTJOIN({\",\",\";\"},TRUE,A3:C3)", "\"x,y;z\""},
              {u"=TEXTJOIN(\"-\",TRUE,{1,2;3,4})", "\"1-2-3-4\""},
              {u"=TEXTJOIN(\",\",TRUE)", "\"\""},
              {u"=TEXTJOIN(\",\",NA(),\"a\")", "#VALUE!"},
              {u"=TEXTJOIN(\"\",TRUE,\"a\",1.5,FALSE)", "\"a1.5FALSE\""}});
}
