// The registry's probes of the plain BIFF files, by their first record: a
// BIFF2, BIFF3 or BIFF4 worksheet starts with the BOF record of its version
// (record number 0x0009, 0x0209 or 0x0409).  The compound-file versions (BIFF5, 7 and 8)
// are told apart by the BOF inside their workbook stream, which their
// readers open; they have no probe of the first bytes.
#pragma once

#include "platform/wintypes.h"

i32 ProbeBiff2(const u8* head, i32 count);
i32 ProbeBiff3(const u8* head, i32 count);
i32 ProbeBiff4(const u8* head, i32 count);
