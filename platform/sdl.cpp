// The SDL back end: one resizable desktop window that shows the device
// framebuffer at an integer zoom, input from SDL, and the bridge of the
// clipboard's text to the desktop.  Keys map by their position on a U.S.
// keyboard; the characters come from SDL's text input in the user's layout.
// A wake from another thread is an SDL user event, so that the wait in
// SDL_WaitEventTimeout returns without any polling.
#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "platform/window_internal.h"

namespace {

// Connects the platform layer to SDL through the function table kSdlBackend, with one window,
// renderer and texture held in the globals here. SdlOpen makes them and has to succeed before
// events or drawing can work; SdlClose takes them down. Inward, SdlWait and DrainEvents pass SDL
// events to Handle, which turns them into calls of the input layer, with mouse positions divided
// by the zoom. Outward, pixels go from the framebuffer of PlatformScreen into the texture, whole
// or by rectangle, and ShowTexture scales the texture into the window.
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
i32 zoom = 1;
i32 texWidth = 0, texHeight = 0;
Uint32 wakeEvent = 0;

struct ScanToKey {
    SDL_Scancode scan;
    u8 vk;
    bool extended;
};

// Keys that fit none of the runs computed in KeyOf. The extended flag tells apart keys that share
// a virtual key: Return and keypad Enter are both 0x0D, and the flag is set for the keypad one.
constexpr ScanToKey kKeys[] = {
    {SDL_SCANCODE_RETURN, 0x0D, false},       {SDL_SCANCODE_ESCAPE, 0x1B, false},
    {SDL_SCANCODE_BACKSPACE, 0x08, false},    {SDL_SCANCODE_TAB, 0x09, false},
    {SDL_SCANCODE_SPACE, 0x20, false},        {SDL_SCANCODE_MINUS, 0xBD, false},
    {SDL_SCANCODE_EQUALS, 0xBB, false},       {SDL_SCANCODE_LEFTBRACKET, 0xDB, false},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD, false}, {SDL_SCANCODE_BACKSLASH, 0xDC, false},
    {SDL_SCANCODE_NONUSHASH, 0xDC, false},    {SDL_SCANCODE_SEMICOLON, 0xBA, false},
    {SDL_SCANCODE_APOSTROPHE, 0xDE, false},   {SDL_SCANCODE_GRAVE, 0xC0, false},
    {SDL_SCANCODE_COMMA, 0xBC, false},        {SDL_SCANCODE_PERIOD, 0xBE, false},
    {SDL_SCANCODE_SLASH, 0xBF, false},        {SDL_SCANCODE_CAPSLOCK, 0x14, false},
    {SDL_SCANCODE_SCROLLLOCK, 0x91, false},   {SDL_SCANCODE_PAUSE, 0x13, false},
    {SDL_SCANCODE_INSERT, 0x2D, true},        {SDL_SCANCODE_HOME, 0x24, true},
    {SDL_SCANCODE_PAGEUP, 0x21, true},        {SDL_SCANCODE_DELETE, 0x2E, true},
    {SDL_SCANCODE_END, 0x23, true},           {SDL_SCANCODE_PAGEDOWN, 0x22, true},
    {SDL_SCANCODE_RIGHT, 0x27, true},         {SDL_SCANCODE_LEFT, 0x25, true},
    {SDL_SCANCODE_DOWN, 0x28, true},          {SDL_SCANCODE_UP, 0x26, true},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90, false}, {SDL_SCANCODE_KP_DIVIDE, 0x6F, true},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A, false},  {SDL_SCANCODE_KP_MINUS, 0x6D, false},
    {SDL_SCANCODE_KP_PLUS, 0x6B, false},      {SDL_SCANCODE_KP_ENTER, 0x0D, true},
    {SDL_SCANCODE_KP_0, 0x60, false},         {SDL_SCANCODE_KP_PERIOD, 0x6E, false},
    {SDL_SCANCODE_HELP, 0x2F, false},         {SDL_SCANCODE_LCTRL, 0x11, false},
    {SDL_SCANCODE_RCTRL, 0x11, true},         {SDL_SCANCODE_LSHIFT, 0x10, false},
    {SDL_SCANCODE_RSHIFT, 0x10, false},       {SDL_SCANCODE_LALT, 0x12, false},
    {SDL_SCANCODE_RALT, 0x12, true},
};

