// Settings and recent files.
#include "shell/settings.h"

#include <cstdio>

#include "shell/cmdbands.h"
#include "shell/language.h"

#include "foundation/arrays.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/wcrt.h"
#include "platform/window.h"

i32 DefaultSheetCount = 1;

namespace {

constexpr char16_t kOptions[] = u"Options";
constexpr char16_t kRecent[] = u"Recent files";
constexpr char16_t kOptionsKey[] = u"Software\\Orrin Labs\\Gridmoor\\Options";
constexpr char16_t kRecentKey[] = u"Software\\Orrin Labs\\Gridmoor\\Recent files";
constexpr u32 kDefaultStyles[kBandCount] = {0x100, 0x85, 0x85, 0x8D, 0x8D};

// Character classes: 0 blank, 1 ';', 2 line end, 3 '[', 4 ']', 5 '=', 6 other.
i32 ClassOf(char16_t c) {
    switch (c) {
        case u' ': return 0;
        case u';': return 1;
        case u'\n': return 2;
        case u'[': return 3;
        case u']': return 4;
        case u'=': return 5;
        default: return 6;
    }
}

constexpr u8 kNext[16][7] = {
    {1, 2, 4, 5, 3, 3, 3},      {1, 2, 4, 5, 3, 3, 3},        {3, 3, 4, 3, 3, 3, 3},        {3, 3, 4, 3, 3, 3, 3},
    {1, 2, 4, 5, 3, 3, 3},      {6, 6, 6, 6, 7, 6, 6},        {6, 6, 6, 6, 7, 6, 6},        {8, 9, 11, 10, 10, 10, 10},
    {8, 9, 11, 10, 10, 10, 10}, {10, 10, 11, 10, 10, 10, 10}, {10, 10, 11, 10, 10, 10, 10}, {12, 9, 11, 5, 13, 13, 13},
    {12, 9, 11, 5, 13, 13, 13}, {13, 13, 13, 13, 13, 14, 13}, {15, 9, 11, 15, 15, 15, 15},  {15, 9, 11, 15, 15, 15, 15},
};

bool EqualNoCase(const StrBuf* buf, const char16_t* text) {
    const i32 n = i32(wcslen(text));
    if (buf->count != n) return false;
    for (i32 i = 0; i < n; ++i)
        if (towupper(buf->data[i]) != towupper(text[i])) return false;
    return true;
}

// The file's text with every line end as one '\n'; null when unreadable.
char16_t* ReadSettingsText(const char16_t* path, i32* length) {
    *length = 0;
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    const DWORD size = GetFileSize(h, nullptr);
    char* bytes = nullptr;
    char16_t* wide = nullptr;
    if (size != INVALID_FILE_SIZE && AllocBlock(&bytes, size_t(size) + 1)) {
        DWORD got = 0;
        if (size == 0 || ReadFile(h, bytes, size, &got, nullptr)) {
            const int n = got > 0 ? MultiByteToWideChar(CP_ACP, 0, bytes, int(got), nullptr, 0) : 0;
            if (AllocBlock(&wide, size_t(n + 1) * sizeof(char16_t))) {
                if (n > 0) MultiByteToWideChar(CP_ACP, 0, bytes, int(got), wide, n);
                i32 out = 0;
                for (i32 i = 0; i < n; ++i) {
                    if (wide[i] == u'\r') {
                        wide[out++] = u'\n';
                        if (i + 1 < n && wide[i + 1] == u'\n') ++i;
                    } else {
                        wide[out++] = wide[i];
                    }
                }
                wide[out] = 0;
                *length = out;
            }
        }
    }
    FreeBlock(&bytes);
    CloseHandle(h);
    return wide;
}

// Writes the text with every '\n' as CR LF in the ANSI code page.
i32 WriteSettingsText(const char16_t* path, const StrBuf* text) {
    StrBuf crlf{};
    for (i32 i = 0; i < text->count; ++i) {
        if (text->data[i] == u'\n') StrBufAppendChar(&crlf, u'\r');
        StrBufAppendChar(&crlf, text->data[i]);
    }
    const int n =
        crlf.count > 0 ? WideCharToMultiByte(CP_ACP, 0, crlf.data, crlf.count, nullptr, 0, nullptr, nullptr) : 0;
    char* bytes = nullptr;
    i32 ok = 0;
    if (AllocBlock(&bytes, size_t(n) + 1)) {
        if (n > 0) WideCharToMultiByte(CP_ACP, 0, crlf.data, crlf.count, bytes, n, nullptr, nullptr);
        HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            ok = n == 0 || (WriteFile(h, bytes, DWORD(n), &written, nullptr) && written == DWORD(n));
            ok = FlushFileBuffers(h) && ok;
            ok = CloseHandle(h) && ok;
        }
        FreeBlock(&bytes);
    }
    StrBufClear(&crlf, 1);
    return ok;
}

