// The worksheet's feature elements: the AutoFilter, conditional formats,
// data validations (also those of the x14 extension list) and hyperlinks,
// read into the lists of the sheet's grid.
#include "formats/ooxml/xlsxread.h"

#include "foundation/memory.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/reftext.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Turns the feature elements of a worksheet into filter columns, conditional formats, validations
// and hyperlinks on its grid. The public readers are called with the XML reader on the element's
// start tag: they take its attributes first, then pull tokens until its end tag, handing child
// elements to the local readers. A new object is put into its list before its details are filled
// in, except a hyperlink, which is appended last. Areas have to be known before formulas are
// compiled, because relative references are measured from the first cell. The filter writes to the
// active sheet of the current workbook as well as to the grid.
const char16_t* Attr(const XmlReader* r, const char16_t* name) {
    for (i32 i = 0; i < XmlAttrCount(r); ++i)
        if (wcscmp(XmlAttrName(r, i), name) == 0) return XmlAttrValue(r, i);
    return nullptr;
}

// A missing attribute counts as empty text, so the result of Attr can be passed in directly.
i32 TextLength(const char16_t* t) { return t == nullptr ? 0 : i32(wcslen(t)); }

// The value of a name in a sorted table, or keep when the name is not in it.
u32 NamedValue(const char16_t* const* names, const u32* values, i32 n, const char16_t* name, u32 keep) {
    if (name == nullptr) return keep;
    // The names must stay in ascending order and the values follow them place by place, so a new
    // name goes into both tables at the same index and n grows with them.
    i32 k = FindSortedName(names, n, name);
    return k < 0 ? keep : values[k];
}

// The anchor of an area list's formulas: the first cell of its first area,
// A1 without areas.
void FirstCellOf(const AreaArray* areas, i32* row, i32* col) {
    *row = areas->count > 0 ? areas->data[0]->firstRow : 0;
    *col = areas->count > 0 ? areas->data[0]->firstColumn : 0;
}

// ---- AutoFilter ----

void SetCriterionText(FilterCriterion* c, const char16_t* text) {
    // The value is kept as text even when it reads as a number, as in val="10".
    c->kind = 6;
    XlsxSetText(&c->text, text);
}

void ReadCustomFilters(XmlReader* r, AutoFilterColumn* f) {
    // The two criteria are joined by "or" unless the attribute "and" is present and true.
    f->orJoin = 1;
    const char16_t* joinAnd = Attr(r, u"and");
    if (joinAnd != nullptr && XmlParseBool(joinAnd)) f->orJoin = 0;
    static const char16_t* const ops[] = {u"equal",    u"greaterThan",     u"greaterThanOrEqual",
                                          u"lessThan", u"lessThanOrEqual", u"notEqual"};
    // The values are sums of 1 for less, 2 for equal and 4 for greater: lessThanOrEqual is 1 + 2 =
    // 3, notEqual is 1 + 4 = 5.
    static const u32 opValues[] = {2, 4, 6, 1, 3, 5};
    i32 next = 0;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"customFilters")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(r), u"customFilter") != 0) continue;
        // The column holds two criteria; a third is not kept.
        if (next >= 2) continue;
        FilterCriterion* c = next == 0 ? &f->condition1 : &f->condition2;
        // The place is counted per element and not per value: a first customFilter without val
        // still uses up condition1, and the next one goes to condition2.
        ++next;
        const char16_t* op = Attr(r, u"operator");
        c->op = op == nullptr ? 0 : NamedValue(ops, opValues, 6, op, 0);
        const char16_t* val = Attr(r, u"val");
        if (val != nullptr) SetCriterionText(c, val);
    }
}

void ReadFilters(XmlReader* r, AutoFilterColumn* f) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"filters")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(r), u"filter") != 0) continue;
        // One value is kept, the first that is not empty. For the values "", "a" and "b" the
        // column ends up with "a", and the rest are read past.
        if (f->condition1.text != nullptr) continue;
        const char16_t* val = Attr(r, u"val");
        if (TextLength(val) == 0) continue;
        // 2 is the value that the operator table of the custom filters gives to equal.
        f->condition1.op = 2;
        SetCriterionText(&f->condition1, val);
    }
}

