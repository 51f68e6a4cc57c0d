// ReadOdsFile over any input.  An input that begins "PK" is taken as a whole
// package; any other input is content.xml, styles.xml or the content of the
// embedded chart object (by its first byte) of an otherwise sound package,
// so that the readers see damaged XML without the zip checks refusing it
// first.  The sound content holds drawing objects of every kind the reader
// knows, so that mutations start from them.  Every input is read in one pass
// and in two, and with its rows scanned in pieces, to the same book.  The bound on copies that repeats make is
// lowered, so that an input of a few repeats reaches it at once (the seeds
// and the dictionary hold the largest repeat counts).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>

#include "formats/ods/odsformat.h"
#include "formats/ods/odsread.h"
#include "model/cell.h"
#include "model/chart.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/validation.h"
#include "foundation/locale.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

const char* const kContent =
    "<office:document-content><office:automatic-styles><style:style style:name=\"c\" style:family=\"table-cell\" "
    "style:data-style-name=\"N1\"><style:map style:condition=\"cell-content()>1\" style:apply-style-name=\"s\"/>"
    "</style:style></office:automatic-styles><office:body><office:spreadsheet><table:table table:name=\"S\">"
    "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" "
    "office:value=\"1\" table:style-name=\"c\" table:formula=\"of:=[.B1]+1\"/><table:table-cell "
    "table:formula=\"of:=FLOOR(FDIST([.A1];2;3);ORG.GNUMERIC.R.QBINOM(0.4;10;0.3);1)+LEGACY.FINV(1;2;3)\"/>"
    "</table:table-row>"
    "<table:table-row><table:table-cell><draw:custom-shape draw:id=\"a\" draw:style-name=\"g\" svg:x=\"1cm\" "
    "svg:y=\"2mm\" svg:width=\"3cm\" svg:height=\"1in\" table:end-cell-address=\"S.D5\"><text:p>t<text:s "
    "text:c=\"2\"/></text:p><draw:enhanced-geometry draw:type=\"non-primitive\" draw:mirror-vertical=\"true\" "
    "draw:enhanced-path=\"M 0 0 L 10 0 C 1 2 3 4 5 6 Z N\"/></draw:custom-shape><draw:custom-shape draw:id=\"b\">"
    "<draw:enhanced-geometry draw:type=\"ellipse\"/></draw:custom-shape><draw:connector draw:type=\"standard\" "
    "draw:start-shape=\"a\" draw:end-shape=\"b\" draw:start-glue-point=\"1\" svg:x1=\"2cm\" svg:y1=\"0cm\" "
    "svg:x2=\"0cm\" svg:y2=\"1cm\" draw:style-name=\"g\"/><draw:line svg:x1=\"0cm\" svg:y1=\"1cm\" "
    "svg:x2=\"9cm\" svg:y2=\"0cm\"/></table:table-cell><table:table-cell><draw:frame svg:width=\"2cm\" "
    "svg:height=\"2cm\"><draw:object xlink:href=\"./Object 1\"/></draw:frame><draw:frame><draw:text-box><text:p>"
    "x</text:p></draw:text-box></draw:frame><draw:frame><draw:image xlink:href=\"Pictures/p.png\"/></draw:frame>"
    "<draw:control draw:control=\"k\" svg:width=\"1cm\" svg:height=\"1cm\"/><draw:control draw:control=\"v\"/>"
    "<draw:g><draw:line/></draw:g></table:table-cell></table:table-row><table:shapes><draw:frame svg:x=\"1cm\">"
    "<draw:object xlink:href=\"Object 1/\"/></draw:frame></table:shapes></table:table>"
    "</office:spreadsheet></office:body></office:document-content>";
const char* const kForms =
    "<office:forms><form:form><form:checkbox form:id=\"k\" form:label=\"L\" form:linked-cell=\"S.B2\" "
    "form:current-state=\"checked\"/><form:value-range form:id=\"v\" form:max-value=\"9\" "
    "form:orientation=\"vertical\" form:control-implementation=\"ooo:com.sun.star.form.component.ScrollBar\"/>"
    "</form:form></office:forms>";
const char* const kGraphicStyle =
    "<style:style style:name=\"g\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"solid\" "
    "svg:stroke-color=\"#ff0000\" draw:fill=\"solid\" svg:stroke-width=\"1pt\" draw:marker-end=\"A\" "
    "draw:textarea-vertical-align=\"middle\"/></style:style>";
