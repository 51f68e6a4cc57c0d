// Token scans over compiled formulas.
#include "model/tokenscan.h"

#include "compiler_fixture.h"
#include "model/definedname.h"

namespace {

class TokenScanTest : public FormulaFixture {
  protected:
    TokenArray t{};
    void TearDown() override {
        InitTokenArray(&t);
        FormulaFixture::TearDown();
    }
    const TokenArray* Of(const char16_t* text) {
        InitTokenArray(&t);
        CompileTo(&t, text);
        return &t;
    }
};

TEST_F(TokenScanTest, FunctionCalls) {
    TokenArray empty{};
    EXPECT_FALSE(TokensCallVolatileFn(&empty));
    EXPECT_EQ(TokensFirstIfArgCount(&empty), -1);
    EXPECT_TRUE(TokensCallSumOrSubtotal(Of(u"=SUM(A1)")));
    EXPECT_TRUE(TokensCallVolatileFn(Of(u"=1+NOW()")));
    EXPECT_FALSE(TokensCallVolatileFn(Of(u"=RANDARRAY(2)")));
    std::u16string longText = u"=\"" + std::u16string(300, u'x') + u"\"&SUBTOTAL(9,A1:A3)";
    EXPECT_TRUE(TokensCallSubtotal(Of(longText.c_str())));
    EXPECT_TRUE(TokensCallSubtotal(Of(u"=Total+SUBTOTAL(9,A1)")));
    EXPECT_TRUE(TokensCallVolatileOrSubtotal(Of(u"=SUBTOTAL(9,A1)")));
    EXPECT_TRUE(TokensCallHyperlink(Of(u"=HYPERLINK(\"x\")")));
    EXPECT_EQ(TokensFirstIfArgCount(Of(u"=IF(A1)")), 1);
    EXPECT_EQ(TokensFirstIfArgCount(Of(u"=IF(A1,1,2)")), 3);
    EXPECT_TRUE(TokensUseLateFunctionIds(Of(u"=EDATE(A1,1)")));
    EXPECT_FALSE(TokensUseLateFunctionIds(Of(u"=SUM(A1,1)")));
}

TEST_F(TokenScanTest, NamesAndBooks) {
    const TokenArray* f = Of(u"=1+AGGREGATE(9,4,A1:A3)");
    EXPECT_TRUE(TokensCallSubtotalOrAggregate(f, bookIndex));
    EXPECT_FALSE(TokensCallSubtotalOrAggregate(Of(u"=XLOOKUP(1,A1:A2,B1:B2)"), bookIndex));
    EXPECT_TRUE(TokensCallAddinName(Of(u"=SUM(1)"), bookIndex) == 0);
    f = Of(u"=Total*2");
    i32 total = DefinedNameArrayIndexOf(&book->names, -1, u"Total");
    EXPECT_TRUE(TokensReferToName(f, bookIndex, bookIndex, total));
    f = Of(u"=Sheet2!Local");
    i32 local = DefinedNameArrayIndexOf(&book->names, 1, u"Local");
    EXPECT_TRUE(TokensReferToName(f, bookIndex, bookIndex, local));
    EXPECT_FALSE(TokensReferToName(f, bookIndex, bookIndex, total));
    i32 open = -1, notOpen = -1;
    TokensFirstExternRef(Of(u"=[Gone.xls]S!A1+Sheet2!A1"), &open, &notOpen);
    EXPECT_EQ(open, 0);
    EXPECT_EQ(notOpen, 1);
    EXPECT_FALSE(IsMacroSheet3dRefFormula(Of(u"=Sheet2!A1"), bookIndex));
    EXPECT_TRUE(IsMacroSheet3dRefFormula(Of(u"=Macro1!A1"), bookIndex));
}

TEST_F(TokenScanTest, StringHoldsNul) {
    static const u8 withNul[] = {tStr, 3, 0, 'a', 0, 0, 0, 'b', 0};
    static const u8 without[] = {tStr, 2, 0, 'a', 0, 'b', 0};
    TokenArray a{};
    SetTokenArrayBytes(&a, withNul, sizeof withNul, nullptr, 0);
    EXPECT_TRUE(TokensStringHoldsNul(&a));
    SetTokenArrayBytes(&a, without, sizeof without, nullptr, 0);
    EXPECT_FALSE(TokensStringHoldsNul(&a));
    InitTokenArray(&a);
    u32 w = 5;
    ClearWord(&w);
    EXPECT_EQ(w, 0u);
    ClearWord(nullptr);
}

} // namespace
