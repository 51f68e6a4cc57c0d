#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, JoiningTexts) {
    PutText(0, 0, u"x"); // A1
    Put(1, 0, 1);        // A2
    PutBool(1, 1, 1);    // B2
    PutText(0, 0, u"s2", 1);
    static const FormulaCase cases[] = {
        {u"=CONCATENATE(\"a\",,1,TRUE)", "\"a1TRUE\""},
        {u"=CONCATENATE(\"a\",#DIV/0!)", "#DIV/0!"},
        {u"=CONCATENATE(1.5)", "\"1.5\""},
        {u"=CONCAT(A1:B2)", "\"x1TRUE\""},
        {u"=CONCAT(Sheet1:Sheet2!A1)", "\"xs2\""},
        {u"=CONCAT(#N/A)", "\"#N/A\""},
        {u"=CONCAT(#N/A,\"x\",{1,2})", "\"#N/Ax12\""},
        {u"=ARRAYTOTEXT({1,2;3,4})", "\"1, 2, 3, 4\""},
        {u"=ARRAYTOTEXT({1,\"a\";TRUE,#N/A},1)", "\"{1,\"a\";TRUE,#N/A}\""},
        {u"=ARRAYTOTEXT(5,2)", "#VALUE!"},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, FindingAndComparing) {
    static const FormulaCase cases[] = {
        {u"=FIND(\"b\",\"abcb\")", "2"},
        {u"=FIND(\"b\",\"abcb\",3)", "4"},
        {u"=FIND(\"B\",\"abc\")", "#VALUE!"},
        {u"=FIND(\"a\",\"abc\",0)", "#VALUE!"},
        {u"=FIND(\"\",\"abc\",3)", "1"},
        {u"=FIND(\"\",\"abc\",4)", "#VALUE!"},
        {u"=FIND(\"\",\"\")", "#VALUE!"},
        {u"=FIND(#N/A,\"a\")", "#N/A"},
        {u"=FINDB(\"c\",\"abc\")", "3"},
        {u"=FINDB(\"c\",\"abc\",4)", "#VALUE!"},
        {u"=EXACT(\"a\",\"A\")", "FALSE"},
        {u"=EXACT(1,\"1\")", "TRUE"},
        {u"=EXACT(#N/A,\"#N/A\")", "#N/A"},
        {u"=CLEAN(#DIV/0!)", "#DIV/0!"},
        {u"=CODE(#REF!)", "#REF!"},
        {u"=CHAR(65)", "\"A\""},
        {u"=CHAR(0)", "#VALUE!"},
        {u"=CHAR(256)", "#VALUE!"},
        {u"=CHAR(65.9)", "\"A\""},
        {u"=CODE(\"A\")", "65"},
        {u"=CODE(\"\")", "#VALUE!"},
        {u"=CLEAN(\"a\"&CHAR(9)&\"b\"&CHAR(10))", "\"ab\""},
    };
    CHECK_CASES(cases);
}

TEST_F(FunctionsTest, WidthConversions) {
    static const FormulaCase cases[] = {
        {u"=ASC(\"\uFF21\uFF22\uFF11\")", "\"AB1\""},
        {u"=ASC(\"\u30AC\")", "\"\uFF76\uFF9E\""},
        {u"=ASC(\"\u30D1\")", "\"\uFF8A\uFF9F\""},
        {u"=DBCS(\"\uFF76\uFF9E\")", "\"\u30AC\""},
        {u"=DBCS(\"\\\")", "\"\uFFE5\""},
        {u"=DBCS(\"a \")", "\"\uFF41 \""},
        {u"=ASC(\"\u3000\")", "\"\u3000\""},
    };
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 20, 20)) << U8(c.formula);
}

TEST_F(FunctionsTest, NumbersAsText) {
    static const FormulaCase cases[] = {
        {u"=FIXED(1234.567)", "\"1,234.57\""},       {u"=FIXED(1234.567,1,TRUE)", "\"1234.6\""},
        {u"=FIXED(1234.567,-2)", "\"1,200\""},       {u"=FIXED(-0.5,0)", "\"-1\""},
        {u"=FIXED(1,2,\"x\")", "#VALUE!"},           {u"=DOLLAR(-1234.567)", "\"($1,234.57)\""},
        {u"=DOLLAR(1234.5,0)", "\"$1,235\""},        {u"=BAHTTEXT(0)", "\"ศูนย์บาทถ้วน\""},
        {u"=BAHTTEXT(0.5)", "\"ห้าสิบสตางค์\""},        {u"=BAHTTEXT(21.25)", "\"ยี่สิบเอ็ดบาทยี่สิบห้าสตางค์\""},
        {u"=BAHTTEXT(-1)", "\"ลบหนึ่งบาทถ้วน\""},       {u"=BAHTTEXT(100)", "\"หนึ่งร้อยบาทถ้วน\""},
        {u"=BAHTTEXT(1000000)", "\"หนึ่งล้านบาทถ้วน\""},
    };
    CHECK_CASES(cases);
}

} // namespace

