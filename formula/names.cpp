/*
 * Evaluates defined names inside formulas and calls the functions that are reached through a name.
 * A name token is resolved to a sheet-level or workbook-level name, whose formula the engine then
 * evaluates for the calling cell. Names that stand for functions give a marker instead: a
 * reference list whose extern-sheet index tells the kind and whose area carries row numbers of a
 * table or a procedure's position. CallByName later takes such a value from slot 0 and runs the
 * procedure or the macro. Extern-sheet indexes have meaning in one workbook only, so references
 * that cross workbooks are re-indexed on the way.
 */
#include "formula/names.h"

#include "formula/catalogue.h"
#include "formula/lexer_builtinnames.h"
#include "foundation/locale.h"
#include "model/coercion.h"
#include "model/eventsink.h"
#include "model/externref.h"
#include "model/externsheets.h"
#include "model/formulaengine.h"
#include "model/formularecords.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

// Names are numbered from 1, and scope is 0 for the workbook or the sheet index plus 1. A
// workbook-level name gives way to a name of the same text on the sheet that has a formula; a
// sheet-level name without a formula gives way to the workbook-level one. The result may still
// lack a formula, which callers must check.
DefinedName* ResolveNameScope(const DefinedNameArray* names, u32 number, i32 sheet) {
    if (names == nullptr || number == 0 || number > u32(names->count)) return nullptr;
    DefinedName* n = names->data[number - 1];
    if (n->scope == 0) {
        DefinedName* local = FindDefinedName(names, sheet, n->name);
        // The lookup can return something other than a name of this sheet, so the scope is
        // compared as well: for sheet 2 it must be 3.
        if (local != nullptr && local != n && local->scope == sheet + 1 && local->formula.tokenBytes > 0) return local;
    } else if (n->formula.tokenBytes == 0) {
        DefinedName* global = FindDefinedName(names, -1, n->name);
        if (global != nullptr) return global;
    }
    return n;
}

// Rewrites the name numbers of tokens in place for a formula that now stands on the given sheet;
// returns 1 when at least one changed. The numbers keep their width, so token positions stay
// valid.
i32 RebindBareNames(i32 book, TokenArray* tokens, i32 sheet) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || tokens == nullptr) return 0;
    ByteBuf* b = &tokens->bytes;
    i32 changed = 0;
    for (i32 pos = 0, next = 0; pos < tokens->tokenBytes; pos = next) {
        const i32 last = TokenEnd(b, pos);
        // A token end before its start means the tokens cannot be walked further; going on could
        // loop without advancing.
        if (last < pos) break;
        next = last + 1;
        if (TokenBaseId(b->data[pos]) != tName || pos + 4 >= b->count) continue;
        const u32 number = TokGetU32(b, pos + 1);
        if (number == 0 || number > u32(wb->names.count)) continue;
        const DefinedName* n = wb->names.data[number - 1];
        // Workbook-level names and names of this very sheet already bind correctly. A name with
        // scope 1 used on sheet 2 goes on to be looked up again.
        if (n->scope == 0 || i64(n->scope) == i64(sheet) + 1 || n->name == nullptr) continue;
        // As the compiler binds the text typed on that sheet: a name of the
        // workbook, else one of the sheet, else a new workbook-level name
        // without a formula (which gives #NAME?).
        i32 at = DefinedNameArrayIndexOf(&wb->names, -1, n->name);
        if (at < 0 && sheet >= 0) at = DefinedNameArrayIndexOf(&wb->names, sheet, n->name);
        if (at < 0) {
            DefinedName* dn = NewDefinedName();
            // Once appended, the new name belongs to the workbook; until then it must be freed
            // here when a step fails.
            if (dn == nullptr || !SetWideString(&dn->name, n->name) || !DefinedNameArrayAppend(&wb->names, dn)) {
                if (dn != nullptr) FreeDefinedName(&dn);
                continue;
            }
            at = wb->names.count - 1;
        }
        // The array index becomes a name number again by adding 1.
        TokPutU32(b, pos + 1, u32(at + 1));
        changed = 1;
    }
    return changed;
}

