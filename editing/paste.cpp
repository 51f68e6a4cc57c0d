// Paste of the own copy, of text and of pictures from the clipboard.
#include "editing/paste.h"

#include <cstring>

#include "drawing/picture.h"
#include "drawing/pictureinsert.h"
#include "editing/cellhelpers.h"
#include "editing/clipboard.h"
#include "editing/entryrules.h"
#include "editing/moverefs.h"
#include "editing/refadjust.h"
#include "editing/snapshot.h"
#include "editing/snapshotobjects.h"
#include "editing/storecell.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/drawinghelpers.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/workbook.h"
#include "platform/clipboard.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

// Takes what the clipboard holds and puts it into a destination range, either from the internal
// snapshot or from a standard format. PasteClipboard picks the source, then PasteOwnSnapshot or
// PasteText does the work along the same path: find the block's size, let PasteTargetAreas choose
// and check the areas, push the undo record, clear the lists being replaced, store the cells and
// recalculate. That order matters, because a refusal must come before the first change and the
// undo record must hold the old state. The delimiter settings are shared state, read while text is
// measured and again while it is stored, so they must not change in between.
u32 DelimiterOptions = DelimQuoteDouble | DelimTab;
char16_t DelimiterOther = 0;
// The position is the priority, and it is also the index PasteForeignFormat takes. The bounds
// there and in PasteClipboard's loop are written as plain numbers and must follow the length of
// this array.
const u32 PasteClipboardFormats[4] = {CF_UNICODETEXT, CF_TEXT, CF_DIB, CF_BITMAP};

namespace {

const char16_t kDifferentSize[] = u"Clipboard and selection different size";
const char16_t kNoRoom[] = u"No room to paste data";

void Warn(const char16_t* text) { Host.ShowMessage(text, u"Gridmoor", MB_OK | MB_ICONEXCLAMATION); }

i32 ModeIn(i32 mode, std::initializer_list<i32> modes) {
    for (i32 m : modes)
        if (m == mode) return 1;
    return 0;
}

void BoundingArea(const AreaArray* list, Area* out) { AreaArrayBounds(list, out); }

// Only the last row and column can move, and only outwards; the first row and column stay as they
// are. With rows 2 to 3 selected and rows 2 to 6 pasted, the selection becomes rows 2 to 6, while
// a paste that ends inside the selection changes nothing.
void ExtendSelection(i32 book, i32 sheet, const Area* u) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return;
    if (u->lastRow <= g->selection.lastRow && u->lastColumn <= g->selection.lastColumn) return;
    if (u->lastRow > g->selection.lastRow) g->selection.lastRow = u->lastRow;
    if (u->lastColumn > g->selection.lastColumn) g->selection.lastColumn = u->lastColumn;
    if (book == CurrentBook) Host.InvalidateGridRect();
}

// Returns 0 when the record could not be pushed. Callers must then stop before touching the sheet,
// since the paste could not be undone.
i32 PushPasteUndo(i32 book, i32 sheet, const Area* u) {
    if (!PushRangeUndo(UndoPaste, book, sheet, u, SnapAllButObjects)) return 0;
    // The objects the paste adds are noted after the record's own.
    RangeSnapshot* kept = &UndoRecordArrayLast(&UndoStack)->snapshot;
    kept->firstAddedObject = kept->drawingObjects.count;
    return 1;
}

// The lists of the destination that a paste in this mode replaces.
u32 ReplacedLists(i32 mode) {
    // Array formulas and merged areas go in every mode, even one that pastes values alone; the
    // other lists go only in the modes that name them.
    u32 mask = ListArrayFormulas | ListMergedAreas;
    if (ModeIn(mode, {PasteAll, PasteComments, PasteAllButBorders, PasteValuesAndFormats})) mask |= ListComments;
    if (ModeIn(mode, {PasteAll, PasteAllButBorders, PasteValidation, PasteValuesAndFormats})) mask |= ListValidations;
    if (ModeIn(mode, {PasteAll, PasteFormats, PasteAllButBorders, PasteValuesAndFormats})) mask |= ListCondFormats;
    if (ModeIn(mode, {PasteAll, PasteAllButBorders})) mask |= ListHyperlinks;
    return mask;
}

