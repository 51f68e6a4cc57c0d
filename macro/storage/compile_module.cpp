// Module and workbook compilation: the pipeline from a module's source text
// to its procedures, the registration of every procedure of a module that
// compiled as a defined name of its workbook (so that the Macros dialog,
// shortcut keys and macro references in formulas find it), and the one
// message box through which macro errors are shown.
//
// A module's compile state is 2 (failed) from the start of a compilation
// until the whole module compiled, then 1; a failed compilation registers
// no names.  Errors are never shown here: the caller decides.
#include "formula/lexer_builtinnames.h"
#include "foundation/arrays.h"
#include "macro/storage/compile_module.h"
#include "macro/language/compiler.h"
#include "macro/language/lines.h"
#include "macro/storage/storage.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/msgbox.h"

namespace {

// The physical lines of a source text, split at CR, LF or CR LF; an empty
// line counts, a last line only when it is not empty.
i32 SplitSourceLines(const char16_t* text, StrArray* lines) {
    if (text == nullptr) return 1;
    StrBuf line{};
    i32 ok = 1;
    for (const char16_t* p = text;; ++p) {
        char16_t ch = *p;
        if (ch == 0 || ch == u'\r' || ch == u'\n') {
            if (ch != 0 || line.count > 0) ok = ok && StrArrayAppendCopy(lines, StrBufCStr(&line));
            StrBufClear(&line, 0);
            if (ch == 0) break;
            if (ch == u'\r' && p[1] == u'\n') ++p;
            continue;
        }
        StrBufAppendChar(&line, ch);
    }
    StrBufClear(&line, 1);
    return ok;
}

void RegisterProcedureNames(Workbook* book, const MacroModule* module) {
    StrBuf text{};
    for (i32 i = 0; i < module->procedures.count; ++i) {
        const MacroProcedure* procedure = module->procedures.data[i];
        const char16_t* name = BuiltinNameToCode(procedure->name, &text);
        i32 index = DefinedNameArrayIndexOf(&book->names, -1, name);
        DefinedName* record = index >= 0 ? book->names.data[index] : nullptr;
        if (record == nullptr) {
            record = NewDefinedName();
            if (record == nullptr) break;
            if (!DefinedNameArrayAppend(&book->names, record)) {
                FreeDefinedName(&record);
                break;
            }
        }
        ClearDefinedName(record);
        record->flags =
            procedure->isFunction ? (NameFunction | NameProcedure | NameCommand) : (NameProcedure | NameCommand);
        SetWideString(&record->name, name);
    }
    StrBufClear(&text, 1);
}

} // namespace

i32 CompileMacroModule(i32 book, MacroModule* module, i32* errorLine, const char16_t** error) {
    *errorLine = -1;
    *error = nullptr;
    if (module == nullptr) return 0;
    module->compileState = MacroCompileFailed;
    Workbook* workbook = (book >= 0 && book < OpenWorkbooks.count) ? OpenWorkbooks.data[book] : nullptr;
    if (module->source == nullptr && workbook != nullptr) {
        // The module's text is read from the storage of the current workbook.
        i32 saved = CurrentBook;
        CurrentBook = book;
        LoadVbaModuleText(module);
        CurrentBook = saved;
    }
    StrArray physical{}, logical{};
    IntArray first{}, last{};
    i32 ok = SplitSourceLines(module->source, &physical);
    if (!ok) *error = u"Out of memory";
    if (ok) ok = JoinMacroLines(&physical, &logical, &first, &last, errorLine, error);
    if (ok) ok = CompileMacroStatements(module, &logical, &first, &last, errorLine, error);
    StrArrayFree(&physical, 1);
    StrArrayFree(&logical, 1);
    IntArrayClear(&first, 1);
    IntArrayClear(&last, 1);
    if (!ok) return 0;
    *errorLine = -1;
    module->compileState = MacroCompiled;
    if (workbook != nullptr) RegisterProcedureNames(workbook, module);
    return 1;
}

void CompileWorkbookMacros(i32 book) {
    if (book < 0 || book >= OpenWorkbooks.count || OpenWorkbooks.data[book] == nullptr) return;
    Workbook* workbook = OpenWorkbooks.data[book];
    // A workbook read without macro storage has no project to compile.
    if (workbook->macroProject == nullptr && workbook->macroStorage.count == 0) return;
    ReadVbaDirStream(workbook);
    VbaProject* project = workbook->macroProject;
    if (project == nullptr) return;
    for (i32 i = 0; i < project->modules.count; ++i) {
        i32 line = -1;
        const char16_t* error = nullptr;
        CompileMacroModule(book, project->modules.data[i], &line, &error);
    }
}

void ShowMacroErrorBox(HWND owner, const char16_t* moduleName, i32 line, i32 number, const char16_t* text) {
    if (owner == nullptr) return;
    StrBuf message{};
    StrBufAppend(&message, u"VBA Error\r\nModule: ");
    StrBufAppend(&message, moduleName != nullptr ? moduleName : u"");
    StrBufAppend(&message, u"\r\nLine: ");
    StrBufAppendInt(&message, line);
    StrBufAppend(&message, u"\r\n\r\nError: ");
    if (number != 0) {
        StrBufAppendInt(&message, number);
        StrBufAppendChar(&message, u' ');
    }
    StrBufAppend(&message, text != nullptr ? text : u"");
    Host.ShowMessageOver(owner, StrBufCStr(&message), u"Gridmoor", MB_OK);
    StrBufClear(&message, 1);
}
