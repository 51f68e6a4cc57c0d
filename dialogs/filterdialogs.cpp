// The Custom AutoFilter, Top 10 AutoFilter, Advanced Filter and Extract
// dialogs.
#include "dialogs/filterdialogs.h"

#include <algorithm>

#include "dialogs/dialogcommon.h"
#include "editing/criteria.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "grid/celldisplay.h"
#include "model/cellvalue.h"
#include "model/drawinghelpers.h"
#include "model/lexer_number.h"
#include "model/sheetgrid.h"
#include "model/textrecognition.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/updown.h"
#include "platform/wcrt.h"
#include "resources/filter_dialogs.h"
#include "resources/filter_texts.h"

namespace {

// Moves the arguments of the filter commands into dialog controls and back. Each public function
// passes its data, directly or in a small state on its own stack, to Show, which registers the
// templates and runs the dialog modally, so the state outlives the dialog. DialogProcedure then
// calls the init and ok functions of the dialog's handler table. Custom, Advanced and Extract work
// on lists of argument texts, while Top 10 works on the column record itself. Only the Advanced
// dialog can refuse OK, because it runs the command's parser while still open.
const char16_t* Text(int i) { return kFilterTexts.At(CurrentLanguage, i); }

// The table holds a pair of words for each language, false first: language 3 uses entries 6 and 7.
const char16_t* BooleanWord(i32 value) { return BooleanTexts[CurrentLanguage * 2 + (value ? 1 : 0)]; }

void AddItem(HWND dialog, int id, const char16_t* text) {
    SendDlgItemMessageW(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// Gives -1 when the list has no selection, a case the callers have to allow for.
i32 Selected(HWND dialog, int id) { return i32(SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0)); }

std::u16string ItemText(HWND dialog, int id) {
    char16_t* text = GetDlgItemTextAlloc(dialog, id);
    std::u16string out = text != nullptr ? text : u"";
    FreeBlock(&text);
    return out;
}

void RegisterTemplates() {
    for (const DlgTemplate* t : filter_dialogs::kTemplates) RegisterDialogTemplateOnce(*t);
}

// ---------------------------------------------------------------------------
// Custom AutoFilter.

struct CustomState {
    std::vector<std::u16string>* args;
    // Counted from 0, while the first argument text counts from 1.
    i32 field;
};

// The operator codes of a parsed criterion as list entries.
constexpr i32 kEntryOfOperator[7] = {0, 5, 1, 6, 3, 2, 4};
// The text each entry writes before and after the value.
constexpr struct {
    // Indexed by the position in the operator list. The value ab becomes =ab* under entry 7 and
    // <>*ab* under entry 12.
    const char16_t* before;
    const char16_t* after;
} kEntryTexts[13] = {{u"", u""},    {u"=", u""},   {u"<>", u""},  {u">", u""},   {u">=", u""},
                     {u"<", u""},   {u"<=", u""},  {u"=", u"*"},  {u"<>", u"*"}, {u"=*", u""},
                     {u"<>*", u""}, {u"=*", u"*"}, {u"<>*", u"*"}};

// The distinct shown texts of the field's column below the header, sorted
// without regard to case (at most 1000).
std::vector<std::u16string> ColumnValues(i32 field) {
    std::vector<std::u16string> values;
    const Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    Area f{};
    if (b == nullptr || g == nullptr || !GetFilterDatabaseArea(CurrentBook, b->activeSheet, &f)) return values;
    // The order and the duplicate test below must use the same comparison, or lower_bound would
    // miss texts that are already in the list.
    auto less = [](const std::u16string& x, const std::u16string& y) { return _wcsicmp(x.c_str(), y.c_str()) < 0; };
    // The limit counts distinct texts, not rows, so a long column of repeated values is still read
    // to its end.
    for (i32 r = f.firstRow + 1; r <= f.lastRow && values.size() < 1000; ++r) {
        Cell* c = FindCell(g, r, f.firstColumn + field);
        if (c == nullptr) continue;
        char16_t* text = GetCellDisplayText(CurrentBook, b->activeSheet, c);
        if (text != nullptr && text[0] != 0) {
            const std::u16string t = text;
            // The position found is either an equal text or the place to insert, which keeps the
            // list sorted throughout. If apple is present, APPLE lands on it and is dropped, so
            // the first spelling met is kept.
            auto at = std::lower_bound(values.begin(), values.end(), t, less);
            if (at == values.end() || _wcsicmp(at->c_str(), t.c_str()) != 0) values.insert(at, t);
        }
        // Freed on every turn, also when the text was empty or a duplicate.
        FreeBlock(&text);
    }
    return values;
}

// Reads the cell in the first row of the filter area. Without a book, a grid, a filter area or the
// cell the answer is empty, and the dialog's label then ends after its fixed words.
std::u16string HeaderText(i32 field) {
    const Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    Area f{};
    if (b == nullptr || g == nullptr || !GetFilterDatabaseArea(CurrentBook, b->activeSheet, &f)) return u"";
    Cell* c = FindCell(g, f.firstRow, f.firstColumn + field);
    if (c == nullptr) return u"";
    char16_t* text = GetCellDisplayText(CurrentBook, b->activeSheet, c);
    std::u16string out = text != nullptr ? text : u"";
    FreeBlock(&text);
    return out;
}

// A criterion text shown as an operator entry and a value.
void ShowCriterion(HWND dialog, int list, int box, const std::u16string& text) {
    // Nothing is selected for an empty criterion; Selected then gives -1 and BuildCriterion writes
    // an empty text again.
    if (text.empty()) return;
    FilterCriterion c{};
    ParseFilterCriterion(&c, text.c_str());
    // Operator code 4 becomes entry 3, which writes >. A code above 6 is treated as code 2, which
    // becomes entry 1, the plain equals sign.
    i32 entry = kEntryOfOperator[c.op <= 6 ? c.op : 2];
    // Copied here because c is cleared on the next line.
    std::u16string value = c.text != nullptr ? c.text : u"";
    ClearFilterCriterion(&c);
    // Only = and <> have wildcard entries; under the other operators an asterisk stays part of the
    // value.
    if (entry == 1 || entry == 2) {
        const i32 negated = entry == 2;
        const size_t n = value.size();
        // Both ends are tested first, or *ab* would be taken for a text that begins with *ab. It
        // becomes entry 11 with the value ab. A bare ** is too short for this test and becomes
        // entry 7 with the value *, which BuildCriterion turns back into =**.
        if (n > 2 && value.front() == u'*' && value.back() == u'*') {
            entry = negated ? 12 : 11;
            value = value.substr(1, n - 2);
        } else if (n > 1 && value.back() == u'*') {
            entry = negated ? 8 : 7;
            value.pop_back();
        } else if (n > 0 && value.front() == u'*') {
            entry = negated ? 10 : 9;
            value.erase(0, 1);
        }
    }
    SendDlgItemMessageW(dialog, list, CB_SETCURSEL, WPARAM(entry), 0);
    SetDlgItemTextW(dialog, box, value.c_str());
}

std::u16string BuildCriterion(HWND dialog, int list, int box) {
    const i32 entry = Selected(dialog, list);
    // Covers the blank first item (0) as well as no selection (-1); text typed in the value box is
    // then ignored.
    if (entry <= 0 || entry > 12) return u"";
    return std::u16string(kEntryTexts[entry].before) + ItemText(dialog, box) + kEntryTexts[entry].after;
}

INT_PTR CustomInit(HWND dialog, void* state) {
    auto* s = static_cast<CustomState*>(state);
    std::vector<std::u16string>& args = *s->args;
    // A shorter list is filled up with empty texts, so the indexes below are valid.
    args.resize(4);
    SetWindowTextW(dialog, Text(kFlCustomCaption));
    const std::u16string label = std::u16string(Text(kFlShowRows)) + u" " + HeaderText(s->field);
    SetDlgItemTextW(dialog, kCafShowRows, label.c_str());
    SetDlgItemTextW(dialog, kCafAnd, Text(kFlAnd));
    SetDlgItemTextW(dialog, kCafOr, Text(kFlOr));
    const std::vector<std::u16string> values = ColumnValues(s->field);
    for (int list : {kCafOperator1, kCafOperator2}) {
        // The blank item takes position 0, so operator k sits at k + 1, the index kEntryTexts
        // expects.
        AddItem(dialog, list, u"");
        for (i32 k = 0; k < kFoOperatorCount; ++k) AddItem(dialog, list, kFilterOperatorTexts.At(CurrentLanguage, k));
    }
    for (int box : {kCafValue1, kCafValue2})
        for (const std::u16string& v : values) AddItem(dialog, box, v.c_str());
    // Anything but 1, including an empty text, checks Or.
    SetDlgItemCheck(dialog, args[2] == u"1" ? kCafAnd : kCafOr, 1);
    ShowCriterion(dialog, kCafOperator1, kCafValue1, args[1]);
    ShowCriterion(dialog, kCafOperator2, kCafValue2, args[3]);
    SetFocus(GetDlgItem(dialog, kCafOperator1));
    return FALSE;
}

i32 CustomOk(HWND dialog, void* state) {
    auto* s = static_cast<CustomState*>(state);
    std::vector<std::u16string>& args = *s->args;
    // Back to counting from 1. The field comes from the state, so clearing the texts next loses
    // nothing.
    const std::string number = std::to_string(s->field + 1);
    args.assign(4, u"");
    // The digits are plain ASCII, so widening them one by one is enough.
    args[0].assign(number.begin(), number.end());
    args[1] = BuildCriterion(dialog, kCafOperator1, kCafValue1);
    args[2] = IsDlgItemChecked(dialog, kCafAnd) ? u"1" : u"2";
    args[3] = BuildCriterion(dialog, kCafOperator2, kCafValue2);
    return 1;
}

// The last value asks for a state, so CustomOk is not called before WM_INITDIALOG has stored one.
constexpr DialogHandlers kCustomHandlers{CustomInit, CustomOk, nullptr, 0, 1};

INT_PTR CustomProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kCustomHandlers, dialog, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Top 10 AutoFilter.

INT_PTR Top10Init(HWND dialog, void* state) {
    const auto* c = static_cast<const AutoFilterColumn*>(state);
    SetWindowTextW(dialog, Text(kFlTop10Caption));
    SetDlgItemTextW(dialog, kT10Show, Text(kFlShow));
    AddItem(dialog, kT10Which, Text(kFlTop));
    AddItem(dialog, kT10Which, Text(kFlBottom));
    AddItem(dialog, kT10Unit, Text(kFlItems));
    AddItem(dialog, kT10Unit, Text(kFlPercent));
    // A column without top mode and with a count of 0 holds no earlier choice, so the dialog
    // offers Top and 10 instead of the record's values.
    const i32 fresh = !c->topMode && c->count == 0;
    SendDlgItemMessageW(dialog, kT10Which, CB_SETCURSEL, WPARAM(fresh || c->top ? 0 : 1), 0);
    // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word: 1
    // to 500.
    SendDlgItemMessageW(dialog, kT10Spin, UDM_SETRANGE, 0, MAKELONG(500, 1));
    SetDlgItemInt(dialog, kT10Count, UINT(fresh || c->count < 1 ? 10 : c->count), FALSE);
    SendDlgItemMessageW(dialog, kT10Unit, CB_SETCURSEL, WPARAM(c->percent ? 1 : 0), 0);
    SetFocus(GetDlgItem(dialog, kT10Which));
    return FALSE;
}

i32 Top10Ok(HWND dialog, void* state) {
    auto* c = static_cast<AutoFilterColumn*>(state);
    double count = 0;
    ReadDlgItemNumber(dialog, kT10Count, &count);
    c->topMode = 1;
    // No selection counts as top here, and as items rather than percent below.
    c->top = Selected(dialog, kT10Which) != 1;
    // An unreadable field arrives as 0 and becomes 1; 900 becomes 500 and 12.7 becomes 12.
    // Limiting before the conversion keeps the number within the range of i32.
    c->count = count < 1 ? 1 : count > 500 ? 500 : i32(count);
    c->percent = Selected(dialog, kT10Unit) == 1;
    return 1;
}

constexpr DialogHandlers kTop10Handlers{Top10Init, Top10Ok, nullptr, 0, 1};

INT_PTR Top10Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kTop10Handlers, dialog, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Advanced Filter.

struct AdvancedState {
    FilterArgs* args;
    AdvancedFilterSpec* request;
};

void EnableCopyTo(HWND dialog) {
    const i32 copy = IsDlgItemChecked(dialog, kAfCopy);
    EnableDlgItem(dialog, kAfCopyToLabel, copy);
    EnableDlgItem(dialog, kAfCopyTo, copy);
}

INT_PTR AdvancedInit(HWND dialog, void* state) {
    auto* s = static_cast<AdvancedState*>(state);
    FilterArgs& args = *s->args;
    // The texts are, in order, the action, list range, criteria range, copy-to range and unique
    // flag.
    args.resize(5);
    SetWindowTextW(dialog, Text(kFlAdvancedCaption));
    static constexpr struct {
        int id, text;
    } kTexts[] = {{kAfAction, kFlAction},
                  {kAfInPlace, kFlInPlace},
                  {kAfCopy, kFlCopy},
                  {kAfListLabel, kFlListRange},
                  {kAfCriteriaLabel, kFlCriteriaRange},
                  {kAfCopyToLabel, kFlCopyTo},
                  {kAfUnique, kFlUnique}};
    for (const auto& t : kTexts) SetDlgItemTextW(dialog, t.id, Text(t.text));
    // EM_LIMITTEXT restrains only what the user types; a longer preset text set below still
    // appears in full.
    for (int id : {kAfList, kAfCriteria, kAfCopyTo}) SendDlgItemMessageW(dialog, id, EM_LIMITTEXT, 46, 0);
    SetDlgItemCheck(dialog, args[0] == u"2" ? kAfCopy : kAfInPlace, 1);
    SetDlgItemTextW(dialog, kAfList, args[1].c_str());
    SetDlgItemTextW(dialog, kAfCriteria, args[2].c_str());
    SetDlgItemTextW(dialog, kAfCopyTo, args[3].c_str());
    u32 unique = 0;
    // Checked only when the text is recognised as a boolean and is true; an empty or unknown text
    // leaves it clear.
    SetDlgItemCheck(dialog, kAfUnique, MatchBooleanText(args[4].c_str(), &unique) && unique);
    // Must follow the choice of the action button above, whose state it reads.
    EnableCopyTo(dialog);
    FocusAndSelectDlgItem(dialog, kAfList);
    return FALSE;
}

i32 AdvancedOk(HWND dialog, void* state) {
    auto* s = static_cast<AdvancedState*>(state);
    FilterArgs& args = *s->args;
    // Overwritten before the check, so args holds the last entries tried even if the user then
    // cancels.
    args.assign(5, u"");
    args[0] = IsDlgItemChecked(dialog, kAfCopy) ? u"2" : u"1";
    args[1] = ItemText(dialog, kAfList);
    args[2] = ItemText(dialog, kAfCriteria);
    args[3] = ItemText(dialog, kAfCopyTo);
    args[4] = BooleanWord(IsDlgItemChecked(dialog, kAfUnique));
    // A refused range puts the focus on its own field with the text selected; any other failure
    // just keeps the dialog open.
    switch (ParseAdvancedFilterArgs(dialog, args, s->request)) {
        case FilterArgsValid: return 1;
        case FilterBadList: FocusAndSelectDlgItem(dialog, kAfList); return 0;
        case FilterBadCriteria: FocusAndSelectDlgItem(dialog, kAfCriteria); return 0;
        case FilterBadCopyTo: FocusAndSelectDlgItem(dialog, kAfCopyTo); return 0;
        default: return 0;
    }
}

INT_PTR AdvancedCommand(HWND dialog, void*, WORD id, WORD) {
    // Only a change of action matters here, since it decides whether the copy-to field can be
    // used.
    if (id != kAfInPlace && id != kAfCopy) return FALSE;
    EnableCopyTo(dialog);
    return TRUE;
}

constexpr DialogHandlers kAdvancedHandlers{AdvancedInit, AdvancedOk, AdvancedCommand, 0, 1};

INT_PTR AdvancedProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kAdvancedHandlers, dialog, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Extract.

INT_PTR ExtractInit(HWND dialog, void* state) {
    auto* args = static_cast<FilterArgs*>(state);
    args->resize(1);
    SetWindowTextW(dialog, Text(kFlExtractCaption));
    SetDlgItemTextW(dialog, kExUnique, Text(kFlUnique));
    u32 unique = 0;
    // The same reading as in the Advanced dialog: only a recognised true text checks the box.
    SetDlgItemCheck(dialog, kExUnique, MatchBooleanText((*args)[0].c_str(), &unique) && unique);
    SetFocus(GetDlgItem(dialog, kExUnique));
    return FALSE;
}

i32 ExtractOk(HWND dialog, void* state) {
    auto* args = static_cast<FilterArgs*>(state);
    args->assign(1, BooleanWord(IsDlgItemChecked(dialog, kExUnique)));
    return 1;
}

constexpr DialogHandlers kExtractHandlers{ExtractInit, ExtractOk, nullptr, 0, 1};

INT_PTR ExtractProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kExtractHandlers, dialog, message, wParam, lParam);
}