void ReadTop10(XmlReader* r, AutoFilterColumn* f) {
    f->topMode = 1;
    // The top items are meant unless the attribute says otherwise; top="0" turns this to 0 in the
    // loop below.
    f->top = 1;
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* v = XmlAttrValue(r, i);
        if (wcscmp(name, u"top") == 0)
            f->top = u32(XmlParseBool(v) != 0);
        else if (wcscmp(name, u"val") == 0)
            f->count = i32(XmlParseNumber(v));
        else if (wcscmp(name, u"percent") == 0)
            f->percent = u32(XmlParseBool(v) != 0);
        else if (wcscmp(name, u"filterVal") == 0)
            f->threshold = XmlParseNumber(v);
    }
}

void ReadFilterColumn(XmlReader* r, SheetGrid* g) {
    const char16_t* id = Attr(r, u"colId");
    // A missing colId becomes -1, which the range test below treats like a column outside the
    // filter. Otherwise the Id is an index into filterColumns, so the columns must have been made
    // before this runs.
    i32 col = id == nullptr ? -1 : XmlParseInt(id);
    // A column outside the filter range has no entry: its content is read
    // through and dropped.
    AutoFilterColumn* f = col >= 0 && col < g->filterColumns.count ? g->filterColumns.data[col] : nullptr;
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"filterColumn")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        // extLst is tested before the missing column, so an extension is skipped whole in either
        // case. Other children of a column without an entry go by one token at a time until the
        // end tag.
        if (wcscmp(name, u"extLst") == 0)
            XmlSkipElement(r, u"extLst");
        else if (f == nullptr)
            continue;
        else if (wcscmp(name, u"customFilters") == 0)
            ReadCustomFilters(r, f);
        else if (wcscmp(name, u"filters") == 0)
            ReadFilters(r, f);
        else if (wcscmp(name, u"top10") == 0)
            ReadTop10(r, f);
    }
}

// ---- Conditional formats ----

// The rules of conditional formats the workbook has no test for: the name
// of the XML type, the binary type and template (any template where it is
// 0xFFFFFFFF), and the kind the open names.  Colour scales, data bars and
// icon sets come as elements of their own in XML.
struct UnkeptRule {
    const char16_t* name;
    u32 binaryType, binaryTemplate;
    ContentKinds kind;
};
constexpr u32 AnyTemplate = 0xFFFFFFFFu;
// aboveAverage has one row for each of its four binary templates. A lookup by XML name stops at
// the first of them, which works because all four rows carry the same kind; rows that share a name
// have to keep it so.
const UnkeptRule UnkeptRules[] = {
    {u"aboveAverage", 2, 0x19, ContentNotKeptRuleTypes},
    {u"aboveAverage", 2, 0x1A, ContentNotKeptRuleTypes},
    {u"aboveAverage", 2, 0x1D, ContentNotKeptRuleTypes},
    {u"aboveAverage", 2, 0x1E, ContentNotKeptRuleTypes},
    {u"colorScale", 3, AnyTemplate, ContentNotKeptRuleKinds},
    {u"containsBlanks", 2, 0x09, ContentNotKeptRuleTypes},
    {u"containsErrors", 2, 0x0B, ContentNotKeptRuleTypes},
    {u"dataBar", 4, AnyTemplate, ContentNotKeptRuleKinds},
    {u"duplicateValues", 2, 0x1B, ContentNotKeptRuleTypes},
    {u"iconSet", 6, AnyTemplate, ContentNotKeptRuleKinds},
    {u"notContainsBlanks", 2, 0x0A, ContentNotKeptRuleTypes},
    {u"notContainsErrors", 2, 0x0C, ContentNotKeptRuleTypes},
    {u"top10", 5, AnyTemplate, ContentNotKeptRuleTypes},
    {u"uniqueValues", 2, 0x07, ContentNotKeptRuleTypes},
};

} // namespace

// Returns 0 when there is nothing to report, which covers a null type and a type that is not in
// the table.
ContentKinds XlsxRuleNotKept(const char16_t* type) {
    if (type == nullptr) return 0;
    for (const UnkeptRule& u : UnkeptRules)
        if (wcscmp(u.name, type) == 0) return u.kind;
    return 0;
}

