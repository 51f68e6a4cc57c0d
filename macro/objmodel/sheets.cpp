// Worksheets, the Sheets collections and defined names.
#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

#include "formula/lexer_builtinnames.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "formula/compiler.h"
#include "formula/evaluator.h"
#include "formula/formulatext.h"
#include "formula/names.h"
#include "formula/syntaxcheck.h"
#include "formula/recalc.h"
#include "functions/names.h"
#include "editing/movecopysheet.h"
#include "editing/paste.h"
#include "editing/sheetops.h"
#include "editing/snapshot.h"
#include "editing/storecell.h"
#include "macro/events.h"
#include "macro/language/tokencode.h"
#include "macro/language/values.h"
#include "macro/objmodel/internal.h"
#include "macro/runtime/args.h"
#include "macro/runtime/assign.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objectmodel.h"
#include "macro/runtime/objects.h"
#include "model/appoptions.h"
#include "model/cellinput.h"
#include "model/cellvalue.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/qualifiedref.h"
#include "model/sheetinsert.h"
#include "model/sheetlists.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"

namespace {

// Carries out the macro language's members of worksheets, sheet collections, defined names and
// sheet tabs. A member routine fetches its arguments from the macro context, resolves the object
// to a live workbook, sheet or name, then acts and pushes a result or raises an error. Properties
// that can be assigned take two steps: the member routine pushes a variable of a property kind,
// and the get and let routines held in the model's slots for that kind do the reading and writing.
// InstallSheetClasses builds the member indexes and fills those slots, so it has to run before a
// member is looked up. Because event handlers can change workbooks in the middle of a routine,
// code that fires events resolves its objects again before going on.
constexpr i32 XlWorksheet = -4167;
constexpr i32 XlChart = -4109;

// Working state of one worksheet or tab member. args[0] is the object itself, which leaves room
// for three real arguments. self is kept next to the resolved target t so that a routine can
// resolve the same sheet again after events have run.
struct SheetCall {
    MacroToken args[4];
    MacroVariable* self = nullptr;
    RangeTarget t;
};

// The object counts as an argument, so a member without parameters passes 1 and 1, and Move passes
// 1 and 3 for the object, Before and After. maximum may not exceed the four tokens of
// SheetCall::args. Callers simply return on 0, without pushing a result.
i32 BeginSheet(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, SheetCall* call) {
    // An error can be pending although the fetch itself succeeded, so both are tested before the
    // object is touched.
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveLiveSheet(c, call->self, &call->t);
}

// The object is fetched but not resolved to a sheet or a name here, which is why this one routine
// can serve all five member tables.
void Common(MacroContext* c, i32 which) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    if (which == 0)
        PushApplicationObject(c);
    else
        PushLong(c, MacroTypeLong, MacroTypeLong, CreatorCode);
}
void SheetApplication(MacroContext* c) { Common(c, 0); }
void SheetCreator(MacroContext* c) { Common(c, 1); }

// ---- Worksheet -------------------------------------------------------------------

void WorksheetActivate(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) ActivateSheetWithEvents(call.t.book, call.t.bookIndex, call.t.sheetIndex);
}

void WorksheetParent(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushWorkbook(c, MacroClassWorkbook, call.t.book);
}

// Sheet positions are zero-based inside the program and count from 1 in macros: the sheet at
// position 0 answers 1.
void WorksheetIndex(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, call.t.sheetIndex + 1);
}

void WorksheetType(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushLong(c, MacroTypeLong, MacroTypeLong, XlWorksheet);
}

void WorksheetCodeName(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushString(c, MacroTypeString, call.t.sheet->codeName);
}

// The member table also lists this routine for ProtectDrawingObjects and ProtectScenarios, so all
// three answer from the sheet's one protection state.
void WorksheetProtectContents(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushBoolean(c, MacroTypeBoolean, IsSheetProtected(call.t.sheet));
}

// What is pushed is a variable of the name kind that carries the book and sheet, not the text.
// SheetNameGet reads it and SheetNameLet assigns it through the model's slots. Visible,
// StandardHeight and StandardWidth work the same way with their own kinds.
void WorksheetName(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushSheet(c, KindSheetName, call.t.book, call.t.sheet);
}

void WorksheetVisible(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushSheet(c, KindSheetVisible, call.t.book, call.t.sheet);
}

void WorksheetStandardHeight(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushSheet(c, KindWorksheetStandardHeight, call.t.book, call.t.sheet);
}

void WorksheetPageSetup(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushPageSetup(c, MacroClassPageSetup, call.t.book, call.t.sheet);
}

void WorksheetTab(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushTab(c, MacroClassTab, call.t.book, call.t.sheet);
}

// Steps by position in the workbook's sheet list and does not skip hidden sheets, so Next can
// return a sheet whose tab is not shown.
void Neighbour(MacroContext* c, i32 step) {
    SheetCall call;
    if (!BeginSheet(c, 1, 1, nullptr, &call)) return;
    const i32 i = call.t.sheetIndex + step;
    // Past either end the answer is a Nothing of worksheet type rather than an error. With three
    // sheets, Next on position 2 gives i = 3, which is not below the count.
    if (i < 0 || i >= call.t.book->sheets.count)
        PushObjectType(c, MacroClassWorksheet, MacroTypeNothing);
    else
        PushSheetObject(c, call.t.book, call.t.book->sheets.data[i]);
}
void WorksheetNext(MacroContext* c) { Neighbour(c, 1); }
void WorksheetPrevious(MacroContext* c) { Neighbour(c, -1); }

void WorksheetCalculate(MacroContext* c) {
    SheetCall call;
    if (!BeginSheet(c, 1, 1, nullptr, &call)) return;
    // ResolveLiveSheet also accepts sheets that are not worksheets, so the kind is checked before
    // the calculation starts.
    if (!IsWorksheet(call.t.sheet)) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    CalculateSheet(call.t.bookIndex, call.t.sheetIndex, 1);
    PushBoolean(c, MacroTypeBoolean, 1);
}

// Tells whether the workbook would still show something if this sheet were deleted or hidden. The
// sheet itself is skipped by pointer: with one visible and two hidden sheets the answer is 0 for
// the visible one and 1 for either hidden one.
i32 HasOtherVisibleSheet(const Workbook* book, const Sheet* sheet) {
    for (i32 i = 0; i < book->sheets.count; ++i)
        if (book->sheets.data[i] != sheet && IsSheetVisible(book->sheets.data[i])) return 1;
    return 0;
}

void WorksheetDelete(MacroContext* c) {
    SheetCall call;
    if (!BeginSheet(c, 1, 1, nullptr, &call)) return;
    Workbook* b = call.t.book;
    // Deleting the last visible sheet is refused with False as the result, before an event has
    // fired.
    if (!HasOtherVisibleSheet(b, call.t.sheet)) {
        PushBoolean(c, MacroTypeBoolean, 0);
        return;
    }
    FireSheetBeforeDelete(b, call.t.sheet);
    // The BeforeDelete handler may have deleted this sheet, closed its workbook or hidden the
    // other sheets. Resolving comes first in the condition, so that b is read again only when the
    // sheet and its workbook are still there.
    if (!ResolveLiveSheet(c, call.self, &call.t) || !HasOtherVisibleSheet(b, call.t.sheet)) return;
    // Worked out before the removal, because afterwards activeSheet no longer tells whether the
    // deleted sheet was the one in front. Activation events belong to the active workbook, so a
    // deletion in another workbook fires neither Deactivate nor Activate.
    const bool active = b == ActiveBook() && b->activeSheet == call.t.sheetIndex;
    if (active) FireSheetDeactivate(b, call.t.sheet);
    // The Deactivate handler can move or delete sheets as well, so the position is refreshed once
    // more before it is used for the removal.
    if (!ResolveLiveSheet(c, call.self, &call.t)) return;
    i32 next = -1;
    // The replacement is looked up while the old positions still hold. Removing the sheet moves
    // later ones down by one: if sheet 2 goes and the neighbour is 3, next becomes 2; a neighbour
    // at 1 stays 1.
    if (b->activeSheet == call.t.sheetIndex) {
        next = FindNeighbourVisibleSheet(call.t.bookIndex, call.t.sheetIndex);
        if (next > call.t.sheetIndex) --next;
    }
    RemoveSheetAndRenumber(call.t.bookIndex, call.t.sheetIndex);
    // Delete, Move, Copy, Add and a real rename all drop these undo records, because they were
    // made against a sheet list that has now changed.
    DropUndoRecordsOfSheetList(call.t.bookIndex);
    // next stays -1 when the deleted sheet was not the workbook's active one, and the active index
    // is then left as the removal set it.
    if (next >= 0 && next < b->sheets.count) b->activeSheet = next;
    MarkWorkbookChanged(b);
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
    // Fired only after the list, the active index and the window are up to date, so a handler sees
    // the finished state. The workbook has to be the active one still.
    if (active && b == ActiveBook()) FireSheetActivate(b, ActiveSheetOf(b));
    PushBoolean(c, MacroTypeBoolean, 1);
}

