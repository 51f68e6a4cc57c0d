// CellValue: the one tagged value of the program.
//
// A stored cell keeps its constant or last result in one; the evaluator's
// stack, the operators and the worksheet-function bodies take and return
// them; macro commands signal control flow to the macro-sheet runner with
// them.  Whoever holds a value owns its payload: ClearValue frees what the
// tag owns, CopyValue makes a deep copy.
//
// In memory a value is 16 bytes: an 8-byte payload and the tag.  Numbers,
// texts, booleans and errors live in the payload itself; the larger payloads
// (an area, a reference list, an array, a control-flow signal) are owned
// heap blocks, so that a stored number costs no more than it must.  The
// 28-byte layout of the device and the 16-byte ExchangeValue records are
// wire formats, written by the code that needs them.
//
// Invariants:
//   1. a ValNumber is always finite (SetNumber turns NaN and infinities
//      into #NUM!);
//   2. a ValString's text is never null (the empty text is "");
//   3. ValArea, ValRefList, ValArray and ValFlowSignal always own their
//      payload block (never null);
//   4. array elements lie row by row: element (r, c) at c + columns * r.
#pragma once

#include "foundation/arealist.h"
#include "foundation/growarray.h"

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
    ErrNull = 0,
    ErrDivZero = 1,
    ErrValue = 2,
    ErrRef = 3,
    ErrName = 4,
    ErrNum = 5,
    ErrNA = 6,
    ErrGettingData = 7,
};

enum : u32 {
    FlowHalt = 1,
    FlowJump = 2,
    FlowReturn = 8,
    FlowClose = 129,
    FlowError = 130,
};

struct CellValue;
struct ValueRefList;
struct ValueMatrix;
struct FlowSignal;

struct CellValue {
    union {
        double number;
        char16_t* text;
        u32 boolean;
        u32 error;
        Area* area;
        ValueRefList* refs;
        ValueMatrix* array;
        FlowSignal* signal;
    };
    u32 tag;
};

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
struct ValueMatrix {
    CellValueArray elements;
    u32 rows;
    u32 columns;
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

void ClearValue(CellValue* v);
// dst is cleared first; a null src leaves it empty.  dst and src differ.
void CopyValue(CellValue* dst, const CellValue* src);
void SwapValues(CellValue* a, CellValue* b);

void SetEmpty(CellValue* v);
void SetNumber(CellValue* v, double x);
void SetZero(CellValue* v);
void SetString(CellValue* v, const char16_t* text);
// Takes ownership of a heap text (null stores ""); the fast path for callers
// that built the text themselves.
void SetStringOwned(CellValue* v, char16_t* text);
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
// ValArray with room for rows * cols elements; the caller appends rows * cols
// heap values in row order.
void SetEmptyArray(CellValue* v, u32 rows, u32 cols);

// Stores the operands and the kind without clearing first: for result values
// that own nothing yet.  The short forms clear first.
void SetFlowSignal(CellValue* v, u32 o1, u32 o2, u32 o3, u32 o4, u32 o5, u32 kind);
void SetFlowSignal1(CellValue* v);
void SetFlowSignal129(CellValue* v);
void SetFlowSignal130(CellValue* v);
void SetFlowSignal2(CellValue* v, u32 sheetIndex, u32 row, u32 col);
void SetFlowSignal8(CellValue* v, u32 levels);

i32 ValuesEqual(const CellValue* a, const CellValue* b);
CellValue* ArrayElement(const CellValue* v, u32 r, u32 c);
u32 ArrayElementCount(const CellValue* v);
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
// (columns apart by "," when the list separator is a comma, else "\").
void ArrayValueToText(CellValue* v);

// Error values and their texts.  ErrorTexts and BooleanTexts are
// language-major: ErrorTexts[language * 8 + index], BooleanTexts[language *
// 2 + value], English in the slots without a translation.
constexpr i32 InterfaceLanguageCount = 25;
extern const u8 BiffErrorCodes[8];
extern const char16_t* const ErrorTexts[InterfaceLanguageCount * 8];
extern const char16_t* const BooleanTexts[InterfaceLanguageCount * 2];
u32 ErrorIndexToBiffCode(u32 index);
u32 BiffCodeToErrorIndex(u32 code);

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
