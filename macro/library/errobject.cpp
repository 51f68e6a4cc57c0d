// The Err object's members, Error and Error$, and the table of run-time
// error texts.
#include <algorithm>

#include "macro/runtime/args.h"
#include "macro/library/vb_helpers.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/library/errobject.h"
#include "macro/language/records.h"

const i32 MacroErrorNumbers[MacroErrorCount] = {
    -2147024809, 3, 5, 6, 9, 11, 13, 18, 20, 35, 52, 53, 54, 55, 70, 75, 91, 424, 438, 448, 450, 1004,
};

const char16_t* const MacroErrorTexts[MacroErrorCount] = {
    u"The item with the specified name wasn't found",
    u"Return without GoSub",
    u"Invalid procedure call or argument",
    u"Overflow",
    u"Subscript out of range",
    u"Division by zero",
    u"Type mismatch",
    u"User interrupt occurred",
    u"Resume without error",
    u"Sub or Function not defined",
    u"Bad file name or number",
    u"File not found",
    u"Bad file mode",
    u"File already open",
    u"Permission denied",
    u"Path/File access error",
    u"Object variable or With block variable not set",
    u"Object required",
    u"Object doesn't support this property or method",
    u"Named argument not found",
    u"Wrong number of arguments or invalid property assignment",
    u"Application-defined or object-defined error",
};

const char16_t* FindMacroErrorText(i32 number) {
    const i32* end = MacroErrorNumbers + MacroErrorCount;
    const i32* at = std::lower_bound(MacroErrorNumbers, end, number);
    if (at == end || *at != number) return nullptr;
    return MacroErrorTexts[at - MacroErrorNumbers];
}

const char16_t* MacroErrorDescription(i32 number) {
    if (number == 0) return u"";
    const char16_t* text = FindMacroErrorText(number);
    return text ? text : u"Application-defined or object-defined error";
}

namespace {

// Argument 1 of an Err member must be the Err object itself.
i32 TakeErrObject(MacroContext* context, i32 minimum, i32 maximum, MacroToken* slots) {
    if (!FetchMacroArgs(context, minimum, maximum, nullptr, slots) || context->pendingError) return 0;
    if (slots[0] != MacroErrObjectWord) {
        context->pendingError = ErrTypeMismatch;
        return 0;
    }
    return 1;
}

} // namespace

void VbErr(MacroContext* context) {
    if (MacroFetchNoArgs(context)) MacroTokenArrayAppend(&context->stack, MacroErrObjectWord);
}

void VbClear(MacroContext* context) {
    MacroToken slots[1];
    if (!TakeErrObject(context, 1, 1, slots)) return;
    context->errorNumber = 0;
    context->resumePosition = 0;
}

void VbNumber(MacroContext* context) {
    MacroToken slots[1];
    if (!TakeErrObject(context, 1, 1, slots)) return;
    PushLong(context, MacroTypeLong, MacroTypeLong, context->errorNumber);
}

void VbDescription(MacroContext* context) {
    MacroToken slots[1];
    if (!TakeErrObject(context, 1, 1, slots)) return;
    PushString(context, MacroTypeString, MacroErrorDescription(context->errorNumber));
}

void VbRaise(MacroContext* context) {
    // The object, Number, then Source, Description, HelpFile and
    // HelpContext, which are not read: the error keeps the text of its number.
    MacroToken slots[6];
    if (!TakeErrObject(context, 2, 6, slots)) return;
    i32 number = 0;
    if (!MacroArgToInt(context, slots[1], &number)) return;
    context->pendingError = number;
}

void VbError(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"ErrorNumber"};
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 0, 1, names, slots) || context->pendingError) return;
    i32 number = context->errorNumber;
    if (!IsMissingArg(slots[0]) && !MacroArgToInt(context, slots[0], &number)) return;
    PushString(context, MacroTextResultType(word), MacroErrorDescription(number));
}
