// The PDF of page images.  Objects: 1 the catalogue, 2 the page tree, 3 the
// document information, then for each page its page object, its content
// stream (which places the picture) and the picture itself.
#include "platform/pdf.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <zlib.h>

#include "platform/utf8.h"

namespace {

// Streams a PDF to disk page by page and gives it its final name only when complete. PdfBeginFile
// opens the temporary file, PdfAddPage appends three objects a page, and PdfFinishFile adds the
// page tree, cross-reference table and trailer. The writer passed between them records each
// object's byte offset and a flag that stays false after the first failed write. Finishing or
// abandoning frees the writer, so it must not be used afterwards. PdfCompressPage prepares a
// picture beforehand and needs no writer.
std::string Number(double v) {
    char buf[32];
    snprintf(buf, sizeof(buf), "%.2f", v);
    return buf;
}

// A PDF text string: UTF-16BE with its byte-order mark, in hex.
std::string TextString(const char16_t* s) {
    std::string out = "<FEFF";
    char buf[8];
    // "Hi" becomes <FEFF00480069>; a null title gives just the mark. A surrogate pair goes out as
    // its two units, which is what UTF-16 wants.
    for (; s != nullptr && *s != 0; s++) {
        snprintf(buf, sizeof(buf), "%04X", unsigned(*s));
        out += buf;
    }
    return out + ">";
}

} // namespace

int PdfCompressPage(const u32* pixels, i32 width, i32 height, i32 stride, PdfPageImage* page) {
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;
    std::vector<u8> rgb;
    // A failed allocation throws; it is turned into the 0 that callers test for.
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (...) {
        return 0;
    }
    for (i32 y = 0; y < height; y++) {
        // stride counts bytes, so the row is found through a byte pointer. The output rows have no
        // padding.
        const u32* row = reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(pixels) + size_t(y) * size_t(stride));
        u8* out = rgb.data() + size_t(y) * size_t(width) * 3;
        for (i32 x = 0; x < width; x++) {
            u32 p = row[x];
            // The word 0x00112233 goes out as the bytes 11 22 33.
            out[3 * x] = u8(p >> 16);
            out[3 * x + 1] = u8(p >> 8);
            out[3 * x + 2] = u8(p);
        }
    }
    // The worst-case size. compress2 takes it as the room available and replaces it with the
    // length used, to which the vector is then cut.
    uLongf size = compressBound(uLong(rgb.size()));
    try {
        page->deflated.resize(size);
    } catch (...) {
        return 0;
    }
    if (compress2(page->deflated.data(), &size, rgb.data(), uLong(rgb.size()), 6) != Z_OK) return 0;
    page->deflated.resize(size);
    page->width = width;
    page->height = height;
    return 1;
}

// The file being written: each part goes to the ".part" file beside the
// target as it comes, so no page stays in memory once it is written.
struct PdfFileWriter {
    std::string target, temp;
    FILE* file = nullptr;
    // Bytes put so far, which is also the file position of the next one; the offsets are taken
    // from it.
    size_t written = 0;
    std::vector<size_t> offsets; // by object number
    int pages = 0;
    bool ok = true;

    void Put(const std::string& text) { Put(text.data(), text.size()); }
    void Put(const char* bytes, size_t n) {
        if (ok && n > 0 && fwrite(bytes, 1, n, file) != n) ok = false;
        written += n;
    }
    // Notes the position before the object's header, where the cross-reference entry must point.
    // Objects come out of order: 3 is written before 2, whose slot stays 0 until PdfFinishFile.
    void Begin(int object) {
        if (offsets.size() <= size_t(object)) offsets.resize(size_t(object) + 1, 0);
        offsets[size_t(object)] = written;
        Put(std::to_string(object) + " 0 obj\n");
    }
    void End() { Put("endobj\n"); }
};

PdfFileWriter* PdfBeginFile(const std::string& hostPath, const char16_t* title) {
    auto* w = new PdfFileWriter;
    w->target = hostPath;
    // In the same directory as the target, so that a rename can replace it in one step.
    w->temp = hostPath + ".part";
    w->file = fopen(w->temp.c_str(), "wb");
    if (w->file == nullptr) {
        delete w;
        return nullptr;
    }
    // The bytes above 127 in the second line mark the file as binary for programs that inspect its
    // start.
    w->Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    w->Begin(1);
    w->Put("<< /Type /Catalog /Pages 2 0 R >>\n");
    w->End();
    w->Begin(3);
    w->Put("<< /Producer (Gridmoor) /Title " + TextString(title) + " >>\n");
    w->End();
    return w;
}

