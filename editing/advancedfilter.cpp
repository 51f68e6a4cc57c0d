// The Advanced Filter and Extract commands over the filter engines.
#include "editing/advancedfilter.h"

#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "formula/compiler.h"
#include "model/cellvalue.h"
#include "model/definedname.h"
#include "model/drawinghelpers.h"
#include "model/externref.h"
#include "model/host.h"
#include "model/lexer_number.h"
#include "model/qualifiedref.h"
#include "model/reftext.h"
#include "model/sheet.h"
#include "model/sheetlists.h"
#include "model/textrecognition.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "resources/filter_texts.h"

namespace {

void Say(HWND owner, int text) {
    MessageBoxW(owner != nullptr ? owner : MainWindow, kFilterTexts.At(CurrentLanguage, text), u"Gridmoor", MB_OK);
}

const char16_t* BooleanWord(i32 value) { return BooleanTexts[CurrentLanguage * 2 + (value ? 1 : 0)]; }

// A reference text relative to the active sheet of the current workbook,
// to one area of one worksheet or macro sheet of that workbook.
i32 ResolveRange(const std::u16string& typed, SheetRange* out) {
    const Workbook* b = ActiveBook();
    if (b == nullptr || typed.empty()) return 0;
    const char16_t* t = typed[0] == u'=' ? typed.c_str() + 1 : typed.c_str();
    const i32 n = i32(wcslen(t));
    ParsedReference ref;
    i32 externSheet = -1;
    if (n == 0 || ParseQualifiedReference(t, 0, n, {.book = CurrentBook}, &externSheet, &ref) != n) return 0;
    Area a = ref.area;
    i32 sheet = b->activeSheet;
    if (externSheet >= 0) {
        const ExternSheet* x = externSheet < b->externSheets.count ? b->externSheets.data[externSheet] : nullptr;
        if (x == nullptr || x->firstSheet < 0 || x->firstSheet != x->lastSheet) return 0;
        sheet = x->firstSheet;
    }
    if (SheetGridOf(SheetAt(CurrentBook, sheet)) == nullptr) return 0;
    NormalizeArea(&a);
    *out = SheetRange{CurrentBook, sheet, a};
    return 1;
}

i32 ReadsAsNumber(const std::u16string& text, double* v) { return !text.empty() && ParseNumberText(text.c_str(), v); }

// The name Database, Criteria or Extract of the sheet, else of the workbook:
// as a built-in name or by its text.
const DefinedName* FindDataName(i32 book, i32 sheet, i32 builtin, const char16_t* text) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return nullptr;
    for (i32 scope : {sheet + 1, 0})
        for (i32 i = 0; i < b->names.count; ++i) {
            const DefinedName* n = b->names.data[i];
            if (n->scope != scope || n->name == nullptr || n->formula.tokenBytes == 0) continue;
            if ((n->name[0] == char16_t(builtin + 1) && n->name[1] == 0) || _wcsicmp(n->name, text) == 0) return n;
        }
    return nullptr;
}

// The reference a name's formula gives: 1 with its first area.
i32 NameRange(i32 book, i32 sheet, const DefinedName* n, SheetRange* out) {
    if (n == nullptr) return 0;
    SheetSpan span{};
    Area a{};
    if (!EvalTokensToReference({book, sheet, 0, 0}, &n->formula, &span, &a)) return 0;
    const i32 inBook = span.book >= 0 ? span.book : book;
    if (SheetGridOf(SheetAt(inBook, span.firstSheet)) == nullptr) return 0;
    NormalizeArea(&a);
    *out = SheetRange{inBook, span.firstSheet, a};
    return 1;
}

} // namespace

i32 ParseAdvancedFilterArgs(HWND owner, const FilterArgs& in, AdvancedFilterSpec* request) {
    FilterArgs args = in;
    args.resize(5);
    *request = AdvancedFilterSpec{};
    double action = 0;
    if (!ReadsAsNumber(args[0], &action)) return FilterBadAction;
    if (action != 1 && action != 2) return FilterActionRange;
    request->action = i32(action);
    const Workbook* b = ActiveBook();
    if (!ResolveRange(args[1], &request->list) ||
        (request->action == 1 &&
         (request->list.book != CurrentBook || b == nullptr || request->list.sheet != b->activeSheet))) {
        Say(owner, kFlReferenceNotValid);
        return FilterBadList;
    }
    if (!args[2].empty()) {
        if (!ResolveRange(args[2], &request->criteria)) {
            Say(owner, kFlReferenceNotValid);
            return FilterBadCriteria;
        }
        request->hasCriteria = 1;
    }
    if (request->action == 2) {
        if (!ResolveRange(args[3], &request->copyTo)) {
            Say(owner, kFlReferenceNotValid);
            return FilterBadCopyTo;
        }
        request->hasCopyTo = 1;
    }
    u32 unique = 0;
    if (args[4].empty() || !MatchBooleanText(args[4].c_str(), &unique)) return FilterBadUniqueFlag;
    request->uniqueRecords = unique != 0;
    return FilterArgsValid;
}

void CurrentListRange(Area* out) {
    SheetGrid* g = ActiveGrid();
    if (g == nullptr) {
        *out = Area{};
        return;
    }
    if (IsSingleCellOrMergedArea(g, &g->selection)) {
        Area region{};
        if (ExpandToCurrentRegion(g, g->selection.firstRow, g->selection.firstColumn, &region) &&
            !AreasEqual(&region, &g->selection)) {
            g->selection = region;
            g->activeCell = CellPos{region.firstRow, region.firstColumn};
            Host.InvalidateGridRect();
            Host.UpdateFormulaBar();
            Host.UpdateStatusSummary();
        }
    }
    *out = g->selection;
    ClipAreaToUsedCells(g, out);
}

