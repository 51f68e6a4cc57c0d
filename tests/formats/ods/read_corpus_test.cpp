// The committed corpus made with python3-odf: every value, formula text and
// shown text of its cells, the sheets it makes, its styles, number styles,
// rules and names.
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

// Compares three workbooks read from disk with the values expected of them, so a change in the
// reader shows up as a changed cell, format, rule or name. Each test starts with its own Read,
// then looks at the book the fixture holds. Plain cell contents go through tables of CellCase rows
// and CheckCells, which turns a cell into three texts: its value, its formula and what the sheet
// shows. Sizes, rules, names and comments are compared directly in the model. Sheet, row and
// column numbers count from 0, so row 6, column 0 is A7.
struct CellCase {
    i32 sheet, row, col;
    const char* value;
    const char* formula;
    const char* shown;
};

// clang-format off
const CellCase kValuesCases[] = {
    {0, 0, 0, "n:1.5", "", "1.5"},
    {0, 0, 1, "n:0.25", "", "0.25"},
    {0, 0, 2, "n:12.5", "", "12.5"},
    {0, 0, 3, "n:45413", "", "45413"},
    {0, 0, 4, "n:0.521006944444445", "", "0.521006944444445"},
    {0, 0, 5, "b:1", "", "TRUE"},
    {0, 0, 6, "s:plain text", "", "plain text"},
    {0, 0, 7, "s:two\r\nlines", "", "two\r\nlines"},
    {0, 1, 0, "n:6", "SUM(A1:A1,F3)", "6"},
    {0, 1, 1, "n:3", "Second!A1*3", "3"},
    {0, 1, 2, "n:7", "'Third one'!$B$2+1", "7"},
    {0, 1, 3, "s:ab", "\"a\"&\"b\"", "ab"},
    {0, 1, 4, "n:45413.5729166667", "", "45413.5729166667"},
    {0, 1, 5, "s:kept", "", "kept"},
    {0, 1, 6, "n:1", "IF(A1>1,1,0)", "1"},
    {0, 1, 7, "n:0", "SUM(A1,B1)", "0"},
    {0, 2, 0, "n:4", "", "4"},
    {0, 2, 1, "n:4", "", "4"},
    {0, 2, 2, "n:4", "", "4"},
    {0, 2, 3, "none", "", "none"},
    {0, 2, 4, "none", "", "none"},
    {0, 2, 5, "n:4.5", "", "4.5"},
    {0, 3, 2, "s:rep", "", "rep"},
    {0, 4, 2, "s:rep", "", "rep"},
    {0, 5, 3, "n:9", "", "9"},
    {0, 6, 0, "s:merged", "", "merged"},
    {0, 6, 1, "none", "", "none"},
    {0, 6, 2, "s:jump", "", "jump"},
    {0, 7, 2, "s:  spaced", "", "  spaced"},
    {0, 8, 0, "none", "", "none"},
    {1, 0, 0, "n:1", "", "1"},
    {2, 0, 0, "s:x", "", "x"},
    {2, 1, 1, "n:6", "", "6"},
};

// The shown text comes from the value and the cell's number format together. For example 0.5625 of
// a day is 13.5 hours and shows as 13:30, and 45413 shows as 01/05/2024, day first.
const CellCase kStylesCases[] = {
    {0, 0, 0, "n:1234.5", "", "1234.50"},
    {0, 0, 1, "n:1234.5", "", "1,235"},
    {0, 0, 2, "n:0.125", "", "12.5%"},
    {0, 0, 3, "n:45413", "", "01/05/2024"},
    {0, 0, 4, "n:0.5625", "", "13:30"},
    {0, 0, 5, "n:12345", "", "1.23E+04"},
    {0, 0, 6, "n:-3.5", "", "-€3.50"},
    {0, 0, 7, "n:3.5", "", "€3.50"},
};
// clang-format on

