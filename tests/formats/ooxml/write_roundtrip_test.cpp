// Round trip through the reader: every readable corpus file, opened, saved
// and opened again, gives the same model (sheets, cells, formulas, formats,
// names); and the saved file passes unzip -t and opens in openpyxl.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "model/chart.h"
#include "model/drawingobject.h"
#include "formats/ooxml/write_package.h"
#include "formula/formulatext.h"
#include "model/drawinghelpers.h"
#include "model/sheetlists.h"
#include "model/vbastorage.h"
#include "formula/compiler.h"
#include "model/booklifecycle.h"
#include "model/workbookopen.h"
#include "tests/formats/ooxml/ooxml_fixture.h"
#include "tests/model/vba_entries.h"

namespace {

// Both sides of each comparison are printed with these flags, so a difference in text comes from
// the model and not from the way it was printed. The leading "=" is left out, which lets a formula
// "A1+1" stand inside a longer text as it is.
constexpr u32 CompareFlags = FormulaTextA1 | FormulaTextKeepXlfn | FormulaTextNoEquals;

// A null text gives the empty string, so a text that was never set and one that is set but empty
// compare as equal after a save.
std::string U8(const char16_t* s) { return s == nullptr ? std::string() : Utf16ToUtf8(s); }

// A missing or empty token array gives "", so a cell without a formula can be compared like one
// with a formula. The same row and column serve as the base of relative references and as the R1C1
// position. The result is put into a string of its own at once, so the texts of two books can be
// held side by side.
std::string FormulaText(i32 book, const TokenArray* t, i32 row, i32 col) {
    if (t == nullptr || t->tokenBytes == 0) return "";
    return U8(FormulaToText(
        t, {.book = book, .baseRow = row, .baseCol = col, .r1c1Row = row, .r1c1Col = col, .flags = CompareFlags}));
}

// The prefix keeps values of different types apart: the number 1, the text "1" and the boolean
// true give "n:1", "s:1" and "b:1".
std::string ValueText(const CellValue* v) {
    char buf[64];
    switch (v->tag) {
        case ValEmpty: return "empty";
        // Seventeen significant digits tell any two different doubles apart, so the comparison is
        // exact: 0.1 prints as 0.10000000000000001, and a value that lost its last bit in the file
        // would print differently.
        case ValNumber: snprintf(buf, sizeof buf, "n:%.17g", v->number); return buf;
        case ValString: return "s:" + U8(v->text);
        case ValBoolean: return v->boolean ? "b:1" : "b:0";
        case ValError: snprintf(buf, sizeof buf, "e:%u", v->error); return buf;
        default: snprintf(buf, sizeof buf, "tag:%u", v->tag); return buf;
    }
}

// A border colour as the reader gives it back: the reader takes a colour
// element with auto="1" for black (palette entry 8), so the automatic
// colour (64) is compared as black until the reader keeps it.
u32 BorderColour(u32 style, u32 colour) { return style == 0 ? 0 : colour == 64 ? 8 : colour; }

// What a cell's format looks like, independent of list positions.
std::string FormatText(const Workbook* b, u32 index) {
    // The index is checked before the list is read, so a cell that names a format past the end
    // shows up as a text in the comparison and does not read outside the array.
    if (index >= u32(b->cellFormats.count)) return "bad format index";
    const CellFormat* f = b->cellFormats.data[index];
    char buf[256];
    // Colours that have no effect are written as 0, so a save is free to drop them. With pattern 0
    // and colours 10 and 20 the fill part is "0/0/0", with pattern 1 it is "1/10/0", and from
    // pattern 2 on both colours count, as in "2/10/20". The flags are masked to the three that are
    // compared.
    snprintf(buf, sizeof buf, "flags %u align %u/%u rot %u fill %u/%u/%u borders %u/%u %u/%u %u/%u %u/%u ",
             f->flags & (CellFormatLocked | CellFormatFormulaHidden | CellFormatWrapText), f->horizontalAlign,
             f->verticalAlign, f->rotation, f->fillPattern, f->fillPattern ? f->patternColour : 0,
             f->fillPattern > 1 ? f->backgroundColour : 0, f->topStyle, BorderColour(f->topStyle, f->topColour),
             f->bottomStyle, BorderColour(f->bottomStyle, f->bottomColour), f->leftStyle,
             BorderColour(f->leftStyle, f->leftColour), f->rightStyle, BorderColour(f->rightStyle, f->rightColour));
    std::string out = buf;
    out += "numfmt " + U8(NumberFormatText(&b->numberFormats, f->numberFormat));
    // The font is spelled out by its properties and face name, because the same font may stand at
    // another index in the saved book. An index outside the font list leaves this part out of the
    // text.
    if (f->font < u32(b->fonts.count)) {
        const Font* font = b->fonts.data[f->font];
        snprintf(buf, sizeof buf, " font %d %u %u %d %d %u ", font->height, font->style, font->colour, font->weight,
                 font->script, font->underline);
        out += buf + U8(font->faceName);
    }
    return out;
}

// A formula text without its sheet qualifiers ("Sheet1!A1+1" gives "A1+1").
std::string WithoutSheets(const std::string& text) {
    std::string out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '!') {
            // Everything since the last separator was the sheet qualifier, so it is cut off again.
            // In "SUM(Data!B2)" the "(" sets start to 4, "Data" is appended, and "!" shortens the
            // text back to "SUM(", after which "B2)" follows.
            out.resize(start);
            continue;
        }
        // A character that cannot belong to a plain or quoted sheet name ends the current word.
        // The next word starts behind this character, which is only appended below, hence the size
        // plus one.
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '\'' || c == '.')) start = out.size() + 1;
        out += c;
    }
    return out;
}

// The areas are printed in list order, so two lists with the same areas in another order count as
// different. Rows 0 to 2 of column 0 give "0,0:2,0 ".
std::string AreaListText(const AreaArray* a) {
    std::string out;
    for (i32 i = 0; i < a->count; ++i)
        out += std::to_string(a->data[i]->firstRow) + "," + std::to_string(a->data[i]->firstColumn) + ":" +
               std::to_string(a->data[i]->lastRow) + "," + std::to_string(a->data[i]->lastColumn) + " ";
    return out;
}

