// The worksheet part of a binary workbook: a stream of records read into
// the active sheet, giving the same model as the XML reader.  Formulas are
// stored in the program's own token form and need no compiling.
#include <cstring>

#include "formats/ooxml/xlsxread.h"
#include "formats/ooxml/xlsbrecords.h"
#include "model/lexer_number.h"
#include "model/tokenscan.h"
#include "foundation/memory.h"
#include "model/sheetlists.h"
#include "model/workbook.h"

namespace {

u32 Get16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }
u32 Get32(const u8* p) { return Get16(p) | (Get16(p + 2) << 16); }
double GetDouble(const u8* p) {
    double d;
    memcpy(&d, p, 8);
    return d;
}

// An RK number: a 30-bit integer or the high 30 bits of a double, divided
// by 100 when bit 0 is set.  (The BIFF reader's decoder is not present in
// this build; this is the least form of it.)
double RkToNumber(u32 rk) {
    double v;
    if (rk & 2) {
        v = double(i32(rk) >> 2);
    } else {
        u64 bits = u64(rk & 0xFFFFFFFCu) << 32;
        memcpy(&v, &bits, 8);
    }
    return (rk & 1) ? v / 100 : v;
}

// The error index of a BIFF error byte: the seven codes give 0 to 6, any
// other byte 7.
u32 ErrorIndexOfByte(u8 b) {
    static const u8 codes[7] = {0x00, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x2A};
    for (u32 i = 0; i < 7; ++i)
        if (codes[i] == b) return i;
    return 7;
}

struct SharedFormula {
    u32 row, column;
    TokenArray tokens;
};

void FreeSharedFormula(SharedFormula** slot) {
    if (*slot == nullptr) return;
    InitTokenArray(&(*slot)->tokens);
    FreeBlock(slot);
}

struct XlsbSheetRead {
    Workbook* book;
    Sheet* sheet;
    SheetGrid* grid;
    const RichStringArray* sharedStrings;
    SharedTextCache sharedTexts;
    const ThemeColourArray* theme;
    const DiffFormatArray* diffFormats;
    XlsxSheetLists* out;
    GrowArray<SharedFormula*> shared;
    AutoFilterColumn* filterColumn; // the current AutoFilter column, or null
    i32 nextCriterion;
    u32 row;
    // The column of a cell record that names none (the short forms): the
    // one after the row's previous cell.
    u32 nextColumn;
    XlsxViewState view;
    TokenArray tokens;
    // 1 once a cell was past the package read's cell budget: the part is
    // read no further.
    i32 stopped;
};

i32 ValidFormat(const XlsbSheetRead* s, u32 index) { return index < u32(s->book->cellFormats.count) ? i32(index) : 0; }

// The formula at offset: u32 token length, tokens, u32 extra length, extra
// bytes.  0 when it does not lie inside the record or the bytes are refused.
i32 ReadFormula(const u8* p, u32 n, u32 at, TokenArray* out) {
    InitTokenArray(out);
    if (at > n || n - at < 4) return 0;
    u32 tokenBytes = Get32(p + at);
    if (tokenBytes == 0 || tokenBytes > n - at - 4) return 0;
    u32 ex = at + 4 + tokenBytes;
    u32 extraBytes = 0;
    if (ex <= n && n - ex >= 4) {
        extraBytes = Get32(p + ex);
        if (extraBytes > n - ex - 4) extraBytes = 0;
    }
    return SetTokenArrayBytes(out, p + at + 4, i32(tokenBytes), extraBytes ? p + ex + 4 : nullptr, i32(extraBytes));
}

// Whether the tokens are only the reference (tExp) to a shared or array
// formula's first cell.
i32 IsGroupReference(const TokenArray* t) {
    return t != nullptr && t->tokenBytes == 5 && t->extraBytes == 4 && t->bytes.count >= 9 && t->bytes.data[0] == tExp;
}