// The lists that come with the pasted cells.
u32 PastedLists(const PasteRequest* r) {
    // A plain paste brings these lists and the drawing objects whatever the mode says. Paste
    // Special brings just the lists its mode replaces, less array formulas and merged areas, and
    // no objects.
    if (!r->special) return ListValidations | ListCondFormats | ListComments | SnapObjects | ListHyperlinks;
    return ReplacedLists(r->mode) & ~u32(ListArrayFormulas | ListMergedAreas);
}

// Text reading: a field, qualified or plain, and what ends it.
struct TextCursor {
    // The end is one past the last character. The text is not read up to a terminator, so each
    // access to *p is guarded by p < end.
    const char16_t* p;
    const char16_t* end;
};

bool AtLineBreak(const TextCursor* t) { return t->p < t->end && (*t->p == u'\r' || *t->p == u'\n'); }

// CR, LF and the pair CR LF each count as one break. LF followed by CR is two, because the CR is
// tested first.
void SkipLineBreak(TextCursor* t) {
    if (t->p < t->end && *t->p == u'\r') ++t->p;
    if (t->p < t->end && *t->p == u'\n') ++t->p;
}

// Reads one field into out (qualifiers removed, a doubled qualifier giving
// one), stopping before the delimiter or line break that ends it.
void ReadField(TextCursor* t, StrBuf* out) {
    StrBufClear(out, 0);
    // A qualifier counts only as the first character of a field; later on it is ordinary text. The
    // field "a""b"c, quotes included, gives a"bc: the doubled quote yields one, the single quote
    // closes, and the c after it is still appended by the last loop.
    if (t->p < t->end && IsPasteQualifier(*t->p)) {
        const char16_t q = *t->p++;
        // Delimiters and line breaks are plain characters in here. Without a closing qualifier the
        // field runs to the end of the text.
        while (t->p < t->end) {
            if (*t->p == q) {
                if (t->p + 1 < t->end && t->p[1] == q) {
                    StrBufAppendChar(out, q);
                    t->p += 2;
                    continue;
                }
                ++t->p;
                break;
            }
            StrBufAppendChar(out, *t->p++);
        }
    }
    while (t->p < t->end && !IsPasteDelimiter(*t->p) && !AtLineBreak(t)) StrBufAppendChar(out, *t->p++);
}

// Lines and the widest line's field count, line breaks inside qualified
// fields not counted.
void MeasureText(const char16_t* text, i32 length, i32* lines, i32* fields) {
    // Must split exactly as PasteText does, hence the shared ReadField. "a, tab, b, CR LF, c"
    // gives 2 lines and 2 fields. A break at the very end adds no line, an empty line in the
    // middle counts as a line of one field, and a delimiter at the end of a line adds an empty
    // field.
    TextCursor t{text, text + length};
    StrBuf scratch{};
    *lines = 0;
    *fields = 0;
    // Each pass consumes a delimiter or a line break or reaches the end, so the loop finishes even
    // on empty fields.
    while (t.p < t.end) {
        i32 n = 1;
        for (;;) {
            ReadField(&t, &scratch);
            if (t.p < t.end && IsPasteDelimiter(*t.p)) {
                ++t.p;
                ++n;
                continue;
            }
            break;
        }
        SkipLineBreak(&t);
        ++*lines;
        if (n > *fields) *fields = n;
    }
    StrBufClear(&scratch, 1);
}

} // namespace

i32 IsPasteDelimiter(char16_t c) {
    // Several delimiters can be active at once, and each occurrence ends a field, so two in a row
    // enclose an empty one. The other character needs both its bit and a value that is not 0.
    return ((DelimiterOptions & DelimTab) && c == u'\t') || ((DelimiterOptions & DelimSemicolon) && c == u';') ||
           ((DelimiterOptions & DelimComma) && c == u',') || ((DelimiterOptions & DelimBlank) && c == u' ') ||
           ((DelimiterOptions & DelimOther) && DelimiterOther != 0 && c == DelimiterOther);
}

i32 IsPasteQualifier(char16_t c) {
    return ((DelimiterOptions & DelimQuoteApostrophe) && c == u'\'') ||
           ((DelimiterOptions & DelimQuoteDouble) && c == u'"');
}

