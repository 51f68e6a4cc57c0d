// OpenFormula text turned into the program's formula syntax and compiled.
//
// OpenDocument writes references in brackets with a period between sheet
// and cell ([.A1], [Sheet2.B3:.C4]), ';' between arguments, '!' for the
// intersection and '~' for the union.  A character state machine rewrites
// a span of such text (the states are numbered as in the table below); the
// result is compiled with ';' as the list separator, in English, for the
// sheet being read.  Text the compiler's syntax check refuses becomes a
// string constant, so the cell shows what it could not understand.
//
//   0 outside references       1 inside a quoted name   2 inside a string
//   3 start of a reference     4 inside a sheet name    5 cell part
//   6 inside a quoted sheet    7 after '$' outside      8 inside a $$name
//   9 after '.' outside       10 after ".$"
#include "formats/ods/odsread.h"

#include "formats/unionrewrite.h"
#include "formula/compiler.h"
#include "foundation/locale.h"
#include "model/cellinput.h"
#include "model/qualifiedref.h"
#include "model/valuewords.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

i32 NameChar(char16_t c) { return IsNameStartChar(c); }

// The length of the error literal (#DIV/0!, #N/A ...) that starts at
// text[i], 0 when none does: its '!' or '?' is part of it, no operator.
i32 ErrorLiteralAt(const char16_t* text, i32 i, i32 end) {
    for (i32 k = 0; k < i32(ErrGettingData); ++k) {
        const char16_t* literal = ErrorTexts[k];
        i32 n = 0;
        while (literal[n] != 0 && i + n < end && towupper(text[i + n]) == literal[n]) ++n;
        if (literal[n] == 0) return n;
    }
    return 0;
}

// The length of a producer's prefix of a function name at text[i]:
// "COM." or "ORG.", a word and a period, then the name and its
// parenthesis, where the written text so far does not end in a name
// character.  OpenFormula writes functions of other producers so, the
// newer ones of the common set among them; the name after it is the
// program's own.  0 when there is none.
i32 ProducerPrefixAt(const char16_t* text, i32 i, i32 end, const StrBuf* out) {
    if (end - i < 6 || (out->count > 0 && (NameChar(out->data[out->count - 1]) || out->data[out->count - 1] == u'.')))
        return 0;
    const char16_t a = towupper(text[i]), b = towupper(text[i + 1]), c = towupper(text[i + 2]);
    if (!((a == u'C' && b == u'O' && c == u'M') || (a == u'O' && b == u'R' && c == u'G')) || text[i + 3] != u'.')
        return 0;
    i32 k = i + 4;
    while (k < end && ((text[k] >= u'A' && text[k] <= u'Z') || (text[k] >= u'a' && text[k] <= u'z'))) ++k;
    if (k == i + 4 || k >= end || text[k] != u'.') return 0;
    i32 name = k + 1;
    if (name >= end || !NameChar(text[name])) return 0;
    i32 after = name;
    while (after < end && (NameChar(text[after]) || text[after] == u'.' || (text[after] >= u'0' && text[after] <= u'9')))
        ++after;
    return after < end && text[after] == u'(' ? name - i : 0;
}

// 1 when the sheet of that name (exactly) is made already.
i32 SheetMade(const Workbook* book, const char16_t* name, i32 length) {
    for (i32 i = 0; book != nullptr && i < book->sheets.count; ++i) {
        const char16_t* s = book->sheets.data[i]->name;
        if (s != nullptr && i32(wcslen(s)) == length && wcsncmp(s, name, size_t(length)) == 0) return 1;
    }
    return 0;
}

// 1 when every sheet qualifier of the typed formula ('name'! or name!)
// names a sheet made already; any '!' it cannot place counts as naming one
// still to come.
i32 QualifiersMade(const Workbook* book, const char16_t* typed) {
    StrBuf name{};
    i32 ok = 1, runStart = -1;
    for (i32 i = 0; ok && typed[i] != 0; ++i) {
        const char16_t c = typed[i];
        if (c == u'"') {
            while (typed[i + 1] != 0 && typed[i + 1] != u'"') ++i;
            if (typed[i + 1] != 0) ++i;
            runStart = -1;
        } else if (c == u'\'') {
            StrBufClear(&name, 0);
            ++i;
            for (; typed[i] != 0; ++i) {
                if (typed[i] == u'\'' && typed[i + 1] == u'\'') {
                    StrBufAppendChar(&name, u'\'');
                    ++i;
                } else if (typed[i] == u'\'') {
                    break;
                } else {
                    StrBufAppendChar(&name, typed[i]);
                }
            }
            if (typed[i] == 0) break;
            if (typed[i + 1] == u'!') {
                ok = SheetMade(book, name.data, name.count);
                ++i;
            }
            runStart = -1;
        } else if (c == u'!') {
            ok = runStart >= 0 && SheetMade(book, typed + runStart, i - runStart);
            runStart = -1;
        } else if (c == u' ' || c == u'(' || c == u')' || c == u',' || c == u';' || c == u'=' || c == u'+' ||
                   c == u'-' || c == u'*' || c == u'/' || c == u'^' || c == u'&' || c == u'<' || c == u'>' ||
                   c == u'{' || c == u'}' || c == u'%') {
            runStart = -1;
        } else if (runStart < 0) {
            runStart = i;
        }
    }
    StrBufClear(&name, 1);
    return ok;
}

} // namespace

