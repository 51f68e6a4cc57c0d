// The Hyperlink record of a sheet's hyperlink list, and its life cycle.
// Relies on nothing but the foundation; keeping the list consistent with
// the cells over areas is model/sheetlists.h's.
#pragma once

#include "foundation/area.h"

// Kind 0: made by the HYPERLINK function; 1: inserted, pasted or read.
struct Hyperlink {
    u32 kind;
    Area area;
    char16_t* target;
    char16_t* text;
    u32 generation; // NextRecordGeneration() when made; kept by Clear
};
Hyperlink* NewHyperlink();
void FreeHyperlink(Hyperlink** slot);
void ClearHyperlink(Hyperlink* h);
void CopyHyperlink(Hyperlink* dst, const Hyperlink* src);
