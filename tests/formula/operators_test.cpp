#include "formula/operators.h"
#include "model/externsheets.h"
#include "tests/formula/evaluator_fixture.h"

namespace {

struct Case {
    const char16_t* formula;
    const char* expected;
};

class OperatorsTest : public EvalFixture {
  protected:
    void SetUp() override {
        EvalFixture::SetUp();
        // A1 1, A2 5, A3 text "4", A4 text "abc", A5 TRUE, A6 #N/A, A7 empty
        // text, B1 2, B2 3 (B column numbers), C1 empty.
        Put(0, 0, 1);
        Put(1, 0, 5);
        PutText(2, 0, u"4");
        PutText(3, 0, u"abc");
        PutBool(4, 0, 1);
        PutError(5, 0, ErrNA);
        PutText(6, 0, u"");
        Put(0, 1, 2);
        Put(1, 1, 3);
    }

    void Check(const Case* cases, size_t n, i32 row = 9, i32 col = 9) {
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(cases[i].expected, Eval(cases[i].formula, row, col)) << U8(cases[i].formula);
    }
};

TEST_F(OperatorsTest, ArithmeticOnScalarsAndCells) {
    static const Case cases[] = {
        {u"=1+2", "3"},
        {u"=C1+1", "1"}, // an empty cell counts as 0
        {u"=C1/C1", "#DIV/0!"},
        {u"=\"\"+1", "#VALUE!"}, // the empty text is no number
        {u"=A7+1", "#VALUE!"},
        {u"=\"4\"+1", "5"},
        {u"=A3+1", "5"}, // text that looks like a number
        {u"=\"abc\"+1", "#VALUE!"},
        {u"=TRUE+TRUE", "2"},
        {u"=A5*3", "3"},
        {u"=#DIV/0!+#N/A", "#DIV/0!"}, // the left error wins
        {u"=A4+#N/A", "#VALUE!"},      // a failed conversion is the left operand's error
        {u"=#N/A+A4", "#N/A"},
        {u"=1+A4", "#VALUE!"},
        {u"=A6+1", "#N/A"},
        {u"=1/0", "#DIV/0!"},
        {u"=0/0", "#DIV/0!"},
        {u"=#N/A/0", "#N/A"},
        {u"=0^0", "#NUM!"},
        {u"=0^-1", "#DIV/0!"},
        {u"=(-8)^(1/3)", "#NUM!"},
        {u"=(-2)^3", "-8"},
        {u"=(-1)^4294967296", "#NUM!"},
        {u"=2^0.5", "1.4142135623731"},
        {u"=1E308*10", "#NUM!"},
        {u"=\"a\"&1.5", "\"a1.5\""},
        {u"=1&TRUE", "\"1TRUE\""},
        {u"=C1&\"x\"", "\"x\""},
        {u"=#N/A&\"x\"", "#N/A"},
        {u"=\"x\"&#N/A", "#N/A"},
        {u"=1-2-3", "-4"},
        {u"=2*3+4/2", "8"},
    };
    Check(cases, std::size(cases));
}

TEST_F(OperatorsTest, ArithmeticOnArrays) {
    static const Case cases[] = {
        {u"={1,2;3,4}+{10,20}", "{11,22;13,24}"},
        {u"={1,2;3,4}+{10;20}", "{11,12;23,24}"},
        {u"={1,2;3,4}+{10}", "{11,12;13,14}"},
        {u"={1,2;3,4}+{0,1,2;3,4,5;6,7,8}", "{1,3,#N/A;6,8,#N/A;#N/A,#N/A,#N/A}"},
        {u"={1,2,3;4,5,6}+{1,2;3,4;5,6}", "{2,4,#N/A;7,9,#N/A;#N/A,#N/A,#N/A}"},
        {u"={1,2}/{0,1}", "{#DIV/0!,2}"},
        {u"=2/{0,4}", "{#DIV/0!,0.5}"},
        {u"={1,2}/0", "{#DIV/0!,#DIV/0!}"},
        {u"=1-{1,2}", "{0,-1}"},
        {u"=#N/A*{1,2}", "{#N/A,#N/A}"},
        {u"={1,\"a\"}+#N/A", "{#N/A,#VALUE!}"},
        {u"={1E308}*10", "{#NUM!}"},
        {u"={1,2}&\"x\"", "{\"1x\",\"2x\"}"},
        {u"=\"x\"&{1;2}", "{\"x1\";\"x2\"}"},
        {u"={TRUE,\"3\"}+1", "{2,4}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9, 0, 1)) << U8(c.formula);
}

TEST_F(OperatorsTest, RangesInValueContextIntersect) {
    // A1:A3 from row 2 is A2; from a row outside it is #VALUE!.
    EXPECT_EQ("6", Eval(u"=A1:A3+1", 1, 3));
    EXPECT_EQ("#VALUE!", Eval(u"=A1:A3+1", 9, 3));
    EXPECT_EQ("#VALUE!", Eval(u"=A1:B2+1", 0, 3));
    EXPECT_EQ("4", Eval(u"=A1:B1+2", 5, 1));
    EXPECT_EQ("-5", Eval(u"=-A1:A3", 1, 3, 0, 0));
}

TEST_F(OperatorsTest, Comparisons) {
    static const Case cases[] = {
        {u"=1<\"1\"", "TRUE"},
        {u"=1=\"1\"", "FALSE"},
        {u"=\"z\"<TRUE", "TRUE"},
        {u"=2<TRUE", "TRUE"},
        {u"=\"abc\"=\"ABC\"", "TRUE"},
        {u"=\"a\"<\"B\"", "TRUE"},
        {u"=\"B\"<\"a\"", "FALSE"},
        {u"=C1=0", "TRUE"},
        {u"=C1=\"\"", "TRUE"},
        {u"=C1=FALSE", "TRUE"},
        {u"=C1<1", "TRUE"},
        {u"=C1<\"a\"", "TRUE"},
        {u"=C1<TRUE", "TRUE"},
        {u"=C1<-1", "FALSE"},
        {u"=\"\"<C1", "FALSE"},
        {u"=\"\"<=C1", "TRUE"},
        {u"=\"a\">C1", "TRUE"},
        {u"=\"\">C1", "FALSE"},
        {u"=1=1+2E-16", "TRUE"},
        {u"=1<1+2E-16", "FALSE"},
        {u"=1<=1+2E-16", "TRUE"},
        {u"=1>=1+2E-16", "TRUE"},
        {u"=1<1+1E-14", "TRUE"},
        {u"=0=1E-300", "FALSE"},
        {u"=-0=0", "TRUE"},
        {u"=70%=0.7", "TRUE"},
        {u"=#N/A=#N/A", "#N/A"},
        {u"=#DIV/0!<#N/A", "#DIV/0!"},
        {u"=1<#N/A", "#N/A"},
        {u"=A3=4", "FALSE"}, // a cell holding the text 4 is text
        {u"=A5=TRUE", "TRUE"},
        {u"=A6=1", "#N/A"},
    };
    Check(cases, std::size(cases));
}

TEST_F(OperatorsTest, ComparisonsOnArraysAndReferences) {
    static const Case cases[] = {
        {u"=#N/A<{1,2}", "{#N/A,#N/A}"},
        {u"={1,#DIV/0!}<#N/A", "{#N/A,#DIV/0!}"},
        {u"={1,2;3,4}<{2,3}", "{TRUE,TRUE;FALSE,FALSE}"},
        {u"={1,2,3;4,5,6}<{1,2;3,4;5,6}", "{FALSE,FALSE,#N/A;FALSE,FALSE,#N/A;#N/A,#N/A,#N/A}"},
        {u"={\"a\"}>C1", "{TRUE}"},
        {u"=A1:A2<2", "{TRUE;FALSE}"},
        {u"=1<A1:A2", "{FALSE;TRUE}"},
        {u"=Sheet1:Sheet2!A1<2", "#REF!"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9, 0, 1)) << U8(c.formula);
    // Two empty elements: the text a is greater than an empty cell.
    EXPECT_EQ("{TRUE}", Eval(u"={\"a\"}>C1:C1", 9, 9, 0, 1));
}

TEST_F(OperatorsTest, UnaryOperators) {
    static const Case cases[] = {
        {u"=-\"2\"", "-2"},  {u"=-\"x\"", "#VALUE!"},
        {u"=-TRUE", "-1"},   {u"=-C1", "0"},
        {u"=50%", "0.5"},    {u"=70%", "0.7"},
        {u"=TRUE%", "0.01"}, {u"=\"5\"%", "0.05"},
        {u"=-#N/A", "#N/A"}, {u"=+\"text\"", "\"text\""},
    };
    Check(cases, std::size(cases));
    {
        char b[32];
        TokenArray t{};
        CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=70%", 'V', &t);
        CellValue v{};
        EvalContext ctx{bookIndex, 0, 0, 0, 0};
        CheckEvalStackThenEvaluate(&t, &v, &ctx);
        snprintf(b, sizeof b, "%.16g", v.number);
        InitTokenArray(&t);
        EXPECT_STREQ("0.7000000000000001", b);
    }
    // A 2 x 2 array of 1, text a, TRUE and an empty element (B5:C6 below).
    Put(4, 1, 1);
    PutText(4, 2, u"a");
    PutBool(5, 1, 1);
    EXPECT_EQ("{-1,#VALUE!;-1,0}", Eval(u"=-B5:C6", 9, 9, 0, 1));
    EXPECT_EQ("{-1;-5}", Eval(u"=-A1:A2", 9, 9, 0, 1));
    EXPECT_EQ("#REF!", Eval(u"=-Sheet1:Sheet2!A1", 9, 9, 0, 1));
}

TEST_F(OperatorsTest, ReferenceOperators) {
    static const Case cases[] = {
        {u"=A1:C3 B2:D4", "B2:C3"},
        {u"=A1:B2 C3:D4", "#NULL!"},
        {u"=(A1,B2)", "[Sheet1]A1,B2"},
        {u"=(A1:A2,(B1,C1))", "[Sheet1]B1,C1,A1:A2"},
        {u"=(Sheet2!A1,B1)", "#VALUE!"},
        {u"=A1:B2:C3", "A1:C3"},
        {u"=Sheet1!A1:Sheet2!B2", "#REF!"},
        {u"=Sheet2!B2:C3:D4", "[Sheet2]B2:D4"},
        {u"=Sheet1:Sheet3!A1:B5 Sheet2:Sheet3!B2:C9", "[Sheet2:Sheet3]B2:B5"},
        {u"=A1:B2 Sheet2!A1:B2", "#NULL!"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 9, 9, 0, 0, 1)) << U8(c.formula);
}

TEST_F(OperatorsTest, ReferenceOperatorsOnNonReferences) {
    CellValueArray stack{};
    EvalContext ctx{bookIndex, 0, 0, 0, 0};
    auto run = [&](void (*op)(CellValueArray*, const EvalContext*), i32 leftArea) {
        Area a{0, 1, 0, 1};
        CellValue* l = EvalStackPush(&stack);
        CellValue* r = EvalStackPush(&stack);
        if (leftArea) {
            SetAreaValue(l, &a);
            SetNumber(r, 1);
        } else {
            SetNumber(l, 1);
            SetAreaValue(r, &a);
        }
        op(&stack, &ctx);
        EXPECT_EQ(1, stack.count);
        std::string s = Show(stack.data[0]);
        EvalStackPop(&stack);
        return s;
    };
    EXPECT_EQ("#REF!", run(EvalOpUnion, 1));
    EXPECT_EQ("#VALUE!", run(EvalOpUnion, 0));
    EXPECT_EQ("#REF!", run(EvalOpIntersect, 1));
    EXPECT_EQ("#REF!", run(EvalOpRange, 0));
    // A reference over two sheets on the right beats a left error.
    {
        SheetSpan span{bookIndex, bookIndex, 0, 1};
        i32 index = 0;
        ASSERT_TRUE(GetExternSheetForSpan(&span, &index));
        CellValue* l = EvalStackPush(&stack);
        CellValue* r = EvalStackPush(&stack);
        SetErrNA(l);
        SetEmptyRefList(r, u32(index));
        Area a{0, 0, 0, 0};
        AreaArrayAppendCopy(&r->refs->areas, &a);
        EvalOpLess(&stack, &ctx);
        EXPECT_EQ("#REF!", Show(stack.data[0]));
        EvalStackPop(&stack);
    }
    // A damaged formula with too few operands never reads below the stack.
    EvalOpAdd(&stack, &ctx);
    EXPECT_EQ(1, stack.count);
    EvalStackFree(&stack);
}

} // namespace
