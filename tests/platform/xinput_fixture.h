// The few X11 and XTest entry points the X-server tests need to type and
// tap as a person would, declared here and found at run time, so that the
// test program does not link the X libraries.
#pragma once

#include <dlfcn.h>

#include <chrono>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/message.h"

struct XInput {
    void* x11 = nullptr;
    void* xtst = nullptr;
    void* (*openDisplay)(const char*) = nullptr;
    int (*closeDisplay)(void*) = nullptr;
    int (*flush)(void*) = nullptr;
    unsigned char (*keysymToKeycode)(void*, unsigned long) = nullptr;
    int (*fakeMotion)(void*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(void*, unsigned, int, unsigned long) = nullptr;
    int (*fakeKey)(void*, unsigned, int, unsigned long) = nullptr;

    bool Load() {
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (x11 == nullptr || xtst == nullptr) return false;
        openDisplay = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
        closeDisplay = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
        flush = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
        keysymToKeycode = reinterpret_cast<unsigned char (*)(void*, unsigned long)>(dlsym(x11, "XKeysymToKeycode"));
        fakeMotion =
            reinterpret_cast<int (*)(void*, int, int, int, unsigned long)>(dlsym(xtst, "XTestFakeMotionEvent"));
        fakeButton =
            reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeButtonEvent"));
        fakeKey = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeKeyEvent"));
        return openDisplay && closeDisplay && flush && keysymToKeycode && fakeMotion && fakeButton && fakeKey;
    }
    void Key(void* d, unsigned long sym) {
        unsigned code = keysymToKeycode(d, sym);
        fakeKey(d, code, 1, 0);
        fakeKey(d, code, 0, 0);
    }
};

// The longest wait for input the X server was given: far above any
// machine's time, as the wait ends as soon as the input has arrived.
constexpr int kInputWaitMs = 5 * 60 * 1000;

// Runs the message loop for a while, or until done() holds.
template <typename Done> inline void PumpFor(int ms, Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    MSG m;
    while (std::chrono::steady_clock::now() < deadline && !done()) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        PlatformWaitEvents(20);
    }
}
