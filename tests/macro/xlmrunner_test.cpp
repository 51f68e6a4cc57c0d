// The macro-sheet runner: a small macro sheet with a skipped empty cell,
// a jump, a return with its value, a halt, a failing macro function, and
// the macro references of names.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "tests/model/message_host.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "macro/xlmstack.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "macro/xlmrunner.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"

namespace {

// Cells whose macro function is stood in for: the signal they give.
struct Scripted {
    u32 kind;
    u32 o1, o2, o3;
    double returnValue;
};
// Both are globals because the runner calls ScriptedEvaluate through a plain function pointer.
// Keys are row and column from 0, and Visited keeps the order in which cells were evaluated.
std::map<std::pair<i32, i32>, Scripted> Signals;
std::vector<std::pair<i32, i32>> Visited;

// Takes the place of the cell evaluator. It logs the cell, passes unscripted cells to the real
// evaluator, and otherwise puts a flow signal into result, as a macro function would.
i32 ScriptedEvaluate(const TokenArray* tokens, CellValue* result, const EvalContext* ctx) {
    Visited.push_back({ctx->row, ctx->column});
    auto it = Signals.find({ctx->row, ctx->column});
    if (it == Signals.end()) return CheckEvalStackThenEvaluate(tokens, result, ctx);
    const Scripted& s = it->second;
    // A return value does not travel in the signal: it waits in XlmCallStack.value, where the
    // runner picks it up.
    if (s.kind == FlowReturn) {
        ClearValue(&XlmCallStack.value);
        SetNumber(&XlmCallStack.value, s.returnValue);
    }
    if (s.kind == FlowJump || s.kind == 128)
        SetFlowSignal2(result, s.o1, s.o2, s.o3); // sheet, row, column
    else
        SetFlowSignal(result, {.operands = {s.o1, s.o2, s.o3}, .kind = s.kind});
    return 1;
}

struct Runner : ::testing::Test {
    i32 macroSheet = 1;
    i32 selfSheet = -1;
    void SetUp() override {
        TestResetWindowSystem(0, 0);
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\m.xlsx", 1));
        ASSERT_TRUE(InsertSheet(0, 1, nullptr, SheetMacro, 0, 0));
        // A jump names its target sheet by an extern sheet index and not by its position in the
        // book, so the macro sheet is registered here and scripts pass selfSheet.
        const i32 self = AddExternBookById(0, 1);
        selfSheet = AddExternSheet(0, self, macroSheet, macroSheet);
        // This pointer is global and outlives the test, so TearDown must set the real evaluator
        // back.
        XlmEvaluateCell = ScriptedEvaluate;
        InstallMessageBoxHost();
        Signals.clear();
        Visited.clear();
    }
    void TearDown() override {
        XlmEvaluateCell = CheckEvalStackThenEvaluate;
        // Checked before the answers are cleared: one left over means that an expected message box
        // never opened.
        EXPECT_EQ(TestPendingAnswers(), 0u);
        TestClearAnswers();
        TestClearLog();
        ClearXlmCallStack(&XlmCallStack);
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        ResetAppHost();
    }
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, macroSheet)); }
    void Put(i32 row, i32 col, const char16_t* formula) {
        TokenArray t = {};
        CompileFormula({0, 0, macroSheet, row, col, 1}, formula, 'V', &t);
        SetCellFormula(GetOrInsertCell(Grid(), row, col), &t);
        ByteBufClear(&t.bytes, 1);
    }
    // The cell needs a formula because the runner skips empty cells; the =0 itself is never
    // evaluated, since the signal is found first.
    void Script(i32 row, i32 col, Scripted s) {
        Put(row, col, u"=0");
        Signals[{row, col}] = s;
    }
    // Use it for cells that were filled with Put or Script. A formula that has not run yet shows
    // as ValEmpty, which is how the tests prove that a cell was not reached.
    const CellValue& ValueAt(i32 row, i32 col) { return FindCell(Grid(), row, col)->value; }
};

