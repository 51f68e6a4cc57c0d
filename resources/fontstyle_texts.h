// The localised words that macro commands write and read: the font style
// names (GET.CELL's style text, the style words of FONT.PROPERTIES and
// ACTIVE.CELL.FONT) and the texts a new chart or axis title starts with.
// Stored like the menu texts: one block per language, language-major, in
// the order of the program's 25 interface languages.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds a table of 25 languages by six texts, in which a language number picks the row and a
// FontStyleText value the column. The enumerators and the strings of each row are tied by position
// alone, so a new text needs an enumerator before kFsTextCount and a string at the same place in
// all rows. The strings are char16_t literals with characters far outside ASCII, so the file must
// be saved in the encoding the compiler reads.
enum FontStyleText : int {
    // The first four are font styles, the last two are starting texts for titles. kFsTextCount is
    // no text: it follows the last one, so it equals their number, 6, and sizes the rows.
    kFsRegular, kFsBold, kFsItalic, kFsBoldItalic, kFsChartTitle, kFsAxisTitle, kFsTextCount
};

// Language 9 with kFsBoldItalic (3) gives "Fett Kursiv". Bold italic can't be built by joining the
// two words, as row 3 writes it as one. Elsewhere it begins with the bold word, so code that reads
// a style has to compare the whole text, not a prefix. The style words don't identify a language
// either: rows 14 and 19 share all four.
inline constexpr MenuTextBlock<kFsTextCount> kFontStyleTexts{{
    MenuTextRow<kFsTextCount>{0, {u"Regular", u"Bold", u"Italic", u"Bold Italic", u"Chart Title", u"Axis Title"}},
    MenuTextRow<kFsTextCount>{1, {u"Normal", u"Negrito", u"Itálico", u"Negrito Itálico", u"Título do Gráfico", u"Título do Eixo"}},
    MenuTextRow<kFsTextCount>{2, {u"常规", u"加粗", u"倾斜", u"加粗 倾斜", u"图表标题", u"坐标轴标题"}},
    MenuTextRow<kFsTextCount>{3, {u"標準", u"粗體", u"斜體", u"粗斜體", u"圖表標題", u"座標軸標題"}},
    MenuTextRow<kFsTextCount>{4, {u"Obyčejné", u"Tučné", u"Kurzíva", u"Tučné Kurzíva", u"Název grafu", u"Název osy"}},
    MenuTextRow<kFsTextCount>{5, {u"Normal", u"Fed", u"Kursiv", u"Fed Kursiv", u"Diagramtitel", u"Aksetitel"}},
    MenuTextRow<kFsTextCount>{6, {u"Standaard", u"Vet", u"Cursief", u"Vet Cursief", u"Grafiektitel", u"Astitel"}},
    MenuTextRow<kFsTextCount>{7, {u"Normaali", u"Lihavoitu", u"Kursivoitu", u"Lihavoitu Kursivoitu", u"Kaavion otsikko", u"Akselin otsikko"}},
    MenuTextRow<kFsTextCount>{8, {u"Normal", u"Gras", u"Italique", u"Gras Italique", u"Titre du graphique", u"Titre de l'axe"}},
    MenuTextRow<kFsTextCount>{9, {u"Standard", u"Fett", u"Kursiv", u"Fett Kursiv", u"Diagrammtitel", u"Achsentitel"}},
    MenuTextRow<kFsTextCount>{10, {u"Normál", u"Félkövér", u"Dőlt", u"Félkövér Dőlt", u"Diagramcím", u"Tengelycím"}},
    MenuTextRow<kFsTextCount>{11, {u"Normale", u"Grassetto", u"Corsivo", u"Grassetto Corsivo", u"Titolo del grafico", u"Titolo asse"}},
    MenuTextRow<kFsTextCount>{12, {u"標準", u"太字", u"斜体", u"太字 斜体", u"グラフ タイトル", u"軸ラベル"}},
    MenuTextRow<kFsTextCount>{13, {u"보통", u"굵게", u"기울임꼴", u"굵게 기울임꼴", u"차트 제목", u"축 제목"}},
    MenuTextRow<kFsTextCount>{14, {u"Normal", u"Fet", u"Kursiv", u"Fet Kursiv", u"Diagramtittel", u"Aksetittel"}},
    MenuTextRow<kFsTextCount>{15, {u"Normalny", u"Pogrubiony", u"Kursywa", u"Pogrubiony Kursywa", u"Tytuł wykresu", u"Tytuł osi"}},
    MenuTextRow<kFsTextCount>{16, {u"Obișnuit", u"Aldin", u"Cursiv", u"Aldin Cursiv", u"Titlu diagramă", u"Titlu axă"}},
    MenuTextRow<kFsTextCount>{17, {u"Обычный", u"Полужирный", u"Курсив", u"Полужирный Курсив", u"Название диаграммы", u"Название оси"}},
    MenuTextRow<kFsTextCount>{18, {u"Normal", u"Negrita", u"Cursiva", u"Negrita Cursiva", u"Título del gráfico", u"Título del eje"}},
    MenuTextRow<kFsTextCount>{19, {u"Normal", u"Fet", u"Kursiv", u"Fet Kursiv", u"Diagramrubrik", u"Axelrubrik"}},
    MenuTextRow<kFsTextCount>{20, {u"Normal", u"Kalın", u"İtalik", u"Kalın İtalik", u"Grafik Başlığı", u"Eksen Başlığı"}},
    MenuTextRow<kFsTextCount>{21, {u"Reguler", u"Tebal", u"Miring", u"Tebal Miring", u"Judul Bagan", u"Judul Sumbu"}},
    MenuTextRow<kFsTextCount>{22, {u"Thường", u"Đậm", u"Nghiêng", u"Đậm Nghiêng", u"Tiêu đề Biểu đồ", u"Tiêu đề Trục"}},
    MenuTextRow<kFsTextCount>{23, {u"Звичайний", u"Жирний", u"Курсив", u"Жирний Курсив", u"Назва діаграми", u"Назва осі"}},
    MenuTextRow<kFsTextCount>{24, {u"ปกติ", u"ตัวหนา", u"ตัวเอียง", u"ตัวหนา ตัวเอียง", u"ชื่อแผนภูมิ", u"ชื่อแกน"}},
}};
// clang-format on