using TextTest = FunctionsTest;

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
    PutText(0, 0,
            u"  a  b\x3000"
            u"c  ");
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
              {u"=TEXT(1.005,\"0.00\")", "\"1.01\""},
              {u"=FIXED(1.005,2)", "\"1.01\""},
              {u"=DOLLAR(0.285,2)", "\"$0.29\""},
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

namespace {

// A text function with an error in one argument, written as @.  Given
// directly, from a cell or as an array, the error is the result; where the
// argument is one value (lifted) an array of errors gives the array of the
// same errors, where it is a list of texts the first error decides.
struct ErrorArgumentCase {
    const char16_t* formula;
    bool lifted;
};

const ErrorArgumentCase kErrorArguments[] = {
    {u"LEFT(@,2)", true},
    {u"LEFTB(@,2)", true},
    {u"RIGHT(@)", true},
    {u"RIGHTB(@,2)", true},
    {u"MID(@,2,3)", true},
    {u"MIDB(@,2,3)", true},
    {u"LEN(@)", true},
    {u"LENB(@)", true},
    {u"REPLACE(@,1,1,\"x\")", true},
    {u"REPLACE(\"abc\",2,1,@)", true},
    {u"REPLACEB(@,1,1,\"x\")", true},
    {u"REPLACEB(\"abc\",2,1,@)", true},
    {u"SEARCH(@,\"x#N/A#DIV/0!\")", true},
    {u"SEARCH(\"/\",@)", true},
    {u"SEARCHB(@,\"x#N/A#DIV/0!\")", true},
    {u"SEARCHB(\"/\",@)", true},
    {u"SUBSTITUTE(@,\"/\",\"-\")", true},
    {u"SUBSTITUTE(\"x#N/A#DIV/0!\",@,\"-\")", true},
    {u"SUBSTITUTE(\"a/b\",\"/\",@)", true},
    {u"TRIM(@)", true},
    {u"PROPER(@)", true},
    {u"UPPER(@)", true},
    {u"LOWER(@)", true},
    {u"REPT(@,2)", true},
    {u"UNICODE(@)", true},
    {u"TEXT(1,@)", true},
    {u"VALUE(@)", true},
    {u"NUMBERVALUE(@)", true},
    {u"NUMBERVALUE(\"1\",@)", true},
    {u"NUMBERVALUE(\"1\",\".\",@)", true},
    {u"T(@)", true},
    {u"TEXTAFTER(@,\"/\")", true},
    {u"TEXTBEFORE(@,\"/\")", true},
    {u"TEXTAFTER(\"x#N/A#DIV/0!y\",@)", false},
    {u"TEXTBEFORE(\"x#N/A#DIV/0!y\",@)", false},
    {u"TEXTSPLIT(@,\"/\")", true},
    {u"TEXTSPLIT(\"a/b\",@)", false},
    {u"TEXTSPLIT(\"a/b\",\"/\",@)", false},
    {u"TEXTJOIN(@,TRUE,\"a\",\"b\")", false},
    {u"REGEXTEST(@,\"N|D\")", true},
    {u"REGEXTEST(\"a\",@)", true},
    {u"REGEXEXTRACT(@,\"[A-Z]\")", true},
    {u"REGEXEXTRACT(\"#N/A#DIV/0!\",@)", true},
    {u"REGEXREPLACE(@,\"/\",\"-\")", true},
    {u"REGEXREPLACE(\"a/b\",@,\"-\")", true},
    {u"REGEXREPLACE(\"a/b\",\"/\",@)", true},
    {u"INDIRECT(@)", true},
    {u"INFO(@)", true},
    {u"TIMEVALUE(@)", true},
    // The functions A to H have always passed such an error on.
    {u"CONCATENATE(\"a\",@)", true},
    {u"CLEAN(@)", true},
    {u"CODE(@)", true},
    {u"EXACT(@,\"#N/A\")", true},
    {u"FIND(\"/\",@)", true},
    {u"DATEVALUE(@)", true},
};

std::u16string WithArgument(const char16_t* formula, const char16_t* argument) {
    std::u16string f = u"=";
    for (const char16_t* p = formula; *p; ++p)
        if (*p == u'@')
            f += argument;
        else
            f += *p;
    return f;
}

} // namespace

