#include "tests/shell/workbook_snapshot.h"

#include <charconv>
#include <cstdio>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "formula/formulatext.h"
#include "foundation/buffers.h"
#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/numberformatlist.h"
#include "model/booktable.h"
#include "model/cell.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/hyperlink.h"
#include "model/refchars.h"
#include "model/tokens.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/validation.h"
#include "model/workbook.h"
#include "platform/utf8.h"
#include "shell/fileformats.h"

namespace {

using Lines = std::vector<std::string>;

std::string Num(double x) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}
// A length in inches that a file may hold in other units: twelve digits,
// so that the last bit of a conversion does not count.
std::string Length(double x) {
    char buf[40];
    snprintf(buf, sizeof buf, "%.12g", x);
    return buf;
}
std::string Int(i64 x) { return std::to_string(x); }

// A text in double quotes, with its control characters escaped.
std::string Q(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
// A missing text and an empty one read alike.
std::string Quote(const char16_t* text) { return Q(text == nullptr ? std::string() : Utf16ToUtf8(text)); }

std::string Cell1(i32 row, i32 col) { return Utf16ToUtf8(ColumnLetters(col)) + Int(row + 1); }
std::string AreaText(const Area& a) {
    return Cell1(a.firstRow, a.firstColumn) + ":" + Cell1(a.lastRow, a.lastColumn);
}
std::string AreasText(const AreaArray& areas) {
    std::string out;
    for (i32 i = 0; i < areas.count; ++i) out += (i ? "," : "") + AreaText(*areas.data[i]);
    return out;
}

std::string Rgb(COLORREF c) {
    char buf[16];
    snprintf(buf, sizeof buf, "#%02X%02X%02X", unsigned(c & 0xff), unsigned((c >> 8) & 0xff),
             unsigned((c >> 16) & 0xff));
    return buf;
}

struct Describer {
    i32 bookIndex;
    const Workbook* book;
    Lines out;
    // Format descriptions by their text, numbered in the order first met.
    std::unordered_map<std::string, i32> formatNumbers;
    Lines formatLines;

    // A palette index as the colour it stands for.
    std::string Colour(u32 index) const {
        if (index < u32(PaletteSize)) return Rgb(book->palette[index]);
        if (index == u32(PaletteWindowText)) return "text";
        if (index == u32(PaletteWindowBackground)) return "window";
        if (index == FontColourAuto) return "auto";
        return "i" + Int(index);
    }
    std::string ChartColour(i32 index) const {
        if (index == ChartAutoColour || index == ChartAutoFill) return "auto";
        if (index == ChartNoColour) return "none";
        return index >= 0 ? Colour(u32(index)) : "i" + Int(index);
    }
    std::string Formula(const TokenArray* tokens, i32 row, i32 col) const {
        if (tokens == nullptr || tokens->tokenBytes == 0) return "";
        return "=" + Utf16ToUtf8(FormulaToText(tokens, {.language = LanguageEnglish,
                                                        .book = bookIndex,
                                                        .baseRow = row,
                                                        .baseCol = col,
                                                        .r1c1Row = row,
                                                        .r1c1Col = col,
                                                        .flags = FormulaTextA1 | FormulaTextNoEquals}));
    }
    std::string FontText(u32 index) const {
        if (index >= u32(book->fonts.count)) return "font?" + Int(index);
        const Font* f = book->fonts.data[index];
        std::string s = Quote(f->faceName) + " " + Num(f->height / 20.0) + "pt";
        if (f->weight >= 700) s += " bold";
        if (IsFontItalic(f)) s += " italic";
        if (f->style & FontStyleStrikeout) s += " strike";
        if (f->underline) s += " underline" + Int(f->underline);
        if (f->script) s += " script" + Int(f->script);
        return s + " colour " + Colour(f->colour);
    }
    std::string Side(const char* name, u32 style, u32 colour) const {
        return style == BorderNone ? "" : std::string(" ") + name + "=" + Int(style) + "/" + Colour(colour);
    }
    std::string FormatText(u32 index) const {
        if (index >= u32(book->cellFormats.count)) return "format?" + Int(index);
        const CellFormat* f = book->cellFormats.data[index];
        std::string s = "font " + FontText(f->font) + "; number " +
                        Quote(NumberFormatText(&book->numberFormats, f->numberFormat));
        s += "; align " + Int(f->horizontalAlign) + "/" + Int(f->verticalAlign);
        if (f->rotation) s += " rotate " + Int(f->rotation);
        if (IsCellFormatWrapText(f)) s += " wrap";
        if (!IsCellFormatLocked(f)) s += " unlocked";
        if (IsCellFormatFormulaHidden(f)) s += " formula-hidden";
        if (HasCellFormatQuotePrefix(f)) s += " quote";
        if (f->fillPattern)
            s += "; fill " + Int(f->fillPattern) + " " + Colour(f->patternColour) + "/" + Colour(f->backgroundColour);
        const std::string sides = Side("top", f->topStyle, f->topColour) +
                                  Side("bottom", f->bottomStyle, f->bottomColour) +
                                  Side("left", f->leftStyle, f->leftColour) +
                                  Side("right", f->rightStyle, f->rightColour);
        if (!sides.empty()) s += "; border" + sides;
        return s;
    }
    // "F<n>" for the format, listing it when first met.
    std::string FormatRef(u32 index) {
        const std::string text = FormatText(index);
        auto [it, added] = formatNumbers.emplace(text, i32(formatNumbers.size()) + 1);
        if (added) formatLines.push_back("format F" + Int(it->second) + ": " + text);
        return "F" + Int(it->second);
    }

    void Value(std::string* s, const CellValue& v) const {
        switch (v.tag) {
        case ValEmpty: *s += " empty"; break;
        case ValNumber: *s += " n:" + Num(v.number); break;
        case ValString: *s += " s:" + Quote(v.text); break;
        case ValBoolean: *s += std::string(" b:") + (v.boolean ? "TRUE" : "FALSE"); break;
        case ValError: *s += " e:" + Int(v.error); break;
        default: *s += " tag:" + Int(v.tag); break;
        }
    }

    // Empty cells of one format side by side in a row make one line.
    void Cells(const std::string& sheet, const SheetGrid* g) {
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->value.tag == ValEmpty && !CellHasFormula(c)) {
                i32 last = i;
                while (last + 1 < g->cells.count) {
                    const Cell* n = g->cells.data[last + 1];
                    if (n->row != c->row || n->column != g->cells.data[last]->column + 1 || n->format != c->format ||
                        n->value.tag != ValEmpty || CellHasFormula(n))
                        break;
                    ++last;
                }
                std::string s = "cell " + sheet + "!" + Cell1(c->row, c->column);
                if (last > i) s += ":" + Cell1(c->row, g->cells.data[last]->column);
                out.push_back(s + " empty " + FormatRef(u32(c->format)));
                i = last;
                continue;
            }
            std::string s = "cell " + sheet + "!" + Cell1(c->row, c->column);
            Value(&s, c->value);
            if (CellHasFormula(c)) s += " f:" + Q(Formula(CellTokens(c), c->row, c->column));
            s += " " + FormatRef(u32(c->format));
            out.push_back(s);
        }
    }
    void RowsAndColumns(const std::string& sheet, const SheetGrid* g) {
        // Rows of equal properties one after another make one line; a row
        // record that says nothing beyond the sheet's defaults makes none.
        for (i32 i = 0; i < g->rows.count; ++i) {
            const RowInfo* r = g->rows.data[i];
            const RowProps& p = r->props;
            if ((p.height == 0 || p.height == g->defaultRowHeight) && !p.customHeight && !p.hidden &&
                !p.outlineLevel && !p.collapsed && !p.customFormat)
                continue;
            i32 last = i;
            while (last + 1 < g->rows.count && g->rows.data[last + 1]->row == g->rows.data[last]->row + 1 &&
                   EqualRowProps(&g->rows.data[last + 1]->props, &r->props))
                ++last;
            std::string s = "row " + sheet + "!" + Int(r->row + 1);
            if (last > i) s += ":" + Int(g->rows.data[last]->row + 1);
            i = last;
            s += " height " + Int(r->props.height);
            if (r->props.customHeight) s += " custom";
            if (r->props.hidden) s += " hidden";
            if (r->props.outlineLevel) s += " level " + Int(r->props.outlineLevel);
            if (r->props.collapsed) s += " collapsed";
            if (r->props.customFormat) s += " " + FormatRef(r->props.format);
            out.push_back(s);
        }
        // Runs of equal properties side by side make one line.
        for (i32 i = 0; i < g->columnRuns.count; ++i) {
            const ColumnRun* r = g->columnRuns.data[i];
            i32 last = i;
            while (last + 1 < g->columnRuns.count &&
                   g->columnRuns.data[last + 1]->first == g->columnRuns.data[last]->last + 1 &&
                   EqualColumnProps(&g->columnRuns.data[last + 1]->props, &r->props))
                ++last;
            std::string s = "columns " + sheet + "!" + Utf16ToUtf8(ColumnLetters(r->first));
            s += ":" + Utf16ToUtf8(ColumnLetters(g->columnRuns.data[last]->last)) + " width " + Int(r->props.width);
            i = last;
            s += " flags " + Int(r->props.flags) + " " + FormatRef(u32(r->props.format));
            out.push_back(s);
        }
    }
    std::string Look(const CondDiffFormat& f) const {
        std::string s;
        if (f.boldPresent) s += f.bold ? " bold" : " not-bold";
        if (f.italicPresent) s += f.italic ? " italic" : " not-italic";
        if (f.strikeoutPresent) s += f.strikeout ? " strike" : " not-strike";
        if (f.underlinePresent) s += " underline " + Int(f.underline);
        if (f.colourPresent) s += " colour " + Colour(f.colour);
        if (f.patternPresent) s += " pattern " + Int(f.pattern);
        if (f.patternColourPresent) s += " pattern-colour " + Colour(f.patternColour);
        if (f.backgroundPresent) s += " background " + Colour(f.background);
        if (f.topPresent) s += Side("top", f.topStyle, f.topColour);
        if (f.bottomPresent) s += Side("bottom", f.bottomStyle, f.bottomColour);
        if (f.leftPresent) s += Side("left", f.leftStyle, f.leftColour);
        if (f.rightPresent) s += Side("right", f.rightStyle, f.rightColour);
        return s.empty() ? " no look" : s;
    }
    // A list typed into the rule is one text token whose items are
    // separated by zeros: shown with commas between them.
    static bool ExplicitList(const ValidationRule& r) {
        return r.explicitList && r.formula1.bytes.count > 3 && r.formula1.bytes.data[0] == tStr;
    }
    static std::string ListText(const TokenArray* t) {
        const i32 n = i32(TokGetU16(&t->bytes, 1));
        std::u16string list = u"list ";
        for (i32 i = 0; i < n && 3 + 2 * i + 1 < t->bytes.count; ++i) {
            const char16_t c = char16_t(TokGetU16(&t->bytes, 3 + 2 * i));
            list += c == 0 ? u',' : c;
        }
        return Utf16ToUtf8(list.c_str());
    }
    void Rules(const std::string& sheet, const SheetGrid* g) {
        for (i32 i = 0; i < g->condFormats.count; ++i) {
            const CondFormat* cf = g->condFormats.data[i];
            const Area* first = cf->areas.count > 0 ? cf->areas.data[0] : nullptr;
            const i32 row = first ? first->firstRow : 0, col = first ? first->firstColumn : 0;
            for (i32 k = 0; k < cf->rules.count; ++k) {
                const CondFormatRule* r = cf->rules.data[k];
                std::string s = "rule " + sheet + "!" + AreasText(cf->areas) + " #" + Int(k) + " type " +
                                Int(r->type) + " op " + Int(r->op);
                s += " " + Q(Formula(&r->formula1, row, col));
                s += " " + Q(Formula(&r->formula2, row, col));
                out.push_back(s + " look" + Look(r->format));
            }
        }
        for (i32 i = 0; i < g->validations.count; ++i) {
            const DataValidation* v = g->validations.data[i];
            const ValidationRule& r = v->rule;
            const Area* first = v->areas.count > 0 ? v->areas.data[0] : nullptr;
            const i32 row = first ? first->firstRow : 0, col = first ? first->firstColumn : 0;
            std::string s = "validation " + sheet + "!" + AreasText(v->areas) + " type " + Int(r.type) + " op " +
                            Int(r.op) + " alert " + Int(r.alertStyle);
            s += " " + Q(ExplicitList(r) ? ListText(&r.formula1) : Formula(&r.formula1, row, col));
            s += " " + Q(Formula(&r.formula2, row, col));
            if (r.ignoreBlank) s += " ignore-blank";
            if (r.noDropDown) s += " no-drop-down";
            if (r.showInputMessage) s += " input " + Quote(r.inputTitle) + " " + Quote(r.inputMessage);
            if (r.showErrorAlert) s += " error " + Quote(r.errorTitle) + " " + Quote(r.errorMessage);
            out.push_back(s);
        }
    }
    static std::string Corner(const AnchorCorner& a) {
        return Utf16ToUtf8(ColumnLetters(a.column.index)) + "+" + Int(a.column.fraction) + "/" +
               Int(a.row.index + 1) + "+" + Int(a.row.fraction);
    }
    void ChartLines(const std::string& where, const Chart* ch) {
        std::string s = "chart " + where + " type " + Int(ch->type) + " title " + Quote(ch->titleText);
        s += " legend " + (ch->legendShown ? Int(ch->legendPlacement) : std::string("none"));
        s += " area " + ChartColour(ch->outerFill) + " plot " + ChartColour(ch->innerFill);
        s += " vary " + Int(ch->varyColors) + " grouping " + Int(ch->grouping);
        out.push_back(s);
        for (i32 a = 0; a < 3; ++a) {
            const ChartAxis& x = ch->axes[a];
            std::string t = "axis " + where + " #" + Int(a) + " title " + Quote(x.titleText) + " flags " +
                            Int(x.flags);
            if (!ChartAxisIsAutoMin(&x)) t += " min " + Num(x.minimum);
            if (!ChartAxisIsAutoMax(&x)) t += " max " + Num(x.maximum);
            if (!ChartAxisIsAutoMajor(&x)) t += " major " + Num(x.majorUnit);
            t += " gridlines " + ChartColour(x.majorGridline.style == ChartLineNone ? ChartNoColour
                                                                                     : x.majorGridline.colour);
            out.push_back(t);
        }
        for (i32 i = 0; i < ch->series.count; ++i) {
            const ChartSeries* r = ch->series.data[i];
            std::string t = "series " + where + " #" + Int(i);
            t += " name " + Q(Formula(&r->nameFormula, 0, 0));
            t += " values " + Q(Formula(&r->valuesFormula, 0, 0));
            t += " categories " + Q(Formula(&r->categoriesFormula, 0, 0));
            if (r->sizesFormula.tokenBytes) t += " sizes " + Q(Formula(&r->sizesFormula, 0, 0));
            t += " line " + ChartColour(r->lineColour) + " fill " + ChartColour(r->fillColour);
            t += " marker " + Int(r->markerType);
            out.push_back(t);
        }
    }
    void Objects(const std::string& sheet, const SheetGrid* g) {
        static const u32 kProps[] = {PropFillColor, PropFillBackColor, PropFillBooleans, PropLineColor,
                                     PropLineWidth, PropLineDashing, PropLineBooleans, PropRotation};
        // Comments go by their cells, the other objects by their place in
        // the drawing order among themselves: file types keep the two apart.
        i32 number = 0;
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            const bool comment = o->objectType == ObjComment;
            const std::string where =
                comment ? sheet + "!" + Cell1(o->noteRow, o->noteColumn) : sheet + " #" + Int(number++);
            std::string s = (comment ? "comment " : "object ") + where + " type " + Int(o->objectType) + " name " +
                            Quote(o->name);
            s += " at " + Corner(o->anchor[0]) + " to " + Corner(o->anchor[1]) + " place " + Int(o->placement);
            s += (o->objectFlags & ObjectPrintable) ? " printed" : " not-printed";
            if (IsDrawingObjectHidden(o)) s += " hidden";
            if (o->text != nullptr) s += " text " + Quote(o->text);
            if (comment) s += " author " + Quote(o->author);
            for (u32 id : kProps) {
                u32 v = 0;
                if (GetShapeProp(o, id, &v)) {
                    char buf[24];
                    snprintf(buf, sizeof buf, " p%u=%08X", unsigned(id), unsigned(v));
                    s += buf;
                }
            }
            for (i32 k = 0; k < 3; ++k)
                if (o->formulas[k].tokenBytes)
                    s += " formula" + Int(k) + " " + Q(Formula(&o->formulas[k], 0, 0));
            out.push_back(s);
            if (o->chart != nullptr) ChartLines(where, o->chart);
        }
    }
    void Filters(const std::string& sheet, const SheetGrid* g) {
        if (g->filterMode == 0 && g->filterColumns.count == 0) return;
        out.push_back("filter " + sheet + " mode " + Int(g->filterMode));
        for (i32 i = 0; i < g->filterColumns.count; ++i) {
            const AutoFilterColumn* c = g->filterColumns.data[i];
            if (!IsFilterColumnActive(c)) continue;
            std::string s = "filter " + sheet + " column " + Int(i);
            if (c->topMode) s += " top " + Int(c->top) + " count " + Int(c->count) + " percent " + Int(c->percent);
            s += " " + Int(c->condition1.kind) + "/" + Int(c->condition1.op) + " " + Quote(c->condition1.text);
            if (c->condition2.kind)
                s += (c->orJoin ? " or " : " and ") + Int(c->condition2.kind) + "/" + Int(c->condition2.op) + " " +
                     Quote(c->condition2.text);
            out.push_back(s);
        }
    }
    void Page(const std::string& sheet, const SheetPageSetup& p) {
        std::string s = "page " + sheet + (p.landscape ? " landscape" : " portrait") + " paper " + Int(p.paper);
        s += " scale " + Int(p.scale);
        if (p.fitToPages) s += " fit " + Int(p.fitWidth) + "x" + Int(p.fitHeight);
        s += " margins " + Length(p.leftMargin) + " " + Length(p.rightMargin) + " " + Length(p.topMargin) + " " +
             Length(p.bottomMargin) + " " + Length(p.headerMargin) + " " + Length(p.footerMargin);
        if (p.centreHorizontally) s += " centre-h";
        if (p.centreVertically) s += " centre-v";
        if (p.printGridlines) s += " gridlines";
        if (p.printHeadings) s += " headings";
        if (p.useFirstPageNumber) s += " first-page " + Int(p.firstPageNumber);
        s += " header " + Quote(p.header) + " footer " + Quote(p.footer);
        out.push_back(s);
    }
    void Grid(const std::string& sheet, const SheetGrid* g) {
        std::string s = "grid " + sheet + " column-width " +
                        Int((g->options & GridUseBookColumnWidth) ? book->defaultColumnWidth
                                                                  : g->ownDefaultColumnWidth);
        s += " row-height " + Int(g->defaultRowHeight);
        if (g->rowsHiddenByDefault) s += " rows-hidden";
        s += " options " + Int(g->options & (GridShowFormulas | GridShowGridlines | GridShowHeaders | GridShowZeros));
        out.push_back(s);
        Cells(sheet, g);
        RowsAndColumns(sheet, g);
        for (i32 i = 0; i < g->mergedAreas.count; ++i) out.push_back("merge " + sheet + "!" + AreaText(*g->mergedAreas.data[i]));
        for (i32 i = 0; i < g->hyperlinks.count; ++i) {
            const Hyperlink* h = g->hyperlinks.data[i];
            out.push_back("link " + sheet + "!" + AreaText(h->area) + " kind " + Int(h->kind) + " " + Quote(h->target) +
                          " " + Quote(h->text));
        }
        Rules(sheet, g);
        Objects(sheet, g);
        Filters(sheet, g);
    }
    void Names() {
        Lines names;
        for (i32 i = 0; i < book->names.count; ++i) {
            const DefinedName* n = book->names.data[i];
            std::string label;
            if (n->name != nullptr && n->name[0] != 0 && n->name[1] == 0 && n->name[0] <= 14)
                label = "builtin " + Int(n->name[0] - 1);
            else
                label = Quote(n->name);
            std::string scope = n->scope == 0 ? "book" : "sheet " + Int(n->scope);
            if (n->scope > 0 && n->scope <= book->sheets.count) scope = "sheet " + Quote(book->sheets.data[n->scope - 1]->name);
            std::string s = "name " + label + " scope " + scope + " " + Q(Formula(&n->formula, 0, 0));
            if (n->flags) s += " flags " + Int(n->flags);
            names.push_back(s);
        }
        std::sort(names.begin(), names.end());
        out.insert(out.end(), names.begin(), names.end());
    }

    void Run() {
        out.push_back("book date-system " + Int(book->dateSystem) + " sheets " + Int(book->sheets.count));
        if (book->contentNotKept != 0) {
            StrBuf text = {};
            AppendContentNotKept(&text, book->contentNotKept, book);
            out.push_back("book not kept: " + Utf16ToUtf8(StrBufCStr(&text)));
            StrBufClear(&text, 1);
        }
        for (i32 i = 0; i < book->sheets.count; ++i) {
            const Sheet* sh = book->sheets.data[i];
            out.push_back("sheet " + Int(i) + " " + Quote(sh->name) + " kind " + Int(sh->type) + " hidden " +
                          Int(sh->hidden));
        }
        Names();
        for (i32 i = 0; i < book->sheets.count; ++i) {
            const Sheet* sh = book->sheets.data[i];
            const std::string sheet = Quote(sh->name);
            Page(sheet, sh->pageSetup);
            if (const SheetGrid* g = SheetGridOf(sh)) Grid(sheet, g);
            else if (IsChartSheet(sh) && sh->content != nullptr) ChartLines(sheet, static_cast<const Chart*>(sh->content));
        }
        // The legend first, then the rest as walked.
        out.insert(out.begin() + 1, formatLines.begin(), formatLines.end());
    }
};

} // namespace

std::vector<std::string> DescribeWorkbook(i32 book) {
    Describer d{book, BookAt(book), {}, {}, {}};
    if (d.book == nullptr) return {"no workbook"};
    d.Run();
    return d.out;
}

std::vector<std::string> DescriptionDifferences(const std::vector<std::string>& a,
                                                const std::vector<std::string>& b) {
    std::map<std::string, i32> inA, inB;
    for (const auto& s : a) ++inA[s];
    for (const auto& s : b) ++inB[s];
    std::vector<std::string> out;
    std::map<std::string, i32> seen;
    for (const auto& s : a)
        if (++seen[s] > inB[s]) out.push_back("- " + s);
    seen.clear();
    for (const auto& s : b)
        if (++seen[s] > inA[s]) out.push_back("+ " + s);
    return out;
}
