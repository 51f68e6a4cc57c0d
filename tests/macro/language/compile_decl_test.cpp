// Declarations and the compiler's driver: procedures and their parameters,
// Dim, Const, options, scope modifiers, labels, Attribute lines, the two
// passes and the errors with their lines.
#include "tests/macro/language/compile_fixture.h"

namespace {

using compiletest::MacroCompile;

// Index i follows declaration order. A function's result variable takes index 0, so its first
// parameter is Var(p, 1), while a Sub's first parameter or local is Var(p, 0). An index past the
// end gives null, but p itself must not be null and i must not be negative.
MacroVariable* Var(MacroProcedure* p, i32 i) { return i < p->variables.count ? p->variables.data[i] : nullptr; }

TEST_F(MacroCompile, ProceduresCallEachOtherInEitherOrder) {
    // A calls B before B is declared, and B calls back to A, so a call to a later procedure must
    // resolve as well as one to an earlier one. The number in call1 is the index into
    // module->procedures, and n0 is the argument count pushed before it.
    ASSERT_TRUE(Compile(u"Sub A()\nB\nEnd Sub\nPrivate Sub B()\nA\nEnd Sub\nFriend Function C()\nEnd Function"))
        << error;
    // Procedure(i) gives null past the end and is dereferenced below, so a wrong count has to stop
    // the test here.
    ASSERT_EQ(module->procedures.count, 3);
    EXPECT_EQ(Code(0), "n0 call1 EOL");
    EXPECT_EQ(Code(1), "n0 call0 EOL");
    EXPECT_EQ(Procedure(0)->scope, MacroScopePublic);
    EXPECT_EQ(Procedure(1)->scope, MacroScopePrivate);
    EXPECT_EQ(Procedure(2)->scope, MacroScopeFriend);
    EXPECT_EQ(Procedure(2)->isFunction, 1);
    // Each procedure's code starts with the marker of the line after its header.
    EXPECT_EQ(Code(1, true), "line4 n0 call0 EOL line5");
    EXPECT_EQ(Procedure(1)->firstLine, 3);
}

TEST_F(MacroCompile, FunctionHeaderDeclaresParametersAndResult) {
    // The parameters mix each qualifier with typed, untyped, qualified and defaulted forms, so one
    // header covers the ways a parameter's type and start value are decided.
    ASSERT_TRUE(Compile(u"Function F(Optional n As Long = 5, ByVal s As String, ParamArray rest() As Variant, "
                        u"Optional r As Gridmoor.Range, Optional t = \"x\") As Double\nEnd Function"))
        << error;
    MacroProcedure* p = Procedure(0);
    // Five parameters are written, but the count is six because the result variable in slot 0 is
    // included. Code that walks the real parameters has to start at 1.
    ASSERT_EQ(p->parameterCount, 6);
    // The result variable comes first and carries the function's name.
    EXPECT_EQ(Var(p, 0)->declaredType, MacroTypeDouble);
    EXPECT_EQ(compiletest::Word(module, Var(p, 0)->name), "u:F");
    MacroVariable* n = Var(p, 1);
    EXPECT_TRUE(IsOptionalParam(n));
    EXPECT_EQ(n->declaredType, MacroTypeLong);
    EXPECT_EQ(n->currentType, MacroTypeLong);
    // The default is kept as the value of the parameter's own variable, so n already holds the
    // Long 5 before any call.
    EXPECT_EQ(GetMacroInt32(n), 5);
    EXPECT_TRUE(IsByValParam(Var(p, 2)));
    EXPECT_EQ(Var(p, 2)->declaredType, MacroTypeString);
    EXPECT_TRUE(IsParamArrayParam(Var(p, 3)));
    // The qualifier before the dot leaves no trace: the type is the same class word that a plain
    // Range gives.
    EXPECT_EQ(Var(p, 4)->declaredType, MacroClassRange);
    // An object type without a default starts as Nothing, unlike a Variant, which starts as Empty.
    EXPECT_EQ(Var(p, 4)->currentType, MacroTypeNothing);
    // t has no As clause, so its current type comes from the default literal alone.
    EXPECT_EQ(Var(p, 5)->currentType, MacroTypeString);
    EXPECT_EQ(compiletest::Narrow(GetMacroStringText(Var(p, 5))), "x");
}

TEST_F(MacroCompile, DimDeclaresVariablesAndFixedArrays) {
    ASSERT_TRUE(Compile(u"Dim m As Long\nSub T()\nDim a(3), b(1 To 2, 1 To 3) As Integer, c() As String\n"
                        u"Dim s As String * 65526, v As Variant, w As Range, Count\nEnd Sub"))
        << error;
    // m is declared before the first Sub and belongs to the module, so it is not among the seven
    // variables of T checked below.
    ASSERT_EQ(module->variables.count, 1);
    EXPECT_EQ(module->variables.data[0]->declaredType, MacroTypeLong);
    MacroProcedure* p = Procedure(0);
    ASSERT_EQ(p->variables.count, 7);
    MacroVariable* a = Var(p, 0);
    EXPECT_EQ(GetArrayState(a), MacroFixedArray);
    // A single number in the brackets is the upper bound, not the size. With the default lower
    // bound 0, a(3) runs from 0 to 3 and has 4 elements.
    EXPECT_EQ(a->elements.count, 4);
    EXPECT_EQ(a->elements.data[0]->currentType, MacroTypeEmpty);
    MacroVariable* b = Var(p, 1);
    EXPECT_EQ(GetDimensionCount(b), 2);
    // Elements of all dimensions lie in one flat list: 1 To 2 gives 2 and 1 To 3 gives 3, so 2 * 3
    // = 6, and index 5 is the last one. Each element carries the declared type itself.
    EXPECT_EQ(b->elements.count, 6);
    EXPECT_EQ(b->elements.data[5]->declaredType, MacroTypeInteger);
    // Bounds are stored per dimension in source order, so index 1 is the second dimension, 1 To 3.
    EXPECT_EQ(b->lowerBounds.data[1], 1);
    EXPECT_EQ(b->upperBounds.data[1], 3);
    EXPECT_EQ(GetArrayState(Var(p, 2)), MacroDynamicArray);
    // Empty brackets fix no bounds, so there are no elements yet.
    EXPECT_EQ(Var(p, 2)->elements.count, 0);
    // 65526 is the longest fixed length accepted; the error table below rejects 65527, and 0 at
    // the other end.
    EXPECT_EQ(GetFixedStringLength(Var(p, 3)), 65526);
    EXPECT_EQ(Var(p, 4)->currentType, MacroTypeEmpty);
    EXPECT_EQ(Var(p, 5)->currentType, MacroTypeNothing);
    EXPECT_EQ(Var(p, 6)->declaredType, MacroTypeVariant); // a keyword declared as a name

    // This compiles into the same module as above, and Procedure(0) is then the new T. A compile
    // therefore replaces earlier procedures instead of adding to them, and the variable has to be
    // fetched again rather than through p or a.
    ASSERT_TRUE(Compile(u"Option Base 1\nSub T()\nDim a(3)\nEnd Sub")) << error;
    // With base 1 the same a(3) runs from 1 to 3, so it has 3 elements instead of 4.
    EXPECT_EQ(Var(Procedure(0), 0)->elements.count, 3);
    EXPECT_EQ(Var(Procedure(0), 0)->lowerBounds.data[0], 1);
}

TEST_F(MacroCompile, ConstDeclaresTypedValues) {
    // Only d names its type. The others take theirs from the literal: 1 gives Long, a quoted text
    // String and True Boolean.
    ASSERT_TRUE(Compile(u"Const a = 1, b = \"s\", n = -1\nSub T()\nConst d As Double = 2.5, t = True\nEnd Sub"))
        << error;
    ASSERT_EQ(module->variables.count, 3);
    MacroVariable* a = module->variables.data[0];
    EXPECT_TRUE(IsConstVariable(a));
    // A constant carries the by-value mark as well as the constant mark.
    EXPECT_TRUE(IsByValParam(a));
    EXPECT_EQ(a->declaredType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(a), 1);
    EXPECT_EQ(module->variables.data[1]->declaredType, MacroTypeString);
    // A leading minus is accepted as part of the value, although an expression such as 1 + 2 is
    // rejected as too complex.
    EXPECT_EQ(GetMacroInt32(module->variables.data[2]), -1);
    MacroVariable* d = Var(Procedure(0), 0);
    EXPECT_EQ(d->declaredType, MacroTypeDouble);
    EXPECT_EQ(GetMacroDouble(d), 2.5);
    EXPECT_EQ(Var(Procedure(0), 1)->currentType, MacroTypeBoolean);
    // True is stored as a 16-bit integer with all bits set, which reads as -1 and not 1.
    EXPECT_EQ(GetMacroInt16(Var(Procedure(0), 1)), -1);
}

TEST_F(MacroCompile, OptionsSetTheModuleFlags) {
    ASSERT_TRUE(Compile(u"Option Explicit\nOption Base 1\nOption Compare Text\nOption Private Module")) << error;
    // The whole flag word is compared, so a stray extra flag fails as well as a missing one.
    // Option Base 1 and Option Compare Text each set two bits: one that the option was given and
    // one for the value chosen.
    EXPECT_EQ(module->optionFlags, MacroOptionExplicit | MacroOptionBaseGiven | MacroOptionBase1 |
                                       MacroOptionCompareGiven | MacroOptionCompareText | MacroOptionPrivateModule);
}

TEST_F(MacroCompile, LabelsAndLineNumbers) {
    // Both procedures use the label start, which must not clash: labels are kept per procedure,
    // and only a repeat within one procedure is an error.
    ASSERT_TRUE(Compile(u"Sub A()\nstart: x = 1\n10:\nGoTo 10\nEnd Sub\nSub B()\nstart:\nEnd Sub")) << error;
    MacroProcedure* a = Procedure(0);
    ASSERT_EQ(a->labelWords.count, 2);
    // A label points at the first word of the statement after it; the line
    // number used as a label and as the target is one word.
    EXPECT_EQ(a->labelPositions.data[0], 1);
    // Position 0 holds the marker of the line, so the label points past it to position 1, the slot
    // of x, the first implicit local.
    EXPECT_EQ(a->code.data[a->labelPositions.data[0]], MacroLocalVarHandle(0));
    // Code is postfix, so the jump's target stands just before its opcode. The loop finds the
    // opcode, and the assertion after it keeps the lookups inside the code when there is none.
    i32 jump = 0;
    while (jump < a->code.count && a->code.data[jump] != MacroOpcodeWord(OpGoTo)) ++jump;
    ASSERT_LT(jump, a->code.count);
    // The target is still the label's word here, not a code position, so it can be compared
    // directly with the second label, 10.
    EXPECT_EQ(a->code.data[jump - 1], a->labelWords.data[1]);
    EXPECT_EQ(Procedure(1)->labelWords.count, 1);
}

TEST_F(MacroCompile, AttributeLinesGiveShortcutAndDescription) {
    ASSERT_TRUE(
        Compile(u"Attribute VB_Name = \"Module1\"\nSub A()\nAttribute A.VB_Description = \"two\\nlines \\\\ \\q\"\n"
                u"Attribute A.VB_ProcData.VB_Invoke_Func = \"k\\n14\"\nx = 1\nEnd Sub\n"
                u"Sub B()\nAttribute B.VB_ProcData.VB_Invoke_Func = \"1\\n14\"\nEnd Sub"))
        << error;
    // Only the first character of the text before the escape counts as the key, so k\n14 gives k.
    // In B the text starts with a digit, which is no shortcut and leaves 0.
    EXPECT_EQ(Procedure(0)->shortcutKey, u'k');
    // The escape \n becomes a carriage return and line feed, a doubled backslash becomes one, and
    // an unknown escape such as \q stays as written.
    EXPECT_EQ(compiletest::Narrow(Procedure(0)->description), "two\r\nlines \\ \\q");
    EXPECT_EQ(Procedure(1)->shortcutKey, 0);
    // Attribute lines do not count as lines of the module as the editor shows it.
    EXPECT_EQ(Code(0, true), "line1 line1 line1 L0 1 let EOL line2");
}

// One source text that must fail to compile, with the exact message and the line, counted from 0,
// on which it is reported.
struct ErrorCase {
    const char16_t* text;
    const char* error;
    i32 line;
};

// Some rows pin down rules that are easy to miss. Procedure names ignore case, so A and a clash.
// With a For and an If both open at End Sub, the For is reported. Dim a(100000, 100000) asks for
// 100001 * 100001, about 10 billion elements, more than a 32-bit count can hold. A block left open
// when the text simply ends is reported on the last line.
TEST_F(MacroCompile, DeclarationErrorsWithTheirLines) {
    const ErrorCase cases[] = {
        {u"Option Explicit\nOption Explicit", "Duplicate Option Explicit", 1},
        {u"Sub A()\nEnd Sub\nOption Explicit", "Unexpected Option", 2},
        {u"Option Base 2", "Invalid Option Base value", 0},
        {u"Option Base 0\nOption Base 1", "Duplicate Option Base", 1},
        {u"Option Compare Database", "Invalid Option Compare value", 0},
        {u"Option Private Sub", "Invalid Option Private value", 0},
        {u"Option Strict", "Unknown Option", 0},
        {u"Private x As Long", "Unexpected keyword Private", 0},
        {u"Sub A()\nEnd Sub\nPublic Const c = 1", "Unexpected keyword Public", 2},
        {u"Friend Const c = 1", "Unexpected keyword Friend", 0},
        {u"Sub A()\nPrivate Sub B()", "Unexpected keyword Private", 1},
        {u"Sub A()\nEnd Sub\nDim x", "Dim not allowed between procedures", 2},
        {u"Sub A()\nEnd Sub\nConst x = 1", "Const not allowed between procedures", 2},
        {u"Dim 5", "Dim missing or invalid name", 0},
        {u"Dim a, a", "Duplicate name in declaration", 0},
        {u"Dim a%", "Dim variable shorthand not yet supported", 0},
        {u"Dim a b", "Dim unexpected data", 0},
        {u"Dim c(3 To 1)", "Invalid array dimension", 0},
        {u"Dim c(n)", "Invalid array dimension", 0},
        {u"Dim c(1 2)", "Invalid array dimension", 0},
        {u"Dim c As Widget", "Dim unrecognised type name", 0},
        {u"Dim s As String * 0", "Dim Invalid fixed length for string", 0},
        {u"Dim s As String * 65527", "Dim Invalid fixed length for string", 0},
        {u"Dim s As Long x", "End of statement expected", 0},
        {u"Dim a(100000, 100000)", "Array too large", 0},
        {u"Const 5 = 1", "Const missing or invalid name", 0},
        {u"Const c As Range = 1", "Const unrecognised type name", 0},
        {u"Const c As Long 1", "Const missing =", 0},
        {u"Const c 1", "Const unexpected data", 0},
        {u"Const c =", "Const missing data", 0},
        {u"Const c = , d = 1", "Const missing value", 0},
        {u"Const c = 1 + 2", "Const value too complex", 0},
        {u"Const c = x", "Const value invalid", 0},
        {u"Sub A()\nSub B()", "Unexpected Sub inside procedure", 1},
        {u"Dim x: Sub A()", "Unexpected Sub", 0},
        {u"Sub 5()", "Sub name missing", 0},
        {u"Sub A()\nEnd Sub\nFunction a()\nEnd Function", "Function name must be unique", 2},
        {u"Sub A", "Missing '(' after Sub name", 0},
        {u"Sub A(ByVal ByRef x)", "Invalid ByRef qualifier", 0},
        {u"Sub A(ByVal ByVal x)", "Invalid ByVal qualifier", 0},
        {u"Sub A(Optional Optional x)", "Invalid Optional qualifier", 0},
        {u"Sub A(Optional ParamArray x())", "Invalid ParamArray qualifier", 0},
        {u"Sub A(ByVal)", "Sub missing identifier", 0},
        {u"Function A(x As Widget)", "Function unrecognised type", 0},
        {u"Sub A(x 5)", "Sub missing As", 0},
        {u"Sub A(x As Long 5)", "End of statement expected", 0},
        {u"Sub A(ParamArray x)", "ParamArray must be followed by ()", 0},
        {u"Sub A(ParamArray x() As Long)", "ParamArray type must be Variant", 0},
        {u"Sub A(x As Gridmoor Range)", "Sub invalid token after Gridmoor", 0},
        {u"Sub A(Optional x =)", "Optional parameter default value missing", 0},
        {u"Sub A(Optional x = 1 + 2)", "Optional value too complex", 0},
        {u"Sub A(Optional x = y)", "Optional value invalid", 0},
        {u"Sub A(Optional x = 1", "Optional parameter default value invalid", 0},
        {u"Function A() As Widget", "Function unrecognised type name", 0},
        {u"Sub A()\nEnd Function", "End Function found in Sub", 1},
        {u"Function A()\nEnd Sub", "End Sub found in Function", 1},
        {u"End Sub", "Statement invalid outside procedure", 0},
        {u"Sub A()\nEnd Sub x", "End of statement expected", 1},
        {u"x = 1", "Unexpected statement outside procedure", 0},
        {u"If x Then", "Statement invalid outside procedure", 0},
        {u"Put #1, , x", "Statement 3invalid outside procedure", 0},
        {u"start:", "Unexpected statement outside procedure", 0},
        {u"Value:", "Unexpected label", 0},
        {u"Sub A()\na:\na:\nEnd Sub", "Duplicate label", 2},
        {u"Sub A()\nx = 1: Attribute A.VB_Description = \"d\"\nEnd Sub", "Unexpected Attribute", 1},
        {u"Sub A()\nAttribute B.VB_Description = \"d\"\nEnd Sub", "Sub Attribute name invalid", 1},
        {u"Sub A()\nAttribute A.VB_Description \"d\"\nEnd Sub", "Sub Attribute description error", 1},
        {u"Sub A()\nAttribute A.VB_Description = 1\nEnd Sub", "Sub Attribute description missing", 1},
        {u"Sub A()\nAttribute A.VB_Description = \"d\" x\nEnd Sub", "Sub Attribute description extra data", 1},
        {u"Sub A()\nAttribute A.VB_Description = \"\"\nAttribute A.VB_Description = \"d\"\nEnd Sub",
         "Sub Attribute description duplicated", 1},
        {u"Sub A()\nAttribute A.VB_ProcData.VB_Invoke_Func \"k\"\nEnd Sub", "Sub Attribute shortcut error", 1},
        {u"Sub A()\nAttribute A.VB_ProcData.VB_Invoke_Func = k\nEnd Sub", "Sub Attribute shortcut missing", 1},
        {u"Sub A()\nAttribute A.VB_ProcData.VB_Invoke_Func = \"k\" 1\nEnd Sub", "Sub Attribute shortcut extra data", 1},
        {u"Sub A()\nAttribute A.VB_ProcData.VB_Invoke_Func = \"1\"\nAttribute A.VB_ProcData.VB_Invoke_Func = "
         u"\"k\"\nEnd Sub",
         "Sub Attribute shortcut duplicated", 1},
        {u"Sub A()\nAttribute A.VB_HelpID = 1\nEnd Sub", "Sub Attribute keyword invalid", 1},
        {u"Sub A()\nAttribute A VB_Description = \"d\"\nEnd Sub", "Sub Attribute qualifier invalid", 1},
        {u"Sub A()\nAttribute A.VB_ProcData = \"d\"\nEnd Sub", "Sub Attribute qualifier invalid", 1},
        // Open blocks: at the latest when the procedure ends.
        {u"Sub A()\nIf x Then\nEnd Sub", "If without End If", 2},
        {u"Sub A()\nFor i = 1 To 2\nIf x Then\nEnd Sub", "For without Next", 3},
        {u"Sub A()\nDo While x\nEnd Sub", "Do While without Loop", 2},
        {u"Sub A()\nDo Until x\nEnd Sub", "Do Until without Loop", 2},
        {u"Sub A()\nFor Each c In x\nEnd Sub", "For Each without Next", 2},
        {u"Sub A()\nSelect Case x\nCase 1\nEnd Sub", "Select without End Select", 3},
        {u"Sub A()\nDo\nEnd Sub", "Do without Loop", 2},
        {u"Sub A()\nWith x\nEnd Sub", "With without End With", 2},
        {u"Sub A()\nIf x Then", "If without End If", 1},
        // The procedure's end inside a one-line If would leave its jump
        // without a target.
        {u"Sub X()\nIf 0 Then End Sub", "If single-line format not currently supported", 1},
        {u"Function F()\nIf 0 Then End Function\nEnd Function", "If single-line format not currently supported", 1},
        // Errors of the line preprocessor come through with their lines too.
        {u"Sub A()\nx = \"a\nEnd Sub", "String literal has missing closing quote", 1},
        // A line number followed directly by a statement is no label.
        {u"Sub A()\n10 x = 1\nEnd Sub", "Unexpected token", 1},
    };
    // The cases share one module, and many of them declare a Sub A. Each compile has to start
    // clean even after a failed one, or later rows would report a duplicate name instead of their
    // own error.
    for (const ErrorCase& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the printed
        // source text tells which row failed.
        EXPECT_FALSE(Compile(c.text)) << compiletest::Narrow(c.text);
        EXPECT_EQ(error, c.error) << compiletest::Narrow(c.text);
        EXPECT_EQ(line, c.line) << compiletest::Narrow(c.text);
    }
}

TEST_F(MacroCompile, ErrorLineDiscountsAttributeLinesAndJoinsContinuations) {
    ASSERT_FALSE(Compile(u"Attribute VB_Name = \"M\"\nSub A()\nx = 1 + _\n2\nNext\nEnd Sub"));
    EXPECT_EQ(error, "Next without For");
    EXPECT_EQ(line, 3);
}

TEST_F(MacroCompile, ImplicitVariablesAndTheDecimalSeparator) {
    // Number literals in macro source use a point whatever the user's separator is, so 1.5 must
    // still be read as one and a half while the global setting is a comma.
    DecimalSeparator = u',';
    ASSERT_TRUE(Compile(u"Option Explicit\nSub A()\nx = 1.5\nEnd Sub")) << error;
    // The compile must leave the global separator as it found it.
    EXPECT_EQ(DecimalSeparator, u',');
    // The setting outlives this test, so it is put back for those that follow.
    DecimalSeparator = u'.';
    // Under Option Explicit too, an undeclared name is an implicit local.
    MacroVariable* x = Var(Procedure(0), 0);
    EXPECT_TRUE(IsImplicitVariable(x));
    EXPECT_EQ(x->declaredType, MacroTypeVariant);
    // The d suffix marks a double in the written-out code, and the six decimals come from
    // std::to_string.
    EXPECT_EQ(Code(0), "L0 1.500000d let EOL");
}

TEST_F(MacroCompile, ResolveVariableSlotLooksInProcedureThenModule) {
    // This procedure is never added to the module, so the test has to free it itself at the end.
    MacroProcedure* p = NewMacroProcedure();
    MacroToken m = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, u"m")));
    MacroToken l = MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, u"l")));
    MacroVariable* mv = NewMacroVariable();
    mv->name = m;
    // The variable is handed over to the module's list and is not freed separately here.
    MacroVariableArrayAppend(&module->variables, mv);
    const char16_t* err = nullptr;
    // m exists in the module, so its module slot comes back and no local is made for it.
    EXPECT_EQ(ResolveVariableSlot(module, p, m, &err), MacroModuleVarHandle(0));
    // l is known nowhere, so the first lookup creates a local in slot 0 and the second finds that
    // same one. The count of 1 below shows that neither the repeat nor the lookup of m added
    // anything.
    EXPECT_EQ(ResolveVariableSlot(module, p, l, &err), MacroLocalVarHandle(0));
    EXPECT_EQ(ResolveVariableSlot(module, p, l, &err), MacroLocalVarHandle(0));
    EXPECT_EQ(p->variables.count, 1);
    FreeMacroProcedure(&p);
}

