// The source-line preprocessor.
//
// Directive stack, one entry per open #If (top = innermost):
//   1 active branch --#ElseIf/#Else--> 2 (done) or 5 (#Else skipped)
//   3 pending       --#ElseIf true--> 1, --#ElseIf false--> 3, --#Else--> 4
//   2 done          --#ElseIf--> 2, --#Else--> 5
//   4, 5            --#ElseIf/#Else--> error;  any state --#End If--> popped
// A plain line is kept only while no entry is 2, 3 or 5; directives are read
// and checked in every branch, taken or not.
#include "macro/language/lines.h"

#include <cmath>
#include <cstring>

#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "model/lexer_number.h"
#include "macro/language/vocab.h"
#include "platform/wcrt.h"

// Sorted without regard to case, as the search in NextDirectiveToken needs. The index of a word is
// its token value (Const 0, Else 1, up to Then 6), so the order must also match the DirWord
// constants.
const char16_t* const MacroPreprocessorWords[7] = {u"Const", u"Else", u"ElseIf", u"End", u"EndIf", u"If", u"Then"};

namespace {

// The index is the truth value itself: EvalConditionalExpr passes it straight to SetBoolean, so
// False must stay at 0 and True at 1.
const char16_t* const BooleanWords[2] = {u"False", u"True"};
// And, Eqv, Imp, Mod, Not, Or, Xor: the operator numbers 0-6.
const char16_t* const OperatorWords[7] = {u"And", u"Eqv", u"Imp", u"Mod", u"Not", u"Or", u"Xor"};
// The operator characters in the order of the operator numbers 7-19.
const char16_t OperatorChars[] = u"+-*/^=<>&\\(),";

// A name that has a Boolean value without any #Const; value is 0 or 1 and is handed to SetBoolean.
struct PredefinedName {
    const char16_t* name;
    u32 value;
};
// Consulted by NameValue after the #Const definitions. These names are not marked as defined, so a
// module may give one of them its own #Const value without a duplicate error.
const PredefinedName PredefinedNames[] = {
    {u"Mac", 0}, {u"Vba6", 1}, {u"Vba7", 1}, {u"Win16", 0}, {u"Win32", 1}, {u"Win64", 1},
};

// Errors are handed out as pointers to these constant texts, so a caller must not free them.
const char16_t* const ErrMissingQuote = u"String literal has missing closing quote";
const char16_t* const ErrInvalidDirective = u"Invalid Conditional Compilation directive";
const char16_t* const ErrConstName = u"#Const name missing or invalid";
const char16_t* const ErrConstDuplicate = u"#Const duplicate definition";
const char16_t* const ErrConstEquals = u"#Const missing '='";
const char16_t* const ErrConstExpression = u"#Const expression error";
const char16_t* const ErrIfExpression = u"#If expression error";
const char16_t* const ErrIfThen = u"#If missing Then";
const char16_t* const ErrAfterThen = u"Unexpected data after Then";
const char16_t* const ErrUnexpectedElseIf = u"Unexpected #ElseIf directive";
const char16_t* const ErrUnexpectedElse = u"Unexpected #Else directive";
const char16_t* const ErrAfterElse = u"Unexpected data after #Else directive";
const char16_t* const ErrUnexpectedEndIf = u"Unexpected #EndIf directive";
const char16_t* const ErrAfterEndIf = u"Unexpected data after #EndIf directive";
const char16_t* const ErrExtraParen = u"Expression has extra ')'";
const char16_t* const ErrMissingParen = u"Expression has missing ')'";
const char16_t* const ErrMissingEndIf = u"Missing #End If";
const char16_t* const ErrOutOfMemory = u"Out of memory";

// A directive token holds its class in the high 16 bits and its value in the low 16: class 3 with
// value 5 is 0x30005. A list index stored as a value therefore has to stay within 0xFFFF.
constexpr u32 TokenOf(u32 tokenClass, u32 value) { return (tokenClass << 16) | value; }
constexpr u32 ClassOf(u32 token) { return token >> 16; }
constexpr u32 ValueOf(u32 token) { return token & 0xFFFF; }

i32 IsNameStart(char16_t c) { return IsAsciiLetter(c) || (c >= 0x80 && c <= 0xFF); }
i32 IsNamePart(char16_t c) { return IsNameStart(c) || IsDigitChar(c) || IsDollarChar(c) || IsUnderscoreChar(c); }
// Full-width digits start at U+FF10, so U+FF13 gives 3 just as '3' does. The caller must have
// checked IsDigitChar first.
i32 DigitValue(char16_t c) { return c >= 0xFF10 ? c - 0xFF10 : c - u'0'; }

i32 SkipBlanks(const char16_t* text, i32 p) {
    while (IsMacroBlankChar(text[p])) ++p;
    return p;
}

// Whether text[0, length) begins with word followed by a blank (or, when
// endOk, by nothing).
i32 StartsWithWord(const char16_t* text, i32 length, const char16_t* word, i32 endOk) {
    i32 n = i32(wcslen(word));
    // The length is tested before text[n] is looked at below, because the range may end inside a
    // longer line. The following blank keeps "REMARK" from passing as "REM".
    if (length < n || _wcsnicmp(text, word, size_t(n)) != 0) return 0;
    return length == n ? endOk : IsMacroBlankChar(text[n]);
}

// Binding of an operator: smaller binds tighter.
i32 Precedence(u32 op) {
    switch (op) {
        case DirOpPower: return 1;
        // Signs bind looser than the power operator, so -2 ^ 2 is -(2 ^ 2) = -4, but tighter than
        // the other arithmetic.
        case DirOpUnaryPlus:
        case DirOpUnaryMinus: return 2;
        case DirOpTimes:
        case DirOpDivide: return 3;
        case DirOpIntDivide: return 4;
        case DirOpMod: return 5;
        case DirOpPlus:
        case DirOpMinus: return 6;
        case DirOpConcat: return 7;
        case DirOpEqual:
        case DirOpLess:
        case DirOpGreater:
        case DirOpNotEqual:
        case DirOpLessEqual:
        case DirOpGreaterEqual: return 8;
        default: return 9;
    }
}

// Returns the index of the name in the state, adding it on first sight, or -1 when it cannot be
// added. The lists names, values and defined run in parallel under this index, so each failure
// below undoes the appends already made to keep their counts equal.
i32 InternDirectiveName(MacroPreprocessor* state, const char16_t* text, i32 length) {
    for (i32 i = 0; i < state->names.count; ++i)
        if (CompareNameNoCase(state->names.data[i], text, length) == 0) return i;
    // The new index equals the present count, and 0xFFFF is the last one that fits into a token.
    if (state->names.count > 0xFFFF) return -1;
    char16_t* copy = nullptr;
    if (!AllocBlock(&copy, u32(length + 1) * sizeof(char16_t))) return -1;
    memcpy(copy, text, size_t(length) * sizeof(char16_t));
    copy[length] = 0;
    CellValue* value = NewCellValue();
    if (value == nullptr || !StrArrayAppend(&state->names, copy)) {
        FreeBlock(&copy);
        FreeCellValue(&value);
        return -1;
    }
    if (!CellValueArrayAppend(&state->values, value)) {
        FreeCellValue(&value);
        StrArrayDelete(&state->names, state->names.count - 1);
        return -1;
    }
    // A name that has just been mentioned is not yet defined; ReadConst sets the flag to 1.
    if (!IntArrayAppend(&state->defined, 0)) {
        CellValueArrayDelete(&state->values, state->values.count - 1);
        StrArrayDelete(&state->names, state->names.count - 1);
        return -1;
    }
    return state->names.count - 1;
}

// Turns a list index into a token. A failed append (-1) or an index too large for 16 bits sets
// outOfMemory and yields a DirTokOther token, so callers have to look at the flag: the token alone
// does not tell it from an ordinary unknown character.
u32 ListToken(MacroPreprocessor* state, u32 tokenClass, i32 index, char16_t c) {
    if (index < 0 || index > 0xFFFF) {
        state->outOfMemory = 1;
        return TokenOf(DirTokOther, c);
    }
    return TokenOf(tokenClass, u32(index));
}

// The value a name stands for: its #Const value, else its predefined value,
// else empty.
const CellValue* NameValue(const MacroPreprocessor* state, u32 index, CellValue* scratch) {
    // The result points either into the state or at scratch, so it must be copied before scratch
    // is cleared.
    if (state->defined.data[index]) return state->values.data[index];
    SetEmpty(scratch);
    for (const PredefinedName& p : PredefinedNames)
        if (_wcsicmp(p.name, state->names.data[index]) == 0) SetBoolean(scratch, p.value);
    return scratch;
}

// A condition holds for the Boolean True and nothing else: "#If 1 Then" and an undefined name both
// leave the branch pending.
i32 IsTrue(const CellValue* v) { return v->tag == ValBoolean && v->boolean != 0; }

// Sets *order to a negative, zero or positive number and returns 1 when both values are of one
// comparable kind. Strings compare without regard to case. Different kinds, or two empty values,
// return 0.
i32 CompareSameKind(const CellValue* a, const CellValue* b, i32* order) {
    if (a->tag != b->tag) return 0;
    switch (a->tag) {
        case ValNumber: *order = a->number < b->number ? -1 : a->number > b->number ? 1 : 0; return 1;
        case ValString: *order = _wcsicmp(a->text, b->text); return 1;
        case ValBoolean: *order = i32(a->boolean != 0) - i32(b->boolean != 0); return 1;
        default: return 0;
    }
}

// Applies a binary operator to a and b, leaving the result in a.
void ApplyBinary(u32 op, CellValue* a, const CellValue* b) {
    // Operands of the wrong kind raise no error. Unless both are numbers, x and y are both 0, so 5
    // + "a" gives 0 and not 5.
    i32 numbers = a->tag == ValNumber && b->tag == ValNumber;
    i32 booleans = a->tag == ValBoolean && b->tag == ValBoolean;
    double x = numbers ? a->number : 0.0, y = numbers ? b->number : 0.0;
    i32 order = 0;
    switch (op) {
        // The three logical operators work on Booleans, not on bits: with a number on either side
        // the result is False.
        case DirOpAnd: SetBoolean(a, booleans && a->boolean && b->boolean); return;
        case DirOpOr: SetBoolean(a, booleans && (a->boolean || b->boolean)); return;
        case DirOpXor: SetBoolean(a, booleans && ((a->boolean != 0) != (b->boolean != 0))); return;
        case DirOpPlus: SetNumber(a, x + y); return;
        case DirOpMinus: SetNumber(a, x - y); return;
        case DirOpTimes: SetNumber(a, x * y); return;
        // The test of numbers matters here, since pow(0, 0) is 1 and two non-numbers would
        // otherwise give 1 instead of 0.
        case DirOpPower: SetNumber(a, numbers ? std::pow(x, y) : 0.0); return;
        case DirOpMod: SetNumber(a, numbers && y != 0.0 ? std::fmod(x, y) : 0.0); return;
        // A zero divisor gives 0 instead of an infinity or an error; Mod and integer division
        // follow the same rule.
        case DirOpDivide: SetNumber(a, y != 0.0 ? x / y : 0.0); return;
        case DirOpIntDivide: {
            double d = std::trunc(y);
            SetNumber(a, d != 0.0 ? std::trunc(std::trunc(x) / d) : 0.0);
            return;
        }
        case DirOpConcat:
            if (a->tag == ValString && b->tag == ValString) {
                // The text is put together in a separate buffer because a->text is still being
                // read while a is also the place of the result.
                StrBuf joined{};
                StrBufAppend(&joined, a->text);
                StrBufAppend(&joined, b->text);
                SetString(a, StrBufCStr(&joined));
                StrBufClear(&joined, 1);
            } else {
                SetEmptyString(a);
            }
            return;
        default: break;
    }
    // Values that cannot be compared give False for each comparison, "not equal" included: both 1
    // = "1" and 1 <> "1" are False.
    if (!CompareSameKind(a, b, &order)) {
        SetBoolean(a, 0);
        return;
    }
    switch (op) {
        case DirOpEqual: SetBoolean(a, order == 0); return;
        case DirOpNotEqual: SetBoolean(a, order != 0); return;
        case DirOpLess: SetBoolean(a, order < 0); return;
        case DirOpGreater: SetBoolean(a, order > 0); return;
        case DirOpLessEqual: SetBoolean(a, order <= 0); return;
        case DirOpGreaterEqual: SetBoolean(a, order >= 0); return;
        default: SetBoolean(a, 0); return;
    }
}

// Converts and evaluates the expression at *position; *value receives the one
// value it leaves.  Returns 1, 0 with *error (conversion errors as they are,
// every other failure as failText).
i32 EvaluateDirectiveExpr(const char16_t* text, i32* position, MacroPreprocessor* state, CellValue* value,
                          const char16_t* failText, const char16_t** error) {
    IntArray postfix{};
    CellValueArray results{};
    i32 ok = DirectiveExprToPostfix(text, position, &postfix, state, error);
    if (ok) {
        // Exactly one value must remain. An empty expression leaves none and "1 2" leaves two;
        // both are reported with failText.
        ok = EvalConditionalExpr(&postfix, &results, state) && results.count == 1;
        if (state->outOfMemory)
            *error = ErrOutOfMemory;
        else if (!ok)
            *error = failText;
        ok = ok && !state->outOfMemory;
        // *value is written on success and otherwise left as the caller set it.
        if (ok) CopyValue(value, results.data[0]);
    }
    CellValueArrayClear(&results, 1);
    IntArrayClear(&postfix, 1);
    return ok;
}

// Looks at the whole stack and not just its top: an active #If nested in a skipped branch must not
// let its lines through.
i32 AnyEntrySkips(const IntArray* stack) {
    for (i32 i = 0; i < stack->count; ++i) {
        i32 s = stack->data[i];
        if (s == DirectiveDone || s == DirectivePending || s == DirectiveElseSkipped) return 1;
    }
    return 0;
}

// Sets the message and returns 0, so that a failing function can report and leave in one return
// statement.
i32 Fail(const char16_t** error, const char16_t* text) {
    *error = text;
    return 0;
}

// The rest of an #If or #ElseIf line after its word: expression, Then, end.
i32 ReadIfCondition(const char16_t* text, i32* position, MacroPreprocessor* state, const char16_t** error) {
    CellValue value{};
    i32 ok = EvaluateDirectiveExpr(text, position, state, &value, ErrIfExpression, error);
    i32 taken = IsTrue(&value);
    // The truth value has been taken out above, so the value can be released before any of the
    // returns that follow.
    ClearValue(&value);
    if (!ok) return 0;
    // The expression reader stops in front of a directive word without consuming it, so Then is
    // still there to be read.
    if (NextDirectiveToken(text, position, state) != TokenOf(DirTokWord, DirWordThen)) return Fail(error, ErrIfThen);
    if (ClassOf(NextDirectiveToken(text, position, state)) != DirTokEnd) return Fail(error, ErrAfterThen);
    // Pushes one entry for the condition. For #If this opens a level; for #ElseIf the caller has
    // already popped the old entry, so the depth stays the same.
    if (!IntArrayAppend(&state->stack, taken ? DirectiveActive : DirectivePending)) return Fail(error, ErrOutOfMemory);
    return 1;
}

i32 ReadConst(const char16_t* text, i32* position, MacroPreprocessor* state, const char16_t** error) {
    u32 name = NextDirectiveToken(text, position, state);
    // A name that could not be stored arrives as DirTokOther and fails the class test too; the
    // flag decides which message is right.
    if (ClassOf(name) != DirTokName) return Fail(error, state->outOfMemory ? ErrOutOfMemory : ErrConstName);
    u32 index = ValueOf(name);
    if (state->defined.data[index]) return Fail(error, ErrConstDuplicate);
    if (NextDirectiveToken(text, position, state) != TokenOf(DirTokOperator, DirOpEqual))
        return Fail(error, ErrConstEquals);
    CellValue value{};
    // The name is marked as defined after this evaluation, so inside its own expression it still
    // has its predefined value or is empty: "#Const Win64 = Win64" gives True.
    i32 ok = EvaluateDirectiveExpr(text, position, state, &value, ErrConstExpression, error);
    if (ok) {
        // The index is used again, not a pointer kept from before, because evaluating the
        // expression may have added names and moved the lists. The swap leaves the old value in
        // the local variable, where it is cleared.
        SwapValues(state->values.data[index], &value);
        state->defined.data[index] = 1;
    }
    ClearValue(&value);
    return ok;
}

i32 ReadDirective(const char16_t* text, MacroPreprocessor* state, const char16_t** error) {
    // Starts behind the # sign; blanks between it and the word are skipped by the token reader.
    i32 position = 1;
    u32 word = NextDirectiveToken(text, &position, state);
    if (ClassOf(word) != DirTokWord || ValueOf(word) == DirWordThen) return Fail(error, ErrInvalidDirective);
    IntArray* stack = &state->stack;
    // 0 stands for "no open #If"; it cannot be mistaken for an entry because the states count from
    // 1.
    i32 top = stack->count > 0 ? stack->data[stack->count - 1] : 0;
    switch (ValueOf(word)) {
        case DirWordConst: return ReadConst(text, &position, state, error);
        case DirWordIf: return ReadIfCondition(text, &position, state, error);
        case DirWordElseIf:
            if (top == 0 || top == DirectiveElseActive || top == DirectiveElseSkipped)
                return Fail(error, ErrUnexpectedElseIf);
            // Either path below pushes one entry in place of this one.
            IntArrayPop(stack);
            if (top == DirectivePending) return ReadIfCondition(text, &position, state, error);
            // An earlier branch was taken or is just ending, so the condition is not evaluated and
            // this branch is skipped.
            IntArrayAppend(stack, DirectiveDone);
            return 1;
        case DirWordElse:
            if (top == 0 || top == DirectiveElseActive || top == DirectiveElseSkipped)
                return Fail(error, ErrUnexpectedElse);
            // From pending, no branch has been taken yet and the #Else lines are kept; from active
            // or done they are skipped. Both new states reject a further #ElseIf or #Else.
            stack->data[stack->count - 1] = top == DirectivePending ? DirectiveElseActive : DirectiveElseSkipped;
            if (ClassOf(NextDirectiveToken(text, &position, state)) != DirTokEnd) return Fail(error, ErrAfterElse);
            return 1;
        case DirWordEnd:
            if (NextDirectiveToken(text, &position, state) != TokenOf(DirTokWord, DirWordIf))
                return Fail(error, ErrInvalidDirective);
            // "#End If" in two words and "#EndIf" in one close a level through the same code.
            [[fallthrough]];
        case DirWordEndIf:
            if (top == 0) return Fail(error, ErrUnexpectedEndIf);
            IntArrayPop(stack);
            if (ClassOf(NextDirectiveToken(text, &position, state)) != DirTokEnd) return Fail(error, ErrAfterEndIf);
            return 1;
        default: return Fail(error, ErrInvalidDirective);
    }
}

} // namespace

