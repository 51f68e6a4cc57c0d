// The registry as a tree of keys kept in memory and in a settings file.
//
// The settings file is UTF-8 text of our own, one key per section:
//
//   [HKEY_CURRENT_USER\Software\Orrin Labs\Gridmoor\Options]
//   "UserName"="Jane \"JD\" Doe"
//   "DefSheets"=dword:00000003
//   "CmdBarData"=hex:00,01,85,00
//   "Other"=hex(7):41,00,00,00
//
// A REG_SZ whose bytes are one terminated UTF-16 text is written as a quoted
// string; every other value (a REG_SZ of odd length or without its
// terminator included) as bytes, so that a value reads back exactly as it
// was written.  Lines that cannot be read are skipped.
#include "platform/registry.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/handle.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

// Keeps every registry key in one flat list, each with its full path and values, and mirrors that
// list to a text file. Calls that reach the list take regLock, and the Reg calls get it through
// Loaded, which reads the settings file on first use. A handle carries only a path, which PathOf
// and FindKey turn back into a stored key on each call, so a handle can outlive its key without
// dangling. Calls that change something end in Save, which writes through FormatValue; Load reads
// back through ParseValue, so those two must stay in step.
struct RegistryKey {
    std::u16string path; // "HKEY_CURRENT_USER\..." as first created
};

