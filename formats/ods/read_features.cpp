// The rules and names of content.xml: data validations (read whole, then
// turned into the sheets' rules when the spreadsheet ends, once every cell
// that names one has been met), conditional formats from the style:map
// entries of cell styles, named ranges and expressions of workbook and
// sheet scope, and database ranges that carry an AutoFilter.
#include "formats/ods/odsread.h"
#include "formats/ods/odswrite.h"

#include <new>

#include "formula/lexer.h"
#include "formula/lexer_builtinnames.h"
#include "formula/names.h"
#include "foundation/memory.h"
#include "model/drawinghelpers.h"
#include "model/externsheets.h"
#include "model/lexer_number.h"
#include "model/reftext.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <initializer_list>
#include <utility>

OdsValidation* NewOdsValidation() {
    OdsValidation* v = nullptr;
    AllocZeroed(&v, sizeof(OdsValidation));
    return v;
}

void FreeOdsValidation(OdsValidation** slot) {
    OdsValidation* v = *slot;
    if (v == nullptr) return;
    IntArrayClear(&v->lastColumns, 1);
    IntArrayClear(&v->lastRows, 1);
    IntArrayClear(&v->columns, 1);
    IntArrayClear(&v->rows, 1);
    IntArrayClear(&v->sheets, 1);
    FreeBlock(&v->errorText);
    FreeBlock(&v->errorTitle);
    FreeBlock(&v->helpText);
    FreeBlock(&v->helpTitle);
    FreeBlock(&v->baseCell);
    FreeBlock(&v->condition);
    FreeBlock(&v->name);
    FreeBlock(slot);
}

namespace {

// A name read replaces the name at index at (-1: none) or joins the list;
// the list takes it or it is freed.
void PutDefinedName(Workbook* book, i32 at, DefinedName* n) {
    if (at >= 0)
        DefinedNameArraySet(&book->names, at, n);
    else if (!DefinedNameArrayAppend(&book->names, n))
        FreeDefinedName(&n);
}

void ReadMessage(OdsRead* rd, OdsValidation* v, i32 error) {
    XmlReader* r = rd->xml;
    // A second message element replaces what the first gave.
    char16_t** title = error ? &v->errorTitle : &v->helpTitle;
    char16_t** said = error ? &v->errorText : &v->helpText;
    FreeBlock(title);
    FreeBlock(said);
    SetWideString(title, OdsAttr(r, u"title"));
    (error ? v->errorDisplay : v->helpDisplay) = XmlParseBool(OdsAttr(r, u"display"));
    if (error) {
        const char16_t* type = OdsAttr(r, u"message-type");
        v->errorStyle = type == nullptr                     ? 0
                        : wcscmp(type, u"warning") == 0     ? 1
                        : wcscmp(type, u"information") == 0 ? 2
                                                            : 0;
    }
    StrBuf text = {};
    OdsReadParagraphs(r, error ? u"error-message" : u"help-message", &text);
    if (text.count > 0) SetWideString(said, StrBufCStr(&text));
    StrBufClear(&text, 1);
}

void ReadValidation(OdsRead* rd) {
    XmlReader* r = rd->xml;
    OdsValidation* v = NewOdsValidation();
    if (v != nullptr && !OdsValidationArrayAppend(&rd->validations, v)) FreeOdsValidation(&v);
    if (v != nullptr) {
        SetWideString(&v->name, OdsAttr(r, u"name"));
        SetWideString(&v->condition, OdsAttr(r, u"condition"));
        SetWideString(&v->baseCell, OdsAttr(r, u"base-cell-address"));
        v->allowEmpty = XmlParseBool(OdsAttr(r, u"allow-empty-cell"));
    }
    for (;;) {
        i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"content-validation")) return;
        if (kind != XmlKindStartTag || v == nullptr) continue;
        const char16_t* name = XmlNodeName(r);
        if (OdsNameIs(name, u"help-message"))
            ReadMessage(rd, v, 0);
        else if (OdsNameIs(name, u"error-message"))
            ReadMessage(rd, v, 1);
    }
}

i32 StartsWith(const char16_t* text, const char16_t* prefix, i32* length) {
    i32 n = i32(wcslen(prefix));
    *length = n;
    return wcsncmp(text, prefix, size_t(n)) == 0;
}

// A formula of one number constant.
void NumberFormula(const char16_t* text, i32 start, i32 end, TokenArray* tokens) {
    double v = 0;
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    ParseExactNumberSpan(text, start, end, &v);
    ByteBuf bytes{};
    ByteBufAppendByte(&bytes, tNum);
    ByteBufAppendBytes(&bytes, &v, 8);
    InitTokenArray(tokens);
    SetTokenArrayBytes(tokens, bytes.data, bytes.count, nullptr, 0);
    ByteBufClear(&bytes, 1);
}