// Frees the lists and resets both counters. JoinMacroLines calls it at its single exit, after
// success and failure alike; the logical lines are not held in the state and survive it.
void ReleaseMacroPreprocessor(MacroPreprocessor* state) {
    IntArrayClear(&state->stack, 1);
    StrArrayFree(&state->names, 1);
    CellValueArrayClear(&state->values, 1);
    IntArrayClear(&state->defined, 1);
    StrArrayFree(&state->strings, 1);
    DoubleArrayClear(&state->numbers, 1);
    state->attributeCount = 0;
    state->outOfMemory = 0;
}

u32 NextDirectiveToken(const char16_t* text, i32* position, MacroPreprocessor* state) {
    i32 p = SkipBlanks(text, *position);
    *position = p;
    char16_t c = text[p];
    // The position stays at the terminator or apostrophe, so reading again gives the end token
    // again. Callers rely on this when they check for trailing data after an expression that has
    // already met the end.
    if (c == 0 || IsApostropheChar(c)) return TokenOf(DirTokEnd, 0);
    if (IsNameStart(c)) {
        i32 end = p + 1;
        while (IsNamePart(text[end])) ++end;
        *position = end;
        i32 n = end - p;
        // The order of the searches makes directive words, True, False and the operator words
        // reserved: "#Const Mod = 1" fails because Mod arrives as an operator and not as a name.
        i32 i = FindSortedStringNoCaseN(MacroPreprocessorWords, 7, text + p, n);
        if (i >= 0) return TokenOf(DirTokWord, u32(i));
        i = FindSortedStringNoCaseN(BooleanWords, 2, text + p, n);
        if (i >= 0) return TokenOf(DirTokBoolean, u32(i));
        i = FindSortedStringNoCaseN(OperatorWords, 7, text + p, n);
        if (i >= 0) return TokenOf(DirTokOperator, u32(i));
        return ListToken(state, DirTokName, InternDirectiveName(state, text + p, n), c);
    }
    if (IsQuoteChar(c)) {
        // The text between the quotes is kept as written; a doubled quote
        // inside it does not end it.
        i32 end = p + 1;
        // Steps over a doubled quote as a pair and stops at a quote that has no second one behind
        // it. For "a""b" the stored text is a""b, with both inner quotes. Looking at text[end + 1]
        // is within bounds because text[end] is not the terminator.
        while (text[end] != 0 && !(IsQuoteChar(text[end]) && !IsQuoteChar(text[end + 1])))
            end += IsQuoteChar(text[end]) ? 2 : 1;
        StrBuf value{};
        StrBufAppendN(&value, text + p + 1, end - p - 1);
        i32 index = -1;
        // A count that falls short shows that the append could not grow the buffer. Once the text
        // is in the strings list it belongs to the list; in the other case the buffer is released
        // here.
        if (value.count == end - p - 1 && StrBufReserve(&value, value.count + 1) &&
            StrArrayAppend(&state->strings, StrBufCStr(&value)))
            index = state->strings.count - 1;
        else
            StrBufClear(&value, 1);
        *position = text[end] != 0 ? end + 1 : end;
        return ListToken(state, DirTokString, index, c);
    }
    // A minus is not taken into the number, unlike in the lexer for module code. It arrives as an
    // operator, and DirectiveExprToPostfix decides whether it is a sign.
    if (IsDigitChar(c) || (IsPeriodChar(c) && IsDigitChar(text[p + 1]))) {
        double value = 0.0;
        while (IsDigitChar(text[p])) value = value * 10.0 + DigitValue(text[p++]);
        // The second test is for a number such as .5: no digit has been read, so p is still at the
        // start of the token.
        if (IsDecimalSeparatorChar(text[p]) || (IsPeriodChar(text[p]) && p == *position)) {
            double scale = 1.0;
            // Each digit is added at its own scale: .25 is 2 / 10 + 5 / 100.
            for (++p; IsDigitChar(text[p]); ++p) {
                scale *= 10.0;
                value += DigitValue(text[p]) / scale;
            }
        }
        *position = p;
        i32 index = DoubleArrayAppend(&state->numbers, value) ? state->numbers.count - 1 : -1;
        return ListToken(state, DirTokNumber, index, c);
    }
    // c cannot be 0 here, since the end of the text returned above; wcschr would find the
    // terminator of the list for it.
    const char16_t* op = wcschr(OperatorChars, c);
    if (op != nullptr) {
        *position = p + 1;
        if (c == u'<' || c == u'>') {
            // Blanks may stand between the two characters, so "< =" reads as one operator. If no
            // pair forms, the position stays just behind the first character.
            i32 q = SkipBlanks(text, p + 1);
            if (c == u'<' && text[q] == u'>') {
                *position = q + 1;
                return TokenOf(DirTokOperator, DirOpNotEqual);
            }
            if (text[q] == u'=') {
                *position = q + 1;
                return TokenOf(DirTokOperator, c == u'<' ? DirOpLessEqual : DirOpGreaterEqual);
            }
        }
        // The place in OperatorChars gives the number: * is at index 2 and so becomes DirOpPlus +
        // 2. Changing the order of that string changes the operators.
        return TokenOf(DirTokOperator, DirOpPlus + u32(op - OperatorChars));
    }
    *position = p + 1;
    return TokenOf(DirTokOther, c);
}