char16_t* CopyText(const char16_t* text) {
    char16_t* copy = nullptr;
    SetWideString(&copy, text != nullptr ? text : u"");
    return copy;
}

} // namespace

i32 IniLocateKey(const char16_t* text, i32 length, const char16_t* section, const char16_t* key, i32* a, i32* b) {
    StrBuf name{};
    i32 state = 0;
    bool entered = false, found = false;
    i32 outcome = 1;
    *a = *b = length;
    for (i32 i = 0; i < length; ++i) {
        const i32 next = kNext[state][ClassOf(text[i])];
        const char16_t c = text[i];
        switch (next) {
            case 5:
                if (entered) {
                    *a = i; // the next section starts here
                    StrBufClear(&name, 1);
                    return 2;
                }
                StrBufClear(&name, 0);
                break;
            case 6: StrBufAppendChar(&name, c); break;
            case 7:
                if (EqualNoCase(&name, section)) {
                    entered = true;
                    outcome = 2;
                }
                StrBufClear(&name, 0);
                break;
            case 13:
                if (entered) StrBufAppendChar(&name, c);
                break;
            case 14:
                if (entered && EqualNoCase(&name, key)) {
                    found = true;
                    *a = i + 1;
                }
                StrBufClear(&name, 0);
                break;
            default: break;
        }
        state = next;
        if (found && next != 14 && next != 15) {
            *b = i;
            StrBufClear(&name, 1);
            return 3;
        }
    }
    StrBufClear(&name, 1);
    if (found) {
        *b = length;
        return 3;
    }
    *a = length;
    return outcome;
}

char16_t* IniFilePath() {
    char16_t path[520];
    const DWORD n = GetModuleFileNameW(nullptr, path, 512);
    if (n == 0) return nullptr;
    i32 dot = -1;
    for (i32 i = i32(n) - 1; i >= 0 && path[i] != u'\\'; --i)
        if (path[i] == u'.') {
            dot = i;
            break;
        }
    i32 end = dot >= 0 ? dot : i32(n);
    const char16_t ext[] = u".ini";
    for (i32 k = 0; k < 5; ++k) path[end + k] = ext[k];
    return CopyText(path);
}

i32 IniFileExists() {
    char16_t* path = IniFilePath();
    const i32 exists = path != nullptr && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
    FreeBlock(&path);
    return exists;
}

char16_t* IniReadString(const char16_t* section, const char16_t* key, const char16_t* fallback, const char16_t* path) {
    i32 length = 0;
    char16_t* text = path != nullptr ? ReadSettingsText(path, &length) : nullptr;
    if (text == nullptr) return CopyText(fallback);
    i32 a = 0, b = 0;
    char16_t* result = nullptr;
    if (IniLocateKey(text, length, section, key, &a, &b) == 3) {
        text[b] = 0;
        result = CopyText(text + a);
    } else {
        result = CopyText(fallback);
    }
    FreeBlock(&text);
    return result;
}

