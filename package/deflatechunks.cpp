// Raw deflate of a large buffer on several threads (see the header).
#include "package/deflatechunks.h"

#include <zlib.h>

#include <cstring>

#include "foundation/memory.h"
#include "platform/handle.h"
#include "platform/sync.h"
#include "platform/sysinfo.h"
#include "platform/thread.h"
#include "platform/timeclock.h"

namespace {

constexpr u32 kSlice = 1u << 20;
constexpr u32 kWindow = 32768;
constexpr u32 kMaxThreads = 16;
// zlib's level 6 searches at most 128 positions of each hash chain.
constexpr int kLevel = 6;

struct Slice {
    u8* packed;
    u32 packedSize;
    i32 ok;
};

struct Job {
    const u8* bytes;
    u32 size;
    u32 sliceCount;
    Slice* slices;
    volatile LONG next; // the next slice to take, from 1
};

i32 CompressSlice(const Job* job, u32 index, Slice* out) {
    u32 start = index * kSlice;
    u32 length = job->size - start < kSlice ? job->size - start : kSlice;
    bool last = index + 1 == job->sliceCount;
    z_stream z;
    memset(&z, 0, sizeof z);
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return 0;
    i32 ok = 1;
    if (start > 0) {
        u32 dict = start < kWindow ? start : kWindow;
        if (deflateSetDictionary(&z, job->bytes + start - dict, dict) != Z_OK) ok = 0;
    }
    // The bound of one stream plus the empty stored block of the flush.
    uLong bound = deflateBound(&z, length) + 16;
    if (ok && (bound > 0xFFFFFFFFu || !AllocBlock(&out->packed, u32(bound)))) ok = 0;
    if (ok) {
        z.next_in = const_cast<Bytef*>(job->bytes + start);
        z.avail_in = length;
        z.next_out = out->packed;
        z.avail_out = uInt(bound);
        int r = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (last ? r != Z_STREAM_END : (r != Z_OK || z.avail_in != 0)) ok = 0;
        out->packedSize = u32(bound - z.avail_out);
    }
    deflateEnd(&z);
    if (!ok) FreeBlock(&out->packed);
    return ok;
}

DWORD Worker(void* parameter) {
    Job* job = static_cast<Job*>(parameter);
    for (;;) {
        LONG taken = InterlockedIncrement(&job->next);
        if (taken < 1 || u32(taken) > job->sliceCount) break;
        u32 index = u32(taken) - 1;
        job->slices[index].ok = CompressSlice(job, index, &job->slices[index]);
    }
    return 0;
}

} // namespace

i32 DeflateInChunks(const u8* bytes, u32 n, u8** out, u32* outSize) {
    *out = nullptr;
    *outSize = 0;
    Job job{};
    job.bytes = bytes;
    job.size = n;
    job.sliceCount = n == 0 ? 1 : (n + kSlice - 1) / kSlice;
    job.next = 0;
    if (!AllocZeroed(&job.slices, job.sliceCount * u32(sizeof(Slice)))) return 0;

    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    u32 threads = info.dwNumberOfProcessors;
    if (threads > kMaxThreads) threads = kMaxThreads;
    if (threads > job.sliceCount) threads = job.sliceCount;
    // The calling thread works too; the others are helpers.
    HANDLE helpers[kMaxThreads];
    u32 started = 0;
    for (u32 i = 1; i < threads; ++i) {
        HANDLE h = CreateThread(nullptr, 0, Worker, &job, 0, nullptr);
        if (h == nullptr) break;
        helpers[started++] = h;
    }
    Worker(&job);
    for (u32 i = 0; i < started; ++i) {
        WaitForSingleObject(helpers[i], INFINITE);
        CloseHandle(helpers[i]);
    }

    i32 ok = 1;
    u64 total = 0;
    for (u32 i = 0; i < job.sliceCount; ++i) {
        if (!job.slices[i].ok) ok = 0;
        total += job.slices[i].packedSize;
    }
    if (ok && (total > 0xFFFFFFFFull || !AllocBlock(out, u32(total == 0 ? 1 : total)))) ok = 0;
    if (ok) {
        u8* at = *out;
        for (u32 i = 0; i < job.sliceCount; ++i) {
            memcpy(at, job.slices[i].packed, job.slices[i].packedSize);
            at += job.slices[i].packedSize;
        }
        *outSize = u32(total);
    }
    for (u32 i = 0; i < job.sliceCount; ++i) FreeBlock(&job.slices[i].packed);
    FreeBlock(&job.slices);
    return ok;
}
