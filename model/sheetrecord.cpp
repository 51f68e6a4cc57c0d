// The Sheet record's questions and the sheet list's name look-ups.
#include "model/sheetrecord.h"

#include <vector>

#include "model/listindexes.h"
#include "platform/wcrt.h"

std::atomic<u64> SheetListEpoch{1};

namespace {

// The sheets of a list by the hash of their folded names: a power of two of
// slots, -1 empty, else a sheet index.
using SheetNameTable = std::vector<i32>;

constexpr i32 kLinearBelow = 16; // short lists are searched as they stand
thread_local ListIndexes<Sheet*, SheetNameTable> nameTables;

u32 FoldedHash(const char16_t* name) {
    u32 h = 2166136261u;
    for (; *name != 0; ++name) h = (h ^ u32(towlower(*name))) * 16777619u;
    return h;
}

i32 FindLinear(const SheetArray* sheets, const char16_t* name) {
    for (i32 i = 0; i < sheets->count; ++i)
        if (sheets->data[i]->name[0] != 0 && _wcsicmp(sheets->data[i]->name, name) == 0) return i;
    return -1;
}

void BuildNameTable(const SheetArray* sheets, SheetNameTable* t) {
    size_t size = 1;
    while (size < size_t(sheets->count) * 2) size <<= 1;
    t->assign(size, -1);
    for (i32 i = 0; i < sheets->count; ++i) {
        const char16_t* n = sheets->data[i]->name;
        if (n[0] == 0) continue;
        size_t k = FoldedHash(n) & (size - 1);
        // Of two sheets of one name (never in a sound list) the first is
        // found, as the walk would find it.
        bool taken = false;
        for (; (*t)[k] >= 0; k = (k + 1) & (size - 1))
            if (_wcsicmp(sheets->data[(*t)[k]]->name, n) == 0) taken = true;
        if (!taken) (*t)[k] = i;
    }
}

} // namespace

i32 SheetArrayFindName(const SheetArray* sheets, const char16_t* name) {
    if (name == nullptr || name[0] == 0) return -1;
    if (sheets->count < kLinearBelow) return FindLinear(sheets, name);
    const SheetNameTable* t = nameTables.For(sheets, SheetListEpoch.load(std::memory_order_relaxed), BuildNameTable);
    const size_t mask = t->size() - 1;
    for (size_t k = FoldedHash(name) & mask; (*t)[k] >= 0; k = (k + 1) & mask) {
        const i32 i = (*t)[k];
        if (_wcsicmp(sheets->data[i]->name, name) == 0) return i;
    }
    return -1;
}

i32 SheetArrayFindCodeName(const SheetArray* sheets, const char16_t* name) {
    if (name == nullptr || name[0] == 0) return -1;
    for (i32 i = 0; i < sheets->count; ++i) {
        const char16_t* code = sheets->data[i]->codeName;
        if (code != nullptr && code[0] != 0 && _wcsicmp(code, name) == 0) return i;
    }
    return -1;
}

void SetSheetName(Sheet* s, const char16_t* name) {
    SheetListChanged();
    i32 n = 0;
    if (name != nullptr)
        for (; n < 31 && name[n] != 0; ++n) s->name[n] = name[n];
    s->name[n] = 0;
}

i32 IsWorksheetType(u32 type) { return (type & SheetWorksheet) != 0; }
i32 IsNotWorksheetType(u32 type) { return (type & SheetWorksheet) == 0; }
i32 IsMacroSheetType(u32 type) { return (type & SheetMacro) != 0; }
i32 IsNotMacroSheetType(u32 type) { return (type & SheetMacro) == 0; }
i32 IsChartSheetType(u32 type) { return (type & SheetChart) != 0; }
i32 IsNotGridSheetType(u32 type) { return (type & (SheetWorksheet | SheetMacro)) == 0; }
i32 IsWorksheet(const Sheet* s) { return IsWorksheetType(s->type); }
i32 IsNotWorksheet(const Sheet* s) { return IsNotWorksheetType(s->type); }
i32 IsMacroSheet(const Sheet* s) { return IsMacroSheetType(s->type); }
i32 IsNotMacroSheet(const Sheet* s) { return IsNotMacroSheetType(s->type); }
i32 IsChartSheet(const Sheet* s) { return IsChartSheetType(s->type); }
i32 IsNotGridSheet(const Sheet* s) { return IsNotGridSheetType(s->type); }

i32 IsSheetVisible(const Sheet* s) { return s->hidden == 0; }
i32 IsSheetHidden(const Sheet* s) { return s->hidden != 0; }
void ShowSheet(Sheet* s) { s->hidden = 0; }

i32 SheetProtectionAllows(const Sheet* s, u32 option) { return (SheetProtectionAllowedBits(s) >> option) & 1; }
void SetSheetProtectionAllows(Sheet* s, u32 option, i32 allowed) {
    const u32 bit = 1u << option;
    SetSheetProtectionAllowedBits(s, allowed ? SheetProtectionAllowedBits(s) | bit : SheetProtectionAllowedBits(s) & ~bit);
}
u32 SheetProtectionAllowedBits(const Sheet* s) { return (s->protectionOptions ^ SheetProtectionDefaultAllows) & SheetProtectionAllBits; }
void SetSheetProtectionAllowedBits(Sheet* s, u32 bits) {
    s->protectionOptions = (bits ^ SheetProtectionDefaultAllows) & SheetProtectionAllBits;
}
void SetSheetProtected(Sheet* s, i32 on) { s->isProtected = on ? 1 : 0; }
void ProtectSheet(Sheet* s) { s->isProtected = 1; }
void UnprotectSheet(Sheet* s) { s->isProtected = 0; }
i32 IsSheetProtected(const Sheet* s) { return s->isProtected != 0; }
i32 IsSheetUnprotected(const Sheet* s) { return s->isProtected == 0; }
