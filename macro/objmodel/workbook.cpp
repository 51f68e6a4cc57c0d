// The Workbook class and the Workbooks collection.
#include <cmath>
#include <string>

#include "formula/lexer_builtinnames.h"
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
#include "model/sheetinsert.h"
#include "model/sheetrecord.h"
#include "model/workbook.h"
#include "model/cell.h"
#include "model/sheetgrid.h"
#include "platform/window.h"
#include "foundation/numberformatlist.h"
#include "foundation/shellservices.h"
#include "platform/process.h"
#include "platform/wcrt.h"

namespace {

// Holds the state of one Workbook member call, filled in by BeginBook: the fetched arguments, the
// object behind argument 0, and the workbook it stands for with its index. The defaults mean "not
// resolved", so the members read book and bookIndex only after BeginBook has returned nonzero.
struct BookCall {
    MacroToken args[4];
    MacroVariable* self = nullptr;
    Workbook* book = nullptr;
    i32 bookIndex = -1;
};

// Starts nearly every Workbook member. The limits count the object itself, so 1, 1 is a member
// without arguments and 1, 2 one with a single optional argument, which is then args[1]. The names
// array follows the same numbering, with a null at position 0 for the object. The maximum must not
// pass 4, the size of BookCall::args. On 0 the caller returns at once and pushes nothing.
i32 BeginBook(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, BookCall* call) {
    // Fetching can succeed and still leave an error pending, so both are tested before the object
    // in argument 0 is used.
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

// The same text as FullName: nothing is encoded.
void WorkbookFullNameURLEncoded(MacroContext* c) { WorkbookFullName(c); }

void WorkbookPath(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    const char16_t* full = call.book->fileName != nullptr ? call.book->fileName : u"";
    const char16_t* name = FileNamePart(full);
    // A workbook never saved has no folder.
    std::u16string folder(full, size_t(name - full));
    // One trailing backslash is dropped; the test for an empty folder must come first, because
    // back() on an empty string is undefined.
    if (!folder.empty() && folder.back() == u'\\') folder.pop_back();
    PushString(c, MacroTypeString, call.book->fileType == 0 && folder.empty() ? u"" : folder.c_str());
}

void WorkbookFileFormat(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call))
        PushLong(c, MacroTypeLong, MacroTypeLong, FileTypeToXlFileFormat(call.book->fileType));
}

// Activating the workbook that is already current does nothing, so the switch is not run a second
// time. No value is pushed.
void WorkbookActivate(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call) && call.bookIndex != CurrentBook) ActivateWorkbook(call.bookIndex);
}

void WorkbookParent(MacroContext* c) { MemberApplication(c); }

// Pushes a reference to the property and not its value. Reading it later runs SavedGet and
// assigning to it runs SavedLet, through the slots filled in InstallWorkbookClasses. Date1904 and
// a single color work the same way.
void WorkbookSaved(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushWorkbook(c, KindWorkbookSaved, call.book);
}

// A workbook without an active sheet answers Nothing, typed as a Worksheet, so that the macro
// still receives an object value it can test.
void WorkbookActiveSheet(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    Sheet* s = ActiveSheetOf(call.book);
    if (s == nullptr)
        PushObjectType(c, MacroClassWorksheet, MacroTypeNothing);
    else
        PushSheetObject(c, call.book, s);
}

// The same fixed text for any workbook. The object is still resolved first, so a call on a
// workbook that cannot be resolved pushes no text.
void WorkbookCodeName(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, u"ThisWorkbook");
}

// Without an index it pushes a reference to the whole palette, which ColorsLet can assign; with
// one, a reference to a single entry, served by ColorsItemGet and ColorsItemLet.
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
    // Macro indexes 1 to 56 stand for palette entries 8 to 63: index 1 gives 8 + 1 - 1 = 8 and
    // index 56 gives 63. Entries 0 to 7 cannot be reached through Colors.
    PushWorkbookColor(c, KindWorkbookColorsItem, call.book, 8 + index - 1);
}

// Reads a color reference that Colors pushed earlier. The workbook may have been closed since
// then, so the reference is resolved again at each read and the result is checked before the
// palette is touched.
i32 ColorsItemGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    i32 bookIndex = -1, palette = 0;
    ResolveWorkbookColor(p, &b, &bookIndex, &palette);
    // The locals start as null, -1 and 0. The bound of 64 keeps the subscript inside the entries
    // that Colors can name, 8 to 63 being the last of them.
    if (b == nullptr || bookIndex < 0 || palette < 0 || palette >= 64) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return i32(b->palette[palette]);
}

