// The text built-ins: character codes, cutting, searching and comparing,
// changing case, building texts, and the text-array functions Split, Join
// and Filter.  Texts are UTF-16; lengths and positions count code units and
// positions start at 1.
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "macro/runtime/propread.h"
#include "macro/language/records.h"
#include "model/cellvalue.h"
#include "model/qualifiedref.h"
#include "model/valuetext.h"
#include "platform/wcrt.h"

namespace {

// A text argument converted with MacroValueToString; a Missing argument and
// an empty String give the empty text.
struct TextArg {
    char16_t* text = nullptr;
    TextArg() = default;
    TextArg(const TextArg&) = delete;
    TextArg& operator=(const TextArg&) = delete;
    ~TextArg() { FreeBlock(&text); }
    i32 Read(MacroContext* context, MacroToken handle) {
        FreeBlock(&text);
        return MacroValueToString(context, handle, &text);
    }
    const char16_t* c() const { return text ? text : u""; }
    i32 Length() const { return text ? i32(wcslen(text)) : 0; }
};

// A text being built; the result is pushed from it.
struct TextBuilder {
    StrBuf buf{};
    ~TextBuilder() { StrBufClear(&buf, 1); }
    i32 Reserve(MacroContext* context, i64 n) {
        if (n > MacroMaxTextLength || !StrBufReserve(&buf, i32(n) + 1)) {
            context->pendingError = ErrOutOfMemory;
            return 0;
        }
        return 1;
    }
    const char16_t* c() { return StrBufCStr(&buf); }
};

void PushText(MacroContext* context, MacroToken type, const char16_t* text, i32 n) {
    TextBuilder b;
    if (!b.Reserve(context, n)) return;
    StrBufAppendN(&b.buf, text, n);
    PushString(context, type, b.c());
}

// Fetches one text argument.
i32 FetchOneText(MacroContext* context, const char16_t* const* names, TextArg* text) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 1, 1, names, slots) || context->pendingError) return 0;
    return text->Read(context, slots[0]);
}

const char16_t* const StringName[] = {u"String"};

// A lower-case copy for text comparison.
void LowerInPlace(char16_t* text) {
    if (text) _wcslwr(text);
}

// The first position at or after from (0-based) where sought occurs in
// text, or -1.
i32 FindFrom(const char16_t* text, i32 length, const char16_t* sought, i32 soughtLength, i32 from) {
    for (i32 i = from; i + soughtLength <= length; ++i)
        if (wcsncmp(text + i, sought, size_t(soughtLength)) == 0) return i;
    return -1;
}

// The array variable of a SourceArray argument: a variable holding an
// array of one dimension; null with error 13 otherwise.
MacroVariable* OneDimensionArray(MacroContext* context, MacroToken handle) {
    MacroVariable* v = IsMacroVariableHandle(handle) ? ResolveMacroHandle(context, handle) : nullptr;
    if (!v || GetArrayState(v) == MacroScalar || GetDimensionCount(v) != 1) {
        context->pendingError = ErrTypeMismatch;
        return nullptr;
    }
    return v;
}

// Makes v a one-dimensional String array from 0 to count - 1 of the given
// state, without elements yet.
i32 MakeTextArray(MacroVariable* v, i32 state, i32 count) {
    v->declaredType = MacroTypeVariant;
    v->currentType = MacroTypeString;
    SetArrayState(v, state);
    SetDimensionCount(v, 1);
    return IntArrayAppend(&v->lowerBounds, 0) && IntArrayAppend(&v->upperBounds, count - 1);
}

// Appends an element holding n units of text.
i32 AppendTextElement(MacroContext* context, MacroVariable* array, const char16_t* text, i32 n) {
    MacroVariable* e = NewMacroVariable();
    if (!e) {
        context->pendingError = ErrOutOfMemory;
        return 0;
    }
    e->declaredType = MacroTypeVariant;
    e->currentType = MacroTypeString;
    if (n > 0) {
        char16_t* copy = nullptr;
        if (!AllocBlock(&copy, u32(n + 1) * sizeof(char16_t))) {
            FreeMacroVariable(&e);
            context->pendingError = ErrOutOfMemory;
            return 0;
        }
        for (i32 i = 0; i < n; ++i) copy[i] = text[i];
        copy[n] = 0;
        SetMacroStringText(e, copy);
    }
    if (!MacroVariableArrayAppend(&array->elements, e)) {
        FreeMacroVariable(&e);
        context->pendingError = ErrOutOfMemory;
        return 0;
    }
    return 1;
}