TEST_F(Runner, RunsDownJumpsAndReturnsItsValue) {
    // A1 empty; A2 =1+1; A3 jumps to C1; A4 never runs; C1 =5; C2 returns 7.
    Put(1, 0, u"=1+1");
    // The operands are sheet, row 0 and column 2, which is C1.
    Script(2, 0, {FlowJump, u32(selfSheet), 0, 2, 0});
    Put(3, 0, u"=99");
    Put(0, 2, u"=5");
    Script(1, 2, {FlowReturn, 0, 0, 0, 7});
    CellValue result = {};
    RunXlmMacro({.at = {0, macroSheet, 0, 0}, .quiet = 1}, &result);
    ASSERT_EQ(result.tag, ValNumber);
    EXPECT_EQ(result.number, 7);
    EXPECT_EQ(ValueAt(1, 0).number, 2);
    EXPECT_EQ(ValueAt(2, 0).tag, ValBoolean); // the jump cell shows TRUE
    EXPECT_EQ(ValueAt(3, 0).tag, ValEmpty);
    EXPECT_EQ(ValueAt(0, 2).number, 5);
    // The empty A1 is passed over without an evaluation, and after the jump the run goes down from
    // C1, not from A3.
    EXPECT_EQ(Visited, (std::vector<std::pair<i32, i32>>{{1, 0}, {2, 0}, {0, 2}, {1, 2}}));
    EXPECT_EQ(XlmCallStack.frames.count, 0);
    // Handing out the 7 also resets the stored value to an error, so that a later macro without a
    // return can't give it again.
    EXPECT_EQ(XlmCallStack.value.tag, ValError);
    ClearValue(&result);
}

TEST_F(Runner, AMacroWithoutReturnEndsAfterItsLastCell) {
    Put(0, 0, u"=3");
    // Four empty cells lie between the two formulas; a gap does not end the macro.
    Put(5, 0, u"=4");
    Put(0, 1, u"=100"); // another column is another macro
    CellValue result = {};
    RunXlmMacro({.at = {0, macroSheet, 0, 0}, .quiet = 1}, &result);
    EXPECT_EQ(ValueAt(5, 0).number, 4);
    EXPECT_EQ(ValueAt(0, 1).tag, ValEmpty);
    EXPECT_EQ(result.tag, ValError); // #N/A: nothing was returned
    ClearValue(&result);
}

TEST_F(Runner, HaltEndsTheRunAndAReturnOfTwoLevelsPassesOneOn) {
    Put(0, 0, u"=1");
    Script(1, 0, {FlowHalt, 0, 0, 0, 0});
    Put(2, 0, u"=2");
    CellValue result = {};
    RunXlmMacro({.at = {0, macroSheet, 0, 0}, .quiet = 1}, &result);
    // The halt comes back as the result, so that a calling macro can stop as well.
    ASSERT_EQ(result.tag, ValFlowSignal);
    EXPECT_EQ(result.signal->kind, FlowHalt);
    EXPECT_EQ(ValueAt(2, 0).tag, ValEmpty);
    ClearValue(&result);

    // The first operand is the number of levels to leave. This run uses up one of the two and
    // passes a return signal with 1 on to its caller.
    Script(0, 3, {FlowReturn, 2, 0, 0, 0});
    RunXlmMacro({.at = {0, macroSheet, 0, 3}, .quiet = 1}, &result);
    ASSERT_EQ(result.tag, ValFlowSignal);
    EXPECT_EQ(result.signal->kind, FlowReturn);
    EXPECT_EQ(result.signal->operands[0], 1u);
    ClearValue(&result);
}

TEST_F(Runner, AFailingMacroFunctionAsksAndCancelHalts) {
    Script(0, 0, {FlowError, 0, 0, 0, 0});
    Put(1, 0, u"=2");
    // The answer must be queued before the run, as the message box opens in the middle of it.
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    CellValue result = {};
    RunXlmMacro({.at = {0, macroSheet, 0, 0}, .quiet = 1}, &result);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->text.rfind(u"Macro error at cell\n", 0), 0u);
    // The failed cell gets #VALUE! even though the run is halted right after it.
    ASSERT_EQ(ValueAt(0, 0).tag, ValError);
    EXPECT_EQ(ValueAt(0, 0).error, ErrValue);
    EXPECT_EQ(ValueAt(1, 0).tag, ValEmpty);
    ASSERT_EQ(result.tag, ValFlowSignal);
    EXPECT_EQ(result.signal->kind, FlowHalt);
    ClearValue(&result);
    // With the error trap off the cell only shows #VALUE! and the run goes on.
    SetXlmErrorTrap(&XlmCallStack, 0);
    XlmFrame* outer = nullptr;
    AllocZeroed(&outer, sizeof(XlmFrame));
    XlmFrameArrayAppend(&XlmCallStack.frames, outer); // as inside a running macro
    // No answer is queued this time, because the run must not ask.
    RunXlmMacro({.at = {0, macroSheet, 0, 0}, .quiet = 1}, &result);
    EXPECT_EQ(ValueAt(0, 0).error, ErrValue);
    EXPECT_EQ(ValueAt(1, 0).number, 2);
    ClearValue(&result);
}

