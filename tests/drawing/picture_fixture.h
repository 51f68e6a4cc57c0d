// Helpers of the picture tests: the committed fixtures under
// tests/drawing/data (made by make_pictures.sh), pixels of a bitmap, and a
// workbook of one sheet whose grid has columns of 64 and rows of 20 pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawing/picture.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "model/booklifecycle.h"
#include "model/host.h"
#include "model/undo.h"
#include "model/workbook.h"

inline std::string FixturePath(const char* name) { return std::string(GM_SOURCE_DIR) + "/tests/drawing/data/" + name; }

// The device path of a host path (the file root is "/").
inline std::u16string DevicePath(const std::string& host) {
    std::u16string out;
    for (char c : host) out += c == '/' ? u'\\' : char16_t(u8(c));
    return out;
}

inline std::vector<u8> ReadFixture(const char* name) {
    std::vector<u8> bytes;
    FILE* f = std::fopen(FixturePath(name).c_str(), "rb");
    if (f == nullptr) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(u8(c));
    std::fclose(f);
    return bytes;
}

// A picture of the kind holding the bytes as they stand.
inline Picture* PictureOf(u32 kind, const std::vector<u8>& bytes) {
    Picture* p = NewPicture();
    p->format = kind;
    if (!bytes.empty()) {
        AllocBlock(&p->bytes, u32(bytes.size()));
        std::memcpy(p->bytes, bytes.data(), bytes.size());
    }
    p->size = u32(bytes.size());
    ComputePictureDigest(p);
    return p;
}

// The colour of a bitmap's pixel (0x00BBGGRR, top row 0).
inline COLORREF PixelOf(HBITMAP bitmap, i32 x, i32 y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

inline void BitmapSize(HBITMAP bitmap, i32* w, i32* h) {
    BITMAP bm{};
    GetObjectW(bitmap, sizeof bm, &bm);
    *w = bm.bmWidth;
    *h = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
}

inline bool Near(COLORREF a, COLORREF b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 255) - int((b >> shift) & 255);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// A stored WMF (8-byte prefix, header, records) built record by record.
struct WmfBuilder {
    std::vector<u8> bytes;
    u16 objects;

    explicit WmfBuilder(u16 objectCount) : bytes(26, 0), objects(objectCount) {
        bytes[0] = 8;
        bytes[8] = 1;
        bytes[10] = 9;
        bytes[13] = 3;
        bytes[18] = u8(objectCount);
    }
    // The header's size in words, once every record is in.
    std::vector<u8> Done() {
        const u32 words = u32(bytes.size() - 8) / 2;
        for (int s = 0; s < 4; ++s) bytes[14 + s] = u8(words >> (8 * s));
        return bytes;
    }
    WmfBuilder& Record(u16 function, std::initializer_list<i32> words) {
        const u32 size = 3 + u32(words.size());
        for (int s = 0; s < 32; s += 8) bytes.push_back(u8(size >> s));
        bytes.push_back(u8(function));
        bytes.push_back(u8(function >> 8));
        for (i32 w : words) {
            bytes.push_back(u8(w));
            bytes.push_back(u8(w >> 8));
        }
        return *this;
    }
    // Colours are two words, low first.
    static i32 Lo(COLORREF c) { return i32(c & 0xFFFF); }
    static i32 Hi(COLORREF c) { return i32(c >> 16); }
};

struct PictureBookFixture : ::testing::Test {
    AppHost savedHost;
    void SetUp() override {
        SetEnglishLocaleDefaults();
        savedHost = Host;
        Host.ScrollColumnPos = [](i32, i32, GridPos* pos, i32 dx) {
            const i32 at = pos->index * 64 + pos->fraction * 64 / 1024 + dx;
            pos->index = at / 64;
            pos->fraction = at % 64 * 1024 / 64;
        };
        Host.ScrollRowPos = [](i32, i32, GridPos* pos, i32 dy) {
            const i32 at = pos->index * 20 + pos->fraction * 20 / 256 + dy;
            pos->index = at / 20;
            pos->fraction = at % 20 * 256 / 20;
        };
        ASSERT_TRUE(CreateWorkbook(u"\\p.xlsx", 1));
    }
    void TearDown() override {
        ClearUndoStack();
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        Host = savedHost;
    }
    static Workbook* Book() { return ActiveBook(); }
};