i32 IsTrimSpace(char16_t c) { return c == u' '; }

void Trim(MacroContext* context, MacroToken word, i32 left, i32 right) {
    TextArg text;
    if (!FetchOneText(context, StringName, &text)) return;
    const char16_t* t = text.c();
    i32 start = 0, end = text.Length();
    if (left)
        while (start < end && IsTrimSpace(t[start])) ++start;
    if (right)
        while (end > start && IsTrimSpace(t[end - 1])) --end;
    PushText(context, MacroTextResultType(word), t + start, end - start);
}

// Chr, ChrB and ChrW: the code truncated, checked against lo..hi.
void Chr(MacroContext* context, MacroToken word, i32 lo, i32 hi, i32 error) {
    static const char16_t* const names[] = {u"CharCode"};
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 1, 1, names, slots) || context->pendingError) return;
    i32 code = 0;
    if (!MacroArgToInt(context, slots[0], &code)) return;
    if (code < lo || code > hi) {
        context->pendingError = error;
        return;
    }
    char16_t text[2] = {char16_t(u32(code) & 0xFFFFu), 0};
    PushText(context, MacroTextResultType(word), text, 1);
}

// Text of n units cut from the argument: Left (from the start), Right
// (from the end).
void Cut(MacroContext* context, MacroToken type, i32 fromEnd) {
    static const char16_t* const names[] = {u"String", u"Length"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 2, 2, names, slots) || context->pendingError) return;
    TextArg text;
    i32 n = 0;
    if (!text.Read(context, slots[0]) || !MacroArgToInt(context, slots[1], &n)) return;
    i32 length = text.Length();
    if (n < 0) n = 0;
    if (n > length) n = length;
    PushText(context, type, text.c() + (fromEnd ? length - n : 0), n);
}

void ChangeCase(MacroContext* context, MacroToken word, i32 upper) {
    TextArg text;
    if (!FetchOneText(context, StringName, &text)) return;
    if (text.text) upper ? (void)_wcsupr(text.text) : (void)_wcslwr(text.text);
    PushString(context, MacroTextResultType(word), text.c());
}

} // namespace

void VbAsc(MacroContext* context) {
    static const char16_t* const names[] = {u"StringValue"};
    TextArg text;
    if (!FetchOneText(context, names, &text)) return;
    if (!text.Length()) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    PushInteger(context, i16(text.text[0]));
}

void VbAscB(MacroContext* context) {
    static const char16_t* const names[] = {u"StringValue"};
    TextArg text;
    if (!FetchOneText(context, names, &text)) return;
    const char* bytes = text.Length() ? WideToAnsi(WorkbookIndexOf(context->workbook), text.text) : "";
    if (!bytes[0]) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    PushInteger(context, i16(i8(bytes[0])));
}

void VbChr(MacroContext* context, MacroToken word) { Chr(context, word, 0, 255, 5); }
void VbChrB(MacroContext* context, MacroToken word) { Chr(context, word, 0, 255, 6); }
void VbChrW(MacroContext* context, MacroToken word) { Chr(context, word, -32767, 65535, 5); }

void VbLen(MacroContext* context) {
    static const char16_t* const names[] = {u"Expression"};
    TextArg text;
    if (!FetchOneText(context, names, &text)) return;
    PushLong(context, MacroTypeLong, MacroTypeLong, text.Length());
}

void VbLeft(MacroContext* context) { Cut(context, MacroTypeVariant, 0); }
void VbRight(MacroContext* context, MacroToken word) { Cut(context, MacroTextResultType(word), 1); }

void VbMid(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"String", u"Start", u"Length"};
    MacroToken slots[3];
    if (!FetchMacroArgs(context, 2, 3, names, slots) || context->pendingError) return;
    TextArg text;
    i32 start = 0;
    if (!text.Read(context, slots[0]) || !MacroArgToInt(context, slots[1], &start)) return;
    i32 length = text.Length();
    i64 s = i64(start) - 1;
    if (s < 0) s = 0;
    if (s > length) s = length;
    i64 count = length - s;
    if (!IsMissingArg(slots[2])) {
        i32 n = 0;
        if (!MacroArgToInt(context, slots[2], &n)) return;
        count = n < 0 ? 0 : n;
        if (count > length - s) count = length - s;
    }
    PushText(context, MacroTextResultType(word), text.c() + s, i32(count));
}

