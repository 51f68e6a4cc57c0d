// Splitting texts into columns.  One field scanner serves measuring and
// splitting: a delimiter outside a quoted part ends a field; a qualifier
// at a field's start opens a quoted part, where a doubled qualifier gives
// one and a single one closes it; elsewhere a qualifier is an ordinary
// character.
#include "editing/texttocols.h"

#include <algorithm>

#include "editing/sheetops.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "formula/recalc.h"
#include "foundation/cellformat.h"
#include "foundation/locale.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/valuetext.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

namespace {

// Splits the texts of one column into fields and writes them over that column and the ones to its
// right. A TextToColumnsState carries the settings and the layout: measuring fills in its columns,
// widths and total width, toggling a break edits them, and the split, preview and hit-test
// functions read them back. Measuring therefore comes first, and columns must not exceed the
// number of widths wherever the widths are indexed. The selection check only reports through a
// message and a code, while the parse step does the writing under one undo record. Delimited
// measuring and splitting use the same scanner, so both see the same fields.
constexpr u32 TextToColumnsUndoWhat = SnapCells | SnapArrayFormulas;
constexpr u32 DateNumberFormat = 14;
// Floor for a measured delimited column: a column whose longest field is "a" still gets width 4 in
// the preview.
constexpr i32 MinimumFieldWidth = 4;

// Several delimiters can be active at once. The custom one counts only when it is set, since 0
// stands for no character.
i32 IsDelimiter(const TextToColumnsState* s, char16_t c) {
    return (s->flags & SplitAtTab && c == u'\t') || (s->flags & SplitAtSemicolon && c == u';') ||
           (s->flags & SplitAtComma && c == u',') || (s->flags & SplitAtSpace && c == u' ') ||
           (s->flags & SplitAtOther && s->other != 0 && c == s->other);
}

i32 IsQualifier(const TextToColumnsState* s, char16_t c) {
    return (s->flags & SplitQuoteApostrophe && c == u'\'') || (s->flags & SplitQuoteDouble && c == u'"');
}

// Returns no fields for a null text but one empty field for an empty one. With comma and the
// double quote active, "a,b",c gives a,b and c. A qualifier that is never closed takes in the rest
// of the text, delimiters included.
std::vector<std::u16string> ScanFields(const TextToColumnsState* s, const char16_t* text) {
    std::vector<std::u16string> fields;
    if (text == nullptr) return fields;
    std::u16string field;
    i32 quoted = 0, atStart = 1;
    char16_t quote = 0;
    for (const char16_t* p = text; *p != 0; ++p) {
        const char16_t c = *p;
        if (quoted) {
            if (c == quote) {
                // Looking one character ahead is in bounds, because at the end it reads the
                // terminator, which never equals the quote. The doubled pair is consumed here, so
                // its second half cannot close the part.
                if (p[1] == quote) {
                    field += c;
                    ++p;
                } else {
                    // atStart stays 0 after the closing qualifier, so what follows joins the same
                    // field: "a"b gives ab.
                    quoted = 0;
                }
            } else {
                field += c;
            }
            continue;
        }
        // Tested before the qualifier, so a character set as both acts as a delimiter outside
        // quotes.
        if (IsDelimiter(s, c)) {
            fields.push_back(field);
            field.clear();
            atStart = 1;
            // The run may mix different active delimiters. With this flag a,,b gives a and b,
            // without it a, an empty field and b. A leading run still yields one empty field, as
            // the field is pushed before the run is skipped.
            if (s->flags & SplitRunsAsOne)
                while (p[1] != 0 && IsDelimiter(s, p[1])) ++p;
            continue;
        }
        if (atStart && IsQualifier(s, c)) {
            quoted = 1;
            quote = c;
            atStart = 0;
            continue;
        }
        atStart = 0;
        field += c;
    }
    // The last field has no delimiter after it, so it is added here; a text ending in a delimiter
    // thus ends with an empty field.
    fields.push_back(field);
    return fields;
}

// Null means there is no cell, which the callers keep apart from a cell with an empty text.
const char16_t* SourceText(i32 book, i32 sheet, i32 row, i32 col) {
    const Cell* c = FindCell(SheetGridOf(SheetAt(book, sheet)), row, col);
    return c != nullptr ? CellEditText(book, c) : nullptr;
}

// A formula or a non-empty value.
i32 HoldsSomething(const Cell* c) { return CellHasFormula(c) || !CellIsEmpty(c); }

// The format list may be shorter than the number of columns; columns past its end are General.
i32 FormatOf(const TextToColumnsState* s, i32 j) {
    return j < i32(s->formats.size()) ? s->formats[size_t(j)] : ColumnGeneral;
}

// Changes only the number format and keeps the rest of the cell's format in effect. The change is
// made on a copy that is then interned, because other cells may use the same format entry. If
// interning fails, the cell keeps its format.
void SetNumberFormat(i32 book, i32 sheet, i32 row, i32 col, u32 numberFormat) {
    Workbook* b = BookAt(book);
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    const CellFormat* present = EntryCellFormat(b, u32(GetCellFormatIndex(g, row, col)));
    CellFormat f = *present;
    f.numberFormat = numberFormat;
    const i32 index = CellFormatArrayIntern(&b->cellFormats, &f);
    if (index < 0) return;
    if (Cell* c = FindCell(g, row, col)) {
        c->format = u32(index);
        return;
    }
    // No cell exists to carry the format, so an empty one is stored with it. StoreCell copies the
    // scratch cell, which remains owned here and is freed.
    Cell* scratch = NewCell();
    if (scratch == nullptr) return;
    scratch->row = row;
    scratch->column = u16(col);
    scratch->format = u32(index);
    scratch->calcState = CalcDone;
    StoreCell(book, sheet, scratch, 0, 0);
    FreeCell(&scratch);
}

// The selection's rows that can hold a text: a whole column is measured
// over its used rows only.
Area UsedRows(i32 book, i32 sheet, const Area* a) {
    Area used = *a;
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr) return used;
    i32 span[2] = {used.firstRow, used.lastRow};
    ClipSpanToLastUsedRow(g, span);
    used.firstRow = span[0];
    used.lastRow = span[1];
    return used;
}

} // namespace

