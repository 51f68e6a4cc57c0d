// Code pages by number, converted with iconv.  Converters are opened once
// per thread and code page and reset before each use.
#include "platform/codepage.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <new>
#include <string>

#include "platform/handle.h"
#include "platform/utf8.h"

static UINT ansiCodePage = 1252;

UINT GetACP() { return ansiCodePage; }
void PlatformSetACP(UINT codePage) { ansiCodePage = codePage; }

struct CodePageName {
    UINT cp;
    const char* name;
};

static constexpr CodePageName kCodePages[] = {
    {437, "CP437"},         {708, "ISO-8859-6"},    {720, "CP720"},
    {737, "CP737"},         {775, "CP775"},         {850, "CP850"},
    {852, "CP852"},         {855, "CP855"},         {857, "CP857"},
    {858, "CP858"},         {860, "CP860"},         {861, "CP861"},
    {862, "CP862"},         {863, "CP863"},         {864, "CP864"},
    {865, "CP865"},         {866, "CP866"},         {869, "CP869"},
    {874, "CP874"},         {932, "CP932"},         {936, "CP936"},
    {949, "CP949"},         {950, "CP950"},         {1200, "UTF-16LE"},
    {1201, "UTF-16BE"},     {1250, "CP1250"},       {1251, "CP1251"},
    {1252, "CP1252"},       {1253, "CP1253"},       {1254, "CP1254"},
    {1255, "CP1255"},       {1256, "CP1256"},       {1257, "CP1257"},
    {1258, "CP1258"},       {1361, "JOHAB"},        {10000, "MACINTOSH"},
    {10006, "MACGREEK"},    {10007, "MACCYRILLIC"}, {10029, "MACCENTRALEUROPE"},
    {10079, "MACICELAND"},  {10081, "MACTURKISH"},  {20127, "ASCII"},
    {20866, "KOI8-R"},      {21866, "KOI8-U"},      {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"},  {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},
    {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},  {28603, "ISO-8859-13"},
    {28605, "ISO-8859-15"}, {50220, "ISO-2022-JP"}, {51932, "EUC-JP"},
    {51936, "GB2312"},      {51949, "EUC-KR"},      {52936, "HZ"},
    {54936, "GB18030"},     {65000, "UTF-7"},       {65001, "UTF-8"},
};

// The OEM page and the thread's page are the ANSI page here.
static UINT Resolve(UINT cp) { return cp == CP_ACP || cp == CP_OEMCP || cp == 3 ? ansiCodePage : cp; }

// Pages with lead bytes; every other page of the table has one byte per
// character.
static bool IsMultiByte(UINT cp) {
    switch (cp) {
        case 932:
        case 936:
        case 949:
        case 950:
        case 1361:
        case 1200:
        case 1201:
        case 50220:
        case 51932:
        case 51936:
        case 51949:
        case 52936:
        case 54936:
        case 65000:
        case 65001: return true;
        default: return false;
    }
}

// The bytes 0x80..0xFF a single-byte page leaves undefined, as a bit set.
// The device reads such a byte as the control character of the same number
// (0x81 in 1252 is U+0081) and writes it back the same way, so that a byte
// never fails to convert and a single-byte page never seems to have lead
// bytes.
struct UndefinedBytes {
    UINT cp;
    u64 bits[2];
};

static const u64* UndefinedBytesOf(UINT cp) {
    static thread_local UndefinedBytes cache[8];
    static thread_local int next = 0;
    for (const UndefinedBytes& u : cache)
        if (u.cp == cp) return u.bits;
    UndefinedBytes& slot = cache[next];
    next = (next + 1) % 8;
    slot = {cp, {0, 0}};
    const char* name = CodePageIconvName(cp);
    iconv_t cd = name ? iconv_open("UTF-16LE", name) : reinterpret_cast<iconv_t>(-1);
    if (cd == reinterpret_cast<iconv_t>(-1)) return slot.bits;
    for (int b = 0x80; b <= 0xFF; ++b) {
        char in = char(b), out[8];
        char* ip = &in;
        char* op = out;
        size_t il = 1, ol = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || op == out)
            slot.bits[(b - 0x80) >> 6] |= u64(1) << ((b - 0x80) & 63);
    }
    iconv_close(cd);
    return slot.bits;
}

