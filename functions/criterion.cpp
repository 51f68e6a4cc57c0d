/*
 * Decides whether a cell value satisfies a criterion, which is either a plain value or a text that
 * may start with a comparison operator. A text criterion is handled in two stages: PrepareText
 * splits off the operator and classifies the operand, then MatchText tests a value against that
 * reading, so a whole list can share one parse. MatchCriterion compares the other criterion types
 * directly. ForNumbersMatching repeats the same decisions for bare doubles and
 * ReadCriterionEquality restates plain equalities as data, so a change to MatchText has to be
 * carried into both.
 */
#include "functions/criterion.h"

#include "model/lexer_number.h"
#include "model/textrecognition.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/numcompare.h"
#include "platform/wcrt.h"

namespace {

char16_t Fold(char16_t c) { return char16_t(towupper(c)); }
char16_t Same(char16_t c) { return c; }

// Iterative match with one backtrack point: at most pattern × text steps
// and never exponential, whatever the number of asterisks.
template <char16_t (*F)(char16_t)> i32 WildcardSpan(const char16_t* p, i32 pn, const char16_t* t, i32 tn) {
    // starP is the pattern position after the latest asterisk, -1 until one is met, and starT is
    // where the rest of the pattern is being tried in the text. With "a*bc" against "abbc", "bc"
    // is first tried at position 1 and fails on the second b; starT then becomes 2 and the rest
    // matches.
    i32 pi = 0, ti = 0, starP = -1, starT = 0;
    while (ti < tn) {
        // A later asterisk replaces the earlier backtrack point. Nothing is lost, because the
        // later one can absorb whatever the earlier one could have taken.
        if (pi < pn && p[pi] == u'*') {
            starP = ++pi;
            starT = ti;
            continue;
        }
        if (pi < pn) {
            char16_t pc = p[pi];
            i32 step = 1;
            // "~*" matches exactly one asterisk. A tilde that ends the pattern has nothing to
            // escape, so it takes the other branch and matches a tilde.
            if (pc == u'~' && pi + 1 < pn) {
                pc = p[pi + 1];
                step = 2;
                if (F(pc) == F(t[ti])) {
                    pi += step;
                    ++ti;
                    continue;
                }
            } else if (pc == u'?' || F(pc) == F(t[ti])) {
                pi += step;
                ++ti;
                continue;
            }
        }
        // Reached on a mismatch and also when the pattern runs out before the text. Without an
        // asterisk no other alignment exists; with one, it absorbs one more character and the rest
        // is tried again.
        if (starP < 0) return 0;
        pi = starP;
        ti = ++starT;
    }
    while (pi < pn && p[pi] == u'*') ++pi;
    return pi == pn;
}

enum OperandKind { OpNumber, OpBoolean, OpError, OpText };

// code is read according to kind: 0 or 1 for a boolean, the error code for an error. text is set
// for every kind and borrows the caller's characters.
struct Operand {
    OperandKind kind;
    double number;
    u32 code;
    const char16_t* text;
};

// The first reading that succeeds wins, and text is what remains, so an operand always gets a
// kind.
void ReadOperand(const char16_t* o, Operand* out) {
    out->text = o;
    if (ParseNumberText(o, &out->number)) {
        out->kind = OpNumber;
        return;
    }
    for (u32 b = 0; b < 2; ++b) {
        // The table holds two texts per language, false before true, so b is both the offset in
        // the pair and the boolean's value.
        if (_wcsicmp(o, BooleanTexts[CurrentLanguage * 2 + b]) == 0) {
            out->kind = OpBoolean;
            out->code = b;
            return;
        }
    }
    u32 code = 0;
    if (MatchErrorText(o, &code)) {
        out->kind = OpError;
        out->code = code;
        return;
    }
    out->kind = OpText;
}

i32 TextReadsAs(const char16_t* t, double x) {
    double y;
    // y has no value until the parse succeeds, so the parse must stay the left operand.
    return ParseNumberText(t, &y) && ApproxEqual(x, y);
}

// Equality of the value with a recognised operand (the "=" rule).
i32 EqualsOperand(const CellValue* v, const Operand* o) {
    // The types have to agree, with one exception: a text value equals a number operand when it
    // reads as that number, so the text "5" equals 5.
    switch (v->tag) {
        case ValNumber: return o->kind == OpNumber && ApproxEqual(v->number, o->number);
        case ValBoolean: return o->kind == OpBoolean && v->boolean == o->code;
        case ValError: return o->kind == OpError && v->error == o->code;
        case ValString:
            if (o->kind == OpText) return WildcardMatch(o->text, v->text);
            return o->kind == OpNumber && TextReadsAs(v->text, o->number);
        default: return 0;
    }
}

// The sign of value - operand, or 2 when they do not compare.
i32 Order(const CellValue* v, const Operand* o) {
    switch (v->tag) {
        case ValNumber:
            if (o->kind != OpNumber) return 2;
            return ApproxLess(v->number, o->number) ? -1 : ApproxGreater(v->number, o->number) ? 1 : 0;
        case ValString: {
            if (o->kind != OpText) return 2;
            // Wildcards have no meaning in an ordering: "<m*" compares with the two characters m
            // and *.
            i32 c = _wcsicmp(v->text, o->text);
            return c < 0 ? -1 : c > 0;
        }
        case ValBoolean:
            if (o->kind != OpBoolean) return 2;
            return v->boolean < o->code ? -1 : v->boolean > o->code;
        case ValError:
            if (o->kind != OpError) return 2;
            return v->error < o->code ? -1 : v->error > o->code;
        default: return 2;
    }
}

enum CompareOp { CmpNone, CmpEq, CmpNe, CmpLt, CmpLe, CmpGt, CmpGe };

// The operator at the start of t (full-width forms too) and its length.
CompareOp ReadOperator(const char16_t* t, i32* len) {
    // The full-width forms lie at a fixed distance from ASCII: "<" is 0x3C, and 0x3C - 0x20 +
    // 0xFF00 gives 0xFF1C.
    auto is = [](char16_t c, char16_t ascii) { return c == ascii || c == char16_t(ascii - 0x20 + 0xFF00); };
    *len = 0;
    if (!t[0]) return CmpNone;
    // The two-character operators are tried first, or "<=5" would become "<" with the operand
    // "=5". Reading t[1] stays inside the text because t[0] is not the terminator.
    if (is(t[0], u'<')) {
        if (is(t[1], u'>')) return *len = 2, CmpNe;
        if (is(t[1], u'=')) return *len = 2, CmpLe;
        return *len = 1, CmpLt;
    }
    if (is(t[0], u'>')) {
        if (is(t[1], u'=')) return *len = 2, CmpGe;
        return *len = 1, CmpGt;
    }
    if (is(t[0], u'=')) return *len = 1, CmpEq;
    return CmpNone;
}

} // namespace

