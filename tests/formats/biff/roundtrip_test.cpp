// Saving: every corpus file opened and saved again is read by Debian's
// python3-xlrd with the same sheets, values, merges and number formats as
// the program's model, and opens again in the program with the same cells
// and formulas.
#include "model/sheetlists.h"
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
