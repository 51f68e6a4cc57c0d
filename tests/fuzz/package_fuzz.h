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
#include "tests/fuzz/fuzz_folder.h"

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

// Deep nesting from a few bytes, so that a harness meets inputs a thousand
// times its size limit: "n1 n2 A \0 B \0 C \0 D \0 E" stands for A, B
// repeated k times, C, D repeated k times and E, with k = (n1 * 256 + n2)
// * 8 + 1 (up to 524,281) and the whole at most limit bytes (16 MiB).  An
// input without its four separators, or one that would pass the limit,
// stands for itself.
inline std::string FuzzExpandRepeats(const uint8_t* data, size_t size, size_t limit = 16u << 20) {
    std::string in(reinterpret_cast<const char*>(data), size);
    if (size < 2) return in;
    size_t cut[4];
    size_t from = 2;
    for (size_t& c : cut) {
        c = in.find('\0', from);
        if (c == std::string::npos) return in;
        from = c + 1;
    }
    const size_t k = (size_t(data[0]) * 256 + data[1]) * 8 + 1;
    const std::string a = in.substr(2, cut[0] - 2), b = in.substr(cut[0] + 1, cut[1] - cut[0] - 1),
                      c = in.substr(cut[1] + 1, cut[2] - cut[1] - 1), d = in.substr(cut[2] + 1, cut[3] - cut[2] - 1),
                      e = in.substr(cut[3] + 1);
    const size_t total = a.size() + k * (b.size() + d.size()) + c.size() + e.size();
    if (total > limit) return in;
    std::string out;
    out.reserve(total);
    out += a;
    for (size_t i = 0; i < k; ++i) out += b;
    out += c;
    for (size_t i = 0; i < k; ++i) out += d;
    out += e;
    return out;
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