void CheckCells(OdsTest* t, const CellCase* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const CellCase& c = cases[i];
        // The expectations below sit on the same lines for every row of a table, so without this
        // trace a failure would not tell which cell it belongs to.
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " row " << c.row << " col " << c.col);
        // The value text carries its type before the colon: n for a number, b for a boolean, s for
        // a string. A position without a value gives "none", so an empty cell and an empty string
        // stay apart.
        EXPECT_EQ(t->Value(c.sheet, c.row, c.col), c.value);
        EXPECT_EQ(t->Formula(c.sheet, c.row, c.col), c.formula);
        EXPECT_EQ(t->Shown(c.sheet, c.row, c.col), c.shown);
    }
}

} // namespace

using OdsCorpusTest = OdsTest;

TEST_F(OdsCorpusTest, ValuesFormulasAndShownTexts) {
    ASSERT_EQ(Read("values.ods"), 1);
    // This has to stop the test when it fails, because the names and cells below are looked up by
    // sheet index up to 2.
    ASSERT_EQ(book->sheets.count, 3);
    EXPECT_EQ(Name(0), "Values");
    EXPECT_EQ(Name(1), "Second");
    EXPECT_EQ(Name(2), "Third one");
    CheckCells(this, kValuesCases, sizeof kValuesCases / sizeof kValuesCases[0]);
}

TEST_F(OdsCorpusTest, MergesHyperlinksAndRepeatsStoreOnlyWhatHoldsSomething) {
    ASSERT_EQ(Read("values.ods"), 1);
    SheetGrid* g = Grid(0);
    // An assertion rather than an expectation, since the next line takes the first element of the
    // array.
    ASSERT_EQ(g->mergedAreas.count, 1);
    const Area* a = g->mergedAreas.data[0];
    // Both ends of an area are inclusive: rows 6 to 7 and columns 0 to 1 are the four cells A7:B8,
    // one that holds the text and three that are covered.
    EXPECT_EQ(a->firstRow, 6);
    EXPECT_EQ(a->lastRow, 7);
    EXPECT_EQ(a->firstColumn, 0);
    EXPECT_EQ(a->lastColumn, 1);
    ASSERT_EQ(g->hyperlinks.count, 1);
    // A link to a place in the same workbook has no target; the place itself stands in the link's
    // text.
    EXPECT_EQ(g->hyperlinks.data[0]->target, nullptr);
    EXPECT_EQ(Utf8(g->hyperlinks.data[0]->text), "Second!B2");
    // Eight values, eight formulas or values, six, six, the merge and two
    // texts: the million empty rows store nothing, nor do the merge's three
    // covered cells, which show their columns' format as the merge does.
    EXPECT_EQ(g->cells.count, 8 + 8 + 4 + 6 + 2 + 1);
    EXPECT_EQ(g->rows.count, 0);
}

TEST_F(OdsCorpusTest, NumberStylesBecomeFormatCodes) {
    ASSERT_EQ(Read("styles.ods"), 1);
    CheckCells(this, kStylesCases, sizeof kStylesCases / sizeof kStylesCases[0]);
    EXPECT_EQ(Utf8(FormatCode(0, 0, 0)), "0.00");
    EXPECT_EQ(Utf8(FormatCode(0, 0, 1)), "#,##0");
    // The slashes come from text elements of the date style, so they appear in the code as quoted
    // literals and not as bare date separators.
    EXPECT_EQ(Utf8(FormatCode(0, 0, 3)), "dd\"/\"mm\"/\"yyyy");
    // Two sections, with the negative one second. It brings its own minus sign and colour, which
    // is how -3.5 shows as -€3.50 with a single minus.
    EXPECT_EQ(Utf8(FormatCode(0, 0, 6)), "€#,##0.00;[Red]\"-\"€#,##0.00");
}