// A + or - with no operand before it (at the start, after an operator, a comma
// or an opening parenthesis) is a sign.  A sign takes its operand from the
// right only, so pushing it moves no operator to the output: 2 ^ -1 is 2 to
// the power -1.
i32 DirectiveExprToPostfix(const char16_t* text, i32* position, IntArray* postfix, MacroPreprocessor* state,
                           const char16_t** error) {
    // Operators wait here until one that binds no tighter, a closing parenthesis or the end moves
    // them to the output, while operands go there at once. 2 + 3 * 4 becomes 2 3 4 * +.
    IntArray ops{};
    i32 afterOperand = 0;
    i32 ok = 1;
    for (;;) {
        i32 start = *position;
        u32 token = NextDirectiveToken(text, position, state);
        u32 cls = ClassOf(token), op = ValueOf(token);
        if (cls == DirTokEnd) break;
        if (cls == DirTokWord) {
            *position = start;
            break;
        }
        // A token of this class may also stand for a name or literal that could not be stored; the
        // outOfMemory test after the loops catches that case.
        if (cls == DirTokOther) continue;
        if (cls != DirTokOperator) {
            ok = IntArrayAppend(postfix, i32(token)) != 0;
            afterOperand = 1;
        } else if (op == DirOpComma) {
            afterOperand = 0;
        } else if (op == DirOpOpen) {
            // The open parenthesis stays on the stack as a barrier, so operators inside the group
            // cannot move those outside it.
            ok = IntArrayAppend(&ops, i32(op)) != 0;
            afterOperand = 0;
        } else if (op == DirOpClose) {
            while (ops.count > 0 && u32(ops.data[ops.count - 1]) != DirOpOpen)
                IntArrayAppend(postfix, i32(TokenOf(DirTokOperator, u32(IntArrayPop(&ops)))));
            // The stack ran out without meeting an open parenthesis, so this closing one has no
            // partner.
            if (ops.count == 0) {
                *error = ErrExtraParen;
                IntArrayClear(&ops, 1);
                return 0;
            }
            IntArrayPop(&ops);
            // A closed group counts as an operand, which makes the minus in (1) - 2 a subtraction
            // and not a sign.
            afterOperand = 1;
        } else if ((op == DirOpPlus || op == DirOpMinus) && !afterOperand) {
            ok = IntArrayAppend(&ops, i32(op == DirOpPlus ? DirOpUnaryPlus : DirOpUnaryMinus)) != 0;
        } else {
            i32 p = Precedence(op);
            while (ops.count > 0) {
                u32 top = u32(ops.data[ops.count - 1]);
                if (top == DirOpOpen) break;
                i32 q = Precedence(top);
                // Operators of equal strength run from left to right, so 8 - 3 - 2 is 3. The power
                // operator leaves its equal on the stack and runs from right to left: 2 ^ 3 ^ 2 is
                // 2 ^ 9 = 512.
                if (!(q < p || (q == p && op != DirOpPower))) break;
                ok &= IntArrayAppend(postfix, i32(TokenOf(DirTokOperator, u32(IntArrayPop(&ops))))) != 0;
            }
            ok &= IntArrayAppend(&ops, i32(op)) != 0;
            afterOperand = 0;
        }
        if (!ok) break;
    }
    while (ok && ops.count > 0) {
        u32 top = u32(IntArrayPop(&ops));
        // An open parenthesis still on the stack at the end was not closed.
        if (top == DirOpOpen) {
            *error = ErrMissingParen;
            IntArrayClear(&ops, 1);
            return 0;
        }
        ok = IntArrayAppend(postfix, i32(TokenOf(DirTokOperator, top))) != 0;
    }
    IntArrayClear(&ops, 1);
    // In this function ok becomes 0 through a failed append, so the failure is always one of
    // memory and the flag is set to say so.
    if (!ok || state->outOfMemory) {
        state->outOfMemory = 1;
        *error = ErrOutOfMemory;
        return 0;
    }
    return 1;
}

