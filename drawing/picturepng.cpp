// PNG pictures through libpng: reading into a packed DIB and writing a
// 24-bit DIB as a PNG, both in memory.  libpng reports errors by longjmp,
// so each entry point keeps everything it must release in one record that
// the error path can reach.
#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "drawing/dib.h"
#include "drawing/picturepng.h"
#include "foundation/buffers.h"
#include "foundation/memory.h"

namespace {

// Converts between PNG bytes and packed DIBs, entirely in memory. DecodePngToDib and
// EncodeDibAsPng create the libpng structures, set the jump target and clean up, while ReadPng and
// WritePng do the work in between. An error in a callback goes through png_error to Fail, which
// jumps back to the entry point, so nothing after the failing call runs. Results gather in the
// state record and reach the context only once the whole conversion has succeeded.
struct PngReader {
    const u8* data;
    u32 size;
    u32 at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
    PngReader* r = static_cast<PngReader*>(png_get_io_ptr(png));
    // Comparing with what is left, rather than adding n to at, cannot overflow, since at never
    // passes size.
    if (n > r->size - r->at) png_error(png, "cut short");
    memcpy(out, r->data + r->at, n);
    r->at += u32(n);
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t n) {
    ByteBuf* b = static_cast<ByteBuf*>(png_get_io_ptr(png));
    // The upper bound keeps the cast to i32 from turning negative.
    if (n > 0x7FFFFFFF || !ByteBufAppendBytes(b, data, i32(n))) png_error(png, "out of memory");
}

// There is nothing to flush, but with a null flush function libpng would fall back on its stdio
// one.
void FlushMemory(png_structp) {}

// libpng's messages are not shown: an error ends the read or write.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings are dropped and the work goes on; only errors jump.
void Quiet(png_structp, png_const_charp) {}

// libpng's own blocks (row buffers, chunk data) stay below this; a chunk
// that claims more is damaged, whatever its length field says.
constexpr png_alloc_size_t kMaxLibpngBlock = 64u << 20;

png_voidp LimitedMalloc(png_structp, png_alloc_size_t size) {
    return size <= kMaxLibpngBlock ? std::malloc(size) : nullptr;
}
void LimitedFree(png_structp, png_voidp block) { std::free(block); }

// The state of one read that the error path frees.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    u8* block = nullptr;
    png_bytep* rows = nullptr;
    // Set only when ReadPng's own blocks cannot be had; an error raised by libpng leaves it 0 and
    // the decode returns 1.
    i32 outOfMemory = 0;
};

void PutU32(u8* p, u32 v) {
    p[0] = u8(v);
    p[1] = u8(v >> 8);
    p[2] = u8(v >> 16);
    p[3] = u8(v >> 24);
}

