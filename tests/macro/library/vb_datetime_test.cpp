// The date and time built-ins and the Format family called as the
// interpreter calls them: argument handles and the count marker on the
// evaluation stack, the result a typed temporary on top.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "foundation/dates.h"
#include "foundation/locale.h"
#include "macro/runtime/args.h"
#include "macro/library/builtins.h"
#include "macro/language/records.h"
#include "macro/library/vb_format.h"
#include "macro/language/vocab.h"
#include "platform/timeclock.h"

namespace {

// The position in the sorted keyword table, found without regard to case, is the payload of a
// keyword token. The constants below call this during static initialization, so it can't use
// anything a fixture sets up.
MacroToken KeywordWord(const char16_t* name) {
    return MakeMacroToken(TokKeyword, u32(FindSortedStringNoCase(MacroKeywordTable, MacroKeywordCount, name)));
}

// Keyword words of the callers of the paired handlers.
const MacroToken kFormatWord = KeywordWord(u"Format");
// The word tells a paired handler which spelling called it. VbFormat leaves a temporary declared
// Variant for the plain form and String for the dollar form, and VbTime gives a date for one and
// text for the other.
const MacroToken kFormatDollarWord = KeywordWord(u"Format$");
const MacroToken kTimeWord = KeywordWord(u"Time");
const MacroToken kTimeDollarWord = KeywordWord(u"Time$");

// Each test gets a fresh module and context. The module holds the interned literals that argument
// tokens point to, the context holds the stack, the pending error and the temporaries in which
// results come back. Tokens made by one test mean nothing in another.
class MacroCallTest : public ::testing::Test {
  protected:
    MacroModule* module = nullptr;
    MacroContext* context = nullptr;

    void SetUp() override {
        // Expected texts such as "1,234.50" and "February" depend on the English locale, so it is
        // set before anything runs and set again on the way out.
        SetEnglishLocaleDefaults();
        module = NewMacroModule();
        context = NewMacroContext();
        context->module = module;
    }
    // The context goes first because it points to the module. Releasing the clock and the offset
    // here undoes the pins of ClockAtNoon even when one of its checks fails.
    void TearDown() override {
        FreeMacroContext(&context);
        FreeMacroModule(&module);
        PlatformReleaseClock();
        PlatformReleaseLocalTimeOffset();
        SetEnglishLocaleDefaults();
    }

    // The number is interned in the module and the token carries only its index, so the token is
    // good only with this module.
    MacroToken Num(double x) { return MakeMacroToken(TokDouble, u32(MacroInternDouble(module, x))); }
    MacroToken Int(i32 v) { return MakeMacroToken(TokInteger, u32(MacroInternInteger(module, v))); }
    MacroToken Text(const char16_t* t) { return MakeMacroToken(TokString, u32(MacroInternString(module, t))); }
    // Marks an argument left out between others. It still takes a stack slot and counts in the
    // marker, unlike trailing arguments that are simply not passed.
    static constexpr MacroToken Missing = MacroTypeMissing;

    // Clears the error and the stack first, so a result or failure of the previous call can't be
    // taken for one of this call. The count marker goes last: three arguments a, b, c leave a, b,
    // c, count 3. The temporaries are left alone, so a token to an older one can still be passed.
    void Push(std::initializer_list<MacroToken> args) {
        context->pendingError = 0;
        MacroTokenArrayClear(&context->stack, 0);
        for (MacroToken a : args) MacroTokenArrayAppend(&context->stack, a);
        MacroTokenArrayAppend(&context->stack, MacroArgCountWord(u32(args.size())));
    }
    template <class F> void Call(F handler, std::initializer_list<MacroToken> args) {
        Push(args);
        handler(context);
    }
    // For handlers that serve two keywords and need the calling word to choose the kind of result.
    template <class F> void CallPair(F handler, MacroToken word, std::initializer_list<MacroToken> args) {
        Push(args);
        handler(context, word);
    }

