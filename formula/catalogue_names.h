// What the generated formula/catalogue_names.cpp holds for the name tables
// of catalogue.cpp: the English name block of each id space, and for every
// interface language the names it gives that differ from the English ones
// (an empty list for a language that keeps every English name).
#pragma once

#include "formula/catalogue.h"

// One name a language gives instead of the English one.
struct FunctionNameTranslation {
    FunctionIdSpace space;
    u32 id;
    const char16_t* name;
};

struct FunctionTranslationList {
    const FunctionNameTranslation* rows;
    i32 count;
};

extern const FunctionNameEntry EnglishFunctionNames[kFunctionDescriptorCount];
extern const FunctionNameEntry EnglishAddinFunctionNames[kAddinFunctionCount];
extern const FunctionNameEntry EnglishNewerFunctionNames[kNewerFunctionCount];
extern const FunctionTranslationList FunctionTranslations[kFunctionLanguageCount];