TEST_F(TextTest, AnErrorInATextArgumentIsTheResult) {
    PutError(0, 0, ErrDivZero); // A1
    for (const ErrorArgumentCase& c : kErrorArguments) {
        EXPECT_EQ("#N/A", Eval(WithArgument(c.formula, u"NA()").c_str(), 0, 10)) << U8(c.formula);
        EXPECT_EQ("#DIV/0!", Eval(WithArgument(c.formula, u"A1").c_str(), 0, 10)) << U8(c.formula);
        EXPECT_EQ(c.lifted ? "{#N/A,#DIV/0!}" : "#N/A",
                  Eval(WithArgument(c.formula, u"{#N/A,#DIV/0!}").c_str(), 0, 10, 0, 1))
            << U8(c.formula);
    }
}

TEST_F(TextTest, ErrorElementsOfArraysAndRangesGiveErrorElements) {
    PutText(0, 1, u"x");   // B1
    PutError(1, 1, ErrNA); // B2
    static const FormulaCase cases[] = {
        {u"=LEN({\"ab\",#N/A})", "{2,#N/A}"},
        {u"=UPPER(B1:B2)", "{\"X\";#N/A}"},
        {u"=TEXTAFTER(B1:B2,\"-\",,,TRUE)", "{\"\";#N/A}"},
        {u"=REGEXREPLACE(B1:B2,\"x\",\"y\")", "{\"y\";#N/A}"},
        {u"=CLEAN(B1:B2)", "{\"x\";#N/A}"},
    };
    for (const FormulaCase& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 0, 10, 0, 1)) << U8(c.formula);
}

TEST_F(TextTest, TheJoiningFunctionsWriteErrorsAsText) {
    PutError(0, 0, ErrDivZero); // A1
    struct Joined {
        const char16_t* formula;
        const char* direct;
        const char* fromCell;
        const char* fromArray;
    };
    static const Joined cases[] = {
        {u"CONCAT(@,\"x\")", "\"#N/Ax\"", "\"#DIV/0!x\"", "\"#N/A#DIV/0!x\""},
        {u"TEXTJOIN(\",\",TRUE,@,\"x\")", "\"#N/A,x\"", "\"#DIV/0!,x\"", "\"#N/A,#DIV/0!,x\""},
        {u"ARRAYTOTEXT(@)", "\"#N/A\"", "\"#DIV/0!\"", "\"#N/A, #DIV/0!\""},
        {u"ARRAYTOTEXT(@,1)", "\"{#N/A}\"", "\"{#DIV/0!}\"", "\"{#N/A,#DIV/0!}\""},
        {u"VALUETOTEXT(@)", "\"#N/A\"", "\"#DIV/0!\"", "\"#N/A\""},
        {u"VALUETOTEXT(@,1)", "\"#N/A\"", "\"#DIV/0!\"", "\"#N/A\""},
    };
    for (const Joined& c : cases) {
        EXPECT_EQ(c.direct, Eval(WithArgument(c.formula, u"NA()").c_str(), 0, 10)) << U8(c.formula);
        EXPECT_EQ(c.fromCell, Eval(WithArgument(c.formula, u"A1").c_str(), 0, 10)) << U8(c.formula);
        EXPECT_EQ(c.fromArray, Eval(WithArgument(c.formula, u"{#N/A,#DIV/0!}").c_str(), 0, 10)) << U8(c.formula);
    }
}

// A caller that hands a body a reference (the macro language's worksheet
// functions do) gets the error of the cell as well.
TEST_F(TextTest, AnErrorInAReferencedCellIsTheResultOfTheBody) {
    PutError(0, 0, ErrDivZero); // A1
    CellValue ref{};
    const Area a1{0, 0, 0, 0};
    SetAreaValue(&ref, &a1);
    CellValue text{};
    SetString(&text, u"a");
    struct BodyCase {
        FunctionBody body;
        const char* name;
        std::initializer_list<CellValue> args;
    };
    const BodyCase cases[] = {
        {FnLEN, "LEN", {ref}},
        {FnUPPER, "UPPER", {ref}},
        {FnSUBSTITUTE, "SUBSTITUTE", {ref, text, text}},
        {FnSEARCH, "SEARCH", {text, ref}},
        {FnTEXTAFTER, "TEXTAFTER", {ref, text}},
        {FnREGEXTEST, "REGEXTEST", {ref, text}},
        {FnCLEAN, "CLEAN", {ref}},
        {FnEXACT, "EXACT", {ref, text}},
    };
    for (const BodyCase& c : cases) EXPECT_EQ("#DIV/0!", Call(c.body, c.args)) << c.name;
    ClearValue(&ref);
    ClearValue(&text);
}
