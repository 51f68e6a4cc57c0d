// Cell painting.
#include "grid/cellpaint.h"
#include "foundation/colour.h"

#include <cmath>

#include "grid/alignment.h"
#include "grid/gdiprims.h"
#include "model/condformat.h"
#include "grid/geometry.h"
#include "grid/mergedcells.h"
#include "grid/celldisplay.h"
#include "model/celldisplay.h"
#include "platform/wcrt.h"

namespace {

constexpr u8 kPatternRows[17][8] = {
    {0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55}, {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},
    {0xee, 0xbb, 0xee, 0xbb, 0xee, 0xbb, 0xee, 0xbb}, {0xff, 0xff, 0x00, 0x00, 0xff, 0xff, 0x00, 0x00},
    {0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc, 0xcc}, {0xcc, 0x66, 0x33, 0x99, 0xcc, 0x66, 0x33, 0x99},
    {0xcc, 0x99, 0x33, 0x66, 0xcc, 0x99, 0x33, 0x66}, {0xcc, 0xcc, 0x33, 0x33, 0xcc, 0xcc, 0x33, 0x33},
    {0xcc, 0x00, 0x33, 0x00, 0xcc, 0x00, 0x33, 0x00}, {0xff, 0xff, 0xff, 0x00, 0xff, 0xff, 0xff, 0x00},
    {0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee, 0xee}, {0xee, 0x77, 0xbb, 0xdd, 0xee, 0x77, 0xbb, 0xdd},
    {0xee, 0xdd, 0xbb, 0x77, 0xee, 0xdd, 0xbb, 0x77}, {0xee, 0xee, 0xee, 0x00, 0xee, 0xee, 0xee, 0x00},
    {0xee, 0x55, 0xbb, 0x55, 0xee, 0x55, 0xbb, 0x55}, {0xee, 0xff, 0xbb, 0xff, 0xee, 0xff, 0xbb, 0xff},
    {0xfe, 0xff, 0xef, 0xff, 0xfe, 0xff, 0xef, 0xff},
};

void FillSolid(HDC dc, i32 left, i32 top, i32 right, i32 bottom, COLORREF c) {
    const COLORREF old = SetDCBrushColor(dc, c);
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, HBRUSH(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, old);
}

// Whether the pixel at position p along the line is set for a style.
bool StyleInk(u32 style, i32 p) {
    switch (style) {
        case BorderDashed: return p % 4 < 3;
        case BorderDotted: return p % 4 < 2;
        case BorderHair: return p % 2 == 0;
        case BorderMediumDashed: return p % 12 < 9;
        case BorderDashDot:
        case BorderMediumDashDot: return p % 18 < 9 || p % 6 < 3;
        case BorderDashDotDot:
        case BorderMediumDashDotDot: return p % 24 < 9 || p % 6 < 3;
        case BorderSlantDashDot: return p % 18 < 10 || p % 6 < 4;
        default: return true;
    }
}

// Lines of a style, counted back from the edge: bit 0 the line just inside
// (y - 1), bit 1 the one before it (y - 2), bit 2 the line on the edge.
u32 StyleLines(u32 style, i32 extraLine) {
    switch (style) {
        case BorderMedium:
        case BorderMediumDashed:
        case BorderMediumDashDot:
        case BorderMediumDashDotDot:
        case BorderSlantDashDot: return 3;
        case BorderThick: return extraLine ? 7 : 3;
        case BorderDouble: return extraLine ? 6 : 2;
        default: return 1;
    }
}

bool Solid(u32 style) {
    return style == BorderThin || style == BorderMedium || style == BorderThick || style == BorderDouble;
}

// One border line along an axis: from line.from to line.to inclusive at
// the fixed coordinate line.edge, horizontal or vertical, in the device
// colour line.colour; pattern tested on the position shifted by shift.
void BorderLine(HDC dc, bool horizontal, const BorderRun& line, i32 shift) {
    const i32 a = line.from, b = line.to, k = line.edge;
    const u32 style = line.style;
    const COLORREF c = line.colour;
    if (Solid(style)) {
        if (horizontal)
            FillSolid(dc, a, k, b + 1, k + 1, c);
        else
            FillSolid(dc, k, a, k + 1, b + 1, c);
        return;
    }
    for (i32 p = a; p <= b; ++p) {
        const i32 q = p - shift;
        if (q < 0 || !StyleInk(style, q)) continue;
        if (horizontal)
            SetPixelV(dc, p, k, c);
        else
            SetPixelV(dc, k, p, c);
    }
}

void DrawBorder(HDC dc, bool horizontal, const BorderRun& run, i32 extraLine, i32 shading) {
    const u32 style = run.style;
    if (style == BorderNone) return;
    COLORREF c = ResolveColourIndex(ActiveBook(), run.colour);
    if (shading) c = ShadeColour(c);
    const u32 lines = StyleLines(style, extraLine);
    BorderRun line{.from = run.from, .to = run.to, .edge = run.edge - 1, .style = style, .colour = c};
    if (lines & 1) BorderLine(dc, horizontal, line, 0);
    line.edge = run.edge - 2;
    if (lines & 2) BorderLine(dc, horizontal, line, style == BorderSlantDashDot ? 2 : 0);
    line.edge = run.edge;
    if (lines & 4) BorderLine(dc, horizontal, line, 0);
}

bool CellEmptyAt(const SheetGrid* g, i32 row, i32 col) {
    i32 index = 0;
    return !FindCellIndex(&g->cells, row, col, &index) || g->cells.data[index]->value.tag == ValEmpty;
}

} // namespace

