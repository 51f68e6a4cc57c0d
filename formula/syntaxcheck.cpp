// The formula syntax check.
#include "formula/syntaxcheck.h"

#include <cstring>

#include "formula/catalogue.h"
#include "formula/lexer.h"
#include "model/cellvalue.h"
#include "model/qualifiedref.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The context of one check, passed as const through the whole recursion; only the index, the depth
// and formatOut change on the way.
struct Check {
    i32 language, book, sheet;
    const char16_t* text;
    i32 a1Style, baseRow, baseCol;
    i32 storedText; // a formula read from a file: see CheckStoredFormulaSyntax
};

// CheckExpr and CheckArgs call each other, by way of CheckNameOperand, for calls nested in
// arguments, so both are declared ahead.
i32 CheckExpr(const Check* k, i32 start, i32 end, i32 unionAllowed, i32* formatOut, i32 depth);
i32 CheckArgs(const Check* k, i32 before, i32 end, const char* classes, i32* formatOut, i32 depth);

// The list separator counts as union and a blank as intersection. CheckExpr must therefore first
// return at a separator that ends the expression and step over blanks that join nothing.
i32 IsBinaryOperatorStart(char16_t c) {
    return IsAmpersandChar(c) || IsAsteriskChar(c) || IsCaretChar(c) || IsColonChar(c) || IsEqualsChar(c) ||
           IsListSeparatorChar(c) || IsMinusChar(c) || IsPlusChar(c) || IsSlashChar(c) || IsSpaceChar(c) ||
           IsGreaterChar(c) || IsLessChar(c);
}

// The end of an array: -1 or the index after its closing brace and blanks.
i32 CheckArray(const Check* k, i32 i, i32 end, i32 depth) {
    // Every row must be as long as the first. {1,2;3,4} sets firstRowCount to 2 at the semicolon
    // and counts 2 again at the brace; {1,2;3} counts 1 there and gives -1.
    i32 firstRowCount = -1, count = 0;
    ++i;
    for (;;) {
        i = SkipSpaces(k->text, i, end);
        if (i >= end) return -1;
        // CheckExpr only finds where the element ends; ParseConstantText then decides whether it
        // may stand in an array. Stopping at end is an error too, as the closing brace is still to
        // come.
        i32 e = CheckExpr(k, i, end, 0, nullptr, depth + 1);
        if (e < 0 || e >= end) return -1;
        CellValue v{};
        v.tag = ValEmpty;
        i32 ok = ParseConstantText(k->language, k->text, i, e, &v);
        // Cleared before ok is tested, so that whatever the parse left in v is released on both
        // ways out.
        ClearValue(&v);
        if (!ok) return -1;
        ++count;
        char16_t c = k->text[e];
        if (IsCloseBraceChar(c) || IsSemicolonChar(c)) {
            if (firstRowCount < 0)
                firstRowCount = count;
            else if (count != firstRowCount)
                return -1;
            count = 0;
            // The separator between columns follows the list separator: a comma where that is a
            // comma, a backslash otherwise.
            if (IsCloseBraceChar(c)) return SkipSpaces(k->text, e + 1, end);
        } else if (!(ListSeparator == u',' ? IsCommaChar(c) : IsBackslashChar(c))) {
            return -1;
        }
        i = e + 1;
    }
}

// A number literal at i: the index after it, or -1 when its value is not
// one the compiler can store.
i32 CheckNumber(const Check* k, i32 i, i32 end) {
    i32 e = ScanNumberLiteral(k->text, i, end);
    double v;
    if (!ParseNumberSpan(k->text, i, e, &v, 0)) return -1;
    return e;
}