    // The temporary on top of the stack, or null when nothing was pushed.
    const MacroVariable* Result() {
        // An empty stack is a normal outcome here: ExpectError relies on null for it.
        if (context->stack.count == 0) return nullptr;
        const MacroToken top = context->stack.data[context->stack.count - 1];
        if (MacroTokenClassOf(top) != TokTempVar) return nullptr;
        // The low 16 bits of a temporary's token are its index in the context's temporaries. The
        // context owns the variable, so callers must not free it or keep it past the test.
        return context->temporaries.data[top & 0xFFFF];
    }
    // Reads the eight scalar bytes whatever the type says, which lets it serve both Date and
    // Double results. Tests that care about the type check currentType themselves. EXPECT is used
    // because gtest's ASSERT macros can't stand in a function that returns a value.
    double DoubleResult() {
        const MacroVariable* v = Result();
        EXPECT_NE(v, nullptr);
        double x = 0;
        if (v != nullptr) memcpy(&x, v->scalar, 8);
        return x;
    }
    // An Integer fills just two bytes of the scalar, so two are copied and then widened. The type
    // is checked too, since a Long with a small value could otherwise pass.
    i32 IntegerResult() {
        const MacroVariable* v = Result();
        EXPECT_NE(v, nullptr);
        i16 x = 0;
        if (v != nullptr) memcpy(&x, v->scalar, 2);
        EXPECT_EQ(v != nullptr ? v->currentType : 0, MacroTypeInteger);
        return x;
    }
    // Copies four bytes and leaves the type to the caller; DateDiffIntervals checks for Long after
    // each row.
    i32 LongResult() {
        const MacroVariable* v = Result();
        EXPECT_NE(v, nullptr);
        i32 x = 0;
        if (v != nullptr) memcpy(&x, v->scalar, 4);
        return x;
    }
    // The third word of a string variable holds a pointer to zero-ended UTF-16 text, and a null
    // pointer reads as empty. Characters outside ASCII become a question mark, so this suits only
    // expected texts in plain ASCII.
    std::string TextResult() {
        const MacroVariable* v = Result();
        EXPECT_NE(v, nullptr);
        if (v == nullptr) return "(none)";
        EXPECT_EQ(v->currentType, MacroTypeString);
        const char16_t* t = reinterpret_cast<const char16_t*>(v->words[2]);
        std::string s;
        for (; t != nullptr && *t != 0; ++t) s += *t < 0x80 ? char(*t) : '?';
        return s;
    }
    // Nothing pushed and the error pending.
    void ExpectError(i32 number) {
        // A handler that fails must leave no temporary on top. Result is also null for another
        // kind of token, so this does not prove the stack empty.
        EXPECT_EQ(context->pendingError, number);
        EXPECT_EQ(Result(), nullptr);
    }
};

// Whole days plus the time as a fraction of a day: 6 o'clock adds 21600 / 86400 = 0.25.
double Serial(i32 y, i32 m, i32 d, i32 hh = 0, i32 mm = 0, i32 ss = 0) {
    return DateToSerial(y, m, d) + ((hh * 60 + mm) * 60 + ss) / 86400.0;
}

// Parts out of range carry over: 30 February 2024 is 1 March, month 0 is December of the year
// before, month -10 is ten months earlier still, and day 0 is the last day of the previous month.
// Years 24 and 29 become 2024 and 2029, while 30 stays the year 30. Fractions are cut off, so
// 1999.9, 12.7, 31.2 is 31 December 1999.
TEST_F(MacroCallTest, DateSerialRunsOverAndMapsShortYears) {
    struct Case {
        double y, m, d, expected;
    } cases[] = {
        {24, 2, 30, Serial(2024, 3, 1)},
        {2023, 13, 1, Serial(2024, 1, 1)},
        {2023, 15, 1, Serial(2024, 3, 1)},
        {2023, 0, 1, Serial(2022, 12, 1)},
        {2023, -10, 1, Serial(2022, 2, 1)},
        {2024, 3, 0, Serial(2024, 2, 29)},
        {29, 1, 1, Serial(2029, 1, 1)},
        {30, 1, 1, double(DateToSerial(30, 1, 1))},
        {1999.9, 12.7, 31.2, Serial(1999, 12, 31)},
    };
    for (const Case& c : cases) {
        Call(VbDateSerial, {Num(c.y), Num(c.m), Num(c.d)});
        EXPECT_EQ(DoubleResult(), c.expected) << c.y << " " << c.m << " " << c.d;
        EXPECT_EQ(Result()->currentType, MacroTypeDate);
    }
    // Guards the row for year 30: had it been read as 1930, the serial would be positive.
    EXPECT_LT(double(DateToSerial(30, 1, 1)), 0);
    Call(VbDateSerial, {Num(2024), Text(u"x"), Num(1)});
    ExpectError(13);
    // A wrong number of arguments raises 450, a text that is no number 13.
    Call(VbDateSerial, {Num(2024), Num(1)});
    ExpectError(450);
}

TEST_F(MacroCallTest, TimeSerialAddsUp) {
    Call(VbTimeSerial, {Num(13), Num(5), Num(9)});
    EXPECT_DOUBLE_EQ(DoubleResult(), (13 * 3600 + 5 * 60 + 9) / 86400.0);
    // 25 hours less 30 minutes is 24.5 hours, a serial above 1: the sum is not wrapped at
    // midnight.
    Call(VbTimeSerial, {Num(25), Num(-30), Num(0)});
    EXPECT_DOUBLE_EQ(DoubleResult(), (24.5 * 3600) / 86400.0);
}

TEST_F(MacroCallTest, DateAndTimeValuesFromText) {
    Call(VbDateValue, {Text(u"2024-03-01")});
    EXPECT_EQ(DoubleResult(), Serial(2024, 3, 1));
    // The time in the text is dropped, and so is the 0.25 of the numeric serial further down.
    Call(VbDateValue, {Text(u"3/1/2024 13:30")});
    EXPECT_EQ(DoubleResult(), Serial(2024, 3, 1));
    Call(VbDateValue, {Text(u"not a date")});
    ExpectError(13);
    Call(VbDateValue, {Num(Serial(2024, 3, 1, 6))});
    EXPECT_EQ(DoubleResult(), Serial(2024, 3, 1));

    Call(VbTimeValue, {Text(u"3/1/2024 13:30")});
    // 13:30 is 13.5 / 24 = 0.5625 with the day removed. The tolerance leaves room for rounding in
    // that fraction.
    EXPECT_NEAR(DoubleResult(), 13.5 / 24, 1e-9);
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Result()->currentType, MacroTypeDate);
    Call(VbTimeValue, {Text(u"6:15 PM")});
    EXPECT_NEAR(DoubleResult(), 18.25 / 24, 1e-9);
    Call(VbTimeValue, {Text(u"later")});
    ExpectError(13);
}

