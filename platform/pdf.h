// A PDF file of page images: each page is one RGB picture placed on a page
// of the paper's size, compressed with deflate.  Enough for printing to a
// file that every viewer opens; nothing else of PDF is written.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

struct PdfPageImage {
    i32 width; // pixels
    i32 height;
    std::vector<u8> deflated; // zlib stream of the rows, RGB, top row first
    double pageWidth;         // points (1/72 inch)
    double pageHeight;
    double x; // where the picture sits, in points from the top left
    double y;
    double drawWidth;
    double drawHeight;
};

// Deflates a 32-bit surface (0x00RRGGBB words, stride bytes a row) into the
// page's image; 0 when memory runs out.
int PdfCompressPage(const u32* pixels, i32 width, i32 height, i32 stride, PdfPageImage* page);
// A file written page by page: begun (null when the file beside the target
// cannot be made), a page added at a time (0 on a write failure), and
// finished (the whole file replaces the target; 0 on failure, the target
// left as it was) or abandoned (nothing is left behind).  A page's image
// may be freed as soon as it is added.
struct PdfFileWriter;
PdfFileWriter* PdfBeginFile(const std::string& hostPath, const char16_t* title);
int PdfAddPage(PdfFileWriter* writer, const PdfPageImage& page);
int PdfFinishFile(PdfFileWriter* writer);
void PdfAbandonFile(PdfFileWriter* writer);
// Writes the pages to a host path, replacing it only once the whole file is
// written; 0 on failure.
int PdfWriteImages(const std::string& hostPath, const char16_t* title, const std::vector<PdfPageImage>& pages);
