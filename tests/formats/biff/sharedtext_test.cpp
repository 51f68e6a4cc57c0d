// The cells of one string of the file's table hold one text block, and
// after the read nothing but cells holds it.
#include "tests/formats/biff/biff_fixture.h"

namespace {

TEST_F(BiffTest, TheCellsOfAStringShareItsText) {
    ASSERT_EQ(OpenCorpus("xlwt_basic.xls").code, FormatDone);
    const Cell* a = At(book, 0, 1, 0);
    const Cell* b = At(book, 0, 1, 3);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(ValueText(a), "s:text");
    EXPECT_EQ(a->value.text, b->value.text);
    EXPECT_EQ(ValueTextHolders(a->value.text), 2u);
    EXPECT_EQ(ValueTextLength(a->value.text), 4u);
    EXPECT_EQ(ValueTextHolders(At(book, 0, 1, 1)->value.text), 1u);
}

} // namespace