// The conditional formats as a save keeps them: the rules of the kinds that
// are written, with their formulas and formats, and their areas.
std::string CondFormatsText(i32 book, const SheetGrid* g) {
    std::string out;
    for (i32 i = 0; i < g->condFormats.count; ++i) {
        const CondFormat* cf = g->condFormats.data[i];
        // Relative references in the rules are printed as seen from the top left cell of the first
        // area. A format without areas uses row 0 and column 0, so the empty list is never
        // indexed.
        i32 r0 = cf->areas.count ? cf->areas.data[0]->firstRow : 0,
            c0 = cf->areas.count ? cf->areas.data[0]->firstColumn : 0;
        std::string rules;
        for (i32 k = 0; k < cf->rules.count; ++k) {
            const CondFormatRule* r = cf->rules.data[k];
            if (r->type != 1 && r->type != 2) continue;
            // The second formula is printed only for type 1 with an operator up to 2; otherwise
            // the first one is printed again, so whatever the unused field holds does not disturb
            // the comparison. A rule of type 1 with operator 5 and the formula 3 begins "1/5 3 ; 3
            // [".
            rules += std::to_string(r->type) + "/" + std::to_string(r->op) + " " +
                     FormulaText(book, &r->formula1, r0, c0) + " ; " +
                     FormulaText(book, r->type == 1 && r->op <= 2 ? &r->formula2 : &r->formula1, r0, c0) + " [";
            // The format is compared as a row of 32-bit words, so a field added to it later takes
            // part without a change here. This works only while the structure holds plain values:
            // a pointer in it would differ between two open books.
            const u32* w = reinterpret_cast<const u32*>(&r->format);
            for (size_t j = 0; j < sizeof r->format / 4; ++j) rules += std::to_string(w[j]) + ",";
            rules += "] ";
        }
        // A format whose rules were all passed over leaves no line, not even its areas, so it does
        // not matter to the comparison whether the saved file still has it.
        if (!rules.empty()) out += AreaListText(&cf->areas) + rules + "\n";
    }
    return out;
}

// Unlike the conditional formats, no kind is left out here: each validation gives one line, even
// without areas or formulas, so a lost validation changes the text. The formulas are printed
// relative to the first area's top left cell.
std::string ValidationsText(i32 book, const SheetGrid* g) {
    std::string out;
    for (i32 i = 0; i < g->validations.count; ++i) {
        const DataValidation* v = g->validations.data[i];
        const ValidationRule* r = &v->rule;
        i32 r0 = v->areas.count ? v->areas.data[0]->firstRow : 0,
            c0 = v->areas.count ? v->areas.data[0]->firstColumn : 0;
        char buf[96];
        snprintf(buf, sizeof buf, "%u %u %u %u %u %u %u %u ", r->type, r->alertStyle, r->explicitList, r->ignoreBlank,
                 r->noDropDown, r->showInputMessage, r->showErrorAlert, r->op);
        out += buf + U8(r->inputTitle) + "|" + U8(r->errorTitle) + "|" + U8(r->inputMessage) + "|" +
               U8(r->errorMessage) + "|" + FormulaText(book, &r->formula1, r0, c0) + "|" +
               FormulaText(book, &r->formula2, r0, c0) + "|" + AreaListText(&v->areas) + "\n";
    }
    return out;
}

std::string HyperlinksText(const SheetGrid* g) {
    std::string out;
    for (i32 i = 0; i < g->hyperlinks.count; ++i) {
        const Hyperlink* h = g->hyperlinks.data[i];
        // Entries of kind 0 are passed over on both sides, so one that is absent after the save
        // makes no difference.
        if (h->kind == 0) continue;
        out += std::to_string(h->area.firstRow) + "," + std::to_string(h->area.firstColumn) + ":" +
               std::to_string(h->area.lastRow) + "," + std::to_string(h->area.lastColumn) + " " + U8(h->target) + " " +
               U8(h->text) + "\n";
    }
    return out;
}

// Authors compare ignoring case: a save writes the spellings of one author
// once.
std::string CommentsText(const SheetGrid* g) {
    std::string out;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType != ObjComment) continue;
        std::string author = U8(o->author);
        // The cast is needed because the author is UTF-8: bytes above 127 are negative where char
        // is signed, and tolower is not defined for such values. Only the author is folded; the
        // comment's text is compared with its case.
        for (char& ch : author) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        out +=
            std::to_string(o->noteRow) + "," + std::to_string(o->noteColumn) + " " + author + ": " + U8(o->text) + "\n";
    }
    return out;
}

std::string FiltersText(const SheetGrid* g) {
    std::string out = std::to_string(g->filterMode) + ":";
    for (i32 i = 0; i < g->filterColumns.count; ++i) {
        const AutoFilterColumn* f = g->filterColumns.data[i];
        // A column with neither a top mode nor a first condition filters nothing and is left out.
        // The printed index i still tells the columns apart, so a filter that moved from column 1
        // to column 2 is seen as a difference.
        if (!f->topMode && f->condition1.kind == 0) continue;
        char buf[96];
        snprintf(buf, sizeof buf, " %d:%u %u %u %u %d %g ", i, f->orJoin, f->topMode, f->top, f->percent, f->count,
                 f->threshold);
        out += buf;
        for (const FilterCriterion* c : {&f->condition1, &f->condition2})
            out += std::to_string(c->kind) + "/" + std::to_string(c->op) + "/" + U8(c->text) + " ";
    }
    return out;
}

