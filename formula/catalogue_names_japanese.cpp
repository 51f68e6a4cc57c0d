// The function names of Japanese that differ from the English ones, written
// by scripts/make_function_names.py from formula/functionnames/japanese.txt;
// change that list and run the script.
#include "formula/catalogue.h"

// clang-format off
namespace {
constexpr FunctionNameTranslation kNames[] = {
    {FunctionSpaceBuiltin, 0x000D, u"YEN"}, {FunctionSpaceBuiltin, 0x00CC, u"DOLLAR"},
    {FunctionSpaceBuiltin, 0x00D7, u"JIS"},
};
} // namespace

extern const FunctionTranslationList JapaneseFunctionNames;
const FunctionTranslationList JapaneseFunctionNames{kNames, i32(sizeof kNames / sizeof kNames[0])};
// clang-format on
