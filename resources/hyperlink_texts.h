// The localised texts of the Hyperlink dialog and of the messages of a
// link that cannot be followed, stored like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the texts of the Hyperlink dialog as one compile-time table, with this enum naming the
// columns. Each row of kHyperlinkTexts lists its texts in the order of the enumerators, so the
// enum and all the rows have to change together. The closing enumerator equals the number of texts
// before it, 6, and sizes both the rows and the block. A text is read with
// kHyperlinkTexts.At(language, kHt...), which picks the language's row and then the column. The
// two captions share one table because one dialog serves both inserting and editing.
enum HyperlinkText : int { kHtInsertCaption, kHtEditCaption, kHtFile, kHtLocation, kHtInvalidLink, kHtInvalidLocation, kHtTextCount };

// There is a row for each language number from 0 to 24, so the English fallback of MenuTextBlock
// is not needed here, and the block holds 25 * 6 = 150 pointers. German is 9 and kHtFile is 2, so
// that label is entry 9 * 6 + 2 = 56, "&Datei:". Captions and messages carry no "&"; the two field
// labels do, and the East Asian and Thai rows put the letter in brackets, as in "(&F)". The outer
// braces call the block's constructor and the inner ones form the array of rows, from which the
// compiler counts the rows.
inline constexpr MenuTextBlock<kHtTextCount> kHyperlinkTexts{{
    MenuTextRow<kHtTextCount>{0, {u"Insert Hyperlink", u"Edit Hyperlink", u"&File:", u"&Location:", u"Invalid link", u"Invalid location"}},
    MenuTextRow<kHtTextCount>{1, {u"Inserir hiperlink", u"Editar hiperlink", u"&Arquivo:", u"&Local:", u"Link inválido", u"Local inválido"}},
    MenuTextRow<kHtTextCount>{2, {u"插入超链接", u"编辑超链接", u"文件(&F):", u"位置(&L):", u"无效链接", u"无效位置"}},
    MenuTextRow<kHtTextCount>{3, {u"插入超連結", u"編輯超連結", u"檔案(&F):", u"位置(&L):", u"無效的連結", u"無效的位置"}},
    MenuTextRow<kHtTextCount>{4, {u"Vložit hypertextový odkaz", u"Upravit hypertextový odkaz", u"&Soubor:", u"&Umístění:", u"Neplatný odkaz", u"Neplatné umístění"}},
    MenuTextRow<kHtTextCount>{5, {u"Indsæt link", u"Rediger link", u"&Fil:", u"&Placering:", u"Ugyldigt link", u"Ugyldig placering"}},
    MenuTextRow<kHtTextCount>{6, {u"Hyperlink invoegen", u"Hyperlink bewerken", u"&Bestand:", u"&Locatie:", u"Ongeldige koppeling", u"Ongeldige locatie"}},
    MenuTextRow<kHtTextCount>{7, {u"Lisää hyperlinkki", u"Muokkaa hyperlinkkiä", u"&Tiedosto:", u"&Sijainti:", u"Virheellinen linkki", u"Virheellinen sijainti"}},
    MenuTextRow<kHtTextCount>{8, {u"Insérer un lien", u"Modifier le lien", u"&Fichier :", u"&Emplacement :", u"Lien non valide", u"Emplacement non valide"}},
    MenuTextRow<kHtTextCount>{9, {u"Link einfügen", u"Link bearbeiten", u"&Datei:", u"&Stelle:", u"Ungültiger Link", u"Ungültige Stelle"}},
    MenuTextRow<kHtTextCount>{10, {u"Hivatkozás beszúrása", u"Hivatkozás szerkesztése", u"&Fájl:", u"&Hely:", u"Érvénytelen hivatkozás", u"Érvénytelen hely"}},
    MenuTextRow<kHtTextCount>{11, {u"Inserisci collegamento", u"Modifica collegamento", u"&File:", u"&Posizione:", u"Collegamento non valido", u"Posizione non valida"}},
    MenuTextRow<kHtTextCount>{12, {u"ハイパーリンクの挿入", u"ハイパーリンクの編集", u"ファイル(&F):", u"場所(&L):", u"無効なリンク", u"無効な場所"}},
    MenuTextRow<kHtTextCount>{13, {u"하이퍼링크 삽입", u"하이퍼링크 편집", u"파일(&F):", u"위치(&L):", u"잘못된 링크", u"잘못된 위치"}},
    MenuTextRow<kHtTextCount>{14, {u"Sett inn kobling", u"Rediger kobling", u"&Fil:", u"&Plassering:", u"Ugyldig kobling", u"Ugyldig plassering"}},
    MenuTextRow<kHtTextCount>{15, {u"Wstaw hiperłącze", u"Edytuj hiperłącze", u"&Plik:", u"&Miejsce:", u"Nieprawidłowe łącze", u"Nieprawidłowe miejsce"}},
    MenuTextRow<kHtTextCount>{16, {u"Inserare hyperlink", u"Editare hyperlink", u"&Fișier:", u"&Locație:", u"Link nevalid", u"Locație nevalidă"}},
    MenuTextRow<kHtTextCount>{17, {u"Добавление ссылки", u"Изменение ссылки", u"&Файл:", u"&Место:", u"Недопустимая ссылка", u"Недопустимое место"}},
    MenuTextRow<kHtTextCount>{18, {u"Insertar hipervínculo", u"Editar hipervínculo", u"&Archivo:", u"&Ubicación:", u"Vínculo no válido", u"Ubicación no válida"}},
    MenuTextRow<kHtTextCount>{19, {u"Infoga hyperlänk", u"Redigera hyperlänk", u"&Fil:", u"&Plats:", u"Ogiltig länk", u"Ogiltig plats"}},
    MenuTextRow<kHtTextCount>{20, {u"Köprü ekle", u"Köprüyü düzenle", u"&Dosya:", u"&Konum:", u"Geçersiz köprü", u"Geçersiz konum"}},
    MenuTextRow<kHtTextCount>{21, {u"Sisipkan hyperlink", u"Edit hyperlink", u"&File:", u"&Lokasi:", u"Tautan tidak valid", u"Lokasi tidak valid"}},
    MenuTextRow<kHtTextCount>{22, {u"Chèn siêu kết nối", u"Sửa siêu kết nối", u"&Tệp:", u"&Vị trí:", u"Liên kết không hợp lệ", u"Vị trí không hợp lệ"}},
    MenuTextRow<kHtTextCount>{23, {u"Додавання посилання", u"Зміна посилання", u"&Файл:", u"&Місце:", u"Неприпустиме посилання", u"Неприпустиме місце"}},
    MenuTextRow<kHtTextCount>{24, {u"แทรกไฮเปอร์ลิงก์", u"แก้ไขไฮเปอร์ลิงก์", u"แฟ้ม(&F):", u"ตำแหน่ง(&L):", u"ลิงก์ไม่ถูกต้อง", u"ตำแหน่งไม่ถูกต้อง"}},
}};
// clang-format on
