// The feature elements of a worksheet part: conditional formats, data
// validations and hyperlinks, written from the lists of the sheet's grid.
#include "formats/ooxml/write_package.h"

#include "formats/ooxml/ooxml_uri.h"
#include "formula/formulatext.h"
#include "model/areatext.h"
#include "model/sheetlists.h"
#include "platform/wcrt.h"

namespace {

// Turns the feature lists of a sheet's grid into worksheet markup, written straight into the sheet
// part that is open in the save state's zip. The three XlsxWrite functions are independent of each
// other, and each writes nothing when its list has nothing to write. Formulas are turned to text
// relative to the top left cell of the feature's first area, so the anchor is found before any
// formula is written. Hyperlinks also add lines to the save state's sheet relationships, so they
// have to be written before that relationships part is.
constexpr u32 FeatureFormulaFlags = FormulaTextA1 | FormulaTextKeepXlfn | FormulaTextBookNumbers | FormulaTextXlnm |
                                    FormulaTextNoEquals | FormulaTextExactNumbers;

// Null and empty texts count alike as absent, so callers leave the attribute out instead of
// writing an empty one.
i32 HasText(const char16_t* t) { return t != nullptr && t[0] != 0; }

// A rule's formulas are measured from the first cell of the first area.
void AnchorOf(const AreaArray* areas, i32* row, i32* col) {
    *row = areas->count > 0 ? areas->data[0]->firstRow : 0;
    *col = areas->count > 0 ? areas->data[0]->firstColumn : 0;
}

// Relative references are resolved from row and col, which serve both as the base cell and as the
// R1C1 cell. A formula without tokens still gives its element, only empty:
// "<formula1></formula1>".
void WriteFormulaElement(ZipWriter* w, const char* element, i32 book, const TokenArray* t, i32 row, i32 col) {
    PartWriteAscii(w, "<");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
    if (t->tokenBytes > 0)
        PartWriteEscapedText(w, FormulaToText(t, {.book = book,
                                                  .baseRow = row,
                                                  .baseCol = col,
                                                  .r1c1Row = row,
                                                  .r1c1Col = col,
                                                  .flags = FeatureFormulaFlags}));
    PartWriteAscii(w, "</");
    PartWriteAscii(w, element);
    PartWriteAscii(w, ">");
}

// Operators count from 1, unlike those of WriteValidation, which count from 0: "notBetween" is 2
// here and 1 there. The two tables can't be shared.
const char* CondOperatorName(u32 op) {
    static const char* const names[9] = {"",
                                         "between",
                                         "notBetween",
                                         "equal",
                                         "notEqual",
                                         "greaterThan",
                                         "lessThan",
                                         "greaterThanOrEqual",
                                         "lessThanOrEqual"};
    return op < 9 ? names[op] : "";
}

// The one test of which rules reach the file. The check for an empty block and the writing loop
// both use it, so a new kind admitted here also needs its type name and formulas in
// XlsxWriteConditionalFormats.
i32 IsWrittenRule(const CondFormatRule* r) { return r->type == CondRuleCellValue || r->type == CondRuleFormula; }

// The explicit list of a validation: its one string constant with every
// character 0 turned back into the list separator, between double quotes.
void WriteExplicitList(ZipWriter* w, const TokenArray* t) {
    PartWriteAscii(w, "<formula1>");
    const ByteBuf* b = &t->bytes;
    // The constant is the token byte tStr, a 16-bit character count and then the characters at two
    // bytes each, so the text begins at offset 3. Anything else leaves formula1 empty.
    if (t->tokenBytes >= 3 && b->count >= 3 && b->data[0] == tStr) {
        i32 n = i32(TokGetU16(b, 1));
        // The stored count is cut to what the buffer holds. With 8 bytes and a count of 5, 3 + 10
        // passes the end, so n becomes (8 - 3) / 2 = 2.
        if (3 + 2 * n > b->count) n = (b->count - 3) / 2;
        PartWriteAscii(w, "\"");
        for (i32 i = 0; i < n; ++i) {
            char16_t c = char16_t(TokGetU16(b, 3 + 2 * i));
            PartWriteEscapedChar(w, c == 0 ? u',' : c);
        }
        PartWriteAscii(w, "\"");
    }
    PartWriteAscii(w, "</formula1>");
}

void WriteValidation(ZipWriter* w, i32 book, const DataValidation* v) {
    static const char* const types[8] = {"none", "whole", "decimal", "list", "date", "time", "textLength", "custom"};
    static const char* const ops[8] = {"",         "notBetween",         "equal",          "notEqual", "greaterThan",
                                       "lessThan", "greaterThanOrEqual", "lessThanOrEqual"};
    const ValidationRule* r = &v->rule;
    PartWriteAscii(w, "<dataValidation");
    // A type past the end of the table is written as "none".
    PartWriteAttr(w, "type", types[r->type < 8 ? r->type : 0]);
    // Any style other than 1 and 2 writes no attribute, which a reader takes as the schema's
    // default, "stop".
    if (r->alertStyle == 1)
        PartWriteAttr(w, "errorStyle", "warning");
    else if (r->alertStyle == 2)
        PartWriteAttr(w, "errorStyle", "information");
    // Operator 0 is "between", the schema's default, so it is left out; its empty entry in the
    // table only keeps the indexes in step.
    if (r->op >= 1 && r->op < 8) PartWriteAttr(w, "operator", ops[r->op]);
    if (r->ignoreBlank) PartWriteAttr(w, "allowBlank", "1");
    // The attribute's sense is the reverse of its name: in the file format showDropDown="1" hides
    // the arrow in the cell, so it matches noDropDown directly.
    if (r->noDropDown) PartWriteAttr(w, "showDropDown", "1");
    if (r->showInputMessage) PartWriteAttr(w, "showInputMessage", "1");
    if (r->showErrorAlert) PartWriteAttr(w, "showErrorMessage", "1");
    if (HasText(r->errorTitle)) PartWriteAttrText(w, "errorTitle", r->errorTitle);
    if (HasText(r->errorMessage)) PartWriteAttrXEscaped(w, "error", r->errorMessage);
    if (HasText(r->inputTitle)) PartWriteAttrText(w, "promptTitle", r->inputTitle);
    if (HasText(r->inputMessage)) PartWriteAttrXEscaped(w, "prompt", r->inputMessage);
    PartWriteAttrText(w, "sqref", AreaListToSqref(&v->areas));
    PartWriteAscii(w, ">");
    i32 row = 0, col = 0;
    AnchorOf(&v->areas, &row, &col);
    if (r->explicitList)
        WriteExplicitList(w, &r->formula1);
    else
        WriteFormulaElement(w, "formula1", book, &r->formula1, row, col);
    // Unlike formula1, the second formula gets no element when it has no tokens.
    if (r->formula2.tokenBytes > 0) WriteFormulaElement(w, "formula2", book, &r->formula2, row, col);
    PartWriteAscii(w, "</dataValidation>");
}

} // namespace

