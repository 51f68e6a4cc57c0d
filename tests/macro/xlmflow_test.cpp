// The control flow of macro sheets, run for real: block IF with its
// partners, loops, jumps, the arguments and result of a macro, the run
// switches, and macros of a workbook whose macros may not run.
#include "tests/macro/xlm_fixture.h"

namespace {

// One row is one test: the macro cells to fill in, what the sheet and the names must hold
// afterwards, and the outcome of the run. The last two members go together: a row that expects a
// box also needs an answer for it, in the same order.
struct FlowCase {
    const char* what;
    std::vector<XlmCellText> macro;    // cells of the macro sheet before the run
    std::vector<XlmCellText> expected; // cells and names (a name starts with ':') after it
    // Written as the value's text, so a returned text keeps its quotes: "124" in quotes is text,
    // 31 without them a number. HALT or Cancel gives (signal) in place of a value, and a macro
    // that runs out of cells without RETURN gives #N/A, as the ECHO row shows.
    const char16_t* result;            // what the run hands back
    std::vector<INT_PTR> answers;      // to the boxes shown, in order
    // Compared whole, so an empty list claims that no box was shown.
    std::vector<std::u16string> boxes; // the boxes' texts
};

// Some results need a trace. FOR 1 to 3 adds 1+2+3 = 6 and stops once the counter has passed the
// end, hence i = 4. In the BREAK row n climbs to 3 while BREAK leaves the inner loop before NEXT
// can raise k from 1, so n*10+k = 31. FOR.CELL reads C1, D1, then passes over the blank C2 to D2,
// which joins to 124. The skipped ELSE.IF(1/0) holds TRUE, not #DIV/0!, which proves that its test
// was not evaluated.
const FlowCase kFlowCases[] = {
    {"block IF, ELSE.IF chain, ELSE with A20 = 0",
     {{"A20", u"0"},
      {"A1", u"=IF(A20>0)"},
      {"A2", u"=1"},
      {"A3", u"=ELSE.IF(A20<0)"},
      {"A4", u"=2"},
      {"A5", u"=ELSE.IF(A20=0)"},
      {"A6", u"=3"},
      {"A7", u"=ELSE()"},
      {"A8", u"=4"},
      {"A9", u"=END.IF()"},
      {"A10", u"=RETURN(A6)"}},
     {{"A2", u"(empty)"}, {"A4", u"(empty)"}, {"A6", u"3"}, {"A8", u"(empty)"}},
     u"3",
     {},
     {}},
    {"an ELSE.IF reached after a branch that ran skips to after END.IF",
     {{"A1", u"=IF(TRUE)"},
      {"A2", u"=1"},
      {"A3", u"=ELSE.IF(1/0)"},
      {"A4", u"=2"},
      {"A5", u"=END.IF()"},
      {"A6", u"=RETURN(A2)"}},
     {{"A3", u"TRUE"}, {"A4", u"(empty)"}},
     u"1",
     {},
     {}},
    {"nested block skipped whole, IF with three arguments is no marker",
     {{"A1", u"=IF(FALSE)"},
      {"A2", u"=IF(TRUE)"},
      {"A3", u"=IF(TRUE,1,2)"},
      {"A4", u"=ELSE()"},
      {"A5", u"=END.IF()"},
      {"A6", u"=ELSE()"},
      {"A7", u"=7"},
      {"A8", u"=END.IF()"},
      {"A9", u"=RETURN(A7)"}},
     {{"A3", u"(empty)"}},
     u"7",
     {},
     {}},
    {"FOR runs its body three times and leaves the counter at 4",
     {{"A1", u"=SET.NAME(\"sum\",0)"},
      {"A2", u"=FOR(\"i\",1,3)"},
      {"A3", u"=SET.NAME(\"sum\",sum+i)"},
      {"A4", u"=NEXT()"},
      {"A5", u"=RETURN(sum)"}},
     {{":i", u"4"}, {":sum", u"6"}},
     u"6",
     {},
     {}},
    {"FOR with start above end, and a negative step, skip the body",
     {{"A1", u"=SET.NAME(\"n\",0)"},
      {"A2", u"=FOR(\"i\",3,1)"},
      {"A3", u"=SET.NAME(\"n\",n+1)"},
      {"A4", u"=NEXT()"},
      {"A5", u"=FOR(\"j\",10,1,-1)"},
      {"A6", u"=SET.NAME(\"n\",n+1)"},
      {"A7", u"=NEXT()"},
      {"A8", u"=RETURN(n)"}},
     {},
     u"0",
     {},
     {}},
    {"FOR.CELL walks row by row, skipping blanks when asked",
     {{"C1", u"1"},
      {"D1", u"2"},
      {"D2", u"4"},
      {"A1", u"=SET.NAME(\"s\",\"\")"},
      {"A2", u"=FOR.CELL(\"here\",C1:D2,TRUE)"},
      {"A3", u"=SET.NAME(\"s\",s&here)"},
      {"A4", u"=NEXT()"},
      {"A5", u"=RETURN(s)"}},
     {},
     u"\"124\"",
     {},
     {}},
    {"BREAK leaves only the inner loop; WHILE loops until its test fails",
     {{"A1", u"=SET.NAME(\"n\",0)"},
      {"A2", u"=WHILE(n<3)"},
      {"A3", u"=SET.NAME(\"n\",n+1)"},
      {"A4", u"=FOR(\"k\",1,5)"},
      {"A5", u"=BREAK()"},
      {"A6", u"=NEXT()"},
      {"A7", u"=NEXT()"},
      {"A8", u"=RETURN(n*10+k)"}},
     {},
     u"31",
     {},
     {}},
    {"GOTO continues at the target; HALT ends the run",
     {{"A1", u"=GOTO(C5)"}, {"A2", u"=99"}, {"C5", u"=5"}, {"C6", u"=HALT()"}, {"C7", u"=6"}},
     {{"A1", u"TRUE"}, {"A2", u"(empty)"}, {"C5", u"5"}, {"C6", u"TRUE"}, {"C7", u"(empty)"}},
     u"(signal)",
     {},
     {}},
    {"RESULT(1) turns a returned text into a number; RETURN() hands back #N/A",
     {{"A1", u"=RESULT(1)"}, {"A2", u"=RETURN(\"12\")"}, {"B1", u"=RETURN()"}},
     {},
     u"12",
     {},
     {}},
    {"RESULT(0) and NEXT without a loop are macro errors; Cancel halts",
     {{"A1", u"=RESULT(0)"}, {"A2", u"=1"}},
     {{"A1", u"#VALUE!"}, {"A2", u"(empty)"}},
     u"(signal)",
     {IDCANCEL},
     {u"Macro error at cell\n[Book1.xlsm]Macro1!$A$1\nContinue?"}},
    {"with ERROR(FALSE) a macro error only marks its cell",
     {{"A1", u"=ERROR(FALSE)"}, {"A2", u"=NEXT()"}, {"A3", u"=RESULT(32)"}, {"A4", u"=RETURN(ERROR())"}},
     {{"A1", u"TRUE"}, {"A2", u"#VALUE!"}, {"A3", u"#VALUE!"}},
     u"FALSE",
     {},
     {}},
    {"END.IF and ELSE without a block IF are macro errors",
     {{"A1", u"=ERROR(FALSE)"}, {"A2", u"=END.IF()"}, {"A3", u"=ELSE()"}, {"A4", u"=RETURN(1)"}},
     {{"A2", u"#VALUE!"}, {"A3", u"#VALUE!"}},
     u"1",
     {},
     {}},
    {"ECHO() twice leaves echo on; CANCEL.KEY switches Escape",
     {{"A1", u"=ECHO()"}, {"A2", u"=ECHO()"}, {"A3", u"=CANCEL.KEY(FALSE)"}, {"A4", u"=CANCEL.KEY()"}},
     {{"A1", u"TRUE"}, {"A2", u"TRUE"}, {"A3", u"TRUE"}, {"A4", u"FALSE"}},
     u"#N/A",
     {},
     {}},
    {"ALERT shows its box and tells OK from Cancel",
     {{"A1", u"=ALERT(\"Go on?\",1)"}, {"A2", u"=ALERT(\"Done\")"}, {"A3", u"=RETURN(A1)"}},
     {{"A2", u"TRUE"}},
     u"FALSE",
     {IDCANCEL, IDOK},
     {u"Go on?", u"Done"}},
    {"ARGUMENT without a caller's argument stores #N/A",
     {{"A1", u"=ARGUMENT(\"x\",1)"}, {"A2", u"=RETURN(ISNA(x))"}},
     {{"A1", u"TRUE"}},
     u"TRUE",
     {},
     {}},
};

// Adds the row parameter to XlmBook. GoogleTest builds a new object for each row, so the book's
// SetUp and TearDown run around every single row and no row may count on cells or names left by
// another.
struct Flow : XlmBook, ::testing::WithParamInterface<FlowCase> {
    void SetUp() override { XlmBook::SetUp(); }
    void TearDown() override { XlmBook::TearDown(); }
};

TEST_P(Flow, RunsAsWritten) {
    const FlowCase& c = GetParam();
    for (const XlmCellText& t : c.macro) Put(kMacro, t.cell, t.text);
    // The answers must be queued before the run, because the boxes ask for them while Run is still
    // working. They are used up in order: the ALERT row gives Cancel to the first box and OK to
    // the second.
    for (INT_PTR a : c.answers) TestPushAnswer(kModalMessageBox, a);
    // An EXPECT, not an ASSERT, so that a wrong result still lets the cell, name and box checks
    // below report what happened.
    EXPECT_EQ(Run(), c.result) << c.what;
    for (const XlmCellText& t : c.expected) {
        // No cell reference starts with a colon, so it can mark a name: ":sum" looks up the name
        // sum, while "A2" reads a cell of the macro sheet.
        if (t.cell[0] == ':') {
            // Widens character by character, which is correct for the plain ASCII names used in
            // the table.
            const std::string n(t.cell + 1);
            EXPECT_EQ(Name(std::u16string(n.begin(), n.end()).c_str()), t.text) << c.what << " name " << t.cell;
        } else {
            EXPECT_EQ(At(kMacro, t.cell), t.text) << c.what << " cell " << t.cell;
        }
    }
    EXPECT_EQ(Boxes(), c.boxes) << c.what;
    // Holds for each way out, be it RETURN, HALT, Cancel or the end of the cells: the run has to
    // take its frame off the stack again.
    EXPECT_EQ(XlmCallStack.frames.count, 0);
}

// GoogleTest numbers these tests by their place in the table, so a row put in the middle renumbers
// those after it. The row's own text in the failure message is the steadier guide.
INSTANTIATE_TEST_SUITE_P(Macros, Flow, ::testing::ValuesIn(kFlowCases));

// Checks two separate reasons for refusing, one at a time. #N/A alone would prove little, since a
// macro that ends without RETURN hands back the same value; the name ran shows whether the cell
// was executed.
TEST_F(XlmBook, NothingRunsInAWorkbookWhoseMacrosMayNotRun) {
    Put(kMacro, "A1", u"=SET.NAME(\"ran\",1)");
    OpenWorkbooks.data[0]->macrosDisabled = 1;
    EXPECT_EQ(Run(), u"#N/A");
    EXPECT_EQ(Name(u"ran"), u"(undefined)");
    // The flag is taken back first, so the background window state is the one reason left for the
    // second refusal.
    OpenWorkbooks.data[0]->macrosDisabled = 0;
    OpenWorkbooks.data[0]->windowState = WindowBackground;
    EXPECT_EQ(Run(), u"#N/A");
    EXPECT_EQ(Name(u"ran"), u"(undefined)");
    OpenWorkbooks.data[0]->windowState = WindowShown;
    // Counter-check: the same macro works once both conditions are gone, so the refusals above
    // were not due to a broken formula.
    Run();
    EXPECT_EQ(Name(u"ran"), u"1");
}

TEST_F(XlmBook, MacroFunctionsOutsideTheRunningCellGiveFalse) {
    // A recalculation of a macro sheet never runs a command or a jump.
    Put(kMacro, "A1", u"=GOTO(C5)");
    const Cell* c = FindCell(Grid(kMacro), 0, 0);
    CellValue v = {};
    const EvalContext ctx{0, kMacro, 0, 0, 0};
    // Evaluates the tokens of A1 directly instead of through Run, so no macro is running. In a run
    // the same kind of cell holds TRUE after its jump; here it must give FALSE.
    CheckEvalStackThenEvaluate(CellTokens(c), &v, &ctx);
    EXPECT_EQ(XlmValueText(v), u"FALSE");
    ClearValue(&v);
}

TEST_F(XlmBook, OnSheetAndOnEntryRegisterAndRemove) {
    // The sheet argument is left out, which is stored as a null sheetName below.
    Put(kMacro, "A1", u"=ON.ENTRY(,\"Macro1!C1\")");
    Put(kMacro, "A2", u"=ON.SHEET(\"[Book1.xlsm]\",\"Macro1!C1\",FALSE)");
    Put(kMacro, "A3", u"=RETURN()");
    Run();
    // Has to be an ASSERT: the lines below read data[0], which does not exist when nothing was
    // registered.
    ASSERT_EQ(AppUiState.onEntryHooks.count, 1);
    EXPECT_EQ(AppUiState.onEntryHooks.data[0]->sheetName, nullptr);
    EXPECT_EQ(std::u16string(AppUiState.onEntryHooks.data[0]->macroRef), u"Macro1!C1");
    EXPECT_EQ(std::u16string(AppUiState.onEntryHooks.data[0]->registeringSheet), u"Macro1");
    ASSERT_EQ(AppUiState.onSheetHooks.count, 1);
    EXPECT_EQ(AppUiState.onSheetHooks.data[0]->activate, 0u);
    // Registered without a macro, the registration goes.
    Put(kMacro, "B1", u"=ON.ENTRY(\"\")");
    // Repeats the sheet and the FALSE of the registration in A2 and leaves out just the macro.
    Put(kMacro, "B2", u"=ON.SHEET(\"[Book1.xlsm]\",,FALSE)");
    // Starts at B1, so the registering cells in column A do not run a second time.
    Run("B1");
    EXPECT_EQ(AppUiState.onEntryHooks.count, 0);
    EXPECT_EQ(AppUiState.onSheetHooks.count, 0);
}

} // namespace

