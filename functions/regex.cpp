/*
 * Implements the REGEXTEST, REGEXEXTRACT and REGEXREPLACE worksheet functions with an automaton
 * that tracks all its live states at once and does not backtrack. A pattern first has its counted
 * repeats written out, is then parsed into a postfix token list, and is compiled from that list
 * into a graph of states. A Machine walks the text through the graph one character at a time. One
 * Run per function call carries the text and the work budget, and the small machines built for
 * group pieces draw on the same budget. Once the budget is spent, loops stop early and may leave
 * partial results, so the callers must test exhausted before trusting what they got.
 */
#include "functions/regex.h"

#include "model/lexer_number.h"
#include "foundation/memory.h"
#include "functions/args.h"
#include "functions/frame.h"
#include "functions/bodies.h"
#include "model/coercion.h"
#include "platform/wcrt.h"

#include <cmath>

namespace {

// Bounds that keep every call finite and small: the expanded pattern, the
// token list, and the state visits of one function call.  A run that needs
// more work than the budget ends with #VALUE! instead of freezing the sheet.
constexpr i32 MaxPatternLength = 65536;
// Limits the tokens of a whole pattern and also the members collected for one bracket set.
constexpr i32 MaxTokens = 200000;
constexpr i64 StepBudget = 50000000;
// Limits the recursion of ExtractGroups, which goes one level deeper for each nested group and for
// the rest of the pattern after each group.
constexpr i32 MaxGroupDepth = 200;

i32 Len(const char16_t* s) { return i32(wcslen(s)); }

// The single characters that a counted repeat may follow. A closing parenthesis is not among them,
// so RegexExpandCounts copies the brace in "(ab){2}" as an ordinary character.
i32 IsAsciiLetterOrDigitOrDot(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.';
}

i32 RegexIsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
i32 RegexIsWordChar(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || RegexIsDigit(c) || c == u'_';
}
i32 RegexIsSpace(char16_t c) { return (c >= 0x09 && c <= 0x0D) || c == u' '; }

// The engine's working state for one function call.
struct Run {
    const char16_t* text;
    i32 length;
    i32 ignoreCase;
    i64 budget;
    // Set once the budget drops below zero and not reset during the call.
    i32 exhausted;
};

// The outside of the text counts as a non-word character on both ends. In "ab" positions 0 and 2
// are boundaries and 1 is not; an empty text has none.
i32 RegexIsWordBoundary(const Run* r, i32 p) {
    i32 before = p > 0 && RegexIsWordChar(r->text[p - 1]);
    i32 at = p < r->length && RegexIsWordChar(r->text[p]);
    return before != at;
}
// Tests against the whole text of the run, not the part a caller is looking at, so a group piece
// that starts in the middle of a line fails "^".
i32 RegexAtLineStart(const Run* r, i32 p) { return p == 0 || IsLineFeedChar(r->text[p - 1]); }
i32 RegexAtLineEnd(const Run* r, i32 p) { return p >= r->length || IsLineFeedChar(r->text[p]); }

// Reads a decimal number of digits only from t[i..end); -1 when empty or
// not all digits.
i32 ReadCount(const char16_t* t, i32 i, i32 end) {
    if (i >= end) return -1;
    i64 v = 0;
    for (; i < end; ++i) {
        if (!RegexIsDigit(t[i])) return -1;
        v = v * 10 + (t[i] - u'0');
        // Holds the value at 65537, so a long row of digits cannot overflow. A count that large is
        // then turned down by the length check in RegexExpandCounts.
        if (v > MaxPatternLength) v = MaxPatternLength + 1;
    }
    return i32(v);
}

// The start of the bracket set that ends just before position end, or -1.
i32 SetStartBefore(const char16_t* t, i32 end) {
    // Starts left of the closing bracket at end - 1 and takes the nearest "[". For "x[ab]" with
    // end 5 the search begins at 3 and returns 1.
    for (i32 k = end - 2; k >= 0; --k)
        if (t[k] == u'[') return k;
    return -1;
}

// A part of the automaton under construction: its entry state and a linked list of exits whose
// targets are not known yet.
struct Fragment {
    i32 start;
    i32 head; // dangling exits: encoded state * 2 + (out2 ? 1 : 0), -1 none
    i32 tail;
};

struct Builder {
    RegexNfa* nfa;
    // Has two entries for each state, so the list of open exits lives outside out1 and out2, and
    // Patch can fill those while it walks the list.
    IntArray link; // next dangling exit, by encoded exit
};

// All per-state arrays must grow together, because the state number is the index into each of
// them; link grows by two for the state's two exits.
i32 NewState(Builder* b, u32 kind, i32 out1, i32 out2) {
    RegexNfa* n = b->nfa;
    i32 s = n->kind.count;
    FlagArrayAppend(&n->kind, kind);
    IntArrayAppend(&n->out1, out1);
    IntArrayAppend(&n->out2, out2);
    IntArrayAppend(&n->setStart, 0);
    IntArrayAppend(&n->setCount, 0);
    FlagArrayAppend(&n->aux, 0);
    IntArrayAppend(&b->link, -1);
    IntArrayAppend(&b->link, -1);
    return s;
}

Fragment Dangling(i32 state, i32 second) {
    // The second exit of state 3 is 3 * 2 + 1 = 7. Patch undoes this with e >> 1 for the state and
    // e & 1 for the exit.
    i32 e = state * 2 + second;
    return Fragment{state, e, e};
}

// Puts a second exit list behind that of f. The stored tail makes this one write however long the
// lists are, and either list may be empty.
Fragment Join(Builder* b, Fragment f, i32 head, i32 tail) {
    if (f.head < 0) {
        f.head = head;
        f.tail = tail;
    } else if (head >= 0) {
        b->link.data[f.tail] = head;
        f.tail = tail;
    }
    return f;
}

// Points every exit in the list at state to. The links stay as they were, so a list must not be
// used again after it has been patched.
void Patch(Builder* b, i32 head, i32 to) {
    for (i32 e = head; e >= 0; e = b->link.data[e]) {
        if (e & 1)
            b->nfa->out2.data[e >> 1] = to;
        else
            b->nfa->out1.data[e >> 1] = to;
    }
}

u32 Upper(char16_t c) { return u32(towupper(c)); }

// Whether state s accepts character c.
i32 Accepts(const RegexNfa* n, i32 s, char16_t c, i32 ignoreCase) {
    u32 t = n->kind.data[s];
    u32 kind = t >> 16, low = t & 0xFFFF;
    auto eq = [&](u32 m) { return ignoreCase ? Upper(char16_t(m)) == Upper(c) : m == c; };
    switch (kind) {
        case RegexLiteral: return eq(low);
        case RegexOperator:
            switch (low) {
                case RegexOpAny: return 1;
                case RegexOpDigit: return RegexIsDigit(c);
                case RegexOpNonDigit: return !RegexIsDigit(c);
                case RegexOpWord: return RegexIsWordChar(c);
                case RegexOpNonWord: return !RegexIsWordChar(c);
                case RegexOpSpace: return RegexIsSpace(c);
                case RegexOpNonSpace: return !RegexIsSpace(c);
                default: return 0;
            }
        case RegexRangeStart:
        case RegexNegRangeStart: {
            // The upper bound sits in the low half of the RegexRangeEnd token kept in aux.
            // Ignoring case folds both bounds and the character: for "[a-z]" and "Q" the test is A
            // <= Q <= Z. A range whose bounds run backwards holds no character, so its negated
            // form accepts all of them.
            u32 a = low, z = n->aux.data[s] & 0xFFFF, x = c;
            if (ignoreCase) {
                a = Upper(char16_t(a));
                z = Upper(char16_t(z));
                x = Upper(c);
            }
            i32 in = a <= x && x <= z;
            return kind == RegexRangeStart ? in : !in;
        }
        case RegexSetFirst:
        case RegexNegSetFirst: {
            // The first member is in the state's own token, the last in aux and those between in
            // the shared members array. For "[abc]" these are a, c and b.
            i32 in = eq(low) || eq(n->aux.data[s] & 0xFFFF);
            for (i32 k = 0; k < n->setCount.data[s] && !in; ++k) in = eq(n->members.data[n->setStart.data[s] + k]);
            return kind == RegexSetFirst ? in : !in;
        }
        case RegexNegSingle: return !eq(low);
        // The match state ends here: it accepts no character, so it drops out of the list at the
        // next Step.
        default: return 0;
    }
}

// The running state of one automaton over one Run. A state x is already on the list being filled
// when onList[x] equals the mark of that list, so starting a new list needs no clearing. The
// automaton and the run are borrowed and must outlive the machine.
struct Machine {
    const RegexNfa* nfa;
    Run* run;
    IntArray current, next, stack;
    FlagArray onList;
    u32 mark;
};

// Adds state s and everything it reaches without reading at position p to
// list, with the machine's explicit stack: no recursion, however long the
// chain of splits.
void AddState(Machine* m, IntArray* list, u32 mark, i32 s, i32 p) {
    const RegexNfa* n = m->nfa;
    Run* r = m->run;
    FlagArray* onList = &m->onList;
    IntArray* stack = &m->stack;
    stack->count = 0;
    IntArrayAppend(stack, s);
    while (stack->count > 0) {
        i32 x = stack->data[--stack->count];
        // The mark test also ends loops that read nothing, such as the two splits in "(a*)*" that
        // lead to each other. Without it the stack would never run empty.
        if (x < 0 || onList->data[x] == mark) continue;
        onList->data[x] = mark;
        if (--r->budget < 0) {
            r->exhausted = 1;
            return;
        }
        u32 t = n->kind.data[x];
        if (t == RegexToken(RegexOperator, RegexOpSplit)) {
            // out1 is pushed last and so is followed first. This affects just the order of the
            // list: Step tries every state on it, so the match found does not depend on it.
            IntArrayAppend(stack, n->out2.data[x]);
            IntArrayAppend(stack, n->out1.data[x]);
            continue;
        }
        i32 zeroWidth = 1, pass = 0;
        if (t == RegexToken(RegexOperator, RegexOpBoundary))
            pass = RegexIsWordBoundary(r, p);
        else if (t == RegexToken(RegexOperator, RegexOpNonBoundary))
            pass = !RegexIsWordBoundary(r, p);
        else if (t == RegexToken(RegexOperator, RegexOpLineStart))
            pass = RegexAtLineStart(r, p);
        else if (t == RegexToken(RegexOperator, RegexOpLineEnd))
            pass = RegexAtLineEnd(r, p);
        else
            zeroWidth = 0;
        // A position test does not enter the list; it passes straight on to its exit or ends the
        // path. One test per mark is enough, because a mark belongs to a single position.
        if (zeroWidth) {
            if (pass) IntArrayAppend(stack, n->out1.data[x]);
            continue;
        }
        IntArrayAppend(list, x);
    }
}

void InitMachine(Machine* m, const RegexNfa* nfa, Run* run) {
    m->nfa = nfa;
    m->run = run;
    m->current = IntArray{};
    m->next = IntArray{};
    m->stack = IntArray{};
    m->onList = FlagArray{};
    FlagArrayReserve(&m->onList, nfa->kind.count);
    // Zero flags match no list, since NextMark raises the mark to at least 1 before it is first
    // used.
    for (i32 i = 0; i < nfa->kind.count; ++i) FlagArrayAppend(&m->onList, 0);
    m->mark = 0;
}

void FreeMachine(Machine* m) {
    IntArrayClear(&m->current, 1);
    IntArrayClear(&m->next, 1);
    IntArrayClear(&m->stack, 1);
    FlagArrayClear(&m->onList, 1);
}

u32 NextMark(Machine* m) {
    // When the 32-bit counter wraps to 0, old flags could equal marks that are handed out again,
    // so all flags are cleared and counting restarts at 1.
    if (++m->mark == 0) {
        for (i32 i = 0; i < m->onList.count; ++i) m->onList.data[i] = 0;
        m->mark = 1;
    }
    return m->mark;
}

// Starts a new walk at p and drops the old list, so one machine can be used for many start
// positions. Callers check that the automaton has a start state before they make a machine.
void Begin(Machine* m, i32 p) {
    m->current.count = 0;
    AddState(m, &m->current, NextMark(m), m->nfa->start, p);
}

// Reads the character at p: the next list becomes the current one.
void Step(Machine* m, i32 p) {
    m->next.count = 0;
    // One mark covers all AddState calls of this step, so a state reached from several current
    // states is listed once and the list cannot outgrow the automaton.
    u32 mark = NextMark(m);
    char16_t c = m->run->text[p];
    for (i32 i = 0; i < m->current.count && !m->run->exhausted; ++i) {
        i32 s = m->current.data[i];
        if (--m->run->budget < 0) {
            m->run->exhausted = 1;
            break;
        }
        // The exit is followed at p + 1, because boundary and line tests beyond it must look at
        // the position after the character just read.
        if (Accepts(m->nfa, s, c, m->run->ignoreCase)) AddState(m, &m->next, mark, m->nfa->out1.data[s], p + 1);
    }
    IntArraySwap(&m->current, &m->next);
}

i32 HasMatch(const Machine* m) {
    for (i32 i = 0; i < m->current.count; ++i)
        if (m->nfa->kind.data[m->current.data[i]] == RegexToken(RegexOperator, RegexOpMatch)) return 1;
    return 0;
}

// The end (exclusive) of the longest non-empty match that begins at s, or
// -1.
i32 LongestAt(Machine* m, i32 s) {
    // Matching goes on after the first hit and keeps the last one. For "a+" on "aaab" the end
    // moves through 1, 2 and 3, and reading "b" empties the list. A match right after Begin is not
    // looked at, which is why an empty match gives -1.
    Begin(m, s);
    i32 end = -1;
    for (i32 p = s; p < m->run->length && m->current.count > 0 && !m->run->exhausted; ++p) {
        Step(m, p);
        if (HasMatch(m)) end = p + 1;
    }
    return end;
}

// How many characters from the start of text keep the state list alive.
i32 PrefixRun(Machine* m, i32 from, i32 to) {
    // Reaching the match state is not required: "abc" over "abd" gives 2, since the list dies on
    // the third character. "a+" over "aab" also gives 2. The limit to stops the reading, but "$"
    // and "\b" still look at the run's whole text.
    Begin(m, from);
    i32 n = 0;
    for (i32 p = from; p < to && !m->run->exhausted; ++p) {
        Step(m, p);
        if (m->current.count == 0) break;
        ++n;
    }
    return n;
}

// A compiled pattern; 0 on a syntax error.
i32 Build(const char16_t* pattern, RegexNfa* nfa) {
    // An empty pattern has no syntax error: it gives 1 with no tokens and leaves nfa->start at -1.
    // Callers therefore have to test start as well as this result.
    FlagArray tokens{};
    i32 ok = RegexParse(pattern, &tokens);
    if (ok) RegexCompile(&tokens, nfa);
    FlagArrayClear(&tokens, 1);
    return ok;
}

// Skips a bracket set that opens at i; the position after its "]", or the
// end of the text when it does not close.
i32 SkipSet(const char16_t* p, i32 i, i32 n) {
    // Follows the same rule as RegexParse: in "[]a]" the first "]" is a member, so the scan starts
    // at index 2 and returns 4. The group searches take 1 off the result because their loops add
    // it again.
    i32 j = i + 1;
    if (j < n && p[j] == u'^') ++j;
    ++j; // the first member, even "]"
    while (j < n && p[j] != u']') ++j;
    return j < n ? j + 1 : n;
}

// Escaped characters and bracket sets are stepped over, so neither "\(" nor "[(]" counts as the
// start of a group.
i32 RegexFindGroupOpen(const char16_t* p, i32 n) {
    for (i32 i = 0; i < n; ++i) {
        if (p[i] == u'\\')
            ++i;
        else if (p[i] == u'[')
            i = SkipSet(p, i, n) - 1;
        else if (p[i] == u'(')
            return i;
    }
    return -1;
}

// Expects p[0] to be the opening parenthesis, so that depth is 1 before any closing one is met.
// For "(a(b))c" the inner ")" brings depth from 2 to 1 and the result is 5.
i32 RegexFindGroupClose(const char16_t* p, i32 n) {
    i32 depth = 0;
    for (i32 i = 0; i < n; ++i) {
        if (p[i] == u'\\')
            ++i;
        else if (p[i] == u'[')
            i = SkipSet(p, i, n) - 1;
        else if (p[i] == u'(')
            ++depth;
        else if (p[i] == u')' && --depth == 0)
            return i;
    }
    return -1;
}

void AppendGroup(CellValue* result, const char16_t* t, i32 n) {
    // A result that is not yet an array becomes one with no rows and one column, which replaces
    // the #N/A that RegexExtract puts there beforehand. The second test covers the case that no
    // array could be made.
    if (result->tag != ValArray) SetEmptyArray(result, 0, 1);
    if (result->tag != ValArray) return;
    CellValue* e = NewCellValue();
    if (!e) return;
    StrBuf b{};
    StrBufAppendN(&b, t, n);
    SetString(e, b.count ? StrBufCStr(&b) : u"");
    StrBufClear(&b, 1);
    CellValueArrayAppend(&result->array->elements, e);
    // Rows must equal the number of elements, since the array has a single column.
    result->array->rows += 1;
}

// Runs the sub-pattern p[0..n) over text[from..to) as a prefix run.
i32 RunPiece(Run* run, const char16_t* p, i32 n, i32 from, i32 to) {
    // The piece is a slice of a longer pattern, while RegexParse needs a terminated string, so it
    // is copied first. An empty piece, or one that is no valid pattern by itself, such as "a|",
    // matches 0 characters.
    StrBuf b{};
    StrBufAppendN(&b, p, n);
    RegexNfa nfa{};
    i32 got = 0;
    if (Build(b.count ? StrBufCStr(&b) : u"", &nfa) && nfa.start >= 0) {
        Machine m{};
        InitMachine(&m, &nfa, run);
        got = PrefixRun(&m, from, to);
        FreeMachine(&m);
    }
    ClearRegexNfa(&nfa);
    StrBufClear(&b, 1);
    return got;
}

// The walk over a pattern's groups: the run that matches their pieces and
// the array the groups' texts are appended to.
struct GroupWalk {
    Run* run;
    CellValue* result;
};

// Finds the group texts by cutting the pattern at its first group and matching the pieces one
// after another from the left. For "(\d+)-(\d+)" on "10-25" the first group takes 2 characters,
// the "-" takes 1, and the last group gets the remaining "25". The nested groups are visited
// before the rest of the pattern, so the texts come out in the order of the opening parentheses.
void ExtractGroups(const GroupWalk& w, const char16_t* p, i32 n, i32 from, i32 to, i32 depth) {
    Run* run = w.run;
    CellValue* result = w.result;
    if (depth > MaxGroupDepth || run->exhausted) return;
    i32 g = RegexFindGroupOpen(p, n);
    if (g < 0) return;
    if (g > 0) from += RunPiece(run, p, g, from, to);
    p += g;
    n -= g;
    i32 e = RegexFindGroupClose(p, n);
    if (e < 0) return;
    // A group that ends the pattern takes everything left of the match, without running its piece.
    if (e + 1 >= n) {
        AppendGroup(result, run->text + from, to - from);
        ExtractGroups(w, p + 1, e - 1, from, to, depth + 1);
        return;
    }
    char16_t q = p[e + 1];
    // A repeated group keeps the text of its last round. "(ab)+c" on "ababc" matches rounds at 0
    // and 2, stops at "c" and adds "ab". With no round at all an empty text is added, so the
    // numbers of later groups do not shift.
    if (q == u'*' || q == u'+' || q == u'?') {
        i32 offset = from, lastStart = from, lastLen = 0;
        for (;;) {
            i32 k = RunPiece(run, p, e + 1, offset, to);
            // A round that reads nothing must end the loop, as the offset would no longer move.
            if (k == 0 || run->exhausted) break;
            lastStart = offset;
            lastLen = k;
            offset += k;
            if (q == u'?') break;
        }
        AppendGroup(result, run->text + lastStart, lastLen);
        ExtractGroups(w, p + 1, e - 1, lastStart, lastStart + lastLen, depth + 1);
        ExtractGroups(w, p + e + 2, n - e - 2, offset, to, depth + 1);
        return;
    }
    i32 k = RunPiece(run, p, e + 1, from, to);
    AppendGroup(result, run->text + from, k);
    ExtractGroups(w, p + 1, e - 1, from, from + k, depth + 1);
    ExtractGroups(w, p + e + 1, n - e - 1, from + k, to, depth + 1);
}

// The expanded pattern; 0 when it cannot be expanded.
i32 Expanded(const char16_t* pattern, StrBuf* out) {
    // Works on a copy that the caller keeps: ExtractGroups later walks this expanded text, so
    // groups are cut from the same pattern that was compiled.
    StrBufAppend(out, pattern);
    return RegexExpandCounts(out);
}

} // namespace

