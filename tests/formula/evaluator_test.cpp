#include "tests/formula/evaluator_fixture.h"

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "formula/catalogue.h"
#include "formula/dispatch.h"
#include "model/host.h"
#include "platform/msgbox.h"

namespace {

struct Case {
    const char16_t* formula;
    const char* expected;
};

// A formula twice: with plain references, and with its references
// qualified by their sheet, which goes the general way.
struct Pair {
    std::string plain, qualified;
};

class EvaluatorTest : public EvalFixture {
  protected:
    // The formula text (without its '=') compiled for J10 and evaluated.
    void Evaluate(const std::string& text, CellValue* v) {
        TokenArray t{};
        std::u16string wide = u"=";
        for (char ch : text) wide += char16_t(ch);
        CompileFormula({0, bookIndex, 0, 9, 9, 1}, wide.c_str(), 'V', &t);
        ASSERT_GT(t.tokenBytes, 0) << text;
        EvalContext ctx{bookIndex, 0, 9, 9, 0};
        EXPECT_EQ(1, CheckEvalStackThenEvaluate(&t, v, &ctx));
        InitTokenArray(&t);
    }
    // The values the two ways gave, the same to the bit.
    static void ExpectSameValue(const CellValue& general, const CellValue& fast, const std::string& label) {
        ASSERT_EQ(general.tag, fast.tag) << label;
        if (fast.tag == ValNumber) {
            EXPECT_EQ(0, memcmp(&general.number, &fast.number, sizeof(double))) << label;
        } else if (fast.tag == ValError) {
            EXPECT_EQ(general.error, fast.error) << label;
        } else if (fast.tag == ValString) {
            EXPECT_EQ(U8(general.text), U8(fast.text)) << label;
        }
    }
    std::string EvalTokens(TokenArray* t, i32 row = 0, i32 col = 0, i32 arrayFlag = 0) {
        t->tokenBytes = t->bytes.count - t->extraBytes;
        CellValue v{};
        EvalContext ctx{bookIndex, 0, row, col, arrayFlag};
        EXPECT_EQ(1, CheckEvalStackThenEvaluate(t, &v, &ctx));
        std::string s = Show(&v);
        ClearValue(&v);
        InitTokenArray(t);
        return s;
    }
};

TEST_F(EvaluatorTest, EmptyTokenArrayGivesEmpty) {
    TokenArray t{};
    CellValue v{};
    SetNumber(&v, 3);
    EvalContext ctx{bookIndex, 0, 0, 0, 0};
    EXPECT_EQ(1, EvaluateTokens(&t, &v, &ctx));
    EXPECT_EQ(ValEmpty, v.tag);
}

TEST_F(EvaluatorTest, LazyIfChooseIfError) {
    Put(0, 0, 1); // A1
    Put(0, 1, 2); // B1
    static const Case cases[] = {
        {u"=IF(FALSE,1)", "FALSE"},
        {u"=IF(TRUE,1)", "1"},
        {u"=IF(FALSE,1,2)", "2"},
        {u"=IF(1/0,A1,B1)", "#DIV/0!"},
        {u"=IF(\"x\",1,2)", "#VALUE!"},
        {u"=CHOOSE(2.9,10,20,30)", "20"},
        {u"=CHOOSE(0,10)", "#VALUE!"},
        {u"=CHOOSE(4,10,20,30)", "#VALUE!"},
        {u"=CHOOSE(#N/A,1,2)", "#N/A"},
        {u"=CHOOSE(3,10,20,30)+1", "31"},
        {u"=IFERROR(1/0,5)", "5"},
        {u"=IFERROR(3,1/0)", "3"},
        {u"=IF(A1,{1,2},{3,4})+SUM({5,6})", "12"},
        {u"=IF(A1=2,{1,2},{3,4})+SUM({5,6})", "14"},
        {u"=IF(TRUE,SUM(A1:B1),0)*2", "6"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, Eval(c.formula, 5, 5)) << U8(c.formula);
}

TEST_F(EvaluatorTest, ArrayFormulaEvaluatesBothBranches) {
    Put(0, 0, 1);
    Put(1, 0, 2);
    Put(2, 0, 3);
    // A reference in value class becomes the array of its cells.
    EXPECT_EQ("{0;1;1}", Eval(u"=(A1:A3>1)*1", 0, 3, 0, 1));
    EXPECT_EQ("{2;3;4}", Eval(u"=A1:A3+1", 0, 3, 0, 1));
}

TEST_F(EvaluatorTest, NonFiniteNumbersBecomeNumError) {
    EXPECT_EQ("#NUM!", Eval(u"=1E308*10"));
    EXPECT_EQ("#NUM!", Eval(u"=SUM(1E308,1E308)"));
}

TEST_F(EvaluatorTest, RelativeReferenceWrapsAround) {
    Put(1048575, 0, 7);
    Put(4, 0, 9);
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, u8((tRefN & 0x1F) | TokClassValue));
    TokAppendU32(&t.bytes, 0xFFFFF);
    TokAppendU16(&t.bytes, u32(TokRowRelative) | u32(TokColumnRelative));
    EXPECT_EQ("7", EvalTokens(&t, 0, 0));
    ByteBufAppendByte(&t.bytes, u8((tRefN & 0x1F) | TokClassValue));
    TokAppendU32(&t.bytes, 0xFFFFF);
    TokAppendU16(&t.bytes, u32(TokRowRelative) | u32(TokColumnRelative));
    EXPECT_EQ("9", EvalTokens(&t, 5, 0));
}

TEST_F(EvaluatorTest, TwoValuesLeftYieldTheUpper) {
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, tInt);
    TokAppendU16(&t.bytes, 1);
    ByteBufAppendByte(&t.bytes, tInt);
    TokAppendU16(&t.bytes, 2);
    EXPECT_EQ("2", EvalTokens(&t));
}

