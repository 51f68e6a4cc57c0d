// Conditional formats in an OpenDocument package.  OpenDocument hangs the
// rules on cell styles: a cell under a rule gets an automatic cell style
// "cf<n>" with its cell format's own properties and one style:map per rule,
// and each rule's differential format is a common style "cfd<sheet>_<format>_
// <rule>" of styles.xml that the map applies.  Rules cover the stored cells
// of their areas and the empty places, whose elements carry the style made
// of their column's format, so that a peer and this reader find the whole
// area.
#include "formats/ods/odswrite.h"

#include "model/condformat.h"
#include "model/reftext.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

#include <new>

namespace {

// The three numbers are positions counted from 0, so the second rule of the first sheet's third
// format is cfd0_2_1. The definition in OdsWriteRuleStyles and both kinds of reference get the
// name here, which keeps them equal. The underscores keep 1, 11 and 11, 1 apart.
void WriteRuleStyleName(ZipWriter* z, i32 sheet, i32 format, i32 rule) {
    PartWriteAscii(z, "cfd");
    PartWriteInt(z, sheet);
    PartWriteAscii(z, "_");
    PartWriteInt(z, format);
    PartWriteAscii(z, "_");
    PartWriteInt(z, rule);
}

// The condition of a rule, its formulas relative to the first cell of the
// format's areas.
void AppendCondition(OdsWrite* w, const CondFormatRule* r, i32 row, i32 col, StrBuf* out) {
    // A formula rule is settled by its type alone: op is not looked at and only formula1 is used.
    if (r->type == CondRuleFormula) {
        StrBufAppend(out, u"is-true-formula(");
        StrBufAppend(out, OdsFormulaText(w, &r->formula1, row, col));
        StrBufAppendChar(out, u')');
        return;
    }
    static const char16_t* const kOps[] = {
        u"", u"cell-content-is-between(", u"cell-content-is-not-between(", u"=", u"!=", u">", u"<", u">=", u"<="};
    // This keeps the index inside kOps, and an operator out of range leaves the buffer as it was.
    // The callers pass an empty buffer and read a count of 0 as a rule without a condition.
    if (r->op < 1 || r->op > 8) return;
    // Operators 1 and 2 are whole function heads that take both formulas, so cell-content() does
    // not go in front of them.
    if (r->op <= 2) {
        StrBufAppend(out, kOps[r->op]);
        OdsAppendBounds(w, {&r->formula1, &r->formula2, row, col}, out);
        return;
    }
    // The rest compare with formula1 alone: op 5 with a formula text of 10 gives
    // cell-content()>10.
    StrBufAppend(out, u"cell-content()");
    StrBufAppend(out, kOps[r->op]);
    StrBufAppend(out, OdsFormulaText(w, &r->formula1, row, col));
}

// A property not marked present leaves no attribute, while one present but off is written out, as
// bold false becomes font-weight normal. Only so can a rule switch off what the cell's own format
// has switched on.
void WriteDiffProperties(OdsWrite* w, const CondDiffFormat* f) {
    ZipWriter* z = &w->zip;
    if (f->borderPresent || f->fillPresent) {
        PartWriteAscii(z, "<style:table-cell-properties");
        // Pattern 0 is an explicit transparent background, not a missing one. Any other pattern is
        // reduced to its pattern colour.
        if (f->fillPresent && f->patternPresent) {
            if (f->pattern == 0)
                PartWriteAttr(z, "fo:background-color", "transparent");
            else
                OdsWriteColourAttr(w, "fo:background-color", f->patternColour);
        }
        // Each side hangs on its own flag; borderPresent only helps to decide whether the element
        // is opened.
        if (f->bottomPresent) OdsWriteBorderAttr(w, "border-bottom", f->bottomStyle, f->bottomColour);
        if (f->leftPresent) OdsWriteBorderAttr(w, "border-left", f->leftStyle, f->leftColour);
        if (f->rightPresent) OdsWriteBorderAttr(w, "border-right", f->rightStyle, f->rightColour);
        if (f->topPresent) OdsWriteBorderAttr(w, "border-top", f->topStyle, f->topColour);
        PartWriteAscii(z, "/>");
    }
    if (f->fontPresent) {
        PartWriteAscii(z, "<style:text-properties");
        if (f->colourPresent) OdsWriteColourAttr(w, "fo:color", f->colour);
        if (f->boldPresent) PartWriteAttr(z, "fo:font-weight", f->bold ? "bold" : "normal");
        if (f->italicPresent) PartWriteAttr(z, "fo:font-style", f->italic ? "italic" : "normal");
        if (f->underlinePresent) PartWriteAttr(z, "style:text-underline-style", f->underline ? "solid" : "none");
        if (f->strikeoutPresent) PartWriteAttr(z, "style:text-line-through-style", f->strikeout ? "solid" : "none");
        PartWriteAscii(z, "/>");
    }
}

} // namespace

