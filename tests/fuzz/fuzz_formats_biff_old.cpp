// The readers of the older BIFF versions over any input.  The first byte
// picks the reader: 2, 3 or 4 the plain worksheet reader of that version,
// 5 the BIFF5/7 reader over the bytes of a "Book" stream; any other first
// byte writes the rest to a file and opens it as the open flow opens an
// .xls compound file.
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

Workbook* NewCurrentBook(u32 fileType) {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->fileType = fileType;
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
    static const std::string folder = FuzzFileRoot("/tmp/gm_fuzz_biffold_XXXXXX", false);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string& folder = Folder();
    u8 pick = data[0];
    ++data;
    --size;
    if (pick >= 2 && pick <= 4) {
        NewCurrentBook(7 + 2 * u32(pick - 2));
        ReadPlainBiffBytes(data, u32(size), pick, u"\\fuzz.xls");
    } else if (pick == 5) {
        NewCurrentBook(13);
        i32 message = 0;
        ReadBiff5StreamBytes(data, u32(size), &message);
    } else {
        Workbook* book = NewCurrentBook(13);
        std::string host = folder + "/input.xls";
        FILE* f = fopen(host.c_str(), "wb");
        if (f != nullptr) {
            fwrite(data, 1, size, f);
            fclose(f);
            HANDLE h =
                CreateFileW(u"\\input.xls", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            FormatInput input{u"\\input.xls", h, nullptr, 13};
            ReadBiffCompoundBook(book, &input);
            if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        }
    }
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    return 0;
}
