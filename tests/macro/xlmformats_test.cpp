// Macro-sheet commands that size columns and rows, change the standard
// font, the palette and the number formats, fill series, convert formula
// text and set the page setup.
#include <string>

#include "foundation/colour.h"
#include "foundation/font.h"
#include "foundation/numberformatlist.h"
#include "foundation/pagesetup.h"
#include "functions/xlmhost.h"
#include "model/sheet.h"
#include "tests/macro/xlm_fixture.h"

namespace {

// What the recording commands write. Each call adds a short entry ending in a semicolon, so one
// string comparison checks which commands ran, in what order and with which values; a call too
// many fails as well.
struct SizeLog {
    std::string calls;
    // What the page setup dialog hands back: 1 accepts, 0 cancels.
    i32 dialogAnswer = 1;
};
// Global because the lambdas in SetUp capture nothing and need a place they can reach.
SizeLog Log;

// Indices count from zero: 2-3 means columns C and D, and Sheet1!F1 is logged as 5-5.
std::string Cols(const Area* a) { return std::to_string(a->firstColumn) + "-" + std::to_string(a->lastColumn); }
// Zero-based too, so Sheet1!A7:B8 is logged as 6-7.
std::string Rows(const Area* a) { return std::to_string(a->firstRow) + "-" + std::to_string(a->lastRow); }
// %g drops trailing zeros, giving 12.5 and 20 rather than 12.500000 and 20.000000. It keeps six
// significant digits, enough for the values used here.
std::string Num(double x) {
    char b[32];
    snprintf(b, sizeof b, "%g", x);
    return b;
}

// A book whose sizing, series and page setup commands are replaced by recorders. The tests thus
// check how a macro's arguments are read and which command they lead to, not what the real command
// does to the sheet.
struct XlmFormats : XlmBook {
    void SetUp() override {
        XlmBook::SetUp();
        // The log outlives a single test, so it must start empty with the dialog set to accept.
        Log = SizeLog{};
        XlmCommandTable t;
        t.SetColumnWidth = [](const Area* a, double w) { Log.calls += "width" + Cols(a) + "=" + Num(w) + ";"; };
        t.HideColumns = [](const Area* a, i32 hide) { Log.calls += (hide ? "hidecols" : "showcols") + Cols(a) + ";"; };
        t.FitColumns = [](const Area* a) { Log.calls += "fitcols" + Cols(a) + ";"; };
        t.StandardColumns = [](const Area* a) { Log.calls += "standardcols" + Cols(a) + ";"; };
        t.SetStandardWidth = [](double w) { Log.calls += "standard=" + Num(w) + ";"; };
        t.SetRowHeight = [](const Area* a, double h) { Log.calls += "height" + Rows(a) + "=" + Num(h) + ";"; };
        t.HideRows = [](const Area* a, i32 hide) { Log.calls += (hide ? "hiderows" : "showrows") + Rows(a) + ";"; };
        t.FitRows = [](const Area* a) { Log.calls += "fitrows" + Rows(a) + ";"; };
        // The first three digits are direction, type and unit, then step and stop: series133/2/10
        // is a series in rows of type 3 and unit 3, step 2, up to 10. A dash marks a stop that was
        // not given, which a bare number could not tell from a stop of 0.
        t.FillSeries = [](const XlmSeriesRequest* r) {
            Log.calls += "series" + std::to_string(r->inRows) + std::to_string(r->type) + std::to_string(r->unit) +
                         "/" + Num(r->step) + "/" + (r->stopGiven ? Num(r->stop) : std::string("-")) + ";";
        };
        t.PageSetupDialog = [] {
            Log.calls += "pagesetup;";
            return Log.dialogAnswer;
        };
        InstallXlmCommandTable(t);
        // Rows 1 to 4 and columns 2 to 3, that is C2:D5. The commands without a reference fall
        // back on it, hence width2-3 and height1-4 in the logs. It is taller than wide, which
        // decides the direction of DATA.SERIES.
        Grid(kWork)->selection = Area{1, 4, 2, 3};
    }
    void TearDown() override {
        // The recorders go before the book does, in the reverse order of SetUp.
        ResetXlmCommandTable();
        XlmBook::TearDown();
    }
    static Workbook* Book() { return OpenWorkbooks.data[0]; }
};

TEST_F(XlmFormats, ColumnWidthsRowHeightsAndTheStandardWidth) {
    // The cells fill column A from A1 down, so the third text is A3. With ERROR(FALSE) first, the
    // bad references further down mark their cells and the run goes on to RETURN without showing a
    // box.
    Macro({u"=ERROR(FALSE)",
           u"=COLUMN.WIDTH(12.5)",
           u"=COLUMN.WIDTH(256)",
           u"=COLUMN.WIDTH(0,Sheet1!F1)",
           u"=COLUMN.WIDTH(5,,TRUE,1)",
           u"=COLUMN.WIDTH(5,,,1)",
           u"=COLUMN.WIDTH(5,,,3,20)",
           u"=COLUMN.WIDTH(,,,2,300)",
           u"=COLUMN.WIDTH(5,Macro1!A1)",
           u"=COLUMN.WIDTH(5,\"C1\")",
           u"=COLUMN.WIDTH(#N/A)",
           u"=ROW.HEIGHT(0)",
           u"=ROW.HEIGHT(128)",
           u"=ROW.HEIGHT(20,Sheet1!A7:B8,TRUE)",
           u"=ROW.HEIGHT(,,,2)",
           u"=ROW.HEIGHT(5,Macro1!A1)",
           u"=ROW.HEIGHT(5,\"x\")",
           u"=STANDARD.WIDTH(300)",
           u"=STANDARD.WIDTH(9)",
           u"=RETURN(A3)"});
    EXPECT_EQ(Run(), u"TRUE"); // a width out of range changes nothing
    // Just the accepted calls are logged. Width 256, height 128 and both widths of 300 leave no
    // entry, though the 300 in A8 does not stop the columns from being shown. A7 makes two
    // entries, fitcols and standard=20, because it gives a best fit and a new standard width at
    // once.
    EXPECT_EQ(Log.calls, "width2-3=12.5;width5-5=0;standardcols2-3;hidecols2-3;fitcols2-3;standard=20;showcols2-3;"
                         "height1-4=0;fitrows6-7;showrows1-4;standard=9;");
    // A column reference elsewhere is the macro error, a row reference
    // list elsewhere #REF!.
    for (const char* cell : {"A9", "A10"}) EXPECT_EQ(At(kMacro, cell), u"#VALUE!") << cell;
    EXPECT_EQ(At(kMacro, "A11"), u"#N/A");
    EXPECT_EQ(At(kMacro, "A16"), u"#REF!");
    EXPECT_EQ(At(kMacro, "A17"), u"#REF!");
    // On a chart sheet they do not apply.
    Log.calls.clear();
    // Nothing but the sheet's type changes, so the same macro and selection now give FALSE and an
    // empty log because of the type alone.
    Book()->sheets.data[kWork]->type = SheetChart;
    Run();
    Book()->sheets.data[kWork]->type = SheetWorksheet;
    EXPECT_EQ(At(kMacro, "A2"), u"FALSE");
    EXPECT_EQ(At(kMacro, "A12"), u"FALSE");
    EXPECT_EQ(At(kMacro, "A19"), u"FALSE");
    EXPECT_EQ(Log.calls, "");
}

TEST_F(XlmFormats, StandardFontChangesFontZero) {
    Workbook* b = Book();
    const i32 before = b->fonts.data[0]->height;
    // The four calls build on each other: the first sets everything, the second offers a size of 0
    // and colour 57, the third sets the colour to automatic, the fourth carries an error. That
    // error value is no macro error, so the run reaches RETURN although error checking is on.
    Macro({u"=STANDARD.FONT(\"Courier New\",14,TRUE,TRUE,TRUE,,5)", u"=STANDARD.FONT(,0,,,,,57)",
           u"=STANDARD.FONT(,,,,,,0)", u"=STANDARD.FONT(,,FALSE,#DIV/0!)", u"=RETURN(A1)"});
    // Cleared after the macro cells were written, so the 1 checked below comes from the run.
    b->dirty = 0;
    EXPECT_EQ(Run(), u"TRUE");
    const Font* f = b->fonts.data[0];
    EXPECT_EQ(std::u16string(f->faceName), u"Courier New");
    // Heights are in twentieths of a point: 14 * 20 = 280.
    EXPECT_EQ(f->height, 280); // 0 points changes nothing
    EXPECT_NE(f->height, before);
    // Colour 57 is ignored, 0 is automatic; the error leaves bold alone.
    EXPECT_EQ(f->colour, FontColourAuto);
    // Still bold although A4 says FALSE for it: an error in a later argument stops the whole call
    // before anything is written.
    EXPECT_TRUE(IsFontBold(f));
    EXPECT_TRUE(IsFontItalic(f));
    EXPECT_EQ(GetFontUnderline(f), 1u);
    EXPECT_EQ(At(kMacro, "A4"), u"#DIV/0!");
    EXPECT_EQ(b->dirty, 1u);
    for (i32 s : {kWork, kMacro}) EXPECT_GE(Grid(s)->defaultRowHeight, 255);
}

TEST_F(XlmFormats, NumberFormatsAndThePalette) {
    Workbook* b = Book();
    // Three different bytes, so the check below can tell which of them were replaced.
    b->palette[8] = RGB(1, 2, 3);
    // EDIT.COLOR counts from 1 while the matching palette entries start at 8, so colour 1 is
    // palette[8] and colour 2 is palette[9]. Colour 57 is refused with FALSE.
    Macro({u"=FORMAT.NUMBER(\"0.000\")", u"=DELETE.FORMAT(\"General\")", u"=DELETE.FORMAT(\"0.000\")",
           u"=DELETE.FORMAT(\"0.000\")", u"=DELETE.FORMAT()", u"=EDIT.COLOR(1,300,-5)", u"=EDIT.COLOR(2,,,77)",
           u"=EDIT.COLOR(57,1,1,1)", u"=RETURN(A3)"});
    // A bit in the top byte, above the three colour bytes. Editing the colour must clear it, as
    // the comparison with a plain RGB value shows.
    b->palette[9] = RGB(10, 20, 30) | 0x01000000;
    XlmCommandTable t;
    // FORMAT.NUMBER ends in this stub, which adds no format to the workbook. That is why the test
    // interns 0.000 itself before the run.
    t.FormatSelection = [](const XlmFormatRequest*) { return 1; };
    InstallXlmCommandTable(t);
    const i32 id = NumberFormatArrayIntern(&b->numberFormats, u"0.000");
    // DELETE.FORMAT removes user formats and refuses built-in ones, so the test makes sense only
    // if the new id lies in the user range.
    ASSERT_GE(id, i32(FirstUserNumberFormatId));
    CellFormat* uses = b->cellFormats.data[0];
    const u32 kept = uses->numberFormat;
    // Gives the format a user, to see that deleting it also resets the cell formats that point to
    // it. Otherwise this one would keep an id that no longer exists.
    uses->numberFormat = u32(id);
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(At(kMacro, "A2"), u"FALSE"); // built in
    EXPECT_EQ(At(kMacro, "A4"), u"FALSE"); // gone already
    EXPECT_EQ(At(kMacro, "A5"), u"FALSE");
    // The search returns the count when the id is not found, so equality means that the format is
    // gone.
    EXPECT_EQ(NumberFormatArrayFindId(&b->numberFormats, u32(id)), b->numberFormats.count);
    // The cell format falls back to id 0, the General format.
    EXPECT_EQ(uses->numberFormat, 0u);
    uses->numberFormat = kept;
    // Red 255 and green 0 replace their bytes; blue stays.
    EXPECT_EQ(b->palette[8], RGB(255, 0, 3));
    EXPECT_EQ(b->palette[9], RGB(10, 20, 77));
    EXPECT_EQ(At(kMacro, "A8"), u"FALSE");
    // COLOR.PALETTE copies an open workbook's palette by its file name, in
    // any letter case, not by its path; no name resets it.
    Macro({u"=ERROR(FALSE)", u"=COLOR.PALETTE(\"BOOK1.XLSM\")", u"=COLOR.PALETTE(\"\\Book1.xlsm\")",
           u"=COLOR.PALETTE()", u"=RETURN(A2)"});
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(At(kMacro, "A3"), u"#VALUE!");
    // The reset in A4 runs after the copy in A2, so the palette ends at the defaults and the
    // edited 255, 0, 3 is gone.
    EXPECT_EQ(b->palette[8], DefaultPalette[8]);
}

TEST_F(XlmFormats, DataSeriesAndFormulaConvert) {
    // No ERROR(FALSE) is needed here: the #VALUE! results of FORMULA.CONVERT are ordinary values,
    // and the run still reaches RETURN without a box.
    Macro({u"=DATA.SERIES()", u"=DATA.SERIES(1,3,3,2,10)", u"=DATA.SERIES(,,9)",
           u"=FORMULA.CONVERT(\"=A1+Sheet1!B$2\",TRUE,FALSE,1)", u"=FORMULA.CONVERT(\"=A1\",TRUE,FALSE,4,C3)",
           u"=FORMULA.CONVERT(\"=A1\",TRUE,FALSE)", u"=FORMULA.CONVERT(\"=R1C1:R[1]C[1]\",FALSE,TRUE,3)",
           u"=FORMULA.CONVERT(\"plain text\",TRUE,FALSE,1)", u"=FORMULA.CONVERT(\"=A1\",TRUE,FALSE,5)",
           u"=FORMULA.CONVERT(\"=SUM(\",TRUE,FALSE)", u"=FORMULA.CONVERT(\"=A1\",TRUE,,,5)", u"=FORMULA.CONVERT()",
           u"=RETURN(A1)"});
    EXPECT_EQ(Run(), u"TRUE");
    // The selection is taller than wide: a series down each column.
    EXPECT_EQ(Log.calls, "series011/1/-;series133/2/10;series011/1/-;");
    // Type 1 makes every part absolute, so the relative B of B$2 becomes C2 too. The sheet name is
    // kept.
    EXPECT_EQ(At(kMacro, "A4"), u"\"=R1C1+Sheet1!R2C2\"");
    // Relative to the given C3, A1 lies two rows up and two columns left.
    EXPECT_EQ(At(kMacro, "A5"), u"\"=R[-2]C[-2]\"");
    // Without a reference cell the formula's own cell counts: from A6 to A1 is five rows up in the
    // same column.
    EXPECT_EQ(At(kMacro, "A6"), u"\"=R[-5]C\"");
    // Type 3 fixes the column and leaves the row relative. Seen from A7, R[1]C[1] is row 8, column
    // B, which gives $B8.
    EXPECT_EQ(At(kMacro, "A7"), u"\"=$A1:$B8\"");
    EXPECT_EQ(At(kMacro, "A8"), u"\"plain text\"");
    EXPECT_EQ(At(kMacro, "A9"), u"#VALUE!");
    // A formula that cannot be parsed comes back as it was, not as an error.
    EXPECT_EQ(At(kMacro, "A10"), u"\"=SUM(\"");
    EXPECT_EQ(At(kMacro, "A11"), u"#VALUE!");
    EXPECT_EQ(At(kMacro, "A12"), u"FALSE");
}

// PAGE.SETUP writes a copy of the page setup and keeps it only when every
// given argument was good.
struct PageCase {
    const char* what;
    const char16_t* formula;
    // The text (macro error) is a marker for this table, not a cell value: the cell shows #VALUE!
    // in that case, and the test translates it.
    const char16_t* result;
    // Null where the common checks on a refused call are enough.
    void (*check)(const SheetPageSetup& p);
};

const PageCase kPageCases[] = {
    {"fit on", u"=PAGE.SETUP(,,,,,,,,,,,,TRUE)", u"TRUE",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.fitToPages * 100 + p.fitWidth * 10 + p.fitHeight, 111u); }},
    {"fit off", u"=PAGE.SETUP(,,,,,,,,,,,,FALSE)", u"TRUE",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.fitToPages + p.fitWidth + p.fitHeight, 0u); }},
    {"fit counts", u"=PAGE.SETUP(,,,,,,,,,,,,{2,3})", u"TRUE",
     [](const SheetPageSetup& p) {
         // The 7 comes from the test's preparation: page counts set the width and height but leave
         // the fit switch alone.
         EXPECT_EQ(p.fitToPages, 7u);
         // Two fields packed into one number: 2 wide and 3 high make 23.
         EXPECT_EQ(p.fitWidth * 10 + p.fitHeight, 23u);
     }},
    {"fit counts with #N/A", u"=PAGE.SETUP(,,,,,,,,,,,,{#N/A,2})", u"TRUE",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.fitWidth * 10 + p.fitHeight, 2u); }},
    {"scale", u"=PAGE.SETUP(,,,,,,,,,,,,75)", u"TRUE",
     [](const SheetPageSetup& p) {
         EXPECT_EQ(p.scale, 75u);
         EXPECT_EQ(p.fitToPages, 7u);
     }},
    {"scale out of range undoes the footer", u"=PAGE.SETUP(,\"F\",,,,,,,,,,,5)", u"(macro error)",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.footer, nullptr); }},
    {"fit array of the wrong shape", u"=PAGE.SETUP(,,,,,,,,,,,,{1;2})", u"(macro error)", nullptr},
    {"first page automatic", u"=PAGE.SETUP(,,,,,,,,,,,,,\"aUTo\")", u"TRUE",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.useFirstPageNumber * 10 + p.firstPageNumber, 1u); }},
    {"first page 3", u"=PAGE.SETUP(,,,,,,,,,,,,,3)", u"TRUE",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.useFirstPageNumber * 10 + p.firstPageNumber, 13u); }},
    {"comments at the end, footer alone", u"=PAGE.SETUP(,\"&P\",,,,,,,,,,,,,,,,,,TRUE)", u"TRUE",
     [](const SheetPageSetup& p) {
         EXPECT_EQ(p.comments, 1u);
         EXPECT_EQ(std::u16string(p.footer), u"&P");
         // The header was left out of the call, so the H put there beforehand has to survive.
         EXPECT_EQ(std::u16string(p.header), u"H");
     }},
    {"margins, landscape, order, paper", u"=PAGE.SETUP(,,0.5,0.6,1,1.1,TRUE,TRUE,,,2,9,,,1,,,0.2,0.3)", u"TRUE",
     [](const SheetPageSetup& p) {
         // 0.5 + 0.6 + 1 + 1.1 = 3.2, so a margin that was not taken over changes the sum.
         EXPECT_DOUBLE_EQ(p.leftMargin + p.rightMargin + p.topMargin + p.bottomMargin, 3.2);
         EXPECT_DOUBLE_EQ(p.headerMargin + p.footerMargin, 0.5);
         EXPECT_EQ(p.printHeadings + p.printGridlines + p.landscape + p.pageOrder, 4u);
         EXPECT_EQ(p.paper, 9u);
     }},
    {"quality pair", u"=PAGE.SETUP(,,,,,,,,,,,,,,,,{300,600})", u"TRUE",
     [](const SheetPageSetup& p) { EXPECT_EQ(p.horizontalResolution * 1000 + p.verticalResolution, 300600u); }},
    {"quality text", u"=PAGE.SETUP(,,,,,,,,,,,,,,,,\"x\")", u"(macro error)", nullptr},
    {"page order text", u"=PAGE.SETUP(,,,,,,,,,,,,,,\"x\")", u"#VALUE!", nullptr},
    {"orientation 3", u"=PAGE.SETUP(,,,,,,,,,,3)", u"(macro error)", nullptr},
    {"paper without a size", u"=PAGE.SETUP(,,,,,,,,,,,9999)", u"(macro error)", nullptr},
};

