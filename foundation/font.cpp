// Font records, their interning and their cached GDI fonts.
#include "foundation/font.h"

#include "foundation/memory.h"
#include "foundation/muldiv.h"
#include "foundation/shellservices.h"
#include "platform/wcrt.h"
#include "platform/window.h"

// Manages font records from creation to release, finds or adds them in a workbook's font list, and
// makes GDI fonts from them on demand. FontArrayAddFace builds a temporary record and passes it to
// FontArrayIntern, which compares with FontsEqual and stores a copy of its own. The two handle
// functions turn a record into GDI fonts through FillLogFont and keep the result in the record,
// which deletes it later.
Font* NewFont() {
    Font* f = nullptr;
    AllocZeroed(&f, sizeof(Font));
    return f;
}

void FreeFont(Font** slot) {
    if (*slot == nullptr) return;
    ClearFont(*slot);
    FreeBlock(slot);
}

// The GDI fonts a cleared record drops are deleted here: the record is the
// only holder of its cached fonts.
static void DropCachedFonts(Font* f) {
    if (f->screenFont != nullptr) DeleteObject(f->screenFont);
    if (f->scriptFont != nullptr) DeleteObject(f->scriptFont);
    if (f->resolutionFont != nullptr) DeleteObject(f->resolutionFont);
    // Zoom 0 marks the cache as empty, so the next FontScreenHandle call builds new fonts.
    f->cachedZoom = 0;
    f->screenFont = nullptr;
    f->scriptFont = nullptr;
    f->resolutionFont = nullptr;
}

void ClearFont(Font* f) {
    if (f == nullptr) return;
    // The GDI fonts and the face name must go before the record is zeroed, as their handles and
    // pointer would be lost with it.
    DropCachedFonts(f);
    FreeBlock(&f->faceName);
    *f = Font{};
}

// dst should be new or cleared, because overwriting it releases neither its face name nor its GDI
// fonts.
void CopyFont(Font* dst, const Font* src) {
    if (src == nullptr) return;
    *dst = *src;
    // After the struct copy dst points at src's name. Dropping that pointer before making a
    // separate text keeps two records from owning one block.
    dst->faceName = nullptr;
    SetWideString(&dst->faceName, src->faceName);
    // The copied handles belong to src; keeping them would have both records delete the same GDI
    // fonts.
    dst->cachedZoom = 0;
    dst->screenFont = nullptr;
    dst->scriptFont = nullptr;
    dst->resolutionFont = nullptr;
}

i32 FontsEqual(const Font* a, const Font* b) {
    if (a->height != b->height || a->style != b->style || a->colour != b->colour || a->weight != b->weight ||
        a->script != b->script || a->underline != b->underline || a->pitchAndFamily != b->pitchAndFamily ||
        a->charSet != b->charSet)
        return 0;
    // A missing face name equals an empty one, and letter case does not count.
    const char16_t* x = a->faceName != nullptr ? a->faceName : u"";
    const char16_t* y = b->faceName != nullptr ? b->faceName : u"";
    return _wcsicmp(x, y) == 0;
}

void SetFontFaceName(Font* f, const char16_t* face) {
    FreeBlock(&f->faceName);
    SetWideString(&f->faceName, face);
}

// The setters leave the cache alone, so attributes should be set before a handle is asked for: a
// font already cached at that zoom is returned unchanged.
void SetFontHeight(Font* f, i32 twips) { f->height = twips; }
// Rounds to the nearest twip: 10.5 points become 210.
void SetFontSizePoints(Font* f, double points) { f->height = i32(points * 20 + 0.5); }
void SetFontColour(Font* f, u32 colour) { f->colour = colour; }
void SetFontBold(Font* f, i32 on) { f->weight = on ? 700 : 400; }
// Weights between normal and bold, such as 600, also count as bold.
i32 IsFontBold(const Font* f) { return f->weight > 400; }

void SetFontItalic(Font* f, i32 on) {
    if (on)
        f->style |= FontStyleItalic;
    else
        f->style &= ~FontStyleItalic;
}

i32 IsFontItalic(const Font* f) { return (f->style & FontStyleItalic) != 0; }

void SetFontStrikeout(Font* f, i32 on) {
    if (on)
        f->style |= FontStyleStrikeout;
    else
        f->style &= ~FontStyleStrikeout;
}

i32 IsFontStrikeout(const Font* f) { return (f->style & FontStyleStrikeout) != 0; }
void SetFontUnderline(Font* f, u32 kind) { f->underline = kind; }
u32 GetFontUnderline(const Font* f) { return f->underline; }
i32 IsFontUnderlined(const Font* f) { return f->underline != 0; }
i32 IsFontSuperscript(const Font* f) { return f->script == 1; }
i32 IsFontSubscript(const Font* f) { return f->script == 2; }

