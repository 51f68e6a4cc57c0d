// The screen of the X server the tests run on, read through Xlib found at
// run time (the test program does not link the X libraries).  Kept in a file
// of its own: the X headers define words (Bool, Status, None ...) that the
// program's own headers use otherwise.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdint>
#include <vector>

namespace xvfb {

bool ReadScreenPixels(std::vector<uint32_t>* pixels, int* width, int* height) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (x11 == nullptr) return false;
    auto open = reinterpret_cast<decltype(&XOpenDisplay)>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<decltype(&XCloseDisplay)>(dlsym(x11, "XCloseDisplay"));
    auto root = reinterpret_cast<decltype(&XDefaultRootWindow)>(dlsym(x11, "XDefaultRootWindow"));
    auto attributes = reinterpret_cast<decltype(&XGetWindowAttributes)>(dlsym(x11, "XGetWindowAttributes"));
    auto image = reinterpret_cast<decltype(&XGetImage)>(dlsym(x11, "XGetImage"));
    if (!open || !close || !root || !attributes || !image) return false;
    Display* d = open(nullptr);
    if (d == nullptr) return false;
    bool read = false;
    XWindowAttributes a{};
    const Window w = root(d);
    if (attributes(d, w, &a) && a.width > 0 && a.height > 0) {
        XImage* shot = image(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
        if (shot != nullptr) {
            // Each pixel as 0x00RRGGBB, whatever the server's masks.
            auto channel = [](unsigned long p, unsigned long mask) -> uint32_t {
                if (mask == 0) return 0;
                int shift = 0;
                while (!(mask & 1)) {
                    mask >>= 1;
                    ++shift;
                }
                const unsigned long v = (p >> shift) & mask;
                return uint32_t(mask == 0xFF ? v : v * 255 / mask);
            };
            pixels->assign(size_t(a.width) * size_t(a.height), 0);
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    const unsigned long p = XGetPixel(shot, x, y);
                    (*pixels)[size_t(y) * size_t(a.width) + size_t(x)] = channel(p, shot->red_mask) << 16 |
                                                                         channel(p, shot->green_mask) << 8 |
                                                                         channel(p, shot->blue_mask);
                }
            *width = a.width;
            *height = a.height;
            XDestroyImage(shot);
            read = true;
        }
    }
    close(d);
    return read;
}

} // namespace xvfb
