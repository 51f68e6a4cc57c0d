// The localised texts of the Series dialog (Fill Series), stored like the
// menu texts: the caption, the direction label and its two items, the type
// label and its three choices, the date unit label and its four, and the
// step and stop labels.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds every text of the fill series dialog in 25 languages, one row per language and 15 strings
// per row. The column constants below name the single texts and the first of each run of radio
// captions; the rest of a run is reached by offset. The count stands apart from the enumerators,
// so adding a text means changing it, the later column numbers and all 25 rows together.
constexpr int kSrTextCount = 15;
// Columns 0 to 7. The three type captions are kSrFirstType + i, in step with the dialog's radio
// buttons kSeriesFirstType + i: i = 1 gives column 6, "&Growth", for control 935. The numbers are
// written out because the unnamed captions in a run leave gaps, here 6 and 7, which automatic
// numbering would not skip.
enum SeriesText : int { kSrCaption = 0, kSrIn = 1, kSrRows = 2, kSrColumns = 3, kSrType = 4, kSrFirstType = 5,
    // Columns 8 to 14. The four unit captions take 9 to 12, so i = 3 gives "Y&ear" for control
    // 941, and the step label follows at 13. The last column, 14, is one less than the count.
    kSrUnit = 8, kSrFirstUnit = 9, kSrStep = 13, kSrStop = 14 };

