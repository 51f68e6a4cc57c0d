#include "tests/formula/evaluator_fixture.h"

#include "formula/names.h"
#include "formula/xlmstack.h"
#include "model/xlmrunner.h"

namespace {

class NamesTest : public EvalFixture {
protected:
    DefinedName* AddName(const char16_t* text, const char16_t* formula, i32 scope) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, text);
        n->scope = scope;
        DefinedNameArrayAppend(&book->names, n);
        if (formula != nullptr)
            CompileFormula(0, bookIndex, scope > 0 ? scope - 1 : 0, formula, 'R', 1, 0, 1, 0, 0, 0, 0, &n->formula,
                           0);
        return n;
    }
};

TEST_F(NamesTest, SheetNameWinsOnItsSheet) {
    AddName(u"Rate", u"=5", 0);
    AddName(u"Rate", u"=7", 1);
    EXPECT_EQ("7", Eval(u"=Rate", 3, 3, 0));
    EXPECT_EQ("5", Eval(u"=Rate", 3, 3, 1));
    DefinedName* g = book->names.data[0];
    EXPECT_EQ(book->names.data[1], ResolveNameScope(&book->names, 1, 0));
    EXPECT_EQ(g, ResolveNameScope(&book->names, 1, 1));
}

TEST_F(NamesTest, SheetNameWithoutFormulaFallsBack) {
    AddName(u"Tax", u"=3", 0);
    AddName(u"Tax", nullptr, 1);
    EXPECT_EQ(book->names.data[0], ResolveNameScope(&book->names, 2, 0));
    EXPECT_EQ(nullptr, ResolveNameScope(&book->names, 99, 0));
}

TEST_F(NamesTest, RelativeNameFollowsTheCell) {
    // Here is defined as if at A1 and refers to A1 relatively: used in C5 it
    // means C5's neighbourhood as from A1.
    Put(4, 2, 11);  // C5
    Put(6, 3, 13);  // D7
    AddName(u"Here", u"=Sheet1!A1", 0);
    EXPECT_EQ("11", Eval(u"=Here", 4, 2));
    EXPECT_EQ("13", Eval(u"=Here", 6, 3));
}

TEST_F(NamesTest, NamesGiveValuesReferencesAndErrors) {
    Put(0, 0, 2);
    Put(1, 0, 3);
    AddName(u"Pair", u"=Sheet1!$A$1:$A$2", 0);
    AddName(u"Empty", nullptr, 0);
    EXPECT_EQ("5", Eval(u"=SUM(Pair)"));
    EXPECT_EQ("3", Eval(u"=Pair", 1, 3));  // implicit intersection in row 2
    EXPECT_EQ("#NAME?", Eval(u"=Empty"));
    EXPECT_EQ("#NAME?", Eval(u"=Empty(1)"));
    EXPECT_EQ("#NAME?", Eval(u"=NoSuchName+1"));
}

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

TEST_F(NamesTest, MacroSheetFunctionsOnlyInTheRunningMacroCell) {
    // GET.CELL (category of the macro-sheet functions) gives FALSE from a
    // worksheet cell.
    EXPECT_EQ("FALSE", Eval(u"=GET.CELL(1,A1)"));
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
    SetFlowSignal(result, 0, 0, 0, 0, 0, FlowReturn);
    return 1;
}

class MacroFunctionTest : public NamesTest {
protected:
    void SetUp() override {
        NamesTest::SetUp();
        Seen = MacroCall{};
        // Macro1!A1 holds the function macro's first formula.
        TokenArray t{};
        CompileFormula(0, bookIndex, 4, u"=0", 'V', 0, 0, 1, 0, 0, 0, 0, &t, 0);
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
    EXPECT_EQ(1, Seen.flagsQuiet);  // a worksheet formula's call shows nothing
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

}  // namespace
