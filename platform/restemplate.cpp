// The resource table behind FindResourceW, and the registration of dialog
// templates.
#include "platform/restemplate.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

// Keeps one map from a type and number to a pointer and a size, without copying the data: whoever
// registers something must keep it alive as long as it can be found. FindResourceW hands out the
// address of the map entry itself as the handle, and LoadResource and SizeofResource read through
// it without the lock. Map entries do not move, so a handle outlasts later registrations;
// registering the same pair overwrites the entry in place, and PlatformClearResources ends it.
struct ResourceEntry {
    int type;
    int id;
    const void* data;
    size_t size;
};

namespace {

std::mutex tableMutex;
// Built at first use, so registering during static initialisation works. Callers hold tableMutex
// while they use the reference.
std::map<std::pair<int, int>, ResourceEntry>& Table() {
    static std::map<std::pair<int, int>, ResourceEntry> table;
    return table;
}

int NumberOf(LPCWSTR name) {
    if (name == nullptr || !IS_INTRESOURCE(name)) return -1;
    return int(reinterpret_cast<uintptr_t>(name));
}

} // namespace

BOOL PlatformRegisterResource(int type, int id, const void* data, size_t size) {
    if (data == nullptr || id <= 0 || id > 0xFFFF) return FALSE;
    std::lock_guard<std::mutex> lock(tableMutex);
    Table()[{type, id}] = ResourceEntry{type, id, data, size};
    return TRUE;
}

bool DlgTemplateComplete(const DlgTemplate* t) {
    if (t == nullptr || t->itemCount < 0 || (t->itemCount > 0 && t->items == nullptr)) return false;
    for (int i = 0; i < t->itemCount; i++)
        if (t->items[i].className == nullptr) return false;
    return true;
}

BOOL PlatformRegisterDialogTemplate(const DlgTemplate* t) {
    if (!DlgTemplateComplete(t)) return FALSE;
    // Custom classes are checked when the dialog is created, once they exist.
    int item = -1;
    // With no custom names given, kTemplateUnknownClass is expected here and let through. A bad
    // size of the dialog itself leaves item at -1.
    int fault = DlgTemplateCheck(*t, nullptr, 0, &item);
    if (fault == kTemplateDuplicateId || fault == kTemplateBadSize) {
        fprintf(stderr, "Gridmoor: dialog template %d refused: %s (control %d)\n", t->id,
                fault == kTemplateDuplicateId ? "duplicate control id" : "bad size", item);
        return FALSE;
    }
    return PlatformRegisterResource(kResDialog, t->id, t, sizeof(*t));
}

void PlatformClearResources() {
    std::lock_guard<std::mutex> lock(tableMutex);
    Table().clear();
}

HRSRC FindResourceW(HMODULE, LPCWSTR name, LPCWSTR type) {
    int id = NumberOf(name), kind = NumberOf(type);
    if (id <= 0 || kind <= 0) return nullptr;
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = Table().find({kind, id});
    return it == Table().end() ? nullptr : &it->second;
}

void* LoadResource(HMODULE, HRSRC resource) {
    return resource != nullptr ? const_cast<void*>(resource->data) : nullptr;
}

void* LockResource(void* loaded) { return loaded; }

DWORD SizeofResource(HMODULE, HRSRC resource) { return resource != nullptr ? DWORD(resource->size) : 0; }

const DlgTemplate* FindDialogTemplate(int id) {
    // Id 0 becomes a null name and a negative id a value above 0xFFFF; NumberOf turns both into
    // -1, so the result is null.
    HRSRC r = FindResourceW(nullptr, MAKEINTRESOURCEW(uintptr_t(id)), RT_DIALOG);
    return static_cast<const DlgTemplate*>(LoadResource(nullptr, r));
}
