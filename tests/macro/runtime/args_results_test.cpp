/*
 * Tests the conversions between worksheet values and macro values in both directions. The push
 * functions make a temporary variable in the context and put its handle on the context's stack;
 * the tests then take the handle from the top and inspect the variable's declared type, current
 * type and contents. The opposite path starts from a handle, either a pooled literal or a
 * temporary, and fills a cell value. Errors are numbered differently on the two sides, so that
 * mapping is checked by itself as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/arealist.h"
#include "foundation/memory.h"
#include "macro/runtime/args.h"
#include "macro/runtime/objects.h"
#include "model/cellvalue.h"
#include "model/externsheets.h"
#include "platform/wcrt.h"
#include "tests/model/model_fixture.h"

namespace {

// A context running in a module of the open workbook.
class ResultsFixture : public BookFixture {
  protected:
    MacroModule* module = nullptr;
    MacroContext* context = nullptr;
    void SetUp() override {
        // The base set-up goes first because the context below takes its workbook from it.
        BookFixture::SetUp();
        module = NewMacroModule();
        context = NewMacroContext();
        context->module = module;
        context->workbook = book;
    }
    void TearDown() override {
        // The context still points to the module, so it is freed before the module, and both go
        // before the base class tears down the workbook.
        FreeMacroContext(&context);
        FreeMacroModule(&module);
        BookFixture::TearDown();
    }
    // The temporary whose handle is on top of the stack.
    MacroVariable* Top() {
        EXPECT_GT(context->stack.count, 0);
        // A handle packs a class and an operand; for a temporary the operand is its index in the
        // context's temporaries.
        const MacroToken h = MacroTokenArrayLast(&context->stack);
        EXPECT_EQ(MacroTokenClassOf(h), u32(TokTempVar));
        return context->temporaries.data[MacroTokenOperand(h)];
    }
};

TEST_F(ResultsFixture, ScalarPushesStoreTypedValues) {
    // Any nonzero input becomes the macro True, stored as -1, so 5 reads back as -1. The declared
    // type stays Variant while the current type says Boolean.
    MacroVariable* pushed = PushBoolean(context, MacroTypeVariant, 5);
    EXPECT_EQ(pushed, Top());
    EXPECT_EQ(Top()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Top()->currentType, MacroTypeBoolean);
    EXPECT_EQ(GetMacroInt16(Top()), -1);
    PushBoolean(context, MacroTypeBoolean, 0);
    EXPECT_EQ(GetMacroInt16(Top()), 0);
    // A value too wide for a Byte keeps its low eight bits and raises no error: 300 - 256 = 44.
    PushByte(context, 300);
    EXPECT_EQ(Top()->currentType, MacroTypeByte);
    EXPECT_EQ(GetMacroByte(Top()), 44);
    // The same wrap at sixteen bits: 70000 - 65536 = 4464.
    PushInteger(context, 70000);
    EXPECT_EQ(GetMacroInt16(Top()), 4464);
    PushInteger(context, -2);
    EXPECT_EQ(GetMacroInt16(Top()), -2);
    PushLong(context, MacroTypeLongPtr, MacroTypeLongPtr, -7);
    EXPECT_EQ(Top()->currentType, MacroTypeLongPtr);
    EXPECT_EQ(GetMacroInt32(Top()), -7);
    PushLongLong(context, INT64_MIN);
    EXPECT_EQ(GetMacroInt64(Top()), INT64_MIN);
    // The integer is stored as given, without scaling, so the caller passes Currency in its raw
    // scaled form.
    PushCurrency(context, 12345);
    EXPECT_EQ(Top()->currentType, MacroTypeCurrency);
    EXPECT_EQ(GetMacroInt64(Top()), 12345);
    // The double is narrowed to single precision on the way in, which is why the check compares
    // with 0.1f and not 0.1.
    PushSingle(context, 0.1);
    EXPECT_EQ(GetMacroSingle(Top()), 0.1f);
    PushDouble(context, MacroTypeVariant, MacroTypeDate, 45000.5);
    EXPECT_EQ(Top()->currentType, MacroTypeDate);
    EXPECT_EQ(GetMacroDouble(Top()), 45000.5);
    const char16_t text[] = u"abc";
    PushString(context, MacroTypeVariant, text);
    EXPECT_EQ(Top()->currentType, MacroTypeString);
    ASSERT_NE(GetMacroStringText(Top()), nullptr);
    // The pointers must differ: the temporary holds its own copy of the text, so the caller's
    // buffer need not outlive the push.
    EXPECT_NE(GetMacroStringText(Top()), text);
    EXPECT_EQ(wcscmp(GetMacroStringText(Top()), u"abc"), 0);
    // A null text is accepted and stays null; it is not turned into an allocated empty string.
    PushString(context, MacroTypeString, nullptr);
    EXPECT_EQ(GetMacroStringText(Top()), nullptr);
    PushErrorValue(context, 2042);
    EXPECT_EQ(Top()->declaredType, MacroTypeVariant);
    EXPECT_EQ(Top()->currentType, MacroTypeError);
    EXPECT_EQ(GetMacroInt32(Top()), 2042);
    // Every push is one temporary and one stack entry.
    EXPECT_EQ(context->stack.count, context->temporaries.count);
    EXPECT_EQ(context->pendingError, 0);
}

TEST_F(ResultsFixture, OutOfMemoryPushesNothing) {
    // Makes an allocation inside the push fail. The push must then return null, leave error 7 (Out
    // of memory) pending and add no handle, so the stack never names a temporary that was not
    // made.
    SetAllocFailureCountdown(1);
    EXPECT_EQ(PushLong(context, MacroTypeLong, MacroTypeLong, 1), nullptr);
    SetAllocFailureCountdown(0);
    EXPECT_EQ(context->pendingError, 7);
    EXPECT_EQ(context->stack.count, 0);
}

TEST_F(ResultsFixture, ScalarWorksheetValues) {
    // One worksheet value and the variable expected from it. An empty cell arrives as the Double
    // 0, and an error arrives as a Variant holding the macro error number.
    struct Case {
        CellValue value;
        MacroToken declared, current;
        double number; // Double and Boolean
        i32 error;     // Error
    };
    CellValue empty{}, number{}, truth{}, na{}, gettingData{}, ref{}, div0{};
    SetEmpty(&empty);
    SetNumber(&number, -1.25);
    SetTrue(&truth);
    SetErrNA(&na);
    SetErrGettingData(&gettingData);
    SetErrRef(&ref);
    SetErrDivZero(&div0);
    const Case cases[] = {
        {empty, MacroTypeDouble, MacroTypeDouble, 0, 0},          {number, MacroTypeDouble, MacroTypeDouble, -1.25, 0},
        {truth, MacroTypeBoolean, MacroTypeBoolean, -1, 0},       {na, MacroTypeVariant, MacroTypeError, 0, 2042},
        {gettingData, MacroTypeVariant, MacroTypeError, 0, 2042}, {ref, MacroTypeVariant, MacroTypeError, 0, 2023},
        {div0, MacroTypeVariant, MacroTypeError, 0, 2007},
    };
    for (const Case& c : cases) {
        ASSERT_NE(PushCellValue(context, &c.value), nullptr);
        MacroVariable* v = Top();
        EXPECT_EQ(v->declaredType, c.declared);
        EXPECT_EQ(v->currentType, c.current);
        // The current type decides which accessor is valid; an error number is read as a 32-bit
        // integer.
        if (c.current == MacroTypeDouble) {
            EXPECT_EQ(GetMacroDouble(v), c.number);
        } else if (c.current == MacroTypeBoolean) {
            EXPECT_EQ(GetMacroInt16(v), -1);
        } else {
            EXPECT_EQ(GetMacroInt32(v), c.error);
        }
    }
    CellValue s{};
    SetString(&s, u"text");
    PushCellValue(context, &s);
    EXPECT_EQ(Top()->declaredType, MacroTypeString);
    EXPECT_NE(GetMacroStringText(Top()), s.text);
    EXPECT_EQ(wcscmp(GetMacroStringText(Top()), u"text"), 0);
    ClearValue(&s);
    // A flow signal has no macro counterpart: the push returns null and the stack keeps its
    // height.
    CellValue signal{};
    SetFlowSignal1(&signal);
    const i32 before = context->stack.count;
    EXPECT_EQ(PushCellValue(context, &signal), nullptr);
    EXPECT_EQ(context->stack.count, before);
    ClearValue(&signal);
}

TEST_F(ResultsFixture, ErrorNumbersBothWays) {
    // Goes through the cell error codes from ErrNull to ErrNA inclusive; converting to the macro
    // number and back must give the same code.
    for (u32 e = ErrNull; e <= ErrNA; ++e)
        EXPECT_EQ(CellErrorOfMacroErrorNumber(MacroErrorNumberOfCellError(e)), i32(e));
    // This one works in one direction only: 2042 is also the number of #N/A, and the way back
    // gives #N/A.
    EXPECT_EQ(MacroErrorNumberOfCellError(ErrGettingData), 2042);
    // A number that belongs to no cell error gives -1.
    EXPECT_EQ(CellErrorOfMacroErrorNumber(2001), -1);
}

TEST_F(ResultsFixture, ArrayArrivesAsVariantArrayFromZero) {
    CellValue a{};
    SetEmptyArray(&a, 2, 3);
    // Fills the two rows of three in row order, with a different kind of value in each of the
    // first five places.
    for (i32 i = 0; i < 6; ++i) {
        CellValue* e = NewCellValue();
        switch (i) {
            case 0: SetNumber(e, 1); break;
            case 1: SetString(e, u"b"); break;
            case 2: SetFalse(e); break;
            case 3: SetErrNum(e); break;
            case 4: SetEmpty(e); break;
            default: SetNumber(e, 6); break;
        }
        CellValueArrayAppend(&a.array->elements, e);
    }
    ASSERT_NE(PushCellValue(context, &a), nullptr);
    // The source is cleared before the checks, so the macro array must hold its own copies, the
    // string included.
    ClearValue(&a);
    MacroVariable* v = Top();
    EXPECT_EQ(v->declaredType, MacroTypeVariant);
    EXPECT_EQ(v->currentType, MacroTypeVariant);
    EXPECT_EQ(GetArrayState(v), MacroDynamicArray);
    EXPECT_EQ(GetDimensionCount(v), 2);
    ASSERT_EQ(v->lowerBounds.count, 2);
    EXPECT_EQ(v->lowerBounds.data[0], 0);
    EXPECT_EQ(v->lowerBounds.data[1], 0);
    EXPECT_EQ(v->upperBounds.data[0], 1);
    EXPECT_EQ(v->upperBounds.data[1], 2);
    ASSERT_EQ(v->elements.count, 6);
    // Both subscripts are at their upper bounds, so this is the last of the six elements, the one
    // set to 6.
    const i32 s12[2] = {1, 2};
    EXPECT_EQ(GetMacroDouble(MacroArrayElement(v, s12, 2)), 6);
    EXPECT_EQ(v->elements.data[1]->currentType, MacroTypeString);
    EXPECT_EQ(wcscmp(GetMacroStringText(v->elements.data[1]), u"b"), 0);
    EXPECT_EQ(v->elements.data[2]->currentType, MacroTypeBoolean);
    // Inside an array an error element is declared as Error, whereas an error pushed alone is
    // declared as Variant.
    EXPECT_EQ(v->elements.data[3]->declaredType, MacroTypeError);
    EXPECT_EQ(GetMacroInt32(v->elements.data[3]), 2036);
    // An empty element stays Empty here, unlike a single empty cell, which is pushed as the Double
    // 0.
    EXPECT_EQ(v->elements.data[4]->declaredType, MacroTypeVariant);
    EXPECT_EQ(v->elements.data[4]->currentType, MacroTypeEmpty);
}

TEST_F(ResultsFixture, AreaIsARangeOnTheActiveSheet) {
    // A bare area carries no sheet of its own, so the active sheet, set here to index 1, decides
    // where the range lies.
    book->activeSheet = 1;
    const Area area{2, 4, 1, 3};
    CellValue v{};
    SetAreaValue(&v, &area);
    ASSERT_NE(PushCellValue(context, &v), nullptr);
    ClearValue(&v);
    Workbook* b = nullptr;
    Sheet* s = nullptr;
    // Starts at an index no sheet has, so a result left unwritten cannot pass the check.
    i32 bi = -2, si = -2;
    Area got{};
    EXPECT_EQ(Top()->currentType, MacroClassRange);
    EXPECT_EQ(Top()->declaredType, MacroClassRange);
    ResolveRange(Top(), &b, &bi, &s, &si, &got);
    EXPECT_EQ(b, book);
    EXPECT_EQ(si, 1);
    EXPECT_EQ(got.firstRow, 2);
    EXPECT_EQ(got.lastRow, 4);
    EXPECT_EQ(got.firstColumn, 1);
    EXPECT_EQ(got.lastColumn, 3);
}

TEST_F(ResultsFixture, ReferenceListResolvesThroughItsExternSheet) {
    // Covers sheet 1 alone, while the list itself stores just the index of the extern sheet
    // registered for this span.
    SheetSpan span{CurrentBook, CurrentBook, 1, 1};
    i32 extern1 = -1;
    ASSERT_TRUE(GetExternSheetForSpan(&span, &extern1));
    CellValue v{};
    SetEmptyRefList(&v, u32(extern1));
    Area* a = NewArea();
    *a = Area{0, 0, 5, 5};
    AreaArrayAppend(&v.refs->areas, a);
    ASSERT_NE(PushCellValue(context, &v), nullptr);
    Sheet* s = nullptr;
    i32 si = -2;
    Area got{};
    EXPECT_EQ(Top()->currentType, MacroClassRange);
    // The workbook outputs may be null when the caller needs only the sheet and the area.
    ResolveRange(Top(), nullptr, nullptr, &s, &si, &got);
    EXPECT_EQ(si, 1);
    EXPECT_EQ(got.firstColumn, 5);
    // An extern sheet that names nothing gives #REF!.
    v.refs->externSheet = 999;
    // A bad reference is still a successful push: the result is an error value on the stack, not a
    // null return.
    ASSERT_NE(PushCellValue(context, &v), nullptr);
    EXPECT_EQ(Top()->currentType, MacroTypeError);
    EXPECT_EQ(GetMacroInt32(Top()), 2023);
    ClearValue(&v);
}

TEST_F(ResultsFixture, HandlesReadAsWorksheetValues) {
    CellValue out{};
    // A recognisable value, so that the Missing case below can show that it was not overwritten.
    SetNumber(&out, 99);
    // Missing leaves the value untouched; any other keyword has none.
    EXPECT_EQ(HandleToCellValue(context, MacroTypeMissing, &out), 1);
    EXPECT_EQ(out.tag, ValNumber);
    EXPECT_EQ(out.number, 99);
    EXPECT_EQ(HandleToCellValue(context, MacroTypeNothing, &out), 0);
    EXPECT_EQ(HandleToCellValue(context, MacroOperatorWord(MacroOperatorAdd), &out), 0);

    // Literals live in the module's pools; the token carries the pool index that interning
    // returned.
    const MacroToken s = MakeMacroToken(TokString, u32(MacroInternString(module, u"lit")));
    EXPECT_EQ(HandleToCellValue(context, s, &out), 1);
    ASSERT_EQ(out.tag, ValString);
    EXPECT_EQ(wcscmp(out.text, u"lit"), 0);
    const MacroToken n = MakeMacroToken(TokInteger, u32(MacroInternInteger(module, -3)));
    EXPECT_EQ(HandleToCellValue(context, n, &out), 1);
    EXPECT_EQ(out.number, -3);
    const MacroToken d = MakeMacroToken(TokDouble, u32(MacroInternDouble(module, 2.5)));
    EXPECT_EQ(HandleToCellValue(context, d, &out), 1);
    EXPECT_EQ(out.number, 2.5);
    // Index 40 lies beyond the single double interned above, so the handle is refused.
    EXPECT_EQ(HandleToCellValue(context, MakeMacroToken(TokDouble, 40), &out), 0);

    // Variables: a Byte and a Date are accepted, Currency and Nothing refused.
    PushByte(context, 7);
    const MacroToken byteHandle = MacroTokenArrayLast(&context->stack);
    EXPECT_EQ(HandleToCellValue(context, byteHandle, &out), 1);
    EXPECT_EQ(out.tag, ValNumber);
    EXPECT_EQ(out.number, 7);
    PushDouble(context, MacroTypeDate, MacroTypeDate, 3.5);
    EXPECT_EQ(HandleToCellValue(context, MacroTokenArrayLast(&context->stack), &out), 1);
    EXPECT_EQ(out.number, 3.5);
    PushCurrency(context, 10000);
    EXPECT_EQ(HandleToCellValue(context, MacroTokenArrayLast(&context->stack), &out), 0);
    PushObjectType(context, MacroClassWorksheet, MacroTypeNothing);
    EXPECT_EQ(HandleToCellValue(context, MacroTokenArrayLast(&context->stack), &out), 0);
    // LongPtr is refused as well, although it holds an ordinary integer.
    PushLong(context, MacroTypeLongPtr, MacroTypeLongPtr, 1);
    EXPECT_EQ(HandleToCellValue(context, MacroTokenArrayLast(&context->stack), &out), 0);
    // A refusal is reported by the return value alone and leaves no macro error pending.
    EXPECT_EQ(context->pendingError, 0);
    ClearValue(&out);
}

} // namespace