i32 EvalConditionalExpr(const IntArray* postfix, CellValueArray* results, const MacroPreprocessor* state) {
    // Holds the operands not yet used; it owns its values until they are swapped into results.
    CellValueArray stack{};
    i32 ok = 1;
    for (i32 i = 0; ok && i < postfix->count; ++i) {
        u32 token = u32(postfix->data[i]);
        u32 cls = ClassOf(token), v = ValueOf(token);
        if (cls != DirTokOperator) {
            CellValue* value = NewCellValue();
            if (value == nullptr) {
                ok = 0;
                break;
            }
            // Room for NameValue to build a predefined or empty value in; CopyValue takes it over
            // before it is cleared.
            CellValue scratch{};
            switch (cls) {
                case DirTokBoolean: SetBoolean(value, v); break;
                case DirTokName: CopyValue(value, NameValue(state, v, &scratch)); break;
                case DirTokString: SetString(value, state->strings.data[v]); break;
                case DirTokNumber: SetNumber(value, state->numbers.data[v]); break;
                default: break;
            }
            ClearValue(&scratch);
            if (!CellValueArrayAppend(&stack, value)) {
                FreeCellValue(&value);
                ok = 0;
            }
            continue;
        }
        i32 unary = v == DirOpNot || v == DirOpUnaryPlus || v == DirOpUnaryMinus;
        // An operator without enough operands, as in "1 +", makes the evaluation fail.
        if (stack.count < (unary ? 1 : 2)) {
            ok = 0;
            break;
        }
        if (v == DirOpUnaryPlus || v == DirOpEqv || v == DirOpImp) continue;
        // The result replaces the left operand, or the single one, in place; for a binary operator
        // the right operand is then removed from the top.
        CellValue* a = stack.data[stack.count - (unary ? 1 : 2)];
        if (v == DirOpNot) {
            // Not gives True for the Boolean False alone; a number, a string or an undefined name
            // gives False.
            SetBoolean(a, a->tag == ValBoolean && a->boolean == 0);
        } else if (v == DirOpUnaryMinus) {
            if (a->tag == ValNumber)
                SetNumber(a, -a->number);
            else
                SetNumber(a, 0.0);
        } else {
            ApplyBinary(v, a, stack.data[stack.count - 1]);
            CellValueArrayDelete(&stack, stack.count - 1);
        }
    }
    if (!ok) {
        CellValueArrayClear(&stack, 1);
        return 0;
    }
    // The stack is handed over without copying, and what results held before is released first.
    CellValueArrayClear(results, 1);
    CellValueArraySwap(results, &stack);
    return 1;
}