// A cell's formula that only points to a shared formula takes the master's
// tokens, which use the relative token forms; one that points to the first
// cell of an array formula holding the cell takes that cell's tokens, as
// every cell of an array formula holds its own copy.
void ResolveSharedReference(XlsbSheetRead* s, TokenArray* t, u32 cellRow, u32 cellCol) {
    if (!IsGroupReference(t)) return;
    u32 row = Get32(t->bytes.data + 1), col = Get32(t->bytes.data + 5);
    for (i32 i = 0; i < s->shared.count; ++i)
        if (s->shared.data[i]->row == row && s->shared.data[i]->column == col) {
            CopyTokenArray(t, &s->shared.data[i]->tokens);
            return;
        }
    if (row >= SheetRows || col >= SheetColumns || cellRow >= SheetRows || cellCol >= SheetColumns) return;
    // The array formula holding the cell, through the list's index; one that
    // starts elsewhere (overlapping areas of a damaged file) is looked for
    // by its first cell.
    const ArrayFormula* af = ArrayFormulaArrayFindCell(&s->grid->arrayFormulas, i32(cellRow), i32(cellCol));
    if (af == nullptr || af->area.firstRow != i32(row) || af->area.firstColumn != i32(col))
        af = ArrayFormulaArrayFindAnchor(&s->grid->arrayFormulas, i32(row), i32(col));
    if (af == nullptr || i32(cellRow) < af->area.firstRow || i32(cellRow) > af->area.lastRow ||
        i32(cellCol) < af->area.firstColumn || i32(cellCol) > af->area.lastColumn)
        return;
    const Cell* anchor = FindCell(s->grid, i32(row), i32(col));
    const TokenArray* tokens = anchor != nullptr ? CellTokens(anchor) : nullptr;
    if (tokens != nullptr && tokens->tokenBytes != 0 && !IsGroupReference(tokens)) CopyTokenArray(t, tokens);
}

// A cell at col whose format index is the low 24 bits of style.
void AddCell(XlsbSheetRead* s, u32 col, u32 style, CellValue* value, const TokenArray* tokens, TextRunArray* runs) {
    if (col >= SheetColumns || s->row >= SheetRows) {
        // Counted for the open's message: the cell will be missing.
        if (value->tag != ValEmpty || (tokens != nullptr && tokens->tokenBytes != 0)) {
            s->book->contentNotKept |= ContentNotKeptCellsPastGrid;
            ++s->book->cellsPastGrid;
        }
        return;
    }
    if (!XlsxTakeCells(s->out != nullptr ? s->out->cells : nullptr, 1)) {
        s->stopped = 1;
        return;
    }
    s->nextColumn = col + 1;
    i32 format = ValidFormat(s, style & 0xFFFFFF);
    Cell* cell = CellArrayAppendNew(&s->grid->cells, {i32(s->row), i32(col)}, format, value,
                                    tokens != nullptr && tokens->tokenBytes != 0 ? tokens : nullptr, runs);
    if (cell == nullptr) return;
    cell->calcState =
        tokens != nullptr && tokens->tokenBytes != 0 && TokensCallHyperlink(tokens) ? CalcNeeded : CalcDone;
}