i32 FontArrayIntern(FontArray* fonts, const Font* f) {
    for (i32 i = 0; i < fonts->count; ++i)
        if (FontsEqual(fonts->data[i], f)) return i;
    Font* copy = NewFont();
    if (copy == nullptr) return -1;
    CopyFont(copy, f);
    if (!FontArrayAppend(fonts, copy)) {
        // The list did not take the copy, so it is still owned here.
        FreeFont(&copy);
        return -1;
    }
    return fonts->count - 1;
}

int FirstEnumeratedFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
    *reinterpret_cast<LOGFONTW*>(data) = *font;
    // EnumFontsW returns the callback's last value, so this 0 is what FontArrayAddFace tests for.
    return 0;
}

i32 FontArrayAddFace(FontArray* fonts, const FontLook& look) {
    const char16_t* face = look.face;
    Font f{};
    f.height = look.height;
    f.colour = look.colour;
    f.script = look.script;
    f.underline = look.underline;
    f.weight = look.bold ? FW_BOLD : FW_NORMAL;
    if (look.strikeout) f.style |= FontStyleStrikeout;
    if (look.italic) f.style |= FontStyleItalic;
    if (fonts->count > 0) {
        f.pitchAndFamily = fonts->data[0]->pitchAndFamily;
        f.charSet = fonts->data[0]->charSet;
    }
    if (face != nullptr && face[0] != 0) {
        HDC dc = GetDC(MainWindow);
        if (dc != nullptr) {
            LOGFONTW found{};
            found.lfFaceName[0] = 0;
            // The name is checked as well as the result, so that a 0 without a delivered font
            // leaves the values of entry 0 in place.
            if (EnumFontsW(dc, face, FirstEnumeratedFont, reinterpret_cast<LPARAM>(&found)) == 0 &&
                found.lfFaceName[0] != 0) {
                f.pitchAndFamily = found.lfPitchAndFamily;
                f.charSet = found.lfCharSet;
            }
            ReleaseDC(MainWindow, dc);
        }
    }
    SetWideString(&f.faceName, face);
    i32 index = FontArrayIntern(fonts, &f);
    // FontArrayIntern stores a copy at most, so the temporary record's name is released here in
    // either case.
    FreeBlock(&f.faceName);
    return index;
}

static i32 ScreenDpiY() {
    HDC dc = GetDC(MainWindow);
    if (dc == nullptr) return 96;
    i32 dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(MainWindow, dc);
    return dpi > 0 ? dpi : 96;
}

static void FillLogFont(const Font* f, i32 height, LOGFONTW* lf) {
    *lf = LOGFONTW{};
    lf->lfHeight = height;
    lf->lfWeight = f->weight;
    lf->lfItalic = IsFontItalic(f) ? 1 : 0;
    lf->lfUnderline = IsFontUnderlined(f) ? 1 : 0;
    lf->lfStrikeOut = IsFontStrikeout(f) ? 1 : 0;
    lf->lfCharSet = BYTE(f->charSet);
    lf->lfPitchAndFamily = BYTE(f->pitchAndFamily);
    // Copies at most 31 units; a longer face name is cut, and the next line makes sure of the
    // terminator.
    if (f->faceName != nullptr) wcsncpy(lf->lfFaceName, f->faceName, LF_FACESIZE - 1);
    lf->lfFaceName[LF_FACESIZE - 1] = 0;
}

HFONT FontScreenHandle(Font* f, i32 zoom) {
    // The handle stays the record's property and is deleted when another zoom is asked for, so
    // callers must not keep it. The zoom must not be 0, which would match an empty cache and
    // return null.
    if (f->cachedZoom == zoom) return f->screenFont;
    if (f->screenFont != nullptr) DeleteObject(f->screenFont);
    if (f->scriptFont != nullptr) DeleteObject(f->scriptFont);
    f->screenFont = nullptr;
    f->scriptFont = nullptr;
    LOGFONTW lf;
    // A negative height asks GDI for character height rather than cell height. With 1440 twips to
    // the inch, 200 twips at 150 percent are 300, which at 96 dpi gives -20.
    FillLogFont(f, -MulDivRound(MulDivRound(f->height, zoom, 100), ScreenDpiY(), 1440), &lf);
    f->screenFont = CreateFontIndirectW(&lf);
    if (f->script != 0) {
        lf.lfHeight = TwoThirdsOf(lf.lfHeight);
        f->scriptFont = CreateFontIndirectW(&lf);
    }
    f->cachedZoom = zoom;
    return f->screenFont;
}

HFONT FontHandleAtDpi(Font* f, i32 dpi) {
    // The dpi counts only while no font is cached; later calls get the same font whatever they
    // pass, until ClearFont drops it.
    if (f->resolutionFont != nullptr) return f->resolutionFont;
    LOGFONTW lf;
    FillLogFont(f, -MulDivRound(f->height, dpi, 1440), &lf);
    f->resolutionFont = CreateFontIndirectW(&lf);
    return f->resolutionFont;
}