// Entries line up with the fetched tokens: entry 0 stands for the object and has no name, 1 is
// Before and 2 is After. Move and Copy share the table.
const char16_t* const kMoveNames[] = {nullptr, u"Before", u"After"};

// The Worksheet object a Before or After argument names.
i32 SheetArgOf(MacroContext* c, MacroToken handle, RangeTarget* out, i32 error) {
    MacroVariable* v = ResolveMacroHandle(c, handle);
    // The caller chooses the error for an argument that is not a worksheet object: Move and Copy
    // pass a type mismatch, Add passes the object-defined error.
    if (v == nullptr || v->currentType != MacroClassWorksheet) {
        RaiseError(c, error);
        return 0;
    }
    return ResolveLiveSheet(c, v, out);
}

// Exactly one of Before and After has to be given. With neither, nothing moves and the result is
// False; with both, the call is an error. A sheet can be moved only within its own workbook.
void WorksheetMove(MacroContext* c) {
    SheetCall call;
    if (!BeginSheet(c, 1, 3, kMoveNames, &call)) return;
    const bool before = !IsMissingArg(call.args[1]), after = !IsMissingArg(call.args[2]);
    if (!before && !after) {
        PushBoolean(c, MacroTypeBoolean, 0);
        return;
    }
    if (before && after) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    RangeTarget target;
    if (!SheetArgOf(c, call.args[before ? 1 : 2], &target, ErrTypeMismatch)) return;
    if (target.book != call.t.book) {
        RaiseError(c, ErrInvalidCall);
        return;
    }
    // The position is an insertion point in the list as it stands before the move: Before sheet 2
    // passes 2 and After sheet 2 passes 3.
    MoveSheet(call.t.bookIndex, call.t.sheetIndex, target.sheetIndex + (after ? 1 : 0));
    DropUndoRecordsOfSheetList(call.t.bookIndex);
    MarkWorkbookChanged(call.t.book);
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
    PushBoolean(c, MacroTypeBoolean, 1);
}

// The name of a copy: the source's, or "name (n)" with the smallest n from
// 2 that no sheet of the target workbook has, its name part cut so that the
// whole fits in 31 characters.
std::u16string CopySheetName(i32 book, const char16_t* source) {
    const std::u16string base = source != nullptr ? source : u"";
    // A copy into another workbook often keeps its name, since only the sheets of the target
    // workbook are compared.
    if (FindSheetByName(book, base.c_str()) < 0) return base;
    for (i32 n = 2;; ++n) {
        std::u16string suffix = u" (";
        for (const char ch : std::to_string(n)) suffix += char16_t(ch);
        suffix += u")";
        // Each round starts again from the full base name, so an earlier suffix or cut does not
        // carry over. A 31-character name with " (2)" is cut to 27 characters; at " (10)", five
        // characters long, it is cut to 26.
        std::u16string name = base;
        if (name.size() + suffix.size() > 31) name.resize(31 - suffix.size());
        name += suffix;
        if (FindSheetByName(book, name.c_str()) < 0) return name;
    }
}