// Type 2 is shared by many rules, so there the template decides: type 2 with template 0x09 matches
// containsBlanks, while type 2 with template 0 matches no row and gives 0. Type 3 matches
// colorScale whatever its template.
ContentKinds XlsbRuleNotKept(u32 type, u32 templ) {
    for (const UnkeptRule& u : UnkeptRules)
        if (u.binaryType == type && (u.binaryTemplate == AnyTemplate || u.binaryTemplate == templ)) return u.kind;
    return 0;
}

namespace {

void ReadCfRule(XmlReader* r, CondFormat* cf, const StrArray* externBooks, const DiffFormatArray* dxfs) {
    CondFormatRule* rule = NewCondFormatRule();
    // Once appended, the rule belongs to cf and is filled in place, so no later path frees it.
    // When it cannot be made or appended, the element is skipped to its end so that the caller
    // does not meet its children.
    if (rule == nullptr || !CondFormatRuleArrayAppend(&cf->rules, rule)) {
        FreeCondFormatRule(&rule);
        XmlSkipElement(r, u"cfRule");
        return;
    }
    static const char16_t* const types[] = {u"aboveAverage",
                                            u"beginsWith",
                                            u"cellIs",
                                            u"colorScale",
                                            u"containsBlanks",
                                            u"containsErrors",
                                            u"containsText",
                                            u"dataBar",
                                            u"duplicateValues",
                                            u"endsWith",
                                            u"expression",
                                            u"iconSet",
                                            u"notContainsBlanks",
                                            u"notContainsErrors",
                                            u"notContainsText",
                                            u"timePeriod",
                                            u"top10",
                                            u"uniqueValues"};
    // A listed name can map to 0, as colorScale does, and then sets the type to 0; a name that is
    // not listed leaves the type the rule already had. cellIs gives 1, and expression gives 2.
    static const u32 typeValues[] = {0, 2, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0};
    static const char16_t* const ops[] = {u"beginsWith",      u"between",     u"containsText",       u"endsWith",
                                          u"equal",           u"greaterThan", u"greaterThanOrEqual", u"lessThan",
                                          u"lessThanOrEqual", u"notBetween",  u"notContains",        u"notEqual"};
    // This numbering belongs to conditional formats alone: equal is 3 here but 2 in the filter and
    // validation tables, so the tables cannot be shared.
    static const u32 opValues[] = {9, 1, 10, 11, 3, 5, 7, 6, 8, 2, 12, 4};
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* v = XmlAttrValue(r, i);
        if (wcscmp(name, u"type") == 0) {
            rule->type = NamedValue(types, typeValues, 18, v, rule->type);
            // A type without a test is noted as not kept, yet the rule stays in the list and the
            // rest of it is read.
            if (const ContentKinds unkept = XlsxRuleNotKept(v)) XlsxNoteNotKept(unkept);
        } else if (wcscmp(name, u"operator") == 0)
            rule->op = NamedValue(ops, opValues, 12, v, rule->op);
        else if (wcscmp(name, u"dxfId") == 0)
            ApplyDiffFormatToRule(dxfs, XmlParseInt(v), rule);
        else if (wcscmp(name, u"stopIfTrue") == 0)
            rule->stopIfTrue = XmlParseBool(v) ? CondStopStops : CondStopGoesOn;
    }
    // After the attributes are read, no rule is left at "not given": a missing stopIfTrue means
    // that later rules go on.
    if (rule->stopIfTrue == CondStopNotGiven) rule->stopIfTrue = CondStopGoesOn;
    i32 row = 0, col = 0;
    // Relative references are measured from this cell, so the areas must be parsed before the
    // first rule is read. With sqref "B2:B9 D4" the anchor is row 1, column 1, counted from 0, and
    // a reference to A2 then means the cell one column to the left.
    FirstCellOf(&cf->areas, &row, &col);
    StrBuf text{};
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"cfRule")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (wcscmp(name, u"formula") == 0) {
            // The buffer serves every formula of the rule, so it is emptied before each one.
            text.count = 0;
            XlsxReadElementText(r, u"formula", &text);
            // The first slot without token bytes takes the formula. One that leaves no bytes
            // leaves its slot free for the next formula, and once both slots are filled a further
            // formula is dropped.
            TokenArray* slot = rule->formula1.tokenBytes == 0   ? &rule->formula1
                               : rule->formula2.tokenBytes == 0 ? &rule->formula2
                                                                : nullptr;
            if (slot != nullptr && text.count > 0)
                XlsxCompileFormula(
                    StrBufCStr(&text), slot,
                    {.valueClass = 1, .relative = 1, .anchorRow = row, .anchorCol = col, .externBooks = externBooks});
        } else if (wcscmp(name, u"extLst") == 0 || wcscmp(name, u"colorScale") == 0 || wcscmp(name, u"dataBar") == 0 ||
                   wcscmp(name, u"iconSet") == 0) {
            // The first letters e, c, d and i tell the four names apart. An extLst is skipped
            // without a note; the other three hold settings that are lost.
            if (name[0] != u'e') XlsxNoteNotKept(ContentNotKeptRuleKinds);
            XmlSkipElement(r, name[0] == u'e'   ? u"extLst"
                              : name[0] == u'c' ? u"colorScale"
                              : name[0] == u'd' ? u"dataBar"
                                                : u"iconSet");
        }
    }
    StrBufClear(&text, 1);
}

