// The user's special folders (XDG) and temporary files.
#include "platform/folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/file.h"
#include "platform/handle.h"
#include "platform/utf8.h"

// Locates the user's documents and templates folders, passes them on as device paths, and makes
// temporary files that have device paths too. PlatformSpecialFolderHost picks the host folder: a
// pinned one first, then the entry in user-dirs.dirs, then a default below the home folder.
// SHGetSpecialFolderLocation converts that answer and stores it in a heap-allocated item list,
// which SHGetPathFromIDList copies out and ILFree releases. The pins are the only state kept
// between calls, and folderLock guards them.
struct ITEMIDLIST {
    char16_t path[MAX_PATH];
};

namespace {

std::mutex folderLock;
std::string pinnedDocuments, pinnedTemplates;
// The flags are separate from the strings so that a folder pinned to an empty path still counts as
// pinned.
bool documentsPinned = false, templatesPinned = false;

std::string Home() {
    const char* home = getenv("HOME");
    return home && *home ? home : "";
}

// The value of XDG_<name>_DIR in user-dirs.dirs, with $HOME expanded.
std::string XdgUserDir(const char* name) {
    std::string config;
    // A relative XDG_CONFIG_HOME is ignored and $HOME/.config is used instead.
    if (const char* x = getenv("XDG_CONFIG_HOME"); x && x[0] == '/')
        config = x;
    else if (!Home().empty())
        config = Home() + "/.config";
    if (config.empty()) return {};
    FILE* f = fopen((config + "/user-dirs.dirs").c_str(), "r");
    if (f == nullptr) return {};
    std::string key = std::string("XDG_") + name + "_DIR=";
    char line[4096];
    std::string value;
    while (fgets(line, sizeof line, f)) {
        std::string s = line;
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (s.rfind(key, 0) != 0) continue;
        s = s.substr(key.size());
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
        // With HOME set to /home/u, the value "$HOME/Papers" becomes /home/u/Papers. A value that
        // is still not absolute is dropped, and the last usable line wins.
        if (s.rfind("$HOME", 0) == 0) s = Home() + s.substr(5);
        if (!s.empty() && s[0] == '/') value = s;
    }
    fclose(f);
    return value;
}

} // namespace

void PlatformSetSpecialFolder(int folder, const char* hostFolder) {
    std::lock_guard<std::mutex> g(folderLock);
    if (folder == CSIDL_PERSONAL) {
        documentsPinned = hostFolder != nullptr;
        pinnedDocuments = hostFolder ? hostFolder : "";
    } else if (folder == CSIDL_TEMPLATES) {
        templatesPinned = hostFolder != nullptr;
        pinnedTemplates = hostFolder ? hostFolder : "";
    }
}

std::string PlatformSpecialFolderHost(int folder) {
    {
        std::lock_guard<std::mutex> g(folderLock);
        if (folder == CSIDL_PERSONAL && documentsPinned) return pinnedDocuments;
        if (folder == CSIDL_TEMPLATES && templatesPinned) return pinnedTemplates;
    }
    const char* xdg = folder == CSIDL_PERSONAL ? "DOCUMENTS" : folder == CSIDL_TEMPLATES ? "TEMPLATES" : nullptr;
    if (xdg == nullptr) return {};
    std::string dir = XdgUserDir(xdg);
    if (dir.empty() && !Home().empty()) dir = Home() + (folder == CSIDL_PERSONAL ? "/Documents" : "/Templates");
    return dir;
}

LONG SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* list) {
    (void)owner;
    if (list == nullptr) return LONG(0x80070057); // E_INVALIDARG
    *list = nullptr;
    std::string host = PlatformSpecialFolderHost(folder);
    if (host.empty()) return LONG(0x80004005); // E_FAIL
    std::u16string device = HostPathToDevice(host);
    // The longest path that fits is 259 units, which leaves one for the terminator.
    if (device.size() >= MAX_PATH) return LONG(0x80004005);
    auto* item = static_cast<ITEMIDLIST*>(calloc(1, sizeof(ITEMIDLIST)));
    if (item == nullptr) return LONG(0x8007000E); // E_OUTOFMEMORY
    memcpy(item->path, device.c_str(), (device.size() + 1) * 2);
    *list = item;
    return 0;
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPWSTR path) {
    if (list == nullptr || path == nullptr) return FALSE;
    // The whole array of MAX_PATH units is copied whatever the path's length, so the caller's
    // buffer must hold that many.
    memcpy(path, list->path, sizeof list->path);
    return TRUE;
}

void ILFree(LPITEMIDLIST list) { free(list); }

std::string PlatformTempFolder() {
    const char* t = getenv("TMPDIR");
    std::string tmp = t && t[0] == '/' ? t : "/tmp";
    while (tmp.size() > 1 && tmp.back() == '/') tmp.pop_back();
    const std::string& root = PlatformFileRoot();
    // The slash added to the root keeps a root of /data from matching /database/tmp.
    if (root == "/" || tmp.compare(0, root.size() + 1, root + "/") == 0) return tmp;
    // The host's temporary folder is outside the device: use one inside it.
    std::string inside = root + "/Temp";
    mkdir(inside.c_str(), 0700);
    return inside;
}

int PlatformCreateTempFile(const char* prefix, LPWSTR path, size_t capacity) {
    std::string name = PlatformTempFolder() + "/" + (prefix && *prefix ? prefix : "gm") + "XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back(0);
    int fd = mkstemp(buf.data());
    if (fd < 0) {
        SetLastError(LastErrorFromErrno(errno));
        return 0;
    }
    close(fd);
    std::u16string device = HostPathToDevice(buf.data());
    if (path == nullptr || device.size() + 1 > capacity) {
        // The caller never learns the name, so the empty file is removed rather than left behind.
        unlink(buf.data());
        SetLastError(122);
        return 0;
    }
    memcpy(path, device.c_str(), (device.size() + 1) * 2);
    return 1;
}
