// UTF-8 <-> UTF-16 conversion shared by every boundary of the program.
#include "platform/utf8.h"

// Converts between UTF-8 bytes and UTF-16 units, one code point at a time. The string functions
// loop over a decoder for one side and an encoder for the other, and each decoder reports how far
// it read, which moves the loop on. Malformed input does not stop a conversion: it turns into the
// replacement character and reading goes on behind it.
static bool IsCont(u8 b) { return (b & 0xC0) == 0x80; }

u32 Utf8DecodeOne(const u8* s, size_t n, size_t* used) {
    u8 b = s[0];
    *used = 1;
    if (b < 0x80) return b;
    u32 need;
    u32 cp;
    u32 min;
    // The lead byte fixes the number of continuation bytes, its own payload bits and the smallest
    // value that needs this length.
    if ((b & 0xE0) == 0xC0) {
        need = 1, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        need = 2, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        need = 3, cp = b & 0x07, min = 0x10000;
    } else {
        return kReplacementChar; // stray continuation byte or invalid lead
    }
    for (u32 k = 1; k <= need; ++k) {
        // The length is tested before the byte is read, so a sequence cut off at the end of the
        // input is not read beyond n.
        if (k >= n || !IsCont(s[k])) {
            // Truncated: the lead and the continuation bytes so far make one
            // replacement; the byte that broke the sequence is read again.
            *used = k;
            return kReplacementChar;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC.
        cp = (cp << 6) | (s[k] & 0x3F);
    }
    *used = need + 1;
    // Refuses overlong forms, values above Unicode and encoded surrogates. C0 80 yields 0, which
    // is below its minimum of 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementChar;
    return cp;
}

i32 Utf8EncodeOne(u32 cp, u8* out) {
    // UTF-8 has no form for a surrogate, so a lone one is written as EF BF BD.
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = kReplacementChar;
    if (cp < 0x80) {
        out[0] = u8(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = u8(0xC0 | (cp >> 6));
        out[1] = u8(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = u8(0xE0 | (cp >> 12));
        out[1] = u8(0x80 | ((cp >> 6) & 0x3F));
        out[2] = u8(0x80 | (cp & 0x3F));
        return 3;
    }
    if (cp > 0x10FFFF) cp = kReplacementChar;
    out[0] = u8(0xF0 | (cp >> 18));
    out[1] = u8(0x80 | ((cp >> 12) & 0x3F));
    out[2] = u8(0x80 | ((cp >> 6) & 0x3F));
    out[3] = u8(0x80 | (cp & 0x3F));
    return 4;
}

u32 Utf16NextCodePoint(const char16_t* s, size_t n, size_t* i) {
    u32 u = s[*i];
    ++*i;
    // A high surrogate at the end of the text, or without a low one after it, is returned alone
    // and the next unit is left unread.
    if (u >= 0xD800 && u <= 0xDBFF && *i < n) {
        u32 lo = s[*i];
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
            ++*i;
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            return 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        }
    }
    return u;
}

size_t Utf16ToUtf8Into(const char16_t* s, size_t n, u8* out) {
    u8* o = out;
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII, the common case, a unit a byte.
        while (i < n && s[i] < 0x80) *o++ = u8(s[i++]);
        // The run above may have ended the text, hence the second test of i.
        if (i < n) o += Utf8EncodeOne(Utf16NextCodePoint(s, n, &i), o);
    }
    return size_t(o - out);
}

std::string Utf16ToUtf8(const char16_t* s, size_t n) {
    std::string out;
    // Exact for ASCII; other text makes the string grow.
    out.reserve(n);
    size_t i = 0;
    u8 buf[4];
    while (i < n) {
        u32 cp = Utf16NextCodePoint(s, n, &i);
        // The arguments are evaluated before append runs, so buf is filled by the time it is read.
        out.append(reinterpret_cast<char*>(buf), size_t(Utf8EncodeOne(cp, buf)));
    }
    return out;
}

std::string Utf16ToUtf8(const char16_t* s) {
    if (s == nullptr) return {};
    size_t n = 0;
    while (s[n] != 0) ++n;
    return Utf16ToUtf8(s, n);
}

std::u16string Utf8ToUtf16(const char* s, size_t n) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes, and four bytes give
    // two.
    out.reserve(n);
    const u8* p = reinterpret_cast<const u8*>(s);
    size_t i = 0;
    while (i < n) {
        size_t used;
        u32 cp = Utf8DecodeOne(p + i, n - i, &used);
        i += used;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& s) { return Utf8ToUtf16(s.data(), s.size()); }
