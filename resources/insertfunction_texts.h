// The localised texts of the Insert Function dialog, stored like the menu
// texts; the category names come with the function catalogue.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Keeps the caption and the two list labels of the Insert Function dialog in a compile-time table
// indexed by language and by this enum. The enumerators are column numbers, so their order must
// match the order of the texts inside every row. The last one is the count, 3, which sizes the
// rows and the block; a new text goes in before it and into all the rows.
enum InsertFunctionText : int { kIfCaption, kIfCategory, kIfName, kIfTextCount };

// All 25 languages have a row, so no language falls back to English. Japanese is 12 and kIfName is
// 2, which gives entry 12 * 3 + 2 = 38, the label "関数名(&N):". A row written with fewer than three
// texts would still compile, but its missing places would be null pointers and not the English
// texts, since a row replaces the English one as a whole.
inline constexpr MenuTextBlock<kIfTextCount> kInsertFunctionTexts{{
    MenuTextRow<kIfTextCount>{0, {u"Insert Function", u"&Category:", u"&Name:"}},
    MenuTextRow<kIfTextCount>{1, {u"Inserir função", u"&Categoria:", u"&Nome:"}},
    MenuTextRow<kIfTextCount>{2, {u"插入函数", u"类别(&C):", u"名称(&N):"}},
    MenuTextRow<kIfTextCount>{3, {u"插入函數", u"類別(&C):", u"名稱(&N):"}},
    MenuTextRow<kIfTextCount>{4, {u"Vložit funkci", u"&Kategorie:", u"&Název:"}},
    MenuTextRow<kIfTextCount>{5, {u"Indsæt funktion", u"&Kategori:", u"&Navn:"}},
    MenuTextRow<kIfTextCount>{6, {u"Functie invoegen", u"&Categorie:", u"&Naam:"}},
    MenuTextRow<kIfTextCount>{7, {u"Lisää funktio", u"&Luokka:", u"&Nimi:"}},
    MenuTextRow<kIfTextCount>{8, {u"Insérer une fonction", u"&Catégorie :", u"&Nom :"}},
    MenuTextRow<kIfTextCount>{9, {u"Funktion einfügen", u"&Kategorie:", u"&Name:"}},
    MenuTextRow<kIfTextCount>{10, {u"Függvény beszúrása", u"&Kategória:", u"&Név:"}},
    MenuTextRow<kIfTextCount>{11, {u"Inserisci funzione", u"&Categoria:", u"&Nome:"}},
    MenuTextRow<kIfTextCount>{12, {u"関数の挿入", u"分類(&C):", u"関数名(&N):"}},
    MenuTextRow<kIfTextCount>{13, {u"함수 삽입", u"범주(&C):", u"이름(&N):"}},
    MenuTextRow<kIfTextCount>{14, {u"Sett inn funksjon", u"&Kategori:", u"&Navn:"}},
    MenuTextRow<kIfTextCount>{15, {u"Wstaw funkcję", u"&Kategoria:", u"&Nazwa:"}},
    MenuTextRow<kIfTextCount>{16, {u"Inserare funcție", u"&Categorie:", u"&Nume:"}},
    MenuTextRow<kIfTextCount>{17, {u"Вставка функции", u"&Категория:", u"&Имя:"}},
    MenuTextRow<kIfTextCount>{18, {u"Insertar función", u"&Categoría:", u"&Nombre:"}},
    MenuTextRow<kIfTextCount>{19, {u"Infoga funktion", u"&Kategori:", u"&Namn:"}},
    MenuTextRow<kIfTextCount>{20, {u"İşlev ekle", u"&Kategori:", u"&Ad:"}},
    MenuTextRow<kIfTextCount>{21, {u"Sisipkan fungsi", u"&Kategori:", u"&Nama:"}},
    MenuTextRow<kIfTextCount>{22, {u"Chèn hàm", u"&Thể loại:", u"&Tên:"}},
    MenuTextRow<kIfTextCount>{23, {u"Вставлення функції", u"&Категорія:", u"&Ім'я:"}},
    MenuTextRow<kIfTextCount>{24, {u"แทรกฟังก์ชัน", u"ประเภท(&C):", u"ชื่อ(&N):"}},
}};
// clang-format on
