// Which cell edges lie inside a centred-across span: the nearest value to
// the left, every cell from it to the edge's right neighbour centred
// across, and no value right of the edge.
#include "tests/grid/grid_fixture.h"

#include <initializer_list>

#include "grid/cellattr.h"
#include "model/columnruns.h"

namespace {

using CellAttributes = GridFixture;

TEST_F(CellAttributes, EdgesInsideACentredAcrossSpan) {
    CellFormat across = Plain();
    across.horizontalAlign = 6;
    const u32 a = AddFormat(across);
    const CellValue empty{};
    // Row 0: a value and two empty cells centred across, then a plain one.
    PutText(0, 0, u"T", a);
    Insert(0, 1, a, &empty);
    Insert(0, 2, a, &empty);
    // Row 1: a plain empty cell breaks the span.
    PutText(1, 0, u"T", a);
    Insert(1, 1, 0, &empty);
    Insert(1, 2, a, &empty);
    Insert(1, 3, a, &empty);
    // Row 2: a value right of an edge keeps it out of the span.
    PutText(2, 0, u"x", a);
    PutText(2, 1, u"y", a);
    struct Case {
        i32 row, col, inside;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(IsInsideCentreAcrossSpan(CurrentBook, 0, c.row, c.col), c.inside) << c.row << "," << c.col;
    };
    check({{0, 0, 1}, {0, 1, 1}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 0, 0}, {2, 1, 0}});
    // Every column but F centred across by its column run, and one value in
    // row 3's column A: edges left of F lie inside its span, edges right of
    // F do not, nor any in row 4, which holds no value.
    ColumnProps p{};
    p.format = i32(a);
    for (i32 c = 0; c <= MaxColumn; ++c) ColumnRunArraySet(&Grid()->columnRuns, c, &p);
    ColumnRunArraySet(&Grid()->columnRuns, 5, &DefaultColumnProps);
    PutText(3, 0, u"far", a);
    check({{3, 3, 1}, {3, 4, 0}, {3, MaxColumn - 1, 0}, {3, MaxColumn, 0}, {4, 8, 0}, {4, 3, 0}});
    // With F centred across too, the far edge lies inside the span.
    ColumnRunArraySet(&Grid()->columnRuns, 5, &p);
    check({{3, MaxColumn - 1, 1}, {4, MaxColumn - 1, 0}});
}

// A column's border beside a stored cell without one of its own: the
// column's empty cells draw it; a stored cell's own format decides its own
// side.
TEST_F(CellAttributes, AColumnBorderStandsBesideAStoredCellWithoutOne) {
    CellFormat left = Plain();
    left.leftStyle = 1;
    left.leftColour = 8;
    ColumnProps p{};
    p.format = i32(AddFormat(left));
    ColumnRunArraySet(&Grid()->columnRuns, 1, &p);
    PutText(0, 0, u"beside", AddFormat(Plain())); // A1 stored, no border
    PutText(1, 1, u"own", AddFormat(Plain()));    // B2 stored, its left border gone
    struct Case {
        i32 row, col, left, right;
    } cases[] = {{0, 1, 1, 0}, {0, 0, 0, 1}, {2, 1, 1, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        CellDrawAttributes a{};
        GetCellDrawAttributes(CurrentBook, 0, c.row, c.col, 0, &a);
        EXPECT_EQ(a.leftStyle, u32(c.left)) << c.row << "," << c.col;
        EXPECT_EQ(a.rightStyle, u32(c.right)) << c.row << "," << c.col;
    }
}

} // namespace