void ClearRegexNfa(RegexNfa* nfa) {
    FlagArrayClear(&nfa->kind, 1);
    IntArrayClear(&nfa->out1, 1);
    IntArrayClear(&nfa->out2, 1);
    IntArrayClear(&nfa->setStart, 1);
    IntArrayClear(&nfa->setCount, 1);
    FlagArrayClear(&nfa->aux, 1);
    FlagArrayClear(&nfa->members, 1);
    // A start of -1 says that there is nothing to run; RegexCompile relies on it when it gives up
    // halfway.
    nfa->start = -1;
}

// Rewrites counted repeats with plain copies, since the parser knows no braces. "a{3}" becomes
// "aaa", "a{2,}" becomes "aaa*", "a{,2}" becomes "a?a?" and "a{2,4}" becomes "aaa?a?". When the
// text would grow too long it returns 0 and leaves the pattern as it was.
i32 RegexExpandCounts(StrBuf* pattern) {
    StrBuf out{};
    const char16_t* t = pattern->count ? StrBufCStr(pattern) : u"";
    i32 n = pattern->count;
    i32 ok = 1;
    for (i32 i = 0; i < n && ok; ++i) {
        char16_t c = t[i];
        // An escape is copied as a pair, so its second character is not taken for the start of a
        // count.
        if (c == u'\\' && i + 1 < n) {
            StrBufAppendChar(&out, c);
            StrBufAppendChar(&out, t[++i]);
            continue;
        }
        if (c != u'{' || i == 0) {
            StrBufAppendChar(&out, c);
            continue;
        }
        i32 close = i + 1;
        while (close < n && t[close] != u'}') ++close;
        // The atom before the brace, as already written to out.
        i32 atomStart = -1;
        const char16_t* o = out.count ? StrBufCStr(&out) : u"";
        i32 on = out.count;
        // Takes "\d" as one atom of two characters, but not when another backslash stands before
        // it: in "\\d{2}" the first two characters are an escaped backslash, and the atom is just
        // "d".
        if (on >= 2 && o[on - 2] == u'\\' && !(on >= 3 && o[on - 3] == u'\\'))
            atomStart = on - 2;
        else if (on >= 1 && o[on - 1] == u']')
            atomStart = SetStartBefore(o, on);
        else if (on >= 1 && IsAsciiLetterOrDigitOrDot(o[on - 1]))
            atomStart = on - 1;
        // The forms are 1 for {n}, 2 for {n,}, 3 for {,m} and 4 for {n,m}. Form 0 means no usable
        // count, as with {0}, {3,2} or a brace with no atom before it; the brace is then kept as
        // an ordinary character.
        i32 lo = -1, hi = -1, form = 0;
        if (close < n && atomStart >= 0) {
            i32 comma = i + 1;
            while (comma < close && t[comma] != u',') ++comma;
            if (comma == close) {
                lo = ReadCount(t, i + 1, close);
                if (lo >= 1) form = 1, hi = lo;
            } else if (comma == i + 1) {
                hi = ReadCount(t, comma + 1, close);
                if (hi >= 1) form = 3, lo = 0;
            } else if (comma + 1 == close) {
                lo = ReadCount(t, i + 1, comma);
                if (lo >= 0) form = 2;
            } else {
                lo = ReadCount(t, i + 1, comma);
                hi = ReadCount(t, comma + 1, close);
                if (lo >= 0 && hi >= 1 && hi >= lo) form = 4;
            }
        }
        if (!form) {
            StrBufAppendChar(&out, c);
            continue;
        }
        i32 atomLen = on - atomStart;
        // An upper estimate with room for a sign after each copy, in 64 bits so that the product
        // cannot overflow. "a{3}" gives 2 * 4 = 8.
        i64 grow = i64(atomLen + 1) * (i64(form == 2 ? lo + 1 : hi) + 1);
        if (grow + on > MaxPatternLength) {
            ok = 0;
            break;
        }
        // o points into out, which the appends below will grow, so the atom is copied before they
        // start.
        StrBuf a{};
        StrBufAppendN(&a, o + atomStart, atomLen);
        const char16_t* at = StrBufCStr(&a);
        // The atom already written counts as the first copy.
        if (lo == 0) StrBufAppendChar(&out, u'?');
        for (i32 k = 1; k < lo; ++k) StrBufAppendN(&out, at, atomLen);
        if (form == 2) {
            StrBufAppendN(&out, at, atomLen);
            StrBufAppendChar(&out, u'*');
        } else {
            // With a lower bound of 0 the atom already written has become the first optional copy,
            // so the loop adds one fewer.
            i32 base = lo == 0 ? 1 : lo;
            for (i32 k = base; k < hi; ++k) {
                StrBufAppendN(&out, at, atomLen);
                StrBufAppendChar(&out, u'?');
            }
        }
        StrBufClear(&a, 1);
        i = close;
    }
    if (ok) {
        // The pattern can be replaced only now, because t reads from its buffer throughout the
        // loop.
        StrBufClear(pattern, 0);
        StrBufAppendN(pattern, out.count ? StrBufCStr(&out) : u"", out.count);
    }
    StrBufClear(&out, 1);
    return ok;
}

