// Zipping and unzipping a package of about 50 MB of worksheet-like parts
// (ten parts of 5 MB, deflated) through the package writer and the archive
// reader, on a file in the temporary folder.  Reports uncompressed bytes
// per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/benchfolder.h"
#include "package/partwriter.h"
#include "package/ziparchive.h"
#include "package/zipwriter.h"
#include "platform/file.h"

namespace {

// WritePackage makes each part's name from a single digit, u'0' + i, so this count can't go above
// 10 without a change there.
constexpr int kParts = 10;

const std::string& Part() {
    // The lambda runs once, on the first call; after that every part of every package is written
    // from this same string.
    static std::string s = [] {
        std::string p = "<worksheet><sheetData>";
        char buf[160];
        for (int row = 1; p.size() < (5u << 20); ++row) {
            snprintf(buf, sizeof buf, "<row r=\"%d\">", row);
            p += buf;
            for (int col = 0; col < 8; ++col) {
                // The remainder keeps values below 100,000 while they vary from cell to cell: row
                // 1000, column C (col 2) gives 131,034, written as 31034, with style 2.
                snprintf(buf, sizeof buf, "<c r=\"%c%d\" s=\"%d\"><v>%d</v></c>", char('A' + col), row, col % 4,
                         (row * 131 + col * 17) % 100000);
                p += buf;
            }
            p += "</row>";
        }
        return p + "</sheetData></worksheet>";
    }();
    return s;
}

// Gives the path of the archive, after switching to the bench folder; the writer and the reader
// both take it from here, so they work on the same file.
const char16_t* Folder() {
    UseBenchFolder();
    return u"\\bench.zip";
}

void WritePackage() {
    ZipWriter w{};
    InitZipWriter(&w);
    ZipCreateArchive(&w, Folder());
    char16_t name[40];
    for (int i = 0; i < kParts; ++i) {
        std::u16string n = u"xl/worksheets/sheet" + std::u16string(1, char16_t(u'0' + i)) + u".xml";
        // copy adds no terminator, so the next line sets it. A name has 24 characters, which
        // leaves room in the 40.
        n.copy(name, n.size());
        name[n.size()] = 0;
        ZipBeginXmlPart(&w, name, 8);
        PartWriteBytes(&w, Part().data(), i32(Part().size()));
        ZipEndPart(&w);
    }
    ZipFinishArchive(&w);
    InitZipWriter(&w);
}

void BM_ZipWritePackage(benchmark::State& state) {
    for (auto _ : state) WritePackage();
    state.SetBytesProcessed(i64(state.iterations()) * kParts * i64(Part().size()));
}
BENCHMARK(BM_ZipWritePackage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ZipReadPackage(benchmark::State& state) {
    // The package is written before the timed loop, so this benchmark doesn't depend on the
    // writing one having run first.
    WritePackage();
    ZipArchive a{};
    ResetZipArchive(&a);
    u64 sum = 0;
    for (auto _ : state) {
        ZipOpenArchive(&a, Folder());
        for (i32 i = 0; i < a.entries.count; ++i) {
            // Entries are looked up by name, as a package reader would do it. One byte from the
            // middle of the unpacked data goes into the sum, which keeps the result in use.
            if (ZipOpenEntry(&a, a.entries.data[i]->name)) sum += a.data[a.size / 2];
        }
        ZipCloseArchive(&a);
    }
    benchmark::DoNotOptimize(sum);
    // The rate counts unpacked bytes, ten times the length of the part, and not the size of the
    // archive on disk.
    state.SetBytesProcessed(i64(state.iterations()) * kParts * i64(Part().size()));
}
BENCHMARK(BM_ZipReadPackage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
