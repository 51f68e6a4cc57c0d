// Names and cells from values.
#include "functions/names.h"

#include "formula/compiler.h"
#include "formula/lexer_builtinnames.h"
#include "formula/names.h"
#include "formula/recalc.h"
#include "model/eventsink.h"
#include "foundation/locale.h"
#include "model/cell.h"
#include "model/cellinput.h"
#include "model/coercion.h"
#include "model/definedname.h"
#include "model/externsheets.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

constexpr i32 kNameTextLimit = 255;

// A text token of at most 255 units, never ending inside a surrogate pair.
// The text is a value, so it is written as it stands: a doubled quotation
// mark is two characters of the value, not an escaped one.
void AppendTextToken(ByteBuf* b, const char16_t* text) {
    i32 n = i32(wcslen(text));
    if (n > kNameTextLimit) {
        n = kNameTextLimit;
        if (text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    }
    ByteBufAppendByte(b, tStr);
    TokAppendU16(b, u32(n));
    for (i32 i = 0; i < n; ++i) TokAppendU16(b, text[i]);
}

void AppendAreaToken(ByteBuf* b, const Area* a, i32 externSheet) {
    const i32 one = a->firstRow == a->lastRow && a->firstColumn == a->lastColumn;
    if (externSheet >= 0) {
        ByteBufAppendByte(b, one ? tRef3d : tArea3d);
        TokAppendU16(b, u32(externSheet));
    } else {
        ByteBufAppendByte(b, one ? tRef : tArea);
    }
    if (one) {
        TokAppendU32(b, u32(a->firstRow));
        TokAppendU16(b, u32(a->firstColumn));
        return;
    }
    TokAppendU32(b, u32(a->firstRow));
    TokAppendU32(b, u32(a->lastRow));
    TokAppendU16(b, u32(a->firstColumn));
    TokAppendU16(b, u32(a->lastColumn));
}

void AppendArrayElementData(ByteBuf* extra, const CellValue* e) {
    switch (e->tag) {
        case ValNumber:
            ByteBufAppendByte(extra, 0);
            TokAppendDouble(extra, e->number);
            break;
        case ValBoolean:
            ByteBufAppendByte(extra, 2);
            ByteBufAppendByte(extra, e->boolean ? 1 : 0);
            break;
        case ValError:
            ByteBufAppendByte(extra, 4);
            ByteBufAppendByte(extra, u8(ErrorIndexToBiffCode(e->error)));
            TokAppendZeros(extra, 3);
            break;
        default: {
            // Text, and the empty element as the empty text: the block must
            // hold exactly rows x columns elements.
            const char16_t* t = e->tag == ValString ? e->text : u"";
            i32 n = i32(wcslen(t));
            if (n > 0xFFFF) n = 0xFFFF;
            ByteBufAppendByte(extra, 1);
            TokAppendU16(extra, u32(n));
            for (i32 i = 0; i < n; ++i) TokAppendU16(extra, t[i]);
            break;
        }
    }
}

// The value as an array (a copy converted); 0 when it does not convert.
i32 ValueAsArray(const CellValue* value, const EvalContext* ctx, CellValue* out) {
    CopyValue(out, value);
    CoerceValue(out, ValArray, ctx);
    return out->tag == ValArray;
}

// Stores a constant cell with the value and the format in force there.
void StoreConstant(i32 book, i32 sheet, SheetGrid* g, i32 row, i32 col, const CellValue* value) {
    Cell* scratch = NewCell();
    if (scratch == nullptr) return;
    scratch->row = row;
    scratch->column = u16(col);
    scratch->format = u32(GetCellFormatIndex(g, row, col));
    CopyValue(&scratch->value, value);
    Host.StoreCell(book, sheet, scratch, 0, 0);
    FreeCell(&scratch);
}

i32 IsXlmMacroRunning() {
    i32 quiet = 0;
    return MacroEvents.XlmMacroRunning(&quiet) && quiet;
}

// 1 pushed or no record wanted; 0 when memory ran out for it (nothing
// pushed): the name is then not changed.
i32 PushNameUndo(i32 book, i32 code, i32 index, const DefinedName* old) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || IsXlmMacroRunning()) return 1;
    UndoRecord* r = MakeSheetUndoRecord(book, wb->activeSheet, code);
    if (r == nullptr) return 0;
    r->nameIndex = index;
    if (old != nullptr) {
        r->nameFlags = old->flags;
        r->nameShortWord = old->shortcut;
        r->nameScope = old->scope;
        CopyTokenArray(&r->nameFormula, &old->formula);
        if (r->nameFormula.bytes.count != old->formula.bytes.count) {
            FreeUndoRecord(&r);
            return 0;
        }
    }
    return PushUndoRecord(r);
}

