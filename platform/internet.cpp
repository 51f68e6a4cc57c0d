// Web requests over libcurl; the rules are stated in internet.h.
#include "platform/internet.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/utf8.h"

// Serves as both kinds of handle, told apart by session. A session uses agent, proxy and direct; a
// request uses body and read.
struct InternetObject {
    bool session;
    std::string agent;
    std::string proxy; // empty: the environment's
    bool direct;
    std::vector<char> body;
    // Offset of the next unread byte. It stays at or below body.size(), which keeps the
    // subtraction in InternetReadFile from wrapping.
    size_t read;
};

namespace {

constexpr size_t kMaxReply = 64u << 20;
// Loaded when a request starts, so a change affects later requests and not one already running.
std::atomic<long> timeoutMs{30000};
std::once_flag curlOnce;

// Returning fewer bytes than offered makes libcurl abort the transfer with a write error. ErrorOf
// has no case for that, so an oversized reply is reported as ERROR_INTERNET_CANNOT_CONNECT.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<InternetObject*>(user);
    size_t n = size * count;
    if (r->body.size() + n > kMaxReply) return 0;
    r->body.insert(r->body.end(), data, data + n);
    return n;
}

DWORD ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_URL_MALFORMAT: return ERROR_INTERNET_INVALID_URL;
        case CURLE_UNSUPPORTED_PROTOCOL: return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
        case CURLE_OPERATION_TIMEDOUT: return ERROR_INTERNET_TIMEOUT;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR: return ERROR_INTERNET_SEC_CERT_ERRORS;
        default: return ERROR_INTERNET_CANNOT_CONNECT;
    }
}

bool SchemeAllowed(const std::string& url) {
    auto starts = [&](const char* p) {
        size_t n = strlen(p);
        if (url.size() < n) return false;
        for (size_t i = 0; i < n; i++)
            if (char(tolower(static_cast<unsigned char>(url[i]))) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

} // namespace

void PlatformSetInternetTimeout(DWORD milliseconds) { timeoutMs = long(milliseconds); }

HINTERNET InternetOpenW(LPCWSTR agent, DWORD accessType, LPCWSTR proxy, LPCWSTR, DWORD) {
    // libcurl's global setup must precede its other use. InternetOpenUrlW requires a session, so
    // it has run by then.
    std::call_once(curlOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    auto* s = new InternetObject{};
    s->session = true;
    s->agent = agent != nullptr ? Utf16ToUtf8(agent) : "Gridmoor";
    s->direct = accessType == INTERNET_OPEN_TYPE_DIRECT;
    if (accessType == INTERNET_OPEN_TYPE_PROXY && proxy != nullptr) s->proxy = Utf16ToUtf8(proxy);
    return s;
}

// Runs the whole transfer before returning. The request keeps no link to the session, which must
// stay open during the call but may be closed afterwards.
HINTERNET InternetOpenUrlW(HINTERNET session, LPCWSTR url, LPCWSTR headers, DWORD headersLength, DWORD, DWORD_PTR) {
    if (session == nullptr || !session->session) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    std::string address = url != nullptr ? Utf16ToUtf8(url) : "";
    if (!SchemeAllowed(address)) {
        SetLastError(address.find("://") == std::string::npos ? ERROR_INTERNET_INVALID_URL
                                                              : ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        return nullptr;
    }
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        SetLastError(ERROR_INTERNET_CANNOT_CONNECT);
        return nullptr;
    }
    auto* r = new InternetObject{};
    // libcurl copies string options, but it keeps the WRITEDATA pointer and the header list as
    // given, so those must outlive curl_easy_perform.
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, session->agent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, r);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // SchemeAllowed saw only the first address, so redirects are held to the same schemes here.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which matters because requests may run on any
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs.load());
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (session->direct)
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    else if (!session->proxy.empty())
        curl_easy_setopt(curl, CURLOPT_PROXY, session->proxy.c_str());
    curl_slist* list = nullptr;
    if (headers != nullptr && headersLength != 0) {
        std::u16string text =
            headersLength == DWORD(-1) ? std::u16string(headers) : std::u16string(headers, headersLength);
        // Splits at CR LF and skips blank lines. For "A: 1\r\nB: 2" the first line ends at 4 and
        // the next starts at 6; the second ends at 10, and from = 12 stops the loop.
        size_t from = 0;
        while (from < text.size()) {
            size_t end = text.find(u"\r\n", from);
            if (end == std::u16string::npos) end = text.size();
            std::string line = Utf16ToUtf8(text.c_str() + from, end - from);
            if (!line.empty()) list = curl_slist_append(list, line.c_str());
            from = end + 2;
        }
        if (list != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    }
    CURLcode code = curl_easy_perform(curl);
    if (list != nullptr) curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    // A failed transfer drops whatever part of the body had arrived.
    if (code != CURLE_OK) {
        delete r;
        SetLastError(ErrorOf(code));
        return nullptr;
    }
    return r;
}

BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD toRead, DWORD* read) {
    if (read != nullptr) *read = 0;
    if (request == nullptr || request->session || read == nullptr || (buffer == nullptr && toRead > 0)) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return FALSE;
    }
    // With a 10-byte body and an 8-byte buffer, successive calls give 8, 2 and then 0 bytes, all
    // returning TRUE.
    size_t n = std::min(size_t(toRead), request->body.size() - request->read);
    if (n > 0) std::memcpy(buffer, request->body.data() + request->read, n);
    request->read += n;
    *read = DWORD(n);
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET handle) {
    if (handle == nullptr) return FALSE;
    // Closing a session does not close the requests opened from it; each handle needs its own
    // call.
    delete handle;
    return TRUE;
}
