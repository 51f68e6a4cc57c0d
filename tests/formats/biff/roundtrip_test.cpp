// Saving: every corpus file opened and saved again is read by Debian's
// python3-xlrd with the same sheets, values, merges and number formats as
// the program's model, and opens again in the program with the same cells
// and formulas.
#include "model/sheetlists.h"
#include "model/workbookopen.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class BiffRoundTrip : public BiffTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BiffRoundTrip, SavedFileReadsTheSameInXlrdAndHere) {
    ASSERT_EQ(OpenCorpus(GetParam()).code, FormatDone);
    i32 first = CurrentBook;
    Workbook* again = SaveAndReopen("saved.xls");
    EXPECT_EQ(XlrdDump(HostPath("saved.xls")), ModelDump(BookAt(first)));
    EXPECT_EQ(CellsAndFormulas(CurrentBook), CellsAndFormulas(first));
    EXPECT_EQ(ModelDump(again), ModelDump(BookAt(first)));
}

INSTANTIATE_TEST_SUITE_P(Corpus, BiffRoundTrip,
                         ::testing::Values("xlwt_basic.xls", "xlwt_styles.xls", "xlwt_strings.xls"));

} // namespace

namespace {

// The program's calculation mode is what the file records, so a workbook
// saved in manual calculation opens in manual calculation again.
TEST_F(BiffTest, TheCalculationModeTravelsWithTheFile) {
    for (i32 manual : {1, 0}) {
        Workbook* b = NewBook(17);
        AddSheet(b, u"Sheet1");
        CalculationManual = manual;
        Workbook* again = SaveAndReopen("mode.xls");
        CalculationManual = 0;
        EXPECT_EQ(again->calculationManual, u32(manual));
    }
}

} // namespace