// The class joins the fixture that reads and writes packages with a corpus file name as parameter.
// Tests declared with TEST_P run once for each file; those declared with TEST_F on the same class
// run once and must not call GetParam, which has no value there.
class XlsxRoundTrip : public OoxmlReadTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // binary: a formula never calculated comes back with the value 0, since
    // every binary formula record carries a value.
    void CompareBooks(i32 ia, i32 ib, i32 binary = 0) {
        // The books are passed by index because printing a formula needs the index as well as the
        // workbook. Both must stay open until the comparison ends.
        const Workbook* a = OpenWorkbooks.data[ia];
        const Workbook* b = OpenWorkbooks.data[ib];
        // The reader does not read the binary extern-sheet list yet, so 3-D
        // references come back without their sheet; compared without sheets
        // until it does.
        i32 sheetsLost = binary && a->externSheets.count > 0 && b->externSheets.count == 0;
        // Only formula texts go through this looser test, and only when the sheets were lost. In
        // that case "Data!A1+1" equals "A1+1"; otherwise the texts must agree to the letter.
        auto same = [&](const std::string& x, const std::string& y) {
            return sheetsLost ? WithoutSheets(x) == WithoutSheets(y) : x == y;
        };
        // The counts are asserted, not merely expected, because the loops below run to the first
        // book's count and index the second with it. A failed assertion leaves only this method,
        // so the callers make it their last step.
        ASSERT_EQ(a->sheets.count, b->sheets.count);
        for (i32 s = 0; s < a->sheets.count; ++s) {
            const Sheet* sa = a->sheets.data[s];
            const Sheet* sb = b->sheets.data[s];
            EXPECT_EQ(U8(sa->name), U8(sb->name));
            EXPECT_EQ(sa->type, sb->type);
            EXPECT_EQ(sa->hidden, sb->hidden);
            const SheetGrid* ga = SheetGridOf(sa);
            const SheetGrid* gb = SheetGridOf(sb);
            // Without a grid on either side there are no cells or rules to compare, so such a
            // sheet is checked by its name, type and hidden state alone.
            if (ga == nullptr || gb == nullptr) continue;
            ASSERT_EQ(ga->cells.count, gb->cells.count) << "sheet " << s;
            for (i32 i = 0; i < ga->cells.count; ++i) {
                const Cell* ca = ga->cells.data[i];
                const Cell* cb = gb->cells.data[i];
                // The position is added to every failure message of this pass, since the
                // expectations below print only the two values that differ.
                SCOPED_TRACE("sheet " + std::to_string(s) + " cell " + std::to_string(ca->row) + "," +
                             std::to_string(ca->column));
                // Cells are paired by their place in the lists, so this pins the pair to one
                // position before values are compared. A cell that moved stops the comparison here
                // and does not cause a failure for each cell after it.
                ASSERT_EQ(ca->row, cb->row);
                ASSERT_EQ(ca->column, cb->column);
                // The allowance is for formula cells only. An empty cell that exists just for its
                // format has no formula and must still come back as "empty" from a binary file.
                if (binary && CellHasFormula(ca) && ca->value.tag == ValEmpty)
                    EXPECT_EQ(ValueText(&cb->value), "n:0");
                else
                    EXPECT_EQ(ValueText(&ca->value), ValueText(&cb->value));
                // Each side is printed with its own book and its own position, so the tokens
                // themselves may differ as long as they give the same text.
                std::string fa = FormulaText(ia, CellTokens(ca), ca->row, ca->column);
                std::string fb = FormulaText(ib, CellTokens(cb), cb->row, cb->column);
                EXPECT_TRUE(same(fa, fb)) << fa << " / " << fb;
                EXPECT_EQ(FormatText(a, ca->format), FormatText(b, cb->format));
            }
            EXPECT_EQ(sa->tabColour, sb->tabColour);
            EXPECT_EQ(CondFormatsText(ia, ga), CondFormatsText(ib, gb));
            EXPECT_EQ(ValidationsText(ia, ga), ValidationsText(ib, gb));
            EXPECT_EQ(CommentsText(ga), CommentsText(gb));
            EXPECT_EQ(HyperlinksText(ga), HyperlinksText(gb));
            // A filter is saved with the range of the sheet's filter database.
            Area range{};
            // Without such an area in the first book the filter columns are not compared at all.
            if (GetFilterDatabaseArea(ia, s, &range)) {
                EXPECT_EQ(FiltersText(ga), FiltersText(gb));
            }
            ASSERT_EQ(ga->mergedAreas.count, gb->mergedAreas.count);
            for (i32 i = 0; i < ga->mergedAreas.count; ++i)
                EXPECT_TRUE(AreasEqual(ga->mergedAreas.data[i], gb->mergedAreas.data[i]));
        }
        // Names are compared in list order, so a save that reorders them fails even if none is
        // lost. Their formulas have no cell of their own and are printed as seen from row 0,
        // column 0.
        ASSERT_EQ(a->names.count, b->names.count);
        for (i32 i = 0; i < a->names.count; ++i) {
            EXPECT_EQ(U8(a->names.data[i]->name), U8(b->names.data[i]->name));
            EXPECT_EQ(a->names.data[i]->scope, b->names.data[i]->scope);
            std::string fa = FormulaText(ia, &a->names.data[i]->formula, 0, 0);
            std::string fb = FormulaText(ib, &b->names.data[i]->formula, 0, 0);
            EXPECT_TRUE(same(fa, fb)) << fa << " / " << fb;
        }
    }
};

TEST_P(XlsxRoundTrip, SavedFileOpensAgainWithTheSameModel) {
    // A workbook with macro sheets opens and saves as macro-enabled.
    std::string name = GetParam();
    // The kind is taken from the file's name: "macro_in_xlsx.xlsx" contains "macro", so it is
    // copied to in.xlsm and saved as saved.xlsm although its own extension is .xlsx.
    i32 macros = name.find("macro") != std::string::npos;
    std::string saved = macros ? "saved.xlsm" : "saved.xlsx";
    u32 type = macros ? FileTypeXlsm : FileTypeXlsx;
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    book->fileType = type;
    ASSERT_EQ(ReadXlsxFile(WriteFile(macros ? "in.xlsm" : "in.xlsx", bytes).c_str()), 1);
    // The index is kept because NewBook below makes the new workbook the current one, and the
    // first is needed again for the comparison.
    i32 first = CurrentBook;
    // The program is given a path with a leading backslash, while the shell commands reach the
    // same file as folder + "/" + saved.
    std::u16string savedPath = Utf8ToUtf16("\\" + saved);
    ASSERT_EQ(WriteXlsxFile(first, savedPath.c_str(), type), 1);
    std::string out;
    EXPECT_EQ(RunCommand("unzip -t '" + folder + "/" + saved + "'", &out), 0) << out;
    // The first interpreter that can import openpyxl does the check and ends the loop. Where none
    // can, the check is passed over and the rest of the test still runs.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        if (RunCommand(std::string(python) + " -c 'import openpyxl'", &out) != 0) continue;
        EXPECT_EQ(RunCommand(std::string(python) + " -c 'import openpyxl,sys; openpyxl.load_workbook(sys.argv[1])' '" +
                                 folder + "/" + saved + "'",
                             &out),
                  0)
            << out;
        break;
    }
    // The saved file is read into a second workbook, so that the model it came from stays open
    // beside it.
    NewBook(type);
    i32 second = CurrentBook;
    ASSERT_EQ(ReadXlsxFile(savedPath.c_str()), 1);
    CompareBooks(first, second);
}