i32 WildcardMatch(const char16_t* pattern, const char16_t* text) {
    return WildcardSpan<Fold>(pattern, i32(wcslen(pattern)), text, i32(wcslen(text)));
}

i32 WildcardMatch(const char16_t* pattern, const char16_t* text, i32 matchCase) {
    pattern = pattern != nullptr ? pattern : u"";
    text = text != nullptr ? text : u"";
    const i32 pn = i32(wcslen(pattern)), tn = i32(wcslen(text));
    return matchCase ? WildcardSpan<Same>(pattern, pn, text, tn) : WildcardSpan<Fold>(pattern, pn, text, tn);
}

namespace {

// A text criterion read once: its operator, the operand after it, and the
// operand recognised (when the tests need it).
struct PreparedText {
    // t, o and operand.text point into the criterion, which has to outlive this record unchanged.
    const char16_t* t;
    CompareOp op;
    const char16_t* o;
    Operand operand;
    i32 tn, on; // the lengths of t and o
};

void PrepareText(const CellValue* criterion, PreparedText* p) {
    p->t = criterion->text;
    i32 len = 0;
    p->op = ReadOperator(p->t, &len);
    p->o = p->t + len;
    p->tn = i32(wcslen(p->t));
    p->on = p->tn - len;
    // The operand starts as the number 0 and stays that way for an empty criterion and for a bare
    // "=" or "<>". MatchText must settle those three cases before it looks at the operand.
    p->operand = Operand{};
    if (p->op == CmpNone) {
        if (p->t[0]) ReadOperand(p->t, &p->operand);
    } else if (!((p->op == CmpEq || p->op == CmpNe) && !p->o[0])) {
        ReadOperand(p->o, &p->operand);
    }
}

i32 MatchText(const PreparedText& p, const CellValue* v, i32 prefix) {
    const char16_t* t = p.t;
    const char16_t* o = p.o;
    const CompareOp op = p.op;
    const Operand& operand = p.operand;
    if (op == CmpNone) {
        // An empty criterion matches empty cells and empty texts alike.
        if (!t[0]) return v->tag == ValEmpty || (v->tag == ValString && !v->text[0]);
        if (v->tag != ValString)
            return (v->tag == ValNumber || v->tag == ValBoolean || v->tag == ValError) && EqualsOperand(v, &operand);
        // The characters are compared even when the criterion reads as a number or a boolean.
        // Where TRUE is the boolean's text, the criterion "TRUE" therefore accepts the text
        // "true", while "=TRUE" accepts only the boolean.
        if (WildcardSpan<Fold>(t, p.tn, v->text, i32(wcslen(v->text)))) return 1;
        // The criterion was read as a number once, in PrepareText.
        if (operand.kind == OpNumber && TextReadsAs(v->text, operand.number)) return 1;
        if (prefix) {
            i32 n = i32(wcslen(t));
            // An asterisk after a tilde is literal, so "ab~*" still gets one appended and becomes
            // "ab~**". "ab~~*" gets a second one too, which changes nothing, since two in a row
            // match the same texts.
            i32 endsStar = n > 0 && t[n - 1] == u'*' && !(n > 1 && t[n - 2] == u'~');
            if (!endsStar) {
                char16_t* q = nullptr;
                // Room for n characters, the asterisk and the terminator at two bytes each, so 10
                // bytes for "abc". A failed allocation counts as no match.
                if (!AllocBlock(&q, u32(n + 2) * 2)) return 0;
                for (i32 i = 0; i < n; ++i) q[i] = t[i];
                q[n] = u'*';
                q[n + 1] = 0;
                i32 m = WildcardMatch(q, v->text);
                FreeBlock(&q);
                return m;
            }
        }
        return 0;
    }
    // A bare "=" accepts empty cells but not empty texts, unlike the empty criterion above. A bare
    // "<>" is its exact opposite, so it accepts an empty text.
    if (op == CmpEq && !o[0]) return v->tag == ValEmpty;
    if (op == CmpNe && !o[0]) return v->tag != ValEmpty;
    if (op == CmpEq) {
        if (v->tag == ValString && operand.kind != OpText)
            return operand.kind == OpNumber && TextReadsAs(v->text, operand.number);
        return EqualsOperand(v, &operand);
    }
    if (op == CmpNe) {
        if (v->tag == ValEmpty) return 1;
        // "<>" is not the negation of "=" for texts: "<>5" accepts the text "5", and so does "=5".
        // Negating EqualsOperand here would change that result.
        if (v->tag == ValString)
            return operand.kind != OpText || !WildcardSpan<Fold>(o, p.on, v->text, i32(wcslen(v->text)));
        if (v->tag == ValNumber || v->tag == ValBoolean || v->tag == ValError) return !EqualsOperand(v, &operand);
        return 0;
    }
    i32 c = Order(v, &operand);
    // A value of another type than the operand fails all four ordering operators, so neither "<5"
    // nor ">=5" accepts an empty cell or the text "7".
    if (c == 2) return 0;
    switch (op) {
        case CmpLt: return c < 0;
        case CmpLe: return c <= 0;
        case CmpGt: return c > 0;
        case CmpGe: return c >= 0;
        default: return 0;
    }
}

} // namespace