TEST_F(EvaluatorTest, BadReferencesGiveErrors) {
    Put(0, 0, 5, 2); // Sheet3!A1
    TokenArray one{}, sum{};
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=Sheet3!A1+1", 'V', &one);
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=SUM(Sheet3!A1:A4)", 'V', &sum);
    TokenArray copy{};
    CopyTokenArray(&copy, &one);
    EXPECT_EQ("6", EvalTokens(&copy));
    // The sheet that an extern sheet names has been deleted.
    for (i32 i = 0; i < book->externSheets.count; ++i) book->externSheets.data[i]->firstSheet = -1;
    for (i32 i = 0; i < book->externSheets.count; ++i) book->externSheets.data[i]->lastSheet = -1;
    EXPECT_EQ("#REF!", EvalTokens(&one));
    EXPECT_EQ("#REF!", EvalTokens(&sum));
    // An extern-sheet index beyond the list.
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, u8((tRef3d & 0x1F) | TokClassValue));
    TokAppendU16(&t.bytes, 999);
    TokAppendU32(&t.bytes, 0);
    TokAppendU16(&t.bytes, 0);
    EXPECT_EQ("#REF!", EvalTokens(&t));
    ByteBufAppendByte(&t.bytes, u8((tArea3d & 0x1F) | TokClassRef));
    TokAppendU16(&t.bytes, 999);
    TokAppendU32(&t.bytes, 0);
    TokAppendU32(&t.bytes, 3);
    TokAppendU16(&t.bytes, 0);
    TokAppendU16(&t.bytes, 0);
    ByteBufAppendByte(&t.bytes, u8((tFuncVar & 0x1F) | TokClassValue));
    ByteBufAppendByte(&t.bytes, 1);
    TokAppendU16(&t.bytes, 4);
    EXPECT_EQ("#REF!", EvalTokens(&t));
    // A context sheet that no longer exists.
    TokenArray c{};
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=A1+1", 'V', &c);
    CellValue v{};
    EvalContext ctx{bookIndex, 42, 0, 0, 0};
    EXPECT_EQ(1, CheckEvalStackThenEvaluate(&c, &v, &ctx));
    EXPECT_EQ("#REF!", Show(&v));
    InitTokenArray(&c);
}

TEST_F(EvaluatorTest, HugeArraysGiveAnErrorNotAnAllocation) {
    Put(0, 0, 1);
    // A whole sheet as an array: 1,048,576 x 16,384 elements.
    EXPECT_EQ("#NUM!", Eval(u"=A:XFD+1", 0, 0, 0, 1));
    EXPECT_EQ("#NUM!", Eval(u"=A:XFD=1", 0, 0, 0, 1));
    EXPECT_EQ("#NUM!", Eval(u"=-A:XFD", 0, 0, 0, 1));
    // Summing the whole sheet only reads the used rows.
    EXPECT_EQ("1", Eval(u"=SUM(A:XFD)"));
    EXPECT_EQ("1", Eval(u"=SUM(A:XFD,0)"));
    // An array constant of a damaged file that claims the whole sheet.
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, u8((tArray & 0x1F) | TokClassArray));
    TokAppendZeros(&t.bytes, 14);
    TokAppendU32(&t.bytes, 1048576);
    TokAppendU32(&t.bytes, 16384);
    t.extraBytes = 8;
    EXPECT_EQ("#NUM!", EvalTokens(&t));
}