// Relative references in a name are stored as offsets, so adding the calling cell's row and column
// gives the cells meant: offset 0,0 evaluated for row 4, column 2 points at that cell. Absolute
// parts stay as they are. The tokens are changed in place, so running this twice would shift them
// twice.
void RebaseNameReferences(TokenArray* t, i32 row, i32 column) {
    ByteBuf* b = &t->bytes;
    i32 pos = 0;
    auto moveRow = [&](i32 off, i32 colOff) {
        // Both relative flags sit in the high byte of the column word, which is why moving a row
        // needs the column's offset too.
        if (TokGetRelFlags(b, colOff + 1) & TokRelFlagRow) {
            u32 raw = TokGetU32(b, off);
            // The bits outside the row field are kept, and the sum is cut to the field, so an
            // offset stored as a large number wraps round to a cell above.
            TokPutU32(b, off, (raw & ~TokRowField) | (u32(TokGetRow(b, off) + row) & TokRowField));
        }
    };
    auto moveCol = [&](i32 colOff) {
        if (TokGetRelFlags(b, colOff + 1) & TokRelFlagColumn) {
            u32 raw = TokGetU16(b, colOff);
            TokPutU16(b, colOff, (raw & TokRelativeFlags) | (u32(TokGetCol(b, colOff) + column) & TokColumnField));
        }
    };
    while (pos < t->tokenBytes) {
        u8 base = TokenBaseId(b->data[pos]);
        switch (base) {
            case tRef:
                moveRow(pos + 1, pos + 5);
                moveCol(pos + 5);
                break;
            case tArea:
                // An area holds two 4-byte rows followed by two 2-byte column words; each corner
                // is paired with its own column word because one may be relative and the other
                // absolute.
                moveRow(pos + 1, pos + 9);
                moveRow(pos + 5, pos + 11);
                moveCol(pos + 9);
                moveCol(pos + 11);
                break;
            case tRef3d:
                // The 3-D forms carry a 2-byte sheet index after the token id, which shifts the
                // fields by two.
                moveRow(pos + 3, pos + 7);
                moveCol(pos + 7);
                break;
            case tArea3d:
                moveRow(pos + 3, pos + 11);
                moveRow(pos + 7, pos + 13);
                moveCol(pos + 11);
                moveCol(pos + 13);
                break;
            default: break;
        }
        i32 end = TokenEnd(b, pos);
        if (end < pos) break;
        pos = end + 1;
    }
}

// Converts a reference to what the token's class asks for. Reference class leaves it alone, and
// values that are not references pass unchanged.
static void ApplyNameClass(CellValue* v, u8 id, const EvalContext* ctx) {
    if (v->tag != ValArea && v->tag != ValRefList) return;
    if ((id & TokClassBits) == TokClassValue)
        DerefReferenceWithTail(v, ctx);
    else if ((id & TokClassBits) == TokClassArray)
        ReferenceToArrayWithTail(v, ctx);
}

// The marker of a newer function: a reference list on extern sheet -2 whose
// first row is the function's row among the newer descriptors.
static void PushNewerMarker(CellValue* v, const DefinedName* n) {
    i32 row = LookupNewerFunctionName(0, n->name);
    // The row in the name table is not the row among the descriptors; the function's id links the
    // two.
    i32 d = row >= 0 ? FindNewerFunctionById(NewerFunctionNames[0][row].id) : -1;
    if (d < 0) {
        SetErrName(v);
        return;
    }
    SetEmptyRefList(v, u32(-2));
    Area a{d, 0, 0, 0};
    // The tag is tested first because refs may be used only if the list was really set up.
    if (v->tag != ValRefList || !AreaArrayAppendCopy(&v->refs->areas, &a)) SetErrNA(v);
}

void EvalNameToken(CellValue* v, u32 number, u8 id, const EvalContext* ctx) {
    Workbook* wb = BookAt(ctx->workbook);
    DefinedName* n = wb != nullptr ? ResolveNameScope(&wb->names, number, ctx->sheet) : nullptr;
    if (n == nullptr || n->formula.tokenBytes == 0) {
        // Function procedures of the macro language are reached through
        // names without a formula: the marker names the module and the
        // procedure for the function token.
        i32 module = -1, procedure = -1;
        // The marker is made for reference class alone; in any other class a name without a
        // formula gives #NAME?.
        if (n != nullptr && (id & TokClassBits) == TokClassRef && IsMacroFunctionName(n)) {
            StrBuf buffer{};
            const char16_t* text = BuiltinNameText(n->name, &buffer, CurrentLanguage);
            i32 found = MacroEvents.FindFunctionProcedure(ctx->workbook, text, &module, &procedure);
            // text may point into the buffer, so it is released after the search and not before.
            StrBufClear(&buffer, 1);
            if (found) {
                SetEmptyRefList(v, u32(-3));
                // The module travels as firstRow and the procedure as lastRow; CallByName reads
                // them back from there.
                Area a{module, procedure, 0, 0};
                if (v->tag != ValRefList || !AreaArrayAppendCopy(&v->refs->areas, &a)) SetErrNA(v);
                return;
            }
        }
        SetErrName(v);
        return;
    }
    if ((id & TokClassBits) == TokClassRef && IsFutureFunctionName(n)) {
        PushNewerMarker(v, n);
        return;
    }
    // The name's formula is shared by every cell that uses it, so the shift to the calling cell is
    // made on a copy.
    TokenArray copy{};
    CopyTokenArray(&copy, &n->formula);
    // A shorter byte count shows that the copy failed, and evaluating it would run on incomplete
    // tokens.
    if (copy.bytes.count != n->formula.bytes.count) {
        InitTokenArray(&copy);
        SetErrNA(v);
        return;
    }
    RebaseNameReferences(&copy, ctx->row, ctx->column);
    Engine.EvaluateFormula(&copy, v, ctx);
    InitTokenArray(&copy);
    ApplyNameClass(v, id, ctx);
}

