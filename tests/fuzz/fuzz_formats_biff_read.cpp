// The BIFF8 reader over any input.  An input that starts with the compound
// file signature is written to a file and opened as the open flow opens an
// .xls; any other input is taken as the bytes of the "Workbook" stream, so
// that the record readers see damaged records without the compound-file
// checks refusing them first.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/biff/biff8format.h"
#include "model/numfmt.h"
#include "model/workbook.h"
#include "platform/file.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

Workbook* NewCurrentBook() {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = 17;
    Font* f = NewFont();
    f->height = 200;
    SetFontFaceName(f, u"Arial");
    FontArrayAppend(&b->fonts, f);
    CellFormatArrayAppend(&b->cellFormats, NewCellFormat());
    for (i32 id = 0; id <= 49; ++id)
        if (const char16_t* code = WorkbookBuiltinFormatCode(id))
            NumberFormatArrayAddBuiltin(&b->numberFormats, u32(id), code);
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = OpenWorkbooks.count - 1;
    return b;
}

const std::string& Folder() {
    static const std::string folder = FuzzFileRoot("/tmp/gm_fuzz_biff_XXXXXX", false);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = Folder();
    Workbook* book = NewCurrentBook();
    if (size >= 8 && ProbeBiff8(data, i32(size))) {
        std::string host = folder + "/input.xls";
        FILE* f = fopen(host.c_str(), "wb");
        if (f != nullptr) {
            fwrite(data, 1, size, f);
            fclose(f);
            HANDLE h =
                CreateFileW(u"\\input.xls", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            FormatInput input{u"\\input.xls", h, nullptr, 17};
            ReadBiff8Book(book, &input);
            if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        }
    } else {
        i32 message = 0;
        ReadBiff8StreamBytes(data, u32(size), &message);
    }
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    return 0;
}
