// The feature elements of worksheet parts: AutoFilter, conditional formats,
// validations, hyperlinks, the tab colour and comments, from files of two
// outside producers and from a hand-written file of legal variants.
#include <vector>

#include "ooxml_fixture.h"

#include "model/drawingobject.h"
#include "formula/formulatext.h"
#include "model/drawinghelpers.h"
#include "model/sheetlists.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "formats/ooxml/write_package.h"

namespace {

// Null comes out as a visible word, so a field that must be absent and one that holds an empty
// string give different results, and a failed comparison prints instead of reading through a null
// pointer.
std::string U8(const char16_t* s) { return s == nullptr ? std::string("<null>") : Utf16ToUtf8(s); }

std::string TextAt(const TokenArray* t, i32 row, i32 col) {
    if (t->tokenBytes == 0) return "<none>";
    return U8(FormulaToText(t, {.book = CurrentBook,
                                .baseRow = row,
                                .baseCol = col,
                                .r1c1Row = row,
                                .r1c1Col = col,
                                .flags = FormulaTextA1 | FormulaTextNoEquals}));
}

// The characters of a single string constant, 0 shown as '|'.
std::string ListItems(const TokenArray* t) {
    // The layout read here is one token byte, a 16-bit character count at offset 1 and 16-bit
    // characters from offset 3. Fewer than three bytes cannot hold the count, so the length is
    // tested before the first byte is looked at.
    if (t->tokenBytes < 3 || t->bytes.data[0] != tStr) return "<not a list>";
    std::string out;
    i32 n = i32(TokGetU16(&t->bytes, 1));
    for (i32 i = 0; i < n; ++i) {
        // Two bytes a character: for "a|b|c" the count is 5 and the characters lie at offsets 3,
        // 5, 7, 9 and 11. The cast to char below keeps one byte of each, so the helper suits lists
        // of plain ASCII items.
        u32 c = TokGetU16(&t->bytes, 3 + 2 * i);
        out += c == 0 ? '|' : char(c);
    }
    return out;
}

// Writes each area as zero-based "firstRow,firstColumn:lastRow,lastColumn", separated by one space
// and in stored order. "1,1:3,1 1,3:1,3" is therefore B2:B4 followed by D2. The order matters to
// the tests, since they compare the whole string, and no areas give an empty string.
std::string AreasText(const AreaArray* a) {
    std::string out;
    for (i32 i = 0; i < a->count; ++i) {
        const Area* x = a->data[i];
        out += (i ? " " : "") + std::to_string(x->firstRow) + "," + std::to_string(x->firstColumn) + ":" +
               std::to_string(x->lastRow) + "," + std::to_string(x->lastColumn);
    }
    return out;
}

// Joins kind, operator and text into one string, so that a single comparison covers all three and
// a failure shows them together. A null text appears as "<null>".
std::string Criterion(const FilterCriterion* c) {
    return std::to_string(c->kind) + "/" + std::to_string(c->op) + "/" + U8(c->text);
}

// Finds a cell's comment by a linear search and returns the first match. The type is tested as
// well as the position, because the list is shared by all drawing objects of the sheet. Row and
// column are zero-based, so B3 is 2,1. The result is null when the cell has no comment, so callers
// assert on it before they read a field.
const DrawingObject* CommentAt(const SheetGrid* g, i32 row, i32 col) {
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == ObjComment && o->noteRow == row && o->noteColumn == col) return o;
    }
    return nullptr;
}

i32 CommentCount(const SheetGrid* g) {
    i32 n = 0;
    // The comparison is added as 0 or 1, so drawing objects of other types leave the count as it
    // is.
    for (i32 i = 0; i < g->drawingObjects.count; ++i) n += g->drawingObjects.data[i]->objectType == ObjComment;
    return n;
}

TEST_F(OoxmlReadTest, HandWrittenFilterVariants) {
    ASSERT_EQ(Read("features_hand.xlsx"), 1);
    SheetGrid* g = Grid(0);
    EXPECT_TRUE(IsAutoFilterMode(g));
    ASSERT_EQ(g->filterColumns.count, 4); // A1:D9; colId 7 lies outside and is dropped
    const AutoFilterColumn* a = g->filterColumns.data[0];
    EXPECT_EQ(a->orJoin, 0u); // and="1"; the third customFilter is not kept
    EXPECT_EQ(Criterion(&a->condition1), "6/4/3");
    EXPECT_EQ(Criterion(&a->condition2), "6/3/8");
    // The first non-empty value, as an equality; the rest are not kept.
    EXPECT_EQ(Criterion(&g->filterColumns.data[1]->condition1), "6/2/pear");
    // Kind 0 marks an unused condition: one value was kept, so the second slot stays empty.
    EXPECT_EQ(g->filterColumns.data[1]->condition2.kind, 0u);
    EXPECT_EQ(g->filterColumns.data[1]->count, 10); // the top-10 defaults of a new column
    const AutoFilterColumn* top = g->filterColumns.data[2];
    // The column is in top mode, but with top at 0 it takes the other end of the list: percent 1
    // and count 5 together mean the lowest 5 percent. The count must come from the file here,
    // since an untouched column holds 10, as the check on the column before shows.
    EXPECT_EQ(top->topMode, 1u);
    EXPECT_EQ(top->top, 0u);
    EXPECT_EQ(top->percent, 1u);
    EXPECT_EQ(top->count, 5);
    EXPECT_DOUBLE_EQ(top->threshold, 12.5);
    const AutoFilterColumn* d = g->filterColumns.data[3];
    // The counterpart of the first column, where orJoin is 0: here either condition is enough for
    // a row to pass.
    EXPECT_EQ(d->orJoin, 1u);
    EXPECT_EQ(Criterion(&d->condition1), "6/5/x");
    EXPECT_EQ(Criterion(&d->condition2), "6/0/y"); // no operator: the value alone
}