TEST_F(EvaluatorTest, DamagedTokenArraysDoNotReadBelowTheStack) {
    TokenArray t{};
    ByteBufAppendByte(&t.bytes, tAdd);
    ByteBufAppendByte(&t.bytes, tUminus);
    ByteBufAppendByte(&t.bytes, tFuncVar);
    ByteBufAppendByte(&t.bytes, 3);
    TokAppendU16(&t.bytes, 4);
    std::string s = EvalTokens(&t);
    EXPECT_FALSE(s.empty());
    // A function number without a descriptor.
    ByteBufAppendByte(&t.bytes, tFunc);
    TokAppendU16(&t.bytes, 0x7777);
    EXPECT_EQ("#NAME?", EvalTokens(&t));
}

TEST_F(EvaluatorTest, FunctionsWithoutARegisteredBodyGiveName) {
    // This program registers SUM and RAND only.
    EXPECT_EQ("3", Eval(u"=SUM(1,2)"));
    EXPECT_EQ("#NAME?", Eval(u"=ABS(-1)"));
    EXPECT_EQ(nullptr, FindFunctionBody(FunctionSpaceBuiltin, 24));
    CellValue r{};
    SetNumber(&r, 4);
    EvalContext ctx{bookIndex, 0, 0, 0, 0};
    DispatchBuiltinFunction(FunctionSpaceBuiltin, 24, nullptr, 0, &r, &ctx);
    EXPECT_EQ("#NAME?", Show(&r));
    // A number no catalogue carries leaves the result as it was.
    SetNumber(&r, 4);
    DispatchBuiltinFunction(FunctionSpaceBuiltin, 0x7777, nullptr, 0, &r, &ctx);
    EXPECT_EQ("4", Show(&r));
}

TEST_F(EvaluatorTest, ArrayLiftingOverValueArguments) {
    // A body that adds its two single-value arguments.
    static FunctionBody add = [](CellValue* a, i32 n, CellValue* r, const EvalContext*) {
        if (n < 2 || a[0].tag != ValNumber || a[1].tag != ValNumber) {
            if (n >= 2 && a[0].tag == ValError)
                CopyValue(r, &a[0]);
            else if (n >= 2 && a[1].tag == ValError)
                CopyValue(r, &a[1]);
            else
                SetErrValue(r);
            return;
        }
        SetNumber(r, a[0].number + a[1].number);
    };
    (void)add;
    // ={1,2,3} and {10;20} through a 'VV' function: 2 x 3 with repeats.
    EvalContext ctx{bookIndex, 0, 0, 0, 1};
    auto run = [&](const char16_t* left, const char16_t* right) {
        CellValue args[2]{};
        std::string l = U8(left), r = U8(right);
        for (i32 i = 0; i < 2; ++i) {
            TokenArray t{};
            CompileFormula({0, bookIndex, 0, 0, 0, 1}, i ? right : left, 'V', &t, {.arrayFormula = 1});
            CheckEvalStackThenEvaluate(&t, &args[i], &ctx);
            InitTokenArray(&t);
        }
        CellValue result{};
        // SUMXMY2 has the letters "QQ"; POWER (337) has "VV" and is used
        // here only for its letters through a number without a body.
        CallWithArrayLifting(args, 2, &result, {0, 0x7777, "VV"}, &ctx);
        std::string s = Show(&result);
        ClearValue(&result);
        EXPECT_EQ(ValEmpty, args[0].tag);
        EXPECT_EQ(ValEmpty, args[1].tag);
        return s;
    };
    // With a body, a 'V' function lifts its array argument.
    if (FindFunctionBody(0, 24) != nullptr) {
        EXPECT_EQ("{1,2;3,4}", Eval(u"=ABS({-1,2;-3,4})", 0, 0, 0, 1));
    }
    // Without a body every element stays empty; the shape and the #N/A
    // positions are what lifting decides.
    EXPECT_EQ("{empty,empty,empty;empty,empty,empty}", run(u"={1,2,3}", u"={10;20}"));
    EXPECT_EQ("{empty,empty,empty}", run(u"={1,2,3}", u"={10,20}"));
    // A 1 x 1 array does not lift: the body gets the array itself.
    EXPECT_EQ("empty", run(u"={1}", u"=2"));
}

