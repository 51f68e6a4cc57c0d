// The aggregates that read a column's block give what the walk over the
// cells gives, to the last bit: sums of numbers far apart in magnitude (the
// order of the additions shows), of whole numbers and of binary fractions
// (whose running sums are exact), texts, booleans, errors, gaps and -0
// among them; windows that slide, grow and cover whole columns; one column
// and several; formula cells still waiting for calculation; and through the
// recalculation, after changes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "formula/columnblocks.h"
#include "formula/recalc.h"
#include "model/cell.h"
#include "tests/functions/fixture.h"

namespace {

class ColumnBlockTest : public FunctionsTest {
  protected:
    void TearDown() override {
        RangeIndexesUsable = 0;
        ReleaseColumnBlocks();
        FunctionsTest::TearDown();
    }

    void ClearSheetCells() {
        for (i32 s = 0; s < 2; ++s)
            while (Grid(s)->cells.count > 0) {
                const Cell* c = Grid(s)->cells.data[Grid(s)->cells.count - 1];
                DeleteCellAt(Grid(s), c->row, c->column);
            }
        ReleaseColumnBlocks();
    }

    CellValue Value(const std::u16string& text) {
        TokenArray t{};
        CompileFormula({0, bookIndex, 0, 0, 20, 1}, text.c_str(), 'V', &t);
        CellValue v{};
        EvalContext ctx{bookIndex, 0, 0, 20, 0};
        EXPECT_EQ(1, CheckEvalStackThenEvaluate(&t, &v, &ctx));
        DerefToValueOrArray(&v, &ctx);
        InitTokenArray(&t);
        return v;
    }

    // The formula walked (blocks off), then read through the blocks and
    // again (a result kept for the area may serve), compared bit for bit.
    void Compare(const std::u16string& text, const char* what) {
        RangeIndexesUsable = 0;
        CellValue walked = Value(text);
        for (i32 k = 0; k < 2; ++k) {
            RangeIndexesUsable = 1;
            CellValue read = Value(text);
            RangeIndexesUsable = 0;
            ASSERT_EQ(walked.tag, read.tag) << U8(text.c_str()) << " " << what << " " << k;
            if (walked.tag == ValNumber) {
                EXPECT_EQ(0, memcmp(&walked.number, &read.number, sizeof(double)))
                    << U8(text.c_str()) << " " << what << " " << k << ": " << walked.number << " against "
                    << read.number;
            } else if (walked.tag == ValError) {
                EXPECT_EQ(walked.error, read.error) << U8(text.c_str()) << " " << what << " " << k;
            }
            ClearValue(&read);
        }
        ClearValue(&walked);
    }

    // The formulas walked one after the other (blocks off), then read one
    // after the other through the blocks (where the next windows are taken
    // ahead and kept), each compared bit for bit with its walk.
    void CompareInTurn(const std::vector<std::u16string>& formulas, const std::string& what) {
        std::vector<CellValue> walked;
        RangeIndexesUsable = 0;
        for (const auto& f : formulas) walked.push_back(Value(f));
        RangeIndexesUsable = 1;
        for (size_t i = 0; i < formulas.size(); ++i) {
            CellValue read = Value(formulas[i]);
            const std::string named = U8(formulas[i].c_str()) + " " + what;
            EXPECT_EQ(walked[i].tag, read.tag) << named;
            if (walked[i].tag == read.tag && read.tag == ValNumber) {
                EXPECT_EQ(0, memcmp(&walked[i].number, &read.number, sizeof(double)))
                    << named << ": " << walked[i].number << " against " << read.number;
            } else if (walked[i].tag == read.tag && read.tag == ValError) {
                EXPECT_EQ(walked[i].error, read.error) << named;
            }
            ClearValue(&read);
            ClearValue(&walked[i]);
        }
        RangeIndexesUsable = 0;
    }

