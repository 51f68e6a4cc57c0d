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
#include "formula/catalogue.h"
#include "formula/compiler.h"
#include "formula/openformula.h"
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

// The file's arguments of the call whose '(' stands at open: where each
// begins and ends, and the ')' that closes the call.  Strings, quoted
// names, references and inline arrays are passed over whole.
constexpr i32 kMaxRewrittenArguments = 8;
struct CallArguments {
    i32 count;
    i32 from[kMaxRewrittenArguments], to[kMaxRewrittenArguments];
    i32 close;
};

// 0 when the call is not closed before end or has more arguments than a
// rewritten one may.
i32 ReadCallArguments(const char16_t* text, i32 open, i32 end, CallArguments* a) {
    a->count = 0;
    i32 depth = 0, begin = open + 1, blank = 1;
    for (i32 i = open + 1; i < end; ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\'' || c == u'[') {
            const char16_t closing = c == u'[' ? u']' : c;
            ++i;
            while (i < end && text[i] != closing) ++i;
            if (i >= end) return 0;
            blank = 0;
        } else if (c == u'(' || c == u'{') {
            ++depth;
        } else if ((c == u')' || c == u'}') && depth > 0) {
            --depth;
        } else if (c == u')' || (c == u';' && depth == 0)) {
            if (c == u';' || !blank || a->count > 0) {
                if (a->count == kMaxRewrittenArguments) return 0;
                a->from[a->count] = begin;
                a->to[a->count] = i;
                ++a->count;
            }
            if (c == u')') {
                a->close = i;
                return 1;
            }
            begin = i + 1;
            continue;
        }
        if (c != u' ') blank = 0;
    }
    return 0;
}

i32 SameNameIgnoringCase(const char16_t* a, const char16_t* text, i32 start, i32 end) {
    i32 n = 0;
    for (; a[n] != 0 && start + n < end; ++n)
        if (towupper(text[start + n]) != a[n]) return 0;
    return a[n] == 0 && start + n == end;
}

// Whether the argument is a number constant other than 0, or TRUE().
i32 ModeArgumentSet(const char16_t* text, i32 from, i32 to) {
    while (from < to && text[from] == u' ') ++from;
    while (to > from && text[to - 1] == u' ') --to;
    if (SameNameIgnoringCase(u"TRUE()", text, from, to) || SameNameIgnoringCase(u"TRUE", text, from, to)) return 1;
    i32 nonzero = 0;
    for (i32 i = from; i < to; ++i) {
        const char16_t c = text[i];
        if (c == u'e' || c == u'E') break;
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+')) return 0;
        if (c >= u'1' && c <= u'9') nonzero = 1;
    }
    return nonzero;
}

i32 RowApplies(const OpenFormulaName* row, const char16_t* text, const CallArguments& a) {
    if (a.count < row->minArguments || a.count > row->maxArguments) return 0;
    return row->when != OpenFormulaModeSet || (a.count >= 3 && ModeArgumentSet(text, a.from[2], a.to[2]));
}

// The catalogue's English name of a function, as it stands in the file.
i32 IsCatalogueName(const char16_t* text, i32 start, i32 end) {
    char16_t name[64];
    if (end - start >= 64) return 0;
    for (i32 i = start; i < end; ++i) name[i - start] = towupper(text[i]);
    name[end - start] = 0;
    return FindFunctionByName(0, name) >= 0 || FindAddinFunctionByName(0, name) >= 0 ||
           FindNewerFunctionByName(0, name) >= 0;
}

// Where the name after a producer's prefix begins ("COM." or "ORG.", a word
// and a period), or start when there is none.
i32 AfterProducerPrefix(const char16_t* text, i32 start, i32 end) {
    if (end - start < 6 || text[start + 3] != u'.') return start;
    const char16_t a = towupper(text[start]), b = towupper(text[start + 1]), c = towupper(text[start + 2]);
    if (!((a == u'C' && b == u'O' && c == u'M') || (a == u'O' && b == u'R' && c == u'G'))) return start;
    i32 k = start + 4;
    while (k < end && ((text[k] >= u'A' && text[k] <= u'Z') || (text[k] >= u'a' && text[k] <= u'z'))) ++k;
    return k > start + 4 && k + 1 < end && text[k] == u'.' ? k + 1 : start;
}

constexpr i32 kMaxRewriteDepth = 32;
void RewriteSpan(const char16_t* text, i32 start, i32 end, const OdsFormulaRequest& q, StrBuf* out, i32 depth);

// The program's arguments of a row from the file's (the row's items).
void AppendRowArguments(const OpenFormulaName* row, const char16_t* text, const CallArguments& a, StrBuf* out,
                        i32 depth) {
    const OdsFormulaRequest inner{.rewrite = 1};
    StrBufAppendChar(out, u'(');
    const char16_t* p = row->arguments;
    for (i32 item = 0; *p != 0; ++item) {
        const char16_t* stop = p;
        while (*stop != 0 && *stop != u';') ++stop;
        if (*p == u'#') {
            const i32 n = p[1] - u'1';
            const char16_t mark = p + 2 < stop ? p[2] : 0;
            if (n >= a.count && mark == u'?') break;
            if (item > 0) StrBufAppendChar(out, u';');
            if (n < a.count)
                RewriteSpan(text, a.from[n], a.to[n], inner, out, depth + 1);
            else if (mark == u'=')
                StrBufAppendN(out, p + 3, i32(stop - p - 3));
        } else {
            if (item > 0) StrBufAppendChar(out, u';');
            StrBufAppendN(out, p, i32(stop - p));
        }
        p = *stop == u';' ? stop + 1 : stop;
    }
    StrBufAppendChar(out, u')');
}

