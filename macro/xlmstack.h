// The XLM call stack: the macros of macro sheets that are running, the
// running one last, and the flag word through which the XLM functions steer
// the macro-sheet runner.
#pragma once

#include "foundation/growarray.h"
#include "model/cellvalue.h"
#include "model/eventsink.h"

struct XlmFrame {
    CellValue argument; // the value given to the run
    i32 book;           // the macro cell being run
    i32 sheet;
    i32 row;
    i32 column;
    u32 jumpBySignal128;
    u32 resultTypes;           // 7 when a run starts: number, text or boolean
    CellValueArray* arguments; // of a function-macro call (borrowed)
    i32 argumentCount;
    u32 word1;
    u32 word2;
};
XlmFrame* NewXlmFrame();
void FreeXlmFrame(XlmFrame** slot);
void ClearXlmFrame(XlmFrame* f);
GM_ARRAY_OF_RECORDS(XlmFrameArray, XlmFrame)

struct XlmStack {
    XlmFrameArray frames;
    u32 flags;
    CellValue value; // what RETURN hands back from the running macro
    u32 word;
};
extern XlmStack XlmCallStack;

void SetXlmEcho(XlmStack* s, i32 on);
u32 ToggleXlmEcho(XlmStack* s);
u32 EnableXlmEcho(XlmStack* s);
void DisableXlmEcho(XlmStack* s);
i32 IsXlmEcho(const XlmStack* s);
void SetXlmHalt(XlmStack* s);
void ClearXlmHalt(XlmStack* s);
i32 IsXlmHalt(const XlmStack* s);
void SetXlmErrorTrap(XlmStack* s, i32 on);
i32 IsXlmErrorTrap(const XlmStack* s);
void SetXlmCancelKey(XlmStack* s, i32 on);
i32 IsXlmCancelKey(const XlmStack* s);
i32 IsXlmStackBit16Set(const XlmStack* s);
i32 IsXlmStackBit16Clear(const XlmStack* s);
// At exit: frees every frame and the list's storage, zeroes the flags,
// clears the value and zeroes the last word.
void ClearXlmCallStack(XlmStack* s);
// The flag word an outermost run starts with: 13, or 29 for a quiet run.
void StartOutermostXlmRun(XlmStack* s, i32 quiet);
// 1 when a macro runs and its top frame executes the cell (book, sheet,
// row, column).
i32 IsRunningMacroCell(i32 book, i32 sheet, i32 row, i32 column);
// For the layers below the macro language (through MacroEvents): 1 while a
// macro runs, with *quiet set from the flag word.
i32 XlmMacroRunning(i32* quiet);
// The top frame for the macro-sheet functions (through MacroEvents).
i32 XlmRunningFrame(XlmRunView* view);
i32 XlmStackHoldsBook(i32 book);
// Renumbers the frames' workbooks after the workbook at book was removed.
void XlmStackBookRemoved(i32 book);
// Renumbers the frames' sheets of book after a sheet was inserted at index.
void XlmStackSheetInserted(i32 book, i32 index);
// ... after the sheet at index was removed (frames above it come down).
void XlmStackSheetRemoved(i32 book, i32 index);
// ... after the sheet at from moved before the sheet at position to.
void XlmStackSheetMoved(i32 book, i32 from, i32 to);
