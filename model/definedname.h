// Defined names of a workbook: user names, the built-in names (stored as a
// one-character text whose code is the built-in index + 1), hidden names
// standing for newer worksheet functions, and names of macro procedures.
// A name is global (scope 0) or local to one sheet (scope sheet index + 1);
// names compare without regard to case.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/tokens.h"

enum : u32 {
    NameHidden = 1,
    NameFunction = 2,
    NameProcedure = 4,
    NameCommand = 8,
};

enum : i32 {
    BuiltinConsolidateArea = 0,
    BuiltinAutoOpen = 1,
    BuiltinAutoClose = 2,
    BuiltinExtract = 3,
    BuiltinDatabase = 4,
    BuiltinCriteria = 5,
    BuiltinPrintArea = 6,
    BuiltinPrintTitles = 7,
    BuiltinRecorder = 8,
    BuiltinDataForm = 9,
    BuiltinAutoActivate = 10,
    BuiltinAutoDeactivate = 11,
    BuiltinSheetTitle = 12,
    BuiltinFilterDatabase = 13,
};

struct DefinedName {
    u32 flags;
    u16 shortcut;
    u32 dirty;
    i32 scope;
    char16_t* name;
    TokenArray formula;
    u32 generation; // NextRecordGeneration() when made
};

DefinedName* NewDefinedName();
void FreeDefinedName(DefinedName** slot);
void ClearDefinedName(DefinedName* n);
void CopyDefinedName(DefinedName* dst, const DefinedName* src);
GM_ARRAY_OF_RECORDS_PLAIN_CLEAR(DefinedNameArray, DefinedName)
// Replaces the record at index and frees the old one.
void DefinedNameArraySet(DefinedNameArray* names, i32 index, DefinedName* record);

void SetDefinedNameHidden(DefinedName* n, i32 on);
i32 IsDefinedNameHidden(const DefinedName* n);
i32 IsDefinedNameVisible(const DefinedName* n);
i32 IsFutureFunctionName(const DefinedName* n);
i32 IsMacroFunctionName(const DefinedName* n);
i32 IsMacroProcedureName(const DefinedName* n);
i32 IsSheetFilterDatabaseName(const DefinedName* n, i32 sheet);

// sheet -1 looks among the workbook-level names.
i32 DefinedNameArrayIndexOf(const DefinedNameArray* names, i32 sheet, const char16_t* text);
DefinedName* FindDefinedName(const DefinedNameArray* names, i32 sheet, const char16_t* text);
// The first workbook-level match and the first match local to the sheet
// (-1 each when absent).
void DefinedNameArrayFindBoth(const DefinedNameArray* names, const char16_t* text, i32 sheet, i32* bookIndex,
                              i32* sheetIndex);
DefinedName* FindBuiltinName(const DefinedNameArray* names, i32 sheet, i32 builtin);
DefinedName* FindExtractName(const DefinedNameArray* names, i32 sheet);
DefinedName* FindDatabaseName(const DefinedNameArray* names, i32 sheet);
DefinedName* FindCriteriaName(const DefinedNameArray* names, i32 sheet);
DefinedName* FindPrintAreaName(const DefinedNameArray* names, i32 sheet);
DefinedName* FindPrintTitlesName(const DefinedNameArray* names, i32 sheet);
// The first name (any scope) whose formula is one 3-D reference or area to
// exactly that workbook, that one sheet and that area.  The extern-sheet
// indexes are those of the workbook book, whose list names is.
DefinedName* FindNameForArea(const DefinedNameArray* names, i32 book, i32 sheet, const Area* area);
