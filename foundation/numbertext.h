// Numbers as files hold them: the exact text of a double and the double of
// a decimal text, both in the invariant ASCII form ('.' before the
// fraction, 'E' or 'e' before the exponent) and independent of the C
// locale.
//
// Guarantees:
//   1. ParseDecimalAscii gives the double nearest to the whole text (ties
//      to even), however many digits it has: no digit is dropped.
//   2. AppendExactNumber writes the shortest text that ParseDecimalAscii
//      reads back as the same double, bit for bit (negative zero as "-0"),
//      so a number written and read again is the number that was written.
//   3. Neither reads outside the span it is given nor allocates.
#pragma once

#include "platform/wintypes.h"

// Room AppendExactNumber needs: 17 digits, sign, point, "E-308" and a zero.
constexpr i32 ExactNumberRoom = 32;

// The shortest round-trip text of v at p, without a terminator; the end of
// the text.  Integers of 32 bits are written as themselves; an exponent as
// "E+21" or "E-7"; infinities and NaNs (never a cell value) as "INF" and
// "NAN".  p must have ExactNumberRoom characters.
char* AppendExactNumber(char* p, double v);

// 1 when the whole of [p, end) is one decimal number: an optional '-',
// digits with an optional fraction (at least one digit), an optional
// exponent; the correctly rounded double goes to *out.  0 for any other
// text and for a number beyond the range of a double (*out unchanged); a
// number below the smallest subnormal reads as zero of its sign.
i32 ParseDecimalAscii(const char* p, const char* end, double* out);