// Whether the formula refers to a cell of a macro sheet: a 3-D reference to
// one, or a plain reference in a name looked up on one.  Such a name stands
// for a command macro and keeps its shortcut key.
i32 RefersToMacroSheet(i32 book, i32 lookupSheet, const TokenArray* t) {
    const ByteBuf* b = &t->bytes;
    for (i32 pos = 0; pos < t->tokenBytes; pos = TokenEnd(b, pos) + 1) {
        const u8 id = TokenBaseId(b->data[pos]);
        if (id == tRef3d || id == tArea3d) {
            SheetSpan span{book, 0, 0, 0};
            if (ResolveExternSheet(i32(TokGetU16(b, pos + 1)), &span) && span.firstSheet == span.lastSheet &&
                IsMacroSheet(SheetAt(span.book, span.firstSheet)))
                return 1;
        } else if ((id == tRef || id == tArea) && IsMacroSheet(SheetAt(book, lookupSheet))) {
            return 1;
        }
    }
    return 0;
}

// The flags and key of a new or changed definition.
void SetNameFlags(DefinedName* n, i32 book, i32 lookupSheet, const TokenArray* t, u16 shortcut, i32 hidden) {
    const i32 command = RefersToMacroSheet(book, lookupSheet, t);
    n->flags = (command ? u32(NameCommand) : 0u) | (hidden ? u32(NameHidden) : 0u);
    n->shortcut = command ? shortcut : 0;
}

// Formulas that use the name show its new definition, and those typed
// before it existed find it.  A macro sheet's own name given another
// definition (SET.NAME as a macro runs) only marks the workbook changed:
// macro sheets are calculated when their macros run.
i32 NameChanged(Workbook* wb, i32 book, i32 index, i32 replaced) {
    wb->dirty = 1;
    const i32 scope = i32(wb->names.data[index]->scope);
    if (!replaced || scope == 0 || !IsMacroSheet(SheetAt(book, scope - 1))) MarkNameChanged(book, index);
    return index;
}

i32 HasFormula(const DefinedNameArray* names, i32 i) { return i >= 0 && names->data[i]->formula.bytes.count > 0; }

i32 DefineCodedName(Workbook* wb, i32 book, i32 lookupSheet, const char16_t* text, const TokenArray* tokens,
                    const NameOptions& options) {
    const u16 shortcut = options.shortcut;
    const i32 scope = options.scope, hidden = options.hidden;
    DefinedNameArray* names = &wb->names;
    i32 global = -1, local = -1;
    DefinedNameArrayFindBoth(names, text, lookupSheet, &global, &local);
    const i32 wantLocal = scope != -1;
    if (tokens == nullptr) {
        i32 found = -1;
        if (HasFormula(names, local))
            found = local;
        else if (!wantLocal && HasFormula(names, global))
            found = global;
        if (found < 0) return -2;
        DefinedName* n = names->data[found];
        if (!PushNameUndo(book, UndoNameFormula, found, n)) return -2;
        InitTokenArray(&n->formula);
        return NameChanged(wb, book, found, 0);
    }
    i32 reuse = -1;
    if (HasFormula(names, local))
        reuse = local;
    else if (!wantLocal && HasFormula(names, global))
        reuse = global;
    else if (wantLocal && local >= 0)
        reuse = local;
    else if (!wantLocal && global >= 0)
        reuse = global;
    if (reuse >= 0) {
        DefinedName* n = names->data[reuse];
        if (!PushNameUndo(book, UndoNameReplaced, reuse, n)) return -1;
        CopyTokenArray(&n->formula, tokens);
        RebindBareNames(book, &n->formula, i32(n->scope) - 1);
        SetNameFlags(n, book, lookupSheet, tokens, shortcut, hidden);
        return NameChanged(wb, book, reuse, 1);
    }
    DefinedName* n = NewDefinedName();
    if (n == nullptr) return -1;
    SetNameFlags(n, book, lookupSheet, tokens, shortcut, hidden);
    n->scope = scope + 1;
    CopyTokenArray(&n->formula, tokens);
    // The names its formula uses without a sheet are those seen from the
    // name's own scope, not from the sheet the definition was typed on.
    RebindBareNames(book, &n->formula, scope);
    if (!SetWideString(&n->name, text) || !DefinedNameArrayAppend(names, n)) {
        FreeDefinedName(&n);
        return -1;
    }
    if (!PushNameUndo(book, UndoNewName, names->count - 1, nullptr)) {
        DefinedName* gone = GrowArrayPop(names);
        FreeDefinedName(&gone);
        return -1;
    }
    return NameChanged(wb, book, names->count - 1, 0);
}