// Turns the head of a condition from the list's spelling (column 0) into that of style:map (column
// 1), or back when fromList is 0. The caller puts the returned head before text + prefixLength.
// From cell-content()>=5 with fromList 0 the length is 16 and the result ">=", which makes >=5.
// Without a match the result is null and prefixLength stays untouched.
const char16_t* OdsConditionOtherForm(const char16_t* text, i32 fromList, i32* prefixLength) {
    // The longer of two prefixes that begin alike comes first.
    static constexpr const char16_t* kForms[][2] = {
        {u"between(", u"cell-content-is-between("},
        {u"not-between(", u"cell-content-is-not-between("},
        {u"formula-is(", u"is-true-formula("},
        {u"!=", u"cell-content()!="},
        {u"<=", u"cell-content()<="},
        {u">=", u"cell-content()>="},
        {u"=", u"cell-content()="},
        {u"<", u"cell-content()<"},
        {u">", u"cell-content()>"},
    };
    for (const auto& form : kForms) {
        const char16_t* from = form[fromList ? 0 : 1];
        const i32 n = i32(wcslen(from));
        if (wcsncmp(text, from, size_t(n)) != 0) continue;
        *prefixLength = n;
        return form[fromList ? 1 : 0];
    }
    return nullptr;
}

// Each area goes in with the index of its format, which OdsRuleAt later gives back for a cell. The
// sort must follow the last area added, and the caller ends the sweep with OdsEndRuleSweep.
void OdsBeginCondSweep(OdsRuleSweep* s, const SheetGrid* g) {
    OdsStartSweep(s);
    for (i32 i = 0; i < g->condFormats.count; ++i) {
        const AreaArray* list = &g->condFormats.data[i]->areas;
        for (i32 k = 0; k < list->count; ++k) OdsAddSweepArea(s, list->data[k], i);
    }
    OdsSortSweep(s);
}

namespace {

// Keeps one entry for each sheet, conditional format and cell format. The entry's position gives
// the number in the style's name, so the list may grow but must not be reordered once the index
// points into it.
void AddCondStyle(OdsWrite* w, i32 sheet, i32 cf, u32 format) {
    const auto key = std::make_tuple(sheet, cf, format);
    if (w->condStyleIndex.count(key) != 0) return;
    // When the list cannot grow, the key stays out of the index too, and OdsCondStyleFor answers 0
    // for such cells.
    if (!GrowArrayAppend(&w->condStyles, OdsCondStyle{sheet, cf, format})) return;
    try {
        w->condStyleIndex.emplace(key, w->condStyles.count - 1);
    } catch (const std::bad_alloc&) {
        // A style no cell can find is not written either.
        --w->condStyles.count;
    }
}

// The styles of the empty places of the format's areas: one for each
// format their columns give them.
void AddEmptyPlaceStyles(OdsWrite* w, i32 sheet, const SheetGrid* g, i32 cf) {
    const AreaArray* areas = &g->condFormats.data[cf]->areas;
    for (i32 k = 0; k < areas->count; ++k) {
        const Area* a = areas->data[k];
        // The loop moves on by whole runs of columns. With one run of format 5 on columns 1 to 3,
        // an area over columns 0 to 9 gives formats 0, 5 and 0 again, and AddCondStyle drops the
        // repeat.
        for (i32 col = a->firstColumn; col <= a->lastColumn;) {
            u32 format = 0;
            const i32 end = OdsColumnRunEnd(g, col, a->lastColumn, &format);
            AddCondStyle(w, sheet, cf, format);
            col = end + 1;
        }
    }
}

} // namespace

