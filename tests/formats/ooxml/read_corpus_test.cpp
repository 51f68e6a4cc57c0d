// Workbooks of the corpus: files of two outside producers and packages
// written by hand, each checked cell by cell.
#include "ooxml_fixture.h"

#include "formula/formulatext.h"

namespace {


// Indexes passed to Number, Text and At are sheet, row and column counted from zero, so (0, 0, 3)
// is D1 of the first sheet and (0, 1, 0) is its A2.
TEST_F(OoxmlReadTest, OpenpyxlWorkbook) {
    // Read copies the file into the test's own device root and passes on ReadXlsxFile's result, 1
    // for a workbook that was read. This and the sheet count are ASSERTs because the later lines
    // index book->sheets without checking.
    ASSERT_EQ(Read("openpyxl_basic.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 3);
    EXPECT_EQ(Name(0), "Data");
    EXPECT_EQ(Name(1), "Hidden");
    EXPECT_EQ(book->sheets.data[1]->hidden, 1u);
    EXPECT_EQ(book->sheets.data[0]->hidden, 0u);
    EXPECT_EQ(book->activeSheet, 2); // the book view's, not the last read

    EXPECT_DOUBLE_EQ(Number(0, 0, 0), 1.5);
    EXPECT_EQ(Text(0, 0, 1), "hello");
    const Cell* c1 = At(0, 0, 2);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->value.tag, ValBoolean);
    EXPECT_EQ(c1->value.boolean, 1u);
    EXPECT_DOUBLE_EQ(Number(0, 0, 3), -42);
    // FormulaOf turns the cell's tokens back into text with the cell's own row and column as the
    // base, so relative references are checked as they read from A2.
    EXPECT_EQ(FormulaOf(At(0, 1, 0)), "A1*2");
    EXPECT_EQ(FormulaOf(At(0, 1, 1)), "SUM(A1,D1)");
    EXPECT_EQ(At(0, 1, 0)->calcState, CalcNeeded); // no cached value: must be calculated
    EXPECT_EQ(Text(0, 4, 0), "tall");
    EXPECT_EQ(Text(1, 0, 0), "secret");
    EXPECT_DOUBLE_EQ(Number(2, 2, 2), 3);

    // Styles: B1 bold italic Courier New 14, D1 "0.000", C1 solid red fill,
    // A2 thin top and double bottom, centred, top-aligned, wrapped.
    const CellFormat* b1 = book->cellFormats.data[At(0, 0, 1)->format];
    // Formatting is reached in two steps: the cell holds an index into cellFormats, and that
    // format holds an index into fonts. Both records belong to the book, so nothing is freed here.
    const Font* font = book->fonts.data[b1->font];
    EXPECT_EQ(font->weight, 700);
    EXPECT_TRUE(font->style & FontStyleItalic);
    // Font heights are in twentieths of a point: 14 points is 14 * 20 = 280.
    EXPECT_EQ(font->height, 280);
    EXPECT_EQ(Utf8(font->faceName), "Courier New");
    const CellFormat* d1 = book->cellFormats.data[At(0, 0, 3)->format];
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, d1->numberFormat)), "0.000");
    const CellFormat* cf = book->cellFormats.data[At(0, 0, 2)->format];
    EXPECT_EQ(cf->fillPattern, 1u);
    // A format stores a palette index and not the RGB value, so the expected number comes from the
    // same nearest-colour search in the current book's palette.
    EXPECT_EQ(cf->patternColour, u32(PaletteNearestIndex(CurrentBook, RGB(255, 0, 0))));
    const CellFormat* a2 = book->cellFormats.data[At(0, 1, 0)->format];
    // The styles are numeric codes: 1 is the thin line and 6 the double one, and for alignment 2
    // is centred across and 0 is top.
    EXPECT_EQ(a2->topStyle, 1u);
    EXPECT_EQ(a2->bottomStyle, 6u);
    EXPECT_EQ(a2->horizontalAlign, 2u);
    EXPECT_EQ(a2->verticalAlign, 0u);
    EXPECT_TRUE(a2->flags & CellFormatWrapText);

    SheetGrid* g = Grid(0);
    ASSERT_EQ(g->mergedAreas.count, 1);
    EXPECT_EQ(g->mergedAreas.data[0]->firstRow, 2);
    EXPECT_EQ(g->mergedAreas.data[0]->lastColumn, 2);
    ASSERT_GE(g->columnRuns.count, 1);
    EXPECT_EQ(g->columnRuns.data[0]->first, 0);
    // Column widths count 256ths of a character, so a width of 20 characters is stored as 5120.
    EXPECT_EQ(g->columnRuns.data[0]->props.width, 20 * 256);
    EXPECT_TRUE(g->columnRuns.data[0]->props.flags & ColumnCustomWidth);
    RowProps rp{};
    // Row index 4 is the row of the "tall" cell. The record starts zeroed, so a height that was
    // never filled in would fail as 0.
    GetRowRecord(g, 4, &rp);
    EXPECT_EQ(rp.height, 600);
    EXPECT_TRUE(GetFrozenPanes(g));
    EXPECT_EQ(g->paneOrigins[1].row, 1);
    EXPECT_EQ(g->paneOrigins[1].column, 1);

    const DefinedName* total = FindDefinedName(&book->names, -1, u"Total");
    ASSERT_NE(total, nullptr);
    // Finding the name is not enough: a token count above zero shows that its definition was
    // compiled too.
    EXPECT_GT(total->formula.tokenBytes, 0);
    // Document properties are held by position: index 0 is the title and index 2 the author.
    EXPECT_EQ(Utf8(book->properties[0]), "Corpus title");
    EXPECT_EQ(Utf8(book->properties[2]), "openpyxl writer");
}

