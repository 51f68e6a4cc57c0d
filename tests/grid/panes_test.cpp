// Positions moved by pixels over rows that take no space.
#include "tests/grid/grid_fixture.h"

namespace {

class Panes : public GridFixture {};

TEST_F(Panes, MovingPastRowsThatAreAllHiddenStopsAtTheLastRow) {
    Grid()->rowsHiddenByDefault = 1;
    GridPos pos{10, 0};
    ScrollRowPos(CurrentBook, 0, &pos, 50);
    EXPECT_EQ(pos.index, MaxRow);
    EXPECT_EQ(pos.fraction, 0);
    Grid()->rowsHiddenByDefault = 0;
    GridPos shown{0, 0};
    ScrollRowPos(CurrentBook, 0, &shown, RowHeightPixels(CurrentBook, 0, 0) * 3);
    EXPECT_EQ(shown.index, 2);
}

} // namespace
