// The features of content.xml's body besides its tables: the content
// validations of all sheets ("val" + the running number), the named ranges
// and expressions of the workbook and of each sheet, and the database
// ranges of AutoFilters.
#include "formats/ods/odswrite.h"

#include "formula/lexer_builtinnames.h"
#include "model/definedname.h"
#include "model/externsheets.h"
#include "model/reftext.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

// The explicit items of a list rule as quoted strings separated by ';'.
void AppendExplicitItems(const ValidationRule* r, StrBuf* out) {
    // The list is read straight from the first token: its length in characters sits low byte first
    // in bytes 1 and 2, and the characters follow from byte 3, two bytes each. With fewer than
    // three bytes there is no length to read, and nothing is appended, not even the quotes.
    if (r->formula1.tokenBytes < 3) return;
    const u8* d = r->formula1.bytes.data;
    i32 n = i32(d[1] | (d[2] << 8));
    // A length that would run past the token bytes counts as zero, so the loop stays inside the
    // buffer and the result is an empty pair of quotes. Six characters need 3 + 12 = 15 bytes.
    if (3 + 2 * n > r->formula1.tokenBytes) n = 0;
    StrBufAppendChar(out, u'"');
    for (i32 k = 0; k < n; ++k) {
        const char16_t c = char16_t(d[3 + 2 * k] | (d[4 + 2 * k] << 8));
        // A zero character parts two items: it closes one quoted string and opens the next, so
        // Yes, zero, No comes out as "Yes";"No". A quote inside an item is doubled so that it does
        // not end the string.
        if (c == 0)
            StrBufAppend(out, u"\";\"");
        else if (c == u'"')
            StrBufAppend(out, u"\"\"");
        else
            StrBufAppendChar(out, c);
    }
    StrBufAppendChar(out, u'"');
}

// The comparison of a rule with its bounds, after the function that gives
// what is compared: "-is-between(a,b)", "-is-not-between(a,b)" or "()" and
// an operator with its bound.
void AppendComparison(OdsWrite* w, const ValidationRule* r, i32 row, i32 col, StrBuf* out) {
    // Indexed by the distance from ValidateEqual, so the order here must match the order of the
    // enumerators up to ValidateLessOrEqual.
    static const char16_t* const kOperators[] = {u"=", u"!=", u">", u"<", u">=", u"<="};
    if (r->op == ValidateBetween || r->op == ValidateNotBetween) {
        StrBufAppend(out, r->op == ValidateBetween ? u"-is-between(" : u"-is-not-between(");
        // Nothing is appended after this call, so the closing bracket of the function is left to
        // OdsAppendBounds.
        OdsAppendBounds(w, {&r->formula1, &r->formula2, row, col}, out);
        return;
    }
    StrBufAppend(out, u"()");
    // The range test guards the table index; an operator outside it is written as "=". A text
    // length of at least 5 gives "()>=5" after the function's name.
    StrBufAppend(out, r->op >= ValidateEqual && r->op <= ValidateLessOrEqual ? kOperators[r->op - ValidateEqual]
                                                                               : u"=");
    StrBufAppend(out, OdsFormulaText(w, &r->formula1, row, col));
}

// The table:condition of a rule, its formulas relative to (row, col), the
// base cell; nothing for a rule that allows any value.
void AppendValidationCondition(OdsWrite* w, const ValidationRule* r, i32 row, i32 col, StrBuf* out) {
    // A type without a case leaves the buffer empty, which OdsWriteValidations takes as the sign
    // to write no condition and no base cell.
    switch (r->type) {
        case ValidateList:
            StrBufAppend(out, u"of:cell-content-is-in-list(");
            if (r->explicitList)
                AppendExplicitItems(r, out);
            else
                StrBufAppend(out, OdsFormulaText(w, &r->formula1, row, col));
            StrBufAppendChar(out, u')');
            break;
        case ValidateWhole:
        case ValidateDecimal:
        case ValidateDate:
        case ValidateTime:
            // Two tests are joined here: the value's kind, then its size. The text ends in
            // "cell-content" without brackets because AppendComparison adds either "()" or
            // "-is-between(" to it.
            StrBufAppend(out, r->type == ValidateWhole     ? u"of:cell-content-is-whole-number() and cell-content"
                              : r->type == ValidateDecimal ? u"of:cell-content-is-decimal-number() and cell-content"
                              : r->type == ValidateDate    ? u"of:cell-content-is-date() and cell-content"
                                                           : u"of:cell-content-is-time() and cell-content");
            AppendComparison(w, r, row, col, out);
            break;
        case ValidateTextLength:
            StrBufAppend(out, u"of:cell-content-text-length");
            AppendComparison(w, r, row, col, out);
            break;
        case ValidateCustom:
            StrBufAppend(out, u"of:is-true-formula(");
            StrBufAppend(out, OdsFormulaText(w, &r->formula1, row, col));
            StrBufAppendChar(out, u')');
            break;
        default: break;
    }
}

} // namespace