// Unlike the openpyxl file, this one stores results beside its formulas. They must be kept as the
// cell values and the cells marked CalcDone, so that opening the book does not ask for a
// calculation.
TEST_F(OoxmlReadTest, XlsxwriterWorkbook) {
    ASSERT_EQ(Read("xlsxwriter_basic.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(book->sheets.data[1]->hidden, 1u);
    EXPECT_DOUBLE_EQ(Number(0, 0, 0), 10);
    EXPECT_DOUBLE_EQ(Number(0, 2, 0), 30.25);
    EXPECT_EQ(Text(0, 0, 1), "text one");
    EXPECT_EQ(Text(0, 1, 1), "text one");
    // The markup characters come back as plain text, with the XML escapes already resolved.
    EXPECT_EQ(Text(0, 2, 1), "a&b <c>");
    EXPECT_DOUBLE_EQ(Number(0, 3, 0), 60.25); // the cached result
    EXPECT_EQ(At(0, 3, 0)->calcState, CalcDone);
    EXPECT_EQ(FormulaOf(At(0, 3, 0)), "SUM(A1:A3)");
    EXPECT_EQ(Text(0, 3, 1), "big");
    EXPECT_EQ(FormulaOf(At(0, 3, 1)), "IF(A1>5,\"big\",\"small\")");
    // The array formula over A5:A6: both cells hold its tokens, the record keeps its area.
    EXPECT_EQ(FormulaOf(At(0, 4, 0)), FormulaOf(At(0, 5, 0)));
    // Without this check the comparison above would also pass if both cells had lost their
    // formula, since FormulaOf gives the same placeholder text for each.
    EXPECT_NE(FormulaOf(At(0, 4, 0)), "<no formula>");
    ASSERT_EQ(Grid(0)->arrayFormulas.count, 2); // A5:A6, and XLOOKUP written as a one-cell array
    EXPECT_EQ(Grid(0)->arrayFormulas.data[0]->area.lastRow, 5);
    EXPECT_EQ(Grid(0)->arrayFormulas.data[0]->formula.tokenBytes, 0);
    const Cell* bf = At(0, 6, 0);
    ASSERT_NE(bf, nullptr);
    EXPECT_EQ(bf->value.tag, ValBoolean);
    EXPECT_EQ(bf->value.boolean, 0u);
    EXPECT_EQ(Text(0, 7, 0), "plain bold tail");
    {
        // The red bold run keeps its colour, given as RGB in the run.
        TextRunArray runs{};
        // The cell keeps its runs packed. They are expanded into a local array, which
        // TextRunArrayClear empties again at the end of the block.
        UnpackTextRuns(CellTextRuns(At(0, 7, 0)), &runs);
        ASSERT_EQ(runs.count, 2);
        // "plain " is six characters long, so the run starts at index 6, on the "b" of "bold".
        EXPECT_EQ(runs.data[0]->position, 6);
        const Font* red = book->fonts.data[runs.data[0]->font];
        EXPECT_EQ(red->weight, 700);
        EXPECT_EQ(red->colour, u32(PaletteNearestIndex(CurrentBook, RGB(255, 0, 0))));
        TextRunArrayClear(&runs, 1);
    }
    EXPECT_EQ(Text(0, 8, 0), "link");
    EXPECT_EQ(Text(0, 0, 2), "merged");
    EXPECT_TRUE(IsRowHidden(Grid(0), 9));
    EXPECT_TRUE(GetFrozenPanes(Grid(0)));
    // Position 0 means that the text begins with the function's name. The file format stores newer
    // functions with an _xlfn. prefix, which must not show in the formula text.
    EXPECT_EQ(FormulaOf(At(0, 10, 0)).find("XLOOKUP("), 0u);
    EXPECT_EQ(Text(0, 10, 0), "text one");
    EXPECT_EQ(FormulaOf(At(1, 0, 0)), "Sheet1!A1+1");
    // Sheet1!A1 is 10, so the stored result of the formula is 11.
    EXPECT_DOUBLE_EQ(Number(1, 0, 0), 11);

    const CellFormat* money = book->cellFormats.data[At(0, 2, 0)->format];
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, money->numberFormat)), "#,##0.00");
    const Font* bold = book->fonts.data[book->cellFormats.data[At(0, 0, 1)->format]->font];
    EXPECT_EQ(bold->weight, 700);
    EXPECT_EQ(bold->colour, u32(PaletteNearestIndex(CurrentBook, RGB(255, 0, 0))));

    EXPECT_NE(FindDefinedName(&book->names, -1, u"MyRange"), nullptr);
    const DefinedName* local = nullptr;
    // The list is searched by name alone, whatever the scope, because the scope is what is checked
    // next.
    for (i32 i = 0; i < book->names.count; ++i)
        if (Utf8(book->names.data[i]->name) == "Local") local = book->names.data[i];
    ASSERT_NE(local, nullptr);
    // A name's scope is its sheet's number counted from 1, so 2 is the second sheet.
    EXPECT_EQ(local->scope, 2);
    EXPECT_EQ(Utf8(book->properties[0]), "Writer title");
    EXPECT_EQ(Utf8(book->properties[2]), "xlsxwriter author");
    EXPECT_EQ(Utf8(book->properties[7]), "Corpus Co");
}

