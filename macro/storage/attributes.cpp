// Shortcut keys and descriptions of macros, in the procedure records and
// as attribute lines of the module text.
//
// The module text is edited as physical lines (split at CR, LF or CR LF,
// the way the compiler numbers them) and joined again with CR LF.  A line
// inserted or removed moves the declaration lines of the procedures below
// it, so that the records keep matching the text until it is compiled
// again.
#include "macro/storage/attributes.h"

#include "foundation/arrays.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"
#include "macro/language/lines.h"
#include "macro/language/records.h"
#include "macro/storage/storage.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

constexpr char16_t kAttributePrefix[] = u"Attribute ";
constexpr i32 kAttributePrefixLength = 10;
constexpr char16_t kShortcutTag[] = u".VB_ProcData.VB_Invoke_Func = \"";
constexpr char16_t kDescriptionTag[] = u".VB_Description = \"";

i32 StartsWithNoCase(const char16_t* text, const char16_t* prefix) {
    return text != nullptr && _wcsnicmp(text, prefix, wcslen(prefix)) == 0;
}

i32 IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The module and procedure a macro name gives, in the current workbook.
i32 FindMacro(const char16_t* name, MacroModule** module, MacroProcedure** procedure) {
    *module = nullptr;
    *procedure = nullptr;
    const Workbook* book = BookAt(CurrentBook);
    if (book == nullptr || book->macroProject == nullptr || name == nullptr) return 0;
    i32 dot = 0;
    while (name[dot] != 0 && name[dot] != u'.' && name[dot] != u'\uFF0E') ++dot;
    if (name[dot] == 0) return 0;
    StrBuf moduleName{};
    StrBufAppendN(&moduleName, name, dot);
    MacroModule* m = FindMacroModule(&book->macroProject->modules, StrBufCStr(&moduleName));
    StrBufClear(&moduleName, 1);
    if (m == nullptr) return 0;
    MacroProcedure* p = MacroProcedureArrayFindName(&m->procedures, name + dot + 1);
    if (p == nullptr || p->name == nullptr) return 0;
    *module = m;
    *procedure = p;
    return 1;
}

// The module's physical lines; 0 when memory ran out (nothing to edit).
i32 SplitModuleLines(MacroModule* module, StrArray* lines) {
    LoadVbaModuleText(module);
    const i32 reports = OutOfMemoryReports();
    StrArrayAddLines(lines, module->source);
    if (OutOfMemoryReports() == reports) return 1;
    StrArrayFree(lines, 1);
    return 0;
}

// Joins the lines, each followed by CR LF, into the module's new source
// text; the old text stays when memory runs out.
i32 ReplaceModuleText(MacroModule* module, const StrArray* lines) {
    const i32 reports = OutOfMemoryReports();
    StrBuf text{};
    for (i32 i = 0; i < lines->count; ++i) {
        StrBufAppend(&text, lines->data[i]);
        StrBufAppend(&text, u"\r\n");
    }
    char16_t* joined = TakeBuiltText(&text, reports);
    if (joined == nullptr) return 0;
    FreeBlock(&module->source);
    module->source = joined; // handed over
    return 1;
}

// Moves the declaration lines of the procedures whose lines begin at or
// after line by delta.
void MoveProcedures(MacroModule* module, i32 line, i32 delta) {
    for (i32 i = 0; i < module->procedures.count; ++i) {
        MacroProcedure* p = module->procedures.data[i];
        if (p->firstLine >= line) {
            p->firstLine += delta;
            p->lastLine += delta;
        }
    }
}

// Walks the attribute lines that follow the procedure's declaration: the
// index of the first that carries tag after the procedure's name (*found
// 1), else of the first line that is no attribute line (*found 0); -1 when
// the text ends first.
i32 FindAttributeLine(const StrArray* lines, const MacroProcedure* procedure, const char16_t* tag, i32* found) {
    *found = 0;
    if (procedure->lastLine < 0) return -1;
    const size_t nameLength = wcslen(procedure->name);
    for (i32 i = procedure->lastLine + 1; i < lines->count; ++i) {
        const char16_t* line = lines->data[i];
        if (!StartsWithNoCase(line, kAttributePrefix)) return i;
        const char16_t* rest = line + kAttributePrefixLength;
        if (wcslen(rest) >= nameLength && StartsWithNoCase(rest + nameLength, tag)) {
            *found = 1;
            return i;
        }
    }
    return -1;
}

