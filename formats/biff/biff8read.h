// The state of one BIFF8 read and the readers of its substreams.  The
// workbook read into is the current workbook; the state lives only for the
// call of ReadBiff8Stream.
#pragma once

#include "formats/biff/biffrecords.h"
#include "foundation/arrays.h"
#include "model/cellvalue.h"
#include "model/externref.h"

struct Workbook;
struct Sheet;
struct SheetGrid;

struct Biff8Read {
    BiffStream s;
    i32 bookIndex;
    Workbook* book;
    IntArray xfMap;               // per XF record: the cell format, or -1 for a style XF
    RichStringArray strings;      // the shared strings
    SharedTextCache stringValues; // their texts as the cells share them
    i32 boundSheets;
    i32 activeTab;
    i32 sheetsRead;
    i32 fonts;     // FONT records met
    i32 cellXfs;   // cell XF records met
    i32 messageId; // the reason of a failed read, FormatMessage*
    // 8, or 5 for a BIFF5/7 file: texts are 8-bit in the code page, and
    // external references go through externs.
    i32 version;
    SupBookArray externs; // the EXTERNSHEET entries of the current substream
};

inline i32 BiffReadIsOld(const Biff8Read* r) { return r->version != 0 && r->version < 8; }
// A text of the file led by a u8 or u16 count: 8-bit in the code page for
// the older versions, BIFF8's string form otherwise.
char16_t* BiffReadText8Count(Biff8Read* r, BiffField* f);
char16_t* BiffReadText16Count(Biff8Read* r, BiffField* f);
// EXTERNSHEET and EXTERNNAME records of a BIFF5/7 substream into externs.
void Biff5ReadExternSheet(Biff8Read* r);
void Biff5ReadExternName(Biff8Read* r);
// Appends an EXTERNNAME's name (taken over; may be null) with its sheet
// word to names.
void BiffAppendExternName(ExternNameArray* names, char16_t* name, u32 word);

// Reads the whole "Workbook" stream held in data into the current
// workbook; 1 on success.  On 0 read->messageId holds the reason.
i32 ReadBiff8Stream(Biff8Read* read, const u8* data, u32 size);

i32 Biff8ReadGlobals(Biff8Read* r);
i32 Biff8ReadSheet(Biff8Read* r, Sheet* sheet);
// The cell format of a file XF index: 0 for a style XF or an index beyond
// the XF records.
i32 Biff8CellFormatOfXf(const Biff8Read* r, u32 xf);
