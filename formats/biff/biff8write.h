// The state of one BIFF8 write and the writers of its substreams.
#pragma once

#include "formats/biff/biff8sst.h"
#include "formats/biff/biffrecords.h"
#include "foundation/arrays.h"
#include "model/externref.h"

struct Workbook;

struct Biff8Write {
    BiffWriter w;
    i32 book;
    SharedStringTable strings;
    IntArray boundSheetPositions; // per sheet: the stream position of its BOUNDSHEET offset field
    // 8, or 5 and 7 for the BIFF5 and BIFF7 files (fileType 13 to 16):
    // 8-bit texts, 16-byte XFs, EXTERNSHEET entries of each substream.
    i32 version;
    u32 fileType;
    SupBookArray externs;
    IntArray pictures; // the picture store indices written as BLIPs 1, 2, ...
};

inline i32 BiffWriteIsOld(const Biff8Write* s) { return s->version != 0 && s->version < 8; }
// Builds the workbook stream of version 5 or 7 ("Book"), or 8.
i32 BuildBiffStream(i32 book, i32 version, u32 fileType, ByteBuf* out);
// The EXTERNCOUNT, EXTERNSHEET and EXTERNNAME records of s->externs, sorted
// first by the order the format keeps.
void Biff5WriteExternSheets(Biff8Write* s);

void Biff8WriteGlobals(Biff8Write* s);
void Biff8WriteSheet(Biff8Write* s, i32 sheet);

void WriteBiff8Bof(BiffWriter* w, u32 dt);
// WINDOW1 of the workbook, written in the globals and again in the sheet
// substreams of the older versions.
void Biff5WriteWindow1(BiffWriter* w, const Workbook* book);
void WriteBiffBof(Biff8Write* s, u32 dt);
