// The range indexes answer exactly as the scans they replace: random sheets
// of numbers (some within the comparison tolerance of each other), texts in
// mixed case, texts that read as numbers, booleans, errors and gaps; every
// lookup and conditional aggregate evaluated with the indexes off (the
// scan) and on (the first use scans, the later ones go through the index).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "functions/criterion.h"
#include "functions/rangeindex.h"
#include "model/cell.h"
#include "tests/functions/fixture.h"

namespace {

// The values and criteria of the checks of the shortcuts against the plain
// per-cell criteria match: texts with wildcard characters, comparisons,
// numbers and dates as text, month names, empty values and texts,
// booleans, errors, and case differences (accented letters too).
const char16_t* const CriteriaTexts[] = {
    u"apple",  u"APPLE",      u"Apple ",     u"\u00e4pfel", u"\u00c4PFEL", u"a*b",  u"a~b", u"a?c", u"abc",
    u"1/2/2024", u"2024-01-02", u"January", u"JANUARY",    u"jan",        u"5",    u" 5",  u"5.0", u"TRUE",
    u"true",   u"",           u"#N/A",       u"b",          u"B",          u"ba",   u"x",   u"<>x", u"0"};
const char16_t* const CriterionTexts[] = {
    u"a~*b", u"a*",   u"*E",       u"?pple",     u"~?",        u"a~?c",    u"<>x",     u"<>apple", u"<>",
    u">=b",  u"<b",   u">5",       u"<=45293",   u"5",         u"=5",      u"1/2/2024", u"=1/2/2024", u"January",
    u"jan",  u"",     u"=",        u"TRUE",      u"=true",     u"#N/A",    u"=#N/A",   u"APPLE",   u"\u00e4PFEL",
    u"=\u00c4pfel", u"45293", u"1e3", u"apple ", u"=b",        u"0"};

// The criteria as values: every text above, and numbers, booleans, an
// error and the empty value.
std::vector<CellValue> CriteriaValues() {
    std::vector<CellValue> out;
    for (const char16_t* t : CriterionTexts) {
        CellValue v{};
        SetString(&v, t);
        out.push_back(v);
    }
    for (double x : {5.0, 0.0, 45293.0, 1000.0}) {
        CellValue v{};
        SetNumber(&v, x);
        out.push_back(v);
    }
    CellValue b{}, e{}, empty{};
    SetBoolean(&b, 1);
    out.push_back(b);
    SetBoolean(&b, 0);
    out.push_back(b);
    SetError(&e, ErrNA);
    out.push_back(e);
    out.push_back(empty);
    return out;
}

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
        for (i32 k = 0; k < 4; ++k) EXPECT_EQ(plain, Eval(formula.c_str(), 0, 10)) << U8(formula.c_str());
        RangeIndexesUsable = 0;
    }

    // The value of the cell at row r of the mixed column: numbers (two within
    // the tolerance of 5, the date 2024-01-02), texts, booleans, errors, gaps.
    void PutMixed(i32 r, i32 c, u32 pick) {
        const i32 n = i32(sizeof CriteriaTexts / sizeof CriteriaTexts[0]);
        switch (pick % (n + 10)) {
            case 0: Put(r, c, 5); break;
            case 1: Put(r, c, 5 * (1 + 1e-16)); break;
            case 2: Put(r, c, 0); break;
            case 3: Put(r, c, 45293); break;
            case 4: Put(r, c, 1000); break;
            case 5: PutBool(r, c, 1); break;
            case 6: PutBool(r, c, 0); break;
            case 7: PutError(r, c, ErrNA); break;
            case 8: PutError(r, c, ErrDivZero); break;
            case 9: break; // a gap
            default: PutText(r, c, CriteriaTexts[pick % (n + 10) - 10]); break;
        }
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

// The block tests (numbers apart, other values through their cells) and
// the range index's positions give what MatchCriterion gives cell by cell.
TEST_F(RangeIndexTest, ShortcutsMatchThePerCellTest) {
    std::mt19937 rng(7);
    const i32 rows = 400;
    for (i32 r = 0; r < rows; ++r) PutMixed(r, 0, rng());
    ++CellStoreGeneration;
    std::vector<CellValue> column(rows);
    for (i32 r = 0; r < rows; ++r) ReadCellValue(bookIndex, 0, r, 0, &column[size_t(r)]);
    std::vector<const CellValue*> pointers;
    for (const CellValue& v : column) pointers.push_back(&v);
    std::vector<double> numbers;
    for (const CellValue& v : column)
        if (v.tag == ValNumber) numbers.push_back(v.number);
    RangeIndexesUsable = 1;
    const Area area{0, rows - 1, 0, 0};
    EXPECT_EQ(nullptr, RangeIndexFor(bookIndex, 0, area)); // the first use scans
    RangeIndex* index = RangeIndexFor(bookIndex, 0, area);
    ASSERT_NE(nullptr, index);
    std::vector<CellValue> criteria = CriteriaValues();
    for (const CellValue& crit : criteria) {
        std::string name = crit.tag == ValString ? U8(crit.text) : std::to_string(crit.tag);
        std::vector<u8> plain(rows), values(rows);
        for (i32 r = 0; r < rows; ++r) plain[size_t(r)] = u8(MatchCriterion(&crit, &column[size_t(r)], 0) != 0);
        MatchValues(&crit, pointers.data(), rows, values.data());
        EXPECT_EQ(plain, values) << name;
        std::vector<u8> numberPlain, numberFast(numbers.size());
        for (double x : numbers) {
            CellValue v{};
            SetNumber(&v, x);
            numberPlain.push_back(u8(MatchCriterion(&crit, &v, 0) != 0));
        }
        MatchNumbers(&crit, numbers.data(), i32(numbers.size()), numberFast.data());
        EXPECT_EQ(numberPlain, numberFast) << name;
        i64 counted = 0;
        for (u8 m : numberPlain) counted += m;
        EXPECT_EQ(counted, CountNumbersMatching(&crit, numbers.data(), i32(numbers.size()))) << name;
        if (!RangeIndexTakesCriterion(&crit)) continue;
        GrowArray<i64> positions{};
        ASSERT_EQ(1, RangeIndexCriterionPositions(index, &crit, rows, &positions)) << name;
        std::vector<i64> want, got(positions.data, positions.data + positions.count);
        for (i32 r = 0; r < rows; ++r)
            if (plain[size_t(r)]) want.push_back(r);
        EXPECT_EQ(want, got) << name;
        // Cut at a limit.
        ASSERT_EQ(1, RangeIndexCriterionPositions(index, &crit, rows / 2, &positions)) << name;
        while (!want.empty() && want.back() >= rows / 2) want.pop_back();
        EXPECT_EQ(want, std::vector<i64>(positions.data, positions.data + positions.count)) << name;
        GrowArrayClearPlain(&positions, 1);
    }
    for (CellValue& v : criteria) ClearValue(&v);
    for (CellValue& v : column) ClearValue(&v);
}

// The aggregates over a mixed sheet give with the indexes and the columns'
// blocks (every later evaluation) what the scans give, for criteria of
// every kind, alone and joined, over whole columns and over windows.
TEST_F(RangeIndexTest, AggregatesWithTextCriteriaMatchTheScan) {
    std::mt19937 rng(19);
    const i32 rows = 240;
    for (i32 r = 0; r < rows; ++r) {
        PutMixed(r, 0, rng());
        PutMixed(r, 1, rng());
        if (rng() % 8) Put(r, 2, double(rng() % 1000) / 4);
    }
    ++CellStoreGeneration;
    std::vector<std::u16string> criteria;
    for (const char16_t* t : CriterionTexts) {
        std::u16string q;
        for (const char16_t* p = t; *p; ++p) {
            if (*p == u'"') q += u'"';
            q += *p;
        }
        criteria.push_back(u"\"" + q + u"\"");
    }
    for (const char16_t* t : {u"5", u"0", u"45293", u"TRUE", u"FALSE", u"#N/A", u"Z1"}) criteria.push_back(t);
    for (const std::u16string& crit : criteria) {
        Compare(u"=COUNTIF(A1:A240," + crit + u")");
        Compare(u"=SUMIF(A1:A240," + crit + u",C1:C240)");
        Compare(u"=AVERAGEIF(B1:B240," + crit + u",C1:C240)");
        Compare(u"=SUMIFS(C1:C240,A1:A240," + crit + u")");
        Compare(u"=SUMIFS(C1:C240,A1:A240," + crit + u",B1:B240,\"apple\")");
        Compare(u"=COUNTIFS(A1:A240," + crit + u",B1:B240,5)");
        Compare(u"=COUNTIFS(B1:B240," + crit + u",A1:A240," + crit + u")");
        Compare(u"=AVERAGEIFS(C1:C240,A1:A240," + crit + u",B1:B240,\"<>x\")");
        Compare(u"=AVERAGEIFS(C1:C240,B1:B240," + crit + u",A1:A240,\"1/2/2024\")");
        Compare(u"=MAXIFS(C1:C240,B1:B240," + crit + u",A1:A240,TRUE)");
        Compare(u"=MINIFS(C1:C240,A1:B240," + crit + u",B1:C240,\"jan*\")");
        Compare(u"=COUNTIFS(A11:A130," + crit + u",B11:B130,\"APPLE\")");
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