i32 MatchCriterion(const CellValue* criterion, const CellValue* value, i32 prefix) {
    const CellValue* v = value;
    switch (criterion->tag) {
        // An empty criterion value stands for the number 0. It does not accept empty cells,
        // whereas a criterion that is an empty text does.
        case ValEmpty:
            if (v->tag == ValNumber) return v->number == 0;
            return v->tag == ValString && TextReadsAs(v->text, 0);
        case ValNumber:
            if (v->tag == ValNumber) return ApproxEqual(v->number, criterion->number);
            return v->tag == ValString && TextReadsAs(v->text, criterion->number);
        case ValBoolean: return v->tag == ValBoolean && v->boolean == criterion->boolean;
        case ValError: return v->tag == ValError && v->error == criterion->error;
        case ValString: break;
        default: return 0;
    }
    PreparedText p;
    PrepareText(criterion, &p);
    return MatchText(p, v, prefix);
}

void MatchValues(const CellValue* criterion, const CellValue* const* values, i32 count, u8* out) {
    if (criterion->tag != ValString) {
        for (i32 i = 0; i < count; ++i) out[i] = u8(MatchCriterion(criterion, values[i], 0) != 0);
        return;
    }
    PreparedText p;
    PrepareText(criterion, &p);
    for (i32 i = 0; i < count; ++i) out[i] = u8(MatchText(p, values[i], 0) != 0);
}