// Turns the pattern into postfix order, with concatenation as a token of its own: "ab|c" becomes
// a, b, concat, c, alternate. natom counts the operands waiting at the current group level and
// nalt the "|" signs still to be written out. Returns 0 on a syntax error, and tokens may then
// hold a partial list.
i32 RegexParse(const char16_t* p, FlagArray* tokens) {
    // The counts of the enclosing level, saved at "(" and restored at ")".
    struct Level {
        i32 alternatives, atoms;
    };
    GrowArray<Level> stack{};
    i32 nalt = 0, natom = 0, ok = 1;
    i32 n = Len(p);
    auto emit = [&](u32 t) {
        if (tokens->count >= MaxTokens)
            ok = 0;
        else
            FlagArrayAppend(tokens, t);
    };
    auto atom = [&](u32 t) {
        // The concat of two atoms is held back until a third arrives, so that a repeat sign can
        // still bind to the second alone: "ab*" gives a, b, star, concat.
        if (natom > 1) {
            --natom;
            emit(RegexToken(RegexOperator, RegexOpConcat));
        }
        emit(t);
        ++natom;
    };
    for (i32 i = 0; i < n && ok; ++i) {
        char16_t c = p[i];
        switch (c) {
            case u'(':
                // The group will be one atom of this level, so a waiting concat is written first,
                // just as for a single atom.
                if (natom > 1) {
                    --natom;
                    emit(RegexToken(RegexOperator, RegexOpConcat));
                }
                GrowArrayAppend(&stack, Level{nalt, natom});
                nalt = natom = 0;
                break;
            case u'|':
                // A branch with nothing in it, as in "|a" or "a||b", is an error.
                if (natom == 0) {
                    ok = 0;
                    break;
                }
                while (--natom > 0) emit(RegexToken(RegexOperator, RegexOpConcat));
                ++nalt;
                break;
            case u')':
                if (stack.count == 0 || natom == 0) {
                    ok = 0;
                    break;
                }
                while (--natom > 0) emit(RegexToken(RegexOperator, RegexOpConcat));
                // The concats come first so that the last branch is a single operand before the
                // alternates join the branches.
                for (; nalt > 0; --nalt) emit(RegexToken(RegexOperator, RegexOpAlternate));
                --stack.count;
                nalt = stack.data[stack.count].alternatives;
                // The finished group counts as one atom, so a repeat sign after it applies to the
                // whole group.
                natom = stack.data[stack.count].atoms + 1;
                break;
            case u'*':
            case u'+':
            case u'?':
                if (natom == 0) {
                    ok = 0;
                    break;
                }
                // A second sign applies to the result of the first: "a+?" is an optional "a+", not
                // a request for the shortest match.
                emit(RegexToken(RegexOperator, c == u'*' ? RegexOpStar : c == u'+' ? RegexOpPlus : RegexOpOptional));
                break;
            case u'[': {
                // A set that is exactly one range, such as "[a-z]", is kept as two bounds instead
                // of a list of its members. The next test does the same for the negated form.
                if (i + 4 < n && p[i + 1] != u'^' && p[i + 2] == u'-' && p[i + 4] == u']') {
                    atom(RegexToken(RegexRangeStart, p[i + 1]));
                    emit(RegexToken(RegexRangeEnd, p[i + 3]));
                    i += 4;
                    break;
                }
                if (i + 5 < n && p[i + 1] == u'^' && p[i + 3] == u'-' && p[i + 5] == u']') {
                    atom(RegexToken(RegexNegRangeStart, p[i + 2]));
                    emit(RegexToken(RegexRangeEnd, p[i + 4]));
                    i += 5;
                    break;
                }
                i32 j = i + 1;
                i32 negated = j < n && p[j] == u'^';
                if (negated) ++j;
                // The search starts after the first member, so "]" can be a member when it comes
                // first, as in "[]a]".
                i32 close = j + 1;
                while (close < n && p[close] != u']') ++close;
                if (j >= n || close >= n) {
                    ok = 0;
                    break;
                }
                FlagArray m{};
                for (i32 k = j; k < close && ok; ++k) {
                    // A hyphen makes a range just when a member follows it before the closing
                    // bracket, so "[a-]" holds "a" and "-". A backslash is an ordinary member
                    // here.
                    if (k + 2 < close && p[k + 1] == u'-') {
                        // x is 32 bits wide; a 16-bit counter would wrap at 0xFFFF and the loop
                        // would not end.
                        for (u32 x = p[k]; x <= p[k + 2] && ok; ++x) {
                            if (m.count >= MaxTokens)
                                ok = 0;
                            else
                                FlagArrayAppend(&m, x);
                        }
                        k += 2;
                    } else {
                        FlagArrayAppend(&m, p[k]);
                    }
                }
                if (ok && m.count == 0) ok = 0;
                if (ok) {
                    if (m.count == 1)
                        atom(RegexToken(negated ? RegexNegSingle : RegexLiteral, m.data[0]));
                    else {
                        // Tokens are written as first, any middle ones, then last. RegexCompile
                        // depends on this order, and on the last token being present for every set
                        // of two or more.
                        atom(RegexToken(negated ? RegexNegSetFirst : RegexSetFirst, m.data[0]));
                        for (i32 k = 1; k + 1 < m.count; ++k) emit(RegexToken(RegexSetMiddle, m.data[k]));
                        emit(RegexToken(RegexSetLast, m.data[m.count - 1]));
                    }
                }
                FlagArrayClear(&m, 1);
                i = close;
                break;
            }
            case u'\\': {
                if (i + 1 >= n) {
                    ok = 0;
                    break;
                }
                char16_t e = p[++i];
                // Stands for an escape that is no operator and must be a literal below.
                u32 op = 0xFFFF;
                switch (e) {
                    case u'd': op = RegexOpDigit; break;
                    case u'D': op = RegexOpNonDigit; break;
                    case u'w': op = RegexOpWord; break;
                    case u'W': op = RegexOpNonWord; break;
                    case u's': op = RegexOpSpace; break;
                    case u'S': op = RegexOpNonSpace; break;
                    case u'b': op = RegexOpBoundary; break;
                    case u'B': op = RegexOpNonBoundary; break;
                    default: break;
                }
                if (op != 0xFFFF) {
                    atom(RegexToken(RegexOperator, op));
                    break;
                }
                char16_t lit = 0;
                switch (e) {
                    case u't': lit = 0x09; break;
                    case u'n': lit = 0x0A; break;
                    case u'r': lit = 0x0D; break;
                    case u'f': lit = 0x0C; break;
                    case u'e': lit = 0x1B; break;
                    case u'a': lit = 0x07; break;
                    case u'\\':
                    case u'[':
                    case u'|':
                    case u'$':
                    case u'(':
                    case u')':
                    case u'*':
                    case u'+':
                    case u'.':
                    case u'?': lit = e; break;
                    // An escaped character outside these lists, such as "\q", makes the whole
                    // pattern invalid.
                    default: ok = 0; break;
                }
                if (ok) atom(RegexToken(RegexLiteral, lit));
                break;
            }
            case u'.': atom(RegexToken(RegexOperator, RegexOpAny)); break;
            case u'^': atom(RegexToken(RegexOperator, RegexOpLineStart)); break;
            case u'$': atom(RegexToken(RegexOperator, RegexOpLineEnd)); break;
            default: atom(RegexToken(RegexLiteral, c)); break;
        }
    }
    if (ok && stack.count > 0) ok = 0;
    // Catches an empty last branch, as in "a|"; empty branches further left were caught at the
    // next "|" or at ")".
    if (ok && natom == 0 && nalt > 0) ok = 0;
    if (ok) {
        while (--natom > 0) emit(RegexToken(RegexOperator, RegexOpConcat));
        for (; nalt > 0; --nalt) emit(RegexToken(RegexOperator, RegexOpAlternate));
    }
    GrowArrayClearPlain(&stack, 1);
    return ok;
}