// A cell record: the full forms (1 to 11) start with the column and the
// style, the short forms (12 to 18, the values of 1 to 7 without a
// formula) with the style alone, their column following the previous
// cell's; the value comes next.
void ReadCellRecord(XlsbSheetRead* s, u32 id, const u8* p, u32 n) {
    const u32 at = id >= BrtShortBlank ? 4 : 8; // the value's offset
    if (n < at) return;
    if (id >= BrtShortBlank) id -= BrtShortBlank - BrtCellBlank; // the full form of the same value
    CellValue v{};
    v.tag = ValEmpty;
    TextRunArray* runs = nullptr;
    i32 formulaAt = -1;
    switch (id) {
        case BrtCellBlank: break;
        case BrtCellRk:
            if (n >= at + 4) SetNumber(&v, RkToNumber(Get32(p + at)));
            break;
        case BrtCellError:
        case BrtFmlaError:
            if (n >= at + 1) SetError(&v, ErrorIndexOfByte(p[at]));
            if (id == BrtFmlaError) formulaAt = 11;
            break;
        case BrtCellBool:
        case BrtFmlaBool:
            if (n >= at + 1) SetBoolean(&v, p[at] != 0);
            if (id == BrtFmlaBool) formulaAt = 11;
            break;
        case BrtCellReal:
        case BrtFmlaNum:
            if (n >= at + 8) SetNumber(&v, GetDouble(p + at));
            if (id == BrtFmlaNum) formulaAt = 18;
            break;
        case BrtCellSt: {
            // A text of the cell's own, not in the shared strings.
            char16_t* text = XlsbReadWideString(p, n, at, nullptr);
            SetString(&v, text != nullptr ? text : u"");
            FreeBlock(&text);
            break;
        }
        case BrtCellIsst:
            if (n >= at + 4) {
                u32 k = Get32(p + at);
                if (k < u32(s->sharedStrings->count)) {
                    RichString* rs = s->sharedStrings->data[k];
                    // The cells of one string share its text.
                    const CellValue* shared = SharedTextValue(&s->sharedTexts, s->sharedStrings, i32(k));
                    if (shared != nullptr)
                        CopyValue(&v, shared);
                    else
                        SetString(&v, rs->text);
                    runs = &rs->runs;
                }
            }
            break;
        case BrtFmlaString: {
            u32 next = 8;
            char16_t* text = XlsbReadWideString(p, n, 8, &next);
            SetString(&v, text != nullptr ? text : u"");
            FreeBlock(&text);
            formulaAt = i32(next + 2);
            break;
        }
        default: return;
    }
    TokenArray* tokens = nullptr;
    const u32 column = at == 4 ? s->nextColumn : Get32(p);
    if (formulaAt >= 0 && ReadFormula(p, n, u32(formulaAt), &s->tokens)) {
        ResolveSharedReference(s, &s->tokens, s->row, column);
        tokens = &s->tokens;
    }
    AddCell(s, column, Get32(p + at - 4), &v, tokens, runs);
    ClearValue(&v);
}

void ReadRowHeader(XlsbSheetRead* s, const u8* p, u32 n) {
    if (n < 12) return;
    s->row = Get32(p);
    s->nextColumn = 0;
    if (s->row >= SheetRows) return;
    RowInfo* info = NewRowInfo();
    if (info == nullptr) return;
    info->row = i32(s->row);
    info->props.format = u32(ValidFormat(s, Get32(p + 4)));
    info->props.height = i32(Get16(p + 8));
    info->props.hidden = (p[11] & 0x10) != 0;
    info->props.customHeight = (p[11] & 0x20) != 0;
    info->props.customFormat = (p[11] & 0x40) != 0;
    info->props.outlineLevel = p[11] & 7;
    info->props.collapsed = (p[11] & 0x08) != 0;
    XlsxAddRowRecord(s->grid, info);
}

void ReadColumnInfo(XlsbSheetRead* s, const u8* p, u32 n) {
    if (n < 17) return;
    u32 first = Get32(p), last = Get32(p + 4);
    if (last >= SheetColumns) last = SheetColumns - 1;
    if (first > last) return;
    const ColumnRun* prev = ColumnRunArrayLast(&s->grid->columnRuns);
    if (prev != nullptr && i32(first) <= prev->last) first = u32(prev->last + 1);
    if (first > last) return;
    ColumnProps props{};
    u32 w = Get32(p + 8);
    props.width = w < (1u << 24) ? i32(w) : 0;
    props.format = ValidFormat(s, Get32(p + 12));
    props.flags = p[16] & 7;
    // The outline level of columns (bits 0-2 of byte 17): the column map
    // keeps none.
    if (n >= 18 && (p[17] & 7) != 0) XlsxNoteNotKept(ContentNotKeptOutline);
    ColumnRunArrayAddRun(&s->grid->columnRuns, i32(first), i32(last), &props);
}

void ReadAreaAt(const u8* p, Area* a) {
    a->firstRow = i32(Get32(p));
    a->lastRow = i32(Get32(p + 4));
    a->firstColumn = i32(Get32(p + 8));
    a->lastColumn = i32(Get32(p + 12));
}

i32 AreaInGrid(const Area* a) {
    return a->firstRow >= 0 && a->firstRow <= a->lastRow && u32(a->lastRow) < SheetRows && a->firstColumn >= 0 &&
           a->firstColumn <= a->lastColumn && u32(a->lastColumn) < SheetColumns;
}

