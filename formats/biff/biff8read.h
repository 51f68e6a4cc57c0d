// The state of one BIFF8 read and the readers of its substreams.  The
// workbook read into is the current workbook; the state lives only for the
// call of ReadBiff8Stream.
#pragma once

#include "formats/biff/biffrecords.h"
#include "foundation/arrays.h"

struct Workbook;
struct Sheet;
struct SheetGrid;

struct Biff8Read {
    BiffStream s;
    i32 bookIndex;
    Workbook* book;
    IntArray xfMap;          // per XF record: the cell format, or -1 for a style XF
    RichStringArray strings; // the shared strings
    i32 boundSheets;
    i32 activeTab;
    i32 sheetsRead;
    i32 fonts;     // FONT records met
    i32 cellXfs;   // cell XF records met
    i32 messageId; // the reason of a failed read, FormatMessage*
};

// Reads the whole "Workbook" stream held in data into the current
// workbook; 1 on success.  On 0 read->messageId holds the reason.
i32 ReadBiff8Stream(Biff8Read* read, const u8* data, u32 size);

i32 Biff8ReadGlobals(Biff8Read* r);
i32 Biff8ReadSheet(Biff8Read* r, Sheet* sheet);
// The cell format of a file XF index: 0 for a style XF or an index beyond
// the XF records.
i32 Biff8CellFormatOfXf(const Biff8Read* r, u32 xf);
