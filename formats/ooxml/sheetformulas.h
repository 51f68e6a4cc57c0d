// The formulas of a worksheet part as its reader compiles them: a formula
// compiled at one cell is moved to each other cell that holds the same
// formula (a shared-formula group, or the same text written out cell by
// cell), so that each is compiled once.  The pieces of the worksheet reader
// (formats/ooxml/read_sheet*.cpp) share these; nothing outside them does.
#pragma once

#include <string>
#include <unordered_map>

#include "model/refoffset.h"
#include "model/tokenscan.h"
#include "model/workbook.h"

namespace xlsx_sheet {

// A formula compiled at one cell that other cells get moved to their own
// position (as a copy moves it): its tokens, the references that give its
// precedents, so that a moved copy's precedents are those moved rather than
// scanned again, and its volatile flag, which no move changes.
struct FormulaTemplate {
    TokenArray tokens;
    ReferencePartArray parts;
    i32 onlyParts; // a move changes the tokens of the parts only
    u32 isVolatile;
    i32 row;
    i32 column;
};

void ClearFormulaTemplate(FormulaTemplate* t);

// The precedents of the cell being read when they are known before the
// cell is stored.
struct KnownPrecedents {
    PrecedentRefArray list;
    u32 isVolatile;
    i32 known;
};

// The template of tokens compiled at (row, col), the cell's precedents
// known from them; 0 when memory runs out.
i32 MakeFormulaTemplate(FormulaTemplate* t, const TokenArray* tokens, i32 row, i32 col, KnownPrecedents* known);

// The template's tokens moved to (row, col) into tokens, and their
// precedents; 0 when memory runs out.
i32 MoveFormulaTemplate(const FormulaTemplate* t, i32 row, i32 col, TokenArray* tokens, KnownPrecedents* known);

// A shared-formula master of the sheetData being read: its area and the
// formula as compiled at the master cell, so that each cell of the group
// gets it moved to its own position without compiling it again.
struct SharedFormula {
    Area area;
    FormulaTemplate formula;
};

// Group numbers past this are looked up by area only.
constexpr i32 kSharedIndexLimit = 1 << 20;

void FreeSharedFormula(SharedFormula** slot);

// Formulas a producer wrote out one by one are mostly the same formula
// moved: each text is keyed by its form with every cell reference written
// relative to its cell (R1C1-like), and a text whose key was compiled
// before gets those tokens moved to its cell.  A text with a
// position-dependent part the key does not rewrite (a whole row or column
// such as A:A) is compiled on its own.
struct FormulaCache {
    using Entry = std::pair<const std::u16string, FormulaTemplate>;
    std::unordered_map<std::u16string, FormulaTemplate> byKey;
    std::u16string key; // reused
    u64 compiles = 0;   // texts compiled, not moved from a template
    // The entry the last text found or made (null: none), tried first: the
    // formulas of a column mostly have one key.
    const Entry* last = nullptr;
    // 1 when last has the key of the text CompileCellFormula took last.
    i32 lastHasKey = 0;
    // The key of the next text, when the row scanner made it already (its
    // units, length and whether the text has one; null: not made).
    const char16_t* givenKey = nullptr;
    i32 givenKeyLength = 0;
    i32 givenKeyed = 0;
    // The row scanner found the given key the same as the key of the text
    // before it, the one CompileCellFormula took last.
    i32 givenSameKey = 0;
    void Clear() {
        for (auto& [k, f] : byKey) ClearFormulaTemplate(&f);
        byKey.clear();
        last = nullptr;
        lastHasKey = 0;
    }
    ~FormulaCache() { Clear(); }
};

// The units a formula text's key may take at most, for a text of length
// units.
inline i64 FormulaKeyRoom(i32 length) { return 13 * i64(length) + 1; }

// Writes the key of a formula text (ended by a zero unit) at (row, col) to
// out, which has FormulaKeyRoom of the text's length; *length gets its
// length.  0 when the text has a part that depends on the position and is
// not a cell reference (the text is then compiled on its own).
i32 WriteFormulaKey(const char16_t* text, i32 row, i32 col, char16_t* out, i32* length);

// Compiles the text of a cell's formula into tokens, or moves the tokens
// of the same formula compiled for another cell; 0 when the text could not
// be compiled (tokens then hold it as text).  The cell's precedents are
// left in known when they come with the tokens.
i32 CompileCellFormula(FormulaCache* cache, const char16_t* text, CellPos at, TokenArray* tokens,
                       const StrArray* externBooks, KnownPrecedents* known);

} // namespace xlsx_sheet