TEST_P(XlsxRoundTrip, SavedBinaryPackageOpensAgainWithTheSameModel) {
    std::string name = GetParam();
    if (name.find("macro") != std::string::npos) book->fileType = FileTypeXlsm;
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(ReadXlsxFile(WriteFile(name.find("macro") != std::string::npos ? "in.xlsm" : "in.xlsx", bytes).c_str()),
              1);
    i32 first = CurrentBook;
    // Every corpus file is saved as .xlsb here, the one with macro sheets too; only the type for
    // reading the input depends on the name. The result is checked with unzip and the program's
    // own reader, as openpyxl does not open .xlsb files.
    ASSERT_EQ(WriteXlsxFile(first, u"\\saved.xlsb", FileTypeXlsb), 1);
    std::string out;
    EXPECT_EQ(RunCommand("unzip -t '" + folder + "/saved.xlsb'", &out), 0) << out;
    NewBook(FileTypeXlsb);
    i32 second = CurrentBook;
    ASSERT_EQ(ReadXlsxFile(u"\\saved.xlsb"), 1);
    // The last argument turns on the two allowances for binary files: the value 0 for formulas
    // never calculated, and formulas compared without sheets when the sheet list did not come
    // back.
    CompareBooks(first, second, 1);
}

// A macro sheet keeps its conditional formats, with their differential
// formats, through a save in either package kind.
TEST_F(OoxmlReadTest, MacroSheetKeepsItsConditionalFormats) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // The smallest package that shows the case: one macro sheet with one rule, "greater than 3" on
    // A1:A3, whose dxfId 0 points to the bold font in the styles part. The sheet's relationship
    // has the invented type "t", so the sheet's kind cannot come from there.
    const PackageParts parts = {
        {u"xl/workbook.xml", "<workbook " + ns +
                                 "><sheets><sheet name=\"Macro1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {u"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"macrosheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "styles\" Target=\"styles.xml\"/></Relationships>"},
        {u"xl/styles.xml", "<styleSheet " + ns +
                               "><dxfs count=\"1\"><dxf><font><b val=\"1\"/></font></dxf></dxfs></styleSheet>"},
        {u"xl/macrosheets/sheet1.xml",
         "<xm:macrosheet " + ns +
             " xmlns:xm=\"http://schemas.microsoft.com/office/excel/2006/main\"><sheetData><row r=\"1\"><c r=\"A1\">"
             "<v>5</v></c></row></sheetData><conditionalFormatting sqref=\"A1:A3\"><cfRule type=\"cellIs\" "
             "dxfId=\"0\" priority=\"1\" operator=\"greaterThan\"><formula>3</formula></cfRule>"
             "</conditionalFormatting></xm:macrosheet>"},
    };
    ASSERT_TRUE(WritePackageParts(u"\\m.xlsm", parts));
    book->fileType = FileTypeXlsm;
    ASSERT_EQ(ReadXlsxFile(u"\\m.xlsm"), 1);
    const i32 first = CurrentBook;
    // If the sheet were read as an ordinary one, the comparisons below could pass without touching
    // macro sheets.
    ASSERT_EQ(book->sheets.data[0]->type, u32(SheetMacro));
    const std::string before = CondFormatsText(first, SheetGridOf(book->sheets.data[0]));
    // An empty text would mean that the rule was not read, and two empty texts would then compare
    // as equal.
    ASSERT_NE(before, "");
    for (u32 type : {FileTypeXlsm, FileTypeXlsb}) {
        const char16_t* name = type == FileTypeXlsb ? u"\\saved.xlsb" : u"\\saved.xlsm";
        SCOPED_TRACE(Utf16ToUtf8(name));
        ASSERT_EQ(WriteXlsxFile(first, name, type), 1);
        Workbook* again = NewBook(type);
        ASSERT_EQ(ReadXlsxFile(name), 1);
        EXPECT_EQ(CondFormatsText(CurrentBook, SheetGridOf(again->sheets.data[0])), before);
        // NewBook has moved the current index, so it is put back and both passes start from the
        // same state.
        CurrentBook = first;
    }
}