void VbLTrim(MacroContext* context, MacroToken word) { Trim(context, word, 1, 0); }
void VbRTrim(MacroContext* context, MacroToken word) { Trim(context, word, 0, 1); }
void VbTrim(MacroContext* context, MacroToken word) { Trim(context, word, 1, 1); }

void VbInStr(MacroContext* context) {
    static const char16_t* const names[] = {u"Arg1", u"Arg2", u"Arg3", u"Compare"};
    MacroToken slots[4];
    if (!FetchMacroArgs(context, 1, 4, names, slots) || context->pendingError) return;
    // With Arg3 or Compare, Arg1 is the start position.
    i32 withStart = !IsMissingArg(slots[2]) || !IsMissingArg(slots[3]);
    i32 start = 1, compare = -1;
    MacroToken searched = slots[0], sought = slots[1];
    if (withStart) {
        if (!MacroArgToInt(context, slots[0], &start)) return;
        searched = slots[1];
        sought = slots[2];
        if (!IsMissingArg(slots[3]) && !MacroArgToInt(context, slots[3], &compare)) return;
    }
    if (IsMissingArg(sought) || start < 1) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    TextArg text, pattern;
    if (!text.Read(context, searched) || !pattern.Read(context, sought)) return;
    if (MacroCompareIsText(context, compare)) {
        LowerInPlace(text.text);
        LowerInPlace(pattern.text);
    }
    i32 length = text.Length(), patternLength = pattern.Length();
    i32 found = 0;
    if (patternLength == 0)
        found = start <= length + 1 ? start : 0;
    else if (start - 1 < length)
        found = FindFrom(text.c(), length, pattern.c(), patternLength, start - 1) + 1;
    PushLong(context, MacroTypeLong, MacroTypeLong, found);
}

void VbInStrRev(MacroContext* context) {
    static const char16_t* const names[] = {u"StringCheck", u"StringMatch", u"Start", u"Compare"};
    MacroToken slots[4];
    if (!FetchMacroArgs(context, 2, 4, names, slots) || context->pendingError) return;
    TextArg text, pattern;
    i32 start = -1, compare = 0;
    if (!text.Read(context, slots[0]) || !pattern.Read(context, slots[1])) return;
    if (!IsMissingArg(slots[2]) && !MacroArgToInt(context, slots[2], &start)) return;
    if (!MacroArgToInt(context, slots[3], &compare)) return;
    if (MacroCompareIsText(context, compare)) {
        LowerInPlace(text.text);
        LowerInPlace(pattern.text);
    }
    i32 length = text.Length(), patternLength = pattern.Length();
    if (start < 1 || start > length) start = length;
    i32 found = 0;
    for (i32 p = start; p >= 1 && !found; --p)
        if (p - 1 + patternLength <= length && wcsncmp(text.c() + p - 1, pattern.c(), size_t(patternLength)) == 0)
            found = p;
    PushLong(context, MacroTypeLong, MacroTypeLong, found);
}

void VbStrComp(MacroContext* context) {
    // Both texts bear the name String2: a named String2 binds the first.
    static const char16_t* const names[] = {u"String2", u"String2", u"Compare"};
    MacroToken slots[3];
    if (!FetchMacroArgs(context, 2, 3, names, slots) || context->pendingError) return;
    TextArg a, b;
    i32 compare = -1;
    if (!a.Read(context, slots[0]) || !b.Read(context, slots[1])) return;
    if (!IsMissingArg(slots[2]) && !MacroArgToInt(context, slots[2], &compare)) return;
    i32 r = MacroCompareIsText(context, compare) ? _wcsicmp(a.c(), b.c()) : wcscmp(a.c(), b.c());
    PushInteger(context, i16(r < 0 ? -1 : r > 0 ? 1 : 0));
}

void VbLCase(MacroContext* context, MacroToken word) { ChangeCase(context, word, 0); }
void VbUCase(MacroContext* context, MacroToken word) { ChangeCase(context, word, 1); }