// An array formula: its area at 0, a flags byte, the formula at 17.  The
// first cell of the area came just before it and takes the formula when it
// has none; every cell holds its own copy of the tokens, the sheet's record
// keeps the area only.
void ReadArrayFormula(XlsbSheetRead* s, const u8* p, u32 n) {
    if (n < 17) return;
    Area a{};
    ReadAreaAt(p, &a);
    if (!AreaInGrid(&a) || ArrayFormulaArrayFindCell(&s->grid->arrayFormulas, a.firstRow, a.firstColumn) != nullptr)
        return;
    ArrayFormula* af = NewArrayFormula();
    if (af == nullptr) return;
    af->area = a;
    if (!ArrayFormulaArrayAppend(&s->grid->arrayFormulas, af)) {
        FreeArrayFormula(&af);
        return;
    }
    // The first cell's own formula is only the reference to this record.
    Cell* last = CellArrayLast(&s->grid->cells);
    if (last != nullptr && last->row == a.firstRow && last->column == a.firstColumn &&
        (!CellHasFormula(last) || IsGroupReference(CellTokens(last))) && ReadFormula(p, n, 17, &s->tokens)) {
        StoreReadFormula(last, &s->tokens, nullptr, 0);
        last->calcState = CalcNeeded;
    }
}

void ReadSharedFormula(XlsbSheetRead* s, const u8* p, u32 n) {
    if (n < 16) return;
    SharedFormula* sf = nullptr;
    if (!AllocZeroed(&sf, sizeof(SharedFormula))) return;
    sf->row = Get32(p);
    sf->column = Get32(p + 8);
    if (!ReadFormula(p, n, 16, &sf->tokens) || !GrowArrayAppend(&s->shared, sf)) {
        FreeSharedFormula(&sf);
        return;
    }
    // The master cell came just before its record.
    Cell* last = CellArrayLast(&s->grid->cells);
    if (last != nullptr && u32(last->row) == sf->row && last->column == sf->column) {
        // On a worksheet the cell's precedents come with the tokens.
        StoreReadFormula(last, &sf->tokens, nullptr, 0);
        last->calcState = TokensCallHyperlink(&sf->tokens) ? CalcNeeded : CalcDone;
    }
}

void ReadViewRecord(XlsbSheetRead* s, u32 id, const u8* p, u32 n) {
    XlsxViewState* v = &s->view;
    switch (id) {
        case BrtBeginWsView:
            if (n < 20) return;
            SetShowFormulas(s->grid, (p[0] & 0x02) != 0);
            SetShowGridlines(s->grid, (p[0] & 0x04) != 0);
            SetShowHeaders(s->grid, (p[0] & 0x08) != 0);
            SetShowZeros(s->grid, (p[0] & 0x10) != 0);
            if (p[0] & 0x20) XlsxNoteNotKept(ContentNotKeptRightToLeft);
            {
                i32 z = i32(Get16(p + 18));
                if (z != 0) s->sheet->zoom = z < 10 ? 10 : z > 400 ? 400 : z;
            }
            *v = XlsxViewState{-1, 3, 0, 0, {}, {}, {}, {}};
            break;
        case BrtEndWsView: XlsxApplySheetView(s->grid, v); break;
        case BrtPane: {
            if (n < 29) return;
            double xs = GetDouble(p), ys = GetDouble(p + 8);
            v->xSplit = xs > 0 && xs < SheetColumns ? i32(xs) : 0;
            v->ySplit = ys > 0 && ys < SheetRows ? i32(ys) : 0;
            u32 r = Get32(p + 16), c = Get32(p + 20);
            v->paneTopLeft = CellPos{r < SheetRows ? i32(r) : 0, c < SheetColumns ? i32(c) : 0};
            v->activePane = i32(Get32(p + 24) & 3);
            v->paneState = (p[28] & 2) ? 0 : (p[28] & 1) ? 2 : -1;
            break;
        }
        case BrtSel: {
            if (n < 36 || i32(Get32(p)) != v->activePane) return;
            u32 r = Get32(p + 4), c = Get32(p + 8);
            v->activeCell = CellPos{r < SheetRows ? i32(r) : 0, c < SheetColumns ? i32(c) : 0};
            Area a{};
            ReadAreaAt(p + 20, &a);
            if (AreaInGrid(&a)) v->selection = a;
            break;
        }
        default: break;
    }
}

