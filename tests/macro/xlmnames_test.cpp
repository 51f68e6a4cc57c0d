// Function macros called from formulas and the XLM call stack they run on.
#include "tests/formula/evaluator_fixture.h"

#include "formula/names.h"
#include "macro/xlmrunner.h"
#include "macro/xlmstack.h"
#include "model/eventsink.h"

namespace {

class NamesTest : public EvalFixture {
  protected:
    // The formula engine reaches the macro-sheet runner through the event
    // sink, as in the program.
    void SetUp() override {
        EvalFixture::SetUp();
        MacroEventSink sink;
        sink.RunXlmMacro = RunXlmMacro;
        sink.XlmMacroRunning = XlmMacroRunning;
        sink.IsRunningMacroCell = IsRunningMacroCell;
        InstallMacroEventSink(sink);
    }
    void TearDown() override {
        ResetMacroEventSink();
        EvalFixture::TearDown();
    }
};

TEST_F(NamesTest, MacroStackFlags) {
    XlmStack s{};
    EXPECT_EQ(nullptr, XlmFrameArrayLast(&s.frames));
    SetXlmEcho(&s, 1);
    ToggleXlmEcho(&s);
    ToggleXlmEcho(&s);
    EXPECT_TRUE(IsXlmEcho(&s));
    SetXlmHalt(&s);
    EXPECT_TRUE(IsXlmHalt(&s));
    ClearXlmHalt(&s);
    EXPECT_FALSE(IsXlmHalt(&s));
    StartOutermostXlmRun(&s, 1);
    EXPECT_EQ(29u, s.flags);
    EXPECT_TRUE(IsXlmStackBit16Set(&s));
    StartOutermostXlmRun(&s, 0);
    EXPECT_EQ(13u, s.flags);
    EXPECT_TRUE(IsXlmStackBit16Clear(&s));
    XlmFrame* f = NewXlmFrame();
    SetString(&f->argument, u"x");
    XlmFrameArrayAppend(&s.frames, f);
    EXPECT_EQ(f, XlmFrameArrayLast(&s.frames));
    ClearXlmCallStack(&s);
    EXPECT_EQ(0, s.frames.count);
    EXPECT_EQ(0u, s.flags);
}

// A function macro on Macro1 (sheet 4) called by name from a worksheet
// formula: the macro sheet's cell stands in for its macro functions and
// records what the run hands it.
struct MacroCall {
    i32 rows = 0;
    i32 argumentCount = -1;
    double firstArgument = 0;
    u32 argumentTag = 0;
    u32 callerTag = 0;
    i32 flagsQuiet = 0;
};
MacroCall Seen;

i32 ReturnTwiceTheArgument(const TokenArray*, CellValue* result, const EvalContext* ctx) {
    ++Seen.rows;
    XlmFrame* f = XlmCallStack.frames.data[XlmCallStack.frames.count - 1];
    Seen.argumentCount = f->argumentCount;
    Seen.callerTag = f->argument.tag;
    Seen.flagsQuiet = (XlmCallStack.flags & XlmQuiet) != 0;
    if (f->argumentCount > 0) {
        CellValue* a = f->arguments->data[0];
        Seen.argumentTag = a->tag;
        if (a->tag == ValNumber) Seen.firstArgument = a->number;
    }
    (void)ctx;
    ClearValue(&XlmCallStack.value);
    SetNumber(&XlmCallStack.value, Seen.firstArgument * 2);
    SetFlowSignal(result, {.kind = FlowReturn});
    return 1;
}

class MacroFunctionTest : public NamesTest {
  protected:
    void SetUp() override {
        NamesTest::SetUp();
        Seen = MacroCall{};
        // Macro1!A1 holds the function macro's first formula.
        TokenArray t{};
        CompileFormula({0, bookIndex, 4, 0, 0, 1}, u"=0", 'V', &t);
        SetCellFormula(GetOrInsertCell(Grid(4), 0, 0), &t);
        InitTokenArray(&t);
        XlmEvaluateCell = ReturnTwiceTheArgument;
    }
    void TearDown() override {
        XlmEvaluateCell = CheckEvalStackThenEvaluate;
        ClearXlmCallStack(&XlmCallStack);
        NamesTest::TearDown();
    }
};

TEST_F(MacroFunctionTest, RunsTheMacroWithItsArguments) {
    AddName(u"Twice", u"=Macro1!$A$1", 0);
    EXPECT_EQ("42", Eval(u"=Twice(21)", 2, 1));
    EXPECT_EQ(1, Seen.rows);
    EXPECT_EQ(1, Seen.argumentCount);
    EXPECT_EQ(u32(ValRefList), Seen.callerTag);
    EXPECT_EQ(1, Seen.flagsQuiet); // a worksheet formula's call shows nothing
    EXPECT_EQ(0, XlmCallStack.frames.count);
    // A reference argument arrives as a reference list of the calling sheet.
    Put(0, 0, 5);
    Seen = MacroCall{};
    EXPECT_EQ("0", Eval(u"=Twice(A1)", 2, 1));
    EXPECT_EQ(u32(ValRefList), Seen.argumentTag);
}

TEST_F(MacroFunctionTest, TargetsThatAreNoMacroCell) {
    AddName(u"OnSheet", u"=Sheet2!$A$1", 0);
    AddName(u"Broken", u"=#DIV/0!", 0);
    EXPECT_EQ("#REF!", Eval(u"=OnSheet(1)"));
    EXPECT_EQ("#DIV/0!", Eval(u"=Broken(1)"));
    EXPECT_EQ(0, Seen.rows);
}

} // namespace
