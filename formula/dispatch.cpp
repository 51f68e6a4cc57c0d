#include "formula/dispatch.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "formula/catalogue.h"
#include "formula/functionids.h"
#include "model/coercion.h"
#include "model/workbook.h"

namespace {

// A value per number of each id space.
template <typename T> struct IdSpaceSlots {
    T builtin[0xA000];
    T addin[kAddinFunctionCount + 1];
    T newer[641];
};
// Row index + 1 in the registered rows by number, per id space (0 for a
// number without a row), and whether the number's body reads an array
// argument as one element only (OneElementReaders).
struct BodyIndex {
    IdSpaceSlots<u16> rows;
    IdSpaceSlots<u8> oneElement; // marked when first asked, on the thread that calculates
    u8 oneElementMarked;
};

std::span<const FunctionBodyRow> BodyRows;
BodyIndex* Index = nullptr;

// The slot of (space, id), or null for a number outside the id space.
template <typename T> T* IndexSlot(IdSpaceSlots<T>* ix, i32 space, u32 id) {
    if (space == FunctionSpaceBuiltin && id < 0xA000) return &ix->builtin[id];
    if (space == FunctionSpaceAddin && id <= u32(kAddinFunctionCount)) return &ix->addin[id];
    if (space == FunctionSpaceNewer && id < 641) return &ix->newer[id];
    return nullptr;
}

// The functions that read each array argument only as one value (the
// element a value takes for the calling cell), refuse arrays outright or
// hand an argument back as it is (CHOOSE, IFERROR), by English name, in
// every id space that has the name.  An array with a tail gives them what
// the whole array gives, so it comes to them as it is.
constexpr const char16_t* OneElementReaders[] = {
    u"ACCRINT",   u"ACCRINTM",    u"AMORDEGRC",  u"AMORLINC",     u"ANOVA1",      u"ANOVA2",     u"ANOVA3",
    u"AREAS",     u"AVERAGEIF",   u"AVERAGEIFS", u"BESSELI",      u"BESSELJ",     u"BESSELK",    u"BESSELY",
    u"BIN2DEC",   u"BIN2HEX",     u"BIN2OCT",    u"CELL",         u"CHOOSE",      u"COLUMN",     u"COMPLEX",
    u"CONVERT",   u"COUNTIF",     u"COUNTIFS",   u"COUPDAYBS",    u"COUPDAYS",    u"COUPDAYSNC", u"COUPNCD",
    u"COUPNUM",   u"COUPPCD",     u"CUMIPMT",    u"CUMPRINC",     u"DAVERAGE",    u"DCOUNT",     u"DCOUNTA",
    u"DEC2BIN",   u"DEC2HEX",     u"DEC2OCT",    u"DELTA",        u"DESCR",       u"DGET",       u"DISC",
    u"DMAX",      u"DMIN",        u"DOLLARDE",   u"DOLLARFR",     u"DPRODUCT",    u"DSTDEV",     u"DSTDEVP",
    u"DSUM",      u"DURATION",    u"DVAR",       u"DVARP",        u"EDATE",       u"EFFECT",     u"EOMONTH",
    u"ERF",       u"ERF.PRECISE", u"ERFC",       u"ERFC.PRECISE", u"EXPON",       u"FACTDOUBLE", u"FORMULATEXT",
    u"FOURIER",   u"FTESTV",      u"GESTEP",     u"GETPIVOTDATA", u"HEX2BIN",     u"HEX2DEC",    u"HEX2OCT",
    u"HISTOGRAM", u"HYPERLINK",   u"IFERROR",    u"IMABS",        u"IMAGINARY",   u"IMARGUMENT", u"IMCONJUGATE",
    u"IMCOS",     u"IMDIV",       u"IMEXP",      u"IMLN",         u"IMLOG10",     u"IMLOG2",     u"IMPOWER",
    u"IMREAL",    u"IMSIN",       u"IMSQRT",     u"IMSUB",        u"INTRATE",     u"ISEVEN",     u"ISFORMULA",
    u"ISODD",     u"ISREF",       u"MAXIFS",     u"MCORREL",      u"MCOVAR",      u"MDURATION",  u"MINIFS",
    u"MOVEAVG",   u"MROUND",      u"NOMINAL",    u"OCT2BIN",      u"OCT2DEC",     u"OCT2HEX",    u"ODDFPRICE",
    u"ODDFYIELD", u"ODDLPRICE",   u"ODDLYIELD",  u"OFFSET",       u"PHONETIC",    u"PRICE",      u"PRICEDISC",
    u"PRICEMAT",  u"PTTESTM",     u"PTTESTV",    u"QUOTIENT",     u"RANDBETWEEN", u"RANDOM",     u"RANKPERC",
    u"RECEIVED",  u"REGRESS",     u"ROW",        u"SAMPLE",       u"SINGLE",      u"SQRTPI",     u"SUBTOTAL",
    u"SUMIF",     u"SUMIFS",      u"TBILLEQ",    u"TBILLPRICE",   u"TBILLYIELD",  u"TTESTM",     u"TYPE",
    u"WEEKNUM",   u"YEARFRAC",    u"YIELD",      u"YIELDDISC",    u"YIELDMAT",    u"ZTESTM",
};

// Marks the one-element readers in the index.
void MarkOneElementReaders(BodyIndex* ix) {
    for (const char16_t* name : OneElementReaders) {
        const i32 builtin = FindFunctionByName(LanguageEnglish, name);
        const i32 addin = FindAddinFunctionByName(LanguageEnglish, name);
        const i32 newer = FindNewerFunctionByName(LanguageEnglish, name);
        if (builtin >= 0) *IndexSlot(&ix->oneElement, FunctionSpaceBuiltin, EnglishFunctionNames[builtin].id) = 1;
        if (addin >= 0) *IndexSlot(&ix->oneElement, FunctionSpaceAddin, EnglishAddinFunctionNames[addin].id) = 1;
        if (newer >= 0) *IndexSlot(&ix->oneElement, FunctionSpaceNewer, EnglishNewerFunctionNames[newer].id) = 1;
    }
}

const FunctionBodyRow* FindRow(i32 space, u32 id) {
    if (Index == nullptr) return nullptr;
    const u16* slot = IndexSlot(&Index->rows, space, id);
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

} // namespace

i32 IsLiftedLetter(const char* classes, i32 n, i32 i) {
    if (i >= n) return 0;
    char c = classes[i];
    return c == 'V' || c == 'v' || c == 'W' || c == 'w';
}

namespace {

// Whether (space, id) reads an array argument as one element only.
i32 ReadsOneElement(i32 space, u32 id) {
    if (Index == nullptr) return 0;
    if (!Index->oneElementMarked) {
        MarkOneElementReaders(Index);
        Index->oneElementMarked = 1;
    }
    const u8* slot = IndexSlot(&Index->oneElement, space, id);
    return slot != nullptr && *slot;
}

// The bodies that walk or pick from an array's tail themselves.
i32 WalksArrayTails(i32 space, u32 id) {
    if (space == FunctionSpaceNewer) {
        switch (id) {
            case kNewerFunctionModeMult:
            case kNewerFunctionModeSngl:
            case kNewerFunctionPercentileExc:
            case kNewerFunctionPercentileInc:
            case kNewerFunctionQuartileExc:
            case kNewerFunctionQuartileInc:
            case kNewerFunctionStdevS:
            case kNewerFunctionStdevP:
            case kNewerFunctionVarS:
            case kNewerFunctionVarP:
            case kNewerFunctionFilter:
            case kNewerFunctionSort:
            case kNewerFunctionUnique:
            case kNewerFunctionXLookup:
            case kNewerFunctionXMatch:
            case kNewerFunctionChooseCols:
            case kNewerFunctionChooseRows:
            case kNewerFunctionDrop:
            case kNewerFunctionTake:
            case kNewerFunctionToCol:
            case kNewerFunctionToRow:
                // Moments, means, ranks and counts of numbers.
            case kNewerFunctionAggregate: // an array refused, with or without a tail
            case kNewerFunctionPercentRankExc:
            case kNewerFunctionPercentRankInc:
            case kNewerFunctionSkewP:
            case kNewerFunctionRankAvg:
            case kNewerFunctionRankEq:
                // Pairs of arrays, regressions and cash flows.
            case kNewerFunctionChisqTest:
            case kNewerFunctionCovarianceP:
            case kNewerFunctionCovarianceS:
            case kNewerFunctionZTest:
            case kNewerFunctionFTest:
            case kNewerFunctionTTest:
            case kNewerFunctionForecastLinear:
            case kNewerFunctionForecastEts:
            case kNewerFunctionForecastEtsConfint:
            case kNewerFunctionForecastEtsSeasonality:
            case kNewerFunctionForecastEtsStat:
                // Stacking, wrapping, joining and text.
            case kNewerFunctionSortBy:
            case kNewerFunctionExpand:
            case kNewerFunctionHStack:
            case kNewerFunctionVStack:
            case kNewerFunctionWrapCols:
            case kNewerFunctionWrapRows:
            case kNewerFunctionTrimRange:
            case kNewerFunctionXor:
            case kNewerFunctionConcat:
            case kNewerFunctionTextJoin:
            case kNewerFunctionArrayToText:
            case kNewerFunctionValueToText:
            case kNewerFunctionTextBefore:
            case kNewerFunctionTextAfter:
            case kNewerFunctionTextSplit:
            case kNewerFunctionWorkdayIntl:
            case kNewerFunctionNetworkDaysIntl: return 1;
            default: return 0;
        }
    }
    if (space == FunctionSpaceAddin) {
        switch (id) {
            // Moments, means, ranks and counts of numbers.
            case kAddinFunctionGcd:
            case kAddinFunctionLcm:
            case kAddinFunctionMultinomial:
            case kAddinFunctionSeriesSum:
            case kAddinFunctionXirr:
            case kAddinFunctionXnpv:
            case kAddinFunctionFvSchedule:
            // Stacking, wrapping, joining and text.
            case kAddinFunctionImSum:
            case kAddinFunctionImProduct:
            case kAddinFunctionWorkday:
            case kAddinFunctionNetworkDays: return 1;
            default: return 0;
        }
    }
    if (space != FunctionSpaceBuiltin) return 0;
    switch (id) {
        case kFunctionCount:
        case kFunctionIf:
        case kFunctionAnd:
        case kFunctionOr:
        case kFunctionSum:
        case kFunctionAverage:
        case kFunctionMin:
        case kFunctionMax:
        case kFunctionLookup:
        case kFunctionIndex:
        case kFunctionMatch:
        case kFunctionRows:
        case kFunctionColumns:
        case kFunctionHLookup:
        case kFunctionVLookup:
        case kFunctionMmult:
        case kFunctionCountA:
        case kFunctionProduct:
        case kFunctionSumProduct:
        case kFunctionSumSq:
        case kFunctionMedian:
        case kFunctionStdev:
        case kFunctionVar:
        case kFunctionStdevP:
        case kFunctionVarP:
        case kFunctionAveDev:
        case kFunctionDevSq:
        case kFunctionStdevPA:
        case kFunctionVarPA:
        case kFunctionStdevA:
        case kFunctionVarA:
        case kFunctionLarge:
        case kFunctionSmall:
        case kFunctionQuartile:
        case kFunctionPercentile:
        case kFunctionMode:
        case kFunctionCountBlank: // refuses arrays, with or without a tail
        case kFunctionAverageA:
        case kFunctionMaxA:
        case kFunctionMinA:
            // Moments, means, ranks and counts of numbers.
        case kFunctionNpv:
        case kFunctionMirr:
        case kFunctionIrr:
        case kFunctionFrequency:
        case kFunctionGeoMean:
        case kFunctionHarMean:
        case kFunctionKurt:
        case kFunctionSkew:
        case kFunctionPercentRank:
        case kFunctionTrimMean:
        case kFunctionSeriesSum:
        case kFunctionXirr:
        case kFunctionXnpv:
        case kFunctionGcd:
        case kFunctionMultinomial:
        case kFunctionLcm:
        case kFunctionFvSchedule:
        case kFunctionRank:
            // Pairs of arrays, regressions and cash flows.
        case kFunctionLinest:
        case kFunctionLogest:
        case kFunctionTrend:
        case kFunctionGrowth:
        case kFunctionSumXMY2:
        case kFunctionSumX2MY2:
        case kFunctionSumX2PY2:
        case kFunctionCorrel:
        case kFunctionForecast:
        case kFunctionIntercept:
        case kFunctionPearson:
        case kFunctionRsq:
        case kFunctionSteyx:
        case kFunctionSlope:
        case kFunctionChiTest:
        case kFunctionFTest:
        case kFunctionTTest:
        case kFunctionProb:
        case kFunctionCovar:
        case kFunctionZTest:
        case kFunctionMdeterm:
        case kFunctionMinverse:
            // Stacking, wrapping, joining and text.
        case kFunctionImSum:
        case kFunctionImProduct:
        case kFunctionWorkday:
        case kFunctionNetworkDays: return 1;
        default: return 0;
    }
}

} // namespace

i32 ReadsArrayTails(i32 space, u32 id) { return WalksArrayTails(space, id) || ReadsOneElement(space, id); }

void RegisterFunctionBodies(std::span<const FunctionBodyRow> rows) {
    if (Index == nullptr && !AllocZeroed(&Index, sizeof(BodyIndex))) return;
    memset(Index, 0, sizeof(BodyIndex));
    BodyRows = rows;
    for (size_t i = 0; i < rows.size() && i < 0xFFFF; ++i) {
        u16* slot = IndexSlot(&Index->rows, rows[i].space, rows[i].id);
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
    if (!WalksArrayTails(space, id))
        for (i32 i = 0; i < argc; ++i)
            if (ArrayHasTail(&args[i]) && !ReadsOneElement(space, id)) ExpandHeldArrayTail(&args[i]);
    r->body(args, argc, result, ctx);
    if ((space == FunctionSpaceBuiltin && id == kFunctionRandBetween) ||
        (space == FunctionSpaceAddin && id == kAddinFunctionRandBetween) ||
        (space == FunctionSpaceNewer && id == kNewerFunctionRandArray))
        MarkCallingCellVolatileHere(ctx);
}

namespace {

// One lifted call: its arguments and the function.
struct LiftedCall {
    CellValue* args;
    i32 argc;
    const CalledFunction* function;
    i32 letters;
    CellValue* block; // MaxFunctionArguments slots
    const EvalContext* ctx;
};

// The element of an array for position (r, c) of a larger one: a one-row
// array is repeated down the rows and a one-column array across the
// columns; null beyond a larger dimension.
const CellValue* LiftedElement(const ValueMatrix* m, u32 r, u32 c) {
    u32 ar = m->rows == 1 ? 0 : r;
    const u32 ac = m->columns == 1 ? 0 : c;
    if (ar >= m->rows || ac >= m->columns) return nullptr;
    if (ar > ArrayHeldRows(m)) ar = ArrayHeldRows(m); // a row of the tail
    if (i64(ac) + i64(m->columns) * ar >= m->elements.count) return nullptr;
    return m->elements.data[ac + m->columns * ar];
}

// An error index no formula makes: an empty place of a branch IF or CHOOSE
// hands back, for the one element call that carries it.
constexpr u32 EmptyBranchPlace = 0xE0;

// Whether the function hands back branches of which an empty place stays
// empty: IF's and CHOOSE's values after the first argument (the function
// itself gives 0 for an argument left out).
bool KeepsEmptyBranches(const CalledFunction* f) {
    return f->space == FunctionSpaceBuiltin && (f->id == kFunctionIf || f->id == kFunctionChoose);
}

// The function called for position (r, c): each lifted array argument
// gives its element, the others come whole.  With KeepEmpty (the tail's
// way, where IF's and CHOOSE's branches come lifted instead of whole), a
// branch's empty element goes through the call as a mark and comes back
// empty, as the cell a branch handed back whole gives.
template <bool KeepEmpty> void CallAtOf(const LiftedCall& call, u32 r, u32 c, CellValue* out) {
    const char* letters = call.function->classLetters;
    [[maybe_unused]] bool marked = false;
    for (i32 i = 0; i < call.argc; ++i) {
        const CellValue* a = &call.args[i];
        if (IsLiftedLetter(letters, call.letters, i) && a->tag == ValArray) {
            const CellValue* e = LiftedElement(a->array, r, c);
            if (e == nullptr) {
                SetErrNA(&call.block[i]);
            } else if (KeepEmpty && i >= 1 && e->tag == ValEmpty) {
                SetError(&call.block[i], EmptyBranchPlace);
                marked = true;
            } else {
                CopyValue(&call.block[i], e);
            }
        } else {
            CopyValue(&call.block[i], a);
        }
    }
    DispatchBuiltinFunction(call.function->space, call.function->id, call.block, call.argc, out, call.ctx);
    if (KeepEmpty && marked && out->tag == ValError && out->error == EmptyBranchPlace) ClearValue(out);
    for (i32 i = 0; i < call.argc; ++i) ClearValue(&call.block[i]);
}

void CallAt(const LiftedCall& call, u32 r, u32 c, CellValue* out) { CallAtOf<false>(call, r, c, out); }

// The result of one element call.  A reference (IF handing back a range)
// stands for the array of its cells; only the cells the result takes are
// read, so that each element call does not copy the whole range.
struct ElementResult {
    CellValue value;
    i32 book, sheet;
    Area area; // of a reference kept as one
    u32 isReference;
};

void TakeResult(ElementResult* e, const EvalContext* ctx) {
    CellValue* v = &e->value;
    if (v->tag != ValRefList && v->tag != ValArea) return;
    const Area* a = v->tag == ValArea ? v->area : v->refs->areas.count == 1 ? v->refs->areas.data[0] : nullptr;
    if (a != nullptr && ReferenceSheet(v, ctx, &e->book, &e->sheet)) {
        e->area = *a;
        NormalizeArea(&e->area);
        const i64 rows = i64(e->area.lastRow) - e->area.firstRow + 1;
        const i64 cols = i64(e->area.lastColumn) - e->area.firstColumn + 1;
        if (rows > 0 && cols > 0 && !ArrayTooLarge(double(rows), double(cols))) {
            e->isReference = 1;
            return;
        }
    }
    // The array of the reference: its error for one that names no cells.
    CoerceValue(v, ValArray, ctx);
}

u32 ResultRows(const ElementResult& e) {
    if (e.isReference) return u32(e.area.lastRow - e.area.firstRow + 1);
    return e.value.tag == ValArray ? e.value.array->rows : 1;
}
u32 ResultColumns(const ElementResult& e) {
    if (e.isReference) return u32(e.area.lastColumn - e.area.firstColumn + 1);
    return e.value.tag == ValArray ? e.value.array->columns : 1;
}

// Element (r, c) of a call's result, repeated along a dimension of 1.
void PickElement(const ElementResult& e, u32 r, u32 c, CellValue* out) {
    if (e.isReference) {
        const u32 rows = ResultRows(e), cols = ResultColumns(e);
        const u32 er = rows == 1 ? 0 : r, ec = cols == 1 ? 0 : c;
        if (er >= rows || ec >= cols)
            SetErrNA(out);
        else
            ReadCellValue(e.book, e.sheet, e.area.firstRow + i32(er), e.area.firstColumn + i32(ec), out);
        return;
    }
    if (e.value.tag != ValArray) return CopyValue(out, &e.value);
    const CellValue* x = LiftedElement(e.value.array, r, c);
    if (x == nullptr)
        SetErrNA(out);
    else
        CopyValue(out, x);
}

// The calls over the lifted shape (rows x cols), kept whole.  An argument
// that a call hands back as its value takes part in the shape as a lifted
// one does: the result is rows x cols grown to every array or range such a
// call gives.  Other calls' array results give the element of their
// position.
void LiftCalls(const LiftedCall& call, u32 rows, u32 cols, CellValue* result) {
    const i32 widen = HandsBackArguments(call.function);
    const u64 count = u64(rows) * cols;
    ElementResult* calls = nullptr;
    if (!AllocZeroed(&calls, u32(sizeof(ElementResult) * count))) {
        SetErrNA(result);
        return;
    }
    u32 allRows = rows, allCols = cols;
    for (u32 r = 0; r < rows; ++r)
        for (u32 c = 0; c < cols; ++c) {
            ElementResult* e = &calls[c + u64(cols) * r];
            CallAt(call, r, c, &e->value);
            TakeResult(e, call.ctx);
            if (widen && ResultRows(*e) > allRows) allRows = ResultRows(*e);
            if (widen && ResultColumns(*e) > allCols) allCols = ResultColumns(*e);
        }
    CellValue out{};
    if (ArrayTooLarge(allRows, allCols)) {
        RefuseArray(&out);
    } else {
        SetEmptyArray(&out, allRows, allCols);
        if (out.tag != ValArray) SetErrNA(&out);
    }
    for (u32 r = 0; out.tag == ValArray && r < allRows; ++r)
        for (u32 c = 0; c < allCols; ++c) {
            CellValue* e = NewCellValue();
            if (e == nullptr || !CellValueArrayAppend(&out.array->elements, e)) {
                FreeValue(&e);
                continue;
            }
            // The call of the lifted arguments' elements for (r, c): one
            // made above, or (past the lifted shape) one whose arguments
            // give #N/A there.
            const u32 cr = rows == 1 ? 0 : r, cc = cols == 1 ? 0 : c;
            if (cr < rows && cc < cols) {
                PickElement(calls[cc + u64(cols) * cr], r, c, e);
                continue;
            }
            ElementResult fresh{};
            CallAt(call, r, c, &fresh.value);
            TakeResult(&fresh, call.ctx);
            PickElement(fresh, r, c, e);
            ClearValue(&fresh.value);
        }
    for (u64 i = 0; i < count; ++i) ClearValue(&calls[i].value);
    FreeBlock(&calls);
    SwapValues(result, &out);
    ClearValue(&out);
}

// The calls over a shape whose last rows are a tail: the rows above it and
// one call for the tail's row, whose arguments give the tails' values (an
// argument of one row its row, a shorter one #N/A).  0 when a call gives a
// result of more than one place, which would differ along the tail: the
// caller then goes the whole way.
i32 LiftCallsWithTail(const LiftedCall& call, u32 rows, u32 held, u32 cols, CellValue* result) {
    const auto callAt = KeepsEmptyBranches(call.function) ? CallAtOf<true> : CallAtOf<false>;
    CellValue out{};
    SetEmptyArrayWithTail(&out, rows, cols, rows - held);
    for (u32 r = 0; out.tag == ValArray && r <= held; ++r)
        for (u32 c = 0; c < cols; ++c) {
            ElementResult e{};
            callAt(call, r, c, &e.value);
            TakeResult(&e, call.ctx);
            ++ArrayElementVisits;
            CellValue* x = NewCellValue();
            if (ResultRows(e) != 1 || ResultColumns(e) != 1 || x == nullptr ||
                !CellValueArrayAppend(&out.array->elements, x)) {
                FreeValue(&x);
                ClearValue(&e.value);
                ClearValue(&out);
                return 0;
            }
            PickElement(e, 0, 0, x);
            ClearValue(&e.value);
        }
    SwapValues(result, &out);
    ClearValue(&out);
    return 1;
}

// The shape of a lifted call: the largest rows and columns of its array
// arguments in lifted positions, grown from *rows and *cols.
void LiftedShape(const CellValue* args, i32 argc, const char* letters, i32 n, u32* rows, u32* cols) {
    for (i32 i = 0; i < argc; ++i) {
        if (!IsLiftedLetter(letters, n, i) || args[i].tag != ValArray) continue;
        if (args[i].array->rows > *rows) *rows = args[i].array->rows;
        if (args[i].array->columns > *cols) *cols = args[i].array->columns;
    }
}

// The rows of a lifted call that differ from one another, when its array
// arguments have tails (rows stays the shape's): the most any argument
// holds; rows when one holds every row.  An argument that a function hands
// back whole (IF's values) counts among them, made an array first.
u32 LiftedHeldRows(CellValue* args, i32 argc, const CalledFunction& function, i32 n, u32 rows, const EvalContext* ctx) {
    i32 tails = 0;
    for (i32 i = 0; i < argc; ++i) tails |= IsLiftedLetter(function.classLetters, n, i) && ArrayHasTail(&args[i]);
    if (!tails) return rows;
    u32 held = 0;
    for (i32 i = 0; i < argc; ++i) {
        CellValue* a = &args[i];
        if (!IsLiftedLetter(function.classLetters, n, i)) {
            if (!HandsBackArguments(&function)) continue;
            if (a->tag == ValRefList || a->tag == ValArea) ReferenceToArrayWithTail(a, ctx);
        }
        if (a->tag != ValArray) continue;
        const u32 h = a->array->rows == 1 ? 0 : ArrayHeldRows(a->array);
        if (h > held) held = h;
    }
    return held;
}

// Whether an array argument outside the lifted shape (rows x cols) is
// larger than it.
bool GrowsLiftedShape(const LiftedCall& call, u32 rows, u32 cols) {
    for (i32 i = 0; i < call.argc; ++i) {
        const CellValue* a = &call.args[i];
        if (!IsLiftedLetter(call.function->classLetters, call.letters, i) && a->tag == ValArray &&
            (a->array->rows > rows || a->array->columns > cols))
            return true;
    }
    return false;
}

// The shape the whole way gives calls that hand back arguments (IF's
// branches): the lifted shape (rows x cols), grown to every array argument
// that some call hands back.  The calls over the rows that differ (those
// above held and the tail's) are made with a mark in place of each array
// argument: a mark handed back is that argument taken.
void TakenShape(const LiftedCall& call, u32 held, u32* rows, u32* cols) {
    constexpr u32 FirstMark = 0xE100;
    const u32 liftRows = *rows, liftCols = *cols;
    const char* letters = call.function->classLetters;
    u8 taken[MaxFunctionArguments] = {};
    const u32 last = held < liftRows ? held : liftRows - 1;
    for (u32 r = 0; r <= last; ++r)
        for (u32 c = 0; c < liftCols; ++c) {
            for (i32 i = 0; i < call.argc; ++i) {
                const CellValue* a = &call.args[i];
                if (IsLiftedLetter(letters, call.letters, i) && a->tag == ValArray) {
                    const CellValue* e = LiftedElement(a->array, r, c);
                    e != nullptr ? CopyValue(&call.block[i], e) : SetErrNA(&call.block[i]);
                } else if (a->tag == ValArray) {
                    SetError(&call.block[i], FirstMark + u32(i));
                } else {
                    CopyValue(&call.block[i], a);
                }
            }
            CellValue out{};
            DispatchBuiltinFunction(call.function->space, call.function->id, call.block, call.argc, &out, call.ctx);
            if (out.tag == ValError && out.error >= FirstMark && out.error < FirstMark + u32(call.argc))
                taken[out.error - FirstMark] = 1;
            ClearValue(&out);
            for (i32 i = 0; i < call.argc; ++i) ClearValue(&call.block[i]);
        }
    for (i32 i = 0; i < call.argc; ++i) {
        if (!taken[i] || call.args[i].tag != ValArray) continue;
        if (call.args[i].array->rows > *rows) *rows = call.args[i].array->rows;
        if (call.args[i].array->columns > *cols) *cols = call.args[i].array->columns;
    }
}

} // namespace

// Functions whose value is one of their arguments handed back whole (a
// branch of IF, a value of CHOOSE, IFERROR's value for an error).
i32 HandsBackArguments(const CalledFunction* f) {
    return f->space == FunctionSpaceBuiltin &&
           (f->id == kFunctionIf || f->id == kFunctionChoose || f->id == kFunctionIfError);
}

void CallLiftedElement(const LiftedPosition& at, CellValue* result, const CalledFunction& function,
                       const EvalContext* ctx) {
    CellValue local[8]{};
    CellValue* block = local;
    if (at.argc > 8 && !AllocZeroed(&block, u32(sizeof(CellValue) * u32(at.argc)))) {
        SetErrNA(result);
        return;
    }
    const char* letters = function.classLetters;
    const LiftedCall call{at.args, at.argc, &function, letters != nullptr ? i32(strlen(letters)) : 0, block, ctx};
    ElementResult e{};
    CallAt(call, at.row, at.column, &e.value);
    TakeResult(&e, ctx);
    PickElement(e, at.row, at.column, result);
    ClearValue(&e.value);
    if (block != local) FreeBlock(&block);
}

namespace {

// XOR folds every element of its arrays, as OR does: they come to it whole,
// although the class of its arguments (as files keep it) is that of values.
bool FoldsArraysWhole(const CalledFunction& f) { return f.space == FunctionSpaceNewer && f.id == kNewerFunctionXor; }

} // namespace

void CallWithArrayLifting(CellValue* args, i32 argc, CellValue* result, const CalledFunction& function,
                          const EvalContext* ctx) {
    const char* classLetters = function.classLetters;
    i32 n = classLetters != nullptr ? i32(strlen(classLetters)) : 0;
    u32 rows = 1, cols = 1;
    LiftedShape(args, argc, classLetters, n, &rows, &cols);
    u32 held = LiftedHeldRows(args, argc, function, n, rows, ctx);
    if (held < rows && !FoldsArraysWhole(function)) {
        // The values handed back whole take part in the shape as lifted.
        CalledFunction all = function;
        char letters[MaxFunctionArguments + 1];
        const i32 widen = HandsBackArguments(&function);
        for (i32 i = 0; i < argc; ++i) letters[i] = widen || IsLiftedLetter(classLetters, n, i) ? 'V' : 'R';
        letters[argc] = 0;
        all.classLetters = letters;
        CellValue* block = nullptr;
        if (!AllocZeroed(&block, u32(sizeof(CellValue) * MaxFunctionArguments))) held = rows;
        const LiftedCall lifted{args, argc, &function, n, block, ctx};
        if (widen && block != nullptr && GrowsLiftedShape(lifted, rows, cols))
            TakenShape(lifted, held, &rows, &cols);
        else
            LiftedShape(args, argc, letters, argc, &rows, &cols);
        // Past the last row of an array shorter than the shape its places
        // give #N/A: the rows are alike only below every such end.
        for (i32 i = 0; i < argc; ++i)
            if (IsLiftedLetter(letters, argc, i) && args[i].tag == ValArray && args[i].array->rows > 1 &&
                args[i].array->rows < rows && args[i].array->rows > held)
                held = args[i].array->rows;
        if (held < rows) {
            const i32 done = LiftCallsWithTail({args, argc, &all, argc, block, ctx}, rows, held, cols, result);
            if (done) {
                FreeBlock(&block);
                for (i32 i = 0; i < argc; ++i) ClearValue(&args[i]);
                return;
            }
        }
        FreeBlock(&block);
        // The whole way: every argument made whole.
        for (i32 i = 0; i < argc; ++i) ExpandArrayTail(&args[i]);
        rows = cols = 1;
        LiftedShape(args, argc, classLetters, n, &rows, &cols);
    }
    if ((rows == 1 && cols == 1) || FoldsArraysWhole(function)) {
        DispatchBuiltinFunction(function.space, function.id, args, argc, result, ctx);
    } else if (ArrayTooLarge(rows, cols)) {
        RefuseArray(result);
    } else {
        CellValue* block = nullptr;
        if (!AllocZeroed(&block, u32(sizeof(CellValue) * MaxFunctionArguments))) {
            SetErrNA(result);
        } else {
            LiftCalls({args, argc, &function, n, block, ctx}, rows, cols, result);
            FreeBlock(&block);
        }
    }
    for (i32 i = 0; i < argc; ++i) ClearValue(&args[i]);
}

void CoerceOperandToNumber(CellValue* v, const EvalContext* ctx) {
    if (v->tag == ValRefList || v->tag == ValArea) DerefReferenceWithTail(v, ctx);
    if (v->tag != ValNumber && v->tag != ValError && v->tag != ValArray) CoerceValue(v, ValNumber, ctx);
}

void CoerceOperandToText(CellValue* v, const EvalContext* ctx) {
    if (v->tag == ValRefList || v->tag == ValArea) DerefReferenceWithTail(v, ctx);
    if (v->tag != ValString && v->tag != ValError && v->tag != ValArray) CoerceValue(v, ValString, ctx);
}