// Appends to the list without clearing it, and adds nothing when all rows or all columns are
// hidden. For rows 1 to 6 with row 3 hidden and every column visible, the blocks are rows 1 to 2
// and rows 4 to 6.
void SplitAreaByHiddenParts(i32 book, i32 sheet, const Area* area, AreaArray* out) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr) return;
    // Runs of visible rows by runs of visible columns.
    for (i32 r = area->firstRow; r <= area->lastRow;) {
        if (IsRowHidden(g, r)) {
            ++r;
            continue;
        }
        i32 r2 = r;
        while (r2 < area->lastRow && !IsRowHidden(g, r2 + 1)) ++r2;
        for (i32 c = area->firstColumn; c <= area->lastColumn;) {
            if (IsColumnHiddenOrZero(b, g, c)) {
                ++c;
                continue;
            }
            i32 c2 = c;
            while (c2 < area->lastColumn && !IsColumnHiddenOrZero(b, g, c2 + 1)) ++c2;
            const Area block{r, r2, c, c2};
            AreaArrayAppendCopy(out, &block);
            c = c2 + 1;
        }
        r = r2 + 1;
    }
}

// Each direction is judged by itself. A block 3 wide goes twice into 6 columns and is refused for
// 4; a single column instead grows to the block's width if the sheet has room. A block of one row
// or column fits any size.
i32 CheckPasteTarget(i32 book, i32 sheet, const Area* a, i32 height, i32 width) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 0;
    const i32 cols = AreaColumnCount(a), rows = AreaRowCount(a);
    if (width > 1) {
        if (cols > 1 && cols % width != 0) return Warn(kDifferentSize), 0;
        if (cols == 1 && a->firstColumn + width - 1 > MaxColumn) return Warn(kNoRoom), 0;
    }
    if (height > 1) {
        if (rows > 1 && rows % height != 0) return Warn(kDifferentSize), 0;
        if (rows == 1 && a->firstRow + height - 1 > MaxRow) return Warn(kNoRoom), 0;
    }
    // The remaining checks must see the cells that will really be written, so a single row or
    // column is first stretched to the block's size here, as PasteTargetAreas does later.
    Area e = *a;
    if (e.lastRow < e.firstRow + height - 1) e.lastRow = e.firstRow + height - 1;
    if (e.lastColumn < e.firstColumn + width - 1) e.lastColumn = e.firstColumn + width - 1;
    if (AreaHasProtectedCell(book, sheet, &e)) return 0;
    if (WarnIfAreaSplitsArray(g, &e)) return 0;
    if (WarnIfAreaSplitsMerged(g, &e)) return 0;
    return 1;
}

// The caller owns the list and must clear it after a failure too, since it may already hold areas
// by then.
i32 PasteTargetAreas(i32 book, i32 sheet, const Area* dest, AreaArray* out, i32 height, i32 width) {
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const Workbook* b = BookAt(book);
    if (g == nullptr || b == nullptr) return 0;
    AreaArrayClear(out, 0);
    const i32 hiddenRows = CountHiddenRows(g, dest->firstRow, dest->lastRow);
    const i32 hiddenCols = CountHiddenColumns(g, dest->firstColumn, dest->lastColumn);
    // Hidden rows or columns split the destination only on a filtered sheet, and only when some
    // but not all of them are hidden; otherwise the paste writes through them.
    const bool split = IsSheetFiltered(book, sheet) && ((hiddenRows > 0 && hiddenRows < AreaRowCount(dest)) ||
                                                        (hiddenCols > 0 && hiddenCols < AreaColumnCount(dest)));
    if (split)
        SplitAreaByHiddenParts(book, sheet, dest, out);
    else
        AreaArrayAppendCopy(out, dest);
    // Memory ran out for the list: nothing to paste into.
    if (out->count == 0) return 0;
    // All areas are checked before the first is enlarged, so one refusal rejects the whole paste.
    for (i32 i = 0; i < out->count; ++i)
        if (!CheckPasteTarget(book, sheet, out->data[i], height, width)) return 0;
    for (i32 i = 0; i < out->count; ++i) {
        Area* a = out->data[i];
        if (a->lastRow == a->firstRow) a->lastRow = a->firstRow + height - 1;
        if (a->lastColumn == a->firstColumn) a->lastColumn = a->firstColumn + width - 1;
    }
    return 1;
}

