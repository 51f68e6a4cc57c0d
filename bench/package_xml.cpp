// The XML pull reader over a generated worksheet part of about 100 MB:
// rows of numeric, shared-string and formula cells, as a worksheet reader
// meets them.  Reports bytes per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "package/xmlreader.h"

namespace {

// A worksheet-like part of at least n bytes.
std::string WorksheetPart(size_t n) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                    "<dimension ref=\"A1:J999999\"/><sheetData>";
    char buf[160];
    // The size is tested only between rows, so the last row is always whole and the part passes n
    // by less than one row plus the closing tags.
    for (int row = 1; s.size() < n; ++row) {
        snprintf(buf, sizeof buf, "<row r=\"%d\" spans=\"1:10\" x14ac:dyDescent=\"0.25\">", row);
        s += buf;
        for (int col = 0; col < 10; ++col) {
            char letter = char('A' + col);
            switch (col % 3) {
                case 0:
                    // Row 2, column D (col 3) gives 2 * 7 + 3 = 17 and 3 * 37 = 111, so the cell
                    // holds 17.111.
                    snprintf(buf, sizeof buf, "<c r=\"%c%d\" s=\"3\"><v>%d.%03d</v></c>", letter, row, row * 7 + col,
                             col * 37 % 1000);
                    break;
                case 1:
                    // The index wraps to stay within 0 to 4999: row 4999 in column B gives 5000 %
                    // 5000 = 0.
                    snprintf(buf, sizeof buf, "<c r=\"%c%d\" t=\"s\"><v>%d</v></c>", letter, row, (row + col) % 5000);
                    break;
                default:
                    // The escaped ampersand puts an entity inside element text, so the reader also
                    // meets text that differs from its raw bytes.
                    snprintf(buf, sizeof buf, "<c r=\"%c%d\"><f>SUM(A%d:B%d)&amp;\"x\"</f><v>%d</v></c>", letter, row,
                             row, row, row);
                    break;
            }
            s += buf;
        }
        s += "</row>";
    }
    s += "</sheetData></worksheet>";
    return s;
}

// An OpenDocument content part of 100,000 rows of 10 cells: a text, then
// numbers with their shown texts, the way spreadsheet programs write them.
std::string ContentPart(int rows) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"><office:body>"
                    "<office:spreadsheet><table:table table:name=\"Data\">"
                    "<table:table-column table:number-columns-repeated=\"16384\"/>";
    char buf[256];
    for (int r = 0; r < rows; ++r) {
        s += "<table:table-row table:style-name=\"ro1\">";
        snprintf(buf, sizeof buf,
                 "<table:table-cell office:value-type=\"string\"><text:p>Item %d</text:p></table:table-cell>", r);
        s += buf;
        for (int c = 1; c < 10; ++c) {
            // Each value is a multiple of 1/8, which a double holds exactly, so %.15g prints it in
            // full: r = 3 and c = 4 give 3.75 + 0.5 = 4.25.
            double v = r * 1.25 + c / 8.0;
            snprintf(buf, sizeof buf,
                     "<table:table-cell%s office:value-type=\"float\" office:value=\"%.15g\"><text:p>%.15g"
                     "</text:p></table:table-cell>",
                     c == 3 ? " table:style-name=\"money\"" : "", v, v);
            s += buf;
        }
        // The ten written cells and this repeated empty one add up to the 16384 columns declared
        // at the top of the table.
        s += "<table:table-cell table:number-columns-repeated=\"16374\"/></table:table-row>";
    }
    s += "</table:table></office:spreadsheet></office:body></office:document-content>";
    return s;
}

// Every node with its name, attributes and text looked at, as a reader does;
// the end tags' names too when endTags is set.
i64 ReadAll(XmlReader* r, const std::string& part, bool endTags = true) {
    i64 checksum = 0;
    // The reader is set up again for each pass, which lets one reader serve all iterations. The
    // length is passed as an i32, so a part has to stay below 2 GB.
    XmlReaderInit(r, part.data(), i32(part.size()), 0);
    i32 kind;
    while ((kind = XmlNextToken(r)) != XmlKindEnd) {
        if (kind == XmlKindStartTag) {
            // One character of each name, value and text goes into the sum, so that the result
            // depends on what the reader returned.
            checksum += XmlNodeName(r)[0];
            i32 n = XmlAttrCount(r);
            for (i32 i = 0; i < n; ++i) checksum += XmlAttrName(r, i)[0] + XmlAttrValue(r, i)[0];
        } else if (kind == XmlKindText) {
            checksum += XmlNodeText(r)[0];
        } else if (endTags && kind == XmlKindEndTag) {
            checksum += XmlNodeName(r)[1];
        }
    }
    return checksum;
}

void BM_XmlParseOdsContent(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count. The
    // static keeps the part from being built again, and it is built before the timed loop.
    static const std::string part = ContentPart(100000);
    XmlReader* r = NewXmlReader();
    i64 checksum = 0;
    for (auto _ : state) checksum += ReadAll(r, part);
    benchmark::DoNotOptimize(checksum);
    state.SetBytesProcessed(i64(state.iterations()) * i64(part.size()));
    FreeXmlReader(&r);
}
BENCHMARK(BM_XmlParseOdsContent)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_XmlParseWorksheet(benchmark::State& state) {
    // 100u << 20 is 104,857,600 bytes, well within the i32 length that ReadAll passes on.
    static const std::string part = WorksheetPart(100u << 20);
    XmlReader* r = NewXmlReader();
    i64 checksum = 0;
    for (auto _ : state) {
        // End tags are still read as tokens here, but their names are not asked for, unlike in the
        // OpenDocument benchmark; the two rates therefore cover different work.
        checksum += ReadAll(r, part, false);
    }
    benchmark::DoNotOptimize(checksum);
    state.SetBytesProcessed(i64(state.iterations()) * i64(part.size()));
    FreeXmlReader(&r);
}
BENCHMARK(BM_XmlParseWorksheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
