// The Workbook class and the Workbooks collection.
#include <string>

#include "foundation/memory.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/run.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/booklifecycle.h"
#include "model/cellvalue.h"
#include "model/host.h"
#include "model/reftext.h"
#include "model/workbook.h"

namespace {

struct BookCall {
    MacroToken args[4];
    MacroVariable* self = nullptr;
    Workbook* book = nullptr;
    i32 bookIndex = -1;
};

i32 BeginBook(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, BookCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveLiveWorkbook(c, call->self, &call->book, &call->bookIndex);
}

void WorkbookName(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, FileNamePart(call.book->fileName));
}

void WorkbookFullName(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, call.book->fileName);
}

void WorkbookPath(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    const char16_t* full = call.book->fileName != nullptr ? call.book->fileName : u"";
    const char16_t* name = FileNamePart(full);
    // A workbook never saved has no folder.
    std::u16string folder(full, size_t(name - full));
    if (!folder.empty() && folder.back() == u'\\') folder.pop_back();
    PushString(c, MacroTypeString, call.book->fileType == 0 && folder.empty() ? u"" : folder.c_str());
}

void WorkbookFileFormat(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call))
        PushLong(c, MacroTypeLong, MacroTypeLong, FileTypeToXlFileFormat(call.book->fileType));
}

void WorkbookActivate(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call) && call.bookIndex != CurrentBook) ActivateWorkbook(call.bookIndex);
}

void WorkbookParent(MacroContext* c) { MemberApplication(c); }

void WorkbookSaved(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushWorkbook(c, KindWorkbookSaved, call.book);
}

void WorkbookActiveSheet(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    Sheet* s = ActiveSheetOf(call.book);
    if (s == nullptr)
        PushObjectType(c, MacroClassWorksheet, MacroTypeNothing);
    else
        PushSheetObject(c, call.book, s);
}

void WorkbookCodeName(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, u"ThisWorkbook");
}

void WorkbookColors(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    if (IsMissingArg(call.args[1])) {
        PushWorkbook(c, KindWorkbookColors, call.book);
        return;
    }
    i32 index = 0;
    if (!ArgInt(c, call.args[1], &index)) return;
    if (index < 1 || index > 56) return RaiseError(c, ErrTypeMismatch);
    PushWorkbookColor(c, KindWorkbookColorsItem, call.book, 8 + index - 1);
}

i32 ColorsItemGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    i32 bookIndex = -1, palette = 0;
    ResolveWorkbookColor(p, &b, &bookIndex, &palette);
    if (b == nullptr || bookIndex < 0 || palette < 0 || palette >= 64) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return i32(b->palette[palette]);
}

void ColorsItemLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    i32 bookIndex = -1, palette = 0;
    ResolveWorkbookColor(p, &b, &bookIndex, &palette);
    if (b == nullptr || bookIndex < 0 || palette < 0 || palette >= 64) return RaiseError(c, ErrObjectGone);
    b->palette[palette] = COLORREF(u32(value));
    MarkWorkbookChanged(b);
    if (bookIndex == CurrentBook) Host.InvalidateGridRect();
}

// The 56 entries from an array of 56 values; elements that are no number
// leave their entry.
void ColorsLet(MacroContext* c, MacroVariable* p, const CellValue* value) {
    Workbook* b = nullptr;
    i32 bookIndex = -1;
    if (!ResolveLiveWorkbook(c, p, &b, &bookIndex)) return;
    if (value == nullptr || value->tag != ValArray || ArrayElementCount(value) != 56)
        return RaiseError(c, ErrTypeMismatch);
    const u32 columns = value->array->columns;
    for (u32 i = 0; i < 56; ++i) {
        const CellValue* e = ArrayElement(value, columns > 0 ? i / columns : 0, columns > 0 ? i % columns : 0);
        if (e != nullptr && e->tag == ValNumber) b->palette[8 + i] = COLORREF(u32(i32(e->number)));
    }
    MarkWorkbookChanged(b);
    if (bookIndex == CurrentBook) Host.InvalidateGridRect();
}

void WorkbookDate1904(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushWorkbook(c, KindWorkbookDate1904, call.book);
}

i32 Date1904Get(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    return ResolveLiveWorkbook(c, p, &b, nullptr) ? b->dateSystem == 1 : 0;
}

void Date1904Let(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    if (!ResolveLiveWorkbook(c, p, &b, nullptr)) return;
    b->dateSystem = value != 0;
    MarkWorkbookChanged(b);
}