void OdsRewriteFormula(const char16_t* text, i32 start, i32 end, const OdsFormulaRequest& q, StrBuf* out) {
    if (q.addEquals) StrBufAppendChar(out, u'=');
    if (!q.rewrite) {
        StrBufAppendN(out, text + start, end - start);
        return;
    }
    i32 state = q.startInReference ? 3 : 0;
    // Inside an inline array ';' parts the elements of a row and '|' the
    // rows; the program's syntax, with ';' as list separator, writes them
    // '\\' and ';'.
    i32 inArray = 0;
    // The union ~ becomes the list separator inside parentheses of its own.
    UnionRewrite unions;
    UnionRewriteBegin(&unions, out, u';');
    for (i32 i = start; i < end; ++i) {
        char16_t c = text[i];
        if (state == 0) UnionRewriteBefore(&unions, c, out);
        switch (state) {
            case 0:
                switch (c) {
                    case u'[': state = 3; break;
                    case u'.': state = 9; break;
                    case u'\'':
                        StrBufAppendChar(out, c);
                        state = 1;
                        break;
                    case u'"':
                        StrBufAppendChar(out, c);
                        state = 2;
                        break;
                    case u'$': state = 7; break;
                    case u'#': {
                        const i32 n = ErrorLiteralAt(text, i, end);
                        StrBufAppendN(out, text + i, n > 0 ? n : 1);
                        if (n > 0) i += n - 1;
                        break;
                    }
                    case u'!': StrBufAppendChar(out, u' '); break;
                    case u'~': UnionRewriteTilde(&unions, out); break;
                    case u'{':
                    case u'}':
                        inArray = c == u'{';
                        StrBufAppendChar(out, c);
                        break;
                    case u';': StrBufAppendChar(out, inArray ? u'\\' : c); break;
                    case u'|': StrBufAppendChar(out, inArray ? u';' : c); break;
                    case u' ':
                        // A blank between two name characters is part of a name.
                        if (out->count > 0 && NameChar(out->data[out->count - 1]) && i + 1 < end &&
                            NameChar(text[i + 1]))
                            StrBufAppendChar(out, u'_');
                        break;
                    default: {
                        const i32 prefix = ProducerPrefixAt(text, i, end, out);
                        if (prefix > 0) {
                            i += prefix - 1;
                            break;
                        }
                        StrBufAppendChar(out, c);
                        break;
                    }
                }
                break;
            case 1:
                StrBufAppendChar(out, c);
                if (c == u'\'') state = 0;
                break;
            case 2:
                StrBufAppendChar(out, c);
                if (c == u'"') state = 0;
                break;
            case 3:
                if (c == u'$') {
                    StrBufAppendChar(out, u'\'');
                    state = 4;
                } else if (c == u'\'') {
                    StrBufAppendChar(out, u'\'');
                    state = 6;
                } else if (c == u'.') {
                    state = 5;
                } else {
                    StrBufAppendChar(out, u'\'');
                    StrBufAppendChar(out, c);
                    state = 4;
                }
                break;
            case 4:
                if (c == u'.') {
                    StrBufAppend(out, u"'!");
                    state = 5;
                } else if (c != u'\'') {
                    StrBufAppendChar(out, c);
                }
                break;
            case 5:
                if (c == u':') {
                    StrBufAppendChar(out, c);
                    state = 3;
                } else if (c == u']') {
                    state = 0;
                } else {
                    StrBufAppendChar(out, c);
                }
                break;
            case 6:
                if (c == u'\'') {
                    // A doubled quote inside the name stands for one quote.
                    if (i + 1 < end && text[i + 1] == u'\'') {
                        StrBufAppend(out, u"''");
                        ++i;
                        break;
                    }
                    StrBufAppend(out, u"'!");
                    state = 3;
                } else {
                    StrBufAppendChar(out, c);
                }
                break;
            case 7:
                if (c == u'$') {
                    state = 8;
                } else {
                    StrBufAppendChar(out, u'$');
                    StrBufAppendChar(out, c);
                    state = 0;
                }
                break;
            case 8:
                if (c == u' ') {
                    StrBufAppendChar(out, u'_');
                } else {
                    StrBufAppendChar(out, c);
                    if (!NameChar(c)) state = 0;
                }
                break;
            case 9:
                if (c == u'$') {
                    state = 10;
                } else {
                    StrBufAppendChar(out, u'.');
                    StrBufAppendChar(out, c);
                    state = 0;
                }
                break;
            case 10:
                if (c == u'$') {
                    StrBufAppendChar(out, u'!');
                    state = 8;
                } else {
                    StrBufAppend(out, u".$");
                    StrBufAppendChar(out, c);
                    state = 0;
                }
                break;
            default: break;
        }
    }
    UnionRewriteEnd(&unions, out);
}

