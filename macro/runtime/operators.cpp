// The operators of the macro language.
//
// Each routine removes its operands (right, then left) before it computes,
// so a failing operator leaves the stack as short as a succeeding one.  The
// arithmetic operators read numbers through MacroValueToDouble, except +,
// which works on the operands' worksheet values so that two texts
// concatenate; the bitwise operators keep Booleans Boolean and otherwise
// combine 32-bit integers into an Integer (the low 16 bits).  The number
// texts that + reads use '.' as the decimal separator whatever the locale.
#include "macro/runtime/operators.h"

#include <cmath>

#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "model/textrecognition.h"
#include "functions/criterion.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/ops_internal.h"
#include "model/cellvalue.h"
#include "platform/wcrt.h"

using namespace macro_ops;

i32 macro_ops::ParseNumberWithDot(const char16_t* text, double* value) {
    char16_t decimal = DecimalSeparator, thousands = ThousandsSeparator;
    DecimalSeparator = u'.';
    ThousandsSeparator = u',';
    i32 ok = ParseNumberText(text, value);
    DecimalSeparator = decimal;
    ThousandsSeparator = thousands;
    return ok;
}

namespace {

i32 PopTwo(MacroContext* c, MacroToken* left, MacroToken* right) { return PopHandle(c, right) && PopHandle(c, left); }

void PushDoubleResult(MacroContext* c, double x) { PushDouble(c, MacroTypeDouble, MacroTypeDouble, x); }

void PushBooleanResult(MacroContext* c, i32 flag) { PushBoolean(c, MacroTypeBoolean, flag ? 1 : 0); }

// Both operands as doubles, left first; the conversion sets its own error.
i32 PopTwoDoubles(MacroContext* c, double* left, double* right) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return 0;
    return MacroValueToDouble(c, l, left) && MacroValueToDouble(c, r, right);
}

// The number an operand of + stands for: a number, a Boolean as -1 or 0, a
// text that reads as a number.
i32 AddendNumber(const CellValue* v, double* x) {
    switch (v->tag) {
        case ValNumber: *x = v->number; return 1;
        case ValBoolean: *x = v->boolean ? -1.0 : 0.0; return 1;
        case ValString: return ParseNumberWithDot(v->text, x);
        default: return 0;
    }
}

// The operand of a bitwise operator: a Boolean (isBool set) or a number
// truncated to 32 bits.
i32 BitwiseOperand(MacroContext* c, MacroToken handle, i32* bits, i32* isBool) {
    CellValue v{};
    i32 ok = HandleToCellValue(c, handle, &v);
    if (ok && v.tag == ValBoolean) {
        *isBool = 1;
        *bits = v.boolean ? -1 : 0;
    } else if (ok && v.tag == ValNumber) {
        *isBool = 0;
        ok = TruncToLong(c, v.number, bits);
    } else {
        ok = 0;
    }
    ClearValue(&v);
    if (!ok && c->pendingError == 0) Raise(c, ErrTypeMismatch);
    return ok;
}

enum class Bitwise { And, Or, Xor, Eqv, Imp };

void BinaryBitwise(MacroContext* c, Bitwise op) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    i32 a, b, boolA, boolB;
    if (!BitwiseOperand(c, l, &a, &boolA) || !BitwiseOperand(c, r, &b, &boolB)) return;
    if (boolA && boolB) {
        i32 x = a != 0, y = b != 0;
        i32 result = 0;
        switch (op) {
            case Bitwise::And: result = x && y; break;
            case Bitwise::Or: result = x || y; break;
            case Bitwise::Xor: result = x != y; break;
            case Bitwise::Eqv: result = x == y; break;
            case Bitwise::Imp: result = !x || y; break;
        }
        PushBooleanResult(c, result);
        return;
    }
    u32 x = u32(a), y = u32(b), result = 0;
    switch (op) {
        case Bitwise::And: result = x & y; break;
        case Bitwise::Or: result = x | y; break;
        case Bitwise::Xor: result = x ^ y; break;
        case Bitwise::Eqv: result = ~(x ^ y); break;
        case Bitwise::Imp: result = ~x | y; break;
    }
    PushInteger(c, i32(i16(u16(result))));
}

// -1, 0 or 1 from CompareMacroValues, turned into the Boolean of a test.
enum class Relation { Less, Equal, Greater, LessEqual, NotEqual, GreaterEqual };