// ---- Data validations ----

// The first formula of a list validation whose text is a quoted list is
// kept literally: one string constant, its items separated by the character 0.
i32 StoreExplicitList(const char16_t* text, DataValidation* v) {
    i32 len = TextLength(text);
    // The rule's type must be set before this runs, which is why the attributes are read ahead of
    // the formulas. A 0 tells the caller to compile the text instead, as for a range such as
    // $A$1:$A$3, which has no opening quote. Only the opening quote is looked at; the last
    // character is dropped whatever it is.
    if (v->rule.type != ValidateList || len < 2 || (text[0] != u'"' && text[0] != 0x201D)) return 0;
    // The two quotes are taken off and the list is cut at 255 characters. The text "Yes,No" with
    // its quotes has length 8, so n is 6.
    i32 n = len - 2 < 255 ? len - 2 : 255;
    ByteBuf bytes{};
    ByteBufAppendByte(&bytes, 0x17); // tStr
    ByteBufAppendU16(&bytes, u32(n));
    // Each comma becomes the character 0, so Yes,No is stored as Y e s 0 N o, with two bytes for
    // each character.
    for (i32 i = 0; i < n; ++i) ByteBufAppendU16(&bytes, text[1 + i] == u',' ? 0u : u32(text[1 + i]));
    InitTokenArray(&v->rule.formula1);
    // A complete token has 1 byte of code, 2 of length and 2 for each character, so n = 6 needs 15
    // bytes. Any other count means an append failed, and the formula is then left empty rather
    // than given a cut token.
    if (bytes.count == 3 + 2 * n) SetTokenArrayBytes(&v->rule.formula1, bytes.data, bytes.count, nullptr, 0);
    ByteBufClear(&bytes, 1);
    // The mark is set even when the formula stayed empty, and the returned 1 keeps the caller from
    // compiling the quoted text.
    v->rule.explicitList = 1;
    return 1;
}

void CompileValidationFormula(const char16_t* text, DataValidation* v, i32 second, i32 row, i32 col,
                              const StrArray* externBooks) {
    // Empty text leaves the formula as it was.
    if (TextLength(text) == 0) return;
    // Only the first formula can be a literal list; the second is always compiled.
    if (!second && StoreExplicitList(text, v)) return;
    XlsxCompileFormula(text, second ? &v->rule.formula2 : &v->rule.formula1,
                       {.relative = 1, .anchorRow = row, .anchorCol = col, .externBooks = externBooks});
}

// The grid owns the returned validation, so callers fill it in but do not free it. Null means it
// could not be made or could not be added, and in the second case it has been freed here.
DataValidation* AppendValidation(SheetGrid* g) {
    DataValidation* v = NewDataValidation();
    if (v == nullptr) return nullptr;
    if (!GrowArrayAppend(&g->validations, v)) {
        FreeDataValidation(&v);
        return nullptr;
    }
    return v;
}