TEST_F(OdsCorpusTest, CellStylesBecomeCellFormats) {
    ASSERT_EQ(Read("styles.ods"), 1);
    // A format holds the index of its font in the book's list, not the font itself.
    const Font* bold = book->fonts.data[Format(0, 1, 0)->font];
    EXPECT_EQ(bold->weight, 700);
    EXPECT_EQ(bold->height, 240);
    EXPECT_EQ(Utf8(bold->faceName), "Liberation Serif");
    const CellFormat* boxed = Format(0, 1, 1);
    // Three sides have a line and the left one has none, so a reader that applied one border to
    // all four sides would fail here.
    EXPECT_EQ(boxed->topStyle, 1u);
    EXPECT_EQ(boxed->bottomStyle, 1u);
    EXPECT_EQ(boxed->rightStyle, 1u);
    EXPECT_EQ(boxed->leftStyle, 0u);
    EXPECT_EQ(boxed->topColour, 8u);
    // Empty cells with a fill are stored, each of the repeat; bold alone is not.
    for (i32 col = 2; col <= 4; ++col) {
        // The pointer is checked before the format is read, and the column is printed because the
        // loop covers the three cells of one repeat.
        ASSERT_NE(At(0, 1, col), nullptr) << col;
        EXPECT_EQ(Format(0, 1, col)->fillPattern, 1u);
        EXPECT_EQ(Format(0, 1, col)->patternColour, 13u); // yellow
    }
    EXPECT_EQ(At(0, 1, 5), nullptr);
    const CellFormat* centred = Format(0, 1, 6);
    EXPECT_EQ(centred->horizontalAlign, 2u);
    EXPECT_EQ(centred->verticalAlign, 1u);
    EXPECT_TRUE(IsCellFormatWrapText(centred));
    const CellFormat* child = Format(0, 1, 7);
    // The top edge differs from the bottom and left ones in style and colour, so a format must
    // hold these sides separately.
    EXPECT_EQ(child->topStyle, 2u);
    EXPECT_EQ(child->topColour, 10u); // red
    EXPECT_EQ(child->bottomStyle, 1u);
    EXPECT_EQ(child->leftStyle, 1u);
}

TEST_F(OdsCorpusTest, ColumnWidthsRowHeightsAndHiddenTables) {
    ASSERT_EQ(Read("styles.ods"), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_TRUE(IsSheetVisible(book->sheets.data[0]));
    EXPECT_FALSE(IsSheetVisible(book->sheets.data[1]));
    EXPECT_EQ(book->activeSheet, 0);
    SheetGrid* g = Grid(0);
    ASSERT_GE(g->columnRuns.count, 1);
    const ColumnRun* run = g->columnRuns.data[0];
    EXPECT_EQ(run->first, 0);
    EXPECT_EQ(run->last, 0);
    // Integer division, as in the reader's result: 95 * 256 = 24320, and 24320 / 7 gives 3474.
    EXPECT_EQ(run->props.width, 95 * 256 / 7);
    EXPECT_TRUE(run->props.flags & ColumnCustomWidth);
    const RowProps* row = RowInfoArrayGet(&g->rows, 0);
    // A row without properties of its own may have no entry, so the pointer is checked before its
    // height is read.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->height, 720);
    EXPECT_EQ(row->customHeight, 1u);
}

TEST_F(OdsCorpusTest, ConditionalStylesShareOneFormat) {
    ASSERT_EQ(Read("styles.ods"), 1);
    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->condFormats.count, 1);
    const CondFormat* f = g->condFormats.data[0];
    ASSERT_EQ(f->rules.count, 1);
    const CondFormatRule* r = f->rules.data[0];
    EXPECT_EQ(r->type, CondRuleCellValue);
    EXPECT_EQ(r->op, 7u);
    // The rule keeps its operand as tokens. It is turned back into A1 text without the leading
    // equals sign to be compared.
    EXPECT_EQ(Utf8(FormulaToText(
                  &r->formula1,
                  {.book = CurrentBook, .baseRow = 2, .r1c1Row = 2, .flags = FormulaTextA1 | FormulaTextNoEquals})),
              "100");
    EXPECT_EQ(r->format.fillPresent, 1u);
    EXPECT_EQ(r->format.pattern, 1u);
    EXPECT_EQ(r->format.patternColour, 13u);
    ASSERT_EQ(f->areas.count, 1);
    // Two neighbouring columns under the same condition make one area of one format, not two
    // formats.
    EXPECT_EQ(f->areas.data[0]->firstColumn, 0);
    EXPECT_EQ(f->areas.data[0]->lastColumn, 1);
}