// Gives the format of column col and the last column, at most last, up to which it surely holds.
// Columns outside the runs have format 0. Adjoining runs of the same format are not joined, so a
// caller may meet one format twice in a row. For col <= last the result must not be below col, or
// the caller's loop would not advance.
i32 OdsColumnRunEnd(const SheetGrid* g, i32 col, i32 last, u32* format) {
    i32 i = 0;
    const i32 in = ColumnRunArrayFind(&g->columnRuns, col, &i);
    *format = in ? g->columnRuns.data[i]->props.format : 0;
    // Outside a run this relies on the search leaving i at the next run: the gap ends one column
    // before it, or at last when no run follows.
    const i32 end = in                        ? g->columnRuns.data[i]->last
                    : i < g->columnRuns.count ? g->columnRuns.data[i]->first - 1
                                              : last;
    return end < last ? end : last;
}

// Fills the list and index that OdsCondStyleFor and OdsWriteCondCellStyles read, so it has to run
// before both. Numbers follow the order of discovery: within a sheet first the stored cells, then
// the column formats.
void OdsCollectCondStyles(OdsWrite* w) {
    for (i32 s = 0; s < w->wb->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(w->wb->sheets.data[s]);
        if (g == nullptr || g->condFormats.count == 0) continue;
        // The cells come in row order, as the sweep wants them.
        OdsRuleSweep conds;
        OdsBeginCondSweep(&conds, g);
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            const i32 cf = OdsRuleAt(&conds, c->row, c->column);
            // A negative index means that the cell lies under no area.
            if (cf >= 0) AddCondStyle(w, s, cf, u32(c->format));
        }
        OdsEndRuleSweep(&conds);
        // This does not look whether an area has empty places left, so an area full of stored
        // cells gets the styles of its column formats as well. A format without areas adds
        // nothing.
        for (i32 cf = 0; cf < g->condFormats.count; ++cf) AddEmptyPlaceStyles(w, s, g, cf);
    }
}

// The result is the number in the style's name, counted from 1, so the first entry gives 1 for
// cf1. That leaves 0 free for a cell without a conditional style.
i32 OdsCondStyleFor(const OdsWrite* w, i32 sheet, i32 condFormat, u32 cellFormat) {
    if (condFormat < 0 || w->condStyles.count == 0) return 0;
    const auto at = w->condStyleIndex.find(std::make_tuple(sheet, condFormat, cellFormat));
    return at != w->condStyleIndex.end() ? at->second + 1 : 0;
}

// Writes a style for every rule, even one for which AppendCondition yields no text; such a style
// is merely not referred to.
void OdsWriteRuleStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    for (i32 s = 0; s < w->wb->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(w->wb->sheets.data[s]);
        // A sheet without a grid writes nothing but still counts in s, so the sheet numbers in the
        // names hold.
        for (i32 f = 0; g != nullptr && f < g->condFormats.count; ++f) {
            const CondFormat* cf = g->condFormats.data[f];
            for (i32 r = 0; r < cf->rules.count; ++r) {
                PartWriteAscii(z, "<style:style style:name=\"");
                WriteRuleStyleName(z, s, f, r);
                PartWriteAscii(z, "\" style:family=\"table-cell\" style:parent-style-name=\"Default\">");
                WriteDiffProperties(w, &cf->rules.data[r]->format);
                PartWriteAscii(z, "</style:style>");
            }
        }
    }
}