// Shared by the plain and the x14 reader, so that both give a type the same number. A name that is
// not in the table returns keep.
u32 ValidationType(const char16_t* v, u32 keep) {
    static const char16_t* const names[] = {u"custom", u"date",       u"decimal", u"list",
                                            u"none",   u"textLength", u"time",    u"whole"};
    static const u32 values[] = {7, 4, 2, 3, 0, 6, 5, 1};
    return NamedValue(names, values, 8, v, keep);
}

void ReadDataValidation(XmlReader* r, SheetGrid* g, const StrArray* externBooks) {
    DataValidation* v = AppendValidation(g);
    if (v == nullptr) {
        XmlSkipElement(r, u"dataValidation");
        return;
    }
    static const char16_t* const styles[] = {u"information", u"stop", u"warning"};
    static const u32 styleValues[] = {2, 0, 1};
    static const char16_t* const ops[] = {u"between",  u"equal",           u"greaterThan", u"greaterThanOrEqual",
                                          u"lessThan", u"lessThanOrEqual", u"notBetween",  u"notEqual"};
    // Each value is one less than the one the conditional formats use for the same operator:
    // between is 0 here and 1 there, lessThanOrEqual 7 here and 8 there.
    static const u32 opValues[] = {0, 2, 4, 6, 5, 7, 1, 3};
    ValidationRule* rule = &v->rule;
    // The attributes may come in any order, so nothing in this loop may depend on another
    // attribute. showDropDown goes into noDropDown without being inverted, because in the file
    // format a true value hides the arrow.
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* a = XmlAttrValue(r, i);
        if (wcscmp(name, u"type") == 0)
            rule->type = ValidationType(a, rule->type);
        else if (wcscmp(name, u"errorStyle") == 0)
            rule->alertStyle = NamedValue(styles, styleValues, 3, a, rule->alertStyle);
        else if (wcscmp(name, u"operator") == 0)
            rule->op = NamedValue(ops, opValues, 8, a, rule->op);
        else if (wcscmp(name, u"allowBlank") == 0)
            rule->ignoreBlank = u32(XmlParseBool(a) != 0);
        else if (wcscmp(name, u"showDropDown") == 0)
            rule->noDropDown = u32(XmlParseBool(a) != 0);
        else if (wcscmp(name, u"showInputMessage") == 0)
            rule->showInputMessage = u32(XmlParseBool(a) != 0);
        else if (wcscmp(name, u"showErrorMessage") == 0)
            rule->showErrorAlert = u32(XmlParseBool(a) != 0);
        else if (wcscmp(name, u"promptTitle") == 0)
            XlsxSetText(&rule->inputTitle, a);
        else if (wcscmp(name, u"errorTitle") == 0)
            XlsxSetText(&rule->errorTitle, a);
        else if (wcscmp(name, u"prompt") == 0 || wcscmp(name, u"error") == 0)
            XlsxSetText(name[0] == u'p' ? &rule->inputMessage : &rule->errorMessage, a);
        else if (wcscmp(name, u"sqref") == 0)
            XlsxParseSqref(&v->areas, a);
    }
    i32 row = 0, col = 0;
    // This has to wait for the end of the attribute loop, since sqref may be the last attribute;
    // taken earlier, the anchor could be A1 by mistake.
    FirstCellOf(&v->areas, &row, &col);
    StrBuf text{};
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"dataValidation")) break;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        // second is 0 for formula1 and also for any unrelated element, so the next line drops the
        // unrelated ones.
        i32 second = wcscmp(name, u"formula2") == 0;
        if (!second && wcscmp(name, u"formula1") != 0) continue;
        text.count = 0;
        // "formula" has seven letters, so name[7] is the digit that tells the two elements apart.
        XlsxReadElementText(r, name[7] == u'1' ? u"formula1" : u"formula2", &text);
        CompileValidationFormula(StrBufCStr(&text), v, second, row, col, externBooks);
    }
    StrBufClear(&text, 1);
}