TEST_F(MacroCompile, TypeNamesAndSubNames) {
    EXPECT_TRUE(IsTypeName(MacroTypeLong));
    EXPECT_TRUE(IsTypeName(MacroClassWorksheet));
    EXPECT_TRUE(IsTypeName(MacroDocPropDocumentProperty));
    // Being a class or type constant is not enough: Application and Missing are both refused as
    // type names.
    EXPECT_FALSE(IsTypeName(MacroClassApplication));
    EXPECT_FALSE(IsTypeName(MacroTypeMissing));

    // The keyword matches in either case and extra spaces are allowed, but the name and the
    // opening bracket are required, and a Function header is refused.
    const struct {
        const char16_t* line;
        i32 ok;
        const char* name;
        // Compared with the parser's second output: 0 for empty brackets, 1 when something stands
        // between them.
        i32 parameters;
    } cases[] = {
        {u"Sub Hello()", 1, "Hello", 0}, {u"sub  Go ( a )", 1, "Go", 1}, {u"Sub X", 0, "", 0},
        {u"Sub ()", 0, "", 0},           {u"Function F()", 0, "", 0},
    };
    for (const auto& c : cases) {
        StrBuf name{};
        // -1 is neither of the expected results, so a parser that reports success without setting
        // the value is caught.
        i32 has = -1;
        EXPECT_EQ(ParseSubName(c.line, &name, &has), c.ok) << compiletest::Narrow(c.line);
        // The outputs are checked only after a successful parse; for a rejected line just the
        // return value matters.
        if (c.ok) {
            EXPECT_EQ(compiletest::Narrow(StrBufCStr(&name)), c.name);
            EXPECT_EQ(has, c.parameters);
        }
        // The buffer is released on each pass, including those where the parse failed.
        StrBufClear(&name, 1);
    }
}

} // namespace
