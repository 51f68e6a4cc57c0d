// The helpers the handlers of the built-in functions share.
#include "macro/library/vb_helpers.h"

#include "macro/language/records.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/objects.h"
#include "platform/wcrt.h"

namespace {

// The '$' keywords, by index.
constexpr u16 DollarKeywords[] = {38,  40,  42,  51,  60,  66,  106, 112, 126, 145, 178, 180, 182,
                                  201, 204, 206, 227, 263, 265, 271, 288, 296, 300, 310, 316, 323};

} // namespace

void MacroNotImplemented(MacroContext* context) { context->pendingError = ErrInvalidCall; }

i32 MacroFetchNoArgs(MacroContext* context) {
    if (!context->stack.count || MacroTokenClassOf(context->stack.data[context->stack.count - 1]) != TokCount) return 1;
    MacroToken none[1];
    return FetchMacroArgs(context, 0, 0, nullptr, none) && !context->pendingError;
}

i32 MacroCompareIsText(const MacroContext* context, i32 compare) {
    if (compare == -1) return context->module && (context->module->optionFlags & MacroOptionCompareText) ? 1 : 0;
    return compare == 1;
}

i32 IsDollarKeyword(MacroToken word) {
    if (MacroTokenClassOf(word) != TokKeyword) return 0;
    u32 k = MacroTokenOperand(word);
    for (u16 d : DollarKeywords)
        if (d == k) return 1;
    return 0;
}

MacroToken MacroTextResultType(MacroToken word) { return IsDollarKeyword(word) ? MacroTypeString : MacroTypeVariant; }

MacroVariable* PushArgumentCopy(MacroContext* context, MacroToken handle) {
    switch (MacroTokenClassOf(handle)) {
        case TokString: return PushString(context, MacroTypeVariant, MacroPoolString(context->module, handle));
        case TokInteger: {
            i32 found = 0;
            return PushLong(context, MacroTypeVariant, MacroTypeLong,
                            MacroPoolInteger(context->module, handle, &found));
        }
        case TokDouble: {
            i32 found = 0;
            return PushDouble(context, MacroTypeVariant, MacroTypeDouble,
                              MacroPoolDouble(context->module, handle, &found));
        }
        default: break;
    }
    MacroVariable* source = IsMacroVariableHandle(handle) ? ResolveMacroHandle(context, handle) : nullptr;
    if (!source) return PushLong(context, MacroTypeVariant, MacroTypeLong, 0);
    MacroVariable* copy = PushTempVariable(context);
    if (!copy) return nullptr;
    copy->declaredType = MacroTypeVariant;
    return AssignMacroVariable(copy, source);
}

void ProperCaseText(char16_t* text) {
    i32 atBreak = 1;
    for (char16_t* p = text; *p; ++p) {
        char16_t c = *p;
        if (c == u'\t' || c == u'\n' || c == 0x0B || c == 0x0C || c == u'\r' || c == u' ' || c == 0x3000) {
            atBreak = 1;
            continue;
        }
        *p = atBreak ? char16_t(towupper(c)) : char16_t(towlower(c));
        atBreak = 0;
    }
}
