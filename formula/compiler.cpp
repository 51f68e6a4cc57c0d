// The formula compiler: expressions, operators and constant operands.
#include "formula/compiler.h"

#include <cmath>

#include "formula/catalogue.h"
#include "formula/lexer.h"
#include "formula/syntaxcheck.h"
#include "model/qualifiedref.h"
#include "platform/wcrt.h"

namespace {

void AppendByte(CompileState* st, u8 b) { ByteBufAppendByte(st->tokens, b); }

// An error constant is two bytes, tErr and then the BIFF code converted from the error index. It
// counts as a complete operand, so callers write it wherever an operand is missing or unreadable.
void AppendError(ByteBuf* b, u32 index) {
    ByteBufAppendByte(b, tErr);
    ByteBufAppendByte(b, u8(ErrorIndexToBiffCode(index)));
}

// Converts text[from, to) and writes the smaller token that holds the value. The span may begin
// with a sign, which CompileExpression passes along with the digits.
void AppendNumber(CompileState* st, const char16_t* text, i32 from, i32 to) {
    double v = 0;
    const i32 read =
        st->options->exactNumbers ? ParseExactNumberSpan(text, from, to, &v) : ParseNumberSpan(text, from, to, &v, 0);
    if (!read) {
        AppendError(st->tokens, ErrNum);
        return;
    }
    // tInt holds an unsigned 16-bit whole number, so 65535 fits, while 65536, 2.5 and -5 are
    // written as tNum with a double.
    if (v >= 0 && v <= 65535 && v == std::floor(v)) {
        AppendByte(st, tInt);
        TokAppendU16(st->tokens, u32(v));
    } else {
        AppendByte(st, tNum);
        TokAppendDouble(st->tokens, v);
    }
}

// A blank counts as an operator here because it may be the intersection. Callers must first step
// over blanks that merely stand before another operator.
i32 IsOperatorAt(const char16_t* text, i32 i, i32 end) {
    return i < end && (IsOperatorChar(text[i]) || IsSpaceChar(text[i]));
}

// Gives 2 for >=, <= and <>, and 1 for everything else. Both characters must lie before end, so a
// pair cut by the span counts as one character.
i32 OperatorLength(const char16_t* text, i32 i, i32 end) {
    if (i + 1 < end && (IsGreaterChar(text[i]) || IsLessChar(text[i])) && IsEqualsChar(text[i + 1])) return 2;
    if (i + 1 < end && IsLessChar(text[i]) && IsGreaterChar(text[i + 1])) return 2;
    return 1;
}

// Operators that compute take values, not references, so the class wanted of the result is turned
// into one for their operands: 'R' becomes 'V' in a plain formula and 'A' in an array formula.
char ValueClassOf(char cls, i32 arrayFormula) {
    switch (cls) {
        case 'R': return arrayFormula ? 'A' : 'V';
        case 'W': return 'V';
        case 'U': return 'A';
        default: return cls;
    }
}

// The closing quote of a string whose opening quote is at i, or -1.
i32 FindClosingQuoteChar(const char16_t* text, i32 i, i32 end) {
    for (i32 j = i + 1; j < end; ++j) {
        if (!IsQuoteChar(text[j])) continue;
        // A doubled quote is a quote inside the string, and both characters are stepped over. In
        // "a""b" with the opening quote at 0, the pair at 3 and 4 is skipped and 6 - 1 = 5 would
        // be inside it only if the pair were split; the single quote after b ends the string.
        if (j + 1 < end && IsQuoteChar(text[j + 1])) {
            ++j;
            continue;
        }
        return j;
    }
    return -1;
}

// The right operand of the operator at opIndex, up to spanEnd, then the
// operator's token.
i32 CompileOperatorOperand(CompileState* st, i32 opIndex, i32 spanEnd, i32* unary, char cls) {
    const char16_t* text = st->options->text;
    char16_t c = text[opIndex];
    i32 len = OperatorLength(text, opIndex, spanEnd);
    u8 token;
    // The class for operators that compute; the three reference operators (range, union,
    // intersection) replace it with 'R' below, since they need their operands as references.
    char right = ValueClassOf(cls, st->options->arrayFormula);
    if (IsColonChar(c))
        token = tRange, right = 'R';
    else if (IsListSeparatorChar(c))
        token = tUnion, right = 'R';
    else if (IsSpaceChar(c))
        token = tIsect, right = 'R';
    else if (IsCaretChar(c))
        token = tPower;
    else if (IsAsteriskChar(c))
        token = tMul;
    else if (IsAnySlashChar(c))
        token = tDiv;
    else if (IsPlusChar(c))
        token = *unary ? tUplus : tAdd, *unary = 0;
    else if (IsMinusChar(c))
        token = *unary ? tUminus : tSub, *unary = 0;
    else if (IsAmpersandChar(c))
        token = tConcat;
    else if (IsEqualsChar(c))
        token = tEQ;
    else if (IsGreaterChar(c))
        token = len == 2 ? tGE : tGT;
    else if (IsLessChar(c))
        token = len == 2 ? (IsEqualsChar(text[opIndex + 1]) ? tLE : tNE) : tLT;
    else
        token = tAdd;
    // Blanks after the operator carry no meaning and are skipped, so that they are not taken for
    // an intersection.
    i32 from = SkipBlanksAndLineFeeds(text, opIndex + len, spanEnd);
    // An operator with nothing after it gets #VALUE! as its right operand, because the token
    // written below takes its operands from the tokens before it.
    if (from >= spanEnd) {
        AppendError(st->tokens, ErrValue);
    } else if (CompileExpression(st, from, spanEnd, right) < 0) {
        return -1;
    }
    AppendByte(st, token);
    return 0;
}

// Where the operands of a compilation stand, for the syntax check and
// SkipFormulaOperand.
static FormulaSite OperandSite(const CompileOptions* o) {
    return {.language = o->language,
            .book = o->book,
            .sheet = o->sheet,
            .row = o->baseRow,
            .column = o->baseCol,
            .style = o->a1Style};
}

// Steps over one array element at i: its end through elementEnd and the
// separator after it (0 at the end of the span).
i32 NextArrayElement(const CompileOptions* o, i32 i, i32 end, i32* elementEnd) {
    i32 e = CheckFormulaSyntax(OperandSite(o), o->text, i, end, 0, nullptr);
    // A result outside the span cannot be used as the element's end, so a plain search for a
    // separator or closing brace takes over. It also keeps the callers' loops moving forward.
    if (e < i || e > end) {
        // Unchecked text: the element runs to the next separator.
        e = i;
        while (e < end && !IsCloseBraceChar(o->text[e]) && !IsSemicolonChar(o->text[e]) && !IsCommaChar(o->text[e]) &&
               !IsBackslashChar(o->text[e]) && !IsListSeparatorChar(o->text[e]))
            ++e;
    }
    *elementEnd = e;
    return e;
}

void AppendArrayElement(ByteBuf* extra, const CompileOptions* o, i32 from, i32 to) {
    CellValue v;
    v.tag = ValEmpty;
    v.number = 0;
    // An element that cannot be read as a constant becomes #VALUE! instead of ending the
    // compilation, so the number of elements stays as counted.
    if (!ParseConstantText(o->language, o->text, from, to, &v, o->exactNumbers)) SetError(&v, ErrValue);
    switch (v.tag) {
        case ValNumber:
            ByteBufAppendByte(extra, ArrayNumber);
            TokAppendDouble(extra, v.number);
            break;
        case ValString: {
            i32 n = i32(wcslen(v.text));
            // The length is stored in 16 bits, so longer text is cut to 65535 units; the loop
            // below writes exactly the number announced.
            if (n > 0xFFFF) n = 0xFFFF;
            ByteBufAppendByte(extra, ArrayText);
            TokAppendU16(extra, u32(n));
            for (i32 k = 0; k < n; ++k) TokAppendU16(extra, v.text[k]);
            break;
        }
        case ValBoolean:
            ByteBufAppendByte(extra, ArrayBoolean);
            ByteBufAppendByte(extra, v.boolean ? 1 : 0);
            break;
        // Errors land here, and so does a value with any other tag, which is written as #VALUE!.
        // The three zeros pad the error code.
        default:
            ByteBufAppendByte(extra, ArrayError);
            ByteBufAppendByte(extra, u8(ErrorIndexToBiffCode(v.tag == ValError ? v.error : ErrValue)));
            TokAppendZeros(extra, 3);
            break;
    }
    ClearValue(&v);
}

// Has the same layout as the error case of AppendArrayElement, so a filled-in element reads like a
// written one.
void AppendMissingElement(ByteBuf* extra) {
    ByteBufAppendByte(extra, ArrayError);
    ByteBufAppendByte(extra, u8(ErrorIndexToBiffCode(ErrNA)));
    TokAppendZeros(extra, 3);
}

// The array constant at i; the index after its closing brace and blanks.
// Rows shorter than the first are filled with #N/A and longer ones cut, so
// that the block always holds rows x columns elements.
i32 CompileArray(CompileState* st, i32 i, i32 end, char cls) {
    const CompileOptions* o = st->options;
    const char16_t* text = o->text;
    // The token stream gets only the tArray id and 14 zero bytes; the dimensions and the elements
    // go to the extra buffer. Array constants must therefore be compiled in the order in which
    // their tokens appear.
    AppendByte(st, u8((tArray & TokBaseBits) | ((cls == 'V' || cls == 'W') ? TokClassValue : TokClassArray)));
    TokAppendZeros(st->tokens, 14);
    u32 rows = 0, columns = 0, count = 0;
    i32 j = i + 1, stop = end;
    // The first pass only counts, because rows and columns are written ahead of the elements. The
    // first row alone sets columns: {1,2;3} gives 2 rows and 2 columns.
    for (;;) {
        j = SkipSpaces(text, j, end);
        i32 e;
        NextArrayElement(o, j, end, &e);
        ++count;
        if (e >= end || IsCloseBraceChar(text[e]) || IsSemicolonChar(text[e])) {
            if (rows == 0) columns = count;
            ++rows;
            count = 0;
            if (e >= end || IsCloseBraceChar(text[e])) {
                stop = e;
                break;
            }
        }
        j = e + 1;
    }
    TokAppendU32(st->extra, rows);
    TokAppendU32(st->extra, columns);
    j = i + 1;
    count = 0;
    // The second pass walks the same elements with the same steps and writes them. For {1,2;3} it
    // writes 1, 2, 3 and #N/A; for {1;2,3} columns is 1, so the 3 is dropped.
    for (;;) {
        j = SkipSpaces(text, j, end);
        i32 e;
        NextArrayElement(o, j, end, &e);
        if (count < columns) AppendArrayElement(st->extra, o, j, e);
        ++count;
        if (e >= end || IsCloseBraceChar(text[e]) || IsSemicolonChar(text[e])) {
            for (; count < columns; ++count) AppendMissingElement(st->extra);
            count = 0;
            // stop is the closing brace found by the first pass, or the end of the span when there
            // is none.
            if (e >= stop) break;
        }
        j = e + 1;
    }
    return stop >= end ? end : SkipSpaces(text, stop + 1, end);
}

} // namespace