// Walks the sheets in order and writes one element per validation. The number runs on across
// sheets and counts each validation, also one without a condition or messages, so skipping or
// reordering any of them would change the names of those after it.
void OdsWriteValidations(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    i32 number = 0;
    for (i32 s = 0; s < w->wb->sheets.count; ++s) {
        const Sheet* sheet = w->wb->sheets.data[s];
        const SheetGrid* g = SheetGridOf(sheet);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->validations.count; ++i) {
            const DataValidation* v = g->validations.data[i];
            const ValidationRule* r = &v->rule;
            // The enclosing element is opened by the first validation found, so a workbook without
            // any writes nothing. The increment happens in the test, which makes the first name
            // val1.
            if (number++ == 0) PartWriteAscii(z, "<table:content-validations>");
            PartWriteAscii(z, "<table:content-validation table:name=\"val");
            PartWriteInt(z, number);
            PartWriteAscii(z, "\"");
            const Area* first = v->areas.count > 0 ? v->areas.data[0] : nullptr;
            StrBuf condition = {};
            // The top left cell of the first area is the base for relative references, or A1 when
            // there is no area. For C3:C10 both row and col are 2. The same pair must go into the
            // condition and into the base cell address, or relative references would shift.
            const i32 row = first != nullptr ? first->firstRow : 0, col = first != nullptr ? first->firstColumn : 0;
            AppendValidationCondition(w, r, row, col, &condition);
            if (condition.count > 0) {
                PartWriteAttrText(z, "table:condition", StrBufCStr(&condition));
                StrBuf base = {};
                OdsAppendSheetName(&base, sheet->name);
                StrBufAppendChar(&base, u'.');
                StrBufAppend(&base, FormatA1CellRef(row, col, 0, 0));
                PartWriteAttrText(z, "table:base-cell-address", StrBufCStr(&base));
                StrBufClear(&base, 1);
            }
            StrBufClear(&condition, 1);
            PartWriteAttr(z, "table:allow-empty-cell", r->ignoreBlank ? "true" : "false");
            auto has = [](const char16_t* t) { return t != nullptr && t[0] != 0; };
            // A title or message counts even when its display flag is off: the text is then kept
            // in the file with table:display set to false. The flag alone is enough too, and gives
            // an element without text.
            const i32 help = has(r->inputTitle) || has(r->inputMessage) || r->showInputMessage;
            const i32 error = has(r->errorTitle) || has(r->errorMessage) || r->showErrorAlert;
            if (!help && !error) {
                PartWriteAscii(z, "/>");
                continue;
            }
            PartWriteAscii(z, ">");
            if (help) {
                PartWriteAscii(z, "<table:help-message");
                if (has(r->inputTitle)) PartWriteAttrText(z, "table:title", r->inputTitle);
                PartWriteAttr(z, "table:display", r->showInputMessage ? "true" : "false");
                // The attributes have to be written before this point, since the message's
                // paragraphs are element content and close the start tag.
                if (has(r->inputMessage)) {
                    PartWriteAscii(z, ">");
                    OdsWriteParagraphs(w, r->inputMessage);
                    PartWriteAscii(z, "</table:help-message>");
                } else {
                    PartWriteAscii(z, "/>");
                }
            }
            if (error) {
                PartWriteAscii(z, "<table:error-message");
                if (has(r->errorTitle)) PartWriteAttrText(z, "table:title", r->errorTitle);
                PartWriteAttr(z, "table:display", r->showErrorAlert ? "true" : "false");
                PartWriteAttr(z, "table:message-type",
                              r->alertStyle == 0   ? "stop"
                              : r->alertStyle == 1 ? "warning"
                              : r->alertStyle == 2 ? "information"
                                                   : "");
                if (has(r->errorMessage)) {
                    PartWriteAscii(z, ">");
                    OdsWriteParagraphs(w, r->errorMessage);
                    PartWriteAscii(z, "</table:error-message>");
                } else {
                    PartWriteAscii(z, "/>");
                }
            }
            PartWriteAscii(z, "</table:content-validation>");
        }
    }
    if (number > 0) PartWriteAscii(z, "</table:content-validations>");
}