const u8* FillPatternRows(u32 pattern) { return pattern >= 2 && pattern <= 18 ? kPatternRows[pattern - 2] : nullptr; }

void DrawBottomBorder(HDC dc, const BorderRun& run, i32 extraLine, i32 shading) {
    DrawBorder(dc, true, run, extraLine, shading);
}

void DrawRightBorder(HDC dc, const BorderRun& run, i32 extraLine, i32 shading) {
    DrawBorder(dc, false, run, extraLine, shading);
}

void FillPattern(HDC dc, u32 pattern, const RECT* rect, COLORREF foreground, COLORREF background) {
    if (pattern == 0 || pattern > 18) {
        FillSolid(dc, rect->left, rect->top, rect->right, rect->bottom, background);
        return;
    }
    if (pattern == 1) {
        FillSolid(dc, rect->left, rect->top, rect->right, rect->bottom, foreground);
        return;
    }
    // A 0 bit takes the foreground, a 1 bit the background colour; the
    // pattern is anchored to the screen so neighbouring cells line up.
    static HBRUSH brushes[17];
    HBRUSH& brush = brushes[pattern - 2];
    if (brush == nullptr) {
        u8 words[16] = {}; // rows padded to 16 bits
        for (i32 i = 0; i < 8; ++i) words[2 * i] = kPatternRows[pattern - 2][i];
        HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, words);
        brush = CreatePatternBrush(bitmap);
        DeleteObject(bitmap);
    }
    const COLORREF oldText = SetTextColor(dc, foreground);
    const COLORREF oldBack = SetBkColor(dc, background);
    FillRect(dc, rect, brush);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
}

