// The numeric built-ins: Abs, Sgn, Fix, Int, Round, the transcendental
// functions, RGB and QBColor, and Rnd and Randomize over the program's one
// random generator (shared with the worksheet's RAND).
#include <cmath>

#include "foundation/numcompare.h"
#include "functions/random.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "macro/language/records.h"
#include "platform/timeclock.h"

namespace {

// The one numeric argument of a built-in; 0 with the error pending.
i32 FetchOneNumber(MacroContext* context, const char16_t* const* names, MacroToken* handle, double* x) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 1, 1, names, slots) || context->pendingError) return 0;
    *handle = slots[0];
    return MacroValueToDouble(context, slots[0], x);
}

const char16_t* const NumberName[] = {u"Number"};
const char16_t* const NoName[] = {nullptr};

void PushPlainDouble(MacroContext* context, double x) { PushDouble(context, MacroTypeDouble, MacroTypeDouble, x); }

// A function of one Number pushed as a Double, without domain checks.
void PushUnary(MacroContext* context, double (*f)(double)) {
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOneNumber(context, NumberName, &handle, &x)) return;
    PushPlainDouble(context, f(x));
}

constexpr i32 QBColorTable[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

} // namespace

void VbAbs(MacroContext* context) {
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOneNumber(context, NumberName, &handle, &x)) return;
    double magnitude = std::fabs(x);
    // A variable keeps its numeric type; every other argument gives a Double.
    MacroToken type = MacroTypeDouble;
    if (IsMacroVariableHandle(handle)) {
        const MacroVariable* v = ResolveMacroHandle(context, handle);
        if (v) type = v->currentType == MacroTypeEmpty ? MacroTypeInteger : v->currentType;
    }
    switch (type) {
        case MacroTypeByte: PushByte(context, u8(u64(MacroTruncToInt64(magnitude)))); break;
        case MacroTypeInteger: PushInteger(context, i16(u16(u64(MacroTruncToInt64(magnitude))))); break;
        case MacroTypeLong: PushLong(context, MacroTypeLong, MacroTypeLong, MacroTruncToInt(magnitude)); break;
        case MacroTypeLongLong: PushLongLong(context, MacroTruncToInt64(magnitude)); break;
        case MacroTypeSingle: PushSingle(context, magnitude); break;
        default: PushPlainDouble(context, magnitude); break;
    }
}

void VbSgn(MacroContext* context) {
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOneNumber(context, NumberName, &handle, &x)) return;
    PushPlainDouble(context, SignOfDouble(x));
}

void VbFix(MacroContext* context) {
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOneNumber(context, NoName, &handle, &x)) return;
    PushInteger(context, i16(u16(u64(MacroTruncToInt64(x)))));
}

void VbInt(MacroContext* context) {
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOneNumber(context, NoName, &handle, &x)) return;
    // Toward zero like Fix.  Beyond the 32-bit range the truncated value
    // itself: the result is a Double, and wrapping would give a number
    // unrelated to the argument.
    double t = std::trunc(x);
    if (std::isnan(t)) t = 0;
    PushPlainDouble(context, std::fabs(t) < 2147483648.0 ? double(MacroTruncToInt(t)) : t);
}

void VbRound(MacroContext* context) {
    static const char16_t* const names[] = {u"Number", u"NumDigitsAfterDecimal"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 1, 2, names, slots) || context->pendingError) return;
    double x = 0;
    if (!MacroValueToDouble(context, slots[0], &x)) return;
    i32 digits = 0;
    if (!IsMissingArg(slots[1]) && !MacroArgToInt(context, slots[1], &digits)) return;
    double r = RoundToDecimals(x, digits);
    // A scale beyond the double range: with so many digits the number
    // already has them; rounded to so many tens it is 0.
    if (!std::isfinite(r) && std::isfinite(x)) r = digits > 0 ? x : 0;
    PushPlainDouble(context, r);
}

void VbAtn(MacroContext* context) {
    PushUnary(context, [](double x) { return std::atan(x); });
}
void VbCos(MacroContext* context) {
    PushUnary(context, [](double x) { return std::cos(x); });
}
void VbSin(MacroContext* context) {
    PushUnary(context, [](double x) { return std::sin(x); });
}
void VbTan(MacroContext* context) {
    PushUnary(context, [](double x) { return std::tan(x); });
}
void VbExp(MacroContext* context) {
    PushUnary(context, [](double x) { return std::exp(x); });
}
void VbLog(MacroContext* context) {
    PushUnary(context, [](double x) { return std::log(x); });
}

void VbSqr(MacroContext* context) {
    MacroToken handle = 0;
    double x = 0;
    if (!FetchOneNumber(context, NumberName, &handle, &x)) return;
    if (x < 0) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    PushPlainDouble(context, std::sqrt(x));
}

void VbRGB(MacroContext* context) {
    static const char16_t* const names[] = {u"Red", u"Green", u"Blue"};
    MacroToken slots[3];
    if (!FetchMacroArgs(context, 3, 3, names, slots) || context->pendingError) return;
    i32 part[3];
    for (i32 i = 0; i < 3; ++i) {
        if (!MacroArgToInt(context, slots[i], &part[i])) return;
        if (part[i] > 255) part[i] = 255;
    }
    u32 colour = u32(part[0]) + u32(part[1]) * 256u + u32(part[2]) * 65536u;
    PushLong(context, MacroTypeLong, MacroTypeLong, i32(colour));
}

void VbQBColor(MacroContext* context) {
    static const char16_t* const names[] = {u"Color"};
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 1, 1, names, slots) || context->pendingError) return;
    i32 index = 0;
    if (!MacroArgToInt(context, slots[0], &index)) return;
    if (index < 0 || index > 15) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    PushLong(context, MacroTypeLong, MacroTypeLong, QBColorTable[index]);
}

void VbRnd(MacroContext* context) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 0, 1, NumberName, slots) || context->pendingError) return;
    PushSingle(context, RandomDouble());
}

void VbRandomize(MacroContext* context) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 0, 1, NumberName, slots) || context->pendingError) return;
    double seed = double(GetTickCount());
    if (!IsMissingArg(slots[0]) && !MacroValueToDouble(context, slots[0], &seed)) return;
    SeedRandomState(u64(MacroTruncToInt64(seed)));
}