// The sheet's name is given for both corners. Rows 0 to 4 and columns 0 to 1 of Sheet1 give
// Sheet1.A1:Sheet1.B5, or with absolute set $A$1 and $B$5 as the cell parts.
void OdsAppendAreaAddress(StrBuf* out, const char16_t* sheetName, const Area& a, i32 absolute) {
    OdsAppendSheetName(out, sheetName);
    StrBufAppendChar(out, u'.');
    StrBufAppend(out, FormatA1CellRef(a.firstRow, a.firstColumn, absolute, absolute));
    StrBufAppendChar(out, u':');
    OdsAppendSheetName(out, sheetName);
    StrBufAppendChar(out, u'.');
    StrBufAppend(out, FormatA1CellRef(a.lastRow, a.lastColumn, absolute, absolute));
}

// Takes the sheet's index from 0. Returns 1 when addresses were appended; otherwise 0, with the
// buffer as it was on entry. OdsWriteNamedExpressions uses the same answer to decide whether the
// print area must be written as a name.
i32 OdsPrintRangesText(OdsWrite* w, i32 sheet, StrBuf* out) {
    const DefinedName* n = FindPrintAreaName(&w->wb->names, sheet);
    if (n == nullptr || n->formula.tokenBytes == 0) return 0;
    // Areas and cells of the sheet itself, joined by unions: the list of
    // addresses the table names as its print ranges.  Anything else stays a
    // named expression.
    const ByteBuf* b = &n->formula.bytes;
    const i32 end = n->formula.tokenBytes;
    const i32 before = out->count;
    for (i32 at = 0; at < end;) {
        const u8 id = TokenBaseId(b->data[at]);
        // Both are one byte long and add no address. Operands come before their operator, so two
        // areas in brackets are read at 0 and 15, and the union and bracket tokens at 30 and 31.
        if (id == tUnion || id == tParen) {
            ++at;
            continue;
        }
        // The length is checked together with the kind, so a token cut off by the end of the
        // formula matches neither and ends in the refusal below, before its fields are read.
        const i32 area = id == tArea3d && at + 15 <= end, cell = id == tRef3d && at + 9 <= end;
        SheetSpan span{};
        span.referringBook = w->book;
        // The sheet reference is resolved only once the token is known to be complete, and seen
        // from this workbook, which is why referringBook is set first. One operand in another
        // book, on another sheet or over several sheets refuses the whole list.
        if ((!area && !cell) || !ResolveExternSheet(i32(TokGetU16(b, at + 1)), &span) || span.book != w->book ||
            span.firstSheet != sheet || span.lastSheet != sheet) {
            // Takes back the addresses already appended by this call while keeping what the caller
            // had in the buffer.
            StrBufTruncate(out, before);
            return 0;
        }
        // After the kind and the two-byte sheet index come four-byte rows and then two-byte
        // columns. A single cell has one of each, used for both corners.
        const Area a =
            area ? Area{TokGetRow(b, at + 3), TokGetRow(b, at + 7), TokGetCol(b, at + 11), TokGetCol(b, at + 13)}
                 : Area{TokGetRow(b, at + 3), TokGetRow(b, at + 3), TokGetCol(b, at + 7), TokGetCol(b, at + 7)};
        if (out->count > before) StrBufAppendChar(out, u' ');
        OdsAppendAreaAddress(out, w->wb->sheets.data[sheet]->name, a, 1);
        at += area ? 15 : 9;
    }
    return out->count > before;
}