// When this returns 0 the writer still belongs to the caller, who has to abandon or finish it.
int PdfAddPage(PdfFileWriter* w, const PdfPageImage& p) {
    if (w == nullptr || !w->ok) return 0;
    // Numbers 1 to 3 are taken, so the first page gets 4, 5 and 6 and the second 7, 8 and 9.
    const int pageObj = 4 + 3 * w->pages, contentObj = pageObj + 1, imageObj = pageObj + 2;
    w->Begin(pageObj);
    w->Put("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(p.pageWidth) + " " + Number(p.pageHeight) +
           "] /Resources << /XObject << /Im0 " + std::to_string(imageObj) + " 0 R >> >> /Contents " +
           std::to_string(contentObj) + " 0 R >>\n");
    w->End();
    // PDF counts from the bottom left.
    const std::string content = "q " + Number(p.drawWidth) + " 0 0 " + Number(p.drawHeight) + " " + Number(p.x) + " " +
                                Number(p.pageHeight - p.y - p.drawHeight) + " cm /Im0 Do Q\n";
    // The picture is a unit square that cm scales and moves: on a page 842 high, with y 20 and
    // drawHeight 700, its lower edge is at 842 - 20 - 700 = 122.
    w->Begin(contentObj);
    w->Put("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream\n");
    w->End();
    w->Begin(imageObj);
    w->Put("<< /Type /XObject /Subtype /Image /Width " + std::to_string(p.width) + " /Height " +
           std::to_string(p.height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " +
           std::to_string(p.deflated.size()) + " >>\nstream\n");
    w->Put(reinterpret_cast<const char*>(p.deflated.data()), p.deflated.size());
    w->Put("\nendstream\n");
    w->End();
    ++w->pages;
    return w->ok ? 1 : 0;
}

void PdfAbandonFile(PdfFileWriter* w) {
    if (w == nullptr) return;
    // PdfFinishFile clears the pointer after closing, so the file is not closed twice.
    if (w->file != nullptr) fclose(w->file);
    unlink(w->temp.c_str());
    delete w;
}

int PdfFinishFile(PdfFileWriter* w) {
    if (w == nullptr) return 0;
    if (w->pages == 0 || !w->ok) {
        PdfAbandonFile(w);
        return 0;
    }
    // The page tree last: it names every page written.
    w->Begin(2);
    w->Put("<< /Type /Pages /Count " + std::to_string(w->pages) + " /Kids [");
    for (int i = 0; i < w->pages; i++) w->Put(std::to_string(4 + 3 * i) + " 0 R ");
    w->Put("] >>\n");
    w->End();
    const size_t xref = w->written;
    // Object 0 counts too: two pages give 10, numbered 0 to 9.
    const int objects = 4 + 3 * w->pages;
    w->Put("xref\n0 " + std::to_string(objects) + "\n0000000000 65535 f \n");
    char line[32];
    for (int i = 1; i < objects; i++) {
        // The format demands entries of exactly 20 bytes, so the space before the newline has to
        // stay.
        snprintf(line, sizeof(line), "%010zu 00000 n \n", w->offsets[size_t(i)]);
        w->Put(line);
    }
    w->Put("trailer\n<< /Size " + std::to_string(objects) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n");
    // The data is forced to disk before the rename, so that a crash cannot leave the target's name
    // on an incomplete file.
    bool ok = w->ok && fflush(w->file) == 0 && fsync(fileno(w->file)) == 0;
    // fclose comes first in the expression so that it runs even when ok is already false.
    ok = fclose(w->file) == 0 && ok;
    w->file = nullptr;
    // Put in its place only once it is whole.
    if (!ok || rename(w->temp.c_str(), w->target.c_str()) != 0) {
        PdfAbandonFile(w);
        return 0;
    }
    delete w;
    return 1;
}

int PdfWriteImages(const std::string& hostPath, const char16_t* title, const std::vector<PdfPageImage>& pages) {
    if (pages.empty()) return 0;
    PdfFileWriter* w = PdfBeginFile(hostPath, title);
    if (w == nullptr) return 0;
    for (const PdfPageImage& p : pages)
        if (!PdfAddPage(w, p)) {
            PdfAbandonFile(w);
            return 0;
        }
    return PdfFinishFile(w);
}
