// Page headers and footers: the text of a header or footer with its codes
// expanded into the left, centre and right sections of runs, and their
// drawing on a printed page.
//
// Codes: &L, &C and &R start the left, centre and right sections; &P is the
// page number (&P+n and &P-n add or take n), &N the number of pages, &D the
// date, &T the time, &F the workbook's file name, &Z its folder, &A the
// sheet's name; &B, &I, &U, &E, &S, &X and &Y turn bold, italic, underline,
// double underline, strikethrough, superscript and subscript on or off;
// &"face,style" picks a font (a face of "-" keeps the face, the style words
// are Regular, Bold, Italic and Bold Italic); &nn sets the size in points;
// &Krrggbb the colour; && is an ampersand.  An unknown code is dropped.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi.h"

struct HeaderFooterRun {
    std::u16string text; // may hold line breaks
    std::u16string face;
    i32 points;
    u32 bold, italic, underline, strike, script; // script 0 normal, 1 super, 2 sub
    COLORREF colour;
};

struct HeaderFooterSection {
    std::vector<HeaderFooterRun> runs;
};

// The values the codes stand for on one page.
struct HeaderFooterFields {
    i32 page, pages;
    std::u16string date, time, file, folder, sheet;
    std::u16string face; // the text's font at the start
    i32 points;
};

enum : i32 { HeaderSectionLeft = 0, HeaderSectionCentre = 1, HeaderSectionRight = 2 };

// Expands code into the three sections (out[0] left, out[1] centre, out[2]
// right); runs without text are left out.
void ExpandHeaderFooter(const char16_t* code, const HeaderFooterFields& fields, HeaderFooterSection out[3]);
// The text of a section without its fonts (for tests and the status line).
std::u16string HeaderFooterSectionText(const HeaderFooterSection& section);
// Where the sections go: between left and right, a header with its first
// line's top at y (top 1), a footer with its last line's bottom at y
// (top 0).  dpiY sizes the fonts.
struct HeaderFooterPlace {
    i32 left, right;
    i32 y;
    i32 top;
    i32 dpiY;
};
void DrawHeaderFooter(HDC dc, const HeaderFooterSection sections[3], const HeaderFooterPlace& place);
