// The Insert Function dialog.  The function list merges the three name
// tables of the current language in name order; an add-in function whose
// name the list holds already is left out.
#include "dialogs/insertfunction.h"

#include <algorithm>
#include <vector>

#include "dialogs/dialogcommon.h"
#include "formula/catalogue.h"
#include "foundation/locale.h"
#include "platform/wcrt.h"
#include "resources/insertfunction_dialog.h"
#include "resources/insertfunction_texts.h"

// Lets the user pick a function by category and name, and hands back pointers to its name and
// hint. Init fills the categories and FillFunctions the names, where each row carries its index in
// the vector FunctionsOf built. That vector is not kept: Selected builds it again from
// LastFunctionCategory and macroSheet, so the index is right only while both are as they were at
// the last fill. Command therefore refills the list as soon as the category changes. Choose writes
// the result that ShowInsertFunctionDialog passes on.
i32 LastFunctionCategory = 0;

namespace {

struct InsertFunctionState {
    i32 macroSheet;
    InsertFunctionChoice* choice;
};

// catalogue is 0 for FunctionNames, 1 for the add-in table and 2 for the newer one, the order of
// the arrays in FunctionsOf. The pointers go into those tables, so a Listed owns nothing.
struct Listed {
    const FunctionNameEntry* entry;
    const FunctionDescriptor* descriptor;
    i32 catalogue;
};

// The result indexes the name tables directly, so a language outside their range falls back to 0.
i32 Language() { return CurrentLanguage >= 0 && CurrentLanguage < kFunctionLanguageCount ? CurrentLanguage : 0; }

const FunctionDescriptor* DescriptorOf(i32 catalogue, u32 id) {
    if (catalogue == 0) {
        const i32 i = FindFunctionDescriptor(id);
        return i >= 0 ? &FunctionDescriptors[i] : nullptr;
    }
    if (catalogue == 1) {
        const i32 i = FindAddinDescriptor(id);
        return i >= 0 ? &AddinFunctionDescriptors[i] : nullptr;
    }
    const i32 i = FindNewerFunctionById(id);
    return i >= 0 ? &NewerFunctionDescriptors[i] : nullptr;
}

// Category 0 takes functions of any category but -1, with 11 and 12 only for a macro sheet. Other
// categories are matched without looking at macroSheet, so Init has to keep 11 and 12 from being
// chosen when it is 0. A function without a hint is not offered at all.
bool Offered(const Listed& f, i32 category, i32 macroSheet) {
    const i32 c = FunctionDescriptorCategory(f.descriptor);
    if (f.entry->hint == nullptr) return false;
    if (category == 0) return c != -1 && (macroSheet || (c != 11 && c != 12));
    if (c == category) return true;
    return f.catalogue == 0 && category == 11 && f.descriptor->id == 1; // IF under macro control too
}

std::vector<Listed> FunctionsOf(i32 category, i32 macroSheet) {
    std::vector<Listed> all;
    const FunctionNameEntry* tables[3] = {FunctionNames[Language()],
                                          AddinFunctionNames[Language()],
                                          NewerFunctionNames[Language()]};
    const i32 counts[3] = {kFunctionDescriptorCount, kAddinFunctionCount, kNewerFunctionCount};
    for (i32 t = 0; t < 3; ++t)
        for (i32 r = 0; r < counts[t]; ++r) {
            const Listed f{&tables[t][r], DescriptorOf(t, tables[t][r].id), t};
            if (f.descriptor != nullptr && Offered(f, category, macroSheet)) all.push_back(f);
        }
    // The sort ignores case and, being stable, keeps equal names in table order. An entry of table
    // 0 thus comes before the add-in of the same name, where the check below can find it.
    std::stable_sort(all.begin(), all.end(),
                     [](const Listed& a, const Listed& b) { return _wcsicmp(a.entry->name, b.entry->name) < 0; });
    std::vector<Listed> out;
    for (const Listed& f : all) {
        bool held = false;
        // The compared length takes in the terminator, so an add-in AB is not dropped because ABC
        // is listed. Unlike the sort, this match is case-sensitive.
        if (f.catalogue == 1)
            for (const Listed& o : out)
                held = held ||
                       std::char_traits<char16_t>::compare(o.entry->name, f.entry->name,
                                                           std::char_traits<char16_t>::length(f.entry->name) + 1) == 0;
        if (!held) out.push_back(f);
    }
    return out;
}

// The functions of the list's entry, found again from its item data.
const Listed* Selected(HWND dialog, std::vector<Listed>* keep) {
    const LRESULT at = SendDlgItemMessageW(dialog, kFunctionList, LB_GETCURSEL, 0, 0);
    if (at < 0) return nullptr;
    const LRESULT index = SendDlgItemMessageW(dialog, kFunctionList, LB_GETITEMDATA, WPARAM(at), 0);
    const InsertFunctionState* s = DialogStateOf<InsertFunctionState>(dialog);
    *keep = FunctionsOf(LastFunctionCategory, s->macroSheet);
    // The result points into keep, so the caller must hold that vector for as long as it uses the
    // entry.
    return index >= 0 && index < LRESULT(keep->size()) ? &(*keep)[size_t(index)] : nullptr;
}

void ShowHint(HWND dialog) {
    std::vector<Listed> keep;
    const Listed* f = Selected(dialog, &keep);
    if (f == nullptr) {
        SetDlgItemTextW(dialog, kFunctionHint, u"");
        return;
    }
    char16_t hint[512] = {};
    ShownFunctionHint(f->entry->hint, hint, 512);
    std::u16string text = f->entry->name;
    text += u"(";
    text += hint;
    text += u")";
    SetDlgItemTextW(dialog, kFunctionHint, text.c_str());
}

void FillFunctions(HWND dialog, const InsertFunctionState* s) {
    HWND list = GetDlgItem(dialog, kFunctionList);
    // The list is hidden while it is filled so that the rows are not drawn one at a time.
    ShowWindow(list, SW_HIDE);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    const std::vector<Listed> functions = FunctionsOf(LastFunctionCategory, s->macroSheet);
    for (size_t i = 0; i < functions.size(); ++i) {
        const LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(functions[i].entry->name));
        if (at >= 0) SendMessageW(list, LB_SETITEMDATA, WPARAM(at), LPARAM(i));
    }
    // Windows sends no LBN_SELCHANGE for a selection set by message, so ShowHint is called
    // directly; with no rows it clears the hint.
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    ShowWindow(list, SW_SHOW);
    ShowHint(dialog);
}

