// Conversion of macro values to numbers, Booleans, texts and columns, and
// their comparison.
#include "macro/runtime/convert.h"

#include "macro/runtime/propread.h"
#include "model/cellvalue.h"

#include "tests/macro/runtime/objects_fixture.h"

namespace {

// Every test starts with its own open workbook of two worksheets, so ranges and sheets can differ
// by sheet index. The base part is built first, which is why AddBook can already use the module,
// the context and the book list here. The helpers return bare handles, so a table row can hold any
// kind of value in one expression.
struct Conversions : MacroBookFixture {
    Workbook* book = AddBook(2);
    // An Area lists first row, last row, first column, last column, all from 0: {5, 5, 0, 0} is
    // the single cell in row 5, column 0.
    MacroToken Range(Area a, i32 sheet = 0) { return TempRange(book, sheet, a); }
    MacroToken Worksheet(i32 sheet) {
        // The push leaves the handle on the context's stack. It is popped again below, so building
        // a table of rows leaves no operands behind.
        MacroVariable* v =
            PushWorksheet(context, MacroClassWorksheet, MacroClassWorksheet, book, book->sheets.data[sheet]);
        (void)v;
        return MacroTokenArrayPop(&context->stack);
    }
    // A variable declared Variant whose current type is Empty, as opposed to a String variable
    // without text.
    MacroToken Empty() {
        MacroToken h = 0;
        Temp(MacroTypeVariant, MacroTypeEmpty, &h);
        return h;
    }
};

// A failed conversion has to return 0 and leave error 13 pending; a successful one has to leave no
// error at all.
TEST_F(Conversions, ToDouble) {
    PutNumber(book, 0, 0, 0, 3);
    PutText(book, 0, 5, 0, u"x");
    struct Row {
        const char* what;
        MacroToken handle;
        i32 ok;
        double value;
    };
    // True gives -1, because TempNumber stores any nonzero Boolean as the 16-bit value -1. An
    // error value gives its code. Empty text converts to 0 when it sits in a variable, while a
    // literal of letters fails. The omitted argument has no variable behind it: the type keyword
    // itself is passed as the handle.
    const Row rows[] = {
        {"text literal of digits", Str(u"12"), 1, 12},
        {"text literal of letters", Str(u"abc"), 0, 0},
        {"empty String variable", TempString(nullptr), 1, 0},
        {"String variable holding empty text", TempString(u""), 1, 0},
        {"String variable", TempString(u"2.5"), 1, 2.5},
        {"True", TempNumber(MacroTypeBoolean, 1), 1, -1},
        {"False", TempNumber(MacroTypeBoolean, 0), 1, 0},
        {"integer literal", Int(7), 1, 7},
        {"floating literal", Dbl(0.25), 1, 0.25},
        {"Byte above 127", TempNumber(MacroTypeByte, 200), 1, 200},
        {"Integer", TempNumber(MacroTypeInteger, -5), 1, -5},
        {"Date", TempNumber(MacroTypeDate, 45000.5), 1, 45000.5},
        {"Error", TempNumber(MacroTypeError, 2042), 1, 2042},
        {"Empty", Empty(), 1, 0},
        {"omitted argument", MacroTypeMissing, 1, 0},
        {"range: its top-left cell", Range({0, 1, 0, 1}), 1, 3},
        {"range over an empty cell", Range({3, 3, 3, 3}), 1, 0},
        {"range over a text cell", Range({5, 5, 0, 0}), 0, 0},
        {"worksheet object", Worksheet(0), 0, 0},
        {"keyword other than Missing", MacroTypeNothing, 0, 0},
    };
    for (const Row& r : rows) {
        // The pending error outlasts the call, so without this reset one failing row would spoil
        // the check of the next successful one.
        context->pendingError = 0;
        // No row expects -99, so a call that reports success without storing a result is caught.
        double x = -99;
        EXPECT_EQ(MacroValueToDouble(context, r.handle, &x), r.ok) << r.what;
        if (r.ok) {
            EXPECT_EQ(x, r.value) << r.what;
            EXPECT_EQ(context->pendingError, 0) << r.what;
        } else {
            EXPECT_EQ(context->pendingError, 13) << r.what;
        }
    }
}

// The result is 1 or 0, not the -1 that a True value gives as a Double. Numbers are tested against
// zero without truncation, so 0.5 is true. Of the texts only TRUE and FALSE in any case convert;
// "yes" fails with error 13.
TEST_F(Conversions, ToBool) {
    PutText(book, 0, 0, 0, u"true");
    PutNumber(book, 0, 1, 0, 0);
    struct Row {
        const char* what;
        MacroToken handle;
        i32 ok;
        i32 value;
    };
    const Row rows[] = {
        {"a half", Dbl(0.5), 1, 1},
        {"zero", Int(0), 1, 0},
        {"TRUE in any case", Str(u"tRuE"), 1, 1},
        {"FALSE", Str(u"FALSE"), 1, 0},
        {"other text", Str(u"yes"), 0, 0},
        {"empty String variable", TempString(nullptr), 1, 0},
        {"omitted argument", MacroTypeMissing, 1, 0},
        {"range over TRUE text", Range({0, 0, 0, 0}), 1, 1},
        {"range over 0", Range({1, 1, 0, 0}), 1, 0},
        {"Error 2007", TempNumber(MacroTypeError, 2007), 1, 1},
    };
    for (const Row& r : rows) {
        context->pendingError = 0;
        i32 b = -99;
        EXPECT_EQ(MacroValueToBool(context, r.handle, &b), r.ok) << r.what;
        if (r.ok)
            EXPECT_EQ(b, r.value) << r.what;
        else
            EXPECT_EQ(context->pendingError, 13) << r.what;
    }
}

// The table holds only conversions that succeed, so the loop expects 1 throughout; the failing
// worksheet is tested after it.
TEST_F(Conversions, ToString) {
    PutText(book, 0, 0, 0, u"cell");
    PutBool(book, 0, 1, 0, true);
    struct Row {
        const char* what;
        MacroToken handle;
        const char16_t* text; // null: the null text of an omitted argument
    };
    // 1.0 / 3 is cut to 15 significant digits, and 5e12 shows that a LongLong beyond 32 bits is
    // written out in full without an exponent. Booleans become upper-case words, from a variable
    // as from a cell. A range of several cells gives the text of its top-left one.
    const Row rows[] = {
        {"True", TempNumber(MacroTypeBoolean, 1), u"TRUE"},
        {"False", TempNumber(MacroTypeBoolean, 0), u"FALSE"},
        {"floating literal", Dbl(2.5), u"2.5"},
        {"integer literal", Int(-12), u"-12"},
        {"Double with 15 digits", TempNumber(MacroTypeDouble, 1.0 / 3), u"0.333333333333333"},
        {"LongLong", TempNumber(MacroTypeLongLong, 5e12), u"5000000000000"},
        {"Error", TempNumber(MacroTypeError, 2007), u"2007"},
        {"Empty", Empty(), u""},
        {"empty String variable", TempString(nullptr), u""},
        {"text literal", Str(u"a b"), u"a b"},
        {"range over a text", Range({0, 2, 0, 0}), u"cell"},
        {"range over a Boolean", Range({1, 1, 0, 0}), u"TRUE"},
        {"range over an empty cell", Range({9, 9, 9, 9}), u""},
        {"omitted argument", MacroTypeMissing, nullptr},
    };
    for (const Row& r : rows) {
        context->pendingError = 0;
        // A pointer that is neither null nor valid: the omitted argument must store null itself,
        // and no row may read or free what the variable held before.
        char16_t* s = reinterpret_cast<char16_t*>(1);
        EXPECT_EQ(MacroValueToString(context, r.handle, &s), 1) << r.what;
        // Text turns null into "<null>", so the null text of an omitted argument cannot pass for
        // an empty one.
        EXPECT_EQ(Text(s), Text(r.text)) << r.what;
        // The converted text belongs to the caller, who has to free it after each call.
        FreeBlock(&s);
    }
    // On failure the output stays null, so there is nothing to free here.
    char16_t* s = nullptr;
    EXPECT_EQ(MacroValueToString(context, Worksheet(0), &s), 0);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(context->pendingError, 13);
}

// Columns count from 1 to 16384, which leaves 0 free to mark the failing rows.
TEST_F(Conversions, ToColumn) {
    struct Row {
        const char* what;
        MacroToken handle;
        i32 column; // 0: fails
    };
    // Letters are digits of base 26 with A as 1: AB is 1 * 26 + 2 = 28, and XFD is 24 * 676 + 6 *
    // 26 + 4 = 16384, the last column, so XFE is one too many. Numbers are truncated before the
    // range check, which lets 16384.5 pass. Twenty letters Z exceed any 32-bit count and must fail
    // instead of wrapping into the valid range. A Boolean and an omitted argument fail here,
    // though both convert to a Double.
    const Row rows[] = {
        {"1.9 truncated", Dbl(1.9), 1},
        {"z", Str(u"z"), 26},
        {"AB", Str(u"AB"), 28},
        {"XFD", Str(u"XFD"), 16384},
        {"16384.5", Dbl(16384.5), 16384},
        {"XFE", Str(u"XFE"), 0},
        {"0", Int(0), 0},
        {"16385", Int(16385), 0},
        {"-1", Int(-1), 0},
        {"letters and digits", Str(u"A1"), 0},
        {"empty text", Str(u""), 0},
        {"very long letters", Str(u"ZZZZZZZZZZZZZZZZZZZZ"), 0},
        {"Boolean", TempNumber(MacroTypeBoolean, 1), 0},
        {"omitted", MacroTypeMissing, 0},
    };
    for (const Row& r : rows) {
        context->pendingError = 0;
        i32 c = -1;
        EXPECT_EQ(MacroValueToColumn(context, r.handle, &c), r.column != 0 ? 1 : 0) << r.what;
        if (r.column != 0)
            EXPECT_EQ(c, r.column) << r.what;
        else
            EXPECT_EQ(context->pendingError, 13) << r.what;
    }
}

// Comparison gives -1, 0 or 1, so 2 can stand for a failure in the table.
TEST_F(Conversions, CompareValues) {
    PutNumber(book, 0, 0, 0, 5);
    struct Row {
        const char* what;
        MacroToken left;
        MacroToken right;
        i32 result; // 2: fails
    };
    // Across types the order is number, text, Boolean, whatever the contents: 5 comes before "5",
    // and False after 9. Empty takes the zero value of the other side's type: 0, the empty text or
    // False. Numbers are compared without tolerance, so 0.1 + 0.2 is above 0.3. A range against a
    // plain value reads its cell, but two ranges compare by position: last row 1 against last row
    // 2 gives -1.
    const Row rows[] = {
        {"number before text of its digits", Int(5), Str(u"5"), -1},
        {"texts by case", Str(u"abc"), Str(u"ABC"), 1},
        {"equal texts", Str(u"abc"), TempString(u"abc"), 0},
        {"numbers exactly", Dbl(0.1 + 0.2), Dbl(0.3), 1},
        {"empty as 0", Empty(), Int(0), 0},
        {"empty below a positive number", Empty(), Int(3), -1},
        {"empty as the empty text", Empty(), Str(u""), 0},
        {"empty below text", Empty(), Str(u"a"), -1},
        {"empty as False", Empty(), TempNumber(MacroTypeBoolean, 0), 0},
        {"empty below True", Empty(), TempNumber(MacroTypeBoolean, 1), -1},
        {"True above False", TempNumber(MacroTypeBoolean, 1), TempNumber(MacroTypeBoolean, 0), 1},
        {"text before Boolean", Str(u"z"), TempNumber(MacroTypeBoolean, 0), -1},
        {"Boolean after number", TempNumber(MacroTypeBoolean, 0), Int(9), 1},
        {"range reads its cell against a value", Range({0, 1, 0, 1}), Int(5), 0},
        {"error value", TempNumber(MacroTypeError, 2042), Int(1), 2},
        {"value against a worksheet", Int(1), Worksheet(0), 2},
        {"two ranges: the last row", Range({0, 1, 0, 1}), Range({0, 2, 0, 1}), -1},
        {"two ranges: the sheet first", Range({5, 5, 0, 0}, 1), Range({0, 0, 0, 0}, 0), 1},
        {"two equal ranges", Range({0, 1, 0, 1}), Range({0, 1, 0, 1}), 0},
        {"two worksheets", Worksheet(0), Worksheet(1), -1},
    };
    for (const Row& r : rows) {
        context->pendingError = 0;
        i32 c = 99;
        EXPECT_EQ(CompareMacroValues(context, r.left, r.right, &c), r.result != 2 ? 1 : 0) << r.what;
        if (r.result != 2)
            EXPECT_EQ(c, r.result) << r.what;
        else
            EXPECT_EQ(context->pendingError, 13) << r.what;
    }
}

// The two letter cases must differ at first, otherwise the equality after setting the flag would
// prove nothing.
TEST_F(Conversions, OptionCompareTextIgnoresCase) {
    i32 c = 99;
    EXPECT_EQ(CompareMacroValues(context, Str(u"abc"), Str(u"ABC"), &c), 1);
    EXPECT_NE(c, 0);
    // The option belongs to the module, which the context points to, so it takes effect at the
    // next comparison with the same literals.
    module->optionFlags |= MacroOptionCompareText;
    EXPECT_EQ(CompareMacroValues(context, Str(u"abc"), Str(u"ABC"), &c), 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(CompareMacroValues(context, Str(u"abc"), Str(u"ABD"), &c), 1);
    EXPECT_EQ(c, -1);
}

} // namespace

namespace {

// Every type a value can have, through every conversion: a result or error
// 13, never a read outside the value.
TEST_F(Conversions, EveryTypeConvertsOrFails) {
    std::vector<MacroToken> types = {MacroTypeNone,    MacroTypeBoolean, MacroTypeByte,     MacroTypeCurrency,
                                     MacroTypeDate,    MacroTypeDouble,  MacroTypeEmpty,    MacroTypeError,
                                     MacroTypeInteger, MacroTypeLong,    MacroTypeLongLong, MacroTypeLongPtr,
                                     MacroTypeMissing, MacroTypeNothing, MacroTypeNull,     MacroTypeObject,
                                     MacroTypeSingle,  MacroTypeString,  MacroTypeVariant,  MacroTypeNamedArg};
    // The type keywords are joined by the class ids and then by the whole range of property kinds,
    // last one included.
    for (i32 i = 0; i < 54; ++i) types.push_back(MacroClassIds[i]);
    for (MacroToken k = FirstPropertyKind; k <= LastPropertyKind; ++k) types.push_back(k);
    for (MacroToken t : types) {
        MacroToken h = 0;
        MacroVariable* v = Temp(t, t, &h);
        // A payload that names this workbook's first sheet and cell.
        Area a{0, 0, 0, 0};
        SetVariableRange(v, book, book->sheets.data[0], &a);
        if (t == MacroTypeByRefAlias) SetByRefTarget(v, nullptr);
        double x = 0;
        i32 b = 0, c = 0;
        char16_t* s = nullptr;
        MacroToken one = Int(1);
        // A conversion may succeed with any value; only a failure is examined, and it must have
        // set error 13. The error is cleared each time so that one conversion cannot cover for the
        // next.
        auto check = [&](i32 ok, const char* what) {
            if (!ok) {
                EXPECT_EQ(context->pendingError, 13) << what << " " << std::hex << t;
            }
            context->pendingError = 0;
        };
        check(MacroValueToDouble(context, h, &x), "double");
        check(MacroValueToBool(context, h, &b), "bool");
        check(MacroValueToString(context, h, &s), "string");
        FreeBlock(&s);
        check(MacroValueToColumn(context, h, &c), "column");
        check(CompareMacroValues(context, h, one, &c), "compare");
        CellValue value{};
        // Nothing is expected of the value read or of the error, which is dropped below; the call
        // only has to get through every type.
        ReadPropertyRef(context, v, &value);
        ClearValue(&value);
        context->pendingError = 0;
        // Leave nothing owned behind the fake payload.
        for (uintptr_t& w : v->words) w = 0;
        v->currentType = MacroTypeNone;
    }
}

} // namespace
