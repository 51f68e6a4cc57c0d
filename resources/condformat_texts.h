// The localised texts of the Conditional Formatting pages, stored like the
// menu texts; the operator names are the Data Validation pages'.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Names the positions of the strings within each row of the table below, which holds 25 language
// rows numbered 0 to 24. The condition page's template carries no texts, so its captions have to
// come from here. The values are bare positions: kCtCaption is 0, kCtMsgMissing is 9, and
// kCtTextCount, being last, becomes 10, the row length the table is declared with. A new text
// therefore goes in before kCtTextCount and at the same place in all 25 rows. The three condition
// titles must stay adjacent for kCtCondition1 + 2 to be kCtCondition3.
enum CondFormatText : int { kCtCaption, kCtCondition1, kCtCondition2, kCtCondition3, kCtCellValueIs, kCtFormulaIs, kCtAnd, kCtDelete, kCtFormat, kCtMsgMissing, kCtTextCount };

// Strings are matched to CondFormatText by position alone, so two swapped texts still compile and
// merely show in the wrong place. Position 8 of row 0, for example, is "&Format...", which is
// kCtFormat; the control it belongs to is kCfFormat, 1219, one letter away in name but no index
// into a row. Condition titles are stored whole because the number does not always come last: row
// 10 has "1. feltétel". "&" marks the access key, and within each row the Delete and Format keys
// differ, as both buttons share a page; keep that when changing a translation.
inline constexpr MenuTextBlock<kCtTextCount> kCondFormatTexts{{
    MenuTextRow<kCtTextCount>{0, {u"Conditional Formatting", u"Condition 1", u"Condition 2", u"Condition 3", u"Cell value is", u"Formula is", u"and", u"&Delete", u"&Format...", u"A required minimum or maximum value is missing"}},
    MenuTextRow<kCtTextCount>{1, {u"Formatação condicional", u"Condição 1", u"Condição 2", u"Condição 3", u"O valor da célula é", u"A fórmula é", u"e", u"&Excluir", u"&Formatar...", u"Falta um valor mínimo ou máximo obrigatório"}},
    MenuTextRow<kCtTextCount>{2, {u"条件格式", u"条件 1", u"条件 2", u"条件 3", u"单元格数值", u"公式", u"与", u"删除(&D)", u"格式(&F)...", u"缺少必需的最小值或最大值"}},
    MenuTextRow<kCtTextCount>{3, {u"設定格式化的條件", u"條件 1", u"條件 2", u"條件 3", u"儲存格的值", u"公式為", u"與", u"刪除(&D)", u"格式(&F)...", u"缺少必要的最小值或最大值"}},
    MenuTextRow<kCtTextCount>{4, {u"Podmíněné formátování", u"Podmínka 1", u"Podmínka 2", u"Podmínka 3", u"Hodnota buňky je", u"Vzorec je", u"a", u"O&dstranit", u"&Formát...", u"Chybí požadovaná minimální nebo maximální hodnota"}},
    MenuTextRow<kCtTextCount>{5, {u"Betinget formatering", u"Betingelse 1", u"Betingelse 2", u"Betingelse 3", u"Celleværdi er", u"Formel er", u"og", u"&Slet", u"&Formater...", u"Der mangler en påkrævet minimums- eller maksimumværdi"}},
    MenuTextRow<kCtTextCount>{6, {u"Voorwaardelijke opmaak", u"Voorwaarde 1", u"Voorwaarde 2", u"Voorwaarde 3", u"Celwaarde is", u"Formule is", u"en", u"Ver&wijderen", u"&Opmaak...", u"Er ontbreekt een vereiste minimum- of maximumwaarde"}},
    MenuTextRow<kCtTextCount>{7, {u"Ehdollinen muotoilu", u"Ehto 1", u"Ehto 2", u"Ehto 3", u"Solun arvo on", u"Kaava on", u"ja", u"Po&ista", u"&Muotoile...", u"Pakollinen vähimmäis- tai enimmäisarvo puuttuu"}},
    MenuTextRow<kCtTextCount>{8, {u"Mise en forme conditionnelle", u"Condition 1", u"Condition 2", u"Condition 3", u"La valeur de la cellule est", u"La formule est", u"et", u"&Supprimer", u"&Format...", u"Une valeur minimale ou maximale requise manque"}},
    MenuTextRow<kCtTextCount>{9, {u"Bedingte Formatierung", u"Bedingung 1", u"Bedingung 2", u"Bedingung 3", u"Zellwert ist", u"Formel ist", u"und", u"&Löschen", u"&Format...", u"Ein erforderlicher Mindest- oder Höchstwert fehlt"}},
    MenuTextRow<kCtTextCount>{10, {u"Feltételes formázás", u"1. feltétel", u"2. feltétel", u"3. feltétel", u"A cella értéke", u"A képlet", u"és", u"&Törlés", u"&Formátum...", u"Hiányzik a szükséges minimális vagy maximális érték"}},
    MenuTextRow<kCtTextCount>{11, {u"Formattazione condizionale", u"Condizione 1", u"Condizione 2", u"Condizione 3", u"Il valore della cella è", u"La formula è", u"e", u"&Elimina", u"&Formato...", u"Manca un valore minimo o massimo obbligatorio"}},
    MenuTextRow<kCtTextCount>{12, {u"条件付き書式", u"条件 1", u"条件 2", u"条件 3", u"セルの値が", u"数式が", u"と", u"削除(&D)", u"書式(&F)...", u"必要な最小値または最大値がありません"}},
    MenuTextRow<kCtTextCount>{13, {u"조건부 서식", u"조건 1", u"조건 2", u"조건 3", u"셀 값이", u"수식이", u"와(과)", u"삭제(&D)", u"서식(&F)...", u"필요한 최소값 또는 최대값이 없습니다"}},
    MenuTextRow<kCtTextCount>{14, {u"Betinget formatering", u"Betingelse 1", u"Betingelse 2", u"Betingelse 3", u"Celleverdien er", u"Formelen er", u"og", u"&Slett", u"&Formater...", u"En nødvendig minimums- eller maksimumsverdi mangler"}},
    MenuTextRow<kCtTextCount>{15, {u"Formatowanie warunkowe", u"Warunek 1", u"Warunek 2", u"Warunek 3", u"Wartość komórki jest", u"Formuła jest", u"i", u"&Usuń", u"&Formatuj...", u"Brak wymaganej wartości minimalnej lub maksimalnej"}},
    MenuTextRow<kCtTextCount>{16, {u"Formatare condiționată", u"Condiția 1", u"Condiția 2", u"Condiția 3", u"Valoarea celulei este", u"Formula este", u"și", u"Ș&tergere", u"&Formatare...", u"Lipsește o valoare minimă sau maximă necesară"}},
    MenuTextRow<kCtTextCount>{17, {u"Условное форматирование", u"Условие 1", u"Условие 2", u"Условие 3", u"значение", u"формула", u"и", u"&Удалить", u"&Формат...", u"Не указано обязательное минимальное или максимальное значение"}},
    MenuTextRow<kCtTextCount>{18, {u"Formato condicional", u"Condición 1", u"Condición 2", u"Condición 3", u"Valor de la celda", u"Fórmula", u"y", u"&Eliminar", u"&Formato...", u"Falta un valor mínimo o máximo obligatorio"}},
    MenuTextRow<kCtTextCount>{19, {u"Villkorsstyrd formatering", u"Villkor 1", u"Villkor 2", u"Villkor 3", u"Cellvärdet är", u"Formeln är", u"och", u"&Ta bort", u"&Format...", u"Ett obligatoriskt minimi- eller maximivärde saknas"}},
    MenuTextRow<kCtTextCount>{20, {u"Koşullu biçimlendirme", u"Koşul 1", u"Koşul 2", u"Koşul 3", u"Hücre değeri", u"Formül", u"ile", u"&Sil", u"&Biçim...", u"Gerekli en küçük veya en büyük değer eksik"}},
    MenuTextRow<kCtTextCount>{21, {u"Pemformatan bersyarat", u"Syarat 1", u"Syarat 2", u"Syarat 3", u"Nilai sel adalah", u"Rumusnya adalah", u"dan", u"&Hapus", u"&Format...", u"Nilai minimum atau maksimum yang wajib tidak ada"}},
    MenuTextRow<kCtTextCount>{22, {u"Định dạng có điều kiện", u"Điều kiện 1", u"Điều kiện 2", u"Điều kiện 3", u"Giá trị ô là", u"Công thức là", u"và", u"&Xóa", u"Định &dạng...", u"Thiếu giá trị tối thiểu hoặc tối đa bắt buộc"}},
    MenuTextRow<kCtTextCount>{23, {u"Умовне форматування", u"Умова 1", u"Умова 2", u"Умова 3", u"значення", u"формула", u"і", u"В&идалити", u"&Формат...", u"Не вказано обов'язкове мінімальне чи максимальне значення"}},
    MenuTextRow<kCtTextCount>{24, {u"การจัดรูปแบบตามเงื่อนไข", u"เงื่อนไข 1", u"เงื่อนไข 2", u"เงื่อนไข 3", u"ค่าของเซลล์คือ", u"สูตรคือ", u"และ", u"ลบ(&D)", u"รูปแบบ(&F)...", u"ไม่มีค่าต่ำสุดหรือสูงสุดที่จำเป็น"}},
}};
// clang-format on
