// The macro lexer: one line into token words, with literals and user names
// interned in the module's pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/memory.h"
#include "macro/language/lexer.h"
#include "macro/language/vocab.h"

namespace {

// Turns single lines into token words and compares them with words built by hand. Literal and
// user-name words refer to pools of the module, so Lex and the helpers Int, Dbl, Str and User work
// on the same module: interning an equal value again gives the same word, whichever side came
// first. The helpers for keywords, built-in members and operators need no module. Since a helper
// can itself add a pool entry, tests that count entries compare only words that came out of Lex.
class MacroLexer : public ::testing::Test {
  protected:
    // A new module for each test means empty pools, which the exact counts in
    // RepeatedLiteralsShareOneWord depend on.
    void SetUp() override { module = NewMacroModule(); }
    void TearDown() override { FreeMacroModule(&module); }

    // Returns a copy so that the token array can be released here. The words stay meaningful
    // afterwards, because what they refer to lives in the module until TearDown.
    std::vector<MacroToken> Lex(const char16_t* line) {
        MacroTokenArray tokens{};
        // A failure is reported but does not stop the helper, so whatever words were produced are
        // still compared by the caller.
        EXPECT_EQ(TokenizeMacroLine(line, &tokens, module), 1);
        std::vector<MacroToken> out(tokens.data, tokens.data + tokens.count);
        MacroTokenArrayClear(&tokens, 1);
        return out;
    }

    // Interns the value if it is absent, so a wrong expectation does not fail here but yields a
    // word that differs from the lexed one.
    MacroToken Int(i32 v) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, v))); }
    MacroToken Dbl(double v) { return MakeMacroToken(TokDouble, u32(MacroInternDouble(module, v))); }
    MacroToken Str(const char16_t* s) { return MakeMacroToken(TokString, u32(MacroInternString(module, s))); }
    MacroToken User(const char16_t* s) { return MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, s))); }
    // The table index is the operand, looked up without regard to case, so expectations built this
    // way follow the table when keywords are added.
    static MacroToken Kw(const char16_t* s) {
        return MakeMacroToken(TokKeyword, u32(FindSortedStringNoCase(MacroKeywordTable, MacroKeywordCount, s)));
    }
    // Built-in names have their own table outside the module, which is why this helper can be
    // static.
    static MacroToken Member(const char16_t* s) { return MakeMacroToken(TokMember, u32(FindMacroIdentifier(s))); }
    static MacroToken Op(u32 op) { return MacroOperatorWord(op); }

    MacroModule* module = nullptr;
};

constexpr MacroToken Eol = MacroEndOfLine;

// The sign is taken by the lexer even after an operand: a-1 becomes the name a directly followed
// by the integer -1, with no operator between them. Whoever reads these words has to treat that
// pair as a subtraction. With a blank after the minus, the operator and a plain 1 come out.
TEST_F(MacroLexer, MinusBeforeADigitBelongsToTheNumber) {
    EXPECT_EQ(Lex(u"x = a-1"), (std::vector<MacroToken>{User(u"x"), Op(MacroOperatorEqual), User(u"a"), Int(-1), Eol}));
    EXPECT_EQ(Lex(u"x=-1"), (std::vector<MacroToken>{User(u"x"), Op(MacroOperatorEqual), Int(-1), Eol}));
    EXPECT_EQ(Lex(u"x = a - 1"), (std::vector<MacroToken>{User(u"x"), Op(MacroOperatorEqual), User(u"a"),
                                                          Op(MacroOperatorSubtract), Int(1), Eol}));
    // A full-width or katakana minus is a sign only before a digit.
    EXPECT_EQ(Lex(u"\uFF0D5 \u30FC7"), (std::vector<MacroToken>{Int(-5), Int(-7), Eol}));
    // Before a blank the full-width minus becomes punctuation carrying its own character code, not
    // the subtract operator.
    EXPECT_EQ(Lex(u"a \uFF0D b"), (std::vector<MacroToken>{User(u"a"), MacroPunctWord(0xFF0D), User(u"b"), Eol}));
}

