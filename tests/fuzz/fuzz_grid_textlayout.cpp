// The line breakers of object and comment text over any text: the wrapping
// layout that sizes a new comment's box and wraps cell text, the device's
// word-breaking text drawing that paints comments, text boxes and labels,
// and the comment painter itself.  The first byte picks the box width, the
// second the font, the alignment and how the rest becomes text:
//   bits 0-2  the alignment (0-7); bit 3 justified, bits 4-5 the font
//   bit 6     the rest are UTF-16 units as they stand (lone surrogates and
//             all), else each byte is a character of a small table of
//             blanks, line breaks, Latin, CJK, Thai, Arabic, Hebrew,
//             combining marks and characters outside the BMP
//   bit 7     the rest is expanded by its repeats (FuzzExpandRepeats), so
//             that a few bytes stand for a paragraph of hundreds of
//             thousands of characters, with no blank or many line breaks
// Every pass must end, the drawing pass must draw as many lines as the
// measuring pass counted, and no line may be wider than the box unless
// its first character alone is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "drawing/objectpaint.h"
#include "foundation/shellservices.h"
#include "foundation/font.h"
#include "grid/anchoring.h"
#include "grid/gdiprims.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "model/units.h"
#include "model/workbook.h"
#include "platform/gdi.h"
#include "platform/testhooks.h"
#include "platform/window.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

// The characters a byte stands for, in the table form of the input.
std::u16string Character(u8 b) {
    static const char16_t kSome[] = {
        u' ',      u' ',      u' ',      u'\r',     u'\n',     u'\u3000', u'\t',     u'-',      u'\u00AD', u'\u200B',
        u'\u4E2D', u'\u6587', u'\u0E01', u'\u0E31', u'\u0E49', u'\u0627', u'\u0644', u'\u05D0', u'\u0301', u'\uFEFF',
        u'\u0644', u'\u200F', u'\uFFFD', u'&',      u'W',      u'i',      u'.',      u'\u00E9', u'\u1100', u'\u1161',
    };
    if (b < 0x60) return std::u16string(1, char16_t(b < 0x20 ? kSome[b % 30] : b));
    if (b < 0x60 + 30) return std::u16string(1, kSome[b - 0x60]);
    if (b < 0xC0) return std::u16string(1, char16_t(0x4E00 + b * 37));
    if (b < 0xE0) return u"\U0001F600";                                  // a pair
    if (b < 0xF0) return std::u16string(1, char16_t(0xD800 + (b & 15))); // a lone high half
    return std::u16string(1, char16_t(0xDC00 + (b & 15)));               // a lone low half
}

std::u16string TextOf(const uint8_t* data, size_t size, bool units) {
    std::u16string t;
    if (units) {
        for (size_t i = 0; i + 1 < size; i += 2) t += char16_t(data[i] | data[i + 1] << 8);
    } else {
        for (size_t i = 0; i < size; ++i) t += Character(data[i]);
    }
    for (char16_t& c : t)
        if (c == 0) c = u' ';
    return t;
}

HFONT MakeFont(u32 which, Font** font) {
    static const char16_t* const kFaces[] = {u"Tahoma", u"Arial", u"WenQuanYi Micro Hei", u"Times New Roman"};
    static const double kSizes[] = {8, 10, 9, 14};
    *font = NewFont();
    if (*font == nullptr) return nullptr;
    SetFontFaceName(*font, kFaces[which]);
    SetFontSizePoints(*font, kSizes[which]);
    return FontScreenHandle(*font, which == 3 ? 150 : 100);
}

} // namespace

// The font library's configuration, loaded once for the process when a
// fallback face is first looked for, keeps blocks it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workbook* book = [] {
        TestResetWindowSystem(400, 300);
        ReadScreenDpi();
        AppHost h;
        h.MeasureTahomaText = MeasureTahomaText;
        InstallAppHost(h);
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"FuzzText";
        RegisterClassW(&wc);
        MainWindow = CreateWindowExW(0, u"FuzzText", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                     nullptr, nullptr);
        Workbook* b = OpenFuzzBook(0);
        FontArrayAddFace(&b->fonts, {.face = u"Arial", .height = 200});
        Sheet* s = NewSheet();
        SetSheetName(s, u"Sheet1");
        s->zoom = 100;
        s->type = SheetWorksheet;
        s->content = NewSheetGrid();
        SheetArrayAppend(&b->sheets, s);
        return b;
    }();
    if (size < 2 || size > (64u << 10)) return 0;
    const i32 width = 1 + i32(data[0]) * 3;
    const u32 flags = data[1];
    std::u16string text;
    if (flags & 0x80) {
        // A box a few pixels wide makes a line of every character or two,
        // each measured several times: long texts go into wider boxes, so
        // that an input stays within the time limit under the sanitizers.
        const std::string big = FuzzExpandRepeats(data + 2, size - 2, width < 64 ? 32u << 10 : 320u << 10);
        text = TextOf(reinterpret_cast<const uint8_t*>(big.data()), big.size(), flags & 0x40);
    } else {
        text = TextOf(data + 2, size - 2, flags & 0x40);
    }
    const i32 length = i32(text.size());
    HDC dc = GetDC(MainWindow);
    Font* font = nullptr;
    HFONT handle = MakeFont((flags >> 4) & 3, &font);
    HGDIOBJ old = handle != nullptr ? SelectObject(dc, handle) : nullptr;

    // The wrapping layout: measured, then drawn.
    i32 lines = 0, widest = 0;
    const u32 align = flags & 7;
    const i32 height = LayoutTextLines(dc, text.c_str(), length, {.width = width, .align = align}, &lines, &widest);
    if (height < 0 || lines < 0 || lines > length + 1) abort();
    if (widest > width && length > 0) {
        // Only a line of one character that does not fit alone is wider.
        SIZE one{};
        i32 wider = 0;
        for (i32 i = 0; i < length && !wider; ++i) {
            GetTextExtentPoint32W(dc, text.c_str() + i, 1, &one);
            wider = one.cx > width;
        }
        if (!wider) abort();
    }
    const RECT clip{0, 0, 400, 300};
    i32 left = lines;
    LayoutTextLines(
        dc, text.c_str(), length,
        {.width = width, .draw = 1, .align = align, .clip = &clip, .spare = 10, .justify = (flags & 8) != 0}, &left,
        nullptr);
    if (left != 0) abort();
    if (length <= 4096) {
        // The device's word-breaking drawing, measured and drawn, and the
        // comment box painted with it.
        RECT box{0, 0, width, 300};
        DrawTextW(dc, text.c_str(), length, &box, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        box = RECT{0, 0, width, 300};
        DrawTextW(dc, text.c_str(), length, &box,
                  DT_WORDBREAK | (flags & 8 ? 0 : DT_NOPREFIX) | (align == 2 ? DT_CENTER : 0));
        DrawingObject* note = NewDrawingObject();
        note->objectType = ObjComment;
        SetWideString(&note->text, text.c_str());
        const RECT r{4, 4, 4 + width, 296};
        const ObjectPaintContext context{CurrentBook, 0, 100};
        PaintDrawingObjectFor(&context, note, dc, &r);
        FreeDrawingObject(&note);
    }
    if (old != nullptr) SelectObject(dc, old);
    FreeFont(&font);
    ReleaseDC(MainWindow, dc);
    // The comment box's size as a new comment gets it.
    RECT measured{};
    Host.MeasureTahomaText(&measured, text.c_str());
    if (measured.right < 4 || measured.bottom < 4) abort();
    (void)book;
    return 0;
}
