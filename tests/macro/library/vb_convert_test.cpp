/*
 * Covers the built-ins that convert, test, describe and choose values. A case passes tokens to
 * Run, checks the returned error number, then reads the variable left as the result. Two types
 * matter in that variable: declaredType, what it may hold, and currentType, what it holds now.
 * Many cases turn on whether the argument is a literal token, as from Int or Str, or a variable,
 * as from Local and its relatives, because the two are often treated differently. A result's
 * handle can be kept and passed to later calls.
 */
#include "tests/macro/library/vb_fixture.h"

namespace {

using VbConvert = VbFixture;

// Fractions are cut toward zero and values too large for the type wrap without an error. CInt of
// 40000 gives 40000 - 65536 = -25536, and CByte of 300 gives 300 - 256 = 44. CBool tests the value
// before any truncation, so 0.5 is true (-1). CCur drops the fraction as well.
TEST_F(VbConvert, NumericConversionsTruncateAndNarrow) {
    ExpectNumberCases({
        {u"CInt", 40000, MacroTypeInteger, -25536},
        {u"CInt", -2.5, MacroTypeInteger, -2},
        {u"CInt", 2.7, MacroTypeInteger, 2},
        {u"CByte", 300, MacroTypeByte, 44},
        {u"CLng", -2.9, MacroTypeLong, -2},
        {u"CLngPtr", 7.9, MacroTypeLongPtr, 7},
        {u"CLngLng", 5e12, MacroTypeLongLong, 5e12},
        {u"CCur", 12.9, MacroTypeCurrency, 12},
        {u"CDbl", 1.25, MacroTypeDouble, 1.25},
        {u"CSng", 0.5, MacroTypeSingle, 0.5},
        {u"CBool", 0.5, MacroTypeBoolean, -1},
        {u"CBool", 0, MacroTypeBoolean, 0},
        {u"CVErr", 7.5, MacroTypeError, 7},
    });
    EXPECT_EQ(Run(u"CVErr", {Int(7)}), 0);
    // The value is an Error, but the variable that holds it is declared Variant.
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
}

TEST_F(VbConvert, TextsConvertOnlyWhenTheyAreNumbers) {
    // A text counts only if it reads as a number. "5" is non-zero and so true, while the word
    // "True" is a type mismatch.
    EXPECT_EQ(Run(u"CBool", {Str(u"5")}), 0);
    EXPECT_EQ(Number(), -1);
    EXPECT_EQ(Run(u"CBool", {Str(u"True")}), 13);
    EXPECT_EQ(Run(u"CInt", {Str(u"abc")}), 13);
    EXPECT_EQ(context->stack.count, 0);
    EXPECT_EQ(Run(u"CInt", {Int(1), Int(2)}), 450);
}

TEST_F(VbConvert, CStrOfAnErrorVariable) {
    ASSERT_EQ(Run(u"CVErr", {Int(7)}), 0);
    // The handle outlives the call that made it, which lets CStr take the error variable as its
    // argument.
    MacroToken error = ResultHandle();
    EXPECT_EQ(Run(u"CStr", {error}), 0);
    EXPECT_EQ(Text(), u"Error 7");
    EXPECT_EQ(Run(u"CStr", {Int(12)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeString);
    EXPECT_EQ(Text(), u"12");
}

TEST_F(VbConvert, CDateReadsNumbersAndDateTexts) {
    // The fraction is the time of day and is kept, so 45000.5 is noon.
    EXPECT_EQ(Run(u"CDate", {Dbl(45000.5)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeDate);
    EXPECT_EQ(Result()->currentType, MacroTypeDate);
    EXPECT_EQ(Number(), 45000.5);
    // Same conversion as CDate, but the result is declared Variant instead of Date.
    EXPECT_EQ(Run(u"CVDate", {Int(2)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Result()->currentType, MacroTypeDate);
    EXPECT_EQ(Run(u"CDate", {Str(u"2024-03-01")}), 0);
    // Dates are day counts: 2024-01-01 is 45292, and 31 + 29 days later comes 45352.
    EXPECT_EQ(Number(), 45352);
    EXPECT_EQ(Run(u"CDate", {Str(u"not a date")}), 13);
    // A Boolean variable is refused, although it holds a number.
    EXPECT_EQ(Run(u"CDate", {Local(MacroTypeBoolean, MacroTypeBoolean)}), 13);
}

TEST_F(VbConvert, CVarCopiesVariablesAndWrapsLiterals) {
    // A variable's current type survives the copy, so Integer stays Integer. A literal number has
    // no such type and becomes a Double, and a missing argument becomes Empty.
    EXPECT_EQ(Run(u"CVar", {LocalInteger(3)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Result()->currentType, MacroTypeInteger);
    EXPECT_EQ(Number(), 3);
    EXPECT_EQ(Run(u"CVar", {Int(3)}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeDouble);
    EXPECT_EQ(Run(u"CVar", {Str(u"t")}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Text(), u"t");
    EXPECT_EQ(Run(u"CVar", {Missing}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeEmpty);
}

// Only a variable gets the leading space that stands for a plus sign: LocalInteger(5) gives " 5"
// but the literal 5 gives "5". A negative variable has its minus sign in that place.
TEST_F(VbConvert, StrLeavesRoomForTheSignOfAVariable) {
    struct Case {
        MacroToken argument;
        const char16_t* text;
    } cases[] = {
        {Int(5), u"5"},
        {LocalInteger(5), u" 5"},
        {LocalInteger(-5), u"-5"},
        {Dbl(0.5), u"0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(u"Str", {c.argument}), 0);
        EXPECT_EQ(Text(), c.text);
    }
    EXPECT_EQ(Run(u"Str$", {Int(5)}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeString);
}

// A negative number is shown in the narrowest of 16, 32 or 64 bits that takes it. The 16-bit range
// ends at -32767, so -32767 is "8001" but -32768 is already "FFFF8000". -3e9 does not fit in 32
// bits and gets 16 digits. Oct follows the same widths: -1 has six octal digits and -40000 has
// eleven.
TEST_F(VbConvert, HexAndOctShowNegativesInTheirWidth) {
    struct Case {
        const char16_t* keyword;
        double x;
        const char16_t* text;
    } cases[] = {
        {u"Hex", 255, u"FF"},
        {u"Hex", 0, u"0"},
        {u"Hex", -1, u"FFFF"},
        {u"Hex", -32767, u"8001"},
        {u"Hex", -32768, u"FFFF8000"},
        {u"Hex", -40000, u"FFFF63C0"},
        {u"Hex", -3e9, u"FFFFFFFF4D2FA200"},
        {u"Hex", 255.9, u"FF"},
        {u"Oct", 8, u"10"},
        {u"Oct", -1, u"177777"},
        {u"Oct$", -40000, u"37777661700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(Run(c.keyword, {Dbl(c.x)}), 0);
        EXPECT_EQ(Text(), c.text);
    }
}

// White space between digits is skipped, so "1 2 3" is 123 and tabs and line breaks do not end the
// number. Any other character does, including a second point, which makes "1.2.3" 1.2. A minus
// sign is such a character too, so "-5" stops at once and gives 0.
TEST_F(VbConvert, ValScansDigitsAndOnePoint) {
    struct Case {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"12.5abc", 12.5}, {u"1 2 3", 123}, {u"-5", 0}, {u"1.2.3", 1.2}, {u"\t7\n8", 78}, {u"", 0}, {u".5", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(Run(u"Val", {Str(c.text)}), 0);
        EXPECT_EQ(Result()->currentType, MacroTypeDouble);
        EXPECT_DOUBLE_EQ(Number(), c.value);
    }
}

TEST_F(VbConvert, TypeTests) {
    MacroToken array = LocalArray({N(1)});
    MacroToken empty = Local(MacroTypeVariant, MacroTypeEmpty);
    MacroToken null = Local(MacroTypeVariant, MacroTypeNull);
    MacroToken date = Local(MacroTypeDate, MacroTypeDate);
    // Declared as an object class but holding Nothing: IsObject still answers true, so it goes by
    // the declared type here.
    MacroToken range = Local(MacroClassRange, MacroTypeNothing);
    // expected is 1 or 0 for readability. The check below turns 1 into -1, the stored form of
    // True. A bare number is not a date, even 45000, whereas a text or a Date variable can be.
    struct Case {
        const char16_t* keyword;
        MacroToken argument;
        i32 expected;
    } cases[] = {
        {u"IsArray", array, 1},
        {u"IsArray", empty, 0},
        {u"IsEmpty", empty, 1},
        {u"IsEmpty", null, 0},
        {u"IsEmpty", Int(0), 0},
        {u"IsNull", null, 1},
        {u"IsNull", empty, 0},
        {u"IsMissing", Missing, 1},
        {u"IsMissing", Local(MacroTypeVariant, MacroTypeMissing), 1},
        {u"IsMissing", Int(0), 0},
        {u"IsNumeric", Str(u"12"), 1},
        {u"IsNumeric", Str(u"abc"), 0},
        {u"IsNumeric", LocalDouble(2), 1},
        {u"IsDate", Str(u"2024-03-01"), 1},
        {u"IsDate", Str(u"10:30"), 1},
        {u"IsDate", Str(u"abc"), 0},
        {u"IsDate", LocalString(u"2024-03-01"), 1},
        {u"IsDate", date, 1},
        {u"IsDate", Dbl(45000), 0},
        {u"IsObject", range, 1},
        {u"IsObject", empty, 0},
        {u"IsObject", Local(MacroTypeObject, MacroTypeNothing), 1},
        {u"IsError", Str(u"x"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.keyword));
        EXPECT_EQ(Run(c.keyword, {c.argument}), 0);
        EXPECT_EQ(Result()->currentType, MacroTypeBoolean);
        EXPECT_EQ(Number(), c.expected ? -1 : 0);
    }
    // A literal can be no array, yet this is an error and not False. IsError likewise raises 13
    // for a Null variable, while a text gives False.
    EXPECT_EQ(Run(u"IsArray", {Int(1)}), 13);
    EXPECT_EQ(Run(u"IsError", {Local(MacroTypeVariant, MacroTypeNull)}), 13);
    EXPECT_EQ(Run(u"CVErr", {Int(2042)}), 0);
    EXPECT_EQ(Run(u"IsError", {ResultHandle()}), 0);
    EXPECT_EQ(Number(), -1);
}

TEST_F(VbConvert, TypeNameAndVarType) {
    EXPECT_EQ(Run(u"TypeName", {LocalInteger(1)}), 0);
    EXPECT_EQ(Text(), u"Integer");
    // With an object class as declared type the name comes from the declaration, even when the
    // variable holds Nothing. A Variant holding Nothing is named "Nothing" in the table below.
    EXPECT_EQ(Run(u"TypeName", {Local(MacroClassRange, MacroTypeNothing)}), 0);
    EXPECT_EQ(Text(), u"Range");
    EXPECT_EQ(Run(u"TypeName", {Local(MacroTypeVariant, MacroTypeEmpty)}), 0);
    EXPECT_EQ(Text(), u"Empty");
    EXPECT_EQ(Run(u"TypeName", {LocalArray({N(1)})}), 0);
    EXPECT_EQ(Text(), u"Variant()");
    EXPECT_EQ(Run(u"TypeName", {Int(1)}), 13);
    struct Named {
        MacroToken declared, current;
        const char16_t* name;
    } named[] = {
        {MacroTypeVariant, MacroTypeNull, u"Null"},
        {MacroTypeVariant, MacroTypeNothing, u"Nothing"},
        {MacroTypeVariant, MacroTypeError, u"Error"},
        {MacroTypeVariant, MacroTypeDate, u"Date"},
        {MacroTypeCurrency, MacroTypeCurrency, u"Currency"},
        {MacroTypeByte, MacroTypeByte, u"Byte"},
        {MacroTypeString, MacroTypeString, u"String"},
        {MacroTypeBoolean, MacroTypeBoolean, u"Boolean"},
        {MacroTypeVariant, MacroClassWorksheets, u"Worksheets"},
    };
    for (const Named& n : named) {
        EXPECT_EQ(Run(u"TypeName", {Local(n.declared, n.current)}), 0);
        EXPECT_EQ(Text(), n.name);
    }
    // A Variant with no type at all has no name to give, which is different from Empty.
    EXPECT_EQ(Run(u"TypeName", {Local(MacroTypeVariant, MacroTypeNone)}), 13);

    struct Case {
        MacroToken argument;
        i32 code;
    } cases[] = {
        {Int(40000), 3},
        {Int(3), 2},
        {Int(-32767), 2},
        {Int(-32768), 3},
        {Int(INT32_MIN), 5},
        {Dbl(1.5), 5},
        {Str(u"a"), 8},
        {Missing, 0},
        {LocalInteger(1), 2},
        {LocalString(u"a"), 8},
        {Local(MacroTypeVariant, MacroTypeNull), 1},
        // An object; a range is typed by its value (the object-model tests).
        {Local(MacroClassWorksheet, MacroClassWorksheet), 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(u"VarType", {c.argument}), 0);
        EXPECT_EQ(Result()->currentType, MacroTypeInteger);
        EXPECT_EQ(Number(), c.code);
    }
    ASSERT_EQ(Run(u"Array", {Int(1), Int(2)}), 0);
    MacroToken array = ResultHandle();
    EXPECT_EQ(Run(u"VarType", {array}), 0);
    // The array flag 8192 plus 12 for Variant.
    EXPECT_EQ(Number(), 8204);
}

// The chosen value arrives in a Variant whatever its own type. When nothing is chosen the result
// is Null and not an error.
TEST_F(VbConvert, ChoicesPushAVariantCopy) {
    EXPECT_EQ(Run(u"IIf", {Int(1), Str(u"yes"), Str(u"no")}), 0);
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Text(), u"yes");
    EXPECT_EQ(Run(u"IIf", {Int(0), Str(u"yes"), Str(u"no")}), 0);
    EXPECT_EQ(Text(), u"no");

    // Valid indexes run from 1 to 3 here, so these fall just below, just above and well below the
    // range.
    for (i32 index : {0, 4, -1}) {
        EXPECT_EQ(Run(u"Choose", {Int(index), Str(u"a"), Str(u"b"), Str(u"c")}), 0);
        EXPECT_EQ(Result()->currentType, MacroTypeNull);
    }
    // The index is truncated, so 2.9 picks the second choice.
    EXPECT_EQ(Run(u"Choose", {Dbl(2.9), Str(u"a"), Str(u"b"), Str(u"c")}), 0);
    EXPECT_EQ(Text(), u"b");

    // Arguments are pairs of condition and value, and the value after the true condition is taken.
    EXPECT_EQ(Run(u"Switch", {Int(0), Str(u"a"), Int(1), Str(u"b")}), 0);
    EXPECT_EQ(Text(), u"b");
    EXPECT_EQ(Run(u"Switch", {Int(0), Str(u"a")}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeNull);
    // A true condition without its value.
    EXPECT_EQ(Run(u"Switch", {Int(0), Str(u"a"), Int(1)}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeNull);
    // A condition must be a number or convert to one, and the failed call leaves nothing on the
    // stack.
    EXPECT_EQ(Run(u"Switch", {Str(u"x"), Str(u"a")}), 13);
    EXPECT_EQ(context->stack.count, 0);
}

TEST_F(VbConvert, ArrayFollowsOptionBase) {
    ASSERT_EQ(Run(u"Array", {Int(1), Str(u"x"), Local(MacroTypeBoolean, MacroTypeBoolean)}), 0);
    // Points at the variable itself, so the element types and bounds can be read directly.
    MacroVariable* a = Result();
    EXPECT_EQ(a->declaredType, MacroTypeVariant);
    EXPECT_EQ(a->currentType, MacroTypeVariant);
    EXPECT_EQ(GetArrayState(a), MacroDynamicArray);
    EXPECT_EQ(a->lowerBounds.data[0], 0);
    // Three elements from lower bound 0 end at 2. Each element keeps a type of its own, and the
    // literal 1 is stored as a Double.
    EXPECT_EQ(a->upperBounds.data[0], 2);
    ASSERT_EQ(a->elements.count, 3);
    EXPECT_EQ(a->elements.data[0]->currentType, MacroTypeDouble);
    EXPECT_EQ(a->elements.data[1]->currentType, MacroTypeString);
    EXPECT_EQ(a->elements.data[2]->currentType, MacroTypeBoolean);

    // Both flags are set: one says that the module states an option base, the other that it is 1.
    // The bounds then become 1 to 3. The setting stays on for the rest of this test.
    module->optionFlags |= MacroOptionBaseGiven | MacroOptionBase1;
    ASSERT_EQ(Run(u"Array", {Int(1), Int(2), Int(3)}), 0);
    MacroToken based = ResultHandle();
    EXPECT_EQ(Run(u"LBound", {based}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeLong);
    EXPECT_EQ(Number(), 1);
    EXPECT_EQ(Run(u"UBound", {based, Int(1)}), 0);
    EXPECT_EQ(Number(), 3);
    // The dimension counts from 1 and may be left out. This array has one dimension, so 2 and 0
    // are both out of range (9), while a variable that is no array is a type mismatch (13).
    EXPECT_EQ(Run(u"UBound", {based, Int(2)}), 9);
    EXPECT_EQ(Run(u"LBound", {based, Int(0)}), 9);
    EXPECT_EQ(Run(u"UBound", {LocalInteger(1)}), 13);

    // A value no element can hold: error 13, the other elements still made.
    EXPECT_EQ(Run(u"Array", {Local(MacroTypeVariant, MacroTypeNull), Int(2)}), 13);
    // Unlike the failures that leave an empty stack, this one leaves the unfinished array as the
    // result. Its first element exists but has no type, and the second was still filled.
    MacroVariable* partial = ResolveMacroHandle(context, ResultHandle());
    ASSERT_NE(partial, nullptr);
    ASSERT_EQ(partial->elements.count, 2);
    EXPECT_EQ(partial->elements.data[0]->currentType, MacroTypeNone);
    EXPECT_EQ(partial->elements.data[1]->currentType, MacroTypeDouble);
}

// Each side is padded to one fixed width that depends on stop: four characters for 100, two for 9.
// With start 0 and interval 10, 25 falls in 20 to 29. Below start the left side is blank and the
// right is start - 1; above stop the left is stop + 1 and the right is blank. The last group is
// cut at stop, so 100 gives 100 to 100 and not 109.
TEST_F(VbConvert, PartitionAlignsBothParts) {
    struct Case {
        i32 number, start, stop, interval;
        const char16_t* text;
    } cases[] = {
        {25, 0, 100, 10, u"  20:  29"}, {-5, 0, 100, 10, u"    :  -1"},  {150, 0, 100, 10, u" 101:    "},
        {99, 0, 100, 10, u"  90:  99"}, {100, 0, 100, 10, u" 100: 100"}, {5, 1, 9, 3, u" 4: 6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(u"Partition", {Int(c.number), Int(c.start), Int(c.stop), Int(c.interval)}), 0);
        EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
        EXPECT_EQ(Text(), c.text);
    }
    // An interval of 0 would give no groups and raises 5.
    EXPECT_EQ(Run(u"Partition", {Int(5), Int(0), Int(10), Int(0)}), 5);
}

TEST_F(VbConvert, ConstantsAndCount) {
    EXPECT_EQ(Run(u"True", {}), 0);
    EXPECT_EQ(Number(), -1);
    EXPECT_EQ(Run(u"False", {}), 0);
    EXPECT_EQ(Result()->currentType, MacroTypeBoolean);
    EXPECT_EQ(Number(), 0);
    EXPECT_EQ(Run(u"Nothing", {}), 0);
    // Nothing, like Err, is returned as its own word and not in a variable.
    EXPECT_EQ(ResultHandle(), MacroTypeNothing);
    EXPECT_EQ(Run(u"Count", {LocalInteger(1)}), 13);
    // Count without any object raises 13, not the 450 that other built-ins give for a missing
    // argument.
    EXPECT_EQ(Run(u"Count", {}), 13);
}

} // namespace
