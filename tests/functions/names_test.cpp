// Names and cells from values: the formulas a value defines a name with,
// read back through the evaluator, and the values written into areas.
#include <string>

#include "functions/names.h"
#include "model/cell.h"
#include "model/definedname.h"
#include "model/undo.h"
#include "platform/wcrt.h"
#include "tests/formula/evaluator_fixture.h"

namespace {

class NamesFromValues : public EvalFixture {
  protected:
    EvalContext Ctx() const { return EvalContext{bookIndex, 0, 0, 0, 0}; }

    // The value of formula text evaluated for A1 of Sheet1; with
    // keepReference a reference stays a reference.
    CellValue Value(const char16_t* text, i32 keepReference = 0, i32 arrayFormula = 0) {
        TokenArray t{};
        CompileFormula({0, bookIndex, 0, 0, 0, 1}, text, keepReference ? 'R' : 'V', &t, {.arrayFormula = arrayFormula});
        CellValue v{};
        EvalContext ctx = Ctx();
        ctx.arrayFlag = arrayFormula;
        CheckEvalStackThenEvaluate(&t, &v, &ctx);
        InitTokenArray(&t);
        return v;
    }
    void Define(const char16_t* name, const char16_t* valueFormula, i32 keepReference = 0, i32 parse = 0) {
        CellValue v = Value(valueFormula, keepReference, 1);
        EvalContext ctx = Ctx();
        DefineNameFromValue(bookIndex, 0, name, &v, &ctx, {.parseAsFormula = parse});
        ClearValue(&v);
    }
    void DefineText(const char16_t* name, const char16_t* text, i32 parse) {
        CellValue v{};
        SetString(&v, text);
        EvalContext ctx = Ctx();
        DefineNameFromValue(bookIndex, 0, name, &v, &ctx, {.parseAsFormula = parse});
        ClearValue(&v);
    }
};

TEST_F(NamesFromValues, ConstantsReadBackAsTheValue) {
    Define(u"Five", u"5");
    Define(u"Word", u"\"abc\"");
    Define(u"Yes", u"TRUE");
    Define(u"Missing", u"NA()");
    Define(u"Grid", u"{1,\"a\";TRUE,#N/A}");
    EXPECT_EQ("5", Eval(u"Five", 5, 5));
    EXPECT_EQ("\"abc\"", Eval(u"Word", 5, 5));
    EXPECT_EQ("TRUE", Eval(u"Yes", 5, 5));
    EXPECT_EQ("#N/A", Eval(u"Missing", 5, 5));
    EXPECT_EQ("{1,\"a\";TRUE,#N/A}", Eval(u"Grid", 5, 5, 0, 1));
    // The array constant's tokens: 60, 14 zeros; then rows, columns and the
    // elements in row-major order.
    const DefinedName* grid = FindDefinedName(&book->names, -1, u"Grid");
    ASSERT_NE(grid, nullptr);
    const ByteBuf* b = &grid->formula.bytes;
    ASSERT_EQ(15, grid->formula.tokenBytes);
    EXPECT_EQ(0x60, b->data[0]);
    EXPECT_EQ(2u, TokGetU32(b, 15));
    EXPECT_EQ(2u, TokGetU32(b, 19));
    EXPECT_EQ(0, b->data[23]); // 1
    EXPECT_EQ(1, b->data[32]); // "a"
    EXPECT_EQ(2, b->data[37]); // TRUE
    EXPECT_EQ(4, b->data[39]); // #N/A
    EXPECT_EQ(0x2A, b->data[40]);
    EXPECT_EQ(b->count, 44);
}

TEST_F(NamesFromValues, TextsAreKeptAsTheyStandUpTo255Units) {
    DefineText(u"Quoted", u"say \"\"hi\"\"", 0);
    EXPECT_EQ("\"say \"\"hi\"\"\"", Eval(u"Quoted", 5, 5));
    std::u16string longText(300, u'x');
    DefineText(u"Long", longText.c_str(), 0);
    EXPECT_EQ("255", Eval(u"LEN(Long)", 5, 5));
    // Cut before a pair rather than through it.
    std::u16string pairs(254, u'x');
    pairs += u"\U0001F600\U0001F600";
    DefineText(u"Pairs", pairs.c_str(), 0);
    EXPECT_EQ("254", Eval(u"LEN(Pairs)", 5, 5));
}

TEST_F(NamesFromValues, FormulaTextIsCompiledOnlyWhenAsked) {
    DefineText(u"Total", u"=1+2", 1);
    DefineText(u"Plain", u"=1+2", 0);
    DefineText(u"NoFormula", u"hello", 1);
    EXPECT_EQ("3", Eval(u"Total", 5, 5));
    EXPECT_EQ("\"=1+2\"", Eval(u"Plain", 5, 5));
    EXPECT_EQ("\"hello\"", Eval(u"NoFormula", 5, 5));
}

TEST_F(NamesFromValues, ReferencesBecomeAbsoluteReferenceTokens) {
    Put(1, 1, 1, 1);
    Put(1, 2, 2, 1);
    Put(2, 1, 3, 1);
    Put(2, 2, 4, 1);
    Put(0, 0, 10);
    Put(4, 4, 100);
    Define(u"Other", u"Sheet2!B2:C3", 1);
    Define(u"Both", u"(Sheet1!A1,Sheet1!E5)", 1);
    Define(u"Local", u"A1", 1);
    EXPECT_EQ("10", Eval(u"SUM(Other)", 5, 5, 2)); // from another sheet
    EXPECT_EQ("2", Eval(u"AREAS(Both)", 5, 5));
    EXPECT_EQ("110", Eval(u"SUM(Both)", 5, 5));
    EXPECT_EQ("10", Eval(u"Local", 5, 5));
    const DefinedName* both = FindDefinedName(&book->names, -1, u"Both");
    ASSERT_NE(both, nullptr);
    const ByteBuf* b = &both->formula.bytes;
    ASSERT_EQ(2 * 9 + 2, b->count);
    EXPECT_EQ(tRef3d, b->data[0]);
    EXPECT_EQ(tRef3d, b->data[9]);
    EXPECT_EQ(tUnion, b->data[18]);
    EXPECT_EQ(tParen, b->data[19]);
}

TEST_F(NamesFromValues, RedefiningReplacesAndAnEmptyValueRemoves) {
    Define(u"Rate", u"5");
    Define(u"Rate", u"7");
    EXPECT_EQ("7", Eval(u"Rate", 5, 5));
    i32 entries = 0;
    for (i32 i = 0; i < book->names.count; ++i) entries += _wcsicmp(book->names.data[i]->name, u"Rate") == 0;
    EXPECT_EQ(1, entries);
    CellValue empty{};
    EvalContext ctx = Ctx();
    DefineNameFromValue(bookIndex, 0, u"Rate", &empty, &ctx, {});
    EXPECT_EQ("#NAME?", Eval(u"Rate", 5, 5));
    // Removing a name that has no definition finds nothing.
    EXPECT_EQ(-2, DefineName(bookIndex, 0, u"Rate", nullptr, {}));
    // A sheet-level definition stands beside the workbook-level one.
    TokenArray t{};
    CellValue nine{};
    SetNumber(&nine, 9);
    ASSERT_EQ(1, TokensFromValue(bookIndex, &nine, &ctx, 0, &t));
    DefineName(bookIndex, 0, u"Rate", &t, {});
    DefineName(bookIndex, 1, u"Rate", &t, {.scope = 1, .hidden = 1});
    InitTokenArray(&t);
    EXPECT_EQ("9", Eval(u"Rate", 5, 5));
    const DefinedName* local = FindDefinedName(&book->names, 1, u"Rate");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(2, local->scope);
    EXPECT_TRUE(IsDefinedNameHidden(local));
}

TEST_F(NamesFromValues, EachChangeLeavesItsUndoStep) {
    ClearUndoStack();
    Define(u"Rate", u"5");
    Define(u"Rate", u"7");
    CellValue empty{};
    EvalContext ctx = Ctx();
    DefineNameFromValue(bookIndex, 0, u"Rate", &empty, &ctx, {});
    ASSERT_EQ(3, UndoStack.count);
    EXPECT_EQ(UndoNewName, UndoStack.data[0]->code);
    EXPECT_EQ(UndoNameReplaced, UndoStack.data[1]->code);
    EXPECT_EQ(UndoNameFormula, UndoStack.data[2]->code);
    // The replaced and the removed definitions are kept for the undo.
    EXPECT_EQ(9, UndoStack.data[1]->nameFormula.tokenBytes);
    EXPECT_EQ(5.0, TokGetDouble(&UndoStack.data[1]->nameFormula.bytes, 1));
    EXPECT_EQ(7.0, TokGetDouble(&UndoStack.data[2]->nameFormula.bytes, 1));
    EXPECT_EQ(UndoStack.data[0]->nameIndex, UndoStack.data[2]->nameIndex);
    ClearUndoStack();
}

TEST_F(NamesFromValues, FormulasUsingTheNameFollowItsNewDefinition) {
    Define(u"Rate", u"5");
    PutFormula(0, 0, u"Rate*2");
    RecalcAll(1);
    EXPECT_EQ("10", ValueAt(0, 0));
    Define(u"Rate", u"7");
    RecalcAll(1);
    EXPECT_EQ("14", ValueAt(0, 0));
    CellValue empty{};
    EvalContext ctx = Ctx();
    DefineNameFromValue(bookIndex, 0, u"Rate", &empty, &ctx, {});
    RecalcAll(1);
    EXPECT_EQ("#NAME?", ValueAt(0, 0));
}

TEST_F(NamesFromValues, ANameForAMacroSheetCellIsACommandWithItsKey) {
    Define(u"Run", u"Macro1!A1", 1);
    Define(u"Data", u"Sheet2!A1", 1);
    CellValue v = Value(u"Macro1!A1", 1, 1);
    EvalContext ctx = Ctx();
    DefineNameFromValue(bookIndex, 0, u"Keyed", &v, &ctx, {.shortcut = u'k'});
    ClearValue(&v);
    const DefinedName* run = FindDefinedName(&book->names, -1, u"Run");
    const DefinedName* data = FindDefinedName(&book->names, -1, u"Data");
    const DefinedName* keyed = FindDefinedName(&book->names, -1, u"Keyed");
    ASSERT_TRUE(run != nullptr && data != nullptr && keyed != nullptr);
    EXPECT_EQ(u32(NameCommand), run->flags);
    EXPECT_EQ(0u, data->flags);
    EXPECT_EQ(u'k', keyed->shortcut);
}

class ValuesIntoAreas : public NamesFromValues {
  protected:
    void Set(const Area& area, const char16_t* valueFormula) {
        CellValue v = Value(valueFormula, 0, 1);
        EvalContext ctx = Ctx();
        EXPECT_EQ(1, SetValuesInArea(bookIndex, 0, &area, &v, &ctx));
        ClearValue(&v);
    }
    std::string Row(i32 row, i32 firstCol, i32 lastCol) {
        std::string s;
        for (i32 c = firstCol; c <= lastCol; ++c) s += (c > firstCol ? " " : "") + ValueAt(row, c);
        return s;
    }
};

TEST_F(ValuesIntoAreas, SetValueFillsRepeatsAndPadsWithNa) {
    Set(Area{0, 1, 0, 1}, u"7");
    EXPECT_EQ("7 7", Row(0, 0, 1));
    EXPECT_EQ("7 7", Row(1, 0, 1));
    Set(Area{3, 3, 0, 2}, u"{1,2}");
    EXPECT_EQ("1 2 #N/A", Row(3, 0, 2));
    Set(Area{5, 6, 0, 1}, u"{1;2}");
    EXPECT_EQ("1 1", Row(5, 0, 1));
    EXPECT_EQ("2 2", Row(6, 0, 1));
    Set(Area{8, 9, 0, 0}, u"{1,2;3,4;5,6}");
    EXPECT_EQ("1", Row(8, 0, 0));
    EXPECT_EQ("3", Row(9, 0, 0));
}

TEST_F(ValuesIntoAreas, FormulaCellsKeepTheirFormulas) {
    Cell* f = PutFormula(0, 0, u"1+1");
    Set(Area{0, 0, 0, 1}, u"7");
    EXPECT_TRUE(CellHasFormula(f));
    EXPECT_EQ("7", ValueAt(0, 0));
    EXPECT_EQ(CalcDone, f->calcState);
    EXPECT_EQ("7", ValueAt(0, 1));
    EXPECT_FALSE(CellHasFormula(FindCell(Grid(), 0, 1)));
}

TEST_F(ValuesIntoAreas, TheWholeSheetIsRefused) {
    CellValue v{};
    SetNumber(&v, 1);
    EvalContext ctx = Ctx();
    const Area all{0, 1048575, 0, 16383};
    EXPECT_EQ(0, SetValuesInArea(bookIndex, 0, &all, &v, &ctx));
    EXPECT_EQ(0, Grid()->cells.count);
}

TEST_F(ValuesIntoAreas, ArgumentValuesStoreWhatFitsAndTrimTheArea) {
    struct Case {
        Area area;
        const char16_t* value;
        Area trimmed;
        const char* row0;
    } cases[] = {
        {{0, 0, 0, 1}, u"{1,2,3}", {0, 0, 0, 1}, "1 2"},
        {{2, 4, 0, 0}, u"9", {2, 2, 0, 0}, "9"},
        {{6, 7, 0, 2}, u"{1,2;3,4}", {6, 7, 0, 1}, "1 2"},
    };
    EvalContext ctx = Ctx();
    for (const Case& c : cases) {
        CellValue v = Value(c.value, 0, 1);
        Area a = c.area;
        EXPECT_EQ(1, StoreArgumentValues(bookIndex, 0, &a, &v, &ctx));
        ClearValue(&v);
        EXPECT_EQ(c.trimmed.lastRow, a.lastRow);
        EXPECT_EQ(c.trimmed.lastColumn, a.lastColumn);
        EXPECT_EQ(c.row0, Row(c.area.firstRow, a.firstColumn, a.lastColumn));
    }
    EXPECT_EQ("none", ValueAt(3, 0));
    EXPECT_EQ("3 4", Row(7, 0, 1));
    EXPECT_EQ("none", ValueAt(6, 2));
    // A formula cell is replaced by the constant.
    PutFormula(10, 0, u"1+1");
    CellValue v = Value(u"5", 0, 1);
    Area a{10, 10, 0, 0};
    StoreArgumentValues(bookIndex, 0, &a, &v, &ctx);
    EXPECT_FALSE(CellHasFormula(FindCell(Grid(), 10, 0)));
    EXPECT_EQ("5", ValueAt(10, 0));
    // A value that gives no array stores nothing and leaves the area.
    CellValue empty{};
    Area b{12, 13, 0, 0};
    EXPECT_EQ(0, StoreArgumentValues(bookIndex, 0, &b, &empty, &ctx));
    EXPECT_EQ(13, b.lastRow);
    EXPECT_EQ("none", ValueAt(12, 0));
}

} // namespace
