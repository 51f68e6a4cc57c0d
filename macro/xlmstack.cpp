/*
 * Keeps the frames of the running macros in one global stack, together with the flags and the
 * return value that all levels share. The runner calls StartOutermostXlmRun when the stack is
 * empty, then adds a frame per run and removes it at the end. Queries about the running macro look
 * at the last frame. Frames hold workbooks and sheets by index, so the renumbering functions must
 * follow each removal, insertion or move, or a run would continue in the wrong place.
 */
#include "macro/xlmstack.h"

#include "foundation/records.h"

#include "foundation/memory.h"

XlmStack XlmCallStack;

XlmFrame* NewXlmFrame() {
    XlmFrame* f = nullptr;
    if (!AllocZeroed(&f, sizeof(XlmFrame))) return nullptr;
    f->resultTypes = 7;
    return f;
}

void ClearXlmFrame(XlmFrame* f) {
    if (f == nullptr) return;
    ClearValue(&f->argument);
    f->book = f->sheet = f->row = f->column = 0;
    f->jumpBySignal128 = 0;
    f->resultTypes = 0;
    // The arguments belong to the caller, so the pointer is dropped and nothing is freed.
    f->arguments = nullptr;
    f->argumentCount = 0;
    f->word1 = f->word2 = 0;
}

void FreeXlmFrame(XlmFrame** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    ClearXlmFrame(*slot);
    FreeBlock(slot);
}

void SetXlmEcho(XlmStack* s, i32 on) { SetFlagBit(&s->flags, XlmEcho, on); }
// Returns the whole flag word from before the change, not only the echo bit.
u32 ToggleXlmEcho(XlmStack* s) {
    u32 old = s->flags;
    s->flags ^= XlmEcho;
    return old;
}
u32 EnableXlmEcho(XlmStack* s) { return EnableFlagBit(&s->flags, XlmEcho); }
void DisableXlmEcho(XlmStack* s) { s->flags &= ~u32(XlmEcho); }
i32 IsXlmEcho(const XlmStack* s) { return (s->flags & XlmEcho) != 0; }
void SetXlmHalt(XlmStack* s) { s->flags |= XlmHalt; }
void ClearXlmHalt(XlmStack* s) { s->flags &= ~u32(XlmHalt); }
i32 IsXlmHalt(const XlmStack* s) { return (s->flags & XlmHalt) != 0; }
void SetXlmErrorTrap(XlmStack* s, i32 on) { SetFlagBit(&s->flags, XlmErrorTrap, on); }
i32 IsXlmErrorTrap(const XlmStack* s) { return (s->flags & XlmErrorTrap) != 0; }
void SetXlmCancelKey(XlmStack* s, i32 on) { SetFlagBit(&s->flags, XlmCancelKey, on); }
i32 IsXlmCancelKey(const XlmStack* s) { return (s->flags & XlmCancelKey) != 0; }
i32 IsXlmStackBit16Set(const XlmStack* s) { return (s->flags & XlmQuiet) != 0; }
i32 IsXlmStackBit16Clear(const XlmStack* s) { return (s->flags & XlmQuiet) == 0; }

void ClearXlmCallStack(XlmStack* s) {
    XlmFrameArrayClear(&s->frames, 1);
    s->flags = 0;
    ClearValue(&s->value);
    s->word = 0;
}

void StartOutermostXlmRun(XlmStack* s, i32 quiet) {
    // 29 is 13 plus 16, so a quiet run differs in a single bit.
    s->flags = quiet ? 29 : 13;
    ClearValue(&s->value);
    s->word = 0;
}

i32 IsRunningMacroCell(i32 book, i32 sheet, i32 row, i32 column) {
    XlmFrame* f = XlmFrameArrayLast(&XlmCallStack.frames);
    return f != nullptr && f->book == book && f->sheet == sheet && f->row == row && f->column == column;
}

i32 XlmMacroRunning(i32* quiet) {
    if (XlmCallStack.frames.count == 0) return 0;
    if (quiet != nullptr) *quiet = IsXlmStackBit16Set(&XlmCallStack);
    return 1;
}

i32 XlmRunningFrame(XlmRunView* view) {
    XlmFrame* f = XlmFrameArrayLast(&XlmCallStack.frames);
    if (f == nullptr) return 0;
    *view = {
        f->book,   f->sheet,  f->row,       f->column,        &f->argument,        &f->jumpBySignal128, &f->resultTypes,
        &f->word1, &f->word2, f->arguments, f->argumentCount, &XlmCallStack.flags, &XlmCallStack.value};
    return 1;
}

i32 XlmStackHoldsBook(i32 book) {
    for (i32 i = 0; i < XlmCallStack.frames.count; ++i)
        if (XlmCallStack.frames.data[i]->book == book) return 1;
    return 0;
}

void XlmStackBookRemoved(i32 book) {
    for (i32 i = 0; i < XlmCallStack.frames.count; ++i) {
        XlmFrame* f = XlmCallStack.frames.data[i];
        // After workbook 1 is removed, a frame in 3 moves to 2. A frame in 1 itself is left
        // unchanged.
        if (f->book > book) --f->book;
    }
}

void XlmStackSheetInserted(i32 book, i32 index) {
    for (i32 i = 0; i < XlmCallStack.frames.count; ++i) {
        XlmFrame* f = XlmCallStack.frames.data[i];
        // The new sheet takes the index, so the sheet that had it moves up too: inserting at 2
        // turns 2 into 3.
        if (f->book == book && f->sheet >= index) ++f->sheet;
    }
}

void XlmStackSheetRemoved(i32 book, i32 index) {
    for (i32 i = 0; i < XlmCallStack.frames.count; ++i) {
        XlmFrame* f = XlmCallStack.frames.data[i];
        if (f->book == book && f->sheet > index) --f->sheet;
    }
}

void XlmStackSheetMoved(i32 book, i32 from, i32 to) {
    for (i32 i = 0; i < XlmCallStack.frames.count; ++i) {
        XlmFrame* f = XlmCallStack.frames.data[i];
        if (f->book != book) continue;
        // The target position is counted before the move. Moving 1 before 4 puts it at 3, while 2
        // and 3 become 1 and 2; moving 4 before 1 puts it at 1, while 1 to 3 become 2 to 4.
        if (f->sheet == from)
            f->sheet = to > from ? to - 1 : to;
        else if (from < f->sheet && f->sheet < to)
            --f->sheet;
        else if (to <= f->sheet && f->sheet < from)
            ++f->sheet;
    }
}
