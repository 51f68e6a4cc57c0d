// Moving the references of a formula that is copied, filled, pasted after
// a cut, pasted transposed or carried along by a sort.  References that
// leave the grid become error references; 3-D and name references stay
// valid when the formula lands in another workbook.
#pragma once

#include "foundation/area.h"
#include "foundation/growarray.h"
#include "model/tokens.h"

enum : i32 {
    OffsetCopy = 2,      // relative parts move, absolute parts stay
    OffsetCut = 6,       // references wholly inside the cut block move whole
    OffsetTranspose = 7, // references follow the transposition of the block
    OffsetSort = 8,      // like copy; 3-D references stay
};

// Relative bits of an area.
enum : u32 { RelFirstRow = 8, RelFirstColumn = 4, RelLastRow = 2, RelLastColumn = 1 };

// region: the cut block (6) or the copied block (7); anchor: the paste
// position of mode 7.
void OffsetFormulaReferences(i32 mode, TokenArray* tokens, i32 sourceBook, i32 targetBook, i32 dRow, i32 dCol,
                             const Area* region, i32 anchorRow, i32 anchorColumn);
// 0 when a moved part leaves the grid (the area may be partly changed).
i32 OffsetRelativeArea(Area* area, u32 relBits, i32 dRow, i32 dCol);
i32 MoveAreaIfInside(Area* area, i32 dRow, i32 dCol, const Area* region);
i32 TransposeArea(Area* area, u32* relBits, i32 dRow, i32 dCol, const Area* region, i32 anchorRow, i32 anchorColumn);
// The target's extern-sheet index of the same sheet span; -1 when it cannot
// be made.
i32 MapExternSheet(i32 sourceBook, i32 externSheet, i32 targetBook);
i32 IsActiveSheetExternSheet(i32 book, i32 externSheet);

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
