// The function catalogue: which functions exist, under which number and
// which names, and how their arguments and results are classed.
//
// Three descriptor tables keyed by number: the built-in worksheet functions
// with the macro commands (0x8000 + n) and their dialog forms (0x9000 + n);
// the add-in analysis functions (1..112); the newer worksheet functions
// (485..640).  Three name tables hold one block per interface language,
// each block one row per descriptor, sorted by name without regard to case,
// so that names resolve by binary search.  Everything here is constant data
// (a language's name blocks are made once, when first needed) and may be
// read from any thread.
#pragma once

#include "platform/wintypes.h"

// One row of a descriptor table.
struct FunctionDescriptor {
    u32 id;
    // One letter per argument (C, Q, R, T, U, V or W): upper case for a
    // required argument, lower case for an optional one.  The length is the
    // largest number of arguments; "" for functions without arguments.
    const char* classes;
    // Byte 0: the category (signed: 255 reads as -1, no category).  Byte 1:
    // the number format id (signed) a cell receives when its formula's
    // first call is this function: 0 General, 8 currency, 9 percent, 14
    // date, 20 time, 22 date and time, -1 none.  Bytes 2 and 3 are 0.
    u32 classWord;
};

// One row of a name table.
struct FunctionNameEntry {
    // Upper case, dots between words, a trailing '?' for dialog forms.
    const char16_t* name;
    u32 id;
    // The argument list shown to the user ("number1,[number2,...]"); "" for
    // functions without arguments; null for commands without one.
    const char16_t* hint;
};

constexpr i32 kFunctionLanguageCount = 25;
// The rows of each id space in the function list.
constexpr i32 kFunctionDescriptorCount = 0
#define GM_BUILTIN(id, name, classes, word, body) +1
#define GM_BUILTIN_UNBUILT(id, name, classes, word) +1
#include "formula/functionlist.inc"
    ;
constexpr i32 kAddinFunctionCount = 0
#define GM_ADDIN(id, name, classes, word, body) +1
#define GM_ADDIN_UNBUILT(id, name, classes, word) +1
#include "formula/functionlist.inc"
    ;
constexpr i32 kNewerFunctionCount = 0
#define GM_NEWER(id, name, classes, word, body) +1
#define GM_NEWER_UNBUILT(id, name, classes, word) +1
#include "formula/functionlist.inc"
    ;
constexpr i32 kFunctionCategoryCount = 14;

constexpr u32 kMacroCommandBase = 0x8000;
constexpr u32 kDialogFormBase = 0x9000;

// Categories (byte 0 of the class word).
enum FunctionCategory : i32 {
    kCategoryNone = 0, // CALL only
    kCategoryFinancial = 1,
    kCategoryDateTime = 2,
    kCategoryMathTrig = 3,
    kCategoryStatistical = 4,
    kCategoryLookupRef = 5,
    kCategoryDatabase = 6,
    kCategoryText = 7,
    kCategoryLogical = 8,
    kCategoryInformation = 9,
    kCategoryEngineering = 10,
    kCategoryMacroControl = 11,
    kCategoryMacroCommand = 12,
    kCategoryWeb = 13,
    kCategoryUncategorised = -1, // stored as 255
};

extern const FunctionDescriptor FunctionDescriptors[kFunctionDescriptorCount];
extern const FunctionDescriptor AddinFunctionDescriptors[kAddinFunctionCount];
extern const FunctionDescriptor NewerFunctionDescriptors[kNewerFunctionCount];

// The id spaces: the built-in functions with the macro commands and dialog
// forms, the add-in functions, the newer functions.
enum FunctionIdSpace : i32 { FunctionSpaceBuiltin = 0, FunctionSpaceAddin = 1, FunctionSpaceNewer = 2, FunctionSpaceCount = 3 };

// The name blocks of one id space: table[L] is the block of language L, one
// row per descriptor of the space (kFunctionDescriptorCount,
// kAddinFunctionCount or kNewerFunctionCount).  A language that changes
// names has its block made from the English one when first asked for, on
// any thread; the block stays the same from then on.  Should memory run out
// then, the language gets the English block.
struct FunctionNameTable {
    FunctionIdSpace space;
    const FunctionNameEntry* operator[](i32 language) const;
};
extern const FunctionNameTable FunctionNames;
extern const FunctionNameTable AddinFunctionNames;
extern const FunctionNameTable NewerFunctionNames;
// What the generated catalogue_names.cpp holds for the tables above: the
// English name block of each id space, and for every interface language the
// names it gives that differ from the English ones (an empty list for a
// language that keeps every English name).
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
// Null for a language that keeps every English name; each list is in a file
// of its own, catalogue_names_<language>.cpp.
extern const FunctionTranslationList* const FunctionTranslations[kFunctionLanguageCount];

// Entry L * 14 + c: the name of category c in language L; entry 0 is "All".
extern const char16_t* const FunctionCategoryNames[kFunctionLanguageCount * kFunctionCategoryCount];

// The category of a descriptor, read as signed (-1 for none).
inline i32 FunctionDescriptorCategory(const FunctionDescriptor* d) { return i32(i8(d->classWord & 0xFF)); }
// The number format id of a descriptor, read as signed (-1 for none).
inline i32 FunctionDescriptorFormat(const FunctionDescriptor* d) { return i32(i8((d->classWord >> 8) & 0xFF)); }

// Name look-ups: binary searches of the language's block, ignoring case.
// Each returns the row inside the block (0..count-1), or -1.
i32 FindFunctionByName(i32 language, const char16_t* name);
i32 FindAddinFunctionByName(i32 language, const char16_t* name);
i32 FindNewerFunctionByName(i32 language, const char16_t* name);
// As FindNewerFunctionByName, also accepting the name behind a leading
// "_xlfn." (the prefix compared ignoring case).
i32 LookupNewerFunctionName(i32 language, const char16_t* name);
// Whether files name the newer function (English name, with or without
// "_xlfn.") with the further prefix "_xlws.": SORT and FILTER.
i32 NewerFunctionCarriesSheetPrefix(const char16_t* englishName);

// Number look-ups in a language's block (linear: used when formula text is
// written): the row of the id, or -1.
i32 FindFunctionRowById(i32 language, u32 id);
i32 FindNewerFunctionRowById(i32 language, u32 id);
// The name of a built-in id in the language, or null.
const char16_t* FunctionNameById(i32 language, u32 id);

// Descriptor look-ups: binary searches by number; the index, or -1.
i32 FindFunctionDescriptor(u32 id);
i32 FindAddinDescriptor(u32 id);
i32 FindNewerFunctionById(u32 id);

// 1 when text[start, nameEnd) is a function name of the language (built-in,
// add-in or newer) and an opening parenthesis stands at nameEnd (before
// end), else 0.  Also 0 when the name cannot be copied for the look-up.
i32 IsKnownFunctionCall(const char16_t* text, i32 start, i32 end, i32 nameEnd, i32 language);