// A type suffix is swallowed but does not choose the type: 10# stays an integer and 3000000000# is
// a double only because of its size.
TEST_F(MacroLexer, NumbersAndTheirSuffixes) {
    struct Row {
        const char16_t* text;
        i32 isDouble;
        // A double holds every 32-bit integer exactly, so one column serves both kinds of row.
        double value;
    };
    const Row rows[] = {
        {u"0", 0, 0},
        {u"10", 0, 10},
        {u"10%", 0, 10},
        {u"10&", 0, 10},
        {u"10#", 0, 10},
        {u"1.5", 1, 1.5},
        {u"1.5#", 1, 1.5},
        {u"1.5!", 1, 1.5},
        {u"1.", 1, 1.0},
        {u".5", 1, 0.5},
        {u"-.25", 1, -0.25},
        {u"-3.75", 1, -3.75},
        {u"2147483647", 0, 2147483647.0},
        {u"-2147483648", 0, -2147483648.0},
        // Beyond the 32-bit range a whole number is a double, not its low bits.
        {u"2147483648", 1, 2147483648.0},
        {u"-2147483649", 1, -2147483649.0},
        {u"3000000000#", 1, 3000000000.0},
        {u"4294967297", 1, 4294967297.0},
        {u"\uFF11\uFF12", 0, 12},
        {u"3\uFF0E5", 1, 3.5},
    };
    for (const Row& r : rows) {
        std::vector<MacroToken> t = Lex(r.text);
        // Two words, the number and the end of line, prove that the suffix was consumed and not
        // left behind as punctuation.
        ASSERT_EQ(t.size(), 2u) << (r.isDouble ? "double " : "integer ") << r.value;
        // Only the chosen side of the conditional is evaluated. This matters because converting
        // 3000000000 to i32 would be undefined.
        EXPECT_EQ(t[0], r.isDouble ? Dbl(r.value) : Int(i32(r.value))) << r.value;
        EXPECT_EQ(t[1], Eol);
    }
    // No exponent notation: 1E5 is 1 followed by the name E5; .5 takes no suffix.
    EXPECT_EQ(Lex(u"1E5"), (std::vector<MacroToken>{Int(1), User(u"E5"), Eol}));
    EXPECT_EQ(Lex(u".5#"), (std::vector<MacroToken>{Dbl(0.5), MacroPunctWord(u'#'), Eol}));
    // The suffix ends the first number, so the second 10 is a separate word equal to the first.
    EXPECT_EQ(Lex(u"10% 10"), (std::vector<MacroToken>{Int(10), Int(10), Eol}));
}

TEST_F(MacroLexer, StringLiteralsReduceDoubledQuotes) {
    EXPECT_EQ(Lex(u"s = \"He said \"\"hi\"\"\""),
              (std::vector<MacroToken>{User(u"s"), Op(MacroOperatorEqual), Str(u"He said \"hi\""), Eol}));
    EXPECT_EQ(Lex(u"\"\""), (std::vector<MacroToken>{Str(u""), Eol}));
    // An apostrophe inside quotes is text; the one after the closing quote starts a comment.
    EXPECT_EQ(Lex(u"\"it's\" ' note"), (std::vector<MacroToken>{Str(u"it's"), Eol}));
    // The same typographic quote character both opens and closes the literal.
    EXPECT_EQ(Lex(u"\u201Dcurly\u201D"), (std::vector<MacroToken>{Str(u"curly"), Eol}));
    // Strings compare exactly, so case makes two entries.
    EXPECT_NE(Lex(u"\"a\"")[0], Lex(u"\"A\"")[0]);
}