namespace {

struct RegValue {
    std::u16string name;
    DWORD type;
    // Raw value data, low byte first for texts and numbers; a text's terminator is part of the
    // bytes and counts in the size.
    std::vector<BYTE> bytes;
};

struct RegKeyData {
    std::u16string path; // full path, as first created
    // Names are unique ignoring case, and the order is the one RegEnumValueW reports, so replacing
    // a value must not move it.
    std::vector<RegValue> values;
};

struct Registry {
    std::vector<RegKeyData> keys; // every key that exists, roots excluded
    std::string file;             // host path, "" for memory only
    // Set by Load even when there is no file or it cannot be opened, so the default file is tried
    // once and not on every call.
    bool loaded = false;
    std::u16string ownerName;
    // Kept apart from ownerName so that an empty name can be pinned too; while false, the
    // account's name is used.
    bool ownerNamePinned = false;
};

// Guards the Registry object and everything in it. The helpers below take no lock themselves and
// expect the caller to hold it.
std::recursive_mutex regLock;
Registry& Reg() {
    // Allocated on first use and never freed, so no destructor takes the keys away while the
    // program is exiting.
    static Registry* r = new Registry;
    return *r;
}

// Lower-cases unit by unit, so the result has the same length as the input; RegEnumKeyExW relies
// on this when it cuts the original path at a length measured on the folded one.
std::u16string Fold(const std::u16string& s) {
    std::u16string f = s;
    for (char16_t& c : f) c = towlower(c);
    return f;
}

bool SamePath(const std::u16string& a, const std::u16string& b) {
    return a.size() == b.size() && _wcsicmp(a.c_str(), b.c_str()) == 0;
}

// The root handles are fixed numbers and not objects, so they are recognised by comparing and must
// never be dereferenced. Null means that the handle is not a root.
const char16_t* RootName(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return u"HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER) return u"HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return u"HKEY_LOCAL_MACHINE";
    if (key == HKEY_USERS) return u"HKEY_USERS";
    return nullptr;
}

// A path without a backslash is a root. This looks at the path and not the handle, so a handle
// opened on a root with no sub-key counts as well.
bool IsRoot(const std::u16string& path) { return path.find(u'\\') == std::u16string::npos; }

// The full path of a key handle, or false for an invalid handle.
bool PathOf(HKEY key, std::u16string* path) {
    if (key == nullptr) return false;
    // The roots have to be ruled out before key->path is read, since a root handle does not point
    // at memory.
    if (const char16_t* root = RootName(key)) {
        *path = root;
        return true;
    }
    *path = key->path;
    return true;
}

// Joins a sub-key path ("a\\b", blanks and doubled backslashes tidied).
std::u16string Join(const std::u16string& base, LPCWSTR sub) {
    // Empty parts are dropped, so leading, trailing and doubled backslashes vanish: base "R" with
    // "\\a\\\\b\\" gives "R\\a\\b". A null or empty sub-key gives the base itself.
    std::u16string out = base;
    if (sub == nullptr) return out;
    std::u16string part;
    for (const char16_t* p = sub;; ++p) {
        // The terminator is handled like a separator so that the last part is appended before the
        // loop ends.
        if (*p == u'\\' || *p == 0) {
            if (!part.empty()) out += u"\\" + part;
            part.clear();
            if (*p == 0) break;
        } else {
            part += *p;
        }
    }
    return out;
}

// Linear search ignoring case. The pointer goes into r.keys and is good only until a key is added
// or removed.
RegKeyData* FindKey(Registry& r, const std::u16string& path) {
    for (RegKeyData& k : r.keys)
        if (SamePath(k.path, path)) return &k;
    return nullptr;
}

// Roots exist without being stored, so a true result does not mean that FindKey returns a key.
bool KeyExists(Registry& r, const std::u16string& path) { return IsRoot(path) || FindKey(r, path) != nullptr; }

// ---- The settings file ----------------------------------------------------

std::string DefaultFile() {
    // Only the exact text "1" selects the headless run. An empty result means memory only, which
    // both Load and Save check for.
    const char* headless = getenv("GM_HEADLESS");
    if (headless != nullptr && strcmp(headless, "1") == 0) return {};
    std::string dir;
    // A relative XDG_CONFIG_HOME is ignored and HOME is used instead, so the file's place does not
    // depend on the current directory.
    if (const char* x = getenv("XDG_CONFIG_HOME"); x != nullptr && x[0] == '/') {
        dir = x;
    } else if (const char* home = getenv("HOME"); home != nullptr && *home) {
        dir = std::string(home) + "/.config";
    } else {
        return {};
    }
    return dir + "/gridmoor/settings.reg";
}

// Works on the UTF-8 bytes, which is sound because no byte of a multi-byte character equals an
// ASCII one. Line ends must be escaped, since Load splits the file at each newline before it looks
// at quotes.
std::string Escape(const std::u16string& s) {
    std::string out;
    for (char c : Utf16ToUtf8(s.c_str(), s.size())) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads a quoted text at line[*i] (the opening quote); advances past the
// closing quote.  False when it is not closed.
bool Unescape(const std::string& line, size_t* i, std::u16string* out) {
    if (*i >= line.size() || line[*i] != '"') return false;
    std::string bytes;
    for (size_t k = *i + 1; k < line.size(); ++k) {
        char c = line[k];
        if (c == '"') {
            *out = Utf8ToUtf16(bytes);
            *i = k + 1;
            return true;
        }
        // A backslash takes the next byte with it, so an escaped quote does not end the text.
        // Apart from n, r and t the byte stands for itself, which covers the escaped quote and
        // backslash.
        if (c == '\\' && k + 1 < line.size()) {
            char e = line[++k];
            bytes += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        } else {
            bytes += c;
        }
    }
    return false;
}

// A REG_SZ that is exactly one terminated text, as that text.
bool PlainText(const RegValue& v, std::u16string* text) {
    if (v.type != REG_SZ || v.bytes.size() < 2 || v.bytes.size() % 2) return false;
    size_t units = v.bytes.size() / 2;
    text->resize(units - 1);
    for (size_t i = 0; i < units; ++i) {
        char16_t c = char16_t(v.bytes[2 * i] | (v.bytes[2 * i + 1] << 8));
        // The unit must be zero exactly when it is the last one. Bytes 41 00 00 00 are two units
        // and give "A"; 00 00 gives the empty text; 41 00 alone fails for want of a terminator,
        // and a zero in the middle fails too.
        if ((c == 0) != (i == units - 1)) return false;
        if (i < units - 1) (*text)[i] = c;
    }
    return true;
}

// Picks the most readable form that keeps type and bytes. A REG_DWORD that is not four bytes long
// falls through to hex(4), and a REG_SZ that PlainText refuses becomes hex(1).
std::string FormatValue(const RegValue& v) {
    // The unnamed value is a bare @, while a value really named "@" is written in quotes, so the
    // two stay distinct.
    std::string line = v.name.empty() ? "@" : "\"" + Escape(v.name) + "\"";
    line += '=';
    std::u16string text;
    // The longest texts put here, such as "hex(ffffffff):" and "dword:00000003", take 14
    // characters and the terminator.
    char buf[16];
    if (PlainText(v, &text)) {
        line += "\"" + Escape(text) + "\"";
    } else if (v.type == REG_DWORD && v.bytes.size() == 4) {
        // Put together byte by byte, low byte first, so the result does not depend on the
        // machine's byte order: 03 00 00 00 becomes dword:00000003.
        u32 d = u32(v.bytes[0]) | (u32(v.bytes[1]) << 8) | (u32(v.bytes[2]) << 16) | (u32(v.bytes[3]) << 24);
        snprintf(buf, sizeof buf, "dword:%08x", d);
        line += buf;
    } else {
        if (v.type == REG_BINARY) {
            line += "hex:";
        } else {
            snprintf(buf, sizeof buf, "hex(%x):", unsigned(v.type));
            line += buf;
        }
        for (size_t i = 0; i < v.bytes.size(); ++i) {
            snprintf(buf, sizeof buf, i ? ",%02x" : "%02x", v.bytes[i]);
            line += buf;
        }
    }
    return line;
}

// Reverses FormatValue. The line must not be empty, which Load ensures. On false, v may be partly
// filled and has to be thrown away.
bool ParseValue(const std::string& line, RegValue* v) {
    size_t i = 0;
    if (line[0] == '@') {
        v->name.clear();
        i = 1;
    } else if (!Unescape(line, &i, &v->name)) {
        return false;
    }
    if (i >= line.size() || line[i] != '=') return false;
    ++i;
    v->bytes.clear();
    if (i < line.size() && line[i] == '"') {
        std::u16string text;
        if (!Unescape(line, &i, &text)) return false;
        v->type = REG_SZ;
        for (char16_t c : text) {
            v->bytes.push_back(BYTE(c));
            v->bytes.push_back(BYTE(c >> 8));
        }
        // The quoted form leaves out the terminator, so it is added back here; "A" becomes 41 00
        // 00 00 again.
        v->bytes.push_back(0);
        v->bytes.push_back(0);
        return true;
    }
    std::string rest = line.substr(i);
    if (rest.rfind("dword:", 0) == 0) {
        char* end;
        unsigned long d = strtoul(rest.c_str() + 6, &end, 16);
        // No digits at all, or a number beyond 32 bits where unsigned long is wider, rejects the
        // line instead of storing a cut-off value.
        if (end == rest.c_str() + 6 || d > 0xFFFFFFFFul) return false;
        v->type = REG_DWORD;
        for (int k = 0; k < 4; ++k) v->bytes.push_back(BYTE(d >> (8 * k)));
        return true;
    }
    size_t p;
    if (rest.rfind("hex:", 0) == 0) {
        v->type = REG_BINARY;
        p = 4;
    } else if (rest.rfind("hex(", 0) == 0) {
        char* end;
        v->type = DWORD(strtoul(rest.c_str() + 4, &end, 16));
        if (*end != ')' || end[1] != ':') return false;
        // Steps over ")" and ":" to the first byte. In "hex(7):41,00" the number ends at index 5,
        // so the bytes start at 7.
        p = size_t(end - rest.c_str()) + 2;
    } else {
        return false;
    }
    // With nothing after the colon the loop does not run, which is how a value of zero bytes is
    // read back. Each round takes one number up to 255 and the comma after it, if there is one.
    while (p < rest.size()) {
        char* end;
        unsigned long b = strtoul(rest.c_str() + p, &end, 16);
        if (end == rest.c_str() + p || b > 255) return false;
        v->bytes.push_back(BYTE(b));
        p = size_t(end - rest.c_str());
        if (p < rest.size() && rest[p] == ',') ++p;
    }
    return true;
}

// Replaces whatever keys are in memory with the file's content. With no file name, or a file that
// cannot be opened, the registry is simply left empty.
void Load(Registry& r) {
    r.keys.clear();
    r.loaded = true;
    if (r.file.empty()) return;
    FILE* f = fopen(r.file.c_str(), "rb");
    if (f == nullptr) return;
    std::string content;
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
    fclose(f);
    RegKeyData* current = nullptr;
    size_t pos = 0;
    int damaged = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        // The last line may lack its newline.
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // The last bracket closes the heading, so a key name may itself contain "]".
            size_t close = line.rfind(']');
            // Cleared before the heading is checked, so that values under an unreadable heading
            // are skipped and not added to the key before it.
            current = nullptr;
            if (close == std::string::npos || close < 2) {
                ++damaged;
                continue;
            }
            std::u16string path = Utf8ToUtf16(line.substr(1, close - 1));
            // Roots are not stored, so a section for one is passed over and leaves no current key.
            if (IsRoot(path)) continue;
            // A section that appears twice is merged into one key. The pointer is taken afresh
            // after the push below, which may move the whole list.
            current = FindKey(r, path);
            if (current == nullptr) {
                r.keys.push_back({path, {}});
                current = &r.keys.back();
            }
            continue;
        }
        RegValue v;
        if (current == nullptr || !ParseValue(line, &v)) {
            ++damaged;
            continue;
        }
        // A name that appears twice in a section keeps its first place and takes the last value,
        // so names stay unique.
        auto it = std::find_if(current->values.begin(), current->values.end(),
                               [&](const RegValue& x) { return SamePath(x.name, v.name); });
        if (it != current->values.end())
            *it = v;
        else
            current->values.push_back(v);
    }
    if (damaged > 0)
        fprintf(stderr, "gridmoor: settings %s: %d damaged lines were skipped; their settings keep their defaults\n",
                r.file.c_str(), damaged);
}