// A list of quoted strings separated by ';' becomes the explicit list of
// the rule: one string constant whose items are separated by the character 0.
i32 ExplicitList(const char16_t* text, i32 start, i32 end, ValidationRule* rule) {
    StrBuf items = {};
    i32 i = start, ok = 1, count = 0;
    while (ok && i < end) {
        while (i < end && text[i] == u' ') ++i;
        if (i >= end || text[i] != u'"') {
            ok = 0;
            break;
        }
        if (count++ > 0) StrBufAppendChar(&items, 0);
        for (++i;; ++i) {
            if (i >= end) {
                ok = 0;
                break;
            }
            if (text[i] == u'"') {
                if (i + 1 < end && text[i + 1] == u'"') {
                    StrBufAppendChar(&items, u'"');
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            StrBufAppendChar(&items, text[i]);
        }
        while (ok && i < end && text[i] == u' ') ++i;
        if (ok && i < end && text[i] != u';') ok = 0;
        ++i;
    }
    if (ok && count > 0 && items.count <= 255) {
        ByteBuf bytes{};
        ByteBufAppendByte(&bytes, tStr);
        ByteBufAppendU16(&bytes, u32(items.count));
        for (i32 k = 0; k < items.count; ++k) ByteBufAppendU16(&bytes, items.data[k]);
        InitTokenArray(&rule->formula1);
        SetTokenArrayBytes(&rule->formula1, bytes.data, bytes.count, nullptr, 0);
        ByteBufClear(&bytes, 1);
        rule->explicitList = 1;
    } else {
        ok = 0;
    }
    StrBufClear(&items, 1);
    return ok;
}

// The index of the first ',' or ';' of text[start, end) outside strings,
// quoted names, references and brackets, or end: where a condition's two
// bounds part (the format's writers use either).
i32 BoundSeparator(const char16_t* text, i32 start, i32 end) {
    i32 depth = 0;
    for (i32 i = start; i < end; ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\'') {
            while (++i < end && text[i] != c) {}
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            --depth;
        } else if (depth == 0 && (c == u',' || c == u';')) {
            return i;
        }
    }
    return end;
}

// One bound of a condition: a plain number as a number constant, anything
// else compiled as a formula relative to the base cell.
void BoundFormula(OdsRead* rd, const char16_t* text, i32 start, i32 end, const OdsFormulaRequest& q,
                  TokenArray* tokens) {
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    double v = 0;
    if (end > start && ScanNumberLiteral(text, start, end) == end && ParseExactNumberSpan(text, start, end, &v))
        NumberFormula(text, start, end, tokens);
    else
        OdsParseFormulaText(rd, text, start, end, tokens, q);
}

// The comparison that follows what a condition compares (the cell's value
// or its text length), at text + n: "-is-between(a;b)", "-is-not-between(
// a;b)" or "()" with an operator and a bound.  0 when it is none of these.
i32 ReadComparison(OdsRead* rd, const char16_t* text, i32 n, const OdsFormulaRequest& q, ValidationRule* rule) {
    const i32 length = i32(wcslen(text));
    i32 k = 0;
    for (const auto& [prefix, op] : {std::pair{u"-is-between(", ValidateBetween},
                                     std::pair{u"-is-not-between(", ValidateNotBetween}}) {
        if (!StartsWith(text + n, prefix, &k)) continue;
        const i32 from = n + k, close = text[length - 1] == u')' ? length - 1 : length;
        const i32 at = BoundSeparator(text, from, close);
        if (at >= close) return 0;
        rule->op = u32(op);
        BoundFormula(rd, text, from, at, q, &rule->formula1);
        BoundFormula(rd, text, at + 1, close, q, &rule->formula2);
        return 1;
    }
    if (!StartsWith(text + n, u"()", &k)) return 0;
    i32 i = n + k;
    while (text[i] == u' ') ++i;
    static const struct {
        const char16_t* text;
        u32 op;
    } kOperators[] = {{u"<=", ValidateLessOrEqual}, {u">=", ValidateGreaterOrEqual}, {u"!=", ValidateNotEqual},
                      {u"<>", ValidateNotEqual},    {u"<", ValidateLess},            {u">", ValidateGreater},
                      {u"=", ValidateEqual}};
    for (const auto& o : kOperators) {
        if (!StartsWith(text + i, o.text, &k)) continue;
        if (i + k >= length) return 0;
        rule->op = o.op;
        BoundFormula(rd, text, i + k, length, q, &rule->formula1);
        return 1;
    }
    return 0;
}

// The rule of a table:condition.  Its namespace prefix ("of:", or "oooc:"
// of older files) may be left out; the kinds of value:
//   cell-content-is-in-list(items or a range)                   list
//   cell-content-is-whole-number() and <value comparison>       whole number
//   cell-content-is-decimal-number() and <value comparison>     decimal
//   cell-content-is-date() and <value comparison>               date
//   cell-content-is-time() and <value comparison>               time
//   cell-content-text-length<comparison>                        text length
//   is-true-formula(formula)                                    custom
// where a value comparison is cell-content<comparison>.  1 when the
// condition was one of these (or absent), 0 when the rule is left allowing
// any value.
i32 RuleFromCondition(OdsRead* rd, const OdsValidation* v, ValidationRule* rule) {
    const char16_t* condition = v->condition;
    if (condition == nullptr || condition[0] == 0) return 1;
    i32 n = 0;
    if (!StartsWith(condition, u"of:", &n) && !StartsWith(condition, u"oooc:", &n)) n = 0;
    const char16_t* text = condition + n;
    const i32 length = i32(wcslen(text));
    OdsFormulaRequest q{.asValue = 1, .relative = 1, .addEquals = 1, .rewrite = 1};
    if (v->baseCell != nullptr) {
        TokenArray base{};
        OdsCompileAddress(rd, v->baseCell, &base);
        if (base.tokenBytes >= 9 && TokenBaseId(base.bytes.data[0]) == tRef3d) {
            q.baseRow = TokGetRow(&base.bytes, 3);
            q.baseColumn = TokGetCol(&base.bytes, 7);
        }
        InitTokenArray(&base);
    }
    if (StartsWith(text, u"cell-content-is-in-list(", &n)) {
        rule->type = ValidateList;
        if (length - 1 > n && !ExplicitList(text, n, length - 1, rule)) {
            OdsFormulaRequest list{.addEquals = 1, .rewrite = 1};
            OdsParseFormulaText(rd, text, n, length - 1, &rule->formula1, list);
        }
        return 1;
    }
    if (StartsWith(text, u"is-true-formula(", &n)) {
        if (length - 1 <= n) return 0;
        rule->type = ValidateCustom;
        OdsParseFormulaText(rd, text, n, text[length - 1] == u')' ? length - 1 : length, &rule->formula1, q);
        return 1;
    }
    if (StartsWith(text, u"cell-content-text-length", &n)) {
        rule->type = ValidateTextLength;
        if (ReadComparison(rd, text, n, q, rule)) return 1;
    } else {
        static const struct {
            const char16_t* prefix;
            u32 type;
        } kKinds[] = {
            {u"cell-content-is-whole-number() and cell-content", ValidateWhole},
            {u"cell-content-is-decimal-number() and cell-content", ValidateDecimal},
            {u"cell-content-is-date() and cell-content", ValidateDate},
            {u"cell-content-is-time() and cell-content", ValidateTime},
        };
        for (const auto& k : kKinds) {
            if (!StartsWith(text, k.prefix, &n)) continue;
            rule->type = k.type;
            if (ReadComparison(rd, text, n, q, rule)) return 1;
            break;
        }
    }
    // Not a condition this program holds: the messages stay, any value.
    rule->type = ValidateAny;
    rule->op = ValidateBetween;
    InitTokenArray(&rule->formula1);
    InitTokenArray(&rule->formula2);
    return 0;
}

// The differential format that an applied style gives a rule.
void DiffFormatOfStyle(OdsRead* rd, const OdsStyle* s, CondDiffFormat* f) {
    char16_t* const* p = s->fields;
    if (p[OdsLineThrough] != nullptr)
        f->fontPresent = f->strikeoutPresent = 1, f->strikeout = OdsIsSolid(p[OdsLineThrough]);
    if (p[OdsFontStyle] != nullptr) f->fontPresent = f->italicPresent = 1, f->italic = OdsIsItalic(p[OdsFontStyle]);
    if (p[OdsFontWeight] != nullptr) f->fontPresent = f->boldPresent = 1, f->bold = OdsIsBold(p[OdsFontWeight]);
    if (p[OdsUnderline] != nullptr)
        f->fontPresent = f->underlinePresent = 1, f->underline = OdsIsUnderlined(p[OdsUnderline]);
    if (p[OdsColour] != nullptr)
        f->fontPresent = f->colourPresent = 1, f->colour = u32(OdsParseColour(rd->book, p[OdsColour]));
    struct Side {
        i32 field;
        u32 *present, *style, *colour;
    };
    const Side sides[] = {{OdsBorderLeft, &f->leftPresent, &f->leftStyle, &f->leftColour},
                          {OdsBorderRight, &f->rightPresent, &f->rightStyle, &f->rightColour},
                          {OdsBorderTop, &f->topPresent, &f->topStyle, &f->topColour},
                          {OdsBorderBottom, &f->bottomPresent, &f->bottomStyle, &f->bottomColour}};
    for (const Side& side : sides) {
        const char16_t* t = p[side.field];
        if (t == nullptr) continue;
        f->borderPresent = *side.present = 1;
        i32 none = OdsBorderIsNone(t);
        *side.style = none ? BorderNone : u32(OdsBorderLineStyle(t));
        *side.colour = none ? 0 : u32(OdsBorderColour(rd->book, t));
    }
    if (p[OdsBackground] != nullptr) {
        f->fillPresent = f->patternPresent = f->patternColourPresent = f->backgroundPresent = 1;
        if (wcscmp(p[OdsBackground], u"transparent") == 0) {
            f->pattern = 0, f->patternColour = PaletteWindowText, f->background = PaletteWindowBackground;
        } else {
            f->pattern = 1;
            f->patternColour = u32(OdsParseColour(rd->book, p[OdsBackground]));
            f->background = PaletteWindowText;
        }
    }
}

struct ConditionPrefix {
    const char16_t* prefix;
    u32 type, op;
};
// clang-format off
constexpr ConditionPrefix kConditions[] = {
    {u"cell-content()=", CondRuleCellValue, 3},  {u"cell-content()!=", CondRuleCellValue, 4},
    {u"cell-content()<=", CondRuleCellValue, 8}, {u"cell-content()<", CondRuleCellValue, 6},
    {u"cell-content()>=", CondRuleCellValue, 7}, {u"cell-content()>", CondRuleCellValue, 5},
    {u"cell-content-is-between(", CondRuleCellValue, 1}, {u"cell-content-is-not-between(", CondRuleCellValue, 2},
    {u"is-true-formula(msoxl:", CondRuleFormula, 0}, {u"is-true-formula(", CondRuleFormula, 0},
};
// clang-format on

// The rule of one style:map; 0 when its condition is not one this reader
// knows (the rule is then not made).
i32 RuleOfMap(OdsRead* rd, const OdsStyle* style, i32 index, CondFormatRule* rule) {
    const char16_t* condition = style->conditions.data[index];
    // Some writers give the condition the formula namespace of a cell's.
    if (wcsncmp(condition, u"of:", 3) == 0) condition += 3;
    const i32 length = i32(wcslen(condition));
    for (i32 k = 0; k < i32(sizeof kConditions / sizeof kConditions[0]); ++k) {
        i32 n = 0;
        if (!StartsWith(condition, kConditions[k].prefix, &n)) continue;
        rule->type = kConditions[k].type;
        rule->op = kConditions[k].op;
        OdsFormulaRequest q{.asValue = 1, .addEquals = 1, .rewrite = 1};
        if (rule->type == CondRuleFormula) {
            TokenArray base{};
            OdsCompileAddress(rd, style->baseCells.data[index], &base);
            // A base cell that is no single reference leaves the first cell.
            if (base.tokenBytes >= 9 && (TokenBaseId(base.bytes.data[0]) == tRef3d)) {
                q.baseRow = TokGetRow(&base.bytes, 3);
                q.baseColumn = TokGetCol(&base.bytes, 7);
            }
            InitTokenArray(&base);
            q.relative = 1;
            q.rewrite = k == 9;
            if (length - 1 > n) OdsParseFormulaText(rd, condition, n, length - 1, &rule->formula1, q);
        } else if (rule->op <= 2) {
            // The bounds part at the first ',' (or ';') outside strings and
            // parentheses, so that a bound may be a text or a function call.
            const i32 close = length > n && condition[length - 1] == u')' ? length - 1 : length;
            const i32 c = BoundSeparator(condition, n, close);
            if (c >= close) return 0;
            OdsParseFormulaText(rd, condition, n, c, &rule->formula1, q);
            if (close > c + 1) OdsParseFormulaText(rd, condition, c + 1, close, &rule->formula2, q);
        } else {
            OdsParseFormulaText(rd, condition, n, length, &rule->formula1, q);
        }
        const OdsStyle* applied = OdsFindStyleByShownName(&rd->cellStyles, style->applied.data[index]);
        if (applied != nullptr) DiffFormatOfStyle(rd, applied, &rule->format);
        return 1;
    }
    return 0;
}

// A table lists its own names after its cells, whose formulas took a name
// not yet known for a workbook-level one and made it without a formula.
// Such a name that only this table's formulas can have used is the table's
// name: its index, or -1.
i32 TablePlaceholderName(const OdsRead* rd, const char16_t* text) {
    const Workbook* book = BookAt(rd->book);
    for (i32 i = rd->tableFirstName; i < book->names.count; ++i) {
        const DefinedName* d = book->names.data[i];
        if (d->scope == 0 && d->flags == 0 && d->shortcut == 0 && d->formula.tokenBytes == 0 && d->name != nullptr &&
            _wcsicmp(d->name, text) == 0)
            return i;
    }
    return -1;
}

// 1 when the text has an opening parenthesis outside quoted names and
// strings: a call, which no cell range address holds.
i32 HoldsCall(const char16_t* text) {
    char16_t quote = 0;
    for (const char16_t* c = text; *c != 0; ++c) {
        if (quote != 0) {
            if (*c == quote) quote = 0;
        } else if (*c == u'\'' || *c == u'"') {
            quote = *c;
        } else if (*c == u'(') {
            return 1;
        }
    }
    return 0;
}

void ReadNamedItem(OdsRead* rd, i32 scope, i32 range) {
    XmlReader* r = rd->xml;
    Workbook* book = BookAt(rd->book);
    const char16_t* name = OdsAttr(r, u"name");
    const char16_t* text = OdsAttr(r, range ? u"cell-range-address" : u"expression");
    if (book == nullptr || name == nullptr || name[0] == 0 || text == nullptr) return;
    StrBuf typed = {}, code = {};
    // Another writer keeps the prefix that built-in names have in its own
    // format ("_xlnm.Print_Area").
    StrBufAppend(&typed, wcsncmp(name, u"_xlnm.", 6) == 0 && IsBuiltinNameEnglishText(name + 6) ? name + 6 : name);
    for (i32 i = 0; i < typed.count; ++i)
        if (typed.data[i] == u' ' || typed.data[i] == 0x3000) typed.data[i] = u'_';
    // The format has no built-in names: a built-in name is written under its
    // English text, letter for letter, and any other spelling ("database",
    // "criteria") is a name like any other.
    if (IsBuiltinNameEnglishText(StrBufCStr(&typed)))
        BuiltinNameToCode(StrBufCStr(&typed), &code);
    else
        StrBufAppend(&code, StrBufCStr(&typed));
    DefinedName* n = NewDefinedName();
    if (n != nullptr && SetWideString(&n->name, StrBufCStr(&code))) {
        n->scope = scope;
        // Another writer puts the expression of a name that is no range in
        // its range address: a call there is read as an expression.
        OdsFormulaRequest q{.addEquals = 1, .rewrite = 1, .startInReference = range && !HoldsCall(text)};
        // An expression may carry the namespace prefix of a cell formula.
        i32 skip = 0;
        if (!range && wcsncmp(text, u"of:=", 4) == 0)
            skip = 4;
        else if (!range && wcsncmp(text, u"oooc:=", 6) == 0)
            skip = 6;
        else if (!range && wcsncmp(text, u"msoxl:=", 7) == 0)
            skip = 7, q.rewrite = 0;
        OdsParseFormulaText(rd, text, skip, i32(wcslen(text)), &n->formula, q);
        // Read while some table was being read: the names it uses without a
        // sheet are those of the name's own scope.
        RebindBareNames(rd->book, &n->formula, i32(scope) - 1);
        if (code.count == 1 && code.data[0] == BuiltinFilterDatabase + 1) SetDefinedNameHidden(n, 1);
        i32 at = DefinedNameArrayIndexOf(&book->names, scope - 1, n->name);
        if (at < 0 && scope > 0) at = TablePlaceholderName(rd, n->name);
        PutDefinedName(book, at, n);
    } else {
        FreeDefinedName(&n);
    }
    StrBufClear(&code, 1);
    StrBufClear(&typed, 1);
}

} // namespace