// The order matters: transformations are requested after png_read_info and before
// png_read_update_info, and only then do the colour type, depth and row size describe the rows
// that will arrive.
i32 ReadPng(ReadState* s, PngContext* ctx) {
    PngReader reader{ctx->input, ctx->inputSize, 0};
    png_set_read_fn(s->png, &reader, ReadFromMemory);
    png_read_info(s->png, s->info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(s->png, s->info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    if (u64(width) * u64(height) > kMaxPicturePixels || width == 0 || height == 0) return 1;
    // Alpha is dropped, not blended, which leaves plain grey or RGB for the branches below.
    if (colourType & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(s->png);
    if (depth == 16) png_set_strip_16(s->png);
    // DIB pixels are stored blue first.
    png_set_bgr(s->png);
    png_set_interlace_handling(s->png);
    png_read_update_info(s->png, s->info);
    colourType = png_get_color_type(s->png, s->info);
    depth = png_get_bit_depth(s->png, s->info);
    u32 bits = 24, colours = 0;
    RGBQUAD table[256] = {};
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        bits = u32(depth);
        png_colorp palette = nullptr;
        int count = 0;
        if (png_get_PLTE(s->png, s->info, &palette, &count) != 0 && count > 0) {
            colours = u32(count > 256 ? 256 : count);
            for (u32 i = 0; i < colours; ++i) table[i] = RGBQUAD{palette[i].blue, palette[i].green, palette[i].red, 0};
        }
    } else if (colourType == PNG_COLOR_TYPE_GRAY) {
        bits = u32(depth);
        colours = 1u << depth;
        for (u32 i = 0; i < colours; ++i) {
            // Spreads the grey levels evenly over 0 to 255: depth 2 gives 0, 85, 170 and 255,
            // depth 4 steps of 17.
            const u8 v = u8(i * 255 / (colours - 1));
            table[i] = RGBQUAD{v, v, v, 0};
        }
    } else if (colourType != PNG_COLOR_TYPE_RGB) {
        return 1;
    }
    const u32 readBits = bits;
    // The DIB holds two-bit pixels as four-bit ones, so the stride is computed for the wider form
    // while readBits remembers what libpng delivers.
    if (bits == 2) bits = 4;
    // DIB rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
    // so 16 bytes.
    const u64 stride = (u64(width) * bits + 31) / 32 * 4;
    const u64 readStride = png_get_rowbytes(s->png, s->info);
    // libpng writes readStride bytes into each row, so a longer row would run into its neighbour.
    if (readStride > stride) return 1;
    const u64 total = 40 + u64(colours) * 4 + stride * height;
    if (total > 0xFFFFFFFFu) return 1;
    // Zeroing also settles the row padding and the header fields that are not written below.
    if (!AllocZeroed(&s->block, u32(total)) || !AllocZeroed(&s->rows, u32(sizeof(png_bytep) * height))) {
        s->outOfMemory = 1;
        return 3;
    }
    u8* pixels = s->block + 40 + colours * 4;
    // PNG rows come top first and the DIB is bottom-up, so row 0 points at the last line of the
    // block.
    for (png_uint_32 r = 0; r < height; ++r) s->rows[r] = pixels + (height - 1 - r) * stride;
    png_read_image(s->png, s->rows);
    if (readBits == 2) {
        // Two-bit pixels widen to nibbles, from the right so that no source
        // byte is overwritten before it is read.
        for (png_uint_32 r = 0; r < height; ++r) {
            u8* row = s->rows[r];
            // With width 4 the source is one byte: pixels 3 and 2 go to byte 1 first, then pixel 1
            // takes the low nibble of byte 0, whose old contents have already moved, and pixel 0
            // the high one.
            for (u32 x = width; x-- > 0;) {
                const u8 v = u8((row[x / 4] >> (6 - 2 * (x % 4))) & 3);
                u8& d = row[x / 2];
                d = x % 2 == 0 ? u8((d & 0x0F) | v << 4) : u8((d & 0xF0) | v);
            }
        }
    }
    // Done before the block is handed over, so an error in the trailing chunks still fails the
    // read and frees the block.
    png_read_end(s->png, nullptr);
    u8* h = s->block;
    PutU32(h, 40);
    PutU32(h + 4, width);
    PutU32(h + 8, height);
    h[12] = 1;
    h[14] = u8(bits);
    PutU32(h + 20, u32(stride * height));
    PutU32(h + 32, colours);
    memcpy(h + 40, table, colours * 4);
    ctx->output = s->block;
    ctx->outputSize = u32(total);
    // Ownership has passed to the context; clearing the pointer keeps DecodePngToDib from freeing
    // the output.
    s->block = nullptr;
    return 0;
}

} // namespace

// The outputs are cleared first, so a failure leaves no block to free. The signature is only
// peeked at: the reader starts again at byte 0, and libpng reads those 8 bytes itself.
i32 DecodePngToDib(PngContext* ctx) {
    ctx->output = nullptr;
    ctx->outputSize = 0;
    if (ctx->input == nullptr || ctx->inputSize < 8 || png_sig_cmp(ctx->input, 0, 8) != 0) return 1;
    ReadState s;
    s.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet, nullptr, LimitedMalloc, LimitedFree);
    if (s.png == nullptr) return 3;
    s.info = png_create_info_struct(s.png);
    if (s.info == nullptr) {
        png_destroy_read_struct(&s.png, nullptr, nullptr);
        return 3;
    }
    // No chunk may ask for more memory than the largest picture.
    png_set_user_limits(s.png, 100000, 100000);
    png_set_chunk_malloc_max(s.png, 64u << 20);
    i32 result = 1;
    // A volatile pointer keeps its value across the jump, and through it the error path finds what
    // ReadPng had allocated by then.
    ReadState* volatile state = &s;
    if (setjmp(png_jmpbuf(s.png)) == 0)
        result = ReadPng(state, ctx);
    else
        result = state->outOfMemory ? 3 : 1;
    FreeBlock(&state->block);
    FreeBlock(&state->rows);
    png_destroy_read_struct(&state->png, &state->info, nullptr);
    return result;
}

namespace {

struct WriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ByteBuf out{};
};

i32 WritePng(WriteState* s, PngContext* ctx) {
    DibHeaderInfo h;
    if (!ParseDibHeader(ctx->input, ctx->inputSize, &h) || h.bitCount != 24) return 1;
    const u32 rows = u32(h.height < 0 ? -h.height : h.height);
    png_set_write_fn(s->png, &s->out, WriteToMemory, FlushMemory);
    png_set_IHDR(s->png, s->info, u32(h.width), rows, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Must come before png_write_info, which writes the chunk.
    if (ctx->gamma != 0) png_set_gAMA(s->png, s->info, ctx->gamma);
    png_write_info(s->png, s->info);
    png_set_bgr(s->png);
    const u8* pixels = ctx->input + h.headerSize + h.tableBytes;
    for (u32 i = 0; i < rows; ++i) {
        const u32 line = h.height > 0 ? rows - 1 - i : i;
        png_write_row(s->png, pixels + size_t(line) * h.rowBytes);
    }
    png_write_end(s->png, nullptr);
    return 0;
}

} // namespace

i32 EncodeDibAsPng(PngContext* ctx) {
    ctx->output = nullptr;
    ctx->outputSize = 0;
    WriteState s;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    if (s.png == nullptr) return 3;
    s.info = png_create_info_struct(s.png);
    if (s.info == nullptr) {
        png_destroy_write_struct(&s.png, nullptr);
        return 3;
    }
    // Stays 1 when libpng jumps back, because the assignment from WritePng then never happens.
    i32 result = 1;
    WriteState* volatile state = &s;
    if (setjmp(png_jmpbuf(s.png)) == 0) result = WritePng(state, ctx);
    png_destroy_write_struct(&state->png, &state->info);
    if (result == 0) {
        // The bytes move from the growing buffer to a block of exact size, which the caller
        // releases with FreeBlock.
        if (!AllocBlock(&ctx->output, u32(state->out.count))) {
            result = 3;
        } else {
            memcpy(ctx->output, state->out.data, size_t(state->out.count));
            ctx->outputSize = u32(state->out.count);
        }
    }
    ByteBufClear(&state->out, 1);
    return result;
}
