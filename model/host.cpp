// The host table in force and its installation.
#include "model/host.h"

#include "platform/msgbox.h"

AppHost Host;

void InstallAppHost(const AppHost& table) { Host = table; }

void ResetAppHost() { Host = AppHost{}; }

i32 DefaultMessageAnswer(u32 flags) {
    int buttons[3] = {IDOK, 0, 0};
    i32 count = 1;
    switch (flags & 0x0F) {
        case MB_OKCANCEL: buttons[1] = IDCANCEL, count = 2; break;
        case MB_ABORTRETRYIGNORE: buttons[0] = IDABORT, buttons[1] = IDRETRY, buttons[2] = IDIGNORE, count = 3; break;
        case MB_YESNOCANCEL: buttons[0] = IDYES, buttons[1] = IDNO, buttons[2] = IDCANCEL, count = 3; break;
        case MB_YESNO: buttons[0] = IDYES, buttons[1] = IDNO, count = 2; break;
        case MB_RETRYCANCEL: buttons[0] = IDRETRY, buttons[1] = IDCANCEL, count = 2; break;
        default: break;
    }
    const i32 chosen = i32((flags >> 8) & 3);
    return buttons[chosen < count ? chosen : 0];
}

i32 ShowUntranslatedMessage(HWND owner, const char16_t* text, const char16_t* caption, u32 flags) {
    return MessageBoxW(owner, text, caption, flags);
}
