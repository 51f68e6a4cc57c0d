// The localised caption of the Print Titles dialog, stored like the menu
// texts; its labels and message are the Page Setup sheet's.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Keeps a single dialog caption in 25 languages, in the same row and column shape as the larger
// text blocks. kPtCaption is column 0 and the count after it comes out as 1, so each row holds one
// string.
enum PrintTitlesText : int { kPtCaption, kPtTextCount };

// The captions have no ampersand, since a title bar has no access key. Rows with equal wording
// stay separate because the row number stands for the language: 1 (Portuguese) and 18 (Spanish)
// both read "Imprimir títulos".
inline constexpr MenuTextBlock<kPtTextCount> kPrintTitlesTexts{{
    MenuTextRow<kPtTextCount>{0, {u"Print Titles"}},
    MenuTextRow<kPtTextCount>{1, {u"Imprimir títulos"}},
    MenuTextRow<kPtTextCount>{2, {u"打印标题"}},
    MenuTextRow<kPtTextCount>{3, {u"列印標題"}},
    MenuTextRow<kPtTextCount>{4, {u"Tisk názvů"}},
    MenuTextRow<kPtTextCount>{5, {u"Udskriv titler"}},
    MenuTextRow<kPtTextCount>{6, {u"Titels afdrukken"}},
    MenuTextRow<kPtTextCount>{7, {u"Tulosta otsikot"}},
    MenuTextRow<kPtTextCount>{8, {u"Imprimer les titres"}},
    MenuTextRow<kPtTextCount>{9, {u"Drucktitel"}},
    MenuTextRow<kPtTextCount>{10, {u"Nyomtatási címek"}},
    MenuTextRow<kPtTextCount>{11, {u"Stampa titoli"}},
    MenuTextRow<kPtTextCount>{12, {u"印刷タイトル"}},
    MenuTextRow<kPtTextCount>{13, {u"인쇄 제목"}},
    MenuTextRow<kPtTextCount>{14, {u"Utskriftstitler"}},
    MenuTextRow<kPtTextCount>{15, {u"Tytuły wydruku"}},
    MenuTextRow<kPtTextCount>{16, {u"Titluri de imprimat"}},
    MenuTextRow<kPtTextCount>{17, {u"Печатать заголовки"}},
    MenuTextRow<kPtTextCount>{18, {u"Imprimir títulos"}},
    MenuTextRow<kPtTextCount>{19, {u"Utskriftsrubriker"}},
    MenuTextRow<kPtTextCount>{20, {u"Yazdırma başlıkları"}},
    MenuTextRow<kPtTextCount>{21, {u"Cetak judul"}},
    MenuTextRow<kPtTextCount>{22, {u"Tiêu đề in"}},
    MenuTextRow<kPtTextCount>{23, {u"Друк заголовків"}},
    MenuTextRow<kPtTextCount>{24, {u"พิมพ์ชื่อเรื่อง"}},
}};
// clang-format on
