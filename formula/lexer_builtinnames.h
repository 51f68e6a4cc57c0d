// The texts of the built-in defined names (Print_Area, Auto_Open ...) and
// the conversions between a stored name and its display text.  A built-in
// name is stored as one character whose code is its number 1..14, followed
// by the rest of the text for the Auto_ names that carry a suffix.
#pragma once

#include "foundation/buffers.h"

constexpr i32 BuiltinNameCount = 14;
// Language-major: entry language * 14 + code - 1.
extern const char16_t* const BuiltinNameTexts[25 * BuiltinNameCount];

// The stored text of a name typed as text: a built-in name of the
// interface language or of English becomes its code character; the buffer
// is cleared first and its text returned.
const char16_t* BuiltinNameToCode(const char16_t* text, StrBuf* out);
// 1 when text is a built-in name's English text, letter for letter.
i32 IsBuiltinNameEnglishText(const char16_t* text);
// The display text of a stored name text in a language.
const char16_t* BuiltinNameText(const char16_t* text, StrBuf* buffer, i32 language);