// The bytes a formula at offset takes: its two lengths and their bytes;
// what is left of the record when it does not fit.
u32 FormulaSize(const u8* p, u32 n, u32 at) {
    if (at > n || n - at < 4) return n - (at > n ? n : at);
    u32 tokenBytes = Get32(p + at);
    if (tokenBytes > n - at - 4) return n - at;
    u32 ex = at + 4 + tokenBytes;
    if (n - ex < 4) return n - at;
    u32 extraBytes = Get32(p + ex);
    if (extraBytes > n - ex - 4) return n - at;
    return 8 + tokenBytes + extraBytes;
}

// A wide string {u32 count, units} at *at, -1 for none; *at moves past it.
// Null for none, an empty text or a count beyond the record.
char16_t* ReadCountedString(const u8* p, u32 n, u32* at) {
    if (*at > n || n - *at < 4) {
        *at = n;
        return nullptr;
    }
    u32 count = Get32(p + *at);
    if (count == 0xFFFFFFFFu || count == 0) {
        *at += 4;
        return nullptr;
    }
    if (count > (n - *at - 4) / 2) {
        *at = n;
        return nullptr;
    }
    char16_t* text = XlsbReadWideString(p, n, *at, nullptr);
    *at += 4 + 2 * count;
    return text;
}

void ReadAreaList(const u8* p, u32 n, u32 at, u32 count, AreaArray* areas) {
    for (u32 i = 0; i < count && at <= n && n - at >= 16; ++i, at += 16) {
        Area a{};
        ReadAreaAt(p + at, &a);
        if (AreaInGrid(&a)) AreaArrayAppendCopy(areas, &a);
    }
}

void ReadValidation(XlsbSheetRead* s, const u8* p, u32 n) {
    if (n < 8) return;
    DataValidation* v = NewDataValidation();
    if (v == nullptr) return;
    if (!GrowArrayAppend(&s->grid->validations, v)) {
        FreeDataValidation(&v);
        return;
    }
    ValidationRule* r = &v->rule;
    r->type = p[0] & 7;
    r->alertStyle = (p[0] >> 4) & 3;
    r->explicitList = (p[0] >> 7) & 1;
    r->ignoreBlank = p[1] & 1;
    r->noDropDown = (p[1] >> 1) & 1;
    r->showInputMessage = (p[2] >> 2) & 1;
    r->showErrorAlert = (p[2] >> 3) & 1;
    r->op = (p[2] >> 4) & 15;
    if (r->op > 7) r->op = 0;
    u32 count = Get32(p + 4);
    u32 at = 8;
    if (count > (n - at) / 16) count = (n - at) / 16;
    ReadAreaList(p, n, at, count, &v->areas);
    at += 16 * count;
    r->errorTitle = ReadCountedString(p, n, &at);
    r->errorMessage = ReadCountedString(p, n, &at);
    r->inputTitle = ReadCountedString(p, n, &at);
    r->inputMessage = ReadCountedString(p, n, &at);
    ReadFormula(p, n, at, &r->formula1);
    at += FormulaSize(p, n, at);
    ReadFormula(p, n, at, &r->formula2);
    // A literal list keeps its items separated by the character 0.
    if (r->type == ValidateList && r->explicitList) {
        ByteBuf* b = &r->formula1.bytes;
        for (i32 k = 3; k + 1 < r->formula1.tokenBytes && k + 1 < b->count; k += 2)
            if (Get16(b->data + k) == u',') b->data[k] = 0, b->data[k + 1] = 0;
    }
}

void ReadCondFormatStart(XlsbSheetRead* s, const u8* p, u32 n) {
    if (n < 12) return;
    CondFormat* cf = NewCondFormat();
    if (cf == nullptr) return;
    if (!GrowArrayAppend(&s->grid->condFormats, cf)) {
        FreeCondFormat(&cf);
        return;
    }
    u32 rules = Get32(p);
    if (rules < 1024) CondFormatRuleArrayReserve(&cf->rules, i32(rules));
    u32 count = Get32(p + 8);
    if (count > (n - 12) / 16) count = (n - 12) / 16;
    ReadAreaList(p, n, 12, count, &cf->areas);
}

