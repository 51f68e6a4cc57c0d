// Files of macros: the file statements (Open, Close, Print #, Write #,
// Input #, Line Input #, Get, Put, Seek, Width #, Lock, Unlock); the
// built-ins that touch files, folders and the environment are in
// vb_filesystem.h.
//
// Each running procedure owns the files it opens (its context's open-file
// table); they close when the context is freed.  Paths are device paths
// handed to the platform's file layer as given: the device has no current
// folder, so a relative path is taken from the root.  Text is written and
// read in the ANSI code page with CR LF line ends; numbers in the texts of
// Write # and Input # use '.' whatever the locale.  Record positions of
// Get, Put and Seek count from 1: a byte in a Binary file, a record of the
// Len clause (128 bytes without one) in a Random file.
#pragma once

#include "macro/runtime/macrorun.h"
#include "macro/language/records.h"

// ---- Statements -------------------------------------------------------------

void ExecOpen(MacroContext* context, MacroRun* run, u32 opcode);
void ExecClose(MacroContext* context, MacroRun* run, u32 opcode);
// Print # and Write # (the opcode passed).
void ExecPrint(MacroContext* context, MacroRun* run, u32 opcode);
void ExecInput(MacroContext* context, MacroRun* run, u32 opcode);
void ExecLineInput(MacroContext* context, MacroRun* run, u32 opcode);
void ExecGet(MacroContext* context, MacroRun* run, u32 opcode);
void ExecPut(MacroContext* context, MacroRun* run, u32 opcode);
// Seek and Width # (the opcode passed).
void ExecSeekWidth(MacroContext* context, MacroRun* run, u32 opcode);
// Lock and Unlock.
void ExecLock(MacroContext* context, MacroRun* run, u32 opcode);

// The byte offset of a file's current position.
i64 MacroFilePosition(MacroFile* file);
// The record length Random files count with: the Len clause, or 128.
i32 MacroRecordLength(const MacroFile* file);