void WorkbookResetColors(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    ResetWorkbookPalette(call.book);
    MarkWorkbookChanged(call.book);
    if (call.bookIndex == CurrentBook) Host.InvalidateGridRect();
}

const char16_t* const kPasswordNames[] = {nullptr, u"Password"};

// Workbook protection is not kept: the answer is False and nothing changes.
void WorkbookUnprotect(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, kPasswordNames, &call)) return;
    char16_t* password = nullptr;
    if (!IsMissingArg(call.args[1]) && !MacroValueToString(c, call.args[1], &password)) return;
    FreeBlock(&password);
    PushBoolean(c, MacroTypeBoolean, 0);
}

void WorkbookActiveChart(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushActiveChart(c, call.book);
}

// worksheetsOnly: 0 every sheet, 1 the worksheets, 2 the chart sheets.
void BookSheets(MacroContext* c, i32 worksheetsOnly) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    ItemList list{};
    if (worksheetsOnly == 2) {
        for (i32 i = 0; i < call.book->sheets.count; ++i)
            if (IsChartSheet(call.book->sheets.data[i]))
                GrowArrayAppend(&list, static_cast<void*>(call.book->sheets.data[i]));
    } else {
        CollectSheets(call.book, &list, worksheetsOnly);
    }
    if (IsMissingArg(call.args[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushSheets(c, call.book, count, items);
        return;
    }
    const i32 n = SelectItemIndex(c, call.args[1], list.data, list.count, SheetKey);
    if (n > 0) PushSheetObject(c, call.book, static_cast<Sheet*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}
void WorkbookSheets(MacroContext* c) { BookSheets(c, 0); }
void WorkbookWorksheets(MacroContext* c) { BookSheets(c, 1); }
void WorkbookCharts(MacroContext* c) { BookSheets(c, 2); }

void WorkbookNames(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    ItemList list{};
    CollectNames(call.book, &list);
    if (IsMissingArg(call.args[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushNames(c, call.book, count, items);
        return;
    }
    const i32 n = SelectItemIndex(c, call.args[1], list.data, list.count, NameKey);
    if (n > 0) PushName(c, MacroClassName, MacroClassName, call.book, static_cast<DefinedName*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}

void WorkbookWindows(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    if (!IsMissingArg(call.args[1])) {
        void* one = call.book;
        const i32 n = SelectItemIndex(c, call.args[1], &one, 1, WorkbookKey);
        if (n > 0) PushWindow(c, MacroClassWindow, call.book);
        return;
    }
    void** items = nullptr;
    if (!AllocBlock(&items, sizeof(void*))) return;
    items[0] = call.book;
    PushWindows(c, call.book, 1, items);
}

void WorkbookBuiltinDocumentProperties(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushDocumentProperties(c, call.book);
}

i32 SavedGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    return ResolveLiveWorkbook(c, p, &b, nullptr) ? b->dirty == 0 : 0;
}

void SavedLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    if (ResolveLiveWorkbook(c, p, &b, nullptr)) b->dirty = value ? 0 : 1;
}

// ---- Workbooks -------------------------------------------------------------------------

i32 BookStillOpen(const void* item) { return WorkbookIndexOf(static_cast<const Workbook*>(item)) >= 0; }

void PushBookItem(MacroContext* c, void* const* items, i32 count, MacroToken index) {
    const i32 n = SelectItemIndex(c, index, items, count, [](void* item) -> const char16_t* {
        return BookStillOpen(item) ? WorkbookKey(item) : nullptr;
    });
    if (n == 0) return;
    if (!BookStillOpen(items[n - 1])) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushWorkbook(c, MacroClassWorkbook, static_cast<Workbook*>(items[n - 1]));
}

void WorkbooksCount(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    MacroVariable* v = ObjectOf(c, o);
    PushLong(c, MacroTypeLong, MacroTypeLong, v != nullptr ? GetMacroItemCount(v) : 0);
}

const char16_t* const kItemNames[] = {nullptr, u"Index"};

void WorkbooksItem(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 2, 2, kItemNames, a) || c->pendingError != 0) return;
    MacroVariable* v = ObjectOf(c, a[0]);
    if (v != nullptr) PushBookItem(c, GetMacroItems(v), GetMacroItemCount(v), a[1]);
}

void WorkbooksItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    PushBookItem(c, items, count, argument);
    FreeBlock(&items);
}