// Each column gets the length of its longest field over all rows, so fields a,bbbbbb and ccccc,d
// give widths 5 and 6. Rows without a cell add no columns, and with no cells at all the column
// count is 0, which the parse step refuses.
void MeasureDelimitedColumns(TextToColumnsState* s, i32 book, i32 sheet, const Area* selection) {
    s->columns = 0;
    s->widths.clear();
    const Area used = UsedRows(book, sheet, selection);
    const Area* a = &used;
    for (i32 r = a->firstRow; r <= a->lastRow; ++r) {
        const std::vector<std::u16string> fields = ScanFields(s, SourceText(book, sheet, r, a->firstColumn));
        for (size_t j = 0; j < fields.size(); ++j) {
            const i32 w = std::max(i32(fields[j].size()), MinimumFieldWidth);
            // j rises by one from 0, so at most one width is missing at this point and a single
            // append is enough.
            if (j >= s->widths.size()) s->widths.push_back(w);
            s->widths[j] = std::max(s->widths[j], w);
        }
        // Rows without a cell stop nothing: the walk covers only the rows
        // of the selection.
        if (r == MaxRow) break;
    }
    s->columns = i32(s->widths.size());
    s->totalWidth = 0;
    for (i32 w : s->widths) s->totalWidth += w;
}

// Starts as one column as wide as the longest text; ToggleColumnBreak then cuts it up. Without any
// text the width is 0.
void MeasureFixedWidthColumn(TextToColumnsState* s, i32 book, i32 sheet, const Area* selection) {
    const Area used = UsedRows(book, sheet, selection);
    const Area* a = &used;
    i32 longest = 0;
    for (i32 r = a->firstRow; r <= a->lastRow; ++r) {
        const char16_t* t = SourceText(book, sheet, r, a->firstColumn);
        if (t != nullptr) longest = std::max(longest, i32(wcslen(t)));
        if (r == MaxRow) break;
    }
    s->columns = 1;
    s->widths.assign(1, longest);
    s->totalWidth = longest;
}

// Both outputs get exactly s->columns entries, whatever the text holds. Fields beyond that count
// are dropped, and missing ones stay empty and marked absent.
void SplitDelimitedText(const TextToColumnsState* s, const char16_t* text, std::vector<std::u16string>* fields,
                        std::vector<bool>* present) {
    fields->assign(size_t(s->columns), u"");
    present->assign(size_t(s->columns), false);
    if (text == nullptr) return;
    const std::vector<std::u16string> all = ScanFields(s, text);
    for (size_t j = 0; j < all.size() && j < size_t(s->columns); ++j) {
        (*fields)[j] = all[j];
        (*present)[j] = true;
    }
}

