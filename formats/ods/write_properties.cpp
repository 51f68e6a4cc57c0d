// The formatting properties the style writers of an OpenDocument save
// share: a colour and a border line as attributes, the text properties of
// a font, and the cell and paragraph properties of a cell format (the cell
// styles of content.xml and the conditional styles write them alike).
#include "formats/ods/odswrite.h"

#include "formats/ods/odsformat.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

void OdsWriteRgbAttr(OdsWrite* w, const char* name, COLORREF colour) {
    PartWriteAscii(&w->zip, " ");
    PartWriteAscii(&w->zip, name);
    PartWriteAscii(&w->zip, "=\"#");
    PartWriteRgbHex(&w->zip, colour);
    PartWriteAscii(&w->zip, "\"");
}

void OdsWriteColourAttr(OdsWrite* w, const char* name, u32 colourIndex) {
    // The window's own colours above the palette: its background is white,
    // any other (its text) black.
    const COLORREF system = colourIndex == PaletteWindowBackground ? RGB(255, 255, 255) : RGB(0, 0, 0);
    OdsWriteRgbAttr(w, name, colourIndex < PaletteSize ? w->wb->palette[colourIndex] : system);
}

void OdsWriteBorderAttr(OdsWrite* w, const char* name, u32 style, u32 colour) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, " fo:");
    PartWriteAscii(z, name);
    PartWriteAscii(z, "=\"");
    if (style == BorderNone) {
        PartWriteAscii(z, "none\"");
        return;
    }
    switch (style) {
        case BorderThin:
        case BorderDashed:
        case BorderDotted:
        case BorderHair:
        case BorderDashDot:
        case BorderDashDotDot: PartWriteAscii(z, "thin"); break;
        case BorderMedium:
        case BorderMediumDashed:
        case BorderMediumDashDot:
        case BorderMediumDashDotDot:
        case BorderSlantDashDot: PartWriteAscii(z, "2pt"); break;
        case BorderThick: PartWriteAscii(z, "thick"); break;
        case BorderDouble: PartWriteAscii(z, "1pt double"); break;
        default: break;
    }
    PartWriteAscii(z, style == BorderDouble ? " #" : " solid #");
    PartWriteRgbHex(z, colour < PaletteSize ? w->wb->palette[colour] : w->wb->palette[0]);
    PartWriteAscii(z, "\"");
}

void OdsWriteTextProperties(OdsWrite* w, i32 fontIndex) {
    ZipWriter* z = &w->zip;
    const Font* f = fontIndex >= 0 && fontIndex < w->wb->fonts.count ? w->wb->fonts.data[fontIndex] : nullptr;
    if (f == nullptr) return;
    PartWriteAscii(z, "<style:text-properties");
    if (f->colour != FontColourAuto) OdsWriteColourAttr(w, "fo:color", f->colour);
    if (IsFontStrikeout(f))
        PartWriteAttr(z, "style:text-line-through-style", "solid");
    else
        PartWriteAscii(z, " style:text-line-through-type=\"none\" style:text-line-through-style=\"none\" "
                          "style:text-line-through-width=\"auto\" style:text-line-through-color=\"font-color\"");
    double points = f->height * 0.05;
    PartWriteAttrNumberUnit(z, "fo:font-size", points, "pt");
    PartWriteAttrNumberUnit(z, "style:font-size-asian", points, "pt");
    PartWriteAttrNumberUnit(z, "style:font-size-complex", points, "pt");
    const char* italic = IsFontItalic(f) ? "italic" : "normal";
    PartWriteAttr(z, "fo:font-style", italic);
    PartWriteAttr(z, "style:font-style-asian", italic);
    PartWriteAttr(z, "style:font-style-complex", italic);
    if (f->underline != 0)
        PartWriteAscii(z, " style:text-underline-type=\"single\" style:text-underline-style=\"solid\"");
    else
        PartWriteAscii(z, " style:text-underline-type=\"none\" style:text-underline-style=\"none\" "
                          "style:text-underline-width=\"auto\"");
    const char* weight = f->weight > 400 ? "bold" : "normal";
    PartWriteAttr(z, "fo:font-weight", weight);
    PartWriteAttr(z, "style:font-weight-asian", weight);
    PartWriteAttr(z, "style:font-weight-complex", weight);
    const char16_t* face = f->faceName != nullptr ? f->faceName : u"Arial";
    for (const char* name : {"style:font-name", "style:font-name-asian", "style:font-name-complex", "fo:font-family",
                             "style:font-family-asian", "style:font-family-complex"})
        PartWriteAttrText(z, name, face);
    PartWriteAscii(z, "/>");
}

