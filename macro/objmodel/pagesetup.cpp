// The PageSetup object: the print settings of a sheet.
#include <string>

#include "foundation/memory.h"
#include "foundation/pagesetup.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "editing/builtinnames.h"
#include "formula/evaluator.h"
#include "formula/recalc.h"
#include "model/cellvalue.h"
#include "model/definedname.h"
#include "model/reftext.h"
#include "model/workbook.h"

namespace {

void PageSetupParent(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    if (FetchObjectOnly(c, &o) && ResolveLiveSheet(c, ObjectOf(c, o), &t)) PushSheetObject(c, t.book, t.sheet);
}

template <MacroToken Kind> void PushPageKind(MacroContext* c) {
    MacroToken o;
    RangeTarget t;
    if (FetchObjectOnly(c, &o) && ResolveLiveSheet(c, ObjectOf(c, o), &t)) PushPageSetup(c, Kind, t.book, t.sheet);
}

SheetPageSetup* PageOf(MacroContext* c, MacroVariable* p, Workbook** book) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return nullptr;
    if (book != nullptr) *book = t.book;
    return &t.sheet->pageSetup;
}

// Flags and plain numbers stored as they come.
template <u32 SheetPageSetup::*Field> i32 FieldGet(MacroContext* c, MacroVariable* p) {
    const SheetPageSetup* s = PageOf(c, p, nullptr);
    return s != nullptr ? i32(s->*Field) : 0;
}
template <u32 SheetPageSetup::*Field> i32 FlagGet(MacroContext* c, MacroVariable* p) {
    const SheetPageSetup* s = PageOf(c, p, nullptr);
    return s != nullptr && s->*Field != 0;
}
template <u32 SheetPageSetup::*Field> void FieldLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    if (SheetPageSetup* s = PageOf(c, p, &b)) {
        s->*Field = u32(value);
        MarkWorkbookChanged(b);
    }
}

// Margins: inches stored, points seen.
template <double SheetPageSetup::*Field> double MarginGet(MacroContext* c, MacroVariable* p) {
    const SheetPageSetup* s = PageOf(c, p, nullptr);
    return s != nullptr ? s->*Field * 72.0 : 0;
}
template <double SheetPageSetup::*Field> void MarginLet(MacroContext* c, MacroVariable* p, double value) {
    Workbook* b = nullptr;
    if (SheetPageSetup* s = PageOf(c, p, &b)) {
        s->*Field = value / 72.0;
        MarkWorkbookChanged(b);
    }
}

// A stored value through a mapping of the macro numbers.
i32 OrientationGet(MacroContext* c, MacroVariable* p) { return FieldGet<&SheetPageSetup::landscape>(c, p) ? 2 : 1; }
void OrientationLet(MacroContext* c, MacroVariable* p, i32 v) { FieldLet<&SheetPageSetup::landscape>(c, p, v == 2); }
i32 OrderGet(MacroContext* c, MacroVariable* p) { return FieldGet<&SheetPageSetup::pageOrder>(c, p) ? 1 : 2; }
void OrderLet(MacroContext* c, MacroVariable* p, i32 v) { FieldLet<&SheetPageSetup::pageOrder>(c, p, v == 1); }
i32 PaperSizeGet(MacroContext* c, MacroVariable* p) {
    const i32 code = FieldGet<&SheetPageSetup::paper>(c, p);
    return code >= 1 && code <= 41 ? code : 256;
}
void PaperSizeLet(MacroContext* c, MacroVariable* p, i32 v) {
    FieldLet<&SheetPageSetup::paper>(c, p, v >= 1 && v <= 41 ? v : 9);
}
i32 PrintCommentsGet(MacroContext* c, MacroVariable* p) {
    const i32 code = FieldGet<&SheetPageSetup::comments>(c, p);
    return code == 1 ? 1 : code == 2 ? 16 : -4142;
}
void PrintCommentsLet(MacroContext* c, MacroVariable* p, i32 v) {
    FieldLet<&SheetPageSetup::comments>(c, p, v == 1 ? 1 : v == 16 ? 2 : 0);
}
void PrintErrorsLet(MacroContext* c, MacroVariable* p, i32 v) {
    FieldLet<&SheetPageSetup::cellErrors>(c, p, v >= 1 && v <= 3 ? v : 0);
}
void FirstPageNumberLet(MacroContext* c, MacroVariable* p, i32 v) {
    FieldLet<&SheetPageSetup::firstPageNumber>(c, p, v == -4105 ? 1 : v);
}

