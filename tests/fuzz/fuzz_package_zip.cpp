// The zip archive reader over any file: open, list, load every member; the
// name index finds what a look through the directory finds, and a member
// refused for its size is remembered as refused.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "package/ziparchive.h"
#include "platform/file.h"
#include "platform/wcrt.h"
#include "tests/fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = FuzzFileRoot("/tmp/gm_fuzz_zip_XXXXXX", false);
    std::string host = folder + "/in.zip";
    FILE* f = fopen(host.c_str(), "wb");
    if (f == nullptr) return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    ZipArchive a{};
    ResetZipArchive(&a);
    if (ZipOpenArchive(&a, u"\\in.zip")) {
        for (i32 i = 0; i < a.entries.count && i < 64; ++i) {
            const ZipEntry* e = a.entries.data[i];
            i32 first = 0;
            while (_wcsicmp(a.entries.data[first]->name, e->name) != 0) ++first;
            if (ZipFindEntry(&a, e->name) != first) abort();
            if (ZipOpenPart(&a, e->name) && a.size > 0) (void)a.data[a.size - 1];
            if (a.entries.data[first]->uncompressedSize > kZipMaxMemberSize && !(a.refused & ZipRefusedTooLarge))
                abort();
        }
        ZipCloseArchive(&a);
    }
    return 0;
}
