// One member of a zip archive read as a stream: inflated a piece at a time
// into the caller's buffer, so that a large part is never held whole.
//
// The member passes the same checks as a whole load (its size against the
// member limit and the archive's inflation budget, deflate's greatest ratio,
// its method and local header); while it streams, inflation never goes past
// the declared size, and at its end the size and the CRC-32 must match, or
// the read reports the member damaged.
#pragma once

#include "package/ziparchive.h"

struct ZipStream {
    ZipArchive* archive;
    void* inflater; // z_stream, owned; null for a stored member
    u8* input;      // compressed bytes read from the file, owned
    u32 inputSize;
    i64 dataStart;    // of the member's first stored byte
    u32 storedSize;   // compressed (or stored) bytes of the member
    i64 filePosition; // of the next compressed byte
    u32 fileLeft;     // compressed (or stored) bytes not yet read from the file
    u32 size;         // the declared uncompressed size
    u32 produced;
    u32 expectedCrc;
    u32 crc;
    i32 crcByReader; // read ahead: the CRC-32 is the reader's to make and check
    i32 ended;       // the deflate stream's last block was inflated
    i32 failed;
    i32 finished;
};

// Opens the member of that name (tried as given, then with '\' for '/'); 0
// when it is missing or fails the checks.  The archive's own open member is
// closed first.
i32 ZipStreamOpen(ZipStream* z, ZipArchive* a, const char16_t* name);
// Up to n bytes of the member into out: the count, 0 at the end of a sound
// member, -1 when the member is damaged (and from then on).
i32 ZipStreamRead(ZipStream* z, u8* out, i32 n);
// Starts the open member over from its first byte (its checks already
// passed and its size already charged to the archive); 0 when it cannot.
i32 ZipStreamRewind(ZipStream* z);
// ZipStreamRead as an XmlSource read: context is the ZipStream.
i32 ZipStreamReadSource(void* context, u8* out, i32 n);
void ZipStreamClose(ZipStream* z);

// A member read ahead on a helper thread: the thread inflates a few pieces
// ahead while the caller works on what it was given, so that inflation and
// the caller's work overlap.  The stream is the thread's until the
// read-ahead stops; it gives the same bytes and the same end or damage.
// The CRC-32 is made on the reading side, as the bytes are taken, so that
// the inflating thread does no more than inflate.
struct ZipReadAhead {
    void* state; // owned
};

// 0 when the thread or its pieces could not be had (the stream is then
// read directly).
i32 ZipReadAheadStart(ZipReadAhead* ra, ZipStream* z);
// ZipReadAheadStart, with look called with each piece as it is read,
// before the reader can take it (look sees every byte, in order): on the
// inflating thread, or with ownThread on a thread of its own, so that the
// inflation does not wait for it.
using ZipLook = void (*)(void* context, const u8* data, i32 n);
struct ZipLooker {
    ZipLook look;
    void* context;
    i32 ownThread;
};
i32 ZipReadAheadStartLooking(ZipReadAhead* ra, ZipStream* z, const ZipLooker& looker);
// ZipStreamRead from the pieces read ahead; context is the ZipReadAhead.
i32 ZipReadAheadRead(void* context, u8* out, i32 n);
// Stops the thread, whatever is left unread, and frees the pieces.
void ZipReadAheadStop(ZipReadAhead* ra);
