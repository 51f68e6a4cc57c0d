// The compound file reader over any file: open, walk the directory, find
// and read every stream.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/memory.h"
#include "package/cfbreader.h"
#include "platform/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = [] {
        char pattern[] = "/tmp/gm_fuzz_cfb_XXXXXX";
        std::string f = mkdtemp(pattern);
        PlatformSetFileRoot(f.c_str());
        return f;
    }();
    std::string host = folder + "/in.cfb";
    FILE* f = fopen(host.c_str(), "wb");
    if (f == nullptr) return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    CfbReader r;
    PrepareCfbReader(&r);
    if (CfbOpenFile(&r, u"\\in.cfb")) {
        for (i32 i = 0; i < r.entryCount && i < 64; ++i) {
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
    }
    CfbCloseFile(&r);
    return 0;
}