TEST_F(OoxmlReadTest, LegalVariantsOfOtherProducers) {
    // Prefixed names, rows and cells without r, inline strings, cells and
    // rows out of order, and no theme, styles or shared strings.
    ASSERT_EQ(Read("prefixes.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 1);
    EXPECT_EQ(Text(0, 0, 0), "inline");
    EXPECT_DOUBLE_EQ(Number(0, 0, 1), 2);
    EXPECT_DOUBLE_EQ(Number(0, 2, 0), 1);
    EXPECT_DOUBLE_EQ(Number(0, 2, 2), 3);
    const Cell* b2 = At(0, 1, 1);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b2->value.tag, ValBoolean);
    const Cell* a2 = At(0, 1, 0);
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->value.tag, ValError);
    EXPECT_EQ(a2->value.error, u32(ErrDivZero));
    // The file gives cells and rows out of order, but the grid's array must still end up sorted.
    EXPECT_TRUE(CellArrayIsSorted(&Grid(0)->cells));
    // The six are A1, B1, A2, B2, A3 and C3. A higher count would mean that a cell without r was
    // given a place of its own by mistake or that one was stored twice.
    EXPECT_EQ(Grid(0)->cells.count, 6);
}

TEST_F(OoxmlReadTest, SharedAndArrayFormulasAndNames) {
    ASSERT_EQ(Read("formulas.xlsx"), 1);
    // The three cells of column B show one formula moved down row by row: A1*2 in B1 becomes A2*2
    // in B2 and A3*2 in B3.
    EXPECT_EQ(FormulaOf(At(0, 0, 1)), "A1*2");
    EXPECT_EQ(FormulaOf(At(0, 1, 1)), "A2*2");
    EXPECT_EQ(FormulaOf(At(0, 2, 1)), "A3*2");
    EXPECT_DOUBLE_EQ(Number(0, 2, 1), 6);
    EXPECT_EQ(FormulaOf(At(0, 4, 0)), FormulaOf(At(0, 3, 0)));
    EXPECT_NE(FormulaOf(At(0, 4, 0)), "<no formula>");
    // _xlnm.Print_Area with localSheetId 0: the built-in code 7 with scope 1.
    const DefinedName* area = nullptr;
    i32 twice = 0;
    for (i32 i = 0; i < book->names.count; ++i) {
        const DefinedName* n = book->names.data[i];
        // A built-in name is stored as a single character holding its code, followed by the
        // terminator. Both characters are compared, so a longer name that merely starts with that
        // code does not match.
        if (n->name != nullptr && n->name[0] == 7 && n->name[1] == 0) area = n;
        if (Utf8(n->name) == "Twice") ++twice;
    }
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->scope, 1);
    EXPECT_EQ(twice, 1); // the second definition replaced the first
    const DefinedName* t = FindDefinedName(&book->names, -1, u"Twice");
    ASSERT_NE(t, nullptr);
    // No base cell is given, because $B$1 is absolute and reads the same from any cell.
    EXPECT_EQ(
        Utf16ToUtf8(FormulaToText(&t->formula, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
        "Sheet1!$B$1");
}

TEST_F(OoxmlReadTest, SharedStringsAndStylesByHand) {
    ASSERT_EQ(Read("strings_styles.xlsx"), 1);
    EXPECT_EQ(Text(0, 0, 0), "abc");
    EXPECT_EQ(Text(0, 0, 1), "abcd");
    // One run at 2 whose font is the first font made bold at 12 points.
    const u8* runs = CellTextRuns(At(0, 0, 1));
    ASSERT_NE(runs, nullptr);
    TextRunArray unpacked{};
    UnpackTextRuns(runs, &unpacked);
    ASSERT_EQ(unpacked.count, 1);
    // The run starts at index 2, so "ab" keeps the cell's font and "cd" takes the bold one.
    EXPECT_EQ(unpacked.data[0]->position, 2);
    const Font* runFont = book->fonts.data[unpacked.data[0]->font];
    EXPECT_EQ(runFont->weight, 700);
    EXPECT_EQ(runFont->height, 240);
    TextRunArrayClear(&unpacked, 1);
    // An empty string is still a string value. A missing cell or one of another type would give
    // "<no text>" instead.
    EXPECT_EQ(Text(0, 0, 2), ""); // an item without text keeps its place

    ASSERT_EQ(book->fonts.count >= 2, true);
    EXPECT_EQ(book->fonts.data[0]->height, 220);
    EXPECT_EQ(Utf8(book->fonts.data[0]->faceName), "Calibri");
    // The exact count matters as well as the contents: cells refer to formats by index, so an
    // extra or missing record would shift those that follow.
    ASSERT_EQ(book->cellFormats.count, 3);
    const CellFormat* f1 = book->cellFormats.data[1];
    EXPECT_EQ(f1->font, 1u); // applyFont="0" still takes its fontId
    // Custom number formats are numbered from 164, the lower numbers being kept for built-in ones.
    EXPECT_EQ(f1->numberFormat, 164u);
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, 164)), "0.000");
    EXPECT_EQ(f1->fillPattern, 1u);
    EXPECT_EQ(f1->patternColour, 10u);
    EXPECT_EQ(f1->leftStyle, 1u);
    EXPECT_EQ(f1->leftColour, 64u);
    const CellFormat* f2 = book->cellFormats.data[2];
    EXPECT_EQ(f2->horizontalAlign, 3u);
    EXPECT_TRUE(f2->flags & CellFormatWrapText);
    EXPECT_FALSE(f2->flags & CellFormatLocked);
    EXPECT_EQ(At(0, 0, 1)->format, 1u);
    ASSERT_EQ(Grid(0)->columnRuns.count, 1);
    EXPECT_EQ(Grid(0)->columnRuns.data[0]->first, 1);
    EXPECT_EQ(Grid(0)->columnRuns.data[0]->last, 2);
    // 3200 is 12.5 characters in units of 1/256, so fractional widths are not rounded to whole
    // characters.
    EXPECT_EQ(Grid(0)->columnRuns.data[0]->props.width, 3200);
}

} // namespace

