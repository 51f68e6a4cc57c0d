// The streamed member read.
#include "package/zipstream.h"

#include <libdeflate.h>
#include <zlib.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "foundation/binfile.h"
#include "foundation/memory.h"
#include "platform/wcrt.h"

namespace {

constexpr u32 kInputPiece = 256u << 10;

const ZipEntry* FindEntry(ZipArchive* a, const char16_t* name) {
    const i32 index = ZipFindEntry(a, name);
    return index >= 0 ? a->entries.data[index] : nullptr;
}

const ZipEntry* FindPart(ZipArchive* a, const char16_t* name) {
    const ZipEntry* e = FindEntry(a, name);
    if (e != nullptr) return e;
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, name)) return nullptr;
    for (char16_t* p = copy; *p != 0; ++p)
        if (*p == u'/') *p = u'\\';
    e = FindEntry(a, copy);
    FreeBlock(&copy);
    return e;
}

i32 Fail(ZipStream* z) {
    z->failed = 1;
    return -1;
}

// Reads the next piece of compressed bytes; 0 when the file gave less.
i32 FillInput(ZipStream* z) {
    const u32 piece = z->storedSize < kInputPiece ? z->storedSize : kInputPiece;
    u32 n = z->fileLeft < piece ? z->fileLeft : piece;
    if (n == 0) return 1;
    FileSeek(z->archive->file, z->filePosition);
    if (FileRead(z->archive->file, z->input, n) != n) return 0;
    z->filePosition += n;
    z->fileLeft -= n;
    z->inputSize = n;
    z_stream* s = static_cast<z_stream*>(z->inflater);
    if (s != nullptr) {
        s->next_in = z->input;
        s->avail_in = n;
    }
    return 1;
}

i32 Finish(ZipStream* z) {
    if (z->produced != z->size || (!z->crcByReader && z->crc != z->expectedCrc)) return Fail(z);
    z->finished = 1;
    return 0;
}

} // namespace

i32 ZipStreamOpen(ZipStream* z, ZipArchive* a, const char16_t* name) {
    *z = ZipStream{};
    ZipClosePart(a);
    if (a->file == INVALID_HANDLE_VALUE || name == nullptr) return 0;
    const ZipEntry* e = FindPart(a, name);
    if (e == nullptr) return 0;
    const u32 usize = e->uncompressedSize, csize = e->compressedSize;
    i64 dataStart = 0;
    if (!ZipLocateMember(a, e, &dataStart)) return 0;
    const u32 stored = e->method == 0 ? usize : csize;
    z->archive = a;
    z->dataStart = dataStart;
    z->storedSize = stored;
    z->filePosition = dataStart;
    z->fileLeft = stored;
    z->size = usize;
    z->expectedCrc = e->crc32;
    z->crc = 0;
    if (e->method == 8) {
        z_stream* s = nullptr;
        if (!AllocZeroed(&s, sizeof(z_stream))) return 0;
        if (inflateInit2(s, -MAX_WBITS) != Z_OK) {
            FreeBlock(&s);
            return 0;
        }
        z->inflater = s;
        // A small member's compressed bytes are read at once, into a
        // buffer of their size.
        if (!AllocBlock(&z->input, stored < kInputPiece ? (stored > 0 ? stored : 1) : kInputPiece)) {
            ZipStreamClose(z);
            return 0;
        }
    }
    return 1;
}

i32 ZipStreamRead(ZipStream* z, u8* out, i32 n) {
    if (z->failed) return -1;
    if (z->finished || z->archive == nullptr || n <= 0) return 0;
    z_stream* s = static_cast<z_stream*>(z->inflater);
    const u32 room = z->size - z->produced;
    const u32 want = u32(n) < room ? u32(n) : room;
    if (s == nullptr) {
        // Stored: the bytes as they are in the file.
        if (want == 0) return Finish(z);
        FileSeek(z->archive->file, z->filePosition);
        if (FileRead(z->archive->file, out, want) != want) return Fail(z);
        z->filePosition += want;
        z->fileLeft -= want;
        z->produced += want;
        if (!z->crcByReader) z->crc = libdeflate_crc32(z->crc, out, want);
        return i32(want);
    }
    if (z->ended) return Finish(z);
    // With the declared size reached, one byte of room shows a member longer
    // than it says.
    u8 probe = 0;
    u8* target = want > 0 ? out : &probe;
    const u32 space = want > 0 ? want : 1;
    s->next_out = target;
    s->avail_out = space;
    for (;;) {
        if (s->avail_in == 0 && z->fileLeft > 0 && !FillInput(z)) return Fail(z);
        const int rc = inflate(s, Z_NO_FLUSH);
        const u32 got = space - s->avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return Fail(z);
        if (got > 0 && want == 0) return Fail(z);
        if (rc == Z_STREAM_END) z->ended = 1;
        if (got > 0) {
            z->produced += got;
            if (!z->crcByReader) z->crc = libdeflate_crc32(z->crc, out, got);
            return i32(got);
        }
        if (z->ended) return Finish(z);
        // No progress and nothing more to give it: the data is cut short.
        if (s->avail_in == 0 && z->fileLeft == 0) return Fail(z);
    }
}

