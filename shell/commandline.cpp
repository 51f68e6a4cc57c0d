// The command line's path and the workbook it opens (shell/commandline.h).
// The known extensions are those of the file-format registry's rows that
// open; the workbook opens through the open flow.
#include "shell/commandline.h"

#include "formats/registry.h"
#include "platform/file.h"
#include "platform/wcrt.h"
#include "shell/openflow.h"

namespace {

constexpr i32 kMaxPath = 260;

bool IsQuote(char16_t c) { return c == u'"' || c == u'\u201D'; }

} // namespace

i32 CommandLinePath(const char16_t* text, char16_t* path, i32 size) {
    if (text == nullptr || text[0] == 0) return 0;
    i32 n = i32(wcslen(text));
    if (n >= size) return 0; // longer than a path may be: refused
    const char16_t* from = text;
    if (n >= 2 && IsQuote(text[0]) && IsQuote(text[n - 1])) {
        ++from;
        n -= 2;
    }
    for (i32 i = 0; i < n; ++i) path[i] = from[i];
    path[n] = 0;
    i32 dot = -1;
    for (i32 i = 0; i < n; ++i)
        if (path[i] == u'.') dot = i;
    if (dot < 0) return n > 0;
    // Four-letter extensions first, so ".xlsx" is not taken for ".xls".
    for (i32 letters = 4; letters >= 3; --letters) {
        if (dot + 1 + letters > n) continue;
        for (u32 type = 1; type <= u32(kFileFormatCount); ++type) {
            const FormatRow* row = FormatRowOfType(type);
            if (row == nullptr || (row->flags & FormatOpens) == 0) continue;
            const char16_t* ext = row->extension;
            if (ext[0] == u'.') ++ext;
            if (i32(wcslen(ext)) != letters) continue;
            i32 k = 0;
            while (k < letters && towupper(path[dot + 1 + k]) == towupper(ext[k])) ++k;
            if (k == letters) {
                path[dot + 1 + letters] = 0;
                return 1;
            }
        }
    }
    return n > 0;
}

i32 OpenCommandLineFile(const char16_t* text) {
    char16_t path[kMaxPath];
    if (!CommandLinePath(text, path, kMaxPath)) return 0;
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return 0;
    return OpenWorkbookFile(path, 1, 1, 0, 0, nullptr);
}
