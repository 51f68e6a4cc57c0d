// A temporary device root for a benchmark's files: made on first use, set as the platform's file root,
// and removed with everything in it when the benchmark program ends.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file.h"

namespace benchfolder {

// A plain array, not a std::string: the exit handler runs after static destructors registered later.
inline char Path[64];

inline void Remove() {
    std::error_code ignored;
    if (Path[0] != 0) std::filesystem::remove_all(Path, ignored);
}

} // namespace benchfolder

// The folder's host path ("" when none could be made); every call sets it as the file root again.
inline const char* UseBenchFolder() {
    if (benchfolder::Path[0] == 0) {
        snprintf(benchfolder::Path, sizeof benchfolder::Path, "/tmp/gm_bench_XXXXXX");
        if (mkdtemp(benchfolder::Path) == nullptr) {
            benchfolder::Path[0] = 0;
            return "";
        }
        std::atexit(benchfolder::Remove);
    }
    PlatformSetFileRoot(benchfolder::Path);
    return benchfolder::Path;
}