// An x14 validation: its type and three flags, its formulas in xm:f
// children measured from A1, its areas in an xm:sqref child.
void ReadX14DataValidation(XmlReader* r, SheetGrid* g, const StrArray* externBooks) {
    DataValidation* v = AppendValidation(g);
    if (v == nullptr) {
        XmlSkipElement(r, u"dataValidation");
        return;
    }
    ValidationRule* rule = &v->rule;
    for (i32 i = 0; i < XmlAttrCount(r); ++i) {
        const char16_t* name = XmlAttrName(r, i);
        const char16_t* a = XmlAttrValue(r, i);
        if (wcscmp(name, u"type") == 0)
            rule->type = ValidationType(a, rule->type);
        else if (wcscmp(name, u"allowBlank") == 0)
            rule->ignoreBlank = u32(XmlParseBool(a) != 0);
        else if (wcscmp(name, u"showInputMessage") == 0)
            rule->showInputMessage = u32(XmlParseBool(a) != 0);
        else if (wcscmp(name, u"showErrorMessage") == 0)
            rule->showErrorAlert = u32(XmlParseBool(a) != 0);
    }
    StrBuf text{};
    // The text sits one level deeper than in a plain validation, in an f element, so the loop has
    // to remember which formula encloses it.
    i32 formula = 0; // 1 or 2 while inside formula1 or formula2
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"dataValidation")) break;
        if (kind == XmlKindEndTag) {
            const char16_t* name = XmlNodeName(r);
            // Leaving either formula clears the state, so an f element found outside both is read
            // through but not compiled.
            if (wcscmp(name, u"formula1") == 0 || wcscmp(name, u"formula2") == 0) formula = 0;
            continue;
        }
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (wcscmp(name, u"formula1") == 0)
            formula = 1;
        else if (wcscmp(name, u"formula2") == 0)
            formula = 2;
        else if (wcscmp(name, u"f") == 0) {
            text.count = 0;
            XlsxReadElementText(r, u"f", &text);
            // The areas come in a child element that may follow the formulas, so no anchor can be
            // taken from them here and row 0, column 0 is passed.
            if (formula != 0) CompileValidationFormula(StrBufCStr(&text), v, formula == 2, 0, 0, externBooks);
        } else if (wcscmp(name, u"sqref") == 0) {
            text.count = 0;
            XlsxReadElementText(r, u"sqref", &text);
            XlsxParseSqref(&v->areas, StrBufCStr(&text));
        }
    }
    StrBufClear(&text, 1);
}

} // namespace

// Adds to areas without emptying it first. Null or empty text adds nothing, and an area outside
// the grid is left out while the others are kept.
void XlsxParseSqref(AreaArray* areas, const char16_t* text) {
    i32 n = TextLength(text);
    i32 i = 0;
    while (i < n) {
        while (i < n && text[i] == u' ') ++i;
        i32 start = i;
        while (i < n && text[i] != u' ') ++i;
        // An empty piece arises only when trailing spaces ran to the end of the text. In "A1:B2
        // C3" the pieces are 0 to 5 and 6 to 8, with the end not included.
        if (i == start) break;
        Area a{};
        ParseAreaRef(&a, text, start, i);
        if (XlsxAreaInGrid(&a)) AreaArrayAppendCopy(areas, &a);
    }
}

