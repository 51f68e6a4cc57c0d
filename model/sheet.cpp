// Making and freeing sheets with their grids and charts.
#include "model/sheet.h"

#include "foundation/memory.h"
#include "foundation/records.h"
#include "model/chart.h"

// Makes sheets zero-filled, with page-setup defaults and a fresh generation, and takes them down
// again. FreeSheet empties a sheet through ClearSheet before it releases the record itself.
// Settings pass from sheet to sheet without touching name, type or content.
Sheet* NewSheet() {
    Sheet* s = nullptr;
    if (!AllocZeroed(&s, sizeof(Sheet))) return nullptr;
    SetPageSetupDefaults(&s->pageSetup);
    s->generation = NextRecordGeneration();
    return s;
}

void FreeSheet(Sheet** slot) {
    if (*slot == nullptr) return;
    ClearSheet(*slot);
    FreeBlock(slot);
}

void CopySheetSettings(Sheet* dst, const Sheet* src) {
    if (dst == nullptr || src == nullptr || dst == src) return;
    dst->zoom = src->zoom;
    dst->tabColour = src->tabColour;
    dst->isProtected = src->isProtected;
    dst->protectionHash = src->protectionHash;
    dst->protectionOptions = src->protectionOptions;
    // The old page setup of dst is cleared first, so that nothing it held is left behind when the
    // copy fills it.
    ClearSheetPageSetup(&dst->pageSetup);
    CopySheetPageSetup(&dst->pageSetup, &src->pageSetup);
}

void ClearSheet(Sheet* s) {
    if (s == nullptr) return;
    SheetListChanged();
    s->name[0] = 0;
    s->zoom = 0;
    s->hidden = 0;
    s->reserved = 0;
    // The type picks the routine that frees content, so both fields are reset only after this
    // choice.
    if (IsGridSheetType(s->type)) {
        SheetGrid* g = static_cast<SheetGrid*>(s->content);
        FreeSheetGrid(&g);
    } else if (IsChartSheetType(s->type)) {
        Chart* c = static_cast<Chart*>(s->content);
        FreeChart(&c);
    }
    s->content = nullptr;
    s->type = 0;
    s->contentWord = 0;
    FreeBlock(&s->codeName);
    ClearSheetPageSetup(&s->pageSetup);
    s->isProtected = 0;
    s->protectionHash = 0;
    s->protectionOptions = 0;
    s->tabColour = 0;
}