TEST_F(OoxmlReadTest, HandWrittenConditionalFormats) {
    ASSERT_EQ(Read("features_hand.xlsx"), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->condFormats.count, 1);
    const CondFormat* cf = g->condFormats.data[0];
    // One element with two separate ranges stays one format with two areas, B2:B4 and D2, and its
    // rules are held once for both.
    EXPECT_EQ(AreasText(&cf->areas), "1,1:3,1 1,3:1,3");
    ASSERT_EQ(cf->rules.count, 3);
    const CondFormatRule* ends = cf->rules.data[0];
    EXPECT_EQ(ends->type, 0u); // endsWith is not evaluated
    EXPECT_EQ(ends->op, 11u);
    // The flags ending in Present tell what the file states from what it leaves alone. This format
    // sets strikeout and underline and says nothing of bold, so boldPresent must stay 0 even
    // though the font part as a whole is present.
    EXPECT_EQ(ends->format.fontPresent, 1u);
    EXPECT_EQ(ends->format.strikeout, 1u);
    EXPECT_EQ(ends->format.underline, 2u);
    EXPECT_EQ(ends->format.boldPresent, 0u);

    const CondFormatRule* cell = cf->rules.data[1];
    EXPECT_EQ(cell->type, 1u);
    EXPECT_EQ(cell->op, 2u); // notBetween; the third formula is not kept
    EXPECT_EQ(TextAt(&cell->formula1, 1, 1), "$A$1");
    EXPECT_EQ(TextAt(&cell->formula2, 1, 1), "B2+1"); // relative to the first cell
    EXPECT_EQ(TextAt(&cell->formula2, 2, 1), "B3+1"); // and moved with the cell
    const CondDiffFormat* f = &cell->format;
    // The parts of a format are independent: this one has a border and a fill but no font. Within
    // the border each side has its own flag, so left and top carry styles while right and bottom
    // remain unset.
    EXPECT_EQ(f->fontPresent, 0u);
    EXPECT_EQ(f->borderPresent, 1u);
    EXPECT_EQ(f->leftPresent, 1u);
    EXPECT_EQ(f->leftStyle, 1u);
    EXPECT_EQ(f->leftColour, 10u);
    EXPECT_EQ(f->topStyle, 5u);
    EXPECT_EQ(f->rightPresent, 0u);
    EXPECT_EQ(f->bottomPresent, 0u);
    EXPECT_EQ(f->fillPresent, 1u);
    EXPECT_EQ(f->pattern, 9u); // darkGrid
    EXPECT_EQ(f->patternColour, 12u);
    EXPECT_EQ(f->background, 13u);

    const CondFormatRule* expr = cf->rules.data[2];
    EXPECT_EQ(expr->type, 2u);
    EXPECT_EQ(TextAt(&expr->formula1, 1, 1), "B2>0");
    // The whole structure is compared with a zeroed one instead of field by field, so any
    // attribute that a bad index brought in would show, including a field added later.
    CondDiffFormat none{};
    EXPECT_EQ(memcmp(&expr->format, &none, sizeof none), 0); // dxfId 9 names no format
}

