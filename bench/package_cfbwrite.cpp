// Writing compound files with many directory entries through the compound
// file writer, on a file in the temporary folder: storages nested one in
// the next (each with a small stream), many streams side by side in one
// storage with names added in their order, and one long stream (many FAT
// and DIFAT sectors).  Reports entries (or bytes) per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchfolder.h"
#include "package/cfbwriter.h"

namespace {

const u8 kClsid[16] = {};

// The writer on a new file in the bench folder.
void Create(CfbWriter* w) {
    UseBenchFolder();
    InitCfbWriter(w);
    CfbCreateFile(w, u"\\bench.cfb", kClsid);
}

std::u16string Name(const char16_t* prefix, i64 i) {
    std::u16string n = prefix;
    for (char c : std::to_string(i)) n += char16_t(c);
    return n;
}

// depth storages, each inside the one before, each holding a 4-byte stream.
void BM_CfbDeepStorages(benchmark::State& state) {
    const i64 depth = state.range(0);
    const FILETIME zero{0, 0};
    for (auto _ : state) {
        CfbWriter w;
        Create(&w);
        i32 parent = 0;
        for (i64 i = 0; i < depth; ++i) {
            const i32 storage = CfbAddStorage(&w, parent, Name(u"D", i).c_str(), kClsid, zero, zero);
            CfbCreateStream(&w, storage, Name(u"S", i).c_str(), 1);
            CfbWriteU32(&w, u32(i));
            CfbCloseWriteStream(&w);
            parent = storage;
        }
        benchmark::DoNotOptimize(CfbFinishFile(&w));
    }
    state.SetItemsProcessed(i64(state.iterations()) * depth * 2);
}
BENCHMARK(BM_CfbDeepStorages)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// count streams in one storage, named Module1, Module2, ... (each name
// orders after the one before, the common case of a project's modules).
void BM_CfbSiblingStreams(benchmark::State& state) {
    const i64 count = state.range(0);
    const FILETIME zero{0, 0};
    for (auto _ : state) {
        CfbWriter w;
        Create(&w);
        const i32 storage = CfbAddStorage(&w, 0, u"VBA", kClsid, zero, zero);
        for (i64 i = 1; i <= count; ++i) {
            CfbCreateStream(&w, storage, Name(u"Module", i).c_str(), 1);
            CfbWriteU32(&w, u32(i));
            CfbCloseWriteStream(&w);
        }
        benchmark::DoNotOptimize(CfbFinishFile(&w));
    }
    state.SetItemsProcessed(i64(state.iterations()) * count);
}
BENCHMARK(BM_CfbSiblingStreams)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// One stream of megabytes MB written in 64 KB pieces: 128 sectors a FAT
// sector, and beyond 109 FAT sectors (about 7 MB) DIFAT sectors.
void BM_CfbLongStream(benchmark::State& state) {
    const i64 megabytes = state.range(0);
    const std::vector<u8> piece(65536, 0x5A);
    for (auto _ : state) {
        CfbWriter w;
        Create(&w);
        CfbCreateStream(&w, 0, u"Workbook", 0);
        for (i64 i = 0; i < megabytes * 16; ++i) CfbWriteBytes(&w, piece.data(), i64(piece.size()));
        benchmark::DoNotOptimize(CfbFinishFile(&w));
    }
    state.SetBytesProcessed(i64(state.iterations()) * megabytes * (1 << 20));
}
BENCHMARK(BM_CfbLongStream)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
