// The hand-off between a thread that scans a sheet's rows into batches and
// the thread that stores them, shared by the readers that scan ahead.  The
// batches are taken in turn: the scanner fills batch filled % count while
// filled - stored < count, the storing side stores batch stored % count
// while stored < filled.  Either side may end it: the scanner when its rows
// are done (FinishScanAhead), the storing side when it gives up (stop).
#pragma once

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/wintypes.h"

template <class Batch> struct ScanAhead {
    std::mutex lock;
    std::condition_variable changed;
    Batch* batches = nullptr;
    i32 count = 0;
    i64 filled = 0;
    i64 stored = 0;
    i32 finished = 0;
    i32 stoppedAt = 0;
    i32 stop = 0; // the storing side gave up: the scanner stops
};

// The scanner's hand-over of a full batch (context is the ScanAhead): the
// batch to fill next, once one is free, or null when the storing side
// stopped.
template <class Batch> Batch* HandAheadBatch(void* context, Batch*) {
    ScanAhead<Batch>* a = static_cast<ScanAhead<Batch>*>(context);
    std::unique_lock<std::mutex> hold(a->lock);
    ++a->filled;
    a->changed.notify_all();
    a->changed.wait(hold, [a] { return a->filled - a->stored < a->count || a->stop; });
    return a->stop ? nullptr : &a->batches[a->filled % a->count];
}

// The scanner's end, with the offset of the first thing it did not take.
template <class Batch> void FinishScanAhead(ScanAhead<Batch>* a, i32 at) {
    std::lock_guard<std::mutex> hold(a->lock);
    a->stoppedAt = at;
    a->finished = 1;
    a->changed.notify_all();
}

// The storing side gives up: the scanner stops at its next hand-over.
template <class Batch> void StopScanAhead(ScanAhead<Batch>* a) {
    std::lock_guard<std::mutex> hold(a->lock);
    a->stop = 1;
    a->changed.notify_all();
}

// The storing loop: store(batch) for each batch the scanner filled, in
// order, until the scanner is done or stops() says to give up after a
// batch.  An exception from store or stops leaves the scan running: the
// caller stops it (StopScanAhead) before it joins the thread.
template <class Batch, class Store, class Stops>
void StoreScannedBatches(ScanAhead<Batch>* a, Store store, Stops stops) {
    for (;;) {
        Batch* next = nullptr;
        {
            std::unique_lock<std::mutex> hold(a->lock);
            a->changed.wait(hold, [a] { return a->stored < a->filled || a->finished; });
            if (a->stored < a->filled) next = &a->batches[a->stored % a->count];
        }
        if (next == nullptr) return;
        store(next);
        {
            std::lock_guard<std::mutex> hold(a->lock);
            ++a->stored;
            a->changed.notify_all();
        }
        if (stops()) {
            StopScanAhead(a);
            return;
        }
    }
}

// The scan of a long part's rows in pieces on several threads.  One thread
// cuts the rows into pieces, each ending where a row starts; workers scan
// the pieces, each on its own; the storing side stores them in order.  A
// piece whose scan stopped short (a row the scanner does not take, the end
// of the rows) ends it: the storing side stops there, and its rest and the
// pieces after it go back to the reader.  Piece k is pieces[k % count], cut
// while cut - stored < count; Piece has an i32 scanned, set once its scan
// is done.

// The places a waiting cutter is woken for: a wake-up costs the storing
// side a good part of a piece.
constexpr i32 kPlacesToWake = 2;

template <class Piece> struct PieceScan {
    std::mutex lock;
    // Each side waits on its own, so that a change wakes only the side it
    // concerns: the workers for a piece cut, the storing side for a piece
    // scanned, the cutter for a place freed.
    std::condition_variable toScan;
    std::condition_variable toStore;
    std::condition_variable toCut;
    Piece* pieces = nullptr;
    i32 count = 0;
    i64 cut = 0;    // pieces cut
    i64 taken = 0;  // pieces a worker took to scan
    i64 stored = 0; // pieces stored, their places free again
    i32 cutDone = 0;
    i32 stop = 0;        // the cutting and the scans stop
    i32 cutterWaits = 0; // for kPlacesToWake places (count is more)
};

// The place for the next piece once one is free (its scanned flag
// cleared), or null when the scan stopped.
template <class Piece> Piece* PieceToCut(PieceScan<Piece>* ps) {
    std::unique_lock<std::mutex> hold(ps->lock);
    if (ps->cut - ps->stored >= ps->count && !ps->stop) {
        ps->cutterWaits = 1;
        ps->toCut.wait(hold, [ps] { return ps->cut - ps->stored <= ps->count - kPlacesToWake || ps->stop; });
        ps->cutterWaits = 0;
    }
    if (ps->stop) return nullptr;
    Piece* piece = &ps->pieces[ps->cut % ps->count];
    piece->scanned = 0;
    return piece;
}

