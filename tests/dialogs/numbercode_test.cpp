// The check of typed number-format codes: what the engine can show passes,
// open quotes and brackets, unknown bracket groups, a fifth section and
// stray letters do not.
#include <gtest/gtest.h>

#include "dialogs/formatcells.h"

namespace {

TEST(NumberCode, ValidAndInvalidCodes) {
    struct Case {
        const char16_t* code;
        i32 valid;
    } cases[] = {
        {u"General", 1},
        {u"0.00", 1},
        {u"#,##0_);(#,##0)", 1},
        {u"[Red]0;[Blue]-0", 1},
        {u"[Color12]0", 1},
        {u"[>100]0;0", 1},
        {u"[h]:mm:ss", 1},
        {u"yyyy-mm-dd", 1},
        {u"h:mm AM/PM", 1},
        {u"\"kg\" 0", 1},
        {u"[$€-407] 0.00", 1},
        {u"0.0E+00", 1},
        {u"@", 1},
        {u"0;0;0;@", 1},
        {u"\\q0", 1},
        {u"0*-", 1},
        {u"", 0},
        {u"0;0;0;0;0", 0},
        {u"0.0\"kg", 0},
        {u"[Foo]0", 0},
        {u"[Red0", 0},
        {u"0]", 0},
        {u"0q", 0},
        {u"0*", 0},
        {u"0\\", 0},
        {u"[Color57]0", 0},
        {u"[>]0", 0},
        {u"[hm]", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidNumberFormatCode(c.code), c.valid) << int(&c - cases);
}

} // namespace
