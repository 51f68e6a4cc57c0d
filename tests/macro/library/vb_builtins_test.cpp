/*
 * Checks how a keyword word reaches its built-in handler and what happens when it cannot.
 * BuiltinKeywordDispatch returns 0 for a word that is not a built-in and 1 when it has handled
 * one, and Run reports the error number raised on the way. The argument tests cover wrong counts
 * and named arguments. The last tests go below the dispatcher, to the numeric and text helpers and
 * to the handler table itself.
 */
#include <cmath>

#include "tests/macro/library/vb_fixture.h"

namespace {

using VbDispatch = VbFixture;

// A keyword that is recognised but has no implementation raises 5 whatever its usual arguments
// are. That differs from a word that is no built-in at all, for which the dispatcher returns 0.
TEST_F(VbDispatch, KnownKeywordsWithoutABodyRaiseFive) {
    for (const char16_t* keyword : {u"CDec", u"CreateObject", u"SendKeys", u"MidB$", u"Add", u"Item", u"LenB"}) {
        SCOPED_TRACE(Narrow(keyword));
        EXPECT_EQ(Run(keyword, {Str(u"a"), Int(1)}), 5);
    }
}

// These words name members, so the call fails for want of an object (424) even though an argument
// was given.
TEST_F(VbDispatch, MemberKeywordsWithoutAnObjectRaise424) {
    for (const char16_t* keyword : {u"And", u"Width", u"Close", u"Text", u"Xor"}) {
        SCOPED_TRACE(Narrow(keyword));
        EXPECT_EQ(Run(keyword, {Int(1)}), 424);
    }
}

TEST_F(VbDispatch, MissingPushesItself) {
    // Calls the dispatcher directly, so the stack has to be emptied by hand for the count below to
    // mean something.
    MacroTokenArrayClear(&context->stack, 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(u"Missing")), 1);
    ASSERT_EQ(context->stack.count, 1);
    EXPECT_EQ(context->stack.data[0], MacroTypeMissing);
    EXPECT_EQ(Run(u"Missing", {}), 0);
    EXPECT_EQ(ResultHandle(), MacroTypeMissing);
    // Still one entry: the word pushed by the direct call above is gone and only Run's own result
    // is left.
    EXPECT_EQ(context->stack.count, 1);
}

// A return of 0 covers statement words, type names, opcodes and member tokens alike. Nothing is
// raised for them.
TEST_F(VbDispatch, StatementAndTypeKeywordsAreNoBuiltins) {
    for (const char16_t* keyword : {u"Dim", u"Integer", u"VB_Name", u"VbMsgBoxStyle", u"Then"})
        EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(keyword)), 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, MacroOpcodeWord(OpIf)), 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, MakeMacroToken(TokMember, 5)), 0);
}

// Too few arguments give the same error as too many: Sgn needs one, and Choose needs at least one
// choice after its index.
TEST_F(VbDispatch, OneArgumentTooManyRaises450) {
    EXPECT_EQ(Run(u"Chr", {Int(65), Int(1)}), 450);
    EXPECT_EQ(Run(u"Sgn", {}), 450);
    EXPECT_EQ(Run(u"Choose", {Int(1)}), 450);
}

TEST_F(VbDispatch, NamedArgumentsReachTheirParameter) {
    // The name must be interned in the running module, because the argument carries it as a
    // user-name token and not as text.
    MacroToken name = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, u"length")));
    MacroToken named = Temp(MacroTypeNamedArg, MacroTypeNamedArg);
    // A named argument packs two tokens in one variable: the name in the low half and the value in
    // the high half. The value is stored as the token Int(2) returns, not as the plain number 2.
    SetMacroInt32(Var(named), i32(name));
    SetMacroInt32High(Var(named), i32(Int(2)));
    EXPECT_EQ(Run(u"Mid", {Str(u"abcdef"), Int(3), named}), 0);
    // Start 3, counted from 1, and length 2 take "cd" out of "abcdef".
    EXPECT_EQ(Text(), u"cd");
    // The conversions' parameters cannot be named.
    MacroToken unnamed = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, u"x")));
    MacroToken bad = Temp(MacroTypeNamedArg, MacroTypeNamedArg);
    SetMacroInt32(Var(bad), i32(unnamed));
    SetMacroInt32High(Var(bad), i32(Int(2)));
    EXPECT_EQ(Run(u"CInt", {bad}), 448);
    // The rejected call leaves no argument behind.
    EXPECT_EQ(context->stack.count, 0);
}

TEST(VbHelpers, TruncationAndTheDollarForms) {
    EXPECT_EQ(MacroTruncToInt(-2.7), -2);
    // The 32-bit form keeps the low bits: 4294967297 is 2^32 + 1, which leaves 1. The 64-bit form
    // below clamps to its limits instead, and turns NaN into 0.
    EXPECT_EQ(MacroTruncToInt(4294967297.0), 1);
    EXPECT_EQ(MacroTruncToInt64(1e300), INT64_MAX);
    EXPECT_EQ(MacroTruncToInt64(-1e300), INT64_MIN);
    EXPECT_EQ(MacroTruncToInt64(NAN), 0);
    // Runs over the whole keyword table, so a new '$' keyword is covered without a change here.
    // back() relies on no keyword being empty.
    for (i32 i = 0; i < MacroKeywordCount; ++i) {
        std::u16string name = MacroKeywordTable[i];
        EXPECT_EQ(IsDollarKeyword(MakeMacroToken(TokKeyword, u32(i))), name.back() == u'$') << Narrow(name);
    }
    // An array and not a pointer to a literal, because ProperCaseText changes the text in place.
    // The wide space U+3000 starts a new word like an ordinary one, and in "1st" the digit counts
    // as the word's first character, so the 's' stays small.
    char16_t text[] = u"hELLO\u3000wORLD 1st";
    ProperCaseText(text);
    EXPECT_EQ(std::u16string(text), u"Hello\u3000World 1st");
}

