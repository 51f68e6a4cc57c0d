// The run-length compression of the macro storage: the container format in
// which the "dir" stream and every module's source text are kept.
//
// A container is the signature byte 1 followed by chunks, each a 16-bit
// header and the encoding of up to 4096 bytes.  Header bit 15 marks a
// compressed chunk, bits 0-11 hold its size minus 3.  A compressed chunk is
// a series of token groups: a flag byte, then up to eight tokens, flag bit i
// telling whether token i is a literal byte (0) or a 16-bit copy token (1).
// A copy token splits its bits between an offset back into the bytes that
// this chunk has produced and a length; the split moves with the number of
// bytes produced so far, so that early in a chunk short offsets leave room
// for long copies.
//
// Decompression stays inside both buffers whatever the data holds: a copy
// that reaches before the start of its chunk ends the decompression with a
// failure, keeping what was produced before it.
#include "macro/storage/storage.h"

namespace {

constexpr i32 kChunkSize = 4096;

// The number of significant bits of produced - 1, at least 4: how many of a
// copy token's 16 bits hold the offset, produced bytes into a chunk.
i32 CopyTokenBitCount(i32 produced) {
    i32 d = produced - 1;
    i32 bits = 0;
    while (d > 0) {
        ++bits;
        d >>= 1;
    }
    return bits < 4 ? 4 : bits;
}

u32 ReadU16(const u8* p) { return u32(p[0]) | (u32(p[1]) << 8); }

// One compressed chunk's tokens from data[pos, end); 0 when a copy reaches
// outside what the chunk has produced or the output cannot grow.
i32 DecompressChunk(const u8* data, i32 pos, i32 end, ByteBuf* out) {
    const i32 start = out->count;
    while (pos < end) {
        const u8 flags = data[pos++];
        if (pos >= end) break;
        for (i32 bit = 0; bit < 8 && pos < end; ++bit) {
            if ((flags & (1u << bit)) == 0) {
                if (!ByteBufAppendBytes(out, data + pos, 1)) return 0;
                ++pos;
                continue;
            }
            if (end - pos < 2) return 1;
            const u32 token = ReadU16(data + pos);
            pos += 2;
            const i32 produced = out->count - start;
            const i32 bitCount = CopyTokenBitCount(produced);
            const u32 lengthMask = 0xFFFFu >> bitCount;
            const i32 length = i32(token & lengthMask) + 3;
            const i32 offset = i32(token >> (16 - bitCount)) + 1;
            if (offset > produced) return 0;
            if (!ByteBufReserve(out, out->count + length)) return 0;
            // Byte by byte: an overlapping copy repeats what it has just written.
            for (i32 k = 0; k < length; ++k) {
                out->data[out->count] = out->data[out->count - offset];
                ++out->count;
            }
        }
    }
    return 1;
}

// The length of the match of the bytes at pos with those at pos - distance,
// running at most to end (the match may overlap the bytes being matched).
i32 MatchLength(const u8* data, i32 pos, i32 distance, i32 end) {
    i32 n = 0;
    while (pos + n < end && data[pos + n - distance] == data[pos + n]) ++n;
    return n;
}

// Appends the chunk data[start, end) (at most 4096 bytes) with its header.
i32 CompressChunk(const u8* data, i32 start, i32 end, ByteBuf* out) {
    const i32 headerAt = out->count;
    if (!ByteBufAppendU16(out, 0)) return 0;
    const i32 limit = headerAt + 2 + kChunkSize;
    i32 pos = start;
    i32 full = 0;
    while (pos < end && !full) {
        if (out->count + 1 > limit) {
            full = 1;
            break;
        }
        const i32 flagAt = out->count;
        if (!ByteBufAppendBytes(out, "\0", 1)) return 0;
        u8 flags = 0;
        for (i32 token = 0; token < 8 && pos < end; ++token) {
            i32 bestLength = 0, bestDistance = 0;
            for (i32 distance = 1; distance <= pos - start; ++distance) {
                const i32 n = MatchLength(data, pos, distance, end);
                if (n > bestLength) bestLength = n, bestDistance = distance;
            }
            if (bestLength >= 3) {
                if (limit - out->count < 2) {
                    full = 1;
                    break;
                }
                const i32 bitCount = CopyTokenBitCount(pos - start);
                const i32 maxLength = i32(0xFFFFu >> bitCount) + 3;
                if (bestLength > maxLength) bestLength = maxLength;
                const u32 word = (u32(bestDistance - 1) << (16 - bitCount)) | u32(bestLength - 3);
                if (!ByteBufAppendU16(out, word)) return 0;
                flags = u8(flags | (1u << token));
                pos += bestLength;
            } else {
                if (limit - out->count < 1) {
                    full = 1;
                    break;
                }
                if (!ByteBufAppendBytes(out, data + pos, 1)) return 0;
                ++pos;
            }
        }
        out->data[flagAt] = flags;
    }
    if (pos >= end && !full) {
        ByteBufPutU16(out, headerAt, 0xB000u | (u32(out->count - headerAt - 3) & 0xFFFu));
        return 1;
    }
    // The encoding did not fit: the chunk goes raw, padded to its full size.
    out->count = headerAt + 2;
    ByteBufPutU16(out, headerAt, 0x3FFF);
    if (!ByteBufAppendBytes(out, data + start, end - start)) return 0;
    if (!ByteBufReserve(out, headerAt + 2 + kChunkSize)) return 0;
    while (out->count < headerAt + 2 + kChunkSize) out->data[out->count++] = 0;
    return 1;
}

} // namespace

i32 DecompressOvba(const u8* data, i32 length, ByteBuf* out) {
    if (data == nullptr || length <= 0 || data[0] != 1) return 0;
    i32 pos = 1;
    while (pos < length) {
        if (length - pos < 2) break;
        const u32 header = ReadU16(data + pos);
        i32 chunkEnd = pos + i32(header & 0xFFFu) + 3;
        if (chunkEnd > length) chunkEnd = length;
        pos += 2;
        if ((header & 0x8000u) == 0) {
            i32 n = length - pos < kChunkSize ? length - pos : kChunkSize;
            if (!ByteBufAppendBytes(out, data + pos, n)) return 0;
            pos += kChunkSize;
            continue;
        }
        if (!DecompressChunk(data, pos, chunkEnd, out)) return 0;
        pos = chunkEnd;
    }
    return 1;
}

i32 CompressOvba(const u8* data, i32 length, ByteBuf* out) {
    if (data == nullptr || length <= 0) return 0;
    const i32 mark = out->count;
    if (!ByteBufAppendBytes(out, "\1", 1)) return 0;
    for (i32 start = 0; start < length; start += kChunkSize) {
        const i32 end = length - start < kChunkSize ? length : start + kChunkSize;
        if (!CompressChunk(data, start, end, out)) {
            out->count = mark;
            return 0;
        }
    }
    return 1;
}
