// Hyperlinks from macros: the Hyperlinks collection of a range or a sheet
// and one Hyperlink per record of the sheet's list.  A link object finds
// its record again on every call (generation-checked), so a removed link
// raises 91.
#include <cwchar>
#include <string>

#include "editing/rangeformat.h"
#include "editing/storecell.h"
#include "foundation/memory.h"
#include "macro/events.h"
#include "macro/language/tokencode.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/reftext.h"
#include "model/cell.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/sheetgrid.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

constexpr u32 kLinkKind = 1;
// The look of a linked cell: single underline in the palette's blue.
constexpr i32 kLinkColour = 12;

const char16_t* OrEmpty(const char16_t* s) { return s != nullptr ? s : u""; }

// The address, " - " and the sub-address; either alone when the other is
// empty.
std::u16string DisplayText(const Hyperlink* h) {
    const std::u16string address = OrEmpty(h->target), sub = OrEmpty(h->text);
    if (!address.empty() && !sub.empty()) return address + u" - " + sub;
    return address.empty() ? sub : address;
}

void SetLinkLook(const RangeTarget& t, const Area& area, i32 on) {
    FormatChange change{};
    SetFormatChange(&change, FmtUnderline, on ? 1 : 0);
    SetFormatChange(&change, FmtFontColour, on ? kLinkColour : i32(32767));
    ApplyFormatToRange(t.bookIndex, t.sheetIndex, &area, &change);
    ClearFormatChange(&change);
}

void RemoveLinkAt(const RangeTarget& t, SheetGrid* g, i32 index) {
    const Area area = g->hyperlinks.data[index]->area;
    Hyperlink* h = GrowArrayRemoveAt(&g->hyperlinks, index);
    FreeHyperlink(&h);
    SetLinkLook(t, area, 0);
    MarkWorkbookChanged(t.book);
}

i32 IndexOfLink(const SheetGrid* g, const Hyperlink* h) {
    for (i32 i = 0; g != nullptr && i < g->hyperlinks.count; ++i)
        if (g->hyperlinks.data[i] == h) return i;
    return -1;
}

// Adds or replaces the link of exactly this area; both texts empty remove
// it.  An empty first cell takes the display text.
i32 SetHyperlink(const RangeTarget& t, SheetGrid* g, const char16_t* address, const char16_t* sub) {
    const bool none = (address == nullptr || address[0] == 0) && (sub == nullptr || sub[0] == 0);
    for (i32 i = 0; i < g->hyperlinks.count; ++i) {
        Hyperlink* h = g->hyperlinks.data[i];
        if (h->kind != kLinkKind || !AreasEqual(&h->area, &t.area)) continue;
        if (none) {
            RemoveLinkAt(t, g, i);
            return 1;
        }
        const std::u16string before = DisplayText(h);
        if (!ReplaceText(&h->target, OrEmpty(address)) || !ReplaceText(&h->text, OrEmpty(sub))) return 0;
        if (sub == nullptr) FreeBlock(&h->text);
        // The cell follows only while it still shows the old text.
        const Cell* cell = FindCell(g, t.area.firstRow, t.area.firstColumn);
        if (cell != nullptr && cell->value.tag == ValString && cell->value.text != nullptr &&
            before == cell->value.text)
            StoreCellText({t.bookIndex, t.sheetIndex, t.area.firstRow, t.area.firstColumn}, DisplayText(h).c_str(), 0,
                          1);
        MarkWorkbookChanged(t.book);
        return 1;
    }
    if (none) return 1;
    Hyperlink* h = NewHyperlink();
    if (h == nullptr) return 0;
    h->kind = kLinkKind;
    h->area = t.area;
    if (!ReplaceText(&h->target, OrEmpty(address)) || (sub != nullptr && !ReplaceText(&h->text, sub)) ||
        !GrowArrayAppend(&g->hyperlinks, h)) {
        FreeHyperlink(&h);
        return 0;
    }
    SetLinkLook(t, t.area, 1);
    if (IsCellEmpty(g, t.area.firstRow, t.area.firstColumn))
        StoreCellText({t.bookIndex, t.sheetIndex, t.area.firstRow, t.area.firstColumn}, DisplayText(h).c_str(), 0, 1);
    MarkWorkbookChanged(t.book);
    return 1;
}

