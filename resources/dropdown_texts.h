// The fixed entries of an AutoFilter drop-down list in each interface
// language: (All), (Top 10...), (Custom...), (Blanks), (NonBlanks).
#pragma once

#include "resources/menus_texts.h"

// clang-format off
inline constexpr MenuTextBlock<5> kFilterListTexts{{
    MenuTextRow<5>{0, {u"(All)", u"(Top 10...)", u"(Custom...)", u"(Blanks)", u"(NonBlanks)"}},
    MenuTextRow<5>{1, {u"(Tudo)", u"(10 primeiros...)", u"(Personalizar...)", u"(Vazias)", u"(Não vazias)"}},
    MenuTextRow<5>{2, {u"(全部)", u"(前 10 个...)", u"(自定义...)", u"(空白)", u"(非空白)"}},
    MenuTextRow<5>{3, {u"(全部)", u"(前 10 個...)", u"(自訂...)", u"(空白)", u"(非空白)"}},
    MenuTextRow<5>{4, {u"(Vše)", u"(Prvních 10...)", u"(Vlastní...)", u"(Prázdné)", u"(Neprázdné)"}},
    MenuTextRow<5>{5, {u"(Alle)", u"(Top 10...)", u"(Brugerdefineret...)", u"(Tomme)", u"(Ikke-tomme)"}},
    MenuTextRow<5>{6, {u"(Alles)", u"(Top 10...)", u"(Aangepast...)", u"(Lege cellen)", u"(Niet-lege cellen)"}},
    MenuTextRow<5>{7, {u"(Kaikki)", u"(10 suurinta...)", u"(Mukautettu...)", u"(Tyhjät)", u"(Ei tyhjät)"}},
    MenuTextRow<5>{8, {u"(Tous)", u"(10 premiers...)", u"(Personnalisé...)", u"(Vides)", u"(Non vides)"}},
    MenuTextRow<5>{9, {u"(Alle)", u"(Top 10...)", u"(Benutzerdefiniert...)", u"(Leere)", u"(Nichtleere)"}},
    MenuTextRow<5>{10, {u"(Mind)", u"(Első 10...)", u"(Egyéni...)", u"(Üresek)", u"(Nem üresek)"}},
    MenuTextRow<5>{11, {u"(Tutto)", u"(Primi 10...)", u"(Personalizza...)", u"(Vuote)", u"(Non vuote)"}},
    MenuTextRow<5>{12, {u"(すべて)", u"(トップテン...)", u"(オプション...)", u"(空白セル)", u"(空白以外のセル)"}},
    MenuTextRow<5>{13, {u"(모두)", u"(상위 10...)", u"(사용자 지정...)", u"(빈 셀)", u"(빈 셀 아님)"}},
    MenuTextRow<5>{14, {u"(Alle)", u"(Topp 10...)", u"(Egendefinert...)", u"(Tomme)", u"(Ikke-tomme)"}},
    MenuTextRow<5>{15, {u"(Wszystko)", u"(10 pierwszych...)", u"(Niestandardowe...)", u"(Puste)", u"(Niepuste)"}},
    MenuTextRow<5>{16, {u"(Toate)", u"(Primele 10...)", u"(Particularizare...)", u"(Goale)", u"(Negoale)"}},
    MenuTextRow<5>{17, {u"(Все)", u"(Первые 10...)", u"(Условие...)", u"(Пустые)", u"(Непустые)"}},
    MenuTextRow<5>{18, {u"(Todas)", u"(Diez mejores...)", u"(Personalizar...)", u"(Vacías)", u"(No vacías)"}},
    MenuTextRow<5>{19, {u"(Alla)", u"(Topp 10...)", u"(Anpassad...)", u"(Tomma)", u"(Icke-tomma)"}},
    MenuTextRow<5>{20, {u"(Tümü)", u"(İlk 10...)", u"(Özel...)", u"(Boşlar)", u"(Boş olmayanlar)"}},
    MenuTextRow<5>{21, {u"(Semua)", u"(10 Teratas...)", u"(Kustom...)", u"(Kosong)", u"(Tidak Kosong)"}},
    MenuTextRow<5>{22, {u"(Tất cả)", u"(10 hàng đầu...)", u"(Tùy chỉnh...)", u"(Trống)", u"(Không trống)"}},
    MenuTextRow<5>{23, {u"(Усі)", u"(Перші 10...)", u"(Умова...)", u"(Пусті)", u"(Непусті)"}},
    MenuTextRow<5>{24, {u"(ทั้งหมด)", u"(10 อันดับแรก...)", u"(กำหนดเอง...)", u"(ว่าง)", u"(ไม่ว่าง)"}},
}};
// clang-format on

enum : int {
    // These values index a row of kFilterListTexts, so they must follow the order of its strings.
    // The length 5 is written out in the block and in every row rather than taken from a count
    // here; a sixth entry means changing all of them.
    kFilterAllText = 0,
    // Recognise this entry by its index, not by looking for "10" in the text: row 18 spells the
    // number out as "(Diez mejores...)" and row 12 has no digits either.
    kFilterTop10Text = 1,
    // This entry and the Top 10 one end in "..." in every language, the usual sign that more input
    // follows; the other three do not.
    kFilterCustomText = 2,
    // Texts do not identify a language: rows 2 and 3 share "(空白)", and rows 5 and 14 share
    // "(Tomme)".
    kFilterBlanksText = 3,
    // Last valid index of a row, 5 - 1 = 4.
    kFilterNonBlanksText = 4,
};
