// Dates and typed texts a macro writes into cells: a Date is stored as its
// serial with the format typing that date gives, and a text that typing
// reads as a percentage, a date or a currency amount gives the same cell as
// typing it, value and number format.  Numbers, plain texts and formulas
// keep what they had.
#include <string>

#include "formula/dispatch.h"
#include "foundation/cellformat.h"
#include "foundation/numberformatlist.h"
#include "functions/bodytable.h"
#include "model/sheetgrid.h"
#include "platform/timeclock.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// The clock the cases run at: 5 March 2024, 10:30:15.
constexpr double kToday = 45356;
constexpr double kNow = kToday + (10 * 3600 + 30 * 60 + 15) / 86400.0;

class WrittenDates : public objtest::ObjectModelFixture {
  protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        RegisterFunctionBodies({FunctionBodyTable, size_t(FunctionBodyTableCount)});
        PlatformPinLocalTimeOffset(0);
        PlatformPinClockUtc(2024, 3, 5, 10, 30, 15);
        // Typed dates, a time and a plain number to copy from.
        Type(9, 0, u"3/5/2024");
        Type(10, 0, u"3/6/2024 18:00");
        Type(11, 0, u"10:30");
        Type(12, 0, u"7");
    }
    void TearDown() override {
        PlatformReleaseClock();
        PlatformReleaseLocalTimeOffset();
        ObjectModelFixture::TearDown();
    }

    // The text entered into a cell of the first sheet as the user types it.
    void Type(i32 row, i32 column, const char16_t* text) {
        const Area one{row, row, column, column};
        i32 outcome = 0;
        ASSERT_EQ(StoreCellInput(text, 0, 0, &one, nullptr, &outcome), 1) << Narrow(text);
    }
    std::string FormatText(i32 row, i32 column) {
        const Workbook* b = BookAt(0);
        const i32 index = GetCellFormatIndex(SheetGridOf(SheetAt(0, 0)), row, column);
        return Narrow(NumberFormatText(&b->numberFormats, b->cellFormats.data[index]->numberFormat));
    }
    CellValue ValueAt(i32 row, i32 column) {
        CellValue v{};
        GetCellValue(0, 0, row, column, &v);
        return v;
    }
};

// A write, the cell it fills, the number and the number format that cell
// holds afterwards, and a text whose typing gives the same cell.
struct Written {
    const char16_t* body;
    i32 row, column; // the cell checked
    double serial;
    const char* format;
    const char16_t* typed; // the same cell typed; null for none
};