void WorkbooksAdd(MacroContext* c) {
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, UnnamedArgs, a) || c->pendingError != 0) return;
    if (!IsMissingArg(a[1])) {
        // Templates are not supported here.
        RaiseError(c, ErrInvalidCall);
        return;
    }
    if (!CreateWorkbook(nullptr, 1)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    Host.RefreshMainWindow();
    PushWorkbook(c, MacroClassWorkbook, ActiveBook());
}

const char16_t* const kOpenNames[] = {nullptr, u"Filename", u"UpdateLinks", u"ReadOnly", u"Format", u"Password"};

void WorkbooksOpen(MacroContext* c) {
    MacroToken a[6];
    if (!FetchMacroArgs(c, 2, 6, kOpenNames, a) || c->pendingError != 0) return;
    char16_t* path = nullptr;
    if (!MacroValueToString(c, a[1], &path)) return;
    const i32 opened = path != nullptr && Host.OpenWorkbookFile(path, 1, 1, 0, 0, nullptr);
    FreeBlock(&path);
    if (!opened || ActiveBook() == nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    PushWorkbook(c, MacroClassWorkbook, ActiveBook());
}

// clang-format off
const MemberRow kWorkbookMembers[] = {
    {u"Activate", WorkbookActivate}, {u"ResetColors", WorkbookResetColors}, {u"BuiltinDocumentProperties", WorkbookBuiltinDocumentProperties}, {u"ActiveSheet", WorkbookActiveSheet}, {u"Application", MemberApplication},
    {u"Close", WorkbookClose}, {u"Creator", MemberCreator}, {u"FileFormat", WorkbookFileFormat}, {u"FullName", WorkbookFullName}, {u"Name", WorkbookName},
    {u"Names", WorkbookNames}, {u"Parent", WorkbookParent}, {u"Path", WorkbookPath}, {u"Saved", WorkbookSaved},
    {u"Sheets", WorkbookSheets}, {u"Worksheets", WorkbookWorksheets}, {u"Windows", WorkbookWindows},
    // Members whose commands this program does not have yet.
    {u"ActiveChart", WorkbookActiveChart}, {u"Charts", WorkbookCharts},
    {u"CodeName", WorkbookCodeName}, {u"Colors", WorkbookColors}, {u"Date1904", WorkbookDate1904}, {u"PrintOut", WorkbookPrintOut}, {u"Protect", nullptr}, {u"Save", WorkbookSave}, {u"SaveAs", WorkbookSaveAs},
    {u"SaveCopyAs", WorkbookSaveCopyAs}, {u"Unprotect", WorkbookUnprotect}, 
};

const MemberRow kWorkbooksMembers[] = {
    {u"Add", WorkbooksAdd}, {u"Application", MemberApplication}, {u"Count", WorkbooksCount},
    {u"Creator", MemberCreator}, {u"Item", WorkbooksItem}, {u"Open", WorkbooksOpen}, {u"Parent", MemberApplication},
    {u"Close", WorkbooksClose}, {u"OpenText", nullptr},
};
// clang-format on

MemberIndex WorkbookIndexTable, WorkbooksIndexTable;

void WorkbookMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WorkbookIndexTable, word); }
void WorkbooksMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WorkbooksIndexTable, word); }

} // namespace

void InstallWorkbookClasses(MacroObjectModel* model) {
    BuildMemberIndex(&WorkbookIndexTable, kWorkbookMembers);
    BuildMemberIndex(&WorkbooksIndexTable, kWorkbooksMembers);
    model->members[MemberSlotWorkbook] = WorkbookMembers;
    model->members[MemberSlotWorkbooks] = WorkbooksMembers;
    model->items[ItemSlotWorkbooks] = WorkbooksItemRoutine;
    model->intGet[MacroPropertySlot(KindWorkbookSaved)] = SavedGet;
    model->intGet[MacroPropertySlot(KindWorkbookColorsItem)] = ColorsItemGet;
    model->intLet[MacroPropertySlot(KindWorkbookColorsItem)] = ColorsItemLet;
    model->WorkbookColorsLet = ColorsLet;
    model->intGet[MacroPropertySlot(KindWorkbookDate1904)] = Date1904Get;
    model->intLet[MacroPropertySlot(KindWorkbookDate1904)] = Date1904Let;
    model->intLet[MacroPropertySlot(KindWorkbookSaved)] = SavedLet;
}
