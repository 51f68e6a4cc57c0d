// Value words: the error values' indexes, their file codes, and the texts
// of the error and Boolean values in each interface language.
//
// A plain table with no dependencies of its own, so that the number and
// text readers can use the words without the value record (model/cellvalue.h
// includes this header for everyone else).
#pragma once

#include "platform/wintypes.h"

// Error indexes, the payload of an error value.
enum : u32 {
    ErrNull = 0,
    ErrDivZero = 1,
    ErrValue = 2,
    ErrRef = 3,
    ErrName = 4,
    ErrNum = 5,
    ErrNA = 6,
    ErrGettingData = 7,
};

// ErrorTexts and BooleanTexts are language-major: ErrorTexts[language * 8 +
// index], BooleanTexts[language * 2 + value], English in the slots without
// a translation.
constexpr i32 InterfaceLanguageCount = 25;
// The file code of each error index.
extern const u8 BiffErrorCodes[8];
extern const char16_t* const ErrorTexts[InterfaceLanguageCount * 8];
extern const char16_t* const BooleanTexts[InterfaceLanguageCount * 2];
u32 ErrorIndexToBiffCode(u32 index);
u32 BiffCodeToErrorIndex(u32 code);
