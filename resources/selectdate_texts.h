// The localised texts of the Select Date dialog, stored like the menu
// texts; the month and day names are the locale's.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the two fixed texts of the date picker, its caption and its Today button, in 25 languages.
// Each row lists them in the enumerators' order, so column kStToday (1) of row 9 is "&Heute", and
// the count comes out as 2.
enum SelectDateText : int { kStCaption, kStToday, kStTextCount };

// The button text carries an access key in every row, the caption in none. The key is a letter of
// the word itself, as in "&Hoy", or T in parentheses in the Chinese, Japanese, Korean and Thai
// rows. The button is 60 units wide, which bounds a longer translation.
inline constexpr MenuTextBlock<kStTextCount> kSelectDateTexts{{
    MenuTextRow<kStTextCount>{0, {u"Select Date", u"&Today"}},
    MenuTextRow<kStTextCount>{1, {u"Selecionar data", u"&Hoje"}},
    MenuTextRow<kStTextCount>{2, {u"选择日期", u"今天(&T)"}},
    MenuTextRow<kStTextCount>{3, {u"選取日期", u"今天(&T)"}},
    MenuTextRow<kStTextCount>{4, {u"Vybrat datum", u"&Dnes"}},
    MenuTextRow<kStTextCount>{5, {u"Vælg dato", u"&I dag"}},
    MenuTextRow<kStTextCount>{6, {u"Datum selecteren", u"&Vandaag"}},
    MenuTextRow<kStTextCount>{7, {u"Valitse päivämäärä", u"&Tänään"}},
    MenuTextRow<kStTextCount>{8, {u"Choisir une date", u"&Aujourd'hui"}},
    MenuTextRow<kStTextCount>{9, {u"Datum auswählen", u"&Heute"}},
    MenuTextRow<kStTextCount>{10, {u"Dátum kiválasztása", u"&Ma"}},
    MenuTextRow<kStTextCount>{11, {u"Seleziona data", u"&Oggi"}},
    MenuTextRow<kStTextCount>{12, {u"日付の選択", u"今日(&T)"}},
    MenuTextRow<kStTextCount>{13, {u"날짜 선택", u"오늘(&T)"}},
    MenuTextRow<kStTextCount>{14, {u"Velg dato", u"&I dag"}},
    MenuTextRow<kStTextCount>{15, {u"Wybierz datę", u"&Dzisiaj"}},
    MenuTextRow<kStTextCount>{16, {u"Selectare dată", u"&Astăzi"}},
    MenuTextRow<kStTextCount>{17, {u"Выбор даты", u"&Сегодня"}},
    MenuTextRow<kStTextCount>{18, {u"Seleccionar fecha", u"&Hoy"}},
    MenuTextRow<kStTextCount>{19, {u"Välj datum", u"&I dag"}},
    MenuTextRow<kStTextCount>{20, {u"Tarih seç", u"&Bugün"}},
    MenuTextRow<kStTextCount>{21, {u"Pilih tanggal", u"&Hari ini"}},
    MenuTextRow<kStTextCount>{22, {u"Chọn ngày", u"&Hôm nay"}},
    MenuTextRow<kStTextCount>{23, {u"Вибір дати", u"&Сьогодні"}},
    MenuTextRow<kStTextCount>{24, {u"เลือกวันที่", u"วันนี้(&T)"}},
}};
// clang-format on
