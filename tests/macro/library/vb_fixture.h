// A running context over an empty module for calling built-ins the way the
// interpreter does: argument handles, the argument-count marker, then the
// keyword word.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "macro/language/records.h"
#include "macro/language/vocab.h"
#include "platform/wcrt.h"
#include "tests/macro/language/narrow.h"

// Each test gets a fresh module and context. Arguments are tokens: a literal's names its entry in
// the module, a variable's names its slot among the context's locals or temporaries, so a handle
// means nothing in another test. Run pushes the handles and dispatches; Result, Number, Text and
// Elements then read what that call left on the stack. The next Run empties the stack, so a result
// is read before it.
struct VbFixture : ::testing::Test {
    MacroModule* module = NewMacroModule();
    MacroContext* context = NewMacroContext();

    VbFixture() { context->module = module; }
    // The context goes first because it still points to the module.
    ~VbFixture() override {
        FreeMacroContext(&context);
        FreeMacroModule(&module);
    }

    // The token carries only the kind and the number that interning returned; the characters stay
    // with the module.
    MacroToken Str(const char16_t* s) { return MakeMacroToken(TokString, u32(MacroInternString(module, s))); }
    MacroToken Int(i32 v) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, v))); }
    MacroToken Dbl(double v) { return MakeMacroToken(TokDouble, u32(MacroInternDouble(module, v))); }
    static constexpr MacroToken Missing = MacroTypeMissing;

    // A local variable of the given types; its handle.
    MacroToken Local(MacroToken declared, MacroToken current) {
        MacroVariable* v = NewMacroVariable();
        v->declaredType = declared;
        v->currentType = current;
        MacroVariableArrayAppend(&context->locals, v);
        // The handle is the slot the append has just filled, so it is taken after the append: the
        // first local has a count of 1 and gets slot 0.
        return MacroLocalVarHandle(u32(context->locals.count - 1));
    }
    // A temporary of the given types; its handle.
    MacroToken Temp(MacroToken declared, MacroToken current) {
        MacroVariable* v = NewMacroVariable();
        v->declaredType = declared;
        v->currentType = current;
        MacroVariableArrayAppend(&context->temporaries, v);
        // Same rule as for locals, but the slot counts within the temporaries, a separate list
        // with its own kind of handle.
        return MacroTempVarHandle(u32(context->temporaries.count - 1));
    }
    MacroVariable* Var(MacroToken handle) { return ResolveMacroHandle(context, handle); }
    MacroToken LocalInteger(i32 x) {
        MacroToken h = Local(MacroTypeInteger, MacroTypeInteger);
        // The cast keeps the low 16 bits: 40000 would be stored as -25536.
        SetMacroInt16(Var(h), i16(x));
        return h;
    }
    MacroToken LocalDouble(double x) {
        MacroToken h = Local(MacroTypeDouble, MacroTypeDouble);
        SetMacroDouble(Var(h), x);
        return h;
    }
    MacroToken LocalString(const char16_t* s) {
        MacroToken h = Local(MacroTypeString, MacroTypeString);
        char16_t* copy = nullptr;
        // An empty text is stored as a null pointer, not as an allocated empty string; Text and
        // Elements read null back as empty.
        if (s[0]) SetWideString(&copy, s);
        SetMacroStringText(Var(h), copy);
        return h;
    }
    // A one-dimensional Variant array from lower; each element a Double, a
    // String (a text value) or a Boolean.
    struct Element {
        // The kind decides which field counts: x for Number and for Boolean (1 or 0), s for Text
        // alone.
        enum { Number, Text, Boolean } kind;
        double x;
        const char16_t* s;
    };
    static Element N(double x) { return {Element::Number, x, nullptr}; }
    static Element S(const char16_t* s) { return {Element::Text, 0, s}; }
    static Element B(bool b) { return {Element::Boolean, b ? 1.0 : 0.0, nullptr}; }
    MacroToken LocalArray(std::initializer_list<Element> items, i32 lower = 0) {
        MacroToken h = Local(MacroTypeVariant, MacroTypeVariant);
        MacroVariable* a = Var(h);
        SetArrayState(a, MacroDynamicArray);
        SetDimensionCount(a, 1);
        IntArrayAppend(&a->lowerBounds, lower);
        // The upper bound is inclusive: three items from 0 give 0 to 2. An empty list gives lower
        // - 1, so 0 to -1, which still records one dimension.
        IntArrayAppend(&a->upperBounds, lower + i32(items.size()) - 1);
        for (const Element& item : items) {
            MacroVariable* e = NewMacroVariable();
            // Every element is declared Variant and only its current type differs, so one array
            // can mix numbers, texts and Booleans.
            e->declaredType = MacroTypeVariant;
            if (item.kind == Element::Number) {
                e->currentType = MacroTypeDouble;
                SetMacroDouble(e, item.x);
            } else if (item.kind == Element::Text) {
                e->currentType = MacroTypeString;
                char16_t* copy = nullptr;
                if (item.s[0]) SetWideString(&copy, item.s);
                SetMacroStringText(e, copy);
            } else {
                e->currentType = MacroTypeBoolean;
                // True is stored as -1 in 16 bits, all bits set, not as 1.
                SetMacroInt16(e, item.x != 0 ? -1 : 0);
            }
            MacroVariableArrayAppend(&a->elements, e);
        }
        return h;
    }

    // The lookup ignores case, and the token holds the keyword's index in the table. An unknown
    // name is a non-fatal failure: the test is marked failed and goes on with token 0.
    static MacroToken KeywordWord(const char16_t* name) {
        for (i32 i = 0; i < MacroKeywordCount; ++i)
            if (_wcsicmp(MacroKeywordTable[i], name) == 0) return MakeMacroToken(TokKeyword, u32(i));
        ADD_FAILURE() << "no keyword";
        return 0;
    }

    // The stack depth a call starts from. Result expects exactly one word above it; Run empties
    // the stack, so it is 0 there.
    i32 stackBefore = 0;
    // Calls the built-in as the interpreter would; the pending error.
    i32 Run(const char16_t* keyword, std::initializer_list<MacroToken> args) {
        // Clearing the error and the stack lets one test call Run many times: a result left by an
        // earlier call would break the count check in Result.
        context->pendingError = 0;
        MacroTokenArrayClear(&context->stack, 0);
        stackBefore = 0;
        for (MacroToken a : args) MacroTokenArrayAppend(&context->stack, a);
        MacroTokenArrayAppend(&context->stack, MacroCountWord(u32(args.size())));
        // The return value says only that the keyword was handled, and it is 1 for failing calls
        // too. The error itself travels in pendingError, which is why Run returns that.
        EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(keyword)), 1);
        return context->pendingError;
    }
    // The one result a successful call left.
    MacroVariable* Result() {
        EXPECT_EQ(context->pendingError, 0);
        EXPECT_EQ(context->stack.count, stackBefore + 1);
        // A wrong count gives null instead of some unrelated word from the stack. Text, Number and
        // Elements turn null into a marker value, so the test can go on and report it.
        if (context->stack.count != stackBefore + 1) return nullptr;
        return ResolveMacroHandle(context, context->stack.data[context->stack.count - 1]);
    }
    // The top word itself, without the checks of Result; 0 on an empty stack.
    MacroToken ResultHandle() { return context->stack.count ? context->stack.data[context->stack.count - 1] : 0; }
    std::u16string Text() {
        MacroVariable* v = Result();
        if (!v) return u"<none>";
        EXPECT_EQ(v->currentType, MacroTypeString);
        const char16_t* t = GetMacroStringText(v);
        return t ? t : u"";
    }
    // Widens any numeric result to double so that one comparison serves all types. The current
    // type picks the getter, since types share storage: a Date is read as a double, a Boolean as
    // 16 bits, which makes True -1. The marker -12345 stands for a missing or non-numeric result.
    double Number() {
        MacroVariable* v = Result();
        if (!v) return -12345;
        switch (v->currentType) {
            case MacroTypeDouble:
            case MacroTypeDate: return GetMacroDouble(v);
            case MacroTypeSingle: return GetMacroSingle(v);
            case MacroTypeInteger:
            case MacroTypeBoolean: return GetMacroInt16(v);
            case MacroTypeByte: return GetMacroByte(v);
            case MacroTypeLong:
            case MacroTypeLongPtr:
            case MacroTypeError: return GetMacroInt32(v);
            case MacroTypeLongLong:
            // A Currency comes back as its raw 64-bit integer, without scaling. Above 2^53 the
            // conversion to double can lose low digits.
            case MacroTypeCurrency: return double(GetMacroInt64(v));
            default: ADD_FAILURE() << "not a number: " << std::hex << v->currentType; return -12345;
        }
    }
    // A keyword called with one Double: the type and the number of its result.
    struct NumberCase {
        const char16_t* keyword;
        double x;
        MacroToken type;
        double expected;
    };
    // The argument is passed as a Double literal, so a 4 in the table also arrives as a Double.
    // The comparison is exact, so expected values must be representable results, not
    // approximations.
    void ExpectNumberCases(std::initializer_list<NumberCase> cases) {
        for (const NumberCase& c : cases) {
            SCOPED_TRACE(Narrow(c.keyword) + " " + std::to_string(c.x));
            EXPECT_EQ(Run(c.keyword, {Dbl(c.x)}), 0);
            EXPECT_EQ(Result()->currentType, c.type);
            EXPECT_EQ(Number(), c.expected);
        }
    }
    // The texts of a one-dimensional String array result.
    std::u16string Elements() {
        MacroVariable* v = Result();
        if (!v) return u"<none>";
        std::u16string all;
        for (i32 i = 0; i < v->elements.count; ++i) {
            const char16_t* t = GetMacroStringText(v->elements.data[i]);
            all += i ? u"|" : u"";
            // A non-string element shows as "?", an empty string as nothing between two bars: the
            // parts a, b, empty and c read a|b||c. An array without elements gives an empty text.
            all += v->elements.data[i]->currentType == MacroTypeString ? (t ? t : u"") : u"?";
        }
        return all;
    }
};