TEST_F(MacroCallTest, TakingSerialsApart) {
    // 15 July 2024 is a Monday, hence weekday 2 with Sunday as 1. Most times of day have no exact
    // binary fraction, so plain truncation could turn 9 seconds into 8.
    const double x = Serial(2024, 7, 15, 13, 5, 9);
    struct Case {
        void (*handler)(MacroContext*);
        i32 expected;
    } cases[] = {
        {VbYear, 2024}, {VbMonth, 7}, {VbDay, 15}, {VbHour, 13}, {VbMinute, 5}, {VbSecond, 9}, {VbWeekday, 2},
    };
    for (const Case& c : cases) {
        Call(c.handler, {Num(x)});
        EXPECT_EQ(IntegerResult(), c.expected);
    }
    // A Sunday is 1 whatever FirstDayOfWeek says.
    Call(VbWeekday, {Num(Serial(2024, 7, 14)), Num(2)});
    EXPECT_EQ(IntegerResult(), 1);
    Call(VbYear, {Text(u"abc")});
    ExpectError(13);
}

TEST_F(MacroCallTest, DatePartIntervals) {
    // A firstDay of 0 in a row stands for Num(2), which the loop puts in. Day of year counts from
    // 0 here: 1 January gives 0 and 1 February 31. 1 January 2024 is a Monday, so with weeks from
    // Sunday the 7th already opens week 2. Interval names match in either case.
    struct Case {
        const char16_t* interval;
        double date;
        MacroToken firstDay;
        i32 expected;
    } cases[] = {
        {u"y", Serial(2024, 1, 1), Missing, 0},
        {u"Y", Serial(2024, 2, 1), Missing, 31},
        {u"q", Serial(2024, 7, 15), Missing, 3},
        {u"ww", Serial(2024, 1, 1), Missing, 1},
        {u"ww", Serial(2024, 1, 7), Missing, 2},
        {u"WW", Serial(2024, 1, 7), 0, 1},
        {u"w", Serial(2024, 7, 14), Missing, 1},
        {u"yyyy", Serial(2024, 7, 14), Missing, 2024},
        {u"m", Serial(2024, 7, 14), Missing, 7},
        {u"d", Serial(2024, 7, 14), Missing, 14},
        {u"h", Serial(2024, 7, 14, 22, 7, 3), Missing, 22},
        {u"n", Serial(2024, 7, 14, 22, 7, 3), Missing, 7},
        {u"s", Serial(2024, 7, 14, 22, 7, 3), Missing, 3},
    };
    for (const Case& c : cases) {
        // A week that begins on Monday (2) puts Sunday 7 January 2024 in week 1.
        const MacroToken firstDay = c.firstDay == 0 ? Num(2) : c.firstDay;
        Call(VbDatePart, {Text(c.interval), Num(c.date), firstDay});
        EXPECT_EQ(IntegerResult(), c.expected) << std::u16string(c.interval).size();
    }
    // The first day may be left off the call altogether; the error comes from the unknown
    // interval, and an empty one fails alike.
    Call(VbDatePart, {Text(u"x"), Num(1)});
    ExpectError(5);
    Call(VbDatePart, {Text(u""), Num(1)});
    ExpectError(5);
}

