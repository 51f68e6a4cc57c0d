// Moving the references of a formula that is copied, filled, pasted after
// a cut, pasted transposed or carried along by a sort.  References that
// leave the grid become error references; 3-D and name references stay
// valid when the formula lands in another workbook.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/formularecords.h"
#include "model/tokens.h"

enum : i32 {
    OffsetCopy = 2,      // relative parts move, absolute parts stay
    OffsetCut = 6,       // references wholly inside the cut block move whole
    OffsetTranspose = 7, // references follow the transposition of the block
    OffsetSort = 8,      // like copy; 3-D references stay
};

// Relative bits of an area.
enum : u32 { RelFirstRow = 8, RelFirstColumn = 4, RelLastRow = 2, RelLastColumn = 1 };

// How a formula's references move: the mode, the workbook the formula
// comes from and the one it lands in, the offset, and for a cut the cut
// block (region) or for a transposed paste the copied block and the paste
// position (anchor).
struct ReferenceMove {
    i32 mode = OffsetCopy;
    i32 sourceBook = 0;
    i32 targetBook = 0;
    i32 dRow = 0;
    i32 dCol = 0;
    const Area* region = nullptr;
    i32 anchorRow = 0;
    i32 anchorColumn = 0;
};

void OffsetFormulaReferences(TokenArray* tokens, const ReferenceMove& move);
// 0 when a moved part leaves the grid (the area may be partly changed).
i32 OffsetRelativeArea(Area* area, u32 relBits, i32 dRow, i32 dCol);
i32 MoveAreaIfInside(Area* area, i32 dRow, i32 dCol, const Area* region);
// The area transposed with the block of a transposed paste (move.region
// not null).
i32 TransposeArea(Area* area, u32* relBits, const ReferenceMove& move);
// The target's extern-sheet index of the same sheet span; -1 when it cannot
// be made.
i32 MapExternSheet(i32 sourceBook, i32 externSheet, i32 targetBook);
i32 IsActiveSheetExternSheet(i32 book, i32 externSheet);

// A reference of a formula that gives it a precedent (a cell or an area,
// on its own sheet or 3-D) as the tokens hold it: the extern-sheet index
// (-1 the formula's own sheet), the area as written and its relative bits,
// and where its token stands.
struct ReferencePart {
    i32 externSheet;
    u32 relBits;
    Area area;
    i32 offset;
    u8 isArea;
    u8 is3d;
    u16 spare;
};
GM_ARRAY_OF_VALUES(ReferencePartArray, ReferencePart)
// The references of the tokens that give precedents, in token order; 0 when
// memory ran out.  *onlyParts is 1 when they are all a same-book copy
// changes (no shared-formula references).
i32 CollectReferenceParts(const TokenArray* tokens, ReferencePartArray* out, i32* onlyParts);
// The precedents of the tokens the parts came from after a same-book copy
// offset by (dRow, dCol): the list a scan of the offset tokens gives.  0
// when a moved reference leaves the grid (the offset tokens then hold an
// error reference, which only a scan reads right) or memory ran out.
i32 OffsetReferenceParts(const ReferencePartArray* parts, i32 dRow, i32 dCol, PrecedentRefArray* out);
// The same with the tokens: moved holds a copy of the tokens the parts came
// from (all of them parts), and gets the references moved as
// OffsetFormulaReferences moves them for a same-book copy.  0 when a moved
// reference leaves the grid or memory ran out: moved may then be partly
// written.
i32 MoveReferenceParts(const ReferencePartArray* parts, i32 dRow, i32 dCol, TokenArray* moved, PrecedentRefArray* out);

// The external workbooks a BIFF5 or Pocket writer collects while it writes:
// named ones (id 0), and the entries of the workbook itself and of the
// add-in functions, told by their id word.
struct SaveExternBook {
    char16_t* name; // null for an entry by id
    u32 id;
};
SaveExternBook* NewSaveExternBook();
void FreeSaveExternBook(SaveExternBook** slot);
GM_ARRAY_OF_RECORDS(SaveExternBookArray, SaveExternBook)
extern SaveExternBookArray SaveExternBooks;
// The index of the named entry (compared without case among those of id
// 0), appended when missing; -1 when memory ran out.
i32 FindOrAddSaveExternBook(const char16_t* name);
// The index of the entry with that id word, appended without a name when
// missing; -1 when memory ran out.
i32 FindOrAddSaveExternBookById(u32 id);
