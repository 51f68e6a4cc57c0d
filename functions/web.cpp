// The online functions: the web-request service they share, and the bodies
// of WEBSERVICE, TRANSLATE (an address built, then the state of the
// asynchronous request that FetchUrlAsync keeps for the calling cell read)
// and DETECTLANGUAGE.
#include "functions/web.h"

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "functions/args.h"
#include "functions/bodies.h"
#include "model/cell.h"
#include "model/coercion.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "platform/handle.h"
#include "platform/internet.h"
#include "platform/locale.h"
#include "platform/message.h"
#include "platform/registry.h"
#include "platform/sync.h"
#include "platform/thread.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

WebRequestArray WebRequests{};

namespace {

constexpr i32 kReadPiece = 2048;
constexpr char16_t kOptionsKey[] = u"Software\\Orrin Labs\\Gridmoor\\Options";

// Guards status, text and abandoned of every record: the worker writes
// them, the UI thread reads them.
CRITICAL_SECTION* RequestLock() {
    static CRITICAL_SECTION* lock = [] {
        static CRITICAL_SECTION cs;
        InitializeCriticalSection(&cs);
        return &cs;
    }();
    return lock;
}

u32 NextSerial = 0;

// The workers that download the requests: a few threads shared by all
// requests, at most kRequestsPerHost of them talking to one host at once.
// Requests wait in the queue in the order they were made.
constexpr size_t kWebWorkers = 4;
constexpr i32 kRequestsPerHost = 2;

struct QueuedRequest {
    WebRequest* request;
    std::u16string host;
};

struct WebWorkerPool {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<QueuedRequest> queue;
    std::vector<std::u16string> busyHosts; // one entry per running download
    size_t workers = 0;
};

// Never freed: the workers may still wait on it when the program ends.
WebWorkerPool* Pool() {
    static WebWorkerPool* pool = new WebWorkerPool;
    return pool;
}

// The host part of an address, lower case ("" when it has none).
std::u16string UrlHost(const char16_t* url) {
    const char16_t* p = url;
    const char16_t* scheme = wcsstr(url, u"://");
    if (scheme != nullptr) p = scheme + 3;
    std::u16string host;
    for (; *p != 0 && *p != u'/' && *p != u'?' && *p != u'#'; ++p) host.push_back(char16_t(towlower(*p)));
    return host;
}

i32 HostBusyCount(const WebWorkerPool* pool, const std::u16string& host) {
    i32 n = 0;
    for (const std::u16string& h : pool->busyHosts) n += h == host;
    return n;
}

void WebWorkerLoop() {
    WebWorkerPool* pool = Pool();
    for (;;) {
        QueuedRequest next;
        {
            std::unique_lock<std::mutex> hold(pool->lock);
            for (;;) {
                auto it = pool->queue.begin();
                while (it != pool->queue.end() && HostBusyCount(pool, it->host) >= kRequestsPerHost) ++it;
                if (it != pool->queue.end()) {
                    next = std::move(*it);
                    pool->queue.erase(it);
                    break;
                }
                pool->wake.wait(hold);
            }
            pool->busyHosts.push_back(next.host);
        }
        WebRequestThreadProc(next.request);
        {
            std::lock_guard<std::mutex> hold(pool->lock);
            for (auto it = pool->busyHosts.begin(); it != pool->busyHosts.end(); ++it)
                if (*it == next.host) {
                    pool->busyHosts.erase(it);
                    break;
                }
        }
        pool->wake.notify_all();
    }
}

// Hands a request to the workers, starting one more while there are fewer
// than kWebWorkers; 0 when no worker exists to take it.
i32 QueueWebRequest(WebRequest* r) {
    WebWorkerPool* pool = Pool();
    {
        std::lock_guard<std::mutex> hold(pool->lock);
        try {
            pool->queue.push_back({r, UrlHost(r->url)});
        } catch (...) {
            return 0;
        }
        if (pool->workers < kWebWorkers) {
            try {
                std::thread(WebWorkerLoop).detach();
                ++pool->workers;
            } catch (...) {
                if (pool->workers == 0) {
                    pool->queue.pop_back();
                    return 0;
                }
            }
        }
    }
    pool->wake.notify_one();
    return 1;
}

i32 FindRequestIndex(const EvalContext* ctx, const char16_t* url) {
    for (i32 i = WebRequests.count - 1; i >= 0; --i) {
        const WebRequest* r = WebRequests.data[i];
        if (r->requester.workbook == ctx->workbook && r->requester.sheet == ctx->sheet &&
            r->requester.row == ctx->row && r->requester.column == ctx->column && _wcsicmp(r->url, url) == 0)
            return i;
    }
    return -1;
}

// The worker's last step: the outcome is stored under the lock; a record
// the list has let go of is freed here instead of being handed over.
void FinishWebRequest(WebRequest* r, u32 status, char16_t* text) {
    u32 serial = 0;
    HWND notify = nullptr;
    {
        CriticalSectionLock hold(RequestLock());
        if (!r->abandoned) {
            r->text = text;
            r->status = status;
            serial = r->serial;
            notify = r->notify;
            r = nullptr;
        }
    }
    if (r != nullptr) {
        FreeBlock(&text);
        FreeWebRequest(&r);
        return;
    }
    if (notify != nullptr) PostMessageW(notify, WM_WEB_REQUEST_DONE, WPARAM(serial), 0);
}

// Host characters a setting may hold: the name or address and a port.
i32 IsHostChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' ||
           c == u':' || c == u'[' || c == u']';
}