TEST_F(OoxmlReadTest, HandWrittenValidations) {
    ASSERT_EQ(Read("features_hand.xlsx"), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->validations.count, 3);
    const DataValidation* range = g->validations.data[0];
    EXPECT_EQ(range->rule.type, ValidateList);
    // The list takes its items from cells, so formula1 is a reference. When the items are typed
    // into the rule itself, explicitList is 1 and formula1 is a string constant, as the openpyxl
    // test checks.
    EXPECT_EQ(range->rule.explicitList, 0u);
    // The areas are C3:C5, and the formula is rendered from 2,2, their first cell. The reference
    // is absolute, so it would read the same from any other cell.
    EXPECT_EQ(AreasText(&range->areas), "2,2:4,2");
    EXPECT_EQ(TextAt(&range->rule.formula1, 2, 2), "$A$1:$A$4");

    const DataValidation* bare = g->validations.data[1];
    // A rule without a usable range is still kept, with no areas. It then has no first cell to
    // measure relative references from.
    EXPECT_EQ(bare->areas.count, 0);
    EXPECT_EQ(bare->rule.type, ValidateTextLength);
    EXPECT_EQ(bare->rule.op, ValidateLess);
    EXPECT_EQ(TextAt(&bare->rule.formula1, 0, 0), "A1+1"); // measured from A1

    // Validations of the extension list follow the ordinary ones in the same array, so this one
    // comes third although it is stored elsewhere in the sheet part.
    const DataValidation* x14 = g->validations.data[2];
    EXPECT_EQ(x14->rule.type, ValidateList);
    EXPECT_EQ(x14->rule.ignoreBlank, 1u);
    EXPECT_EQ(x14->rule.showInputMessage, 1u);
    EXPECT_EQ(x14->rule.showErrorAlert, 1u);
    EXPECT_EQ(x14->rule.op, ValidateBetween); // the extension keeps no operator and no titles
    EXPECT_EQ(x14->rule.inputTitle, nullptr);
    EXPECT_EQ(AreasText(&x14->areas), "0,4:3,4");
    // The sheet name contains a space, so it is rendered in quotes. A plain name such as Lists in
    // the xlsxwriter test has none.
    EXPECT_EQ(TextAt(&x14->rule.formula1, 0, 0), "'Other sheet'!$A$1:$A$3");
}

TEST_F(OoxmlReadTest, HandWrittenHyperlinksTabColourAndComments) {
    ASSERT_EQ(Read("features_hand.xlsx"), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->hyperlinks.count, 3);
    const Hyperlink* lost = g->hyperlinks.data[0];
    EXPECT_EQ(lost->kind, 1u);
    // The link keeps its place in the list even without a target, so the indexes of the links
    // after it do not shift.
    EXPECT_EQ(lost->target, nullptr); // its relationship is missing
    const Hyperlink* inside = g->hyperlinks.data[1];
    // The link's area ends at B9. A place inside the workbook is held in text, while an outside
    // address is held in target.
    EXPECT_EQ(inside->area.lastRow, 8);
    EXPECT_EQ(inside->area.lastColumn, 1);
    EXPECT_EQ(U8(inside->text), "'Other sheet'!B2");
    EXPECT_EQ(U8(g->hyperlinks.data[2]->target), "https://example.net/?q=1&r=2");

    // theme 4 (accent1) darkened by a quarter: some palette colour, not none.
    EXPECT_NE(book->sheets.data[0]->tabColour, 0u);
    EXPECT_EQ(book->sheets.data[1]->tabColour, 0u);

    ASSERT_EQ(CommentCount(g), 3);
    const DrawingObject* b3 = CommentAt(g, 2, 1);
    ASSERT_NE(b3, nullptr);
    EXPECT_EQ(U8(b3->author), "Second");
    EXPECT_EQ(U8(b3->text), "Second: the note"); // the runs joined, the phonetic run left out
    const DrawingObject* c1 = CommentAt(g, 0, 2);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->author, nullptr);               // authorId 7 names no author
    EXPECT_EQ(U8(c1->text), "bare");              // the plain form without runs
    const DrawingObject* a1 = CommentAt(g, 0, 0); // no ref: A1
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(U8(a1->author), "First");
    // The comment stores an index into the workbook's font table and not a font of its own, so the
    // face name is reached through book->fonts.
    EXPECT_EQ(U8(book->fonts.data[a1->fontIndex]->faceName), "Tahoma");
}