INT_PTR Init(HWND dialog, void* state) {
    const auto* s = static_cast<const InsertFunctionState*>(state);
    SetWindowTextW(dialog, kInsertFunctionTexts.At(CurrentLanguage, kIfCaption));
    SetDlgItemTextW(dialog, kFunctionCategoryLabel, kInsertFunctionTexts.At(CurrentLanguage, kIfCategory));
    SetDlgItemTextW(dialog, kFunctionNameLabel, kInsertFunctionTexts.At(CurrentLanguage, kIfName));
    // The last category may come from a macro sheet. It would have no row here, yet its functions
    // would still be listed.
    if (!s->macroSheet && (LastFunctionCategory == 11 || LastFunctionCategory == 12)) LastFunctionCategory = 0;
    HWND categories = GetDlgItem(dialog, kFunctionCategories);
    for (i32 c = 0; c < kFunctionCategoryCount; ++c) {
        if (!s->macroSheet && (c == 11 || c == 12)) continue;
        const LRESULT at =
            SendMessageW(categories, LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(FunctionCategoryNames[Language() * kFunctionCategoryCount + c]));
        // Skipping 11 and 12 shifts the later rows, so a category 13 added next would land on row
        // 11. The number is therefore stored with the row.
        if (at >= 0) SendMessageW(categories, LB_SETITEMDATA, WPARAM(at), LPARAM(c));
        if (c == LastFunctionCategory) SendMessageW(categories, LB_SETCURSEL, WPARAM(at), 0);
    }
    FillFunctions(dialog, s);
    SetFocus(categories);
    return FALSE;
}

// The chosen function; the dialog stays open while none is selected.
i32 Choose(HWND dialog, void* state) {
    auto* s = static_cast<InsertFunctionState*>(state);
    std::vector<Listed> keep;
    const Listed* f = Selected(dialog, &keep);
    if (f == nullptr) return 0;
    s->choice->name = f->entry->name;
    s->choice->hint = f->entry->hint;
    // Classes that are null or start with 0 mean that the function takes no arguments.
    s->choice->hasArguments = f->descriptor->classes != nullptr && f->descriptor->classes[0] != 0;
    return 1;
}

INT_PTR Command(HWND dialog, void* state, WORD id, WORD code) {
    if (id == kFunctionCategories && code == LBN_SELCHANGE) {
        const LRESULT at = SendDlgItemMessageW(dialog, kFunctionCategories, LB_GETCURSEL, 0, 0);
        if (at >= 0)
            LastFunctionCategory = i32(SendDlgItemMessageW(dialog, kFunctionCategories, LB_GETITEMDATA, WPARAM(at), 0));
        FillFunctions(dialog, static_cast<const InsertFunctionState*>(state));
        return TRUE;
    }
    if (id == kFunctionList && code == LBN_SELCHANGE) {
        ShowHint(dialog);
        return TRUE;
    }
    return FALSE;
}

constexpr DialogHandlers kHandlers{Init, Choose, Command, kFunctionList, 1};

// Writes from the start of out and cuts the text at size - 1 characters, leaving room for the
// terminator. With ; as the list separator, "a, b, ..." becomes "a; b; ..." when spaced with
// periods kept, and "a;b;" when unspaced with periods dropped. A null hint gives an empty string.
void AppendRewritten(const char16_t* hint, char16_t* out, i32 size, bool spaced, bool dropPeriods) {
    i32 n = 0;
    auto put = [&](char16_t c) {
        if (n < size - 1) out[n++] = c;
    };
    for (const char16_t* p = hint != nullptr ? hint : u""; *p != 0; ++p) {
        if (*p == u' ' || (dropPeriods && *p == u'.')) continue;
        if (*p == u',') {
            put(ListSeparator);
            if (spaced) put(u' ');
            continue;
        }
        put(*p);
    }
    if (size > 0) out[n] = 0;
}

} // namespace

void ShownFunctionHint(const char16_t* hint, char16_t* out, i32 size) { AppendRewritten(hint, out, size, true, false); }
void InsertedFunctionHint(const char16_t* hint, char16_t* out, i32 size) {
    AppendRewritten(hint, out, size, false, true);
}

INT_PTR InsertFunctionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kHandlers, dialog, message, wParam, lParam);
}

i32 ShowInsertFunctionDialog(HWND owner, i32 macroSheet, InsertFunctionChoice* choice) {
    RegisterDialogTemplateOnce(insertfunction_dialog::kTemplate);
    // The dialog writes into this local, so on Cancel the caller's choice stays untouched.
    InsertFunctionChoice chosen{nullptr, nullptr, 0};
    InsertFunctionState state{macroSheet, &chosen};
    if (ShowModalDialog(kInsertFunctionDialog, InsertFunctionDlgProc, reinterpret_cast<LPARAM>(&state), owner) !=
            IDOK ||
        chosen.name == nullptr)
        return 0;
    *choice = chosen;
    return 1;
}