i32 StartsWithIgnoringCase(const char16_t* s, const char16_t* prefix) {
    for (; *prefix; ++s, ++prefix)
        if (towlower(*s) != *prefix) return 0;
    return 1;
}

} // namespace

WebRequest* NewWebRequest() {
    WebRequest* r = nullptr;
    if (!AllocZeroed(&r, sizeof(WebRequest))) return nullptr;
    return r;
}

void ClearWebRequest(WebRequest* r) {
    if (r == nullptr) return;
    ClearEvalContext(&r->requester);
    FreeBlock(&r->url);
    FreeBlock(&r->text);
    r->status = WebRequestPending;
    r->serial = 0;
    r->abandoned = 0;
    r->notify = nullptr;
}

void FreeWebRequest(WebRequest** slot) {
    if (slot == nullptr || *slot == nullptr) return;
    ClearWebRequest(*slot);
    FreeBlock(slot);
}

u32 WebRequestStatus(const WebRequest* r) {
    CriticalSectionLock hold(RequestLock());
    return r->status;
}

void FetchUrlAsync(const EvalContext* ctx, const char16_t* url, CellValue* result) {
    SetErrGettingData(result);
    // A workbook just opened sends nothing until the user allows its
    // online content; the open flow asks when it finds it wanted.
    if (Workbook* b = BookAt(ctx->workbook); b != nullptr && b->onlineHeld) {
        b->onlineWanted = 1;
        return;
    }
    if (url == nullptr) url = u"";
    const i32 found = FindRequestIndex(ctx, url);
    if (found >= 0) {
        WebRequest* r = WebRequests.data[found];
        u32 status;
        char16_t* text = nullptr;
        {
            CriticalSectionLock hold(RequestLock());
            status = r->status;
            if (status == WebRequestDone) {
                text = r->text;
                r->text = nullptr;
            }
        }
        if (status == WebRequestPending) return;
        if (status == WebRequestDone)
            SetStringOwned(result, text);
        else
            SetErrValue(result);
        WebRequestArrayDelete(&WebRequests, found);
        return;
    }
    WebRequest* r = NewWebRequest();
    if (r == nullptr) return;
    CopyEvalContext(&r->requester, ctx);
    if (!SetWideString(&r->url, url) || !WebRequestArrayAppend(&WebRequests, r)) {
        FreeWebRequest(&r);
        return;
    }
    r->serial = ++NextSerial;
    r->notify = MainWindow;
    if (!QueueWebRequest(r)) {
        // No worker will ever finish it: fail it now so that the next
        // evaluation reports #VALUE! and the one after may try again.
        CriticalSectionLock hold(RequestLock());
        r->status = WebRequestFailed;
    }
}

DWORD WebRequestThreadProc(void* record) {
    FetchWebRequest(static_cast<WebRequest*>(record));
    return 0;
}