TEST_F(XlmFormats, PageSetupArguments) {
    Sheet* s = SheetAt(0, kWork);
    for (const PageCase& k : kPageCases) {
        // Each row starts from fresh defaults, so the order of the rows does not matter.
        ClearSheetPageSetup(&s->pageSetup);
        SetPageSetupDefaults(&s->pageSetup);
        // Neither 0 nor 1, the values that TRUE and FALSE write, so it shows whether a call
        // touched the switch at all.
        s->pageSetup.fitToPages = 7;
        SetWideString(&s->pageSetup.header, u"H");
        SheetPageSetup before{};
        CopySheetPageSetup(&before, &s->pageSetup);
        // Keeps a macro error from opening a box, so that RETURN can read the #VALUE! it leaves in
        // A2.
        Put(kMacro, "A1", u"=ERROR(FALSE)");
        Put(kMacro, "A2", k.formula);
        Put(kMacro, "A3", u"=RETURN(A2)");
        // Comes after the cells are written, so the flag tells whether PAGE.SETUP itself changed
        // the book: 1 when accepted, 0 when refused.
        OpenWorkbooks.data[0]->dirty = 0;
        const std::u16string got = Run();
        const bool refused = std::u16string(k.result) != u"TRUE";
        // A leading bracket marks the macro error and is compared as #VALUE!; any other result is
        // compared as it stands, like the plain #VALUE! of the page order row.
        EXPECT_EQ(got, refused && k.result[0] == u'(' ? u"#VALUE!" : k.result) << k.what;
        EXPECT_EQ(OpenWorkbooks.data[0]->dirty, refused ? 0u : 1u) << k.what;
        if (refused) {
            EXPECT_EQ(s->pageSetup.fitToPages, before.fitToPages) << k.what;
            // Catches a half-written setup: in the scale row the footer F is read before the bad
            // scale of 5 and must not remain.
            EXPECT_EQ(s->pageSetup.footer, nullptr) << k.what;
        }
        if (k.check != nullptr) k.check(s->pageSetup);
        // The copy is made anew on each turn, with its own header text, and has to be cleared on
        // each turn.
        ClearSheetPageSetup(&before);
    }
}