i32 ZipStreamRewind(ZipStream* z) {
    if (z->archive == nullptr) return 0;
    z_stream* s = static_cast<z_stream*>(z->inflater);
    if (s != nullptr) {
        if (inflateReset(s) != Z_OK) return 0;
        s->next_in = nullptr;
        s->avail_in = 0;
    }
    z->inputSize = 0;
    z->filePosition = z->dataStart;
    z->fileLeft = z->storedSize;
    z->produced = 0;
    z->crc = 0;
    z->ended = 0;
    z->failed = 0;
    z->finished = 0;
    return 1;
}

i32 ZipStreamReadSource(void* context, u8* out, i32 n) {
    return ZipStreamRead(static_cast<ZipStream*>(context), out, n);
}

void ZipStreamClose(ZipStream* z) {
    if (z->inflater != nullptr) {
        z_stream* s = static_cast<z_stream*>(z->inflater);
        inflateEnd(s);
        FreeBlock(&s);
        z->inflater = nullptr;
    }
    FreeBlock(&z->input);
    z->archive = nullptr;
}

namespace {

constexpr i32 kAheadPieces = 4;
// With a look on a thread of its own, the inflation runs further ahead, so
// that it waits less for the look or the reader.
constexpr i32 kMostAheadPieces = 8;
constexpr i32 kAheadPieceSize = 1 << 20;

// The pieces form a ring of count: the thread fills piece filled % count
// while fewer than count are filled and not yet taken; a look on a thread
// of its own looks at piece looked % count once it is filled; the reader
// copies out of piece taken % count once it is filled and looked at.  A piece being filled, looked at or read is touched
// by its one side only, so the lock guards just the counts.
struct AheadState {
    ZipStream* stream = nullptr;
    std::mutex lock;
    std::condition_variable changed;
    i32 count = kAheadPieces; // pieces in the ring
    u8* piece[kMostAheadPieces] = {};
    i32 size[kMostAheadPieces] = {};
    i64 filled = 0;
    i64 looked = 0; // with a look of its own: the pieces it looked at
    i64 taken = 0;
    i32 offset = 0; // the reader's place in its piece
    i32 done = 0;   // no piece follows the filled ones
    i32 last = 0;   // the stream's result after them: 0 end, -1 damaged
    i32 stop = 0;
    u32 crc = 0; // of the bytes the reader took
    ZipLooker looker{};
    std::thread thread;
    std::thread lookThread;
    // The pieces the reader may take.
    i64 Ready() const { return looker.ownThread ? looked : filled; }
};

void ReadAhead(AheadState* s) {
    for (;;) {
        i64 slot = 0;
        {
            std::unique_lock<std::mutex> hold(s->lock);
            s->changed.wait(hold, [s] { return s->stop || s->filled - s->taken < s->count; });
            if (s->stop) return;
            slot = s->filled % s->count;
        }
        u8* out = s->piece[slot];
        i32 got = 0, result = 1;
        while (got < kAheadPieceSize) {
            const i32 n = ZipStreamRead(s->stream, out + got, kAheadPieceSize - got);
            if (n <= 0) {
                result = n;
                break;
            }
            got += n;
        }
        if (s->looker.look != nullptr && !s->looker.ownThread && got > 0) s->looker.look(s->looker.context, out, got);
        {
            std::lock_guard<std::mutex> hold(s->lock);
            s->size[slot] = got;
            if (got > 0) ++s->filled;
            if (result <= 0) {
                s->last = result;
                s->done = 1;
            }
        }
        s->changed.notify_all();
        if (result <= 0) return;
    }
}

void LookAhead(AheadState* s) {
    for (;;) {
        i64 slot = 0;
        {
            std::unique_lock<std::mutex> hold(s->lock);
            s->changed.wait(hold, [s] { return s->stop || s->looked < s->filled || s->done; });
            if (s->stop || s->looked == s->filled) return;
            slot = s->looked % s->count;
        }
        s->looker.look(s->looker.context, s->piece[slot], s->size[slot]);
        {
            std::lock_guard<std::mutex> hold(s->lock);
            ++s->looked;
        }
        s->changed.notify_all();
    }
}

void FreeAheadState(AheadState* s) {
    for (u8*& p : s->piece) FreeBlock(&p);
    delete s;
}

// The threads stopped and joined, and the state freed.
void StopAndFree(AheadState* s) {
    {
        std::lock_guard<std::mutex> hold(s->lock);
        s->stop = 1;
    }
    s->changed.notify_all();
    if (s->thread.joinable()) s->thread.join();
    if (s->lookThread.joinable()) s->lookThread.join();
    FreeAheadState(s);
}

} // namespace