// The letters 'R', 'U' and 'W' fall to the default and give the reference class; 'T' depends on
// whether an array formula is compiled.
u8 OperandClassBits(char letter, i32 arrayFormula) {
    switch (letter) {
        case 'V': return TokClassValue;
        case 'A': return TokClassArray;
        case 'T': return arrayFormula ? TokClassArray : TokClassValue;
        default: return TokClassRef;
    }
}

// A higher number binds more tightly. The end of the span gives 0, below every operator, and
// comparisons share 1 with any character not listed. A sign before an operand gives 6, above the
// caret's 5, so -A1^2 is compiled as (-A1)^2.
i32 OperatorPrecedence(const char16_t* text, i32 i, i32 end, i32 unary) {
    if (i >= end) return 0;
    char16_t c = text[i];
    if (IsColonChar(c)) return 9;
    if (IsListSeparatorChar(c)) return 8;
    if (IsSpaceChar(c)) return 7;
    if (unary && (IsPlusChar(c) || IsMinusChar(c))) return 6;
    if (IsCaretChar(c)) return 5;
    if (IsAsteriskChar(c) || IsAnySlashChar(c) || IsPercentChar(c)) return 4;
    if (IsPlusChar(c) || IsMinusChar(c)) return 3;
    if (IsAmpersandChar(c)) return 2;
    return 1;
}