// Computes the key where SDL's scancodes and the virtual keys run in step, and searches kKeys for
// the rest; SDL_SCANCODE_F5, for example, gives 0x70 + 4 = 0x74. On false *vk is left unset, so
// the caller must not use it.
bool KeyOf(SDL_Scancode sc, u8* vk, bool* extended) {
    *extended = false;
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        *vk = u8('A' + (sc - SDL_SCANCODE_A));
        return true;
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        *vk = u8('1' + (sc - SDL_SCANCODE_1));
        return true;
    }
    // SDL numbers 0 after 9, so it cannot join the run above. The keypad has the same order, which
    // is why its 0 stands in kKeys.
    if (sc == SDL_SCANCODE_0) {
        *vk = u8('0');
        return true;
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        *vk = u8(0x70 + (sc - SDL_SCANCODE_F1));
        return true;
    }
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F15) {
        *vk = u8(0x7C + (sc - SDL_SCANCODE_F13));
        return true;
    }
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
        *vk = u8(0x61 + (sc - SDL_SCANCODE_KP_1));
        return true;
    }
    for (const ScanToKey& k : kKeys) {
        if (k.scan == sc) {
            *vk = k.vk;
            *extended = k.extended;
            return true;
        }
    }
    return false;
}

bool MakeTexture(i32 width, i32 height) {
    // The renderer must exist by now. A new texture has no defined contents until it is uploaded,
    // so a caller that replaces one while running uploads the whole screen next.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    texWidth = width, texHeight = height;
    return texture != nullptr;
}

void ShowTexture() {
    // The black shows where the window is no exact multiple of the zoom: at zoom 2 a window 1001
    // pixels wide holds 500 device pixels, which cover 1000 and leave one black column.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dest{0, 0, texWidth * zoom, texHeight * zoom};
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
}

void UploadAll() {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr || texture == nullptr) return;
    SDL_UpdateTexture(texture, nullptr, screen->pixels, screen->stride);
}

void Resized(i32 width, i32 height) {
    i32 w = width / zoom, h = height / zoom;
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    GdiSurface* screen = PlatformScreen();
    // A change smaller than one device pixel keeps screen and texture and just redraws. Otherwise
    // both change together, since UploadAll copies a full screen into the texture and their sizes
    // must agree.
    if (screen != nullptr && (w != screen->width || h != screen->height)) {
        PlatformResizeScreen(w, h);
        MakeTexture(w, h);
    }
    UploadAll();
    ShowTexture();
}

POINT ScreenPoint(i32 x, i32 y) { return POINT{x / zoom, y / zoom}; }

HWND MainTopLevel() {
    // Takes the first window in the list that is neither a popup nor owned, which passes over
    // dialogs and menus made as popups.
    for (HWND w : WindowTopLevelList())
        if (!(w->style & WS_POPUP) && w->owner == nullptr) return w;
    return nullptr;
}

void Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // The request is posted as WM_CLOSE, so the window's own procedure decides what
            // closing means; without a main window it is dropped.
            if (HWND main = MainTopLevel()) PostMessageW(main, WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(e.window.data1, e.window.data2); break;
                case SDL_WINDOWEVENT_EXPOSED: UploadAll(), ShowTexture(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: InputActivate(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: InputActivate(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: InputMinimized(true); break;
                case SDL_WINDOWEVENT_RESTORED: InputMinimized(false); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) InputPointer(kPointerDown, ScreenPoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) InputPointer(kPointerUp, ScreenPoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: InputPointer(kPointerMove, ScreenPoint(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEWHEEL: {
            i32 notches = e.wheel.y;
            // A flipped wheel reports the opposite sign, so it is turned back before the notches
            // are scaled to WHEEL_DELTA units.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) InputWheel(notches * WHEEL_DELTA, InputCursorPos());
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            u8 vk;
            bool extended;
            // A key without a mapping is dropped here, but a character it types can still arrive
            // through SDL_TEXTINPUT.
            if (!KeyOf(e.key.keysym.scancode, &vk, &extended)) break;
            InputKey(vk, KeyboardScanOf(vk), e.type == SDL_KEYDOWN, true, extended);
            break;
        }
        case SDL_TEXTINPUT: {
            std::u16string text = Utf8ToUtf16(e.text.text, strlen(e.text.text));
            InputText(text.data(), text.size());
            break;
        }
        case SDL_TEXTEDITING: {
            std::u16string text = Utf8ToUtf16(e.edit.text, strlen(e.edit.text));
            InputComposition(text.data(), text.size());
            break;
        }
        default: break;
    }
}

void DrainEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

void BridgeWrite(void*, const char* utf8) { SDL_SetClipboardText(utf8); }

int BridgeRead(void*, std::string* utf8) {
    // No text on the desktop counts as a successful read of an empty string; 0 is kept for a
    // failed fetch. The string SDL returns belongs to the caller and must go back through
    // SDL_free.
    if (!SDL_HasClipboardText()) {
        utf8->clear();
        return 1;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return 0;
    *utf8 = text;
    SDL_free(text);
    return 1;
}

// One device pixel for each 96 dots per inch of the display, as long as the
// window still fits on it.
i32 AutomaticZoom(i32 width, i32 height) {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 1;
    // Adding a quarter before cutting off the fraction moves to the next zoom from three quarters
    // on: 168 dots per inch give 2, 144 give 1. At 192 the start is 2, but a screen of 800 by 600
    // would need 1600 by 1200, so on a usable area of 1920 by 1040 the loop goes back to 1.
    i32 z = i32(dpi / 96.0f + 0.25f);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        while (z > 1 && (width * z > usable.w || height * z > usable.h)) z--;
    return z < 1 ? 1 : (z > 8 ? 8 : z);
}

int SdlOpen(i32 width, i32 height, i32 z) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 0;
    zoom = z > 0 ? z : AutomaticZoom(width, height);
    window = SDL_CreateWindow("Gridmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * zoom, height * zoom,
                              SDL_WINDOW_RESIZABLE);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    // Falls back to SDL's software renderer when the default choice cannot be made.
    if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    wakeEvent = SDL_RegisterEvents(1);
    // MakeTexture comes last in the chain, so it runs only once the window and renderer exist. If
    // it fails, texture is already null and just the other two need undoing.
    if (window == nullptr || renderer == nullptr || wakeEvent == Uint32(-1) || !MakeTexture(width, height)) {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        renderer = nullptr, window = nullptr;
        SDL_Quit();
        return 0;
    }
    SDL_StartTextInput();
    ClipboardBridge bridge{nullptr, BridgeWrite, BridgeRead};
    PlatformSetClipboardBridge(&bridge);
    return 1;
}

void SdlClose() {
    // The bridge goes first because its functions call SDL, which is shut down below. The texture
    // goes before the renderer, since destroying a renderer also frees its textures and would
    // leave this pointer stale.
    PlatformSetClipboardBridge(nullptr);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    texture = nullptr, renderer = nullptr, window = nullptr;
    SDL_Quit();
}

void SdlWait(i32 timeoutMs) {
    SDL_Event e;
    // A negative timeout waits without limit. Whatever ended the wait, the rest of the queue is
    // handled too before returning.
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
    if (got) Handle(e);
    DrainEvents();
}

void SdlWake() {
    SDL_Event e{};
    // Handle has no case for this type, so the event's sole effect is to end the wait in SdlWait.
    e.type = wakeEvent;
    SDL_PushEvent(&e);
}

void SdlPresent(const RECT& r) {
    GdiSurface* screen = PlatformScreen();
    if (screen == nullptr || texture == nullptr) return;
    SDL_Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
    // The address of the rectangle's first pixel: stride counts bytes and a pixel takes 4, so left
    // 10 and top 2 with a stride of 1280 start at byte 2 * 1280 + 40 = 2600. The full stride is
    // passed on so that SDL steps over the rest of each row.
    const u8* first =
        reinterpret_cast<const u8*>(screen->pixels) + size_t(r.top) * size_t(screen->stride) + size_t(r.left) * 4;
    SDL_UpdateTexture(texture, &area, first, screen->stride);
    ShowTexture();
}

void SdlSetTitle(const char* utf8) {
    if (window != nullptr) SDL_SetWindowTitle(window, utf8);
}

} // namespace

const PlatformBackend kSdlBackend = {
    "sdl", SdlOpen, SdlClose, SdlWait, SdlWake, DrainEvents, SdlPresent, SdlSetTitle,
};
