// CellValue: the one tagged value of the program.
//
// A stored cell keeps its constant or last result in one; the evaluator's
// stack, the operators and the worksheet-function bodies take and return
// them; macro commands signal control flow to the macro-sheet runner with
// them.  Whoever holds a value owns its payload: ClearValue frees what the
// tag owns, CopyValue makes a deep copy.  A text is the exception: its
// block is shared by count (CopyValue adds a holder, ClearValue drops one,
// the last holder frees it), so equal texts copied from cell to cell, from
// the file's string table, to the undo record or the clipboard are held
// once.  A shared text is never written: a changed text is a new block.
//
// In memory a value is 16 bytes: an 8-byte payload and the 2-byte tag.  Numbers,
// texts, booleans and errors live in the payload itself; the larger payloads
// (an area, a reference list, an array, a control-flow signal) are owned
// heap blocks, so that a stored number costs no more than it must.  The
// 28-byte layout of the device and the 16-byte ExchangeValue records are
// wire formats, written by the code that needs them.
//
// Invariants:
//   1. a ValNumber is always finite (SetNumber turns NaN and infinities
//      into #NUM!);
//   2. a ValString's text is never null (the empty text is "") and is
//      always a counted block from the text functions below;
//   3. ValArea, ValRefList, ValArray and ValFlowSignal always own their
//      payload block (never null);
//   4. array elements lie row by row: element (r, c) at c + columns * r,
//      except in an array with a tail (below).
#pragma once

#include "foundation/arealist.h"
#include "foundation/growarray.h"
#include "foundation/richtext.h"
#include "model/valuewords.h"

enum : u32 {
    ValEmpty = 0,
    ValNumber = 1,
    ValString = 2,
    ValBoolean = 4,
    ValRefList = 8,
    ValError = 16,
    ValFlowSignal = 32,
    ValArray = 64,
    ValArea = 1024,
};

enum : u32 {
    FlowHalt = 1,
    FlowJump = 2,
    FlowReturn = 8,
    FlowReenter = 128, // a jump that enters its target cell again (ELSE.IF)
    FlowClose = 129,
    FlowError = 130,
};

struct CellValue;
struct ValueRefList;
struct ValueMatrix;
struct FlowSignal;

// The value's bytes after its tag are free for the record that holds one:
// a cell keeps its column and row there (model/cellrecord.h).  The empty
// base is what allows it: a value with a base may have its tail reused by
// a [[no_unique_address]] member's neighbours, and then every copy or move
// of a value writes its payload and tag alone, never the bytes after.
// Nothing copies a value's whole 16 bytes over another value with memcpy.
struct CellValueTail {};

struct CellValue : CellValueTail {
    union {
        double number;
        const char16_t* text; // a counted block, shared: never written
        u32 boolean;
        u32 error;
        Area* area;
        ValueRefList* refs;
        ValueMatrix* array;
        FlowSignal* signal;
    };
    u16 tag;
};
static_assert(sizeof(CellValue) == 16, "a value is 16 bytes");

CellValue* NewCellValue();
void FreeValue(CellValue** slot);
inline void FreeCellValue(CellValue** slot) { FreeValue(slot); }
GM_ARRAY_OF_RECORDS(CellValueArray, CellValue)

// The reference-list payload: owned areas on the sheet or sheets named by an
// extern-sheet index of the workbook that holds the formula.
struct ValueRefList {
    AreaArray areas;
    u32 externSheet;
};

// The array payload: rows * columns owned heap elements, row by row.
//
// An array made from a reference past the last stored row of its sheet has
// a tail: its last tailRows rows are alike, each column holding one value
// in every one of them.  It keeps its full shape (rows, columns) but holds
// only the rows above the tail, then one row for the tail: (rows - tailRows
// + 1) * columns elements.  ArrayElement reads either kind; code that walks
// the elements itself takes ArrayHeldRows rows and ArrayPlaceWeight for how
// many places each element stands for.  An array with a tail lives on the
// evaluator's stack only: a function that does not read tails receives it
// made whole (ExpandArrayTail), and so does every caller of the evaluator.
struct ValueMatrix {
    CellValueArray elements;
    u32 rows;
    u32 columns;
    u32 tailRows; // 0: every row is held
};

struct FlowSignal {
    u32 operands[5];
    u32 kind;
};

// The payload clears: the array clear frees every element and the storage
// and zeroes rows and columns; the reference-list clear frees the areas and
// the storage and zeroes the extern-sheet index.
void ClearValueMatrix(ValueMatrix* m);
void ClearValueRefList(ValueRefList* r);

