// The function name tables of catalogue.h: the block of each interface
// language (English first, in the order of CurrentLanguage) and the
// category names.  Written by scripts/make_function_names.py from the lists
// in formula/functionnames/; change those and run the script.
#include "formula/catalogue_names.h"

// clang-format off
const FunctionNameEntry* const FunctionNames[kFunctionLanguageCount] = {
    EnglishFunctionNames,
    BrazilianPortugueseFunctionNames,
    SimplifiedChineseFunctionNames,
    TraditionalChineseFunctionNames,
    CzechFunctionNames,
    DanishFunctionNames,
    DutchFunctionNames,
    FinnishFunctionNames,
    FrenchFunctionNames,
    GermanFunctionNames,
    HungarianFunctionNames,
    ItalianFunctionNames,
    JapaneseFunctionNames,
    KoreanFunctionNames,
    NorwegianFunctionNames,
    PolishFunctionNames,
    RomanianFunctionNames,
    RussianFunctionNames,
    SpanishFunctionNames,
    SwedishFunctionNames,
    TurkishFunctionNames,
    IndonesianFunctionNames,
    VietnameseFunctionNames,
    UkrainianFunctionNames,
    ThaiFunctionNames,
};

const FunctionNameEntry* const AddinFunctionNames[kFunctionLanguageCount] = {
    EnglishAddinFunctionNames,
    BrazilianPortugueseAddinFunctionNames,
    SimplifiedChineseAddinFunctionNames,
    TraditionalChineseAddinFunctionNames,
    CzechAddinFunctionNames,
    DanishAddinFunctionNames,
    DutchAddinFunctionNames,
    FinnishAddinFunctionNames,
    FrenchAddinFunctionNames,
    GermanAddinFunctionNames,
    HungarianAddinFunctionNames,
    ItalianAddinFunctionNames,
    JapaneseAddinFunctionNames,
    KoreanAddinFunctionNames,
    NorwegianAddinFunctionNames,
    PolishAddinFunctionNames,
    RomanianAddinFunctionNames,
    RussianAddinFunctionNames,
    SpanishAddinFunctionNames,
    SwedishAddinFunctionNames,
    TurkishAddinFunctionNames,
    IndonesianAddinFunctionNames,
    VietnameseAddinFunctionNames,
    UkrainianAddinFunctionNames,
    ThaiAddinFunctionNames,
};

const FunctionNameEntry* const NewerFunctionNames[kFunctionLanguageCount] = {
    EnglishNewerFunctionNames,
    BrazilianPortugueseNewerFunctionNames,
    SimplifiedChineseNewerFunctionNames,
    TraditionalChineseNewerFunctionNames,
    CzechNewerFunctionNames,
    DanishNewerFunctionNames,
    DutchNewerFunctionNames,
    FinnishNewerFunctionNames,
    FrenchNewerFunctionNames,
    GermanNewerFunctionNames,
    HungarianNewerFunctionNames,
    ItalianNewerFunctionNames,
    JapaneseNewerFunctionNames,
    KoreanNewerFunctionNames,
    NorwegianNewerFunctionNames,
    PolishNewerFunctionNames,
    RomanianNewerFunctionNames,
    RussianNewerFunctionNames,
    SpanishNewerFunctionNames,
    SwedishNewerFunctionNames,
    TurkishNewerFunctionNames,
    IndonesianNewerFunctionNames,
    VietnameseNewerFunctionNames,
    UkrainianNewerFunctionNames,
    ThaiNewerFunctionNames,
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