void ReadCondFormatRule(XlsbSheetRead* s, const u8* p, u32 n) {
    CondFormat* cf =
        s->grid->condFormats.count > 0 ? s->grid->condFormats.data[s->grid->condFormats.count - 1] : nullptr;
    if (cf == nullptr || n < 46) return;
    CondFormatRule* rule = NewCondFormatRule();
    if (rule == nullptr) return;
    if (!CondFormatRuleArrayAppend(&cf->rules, rule)) {
        FreeCondFormatRule(&rule);
        return;
    }
    rule->type = Get32(p);
    // Rules of a kind or a template the workbook has no test for are kept
    // as rules that never apply, and named.
    const ContentKinds unkept = XlsbRuleNotKept(rule->type, Get32(p + 4));
    if (unkept != 0 || rule->type > 2) rule->type = 0;
    if (unkept != 0) XlsxNoteNotKept(unkept);
    rule->op = Get32(p + 16);
    if (rule->op > 12) rule->op = 0;
    rule->stopIfTrue = (p[28] & 2) != 0 ? CondStopStops : CondStopGoesOn;
    u32 length = Get32(p + 42);
    if (length == 0xFFFFFFFFu || length > (n - 46) / 2) length = 0;
    u32 at = 46 + 2 * length;
    if (Get32(p + 30) != 0) {
        ReadFormula(p, n, at, &rule->formula1);
        at += FormulaSize(p, n, at);
    }
    if (Get32(p + 34) != 0) ReadFormula(p, n, at, &rule->formula2);
    ApplyDiffFormatToRule(s->diffFormats, i32(Get32(p + 8)), rule);
}

void ReadFilterRecord(XlsbSheetRead* s, u32 id, const u8* p, u32 n) {
    SheetGrid* g = s->grid;
    AutoFilterColumn* f = s->filterColumn;
    switch (id) {
        case BrtBeginAFilter: {
            if (n < 16) return;
            Area a{};
            ReadAreaAt(p, &a);
            XlsxSizeFilterColumns(g, &a);
            s->filterColumn = nullptr;
            break;
        }
        case BrtBeginFilterColumn: {
            u32 col = n >= 4 ? Get32(p) : 0xFFFFFFFFu;
            s->filterColumn = col < u32(g->filterColumns.count) ? g->filterColumns.data[col] : nullptr;
            s->nextCriterion = 0;
            break;
        }
        case BrtFilter:
            if (f != nullptr && f->condition1.text == nullptr) {
                char16_t* text = XlsbReadWideString(p, n, 0, nullptr);
                if (text != nullptr && text[0] != 0) {
                    f->condition1.kind = 6;
                    f->condition1.op = 2;
                    f->condition1.text = text;
                } else {
                    FreeBlock(&text);
                }
            }
            break;
        case BrtTop10Filter:
            if (f == nullptr || n < 17) return;
            f->topMode = 1;
            f->top = p[0] & 1;
            f->percent = (p[0] >> 1) & 1;
            {
                double count = GetDouble(p + 1);
                f->count = count >= 0 && count <= 1e9 ? i32(count) : 10;
            }
            f->threshold = GetDouble(p + 9);
            break;
        case BrtBeginCustomFilters:
            if (f == nullptr || n < 1) return;
            f->orJoin = p[0] == 0;
            s->nextCriterion = 0;
            break;
        case BrtCustomFilter: {
            if (f == nullptr || n < 2 || s->nextCriterion >= 2) return;
            FilterCriterion* c = s->nextCriterion == 0 ? &f->condition1 : &f->condition2;
            ++s->nextCriterion;
            c->op = p[1] <= 6 ? p[1] : 0;
            if (p[0] == 4 && n >= 10) {
                c->kind = 6;
                XlsxSetText(&c->text, NumberToText(GetDouble(p + 2), 15));
            } else if (p[0] == 6) {
                char16_t* text = XlsbReadWideString(p, n, 10, nullptr);
                c->kind = 6;
                FreeBlock(&c->text);
                c->text = text;
            } else if (p[0] == 12 || p[0] == 14) {
                c->kind = p[0];
            }
            break;
        }
        default: break;
    }
}

