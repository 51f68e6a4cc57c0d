// The function list against the catalogue's own rows: every function of the
// three id spaces with its number, English name, category, number format,
// argument classes (and with them the smallest and largest argument counts)
// and volatility.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "formula/catalogue.h"
#include "model/tokenscan.h"

namespace {

// Checks two tables against each other, the catalogue rows and the function list, both built by
// including lists of macro calls. The function list becomes a map keyed by id space and number (0
// built-in, 1 add-in, 2 newer), which gives the names, while class strings and class words are
// read from the descriptor tables through Descriptor.
struct CatalogueRow {
    i32 space;
    u32 id;
    const char* name;
    u32 category;
    u32 format;
    i32 isVolatile;
    const char* head;
    const char* tail;
    i32 length;
};

const CatalogueRow kCatalogue[] = {
#define CATALOGUE_ROW(space, id, name, category, format, isVolatile, head, tail, length) \
    {space, id, name, category, format, isVolatile, head, tail, length},
#include "tests/formula/catalogue_rows.inc"
#undef CATALOGUE_ROW
};

struct ListedRow {
    const char* name;
    const char* classes;
    u32 word;
};

namespace listed {
#define GM_CLASSES(constant, letters) constexpr char constant[] = letters;
#include "formula/functionlist.inc"
} // namespace listed

using Key = std::pair<i32, u32>;

std::map<Key, ListedRow> ListedRows() {
    using namespace listed;
    std::map<Key, ListedRow> rows;
// Assignment through the key keeps one entry per space and number, so a number listed twice would
// shrink the map and show in the size check of the first test.
#define GM_BUILTIN(id, name, classes, word, body) rows[{0, id}] = {name, classes, word};
#define GM_BUILTIN_UNBUILT(id, name, classes, word) rows[{0, id}] = {name, classes, word};
#define GM_ADDIN(id, name, classes, word, body) rows[{1, id}] = {name, classes, word};
#define GM_ADDIN_UNBUILT(id, name, classes, word) rows[{1, id}] = {name, classes, word};
#define GM_NEWER(id, name, classes, word, body) rows[{2, id}] = {name, classes, word};
#define GM_NEWER_UNBUILT(id, name, classes, word) rows[{2, id}] = {name, classes, word};
#include "formula/functionlist.inc"
    return rows;
}

std::string Letters(const CatalogueRow& r) {
    // Head "VR", tail "r" and length 5 give "VRrrr". A tail of two letters can overshoot, hence
    // the final cut. The tail must not be empty when the head is shorter than the length, or the
    // loop would not end.
    std::string s = r.head;
    while (i32(s.size()) < r.length) s += r.tail;
    return s.substr(0, size_t(r.length));
}

const FunctionDescriptor* Descriptor(i32 space, u32 id) {
    switch (space) {
        case 0: {
            // The finders return an index or -1, so a missing number has to become null before the
            // table is indexed.
            i32 i = FindFunctionDescriptor(id);
            return i < 0 ? nullptr : &FunctionDescriptors[i];
        }
        case 1: {
            i32 i = FindAddinDescriptor(id);
            return i < 0 ? nullptr : &AddinFunctionDescriptors[i];
        }
        default: {
            i32 i = FindNewerFunctionById(id);
            return i < 0 ? nullptr : &NewerFunctionDescriptors[i];
        }
    }
}

TEST(CatalogueRows, EveryListedFunctionIsACatalogueRowAndBack) {
    std::map<Key, ListedRow> listed = ListedRows();
    i32 perSpace[3] = {0, 0, 0};
    for (const CatalogueRow& r : kCatalogue) {
        perSpace[r.space]++;
        auto it = listed.find({r.space, r.id});
        ASSERT_NE(it, listed.end()) << r.name;
        EXPECT_STREQ(it->second.name, r.name) << r.space << " " << r.id;
    }
    EXPECT_EQ(perSpace[0], kFunctionDescriptorCount);
    EXPECT_EQ(perSpace[1], kAddinFunctionCount);
    EXPECT_EQ(perSpace[2], kNewerFunctionCount);
    // Found rows prove one direction only; equal sizes add the other, that the list has no
    // function the catalogue lacks.
    EXPECT_EQ(listed.size(), sizeof(kCatalogue) / sizeof(kCatalogue[0]));
}

TEST(CatalogueRows, ClassWordsHoldTheCategoryAndNumberFormat) {
    for (const CatalogueRow& r : kCatalogue) {
        const FunctionDescriptor* d = Descriptor(r.space, r.id);
        ASSERT_NE(d, nullptr) << r.name;
        // The low byte is the category and the next one the number format: 0x0E02 would read as
        // category 2, format 14.
        EXPECT_EQ(d->classWord & 0xFF, r.category) << r.name;
        EXPECT_EQ((d->classWord >> 8) & 0xFF, r.format) << r.name;
        EXPECT_EQ(d->classWord >> 16, 0u) << r.name;
    }
}

TEST(CatalogueRows, ArgumentClassesAndCountsAreTheCatalogues) {
    for (const CatalogueRow& r : kCatalogue) {
        const FunctionDescriptor* d = Descriptor(r.space, r.id);
        ASSERT_NE(d, nullptr) << r.name;
        const std::string classes = d->classes;
        EXPECT_EQ(classes.find_first_not_of("CQRTUVWcqrtuvw"), std::string::npos) << r.name;
        EXPECT_LE(classes.size(), 255u) << r.name;
        // A row without a head has no classes to compare. The check must precede Letters, which
        // builds a string from the head.
        if (r.head == nullptr) continue;
        const std::string want = Letters(r);
        EXPECT_EQ(classes, want) << r.name;
    }
}

TEST(CatalogueRows, VolatileFunctionsAreTheCataloguesNine) {
    i32 marked = 0;
    for (const CatalogueRow& r : kCatalogue) {
        // VolatileFunctionIds holds bare numbers without a space, and add-in numbers overlap the
        // built-in ones, so an add-in row could match by accident.
        if (r.space == 1) continue;
        i32 listedVolatile = 0;
        for (u32 id : VolatileFunctionIds) listedVolatile |= id == r.id;
        EXPECT_EQ(listedVolatile, r.isVolatile) << r.name;
        marked += r.isVolatile;
    }
    // Catches a number in VolatileFunctionIds that belongs to no row, which the loop over the rows
    // can't see.
    EXPECT_EQ(marked, i32(sizeof(VolatileFunctionIds) / sizeof(VolatileFunctionIds[0])));
}

} // namespace
