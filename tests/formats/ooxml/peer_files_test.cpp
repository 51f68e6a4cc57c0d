// SpreadsheetML files another program made: what they hold is read whole.
#include "model/drawingobject.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

using OoxmlPeerFiles = OoxmlReadTest;

// Another program writes reference unions with '~' and a locale tag on
// every number format.
TEST_F(OoxmlPeerFiles, TildeUnionsAndLocaleTagsOfAnotherProgram) {
    ASSERT_EQ(Read("locale_tags.xlsx"), 1);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptFormulas, 0u);
    EXPECT_EQ(FormulaOf(At(0, 0, 2)), "SUM((A1,B1))");
    EXPECT_EQ(FormulaOf(At(0, 0, 3)), "INDEX((A1,B1),1,1,2)");
    EXPECT_EQ(FormulaOf(At(0, 0, 4)), "AREAS((A1:A2,B1,C1))");
    EXPECT_EQ(Number(0, 0, 4), 3);
    ASSERT_EQ(Grid(0)->drawingObjects.count, 1);
    EXPECT_EQ(Utf8(Grid(0)->drawingObjects.data[0]->text), "boxed");
}

} // namespace
