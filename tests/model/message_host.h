// A host whose messages are real message boxes of the platform, so that a
// test's scripted answers and the box log see them as the program's would.
#pragma once

#include "model/host.h"
#include "platform/msgbox.h"
#include "foundation/shellservices.h"
#include "platform/window.h"

inline void InstallMessageBoxHost() {
    AppHost host = Host;
    host.ShowMessage = [](const char16_t* text, const char16_t* caption, u32 flags) -> i32 {
        return MessageBoxW(MainWindow, text, caption, flags);
    };
    InstallAppHost(host);
}
