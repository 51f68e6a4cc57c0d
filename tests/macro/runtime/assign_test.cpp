// Plain assignment: variables by their declared type, property setters and
// range writes.
#include "macro/runtime/assign.h"

#include "editing/storecell.h"
#include "foundation/locale.h"
#include "formula/formulatext.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "model/cellvalue.h"
#include "tests/macro/runtime/objects_fixture.h"

// The object model's setters are not linked into this program: these
// record what an assignment sets.
namespace assignfakes {
// Setters of different properties share these lists, so a test tells calls apart by their order or
// by the last entry.
std::vector<i32> integers;
std::vector<double> doubles;
std::vector<std::u16string> texts;
std::vector<i32> flags;
i32 statusBarCalls = 0;
std::u16string statusBar;
bool statusBarNull = false;
// The records are globals and outlive a fixture, so each test has to start by clearing them. The
// status bar text and its null flag are left alone because every status bar call overwrites both.
void Reset() {
    integers.clear();
    doubles.clear();
    texts.clear();
    flags.clear();
    statusBarCalls = 0;
}
} // namespace assignfakes

namespace {

// The object model's setters, installed as its table by the fixture.
void RangeInteriorColorIndexLet(MacroContext*, MacroVariable*, i32 n) { assignfakes::integers.push_back(n); }
void ChartObjectLeftLet(MacroContext*, MacroVariable*, double x) { assignfakes::doubles.push_back(x); }
void ApplicationCalculationLet(i32 n) { assignfakes::integers.push_back(n); }
void RangeFontBoldLet(MacroContext*, MacroVariable*, i32 b) { assignfakes::flags.push_back(b); }
void RangeNumberFormatLet(MacroContext*, MacroVariable*, const char16_t* text) { assignfakes::texts.push_back(text); }
// A null text has a meaning of its own, so it is recorded apart from the text. Without the flag,
// null and an empty string would both read as empty.
void ApplicationStatusBarLet(const char16_t* text) {
    ++assignfakes::statusBarCalls;
    assignfakes::statusBarNull = text == nullptr;
    assignfakes::statusBar = text != nullptr ? text : u"";
}

// The table is static, so it starts with every slot null and outlives this call. Slots not filled
// here stay null, and the test of an unlinked setter depends on that for KindRangeFontItalic.
void InstallSetters() {
    static MacroObjectModel model{};
    model.intLet[MacroPropertySlot(KindRangeInteriorColorIndex)] = RangeInteriorColorIndexLet;
    model.doubleLet[MacroPropertySlot(KindChartObjectLeft)] = ChartObjectLeftLet;
    model.appIntLet[MacroPropertySlot(KindApplicationCalculation)] = ApplicationCalculationLet;
    model.intLet[MacroPropertySlot(KindRangeFontBold)] = RangeFontBoldLet;
    model.textLet[MacroPropertySlot(KindRangeNumberFormat)] = RangeNumberFormatLet;
    model.ApplicationStatusBarLet = ApplicationStatusBarLet;
    InstallMacroObjectModel(model);
}

// Gives each test a workbook, cleared records and the recording setters. The helpers make targets
// as temporaries of the context, and the tests hand them to StoreMacroValue together with a source
// token.
struct Assignment : MacroBookFixture {
    Workbook* book = AddBook(1);
    Assignment() {
        assignfakes::Reset();
        InstallSetters();
    }
    // The table is global, so it is taken out again to keep later tests from reaching these
    // recorders.
    ~Assignment() override { ResetMacroObjectModel(); }

