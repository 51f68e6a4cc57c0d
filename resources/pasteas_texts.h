// The localised texts of the Paste Special dialog for another program's
// clipboard data, stored like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Gives the places of the six texts in a row: the caption, the label of the list, then four names
// of clipboard formats. kPaTextCount comes last and so equals 6, the row length of the table
// below, and it grows by itself when a text is put in before it. The caption and the label are
// places 0 and 1, in step with the dialog id 1310 and the label id 1311. The four format names
// have no controls of their own, being words for entries of the list.
enum PasteAsText : int { kPaCaption, kPaAs, kPaUnicodeText, kPaText, kPaDib, kPaBitmap, kPaTextCount };

// Each row follows the order of the enumerators, and nothing but position links the two: in row 9,
// place kPaDib = 4 is "DIB-Bitmap" and place 5 is "Bitmap". Only the label has an ampersand. Its
// access key moves the focus on to the list, the next control in the template. The format names
// must do without one, because a list box would show the ampersand as a character.
inline constexpr MenuTextBlock<kPaTextCount> kPasteAsTexts{{
    MenuTextRow<kPaTextCount>{0, {u"Paste Special", u"&As:", u"Unicode text", u"Text", u"DIB Bitmap", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{1, {u"Colar especial", u"&Como:", u"Texto Unicode", u"Texto", u"Bitmap DIB", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{2, {u"选择性粘贴", u"方式(&A):", u"Unicode 文本", u"文本", u"DIB 位图", u"位图"}},
    MenuTextRow<kPaTextCount>{3, {u"選擇性貼上", u"形式(&A):", u"Unicode 文字", u"文字", u"DIB 點陣圖", u"點陣圖"}},
    MenuTextRow<kPaTextCount>{4, {u"Vložit jinak", u"&Jako:", u"Text Unicode", u"Text", u"Rastr DIB", u"Rastr"}},
    MenuTextRow<kPaTextCount>{5, {u"Indsæt speciel", u"&Som:", u"Unicode-tekst", u"Tekst", u"DIB-bitmap", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{6, {u"Plakken speciaal", u"&Als:", u"Unicode-tekst", u"Tekst", u"DIB-bitmap", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{7, {u"Liitä määräten", u"&Muodossa:", u"Unicode-teksti", u"Teksti", u"DIB-bittikartta", u"Bittikartta"}},
    MenuTextRow<kPaTextCount>{8, {u"Collage spécial", u"&En tant que :", u"Texte Unicode", u"Texte", u"Bitmap DIB", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{9, {u"Inhalte einfügen", u"&Als:", u"Unicode-Text", u"Text", u"DIB-Bitmap", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{10, {u"Irányított beillesztés", u"&Mint:", u"Unicode szöveg", u"Szöveg", u"DIB kép", u"Kép"}},
    MenuTextRow<kPaTextCount>{11, {u"Incolla speciale", u"&Come:", u"Testo Unicode", u"Testo", u"Bitmap DIB", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{12, {u"形式を選択して貼り付け", u"貼り付ける形式(&A):", u"Unicode テキスト", u"テキスト", u"DIB ビットマップ", u"ビットマップ"}},
    MenuTextRow<kPaTextCount>{13, {u"선택하여 붙여넣기", u"형식(&A):", u"유니코드 텍스트", u"텍스트", u"DIB 비트맵", u"비트맵"}},
    MenuTextRow<kPaTextCount>{14, {u"Lim inn utvalg", u"&Som:", u"Unicode-tekst", u"Tekst", u"DIB-punktgrafikk", u"Punktgrafikk"}},
    MenuTextRow<kPaTextCount>{15, {u"Wklej specjalnie", u"&Jako:", u"Tekst Unicode", u"Tekst", u"Mapa bitowa DIB", u"Mapa bitowa"}},
    MenuTextRow<kPaTextCount>{16, {u"Lipire specială", u"&Ca:", u"Text Unicode", u"Text", u"Bitmap DIB", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{17, {u"Специальная вставка", u"&Как:", u"Текст Юникод", u"Текст", u"Точечный рисунок DIB", u"Точечный рисунок"}},
    MenuTextRow<kPaTextCount>{18, {u"Pegado especial", u"&Como:", u"Texto Unicode", u"Texto", u"Mapa de bits DIB", u"Mapa de bits"}},
    MenuTextRow<kPaTextCount>{19, {u"Klistra in special", u"&Som:", u"Unicode-text", u"Text", u"DIB-bitmapp", u"Bitmapp"}},
    MenuTextRow<kPaTextCount>{20, {u"Özel yapıştır", u"&Biçim:", u"Unicode metin", u"Metin", u"DIB bit eşlem", u"Bit eşlem"}},
    MenuTextRow<kPaTextCount>{21, {u"Tempel spesial", u"&Sebagai:", u"Teks Unicode", u"Teks", u"Bitmap DIB", u"Bitmap"}},
    MenuTextRow<kPaTextCount>{22, {u"Dán đặc biệt", u"&Dạng:", u"Văn bản Unicode", u"Văn bản", u"Ảnh bitmap DIB", u"Ảnh bitmap"}},
    MenuTextRow<kPaTextCount>{23, {u"Спеціальне вставлення", u"&Як:", u"Текст Юнікод", u"Текст", u"Растр DIB", u"Растр"}},
    MenuTextRow<kPaTextCount>{24, {u"วางแบบพิเศษ", u"เป็น(&A):", u"ข้อความ Unicode", u"ข้อความ", u"บิตแมป DIB", u"บิตแมป"}},
}};
// clang-format on