// Puts the line (taken over) in place of line at, or in front of it.
i32 PutLine(StrArray* lines, i32 at, i32 replace, char16_t* line) {
    if (line == nullptr) return 0;
    if (replace) {
        FreeBlock(&lines->data[at]);
        lines->data[at] = line;
        return 1;
    }
    if (StrArrayInsert(lines, at, line)) return 1;
    FreeBlock(&line);
    return 0;
}

} // namespace

const char16_t* GetMacroDescription(const char16_t* name) {
    MacroModule* module;
    MacroProcedure* procedure;
    return FindMacro(name, &module, &procedure) ? procedure->description : nullptr;
}

char16_t GetMacroShortcutKey(const char16_t* name) {
    MacroModule* module;
    MacroProcedure* procedure;
    return FindMacro(name, &module, &procedure) ? procedure->shortcutKey : 0;
}

char16_t* ShortcutAttributeLine(const char16_t* procedure, char16_t key) {
    if (procedure == nullptr) return nullptr;
    const i32 reports = OutOfMemoryReports();
    StrBuf out{};
    StrBufAppend(&out, kAttributePrefix);
    StrBufAppend(&out, procedure);
    StrBufAppend(&out, kShortcutTag);
    StrBufAppendChar(&out, IsAsciiLetter(key) ? key : u' ');
    StrBufAppend(&out, u"\\n14\"");
    return TakeBuiltText(&out, reports);
}

char16_t* DescriptionAttributeLine(const char16_t* procedure, const char16_t* escaped) {
    if (procedure == nullptr) return nullptr;
    const i32 reports = OutOfMemoryReports();
    StrBuf out{};
    StrBufAppend(&out, kAttributePrefix);
    StrBufAppend(&out, procedure);
    StrBufAppend(&out, kDescriptionTag);
    for (i32 i = 0; escaped != nullptr && escaped[i] != 0; ++i) {
        if (escaped[i] == u'"') StrBufAppendChar(&out, u'"');
        StrBufAppendChar(&out, escaped[i]);
    }
    StrBufAppendChar(&out, u'"');
    return TakeBuiltText(&out, reports);
}

i32 SetShortcutAttribute(const char16_t* name, char16_t key) {
    MacroModule* module;
    MacroProcedure* procedure;
    if (!FindMacro(name, &module, &procedure)) return 0;
    procedure->shortcutKey = IsAsciiLetter(key) ? key : 0;
    StrArray lines{};
    if (!SplitModuleLines(module, &lines)) return 0;
    i32 found = 0;
    const i32 at = FindAttributeLine(&lines, procedure, kShortcutTag, &found);
    i32 changed = at >= 0 && PutLine(&lines, at, found, ShortcutAttributeLine(procedure->name, key));
    if (changed) changed = ReplaceModuleText(module, &lines);
    if (changed && !found) MoveProcedures(module, at, 1);
    StrArrayFree(&lines, 1);
    return changed;
}

i32 SetDescriptionAttribute(const char16_t* name, char16_t* description) {
    MacroModule* module;
    MacroProcedure* procedure;
    if (!FindMacro(name, &module, &procedure)) {
        FreeBlock(&description);
        return 0;
    }
    if (description != nullptr && description[0] == 0) FreeBlock(&description);
    char16_t* escaped = nullptr;
    if (description != nullptr && (escaped = EscapeAttributeText(description)) == nullptr) {
        FreeBlock(&description);
        return 0;
    }
    FreeBlock(&procedure->description);
    procedure->description = description;
    StrArray lines{};
    i32 changed = SplitModuleLines(module, &lines);
    i32 found = 0;
    const i32 at = changed ? FindAttributeLine(&lines, procedure, kDescriptionTag, &found) : -1;
    changed = 0;
    if (at >= 0 && escaped != nullptr) {
        changed = PutLine(&lines, at, found, DescriptionAttributeLine(procedure->name, escaped)) &&
                  ReplaceModuleText(module, &lines);
        if (changed && !found) MoveProcedures(module, at, 1);
    } else if (at >= 0 && found) {
        StrArrayDelete(&lines, at);
        changed = ReplaceModuleText(module, &lines);
        if (changed) MoveProcedures(module, at + 1, -1);
    }
    StrArrayFree(&lines, 1);
    FreeBlock(&escaped);
    return changed;
}
