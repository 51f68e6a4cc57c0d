// Libraries through the host's loader, plus the built-in device shell
// library.
#include "platform/dynlib.h"

#include <cstring>
#include <dlfcn.h>
#include <ffi.h>
#include <mutex>
#include <string>

#include "platform/file.h"
#include "platform/folder.h"
#include "platform/handle.h"
#include "platform/utf8.h"
#include "platform/wcrt.h"

namespace {

// Names are compared exactly, case included. The procedure is stored under a generic type, so
// callers must cast it back to its real signature before calling.
struct BuiltinProc {
    const char* name;
    FARPROC proc;
};

// The address of one of these records is itself the module handle that LoadLibraryW returns, so
// the records must stay where they are for the life of the process.
struct BuiltinLibrary {
    const char16_t* name;
    const BuiltinProc* procs;
    size_t count;
};

// Both path names lead to the same function, so callers get the wide form with or without the W.
const BuiltinProc kShellProcs[] = {
    {"SHGetSpecialFolderLocation", reinterpret_cast<FARPROC>(&SHGetSpecialFolderLocation)},
    {"SHGetPathFromIDList", reinterpret_cast<FARPROC>(&SHGetPathFromIDList)},
    {"SHGetPathFromIDListW", reinterpret_cast<FARPROC>(&SHGetPathFromIDList)},
    {"ILFree", reinterpret_cast<FARPROC>(&ILFree)},
};

// Not const, because the address of an element is handed out as an HMODULE.
BuiltinLibrary kBuiltins[] = {
    {u"ceshell.dll", kShellProcs, sizeof kShellProcs / sizeof kShellProcs[0]},
};

// Kept per thread, like the dlerror state it copies, so a failure in one thread doesn't replace
// another's message.
thread_local std::string loaderError;

// Compares addresses without reading through the handle, so it can be asked about handles from
// dlopen too.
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
    // Built-in names are tried before the host, on the file part alone and ignoring case, so any
    // folder in front of the name still matches.
    for (BuiltinLibrary& b : kBuiltins)
        if (_wcsicmp(LeafOf(name), b.name) == 0) return &b;
    std::u16string n = name;
    // A bare name goes to dlopen unchanged, which then uses its own search path. A name with a
    // separator is a device path and is turned into a host path first.
    bool bare = n.find(u'\\') == std::u16string::npos && n.find(u'/') == std::u16string::npos;
    std::string host = bare ? Utf16ToUtf8(name) : ResolveExistingHostPath(name);
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from serving other libraries.
    void* handle = dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // The message is copied at once, since dlerror's text lasts only until the next loader
        // call.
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
    // Clears any older message, so that a non-null dlerror after dlsym belongs to this lookup.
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
    // The converted name lives until the end of this statement, long enough for the lookup.
    return GetProcAddress(module, Utf16ToUtf8(name).c_str());
}

BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Built-in libraries are static and uncounted, so freeing one succeeds and does nothing.
    if (BuiltinOf(module)) return TRUE;
    if (dlclose(module) != 0) {
        const char* e = dlerror();
        loaderError = e ? e : "";
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// The pointer belongs to the calling thread's string; copy the text if it has to outlast further
// loader calls.
const char* PlatformLastLoaderError() { return loaderError.c_str(); }

namespace {

ffi_type* FfiTypeOf(i32 kind) {
    switch (kind) {
        case ForeignInt16: return &ffi_type_sint16;
        case ForeignUInt16: return &ffi_type_uint16;
        case ForeignInt32: return &ffi_type_sint32;
        case ForeignDouble: return &ffi_type_double;
        case ForeignPointer: return &ffi_type_pointer;
        default: return &ffi_type_void;
    }
}

} // namespace

// All checks come before ffi_call, so a FALSE result means the procedure did not run. The kinds
// must match its real signature, because nothing here can verify that.
BOOL CallLibraryFunction(FARPROC proc, const i32* kinds, void* const* values, i32 count, i32 resultKind, void* result) {
    if (proc == nullptr || count < 0 || count > ForeignMaxArguments) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ffi_type* types[ForeignMaxArguments];
    for (i32 i = 0; i < count; ++i) {
        // Void describes a result, not an argument, so it is refused here.
        if (kinds[i] == ForeignVoid) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        types[i] = FfiTypeOf(kinds[i]);
    }
    ffi_cif cif;
    if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, unsigned(count), FfiTypeOf(resultKind), types) != FFI_OK) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Integral results come back widened to a whole register.
    union {
        ffi_arg word;
        ffi_sarg signedWord;
        double number;
        void* pointer;
    } back{};
    ffi_call(&cif, proc, &back, const_cast<void**>(values));
    switch (resultKind) {
        case ForeignInt16: {
            // The value is narrowed from the widened word instead of copied from its first bytes,
            // so byte order doesn't matter. memcpy then writes exactly 2 bytes and asks no
            // alignment of result.
            const i16 v = i16(back.signedWord);
            memcpy(result, &v, sizeof v);
            break;
        }
        case ForeignUInt16: {
            const u16 v = u16(back.word);
            memcpy(result, &v, sizeof v);
            break;
        }
        case ForeignInt32: {
            const i32 v = i32(back.signedWord);
            memcpy(result, &v, sizeof v);
            break;
        }
        case ForeignDouble: memcpy(result, &back.number, sizeof(double)); break;
        case ForeignPointer: memcpy(result, &back.pointer, sizeof(void*)); break;
        // For ForeignVoid nothing is written, so result may be null.
        default: break;
    }
    return TRUE;
}