// Reads the postfix tokens with a stack of fragments: an operand pushes one, an operator pops its
// operands and pushes the combined one. The return value equals nfa->start and is -1 when there
// are no tokens or an operator lacks an operand.
i32 RegexCompile(const FlagArray* tokens, RegexNfa* nfa) {
    ClearRegexNfa(nfa);
    if (tokens->count == 0) return -1;
    Builder b{nfa, IntArray{}};
    GrowArray<Fragment> st{};
    i32 ok = 1;
    for (i32 i = 0; i < tokens->count && ok; ++i) {
        u32 t = tokens->data[i];
        u32 kind = t >> 16, low = t & 0xFFFF;
        // Depends on the numbering of the operators: concat and alternate first, then the three
        // repeat signs, then those that are states of their own, such as any, digit or boundary.
        if (kind == RegexOperator && low <= RegexOpOptional) {
            i32 need = low <= RegexOpAlternate ? 2 : 1;
            if (st.count < need) {
                ok = 0;
                break;
            }
            // The right operand was pushed last and is popped first.
            Fragment e2 = st.data[--st.count];
            if (low == RegexOpConcat) {
                Fragment e1 = st.data[--st.count];
                Patch(&b, e1.head, e2.start);
                GrowArrayAppend(&st, Fragment{e1.start, e2.head, e2.tail});
            } else if (low == RegexOpAlternate) {
                Fragment e1 = st.data[--st.count];
                i32 s = NewState(&b, RegexToken(RegexOperator, RegexOpSplit), e1.start, e2.start);
                Fragment f{s, -1, -1};
                f = Join(&b, f, e1.head, e1.tail);
                f = Join(&b, f, e2.head, e2.tail);
                GrowArrayAppend(&st, f);
            } else {
                // All three repeats use a split whose first exit enters the operand and whose
                // second leaves. Star and plus lead the operand back to the split; star begins at
                // the split and may read nothing, while plus begins at the operand and reads it
                // once first.
                i32 s = NewState(&b, RegexToken(RegexOperator, RegexOpSplit), e2.start, -1);
                Fragment out = Dangling(s, 1);
                if (low == RegexOpStar) {
                    Patch(&b, e2.head, s);
                    GrowArrayAppend(&st, out);
                } else if (low == RegexOpPlus) {
                    Patch(&b, e2.head, s);
                    GrowArrayAppend(&st, Fragment{e2.start, out.head, out.tail});
                } else {
                    // An optional part has no way back: the operand's own exits and the split's
                    // second exit all stay open for whatever follows.
                    Fragment f = Join(&b, Fragment{s, e2.head, e2.tail}, out.head, out.tail);
                    GrowArrayAppend(&st, f);
                }
            }
            continue;
        }
        i32 s = NewState(&b, t, -1, -1);
        if (kind == RegexRangeStart || kind == RegexNegRangeStart) {
            // The second bound is consumed together with the first; left in the list it would
            // become a state of its own.
            if (i + 1 < tokens->count) nfa->aux.data[s] = tokens->data[++i];
        } else if (kind == RegexSetFirst || kind == RegexNegSetFirst) {
            // The middle members of all sets share one array, and each state remembers where its
            // run starts and how long it is.
            nfa->setStart.data[s] = nfa->members.count;
            while (i + 1 < tokens->count && (tokens->data[i + 1] >> 16) == RegexSetMiddle) {
                FlagArrayAppend(&nfa->members, tokens->data[++i] & 0xFFFF);
                nfa->setCount.data[s] += 1;
            }
            if (i + 1 < tokens->count) nfa->aux.data[s] = tokens->data[++i];
        }
        GrowArrayAppend(&st, Dangling(s, 0));
    }
    if (ok && st.count >= 1) {
        Fragment f = st.data[st.count - 1];
        // The exits still open at the end lead to the match state, whose own exits stay at -1.
        i32 m = NewState(&b, RegexToken(RegexOperator, RegexOpMatch), -1, -1);
        Patch(&b, f.head, m);
        nfa->start = f.start;
    }
    GrowArrayClearPlain(&st, 1);
    IntArrayClear(&b.link, 1);
    return nfa->start;
}