TEST(VbTable, EveryBuiltinOfTheCatalogueHasAHandler) {
    // Each '$' form is listed beside its plain form because it is a keyword of its own. Members
    // such as Clear, Number and Raise are here too, since they go through the same table. Keywords
    // that raise 5 for want of a body, such as CDec, are left out.
    const char16_t* const catalogue[] = {
        u"Abs",
        u"Array",
        u"Asc",
        u"AscB",
        u"AscW",
        u"Atn",
        u"Beep",
        u"CBool",
        u"CByte",
        u"CCur",
        u"CDate",
        u"CDbl",
        u"ChDir",
        u"Choose",
        u"Chr",
        u"Chr$",
        u"ChrB",
        u"ChrB$",
        u"ChrW",
        u"ChrW$",
        u"CInt",
        u"Clear",
        u"CLng",
        u"CLngLng",
        u"CLngPtr",
        u"Command",
        u"Command$",
        u"Cos",
        u"Count",
        u"CSng",
        u"CStr",
        u"CurDir",
        u"CurDir$",
        u"CVar",
        u"CVDate",
        u"CVErr",
        u"Date",
        u"Date$",
        u"DateAdd",
        u"DateDiff",
        u"DatePart",
        u"DateSerial",
        u"DateValue",
        u"Day",
        u"DDB",
        u"Description",
        u"Dir",
        u"DoEvents",
        u"Environ",
        u"Environ$",
        u"EOF",
        u"Err",
        u"Error",
        u"Error$",
        u"Exp",
        u"False",
        u"FileAttr",
        u"FileCopy",
        u"FileDateTime",
        u"FileLen",
        u"Filter",
        u"Fix",
        u"Format",
        u"Format$",
        u"FormatCurrency",
        u"FormatDateTime",
        u"FormatNumber",
        u"FormatPercent",
        u"FreeFile",
        u"FV",
        u"GetAttr",
        u"Hex",
        u"Hex$",
        u"Hour",
        u"IIf",
        u"InputBox",
        u"InStr",
        u"InStrRev",
        u"Int",
        u"IPmt",
        u"IRR",
        u"IsArray",
        u"IsDate",
        u"IsEmpty",
        u"IsError",
        u"IsMissing",
        u"IsNull",
        u"IsNumeric",
        u"IsObject",
        u"Join",
        u"Kill",
        u"LBound",
        u"LCase",
        u"LCase$",
        u"Left",
        u"Left$",
        u"Len",
        u"Loc",
        u"LOF",
        u"Log",
        u"LTrim",
        u"LTrim$",
        u"Mid",
        u"Mid$",
        u"Minute",
        u"MIRR",
        u"MkDir",
        u"Month",
        u"MonthName",
        u"MsgBox",
        u"Nothing",
        u"Now",
        u"NPer",
        u"NPV",
        u"Number",
        u"Oct",
        u"Oct$",
        u"Partition",
        u"Pmt",
        u"PPmt",
        u"PV",
        u"QBColor",
        u"Raise",
        u"Randomize",
        u"Rate",
        u"Replace",
        u"RGB",
        u"Right",
        u"Right$",
        u"RmDir",
        u"Rnd",
        u"Round",
        u"RTrim",
        u"RTrim$",
        u"Second",
        u"Seek",
        u"SetAttr",
        u"Sgn",
        u"Shell",
        u"Sin",
        u"SLN",
        u"Space",
        u"Space$",
        u"Split",
        u"Sqr",
        u"Str",
        u"Str$",
        u"StrComp",
        u"StrConv",
        u"String",
        u"String$",
        u"StrReverse",
        u"Switch",
        u"SYD",
        u"Tan",
        u"Time",
        u"Time$",
        u"Timer",
        u"TimeSerial",
        u"TimeValue",
        u"Trim",
        u"Trim$",
        u"True",
        u"TypeName",
        u"UBound",
        u"UCase",
        u"UCase$",
        u"Val",
        u"VarType",
        u"Weekday",
        u"WeekdayName",
        u"Year",
    };
    for (const char16_t* name : catalogue) {
        SCOPED_TRACE(Narrow(name));
        const MacroBuiltinRow* row = FindMacroBuiltin(MacroTokenOperand(VbFixture::KeywordWord(name)));
        // Fatal, because the row is dereferenced just below.
        ASSERT_NE(row, nullptr);
        // A row may supply either kind of handler. The placeholder MacroNotImplemented is a
        // non-null plain handler, so it would pass this line and has to be ruled out separately.
        EXPECT_TRUE(row->plain != nullptr || row->paired != nullptr);
        EXPECT_NE(row->plain, &MacroNotImplemented);
    }
}

} // namespace
