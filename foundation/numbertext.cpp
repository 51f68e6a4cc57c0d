// The exact text of a double and the double of a decimal text: the
// conversions of the C++ library, which round correctly and use no
// locale, with the forms files use around them.
#include "foundation/numbertext.h"

#include <charconv>
#include <cmath>
#include <system_error>

char* AppendExactNumber(char* p, double v) {
    char* const limit = p + ExactNumberRoom - 1;
    if (v >= -2147483648.0 && v <= 2147483647.0 && v == double(i32(v)) && !(v == 0 && std::signbit(v)))
        return std::to_chars(p, limit, i32(v)).ptr;
    char* stop = std::to_chars(p, limit, v).ptr;
    for (char* q = p; q < stop; ++q)
        if (*q >= 'a' && *q <= 'z') *q = char(*q - 'a' + 'A'); // the exponent, inf, nan
    return stop;
}

i32 ParseDecimalAscii(const char* p, const char* end, double* out) {
    // The library reads "inf", "nan" and a leading '+' as well: only a
    // digit or a point may follow the sign.
    const char* q = p < end && *p == '-' ? p + 1 : p;
    if (q >= end || !((*q >= '0' && *q <= '9') || *q == '.')) return 0;
    double v = 0;
    const std::from_chars_result r = std::from_chars(p, end, v, std::chars_format::general);
    if (r.ptr != end) return 0;
    if (r.ec == std::errc::result_out_of_range) {
        // Past the largest double (no number), or below the smallest
        // subnormal (zero): the place of the first non-zero digit tells.
        i64 place = 0, exponent = 0;
        i32 seen = 0, fraction = 0;
        const char* e = q;
        for (; e < end && *e != 'e' && *e != 'E'; ++e) {
            if (*e == '.') {
                fraction = 1;
            } else if (*e != '0' || seen) {
                if (!seen && fraction) --place;
                seen = 1;
                if (!fraction) ++place;
            } else if (fraction) {
                --place;
            }
        }
        i32 negativeExponent = 0;
        if (e < end && ++e < end && (*e == '-' || *e == '+')) negativeExponent = *e++ == '-';
        for (; e < end; ++e)
            if (exponent < 100000) exponent = exponent * 10 + (*e - '0');
        if (place + (negativeExponent ? -exponent : exponent) > 0) return 0;
        *out = *p == '-' ? -0.0 : 0.0;
        return 1;
    }
    if (r.ec != std::errc()) return 0;
    *out = v;
    return 1;
}
