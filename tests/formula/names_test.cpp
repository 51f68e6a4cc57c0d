#include "tests/formula/evaluator_fixture.h"

#include "formula/names.h"

namespace {

using NamesTest = EvalFixture;

TEST_F(NamesTest, SheetNameWinsOnItsSheet) {
    AddName(u"Rate", u"=5", 0);
    AddName(u"Rate", u"=7", 1);
    EXPECT_EQ("7", Eval(u"=Rate", 3, 3, 0));
    EXPECT_EQ("5", Eval(u"=Rate", 3, 3, 1));
    DefinedName* g = book->names.data[0];
    EXPECT_EQ(book->names.data[1], ResolveNameScope(&book->names, 1, 0));
    EXPECT_EQ(g, ResolveNameScope(&book->names, 1, 1));
}

TEST_F(NamesTest, SheetNameWithoutFormulaFallsBack) {
    AddName(u"Tax", u"=3", 0);
    AddName(u"Tax", nullptr, 1);
    EXPECT_EQ(book->names.data[0], ResolveNameScope(&book->names, 2, 0));
    EXPECT_EQ(nullptr, ResolveNameScope(&book->names, 99, 0));
}

TEST_F(NamesTest, RelativeNameFollowsTheCell) {
    // Here is defined as if at A1 and refers to A1 relatively: used in C5 it
    // means C5's neighbourhood as from A1.
    Put(4, 2, 11); // C5
    Put(6, 3, 13); // D7
    AddName(u"Here", u"=Sheet1!A1", 0);
    EXPECT_EQ("11", Eval(u"=Here", 4, 2));
    EXPECT_EQ("13", Eval(u"=Here", 6, 3));
}

TEST_F(NamesTest, NamesGiveValuesReferencesAndErrors) {
    Put(0, 0, 2);
    Put(1, 0, 3);
    AddName(u"Pair", u"=Sheet1!$A$1:$A$2", 0);
    AddName(u"Empty", nullptr, 0);
    EXPECT_EQ("5", Eval(u"=SUM(Pair)"));
    EXPECT_EQ("3", Eval(u"=Pair", 1, 3)); // implicit intersection in row 2
    EXPECT_EQ("#NAME?", Eval(u"=Empty"));
    EXPECT_EQ("#NAME?", Eval(u"=Empty(1)"));
    EXPECT_EQ("#NAME?", Eval(u"=NoSuchName+1"));
}

TEST_F(NamesTest, MacroSheetFunctionsOnlyInTheRunningMacroCell) {
    // GET.CELL (category of the macro-sheet functions) gives FALSE from a
    // worksheet cell.
    EXPECT_EQ("FALSE", Eval(u"=GET.CELL(1,A1)"));
}

} // namespace
