// The macro-sheet runner and the ON.SHEET macros.
#include "model/xlmrunner.h"

#include "foundation/memory.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// The text "[file name]sheet" (or "[file name]" without a sheet) into out.
static void BookSheetText(char16_t* out, i32 capacity, const Workbook* b, const char16_t* sheet) {
    i32 n = 0;
    auto put = [&](const char16_t* t) {
        for (; t != nullptr && *t != 0 && n < capacity - 1; ++t) out[n++] = *t;
    };
    put(u"[");
    put(PathFileName(b->fileName));
    put(u"]");
    put(sheet);
    out[n] = 0;
}

void RunOnSheetMacros(i32 kind) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || b->sheets.count == 0 || AppUiState.onSheetHooks.count == 0) return;
    const Sheet* s = ActiveSheetOf(b);
    char16_t withSheet[320];
    char16_t bookOnly[300];
    BookSheetText(withSheet, 320, b, s != nullptr ? s->name : nullptr);
    BookSheetText(bookOnly, 300, b, nullptr);
    const XlmSheetHookArray* hooks = &AppUiState.onSheetHooks;
    const XlmSheetHook* match = nullptr;
    for (i32 pass = 0; pass < 3 && match == nullptr; ++pass) {
        for (i32 i = 0; i < hooks->count; ++i) {
            const XlmSheetHook* h = hooks->data[i];
            if (static_cast<i32>(h->activate) != kind) continue;
            const i32 empty = h->sheetName == nullptr || h->sheetName[0] == 0;
            if ((pass == 0 && !empty && _wcsicmp(h->sheetName, withSheet) == 0) ||
                (pass == 1 && !empty && _wcsicmp(h->sheetName, bookOnly) == 0) || (pass == 2 && empty)) {
                match = h;
                break;
            }
        }
    }
    if (match != nullptr)
        RunMacroByReferenceText(match->macroRef, match->bookPath, match->registeringSheet, 0, 0, 0, 0, 0);
}

void RunMacroByReferenceText(const char16_t*, const char16_t*, const char16_t*, i32, i32, i32, i32, i32) {}
void RunAutoOpenMacro(const TokenArray*, i32, i32, const char16_t*) {}
