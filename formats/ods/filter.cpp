// The criteria of an AutoFilter as a database range's table:filter: its
// conditions, one per criterion of a column, by the column's place in the
// range; two criteria of one column in a filter-or or filter-and of their
// own, the columns joined by a filter-and.
#include "formats/ods/odsread.h"
#include "formats/ods/odswrite.h"

#include "model/filterstate.h"
#include "model/lexer_number.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// The kinds and comparison operators of a FilterCriterion.
constexpr u32 kCompare = 6, kBlanks = 12, kNonBlanks = 14;
constexpr u32 kEqual = 2, kNotEqual = 5;

// The file's operators of comparisons, by the criterion's operator 1..6.
const char16_t* const kComparisons[7] = {u"", u"<", u"=", u"<=", u">", u"!=", u">="};

// A text criterion whose only wildcards are a leading or a trailing "*"
// (or both), which the file says with an operator of its own; the
// operator for "=" and for "<>".
struct PatternOperator {
    i32 leading, trailing;
    const char16_t* equal;
    const char16_t* notEqual;
};
constexpr PatternOperator kPatterns[] = {
    {1, 1, u"contains", u"does-not-contain"},
    {0, 1, u"begins-with", u"does-not-begin-with"},
    {1, 0, u"ends-with", u"does-not-end-with"},
};

// 1 when the text holds a wildcard ("*", "?" or the escape "~").
i32 HasWildcard(const char16_t* t, i32 from, i32 to) {
    for (i32 i = from; i < to; ++i)
        if (t[i] == u'*' || t[i] == u'?' || t[i] == u'~') return 1;
    return 0;
}

// The pattern a text criterion has, or -1 when it has none the file's
// operators say (no wildcard at all, or one inside the text).
i32 PatternOf(const FilterCriterion* c, i32* from, i32* to) {
    const char16_t* t = c->text;
    if (c->kind != kCompare || (c->op != kEqual && c->op != kNotEqual) || t == nullptr) return -1;
    const i32 n = i32(wcslen(t));
    const i32 leading = n > 0 && t[0] == u'*';
    const i32 trailing = n > 1 && t[n - 1] == u'*' && t[n - 2] != u'~';
    *from = leading, *to = n - trailing;
    if ((!leading && !trailing) || *from >= *to || HasWildcard(t, *from, *to)) return -1;
    for (i32 k = 0; k < i32(sizeof kPatterns / sizeof kPatterns[0]); ++k)
        if (kPatterns[k].leading == leading && kPatterns[k].trailing == trailing) return k;
    return -1;
}

// No data type is written: the files' default (text) is how others write a
// number's condition too, and a reader of others that meets a number kind
// with its value keeps no value.
void WriteCondition(ZipWriter* z, i32 field, const char16_t* op, const char16_t* value) {
    PartWriteAscii(z, "<table:filter-condition");
    PartWriteAttrInt(z, "table:field-number", field);
    PartWriteAttrText(z, "table:value", value);
    PartWriteAttrText(z, "table:operator", op);
    PartWriteAscii(z, "/>");
}

void WriteCriterion(ZipWriter* z, i32 field, const FilterCriterion* c) {
    if (c->kind == kBlanks || c->kind == kNonBlanks) {
        WriteCondition(z, field, c->kind == kBlanks ? u"empty" : u"!empty", u"");
        return;
    }
    i32 from = 0, to = 0;
    const i32 pattern = PatternOf(c, &from, &to);
    if (pattern >= 0) {
        StrBuf value{};
        StrBufAppendN(&value, c->text + from, to - from);
        WriteCondition(z, field, c->op == kEqual ? kPatterns[pattern].equal : kPatterns[pattern].notEqual,
                       StrBufCStr(&value));
        StrBufClear(&value, 1);
        return;
    }
    WriteCondition(z, field, kComparisons[c->op <= 6 ? c->op : 0], c->text != nullptr ? c->text : u"");
}

void WriteColumn(ZipWriter* z, i32 field, const AutoFilterColumn* f) {
    if (f->topMode) {
        const char16_t* op = f->top ? (f->percent ? u"top percent" : u"top values")
                                    : (f->percent ? u"bottom percent" : u"bottom values");
        StrBuf count{};
        StrBufAppendInt(&count, f->count);
        WriteCondition(z, field, op, StrBufCStr(&count));
        StrBufClear(&count, 1);
        return;
    }
    const i32 two = f->condition2.kind != 0;
    if (two) PartWriteAscii(z, f->orJoin ? "<table:filter-or>" : "<table:filter-and>");
    WriteCriterion(z, field, &f->condition1);
    if (two) {
        WriteCriterion(z, field, &f->condition2);
        PartWriteAscii(z, f->orJoin ? "</table:filter-or>" : "</table:filter-and>");
    }
}

i32 ColumnFilters(const AutoFilterColumn* f) { return f->topMode || f->condition1.kind != 0; }

// Where a filter's conditions go: the column of the range, its next free
// criterion and how the group the condition stands in joins.
struct FilterReading {
    OdsRead* rd;
    SheetGrid* g;
    i32 lost;
};

void SetCriterionText(FilterCriterion* c, const char16_t* text) {
    FreeBlock(&c->text);
    SetWideString(&c->text, text);
}