// A copy of the sheet with everything on it, as a worksheet before or after
// a sheet of any open workbook; the copy becomes that workbook's active sheet.
void WorksheetCopy(MacroContext* c) {
    SheetCall call;
    if (!BeginSheet(c, 1, 3, kMoveNames, &call)) return;
    const bool before = !IsMissingArg(call.args[1]), after = !IsMissingArg(call.args[2]);
    if (before && after) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    if (!before && !after) {
        PushBoolean(c, MacroTypeBoolean, 1);
        return;
    }
    RangeTarget target;
    if (!SheetArgOf(c, call.args[before ? 1 : 2], &target, ErrTypeMismatch)) return;
    // Checked before the insertion, so that a source without a cell grid does not leave an empty
    // new sheet behind.
    if (SheetGridOf(call.t.sheet) == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    const i32 position = target.sheetIndex + (after ? 1 : 0);
    // The name is settled before the insertion because it is also the key by which the new sheet
    // is found afterwards. The requested position may no longer be right once the insertion events
    // have run.
    const std::u16string name = CopySheetName(target.bookIndex, call.t.sheet->name);
    const i32 made = InsertSheet(target.bookIndex, position, name.c_str(), SheetWorksheet, 0, 1);
    // The events of the insertion may have moved, renamed or deleted either
    // sheet, or closed either workbook: both are looked for again.
    const i32 into = WorkbookIndexOf(target.book);
    if (made && into >= 0) DropUndoRecordsOfSheetList(into);
    const i32 at = into >= 0 ? FindSheetByName(into, name.c_str()) : -1;
    if (!made || at < 0) {
        // Two failures end here: the sheet was never inserted, or it was inserted but can no
        // longer be found under its name.
        RaiseError(c, made ? ErrObjectGone : ErrObjectDefined);
        return;
    }
    // The source's position can be out of date even without an event handler. Copying sheet 2
    // before sheet 0 of the same workbook pushes the source to position 3, and CopySheetContent
    // works by position.
    if (!ResolveLiveSheet(c, call.self, &call.t)) return;
    if (!CopySheetContent({call.t.bookIndex, call.t.sheetIndex, into, at})) {
        RaiseError(c, ErrOutOfMemory);
        return;
    }
    // The copied content can lie anywhere on the new sheet, so the whole sheet is handed to the
    // recalculation as the changed range.
    Area whole;
    SetWholeSheet(&whole);
    RecalcAfterRangeChange(into, at, &whole);
    MarkWorkbookChanged(target.book);
    Host.InvalidateSheetTabs();
    Host.RefreshMainWindow();
    PushBoolean(c, MacroTypeBoolean, 1);
}

// The clipboard pasted into this sheet at the destination's area (whatever
// sheet the range names) or at the sheet's selection.
void WorksheetPaste(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Destination", u"Link"};
    SheetCall call;
    if (!BeginSheet(c, 1, 3, names, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    if (g == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    // Works on a copy of the selection, because the area goes to PasteClipboard by address and may
    // be replaced by the destination below.
    Area at = g->selection;
    if (!IsMissingArg(call.args[1])) {
        RangeTarget dest;
        if (!ResolveRangeArgLive(c, call.args[1], &dest)) return;
        at = dest.area;
    }
    PasteRequest request;
    request.select = 0;
    PasteClipboard(call.t.bookIndex, call.t.sheetIndex, &at, &request);
    PushBoolean(c, MacroTypeBoolean, 1);
}

// The argument names of Range, Cells, Rows and Columns.
const char16_t* const kRangeMemberNames[4][3] = {{nullptr, u"Cell1", u"Cell2"},
                                                 {nullptr, u"RowIndex", u"ColumnIndex"},
                                                 {nullptr, u"Index", nullptr},
                                                 {nullptr, u"Index", nullptr}};

// One body for Range, Cells, Rows and Columns, told apart by which (0 to 3), which also picks the
// row of argument names. Range needs at least Cell1, hence a minimum of 2; the others may come
// with the object alone. The helpers are named after the active sheet but receive t, so they work
// on the sheet the macro addressed.
void WorksheetRangeMember(MacroContext* c, i32 which) {
    MacroToken a[3];
    if (!FetchMacroArgs(c, which == 0 ? 2 : 1, 3, kRangeMemberNames[which], a) || c->pendingError != 0) return;
    RangeTarget t;
    if (!ResolveLiveSheet(c, ObjectOf(c, a[0]), &t)) return;
    // Range, Cells, Rows and Columns have no meaning without a cell grid, so a sheet that has none
    // raises a type mismatch.
    if (SheetGridOf(t.sheet) == nullptr) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    switch (which) {
        case 0: RangeOfActiveSheet(c, a[1], a[2], t); break;
        case 1: CellsOfActiveSheet(c, a[1], a[2], t); break;
        case 2: LinesOfActiveSheet(c, a[1], 0, t); break;
        default: LinesOfActiveSheet(c, a[1], 1, t); break;
    }
}
void WorksheetRange(MacroContext* c) { WorksheetRangeMember(c, 0); }
void WorksheetCells(MacroContext* c) { WorksheetRangeMember(c, 1); }
void WorksheetRows(MacroContext* c) { WorksheetRangeMember(c, 2); }
void WorksheetColumns(MacroContext* c) { WorksheetRangeMember(c, 3); }

void WorksheetUsedRange(MacroContext* c) {
    SheetCall call;
    if (!BeginSheet(c, 1, 1, nullptr, &call)) return;
    const SheetGrid* g = SheetGridOf(call.t.sheet);
    Area used{0, 0, 0, 0};
    // A sheet with no grid or no cells keeps the preset area of zeros, so UsedRange of an empty
    // sheet is cell A1 and not an error.
    if (g != nullptr && g->cells.count > 0) GetUsedRange(g, &used);
    // An area that does not fit the sheet falls back to A1 too, so the range pushed below lies
    // inside the sheet.
    if (!IsAreaInSheet(used)) used = Area{0, 0, 0, 0};
    PushRange(c, MacroClassRange, MacroClassRange, call.t.book, call.t.sheet, &used);
}

void WorksheetNames(MacroContext* c) {
    SheetCall call;
    if (!BeginSheet(c, 1, 2, UnnamedArgs, &call)) return;
    ItemList list{};
    for (i32 i = 0; i < call.t.book->names.count; ++i) {
        DefinedName* n = call.t.book->names.data[i];
        // A name's scope is stored one-based: scope 1 belongs to the sheet at position 0, and 0 is
        // left for names of the whole workbook, which are not listed here. Names without tokens
        // are skipped because NameDelete leaves a deleted name in the table with an empty formula.
        if (n->scope == call.t.sheetIndex + 1 && n->formula.tokenBytes > 0)
            GrowArrayAppend(&list, static_cast<void*>(n));
    }
    // Without an index the whole collection is the result. TakeItems hands the collected array
    // over to the pushed collection, so this path does not release the list.
    if (IsMissingArg(call.args[1])) {
        i32 count = 0;
        void** items = TakeItems(&list, &count);
        PushNames(c, call.t.book, count, items);
        return;
    }
    // The selected position counts from 1, and 0 means no item was chosen. BuiltinNameToCode lets
    // a macro give a built-in name by its text although the workbook stores it as a code.
    const i32 n = SelectItemIndex(c, call.args[1], list.data, list.count, NameKey, BuiltinNameToCode);
    if (n > 0) PushName(c, MacroClassName, MacroClassName, call.t.book, static_cast<DefinedName*>(list.data[n - 1]));
    // Frees the array of pointers only; the names themselves belong to the workbook.
    GrowArrayRelease(&list);
}

// The legacy 16-bit password verifier of the BIFF8 and Office Open XML
// formats, over the password's bytes in the workbook's code page; 0 for no
// password.
u32 LegacyPasswordVerifier(i32 book, const char16_t* password) {
    // Protection stores this 0 for a sheet protected without a password, and Unprotect then
    // accepts whatever password it is given.
    if (password == nullptr || password[0] == 0) return 0;
    const char* bytes = WideToAnsi(book, password);
    // The length is in bytes of the code page, not characters, so a character that converts to two
    // bytes counts twice here and in the last step. A failed conversion gives 0, and the loop then
    // does not read bytes.
    const i32 n = bytes != nullptr ? i32(strlen(bytes)) : 0;
    u32 hash = 0;
    // Works from the last byte to the first. Each round rotates a 15-bit value left by one, bit 14
    // coming back as bit 0 (0x4000 becomes 1), and then mixes in the byte.
    for (i32 i = n - 1; i >= 0; --i) {
        hash = ((hash >> 14) & 1) | ((hash << 1) & 0x7FFF);
        hash ^= u8(bytes[i]);
    }
    // One more rotation follows the last byte. For the password "a" the loop leaves 0x61, the
    // rotation gives 0xC2, XOR with 0xCE4B gives 0xCE89, and XOR with the length 1 gives 0xCE88.
    hash = ((hash >> 14) & 1) | ((hash << 1) & 0x7FFF);
    return (hash ^ 0xCE4B ^ u32(n)) & 0xFFFF;
}

// Protect (protect 1) and Unprotect: only the password counts; a wrong
// password leaves the sheet protected without an error.
void Protection(MacroContext* c, i32 protect) {
    static const char16_t* const names[] = {nullptr,
                                            u"Password",
                                            u"DrawingObjects",
                                            u"Contents",
                                            u"Scenarios",
                                            u"UserInterfaceOnly",
                                            u"AllowFormattingCells",
                                            u"AllowFormattingColumns",
                                            u"AllowFormattingRows",
                                            u"AllowInsertingColumns",
                                            u"AllowInsertingRows",
                                            u"AllowInsertingHyperlinks",
                                            u"AllowDeletingColumns",
                                            u"AllowDeletingRows",
                                            u"AllowSorting",
                                            u"AllowFiltering",
                                            u"AllowUsingPivotTables"};
    // Seventeen tokens: the object and the sixteen named arguments of Protect. Unprotect fetches
    // at most two and uses the first two entries of the same table.
    MacroToken a[17];
    if (!FetchMacroArgs(c, protect ? 2 : 1, protect ? 17 : 2, names, a) || c->pendingError != 0) return;
    RangeTarget t;
    if (!ResolveLiveSheet(c, ObjectOf(c, a[0]), &t)) return;
    char16_t* password = nullptr;
    // A missing password stays null, which the verifier turns into 0.
    if (!IsMissingArg(a[1]) && !MacroValueToString(c, a[1], &password)) return;
    const u32 verifier = LegacyPasswordVerifier(t.bookIndex, password);
    FreeBlock(&password);
    Sheet* s = t.sheet;
    bool changed = false;
    // Protecting a sheet that is already protected changes nothing, so a second Protect cannot
    // replace the stored password. Unprotect needs either a stored verifier of 0 or an equal one,
    // and clears it so that the next Protect starts afresh.
    if (protect && !IsSheetProtected(s)) {
        s->protectionHash = verifier;
        SetSheetProtected(s, 1);
        changed = true;
    } else if (!protect && IsSheetProtected(s) && (s->protectionHash == 0 || s->protectionHash == verifier)) {
        SetSheetProtected(s, 0);
        s->protectionHash = 0;
        changed = true;
    }
    // The workbook is marked as changed only when the protection really switched. The object
    // selection is reset as well, and the window is redrawn only if this sheet is the one in
    // front.
    if (changed) {
        if (SheetGrid* g = SheetGridOf(s)) g->selectedObject = -1;
        MarkWorkbookChanged(t.book);
        Host.UpdateFormulaBar();
        if (t.book == ActiveBook() && t.book->activeSheet == t.sheetIndex) Host.RefreshMainWindow();
    }
    // True is pushed whether or not the protection changed. A macro that has to know whether its
    // password matched reads ProtectContents afterwards.
    PushBoolean(c, MacroTypeBoolean, 1);
}
void WorksheetProtect(MacroContext* c) { Protection(c, 1); }
void WorksheetUnprotect(MacroContext* c) { Protection(c, 0); }

// The sheet kinds (shared with chart sheets).
const char16_t* SheetNameGet(MacroContext* c, MacroVariable* p) {
    // The returned text still belongs to the sheet and is installed as a borrowed get, so the
    // reader must not free it.
    RangeTarget t;
    return ResolveLiveSheet(c, p, &t) ? t.sheet->name : nullptr;
}

// The rules for a new sheet name: 1 to 31 UTF-16 units, no leading "[" or apostrophe, none of the
// reserved characters, and no other sheet of the workbook with the same name.
i32 IsAcceptableSheetName(const Workbook* book, const Sheet* sheet, const char16_t* text) {
    const size_t n = text != nullptr ? wcslen(text) : 0;
    // The length is tested first, so that a null text, which counts as length 0, is refused before
    // its first character is read.
    if (n < 1 || n > 31 || text[0] == u'[' || text[0] == u'\'') return 0;
    for (size_t i = 0; i < n; ++i) {
        const char16_t ch = text[i];
        // 0xFF1A and 0xFF0A are the full-width colon and asterisk, refused like their ordinary
        // forms.
        if (ch == u':' || ch == 0xFF1A || ch == u'\\' || ch == u'/' || ch == u'?' || ch == u'*' || ch == 0xFF0A)
            return 0;
    }
    // Names are compared without regard to case. The sheet itself is left out, so "data" can be
    // renamed to "Data".
    for (i32 i = 0; i < book->sheets.count; ++i)
        if (book->sheets.data[i] != sheet && _wcsicmp(book->sheets.data[i]->name, text) == 0) return 0;
    return 1;
}

void SheetNameLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return;
    if (IsAcceptableSheetName(t.book, t.sheet, text)) {
        // This comparison does respect case: changing "data" to "Data" counts as a rename and
        // drops the undo records, while assigning the identical name keeps them.
        if (wcscmp(t.sheet->name, text) != 0) DropUndoRecordsOfSheetList(WorkbookIndexOf(t.book));
        SetSheetName(t.sheet, text);
        if (t.book == ActiveBook()) Host.InvalidateSheetTabs();
    }
}

i32 SheetVisibleGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return 0;
    // The stored state and the macro value differ: hidden 0 is read as -1 (visible), 1 as 0
    // (hidden) and other values as 2 (very hidden). SheetVisibleLet maps them back.
    return t.sheet->hidden == 0 ? -1 : t.sheet->hidden == 1 ? 0 : 2;
}

void SheetVisibleLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return;
    Workbook* b = t.book;
    if (value == -1) {
        // Showing a sheet that is already visible does not mark the workbook as changed.
        if (t.sheet->hidden != 0) {
            ShowSheet(t.sheet);
            MarkWorkbookChanged(b);
        }
    } else if (value == 0 || value == 2) {
        // A workbook always keeps one visible sheet.
        if (!HasOtherVisibleSheet(b, t.sheet)) return;
        t.sheet->hidden = value == 0 ? 1 : 2;
        MarkWorkbookChanged(b);
        // A hidden sheet cannot stay in front, so the nearest visible neighbour is activated, with
        // its events. The earlier check guarantees that another visible sheet exists at this
        // point.
        if (b == ActiveBook() && b->activeSheet == t.sheetIndex) {
            const i32 next = FindNeighbourVisibleSheet(t.bookIndex, t.sheetIndex);
            if (next >= 0) ActivateSheetWithEvents(b, t.bookIndex, next);
        }
    } else {
        // Values other than -1, 0 and 2 are ignored, without an error or a redraw.
        return;
    }
    if (b == ActiveBook()) Host.InvalidateSheetTabs();
}

double StandardHeightGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return 0;
    const SheetGrid* g = SheetGridOf(t.sheet);
    // Row heights are stored in twentieths of the unit macros use: 300 is read as 15. A sheet
    // without a grid reads as 0.
    return g != nullptr ? g->defaultRowHeight * 0.05 : 0;
}

