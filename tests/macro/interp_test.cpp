// The interpreter: words by class, statement ends, On Error, the Escape
// check, the block stack, variables called with subscripts.
#include <gtest/gtest.h>

#include <vector>

#include "macro/events.h"
#include "macro/interp.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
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
    const u32 words[] = {OpWith, OpSelect, OpGoSub, 7, 0, OpFor, // For
                         OpFor,  0,        OpWith,               // With
                         OpWith, 2,        OpGoSub};             // GoSub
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

constexpr char16_t kErrors[] = u"Dim r As Variant\n"
                               u"Dim e As Variant\n"
                               u"Sub ResumeNext()\n"
                               u" On Error Resume Next\n"
                               u" r = 1 / 0: r = 5\n"
                               u" e = Err.Number\n"
                               u"End Sub\n"
                               u"Sub GoToLabel()\n"
                               u" On Error GoTo Handler\n"
                               u" r = 1\n"
                               u" r = 1 / 0\n"
                               u" r = 2\n"
                               u" Exit Sub\n"
                               u"Handler:\n"
                               u" e = Err.Number\n"
                               u" r = r + 10\n"
                               u"End Sub\n"
                               u"Sub ErrorInHandler()\n"
                               u" On Error GoTo Handler\n"
                               u" r = 1 / 0\n"
                               u" Exit Sub\n"
                               u"Handler:\n"
                               u" r = 7\n"
                               u" e = 1 / 0\n"
                               u"End Sub\n"
                               u"Sub OutOfRange()\n"
                               u" Dim a(1 To 3) As Integer\n"
                               u" a(3) = 4\n"
                               u" r = a(3)\n"
                               u" r = a(4)\n"
                               u"End Sub\n"
                               u"Sub NeverDimensioned()\n"
                               u" Dim d() As Integer\n"
                               u" r = d(1)\n"
                               u"End Sub\n"
                               u"Sub TooManySubscripts()\n"
                               u" Dim a(1 To 2) As Integer\n"
                               u" r = a(1, 1)\n"
                               u"End Sub\n"
                               u"Sub ScalarWithSubscript()\n"
                               u" Dim x As Integer\n"
                               u" r = x(1)\n"
                               u"End Sub\n"
                               u"Sub CodeName()\n"
                               u" Dim Blatt As Integer\n"
                               u" r = TypeName(Blatt)\n"
                               u"End Sub\n"
                               u"Sub Handled()\n"
                               u" On Error Resume Next\n"
                               u" Dim a(1 To 2) As Integer\n"
                               u" r = a(5)\n"
                               u" e = Err.Number\n"
                               u" Err.Clear\n"
                               u" On Error GoTo 0\n"
                               u" r = a(6)\n"
                               u"End Sub\n"
                               u"Sub NoObjectModel()\n"
                               u" On Error Resume Next\n"
                               u" r = Range(\"A1\").Value\n"
                               u" e = Err.Number\n"
                               u"End Sub\n";

