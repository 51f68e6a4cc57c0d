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

// sheet -1 looks among the workbook-level names.  The look-ups by text go
// through an index of the list by scope and case-folded text (see
// definednameindex.cpp), answering as the scan of the list in order does.
i32 DefinedNameArrayIndexOf(const DefinedNameArray* names, i32 sheet, const char16_t* text);
DefinedName* FindDefinedName(const DefinedNameArray* names, i32 sheet, const char16_t* text);
// The first workbook-level match and the first match local to the sheet
// (-1 each when absent).
void DefinedNameArrayFindBoth(const DefinedNameArray* names, const char16_t* text, i32 sheet, i32* bookIndex,
                              i32* sheetIndex);
// The scans of the list in order that the index answers for.
i32 ScanDefinedNamesIndexOf(const DefinedNameArray* names, i32 sheet, const char16_t* text);
void ScanDefinedNamesFindBoth(const DefinedNameArray* names, const char16_t* text, i32 sheet, i32* bookIndex,
                              i32* sheetIndex);
// To be called after the text or scope of a name already in a list
// changes, or after a list's records are reordered, replaced or inserted
// other than by appending at the end or deleting: every index is then
// built again at its next look-up.
void NoteDefinedNamesEdited();
// Counts the calls of NoteDefinedNamesEdited, for the caches beside names.
extern u32 DefinedNameEdits;
// The hash of a text without regard to case, with a scope (or a workbook).
u32 HashDefinedNameText(i32 scope, const char16_t* text);
// Whether n's text is text, without regard to case (counted below).
i32 DefinedNameIs(const DefinedName* n, const char16_t* text);
// The comparisons of a name's text the look-ups by text have made.
extern i64 DefinedNameComparisons;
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