void WorksheetStandardWidth(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushSheet(c, KindWorksheetStandardWidth, call.t.book, call.t.sheet);
}

double StandardWidthGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return 0;
    const SheetGrid* g = SheetGridOf(t.sheet);
    // Column widths are stored in 256ths of a character: 2304 is read as 9. The workbook is passed
    // along because a sheet without a width of its own takes the workbook's.
    return g != nullptr ? SheetDefaultColumnWidth(t.book, g) / 256.0 : 0;
}

// Every row of the sheet and its default row height take the height.
void StandardHeightLet(MacroContext* c, MacroVariable* p, double value) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t) || SheetGridOf(t.sheet) == nullptr) return;
    // Area lists first and last row, then first and last column, so this covers the whole sheet.
    // SetRangeRowHeight then treats the default height like a row height set on every row.
    t.area = Area{0, LastRow, 0, LastColumn};
    SetRangeRowHeight(c, t, value);
}

// The sheet's own default width; a width outside 0 to 255 characters is
// ignored.
void StandardWidthLet(MacroContext* c, MacroVariable* p, double value) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return;
    SheetGrid* g = SheetGridOf(t.sheet);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well.
    if (g == nullptr || !(value >= 0 && value <= 255)) return;
    // Rounds to the nearest 256th: 8.43 times 256 is 2158.08 and is stored as 2158. The flag for
    // using the workbook's width has to be cleared with it, since the sheet now has a width of its
    // own.
    g->ownDefaultColumnWidth = i32(std::lround(value * 256));
    ClearUseBookColumnWidth(g);
    MarkWorkbookChanged(t.book);
    if (IsActiveTarget(t)) Host.RefreshMainWindow();
}

// ---- Sheets and Worksheets ---------------------------------------------------------

struct CollectionCall {
    // Room for the collection itself and the four arguments of Sheets.Add. book and bookIndex keep
    // their empty values until LiveCollectionBook fills them.
    MacroToken args[5];
    MacroVariable* self = nullptr;
    Workbook* book = nullptr;
    i32 bookIndex = -1;
};

// Checks only that there is a collection object, not that its workbook is still open. Count needs
// no more than that; routines that use the workbook call LiveCollectionBook next.
i32 BeginCollection(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, CollectionCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    call->self = ObjectOf(c, call->args[0]);
    if (call->self == nullptr) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

// The workbook is looked up from the collection at the time of the call, so a collection kept
// after its workbook was closed raises an error here instead of using an old pointer.
i32 LiveCollectionBook(MacroContext* c, CollectionCall* call) {
    PayloadRecords p;
    ResolveCollection(call->self, &p, nullptr, nullptr);
    call->book = p.book;
    call->bookIndex = p.bookIndex;
    if (call->bookIndex >= 0 && call->book != nullptr) return 1;
    RaiseError(c, ErrObjectGone);
    return 0;
}

// Counts the items held by the collection variable, not the workbook's current sheets, so a
// collection kept by a macro does not notice sheets added later. NamesCount relies on the same
// counting.
void SheetsCount(MacroContext* c) {
    CollectionCall call;
    if (BeginCollection(c, 1, 1, nullptr, &call))
        PushLong(c, MacroTypeLong, MacroTypeLong, GetMacroItemCount(call.self));
}

void SheetsParent(MacroContext* c) {
    CollectionCall call;
    if (BeginCollection(c, 1, 1, nullptr, &call) && LiveCollectionBook(c, &call))
        PushWorkbook(c, MacroClassWorkbook, call.book);
}

// Whether a snapshot item is still a sheet of the workbook.
i32 SheetStillIn(const Workbook* book, const void* item) {
    // Compares pointers and does not read through item, which may point to a sheet that has been
    // deleted. A null book yields 0.
    for (i32 i = 0; book != nullptr && i < book->sheets.count; ++i)
        if (book->sheets.data[i] == item) return 1;
    return 0;
}

// The chosen position counts from 1, and 0 means there is nothing to push. Sheets.Item uses this
// path, where the collection variable itself still tells its workbook; SheetsItemRoutine has to
// search for it.
void PushSheetItem(MacroContext* c, MacroVariable* collection, MacroToken index) {
    PayloadRecords p;
    ResolveCollection(collection, &p, nullptr, nullptr);
    Workbook* book = p.book;
    const i32 bookIndex = p.bookIndex;
    void** items = GetMacroItems(collection);
    const i32 n = SelectItemIndex(c, index, items, GetMacroItemCount(collection), SheetKey);
    if (n == 0) return;
    // A snapshot outlives the sheets it lists: only a sheet still in its
    // workbook is handed out.
    if (bookIndex < 0 || !SheetStillIn(book, items[n - 1])) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushSheetObject(c, book, static_cast<Sheet*>(items[n - 1]));
}

const char16_t* const kItemNames[] = {nullptr, u"Index"};

void SheetsItem(MacroContext* c) {
    CollectionCall call;
    if (BeginCollection(c, 2, 2, kItemNames, &call)) PushSheetItem(c, call.self, call.args[1]);
}

// Parallel to the fetched tokens: 1 is Before, 2 is After, 3 is Count and 4 is Type.
const char16_t* const kAddNames[] = {nullptr, u"Before", u"After", u"Count", u"Type"};

void SheetsAdd(MacroContext* c) {
    CollectionCall call;
    if (!BeginCollection(c, 1, 5, kAddNames, &call) || !LiveCollectionBook(c, &call)) return;
    Workbook* b = call.book;
    const bool before = !IsMissingArg(call.args[1]), after = !IsMissingArg(call.args[2]);
    // Without Before and After, the new sheets go in at the active sheet's position, which is in
    // front of it.
    i32 position = b->activeSheet;
    if (before && after) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    if (before || after) {
        RangeTarget target;
        if (!SheetArgOf(c, call.args[before ? 1 : 2], &target, ErrObjectDefined)) return;
        if (target.book != b) {
            RaiseError(c, ErrObjectDefined);
            return;
        }
        position = target.sheetIndex + (after ? 1 : 0);
    }
    i32 count = 1, type = XlWorksheet;
    if (!IsMissingArg(call.args[3]) && !ArgInt(c, call.args[3], &count)) return;
    if (!IsMissingArg(call.args[4]) && !ArgInt(c, call.args[4], &type)) return;
    u32 sheetType = 0;
    // An unknown type leaves sheetType at 0, which the check below turns into an error. The macro
    // values 3 and 4 both ask for a macro sheet.
    switch (type) {
        case XlWorksheet: sheetType = SheetWorksheet; break;
        case XlChart: sheetType = SheetChart; break;
        case 3:
        case 4: sheetType = SheetMacro; break;
        default: break;
    }
    // Count and type are validated before the first insertion, so a bad argument does not leave
    // some of the sheets behind.
    if (count < 1 || count > 255 || sheetType == 0) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    // Each insertion can run event handlers that close the workbook or change its place among the
    // open ones. Its index is therefore looked up afresh in every round.
    for (i32 i = 0; i < count; ++i) {
        if (WorkbookIndexOf(b) < 0) {
            RaiseError(c, ErrObjectGone);
            return;
        }
        if (InsertSheet(WorkbookIndexOf(b), position, nullptr, sheetType, 0, 1))
            DropUndoRecordsOfSheetList(WorkbookIndexOf(b));
    }
    MarkWorkbookChanged(b);
    // Every round inserts at the same position, in front of the sheet made before. With position 2
    // and Count 3 the new sheets take 2, 3 and 4, and the result is the last one made, at 2.
    if (position < b->sheets.count) PushSheetObject(c, b, b->sheets.data[position]);
}

void SheetsItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    // The collection is the variable below the subscript: only its items
    // came along, so the workbook is found from the first of them.
    Workbook* book = nullptr;
    // Tries the open workbooks until one contains the first item. An empty collection does not
    // enter the loop, so items[0] is not read. If the first sheet has since been deleted no
    // workbook is found, and choosing an item raises the object-gone error.
    for (i32 i = 0; i < OpenWorkbooks.count && book == nullptr && count > 0; ++i)
        if (SheetStillIn(OpenWorkbooks.data[i], items[0])) book = OpenWorkbooks.data[i];
    const i32 n = SelectItemIndex(c, argument, items, count, SheetKey);
    if (n > 0) {
        if (book == nullptr || !SheetStillIn(book, items[n - 1]))
            RaiseError(c, ErrObjectGone);
        else
            PushSheetObject(c, book, static_cast<Sheet*>(items[n - 1]));
    }
    // The routine owns the items array and frees it whatever happened above. That is why the
    // branches do not return early.
    FreeBlock(&items);
}