TEST_F(OoxmlReadTest, OpenpyxlFeatures) {
    ASSERT_EQ(Read("openpyxl_features.xlsx"), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->condFormats.count, 1);
    const CondFormat* cf = g->condFormats.data[0];
    ASSERT_EQ(cf->rules.count, 2);
    const CondFormatRule* between = cf->rules.data[0];
    EXPECT_EQ(between->type, 1u);
    EXPECT_EQ(between->op, 1u);
    EXPECT_EQ(TextAt(&between->formula1, 0, 0), "2");
    EXPECT_EQ(TextAt(&between->formula2, 0, 0), "4");
    EXPECT_EQ(between->format.bold, 1u);
    // Colours are stored as palette indexes. The expected index is asked of the palette after the
    // read, because reading a file can add entries to it, and a fixed number would depend on
    // those.
    EXPECT_EQ(between->format.colour, u32(PaletteNearestIndex(CurrentBook, RGB(255, 0, 0))));
    EXPECT_EQ(between->format.background, u32(PaletteNearestIndex(CurrentBook, RGB(255, 255, 0))));
    EXPECT_EQ(between->format.pattern, 1u);
    EXPECT_EQ(cf->rules.data[1]->type, 2u);
    // Zero-based row 3 is row 4 of the sheet, hence $A4: the column is fixed and the row moves
    // with the cell for which the text is made.
    EXPECT_EQ(TextAt(&cf->rules.data[1]->formula1, 3, 0), "$A4>3");
    EXPECT_EQ(cf->rules.data[1]->format.italic, 1u);

    ASSERT_EQ(g->validations.count, 2);
    const ValidationRule* list = &g->validations.data[0]->rule;
    EXPECT_EQ(list->explicitList, 1u);
    // The items sit in one string constant with a zero character between them, which ListItems
    // shows as a bar.
    EXPECT_EQ(ListItems(&list->formula1), "a|b|c");
    EXPECT_EQ(U8(list->inputTitle), "Pick");
    EXPECT_EQ(U8(list->inputMessage), "One of\nthree");
    const ValidationRule* whole = &g->validations.data[1]->rule;
    EXPECT_EQ(whole->type, ValidateWhole);
    EXPECT_EQ(whole->op, ValidateGreater);
    EXPECT_EQ(whole->alertStyle, 1u);
    EXPECT_EQ(U8(whole->errorMessage), "Too small");
    EXPECT_EQ(AreasText(&g->validations.data[1]->areas), "0,2:2,2");

    ASSERT_EQ(g->hyperlinks.count, 2);
    EXPECT_EQ(U8(g->hyperlinks.data[0]->target), "https://example.com/a?b=1&c=2");
    EXPECT_EQ(U8(g->hyperlinks.data[1]->text), "Rules!A1");
    EXPECT_EQ(book->sheets.data[0]->tabColour, u32(PaletteNearestIndex(CurrentBook, RGB(0, 0xB0, 0x50))));
    // There is one entry for each column of the filter's range, A to C, and not only for the
    // columns that have a criterion.
    ASSERT_EQ(g->filterColumns.count, 3);
    EXPECT_EQ(Criterion(&g->filterColumns.data[0]->condition1), "6/2/2");
    // The file names no filter database: the filter's range becomes it, so
    // that a save keeps the filter.
    Area range{};
    // Row 4 and column 2 are zero-based, so the range ends at C5, which agrees with the three
    // filter columns above.
    ASSERT_TRUE(GetFilterDatabaseArea(CurrentBook, 0, &range));
    EXPECT_EQ(range.lastRow, 4);
    EXPECT_EQ(range.lastColumn, 2);
    const DrawingObject* note = CommentAt(g, 0, 4);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(U8(note->author), "Ann");
    EXPECT_EQ(U8(note->text), "note text");
}

TEST_F(OoxmlReadTest, XlsxwriterFeatures) {
    ASSERT_EQ(Read("xlsxwriter_features.xlsx"), 1);
    SheetGrid* g = Grid(0);
    // One range: one format holding the three rules.
    ASSERT_EQ(g->condFormats.count, 1);
    const CondFormatRuleArray* rules = &g->condFormats.data[0]->rules;
    ASSERT_EQ(rules->count, 3);
    EXPECT_EQ(rules->data[0]->op, 7u); // >=
    EXPECT_EQ(TextAt(&rules->data[0]->formula1, 1, 0), "30");
    EXPECT_EQ(rules->data[0]->format.bottomStyle, 1u);
    // Rendered from 1,0, which is A2. The dollar sign fixes the column only, so the same rule read
    // from the next row would name $A3.
    EXPECT_EQ(TextAt(&rules->data[1]->formula1, 1, 0), "MOD($A2,20)=0");
    EXPECT_EQ(rules->data[2]->type, 0u); // a colour scale

    ASSERT_EQ(g->validations.count, 2);
    EXPECT_EQ(TextAt(&g->validations.data[0]->rule.formula1, 1, 1), "Lists!$A$1:$A$3");
    const ValidationRule* dec = &g->validations.data[1]->rule;
    EXPECT_EQ(dec->type, ValidateDecimal);
    EXPECT_EQ(TextAt(&dec->formula1, 1, 2), "0.5");
    EXPECT_EQ(TextAt(&dec->formula2, 1, 2), "9.5");
    EXPECT_EQ(U8(dec->inputMessage), "0.5 to 9.5");

    ASSERT_EQ(g->hyperlinks.count, 2);
    EXPECT_EQ(U8(g->hyperlinks.data[0]->text), "Lists!A1");
    // A link within the workbook has no outside address, and target must be null rather than an
    // empty string, since U8 would tell the two apart.
    EXPECT_EQ(g->hyperlinks.data[0]->target, nullptr);
    EXPECT_EQ(U8(g->hyperlinks.data[1]->target), "https://example.org/");
    EXPECT_EQ(CommentCount(g), 2);
    ASSERT_NE(CommentAt(g, 4, 2), nullptr);
    EXPECT_EQ(U8(CommentAt(g, 4, 2)->author), "bob");
    ASSERT_EQ(g->filterColumns.count, 2);
    // With orJoin at 0 both conditions must hold, so the two criteria below bound the column's
    // values from two sides.
    EXPECT_EQ(g->filterColumns.data[0]->orJoin, 0u);
    EXPECT_EQ(Criterion(&g->filterColumns.data[0]->condition1), "6/4/15");
    EXPECT_EQ(Criterion(&g->filterColumns.data[0]->condition2), "6/1/45");
    EXPECT_EQ(book->sheets.data[0]->tabColour, u32(PaletteNearestIndex(CurrentBook, RGB(0xFF, 0x99, 0))));
}

} // namespace