// Answers with a single pass from position 0 to the end of the text instead of trying each start.
// A pattern without anchors gets ".*" on both sides, so "b" runs as ".*b.*", while "^ab$" runs as
// plain "ab". The any operator also accepts line feeds, so ".*" crosses lines.
void RegexTest(const char16_t* text, const char16_t* pattern, i32 ignoreCase, CellValue* result) {
    StrBuf p{};
    i32 n = Len(pattern);
    i32 from = 0, to = n;
    if (n > 0 && pattern[0] == u'^')
        from = 1;
    else
        StrBufAppendAscii(&p, ".*");
    if (to > from && pattern[to - 1] == u'$')
        --to;
    else
        to = -to - 1;
    i32 end = to < 0 ? -to - 1 : to;
    StrBufAppendN(&p, pattern + from, end - from);
    if (to < 0) StrBufAppendAscii(&p, ".*");
    RegexNfa nfa{};
    nfa.start = -1;
    if (!RegexExpandCounts(&p) || !Build(p.count ? StrBufCStr(&p) : u"", &nfa)) {
        SetErrValue(result);
    } else {
        Run run{text, Len(text), ignoreCase, StepBudget, 0};
        i32 matched = 0;
        if (nfa.start >= 0) {
            Machine m{};
            InitMachine(&m, &nfa, &run);
            Begin(&m, 0);
            for (i32 i = 0; i < run.length && m.current.count > 0 && !run.exhausted; ++i) Step(&m, i);
            matched = HasMatch(&m);
            FreeMachine(&m);
        } else {
            // "^$" leaves nothing to compile, and it matches an empty text alone.
            matched = run.length == 0;
        }
        if (run.exhausted)
            SetErrValue(result);
        else
            SetBoolean(result, matched);
    }
    ClearRegexNfa(&nfa);
    StrBufClear(&p, 1);
}

