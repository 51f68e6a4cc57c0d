// The page layout of a sheet as styles.xml holds it, and what of a page
// setup it has no place for.
//
// The page's top margin is the header's distance from the edge; the
// header's least height fills the rest of the sheet's top margin, so that
// the body begins where the page setup says (the same below, with the
// footer).
#include "formats/ods/odsformat.h"
#include "formats/ods/odswrite.h"

#include "foundation/pagesetup.h"

namespace {

// A side of a known paper in millimetres.
double PaperSideMillimetres(i32 twips) { return PaperSidePoints(twips) * 25.4 / 72.0; }

// The page margin above (or below) the header (footer) and the header's
// least height: the sheet's margin split at the header's distance.
void SplitMargin(double margin, double headerDistance, double* page, double* height) {
    if (headerDistance >= 0 && headerDistance <= margin) {
        *page = headerDistance;
        *height = margin - headerDistance;
    } else {
        *page = margin;
        *height = 0;
    }
}

void WriteHeaderFooterStyle(ZipWriter* z, const char* element, const char* spacing, double height) {
    PartWriteAscii(z, "<style:");
    PartWriteAscii(z, element);
    PartWriteAscii(z, "><style:header-footer-properties");
    PartWriteAttrNumberUnit(z, "fo:min-height", height, "in");
    PartWriteAttr(z, "fo:margin-left", "0in");
    PartWriteAttr(z, "fo:margin-right", "0in");
    PartWriteAttr(z, spacing, "0in");
    PartWriteAscii(z, "/></style:");
    PartWriteAscii(z, element);
    PartWriteAscii(z, ">");
}

} // namespace

void OdsWritePageLayout(ZipWriter* z, const SheetPageSetup* p) {
    double top = 0, headerHeight = 0, bottom = 0, footerHeight = 0;
    SplitMargin(p->topMargin, p->headerMargin, &top, &headerHeight);
    SplitMargin(p->bottomMargin, p->footerMargin, &bottom, &footerHeight);
    PartWriteAscii(z, "<style:page-layout-properties");
    const i32 paper = FindPaperSize(p->paper);
    if (paper >= 0) {
        double shortSide = PaperSideMillimetres(PaperSizes[paper].width);
        double longSide = PaperSideMillimetres(PaperSizes[paper].height);
        if (shortSide > longSide) std::swap(shortSide, longSide);
        PartWriteAttrNumberUnit(z, "fo:page-width", p->landscape ? longSide : shortSide, "mm");
        PartWriteAttrNumberUnit(z, "fo:page-height", p->landscape ? shortSide : longSide, "mm");
    }
    PartWriteAttrNumberUnit(z, "fo:margin-top", top, "in");
    PartWriteAttrNumberUnit(z, "fo:margin-bottom", bottom, "in");
    PartWriteAttrNumberUnit(z, "fo:margin-left", p->leftMargin, "in");
    PartWriteAttrNumberUnit(z, "fo:margin-right", p->rightMargin, "in");
    PartWriteAttr(z, "style:print-orientation", p->landscape ? "landscape" : "portrait");
    PartWriteAttr(z, "style:print-page-order", p->pageOrder ? "ttb" : "ltr");
    if (p->useFirstPageNumber)
        PartWriteAttrInt(z, "style:first-page-number", i32(p->firstPageNumber));
    else
        PartWriteAttr(z, "style:first-page-number", "continue");
    // Fitting is the pages across and down; a count of 0 (as many as the
    // sheet needs) is left unsaid.
    if (p->fitToPages && (p->fitWidth > 0 || p->fitHeight > 0)) {
        if (p->fitWidth > 0) PartWriteAttrInt(z, "style:scale-to-X", i32(p->fitWidth));
        if (p->fitHeight > 0) PartWriteAttrInt(z, "style:scale-to-Y", i32(p->fitHeight));
    } else {
        PartWriteAttrNumberUnit(z, "style:scale-to", p->scale != 0 ? p->scale : 100, "%");
    }
    static const char* const kCentring[] = {"none", "horizontal", "vertical", "both"};
    PartWriteAttr(z, "style:table-centering",
                  kCentring[(p->centreHorizontally ? 1 : 0) | (p->centreVertically ? 2 : 0)]);
    PartWriteAscii(z, " style:print=\"");
    if (p->printHeadings) PartWriteAscii(z, "headers ");
    if (p->printGridlines) PartWriteAscii(z, "grid ");
    if (p->comments != 0) PartWriteAscii(z, "annotations ");
    PartWriteAscii(z, "objects charts drawings\"/>");
    WriteHeaderFooterStyle(z, "header-style", "fo:margin-bottom", headerHeight);
    WriteHeaderFooterStyle(z, "footer-style", "fo:margin-top", footerHeight);
}

i32 OdsPageSetupNotHeld(const SheetPageSetup* p) {
    if (p == nullptr) return 0;
    SheetPageSetup plain{};
    SetPageSetupDefaults(&plain);
    // A paper without a known size, or one whose size reads back as
    // another paper's code.
    i32 lost = 0;
    if (p->paper != plain.paper) {
        const i32 row = FindPaperSize(p->paper);
        lost = row < 0 || OdsPaperForSize(PaperSizes[row].width / 1440.0, PaperSizes[row].height / 1440.0) != p->paper;
    }
    // Fitting keeps no scale, and needs a count of pages.
    if (p->fitToPages && (p->scale != plain.scale || (p->fitWidth == 0 && p->fitHeight == 0))) lost = 1;
    // A header or footer farther from the edge than the body.
    if (p->headerMargin > p->topMargin || p->footerMargin > p->bottomMargin) lost = 1;
    // Comments print at the end only; black and white, draft and how
    // errors print have no place.
    if (p->comments > 1 || p->blackAndWhite != plain.blackAndWhite || p->draft != plain.draft ||
        p->cellErrors != plain.cellErrors)
        lost = 1;
    ClearSheetPageSetup(&plain);
    return lost;
}
