// Property reads: macro values as worksheet values.
#include "macro/runtime/propread.h"

#include "macro/runtime/convert.h"

#include "macro/runtime/objectmodel.h"
#include "model/cellvalue.h"
#include "tests/macro/runtime/objects_fixture.h"

// Stand-ins for a few accessors of the object model, which this program
// does not link: each answers what the test sets.  The fixture installs
// them as the object model's table.
namespace readfakes {
i32 locked = 1;            // tri-state
double columnWidth = 8.43; // -1.0 mixed
// Null stands for a bar without text of its own. The tests then expect the Boolean False or the
// text "False", not an empty string.
const char16_t* statusText = nullptr;
// Counts the calls, so a test can prove that each read asks the getter again and nothing is
// cached.
i32 numberFormatCalls = 0;

i32 RangeLockedGet(MacroContext*, MacroVariable*) { return readfakes::locked; }
double RangeColumnWidthGet(MacroContext*, MacroVariable*) { return readfakes::columnWidth; }
const char16_t* ApplicationStatusBarGet() { return readfakes::statusText; }
// Returns a literal, so this text is only lent: the reader has to copy it and must not free it. It
// is installed under borrowedGet for that reason.
const char16_t* RangeNumberFormatGet(MacroContext*, MacroVariable*) {
    ++readfakes::numberFormatCalls;
    return u"0.00";
}
// Allocates a new text on each call and hands it over. The reader owns it and must free it or keep
// it, unlike the lent text of the number format.
char16_t* RangeFormulaGet(MacroContext*, MacroVariable*) {
    char16_t* text = nullptr;
    SetWideString(&text, u"=A2+1");
    return text;
}
i32 ApplicationCalculationGet() { return -4105; }
// The 0 returned here is also an ordinary answer of an integer getter, so a reader can tell the
// failure only by looking at pendingError.
i32 RangeFontItalicGet(MacroContext* context, MacroVariable*) {
    context->pendingError = 1004;
    return 0;
}

void Install() {
    // Slots that get no assignment below keep their initial state. The test of KindRangeFontBold
    // needs that: assigning it here would end its error 438.
    static MacroObjectModel model{};
    model.intGet[MacroPropertySlot(KindRangeLocked)] = RangeLockedGet;
    model.intGet[MacroPropertySlot(KindRangeFontItalic)] = RangeFontItalicGet;
    model.doubleGet[MacroPropertySlot(KindRangeColumnWidth)] = RangeColumnWidthGet;
    model.borrowedGet[MacroPropertySlot(KindRangeNumberFormat)] = RangeNumberFormatGet;
    model.newTextGet[MacroPropertySlot(KindRangeFormula)] = RangeFormulaGet;
    model.appIntGet[MacroPropertySlot(KindApplicationCalculation)] = ApplicationCalculationGet;
    model.ApplicationStatusBarGet = ApplicationStatusBarGet;
    InstallMacroObjectModel(model);
}
} // namespace readfakes