void Compare(MacroContext* c, Relation relation) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    i32 order = 0;
    if (!CompareMacroValues(c, l, r, &order)) {
        if (c->pendingError == 0) Raise(c, ErrTypeMismatch);
        return;
    }
    i32 result = 0;
    switch (relation) {
        case Relation::Less: result = order == -1; break;
        case Relation::Equal: result = order == 0; break;
        case Relation::Greater: result = order == 1; break;
        case Relation::LessEqual: result = order != 1; break;
        case Relation::NotEqual: result = order != 0; break;
        case Relation::GreaterEqual: result = order != -1; break;
    }
    PushBooleanResult(c, result);
}

// The Nothing keyword, or the value the Nothing built-in makes of it.
i32 IsNothingOperand(MacroContext* c, MacroToken handle) {
    if (handle == MacroTypeNothing) return 1;
    if (MacroTokenClassOf(handle) != TokTempVar) return 0;
    MacroVariable* v = ResolveMacroHandle(c, handle);
    return v != nullptr && v->declaredType == MacroTypeNothing && v->currentType == MacroTypeNothing;
}

i32 HoldsNothing(MacroContext* c, MacroToken handle) {
    if (!IsMacroVariableHandle(handle)) return 0;
    MacroVariable* v = ResolveMacroHandle(c, handle);
    return v != nullptr && v->currentType == MacroTypeNothing;
}

// The String variable that LSet and RSet fill, and the text they fill it
// with; 0 after setting the error.
i32 PrepareAlignedSet(MacroContext* c, MacroVariable** target, char16_t** text) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return 0;
    MacroVariable* v = IsMacroVariableHandle(l) ? ResolveMacroHandle(c, l) : nullptr;
    if (v == nullptr || v->currentType != MacroTypeString) {
        Raise(c, ErrTypeMismatch);
        return 0;
    }
    if (!MacroValueToString(c, r, text)) return 0;
    *target = v;
    return 1;
}

// LSet (alignRight false) and RSet: the text fills the variable's present
// length, cut to it when longer, the rest spaces on the right or the left.
void AlignedSet(MacroContext* c, bool alignRight) {
    MacroVariable* target;
    char16_t* text = nullptr;
    if (!PrepareAlignedSet(c, &target, &text)) return;
    char16_t* dest = GetMacroStringText(target);
    i32 length = dest ? i32(wcslen(dest)) : 0;
    i32 given = text ? i32(wcslen(text)) : 0;
    i32 kept = given < length ? given : length;
    i32 at = alignRight ? length - kept : 0;
    for (i32 i = 0; i < length; ++i) dest[i] = u' ';
    for (i32 i = 0; i < kept; ++i) dest[at + i] = text[i];
    FreeBlock(&text);
}

} // namespace

// ---- Arithmetic ---------------------------------------------------------------

void MacroOpAdd(MacroContext* c) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    CellValue a{}, b{};
    i32 ok = HandleToCellValue(c, l, &a) && HandleToCellValue(c, r, &b);
    if (ok && c->pendingError == 0) {
        double x = 0, y = 0;
        if (a.tag == ValString && b.tag == ValString) {
            StrBuf s{};
            StrBufAppend(&s, a.text);
            StrBufAppend(&s, b.text);
            PushString(c, MacroTypeString, StrBufCStr(&s));
            StrBufClear(&s, 1);
        } else if (a.tag == ValEmpty && b.tag == ValEmpty) {
            // An Empty operand (a variable never assigned) adds as nothing:
            // the other operand's number or text, 0 with another Empty.
            PushInteger(c, 0);
        } else if (a.tag == ValEmpty && b.tag == ValString) {
            PushString(c, MacroTypeString, b.text);
        } else if (a.tag == ValString && b.tag == ValEmpty) {
            PushString(c, MacroTypeString, a.text);
        } else if ((a.tag == ValEmpty || AddendNumber(&a, &x)) && (b.tag == ValEmpty || AddendNumber(&b, &y))) {
            PushDoubleResult(c, x + y);
        } else {
            Raise(c, ErrTypeMismatch);
        }
    } else if (c->pendingError == 0) {
        Raise(c, ErrTypeMismatch);
    }
    ClearValue(&a);
    ClearValue(&b);
}

void MacroOpSubtract(MacroContext* c) {
    double x, y;
    if (PopTwoDoubles(c, &x, &y)) PushDoubleResult(c, x - y);
}

void MacroOpMultiply(MacroContext* c) {
    double x, y;
    if (PopTwoDoubles(c, &x, &y)) PushDoubleResult(c, x * y);
}

