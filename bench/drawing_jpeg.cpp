// Decoding a 12-megapixel photograph-like JPEG (4000 x 3000, 4:2:0,
// quality 90) into a picture's 24-bit bitmap, the whole path a picture
// takes on its first paint.  The JPEG is made at start, not committed.
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "drawing/picture.h"
#include "foundation/memory.h"

namespace {

// Generates one JPEG in memory, then times DecodePicture on it. MakeJpeg runs once, its bytes are
// copied into a block of the Picture, and the timed loop drops the previous bitmap before decoding
// again.
constexpr int kWidth = 4000, kHeight = 3000;

std::vector<u8> MakeJpeg() {
    std::vector<u8> rgb(size_t(kWidth) * kHeight * 3);
    // A fixed seed gives the same noise, so runs decode the same picture and their times compare.
    u32 seed = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            // The top five bits of the seed: 0 to 31.
            const int noise = int(seed >> 27);
            u8* p = &rgb[(size_t(y) * kWidth + x) * 3];
            p[0] = u8(128 + 100 * std::sin(x * 0.01) + noise);
            p[1] = u8(128 + 100 * std::cos(y * 0.013) + noise);
            p[2] = u8((x + y) / 28 + noise);
        }
    tjhandle t = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // A null buffer of size 0 lets TurboJPEG allocate the output, which therefore goes back
    // through tjFree. Pitch 0 means rows packed without padding.
    tjCompress2(t, rgb.data(), kWidth, 0, kHeight, TJPF_RGB, &out, &size, TJSAMP_420, 90, 0);
    std::vector<u8> jpeg(out, out + size);
    tjFree(out);
    tjDestroy(t);
    return jpeg;
}

void DecodeTwelveMegapixelJpeg(benchmark::State& state) {
    static const std::vector<u8> jpeg = MakeJpeg();
    Picture* p = NewPicture();
    AllocBlock(&p->bytes, u32(jpeg.size()));
    std::memcpy(p->bytes, jpeg.data(), jpeg.size());
    p->size = u32(jpeg.size());
    p->format = PictureJpeg;
    for (auto _ : state) {
        // Without this the bitmap of the pass before would still be there.
        ReleasePictureBitmap(p);
        DecodePicture(p);
        if (p->bitmap == nullptr) state.SkipWithError("no bitmap");
        benchmark::DoNotOptimize(p->bitmap);
    }
    state.counters["bytes"] = double(jpeg.size());
    FreePicture(&p);
}
BENCHMARK(DecodeTwelveMegapixelJpeg)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
