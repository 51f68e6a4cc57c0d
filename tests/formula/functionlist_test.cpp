// The function list: within each id space its numbers ascend (the
// descriptor look-ups search them), and its English names are the names the
// English block of the name tables gives each number.
#include <gtest/gtest.h>

#include <string>

#include "formula/catalogue.h"

namespace {

struct ListedFunction {
    i32 space;
    u32 id;
    const char* name;
};

const ListedFunction kListed[] = {
#define GM_BUILTIN(id, name, classes, word, body) {0, id, name},
#define GM_BUILTIN_UNBUILT(id, name, classes, word) {0, id, name},
#define GM_ADDIN(id, name, classes, word, body) {1, id, name},
#define GM_ADDIN_UNBUILT(id, name, classes, word) {1, id, name},
#define GM_NEWER(id, name, classes, word, body) {2, id, name},
#define GM_NEWER_UNBUILT(id, name, classes, word) {2, id, name},
#include "formula/functionlist.inc"
};

std::string Narrow(const char16_t* s) {
    std::string out;
    for (; s != nullptr && *s != 0; ++s) out += char(*s);
    return out;
}

// The English name of (space, id): the row of the English block that
// carries the number.
std::string EnglishName(i32 space, u32 id) {
    const FunctionNameEntry* block = space == 0 ? FunctionNames : space == 1 ? AddinFunctionNames : NewerFunctionNames;
    const i32 count = space == 0 ? kFunctionDescriptorCount : space == 1 ? kAddinFunctionCount : kNewerFunctionCount;
    for (i32 i = 0; i < count; ++i)
        if (block[i].id == id) return Narrow(block[i].name);
    return "(none)";
}

TEST(FunctionList, NumbersAscendAndEnglishNamesMatchTheNameTables) {
    i64 last[3] = {-1, -1, -1};
    for (const ListedFunction& f : kListed) {
        EXPECT_LT(last[f.space], i64(f.id)) << f.name;
        last[f.space] = f.id;
        EXPECT_EQ(f.name, EnglishName(f.space, f.id));
        EXPECT_GE(f.space == 0   ? FindFunctionDescriptor(f.id)
                  : f.space == 1 ? FindAddinDescriptor(f.id)
                                 : FindNewerFunctionById(f.id),
                  0)
            << f.name;
    }
}

}  // namespace
