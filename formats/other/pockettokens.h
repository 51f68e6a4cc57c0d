// Formula tokens of Pocket workbooks.
//
// FORMULA and NAME records carry their formulas in the format's own token
// layout: the ids, operand classes and function numbers of the program's
// tokens, with 16-bit rows (14 bits used, the relative flags in bits 14 and
// 15), 8-bit columns, names with reserved bytes and 3-D references through
// a negative extern index for the workbook itself.  The converters change
// only the operands, and correct the jump distances of IF, CHOOSE and GOTO
// so that each jump lands on the same token as before.
//
// What the format cannot hold (intersections, unions, ranges, array
// constants, volatile and space attributes, functions outside the format's
// list, references to other workbooks, texts of more than 255 units) makes
// the encoder refuse the whole formula; the writer then stores the error
// constant #N/A in its place.  References beyond row 16383 or column 255
// are written as reference errors.
#pragma once

#include "foundation/arrays.h"
#include "model/tokens.h"

// Where a formula lives: the base position of relative references (the
// formula cell, or row and column 0 for a defined name) and, for the
// encoder, the writer's list of the extern sheets that the sheet's 3-D
// references name (numbered -1, -2, ... in the file).
struct PxlFormulaSite {
    i32 book;
    i32 sheet; // -1 for a defined name
    i32 row;
    i32 column;
    IntArray* sheetRefs; // encoder only; null takes none
};

constexpr i32 kPocketFunctionCount = 109;
// The function numbers the format knows, ascending.
extern const u16 PocketFunctionIds[kPocketFunctionCount];

// Pocket bytes to tokens.  1, or 0 with tokens left empty when the bytes
// are malformed or hold what the program cannot take.
i32 DecodePxlV1Formula(TokenArray* tokens, const u8* bytes, i32 length, const PxlFormulaSite* site);
i32 DecodePxlV2Formula(TokenArray* tokens, const u8* bytes, i32 length, const PxlFormulaSite* site);
// Tokens to Pocket bytes, appended to out.  1, or 0 (out as it was) when
// the formula uses something the format cannot hold.
i32 EncodePxlV1Formula(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site);
i32 EncodePxlV2Formula(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site);
// The same, appending the two bytes of #N/A when the encoder refuses: 1
// encoded, 0 when #N/A stands for the formula.
i32 EncodePxlV1FormulaOrNA(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site);
i32 EncodePxlV2FormulaOrNA(ByteBuf* out, const TokenArray* tokens, const PxlFormulaSite* site);
