// The localised texts of the data form, stored like the menu texts.  The
// position text takes the record number and the record count for its two
// "%d".
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Gives each text of the data form its position in a language row, from kDtNew at 0 to
// kDtCriteriaShown at 11, with kDtTextCount closing the list at 12 and sizing both the rows and
// the block. The form's template leaves all but its "..." buttons blank, so the captions have to
// be set from this table at run time. The order here follows neither the control ids nor the
// layout, so a caption must be picked by its enumerator.
enum DataFormText : int {
    // Nine button captions come first, though the template has only seven buttons to take them:
    // kDtClear and kDtForm have no control of their own. Because of these extras an id offset is
    // not a text index: kDfRestore - kDfNew is 1084 - 1082 = 2, which is kDtClear, while
    // kDtRestore is 3. kDtPosition is a format string, not a finished text.
    kDtNew, kDtDelete, kDtClear, kDtRestore, kDtPrevious, kDtNext, kDtCriteria, kDtForm, kDtClose, kDtPosition,
    // Unlike the button captions, these two carry no "&", nor does kDtPosition. The form's labels
    // have SS_NOPREFIX, so an "&" in them would be drawn as a character. That is why "Criteria" is
    // stored twice, once as a caption with its access key and once plain.
    kDtNewRecord, kDtCriteriaShown, kDtTextCount
};

