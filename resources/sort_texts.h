// The localised texts of the Sort dialog, stored like the menu texts.  In
// the key names "%s" stands for the column letters or the row number.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the wording of the Sort dialog as one table with a row for each interface language and a
// column for each text. The enumerators number the columns, so their order must match the order of
// the strings in every row. kStTextCount stands last, which makes it 14, the number of texts, and
// it sizes the rows and the block. A new text therefore goes before kStTextCount and needs a
// string at the same place in all 25 rows. Two strings swapped within a row still compile, but the
// dialog then shows the wrong words in that language.
enum SortText : int {
    kStCaption, kStRows, kStColumns, kStHeader, kStMatchCase, kStBy, kStAscending, kStDescending, kStAdd,
    kStDelete, kStColumn, kStRow, kStColumnEmpty, kStRowEmpty, kStTextCount
};

// The place of %s depends on the language, so the whole string has to be formatted and never used
// as a prefix: column B gives "Column B" in row 0 but "B oszlop" in row 10. The last two texts
// repeat the column and row texts in parentheses. Rows 2 and 3 use the same character in opposite
// senses, 列 being a column in row 2 and a row in row 3, so their texts must not be copied across.
// An & marks the access key; where the script has no Latin letters to mark, as in row 12, a letter
// in parentheses follows the text.
inline constexpr MenuTextBlock<kStTextCount> kSortTexts{{
    MenuTextRow<kStTextCount>{0, {u"Sort", u"Rows", u"Columns", u"&Header", u"&Case sensitive", u"by", u"Ascending", u"Descending", u"&Add",
        u"&Delete", u"Column %s", u"Row %s", u"(Column %s)", u"(Row %s)"}},
    MenuTextRow<kStTextCount>{1, {u"Classificar", u"Linhas", u"Colunas", u"&Cabeçalho", u"&Diferenciar maiúsculas", u"por", u"Crescente", u"Decrescente", u"&Adicionar",
        u"&Excluir", u"Coluna %s", u"Linha %s", u"(Coluna %s)", u"(Linha %s)"}},
    MenuTextRow<kStTextCount>{2, {u"排序", u"行", u"列", u"标题(&H)", u"区分大小写(&C)", u"按", u"升序", u"降序", u"添加(&A)",
        u"删除(&D)", u"列 %s", u"行 %s", u"(列 %s)", u"(行 %s)"}},
    MenuTextRow<kStTextCount>{3, {u"排序", u"列", u"欄", u"標題(&H)", u"大小寫須相符(&C)", u"依", u"遞增", u"遞減", u"新增(&A)",
        u"刪除(&D)", u"欄 %s", u"列 %s", u"(欄 %s)", u"(列 %s)"}},
    MenuTextRow<kStTextCount>{4, {u"Seřadit", u"Řádky", u"Sloupce", u"&Záhlaví", u"&Rozlišovat velikost", u"dle", u"Vzestupně", u"Sestupně", u"&Přidat",
        u"&Odstranit", u"Sloupec %s", u"Řádek %s", u"(Sloupec %s)", u"(Řádek %s)"}},
    MenuTextRow<kStTextCount>{5, {u"Sortér", u"Rækker", u"Kolonner", u"&Overskrift", u"Forskel på &store/små", u"efter", u"Stigende", u"Faldende", u"&Tilføj",
        u"&Slet", u"Kolonne %s", u"Række %s", u"(Kolonne %s)", u"(Række %s)"}},
    MenuTextRow<kStTextCount>{6, {u"Sorteren", u"Rijen", u"Kolommen", u"&Koptekst", u"&Hoofdlettergevoelig", u"op", u"Oplopend", u"Aflopend", u"&Toevoegen",
        u"&Verwijderen", u"Kolom %s", u"Rij %s", u"(Kolom %s)", u"(Rij %s)"}},
    MenuTextRow<kStTextCount>{7, {u"Lajittele", u"Rivit", u"Sarakkeet", u"&Otsikko", u"Sama &kirjainkoko", u"Avain", u"Nouseva", u"Laskeva", u"&Lisää",
        u"&Poista", u"Sarake %s", u"Rivi %s", u"(Sarake %s)", u"(Rivi %s)"}},
    MenuTextRow<kStTextCount>{8, {u"Trier", u"Lignes", u"Colonnes", u"&En-tête", u"Respecter la &casse", u"par", u"Croissant", u"Décroissant", u"&Ajouter",
        u"&Supprimer", u"Colonne %s", u"Ligne %s", u"(Colonne %s)", u"(Ligne %s)"}},
    MenuTextRow<kStTextCount>{9, {u"Sortieren", u"Zeilen", u"Spalten", u"Ü&berschrift", u"&Groß-/Kleinschreibung", u"nach", u"Aufsteigend", u"Absteigend", u"&Hinzufügen",
        u"&Löschen", u"Spalte %s", u"Zeile %s", u"(Spalte %s)", u"(Zeile %s)"}},
    MenuTextRow<kStTextCount>{10, {u"Rendezés", u"Sorok", u"Oszlopok", u"&Fejléc", u"&Kis- és nagybetű", u"szerint", u"Növekvő", u"Csökkenő", u"&Hozzáadás",
        u"&Törlés", u"%s oszlop", u"%s. sor", u"(%s oszlop)", u"(%s. sor)"}},
    MenuTextRow<kStTextCount>{11, {u"Ordina", u"Righe", u"Colonne", u"&Intestazione", u"&Maiuscole/minuscole", u"per", u"Crescente", u"Decrescente", u"&Aggiungi",
        u"&Elimina", u"Colonna %s", u"Riga %s", u"(Colonna %s)", u"(Riga %s)"}},
    MenuTextRow<kStTextCount>{12, {u"並べ替え", u"行", u"列", u"見出し(&H)", u"大文字と小文字を区別(&C)", u"基準", u"昇順", u"降順", u"追加(&A)",
        u"削除(&D)", u"列 %s", u"行 %s", u"(列 %s)", u"(行 %s)"}},
    MenuTextRow<kStTextCount>{13, {u"정렬", u"행", u"열", u"머리글(&H)", u"대/소문자 구분(&C)", u"기준", u"오름차순", u"내림차순", u"추가(&A)",
        u"삭제(&D)", u"%s 열", u"%s 행", u"(%s 열)", u"(%s 행)"}},
    MenuTextRow<kStTextCount>{14, {u"Sorter", u"Rader", u"Kolonner", u"&Overskrift", u"Skill &store/små", u"etter", u"Stigende", u"Synkende", u"&Legg til",
        u"&Slett", u"Kolonne %s", u"Rad %s", u"(Kolonne %s)", u"(Rad %s)"}},
    MenuTextRow<kStTextCount>{15, {u"Sortuj", u"Wiersze", u"Kolumny", u"&Nagłówek", u"&Uwzględnij wielkość liter", u"wg", u"Rosnąco", u"Malejąco", u"&Dodaj",
        u"&Usuń", u"Kolumna %s", u"Wiersz %s", u"(Kolumna %s)", u"(Wiersz %s)"}},
    MenuTextRow<kStTextCount>{16, {u"Sortare", u"Rânduri", u"Coloane", u"&Antet", u"Potrivire ma&juscule", u"după", u"Ascendent", u"Descendent", u"A&dăugare",
        u"Ș&tergere", u"Coloana %s", u"Rândul %s", u"(Coloana %s)", u"(Rândul %s)"}},
    MenuTextRow<kStTextCount>{17, {u"Сортировка", u"Строки", u"Столбцы", u"&Заголовок", u"Учитывать &регистр", u"по", u"По возрастанию", u"По убыванию", u"&Добавить",
        u"&Удалить", u"Столбец %s", u"Строка %s", u"(Столбец %s)", u"(Строка %s)"}},
    MenuTextRow<kStTextCount>{18, {u"Ordenar", u"Filas", u"Columnas", u"&Encabezado", u"Coincidir &mayúsculas", u"por", u"Ascendente", u"Descendente", u"&Agregar",
        u"&Eliminar", u"Columna %s", u"Fila %s", u"(Columna %s)", u"(Fila %s)"}},
    MenuTextRow<kStTextCount>{19, {u"Sortera", u"Rader", u"Kolumner", u"&Rubrik", u"&Skiftlägeskänslig", u"efter", u"Stigande", u"Fallande", u"&Lägg till",
        u"&Ta bort", u"Kolumn %s", u"Rad %s", u"(Kolumn %s)", u"(Rad %s)"}},
    MenuTextRow<kStTextCount>{20, {u"Sırala", u"Satırlar", u"Sütunlar", u"Ü&st bilgi", u"&Büyük/küçük harf", u"ölçüt", u"Artan", u"Azalan", u"&Ekle",
        u"&Sil", u"Sütun %s", u"Satır %s", u"(Sütun %s)", u"(Satır %s)"}},
    MenuTextRow<kStTextCount>{21, {u"Urutkan", u"Baris", u"Kolom", u"&Judul", u"Cocokkan &huruf besar", u"oleh", u"Naik", u"Turun", u"&Tambah",
        u"&Hapus", u"Kolom %s", u"Baris %s", u"(Kolom %s)", u"(Baris %s)"}},
    MenuTextRow<kStTextCount>{22, {u"Sắp xếp", u"Hàng", u"Cột", u"&Tiêu đề", u"Khớp &chữ hoa", u"theo", u"Tăng dần", u"Giảm dần", u"&Thêm",
        u"&Xóa", u"Cột %s", u"Hàng %s", u"(Cột %s)", u"(Hàng %s)"}},
    MenuTextRow<kStTextCount>{23, {u"Сортування", u"Рядки", u"Стовпці", u"&Заголовок", u"Враховувати &регістр", u"за", u"За зростанням", u"За спаданням", u"&Додати",
        u"&Видалити", u"Стовпець %s", u"Рядок %s", u"(Стовпець %s)", u"(Рядок %s)"}},
    MenuTextRow<kStTextCount>{24, {u"เรียงลำดับ", u"แถว", u"คอลัมน์", u"หัวเรื่อง(&H)", u"ตรงตามตัวพิมพ์(&C)", u"ตาม", u"น้อยไปมาก", u"มากไปน้อย", u"เพิ่ม(&A)",
        u"ลบ(&D)", u"คอลัมน์ %s", u"แถว %s", u"(คอลัมน์ %s)", u"(แถว %s)"}},
}};
// clang-format on