    // Reads every column once and again, so that the blocks are taken (a
    // block is made once the walks have read as many rows as it has).
    void TakeBlocks() {
        RangeIndexesUsable = 1;
        ++CellStoreGeneration;
        for (i32 k = 0; k < 2; ++k) {
            CellValue v = Value(u"=COUNT(A1:E1048576)+COUNT(Sheet2!A1:E1048576)+COUNT(Sheet3!A1:E1048576)");
            ClearValue(&v);
        }
        RangeIndexesUsable = 0;
    }
};

std::u16string U16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::string Rows(const char* col, i32 first, i32 last) {
    return std::string(col) + std::to_string(first + 1) + ":" + col + std::to_string(last + 1);
}

TEST_F(ColumnBlockTest, AggregatesEqualTheWalkToTheLastBit) {
    struct Pool {
        const char* what;
        double values[8];
        i32 texts;  // one cell in texts is text (0: none)
        i32 errors; // one cell in errors is #N/A (0: none)
        i32 plain;  // numbers and gaps only (no booleans)
    };
    // Whole numbers, binary fractions and numbers near 2^53 (running sums
    // exact, or just not); magnitudes far apart (0.1 beside 1e16); -0.
    const Pool pools[] = {
        {"whole numbers", {1, 2, -3, 7, 40, -11, 0, 5}, 0, 0, 0},
        {"numbers and gaps", {1, 5, -3, 7, 5.0000000000000001, -11, 0, 5}, 0, 0, 1},
        {"fractions and gaps", {0.1, 5, -3.5, 7, 1e16, -11, 1e-300, 5}, 0, 0, 1},
        {"halves and eighths", {0.5, -0.125, 3.75, 1024.5, -7.25, 0.375, 2, 1}, 0, 0},
        {"far apart", {1e16, 0.1, -1e16, 3.3, 1.0 / 3, -2.5e-8, 7, 0.7}, 0, 0},
        {"near 2^53", {4503599627370496.0, 4503599627370495.0, 1, -1, 2, 3, 4503599627370497.0, 0}, 0, 0},
        {"huge", {1e300, -1e300, 1e308, 1e308, -5, 6, 1, 2}, 0, 0},
        {"tiny fractions",
         {std::ldexp(1.0, -40), std::ldexp(3.0, -52), 1, -2, std::ldexp(1.0, -1074), 0.25, 8, 9},
         0,
         0},
        {"negative zeros", {-0.0, -0.0, -0.0, 0.0, -0.0, -0.0, -0.0, -0.0}, 0, 0},
        {"with texts", {3, 4, 0.1, 5, 6, 1e16, 8, 9}, 3, 0},
        {"with errors", {3, 4, 5, 6.5, 7, 8, 9, 10}, 4, 37},
    };
    std::mt19937 rng(11);
    const i32 rows = 300;
    const char16_t* const texts[] = {u"12", u"apple", u"1e16", u"", u"Apple pie"};
    // {A} is the area, {B} the area one column to the right, {S} the
    // top-left cell of {B}.  The other walks over areas (SUMSQ, PRODUCT,
    // AND ...) read the blocks too.
    const char* const bodies[] = {"SUM({A})",
                                  "SUM({A},1)",
                                  "SUM(2.5,{A})",
                                  "SUM(-0.1,{A})",
                                  "COUNT({A})",
                                  "COUNTA({A})",
                                  "AVERAGE({A})",
                                  "AVERAGE({A},{B})",
                                  "MAX({A})",
                                  "MIN({A})",
                                  "STDEV({A})",
                                  "AVERAGEA({A})",
                                  "SUM({A})*1",
                                  "MAXA({A})",
                                  "MINA({A})",
                                  "COUNTIF({A},\">3\")",
                                  "COUNTIF({A},\"<>5\")",
                                  "COUNTIF({A},\"\")",
                                  "COUNTIF({A},5)",
                                  "COUNTIF({A},\"=\")",
                                  "COUNTIF({A},\"<=-3\")",
                                  "COUNTIF({A},\"<>\")",
                                  "COUNTIF({A},\"5\")",
                                  "COUNTIF({A},\">=1e16\")",
                                  "COUNTIF({A},\"<0.1\")",
                                  "COUNTIF({A},TRUE)",
                                  "COUNTIF({A},FALSE)",
                                  "COUNTIF({A},\"x*\")",
                                  "COUNTIF({A},\"a*\")",
                                  "COUNTIF({A},\"12\")",
                                  "COUNTIF({A},\">1\")",
                                  "COUNTIF({A},\"#N/A\")",
                                  "SUMIF({A},\">3\")",
                                  "SUMIF({A},\"<>5\",{S})",
                                  "SUMIF({A},\"12\",{B})",
                                  "SUMIF({A},TRUE,{S})",
                                  "SUMIF({A},\"\",{S})",
                                  "SUMIF({A},\"#N/A\",{S})",
                                  "SUMIF({A},\"<0.1\")",
                                  "SUMIF({A},5)",
                                  "AVERAGEIF({A},\">=1e16\")",
                                  "AVERAGEIF({A},\">-3\")",
                                  "AVERAGEIF({A},\"<>\",{S})",
                                  "AVERAGEIF({A},\"a*\",{S})",
                                  "SUMIFS({B},{A},\">3\")",
                                  "SUMIFS({B},{A},\"<>5\",{B},\">0\")",
                                  "COUNTIFS({A},\">3\",{B},\"<=5\")",
                                  "COUNTIFS({A},\"12\")",
                                  "COUNTIFS({A},\"<>\")",
                                  "AVERAGEIFS({B},{A},\">3\")",
                                  "AVERAGEIFS({A},{B},\"<>5\",{A},\"<1e300\")",
                                  "MAXIFS({B},{A},\">0\")",
                                  "MINIFS({B},{A},\"<>5\")",
                                  "MAXIFS({A},{B},\"=\")",
                                  "MINIFS({A},{B},\"12\")",
                                  "SUM(Sheet1:Sheet2!{A})",
                                  "SUM(Sheet2!{A},0.1)",
                                  "AVERAGE(Sheet1:Sheet2!{A})",
                                  "AVERAGEA(Sheet1:Sheet3!{A})",
                                  "MAXA(Sheet2:Chart1!{A})",
                                  "COUNTA(Sheet1:Sheet2!{A})",
                                  "SUM(Sheet2:Macro1!{A})",
                                  "SUMIF(Sheet2!{A},\">3\",{S})",
                                  "COUNTIF(Sheet2!{A},\"<>5\")",
                                  "SUMSQ({A})",
                                  "PRODUCT({A})",
                                  "AND({A})",
                                  "OR({A})",
                                  "MEDIAN({A})",
                                  "NPV(0.1,{A})",
                                  "LARGE({A},2)",
                                  "DEVSQ({A})",
                                  "VAR({A})",
                                  "GEOMEAN({A})",
                                  "KURT({A})",
                                  "PERCENTILE({A},0.3)",
                                  "RANK(5,{A})",
                                  "STDEVA({A})",
                                  "VARPA(Sheet1:Sheet2!{A})"};
    for (const Pool& pool : pools) {
        ClearSheetCells();
        for (i32 s = 0; s < 2; ++s)
            for (i32 r = 0; r < rows; ++r)
                for (i32 c = 0; c < 4; ++c) {
                    const u32 pick = rng() % 20;
                    if (pick == 0) continue; // a gap
                    if (pick == 1 && !pool.plain) {
                        PutBool(r, c, rng() % 2, s);
                    } else if (pool.texts && pick == 2) {
                        PutText(r, c, texts[rng() % 5], s);
                    } else if (pool.errors && r % pool.errors == 5 && c == r % 4) {
                        PutError(r, c, ErrNA, s);
                    } else {
                        Put(r, c, pool.values[rng() % 8], s);
                    }
                }
        TakeBlocks();
        const i64 builds = ColumnBlockBuilds;
        for (i32 k = 0; k < 40; ++k) {
            const i32 first = k < 4 ? 0 : i32(rng() % rows), span = k < 4 ? 1048575 : i32(rng() % 120);
            const i32 last = first + span;
            const char* cols[] = {"A", "B", "C", "D", "E"};
            i32 left = k % 4, right = k % 4;
            if (k % 5 == 4) left = k % 3, right = k % 3 + 1;
            if (k % 7 == 6) left = 0, right = 3;
            const std::string area =
                std::string(cols[left]) + std::to_string(first + 1) + ":" + cols[right] + std::to_string(last + 1);
            const std::string beside = std::string(cols[left + 1]) + std::to_string(first + 1) + ":" + cols[right + 1] +
                                       std::to_string(last + 1);
            const std::string corner = std::string(cols[left + 1]) + std::to_string(first + 1);
            for (const char* body : bodies) {
                std::string f = body;
                for (size_t at; (at = f.find("{A}")) != std::string::npos;) f.replace(at, 3, area);
                for (size_t at; (at = f.find("{B}")) != std::string::npos;) f.replace(at, 3, beside);
                for (size_t at; (at = f.find("{S}")) != std::string::npos;) f.replace(at, 3, corner);
                Compare(U16("=" + f), pool.what);
            }
        }
        // Windows averaged or summed one after the other, a few rows further
        // down each time (the means and sums of the next windows are taken
        // ahead), against the walk of each.
        struct Slide {
            i32 left, right, height, step;
        };
        for (const Slide& w :
             {Slide{0, 0, 40, 1}, Slide{0, 2, 20, 1}, Slide{1, 1, 50, 3}, Slide{0, 3, 10, 2}, Slide{3, 3, 33, 64}}) {
            const char* cols[] = {"A", "B", "C", "D"};
            std::vector<std::u16string> formulas;
            for (const char* f : {"=AVERAGE(", "=SUM(", "=AVERAGEA(", "=AVERAGE(Sheet1:Sheet2!", "=AVERAGEA(Sheet1:Sheet3!"})
                for (i32 r = 0; r < rows + 20 * w.step; r += w.step)
                    formulas.push_back(U16(f + std::string(cols[w.left]) + std::to_string(r + 1) + ":" + cols[w.right] +
                                           std::to_string(r + w.height) + ")"));
            CompareInTurn(formulas, pool.what);
        }
        // The blocks served: none taken again, since nothing changed.
        EXPECT_EQ(builds, ColumnBlockBuilds) << pool.what;
        EXPECT_GT(builds, 0) << pool.what;
    }
}

// Windows of a 3-D AVERAGE over four and five worksheets (the blocks of
// five sheets' first columns take each other's places, so those are
// walked): an error on a later sheet ends only the windows that meet it,
// and the means equal the walk's.
TEST_F(ColumnBlockTest, ThreeDWindowsGoSheetBySheet) {
    for (const char16_t* name : {u"Sheet4", u"Sheet5", u"Sheet6", u"Sheet7", u"Sheet8"})
        AddSheet(book, name, SheetWorksheet);
    const i32 first = book->sheets.count - 5, rows = 400;
    for (i32 s = first; s < first + 5; ++s)
        for (i32 r = 0; r < rows; ++r) {
            if ((r + s) % 11 == 0) continue; // a gap
            if (s == first + 3 && r == 250)
                PutError(r, 0, ErrNA, s);
            else if ((r * 7 + s) % 13 == 0)
                PutText(r, 0, u"x", s);
            else if ((r * 3 + s) % 17 == 0)
                PutBool(r, 0, r % 2, s);
            else
                Put(r, 0, (r * 31 + s * 7) % 23 * 0.1 + 1e-3 * s, s);
        }
    RangeIndexesUsable = 1;
    ++CellStoreGeneration;
    for (i32 k = 0; k < 2; ++k) {
        CellValue v = Value(u"=COUNT(Sheet4:Sheet8!A1:A1048576)");
        ClearValue(&v);
    }
    for (const char* f : {"=AVERAGE(Sheet4:Sheet7!A", "=AVERAGEA(Sheet4:Sheet7!A", "=AVERAGE(Sheet4:Sheet8!A",
                          "=AVERAGE(Sheet5:Sheet6!A"})
        for (const i32 step : {1, 5}) {
            std::vector<std::u16string> formulas;
            for (i32 r = 0; r < rows; r += step)
                formulas.push_back(U16(f + std::to_string(r + 1) + ":A" + std::to_string(r + 40) + ")"));
            CompareInTurn(formulas, "");
        }
}

// Windows of the conditional aggregates whose criteria, each over one
// column, are joined row by row: criteria that accept the empty positions,
// columns of different lengths, a sum range a few rows off the criteria's,
// criteria on another sheet than the numbers, one criterion and several.
TEST_F(ColumnBlockTest, JoinedCriteriaWindowsEqualTheWalk) {
    const i32 rows = 300;
    for (i32 s = 0; s < 2; ++s)
        for (i32 r = 0; r < rows; ++r) {
            if (r % 9 != 4) Put(r, 0, (r * 7 + s) % 6, s);
            if (r < rows - 40 * s) Put(r, 1, (r % 13) * 0.1 + (r % 5 == 0 ? 1e16 : 0), s);
            if (r % 3 == 0)
                PutText(r, 2, r % 2 ? u"x" : u"y", s);
            else if (r % 11 == 0)
                PutError(r, 2, ErrNA, s);
        }
    TakeBlocks();
    const char* const bodies[] = {R"(SUMIFS(B{1}:B{40},A{0}:A{39},">3",C{0}:C{39},"<>x"))",
                                  R"(COUNTIFS(A{0}:A{39},"<>5",C{0}:C{39},""))",
                                  R"(COUNTIFS(A{0}:A{39},">=1",B{0}:B{39},"<0.5",C{0}:C{39},"y"))",
                                  R"(AVERAGEIFS(B{2}:B{41},A{0}:A{39},">=2",C{0}:C{39},"x"))",
                                  R"(MAXIFS(B{0}:B{39},A{0}:A{39},"<4",Sheet2!C{0}:C{39},"<>y"))",
                                  R"(MINIFS(Sheet2!B{0}:B{39},A{0}:A{39},"<>0",C{0}:C{39},"<>"))",
                                  R"(SUMIF(A{0}:A{39},">3",B{2}))",
                                  R"(SUMIF(C{0}:C{39},"",B{0}))",
                                  R"(AVERAGEIF(A{0}:A{39},"<4",B{4}))",
                                  R"(AVERAGEIF(Sheet2!B{0}:B{39},"<1"))",
                                  R"(SUMIFS(B{0}:B{39},Sheet2!A{0}:A{39},">3",A{0}:A{39},"<5"))"};
    for (const char* body : bodies) {
        std::vector<std::u16string> formulas;
        for (i32 r = 0; r < rows; r += 2) {
            std::string f = std::string("=") + body;
            for (size_t at; (at = f.find('{')) != std::string::npos;) {
                const size_t close = f.find('}', at);
                f.replace(at, close - at + 1, std::to_string(r + 1 + std::stoi(f.substr(at + 1, close - at - 1))));
            }
            formulas.push_back(U16(f));
        }
        CompareInTurn(formulas, body);
    }
}

// A column of whole numbers with a few numbers that make its sums inexact
// (0.1, 1e300 and its negation, a number near 2^53): windows away from
// them, and across them, on one column and on two, give the walk's sums.
TEST_F(ColumnBlockTest, SumsAreExactAwayFromTheNumbersThatRound) {
    for (i32 r = 0; r < 2000; ++r) {
        Put(r, 0, (r * 7919) % 1000 - 500);
        Put(r, 1, (r * 31) % 17);
    }
    Put(500, 0, 0.1);
    Put(900, 0, 1e300);
    Put(903, 0, -1e300);
    Put(1500, 0, 9007199254740991.0);
    Put(1200, 1, 0.3);
    TakeBlocks();
    for (i32 first = 0; first < 2000; first += 37)
        for (const i32 span : {1, 40, 150, 700}) {
            const std::string rows = std::to_string(first + 1) + ":" + "A" + std::to_string(first + span);
            Compare(U16("=SUM(A" + rows + ")"), "one column");
            Compare(U16("=SUM(A" + rows + ",0.5)"), "with a constant");
            Compare(U16("=SUM(A" + std::to_string(first + 1) + ":B" + std::to_string(first + span) + ")"),
                    "two columns");
        }
}

// Formula cells not calculated yet lie in the area: the walk calculates
// them, and the blocks then read the new results.
TEST_F(ColumnBlockTest, WaitingFormulaCellsAreCalculatedFirst) {
    for (i32 r = 0; r < 200; ++r) Put(r, 0, r % 5 + 0.25);
    for (i32 r = 0; r < 200; ++r) PutFormula(r, 1, U16("=A" + std::to_string(r + 1) + "*2").c_str());
    RangeIndexesUsable = 1;
    ++CellStoreGeneration;
    // The first walks calculate B1:B10; a block is taken on the way, with
    // the rest of column B still waiting.
    const i64 builds = ColumnBlockBuilds;
    for (i32 k = 0; k < 30; ++k) ASSERT_EQ("45", Eval(u"=SUM(B1:B10)", 0, 20)) << k;
    EXPECT_GT(ColumnBlockBuilds, builds);
    EXPECT_EQ("10", Eval(u"=COUNT(B1:B10)", 0, 20));
    EXPECT_EQ(CalcNeeded, FindCell(Grid(), 150, 1)->calcState);
    EXPECT_EQ("900", Eval(u"=SUM(B1:B200)", 0, 20));
    EXPECT_EQ("200", Eval(u"=COUNT(B1:B200)", 0, 20));
    EXPECT_EQ("4.5", Eval(u"=AVERAGE(B1:B200)", 0, 20));
    RangeIndexesUsable = 0;
}

// An average or extreme kept for an area serves the next formula until a
// cell of the area may have changed.
TEST_F(ColumnBlockTest, KeptResultsEndWhenTheAreaChanges) {
    for (i32 r = 0; r < 100; ++r) Put(r, 0, r % 4);
    RangeIndexesUsable = 1;
    ++CellStoreGeneration;
    EXPECT_EQ("1.5", Eval(u"=AVERAGE(A1:A100)", 0, 5));
    EXPECT_EQ("3", Eval(u"=MAX(A1:A100)", 0, 5));
    EXPECT_EQ("1.5", Eval(u"=AVERAGE(A1:A100)", 1, 5));
    FindCell(Grid(), 10, 0)->value.number = 52;
    ++*CellResultSlot(bookIndex, 0, 0);
    EXPECT_EQ("2", Eval(u"=AVERAGE(A1:A100)", 2, 5));
    EXPECT_EQ("52", Eval(u"=MAX(A1:A100)", 2, 5));
    DeleteCellAt(Grid(), 10, 0);
    EXPECT_EQ("3", Eval(u"=MAX(A1:A100)", 3, 5));
    EXPECT_EQ("0", Eval(u"=MIN(A1:A100)", 3, 5));
    PutError(50, 0, ErrNA);
    ++CellStoreGeneration; // as the marking of the edit's dependents does
    EXPECT_EQ("#N/A", Eval(u"=AVERAGE(A1:A100)", 4, 5));
    EXPECT_EQ("#N/A", Eval(u"=MAXA(A1:A100)", 4, 5));
    RangeIndexesUsable = 0;
}

// Through the recalculation: sliding windows and running totals over a
// column of results, after the first calculation and after a change.
// The conditional windows of the recalculation test: COUNTIF and AVERAGEA
// over the results in B, SUMIF and SUMIFS testing A and summing B.
std::string Conditional(i32 k, i32 r) {
    switch (k) {
        case 0: return "=COUNTIF(" + Rows("B", r, r + 40) + ",\">0.5\")";
        case 1: return "=SUMIF(" + Rows("A", r, r + 60) + ",\">0.2\",B" + std::to_string(r + 1) + ")";
        case 2: return "=AVERAGEA(" + Rows("B", r, r + 45) + ")";
        default: return "=SUMIFS(" + Rows("B", r, r + 30) + "," + Rows("A", r, r + 30) + ",\"<0.5\")";
    }
}

TEST_F(ColumnBlockTest, RecalculationGivesEveryWindowItsSum) {
    const i32 rows = 400;
    for (i32 r = 0; r < rows; ++r) {
        Put(r, 0, (r % 7) * 0.1);
        PutFormula(r, 1, U16("=A" + std::to_string(r + 1) + "*3").c_str());
    }
    for (i32 r = 0; r < rows; ++r) {
        PutFormula(r, 2, U16("=SUM(" + Rows("B", r, r + 50) + ")").c_str());
        PutFormula(r, 3, U16("=SUM($A$1:" + Rows("A", r, r).substr(Rows("A", r, r).find(':') + 1) + ")").c_str());
        PutFormula(r, 4, U16("=AVERAGE(" + Rows("B", r, r + 30) + ")+COUNT(" + Rows("A", r, r + 80) + ")").c_str());
        for (i32 k = 0; k < 4; ++k) PutFormula(r, 5 + k, U16(Conditional(k, r)).c_str());
    }
    auto check = [&](const char* when) {
        for (i32 r = 0; r < rows; ++r) {
            RangeIndexesUsable = 0;
            const std::string win = Eval(U16("=SUM(" + Rows("B", r, r + 50) + ")").c_str(), r, 10);
            const std::string run = Eval(U16("=SUM($A$1:A" + std::to_string(r + 1) + ")").c_str(), r, 10);
            const std::string avg =
                Eval(U16("=AVERAGE(" + Rows("B", r, r + 30) + ")+COUNT(" + Rows("A", r, r + 80) + ")").c_str(), r, 10);
            ASSERT_EQ(win, ValueAt(r, 2)) << r << " " << when;
            ASSERT_EQ(run, ValueAt(r, 3)) << r << " " << when;
            ASSERT_EQ(avg, ValueAt(r, 4)) << r << " " << when;
            for (i32 k = 0; k < 4; ++k)
                ASSERT_EQ(Eval(U16(Conditional(k, r)).c_str(), r, 10), ValueAt(r, 5 + k))
                    << r << " " << k << " " << when;
        }
    };
    const i64 builds = ColumnBlockBuilds;
    RecalcAll(0);
    EXPECT_GT(ColumnBlockBuilds, builds);
    check("first");
    Put(100, 0, 1e16);
    Area changed{100, 100, 0, 0};
    MarkDependentsDirty(bookIndex, 0, &changed);
    RecalcAll(0);
    check("after a change");
    PutError(150, 0, ErrDivZero);
    Area error{150, 150, 0, 0};
    MarkDependentsDirty(bookIndex, 0, &error);
    RecalcAll(0);
    check("after an error");
    CalculateAllWorkbooks(0);
    check("calculated in full");
}

} // namespace