// ---- Header and footer sections --------------------------------------------------

struct Sections {
    std::u16string part[3]; // left, centre, right
};

Sections SplitSections(const char16_t* text) {
    Sections out;
    i32 current = -1;
    for (const char16_t* q = text; q != nullptr && *q != 0; ++q) {
        if (*q == u'&' && q[1] != 0) {
            const char16_t code = q[1];
            const i32 section = (code == u'L' || code == u'l')   ? 0
                                : (code == u'C' || code == u'c') ? 1
                                : (code == u'R' || code == u'r') ? 2
                                                                 : -1;
            if (section >= 0) {
                current = section;
            } else if (current >= 0) {
                out.part[current] += q[0];
                out.part[current] += q[1];
            }
            ++q;
            continue;
        }
        if (current >= 0) out.part[current] += *q;
    }
    return out;
}

std::u16string JoinSections(const Sections& s) {
    static const char16_t* const codes[3] = {u"&L", u"&C", u"&R"};
    std::u16string out;
    for (i32 i = 0; i < 3; ++i)
        if (!s.part[i].empty()) out += codes[i] + s.part[i];
    return out;
}

template <i32 Footer, i32 Part> char16_t* SectionGet(MacroContext* c, MacroVariable* p) {
    const SheetPageSetup* s = PageOf(c, p, nullptr);
    if (s == nullptr) return nullptr;
    char16_t* text = nullptr;
    SetWideString(&text, SplitSections(Footer ? s->footer : s->header).part[Part].c_str());
    return text;
}

template <i32 Footer, i32 Part> void SectionLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    Workbook* b = nullptr;
    SheetPageSetup* s = PageOf(c, p, &b);
    if (s == nullptr) return;
    char16_t** slot = Footer ? &s->footer : &s->header;
    Sections parts = SplitSections(*slot);
    parts.part[Part] = text != nullptr ? text : u"";
    const std::u16string joined = JoinSections(parts);
    if (joined.empty())
        FreeBlock(slot);
    else
        ReplaceText(slot, joined.c_str());
    MarkWorkbookChanged(b);
}

// ---- Print area and print titles ------------------------------------------------------

// The areas the sheet's built-in name refers to (none when it has no
// formula or the formula is no reference).
i32 BuiltinNameAreas(const RangeTarget& t, i32 builtin, Area areas[2]) {
    const DefinedName* n = FindBuiltinName(&t.book->names, t.sheetIndex, builtin);
    if (n == nullptr || n->formula.tokenBytes == 0) return 0;
    const EvalContext ctx{t.bookIndex, t.sheetIndex, 0, 0, 0};
    CellValue v{};
    CheckEvalStackThenEvaluate(&n->formula, &v, &ctx);
    i32 count = 0;
    if (v.tag == ValArea) {
        areas[count++] = *v.area;
    } else if (v.tag == ValRefList) {
        for (i32 i = 0; i < v.refs->areas.count && count < 2; ++i) areas[count++] = *v.refs->areas.data[i];
    }
    ClearValue(&v);
    return count;
}

bool IsWholeRows(const Area& a) { return a.firstColumn == 0 && a.lastColumn == LastColumn; }
bool IsWholeColumns(const Area& a) { return a.firstRow == 0 && a.lastRow == LastRow; }

thread_local std::u16string PrintRangeBuffer;

// An area as the Page Setup fields show it, without the sheet's name.
const char16_t* AreaText(const RangeTarget& t, const Area* a) {
    PrintRangeBuffer = a == nullptr ? u"" : FormatReferenceText(t.bookIndex, t.sheetIndex, a, RefTextA1, 0, 0);
    return PrintRangeBuffer.c_str();
}

