// Reference characters: column letters, row digits, name starts, paths.
#include "model/refchars.h"

#include "foundation/area.h"

namespace {

char16_t ColumnBuffer[4];
char16_t RowBuffer[8];

} // namespace

i32 IsNameStartChar(char16_t c) {
    char16_t u = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    return (u >= u'A' && u <= u'Z') || c == u'_' || (c >= 0x00C0 && c <= 0x01FF) || (c >= 0x0401 && c <= 0x04E9) ||
           (c >= 0x4E00 && c <= 0x9FA5);
}

// One leading backslash is enough. The drive form needs a colon, ASCII or full-width, and then a
// backslash, so C:x counts as relative.
i32 IsAbsolutePath(const char16_t* text) {
    if (text == nullptr || text[0] == 0) return 0;
    if (text[0] == u'\\') return 1;
    return text[1] != 0 && (text[1] == u':' || text[1] == 0xFF1A) && text[2] == u'\\';
}

const char16_t* ColumnLetters(i32 column) {
    char16_t tmp[4];
    i32 n = 0;
    u32 v = u32(column < 0 ? 0 : column > MaxColumn ? MaxColumn : column) + 1;
    // The letters are base 26 without a zero digit, hence the - 1 before each step. Column 27
    // starts as v = 28: 27 % 26 gives B, 27 / 26 leaves 1, which gives A, and the reversal below
    // turns BA into AB.
    while (v > 0 && n < 3) {
        tmp[n++] = char16_t(u'A' + (v - 1) % 26);
        v = (v - 1) / 26;
    }
    for (i32 k = 0; k < n; ++k) ColumnBuffer[k] = tmp[n - 1 - k];
    ColumnBuffer[n] = 0;
    return ColumnBuffer;
}

const char16_t* RowNumberText(i32 row) {
    char16_t tmp[8];
    i32 n = 0;
    u32 v = u32(row < 0 ? 0 : row > MaxRow ? MaxRow : row) + 1;
    do {
        tmp[n++] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v > 0 && n < 7);
    for (i32 k = 0; k < n; ++k) RowBuffer[k] = tmp[n - 1 - k];
    RowBuffer[n] = 0;
    return RowBuffer;
}