i32 IniReadInt(const char16_t* section, const char16_t* key, i32 fallback, const char16_t* path) {
    char16_t* text = IniReadString(section, key, nullptr, path);
    i32 value = fallback;
    if (text != nullptr && text[0] != 0) {
        // Decimal digits after optional blanks and sign, as the C runtime reads them.
        const char16_t* p = text;
        while (*p == u' ') ++p;
        bool negative = false;
        if (*p == u'-' || *p == u'+') negative = *p++ == u'-';
        i64 v = 0;
        bool digits = false;
        while (*p >= u'0' && *p <= u'9' && v < 0x7FFFFFFF) {
            v = v * 10 + (*p++ - u'0');
            digits = true;
        }
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
        if (!digits)
            value = 0;
        else if (!negative)
            value = i32(v);
        else
            value = v == 0 ? 0 : fallback;
    }
    FreeBlock(&text);
    return value;
}

i32 IniWriteString(const char16_t* section, const char16_t* key, const char16_t* value, const char16_t* path) {
    if (path == nullptr) return 1;
    i32 length = 0;
    char16_t* text = ReadSettingsText(path, &length);
    StrBuf out{};
    i32 a = 0, b = 0;
    const i32 outcome = text != nullptr ? IniLocateKey(text, length, section, key, &a, &b) : 1;
    if (value == nullptr) value = u"";
    if (outcome == 1) {
        StrBufAppendN(&out, text, length);
        if (length > 0 && text[length - 1] != u'\n') StrBufAppendChar(&out, u'\n');
        StrBufAppendChar(&out, u'[');
        StrBufAppend(&out, section);
        StrBufAppend(&out, u"]\n");
        StrBufAppend(&out, key);
        StrBufAppendChar(&out, u'=');
        StrBufAppend(&out, value);
        StrBufAppendChar(&out, u'\n');
    } else if (outcome == 2) {
        StrBufAppendN(&out, text, a);
        if (a > 0 && text[a - 1] != u'\n') StrBufAppendChar(&out, u'\n');
        StrBufAppend(&out, key);
        StrBufAppendChar(&out, u'=');
        StrBufAppend(&out, value);
        StrBufAppendChar(&out, u'\n');
        StrBufAppendN(&out, text + a, length - a);
    } else {
        StrBufAppendN(&out, text, a);
        StrBufAppend(&out, value);
        StrBufAppendN(&out, text + b, length - b);
    }
    // Written beside the settings file first, then renamed over it, so a
    // failed write never loses the old settings.
    char16_t* temp = CopyText(path);
    const i32 n = i32(wcslen(temp));
    if (n >= 3 && temp != nullptr) {
        temp[n - 3] = u't', temp[n - 2] = u'm', temp[n - 1] = u'p';
        // The rename replaces the old file in one step.
        if (!WriteSettingsText(temp, &out) || !MoveFileW(temp, path)) DeleteFileW(temp);
    }
    FreeBlock(&temp);
    FreeBlock(&text);
    StrBufClear(&out, 1);
    return 1;
}

i32 IniWriteInt(const char16_t* section, const char16_t* key, i32 value, const char16_t* path) {
    StrBuf buf{};
    StrBufAppendInt(&buf, value);
    IniWriteString(section, key, StrBufCStr(&buf), path);
    StrBufClear(&buf, 1);
    return 1;
}

