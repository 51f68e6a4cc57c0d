/*
 * Calls built-ins through the keyword dispatcher, without compiling a macro, and checks what comes
 * back. The fixture's Run gives the error number raised, or 0 when the call went through, and the
 * result is then read with Text or ResultHandle. Calling BuiltinKeywordDispatch directly shows the
 * other answer: 1 for a word it handled and 0 for one that is no built-in. The last test needs no
 * context and checks helper functions alone.
 */
#include <cmath>

#include "tests/macro/vb_fixture.h"

namespace {

using VbDispatch = VbFixture;

// Error 5 is Visual Basic's "Invalid procedure call or argument". These words are recognised and
// refused, unlike the statement keywords below, for which the dispatcher returns 0.
TEST_F(VbDispatch, KnownKeywordsWithoutABodyRaiseFive) {
    for (const char16_t* keyword : {u"CDec", u"CreateObject", u"SendKeys", u"MidB$", u"Add", u"Item", u"LenB"}) {
        SCOPED_TRACE(Narrow(keyword));
        EXPECT_EQ(Run(keyword, {Str(u"a"), Int(1)}), 5);
    }
}

TEST_F(VbDispatch, MemberKeywordsWithoutAnObjectRaise424) {
    for (const char16_t* keyword : {u"And", u"Width", u"Close", u"Text", u"Xor"}) {
        SCOPED_TRACE(Narrow(keyword));
        EXPECT_EQ(Run(keyword, {Int(1)}), 424);
    }
}

TEST_F(VbDispatch, MissingPushesItself) {
    // Nothing is pushed before the direct call, not even an argument count, so the one entry found
    // afterwards is the marker itself.
    MacroTokenArrayClear(&context->stack, 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(u"Missing")), 1);
    ASSERT_EQ(context->stack.count, 1);
    EXPECT_EQ(context->stack.data[0], MacroTypeMissing);
    EXPECT_EQ(Run(u"Missing", {}), 0);
    EXPECT_EQ(ResultHandle(), MacroTypeMissing);
    EXPECT_EQ(context->stack.count, 1);
}

TEST_F(VbDispatch, StatementAndTypeKeywordsAreNoBuiltins) {
    for (const char16_t* keyword : {u"Dim", u"Integer", u"VB_Name", u"VbMsgBoxStyle", u"Then"})
        EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(keyword)), 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, MacroOpcodeWord(OpIf)), 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, MakeMacroToken(TokMember, 5)), 0);
}

// Error 450 covers both directions: Chr gets one argument too many, Sgn gets none, and Choose gets
// an index without a choice.
TEST_F(VbDispatch, OneArgumentTooManyRaises450) {
    EXPECT_EQ(Run(u"Chr", {Int(65), Int(1)}), 450);
    EXPECT_EQ(Run(u"Sgn", {}), 450);
    EXPECT_EQ(Run(u"Choose", {Int(1)}), 450);
}

TEST_F(VbDispatch, NamedArgumentsReachTheirParameter) {
    MacroToken name = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, u"length")));
    // A named argument is one temporary holding two handles: the parameter's name in the low half
    // and the value in the high half. Here length is 2, so Mid takes two characters from position
    // 3 of "abcdef".
    MacroToken named = Temp(MacroTypeNamedArg, MacroTypeNamedArg);
    SetMacroInt32(Var(named), i32(name));
    SetMacroInt32High(Var(named), i32(Int(2)));
    EXPECT_EQ(Run(u"Mid", {Str(u"abcdef"), Int(3), named}), 0);
    EXPECT_EQ(Text(), u"cd");
    // The conversions' parameters cannot be named.
    MacroToken unnamed = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, u"x")));
    MacroToken bad = Temp(MacroTypeNamedArg, MacroTypeNamedArg);
    SetMacroInt32(Var(bad), i32(unnamed));
    SetMacroInt32High(Var(bad), i32(Int(2)));
    EXPECT_EQ(Run(u"CInt", {bad}), 448);
    EXPECT_EQ(context->stack.count, 0);
}

TEST(VbHelpers, TruncationAndTheDollarForms) {
    EXPECT_EQ(MacroTruncToInt(-2.7), -2);
    // 4294967297 is 2^32 + 1, and the 32-bit form keeps the low 32 bits, giving 1. The 64-bit form
    // clamps to its range instead.
    EXPECT_EQ(MacroTruncToInt(4294967297.0), 1);
    EXPECT_EQ(MacroTruncToInt64(1e300), INT64_MAX);
    EXPECT_EQ(MacroTruncToInt64(-1e300), INT64_MIN);
    EXPECT_EQ(MacroTruncToInt64(NAN), 0);
    for (i32 i = 0; i < MacroKeywordCount; ++i) {
        std::u16string name = MacroKeywordTable[i];
        EXPECT_EQ(IsDollarKeyword(MakeMacroToken(TokKeyword, u32(i))), name.back() == u'$') << Narrow(name);
    }
    // The ideographic space U+3000 separates words too. In "1st" the digit is the word's first
    // character, so the s stays small.
    char16_t text[] = u"hELLO\u3000wORLD 1st";
    ProperCaseText(text);
    EXPECT_EQ(std::u16string(text), u"Hello\u3000World 1st");
}

}  // namespace