static bool IsUndefinedByte(UINT cp, u32 b) {
    if (b < 0x80 || b > 0xFF || IsMultiByte(cp)) return false;
    const u64* bits = UndefinedBytesOf(cp);
    return (bits[(b - 0x80) >> 6] >> ((b - 0x80) & 63)) & 1;
}

const char* CodePageIconvName(UINT codePage) {
    codePage = Resolve(codePage);
    for (const CodePageName& e : kCodePages)
        if (e.cp == codePage) return e.name;
    return nullptr;
}

BOOL IsValidCodePage(UINT codePage) {
    const char* name = CodePageIconvName(codePage);
    if (name == nullptr) return FALSE;
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return FALSE;
    iconv_close(cd);
    return TRUE;
}

// One converter per direction and code page, kept per thread.
struct Converter {
    UINT cp = 0;
    bool toWide = false;
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
};

static iconv_t GetConverter(UINT cp, bool toWide) {
    static thread_local Converter cache[8];
    static thread_local int next = 0;
    for (Converter& c : cache)
        if (c.cp == cp && c.toWide == toWide && c.cd != reinterpret_cast<iconv_t>(-1)) {
            iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
            return c.cd;
        }
    const char* name = CodePageIconvName(cp);
    if (name == nullptr) return reinterpret_cast<iconv_t>(-1);
    iconv_t cd = toWide ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) return cd;
    Converter& slot = cache[next];
    next = (next + 1) % 8;
    if (slot.cd != reinterpret_cast<iconv_t>(-1)) iconv_close(slot.cd);
    slot = {cp, toWide, cd};
    return cd;
}