i32 PaintCell(HDC dc, const RECT* rect, const CellPaintText& cell) {
    const char16_t* text = cell.text;
    const u8* runs = cell.runs;
    const Area* merged = cell.merged;
    const u32 kind = cell.kind;
    const i32 col = cell.col, row = cell.row, cellIndex = cell.cellIndex, paint = cell.paint, shading = cell.shading;
    const CondFormatRule* rule = cell.rule;
    const i32 book = CurrentBook;
    Workbook* b = ActiveBook();
    if (b == nullptr || text == nullptr || text[0] == 0) return 0;
    const i32 sheet = b->activeSheet;
    SheetGrid* g = SheetGridOf(SheetAt(book, sheet));
    if (g == nullptr || cellIndex < 0 || cellIndex >= g->cells.count) return 0;
    const Cell* source = g->cells.data[cellIndex];
    const CellFormat* f = CellFormatAt(b, source->format);
    CellFormat plain{};
    if (f == nullptr) {
        InitCellFormat(&plain);
        f = &plain;
    }

    HFONT font = StyleFontHandle(book, sheet, source->format);
    // A conditional rule's font part: its own font is made for the cell.
    HFONT made = nullptr;
    const CondDiffFormat* d = rule != nullptr && rule->format.fontPresent ? &rule->format : nullptr;
    if (d != nullptr && font != nullptr &&
        (d->strikeoutPresent || d->italicPresent || d->boldPresent || d->underlinePresent)) {
        LOGFONTW lf{};
        if (GetObjectW(font, sizeof lf, &lf) != 0) {
            if (d->strikeoutPresent) lf.lfStrikeOut = d->strikeout != 0;
            if (d->italicPresent) lf.lfItalic = d->italic != 0;
            if (d->boldPresent) lf.lfWeight = d->bold ? 700 : 400;
            if (d->underlinePresent) lf.lfUnderline = d->underline != 0;
            made = CreateFontIndirectW(&lf);
            if (made != nullptr) font = made;
        }
    }
    HGDIOBJ oldFont = font != nullptr ? SelectObject(dc, font) : nullptr;
    const u32 colourIndex = d != nullptr && d->colourPresent ? d->colour : CellDisplayColour(source);
    COLORREF colour = colourIndex == FontColourAuto ? RGB(0, 0, 0) : ResolveColourIndex(b, colourIndex);
    if (shading) colour = ShadeColour(colour);
    const COLORREF oldColour = SetTextColor(dc, colour);
    const int oldMode = SetBkMode(dc, TRANSPARENT);

    // The text box: the source's own cell, its merged area, or the run of
    // centre-across-selection columns.
    RECT box = *rect;
    if (merged != nullptr) {
        box.left -= ColumnSpanPixels(book, sheet, merged->firstColumn, col - 1);
        box.top -= RowSpanPixels(book, sheet, merged->firstRow, row - 1);
        box.right += ColumnSpanPixels(book, sheet, col + 1, merged->lastColumn);
        box.bottom += RowSpanPixels(book, sheet, row + 1, merged->lastRow);
    } else {
        if (source->column < col) {
            box.left -= ColumnSpanPixels(book, sheet, source->column, col - 1);
            box.right = box.left + ColumnWidthPixels(book, sheet, source->column);
        } else if (source->column > col) {
            box.left += ColumnSpanPixels(book, sheet, col, source->column - 1);
            box.right = box.left + ColumnWidthPixels(book, sheet, source->column);
        }
        if (f->horizontalAlign == AlignCentreAcross) {
            for (i32 c = source->column + 1; c <= MaxColumn; ++c) {
                if (!CellEmptyAt(g, source->row, c) || CellMergedArea(g, source->row, c) != nullptr) break;
                const CellFormat* nf = CellFormatAt(b, EffectiveCellFormat(g, source->row, c));
                if (nf == nullptr || nf->horizontalAlign != AlignCentreAcross) break;
                box.right += ColumnWidthPixels(book, sheet, c);
            }
        }
    }

    SaveDC(dc);
    IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
    i32 result = 0;
    u32 align = f->horizontalAlign;
    if (kind == ValString && align != AlignFill && (f->flags & CellFormatWrapText) != 0) {
        // The box less 3 pixels at the right.
        RECT inner{box.left, box.top, box.right - 3, box.bottom};
        DrawWrappedText(dc, text, &inner, rect, align, f->verticalAlign);
    } else {
        const char16_t* shown = text;
        i32 length = i32(wcslen(text));
        SIZE size{};
        const bool rich = RichRunCount(runs) > 0 && f->rotation == 0;
        if (rich)
            MeasureRichText(dc, {.text = shown, .count = length, .book = book, .sheet = sheet, .runs = runs}, &size);
        else
            MeasureTextSpan(dc, nullptr, shown, 0, length, &size);
        const i32 boxWidth = box.right - box.left;
        if ((kind == ValNumber || kind == ValBoolean || kind == ValError) && size.cx > boxWidth - 3) {
            shown = u"#";
            length = 1;
            MeasureTextSpan(dc, nullptr, shown, 0, 1, &size);
            align = AlignFill;
        }
        const i32 tw = size.cx, th = size.cy;
        // The rotated extent W x H of the text and the offsets of its start.
        const u32 rotation = f->rotation;
        i32 w = tw, h = th, xoff = 0, yoff = 0;
        if (rotation >= 1 && rotation <= 90) {
            const double a = rotation * 3.14159265358979323846 / 180.0;
            w = i32(tw * std::cos(a) + th * std::sin(a));
            yoff = i32(tw * std::sin(a));
            h = i32(th * std::cos(a));
        } else if (rotation >= 91 && rotation <= 180) {
            const double a = (rotation - 90) * 3.14159265358979323846 / 180.0;
            w = i32(tw * std::cos(a));
            xoff = i32(th * std::sin(a));
            h = i32(tw * std::sin(a) + th * std::cos(a));
        } else if (rotation > 180) {
            w = 0;
            for (i32 i = 0; i < length; ++i) {
                SIZE one{};
                MeasureTextSpan(dc, nullptr, shown, i, 1, &one);
                if (one.cx > w) w = one.cx;
            }
            h = th * length;
        }
        if (align == AlignGeneral)
            align = rotation == RotationStacked ? AlignCentre
                    : kind == ValNumber         ? AlignRight
                    : kind == ValString         ? AlignLeft
                                                : AlignCentre;
        if (align == AlignDistributed && kind != ValString) align = AlignLeft;
        i32 x;
        switch (align) {
            case AlignCentre:
            case AlignCentreAcross: x = box.left + (xoff - w - box.left + box.right - 1) / 2; break;
            case AlignRight: x = box.right - w - 3; break;
            case AlignDistributed: x = box.left + 1; break;
            default: x = box.left + 3 + xoff; break;
        }
        if (x - xoff < rect->right && x + w > rect->left) {
            if (paint && merged == nullptr && (g->options & GridShowGridlines) != 0 &&
                (g->options & GridShowFormulas) == 0 && col < MaxColumn && align != AlignFill &&
                align != AlignJustify && align != AlignDistributed && x + w >= rect->right && f->fillPattern == 0 &&
                CellMergedArea(g, row, col + 1) == nullptr && (source->column > col || CellEmptyAt(g, row, col + 1))) {
                COLORREF white = shading ? ShadeColour(RGB(255, 255, 255)) : RGB(255, 255, 255);
                FillSolid(dc, rect->right - 1, rect->top, rect->right, rect->bottom - 1, white);
                result = 1;
            }
            i32 y;
            switch (f->verticalAlign) {
                case AlignMiddle: y = box.top + (yoff - h - box.top + box.bottom - 1) / 2; break;
                case AlignBottom: y = box.bottom - h - 1; break;
                default: y = box.top + yoff; break;
            }
            HFONT rotated = nullptr;
            if (rotation >= 1 && rotation <= 180) {
                LOGFONTW lf{};
                HFONT current = HFONT(GetCurrentObject(dc, OBJ_FONT));
                if (current != nullptr && GetObjectW(current, sizeof lf, &lf) != 0) {
                    lf.lfEscapement = lf.lfOrientation = LONG(rotation <= 90 ? rotation * 10 : (450 - rotation) * 10);
                    rotated = CreateFontIndirectW(&lf);
                }
            }
            HGDIOBJ before = rotated != nullptr ? SelectObject(dc, rotated) : nullptr;
            if (rotation == RotationStacked) {
                i32 cy = y;
                for (i32 i = 0; i < length; ++i) {
                    SIZE one{};
                    MeasureTextSpan(dc, nullptr, shown, i, 1, &one);
                    ExtTextOutW(dc, x + (w - one.cx) / 2, cy, 0, nullptr, shown + i, 1, nullptr);
                    cy += one.cy;
                }
            } else if (align == AlignDistributed && w < boxWidth - 1) {
                // Distributed: the characters without their spaces, the free
                // width spread over the gaps from the left.  Latin words keep
                // together; CJK characters stand apart.
                auto cjk = [](char16_t c) { return c >= 0x3000 && c <= 0x9FFF; };
                i32 sum = 0, gaps = 0;
                for (i32 i = 0; i < length; ++i) {
                    if (shown[i] == u' ') continue;
                    SIZE one{};
                    MeasureTextSpan(dc, nullptr, shown, i, 1, &one);
                    sum += one.cx;
                    if (i > 0 && shown[i - 1] != u' ' && !(!cjk(shown[i]) && !cjk(shown[i - 1])))
                        ++gaps;
                    else if (i > 0 && shown[i - 1] == u' ') {
                        i32 k = i - 1;
                        while (k >= 0 && shown[k] == u' ') --k;
                        if (k >= 0) ++gaps;
                    }
                }
                i32 cx = gaps > 0 ? box.left + 1 : box.left + 3;
                i32 free = box.right - box.left - 1 - sum, left = gaps;
                for (i32 i = 0; i < length; ++i) {
                    if (shown[i] == u' ') continue;
                    bool gap = false;
                    if (i > 0) {
                        i32 k = i - 1;
                        while (k >= 0 && shown[k] == u' ') --k;
                        gap = k >= 0 && (k != i - 1 || cjk(shown[i]) || cjk(shown[k]));
                    }
                    if (gap && gaps > 0 && left > 0) {
                        const i32 extra = free / left;
                        cx += extra;
                        free -= extra;
                        --left;
                    }
                    SIZE one{};
                    MeasureTextSpan(dc, nullptr, shown, i, 1, &one);
                    ExtTextOutW(dc, cx, y, 0, nullptr, shown + i, 1, nullptr);
                    cx += one.cx;
                }
            } else if (rich && shown == text) {
                // Each run in its own font and colour, placed by its own height.
                const i32 n = RichRunCount(runs);
                i32 cx = x, first = 0, unused = 0;
                RichRunAt(runs, 0, &first, &unused);
                auto piece = [&](i32 from, i32 to, HFONT pieceFont, COLORREF pieceColour) {
                    if (to > length) to = length;
                    if (to <= from) return;
                    HGDIOBJ old = pieceFont != nullptr ? SelectObject(dc, pieceFont) : nullptr;
                    const COLORREF was = SetTextColor(dc, pieceColour);
                    SIZE ps{};
                    MeasureTextSpan(dc, nullptr, text, from, to - from, &ps);
                    const i32 py = f->verticalAlign == 0   ? y
                                   : f->verticalAlign == 1 ? y + (h - ps.cy) / 2
                                                           : y + h - ps.cy;
                    ExtTextOutW(dc, cx, py, 0, nullptr, text + from, UINT(to - from), nullptr);
                    cx += ps.cx;
                    SetTextColor(dc, was);
                    if (old != nullptr) SelectObject(dc, old);
                };
                piece(0, first, nullptr, colour);
                for (i32 i = 0; i < n; ++i) {
                    i32 s0 = 0, fi = 0, next = length, nf = 0;
                    RichRunAt(runs, i, &s0, &fi);
                    if (i + 1 < n) RichRunAt(runs, i + 1, &next, &nf);
                    const Font* rf = fi >= 0 && fi < b->fonts.count ? b->fonts.data[fi] : nullptr;
                    COLORREF rc = rf == nullptr || rf->colour == FontColourAuto ? RGB(0, 0, 0)
                                                                                  : ResolveColourIndex(b, rf->colour);
                    if (shading) rc = ShadeColour(rc);
                    piece(s0, next, GetSheetFontHandle(book, fi, sheet), rc);
                }
            } else if (align == AlignFill && tw > 0) {
                const i32 copies = (boxWidth - 3) / tw > 1 ? (boxWidth - 3) / tw : 1;
                for (i32 i = 0; i < copies; ++i)
                    ExtTextOutW(dc, x + i * tw, y, 0, nullptr, shown, UINT(length), nullptr);
            } else {
                // A superscript is drawn in the two-thirds font 1 pixel above
                // the line; a subscript ends 1 pixel below the full-size text.
                const i32 fi = i32(f->font);
                const Font* ff = fi >= 0 && fi < b->fonts.count ? b->fonts.data[fi] : nullptr;
                HFONT script =
                    ff != nullptr && ff->script != 0 && rotation == 0 && made == nullptr ? ff->scriptFont : nullptr;
                if (script != nullptr) {
                    HGDIOBJ full = SelectObject(dc, script);
                    SIZE ss{};
                    MeasureTextSpan(dc, nullptr, shown, 0, length, &ss);
                    const i32 sy = ff->script == 1 ? y - 1 : y + th - ss.cy + 1;
                    ExtTextOutW(dc, x, sy, 0, nullptr, shown, UINT(length), nullptr);
                    SelectObject(dc, full);
                } else {
                    ExtTextOutW(dc, x, y, 0, nullptr, shown, UINT(length), nullptr);
                }
            }
            if (before != nullptr) SelectObject(dc, before);
            if (rotated != nullptr) DeleteObject(rotated);
        }
    }
    RestoreDC(dc, -1);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
    if (oldFont != nullptr) SelectObject(dc, oldFont);
    if (made != nullptr) DeleteObject(made);
    return result;
}