TEST_F(XlmFormats, PageSetupOnChartSheetsAndTheDialogForm) {
    Sheet* s = SheetAt(0, kWork);
    Macro({u"=PAGE.SETUP(\"Top\",,,,,,,,,,,,,TRUE)", u"=PAGE.SETUP?(\"Other\")", u"=RETURN(A2)"});
    // The fourteenth argument of a chart sheet is black and white.
    s->type = SheetChart;
    Log.dialogAnswer = 0;
    // The cell holds TRUE for both dialog answers, so the header checked below is what tells
    // cancelled from accepted.
    EXPECT_EQ(Run(), u"TRUE");
    s->type = SheetWorksheet;
    EXPECT_EQ(s->pageSetup.blackAndWhite, 1u);
    // Cancelled, the dialog form leaves the setup as it was before it.
    EXPECT_EQ(std::u16string(s->pageSetup.header), u"Top");
    // One entry: the form with the question mark opens the dialog, the plain call in A1 does not.
    EXPECT_EQ(Log.calls, "pagesetup;");
    Log.dialogAnswer = 1;
    // Takes the plain call out, so that it cannot write Top again and the header comes from the
    // dialog form alone.
    Put(kMacro, "A1", u"=TRUE");
    EXPECT_EQ(Run(), u"TRUE");
    EXPECT_EQ(std::u16string(s->pageSetup.header), u"Other");
    // A worksheet reads the fourteenth argument as the first page number.
    Put(kMacro, "A1", u"=ERROR(FALSE)");
    Put(kMacro, "A2", u"=PAGE.SETUP(,,,,,,,,,,,,,TRUE)");
    EXPECT_EQ(Run(), u"TRUE");
    // The TRUE that switched on black and white for the chart sheet is read here as the number 1.
    EXPECT_EQ(s->pageSetup.firstPageNumber, 1u);
    EXPECT_EQ(s->pageSetup.useFirstPageNumber, 1u);
}

} // namespace
