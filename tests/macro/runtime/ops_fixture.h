// A running procedure for the tests of the operators and statements: an
// open workbook with two worksheets, a module with its literal pools, a
// procedure whose code the test writes, its context and the interpreter's
// run over that code.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/macrorun.h"
#include "macro/runtime/objects.h"
#include "macro/language/records.h"
#include "platform/wcrt.h"
#include "tests/model/model_fixture.h"

class OpsFixture : public BookFixture {
  protected:
    MacroModule* module = nullptr;
    MacroProcedure* procedure = nullptr;
    MacroContext* context = nullptr;
    MacroRun run{};

    void SetUp() override {
        BookFixture::SetUp();
        module = NewMacroModule();
        procedure = NewMacroProcedure();
        MacroProcedureArrayAppend(&module->procedures, procedure);
        context = NewMacroContext();
        context->module = module;
        context->procedure = procedure;
        context->workbook = book;
        run.context = context;
        SyncCode();
    }
    void TearDown() override {
        FlagArrayClear(&run.blockStack, 1);
        FreeMacroContext(&context);
        FreeMacroModule(&module);
        BookFixture::TearDown();
    }

    // The run sees the procedure's code as it stands.
    void SyncCode() {
        run.code = procedure->code.data;
        run.length = procedure->code.count;
    }

    MacroToken Int(i32 v) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, v))); }
    MacroToken Dbl(double v) { return MakeMacroToken(TokDouble, u32(MacroInternDouble(module, v))); }
    MacroToken Str(const char16_t* text) { return MakeMacroToken(TokString, u32(MacroInternString(module, text))); }
    MacroToken Label(const char16_t* name) {
        return MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, name)));
    }

    // A new local of the declared type, currently that type (Variant: Empty).
    MacroToken Local(MacroToken declared) {
        MacroVariable* v = NewMacroVariable();
        v->declaredType = declared;
        v->currentType = declared == MacroTypeVariant ? MacroTypeEmpty : declared;
        MacroVariableArrayAppend(&context->locals, v);
        return MacroLocalVarHandle(u32(context->locals.count - 1));
    }
    MacroToken StringLocal(const char16_t* text) {
        MacroToken h = Local(MacroTypeString);
        char16_t* copy = nullptr;
        SetWideString(&copy, text);
        SetMacroStringText(Var(h), copy);
        return h;
    }
    MacroVariable* Var(MacroToken h) { return ResolveMacroHandle(context, h); }

    void Push(MacroToken h) { MacroTokenArrayAppend(&context->stack, h); }
    template <class... T> void Push(MacroToken h, T... rest) {
        Push(h);
        Push(rest...);
    }
    // A temporary made by a push routine, its handle taken off the stack.
    MacroToken Temp(MacroVariable* pushed) {
        EXPECT_NE(pushed, nullptr);
        return MacroTokenArrayPop(&context->stack);
    }
    MacroToken Bool(i32 b) { return Temp(PushBoolean(context, MacroTypeBoolean, b)); }

    // The result on top of the stack (the only entry), or null.
    MacroVariable* Result() {
        if (context->stack.count != 1) return nullptr;
        return ResolveMacroHandle(context, context->stack.data[0]);
    }
    std::u16string Text(const MacroVariable* v) {
        const char16_t* t = GetMacroStringText(v);
        return t ? std::u16string(t) : std::u16string();
    }
    // Clears what a step left, as the end of a statement does.
    void EndStatement() {
        context->stack.count = 0;
        context->pendingError = 0;
    }
};