// Cuts by character count. With widths 3 and 2, abcdefg gives abc and de, and fg is dropped; ab
// fills only the first column and leaves the second marked absent.
void SplitFixedWidthText(const TextToColumnsState* s, const char16_t* text, std::vector<std::u16string>* fields,
                         std::vector<bool>* present) {
    fields->assign(size_t(s->columns), u"");
    present->assign(size_t(s->columns), false);
    if (text == nullptr) return;
    const std::u16string t = text;
    size_t at = 0;
    for (i32 j = 0; j < s->columns && at < t.size(); ++j) {
        const size_t end = std::min(at + size_t(s->widths[size_t(j)]), t.size());
        (*fields)[size_t(j)] = t.substr(at, end - at);
        (*present)[size_t(j)] = true;
        at = end;
    }
}

// Returns 0 when the selection can be split, 1 when it spans several columns and 2 when it holds
// no formula or value; 1 and 2 come after their message.
i32 CheckTextToColumnsSelection(i32 book, i32 sheet, const Area* a) {
    if (a->firstColumn != a->lastColumn) {
        Host.ShowMessage(u"Selection must be a single column", u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
        return 1;
    }
    const SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        if (c->column == a->firstColumn && c->row >= a->firstRow && c->row <= a->lastRow && HoldsSomething(c)) return 0;
    }
    Host.ShowMessage(u"No data was selected to parse", u"Gridmoor", MB_OK | MB_ICONEXCLAMATION);
    return 2;
}

