// The localised texts of the Macros dialog, the macro editor and Macro
// Options, stored like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Serves three dialogs from one compile-time table: the first ten texts belong to the Macros
// dialog, the next two to the macro editor and the rest to Macro Options, including its message.
// The enumerators are the column numbers of kMacrosTexts, so every row must list its texts in
// exactly this order. Description appears twice on purpose: kMtDescription labels a read-only
// field and has no mnemonic, while kMtDescriptionField labels one that can be edited and has one.
// kMtLine is just the word, without the number of the line. The last enumerator is the count, 16.
enum MacrosText : int { kMtCaption, kMtMacros, kMtRun, kMtClose, kMtOptions, kMtDescription, kMtModules, kMtNew, kMtEdit, kMtDelete, kMtEditorCaption, kMtLine, kMtOptionsCaption, kMtControlKey, kMtDescriptionField, kMtMsgLetter, kMtTextCount };

// All 25 languages are present, which makes 25 * 16 = 400 pointers and leaves no use for the
// English fallback. French is 8 and kMtDelete is 9, so that button's text is entry 8 * 16 + 9 =
// 137, "&Supprimer". The compiler does not notice two texts swapped within a row, and a text left
// out moves all later ones one place to the left and leaves a null pointer at the end. When
// inserting a text, count the columns in every row. The first column is "VBA" in all of them, but
// it is stored per language like the rest so that one lookup serves every text.
inline constexpr MenuTextBlock<kMtTextCount> kMacrosTexts{{
    MenuTextRow<kMtTextCount>{0, {u"VBA", u"&Macros", u"&Run", u"&Close", u"&Options...", u"Description:", u"M&odules", u"&New", u"&Edit...", u"&Delete", u"VBA Edit", u"Line", u"Macro Options", u"Control &key:", u"&Description:", u"Shortcut key must be a letter"}},
    MenuTextRow<kMtTextCount>{1, {u"VBA", u"&Macros", u"&Executar", u"&Fechar", u"&Opções...", u"Descrição:", u"Mó&dulos", u"&Novo", u"&Editar...", u"E&xcluir", u"Editar VBA", u"Linha", u"Opções de macro", u"&Tecla Ctrl:", u"&Descrição:", u"A tecla de atalho deve ser uma letra"}},
    MenuTextRow<kMtTextCount>{2, {u"VBA", u"宏(&M)", u"运行(&R)", u"关闭(&C)", u"选项(&O)...", u"说明:", u"模块(&O)", u"新建(&N)", u"编辑(&E)...", u"删除(&D)", u"VBA 编辑", u"行", u"宏选项", u"快捷键(&K):", u"说明(&D):", u"快捷键必须是字母"}},
    MenuTextRow<kMtTextCount>{3, {u"VBA", u"巨集(&M)", u"執行(&R)", u"關閉(&C)", u"選項(&O)...", u"描述:", u"模組(&O)", u"新增(&N)", u"編輯(&E)...", u"刪除(&D)", u"VBA 編輯", u"行", u"巨集選項", u"快速鍵(&K):", u"描述(&D):", u"快速鍵必須是字母"}},
    MenuTextRow<kMtTextCount>{4, {u"VBA", u"&Makra", u"&Spustit", u"&Zavřít", u"&Možnosti...", u"Popis:", u"M&oduly", u"&Nový", u"&Upravit...", u"O&dstranit", u"Úpravy VBA", u"Řádek", u"Možnosti makra", u"&Klávesa Ctrl:", u"&Popis:", u"Klávesová zkratka musí být písmeno"}},
    MenuTextRow<kMtTextCount>{5, {u"VBA", u"&Makroer", u"&Kør", u"&Luk", u"&Indstillinger...", u"Beskrivelse:", u"M&oduler", u"&Ny", u"&Rediger...", u"&Slet", u"VBA-redigering", u"Linje", u"Makroindstillinger", u"Genvejs&tast:", u"&Beskrivelse:", u"Genvejstasten skal være et bogstav"}},
    MenuTextRow<kMtTextCount>{6, {u"VBA", u"&Macro's", u"&Uitvoeren", u"&Sluiten", u"&Opties...", u"Beschrijving:", u"M&odules", u"&Nieuw", u"&Bewerken...", u"Ver&wijderen", u"VBA bewerken", u"Regel", u"Macro-opties", u"&Sneltoets:", u"&Beschrijving:", u"De sneltoets moet een letter zijn"}},
    MenuTextRow<kMtTextCount>{7, {u"VBA", u"&Makrot", u"&Suorita", u"&Sulje", u"&Asetukset...", u"Kuvaus:", u"M&oduulit", u"&Uusi", u"&Muokkaa...", u"Po&ista", u"VBA-muokkaus", u"Rivi", u"Makron asetukset", u"&Pikanäppäin:", u"&Kuvaus:", u"Pikanäppäimen on oltava kirjain"}},
    MenuTextRow<kMtTextCount>{8, {u"VBA", u"&Macros", u"&Exécuter", u"&Fermer", u"&Options...", u"Description :", u"M&odules", u"&Nouveau", u"&Modifier...", u"&Supprimer", u"Édition VBA", u"Ligne", u"Options de macro", u"&Touche Ctrl :", u"&Description :", u"Le raccourci doit être une lettre"}},
    MenuTextRow<kMtTextCount>{9, {u"VBA", u"&Makros", u"&Ausführen", u"&Schließen", u"&Optionen...", u"Beschreibung:", u"M&odule", u"&Neu", u"&Bearbeiten...", u"&Löschen", u"VBA-Bearbeitung", u"Zeile", u"Makrooptionen", u"&Taste Strg:", u"B&eschreibung:", u"Die Tastenkombination muss ein Buchstabe sein"}},
    MenuTextRow<kMtTextCount>{10, {u"VBA", u"&Makrók", u"&Indítás", u"&Bezárás", u"&Beállítások...", u"Leírás:", u"M&odulok", u"Ú&j", u"&Szerkesztés...", u"&Törlés", u"VBA szerkesztése", u"Sor", u"Makróbeállítások", u"&Billentyű:", u"&Leírás:", u"A billentyűparancs csak betű lehet"}},
    MenuTextRow<kMtTextCount>{11, {u"VBA", u"&Macro", u"&Esegui", u"&Chiudi", u"&Opzioni...", u"Descrizione:", u"M&oduli", u"&Nuovo", u"&Modifica...", u"&Elimina", u"Modifica VBA", u"Riga", u"Opzioni macro", u"&Tasto Ctrl:", u"&Descrizione:", u"Il tasto di scelta rapida deve essere una lettera"}},
    MenuTextRow<kMtTextCount>{12, {u"VBA", u"マクロ(&M)", u"実行(&R)", u"閉じる(&C)", u"オプション(&O)...", u"説明:", u"モジュール(&O)", u"新規(&N)", u"編集(&E)...", u"削除(&D)", u"VBA の編集", u"行", u"マクロ オプション", u"ショートカット(&K):", u"説明(&D):", u"ショートカット キーは英字にしてください"}},
    MenuTextRow<kMtTextCount>{13, {u"VBA", u"매크로(&M)", u"실행(&R)", u"닫기(&C)", u"옵션(&O)...", u"설명:", u"모듈(&O)", u"새로 만들기(&N)", u"편집(&E)...", u"삭제(&D)", u"VBA 편집", u"줄", u"매크로 옵션", u"바로 가기 키(&K):", u"설명(&D):", u"바로 가기 키는 문자여야 합니다"}},
    MenuTextRow<kMtTextCount>{14, {u"VBA", u"&Makroer", u"&Kjør", u"&Lukk", u"&Alternativer...", u"Beskrivelse:", u"M&oduler", u"&Ny", u"&Rediger...", u"&Slett", u"VBA-redigering", u"Linje", u"Makroalternativer", u"&Hurtigtast:", u"&Beskrivelse:", u"Hurtigtasten må være en bokstav"}},
    MenuTextRow<kMtTextCount>{15, {u"VBA", u"&Makra", u"&Uruchom", u"&Zamknij", u"&Opcje...", u"Opis:", u"M&oduły", u"&Nowy", u"&Edytuj...", u"&Usuń", u"Edycja VBA", u"Wiersz", u"Opcje makra", u"&Klawisz Ctrl:", u"O&pis:", u"Klawisz skrótu musi być literą"}},
    MenuTextRow<kMtTextCount>{16, {u"VBA", u"&Macrocomenzi", u"&Rulare", u"Î&nchidere", u"&Opțiuni...", u"Descriere:", u"M&odule", u"&Nou", u"&Editare...", u"Ș&tergere", u"Editare VBA", u"Linia", u"Opțiuni macro", u"&Tastă Ctrl:", u"&Descriere:", u"Tasta de comandă rapidă trebuie să fie o literă"}},
    MenuTextRow<kMtTextCount>{17, {u"VBA", u"&Макросы", u"&Выполнить", u"&Закрыть", u"&Параметры...", u"Описание:", u"М&одули", u"&Создать", u"&Изменить...", u"&Удалить", u"Правка VBA", u"Строка", u"Параметры макроса", u"&Сочетание:", u"&Описание:", u"Сочетание клавиш должно быть буквой"}},
    MenuTextRow<kMtTextCount>{18, {u"VBA", u"&Macros", u"&Ejecutar", u"&Cerrar", u"&Opciones...", u"Descripción:", u"M&ódulos", u"&Nuevo", u"&Modificar...", u"&Eliminar", u"Edición de VBA", u"Línea", u"Opciones de macro", u"&Tecla Ctrl:", u"&Descripción:", u"La tecla de método abreviado debe ser una letra"}},
    MenuTextRow<kMtTextCount>{19, {u"VBA", u"&Makron", u"&Kör", u"S&täng", u"&Alternativ...", u"Beskrivning:", u"M&oduler", u"&Ny", u"&Redigera...", u"&Ta bort", u"VBA-redigering", u"Rad", u"Makroalternativ", u"&Kortkommando:", u"&Beskrivning:", u"Kortkommandot måste vara en bokstav"}},
    MenuTextRow<kMtTextCount>{20, {u"VBA", u"&Makrolar", u"Ç&alıştır", u"&Kapat", u"&Seçenekler...", u"Açıklama:", u"M&odüller", u"&Yeni", u"&Düzenle...", u"S&il", u"VBA düzenleme", u"Satır", u"Makro seçenekleri", u"&Kısayol:", u"&Açıklama:", u"Kısayol tuşu bir harf olmalı"}},
    MenuTextRow<kMtTextCount>{21, {u"VBA", u"&Makro", u"&Jalankan", u"&Tutup", u"&Opsi...", u"Deskripsi:", u"M&odul", u"&Baru", u"&Edit...", u"&Hapus", u"Edit VBA", u"Baris", u"Opsi makro", u"&Tombol Ctrl:", u"&Deskripsi:", u"Tombol pintasan harus berupa huruf"}},
    MenuTextRow<kMtTextCount>{22, {u"VBA", u"&Macro", u"&Chạy", u"Đó&ng", u"&Tùy chọn...", u"Mô tả:", u"M&ô-đun", u"&Mới", u"&Sửa...", u"&Xóa", u"Sửa VBA", u"Dòng", u"Tùy chọn macro", u"&Phím tắt:", u"&Mô tả:", u"Phím tắt phải là một chữ cái"}},
    MenuTextRow<kMtTextCount>{23, {u"VBA", u"&Макроси", u"&Виконати", u"&Закрити", u"&Параметри...", u"Опис:", u"М&одулі", u"&Створити", u"&Змінити...", u"В&идалити", u"Редагування VBA", u"Рядок", u"Параметри макросу", u"&Клавіша:", u"&Опис:", u"Сполучення клавіш має бути літерою"}},
    MenuTextRow<kMtTextCount>{24, {u"VBA", u"แมโคร(&M)", u"เรียกใช้(&R)", u"ปิด(&C)", u"ตัวเลือก(&O)...", u"คำอธิบาย:", u"มอดูล(&O)", u"ใหม่(&N)", u"แก้ไข(&E)...", u"ลบ(&D)", u"แก้ไข VBA", u"บรรทัด", u"ตัวเลือกแมโคร", u"แป้นลัด(&K):", u"คำอธิบาย(&D):", u"แป้นลัดต้องเป็นตัวอักษร"}},
}};
// clang-format on
