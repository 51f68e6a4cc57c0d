// Web requests of the online functions (WEBSERVICE, TRANSLATE,
// DETECTLANGUAGE).  A download must not hold up recalculation: the first
// evaluation registers a request and queues it for a small pool of worker
// threads (a few downloads at once, at most two to one host), the cell
// shows #GETTING_DATA meanwhile, and when the reply is in the worker posts
// WM_WEB_REQUEST_DONE to the main window, whose handler recalculates the
// requesting cell on the UI thread; that evaluation takes the reply.
//
// Threads: the UI thread creates, finds, removes and frees every record.
// A worker writes only the text, status and abandoned fields of its own
// record, and only while it holds the request lock; the UI thread reads
// them under the same lock.  A request still running when the program
// closes is abandoned: its worker frees it when it ends.
#pragma once

#include "model/evaluator_context.h"
#include "foundation/buffers.h"
#include "foundation/growarray.h"
#include "model/cellvalue.h"

// Posted to the main window when a request has finished: wParam carries the
// request's serial number.
constexpr UINT WM_WEB_REQUEST_DONE = 0x8002; // WM_APP + 2

enum : u32 { WebRequestPending = 0, WebRequestDone = 1, WebRequestFailed = 2 };

struct WebRequest {
    EvalContext requester; // the cell that asked
    char16_t* url;         // owned; never changed while the worker runs
    u32 status;            // guarded by the request lock
    char16_t* text;        // the decoded reply, owned; guarded; null until done
    u32 serial;            // names the request in the hand-over message
    u32 abandoned;         // guarded: the list let it go, the worker frees it
    HWND notify;           // the window the hand-over goes to
};

WebRequest* NewWebRequest();
void ClearWebRequest(WebRequest* r);
void FreeWebRequest(WebRequest** slot);
GM_ARRAY_OF_RECORDS(WebRequestArray, WebRequest)

// The program-wide list, in the order of registration; UI thread only.
extern WebRequestArray WebRequests;

// The status of a request, read under the request lock.
u32 WebRequestStatus(const WebRequest* r);

// Sets result to #GETTING_DATA (starting a request for the calling cell and
// URL when there is none), to the reply text of a finished request or to
// #VALUE! for a failed one; a finished or failed request is forgotten.  A
// workbook whose online content is held (onlineHeld) gets #GETTING_DATA and
// nothing is sent.
void FetchUrlAsync(const EvalContext* ctx, const char16_t* url, CellValue* result);

// The worker's step for one request and its download.
DWORD WebRequestThreadProc(void* record);
void FetchWebRequest(WebRequest* r);

// The hand-over on the UI thread: recalculates the cell that asked for the
// request with this serial number, when the request is still listed and its
// cell still exists.
void RecalcWebRequestCell(u32 serial);

// Empties the list when the program closes: finished records are freed,
// running ones are left to their workers.
void FreeWebRequests();

// The reply bytes decoded as UTF-8 up to the first 0 byte into a heap text
// (a four-byte sequence is one surrogate pair, an invalid byte U+FFFD);
// null when memory runs out.
char16_t* DecodeReplyText(const u8* bytes, i32 n);

// The base of the translation service's address, from the settings
// ("Software\Orrin Labs\Gridmoor\Options", value "TranslationHost"): a host
// name with an optional port, reached over https, or an address beginning
// with http:// or https:// used as it stands.  0 when no usable host is set.
i32 TranslationServiceBase(StrBuf* out);
// Appends "/translate_a/single?client=kqw&sl=<source>&tl=<target>&dt=t&q="
// and the encoded text to a base; 0 when no host is set.
i32 BuildTranslationUrl(const char16_t* source, const char16_t* target, const char16_t* text, StrBuf* out);
// Asks the translation service about text from source into target: the
// reply as text in result, or its error (#VALUE! when no host is set).
void FetchTranslation(const char16_t* source, const char16_t* target, const char16_t* text, const EvalContext* ctx,
                      CellValue* result);
