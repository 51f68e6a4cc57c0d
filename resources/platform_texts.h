// The localised texts of the platform's own dialogs and notices: the file
// dialogs, the print dialog, the property sheets' and wizards' buttons and
// the out-of-memory notice, stored like the
// menu texts.  The platform asks for them by their English text
// (platform/uitext.h).
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the wording of the platform's stock dialogs and notices in 25 languages, fixed at compile
// time. The enumerators number the columns, one per text, and the block below has one row per
// language with its strings in that same order. A text is therefore found by a language row and a
// column: row 9, column kPtCancel (5), is "Abbrechen". The last enumerator is the number of
// columns and sizes each row. The data is constant and needs no setup at run time, so it can be
// read at any point in the program's life.
enum PlatformDialogText : int { kPtOpen, kPtSaveAs, kPtName, kPtType, kPtOk, kPtCancel, kPtPrint, kPtAllSheets,
    // Columns 8 to 12. The first three and kPtAllSheets (7) are choices with access keys, and
    // within each row those four use four different letters. Keep that when rewording: in row 1
    // "&Planilha ativa" already takes P, so the PDF label marks D instead, as "Arquivo P&DF:". The
    // last two are whole sentences for messages and have no access key. A new enumerator put in
    // here moves every later column up by one, so each of the 25 rows then needs its new string at
    // the same position.
    kPtSelection, kPtActiveSheet, kPtPdfFile, kPtNoSuchFile, kPtOutOfMemory,
    // Columns 13 to 16, then the count, which comes out as 17 because numbering starts at 0. The
    // count has to stay last: an enumerator after it would be 18, past the last column (16), while
    // one before it widens every row by one string. The angle brackets in the Back and Next texts
    // are part of the strings, and the access key sits inside the word or in parentheses ahead of
    // the closing bracket, as in row 2's "下一步(&N) >". The Finish and Pages texts have no access
    // key.
    kPtBack, kPtNext, kPtFinish, kPtPages, kPtTextCount };

