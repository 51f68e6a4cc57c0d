// The interpreter: words by class, statement ends, On Error, the Escape
// check, the block stack, variables called with subscripts.
#include <gtest/gtest.h>

#include <vector>

#include "macro/interp.h"
#include "run_fixture.h"

using runtest::MacroRunFixture;

namespace {

class Interp : public MacroRunFixture {
protected:
    MacroModule* module = nullptr;
    MacroProcedure* procedure = nullptr;

    void SetUp() override {
        MacroRunFixture::SetUp();
        module = NewMacroModule();
        SetWideString(&module->name, u"Hand");
        module->moduleType = MacroProceduralModule;
        module->compileState = MacroCompiled;
        MacroModuleArrayAppend(&Project()->modules, module);
        procedure = NewMacroProcedure();
        SetWideString(&procedure->name, u"P");
        MacroProcedureArrayAppend(&module->procedures, procedure);
    }

    // Runs hand-built code in a fresh activation of procedure P.
    struct Outcome {
        i32 result;
        i32 line;
        const char16_t* errorText;
        i32 pendingError;
    };
    Outcome RunCode(const std::vector<MacroToken>& code) {
        procedure->code.count = 0;
        for (MacroToken w : code) MacroTokenArrayAppend(&procedure->code, w);
        MacroContextArray frames{};
        MacroContext* context = NewMacroContext();
        context->workbook = Book();
        context->module = module;
        context->procedure = procedure;
        context->ownerWindow = MainWindow;
        MacroVariableArrayCopy(&context->locals, &procedure->variables);
        MacroContextArrayAppend(&frames, context);
        Outcome o{};
        o.result = ExecuteMacroCode(&frames, &o.line, &o.errorText);
        o.pendingError = context->pendingError;
        MacroContextArrayClear(&frames, 1);
        return o;
    }
};

TEST_F(Interp, WordsThatStopTheRunWithAnInternalError) {
    struct Case {
        MacroToken word;
        const char16_t* text;
    } cases[] = {
        {MakeMacroToken(18, 0), u"Token type unrecognised"},
        {MacroTempVarHandle(0), u"Token type unrecognised"},
        {MacroDocPropDocumentProperties, u"Token type unrecognised"},
        {MakeMacroToken(TokPropRef, 5), u"Token type unrecognised"},
        {MakeMacroToken(TokErrObject + 2, 0), u"Token type unrecognised"},
        {MacroPunctLeftParen, u"Special unrecognised"},
        {MacroOperatorWord(29), u"Operator unrecognised"},
        {MacroWithWord, u"With variable not found"},
        {MacroOpcodeWord(OpDoMark), u"Unrecognised keyword token"},
        {MacroOpcodeWord(OpCaseElseMark), u"Unrecognised keyword token"},
        {MakeMacroToken(TokKeyword, 440), u"Unrecognised keyword token"},
        {MacroTypeInteger, u"Unrecognised keyword token"},
    };
    for (const Case& c : cases) {
        Outcome o = RunCode({MacroLineWord(4), c.word, MacroLineWord(9)});
        EXPECT_EQ(o.result, 0) << std::hex << c.word;
        ASSERT_NE(o.errorText, nullptr) << std::hex << c.word;
        EXPECT_EQ(std::u16string(o.errorText), c.text) << std::hex << c.word;
        // The run stops at the word: the line is the one before it.
        EXPECT_EQ(o.line, 4) << std::hex << c.word;
    }
}

TEST_F(Interp, EndStopsAtOnceAndReportsItself) {
    Outcome o = RunCode({MacroLineWord(1), MacroOpcodeWord(OpEnd), MacroLineWord(2), MakeMacroToken(18, 0)});
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.errorText, nullptr);
    EXPECT_EQ(o.line, 1);
}

TEST_F(Interp, AnEmptyProcedureRunsToItsEnd) {
    Outcome o = RunCode({});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.errorText, nullptr);
}

TEST_F(Interp, BlockEntriesAreFoundOverTheOperandsOfOthers) {
    // A For entry whose operand words look like opcodes, a With and a
    // GoSub above it.
    MacroBlockStack b{};
    const u32 words[] = {OpWith, OpSelect, OpGoSub, 7, 0, OpFor,  // For
                         OpFor, 0, OpWith,                         // With
                         OpWith, 2, OpGoSub};                     // GoSub
    for (u32 w : words) FlagArrayAppend(&b, w);
    EXPECT_EQ(FindBlockEntry(&b, OpGoSub), 11);
    EXPECT_EQ(FindBlockEntry(&b, OpWith), 8);
    EXPECT_EQ(FindBlockEntry(&b, OpFor), 5);
    EXPECT_EQ(FindBlockEntry(&b, OpSelect), -1);
    EXPECT_EQ(FindBlockEntry(&b, OpForEach), -1);
    FlagArrayClear(&b, 1);
    EXPECT_EQ(FindBlockEntry(&b, OpFor), -1);
}

TEST_F(Interp, EscapeAsksAndCancelEndsTheRunWithoutAnErrorBox) {
    TestSetKeyState(0x1B, true);
    CancelKeyMode = 1;
    AnswerBoxes(1, IDCANCEL);
    Outcome o = RunCode({MacroLineWord(0), MacroLineWord(1), MacroLineWord(2)});
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.line, 0);
    EXPECT_EQ(Boxes(), "Code execution has been interrupted\nContinue?");
    EXPECT_EQ(TestLogEntry(0)->flags & 0xF, u32(MB_OKCANCEL));

    // OK goes on: the question comes after every word while the key is down.
    TestClearLog();
    AnswerBoxes(3, IDOK);
    o = RunCode({MacroLineWord(0), MacroLineWord(1), MacroLineWord(2)});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.line, 2);

    // Mode 0 ignores the key.
    TestClearLog();
    CancelKeyMode = 0;
    o = RunCode({MacroLineWord(0), MacroLineWord(1)});
    EXPECT_EQ(o.line, 1);
    EXPECT_EQ(Boxes(), "");
}

TEST_F(Interp, EscapeInModeTwoRaisesUserInterrupt) {
    TestSetKeyState(0x1B, true);
    CancelKeyMode = 2;
    AnswerBoxes(1);
    Outcome o = RunCode({MacroLineWord(6), MacroLineWord(7)});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.pendingError, 18);
    EXPECT_EQ(Boxes(), "VBA Error\r\nModule: Hand\r\nLine: 7\r\n\r\nError: 18 User interrupt occurred");
}

}  // namespace
