// The macro project of a macro-enabled package over any compound file: a
// sound .xlsm whose xl/vbaProject.bin is the input, or, for an input that
// does not start as a compound file, the file it describes
// (FuzzDeepCompoundFile: storages nested or chained hundreds of thousands
// deep).  The project's storages are kept as read; a project of a few
// hundred entries at most is then saved again and read back, and must
// come back with no more entries (one of no known type is not written).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxread.h"
#include "tests/fuzz/cfb_fuzz.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

const char* const kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

void WritePackage(const char16_t* path, const std::string& project) {
    const std::string rels = std::string("<Relationships><Relationship Id=\"rId1\" Type=\"") + kRel +
                             "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
                             "http://schemas.microsoft.com/office/2006/relationships/vbaProject\" "
                             "Target=\"vbaProject.bin\"/></Relationships>";
    const FuzzPart parts[] = {
        {"xl/workbook.xml", std::string("<workbook ") + kMain +
                                "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", rels},
        {"xl/worksheets/sheet1.xml",
         std::string("<worksheet ") + kMain +
             "><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>"},
        {"xl/vbaProject.bin", ""},
    };
    WriteFuzzedPackage(path, parts, 4, 3, reinterpret_cast<const uint8_t*>(project.data()), project.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = FuzzFileRoot("/tmp/gm_fuzz_vba_XXXXXX", true);
    if (size < 1 || size > (1u << 20)) return 0;
    const std::string project =
        data[0] == 0xD0 ? std::string(reinterpret_cast<const char*>(data), size) : FuzzDeepCompoundFile(data, size);
    WritePackage(u"\\in.xlsm", project);
    Workbook* book = OpenFuzzBook(FileTypeXlsm);
    if (ReadXlsxFile(u"\\in.xlsm") && book->macroStorage.count > 0 && book->macroStorage.count <= 400) {
        const i32 entries = book->macroStorage.count;
        if (WriteXlsxFile(CurrentBook, u"\\out.xlsm", FileTypeXlsm)) {
            Workbook* again = OpenFuzzBook(FileTypeXlsm);
            if (!ReadXlsxFile(u"\\out.xlsm") || again->macroStorage.count > entries) abort();
        }
    }
    CloseFuzzBooks();
    return 0;
}