// The scope a built-in name that belongs to a sheet (a print area, print
// titles, a filter's database, criteria and extract ranges) takes when it is
// defined without a sheet: the sheet its reference is on, else the active
// sheet.  -1 for any other name: it belongs to the whole workbook.
i32 SheetOfBuiltinName(i32 book, i32 activeSheet, const char16_t* code, const TokenArray* tokens) {
    const i32 builtin = code[0] != 0 && code[1] == 0 ? i32(code[0]) - 1 : -1;
    switch (builtin) {
        case BuiltinExtract:
        case BuiltinDatabase:
        case BuiltinCriteria:
        case BuiltinPrintArea:
        case BuiltinPrintTitles: break;
        default: return -1;
    }
    SheetSpan span{};
    Area area{};
    if (tokens != nullptr && EvalTokensToReference({book, activeSheet, 0, 0}, tokens, &span, &area) &&
        (span.book == book || span.book < 0) && span.firstSheet == span.lastSheet && SheetAt(book, span.firstSheet))
        return span.firstSheet;
    // A formula compiled for its value (a macro's text) names its sheet in
    // its first 3-D reference.
    const ByteBuf* b = tokens != nullptr ? &tokens->bytes : nullptr;
    for (i32 pos = 0; b != nullptr && pos < tokens->tokenBytes; pos = TokenEnd(b, pos) + 1) {
        const u8 id = TokenBaseId(b->data[pos]);
        if (id != tRef3d && id != tArea3d) continue;
        SheetSpan named{book, 0, 0, 0};
        if (ResolveExternSheet(i32(TokGetU16(b, pos + 1)), &named) && named.book == book &&
            named.firstSheet == named.lastSheet && SheetAt(book, named.firstSheet))
            return named.firstSheet;
        break;
    }
    return activeSheet;
}

} // namespace

i32 DefineName(i32 book, i32 lookupSheet, const char16_t* text, const TokenArray* tokens, const NameOptions& options) {
    Workbook* wb = BookAt(book);
    if (wb == nullptr || text == nullptr) return tokens != nullptr ? -1 : -2;
    // A built-in name (Print_Area, Criteria ...) typed in the interface
    // language or in English is kept under its code, which is what the
    // print settings, the filters and the files look for.  A text already
    // in that form stays as it is.
    StrBuf coded{};
    text = BuiltinNameToCode(text, &coded);
    NameOptions placed = options;
    if (placed.scope < 0 && tokens != nullptr && tokens->tokenBytes > 0) {
        placed.scope = SheetOfBuiltinName(book, lookupSheet, text, tokens);
        if (placed.scope >= 0) lookupSheet = placed.scope;
    }
    const i32 result = DefineCodedName(wb, book, lookupSheet, text, tokens, placed);
    StrBufClear(&coded, 1);
    return result;
}

i32 TokensFromValue(i32 book, const CellValue* value, const EvalContext* ctx, i32 parseAsFormula, TokenArray* out) {
    InitTokenArray(out);
    ByteBuf tokens{}, extra{};
    switch (value->tag) {
        case ValNumber:
            ByteBufAppendByte(&tokens, tNum);
            TokAppendDouble(&tokens, value->number);
            break;
        case ValString:
            if (parseAsFormula &&
                ParseCellInput({CurrentLanguage, book, -1, 0, 0, 1}, value->text) == CellInputFormula) {
                CompileFormula({CurrentLanguage, book, -1, 0, 0, 1}, value->text, 'V', out);
                return 1;
            }
            AppendTextToken(&tokens, value->text);
            break;
        case ValBoolean:
            ByteBufAppendByte(&tokens, tBool);
            ByteBufAppendByte(&tokens, value->boolean ? 1 : 0);
            break;
        case ValError:
            ByteBufAppendByte(&tokens, tErr);
            ByteBufAppendByte(&tokens, u8(ErrorIndexToBiffCode(value->error)));
            break;
        case ValRefList: {
            SheetSpan span{ctx->workbook, 0, 0, 0};
            i32 index = 0;
            if (!ResolveExternSheet(i32(value->refs->externSheet), &span)) return 0;
            span.referringBook = ctx->workbook;
            if (!GetExternSheetForSpan(&span, &index)) return 0;
            const AreaArray* areas = &value->refs->areas;
            for (i32 i = 0; i < areas->count; ++i) {
                Area a = *areas->data[i];
                NormalizeArea(&a);
                AppendAreaToken(&tokens, &a, index);
                if (i >= 1) ByteBufAppendByte(&tokens, tUnion);
            }
            if (areas->count >= 2) ByteBufAppendByte(&tokens, tParen);
            break;
        }
        case ValArea: {
            Area a = *value->area;
            NormalizeArea(&a);
            AppendAreaToken(&tokens, &a, -1);
            break;
        }
        case ValArray: {
            const ValueMatrix* m = value->array;
            ByteBufAppendByte(&tokens, u8(u32(tArray & TokBaseBits) | u32(TokClassArray)));
            TokAppendZeros(&tokens, 14);
            TokAppendU32(&extra, m->rows);
            TokAppendU32(&extra, m->columns);
            for (i32 i = 0; i < m->elements.count; ++i) AppendArrayElementData(&extra, m->elements.data[i]);
            break;
        }
        default: break; // any other kind: an empty formula
    }
    out->tokenBytes = tokens.count;
    out->extraBytes = extra.count;
    ByteBufAppendBuf(&tokens, &extra);
    out->bytes = tokens;
    ByteBufClear(&extra, 1);
    return 1;
}