i32 PreprocessMacroLine(const char16_t* text, i32 firstIndex, i32 lastIndex, const MacroLogicalLines& out,
                        const char16_t** error, MacroPreprocessor* state) {
    // A null text is treated as an empty line.
    i32 n = text != nullptr ? i32(wcslen(text)) : 0;
    i32 start = 0;
    while (start < n && IsMacroBlankChar(text[start])) ++start;
    i32 end = n;
    i32 inString = 0;
    // Finds the apostrophe that starts a comment, ignoring those inside strings. A doubled quote
    // switches inString twice and so leaves it as it was.
    for (i32 i = start; i < n; ++i) {
        if (IsQuoteChar(text[i]))
            inString = !inString;
        else if (!inString && IsApostropheChar(text[i])) {
            end = i;
            break;
        }
    }
    if (inString) return Fail(error, ErrMissingQuote);
    // inString is 0 again at this point, or the missing quote would have been reported. This pass
    // cuts a trailing ": REM ..." together with its colon; "x = 1: REM note" becomes "x = 1".
    for (i32 i = start; i < end; ++i) {
        if (IsQuoteChar(text[i]))
            inString = !inString;
        else if (!inString && IsColonChar(text[i])) {
            i32 j = i + 1;
            while (j < end && IsMacroBlankChar(text[j])) ++j;
            if (StartsWithWord(text + j, end - j, u"REM", 1)) {
                end = i;
                break;
            }
        }
    }
    while (end > start && IsMacroBlankChar(text[end - 1])) --end;
    const char16_t* line = text + start;
    i32 length = end - start;
    // Blank and comment lines succeed without adding to the output, which is why the output needs
    // the physical line indexes beside it.
    if (length == 0 || StartsWithWord(line, length, u"REM", 1)) return 1;
    // Counted even when a directive skips the line, because JoinMacroLines subtracts the count
    // from physical line numbers when it reports an error.
    if (StartsWithWord(line, length, u"Attribute", 0)) ++state->attributeCount;
    StrBuf copy{};
    StrBufAppendN(&copy, line, length);
    if (copy.count != length || !StrBufReserve(&copy, length + 1)) {
        StrBufClear(&copy, 1);
        return Fail(error, ErrOutOfMemory);
    }
    // This buffer is the function's own until out.lines takes it; each path that does not append
    // it has to free it.
    char16_t* owned = StrBufCStr(&copy);
    if (IsHashChar(owned[0])) {
        i32 ok = ReadDirective(owned, state, error);
        // Reading a token can fail by setting the flag alone, so a directive that seemed to
        // succeed is checked once more.
        if (ok && state->outOfMemory) ok = Fail(error, ErrOutOfMemory);
        FreeBlock(&owned);
        return ok;
    }
    // Tested after the directive case, since #ElseIf, #Else and #End If must be handled inside a
    // skipped branch for it to end.
    if (AnyEntrySkips(&state->stack)) {
        FreeBlock(&owned);
        return 1;
    }
    if (!StrArrayAppend(out.lines, owned)) {
        FreeBlock(&owned);
        return Fail(error, ErrOutOfMemory);
    }
    // The three output lists run in parallel, one entry per logical line, and may be used together
    // only after a return of 1.
    if (!IntArrayAppend(out.firstLineIndex, firstIndex) || !IntArrayAppend(out.lastLineIndex, lastIndex))
        return Fail(error, ErrOutOfMemory);
    return 1;
}

