// Reference unions written with '~': see unionrewrite.h.
#include "formats/unionrewrite.h"

#include "platform/wcrt.h"

namespace {

i32 IsOperatorUnit(char16_t c) {
    return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^' || c == u'&' || c == u'=' || c == u'<' ||
           c == u'>' || c == u'%';
}

// The start of the reference operand that ends the output: the position
// after the nearest '(', separator or operator outside parentheses, quotes
// and strings, but no earlier than floor.
i32 OperandStart(const UnionRewrite* u, const StrBuf* out) {
    i32 depth = 0;
    for (i32 i = out->count - 1; i >= u->floor; --i) {
        const char16_t c = out->data[i];
        if (c == u'\'' || c == u'"') {
            // Back over a quoted sheet name or a string.
            --i;
            while (i >= u->floor && out->data[i] != c) --i;
            continue;
        }
        if (c == u')') {
            ++depth;
        } else if (c == u'(') {
            if (depth == 0) return i + 1;
            --depth;
        } else if (depth == 0 && (c == u';' || c == u',' || c == u'{' || c == u'}' || IsOperatorUnit(c))) {
            return i + 1;
        }
    }
    return u->floor;
}

// A unit that ends the operand of a union.
i32 EndsUnionOperand(const UnionRewrite* u, char16_t c) {
    return c == u')' || c == u->separator || c == u'}' || IsOperatorUnit(c);
}

// Ends the unions opened at depth or deeper before the unit c (0 at the
// end of the text).
void CloseUnions(UnionRewrite* u, i32 depth, char16_t c, StrBuf* out) {
    while (u->count > 0 && u->list[u->count - 1].depth >= depth) {
        const OpenUnion& open = u->list[--u->count];
        if (open.grouped && c == u')') continue;
        if (open.grouped) StrBufInsertChar(out, open.at, u'(');
        StrBufAppendChar(out, u')');
    }
}

i32 IsNameOrDigitUnit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'.' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

} // namespace

void UnionRewriteBegin(UnionRewrite* u, const StrBuf* out, char16_t separator) {
    *u = UnionRewrite{};
    u->floor = out->count;
    u->separator = separator;
}

void UnionRewriteBefore(UnionRewrite* u, char16_t c, StrBuf* out) {
    if (u->count > 0 && u->list[u->count - 1].depth == u->depth && EndsUnionOperand(u, c))
        CloseUnions(u, u->depth, c, out);
    if (c == u'(') ++u->depth;
    if (c == u')' && u->depth > 0) --u->depth;
}

void UnionRewriteTilde(UnionRewrite* u, StrBuf* out) {
    if (u->count == 0 || u->list[u->count - 1].depth != u->depth) {
        if (u->count == i32(sizeof u->list / sizeof u->list[0])) {
            StrBufAppendChar(out, u->separator); // nested too deep: left to the syntax check
            return;
        }
        const i32 at = OperandStart(u, out);
        // A parenthesis of a function call belongs to the function.
        const i32 grouped =
            at > u->floor && out->data[at - 1] == u'(' && !(at - 2 >= u->floor && IsNameOrDigitUnit(out->data[at - 2]));
        if (!grouped) StrBufInsertChar(out, at, u'(');
        u->list[u->count++] = OpenUnion{u->depth, at, grouped};
    }
    StrBufAppendChar(out, u->separator);
}

void UnionRewriteEnd(UnionRewrite* u, StrBuf* out) { CloseUnions(u, 0, 0, out); }

void RewriteTildeUnions(const char16_t* text, StrBuf* out) {
    if (text == nullptr) return;
    if (wcschr(text, u'~') == nullptr) {
        StrBufAppend(out, text);
        return;
    }
    UnionRewrite u;
    UnionRewriteBegin(&u, out, u',');
    for (const char16_t* p = text; *p != 0; ++p) {
        const char16_t c = *p;
        if (c == u'"' || c == u'\'' || c == u'[') {
            // A string, a quoted sheet name or a bracketed part, whole.
            const char16_t close = c == u'[' ? u']' : c;
            StrBufAppendChar(out, c);
            while (p[1] != 0) {
                ++p;
                StrBufAppendChar(out, *p);
                if (*p == close) {
                    if (close != u']' && p[1] == close) { // a doubled quote
                        ++p;
                        StrBufAppendChar(out, *p);
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        UnionRewriteBefore(&u, c, out);
        if (c == u'~')
            UnionRewriteTilde(&u, out);
        else
            StrBufAppendChar(out, c);
    }
    UnionRewriteEnd(&u, out);
}
