// The localised texts of the PDF Options dialog (template 1420), stored
// like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Numbers the five texts of a row: the caption, the label above the choices, and the three choices
// from the smallest range to the largest. The first five values match the control ids less 1420,
// so kPoWorkbook = 4 goes with id 1424. kPoTextCount closes the list and is 5, the row length of
// the table below. Changing the order here means changing it in every row, and in the ids as well
// if the match is to hold.
enum PdfOptionsText : int { kPoCaption, kPoPrintWhat, kPoSelection, kPoActiveSheet, kPoWorkbook, kPoTextCount };

// Rows are read by position: in row 8, place kPoActiveSheet = 3 is "Feuille active". The rows keep
// the language order of the other dialog texts, so a language added to one table needs the same
// place in the others. No string here has an ampersand, so the radio buttons have no access keys
// and are reached by Tab, the arrow keys or a tap. An ampersand meant to be seen in one of these
// labels would have to be doubled, since a single one marks the next letter as an access key.
inline constexpr MenuTextBlock<kPoTextCount> kPdfOptionsTexts{{
    MenuTextRow<kPoTextCount>{0, {u"PDF Options", u"Print what", u"Selection", u"Active sheet", u"Entire workbook"}},
    MenuTextRow<kPoTextCount>{1, {u"Opções de PDF", u"Imprimir", u"Seleção", u"Planilha ativa", u"Pasta de trabalho inteira"}},
    MenuTextRow<kPoTextCount>{2, {u"PDF 选项", u"打印内容", u"选定区域", u"活动工作表", u"整个工作簿"}},
    MenuTextRow<kPoTextCount>{3, {u"PDF 選項", u"列印內容", u"選取範圍", u"使用中的工作表", u"整本活頁簿"}},
    MenuTextRow<kPoTextCount>{4, {u"Možnosti PDF", u"Tisknout", u"Výběr", u"Aktivní list", u"Celý sešit"}},
    MenuTextRow<kPoTextCount>{5, {u"PDF-indstillinger", u"Udskriv", u"Markering", u"Aktivt ark", u"Hele projektmappen"}},
    MenuTextRow<kPoTextCount>{6, {u"PDF-opties", u"Afdrukken", u"Selectie", u"Actief blad", u"Hele werkmap"}},
    MenuTextRow<kPoTextCount>{7, {u"PDF-asetukset", u"Tulostettava", u"Valinta", u"Aktiivinen taulukko", u"Koko työkirja"}},
    MenuTextRow<kPoTextCount>{8, {u"Options PDF", u"Imprimer", u"Sélection", u"Feuille active", u"Classeur entier"}},
    MenuTextRow<kPoTextCount>{9, {u"PDF-Optionen", u"Drucken", u"Markierung", u"Aktives Blatt", u"Gesamte Arbeitsmappe"}},
    MenuTextRow<kPoTextCount>{10, {u"PDF-beállítások", u"Nyomtatandó", u"Kijelölés", u"Aktív munkalap", u"Teljes munkafüzet"}},
    MenuTextRow<kPoTextCount>{11, {u"Opzioni PDF", u"Stampa", u"Selezione", u"Foglio attivo", u"Intera cartella di lavoro"}},
    MenuTextRow<kPoTextCount>{12, {u"PDF オプション", u"印刷対象", u"選択範囲", u"作業中のシート", u"ブック全体"}},
    MenuTextRow<kPoTextCount>{13, {u"PDF 옵션", u"인쇄 대상", u"선택 영역", u"활성 시트", u"전체 통합 문서"}},
    MenuTextRow<kPoTextCount>{14, {u"PDF-alternativer", u"Skriv ut", u"Merket område", u"Aktivt ark", u"Hele arbeidsboken"}},
    MenuTextRow<kPoTextCount>{15, {u"Opcje PDF", u"Drukuj", u"Zaznaczenie", u"Aktywny arkusz", u"Cały skoroszyt"}},
    MenuTextRow<kPoTextCount>{16, {u"Opțiuni PDF", u"De imprimat", u"Selecția", u"Foaia activă", u"Tot registrul de lucru"}},
    MenuTextRow<kPoTextCount>{17, {u"Параметры PDF", u"Что печатать", u"Выделенный диапазон", u"Активный лист", u"Всю книгу"}},
    MenuTextRow<kPoTextCount>{18, {u"Opciones de PDF", u"Imprimir", u"Selección", u"Hoja activa", u"Todo el libro"}},
    MenuTextRow<kPoTextCount>{19, {u"PDF-alternativ", u"Skriv ut", u"Markering", u"Aktivt blad", u"Hela arbetsboken"}},
    MenuTextRow<kPoTextCount>{20, {u"PDF Seçenekleri", u"Yazdırılacak", u"Seçim", u"Etkin sayfa", u"Tüm çalışma kitabı"}},
    MenuTextRow<kPoTextCount>{21, {u"Opsi PDF", u"Cetak", u"Pilihan", u"Lembar aktif", u"Seluruh buku kerja"}},
    MenuTextRow<kPoTextCount>{22, {u"Tùy chọn PDF", u"In", u"Vùng chọn", u"Trang tính hiện hoạt", u"Toàn bộ sổ làm việc"}},
    MenuTextRow<kPoTextCount>{23, {u"Параметри PDF", u"Що друкувати", u"Виділений діапазон", u"Активний аркуш", u"Усю книгу"}},
    MenuTextRow<kPoTextCount>{24, {u"ตัวเลือก PDF", u"พิมพ์", u"ส่วนที่เลือก", u"แผ่นงานที่ใช้งานอยู่", u"ทั้งเวิร์กบุ๊ก"}},
}};
// clang-format on