namespace {

// Calls sink(i, accepted) for each of the numbers, with MatchCriterion's
// answer (prefix 0), the criterion read once.
template <class Sink> void ForNumbersMatching(const CellValue* criterion, const double* values, i32 count, Sink sink) {
    CellValue v{};
    SetNumber(&v, 0);
    auto each = [&](auto test) {
        for (i32 i = 0; i < count; ++i) {
            v.number = values[i];
            // The comparison reduces the answer to 0 or 1, which CountNumbersMatching needs
            // because it adds the answers up.
            sink(i, test(&v) != 0);
        }
    };
    auto all = [&](i32 accepted) {
        for (i32 i = 0; i < count; ++i) sink(i, accepted);
    };
    if (criterion->tag != ValString) return each([&](const CellValue* x) { return MatchCriterion(criterion, x, 0); });
    // MatchCriterion's steps for a number, the criterion read once.
    const char16_t* t = criterion->text;
    i32 len = 0;
    const CompareOp op = ReadOperator(t, &len);
    const char16_t* o = t + len;
    Operand operand{};
    if (op == CmpNone) {
        // A number is neither an empty cell nor a text, so an empty criterion and a bare "="
        // reject the whole list, and a bare "<>" accepts it.
        if (!t[0]) return all(0);
        ReadOperand(t, &operand);
        return each([&](const CellValue* x) { return EqualsOperand(x, &operand); });
    }
    if (op == CmpEq && !o[0]) return all(0);
    if (op == CmpNe && !o[0]) return all(1);
    ReadOperand(o, &operand);
    if (op == CmpEq) return each([&](const CellValue* x) { return EqualsOperand(x, &operand); });
    if (op == CmpNe) return each([&](const CellValue* x) { return !EqualsOperand(x, &operand); });
    if (operand.kind != OpNumber) return all(0);
    const double y = operand.number;
    // The tests keep the precedence of Order, where approximately less is asked before
    // approximately greater and neither means equal. Changing one without the other would make a
    // list and a single value disagree.
    switch (op) {
        case CmpLt: return each([&](const CellValue* x) { return ApproxLess(x->number, y); });
        case CmpLe:
            return each([&](const CellValue* x) { return ApproxLess(x->number, y) || !ApproxGreater(x->number, y); });
        case CmpGt:
            return each([&](const CellValue* x) { return !ApproxLess(x->number, y) && ApproxGreater(x->number, y); });
        case CmpGe: return each([&](const CellValue* x) { return !ApproxLess(x->number, y); });
        default: return all(0);
    }
}

} // namespace

i64 CountNumbersMatching(const CellValue* criterion, const double* values, i32 count) {
    i64 n = 0;
    ForNumbersMatching(criterion, values, count, [&](i32, i32 accepted) { n += accepted; });
    return n;
}

void MatchNumbers(const CellValue* criterion, const double* values, i32 count, u8* out) {
    ForNumbersMatching(criterion, values, count, [&](i32 i, i32 accepted) { out[i] = u8(accepted); });
}

i32 ReadCriterionEquality(const CellValue* criterion, CriterionEquality* out) {
    *out = CriterionEquality{0, 0, 0, nullptr, 0, -1};
    switch (criterion->tag) {
        case ValNumber:
            out->numbers = out->numberTexts = 1;
            out->number = criterion->number;
            return 1;
        case ValBoolean: out->boolean = criterion->boolean != 0; return 1;
        case ValString: break;
        default: return 0;
    }
    const char16_t* t = criterion->text;
    i32 len = 0;
    CompareOp op = ReadOperator(t, &len);
    if (op != CmpNone && op != CmpEq) return 0;
    const char16_t* o = t + len;
    // An empty operand selects empty cells, which CriterionEquality has no field for.
    if (!o[0]) return 0;
    // An escaped wildcard also rules the criterion out: "a~*" is refused although it stands for a
    // single text.
    for (const char16_t* p = o; *p; ++p)
        if (*p == u'*' || *p == u'?' || *p == u'~') return 0;
    Operand operand{};
    ReadOperand(o, &operand);
    const i32 n = i32(wcslen(o));
    switch (operand.kind) {
        case OpNumber:
            // Texts: equal ignoring case (without "=") or reading as the
            // number; other values: numbers equal to it.
            out->numbers = out->numberTexts = 1;
            out->number = operand.number;
            // Without "=" the characters count as well, as in MatchText: "5" accepts a text
            // through either text or numberTexts, "=5" through numberTexts alone.
            if (op == CmpNone) out->text = o, out->textLength = n;
            return 1;
        case OpBoolean:
            out->boolean = i32(operand.code);
            if (op == CmpNone) out->text = o, out->textLength = n;
            return 1;
        case OpText: out->text = o, out->textLength = n; return 1;
        default: return 0;
    }
}
