// Link Targets and device paths, both ways (see linkpaths.h).
#include "formats/ooxml/linkpaths.h"

#include "formats/ooxml/xlsxread.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

i32 HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

i32 IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The length of a URI scheme and its colon at the start of text ("http:"
// gives 5), 0 when there is none.  One letter before a colon is a drive.
i32 SchemeLength(const char16_t* text) {
    if (!IsLetter(text[0])) return 0;
    i32 n = 1;
    while (IsLetter(text[n]) || (text[n] >= u'0' && text[n] <= u'9') || text[n] == u'+' || text[n] == u'-' ||
           text[n] == u'.')
        ++n;
    return text[n] == u':' && n > 1 ? n + 1 : 0;
}

// "X:" at the start of text.
i32 HasDrive(const char16_t* text) { return IsLetter(text[0]) && text[1] == u':'; }

// text[0..n) with its %XX escapes decoded as UTF-8 and "/" turned into
// "\", appended to out.  A "%" without two hex digits stands as it is.
void AppendDecodedPath(const char16_t* text, i32 n, StrBuf* out) {
    ByteBuf bytes{};
    auto flush = [&]() {
        const std::u16string decoded = Utf8ToUtf16(reinterpret_cast<const char*>(bytes.data), size_t(bytes.count));
        StrBufAppendN(out, decoded.data(), i32(decoded.size()));
        ByteBufClear(&bytes, 0);
    };
    for (i32 i = 0; i < n; ++i) {
        const i32 high = text[i] == u'%' && i + 2 < n ? HexValue(text[i + 1]) : -1;
        const i32 low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            ByteBufAppendByte(&bytes, u8(high * 16 + low));
            i += 2;
            continue;
        }
        if (bytes.count > 0) flush();
        StrBufAppendChar(out, text[i] == u'/' ? u'\\' : text[i]);
    }
    if (bytes.count > 0) flush();
    ByteBufClear(&bytes, 1);
}

// One folder or file name of a path, percent-encoded for a URI.
void AppendEncodedName(const char16_t* name, i32 n, StrBuf* out) {
    StrBuf one{};
    StrBufAppendN(&one, name, n);
    StrBufAppendUrl(out, StrBufCStr(&one));
    StrBufClear(&one, 1);
}

// The names of path from index from on, each encoded, joined by "/".
void AppendEncodedPath(const char16_t* path, i32 from, StrBuf* out) {
    const i32 n = i32(wcslen(path));
    for (i32 start = from; start <= n;) {
        i32 end = start;
        while (end < n && path[end] != u'\\') ++end;
        AppendEncodedName(path + start, end - start, out);
        if (end < n) StrBufAppendChar(out, u'/');
        start = end + 1;
    }
}

// The length of the root of an absolute device path: "X:\" 3, "\\server\"
// through the share's backslash, "\" 1; 0 for a relative path.
i32 RootLength(const char16_t* path) {
    if (HasDrive(path) && path[2] == u'\\') return 3;
    if (path[0] != u'\\') return 0;
    if (path[1] != u'\\') return 1;
    i32 k = 2, parts = 0;
    while (path[k] != 0 && parts < 2) {
        if (path[k] == u'\\') ++parts;
        ++k;
    }
    return k;
}

} // namespace

void LinkTargetToPath(const char16_t* target, const char16_t* packagePath, StrBuf* out) {
    if (target == nullptr) return;
    const i32 scheme = SchemeLength(target);
    if (scheme > 0 && _wcsnicmp(target, u"file:", 5) != 0) {
        StrBufAppend(out, target);
        return;
    }
    const char16_t* rest = target + scheme;
    if (scheme > 0 && rest[0] == u'/' && rest[1] == u'/') {
        // file://host/share/a.xlsx names a share of another host; an empty
        // host or "localhost" this machine.
        rest += 2;
        if (_wcsnicmp(rest, u"localhost/", 10) == 0) rest += 9;
        if (rest[0] != u'/') StrBufAppend(out, u"\\\\");
    }
    // "/C:/data" is the drive's path, "/\\server\share" the share's.
    if ((rest[0] == u'/' || rest[0] == u'\\') && HasDrive(rest + 1)) ++rest;
    if (rest[0] == u'/' && rest[1] == u'\\' && rest[2] == u'\\') ++rest;
    StrBuf decoded{};
    AppendDecodedPath(rest, i32(wcslen(rest)), &decoded);
    const char16_t* path = StrBufCStr(&decoded);
    if (path == nullptr) return;
    // A path through folders lies where the package's folder leads; a bare
    // name stays bare, the book beside the workbook, as the program names
    // it itself.  A path that climbs above the root stays as it is.
    const i32 root = packagePath != nullptr ? RootLength(packagePath) : 0;
    StrBuf joined{};
    if (scheme == 0 && root > 0 && RootLength(path) == 0 && wcschr(path, u'\\') != nullptr) {
        StrBuf from{};
        for (const char16_t* p = packagePath + root; *p != 0; ++p) StrBufAppendChar(&from, *p == u'\\' ? u'/' : *p);
        if (XlsxPackagePartName(StrBufCStr(&from), path, &joined)) {
            StrBufAppendN(out, packagePath, root);
            for (i32 i = 0; i < joined.count; ++i) StrBufAppendChar(out, joined.data[i] == u'/' ? u'\\' : joined.data[i]);
            path = nullptr;
        }
        StrBufClear(&from, 1);
    }
    if (path != nullptr) StrBufAppend(out, path);
    StrBufClear(&joined, 1);
    StrBufClear(&decoded, 1);
}

void PathToLinkTarget(const char16_t* path, const char16_t* savedPath, StrBuf* out) {
    if (path == nullptr) return;
    if (SchemeLength(path) > 0) {
        StrBufAppend(out, path);
        return;
    }
    const i32 root = RootLength(path);
    if (root == 0) {
        AppendEncodedPath(path, 0, out);
        return;
    }
    const i32 savedRoot = savedPath != nullptr ? RootLength(savedPath) : 0;
    if (savedRoot == root && _wcsnicmp(path, savedPath, size_t(root)) == 0) {
        // The folders both paths share, then one ".." for each further
        // folder of the saved file (names compare as the device's file
        // system does, whatever their case).
        i32 common = root, k = root;
        while (path[k] != 0 && savedPath[k] != 0 && towlower(path[k]) == towlower(savedPath[k])) {
            if (path[k] == u'\\') common = k + 1;
            ++k;
        }
        for (i32 i = common; savedPath[i] != 0; ++i)
            if (savedPath[i] == u'\\') StrBufAppendAscii(out, "../");
        AppendEncodedPath(path, common, out);
        return;
    }
    // Another root: a file URI, the drive as it stands.
    StrBufAppendAscii(out, "file://");
    if (path[0] == u'\\' && path[1] == u'\\') {
        AppendEncodedPath(path, 2, out);
        return;
    }
    StrBufAppendChar(out, u'/');
    if (HasDrive(path)) {
        StrBufAppendN(out, path, 2);
        StrBufAppendChar(out, u'/');
        AppendEncodedPath(path, 3, out);
        return;
    }
    AppendEncodedPath(path, 1, out);
}
