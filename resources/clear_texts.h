// The localised texts of the Clear dialog, stored like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

enum ClearText : int { kClCaption, kClAll, kClFormats, kClContents, kClComments, kClTextCount };

inline constexpr MenuTextBlock<kClTextCount> kClearTexts{{
    MenuTextRow<kClTextCount>{0, {u"Clear", u"&All", u"&Formats", u"&Contents", u"Co&mments"}},
    MenuTextRow<kClTextCount>{1, {u"Limpar", u"&Tudo", u"&Formatos", u"&Conteúdo", u"Co&mentários"}},
    MenuTextRow<kClTextCount>{2, {u"清除", u"全部(&A)", u"格式(&F)", u"内容(&C)", u"批注(&M)"}},
    MenuTextRow<kClTextCount>{3, {u"清除", u"全部(&A)", u"格式(&F)", u"內容(&C)", u"註解(&M)"}},
    MenuTextRow<kClTextCount>{4, {u"Vymazat", u"&Vše", u"&Formáty", u"&Obsah", u"&Komentáře"}},
    MenuTextRow<kClTextCount>{5, {u"Ryd", u"&Alt", u"&Formater", u"&Indhold", u"&Kommentarer"}},
    MenuTextRow<kClTextCount>{6, {u"Wissen", u"&Alles", u"&Opmaak", u"&Inhoud", u"Op&merkingen"}},
    MenuTextRow<kClTextCount>{7, {u"Tyhjennä", u"&Kaikki", u"&Muotoilut", u"&Sisältö", u"Ko&mmentit"}},
    MenuTextRow<kClTextCount>{8, {u"Effacer", u"&Tout", u"&Formats", u"&Contenu", u"Co&mmentaires"}},
    MenuTextRow<kClTextCount>{9, {u"Löschen", u"&Alle", u"&Formate", u"&Inhalte", u"&Kommentare"}},
    MenuTextRow<kClTextCount>{10, {u"Törlés", u"&Mind", u"&Formátum", u"&Tartalom", u"M&egjegyzés"}},
    MenuTextRow<kClTextCount>{11, {u"Cancella", u"&Tutto", u"&Formati", u"&Contenuto", u"Co&mmenti"}},
    MenuTextRow<kClTextCount>{12, {u"クリア", u"すべて(&A)", u"書式(&F)", u"数式と値(&C)", u"コメント(&M)"}},
    MenuTextRow<kClTextCount>{13, {u"지우기", u"모두(&A)", u"서식(&F)", u"내용(&C)", u"메모(&M)"}},
    MenuTextRow<kClTextCount>{14, {u"Fjern", u"&Alt", u"&Formater", u"&Innhold", u"&Merknader"}},
    MenuTextRow<kClTextCount>{15, {u"Wyczyść", u"&Wszystko", u"&Formaty", u"&Zawartość", u"&Komentarze"}},
    MenuTextRow<kClTextCount>{16, {u"Golire", u"&Tot", u"&Formate", u"&Conținut", u"Co&mentarii"}},
    MenuTextRow<kClTextCount>{17, {u"Очистить", u"&Все", u"&Форматы", u"&Содержимое", u"&Примечания"}},
    MenuTextRow<kClTextCount>{18, {u"Borrar", u"&Todo", u"&Formatos", u"&Contenido", u"Co&mentarios"}},
    MenuTextRow<kClTextCount>{19, {u"Radera", u"&Allt", u"&Format", u"&Innehåll", u"&Kommentarer"}},
    MenuTextRow<kClTextCount>{20, {u"Temizle", u"&Tümü", u"&Biçimler", u"İ&çerik", u"&Açıklamalar"}},
    MenuTextRow<kClTextCount>{21, {u"Hapus", u"&Semua", u"&Format", u"&Isi", u"&Komentar"}},
    MenuTextRow<kClTextCount>{22, {u"Xóa", u"&Tất cả", u"Định &dạng", u"&Nội dung", u"&Chú thích"}},
    MenuTextRow<kClTextCount>{23, {u"Очистити", u"&Усе", u"&Формати", u"&Вміст", u"&Примітки"}},
    MenuTextRow<kClTextCount>{24, {u"ล้าง", u"ทั้งหมด(&A)", u"รูปแบบ(&F)", u"เนื้อหา(&C)", u"ข้อคิดเห็น(&M)"}},
}};
// clang-format on