const char* const kChart =
    "<office:document-content><office:automatic-styles><style:style style:name=\"a\"><style:chart-properties "
    "chart:logarithmic=\"true\" chart:minimum=\"10\" chart:interval-major=\"2\"/><style:graphic-properties "
    "draw:stroke=\"dash\" svg:stroke-width=\"0.5pt\"/></style:style></office:automatic-styles><office:body>"
    "<office:chart><chart:chart chart:class=\"chart:bar\" chart:style-name=\"a\"><chart:title><text:p>T</text:p>"
    "</chart:title><chart:legend chart:legend-position=\"top\"/><chart:plot-area><chart:axis chart:dimension=\"x\" "
    "chart:style-name=\"a\"><chart:categories table:cell-range-address=\"S.A1:S.A3\"/><chart:grid "
    "chart:class=\"major\"/></chart:axis><chart:axis chart:name=\"primary-y\" chart:style-name=\"a\"/>"
    "<chart:series chart:values-cell-range-address=\"S.B1:S.B3\" chart:label-cell-address=\"S.B1\" "
    "chart:style-name=\"a\"><chart:domain table:cell-range-address=\"S.C1:S.C3\"/></chart:series><chart:series "
    "chart:values-cell-range-address=\"S.D1:T.D3\"/><chart:wall chart:style-name=\"a\"/></chart:plot-area>"
    "</chart:chart></office:chart></office:body></office:document-content>";
// A picture of 1 by 1 pixels.
const char kPng[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00"
                    "\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
                    "\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
const char* const kStyles =
    "<office:document-styles><office:styles><number:number-style style:name=\"N1\"><number:number "
    "number:decimal-places=\"2\"/></number:number-style><style:style style:name=\"s\"><style:text-properties "
    "fo:font-weight=\"bold\"/></style:style></office:styles></office:document-styles>";

// The mode byte: the low bits pick the part; with the high bit set the
// input replaces the part, otherwise two bytes of offset and one of length
// say where the rest of the input replaces the part's sound bytes, so that
// every input meets the drawing objects of the sound content.
void WritePackage(const char16_t* path, uint8_t mode, const uint8_t* data, size_t size) {
    std::string content = kContent;
    content.insert(content.find("<table:table-row"), kForms);
    content.insert(content.find("</office:automatic-styles>"), kGraphicStyle);
    FuzzPart parts[4] = {{"content.xml", content},
                         {"styles.xml", kStyles},
                         {"Object 1/content.xml", kChart},
                         {"Pictures/p.png", std::string(kPng, sizeof kPng - 1)}};
    const int fuzzed = mode % 3;
    if ((mode & 0x80) || size < 3) {
        WriteFuzzedPackage(path, parts, 4, fuzzed, data, size);
        return;
    }
    std::string& text = parts[fuzzed].text;
    const size_t at = (size_t(data[0]) | size_t(data[1]) << 8) % (text.size() + 1);
    const size_t cut = std::min<size_t>(data[2] % 64, text.size() - at);
    text.replace(at, cut, reinterpret_cast<const char*>(data + 3), size - 3);
    WriteFuzzedPackage(path, parts, 4, -1, nullptr, 0);
}

void AddBytes(std::string* out, const TokenArray& t) {
    out->append(reinterpret_cast<const char*>(t.bytes.data), size_t(t.bytes.count));
    out->push_back('|');
}
void AddText(std::string* out, const char16_t* s) {
    for (; s != nullptr && *s != 0; ++s) out->append(reinterpret_cast<const char*>(s), 2);
    out->push_back('|');
}

// What the read put in the book that its passes could change, as bytes.
std::string Dump(const Workbook* b) {
    std::string out;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        AddText(&out, b->sheets.data[s]->name);
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            out += std::to_string(c->row) + "," + std::to_string(c->column) + ":" + std::to_string(c->format) + ":" +
                   std::to_string(c->value.tag) + ":";
            if (c->value.tag == ValNumber) out += std::to_string(c->value.number);
            if (c->value.tag == ValString) AddText(&out, c->value.text);
            if (CellHasFormula(c)) AddBytes(&out, *CellTokens(c));
        }
        for (i32 i = 0; g != nullptr && i < g->validations.count; ++i) {
            AddBytes(&out, g->validations.data[i]->rule.formula1);
            AddBytes(&out, g->validations.data[i]->rule.formula2);
        }
        for (i32 i = 0; g != nullptr && i < g->condFormats.count; ++i)
            for (i32 k = 0; k < g->condFormats.data[i]->rules.count; ++k) {
                AddBytes(&out, g->condFormats.data[i]->rules.data[k]->formula1);
                AddBytes(&out, g->condFormats.data[i]->rules.data[k]->formula2);
            }
        for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
            AddBytes(&out, g->drawingObjects.data[i]->formulas[1]);
    }
    for (i32 i = 0; i < b->names.count; ++i) {
        AddText(&out, b->names.data[i]->name);
        out += std::to_string(b->names.data[i]->scope);
        AddBytes(&out, b->names.data[i]->formula);
    }
    out += std::to_string(b->externSheets.count) + "/" + std::to_string(b->cellFormats.count) + "/" +
           std::to_string(b->numberFormats.count) + "/" + std::to_string(b->fonts.count) + "/" +
           std::to_string(b->activeSheet);
    return out;
}

