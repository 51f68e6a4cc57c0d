// The function descriptors: one row per function number, ascending, as
// the function list (functionlist.inc) gives them, with its argument-class
// letters and its class word.  The look-ups in catalogue.cpp search these
// by number.
#include "formula/catalogue.h"

namespace {
#define GM_CLASSES(constant, letters) constexpr char constant[] = letters;
#include "formula/functionlist.inc"
} // namespace

const FunctionDescriptor FunctionDescriptors[kFunctionDescriptorCount] = {
#define GM_BUILTIN(id, name, classes, word, body) {id, classes, word},
#define GM_BUILTIN_UNBUILT(id, name, classes, word) {id, classes, word},
#include "formula/functionlist.inc"
};

const FunctionDescriptor AddinFunctionDescriptors[kAddinFunctionCount] = {
#define GM_ADDIN(id, name, classes, word, body) {id, classes, word},
#define GM_ADDIN_UNBUILT(id, name, classes, word) {id, classes, word},
#include "formula/functionlist.inc"
};

const FunctionDescriptor NewerFunctionDescriptors[kNewerFunctionCount] = {
#define GM_NEWER(id, name, classes, word, body) {id, classes, word},
#define GM_NEWER_UNBUILT(id, name, classes, word) {id, classes, word},
#include "formula/functionlist.inc"
};
