// What the bodies of the macro-sheet functions and commands share: the
// running macro, the argument conversions of the commands and the names
// they define.
#pragma once

#include "foundation/area.h"
#include "model/cellvalue.h"
#include "model/evaluator_context.h"
#include "model/eventsink.h"

// The type masks of RESULT, ARGUMENT and INPUT: each bit is the value tag
// it admits.  The default mask admits a number, text or a boolean.
constexpr u32 XlmDefaultTypes = ValNumber | ValString | ValBoolean;
constexpr u32 XlmAnyType = ValNumber | ValString | ValBoolean | ValRefList | ValError | ValArray;

// The running macro's top frame; 0 (the view zeroed) when none runs.
i32 XlmRunning(XlmRunView* v);
// 1 when argument i is given (below the count and not empty).
i32 XlmGiven(const CellValue* args, i32 argc, i32 i);
// Converts the slot in place; 0 with the slot's error copied into result.
i32 XlmToBool(CellValue* slot, const EvalContext* ctx, CellValue* result, u32* b);
i32 XlmToNumber(CellValue* slot, const EvalContext* ctx, CellValue* result, double* x);
i32 XlmToText(CellValue* slot, const EvalContext* ctx, CellValue* result);
// A number truncated toward zero to 32 bits (out of range: the limit).
i32 XlmTruncate(double x);
// The device path a file command of a macro sheet names, read as the VBA
// members and the file dialogs read it (MacroPathToDevice): a host path
// ("/data/x.xlsx", "~/x.xlsx") becomes its device path; with a book (-1:
// none) a relative name lies in the folder of that book's file.  A heap
// text the caller frees; null when memory runs out.
char16_t* XlmFilePath(const char16_t* given, i32 book);
// The first area of a reference argument and its sheets; 0 with #REF! in
// result for an unresolvable reference or a value that is none.
i32 XlmReferenceArea(const CellValue* v, const EvalContext* ctx, SheetSpan* span, Area* area, CellValue* result);
// The name part of "name" or "Sheet!name" (blanks around it ignored, the
// sheet the one of ctx, quoted or not), with *local set when the prefix was
// there; null when the text names another sheet or is no valid name.
// *empty is set for a text that holds nothing but blanks.
const char16_t* XlmNamePart(const char16_t* text, const EvalContext* ctx, i32* local, i32* empty, char16_t* buffer,
                            i32 capacity);
// The panes of a grid as the window functions report them.
struct SheetGrid;
struct XlmPanes {
    i32 splitRow, splitColumn; // 0: none
    i32 frozenTop, frozenLeft; // first visible row and column before freezing
    i32 topRow, leftColumn;    // of the scrolling pane
};
XlmPanes XlmPanesOf(const SheetGrid* g);
// A position on a grid sheet in pixels (as ColumnToX and RowToY of the
// host give it) as its distance on the screen in points from the left
// (top) edge of the sheet area, the headers and a frozen pane included.
double XlmScreenXPoints(i32 book, i32 sheet, i32 x);
double XlmScreenYPoints(i32 book, i32 sheet, i32 y);
// An array of rows × columns empty elements, for the bodies to fill.
void XlmSetArray(CellValue* v, u32 rows, u32 columns);
// A row of the texts; #N/A when there are none.
void XlmSetTextRow(CellValue* v, const char16_t* const* texts, i32 count);