// The print titles split into their whole-row and whole-column parts.
void PrintTitleParts(const RangeTarget& t, Area* rows, bool* hasRows, Area* columns, bool* hasColumns) {
    Area areas[2];
    const i32 n = BuiltinNameAreas(t, BuiltinPrintTitles, areas);
    *hasRows = *hasColumns = false;
    for (i32 i = 0; i < n; ++i) {
        if (IsWholeRows(areas[i]) && !*hasRows) {
            *rows = areas[i];
            *hasRows = true;
        } else if (IsWholeColumns(areas[i]) && !*hasColumns) {
            *columns = areas[i];
            *hasColumns = true;
        }
    }
}

const char16_t* PrintAreaGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return u"";
    Area areas[2];
    return AreaText(t, BuiltinNameAreas(t, BuiltinPrintArea, areas) == 1 ? &areas[0] : nullptr);
}

template <bool Rows> const char16_t* PrintTitlesGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return u"";
    Area rows{}, columns{};
    bool hasRows = false, hasColumns = false;
    PrintTitleParts(t, &rows, &hasRows, &columns, &hasColumns);
    return AreaText(t, Rows ? (hasRows ? &rows : nullptr) : (hasColumns ? &columns : nullptr));
}

// A text read on the sheet as one reference to it ("=" and the sheet's name
// allowed); 0 when it is none.
i32 ReadSheetReference(const RangeTarget& t, const char16_t* text, Area* out) {
    CellValue v{};
    EvaluateFormulaText(t.bookIndex, t.sheetIndex, text, &v);
    RangeTarget target;
    const bool single = v.tag == ValArea || (v.tag == ValRefList && v.refs->areas.count == 1);
    const i32 ok = single && ReferenceValueTarget(t.bookIndex, t.sheetIndex, &v, &target) &&
                   target.sheet == t.sheet && IsAreaInSheet(target.area);
    if (ok) *out = target.area;
    ClearValue(&v);
    return ok;
}

bool IsEmptyText(const char16_t* text) { return text == nullptr || text[0] == 0; }

// An empty text removes the print area; a text that is no reference to
// this sheet changes nothing.
void PrintAreaLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    Area a{};
    if (IsEmptyText(text)) {
        RemoveBuiltinName(t.bookIndex, t.sheetIndex, BuiltinPrintArea);
    } else if (!ReadSheetReference(t, text, &a) ||
               !DefineBuiltinNameForArea(t.bookIndex, t.sheetIndex, BuiltinPrintArea, t.sheetIndex, &a)) {
        return;
    }
    RecalcAll(1);
    MarkWorkbookChanged(t.book);
}

// The title rows (or columns) replaced, the other part kept; a text that is
// not whole rows (columns) of this sheet changes nothing.
template <bool Rows> void PrintTitlesLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    Area rows{}, columns{};
    bool hasRows = false, hasColumns = false;
    PrintTitleParts(t, &rows, &hasRows, &columns, &hasColumns);
    Area a{};
    const bool empty = IsEmptyText(text);
    if (!empty && (!ReadSheetReference(t, text, &a) || !(Rows ? IsWholeRows(a) : IsWholeColumns(a)))) return;
    if (Rows) {
        hasRows = !empty;
        rows = a;
    } else {
        hasColumns = !empty;
        columns = a;
    }
    if (!SetPrintTitleAreas(t.bookIndex, t.sheetIndex, hasRows ? &rows : nullptr, hasColumns ? &columns : nullptr))
        return;
    MarkWorkbookChanged(t.book);
}

