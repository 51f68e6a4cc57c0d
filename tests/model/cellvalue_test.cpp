// Cell values: setters, ownership, comparison and the exchange records.
#include "model/cellvalue.h"

#include "foundation/locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Clears the value when the test's scope ends, also when an ASSERT returns early. A Value must not
// be copied: both copies would clear the same owned data.
struct Value {
    CellValue v{};
    ~Value() { ClearValue(&v); }
};

// Infinity and NaN are stored as a #NUM! error instead of a number. Negative zero is finite and
// keeps its sign; signbit is needed to see that, since -0.0 == 0.0 holds.
TEST(CellValueTest, NumbersAreAlwaysFinite) {
    Value a;
    SetNumber(&a.v, std::numeric_limits<double>::infinity());
    EXPECT_EQ(a.v.tag, ValError);
    EXPECT_EQ(a.v.error, ErrNum);
    SetNumber(&a.v, std::nan(""));
    EXPECT_EQ(a.v.error, ErrNum);
    SetNumber(&a.v, -0.0);
    EXPECT_EQ(a.v.tag, ValNumber);
    EXPECT_TRUE(std::signbit(a.v.number));
}

TEST(CellValueTest, NullStringIsEmptyText) {
    Value a;
    SetString(&a.v, nullptr);
    ASSERT_EQ(a.v.tag, ValString);
    EXPECT_EQ(a.v.text[0], 0);
}

TEST(CellValueTest, EqualityTable) {
    Value a, b;
    SetString(&a.v, u"abc");
    SetString(&b.v, u"ABC");
    EXPECT_TRUE(ValuesEqual(&a.v, &b.v));
    SetNumber(&a.v, 1);
    // This is the next double after 1, so equality of numbers allows for rounding in the last
    // place, while 1.001 is already a different number.
    SetNumber(&b.v, 1.0000000000000002);
    EXPECT_TRUE(ValuesEqual(&a.v, &b.v));
    SetNumber(&b.v, 1.001);
    EXPECT_FALSE(ValuesEqual(&a.v, &b.v));
    // The number 1 and TRUE differ although TRUE converts to 1: values of different tags are not
    // converted before they are compared.
    SetBoolean(&b.v, 1);
    EXPECT_FALSE(ValuesEqual(&a.v, &b.v));
    Area area{1, 2, 3, 4};
    SetAreaValue(&a.v, &area);
    SetAreaValue(&b.v, &area);
    EXPECT_FALSE(ValuesEqual(&a.v, &b.v)); // areas are never equal
    SetEmpty(&a.v);
    SetEmpty(&b.v);
    EXPECT_TRUE(ValuesEqual(&a.v, &b.v));
    SetErrNA(&a.v);
    SetErrNA(&b.v);
    EXPECT_TRUE(ValuesEqual(&a.v, &b.v));
}

TEST(CellValueTest, ErrorCodes) {
    EXPECT_EQ(BiffCodeToErrorIndex(0x2B), ErrGettingData);
    // A code outside the table gives the same index as 0x2B, so only the indexes 0 to 6 are
    // checked for the way there and back.
    EXPECT_EQ(BiffCodeToErrorIndex(0x99), ErrGettingData);
    for (u32 i = 0; i < 7; ++i) EXPECT_EQ(BiffCodeToErrorIndex(ErrorIndexToBiffCode(i)), i);
    EXPECT_EQ(ErrorIndexToBiffCode(ErrDivZero), 0x07u);
    EXPECT_EQ(std::u16string(ErrorTexts[ErrGettingData]), u"#GETTING_DATA");
    EXPECT_EQ(std::u16string(BooleanTexts[1]), u"TRUE");
}

// A 2 x 2 array {1, "a"; TRUE, #N/A}.
void MakeArray(CellValue* v) {
    // Sets the dimensions only; the four elements are appended here row by row, so e[1] is row 0,
    // column 1 and e[2] is row 1, column 0. The array owns them once appended, and e merely points
    // at them.
    SetEmptyArray(v, 2, 2);
    CellValue* e[4];
    for (CellValue*& x : e) {
        x = NewCellValue();
        CellValueArrayAppend(&v->array->elements, x);
    }
    SetNumber(e[0], 1);
    SetString(e[1], u"a");
    SetTrue(e[2]);
    SetErrNA(e[3]);
}