void ApplyDiffFormatToRule(const DiffFormatArray* dxfs, i32 index, CondFormatRule* rule) {
    // A missing list or an index outside it leaves the rule's format untouched.
    if (dxfs == nullptr || index < 0 || index >= dxfs->count) return;
    const u32* w = dxfs->data[index]->words;
    CondDiffFormat* f = &rule->format;
    // Each group has a flag word of its own, and within it a flag word stands before the value it
    // guards. A flag with the value 0 still counts: w[0] = 1, w[5] = 1 and w[6] = 0 mean that bold
    // is given and turned off, which differs from bold not being given. The commas join the
    // assignments into one statement, so all of them depend on the if.
    if (w[0]) {
        f->fontPresent = 1;
        if (w[1]) f->strikeoutPresent = 1, f->strikeout = w[2];
        if (w[3]) f->italicPresent = 1, f->italic = w[4];
        if (w[5]) f->boldPresent = 1, f->bold = w[6];
        if (w[7]) f->underlinePresent = 1, f->underline = w[8];
        if (w[9]) f->colourPresent = 1, f->colour = w[10];
    }
    if (w[11]) {
        f->fillPresent = 1;
        // The fill has a second gate: with w[11] set and w[12] zero it is marked present but gets
        // no pattern or colours.
        if (w[12]) {
            if (w[13]) f->patternPresent = 1, f->pattern = w[14];
            if (w[15]) f->patternColourPresent = 1, f->patternColour = w[16];
            if (w[17]) f->backgroundPresent = 1, f->background = w[18];
        }
    }
    if (w[19]) {
        f->borderPresent = 1;
        // The differential format keeps bottom 20, left 23, right 26, top 29.
        if (w[23]) f->leftPresent = 1, f->leftStyle = w[24], f->leftColour = w[25];
        if (w[26]) f->rightPresent = 1, f->rightStyle = w[27], f->rightColour = w[28];
        if (w[29]) f->topPresent = 1, f->topStyle = w[30], f->topColour = w[31];
        if (w[20]) f->bottomPresent = 1, f->bottomStyle = w[21], f->bottomColour = w[22];
    }
}

// A filter is saved with the range of its sheet's filter database; a file
// that gives only the filter's own range gets that name here, as the
// program makes it when a filter is set.
void EnsureFilterDatabaseName(Workbook* book, i32 sheet, const Area* area) {
    // A name the workbook already holds for this sheet wins and its range is not changed, so names
    // from the file have to be in the list before the filter is read.
    for (i32 i = 0; i < book->names.count; ++i)
        if (IsSheetFilterDatabaseName(book->names.data[i], sheet)) return;
    const Sheet* s = book->sheets.data[sheet];
    StrBuf text{};
    StrBufAppendChar(&text, u'\'');
    for (const char16_t* p = s->name; *p != 0; ++p) {
        StrBufAppendChar(&text, *p);
        // An apostrophe inside a quoted sheet name is doubled, or it would end the name early:
        // Bob's becomes 'Bob''s'!.
        if (*p == u'\'') StrBufAppendChar(&text, u'\'');
    }
    StrBufAppend(&text, u"'!");
    StrBufAppend(&text, FormatA1CellRef(area->firstRow, area->firstColumn, 1, 1));
    StrBufAppendChar(&text, u':');
    StrBufAppend(&text, FormatA1CellRef(area->lastRow, area->lastColumn, 1, 1));
    DefinedName* n = NewDefinedName();
    // The name is a single character holding the built-in's code plus 1, so even a code of 0 could
    // not be taken for the end of the string.
    char16_t code[2] = {char16_t(BuiltinFilterDatabase + 1), 0};
    // Appending comes last in the test, so whenever the else branch runs the book does not hold
    // the name and it can be freed there.
    if (n != nullptr && XlsxSetText(&n->name, code) && DefinedNameArrayAppend(&book->names, n)) {
        // The scope counts sheets from 1: the sheet at index 0 gets scope 1.
        n->scope = sheet + 1;
        SetDefinedNameHidden(n, 1);
        XlsxCompileFormula(StrBufCStr(&text), &n->formula);
    } else {
        FreeDefinedName(&n);
    }
    StrBufClear(&text, 1);
}

void XlsxSizeFilterColumns(SheetGrid* g, const Area* area) {
    // A second filter of the sheet replaces the first.
    if (g->filterColumns.count > 0) RemoveAutoFilter(g);
    // The mode is set before the range is tested, so a range outside the grid still leaves it set,
    // but no name or buttons are made.
    SetAutoFilterMode(g);
    Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || !XlsxAreaInGrid(area)) return;
    // The sheet is named by its index from here on, so g has to be the grid of the active sheet in
    // the current workbook.
    EnsureFilterDatabaseName(book, book->activeSheet, area);
    CreateAutoFilterButtons(CurrentBook, book->activeSheet, area);
}