// The tags whose payload is owned (a counted text or a heap block).
constexpr u32 ValOwnsPayload = ValString | ValRefList | ValArray | ValArea | ValFlowSignal;
// The clear and the copy of values with an owned payload; ClearValue and
// CopyValue do the others in line (the readers store millions of numbers).
void ClearOwnedValue(CellValue* v);
void CopyOwnedValue(CellValue* dst, const CellValue* src);

inline void ClearValue(CellValue* v) {
    if (v == nullptr) return;
    if (v->tag & ValOwnsPayload) {
        ClearOwnedValue(v);
        return;
    }
    v->number = 0;
    v->tag = ValEmpty;
}
// dst is cleared first; a null src leaves it empty.  dst and src differ.
inline void CopyValue(CellValue* dst, const CellValue* src) {
    if (src == nullptr || ((dst->tag | src->tag) & ValOwnsPayload)) {
        CopyOwnedValue(dst, src);
        return;
    }
    dst->number = src->number;
    dst->tag = src->tag;
}
void SwapValues(CellValue* a, CellValue* b);

void SetEmpty(CellValue* v);
// A NaN or an infinity stores #NUM!.
inline void SetNumber(CellValue* v, double x) {
    ClearValue(v);
    if (!__builtin_isfinite(x)) {
        v->error = ErrNum;
        v->tag = ValError;
        return;
    }
    v->number = x;
    v->tag = ValNumber;
}
void SetZero(CellValue* v);
void SetString(CellValue* v, const char16_t* text);
// The first n units of text (no terminator needed).
void SetStringN(CellValue* v, const char16_t* text, u32 n);
// Takes a heap text of the caller's (null stores ""): it is copied into a
// counted block and freed.
void SetStringOwned(CellValue* v, char16_t* text);

// Counted text blocks.  NewValueText gives room for n units and the
// terminator (already stored) with one holder; the caller fills it before
// anyone else sees it and hands it to SetStringCounted, which takes that
// holder.  ValueTextHolders is for tests and the memory counts.
char16_t* NewValueText(u32 n);
// A counted text of the caller's, not yet handed to anyone (one holder),
// made room for n units: the units up to n kept, the terminator stored at
// n.  A null text gives a new one.  Null when memory ran out; the text is
// then left as it was.  A reader builds a long text in place with it and
// hands the block over without a copy.
char16_t* ResizeValueText(char16_t* text, u32 n);
// The text of a ValString value for writing in place, its length unchanged:
// a shared text is first replaced by a copy of its own.  Null when the
// value is no text or the copy failed (the value is then #N/A).
char16_t* ValueTextWritable(CellValue* v);
void SetStringCounted(CellValue* v, char16_t* counted);
void FreeValueText(char16_t** counted);
u32 ValueTextHolders(const char16_t* text);
// The counted block's start, its size in bytes and its length in units.
const void* ValueTextBlock(const char16_t* text);
u32 ValueTextLength(const char16_t* text);

// The texts of a file's string table as values, each made on first use, so
// that the cells holding one share its block.
struct SharedTextCache {
    CellValue* values; // count of them, ValEmpty until made
    i32 count;
};
// The value of string k of list (a null text is ""); null when k lies
// outside it or memory runs out.
const CellValue* SharedTextValue(SharedTextCache* c, const RichStringArray* list, i32 k);
void ClearSharedTextCache(SharedTextCache* c);
void SetEmptyString(CellValue* v);
void SetBoolean(CellValue* v, u32 b);
void SetTrue(CellValue* v);
void SetFalse(CellValue* v);
void SetError(CellValue* v, u32 index);
void SetErrNull(CellValue* v);
void SetErrDivZero(CellValue* v);
void SetErrValue(CellValue* v);
void SetErrRef(CellValue* v);
void SetErrName(CellValue* v);
void SetErrNum(CellValue* v);
void SetErrNA(CellValue* v);
void SetErrGettingData(CellValue* v);
// ValArea with a copy of the area.
void SetAreaValue(CellValue* v, const Area* a);
// An empty reference list on the given extern sheet; the caller appends.
void SetEmptyRefList(CellValue* v, u32 externSheet);
// The elements of every array shaped since the start: the work of array
// formulas, counted by the tests.
extern u64 ArrayElementsMade;
// ValArray with room for rows * cols elements; the caller appends rows * cols
// heap values in row order.
void SetEmptyArray(CellValue* v, u32 rows, u32 cols);

