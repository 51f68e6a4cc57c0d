// F4 while a formula is edited.
#include "grid/refcycle.h"

namespace {

constexpr i32 kMaxColumn = 16384; // XFD
constexpr i32 kMaxRow = 1048576;

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsNameChar(char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'_' || c == u'.' || c == u'\\' || c > 0x7F; }

// One part of a reference: a cell ($A$1), a column ($A) or a row ($1).
struct RefPart {
    i32 begin = 0, end = 0;
    bool hasColumn = false, hasRow = false;
    bool columnAbsolute = false, rowAbsolute = false;
    i32 columnBegin = 0, columnEnd = 0, rowBegin = 0, rowEnd = 0;
};

bool ParsePart(const char16_t* t, i32 n, i32 at, RefPart* p) {
    *p = RefPart{};
    p->begin = at;
    i32 i = at;
    bool dollar = i < n && t[i] == u'$';
    if (dollar) ++i;
    i32 letters = 0, column = 0;
    const i32 columnBegin = i;
    while (i < n && IsLetter(t[i]) && letters < 4) {
        const char16_t c = t[i] >= u'a' ? char16_t(t[i] - 32) : t[i];
        column = column * 26 + (c - u'A' + 1);
        ++letters;
        ++i;
    }
    if (letters > 0) {
        if (letters > 3 || column > kMaxColumn) return false;
        p->hasColumn = true;
        p->columnAbsolute = dollar;
        p->columnBegin = columnBegin;
        p->columnEnd = i;
        dollar = i < n && t[i] == u'$';
        if (dollar) ++i;
    }
    const i32 rowBegin = i;
    i64 row = 0;
    i32 digits = 0;
    while (i < n && IsDigit(t[i]) && digits < 8) {
        row = row * 10 + (t[i] - u'0');
        ++digits;
        ++i;
    }
    if (digits > 0) {
        if (digits > 7 || row < 1 || row > kMaxRow) return false;
        p->hasRow = true;
        p->rowAbsolute = dollar;
        p->rowBegin = rowBegin;
        p->rowEnd = i;
    } else if (dollar) {
        return false; // "$A$" is no reference
    }
    p->end = i;
    return p->hasColumn || p->hasRow;
}

struct Ref {
    RefPart parts[2];
    i32 count = 0;
    i32 begin = 0, end = 0;
};

// A reference starting at i: a cell, a cell range, a column range or a row
// range, not followed by more of a name or by an opening parenthesis.
bool ParseRef(const char16_t* t, i32 n, i32 i, Ref* r) {
    *r = Ref{};
    if (!ParsePart(t, n, i, &r->parts[0])) return false;
    r->count = 1;
    i32 e = r->parts[0].end;
    if (e < n && t[e] == u':' && ParsePart(t, n, e + 1, &r->parts[1])) {
        const RefPart& a = r->parts[0];
        const RefPart& b = r->parts[1];
        if (a.hasColumn == b.hasColumn && a.hasRow == b.hasRow) {
            r->count = 2;
            e = b.end;
        }
    }
    const RefPart& a = r->parts[0];
    // A lone column or row is a name or a number, not a reference.
    if (r->count == 1 && !(a.hasColumn && a.hasRow)) return false;
    if (e < n && (IsNameChar(t[e]) || t[e] == u'(' || t[e] == u'!' || t[e] == u'$')) return false;
    r->begin = i;
    r->end = e;
    return true;
}

// The form index of a cell part: 0 A1, 1 $A$1, 2 A$1, 3 $A1.
i32 FormOf(const RefPart& p) {
    if (p.columnAbsolute && p.rowAbsolute) return 1;
    if (p.rowAbsolute) return 2;
    if (p.columnAbsolute) return 3;
    return 0;
}

void AppendPart(StrBuf* out, const char16_t* t, const RefPart& p, bool columnAbsolute, bool rowAbsolute) {
    if (p.hasColumn) {
        if (columnAbsolute) StrBufAppendChar(out, u'$');
        StrBufAppendN(out, t + p.columnBegin, p.columnEnd - p.columnBegin);
    }
    if (p.hasRow) {
        if (rowAbsolute) StrBufAppendChar(out, u'$');
        StrBufAppendN(out, t + p.rowBegin, p.rowEnd - p.rowBegin);
    }
}

void AppendNextForm(StrBuf* out, const char16_t* t, const Ref& r) {
    const RefPart& first = r.parts[0];
    bool columnAbsolute = false, rowAbsolute = false;
    if (first.hasColumn && first.hasRow) {
        const i32 next = (FormOf(first) + 1) % 4;
        columnAbsolute = next == 1 || next == 3;
        rowAbsolute = next == 1 || next == 2;
    } else {
        const bool absolute = first.hasColumn ? first.columnAbsolute : first.rowAbsolute;
        columnAbsolute = rowAbsolute = !absolute;
    }
    for (i32 k = 0; k < r.count; ++k) {
        if (k > 0) StrBufAppendChar(out, u':');
        AppendPart(out, t, r.parts[k], columnAbsolute, rowAbsolute);
    }
}

} // namespace

i32 CycleReferenceForms(const char16_t* text, i32 length, i32 start, i32 end, StrBuf* out, CycledSpans* spans) {
    if (text == nullptr || length <= 0 || out == nullptr) return 0;
    if (start > end) {
        const i32 t = start;
        start = end;
        end = t;
    }
    StrBufTruncate(out, 0);
    i32 copied = 0, changes = 0;
    i32 i = 0;
    while (i < length) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\'') {
            // A text constant or a quoted sheet name: skip to its closing
            // quote (a doubled quote stays inside).
            i32 j = i + 1;
            while (j < length) {
                if (text[j] == c) {
                    if (j + 1 < length && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            continue;
        }
        const bool boundary = i == 0 || !IsNameChar(text[i - 1]);
        Ref r;
        if ((c == u'$' || IsLetter(c) || IsDigit(c)) && boundary && ParseRef(text, length, i, &r)) {
            const bool touched = start == end ? (r.begin <= start && start <= r.end) : (r.begin < end && r.end > start);
            if (touched) {
                StrBufAppendN(out, text + copied, r.begin - copied);
                if (changes == 0) {
                    spans->replacedStart = r.begin;
                    spans->changedStart = out->count;
                }
                AppendNextForm(out, text, r);
                spans->replacedEnd = r.end;
                spans->changedEnd = out->count;
                copied = r.end;
                ++changes;
            }
            i = r.end;
            continue;
        }
        if (IsNameChar(c)) {
            // The rest of a name or a number holds no reference.
            while (i < length && IsNameChar(text[i])) ++i;
            continue;
        }
        ++i;
    }
    if (changes == 0) return 0;
    StrBufAppendN(out, text + copied, length - copied);
    return 1;
}