// ---- Names and Name --------------------------------------------------------------------

void NamesCount(MacroContext* c) { SheetsCount(c); }

// The counterpart of SheetStillIn for names, again by pointer alone. Whether the name still has a
// formula is not considered here.
i32 NameStillIn(const Workbook* book, const void* item) {
    for (i32 i = 0; book != nullptr && i < book->names.count; ++i)
        if (book->names.data[i] == item) return 1;
    return 0;
}

void NamesItem(MacroContext* c) {
    static const char16_t* const names[] = {nullptr, u"Index", u"IndexLocal", u"RefersTo"};
    CollectionCall call;
    if (!BeginCollection(c, 1, 4, names, &call) || !LiveCollectionBook(c, &call)) return;
    // Index may be left out as far as the fetch is concerned, so its absence is caught here as a
    // type mismatch.
    if (IsMissingArg(call.args[1])) {
        RaiseError(c, ErrTypeMismatch);
        return;
    }
    void** items = GetMacroItems(call.self);
    const i32 n = SelectItemIndex(c, call.args[1], items, GetMacroItemCount(call.self), NameKey, BuiltinNameToCode);
    if (n == 0) return;
    if (!NameStillIn(call.book, items[n - 1])) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    PushName(c, MacroClassName, MacroClassName, call.book, static_cast<DefinedName*>(items[n - 1]));
}

// Works like SheetsItemRoutine: the workbook is recognised by the first name in the list, and the
// array is freed at the end on every path.
void NamesItemRoutine(MacroContext* c, void** items, i32 count, MacroToken argument) {
    Workbook* book = nullptr;
    for (i32 i = 0; i < OpenWorkbooks.count && book == nullptr && count > 0; ++i)
        if (NameStillIn(OpenWorkbooks.data[i], items[0])) book = OpenWorkbooks.data[i];
    const i32 n = SelectItemIndex(c, argument, items, count, NameKey, BuiltinNameToCode);
    if (n > 0) {
        if (book == nullptr || !NameStillIn(book, items[n - 1]))
            RaiseError(c, ErrObjectGone);
        else
            PushName(c, MacroClassName, MacroClassName, book, static_cast<DefinedName*>(items[n - 1]));
    }
    FreeBlock(&items);
}

// A defined name's text: a name character first, then name characters,
// digits, "." or "?", and nothing that reads as a cell reference.
i32 IsValidNameText(const char16_t* text, i32 length) {
    // A backslash is allowed only in first place. A length of 0 or less is refused before the text
    // is read; NamesAdd depends on this, passing a negative length for a prefix that names the
    // wrong sheet.
    if (length <= 0 || (!IsNameStartChar(text[0]) && text[0] != u'\\')) return 0;
    for (i32 i = 1; i < length; ++i) {
        const char16_t ch = text[i];
        if (!IsNameStartChar(ch) && !(ch >= u'0' && ch <= u'9') && ch != u'.' && ch != u'?') return 0;
    }
    // "A1" passes the character tests and fails here, since a formula could not tell such a name
    // from the cell.
    return !LooksLikeCellReference(text, length);
}

// The tokens of a name's text read as cell input at the site: a formula
// compiled, a text that is no formula a constant.  0 (and no tokens) for a
// formula that does not compile, which comes back from the syntax check as
// text starting with "=", or when memory runs out.
i32 NameTokensOfText(const FormulaSite& site, const char16_t* text, TokenArray* tokens) {
    // tokens must come in empty: a text starting with "=" that is not recognised as a formula
    // fills nothing, and the result is judged only by whether tokens are there at the end.
    const char16_t* input = text != nullptr ? text : u"";
    double number = 0;
    u32 boolean = 0, error = 0;
    const i32 kind = ParseCellInput(site, input, {.number = &number, .boolean = &boolean, .errorCode = &error});
    if (kind == CellInputFormula) {
        CompileFormula(site, input, 'R', tokens);
    } else if (input[0] != u'=') {
        // Input that is no formula is stored as a constant of the kind it was read as: 5 becomes a
        // number, and plain text such as abc a string.
        CellValue v{};
        if (kind == CellInputNumber)
            SetNumber(&v, number);
        else if (kind == CellInputBoolean)
            SetBoolean(&v, boolean);
        else if (kind == CellInputError)
            SetError(&v, error);
        else
            SetString(&v, input);
        const EvalContext ctx{site.book, site.sheet, 0, 0, 0};
        // Clearing the array on failure makes the test below report 0, so half-built tokens do not
        // count as success.
        if (!TokensFromValue(site.book, &v, &ctx, 0, tokens)) InitTokenArray(tokens);
        ClearValue(&v);
    }
    if (tokens->tokenBytes > 0) return 1;
    InitTokenArray(tokens);
    return 0;
}

const char16_t* const kNamesAddNames[] = {nullptr,          u"Name",          u"RefersTo",     u"Visible",
                                          u"MacroType",     u"ShortcutKey",   u"Category",     u"NameLocal",
                                          u"RefersToLocal", u"CategoryLocal", u"RefersToR1C1", u"RefersToR1C1Local"};

void NamesAdd(MacroContext* c) {
    // The twelve tokens do not fit CollectionCall::args, so they have an array of their own, and
    // call serves only to find the workbook.
    MacroToken a[12];
    if (!FetchMacroArgs(c, 1, 12, kNamesAddNames, a) || c->pendingError != 0) return;
    CollectionCall call;
    call.self = ObjectOf(c, a[0]);
    if (call.self == nullptr || !LiveCollectionBook(c, &call)) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    Workbook* b = call.book;
    char16_t* name = nullptr;
    if (!IsMissingArg(a[1]) && !MacroValueToString(c, a[1], &name)) return;
    // Trim, and take a prefix naming the active sheet as the name's scope.
    const char16_t* text = name != nullptr ? name : u"";
    while (*text == u' ') ++text;
    // Trimming moves text and length without altering the string. text points into name, so name
    // may be freed only after nameText has been copied.
    i32 length = i32(wcslen(text));
    while (length > 0 && text[length - 1] == u' ') --length;
    // Scope here is the zero-based sheet position, with -1 for the whole workbook, while
    // DefinedName::scope is one higher.
    i32 scope = -1;
    const Sheet* active = ActiveSheetOf(b);
    // Looks for the first "!". With the active sheet called Data, "Data!Rate" stops at i = 4, text
    // moves on by 5 and length drops from 9 to 4, leaving "Rate". Surrounding apostrophes are
    // removed from the sheet name before the comparison.
    for (i32 i = 0; i < length; ++i) {
        if (text[i] != u'!') continue;
        std::u16string sheetName(text, size_t(i));
        if (sheetName.size() >= 2 && sheetName.front() == u'\'' && sheetName.back() == u'\'')
            sheetName = sheetName.substr(1, sheetName.size() - 2);
        // A prefix naming another sheet sets length to -1, which the name check below refuses. The
        // sheet name is compared without regard to case.
        if (active == nullptr || _wcsicmp(sheetName.c_str(), active->name) != 0) length = -1;
        scope = b->activeSheet;
        text += i + 1;
        if (length >= 0) length -= i + 1;
        break;
    }
    if (!IsValidNameText(text, length)) {
        FreeBlock(&name);
        RaiseError(c, ErrInvalidCall);
        return;
    }
    const std::u16string nameText(text, size_t(length));
    FreeBlock(&name);
    TokenArray tokens{};
    // A numeric value is turned into tokens directly, without a detour through text. Zero with no
    // pending error means the value was not handled as a number and has to be read as text.
    if (!IsMissingArg(a[2]) && !MacroNumberTokens(c, a[2], &tokens)) {
        if (c->pendingError != 0) return;
        char16_t* refersTo = nullptr;
        if (!MacroValueToString(c, a[2], &refersTo)) return;
        const FormulaSite site{CurrentLanguage, call.bookIndex, b->activeSheet, 0, 0, 1};
        const i32 ok = NameTokensOfText(site, refersTo, &tokens);
        // The message box is shown only for text that looks like a formula. Other failures just
        // raise the error, which follows in both cases.
        if (!ok && refersTo != nullptr && refersTo[0] == u'=')
            ShowAppMessage(FormulaSyntaxErrorText, MB_OK | MB_ICONEXCLAMATION);
        FreeBlock(&refersTo);
        if (!ok) {
            InitTokenArray(&tokens);
            RaiseError(c, ErrInvalidCall);
            return;
        }
    }
    // A call without RefersTo passes no tokens at all. The local array is cleared straight
    // afterwards, before the result is checked, so the failing path releases it too.
    const i32 index = DefineName(call.bookIndex, b->activeSheet, nameText.c_str(),
                                 tokens.tokenBytes > 0 ? &tokens : nullptr, {.scope = scope});
    InitTokenArray(&tokens);
    if (index < 0 || index >= b->names.count) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    MarkWorkbookChanged(b);
    PushName(c, MacroClassName, MacroClassName, b, b->names.data[index]);
}