namespace {

TEST_F(OoxmlReadTest, PageSetupMarginsAndPrintOptions) {
    ASSERT_EQ(Read("pagesetup.xlsx"), 1);
    const SheetPageSetup* p = &book->sheets.data[0]->pageSetup;
    char16_t* footerBefore = p->footer;
    EXPECT_DOUBLE_EQ(p->leftMargin, 0.5);
    EXPECT_DOUBLE_EQ(p->rightMargin, 0.6);
    EXPECT_DOUBLE_EQ(p->topMargin, 1.1);
    EXPECT_DOUBLE_EQ(p->bottomMargin, 1.2);
    EXPECT_DOUBLE_EQ(p->headerMargin, 0.3);
    EXPECT_DOUBLE_EQ(p->footerMargin, 0.35);
    EXPECT_EQ(p->paper, 9u);
    EXPECT_EQ(p->landscape, 1u);
    // Fitting is on although one of the counts is 0, so the switch cannot be worked out from the
    // width alone.
    EXPECT_EQ(p->fitToPages, 1u); // fitToWidth 0 and fitToHeight 2
    EXPECT_EQ(p->fitWidth, 0u);
    EXPECT_EQ(p->fitHeight, 2u);
    // The file writes comments, cell errors and page order as words; the page setup holds them as
    // numeric codes.
    EXPECT_EQ(p->comments, 1u);
    EXPECT_EQ(p->cellErrors, 2u);
    EXPECT_EQ(p->pageOrder, 1u);
    EXPECT_EQ(p->copies, 3u);
    // The scale is kept even though fitting to pages is on; neither setting clears the other.
    EXPECT_EQ(p->scale, 85u);
    EXPECT_EQ(p->firstPageNumber, 4u);
    EXPECT_EQ(p->useFirstPageNumber, 1u);
    EXPECT_EQ(p->printGridlines, 1u);
    EXPECT_EQ(p->centreHorizontally, 1u);
    EXPECT_EQ(p->centreVertically, 0u);
    // The section code &C stays inside the text, so the header is held as one string and not split
    // into left, centre and right.
    EXPECT_EQ(Utf8(p->header), "&CTitle");
    EXPECT_EQ(p->footer, footerBefore); // only the odd header is read
}

} // namespace