char16_t* DeviceOwnerName() {
    HKEY key = nullptr;
    char16_t buffer[260] = {};
    if (RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Owner", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) == ERROR_SUCCESS) {
        DWORD size = sizeof(buffer) - sizeof(char16_t);
        DWORD type = 0;
        if (RegQueryValueExW(key, u"Name", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
            buffer[0] = 0;
        RegCloseKey(key);
    }
    buffer[259] = 0;
    return CopyText(buffer);
}

char16_t* DeviceOwnerCompany() {
    HKEY key = nullptr;
    char16_t buffer[319] = {}; // 638 bytes
    if (RegCreateKeyExW(HKEY_CURRENT_USER, u"ControlPanel\\Owner", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) == ERROR_SUCCESS) {
        DWORD size = sizeof(buffer);
        DWORD type = 0;
        if (RegQueryValueExW(key, u"Owner", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
            buffer[36] = 0;
        RegCloseKey(key);
    }
    buffer[71] = 0;
    return CopyText(buffer + 36);
}

void SetOptionDefaults() {
    RECT client{};
    if (MainWindow != nullptr) GetClientRect(MainWindow, &client);
    for (i32 i = 0; i < kBandCount; ++i) CmdBarData[i] = CmdBarRecord{i, kDefaultStyles[i], client.right};
    AppUiState.statusBar.shown = 1;
    AppUiState.statusBar.function = 6;
    AppUiState.appOptionFlags = 0;
    DefaultSheetCount = 1;
    AppUiState.newSheetCount = 1;
    AppUiState.defaultSaveFormat = 19;
    AppUiState.autoHyperlink = 1;
    // The face new workbooks have always had; a stored "FontName" replaces it.
    SetFontName(u"Tahoma");
    FontSize = 200;
    AppUiState.recentFileLimit = 9;
    AppUiState.moveAfterReturnDirection = 0;
    FocusActiveCell = 0;
    FocusCellColour = RGB(0, 176, 80);
}

namespace {

const char16_t* const kBandKeys[kBandCount][3] = {
    {u"MnuIndex", u"MnuStyle", u"MnuCx"}, {u"StdIndex", u"StdStyle", u"StdCx"}, {u"FmlIndex", u"FmlStyle", u"FmlCx"},
    {u"FmtIndex", u"FmtStyle", u"FmtCx"}, {u"EntIndex", u"EntStyle", u"EntCx"},
};

void TakeString(char16_t** slot, char16_t* value, char16_t* (*fallback)()) {
    if (value == nullptr || value[0] == 0) {
        FreeBlock(&value);
        value = fallback();
    }
    FreeBlock(slot);
    *slot = value;
}

void ApplyBandFlags() {
    u32* shown[kBandCount] = {nullptr, &AppUiState.bandWords[0], &AppUiState.bandWords[2], &AppUiState.bandWords[1],
                              &AppUiState.bandWords[3]};
    for (i32 i = 1; i < kBandCount; ++i) {
        *shown[i] = (CmdBarData[i].style & 0x8) == 0;
        CmdBarData[i].style &= ~0x8u;
    }
}

// A settings file that is not text (a NUL, or bytes that are no character
// of the code page) is damaged: none of it is read.
bool IniFileDamaged(const char16_t* path) {
    i32 length = 0;
    char16_t* text = ReadSettingsText(path, &length);
    bool damaged = false;
    for (i32 i = 0; text != nullptr && i < length && !damaged; ++i) damaged = text[i] == 0 || text[i] == 0xFFFD;
    FreeBlock(&text);
    return damaged;
}

void NoteDamagedSettings(const char16_t* where, const char* what) {
    StrBuf name{};
    StrBufAppend(&name, where != nullptr ? where : u"");
    char utf8[1024];
    const int n = WideCharToMultiByte(CP_UTF8, 0, name.data, name.count, utf8, sizeof utf8 - 1, nullptr, nullptr);
    utf8[n > 0 ? n : 0] = 0;
    StrBufClear(&name, 1);
    fprintf(stderr, "gridmoor: settings %s: %s\n", utf8, what);
}

// The safe rule for stored numbers outside their ranges: the default.
void KeepOptionsInRange(const char16_t* where) {
    bool changed = false;
    auto keep = [&changed](auto* value, i64 low, i64 high, auto fallback) {
        if (i64(*value) < low || i64(*value) > high) {
            *value = fallback;
            changed = true;
        }
    };
    keep(&AppUiState.statusBar.shown, 0, 1, 1u);
    keep(&AppUiState.statusBar.function, 0, 6, 6);
    keep(&DefaultSheetCount, 1, 255, 1);
    AppUiState.newSheetCount = DefaultSheetCount;
    keep(&AppUiState.defaultSaveFormat, 1, 26, 19u);
    keep(&AppUiState.recentFileLimit, 0, 9, 9);
    keep(&AppUiState.moveAfterReturnDirection, 0, 3, 0);
    keep(&FontSize, 20, 8180, 200);
    if (changed) NoteDamagedSettings(where, "values out of range were replaced by their defaults");
}

void IniLoadOptions(const char16_t* path) {
    AppUiState.statusBar.shown = u32(IniReadInt(kOptions, u"StsBarShow", 1, path));
    AppUiState.statusBar.function = IniReadInt(kOptions, u"StsBarFunc", 6, path);
    AppUiState.appOptionFlags = u32(IniReadInt(kOptions, u"Options5", 0, path));
    CurrentLanguage = ResolveUiLanguage(IniReadInt(kOptions, u"IntLangId", -1, path));
    for (i32 i = 0; i < kBandCount; ++i) {
        CmdBarData[i].position = IniReadInt(kOptions, kBandKeys[i][0], CmdBarData[i].position, path);
        CmdBarData[i].style = u32(IniReadInt(kOptions, kBandKeys[i][1], i32(CmdBarData[i].style), path));
        CmdBarData[i].width = IniReadInt(kOptions, kBandKeys[i][2], CmdBarData[i].width, path);
    }
    TakeString(&AppUiState.userName, IniReadString(kOptions, u"UserName", u"", path), DeviceOwnerName);
    TakeString(&AppUiState.companyName, IniReadString(kOptions, u"CompanyName", u"", path), DeviceOwnerCompany);
    DefaultSheetCount = IniReadInt(kOptions, u"DefSheets", 1, path);
    AppUiState.newSheetCount = DefaultSheetCount;
    AppUiState.defaultSaveFormat = u32(IniReadInt(kOptions, u"DefaultSaveFormat", 19, path));
    AppUiState.autoHyperlink = IniReadInt(kOptions, u"AutoHyperlink", 1, path) != 0;
    char16_t* font = IniReadString(kOptions, u"FontName", u"Tahoma", path);
    SetFontName(font);
    FreeBlock(&font);
    FontSize = IniReadInt(kOptions, u"FontSize", 200, path);
    AppUiState.recentFileLimit = IniReadInt(kOptions, u"DefFileMRU", 9, path);
    AppUiState.moveAfterReturnDirection = IniReadInt(kOptions, u"MoveEnterDir", 0, path);
    FocusActiveCell = IniReadInt(kOptions, u"FocusActiveCell", 0, path) != 0;
    FocusCellColour = u32(IniReadInt(kOptions, u"FocusCellColor", i32(RGB(0, 176, 80)), path));
}

bool RegDword(HKEY key, const char16_t* name, u32* out) {
    DWORD value = 0, size = sizeof value, type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        return false;
    *out = value;
    return true;
}

char16_t* RegString(HKEY key, const char16_t* name) {
    char16_t buffer[261] = {};
    DWORD size = sizeof(buffer) - sizeof(char16_t), type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return nullptr;
    buffer[260] = 0;
    return CopyText(buffer);
}

void RegLoadOptions() {
    HKEY key = nullptr;
    CurrentLanguage = ResolveUiLanguage(-1);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kOptionsKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    u32 v = 0;
    if (RegDword(key, u"StsBarData", &v)) {
        AppUiState.statusBar.shown = v & 0xFF;
        AppUiState.statusBar.function = i32((v >> 8) & 0xFF);
    }
    if (RegDword(key, u"Options5", &v)) AppUiState.appOptionFlags = v;
    if (RegDword(key, u"IntLangId", &v)) CurrentLanguage = ResolveUiLanguage(i32(v));
    CmdBarRecord bands[kBandCount];
    DWORD size = sizeof bands, type = 0;
    for (i32 i = 0; i < kBandCount; ++i) bands[i] = CmdBarData[i];
    if (RegQueryValueExW(key, u"CmdBarData", nullptr, &type, reinterpret_cast<BYTE*>(bands), &size) == ERROR_SUCCESS)
        for (i32 i = 0; i < kBandCount; ++i) CmdBarData[i] = bands[i];
    TakeString(&AppUiState.userName, RegString(key, u"UserName"), DeviceOwnerName);
    TakeString(&AppUiState.companyName, RegString(key, u"CompanyName"), DeviceOwnerCompany);
    if (RegDword(key, u"DefSheets", &v)) DefaultSheetCount = i32(v), AppUiState.newSheetCount = i32(v);
    if (RegDword(key, u"DefaultSaveFormat", &v)) AppUiState.defaultSaveFormat = v;
    if (RegDword(key, u"AutoHyperlink", &v)) AppUiState.autoHyperlink = v != 0;
    char16_t* font = RegString(key, u"FontName");
    SetFontName(font);
    FreeBlock(&font);
    if (RegDword(key, u"FontSize", &v)) FontSize = i32(v);
    if (RegDword(key, u"DefFileMRU", &v)) AppUiState.recentFileLimit = i32(v);
    if (RegDword(key, u"MoveEnterDir", &v)) AppUiState.moveAfterReturnDirection = i32(v);
    if (RegDword(key, u"FocusActiveCell", &v)) FocusActiveCell = v != 0;
    if (RegDword(key, u"FocusCellColor", &v)) FocusCellColour = v;
    RegCloseKey(key);
}

void RegSetDword(HKEY key, const char16_t* name, u32 value) {
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void RegSetString(HKEY key, const char16_t* name, const char16_t* text) {
    if (text == nullptr) text = u"";
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), DWORD((wcslen(text) + 1) * 2));
}

void FileKeyName(StrBuf* buf, i32 n) {
    StrBufClear(buf, 0);
    StrBufAppend(buf, u"File");
    StrBufAppendInt(buf, n);
}

} // namespace

void LoadOptions() {
    SetOptionDefaults();
    char16_t* path = IniFilePath();
    const bool ini = path != nullptr && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
    if (ini && IniFileDamaged(path)) {
        NoteDamagedSettings(path, "the file is damaged; the default settings are used");
        CurrentLanguage = ResolveUiLanguage(-1);
    } else if (ini) {
        IniLoadOptions(path);
    } else {
        RegLoadOptions();
    }
    KeepOptionsInRange(ini ? path : kOptionsKey);
    FreeBlock(&path);
    if (AppUiState.userName == nullptr) AppUiState.userName = DeviceOwnerName();
    if (AppUiState.companyName == nullptr) AppUiState.companyName = DeviceOwnerCompany();
    ApplyBandFlags();
}

void SaveOptions() {
    ReadBandLayout();
    CmdBarRecord bands[kBandCount];
    const u32 shown[kBandCount] = {1, AppUiState.bandWords[0], AppUiState.bandWords[2], AppUiState.bandWords[1],
                                   AppUiState.bandWords[3]};
    for (i32 i = 0; i < kBandCount; ++i) {
        bands[i] = CmdBarData[i];
        bands[i].style &= ~0x8u;
        if (!shown[i]) bands[i].style |= 0x8;
    }
    char16_t* path = IniFilePath();
    if (path != nullptr && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) {
        IniWriteInt(kOptions, u"StsBarShow", i32(AppUiState.statusBar.shown), path);
        IniWriteInt(kOptions, u"StsBarFunc", AppUiState.statusBar.function, path);
        IniWriteInt(kOptions, u"Options5", i32(AppUiState.appOptionFlags), path);
        IniWriteInt(kOptions, u"IntLangId",
                    LanguageIdTable[CurrentLanguage >= 0 && CurrentLanguage < kLanguageCount ? CurrentLanguage : 0],
                    path);
        for (i32 i = 0; i < kBandCount; ++i) {
            IniWriteInt(kOptions, kBandKeys[i][0], bands[i].position, path);
            IniWriteInt(kOptions, kBandKeys[i][1], i32(bands[i].style), path);
            IniWriteInt(kOptions, kBandKeys[i][2], bands[i].width, path);
        }
        IniWriteString(kOptions, u"UserName", AppUiState.userName, path);
        IniWriteString(kOptions, u"CompanyName", AppUiState.companyName, path);
        IniWriteInt(kOptions, u"DefSheets", DefaultSheetCount, path);
        IniWriteInt(kOptions, u"DefaultSaveFormat", i32(AppUiState.defaultSaveFormat), path);
        IniWriteInt(kOptions, u"AutoHyperlink", AppUiState.autoHyperlink != 0, path);
        IniWriteString(kOptions, u"FontName", FontName, path);
        IniWriteInt(kOptions, u"FontSize", FontSize, path);
        IniWriteInt(kOptions, u"DefFileMRU", AppUiState.recentFileLimit, path);
        IniWriteInt(kOptions, u"MoveEnterDir", AppUiState.moveAfterReturnDirection, path);
        IniWriteInt(kOptions, u"FocusActiveCell", FocusActiveCell != 0, path);
        IniWriteInt(kOptions, u"FocusCellColor", i32(FocusCellColour), path);
    } else {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kOptionsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
            ERROR_SUCCESS) {
            RegSetDword(key, u"StsBarData",
                        (AppUiState.statusBar.shown & 0xFF) | (u32(AppUiState.statusBar.function) << 8));
            RegSetDword(key, u"Options5", AppUiState.appOptionFlags);
            RegSetDword(
                key, u"IntLangId",
                LanguageIdTable[CurrentLanguage >= 0 && CurrentLanguage < kLanguageCount ? CurrentLanguage : 0]);
            RegSetValueExW(key, u"CmdBarData", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bands), sizeof bands);
            RegSetString(key, u"UserName", AppUiState.userName);
            RegSetString(key, u"CompanyName", AppUiState.companyName);
            RegSetDword(key, u"DefSheets", u32(DefaultSheetCount));
            RegSetDword(key, u"DefaultSaveFormat", AppUiState.defaultSaveFormat);
            RegSetDword(key, u"AutoHyperlink", AppUiState.autoHyperlink != 0);
            RegSetString(key, u"FontName", FontName);
            RegSetDword(key, u"FontSize", u32(FontSize));
            RegSetDword(key, u"DefFileMRU", u32(AppUiState.recentFileLimit));
            RegSetDword(key, u"MoveEnterDir", u32(AppUiState.moveAfterReturnDirection));
            RegSetDword(key, u"FocusActiveCell", FocusActiveCell != 0);
            RegSetDword(key, u"FocusCellColor", FocusCellColour);
            RegCloseKey(key);
        }
    }
    FreeBlock(&path);
}

void LoadRecentFiles() {
    StrArray* list = &AppUiState.recentFiles;
    StrArrayFree(list, 0);
    StrBuf name{};
    char16_t* path = IniFilePath();
    if (path != nullptr && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES) {
        for (i32 n = 1; n <= AppUiState.recentFileLimit; ++n) {
            FileKeyName(&name, n);
            char16_t* value = IniReadString(kRecent, StrBufCStr(&name), u"", path);
            if (value == nullptr || value[0] == 0) {
                FreeBlock(&value);
                break;
            }
            StrArrayAppend(list, value);
        }
    } else {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kRecentKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
            ERROR_SUCCESS) {
            for (i32 n = 1; n <= AppUiState.recentFileLimit; ++n) {
                FileKeyName(&name, n);
                char16_t* value = RegString(key, StrBufCStr(&name));
                if (value == nullptr) continue; // unreadable: try the next number
                if (value[0] == 0) {
                    FreeBlock(&value);
                    break;
                }
                StrArrayAppend(list, value);
            }
            RegCloseKey(key);
        }
    }
    FreeBlock(&path);
    StrBufClear(&name, 1);
}

void SaveRecentFiles() {
    const StrArray* list = &AppUiState.recentFiles;
    StrBuf name{};
    char16_t* path = IniFilePath();
    const bool ini = path != nullptr && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
    HKEY key = nullptr;
    if (!ini && RegCreateKeyExW(HKEY_CURRENT_USER, kRecentKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
                    ERROR_SUCCESS)
        key = nullptr;
    for (i32 n = 1; n <= list->count + 1; ++n) {
        if (n == list->count + 1 && list->count >= AppUiState.recentFileLimit) break;
        FileKeyName(&name, n);
        const char16_t* value = n <= list->count ? list->data[n - 1] : u"";
        if (ini)
            IniWriteString(kRecent, StrBufCStr(&name), value, path);
        else if (key != nullptr)
            RegSetString(key, StrBufCStr(&name), value);
    }
    if (key != nullptr) RegCloseKey(key);
    FreeBlock(&path);
    StrBufClear(&name, 1);
}
