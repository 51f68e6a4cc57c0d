// Look-ups in the function catalogue.  Names resolve by binary search of
// one language block (at most ten comparisons for the 979 built-in rows);
// numbers resolve to descriptors by binary search and to names by a linear
// scan of the block, which only formula text needs.  No index is built.
// The English blocks are built into the program; another language's block
// is the English one with that language's names put in and sorted again,
// made the first time the language is asked for.
#include "formula/catalogue.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "platform/wcrt.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>

namespace {

bool IsLanguage(i32 language) { return language >= 0 && language < kFunctionLanguageCount; }

// Binary search of one sorted block; the order is that of CompareWordsNoCase.
i32 SearchNameBlock(const FunctionNameEntry* block, i32 count, const char16_t* name) {
    if (!name) return -1;
    i32 low = 0;
    i32 high = count - 1;
    while (low <= high) {
        i32 middle = (low + high) / 2;
        int order = CompareWordsNoCase(block[middle].name, name);
        if (order == 0) return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

i32 SearchDescriptors(const FunctionDescriptor* table, i32 count, u32 id) {
    i32 low = 0;
    i32 high = count - 1;
    while (low <= high) {
        i32 middle = (low + high) / 2;
        if (table[middle].id == id) return middle;
        if (table[middle].id < id)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

i32 ScanBlockForId(const FunctionNameEntry* block, i32 count, u32 id) {
    for (i32 i = 0; i < count; ++i)
        if (block[i].id == id) return i;
    return -1;
}

// The opening parenthesis of a call, in its ASCII or full-width form.
bool IsCallParen(char16_t c) { return c == u'(' || c == 0xFF08; }

constexpr char16_t kFuturePrefix[] = u"_xlfn.";
constexpr i32 kFuturePrefixLength = 6;
constexpr char16_t kSheetFunctionPrefix[] = u"_xlws.";
constexpr i32 kSheetFunctionPrefixLength = 6;

constexpr const FunctionNameEntry* kEnglishBlocks[FunctionSpaceCount] = {
    EnglishFunctionNames, EnglishAddinFunctionNames, EnglishNewerFunctionNames};
constexpr i32 kSpaceRows[FunctionSpaceCount] = {kFunctionDescriptorCount, kAddinFunctionCount, kNewerFunctionCount};

// The blocks made so far (null: not yet).  They live as long as the program.
std::atomic<const FunctionNameEntry*> MadeBlocks[FunctionSpaceCount][kFunctionLanguageCount];
std::mutex MakingBlocks;

// The English block of the space with the language's own names, sorted
// again; null when memory runs out.
const FunctionNameEntry* MakeLanguageBlock(FunctionIdSpace space, const FunctionTranslationList& list) {
    const i32 count = kSpaceRows[space];
    FunctionNameEntry* block = new (std::nothrow) FunctionNameEntry[count];
    if (!block) return nullptr;
    std::copy(kEnglishBlocks[space], kEnglishBlocks[space] + count, block);
    for (i32 i = 0; i < list.count; ++i) {
        const FunctionNameTranslation& t = list.rows[i];
        if (t.space != space) continue;
        for (i32 k = 0; k < count; ++k)
            if (block[k].id == t.id) block[k].name = t.name;
    }
    std::sort(block, block + count, [](const FunctionNameEntry& a, const FunctionNameEntry& b) {
        return CompareWordsNoCase(a.name, b.name) < 0;
    });
    return block;
}

} // namespace

const FunctionNameTable FunctionNames{FunctionSpaceBuiltin};
const FunctionNameTable AddinFunctionNames{FunctionSpaceAddin};
const FunctionNameTable NewerFunctionNames{FunctionSpaceNewer};

const FunctionNameEntry* FunctionNameTable::operator[](i32 language) const {
    const FunctionNameEntry* english = kEnglishBlocks[space];
    if (!IsLanguage(language) || FunctionTranslations[language] == nullptr) return english;
    std::atomic<const FunctionNameEntry*>& made = MadeBlocks[space][language];
    if (const FunctionNameEntry* block = made.load(std::memory_order_acquire)) return block;
    std::lock_guard<std::mutex> hold(MakingBlocks);
    const FunctionNameEntry* block = made.load(std::memory_order_relaxed);
    if (!block) {
        block = MakeLanguageBlock(space, *FunctionTranslations[language]);
        if (!block) return english;
        made.store(block, std::memory_order_release);
    }
    return block;
}

i32 FindFunctionByName(i32 language, const char16_t* name) {
    if (!IsLanguage(language)) return -1;
    return SearchNameBlock(FunctionNames[language], kFunctionDescriptorCount, name);
}

i32 FindAddinFunctionByName(i32 language, const char16_t* name) {
    if (!IsLanguage(language)) return -1;
    return SearchNameBlock(AddinFunctionNames[language], kAddinFunctionCount, name);
}

i32 FindNewerFunctionByName(i32 language, const char16_t* name) {
    if (!IsLanguage(language)) return -1;
    return SearchNameBlock(NewerFunctionNames[language], kNewerFunctionCount, name);
}

i32 LookupNewerFunctionName(i32 language, const char16_t* name) {
    i32 row = FindNewerFunctionByName(language, name);
    if (row >= 0 || !name) return row;
    // Files name newer functions as "_xlfn." followed by the English name;
    // the prefix alone names nothing.
    if (wcslen(name) > size_t(kFuturePrefixLength) && _wcsnicmp(name, kFuturePrefix, kFuturePrefixLength) == 0) {
        // SORT and FILTER come as "_xlfn._xlws.SORT" from files.
        const char16_t* rest = name + kFuturePrefixLength;
        if (wcslen(rest) > size_t(kSheetFunctionPrefixLength) &&
            _wcsnicmp(rest, kSheetFunctionPrefix, kSheetFunctionPrefixLength) == 0)
            rest += kSheetFunctionPrefixLength;
        return FindNewerFunctionByName(language, rest);
    }
    return -1;
}

i32 NewerFunctionCarriesSheetPrefix(const char16_t* englishName) {
    if (englishName == nullptr) return 0;
    if (_wcsnicmp(englishName, kFuturePrefix, kFuturePrefixLength) == 0) englishName += kFuturePrefixLength;
    return _wcsicmp(englishName, u"SORT") == 0 || _wcsicmp(englishName, u"FILTER") == 0;
}

i32 FindFunctionRowById(i32 language, u32 id) {
    if (!IsLanguage(language)) return -1;
    return ScanBlockForId(FunctionNames[language], kFunctionDescriptorCount, id);
}

i32 FindNewerFunctionRowById(i32 language, u32 id) {
    if (!IsLanguage(language)) return -1;
    return ScanBlockForId(NewerFunctionNames[language], kNewerFunctionCount, id);
}

const char16_t* FunctionNameById(i32 language, u32 id) {
    i32 row = FindFunctionRowById(language, id);
    if (row < 0) return nullptr;
    return FunctionNames[language][row].name;
}

i32 FindFunctionDescriptor(u32 id) { return SearchDescriptors(FunctionDescriptors, kFunctionDescriptorCount, id); }

i32 FindAddinDescriptor(u32 id) { return SearchDescriptors(AddinFunctionDescriptors, kAddinFunctionCount, id); }

i32 FindNewerFunctionById(u32 id) { return SearchDescriptors(NewerFunctionDescriptors, kNewerFunctionCount, id); }

i32 IsKnownFunctionCall(const char16_t* text, i32 start, i32 end, i32 nameEnd, i32 language) {
    if (!text || start < 0 || nameEnd <= start || nameEnd >= end) return 0;
    if (!IsCallParen(text[nameEnd])) return 0;
    i32 length = nameEnd - start;
    char16_t* name = nullptr;
    if (!AllocBlock(&name, u32(length + 1) * sizeof(char16_t))) return 0;
    for (i32 i = 0; i < length; ++i) name[i] = text[start + i];
    name[length] = 0;
    i32 known = FindFunctionByName(language, name) >= 0 || FindAddinFunctionByName(language, name) >= 0 ||
                LookupNewerFunctionName(language, name) >= 0;
    FreeBlock(&name);
    return known;
}