void XlsxReadAutoFilter(XmlReader* r, SheetGrid* g) {
    Area area{};
    ParseAreaRefText(&area, Attr(r, u"ref"));
    // The columns must exist before the loop, because each filterColumn child looks its entry up
    // by index.
    XlsxSizeFilterColumns(g, &area);
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"autoFilter")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (wcscmp(name, u"filterColumn") == 0)
            ReadFilterColumn(r, g);
        else if (wcscmp(name, u"extLst") == 0)
            XmlSkipElement(r, u"extLst");
        else if (wcscmp(name, u"sortState") == 0)
            XmlSkipElement(r, u"sortState");
    }
}

void XlsxReadConditionalFormatting(XmlReader* r, SheetGrid* g, const StrArray* externBooks,
                                   const DiffFormatArray* dxfs) {
    CondFormat* cf = NewCondFormat();
    // The grid owns the format once it is appended; on failure it is freed and the whole element
    // skipped, so its rules are not seen by the caller.
    if (cf == nullptr || !GrowArrayAppend(&g->condFormats, cf)) {
        FreeCondFormat(&cf);
        XmlSkipElement(r, u"conditionalFormatting");
        return;
    }
    // The areas are read ahead of the rules because each cfRule takes the anchor of its formulas
    // from them.
    XlsxParseSqref(&cf->areas, Attr(r, u"sqref"));
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"conditionalFormatting")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (wcscmp(name, u"cfRule") == 0)
            ReadCfRule(r, cf, externBooks, dxfs);
        else if (wcscmp(name, u"extLst") == 0)
            XmlSkipElement(r, u"extLst");
    }
}

void XlsxReadDataValidations(XmlReader* r, SheetGrid* g, const StrArray* externBooks) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"dataValidations")) return;
        if (kind == XmlKindStartTag && wcscmp(XmlNodeName(r), u"dataValidation") == 0)
            ReadDataValidation(r, g, externBooks);
    }
}

// The wrapper elements between extLst and a validation have no branch of their own; the loop steps
// through them token by token, so a dataValidation is found at any depth.
void XlsxReadWorksheetExtLst(XmlReader* r, SheetGrid* g, const StrArray* externBooks) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"extLst")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(r);
        if (wcscmp(name, u"dataValidation") == 0)
            ReadX14DataValidation(r, g, externBooks);
        else if (wcscmp(name, u"sparklineGroups") == 0) {
            // Content that is not kept is noted once for the element and then skipped whole, so
            // nothing inside it reaches the branches of this loop.
            XlsxNoteNotKept(ContentNotKeptSparklines);
            XmlSkipElement(r, u"sparklineGroups");
        } else if (wcscmp(name, u"conditionalFormattings") == 0) {
            XlsxNoteNotKept(ContentNotKeptRuleKinds);
            XmlSkipElement(r, u"conditionalFormattings");
        }
    }
}

void XlsxReadHyperlinks(XmlReader* r, SheetGrid* g, const RelationshipArray* rels) {
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (XlsxIsEndOf(r, kind, u"hyperlinks")) return;
        if (kind != XmlKindStartTag || wcscmp(XmlNodeName(r), u"hyperlink") != 0) continue;
        Area area{};
        ParseAreaRefText(&area, Attr(r, u"ref"));
        // A link outside the grid is dropped before anything is allocated for it.
        if (!XlsxAreaInGrid(&area)) continue;
        Hyperlink* h = NewHyperlink();
        if (h == nullptr) continue;
        h->kind = 1;
        h->area = area;
        const char16_t* id = Attr(r, u"id");
        // The attribute holds only an Id; the address stands in the part's relationships. Without
        // an Id, a list or a match, the target is left as it was made, as for a link that has just
        // a location.
        const Relationship* rel = id != nullptr && rels != nullptr ? FindRelationshipById(rels, id) : nullptr;
        if (rel != nullptr && TextLength(rel->target) > 0) XlsxSetText(&h->target, rel->target);
        const char16_t* location = Attr(r, u"location");
        // Location is stored apart from the target, so a link with both an outside address and a
        // place within it keeps the two.
        if (TextLength(location) > 0) XlsxSetText(&h->text, location);
        // The link is complete before it is appended; if the list cannot take it, it is still
        // owned here and is freed.
        if (!GrowArrayAppend(&g->hyperlinks, h)) FreeHyperlink(&h);
    }
}