// Each kDtPosition text must keep exactly two "%d", record number first and count second, since
// arguments are taken in order: record 3 of 12 gives "3 of 12" from row 0 and "第 3 条，共 12 条" from
// row 2. A translation that put the count first would show the numbers swapped. Captions have to
// be short: a button is 40 dialog units wide, and at 4 units to an average character that is about
// 10 characters, hence shortened forms such as "&Weitersuch." and "Buscar &sig.".
inline constexpr MenuTextBlock<kDtTextCount> kDataFormTexts{{
    MenuTextRow<kDtTextCount>{0, {u"Ne&w", u"&Delete", u"C&lear", u"&Restore", u"Find &Prev", u"Find &Next", u"&Criteria", u"&Form", u"Cl&ose", u"%d of %d", u"New record", u"Criteria"}},
    MenuTextRow<kDtTextCount>{1, {u"&Novo", u"&Excluir", u"&Limpar", u"&Restaurar", u"&Anterior", u"&Próximo", u"&Critérios", u"&Formulário", u"F&echar", u"%d de %d", u"Novo registro", u"Critérios"}},
    MenuTextRow<kDtTextCount>{2, {u"新建(&W)", u"删除(&D)", u"清除(&L)", u"还原(&R)", u"上一条(&P)", u"下一条(&N)", u"条件(&C)", u"记录单(&F)", u"关闭(&O)", u"第 %d 条，共 %d 条", u"新建记录", u"条件"}},
    MenuTextRow<kDtTextCount>{3, {u"新增(&W)", u"刪除(&D)", u"清除(&L)", u"還原(&R)", u"上一筆(&P)", u"下一筆(&N)", u"準則(&C)", u"表單(&F)", u"關閉(&O)", u"第 %d 筆，共 %d 筆", u"新記錄", u"準則"}},
    MenuTextRow<kDtTextCount>{4, {u"&Nový", u"&Odstranit", u"&Vymazat", u"&Obnovit", u"&Předchozí", u"&Další", u"&Kritéria", u"&Formulář", u"&Zavřít", u"%d z %d", u"Nový záznam", u"Kritéria"}},
    MenuTextRow<kDtTextCount>{5, {u"&Ny", u"&Slet", u"&Ryd", u"&Gendan", u"&Forrige", u"&Næste", u"&Kriterier", u"&Formular", u"&Luk", u"%d af %d", u"Ny post", u"Kriterier"}},
    MenuTextRow<kDtTextCount>{6, {u"&Nieuw", u"&Verwijderen", u"&Wissen", u"&Herstellen", u"V&orige", u"Vo&lgende", u"&Criteria", u"&Formulier", u"&Sluiten", u"%d van %d", u"Nieuwe record", u"Criteria"}},
    MenuTextRow<kDtTextCount>{7, {u"&Uusi", u"&Poista", u"&Tyhjennä", u"&Palauta", u"&Edellinen", u"&Seuraava", u"&Ehdot", u"&Lomake", u"&Sulje", u"%d/%d", u"Uusi tietue", u"Ehdot"}},
    MenuTextRow<kDtTextCount>{8, {u"&Nouvelle", u"&Supprimer", u"&Effacer", u"&Rétablir", u"&Précédente", u"S&uivante", u"&Critères", u"&Grille", u"&Fermer", u"%d sur %d", u"Nouvel enreg.", u"Critères"}},
    MenuTextRow<kDtTextCount>{9, {u"&Neu", u"&Löschen", u"&Leeren", u"&Zurück", u"&Vorherige", u"&Weitersuch.", u"&Kriterien", u"&Maske", u"&Schließen", u"%d von %d", u"Neuer Datensatz", u"Kriterien"}},
    MenuTextRow<kDtTextCount>{10, {u"Ú&j", u"&Törlés", u"Ü&rítés", u"&Vissza", u"&Előző", u"&Következő", u"&Feltételek", u"Ű&rlap", u"&Bezárás", u"%d / %d", u"Új rekord", u"Feltételek"}},
    MenuTextRow<kDtTextCount>{11, {u"&Nuovo", u"&Elimina", u"&Cancella", u"&Ripristina", u"&Precedente", u"&Successivo", u"C&riteri", u"&Modulo", u"C&hiudi", u"%d di %d", u"Nuovo record", u"Criteri"}},
    MenuTextRow<kDtTextCount>{12, {u"新規(&W)", u"削除(&D)", u"クリア(&L)", u"元に戻す(&R)", u"前を検索(&P)", u"次を検索(&N)", u"検索条件(&C)", u"フォーム(&F)", u"閉じる(&O)", u"%d / %d", u"新しいレコード", u"検索条件"}},
    MenuTextRow<kDtTextCount>{13, {u"새로(&W)", u"삭제(&D)", u"지우기(&L)", u"복원(&R)", u"이전(&P)", u"다음(&N)", u"조건(&C)", u"폼(&F)", u"닫기(&O)", u"%d / %d", u"새 레코드", u"조건"}},
    MenuTextRow<kDtTextCount>{14, {u"&Ny", u"&Slett", u"&Tøm", u"&Gjenopprett", u"&Forrige", u"&Neste", u"&Vilkår", u"&Skjema", u"&Lukk", u"%d av %d", u"Ny post", u"Vilkår"}},
    MenuTextRow<kDtTextCount>{15, {u"&Nowy", u"&Usuń", u"&Wyczyść", u"&Przywróć", u"Pop&rzedni", u"&Następny", u"&Kryteria", u"&Formularz", u"&Zamknij", u"%d z %d", u"Nowy rekord", u"Kryteria"}},
    MenuTextRow<kDtTextCount>{16, {u"&Nou", u"Ș&tergere", u"&Golire", u"&Restabilire", u"&Anterior", u"Ur&mător", u"&Criterii", u"&Formular", u"&Închidere", u"%d din %d", u"Înregistrare nouă", u"Criterii"}},
    MenuTextRow<kDtTextCount>{17, {u"&Добавить", u"&Удалить", u"&Очистить", u"&Вернуть", u"&Назад", u"&Далее", u"&Критерии", u"&Правка", u"&Закрыть", u"%d из %d", u"Новая запись", u"Критерии"}},
    MenuTextRow<kDtTextCount>{18, {u"&Nuevo", u"&Eliminar", u"&Borrar", u"&Restaurar", u"Buscar &ant.", u"Buscar &sig.", u"&Criterios", u"&Formulario", u"Ce&rrar", u"%d de %d", u"Nuevo registro", u"Criterios"}},
    MenuTextRow<kDtTextCount>{19, {u"&Ny", u"&Ta bort", u"&Rensa", u"&Återställ", u"&Föregående", u"&Nästa", u"&Villkor", u"&Formulär", u"&Stäng", u"%d av %d", u"Ny post", u"Villkor"}},
    MenuTextRow<kDtTextCount>{20, {u"&Yeni", u"&Sil", u"&Temizle", u"&Geri yükle", u"Ö&nceki", u"S&onraki", u"Ö&lçüt", u"&Form", u"&Kapat", u"%d / %d", u"Yeni kayıt", u"Ölçüt"}},
    MenuTextRow<kDtTextCount>{21, {u"&Baru", u"&Hapus", u"&Bersihkan", u"&Pulihkan", u"Se&belumnya", u"Be&rikutnya", u"&Kriteria", u"&Formulir", u"&Tutup", u"%d dari %d", u"Rekaman baru", u"Kriteria"}},
    MenuTextRow<kDtTextCount>{22, {u"&Mới", u"&Xóa", u"Xóa &hết", u"&Khôi phục", u"&Trước", u"&Sau", u"Tiê&u chí", u"&Biểu mẫu", u"Đón&g", u"%d / %d", u"Bản ghi mới", u"Tiêu chí"}},
    MenuTextRow<kDtTextCount>{23, {u"&Додати", u"&Видалити", u"&Очистити", u"&Повернути", u"&Назад", u"&Далі", u"&Критерії", u"&Форма", u"&Закрити", u"%d з %d", u"Новий запис", u"Критерії"}},
    MenuTextRow<kDtTextCount>{24, {u"ใหม่(&W)", u"ลบ(&D)", u"ล้าง(&L)", u"คืนค่า(&R)", u"ก่อนหน้า(&P)", u"ถัดไป(&N)", u"เกณฑ์(&C)", u"ฟอร์ม(&F)", u"ปิด(&O)", u"%d จาก %d", u"ระเบียนใหม่", u"เกณฑ์"}},
}};
// clang-format on