TEST_F(WrittenDates, ADateOrATypedTextIsStoredAsTypingItWould) {
    const double evening = kToday + 0.75;
    const Written cases[] = {
        {u"Range(\"B2\").Value = Date", 1, 1, kToday, "m\\/d\\/yyyy", u"3/5/2024"},
        {u"Range(\"B2\").Value = Now", 1, 1, kNow, "m\\/d\\/yyyy h:mm:ss AM/PM", u"3/5/2024 10:30:15 AM"},
        {u"Range(\"B2\").Value = DateSerial(2024, 3, 5)", 1, 1, kToday, "m\\/d\\/yyyy", u"3/5/2024"},
        {u"Range(\"B2\").Value = CDate(\"March 5, 2024\")", 1, 1, kToday, "m\\/d\\/yyyy", u"3/5/2024"},
        {u"Range(\"B2\").Value = DateAdd(\"h\", 18, DateSerial(2024, 3, 5))", 1, 1, evening,
         "m\\/d\\/yyyy h:mm:ss AM/PM", u"3/5/2024 6:00:00 PM"},
        {u"Dim d As Date: d = DateSerial(2024, 3, 5): Range(\"B2\").Value = d", 1, 1, kToday, "m\\/d\\/yyyy",
         u"3/5/2024"},
        {u"Dim v: v = Now: Range(\"B2\").Value2 = v", 1, 1, kNow, "m\\/d\\/yyyy h:mm:ss AM/PM", nullptr},
        {u"Range(\"B2\").Value = TimeSerial(10, 30, 0)", 1, 1, 0.4375, "h:mm:ss AM/PM", u"10:30:00 AM"},
        {u"Range(\"B2:C3\").Value = Date", 2, 2, kToday, "m\\/d\\/yyyy", nullptr},
        {u"Range(\"B2\").Formula = Date", 1, 1, kToday, "m\\/d\\/yyyy", nullptr},
        {u"Range(\"B2\").FormulaLocal = Date", 1, 1, kToday, "m\\/d\\/yyyy", nullptr},
        {u"Range(\"B2\").FormulaR1C1 = Now", 1, 1, kNow, "m\\/d\\/yyyy h:mm:ss AM/PM", nullptr},
        {u"Range(\"B2\").FormulaR1C1Local = Date", 1, 1, kToday, "m\\/d\\/yyyy", nullptr},
        // An array of Dates, and a Variant array holding one.
        {u"Dim a(1 To 2, 1 To 1) As Date: a(1, 1) = Date: a(2, 1) = Now: Range(\"B2:B3\").Value = a", 2, 1, kNow,
         "m\\/d\\/yyyy h:mm:ss AM/PM", nullptr},
        {u"Dim a(1 To 1, 1 To 2): a(1, 1) = 1: a(1, 2) = Date: Range(\"B2:C2\").Value = a", 1, 2, kToday,
         "m\\/d\\/yyyy", nullptr},
        // Date cells copied from range to range, through both members.
        {u"Range(\"B10:B13\").Value = Range(\"A10:A13\").Value", 9, 1, kToday, "m\\/d\\/yyyy", nullptr},
        {u"Range(\"B10:B13\").Value = Range(\"A10:A13\").Value", 10, 1, kToday + 1.75, "m\\/d\\/yyyy h:mm:ss AM/PM",
         nullptr},
        {u"Range(\"B10:B13\").Value2 = Range(\"A10:A13\").Value2", 11, 1, 0.4375, "h:mm:ss AM/PM", nullptr},
        {u"Range(\"B10:B13\") = Range(\"A10:A13\")", 10, 1, kToday + 1.75, "m\\/d\\/yyyy h:mm:ss AM/PM", nullptr},
        // A name's value: the serial itself.
        {u"ActiveWorkbook.Names.Add Name:=\"D\", RefersTo:=Date: Range(\"B2\").Formula = \"=D\"", 1, 1, kToday,
         "General", nullptr},
        {u"ActiveWorkbook.Names.Add \"D\", 0: ActiveWorkbook.Names(\"D\").Value = Now: Range(\"B2\").Formula = \"=D\"",
         1, 1, kNow, "General", nullptr},
        {u"ActiveWorkbook.Names.Add \"D\", 0: ActiveWorkbook.Names(\"D\").RefersTo = Date: Range(\"B2\") = "
         u"\"=D+1\"",
         1, 1, kToday + 1, "General", nullptr},
        // Texts typing reads as a number with a format.
        {u"Range(\"B2\").Value = \"5%\"", 1, 1, 0.05, "0%", u"5%"},
        {u"Range(\"B2\").Value2 = \"12.5%\"", 1, 1, 0.125, "0.00%", u"12.5%"},
        {u"Range(\"B2\").Value = \"3/5/2024\"", 1, 1, kToday, "m\\/d\\/yyyy", u"3/5/2024"},
        {u"Range(\"B2\").Formula = \"3/5/2024 18:00\"", 1, 1, evening, "m\\/d\\/yyyy h:mm", u"3/5/2024 18:00"},
        {u"Range(\"B2\").Value = \"10:30\"", 1, 1, 0.4375, "h:mm", u"10:30"},
        {u"Range(\"B2\").Value = \"$1,234.50\"", 1, 1, 1234.5, "$#,##0.00", u"$1,234.50"},
        {u"Range(\"B2\").Value = \"1 1/2\"", 1, 1, 1.5, "# ?/?", u"1 1/2"},
        {u"Dim a(1 To 1, 1 To 1): a(1, 1) = \"5%\": Range(\"B2\").Value = a", 1, 1, 0.05, "0%", u"5%"},
        {u"Range(\"B2\").Value = Format(DateSerial(2024, 3, 5), \"m/d/yyyy\")", 1, 1, kToday, "m\\/d\\/yyyy",
         u"3/5/2024"},
        // Numbers keep the cell's format, whatever typing their text gives.
        {u"Range(\"B2\").Value = 5", 1, 1, 5, "General", u"5"},
        {u"Range(\"B2\").Value = CDbl(Date)", 1, 1, kToday, "General", nullptr},
        {u"Range(\"B2\").Value = 0.05", 1, 1, 0.05, "General", nullptr},
        {u"Range(\"B10:B13\").Value = Range(\"A10:A13\").Value", 12, 1, 7, "General", nullptr},
        {u"Range(\"B2\").NumberFormat = \"dd-mmm\": Range(\"B2\").Value = 45000", 1, 1, 45000, "dd-mmm", nullptr},
        // A currency or date format a cell has is kept, as typing keeps it.
        {u"Range(\"B2\").NumberFormat = \"dd-mmm\": Range(\"B2\").Value = Now", 1, 1, kNow, "dd-mmm", nullptr},
        {u"Range(\"B2\").NumberFormat = \"$#,##0.00\": Range(\"B2\").Value = \"5%\"", 1, 1, 0.05, "$#,##0.00", nullptr},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(Narrow(c.body));
        ASSERT_EQ(RunBody(u"Range(\"B1:Z40\").Clear: Range(\"A31\").Clear: ActiveWorkbook.Names.Add \"D\", 0").error,
                  0);
        ASSERT_EQ(RunBody(c.body).error, 0);
        CellValue v = ValueAt(c.row, c.column);
        EXPECT_EQ(v.tag, ValNumber);
        EXPECT_EQ(v.number, c.serial);
        ClearValue(&v);
        EXPECT_EQ(FormatText(c.row, c.column), c.format);
        // Formulas see a number: ISNUMBER and arithmetic on it.
        const std::u16string at = char16_t(u'A' + c.column) + Widen(std::to_string(c.row + 1));
        Put(0, 0, 25, (u"=ISNUMBER(" + at + u")").c_str());
        Put(0, 1, 25, (u"=" + at + u"+1").c_str());
        EXPECT_EQ(CellText(0, 0, 25), "TRUE");
        v = ValueAt(1, 25);
        EXPECT_EQ(v.tag, ValNumber);
        EXPECT_EQ(v.number, c.serial + 1);
        ClearValue(&v);
        if (c.typed == nullptr) continue;
        // The same text typed gives the same cell.
        Type(30, 0, c.typed);
        v = ValueAt(30, 0);
        EXPECT_EQ(v.tag, ValNumber) << Narrow(c.typed);
        EXPECT_EQ(v.number, c.serial) << Narrow(c.typed);
        ClearValue(&v);
        EXPECT_EQ(FormatText(30, 0), c.format) << Narrow(c.typed);
    }
}