// The resolved form of a Name object. bookIndex and nameIndex are kept beside the pointers because
// marking a name as changed works by index.
struct NameCall {
    MacroToken args[2];
    MacroVariable* self = nullptr;
    Workbook* book = nullptr;
    i32 bookIndex = -1;
    DefinedName* name = nullptr;
    i32 nameIndex = -1;
};

// The gate for all reading and writing of names: members come through BeginName, the get and let
// routines directly. A null variable, a closed workbook and a missing name all raise the same
// object-gone error.
i32 ResolveLiveName(MacroContext* c, const MacroVariable* v, NameCall* call) {
    if (v != nullptr) ResolveName(v, &call->book, &call->bookIndex, &call->name, &call->nameIndex);
    if (v == nullptr || call->bookIndex < 0 || call->name == nullptr || call->nameIndex < 0) {
        RaiseError(c, ErrObjectGone);
        return 0;
    }
    return 1;
}

i32 BeginName(MacroContext* c, NameCall* call) {
    if (!FetchObjectOnly(c, call->args)) return 0;
    call->self = ObjectOf(c, call->args[0]);
    return ResolveLiveName(c, call->self, call);
}

// Pushes a variable of the given property kind that carries the workbook and name. The text, flag
// or key is read later by the get routine installed for that kind.
void PushNameKind(MacroContext* c, MacroToken kind) {
    NameCall call;
    if (BeginName(c, &call)) PushName(c, kind, kind, call.book, call.name);
}
void NameName(MacroContext* c) { PushNameKind(c, KindNameName); }
void NameRefersTo(MacroContext* c) { PushNameKind(c, KindNameRefersTo); }
void NameRefersToR1C1(MacroContext* c) { PushNameKind(c, KindNameRefersToR1C1); }
void NameRefersToLocal(MacroContext* c) { PushNameKind(c, KindNameRefersToLocal); }
void NameRefersToR1C1Local(MacroContext* c) { PushNameKind(c, KindNameRefersToR1C1Local); }
void NameShortcutKey(MacroContext* c) { PushNameKind(c, KindNameShortcutKey); }
void NameValue(MacroContext* c) { PushNameKind(c, KindNameValue); }
void NameVisible(MacroContext* c) { PushNameKind(c, KindNameVisible); }

void NameParent(MacroContext* c) {
    NameCall call;
    if (!BeginName(c, &call)) return;
    // Scope is one-based here: 2 means the sheet at position 1. A scope of 0, or one beyond the
    // sheet count, makes the workbook the parent.
    const i32 scope = call.name->scope;
    if (scope > 0 && scope <= call.book->sheets.count)
        PushSheetObject(c, call.book, call.book->sheets.data[scope - 1]);
    else
        PushWorkbook(c, MacroClassWorkbook, call.book);
}

void NameDelete(MacroContext* c) {
    NameCall call;
    if (!BeginName(c, &call)) return;
    // Only the formula is emptied; the entry stays in the workbook's list, so the indexes of the
    // other names do not shift. The empty formula is what marks a deleted name for WorksheetNames
    // and NameRefersToRange.
    InitTokenArray(&call.name->formula);
    MarkWorkbookChanged(call.book);
    MarkNameChanged(call.bookIndex, call.nameIndex);
    PushBoolean(c, MacroTypeBoolean, 1);
}

void NameRefersToRange(MacroContext* c) {
    NameCall call;
    if (!BeginName(c, &call)) return;
    if (call.name->formula.tokenBytes == 0) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    const i32 sheet = call.book->activeSheet;
    const EvalContext ctx{call.bookIndex, sheet, 0, 0, 0};
    CellValue v{};
    // The formula is evaluated with the workbook's active sheet as its context, so the range can
    // depend on which sheet is active.
    CheckEvalStackThenEvaluate(&call.name->formula, &v, &ctx);
    RangeTarget t;
    const i32 ok = ReferenceValueTarget(call.bookIndex, sheet, &v, &t);
    // The value is released as soon as the target has been taken from it, before the test, so both
    // outcomes free it. A name holding a constant such as 5 gives no reference and ends in the
    // error below.
    ClearValue(&v);
    if (!ok || !IsAreaInSheet(t.area)) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    PushRange(c, MacroClassRange, MacroClassRange, t.book, t.sheet, &t.area);
}

// The formula text of a Name reference, in a buffer the caller copies.
thread_local std::u16string NameTextBuffer;

// The result points into a buffer shared by all such calls on the thread and is overwritten by the
// next one, so it must be copied at once. Language 0 means English, and a1 chooses between A1 and
// R1C1 text. A name without a formula reads as empty text, a missing one as null.
const char16_t* NameFormulaText(MacroContext* c, MacroVariable* p, i32 language, i32 a1) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return nullptr;
    const TokenArray* f = &call.name->formula;
    if (f->tokenBytes == 0) return u"";
    NameTextBuffer =
        FormulaToText(f, {.language = language, .book = call.bookIndex, .flags = a1 ? u32(FormulaTextA1) : 0u});
    return NameTextBuffer.c_str();
}
const char16_t* NameRefersToGet(MacroContext* c, MacroVariable* p) { return NameFormulaText(c, p, 0, 1); }
const char16_t* NameRefersToLocalGet(MacroContext* c, MacroVariable* p) {
    return NameFormulaText(c, p, CurrentLanguage, 1);
}
const char16_t* NameRefersToR1C1Get(MacroContext* c, MacroVariable* p) { return NameFormulaText(c, p, 0, 0); }
const char16_t* NameRefersToR1C1LocalGet(MacroContext* c, MacroVariable* p) {
    return NameFormulaText(c, p, CurrentLanguage, 0);
}
const char16_t* NameValueGet(MacroContext* c, MacroVariable* p) { return NameFormulaText(c, p, CurrentLanguage, 1); }

// The tokens (taken over) become the name's formula.
void SetNameFormula(const NameCall& call, TokenArray* tokens) {
    // Done before the swap, while the tokens are still the caller's. Subtracting 1 turns the
    // stored scope into a sheet position: 1 becomes 0, and 0 becomes -1 for the whole workbook.
    RebindBareNames(call.bookIndex, tokens, i32(call.name->scope) - 1);
    // After the swap tokens holds the old formula, and the next line clears it. Callers are left
    // with an empty array and must not use it as the new formula.
    SwapTokenArrays(&call.name->formula, tokens);
    InitTokenArray(tokens);
    MarkWorkbookChanged(call.book);
    MarkNameChanged(call.bookIndex, call.nameIndex);
}

// The text compiled as cell input in the language and reference style (a
// text that is no formula becomes a constant, as Names.Add makes it); a
// text that does not compile keeps the name's formula and raises 1004.
void NameFormulaLet(MacroContext* c, MacroVariable* p, const char16_t* text, i32 language, i32 a1) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return;
    const FormulaSite site{language, call.bookIndex, call.book->activeSheet, 0, 0, a1};
    TokenArray tokens{};
    // The text is compiled into a separate array first, which is what leaves the existing formula
    // untouched when it fails.
    if (!NameTokensOfText(site, text, &tokens)) {
        InitTokenArray(&tokens);
        RaiseError(c, ErrObjectDefined);
        return;
    }
    SetNameFormula(call, &tokens);
}