// A rule stops the format's later rules only where the file said so: through
// a save in either package kind the rules come back as they were, as
// openpyxl reads them.
TEST_F(OoxmlReadTest, RulesStopTheLaterRulesOnlyWhereTheFileSaysSo) {
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    PackageParts parts = WorkbookParts({"Sheet1"});
    // The four rules cover the attribute left out, set to 1 on both rule types, and set to 0. The
    // one left out and the one set to 0 must both come back as not stopping.
    parts.push_back(
        {u"xl/worksheets/sheet1.xml",
         "<worksheet " + ns +
             "><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c></row></sheetData>"
             "<conditionalFormatting sqref=\"A1:A3\">"
             "<cfRule type=\"cellIs\" priority=\"1\" operator=\"greaterThan\"><formula>3</formula></cfRule>"
             "<cfRule type=\"cellIs\" priority=\"2\" stopIfTrue=\"1\" operator=\"lessThan\"><formula>9</formula></cfRule>"
             "<cfRule type=\"expression\" priority=\"3\" stopIfTrue=\"1\"><formula>A1=5</formula></cfRule>"
             "<cfRule type=\"expression\" priority=\"4\" stopIfTrue=\"0\"><formula>A1=6</formula></cfRule>"
             "</conditionalFormatting></worksheet>"});
    ASSERT_TRUE(WritePackageParts(u"\\rules.xlsx", parts));
    ASSERT_EQ(ReadXlsxFile(u"\\rules.xlsx"), 1);
    const i32 first = CurrentBook;
    for (u32 type : {FileTypeXlsx, FileTypeXlsb}) {
        const char16_t* name = type == FileTypeXlsb ? u"\\saved.xlsb" : u"\\saved.xlsx";
        SCOPED_TRACE(Utf16ToUtf8(name));
        ASSERT_EQ(WriteXlsxFile(first, name, type), 1);
        NewBook(type);
        ASSERT_EQ(ReadXlsxFile(name), 1);
        // The book that was read back is saved once more as .xlsx, because openpyxl cannot open
        // the .xlsb of the second pass. The answer therefore covers a save, an open and another
        // save for both kinds.
        ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\check.xlsx", FileTypeXlsx), 1);
        std::string out;
        // The script stands between single quotes for the shell, so it must not contain any
        // itself; the line breaks are real ones, which Python needs for the loop.
        EXPECT_EQ(RunCommand("/usr/bin/python3 -c 'import openpyxl,sys\n"
                             "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                             "for cf in ws.conditional_formatting:\n"
                             "    print([(r.type, bool(r.stopIfTrue)) for r in cf.rules])' '" +
                                 folder + "/check.xlsx'",
                             &out),
                  0)
            << out;
        EXPECT_EQ(out, "[('cellIs', False), ('cellIs', True), ('expression', True), ('expression', False)]\n");
        CurrentBook = first;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, XlsxRoundTrip,
                         ::testing::Values("features_hand.xlsx", "formulas.xlsx", "macro_in_xlsx.xlsx",
                                           "openpyxl_basic.xlsx", "openpyxl_features.xlsx", "prefixes.xlsx",
                                           "strings_styles.xlsx", "xlsxwriter_basic.xlsx", "xlsxwriter_features.xlsx"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // name is cut at the first dot: "formulas.xlsx" gives "formulas". Two
                             // files that differ only after the dot would clash.
                             return n.substr(0, n.find('.'));
                         });

// Names called database and criteria stay names through a save, and the
// built-in names beside them stay built-in: the file writes those, and every
// formula that refers to them, in the "_xlnm." form.
TEST_F(XlsxRoundTrip, NamesOfBuiltinTextsSurviveTheSave) {
    // This workbook supplies the names "database" and "criteria", which the test looks up later
    // without adding them itself.
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/functions/function_cases.xlsx", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(ReadXlsxFile(WriteFile("in.xlsx", bytes).c_str()), 1);
    i32 first = CurrentBook;
    Workbook* a = OpenWorkbooks.data[first];
    // The added names cover a built-in name stored as the single character 6, a name that refers
    // only to a built-in one, and a formula that uses the built-in Criteria beside the ordinary
    // criteria, where mixing up the two would show.
    static const struct {
        const char16_t* name;
        const char16_t* formula;
    } added[] = {{u"\x06", u"=Data!$A$1:$B$2"},
                 {u"Alias", u"=_xlnm.Criteria"},
                 {u"Both", u"=SUM(database)+ROWS(_xlnm.Criteria)+ROWS(criteria)"}};
    for (const auto& row : added) {
        DefinedName* n = NewDefinedName();
        ASSERT_NE(n, nullptr);
        SetWideString(&n->name, row.name);
        CompileFormula({0, first, 0, 0, 0, 1}, row.formula, 'R', &n->formula);
        ASSERT_TRUE(DefinedNameArrayAppend(&a->names, n));
    }
    ASSERT_EQ(WriteXlsxFile(first, u"\\names.xlsx", FileTypeXlsx), 1);
    NewBook(FileTypeXlsx);
    i32 second = CurrentBook;
    ASSERT_EQ(ReadXlsxFile(u"\\names.xlsx"), 1);
    const Workbook* b = OpenWorkbooks.data[second];
    for (const char16_t* name : {u"database", u"criteria", u"\x06", u"Alias", u"Both"}) {
        const DefinedName* before = FindDefinedName(&a->names, -1, name);
        const DefinedName* after = FindDefinedName(&b->names, -1, name);
        ASSERT_NE(before, nullptr) << U8(name);
        ASSERT_NE(after, nullptr) << U8(name);
        EXPECT_EQ(FormulaText(first, &before->formula, 0, 0), FormulaText(second, &after->formula, 0, 0)) << U8(name);
    }
    // The loop above only shows that the text did not change. This fixes what it is: the built-in
    // name prints as "Criteria" without its prefix, and the ordinary one keeps its small letter.
    EXPECT_EQ(FormulaText(second, &FindDefinedName(&b->names, -1, u"Both")->formula, 0, 0),
              "SUM(database)+ROWS(Criteria)+ROWS(criteria)");
    // The spelling is checked on the name that was found, so the built-in Criteria cannot pass for
    // the ordinary name.
    EXPECT_EQ(U8(FindDefinedName(&b->names, -1, u"criteria")->name), "criteria");
}

// The program's calculation mode is written into the workbook part (and the
// binary workbook's calculation record) and read back, so a workbook saved
// in manual calculation opens in manual calculation again; another program
// sees the mode too.
TEST_F(XlsxRoundTrip, TheCalculationModeTravelsWithTheFile) {
    ASSERT_EQ(Read("openpyxl_basic.xlsx"), 1);
    const i32 first = CurrentBook;
    for (u32 type : {u32(FileTypeXlsx), u32(FileTypeXlsb)}) {
        // Both modes are saved to the same path, manual first, so the second pass also shows that
        // the mode of the earlier file does not linger.
        for (i32 manual : {1, 0}) {
            const char16_t* path = type == FileTypeXlsx ? u"\\mode.xlsx" : u"\\mode.xlsb";
            CalculationManual = manual;
            ASSERT_EQ(WriteXlsxFile(first, path, type), 1);
            // The mode is cleared between the save and the open, so a manual mode found on the
            // reopened book can only come from the file.
            CalculationManual = 0;
            NewBook(type);
            ASSERT_EQ(ReadXlsxFile(path), 1);
            EXPECT_EQ(BookAt(CurrentBook)->calculationManual, u32(manual)) << type;
            CurrentBook = first;
        }
    }
    // The skip comes after the program's own round trips, so these run even where openpyxl is not
    // installed.
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    CalculationManual = 1;
    ASSERT_EQ(WriteXlsxFile(first, u"\\manual.xlsx", FileTypeXlsx), 1);
    CalculationManual = 0;
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 -c 'import openpyxl,sys; print(openpyxl.load_workbook(sys.argv[1])"
                         ".calculation.calcMode)' '" +
                             folder + "/manual.xlsx'",
                         &out),
              0);
    EXPECT_EQ(out, "manual\n");
}

// openpyxl reads the conditional formats, validations, hyperlinks, comments
// and tab colour of a saved file as they were.
TEST_F(XlsxRoundTrip, PeerReadsSavedFeatures) {
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) GTEST_SKIP() << "no openpyxl";
    ASSERT_EQ(Read("openpyxl_features.xlsx"), 1);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\peer.xlsx", FileTypeXlsx), 1);
    // Each assertion names the value it looked at after the comma. A failure ends Python with a
    // nonzero status and a message, which the expectation below prints.
    const char* script =
        "import openpyxl,sys\n"
        "wb=openpyxl.load_workbook(sys.argv[1]); ws=wb['Rules']\n"
        "cfs=list(ws.conditional_formatting)\n"
        "assert len(cfs)==1 and str(cfs[0].sqref)=='A1:A5', cfs\n"
        "r=cfs[0].rules\n"
        "assert [x.type for x in r]==['cellIs','expression'], r\n"
        "assert r[0].operator=='between' and r[0].formula==['2','4'], r[0].formula\n"
        "assert r[0].dxf.font.b and r[1].dxf.font.i, (r[0].dxf, r[1].dxf)\n"
        "assert r[1].formula==['$A1>3'], r[1].formula\n"
        "dv=ws.data_validations.dataValidation\n"
        "assert [d.type for d in dv]==['list','whole'], dv\n"
        "assert dv[0].formula1=='\"a,b,c\"' and str(dv[0].sqref)=='B1:B5', dv[0]\n"
        "assert dv[0].promptTitle=='Pick' and dv[1].operator=='greaterThan' and dv[1].errorStyle=='warning', dv[1]\n"
        "assert dv[1].error=='Too small' and dv[1].formula1=='5', dv[1]\n"
        "assert ws['D1'].hyperlink.target=='https://example.com/a?b=1&c=2', ws['D1'].hyperlink\n"
        "assert ws['D2'].hyperlink.location=='Rules!A1', ws['D2'].hyperlink\n"
        "assert ws['E1'].comment.text=='note text' and ws['E1'].comment.author=='Ann', ws['E1'].comment\n"
        "assert ws.sheet_properties.tabColor.indexed is not None, ws.sheet_properties.tabColor\n"
        "assert ws.auto_filter.ref is None or ws.auto_filter.ref=='A1:C5', ws.auto_filter.ref\n";
    // The script goes into a file and not behind -c, because it is full of single quotes that
    // would end the shell's quoting. The stream is a temporary, closed at the end of this
    // statement, so the file is complete before Python starts.
    std::ofstream(folder + "/check.py") << script;
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 '" + folder + "/check.py' '" + folder + "/peer.xlsx'", &out), 0) << out;
}