// The writing side of ColorsItemGet, with the same checks. The change marks the workbook as
// changed, and the grid is redrawn only when this workbook is the current one, since another
// workbook's colors are not on the grid.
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
    // The array must hold exactly 56 elements, but its shape is free: one row, one column or a
    // block will do. All checks come before the first write, so a refused value leaves the palette
    // as it was.
    Workbook* b = nullptr;
    i32 bookIndex = -1;
    if (!ResolveLiveWorkbook(c, p, &b, &bookIndex)) return;
    if (value == nullptr || value->tag != ValArray || ArrayElementCount(value) != 56)
        return RaiseError(c, ErrTypeMismatch);
    const u32 columns = value->array->columns;
    for (u32 i = 0; i < 56; ++i) {
        // Walks the array row by row. With 7 columns, i = 9 reads row 1, column 2 and sets palette
        // entry 17. The test of columns guards the division against zero.
        const CellValue* e = ArrayElement(value, columns > 0 ? i / columns : 0, columns > 0 ? i % columns : 0);
        // The number is cut to a whole 32-bit value before it is stored as a color. An element of
        // another type is skipped and raises no error, so the rest of the array still takes
        // effect.
        if (e != nullptr && e->tag == ValNumber) b->palette[8 + i] = COLORREF(u32(i32(e->number)));
    }
    MarkWorkbookChanged(b);
    if (bookIndex == CurrentBook) Host.InvalidateGridRect();
}

void WorkbookDate1904(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushWorkbook(c, KindWorkbookDate1904, call.book);
}

// Answers 1 or 0 for the date system, and 0 also when the workbook cannot be resolved.
i32 Date1904Get(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    return ResolveLiveWorkbook(c, p, &b, nullptr) ? b->dateSystem == 1 : 0;
}

void Date1904Let(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    if (!ResolveLiveWorkbook(c, p, &b, nullptr)) return;
    // Any nonzero value is stored as 1. This matters because True arrives from macros as -1, while
    // Date1904Get compares with exactly 1. Only the setting changes; the numbers in the cells are
    // not converted here.
    b->dateSystem = value != 0;
    MarkWorkbookChanged(b);
}

// Follows the same order as the color writers: change the palette, mark the workbook, then redraw
// if it is the one on screen.
void WorkbookResetColors(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    ResetWorkbookPalette(call.book);
    MarkWorkbookChanged(call.book);
    if (call.bookIndex == CurrentBook) Host.InvalidateGridRect();
}

// Position 0 belongs to the workbook object, which cannot be passed by name; Password is therefore
// argument 1.
const char16_t* const kPasswordNames[] = {nullptr, u"Password"};

// Workbook protection is not kept: the answer is False and nothing changes.
void WorkbookUnprotect(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, kPasswordNames, &call)) return;
    char16_t* password = nullptr;
    // The password is converted although it is not used, so an argument that cannot become text
    // ends the call before the False is pushed.
    if (!IsMissingArg(call.args[1]) && !MacroValueToString(c, call.args[1], &password)) return;
    // When Password was omitted the pointer is still null here, so this line relies on FreeBlock
    // accepting that.
    FreeBlock(&password);
    PushBoolean(c, MacroTypeBoolean, 0);
}

void WorkbookActiveChart(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushActiveChart(c, call.book);
}

// Shared body of Sheets, Worksheets, Charts and Grid4MacroSheets, which differ only in the kind of
// sheet collected. The list is built afresh on each call, so a collection object keeps the sheets
// as they were when the macro asked for it.
void BookSheets(MacroContext* c, i32 kind) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    ItemList list{};
    CollectSheets(call.book, &list, kind);
    if (IsMissingArg(call.args[1])) {
        // TakeItems moves the collected array out of the list and PushSheets receives it, which is
        // why this branch returns without releasing the list. The indexed branch keeps the array
        // and must release it.
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushSheets(c, call.book, count, items);
        return;
    }
    // The selected position counts from 1, so item n is data[n - 1]. On 0 nothing is pushed, but
    // the list is still released below.
    const i32 n = SelectItemIndex(c, call.args[1], list.data, list.count, SheetKey);
    if (n > 0) PushSheetObject(c, call.book, static_cast<Sheet*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}