namespace {

// A package whose second sheet is a chart sheet with a code name, a tab
// colour and protection.
TEST_F(OoxmlReadTest, ChartSheetKeepsItsSheetFields) {
    const char* ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    std::string wb = std::string("<workbook ") + ns +
                     " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                     "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"C\" sheetId=\"2\" r:id=\"rId2\"/>"
                     "</sheets></workbook>";
    // Both relationships have the same Type, so it cannot tell the chart sheet from the worksheet.
    // What differs is the target path and the root element of the part it leads to.
    std::string rels = "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.xml\"/>"
                       "<Relationship Id=\"rId2\" Type=\"t\" Target=\"chartsheets/sheet1.xml\"/></Relationships>";
    std::string sheet = std::string("<worksheet ") + ns + "><sheetData/></worksheet>";
    std::string chart = std::string("<chartsheet ") + ns +
                        "><sheetPr codeName=\"Chart1\"><tabColor indexed=\"10\"/></sheetPr>"
                        "<sheetProtection content=\"0\" password=\"CC1A\"/><drawing r:id=\"rId1\"/></chartsheet>";
    // The workbook part and its relationships join the two sheets by id: rId1 leads to the
    // worksheet and rId2 to the chart sheet. The order of the sheet elements makes the chart sheet
    // number 1 in book->sheets.
    const std::pair<const char16_t*, std::string> parts[] = {{u"xl/workbook.xml", wb},
                                                             {u"xl/_rels/workbook.xml.rels", rels},
                                                             {u"xl/worksheets/sheet1.xml", sheet},
                                                             {u"xl/chartsheets/sheet1.xml", chart}};
    // The writer is used in a fixed order: set up, create the archive, then begin, fill and end
    // one part at a time, and finish last. A zip archive's directory is written at its end, so
    // nothing can be read back before ZipFinishArchive has succeeded.
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, u"\\chart.xlsx"));
    for (const auto& p : parts) {
        ZipBeginPart(&w, p.first, 8);
        PartWriteBytes(&w, p.second.data(), i32(p.second.size()));
        ZipEndPart(&w);
    }
    ASSERT_TRUE(ZipFinishArchive(&w));
    ByteBufClear(&w.part, 1);
    ASSERT_EQ(ReadXlsxFile(u"\\chart.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 2);
    const Sheet* c = book->sheets.data[1];
    EXPECT_EQ(c->type, SheetChart);
    EXPECT_EQ(U8(c->codeName), "Chart1");
    // The expected value goes from palette entry 10 to its colour and back to an index. If two
    // entries hold the same colour the search may return the other one, so comparing with 10
    // itself would be too strict.
    EXPECT_EQ(c->tabColour, u32(PaletteNearestIndex(CurrentBook, book->palette[10])));
    EXPECT_EQ(c->isProtected, 1u); // content="0" still protects
    // The password attribute is hexadecimal text, and CC1A becomes the number 0xCC1A.
    EXPECT_EQ(c->protectionHash, 0xCC1Au);
}

} // namespace

namespace {

// A package of worksheets from their sheetData bodies, named as given.
void WriteSheetsPackage(const char16_t* path, const std::vector<std::pair<std::string, std::string>>& sheets,
                        const std::string& beforeData = "", const std::string& styles = "") {
    const char* ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    std::string wb = std::string("<workbook ") + ns +
                     " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    std::string rels = "<Relationships>";
    std::vector<std::pair<std::u16string, std::string>> parts;
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Sheets are numbered from 1 in all four places that must agree: sheetId, relationship id,
        // target and part name. The second sheet is sheetId 2, rId2 and worksheets/sheet2.xml.
        // Names and bodies go into the XML as they are given, so callers must pass text that is
        // already escaped.
        std::string n = std::to_string(i + 1);
        wb += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"t\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        // Only the first sheet gets beforeData. It is put ahead of sheetData because the format
        // fixes the order of a worksheet's elements, and sheetPr, for one, must come first.
        parts.push_back({Utf8ToUtf16("xl/worksheets/sheet" + n + ".xml"),
                         std::string("<worksheet ") + ns + ">" + (i == 0 ? beforeData : "") + "<sheetData>" +
                             sheets[i].second + "</sheetData></worksheet>"});
    }
    parts.push_back({u"xl/workbook.xml", wb + "</sheets></workbook>"});
    // Without styles the package has neither the part nor a relationship to it. The id rIdS cannot
    // clash with the sheets' ids, which end in a number.
    if (!styles.empty()) {
        rels += "<Relationship Id=\"rIdS\" Type=\"t\" Target=\"styles.xml\"/>";
        parts.push_back({u"xl/styles.xml", std::string("<styleSheet ") + ns + ">" + styles + "</styleSheet>"});
    }
    // The relationships are closed and added last, because the sheets and the optional styles both
    // append to the same string.
    parts.push_back({u"xl/_rels/workbook.xml.rels", rels + "</Relationships>"});
    ZipWriter w{};
    InitZipWriter(&w);
    // A failed ASSERT leaves only this helper and not the test that called it. The caller goes on,
    // so it needs its own ASSERT on the read that follows.
    ASSERT_TRUE(ZipCreateArchive(&w, path));
    for (const auto& p : parts) {
        ZipBeginPart(&w, p.first.c_str(), 8);
        PartWriteBytes(&w, p.second.data(), i32(p.second.size()));
        ZipEndPart(&w);
    }
    ASSERT_TRUE(ZipFinishArchive(&w));
    ByteBufClear(&w.part, 1);
}

