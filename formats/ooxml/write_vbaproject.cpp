// The macro project part xl/vbaProject.bin: the workbook's kept macro
// storage rebuilt as a compound file in a working file beside the package,
// then copied into the package.
#include <cstdio>

#include "formats/ooxml/write_package.h"
#include "formats/vbastoragewrite.h"
#include "foundation/memory.h"
#include "model/vbastorage.h"
#include "package/cfbwriter.h"
#include "platform/file.h"
#include "platform/safefile.h"

// A macro-free package (.xlsx, .xltx) holding a macro project is refused by
// the programs that open it, so the project goes only into the types that
// may carry one.
i32 WritesMacroProject(const Workbook* book, u32 fileType) {
    return book->macroStorage.count > 0 &&
           (fileType == FileTypeXlsm || fileType == FileTypeXltm || fileType == FileTypeXlsb);
}

void XlsxWriteVbaProject(ZipWriter* zip, i32 book, LPCWSTR) {
    const Workbook* wb = BookAt(book);
    if (wb == nullptr || wb->macroStorage.count == 0) return;
    // The project is built in the temporary folder, whatever folder the
    // package goes to, and the file goes when the part is written.
    ProgramTempFile temp;
    i32 written = 0;
    if (ProgramTempFileCreate(&temp)) {
        CfbWriter w;
        InitCfbWriter(&w);
        static const u8 zeroClsid[16] = {};
        if (CfbCreateFile(&w, temp.path.c_str(), zeroClsid)) {
            // The list's root is the file's root: its entries go below it.
            WriteVbaStorageTree(&w, &wb->macroStorage, wb->macroStorage.data[0]->entryId, 0, nullptr);
            written = CfbFinishFile(&w);
        }
        InitCfbWriter(&w);
    }
    ZipBeginPart(zip, u"xl/vbaProject.bin", 8);
    if (written) {
        HANDLE h =
            CreateFileW(temp.path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            u8 chunk[4096];
            for (;;) {
                DWORD got = 0;
                if (!ReadFile(h, chunk, sizeof chunk, &got, nullptr) || got < 1) break;
                PartWriteBytes(zip, chunk, i32(got));
            }
            CloseHandle(h);
        }
    }
    ZipEndPart(zip);
}
