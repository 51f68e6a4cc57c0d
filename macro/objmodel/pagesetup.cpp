// The PageSetup object: the print settings of a sheet.
#include <string>

#include "foundation/memory.h"
#include "foundation/pagesetup.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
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
    {u"PrintArea", nullptr}, {u"PrintTitleColumns", nullptr}, {u"PrintTitleRows", nullptr},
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
}