void DefineNameFromValue(i32 book, i32 sheet, const char16_t* name, const CellValue* value, const EvalContext* ctx,
                         const NameOptions& options) {
    if (value == nullptr || value->tag == ValEmpty) {
        DefineName(book, sheet, name, nullptr, {.scope = options.scope});
        return;
    }
    TokenArray t{};
    if (!TokensFromValue(book, value, ctx, options.parseAsFormula, &t)) return;
    DefineName(book, sheet, name, &t, options);
    InitTokenArray(&t);
}

i32 SetValuesInArea(i32 book, i32 sheet, const Area* area, const CellValue* value, const EvalContext* ctx) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr || area == nullptr || value == nullptr) return 0;
    Area a = *area;
    NormalizeArea(&a);
    const i64 rows = i64(a.lastRow) - a.firstRow + 1, cols = i64(a.lastColumn) - a.firstColumn + 1;
    if (ArrayTooLarge(double(rows), double(cols))) return 0;
    CellValue v{};
    CopyValue(&v, value);
    CoerceValue(&v, ValArray, ctx);
    // A value that gives no array (its conversion failed) is written as it
    // now stands, the conversion's error, into every cell.
    const ValueMatrix* m = v.tag == ValArray ? v.array : nullptr;
    CellValue na{};
    SetErrNA(&na);
    for (i64 r = 0; r < rows; ++r)
        for (i64 c = 0; c < cols; ++c) {
            const CellValue* e = &v;
            if (m != nullptr) {
                const i64 ar = m->rows == 1 ? 0 : r, ac = m->columns == 1 ? 0 : c;
                e = ar < i64(m->rows) && ac < i64(m->columns) ? m->elements.data[ac + i64(m->columns) * ar] : &na;
            }
            const i32 row = a.firstRow + i32(r), col = a.firstColumn + i32(c);
            Cell* cell = FindCell(g, row, col);
            if (cell != nullptr && CellHasFormula(cell)) {
                CopyValue(&cell->value, e);
                cell->calcState = CalcDone;
                ++*CellResultSlot(book, sheet, col); // a result stored: indexes over it drop
            } else {
                StoreConstant(book, sheet, g, row, col, e);
            }
        }
    ClearValue(&v);
    return 1;
}

i32 StoreArgumentValues(i32 book, i32 sheet, Area* area, const CellValue* value, const EvalContext* ctx) {
    SheetGrid* g = GridOfSheet(book, sheet);
    if (g == nullptr || area == nullptr || value == nullptr) return 0;
    CellValue v{};
    if (!ValueAsArray(value, ctx, &v)) {
        ClearValue(&v);
        return 0;
    }
    NormalizeArea(area);
    const ValueMatrix* m = v.array;
    const i32 rows =
        i32(i64(area->lastRow) - area->firstRow + 1 < i64(m->rows) ? area->lastRow - area->firstRow + 1 : i32(m->rows));
    const i32 cols =
        i32(i64(area->lastColumn) - area->firstColumn + 1 < i64(m->columns) ? area->lastColumn - area->firstColumn + 1
                                                                            : i32(m->columns));
    for (i32 r = 0; r < rows; ++r)
        for (i32 c = 0; c < cols; ++c)
            StoreConstant(book, sheet, g, area->firstRow + r, area->firstColumn + c,
                          m->elements.data[c + i64(m->columns) * r]);
    area->lastRow = area->firstRow + rows - 1;
    area->lastColumn = area->firstColumn + cols - 1;
    ClearValue(&v);
    return 1;
}