    // Makes a target of the given declared type. A Variant starts out holding Empty; any other
    // type starts with its current type equal to the declared one. The new variable is the newest
    // temporary, which lets callers work out its handle from the count.
    MacroVariable* Declared(MacroToken type) {
        MacroToken h = 0;
        MacroVariable* v = Temp(type, type == MacroTypeVariant ? MacroTypeEmpty : type, &h);
        return v;
    }
    // Makes the target of an assignment such as a range's Value. PushRangeProperty leaves a handle
    // on the stack; popping it drops only the handle, and the variable stays in use through the
    // returned pointer. An Area lists first row, last row, first column, last column, all from 0,
    // so {1, 3, 0, 0} is A2:A4 and the default is A1.
    MacroVariable* Property(MacroToken kind, Area a = {0, 0, 0, 0}) {
        MacroVariable* range = Var(TempRange(book, 0, a));
        MacroVariable* v = PushRangeProperty(context, range, kind, kind);
        MacroTokenArrayPop(&context->stack);
        return v;
    }
    double CellNumber(i32 row, i32 col) {
        // A missing cell and a cell without a number both give -999, a value no test here stores.
        Cell* c = FindCell(Grid(book, 0), row, col);
        return c != nullptr && c->value.tag == ValNumber ? c->value.number : -999;
    }
    std::u16string CellText(i32 row, i32 col) {
        Cell* c = FindCell(Grid(book, 0), row, col);
        if (c == nullptr) return u"<none>";
        if (c->value.tag == ValString) return c->value.text;
        // Only the last digit is kept, so 7 reads as #7 and 12 as #2. That is enough for comparing
        // small values before and after a refused write.
        if (c->value.tag == ValNumber) return std::u16string(u"#") + char16_t(u'0' + i32(c->value.number) % 10);
        if (c->value.tag == ValError) return ErrorTexts[c->value.error];
        return u"<other>";
    }
    // The English A1 formula of a cell, empty when it holds none.
    std::u16string CellFormula(i32 row, i32 col) {
        Cell* c = FindCell(Grid(book, 0), row, col);
        if (c == nullptr || !CellHasFormula(c)) return u"";
        // The cell itself is the base for relative references, so they read as they would at that
        // position. The language is fixed to English, so expected texts do not depend on
        // CurrentLanguage.
        return FormulaToText(CellTokens(c), {.language = LanguageEnglish,
                                             .book = WorkbookIndexOf(book),
                                             .baseRow = row,
                                             .baseCol = col,
                                             .r1c1Row = row,
                                             .r1c1Col = col,
                                             .flags = FormulaTextA1});
    }
    // What the cells of an area hold, to see that a refused write left them.
    std::vector<std::u16string> Contents(Area a) {
        std::vector<std::u16string> out;
        for (i32 row = a.firstRow; row <= a.lastRow; ++row)
            for (i32 col = a.firstColumn; col <= a.lastColumn; ++col) out.push_back(CellText(row, col));
        return out;
    }
    // Builds a dynamic Variant array of Doubles numbered 1, 2, 3 and so on, row by row, with low
    // bounds of 0. Array2(2, 2) has bounds 0 to 1 twice and holds 1 to 4; Array2(1, 3, 1) has a
    // single dimension of 0 to 2.
    MacroToken Array2(i32 rows, i32 cols, i32 dims = 2) {
        MacroToken h = 0;
        MacroVariable* v = Temp(MacroTypeVariant, MacroTypeVariant, &h);
        SetArrayState(v, MacroDynamicArray);
        // The dimension count has to match the number of bound pairs appended below, one or two.
        SetDimensionCount(v, dims);
        IntArrayAppend(&v->lowerBounds, 0);
        IntArrayAppend(&v->upperBounds, dims == 2 ? rows - 1 : rows * cols - 1);
        if (dims == 2) {
            IntArrayAppend(&v->lowerBounds, 0);
            IntArrayAppend(&v->upperBounds, cols - 1);
        }
        for (i32 i = 0; i < rows * cols; ++i) {
            MacroVariable* e = NewMacroVariable();
            e->declaredType = MacroTypeVariant;
            e->currentType = MacroTypeDouble;
            SetMacroDouble(e, i + 1);
            MacroVariableArrayAppend(&v->elements, e);
        }
        return h;
    }
};

TEST_F(Assignment, VariantTakesTheSourcesType) {
    MacroVariable* v = Declared(MacroTypeVariant);
    StoreMacroValue(context, v, Int(5));
    EXPECT_EQ(v->currentType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(v), 5);
    StoreMacroValue(context, v, Dbl(2.5));
    EXPECT_EQ(v->currentType, MacroTypeDouble);
    EXPECT_EQ(GetMacroDouble(v), 2.5);
    StoreMacroValue(context, v, Str(u"text"));
    EXPECT_EQ(v->currentType, MacroTypeString);
    EXPECT_EQ(Text(GetMacroStringText(v)), u"text");
    // A value assigned to itself stays.
    MacroToken self = MacroTempVarHandle(u32(context->temporaries.count - 1));
    // The handle counts back from the newest temporary, so v must still be the last one made.
    // Source and target are the same variable here: releasing the old text before reading the
    // source would lose it.
    StoreMacroValue(context, v, self);
    EXPECT_EQ(Text(GetMacroStringText(v)), u"text");
    StoreMacroValue(context, v, TempNumber(MacroTypeBoolean, 1));
    EXPECT_EQ(v->currentType, MacroTypeBoolean);
    EXPECT_EQ(context->pendingError, 0);

    // A worksheet is an object: Set assigns it.
    MacroVariable* ws = PushWorksheet(context, MacroClassWorksheet, MacroClassWorksheet, book, book->sheets.data[0]);
    (void)ws;
    StoreMacroValue(context, v, MacroTokenArrayPop(&context->stack));
    // A refused object leaves a Variant Empty, unlike the typed variables further down, which keep
    // their earlier value.
    EXPECT_EQ(context->pendingError, 438);
    EXPECT_EQ(v->currentType, MacroTypeEmpty);
    context->pendingError = 0;
    StoreMacroValue(context, v, MacroTypeMissing);
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(Assignment, VariantFromRangeCells) {
    PutNumber(book, 0, 0, 0, 1);
    PutText(book, 0, 0, 1, u"b");
    PutBool(book, 0, 1, 0, true);
    CellValue err{};
    SetErrNA(&err);
    Put(book, 0, 1, 1, &err);
    MacroVariable* v = Declared(MacroTypeVariant);
    // The area is A1:B2, read row by row, so the elements are A1, B1, A2 and B2. Both dimensions
    // start at 1, and the variable itself becomes a dynamic array.
    StoreMacroValue(context, v, TempRange(book, 0, {0, 1, 0, 1}));
    ASSERT_EQ(context->pendingError, 0);
    EXPECT_EQ(v->currentType, MacroTypeVariant);
    EXPECT_EQ(GetArrayState(v), MacroDynamicArray);
    EXPECT_EQ(GetDimensionCount(v), 2);
    ASSERT_EQ(v->elements.count, 4);
    EXPECT_EQ(v->lowerBounds.data[0], 1);
    EXPECT_EQ(v->lowerBounds.data[1], 1);
    EXPECT_EQ(v->upperBounds.data[0], 2);
    EXPECT_EQ(v->upperBounds.data[1], 2);
    EXPECT_EQ(v->elements.data[0]->currentType, MacroTypeDouble);
    EXPECT_EQ(v->elements.data[1]->currentType, MacroTypeString);
    EXPECT_EQ(v->elements.data[2]->currentType, MacroTypeBoolean);
    EXPECT_EQ(v->elements.data[3]->currentType, MacroTypeEmpty); // an error
    EXPECT_EQ(v->elements.data[0]->declaredType, MacroTypeVariant);

    // One cell gives its value; an error cell a Double 0; an empty cell Empty.
    StoreMacroValue(context, v, TempRange(book, 0, {0, 0, 1, 1}));
    EXPECT_EQ(v->currentType, MacroTypeString);
    EXPECT_EQ(GetArrayState(v), MacroScalar);
    // The array from the previous assignment has to be dropped completely when the variable
    // becomes a scalar again.
    EXPECT_EQ(v->elements.count, 0);
    StoreMacroValue(context, v, TempRange(book, 0, {1, 1, 1, 1}));
    EXPECT_EQ(v->currentType, MacroTypeDouble);
    EXPECT_EQ(GetMacroDouble(v), 0);
    StoreMacroValue(context, v, TempRange(book, 0, {7, 7, 7, 7}));
    EXPECT_EQ(v->currentType, MacroTypeEmpty);

    // The whole sheet is refused rather than read into memory.
    StoreMacroValue(context, v, TempRange(book, 0, {0, 1048575, 0, 16383}));
    // The area has 1048576 * 16384 cells, about 17 billion, so the size must be checked before any
    // element is allocated. Error 7 is the macro language's out-of-memory error.
    EXPECT_EQ(context->pendingError, 7);
}

TEST_F(Assignment, VariantFromThePalette) {
    // The 56 colors read start at palette entry 8, which becomes the element with index 1.
    book->palette[8] = 0x0000FF;
    MacroVariable* v = Declared(MacroTypeVariant);
    MacroVariable* colors = PushWorkbook(context, KindWorkbookColors, book);
    (void)colors;
    StoreMacroValue(context, v, MacroTokenArrayPop(&context->stack));
    ASSERT_EQ(v->elements.count, 56);
    // The palette gives a fixed array, while cells give a dynamic one.
    EXPECT_EQ(GetArrayState(v), MacroFixedArray);
    EXPECT_EQ(v->lowerBounds.data[0], 1);
    EXPECT_EQ(v->upperBounds.data[0], 56);
    EXPECT_EQ(GetMacroDouble(v->elements.data[0]), double(0x0000FF));
}

TEST_F(Assignment, NumbersByDeclaredType) {
    // Halves are rounded away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Any number other
    // than 0 becomes True, stored as -1. The range is checked after rounding, so 255.4 fits a Byte
    // as 255 while 256 gives error 6; text that is no number gives 13.
    struct Row {
        const char* what;
        MacroToken type;
        MacroToken source;
        i32 error;
        double stored;
    };
    const Row rows[] = {
        {"2.5 into Integer", MacroTypeInteger, Dbl(2.5), 0, 3},
        {"-2.5 into Integer", MacroTypeInteger, Dbl(-2.5), 0, -3},
        {"0.1 into Boolean", MacroTypeBoolean, Dbl(0.1), 0, -1},
        {"0 into Boolean", MacroTypeBoolean, Int(0), 0, 0},
        {"text of digits into Long", MacroTypeLong, Str(u"12"), 0, 12},
        {"True into Long", MacroTypeLong, TempNumber(MacroTypeBoolean, 1), 0, -1},
        {"255.4 into Byte", MacroTypeByte, Dbl(255.4), 0, 255},
        {"256 into Byte", MacroTypeByte, Int(256), 6, 0},
        {"-1 into Byte", MacroTypeByte, Int(-1), 6, 0},
        {"40000 into Integer", MacroTypeInteger, Int(40000), 6, 0},
        {"3e9 into Long", MacroTypeLong, Dbl(3e9), 6, 0},
        {"2.5 into Double", MacroTypeDouble, Dbl(2.5), 0, 2.5},
        {"a date", MacroTypeDate, Dbl(45000.5), 0, 45000.5},
        {"1e300 into Single", MacroTypeSingle, Dbl(1e300), 6, 0},
        {"letters into Long", MacroTypeLong, Str(u"abc"), 13, 0},
    };
    for (const Row& r : rows) {
        context->pendingError = 0;
        MacroVariable* v = Declared(r.type);
        // A value that was there before, to see what a failure leaves.
        StoreMacroValue(context, v, Int(1));
        StoreMacroValue(context, v, r.source);
        EXPECT_EQ(context->pendingError, r.error) << r.what;
        EXPECT_EQ(v->currentType, r.type) << r.what;
        // v is the newest temporary at this point, so its handle is the last index.
        MacroToken h = MacroTempVarHandle(u32(context->temporaries.count - 1));
        double x = 0;
        // The expected error has been checked already and is cleared so that it cannot mix with
        // one from reading the value back.
        context->pendingError = 0;
        ASSERT_EQ(MacroValueToDouble(context, h, &x), 1) << r.what;
        // A failed row must still read as the 1 stored before it. For 256 into a Byte the error is
        // 6 and x is 1, not 0.
        EXPECT_EQ(x, r.error != 0 ? (r.type == MacroTypeBoolean ? -1 : 1) : r.stored) << r.what;
    }
}

TEST_F(Assignment, TargetsThatCannotTakeAValue) {
    // The source is a plain 1 throughout, so the error can come only from the type of the target.
    const MacroToken types[] = {MacroTypeCurrency,   MacroTypeLongPtr, MacroTypeObject,
                                MacroClassWorksheet, KindRangeFont,    MacroTypeNone};
    for (MacroToken t : types) {
        context->pendingError = 0;
        MacroVariable* v = Declared(t);
        StoreMacroValue(context, v, Int(1));
        EXPECT_EQ(context->pendingError, 13) << std::hex << t;
    }
    // A number into an array.
    context->pendingError = 0;
    // An Integer would take this 1; the array state alone makes the assignment fail.
    MacroVariable* a = Declared(MacroTypeInteger);
    SetArrayState(a, MacroDynamicArray);
    StoreMacroValue(context, a, Int(1));
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(Assignment, Strings) {
    MacroVariable* s = Declared(MacroTypeString);
    StoreMacroValue(context, s, Dbl(2.5));
    EXPECT_EQ(Text(GetMacroStringText(s)), u"2.5");
    StoreMacroValue(context, s, TempNumber(MacroTypeBoolean, 0));
    EXPECT_EQ(Text(GetMacroStringText(s)), u"FALSE");
    // A failed conversion leaves the text.
    MacroVariable* ws = PushWorksheet(context, MacroClassWorksheet, MacroClassWorksheet, book, book->sheets.data[0]);
    (void)ws;
    StoreMacroValue(context, s, MacroTokenArrayPop(&context->stack));
    EXPECT_EQ(context->pendingError, 13);
    EXPECT_EQ(Text(GetMacroStringText(s)), u"FALSE");

    MacroVariable* fixed = Declared(MacroTypeString);
    // A fixed length both cuts and pads: with length 3, abcdef is stored as abc, and a single
    // letter gets two blanks after it.
    SetFixedStringLength(fixed, 3);
    StoreMacroValue(context, fixed, Str(u"abcdef"));
    EXPECT_EQ(Text(GetMacroStringText(fixed)), u"abc");
    StoreMacroValue(context, fixed, Str(u"a"));
    EXPECT_EQ(Text(GetMacroStringText(fixed)), u"a  ");
}

TEST_F(Assignment, StringArrayFromRange) {
    PutNumber(book, 0, 0, 0, 1.5);
    PutBool(book, 0, 1, 0, true);
    CellValue err{};
    SetErrNA(&err);
    Put(book, 0, 2, 0, &err);
    MacroVariable* a = Declared(MacroTypeString);
    SetArrayState(a, MacroDynamicArray);
    // Even a single column gives two dimensions, here 1 to 3 and 1 to 1, so macro code indexes the
    // result with row and column.
    StoreMacroValue(context, a, TempRange(book, 0, {0, 2, 0, 0}));
    ASSERT_EQ(context->pendingError, 0);
    ASSERT_EQ(a->elements.count, 3);
    EXPECT_EQ(GetDimensionCount(a), 2);
    EXPECT_EQ(a->upperBounds.data[0], 3);
    EXPECT_EQ(a->upperBounds.data[1], 1);
    EXPECT_EQ(Text(GetMacroStringText(a->elements.data[0])), u"1.5");
    EXPECT_EQ(Text(GetMacroStringText(a->elements.data[1])), u"TRUE");
    EXPECT_EQ(Text(GetMacroStringText(a->elements.data[2])), u"<null>"); // an error gives the empty text
    // Elements keep the declared type of the array. In a Variant array the error cell gave Empty
    // instead.
    EXPECT_EQ(a->elements.data[2]->currentType, MacroTypeString);
    // A literal cannot fill an array.
    StoreMacroValue(context, a, Str(u"x"));
    EXPECT_EQ(context->pendingError, 13);
}

TEST_F(Assignment, ValueOfARowOfCells) {
    // E1 adds the written cells, so it shows when they are recalculated.
    StoreCellText({WorkbookIndexOf(book), 0, 0, 4}, u"=A1+B1+C1", LanguageEnglish, 0);
    // The target is A1:C1, and one scalar source is written to each of its cells.
    MacroVariable* target = Property(KindRangeValue, {0, 0, 0, 2});
    StoreMacroValue(context, target, Int(7));
    ASSERT_EQ(context->pendingError, 0);
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(CellNumber(0, i), 7);
        EXPECT_EQ(CellFormula(0, i), u"");
    }
    // 7 + 7 + 7 = 21 shows that the dependent formula was recalculated by the assignment itself.
    EXPECT_EQ(CellNumber(0, 4), 21);
    EXPECT_EQ(book->dirty, 1u);

    // An empty literal clears the cells instead of entering texts.
    StoreMacroValue(context, target, Str(u""));
    ASSERT_EQ(context->pendingError, 0);
    for (i32 i = 0; i < 3; ++i) {
        const Cell* c = FindCell(Grid(book, 0), 0, i);
        // Clearing may remove the cell or leave it there with an empty value; either is accepted.
        EXPECT_TRUE(c == nullptr || c->value.tag == ValEmpty) << i;
    }
    EXPECT_EQ(CellNumber(0, 4), 0);
}

TEST_F(Assignment, RangeSourceRepeatsOneColumnAndFillsTheRestWithNA) {
    PutNumber(book, 0, 0, 5, 1);
    PutNumber(book, 0, 1, 5, 2);
    // The target A1:B3 is larger than the source F1:F2 both ways. The single source column is
    // repeated across A and B, but its two rows are not repeated downward.
    MacroVariable* target = Property(KindRangeValue, {0, 2, 0, 1});
    StoreMacroValue(context, target, TempRange(book, 0, {0, 1, 5, 5}));
    ASSERT_EQ(context->pendingError, 0);
    EXPECT_EQ(CellNumber(0, 0), 1);
    EXPECT_EQ(CellNumber(0, 1), 1);
    EXPECT_EQ(CellNumber(1, 0), 2);
    EXPECT_EQ(CellNumber(1, 1), 2);
    EXPECT_EQ(CellText(2, 0), u"#N/A");
    EXPECT_EQ(CellText(2, 1), u"#N/A");
}

TEST_F(Assignment, OverlappingRangesReadEverySourceCellFirst) {
    for (i32 r = 0; r < 3; ++r) PutNumber(book, 0, r, 0, r + 1);
    // A1:A3 into A2:A4: the rows are visited from the last.
    MacroVariable* target = Property(KindRangeValue, {1, 3, 0, 0});
    // Visiting the rows from the first would put A1's 1 into A2 before A2 is read for A3, and all
    // three targets would end up as 1. From the last row, A4 takes 3, A3 takes 2 and A2 takes 1.
    StoreMacroValue(context, target, TempRange(book, 0, {0, 2, 0, 0}));
    EXPECT_EQ(CellNumber(0, 0), 1);
    EXPECT_EQ(CellNumber(1, 0), 1);
    EXPECT_EQ(CellNumber(2, 0), 2);
    EXPECT_EQ(CellNumber(3, 0), 3);
    // B1:D1 from A1:C1 on one row: the columns likewise.
    PutNumber(book, 0, 0, 1, 20);
    PutNumber(book, 0, 0, 2, 30);
    MacroVariable* right = Property(KindRangeValue, {0, 0, 1, 3});
    // The cells hold 1, 20 and 30 before the shift to the right. Copying from the left would
    // overwrite B1 before it is read and spread the 1 over all three targets.
    StoreMacroValue(context, right, TempRange(book, 0, {0, 0, 0, 2}));
    EXPECT_EQ(CellNumber(0, 1), 1);
    EXPECT_EQ(CellNumber(0, 2), 20);
    EXPECT_EQ(CellNumber(0, 3), 30);
}

TEST_F(Assignment, ArraySources) {
    // The 2 by 2 array fills the first two rows of A1:B3, its first dimension running down the
    // rows.
    MacroVariable* target = Property(KindRangeValue, {0, 2, 0, 1});
    StoreMacroValue(context, target, Array2(2, 2));
    ASSERT_EQ(context->pendingError, 0);
    EXPECT_EQ(CellNumber(0, 0), 1);
    EXPECT_EQ(CellNumber(0, 1), 2);
    EXPECT_EQ(CellNumber(1, 0), 3);
    EXPECT_EQ(CellNumber(1, 1), 4);
    // An array is not repeated.
    EXPECT_EQ(CellText(2, 0), u"#N/A");
    const std::vector<std::u16string> before = Contents({0, 2, 0, 1});
    // An array with one dimension is refused with 13. The contents are compared with a copy taken
    // before, so the check has to come ahead of the first written cell.
    StoreMacroValue(context, target, Array2(1, 3, 1));
    EXPECT_EQ(context->pendingError, 13);
    EXPECT_EQ(Contents({0, 2, 0, 1}), before);
}

TEST_F(Assignment, RangeWritesThatAreRefused) {
    // The whole sheet is not written cell by cell.
    MacroVariable* whole = Property(KindRangeValue, {0, 1048575, 0, 16383});
    StoreMacroValue(context, whole, Int(1));
    EXPECT_EQ(context->pendingError, 7);
    // No cell exists afterwards, so the refusal came before anything was written.
    EXPECT_EQ(Grid(book, 0)->cells.count, 0);
    // A range whose workbook has closed.
    context->pendingError = 0;
    MacroVariable* target = Property(KindRangeValue, {0, 0, 0, 0});
    // The target is made while the workbook is still open and then outlives it. The assignment has
    // to notice this and give error 91 instead of following the old reference.
    CloseBook(book);
    StoreMacroValue(context, target, Int(1));
    EXPECT_EQ(context->pendingError, 91);
}

TEST_F(Assignment, FormulaLocalEntersInTheInterfaceLanguage) {
    // SOMA is SUM in Brazilian Portuguese and no function in English.
    MacroVariable* local = Property(KindRangeFormulaLocal, {0, 0, 0, 0});
    MacroVariable* plain = Property(KindRangeFormula, {1, 1, 0, 0});
    // The language is a global, so it is saved here and put back right after the two writes.
    // KindRangeFormulaLocal follows it, while KindRangeFormula reads English whatever it is set
    // to.
    i32 saved = CurrentLanguage;
    CurrentLanguage = LanguageBrazilianPortuguese;
    StoreMacroValue(context, local, Str(u"=SOMA(1)"));
    StoreMacroValue(context, plain, Str(u"=SOMA(1)"));
    CurrentLanguage = saved;
    EXPECT_EQ(CellFormula(0, 0), u"=SUM(1)");
    EXPECT_NE(CellFormula(1, 0), u"=SUM(1)");
}

TEST_F(Assignment, FormulasInR1C1StyleAreEnteredAsTheirA1Text) {
    StoreMacroValue(context, Property(KindRangeFormulaR1C1, {0, 1, 0, 0}), Str(u"=RC[1]*2"));
    // Text that is no formula is entered like typed input, so the cell holds the number 5 and no
    // formula.
    StoreMacroValue(context, Property(KindRangeFormulaR1C1, {3, 3, 3, 3}), Str(u"5"));
    // A literal that is no formula in A1 style but one in R1C1 style.
    StoreMacroValue(context, Property(KindRangeFormula, {5, 5, 0, 0}), Str(u"=R[1]C"));
    // This formula is valid in A1 style and stays as written; only the literal before it needs the
    // R1C1 reading.
    StoreMacroValue(context, Property(KindRangeFormula, {6, 6, 0, 0}), Str(u"=B1"));
    ASSERT_EQ(context->pendingError, 0);
    EXPECT_EQ(CellFormula(0, 0), u"=B1*2");
    // The relative reference is resolved for each cell separately: RC[1] means B1 in the first row
    // and B2 in the second.
    EXPECT_EQ(CellFormula(1, 0), u"=B2*2");
    EXPECT_EQ(CellFormula(3, 3), u"");
    EXPECT_EQ(CellNumber(3, 3), 5);
    // One row below A6 in the same column is A7.
    EXPECT_EQ(CellFormula(5, 0), u"=A7");
    EXPECT_EQ(CellFormula(6, 0), u"=B1");
}

TEST_F(Assignment, PropertySetters) {
    // Integer setters get the number truncated toward zero, double setters
    // the number itself.
    StoreMacroValue(context, Property(KindRangeInteriorColorIndex), Dbl(2.7));
    // Truncation gives -2 here, whereas a variable of type Integer would round to -3.
    StoreMacroValue(context, Property(KindRangeInteriorColorIndex), Dbl(-2.7));
    StoreMacroValue(context, Property(KindRangeInteriorColorIndex), Str(u"3"));
    EXPECT_EQ(assignfakes::integers, (std::vector<i32>{2, -2, 3}));
    StoreMacroValue(context, Property(KindRangeInteriorColorIndex), Str(u"abc"));
    EXPECT_EQ(context->pendingError, 13);
    // The failed conversion must stop before the setter runs, so the list still holds the three
    // earlier values.
    EXPECT_EQ(assignfakes::integers.size(), 3u);
    context->pendingError = 0;

    MacroToken h = 0;
    // This property does not belong to a range, so the target is made directly as a temporary of
    // that kind instead of through Property.
    MacroVariable* left = Temp(KindChartObjectLeft, KindChartObjectLeft, &h);
    StoreMacroValue(context, left, Dbl(2.7));
    EXPECT_EQ(assignfakes::doubles, (std::vector<double>{2.7}));
    MacroVariable* calc = Temp(KindApplicationCalculation, KindApplicationCalculation, &h);
    // This setter takes neither context nor variable and sits in a separate table of the model,
    // yet it records into the same list as the color index.
    StoreMacroValue(context, calc, Int(-4135));
    EXPECT_EQ(assignfakes::integers.back(), -4135);

    StoreMacroValue(context, Property(KindRangeFontBold), Dbl(0.1));
    StoreMacroValue(context, Property(KindRangeFontBold), Str(u"false"));
    // A flag setter receives 1 for true, not the -1 that a Boolean variable stores. The text false
    // is understood as well and gives 0.
    EXPECT_EQ(assignfakes::flags, (std::vector<i32>{1, 0}));
    StoreMacroValue(context, Property(KindRangeNumberFormat), Dbl(1.5));
    EXPECT_EQ(assignfakes::texts, (std::vector<std::u16string>{u"1.5"}));
    EXPECT_EQ(context->pendingError, 0);

    // A setter that is not linked.
    StoreMacroValue(context, Property(KindRangeFontItalic), Int(1));
    // The slot for this property is null in the installed table, which has to be reported as error
    // 438 rather than called.
    EXPECT_EQ(context->pendingError, 438);
}

TEST_F(Assignment, StatusBar) {
    MacroToken h = 0;
    MacroVariable* bar = Temp(KindApplicationStatusBar, KindApplicationStatusBar, &h);
    StoreMacroValue(context, bar, Str(u"Busy"));
    EXPECT_EQ(assignfakes::statusBar, u"Busy");
    StoreMacroValue(context, bar, TempNumber(MacroTypeBoolean, 0));
    // False reaches the setter as a null text and not as the word FALSE.
    EXPECT_TRUE(assignfakes::statusBarNull);
    EXPECT_EQ(assignfakes::statusBarCalls, 2);
    EXPECT_EQ(context->pendingError, 0);
    StoreMacroValue(context, bar, TempNumber(MacroTypeBoolean, 1));
    EXPECT_EQ(context->pendingError, 5);
    context->pendingError = 0;
    StoreMacroValue(context, bar, Int(3));
    EXPECT_EQ(context->pendingError, 5);
    // True and the number 3 both give error 5 without reaching the setter, so the count stays at
    // 2.
    EXPECT_EQ(assignfakes::statusBarCalls, 2);
}

TEST_F(Assignment, HandlesAndTheReDimCheck) {
    MacroProcedure* procedure = NewMacroProcedure();
    MacroVariable* dyn = NewMacroVariable();
    dyn->declaredType = MacroTypeLong;
    SetArrayState(dyn, MacroDynamicArray);
    MacroVariable* fixed = NewMacroVariable();
    fixed->declaredType = MacroTypeLong;
    SetArrayState(fixed, MacroFixedArray);
    MacroVariableArrayAppend(&procedure->variables, dyn);
    MacroVariableArrayAppend(&procedure->variables, fixed);
    // This variable is put into the module and not the procedure, so it can still be used after
    // the procedure is freed below.
    MacroVariable* any = NewMacroVariable();
    any->declaredType = MacroTypeVariant;
    MacroVariableArrayAppend(&module->variables, any);
    // A dynamic array and a Variant qualify. A fixed array, an index past the end of the module's
    // variables and a handle to a temporary all give 0.
    EXPECT_EQ(IsDynamicArrayOrVariant(module, procedure, MacroLocalVarHandle(0)), 1);
    EXPECT_EQ(IsDynamicArrayOrVariant(module, procedure, MacroLocalVarHandle(1)), 0);
    EXPECT_EQ(IsDynamicArrayOrVariant(module, procedure, MacroModuleVarHandle(0)), 1);
    EXPECT_EQ(IsDynamicArrayOrVariant(module, procedure, MacroModuleVarHandle(5)), 0);
    EXPECT_EQ(IsDynamicArrayOrVariant(module, procedure, MacroTempVarHandle(0)), 0);
    FreeMacroProcedure(&procedure);

    // An alias resolves to its target; other classes to nothing.
    MacroToken h = 0;
    MacroVariable* alias = Temp(MacroTypeByRefAlias, MacroTypeByRefAlias, &h);
    SetByRefTarget(alias, any);
    EXPECT_EQ(ResolveMacroHandle(context, h), any);
    EXPECT_EQ(ResolveMacroHandle(context, MacroModuleVarHandle(0)), any);
    // No procedure is running in this context, so a local handle has nothing to refer to and gives
    // null, as do an index out of range and a literal.
    EXPECT_EQ(ResolveMacroHandle(context, MacroLocalVarHandle(0)), nullptr);
    EXPECT_EQ(ResolveMacroHandle(context, MacroTempVarHandle(999)), nullptr);
    EXPECT_EQ(ResolveMacroHandle(context, Int(1)), nullptr);
}

} // namespace