// Scope 0 stands for the workbook, and a sheet's scope is its index plus one. The enclosing
// element is opened before the names are filtered, so it can end up empty when names exist only in
// other scopes.
void OdsWriteNamedExpressions(OdsWrite* w, i32 scope) {
    ZipWriter* z = &w->zip;
    const DefinedNameArray* names = &w->wb->names;
    if (names->count == 0) return;
    PartWriteAscii(z, "<table:named-expressions>");
    StrBuf nameBuffer = {};
    for (i32 i = 0; i < names->count; ++i) {
        const DefinedName* n = names->data[i];
        if (n->scope != scope || n->name == nullptr || n->formula.tokenBytes == 0) continue;
        // Hidden names (newer functions, filter databases) and macro names
        // are the program's own.
        if (IsDefinedNameHidden(n) || IsMacroFunctionName(n) || IsMacroProcedureName(n)) continue;
        // A print area the table gives as its print ranges is not a name there.
        StrBuf ranges{};
        // A built-in name is stored as a single character, its id plus one. The address text is
        // built only to learn whether it can be, and is then dropped; a print area that cannot be
        // expressed as ranges goes on to be written as a name.
        const i32 printRanges = scope > 0 && n->name[0] == BuiltinPrintArea + 1 && n->name[1] == 0 &&
                                OdsPrintRangesText(w, scope - 1, &ranges);
        StrBufClear(&ranges, 1);
        if (printRanges) continue;
        const u8 first = TokenBaseId(n->formula.bytes.data[0]);
        // The exact length proves that the reference is the whole formula: a cell reference
        // followed by anything more is longer than 9 bytes and becomes an expression.
        const i32 single =
            (n->formula.tokenBytes == 9 && first == tRef3d) || (n->formula.tokenBytes == 15 && first == tArea3d);
        // Cell (0, 0) is A1, the same base cell that is written as the address below; the two must
        // agree for relative references to keep their meaning.
        const char16_t* text = OdsFormulaText(w, &n->formula, 0, 0);
        PartWriteAscii(z, single ? "<table:named-range" : "<table:named-expression");
        PartWriteAttrText(z, "table:name", BuiltinNameText(n->name, &nameBuffer, 0));
        if (single) {
            // [$Sheet1.$A$1:.$B$5] without its brackets.
            StrBuf address = {};
            for (const char16_t* p = text; *p != 0; ++p)
                if (*p != u'[' && *p != u']') StrBufAppendChar(&address, *p);
            PartWriteAttrText(z, "table:cell-range-address", StrBufCStr(&address));
            StrBufClear(&address, 1);
        } else {
            StrBuf expression = {};
            StrBufAppend(&expression, u"of:=");
            StrBufAppend(&expression, text);
            PartWriteAttrText(z, "table:expression", StrBufCStr(&expression));
            StrBufClear(&expression, 1);
        }
        PartWriteAscii(z, " table:base-cell-address=\"$");
        // Scope 3 takes the sheet at index 2; names of the workbook take the first sheet.
        const Sheet* base = w->wb->sheets.count > 0 ? w->wb->sheets.data[scope > 0 ? scope - 1 : 0] : nullptr;
        StrBuf sheetName = {};
        if (base != nullptr) OdsAppendSheetName(&sheetName, base->name);
        // The attribute is put together by hand, so the sheet's name has to be escaped here,
        // between the fixed "$" and ".$A$1".
        PartWriteAttrEscapedValue(z, StrBufCStr(&sheetName));
        StrBufClear(&sheetName, 1);
        PartWriteAscii(z, ".$A$1\"/>");
    }
    StrBufClear(&nameBuffer, 1);
    PartWriteAscii(z, "</table:named-expressions>");
}

void OdsWriteDatabaseRanges(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    const DefinedNameArray* names = &w->wb->names;
    i32 count = 0;
    for (i32 i = 0; i < names->count; ++i) {
        const DefinedName* n = names->data[i];
        // Only a sheet's own filter name whose formula is exactly one area passes, which is what
        // makes the fixed offsets 3, 7, 11 and 13 below valid.
        if (n->scope <= 0 || n->name == nullptr || n->name[0] != BuiltinFilterDatabase + 1 || n->name[1] != 0 ||
            n->formula.tokenBytes != 15 || TokenBaseId(n->formula.bytes.data[0]) != tArea3d)
            continue;
        const SheetGrid* g = SheetGridOf(SheetAt(w->book, n->scope - 1));
        // The name alone is not enough: the sheet must also be in AutoFilter mode, or no range is
        // written for it.
        if (g == nullptr || !IsAutoFilterMode(g)) continue;
        const ByteBuf* b = &n->formula.bytes;
        const Sheet* sheet = w->wb->sheets.data[n->scope - 1];
        StrBuf target = {};
        Area a{TokGetRow(b, 3), TokGetRow(b, 7), TokGetCol(b, 11), TokGetCol(b, 13)};
        OdsAppendAreaAddress(&target, sheet->name, a, 0);
        if (count++ == 0) PartWriteAscii(z, "<table:database-ranges>");
        PartWriteAscii(z, "<table:database-range");
        PartWriteAttrText(z, "table:target-range-address", StrBufCStr(&target));
        PartWriteAscii(z, " table:name=\"Gridmoor_BuiltIn__FilterDatabase_");
        PartWriteInt(z, n->scope);
        PartWriteAscii(z, "\" table:display-filter-buttons=\"true\"");
        // The buttons are declared either way; the filter's conditions are added as content only
        // when at least one column filters.
        if (AnyFilterColumnActive(g)) {
            PartWriteAscii(z, ">");
            OdsWriteFilter(z, g);
            PartWriteAscii(z, "</table:database-range>");
        } else {
            PartWriteAscii(z, "/>");
        }
        StrBufClear(&target, 1);
    }
    if (count > 0) PartWriteAscii(z, "</table:database-ranges>");
}
