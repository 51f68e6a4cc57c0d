// The macro storage of a workbook: what lies inside the kept list of
// compound-file entries (model/vbastorage.h).
//
// Entry 0 of the list is the project's root storage, which holds the streams
// "PROJECT" and "PROJECTwm"; entry 1 is the storage "VBA", which holds
// "dir", "_VBA_PROJECT" and one stream per module.  Module streams are
// looked for from index 2 on; every entry is found by name ignoring case.
// The "dir" stream and the module texts are compressed containers; the 8-bit
// texts are in the project's code page.
//
// Every change replaces one entry's data and size and frees the old block,
// so that the next save of the workbook writes the storage as it stands.
#pragma once

#include "foundation/buffers.h"
#include "platform/wintypes.h"

struct MacroModule;
struct Workbook;

// Appends the bytes of the compressed container data[0, length) to out.  0
// when length is 0, the signature byte is not 1, a copy token reaches before
// its chunk or memory ran out (what was produced before stays in out).
i32 DecompressOvba(const u8* data, i32 length, ByteBuf* out);
// Appends the compressed container of data[0, length) to out; 0 (nothing
// written) when length is 0 or memory ran out.
i32 CompressOvba(const u8* data, i32 length, ByteBuf* out);

// A new heap block holding text converted to the code page without a
// terminating zero, its byte count in *length; null with 0 for a null or
// empty text (or when the conversion or the allocation failed).
u8* ConvertToCodePage(const char16_t* text, u32 codePage, i32* length);

// Gives the workbook a project read from its "dir" stream; nothing when it
// has one already.  Without a "dir" entry the project stays empty.
void ReadVbaDirStream(Workbook* book);
// Loads the module's source text from the current workbook's storage when
// the module has none yet.
void LoadVbaModuleText(MacroModule* module);
// Stores the named module's source text in its stream of the current
// workbook, then rewrites "dir" (when the text offset changes) and
// "_VBA_PROJECT".
void SaveVbaModule(const char16_t* moduleName);

// Rebuild the streams "dir", "_VBA_PROJECT", "PROJECTwm" and "PROJECT" of
// the current workbook from its project.  Each does nothing when the
// workbook lacks the entry, and all but "_VBA_PROJECT" also when it has no
// project.
void WriteVbaDirStream();
void WriteVbaProjectStream();
void WriteVbaProjectWmStream();
void WriteVbaProjectInfoStream();
