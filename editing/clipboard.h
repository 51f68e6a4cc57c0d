// Copy and Cut: a range goes onto the system clipboard as Unicode text,
// ANSI text and "HTML Format", and at the same time into the program's own
// copy of the range (ClipboardSnapshot, with every part of it).  A fourth,
// registered format with no data marks that the own copy belongs to what
// the clipboard holds; Paste takes the own copy while that mark is there
// and the text otherwise.
//
// State:
//   1. ClipboardHoldsSnapshot is 1 exactly while ClipboardSnapshot holds
//      the range of the last Copy or Cut; ClipboardIsCut is 1 only then.
//   2. The own copy lives until the next Copy or Cut, until a paste or the
//      Paste predicate finds that another program replaced the clipboard,
//      or until the program ends (ReleaseClipboardData).
#pragma once

#include "foundation/area.h"
#include "foundation/buffers.h"
#include "model/undo.h"

extern u32 ClipboardHoldsSnapshot;
extern u32 ClipboardIsCut;
extern RangeSnapshot ClipboardSnapshot;

// The program's own clipboard format, registered under the product name
// (the same id every time).
u32 OwnClipboardFormatId();
// Puts the device-independent bitmap dib (size bytes) on the clipboard as
// its one format, a copy of its own; 1 when it is there.
i32 PutDibOnClipboard(const u8* dib, u32 size);
// The own copy is held and its mark is still on the clipboard.
i32 OwnClipboardDataAvailable();
i32 InternalClipboardMarked();
void ClearInternalClipboard();
// At exit.
void ReleaseClipboardData();
// A workbook closed: the own copy of it is dropped, those of the
// workbooks after it are renumbered.
void AdjustClipboardSnapshotBook(i32 closedBook);

// 1 copied; 0 when memory ran out for the copy (the clipboard then holds
// nothing of the program's own).
i32 CopyRange(i32 book, i32 sheet, const Area* area, i32 visibleOnly);
// 1 when cut, 0 when refused (after the guard's message; nothing changed).
i32 CutRange(i32 book, i32 sheet, const Area* area);
// Writes the clipboard forms of ClipboardSnapshot.
void WriteClipboardData();
// Adds the "HTML Format" form; the clipboard must be open.
void WriteClipboardHtml();
// Deletes every stored cell inside the area, then recalculates once.
void DeleteCellsInArea(i32 book, i32 sheet, const Area* area);
// Exactly eight decimal digits with leading zeros (no terminator).
void FormatDecimal8(char* buffer, u32 value);

// The two text forms of a snapshot, as they go onto the clipboard.
void BuildClipboardText(const RangeSnapshot* snap, StrBuf* out);
// 0 when memory ran out; the bytes hold the terminating zero.
i32 BuildClipboardHtml(const RangeSnapshot* snap, ByteBuf* out);