namespace {

// The pattern expanded into p and built into nfa; 0 with #VALUE! in result
// and both released when it cannot be.
i32 CompilePattern(const char16_t* pattern, StrBuf* p, RegexNfa* nfa, CellValue* result) {
    nfa->start = -1;
    if (Expanded(pattern, p) && Build(p->count ? StrBufCStr(p) : u"", nfa)) return 1;
    // On failure the error is set and both objects are released here, so callers can simply
    // return.
    SetErrValue(result);
    ClearRegexNfa(nfa);
    StrBufClear(p, 1);
    return 0;
}

} // namespace

// Mode 0 gives the first match, mode 1 all matches in a column, and mode 2 the groups of the first
// match. The #N/A set at the start remains when nothing matches, and in mode 2 also when the
// pattern has no groups.
void RegexExtract(const char16_t* text, const char16_t* pattern, i32 mode, i32 ignoreCase, CellValue* result) {
    StrBuf p{};
    RegexNfa nfa{};
    if (!CompilePattern(pattern, &p, &nfa, result)) return;
    SetErrNA(result);
    Run run{text, Len(text), ignoreCase, StepBudget, 0};
    if (nfa.start >= 0) {
        Machine m{};
        InitMachine(&m, &nfa, &run);
        i32 s = 0;
        while (s < run.length && !run.exhausted) {
            i32 e = LongestAt(&m, s);
            if (e <= s) {
                ++s;
                continue;
            }
            if (mode == 0) {
                StrBuf b{};
                StrBufAppendN(&b, text + s, e - s);
                SetString(result, StrBufCStr(&b));
                StrBufClear(&b, 1);
                break;
            }
            if (mode == 1) {
                AppendGroup(result, text + s, e - s);
                // The search goes on after the match, so matches do not overlap: "aa" is found
                // twice in "aaaa".
                s = e;
                continue;
            }
            ExtractGroups({&run, result}, p.count ? StrBufCStr(&p) : u"", p.count, s, e, 0);
            break;
        }
        FreeMachine(&m);
    }
    // Replaces whatever was written so far, because a match found as the budget ran out may have
    // been cut short.
    if (run.exhausted) SetErrValue(result);
    ClearRegexNfa(&nfa);
    StrBufClear(&p, 1);
}

