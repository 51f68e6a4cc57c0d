// The MD4 digest against the test suite of its RFC.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "foundation/md4.h"

namespace {

// Hashes texts with known digests and compares the 16 result bytes as lower-case hex. The lengths
// run from 0 to 80 bytes, so the last text does not fit in a single 64-byte block.
TEST(Md4, KnownDigests) {
    const struct {
        const char* text;
        const char* hex;
    } cases[] = {{"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
                 {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
                 {"message digest", "d9130a8164549fe818874806e1c7014b"},
                 {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                  "e33b4ddc9c38f2199c3e7b164fcc0536"}};
    for (const auto& c : cases) {
        u8 out[16];
        ComputeMd4(reinterpret_cast<const u8*>(c.text), u32(strlen(c.text)), out);
        char hex[33];
        // Each call writes two digits and a terminator, which the next call overwrites; the last
        // terminator lands in hex[32], hence the 33 characters.
        for (i32 i = 0; i < 16; ++i) snprintf(hex + 2 * i, 3, "%02x", out[i]);
        EXPECT_STREQ(hex, c.hex) << c.text;
    }
}

} // namespace
