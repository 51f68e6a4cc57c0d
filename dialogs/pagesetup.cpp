// The three pages of the Page Setup sheet and its command.
#include "dialogs/pagesetup.h"

#include <cstring>
#include <string>

#include "dialogs/dialogcommon.h"
#include "editing/builtinnames.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "formula/compiler.h"
#include "formula/recalc.h"
#include "grid/pagedivision.h"
#include "model/areatext.h"
#include "model/definedname.h"
#include "model/formulaengine.h"
#include "model/lexer_number.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"

namespace {

// Edits the active sheet's page setup and print ranges through a property sheet of two or three
// pages. RunPageSetupCommand copies the setup, reads the ranges out of the built-in names and
// gives the pages one record on its own stack; the pages change only that record. On OK the copy
// replaces the sheet's setup and the ranges are compiled back into the names. Range text goes
// through ActiveSheetArea in both directions of this work, for typed fields and for stored names,
// so both obey the same rules.
enum : int {
    kPaperLabel = 1431,
    kPaperList = 1432,
    kOrientationLabel = 1433,
    kPortrait = 1434,
    kLandscape = 1435,
    kUnitsLabel = 1441,
    kUnitsList = 1442,
    kTopLabel = 1443,
    kTopField = 1444,
    kLeftLabel = 1445,
    kLeftField = 1446,
    kRightLabel = 1447,
    kRightField = 1448,
    kBottomLabel = 1449,
    kBottomField = 1450,
    kCenterLabel = 1451,
    kHorizontally = 1452,
    kVertically = 1453,
    kAreaLabel = 1461,
    kAreaField = 1462,
    kRowsLabel = 1463,
    kRowsField = 1464,
    kColumnsLabel = 1465,
    kColumnsField = 1466,
    kGridlines = 1467,
    kOrderLabel = 1468,
    kAcross = 1469,
    kDown = 1470,
};

// Inches to the unit shown: cm, in, mm, pt.
constexpr const char16_t* kUnitNames[4] = {u"cm", u"in", u"mm", u"pt"};

const char16_t* Text(int i) { return kPageSetupTexts.At(CurrentLanguage, i); }

// Valid once the page has stored its record pointer in the window's user data.
PageSetupRecord* RecordOf(HWND page) {
    return reinterpret_cast<PageSetupRecord*>(GetWindowLongPtrW(page, GWL_USERDATA));
}

// The table arrives as a bare pointer, so n must match its number of rows.
void SetLabels(HWND page, const int (*pairs)[2], int n) {
    for (int i = 0; i < n; ++i) SetDlgItemTextW(page, pairs[i][0], Text(pairs[i][1]));
}

// The sheet's name as a formula writes it.
std::u16string QuotedSheetName(const Sheet* s) {
    // A quote inside the name is doubled so that it does not end the quoted part: Bob's becomes
    // 'Bob''s'! with the closing mark.
    std::u16string out = u"'";
    for (const char16_t* p = s->name; *p != 0; ++p) {
        if (*p == u'\'') out += u'\'';
        out += *p;
    }
    return out + u"'!";
}

// An area as the fields show it: whole rows as $1:$3, whole columns as
// $A:$B, else $A$1:$B$2.
std::u16string RangeText(const Area& a) {
    // An area that covers the whole sheet makes both flags true; it takes neither short form and
    // is written as cells.
    const bool allColumns = a.firstColumn == 0 && a.lastColumn == MaxColumn;
    const bool allRows = a.firstRow == 0 && a.lastRow == MaxRow;
    // Rows are counted from 0 inside and from 1 in text, so rows 0 to 2 give $1:$3.
    if (allColumns && !allRows)
        return u"$" + std::u16string(NumberToText(a.firstRow + 1, 15)) + u":$" +
               std::u16string(NumberToText(a.lastRow + 1, 15));
    if (allRows && !allColumns) {
        // Borrows the column letters from the cell form and strips the row numbers, so no separate
        // conversion from column number to letters is needed.
        std::u16string cells = AreaToText(&a, 1); // $A$1:$B$1048576
        std::u16string out;
        for (char16_t c : cells)
            if (!(c >= u'0' && c <= u'9')) out += c;
        // "$A$:$B$" -> "$A:$B"
        std::u16string tidy;
        // Drops a dollar sign that has lost its row number, that is, one at the end or just before
        // the colon; those before letters stay.
        for (size_t i = 0; i < out.size(); ++i)
            if (!(out[i] == u'$' && (i + 1 == out.size() || out[i + 1] == u':'))) tidy += out[i];
        return tidy;
    }
    return AreaToText(&a, 1);
}

// Has the formula compiler read the text and then evaluates it to a reference, so sheet names and
// reference forms follow the formula rules. Writes *out only on success and returns 0 for empty
// text, for several areas or for another sheet.
i32 ActiveSheetArea(const char16_t* text, Area* out) {
    Workbook* b = ActiveBook();
    if (b == nullptr || text == nullptr || text[0] == 0) return 0;
    // One area only: a union of several is not a print range.
    i32 quoted = 0;
    // Separators count only outside quotes, so 'My Sheet'!A1 passes while A1,C3 is refused. A
    // doubled quote flips the flag twice and leaves it as it was.
    for (const char16_t* p = text; *p != 0; ++p) {
        if (*p == u'\'') quoted = !quoted;
        // Comma and semicolon are refused whatever the current list separator is, and so is the
        // space, which is the intersection operator in formulas.
        if (!quoted && (*p == ListSeparator || *p == u',' || *p == u';' || *p == u' ')) return 0;
    }
    const std::u16string formula = u"=" + std::u16string(text);
    TokenArray tokens{};
    FormulaSite site{CurrentLanguage, CurrentBook, b->activeSheet, 0, 0, 1};
    CompileFormula(site, formula.c_str(), 'R', &tokens);
    SheetSpan span{};
    Area area{};
    // The tests run left to right: no tokens means no evaluation, and span is looked at only after
    // an evaluation that worked. Both ends of the span must be the active sheet, which rules out
    // references across several sheets.
    const i32 ok = tokens.tokenBytes > 0 &&
                   EvalTokensToReference({CurrentBook, b->activeSheet, 0, 0}, &tokens, &span, &area) &&
                   span.book == CurrentBook && span.firstSheet == b->activeSheet && span.lastSheet == b->activeSheet;
    // Done on success and failure alike, after the last use of the tokens.
    InitTokenArray(&tokens);
    if (ok) *out = area;
    return ok;
}

// A print range's tokens: a 3-D reference to the active sheet.
void CompileRange(const std::u16string& ranges, TokenArray* out) {
    Workbook* b = ActiveBook();
    FormulaSite site{CurrentLanguage, CurrentBook, b->activeSheet, 0, 0, 1};
    // The text has no leading equals sign, so it is added here. The separator that joins print
    // titles is the list separator, and the site names the current language so that the compiler
    // reads it accordingly.
    CompileFormula(site, (u"=" + ranges).c_str(), 'R', out);
}

// Sets or removes a built-in name of the active sheet.
void SetSheetName(i32 builtin, const std::u16string& ranges) {
    // Looks for an entry with the active sheet's scope first and reuses it; a new one is appended
    // only when there is something to store.
    Workbook* b = ActiveBook();
    DefinedNameArray* names = &b->names;
    for (i32 i = 0; i < names->count; ++i) {
        DefinedName* n = names->data[i];
        // A built-in name is one character holding its number plus 1, and the scope is the sheet
        // index plus 1. Number 6 on sheet 0 is thus character code 7 with scope 1. Without the
        // added 1, number 0 would be the same as an empty string.
        if (n->scope == b->activeSheet + 1 && n->name != nullptr && n->name[0] == char16_t(builtin + 1) &&
            n->name[1] == 0) {
            if (ranges.empty()) {
                // The entry stays, without a formula: the formulas that
                // name the names after it keep naming theirs.
                RemoveBuiltinName(CurrentBook, b->activeSheet, builtin);
            } else {
                // The formula is replaced inside the existing entry, so the entry keeps its index.
                CompileRange(ranges, &n->formula);
                MarkNameChanged(CurrentBook, i);
            }
            return;
        }
    }
    // Nothing is stored and nothing is wanted, so no empty entry is made.
    if (ranges.empty()) return;
    DefinedName* n = NewDefinedName();
    if (n == nullptr) return;
    n->scope = b->activeSheet + 1;
    if (AllocBlock(&n->name, 2 * sizeof(char16_t))) {
        n->name[0] = char16_t(builtin + 1);
        n->name[1] = 0;
    }
    CompileRange(ranges, &n->formula);
    // The array owns the name once the append succeeds; until then it belongs to this function and
    // is freed on failure. The new entry is the last one, hence count - 1 below.
    if (!DefinedNameArrayAppend(names, n))
        FreeDefinedName(&n);
    else
        MarkNameChanged(CurrentBook, names->count - 1);
}

// The areas a built-in name of the active sheet holds, as formula text
// parts without the sheet's name.
void ReadRanges(const Workbook* b, const Sheet* s, PrintRanges* r) {
    const i32 sheet = b->activeSheet;
    (void)s;
    // Turns a name's formula into text, cuts it at the separators and passes every non-empty part
    // to take.
    const auto parts = [&](const DefinedName* n, const auto& take) {
        // The sheet may lack the name, or its entry may remain without a formula; in both cases
        // the ranges stay absent.
        if (n == nullptr || n->formula.tokenBytes == 0) return;
        const char16_t* text = Engine.FormulaToText(
            &n->formula,
            {.language = CurrentLanguage, .book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals});
        std::u16string all = text != nullptr ? text : u"", part;
        i32 quoted = 0;
        // Runs one step past the end on purpose: the 0 read there acts as a last separator and
        // delivers the final part.
        for (size_t i = 0; i <= all.size(); ++i) {
            const char16_t c = i < all.size() ? all[i] : 0;
            if (c == u'\'') quoted = !quoted;
            // A separator inside a quoted sheet name belongs to the name and does not cut the
            // text.
            if (c == 0 || (!quoted && (c == ListSeparator || c == u','))) {
                if (!part.empty()) take(part);
                part.clear();
            } else {
                part += c;
            }
        }
    };
    parts(FindPrintAreaName(&b->names, sheet),
          [&](const std::u16string& p) { r->areaPresent = ActiveSheetArea(p.c_str(), &r->area); });
    // Tries a part as title rows, then as title columns: 'S'!$1:$3 fills rows 0 to 2 and 'S'!$A:$B
    // columns 0 to 1, in either order. A part covering the whole sheet passes the first test and
    // counts as rows. A part that is neither is skipped.
    parts(FindPrintTitlesName(&b->names, sheet), [&](const std::u16string& p) {
        Area a{};
        if (ParsePrintRangeText(p.c_str(), kTitleRowsField, &a)) {
            r->rowsPresent = 1;
            r->rows = a;
        } else if (ParsePrintRangeText(p.c_str(), kTitleColumnsField, &a)) {
            r->columnsPresent = 1;
            r->columns = a;
        }
    });
}

// Page

void InitPaperPage(HWND page) {
    PageSetupRecord* r = RecordOf(page);
    static constexpr int kLabels[][2] = {{kPaperLabel, kPsPaperSize},
                                         {kOrientationLabel, kPsOrientation},
                                         {kPortrait, kPsPortrait},
                                         {kLandscape, kPsLandscape}};
    SetLabels(page, kLabels, 4);
    for (i32 i = 0; i < PaperSizeCount; ++i)
        SendDlgItemMessageW(page, kPaperList, CB_INSERTSTRING, WPARAM(-1),
                            reinterpret_cast<LPARAM>(PaperSizes[i].name));
    // The setup holds a paper code, the list a row of PaperSizes. A code missing from the table
    // shows the row of code 1 instead.
    i32 row = FindPaperSize(r->setup->paper);
    if (row < 0) row = FindPaperSize(1);
    SendDlgItemMessageW(page, kPaperList, CB_SETCURSEL, WPARAM(row), 0);
    CheckRadioButton(page, kPortrait, kLandscape, r->setup->landscape ? kLandscape : kPortrait);
}

LONG_PTR LeavePaperPage(HWND page) {
    PageSetupRecord* r = RecordOf(page);
    const LRESULT row = SendDlgItemMessageW(page, kPaperList, CB_GETCURSEL, 0, 0);
    // Relies on the list having been filled in table order. Without a selection the paper code is
    // left as it was.
    if (row >= 0 && row < PaperSizeCount) r->setup->paper = PaperSizes[row].code;
    r->setup->landscape = IsDlgItemChecked(page, kPortrait) ? 0 : 1;
    return 0;
}

// Margins

constexpr int kMarginFields[4] = {kTopField, kLeftField, kRightField, kBottomField};

// The order must match kMarginFields, because the two are paired by index: 0 top, 1 left, 2 right,
// 3 bottom.
double* MarginSlot(SheetPageSetup* p, int i) {
    double* slots[4] = {&p->topMargin, &p->leftMargin, &p->rightMargin, &p->bottomMargin};
    return slots[i];
}

void InitMarginsPage(HWND page) {
    PageSetupRecord* r = RecordOf(page);
    static constexpr int kLabels[][2] = {
        {kUnitsLabel, kPsUnits},          {kTopLabel, kPsTop},         {kLeftLabel, kPsLeft},
        {kRightLabel, kPsRight},          {kBottomLabel, kPsBottom},   {kCenterLabel, kPsCenterOnPage},
        {kHorizontally, kPsHorizontally}, {kVertically, kPsVertically}};
    SetLabels(page, kLabels, 8);
    for (const char16_t* unit : kUnitNames)
        SendDlgItemMessageW(page, kUnitsList, CB_INSERTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(unit));
    // The value is unsigned, so one comparison is enough; anything from 4 up is shown in inches.
    // The valid values are also the rows of the list, which follows kUnitNames.
    const u32 unit = r->setup->inchUnits < 4 ? r->setup->inchUnits : kMarginInches;
    SendDlgItemMessageW(page, kUnitsList, CB_SETCURSEL, unit, 0);
    // The setup keeps margins in inches whatever unit is shown, so they are converted here and
    // back in LeaveMarginsPage.
    for (int i = 0; i < 4; ++i)
        SetDlgItemTextW(page, kMarginFields[i], NumberToText(InchesToMarginUnit(*MarginSlot(r->setup, i), unit), 6));
    SetDlgItemCheck(page, kHorizontally, i32(r->setup->centreHorizontally));
    SetDlgItemCheck(page, kVertically, i32(r->setup->centreVertically));
}

LONG_PTR LeaveMarginsPage(HWND page) {
    PageSetupRecord* r = RecordOf(page);
    // The unit is settled before the margins are read, since it decides how the four numbers are
    // converted.
    LRESULT unit = SendDlgItemMessageW(page, kUnitsList, CB_GETCURSEL, 0, 0);
    if (unit < 0 || unit > 3) unit = kMarginInches;
    r->setup->inchUnits = u32(unit);
    for (int i = 0; i < 4; ++i) {
        double v = 0;
        GetDlgItemNumber(page, kMarginFields[i], &v);
        *MarginSlot(r->setup, i) = MarginUnitToInches(v, u32(unit));
    }
    r->setup->centreHorizontally = u32(IsDlgItemChecked(page, kHorizontally));
    r->setup->centreVertically = u32(IsDlgItemChecked(page, kVertically));
    return 0;
}

// Sheet

void InitSheetPage(HWND page) {
    PageSetupRecord* r = RecordOf(page);
    static constexpr int kLabels[][2] = {{kAreaLabel, kPsPrintArea},
                                         {kRowsLabel, kPsRowsToRepeat},
                                         {kColumnsLabel, kPsColumnsToRepeat},
                                         {kGridlines, kPsGridlines},
                                         {kOrderLabel, kPsPageOrder},
                                         {kAcross, kPsAcross},
                                         {kDown, kPsDown}};
    SetLabels(page, kLabels, 7);
    // A range that is not present leaves its field blank, which LeaveSheetPage reads back as not
    // present.
    if (r->ranges.areaPresent) SetDlgItemTextW(page, kAreaField, RangeText(r->ranges.area).c_str());
    if (r->ranges.rowsPresent) SetDlgItemTextW(page, kRowsField, RangeText(r->ranges.rows).c_str());
    if (r->ranges.columnsPresent) SetDlgItemTextW(page, kColumnsField, RangeText(r->ranges.columns).c_str());
    SetDlgItemCheck(page, kGridlines, i32(r->setup->printGridlines));
    CheckRadioButton(page, kAcross, kDown, r->setup->pageOrder == 1 ? kDown : kAcross);
}

LONG_PTR LeaveSheetPage(HWND page) {
    PageSetupRecord* r = RecordOf(page);
    // One row per reference field: its control, the kind of reference it takes and where the
    // result goes in the record.
    const struct {
        int field;
        i32 kind;
        i32* present;
        Area* area;
    } fields[] = {{kAreaField, kPrintAreaField, &r->ranges.areaPresent, &r->ranges.area},
                  {kRowsField, kTitleRowsField, &r->ranges.rowsPresent, &r->ranges.rows},
                  {kColumnsField, kTitleColumnsField, &r->ranges.columnsPresent, &r->ranges.columns}};
    for (const auto& f : fields) {
        char16_t* text = GetDlgItemTextAlloc(page, f.field);
        Area a{};
        // A null text means an empty field, which is valid and removes the range; it also keeps
        // the parser from being called.
        const i32 ok = text == nullptr || ParsePrintRangeText(text, f.kind, &a);
        // Taken before the text is freed, because the pointer is what tells an empty field from a
        // filled one.
        const i32 present = text != nullptr;
        // Freed ahead of the test so that the early return on a bad reference does not lose the
        // block.
        FreeBlock(&text);
        if (!ok) {
            FocusAndSelectDlgItem(page, f.field);
            ShowDialogMessage(page, Text(kPsBadReference));
            return kKeepPage;
        }
        *f.present = present;
        *f.area = a;
    }
    r->setup->printGridlines = u32(IsDlgItemChecked(page, kGridlines));
    r->setup->pageOrder = IsDlgItemChecked(page, kAcross) ? 0 : 1;
    return 0;
}

} // namespace