const char* OdsCellProtectText(const CellFormat* f) {
    const bool locked = IsCellFormatLocked(f), hidden = IsCellFormatFormulaHidden(f);
    if (locked && !hidden) return nullptr;
    return locked ? "protected formula-hidden" : hidden ? "formula-hidden" : "none";
}

i32 OdsCellFormatNeedsProperties(const CellFormat* f) {
    return f->verticalAlign != 2 || IsCellFormatWrapText(f) || OdsCellProtectText(f) != nullptr ||
           (f->fillPattern != 0 && f->patternColour != PaletteWindowText) || f->topStyle != 0 || f->bottomStyle != 0 ||
           f->leftStyle != 0 || f->rightStyle != 0 || f->rotation != 0 || f->horizontalAlign != 0 || f->font != 0;
}

void OdsWriteCellFormatProperties(OdsWrite* w, const CellFormat* f) {
    ZipWriter* z = &w->zip;
    const i32 cell = f->verticalAlign != 2 || IsCellFormatWrapText(f) || OdsCellProtectText(f) != nullptr ||
                     (f->fillPattern != 0 && f->patternColour != PaletteWindowText) || f->topStyle != 0 ||
                     f->bottomStyle != 0 || f->leftStyle != 0 || f->rightStyle != 0 || f->rotation != 0;
    if (cell) {
        PartWriteAscii(z, "<style:table-cell-properties");
        if (f->topStyle == f->bottomStyle && f->topStyle == f->leftStyle && f->topStyle == f->rightStyle &&
            f->topColour == f->bottomColour && f->topColour == f->leftColour && f->topColour == f->rightColour) {
            if (f->topStyle != 0) OdsWriteBorderAttr(w, "border", f->topStyle, f->topColour);
        } else {
            OdsWriteBorderAttr(w, "border-bottom", f->bottomStyle, f->bottomColour);
            OdsWriteBorderAttr(w, "border-left", f->leftStyle, f->leftColour);
            OdsWriteBorderAttr(w, "border-right", f->rightStyle, f->rightColour);
            OdsWriteBorderAttr(w, "border-top", f->topStyle, f->topColour);
        }
        if (f->fillPattern == 1) OdsWriteColourAttr(w, "fo:background-color", f->patternColour);
        if (f->verticalAlign != 2)
            PartWriteAttr(z, "style:vertical-align",
                          f->verticalAlign == 0   ? "top"
                          : f->verticalAlign == 1 ? "middle"
                                                  : "");
        if (IsCellFormatWrapText(f)) PartWriteAttr(z, "fo:wrap-option", "wrap");
        if (const char* protect = OdsCellProtectText(f)) PartWriteAttr(z, "style:cell-protect", protect);
        if (f->rotation != 0 && f->rotation <= 180)
            PartWriteAttrInt(z, "style:rotation-angle", OdsAngleOfRotation(f->rotation));
        PartWriteAscii(z, "/>");
    }
    if (f->horizontalAlign != 0) {
        static const char* const kAligns[] = {"", "start", "center", "end", "", "justify", "", ""};
        PartWriteAscii(z, "<style:paragraph-properties");
        PartWriteAttr(z, "fo:text-align", kAligns[f->horizontalAlign & 7]);
        PartWriteAscii(z, "/>");
    }
    if (f->font != 0) OdsWriteTextProperties(w, i32(f->font));
}

void OdsBeginCellStyle(OdsWrite* w, const char* prefix, i32 number, const CellFormat* f) {
    ZipWriter* z = &w->zip;
    PartWriteAscii(z, "<style:style style:name=\"");
    PartWriteAscii(z, prefix);
    PartWriteInt(z, number);
    PartWriteAscii(z, "\" style:family=\"table-cell\" style:parent-style-name=\"Default\"");
    if (f->numberFormat != 0) {
        PartWriteAscii(z, " style:data-style-name=\"N");
        PartWriteInt(z, i32(f->numberFormat));
        PartWriteAscii(z, "\"");
    }
}