void MacroOpDivide(MacroContext* c) {
    double x, y;
    if (!PopTwoDoubles(c, &x, &y)) return;
    if (y == 0) {
        Raise(c, ErrDivisionByZero);
        return;
    }
    PushDoubleResult(c, x / y);
}

void MacroOpIntDivide(MacroContext* c) {
    double x, y;
    if (!PopTwoDoubles(c, &x, &y)) return;
    i32 a, b;
    if (!TruncToLong(c, x, &a) || !TruncToLong(c, y, &b)) return;
    if (b == 0) {
        Raise(c, ErrDivisionByZero);
        return;
    }
    // 64-bit so that the most negative Long divided by -1 stays defined.
    PushDoubleResult(c, double(i64(a) / i64(b)));
}

void MacroOpPower(MacroContext* c) {
    double x, y;
    if (PopTwoDoubles(c, &x, &y)) PushDoubleResult(c, pow(x, y));
}

void MacroOpMod(MacroContext* c) {
    double x, y;
    if (!PopTwoDoubles(c, &x, &y)) return;
    // Each magnitude rounded half up, so the remainder is never negative.
    i32 a, b;
    if (!TruncToLong(c, fabs(x) + 0.5, &a) || !TruncToLong(c, fabs(y) + 0.5, &b)) return;
    if (b == 0) {
        Raise(c, ErrDivisionByZero);
        return;
    }
    PushLong(c, MacroTypeLong, MacroTypeLong, a % b);
}

void MacroOpNegate(MacroContext* c) {
    MacroToken h;
    double x;
    if (PopHandle(c, &h) && MacroValueToDouble(c, h, &x)) PushDoubleResult(c, -x);
}

void MacroOpUnaryPlus(MacroContext* c) {
    MacroToken h;
    double x;
    if (PopHandle(c, &h) && MacroValueToDouble(c, h, &x)) PushDoubleResult(c, x);
}

// ---- Concatenation and comparison -----------------------------------------------

void MacroOpConcat(MacroContext* c) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    char16_t* right = nullptr;
    char16_t* left = nullptr;
    if (MacroValueToString(c, r, &right) && MacroValueToString(c, l, &left)) {
        StrBuf s{};
        StrBufAppend(&s, left ? left : u"");
        StrBufAppend(&s, right ? right : u"");
        PushString(c, MacroTypeString, StrBufCStr(&s));
        StrBufClear(&s, 1);
    }
    FreeBlock(&left);
    FreeBlock(&right);
}

void MacroOpLess(MacroContext* c) { Compare(c, Relation::Less); }
void MacroOpEqual(MacroContext* c) { Compare(c, Relation::Equal); }
void MacroOpGreater(MacroContext* c) { Compare(c, Relation::Greater); }
void MacroOpLessEqual(MacroContext* c) { Compare(c, Relation::LessEqual); }
void MacroOpNotEqual(MacroContext* c) { Compare(c, Relation::NotEqual); }
void MacroOpGreaterEqual(MacroContext* c) { Compare(c, Relation::GreaterEqual); }

// ---- Logical and bitwise ----------------------------------------------------------

void MacroOpAnd(MacroContext* c) { BinaryBitwise(c, Bitwise::And); }
void MacroOpOr(MacroContext* c) { BinaryBitwise(c, Bitwise::Or); }
void MacroOpXor(MacroContext* c) { BinaryBitwise(c, Bitwise::Xor); }
void MacroOpEqv(MacroContext* c) { BinaryBitwise(c, Bitwise::Eqv); }
void MacroOpImp(MacroContext* c) { BinaryBitwise(c, Bitwise::Imp); }

void MacroOpNot(MacroContext* c) {
    MacroToken h;
    i32 a, isBool;
    if (!PopHandle(c, &h) || !BitwiseOperand(c, h, &a, &isBool)) return;
    if (isBool)
        PushBooleanResult(c, a == 0);
    else
        PushInteger(c, i32(i16(u16(~u32(a)))));
}

// ---- Like and Is -------------------------------------------------------------------

