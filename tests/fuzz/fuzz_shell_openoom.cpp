// Running out of memory anywhere in an open: the open flow over any file
// of the type the first byte picks (.xlsx, .xls, .ods, .csv, .pxl, .xlsb),
// with the n-th allocation from the start of the open failing, n from the
// next two bytes (1 to 65,536; the seeds count densely, the fuzzer finds
// the rest).  An open that met the failure in its reader ends with the
// memory message, or with the out-of-memory notice where the failed block
// was the flow's own, once, and leaves the open workbooks as they were;
// one that met it after the read keeps its workbook.  Whatever was made is
// freed again (libFuzzer's leak check sees the rest).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/registry.h"
#include "formula/formulaengine.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "shell/closeflow.h"
#include "shell/fileformats.h"
#include "shell/openflow.h"
#include "tests/fuzz/package_fuzz.h"
#include "tests/model/message_host.h"

// The font library's configuration, loaded once for the process, keeps
// blocks it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        TestResetWindowSystem(0, 0);
        std::string f = FuzzFileRoot("/tmp/gm_fuzz_oom_XXXXXX", false);
        SetEnglishLocaleDefaults();
        InstallFormulaEngine(FormulaEngineEntries());
        AppUiState.defaultSaveFormat = 19;
        AppUiState.newSheetCount = 1;
        RegisterProgramFileFormats();
        InstallMessageBoxHost();
        // Every box a failed open shows is answered; the log keeps it.
        TestSetMissingAnswerHandler([](i32, const char16_t*, void*) -> INT_PTR { return IDOK; }, nullptr);
        // A workbook of the user's, changed, so that no open replaces it.
        NewWorkbook();
        ActiveBook()->dirty = 1;
        return f;
    }();
    if (size < 3 || size > (256u << 10)) return 0;
    static const char* const kNames[] = {"in.xlsx", "in.xls", "in.ods", "in.csv", "in.pxl", "in.xlsb"};
    const char* name = kNames[data[0] % 6];
    const i32 failAt = 1 + i32(data[1] | data[2] << 8);
    WriteHostFile(folder + "/" + name, data + 3, size - 3);
    const std::u16string path = u"\\" + std::u16string(name, name + std::char_traits<char>::length(name));

    TestClearLog();
    const i32 books = OpenWorkbooks.count, current = CurrentBook, reports = OutOfMemoryReports();
    SetAllocFailureCountdown(failAt);
    const i32 ok = OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr);
    SetAllocFailureCountdown(0);
    if (OutOfMemoryReports() != reports && !ok) {
        // Nothing opened and nothing lost: the workbooks as they were, and
        // one message saying why.
        if (OpenWorkbooks.count != books) abort();
        size_t memory = 0, notices = 0;
        for (size_t i = 0; i < TestLogCount(); ++i) {
            memory += TestLogEntry(i)->text == u"Not enough memory to open the file";
            notices += TestLogEntry(i)->kind == kLogOutOfMemory;
        }
        if (memory + notices != 1) abort();
    }
    // Back to the one workbook the harness began with.
    while (OpenWorkbooks.count > books) RemoveWorkbookAt(OpenWorkbooks.count - 1);
    CurrentBook = current;
    ClearUndoStack();
    TestClearLog();
    return 0;
}