i32 JoinMacroLines(const StrArray* physicalLines, StrArray* logicalLines, IntArray* firstLineIndex,
                   IntArray* lastLineIndex, i32* errorLine, const char16_t** error) {
    MacroPreprocessor state{};
    const MacroLogicalLines out{logicalLines, firstLineIndex, lastLineIndex};
    StrBuf pending{};
    // -1 means that no logical line is open; otherwise this is the index of its first physical
    // line.
    i32 first = -1;
    i32 ok = 1;
    *error = nullptr;
    *errorLine = 0;
    for (i32 i = 0; ok && i < physicalLines->count; ++i) {
        const char16_t* physical = physicalLines->data[i] != nullptr ? physicalLines->data[i] : u"";
        i32 n = i32(wcslen(physical));
        while (n > 0 && IsMacroBlankChar(physical[n - 1])) --n;
        if (first < 0) first = i;
        StrBufAppendN(&pending, physical, n);
        // The underscore continues a line only with a blank before it, so a name such as total_ at
        // the end does not. Trailing blanks were dropped above and do not hide it.
        if (n > 1 && IsUnderscoreChar(physical[n - 1]) && IsMacroBlankChar(physical[n - 2])) {
            // Removes the underscore but keeps the blank before it, so the parts do not run
            // together: "x = _" and "1" give "x = 1".
            StrBufPopChar(&pending);
            // On the last physical line there is nothing to join, so the text collected so far is
            // processed as it is.
            if (i + 1 < physicalLines->count) continue;
        }
        ok = PreprocessMacroLine(StrBufCStr(&pending), first, i, out, error, &state);
        // Reports the first physical line of the logical line, not counting the Attribute lines
        // met so far: index 5 after two of them is reported as 3.
        if (!ok) *errorLine = first - state.attributeCount;
        StrBufClear(&pending, 0);
        first = -1;
    }
    // An #If still open is noticed only after the last line, so the error is placed one past the
    // last index, again less the Attribute lines.
    if (ok && state.stack.count > 0) {
        ok = Fail(error, ErrMissingEndIf);
        *errorLine = physicalLines->count - state.attributeCount;
    }
    StrBufClear(&pending, 1);
    ReleaseMacroPreprocessor(&state);
    return ok;
}