// Returns 1 once the split is written, and 0 when there is no grid or column, a check refuses the
// area, the user cancels or no undo record could be taken. In each of those cases no cell has been
// written.
i32 ParseTextToColumns(const TextToColumnsState* s, i32 book, i32 sheet, const Area* selection) {
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || s->columns <= 0) return 0;
    i32 kept = 0;
    for (i32 j = 0; j < s->columns; ++j) kept += FormatOf(s, j) != ColumnSkip;
    Area t = *selection;
    i32 span[2] = {t.firstRow, t.lastRow};
    ClipSpanToLastUsedRow(g, span);
    t.firstRow = span[0];
    t.lastRow = span[1];
    // Skipped columns take no room in the target. At least one column is kept, so the area stays
    // valid even when every column is skipped, and it is cut off at the sheet's last column.
    t.lastColumn = std::min(t.firstColumn + std::max(kept, 1) - 1, i32(MaxColumn));
    if (WarnIfAreaSplitsArray(g, &t) || WarnIfAreaSplitsMerged(g, &t)) return 0;
    for (i32 i = 0; i < g->cells.count; ++i) {
        const Cell* c = g->cells.data[i];
        // The source column is left out, as replacing it is the purpose of the command. One
        // occupied cell is enough to ask, and the question comes once.
        if (c->column > t.firstColumn && AreaContainsCell(&t, c->row, c->column) && HoldsSomething(c)) {
            if (Host.ShowMessage(u"Do you want to replace the contents of the destination cells?", u"Gridmoor",
                                 MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
                return 0;
            break;
        }
    }
    if (!PushRangeUndo(UndoTextToColumns, book, sheet, &t, TextToColumnsUndoWhat)) return 0;
    Host.EnableUndoButton();
    // The quiet stores below leave array formulas alone, unlike a user's entry, so they are
    // dropped here, after the undo record.
    DeleteArrayFormulasInArea(g, &t);
    std::vector<std::u16string> fields;
    std::vector<bool> present;
    for (i32 r = t.firstRow; r <= t.lastRow; ++r) {
        const char16_t* text = SourceText(book, sheet, r, t.firstColumn);
        // Copied before any field is written, because the first kept field overwrites the source
        // cell.
        const std::u16string source = text != nullptr ? text : u"";
        if (s->delimited)
            SplitDelimitedText(s, text != nullptr ? source.c_str() : nullptr, &fields, &present);
        else
            SplitFixedWidthText(s, text != nullptr ? source.c_str() : nullptr, &fields, &present);
        i32 skipped = 0;
        for (i32 j = 0; j < s->columns; ++j) {
            const i32 format = FormatOf(s, j);
            if (format == ColumnSkip) {
                ++skipped;
                continue;
            }
            // Closes the gap left by skipped columns: with the second of three skipped and the
            // source in B, the fields land in B and C.
            const i32 x = t.firstColumn + j - skipped;
            if (x > MaxColumn) break;
            // The format has to be set before the store, which reads it to decide how to take the
            // text: under the text format 007 stays text instead of becoming a number.
            if (format == ColumnText) SetNumberFormat(book, sheet, r, x, kTextNumberFormat);
            if (format == ColumnDate) SetNumberFormat(book, sheet, r, x, DateNumberFormat);
            // Fields the row lacks are stored as empty texts, so old contents of the destination
            // do not survive beside the new ones.
            StoreCellField({book, sheet, r, x}, fields[size_t(j)].c_str(), CurrentLanguage);
        }
        if (r == MaxRow) break;
    }
    // The stores neither recalculate nor mark the book changed, so both are done once for the
    // whole area.
    RecalcAfterRangeChange(book, sheet, &t);
    Host.InvalidateArea(&t, 0);
    MarkBookChanged(book);
    Host.UpdateFormulaBar();
    return 1;
}

// Each row becomes the fields padded or cut to their column widths, each followed by a bar; rows
// are separated by CR LF. Rows without a cell, or past the last row of the sheet, show blank
// fields.
std::u16string BuildTextToColumnsPreview(const TextToColumnsState* s, i32 book, i32 sheet, const Area* a, i32 rows) {
    std::u16string out;
    std::vector<std::u16string> fields;
    std::vector<bool> present;
    for (i32 k = 0; k < rows; ++k) {
        if (k > 0) out += u"\r\n";
        const i32 row = a->firstRow + k;
        const char16_t* text = row <= MaxRow ? SourceText(book, sheet, row, a->firstColumn) : nullptr;
        const std::u16string source = text != nullptr ? text : u"";
        if (s->delimited)
            SplitDelimitedText(s, text != nullptr ? source.c_str() : nullptr, &fields, &present);
        else
            SplitFixedWidthText(s, text != nullptr ? source.c_str() : nullptr, &fields, &present);
        for (i32 j = 0; j < s->columns; ++j) {
            const size_t width = size_t(std::max(s->widths[size_t(j)], 0));
            std::u16string field = fields[size_t(j)].substr(0, width);
            field.resize(width, u' ');
            out += field;
            out += u'|';
        }
    }
    return out;
}

// Maps a character position in a preview line to its column. The bar counts as part of the column
// on its left: with widths 5 and 4, positions 0 to 5 are column 0 and 6 to 10 column 1, which
// starts at 6. Positions outside every column give -1.
i32 TextToColumnsColumnAt(const TextToColumnsState* s, i32 p, i32* start) {
    i32 at = 0;
    for (i32 j = 0; j < s->columns; ++j) {
        const i32 width = s->widths[size_t(j)];
        if (p >= at && p <= at + width) {
            if (start != nullptr) *start = at;
            return j;
        }
        at += width + 1;
    }
    return -1;
}

// A position inside a column splits it there; one on a bar, or on the first character after it,
// removes that break. Width 10 toggled at 4 gives 4 and 6, and toggling at 4 or 5 then gives 10
// again. Returns 0 when nothing changed, as at the outer edges of the line.
i32 ToggleColumnBreak(TextToColumnsState* s, i32 p) {
    i32 start = 0;
    const i32 j = TextToColumnsColumnAt(s, p, &start);
    if (j < 0) return 0;
    std::vector<i32>& w = s->widths;
    const i32 width = w[size_t(j)];
    if (p > start && p < start + width) {
        w[size_t(j)] = p - start;
        w.insert(w.begin() + j + 1, start + width - p);
    } else if (p == start && j > 0) {
        w[size_t(j - 1)] += width;
        w.erase(w.begin() + j);
    } else if (p == start + width && j + 1 < s->columns) {
        w[size_t(j)] += w[size_t(j + 1)];
        w.erase(w.begin() + j + 1);
    } else {
        return 0;
    }
    // The count has to follow the list, since the other functions index the widths by it. The
    // total width needs no update, as splitting and merging keep the sum.
    s->columns = i32(w.size());
    return 1;
}
