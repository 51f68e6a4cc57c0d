// The look-ups of the vocabulary tables.
#include "macro/language/vocab.h"

#include "platform/wcrt.h"

i32 CompareNameNoCase(const char16_t* name, const char16_t* text, i32 length) {
    for (i32 i = 0; i < length; ++i) {
        if (name[i] == 0) return -1;
        i32 x = towlower(name[i]), y = towlower(text[i]);
        if (x != y) return x - y;
    }
    return name[length] == 0 ? 0 : 1;
}

i32 FindSortedStringNoCaseN(const char16_t* const* table, i32 count, const char16_t* text, i32 length) {
    i32 lo = 0, hi = count - 1;
    while (lo <= hi) {
        i32 mid = lo + (hi - lo) / 2;
        i32 c = CompareNameNoCase(table[mid], text, length);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

i32 FindSortedStringNoCase(const char16_t* const* table, i32 count, const char16_t* text) {
    return FindSortedStringNoCaseN(table, count, text, i32(wcslen(text)));
}

i32 FindMacroIdentifierN(const char16_t* text, i32 length) {
    i32 lo = 0, hi = MacroIdentifierCount - 1;
    while (lo <= hi) {
        i32 mid = (lo + hi) / 2;
        i32 c = CompareNameNoCase(MacroIdentifierTable[MacroIdentifierOrder[mid]], text, length);
        if (c == 0) return MacroIdentifierOrder[mid];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

i32 FindMacroIdentifier(const char16_t* text) { return FindMacroIdentifierN(text, i32(wcslen(text))); }