// openpyxl writes an array formula into its first cell only: every cell of
// the area gets the formula.
TEST_F(OoxmlReadTest, ArrayFormulaFillsItsWholeArea) {
    // The area B1:C2 has four cells, but the file is uneven about them: B1 holds the formula, C2
    // only a value of 9, and C1 and B2 are absent. The read has to create the absent cells and
    // replace the 9 with the formula.
    WriteSheetsPackage(
        u"\\array.xlsx",
        {{"S", "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><f t=\"array\" ref=\"B1:C2\">A1:A2*2</f>"
               "<v>2</v></c></row><row r=\"2\"><c r=\"A2\"><v>3</v></c><c r=\"C2\"><v>9</v></c></row>"}});
    ASSERT_EQ(ReadXlsxFile(u"\\array.xlsx"), 1);
    std::string first = FormulaOf(At(0, 0, 1));
    EXPECT_EQ(first, "A1:A2*2");
    // C1, B2 and C2, the cells other than the first. Their text must equal the first cell's
    // exactly: the references of an array formula do not shift from cell to cell, so C2 also reads
    // A1:A2*2.
    for (auto [r, c] : {std::pair{0, 2}, {1, 1}, {1, 2}}) {
        ASSERT_NE(At(0, r, c), nullptr) << r << "," << c;
        EXPECT_EQ(FormulaOf(At(0, r, c)), first) << r << "," << c;
        // Each cell knows what it reads, so that a change of A1 or A2
        // calculates it again.
        const PrecedentRefArray* p = CellPrecedents(const_cast<Cell*>(At(0, r, c)));
        ASSERT_NE(p, nullptr) << r << "," << c;
        ASSERT_EQ(p->count, 1) << r << "," << c;
        // The single precedent ends in zero-based row 1, so it covers A1:A2 whole and not just the
        // cell's own row.
        EXPECT_EQ(p->data[0].area.lastRow, 1) << r << "," << c;
    }
    // A damaged file's area of the whole sheet costs cells up to the read's
    // cell budget (lowered here), and the read says so.
    NewBook(FileTypeXlsx);
    book = OpenWorkbooks.data[CurrentBook];
    WriteSheetsPackage(u"\\huge.xlsx",
                       {{"S", "<row r=\"1\"><c r=\"A1\"><f t=\"array\" ref=\"A1:XFD1048576\">1</f></c></row>"}});
    // The area A1:XFD1048576 has 1048576 x 16384 cells, over 17 thousand million, so the budget
    // and not the area decides where filling stops. The limit is a global: it is put back straight
    // after the read and before the ASSERT, because a failed ASSERT returns at once and would
    // leave it lowered for later tests.
    XlsxCellFloor = 100000;
    const i32 ok = ReadXlsxFile(u"\\huge.xlsx");
    XlsxCellFloor = kXlsxCellFloor;
    ASSERT_EQ(ok, 1);
    // Compiling the formula is charged against the same budget as the cells, so fewer than 100000
    // cells are filled. The expected number uses the reader's own constant and follows if that
    // cost changes.
    EXPECT_EQ(Grid(0)->cells.count, 100000 - kXlsxCellsPerCompiledFormula + 1);
    EXPECT_NE(book->contentNotKept & ContentNotKeptLargeParts, 0u);
}