std::u16string RangeRefText(i32 book, i32 sheet, const Area* a) {
    std::u16string text;
    const Workbook* current = ActiveBook();
    const Sheet* s = SheetAt(book, sheet);
    if (s != nullptr && (book != CurrentBook || current == nullptr || current->activeSheet != sheet)) {
        const Workbook* b = BookAt(book);
        std::u16string prefix;
        if (book != CurrentBook && b != nullptr && b->fileName != nullptr) {
            const std::u16string path = b->fileName;
            const size_t slash = path.find_last_of(u"\\/");
            prefix = u"[" + path.substr(slash == std::u16string::npos ? 0 : slash + 1) + u"]";
        }
        prefix += s->name;
        if (NameNeedsQuotes(prefix.c_str())) {
            std::u16string quoted = u"'";
            for (char16_t c : prefix) quoted += c == u'\'' ? u"''" : std::u16string(1, c);
            prefix = quoted + u"'";
        }
        text = prefix + u"!";
    }
    text += FormatA1CellRef(a->firstRow, a->firstColumn, 1, 1);
    if (a->lastRow != a->firstRow || a->lastColumn != a->firstColumn) {
        text += u":";
        text += FormatA1CellRef(a->lastRow, a->lastColumn, 1, 1);
    }
    return text;
}

i32 AdvancedFilterCommand(FilterArgs* args, AdvancedFilterDialogFn dialog) {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return -1;
    args->resize(5);
    const i32 sheet = b->activeSheet;
    FilterArgs& a = *args;
    if (!a[0].empty()) {
        double action = 0;
        if (!ReadsAsNumber(a[0], &action) || (action != 1 && action != 2)) return -1;
        a[0] = action == 2 ? u"2" : u"1";
    } else {
        if (dialog == nullptr) return -1;
        a[0] = u"1";
    }
    if (a[1].empty()) {
        Area list{};
        if (dialog != nullptr && GetFilterDatabaseArea(CurrentBook, sheet, &list)) {
            a[1] = RangeRefText(CurrentBook, sheet, &list);
        } else {
            CurrentListRange(&list);
            if (!IsSingleCellArea(&list))
                a[1] = RangeRefText(CurrentBook, sheet, &list);
            else if (dialog == nullptr)
                return -1;
        }
    }
    SheetRange named{};
    if (a[2].empty() &&
        NameRange(CurrentBook, sheet, FindDataName(CurrentBook, sheet, BuiltinCriteria, u"Criteria"), &named) &&
        AreaRowCount(&named.area) > 1)
        a[2] = RangeRefText(named.book, named.sheet, &named.area);
    if (a[3].empty() &&
        NameRange(CurrentBook, sheet, FindDataName(CurrentBook, sheet, BuiltinExtract, u"Extract"), &named))
        a[3] = RangeRefText(named.book, named.sheet, &named.area);
    if (a[4].empty()) a[4] = BooleanWord(0);
    AdvancedFilterSpec request{};
    if (dialog != nullptr) {
        if (!dialog(args, &request)) return 0;
    } else if (ParseAdvancedFilterArgs(MainWindow, *args, &request) != FilterArgsValid) {
        return -1;
    }
    RunAdvancedFilter(&request);
    Host.RefreshMainWindow();
    return 1;
}

void ParseExtractArgs(const FilterArgs& args, i32* unique) {
    u32 value = 0;
    *unique = !args.empty() && !args[0].empty() && MatchBooleanText(args[0].c_str(), &value) && value != 0;
}

i32 ExtractCommand(FilterArgs* args, ExtractDialogFn dialog) {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr) return -1;
    args->resize(1);
    const i32 sheet = b->activeSheet;
    if ((*args)[0].empty()) (*args)[0] = BooleanWord(0);
    SheetRange database{}, criteria{}, extract{};
    if (!NameRange(CurrentBook, sheet, FindDataName(CurrentBook, sheet, BuiltinDatabase, u"Database"), &database) ||
        AreaRowCount(&database.area) < 2) {
        Say(nullptr, kFlDatabaseNotValid);
        return -1;
    }
    if (!NameRange(CurrentBook, sheet, FindDataName(CurrentBook, sheet, BuiltinCriteria, u"Criteria"), &criteria) ||
        AreaRowCount(&criteria.area) < 2) {
        Say(nullptr, kFlCriteriaNotValid);
        return -1;
    }
    if (const DefinedName* n = FindDataName(CurrentBook, sheet, BuiltinExtract, u"Extract"); n != nullptr) {
        if (!NameRange(CurrentBook, sheet, n, &extract)) {
            Say(nullptr, kFlExtractNotValid);
            return -1;
        }
    } else {
        extract = SheetRange{CurrentBook, sheet, g->selection};
    }
    if (dialog != nullptr && !dialog(args)) return 0;
    i32 unique = 0;
    ParseExtractArgs(*args, &unique);
    const std::vector<i32> rows = SelectFilterRows(database.book, database.sheet, &database.area, &criteria, unique);
    const Area written =
        CopyFilterRows(database.book, database.sheet, &database.area, rows,
                       {extract.book, extract.sheet, extract.area.firstRow, extract.area.firstColumn});
    if (extract.book == CurrentBook && extract.sheet == sheet) Host.InvalidateArea(&written, 0);
    Host.UpdateFormulaBar();
    return 1;
}