TEST_F(MacroCallTest, DateAddKeepsTheDayAcrossMonths) {
    // Months and years keep the day number and let it run over: 31 January 2023 plus a month is
    // "31 February", three days past the 28th, so 3 March. 29 February plus a year becomes 1
    // March. The count is cut toward zero, so -1.9 days is -1. Both "y" and "w" add single days;
    // only "ww" adds sevens.
    struct Case {
        const char16_t* interval;
        double n;
        double date;
        double expected;
    } cases[] = {
        {u"m", 1, Serial(2023, 1, 31), Serial(2023, 3, 3)},
        {u"m", 1, Serial(2024, 1, 31), Serial(2024, 3, 2)},
        {u"yyyy", 1, Serial(2024, 2, 29), Serial(2025, 3, 1)},
        {u"h", 25, Serial(2024, 5, 5), Serial(2024, 5, 6, 1)},
        {u"d", -1.9, Serial(2024, 3, 1), Serial(2024, 2, 29)},
        {u"ww", 2, Serial(2024, 3, 1), Serial(2024, 3, 15)},
        {u"q", -1, Serial(2024, 5, 31), Serial(2024, 3, 2)},
        {u"m", -14, Serial(2024, 3, 15), Serial(2023, 1, 15)},
        {u"n", 90, Serial(2024, 3, 1, 23), Serial(2024, 3, 2, 0, 30)},
        {u"s", -1, Serial(2024, 3, 1), Serial(2024, 2, 29, 23, 59, 59)},
        {u"y", 1, Serial(2024, 12, 31), Serial(2025, 1, 1)},
        {u"w", 1, Serial(2024, 12, 31), Serial(2025, 1, 1)},
    };
    for (const Case& c : cases) {
        Call(VbDateAdd, {Text(c.interval), Num(c.n), Num(c.date)});
        // 1e-9 of a day is under a tenth of a millisecond, tight enough to catch a result that is
        // one second off.
        EXPECT_NEAR(DoubleResult(), c.expected, 1e-9) << c.n;
    }
    Call(VbDateAdd, {Text(u"mm"), Num(1), Num(1)});
    ExpectError(5);
    // Far outside the calendar: a serial, not a crash.
    Call(VbDateAdd, {Text(u"yyyy"), Num(1e300), Num(1)});
    // Only the absence of an error is checked, not the serial that comes back.
    EXPECT_EQ(context->pendingError, 0);
    Call(VbDateAdd, {Text(u"d"), Num(-1e300), Num(1)});
    EXPECT_EQ(context->pendingError, 0);
}