TEST_F(Interp, OnErrorAndRunTimeErrorsByProcedure) {
    MacroModule* m = AddModule(u"Errors", kErrors);
    ASSERT_NE(m, nullptr);
    SetWideString(&Book()->sheets.data[1]->codeName, u"Blatt");
    struct Case {
        const char16_t* macro;
        double r; // -1: r holds the text of rText
        const char16_t* rText;
        double e; // -1: e untouched
        const char* box;
    } cases[] = {
        // A division by zero skips the rest of its statement only.
        {u"ResumeNext", 5, nullptr, 11, nullptr},
        {u"GoToLabel", 11, nullptr, 11, nullptr},
        // An error inside the handler is not caught again: its box ends the
        // procedure (jumping back to the handler would never end).
        {u"ErrorInHandler", 7, nullptr, -1, "Line: 24\r\n\r\nError: 11 Division by zero"},
        {u"OutOfRange", 4, nullptr, -1, "Line: 30\r\n\r\nError: 9 Subscript out of range"},
        {u"NeverDimensioned", -2, nullptr, -1, "Line: 34\r\n\r\nError: 9 Subscript out of range"},
        {u"TooManySubscripts", -2, nullptr, -1, "Line: 38\r\n\r\nError: Array wrong number of subscripts"},
        {u"ScalarWithSubscript", -2, nullptr, -1, "Line: 42\r\n\r\nError: Variable is not an array"},
        // A variable named like a sheet's code name stands for that sheet.
        {u"CodeName", -1, u"Worksheet", -1, nullptr},
        {u"Handled", -2, nullptr, 9, "Line: 55\r\n\r\nError: 9 Subscript out of range"},
        // Without the object model every member is unsupported.
        {u"NoObjectModel", -2, nullptr, 438, nullptr},
    };
    for (const Case& c : cases) {
        MacroVariable* r = ModuleVariable(m, u"r");
        MacroVariable* e = ModuleVariable(m, u"e");
        ClearMacroVariable(r);
        ClearMacroVariable(e);
        r->currentType = e->currentType = MacroTypeDouble;
        SetMacroDouble(r, -2);
        SetMacroDouble(e, -1);
        TestClearLog();
        if (c.box != nullptr) AnswerBoxes(1);
        EXPECT_EQ(Run(c.macro), 1) << runtest::Narrow(c.macro);
        if (c.rText != nullptr)
            EXPECT_EQ(Text(m, u"r"), c.rText) << runtest::Narrow(c.macro);
        else
            EXPECT_EQ(Number(m, u"r"), c.r) << runtest::Narrow(c.macro);
        EXPECT_EQ(Number(m, u"e"), c.e) << runtest::Narrow(c.macro);
        if (c.box == nullptr)
            EXPECT_EQ(Boxes(), "") << runtest::Narrow(c.macro);
        else
            EXPECT_NE(Boxes().find(c.box), std::string::npos) << runtest::Narrow(c.macro) << ": " << Boxes();
    }
}

TEST_F(Interp, AMissingErrorLabelEndsTheRun) {
    MacroModule* m = AddModule(u"Labels", u"Dim r As Variant\n"
                                          u"Sub Missing()\n On Error GoTo Nowhere\n r = 1 / 0\n r = 2\nEnd Sub\n"
                                          u"Sub Caller()\n Missing\n r = 3\nEnd Sub\n");
    if (m == nullptr) return; // the compiler may refuse the label itself
    AnswerBoxes(1);
    EXPECT_EQ(Run(u"Caller"), 1);
    EXPECT_EQ(Boxes(), "VBA Error\r\nModule: Labels\r\nLine: 4\r\n\r\nError: On Error GoTo label not found");
    // The internal error ends the caller too.
    EXPECT_EQ(Number(m, u"r"), -888888);
}

TEST_F(Interp, SubscriptsOfARangeCountAlongItsRows) {
    SetWideString(&Book()->sheets.data[0]->codeName, u"Sheet1");
    SheetGrid* g = SheetGridOf(Book()->sheets.data[0]);
    Cell* a2 = GetOrInsertCell(g, 1, 0);
    SetNumber(&a2->value, 42);
    MacroModule* m = AddModule(u"Sheet1",
                               u"Dim r As Variant\n"
                               u"Sub Worksheet_Change(ByVal Target As Range)\n"
                               u" r = Target(4)\n"
                               u" r = Target(7)\n"
                               u"End Sub\n",
                               MacroDocumentModule);
    ASSERT_NE(m, nullptr);
    const Area target{0, 1, 0, 2};
    AnswerBoxes(1);
    FireSheetChange(Book(), Book()->sheets.data[0], &target);
    EXPECT_EQ(Number(m, u"r"), 42);
    EXPECT_NE(Boxes().find("Line: 4\r\n\r\nError: 9 Subscript out of range"), std::string::npos) << Boxes();
}

} // namespace