// clang-format off
const MemberRow kPageSetupMembers[] = {
    {u"Application", MemberApplication}, {u"Creator", MemberCreator}, {u"Parent", PageSetupParent},
    {u"BlackAndWhite", PushPageKind<KindPageSetupBlackAndWhite>},
    {u"BottomMargin", PushPageKind<KindPageSetupBottomMargin>},
    {u"CenterFooter", PushPageKind<KindPageSetupCenterFooter>},
    {u"CenterHeader", PushPageKind<KindPageSetupCenterHeader>},
    {u"CenterHorizontally", PushPageKind<KindPageSetupCenterHorizontally>},
    {u"CenterVertically", PushPageKind<KindPageSetupCenterVertically>},
    {u"Draft", PushPageKind<KindPageSetupDraft>},
    {u"FirstPageNumber", PushPageKind<KindPageSetupFirstPageNumber>},
    {u"FitToPagesTall", PushPageKind<KindPageSetupFitToPagesTall>},
    {u"FitToPagesWide", PushPageKind<KindPageSetupFitToPagesWide>},
    {u"FooterMargin", PushPageKind<KindPageSetupFooterMargin>},
    {u"HeaderMargin", PushPageKind<KindPageSetupHeaderMargin>},
    {u"LeftFooter", PushPageKind<KindPageSetupLeftFooter>},
    {u"LeftHeader", PushPageKind<KindPageSetupLeftHeader>},
    {u"LeftMargin", PushPageKind<KindPageSetupLeftMargin>},
    {u"Order", PushPageKind<KindPageSetupOrder>},
    {u"Orientation", PushPageKind<KindPageSetupOrientation>},
    {u"PaperSize", PushPageKind<KindPageSetupPaperSize>},
    {u"PrintComments", PushPageKind<KindPageSetupPrintComments>},
    {u"PrintErrors", PushPageKind<KindPageSetupPrintErrors>},
    {u"PrintGridlines", PushPageKind<KindPageSetupPrintGridlines>},
    {u"PrintHeadings", PushPageKind<KindPageSetupPrintHeadings>},
    {u"RightFooter", PushPageKind<KindPageSetupRightFooter>},
    {u"RightHeader", PushPageKind<KindPageSetupRightHeader>},
    {u"RightMargin", PushPageKind<KindPageSetupRightMargin>},
    {u"TopMargin", PushPageKind<KindPageSetupTopMargin>},
    {u"Zoom", PushPageKind<KindPageSetupZoom>},
    // Members whose commands this program does not have yet.
    {u"PrintArea", PushPageKind<KindPageSetupPrintArea>},
    {u"PrintTitleColumns", PushPageKind<KindPageSetupPrintTitleColumns>},
    {u"PrintTitleRows", PushPageKind<KindPageSetupPrintTitleRows>},
    {u"AlignMarginsHeaderFooter", nullptr}, {u"CenterFooterPicture", nullptr}, {u"CenterHeaderPicture", nullptr},
    {u"DifferentFirstPageHeaderFooter", nullptr}, {u"EvenPage", nullptr}, {u"FirstPage", nullptr},
    {u"LeftFooterPicture", nullptr}, {u"LeftHeaderPicture", nullptr}, {u"OddAndEvenPagesHeaderFooter", nullptr},
    {u"Pages", nullptr}, {u"PrintNotes", nullptr}, {u"PrintQuality", nullptr}, {u"RightFooterPicture", nullptr},
    {u"RightHeaderPicture", nullptr}, {u"ScaleWithDocHeaderFooter", nullptr},
};
// clang-format on

MemberIndex PageSetupIndexTable;

void PageSetupMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, PageSetupIndexTable, word); }

} // namespace