TEST_F(OdsCorpusTest, ValidationsNamesAndDatabaseRanges) {
    ASSERT_EQ(Read("features.ods"), 1);
    SheetGrid* g = Grid(0);
    // The result is an index into the sheet's validations and is negative where no rule covers the
    // cell, hence the checks before it is used.
    i32 whole = FindValidationAt(g, 0, 0), list = FindValidationAt(g, 0, 1), ofWhole = FindValidationAt(g, 0, 2);
    ASSERT_GE(whole, 0);
    ASSERT_GE(list, 0);
    // The same rule in the "of:" namespace is the same rule.
    EXPECT_EQ(ofWhole, whole);
    const DataValidation* w = g->validations.data[whole];
    EXPECT_EQ(w->rule.type, ValidateWhole);
    EXPECT_EQ(
        Utf8(FormulaToText(&w->rule.formula1, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
        "1");
    EXPECT_EQ(
        Utf8(FormulaToText(&w->rule.formula2, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
        "10");
    // A1:A10 and C1:C10.
    ASSERT_EQ(w->areas.count, 2);
    // Rows count from 0, so a last row of 9 is row 10 on the sheet.
    EXPECT_EQ(w->areas.data[0]->lastRow, 9);
    EXPECT_EQ(w->areas.data[1]->firstColumn, 2);
    const DataValidation* l = g->validations.data[list];
    EXPECT_EQ(l->rule.type, ValidateList);
    EXPECT_EQ(l->rule.explicitList, 1u);
    EXPECT_EQ(l->rule.alertStyle, 1u);
    EXPECT_EQ(Utf8(l->rule.inputTitle), "Colour");
    EXPECT_EQ(Utf8(l->rule.inputMessage), "Pick one");
    EXPECT_EQ(Utf8(l->rule.errorMessage), "Not a colour");

    // Scope 0 asks for a name of the workbook and scope n for a name of the n-th sheet. The lookup
    // counts one lower, so they are passed as -1 and n - 1.
    auto nameFormula = [&](const char16_t* name, i32 scope) {
        i32 i = DefinedNameArrayIndexOf(&book->names, scope - 1, name);
        // A missing name becomes a text of its own, so the comparison fails readably instead of
        // indexing the array with a negative number.
        if (i < 0) return std::string("<missing>");
        return Utf8(FormulaToText(&book->names.data[i]->formula,
                                  {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
    };
    EXPECT_EQ(nameFormula(u"Total", 0), "Data!$A$1");
    EXPECT_EQ(nameFormula(u"My_Range", 0), "Data!$A$1:$B$5");
    // A built-in name is stored as a single character, its code plus one. The added one keeps code
    // 0 from being taken for the end of the string.
    const char16_t printArea[] = {char16_t(BuiltinPrintArea + 1), 0};
    EXPECT_EQ(nameFormula(printArea, 0), "Data!$A$1:$C$10");
    EXPECT_EQ(nameFormula(u"Twice", 0), "Data!$A$2*2");
    EXPECT_EQ(Formula(1, 0, 0), "Total*2");
    EXPECT_TRUE(IsAutoFilterMode(g));
    const char16_t filter[] = {char16_t(BuiltinFilterDatabase + 1), 0};
    // The filter's range is a name of the first sheet, so it is asked for with scope 1, unlike the
    // workbook names above.
    EXPECT_EQ(nameFormula(filter, 1), "Data!$A$1:$C$10");
}

TEST_F(OdsCorpusTest, CommentsBecomeHiddenCommentBoxes) {
    ASSERT_EQ(Read("features.ods"), 1);
    const DrawingObject* first = FindCommentShape(Grid(1), 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectType, ObjComment);
    EXPECT_EQ(Utf8(first->text), "first line\r\nsecond line");
    EXPECT_EQ(Utf8(first->author), "Ann");
    // The cell under this comment holds nothing, so the comment must be found by its position
    // without relying on cell contents.
    const DrawingObject* lone = FindCommentShape(Grid(1), 1, 2);
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(Utf8(lone->text), "on an empty cell");
    // The commented cell keeps its own number; the paragraphs of the comment inside it do not
    // become its value.
    EXPECT_EQ(Value(1, 0, 0), "n:5");
}