// Re-expresses a reference list of the target workbook in the context
// workbook.
static void MoveRefListToContext(CellValue* v, i32 target, const EvalContext* ctx) {
    if (v->tag != ValRefList || target == ctx->workbook) return;
    SheetSpan span{target, 0, 0, 0};
    i32 index = 0;
    // The index is first read in the target workbook's table, then the same book and sheets are
    // looked up in the context workbook's table. The areas need no change.
    if (!ResolveExternSheet(i32(v->refs->externSheet), &span)) {
        SetErrRef(v);
        return;
    }
    span.referringBook = ctx->workbook;
    if (!GetExternSheetForSpan(&span, &index)) {
        SetErrRef(v);
        return;
    }
    v->refs->externSheet = u32(index);
}

// externSheet counts from 0 and number from 1. The extern book's bookNumber decides how the name
// is found: in this workbook by number or by text, among the add-in functions, or in another
// workbook.
void EvalNameXToken(CellValue* v, u32 externSheet, u32 number, u8 id, const EvalContext* ctx) {
    Workbook* wb = BookAt(ctx->workbook);
    if (wb == nullptr || externSheet >= u32(wb->externSheets.count)) {
        SetErrName(v);
        return;
    }
    i32 ebi = wb->externSheets.data[externSheet]->book;
    if (ebi < 0 || ebi >= wb->externBooks.count) {
        SetErrName(v);
        return;
    }
    ExternBook* eb = wb->externBooks.data[ebi];
    // A number out of range leaves text null, which the cases below that use the text test for.
    const char16_t* text = number >= 1 && number <= u32(eb->names.count) ? eb->names.data[number - 1]->name : nullptr;
    switch (eb->bookNumber) {
        // Here the number counts in the workbook's own names, not in those of the extern book.
        case 1: {
            DefinedName* n = ResolveNameScope(&wb->names, number, ctx->sheet);
            if (n == nullptr || n->formula.tokenBytes == 0)
                SetErrName(v);
            else
                Engine.EvaluateFormula(&n->formula, v, ctx);
            return;
        }
        case 3: {
            DefinedName* n = text != nullptr ? FindDefinedName(&wb->names, ctx->sheet, text) : nullptr;
            // A name of the calling sheet wins if it has a formula; otherwise the workbook-level
            // name of the same text is taken.
            if (n == nullptr || n->scope != ctx->sheet + 1 || n->formula.tokenBytes == 0)
                n = text != nullptr ? FindDefinedName(&wb->names, -1, text) : nullptr;
            if (n == nullptr || n->formula.tokenBytes == 0)
                SetErrName(v);
            else
                Engine.EvaluateFormula(&n->formula, v, ctx);
            return;
        }
        case 2: {
            i32 row = text != nullptr ? FindAddinFunctionByName(CurrentLanguage, text) : -1;
            SetEmptyRefList(v, externSheet);
            // The marker keeps the token's own extern-sheet index and carries the add-in row as
            // its first row, -1 when the text is unknown.
            Area a{row, 0, 0, 0};
            if (v->tag != ValRefList || !AreaArrayAppendCopy(&v->refs->areas, &a)) SetErrNA(v);
            return;
        }
        case 0: {
            if (text == nullptr || eb->path == nullptr) {
                SetErrName(v);
                return;
            }
            i32 target = FindWorkbookByName(&OpenWorkbooks, EncodedPathFileName(eb->path));
            // A workbook that is not open yet is requested from the host, which supplies its index
            // in target.
            if (target < 0 && !Host.OpenExternalBook(ctx->workbook, eb->path, &target)) {
                SetErrName(v);
                return;
            }
            Workbook* tb = BookAt(target);
            if (tb == nullptr) {
                SetErrName(v);
                return;
            }
            // The scope is a position, counted from 1, in the sheet names recorded for the extern
            // book. It is turned into a sheet of the open workbook by name, since the order there
            // may differ.
            u32 scope = eb->names.data[number - 1]->word;
            DefinedName* n = nullptr;
            if (scope > 0 && scope <= u32(eb->sheetNames.count)) {
                i32 s = SheetArrayFindName(&tb->sheets, eb->sheetNames.data[scope - 1]);
                if (s >= 0) {
                    n = FindDefinedName(&tb->names, s, text);
                    if (n != nullptr && n->scope != s + 1) n = nullptr;
                }
            }
            if (n == nullptr) n = FindDefinedName(&tb->names, -1, text);
            if (n == nullptr || n->formula.tokenBytes == 0) {
                SetErrName(v);
                return;
            }
            // The formula's sheet and name indexes belong to the target workbook, so it must be
            // evaluated with that workbook in the context.
            EvalContext there{target, ctx->sheet, ctx->row, ctx->column, ctx->arrayFlag};
            Engine.EvaluateFormula(&n->formula, v, &there);
            // The resulting list is still indexed in the target workbook and would point at
            // unrelated sheets if it were returned as it is.
            MoveRefListToContext(v, target, ctx);
            return;
        }
        default: return;
    }
    (void)id;
}