void InstallPageSetupClass(MacroObjectModel* model) {
    BuildMemberIndex(&PageSetupIndexTable, kPageSetupMembers);
    model->members[MemberSlotPageSetup] = PageSetupMembers;
    auto num = [&](MacroToken kind, MacroIntGetter get, MacroIntSetter let) {
        model->intGet[MacroPropertySlot(kind)] = get;
        model->intLet[MacroPropertySlot(kind)] = let;
    };
    auto margin = [&](MacroToken kind, MacroDoubleGetter get, MacroDoubleSetter let) {
        model->doubleGet[MacroPropertySlot(kind)] = get;
        model->doubleLet[MacroPropertySlot(kind)] = let;
    };
    auto text = [&](MacroToken kind, MacroNewTextGetter get, MacroTextSetter let) {
        model->newTextGet[MacroPropertySlot(kind)] = get;
        model->textLet[MacroPropertySlot(kind)] = let;
    };
    using P = SheetPageSetup;
    num(KindPageSetupBlackAndWhite, FlagGet<&P::blackAndWhite>, FieldLet<&P::blackAndWhite>);
    num(KindPageSetupCenterHorizontally, FlagGet<&P::centreHorizontally>, FieldLet<&P::centreHorizontally>);
    num(KindPageSetupCenterVertically, FlagGet<&P::centreVertically>, FieldLet<&P::centreVertically>);
    num(KindPageSetupDraft, FlagGet<&P::draft>, FieldLet<&P::draft>);
    num(KindPageSetupPrintGridlines, FlagGet<&P::printGridlines>, FieldLet<&P::printGridlines>);
    num(KindPageSetupPrintHeadings, FlagGet<&P::printHeadings>, FieldLet<&P::printHeadings>);
    num(KindPageSetupFirstPageNumber, FieldGet<&P::firstPageNumber>, FirstPageNumberLet);
    num(KindPageSetupFitToPagesTall, FieldGet<&P::fitHeight>, FieldLet<&P::fitHeight>);
    num(KindPageSetupFitToPagesWide, FieldGet<&P::fitWidth>, FieldLet<&P::fitWidth>);
    num(KindPageSetupZoom, FieldGet<&P::scale>, FieldLet<&P::scale>);
    num(KindPageSetupOrientation, OrientationGet, OrientationLet);
    num(KindPageSetupOrder, OrderGet, OrderLet);
    num(KindPageSetupPaperSize, PaperSizeGet, PaperSizeLet);
    num(KindPageSetupPrintComments, PrintCommentsGet, PrintCommentsLet);
    num(KindPageSetupPrintErrors, FieldGet<&P::cellErrors>, PrintErrorsLet);
    margin(KindPageSetupLeftMargin, MarginGet<&P::leftMargin>, MarginLet<&P::leftMargin>);
    margin(KindPageSetupRightMargin, MarginGet<&P::rightMargin>, MarginLet<&P::rightMargin>);
    margin(KindPageSetupTopMargin, MarginGet<&P::topMargin>, MarginLet<&P::topMargin>);
    margin(KindPageSetupBottomMargin, MarginGet<&P::bottomMargin>, MarginLet<&P::bottomMargin>);
    margin(KindPageSetupHeaderMargin, MarginGet<&P::headerMargin>, MarginLet<&P::headerMargin>);
    margin(KindPageSetupFooterMargin, MarginGet<&P::footerMargin>, MarginLet<&P::footerMargin>);
    text(KindPageSetupLeftHeader, SectionGet<0, 0>, SectionLet<0, 0>);
    text(KindPageSetupCenterHeader, SectionGet<0, 1>, SectionLet<0, 1>);
    text(KindPageSetupRightHeader, SectionGet<0, 2>, SectionLet<0, 2>);
    text(KindPageSetupLeftFooter, SectionGet<1, 0>, SectionLet<1, 0>);
    text(KindPageSetupCenterFooter, SectionGet<1, 1>, SectionLet<1, 1>);
    text(KindPageSetupRightFooter, SectionGet<1, 2>, SectionLet<1, 2>);
    auto range = [&](MacroToken kind, MacroBorrowedGetter get, MacroTextSetter let) {
        model->borrowedGet[MacroPropertySlot(kind)] = get;
        model->textLet[MacroPropertySlot(kind)] = let;
    };
    range(KindPageSetupPrintArea, PrintAreaGet, PrintAreaLet);
    range(KindPageSetupPrintTitleRows, PrintTitlesGet<true>, PrintTitlesLet<true>);
    range(KindPageSetupPrintTitleColumns, PrintTitlesGet<false>, PrintTitlesLet<false>);
}