TEST_F(Runner, AJumpToAMissingSheetShowsRefInItsCell) {
    // 999 is no registered extern sheet. The cell gets #REF! without a message box and without a
    // halt.
    Script(0, 0, {FlowJump, 999, 0, 0, 0});
    Put(1, 0, u"=2");
    CellValue result = {};
    RunXlmMacro({.at = {0, macroSheet, 0, 0}, .quiet = 1}, &result);
    ASSERT_EQ(ValueAt(0, 0).tag, ValError);
    EXPECT_EQ(ValueAt(0, 0).error, ErrRef);
    // The run goes on below the failed jump instead of running it again.
    EXPECT_EQ(ValueAt(1, 0).number, 2);
    ClearValue(&result);
}

TEST_F(Runner, NamesPointingAtAWorksheetAreNoMacroReference) {
    TokenArray t = {};
    // Class 'R' keeps the operand a reference; the cell formulas above are compiled as values with
    // 'V'.
    CompileFormula({0, 0, 0, 0, 0, 1}, u"=Sheet1!$A$1", 'R', &t);
    i32 mb = -1, ms = -1;
    Area a = {};
    EXPECT_EQ(ResolveMacroCell(0, 0, &t, &mb, &ms, &a), 0);
    TestPushAnswer(kModalMessageBox, IDOK);
    const EvalContext ctx = {0, 0, 0, 0, 0};
    RunMacroFormula(&t, &ctx, nullptr);
    EXPECT_EQ(TestLogEntry(TestLogCount() - 1)->text, u"Macro reference is not valid:\n=Sheet1!$A$1");
    ByteBufClear(&t.bytes, 1);
    CompileFormula({0, 0, 0, 0, 0, 1}, u"=Macro1!$B$2", 'R', &t);
    // The same call accepts B2 of the macro sheet and reports its position counted from 0.
    ASSERT_EQ(ResolveMacroCell(0, 0, &t, &mb, &ms, &a), 1);
    EXPECT_EQ(ms, macroSheet);
    EXPECT_EQ(a.firstRow, 1);
    EXPECT_EQ(a.firstColumn, 1);
    ByteBufClear(&t.bytes, 1);
}

TEST_F(Runner, OnSheetMacrosRunForTheirSheetAndKindOnly) {
    Put(0, 0, u"=42");
    Put(0, 1, u"=43");
    auto hook = [](const char16_t* sheet, u32 activate, const char16_t* macro) {
        XlmSheetHook* h = NewXlmSheetHook();
        SetWideString(&h->sheetName, sheet);
        h->activate = activate;
        SetWideString(&h->macroRef, macro);
        SetWideString(&h->bookPath, u"\\m.xlsx");
        SetWideString(&h->registeringSheet, u"Macro1");
        XlmSheetHookArrayAppend(&AppUiState.onSheetHooks, h);
    };
    hook(u"[m.xlsx]Sheet1", 0, u"Macro1!$B$1");
    // Book and sheet names match without regard to case. Both hooks name the same sheet and differ
    // in the activate flag, so RunOnSheetMacros(1) must run A1 and leave B1 empty until the call
    // with 0.
    hook(u"[M.XLSX]sheet1", 1, u"Macro1!$A$1");
    BookAt(0)->activeSheet = 0;
    RunOnSheetMacros(1);
    EXPECT_EQ(ValueAt(0, 0).number, 42);
    EXPECT_EQ(ValueAt(0, 1).tag, ValEmpty);
    RunOnSheetMacros(0);
    EXPECT_EQ(ValueAt(0, 1).number, 43);
    // TearDown does not clear the hooks, so they are removed here before they can reach a later
    // test.
    ClearUiState();
}

} // namespace
