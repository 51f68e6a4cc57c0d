// The function list and the name blocks made from it: within each id space
// the numbers ascend (the descriptor look-ups search them), and the
// committed name blocks are what the generator makes of the lists.
#include <gtest/gtest.h>

#include <cstdlib>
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

TEST(FunctionList, NumbersAscendWithinEachIdSpace) {
    i64 last[3] = {-1, -1, -1};
    for (const ListedFunction& f : kListed) {
        EXPECT_LT(last[f.space], i64(f.id)) << f.name;
        last[f.space] = f.id;
    }
}

TEST(FunctionList, NameBlocksAreWhatTheGeneratorMakes) {
    if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const std::string command = std::string("python3 ") + GM_SOURCE_DIR + "/scripts/make_function_names.py --check";
    EXPECT_EQ(0, std::system(command.c_str()));
}

} // namespace
