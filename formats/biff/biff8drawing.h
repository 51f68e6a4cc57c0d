// Drawing objects, pictures and comments of BIFF8 workbooks: the OfficeArt
// drawing group of the globals (the picture store), each worksheet's
// drawing records with the OBJ, TXO and NOTE records of its objects.
#pragma once

#include "model/contentkinds.h"
#include "foundation/arrays.h"
#include "platform/wintypes.h"

struct Biff8Read;
struct Biff8Write;
struct Sheet;
struct DrawingObject;
struct SheetGrid;
struct Workbook;

// Where a worksheet's read stands between its drawing records: the object
// the next OBJ completes (made by the last shape record), the object the
// next TXO gives its text, and whether a CONTINUE is a shape record.
// A group of shapes being read: where its container ends in the sheet's
// drawing bytes, its own coordinates (from its Spgr) and where it stands,
// in columns and rows with their fractions (x = column + fraction / 1024,
// y = row + fraction / 256).
struct Biff8GroupFrame {
    u32 end;
    i32 hasCoordinates, placed, placement;
    i32 left, top, right, bottom;
    double x1, y1, x2, y2;
};
constexpr i32 kBiff8GroupDepth = 16;

struct Biff8DrawingRead {
    i32 sheet;       // index of the sheet in the workbook
    i32 pending;     // object waiting for its OBJ, or -1
    i32 textObject;  // object completed by the last OBJ, or -1
    i32 chartObject; // chart object whose substream comes next, or -1
    i32 continueIsDrawing;
    u32 drawn;       // drawing bytes of the sheet read so far
    i32 depth;       // open shape-group containers
    Biff8GroupFrame groups[kBiff8GroupDepth];
};
void InitBiff8DrawingRead(Biff8DrawingRead* d, i32 sheet);

// The MSODRAWINGGROUP record (the current one) and its CONTINUE records:
// every BSE becomes a picture of the store, in BLIP order.
void Biff8ReadDrawingGroup(Biff8Read* r);
// The drawing records of a worksheet: MSODRAWING, a CONTINUE after an OBJ
// or TXO, OBJ, TXO (with its CONTINUE records) and NOTE.  1 when the
// current record was one of them.
i32 Biff8ReadDrawingRecord(Biff8Read* r, Biff8DrawingRead* d);
// The chart substream after a chart object's OBJ (the current record is
// its BOF); 0 when the stream ends first.
i32 Biff8ReadObjectChart(Biff8Read* r, Biff8DrawingRead* d);
// After the sheet's last record: objects that never got their OBJ, charts
// without their substream, and pictures without a picture, are removed.
void Biff8FinishDrawings(Biff8Read* r, Biff8DrawingRead* d);

// The objects a BIFF8 file keeps of a sheet (not the list-validation arrow,
// which the program makes).
i32 Biff8KeepsObject(const DrawingObject* obj);
// 1 when the object gets a ClientTextbox and a TXO record.
i32 ObjectHasTextBox(const DrawingObject* obj);
// The drawing group (MSODRAWINGGROUP with its CONTINUE records) and the
// picture list it sets in pictures: the store indices (1-based) written as
// BLIPs 1, 2, ...
void Biff8WriteDrawingGroup(Biff8Write* s, IntArray* pictures);
// The drawing records, OBJ, TXO and NOTE records of one worksheet; nothing
// when it has no objects.
void Biff8WriteDrawings(Biff8Write* s, i32 sheet, const IntArray* pictures);
// What of a sheet's drawing objects a BIFF8 file cannot hold
// (ContentNotKept bits): pictures in no form the file takes, shape texts
// longer than a TXO counts or with more runs than it holds.
ContentKinds Biff8DrawingsNotHeld(const Workbook* book, const SheetGrid* g);
// 1 when a freeform's path closes: path kind 1, or by segments with a
// close code among them or a last point on the first.
i32 Biff8FreeformCloses(const DrawingObject* o);

// BIFF5/7: the OBJ, IMDATA, COORDLIST and NOTE records of a worksheet (1
// when the current record was one of them), and their writer, which the
// sheet writer calls after the cell records.  The object formulas' extern
// sheets must be known before the sheet's EXTERNSHEET records:
// Biff5RegisterObjectFormulas adds them.
i32 Biff5ReadObjectRecord(Biff8Read* r, Biff8DrawingRead* d);
void Biff5RegisterObjectFormulas(Biff8Write* s, i32 sheet);
// What of a sheet's drawing objects a BIFF5/7 file cannot hold
// (ContentNotKept bits): shapes of no kind it has and no outline to go as
// polygons, the texts of shapes that go as polygons, rotations.
ContentKinds Biff5DrawingsNotHeld(const SheetGrid* g);
void Biff5WriteObjects(Biff8Write* s, i32 sheet);

// NOTE records of BIFF2 to BIFF7 (the comment text itself, a long one going
// on in records of row 0xFFFF): the current record of s becomes a comment of
// the sheet, or the rest of the comment *textObject; the writer writes those
// of the grid's comments on cells up to lastRow and lastCol.
struct BiffStream;
struct BiffWriter;
struct SheetGrid;
void ReadOldNoteRecord(const BiffStream* s, i32 book, i32 sheet, i32* textObject);
void WriteOldNoteRecords(BiffWriter* w, i32 book, const SheetGrid* g, i32 lastRow, i32 lastCol);
// The NOTE records of one comment (none for another object, an empty note
// or one past lastRow or lastCol).
void WriteOldNote(BiffWriter* w, i32 book, const DrawingObject* o, i32 lastRow, i32 lastCol);