// Only the orders <>, <= and >= join into one operator; >< stays two words. The second character
// may follow after blanks and may be full-width, as may the colon of a named argument.
TEST_F(MacroLexer, ComparisonAndNamedArgumentPairsMayHoldBlanks) {
    struct Row {
        const char16_t* text;
        // Only the words between the names a and b; the loop adds the names and the end of line.
        std::vector<MacroToken> words;
    };
    const Row rows[] = {
        {u"a <  > b", {Op(MacroOperatorNotEqual)}},
        {u"a<>b", {Op(MacroOperatorNotEqual)}},
        {u"a < = b", {Op(MacroOperatorLessEqual)}},
        {u"a >= b", {Op(MacroOperatorGreaterEqual)}},
        {u"a > \uFF1D b", {Op(MacroOperatorGreaterEqual)}},
        {u"a < b", {Op(MacroOperatorLess)}},
        {u"a > b", {Op(MacroOperatorGreater)}},
        {u"a >< b", {Op(MacroOperatorGreater), Op(MacroOperatorLess)}},
        {u"a :=  b", {Op(MacroOperatorNamedArg)}},
        {u"a \uFF1A= b", {Op(MacroOperatorNamedArg)}},
        {u"a : b", {MacroEndOfStatement}},
        {u"a & b", {Op(MacroOperatorConcat)}},
        {u"a \\ b", {Op(MacroOperatorIntDivide)}},
        {u"a ^ b", {Op(MacroOperatorPower)}},
        {u"a \uFF0B b", {MacroPunctWord(0xFF0B)}}, // full-width operators are not operators
    };
    for (const Row& r : rows) {
        // The wanted list is assembled before Lex runs, so here the expected names are interned
        // first. The result is the same as in the opposite order.
        std::vector<MacroToken> want{User(u"a")};
        want.insert(want.end(), r.words.begin(), r.words.end());
        want.push_back(User(u"b"));
        want.push_back(Eol);
        EXPECT_EQ(Lex(r.text), want) << std::string(r.text, r.text + std::char_traits<char16_t>::length(r.text));
    }
}

// A known constant is replaced by its literal while the line is read, so later stages see xlUp as
// the integer -4162 and not as a name.
TEST_F(MacroLexer, NamesAreClassifiedConstantFirst) {
    EXPECT_EQ(Lex(u"vbCrLf"), (std::vector<MacroToken>{Str(u"\r\n"), Eol}));
    EXPECT_EQ(Lex(u"VBNULLCHAR"), (std::vector<MacroToken>{Str(u""), Eol}));
    EXPECT_EQ(Lex(u"xlUp vbNullString"), (std::vector<MacroToken>{Int(-4162), Int(0), Eol}));
    // The literal 215 ties MsgBox to its place in the keyword table. Kw alone would follow a
    // shifted table without a failure.
    EXPECT_EQ(Lex(u"MsgBox msgbox MSGBOX"),
              (std::vector<MacroToken>{MakeMacroToken(TokKeyword, 215), Kw(u"MsgBox"), Kw(u"MsgBox"), Eol}));
    EXPECT_EQ(Lex(u"Left$ Left"), (std::vector<MacroToken>{MakeMacroToken(TokKeyword, 180), Kw(u"Left"), Eol}));
    // Written as raw numbers for the same reason: a renumbering of built-in names fails here,
    // whereas the Member helper would hide it.
    EXPECT_EQ(Lex(u"Application.Worksheets"), (std::vector<MacroToken>{0x20044, MacroPunctPeriod, 0x205A2, Eol}));
    EXPECT_EQ(Lex(u"DocumentProperty LinkSource"), (std::vector<MacroToken>{0xF0001, 0xF0002, Eol}));
    EXPECT_EQ(Lex(u"Range"), (std::vector<MacroToken>{Member(u"Range"), Eol}));
}

// The dollar sign belongs to the name, so s$ and s are two identifiers, while the percent sign
// after n becomes separate punctuation.
TEST_F(MacroLexer, UserNamesInternIgnoringCase) {
    std::vector<MacroToken> t = Lex(u"my_var1 MY_VAR1 s$ s n% caf\u00E9 x\uFF3Fy x\uFF04");
    // Nine words plus the end of line; the fixed size keeps the indexes below in range.
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[0], t[1]);
    EXPECT_EQ(MacroTokenClassOf(t[0]), u32(TokUserName));
    EXPECT_EQ(std::u16string(MacroPoolIdentifier(module, t[0])), u"my_var1"); // kept as first written
    EXPECT_NE(t[2], t[3]);
    EXPECT_EQ(std::u16string(MacroPoolIdentifier(module, t[2])), u"s$");
    EXPECT_EQ(std::u16string(MacroPoolIdentifier(module, t[4])), u"n");
    EXPECT_EQ(t[5], MacroPunctWord(u'%'));
    EXPECT_EQ(std::u16string(MacroPoolIdentifier(module, t[6])), u"caf\u00E9");
    EXPECT_EQ(std::u16string(MacroPoolIdentifier(module, t[7])), u"x\uFF3Fy");
    EXPECT_EQ(std::u16string(MacroPoolIdentifier(module, t[8])), u"x\uFF04");
    EXPECT_EQ(t[9], Eol);
}