// Stores a copy of the signal without clearing first: for result values
// that own nothing yet.  The short forms clear first.
void SetFlowSignal(CellValue* v, const FlowSignal& signal);
void SetFlowSignal1(CellValue* v);
void SetFlowSignal129(CellValue* v);
void SetFlowSignal130(CellValue* v);
void SetFlowSignal2(CellValue* v, u32 sheetIndex, u32 row, u32 col);
void SetFlowSignal8(CellValue* v, u32 levels);

i32 ValuesEqual(const CellValue* a, const CellValue* b);
// Element (r, c), r < rows and c < columns; a row of the tail reads the
// tail's value of that column.
CellValue* ArrayElement(const CellValue* v, u32 r, u32 c);
// rows * columns: the places of the array, held or in its tail.
u32 ArrayElementCount(const CellValue* v);

// ValArray of the full shape rows * cols whose last tailRows rows are the
// tail (0 < tailRows <= rows, rows of 2 or more): room for (rows - tailRows + 1) * cols
// elements, which the caller appends, the held rows first and then the
// tail's row.  The bound of every array value applies to what is held.
void SetEmptyArrayWithTail(CellValue* v, u32 rows, u32 cols, u32 tailRows);
inline u32 ArrayHeldRows(const ValueMatrix* m) { return m->tailRows ? m->rows - m->tailRows : m->rows; }
inline i32 ArrayHasTail(const CellValue* v) { return v->tag == ValArray && v->array->tailRows != 0; }
// How many places element index i stands for: 1, or tailRows for an
// element of the tail's row.
inline u64 ArrayPlaceWeight(const ValueMatrix* m, i32 i) {
    return m->tailRows && u64(i) >= u64(ArrayHeldRows(m)) * m->columns ? m->tailRows : 1;
}
// An array with a tail made whole, every place its own element; #NUM! when
// the whole would pass the bound of every array value.  Anything else stays
// (looked at here, as most values have no tail).
void ExpandHeldArrayTail(CellValue* v);
inline void ExpandArrayTail(CellValue* v) {
    if (ArrayHasTail(v)) ExpandHeldArrayTail(v);
}
// #NUM! for an array the evaluator could not hold, counted in
// ArraysRefused: a formula during whose own evaluation the count moved
// gives #NUM!, so that a function reading the error as a value (ISNUMBER,
// IFERROR) does not turn the refused array into a plain number.  The
// evaluator puts the count back when it ends.
void RefuseArray(CellValue* v);
extern u64 ArraysRefused;
// The work of the arrays with a tail and their readers: one for every
// element made or read by the code that reads tails.  Tests count it.
extern u64 ArrayElementVisits;
// rows * columns of an array value's row and column counts, where a count
// of 0 stands for the sheet's full extent (1 for a value that is no array).
i64 AreaCellCount(const CellValue* v);
i32 ArrayIsAllNumbers(const CellValue* v);
// Whether one of the first `columns` elements (read as strings) equals text,
// ignoring case.
i32 ArrayRowHasText(const CellValue* v, const char16_t* text);

// In place: empty becomes 0, a string its number when it reads as one (else
// #VALUE!), a boolean 0 or 1; every other value stays.
void ValueToNumber(CellValue* v);
// Replaces an array value by the text of an array constant, ={1,"a";TRUE}
// (columns apart by "," when the list separator is a comma, else "\"),
// in the words of the interface language.  A number is written with every
// digit of its double (the locale's decimal separator), so that the text
// compiled with exact numbers holds the array's numbers bit for bit.
void ArrayValueToText(CellValue* v);

// The exchange record of CALL and REGISTER.  With pointer-sized pointers the
// payload takes 16 bytes: a pointer at 0 (for arrays u16 rows at 8 and u16
// columns at 10), the u16 type at 16; the other payloads keep their offsets.
constexpr i32 ExchangeTypeOffset = 16;
struct ExchangeValue {
    alignas(8) u8 bytes[24];
};
void ValueToExchange(const CellValue* v, ExchangeValue* rec);
void ExchangeToValue(CellValue* v, const ExchangeValue* rec);
void ValueToExchangeRef(const CellValue* v, ExchangeValue* rec);
void ExchangeRefToValue(CellValue* v, const ExchangeValue* rec);
// Frees the byte strings and element blocks that ValueToExchange made.
void FreeExchangeValue(ExchangeValue* rec);
