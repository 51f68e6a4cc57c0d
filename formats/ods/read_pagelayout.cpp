// A page layout of styles.xml read into a sheet's page setup: the paper
// by its size, orientation, margins with the header's and footer's
// distances, scale or fitting, page order and first page number, centring
// and what is printed.
#include "formats/ods/odsformat.h"
#include "formats/ods/odsread.h"

#include "foundation/pagesetup.h"
#include "platform/wcrt.h"

#include <cmath>

namespace {

// A whole positive count the other formats' 16-bit fields hold, or 0.
u32 PageCount(const char16_t* text) {
    if (text == nullptr) return 0;
    const i32 v = XmlParseInt(text);
    return v > 0 ? u32(v < 32767 ? v : 32767) : 0;
}

// 1 when the blank-separated list holds the word.
i32 ListHas(const char16_t* list, const char16_t* word) {
    const i32 n = i32(wcslen(word));
    for (const char16_t* p = list; *p != 0;) {
        while (*p == u' ') ++p;
        const char16_t* start = p;
        while (*p != 0 && *p != u' ') ++p;
        if (p - start == n && wcsncmp(start, word, size_t(n)) == 0) return 1;
    }
    return 0;
}

void ApplyScale(const char16_t* const* f, SheetPageSetup* s) {
    if (f[OdsScaleTo] != nullptr) {
        i32 n = i32(wcslen(f[OdsScaleTo]));
        if (n > 1 && f[OdsScaleTo][n - 1] == u'%') {
            StrBuf number = {};
            StrBufAppendN(&number, f[OdsScaleTo], n - 1);
            double v = XmlParseNumber(StrBufCStr(&number));
            StrBufClear(&number, 1);
            if (v >= 10 && v <= 400) s->scale = u32(v);
        }
    }
    const u32 across = PageCount(f[OdsScaleToX]);
    const u32 down = PageCount(f[OdsScaleToY]);
    const u32 pages = PageCount(f[OdsScaleToPages]);
    if (across > 0 || down > 0) {
        s->fitToPages = 1;
        s->fitWidth = across;
        s->fitHeight = down;
    } else if (pages > 0) {
        // A count of pages in all: one page across, that many down keeps
        // within it.
        s->fitToPages = 1;
        s->fitWidth = 1;
        s->fitHeight = pages;
    }
}

// The sheet's margin is the page's, the header's least height and its
// spacing; the header's distance is the page's margin.
void ApplyMargin(const char16_t* page, const char16_t* height, const char16_t* spacing, double* margin,
                 double* headerDistance) {
    if (page == nullptr) return;
    const double edge = OdsParseLength(page);
    *margin = edge;
    if (height == nullptr && spacing == nullptr) return;
    *headerDistance = edge;
    *margin = edge + OdsParseLength(height) + OdsParseLength(spacing);
}

} // namespace

u32 OdsPaperForSize(double width, double height) {
    const double tolerance = 1440.0 / 25.4; // a millimetre in twips
    const double w = width * 1440.0, h = height * 1440.0;
    u32 best = 0;
    double bestDistance = 0;
    for (const PaperSize& paper : PaperSizes) {
        for (i32 turn = 0; turn < 2; ++turn) {
            const double pw = turn ? paper.height : paper.width;
            const double ph = turn ? paper.width : paper.height;
            const double dw = std::fabs(pw - w), dh = std::fabs(ph - h);
            if (dw > tolerance || dh > tolerance) continue;
            if (best == 0 || dw + dh < bestDistance) {
                best = paper.code;
                bestDistance = dw + dh;
            }
        }
    }
    return best;
}

void OdsApplyPageLayout(const OdsPageLayout* p, SheetPageSetup* s) {
    const char16_t* const* f = p->fields;
    const double width = OdsParseLength(f[OdsPageWidth]);
    const double height = OdsParseLength(f[OdsPageHeight]);
    if (width > 0 && height > 0) {
        // A size no known paper has leaves the paper as it was.
        const u32 code = OdsPaperForSize(width, height);
        if (code != 0) s->paper = code;
        if (f[OdsPrintOrientation] == nullptr) s->landscape = width > height ? 1 : 0;
    }
    if (f[OdsPrintOrientation] != nullptr) {
        if (wcscmp(f[OdsPrintOrientation], u"landscape") == 0) s->landscape = 1;
        if (wcscmp(f[OdsPrintOrientation], u"portrait") == 0) s->landscape = 0;
    }
    ApplyScale(f, s);
    if (f[OdsFirstPageNumber] != nullptr && wcscmp(f[OdsFirstPageNumber], u"continue") != 0) {
        s->useFirstPageNumber = 1;
        s->firstPageNumber = u32(XmlParseInt(f[OdsFirstPageNumber]));
    }
    ApplyMargin(f[OdsMarginTop], f[OdsHeaderMinHeight], f[OdsHeaderSpacing], &s->topMargin, &s->headerMargin);
    ApplyMargin(f[OdsMarginBottom], f[OdsFooterMinHeight], f[OdsFooterSpacing], &s->bottomMargin, &s->footerMargin);
    if (f[OdsMarginLeft] != nullptr) s->leftMargin = OdsParseLength(f[OdsMarginLeft]);
    if (f[OdsMarginRight] != nullptr) s->rightMargin = OdsParseLength(f[OdsMarginRight]);
    if (f[OdsPrintPageOrder] != nullptr) {
        if (wcscmp(f[OdsPrintPageOrder], u"ltr") == 0) s->pageOrder = 0;
        if (wcscmp(f[OdsPrintPageOrder], u"ttb") == 0) s->pageOrder = 1;
    }
    if (const char16_t* c = f[OdsTableCentering]; c != nullptr) {
        const i32 both = wcscmp(c, u"both") == 0;
        s->centreHorizontally = both || wcscmp(c, u"horizontal") == 0 ? 1 : 0;
        s->centreVertically = both || wcscmp(c, u"vertical") == 0 ? 1 : 0;
    }
    if (const char16_t* list = f[OdsPrint]; list != nullptr) {
        s->printHeadings = ListHas(list, u"headers") ? 1 : 0;
        s->printGridlines = ListHas(list, u"grid") ? 1 : 0;
        s->comments = ListHas(list, u"annotations") ? 1 : 0;
    }
}
