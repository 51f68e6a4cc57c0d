// Reading a web address: a session (InternetOpenW), a request that fetches
// the whole reply (InternetOpenUrlW), reads of it in pieces and the closing
// of both.  HTTP and HTTPS only, through libcurl with the certificate and
// host checks on and the proxy the environment names (http_proxy,
// https_proxy, no_proxy).  The reply's status is not judged: a server's
// error page is read like any reply.  A reply larger than 64 MiB, or one
// that takes longer than the timeout, fails.
#pragma once

#include "platform/wintypes.h"

struct InternetObject;
using HINTERNET = InternetObject*;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
constexpr DWORD INTERNET_OPEN_TYPE_PROXY = 3;

constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
constexpr DWORD ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_SEC_CERT_ERRORS = 12055;
constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_TYPE = 12018;

HINTERNET InternetOpenW(LPCWSTR agent, DWORD accessType, LPCWSTR proxy, LPCWSTR bypass, DWORD flags);
// Any thread.  Blocks until the reply is in; null on failure (GetLastError
// tells why).
HINTERNET InternetOpenUrlW(HINTERNET session, LPCWSTR url, LPCWSTR headers, DWORD headersLength, DWORD flags,
                           DWORD_PTR context);
// Copies the next bytes of the reply; *read 0 marks its end.
BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD toRead, DWORD* read);
BOOL InternetCloseHandle(HINTERNET handle);
// The longest a request may take (milliseconds); tests shorten it.
void PlatformSetInternetTimeout(DWORD milliseconds);