// A wide string that may be null (count 0xFFFFFFFF); *next past it.
char16_t* ReadNullableWideString(const u8* p, u32 n, u32 offset, u32* next) {
    if (offset <= n && n - offset >= 4 && Get32(p + offset) == 0xFFFFFFFFu) {
        *next = offset + 4;
        return nullptr;
    }
    return XlsbReadWideString(p, n, offset, next);
}

// A hyperlink: its cells, its relationship (the address), its location in
// the workbook; the tooltip and display text are not kept.
void ReadHyperlinkRecord(const u8* p, u32 n, SheetGrid* g, const RelationshipArray* rels) {
    if (n < 16 + 4) return;
    Area area{i32(Get32(p)), i32(Get32(p + 4)), i32(Get32(p + 8)), i32(Get32(p + 12))};
    if (!XlsxAreaInGrid(&area)) return;
    u32 next = 16;
    char16_t* relId = ReadNullableWideString(p, n, 16, &next);
    char16_t* location = ReadNullableWideString(p, n, next, &next);
    Hyperlink* h = NewHyperlink();
    if (h != nullptr) {
        h->kind = 1;
        h->area = area;
        const Relationship* rel = relId != nullptr && rels != nullptr ? FindRelationshipById(rels, relId) : nullptr;
        if (rel != nullptr && rel->target != nullptr && rel->target[0] != 0) XlsxSetText(&h->target, rel->target);
        if (location != nullptr && location[0] != 0) XlsxSetText(&h->text, location);
        if (!GrowArrayAppend(&g->hyperlinks, h)) FreeHyperlink(&h);
    }
    FreeBlock(&relId);
    FreeBlock(&location);
}

void ReadDrawingRecord(const u8* p, u32 n, char16_t** slot) {
    char16_t* id = XlsbReadWideString(p, n, 0, nullptr);
    if (id == nullptr) return;
    FreeBlock(slot);
    *slot = id;
}

} // namespace

