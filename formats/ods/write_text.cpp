// The texts the part writers of an OpenDocument save share: a formula in
// OpenFormula form, a reference as a plain address, a sheet name quoted for
// an address, and a text as its text:p paragraphs.
#include "formats/ods/odswrite.h"

#include "formula/formulatext.h"
#include "model/reftext.h"
#include "platform/wcrt.h"

// A name that needs no quotes is appended unchanged; otherwise the enclosing apostrophes are added
// here and AppendWithinQuotes supplies only what stands between them.
void OdsAppendSheetName(StrBuf* out, const char16_t* name) {
    if (!NameNeedsQuotes(name)) {
        StrBufAppend(out, name);
        return;
    }
    StrBufAppendChar(out, u'\'');
    AppendWithinQuotes(out, name);
    StrBufAppendChar(out, u'\'');
}

// The same cell serves as both the A1 and the R1C1 base, and the text comes back without a leading
// equals sign.
const char16_t* OdsFormulaText(OdsWrite* w, const TokenArray* tokens, i32 row, i32 col) {
    return FormulaToText(tokens, {.book = w->book,
                                  .baseRow = row,
                                  .baseCol = col,
                                  .r1c1Row = row,
                                  .r1c1Col = col,
                                  .flags = FormulaTextA1 | FormulaTextKeepXlfn | FormulaTextOpenDocument |
                                           FormulaTextNoEquals | FormulaTextExactNumbers});
}

// Closes a parenthesis it never opens, so the caller must already have appended the opening part
// to out.
void OdsAppendBounds(OdsWrite* w, const OdsBounds& b, StrBuf* out) {
    StrBufAppend(out, OdsFormulaText(w, b.low, b.row, b.col));
    StrBufAppendChar(out, u',');
    StrBufAppend(out, OdsFormulaText(w, b.high, b.row, b.col));
    StrBufAppendChar(out, u')');
}

// Null or empty text writes no paragraph at all. A break ends a paragraph, so "a\r\n\nb" gives
// "a", an empty one and "b", while "a\n" gives just "a".
void OdsWriteParagraphs(OdsWrite* w, const char16_t* text) {
    if (text == nullptr || text[0] == 0) return;
    ZipWriter* z = &w->zip;
    const char16_t* p = text;
    while (*p != 0) {
        PartWriteAscii(z, "<text:p>");
        while (*p != 0 && *p != u'\r' && *p != u'\n') PartWriteEscapedChar(z, *p++);
        PartWriteAscii(z, "</text:p>");
        // CR LF counts as one break. At the terminator p stays put, which ends the outer loop.
        if (*p == u'\r' && p[1] == u'\n')
            p += 2;
        else if (*p != 0)
            ++p;
    }
}

// Returns 1 only after appending an address; every return of 0 leaves out untouched.
i32 OdsAddressText(OdsWrite* w, const TokenArray* tokens, i32 allowArea, StrBuf* out) {
    if (tokens->tokenBytes == 0) return 0;
    const u8 first = TokenBaseId(tokens->bytes.data[0]);
    // The exact byte length proves the reference is the whole formula, not merely its first token.
    const i32 single =
        (tokens->tokenBytes == 9 && first == tRef3d) || (allowArea && tokens->tokenBytes == 15 && first == tArea3d);
    if (!single) return 0;
    const char16_t* text = OdsFormulaText(w, tokens, 0, 0);
    if (text == nullptr || text[0] == 0 || text[0] == u'#') return 0;
    // Dropping the brackets turns [$Sheet1.$A$1] into $Sheet1.$A$1.
    for (const char16_t* p = text; *p != 0; ++p)
        if (*p != u'[' && *p != u']') StrBufAppendChar(out, *p);
    return 1;
}
