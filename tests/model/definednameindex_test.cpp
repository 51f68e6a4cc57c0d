// The look-ups of a name by its text answer through an index of the list;
// held beside the scan of the list in order, they give the same answers
// after each kind of change the lists go through, and a look-up among many
// names compares a few texts, not all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/memory.h"
#include "model/definedname.h"

namespace {

// The text of a built-in name is a single character, its code plus one, so a code of 0 would not
// read as the terminator.
const char16_t kPrintArea[] = {char16_t(BuiltinPrintArea + 1), 0};
const char16_t kFilter[] = {char16_t(BuiltinFilterDatabase + 1), 0};

// A null text leaves the name as NewDefinedName made it, which gives the record without a text
// that the look-ups have to pass over.
DefinedName* Named(const char16_t* text, i32 scope, u32 flags = 0) {
    DefinedName* n = NewDefinedName();
    if (text != nullptr) SetWideString(&n->name, text);
    n->scope = scope;
    n->flags = flags;
    return n;
}

void Add(DefinedNameArray* names, const char16_t* text, i32 scope, u32 flags = 0) {
    DefinedNameArrayAppend(names, Named(text, scope, flags));
}

// The list can't notice a text changed inside one of its records, so NoteDefinedNamesEdited has to
// follow; without it an index built earlier could still answer by the old text.
void Rename(DefinedName* n, const char16_t* text) {
    FreeBlock(&n->name);
    SetWideString(&n->name, text);
    NoteDefinedNamesEdited();
}

// Holds two lists so that they can be swapped. Both own their records and are freed after each
// test, also after one that failed.
struct NameIndexTest : ::testing::Test {
    DefinedNameArray names{};
    DefinedNameArray other{};
    void TearDown() override {
        DefinedNameArrayFree(&names, 1);
        DefinedNameArrayFree(&other, 1);
    }
    // Every text asked for, from every sheet, gives what the scan gives.
    void ExpectAsScanned(const char* after) {
        SCOPED_TRACE(after);
        const char16_t* const texts[] = {u"Rate",     u"RATE",     u"rate",   u"Twice",    u"twice",  u"Name_3",
                                         u"NAME_30",  u"name_39",  u"Fresh",  u"Other",    u"MyFunc", u"_xlfn.CONCAT",
                                         u"Größe",    u"GRÖSSE",   u"größe",  u"Missing",  u"",       kPrintArea,
                                         kFilter,     u"Replaced", u"Moved",  u"Name_0",   u"Later",  u"Renamed"};
        for (const char16_t* text : texts)
            for (i32 sheet = -2; sheet <= 3; ++sheet) {
                // The text is named by its position in the table, found by pointer arithmetic;
                // this works because text is a reference into the array and not a copy.
                SCOPED_TRACE(testing::Message() << "sheet " << sheet << " text #" << (&text - texts));
                EXPECT_EQ(DefinedNameArrayIndexOf(&names, sheet, text), ScanDefinedNamesIndexOf(&names, sheet, text));
                // No look-up gives -5, so a result that one of the two functions leaves unwritten
                // shows up as a difference.
                i32 book = -5, local = -5, scannedBook = -5, scannedLocal = -5;
                DefinedNameArrayFindBoth(&names, text, sheet, &book, &local);
                ScanDefinedNamesFindBoth(&names, text, sheet, &scannedBook, &scannedLocal);
                EXPECT_EQ(book, scannedBook);
                EXPECT_EQ(local, scannedLocal);
            }
        EXPECT_EQ(DefinedNameArrayIndexOf(&names, -1, nullptr), -1);
    }
};

TEST_F(NameIndexTest, AnswersAsTheScanAfterEachChange) {
    // Workbook names, names local to sheets that share a workbook name's
    // text, a name twice, built-in codes, a hidden filter name, a macro
    // function, a newer function's name, a record without a text and texts
    // beyond ASCII.
    Add(&names, u"Rate", 0);
    Add(&names, u"RATE", 2);
    Add(&names, u"rate", 1);
    Add(&names, u"Twice", 0);
    Add(&names, u"TWICE", 0);
    Add(&names, kPrintArea, 1);
    Add(&names, kFilter, 2, NameHidden);
    Add(&names, u"MyFunc", 0, NameFunction | NameProcedure | NameCommand);
    Add(&names, u"_xlfn.CONCAT", 0, 11);
    Add(&names, nullptr, 0);
    Add(&names, u"GRÖSSE", 0);
    Add(&names, u"Größe", 1, NameHidden);
    // Name_00 to Name_39, with scopes 0, 1 and 2 in turn. The texts Name_3 and Name_0 asked for
    // above have one digit and so match none of these.
    for (i32 k = 0; k < 40; ++k) {
        const std::u16string text = u"Name_" + std::u16string(1, char16_t('0' + k / 10)) + char16_t('0' + k % 10);
        Add(&names, text.c_str(), k % 3);
    }
    // The steps build on each other: each starts from the list the one before left, so their order
    // and the positions they use belong together. Changes to a record's fields, inserts and swaps
    // are followed by NoteDefinedNamesEdited; appending, deleting, setting and freeing are not, so
    // those must be noticed without it.
    struct Step {
        const char* what;
        void (*change)(NameIndexTest*);
    } steps[] = {
        {"nothing", [](NameIndexTest*) {}},
        {"a name renamed to an earlier namesake's text",
         [](NameIndexTest* t) { Rename(t->names.data[20], u"Twice"); }},
        {"a name renamed before its namesake", [](NameIndexTest* t) { Rename(t->names.data[2], u"Later"); }},
        {"the first name deleted", [](NameIndexTest* t) { DefinedNameArrayDelete(&t->names, 0); }},
        {"a name appended", [](NameIndexTest* t) { Add(&t->names, u"Fresh", 0); }},
        {"a name deleted and another appended",
         [](NameIndexTest* t) {
             // The list has 52 names before and after this step, so its count alone wouldn't show
             // that it changed.
             DefinedNameArrayDelete(&t->names, 10);
             Add(&t->names, u"Other", 1);
         }},
        {"the last name deleted and one appended",
         [](NameIndexTest* t) {
             DefinedNameArrayDelete(&t->names, t->names.count - 1);
             Add(&t->names, u"Rate", 3);
         }},
        {"a scope changed",
         [](NameIndexTest* t) {
             // After the deletions above this is MyFunc, which moves from scope 0 to 3 by a direct
             // write to its field.
             t->names.data[6]->scope = 3;
             NoteDefinedNamesEdited();
         }},
        {"a record replaced", [](NameIndexTest* t) { DefinedNameArraySet(&t->names, 4, Named(u"Replaced", 0)); }},
        {"a record inserted",
         [](NameIndexTest* t) {
             DefinedNameArrayInsert(&t->names, 1, Named(u"Moved", 0));
             NoteDefinedNamesEdited();
         }},
        {"a rename undone", [](NameIndexTest* t) { Rename(t->names.data[3], u"Renamed"); }},
        {"the list cut to a few",
         [](NameIndexTest* t) {
             while (t->names.count > 6) DefinedNameArrayDelete(&t->names, 2);
         }},
        {"the list grown again",
         [](NameIndexTest* t) {
             // Only two texts for 30 names: Name_3 gets the scopes 1 and 3, NAME_30 the scopes 0
             // and 2. With so many namesakes the index must still give the one the scan finds.
             for (i32 k = 0; k < 30; ++k) Add(&t->names, k % 2 ? u"Name_3" : u"NAME_30", k % 4);
         }},
        {"the list swapped with another",
         [](NameIndexTest* t) {
             for (i32 k = 0; k < 20; ++k) Add(&t->other, k % 2 ? u"Fresh" : u"Rate", k % 3);
             // The list stays at the same address and gets entirely different records.
             DefinedNameArraySwap(&t->names, &t->other);
             NoteDefinedNamesEdited();
         }},
        {"the list swapped back",
         [](NameIndexTest* t) {
             DefinedNameArraySwap(&t->names, &t->other);
             NoteDefinedNamesEdited();
         }},
        {"every name deleted", [](NameIndexTest* t) { DefinedNameArrayFree(&t->names, 0); }},
        {"names added to the emptied list",
         [](NameIndexTest* t) {
             // The list is used again after being emptied: ten times Twice with scope 0 and ten
             // times Größe with scope 1.
             for (i32 k = 0; k < 20; ++k) Add(&t->names, k % 2 ? u"Größe" : u"Twice", k % 2);
         }},
    };
    for (const Step& step : steps) {
        step.change(this);
        ExpectAsScanned(step.what);
    }
}

// A look-up among 4,000 names compares the text of the name it finds,
// whichever name it is, and none for a text no name has.
TEST_F(NameIndexTest, ALookUpComparesAFewTexts) {
    std::vector<std::u16string> texts;
    for (i32 k = 0; k < 4000; ++k) {
        // Each k gets its own text, as 26 * 26 * 6 = 4056 combinations cover 4,000: k = 0 gives
        // NAa0, k = 1999 gives NXy2 and k = 3999 gives NVx5. Upper and lower case have fixed
        // places, so no two texts are equal when case is ignored either.
        texts.push_back(u"N" + std::u16string(1, char16_t('A' + k % 26)) + std::u16string(1, char16_t('a' + k / 26 % 26)) +
                        char16_t('0' + k / 676));
        Add(&names, texts.back().c_str(), 0);
    }
    // The first, a middle and the last name; a scan in order would compare 1, 2000 and 4000 texts
    // for them.
    for (i32 k : {0, 1999, 3999}) {
        // The counter keeps running, so only the difference across a look-up counts. The first
        // look-up comes right after the 4,000 appends and must keep to the same limit.
        const i64 before = DefinedNameComparisons;
        EXPECT_EQ(DefinedNameArrayIndexOf(&names, -1, texts[size_t(k)].c_str()), k);
        EXPECT_LE(DefinedNameComparisons - before, 2) << k;
    }
    const i64 before = DefinedNameComparisons;
    EXPECT_EQ(DefinedNameArrayIndexOf(&names, -1, u"Missing"), -1);
    EXPECT_LE(DefinedNameComparisons - before, 1);
}

} // namespace