// One condition (or one item of its set) into its column; 0 when the
// column has no room or the operator is not one the program filters by.
i32 AddCondition(FilterReading* fr, i32 field, const char16_t* op, const char16_t* value, i32 orJoin) {
    if (field < 0 || field >= fr->g->filterColumns.count || op == nullptr) return 0;
    AutoFilterColumn* f = fr->g->filterColumns.data[field];
    if (f->topMode) return 0;
    FilterCriterion* c = f->condition1.kind == 0 ? &f->condition1 : f->condition2.kind == 0 ? &f->condition2 : nullptr;
    if (c == nullptr) return 0;
    const char16_t* text = value != nullptr ? value : u"";
    static const struct {
        const char16_t* name;
        u32 mode; // 1 top, 2 bottom; 4 with percent
    } kTops[] = {{u"top values", 1}, {u"bottom values", 2}, {u"top percent", 5}, {u"bottom percent", 6}};
    for (const auto& t : kTops) {
        if (wcscmp(op, t.name) != 0) continue;
        if (c != &f->condition1) return 0;
        f->topMode = 1;
        f->top = (t.mode & 1) != 0;
        f->percent = (t.mode & 4) != 0;
        f->count = i32(XmlParseNumber(text));
        return 1;
    }
    if (wcscmp(op, u"empty") == 0 || wcscmp(op, u"!empty") == 0) {
        c->kind = op[0] == u'!' ? kNonBlanks : kBlanks;
    } else {
        u32 code = 0;
        for (u32 k = 1; k <= 6 && code == 0; ++k)
            if (wcscmp(op, kComparisons[k]) == 0) code = k;
        StrBuf pattern{};
        for (i32 k = 0; code == 0 && k < i32(sizeof kPatterns / sizeof kPatterns[0]); ++k) {
            const PatternOperator& p = kPatterns[k];
            if (wcscmp(op, p.equal) != 0 && wcscmp(op, p.notEqual) != 0) continue;
            code = wcscmp(op, p.equal) == 0 ? kEqual : kNotEqual;
            if (p.leading) StrBufAppendChar(&pattern, u'*');
            StrBufAppend(&pattern, text);
            if (p.trailing) StrBufAppendChar(&pattern, u'*');
        }
        if (code == 0) return 0;
        c->kind = kCompare;
        c->op = code;
        SetCriterionText(c, pattern.count > 0 ? StrBufCStr(&pattern) : text);
        StrBufClear(&pattern, 1);
    }
    if (c == &f->condition2) f->orJoin = u32(orJoin);
    return 1;
}

// A filter-condition element: its items, when it has a set of them, each a
// criterion of the column joined by "or".
void ReadCondition(FilterReading* fr, i32 orJoin) {
    XmlReader* r = fr->rd->xml;
    const char16_t* fieldText = OdsAttr(r, u"field-number");
    const i32 field = fieldText != nullptr ? XmlParseInt(fieldText) : -1;
    StrBuf op{}, value{};
    StrBufAppend(&op, OdsAttr(r, u"operator"));
    StrBufAppend(&value, OdsAttr(r, u"value"));
    i32 items = 0;
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"filter-condition")) break;
        if (kind != XmlKindStartTag || !OdsNameIs(XmlNodeName(r), u"filter-set-item")) continue;
        if (!AddCondition(fr, field, StrBufCStr(&op), OdsAttr(r, u"value"), 1)) fr->lost = 1;
        ++items;
    }
    if (items == 0 && !AddCondition(fr, field, StrBufCStr(&op), StrBufCStr(&value), orJoin)) fr->lost = 1;
    StrBufClear(&op, 1);
    StrBufClear(&value, 1);
}

} // namespace

void OdsWriteFilter(ZipWriter* z, const SheetGrid* g) {
    i32 active = 0;
    for (i32 i = 0; i < g->filterColumns.count; ++i) active += ColumnFilters(g->filterColumns.data[i]);
    PartWriteAscii(z, "<table:filter>");
    if (active > 1) PartWriteAscii(z, "<table:filter-and>");
    for (i32 i = 0; i < g->filterColumns.count; ++i)
        if (ColumnFilters(g->filterColumns.data[i])) WriteColumn(z, i, g->filterColumns.data[i]);
    if (active > 1) PartWriteAscii(z, "</table:filter-and>");
    PartWriteAscii(z, "</table:filter>");
}

i32 OdsFilterHeld(const SheetGrid* g) {
    for (i32 i = 0; i < g->filterColumns.count; ++i) {
        const AutoFilterColumn* f = g->filterColumns.data[i];
        if (f->topMode) continue;
        for (const FilterCriterion* c : {&f->condition1, &f->condition2}) {
            i32 from = 0, to = 0;
            // A wildcard the file's operators cannot say is matched as text.
            if (c->kind == kCompare && c->text != nullptr && PatternOf(c, &from, &to) < 0 &&
                HasWildcard(c->text, 0, i32(wcslen(c->text))) && (c->op == kEqual || c->op == kNotEqual))
                return 0;
        }
    }
    return 1;
}

void OdsReadFilter(OdsRead* rd, SheetGrid* g) {
    XmlReader* r = rd->xml;
    FilterReading fr{rd, g, 0};
    // The joins of the groups the reader is in; conditions of the outermost
    // level are joined by "and".
    i32 joins[16] = {0};
    i32 depth = 0;
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"filter")) break;
        const char16_t* name = XmlNodeName(r);
        const i32 group = OdsNameIs(name, u"filter-and") ? 1 : OdsNameIs(name, u"filter-or") ? 2 : 0;
        if (kind == XmlKindEndTag && group != 0) {
            if (depth > 0) --depth;
        } else if (kind == XmlKindStartTag && group != 0) {
            if (depth < 16) joins[depth] = group == 2;
            ++depth;
        } else if (kind == XmlKindStartTag && OdsNameIs(name, u"filter-condition")) {
            ReadCondition(&fr, depth > 0 && depth <= 16 ? joins[depth - 1] : 0);
        }
    }
    if (fr.lost)
        if (Workbook* b = BookAt(rd->book)) b->contentNotKept |= ContentNotKeptAutoFilters;
}