i32 OdsAddressArea(OdsRead* rd, const char16_t* address, i32* sheet, Area* area) {
    const Workbook* book = BookAt(rd->book);
    if (book == nullptr || address == nullptr || address[0] == 0) return 0;
    TokenArray tokens{};
    OdsCompileAddress(rd, address, &tokens);
    const u8* t = tokens.bytes.data;
    i32 externSheet = -1;
    Area a{};
    if (tokens.tokenBytes == 15 && TokenBaseId(t[0]) == tArea3d) {
        externSheet = i32(TokGetU16(&tokens.bytes, 1));
        a = {TokGetRow(&tokens.bytes, 3), TokGetRow(&tokens.bytes, 7), TokGetCol(&tokens.bytes, 11),
             TokGetCol(&tokens.bytes, 13)};
    } else if (tokens.tokenBytes == 19 && TokenBaseId(t[0]) == tRef3d && TokenBaseId(t[9]) == tRef3d &&
               t[18] == tRange) {
        externSheet = i32(TokGetU16(&tokens.bytes, 1));
        a = {TokGetRow(&tokens.bytes, 3), TokGetRow(&tokens.bytes, 12), TokGetCol(&tokens.bytes, 7),
             TokGetCol(&tokens.bytes, 16)};
    } else if (tokens.tokenBytes == 9 && TokenBaseId(t[0]) == tRef3d) {
        externSheet = i32(TokGetU16(&tokens.bytes, 1));
        a = {TokGetRow(&tokens.bytes, 3), TokGetRow(&tokens.bytes, 3), TokGetCol(&tokens.bytes, 7),
             TokGetCol(&tokens.bytes, 7)};
    }
    InitTokenArray(&tokens);
    SheetSpan span{};
    span.referringBook = rd->book;
    if (externSheet < 0 || !ResolveExternSheet(externSheet, &span) || span.book != rd->book || span.firstSheet < 0 ||
        span.firstSheet >= book->sheets.count)
        return 0;
    if (a.firstRow > a.lastRow) std::swap(a.firstRow, a.lastRow);
    if (a.firstColumn > a.lastColumn) std::swap(a.firstColumn, a.lastColumn);
    *sheet = span.firstSheet;
    *area = a;
    return 1;
}

