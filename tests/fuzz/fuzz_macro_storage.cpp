// The macro storage over any bytes: the input as a compressed container,
// then as the "dir" stream and a module stream of a workbook, read into a
// project, the module texts loaded and everything written back.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/memory.h"
#include "macro/language/records.h"
#include "macro/storage/storage.h"
#include "model/vbastorage.h"
#include "model/workbook.h"

namespace {

void AddEntry(Workbook* book, const char16_t* name, i32 type, const uint8_t* data, size_t size) {
    VbaStorageEntry* e = NewVbaStorageEntry();
    SetWideString(&e->name, name);
    e->entryType = type;
    if (size > 0 && AllocBlock(&e->data, u32(size))) {
        memcpy(e->data, data, size);
        e->size = i32(size);
    }
    VbaStorageEntryArrayAppend(&book->macroStorage, e);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    ByteBuf out{};
    DecompressOvba(data, i32(size), &out);
    ByteBufClear(&out, 1);

    // The same bytes as the dir stream (compressed again so that its records
    // are reached) and as a module's text.
    ByteBuf packed{};
    if (size > 0) CompressOvba(data, i32(size), &packed);
    Workbook* book = NewWorkbookRecord();
    WorkbookArrayAppend(&OpenWorkbooks, book);
    CurrentBook = OpenWorkbooks.count - 1;
    AddEntry(book, u"Root Entry", VbaEntryRoot, nullptr, 0);
    AddEntry(book, u"VBA", VbaEntryStorage, nullptr, 0);
    AddEntry(book, u"dir", VbaEntryStream, packed.data, size_t(packed.count));
    AddEntry(book, u"_VBA_PROJECT", VbaEntryStream, nullptr, 0);
    AddEntry(book, u"Module1", VbaEntryStream, data, size);
    AddEntry(book, u"PROJECT", VbaEntryStream, nullptr, 0);
    AddEntry(book, u"PROJECTwm", VbaEntryStream, nullptr, 0);
    ByteBufClear(&packed, 1);
    ReadVbaDirStream(book);
    VbaProject* project = book->macroProject;
    for (i32 i = 0; project != nullptr && i < project->modules.count && i < 16; ++i)
        LoadVbaModuleText(project->modules.data[i]);
    WriteVbaDirStream();
    WriteVbaProjectWmStream();
    WriteVbaProjectInfoStream();
    if (project != nullptr && project->modules.count > 0) SaveVbaModule(project->modules.data[0]->name);
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    return 0;
}