// A number becomes the constant of its double, whatever the language and
// the reference style.
void NameNumberLet(MacroContext* c, MacroVariable* p, double number) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return;
    TokenArray tokens{};
    if (!NumberConstantTokens(number, &tokens)) return RaiseError(c, ErrOutOfMemory);
    SetNameFormula(call, &tokens);
}

// RefersTo and Value take English A1 text.
void NameRefersToLet(MacroContext* c, MacroVariable* p, const char16_t* text) { NameFormulaLet(c, p, text, 0, 1); }
void NameRefersToLocalLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    NameFormulaLet(c, p, text, CurrentLanguage, 1);
}
void NameRefersToR1C1Let(MacroContext* c, MacroVariable* p, const char16_t* text) {
    NameFormulaLet(c, p, text, 0, 0);
}
void NameRefersToR1C1LocalLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    NameFormulaLet(c, p, text, CurrentLanguage, 0);
}

// The one key character, or the empty text for a name without a key.
char16_t* NameShortcutKeyGet(MacroContext* c, MacroVariable* p) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return nullptr;
    // A shortcut of 0 makes the first unit the terminator, which yields the empty text. The copy
    // is a new string for the caller, because key lives on the stack.
    const char16_t key[2] = {char16_t(call.name->shortcut), 0};
    char16_t* copy = nullptr;
    SetWideString(&copy, key);
    return copy;
}

// The first character of the text becomes the key; an empty text keeps it.
void NameShortcutKeyLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call) || text == nullptr || text[0] == 0) return;
    call.name->shortcut = u16(text[0]);
    MarkWorkbookChanged(call.book);
}

// A built-in name shows its text in the interface language; a built-in
// text let stores the name's code.
char16_t* NameNameGet(MacroContext* c, MacroVariable* p) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return nullptr;
    StrBuf buffer{};
    char16_t* copy = nullptr;
    // The copy is made before the buffer is cleared, since the built-in text may lie in that
    // buffer.
    SetWideString(&copy, BuiltinNameText(call.name->name != nullptr ? call.name->name : u"", &buffer, CurrentLanguage));
    StrBufClear(&buffer, 1);
    return copy;
}

void NameNameLet(MacroContext* c, MacroVariable* p, const char16_t* text) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return;
    StrBuf buffer{};
    // ReplaceText has to run before the buffer is cleared, for the same reason as in NameNameGet.
    // The edit is then noted, because names are looked up by their text.
    ReplaceText(&call.name->name, BuiltinNameToCode(text != nullptr ? text : u"", &buffer));
    NoteDefinedNamesEdited();
    StrBufClear(&buffer, 1);
    MarkWorkbookChanged(call.book);
}

i32 NameVisibleGet(MacroContext* c, MacroVariable* p) {
    NameCall call;
    return ResolveLiveName(c, p, &call) ? IsDefinedNameVisible(call.name) != 0 : 0;
}

void NameVisibleLet(MacroContext* c, MacroVariable* p, i32 value) {
    NameCall call;
    if (!ResolveLiveName(c, p, &call)) return;
    // Macros set Visible while the name stores hidden, so the value is inverted: True, which is
    // -1, clears the flag and 0 sets it.
    SetDefinedNameHidden(call.name, !value);
    MarkWorkbookChanged(call.book);
}

// ---- Tab ----------------------------------------------------------------------------

void TabParent(MacroContext* c) {
    // A Tab variable resolves through the same BeginSheet as a worksheet, which makes its parent
    // simply the sheet found.
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushSheetObject(c, call.t.book, call.t.sheet);
}

void TabColor(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushTab(c, KindTabColor, call.t.book, call.t.sheet);
}

void TabColorIndex(MacroContext* c) {
    SheetCall call;
    if (BeginSheet(c, 1, 1, nullptr, &call)) PushTab(c, KindTabColorIndex, call.t.book, call.t.sheet);
}

constexpr i32 XlColorIndexNone = -4142;

i32 TabColorGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return 0;
    // An index outside the palette is read as entry 0, so the lookup below stays within the table.
    // A tab without a colour is stored as 0 too and therefore reads as that entry.
    const u32 index = t.sheet->tabColour < u32(PaletteSize) ? t.sheet->tabColour : 0;
    return i32(t.book->palette[index]);
}

void TabColorLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return;
    // Only the low 24 bits are the colour. The tab keeps an index to the nearest palette entry, so
    // reading Color back can give a slightly different value.
    t.sheet->tabColour = u32(PaletteNearestInTable(t.book, COLORREF(u32(value) & 0xFFFFFF)));
    MarkWorkbookChanged(t.book);
    if (t.book == ActiveBook()) Host.InvalidateSheetTabs();
}

i32 TabColorIndexGet(MacroContext* c, MacroVariable* p) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return 0;
    // Macro colour indexes start at 1 for stored entry 8: 8 reads as 1 and 63 as 56. The stored
    // value 0 means no colour.
    return t.sheet->tabColour == 0 ? XlColorIndexNone : i32(t.sheet->tabColour) - 7;
}

void TabColorIndexLet(MacroContext* c, MacroVariable* p, i32 value) {
    RangeTarget t;
    if (!ResolveLiveSheet(c, p, &t)) return;
    // The reverse of TabColorIndexGet: 3 is stored as 10. Values other than the none constant and
    // 1 to 56 leave the colour as it was.
    if (value == XlColorIndexNone)
        t.sheet->tabColour = 0;
    else if (value >= 1 && value <= 56)
        t.sheet->tabColour = u32(value + 7);
    MarkWorkbookChanged(t.book);
    if (t.book == ActiveBook()) Host.InvalidateSheetTabs();
}

// ---- Tables ----------------------------------------------------------------------------

// clang-format off
const MemberRow kWorksheetMembers[] = {
    {u"Activate", WorksheetActivate}, {u"Application", SheetApplication}, {u"Calculate", WorksheetCalculate},
    {u"Cells", WorksheetCells}, {u"CodeName", WorksheetCodeName}, {u"Columns", WorksheetColumns},
    {u"Creator", SheetCreator}, {u"Delete", WorksheetDelete}, {u"Index", WorksheetIndex}, {u"Move", WorksheetMove},
    {u"Name", WorksheetName}, {u"Names", WorksheetNames}, {u"Next", WorksheetNext}, {u"PageSetup", WorksheetPageSetup}, {u"Parent", WorksheetParent},
    {u"Previous", WorksheetPrevious}, {u"ProtectContents", WorksheetProtectContents},
    {u"ProtectDrawingObjects", WorksheetProtectContents}, {u"ProtectScenarios", WorksheetProtectContents},
    {u"Protect", WorksheetProtect}, {u"Unprotect", WorksheetUnprotect}, {u"Range", WorksheetRange}, {u"Rows", WorksheetRows}, {u"StandardHeight", WorksheetStandardHeight}, {u"Tab", WorksheetTab}, {u"Type", WorksheetType},
    {u"UsedRange", WorksheetUsedRange}, {u"Visible", WorksheetVisible},
    // Members whose commands this program does not have yet.
    {u"AutoFilter", WorksheetAutoFilter}, {u"AutoFilterMode", WorksheetAutoFilterMode}, {u"ChartObjects", WorksheetChartObjects}, {u"Comments", WorksheetComments},
    {u"Copy", WorksheetCopy}, {u"FilterMode", WorksheetFilterMode}, {u"Hyperlinks", WorksheetHyperlinks},
    {u"Paste", WorksheetPaste}, {u"Shapes", WorksheetShapes}, {u"ShowAllData", WorksheetShowAllData}, {u"Sort", WorksheetSort},
    {u"StandardWidth", WorksheetStandardWidth}, 
    {u"CheckSpelling", nullptr}, {u"CircleInvalid", nullptr}, {u"CircularReference", nullptr},
    {u"ClearArrows", nullptr}, {u"ClearCircles", nullptr}, {u"CommentsThreaded", nullptr},
    {u"ConsolidationFunction", nullptr}, {u"ConsolidationOptions", nullptr}, {u"ConsolidationSources", nullptr},
    {u"CustomProperties", nullptr}, {u"DisplayPageBreaks", nullptr}, {u"DisplayRightToLeft", nullptr},
    {u"EnableAutoFilter", nullptr}, {u"EnableCalculation", nullptr}, {u"EnableFormatConditionsCalculation", nullptr},
    {u"EnableOutlining", nullptr}, {u"EnablePivotTable", nullptr}, {u"EnableSelection", nullptr},
    {u"Evaluate", nullptr}, {u"ExportAsFixedFormat", nullptr}, {u"HPageBreaks", nullptr}, {u"ListObjects", nullptr},
    {u"MailEnvelope", nullptr}, {u"OLEObjects", nullptr}, {u"Outline", nullptr}, {u"PasteSpecial", nullptr},
    {u"PivotTables", nullptr}, {u"PivotTableWizard", nullptr}, {u"PrintedCommentPages", nullptr},
    {u"PrintOut", nullptr}, {u"PrintPreview", nullptr}, {u"Protection", nullptr}, {u"ProtectionMode", nullptr},
    {u"QueryTables", nullptr}, {u"ResetAllPageBreaks", nullptr}, {u"SaveAs", nullptr}, {u"Scenarios", nullptr},
    {u"ScrollArea", nullptr}, {u"Select", nullptr}, {u"SetBackgroundPicture", nullptr}, {u"ShowDataForm", nullptr},
    {u"TransitionExpEval", nullptr}, {u"TransitionFormEntry", nullptr}, {u"VPageBreaks", nullptr},
    {u"XmlDataQuery", nullptr}, {u"XmlMapQuery", nullptr},
};

