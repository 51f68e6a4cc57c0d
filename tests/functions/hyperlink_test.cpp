/*
 * Checks that evaluating HYPERLINK also records a link in the sheet's list: the same cell keeps
 * one entry, another cell adds its own.
 */
#include "model/sheetlists.h"
#include "tests/functions/fixture.h"

namespace {

TEST_F(FunctionsTest, HyperlinkKeepsOneEntryPerCell) {
    EXPECT_EQ("\"go\"", Eval(u"=HYPERLINK(\"[C:\\docs\\a.xlsx]Sheet1!A1\",\"go\")", 3, 2));
    ASSERT_EQ(1, Grid()->hyperlinks.count);
    Hyperlink* h = Grid()->hyperlinks.data[0];
    EXPECT_EQ(0u, h->kind);
    EXPECT_EQ(3, h->area.firstRow);
    EXPECT_EQ(2, h->area.firstColumn);
    EXPECT_EQ("C:\\docs\\a.xlsx", U8(h->target));
    EXPECT_EQ("Sheet1!A1", U8(h->text));
    // A leading # means a place in this workbook, so target is null. The entry is read from the
    // list again, as h may be stale.
    EXPECT_EQ("\"#Sheet2!B2\"", Eval(u"=HYPERLINK(\"#Sheet2!B2\")", 3, 2));
    ASSERT_EQ(1, Grid()->hyperlinks.count);
    EXPECT_EQ(nullptr, Grid()->hyperlinks.data[0]->target);
    EXPECT_EQ("Sheet2!B2", U8(Grid()->hyperlinks.data[0]->text));
    EXPECT_EQ("\"http://x\"", Eval(u"=HYPERLINK(\"http://x\")", 4, 2));
    EXPECT_EQ(2, Grid()->hyperlinks.count);
    EXPECT_EQ("#N/A", Eval(u"=HYPERLINK(#N/A)", 5, 2));
}

} // namespace
