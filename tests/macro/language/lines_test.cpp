// The source-line preprocessor: line joining, comments, Attribute lines and
// conditional compilation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/language/lines.h"

namespace {

// Feeds physical source lines through JoinMacroLines and checks the logical lines, their line
// ranges and the reported error. Join does the conversion to and from the C arrays, and the other
// helpers build on it: Active reduces a result to its lines or an error text, and Takes puts one
// expression into an #If and tells whether its body survived. Conditional compilation is therefore
// observed only from outside, by which lines remain. Lines are counted from 0 throughout.
struct Joined {
    i32 ok = 0;
    std::vector<std::u16string> lines;
    // Runs parallel to lines: entry i is the first physical line that logical line i came from.
    std::vector<i32> first;
    // The last physical line, inclusive; it equals first for a line without continuation.
    std::vector<i32> last;
    // Stays empty when no message was returned.
    std::u16string error;
    // Counted as the editor shows the module, which means without the Attribute lines. It starts
    // at -1, which is no valid line.
    i32 errorLine = -1;
};

// Copies everything out before the arrays are freed, and does so after a failure too, so tests can
// look at the lines gathered up to the error.
Joined Join(const std::vector<std::u16string>& physical) {
    StrArray in{};
    for (const std::u16string& s : physical) StrArrayAppendCopy(&in, s.c_str());
    StrArray out{};
    IntArray first{}, last{};
    Joined j;
    // Must start as null, because the test for a message below relies on it.
    const char16_t* error = nullptr;
    j.ok = JoinMacroLines(&in, &out, &first, &last, &j.errorLine, &error);
    for (i32 i = 0; i < out.count; ++i) j.lines.push_back(out.data[i]);
    j.first.assign(first.data, first.data + first.count);
    j.last.assign(last.data, last.data + last.count);
    if (error != nullptr) j.error = error;
    StrArrayFree(&in, 1);
    StrArrayFree(&out, 1);
    IntArrayClear(&first, 1);
    IntArrayClear(&last, 1);
    return j;
}

// Cuts each character to one byte, so it serves failure messages only; full-width characters come
// out garbled.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// An underscore continues a line only with a blank before it, so "y = a_" is left alone. The
// underscore goes, but the blank before it and the indent of the next line stay: one plus three
// blanks give the four in "x = 1 +    2".
TEST(MacroLines, ContinuationsJoinAndKeepTheirLineRange) {
    Joined j = Join({u"Sub A()", u"x = 1 + _", u"   2", u"y = a_", u"End Sub"});
    ASSERT_EQ(j.ok, 1);
    EXPECT_EQ(j.lines, (std::vector<std::u16string>{u"Sub A()", u"x = 1 +    2", u"y = a_", u"End Sub"}));
    EXPECT_EQ(j.first, (std::vector<i32>{0, 1, 3, 4}));
    EXPECT_EQ(j.last, (std::vector<i32>{0, 2, 3, 4}));
    // Trailing blanks after the underscore do not matter; a full-width one
    // continues too; a continued last line still counts.
    j = Join({u"a = _  ", u"b \uFF3F", u"c _"});
    ASSERT_EQ(j.ok, 1);
    EXPECT_EQ(j.lines, (std::vector<std::u16string>{u"a = b c"}));
    EXPECT_EQ(j.first, (std::vector<i32>{0}));
    EXPECT_EQ(j.last, (std::vector<i32>{2}));
    // A lone underscore is not a continuation.
    j = Join({u"_", u"x"});
    EXPECT_EQ(j.lines, (std::vector<std::u16string>{u"_", u"x"}));
}

// Quotes are tracked, so an apostrophe or REM inside a string is text. REM must be a whole word,
// which keeps Remark, and when it follows a colon the colon is removed with it.
TEST(MacroLines, CommentsAndBlankLinesAreRemoved) {
    struct Row {
        const char16_t* in;
        const char16_t* out; // null: the line is dropped
    };
    const Row rows[] = {
        {u"x = 1 ' note", u"x = 1"},
        {u"s = \"it's\" ' note", u"s = \"it's\""},
        {u"s = \"a\"\"b'c\"", u"s = \"a\"\"b'c\""},
        {u"x = 1 : REM note", u"x = 1"},
        {u"x = 1 :rem", u"x = 1"},
        {u"x = 1 : Remark = 2", u"x = 1 : Remark = 2"},
        {u"s = \": REM \"", u"s = \": REM \""},
        {u"   indented   ", u"indented"},
        {u"' only a comment", nullptr},
        {u"\u2019 typographic", nullptr},
        {u"REM old style", nullptr},
        {u"rem", nullptr},
        {u"Remark = 1", u"Remark = 1"},
        {u"", nullptr},
        {u" \t ", nullptr},
    };
    for (const Row& r : rows) {
        Joined j = Join({r.in});
        ASSERT_EQ(j.ok, 1) << Narrow(r.in);
        // A dropped line yields no entry at all, which is not the same as an empty line in the
        // output.
        if (r.out == nullptr)
            EXPECT_TRUE(j.lines.empty()) << Narrow(r.in);
        else
            EXPECT_EQ(j.lines, (std::vector<std::u16string>{r.out})) << Narrow(r.in);
    }
}

TEST(MacroLines, AnUnclosedStringIsAnErrorAtItsEditorLine) {
    Joined j = Join({u"Attribute VB_Name = \"Module1\"", u"Sub A()", u"x = \"abc", u"End Sub"});
    EXPECT_EQ(j.ok, 0);
    EXPECT_EQ(j.error, u"String literal has missing closing quote");
    EXPECT_EQ(j.errorLine, 1); // physical line 2 less one Attribute line
}

// The keyword is matched without regard to case but as a whole word, so "Attributes = 1" is
// ordinary code and is not subtracted.
TEST(MacroLines, AttributeLinesAreCountedAndKept) {
    Joined j = Join({u"Attribute VB_Name = \"M\"", u"attribute VB_Exposed = True", u"Attributes = 1", u"#If"});
    EXPECT_EQ(j.ok, 0);
    EXPECT_EQ(j.errorLine, 3 - 2);
    // The three lines before the error are still in the output even though the call failed.
    EXPECT_EQ(j.lines.size(), 3u);
}

// The active lines of a module, or the error text.
std::vector<std::u16string> Active(const std::vector<std::u16string>& physical) {
    Joined j = Join(physical);
    if (!j.ok) return {u"error: " + j.error};
    return j.lines;
}

// A branch is taken only for the Boolean True: with DEBUG set to 1 the body is dropped. The first
// true branch wins, so Win64 gives b although Win32 is true as well. Inside a skipped branch an
// inner #Else must not switch lines back on.
TEST(MacroLines, ConditionalBranchesChooseTheActiveLines) {
    struct Row {
        // Printed on failure, since the rows have no other short label.
        const char* what;
        std::vector<std::u16string> in;
        std::vector<std::u16string> out;
    };
    const Row rows[] = {
        {"predefined true", {u"#If Win32 Then", u"a", u"#Else", u"b", u"#End If"}, {u"a"}},
        {"predefined false", {u"#If Mac Then", u"a", u"#Else", u"b", u"#End If"}, {u"b"}},
        {"number is not True", {u"#Const DEBUG = 1", u"#If DEBUG Then", u"a", u"#End If", u"c"}, {u"c"}},
        {"const True", {u"#Const DEBUG = True", u"#If DEBUG Then", u"a", u"#End If"}, {u"a"}},
        {"const overrides predefined", {u"#Const Win32 = False", u"#If Win32 Then", u"a", u"#EndIf"}, {}},
        {"undefined is empty", {u"#If Nothing1 Then", u"a", u"#Else", u"b", u"#End If"}, {u"b"}},
        {"elseif taken",
         {u"#If Mac Then", u"a", u"#ElseIf Win64 Then", u"b", u"#ElseIf Win32 Then", u"c", u"#Else", u"d", u"#End If"},
         {u"b"}},
        {"else after nothing taken",
         {u"#If Mac Then", u"a", u"#ElseIf Win16 Then", u"b", u"#Else", u"c", u"#End If"},
         {u"c"}},
        {"nested in skipped branch stays skipped",
         {u"#If Mac Then", u"#If Win32 Then", u"a", u"#Else", u"b", u"#End If", u"#End If", u"c"},
         {u"c"}},
        {"nested in taken branch",
         {u"#If Win32 Then", u"#If Mac Then", u"a", u"#Else", u"b", u"#End If", u"c", u"#End If"},
         {u"b", u"c"}},
        {"directive with comment", {u"#If Win32 Then ' always", u"a", u"#End If ' done"}, {u"a"}},
        {"blanks and case", {u"  #  if  WIN32  then", u"a", u"#end   if"}, {u"a"}},
        {"full-width hash", {u"\uFF03If Win32 Then", u"a", u"\uFF03End If"}, {u"a"}},
    };
    for (const Row& r : rows) EXPECT_EQ(Active(r.in), r.out) << r.what;
}

// A missing #End If is reported one past the last line: 3 for three lines, and 2 - 1 = 1 when one
// of two lines is an Attribute.
TEST(MacroLines, DirectiveErrors) {
    struct Row {
        std::vector<std::u16string> in;
        const char16_t* error;
        i32 line;
    };
    const Row rows[] = {
        {{u"#If Win32 And Not Mac Then", u"#End If"}, u"#If expression error", 0},
        {{u"#If Then", u"#End If"}, u"#If expression error", 0},
        {{u"#If 1 2 Then", u"#End If"}, u"#If expression error", 0},
        {{u"#If A Eqv B Then", u"#End If"}, u"#If expression error", 0},
        {{u"#If Win32", u"#End If"}, u"#If missing Then", 0},
        {{u"#If Win32 Then x", u"#End If"}, u"Unexpected data after Then", 0},
        {{u"#If (Win32 Then", u"#End If"}, u"Expression has missing ')'", 0},
        {{u"#If Win32) Then", u"#End If"}, u"Expression has extra ')'", 0},
        {{u"x", u"#Const A = 1", u"#If Mac Then", u"#Const A = 2", u"#End If"}, u"#Const duplicate definition", 3},
        {{u"#Const A = 1", u"#Const a = 1"}, u"#Const duplicate definition", 1},
        {{u"#Const 1 = 2"}, u"#Const name missing or invalid", 0},
        {{u"#Const"}, u"#Const name missing or invalid", 0},
        {{u"#Const A 1"}, u"#Const missing '='", 0},
        {{u"#Const A ="}, u"#Const expression error", 0},
        {{u"#Const A = 1 2"}, u"#Const expression error", 0},
        {{u"#Foo"}, u"Invalid Conditional Compilation directive", 0},
        {{u"#Then"}, u"Invalid Conditional Compilation directive", 0},
        {{u"#"}, u"Invalid Conditional Compilation directive", 0},
        {{u"#If Win32 Then", u"#End Sub"}, u"Invalid Conditional Compilation directive", 1},
        {{u"#Else"}, u"Unexpected #Else directive", 0},
        {{u"#If Mac Then", u"#Else", u"#Else", u"#End If"}, u"Unexpected #Else directive", 2},
        {{u"#If Mac Then", u"#Else x", u"#End If"}, u"Unexpected data after #Else directive", 1},
        {{u"#ElseIf Win32 Then"}, u"Unexpected #ElseIf directive", 0},
        {{u"#If Mac Then", u"#Else", u"#ElseIf Win32 Then", u"#End If"}, u"Unexpected #ElseIf directive", 2},
        {{u"#End If"}, u"Unexpected #EndIf directive", 0},
        {{u"#If Mac Then", u"#EndIf x"}, u"Unexpected data after #EndIf directive", 1},
        {{u"#If Win32 Then", u"a", u"b"}, u"Missing #End If", 3},
        {{u"Attribute VB_Name = \"M\"", u"#If Win32 Then"}, u"Missing #End If", 1},
        // Directives of skipped branches are still checked.
        {{u"#If Mac Then", u"#If Then", u"#End If", u"#End If"}, u"#If expression error", 1},
    };
    // ok is checked along with the text and line, because a message alone would not prove that the
    // call failed.
    for (const Row& r : rows) {
        Joined j = Join(r.in);
        EXPECT_EQ(j.ok, 0) << Narrow(r.in[0]);
        EXPECT_EQ(j.error, r.error) << Narrow(r.in[0]);
        EXPECT_EQ(j.errorLine, r.line) << Narrow(r.in[0]);
    }
}

// Whether "#If <expression> Then" takes its branch.
i32 Takes(const std::u16string& expression) {
    Joined j = Join({u"#If " + expression + u" Then", u"a", u"#End If"});
    // Needed to tell a false condition from a rejected one, as both could leave no lines and would
    // pass a row that expects 0.
    EXPECT_EQ(j.ok, 1) << Narrow(expression) << ": " << Narrow(j.error);
    return !j.lines.empty();
}

TEST(MacroLines, DirectiveExpressionsEvaluate) {
    struct Row {
        const char16_t* expression;
        // 0 also covers results that are not Boolean: neither 1 And True nor Not 1 takes the
        // branch.
        i32 taken;
    };
    const Row rows[] = {
        {u"True", 1},
        {u"False", 0},
        {u"1 + 2 * 3 = 7", 1},
        {u"(1 + 2) * 3 = 9", 1},
        {u"2 ^ 3 ^ 2 = 512", 1}, // ^ groups from the right
        {u"-2 ^ 2 = -4", 1},
        {u"2 ^ -1 = 0.5", 1},
        {u"(5) - 2 = 3", 1},
        {u"10 - 2 - 3 = 5", 1},
        {u"7 \\ 2 = 3", 1},
        {u"-7.9 \\ 2 = -3", 1},
        {u"7 \\ 0.5 = 0", 1},
        {u"7 / 0 = 0", 1},
        {u"7 / 2 = 3.5", 1},
        {u"7 Mod 3 = 1", 1},
        {u".5 + .5 = 1", 1},
        {u"\"abc\" = \"ABC\"", 1},
        {u"\"a\" & \"b\" = \"ab\"", 1},
        {u"\"a\" & 1 = \"\"", 1},
        {u"\"a\" < \"B\"", 1},
        {u"False < True", 1},
        {u"1 = \"1\"", 0},
        {u"1 <> \"1\"", 0},
        {u"Undefined1 = Undefined1", 0},
        {u"1 < > 2", 1},
        {u"2 >= 2", 1},
        {u"1 <= 0", 0},
        {u"Win32 And Win64", 1},
        {u"Win32 And Mac", 0},
        {u"Mac Or Win16", 0},
        {u"Win32 Xor Win64", 0},
        {u"1 And True", 0},
        {u"Not Mac", 1},
        {u"Not 1", 0},
        {u"Vba7 And (Not Mac)", 1},
        {u"\"a\" + 1 = 0", 1},
        {u"-\"a\" = 0", 1},
        {u"+1 = 1", 1},
    };
    for (const Row& r : rows) EXPECT_EQ(Takes(r.expression), r.taken) << Narrow(r.expression);
}

TEST(MacroLines, ConstValuesFeedLaterDirectives) {
    // Verbose stores the result of an expression that itself uses an earlier constant: 2 > 1 is
    // True, and so is Win32. The stored value is a Boolean, so #If accepts it directly.
    EXPECT_EQ(
        Active({u"#Const Level = 2", u"#Const Verbose = Level > 1 And Win32", u"#If Verbose Then", u"a", u"#End If"}),
        (std::vector<std::u16string>{u"a"}));
    // String constants keep their type, and the comparison ignores case.
    EXPECT_EQ(Active({u"#Const Name = \"beta\"", u"#If Name = \"BETA\" Then", u"a", u"#End If"}),
              (std::vector<std::u16string>{u"a"}));
    // A #Const in a skipped branch still defines its name.
    EXPECT_EQ(Active({u"#If Mac Then", u"#Const X = True", u"#End If", u"#If X Then", u"a", u"#End If"}),
              (std::vector<std::u16string>{u"a"}));
}

} // namespace