// A name operand at i (reference, name, error literal or call): the index
// after it, -1, or -2 - p when the scan must stop at p.
i32 CheckNameOperand(const Check* k, i32 i, i32 end, i32* formatOut, i32 depth) {
    const char16_t* text = k->text;
    ParsedReference ref;
    i32 r = ParseQualifiedReference(
        text, i, end, {.book = k->book, .a1Style = k->a1Style, .baseRow = k->baseRow, .baseColumn = k->baseCol},
        nullptr, &ref);
    // Text that reads as a reference but is a known function call goes on to the name lookup
    // below, where it is checked against its own argument classes.
    if (r >= 0 && !IsKnownFunctionCall(text, i, end, r, k->language)) {
        if (r < end && IsOpenParenChar(text[r])) {
            i32 after = CheckArgs(k, r, end, AnyArgumentsClasses, formatOut, depth);
            return after < 0 ? -2 - r : after;
        }
        return r;
    }
    RefPrefixParts parts;
    ClearRefPrefixParts(&parts);
    i32 n = ParseQualifiedName({k->language, k->book}, text, i, end, &parts);
    if (n < 0) {
        for (i32 e = 0; e < 8; ++e) {
            const char16_t* word = ErrorTexts[k->language * 8 + e];
            if (CompareUpperPrefix(text, i, end, word) == 0) return SkipSpaces(text, i + i32(wcslen(word)), end);
        }
        // Neither a name nor an error literal: the scan stops at the first character of the
        // operand.
        return -2 - i;
    }
    if (n >= end || !IsOpenParenChar(text[n])) return n;
    // These classes stay in force when no descriptor is found, so an unknown function takes any
    // arguments.
    const char* classes = AnyArgumentsClasses;
    i32 format = 0;
    if (parts.builtinIndex >= 0) {
        u32 id = FunctionNames[k->language][parts.builtinIndex].id;
        i32 d = FindFunctionDescriptor(id);
        if (d >= 0) {
            const FunctionDescriptor* fd = &FunctionDescriptors[d];
            i32 cat = FunctionDescriptorCategory(fd);
            // A sheet of -1 means that no sheet is given, and the macro sheet test is then left
            // out.
            if ((cat == kCategoryMacroControl || cat == kCategoryMacroCommand) && k->sheet != -1) {
                const Sheet* s = SheetAt(k->book, k->sheet);
                if (s == nullptr || !IsMacroSheet(s)) return -1;
            }
            classes = fd->classes;
            format = FunctionDescriptorFormat(fd);
        }
    } else if (parts.addinIndex >= 0) {
        i32 d = FindAddinDescriptor(AddinFunctionNames[k->language][parts.addinIndex].id);
        if (d >= 0) classes = AddinFunctionDescriptors[d].classes;
    } else if (parts.newerIndex >= 0) {
        i32 d = FindNewerFunctionById(NewerFunctionNames[k->language][parts.newerIndex].id);
        if (d >= 0) {
            classes = NewerFunctionDescriptors[d].classes;
            format = FunctionDescriptorFormat(&NewerFunctionDescriptors[d]);
        }
    }
    // Stored before the arguments are checked, so an outer call comes ahead of the calls inside
    // it. Once the value is no longer -1, later calls leave it alone.
    if (formatOut != nullptr && *formatOut == -1) *formatOut = format;
    i32 after = CheckArgs(k, n, end, classes, formatOut, depth);
    return after < 0 ? -2 - n : after;
}