// What stays a text: a text typing keeps as text, a date typing reads as
// one (before 1900), a date or a typed form written into a cell formatted
// as text.
TEST_F(WrittenDates, TextsTypingKeepsStayTexts) {
    const struct {
        const char16_t* body;
        const char* text;
        const char* format;
    } cases[] = {
        {u"Range(\"B2\").Value = \"abc\"", "abc", "General"},
        {u"Range(\"B2\").Value = \"5%x\"", "5%x", "General"},
        {u"Range(\"B2\").Value = DateSerial(1850, 1, 1)", "1/1/1850", "General"},
        {u"Range(\"B2\").NumberFormat = \"@\": Range(\"B2\").Value = DateSerial(2024, 3, 5)", "3/5/2024", "@"},
        {u"Range(\"B2\").NumberFormat = \"@\": Range(\"B2\").Value = \"5%\"", "5%", "@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.body));
        ASSERT_EQ(RunBody(u"Range(\"B1:Z40\").Clear").error, 0);
        ASSERT_EQ(RunBody(c.body).error, 0);
        CellValue v = ValueAt(1, 1);
        EXPECT_EQ(v.tag, ValString);
        ClearValue(&v);
        EXPECT_EQ(CellText(0, 1, 1), c.text);
        EXPECT_EQ(FormatText(1, 1), c.format);
    }
}

// A date written and read back is the same date, to its last bit.
TEST_F(WrittenDates, ADateReadsBackAsTheSameDate) {
    const MacroCase cases[] = {
        {u"Dim d As Date: d = Now: Range(\"B2\").Value = d: s = (Range(\"B2\").Value = d) & "
         u"(CDate(Range(\"B2\").Value) = d) & Format(Range(\"B2\").Value, \"yyyy-mm-dd hh:nn:ss\")",
         "TRUETRUE2024-03-05 10:30:15", 0},
        {u"Dim x As Double: x = 45356.123456789: Range(\"B2\").Value = CDate(x): s = (Range(\"B2\").Value = x)", "TRUE",
         0},
        {u"Range(\"B2:B3\").Value = Date: Dim v: v = Range(\"B2:B3\").Value: s = (v(2, 1) = Date)", "TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
}

} // namespace