TEST(CellValueTest, DeepCopyOfEveryOwningTag) {
    Value a, b;
    MakeArray(&a.v);
    CopyValue(&b.v, &a.v);
    ASSERT_EQ(b.v.tag, ValArray);
    EXPECT_NE(b.v.array, a.v.array);
    EXPECT_EQ(ArrayElementCount(&b.v), 4u);
    // Elements are copied; a text is shared by count.
    EXPECT_NE(ArrayElement(&b.v, 0, 1), ArrayElement(&a.v, 0, 1));
    EXPECT_EQ(ArrayElement(&b.v, 0, 1)->text, ArrayElement(&a.v, 0, 1)->text);
    // One holder is the element in a, the other its copy in b.
    EXPECT_EQ(ValueTextHolders(ArrayElement(&a.v, 0, 1)->text), 2u);
    EXPECT_EQ(std::u16string(ArrayElement(&b.v, 0, 1)->text), u"a");
    EXPECT_EQ(ArrayElement(&b.v, 1, 1)->error, ErrNA);
    EXPECT_FALSE(ArrayIsAllNumbers(&b.v));
    // The element is a lower-case "a", so the search ignores case.
    EXPECT_TRUE(ArrayRowHasText(&b.v, u"A"));

    SetEmptyRefList(&a.v, 3);
    Area x{0, 1, 0, 1}, y{5, 5, 5, 5};
    AreaArrayAppendCopy(&a.v.refs->areas, &x);
    AreaArrayAppendCopy(&a.v.refs->areas, &y);
    // b still holds the array from above; the copy has to replace it with a list of another tag,
    // whose areas are b's own.
    CopyValue(&b.v, &a.v);
    ASSERT_EQ(b.v.tag, ValRefList);
    EXPECT_EQ(b.v.refs->externSheet, 3u);
    ASSERT_EQ(b.v.refs->areas.count, 2);
    EXPECT_TRUE(AreasEqual(b.v.refs->areas.data[1], &y));
    EXPECT_NE(b.v.refs->areas.data[1], a.v.refs->areas.data[1]);

    SetFlowSignal2(&b.v, 4, 10, 2);
    CopyValue(&a.v, &b.v);
    EXPECT_EQ(a.v.tag, ValFlowSignal);
    EXPECT_EQ(a.v.signal->kind, FlowJump);
    EXPECT_EQ(a.v.signal->operands[3], 10u);

    // A null source empties the target, which held a signal until now.
    CopyValue(&a.v, nullptr);
    EXPECT_EQ(a.v.tag, ValEmpty);
    SwapValues(&a.v, &b.v);
    EXPECT_EQ(a.v.tag, ValFlowSignal);
    EXPECT_EQ(b.v.tag, ValEmpty);

    CellValue* heap = NewCellValue();
    SetString(heap, u"owned");
    FreeValue(&heap);
    EXPECT_EQ(heap, nullptr);
    // FreeValue has set the pointer to null, and a second call must accept that.
    FreeValue(&heap);
}

TEST(CellValueTest, ArrayConstantText) {
    Value a;
    MakeArray(&a.v);
    ArrayValueToText(&a.v);
    ASSERT_EQ(a.v.tag, ValString);
    EXPECT_EQ(std::u16string(a.v.text), u"={1,\"a\";TRUE,#N/A}");
    char16_t saved = ListSeparator;
    // A semicolon already separates the rows, so with it as list separator the elements of a row
    // are split by a backslash instead: {1\"a";TRUE\#N/A}.
    ListSeparator = u';';
    MakeArray(&a.v);
    ArrayValueToText(&a.v);
    EXPECT_EQ(std::u16string(a.v.text), u"={1\\\"a\";TRUE\\#N/A}");
    // The separator is global, so later tests would see the changed one. The checks in between are
    // EXPECTs, which don't return early, so this line is reached when they fail.
    ListSeparator = saved;
}