TEST_F(MacroCallTest, DateDiffIntervals) {
    // "d" compares whole days, so 1.9 to 2.1 is 1 although only 0.2 of a day passes. Hours and
    // minutes come from the elapsed time: 0.2 * 24 = 4.8, cut to 4. "m" and "yyyy" count calendar
    // steps, so one day over New Year is a year. "w" and "ww" count full sevens: 13 days give 1,
    // and -13 give -1.
    struct Case {
        const char16_t* interval;
        double a, b;
        i32 expected;
    } cases[] = {
        {u"d", 1.9, 2.1, 1},
        {u"h", 1.9, 2.1, 4},
        {u"n", 1.9, 2.1, 288},
        {u"s", 0, 0.5, 43200},
        {u"m", Serial(2024, 1, 31), Serial(2024, 2, 1), 1},
        {u"yyyy", Serial(2023, 12, 31), Serial(2024, 1, 1), 1},
        {u"w", 100, 113, 1},
        {u"ww", 113, 100, -1},
        {u"q", 100, 279, 1},
        {u"y", 100, 90, -10},
    };
    for (const Case& c : cases) {
        Call(VbDateDiff, {Text(c.interval), Num(c.a), Num(c.b)});
        EXPECT_EQ(LongResult(), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(Result()->currentType, MacroTypeLong);
    }
    // The optional fifth argument is checked even for "d".
    Call(VbDateDiff, {Text(u"d"), Num(1), Num(2), Num(1), Text(u"x")});
    ExpectError(13);
    Call(VbDateDiff, {Text(u"z"), Num(1), Num(2)});
    ExpectError(5);
}

TEST_F(MacroCallTest, MonthAndWeekdayNames) {
    Call(VbMonthName, {Num(2)});
    EXPECT_EQ(TextResult(), "February");
    // 12.9 is cut to 12, and a nonzero second argument asks for the short name. Numbers outside 1
    // to 12 raise 5.
    Call(VbMonthName, {Num(12.9), Int(-1)});
    EXPECT_EQ(TextResult(), "Dec");
    Call(VbMonthName, {Num(13)});
    ExpectError(5);
    Call(VbMonthName, {Num(0)});
    ExpectError(5);

    // The number counts from the given first day: day 1 of a week that begins on Monday (2) is
    // Monday, but Sunday when it begins on 1.
    Call(VbWeekdayName, {Num(1), Missing, Num(2)});
    EXPECT_EQ(TextResult(), "Monday");
    Call(VbWeekdayName, {Num(1), Missing, Num(1)});
    EXPECT_EQ(TextResult(), "Sunday");
    Call(VbWeekdayName, {Num(7), Int(1), Num(1)});
    EXPECT_EQ(TextResult(), "Sat");
    // The U.S. locale's week begins on Sunday.
    Call(VbWeekdayName, {Num(1)});
    EXPECT_EQ(TextResult(), "Sunday");
    Call(VbWeekdayName, {Num(8)});
    ExpectError(5);
}

TEST_F(MacroCallTest, ClockAtNoon) {
    // With the offset pinned to 0, local time equals the pinned UTC time, so the expected values
    // don't depend on the machine's time zone.
    PlatformPinLocalTimeOffset(0);
    PlatformPinClockUtc(2024, 3, 1, 12, 0, 0);
    Call(VbTimer, {});
    EXPECT_EQ(Result()->currentType, MacroTypeSingle);
    float seconds = 0;
    memcpy(&seconds, Result()->scalar, 4);
    // Twelve hours are 43200 seconds, a whole number a Single holds exactly, so equality is fair.
    EXPECT_EQ(seconds, 43200.0f);
    Call(VbNow, {});
    const double now = DoubleResult();
    EXPECT_EQ(now, Serial(2024, 3, 1, 12));
    CallPair(VbTime, kTimeWord, {});
    // Plain Time carries the day as well and equals Now; the dollar form below gives the clock
    // time alone.
    EXPECT_EQ(DoubleResult(), now);
    EXPECT_EQ(Result()->currentType, MacroTypeDate);
    CallPair(VbTime, kTimeDollarWord, {});
    EXPECT_EQ(TextResult(), "12:00:00");
    Call(VbDate, {});
    EXPECT_EQ(DoubleResult(), Serial(2024, 3, 1));
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    Call(VbDateStr, {});
    EXPECT_EQ(TextResult(), "03-01-2024");
    Call(VbNow, {Num(1)});
    ExpectError(450);
}

TEST_F(MacroCallTest, FormatOfNumbersAndTexts) {
    CallPair(VbFormat, kFormatWord, {Num(1234.5), Text(u"Standard")});
    EXPECT_EQ(TextResult(), "1,234.50");
    EXPECT_EQ(Result()->declaredType, MacroTypeVariant);
    // Any number but zero is "Yes", and the format's name matches in either case.
    CallPair(VbFormat, kFormatDollarWord, {Num(5), Text(u"yes/no")});
    EXPECT_EQ(TextResult(), "Yes");
    EXPECT_EQ(Result()->declaredType, MacroTypeString);
    CallPair(VbFormat, kFormatWord, {Num(0.5)});
    EXPECT_EQ(TextResult(), "0.5");
    CallPair(VbFormat, kFormatWord, {Int(-5), Text(u"0;(0)")});
    EXPECT_EQ(TextResult(), "-(5)");
    CallPair(VbFormat, kFormatWord, {Text(u"abc")});
    EXPECT_EQ(TextResult(), "abc");
    // A text that is no number gives an empty text under a number format, not an error.
    CallPair(VbFormat, kFormatWord, {Text(u"abc"), Text(u"0.00")});
    EXPECT_EQ(TextResult(), "");
    CallPair(VbFormat, kFormatWord, {Num(Serial(2024, 2, 3)), Text(u"dd/mm/yyyy")});
    EXPECT_EQ(TextResult(), "03/02/2024");
    CallPair(VbFormat, kFormatWord, {Missing});
    ExpectError(13);
    // A Boolean is no number here.
    PushBoolean(context, MacroTypeBoolean, 1);
    // Popping yields the token while the temporary stays in the context, so the token is still
    // good after Push clears the stack.
    const MacroToken flag = MacroTokenArrayPop(&context->stack);
    CallPair(VbFormat, kFormatWord, {flag, Text(u"0")});
    ExpectError(13);
    // Five arguments are one more than Format accepts.
    CallPair(VbFormat, kFormatWord, {Num(1), Num(2), Num(3), Num(4), Num(5)});
    ExpectError(450);
}

TEST_F(MacroCallTest, KeywordTableReachesTheHandlers) {
    // The lists inside each row live as long as the array, since aggregate initialization extends
    // their storage. A Case copied out of this scope would point to dead storage.
    struct Case {
        const char16_t* keyword;
        std::initializer_list<MacroToken> args;
        const char* text;
    } cases[] = {
        {u"Format$", {Num(0.125), Text(u"Percent")}, "12.50%"},
        {u"MonthName", {Num(3)}, "March"},
        {u"FormatNumber", {Num(-2), Num(1)}, "-2.0"},
        {u"FormatDateTime", {Num(0.75), Num(4)}, "18:00"},
    };
    for (const Case& c : cases) {
        Push(c.args);
        // 1 means the keyword was handled. Going through the table checks that each word is tied
        // to the right handler, which the direct calls elsewhere can't show.
        EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(c.keyword)), 1);
        EXPECT_EQ(TextResult(), c.text);
    }
    Push({Num(Serial(2024, 7, 15))});
    EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(u"Year")), 1);
    EXPECT_EQ(IntegerResult(), 2024);
    // Now without parentheses has no count marker.
    context->pendingError = 0;
    // Push would add a marker even for no arguments, so the error and the stack are cleared by
    // hand.
    MacroTokenArrayClear(&context->stack, 0);
    EXPECT_EQ(BuiltinKeywordDispatch(context, KeywordWord(u"Now")), 1);
    EXPECT_EQ(Result()->currentType, MacroTypeDate);
}