namespace {

// All tests read into the one value member, so a read must replace what the last one left. It also
// lets a test plant a number first and see whether a refused read left it alone.
struct PropertyReads : MacroBookFixture {
    Workbook* book = AddBook(1);
    CellValue value{};
    PropertyReads() { readfakes::Install(); }
    // The value may hold a text or an array at the end of a test, so it is cleared before the
    // fixture goes. The object model's table is reset so that these accessors do not reach other
    // tests.
    ~PropertyReads() override {
        ClearValue(&value);
        ResetMacroObjectModel();
    }
    // Makes a property of a fixed 3 by 3 range at the sheet's origin. PushRangeProperty leaves a
    // handle on the context's stack, which is popped at once; the variable stays usable because it
    // lives among the temporaries.
    MacroVariable* Kind(MacroToken kind) {
        Area a{0, 2, 0, 2};
        MacroToken range = TempRange(book, 0, a);
        MacroVariable* v = PushRangeProperty(context, Var(range), kind, kind);
        MacroTokenArrayPop(&context->stack);
        return v;
    }
    // Builds a dynamic array with lower bounds of 1 in which only the last dimension is longer
    // than 1. Array(2, 3) gets the upper bounds 1 and 3, and the elements count up from 1, so the
    // number read tells the position.
    MacroVariable* Array(i32 dims, i32 elements) {
        MacroToken h = 0;
        MacroVariable* v = Temp(MacroTypeVariant, MacroTypeVariant, &h);
        SetArrayState(v, MacroDynamicArray);
        SetDimensionCount(v, dims);
        for (i32 d = 0; d < dims; ++d) {
            IntArrayAppend(&v->lowerBounds, 1);
            IntArrayAppend(&v->upperBounds, d == dims - 1 ? elements : 1);
        }
        for (i32 i = 0; i < elements; ++i) {
            MacroVariable* e = NewMacroVariable();
            e->declaredType = MacroTypeVariant;
            e->currentType = MacroTypeDouble;
            SetMacroDouble(e, i + 1);
            MacroVariableArrayAppend(&v->elements, e);
        }
        return v;
    }
};

TEST_F(PropertyReads, ScalarsAndErrors) {
    struct Row {
        const char* what;
        MacroToken type;
        double stored;
        u32 tag;
        double number; // or the error index
    };
    // A Byte of 200 read through a signed 8-bit type would come out as -56. Error 1234 has no
    // worksheet error of its own and falls back to ErrNA, the result that 2042 gives by right.
    const Row rows[] = {
        {"Byte above 127", MacroTypeByte, 200, ValNumber, 200},
        {"Integer", MacroTypeInteger, -7, ValNumber, -7},
        {"Single", MacroTypeSingle, 0.5, ValNumber, 0.5},
        {"Date", MacroTypeDate, 45000.25, ValNumber, 45000.25},
        {"Boolean", MacroTypeBoolean, 1, ValBoolean, 1},
        {"Error 2042", MacroTypeError, 2042, ValError, ErrNA},
        {"Error 1234", MacroTypeError, 1234, ValError, ErrNA},
        {"Error 2007", MacroTypeError, 2007, ValError, ErrDivZero},
        {"Error 2000", MacroTypeError, 2000, ValError, ErrNull},
    };
    for (const Row& r : rows) {
        ReadPropertyRef(context, Var(TempNumber(r.type, r.stored)), &value);
        ASSERT_EQ(value.tag, r.tag) << r.what;
        if (r.tag == ValNumber) {
            EXPECT_EQ(value.number, r.number) << r.what;
        }
        if (r.tag == ValBoolean) {
            EXPECT_EQ(value.boolean, u32(r.number)) << r.what;
        }
        // The number column holds the error index in these rows, so it is cast back before the
        // comparison.
        if (r.tag == ValError) {
            EXPECT_EQ(value.error, u32(r.number)) << r.what;
        }
    }
    // A string variable without text still reads as a string, an empty one; it does not become an
    // empty cell.
    ReadPropertyRef(context, Var(TempString(nullptr)), &value);
    ASSERT_EQ(value.tag, ValString);
    EXPECT_EQ(Text(value.text), u"");
}

TEST_F(PropertyReads, RangeGivesItsTopLeftCellOnly) {
    PutNumber(book, 0, 0, 0, 11);
    PutNumber(book, 0, 1, 1, 22);
    ReadPropertyRef(context, Var(TempRange(book, 0, {0, 2, 0, 2})), &value);
    ASSERT_EQ(value.tag, ValNumber);
    EXPECT_EQ(value.number, 11);
    // The Value2 property sits on the same 3 by 3 range, so it also gives the 11 of the first cell
    // and not the 22 in the middle.
    ReadPropertyRef(context, Kind(KindRangeValue2), &value);
    EXPECT_EQ(value.number, 11);
    ReadPropertyRef(context, Var(TempRange(book, 0, {5, 5, 5, 5})), &value);
    EXPECT_EQ(value.tag, ValEmpty);

    // A range of a closed workbook has no cell to read.
    MacroVariable* gone = Var(TempRange(book, 0, {0, 0, 0, 0}));
    // The variable is made before the workbook is closed, because TempRange needs the open book.
    // The planted 1 then shows by its tag that the read set error 91 and wrote nothing.
    CloseBook(book);
    SetNumber(&value, 1);
    ReadPropertyRef(context, gone, &value);
    EXPECT_EQ(context->pendingError, 91);
    EXPECT_EQ(value.tag, ValNumber);
}

TEST_F(PropertyReads, MixedPropertiesReadAsNull) {
    // A tri-state of -1 means that the cells differ. It must not be read as a true Boolean merely
    // because it is nonzero.
    readfakes::locked = -1;
    ReadPropertyRef(context, Kind(KindRangeLocked), &value);
    ASSERT_EQ(value.tag, ValError);
    EXPECT_EQ(value.error, ErrNull);
    readfakes::locked = 1;
    ReadPropertyRef(context, Kind(KindRangeLocked), &value);
    ASSERT_EQ(value.tag, ValBoolean);
    EXPECT_EQ(value.boolean, 1u);

    // The same rule for doubles, where -1.0 is the mark for mixed; any real width goes through as
    // a number.
    readfakes::columnWidth = -1.0;
    ReadPropertyRef(context, Kind(KindRangeColumnWidth), &value);
    ASSERT_EQ(value.tag, ValError);
    EXPECT_EQ(value.error, ErrNull);
    readfakes::columnWidth = 8.43;
    ReadPropertyRef(context, Kind(KindRangeColumnWidth), &value);
    ASSERT_EQ(value.tag, ValNumber);
    EXPECT_EQ(value.number, 8.43);
}

TEST_F(PropertyReads, TextsNumbersAndTheGettersErrors) {
    // A copied text, read afresh each time.
    readfakes::numberFormatCalls = 0;
    ReadPropertyRef(context, Kind(KindRangeNumberFormat), &value);
    // The second read also has to replace the text that the first one left in value.
    ReadPropertyRef(context, Kind(KindRangeNumberFormat), &value);
    EXPECT_EQ(readfakes::numberFormatCalls, 2);
    EXPECT_EQ(Text(value.text), u"0.00");
    // A text handed over (the leak checker sees a copy that is not freed).
    ReadPropertyRef(context, Kind(KindRangeFormula), &value);
    EXPECT_EQ(Text(value.text), u"=A2+1");
    // Application's getters take no object.
    MacroToken h = 0;
    // The variable is made directly with the property's kind as its type, because Kind would tie
    // it to a range.
    Temp(KindApplicationCalculation, KindApplicationCalculation, &h);
    ReadPropertyRef(context, Var(h), &value);
    EXPECT_EQ(value.number, -4105);

    // A getter's own error: the value stays as it was.
    SetNumber(&value, 5);
    ReadPropertyRef(context, Kind(KindRangeFontItalic), &value);
    EXPECT_EQ(context->pendingError, 1004);
    EXPECT_EQ(value.number, 5);
    // A getter that is not linked.
    context->pendingError = 0;
    ReadPropertyRef(context, Kind(KindRangeFontBold), &value);
    EXPECT_EQ(context->pendingError, 438);
    EXPECT_EQ(value.number, 5);
    // Sub-objects and the alias have no value.
    context->pendingError = 0;
    // Unlike the unlinked getter above, this read raises no error at all; the value merely stays
    // 5.
    ReadPropertyRef(context, Kind(KindRangeFont), &value);
    EXPECT_EQ(context->pendingError, 0);
    EXPECT_EQ(value.number, 5);
}

TEST_F(PropertyReads, ConversionsGoThroughTheGetters) {
    // Kind adds its variable to the temporaries last, so count - 1 is its index. This holds only
    // while nothing else is added between the two lines.
    auto handleOf = [&](MacroToken kind) {
        Kind(kind);
        return MacroTempVarHandle(u32(context->temporaries.count - 1));
    };
    double x = 0;
    i32 b = 0;
    char16_t* text = nullptr;
    readfakes::columnWidth = 12.5;
    EXPECT_EQ(MacroValueToDouble(context, handleOf(KindRangeColumnWidth), &x), 1);
    EXPECT_EQ(x, 12.5);
    // Mixed columns read as Null, which has no number, so the conversion returns 0 and reports 13
    // where a plain read gave an error value.
    readfakes::columnWidth = -1.0; // the columns differ
    EXPECT_EQ(MacroValueToDouble(context, handleOf(KindRangeColumnWidth), &x), 0);
    EXPECT_EQ(context->pendingError, 13);
    readfakes::columnWidth = 8.43;
    context->pendingError = 0;
    readfakes::locked = -1;
    EXPECT_EQ(MacroValueToBool(context, handleOf(KindRangeLocked), &b), 0);
    EXPECT_EQ(context->pendingError, 13);
    readfakes::locked = 1;
    context->pendingError = 0;
    EXPECT_EQ(MacroValueToString(context, handleOf(KindRangeLocked), &text), 1);
    EXPECT_EQ(Text(text), u"TRUE");
    // The conversion hands over a text of its own, so it is freed before the pointer is used for
    // the next one.
    FreeBlock(&text);
    EXPECT_EQ(MacroValueToString(context, handleOf(KindRangeFormula), &text), 1);
    EXPECT_EQ(Text(text), u"=A2+1");
    FreeBlock(&text);
    // A getter's error becomes the conversion's 13.
    EXPECT_EQ(MacroValueToDouble(context, handleOf(KindRangeFontItalic), &x), 0);
    EXPECT_EQ(context->pendingError, 13);
    context->pendingError = 0;
    readfakes::statusText = nullptr;
    MacroToken bar = 0;
    Temp(KindApplicationStatusBar, KindApplicationStatusBar, &bar);
    // The bar without text converts to "False", while the Boolean property above gives "TRUE" in
    // capitals. The two spellings differ, and callers can see which one they get.
    EXPECT_EQ(MacroValueToString(context, bar, &text), 1);
    EXPECT_EQ(Text(text), u"False");
    FreeBlock(&text);
    EXPECT_EQ(MacroValueToDouble(context, bar, &x), 1);
    EXPECT_EQ(x, 0);
}

TEST_F(PropertyReads, StatusBar) {
    MacroToken h = 0;
    MacroVariable* v = Temp(KindApplicationStatusBar, KindApplicationStatusBar, &h);
    readfakes::statusText = nullptr;
    ReadPropertyRef(context, v, &value);
    ASSERT_EQ(value.tag, ValBoolean);
    EXPECT_EQ(value.boolean, 0u);
    readfakes::statusText = u"Working";
    // The same variable is read again and now gives a string: the type of the result follows the
    // getter's answer at that moment, not the variable.
    ReadPropertyRef(context, v, &value);
    ASSERT_EQ(value.tag, ValString);
    EXPECT_EQ(Text(value.text), u"Working");
    readfakes::statusText = nullptr;
}

TEST_F(PropertyReads, VariantArrays) {
    // One dimension lies along a row: five elements make 1 x 5, and the last, at row 0 and column
    // 4, holds 5.
    ReadPropertyRef(context, Array(1, 5), &value);
    ASSERT_EQ(value.tag, ValArray);
    EXPECT_EQ(value.array->rows, 1u);
    EXPECT_EQ(value.array->columns, 5u);
    EXPECT_EQ(ArrayElement(&value, 0, 4)->number, 5);

    MacroVariable* two = Array(2, 3); // 1 x 3
    ReadPropertyRef(context, two, &value);
    ASSERT_EQ(value.tag, ValArray);
    EXPECT_EQ(value.array->rows, 1u);
    EXPECT_EQ(value.array->columns, 3u);

    SetNumber(&value, 7);
    // The 7 planted before must survive, which shows that an array of three dimensions is left out
    // and not cut down to two.
    ReadPropertyRef(context, Array(3, 2), &value);
    EXPECT_EQ(value.tag, ValNumber); // three dimensions: nothing
    // A Variant that is no array has no value either.
    MacroToken h = 0;
    ReadPropertyRef(context, Temp(MacroTypeVariant, MacroTypeVariant, &h), &value);
    EXPECT_EQ(value.number, 7);
}

TEST_F(PropertyReads, WholePaletteIsOneRow) {
    // Each entry holds three times its index, so a number tells its origin. The row starts at
    // entry 8 (8 * 3 = 24), and its 56 columns end at entry 63.
    for (i32 i = 0; i < PaletteSize; ++i) book->palette[i] = COLORREF(i * 3);
    MacroVariable* v = PushWorkbook(context, KindWorkbookColors, book);
    ReadPropertyRef(context, v, &value);
    ASSERT_EQ(value.tag, ValArray);
    EXPECT_EQ(value.array->rows, 1u);
    EXPECT_EQ(value.array->columns, 56u);
    EXPECT_EQ(ArrayElement(&value, 0, 0)->number, 24);
    EXPECT_EQ(ArrayElement(&value, 0, 55)->number, 63 * 3);
}

} // namespace
