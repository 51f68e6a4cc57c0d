// What the file reader harnesses share: a folder of their own as the file
// root, a package whose parts are sound but for the one the input replaces,
// the input written as a whole file, and the open workbook a reader fills.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/workbook.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"
#include "platform/file.h"
#include "platform/testhooks.h"

// A new folder from pattern (a mkdtemp template) made the file root; with
// answerBoxes every message box a reader shows is answered with OK.
inline std::string FuzzFileRoot(const char* pattern, bool answerBoxes) {
    std::string name = pattern;
    std::string f = mkdtemp(name.data());
    PlatformSetFileRoot(f.c_str());
    if (answerBoxes) TestSetMissingAnswerHandler([](i32, const char16_t*, void*) -> INT_PTR { return 1; }, nullptr);
    return f;
}

struct FuzzPart {
    std::string name; // the part's name in the package
    std::string text; // its sound bytes
};

// A package at path holding parts, the bytes of the one at fuzzed replaced
// by data.
inline void WriteFuzzedPackage(const char16_t* path, const FuzzPart* parts, int count, int fuzzed, const uint8_t* data,
                               size_t size) {
    ZipWriter w{};
    InitZipWriter(&w);
    if (!ZipCreateArchive(&w, path)) return;
    for (int i = 0; i < count; ++i) {
        std::u16string name(parts[i].name.begin(), parts[i].name.end());
        ZipBeginPart(&w, name.c_str(), 8);
        if (i == fuzzed)
            PartWriteBytes(&w, data, i32(size));
        else
            PartWriteBytes(&w, parts[i].text.data(), i32(parts[i].text.size()));
        ZipEndPart(&w);
    }
    ZipFinishArchive(&w);
    ByteBufClear(&w.part, 1); // the writer keeps its part buffer after the finish
}

// The input as a whole file at hostPath (a path on this machine).
inline bool WriteHostFile(const std::string& hostPath, const uint8_t* data, size_t size) {
    FILE* f = fopen(hostPath.c_str(), "wb");
    if (f == nullptr) return false;
    fwrite(data, 1, size, f);
    fclose(f);
    return true;
}

// A new workbook of fileType, open and current, for a reader to fill.
inline Workbook* OpenFuzzBook(u32 fileType) {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = fileType;
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = OpenWorkbooks.count - 1;
    return b;
}

// Every open workbook freed and none current.
inline void CloseFuzzBooks() {
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
}