namespace {

// The loop has no way out of its own, so without the key and the queued Cancel this test would not
// end.
TEST_F(XlmBook, EscapeStopsAnEndlessLoopWithTheQuestion) {
    Put(kMacro, "A1", u"=WHILE(TRUE)");
    Put(kMacro, "A2", u"=NEXT()");
    // Down before the run starts, which is why the question names A1, the first cell.
    TestSetKeyState(VK_ESCAPE, true);
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_EQ(Run(), u"(signal)");
    // Released again so that the key does not stay down beyond this test.
    TestSetKeyState(VK_ESCAPE, false);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], u"Macro interrupted at cell\n[Book1.xlsm]Macro1!$A$1\nContinue?");
    EXPECT_EQ(XlmCallStack.frames.count, 0);
}

TEST_F(XlmBook, ARunawayRecursionStopsWithTheLowStackMessage) {
    // The macro calls itself as a function, without end.
    Put(kMacro, "A1", u"=1");
    TokenArray t = {};
    CompileFormula({0, 0, kMacro, 0, 0, 1}, u"=Macro1!$A$1", 'R', &t);
    // The name has to exist before the formula that calls it is put into A1; the =1 there is a
    // placeholder until then. A negative index means that the name was not made.
    const i32 index = DefineName(0, -1, u"Again", &t, {});
    ByteBufClear(&t.bytes, 1);
    ASSERT_GE(index, 0);
    // Turns the plain reference to A1 into a macro that can be called as Again().
    OpenWorkbooks.data[0]->names.data[index]->flags |= NameFunction;
    Put(kMacro, "A1", u"=Again()");
    // Reached when the call in A1 comes back. It passes on what A1 received, which is how the #N/A
    // of a stopped evaluation becomes the result of the run.
    Put(kMacro, "A2", u"=RETURN(A1)");
    // Where the stack runs out between two nested evaluations of one level,
    // the guard may speak once more on the way back: every box is answered.
    TestSetMissingAnswerHandler([](i32, const char16_t*, void*) -> INT_PTR { return IDOK; }, nullptr);
    // The run ends: with #N/A, or aborted where the guard met the run itself.
    const std::u16string result = Run();
    // Both endings are right, because the depth at which the guard steps in depends on the size of
    // the stack and of its frames.
    EXPECT_TRUE(result == u"#N/A" || result == u"(signal)") << std::string(result.begin(), result.end());
    // Taken out again, so that a later box without a queued answer is not quietly answered with
    // OK.
    TestSetMissingAnswerHandler(nullptr, nullptr);
    const std::vector<std::u16string> boxes = Boxes();
    ASSERT_GE(boxes.size(), 1u);
    // The upper bound matters as much as the lower one: the many nested levels must not each show
    // a box while they unwind.
    EXPECT_LE(boxes.size(), 2u);
    for (const std::u16string& b : boxes)
        EXPECT_NE(b.find(u"Aborting formula evaluation due to low stack space"), std::u16string::npos);
    EXPECT_EQ(XlmCallStack.frames.count, 0);
}

} // namespace
