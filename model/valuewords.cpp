// Value words: the error codes and the error and Boolean texts.
#include "model/valuewords.h"

const u8 BiffErrorCodes[8] = {0x00, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x2A, 0x2B};

#define GM_ERROR_TEXTS_EN u"#NULL!", u"#DIV/0!", u"#VALUE!", u"#REF!", u"#NAME?", u"#NUM!", u"#N/A", u"#GETTING_DATA"
#define GM_ERROR_TEXTS_5 GM_ERROR_TEXTS_EN, GM_ERROR_TEXTS_EN, GM_ERROR_TEXTS_EN, GM_ERROR_TEXTS_EN, GM_ERROR_TEXTS_EN
const char16_t* const ErrorTexts[InterfaceLanguageCount * 8] = {GM_ERROR_TEXTS_5, GM_ERROR_TEXTS_5, GM_ERROR_TEXTS_5,
                                                                GM_ERROR_TEXTS_5, GM_ERROR_TEXTS_5};
#define GM_BOOLEAN_TEXTS_5 u"FALSE", u"TRUE", u"FALSE", u"TRUE", u"FALSE", u"TRUE", u"FALSE", u"TRUE", u"FALSE", u"TRUE"
const char16_t* const BooleanTexts[InterfaceLanguageCount * 2] = {
    GM_BOOLEAN_TEXTS_5, GM_BOOLEAN_TEXTS_5, GM_BOOLEAN_TEXTS_5, GM_BOOLEAN_TEXTS_5, GM_BOOLEAN_TEXTS_5};

u32 ErrorIndexToBiffCode(u32 index) { return index < 8 ? BiffErrorCodes[index] : BiffErrorCodes[ErrGettingData]; }

u32 BiffCodeToErrorIndex(u32 code) {
    for (u32 i = 0; i < 7; ++i)
        if (BiffErrorCodes[i] == code) return i;
    return ErrGettingData;
}