// ---- Hyperlinks ------------------------------------------------------------------------

const char16_t* const kAddNames[] = {nullptr, u"Anchor", u"Address", u"SubAddress", u"ScreenTip", u"TextToDisplay"};

void HyperlinksAdd(MacroContext* c) {
    SheetCollectionCall call;
    if (!BeginSheetCollection(c, 3, 6, kAddNames, &call)) return;
    RangeTarget anchor;
    if (!ResolveRangeArgLive(c, call.args[1], &anchor)) return;
    SheetGrid* g = SheetGridOf(anchor.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    char16_t* address = nullptr;
    char16_t* sub = nullptr;
    if (!MacroValueToPath(c, call.args[2], &address, 1)) return;
    if (!IsMissingArg(call.args[3]) && !MacroValueToString(c, call.args[3], &sub)) {
        FreeBlock(&address);
        return;
    }
    if (!SetHyperlink(anchor, g, address, sub)) RaiseError(c, ErrOutOfMemory);
    FreeBlock(&address);
    FreeBlock(&sub);
}

void HyperlinksCount(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.count);
}

void HyperlinksDelete(MacroContext* c) {
    SheetCollectionCall call;
    if (!BeginSheetCollection(c, 1, 1, nullptr, &call)) return;
    SheetGrid* g = SheetGridOf(call.t.sheet);
    for (i32 i = 0; i < call.count; ++i) {
        const i32 at = IndexOfLink(g, static_cast<Hyperlink*>(call.items[i]));
        if (at >= 0) RemoveLinkAt(call.t, g, at);
    }
    PushBoolean(c, MacroTypeBoolean, 1);
}

i32 SameTextNoCase(const char16_t* a, const char16_t* b) {
    auto lower = [](char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; };
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (lower(*a) != lower(*b)) return 0;
    return *a == *b;
}

// Item by number or by address, from the snapshot, when the link is still
// on the sheet.
void PushSnapshotLink(MacroContext* c, const RangeTarget& t, void* const* items, i32 count, MacroToken index) {
    const SheetGrid* g = SheetGridOf(t.sheet);
    const MacroVariable* v = nullptr;
    const u32 cls = MacroTokenClassOf(index);
    if (cls == TokTempVar || cls == TokLocalVar || cls == TokModuleVar) v = ObjectOf(c, index);
    const bool text = cls == TokString || (v != nullptr && v->currentType == MacroTypeString);
    i32 n = -1;
    if (text) {
        char16_t* key = nullptr;
        if (!MacroValueToString(c, index, &key)) return;
        for (i32 i = 0; i < count && n < 0; ++i) {
            const i32 at = IndexOfLink(g, static_cast<Hyperlink*>(items[i]));
            if (at >= 0 && SameTextNoCase(OrEmpty(g->hyperlinks.data[at]->target), OrEmpty(key))) n = i;
        }
        FreeBlock(&key);
    } else {
        double x = 0;
        if (!MacroValueToDouble(c, index, &x)) return;
        if (x >= 1 && x < double(count) + 1) n = i32(x) - 1;
    }
    if (n < 0) {
        RaiseError(c, ErrSubscript);
        return;
    }
    const i32 at = IndexOfLink(g, static_cast<Hyperlink*>(items[n]));
    if (at < 0) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushHyperlink(c, MacroClassHyperlink, t.book, t.sheet, g->hyperlinks.data[at]);
}

void HyperlinksItem(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 2, 2, kIndexNames, &call))
        PushSnapshotLink(c, call.t, call.items, call.count, call.args[1]);
}

void HyperlinksParent(MacroContext* c) {
    SheetCollectionCall call;
    if (BeginSheetCollection(c, 1, 1, nullptr, &call))
        PushWorksheet(c, MacroClassWorksheet, MacroClassWorksheet, call.t.book, call.t.sheet);
}

void HyperlinksItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    RangeTarget t;
    auto holds = [](const SheetGrid* g, const void* item) {
        return i32(IndexOfLink(g, static_cast<const Hyperlink*>(item)) >= 0);
    };
    if (count > 0 && FindSheetHolding(items[0], holds, &t))
        PushSnapshotLink(c, t, items, count, argument);
    else
        RaiseError(c, count > 0 ? ErrObjectGone : ErrSubscript);
    FreeBlock(&items);
}

// ---- Hyperlink -----------------------------------------------------------------------------

struct LinkCall {
    MacroToken args[6];
    MacroVariable* self = nullptr;
    RangeTarget t;
    Hyperlink* link = nullptr;
    i32 index = -1;
};

i32 ResolveLink(MacroContext* c, const MacroVariable* v, LinkCall* call) {
    PayloadRecords p;
    if (v != nullptr) ResolveHyperlink(v, &p, &call->link, &call->index);
    RangeTarget& t = call->t = TargetOf(p);
    if (v == nullptr || t.bookIndex < 0 || t.sheet == nullptr || call->link == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    t.area = call->link->area;
    return 1;
}

i32 BeginLink(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, LinkCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveLink(c, call->self, call);
}

void HyperlinkAddress(MacroContext* c) {
    LinkCall call;
    if (BeginLink(c, 1, 1, nullptr, &call))
        PushHyperlink(c, KindHyperlinkAddress, call.t.book, call.t.sheet, call.link);
}

void HyperlinkSubAddress(MacroContext* c) {
    LinkCall call;
    if (BeginLink(c, 1, 1, nullptr, &call))
        PushHyperlink(c, KindHyperlinkSubAddress, call.t.book, call.t.sheet, call.link);
}

void HyperlinkDelete(MacroContext* c) {
    LinkCall call;
    if (BeginLink(c, 1, 1, nullptr, &call)) RemoveLinkAt(call.t, SheetGridOf(call.t.sheet), call.index);
}

void HyperlinkName(MacroContext* c) {
    LinkCall call;
    if (BeginLink(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, DisplayText(call.link).c_str());
}

void HyperlinkParent(MacroContext* c) {
    LinkCall call;
    if (BeginLink(c, 1, 1, nullptr, &call))
        PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &call.t.area);
}

const char16_t* const kFollowNames[] = {nullptr, u"NewWindow", u"AddHistory", u"ExtraInfo", u"Method", u"HeaderInfo"};

// Follows the link as a tap on it does: a place in the workbook is
// selected, a workbook file opened, a web or mail address handed to the
// desktop.  The link's own sheet then raises the follow events, when the
// link is still there.
void HyperlinkFollow(MacroContext* c) {
    LinkCall call;
    if (!BeginLink(c, 1, 6, kFollowNames, &call)) return;
    // Following may open or close workbooks and sheets: the texts are copied.
    const std::u16string target = call.link->target != nullptr ? call.link->target : u"";
    const std::u16string place = call.link->text != nullptr ? call.link->text : u"";
    if (target.empty() && place.empty()) return;
    if (!Host.FollowHyperlink(target.c_str(), place.c_str())) return;
    call.link = nullptr;
    PayloadRecords p;
    ResolveHyperlink(call.self, &p, &call.link, &call.index);
    const RangeTarget& t = call.t = TargetOf(p);
    if (t.bookIndex >= 0 && t.sheet != nullptr && call.link != nullptr)
        FireSheetFollowHyperlink(t.book, t.sheet, call.link);
}

const char16_t* AddressGet(MacroContext* c, MacroVariable* p) {
    LinkCall call;
    return ResolveLink(c, p, &call) ? OrEmpty(call.link->target) : u"";
}

const char16_t* SubAddressGet(MacroContext* c, MacroVariable* p) {
    LinkCall call;
    return ResolveLink(c, p, &call) ? OrEmpty(call.link->text) : u"";
}

void AddressLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    LinkCall call;
    if (!ResolveLink(c, p, &call)) return;
    char16_t* address = nullptr;
    if (!SetWideString(&address, OrEmpty(text)) || !MacroPathToDevice(&address, 1) ||
        !ReplaceText(&call.link->target, OrEmpty(address)))
        RaiseError(c, ErrOutOfMemory);
    FreeBlock(&address);
    MarkWorkbookChanged(call.t.book);
}

void SubAddressLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    LinkCall call;
    if (!ResolveLink(c, p, &call)) return;
    if (!ReplaceText(&call.link->text, OrEmpty(text))) RaiseError(c, ErrOutOfMemory);
    MarkWorkbookChanged(call.t.book);
}

// clang-format off
const MemberRow kHyperlinksMembers[] = {
    {u"Add", HyperlinksAdd}, {u"Application", MemberApplication}, {u"Count", HyperlinksCount},
    {u"Creator", MemberCreator}, {u"Delete", HyperlinksDelete}, {u"Item", HyperlinksItem},
    {u"Parent", HyperlinksParent},
};
const MemberRow kHyperlinkMembers[] = {
    {u"Address", HyperlinkAddress}, {u"Application", MemberApplication}, {u"Creator", MemberCreator},
    {u"Delete", HyperlinkDelete}, {u"Follow", HyperlinkFollow}, {u"Name", HyperlinkName},
    {u"Parent", HyperlinkParent}, {u"Range", HyperlinkParent}, {u"SubAddress", HyperlinkSubAddress},
    {u"TextToDisplay", HyperlinkName},
    {u"AddToFavorites", nullptr}, {u"CreateNewDocument", nullptr}, {u"EmailSubject", nullptr},
    {u"ScreenTip", nullptr}, {u"Shape", nullptr}, {u"Type", nullptr},
};
// clang-format on

MemberIndex HyperlinksIndex, HyperlinkIndex;
void HyperlinksMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, HyperlinksIndex, w); }
void HyperlinkMembers(MacroContext* c, MacroToken w) { RunMemberOf(c, HyperlinkIndex, w); }

// The sheet's kind-1 links whose first cell lies in the area.
void CollectLinks(const SheetGrid* g, const Area& a, ItemList* list) {
    for (i32 i = 0; g != nullptr && i < g->hyperlinks.count; ++i) {
        const Hyperlink* h = g->hyperlinks.data[i];
        if (h->kind == kLinkKind && h->area.firstRow >= a.firstRow && h->area.firstRow <= a.lastRow &&
            h->area.firstColumn >= a.firstColumn && h->area.firstColumn <= a.lastColumn)
            GrowArrayAppend(list, static_cast<void*>(g->hyperlinks.data[i]));
    }
}

void PushLinks(MacroContext* c, const RangeTarget& t, const Area& a, MacroToken index) {
    ItemList list{};
    CollectLinks(SheetGridOf(t.sheet), a, &list);
    if (!IsMissingArg(index)) {
        PushSnapshotLink(c, t, list.data, list.count, index);
        GrowArrayRelease(&list);
        return;
    }
    i32 count = 0;
    void** items = TakeItems(&list, &count);
    PushHyperlinks(c, t.book, t.sheet, count, items);
}

} // namespace

void RangeHyperlinks(MacroContext* c) {
    MacroToken a[2];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    if (ResolveLiveRange(c, ObjectOf(c, a[0]), &t)) PushLinks(c, t, t.area, a[1]);
}

void WorksheetHyperlinks(MacroContext* c) {
    MacroToken a[2];
    RangeTarget t;
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    if (ResolveLiveSheet(c, ObjectOf(c, a[0]), &t)) PushLinks(c, t, Area{0, LastRow, 0, LastColumn}, a[1]);
}

void InstallHyperlinkClasses(MacroObjectModel* model) {
    BuildMemberIndex(&HyperlinksIndex, kHyperlinksMembers);
    BuildMemberIndex(&HyperlinkIndex, kHyperlinkMembers);
    model->members[MemberSlotHyperlinks] = HyperlinksMembers;
    model->members[MemberSlotHyperlink] = HyperlinkMembers;
    model->items[ItemSlotHyperlinks] = HyperlinksItemRoutine;
    model->borrowedGet[MacroPropertySlot(KindHyperlinkAddress)] = AddressGet;
    model->textLet[MacroPropertySlot(KindHyperlinkAddress)] = AddressLet;
    model->borrowedGet[MacroPropertySlot(KindHyperlinkSubAddress)] = SubAddressGet;
    model->textLet[MacroPropertySlot(KindHyperlinkSubAddress)] = SubAddressLet;
}