i32 XlsbReadSheetRecords(const u8* data, u32 size, const XlsxSheetInputs& in, XlsxSheetLists* out) {
    const RichStringArray* sharedStrings = in.sharedStrings;
    const ThemeColourArray* theme = in.theme;
    const DiffFormatArray* diffFormats = in.diffFormats;
    const RelationshipArray* rels = in.rels;
    Workbook* book = BookAt(CurrentBook);
    Sheet* sheet = ActiveSheetOf(book);
    SheetGrid* grid = SheetGridOf(sheet);
    if (grid == nullptr || data == nullptr) return 0;
    XlsbSheetRead s{};
    s.book = book;
    s.sheet = sheet;
    s.grid = grid;
    s.sharedStrings = sharedStrings;
    s.theme = theme;
    s.diffFormats = diffFormats;
    s.out = out;
    s.view = XlsxViewState{-1, 3, 0, 0, {}, {}, {}, {}};
    u32 pos = 0;
    while (pos < size && !s.stopped) {
        u32 id = 0, n = 0;
        const u8* p = XlsbRecordBody(data, size, &pos, &id, &n);
        if (p == nullptr) break;
        switch (id) {
            case BrtRowHdr: ReadRowHeader(&s, p, n); break;
            case BrtCellBlank:
            case BrtCellRk:
            case BrtCellError:
            case BrtCellBool:
            case BrtCellReal:
            case BrtCellSt:
            case BrtCellIsst:
            case BrtFmlaString:
            case BrtFmlaNum:
            case BrtFmlaBool:
            case BrtFmlaError:
            case BrtShortBlank:
            case BrtShortRk:
            case BrtShortError:
            case BrtShortBool:
            case BrtShortReal:
            case BrtShortSt:
            case BrtShortIsst: ReadCellRecord(&s, id, p, n); break;
            case BrtColInfo: ReadColumnInfo(&s, p, n); break;
            case BrtBeginWsView:
            case BrtEndWsView:
            case BrtPane:
            case BrtSel: ReadViewRecord(&s, id, p, n); break;
            case BrtDVal: ReadValidation(&s, p, n); break;
            case BrtBeginAFilter:
            case BrtBeginFilterColumn:
            case BrtFilter:
            case BrtTop10Filter:
            case BrtBeginCustomFilters:
            case BrtCustomFilter: ReadFilterRecord(&s, id, p, n); break;
            case BrtBeginConditionalFormatting: ReadCondFormatStart(&s, p, n); break;
            case BrtBeginCFRule: ReadCondFormatRule(&s, p, n); break;
            case BrtWsProp:
                if (n >= 3 && (p[2] & 1)) SetAdvancedFilterMode(grid);
                if (n >= 11) sheet->tabColour = XlsbColourToIndex(p, n, 3, theme, 0);
                if (n > 19) {
                    char16_t* code = XlsbReadWideString(p, n, 19, nullptr);
                    if (code != nullptr) {
                        FreeBlock(&sheet->codeName);
                        sheet->codeName = code;
                    }
                }
                break;
            case BrtMergeCell:
                if (n >= 16) {
                    Area a{};
                    ReadAreaAt(p, &a);
                    if (AreaInGrid(&a)) AreaArrayAppendCopy(&grid->mergedAreas, &a);
                }
                break;
            case BrtShrFmla: ReadSharedFormula(&s, p, n); break;
            case BrtArrFmla: ReadArrayFormula(&s, p, n); break;
            case BrtMargins: XlsbReadPageMargins(p, n, sheet); break;
            case BrtPageSetup: XlsbReadPageSetup(p, n, sheet); break;
            case BrtBeginHeaderFooter: XlsbReadHeaderFooter(p, n, sheet); break;
            case BrtPrintOptions:
                if (n >= 1) {
                    sheet->pageSetup.centreHorizontally = p[0] & 1;
                    sheet->pageSetup.centreVertically = (p[0] >> 1) & 1;
                    sheet->pageSetup.printHeadings = (p[0] >> 2) & 1;
                    sheet->pageSetup.printGridlines = (p[0] >> 3) & 1;
                }
                break;
            case BrtWsFmtInfo:
                if (n >= 9) {
                    u32 w = Get32(p);
                    if (w == 0xFFFFFFFFu) {
                        i32 d = book->digitWidth > 0 ? i32(book->digitWidth) : 7;
                        i32 chars = i32(Get16(p + 4));
                        w = u32((((chars * d + 12) / 8) * 2048) / d);
                    }
                    if (w < (1u << 24)) {
                        grid->ownDefaultColumnWidth = i32(w);
                        ClearUseBookColumnWidth(grid);
                    }
                    grid->defaultRowHeight = i32(Get16(p + 6));
                    grid->defaultRowCustomHeight = p[8] & 1;
                    grid->rowsHiddenByDefault = (p[8] >> 1) & 1;
                }
                break;
            case BrtSheetProtection:
                if (n >= 6) {
                    sheet->protectionHash = Get16(p);
                    SetSheetProtected(sheet, Get32(p + 2) != 0);
                    // A word per option after fLocked, 1 where the sheet
                    // allows it; they mean nothing on an unprotected sheet.
                    if (n >= 6 + 4 * i32(ProtectOptionCount) && Get32(p + 2) != 0)
                        for (u32 k = 0; k < ProtectOptionCount; ++k)
                            SetSheetProtectionAllows(sheet, k, Get32(p + 6 + 4 * k) != 0);
                }
                break;
            case BrtDrawing:
                if (out != nullptr) ReadDrawingRecord(p, n, &out->drawingId);
                break;
            case BrtLegacyDrawing:
                if (out != nullptr) ReadDrawingRecord(p, n, &out->legacyDrawingId);
                break;
            case BrtHLink: ReadHyperlinkRecord(p, n, grid, rels); break;
            // The workbook keeps no manual page breaks (fMan, u32 at 12) and
            // no tables; the cells of a table are kept.
            case BrtBrk:
                if (n >= 16 && Get32(p + 12) != 0) XlsxNoteNotKept(ContentNotKeptPageBreaks);
                break;
            case BrtListPart: XlsxNoteNotKept(ContentNotKeptTables); break;
            default: break;
        }
        pos += n;
    }
    GrowArrayClearRecords(&s.shared, 1, FreeSharedFormula);
    ClearSharedTextCache(&s.sharedTexts);
    InitTokenArray(&s.tokens);
    return 1;
}