namespace {

// "'Sheet'!$A$1:$C$5": an absolute area of a sheet, in the program's own
// formula text.
void AppendAbsoluteArea(StrBuf* text, const char16_t* sheetName, const Area& a) {
    StrBufAppendChar(text, u'\'');
    AppendWithinQuotes(text, sheetName);
    StrBufAppend(text, u"'!");
    StrBufAppend(text, FormatA1CellRef(a.firstRow, a.firstColumn, 1, 1));
    StrBufAppendChar(text, u':');
    StrBufAppend(text, FormatA1CellRef(a.lastRow, a.lastColumn, 1, 1));
}

// Each area of the table's own sheet that a list of addresses apart by
// blanks names ("S.A1:S.C5 S.E1"); a blank inside quotes belongs to a
// sheet's name.
template <typename F> void ForEachSheetArea(OdsRead* rd, const char16_t* list, F take) {
    if (list == nullptr) return;
    StrBuf piece{};
    char16_t quote = 0;
    for (const char16_t* p = list;; ++p) {
        if (*p != 0 && (quote != 0 || *p != u' ')) {
            if (quote != 0 && *p == quote)
                quote = 0;
            else if (quote == 0 && (*p == u'\'' || *p == u'"'))
                quote = *p;
            StrBufAppendChar(&piece, *p);
            continue;
        }
        i32 sheet = -1;
        Area a{};
        if (piece.count > 0 && OdsAddressArea(rd, StrBufCStr(&piece), &sheet, &a) && sheet == rd->sheet) take(a);
        StrBufClear(&piece, 0);
        if (*p == 0) break;
    }
    StrBufClear(&piece, 1);
}

void ReadDatabaseRange(OdsRead* rd) {
    XmlReader* r = rd->xml;
    Workbook* book = BookAt(rd->book);
    const char16_t* target = OdsAttr(r, u"target-range-address");
    if (book == nullptr || !XmlParseBool(OdsAttr(r, u"display-filter-buttons")) || target == nullptr || target[0] == 0)
        return;
    i32 sheet = -1;
    Area a{};
    if (OdsAddressArea(rd, target, &sheet, &a)) {
        SheetGrid* g = SheetGridOf(book->sheets.data[sheet]);
        if (g != nullptr) {
            DefinedName* n = NewDefinedName();
            char16_t code[2] = {char16_t(BuiltinFilterDatabase + 1), 0};
            if (n != nullptr && SetWideString(&n->name, code)) {
                n->scope = sheet + 1;
                SetDefinedNameHidden(n, 1);
                // The filter database is one absolute area of its sheet.
                StrBuf text = {};
                StrBufAppendChar(&text, u'=');
                AppendAbsoluteArea(&text, book->sheets.data[sheet]->name, a);
                OdsFormulaRequest q{};
                OdsParseFormulaText(rd, StrBufCStr(&text), 0, text.count, &n->formula, q);
                StrBufClear(&text, 1);
                i32 at = DefinedNameArrayIndexOf(&book->names, sheet, code);
                PutDefinedName(book, at, n);
            } else {
                FreeDefinedName(&n);
            }
            SetAutoFilterMode(g);
            CreateAutoFilterButtons(rd->book, sheet, &a);
            for (;;) {
                const i32 kind = XmlNextToken(r);
                if (OdsIsEndOf(r, kind, u"database-range")) break;
                if (kind == XmlKindStartTag && OdsNameIs(XmlNodeName(r), u"filter")) OdsReadFilter(rd, g);
            }
        }
    }
}

} // namespace