// Returns 1 for a refusal as well, which tells the caller that the clipboard's content has been
// dealt with.
i32 PasteOwnSnapshot(i32 book, i32 sheet, const Area* dest, const PasteRequest* r) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return 1;
    const RangeSnapshot* snap = &ClipboardSnapshot;
    i32 height = AreaRowCount(&snap->area), width = AreaColumnCount(&snap->area);
    // The target must have the turned shape: a block of 2 rows by 5 columns needs 5 rows by 2
    // columns.
    if (r->transpose) {
        const i32 t = height;
        height = width;
        width = t;
    }
    AreaArray list{};
    if (!PasteTargetAreas(book, sheet, dest, &list, height, width)) {
        AreaArrayClear(&list, 1);
        return 1;
    }
    Area u{};
    BoundingArea(&list, &u);
    // A cut's paste also changes the formulas that refer into the cut
    // block: its undo record holds them too.
    Area to{};
    // References are moved only when the cut came from this same workbook.
    const bool cut = ClipboardIsCut && snap->book == book;
    if (cut) {
        // When the block is repeated, references follow it to the first copy, whose place is the
        // first area's corner with the size of one block.
        const Area* first = list.data[0];
        to = Area{first->firstRow, first->firstRow + height - 1, first->firstColumn, first->firstColumn + width - 1};
    }
    Area undoArea = u, referring{};
    if (cut && CutReferencesBounds(book, snap->sheet, &snap->area, sheet, &to, &referring))
        GrowToCover(&undoArea, &referring);
    // Without its record nothing is pasted, as with a target refused.
    if (!PushPasteUndo(book, sheet, &undoArea)) {
        AreaArrayClear(&list, 1);
        return 1;
    }
    const i32 mode = r->mode;
    // The old lists must go before PasteSnapshot runs, or the ones it brings in would be removed
    // again.
    for (i32 i = 0; i < list.count; ++i)
        ClearSheetListsInArea(g, list.data[i], ReplacedLists(mode),
                              ModeIn(mode, {PasteAll, PasteAllButBorders}) ? 2 : 0);
    const u32 mask = PastedLists(r);
    // The references into the cut block follow it, before the cells move
    // (the block's own formulas move with the paste's cut mode).
    if (cut)
        MoveCutReferences(book, snap->sheet, &snap->area, sheet, to.firstRow - snap->area.firstRow,
                          to.firstColumn - snap->area.firstColumn);
    // Taken before the paste so that NoteAddedObjects can tell the new objects from those already
    // there.
    const i32 objectsBefore = g->drawingObjects.count;
    for (i32 i = 0; i < list.count; ++i)
        PasteSnapshot(snap, book, sheet, list.data[i],
                      {.what = mode, .operation = r->operation, .skipBlanks = r->skipBlanks, .transpose = r->transpose,
                       .cut = i32(ClipboardIsCut), .lists = mask});
    NoteAddedObjects(g, objectsBefore);
    RecalcAfterRangeChange(book, sheet, &u);
    if (r->select) ExtendSelection(book, sheet, &u);
    AreaArrayClear(&list, 1);
    return 1;
}