void WorkbookSheets(MacroContext* c) { BookSheets(c, SheetsAll); }
void WorkbookWorksheets(MacroContext* c) { BookSheets(c, SheetsWorksheets); }
void WorkbookCharts(MacroContext* c) { BookSheets(c, SheetsCharts); }
void WorkbookMacroSheets(MacroContext* c) { BookSheets(c, SheetsMacroSheets); }

// Works like BookSheets, with the defined names as items and the same two ways of disposing of the
// list. The lookup is additionally given BuiltinNameToCode, for the names that are built in.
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
    const i32 n = SelectItemIndex(c, call.args[1], list.data, list.count, NameKey, BuiltinNameToCode);
    if (n > 0) PushName(c, MacroClassName, MacroClassName, call.book, static_cast<DefinedName*>(list.data[n - 1]));
    GrowArrayRelease(&list);
}

// A workbook has exactly one window here, and the workbook pointer itself serves as the item that
// stands for it. An index is therefore matched against a list of one, either by the workbook's key
// or by its window text.
void WorkbookWindows(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    if (!IsMissingArg(call.args[1])) {
        void* one = call.book;
        const i32 n = SelectItemIndex(c, call.args[1], &one, 1, WorkbookKey, WindowKeyText);
        if (n > 0) PushWindow(c, MacroClassWindow, call.book);
        return;
    }
    // The collection needs an array that outlives this call, so it is allocated and not taken from
    // the stack as the single item above is. It is handed to PushWindows and not freed here.
    void** items = nullptr;
    if (!AllocBlock(&items, sizeof(void*))) return;
    items[0] = call.book;
    PushWindows(c, call.book, 1, items);
}

// The collection, or with an index the property it names.
void WorkbookBuiltinDocumentProperties(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 2, UnnamedArgs, &call)) return;
    if (IsMissingArg(call.args[1]))
        PushDocumentProperties(c, call.book);
    else
        PushDocumentPropertyItem(c, call.book, call.args[1]);
}

// Answers False for any workbook it can resolve; no setting is consulted.
void WorkbookCaseSensitive(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushBoolean(c, MacroTypeBoolean, 0);
}

void WorkbookCalculationVersion(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, 152511);
}

// True as soon as the workbook holds any macro storage; the content is not examined.
void WorkbookHasVBProject(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 1, nullptr, &call)) PushBoolean(c, MacroTypeBoolean, call.book->macroStorage.count > 0);
}

// The shown texts of every calculated cell of the workbook made again at
// their next use.
void InvalidateCellDisplayTexts(Workbook* book) {
    // Only cells in the state CalcDisplayed are moved, and only back to CalcDone. Their values
    // stay calculated and cells in other states are left alone, so no recalculation is caused. A
    // sheet without a grid is passed over by the test of g in the inner loop.
    for (i32 s = 0; s < book->sheets.count; ++s) {
        SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i)
            if (g->cells.data[i]->calcState == CalcDisplayed) g->cells.data[i]->calcState = CalcDone;
    }
}

// Removes the workbook's own number format with that text (without regard
// to case); the cell formats that used it fall back to General.  A built-in
// format, or a text no format has, changes nothing.
void WorkbookDeleteNumberFormat(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"NumberFormat"};
    BookCall call;
    if (!BeginBook(c, 2, 2, names, &call)) return;
    char16_t* text = nullptr;
    if (!MacroValueToString(c, call.args[1], &text)) return;
    NumberFormatArray* list = &call.book->numberFormats;
    // Looks for the first format with this text and stops there, whether or not it can be deleted.
    // Formats without a text never match; a null argument text is compared as an empty one.
    for (i32 i = 0; i < list->count; ++i) {
        const NumberFormat* f = list->data[i];
        if (f->text == nullptr || _wcsicmp(f->text, text != nullptr ? text : u"") != 0) continue;
        if (!IsUserNumberFormat(f)) break;
        // The id is copied while the entry still exists. The cell formats are moved to 0 before
        // the entry is deleted, so none of them is left naming an id that is gone.
        const u32 id = f->id;
        for (i32 k = 0; k < call.book->cellFormats.count; ++k)
            if (call.book->cellFormats.data[k]->numberFormat == id) call.book->cellFormats.data[k]->numberFormat = 0;
        NumberFormatArrayDelete(list, i);
        // Cells that used the format still carry text made with it, so the texts are dropped
        // before the grid is redrawn.
        InvalidateCellDisplayTexts(call.book);
        MarkWorkbookChanged(call.book);
        Host.InvalidateGridRect();
        // The deletion has shifted the list under the loop, so the loop must not go on. Leaving by
        // break and not by return also lets the text be freed below.
        break;
    }
    FreeBlock(&text);
}