i32 Show(int templateId, DLGPROC proc, void* state) {
    RegisterTemplates();
    // Cancel and a missing template both give 0. The null owner makes ShowModalDialog use the main
    // window.
    return ShowModalDialog(templateId, proc, reinterpret_cast<LPARAM>(state), nullptr) == IDOK ? 1 : 0;
}

} // namespace

i32 ShowCustomAutoFilterDialog(std::vector<std::u16string>* args) {
    args->resize(4);
    double field = 0;
    // Without a usable field number the dialog is not shown and the answer is 0, the same as for
    // Cancel.
    if (args->at(0).empty() || !ParseNumberText(args->at(0).c_str(), &field) || field < 1) return 0;
    // The text 3 gives field 2, and CustomOk writes 3 back.
    CustomState state{args, i32(field) - 1};
    return Show(kCustomFilterDialog, CustomProc, &state);
}

// The caller's record is the dialog's state; it is written only in Top10Ok, so Cancel leaves it as
// it was.
i32 ShowTop10AutoFilterDialog(AutoFilterColumn* column) { return Show(kTop10Dialog, Top10Proc, column); }

i32 ShowAdvancedFilterDialog(FilterArgs* args, AdvancedFilterSpec* request) {
    AdvancedState state{args, request};
    return Show(kAdvancedFilterDialog, AdvancedProc, &state);
}

i32 ShowExtractDialog(FilterArgs* args) { return Show(kExtractDialog, ExtractProc, args); }