void OdsReadPrintRanges(OdsRead* rd, const char16_t* ranges) {
    Workbook* book = BookAt(rd->book);
    if (book == nullptr || ranges == nullptr || rd->sheet < 0 || rd->sheet >= book->sheets.count) return;
    // The areas of the table's own sheet are its print area.
    StrBuf text{};
    StrBufAppendChar(&text, u'=');
    i32 areas = 0;
    ForEachSheetArea(rd, ranges, [&](const Area& a) {
        if (areas++ > 0) StrBufAppendChar(&text, u',');
        AppendAbsoluteArea(&text, book->sheets.data[rd->sheet]->name, a);
    });
    DefinedName* n = areas > 0 ? NewDefinedName() : nullptr;
    const char16_t code[2] = {char16_t(BuiltinPrintArea + 1), 0};
    if (n != nullptr && SetWideString(&n->name, code)) {
        n->scope = rd->sheet + 1;
        OdsFormulaRequest q{};
        OdsParseFormulaText(rd, StrBufCStr(&text), 0, text.count, &n->formula, q);
        if (n->formula.tokenBytes > 0)
            PutDefinedName(book, DefinedNameArrayIndexOf(&book->names, rd->sheet, code), n);
        else
            FreeDefinedName(&n);
    } else {
        FreeDefinedName(&n);
    }
    StrBufClear(&text, 1);
}