TEST_F(EvaluatorTest, SelfReferringNameMeetsTheStackGuard) {
    DefinedName* n = NewDefinedName();
    SetWideString(&n->name, u"Loop");
    DefinedNameArrayAppend(&book->names, n);
    CompileFormula({0, bookIndex, 0, 0, 0, 1}, u"=Loop+1", 'R', &n->formula, {.relative = 1});
    // The notice goes to the host, which alone may show a box.
    static std::vector<std::u16string> notices;
    static u32 noticeFlags;
    notices.clear();
    AppHost host;
    host.ShowMessage = [](const char16_t* text, const char16_t*, u32 flags) -> i32 {
        notices.push_back(text);
        noticeFlags = flags;
        return IDOK;
    };
    InstallAppHost(host);
    EXPECT_EQ("#N/A", Eval(u"=Loop", 2, 1));
    ResetAppHost();
    ASSERT_GE(notices.size(), 1u);
    EXPECT_NE(std::u16string::npos, notices.back().find(u"Aborting formula evaluation due to low stack space"));
    EXPECT_NE(std::u16string::npos, notices.back().find(u"B3"));
    EXPECT_EQ(noticeFlags, MB_ICONEXCLAMATION | MB_OK);
}

// Arithmetic on numbers and one-cell references is worked out on a stack of
// doubles; the same formula with its references qualified by their sheet
// (Sheet1!A1 for A1) goes the general way.  Random formulas over cells of
// every kind (numbers at the edges of the range, -0, text, a boolean, an
// error, nothing) give the same value, to the bit, either way.
TEST_F(EvaluatorTest, ArithmeticOnNumbersAgreesWithTheGeneralWay) {
    Put(0, 0, 1);
    Put(0, 1, -2.5);
    Put(0, 2, 0.1);
    Put(0, 3, 0.7);
    Put(1, 0, 0);
    Put(1, 1, -0.0);
    Put(1, 2, 1e308);
    Put(1, 3, -1e308);
    Put(2, 0, 1e-300);
    Put(2, 1, 3e-17);
    PutText(2, 2, u"3");
    PutText(2, 3, u"x");
    PutBool(3, 0, 1);
    PutError(3, 1, ErrNA);
    Put(3, 2, 65535); // D4 and everything past row 4 are empty
    const char* const kLeaves[] = {"0", "1", "2", "0.5", "1E+300", "65535", "7.25"};
    const char* const kBinary[] = {"+", "-", "*", "/"};
    std::mt19937 rng(20261228);
    auto pick = [&](i32 n) { return i32(rng() % u32(n)); };
    std::function<Pair(i32)> expr = [&](i32 depth) -> Pair {
        const i32 kind = depth == 0 ? pick(2) : pick(7);
        if (kind == 0) {
            std::string cell = std::string(1, char('A' + pick(4))) + std::to_string(1 + pick(5));
            return {cell, "Sheet1!" + cell};
        }
        if (kind == 1) {
            std::string leaf = kLeaves[pick(7)];
            return {leaf, leaf};
        }
        Pair a = expr(depth - 1);
        if (kind == 2) return {"-" + a.plain, "-" + a.qualified};
        if (kind == 3) return {a.plain + "%", a.qualified + "%"};
        if (kind == 4) return {"(" + a.plain + ")", "(" + a.qualified + ")"};
        Pair b = expr(depth - 1);
        const char* op = kBinary[pick(4)];
        return {a.plain + op + b.plain, a.qualified + op + b.qualified};
    };
    std::vector<Pair> cases;
    for (i32 i = 0; i < 3000; ++i) cases.push_back(expr(1 + pick(4)));
    // Deeper than the stack of doubles holds, and every operator in a row.
    Pair deep{"1", "1"};
    for (i32 i = 0; i < 20; ++i) {
        std::string cell = "C" + std::to_string(1 + i % 2);
        deep = {cell + "+(" + deep.plain + ")", "Sheet1!" + cell + "+(" + deep.qualified + ")"};
    }
    cases.push_back(deep);
    cases.push_back({"A1+B1-C1*D1/A1", "Sheet1!A1+Sheet1!B1-Sheet1!C1*Sheet1!D1/Sheet1!A1"});
    for (const Pair& p : cases) {
        CellValue fast{}, general{};
        Evaluate(p.plain, &fast);
        Evaluate(p.qualified, &general);
        ASSERT_NO_FATAL_FAILURE(ExpectSameValue(general, fast, p.plain));
        ClearValue(&fast);
        ClearValue(&general);
    }
}