// Whether an address names a workbook file by its extension.
bool IsWorkbookFileName(const std::u16string& address) {
    // Each extension is compared with everything from the last dot to the end, ignoring case.
    // Report.v2.XLSX matches on .XLSX, while book.xlsx#Sheet1 does not match, because its tail is
    // longer than the extension.
    static const char16_t* const kExtensions[] = {u".xls", u".xlsx", u".xlsm", u".xlsb", u".xlt", u".xltx",
                                                  u".xltm", u".xlw", u".ods", u".csv", u".pxl"};
    const size_t dot = address.find_last_of(u'.');
    if (dot == std::u16string::npos) return false;
    for (const char16_t* e : kExtensions)
        if (_wcsicmp(address.c_str() + dot, e) == 0) return true;
    return false;
}

// Follows an address: an internet address is handed to the desktop, a
// workbook file (relative to this workbook's folder) is opened, any other
// address is handed to the desktop too.
void WorkbookFollowHyperlink(MacroContext* c) {
    static const char16_t* const names[] = {nullptr,     u"Address", u"SubAddress", u"NewWindow",
                                            u"AddHistory", u"ExtraInfo", u"Method", u"HeaderInfo"};
    // Has its own array because this member takes up to 8 arguments, more than BookCall can hold.
    // Only Address is read; the others are accepted and ignored.
    MacroToken a[8];
    if (!FetchMacroArgs(c, 2, 8, names, a) || c->pendingError != 0) return;
    Workbook* book = nullptr;
    if (!ResolveLiveWorkbook(c, ObjectOf(c, a[0]), &book, nullptr)) return;
    char16_t* text = nullptr;
    if (!MacroValueToPath(c, a[1], &text, 1)) return;
    // The text is copied into a string and its block freed at once, so none of the returns below
    // has to clean up. An empty address ends the call without an error.
    std::u16string address = text != nullptr ? text : u"";
    FreeBlock(&text);
    if (address.empty()) return;
    static const char16_t* const kInternet[] = {u"ftp:", u"http:", u"https:", u"mailto:"};
    bool internet = false;
    for (const char16_t* scheme : kInternet)
        if (_wcsnicmp(address.c_str(), scheme, wcslen(scheme)) == 0) internet = true;
    // The internet test comes first: an http address ending in .xlsx goes to the desktop and is
    // not taken for a file beside the workbook.
    if (!internet && IsWorkbookFileName(address)) {
        // An address counts as absolute if it begins with a backslash or has a colon as its second
        // character. Otherwise the workbook's folder is put before it: from C:\data\a.xls, the
        // address sub\b.xls becomes C:\data\sub\b.xls. A workbook without a file name leaves the
        // address unchanged.
        const bool absolute = address[0] == u'\\' || (address.size() > 1 && address[1] == u':');
        if (!absolute && book->fileName != nullptr) {
            const char16_t* name = FileNamePart(book->fileName);
            address = std::u16string(book->fileName, size_t(name - book->fileName)) + address;
        }
        if (!Host.OpenWorkbookFile(address.c_str(), 1, 1, 0, 0, nullptr)) RaiseError(c, ErrObjectDefined);
        return;
    }
    // The request is zeroed first, so the verb stays null and the default action for the address
    // is used. The lpFile pointer borrows the string's buffer, which lives until the call has
    // returned.
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.hwnd = MainWindow;
    request.lpFile = address.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&request)) RaiseError(c, ErrObjectDefined);
}

// Saved is the opposite of the dirty mark. A workbook that cannot be resolved answers 0.
i32 SavedGet(MacroContext* c, MacroVariable* p) {
    Workbook* b = nullptr;
    return ResolveLiveWorkbook(c, p, &b, nullptr) ? b->dirty == 0 : 0;
}