void OdsReadContentValidations(OdsRead* rd) {
    for (;;) {
        i32 kind = XmlNextToken(rd->xml);
        if (OdsIsEndOf(rd->xml, kind, u"content-validations")) return;
        if (kind == XmlKindStartTag && OdsNameIs(XmlNodeName(rd->xml), u"content-validation")) ReadValidation(rd);
    }
}

void OdsAddCellToValidation(OdsRead* rd, const char16_t* name, const Area& area) {
    // The validations are all read before the first table, and a cell names
    // one by its name: the names are looked up in an index made once.
    if (rd->validationByName.empty() && rd->validations.count > 0) {
        try {
            for (i32 i = 0; i < rd->validations.count; ++i)
                if (rd->validations.data[i]->name != nullptr)
                    rd->validationByName.emplace(std::u16string_view(rd->validations.data[i]->name), i);
        } catch (const std::bad_alloc&) {
            rd->validationByName.clear();
        }
    }
    i32 at = -1;
    if (!rd->validationByName.empty()) {
        const auto found = rd->validationByName.find(std::u16string_view(name));
        if (found != rd->validationByName.end()) at = found->second;
    } else {
        // Without room for the index, the list is walked.
        for (i32 i = 0; i < rd->validations.count && at < 0; ++i)
            if (rd->validations.data[i]->name != nullptr && wcscmp(rd->validations.data[i]->name, name) == 0) at = i;
    }
    if (at < 0 || at >= rd->validations.count) return;
    OdsValidation* v = rd->validations.data[at];
    IntArrayAppend(&v->sheets, rd->sheet);
    IntArrayAppend(&v->rows, area.firstRow);
    IntArrayAppend(&v->columns, area.firstColumn);
    IntArrayAppend(&v->lastRows, area.lastRow);
    IntArrayAppend(&v->lastColumns, area.lastColumn);
}

