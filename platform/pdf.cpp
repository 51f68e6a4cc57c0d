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

std::string Number(double v) {
    char buf[32];
    snprintf(buf, sizeof(buf), "%.2f", v);
    return buf;
}

// A PDF text string: UTF-16BE with its byte-order mark, in hex.
std::string TextString(const char16_t* s) {
    std::string out = "<FEFF";
    char buf[8];
    for (; s != nullptr && *s != 0; s++) {
        snprintf(buf, sizeof(buf), "%04X", unsigned(*s));
        out += buf;
    }
    return out + ">";
}

struct Writer {
    std::string data;
    std::vector<size_t> offsets;
    void Begin(int object) {
        if (offsets.size() <= size_t(object)) offsets.resize(size_t(object) + 1, 0);
        offsets[size_t(object)] = data.size();
        data += std::to_string(object) + " 0 obj\n";
    }
    void End() { data += "endobj\n"; }
};

} // namespace

int PdfCompressPage(const u32* pixels, i32 width, i32 height, i32 stride, PdfPageImage* page) {
    if (pixels == nullptr || width <= 0 || height <= 0) return 0;
    std::vector<u8> rgb;
    try {
        rgb.resize(size_t(width) * size_t(height) * 3);
    } catch (...) {
        return 0;
    }
    for (i32 y = 0; y < height; y++) {
        const u32* row = reinterpret_cast<const u32*>(reinterpret_cast<const u8*>(pixels) + size_t(y) * size_t(stride));
        u8* out = rgb.data() + size_t(y) * size_t(width) * 3;
        for (i32 x = 0; x < width; x++) {
            u32 p = row[x];
            out[3 * x] = u8(p >> 16);
            out[3 * x + 1] = u8(p >> 8);
            out[3 * x + 2] = u8(p);
        }
    }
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

int PdfWriteImages(const std::string& hostPath, const char16_t* title, const std::vector<PdfPageImage>& pages) {
    if (pages.empty()) return 0;
    Writer w;
    w.data = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    int count = int(pages.size());
    w.Begin(1);
    w.data += "<< /Type /Catalog /Pages 2 0 R >>\n";
    w.End();
    w.Begin(2);
    w.data += "<< /Type /Pages /Count " + std::to_string(count) + " /Kids [";
    for (int i = 0; i < count; i++) w.data += std::to_string(4 + 3 * i) + " 0 R ";
    w.data += "] >>\n";
    w.End();
    w.Begin(3);
    w.data += "<< /Producer (Gridmoor) /Title " + TextString(title) + " >>\n";
    w.End();
    for (int i = 0; i < count; i++) {
        const PdfPageImage& p = pages[size_t(i)];
        int pageObj = 4 + 3 * i, contentObj = pageObj + 1, imageObj = pageObj + 2;
        w.Begin(pageObj);
        w.data += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(p.pageWidth) + " " + Number(p.pageHeight) +
                  "] /Resources << /XObject << /Im0 " + std::to_string(imageObj) + " 0 R >> >> /Contents " +
                  std::to_string(contentObj) + " 0 R >>\n";
        w.End();
        // PDF counts from the bottom left.
        std::string content = "q " + Number(p.drawWidth) + " 0 0 " + Number(p.drawHeight) + " " + Number(p.x) + " " +
                              Number(p.pageHeight - p.y - p.drawHeight) + " cm /Im0 Do Q\n";
        w.Begin(contentObj);
        w.data += "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream\n";
        w.End();
        w.Begin(imageObj);
        w.data += "<< /Type /XObject /Subtype /Image /Width " + std::to_string(p.width) + " /Height " +
                  std::to_string(p.height) +
                  " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " +
                  std::to_string(p.deflated.size()) + " >>\nstream\n";
        w.data.append(reinterpret_cast<const char*>(p.deflated.data()), p.deflated.size());
        w.data += "\nendstream\n";
        w.End();
    }
    size_t xref = w.data.size();
    int objects = 4 + 3 * count;
    w.data += "xref\n0 " + std::to_string(objects) + "\n0000000000 65535 f \n";
    char line[32];
    for (int i = 1; i < objects; i++) {
        snprintf(line, sizeof(line), "%010zu 00000 n \n", w.offsets[size_t(i)]);
        w.data += line;
    }
    w.data += "trailer\n<< /Size " + std::to_string(objects) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
              std::to_string(xref) + "\n%%EOF\n";

    // Written beside the target, then put in its place.
    std::string temp = hostPath + ".part";
    FILE* f = fopen(temp.c_str(), "wb");
    if (f == nullptr) return 0;
    bool ok = fwrite(w.data.data(), 1, w.data.size(), f) == w.data.size();
    ok = (fclose(f) == 0) && ok;
    if (!ok || rename(temp.c_str(), hostPath.c_str()) != 0) {
        unlink(temp.c_str());
        return 0;
    }
    return 1;
}
