// The state of one BIFF8 write and the writers of its substreams.
#pragma once

#include "formats/biff/biff8sst.h"
#include "formats/biff/biffrecords.h"
#include "foundation/arrays.h"

struct Biff8Write {
    BiffWriter w;
    i32 book;
    SharedStringTable strings;
    IntArray boundSheetPositions; // per sheet: the stream position of its BOUNDSHEET offset field
};

void Biff8WriteGlobals(Biff8Write* s);
void Biff8WriteSheet(Biff8Write* s, i32 sheet);

void WriteBiff8Bof(BiffWriter* w, u32 dt);
