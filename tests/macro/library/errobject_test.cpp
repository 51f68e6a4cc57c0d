/*
 * Exercises the error texts and the Err object through the same keyword calls a macro would make.
 * Run gives back the error number of the call, 0 for success, and leaves any result on the
 * context's stack. Err itself yields a fixed word, which the members then take as their first
 * argument. Their shared state is errorNumber and resumePosition in the context, which the tests
 * set directly to imitate a caught error.
 */
#include "macro/library/errobject.h"
#include "tests/macro/library/vb_fixture.h"

namespace {

using ErrObject = VbFixture;

// The two look-ups differ on a miss: FindMacroErrorText gives null, while MacroErrorDescription
// falls back to a general text. For 0, meaning no error, the description is empty instead of that
// general text.
TEST(ErrorTexts, TableIsSortedAndLookedUp) {
    for (i32 i = 1; i < MacroErrorCount; ++i) EXPECT_LT(MacroErrorNumbers[i - 1], MacroErrorNumbers[i]);
    EXPECT_EQ(std::u16string(FindMacroErrorText(53)), u"File not found");
    EXPECT_EQ(std::u16string(FindMacroErrorText(-2147024809)), u"The item with the specified name wasn't found");
    EXPECT_EQ(FindMacroErrorText(12345), nullptr);
    EXPECT_EQ(std::u16string(MacroErrorDescription(0)), u"");
    EXPECT_EQ(std::u16string(MacroErrorDescription(12345)), u"Application-defined or object-defined error");
}

TEST_F(ErrObject, MembersReadAndClearTheCaughtError) {
    // Puts the context in the state after a caught error, with a place to resume from, without
    // running a failing macro.
    context->errorNumber = 11;
    context->resumePosition = 7;
    ASSERT_EQ(Run(u"Err", {}), 0);
    // The result is the word itself, not a handle to a variable, so it can be passed on as it
    // stands.
    EXPECT_EQ(ResultHandle(), MacroErrObjectWord);

    EXPECT_EQ(Run(u"Number", {MacroErrObjectWord}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeLong);
    EXPECT_EQ(Number(), 11);
    EXPECT_EQ(Run(u"Description", {MacroErrObjectWord}), 0);
    EXPECT_EQ(Text(), u"Division by zero");

    EXPECT_EQ(Run(u"Clear", {MacroErrObjectWord}), 0);
    // Clear is a statement: it pushes no result, and it resets the resume position along with the
    // number.
    EXPECT_EQ(context->stack.count, 0);
    EXPECT_EQ(context->errorNumber, 0);
    EXPECT_EQ(context->resumePosition, 0);
    EXPECT_EQ(Run(u"Number", {MacroErrObjectWord}), 0);
    EXPECT_EQ(Number(), 0);
    EXPECT_EQ(Run(u"Description", {MacroErrObjectWord}), 0);
    EXPECT_EQ(Text(), u"");
}

TEST_F(ErrObject, MembersNeedTheErrObject) {
    for (const char16_t* member : {u"Clear", u"Number", u"Description"}) {
        SCOPED_TRACE(Narrow(member));
        EXPECT_EQ(Run(member, {Int(1)}), 13);
        EXPECT_EQ(context->stack.count, 0);
    }
    // 13 and not 5: the object is checked before the number is raised.
    EXPECT_EQ(Run(u"Raise", {Int(1), Int(5)}), 13);
}

TEST_F(ErrObject, RaiseSetsThePendingError) {
    // The raised number comes back as the result of the call, so 1004 here means that Raise
    // worked.
    EXPECT_EQ(Run(u"Raise", {MacroErrObjectWord, Int(1004)}), 1004);
    // Source and Description are not read.
    EXPECT_EQ(Run(u"Raise", {MacroErrObjectWord, Int(9999), Str(u"src"), Str(u"my text")}), 9999);
    // The number is truncated, not rounded to 10.
    EXPECT_EQ(Run(u"Raise", {MacroErrObjectWord, Dbl(9.7)}), 9);
    // Raising 0 is no error and leaves nothing on the stack, unlike leaving the number out, which
    // is a wrong argument count (450).
    EXPECT_EQ(Run(u"Raise", {MacroErrObjectWord, Int(0)}), 0);
    EXPECT_EQ(context->stack.count, 0);
    EXPECT_EQ(Run(u"Raise", {MacroErrObjectWord}), 450);
}

TEST_F(ErrObject, ErrorFunctionGivesTheTextOfANumber) {
    struct Case {
        const char16_t* keyword;
        MacroToken argument;
        MacroToken type;
        const char16_t* text;
    } cases[] = {
        {u"Error", Int(53), MacroTypeVariant, u"File not found"},
        {u"Error$", Int(53), MacroTypeString, u"File not found"},
        {u"Error", Int(12345), MacroTypeVariant, u"Application-defined or object-defined error"},
        {u"Error", Int(-2147024809), MacroTypeVariant, u"The item with the specified name wasn't found"},
        {u"Error", Int(0), MacroTypeVariant, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.keyword, {c.argument}), 0);
        // The two keywords give the same text and differ in the declared type: Variant for Error,
        // String for Error$.
        EXPECT_EQ(Result()->declaredType, c.type);
        EXPECT_EQ(Text(), c.text);
    }
    // Without a number: the caught error's, none here.
    EXPECT_EQ(Run(u"Error", {}), 0);
    EXPECT_EQ(Text(), u"");
    context->errorNumber = 9;
    EXPECT_EQ(Run(u"Error$", {}), 0);
    EXPECT_EQ(Text(), u"Subscript out of range");
}

} // namespace
