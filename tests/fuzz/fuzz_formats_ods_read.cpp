// ReadOdsFile over any input.  An input that begins "PK" is taken as a whole
// package; any other input is content.xml or styles.xml (by its first byte)
// of an otherwise sound package, so that the readers see damaged XML without
// the zip checks refusing it first.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/ods/odsformat.h"
#include "foundation/locale.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

const char* const kContent =
    "<office:document-content><office:automatic-styles><style:style style:name=\"c\" style:family=\"table-cell\" "
    "style:data-style-name=\"N1\"><style:map style:condition=\"cell-content()>1\" style:apply-style-name=\"s\"/>"
    "</style:style></office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"S\">"
    "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
    "office:value=\"1\" table:style-name=\"c\" table:formula=\"of:=[.B1]+1\"/></table:table-row></table:table>"
    "</office:spreadsheet></office:body></office:document-content>";
const char* const kStyles =
    "<office:document-styles><office:styles><number:number-style style:name=\"N1\"><number:number "
    "number:decimal-places=\"2\"/></number:number-style><style:style style:name=\"s\"><style:text-properties "
    "fo:font-weight=\"bold\"/></style:style></office:styles></office:document-styles>";

void WritePackage(const char16_t* path, int fuzzed, const uint8_t* data, size_t size) {
    const FuzzPart parts[2] = {{"content.xml", kContent}, {"styles.xml", kStyles}};
    WriteFuzzedPackage(path, parts, 2, fuzzed, data, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = FuzzFileRoot("/tmp/gm_fuzz_ods_XXXXXX", false);
    if (size > (1u << 20) || size < 1) return 0;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        if (!WriteHostFile(folder + "/in.ods", data, size)) return 0;
    } else {
        WritePackage(u"\\in.ods", data[0] & 1, data + 1, size - 1);
    }
    Workbook* b = OpenFuzzBook(FileTypeOds);
    Font* font = NewFont();
    font->height = 200;
    SetFontFaceName(font, u"Arial");
    FontArrayAppend(&b->fonts, font);
    CellFormatArrayAppend(&b->cellFormats, NewCellFormat());
    char16_t list = ListSeparator, decimal = DecimalSeparator;
    ReadOdsFile(u"\\in.ods");
    if (ListSeparator != list || DecimalSeparator != decimal) abort(); // the separators must come back
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->row < 0 || c->row > 1048575 || c->column > 16383 || c->format >= u32(b->cellFormats.count)) abort();
            if (i > 0 && CompareCells(g->cells.data[i - 1], c) >= 0) abort(); // sorted, one cell a place
        }
    }
    CloseFuzzBooks();
    return 0;
}