// Writes the whole registry to a second file and renames it over the real one. If any step fails,
// the second file is removed and the earlier settings file stays as it was.
void Save(Registry& r) {
    if (r.file.empty()) return;
    size_t slash = r.file.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        // Create the folders on the way (the configuration folder may be new).
        std::string dir = r.file.substr(0, slash);
        // Calls mkdir for each prefix in turn: "/a/b" tries "/a" and then "/a/b". Starting at 1
        // skips the leading slash, and a folder that exists already just makes mkdir fail, which
        // is ignored.
        for (size_t p = 1; p <= dir.size(); ++p)
            if (p == dir.size() || dir[p] == '/') mkdir(dir.substr(0, p).c_str(), 0700);
    }
    std::string text = "; Gridmoor settings\n";
    // Sorts pointers, so r.keys keeps its own order and no key is copied.
    std::vector<const RegKeyData*> order;
    for (const RegKeyData& k : r.keys) order.push_back(&k);
    std::sort(order.begin(), order.end(),
              [](const RegKeyData* a, const RegKeyData* b) { return Fold(a->path) < Fold(b->path); });
    for (const RegKeyData* k : order) {
        text += "\n[" + Utf16ToUtf8(k->path.c_str(), k->path.size()) + "]\n";
        for (const RegValue& v : k->values) text += FormatValue(v) + "\n";
    }
    std::string temp = r.file + ".new";
    FILE* f = fopen(temp.c_str(), "wb");
    if (f == nullptr) return;
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; in the fclose
    // line this is what keeps the file from staying open.
    ok = fflush(f) == 0 && ok;
    // The data has to reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    if (!ok || rename(temp.c_str(), r.file.c_str()) != 0) unlink(temp.c_str());
}