i32 PasteText(const char16_t* text, i32 book, i32 sheet, const Area* dest, i32 select) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || text == nullptr || text[0] == 0) return 0;
    const i32 length = i32(wcslen(text));
    i32 lines = 0, fields = 0;
    MeasureText(text, length, &lines, &fields);
    if (lines == 0 || fields == 0) return 0;
    AreaArray list{};
    if (!PasteTargetAreas(book, sheet, dest, &list, lines, fields)) {
        AreaArrayClear(&list, 1);
        return 0;
    }
    Area u{};
    BoundingArea(&list, &u);
    if (!PushPasteUndo(book, sheet, &u)) {
        AreaArrayClear(&list, 1);
        return 0;
    }
    // Validations, comments and conditional formats of the destination stay when text is pasted.
    for (i32 i = 0; i < list.count; ++i)
        ClearSheetListsInArea(g, list.data[i], ListArrayFormulas | ListMergedAreas | ListHyperlinks, 2);
    StrBuf field{};
    for (i32 k = 0; k < list.count; ++k) {
        const Area a = *list.data[k];
        for (i32 r0 = a.firstRow; r0 <= a.lastRow; r0 += lines)
            for (i32 c0 = a.firstColumn; c0 <= a.lastColumn; c0 += fields) {
                // Every repetition reads the text again from its start. Text of 2 lines by 2
                // fields over a 4 by 4 area is read four times.
                TextCursor t{text, text + length};
                for (i32 i = 0; i < lines; ++i) {
                    for (i32 j = 0; j < fields; ++j) {
                        // At a line break the cursor waits, so a line with fewer fields fills its
                        // remaining cells with empty text instead of taking fields from the next
                        // line.
                        if (t.p < t.end && !AtLineBreak(&t)) {
                            ReadField(&t, &field);
                            if (t.p < t.end && IsPasteDelimiter(*t.p)) ++t.p;
                        } else {
                            StrBufClear(&field, 0);
                        }
                        const i32 row = r0 + i, col = c0 + j;
                        if (row > a.lastRow || col > a.lastColumn) continue;
                        StoreCellField({book, sheet, row, col}, StrBufCStr(&field), CurrentLanguage);
                    }
                    // The rest of a longer line is not pasted.
                    while (t.p < t.end && !AtLineBreak(&t)) {
                        ReadField(&t, &field);
                        if (t.p < t.end && IsPasteDelimiter(*t.p)) ++t.p;
                    }
                    SkipLineBreak(&t);
                }
            }
    }
    StrBufClear(&field, 1);
    RecalcAfterRangeChange(book, sheet, &u);
    AutoFitEnteredRows(book, sheet, &u);
    if (Workbook* b = BookAt(book)) b->dirty = 1;
    Host.InvalidateGridRect();
    if (AppUiState.cellEditMode != 0) Host.CancelCellEdit();
    if (select) ExtendSelection(book, sheet, &u);
    AreaArrayClear(&list, 1);
    return 1;
}

i32 PasteForeignFormat(i32 index, i32 book, i32 sheet, const Area* dest, i32 select) {
    if (index < 0 || index > 3 || !OpenClipboard(MainWindow)) return 0;
    const void* data = GetClipboardData(PasteClipboardFormats[index]);
    // The text is copied out first: storing cells may touch the clipboard.
    char16_t* text = nullptr;
    if (data != nullptr && PasteClipboardFormats[index] == CF_UNICODETEXT)
        SetWideString(&text, static_cast<const char16_t*>(data));
    else if (data != nullptr && PasteClipboardFormats[index] == CF_TEXT)
        SetWideString(&text, AnsiToWide(book, static_cast<const char*>(data)));
    // A bitmap becomes a picture at the active cell.
    Picture* picture = nullptr;
    // Pictures, like the text, must be made before CloseClipboard, because the data belongs to the
    // clipboard.
    if (data != nullptr && PasteClipboardFormats[index] == CF_DIB)
        picture = PictureFromMemoryDib(data);
    else if (data != nullptr && PasteClipboardFormats[index] == CF_BITMAP)
        picture = PictureFromBitmap(static_cast<HBITMAP>(const_cast<void*>(data)));
    CloseClipboard();
    // The destination and the select flag have no effect on a picture.
    if (picture != nullptr) return InsertPicture(picture);
    const i32 done = text != nullptr ? PasteText(text, book, sheet, dest, select) : 0;
    FreeBlock(&text);
    return done;
}

i32 PasteClipboard(i32 book, i32 sheet, const Area* dest, const PasteRequest* r) {
    i32 done = 0;
    if (OwnClipboardDataAvailable()) {
        done = PasteOwnSnapshot(book, sheet, dest, r);
    } else {
        // Another program's data has replaced the mark, so the internal copy is out of date and is
        // dropped.
        if (ClipboardHoldsSnapshot) ClearInternalClipboard();
        for (i32 i = 0; i < 4 && !done; ++i)
            if (IsClipboardFormatAvailable(PasteClipboardFormats[i])) {
                // The result is ignored on purpose of order: the first available format settles
                // the matter, so refused Unicode text is not tried again as ANSI text with a
                // second message.
                PasteForeignFormat(i, book, sheet, dest, r->select);
                done = 1;
            }
    }
    const Workbook* b = BookAt(book);
    if (done && book == CurrentBook && b != nullptr && b->activeSheet == sheet) {
        // The active cell may be among the pasted ones, or have got a list
        // validation with its arrow.
        Host.UpdateFormulaBar();
        Host.RefreshDrawingObjects();
    }
    return done;
}
