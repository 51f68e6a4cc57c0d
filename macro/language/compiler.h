// The macro compiler: a module's logical lines become procedures of token
// code, module variables and option flags (a workbook's whole project is
// compiled through compile_module.h).
// Compilation stops at the first error, reported as one of the fixed
// English message texts with the zero-based line number of the logical
// line where it was found.
#pragma once

#include "foundation/arrays.h"
#include "foundation/buffers.h"
#include "macro/language/records.h"
#include "platform/wintypes.h"

// Compiles the logical lines of a module (each with the index of its first
// and last physical line) into its procedures and module variables.  1 on
// success; 0 with *error the message and *errorLine the line.
i32 CompileMacroStatements(MacroModule* module, const StrArray* lines, const IntArray* firstLineIndex,
                           const IntArray* lastLineIndex, i32* errorLine, const char16_t** error);

// Records labelWord at the procedure's current code position (state 1 only).
i32 DefineMacroLabel(MacroProcedure* procedure, MacroToken labelWord, i32 state, const char16_t** error);

// The slot word of the name in the procedure, then in the module; a name
// found in neither becomes an implicit Variant local of the procedure.
MacroToken ResolveVariableSlot(MacroModule* module, MacroProcedure* procedure, MacroToken nameWord,
                               const char16_t** error);

// 1 for the words accepted as a type after As.
i32 IsTypeName(MacroToken word);

// For the macro editor: the name of the Sub a source line declares, and
// whether it has parameters.  0 when the line is not a Sub header.
i32 ParseSubName(const char16_t* line, StrBuf* name, i32* hasParameters);

// Compiles one expression of a statement's tokens from first into postfix
// code appended to the procedure.  *last is the index of the last token that
// may belong to it (0: up to the end of the statement) and moves with the
// tokens inserted.  Returns the index of the token where it stopped.
i32 CompileMacroExpression(MacroModule* module, MacroProcedure* procedure, MacroTokenArray* tokens, i32 first,
                           const char16_t** error, i32* last);
// The binding strength of an operator (smaller binds tighter).
i32 MacroOperatorPrecedence(u32 op);