// The conversion works in place: empty gives 0, text is parsed, text that is no number gives
// #VALUE!, and TRUE gives 1. A value that is already an error keeps its own code, here #REF!.
TEST(CellValueTest, ValueToNumberTable) {
    Value a;
    ValueToNumber(&a.v);
    EXPECT_EQ(a.v.tag, ValNumber);
    EXPECT_EQ(a.v.number, 0);
    SetString(&a.v, u"12.5");
    ValueToNumber(&a.v);
    EXPECT_EQ(a.v.number, 12.5);
    SetString(&a.v, u"abc");
    ValueToNumber(&a.v);
    EXPECT_EQ(a.v.error, ErrValue);
    SetTrue(&a.v);
    ValueToNumber(&a.v);
    EXPECT_EQ(a.v.number, 1);
    SetErrRef(&a.v);
    ValueToNumber(&a.v);
    EXPECT_EQ(a.v.error, ErrRef);
}

TEST(CellValueTest, AreaCellCountTreatsZeroAsFullExtent) {
    Value a;
    SetEmptyArray(&a.v, 2, 3);
    EXPECT_EQ(AreaCellCount(&a.v), 6);
    SetEmptyArray(&a.v, 0, 1);
    EXPECT_EQ(AreaCellCount(&a.v), i64(SheetRows));
    // Zero rows and zero columns stand for the whole sheet; the cast makes the product below 64
    // bits wide before it is multiplied.
    SetEmptyArray(&a.v, 0, 0);
    EXPECT_EQ(AreaCellCount(&a.v), i64(SheetRows) * SheetColumns);
}

TEST(CellValueTest, ExchangeFormP) {
    Value s;
    std::u16string longText(300, u'q');
    SetString(&s.v, longText.c_str());
    ExchangeValue rec{};
    ValueToExchange(&s.v, &rec);
    u16 type;
    memcpy(&type, rec.bytes + ExchangeTypeOffset, 2);
    EXPECT_EQ(type, 2);
    // The record begins with a pointer to a counted text whose first byte is the length. One byte
    // counts to 255 at most, so the 300 characters are cut to 255. memcpy reads both fields
    // because the record is a plain byte array.
    const u8* counted;
    memcpy(&counted, rec.bytes, sizeof counted);
    EXPECT_EQ(counted[0], 255);
    Value back;
    ExchangeToValue(&back.v, &rec);
    EXPECT_EQ(std::u16string(back.v.text), std::u16string(255, u'q'));
    // The record holds data of its own that no Value destructor releases, so it is freed by hand,
    // after it has been read back.
    FreeExchangeValue(&rec);

    Value e;
    ExchangeValue empty{};
    ValueToExchange(&e.v, &empty);
    memcpy(&type, empty.bytes + ExchangeTypeOffset, 2);
    EXPECT_EQ(type, 128);

    Value arr;
    MakeArray(&arr.v);
    ExchangeValue ra{};
    ValueToExchange(&arr.v, &ra);
    memcpy(&type, ra.bytes + ExchangeTypeOffset, 2);
    EXPECT_EQ(type, 64);
    Value arrBack;
    ExchangeToValue(&arrBack.v, &ra);
    ASSERT_EQ(arrBack.v.tag, ValArray);
    EXPECT_EQ(ArrayElementCount(&arrBack.v), 4u);
    EXPECT_EQ(ArrayElement(&arrBack.v, 1, 0)->tag, ValBoolean);
    EXPECT_EQ(ArrayElement(&arrBack.v, 1, 1)->error, ErrNA);
    EXPECT_EQ(std::u16string(ArrayElement(&arrBack.v, 0, 1)->text), u"a");
    FreeExchangeValue(&ra);
}

TEST(CellValueTest, ExchangeFormR) {
    Value a;
    Area area{2, 7, 1, 3};
    SetAreaValue(&a.v, &area);
    ExchangeValue rec{};
    ValueToExchangeRef(&a.v, &rec);
    Value back;
    ExchangeRefToValue(&back.v, &rec);
    ASSERT_EQ(back.v.tag, ValArea);
    EXPECT_TRUE(AreasEqual(back.v.area, &area));
    // A zeroed record with an unknown type: back, which still holds an area, must become an error
    // and not keep its old value.
    ExchangeValue odd{};
    odd.bytes[ExchangeTypeOffset] = 99;
    ExchangeRefToValue(&back.v, &odd);
    EXPECT_EQ(back.v.tag, ValError);
}

} // namespace