// Returns whether the rule stops the ones after it. A rule that records its own setting keeps it,
// and only CondStopNotGiven takes the caller's default. XlsxWriteConditionalFormats passes 1 for
// cell value rules and 0 for formula rules.
i32 XlsxRuleStops(const CondFormatRule* r, i32 notGiven) {
    return r->stopIfTrue == CondStopNotGiven ? notGiven : r->stopIfTrue == CondStopStops;
}

i32 CondFormatHasWrittenRule(const CondFormat* cf) {
    for (i32 i = 0; i < cf->rules.count; ++i)
        if (IsWrittenRule(cf->rules.data[i])) return 1;
    return 0;
}

// Rules of kinds the program does not evaluate kept nothing of their own
// when they were read, so they are not written; the model keeps them.
// Priorities count the written rules of the sheet in order, so that a peer
// applies them in the order the sheet holds them.
void XlsxWriteConditionalFormats(XlsxSaveState* s, const SheetGrid* g) {
    ZipWriter* w = &s->zip;
    i32 priority = 0;
    for (i32 i = 0; i < g->condFormats.count; ++i) {
        const CondFormat* cf = g->condFormats.data[i];
        // Tested before the element is opened, because the schema wants at least one cfRule inside
        // it and the sqref needs an area.
        if (!CondFormatHasWrittenRule(cf) || cf->areas.count == 0) continue;
        PartWriteAscii(w, "<conditionalFormatting");
        PartWriteAttrText(w, "sqref", AreaListToSqref(&cf->areas));
        PartWriteAscii(w, ">");
        i32 row = 0, col = 0;
        AnchorOf(&cf->areas, &row, &col);
        for (i32 k = 0; k < cf->rules.count; ++k) {
            const CondFormatRule* r = cf->rules.data[k];
            if (!IsWrittenRule(r)) continue;
            DiffFormat d = {};
            RuleFormatToDiffFormat(r, &d);
            // The dxfId is an index into the differential formats of the whole save, not of this
            // sheet, so the rule's format is first put in the same form as the entries of that
            // list.
            i32 dxf = FindDiffFormat(&s->diffFormats, &d);
            PartWriteAscii(w, "<cfRule");
            PartWriteAttr(w, "type", r->type == CondRuleFormula ? "expression" : "cellIs");
            PartWriteAttrInt(w, "dxfId", dxf);
            // The count runs on across blocks and passes over unwritten rules. If the first block
            // writes two rules, they get 1 and 2, and the next block starts at 3.
            PartWriteAttrInt(w, "priority", ++priority);
            if (XlsxRuleStops(r, r->type == CondRuleCellValue)) PartWriteAttr(w, "stopIfTrue", "1");
            if (r->type == CondRuleCellValue) PartWriteAttr(w, "operator", CondOperatorName(r->op));
            PartWriteAscii(w, ">");
            WriteFormulaElement(w, "formula", s->book, &r->formula1, row, col);
            // Only "between" (1) and "notBetween" (2) compare with two bounds; the other operators
            // write a single formula element.
            if (r->type == CondRuleCellValue && (r->op == 1 || r->op == 2))
                WriteFormulaElement(w, "formula", s->book, &r->formula2, row, col);
            PartWriteAscii(w, "</cfRule>");
        }
        PartWriteAscii(w, "</conditionalFormatting>");
    }
}