// The way in for calls that need the keys. The default file is chosen only if nothing was loaded
// yet, so a file named earlier through PlatformSetRegistryFile is kept.
Registry& Loaded() {
    Registry& r = Reg();
    if (!r.loaded) {
        r.file = DefaultFile();
        Load(r);
    }
    return r;
}

// ---- The device owner's defaults ------------------------------------------

std::u16string AccountFullName() {
    passwd pw;
    passwd* result = nullptr;
    // Holds the strings that pw points to, so it must live until they have been copied. If the
    // entry does not fit, the lookup fails and the name is empty.
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &result) != 0 || result == nullptr) return {};
    std::string gecos = pw.pw_gecos ? pw.pw_gecos : "";
    // The full name is the part before the first comma: "Full Name,Room 4" gives "Full Name".
    // Without a comma find returns npos and the whole field is kept; an empty one falls back to
    // the login name.
    gecos = gecos.substr(0, gecos.find(','));
    return Utf8ToUtf16(gecos.empty() ? std::string(pw.pw_name ? pw.pw_name : "") : gecos);
}

// The default of an owner value that is not stored; false for other values.
bool OwnerDefault(Registry& r, const std::u16string& keyPath, const std::u16string& name, RegValue* v) {
    if (!SamePath(keyPath, u"HKEY_CURRENT_USER\\ControlPanel\\Owner")) return false;
    std::u16string owner = r.ownerNamePinned ? r.ownerName : AccountFullName();
    if (SamePath(name, u"Name")) {
        v->name = u"Name";
        v->type = REG_SZ;
        for (char16_t c : owner) v->bytes.insert(v->bytes.end(), {BYTE(c), BYTE(c >> 8)});
        v->bytes.insert(v->bytes.end(), {0, 0});
        return true;
    }
    if (SamePath(name, u"Owner")) {
        // The owner record: the name in its first 36 characters, the
        // company (none) at 36 to 70, the rest empty.
        v->name = u"Owner";
        v->type = REG_BINARY;
        v->bytes.assign(638, 0);
        // At most 35 units are copied, bytes 0 to 69, so the zero at bytes 70 and 71 still ends a
        // longer name within its 36 characters.
        for (size_t i = 0; i < owner.size() && i < 35; ++i) {
            v->bytes[2 * i] = BYTE(owner[i]);
            v->bytes[2 * i + 1] = BYTE(owner[i] >> 8);
        }
        return true;
    }
    return false;
}