void OdsWriteCondFormatList(OdsWrite* w, i32 sheet) {
    ZipWriter* z = &w->zip;
    const Sheet* s = w->wb->sheets.data[sheet];
    const SheetGrid* g = SheetGridOf(s);
    if (g == nullptr || g->condFormats.count == 0) return;
    // A cell style carries the rules of one format only; the list gives
    // every format its whole areas, where they overlap too.
    PartWriteAscii(z, "<calcext:conditional-formats>");
    StrBuf text{}, condition{};
    for (i32 f = 0; f < g->condFormats.count; ++f) {
        const CondFormat* cf = g->condFormats.data[f];
        // Without an area there is no target range and no base cell to take from data[0]. The
        // skipped format keeps its number f, as its rule styles do.
        if (cf->areas.count == 0) continue;
        StrBufClear(&text, 0);
        for (i32 k = 0; k < cf->areas.count; ++k) {
            if (k > 0) StrBufAppendChar(&text, u' ');
            OdsAppendAreaAddress(&text, s->name, *cf->areas.data[k], 0);
        }
        PartWriteAscii(z, "<calcext:conditional-format");
        PartWriteAttrText(z, "calcext:target-range-address", StrBufCStr(&text));
        PartWriteAscii(z, ">");
        const Area* first = cf->areas.data[0];
        // Once the range list is written, the buffer takes the base address, which serves all
        // rules of this format. It must name the same cell that AppendCondition gets below, or
        // relative references would shift.
        StrBufClear(&text, 0);
        OdsAppendSheetName(&text, s->name);
        StrBufAppendChar(&text, u'.');
        StrBufAppend(&text, FormatA1CellRef(first->firstRow, first->firstColumn, 0, 0));
        for (i32 r = 0; r < cf->rules.count; ++r) {
            StrBufClear(&condition, 0);
            AppendCondition(w, cf->rules.data[r], first->firstRow, first->firstColumn, &condition);
            i32 n = 0;
            // AppendCondition speaks the style:map form, which the list spells differently:
            // is-true-formula(X) matches with n = 16, and the remaining X) goes behind formula-is(
            // below.
            const char16_t* listed =
                condition.count > 0 ? OdsConditionOtherForm(StrBufCStr(&condition), 0, &n) : nullptr;
            // A rule left out here does not renumber the ones after it, since r is part of the
            // style name.
            if (listed == nullptr) continue;
            StrBuf value{};
            StrBufAppend(&value, listed);
            StrBufAppend(&value, StrBufCStr(&condition) + n);
            PartWriteAscii(z, "<calcext:condition calcext:apply-style-name=\"");
            WriteRuleStyleName(z, sheet, f, r);
            PartWriteAscii(z, "\"");
            PartWriteAttrText(z, "calcext:value", StrBufCStr(&value));
            PartWriteAttrText(z, "calcext:base-cell-address", StrBufCStr(&text));
            PartWriteAscii(z, "/>");
            StrBufClear(&value, 1);
        }
        PartWriteAscii(z, "</calcext:conditional-format>");
    }
    StrBufClear(&text, 1);
    StrBufClear(&condition, 1);
    PartWriteAscii(z, "</calcext:conditional-formats>");
}

// Writes the entries in list order as i + 1, the same number OdsCondStyleFor hands out for them.
void OdsWriteCondCellStyles(OdsWrite* w) {
    ZipWriter* z = &w->zip;
    for (i32 i = 0; i < w->condStyles.count; ++i) {
        const OdsCondStyle& c = w->condStyles.data[i];
        const Sheet* sheet = w->wb->sheets.data[c.sheet];
        // The grid needs no null test because OdsCollectCondStyles makes entries only from sheets
        // that have one.
        const CondFormat* cf = SheetGridOf(sheet)->condFormats.data[c.condFormat];
        // A format index beyond the workbook's list takes the look of format 0, but the style is
        // still written so that the numbers after it stay right.
        const CellFormat* f = c.cellFormat < u32(w->wb->cellFormats.count) ? w->wb->cellFormats.data[c.cellFormat]
                                                                           : w->wb->cellFormats.data[0];
        OdsBeginCellStyle(w, "cf", i + 1, f);
        PartWriteAscii(z, ">");
        OdsWriteCellFormatProperties(w, f);
        Area first{};
        if (cf->areas.count > 0) first = *cf->areas.data[0];
        StrBuf base = {};
        OdsAppendSheetName(&base, sheet->name);
        StrBufAppendChar(&base, u'.');
        StrBufAppend(&base, FormatA1CellRef(first.firstRow, first.firstColumn, 0, 0));
        // The maps keep the order of the rules, and a rule without a condition gets no map. All
        // share one base address, the cell their formulas were made relative to.
        for (i32 r = 0; r < cf->rules.count; ++r) {
            StrBuf condition = {};
            AppendCondition(w, cf->rules.data[r], first.firstRow, first.firstColumn, &condition);
            if (condition.count > 0) {
                PartWriteAscii(z, "<style:map");
                PartWriteAttrText(z, "style:condition", StrBufCStr(&condition));
                PartWriteAscii(z, " style:apply-style-name=\"");
                WriteRuleStyleName(z, c.sheet, c.condFormat, r);
                PartWriteAscii(z, "\"");
                PartWriteAttrText(z, "style:base-cell-address", StrBufCStr(&base));
                PartWriteAscii(z, "/>");
            }
            StrBufClear(&condition, 1);
        }
        StrBufClear(&base, 1);
        PartWriteAscii(z, "</style:style>");
    }
}