// Sets the dirty mark directly. True clears it without writing any file, and False makes the
// workbook count as changed.
void SavedLet(MacroContext* c, MacroVariable* p, i32 value) {
    Workbook* b = nullptr;
    if (ResolveLiveWorkbook(c, p, &b, nullptr)) b->dirty = value ? 0 : 1;
}

// ---- Workbooks -------------------------------------------------------------------------

i32 BookStillOpen(const void* item) { return WorkbookIndexOf(static_cast<const Workbook*>(item)) >= 0; }

// Picks one workbook from a stored array by number or by name. Such an array can be older than the
// present set of open workbooks, so its pointers are checked against that set before they are
// used.
void PushBookItem(MacroContext* c, void* const* items, i32 count, MacroToken index) {
    // A closed workbook yields a null key, so its name is not read and it cannot be found by name.
    const i32 n = SelectItemIndex(c, index, items, count, [](void* item) -> const char16_t* {
        return BookStillOpen(item) ? WorkbookKey(item) : nullptr;
    });
    if (n == 0) return;
    // A number can still select the place of a closed workbook, since places are not renumbered.
    // With three items and the second closed, index 2 arrives here and raises the error, while
    // index 3 still gives the third.
    if (!BookStillOpen(items[n - 1])) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushWorkbook(c, MacroClassWorkbook, static_cast<Workbook*>(items[n - 1]));
}

// The count is the one stored in the collection object, so it does not follow workbooks opened or
// closed after the object was made. A null object counts 0.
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
    // The items belong to the collection object and are only borrowed here, unlike in
    // WorkbooksItemRoutine, which frees its array.
    if (v != nullptr) PushBookItem(c, GetMacroItems(v), GetMacroItemCount(v), a[1]);
}

// Handles an index applied to the collection directly. It owns the array it receives and frees it
// after the selection; the pushed result refers to the workbook and not to the array.
void WorkbooksItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    PushBookItem(c, items, count, argument);
    FreeBlock(&items);
}

// The template codes of Add: a workbook of one worksheet, and one with a
// macro sheet after it.
constexpr i32 XlWbatWorksheet = -4167, XlWbatMacroSheet = 3, XlWbatIntlMacroSheet = 4;

