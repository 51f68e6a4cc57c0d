// Cell-format records and their interning.
#include "foundation/cellformat.h"

#include "foundation/colour.h"
#include "foundation/memory.h"
#include "foundation/records.h"

// Creates, compares and shares the records that describe a cell's look. CellFormatArrayIntern ties
// the rest together: it looks for an equal record, and failing that builds a heap copy and appends
// it under the list's limit. The flag functions at the end change a record in place, so they
// belong on a local record before it is interned.
void InitCellFormat(CellFormat* f) {
    *f = CellFormat{};
    // Only the defaults that are not zero need setting after the reset.
    f->flags = CellFormatLocked;
    f->verticalAlign = 2;
    f->patternColour = PaletteWindowText;
    f->backgroundColour = PaletteWindowBackground;
}

// Returns null when memory runs out. The caller owns the record until a list accepts it.
CellFormat* NewCellFormat() {
    CellFormat* f = nullptr;
    if (!AllocZeroed(&f, sizeof(CellFormat))) return nullptr;
    InitCellFormat(f);
    return f;
}

void FreeCellFormat(CellFormat** slot) { FreeBlock(slot); }

// Not the same as InitCellFormat: a cleared record has flags 0 and vertical alignment 0 instead of
// 1 and 2, so the two compare unequal.
void ClearCellFormat(CellFormat* f) {
    if (f != nullptr) *f = CellFormat{};
}

void CopyCellFormat(CellFormat* dst, const CellFormat* src) {
    // A null src leaves dst as it was.
    if (src != nullptr) *dst = *src;
}

// Every field of CellFormat takes part. A field added to the struct must be added here too, or
// interning would merge formats that differ only in it. Border colours count even where the style
// is BorderNone.
i32 CellFormatsEqual(const CellFormat* a, const CellFormat* b) {
    return a->font == b->font && a->numberFormat == b->numberFormat && a->flags == b->flags &&
           a->horizontalAlign == b->horizontalAlign && a->verticalAlign == b->verticalAlign &&
           a->rotation == b->rotation && a->fillPattern == b->fillPattern && a->patternColour == b->patternColour &&
           a->backgroundColour == b->backgroundColour && a->topStyle == b->topStyle && a->topColour == b->topColour &&
           a->bottomStyle == b->bottomStyle && a->bottomColour == b->bottomColour && a->leftStyle == b->leftStyle &&
           a->leftColour == b->leftColour && a->rightStyle == b->rightStyle && a->rightColour == b->rightColour;
}

i32 CellFormatTableAppend(CellFormatArray* list, CellFormat* f) {
    // The limit is tested first, so a full list is never touched. The last index allowed is
    // 131071, the largest that 17 bits hold.
    return list->count < MaxCellFormats && CellFormatArrayAppend(list, f);
}

i32 CellFormatArrayIntern(CellFormatArray* list, const CellFormat* f) {
    // A linear search, so the cost of a new format grows with the list.
    for (i32 i = 0; i < list->count; ++i)
        if (CellFormatsEqual(list->data[i], f)) return i;
    // The list gets its own copy, which lets the caller pass a local record and reuse it
    // afterwards.
    CellFormat* copy = NewCellFormat();
    if (copy == nullptr) return -1;
    CopyCellFormat(copy, f);
    if (!CellFormatTableAppend(list, copy)) {
        // The list did not take the copy, so it is still owned here and must be freed.
        FreeCellFormat(&copy);
        return -1;
    }
    return list->count - 1;
}

u32 SetCellFormatLocked(CellFormat* f, i32 on) { return SetFlagBit(&f->flags, CellFormatLocked, on); }
u32 EnableCellFormatLocked(CellFormat* f) { return EnableFlagBit(&f->flags, CellFormatLocked); }
// Clears one bit and leaves the others: flags 9, locked with a quote prefix, become 8.
void DisableCellFormatLocked(CellFormat* f) { f->flags &= ~CellFormatLocked; }
i32 IsCellFormatLocked(const CellFormat* f) { return (f->flags & CellFormatLocked) != 0; }
i32 IsCellFormatUnlocked(const CellFormat* f) { return (f->flags & CellFormatLocked) == 0; }
u32 SetCellFormatFormulaHidden(CellFormat* f, i32 on) { return SetFlagBit(&f->flags, CellFormatFormulaHidden, on); }
u32 EnableCellFormatFormulaHidden(CellFormat* f) { return EnableFlagBit(&f->flags, CellFormatFormulaHidden); }
void DisableCellFormatFormulaHidden(CellFormat* f) { f->flags &= ~CellFormatFormulaHidden; }
i32 IsCellFormatFormulaHidden(const CellFormat* f) { return (f->flags & CellFormatFormulaHidden) != 0; }
i32 IsCellFormatFormulaShown(const CellFormat* f) { return (f->flags & CellFormatFormulaHidden) == 0; }
u32 SetCellFormatQuotePrefix(CellFormat* f, i32 on) { return SetFlagBit(&f->flags, CellFormatQuotePrefix, on); }
u32 EnableCellFormatQuotePrefix(CellFormat* f) { return EnableFlagBit(&f->flags, CellFormatQuotePrefix); }
void DisableCellFormatQuotePrefix(CellFormat* f) { f->flags &= ~CellFormatQuotePrefix; }
// The comparison reduces the masked bit to 1 or 0; without it the result would be 8 for a set
// flag.
i32 HasCellFormatQuotePrefix(const CellFormat* f) { return (f->flags & CellFormatQuotePrefix) != 0; }
u32 SetCellFormatWrapText(CellFormat* f, i32 on) { return SetFlagBit(&f->flags, CellFormatWrapText, on); }
u32 EnableCellFormatWrapText(CellFormat* f) { return EnableFlagBit(&f->flags, CellFormatWrapText); }
void DisableCellFormatWrapText(CellFormat* f) { f->flags &= ~CellFormatWrapText; }
i32 IsCellFormatWrapText(const CellFormat* f) { return (f->flags & CellFormatWrapText) != 0; }