// Scans the text twice: first to count the matches, which a negative occurrence needs, then to
// build the new text. Occurrence 0 replaces all matches, 2 the second and -1 the last.
void RegexReplace(const char16_t* text, const char16_t* pattern, const char16_t* replacement, i32 occurrence,
                  i32 ignoreCase, CellValue* result) {
    StrBuf p{};
    RegexNfa nfa{};
    if (!CompilePattern(pattern, &p, &nfa, result)) return;
    Run run{text, Len(text), ignoreCase, StepBudget, 0};
    // The unchanged text is the answer when nothing matches or the occurrence is out of range.
    SetString(result, text);
    if (nfa.start >= 0 && run.length > 0) {
        Machine m{};
        InitMachine(&m, &nfa, &run);
        i32 count = 0;
        for (i32 s = 0; s < run.length && !run.exhausted;) {
            i32 e = LongestAt(&m, s);
            if (e > s) {
                ++count;
                s = e;
            } else {
                ++s;
            }
        }
        i32 k = occurrence;
        // With 3 matches, -1 becomes 3 and -3 becomes 1. An occurrence of -4 would become 0, which
        // means all matches, so the range test below has to look at occurrence and not at k.
        if (k < 0) k = count + k + 1;
        if (!run.exhausted && count > 0 && occurrence <= count && occurrence >= -count) {
            StrBuf out{};
            i32 copied = 0, seen = 0;
            for (i32 s = 0; s < run.length && !run.exhausted;) {
                i32 e = LongestAt(&m, s);
                if (e <= s) {
                    ++s;
                    continue;
                }
                ++seen;
                if (k == 0 || seen == k) {
                    // Copies everything since the last replaced match. Matches that were passed
                    // over are included, because copied moves on just after a replacement.
                    StrBufAppendN(&out, text + copied, s - copied);
                    CellValue groups{};
                    ExtractGroups({&run, &groups}, p.count ? StrBufCStr(&p) : u"", p.count, s, e, 0);
                    i32 ng = groups.tag == ValArray ? groups.array->elements.count : 0;
                    for (const char16_t* r = replacement; *r;) {
                        // All digits after "$" are read as one number, held at 1000000 to prevent
                        // overflow, so "$12" means group 12. If there is no such group, as with
                        // "$0", the "$" and its digits are copied as they stand.
                        if (*r == u'$' && RegexIsDigit(r[1])) {
                            i64 g = 0;
                            const char16_t* q = r + 1;
                            while (RegexIsDigit(*q)) {
                                g = g * 10 + (*q - u'0');
                                if (g > 1000000) g = 1000000;
                                ++q;
                            }
                            if (g >= 1 && g <= ng) {
                                StrBufAppend(&out, groups.array->elements.data[g - 1]->text);
                                r = q;
                                continue;
                            }
                        }
                        StrBufAppendChar(&out, *r++);
                    }
                    ClearValue(&groups);
                    copied = e;
                    // With a single occurrence the search can stop; the rest of the text is
                    // appended after the loop.
                    if (k != 0) break;
                }
                s = e;
            }
            StrBufAppend(&out, text + copied);
            if (!run.exhausted) SetString(result, out.count ? StrBufCStr(&out) : u"");
            StrBufClear(&out, 1);
        }
        FreeMachine(&m);
    }
    if (run.exhausted) SetErrValue(result);
    ClearRegexNfa(&nfa);
    StrBufClear(&p, 1);
}