void VbStrConv(MacroContext* context) {
    static const char16_t* const names[] = {u"String", u"Conversion", u"LCID"};
    MacroToken slots[3];
    if (!FetchMacroArgs(context, 2, 3, names, slots) || context->pendingError) return;
    TextArg text;
    i32 conversion = 0;
    if (!text.Read(context, slots[0]) || !MacroArgToInt(context, slots[1], &conversion)) return;
    if (conversion < 1 || conversion > 3) {
        context->pendingError = ErrInvalidCall;
        return;
    }
    if (text.text) {
        if (conversion == 1) _wcsupr(text.text);
        if (conversion == 2) _wcslwr(text.text);
        if (conversion == 3) ProperCaseText(text.text);
    }
    PushString(context, MacroTypeVariant, text.c());
}

void VbReplace(MacroContext* context) {
    // Start, Count and Compare are not read: every occurrence is replaced,
    // comparing binary.
    static const char16_t* const names[] = {u"Expression", u"Find", u"Replace", u"Start", u"Count", u"Compare"};
    MacroToken slots[6];
    if (!FetchMacroArgs(context, 3, 6, names, slots) || context->pendingError) return;
    TextArg text, find, with;
    if (!text.Read(context, slots[0]) || !find.Read(context, slots[1]) || !with.Read(context, slots[2])) return;
    i32 length = text.Length(), findLength = find.Length(), withLength = with.Length();
    if (findLength == 0) {
        PushString(context, MacroTypeString, text.c());
        return;
    }
    TextBuilder b;
    i64 occurrences = 0;
    for (i32 at = FindFrom(text.c(), length, find.c(), findLength, 0); at >= 0;
         at = FindFrom(text.c(), length, find.c(), findLength, at + findLength))
        ++occurrences;
    if (!b.Reserve(context, length + occurrences * (withLength - findLength))) return;
    i32 from = 0;
    for (i32 at = FindFrom(text.c(), length, find.c(), findLength, 0); at >= 0;
         at = FindFrom(text.c(), length, find.c(), findLength, from)) {
        StrBufAppendN(&b.buf, text.c() + from, at - from);
        StrBufAppendN(&b.buf, with.c(), withLength);
        from = at + findLength;
    }
    StrBufAppendN(&b.buf, text.c() + from, length - from);
    PushString(context, MacroTypeString, b.c());
}

void VbStrReverse(MacroContext* context) {
    static const char16_t* const names[] = {u"Expression"};
    TextArg text;
    if (!FetchOneText(context, names, &text)) return;
    i32 n = text.Length();
    for (i32 i = 0; i < n / 2; ++i) {
        char16_t c = text.text[i];
        text.text[i] = text.text[n - 1 - i];
        text.text[n - 1 - i] = c;
    }
    PushString(context, MacroTypeString, text.c());
}

void VbSpace(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"Number"};
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 1, 1, names, slots) || context->pendingError) return;
    i32 n = 0;
    if (!MacroArgToInt(context, slots[0], &n)) return;
    if (n < 0) n = 0;
    TextBuilder b;
    if (!b.Reserve(context, n)) return;
    for (i32 i = 0; i < n; ++i) StrBufAppendChar(&b.buf, u' ');
    PushString(context, MacroTextResultType(word), b.c());
}

void VbString(MacroContext* context, MacroToken word) {
    static const char16_t* const names[] = {u"Number", u"Character"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 2, 2, names, slots) || context->pendingError) return;
    i32 n = 0;
    if (!MacroArgToInt(context, slots[0], &n)) return;
    if (n < 0) n = 0;
    CellValue character{};
    i32 taken = HandleToCellValue(context, slots[1], &character);
    if (context->pendingError) {
        ClearValue(&character);
        return;
    }
    char16_t unit = 0;
    if (taken && character.tag == ValNumber)
        unit = char16_t(u32(MacroTruncToInt(character.number) % 256) & 0xFFFFu);
    else if (taken && character.tag == ValString)
        unit = character.text[0];
    else
        context->pendingError = ErrTypeMismatch;
    ClearValue(&character);
    if (context->pendingError) return;
    if (unit == 0) n = 0;
    TextBuilder b;
    if (!b.Reserve(context, n)) return;
    for (i32 i = 0; i < n; ++i) StrBufAppendChar(&b.buf, unit);
    PushString(context, MacroTextResultType(word), b.c());
}

