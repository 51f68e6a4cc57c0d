// The sheet lists of a BIFF8 worksheet substream (conditional formats,
// data validations, hyperlinks, the AutoFilter) and the printer settings,
// read and written.
#pragma once

#include "formats/biff/biff8read.h"
#include "formats/biff/biffrecords.h"

// The PLS record that is the stream's current record, with the CONTINUE
// records its driver data runs into; only a sheet's first PLS is kept.
void Biff8ReadPrinterSettings(BiffStream* s, Sheet* sheet);
// The list records (CONDFMT, CF, DVAL, DV, HLINK, FILTERMODE,
// AUTOFILTERINFO, AUTOFILTER); any other record is passed over.
void Biff8ReadSheetList(Biff8Read* r, Sheet* sheet);
// The PLS record of BIFF5/7 (8-bit 32-byte names) into the same settings.
void Biff5ReadPrinterSettings(BiffStream* s, Sheet* sheet, i32 book);
// The PLS record of BIFF5/7.
void Biff5WritePlsRecord(BiffWriter* w, const Sheet* sheet, i32 book);

void WritePlsRecord(BiffWriter* w, const Sheet* sheet);
void WriteAutoFilterRecords(BiffWriter* w, i32 book, i32 sheet, i32 version);
// CONDFMT with CF, HLINK, DVAL with DV, in that order.
void Biff8WriteSheetLists(BiffWriter* w, i32 book, i32 sheet);