// A backtracking walk that remembers only the last "*": every "*" lets the
// text position behind it advance by one on a mismatch, so the walk is
// linear in the text for each star and never recursive.
i32 MacroLikeMatch(const char16_t* pattern, const char16_t* text, i32 ignoreCase) {
    if (pattern == nullptr) pattern = u"";
    if (text == nullptr) text = u"";
    auto same = [ignoreCase](char16_t a, char16_t b) { return a == b || (ignoreCase && towlower(a) == towlower(b)); };
    const char16_t* p = pattern;
    const char16_t* t = text;
    const char16_t* starP = nullptr;
    const char16_t* starT = nullptr;
    while (*t) {
        if (*p == u'*') {
            while (*p == u'*') ++p;
            starP = p;
            starT = t;
            continue;
        }
        if (*p == u'?') {
            ++p;
            ++t;
            continue;
        }
        if (*p != 0) {
            const char16_t* q = p;
            if (*q == u'~' && q[1] != 0) ++q;
            if (same(*q, *t)) {
                p = q + 1;
                ++t;
                continue;
            }
        }
        if (starP == nullptr) return 0;
        p = starP;
        t = ++starT;
    }
    while (*p == u'*') ++p;
    return *p == 0;
}

void MacroOpLike(MacroContext* c) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    char16_t* pattern = nullptr;
    char16_t* text = nullptr;
    if (MacroValueToString(c, r, &pattern) && MacroValueToString(c, l, &text)) {
        const char16_t* p = pattern ? pattern : u"";
        const char16_t* t = text ? text : u"";
        i32 match = CompareTextMode(c) ? WildcardMatch(p, t) : MacroLikeMatch(p, t, 0);
        PushBooleanResult(c, match);
    }
    FreeBlock(&pattern);
    FreeBlock(&text);
}

void MacroOpIs(MacroContext* c) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    i32 result = 0;
    if (IsNothingOperand(c, l)) {
        result = IsNothingOperand(c, r) || HoldsNothing(c, r);
    } else if (IsNothingOperand(c, r)) {
        result = HoldsNothing(c, l);
    } else if (IsMacroVariableHandle(l) && IsMacroVariableHandle(r)) {
        MacroVariable* a = ResolveMacroHandle(c, l);
        MacroVariable* b = ResolveMacroHandle(c, r);
        result = a != nullptr && b != nullptr && MacroVariablesSame(a, b);
    }
    PushBooleanResult(c, result);
}

// ---- Assignment ----------------------------------------------------------------------

void MacroOpAssign(MacroContext* c) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    MacroVariable* target = IsMacroVariableHandle(l) ? ResolveMacroHandle(c, l) : nullptr;
    if (target == nullptr) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    StoreMacroValue(c, target, r);
}

namespace {

// The class of the object a variable holds (a property kind seen as its
// class); 0 when it holds none.
MacroToken HeldObjectClass(const MacroVariable* v) {
    const MacroToken t = v->currentType;
    if (IsMacroClassId(t)) return t;
    return IsMacroObjectKind(t) ? MacroObjectKindClass(t) : 0;
}

// Whether Set may put the source's object into a variable of the declared
// type: a Variant takes anything, an Object variable any object, a class
// variable an object of its class (also one held in a Variant or an Object
// variable).
bool SetAccepts(MacroToken declared, const MacroVariable* source) {
    if (declared == MacroTypeVariant || source->declaredType == declared) return true;
    const MacroToken held = HeldObjectClass(source);
    if (declared == MacroTypeObject) return held != 0 || IsMacroClassId(source->declaredType);
    return held != 0 && held == declared &&
           (source->declaredType == MacroTypeVariant || source->declaredType == MacroTypeObject);
}

} // namespace

void MacroOpSet(MacroContext* c) {
    MacroToken l, r;
    if (!PopTwo(c, &l, &r)) return;
    MacroVariable* target = IsMacroVariableHandle(l) ? ResolveMacroHandle(c, l) : nullptr;
    if (target == nullptr || (target->declaredType != MacroTypeVariant && target->declaredType != MacroTypeObject &&
                              !IsMacroClassId(target->declaredType))) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    if (IsNothingOperand(c, r)) {
        ClearMacroVariable(target);
        // Cleared, an object variable refers to no object, whatever it held.
        target->currentType = MacroTypeNothing;
        return;
    }
    MacroVariable* source = IsMacroVariableHandle(r) ? ResolveMacroHandle(c, r) : nullptr;
    if (source == nullptr || !SetAccepts(target->declaredType, source)) {
        Raise(c, ErrTypeMismatch);
        return;
    }
    if (source == target) return;
    ClearMacroVariable(target);
    AssignMacroVariable(target, source);
}

void MacroOpLSet(MacroContext* c) { AlignedSet(c, false); }

void MacroOpRSet(MacroContext* c) { AlignedSet(c, true); }