void VbSplit(MacroContext* context) {
    // Limit and Compare are not read.
    static const char16_t* const names[] = {u"Expression", u"Delimiter", u"Limit", u"Compare"};
    MacroToken slots[4];
    if (!FetchMacroArgs(context, 1, 4, names, slots) || context->pendingError) return;
    TextArg text, delimiter;
    if (!text.Read(context, slots[0])) return;
    if (!IsMissingArg(slots[1]) && !delimiter.Read(context, slots[1])) return;
    const char16_t* t = text.c();
    i32 length = text.Length(), delimiterLength = delimiter.Length();
    i32 pieces = 1;
    if (delimiterLength)
        for (i32 at = FindFrom(t, length, delimiter.c(), delimiterLength, 0); at >= 0;
             at = FindFrom(t, length, delimiter.c(), delimiterLength, at + delimiterLength))
            ++pieces;
    MacroVariable* result = PushTempVariable(context);
    if (!result || !MakeTextArray(result, MacroDynamicArray, pieces)) {
        context->pendingError = ErrOutOfMemory;
        return;
    }
    i32 from = 0;
    if (delimiterLength)
        for (i32 at = FindFrom(t, length, delimiter.c(), delimiterLength, 0); at >= 0;
             at = FindFrom(t, length, delimiter.c(), delimiterLength, from)) {
            if (!AppendTextElement(context, result, t + from, at - from)) return;
            from = at + delimiterLength;
        }
    AppendTextElement(context, result, t + from, length - from);
}

void VbJoin(MacroContext* context) {
    static const char16_t* const names[] = {u"SourceArray", u"Delimiter"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 1, 2, names, slots) || context->pendingError) return;
    MacroVariable* array = OneDimensionArray(context, slots[0]);
    if (!array) return;
    TextArg delimiter;
    if (!IsMissingArg(slots[1]) && !delimiter.Read(context, slots[1])) return;
    const char16_t* between = IsMissingArg(slots[1]) ? u" " : delimiter.c();
    TextBuilder b;
    for (i32 i = 0; i < array->elements.count; ++i) {
        CellValue value{};
        ReadPropertyRef(context, array->elements.data[i], &value);
        if (context->pendingError) {
            ClearValue(&value);
            return;
        }
        if (i) StrBufAppend(&b.buf, between);
        StrBufAppendValue(&b.buf, &value);
        ClearValue(&value);
        if (b.buf.count > MacroMaxTextLength) {
            context->pendingError = ErrOutOfMemory;
            return;
        }
    }
    PushString(context, MacroTypeString, b.c());
}

void VbFilter(MacroContext* context) {
    static const char16_t* const names[] = {u"SourceArray", u"Match", u"Include", u"Compare"};
    MacroToken slots[4];
    if (!FetchMacroArgs(context, 2, 4, names, slots) || context->pendingError) return;
    MacroVariable* source = OneDimensionArray(context, slots[0]);
    if (!source) return;
    TextArg match;
    i32 include = 1;
    double compare = 0;
    if (!match.Read(context, slots[1])) return;
    if (!IsMissingArg(slots[2]) && !MacroValueToBool(context, slots[2], &include)) return;
    if (!IsMissingArg(slots[3]) && !MacroValueToDouble(context, slots[3], &compare)) return;
    i32 text = compare == 1;
    if (text) LowerInPlace(match.text);
    MacroVariableArray kept{};
    for (i32 i = 0; i < source->elements.count; ++i) {
        MacroVariable* e = source->elements.data[i];
        i32 contains = 0;
        if (e->currentType == MacroTypeString) {
            const char16_t* t = GetMacroStringText(e);
            TextArg lowered;
            if (text && t && SetWideString(&lowered.text, t)) {
                LowerInPlace(lowered.text);
                t = lowered.text;
            }
            contains = wcsstr(t ? t : u"", match.c()) != nullptr;
        }
        if ((contains != 0) != (include != 0)) continue;
        MacroVariable* copy = NewMacroVariable();
        if (copy) CopyMacroVariable(copy, e);
        if (!copy || !MacroVariableArrayAppend(&kept, copy)) {
            FreeMacroVariable(&copy);
            MacroVariableArrayClear(&kept, 1);
            context->pendingError = ErrOutOfMemory;
            return;
        }
    }
    MacroVariable* result = PushTempVariable(context);
    if (!result || !MakeTextArray(result, MacroFixedArray, kept.count)) {
        MacroVariableArrayClear(&kept, 1);
        context->pendingError = ErrOutOfMemory;
        return;
    }
    GrowArraySwap(&result->elements, &kept);
    MacroVariableArrayClear(&kept, 1);
}