i32 ZipReadAheadStart(ZipReadAhead* ra, ZipStream* z) { return ZipReadAheadStartLooking(ra, z, ZipLooker{}); }

i32 ZipReadAheadStartLooking(ZipReadAhead* ra, ZipStream* z, const ZipLooker& looker) {
    ra->state = nullptr;
    AheadState* s = new (std::nothrow) AheadState;
    if (s == nullptr) return 0;
    s->stream = z;
    s->looker = looker;
    s->looker.ownThread = looker.look != nullptr && looker.ownThread;
    s->count = s->looker.ownThread ? kMostAheadPieces : kAheadPieces;
    for (i32 i = 0; i < s->count; ++i)
        if (!AllocBlock(&s->piece[i], u32(kAheadPieceSize))) {
            FreeAheadState(s);
            return 0;
        }
    // The stream has given nothing yet: the reader's CRC-32 starts with it.
    s->crc = z->crc;
    z->crcByReader = 1;
    try {
        if (s->looker.ownThread) s->lookThread = std::thread(LookAhead, s);
        s->thread = std::thread(ReadAhead, s);
    } catch (const std::system_error&) {
        z->crcByReader = 0;
        StopAndFree(s);
        return 0;
    }
    ra->state = s;
    return 1;
}

i32 ZipReadAheadRead(void* context, u8* out, i32 n) {
    AheadState* s = static_cast<AheadState*>(static_cast<ZipReadAhead*>(context)->state);
    if (s == nullptr || n <= 0) return s == nullptr ? -1 : 0;
    i64 slot = 0;
    i32 size = 0;
    {
        std::unique_lock<std::mutex> hold(s->lock);
        s->changed.wait(hold, [s] { return s->taken < s->Ready() || (s->done && s->taken == s->filled); });
        // A member that ended sound holds the bytes its CRC-32 says.
        if (s->taken == s->filled && s->last == 0 && s->crc != s->stream->expectedCrc) s->last = -1;
        if (s->taken == s->filled) return s->last;
        slot = s->taken % s->count;
        size = s->size[slot];
    }
    const i32 k = n < size - s->offset ? n : size - s->offset;
    memcpy(out, s->piece[slot] + s->offset, size_t(k));
    s->crc = libdeflate_crc32(s->crc, out, size_t(k));
    s->offset += k;
    if (s->offset == size) {
        s->offset = 0;
        {
            std::lock_guard<std::mutex> hold(s->lock);
            ++s->taken;
        }
        s->changed.notify_all();
    }
    return k;
}

void ZipReadAheadStop(ZipReadAhead* ra) {
    AheadState* s = static_cast<AheadState*>(ra->state);
    if (s == nullptr) return;
    // The stream is the caller's again, its CRC-32 the reader's so far.
    ZipStream* z = s->stream;
    const u32 crc = s->crc;
    StopAndFree(s);
    ShowDeferredOutOfMemory();
    z->crc = crc;
    z->crcByReader = 0;
    ra->state = nullptr;
}