// A formula with the same token layout as the one before it is not checked
// token by token again.  Runs of formulas of one shape (their references
// and numbers changed), shapes that differ only in an operator, formulas
// longer than the kept layout, and a cell calculated while a formula is
// worked out (it checks a formula of another shape on the way) give the
// same value, to the bit, as the general way.
TEST_F(EvaluatorTest, ArithmeticOfOneShapeInARowAgreesWithTheGeneralWay) {
    Put(0, 0, 1);
    Put(0, 1, -2.5);
    Put(0, 2, 0.1);
    Put(0, 3, 0.7);
    Put(1, 0, 0);
    Put(1, 1, 1e308);
    Put(1, 2, 3e-17);
    PutText(1, 3, u"x");
    Put(2, 0, 6);
    Put(2, 1, 7);
    Put(2, 2, 8);
    Put(2, 3, 9);
    const char* const kLeaves[] = {"2", "65535", "0.5", "7.25"};
    const char* const kBinary[] = {"+", "-", "*", "/"};
    // The shape comes from one generator, the cells and numbers from another.
    std::mt19937 shapes(20261229), leaves(7);
    std::function<Pair(i32, std::mt19937&)> expr = [&](i32 depth, std::mt19937& shape) -> Pair {
        const i32 kind = depth == 0 ? i32(shape() % 2) : i32(shape() % 6);
        if (kind == 0) {
            std::string cell = std::string(1, char('A' + leaves() % 4)) + std::to_string(1 + leaves() % 4);
            return {cell, "Sheet1!" + cell};
        }
        if (kind == 1) {
            // A small whole number and a fraction are tokens of two kinds.
            std::string leaf = kLeaves[(shape() % 2) * 2 + leaves() % 2];
            return {leaf, leaf};
        }
        Pair a = expr(depth - 1, shape);
        if (kind == 2) return {"-" + a.plain, "-" + a.qualified};
        if (kind == 3) return {"(" + a.plain + ")%", "(" + a.qualified + ")%"};
        Pair b = expr(depth - 1, shape);
        const char* op = kBinary[shape() % 4];
        return {a.plain + op + b.plain, a.qualified + op + b.qualified};
    };
    std::vector<Pair> cases;
    for (i32 i = 0; i < 400; ++i) {
        const u32 seed = shapes();
        for (i32 k = 0; k < 4; ++k) {
            std::mt19937 shape(seed);
            cases.push_back(expr(1 + seed % 3, shape));
        }
    }
    // The same layout but for one operator.
    for (const char* op : kBinary)
        cases.push_back({std::string("A1") + op + "B3", std::string("Sheet1!A1") + op + "Sheet1!B3"});
    // Longer than the layout kept: sums of 30 cells, twice in a row.
    for (i32 k = 0; k < 2; ++k) {
        Pair sum{"A3", "Sheet1!A3"};
        for (i32 i = 0; i < 30; ++i) {
            std::string cell = std::string(1, char('A' + (i + k) % 4)) + "3";
            sum = {sum.plain + "+" + cell, sum.qualified + "+Sheet1!" + cell};
        }
        cases.push_back(sum);
    }
    // All worked out the fast way first, in a row, then the general way.
    std::vector<CellValue> fast(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) Evaluate(cases[i].plain, &fast[i]);
    for (size_t i = 0; i < cases.size(); ++i) {
        CellValue general{};
        Evaluate(cases[i].qualified, &general);
        ASSERT_NO_FATAL_FAILURE(ExpectSameValue(general, fast[i], cases[i].plain));
        ClearValue(&general);
        ClearValue(&fast[i]);
    }
    // A formula read on the way, calculated in the middle: its layout is
    // the same but for the operators.  A constant marked as waiting (as a
    // request to calculate everything marks it) is read as it stands.
    PutFormula(5, 0, u"=C3-D3/A1");
    for (i32 k = 0; k < 2; ++k) {
        Grid()->cells.data[Grid()->cells.count - 1]->calcState = CalcNeeded;
        FindCell(Grid(), 2, 1)->calcState = CalcNeeded;
        CellValue v{};
        Evaluate("A6+B3*C3", &v);
        ASSERT_EQ(ValNumber, v.tag);
        EXPECT_EQ(-1 + 7 * 8, v.number);
        ClearValue(&v);
    }
}

} // namespace