// Adds the shape test to ActiveSheetArea. Title rows must span every column and title columns
// every row: $1:$3 is accepted as rows, $A$1:$B$3 is not. A print area may have any shape, and
// *out is untouched on refusal.
i32 ParsePrintRangeText(const char16_t* text, i32 kind, Area* out) {
    Area a{};
    if (!ActiveSheetArea(text, &a)) return 0;
    if (kind == kTitleRowsField && !(a.firstColumn == 0 && a.lastColumn == MaxColumn)) return 0;
    if (kind == kTitleColumnsField && !(a.firstRow == 0 && a.lastRow == MaxRow)) return 0;
    *out = a;
    return 1;
}

std::u16string PrintRangeText(const Area& a) { return RangeText(a); }

INT_PTR PageSetupPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitPaperPage, LeavePaperPage);
}

INT_PTR PageSetupMarginsPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitMarginsPage, LeaveMarginsPage);
}

INT_PTR PageSetupSheetPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitSheetPage, LeaveSheetPage);
}

// Without a book or an active sheet it returns 0, the same answer as for a cancelled sheet.
i32 RunPageSetupCommand() {
    Workbook* b = ActiveBook();
    Sheet* s = b != nullptr ? ActiveSheetOf(b) : nullptr;
    if (s == nullptr) return 0;
    RegisterFormatDialogTemplates();
    SheetPageSetup copy{};
    CopySheetPageSetup(&copy, &s->pageSetup);
    // The record and the copy are locals whose addresses go to the pages, so they must outlive the
    // call that shows the sheet. The empty braces start the three ranges as absent.
    PageSetupRecord record{&copy, {}, IsGridSheet(s)};
    if (record.hasCells) ReadRanges(b, s, &record.ranges);
    PROPSHEETPAGEW pages[3];
    InitPropertyPage(&pages[0], 1430, Text(kPsPage), PageSetupPageProc, reinterpret_cast<LPARAM>(&record));
    InitPropertyPage(&pages[1], 1440, Text(kPsMargins), PageSetupMarginsPageProc, reinterpret_cast<LPARAM>(&record));
    InitPropertyPage(&pages[2], 1460, Text(kPsSheet), PageSetupSheetPageProc, reinterpret_cast<LPARAM>(&record));
    // Three pages are prepared in any case; a sheet without cells passes a count of 2, which
    // leaves out the last one, so the Sheet page has to stay last.
    const i32 ok = ShowPropertySheet(Text(kPsCaption), pages, record.hasCells ? 3 : 2, 0, MainWindow) == 1;
    if (ok) {
        // The old setup is cleared before the copy is written over it.
        ClearSheetPageSetup(&s->pageSetup);
        CopySheetPageSetup(&s->pageSetup, &copy);
        if (record.hasCells) {
            // The formulas that use the print area and the titles are
            // calculated once for both.
            HoldNameChanges();
            const std::u16string sheet = QuotedSheetName(s);
            const PrintRanges& r = record.ranges;
            // An absent area passes empty text, which makes SetSheetName remove the stored name's
            // formula.
            SetSheetName(BuiltinPrintArea, r.areaPresent ? sheet + AreaToText(&r.area, 1) : u"");
            // Rows and columns share one name, joined like 'S'!rows, separator, 'S'!columns. Each
            // part carries the sheet name, and ReadRanges takes them apart again at the separator.
            std::u16string titles;
            if (r.rowsPresent) titles = sheet + AreaToText(&r.rows, 1);
            if (r.columnsPresent) {
                // Added only after rows, so that columns alone do not start with a separator.
                if (!titles.empty()) titles += ListSeparator;
                titles += sheet + AreaToText(&r.columns, 1);
            }
            SetSheetName(BuiltinPrintTitles, titles);
            // Ends the hold begun above; it must come after both names are set, or they would not
            // share one calculation.
            ReleaseNameChanges();
        }
        // Set on every OK, whether or not a value differs.
        b->dirty = 1;
    }
    // Reached after OK and after Cancel, because the sheet received its own copy above.
    ClearSheetPageSetup(&copy);
    return ok;
}