namespace {

TEST_F(OoxmlReadTest, PrinterSettingsOfASheet) {
    ASSERT_EQ(Read("printer.xlsx"), 1);
    // The settings hang off the page setup by pointer, which is why null is ruled out before any
    // field is read.
    const PrinterSettings* p = book->sheets.data[0]->pageSetup.printerSettings;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Utf8(p->deviceName), "Printer One");
    EXPECT_EQ(p->specVersion, 0x401u);
    EXPECT_EQ(p->size, 156u);
    EXPECT_EQ(p->fields, 0x1234u);
    EXPECT_EQ(p->orientation, 2u);
    EXPECT_EQ(p->paperSize, 9u);
    EXPECT_EQ(Utf8(p->formName), "A4");
    EXPECT_EQ(p->logPixels, 0u); // beyond the structure's size
    // The driver's private bytes are counted apart from the structure's own size. The count and
    // the pointer are asserted first because index 3 below is the last of the four bytes.
    ASSERT_EQ(p->driverExtra, 4u);
    ASSERT_NE(p->extraData, nullptr);
    EXPECT_EQ(p->extraData[3], 4);
}

} // namespace

namespace {

TEST_F(OoxmlReadTest, TargetsOfOtherForms) {
    ASSERT_EQ(Read("targets.xlsx"), 1);
    ASSERT_EQ(book->sheets.count, 3); // the entry without a relationship makes no sheet
    EXPECT_EQ(Name(0), "Abs");
    EXPECT_DOUBLE_EQ(Number(0, 0, 0), 7); // an absolute Target names the same part
    EXPECT_TRUE(IsWorksheet(book->sheets.data[1]));
    EXPECT_EQ(Grid(1)->cells.count, 0); // a dialog sheet stays an empty worksheet
    EXPECT_TRUE(IsChartSheet(book->sheets.data[2]));
    // hidden is a state and not a plain flag: the ordinary hidden sheets in the tests above read
    // as 1 and this one as 2, so a comparison with 1 would miss it.
    EXPECT_EQ(book->sheets.data[2]->hidden, 2u);
    EXPECT_EQ(book->activeSheet, 0); // a tab beyond the sheets falls back to the first
}

} // namespace