// Copies a converted result into the caller's buffer, or reports its size.
template <class T> static int Deliver(const std::basic_string<T>& out, T* dst, int dstLen) {
    if (dstLen == 0) return int(out.size());
    if (int(out.size()) > dstLen) {
        SetLastError(122); // ERROR_INSUFFICIENT_BUFFER
        return 0;
    }
    memcpy(dst, out.data(), out.size() * sizeof(T));
    return int(out.size());
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* src, int srcLen, char16_t* dst, int dstLen) {
    if (src == nullptr || dstLen < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = srcLen < 0 ? strlen(src) + 1 : size_t(srcLen);
    if (n == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UINT cp = Resolve(codePage);
    std::u16string out;
    if (cp == CP_UTF8) {
        const u8* p = reinterpret_cast<const u8*>(src);
        size_t i = 0;
        while (i < n) {
            size_t used;
            u32 c = Utf8DecodeOne(p + i, n - i, &used);
            bool bad = c == kReplacementChar && !(used == 3 && p[i] == 0xEF && p[i + 1] == 0xBF && p[i + 2] == 0xBD);
            if (bad && (flags & MB_ERR_INVALID_CHARS)) {
                SetLastError(1113); // ERROR_NO_UNICODE_TRANSLATION
                return 0;
            }
            i += used;
            if (c >= 0x10000) {
                c -= 0x10000;
                out.push_back(char16_t(0xD800 + (c >> 10)));
                out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
            } else {
                out.push_back(char16_t(c));
            }
        }
        return Deliver(out, dst, dstLen);
    }
    iconv_t cd = GetConverter(cp, true);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    char* in = const_cast<char*>(src);
    size_t inLeft = n;
    char buf[512];
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        size_t made = size_t(o - buf) / 2;
        for (size_t k = 0; k < made; ++k) out.push_back(char16_t(u8(buf[2 * k]) | (u8(buf[2 * k + 1]) << 8)));
        if (r == size_t(-1)) {
            if (errno == E2BIG) continue;
            // An invalid or incomplete sequence.
            if (IsUndefinedByte(cp, u8(*in))) {
                out.push_back(char16_t(u8(*in)));
                ++in, --inLeft;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                continue;
            }
            if (flags & MB_ERR_INVALID_CHARS) {
                SetLastError(1113);
                return 0;
            }
            out.push_back(u'?');
            ++in, --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return Deliver(out, dst, dstLen);
}

// What a single-byte page makes of each unit of the Basic Multilingual
// Plane, found once per thread and page by asking the converter about every
// unit: the byte, kNoByte where the page lacks the character (the default
// character is written), kNothing where the converter writes nothing.  A
// block of text is then converted by look-up, with the same result as
// converting each character on its own.
constexpr u16 kNoByte = 0x100;
constexpr u16 kNothing = 0x200;

struct ByteTable {
    UINT cp = 0;
    std::unique_ptr<u16[]> bytes;
};

static const u16* ByteTableOf(UINT cp, iconv_t cd) {
    static thread_local ByteTable cache[4];
    static thread_local int next = 0;
    for (const ByteTable& t : cache)
        if (t.cp == cp && t.bytes) return t.bytes.get();
    std::unique_ptr<u16[]> bytes(new (std::nothrow) u16[0x10000]);
    if (!bytes) return nullptr;
    for (u32 u = 0; u < 0x10000; ++u) {
        bytes[u] = kNoByte;
        if (u >= 0xD800 && u <= 0xDFFF) continue; // never a character alone
        char le[2] = {char(u & 0xFF), char(u >> 8)}, out[8];
        char* in = le;
        char* o = out;
        size_t inLeft = 2, oLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        if (r != size_t(-1) && inLeft == 0) {
            if (o == out) bytes[u] = kNothing;
            else if (o - out == 1) bytes[u] = u8(out[0]);
        } else if (IsUndefinedByte(cp, u)) {
            bytes[u] = u16(u);
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    ByteTable& slot = cache[next];
    next = (next + 1) % 4;
    slot.cp = cp;
    slot.bytes = std::move(bytes);
    return slot.bytes.get();
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* src, int srcLen, char* dst, int dstLen,
                        const char* defaultChar, BOOL* usedDefaultChar) {
    (void)flags;
    if (usedDefaultChar) *usedDefaultChar = FALSE;
    if (src == nullptr || dstLen < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = 0;
    if (srcLen < 0) {
        while (src[n] != 0) ++n;
        ++n;
    } else {
        n = size_t(srcLen);
    }
    if (n == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UINT cp = Resolve(codePage);
    std::string out;
    if (cp == CP_UTF8) {
        out = Utf16ToUtf8(src, n);
        return Deliver(out, dst, dstLen);
    }
    iconv_t cd = GetConverter(cp, false);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const char* fallback = defaultChar ? defaultChar : "?";
    const size_t fallbackLen = strlen(fallback);
    if (!IsMultiByte(cp)) {
        if (const u16* bytes = ByteTableOf(cp, cd)) {
            out.resize(n * (fallbackLen > 1 ? fallbackLen : 1));
            char* o = out.data();
            size_t i = 0;
            while (i < n) {
                const u16 b = bytes[src[i]];
                if (b < kNoByte) {
                    *o++ = char(b);
                    ++i;
                    continue;
                }
                if (b == kNothing) {
                    ++i;
                    continue;
                }
                // A character the page lacks, a surrogate pair counted as one.
                Utf16NextCodePoint(src, n, &i);
                memcpy(o, fallback, fallbackLen);
                o += fallbackLen;
                if (usedDefaultChar) *usedDefaultChar = TRUE;
            }
            out.resize(size_t(o - out.data()));
            return Deliver(out, dst, dstLen);
        }
    }
    // Pages of several bytes a character: the whole text through the
    // converter at once.  An unmappable character becomes the default
    // character alone; a stateful page goes back to its first state before
    // it, and at the end.
    out.reserve(n * 2);
    std::string le;
    le.resize(n * 2);
    for (size_t k = 0; k < n; ++k) {
        le[2 * k] = char(src[k] & 0xFF);
        le[2 * k + 1] = char(src[k] >> 8);
    }
    char* in = le.data();
    size_t inLeft = le.size();
    char buf[4096];
    auto drain = [&](char* o) { out.append(buf, size_t(o - buf)); };
    while (inLeft > 0) {
        char* o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        drain(o);
        if (r != size_t(-1)) continue;
        if (errno == E2BIG) continue;
        // An invalid or incomplete character at in: one code point is passed over.
        o = buf;
        oLeft = sizeof buf;
        iconv(cd, nullptr, nullptr, &o, &oLeft);
        drain(o);
        size_t at = size_t(in - le.data()) / 2;
        size_t i = at;
        Utf16NextCodePoint(src, n, &i);
        in += (i - at) * 2;
        inLeft -= (i - at) * 2;
        out.append(fallback, fallbackLen);
        if (usedDefaultChar) *usedDefaultChar = TRUE;
    }
    char* o = buf;
    size_t oLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &o, &oLeft);
    drain(o);
    return Deliver(out, dst, dstLen);
}
