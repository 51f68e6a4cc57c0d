// The Hyperlink dialog and the stored hyperlinks behind it.
#include "dialogs/hyperlink.h"

#include <string>

#include "dialogs/dialogcommon.h"
#include "editing/rangeformat.h"
#include "editing/storecell.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/cell.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "resources/hyperlink_dialog.h"
#include "resources/hyperlink_texts.h"

namespace {

// Keeps the hyperlinks stored on a sheet in step with the look and text of their cells, and edits
// them through a dialog. Init and Ok both find the link through LinkOfSelection, and Ok hands that
// link's whole area to SetHyperlink, which adds, changes or removes the link whose area equals it
// exactly. LinkLook restyles the range and WriteLinkText fills its top-left cell. The undo record
// has to be taken before either of them touches the sheet.
const char16_t* Text(int i) { return kHyperlinkTexts.At(CurrentLanguage, i); }

constexpr u32 kStored = 1;
constexpr u32 kLinkUndoWhat = SnapCells | SnapColumnRuns | SnapHyperlinks | SnapRowRecords;
constexpr i32 kLinkColour = 12;

const char16_t* Given(const char16_t* s) { return s != nullptr && s[0] != 0 ? s : nullptr; }

// Returns a block the caller owns, or null for a null string or a failed allocation. The loop runs
// to n inclusive so that the terminator is copied too.
char16_t* Copy(const char16_t* s) {
    if (s == nullptr) return nullptr;
    const size_t n = wcslen(s);
    char16_t* out = nullptr;
    if (!AllocBlock(&out, (n + 1) * sizeof(char16_t))) return nullptr;
    for (size_t i = 0; i <= n; ++i) out[i] = s[i];
    return out;
}

bool SameArea(const Area& a, const Area& b) { return AreasEqual(&a, &b) != 0; }

bool Holds(const Area& outer, const Area& inner) {
    return inner.firstRow >= outer.firstRow && inner.lastRow <= outer.lastRow &&
           inner.firstColumn >= outer.firstColumn && inner.lastColumn <= outer.lastColumn;
}

// The link look, or the plain one: font 0's face and size, not bold or
// italic, no strike-out, normal script; underlined in blue or not
// underlined in the automatic colour.
void LinkLook(i32 book, i32 sheet, const Area* area, i32 link) {
    const Workbook* b = BookAt(book);
    if (b == nullptr || b->fonts.count == 0) return;
    const Font* base = b->fonts.data[0];
    FormatChange c{};
    SetFormatChangeFaceName(&c, base->faceName);
    SetFormatChange(&c, FmtFontHeight, base->height);
    SetFormatChange(&c, FmtBold, 0);
    SetFormatChange(&c, FmtItalic, 0);
    SetFormatChange(&c, FmtStrikeout, 0);
    SetFormatChange(&c, FmtScript, 0);
    SetFormatChange(&c, FmtUnderline, link ? 1 : 0);
    SetFormatChange(&c, FmtFontColour, link ? kLinkColour : 32767);
    ApplyFormatToRange(book, sheet, area, &c);
    ClearFormatChange(&c);
}

// Tells whether the top-left cell still holds exactly the given link text. A formula, a number or
// other text typed over it gives false, and SetHyperlink then leaves the cell's content alone.
bool CellShows(const SheetGrid* g, const Area* area, const char16_t* text) {
    const Cell* c = FindCell(g, area->firstRow, area->firstColumn);
    return c != nullptr && !CellHasFormula(c) && c->value.tag == ValString && text != nullptr &&
           wcscmp(c->value.text, text) == 0;
}

void WriteLinkText(i32 book, i32 sheet, const Area* area, const char16_t* target, const char16_t* location) {
    char16_t* shown = HyperlinkDisplayText(target, location);
    if (shown != nullptr) StoreCellText({book, sheet, area->firstRow, area->firstColumn}, shown, CurrentLanguage, 1);
    FreeBlock(&shown);
}

// The stored link whose area holds the whole selection (the last such).
const Hyperlink* LinkOfSelection(const SheetGrid* g) {
    const Hyperlink* found = nullptr;
    for (i32 i = 0; i < g->hyperlinks.count; ++i) {
        const Hyperlink* h = g->hyperlinks.data[i];
        if (h->kind == kStored && Holds(h->area, g->selection)) found = h;
    }
    return found;
}

INT_PTR Init(HWND dialog, void*) {
    const SheetGrid* g = ActiveGrid();
    const Hyperlink* h = g != nullptr ? LinkOfSelection(g) : nullptr;
    SetWindowTextW(dialog, Text(h != nullptr ? kHtEditCaption : kHtInsertCaption));
    SetDlgItemTextW(dialog, kHlFileLabel, Text(kHtFile));
    SetDlgItemTextW(dialog, kHlLocationLabel, Text(kHtLocation));
    // The limits leave room for the terminator in Ok's buffers of 260 and 256 characters.
    SendDlgItemMessageW(dialog, kHlFile, EM_LIMITTEXT, 259, 0);
    SendDlgItemMessageW(dialog, kHlLocation, EM_LIMITTEXT, 255, 0);
    if (h != nullptr) {
        SetDlgItemTextW(dialog, kHlFile, h->target != nullptr ? h->target : u"");
        SetDlgItemTextW(dialog, kHlLocation, h->text != nullptr ? h->text : u"");
    }
    FocusAndSelectDlgItem(dialog, kHlFile);
    return FALSE;
}

i32 Ok(HWND dialog, void*) {
    const Workbook* b = BookAt(CurrentBook);
    const SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return 1;
    char16_t target[260] = {}, location[256] = {};
    GetDlgItemTextW(dialog, kHlFile, target, 260);
    GetDlgItemTextW(dialog, kHlLocation, location, 256);
    // Editing a link changes that link, whatever part of it is selected.
    const Hyperlink* h = LinkOfSelection(g);
    // The area is copied because SetHyperlink may free the link it came from. With a link on A1:C3
    // and only B2 selected, the link on all of A1:C3 is edited.
    const Area area = h != nullptr ? h->area : g->selection;
    // Clearing both boxes of an existing link removes it here; with no link and empty boxes the
    // call returns 0 and the dialog just closes.
    if (SetHyperlink(CurrentBook, b->activeSheet, &area, target, location, 1)) {
        Host.EnableUndoButton();
        Host.InvalidateGridRect();
    }
    return 1;
}

constexpr DialogHandlers kHandlers{Init, Ok, nullptr, 0, 0};

} // namespace

