// The expression compiler: postfix order and precedence, the call rules
// (inserted parentheses, the Application qualifier, member counts, named
// arguments, With) and the expression errors.
#include "tests/macro/language/compile_fixture.h"

namespace {

using compiletest::MacroCompile;

struct ExprCase {
    const char16_t* body;
    const char* code;
};

TEST_F(MacroCompile, ExpressionsCompileToPostfixCode) {
    const ExprCase cases[] = {
        // Precedence and grouping.
        {u"x = a + b * c", "L0 L1 L2 L3 * + let EOL"},
        {u"x = (a + b) * c", "L0 L1 L2 + L3 * let EOL"},
        {u"x = - 2 ^ 2", "L0 2 2 ^ neg let EOL"},
        {u"x = -2 ^ 2", "L0 -2 2 ^ let EOL"},
        {u"x = 2 ^ 3 ^ 2", "L0 2 3 2 ^ ^ let EOL"},
        {u"x = a - b - c", "L0 L1 L2 - L3 - let EOL"},
        {u"x = Not a = b", "L0 L1 L2 = Not let EOL"},
        {u"x = a & b Like c", "L0 L1 L2 & L3 Like let EOL"},
        {u"x = a Mod b * c", "L0 L1 L2 L3 * Mod let EOL"},
        {u"x = a Or b And c", "L0 L1 L2 L3 And Or let EOL"},
        {u"x = a = b", "L0 L1 L2 = let EOL"},
        // Calls of built-ins, members and the Application qualifier.
        {u"Range(\"A1\").Value = 5", "n0 .Application \"A1\" m2 .Range m1 .Value 5 let EOL"},
        {u"MsgBox \"x\", vbOKOnly", "\"x\" 0 n2 MsgBox EOL"},
        {u"MsgBox \"x\"", "\"x\" n1 MsgBox EOL"},
        {u"x = Cells(1, 2)", "L0 n0 .Application 1 2 m3 .Cells let EOL"},
        {u"x = Len(s) + 1", "L0 L1 n1 Len 1 + let EOL"},
        {u"x = Now", "L0 n0 Now let EOL"},
        {u"x = y.Item(1)", "L0 L1 1 m2 Item let EOL"},
        {u"x = y.Value", "L0 L1 m1 .Value let EOL"},
        {u"x = Abs(Int(y))", "L0 L1 n1 Int n1 Abs let EOL"},
        // Empty arguments and array indexing.
        {u"x = f(1, , 3)", "L0 1 Missing 3 n3 L1 let EOL"},
        {u"x = f(, 2)", "L0 Missing 2 n2 L1 let EOL"},
        {u"x = f(1, )", "L0 1 Missing n2 L1 let EOL"},
        // Named arguments.
        {u"Sheets.Add After:=Sheets(1)",
         "n0 .Application m1 .Sheets u:After n0 .Application 1 m2 .Sheets := m2 Add EOL"},
    };
    for (const ExprCase& c : cases) EXPECT_EQ(Body(c.body), c.code) << compiletest::Narrow(c.body);
}

TEST_F(MacroCompile, WithBlockMembersStartWithTheWithObject) {
    EXPECT_EQ(Body(u"With Range(\"A1\")\n.Font.Bold = True\nEnd With"),
              "n0 .Application \"A1\" m2 .Range OpWith EOL With m1 .Font m1 .Bold n0 True let EOL OpEndWith EOL");
}

TEST_F(MacroCompile, ProcedureNamesBecomeCallsAndTheOwnNameIsTheResult) {
    ASSERT_TRUE(
        Compile(u"Function F(n)\nF = G(n) + 1\nEnd Function\nSub G(a)\nEnd Sub\nSub H()\nG 1\nCall G(2)\nEnd Sub"));
    // In F, F is the result variable (slot 0) and G, defined later, a call.
    EXPECT_EQ(Code(0), "L0 L1 n1 call1 1 + let EOL");
    EXPECT_EQ(Code(2), "1 n1 call1 EOL 2 n1 call1 EOL");
}

TEST_F(MacroCompile, DeclaredNamesThatAreKeywordsAreVariables) {
    // Count is a keyword; declared, it is a user name wherever it stands
    // alone, and a built-in again when called with parentheses.
    EXPECT_EQ(Body(u"Dim Count As Long\nCount = Count + 1\nx = Count(1)"),
              "EOL L0 L0 1 + let EOL L1 1 n1 Count let EOL");
    // An array of that name is indexed.
    EXPECT_EQ(Body(u"Dim Count(3)\nx = Count(1)"), "EOL L1 1 n1 L0 let EOL");
}

TEST_F(MacroCompile, ExpressionErrors) {
    const struct {
        const char16_t* body;
        const char* error;
    } cases[] = {
        {u"x = (1, 2)", "Error in expression"},
        {u"x = (1", "Missing ')'"},
        {u"x = 1)", "Missing '('"},
        {u"x = f(1", "Missing ')'"},
        {u"x = 1 +", "Error in expression"},
        {u"x = a.b", "Unrecognized method or property"},
        {u"x = 1 ! 2", "Unexpected character"},
        {u"x = !", "Unexpected character"},
        {u"x = DocumentProperties", "Unexpected character"},
        {u"x = a-1", "End of statement expected"},
        {u"x = ()", "Error in expression"},
    };
    for (const auto& c : cases) EXPECT_EQ(BodyError(c.body), c.error) << compiletest::Narrow(c.body);
}

TEST_F(MacroCompile, CallWithoutParenthesesInsideAConditionStopsAtThen) {
    // IsEmpty followed by an operand gets its parentheses around the rest of
    // the condition only, not around Then.
    EXPECT_EQ(Body(u"If IsEmpty x Then y = 1"), "L0 n1 IsEmpty @10 OpIfLine L1 1 let EOL");
}

TEST_F(MacroCompile, OperatorPrecedenceTable) {
    EXPECT_LT(MacroOperatorPrecedence(MacroOperatorPower), MacroOperatorPrecedence(MacroOperatorNegate));
    EXPECT_EQ(MacroOperatorPrecedence(MacroOperatorIs), MacroOperatorPrecedence(MacroOperatorEqual));
    EXPECT_LT(MacroOperatorPrecedence(MacroOperatorImp), MacroOperatorPrecedence(MacroOperatorNamedArg));
    EXPECT_EQ(MacroOperatorPrecedence(MacroOperatorSet), MacroOperatorPrecedence(MacroOperatorAssign));
}

} // namespace
