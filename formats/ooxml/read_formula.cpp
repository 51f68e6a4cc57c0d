// Formula texts of package parts: no leading "=", external workbooks named
// by a bracketed index into the package's external links, English function
// names and the invariant separators (set by the package read).  The text
// is rewritten into a typed formula and compiled; a text that fails the
// syntax check is kept as a string constant.
#include "formats/ooxml/xlsxread.h"

#include "formats/unionrewrite.h"
#include "formula/compiler.h"
#include "formula/syntaxcheck.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

i32 IsDigitUnit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }
i32 DigitValue(char16_t c) { return c <= u'9' ? i32(c) - u'0' : i32(c) - 0xFF10; }

// The typed form of a stored text: "=" + the text, "[n]" replaced by the
// bracketed name of external book n, "[0]!" (the own workbook) dropped.
void RewriteFormulaText(const char16_t* text, const StrArray* externBooks, StrBuf* out) {
    StrBufAppendChar(out, u'=');
    if (text == nullptr) return;
    i32 n = i32(wcslen(text));
    i32 inString = 0;
    for (i32 i = 0; i < n; ++i) {
        char16_t c = text[i];
        if (inString) {
            StrBufAppendChar(out, c);
            if (c == u'"') inString = 0;
            continue;
        }
        if (c == u'"') {
            StrBufAppendChar(out, c);
            inString = 1;
            continue;
        }
        if (c != u'[') {
            StrBufAppendChar(out, c);
            continue;
        }
        i32 j = i + 1;
        while (j < n && IsDigitUnit(text[j])) ++j;
        if (j == i + 1 || (j < n && text[j] != u']')) {
            StrBufAppendChar(out, c); // not a book index: structured reference or text
            continue;
        }
        if (j == n) break; // digits to the end without "]": consumed, nothing to name
        i64 index = 0;
        for (i32 k = i + 1; k < j; ++k) {
            index = index * 10 + DigitValue(text[k]);
            if (index > 1 << 30) index = 1 << 30;
        }
        i = j; // at the "]"
        if (index == 0) {
            if (i + 1 < n) ++i; // the "!" of a name of the own workbook
            continue;
        }
        // An index beyond the links names no book: the brackets stay empty.
        const char16_t* path = nullptr;
        if (externBooks != nullptr && index <= externBooks->count) path = externBooks->data[index - 1];
        i32 cut = 0; // the file name after the book's folder
        for (i32 k = 0; path != nullptr && path[k] != 0; ++k)
            if (path[k] == u'\\' || path[k] == u'/') cut = k + 1;
        if (cut == 0) {
            StrBufAppendChar(out, u'[');
            if (path != nullptr) StrBufAppend(out, path);
            StrBufAppendChar(out, u']');
            continue;
        }
        // A book with a folder is written as the typed form has it, the
        // folder before the brackets and the whole prefix quoted:
        // '\folder\[Book.xlsx]Sheet'!A1.
        const i32 quoted = out->count > 1 && out->data[out->count - 1] == u'\'';
        if (!quoted) StrBufAppendChar(out, u'\'');
        auto appendQuoted = [&](const char16_t* from, i32 count) {
            for (i32 k = 0; k < count; ++k) {
                StrBufAppendChar(out, from[k]);
                if (from[k] == u'\'') StrBufAppendChar(out, u'\'');
            }
        };
        appendQuoted(path, cut);
        StrBufAppendChar(out, u'[');
        appendQuoted(path + cut, i32(wcslen(path + cut)));
        StrBufAppendChar(out, u']');
        if (quoted) continue;
        // The sheet name (or range of names) up to the "!", inside the quotes.
        while (i + 1 < n && text[i + 1] != u'!') {
            ++i;
            appendQuoted(text + i, 1);
        }
        StrBufAppendChar(out, u'\'');
    }
}

} // namespace

void BuildStringFormula(const char16_t* text, TokenArray* target) {
    i32 n = text == nullptr ? 0 : i32(wcslen(text));
    if (n > 255) n = 255;
    ByteBuf bytes{};
    ByteBufAppendByte(&bytes, tStr);
    ByteBufAppendU16(&bytes, u32(n));
    for (i32 i = 0; i < n; ++i) ByteBufAppendU16(&bytes, text[i]);
    InitTokenArray(target);
    if (bytes.count == 3 + 2 * n) SetTokenArrayBytes(target, bytes.data, bytes.count, nullptr, 0);
    ByteBufClear(&bytes, 1);
}

i32 XlsxCompileFormula(const char16_t* text, TokenArray* target, const XlsxFormulaOptions& options) {
    const i32 valueClass = options.valueClass, relative = options.relative;
    const i32 anchorRow = options.anchorRow, anchorCol = options.anchorCol;
    const StrArray* externBooks = options.externBooks;
    // Another program writes reference unions with '~'.
    StrBuf unions{};
    if (text != nullptr && wcschr(text, u'~') != nullptr) RewriteTildeUnions(text, &unions);
    StrBuf buffer{};
    RewriteFormulaText(unions.count > 0 ? StrBufCStr(&unions) : text, externBooks, &buffer);
    StrBufClear(&unions, 1);
    const char16_t* typed = StrBufCStr(&buffer);
    i32 book = CurrentBook;
    const Workbook* b = BookAt(book);
    i32 sheet = b != nullptr ? b->activeSheet : -1;
    i32 n = buffer.count;
    i32 compiled = 0;
    if (typed != nullptr && n > 1 &&
        CheckStoredFormulaSyntax({0, book, sheet, anchorRow, anchorCol, 1}, typed, 1, n) == n) {
        CompileFormula({0, book, sheet, anchorRow, anchorCol, 1}, typed, valueClass ? 'V' : 'R', target,
                       {.relative = relative,
                        .relativeRow = anchorRow,
                        .relativeColumn = anchorCol,
                        .arrayFormula = 0,
                        .addinForm = 0,
                        .storedNames = StoredNamesPrefixed,
                        .exactNumbers = 1});
        compiled = target->tokenBytes != 0;
    }
    if (!compiled) {
        BuildStringFormula(typed, target);
    }
    StrBufClear(&buffer, 1);
    return compiled;
}
