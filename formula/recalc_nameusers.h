// Which formula cells of the dependency index name a name: a map from a
// workbook's name text to the listed cells whose formulas name it, so that
// the spread from a changed name looks at that name's users rather than at
// every formula that names some name.
#pragma once

#include "foundation/growarray.h"
#include "platform/wintypes.h"

// Brings the map up to date with the dependency index and the names; 0
// when it cannot answer (memory ran out): every cell that names a name is
// then to be looked at.
i32 PrepareNameUsers();
// Calls visit(context, dep) for each listed cell (its place in the index's
// cells) whose formula may name text of book, and for each cell the map
// cannot tell (one that names another workbook's name).  The cells called
// include every cell that names it; the caller tests each one.
void ForNameUsers(i32 book, const char16_t* text, void (*visit)(void* context, u32 dep), void* context);
void ForUntoldNameUsers(void (*visit)(void* context, u32 dep), void* context);
