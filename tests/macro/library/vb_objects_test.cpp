// Built-ins over object values: ranges of a small workbook and property
// kinds.
#include "macro/library/builtins.h"
#include "macro/language/vocab.h"
#include "platform/wcrt.h"
#include "tests/macro/runtime/objects_fixture.h"

namespace {

// Built on the workbook fixture, which supplies ranges and cells, so it has its own way of calling
// instead of VbFixture's Run and Result. Tests create a range or a typed temporary, pass its
// handle to Call and read the variable that comes back.
struct VbObjects : MacroBookFixture {
    // Calls the built-in with the handles; the one result, or null.
    MacroVariable* Call(const char16_t* keyword, std::initializer_list<MacroToken> args) {
        context->pendingError = 0;
        MacroTokenArrayClear(&context->stack, 0);
        for (MacroToken a : args) MacroTokenArrayAppend(&context->stack, a);
        MacroTokenArrayAppend(&context->stack, MacroCountWord(u32(args.size())));
        i32 keywordIndex = -1;
        for (i32 i = 0; i < MacroKeywordCount; ++i)
            if (_wcsicmp(MacroKeywordTable[i], keyword) == 0) keywordIndex = i;
        EXPECT_EQ(BuiltinKeywordDispatch(context, MakeMacroToken(TokKeyword, u32(keywordIndex))), 1);
        // A pending error and a wrong number of results both end as null, so tests assert on the
        // pointer before they read it.
        if (context->pendingError || context->stack.count != 1) return nullptr;
        return Var(context->stack.data[0]);
    }
    std::u16string TypeNameOf(MacroToken handle) {
        MacroVariable* v = Call(u"TypeName", {handle});
        // The marker makes a failed call show up as a text mismatch instead of a read through
        // null.
        return v ? Text(GetMacroStringText(v)) : u"<error>";
    }
};

TEST_F(VbObjects, IsEmptyLooksAtTheTopLeftCellOnly) {
    Workbook* book = AddBook(1);
    PutNumber(book, 0, 1, 1, 5); // B2
    // Indexes 0 to 2 in both directions, A1:C3. The range does contain the 5 in B2, but its first
    // cell is blank, so the answer is True, stored as -1.
    MacroToken range = TempRange(book, 0, Area{0, 2, 0, 2});
    MacroVariable* r = Call(u"IsEmpty", {range});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), -1);
    MacroToken cell = TempRange(book, 0, Area{1, 1, 1, 1});
    r = Call(u"IsEmpty", {cell});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), 0);
    // The Value of the range, not the range itself, must give the same answer for the filled cell.
    MacroToken value = TempRange(book, 0, Area{1, 1, 1, 1}, KindRangeValue);
    r = Call(u"IsEmpty", {value});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), 0);
}

TEST_F(VbObjects, TypeNameOfObjectsAndKinds) {
    Workbook* book = AddBook(1);
    PutNumber(book, 0, 0, 0, 5);
    PutText(book, 0, 0, 1, u"x");
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{0, 0, 0, 0})), u"Range");
    // A value kind is named after the content of the cell: Double, String, or Empty for a blank
    // one. Kinds that are objects in their own right keep an object name, and Columns is still a
    // Range.
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{0, 0, 0, 0}, KindRangeValue)), u"Double");
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{0, 0, 1, 1}, KindRangeValue2)), u"String");
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{5, 5, 5, 5}, KindRangeValue)), u"Empty");
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{0, 0, 0, 0}, KindRangeColumns)), u"Range");
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{0, 0, 0, 0}, KindRangeFont)), u"Font");
    EXPECT_EQ(TypeNameOf(TempRange(book, 0, Area{0, 0, 0, 0}, KindRangeInterior)), u"Interior");
    // A Variant holding a Worksheet is named by its class.
    MacroToken h = 0;
    // Only the type tags are set. The current type decides the name, whether the variable is
    // declared Variant or, as below, Object. The handle comes back through the last argument.
    Temp(MacroTypeVariant, MacroClassWorksheet, &h);
    EXPECT_EQ(TypeNameOf(h), u"Worksheet");
    Temp(MacroTypeObject, MacroClassWorkbook, &h);
    EXPECT_EQ(TypeNameOf(h), u"Workbook");
}

TEST_F(VbObjects, VarTypeAndIsObjectOfObjects) {
    Workbook* book = AddBook(1);
    MacroToken range = TempRange(book, 0, Area{0, 0, 0, 0});
    // A range is typed by its value, an empty cell's here.
    MacroVariable* r = Call(u"VarType", {range});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), 0);
    MacroToken sheet = 0;
    Temp(MacroTypeVariant, MacroClassWorksheet, &sheet);
    r = Call(u"VarType", {sheet});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), 9);
    r = Call(u"IsObject", {range});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), -1);
    // A property value is no object.
    MacroToken value = TempRange(book, 0, Area{0, 0, 0, 0}, KindRangeValue);
    r = Call(u"IsObject", {value});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), 0);
}

TEST_F(VbObjects, ConversionsReadTheTopLeftCell) {
    Workbook* book = AddBook(1);
    PutNumber(book, 0, 0, 0, 2.5);
    // A1:B2 with only A1 filled, so the number must come from the first cell and the range as a
    // whole raises no error.
    MacroToken range = TempRange(book, 0, Area{0, 1, 0, 1});
    MacroVariable* r = Call(u"CInt", {range});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GetMacroInt16(r), 2);
    r = Call(u"Str", {range});
    ASSERT_NE(r, nullptr);
    // Str keeps a place for the sign, so a positive number starts with a space.
    EXPECT_EQ(Text(GetMacroStringText(r)), u" 2.5");
}

} // namespace
