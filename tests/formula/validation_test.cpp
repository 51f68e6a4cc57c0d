// Validation rules checked against values, their equality, and the records
// of conditional formats and connector rules.
#include <gtest/gtest.h>

#include "formula/compiler.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/condformat.h"
#include "model/undo.h"
#include "model/validation.h"

class Validation : public ::testing::Test {
  protected:
    void SetUp() override {
        SetEnglishLocaleDefaults();
        ASSERT_TRUE(CreateWorkbook(u"\\v.xlsx", 1));
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    static void Compile(const char16_t* text, TokenArray* out) { CompileFormula({0, 0, 0, 0, 0, 1}, text, 'V', out); }
    static ValidationRule Rule(u32 op, const char16_t* f1, const char16_t* f2 = nullptr) {
        ValidationRule r = {};
        r.type = ValidateDecimal;
        r.op = op;
        Compile(f1, &r.formula1);
        if (f2 != nullptr) Compile(f2, &r.formula2);
        return r;
    }
};

TEST_F(Validation, NumbersAreCheckedAgainstEveryOperator) {
    struct Case {
        u32 op;
        double x;
        i32 ok;
    } cases[] = {
        {ValidateBetween, 1, 1},        {ValidateBetween, 10, 1},    {ValidateBetween, 10.5, 0},
        {ValidateNotBetween, 1, 0},     {ValidateNotBetween, 10, 0}, {ValidateNotBetween, 0, 1},
        {ValidateEqual, 1, 1},          {ValidateEqual, 2, 0},       {ValidateNotEqual, 2, 1},
        {ValidateGreater, 1, 0},        {ValidateGreater, 1.5, 1},   {ValidateLess, 0.5, 1},
        {ValidateGreaterOrEqual, 1, 1}, {ValidateLessOrEqual, 1, 1}, {ValidateLessOrEqual, 1.01, 0},
    };
    for (const Case& c : cases) {
        ValidationRule r = Rule(c.op, u"=1", u"=5+5");
        EXPECT_EQ(CheckValidationNumber(&r, 0, 0, c.x), c.ok) << c.op << " " << c.x;
        ClearValidationRule(&r);
    }
}

TEST_F(Validation, ABoundThatIsNoNumberFailsEveryValue) {
    ValidationRule r = Rule(ValidateGreater, u"=\"abc\"");
    EXPECT_EQ(CheckValidationNumber(&r, 0, 0, 5), 0);
    ClearValidationRule(&r);
    ValidationRule between = Rule(ValidateBetween, u"=1"); // no upper bound
    EXPECT_EQ(CheckValidationNumber(&between, 0, 0, 1), 0);
    ClearValidationRule(&between);
    // A bound read from a cell of the active sheet.
    Cell* c = GetOrInsertCell(SheetGridOf(SheetAt(0, 0)), 0, 1);
    c->value.tag = ValNumber;
    c->value.number = 3;
    c->calcState = CalcDone;
    ValidationRule fromCell = Rule(ValidateLess, u"=B1");
    EXPECT_EQ(CheckValidationNumber(&fromCell, 4, 0, 2), 1);
    EXPECT_EQ(CheckValidationNumber(&fromCell, 4, 0, 3), 0);
    ClearValidationRule(&fromCell);
}

TEST_F(Validation, RulesThatDifferInTheCaseOfATextAreNotEqual) {
    DataValidation* a = NewDataValidation();
    a->rule = Rule(ValidateEqual, u"=1");
    SetWideString(&a->rule.errorMessage, u"Too big");
    Area* area = NewArea();
    *area = Area{0, 3, 0, 0};
    AreaArrayAppend(&a->areas, area);
    DataValidation* b = NewDataValidation();
    CopyDataValidation(b, a);
    EXPECT_TRUE(ValidationRulesEqual(&a->rule, &b->rule));
    ASSERT_EQ(b->areas.count, 1);
    EXPECT_NE(b->areas.data[0], a->areas.data[0]);
    b->rule.errorMessage[0] = u't';
    EXPECT_FALSE(ValidationRulesEqual(&a->rule, &b->rule));
    FreeBlock(&b->rule.errorMessage);
    EXPECT_FALSE(ValidationRulesEqual(&a->rule, &b->rule));
    FreeDataValidation(&a);
    FreeDataValidation(&b);
    EXPECT_EQ(a, nullptr);
}

TEST_F(Validation, ConditionalFormatRulesCopyMoveAndCompare) {
    CondFormat* f = NewCondFormat();
    for (u32 i = 0; i < 3; ++i) {
        CondFormatRule* r = NewCondFormatRule();
        r->type = CondRuleCellValue;
        r->op = i + 1;
        Compile(u"=A1>2", &r->formula1);
        r->format.fillPresent = 1;
        r->format.backgroundPresent = 1;
        r->format.background = 10 + i;
        r->format.borderPresent = i;
        CondFormatRuleArrayAppend(&f->rules, r);
    }
    CondFormat* g = NewCondFormat();
    CopyCondFormat(g, f);
    EXPECT_TRUE(CondFormatRuleArrayEqual(&f->rules, &g->rules));
    CondFormatRuleArrayMove(&g->rules, 2, 0);
    EXPECT_EQ(g->rules.data[0]->op, 3u);
    EXPECT_EQ(g->rules.data[1]->op, 1u);
    EXPECT_EQ(g->rules.data[2]->op, 2u);
    EXPECT_FALSE(CondFormatRuleArrayEqual(&f->rules, &g->rules));
    CondFormatRuleArrayMove(&g->rules, 1, 1);
    EXPECT_EQ(g->rules.data[1]->op, 1u);
    SwapCondFormatRules(g->rules.data[0], g->rules.data[1]);
    EXPECT_EQ(g->rules.data[0]->op, 1u);
    CondFormatRuleArray empty1 = {}, empty2 = {};
    EXPECT_TRUE(CondFormatRuleArrayEqual(&empty1, &empty2));
    FreeCondFormat(&f);
    FreeCondFormat(&g);
}

TEST_F(Validation, ConnectorRulesAreFoundByTheirConnectorShape) {
    ConnectorRuleArray list = {};
    ConnectorRule* r = NewConnectorRule();
    *r = ConnectorRule{1, 1025, 1026, 1027, 0, -1};
    GrowArrayAppend(&list, r);
    EXPECT_EQ(ConnectorRuleArrayFind(&list, 1027), r);
    EXPECT_EQ(ConnectorRuleArrayFind(&list, 1025), nullptr);
    EXPECT_EQ(ConnectorRuleArrayFind(&list, 1026), nullptr);
    ConnectorRuleArray other = {};
    ConnectorRuleArraySwap(&list, &other);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(other.count, 1);
    GrowArrayClearRecords(&other, 1, FreeConnectorRule);
}
