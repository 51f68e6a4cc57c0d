// A UTF-16 text as the ASCII the macro tests compare with and print:
// ASCII as it stands, any other character as '?', a null text as "".
#pragma once

#include <string>

inline std::string Narrow(const char16_t* s) {
    std::string out;
    for (; s != nullptr && *s != 0; ++s) out += *s < 128 ? char(*s) : '?';
    return out;
}

inline std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += c < 128 ? char(c) : '?';
    return out;
}
