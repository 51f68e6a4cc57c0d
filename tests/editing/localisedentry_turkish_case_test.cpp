// Turkish typed in small letters.  The dotted and the dotless i are two
// letters in Turkish, whose capitals are İ and I: a user who types
// "yanlış", "#sayı!" or "=emantıksalsa(...)" means the words the interface
// lists as YANLIŞ, #SAYI! and EMANTIKSALSA, and one who types
// "=birleştir(...)" the BİRLEŞTİR of the list.  Each formula is typed,
// calculated and shown back with the listed names, and in English.
#include "localised_fixture.h"

namespace {

constexpr i32 kTurkish = 20;

struct SmallLetterRow {
    const char16_t* typed;
    const char* value;
    const char16_t* shown; // with the listed names
    const char* english;
};

const char16_t* const kInputs[] = {u"yanlış", u"doğru", u"#sayı!", u"#yok", u"Yanliş"};

const SmallLetterRow kRows[] = {
    {u"=eğer(doğru;1;2)", "1", u"=EĞER(DOĞRU;1;2)", "=IF(TRUE,1,2)"},
    {u"=eğer(yanlış;1;2)", "2", u"=EĞER(YANLIŞ;1;2)", "=IF(FALSE,1,2)"},
    {u"=birleştir(\"a\";\"b\")", "ab", u"=BİRLEŞTİR(\"a\";\"b\")", "=CONCATENATE(\"a\",\"b\")"},
    {u"=asin(0)+sinh(0)", "0", u"=ASİN(0)+SİNH(0)", "=ASIN(0)+SINH(0)"},
    {u"=emantıksalsa(A1)", "TRUE", u"=EMANTIKSALSA(A1)", "=ISLOGICAL(A1)"},
    {u"=EMANTIKSALSA(A2)", "TRUE", u"=EMANTIKSALSA(A2)", "=ISLOGICAL(A2)"},
    {u"=A1", "FALSE", u"=A1", "=A1"},
    {u"=A2", "TRUE", u"=A2", "=A2"},
    {u"=hata.tipi(A3)+hata.tipi(A4)", "13", u"=HATA.TİPİ(A3)+HATA.TİPİ(A4)", "=ERROR.TYPE(A3)+ERROR.TYPE(A4)"},
    {u"=hata.tipi(#sayı!)", "6", u"=HATA.TİPİ(#SAYI!)", "=ERROR.TYPE(#NUM!)"},
    // Typed with the dotted i of other keyboards, the word is still found.
    {u"=A5", "FALSE", u"=A5", "=A5"},
};

struct TurkishSmallLetters : LocalisedEntry {};

TEST_F(TurkishSmallLetters, AreTheWordsTheInterfaceLists) {
    std::vector<LocalRow> typed;
    for (const SmallLetterRow& r : kRows) typed.push_back({r.typed, r.value, r.english});
    Type(kTurkish, kInputs, typed);
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const SmallLetterRow& r = kRows[i];
        SCOPED_TRACE(Utf16ToUtf8(r.typed));
        EXPECT_EQ(Value(i32(i)), r.value);
        EXPECT_EQ(Shown(i32(i), kTurkish), Utf16ToUtf8(r.shown));
        EXPECT_EQ(EnglishText(Formula(i32(i))), r.english);
    }
}

} // namespace
