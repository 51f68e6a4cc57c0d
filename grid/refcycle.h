// F4 while a formula is edited: the references at the caret step through
// their absolute forms.
#pragma once

#include "foundation/buffers.h"
#include "platform/wintypes.h"

// Turns the A1 references of a formula that the selection [start, end)
// touches (with an empty selection, the one the caret is in or just after)
// into their next form: A1, $A$1, A$1, $A1 and back to A1 (a range's parts
// take the form that follows its first part's); whole rows and whole
// columns switch between relative and absolute.  Texts in quotes and sheet
// names are left alone.  Writes the whole new text to out and the spans of
// the changed references to *spans; 0 when no reference is there.
struct CycledSpans {
    i32 replacedStart, replacedEnd; // in the old text
    i32 changedStart, changedEnd;   // in the new text
};
i32 CycleReferenceForms(const char16_t* text, i32 length, i32 start, i32 end, StrBuf* out, CycledSpans* spans);
