// The localised texts of the Hyperlink dialog, stored like the menu
// texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

enum HyperlinkText : int { kHtInsertCaption, kHtEditCaption, kHtFile, kHtLocation, kHtTextCount };

inline constexpr MenuTextBlock<kHtTextCount> kHyperlinkTexts{{
    MenuTextRow<kHtTextCount>{0, {u"Insert Hyperlink", u"Edit Hyperlink", u"&File:", u"&Location:"}},
    MenuTextRow<kHtTextCount>{1, {u"Inserir hiperlink", u"Editar hiperlink", u"&Arquivo:", u"&Local:"}},
    MenuTextRow<kHtTextCount>{2, {u"插入超链接", u"编辑超链接", u"文件(&F):", u"位置(&L):"}},
    MenuTextRow<kHtTextCount>{3, {u"插入超連結", u"編輯超連結", u"檔案(&F):", u"位置(&L):"}},
    MenuTextRow<kHtTextCount>{4, {u"Vložit hypertextový odkaz", u"Upravit hypertextový odkaz", u"&Soubor:", u"&Umístění:"}},
    MenuTextRow<kHtTextCount>{5, {u"Indsæt link", u"Rediger link", u"&Fil:", u"&Placering:"}},
    MenuTextRow<kHtTextCount>{6, {u"Hyperlink invoegen", u"Hyperlink bewerken", u"&Bestand:", u"&Locatie:"}},
    MenuTextRow<kHtTextCount>{7, {u"Lisää hyperlinkki", u"Muokkaa hyperlinkkiä", u"&Tiedosto:", u"&Sijainti:"}},
    MenuTextRow<kHtTextCount>{8, {u"Insérer un lien", u"Modifier le lien", u"&Fichier :", u"&Emplacement :"}},
    MenuTextRow<kHtTextCount>{9, {u"Link einfügen", u"Link bearbeiten", u"&Datei:", u"&Stelle:"}},
    MenuTextRow<kHtTextCount>{10, {u"Hivatkozás beszúrása", u"Hivatkozás szerkesztése", u"&Fájl:", u"&Hely:"}},
    MenuTextRow<kHtTextCount>{11, {u"Inserisci collegamento", u"Modifica collegamento", u"&File:", u"&Posizione:"}},
    MenuTextRow<kHtTextCount>{12, {u"ハイパーリンクの挿入", u"ハイパーリンクの編集", u"ファイル(&F):", u"場所(&L):"}},
    MenuTextRow<kHtTextCount>{13, {u"하이퍼링크 삽입", u"하이퍼링크 편집", u"파일(&F):", u"위치(&L):"}},
    MenuTextRow<kHtTextCount>{14, {u"Sett inn kobling", u"Rediger kobling", u"&Fil:", u"&Plassering:"}},
    MenuTextRow<kHtTextCount>{15, {u"Wstaw hiperłącze", u"Edytuj hiperłącze", u"&Plik:", u"&Miejsce:"}},
    MenuTextRow<kHtTextCount>{16, {u"Inserare hyperlink", u"Editare hyperlink", u"&Fișier:", u"&Locație:"}},
    MenuTextRow<kHtTextCount>{17, {u"Добавление ссылки", u"Изменение ссылки", u"&Файл:", u"&Место:"}},
    MenuTextRow<kHtTextCount>{18, {u"Insertar hipervínculo", u"Editar hipervínculo", u"&Archivo:", u"&Ubicación:"}},
    MenuTextRow<kHtTextCount>{19, {u"Infoga hyperlänk", u"Redigera hyperlänk", u"&Fil:", u"&Plats:"}},
    MenuTextRow<kHtTextCount>{20, {u"Köprü ekle", u"Köprüyü düzenle", u"&Dosya:", u"&Konum:"}},
    MenuTextRow<kHtTextCount>{21, {u"Sisipkan hyperlink", u"Edit hyperlink", u"&File:", u"&Lokasi:"}},
    MenuTextRow<kHtTextCount>{22, {u"Chèn siêu kết nối", u"Sửa siêu kết nối", u"&Tệp:", u"&Vị trí:"}},
    MenuTextRow<kHtTextCount>{23, {u"Додавання посилання", u"Зміна посилання", u"&Файл:", u"&Місце:"}},
    MenuTextRow<kHtTextCount>{24, {u"แทรกไฮเปอร์ลิงก์", u"แก้ไขไฮเปอร์ลิงก์", u"แฟ้ม(&F):", u"ตำแหน่ง(&L):"}},
}};
// clang-format on