// Finds the end of an operand without writing tokens, so that CompileExpression can see the
// operator behind it before compiling it. It must split the text as CompileExpression does. When
// nothing can be read, the index after the leading blanks and signs comes back.
i32 SkipFormulaOperand(const FormulaSite& site, const char16_t* text, i32 start, i32 end) {
    i32 i = SkipSpaces(text, start, end);
    // Signs in front of an operand are stepped over in a loop, however many.
    while (i < end && (IsPlusChar(text[i]) || IsMinusChar(text[i])) &&
           !(i + 1 < end && (IsDigitChar(text[i + 1]) || IsDecimalSeparatorChar(text[i + 1]))))
        i = SkipSpaces(text, i + 1, end);
    if (i >= end) return end;
    char16_t c = text[i];
    i32 p = i;
    if (IsQuoteChar(c)) {
        i32 close = FindClosingQuoteChar(text, i, end);
        p = close < 0 ? end : close + 1;
    } else if (IsOpenParenChar(c)) {
        i32 close = FindMatchingParen(text, i, end);
        p = close < 0 ? end : close + 1;
    } else if (c == u'{' || c == 0xFF5B) {
        // Array elements are stepped over one at a time through the syntax check, so that a brace
        // inside a quoted element need not end the array.
        p = i + 1;
        for (;;) {
            p = SkipSpaces(text, p, end);
            i32 e = CheckFormulaSyntax(site, text, p, end, 0, nullptr);
            if (e < p) {
                while (p < end && !IsCloseBraceChar(text[p])) ++p;
                e = p;
            }
            if (e >= end) {
                p = end;
                break;
            }
            if (IsCloseBraceChar(text[e])) {
                p = e + 1;
                break;
            }
            p = e + 1;
        }
    } else if (IsPlusChar(c) || IsMinusChar(c)) {
        p = ScanNumberLiteral(text, i + 1, end);
    } else if ((IsDigitChar(c) && !IsRowRangeAt(text, i, end)) || IsDecimalSeparatorChar(c)) {
        p = ScanNumberLiteral(text, i, end);
    } else if (IsNameChar(c)) {
        ParsedReference ref;
        i32 r = ParseQualifiedReference(
            text, i, end,
            {.book = site.book, .a1Style = site.style, .baseRow = site.row, .baseColumn = site.column}, nullptr,
            &ref);
        // Text that reads as a reference may still be a call of a known function; it then goes to
        // the name branch, which takes in the parentheses as well.
        if (r >= 0 && !IsKnownFunctionCall(text, i, end, r, site.language)) {
            p = r;
        } else {
            RefPrefixParts parts;
            ClearRefPrefixParts(&parts);
            i32 n = ParseQualifiedName({site.language, site.book}, text, i, end, &parts);
            if (n >= 0) {
                p = n;
                // A call is one operand up to its closing parenthesis, or to the end of the span
                // when that is missing.
                if (n < end && IsOpenParenChar(text[n])) {
                    i32 close = FindMatchingParen(text, n, end);
                    p = close < 0 ? end : close + 1;
                }
            } else {
                // The table holds eight error words for each language, one language after another.
                for (i32 e = 0; e < 8; ++e) {
                    const char16_t* word = ErrorTexts[site.language * 8 + e];
                    if (CompareUpperPrefix(text, i, end, word) == 0) {
                        p = SkipSpaces(text, i + i32(wcslen(word)), end);
                        break;
                    }
                }
            }
        }
    }
    i32 q = SkipSpaces(text, p, end);
    if (q >= end) return end;
    // Blanks before an operator are dropped, but blanks before another operand are left as the
    // intersection: for "A1 +B1" the result is 3, the plus, and for "A1 B1" it is 2, the blank.
    if (q > p && IsOperatorChar(text[q])) return q;
    return p;
}

