// Conditional formats: the mixed ordering and rules painted as fills.
#include "formula/compiler.h"
#include "grid/condformat.h"
#include "grid_fixture.h"

namespace {

CellValue Num(double x) {
    CellValue v{};
    SetNumber(&v, x);
    return v;
}
CellValue Bool(u32 b) {
    CellValue v{};
    v.tag = ValBoolean;
    v.boolean = b;
    return v;
}

TEST(CondValues, MixedOrderingAndEquality) {
    CellValue empty{}, text{}, other{}, blank{};
    SetString(&text, u"abc");
    SetString(&other, u"ABD");
    SetString(&blank, u"");
    const CellValue one = Num(1), minus = Num(-1), zero = Num(0), t = Bool(1), f = Bool(0);
    CellValue err{};
    err.tag = ValError;
    struct Case {
        const CellValue* a;
        const CellValue* b;
        i32 greater, equal;
    } cases[] = {
        {&empty, &minus, 1, 0}, {&empty, &one, 0, 0},  {&empty, &zero, 0, 1},  {&empty, &blank, 0, 1},
        {&empty, &f, 0, 1},     {&zero, &empty, 0, 0}, {&one, &empty, 1, 0},   {&one, &text, 0, 0},
        {&text, &one, 1, 0},    {&text, &empty, 1, 0}, {&blank, &empty, 0, 0}, {&other, &text, 1, 0},
        {&text, &other, 0, 0},  {&t, &text, 1, 0},     {&t, &f, 1, 0},         {&f, &t, 0, 0},
        {&err, &one, 0, 0},     {&one, &one, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CondValueGreater(c.a, c.b), c.greater) << c.a->tag << " " << c.b->tag;
        EXPECT_EQ(CondValuesEqual(c.a, c.b), c.equal) << c.a->tag << " " << c.b->tag;
    }
    CellValue same{};
    SetString(&same, u"ABC");
    EXPECT_TRUE(CondValuesEqual(&text, &same));
    ClearValue(&text);
    ClearValue(&other);
    ClearValue(&blank);
    ClearValue(&same);
}

class CondPaint : public GridFixture {
  protected:
    // A conditional format over area with one rule of type (and op for a
    // cell-value rule) on formula, whose format fills the cell red.
    void AddRedRule(Area area, u32 type, u32 op, const char16_t* formula) {
        CondFormat* cf = NewCondFormat();
        Area* a = NewArea();
        *a = area;
        AreaArrayAppend(&cf->areas, a);
        CondFormatRule* r = NewCondFormatRule();
        r->type = type;
        r->op = op;
        CompileFormula({0, 0, 0, 0, 0, 1}, formula, 'V', &r->formula1);
        ASSERT_GT(r->formula1.tokenBytes, 0);
        r->format.fillPresent = 1;
        r->format.patternPresent = 1;
        r->format.pattern = 1;
        r->format.backgroundPresent = 1;
        r->format.background = 2; // red
        CondFormatRuleArrayAppend(&cf->rules, r);
        GrowArrayAppend(&Grid()->condFormats, cf);
    }
};

TEST_F(CondPaint, GreaterThanTenFillsOnlyTheCellsThatQualify) {
    AddRedRule(Area{0, 9, 0, 0}, CondRuleCellValue, 5 /* greater */, u"10");
    PutNumber(0, 0, 20);
    PutNumber(1, 0, 5);
    PutText(3, 0, u"t");
    CellValue err{};
    err.tag = ValError;
    err.error = ErrNA;
    Insert(4, 0, 0, &err);
    Grid()->selection = Area{20, 20, 5, 5};
    Grid()->activeCell = CellPos{20, 5};
    Paint();
    const COLORREF red = book->palette[2];
    const u32 rgb = (u32(GetRValue(red)) << 16) | (u32(GetGValue(red)) << 8) | GetBValue(red);
    auto corner = [&](i32 row) {
        const RECT c = CellClientRect(row, 0);
        return Pixel(c.left + 1, c.top + 1);
    };
    EXPECT_EQ(corner(0), rgb);     // 20 > 10
    EXPECT_EQ(corner(1), kWhite);  // 5
    EXPECT_EQ(corner(2), kWhite);  // empty is not greater than 10
    EXPECT_EQ(corner(3), rgb);     // texts are greater than numbers
    EXPECT_EQ(corner(4), kWhite);  // errors never qualify
    EXPECT_EQ(corner(11), kWhite); // outside the format's area
}

// A rule whose formula makes an array too large to hold is #NUM!, which
// qualifies no cell, at once; the same rule over an area that can be held
// qualifies as usual.
TEST_F(CondPaint, ARuleOverAnArrayTooLargeToHoldQualifiesNoCell) {
    AddRedRule(Area{0, 1, 0, 0}, CondRuleFormula, 0, u"SUM(A:XFD*1)>0");
    AddRedRule(Area{0, 1, 1, 1}, CondRuleFormula, 0, u"SUM($A$1:$A$3*1)>0");
    PutNumber(0, 0, 20);
    PutNumber(1, 0, 5);
    Grid()->selection = Area{20, 20, 5, 5};
    Grid()->activeCell = CellPos{20, 5};
    Paint();
    const COLORREF red = book->palette[2];
    const u32 rgb = (u32(GetRValue(red)) << 16) | (u32(GetGValue(red)) << 8) | GetBValue(red);
    auto corner = [&](i32 row, i32 col) {
        const RECT c = CellClientRect(row, col);
        return Pixel(c.left + 1, c.top + 1);
    };
    EXPECT_EQ(corner(0, 0), kWhite);
    EXPECT_EQ(corner(1, 0), kWhite);
    EXPECT_EQ(corner(0, 1), rgb);
    EXPECT_EQ(corner(1, 1), rgb);
}
} // namespace