// The rows are numbered 0 to 24 without a gap, and a number means the same language in the other
// dialogs' text blocks: 12 is Japanese in each. Row 0 is English and doubles as the wording the
// platform asks by, so rewording it also changes what a request has to match. An ampersand marks
// the character after it as the access key. The Chinese, Japanese, Korean and Thai rows add the
// English text's letter in parentheses, before any colon: "名称(&N):". Being inline, the block is
// one object shared by all sources that include it.
inline constexpr MenuTextBlock<kPtTextCount> kPlatformDialogTexts{{
    MenuTextRow<kPtTextCount>{0, {u"Open", u"Save As", u"&Name:", u"&Type:", u"OK", u"Cancel", u"Print", u"&All sheets", u"&Selection", u"Active s&heet", u"&PDF file:", u"The file does not exist.", u"There is not enough memory to complete this operation.", u"< &Back", u"&Next >", u"Finish", u"Pages:"}},
    MenuTextRow<kPtTextCount>{1, {u"Abrir", u"Salvar como", u"&Nome:", u"&Tipo:", u"OK", u"Cancelar", u"Imprimir", u"&Todas as planilhas", u"&Seleção", u"&Planilha ativa", u"Arquivo P&DF:", u"O arquivo não existe.", u"Não há memória suficiente para concluir esta operação.", u"< &Voltar", u"&Avançar >", u"Concluir", u"Páginas:"}},
    MenuTextRow<kPtTextCount>{2, {u"打开", u"另存为", u"名称(&N):", u"类型(&T):", u"确定", u"取消", u"打印", u"所有工作表(&A)", u"选定区域(&S)", u"活动工作表(&H)", u"PDF 文件(&P):", u"文件不存在。", u"内存不足，无法完成此操作。", u"< 上一步(&B)", u"下一步(&N) >", u"完成", u"页数:"}},
    MenuTextRow<kPtTextCount>{3, {u"開啟", u"另存新檔", u"名稱(&N):", u"類型(&T):", u"確定", u"取消", u"列印", u"所有工作表(&A)", u"選取範圍(&S)", u"使用中的工作表(&H)", u"PDF 檔案(&P):", u"檔案不存在。", u"記憶體不足，無法完成此操作。", u"< 上一步(&B)", u"下一步(&N) >", u"完成", u"頁數:"}},
    MenuTextRow<kPtTextCount>{4, {u"Otevřít", u"Uložit jako", u"&Název:", u"&Typ:", u"OK", u"Storno", u"Tisk", u"&Všechny listy", u"Vý&běr", u"&Aktivní list", u"Soubor &PDF:", u"Soubor neexistuje.", u"K dokončení této operace není dostatek paměti.", u"< &Zpět", u"&Další >", u"Dokončit", u"Stránky:"}},
    MenuTextRow<kPtTextCount>{5, {u"Åbn", u"Gem som", u"&Navn:", u"&Type:", u"OK", u"Annuller", u"Udskriv", u"&Alle ark", u"&Markering", u"Akt&ivt ark", u"&PDF-fil:", u"Filen findes ikke.", u"Der er ikke nok hukommelse til at fuldføre handlingen.", u"< &Tilbage", u"&Næste >", u"Udfør", u"Sider:"}},
    MenuTextRow<kPtTextCount>{6, {u"Openen", u"Opslaan als", u"&Naam:", u"&Type:", u"OK", u"Annuleren", u"Afdrukken", u"&Alle bladen", u"&Selectie", u"Ac&tief blad", u"&PDF-bestand:", u"Het bestand bestaat niet.", u"Onvoldoende geheugen om deze bewerking te voltooien.", u"< &Vorige", u"&Volgende >", u"Voltooien", u"Pagina's:"}},
    MenuTextRow<kPtTextCount>{7, {u"Avaa", u"Tallenna nimellä", u"&Nimi:", u"&Tyyppi:", u"OK", u"Peruuta", u"Tulosta", u"&Kaikki taulukot", u"&Valinta", u"&Aktiivinen taulukko", u"&PDF-tiedosto:", u"Tiedostoa ei ole.", u"Muisti ei riitä tämän toiminnon suorittamiseen.", u"< &Edellinen", u"&Seuraava >", u"Valmis", u"Sivuja:"}},
    MenuTextRow<kPtTextCount>{8, {u"Ouvrir", u"Enregistrer sous", u"&Nom :", u"&Type :", u"OK", u"Annuler", u"Imprimer", u"&Toutes les feuilles", u"&Sélection", u"Feuille a&ctive", u"Fichier &PDF :", u"Le fichier n'existe pas.", u"Mémoire insuffisante pour effectuer cette opération.", u"< &Précédent", u"&Suivant >", u"Terminer", u"Pages :"}},
    MenuTextRow<kPtTextCount>{9, {u"Öffnen", u"Speichern unter", u"&Name:", u"&Typ:", u"OK", u"Abbrechen", u"Drucken", u"&Alle Blätter", u"&Markierung", u"A&ktives Blatt", u"&PDF-Datei:", u"Die Datei ist nicht vorhanden.", u"Nicht genügend Arbeitsspeicher, um diesen Vorgang abzuschließen.", u"< &Zurück", u"&Weiter >", u"Fertig stellen", u"Seiten:"}},
    MenuTextRow<kPtTextCount>{10, {u"Megnyitás", u"Mentés másként", u"&Név:", u"&Típus:", u"OK", u"Mégse", u"Nyomtatás", u"&Minden munkalap", u"&Kijelölés", u"&Aktív munkalap", u"&PDF-fájl:", u"A fájl nem létezik.", u"Nincs elég memória a művelet befejezéséhez.", u"< &Vissza", u"&Tovább >", u"Befejezés", u"Oldalak:"}},
    MenuTextRow<kPtTextCount>{11, {u"Apri", u"Salva con nome", u"&Nome:", u"&Tipo:", u"OK", u"Annulla", u"Stampa", u"T&utti i fogli", u"&Selezione", u"Foglio a&ttivo", u"File &PDF:", u"Il file non esiste.", u"Memoria insufficiente per completare l'operazione.", u"< &Indietro", u"&Avanti >", u"Fine", u"Pagine:"}},
    MenuTextRow<kPtTextCount>{12, {u"開く", u"名前を付けて保存", u"名前(&N):", u"種類(&T):", u"OK", u"キャンセル", u"印刷", u"すべてのシート(&A)", u"選択範囲(&S)", u"作業中のシート(&H)", u"PDF ファイル(&P):", u"ファイルが存在しません。", u"メモリが不足しているため、この操作を完了できません。", u"< 戻る(&B)", u"次へ(&N) >", u"完了", u"ページ数:"}},
    MenuTextRow<kPtTextCount>{13, {u"열기", u"다른 이름으로 저장", u"이름(&N):", u"형식(&T):", u"확인", u"취소", u"인쇄", u"모든 시트(&A)", u"선택 영역(&S)", u"활성 시트(&H)", u"PDF 파일(&P):", u"파일이 없습니다.", u"메모리가 부족하여 이 작업을 완료할 수 없습니다.", u"< 뒤로(&B)", u"다음(&N) >", u"마침", u"페이지 수:"}},
    MenuTextRow<kPtTextCount>{14, {u"Åpne", u"Lagre som", u"&Navn:", u"&Type:", u"OK", u"Avbryt", u"Skriv ut", u"&Alle ark", u"&Merket område", u"Akt&ivt ark", u"&PDF-fil:", u"Filen finnes ikke.", u"Det er ikke nok minne til å fullføre denne operasjonen.", u"< &Tilbake", u"&Neste >", u"Fullfør", u"Sider:"}},
    MenuTextRow<kPtTextCount>{15, {u"Otwórz", u"Zapisz jako", u"&Nazwa:", u"&Typ:", u"OK", u"Anuluj", u"Drukuj", u"&Wszystkie arkusze", u"&Zaznaczenie", u"&Aktywny arkusz", u"Plik &PDF:", u"Plik nie istnieje.", u"Za mało pamięci, aby ukończyć tę operację.", u"< &Wstecz", u"&Dalej >", u"Zakończ", u"Strony:"}},
    MenuTextRow<kPtTextCount>{16, {u"Deschidere", u"Salvare ca", u"&Nume:", u"&Tip:", u"OK", u"Anulare", u"Imprimare", u"&Toate foile", u"&Selecția", u"Foaia a&ctivă", u"Fișier &PDF:", u"Fișierul nu există.", u"Memorie insuficientă pentru a finaliza această operațiune.", u"< Îna&poi", u"Î&nainte >", u"Terminare", u"Pagini:"}},
    MenuTextRow<kPtTextCount>{17, {u"Открыть", u"Сохранить как", u"&Имя:", u"&Тип:", u"ОК", u"Отмена", u"Печать", u"&Все листы", u"В&ыделенный диапазон", u"&Активный лист", u"Файл &PDF:", u"Файл не существует.", u"Недостаточно памяти для завершения операции.", u"< &Назад", u"&Далее >", u"Готово", u"Страниц:"}},
    MenuTextRow<kPtTextCount>{18, {u"Abrir", u"Guardar como", u"&Nombre:", u"&Tipo:", u"Aceptar", u"Cancelar", u"Imprimir", u"&Todas las hojas", u"&Selección", u"Hoja a&ctiva", u"Archivo &PDF:", u"El archivo no existe.", u"No hay memoria suficiente para completar esta operación.", u"< &Atrás", u"&Siguiente >", u"Finalizar", u"Páginas:"}},
    MenuTextRow<kPtTextCount>{19, {u"Öppna", u"Spara som", u"&Namn:", u"&Typ:", u"OK", u"Avbryt", u"Skriv ut", u"&Alla blad", u"&Markering", u"A&ktivt blad", u"&PDF-fil:", u"Filen finns inte.", u"Det finns inte tillräckligt med minne för att slutföra åtgärden.", u"< &Föregående", u"&Nästa >", u"Slutför", u"Sidor:"}},
    MenuTextRow<kPtTextCount>{20, {u"Aç", u"Farklı kaydet", u"&Ad:", u"&Tür:", u"Tamam", u"İptal", u"Yazdır", u"&Tüm sayfalar", u"&Seçim", u"&Etkin sayfa", u"&PDF dosyası:", u"Dosya yok.", u"Bu işlemi tamamlamak için yeterli bellek yok.", u"< &Geri", u"&İleri >", u"Son", u"Sayfa:"}},
    MenuTextRow<kPtTextCount>{21, {u"Buka", u"Simpan sebagai", u"&Nama:", u"&Jenis:", u"OK", u"Batal", u"Cetak", u"Se&mua lembar", u"Pil&ihan", u"Lembar a&ktif", u"File &PDF:", u"File tidak ada.", u"Memori tidak cukup untuk menyelesaikan operasi ini.", u"< &Kembali", u"&Berikutnya >", u"Selesai", u"Halaman:"}},
    MenuTextRow<kPtTextCount>{22, {u"Mở", u"Lưu thành", u"&Tên:", u"&Kiểu:", u"OK", u"Hủy", u"In", u"&Tất cả trang tính", u"&Vùng chọn", u"Trang tính đang &hoạt động", u"Tệp &PDF:", u"Tệp không tồn tại.", u"Không đủ bộ nhớ để hoàn tất thao tác này.", u"< &Quay lại", u"&Tiếp >", u"Hoàn tất", u"Số trang:"}},
    MenuTextRow<kPtTextCount>{23, {u"Відкрити", u"Зберегти як", u"&Ім'я:", u"&Тип:", u"OK", u"Скасувати", u"Друк", u"&Усі аркуші", u"&Виділений діапазон", u"&Активний аркуш", u"Файл &PDF:", u"Файл не існує.", u"Недостатньо пам'яті для завершення операції.", u"< &Назад", u"&Далі >", u"Готово", u"Сторінок:"}},
    MenuTextRow<kPtTextCount>{24, {u"เปิด", u"บันทึกเป็น", u"ชื่อ(&N):", u"ชนิด(&T):", u"ตกลง", u"ยกเลิก", u"พิมพ์", u"แผ่นงานทั้งหมด(&A)", u"ส่วนที่เลือก(&S)", u"แผ่นงานที่ใช้งานอยู่(&H)", u"แฟ้ม PDF(&P):", u"ไม่มีแฟ้มนี้", u"หน่วยความจำไม่พอที่จะทำการดำเนินการนี้ให้เสร็จสิ้น", u"< ย้อนกลับ(&B)", u"ถัดไป(&N) >", u"เสร็จสิ้น", u"จำนวนหน้า:"}},
}};
// clang-format on