// Shared by query and enumeration. The type is reported even when data is null; with data given,
// size is required because it holds the buffer's capacity.
LONG CopyOut(const RegValue& v, DWORD* type, BYTE* data, DWORD* size) {
    if (type) *type = v.type;
    if (data == nullptr) {
        if (size) *size = DWORD(v.bytes.size());
        return ERROR_SUCCESS;
    }
    if (size == nullptr) return LONG(ERROR_INVALID_PARAMETER);
    // A value of 10 bytes read into a buffer of 4 copies 4 and sets *size to 4.
    size_t n = std::min<size_t>(*size, v.bytes.size());
    if (n) memcpy(data, v.bytes.data(), n);
    *size = DWORD(n);
    return ERROR_SUCCESS;
}

// Each handle is a separate object that RegCloseKey frees, even when two handles name the same
// key.
LONG NewHandle(const std::u16string& path, HKEY* result) {
    auto* k = new (std::nothrow) RegistryKey{path};
    if (k == nullptr) return LONG(ERROR_NOT_ENOUGH_MEMORY);
    *result = k;
    return ERROR_SUCCESS;
}

} // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result) {
    (void)options, (void)access;
    // The result is set to null before anything can fail, so the caller does not keep a stale
    // handle after an error.
    if (result == nullptr) return LONG(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string base;
    if (!PathOf(key, &base)) return LONG(ERROR_INVALID_HANDLE);
    std::u16string path = Join(base, subKey);
    if (!KeyExists(r, path)) return LONG(ERROR_FILE_NOT_FOUND);
    // Takes the spelling of the stored key, so the handle does not carry the caller's upper and
    // lower case.
    if (RegKeyData* k = FindKey(r, path)) path = k->path;
    return NewHandle(path, result);
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                     void* security, HKEY* result, DWORD* disposition) {
    (void)reserved, (void)keyClass, (void)options, (void)access, (void)security;
    if (result == nullptr) return LONG(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string base;
    if (!PathOf(key, &base)) return LONG(ERROR_INVALID_HANDLE);
    // The handle may have outlived its key. Without this check the loop below would silently bring
    // the deleted key back.
    if (!KeyExists(r, base)) return LONG(ERROR_KEY_DELETED);
    std::u16string path = Join(base, subKey);
    bool created = false;
    // Every missing key on the way down is created.
    for (size_t p = base.size(); p <= path.size(); ++p) {
        if (p != path.size() && path[p] != u'\\') continue;
        std::u16string prefix = path.substr(0, p);
        if (!KeyExists(r, prefix)) {
            r.keys.push_back({prefix, {}});
            created = true;
        }
    }
    // Opening a key that exists already changes nothing and so does not rewrite the file.
    if (created) Save(r);
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    if (RegKeyData* k = FindKey(r, path)) path = k->path;
    return NewHandle(path, result);
}

LONG RegCloseKey(HKEY key) {
    if (key == nullptr) return LONG(ERROR_INVALID_HANDLE);
    // Root handles are numbers and were never allocated, so closing one succeeds and does nothing.
    if (RootName(key) == nullptr) delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size) {
    (void)reserved;
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string path;
    if (!PathOf(key, &path)) return LONG(ERROR_INVALID_HANDLE);
    std::u16string want = name ? name : u"";
    if (RegKeyData* k = FindKey(r, path))
        for (const RegValue& v : k->values)
            if (SamePath(v.name, want)) return CopyOut(v, type, data, size);
    // Reached when no value of that name is stored; a stored value takes precedence over the
    // owner's default. The default is offered only while the key itself exists.
    RegValue def;
    if (KeyExists(r, path) && OwnerDefault(r, path, want, &def)) return CopyOut(def, type, data, size);
    // Tells a missing value from a handle whose key was deleted after it was opened.
    return KeyExists(r, path) ? LONG(ERROR_FILE_NOT_FOUND) : LONG(ERROR_KEY_DELETED);
}

LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    (void)reserved;
    // Null data is accepted with size 0 and stores a value of no bytes.
    if (data == nullptr && size != 0) return LONG(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string path;
    if (!PathOf(key, &path)) return LONG(ERROR_INVALID_HANDLE);
    // Roots have no entry in r.keys, so there is nowhere to keep a value set directly on one.
    if (IsRoot(path)) return LONG(ERROR_ACCESS_DENIED);
    RegKeyData* k = FindKey(r, path);
    if (k == nullptr) return LONG(ERROR_KEY_DELETED);
    RegValue v{name ? name : u"", type, std::vector<BYTE>(data, data + size)};
    auto it =
        std::find_if(k->values.begin(), k->values.end(), [&](const RegValue& x) { return SamePath(x.name, v.name); });
    // An existing value keeps its place and the spelling of its name; only type and bytes change.
    if (it != k->values.end()) {
        it->type = v.type;
        it->bytes = v.bytes;
    } else {
        k->values.push_back(v);
    }
    Save(r);
    return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR name) {
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string path;
    if (!PathOf(key, &path)) return LONG(ERROR_INVALID_HANDLE);
    RegKeyData* k = FindKey(r, path);
    if (k == nullptr) return LONG(ERROR_FILE_NOT_FOUND);
    std::u16string want = name ? name : u"";
    auto it =
        std::find_if(k->values.begin(), k->values.end(), [&](const RegValue& x) { return SamePath(x.name, want); });
    if (it == k->values.end()) return LONG(ERROR_FILE_NOT_FOUND);
    k->values.erase(it);
    Save(r);
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string base;
    if (!PathOf(key, &base)) return LONG(ERROR_INVALID_HANDLE);
    std::u16string path = Join(base, subKey);
    if (IsRoot(path)) return LONG(ERROR_ACCESS_DENIED);
    if (FindKey(r, path) == nullptr) return LONG(ERROR_FILE_NOT_FOUND);
    // The trailing backslash limits the match to keys below this one: deleting "Opt" removes
    // "Opt\\A" but leaves "Options" alone.
    std::u16string prefix = Fold(path) + u"\\";
    r.keys.erase(std::remove_if(r.keys.begin(), r.keys.end(),
                                [&](const RegKeyData& k) {
                                    std::u16string f = Fold(k.path);
                                    return f == Fold(path) || f.rfind(prefix, 0) == 0;
                                }),
                 r.keys.end());
    Save(r);
    return ERROR_SUCCESS;
}

// Here *length counts the terminator on entry but not on return. "abc" needs a capacity of 4 and
// returns 3; with a capacity of 3 nothing is copied, *length is still 3, and a retry needs one
// unit more.
static LONG CopyName(const std::u16string& s, LPWSTR name, DWORD* length) {
    if (name == nullptr || length == nullptr) return LONG(ERROR_INVALID_PARAMETER);
    if (s.size() + 1 > *length) {
        *length = DWORD(s.size());
        return ERROR_MORE_DATA;
    }
    memcpy(name, s.c_str(), (s.size() + 1) * 2);
    *length = DWORD(s.size());
    return ERROR_SUCCESS;
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, DWORD* type, BYTE* data,
                   DWORD* size) {
    (void)reserved;
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string path;
    if (!PathOf(key, &path)) return LONG(ERROR_INVALID_HANDLE);
    RegKeyData* k = FindKey(r, path);
    // A root or a deleted key has no stored values, so enumeration ends at once instead of
    // reporting an error.
    if (k == nullptr || index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    const RegValue& v = k->values[index];
    // The name goes first; if it does not fit, type, data and size are left untouched.
    LONG rc = CopyName(v.name, name, nameLength);
    if (rc != ERROR_SUCCESS) return rc;
    return CopyOut(v, type, data, size);
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameLength, DWORD* reserved, LPWSTR keyClass,
                   DWORD* classLength, FILETIME* lastWrite) {
    (void)reserved, (void)keyClass;
    if (classLength) *classLength = 0;
    if (lastWrite) *lastWrite = FILETIME{0, 0};
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Loaded();
    std::u16string path;
    if (!PathOf(key, &path)) return LONG(ERROR_INVALID_HANDLE);
    // The list is rebuilt and sorted on each call, so adding or deleting a subkey between calls
    // shifts the indexes. A caller that deletes as it goes should ask for index 0 each time.
    std::vector<std::u16string> children;
    std::u16string prefix = Fold(path) + u"\\";
    for (const RegKeyData& k : r.keys) {
        std::u16string f = Fold(k.path);
        // Takes direct children only: below "r\\", the key "r\\a" qualifies, while "r\\a\\b" has a
        // further backslash and is left out.
        if (f.size() > prefix.size() && f.rfind(prefix, 0) == 0 && f.find(u'\\', prefix.size()) == std::u16string::npos)
            children.push_back(k.path.substr(prefix.size()));
    }
    std::sort(children.begin(), children.end(),
              [](const std::u16string& a, const std::u16string& b) { return Fold(a) < Fold(b); });
    if (index >= children.size()) return ERROR_NO_MORE_ITEMS;
    return CopyName(children[index], name, nameLength);
}

LONG RegFlushKey(HKEY key) {
    (void)key;
    std::lock_guard<std::recursive_mutex> g(regLock);
    // Changes are saved as they are made, so this writes the same state again, whichever key is
    // passed.
    Save(Loaded());
    return ERROR_SUCCESS;
}

void PlatformSetRegistryFile(const char* hostPath) {
    std::lock_guard<std::recursive_mutex> g(regLock);
    // Uses Reg and not Loaded, so the default file is not read first. Load then drops the keys in
    // memory and marks the registry loaded, which makes Loaded keep this file.
    Registry& r = Reg();
    r.file = hostPath ? hostPath : "";
    Load(r);
}

void PlatformSetOwnerName(LPCWSTR name) {
    std::lock_guard<std::recursive_mutex> g(regLock);
    Registry& r = Reg();
    // Null returns to the account's name, while an empty text pins an empty one. No keys are
    // touched, so the settings file need not be loaded here.
    r.ownerNamePinned = name != nullptr;
    r.ownerName = name ? name : u"";
}