Workbook* OpenBook() {
    Workbook* b = OpenFuzzBook(FileTypeOds);
    Font* font = NewFont();
    font->height = 200;
    SetFontFaceName(font, u"Arial");
    FontArrayAppend(&b->fonts, font);
    CellFormatArrayAppend(&b->cellFormats, NewCellFormat());
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = FuzzFileRoot("/tmp/gm_fuzz_ods_XXXXXX", false);
    if (size > (1u << 20) || size < 1) return 0;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        if (!WriteHostFile(folder + "/in.ods", data, size)) return 0;
    } else {
        WritePackage(u"\\in.ods", data[0], data + 1, size - 1);
    }
    OdsRepeatedCellBudget = 1 << 16;
    Workbook* b = OpenBook();
    char16_t list = ListSeparator, decimal = DecimalSeparator;
    // content.xml streams through a window whose edge the input moves.
    OdsContentWindow = 1 + data[size - 1] * 4;
    ReadOdsFile(u"\\in.ods");
    if (ListSeparator != list || DecimalSeparator != decimal) abort(); // the separators must come back
    if (b->cellsPastGrid < 0 || b->cellsPastRepeatLimit < 0) abort();
    i64 cells = 0;
    for (i32 s = 0; s < b->sheets.count; ++s) cells += SheetGridOf(b->sheets.data[s])->cells.count;
    // What the file spells out is bounded by its size, the copies by the bound.
    if (cells > OdsRepeatedCellBudget + i64(size) * 2 + 16) abort();
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->row < 0 || c->row > 1048575 || c->column > 16383 || c->format >= u32(b->cellFormats.count)) abort();
            if (i > 0 && CompareCells(g->cells.data[i - 1], c) >= 0) abort(); // sorted, one cell a place
        }
        // Objects lie on the sheet and show pictures of the store.
        for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            for (const AnchorCorner& a : o->anchor)
                if (a.row.index < 0 || a.row.index > 1048575 || a.column.index < 0 || a.column.index > 16383 ||
                    a.row.fraction < 0 || a.row.fraction > 255 || a.column.fraction < 0 || a.column.fraction > 1023)
                    abort();
            if (GetPictureIndex(o) > b->pictures.count) abort();
            if (o->objectType == ObjChart && o->chart == nullptr) abort();
        }
    }
    // The read in one pass gives what the read in two passes gives.
    const std::string once = Dump(b);
    CloseFuzzBooks();
    b = OpenBook();
    OdsReadInOnePass = 0;
    ReadOdsFile(u"\\in.ods");
    OdsReadInOnePass = 1;
    if (Dump(b) != once) abort();
    CloseFuzzBooks();
    // So does the read whose rows are scanned in pieces on other threads,
    // pieces of a size the input sets.
    b = OpenBook();
    OdsScanRows = 3;
    OdsScanPieceBytes = 1 + data[0] * 2;
    ReadOdsFile(u"\\in.ods");
    OdsScanRows = 1;
    OdsScanPieceBytes = 1 << 17;
    if (Dump(b) != once) abort();
    CloseFuzzBooks();
    return 0;
}