// Omitted, a new workbook as File New makes it; a template code, one
// worksheet (and a macro sheet); a text, that file opened as a new untitled
// workbook.
void WorkbooksAdd(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Template"};
    MacroToken a[2];
    if (!FetchMacroArgs(c, 1, 2, names, a) || c->pendingError != 0) return;
    // From here on v may own memory, so every way out clears it, the error paths included.
    CellValue v{};
    if (!IsMissingArg(a[1]) && !HandleToCellValue(c, a[1], &v)) {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    if (c->pendingError != 0) return ClearValue(&v);
    i32 made = 0;
    // An argument that evaluates to an empty value is treated as if it had been omitted.
    if (IsMissingArg(a[1]) || v.tag == ValEmpty) {
        made = Host.NewWorkbook();
    } else if (v.tag == ValNumber) {
        // The fraction is cut off before the comparison, so 3.7 is taken as 3 and adds a macro
        // sheet. A number that is none of the three codes is refused before any workbook is made.
        const double code = std::trunc(v.number);
        if (code != XlWbatWorksheet && code != XlWbatMacroSheet && code != XlWbatIntlMacroSheet) {
            ClearValue(&v);
            RaiseError(c, ErrTypeMismatch);
            return;
        }
        // The order matters: the sheet is inserted into whichever workbook is current, so the new
        // one must exist first. The result of the insertion then decides whether Add succeeded.
        made = CreateWorkbook(nullptr, 1);
        if (made && code != XlWbatWorksheet) made = InsertSheetInCurrentBook(1, nullptr, SheetMacro, 0, 0);
    } else if (v.tag == ValString) {
        char16_t* path = nullptr;
        // The path is rewritten in place, so it is worked on in a copy and not in the text held by
        // v.
        if (!SetWideString(&path, v.text != nullptr ? v.text : u"") || !MacroPathToDevice(&path, 0)) {
            FreeBlock(&path);
            ClearValue(&v);
            RaiseError(c, ErrOutOfMemory);
            return;
        }
        // An empty path is not handed on; it leaves made at 0 and ends in the error below.
        made = path[0] != 0 && Host.NewWorkbookFromTemplate(path);
        FreeBlock(&path);
    } else {
        ClearValue(&v);
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    ClearValue(&v);
    // None of the three ways returns the workbook itself. The result is taken from ActiveBook,
    // which relies on the new workbook having become the active one.
    if (!made || ActiveBook() == nullptr) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    Host.RefreshMainWindow();
    PushWorkbook(c, MacroClassWorkbook, ActiveBook());
}

const char16_t* const kOpenNames[] = {nullptr,       u"FileName",  u"UpdateLinks",
                                      u"ReadOnly",   u"Format",    u"Password",
                                      u"WriteResPassword", u"IgnoreReadOnlyRecommended", u"Origin",
                                      u"Delimiter",  u"Editable",  u"Notify",
                                      u"Converter",  u"AddToMru",  u"Local",
                                      u"CorruptLoad"};

// UpdateLinks 0 keeps the links' values and 3 updates them without asking
// (omitted, the open asks as File Open does); AddToMru True puts the file
// at the head of the recent files.  The other arguments are accepted and
// have no effect.
void WorkbooksOpen(MacroContext* c) {
    // One slot for the collection and 15 for the named arguments, in the order of kOpenNames. The
    // numbers used below follow from that table: 1 is FileName, 2 UpdateLinks and 13 AddToMru. A
    // change to the table must be carried over to them.
    MacroToken a[16];
    if (!FetchMacroArgs(c, 2, 16, kOpenNames, a) || c->pendingError != 0) return;
    char16_t* path = nullptr;
    if (!MacroValueToPath(c, a[1], &path)) return;
    // Two flags are needed because "not given" differs from "no". Omitted gives 0 and 0,
    // UpdateLinks 0 gives 1 and 0, and UpdateLinks 3 gives 1 and 1. Any other code is refused
    // before the file is opened.
    i32 linkAnswerGiven = 0, linkAnswer = 0, addToRecent = 0;
    if (!IsMissingArg(a[2])) {
        i32 code = 0;
        if (!ArgInt(c, a[2], &code)) return FreeBlock(&path);
        if (code != 0 && code != 3) {
            FreeBlock(&path);
            RaiseError(c, ErrInvalidCall);
            return;
        }
        linkAnswerGiven = 1;
        linkAnswer = code == 3;
    }
    // The path is already allocated at this point, so a failing conversion has to free it on the
    // way out.
    if (!IsMissingArg(a[13]) && !ArgBool(c, a[13], &addToRecent)) return FreeBlock(&path);
    const i32 opened =
        path != nullptr && Host.OpenWorkbookFile(path, addToRecent != 0, 1, linkAnswerGiven, linkAnswer, nullptr);
    FreeBlock(&path);
    // As in WorkbooksAdd, the opened workbook is found through ActiveBook, so a reported success
    // without an active workbook is treated as a failure.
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
    {u"CalculationVersion", WorkbookCalculationVersion}, {u"CaseSensitive", WorkbookCaseSensitive},
    {u"DeleteNumberFormat", WorkbookDeleteNumberFormat}, {u"Grid4MacroSheets", WorkbookMacroSheets},
    {u"FollowHyperlink", WorkbookFollowHyperlink}, {u"FullNameURLEncoded", WorkbookFullNameURLEncoded},
    {u"HasVBProject", WorkbookHasVBProject},
    // Known to the language, not built here.
    {u"AcceptAllChanges", nullptr}, {u"AccuracyVersion", nullptr}, {u"ActiveSlicer", nullptr},
    {u"AddToFavorites", nullptr}, {u"ApplyTheme", nullptr}, {u"AutoSaveOn", nullptr},
    {u"AutoUpdateFrequency", nullptr}, {u"AutoUpdateSaveChanges", nullptr}, {u"BreakLink", nullptr},
    {u"CanCheckIn", nullptr}, {u"ChangeFileAccess", nullptr}, {u"ChangeHistoryDuration", nullptr},
    {u"ChangeLink", nullptr}, {u"ChartDataPointTrack", nullptr}, {u"CheckCompatibility", nullptr},
    {u"CheckIn", nullptr}, {u"CheckInWithVersion", nullptr}, {u"CommandBars", nullptr},
    {u"ConflictResolution", nullptr}, {u"Connections", nullptr}, {u"ConnectionsDisabled", nullptr},
    {u"Container", nullptr}, {u"ContentTypeProperties", nullptr}, {u"ConvertComments", nullptr},
    {u"CreateBackup", nullptr}, {u"CreateForecastSheet", nullptr}, {u"CustomDocumentProperties", nullptr},
    {u"CustomViews", nullptr}, {u"CustomXMLParts", nullptr}, {u"DefaultPivotTableStyle", nullptr},
    {u"DefaultSlicerStyle", nullptr}, {u"DefaultTableStyle", nullptr}, {u"DefaultTimelineStyle", nullptr},
    {u"DisplayDrawingObjects", nullptr}, {u"DisplayInkComments", nullptr}, {u"DocumentInspectors", nullptr},
    {u"DocumentLibraryVersions", nullptr}, {u"DoNotPromptForConvert", nullptr}, {u"EnableAutoRecover", nullptr},
    {u"EnableConnections", nullptr}, {u"EncryptionProvider", nullptr}, {u"EndReview", nullptr},
    {u"EnvelopeVisible", nullptr}, {u"Grid4IntlMacroSheets", nullptr}, {u"Grid8CompatibilityMode", nullptr},
    {u"ExclusiveAccess", nullptr}, {u"ExportAsFixedFormat", nullptr}, {u"Final", nullptr},
    {u"ForceFullCalculation", nullptr}, {u"ForwardMailer", nullptr}, {u"GetWorkflowTasks", nullptr},
    {u"GetWorkflowTemplates", nullptr}, {u"HasPassword", nullptr}, {u"HighlightChangesOnScreen", nullptr},
    {u"HighlightChangesOptions", nullptr}, {u"IconSets", nullptr}, {u"InactiveListBorderVisible", nullptr},
    {u"IsAddin", nullptr}, {u"IsInplace", nullptr}, {u"KeepChangeHistory", nullptr}, {u"LinkInfo", nullptr},
    {u"LinkSources", nullptr}, {u"ListChangesOnNewSheet", nullptr}, {u"LockServerFile", nullptr},
    {u"Mailer", nullptr}, {u"MergeWorkbook", nullptr}, {u"Model", nullptr}, {u"MultiUserEditing", nullptr},
    {u"NewWindow", nullptr}, {u"OpenLinks", nullptr}, {u"Password", nullptr},
    {u"PasswordEncryptionAlgorithm", nullptr}, {u"PasswordEncryptionFileProperties", nullptr},
    {u"PasswordEncryptionKeyLength", nullptr}, {u"PasswordEncryptionProvider", nullptr}, {u"Permission", nullptr},
    {u"PersonalViewListSettings", nullptr}, {u"PersonalViewPrintSettings", nullptr}, {u"PivotCaches", nullptr},
    {u"PivotTables", nullptr}, {u"Post", nullptr}, {u"PrecisionAsDisplayed", nullptr}, {u"PrintPreview", nullptr},
    {u"ProtectSharing", nullptr}, {u"ProtectStructure", nullptr}, {u"ProtectWindows", nullptr},
    {u"PublishObjects", nullptr}, {u"PublishToDocs", nullptr}, {u"PurgeChangeHistoryNow", nullptr},
    {u"Queries", nullptr}, {u"ReadOnly", nullptr}, {u"ReadOnlyRecommended", nullptr}, {u"RefreshAll", nullptr},
    {u"RejectAllChanges", nullptr}, {u"ReloadAs", nullptr}, {u"RemoveDocumentInformation", nullptr},
    {u"RemovePersonalInformation", nullptr}, {u"RemoveUser", nullptr}, {u"Reply", nullptr}, {u"ReplyAll", nullptr},
    {u"ReplyWithChanges", nullptr}, {u"Research", nullptr}, {u"RevisionNumber", nullptr},
    {u"RunAutoMacros", nullptr}, {u"SaveAsXMLData", nullptr}, {u"SaveLinkValues", nullptr},
    {u"SendFaxOverInternet", nullptr}, {u"SendForReview", nullptr}, {u"SendMail", nullptr},
    {u"SendMailer", nullptr}, {u"SensitivityLabel", nullptr}, {u"ServerPolicy", nullptr},
    {u"ServerViewableItems", nullptr}, {u"SetLinkOnData", nullptr}, {u"SetPasswordEncryptionOptions", nullptr},
    {u"SharedWorkspace", nullptr}, {u"ShowConflictHistory", nullptr}, {u"ShowPivotChartActiveFields", nullptr},
    {u"ShowPivotTableFieldList", nullptr}, {u"Signatures", nullptr}, {u"SlicerCaches", nullptr},
    {u"SmartDocument", nullptr}, {u"Styles", nullptr}, {u"Sync", nullptr}, {u"TableStyles", nullptr},
    {u"TemplateRemoveExtData", nullptr}, {u"Theme", nullptr}, {u"ToggleFormsDesign", nullptr},
    {u"UnprotectSharing", nullptr}, {u"UpdateFromFile", nullptr}, {u"UpdateLink", nullptr},
    {u"UpdateLinks", nullptr}, {u"UpdateRemoteReferences", nullptr}, {u"UserStatus", nullptr},
    {u"UseWholeCellCriteria", nullptr}, {u"UseWildcards", nullptr}, {u"VBASigned", nullptr},
    {u"VBProject", nullptr}, {u"WebOptions", nullptr}, {u"WebPagePreview", nullptr}, {u"WritePassword", nullptr},
    {u"WriteReserved", nullptr}, {u"WriteReservedBy", nullptr}, {u"XmlImport", nullptr}, {u"XmlImportXml", nullptr},
    {u"XmlMaps", nullptr}, {u"XmlNamespaces", nullptr},
};

// A null routine keeps the name in the table while giving it nothing to run. Item and a direct
// index on the collection both end in PushBookItem, so they select in the same way.
const MemberRow kWorkbooksMembers[] = {
    {u"Add", WorkbooksAdd}, {u"Application", MemberApplication}, {u"Count", WorkbooksCount},
    {u"Creator", MemberCreator}, {u"Item", WorkbooksItem}, {u"Open", WorkbooksOpen}, {u"Parent", MemberApplication},
    {u"Close", WorkbooksClose}, {u"OpenText", nullptr},
    // Known to the language, not built here.
    {u"CanCheckOut", nullptr}, {u"CheckOut", nullptr}, {u"OpenDatabase", nullptr}, {u"OpenXML", nullptr},
};
// clang-format on

MemberIndex WorkbookIndexTable, WorkbooksIndexTable;

// The entry points placed in the object model. Each looks up the member word in its own index and
// runs the routine found, so the indexes must have been built before a macro calls a member.
void WorkbookMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WorkbookIndexTable, word); }
void WorkbooksMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WorkbooksIndexTable, word); }

} // namespace

