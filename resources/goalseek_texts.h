// The localised texts of the Goal Seek and Goal Seek Status dialogs,
// stored like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the wording of both dialogs as a table of 25 languages by 12 texts, in which a language
// number picks the row and a GoalSeekText value the column. Only the position links an enumerator
// to its strings, so inserting or moving one means the same change in all 25 rows. The first four
// texts are the caption and labels for the input, the next six the caption, messages and labels
// for the result, and the last two the buttons. The enum is unscoped with int beneath it, so its
// values serve directly as indexes and as the template argument.
enum GoalSeekText : int { kGsCaption, kGsSetCell, kGsValue, kGsChanging, kGsStatusCaption, kGsSeeking, kGsFound,
    // kGsTextCount stays last, so that it equals the number of texts, 12, and sizes the rows.
    // kGsSeeking can't be replaced by kGsCaption, although many rows have the same words in both:
    // row 0 has "Goal Seeking" against "Goal Seek", and row 20 differs as well. kGsTarget and
    // kGsCurrent need short wording, because the status template gives their labels 56 units,
    // while the input labels have 120. The button texts vary too, with "Aceptar" in row 18 and
    // "Tamam" in row 20, so code should tell the buttons apart by id and not by text.
    kGsNotFound, kGsTarget, kGsCurrent, kGsOk, kGsCancel, kGsTextCount };

