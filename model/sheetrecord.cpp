// The Sheet record's questions and the sheet list's name look-ups.
#include "model/sheetrecord.h"

#include "platform/wcrt.h"

i32 SheetArrayFindName(const SheetArray* sheets, const char16_t* name) {
    if (name == nullptr || name[0] == 0) return -1;
    for (i32 i = 0; i < sheets->count; ++i)
        if (sheets->data[i]->name[0] != 0 && _wcsicmp(sheets->data[i]->name, name) == 0) return i;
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

void SetSheetProtected(Sheet* s, i32 on) { s->isProtected = on ? 1 : 0; }
void ProtectSheet(Sheet* s) { s->isProtected = 1; }
void UnprotectSheet(Sheet* s) { s->isProtected = 0; }
i32 IsSheetProtected(const Sheet* s) { return s->isProtected != 0; }
i32 IsSheetUnprotected(const Sheet* s) { return s->isProtected == 0; }