// Connects both classes to the object model. The indexes are built before the entry points that
// use them are stored. The model must outlive no data of its own here: the tables and indexes are
// static and shared by every model passed in.
void InstallWorkbookClasses(MacroObjectModel* model) {
    BuildMemberIndex(&WorkbookIndexTable, kWorkbookMembers);
    BuildMemberIndex(&WorkbooksIndexTable, kWorkbooksMembers);
    model->members[MemberSlotWorkbook] = WorkbookMembers;
    model->members[MemberSlotWorkbooks] = WorkbooksMembers;
    model->items[ItemSlotWorkbooks] = WorkbooksItemRoutine;
    // A property that can be read and assigned needs an entry in both intGet and intLet, under the
    // slot of the same kind that its member pushes. Without the pair, one direction would not
    // reach the functions above.
    model->intGet[MacroPropertySlot(KindWorkbookSaved)] = SavedGet;
    model->intGet[MacroPropertySlot(KindWorkbookColorsItem)] = ColorsItemGet;
    model->intLet[MacroPropertySlot(KindWorkbookColorsItem)] = ColorsItemLet;
    // Assigning the whole palette takes an array and not a single number, so it has its own hook
    // beside the intLet slots.
    model->WorkbookColorsLet = ColorsLet;
    model->intGet[MacroPropertySlot(KindWorkbookDate1904)] = Date1904Get;
    model->intLet[MacroPropertySlot(KindWorkbookDate1904)] = Date1904Let;
    model->intLet[MacroPropertySlot(KindWorkbookSaved)] = SavedLet;
}
