#include "formula/dispatch.h"

#include "foundation/memory.h"
#include "formula/catalogue.h"
#include "formula/functionids.h"
#include "model/coercion.h"
#include "model/workbook.h"

namespace {

// Row index + 1 in the registered rows by number, per id space; 0 for a
// number without a row.
struct BodyIndex {
    u16 builtin[0xA000];
    u16 addin[kAddinFunctionCount + 1];
    u16 newer[641];
};

std::span<const FunctionBodyRow> BodyRows;
BodyIndex* Index = nullptr;

// The slot of (space, id) in the index, or null for a number outside it.
u16* IndexSlot(BodyIndex* ix, i32 space, u32 id) {
    if (space == FunctionSpaceBuiltin && id < 0xA000) return &ix->builtin[id];
    if (space == FunctionSpaceAddin && id <= u32(kAddinFunctionCount)) return &ix->addin[id];
    if (space == FunctionSpaceNewer && id < 641) return &ix->newer[id];
    return nullptr;
}

const FunctionBodyRow* FindRow(i32 space, u32 id) {
    if (Index == nullptr) return nullptr;
    const u16* slot = IndexSlot(Index, space, id);
    return slot != nullptr && *slot != 0 ? &BodyRows[*slot - 1] : nullptr;
}

// A number that the catalogue of its id space carries.
i32 IsCatalogued(i32 space, u32 id) {
    if (space == FunctionSpaceBuiltin) return FindFunctionDescriptor(id) >= 0;
    if (space == FunctionSpaceAddin) return FindAddinDescriptor(id) >= 0;
    if (space == FunctionSpaceNewer) return FindNewerFunctionById(id) >= 0;
    return 0;
}

// Stands for the editing commands' MarkCallingCellVolatile until they
// provide it: the calling cell of a worksheet becomes volatile.
void MarkCallingCellVolatileHere(const EvalContext* ctx) {
    Sheet* s = SheetAt(ctx->workbook, ctx->sheet);
    if (s == nullptr || !IsWorksheet(s)) return;
    Cell* cell = FindCell(SheetGridOf(s), ctx->row, ctx->column);
    if (cell != nullptr && CellHasFormula(cell)) SetCellVolatile(cell, 1);
}

i32 IsLiftedLetter(const char* classes, i32 n, i32 i) {
    if (i >= n) return 0;
    char c = classes[i];
    return c == 'V' || c == 'v' || c == 'W' || c == 'w';
}

} // namespace

void RegisterFunctionBodies(std::span<const FunctionBodyRow> rows) {
    if (Index == nullptr && !AllocZeroed(&Index, sizeof(BodyIndex))) return;
    memset(Index, 0, sizeof(BodyIndex));
    BodyRows = rows;
    for (size_t i = 0; i < rows.size() && i < 0xFFFF; ++i) {
        u16* slot = IndexSlot(Index, rows[i].space, rows[i].id);
        if (slot != nullptr && *slot == 0) *slot = u16(i + 1);
    }
}

FunctionBody FindFunctionBody(i32 space, u32 id) {
    const FunctionBodyRow* r = FindRow(space, id);
    return r != nullptr ? r->body : nullptr;
}

void DispatchBuiltinFunction(i32 space, u32 id, CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    const FunctionBodyRow* r = FindRow(space, id);
    if (r == nullptr && !IsCatalogued(space, id)) return;
    if (r == nullptr || r->body == nullptr) {
        SetErrName(result);
        return;
    }
    r->body(args, argc, result, ctx);
    if ((space == FunctionSpaceBuiltin && id == kFunctionRandBetween) ||
        (space == FunctionSpaceAddin && id == kAddinFunctionRandBetween) ||
        (space == FunctionSpaceNewer && id == kNewerFunctionRandArray))
        MarkCallingCellVolatileHere(ctx);
}

void CallWithArrayLifting(CellValue* args, i32 argc, CellValue* result, const CalledFunction& function,
                          const EvalContext* ctx) {
    const i32 space = function.space;
    const u32 id = function.id;
    const char* classLetters = function.classLetters;
    i32 n = classLetters != nullptr ? i32(strlen(classLetters)) : 0;
    u32 rows = 1, cols = 1;
    for (i32 i = 0; i < argc; ++i) {
        if (!IsLiftedLetter(classLetters, n, i) || args[i].tag != ValArray) continue;
        if (args[i].array->rows > rows) rows = args[i].array->rows;
        if (args[i].array->columns > cols) cols = args[i].array->columns;
    }
    if (rows == 1 && cols == 1) {
        DispatchBuiltinFunction(space, id, args, argc, result, ctx);
    } else if (i64(rows) * cols > MaxArrayElements) {
        SetErrNum(result);
    } else {
        CellValue out{};
        SetEmptyArray(&out, rows, cols);
        CellValue* block = nullptr;
        if (out.tag != ValArray || !AllocZeroed(&block, u32(sizeof(CellValue) * MaxFunctionArguments))) {
            ClearValue(&out);
            SetErrNA(result);
        } else {
            for (u32 r = 0; r < rows; ++r) {
                for (u32 c = 0; c < cols; ++c) {
                    for (i32 i = 0; i < argc; ++i) {
                        const CellValue* a = &args[i];
                        if (IsLiftedLetter(classLetters, n, i) && a->tag == ValArray) {
                            const ValueMatrix* m = a->array;
                            u32 ar = m->rows == 1 ? 0 : r, ac = m->columns == 1 ? 0 : c;
                            if (ar >= m->rows || ac >= m->columns ||
                                i64(ac) + i64(m->columns) * ar >= m->elements.count)
                                SetErrNA(&block[i]);
                            else
                                CopyValue(&block[i], m->elements.data[ac + m->columns * ar]);
                        } else {
                            CopyValue(&block[i], a);
                        }
                    }
                    CellValue* e = NewCellValue();
                    if (e == nullptr || !CellValueArrayAppend(&out.array->elements, e)) {
                        FreeValue(&e);
                        for (i32 i = 0; i < argc; ++i) ClearValue(&block[i]);
                        continue;
                    }
                    DispatchBuiltinFunction(space, id, block, argc, e, ctx);
                    if (e->tag == ValRefList || e->tag == ValArea) CoerceValue(e, ValArray, ctx);
                    if (e->tag == ValArray) {
                        CellValue inner{};
                        if (r < e->array->rows && c < e->array->columns)
                            CopyValue(&inner, e->array->elements.data[c + e->array->columns * r]);
                        else
                            SetErrNA(&inner);
                        SwapValues(e, &inner);
                        ClearValue(&inner);
                    }
                    for (i32 i = 0; i < argc; ++i) ClearValue(&block[i]);
                }
            }
            FreeBlock(&block);
            SwapValues(result, &out);
            ClearValue(&out);
        }
    }
    for (i32 i = 0; i < argc; ++i) ClearValue(&args[i]);
}

void CoerceOperandToNumber(CellValue* v, const EvalContext* ctx) {
    if (v->tag == ValRefList || v->tag == ValArea) DerefReference(v, ctx);
    if (v->tag != ValNumber && v->tag != ValError && v->tag != ValArray) CoerceValue(v, ValNumber, ctx);
}

void CoerceOperandToText(CellValue* v, const EvalContext* ctx) {
    if (v->tag == ValRefList || v->tag == ValArea) DerefReference(v, ctx);
    if (v->tag != ValString && v->tag != ValError && v->tag != ValArray) CoerceValue(v, ValString, ctx);
}
