// Fonts of selected characters in edit windows with format runs.
#include "dialogs/fontspan.h"

#include "dialogs/customcontrols.h"
#include "dialogs/formatcells.h"
#include "foundation/font.h"
#include "foundation/richtext.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/chart.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/wcrt.h"
#include "platform/window.h"

namespace {

// Changes the font of the selected characters by editing the format runs shared through
// AppUiState.editRuns. ShowFontPropertySheet first makes sure a run starts at 0, then splits the
// runs at both ends of the selection, so that whole runs can be changed without touching the text
// around them. Each selected run gets an altered copy of its font, interned in the workbook's font
// table. The lookups rely on the runs staying sorted by position.
TextRunArray& Runs() { return AppUiState.editRuns[0]; }

// The last run at or before position decides. With font 2 from 0 and font 7 from 5, position 4
// gives 2 and position 5 gives 7; before the first run the result is 0.
i32 FontAt(i32 position) {
    const TextRunArray& runs = Runs();
    i32 font = 0;
    for (i32 i = 0; i < runs.count && runs.data[i]->position <= position; ++i) font = runs.data[i]->font;
    return font;
}

// A run starts at position (with the font already there) unless one does.
void SplitAt(i32 position) {
    TextRunArray& runs = Runs();
    i32 at = 0;
    while (at < runs.count && runs.data[at]->position < position) ++at;
    if (at < runs.count && runs.data[at]->position == position) return;
    TextRun* r = NewTextRun();
    if (r == nullptr) return;
    r->position = position;
    // Looked up before the insertion, so the new run repeats the font in force and the split alone
    // changes no character.
    r->font = FontAt(position);
    // The array owns the run once inserted; after a failure it is still ours to free.
    if (!TextRunArrayInsert(&runs, at, r)) FreeTextRun(&r);
}

bool SameFace(const Font& a, const Font& b) {
    if (a.faceName == nullptr || b.faceName == nullptr) return a.faceName == b.faceName;
    return wcscmp(a.faceName, b.faceName) == 0;
}

// What the sheet changed, from before to after, carried into font.
void CarryChanges(const Font& before, const Font& after, Font* font) {
    // Only differences are carried: if the sheet changes just the height, a bold run in the
    // selection stays bold.
    if (!SameFace(before, after) && after.faceName != nullptr) SetFontFaceName(font, after.faceName);
    if (before.height != after.height) font->height = after.height;
    if (before.colour != after.colour) font->colour = after.colour;
    if (before.weight != after.weight) font->weight = after.weight;
    if (before.underline != after.underline) font->underline = after.underline;
    if (before.script != after.script) font->script = after.script;
    for (u32 bit : {u32(FontStyleItalic), u32(FontStyleStrikeout)})
        if ((before.style & bit) != (after.style & bit)) font->style = (font->style & ~bit) | (after.style & bit);
}

} // namespace

void ShowFontPropertySheet(HWND edit, i32 kind, i32 baseFont, const char16_t* caption) {
    DWORD s = 0, e = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    const i32 start = i32(s < e ? s : e), end = i32(s < e ? e : s);
    const i32 length = GetWindowTextLengthW(edit);
    Workbook* b = ActiveBook();
    if (start == end || start >= length || b == nullptr || b->fonts.count == 0) return;
    if (baseFont < 0 || baseFont >= b->fonts.count) baseFont = 0;
    TextRunArray& runs = Runs();
    // FontAt would report font 0 for text ahead of the first run, so that text gets an explicit
    // run with baseFont.
    if (runs.count == 0 || runs.data[0]->position > 0) {
        TextRun* head = NewTextRun();
        if (head == nullptr) return;
        head->position = 0;
        head->font = baseFont;
        if (!TextRunArrayInsert(&runs, 0, head)) {
            FreeTextRun(&head);
            return;
        }
    }
    const i32 first = FontAt(start);
    const Font* atStart = b->fonts.data[first >= 0 && first < b->fonts.count ? first : 0];
    Font before{}, after{};
    if (kind == FontSpanSheet) {
        CopyFont(&before, atStart);
        CopyFont(&after, atStart);
        EditFontWithSheet(edit, caption, &after);
    }
    // Read once before the loop, so all selected runs go the same way even when their own states
    // differ.
    const bool bold = atStart->weight > 400, italic = (atStart->style & FontStyleItalic) != 0;
    const bool underline = atStart->underline != 0;
    SplitAt(start);
    // The run at end takes its font before the loop changes anything, which keeps the text after
    // the selection as it was.
    if (end < length) SplitAt(end);
    for (i32 i = 0; i < runs.count; ++i) {
        TextRun* r = runs.data[i];
        // For a selection from 3 to 6, the run at 3 changes and the run at 6 does not.
        if (r->position < start || r->position >= end) continue;
        const i32 index = r->font >= 0 && r->font < b->fonts.count ? r->font : 0;
        Font f{};
        CopyFont(&f, b->fonts.data[index]);
        switch (kind) {
            case FontSpanBold: SetFontBold(&f, !bold); break;
            case FontSpanItalic: f.style = italic ? f.style & ~u32(FontStyleItalic) : f.style | FontStyleItalic; break;
            case FontSpanUnderline: f.underline = underline ? 0 : 1; break;
            case FontSpanColour: f.colour = CurrentFontColour >= 0 ? u32(CurrentFontColour) : FontColourAuto; break;
            default: CarryChanges(before, after, &f); break;
        }
        const i32 interned = InternFont(CurrentBook, &f);
        ClearFont(&f);
        // When interning fails, the run keeps its former font.
        if (interned >= 0) r->font = interned;
    }
    ClearFont(&before);
    ClearFont(&after);
    TextRunArrayNormalize(&runs, length);
    // Text without a run means baseFont, so a leading run that says the same is redundant.
    if (runs.count > 0 && runs.data[0]->position == 0 && runs.data[0]->font == baseFont) TextRunArrayDelete(&runs, 0);
}