// The piece PieceToCut gave is cut: a worker may take it.
template <class Piece> void PieceCut(PieceScan<Piece>* ps) {
    {
        std::lock_guard<std::mutex> hold(ps->lock);
        ++ps->cut;
    }
    ps->toScan.notify_one();
}

// The cutter's end: no piece comes after those cut.
template <class Piece> void PiecesCutDone(PieceScan<Piece>* ps) {
    {
        std::lock_guard<std::mutex> hold(ps->lock);
        ps->cutDone = 1;
    }
    ps->toScan.notify_all();
    ps->toStore.notify_all();
}

template <class Piece> void StopPieceScan(PieceScan<Piece>* ps) {
    {
        std::lock_guard<std::mutex> hold(ps->lock);
        ps->stop = 1;
    }
    ps->toScan.notify_all();
    ps->toStore.notify_all();
    ps->toCut.notify_all();
}

// A worker: scan(piece) for the pieces cut, in turn, until there are no
// more or the scan stopped.
template <class Piece, class Scan> void ScanCutPieces(PieceScan<Piece>* ps, Scan scan) {
    for (;;) {
        Piece* piece = nullptr;
        {
            std::unique_lock<std::mutex> hold(ps->lock);
            ps->toScan.wait(hold, [ps] { return ps->taken < ps->cut || ps->cutDone || ps->stop; });
            if (ps->stop || ps->taken == ps->cut) return;
            piece = &ps->pieces[ps->taken++ % ps->count];
        }
        scan(piece);
        {
            std::lock_guard<std::mutex> hold(ps->lock);
            piece->scanned = 1;
        }
        ps->toStore.notify_one();
    }
}

// The storing side: store(piece) for each piece in order, which says
// whether the piece's scan took it whole, until one did not, the cutting
// ended or stops() says to give up after a piece.  The number of the piece
// to go on from (the one that stopped short, or cut when all were taken
// whole), or -1 when the storing gave up.
template <class Piece, class Store, class Stops>
i64 StorePiecesInOrder(PieceScan<Piece>* ps, Store store, Stops stops) {
    for (i64 k = 0;; ++k) {
        Piece* piece = nullptr;
        {
            std::unique_lock<std::mutex> hold(ps->lock);
            ps->toStore.wait(hold, [ps, k] {
                return (k < ps->cut && ps->pieces[k % ps->count].scanned) || (ps->cutDone && k == ps->cut);
            });
            if (k == ps->cut) return k;
            piece = &ps->pieces[k % ps->count];
        }
        const bool whole = store(piece);
        if (stops()) return -1;
        if (!whole) return k;
        i32 wake = 0;
        {
            std::lock_guard<std::mutex> hold(ps->lock);
            ++ps->stored;
            wake = ps->cutterWaits && ps->cut - ps->stored <= ps->count - kPlacesToWake;
        }
        if (wake) ps->toCut.notify_one();
    }
}

// The workers a scan in pieces has where the machine has the threads for
// it, beside the storing, cutting and inflating ones, at most most; 0 for
// none.  forced (tests) asks for one even on a small machine.
inline i32 PieceScanWorkers(i32 forced, i32 most) {
    const i32 threads = i32(std::thread::hardware_concurrency());
    if (threads < 4 && !forced) return 0;
    const i32 spare = threads - 3;
    return spare < 1 ? 1 : spare < most ? spare : most;
}

// Whether c may follow a start tag's name: a space, or its end.
inline bool EndsStartTagName(u8 c) { return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r'; }

// The offset of the first start tag named tag ("<" tag, then a character
// that ends the name) in d[from, n), or -1.
inline i32 FindStartTag(const u8* d, i32 from, i32 n, std::string_view tag) {
    const i32 length = i32(tag.size());
    for (i32 i = from; i + length + 1 < n;) {
        const void* lt = memchr(d + i, '<', size_t(n - length - 1 - i));
        if (lt == nullptr) return -1;
        i = i32(static_cast<const u8*>(lt) - d);
        if (memcmp(d + i + 1, tag.data(), size_t(length)) == 0 && EndsStartTagName(d[i + 1 + length])) return i;
        ++i;
    }
    return -1;
}

// The offset of the last start tag named tag that starts in d[from, to),
// or -1 (d holds n bytes).
inline i32 FindLastStartTag(const u8* d, i32 from, i32 to, i32 n, std::string_view tag) {
    const i32 length = i32(tag.size());
    for (i32 i = to; i > from;) {
        const void* lt = memrchr(d + from, '<', size_t(i - from));
        if (lt == nullptr) return -1;
        i = i32(static_cast<const u8*>(lt) - d);
        if (i + length + 1 < n && memcmp(d + i + 1, tag.data(), size_t(length)) == 0 &&
            EndsStartTagName(d[i + 1 + length]))
            return i;
    }
    return -1;
}
