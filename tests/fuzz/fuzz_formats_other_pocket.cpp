// The Pocket workbook reader over any input, and what it read written back
// and read again.  An input that starts with a BOF record of either version
// is a whole file; any other input is the records after a workbook BOF of
// the version its first byte picks, so that the fuzzer reaches the records
// at once.  A file the reader accepted must write a file that it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/other/pocket.h"
#include "formats/other/pocketformat.h"
#include "model/workbook.h"
#include "platform/codepage.h"
#include "platform/testhooks.h"

namespace {

void NewCurrentWorkbook() {
    Workbook* b = NewWorkbookRecord();
    ResetWorkbookPalette(b);
    b->codePage = b->textCodePage = 1252;
    WorkbookArrayAppend(&OpenWorkbooks, b);
    CurrentBook = OpenWorkbooks.count - 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        PlatformSetACP(1252);
        TestSetMissingAnswerHandler([](i32, const char16_t*, void*) -> INT_PTR { return 1; }, nullptr);
        return true;
    }();
    (void)ready;
    if (size < 1 || size > (1u << 20)) return 0;
    std::vector<u8> bytes;
    i32 version = PxlVersionOfHead(data, i32(size < 8 ? size : 8));
    if (version == 0) {
        version = (data[0] & 1) + 1;
        const u32 bof = version == 1 ? kPxlV1Version : kPxlV2Version;
        bytes = {PxlBof, u8(bof), u8(bof >> 8), PxlBofWorkbook, 0};
        bytes.insert(bytes.end(), data + 1, data + size);
    } else {
        bytes.assign(data, data + size);
    }
    NewCurrentWorkbook();
    i32 message = 0;
    if (ReadPxlBytes(bytes.data(), i64(bytes.size()), version, &message)) {
        ByteBuf written{};
        PxlWriteWorkbook(CurrentBook, version, &written);
        NewCurrentWorkbook();
        if (!ReadPxlBytes(written.data, written.count, version, &message)) abort();
        ByteBufClear(&written, 1);
    } else if (message == FormatMessageNone) {
        abort(); // a refusal always has its reason
    }
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    return 0;
}