void FetchWebRequest(WebRequest* r) {
    {
        // A request let go of while it waited for a worker is not sent.
        CriticalSectionLock hold(RequestLock());
        if (r->abandoned) {
            FreeWebRequest(&r);
            return;
        }
    }
    HINTERNET session = InternetOpenW(u"Gridmoor", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (session == nullptr) return FinishWebRequest(r, WebRequestFailed, nullptr);
    HINTERNET request = InternetOpenUrlW(session, r->url, nullptr, 0, 0, 0);
    if (request == nullptr) {
        InternetCloseHandle(session);
        return FinishWebRequest(r, WebRequestFailed, nullptr);
    }
    ByteBuf bytes{};
    u8 piece[kReadPiece];
    i32 complete = 1;
    for (;;) {
        DWORD got = 0;
        if (!InternetReadFile(request, piece, kReadPiece, &got) || got == 0) break;
        if (!ByteBufAppendBytes(&bytes, piece, i32(got))) {
            complete = 0;
            break;
        }
    }
    InternetCloseHandle(request);
    InternetCloseHandle(session);
    char16_t* text = complete ? DecodeReplyText(bytes.data, bytes.count) : nullptr;
    ByteBufClear(&bytes, 1);
    if (text == nullptr) return FinishWebRequest(r, WebRequestFailed, nullptr);
    FinishWebRequest(r, WebRequestDone, text);
}

char16_t* DecodeReplyText(const u8* bytes, i32 n) {
    StrBuf out{};
    if (!StrBufReserve(&out, 1)) return nullptr;
    size_t i = 0;
    const size_t end = n > 0 ? size_t(n) : 0;
    while (i < end && bytes[i] != 0) {
        // A 0 byte ends the reply: the decoder must not read across it.
        size_t len = i;
        while (len < end && len - i < 4 && bytes[len] != 0) ++len;
        size_t used = 1;
        const u32 cp = Utf8DecodeOne(bytes + i, len - i, &used);
        i += used;
        if (!StrBufReserve(&out, out.count + 3)) {
            StrBufClear(&out, 1);
            return nullptr;
        }
        if (cp >= 0x10000) {
            StrBufAppendChar(&out, char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            StrBufAppendChar(&out, char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            StrBufAppendChar(&out, char16_t(cp));
        }
    }
    return StrBufCStr(&out);
}

void RecalcWebRequestCell(u32 serial) {
    const WebRequest* r = nullptr;
    for (i32 i = 0; i < WebRequests.count && r == nullptr; ++i)
        if (WebRequests.data[i]->serial == serial) r = WebRequests.data[i];
    if (r == nullptr) return;
    const i32 book = r->requester.workbook, sheet = r->requester.sheet;
    Sheet* s = SheetAt(book, sheet);
    if (s == nullptr || !IsWorksheet(s)) return;
    Cell* cell = FindCell(SheetGridOf(s), r->requester.row, r->requester.column);
    if (cell == nullptr) return;
    SetCellCalcNeeded(book, sheet, cell);
    // The grid's store-and-recalculate step also repaints the changed cell.
    Host.RecalcAfterCellStore(book, sheet, cell);
}

void FreeWebRequests() {
    CriticalSectionLock hold(RequestLock());
    for (i32 i = 0; i < WebRequests.count; ++i) {
        WebRequest* r = WebRequests.data[i];
        if (WebRequestStatus(r) == WebRequestPending)
            r->abandoned = 1;
        else
            FreeWebRequest(&r);
        WebRequests.data[i] = nullptr;
    }
    WebRequestArrayClear(&WebRequests, 1);
}

i32 TranslationServiceBase(StrBuf* out) {
    char16_t host[256] = {};
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kOptionsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    DWORD type = 0, size = sizeof(host) - sizeof(char16_t);
    const LONG read = RegQueryValueExW(key, u"TranslationHost", nullptr, &type, reinterpret_cast<BYTE*>(host), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS || type != REG_SZ) return 0;
    host[size / sizeof(char16_t) < 255 ? size / sizeof(char16_t) : 255] = 0;
    const char16_t* name = host;
    const char16_t* scheme = u"https://";
    if (StartsWithIgnoringCase(host, u"https://"))
        name = host + 8;
    else if (StartsWithIgnoringCase(host, u"http://")) {
        name = host + 7;
        scheme = u"http://";
    }
    // Only a host and a port: a setting cannot move the request to another
    // path or add to its query.
    i32 n = 0;
    while (name[n] != 0 && IsHostChar(name[n])) ++n;
    i32 len = n;
    while (name[len] == u'/') ++len;
    if (n == 0 || name[len] != 0) return 0;
    StrBufAppend(out, scheme);
    StrBufAppendN(out, name, n);
    return 1;
}

i32 BuildTranslationUrl(const char16_t* source, const char16_t* target, const char16_t* text, StrBuf* out) {
    if (!TranslationServiceBase(out)) return 0;
    StrBufAppend(out, u"/translate_a/single?client=kqw&sl=");
    // The language codes are encoded too (a plain code is unchanged), so a
    // code cannot add parameters of its own to the request.
    StrBufAppendUrl(out, source);
    StrBufAppend(out, u"&tl=");
    StrBufAppendUrl(out, target);
    StrBufAppend(out, u"&dt=t&q=");
    StrBufAppendUrl(out, text);
    return 1;
}

void FetchTranslation(const char16_t* source, const char16_t* target, const char16_t* text, const EvalContext* ctx,
                      CellValue* result) {
    StrBuf url{};
    if (!BuildTranslationUrl(source, target, text, &url)) {
        StrBufClear(&url, 1);
        return SetErrValue(result);
    }
    FetchUrlAsync(ctx, StrBufCStr(&url), result);
    StrBufClear(&url, 1);
}

void FnDETECTLANGUAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || args[0].tag == ValEmpty) return SetErrValue(result);
    if (!TextArgument(args, 0, result, ctx)) return;
    FetchTranslation(u"auto", u"en", args[0].text, ctx, result);
    if (result->tag != ValString) return;
    // The language code is the last quoted string before the closing "]]].
    const char16_t* reply = result->text;
    const i32 n = i32(wcslen(reply));
    if (n < 4 || reply[n - 4] != u'"' || reply[n - 3] != u']' || reply[n - 2] != u']' || reply[n - 1] != u']')
        return SetErrValue(result);
    i32 start = n - 4;
    while (start > 0 && reply[start - 1] != u'"') --start;
    StrBuf code{};
    StrBufAppendN(&code, reply + start, n - 4 - start);
    SetString(result, StrBufCStr(&code));
    StrBufClear(&code, 1);
}

void FnWEBSERVICE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1) return SetErrValue(result);
    if (!TextArgument(args, 0, result, ctx)) return;
    FetchUrlAsync(ctx, args[0].text, result);
}

void FnTRANSLATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx) {
    if (argc < 1 || args[0].tag == ValEmpty) return SetErrValue(result);
    if (!TextArgument(args, 0, result, ctx)) return;
    if (args[0].text[0] == 0) return SetErrValue(result);
    const char16_t* source = u"auto";
    if (argc > 1 && args[1].tag != ValEmpty) {
        if (!TextArgument(args, 1, result, ctx)) return;
        source = args[1].text;
    }
    char16_t language[4] = {};
    const char16_t* target = language;
    if (argc > 2 && args[2].tag != ValEmpty) {
        if (!TextArgument(args, 2, result, ctx)) return;
        target = args[2].text;
    } else {
        char16_t name[16] = {};
        if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, name, 16) > 0)
            for (i32 i = 0; i < 3 && name[i] != 0; ++i) language[i] = name[i];
    }
    FetchTranslation(source, target, args[0].text, ctx, result);
    if (result->tag != ValString) return;
    // The first translated segment: the reply opens with [[[" and the
    // segment runs to the next quotation mark that is not escaped.
    const char16_t* reply = result->text;
    if (reply[0] != u'[' || reply[1] != u'[' || reply[2] != u'[' || reply[3] != u'"') return SetErrValue(result);
    StrBuf segment{};
    for (const char16_t* p = reply + 4; *p != 0 && *p != u'"'; ++p) {
        if (*p == u'\\') {
            if (p[1] == 0) break;
            ++p;
        }
        StrBufAppendChar(&segment, *p);
    }
    SetString(result, StrBufCStr(&segment));
    StrBufClear(&segment, 1);
}
