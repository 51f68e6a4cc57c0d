/*
 * Follows a macro variable through its life: creation, clearing, release, assignment, copying,
 * comparison and array addressing. Clearing empties the value but keeps name, declared type and
 * array shape, while release zeroes the whole record. Assignment moves a value into a target that
 * keeps its declared type, and copying also takes over name, types and flags. What happens to
 * payload word 2 depends on the current type, so tables of types drive those tests. The Make
 * helpers build the values, and Var frees them at scope end.
 */
#include <gtest/gtest.h>

#include "foundation/memory.h"
#include "macro/language/values.h"
#include "platform/wcrt.h"

namespace {

// A variable owned by the test, freed at scope end.
struct Var {
    // Var holds the one owning pointer, so hand on the raw pointer through the conversions below;
    // a copied Var would free the same record twice.
    MacroVariable* v = NewMacroVariable();
    ~Var() { FreeMacroVariable(&v); }
    MacroVariable* operator->() { return v; }
    operator MacroVariable*() { return v; }
};

// The copied text passes to the variable and is freed with it, so copy is not freed here.
void MakeString(MacroVariable* v, const char16_t* text) {
    v->declaredType = v->currentType = MacroTypeString;
    char16_t* copy = nullptr;
    SetWideString(&copy, text);
    SetMacroStringText(v, copy);
}

// Returns nothing because ASSERT_TRUE may be used only in void functions. A failed assertion
// leaves just this helper, not the calling test.
void MakeCollection(MacroVariable* v, MacroToken cls, i32 count) {
    v->declaredType = v->currentType = cls;
    void** items = nullptr;
    ASSERT_TRUE(AllocBlock(&items, u32(count * sizeof(void*))));
    // The items are made-up addresses, 0x1000, 0x1001 and so on, good for comparing but not for
    // following. The variable owns the block that lists them, not the things they point to.
    for (i32 i = 0; i < count; ++i) items[i] = reinterpret_cast<void*>(uintptr_t(0x1000 + i));
    SetMacroItems(v, items, count);
}

// Fills a fixed array whose element values equal their indexes, so reading a value tells which
// element was reached. Bounds {1,2} and {1,3} give 2 * 3 = 6 elements holding 0 to 5.
void MakeArray(MacroVariable* v, std::initializer_list<std::pair<i32, i32>> bounds) {
    v->declaredType = v->currentType = MacroTypeVariant;
    SetArrayState(v, MacroFixedArray);
    SetDimensionCount(v, i32(bounds.size()));
    i32 total = 1;
    for (auto [lo, hi] : bounds) {
        IntArrayAppend(&v->lowerBounds, lo);
        IntArrayAppend(&v->upperBounds, hi);
        // Both bounds are inclusive, hence the + 1; total starts at 1 because it is a product.
        total *= hi - lo + 1;
    }
    for (i32 i = 0; i < total; ++i) {
        MacroVariable* e = NewMacroVariable();
        e->declaredType = MacroTypeVariant;
        e->currentType = MacroTypeLong;
        SetMacroInt32(e, i);
        MacroVariableArrayAppend(&v->elements, e);
    }
}

TEST(MacroVariable, NewRecordIsAllZero) {
    Var v;
    EXPECT_EQ(v->name, 0u);
    EXPECT_EQ(v->declaredType, 0u);
    EXPECT_EQ(v->currentType, 0u);
    EXPECT_EQ(v->flags, 0u);
    EXPECT_EQ(v->elements.count, 0);
    MacroVariable* none = nullptr;
    FreeMacroVariable(&none); // a null pointer is ignored
}

TEST(MacroVariable, FlagAccessorsKeepTheOtherFields) {
    Var v;
    // Large values go in first and small ones later, to catch a setter that adds bits without
    // clearing the old ones: 3 merged into 65526 would read 65527, and 2 merged into 63 would
    // still read 63.
    SetFixedStringLength(v, 65526);
    SetArrayState(v, MacroDynamicArray);
    SetDimensionCount(v, 63);
    SetByValParam(v);
    SetImplicitVariable(v);
    EXPECT_EQ(GetFixedStringLength(v), 65526);
    EXPECT_EQ(GetArrayState(v), MacroDynamicArray);
    EXPECT_EQ(GetDimensionCount(v), 63);
    SetFixedStringLength(v, 3);
    SetArrayState(v, MacroFixedArray);
    SetDimensionCount(v, 2);
    EXPECT_EQ(GetFixedStringLength(v), 3);
    EXPECT_EQ(GetArrayState(v), MacroFixedArray);
    EXPECT_EQ(GetDimensionCount(v), 2);
    // The two marks set before the second round of writes must survive it, and the optional mark,
    // which was not set, must not appear.
    EXPECT_TRUE(IsByValParam(v));
    EXPECT_TRUE(IsImplicitVariable(v));
    EXPECT_FALSE(IsOptionalParam(v));
}

TEST(MacroVariable, ScalarIsLittleEndian) {
    Var v;
    // The lowest byte comes first, so the bytes are 4, 3, 2, 1. The 16-bit write below replaces
    // the first two and leaves the 2 at index 2.
    SetMacroInt32(v, 0x01020304);
    EXPECT_EQ(v->scalar[0], 4);
    EXPECT_EQ(v->scalar[3], 1);
    SetMacroInt16(v, -1);
    EXPECT_EQ(GetMacroInt16(v), -1);
    EXPECT_EQ(v->scalar[2], 2); // the bytes above 16 bits are untouched
    SetMacroDouble(v, -2.5);
    EXPECT_EQ(GetMacroDouble(v), -2.5);
    SetMacroSingle(v, 1.5f);
    EXPECT_EQ(GetMacroSingle(v), 1.5f);
    // The high integer lies in the four bytes after the single, so writing one must leave the
    // other alone.
    SetMacroInt32High(v, -7);
    EXPECT_EQ(GetMacroInt32High(v), -7);
    EXPECT_EQ(GetMacroSingle(v), 1.5f);
}

// What clearing leaves as the current type, and whether payload word 2
// survives, for a type of each group.
TEST(ClearMacroVariable, ResultTypeAndWord2ByCurrentType) {
    struct Case {
        MacroToken type;
        MacroToken after;
        bool word2Kept;
    };
    // The outcome has to be looked up per type, as related types differ: a Long keeps its type
    // while a Byte goes to 0, and a Range turns to Nothing while a Font goes to 0. Word 2 is a
    // separate question: a Workbook and a Chart both become Nothing, but only the Workbook keeps
    // it.
    const Case cases[] = {
        {MacroTypeByte, 0, true},
        {MacroTypeCurrency, 0, true},
        {MacroTypeMissing, 0, true},
        {MacroTypeLong, MacroTypeLong, true},
        {MacroTypeVariant, MacroTypeVariant, true},
        {MacroTypeNamedArg, MacroTypeNamedArg, true},
        {MacroClassApplication, MacroClassApplication, true},
        {MacroClassRange, MacroTypeNothing, true},
        {MacroClassWorkbook, MacroTypeNothing, true},
        {MacroClassChart, MacroTypeNothing, false},
        {MacroClassShape, MacroTypeNothing, false},
        {MacroClassFont, 0, true},
        {MacroClassInterior, 0, true},
        {MacroTypeByRefAlias, 0, false},
        {0x100001, 0x100001, true},          // Application.AutoFormatAsYouTypeReplaceHyperlinks
        {0x1000CF, 0x1000CF, true},          // Range.Font.Bold
        {0x100020, 0x100020, false},         // AxisTitle.Caption
        {0x10002F, 0, false},                // AxisTitle.Characters
        {0x10008A, 0, true},                 // not assigned
        {0x1000F3, MacroTypeNothing, false}, // Series.Format
        {0x100109, 0, true},
        {0x100128, 0, false},
        {0x100158, 0x100158, true},
    };
    for (const Case& c : cases) {
        Var v;
        v->declaredType = MacroTypeVariant;
        v->currentType = c.type;
        // Every field gets its own nonzero number, so a failure shows which one was left over. The
        // 13 is no pointer, so clearing must not try to free it.
        v->words[0] = 11;
        v->words[1] = 12;
        v->words[2] = 13;
        v->words[3] = 14;
        v->halves[0] = 5;
        SetMacroInt32(v, 99);
        // For all types in the table this zeroes words 0, 1 and 3, the first half and the scalar;
        // just the current type and word 2 vary.
        ClearMacroVariable(v);
        EXPECT_EQ(v->currentType, c.after) << std::hex << c.type;
        EXPECT_EQ(v->words[2], c.word2Kept ? 13u : 0u) << std::hex << c.type;
        EXPECT_EQ(v->words[0], 0u);
        EXPECT_EQ(v->words[1], 0u);
        EXPECT_EQ(v->words[3], 0u);
        EXPECT_EQ(v->halves[0], 0);
        EXPECT_EQ(GetMacroInt32(v), 0);
        // The declared type stays whatever the value was, so the variable can take a new value
        // under the same declaration.
        EXPECT_EQ(v->declaredType, MacroTypeVariant);
        v->words[2] = 0; // not owned: nothing to free
    }
}

TEST(ClearMacroVariable, StringFreesTextAndStaysString) {
    Var v;
    MakeString(v, u"abc");
    v->name = 0x30001;
    ClearMacroVariable(v);
    EXPECT_EQ(v->currentType, MacroTypeString);
    // A string variable with a null text is a normal state after clearing, so code that reads the
    // text has to expect null.
    EXPECT_EQ(GetMacroStringText(v), nullptr);
    EXPECT_EQ(v->name, 0x30001u);
}

TEST(ClearMacroVariable, CollectionFreesItemsAndBecomesNothing) {
    Var v;
    MakeCollection(v, MacroClassWorksheets, 3);
    ClearMacroVariable(v);
    // Unlike a string, a collection does not keep its type. The count must drop together with the
    // block, or a reader would index into a null list.
    EXPECT_EQ(v->currentType, MacroTypeNothing);
    EXPECT_EQ(GetMacroItems(v), nullptr);
    EXPECT_EQ(GetMacroItemCount(v), 0);
}

// Each element is cleared by the same rules as a single variable: the Longs stay Long with value
// 0, and the string loses its text. The six elements and both pairs of bounds remain, so the array
// can be filled again.
TEST(ClearMacroVariable, ArrayKeepsBoundsAndClearsElements) {
    Var v;
    MakeArray(v, {{1, 2}, {1, 3}});
    MakeString(v->elements.data[2], u"x");
    ClearMacroVariable(v);
    EXPECT_EQ(v->elements.count, 6);
    EXPECT_EQ(v->lowerBounds.count, 2);
    EXPECT_EQ(v->elements.data[0]->currentType, MacroTypeLong);
    EXPECT_EQ(GetMacroInt32(v->elements.data[5]), 0);
    EXPECT_EQ(GetMacroStringText(v->elements.data[2]), nullptr);
}

// Release, in contrast to clearing, also drops name, types, flags, bounds and the elements
// themselves.
TEST(ReleaseMacroVariable, ZeroesEverything) {
    Var v;
    MakeArray(v, {{0, 4}});
    v->name = 0x30002;
    ReleaseMacroVariable(v);
    EXPECT_EQ(v->name, 0u);
    EXPECT_EQ(v->declaredType, 0u);
    EXPECT_EQ(v->currentType, 0u);
    EXPECT_EQ(v->flags, 0u);
    EXPECT_EQ(v->lowerBounds.data, nullptr);
    EXPECT_EQ(v->elements.data, nullptr);
    MakeString(v, u"again"); // the record is usable after release
}

TEST(AssignMacroVariable, StringGetsItsOwnText) {
    Var a, b;
    MakeString(a, u"hello");
    b->declaredType = MacroTypeVariant;
    EXPECT_EQ(AssignMacroVariable(b, a), b.v);
    EXPECT_EQ(b->currentType, MacroTypeString);
    // The target stays declared as Variant while its current type follows the source.
    EXPECT_EQ(b->declaredType, MacroTypeVariant);
    ASSERT_NE(GetMacroStringText(b), nullptr);
    EXPECT_NE(GetMacroStringText(b), GetMacroStringText(a));
    EXPECT_EQ(wcscmp(GetMacroStringText(b), u"hello"), 0);
    // Equal texts in different blocks are not the same value.
    b->declaredType = MacroTypeString;
    // Declared types are compared too, so they were made equal first; the result then rests on the
    // two text pointers.
    EXPECT_FALSE(MacroVariablesSame(a, b));
}

TEST(AssignMacroVariable, CollectionSnapshotSurvivesTheSource) {
    Var a, b;
    MakeCollection(a, MacroClassWorksheets, 3);
    AssignMacroVariable(b, a);
    // Clearing the source frees its item block. The target can still be read because assignment
    // gave it a block of its own with the same addresses in it.
    ClearMacroVariable(a);
    EXPECT_EQ(b->currentType, MacroClassWorksheets);
    ASSERT_EQ(GetMacroItemCount(b), 3);
    ASSERT_NE(GetMacroItems(b), nullptr);
    EXPECT_EQ(GetMacroItems(b)[2], reinterpret_cast<void*>(uintptr_t(0x1002)));
}

TEST(AssignMacroVariable, Word2SharedOrDroppedByType) {
    struct Case {
        MacroToken type;
        bool shared;
    };
    // Shared means that the target gets the same word 2 as the source; otherwise it gets 0 and the
    // other fields are still copied. Neighbouring types can differ: a single document property
    // shares it, the collection of them does not.
    const Case cases[] = {
        {MacroClassRange, true},
        {MacroClassShape, true},
        {MacroClassFont, true},
        {MacroClassDocumentProperty, true},
        {MacroClassDocumentProperties, false},
        {MacroTypeByRefAlias, true},
        {MacroTypeLong, false},
        {0x100022, true},
        {0x100020, false},
        {0x100101, true},
        {0x100100, false},
        {0x10011E, true},
        {0x10011F, false},
    };
    for (const Case& c : cases) {
        Var a, b;
        a->currentType = c.type;
        a->words[0] = 1;
        a->words[1] = 2;
        a->words[2] = 3;
        a->words[3] = 4;
        a->halves[3] = -1;
        AssignMacroVariable(b, a);
        EXPECT_EQ(b->words[2], c.shared ? 3u : 0u) << std::hex << c.type;
        EXPECT_EQ(b->words[0], 1u);
        EXPECT_EQ(b->words[3], 4u);
        // The halves are signed, so -1 must come back as -1 and not as 65535.
        EXPECT_EQ(b->halves[3], -1);
        // Both are zeroed before the two variables are freed, since the 3 does not point to
        // anything.
        a->words[2] = b->words[2] = 0;
    }
}

// Array state and dimension count come from the source, but the by-value mark and the fixed string
// length belong to the target's own declaration and stay. Elements are copied as new records with
// texts of their own, so changing one array does not touch the other.
TEST(AssignMacroVariable, ArrayIsDeepAndShapeFlagsFollow) {
    Var a, b;
    MakeArray(a, {{1, 2}, {1, 3}});
    SetByValParam(b);
    SetFixedStringLength(b, 5);
    MakeString(a->elements.data[1], u"e");
    AssignMacroVariable(b, a);
    EXPECT_EQ(GetArrayState(b), MacroFixedArray);
    EXPECT_EQ(GetDimensionCount(b), 2);
    EXPECT_TRUE(IsByValParam(b));
    EXPECT_EQ(GetFixedStringLength(b), 5);
    ASSERT_EQ(b->elements.count, 6);
    EXPECT_NE(b->elements.data[0], a->elements.data[0]);
    EXPECT_NE(GetMacroStringText(b->elements.data[1]), GetMacroStringText(a->elements.data[1]));
    EXPECT_EQ(b->upperBounds.data[1], 3);
}

// Self-assignment has to be caught before the target is cleared, since that would destroy the
// source as well. The unchanged text pointer shows that the block was not even replaced.
TEST(AssignMacroVariable, NullOrSelfSourceLeavesTarget) {
    Var a;
    MakeString(a, u"keep");
    char16_t* text = GetMacroStringText(a);
    EXPECT_EQ(AssignMacroVariable(a, nullptr), a.v);
    EXPECT_EQ(AssignMacroVariable(a, a), a.v);
    CopyMacroVariable(a, a);
    EXPECT_EQ(GetMacroStringText(a), text);
}

TEST(CopyMacroVariable, CopiesNameTypeAndFlags) {
    Var a, b;
    a->name = 0x30005;
    a->declaredType = MacroTypeInteger;
    a->currentType = MacroTypeInteger;
    SetConstFlag(a);
    SetMacroInt16(a, 42);
    CopyMacroVariable(b, a);
    EXPECT_EQ(b->name, 0x30005u);
    EXPECT_EQ(b->declaredType, MacroTypeInteger);
    EXPECT_TRUE(IsConstVariable(b));
    EXPECT_EQ(GetMacroInt16(b), 42);
    EXPECT_TRUE(MacroVariablesSame(a, b));
}

TEST(MacroVariablesSame, RangeOfSameCells) {
    Var a, b;
    // Both variables get identical fields, so each later change is the one reason for a
    // difference.
    for (MacroVariable* v : {a.v, b.v}) {
        v->declaredType = v->currentType = MacroClassRange;
        v->words[0] = 0x100;
        v->words[1] = 0x200;
        SetMacroInt32(v, 4);
        SetMacroInt32High(v, 9);
        v->halves[0] = 1;
        v->halves[1] = 2;
    }
    EXPECT_TRUE(MacroVariablesSame(a, b));
    b->halves[1] = 3;
    EXPECT_FALSE(MacroVariablesSame(a, b));
    // The half is restored before the declared type changes, so the last check tests the type
    // alone.
    b->halves[1] = 2;
    b->declaredType = MacroTypeVariant;
    EXPECT_FALSE(MacroVariablesSame(a, b));
}

TEST(MacroVariableArray, TruncateClearValuesAndCopy) {
    MacroVariableArray list{};
    for (i32 i = 0; i < 4; ++i) {
        MacroVariable* v = NewMacroVariable();
        MakeString(v, u"s");
        MacroVariableArrayAppend(&list, v);
    }
    MacroVariableArray copy{};
    // The copy is deep: entries freed in one list or emptied in the other leave the remaining
    // records intact, and each list needs its own clear at the end.
    MacroVariableArrayCopy(&copy, &list);
    // Truncating to 1 frees entries 1 to 3 and keeps the first.
    MacroVariableArrayTruncate(&list, 1);
    EXPECT_EQ(list.count, 1);
    // This empties the values but keeps the records, so the count stays 4 while the texts become
    // null.
    MacroVariableArrayClearValues(&copy);
    EXPECT_EQ(copy.count, 4);
    EXPECT_EQ(GetMacroStringText(copy.data[3]), nullptr);
    EXPECT_NE(GetMacroStringText(list.data[0]), nullptr);
    MacroVariableArrayClear(&list, 1);
    MacroVariableArrayClear(&copy, 1);
}

TEST(MacroArrayElement, RowMajorAddressing) {
    Var a;
    MakeArray(a, {{1, 2}, {1, 3}});
    struct Case {
        i32 s0, s1, index;
    };
    // The last subscript runs fastest: the index is (s0 - 1) * 3 + (s1 - 1), so {2, 1} gives 3 and
    // {2, 3} gives 5. Each subscript must be checked against its own bounds, because {1, 4} would
    // otherwise also come out as 3, the place of {2, 1}.
    const Case cases[] = {{1, 1, 0}, {1, 3, 2}, {2, 1, 3}, {2, 3, 5}, {0, 1, -1}, {3, 1, -1}, {1, 4, -1}};
    for (const Case& c : cases) {
        const i32 s[2] = {c.s0, c.s1};
        EXPECT_EQ(MacroArrayElementIndex(a, s, 2), c.index) << c.s0 << "," << c.s1;
    }
    const i32 one[1] = {1};
    EXPECT_EQ(MacroArrayElementIndex(a, one, 1), -1); // wrong number of subscripts
    const i32 s[2] = {2, 1};
    ASSERT_NE(MacroArrayElement(a, s, 2), nullptr);
    EXPECT_EQ(GetMacroInt32(MacroArrayElement(a, s, 2)), 3);
    // The second argument is the largest count the caller accepts: six elements pass under 1000,
    // but a limit of 5 gives -1.
    EXPECT_EQ(MacroArrayElementCount(a, 1000), 6);
    EXPECT_EQ(MacroArrayElementCount(a, 5), -1);
}

TEST(MacroArrayElement, NegativeBoundsAndHugeExtents) {
    Var a;
    IntArrayAppend(&a->lowerBounds, -5);
    IntArrayAppend(&a->upperBounds, -3);
    // This dimension has 2^32 places, so its extent does not fit in 32 bits and has to be worked
    // out in a wider type.
    IntArrayAppend(&a->lowerBounds, INT32_MIN);
    IntArrayAppend(&a->upperBounds, INT32_MAX);
    // The first subscript lies one above its lower bound -5, so the index would be 1 * 2^32 + 0.
    // Both subscripts are within bounds; it is the size of the index that makes the result -1.
    const i32 s[2] = {-4, INT32_MIN};
    EXPECT_EQ(MacroArrayElementIndex(a, s, 2), -1); // beyond a 32-bit index
    // The full count would be 3 * 2^32, above even the largest limit that can be passed.
    EXPECT_EQ(MacroArrayElementCount(a, INT32_MAX), -1);
    EXPECT_EQ(MacroArrayElement(a, s, 2), nullptr);
}

} // namespace