// Writes the first operand, then loops over the operators behind it, each adding its right operand
// and its token. Exactly one value results, whatever the text, unless -1 is returned.
i32 CompileExpression(CompileState* st, i32 start, i32 end, char cls) {
    const CompileOptions* o = st->options;
    const char16_t* text = o->text;
    // The span is replaced by one #VALUE! operand and reported as fully read, so the callers'
    // tokens still have their operand.
    if (st->depth >= CompileDepthLimit) {
        AppendError(st->tokens, ErrValue);
        return end;
    }
    ++st->depth;
    // Lowers the depth again on every way out of the function, the early returns included.
    struct DepthGuard {
        CompileState* s;
        ~DepthGuard() { --s->depth; }
    } guard{st};

    i32 i = SkipSpaces(text, start, end);
    if (i >= end) {
        AppendError(st->tokens, ErrName);
        return end;
    }
    i32 unary = 0;
    i32 p = i;
    char16_t c = text[i];
    // A sign directly before a digit or decimal separator belongs to the number. So -2^2 becomes
    // the constant -2, then 2 and tPower, with no tUminus.
    auto numberFollows = [&](i32 k) { return k < end && (IsDigitChar(text[k]) || IsDecimalSeparatorChar(text[k])); };
    if (IsQuoteChar(c)) {
        i32 close = FindClosingQuoteChar(text, i, end);
        i32 stop = close < 0 ? end : close;
        TokAppendString(st->tokens, text, i + 1, stop);
        p = close < 0 ? end : close + 1;
    } else if (IsOpenParenChar(c)) {
        i32 close = FindMatchingParen(text, i, end);
        // Without a matching parenthesis the rest of the span is kept as a string constant.
        if (close < 0) {
            TokAppendString(st->tokens, text, i, end);
            return end;
        }
        if (CompileExpression(st, i + 1, close, cls) < 0) return -1;
        AppendByte(st, tParen);
        p = close + 1;
    } else if ((IsPlusChar(c) || IsMinusChar(c)) && !numberFollows(i + 1)) {
        // Nothing is written yet: p stays on the sign, and the operator loop handles it as an
        // operator without a left operand.
        unary = 1;
        p = i;
    } else if (c == u'{' || c == 0xFF5B) {
        p = CompileArray(st, i, end, cls);
    } else if (IsPlusChar(c) || IsMinusChar(c)) {
        p = ScanNumberLiteral(text, i + 1, end);
        AppendNumber(st, text, i, p);
    } else if ((IsDigitChar(c) && !IsRowRangeAt(text, i, end)) || IsDecimalSeparatorChar(c)) {
        p = ScanNumberLiteral(text, i, end);
        AppendNumber(st, text, i, p);
    } else if (IsNameChar(c)) {
        p = CompileNameOperand(st, i, end, cls);
        if (p < 0) return -1;
        // An unchanged index means that no token was written, so the error takes the operand's
        // place.
        if (p == i) AppendError(st->tokens, ErrName);
    } else {
        // p stays on the unread character. For "*A1" this gives #NAME?, A1 and tMul, the error
        // serving as the left operand.
        AppendError(st->tokens, ErrName);
    }
    if (!unary) {
        i32 q = SkipSpaces(text, p, end);
        if (q >= end) return end;
        // Blanks before an operator or closing parenthesis are skipped; in front of anything else
        // p stays on the blank, which the loop reads as the intersection operator.
        if (IsSpaceChar(text[p]) && (IsOperatorChar(text[q]) || IsCloseParenChar(text[q]))) p = q;
        if (IsCloseParenChar(text[p])) return p;
    }
    // Operator loop.
    for (;;) {
        // Percent follows its operand and takes none on the right, so its token is written at
        // once, also several times in a row.
        while (p < end && IsPercentChar(text[p])) {
            p = SkipSpaces(text, p + 1, end);
            AppendByte(st, tPercent);
            if (p >= end) return end;
            if (IsListSeparatorChar(text[p]) || IsCloseParenChar(text[p])) return p;
        }
        if (p >= end) return end;
        if (!IsOperatorAt(text, p, end)) return p;
        i32 precedence = OperatorPrecedence(text, p, end, unary);
        i32 len = OperatorLength(text, p, end);
        i32 from = SkipBlanksAndLineFeeds(text, p + len, end);
        i32 e = SkipFormulaOperand(OperandSite(o), text, from, end);
        // The operand reaches the end of the span, so no later operator can claim part of it.
        if (e >= end || e <= p) {
            if (CompileOperatorOperand(st, p, end, &unary, cls) < 0) return -1;
            return end;
        }
        // In A1+B1*C1 the plus (3) meets the asterisk (4), so the stretch B1*C1 becomes its right
        // operand: A1, B1, C1, tMul, tAdd. With equal precedence the test fails, and A1-B1-C1 is
        // worked from left to right.
        if (precedence < OperatorPrecedence(text, e, end, 0) && IsOperatorAt(text, e, end)) {
            // The right operand takes in every more tightly binding operator.
            i32 k = e;
            for (;;) {
                if (IsPercentChar(text[k])) {
                    k = SkipSpaces(text, k + 1, end);
                } else {
                    i32 next = SkipBlanksAndLineFeeds(text, k + OperatorLength(text, k, end), end);
                    i32 after = SkipFormulaOperand(OperandSite(o), text, next, end);
                    // When the skip makes no headway, the stretch runs to the end, so the loop
                    // cannot stall.
                    k = after > k ? after : end;
                }
                if (k >= end || !IsOperatorAt(text, k, end)) break;
                // Stops at the first operator that binds no more tightly than the pending one; the
                // outer loop goes on from there.
                if (OperatorPrecedence(text, k, end, 0) <= precedence) break;
            }
            if (k > end) k = end;
            if (CompileOperatorOperand(st, p, k, &unary, cls) < 0) return -1;
            if (k >= end) return end;
            p = k;
            continue;
        }
        if (CompileOperatorOperand(st, p, e, &unary, cls) < 0) return -1;
        p = e;
    }
}

