// The function name tables of catalogue.h: the block of each interface
// language (English first, in the order of CurrentLanguage; a language
// that translates no function name shares the English blocks) and the
// category names.  Written by scripts/make_function_names.py from the lists
// in formula/functionnames/; change those and run the script.
#include "formula/catalogue_names.h"

// clang-format off
const FunctionNameEntry* const FunctionNames[kFunctionLanguageCount] = {
    EnglishFunctionNames,
    BrazilianPortugueseFunctionNames,
    EnglishFunctionNames,  // Simplified Chinese
    EnglishFunctionNames,  // Traditional Chinese
    CzechFunctionNames,
    DanishFunctionNames,
    DutchFunctionNames,
    FinnishFunctionNames,
    FrenchFunctionNames,
    GermanFunctionNames,
    HungarianFunctionNames,
    ItalianFunctionNames,
    JapaneseFunctionNames,
    EnglishFunctionNames,  // Korean
    NorwegianFunctionNames,
    PolishFunctionNames,
    EnglishFunctionNames,  // Romanian
    RussianFunctionNames,
    SpanishFunctionNames,
    SwedishFunctionNames,
    TurkishFunctionNames,
    EnglishFunctionNames,  // Indonesian
    EnglishFunctionNames,  // Vietnamese
    EnglishFunctionNames,  // Ukrainian
    EnglishFunctionNames,  // Thai
};

const FunctionNameEntry* const AddinFunctionNames[kFunctionLanguageCount] = {
    EnglishAddinFunctionNames,
    BrazilianPortugueseAddinFunctionNames,
    EnglishAddinFunctionNames,  // Simplified Chinese
    EnglishAddinFunctionNames,  // Traditional Chinese
    CzechAddinFunctionNames,
    DanishAddinFunctionNames,
    DutchAddinFunctionNames,
    FinnishAddinFunctionNames,
    FrenchAddinFunctionNames,
    GermanAddinFunctionNames,
    HungarianAddinFunctionNames,
    ItalianAddinFunctionNames,
    JapaneseAddinFunctionNames,
    EnglishAddinFunctionNames,  // Korean
    NorwegianAddinFunctionNames,
    PolishAddinFunctionNames,
    EnglishAddinFunctionNames,  // Romanian
    RussianAddinFunctionNames,
    SpanishAddinFunctionNames,
    SwedishAddinFunctionNames,
    TurkishAddinFunctionNames,
    EnglishAddinFunctionNames,  // Indonesian
    EnglishAddinFunctionNames,  // Vietnamese
    EnglishAddinFunctionNames,  // Ukrainian
    EnglishAddinFunctionNames,  // Thai
};

const FunctionNameEntry* const NewerFunctionNames[kFunctionLanguageCount] = {
    EnglishNewerFunctionNames,
    BrazilianPortugueseNewerFunctionNames,
    EnglishNewerFunctionNames,  // Simplified Chinese
    EnglishNewerFunctionNames,  // Traditional Chinese
    CzechNewerFunctionNames,
    DanishNewerFunctionNames,
    DutchNewerFunctionNames,
    FinnishNewerFunctionNames,
    FrenchNewerFunctionNames,
    GermanNewerFunctionNames,
    HungarianNewerFunctionNames,
    ItalianNewerFunctionNames,
    JapaneseNewerFunctionNames,
    EnglishNewerFunctionNames,  // Korean
    NorwegianNewerFunctionNames,
    PolishNewerFunctionNames,
    EnglishNewerFunctionNames,  // Romanian
    RussianNewerFunctionNames,
    SpanishNewerFunctionNames,
    SwedishNewerFunctionNames,
    TurkishNewerFunctionNames,
    EnglishNewerFunctionNames,  // Indonesian
    EnglishNewerFunctionNames,  // Vietnamese
    EnglishNewerFunctionNames,  // Ukrainian
    EnglishNewerFunctionNames,  // Thai
};

const char16_t* const FunctionCategoryNames[kFunctionLanguageCount * kFunctionCategoryCount] = {
    // English
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Brazilian Portuguese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Simplified Chinese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Traditional Chinese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Czech
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Danish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Dutch
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Finnish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // French
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // German
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Hungarian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Italian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Japanese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Korean
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Norwegian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Polish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Romanian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Russian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Spanish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Swedish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Turkish
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Indonesian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Vietnamese
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Ukrainian
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
    // Thai
    u"All", u"Financial", u"Date & Time", u"Math & Trig", u"Statistical", u"Lookup & Ref", u"Database", u"Text", u"Logical", u"Information", u"Engineering", u"Macro control", u"Macro command", u"Web",
};
// clang-format on
