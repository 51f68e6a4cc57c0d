// Binary worksheets another program wrote (tests/data/ooxml/make_peer_xlsb.js):
// cells in the short records, which name no column (the one after the
// row's previous cell), and texts in the cell's own record or in the shared
// strings.
#include "ooxml_fixture.h"

namespace {

std::string ValueOf(const Cell* c) {
    if (c == nullptr) return "none";
    switch (c->value.tag) {
        case ValNumber: {
            char buf[32];
            snprintf(buf, sizeof buf, "n:%g", c->value.number);
            return buf;
        }
        case ValString: return "s:" + Utf16ToUtf8(c->value.text);
        case ValBoolean: return c->value.boolean ? "b:1" : "b:0";
        case ValError: return "e:" + std::to_string(c->value.error);
        default: return "empty";
    }
}

TEST_F(OoxmlReadTest, PeerBinaryCellsOfEveryRecordForm) {
    struct Expected {
        i32 sheet, row, col;
        const char* value;
    };
    static const Expected cells[] = {
        {0, 0, 0, "n:1"},      {0, 0, 1, "s:two"}, {0, 0, 2, "n:3.5"},    {0, 0, 3, "b:1"}, {0, 0, 4, "e:1"},
        {0, 1, 0, "s:text"},   {0, 1, 1, "none"},  {0, 1, 2, "n:7"},      {0, 1, 3, "b:0"}, {1, 0, 0, "s:first"},
        {1, 0, 1, "s:second"}, {1, 1, 0, "n:2"},   {1, 1, 1, "s:second"},
    };
    for (const char* file : {"peer_cells.xlsb", "peer_cells_sst.xlsb"}) {
        SCOPED_TRACE(file);
        book = NewBook(FileTypeXlsb);
        ASSERT_EQ(Read(file), 1);
        ASSERT_EQ(book->sheets.count, 2);
        for (const Expected& e : cells)
            EXPECT_EQ(ValueOf(At(e.sheet, e.row, e.col)), e.value) << e.sheet << " " << e.row << "," << e.col;
        EXPECT_EQ(Grid(0)->cells.count + Grid(1)->cells.count, 12);
    }
}

} // namespace