void CompileFormula(const FormulaSite& site, const char16_t* text, char cls, TokenArray* out, const CompileMode& mode) {
    // Cleared, keeping the storage for the refill.
    ByteBufClear(&out->bytes, 0);
    out->tokenBytes = out->extraBytes = 0;
    if (text == nullptr) return;
    const i32 language = site.language >= 0 && site.language < InterfaceLanguageCount ? site.language : 0;
    i32 n = i32(wcslen(text));
    i32 start = 0;
    // A lone "=" is not stripped, since n must exceed 1; "=" followed only by blanks leaves out
    // empty.
    if (n > 1 && IsEqualsChar(text[0])) start = SkipSpaces(text, 1, n);
    if (start >= n) return;
    // The initialisers go by position and must follow the field order of CompileOptions;
    // arrayArguments keeps its default of 0.
    CompileOptions o{language,         site.book,         site.sheet,          text,
                     mode.relative,    mode.arrayFormula, site.style,          site.row,
                     site.column,      mode.relativeRow,  mode.relativeColumn, mode.addinForm,
                     mode.storedNames, mode.exactNumbers};
    // The compiler runs on the interface thread only: its scratch buffers
    // are kept from one formula to the next.
    static ByteBuf tokens, extra;
    ByteBufClear(&tokens, 0);
    ByteBufClear(&extra, 0);
    CompileState st{&o, &tokens, &extra, 0, 0};
    CompileExpression(&st, start, n, cls);
    // Whether a volatile function is called is known only after the whole text is compiled, so its
    // four-byte attribute is put in front while copying.
    i32 front = st.callsVolatile ? 4 : 0;
    // If the space cannot be reserved, out stays empty with both sizes at 0. Otherwise tokenBytes
    // includes the attribute, and the extra data begins right after the tokens.
    if (ByteBufReserve(&out->bytes, front + tokens.count + extra.count)) {
        if (front) {
            static const u8 volatileAttr[4] = {tAttr, AttrVolatile, 0, 0};
            ByteBufAppendBytes(&out->bytes, volatileAttr, 4);
        }
        ByteBufAppendBuf(&out->bytes, &tokens);
        ByteBufAppendBuf(&out->bytes, &extra);
        out->tokenBytes = front + tokens.count;
        out->extraBytes = extra.count;
    }
    // A very long formula does not keep its scratch space.
    if (tokens.capacity > 65536) ByteBufClear(&tokens, 1);
    if (extra.capacity > 65536) ByteBufClear(&extra, 1);
}