namespace {

// Reads a text argument of the REGEX functions; 0 with the error in result.
const char16_t* RegexTextArg(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result) {
    if (ArgumentOmitted(args, argc, i)) {
        SetErrValue(result);
        return nullptr;
    }
    return ArgumentText(args, i, result, ctx);
}

i32 RegexNumberArg(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, double* x) {
    if (ArgumentOmitted(args, argc, i)) {
        *x = 0;
        return 1;
    }
    // The argument is converted in place. If it does not become a number, the value it holds
    // instead is handed on as the function's result.
    CoerceValue(&args[i], ValNumber, ctx);
    if (args[i].tag != ValNumber) {
        CopyValue(result, &args[i]);
        return 0;
    }
    *x = std::trunc(args[i].number);
    return 1;
}

// The case argument: omitted is 0; any other number, not truncated, counts
// as set.  0 when an error has been written to result.
i32 RegexCaseArg(CellValue* args, i32 argc, i32 i, const EvalContext* ctx, CellValue* result, double* x) {
    *x = 0;
    if (ArgumentOmitted(args, argc, i)) return 1;
    CoerceValue(&args[i], ValNumber, ctx);
    if (args[i].tag != ValNumber) {
        CopyValue(result, &args[i]);
        return 0;
    }
    *x = args[i].number;
    return 1;
}

} // namespace

// Arguments are read from left to right, and the first one that fails decides the error.
void FnREGEXTEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = RegexTextArg(args, argc, 0, ctx, result);
    if (!t) return;
    const char16_t* p = RegexTextArg(args, argc, 1, ctx, result);
    if (!p) return;
    double cs = 0;
    if (!RegexCaseArg(args, argc, 2, ctx, result, &cs)) return;
    RegexTest(t, p, cs != 0, result);
}

void FnREGEXEXTRACT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = RegexTextArg(args, argc, 0, ctx, result);
    if (!t) return;
    const char16_t* p = RegexTextArg(args, argc, 1, ctx, result);
    if (!p) return;
    double mode = 0, cs = 0;
    if (!RegexNumberArg(args, argc, 2, ctx, result, &mode)) return;
    if (!RegexCaseArg(args, argc, 3, ctx, result, &cs)) return;
    // The mode was already truncated towards zero, so 2.9 counts as 2 and -0.5 as 0. The case
    // argument is read before this test, so an error in it wins over a mode out of range.
    if (mode < 0 || mode > 2) {
        SetErrValue(result);
        return;
    }
    RegexExtract(t, p, i32(mode), cs != 0, result);
}

void FnREGEXREPLACE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const char16_t* t = RegexTextArg(args, argc, 0, ctx, result);
    if (!t) return;
    const char16_t* p = RegexTextArg(args, argc, 1, ctx, result);
    if (!p) return;
    const char16_t* r = RegexTextArg(args, argc, 2, ctx, result);
    if (!r) return;
    double occurrence = 0, cs = 0;
    if (!RegexNumberArg(args, argc, 3, ctx, result, &occurrence)) return;
    if (!RegexCaseArg(args, argc, 4, ctx, result, &cs)) return;
    // Converting a double outside the range of i32 is undefined, so it is limited first. Such
    // values exceed any number of matches and leave the text unchanged.
    if (occurrence > 2147483647.0) occurrence = 2147483647.0;
    if (occurrence < -2147483647.0) occurrence = -2147483647.0;
    RegexReplace(t, p, r, i32(occurrence), cs != 0, result);
}
