// HYPERLINK: the display text as the result, and the calling cell's link
// kept in its sheet's hyperlink list.
#include "foundation/memory.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "platform/wcrt.h"

namespace {

// Sets *slot to a copy of n units of text (null for none).
void SetPart(char16_t** slot, const char16_t* text, i32 n) {
    // The old block goes first, so a null text simply leaves the slot empty.
    FreeBlock(slot);
    if (text == nullptr) return;
    if (!AllocBlock(slot, u32(n + 1) * sizeof(char16_t))) return;
    for (i32 i = 0; i < n; ++i) (*slot)[i] = text[i];
    (*slot)[n] = 0;
}

} // namespace

void FnHYPERLINK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || !TextArgument(args, 0, result, ctx)) return;
    const char16_t* link = args[0].text;
    const char16_t* display = link;
    if (!ArgumentOmitted(args, argc, 1)) {
        if (!TextArgument(args, 1, result, ctx)) return;
        display = args[1].text;
    }
    // The result is set before any link work, so the display text stands even when the sheet has
    // no grid or an allocation fails.
    SetString(result, display);
    SheetGrid* g = GridOfSheet(ctx->workbook, ctx->sheet);
    if (g == nullptr) return;
    Hyperlink* h = nullptr;
    // An entry of kind 0 that starts at the calling cell is reused, so recalculating the formula
    // updates its link instead of appending another.
    for (i32 i = 0; i < g->hyperlinks.count && h == nullptr; ++i) {
        Hyperlink* e = g->hyperlinks.data[i];
        if (e->kind == 0 && e->area.firstRow == ctx->row && e->area.firstColumn == ctx->column) h = e;
    }
    if (h == nullptr) {
        h = NewHyperlink();
        if (h == nullptr) return;
        h->kind = 0;
        h->area = Area{ctx->row, ctx->row, ctx->column, ctx->column};
        // On success the list holds h; on failure nothing else does, so it is freed here.
        if (!GrowArrayAppend(&g->hyperlinks, h)) {
            FreeHyperlink(&h);
            return;
        }
    }
    // Both parts are dropped first, since a branch below may set only one and the other would keep
    // its earlier text.
    FreeBlock(&h->target);
    FreeBlock(&h->text);
    i32 len = i32(wcslen(link));
    if (link[0] == u'[') {
        // "[Book]Sheet!A1" has close = 5: the target is the 4 units "Book", the text the remaining
        // 8, "Sheet!A1".
        i32 close = -1;
        for (i32 i = 1; i < len && close < 0; ++i)
            if (link[i] == u']') close = i;
        if (close < 0)
            SetPart(&h->target, link, len);
        else {
            SetPart(&h->target, link + 1, close - 1);
            if (close + 1 < len) SetPart(&h->text, link + close + 1, len - close - 1);
        }
    } else if (link[0] == u'#') {
        // "#A1" gives the text "A1" and no target; a lone "#" leaves both unset.
        if (len > 1) SetPart(&h->text, link + 1, len - 1);
    } else {
        SetPart(&h->target, link, len);
    }
}
