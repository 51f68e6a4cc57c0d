// The compound file reader over any file: open, walk the directory, find
// and read the streams of its first and last entries.  An input that does
// not start as a compound file does describes one (FuzzDeepCompoundFile):
// storages nested or siblings chained hundreds of thousands deep, from a
// few bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/memory.h"
#include "package/cfbreader.h"
#include "platform/file.h"
#include "tests/fuzz/cfb_fuzz.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = FuzzFileRoot("/tmp/gm_fuzz_cfb_XXXXXX", false);
    std::string host = folder + "/in.cfb";
    FILE* f = fopen(host.c_str(), "wb");
    if (f == nullptr) return 0;
    if (size > 0 && data[0] != 0xD0) {
        const std::string deep = FuzzDeepCompoundFile(data, size);
        fwrite(deep.data(), 1, deep.size(), f);
    } else {
        fwrite(data, 1, size, f);
    }
    fclose(f);
    CfbReader r;
    PrepareCfbReader(&r);
    if (CfbOpenFile(&r, u"\\in.cfb")) {
        // All of a small directory; of a large one (each lookup walks it
        // all) its first and last eight.
        const i32 ends = r.entryCount > 128 ? 8 : 64;
        for (i32 i = 0; i < r.entryCount; i = i == ends - 1 && r.entryCount > 128 ? r.entryCount - ends : i + 1) {
            char16_t* name = CfbEntryName(&r, i);
            if (name != nullptr && name[0] != 0) CfbFindStream(&r, CfbParentOf(&r, i), name);
            FreeBlock(&name);
            if (CfbOpenStream(&r, i)) {
                u8 buf[700];
                for (i32 k = 0; k < 8; ++k) CfbRead(&r, buf, sizeof buf);
                CfbSeek(&r, i64(r.streamSize) - 3);
                CfbReadU64(&r);
            }
        }
        // The names the workbook and macro readers look for at the root.
        for (const char16_t* name : {u"Workbook", u"Book", u"_VBA_PROJECT_CUR", u"\x05SummaryInformation"})
            CfbFindStream(&r, 0, name);
    }
    CfbCloseFile(&r);
    return 0;
}
