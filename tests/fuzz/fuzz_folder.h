// The folder a harness keeps its files in: made new from a mkdtemp pattern,
// made the file root, and removed with whatever the runs left in it when the
// harness exits (a harness that stops on a fault keeps it, beside the input
// the fuzzer saved).
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/file.h"
#include "platform/testhooks.h"

namespace fuzzfolder {

// Static storage of its own: the exit handler runs after the harnesses'
// static strings are gone.
inline char made[4096];

inline void RemoveMade() {
    std::error_code ignored;
    if (made[0] != 0) std::filesystem::remove_all(made, ignored);
}

} // namespace fuzzfolder

// A new folder from pattern made the file root; with answerBoxes every
// message box a reader shows is answered with OK.  A harness makes one.
inline std::string FuzzFileRoot(const char* pattern, bool answerBoxes) {
    std::string name = pattern;
    if (mkdtemp(name.data()) == nullptr) {
        std::perror(pattern);
        std::abort();
    }
    if (fuzzfolder::made[0] == 0 && name.size() < sizeof fuzzfolder::made) {
        std::memcpy(fuzzfolder::made, name.c_str(), name.size() + 1);
        std::atexit(fuzzfolder::RemoveMade);
    }
    PlatformSetFileRoot(name.c_str());
    if (answerBoxes) TestSetMissingAnswerHandler([](i32, const char16_t*, void*) -> INT_PTR { return 1; }, nullptr);
    return name;
}