void OdsMakeValidationRules(OdsRead* rd) {
    Workbook* book = BookAt(rd->book);
    if (book == nullptr) return;
    const i32 savedSheet = rd->sheet;
    for (i32 i = 0; i < rd->validations.count; ++i) {
        const OdsValidation* ov = rd->validations.data[i];
        if (ov->sheets.count == 0) continue;
        DataValidation dv{};
        ValidationRule* rule = &dv.rule;
        rule->alertStyle = u32(ov->errorStyle);
        rule->ignoreBlank = u32(ov->allowEmpty);
        rule->showInputMessage = u32(ov->helpDisplay);
        rule->showErrorAlert = u32(ov->errorDisplay);
        SetWideString(&rule->inputTitle, ov->helpTitle);
        SetWideString(&rule->errorTitle, ov->errorTitle);
        SetWideString(&rule->inputMessage, ov->helpText);
        SetWideString(&rule->errorMessage, ov->errorText);
        rd->sheet = ov->sheets.data[0];
        if (!RuleFromCondition(rd, ov, rule)) book->contentNotKept |= ContentNotKeptValidations;
        // A place whose append ran out of memory is left out whole.
        i32 places = ov->sheets.count;
        for (const IntArray* a : {&ov->rows, &ov->columns, &ov->lastRows, &ov->lastColumns})
            if (a->count < places) places = a->count;
        for (i32 k = 0; k < places; ++k) {
            SheetGrid* g = SheetGridOf(SheetAt(rd->book, ov->sheets.data[k]));
            if (g == nullptr) continue;
            i32 at = FindOrAddValidation(g, &dv);
            if (at < 0) continue;
            Area a{ov->rows.data[k], ov->lastRows.data[k], ov->columns.data[k], ov->lastColumns.data[k]};
            AreaArrayAppendCopy(&g->validations.data[at]->areas, &a);
        }
        ClearValidationRule(rule);
    }
    rd->sheet = savedSheet;
    OdsValidationArrayClear(&rd->validations, 1);
    rd->validationByName.clear();
    // Adjacent areas are joined once, after every cell is in.
    for (i32 s = 0; s < book->sheets.count; ++s) {
        SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->validations.count; ++i) AreaArrayMerge(&g->validations.data[i]->areas);
        for (i32 i = 0; i < g->condFormats.count; ++i) AreaArrayMerge(&g->condFormats.data[i]->areas);
    }
}

