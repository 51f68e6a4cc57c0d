// The executable statements: the code of each statement form, the jumps
// that the block statements patch (each listing was checked by following
// its jumps: a false condition lands on the next branch or past the block,
// an exit past its own block's closer), and the statement errors.
#include "tests/macro/language/compile_fixture.h"

namespace {

using compiletest::MacroCompile;

// Compiles short macro bodies and compares either the resulting words or the error text with
// literal expectations, so a changed code layout, operand order or jump target shows up as a
// changed string. Block statements matter most here: an opener or an exit writes a position word
// whose target is known only once a later branch or the closer has been compiled. The listings
// number the words so that these targets can be followed by hand. Further tests check a nested
// function for open jumps, the limit on code size, and keywords that could be mistaken for labels.
struct ListingCase {
    // Statements only, without a Sub line: the first one is listed as line1, and the listings end
    // with the marker of the line after the last statement.
    const char16_t* body;
    // Each entry is index:word. @13 is a jump to index 13 of the same listing, so adding or
    // removing one word shifts the later indexes and the targets that point past it.
    const char* listing;
};

// Operands come before the operator that uses them, and a variable-length list is followed by its
// count. Print shows this: its count 15 at index 17 covers words 2 to 16. Close without files
// gives a count of 0. Omitted parts still fill their place, either with a default, such as step 1
// in For or lower bound 0 in ReDim, or with Missing, as for the record in Get and the length in
// Mid.
TEST_F(MacroCompile, StatementsCompileToTheirCodeAndJumps) {
    // In the first row a false condition takes @13, the ElseIf condition, stepping over the @32
    // and OpElse that end the taken branch. A false ElseIf takes @25, just behind the second
    // OpElse. Both branch ends go to 32, the end of the End If line. In Select Case a failed Case
    // 1 goes to 19, behind OpCaseEnd, while finished branches go to 43, OpEndSelect itself, so
    // that it still runs. The one-line If jumps past its whole line instead, to 13.
    const ListingCase cases[] = {
        {u"If a Then\nx = 1\nElseIf b Then\nx = 2\nElse\nx = 3\nEnd If",
         "0:line1 1:L0 2:@13 3:OpIf 4:EOL 5:line2 6:L1 7:1 8:let 9:EOL 10:line3 11:@32 12:OpElse 13:L2 14:@25 15:OpIf "
         "16:EOL 17:line4 18:L1 19:2 20:let 21:EOL 22:line5 23:@32 24:OpElse 25:EOL 26:line6 27:L1 28:3 29:let 30:EOL "
         "31:line7 32:EOL 33:line8"},
        {u"If a Then: b = 1: c = 2\nd = 3", "0:line1 1:L0 2:@13 3:OpIfLine 4:: 5:L1 6:1 7:let 8:: 9:L2 10:2 11:let "
                                            "12:EOL 13:line2 14:L3 15:3 16:let 17:EOL 18:line3"},
        {u"If a Then b = 1 Else", "0:line1 1:L0 2:@8 3:OpIfLine 4:L1 5:1 6:let 7:EOL 8:line2"},
        {u"Select Case x\nCase 1\ny = 1\nCase 2 To 5, Is > 9\ny = 2\nCase Else\ny = 3\nEnd Select",
         "0:line1 1:L0 2:OpSelect 3:EOL 4:line2 5:1 6:OpCaseValue 7:n1 8:@19 9:OpCaseTest 10:EOL 11:line3 12:L1 13:1 "
         "14:let 15:EOL 16:line4 17:@43 18:OpCaseEnd 19:2 20:5 21:OpCaseRange 22:9 23:OpCaseIsGreater 24:n2 25:@36 "
         "26:OpCaseTest 27:EOL 28:line5 29:L1 30:2 31:let 32:EOL 33:line6 34:@43 35:OpCaseEnd 36:EOL 37:line7 38:L1 "
         "39:3 40:let 41:EOL 42:line8 43:OpEndSelect 44:EOL 45:line9"},
        {u"Do While i < 3\ni = i + 1\nLoop", "0:line1 1:L0 2:3 3:< 4:@17 5:OpDoWhile 6:EOL 7:line2 8:L0 9:L0 10:1 11:+ "
                                             "12:let 13:EOL 14:line3 15:@1 16:OpLoop 17:EOL 18:line4"},
        {u"Do\ni = i + 1\nLoop Until i >= 3", "0:line1 1:EOL 2:line2 3:L0 4:L0 5:1 6:+ 7:let 8:EOL 9:line3 10:L0 11:3 "
                                              "12:>= 13:@1 14:OpLoopUntil 15:EOL 16:line4"},
        {u"Do\nFor i = 1 To 3\nExit Do\nNext\nLoop While True",
         "0:line1 1:EOL 2:line2 3:L0 4:@18 5:1 6:3 7:1 8:OpFor 9:EOL 10:line3 11:@24 12:OpExitDo 13:EOL 14:line4 15:L0 "
         "16:OpNext 17:EOL 18:line5 19:n0 20:True 21:@1 22:OpLoopWhile 23:EOL 24:line6"},
        {u"For i = 1 To 3\nDo\nExit For\nLoop Until True\nNext i",
         "0:line1 1:L0 2:@24 3:1 4:3 5:1 6:OpFor 7:EOL 8:line2 9:EOL 10:line3 11:@23 12:OpExitFor 13:EOL 14:line4 "
         "15:n0 16:True 17:@9 18:OpLoopUntil 19:EOL 20:line5 21:L0 22:OpNext 23:EOL 24:line6"},
        {u"For i = 10 To 1 Step -2\nNext",
         "0:line1 1:L0 2:@12 3:10 4:1 5:-2 6:OpFor 7:EOL 8:line2 9:L0 10:OpNext 11:EOL 12:line3"},
        {u"For Each c In Range(\"A1:A3\")\nNext c", "0:line1 1:L0 2:@14 3:n0 4:.Application 5:\"A1:A3\" 6:m2 7:.Range "
                                                    "8:OpForEach 9:EOL 10:line2 11:L0 12:OpNextEach 13:EOL 14:line3"},
        {u"If a Then\nFor i = 1 To 2\nIf b Then\nExit For\nElseIf c Then\nx = 1\nEnd If\nNext\nEnd If",
         "0:line1 1:L0 2:@41 3:OpIf 4:EOL 5:line2 6:L1 7:@40 8:1 9:2 10:1 11:OpFor 12:EOL 13:line3 14:L2 15:@25 "
         "16:OpIf 17:EOL 18:line4 19:@39 20:OpExitFor 21:EOL 22:line5 23:@35 24:OpElse 25:L3 26:@35 27:OpIf 28:EOL "
         "29:line6 30:L4 31:1 32:let 33:EOL 34:line7 35:EOL 36:line8 37:L1 38:OpNext 39:EOL 40:line9 41:EOL 42:line10"},
        {u"Open f For Input As #1 Len = 128", "0:line1 1:L0 2:3 3:1 4:0 5:1 6:1 7:128 8:OpOpen 9:EOL 10:line2"},
        {u"Open \"a\" For Append Access Read Write Lock Write As 2",
         "0:line1 1:\"a\" 2:1 3:3 4:2 5:0 6:2 7:0 8:OpOpen 9:EOL 10:line2"},
        {u"Width #1, 80\nSeek 1, 5", "0:line1 1:1 2:80 3:OpWidth 4:EOL 5:line2 6:1 7:5 8:OpSeek 9:EOL 10:line3"},
        {u"Line Input #1, s: n = n + 1", "0:line1 1:1 2:L0 3:OpLineInput 4:: 5:L1 6:L1 7:1 8:+ 9:let 10:EOL 11:line2"},
        {u"Print #1, \"a\"; b, Spc(2); Tab(3); Tab; c", "0:line1 1:1 2:6 3:\"a\" 4:6 5:L0 6:4 7:1 8:2 9:5 10:2 11:3 "
                                                        "12:5 13:3 14:5 15:6 16:L1 17:15 18:OpPrint 19:EOL 20:line2"},
        {u"Write #1, a, b", "0:line1 1:1 2:6 3:L0 4:4 5:6 6:L1 7:5 8:OpWrite 9:EOL 10:line2"},
        {u"Close\nClose #1, 2\nReset",
         "0:line1 1:0 2:OpClose 3:EOL 4:line2 5:1 6:2 7:2 8:OpClose 9:EOL 10:line3 11:0 12:OpClose 13:EOL 14:line4"},
        {u"Get #1, , v\nPut 1, 3, v",
         "0:line1 1:1 2:Missing 3:L0 4:OpGet 5:EOL 6:line2 7:1 8:3 9:L0 10:OpPut 11:EOL 12:line3"},
        {u"Input #1, a, b", "0:line1 1:1 2:L0 3:L1 4:2 5:OpInput 6:EOL 7:line2"},
        {u"Lock #1\nLock #1, 3\nLock #1, To 4\nUnlock 1, 2 To 5",
         "0:line1 1:1 2:0 3:OpLock 4:EOL 5:line2 6:1 7:3 8:1 9:OpLock 10:EOL 11:line3 12:1 13:4 14:2 15:OpLock 16:EOL "
         "17:line4 18:1 19:2 20:5 21:3 22:OpUnlock 23:EOL 24:line5"},
        {u"On Error GoTo 0\nOn Error GoTo h\nOn Error Resume Next\nh:\nResume 0\nResume Next\nResume h\nResume",
         "0:line1 1:OpOnErrorGoTo0 2:EOL 3:line2 4:u:h 5:OpOnErrorGoTo 6:EOL 7:line3 8:OpOnErrorResumeNext 9:EOL "
         "10:line4 11:EOL 12:line5 13:OpResume 14:EOL 15:line6 16:OpResumeNext 17:EOL 18:line7 19:u:h 20:OpResumeLabel "
         "21:EOL 22:line8 23:OpResume 24:EOL 25:line9"},
        {u"On x GoTo a, b\nOn x GoSub 10\na:\nb:\n10:\nReturn",
         "0:line1 1:L0 2:u:a 3:u:b 4:2 5:OpOnGoTo 6:EOL 7:line2 8:L0 9:10 10:1 11:OpOnGoSub 12:EOL 13:line3 14:EOL "
         "15:line4 16:EOL 17:line5 18:EOL 19:line6 20:OpReturn 21:EOL 22:line7"},
        {u"GoTo 10\n10: x = 1", "0:line1 1:10 2:OpGoTo 3:EOL 4:line2 5:L0 6:1 7:let 8:EOL 9:line3"},
        {u"Dim a()\nReDim Preserve a(5), b(1 To 2, 3)\nErase a, b",
         "0:line1 1:EOL 2:line2 3:L0 4:0 5:5 6:n1 7:OpReDimPreserve 8:L1 9:1 10:2 11:0 12:3 13:n2 14:OpReDimPreserve "
         "15:EOL 16:line3 17:L0 18:L1 19:2 20:OpErase 21:EOL 22:line4"},
        {u"Mid(s, 2) = \"x\"\nMid$(s, 2, 3) = t",
         "0:line1 1:L0 2:2 3:Missing 4:\"x\" 5:OpMid 6:EOL 7:line2 8:L0 9:2 10:3 11:L1 12:OpMid 13:EOL 14:line3"},
        {u"Let x = 1\nSet y = Nothing\nLSet s = \"a\"\nRSet s = \"b\"",
         "0:line1 1:L0 2:1 3:let 4:EOL 5:line2 6:L1 7:n0 8:Nothing 9:set 10:EOL 11:line3 12:L2 13:\"a\" 14:lset 15:EOL "
         "16:line4 17:L2 18:\"b\" 19:rset 20:EOL 21:line5"},
        {u"End", "0:line1 1:OpEnd 2:EOL 3:line2"},
        {u"With x\nEnd With", "0:line1 1:L0 2:OpWith 3:EOL 4:line2 5:OpEndWith 6:EOL 7:line3"},
        {u"Exit Sub\nx = 1", "0:line1 1:@10 2:OpExitSub 3:EOL 4:line2 5:L0 6:1 7:let 8:EOL 9:line3"},
    };
    // The comparison is one string per body, so the narrowed source is printed to tell which row
    // failed.
    for (const ListingCase& c : cases) EXPECT_EQ(Listing(c.body), c.listing) << compiletest::Narrow(c.body);
}

// Mixes the block kinds so that several exits are pending at once: Exit Do from a one-line If,
// Exit Function inside a Select inside a Do, and Exit For inside a one-line loop. Each has to be
// settled by its own block or by the end of the function, not by the nearest closer.
TEST_F(MacroCompile, EveryJumpOfAModuleIsPatched) {
    // The first Do has no condition and so needs one on its Loop, while the second carries its
    // condition on the Do line and ends in a plain Loop.
    ASSERT_TRUE(Compile(u"Function F(n)\n"
                        u"Do\nIf n > 3 Then Exit Do\nSelect Case n\nCase 1: Exit Function\nCase Else\n"
                        u"For i = 1 To 2: Exit For: Next\nEnd Select\nn = n + 1\nLoop While True\n"
                        u"Do Until n = 0: n = n - 1: If n = 5 Then Exit Do\nLoop\nEnd Function"))
        << error;
    // The procedure is fetched only after the ASSERT above, since a failed compile would leave
    // nothing worth inspecting.
    MacroProcedure* p = Procedure(0);
    // This tells only that no jump was left open. The loop below checks separately that the
    // targets lie within the code.
    EXPECT_EQ(MacroCodeFullyPatched(p), 1);
    // Walks the raw words rather than a listing, and picks out jumps by their token class.
    for (i32 i = 0; i < p->code.count; ++i) {
        if (MacroTokenClassOf(p->code.data[i]) == TokCodePos) {
            // A target equal to the count is valid: Exit Function jumps just behind the last word.
            // A strict less-than would reject that jump.
            EXPECT_LE(i32(MacroTokenOperand(p->code.data[i])), p->code.count);
        }
    }
}

// The expected text also fixes which check comes first. Resume takes an optional label, so a
// string after it is reported as trailing data and not as a bad label. A Do block needs its
// condition at exactly one end: Do with a bare Loop and Do While with Loop Until both end in
// "Unexpected Loop". After Case Else a further Case counts as having no Select.
TEST_F(MacroCompile, StatementErrors) {
    // Rows that expect "ok" mark the edge of a rule: a one-line If may hold a whole For and Next
    // pair, whereas a Do that continues on the next line is refused.
    const struct {
        const char16_t* body;
        // The complete message, compared exactly, so rewording an error in the compiler means
        // changing its row here.
        const char* error;
    } cases[] = {
        {u"Call 5", "Expected Sub name"},
        {u"Call Nowhere", "Sub name not found"},
        {u"Let x", "Let missing ="},
        {u"Set x", "Set missing ="},
        {u"LSet x", "LSet missing ="},
        {u"Mid s, 1) = t", "Mid missing left parenthesis"},
        {u"Mid(s) = t", "Mid comma missing"},
        {u"Mid(, 1) = t", "Mid variable missing"},
        {u"Mid(s, ) = t", "Mid start expression missing"},
        {u"Mid(s, 1 = t", "Mid missing comma or right parenthesis"},
        {u"Mid(s, 1, ) = t", "Mid length expression missing"},
        {u"Mid(s, 1) t", "Mid missing ="},
        {u"Mid(s, 1) =", "Mid string expression missing"},
        {u"GoTo \"x\"", "GoTo label invalid"},
        {u"GoSub", "GoSub label invalid"},
        {u"End Loop", "Unrecognised token after End"},
        {u"On Error GoTo \"x\"", "On Error Goto should be followed by label"},
        {u"On Error Resume", "On Error Resume should be followed by Next"},
        {u"On Error x", "On Error should be followed by Resume or Goto"},
        {u"On x", "On... missing GoTo"},
        {u"On GoTo a", "On... expression missing"},
        {u"On x GoTo \"a\"", "On... label invalid"},
        {u"Resume \"a\"", "End of statement expected"},
        {u"Erase 1", "Erase variable missing"},
        {u"ReDim 1", "ReDim missing or invalid variable name"},
        {u"Dim n As Long\nReDim n(3)", "ReDim variable is not a dynamic array"},
        {u"ReDim a", "ReDim missing left parenthesis"},
        {u"ReDim a(3", "ReDim missing right parenthesis"},
        {u"ReDim a(1 + To 3)", "Error in expression"},
        {u"With", "With expression missing"},
        {u"End With", "Unexpected End With"},
        {u"Select x", "Select should be followed by Case"},
        {u"Select Case", "Select Case expression missing"},
        {u"Select Case x\nx = 1", "Statement not allowed between Select and Case"},
        {u"Case 1", "Case without Select"},
        {u"Select Case x\nCase Else\nCase 1", "Case without Select"},
        {u"Select Case x\nCase Is 1", "Case Is not followed by comparison operator"},
        {u"Select Case x\nCase 1, ", "Case value missing"},
        {u"End Select", "Unexpected End Select"},
        {u"If x", "If without Then"},
        {u"If Then", "If condition missing"},
        {u"x = 1: If a Then\nEnd If", "If block format must be at start of line"},
        {u"If a Then b = 1 Else c = 2", "If single-line format not currently supported"},
        {u"If a Then Do\nLoop While b", "If single-line format not currently supported"},
        {u"If a Then For i = 1 To 2: Next", "ok"},
        {u"ElseIf a Then", "ElseIf without If"},
        {u"If a Then\nx = 1: ElseIf b Then\nEnd If", "ElseIf must be at start of line"},
        {u"If a Then\nElseIf b\nEnd If", "ElseIf without Then"},
        {u"If a Then\nElseIf Then\nEnd If", "ElseIf condition missing"},
        {u"If a Then\nElseIf b Then x = 1\nEnd If", "End of statement expected"},
        {u"Else", "Else without If"},
        {u"If a Then\nx = 1: Else\nEnd If", "Else must be at start of line"},
        {u"End If", "Unexpected End If"},
        {u"Do Loop", "Do unrecognised condition type"},
        {u"Do While\nLoop", "Do While condition missing"},
        {u"Do Until\nLoop", "Do Until condition missing"},
        {u"Do\nLoop", "Unexpected Loop"},
        {u"Do While a\nLoop Until b", "Unexpected Loop"},
        {u"Do\nLoop While", "Loop While condition missing"},
        {u"Do\nLoop x", "End of statement expected"},
        {u"Loop", "Unexpected Loop"},
        {u"For 1 = 1 To 2", "Unrecognised token after For"},
        {u"For i 1 To 2", "Expected ="},
        {u"For i = 1", "For without To"},
        {u"For i = To 2", "For start expression missing"},
        {u"For i = 1 To", "For end expression missing"},
        {u"For i = 1 To 2 Stepp 3", "For invalid step"},
        {u"For i = 1 To 2 Step\nNext", "For step expression missing"},
        {u"For Each 1 In x", "Variable expected after For Each"},
        {u"For Each c x", "Expected In"},
        {u"For Each c In\nNext", "Expression is empty"},
        {u"Next", "Next without For"},
        {u"For i = 1 To 2\nNext j", "Next mismatched"},
        {u"Exit Do", "Exit Do without Do"},
        {u"Exit For", "Exit For without For"},
        {u"Exit Function", "Exit Function only allowed in a function"},
        {u"Exit Loop", "Exit unrecognised qualifier"},
        {u"Open", "Open filename missing"},
        {u"Open f For Read As 1", "Open mode invalid"},
        {u"Open f Access Shared As 1", "Open access invalid"},
        {u"Open f Lock Shared As 1", "Open lock invalid"},
        {u"Open f For Input", "Open missing As"},
        {u"Open f As", "Open file number missing"},
        {u"Open f As 1 Len 5", "Open missing = after Len"},
        {u"Open f As 1 Len =", "Open len expression missing"},
        {u"Close #1,", "Close file number missing"},
        {u"Get #1", "Get missing first comma"},
        {u"Get , 1, v", "Get missing file"},
        {u"Get #1, 2", "Get missing second comma"},
        {u"Get #1, 2, 3", "Get variable missing"},
        {u"Put #1, 2,", "Put data missing"},
        {u"Input 1, a", "Input missing #"},
        {u"Input #1", "Input missing comma"},
        {u"Input #, a", "Input missing file"},
        {u"Input #1, 2", "Input variable missing"},
        {u"Line x", "Line missing Input"},
        {u"Line Input 1, s", "Line Input missing #"},
        {u"Line Input #1, 2", "Line Input missing variable"},
        {u"Line Input #1, s, t", "End of statement expected"},
        {u"Print 1, a", "Print/Write missing hash"},
        {u"Write #1", "Print/Write missing comma"},
        {u"Print #1, Spc 2", "Print/Write Spc missing left parenthesis"},
        {u"Print #1, Spc(2", "Print/Write Spc missing right parenthesis"},
        {u"Lock , 1", "Lock/Unlock missing file number"},
        {u"Lock #1, To 2 To 3", "Lock/Unlock end error"},
        {u"Lock #1, To", "Lock/Unlock end missing"},
        {u"Seek #1", "Seek/Width missing comma"},
        {u"Width #1,", "Seek/Width value missing"},
        {u"x", "ok"},
        {u"+", "Unexpected token"},
        {u"10 x = 1", "Unexpected token"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run shows all
    // the messages that changed.
    for (const auto& c : cases) EXPECT_EQ(BodyError(c.body), c.error) << compiletest::Narrow(c.body);
}

// Complements the Exit Function row in the error table above, which covers the opposite mix-up.
TEST_F(MacroCompile, ExitFunctionAndExitSubOnlyInTheirKind) {
    ASSERT_FALSE(Compile(u"Function F()\nExit Sub\nEnd Function"));
    EXPECT_EQ(error, "Exit Sub only allowed in a subroutine");
    // The assignment after the exit is there on purpose: with it, the end of the code differs from
    // the next statement, so a jump that merely went on to the following line would be noticed.
    ASSERT_TRUE(Compile(u"Function F()\nExit Function\nF = 1\nEnd Function"));
    // The exit jumps to the end of the code.
    MacroProcedure* p = Procedure(0);
    // Word 0 is the line marker, so word 1 is the operand of the exit. It equals the count, one
    // past the last word.
    EXPECT_EQ(p->code.data[1], MacroCodePosWord(u32(p->code.count)));
}

// A position that no longer fits must stop the compile, because a truncated one would send the
// loop to some unrelated word.
TEST_F(MacroCompile, AProcedureTooLargeForItsJumpPositionsIsRefused) {
    // Each line gives five words; positions are 16 bits wide.
    std::u16string text = u"Sub T()\nDo\n";
    // 13200 lines of five words make 66000 words, which is above the 65536 values that 16 bits can
    // hold. A much smaller count would compile and the test would prove nothing.
    for (i32 i = 0; i < 13200; ++i) text += u"x = 1\n";
    // The closing Loop While has to jump back to the Do, so the procedure really contains a jump
    // and is otherwise well formed.
    text += u"Loop While True\nEnd Sub";
    EXPECT_FALSE(Compile(text.c_str()));
    EXPECT_EQ(error, "Procedure too large");
    EXPECT_EQ(line, 13108);
}

// The lexer turns a colon into an end-of-statement word, so a keyword at the start of a line
// followed by a colon has the same shape as a label.
TEST_F(MacroCompile, StatementKeywordsBeforeAColonStayStatements) {
    // Else: is the Else branch, not a label called Else.
    EXPECT_EQ(Body(u"If a Then\nx = 1\nElse: x = 2\nEnd If"),
              "L0 @13 OpIf EOL L1 1 let EOL @19 OpElse : L1 2 let EOL EOL");
    // The words alone could look right while a label was recorded as well, so the label list is
    // checked too.
    EXPECT_EQ(Procedure(0)->labelWords.count, 0);
}

} // namespace