// A function name at text[i] as the program names it, through the table of
// OpenDocument names: its arguments too when the row changes them.  The
// units of the source taken, 0 when text[i] starts no call of a name the
// table or the catalogue knows (the text is then copied as it stands).
i32 RewriteFunctionName(const char16_t* text, i32 i, i32 end, StrBuf* out, i32 depth) {
    if (out->count > 0 && (NameChar(out->data[out->count - 1]) || out->data[out->count - 1] == u'.')) return 0;
    if (!((text[i] >= u'A' && text[i] <= u'Z') || (text[i] >= u'a' && text[i] <= u'z'))) return 0;
    i32 k = i;
    while (k < end && (NameChar(text[k]) || text[k] == u'.' || (text[k] >= u'0' && text[k] <= u'9'))) ++k;
    if (k >= end || text[k] != u'(') return 0;
    CallArguments a{};
    i32 argumentsRead = -1;
    for (i32 r = 0; r < OpenFormulaNameCount; ++r) {
        const OpenFormulaName* row = &OpenFormulaNames[r];
        if (!SameNameIgnoringCase(row->name, text, i, k)) continue;
        const i32 counted = row->arguments != nullptr || row->minArguments > 0 || row->maxArguments < 255 ||
                            row->when != OpenFormulaAlways;
        if (counted && argumentsRead < 0) argumentsRead = ReadCallArguments(text, k, end, &a);
        if (counted && (argumentsRead == 0 || !RowApplies(row, text, a))) continue;
        const char16_t* target = OpenFormulaTargetName(row);
        // Calls nested deeper than any formula a user writes keep their
        // name rather than be rewritten without end.
        if (target == nullptr || (row->arguments != nullptr && depth >= kMaxRewriteDepth)) continue;
        StrBufAppend(out, target);
        if (row->arguments == nullptr) return k - i;
        AppendRowArguments(row, text, a, out, depth);
        return a.close + 1 - i;
    }
    // Another producer's prefix before a catalogue name goes; before any
    // other name it stays, so that the call shows as the unknown function
    // it is.
    const i32 name = AfterProducerPrefix(text, i, k);
    if (name == i || !IsCatalogueName(text, name, k)) return 0;
    StrBufAppendN(out, text + name, k - name);
    return k - i;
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

namespace {

i32 WordChar(char16_t c) { return IsNameStartChar(c) || (c >= u'0' && c <= u'9'); }

// 1 when the period at text[dot] stands between a sheet and a name of it:
// what out ends with is a quoted name, or a word that is a sheet of the
// workbook, and a word follows that no '(' or '.' makes a call or more.  A
// word that is no sheet yet is noted as one that may be still to come.
i32 SheetQualifiesName(const char16_t* text, i32 dot, i32 end, const StrBuf* out, const OdsFormulaRequest& q) {
    i32 after = dot + 1;
    if (after >= end || !IsNameStartChar(text[after])) return 0;
    while (after < end && WordChar(text[after])) ++after;
    i32 next = after;
    while (next < end && text[next] == u' ') ++next;
    if (next < end && (text[next] == u'(' || text[next] == u'.' || text[next] == u'[')) return 0;
    const i32 n = out->count;
    if (n >= 2 && out->data[n - 1] == u'\'') return 1;
    i32 from = n;
    while (from > 0 && WordChar(out->data[from - 1])) --from;
    if (from == n || !IsNameStartChar(out->data[from])) return 0;
    if (from > 0 && (out->data[from - 1] == u'$' || out->data[from - 1] == u'.' || out->data[from - 1] == u'!'))
        return 0;
    if (q.book == nullptr) return 0;
    if (SheetMade(q.book, out->data + from, n - from)) return 1;
    if (q.laterSheet != nullptr) *q.laterSheet = 1;
    return 0;
}

void RewriteSpan(const char16_t* text, i32 start, i32 end, const OdsFormulaRequest& q, StrBuf* out, i32 depth) {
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
                    case u'.':
                        // Sheet.Name names the sheet's own name.
                        if (SheetQualifiesName(text, i, end, out, q))
                            StrBufAppendChar(out, u'!');
                        else
                            state = 9;
                        break;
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
                        const i32 taken = RewriteFunctionName(text, i, end, out, depth);
                        if (taken > 0) {
                            i += taken - 1;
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

} // namespace

void OdsRewriteFormula(const char16_t* text, i32 start, i32 end, const OdsFormulaRequest& q, StrBuf* out) {
    RewriteSpan(text, start, end, q, out, 0);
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
    i32 laterSheet = 0;
    OdsFormulaRequest withSheets = q;
    withSheets.book = BookAt(rd->book);
    withSheets.laterSheet = &laterSheet;
    OdsRewriteFormula(text, start, end, withSheets, &buffer);
    const char16_t* typed = StrBufCStr(&buffer);
    if (rd->onePass) {
        // What a sheet still to come could change is left for the read in
        // two passes.
        const Workbook* book = BookAt(rd->book);
        if (laterSheet) rd->laterSheetNamed = 1;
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