namespace {

// The format of the sheet with the rules of the style's maps, made when the
// sheet has none with the same rules; its index, or -1 when no rule is
// known.
i32 CondFormatOfMaps(OdsRead* rd, SheetGrid* g, const OdsStyle* style) {
    i32 at = -1;
    CondFormatRuleArray rules{};
    for (i32 i = 0; i < style->conditions.count; ++i) {
        CondFormatRule* rule = NewCondFormatRule();
        if (rule == nullptr) break;
        const i32 known = RuleOfMap(rd, style, i, rule);
        if (!known)
            if (Workbook* b = BookAt(rd->book)) b->contentNotKept |= ContentNotKeptCondFormats;
        if (!known || !CondFormatRuleArrayAppend(&rules, rule)) FreeCondFormatRule(&rule);
    }
    if (rules.count > 0) at = FindOrAddCondFormat(g, rules.data, rules.count, 0);
    CondFormatRuleArrayClear(&rules, 1);
    return at;
}

// One calcext:conditional-format: its conditions in the style:map form,
// then its areas.
void ReadListedCondFormat(OdsRead* rd, SheetGrid* g) {
    XmlReader* r = rd->xml;
    StrBuf target{};
    StrBufAppend(&target, OdsAttr(r, u"target-range-address"));
    OdsStyle conditions{};
    i32 unknown = 0;
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (OdsIsEndOf(r, kind, u"conditional-format")) break;
        if (kind != XmlKindStartTag) continue;
        if (!OdsNameIs(XmlNodeName(r), u"condition")) {
            // Colour scales, data bars, icon sets and date conditions.
            const char16_t* name = XmlNodeName(r);
            unknown |= OdsNameIs(name, u"color-scale") || OdsNameIs(name, u"data-bar") ||
                       OdsNameIs(name, u"icon-set") || OdsNameIs(name, u"date-is");
            continue;
        }
        const char16_t* value = OdsAttr(r, u"value");
        i32 n = 0;
        const char16_t* mapped = value != nullptr ? OdsConditionOtherForm(value, 1, &n) : nullptr;
        if (mapped == nullptr) {
            unknown = 1;
            continue;
        }
        StrBuf text{};
        StrBufAppend(&text, mapped);
        StrBufAppend(&text, value + n);
        const char16_t* applied = OdsAttr(r, u"apply-style-name");
        const char16_t* base = OdsAttr(r, u"base-cell-address");
        const i32 count = conditions.conditions.count;
        if (!StrArrayAppendCopy(&conditions.conditions, StrBufCStr(&text)) ||
            !StrArrayAppendCopy(&conditions.applied, applied != nullptr ? applied : u"") ||
            !StrArrayAppendCopy(&conditions.baseCells, base != nullptr ? base : u"")) {
            // The three lists stay in step.
            for (StrArray* list : {&conditions.conditions, &conditions.applied, &conditions.baseCells})
                if (list->count > count) StrArrayTruncate(list, count);
        }
        StrBufClear(&text, 1);
    }
    if (unknown)
        if (Workbook* b = BookAt(rd->book)) b->contentNotKept |= ContentNotKeptCondFormats;
    const i32 at = conditions.conditions.count > 0 ? CondFormatOfMaps(rd, g, &conditions) : -1;
    if (at >= 0)
        ForEachSheetArea(rd, StrBufCStr(&target),
                         [&](const Area& a) { AreaArrayAppendCopy(&g->condFormats.data[at]->areas, &a); });
    StrArrayFree(&conditions.conditions, 1);
    StrArrayFree(&conditions.applied, 1);
    StrArrayFree(&conditions.baseCells, 1);
    StrBufClear(&target, 1);
}

} // namespace

void OdsApplyConditionalStyle(OdsRead* rd, const OdsStyle* style, const Area& area) {
    SheetGrid* g = SheetGridOf(SheetAt(rd->book, rd->sheet));
    if (g == nullptr) return;
    const i32 at = CondFormatOfMaps(rd, g, style);
    if (at >= 0) AreaArrayAppendCopy(&g->condFormats.data[at]->areas, &area);
}

void OdsReadCondFormatList(OdsRead* rd, i32 firstOfTable) {
    SheetGrid* g = SheetGridOf(SheetAt(rd->book, rd->sheet));
    if (g == nullptr) {
        XmlSkipElement(rd->xml, u"conditional-formats");
        return;
    }
    // A cell's style gives it the rules of one format only, so that the
    // formats its styles made lose the places where formats overlap: the
    // table's list, which gives every format whole, takes their place.
    while (g->condFormats.count > firstOfTable && g->condFormats.count > 0)
        FreeCondFormat(&g->condFormats.data[--g->condFormats.count]);
    for (;;) {
        const i32 kind = XmlNextToken(rd->xml);
        if (OdsIsEndOf(rd->xml, kind, u"conditional-formats")) return;
        if (kind == XmlKindStartTag && OdsNameIs(XmlNodeName(rd->xml), u"conditional-format"))
            ReadListedCondFormat(rd, g);
    }
}

void OdsReadNamedExpressions(OdsRead* rd, i32 scope) {
    for (;;) {
        i32 kind = XmlNextToken(rd->xml);
        if (OdsIsEndOf(rd->xml, kind, u"named-expressions")) return;
        if (kind != XmlKindStartTag) continue;
        const char16_t* name = XmlNodeName(rd->xml);
        if (OdsNameIs(name, u"named-range"))
            ReadNamedItem(rd, scope, 1);
        else if (OdsNameIs(name, u"named-expression"))
            ReadNamedItem(rd, scope, 0);
    }
}

void OdsReadDatabaseRanges(OdsRead* rd) {
    for (;;) {
        i32 kind = XmlNextToken(rd->xml);
        if (OdsIsEndOf(rd->xml, kind, u"database-ranges")) return;
        if (kind == XmlKindStartTag && OdsNameIs(XmlNodeName(rd->xml), u"database-range")) ReadDatabaseRange(rd);
    }
}