// Each turn of the loop takes one operand and the operator after it. Precedence plays no part, as
// only the extent of the expression is wanted. Text that is no operand returns its own index,
// which is how CheckArgs recognises an empty argument.
i32 CheckExpr(const Check* k, i32 start, i32 end, i32 unionAllowed, i32* formatOut, i32 depth) {
    const char16_t* text = k->text;
    if (depth > FormulaNestingLimit) return start;
    i32 i = start;
    if (end > 1 && start == 0 && IsEqualsChar(text[0])) i = SkipSpaces(text, 1, end);
    if (i >= end) return -1;
    for (;;) {
        // Operand.
        i = SkipSpaces(text, i, end);
        if (i >= end) return -1;
        char16_t c = text[i];
        if (IsQuoteChar(c)) {
            i32 j = i + 1;
            for (;;) {
                if (j >= end) return -1;
                if (IsQuoteChar(text[j])) {
                    // A doubled quote is a quote inside the string, so both characters are passed
                    // and the string goes on.
                    if (j + 1 < end && IsQuoteChar(text[j + 1])) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
        } else if (IsOpenParenChar(c)) {
            i32 close = FindMatchingParen(text, i, end);
            if (close < 0) return -1;
            if (depth + 1 > FormulaNestingLimit) return i;
            // The closing parenthesis serves as the end of the inner scan, which must reach it
            // exactly. For () the inner range is empty and gives -1, which fails the comparison as
            // well.
            i32 inner = CheckExpr(k, i + 1, close, 1, formatOut, depth + 1);
            if (inner != close) return -1;
            i = close + 1;
        } else if (IsPlusChar(c) || IsMinusChar(c)) {
            i32 j = SkipSpaces(text, i + 1, end);
            if (j >= end || IsCloseParenChar(text[j]) || IsListSeparatorChar(text[j])) return -1;
            // A chain of signs nests like parentheses in the compiler.
            if (++depth > FormulaNestingLimit) return i;
            // From a sign on, a list separator ends this expression even within parentheses. With
            // a comma as separator, the inner scan of (-A1,B1) stops at the comma, short of the
            // parenthesis, and the result is -1.
            unionAllowed = 0;
            i = j;
            continue;
        } else if (c == u'{' || c == 0xFF5B) {
            if (depth + 1 > FormulaNestingLimit) return i;
            i = CheckArray(k, i, end, depth);
            if (i < 0) return -1;
        } else if ((IsDigitChar(c) && !IsRowRangeAt(text, i, end)) || IsDecimalSeparatorChar(c)) {
            i = CheckNumber(k, i, end);
            if (i < 0) return -1;
        } else if (IsNameChar(c)) {
            // A call costs two levels, one here and one in CheckArgs: the arguments of a call at
            // depth 0 are scanned at depth 2. A parenthesis costs one.
            if (depth + 1 > FormulaNestingLimit) return i;
            i32 r = CheckNameOperand(k, i, end, formatOut, depth + 1);
            if (r == -1) return -1;
            if (r < -1) return -2 - r;
            i = r;
        } else {
            return i;
        }
        // After the operand.
        // Blanks before an operator or a closing parenthesis join nothing;
        // only blanks between two operands are the intersection.
        i32 q = SkipSpaces(text, i, end);
        // Blanks at the end belong to the expression, so a well-formed text returns exactly end.
        if (q >= end) return end;
        if (q > i && (IsOperatorChar(text[q]) || IsCloseParenChar(text[q]))) i = q;
        if (IsCloseParenChar(text[i])) return i;
        if (!unionAllowed && IsListSeparatorChar(text[i])) return i;
        // Percent signs follow their operand and may repeat, as in 5%%, so they are used up before
        // a binary operator is looked for.
        while (IsPercentChar(text[i])) {
            i = SkipSpaces(text, i + 1, end);
            if (i >= end) return end;
            if (IsCloseParenChar(text[i]) || (!unionAllowed && IsListSeparatorChar(text[i]))) return i;
        }
        c = text[i];
        if (!IsBinaryOperatorStart(c)) return i;
        i32 op = i + 1;
        // Joins >=, <= and <> into one operator. Other pairs are not joined: in A1=<B1 the scan
        // stops at the <, which cannot begin an operand.
        if ((IsGreaterChar(c) || IsLessChar(c)) && op < end && IsEqualsChar(text[op]))
            ++op;
        else if (IsLessChar(c) && op < end && IsGreaterChar(text[op]))
            ++op;
        i = SkipBlanksAndLineFeeds(text, op, end);
        if (i >= end || IsCloseParenChar(text[i]) || IsListSeparatorChar(text[i])) return -1;
    }
}

// One letter of classes stands for one argument: a capital is required, any other optional. On
// each turn prev is where the last argument stopped, which must be a separator or the closing
// parenthesis.
i32 CheckArgs(const Check* k, i32 before, i32 end, const char* classes, i32* formatOut, i32 depth) {
    const char16_t* text = k->text;
    i32 argStart = SkipPastOpenParen(text, before, end);
    i32 prev = argStart;
    i32 a = 0;
    for (; classes[a] != 0; ++a) {
        if (a > 0) {
            if (prev < end && IsCloseParenChar(text[prev])) {
                // The call may close early only if no required argument remains. With classes
                // "Rr", F(1) returns here; with "RR" it falls to the separator test and gives -1.
                i32 rest = 1;
                for (i32 j = a; classes[j] != 0 && rest; ++j)
                    if (classes[j] >= 'A' && classes[j] <= 'Z') rest = 0;
                if (rest) return prev + 1;
            }
            if (prev >= end || !IsListSeparatorChar(text[prev])) return -1;
            argStart = SkipSpaces(text, prev + 1, end);
        }
        i32 e = CheckExpr(k, argStart, end, 0, formatOut, depth + 1);
        if (e < 0) return -1;
        i32 required = classes[a] >= 'A' && classes[a] <= 'Z';
        // In F(,2) the empty first argument stops on a separator and counts as left out between
        // separators; in F() it stops on the parenthesis and does not. A stored formula may thus
        // leave out a required argument in the first case only.
        i32 betweenSeparators = a > 0 || (e < end && IsListSeparatorChar(text[e]));
        if (required && e <= argStart && !(k->storedText && betweenSeparators)) return -1;
        prev = e;
    }
    // An empty class list means a function without arguments, for which the loop never ran.
    if (a == 0) prev = SkipSpaces(text, argStart, end);
    // An argument beyond the last class leaves prev on a separator, so too many arguments end here
    // with -1.
    if (prev >= end || !IsCloseParenChar(text[prev])) return -1;
    return prev + 1;
}

} // namespace

const char16_t FormulaSyntaxErrorText[] = u"There is an error in the formula you entered";

// Three R64, seven R8 and six single letters make 192 + 56 + 6 = 254 entries; the closing 0 ends
// the loop in CheckArgs.
const char AnyArgumentsClasses[255] = {
#define R8 'r', 'r', 'r', 'r', 'r', 'r', 'r', 'r'
#define R64 R8, R8, R8, R8, R8, R8, R8, R8
    R64, R64, R64, R8,  R8,  R8,  R8,  R8, R8,
    R8,  'r', 'r', 'r', 'r', 'r', 'r', 0
#undef R64
#undef R8
};

i32 FindMatchingParen(const char16_t* text, i32 open, i32 end) {
    i32 depth = 0;
    for (i32 i = open; i < end; ++i) {
        char16_t c = text[i];
        // A doubled quote needs no case of its own: "a""b" is passed as two strings side by side,
        // and a parenthesis in either is not counted.
        if (IsQuoteChar(c)) {
            ++i;
            while (i < end && !IsQuoteChar(text[i])) ++i;
            if (i >= end) return -1;
        } else if (IsOpenParenChar(c)) {
            ++depth;
        } else if (IsCloseParenChar(c)) {
            if (--depth == 0) return i;
        }
    }
    return -1;
}

i32 SkipPastOpenParen(const char16_t* text, i32 i, i32 end) {
    while (i < end && !IsOpenParenChar(text[i])) ++i;
    // Without an opening parenthesis the index stays at end, which CheckArgs then turns into -1.
    if (i < end) ++i;
    return SkipSpaces(text, i, end);
}

i32 CheckFormulaSyntax(const FormulaSite& site, const char16_t* text, i32 start, i32 end, i32 unionAllowed,
                       i32* formatOut) {
    if (text == nullptr || start < 0 || end <= start) return -1;
    Check k{site.language, site.book, site.sheet, text, site.style, site.row, site.column};
    return CheckExpr(&k, start, end, unionAllowed, formatOut, 0);
}

i32 CheckStoredFormulaSyntax(const FormulaSite& site, const char16_t* text, i32 start, i32 end) {
    if (text == nullptr || start < 0 || end <= start) return -1;
    // The last 1 sets storedText. The other two entry points leave it out of the list, which makes
    // it 0.
    Check k{site.language, site.book, site.sheet, text, site.style, site.row, site.column, 1};
    return CheckExpr(&k, start, end, 1, nullptr, 0);
}

// The text and the index are not tested here as in the two functions above; the caller must pass a
// text that is not null and an index within it.
i32 CheckCallArguments(const FormulaSite& site, const char16_t* text, i32 before, i32 end, const char* classes,
                       i32* formatOut) {
    Check k{site.language, site.book, site.sheet, text, site.style, site.row, site.column};
    return CheckArgs(&k, before, end, classes, formatOut, 0);
}
