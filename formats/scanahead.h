// The hand-off between a thread that scans a sheet's rows into batches and
// the thread that stores them, shared by the readers that scan ahead.  The
// batches are taken in turn: the scanner fills batch filled % count while
// filled - stored < count, the storing side stores batch stored % count
// while stored < filled.  Either side may end it: the scanner when its rows
// are done (FinishScanAhead), the storing side when it gives up (stop).
#pragma once

#include <condition_variable>
#include <mutex>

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
