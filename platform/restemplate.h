// Resources of the program: dialog templates in our own format, and the one
// table through which FindResourceW, LoadResource and LockResource reach
// every resource by type and number.
//
// A dialog template is plain data compiled into the program: the dialog's
// styles, size in dialog units, caption and font, and its controls (class,
// id, styles, place and size in dialog units, text).  DlgTemplateCheck is a
// constant expression, so a template file can assert at build time that its
// ids are unique (apart from the "no id" -1 that labels share) and that every
// class is a standard one or one it names as custom; the dialog manager
// checks again at creation that every class is registered.
#pragma once

#include "platform/wintypes.h"

// Resource names and types are small integers passed in place of a name.
inline LPCWSTR MAKEINTRESOURCEW(uintptr_t id) { return reinterpret_cast<LPCWSTR>(id); }
inline bool IS_INTRESOURCE(LPCWSTR name) { return reinterpret_cast<uintptr_t>(name) <= 0xFFFF; }
// The type numbers, and the type names made of them.
constexpr int kResBitmap = 2;
constexpr int kResIcon = 3;
constexpr int kResMenu = 4;
constexpr int kResDialog = 5;
constexpr int kResString = 6;
constexpr int kResAccelerator = 9;
#define RT_BITMAP MAKEINTRESOURCEW(kResBitmap)
#define RT_MENU MAKEINTRESOURCEW(kResMenu)
#define RT_DIALOG MAKEINTRESOURCEW(kResDialog)
#define RT_ACCELERATOR MAKEINTRESOURCEW(kResAccelerator)

// Dialog styles.
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

struct DlgItemTemplate {
    const char16_t* className;
    int id;
    DWORD style;
    DWORD exStyle;
    i16 x;
    i16 y;
    i16 cx;
    i16 cy;
    const char16_t* text; // null: none
};

struct DlgTemplate {
    int id;
    DWORD style;
    DWORD exStyle;
    i16 x;
    i16 y;
    i16 cx;
    i16 cy;
    const char16_t* caption;
    const char16_t* face; // with DS_SETFONT
    int pointSize;
    const DlgItemTemplate* items;
    int itemCount;
};

// The id labels share; it may repeat.
constexpr int kNoControlId = -1;

enum DlgTemplateFault : int {
    kTemplateSound = 0,
    kTemplateDuplicateId = 1,
    kTemplateUnknownClass = 2,
    kTemplateBadSize = 3,
};

constexpr char16_t kStandardClasses[][20] = {u"BUTTON",   u"EDIT",      u"STATIC",          u"LISTBOX",
                                             u"COMBOBOX", u"SCROLLBAR", u"msctls_updown32", u"msctls_statusbar32"};

constexpr bool TemplateNameEqual(const char16_t* a, const char16_t* b) {
    for (;; a++, b++) {
        char16_t x = *a, y = *b;
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
        if (x == 0) return true;
    }
}

// kTemplateSound, or the first fault (items must point at itemCount controls,
// each with a class name); *item (when given) receives the index
// of the control at fault.
constexpr int DlgTemplateCheck(const DlgTemplate& t, const char16_t* const* custom, int customCount,
                               int* item = nullptr) {
    if (t.cx <= 0 || t.cy <= 0 || t.itemCount < 0) return kTemplateBadSize;
    for (int i = 0; i < t.itemCount; i++) {
        const DlgItemTemplate& c = t.items[i];
        bool known = false;
        for (const auto& name : kStandardClasses)
            if (TemplateNameEqual(c.className, name)) known = true;
        for (int k = 0; k < customCount; k++)
            if (TemplateNameEqual(c.className, custom[k])) known = true;
        if (!known) {
            if (item != nullptr) *item = i;
            return kTemplateUnknownClass;
        }
        if (c.cx < 0 || c.cy < 0) {
            if (item != nullptr) *item = i;
            return kTemplateBadSize;
        }
        if (c.id == kNoControlId) continue;
        for (int j = 0; j < i; j++)
            if (t.items[j].id == c.id) {
                if (item != nullptr) *item = i;
                return kTemplateDuplicateId;
            }
    }
    return kTemplateSound;
}

// The resource table.  Registering a type and number again replaces it.
struct ResourceEntry;
using HRSRC = const ResourceEntry*;
BOOL PlatformRegisterResource(int type, int id, const void* data, size_t size);
// Whether the template's pointers are there to be checked.
bool DlgTemplateComplete(const DlgTemplate* t);
// A dialog template: refused (FALSE) when its ids are not unique.
BOOL PlatformRegisterDialogTemplate(const DlgTemplate* t);
// Forgets every registered resource (tests).
void PlatformClearResources();

// name and type are numbers (MAKEINTRESOURCEW); null when not registered.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
// The resource's data itself; it stays valid while it is registered.
void* LoadResource(HMODULE module, HRSRC resource);
void* LockResource(void* loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// The registered template of a number, or null.
const DlgTemplate* FindDialogTemplate(int id);