void OdsStringFormula(const char16_t* text, TokenArray* tokens) {
    i32 n = text == nullptr ? 0 : i32(wcslen(text));
    if (n > 255) n = 255;
    ByteBuf bytes{};
    ByteBufAppendByte(&bytes, 0x17); // a string constant
    ByteBufAppendU16(&bytes, u32(n));
    for (i32 i = 0; i < n; ++i) ByteBufAppendU16(&bytes, text[i]);
    InitTokenArray(tokens);
    if (bytes.count == 3 + 2 * n) SetTokenArrayBytes(tokens, bytes.data, bytes.count, nullptr, 0);
    ByteBufClear(&bytes, 1);
}

void OdsParseFormulaText(OdsRead* rd, const char16_t* text, i32 start, i32 end, TokenArray* tokens,
                         const OdsFormulaRequest& q) {
    InitTokenArray(tokens);
    if (text == nullptr || end <= start) return;
    StrBuf buffer{};
    StrBufReserve(&buffer, end - start + 2);
    OdsRewriteFormula(text, start, end, q, &buffer);
    const char16_t* typed = StrBufCStr(&buffer);
    if (rd->onePass) {
        // What a sheet still to come could change is left for the read in
        // two passes.
        const Workbook* book = BookAt(rd->book);
        if (book != nullptr && rd->sheet >= book->sheets.count && rd->sheet < rd->firstUnmadeCompiled)
            rd->firstUnmadeCompiled = rd->sheet;
        if (!QualifiersMade(book, typed)) rd->laterSheetNamed = 1;
    }
    ListSeparator = q.rewrite ? u';' : u',';
    const FormulaSite site{0, rd->book, rd->sheet, q.baseRow, q.baseColumn, 1};
    i32 kind = ParseCellInput(site, typed);
    if (kind == CellInputFormula)
        CompileFormula(site, typed, q.asValue ? 'V' : 'R', tokens,
                       {.relative = q.relative,
                        .relativeRow = q.baseRow,
                        .relativeColumn = q.baseColumn,
                        .arrayFormula = 0,
                        .addinForm = 0,
                        .storedNames = StoredNamesEnglishText,
                        .exactNumbers = 1});
    else if (typed != nullptr && typed[0] == u'=')
        OdsStringFormula(typed, tokens);
    StrBufClear(&buffer, 1);
}

i32 OdsCompileCellFormula(OdsRead* rd, const char16_t* formula, i32 row, i32 col, TokenArray* tokens) {
    if (formula == nullptr) return 0;
    i32 skip = 0, rewrite = 1;
    if (wcsncmp(formula, u"of:=", 4) == 0)
        skip = 3;
    else if (wcsncmp(formula, u"oooc:=", 6) == 0)
        skip = 5;
    else if (wcsncmp(formula, u"msoxl:=", 7) == 0)
        skip = 6, rewrite = 0;
    else
        return 0;
    OdsFormulaRequest q{.asValue = 1, .baseRow = row, .baseColumn = col, .rewrite = rewrite};
    OdsParseFormulaText(rd, formula, skip, i32(wcslen(formula)), tokens, q);
    return 1;
}

void OdsCompileAddress(OdsRead* rd, const char16_t* address, TokenArray* tokens) {
    OdsFormulaRequest q{.addEquals = 1, .rewrite = 1, .startInReference = 1};
    OdsParseFormulaText(rd, address, 0, address != nullptr ? i32(wcslen(address)) : 0, tokens, q);
}
