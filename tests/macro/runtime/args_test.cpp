/*
 * Builds calls on a macro context's stack and checks how FetchMacroArgs sorts their arguments into
 * an array of slots. The fixture pushes the arguments first and an argument-count word last; each
 * test then fetches with a minimum, a maximum and an optional table of names. Two kinds of failure
 * are told apart: a wrong count returns 0 and leaves the arguments on the stack, while a bad named
 * argument returns 1, empties the stack and shows only in pendingError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "macro/runtime/args.h"

namespace {

// A running context whose module knows a few identifiers, with helpers to
// push literal and named arguments the way compiled code leaves them.
struct ArgsFixture : ::testing::Test {
    MacroModule* module = NewMacroModule();
    MacroContext* context = NewMacroContext();
    // FetchMacroArgs is handed only the context, so the module that holds the interned names must
    // be reachable through it.
    ArgsFixture() { context->module = module; }
    ~ArgsFixture() override {
        // The context points to the module, so it is freed first and never holds a dangling
        // pointer.
        FreeMacroContext(&context);
        FreeMacroModule(&module);
    }
    // The token carries an index into the module's interned integers, not the value. Tests compare
    // against a second Literal(1), which relies on equal values interning to the same index.
    MacroToken Literal(i32 value) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, value))); }
    // A named argument is a temporary that packs two tokens: the name in the low 32 bits and the
    // value in the high 32 bits. The returned handle is the index of the variable just appended,
    // so the append has to come first.
    MacroToken Named(const char16_t* name, MacroToken value) {
        MacroVariable* v = NewMacroVariable();
        v->declaredType = v->currentType = MacroTypeNamedArg;
        SetMacroInt32(v, i32(MakeMacroToken(TokUserName, u32(MacroInternIdentifier(module, name)))));
        SetMacroInt32High(v, i32(value));
        MacroVariableArrayAppend(&context->temporaries, v);
        return MacroTempVarHandle(u32(context->temporaries.count - 1));
    }
    void Call(std::initializer_list<MacroToken> args) {
        for (MacroToken a : args) MacroTokenArrayAppend(&context->stack, a);
        MacroTokenArrayAppend(&context->stack, MacroArgCountWord(u32(args.size())));
    }
};

// The position in the table is the slot number: Title belongs to slot 2. A null entry marks a slot
// that can be filled by position only.
const char16_t* const kNames[] = {u"Prompt", nullptr, u"Title", u"Default"};

TEST_F(ArgsFixture, PositionalArgumentsFillSlotsInOrder) {
    MacroTokenArrayAppend(&context->stack, 0x40000); // an entry below the call stays
    const MacroToken a = Literal(1), b = Literal(2);
    Call({a, b});
    MacroToken slots[4];
    EXPECT_EQ(FetchMacroArgs(context, 1, 4, nullptr, slots), 1);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(slots[0], a);
    EXPECT_EQ(slots[1], b);
    EXPECT_EQ(slots[2], MacroTypeMissing);
    EXPECT_EQ(slots[3], MacroTypeMissing);
    ASSERT_EQ(context->stack.count, 1);
    EXPECT_EQ(context->stack.data[0], 0x40000u);
}

TEST_F(ArgsFixture, NoArgumentsWithMinimumZero) {
    Call({});
    // The slots start as 1 so that the test shows they are overwritten even when nothing was
    // passed.
    MacroToken slots[2] = {1, 1};
    EXPECT_EQ(FetchMacroArgs(context, 0, 2, kNames, slots), 1);
    EXPECT_EQ(slots[0], MacroTypeMissing);
    EXPECT_EQ(slots[1], MacroTypeMissing);
    EXPECT_EQ(context->stack.count, 0);
}

TEST_F(ArgsFixture, WrongCountGives450AndLeavesArguments) {
    struct Case {
        i32 given, minimum, maximum;
    };
    for (const Case& c : {Case{3, 1, 2}, Case{0, 1, 2}, Case{1, 2, 4}}) {
        // A refused call leaves its arguments behind, so each case has to empty the stack itself.
        MacroTokenArrayClear(&context->stack, 0);
        context->pendingError = 0;
        for (i32 i = 0; i < c.given; ++i) MacroTokenArrayAppend(&context->stack, Literal(i));
        MacroTokenArrayAppend(&context->stack, MacroArgCountWord(u32(c.given)));
        MacroToken slots[4] = {7, 7, 7, 7};
        EXPECT_EQ(FetchMacroArgs(context, c.minimum, c.maximum, nullptr, slots), 0);
        EXPECT_EQ(context->pendingError, ErrWrongArgumentCount);
        EXPECT_EQ(context->stack.count, c.given); // the marker is gone, the arguments stay
        EXPECT_EQ(slots[0], 7u);                  // no slot touched
    }
}

TEST_F(ArgsFixture, CountBeyondTheStackIsRefused) {
    // Three lies within the allowed 0 to 4, so only the comparison with the empty stack can refuse
    // this call.
    MacroTokenArrayAppend(&context->stack, MacroArgCountWord(3));
    MacroToken slots[4];
    EXPECT_EQ(FetchMacroArgs(context, 0, 4, nullptr, slots), 0);
    EXPECT_EQ(context->pendingError, ErrWrongArgumentCount);
}

TEST_F(ArgsFixture, NamedArgumentsGoToTheirSlotsIgnoringCase) {
    const MacroToken p = Literal(10), d = Literal(20);
    Call({p, Named(u"DEFAULT", d)});
    MacroToken slots[4];
    EXPECT_EQ(FetchMacroArgs(context, 1, 4, kNames, slots), 1);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(slots[0], p);
    EXPECT_EQ(slots[1], MacroTypeMissing);
    EXPECT_EQ(slots[2], MacroTypeMissing);
    EXPECT_EQ(slots[3], d);
}

TEST_F(ArgsFixture, NamedArgumentErrors448) {
    // Each case builds its own call.
    auto run = [&](auto build, const char* what) {
        MacroTokenArrayClear(&context->stack, 0);
        context->pendingError = 0;
        build();
        MacroToken slots[4];
        // These errors still return 1, so a caller has to look at pendingError as well.
        EXPECT_EQ(FetchMacroArgs(context, 0, 4, kNames, slots), 1) << what;
        EXPECT_EQ(context->pendingError, ErrNamedArgNotFound) << what;
        EXPECT_EQ(context->stack.count, 0) << what;
        return std::vector<MacroToken>(slots, slots + 4);
    };
    auto s = run([&] { Call({Named(u"Title", Literal(1)), Named(u"title", Literal(2))}); }, "same name twice");
    EXPECT_EQ(s[2], Literal(1));
    s = run([&] { Call({Literal(1), Named(u"Prompt", Literal(2))}); }, "named after positional of the same slot");
    EXPECT_EQ(s[0], Literal(1));
    run([&] { Call({Named(u"Nope", Literal(1))}); }, "unknown name");
    // Title takes slot 2, then the positional 2 is dropped rather than placed in slot 1 or 3.
    s = run([&] { Call({Named(u"Title", Literal(1)), Literal(2)}); }, "positional after named");
    EXPECT_EQ(s[1], MacroTypeMissing); // even though slot 1 was free
    EXPECT_EQ(s[2], Literal(1));
    EXPECT_EQ(s[3], MacroTypeMissing);
}

TEST_F(ArgsFixture, NullTableEntryCannotBeNamed) {
    // kNames[1] is null: no argument name matches it, whatever the text.
    Call({Named(u"", Literal(1))});
    MacroToken slots[4];
    EXPECT_EQ(FetchMacroArgs(context, 0, 4, kNames, slots), 1);
    EXPECT_EQ(context->pendingError, ErrNamedArgNotFound);
}

TEST_F(ArgsFixture, WithoutATableNamedArgumentsArePositional) {
    const MacroToken n = Named(u"Title", Literal(1));
    Call({n});
    MacroToken slots[2];
    EXPECT_EQ(FetchMacroArgs(context, 1, 2, nullptr, slots), 1);
    EXPECT_EQ(context->pendingError, 0);
    // The slot receives the handle of the temporary itself, with name and value still packed
    // together.
    EXPECT_EQ(slots[0], n);
}

} // namespace