// Both lines go through one module, which shows that entries are shared across lines and not just
// within one.
TEST_F(MacroLexer, RepeatedLiteralsShareOneWord) {
    std::vector<MacroToken> a = Lex(u"GoTo 10 : 10 \"x\" 1.5 Foo");
    std::vector<MacroToken> b = Lex(u"10 \"x\" 1.5 foo");
    EXPECT_EQ(a[1], a[3]);
    EXPECT_EQ(a[1], b[0]);
    EXPECT_EQ(a[4], b[1]);
    EXPECT_EQ(a[5], b[2]);
    EXPECT_EQ(a[6], b[3]);
    // One entry each although every value occurred at least twice. The keyword GoTo adds nothing
    // to the identifiers.
    EXPECT_EQ(module->integers.count, 1);
    EXPECT_EQ(module->strings.count, 1);
    EXPECT_EQ(module->doubles.count, 1);
    EXPECT_EQ(module->identifiers.count, 1);
}

// A character without a meaning of its own is no error at this level: it becomes punctuation that
// carries its code, and rejecting it is left to later stages.
TEST_F(MacroLexer, CommentsBlanksAndPunctuation) {
    EXPECT_EQ(Lex(u"' just a comment"), (std::vector<MacroToken>{Eol}));
    EXPECT_EQ(Lex(u"\u2019 typographic apostrophe"), (std::vector<MacroToken>{Eol}));
    EXPECT_EQ(Lex(u""), (std::vector<MacroToken>{Eol}));
    EXPECT_EQ(Lex(u" \t\u3000\x19 "), (std::vector<MacroToken>{Eol}));
    EXPECT_EQ(Lex(u"x = 1 ' note"), (std::vector<MacroToken>{User(u"x"), Op(MacroOperatorEqual), Int(1), Eol}));
    EXPECT_EQ(Lex(u"(#1, a; )"), (std::vector<MacroToken>{MacroPunctLeftParen, MacroPunctHash, Int(1), MacroPunctComma,
                                                          User(u"a"), MacroPunctSemicolon, MacroPunctRightParen, Eol}));
    EXPECT_EQ(Lex(u"?!@[\u4E00"),
              (std::vector<MacroToken>{MacroPunctWord(u'?'), MacroPunctWord(u'!'), MacroPunctWord(u'@'),
                                       MacroPunctWord(u'['), MacroPunctWord(0x4E00), Eol}));
}

TEST_F(MacroLexer, NextTokenStaysAtTheEnd) {
    const char16_t* text = u"a 'b";
    i32 position = 0;
    EXPECT_EQ(MacroTokenClassOf(NextMacroToken(text, 4, &position, module)), u32(TokUserName));
    EXPECT_EQ(position, 1);
    // The blank and the comment are skipped in the same call that reports the end, which moves the
    // position from 1 to 4.
    EXPECT_EQ(NextMacroToken(text, 4, &position, module), Eol);
    EXPECT_EQ(position, 4);
    // Asking again at the end changes nothing, so a caller may read past the end without harm to
    // its position.
    EXPECT_EQ(NextMacroToken(text, 4, &position, module), Eol);
    EXPECT_EQ(position, 4);
    // The length bounds the text: a literal cut by it ends there.
    position = 0;
    // A missing closing quote is accepted here; JoinMacroLines is what reports it, as
    // lines_test.cpp checks.
    EXPECT_EQ(NextMacroToken(u"\"abc\"", 3, &position, module), Str(u"ab"));
    EXPECT_EQ(position, 3);
}

TEST_F(MacroLexer, APoolThatCannotGrowFailsTheLine) {
    MacroTokenArray tokens{};
    // Makes an upcoming allocation fail, so it is set right before the call under test.
    SetAllocFailureCountdown(1);
    EXPECT_EQ(TokenizeMacroLine(u"x", &tokens, module), 0);
    // Switches the failure off again before the last Lex, which has to allocate.
    SetAllocFailureCountdown(0);
    MacroTokenArrayClear(&tokens, 1);
    // The same module must still be usable: the failed attempt may not leave a broken entry for x.
    EXPECT_EQ(Lex(u"x"), (std::vector<MacroToken>{User(u"x"), Eol}));
}

} // namespace