// The two direction items are worded to follow the label before them, so many are inflected:
// Polish "Serie w" goes with "wierszach", Finnish "Sarja" with "riveillä". Dictionary forms would
// not read on from the label. Take care with the Chinese rows: "列" is the columns item in row 2
// (simplified) but the rows item in row 3 (traditional), so copying between them would swap the
// directions. The caption, the direction texts and the two group headings have no access key; the
// other nine texts do. Radio captions have 56 or 60 units including the button, hence short forms
// such as "&Арифм.".
inline constexpr MenuTextBlock<kSrTextCount> kSeriesTexts{{
    MenuTextRow<kSrTextCount>{0, {u"Series", u"Series in", u"rows", u"columns", u"Type", u"&Linear", u"&Growth", u"&Date", u"Date unit", u"Da&y", u"&Weekday", u"&Month", u"Y&ear", u"&Step:", u"S&top:"}},
    MenuTextRow<kSrTextCount>{1, {u"Série", u"Série em", u"linhas", u"colunas", u"Tipo", u"&Linear", u"&Crescimento", u"&Data", u"Unidade", u"&Dia", u"Dia da &semana", u"&Mês", u"&Ano", u"&Incremento:", u"L&imite:"}},
    MenuTextRow<kSrTextCount>{2, {u"序列", u"序列产生在", u"行", u"列", u"类型", u"等差序列(&L)", u"等比序列(&G)", u"日期(&D)", u"日期单位", u"日(&Y)", u"工作日(&W)", u"月(&M)", u"年(&E)", u"步长(&S):", u"终止值(&T):"}},
    MenuTextRow<kSrTextCount>{3, {u"數列", u"數列資料取自", u"列", u"欄", u"類型", u"等差級數(&L)", u"等比級數(&G)", u"日期(&D)", u"日期單位", u"日(&Y)", u"工作日(&W)", u"月(&M)", u"年(&E)", u"間距值(&S):", u"終止值(&T):"}},
    MenuTextRow<kSrTextCount>{4, {u"Řady", u"Řada v", u"řádcích", u"sloupcích", u"Typ", u"&Lineární", u"&Růst", u"&Datum", u"Jednotka", u"&Den", u"&Pracovní den", u"&Měsíc", u"&Rok", u"&Krok:", u"&Konec:"}},
    MenuTextRow<kSrTextCount>{5, {u"Serie", u"Serie i", u"rækker", u"kolonner", u"Type", u"&Lineær", u"&Vækst", u"&Dato", u"Datoenhed", u"&Dag", u"&Ugedag", u"&Måned", u"&År", u"&Trin:", u"&Stop:"}},
    MenuTextRow<kSrTextCount>{6, {u"Reeks", u"Reeks in", u"rijen", u"kolommen", u"Type", u"&Lineair", u"&Groei", u"&Datum", u"Eenheid", u"&Dag", u"&Weekdag", u"&Maand", u"&Jaar", u"&Stap:", u"Ein&de:"}},
    MenuTextRow<kSrTextCount>{7, {u"Sarja", u"Sarja", u"riveillä", u"sarakkeissa", u"Tyyppi", u"&Lineaarinen", u"&Kasvu", u"&Päivämäärä", u"Yksikkö", u"&Päivä", u"&Arkipäivä", u"&Kuukausi", u"&Vuosi", u"&Askel:", u"&Loppu:"}},
    MenuTextRow<kSrTextCount>{8, {u"Série", u"Série en", u"lignes", u"colonnes", u"Type", u"&Linéaire", u"&Géométrique", u"&Chronologique", u"Unité", u"&Jour", u"Jour &ouvré", u"&Mois", u"&Année", u"&Pas :", u"&Fin :"}},
    MenuTextRow<kSrTextCount>{9, {u"Reihe", u"Reihe in", u"Zeilen", u"Spalten", u"Typ", u"&Linear", u"&Geometrisch", u"&Datum", u"Zeiteinheit", u"&Tag", u"&Wochentag", u"&Monat", u"&Jahr", u"&Inkrement:", u"&Endwert:"}},
    MenuTextRow<kSrTextCount>{10, {u"Sorozatok", u"Adatsor", u"sorokban", u"oszlopokban", u"Típus", u"&Lineáris", u"&Növekvő", u"&Dátum", u"Egység", u"&Nap", u"&Munkanap", u"&Hónap", u"&Év", u"&Lépés:", u"&Végérték:"}},
    MenuTextRow<kSrTextCount>{11, {u"Serie", u"Serie in", u"righe", u"colonne", u"Tipo", u"&Lineare", u"&Accrescimento", u"&Data", u"Unità", u"&Giorno", u"Giorno &feriale", u"&Mese", u"&Anno", u"&Passo:", u"&Limite:"}},
    MenuTextRow<kSrTextCount>{12, {u"連続データ", u"範囲", u"行", u"列", u"種類", u"加算(&L)", u"乗算(&G)", u"日付(&D)", u"増加単位", u"日(&Y)", u"週日(&W)", u"月(&M)", u"年(&E)", u"増分値(&S):", u"停止値(&T):"}},
    MenuTextRow<kSrTextCount>{13, {u"연속 데이터", u"방향", u"행", u"열", u"유형", u"선형(&L)", u"급수(&G)", u"날짜(&D)", u"날짜 단위", u"일(&Y)", u"평일(&W)", u"월(&M)", u"년(&E)", u"단계 값(&S):", u"종료 값(&T):"}},
    MenuTextRow<kSrTextCount>{14, {u"Serie", u"Serie i", u"rader", u"kolonner", u"Type", u"&Lineær", u"&Vekst", u"&Dato", u"Datoenhet", u"&Dag", u"&Ukedag", u"&Måned", u"&År", u"&Trinn:", u"&Stopp:"}},
    MenuTextRow<kSrTextCount>{15, {u"Serie", u"Serie w", u"wierszach", u"kolumnach", u"Typ", u"&Liniowy", u"&Wzrost", u"&Data", u"Jednostka", u"&Dzień", u"Dzień &roboczy", u"&Miesiąc", u"&Rok", u"&Krok:", u"&Koniec:"}},
    MenuTextRow<kSrTextCount>{16, {u"Serie", u"Serie în", u"rânduri", u"coloane", u"Tip", u"&Liniar", u"&Creștere", u"&Dată", u"Unitate", u"&Zi", u"Zi &lucrătoare", u"&Lună", u"&An", u"&Pas:", u"&Stop:"}},
    MenuTextRow<kSrTextCount>{17, {u"Прогрессия", u"Расположение", u"по строкам", u"по столбцам", u"Тип", u"&Арифм.", u"&Геометр.", u"&Даты", u"Единицы", u"&День", u"&Рабочий", u"&Месяц", u"&Год", u"&Шаг:", u"&Предел:"}},
    MenuTextRow<kSrTextCount>{18, {u"Series", u"Series en", u"filas", u"columnas", u"Tipo", u"&Lineal", u"&Geométrica", u"&Cronológica", u"Unidad", u"&Día", u"Día &laborable", u"&Mes", u"&Año", u"&Incremento:", u"&Límite:"}},
    MenuTextRow<kSrTextCount>{19, {u"Serie", u"Serie i", u"rader", u"kolumner", u"Typ", u"&Linjär", u"&Tillväxt", u"&Datum", u"Datumenhet", u"&Dag", u"&Veckodag", u"&Månad", u"&År", u"&Steg:", u"S&lut:"}},
    MenuTextRow<kSrTextCount>{20, {u"Seriler", u"Seri yönü", u"satırlar", u"sütunlar", u"Tür", u"&Doğrusal", u"&Büyüme", u"&Tarih", u"Tarih birimi", u"&Gün", u"&İş günü", u"&Ay", u"&Yıl", u"&Adım:", u"&Son:"}},
    MenuTextRow<kSrTextCount>{21, {u"Seri", u"Seri dalam", u"baris", u"kolom", u"Tipe", u"&Linear", u"&Pertumbuhan", u"&Tanggal", u"Unit tanggal", u"&Hari", u"Hari &kerja", u"&Bulan", u"&Tahun", u"&Langkah:", u"&Akhir:"}},
    MenuTextRow<kSrTextCount>{22, {u"Chuỗi", u"Chuỗi theo", u"hàng", u"cột", u"Kiểu", u"&Tuyến tính", u"&Tăng trưởng", u"&Ngày", u"Đơn vị", u"&Ngày", u"Ngày &làm việc", u"&Tháng", u"&Năm", u"&Bước:", u"&Dừng:"}},
    MenuTextRow<kSrTextCount>{23, {u"Прогресія", u"Розташування", u"за рядками", u"за стовпцями", u"Тип", u"&Арифм.", u"&Геометр.", u"&Дати", u"Одиниці", u"&День", u"&Робочий", u"&Місяць", u"&Рік", u"&Крок:", u"&Межа:"}},
    MenuTextRow<kSrTextCount>{24, {u"ชุดข้อมูล", u"ชุดข้อมูลใน", u"แถว", u"คอลัมน์", u"ชนิด", u"เชิงเส้น(&L)", u"การเติบโต(&G)", u"วันที่(&D)", u"หน่วยวันที่", u"วัน(&Y)", u"วันทำงาน(&W)", u"เดือน(&M)", u"ปี(&E)", u"ขั้น(&S):", u"หยุด(&T):"}},
}};
// clang-format on