// The caller frees the result, which is null when both texts are absent or memory runs out.
// "a.xls" and "B2" give "a.xls - B2"; "a.xls" and an empty location give "a.xls".
char16_t* HyperlinkDisplayText(const char16_t* target, const char16_t* location) {
    target = Given(target);
    location = Given(location);
    if (target != nullptr && location != nullptr) {
        const std::u16string s = std::u16string(target) + u" - " + location;
        return Copy(s.c_str());
    }
    return Copy(target != nullptr ? target : location);
}

i32 SetHyperlink(i32 book, i32 sheet, const Area* area, const char16_t* target, const char16_t* location,
                 i32 recordUndo) {
    Workbook* b = BookAt(book);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (b == nullptr || g == nullptr || area == nullptr) return 0;
    target = Given(target);
    location = Given(location);
    // Only an exact area match counts: a link on A1:B2 is not found for A1 alone, and a second
    // link is added instead. If several match, the last one is taken, as in LinkOfSelection.
    i32 found = -1;
    for (i32 i = 0; i < g->hyperlinks.count; ++i)
        if (g->hyperlinks.data[i]->kind == kStored && SameArea(g->hyperlinks.data[i]->area, *area)) found = i;
    const bool given = target != nullptr || location != nullptr;
    // Removing a link that is not there stops before the undo record, so no empty undo step is
    // left.
    if (found < 0 && !given) return 0;
    if (recordUndo && !PushRangeUndo(UndoHyperlink, book, sheet, area, kLinkUndoWhat)) return 0;
    if (found >= 0 && !given) {
        // The plain look comes back, but the text in the cells stays.
        LinkLook(book, sheet, area, 0);
        Hyperlink* gone = GrowArrayRemoveAt(&g->hyperlinks, found);
        FreeHyperlink(&gone);
        b->dirty = 1;
        return 1;
    }
    LinkLook(book, sheet, area, 1);
    if (found >= 0) {
        Hyperlink* h = g->hyperlinks.data[found];
        // The old text must be built and compared before the strings are freed below; it decides
        // whether the cell follows the link.
        char16_t* old = HyperlinkDisplayText(h->target, h->text);
        const bool showed = CellShows(g, area, old);
        FreeBlock(&old);
        // target and location must not point into this link's own strings, which are gone before
        // the copies are made.
        FreeBlock(&h->target);
        FreeBlock(&h->text);
        h->target = Copy(target);
        h->text = Copy(location);
        if (showed) WriteLinkText(book, sheet, area, target, location);
    } else {
        Hyperlink* h = NewHyperlink();
        if (h == nullptr) return 0;
        h->kind = kStored;
        h->area = *area;
        h->target = Copy(target);
        h->text = Copy(location);
        if (!GrowArrayAppend(&g->hyperlinks, h)) {
            // The array did not take the link, so it still has to be freed here.
            FreeHyperlink(&h);
            return 0;
        }
        // A cell can exist without a value, so both tests are needed; a cell with content keeps
        // it.
        const Cell* c = FindCell(g, area->firstRow, area->firstColumn);
        if (c == nullptr || c->value.tag == ValEmpty) WriteLinkText(book, sheet, area, target, location);
    }
    b->dirty = 1;
    return 1;
}

INT_PTR HyperlinkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

INT_PTR ShowHyperlinkDialog(HWND owner) {
    RegisterDialogTemplateOnce(hyperlink_dialog::kTemplate);
    return ShowModalDialog(kHyperlinkDialog, HyperlinkDlgProc, 0, owner);
}