// ---- Attribute texts ----------------------------------------------------------

char16_t* TakeBuiltText(StrBuf* out, i32 reports) {
    StrBufCStr(out);
    if (OutOfMemoryReports() != reports || out->data == nullptr) {
        StrBufClear(out, 1);
        return nullptr;
    }
    return out->data;
}

// Writes a backslash as two and a CR LF pair as a backslash and n; a lone CR or LF is copied as it
// is. Doubling the backslash lets UnescapeAttributeText tell a backslash and n in the source text
// from a line break.
char16_t* EscapeAttributeText(const char16_t* text) {
    if (text == nullptr) return nullptr;
    // Must be read before the first append, or a failure in between would go unnoticed.
    const i32 reports = OutOfMemoryReports();
    StrBuf out{};
    for (i32 i = 0; text[i] != 0; ++i) {
        if (text[i] == u'\\') {
            StrBufAppend(&out, u"\\\\");
        } else if (text[i] == u'\r' && text[i + 1] == u'\n') {
            StrBufAppend(&out, u"\\n");
            ++i;
        } else {
            StrBufAppendChar(&out, text[i]);
        }
    }
    return TakeBuiltText(&out, reports);
}

char16_t* UnescapeAttributeText(const char16_t* text) {
    if (text == nullptr) return nullptr;
    const i32 reports = OutOfMemoryReports();
    StrBuf out{};
    for (i32 i = 0; text[i] != 0; ++i) {
        // The pair is consumed as a whole, so of two backslashes and an n the result is one
        // backslash and an n, not a line break.
        if (text[i] == u'\\' && text[i + 1] == u'\\') {
            StrBufAppendChar(&out, u'\\');
            ++i;
        } else if (text[i] == u'\\' && text[i + 1] == u'n') {
            StrBufAppend(&out, u"\r\n");
            ++i;
        } else {
            // A backslash before any other character, or at the very end, is kept as it stands.
            StrBufAppendChar(&out, text[i]);
        }
    }
    return TakeBuiltText(&out, reports);
}