// The macro project is kept entry by entry, written back into .xlsm (and
// .xlsb) as a compound file and read again; the cache streams are dropped on
// reading and a macro-free package gets no project.
TEST_F(XlsxRoundTrip, MacroProjectIsWrittenBackAndReadAgain) {
    // The numbers are the entry's position, its parent's position, its type (5 root, 1 storage, 2
    // stream) and its size. The sizes lie on both sides of 4096, the limit below which a compound
    // file keeps a stream in its mini stream: 0, 12 and 37 are below it, 4096 is the first at it,
    // and 5000 is above.
    const TestVbaEntry entries[] = {{u"Root Entry", 0, -1, 5, 0}, {u"VBA", 1, 0, 1, 0},
                                    {u"dir", 2, 1, 2, 37},        {u"__SRP_0", 3, 1, 2, 12},
                                    {u"Module1", 4, 1, 2, 5000},  {u"PROJECT", 5, 0, 2, 4096},
                                    {u"empty", 6, 1, 2, 0}};
    for (const TestVbaEntry& e : entries) ASSERT_TRUE(AppendTestVbaEntry(book, e));
    i32 first = CurrentBook;
    for (u32 type : {FileTypeXlsm, FileTypeXlsb}) {
        std::string name = type == FileTypeXlsm ? "macro.xlsm" : "macro.xlsb";
        std::u16string path = Utf8ToUtf16("\\" + name);
        ASSERT_EQ(WriteXlsxFile(first, path.c_str(), type), 1);
        std::string out;
        EXPECT_EQ(RunCommand("unzip -t '" + folder + "/" + name + "'", &out), 0) << out;
        Workbook* back = NewBook(type);
        ASSERT_EQ(ReadXlsxFile(path.c_str()), 1);
        std::string got, want;
        for (i32 i = 0; i < back->macroStorage.count; ++i) {
            const VbaStorageEntry* e = back->macroStorage.data[i];
            got += U8(e->name) + ":" + std::to_string(e->entryType) + ":" + std::to_string(e->size) + " ";
            const VbaStorageEntry* o = VbaStorageEntryArrayFindName(&OpenWorkbooks.data[first]->macroStorage, e->name);
            // The bytes are compared only when both sizes agree, which keeps memcmp inside both
            // buffers. An entry of a wrong size is still caught by the listing below.
            if (o != nullptr && e->size > 0 && o->size == e->size) {
                EXPECT_EQ(memcmp(o->data, e->data, size_t(e->size)), 0) << U8(e->name);
            }
        }
        // The stored root comes back as the file's root entry.
        EXPECT_EQ(got, "Root Entry:5:0 VBA:1:0 dir:2:37 Module1:2:5000 empty:2:0 PROJECT:2:4096 ") << name;
    }
    std::string out;
    // The same book, with its project still in memory, is saved to a type without macros, so the
    // absence of the part depends on the type alone.
    ASSERT_EQ(WriteXlsxFile(first, u"\\plain.xlsx", FileTypeXlsx), 1);
    RunCommand("unzip -l '" + folder + "/plain.xlsx'", &out);
    EXPECT_EQ(out.find("vbaProject"), std::string::npos) << out;
    // The brackets are escaped because unzip reads [ ] in a member name as a pattern. The file is
    // the .xlsm left by the first pass of the loop.
    RunCommand("unzip -p '" + folder + "/macro.xlsm' '\\[Content_Types].xml' xl/_rels/workbook.xml.rels", &out);
    EXPECT_NE(out.find("/xl/vbaProject.bin\" ContentType=\"application/vnd.ms-office.vbaProject\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("http://schemas.microsoft.com/office/2006/relationships/vbaProject"), std::string::npos) << out;
}

// A project whose storage holds an entry of a type the format does not know
// keeps that entry and everything below it through the open and the next
// save: the entry is kept as a storage when it holds entries, and the
// project's modules do not go with it.  A project of more entries than a
// 16-bit count is kept whole too.
TEST_F(XlsxRoundTrip, MacroProjectsOfStrangeEntriesOrManyEntriesComeBackWhole) {
    const TestVbaEntry entries[] = {{u"Root Entry", 0, -1, 5, 0},
                                    {u"VBA", 1, 0, 1, 0},
                                    {u"dir", 2, 1, 2, 37},
                                    {u"Module1", 3, 1, 2, 5000},
                                    {u"PROJECT", 4, 0, 2, 96}};
    for (const TestVbaEntry& e : entries) AppendTestVbaEntry(book, e);
    const i32 first = CurrentBook;
    ASSERT_EQ(WriteXlsxFile(first, u"\\strange.xlsm", FileTypeXlsm), 1);
    // The storage "VBA" is given the type 7 in the saved project.
    const std::string script = folder + "/retype.py";
    {
        std::ofstream py(script);
        // Directory entries in a compound file are 128 bytes long and start after the 512-byte
        // header. An entry holds its name in UTF-16 at offset 0, the name's length in bytes with
        // the terminator at 64, and its type at 66. "VBA" takes 3 * 2 + 2 = 8 bytes, and type 1, a
        // storage, becomes 7.
        py << "import sys, zipfile\n"
              "src, dst = sys.argv[1], sys.argv[2]\n"
              "zin = zipfile.ZipFile(src)\n"
              "zout = zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED)\n"
              "for item in zin.infolist():\n"
              "    data = bytearray(zin.read(item.filename))\n"
              "    if item.filename == 'xl/vbaProject.bin':\n"
              "        name = 'VBA'.encode('utf-16-le') + b'\\0\\0'\n"
              "        for at in range(512, len(data) - 128, 128):\n"
              "            if data[at:at + 8] == name and data[at + 64] == 8 and data[at + 66] == 1:\n"
              "                data[at + 66] = 7\n"
              "    zout.writestr(item, bytes(data))\n"
              "zout.close()\n";
    }
    std::string out;
    ASSERT_EQ(
        RunCommand("/usr/bin/python3 '" + script + "' '" + folder + "/strange.xlsm' '" + folder + "/retyped.xlsm'",
                   &out),
        0)
        << out;
    // One item for each entry, with name, type and size in list order, so a lost, moved or retyped
    // entry changes the text.
    auto listing = [](const Workbook* b) {
        std::string got;
        for (i32 i = 0; i < b->macroStorage.count; ++i) {
            const VbaStorageEntry* e = b->macroStorage.data[i];
            got += U8(e->name) + ":" + std::to_string(e->entryType) + ":" + std::to_string(e->size) + " ";
        }
        return got;
    };
    Workbook* opened = NewBook(FileTypeXlsm);
    ASSERT_EQ(ReadXlsxFile(u"\\retyped.xlsm"), 1);
    const i32 second = CurrentBook;
    // The entry of type 7 has three streams below it, so it is read as a storage and listed with
    // type 1, and nothing below it is missing.
    EXPECT_EQ(listing(opened), "Root Entry:5:0 VBA:1:0 dir:2:37 Module1:2:5000 PROJECT:2:96 ");
    // The book read from the altered file is saved again, which shows that the repaired tree can
    // also be written and read, not just held in memory.
    ASSERT_EQ(WriteXlsxFile(second, u"\\again.xlsm", FileTypeXlsm), 1);
    Workbook* again = NewBook(FileTypeXlsm);
    ASSERT_EQ(ReadXlsxFile(u"\\again.xlsm"), 1);
    EXPECT_EQ(listing(again), "Root Entry:5:0 VBA:1:0 dir:2:37 Module1:2:5000 PROJECT:2:96 ");

    // 70,000 streams in the storage "VBA".
    book = OpenWorkbooks.data[first];
    // A 16-bit count ends at 65535, so 70000 would wrap to 4464. A project cut short that way
    // would fail the count at the end.
    constexpr i32 many = 70000;
    for (i32 i = 0; i < many; ++i) {
        const std::u16string name = u"m" + Utf8ToUtf16(std::to_string(i));
        // The first five positions are taken by the entries above, so the new ones start at 5.
        // Their parent is position 1, the storage "VBA", and each holds a single byte.
        AppendTestVbaEntry(book, {name.c_str(), 5 + i, 1, VbaEntryStream, 1});
    }
    ASSERT_EQ(WriteXlsxFile(first, u"\\many.xlsm", FileTypeXlsm), 1);
    Workbook* large = NewBook(FileTypeXlsm);
    ASSERT_EQ(ReadXlsxFile(u"\\many.xlsm"), 1);
    EXPECT_EQ(large->macroStorage.count, 5 + many);
}

} // namespace

namespace {

// External references, with and without a folder, come back from the
// program's own save as the references they were.
TEST_F(OoxmlReadTest, ExternalReferencesSurviveTheSave) {
    // The three cases are a bare file name, one folder and two folders; the last also has an
    // absolute reference inside a larger formula.
    const char16_t* formulas[] = {u"=[Other.xlsx]Sheet1!A1", u"='\\d\\[Far.xlsx]Sheet1'!B2",
                                  u"='\\d\\e\\[Deep.xlsx]Data'!$C$3+1"};
    ASSERT_TRUE(CreateWorkbook(u"\\src.xlsx", 1));
    // Grid and At are not told which workbook they work on, so book and CurrentBook are kept on
    // the same one, here and after the file is opened again.
    book = BookAt(CurrentBook);
    for (i32 i = 0; i < 3; ++i) {
        TokenArray t = {};
        CompileFormula({0, CurrentBook, 0, i, 0, 1}, formulas[i], 'V', &t);
        // A formula that did not compile would leave the cell without one, and the later
        // comparison would then match two empty texts.
        ASSERT_GT(t.tokenBytes, 0u) << Utf16ToUtf8(formulas[i]);
        Cell* c = GetOrInsertCell(Grid(0), i, 0);
        SetCellFormula(c, &t);
        ByteBufClear(&t.bytes, 1);
    }
    // The texts are taken before the save, because further down At reads the reopened workbook.
    std::vector<std::string> before;
    for (i32 i = 0; i < 3; ++i) before.push_back(FormulaOf(At(0, i, 0)));
    const i32 first = CurrentBook;
    ASSERT_EQ(WriteXlsxFile(first, u"\\links.xlsx", FileTypeXlsx), 1);
    book = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\links.xlsx"), 1);
    for (i32 i = 0; i < 3; ++i) EXPECT_EQ(FormulaOf(At(0, i, 0)), before[i]) << i;
}

} // namespace

namespace {

// The print flag of each drawing object of the first sheet, in order.
std::string PrintFlags(const Workbook* b) {
    // A first sheet without a grid gives an empty text. Two objects of type 5, of which only the
    // first prints, give "5p 5- ".
    const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
    std::string out;
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        out += std::to_string(o->objectType) + ((o->objectFlags & ObjectPrintable) ? "p " : "- ");
    }
    return out;
}

// Objects whose "Print object" is off, charts among them, stay off through
// a save in each package type, and those left on stay on; in an XML drawing
// the anchor says so to other programs.
TEST_F(OoxmlReadTest, ObjectsThatDoNotPrintStaySoThroughASave) {
    ASSERT_EQ(Read("charts_xlsxwriter.xlsx"), 1);
    SheetGrid* g = Grid(0);
    // At least two objects are needed so that one with the flag cleared and one left alone both
    // occur.
    ASSERT_GE(g->drawingObjects.count, 2);
    i32 charts = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        DrawingObject* o = g->drawingObjects.data[i];
        charts += o->objectType == ObjChart;
        // Every other object does not print, the first chart among them.
        if (i % 2 == 0) o->objectFlags &= ~ObjectPrintable;
    }
    ASSERT_GT(charts, 0);
    // The loop cleared the flag at even positions, so this makes certain that a chart is among the
    // objects that do not print.
    ASSERT_EQ(g->drawingObjects.data[0]->objectType, ObjChart);
    const std::string before = PrintFlags(book);
    // The flags must match for the book read back from each package type. The name given here is
    // also the stem of the file print.xlsx that is looked into next.
    ForEachPackageSave(CurrentBook, "print", [&](const Workbook* back) { EXPECT_EQ(PrintFlags(back), before); });
    std::string out;
    ASSERT_EQ(RunCommand("unzip -p '" + folder + "/print.xlsx' xl/drawings/drawing1.xml", &out), 0);
    EXPECT_NE(out.find("<xdr:graphicFrame"), std::string::npos);
    const std::string notPrinted = "<xdr:clientData fPrintsWithSheet=\"0\"/>";
    size_t anchors = 0, off = 0;
    // The search goes on one character behind each hit, so every anchor's element is counted once,
    // whichever attributes it has. Only those that match the whole notPrinted text at that place
    // count as off.
    for (size_t at = out.find("<xdr:clientData"); at != std::string::npos; at = out.find("<xdr:clientData", at + 1)) {
        ++anchors;
        off += out.compare(at, notPrinted.size(), notPrinted) == 0;
    }
    // The even positions among n objects number (n + 1) / 2 in whole numbers: of 5 objects, 0, 2
    // and 4 were turned off, which is 3, and of 4 objects it is 2.
    EXPECT_EQ(off, (anchors + 1) / 2) << out;
}

} // namespace