TEST_F(MacroCallTest, FormatNumberCurrencyPercent) {
    Call(VbFormatNumber, {Num(1234.567), Num(2)});
    EXPECT_EQ(TextResult(), "1,234.57");
    // Left out, the number of digits is two.
    Call(VbFormatNumber, {Num(1234.567)});
    EXPECT_EQ(TextResult(), "1,234.57");
    // The fifth argument switches grouping off, the third the leading zero, and the fourth puts
    // negatives in parentheses.
    Call(VbFormatNumber, {Num(1234.567), Num(1), Missing, Missing, Num(0)});
    EXPECT_EQ(TextResult(), "1234.6");
    Call(VbFormatNumber, {Num(0.5), Num(2), Num(0)});
    EXPECT_EQ(TextResult(), ".50");
    // Halves round away from zero: -0.5 gives -1, and 2.5 gives 3 where rounding to even would
    // give 2. The negative digit count in the next call shows no decimals.
    Call(VbFormatNumber, {Num(-0.5), Num(0)});
    EXPECT_EQ(TextResult(), "-1");
    Call(VbFormatNumber, {Num(2.5), Num(-3)});
    EXPECT_EQ(TextResult(), "3");
    Call(VbFormatPercent, {Num(0.5), Num(0)});
    EXPECT_EQ(TextResult(), "50%");
    Call(VbFormatPercent, {Num(-0.125), Num(1), Missing, Int(-1)});
    EXPECT_EQ(TextResult(), "(12.5%)");
    Call(VbFormatCurrency, {Num(-3), Missing, Missing, Int(-1)});
    EXPECT_EQ(TextResult(), "($3.00)");
    Call(VbFormatCurrency, {Num(-3), Missing, Missing, Int(0)});
    EXPECT_EQ(TextResult(), "-$3.00");
    // 1e20 is beyond a 64-bit integer, so digits made by way of one would come out wrong.
    Call(VbFormatNumber, {Num(1e20), Num(2)});
    EXPECT_EQ(TextResult(), "100,000,000,000,000,000,000.00");
    Call(VbFormatNumber, {Text(u"x")});
    ExpectError(13);
}

TEST_F(MacroCallTest, FormatDateTimeNamedFormats) {
    const double x = Serial(2024, 2, 3, 13, 5, 9);
    Call(VbFormatDateTime, {Num(x), Num(4)});
    EXPECT_EQ(TextResult(), "13:05");
    Call(VbFormatDateTime, {Num(x), Num(1)});
    EXPECT_EQ(TextResult(), "Saturday, February 3, 2024");
    Call(VbFormatDateTime, {Num(0.5)});
    // The default format is checked only for giving some text.
    EXPECT_FALSE(TextResult().empty());
    // A format number out of range raises 13 here, not 5 as in MonthName.
    Call(VbFormatDateTime, {Num(x), Num(5)});
    ExpectError(13);
    Call(VbFormatDateTime, {Num(x), Num(-1)});
    ExpectError(13);
}

} // namespace