// Colours are kept exactly: one the palette lacks takes a palette entry of
// its own and is written back as its RGB value.
TEST_F(OoxmlReadTest, ColoursOfTheFileAreKeptExactly) {
    // The cell's s="1" picks the second xf, which in turn picks font 1 and fill 2. Each link in
    // this chain is a zero-based index, so adding a font or fill ahead of these would change which
    // colours are tested.
    WriteSheetsPackage(u"\\colours.xlsx", {{"S", "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c></row>"}},
                       "<sheetPr><tabColor rgb=\"FF00B050\"/></sheetPr>",
                       "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
                       "<font><color rgb=\"FF9C0006\"/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
                       "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
                       "patternType=\"gray125\"/></fill><fill><patternFill patternType=\"solid\"><fgColor "
                       "rgb=\"FFFFC7CE\"/></patternFill></fill></fills>"
                       "<cellXfs count=\"2\"><xf fontId=\"0\" fillId=\"0\"/><xf fontId=\"1\" fillId=\"2\" "
                       "applyFill=\"1\"/></cellXfs>");
    ASSERT_EQ(ReadXlsxFile(u"\\colours.xlsx"), 1);
    // The stored value is an index, and the check looks up the colour behind it. A nearest match
    // would give some other RGB value and fail here.
    EXPECT_EQ(book->palette[book->sheets.data[0]->tabColour], RGB(0x00, 0xB0, 0x50));
    const CellFormat* f = book->cellFormats.data[At(0, 0, 0)->format];
    // For a solid fill the file's fgColor is held as patternColour, and the save below writes it
    // back as fgColor.
    EXPECT_EQ(book->palette[f->patternColour], RGB(0xFF, 0xC7, 0xCE));
    EXPECT_EQ(book->palette[book->fonts.data[f->font]->colour], RGB(0x9C, 0x00, 0x06));

    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\saved.xlsx", FileTypeXlsx), 1);
    std::string out;
    // The saved file is checked through an outside tool, so unzip must be installed where the
    // tests run. The path given as \saved.xlsx lies in the fixture's folder. With -p both parts go
    // to the same output one after the other, and the searches below do not care which part a
    // match came from.
    FILE* p = popen(("unzip -p '" + folder + "/saved.xlsx' xl/worksheets/sheet1.xml xl/styles.xml").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    // A pipe may deliver less than a full buffer at a time, so reading goes on until fread returns
    // 0, and just the n bytes received are appended.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    EXPECT_NE(out.find("<tabColor rgb=\"FF00B050\"/>"), std::string::npos) << out;
    EXPECT_NE(out.find("<fgColor rgb=\"FFFFC7CE\"/>"), std::string::npos) << out;
    EXPECT_NE(out.find("<color rgb=\"FF9C0006\"/>"), std::string::npos) << out;
}

// Each part of a sheet that the workbook does not keep is named by the open;
// the same sheet without it is not.
TEST_F(OoxmlReadTest, SheetPartsThatAreNotKeptAreNamed) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // One sheet variant: before, inside and after are placed around and within sheetData in the
    // order the format demands, xf becomes the second cell format, and bit is the complete mask
    // expected, not one flag among others.
    struct Case {
        const char* what;
        std::string before, inside, after, xf;
        u32 bit;
    };
    // The shared row uses style 1, the xf under test, so a case about cell looks has a cell that
    // really wears them.
    const std::string row = "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>1</v></c></row>";
    const Case cases[] = {
        {"table", "", row, "<tableParts count=\"1\"><tablePart r:id=\"rId9\"/></tableParts>", "", ContentNotKeptTables},
        {"row outline", "", "<row r=\"1\" outlineLevel=\"1\"><c r=\"A1\"><v>1</v></c></row>", "", "",
         ContentNotKeptOutline},
        {"column outline", "<cols><col min=\"2\" max=\"3\" outlineLevel=\"2\"/></cols>", row, "", "",
         ContentNotKeptOutline},
        {"row break", "", row, "<rowBreaks count=\"1\"><brk id=\"4\" man=\"1\"/></rowBreaks>", "",
         ContentNotKeptPageBreaks},
        {"column break", "", row, "<colBreaks count=\"1\"><brk id=\"2\" man=\"1\"/></colBreaks>", "",
         ContentNotKeptPageBreaks},
        {"right to left", "<sheetViews><sheetView rightToLeft=\"1\" workbookViewId=\"0\"/></sheetViews>", row, "", "",
         ContentNotKeptRightToLeft},
        {"top ten", "", row,
         "<conditionalFormatting sqref=\"A1\"><cfRule type=\"top10\" rank=\"2\" priority=\"1\"/>"
         "</conditionalFormatting>",
         "", ContentNotKeptRuleTypes},
        {"unique", "", row,
         "<conditionalFormatting sqref=\"A1\"><cfRule type=\"uniqueValues\" priority=\"1\"/>"
         "</conditionalFormatting>",
         "", ContentNotKeptRuleTypes},
        {"blanks", "", row,
         "<conditionalFormatting sqref=\"A1\"><cfRule type=\"containsBlanks\" priority=\"1\">"
         "<formula>LEN(TRIM(A1))=0</formula></cfRule></conditionalFormatting>",
         "", ContentNotKeptRuleTypes},
        {"indent", "", row, "", "<xf><alignment indent=\"1\"/></xf>", ContentNotKeptCellLooks},
        {"shrink", "", row, "", "<xf><alignment shrinkToFit=\"1\"/></xf>", ContentNotKeptCellLooks},
        {"diagonal", "", row, "", "<xf borderId=\"1\"/>", ContentNotKeptCellLooks},
        {"gradient", "", row, "", "<xf fillId=\"1\"/>", ContentNotKeptCellLooks},
        // What the workbook keeps, or what draws nothing, is not named.
        {"plain", "<sheetViews><sheetView rightToLeft=\"0\" workbookViewId=\"0\"/></sheetViews>", row,
         "<rowBreaks count=\"0\"/><conditionalFormatting sqref=\"A1\"><cfRule type=\"cellIs\" operator=\"equal\" "
         "priority=\"1\"><formula>1</formula></cfRule></conditionalFormatting>",
         "<xf><alignment indent=\"0\" wrapText=\"1\"/></xf>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackageParts parts = WorkbookParts({"S1"});
        // A case without an xf of its own still needs a second entry, or the row's s="1" would
        // point past the end of the list and the case would test damage instead.
        const std::string xf = c.xf.empty() ? "<xf/>" : c.xf;
        // The gradient fill and the diagonal border are in the styles of every case, but only the
        // cases whose xf points at them expect a flag. A look that no format uses must therefore
        // not be named.
        parts.insert(
            parts.end(),
            {{u"xl/styles.xml",
              "<styleSheet " + ns +
                  "><fills count=\"2\"><fill><patternFill/></fill><fill><gradientFill><stop position=\"0\">"
                  "<color rgb=\"FFFF0000\"/></stop></gradientFill></fill></fills><borders count=\"2\">"
                  "<border/><border diagonalUp=\"1\"><diagonal style=\"thin\"/></border></borders>"
                  "<cellXfs count=\"2\"><xf/>" +
                  xf + "</cellXfs></styleSheet>"},
             {u"xl/worksheets/sheet1.xml",
              "<worksheet " + ns + " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
                  c.before + "<sheetData>" + c.inside + "</sheetData>" + c.after + "</worksheet>"}});
        ASSERT_TRUE(WritePackageParts(u"\\parts.xlsx", parts));
        // The workbooks of the previous case are freed before the next read, so flags cannot carry
        // over. CurrentBook is reset because its index, like the old book pointer, refers to what
        // was freed; NewBook then supplies both anew.
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        ASSERT_EQ(ReadXlsxFile(u"\\parts.xlsx"), 1);
        // Equality with the whole mask also catches a part named by mistake, and for the plain
        // case it demands that nothing is named at all.
        EXPECT_EQ(book->contentNotKept, c.bit);
        EXPECT_EQ(Number(0, 0, 0), 1.0);
    }
}

// A column's width is its width whether or not the file flags it as set by
// hand (one peer writes every column's width and no flag); only a flag
// written as off gives the sheet's default.
TEST_F(OoxmlReadTest, AColumnWidthWithoutItsFlagIsTheColumnsWidth) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // The sheet's default is 60.75, far from 11.5, so the result shows which of the two was used.
    // The first case covers all 16384 columns without a flag. The last has a column entry with a
    // style and no width, which must fall back to the default.
    struct Case {
        const char* cols;
        double width; // of column A, in characters
    } cases[] = {
        {"<col min=\"1\" max=\"16384\" width=\"11.5\"/>", 11.5},
        {"<col min=\"1\" max=\"3\" width=\"11.5\" customWidth=\"1\"/>", 11.5},
        {"<col min=\"1\" max=\"3\" width=\"11.5\" customWidth=\"0\"/>", 60.75},
        {"<col min=\"1\" max=\"3\" width=\"60.75\"/>", 60.75},
        {"<col min=\"1\" max=\"3\" style=\"0\"/>", 60.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        PackageParts parts = WorkbookParts({"S1"});
        parts.push_back({u"xl/worksheets/sheet1.xml",
                         "<worksheet " + ns + "><sheetFormatPr defaultColWidth=\"60.75\" defaultRowHeight=\"15\"/><cols>" +
                             c.cols + "</cols><sheetData/></worksheet>"});
        ASSERT_TRUE(WritePackageParts(u"\\parts.xlsx", parts));
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(FileTypeXlsx);
        ASSERT_EQ(ReadXlsxFile(u"\\parts.xlsx"), 1);
        SheetGrid* g = Grid(0);
        // Column A lies in the run in every case, since each starts at min 1, which is column 0
        // here.
        const ColumnProps* a = ColumnRunArrayGet(&g->columnRuns, 0);
        ASSERT_NE(a, nullptr);
        // File widths are counted in 256ths of a character: 11.5 gives 2944 and 60.75 gives 15552.
        // Both products are whole numbers, so the cast drops nothing and an exact comparison is
        // sound.
        EXPECT_EQ(ColumnRunFileWidth(book, g, a), i32(c.width * 256));
    }
}

// A file of another writer with each of them.
TEST_F(OoxmlReadTest, AnotherWritersSheetPartsThatAreNotKeptAreNamed) {
    ASSERT_EQ(Read("peer_unkept_parts.xlsx"), 1);
    // The mask is compared whole, so this file must raise all six flags and no seventh, such as
    // the ones for cells past the grid or for large parts.
    EXPECT_EQ(book->contentNotKept, ContentNotKeptTables | ContentNotKeptOutline | ContentNotKeptPageBreaks |
                                        ContentNotKeptRightToLeft | ContentNotKeptRuleTypes | ContentNotKeptCellLooks);
    // The text in G4 shows that the ordinary content is still read when so much around it is not
    // kept.
    EXPECT_EQ(Text(0, 3, 6), "shaded");
}

} // namespace
