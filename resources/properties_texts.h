// The localised texts of the Properties dialog, stored like the menu
// texts: the caption, then the eight labels in the dialog's order.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Supplies the caption and the field labels of the document properties dialog in 25 languages.
// Only the first label has a name; the others are reached by adding their position to it, so label
// k (0 to 7) is column kPrFirstLabel + k. The dialog numbers its label controls 1551 + 2k, which
// lets one loop pair both: k = 6 gives control 1563 and column 7, "&Keywords:". The count is
// written out as 9, one caption plus eight labels, because plain numbering after kPrFirstLabel
// would give 2. It has to be changed by hand if a label is added.
enum PropertiesText : int { kPrCaption, kPrFirstLabel, kPrTextCount = 9 };

// After the caption, each row lists title, subject, author, manager, company, category, keywords
// and comments. That order is the only link between a string and its edit field, so two swapped
// strings would label the wrong fields without any build error. The dialog gives a label 46 units
// before the edit starts at 52, and one line of height, so long words are shortened: German has
// "&Stichw.:" for keywords, French "&Resp. :" for the manager. Check the width when rewording. The
// Chinese, Japanese, Korean and Thai rows all use the letters T, S, A, M, O, E, K and C in this
// order.
inline constexpr MenuTextBlock<kPrTextCount> kPropertiesTexts{{
    MenuTextRow<kPrTextCount>{0, {u"Properties", u"&Title:", u"&Subject:", u"&Author:", u"&Manager:", u"C&ompany:", u"Ca&tegory:", u"&Keywords:", u"&Comments:"}},
    MenuTextRow<kPrTextCount>{1, {u"Propriedades", u"&Título:", u"&Assunto:", u"A&utor:", u"&Gerente:", u"&Empresa:", u"&Categoria:", u"&Palavras:", u"C&oment.:"}},
    MenuTextRow<kPrTextCount>{2, {u"属性", u"标题(&T):", u"主题(&S):", u"作者(&A):", u"主管(&M):", u"单位(&O):", u"类别(&E):", u"关键词(&K):", u"备注(&C):"}},
    MenuTextRow<kPrTextCount>{3, {u"摘要資訊", u"標題(&T):", u"主旨(&S):", u"作者(&A):", u"管理者(&M):", u"公司(&O):", u"類別(&E):", u"關鍵字(&K):", u"註解(&C):"}},
    MenuTextRow<kPrTextCount>{4, {u"Vlastnosti", u"&Název:", u"&Předmět:", u"&Autor:", u"&Vedoucí:", u"&Firma:", u"&Kategorie:", u"&Klíčová:", u"Ko&mentář:"}},
    MenuTextRow<kPrTextCount>{5, {u"Egenskaber", u"&Titel:", u"&Emne:", u"&Forfatter:", u"&Chef:", u"Fir&ma:", u"&Kategori:", u"&Nøgleord:", u"K&ommentar:"}},
    MenuTextRow<kPrTextCount>{6, {u"Eigenschappen", u"&Titel:", u"&Onderwerp:", u"&Auteur:", u"&Manager:", u"&Bedrijf:", u"&Categorie:", u"T&refw.:", u"O&pmerk.:"}},
    MenuTextRow<kPrTextCount>{7, {u"Ominaisuudet", u"&Otsikko:", u"&Aihe:", u"&Tekijä:", u"&Esimies:", u"&Yritys:", u"&Luokka:", u"Ava&insanat:", u"&Kommentit:"}},
    MenuTextRow<kPrTextCount>{8, {u"Propriétés", u"&Titre :", u"&Sujet :", u"&Auteur :", u"&Resp. :", u"&Société :", u"&Catégorie :", u"&Mots clés :", u"C&omment. :"}},
    MenuTextRow<kPrTextCount>{9, {u"Eigenschaften", u"&Titel:", u"&Thema:", u"&Autor:", u"&Manager:", u"&Firma:", u"&Kategorie:", u"&Stichw.:", u"&Kommentar:"}},
    MenuTextRow<kPrTextCount>{10, {u"Tulajdonságok", u"&Cím:", u"&Tárgy:", u"&Szerző:", u"&Vezető:", u"C&ég:", u"&Kategória:", u"&Kulcsszó:", u"&Megjegyz.:"}},
    MenuTextRow<kPrTextCount>{11, {u"Proprietà", u"&Titolo:", u"&Oggetto:", u"&Autore:", u"&Manager:", u"&Società:", u"&Categoria:", u"&Parole:", u"&Commenti:"}},
    MenuTextRow<kPrTextCount>{12, {u"プロパティ", u"タイトル(&T):", u"サブタイトル(&S):", u"作成者(&A):", u"管理者(&M):", u"会社名(&O):", u"分類(&E):", u"キーワード(&K):", u"コメント(&C):"}},
    MenuTextRow<kPrTextCount>{13, {u"속성", u"제목(&T):", u"주제(&S):", u"만든 이(&A):", u"관리자(&M):", u"회사(&O):", u"범주(&E):", u"키워드(&K):", u"설명(&C):"}},
    MenuTextRow<kPrTextCount>{14, {u"Egenskaper", u"&Tittel:", u"&Emne:", u"&Forfatter:", u"&Leder:", u"Fir&ma:", u"&Kategori:", u"&Nøkkelord:", u"K&ommentar:"}},
    MenuTextRow<kPrTextCount>{15, {u"Właściwości", u"&Tytuł:", u"&Temat:", u"&Autor:", u"&Kierownik:", u"&Firma:", u"&Kategoria:", u"&Słowa kl.:", u"&Komentarz:"}},
    MenuTextRow<kPrTextCount>{16, {u"Proprietăți", u"&Titlu:", u"&Subiect:", u"&Autor:", u"&Manager:", u"&Companie:", u"Ca&tegorie:", u"Cuvinte &cheie:", u"C&omentarii:"}},
    MenuTextRow<kPrTextCount>{17, {u"Свойства", u"&Название:", u"&Тема:", u"&Автор:", u"&Руководит.:", u"&Организ.:", u"&Категория:", u"&Ключ. слова:", u"&Заметки:"}},
    MenuTextRow<kPrTextCount>{18, {u"Propiedades", u"&Título:", u"&Asunto:", u"A&utor:", u"&Jefe:", u"&Organiz.:", u"&Categoría:", u"&Palabras:", u"C&oment.:"}},
    MenuTextRow<kPrTextCount>{19, {u"Egenskaper", u"&Rubrik:", u"Ä&mne:", u"&Författare:", u"&Chef:", u"&Företag:", u"&Kategori:", u"&Nyckelord:", u"K&ommentar:"}},
    MenuTextRow<kPrTextCount>{20, {u"Özellikler", u"&Başlık:", u"&Konu:", u"&Yazar:", u"Yö&netici:", u"Ş&irket:", u"&Kategori:", u"&Anahtar:", u"&Açıklama:"}},
    MenuTextRow<kPrTextCount>{21, {u"Properti", u"&Judul:", u"&Subjek:", u"&Penulis:", u"&Manajer:", u"P&erusahaan:", u"&Kategori:", u"&Kata kunci:", u"K&omentar:"}},
    MenuTextRow<kPrTextCount>{22, {u"Thuộc tính", u"&Tiêu đề:", u"&Chủ đề:", u"&Tác giả:", u"&Quản lý:", u"&Công ty:", u"&Thể loại:", u"&Từ khóa:", u"&Ghi chú:"}},
    MenuTextRow<kPrTextCount>{23, {u"Властивості", u"&Назва:", u"&Тема:", u"&Автор:", u"&Керівник:", u"&Організ.:", u"&Категорія:", u"&Ключ. слова:", u"&Примітки:"}},
    MenuTextRow<kPrTextCount>{24, {u"คุณสมบัติ", u"ชื่อเรื่อง(&T):", u"เรื่อง(&S):", u"ผู้สร้าง(&A):", u"ผู้จัดการ(&M):", u"บริษัท(&O):", u"ประเภท(&E):", u"คำสำคัญ(&K):", u"ข้อคิดเห็น(&C):"}},
}};
// clang-format on