void XlsxWriteDataValidations(XlsxSaveState* s, const SheetGrid* g) {
    if (g->validations.count == 0) return;
    ZipWriter* w = &s->zip;
    PartWriteAscii(w, "<dataValidations");
    PartWriteAttrInt(w, "count", g->validations.count);
    PartWriteAscii(w, ">");
    for (i32 i = 0; i < g->validations.count; ++i) WriteValidation(w, s->book, g->validations.data[i]);
    PartWriteAscii(w, "</dataValidations>");
}

// A hyperlink with an address gets an external relationship; one that only
// points into the workbook carries its location alone.  The HYPERLINK
// function's links are made again by their formulas.
void XlsxWriteHyperlinks(XlsxSaveState* s, const SheetGrid* g) {
    i32 any = 0;
    // Looks ahead for a link that will be written, since a hyperlinks element without children is
    // not valid in the schema.
    for (i32 i = 0; i < g->hyperlinks.count; ++i) any |= g->hyperlinks.data[i]->kind != 0;
    if (!any) return;
    ZipWriter* w = &s->zip;
    PartWriteAscii(w, "<hyperlinks>");
    for (i32 i = 0; i < g->hyperlinks.count; ++i) {
        const Hyperlink* h = g->hyperlinks.data[i];
        if (h->kind == 0) continue;
        PartWriteAscii(w, "<hyperlink");
        PartWriteAttrText(w, "ref", AreaToText(&h->area, 0));
        if (HasText(h->target)) {
            // The returned number makes the id, so the r:id here and the line in the sheet's
            // relationships part agree. The address itself stands in that part.
            i32 n = XlsxAddRelLine(&s->sheetRelLines, RelHyperlink, h->target, "External");
            char id[16];
            snprintf(id, sizeof id, "rId%d", n);
            PartWriteAttr(w, "r:id", id);
        }
        // A link can have both an address and a place within it; then r:id and location are
        // written together.
        if (HasText(h->text)) PartWriteAttrText(w, "location", h->text);
        if (HasText(h->target)) PartWriteAttrText(w, "display", h->target);
        PartWriteAscii(w, "/>");
    }
    PartWriteAscii(w, "</hyperlinks>");
}

// Joins the areas with spaces, as sqref wants them: "A1:B2 D4:D9". The result lies in one static
// buffer that the next call overwrites, so it must be written out or copied before then. No areas
// give an empty text.
const char16_t* AreaListToSqref(const AreaArray* areas) {
    static StrBuf text;
    text.count = 0;
    for (i32 i = 0; i < areas->count; ++i) {
        if (i > 0) StrBufAppendChar(&text, u' ');
        StrBufAppend(&text, AreaToText(areas->data[i], 0));
    }
    return StrBufCStr(&text);
}