// Language 9 with kGsTarget (8) gives "Zielwert:". Ampersands occur only in columns 1 to 3, the
// input labels, where they mark the mnemonic letter; the captions, messages and button texts have
// none and can be shown by any control. Rows 2, 3, 12, 13 and 24 are in scripts without Latin
// letters, so they append the letter in brackets, as in "(&E)", and use the same E, V and C as row
// 0. The colon belongs to the label text and must not be added by code: row 8 puts a space before
// it, the others don't.
inline constexpr MenuTextBlock<kGsTextCount> kGoalSeekTexts{{
    MenuTextRow<kGsTextCount>{0, {u"Goal Seek", u"S&et cell:", u"To &value:", u"By &changing cell:", u"Goal Seek Status", u"Goal Seeking", u"found a solution", u"may not have found a solution", u"Target value:", u"Current value:", u"OK", u"Cancel"}},
    MenuTextRow<kGsTextCount>{1, {u"Atingir meta", u"Definir &célula:", u"&Para valor:", u"&Alternando célula:", u"Status da meta", u"Atingindo meta", u"encontrou uma solução", u"pode não ter encontrado uma solução", u"Valor de destino:", u"Valor atual:", u"OK", u"Cancelar"}},
    MenuTextRow<kGsTextCount>{2, {u"单变量求解", u"目标单元格(&E):", u"目标值(&V):", u"可变单元格(&C):", u"单变量求解状态", u"单变量求解", u"得到一个解", u"可能未得到解", u"目标值:", u"当前解:", u"确定", u"取消"}},
    MenuTextRow<kGsTextCount>{3, {u"目標搜尋", u"目標儲存格(&E):", u"目標值(&V):", u"變數儲存格(&C):", u"目標搜尋狀態", u"目標搜尋", u"已求得解答", u"可能沒有求得解答", u"目標值:", u"現在值:", u"確定", u"取消"}},
    MenuTextRow<kGsTextCount>{4, {u"Hledání řešení", u"&Nastavená buňka:", u"&Cílová hodnota:", u"&Měněná buňka:", u"Stav hledání", u"Hledání řešení", u"nalezeno řešení", u"řešení nemusí být nalezeno", u"Cílová hodnota:", u"Aktuální hodnota:", u"OK", u"Storno"}},
    MenuTextRow<kGsTextCount>{5, {u"Målsøgning", u"&Angiv celle:", u"&Til værdi:", u"&Ved ændring af celle:", u"Status for målsøgning", u"Målsøgning", u"fandt en løsning", u"har måske ikke fundet en løsning", u"Målværdi:", u"Aktuel værdi:", u"OK", u"Annuller"}},
    MenuTextRow<kGsTextCount>{6, {u"Doelzoeken", u"&Doelcel:", u"&Bereiken:", u"&Door wijzigen van:", u"Status van doelzoeken", u"Doelzoeken", u"oplossing gevonden", u"mogelijk geen oplossing", u"Doelwaarde:", u"Huidige waarde:", u"OK", u"Annuleren"}},
    MenuTextRow<kGsTextCount>{7, {u"Tavoitteen haku", u"&Määritä solu:", u"&Arvoon:", u"&Muuttamalla solua:", u"Tavoitteen haun tila", u"Tavoitteen haku", u"ratkaisu löytyi", u"ratkaisua ei ehkä löytynyt", u"Tavoitearvo:", u"Nykyinen arvo:", u"OK", u"Peruuta"}},
    MenuTextRow<kGsTextCount>{8, {u"Valeur cible", u"&Cellule à définir :", u"&Valeur à atteindre :", u"Cellule à &modifier :", u"État de la recherche", u"Recherche", u"solution trouvée", u"pas de solution trouvée", u"Valeur cible :", u"Valeur actuelle :", u"OK", u"Annuler"}},
    MenuTextRow<kGsTextCount>{9, {u"Zielwertsuche", u"&Zielzelle:", u"Ziel&wert:", u"&Veränderbare Zelle:", u"Status der Zielwertsuche", u"Zielwertsuche", u"hat eine Lösung gefunden", u"hat evtl. keine Lösung gefunden", u"Zielwert:", u"Aktueller Wert:", u"OK", u"Abbrechen"}},
    MenuTextRow<kGsTextCount>{10, {u"Célértékkeresés", u"&Célcella:", u"Cél&érték:", u"&Módosuló cella:", u"Célértékkeresés állapota", u"Célértékkeresés", u"megoldás található", u"lehet, hogy nincs megoldás", u"Célérték:", u"Aktuális érték:", u"OK", u"Mégse"}},
    MenuTextRow<kGsTextCount>{11, {u"Ricerca obiettivo", u"&Imposta la cella:", u"&Al valore:", u"&Cambiando la cella:", u"Stato ricerca obiettivo", u"Ricerca obiettivo", u"trovata una soluzione", u"forse nessuna soluzione", u"Valore obiettivo:", u"Valore corrente:", u"OK", u"Annulla"}},
    MenuTextRow<kGsTextCount>{12, {u"ゴール シーク", u"数式入力セル(&E):", u"目標値(&V):", u"変化させるセル(&C):", u"ゴール シークの状態", u"ゴール シーク", u"解答が見つかりました", u"解答が見つからない可能性があります", u"目標値:", u"現在値:", u"OK", u"キャンセル"}},
    MenuTextRow<kGsTextCount>{13, {u"목표값 찾기", u"수식 셀(&E):", u"찾는 값(&V):", u"값을 바꿀 셀(&C):", u"목표값 찾기 상태", u"목표값 찾기", u"답을 찾았습니다", u"답을 찾지 못했을 수 있습니다", u"목표값:", u"현재값:", u"확인", u"취소"}},
    MenuTextRow<kGsTextCount>{14, {u"Målsøking", u"&Angi celle:", u"&Til verdi:", u"&Ved endring av celle:", u"Status for målsøking", u"Målsøking", u"fant en løsning", u"fant kanskje ingen løsning", u"Målverdi:", u"Gjeldende verdi:", u"OK", u"Avbryt"}},
    MenuTextRow<kGsTextCount>{15, {u"Szukaj wyniku", u"&Ustaw komórkę:", u"&Wartość:", u"&Zmieniając komórkę:", u"Stan szukania wyniku", u"Szukanie wyniku", u"znaleziono rozwiązanie", u"może nie znaleziono rozwiązania", u"Wartość docelowa:", u"Wartość bieżąca:", u"OK", u"Anuluj"}},
    MenuTextRow<kGsTextCount>{16, {u"Căutare rezultat", u"&Setare celulă:", u"La &valoarea:", u"Prin &modificarea:", u"Stare căutare", u"Căutare rezultat", u"soluție găsită", u"posibil fără soluție", u"Valoare țintă:", u"Valoare curentă:", u"OK", u"Anulare"}},
    MenuTextRow<kGsTextCount>{17, {u"Подбор параметра", u"&Установить в ячейке:", u"З&начение:", u"&Изменяя ячейку:", u"Результат подбора", u"Подбор параметра", u"решение найдено", u"решение, возможно, не найдено", u"Подбираемое:", u"Текущее:", u"ОК", u"Отмена"}},
    MenuTextRow<kGsTextCount>{18, {u"Buscar objetivo", u"&Definir la celda:", u"Con el &valor:", u"&Cambiando la celda:", u"Estado de la búsqueda", u"Buscando objetivo", u"se encontró una solución", u"puede no haber solución", u"Valor objetivo:", u"Valor actual:", u"Aceptar", u"Cancelar"}},
    MenuTextRow<kGsTextCount>{19, {u"Målsökning", u"&Ange cell:", u"&Till värde:", u"&Genom ändring av:", u"Status för målsökning", u"Målsökning", u"hittade en lösning", u"har kanske ingen lösning", u"Målvärde:", u"Aktuellt värde:", u"OK", u"Avbryt"}},
    MenuTextRow<kGsTextCount>{20, {u"Hedef ara", u"&Hücreyi ayarla:", u"&Sonuç hücre:", u"&Değişecek hücre:", u"Hedef arama durumu", u"Hedef aranıyor", u"bir çözüm bulundu", u"çözüm bulunamamış olabilir", u"Hedef değer:", u"Geçerli değer:", u"Tamam", u"İptal"}},
    MenuTextRow<kGsTextCount>{21, {u"Cari tujuan", u"&Atur sel:", u"&Ke nilai:", u"&Dengan mengubah sel:", u"Status cari tujuan", u"Mencari tujuan", u"menemukan solusi", u"mungkin tidak menemukan solusi", u"Nilai target:", u"Nilai saat ini:", u"OK", u"Batal"}},
    MenuTextRow<kGsTextCount>{22, {u"Tìm mục tiêu", u"Đặt &ô:", u"Đến &giá trị:", u"Bằng cách đổi ô:", u"Trạng thái tìm kiếm", u"Đang tìm mục tiêu", u"đã tìm thấy lời giải", u"có thể chưa tìm thấy", u"Giá trị đích:", u"Giá trị hiện tại:", u"OK", u"Hủy"}},
    MenuTextRow<kGsTextCount>{23, {u"Підбір параметра", u"&Встановити в клітинці:", u"З&начення:", u"&Змінюючи клітинку:", u"Результат підбору", u"Підбір параметра", u"розв'язок знайдено", u"розв'язок, можливо, не знайдено", u"Підбиране:", u"Поточне:", u"OK", u"Скасувати"}},
    MenuTextRow<kGsTextCount>{24, {u"การค้นหาค่าเป้าหมาย", u"ตั้งค่าเซลล์(&E):", u"ถึงค่า(&V):", u"โดยเปลี่ยนเซลล์(&C):", u"สถานะการค้นหา", u"กำลังค้นหาค่าเป้าหมาย", u"พบผลลัพธ์", u"อาจไม่พบผลลัพธ์", u"ค่าเป้าหมาย:", u"ค่าปัจจุบัน:", u"ตกลง", u"ยกเลิก"}},
}};
// clang-format on