namespace {

// The extern-sheet index, in the workbook `in`, of the span that the index
// `index` of the workbook `from` denotes; 0 when either step fails.
i32 ReexpressExternSheet(u32 index, i32 from, i32 in, u32* out) {
    SheetSpan span{};
    span.referringBook = from;
    if (!ResolveExternSheet(i32(index), &span)) return 0;
    // Changing only the referring workbook keeps the book and sheets just resolved, so the second
    // lookup finds the same sheets in the other table.
    span.referringBook = in;
    i32 there = 0;
    if (!GetExternSheetForSpan(&span, &there)) return 0;
    *out = u32(there);
    return 1;
}

// A reference list of one area on the sheets the span names, indexed in the
// span's referring workbook; an empty value when no index can be made.
void SetRefListOnSpan(CellValue* v, const SheetSpan* span, const Area* a) {
    i32 index = 0;
    ClearValue(v);
    if (!GetExternSheetForSpan(span, &index)) return;
    SetEmptyRefList(v, u32(index));
    if (v->tag == ValRefList && !AreaArrayAppendCopy(&v->refs->areas, a)) ClearValue(v);
}

// A function macro on a macro sheet, called by name from a formula: slot 0
// names the macro's first cell, the other slots are its arguments.
void CallMacroSheetFunction(CellValue* slots, i32 argc, CellValue* result, const EvalContext* ctx) {
    // The caller: the calling cell, or the array formula that covers it.
    Area caller{ctx->row, ctx->row, ctx->column, ctx->column};
    // In an array formula the caller is the whole array area, so the macro sees all of its cells.
    if (ctx->arrayFlag) {
        SheetGrid* g = SheetGridOf(SheetAt(ctx->workbook, ctx->sheet));
        ArrayFormula* af = g != nullptr ? ArrayFormulaArrayFindCell(&g->arrayFormulas, ctx->row, ctx->column) : nullptr;
        if (af != nullptr) caller = af->area;
    }
    SheetSpan here{ctx->workbook, ctx->workbook, ctx->sheet, ctx->sheet};
    CellValue callerRef{};
    SetRefListOnSpan(&callerRef, &here, &caller);

    i32 book = ctx->workbook, sheet = ctx->sheet, row = 0, column = 0;
    CellValue* target = &slots[0];
    if (target->tag == ValRefList) {
        SheetSpan span{};
        span.referringBook = ctx->workbook;
        // An empty list, an index that cannot be resolved or a span without a sheet gives no cell
        // to start at, hence #REF!.
        if (target->refs->areas.count == 0 || !ResolveExternSheet(i32(target->refs->externSheet), &span) ||
            span.firstSheet < 0) {
            SetErrRef(result);
            ClearValue(&callerRef);
            return;
        }
        book = span.book;
        sheet = span.firstSheet;
        Area a = *target->refs->areas.data[0];
        // Puts the corners in order, so that firstRow and firstColumn are the top left cell, where
        // the macro starts.
        NormalizeArea(&a);
        row = a.firstRow;
        column = a.firstColumn;
    } else if (target->tag == ValArea) {
        Area a = *target->area;
        NormalizeArea(&a);
        row = a.firstRow;
        column = a.firstColumn;
    } else {
        // An error in slot 0 is handed on as it is; another kind of value cannot name a macro and
        // gives #REF!.
        if (target->tag == ValError)
            CopyValue(result, target);
        else
            SetErrRef(result);
        ClearValue(&callerRef);
        return;
    }
    // The function macros of a workbook whose macros may not run (opened in
    // the background, or declined by the user) are not called.
    if (!WorkbookMacrosMayRun(BookAt(book))) {
        SetErrName(result);
        ClearValue(&callerRef);
        return;
    }
    // Reached after the permission check, so a workbook whose macros may not run gives #NAME? even
    // when the sheet is no macro sheet.
    if (!IsMacroSheet(SheetAt(book, sheet))) {
        SetErrRef(result);
        ClearValue(&callerRef);
        return;
    }
    // The arguments, with their references expressed in the macro's workbook.
    CellValueArray arguments{};
    for (i32 i = 1; i < argc; ++i) {
        CellValue* v = NewCellValue();
        if (v == nullptr || !CellValueArrayAppend(&arguments, v)) {
            FreeValue(&v);
            break;
        }
        CellValue* s = &slots[i];
        if (s->tag == ValArea) {
            // A plain area carries no sheet. It is tied to the calling sheet here and indexed in
            // the macro's workbook, because it would otherwise be read as cells of the macro
            // sheet.
            SheetSpan span{book, ctx->workbook, ctx->sheet, ctx->sheet};
            SetRefListOnSpan(v, &span, s->area);
        } else {
            // The value is moved and not copied, so the slot no longer holds its argument
            // afterwards.
            SwapValues(v, s);
            if (book != ctx->workbook && v->tag == ValRefList &&
                !ReexpressExternSheet(v->refs->externSheet, ctx->workbook, book, &v->refs->externSheet))
                SetErrRef(v);
        }
    }
    // callerRef was indexed in the calling workbook above; if it cannot be expressed in the
    // macro's workbook, the macro gets an empty caller.
    if (book != ctx->workbook && callerRef.tag == ValRefList &&
        !ReexpressExternSheet(callerRef.refs->externSheet, ctx->workbook, book, &callerRef.refs->externSheet))
        ClearValue(&callerRef);
    // A macro calling a function macro shows what it does; a worksheet
    // formula's call runs quietly.
    i32 runningQuiet = 0;
    // XlmMacroRunning fills runningQuiet, so it has to stand before the test of that variable. A
    // call from a macro sheet is still quiet when the running macro is quiet itself.
    i32 quiet = !(MacroEvents.XlmMacroRunning(&runningQuiet) && !runningQuiet &&
                  IsMacroSheet(SheetAt(ctx->workbook, ctx->sheet)));
    MacroEvents.RunXlmMacro({.at = {book, sheet, row, column},
                             .arguments = &arguments,
                             .argumentCount = arguments.count,
                             .argumentValue = &callerRef,
                             .quiet = quiet},
                            result);
    // The macro was given pointers to the arguments and to callerRef, so both are released after
    // it has returned.
    CellValueArrayClear(&arguments, 1);
    ClearValue(&callerRef);
}

} // namespace

