// The localised texts of the Create Names and Paste Name dialogs, stored
// like the menu texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Names every text of the two dialogs by its place in a row, so that one table serves both. Places
// 0 to 5 belong to Create Names: the caption, the label and the four sides in the order top, left,
// bottom, right. Places 6 to 8 belong to Paste Name. The sides after the first have no enumerator
// and are reached by adding to kNmFirstSide, so kNmFirstSide + 2 is place 4, "&Bottom row" in
// English. kNmPasteCaption is set to 6 by hand to step over them; left to count on, it would be 3,
// the place of the left column.
enum NamesText : int { kNmCreateCaption, kNmCreateIn, kNmFirstSide, kNmPasteCaption = 6, kNmPasteName, kNmPasteList,
    // Counts the texts by coming last: kNmPasteList is 8, so this is 9, the length of a row in the
    // table below. A new text goes before it, and then all 25 rows need a string at the same
    // place. A fifth side would also mean raising the fixed 6 above.
    kNmTextCount };

// A string is tied to its enumerator by position alone, so swapping two strings in a row compiles
// and shows the wrong label. The number that opens a row stands for the same language as in the
// other text tables of these dialogs, 8 being French in each. An ampersand marks the access key,
// and the captions and the "Create names in" label have none. The Chinese, Japanese, Korean and
// Thai rows put the key in brackets after the word and keep the English letters T, L, B, R, N and
// L; the repeated L does no harm, as the two uses are in different dialogs.
inline constexpr MenuTextBlock<kNmTextCount> kNamesTexts{{
    MenuTextRow<kNmTextCount>{0, {u"Create Names", u"Create names in", u"&Top row", u"&Left column", u"&Bottom row", u"&Right column", u"Paste Name", u"Paste &name", u"Paste &List"}},
    MenuTextRow<kNmTextCount>{1, {u"Criar nomes", u"Criar nomes em", u"Linha &superior", u"Coluna &esquerda", u"Linha &inferior", u"Coluna &direita", u"Colar nome", u"Colar &nome", u"Colar &lista"}},
    MenuTextRow<kNmTextCount>{2, {u"指定名称", u"名称创建于", u"首行(&T)", u"最左列(&L)", u"末行(&B)", u"最右列(&R)", u"粘贴名称", u"粘贴名称(&N)", u"粘贴列表(&L)"}},
    MenuTextRow<kNmTextCount>{3, {u"建立名稱", u"名稱建立於", u"頂端列(&T)", u"最左欄(&L)", u"底端列(&B)", u"最右欄(&R)", u"貼上名稱", u"貼上名稱(&N)", u"貼上清單(&L)"}},
    MenuTextRow<kNmTextCount>{4, {u"Vytvořit názvy", u"Vytvořit názvy z", u"&Horní řádek", u"&Levý sloupec", u"&Dolní řádek", u"&Pravý sloupec", u"Vložit název", u"Vložit &název", u"Vložit &seznam"}},
    MenuTextRow<kNmTextCount>{5, {u"Opret navne", u"Opret navne i", u"Ø&verste række", u"&Venstre kolonne", u"&Nederste række", u"&Højre kolonne", u"Indsæt navn", u"Indsæt &navn", u"Indsæt &liste"}},
    MenuTextRow<kNmTextCount>{6, {u"Namen maken", u"Namen maken uit", u"&Bovenste rij", u"&Linkerkolom", u"&Onderste rij", u"&Rechterkolom", u"Naam plakken", u"&Naam plakken", u"&Lijst plakken"}},
    MenuTextRow<kNmTextCount>{7, {u"Luo nimet", u"Luo nimet", u"&Ylin rivi", u"&Vasen sarake", u"&Alin rivi", u"&Oikea sarake", u"Liitä nimi", u"Liitä &nimi", u"Liitä &luettelo"}},
    MenuTextRow<kNmTextCount>{8, {u"Créer des noms", u"Créer des noms à partir de", u"Ligne du &haut", u"Colonne de &gauche", u"Ligne du &bas", u"Colonne de &droite", u"Coller un nom", u"Coller un &nom", u"Coller une &liste"}},
    MenuTextRow<kNmTextCount>{9, {u"Namen erstellen", u"Namen erstellen aus", u"&Oberster Zeile", u"&Linker Spalte", u"&Unterster Zeile", u"&Rechter Spalte", u"Namen einfügen", u"&Namen einfügen", u"&Liste einfügen"}},
    MenuTextRow<kNmTextCount>{10, {u"Nevek létrehozása", u"Nevek létrehozása", u"&Felső sorból", u"&Bal oszlopból", u"&Alsó sorból", u"&Jobb oszlopból", u"Név beillesztése", u"&Név beillesztése", u"&Lista beillesztése"}},
    MenuTextRow<kNmTextCount>{11, {u"Crea nomi", u"Crea nomi da", u"Riga &superiore", u"Colonna &sinistra", u"Riga &inferiore", u"Colonna &destra", u"Incolla nome", u"Incolla &nome", u"Incolla &elenco"}},
    MenuTextRow<kNmTextCount>{12, {u"名前の作成", u"名前の作成元", u"上端行(&T)", u"左端列(&L)", u"下端行(&B)", u"右端列(&R)", u"名前の貼り付け", u"名前の貼り付け(&N)", u"リスト貼り付け(&L)"}},
    MenuTextRow<kNmTextCount>{13, {u"이름 만들기", u"이름 만들기 기준", u"첫 행(&T)", u"왼쪽 열(&L)", u"마지막 행(&B)", u"오른쪽 열(&R)", u"이름 붙여넣기", u"이름 붙여넣기(&N)", u"목록 붙여넣기(&L)"}},
    MenuTextRow<kNmTextCount>{14, {u"Opprett navn", u"Opprett navn i", u"Ø&verste rad", u"&Venstre kolonne", u"&Nederste rad", u"&Høyre kolonne", u"Lim inn navn", u"Lim inn &navn", u"Lim inn &liste"}},
    MenuTextRow<kNmTextCount>{15, {u"Utwórz nazwy", u"Utwórz nazwy z", u"&Górny wiersz", u"&Lewa kolumna", u"&Dolny wiersz", u"&Prawa kolumna", u"Wklej nazwę", u"Wklej &nazwę", u"Wklej &listę"}},
    MenuTextRow<kNmTextCount>{16, {u"Creare nume", u"Creare nume din", u"Rândul de &sus", u"Coloana din &stânga", u"Rândul de &jos", u"Coloana din &dreapta", u"Lipire nume", u"Lipire &nume", u"Lipire &listă"}},
    MenuTextRow<kNmTextCount>{17, {u"Создать имена", u"Создать имена по", u"&Верхней строке", u"&Левому столбцу", u"&Нижней строке", u"&Правому столбцу", u"Вставка имени", u"Вставить &имя", u"Вставить &список"}},
    MenuTextRow<kNmTextCount>{18, {u"Crear nombres", u"Crear nombres en", u"Fila &superior", u"Columna &izquierda", u"Fila i&nferior", u"Columna &derecha", u"Pegar nombre", u"Pegar &nombre", u"Pegar &lista"}},
    MenuTextRow<kNmTextCount>{19, {u"Skapa namn", u"Skapa namn från", u"Ö&versta raden", u"&Vänstra kolumnen", u"&Nedersta raden", u"&Högra kolumnen", u"Klistra in namn", u"Klistra in &namn", u"Klistra in &lista"}},
    MenuTextRow<kNmTextCount>{20, {u"Ad oluştur", u"Ad oluştur", u"Ü&st satır", u"S&ol sütun", u"&Alt satır", u"S&ağ sütun", u"Ad yapıştır", u"&Ad yapıştır", u"&Liste yapıştır"}},
    MenuTextRow<kNmTextCount>{21, {u"Buat nama", u"Buat nama dari", u"Baris &atas", u"Kolom &kiri", u"Baris &bawah", u"Kolom k&anan", u"Tempel nama", u"Tempel &nama", u"Tempel &daftar"}},
    MenuTextRow<kNmTextCount>{22, {u"Tạo tên", u"Tạo tên từ", u"Hàng &trên cùng", u"Cột &trái", u"Hàng &dưới cùng", u"Cột &phải", u"Dán tên", u"Dán &tên", u"Dán &danh sách"}},
    MenuTextRow<kNmTextCount>{23, {u"Створити імена", u"Створити імена за", u"&Верхнім рядком", u"&Лівим стовпцем", u"&Нижнім рядком", u"&Правим стовпцем", u"Вставлення імені", u"Вставити &ім'я", u"Вставити &список"}},
    MenuTextRow<kNmTextCount>{24, {u"สร้างชื่อ", u"สร้างชื่อใน", u"แถวบนสุด(&T)", u"คอลัมน์ซ้าย(&L)", u"แถวล่างสุด(&B)", u"คอลัมน์ขวา(&R)", u"วางชื่อ", u"วางชื่อ(&N)", u"วางรายการ(&L)"}},
}};
// clang-format on
