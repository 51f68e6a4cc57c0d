// Opening one file through the open flow, as the program would: the file
// named by the environment variable GM_OPEN_FILE (a host path), once.  It
// prints the time of the open, the peak resident set and every message the
// open showed, for measuring hostile or very large files by hand
// (/usr/bin/time -v around it gives the same peak).  Without the variable
// the benchmark is skipped.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "shell/openflow.h"
#include "shell/tables.h"

namespace {

void BM_OpenNamedFile(benchmark::State& state) {
    const char* name = getenv("GM_OPEN_FILE");
    if (name == nullptr || name[0] != '/') {
        state.SkipWithError("GM_OPEN_FILE names no host path");
        return;
    }
    SetEnglishLocaleDefaults();
    // The program's own tables: the host services the readers call (text
    // measuring, anchoring) are the program's.
    InstallProgramTables();
    PlatformSetFileRoot("/");
    // A main window, as the program has, for the readers' text measuring.
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"OpenFileBench";
    RegisterClassW(&wc);
    MainWindow = CreateWindowExW(0, u"OpenFileBench", u"", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    AppHost host = Host;
    host.ShowMessage = [](const char16_t* text, const char16_t*, u32) -> i32 {
        fprintf(stderr, "message: %s\n", Utf16ToUtf8(text).c_str());
        return 1;
    };
    InstallAppHost(host);
    std::string device = name;
    for (char& c : device)
        if (c == '/') c = '\\';
    const std::u16string path = Utf8ToUtf16(device);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const i32 opened = OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const Workbook* b = ActiveBook();
        fprintf(stderr, "opened %d in %.2f s, peak %.0f MB, %d sheets\n", opened, seconds,
                double(usage.ru_maxrss) / 1024.0, b != nullptr ? b->sheets.count : 0);
        state.counters["seconds"] = seconds;
    }
}
BENCHMARK(BM_OpenNamedFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
