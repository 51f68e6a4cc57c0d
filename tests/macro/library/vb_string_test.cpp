/*
 * Checks the string built-ins in two ways: a table of calls with the text each should give, and
 * single tests for declared types, errors, module options, named arguments and arrays. Both push
 * the handles and the count word on an emptied stack, dispatch the keyword and read the one
 * result. Where a call gives no compare mode, some built-ins follow the module's option flags,
 * which start fresh in each test.
 */
#include "tests/macro/library/vb_fixture.h"

namespace {

using VbString = VbFixture;

// The texts member only refers to its list, which lives as long as the table it was written in, so
// a case is passed by reference and not kept beyond the table.
struct TextCase {
    const char16_t* keyword;
    std::initializer_list<const char16_t*> texts; // string literals; "#n" an integer literal n
    const char16_t* expected;
};

class VbStringTable : public VbFixture {
  protected:
    void RunCase(const TextCase& c) {
        SCOPED_TRACE(Narrow(c.keyword) + " -> " + Narrow(c.expected));
        // Room for six arguments; the longest row uses five.
        MacroToken handles[6];
        i32 n = 0;
        // "#5" becomes the integer literal 5, "#-1" becomes -1. A text that itself begins with "#"
        // can therefore not be written in the table. An empty text falls through to Str.
        for (const char16_t* t : c.texts) handles[n++] = t[0] == u'#' ? Int(std::stoi(Narrow(t + 1))) : Str(t);
        context->pendingError = 0;
        // Does by hand what Run does, because an initializer list cannot be filled at run time.
        // The stackBefore of Result is still 0, which matches the cleared stack.
        MacroTokenArrayClear(&context->stack, 0);
        for (i32 i = 0; i < n; ++i) MacroTokenArrayAppend(&context->stack, handles[i]);
        MacroTokenArrayAppend(&context->stack, MacroCountWord(u32(n)));
        // A fatal failure leaves only this function, so the remaining rows of the table still run.
        ASSERT_EQ(BuiltinKeywordDispatch(context, KeywordWord(c.keyword)), 1);
        MacroVariable* v = Result();
        ASSERT_NE(v, nullptr);
        if (v->currentType == MacroTypeString) {
            const char16_t* t = GetMacroStringText(v);
            EXPECT_EQ(std::u16string(t ? t : u""), c.expected);
        } else {
            // A numeric result is compared as the text of its whole part, so the table can hold
            // numbers and strings alike.
            EXPECT_EQ(std::to_string(i64(Number())), Narrow(c.expected));
        }
    }
};

TEST_F(VbStringTable, CuttingSearchingAndChanging) {
    // Positions count from 1: Mid raises a start of 0 to 1, and a negative length gives an empty
    // text. Trim removes spaces but keeps tabs. A number in front of InStr's texts is the start,
    // and an empty search text is found right there. InStrRev from 4 skips the "bc" at 5, since it
    // would end beyond the start, and finds the one at 2. Binary StrComp puts "a" (97) after "B"
    // (66); text mode reverses that.
    const TextCase cases[] = {
        {u"Left", {u"abc", u"#5"}, u"abc"},
        {u"Left", {u"abc", u"#-1"}, u""},
        {u"Right", {u"abc", u"#2"}, u"bc"},
        {u"Mid", {u"abc", u"#0", u"#2"}, u"ab"},
        {u"Mid", {u"abc", u"#5"}, u""},
        {u"Mid$", {u"abcdef", u"#3"}, u"cdef"},
        {u"Mid", {u"abcdef", u"#2", u"#-3"}, u""},
        {u"Trim", {u"\ta "}, u"\ta"},
        {u"LTrim", {u"  a  "}, u"a  "},
        {u"RTrim", {u"  a  "}, u"  a"},
        {u"Len", {u"#12345"}, u"5"},
        {u"InStr", {u"abcabc", u"c"}, u"3"},
        {u"InStr", {u"#4", u"abcabc", u"c"}, u"6"},
        {u"InStr", {u"#1", u"ABC", u"b", u"#1"}, u"2"},
        {u"InStr", {u"#1", u"ABC", u"b", u"#0"}, u"0"},
        {u"InStr", {u"#2", u"abc", u""}, u"2"},
        {u"InStr", {u"#9", u"abc", u"c"}, u"0"},
        {u"InStrRev", {u"abcabc", u"bc"}, u"5"},
        {u"InStrRev", {u"abcabc", u"bc", u"#4"}, u"2"},
        {u"InStrRev", {u"abcabc", u"BC", u"#-1", u"#1"}, u"5"},
        {u"InStrRev", {u"abcabc", u"BC"}, u"0"},
        {u"StrComp", {u"a", u"B"}, u"1"},
        {u"StrComp", {u"a", u"B", u"#1"}, u"-1"},
        {u"StrComp", {u"abc", u"abc"}, u"0"},
        {u"LCase", {u"AbC"}, u"abc"},
        {u"UCase$", {u"AbC"}, u"ABC"},
        {u"StrConv", {u"hELLO wORLD\tx", u"#3"}, u"Hello World\tX"},
        {u"StrConv", {u"abc", u"#1"}, u"ABC"},
        {u"Replace", {u"aaa", u"aa", u"b"}, u"ba"},
        {u"Replace", {u"aaa", u"a", u"xy", u"#1", u"#1"}, u"xyxyxy"},
        {u"Replace", {u"abc", u"", u"x"}, u"abc"},
        {u"Replace", {u"", u"a", u"x"}, u""},
        {u"StrReverse", {u"abc"}, u"cba"},
        {u"Space", {u"#3"}, u"   "},
        {u"Space$", {u"#-2"}, u""},
        {u"String", {u"#3", u"#65"}, u"AAA"},
        {u"String$", {u"#3", u"xyz"}, u"xxx"},
        {u"String", {u"#3", u""}, u""},
        {u"String", {u"#2", u"#321"}, u"AA"},
        {u"Chr", {u"#65"}, u"A"},
        {u"Chr", {u"#9"}, u"\t"},
        {u"ChrW", {u"#-1"}, u"\uFFFF"},
        {u"Asc", {u"AB"}, u"65"},
        {u"AscW", {u"\u8000"}, u"-32768"},
    };
    // Character codes wrap at their width: String takes 321 as 321 - 256 = 65, an "A", ChrW takes
    // -1 as 0xFFFF, and AscW returns 0x8000 as the signed -32768.
    for (const TextCase& c : cases) RunCase(c);
}

TEST_F(VbString, PairsChooseTheirResultType) {
    EXPECT_EQ(Run(u"Chr", {Int(65)}), 0);
    // The "$" changes the declared type only; the value is a String either way. Replace is
    // declared String without any "$".
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Run(u"Chr$", {Int(65)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeString);
    EXPECT_EQ(Text(), u"A");
    // Left and Left$ are both Variants.
    EXPECT_EQ(Run(u"Left$", {Str(u"ab"), Int(1)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Run(u"Replace", {Str(u"ab"), Str(u"a"), Str(u"b")}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeString);
}

TEST_F(VbString, BadArguments) {
    // The handles are made while the table is built, and Run clears only the stack, so the locals
    // among them are still there when their row is reached. ChrW refuses -32768 and 65536, though
    // the table above shows it taking -1.
    struct Case {
        const char16_t* keyword;
        std::initializer_list<MacroToken> args;
        i32 error;
    } cases[] = {
        {u"Chr", {Int(256)}, 5},
        {u"ChrB", {Int(256)}, 6},
        {u"ChrW", {Int(65536)}, 5},
        {u"ChrW", {Int(-32768)}, 5},
        {u"Asc", {Str(u"")}, 5},
        {u"AscW", {Str(u"")}, 5},
        {u"StrConv", {Str(u"a"), Int(4)}, 5},
        {u"Chr", {Int(65), Int(66)}, 450},
        {u"Left", {Str(u"a")}, 450},
        {u"InStr", {Int(0), Str(u"a"), Str(u"a")}, 5},
        {u"Space", {Str(u"x")}, 13},
        {u"Space", {Int(2000000000)}, 7},
        {u"String", {Int(3), Local(MacroTypeVariant, MacroTypeNull)}, 13},
        {u"Join", {Str(u"a")}, 13},
        {u"Filter", {LocalDouble(1), Str(u"a")}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.keyword));
        EXPECT_EQ(Run(c.keyword, c.args), c.error);
        // Nothing is pushed; after 450 the arguments wait for the clean-up.
        EXPECT_EQ(context->stack.count, c.error == 450 ? i32(c.args.size()) : 0);
    }
}

TEST_F(VbString, OptionCompareTextGovernsTheModuleComparison) {
    module->optionFlags |= MacroOptionCompareText | MacroOptionCompareGiven;
    // With a binary comparison this search would give 0; the module's text option finds the "B" at
    // 2 without a Compare argument.
    EXPECT_EQ(Run(u"InStr", {Str(u"ABC"), Str(u"b")}), 0);
    EXPECT_EQ(Number(), 2);
    EXPECT_EQ(Run(u"StrComp", {Str(u"a"), Str(u"A")}), 0);
    EXPECT_EQ(Number(), 0);
    // InStrRev's Compare defaults to binary, not to the module's.
    EXPECT_EQ(Run(u"InStrRev", {Str(u"ABC"), Str(u"b")}), 0);
    EXPECT_EQ(Number(), 0);
}

TEST_F(VbString, NamedArguments) {
    // A named argument is one temporary holding two words: the name token in the low 32 bits and
    // the value's handle in the high 32. The call sees a single handle and counts it as one
    // argument.
    auto named = [&](const char16_t* name, MacroToken value) {
        MacroToken word = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, name)));
        MacroToken h = Temp(MacroTypeNamedArg, MacroTypeNamedArg);
        SetMacroInt32(Var(h), i32(word));
        SetMacroInt32High(Var(h), i32(value));
        return h;
    };
    // A named String2 binds the first of the two String2 parameters.
    EXPECT_EQ(Run(u"StrComp", {named(u"string2", Str(u"b")), named(u"Compare", Int(1))}), 0);
    EXPECT_EQ(Number(), 1);
    // The positional "a" already fills the first parameter, the one the name String2 binds to, so
    // naming it raises 448.
    EXPECT_EQ(Run(u"StrComp", {Str(u"a"), named(u"String2", Str(u"b"))}), 448);
    // The name reaches the third parameter directly and gives the same 2 as the positional start
    // of 4 in the table.
    EXPECT_EQ(Run(u"InStrRev", {Str(u"abcabc"), Str(u"bc"), named(u"Start", Int(4))}), 0);
    EXPECT_EQ(Number(), 2);
}

TEST_F(VbString, SplitMakesADynamicArrayFromZero) {
    EXPECT_EQ(Run(u"Split", {Str(u"a,b,,c"), Str(u",")}), 0);
    MacroVariable* v = Result();
    EXPECT_EQ(GetArrayState(v), MacroDynamicArray);
    EXPECT_EQ(v->currentType, MacroTypeString);
    EXPECT_EQ(v->lowerBounds.data[0], 0);
    // Bounds are inclusive, so four parts run from 0 to 3. Two delimiters in a row leave an empty
    // part between them.
    EXPECT_EQ(v->upperBounds.data[0], 3);
    EXPECT_EQ(Elements(), u"a|b||c");

    EXPECT_EQ(Run(u"Split", {Str(u"a b")}), 0);
    EXPECT_EQ(Elements(), u"a b");
    // Splitting an empty text gives one element, not an array without elements.
    EXPECT_EQ(Run(u"Split", {Str(u""), Str(u",")}), 0);
    EXPECT_EQ(Result()->elements.count, 1);
    // The delimiter is matched as a whole, and one at the very end adds an empty last part.
    EXPECT_EQ(Run(u"Split", {Str(u"a<>b<>"), Str(u"<>")}), 0);
    EXPECT_EQ(Elements(), u"a|b|");
}

TEST_F(VbString, JoinReadsEveryElementAsAValue) {
    // Numbers and Booleans are turned into text first, True as TRUE. Without a delimiter argument
    // a space is used; an explicit empty one, as in the last call, joins with nothing between.
    EXPECT_EQ(Run(u"Join", {LocalArray({N(1), S(u"x"), B(true)})}), 0);
    EXPECT_EQ(Text(), u"1 x TRUE");
    EXPECT_EQ(Run(u"Join", {LocalArray({N(1.5), S(u"x")}), Str(u"--")}), 0);
    EXPECT_EQ(Text(), u"1.5--x");
    EXPECT_EQ(Run(u"Join", {LocalArray({S(u"a"), S(u"b")}), Str(u"")}), 0);
    EXPECT_EQ(Text(), u"ab");
}

TEST_F(VbString, FilterKeepsTheElementsWhoseAnswerMatchesInclude) {
    // One local array serves all four calls, since Run drops only the handle from the stack and
    // not the variable.
    MacroToken source = LocalArray({S(u"apple"), S(u"Banana"), N(5), S(u"cherry")});
    EXPECT_EQ(Run(u"Filter", {source, Str(u"an")}), 0);
    EXPECT_EQ(Elements(), u"Banana");
    // Include is given as the text "True" and still works as a Boolean. The 1 selects text
    // comparison, without which "AN" would not match "Banana".
    EXPECT_EQ(Run(u"Filter", {source, Str(u"AN"), Str(u"True"), Int(1)}), 0);
    EXPECT_EQ(Elements(), u"Banana");
    // Non-text elements never contain the match.
    EXPECT_EQ(Run(u"Filter", {source, Str(u"an"), Str(u"False")}), 0);
    // The number 5 is kept and stays a number, which is why Elements shows "?" for it.
    EXPECT_EQ(Elements(), u"apple|?|cherry");
    EXPECT_EQ(Run(u"Filter", {source, Str(u"zz")}), 0);
    MacroVariable* none = Result();
    // With no match the result is a fixed array with upper bound -1 and no elements, unlike the
    // dynamic array Split returns, so callers can still read its bounds.
    EXPECT_EQ(GetArrayState(none), MacroFixedArray);
    EXPECT_EQ(none->upperBounds.data[0], -1);
    EXPECT_EQ(none->elements.count, 0);
}

TEST_F(VbString, AscBReadsTheFirstByteOfTheCodePage) {
    EXPECT_EQ(Run(u"AscB", {Str(u"A")}), 0);
    // The byte is returned as an Integer, not as a Byte.
    EXPECT_EQ(Result()->currentType, MacroTypeInteger);
    EXPECT_EQ(Number(), 65);
}

} // namespace
