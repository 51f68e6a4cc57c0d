// Ellipses and circles another program wrote (tests/data/ods/make_ellipses.py):
// whole ones are ovals with their text and style, in cells and on the
// sheet; a part of one (an arc, a section, a cut) keeps its outline as a
// freeform in the box the part fills.
#include <algorithm>

#include "model/drawingobject.h"
#include "tests/formats/ods/ods_fixture.h"

namespace {

// The vertices of a freeform as "x,y" texts.
std::vector<std::string> Vertices(const DrawingObject* o) {
    std::vector<std::string> out;
    const u8* v = GetShapePropBlock(o, PropVertices);
    if (v == nullptr) return out;
    const i32 n = v[0] | (v[1] << 8);
    for (i32 k = 0; k < n; ++k) {
        const u8* p = v + 6 + 4 * k;
        out.push_back(std::to_string(p[0] | (p[1] << 8)) + "," + std::to_string(p[2] | (p[3] << 8)));
    }
    return out;
}

TEST_F(OdsTest, EllipsesAndTheirParts) {
    ASSERT_EQ(Read("ellipses.ods"), 1);
    const SheetGrid* g = Grid(0);
    std::vector<std::string> objects;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        objects.push_back(std::to_string(o->objectType) + " " + std::to_string(o->presetType) + " row " +
                          std::to_string(o->anchor[0].row.index) + " col " + std::to_string(o->anchor[0].column.index) +
                          " " + Utf8(o->text));
    }
    std::sort(objects.begin(), objects.end());
    const std::vector<std::string> expected = {"3 0 row 0 col 0 one\r\ntwo", "3 0 row 0 col 1 <null>",
                                               "3 0 row 4 col 0 sheet",      "30 0 row 1 col 0 <null>",
                                               "30 0 row 1 col 2 <null>",    "30 0 row 3 col 1 <null>"};
    EXPECT_EQ(objects, expected);
    u32 fill = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        if (Utf8(g->drawingObjects.data[i]->text) == "sheet")
            GetShapeProp(g->drawingObjects.data[i], PropFillColor, &fill);
    EXPECT_NE(fill, 0u); // the graphic style's fill
    // In file order: the sheet's ellipse, the two whole ones, the three parts.
    ASSERT_EQ(g->drawingObjects.count, 6);
    const DrawingObject* const* byName = g->drawingObjects.data + 3;
    // The quarter section from 0 to 90 degrees: the centre, the right end,
    // a curve up to the top, and back; it fills the top right quarter.
    const std::vector<std::string> pie = Vertices(byName[0]);
    ASSERT_EQ(pie.size(), 6u);
    EXPECT_EQ(pie[0], "0,21600");
    EXPECT_EQ(pie[1], "21600,21600");
    EXPECT_EQ(pie[4], "0,0");
    EXPECT_EQ(pie[5], "0,21600");
    // The lower half cut from 180 to 360: left end, bottom, right end, closed.
    const std::vector<std::string> cut = Vertices(byName[1]);
    ASSERT_EQ(cut.size(), 8u);
    EXPECT_EQ(cut[0], "0,0");
    EXPECT_EQ(cut[3], "10800,21600");
    EXPECT_EQ(cut[6], "21600,0");
    EXPECT_EQ(cut[7], "0,0");
    // The open arc over the top from 45 to 135 degrees, with nothing to fill.
    const std::vector<std::string> arc = Vertices(byName[2]);
    ASSERT_EQ(arc.size(), 7u);
    EXPECT_EQ(arc[0], "21600,21600");
    EXPECT_EQ(arc[3], "10800,0");
    EXPECT_EQ(arc[6], "0,21600");
    u32 fills = 0;
    GetShapeProp(byName[2], PropFillBooleans, &fills);
    EXPECT_EQ(fills & 0x10u, 0u);
    // Each part stands in the box it fills: the section in the top half of
    // its ellipse (1 cm of 2), the cut in the bottom half, 1 cm lower.
    const auto rows = [](const AnchorCorner& c) { return c.row.index * 256 + c.row.fraction; };
    EXPECT_EQ(rows(byName[0]->anchor[0]), 256);
    EXPECT_EQ(rows(byName[1]->anchor[0]), rows(byName[0]->anchor[1]));
    EXPECT_EQ(rows(byName[1]->anchor[1]) - rows(byName[1]->anchor[0]),
              rows(byName[0]->anchor[1]) - rows(byName[0]->anchor[0]));
    EXPECT_EQ(book->contentNotKept, 0u);
}

} // namespace
