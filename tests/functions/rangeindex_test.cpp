// The range indexes answer exactly as the scans they replace: random sheets
// of numbers (some within the comparison tolerance of each other), texts in
// mixed case, texts that read as numbers, booleans, errors and gaps; every
// lookup and conditional aggregate evaluated with the indexes off (the
// scan) and on (the first use scans, the later ones go through the index).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "functions/rangeindex.h"
#include "model/cell.h"
#include "tests/functions/fixture.h"

namespace {

class RangeIndexTest : public FunctionsTest {
  protected:
    void TearDown() override {
        RangeIndexesUsable = 0;
        ClearRangeIndexes();
        FunctionsTest::TearDown();
    }

    void ClearSheetCells() {
        while (Grid()->cells.count > 0) {
            const Cell* c = Grid()->cells.data[Grid()->cells.count - 1];
            DeleteCellAt(Grid(), c->row, c->column);
        }
    }

    // Column A..C of rows 0..rows-1: values drawn from a small pool, so that
    // keys repeat.
    void RandomSheet(std::mt19937* rng, i32 rows) {
        static const char16_t* const texts[] = {u"apple", u"APPLE", u"Pear", u"pear", u"5",   u"5.0",
                                                u"TRUE",  u"x",     u"",     u"kiwi", u"1e3", u"Apple "};
        auto cells = [&](i32 r, i32 c) {
            switch ((*rng)() % 9) {
                case 0: break; // a gap
                case 1: Put(r, c, 5); break;
                case 2: Put(r, c, 5 * (1 + 1e-16)); break; // equal to 5 within the tolerance
                case 3: Put(r, c, double((*rng)() % 7)); break;
                case 4: Put(r, c, 1000); break;
                case 5: PutBool(r, c, (*rng)() % 2); break;
                case 6: PutError(r, c, ErrNA); break;
                default: PutText(r, c, texts[(*rng)() % 12]); break;
            }
        };
        for (i32 r = 0; r < rows; ++r)
            for (i32 c = 0; c < 3; ++c) cells(r, c);
        // Three rows across for HLOOKUP.
        for (i32 r = 0; r < 3; ++r)
            for (i32 c = 4; c < 80; ++c) cells(r, c);
        ++CellStoreGeneration;
    }

    // The formula's value with the scan, then twice with the indexes.
    void Compare(const std::u16string& formula) {
        RangeIndexesUsable = 0;
        const std::string plain = Eval(formula.c_str(), 0, 10);
        RangeIndexesUsable = 1;
        for (i32 k = 0; k < 3; ++k) EXPECT_EQ(plain, Eval(formula.c_str(), 0, 10)) << U8(formula.c_str());
        RangeIndexesUsable = 0;
    }
};

TEST_F(RangeIndexTest, LookupsAndAggregatesMatchTheScan) {
    const char16_t* const keys[] = {u"5",         u"5.0000000000000001", u"1000",  u"0",       u"3",
                                    u"\"apple\"", u"\"PEAR\"",           u"\"5\"", u"TRUE",    u"FALSE",
                                    u"\"kiwi\"",  u"\"none\"",           u"\"x\"", u"\"1e3\"", u"\"app*\"",
                                    u"\"APPLE \""};
    const char16_t* const criteria[] = {u"5",        u"\"5\"",     u"\"=5\"", u"\"apple\"", u"\"=APPLE\"", u"TRUE",
                                        u"\"true\"", u"\"=TRUE\"", u"1000",   u"\"1e3\"",   u"\"kiwi\"",   u"\"=kiwi\"",
                                        u"\">3\"",   u"\"app*\"",  u"\"\"",   u"\"<>5\"",   u"0",          u"\"#N/A\""};
    std::mt19937 rng(41);
    for (i32 sheet = 0; sheet < 6; ++sheet) {
        ClearSheetCells();
        RandomSheet(&rng, 60 + sheet * 20);
        for (const char16_t* k : keys) {
            std::u16string key = k;
            Compare(u"=VLOOKUP(" + key + u",A1:C200,3,FALSE)");
            Compare(u"=VLOOKUP(" + key + u",A1:C200,2,0)");
            Compare(u"=MATCH(" + key + u",B1:B200,0)");
            Compare(u"=MATCH(" + key + u",A3:A150,0)");
            Compare(u"=XMATCH(" + key + u",B1:B200)");
            Compare(u"=XMATCH(" + key + u",E2:CB2,0,1)");
            Compare(u"=XLOOKUP(" + key + u",A1:A200,C1:C200)");
            Compare(u"=XLOOKUP(" + key + u",A1:A200,B1:B200,\"none\",0)");
            Compare(u"=XLOOKUP(" + key + u",E1:CB1,E3:CB3)");
            Compare(u"=HLOOKUP(" + key + u",E1:CB3,3,FALSE)");
            Compare(u"=HLOOKUP(" + key + u",E2:CB3,2,FALSE)");
        }
        for (const char16_t* c : criteria) {
            std::u16string crit = c;
            Compare(u"=COUNTIF(A1:A200," + crit + u")");
            Compare(u"=COUNTIF(A1:B200," + crit + u")");
            Compare(u"=SUMIF(A1:A200," + crit + u",C1:C200)");
            Compare(u"=SUMIFS(C1:C200,A1:A200," + crit + u")");
            Compare(u"=SUMIFS(C1:C200,A1:A200," + crit + u",B1:B200,\"<>x\")");
            Compare(u"=SUMIFS(C1:C200,A1:A200," + crit + u",B1:B200," + crit + u")");
            Compare(u"=MAXIFS(C1:C200,A1:A200," + crit + u")");
            Compare(u"=MINIFS(C1:C200,B1:B200," + crit + u")");
            Compare(u"=COUNTIFS(A1:A200," + crit + u",B1:B200,\"apple\")");
            Compare(u"=COUNTIFS(A1:A200," + crit + u")");
            Compare(u"=AVERAGEIFS(C1:C200,A1:A200," + crit + u")");
            Compare(u"=AVERAGEIFS(C1:C150,A1:A150," + crit + u",B1:B150,5)");
        }
    }
}

// A cell of an indexed range that changes drops the index: the next lookup
// sees the new value.
TEST_F(RangeIndexTest, ChangedCellsDropTheIndex) {
    for (i32 r = 0; r < 100; ++r) Put(r, 0, r);
    RangeIndexesUsable = 1;
    for (i32 k = 0; k < 3; ++k) EXPECT_EQ("51", Eval(u"=MATCH(50,A1:A100,0)", 0, 10));
    // A stored result in the column (as the recalculation stores one).
    FindCell(Grid(), 10, 0)->value.number = 50;
    ++*CellResultSlot(bookIndex, 0, 0);
    EXPECT_EQ("11", Eval(u"=MATCH(50,A1:A100,0)", 0, 10));
    EXPECT_EQ("11", Eval(u"=MATCH(50,A1:A100,0)", 0, 10));
    // A cell stored anew.
    DeleteCellAt(Grid(), 5, 0);
    Put(5, 0, 50);
    EXPECT_EQ("6", Eval(u"=MATCH(50,A1:A100,0)", 0, 10));
    EXPECT_EQ("3", Eval(u"=COUNTIF(A1:A100,50)", 0, 10));
}

} // namespace