// An entry with a null routine lists the member's name without a command behind it.
const MemberRow kTabMembers[] = {
    {u"Application", SheetApplication}, {u"Color", TabColor}, {u"ColorIndex", TabColorIndex},
    {u"Creator", SheetCreator}, {u"Parent", TabParent}, {u"ThemeColor", nullptr}, {u"TintAndShade", nullptr},
};

// Installed for both Sheets and Worksheets, so the two classes offer the same members.
const MemberRow kSheetsMembers[] = {
    {u"Add", SheetsAdd}, {u"Application", SheetApplication}, {u"Count", SheetsCount}, {u"Creator", SheetCreator},
    {u"Item", SheetsItem}, {u"Parent", SheetsParent},
    {u"Add2", nullptr}, {u"Copy", nullptr}, {u"Delete", nullptr}, {u"FillAcrossSheets", nullptr},
    {u"HPageBreaks", nullptr}, {u"Move", nullptr}, {u"PrintOut", nullptr}, {u"PrintPreview", nullptr},
    {u"Select", nullptr}, {u"Visible", nullptr}, {u"VPageBreaks", nullptr},
};

// Parent is borrowed from the sheet collections: it needs only the collection's workbook, which a
// Names variable carries as well.
const MemberRow kNamesMembers[] = {
    {u"Add", NamesAdd}, {u"Application", SheetApplication}, {u"Count", NamesCount}, {u"Creator", SheetCreator},
    {u"Item", NamesItem}, {u"Parent", SheetsParent},
};

const MemberRow kNameMembers[] = {
    {u"Application", SheetApplication}, {u"Creator", SheetCreator}, {u"Delete", NameDelete}, {u"Name", NameName},
    {u"Parent", NameParent}, {u"RefersTo", NameRefersTo}, {u"RefersToR1C1", NameRefersToR1C1},
    {u"RefersToRange", NameRefersToRange}, {u"Value", NameValue}, {u"Visible", NameVisible},
    {u"RefersToLocal", NameRefersToLocal}, {u"RefersToR1C1Local", NameRefersToR1C1Local},
    {u"ShortcutKey", NameShortcutKey},
    {u"Category", nullptr}, {u"CategoryLocal", nullptr}, {u"Comment", nullptr}, {u"Index", nullptr},
    {u"MacroType", nullptr}, {u"NameLocal", nullptr}, {u"ValidWorkbookParameter", nullptr},
    {u"WorkbookParameter", nullptr},
};
// clang-format on

MemberIndex WorksheetIndexTable, SheetsIndexTable, NamesIndexTable, NameIndexTable, TabIndexTable;

// The model stores plain function pointers that receive a context and a word, so each class needs
// a small function that supplies its own index table.
void WorksheetMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, WorksheetIndexTable, word); }
void SheetsMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, SheetsIndexTable, word); }
void NamesMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, NamesIndexTable, word); }
void NameMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, NameIndexTable, word); }
void TabMembers(MacroContext* c, MacroToken word) { RunMemberOf(c, TabIndexTable, word); }

} // namespace

// Connects the classes of this part to the model. Members are reached by class slot, subscripts by
// item slot, and property values by the slot of their kind. A new assignable property needs its
// member row, a kind, and both a get and a let here.
void InstallSheetClasses(MacroObjectModel* model) {
    // The indexes are built from the constant tables before the member functions that search them
    // are entered in the model.
    BuildMemberIndex(&WorksheetIndexTable, kWorksheetMembers);
    BuildMemberIndex(&SheetsIndexTable, kSheetsMembers);
    BuildMemberIndex(&NamesIndexTable, kNamesMembers);
    BuildMemberIndex(&NameIndexTable, kNameMembers);
    BuildMemberIndex(&TabIndexTable, kTabMembers);
    model->members[MemberSlotTab] = TabMembers;
    model->intGet[MacroPropertySlot(KindTabColor)] = TabColorGet;
    model->intLet[MacroPropertySlot(KindTabColor)] = TabColorLet;
    model->intGet[MacroPropertySlot(KindTabColorIndex)] = TabColorIndexGet;
    model->intLet[MacroPropertySlot(KindTabColorIndex)] = TabColorIndexLet;
    model->members[MemberSlotWorksheet] = WorksheetMembers;
    model->members[MemberSlotSheets] = SheetsMembers;
    model->members[MemberSlotWorksheets] = SheetsMembers;
    model->members[MemberSlotNames] = NamesMembers;
    model->members[MemberSlotName] = NameMembers;
    // Subscripting a collection directly goes to these routines, which receive a bare item array,
    // while the Item member goes through the member table.
    model->items[ItemSlotSheets] = SheetsItemRoutine;
    model->items[ItemSlotWorksheets] = SheetsItemRoutine;
    model->items[ItemSlotNames] = NamesItemRoutine;
    auto slot = [](MacroToken kind) { return MacroPropertySlot(kind); };
    // The slot chosen settles who owns the text: borrowedGet returns text that stays with the
    // sheet or the shared buffer, newTextGet a fresh copy. Moving a getter from one to the other
    // would free foreign memory or leak.
    model->borrowedGet[slot(KindSheetName)] = SheetNameGet;
    model->textLet[slot(KindSheetName)] = SheetNameLet;
    model->intGet[slot(KindSheetVisible)] = SheetVisibleGet;
    model->intLet[slot(KindSheetVisible)] = SheetVisibleLet;
    model->doubleGet[slot(KindWorksheetStandardHeight)] = StandardHeightGet;
    model->doubleLet[slot(KindWorksheetStandardHeight)] = StandardHeightLet;
    model->doubleGet[slot(KindWorksheetStandardWidth)] = StandardWidthGet;
    model->doubleLet[slot(KindWorksheetStandardWidth)] = StandardWidthLet;
    model->newTextGet[slot(KindNameName)] = NameNameGet;
    model->textLet[slot(KindNameName)] = NameNameLet;
    model->borrowedGet[slot(KindNameRefersTo)] = NameRefersToGet;
    model->textLet[slot(KindNameRefersTo)] = NameRefersToLet;
    model->borrowedGet[slot(KindNameRefersToR1C1)] = NameRefersToR1C1Get;
    model->textLet[slot(KindNameRefersToR1C1)] = NameRefersToR1C1Let;
    model->borrowedGet[slot(KindNameRefersToLocal)] = NameRefersToLocalGet;
    model->textLet[slot(KindNameRefersToLocal)] = NameRefersToLocalLet;
    model->borrowedGet[slot(KindNameRefersToR1C1Local)] = NameRefersToR1C1LocalGet;
    model->textLet[slot(KindNameRefersToR1C1Local)] = NameRefersToR1C1LocalLet;
    model->newTextGet[slot(KindNameShortcutKey)] = NameShortcutKeyGet;
    model->textLet[slot(KindNameShortcutKey)] = NameShortcutKeyLet;
    model->borrowedGet[slot(KindNameValue)] = NameValueGet;
    // Assigning Value does the same as assigning RefersTo, so the two share one let routine.
    model->textLet[slot(KindNameValue)] = NameRefersToLet;
    // A number assigned to one of these five properties goes to NameNumberLet and keeps its exact
    // double, instead of being written as text and read back in some language.
    for (MacroToken kind : {KindNameRefersTo, KindNameRefersToR1C1, KindNameRefersToLocal, KindNameRefersToR1C1Local,
                            KindNameValue})
        model->numberTextLet[slot(kind)] = NameNumberLet;
    model->intGet[slot(KindNameVisible)] = NameVisibleGet;
    model->intLet[slot(KindNameVisible)] = NameVisibleLet;
}
