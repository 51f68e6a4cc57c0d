// Libraries through the host's loader, plus the built-in device shell
// library.
#include "platform/dynlib.h"

#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>

#include "platform/file.h"
#include "platform/folder.h"
#include "platform/handle.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

struct BuiltinProc {
    const char* name;
    FARPROC proc;
};

struct BuiltinLibrary {
    const char16_t* name;
    const BuiltinProc* procs;
    size_t count;
};

const BuiltinProc kShellProcs[] = {
    {"SHGetSpecialFolderLocation", reinterpret_cast<FARPROC>(&SHGetSpecialFolderLocation)},
    {"SHGetPathFromIDList", reinterpret_cast<FARPROC>(&SHGetPathFromIDList)},
    {"SHGetPathFromIDListW", reinterpret_cast<FARPROC>(&SHGetPathFromIDList)},
    {"ILFree", reinterpret_cast<FARPROC>(&ILFree)},
};

BuiltinLibrary kBuiltins[] = {
    {u"ceshell.dll", kShellProcs, sizeof kShellProcs / sizeof kShellProcs[0]},
};

thread_local std::string loaderError;

BuiltinLibrary* BuiltinOf(HMODULE module) {
    for (BuiltinLibrary& b : kBuiltins)
        if (module == &b) return &b;
    return nullptr;
}

// The file part of a library name ("\Windows\CESHELL.DLL" -> "CESHELL.DLL").
const char16_t* LeafOf(const char16_t* name) {
    const char16_t* leaf = name;
    for (const char16_t* p = name; *p; ++p)
        if (*p == u'\\' || *p == u'/') leaf = p + 1;
    return leaf;
}

} // namespace

HMODULE LoadLibraryW(LPCWSTR name) {
    if (name == nullptr || name[0] == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    for (BuiltinLibrary& b : kBuiltins)
        if (_wcsicmp(LeafOf(name), b.name) == 0) return &b;
    std::u16string n = name;
    bool bare = n.find(u'\\') == std::u16string::npos && n.find(u'/') == std::u16string::npos;
    std::string host = bare ? Utf16ToUtf8(name) : ResolveExistingHostPath(name);
    void* handle = dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* e = dlerror();
        loaderError = e ? e : "";
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    loaderError.clear();
    return handle;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (module == nullptr || name == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (BuiltinLibrary* b = BuiltinOf(module)) {
        for (size_t i = 0; i < b->count; ++i)
            if (strcmp(b->procs[i].name, name) == 0) return b->procs[i].proc;
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    dlerror();
    void* sym = dlsym(module, name);
    const char* e = dlerror();
    if (e != nullptr || sym == nullptr) {
        loaderError = e ? e : "";
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(sym);
}

FARPROC GetProcAddressW(HMODULE module, LPCWSTR name) {
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return GetProcAddress(module, Utf16ToUtf8(name).c_str());
}

BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (BuiltinOf(module)) return TRUE;
    if (dlclose(module) != 0) {
        const char* e = dlerror();
        loaderError = e ? e : "";
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

const char* PlatformLastLoaderError() { return loaderError.c_str(); }