// The order of the tests matters: an error in slot 0, such as #NAME? from an unknown name, is
// returned before anything else is looked at.
void CallByName(CellValue* slots, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc > 0 && slots[0].tag == ValError) {
        CopyValue(result, &slots[0]);
        return;
    }
    Sheet* s = SheetAt(ctx->workbook, ctx->sheet);
    // A formula on a macro sheet calls its function only while the macro is executing that cell;
    // at other times it shows FALSE and nothing runs.
    if (s != nullptr && IsMacroSheet(s) &&
        !MacroEvents.IsRunningMacroCell(ctx->workbook, ctx->sheet, ctx->row, ctx->column)) {
        SetFalse(result);
        return;
    }
    if (argc == 0) {
        SetErrName(result);
        return;
    }
    // Must be tested before the macro sheet call, which would try to resolve the marker -3 as a
    // real extern-sheet index.
    if (slots[0].tag == ValRefList && slots[0].refs->externSheet == u32(-3)) {
        // A function procedure of the macro language.
        const AreaArray* areas = &slots[0].refs->areas;
        if (areas->count > 0)
            MacroEvents.CallFunctionProcedure(slots, argc, result, ctx, areas->data[0]->firstRow,
                                              areas->data[0]->lastRow);
        return;
    }
    CallMacroSheetFunction(slots, argc, result, ctx);
}