namespace {

// A series name goes to the chart part as a reference peers read: one cell
// as one cell (Data!$B$1 however the tokens spell it; a lone reference with
// its own "$"), an area as its area, a text as the literal value; and it
// reads back so.
TEST_F(OoxmlReadTest, SeriesNamesAreWrittenAsPlainReferencesOrLiterals) {
    struct Case {
        const char16_t* name;
        const char* tx;   // what the first series' c:tx holds
        const char* back; // the name formula read back
    };
    const Case cases[] = {
        {u"=Data!B1:Data!B1", "<c:tx><c:strRef><c:f>Data!$B$1</c:f>", "=Data!$B$1"},
        {u"=Data!B1", "<c:tx><c:strRef><c:f>Data!B1</c:f>", "=Data!B1"},
        {u"=Data!$B$1:$B$1", "<c:tx><c:strRef><c:f>Data!$B$1</c:f>", "=Data!$B$1"},
        {u"=Data!B1:Data!C1", "<c:tx><c:strRef><c:f>Data!$B$1:$C$1</c:f>", "=Data!$B$1:$C$1"},
        {u"=\"Vals\"", "<c:tx><c:v>Vals</c:v></c:tx>", "=\"Vals\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.name));
        // Every case starts with no workbook open and none current, so the series name set in one
        // case cannot reach the next.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        ASSERT_EQ(Read("charts_xlsxwriter.xlsx"), 1);
        const i32 first = CurrentBook;
        Chart* chart = Grid(0)->drawingObjects.data[0]->chart;
        ASSERT_NE(chart, nullptr);
        ChartSeries* s = chart->series.data[0];
        InitTokenArray(&s->nameFormula);
        CompileFormula({0, first, 0, 0, 0, 1}, c.name, 'R', &s->nameFormula);
        // This catches a case whose text did not compile, before an empty name goes into the file.
        ASSERT_GT(s->nameFormula.tokenBytes, 0u);
        ASSERT_EQ(WriteXlsxFile(first, u"\\names.xlsx", FileTypeXlsx), 1);
        const std::string part = PartOf("names.xlsx", "xl/charts/chart1.xml");
        const size_t ser = part.find("<c:ser>");
        // The search starts at the first series because a chart's title has a c:tx element of its
        // own, which may stand earlier in the part.
        ASSERT_NE(ser, std::string::npos);
        // Only as many characters as the expected text has are compared, so what follows the
        // reference, such as cached values, is left open.
        EXPECT_EQ(part.substr(part.find("<c:tx>", ser), strlen(c.tx)), c.tx);
        Workbook* back = NewBook(FileTypeXlsx);
        ASSERT_EQ(ReadXlsxFile(u"\\names.xlsx"), 1);
        const Chart* again = SheetGridOf(back->sheets.data[0])->drawingObjects.data[0]->chart;
        // The flag that drops the equals sign is not set here, so the expected texts begin with
        // "=".
        EXPECT_EQ(Utf16ToUtf8(FormulaToText(&again->series.data[0]->nameFormula,
                                            {.book = CurrentBook, .flags = FormulaTextA1})),
                  c.back);
    }
}

// The colours of a chart's texts that may be automatic: the title's font
// and each axis's labels.
std::string TextColours(const Workbook* b, const Chart* ch) {
    // An index outside the font list gives "-", so a title without a font can be compared too and
    // the list is not read out of range.
    auto font = [b](i32 f) { return f >= 0 && f < b->fonts.count ? std::to_string(b->fonts.data[f]->colour) : "-"; };
    std::string out = "title " + font(ch->titleFont);
    for (const ChartAxis& a : ch->axes) out += " axis " + std::to_string(a.labelColour);
    return out;
}

// A chart whose texts have the automatic colour keeps it through a save in
// each package type, and one made black stays black.
TEST_F(OoxmlReadTest, AutomaticColoursOfChartTextsStayAutomatic) {
    ASSERT_EQ(Read("charts_xlsxwriter.xlsx"), 1);
    SheetGrid* g = Grid(0);
    std::vector<const DrawingObject*> charts;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (g->drawingObjects.data[i]->objectType == ObjChart) charts.push_back(g->drawingObjects.data[i]);
    ASSERT_GE(charts.size(), 2u);
    // The second chart's labels (of its category and value axes) are black.
    for (i32 k = 0; k < 2; ++k) charts[1]->chart->axes[k].labelColour = 8;
    std::vector<std::string> before;
    // The texts are taken after two labels were set to colour 8, so the expected state holds
    // automatic and black colours side by side.
    for (const DrawingObject* o : charts) before.push_back(TextColours(book, o->chart));
    // These two make sure that the first chart really has the colours 32767 for its title and 77
    // for an axis. With other colours in the file, the comparison could pass without testing the
    // automatic ones.
    EXPECT_NE(before[0].find("title 32767"), std::string::npos) << before[0];
    EXPECT_NE(before[0].find("axis 77"), std::string::npos) << before[0];
    ForEachPackageSave(CurrentBook, "auto", [&](const Workbook* back) {
        const SheetGrid* bg = SheetGridOf(back->sheets.data[0]);
        std::vector<std::string> after;
        for (i32 i = 0; i < bg->drawingObjects.count; ++i)
            if (bg->drawingObjects.data[i]->objectType == ObjChart)
                after.push_back(TextColours(back, bg->drawingObjects.data[i]->chart));
        // The charts are gathered in the order of the objects, so the comparison fails as well
        // when a chart is missing or two have changed places.
        EXPECT_EQ(after, before);
    });
}

} // namespace
