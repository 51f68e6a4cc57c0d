// The localised texts of the Paste Special dialog, stored like the menu
// texts: the caption, the paste label and its seven choices, the operation
// label and its five choices, and the two boxes.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the wording of the dialog as 17 places per language, one for the caption and one for each
// of the 16 controls. The count sizes both the table and its rows' types, while the enumeration
// names the places where a run or a single text begins. The count is written out and not taken
// from the enumeration, so it has to be kept at kPsTranspose + 1 by hand. The places run in the
// order of the control ids, which lets a text be found from an id by taking away 890.
constexpr int kPsTextCount = 17;
// Only the start of each run is named, and the rest is reached by adding. The seven choices fill 2
// to 8, so kPsFirstWhat + 3 = 5 is the text for formats; the five operations fill 10 to 14, so
// kPsFirstOperation + 4 = 14 is the one for divide. The gaps between the values are these unnamed
// places. An eighth choice would land on 9, the operation label, unless every later value were
// raised by one.
enum PasteSpecialText : int { kPsCaption = 0, kPsPaste = 1, kPsFirstWhat = 2, kPsOperation = 9, kPsFirstOperation = 10,
    // The two check boxes follow the last operation, 10 + 5 = 15, and 16 is the last place in a
    // row. This matches their ids, 905 and 906.
    kPsSkipBlanks = 15, kPsTranspose = 16 };

inline constexpr MenuTextBlock<kPsTextCount> kPasteSpecialTexts{{
    MenuTextRow<kPsTextCount>{0, {u"Paste Special", u"Paste:", u"&All", u"&Formulas", u"&Values", u"Forma&ts", u"&Comments",
        u"All e&xcept borders", u"Validatio&n", u"Operation:", u"N&one", u"A&dd", u"&Subtract", u"&Multiply", u"D&ivide",
        u"Skip &blanks", u"Transpos&e"}},
    MenuTextRow<kPsTextCount>{1, {u"Colar especial", u"Colar:", u"&Tudo", u"&Fórmulas", u"&Valores", u"Forma&tos", u"&Comentários", u"Tudo e&xceto bordas", u"Validaçã&o", u"Operação:", u"N&enhuma", u"&Adição", u"&Subtração", u"&Multiplicação", u"D&ivisão", u"Ignorar &em branco", u"Transpo&r"}},
    MenuTextRow<kPsTextCount>{2, {u"选择性粘贴", u"粘贴:", u"全部(&A)", u"公式(&F)", u"数值(&V)", u"格式(&T)", u"批注(&C)", u"边框除外(&X)", u"有效性(&N)", u"运算:", u"无(&O)", u"加(&D)", u"减(&S)", u"乘(&M)", u"除(&I)", u"跳过空单元(&B)", u"转置(&E)"}},
    MenuTextRow<kPsTextCount>{3, {u"選擇性貼上", u"貼上:", u"全部(&A)", u"公式(&F)", u"值(&V)", u"格式(&T)", u"註解(&C)", u"框線以外(&X)", u"驗證(&N)", u"運算:", u"無(&O)", u"加(&D)", u"減(&S)", u"乘(&M)", u"除(&I)", u"略過空格(&B)", u"轉置(&E)"}},
    MenuTextRow<kPsTextCount>{4, {u"Vložit jinak", u"Vložit:", u"&Vše", u"Vz&orce", u"&Hodnoty", u"&Formáty", u"&Komentáře", u"Bez &ohraničení", u"O&věření", u"Operace:", u"Žád&ná", u"Př&ičíst", u"&Odečíst", u"&Násobit", u"&Dělit", u"&Přeskočit prázdné", u"&Transponovat"}},
    MenuTextRow<kPsTextCount>{5, {u"Indsæt speciel", u"Indsæt:", u"&Alt", u"&Formler", u"&Værdier", u"Forma&ter", u"&Kommentarer", u"Alt &undtagen kanter", u"Valider&ing", u"Handling:", u"&Ingen", u"A&dder", u"&Subtraher", u"&Multiplicer", u"D&ivider", u"Spring &tomme over", u"Transpo&ner"}},
    MenuTextRow<kPsTextCount>{6, {u"Plakken speciaal", u"Plakken:", u"&Alles", u"&Formules", u"&Waarden", u"&Opmaak", u"O&pmerkingen", u"Zonder &randen", u"Valid&atie", u"Bewerking:", u"&Geen", u"Op&tellen", u"Af&trekken", u"&Vermenigv.", u"&Delen", u"&Lege cellen overslaan", u"&Transponeren"}},
    MenuTextRow<kPsTextCount>{7, {u"Liitä määräten", u"Liitä:", u"&Kaikki", u"Ka&avat", u"&Arvot", u"&Muotoilut", u"K&ommentit", u"Kaikki paitsi &reunat", u"Kelpoisuu&s", u"Laskutoimitus:", u"E&i mitään", u"&Lisää", u"&Vähennä", u"Ke&rro", u"&Jaa", u"Ohita &tyhjät", u"Tra&nsponoi"}},
    MenuTextRow<kPsTextCount>{8, {u"Collage spécial", u"Coller :", u"&Tout", u"&Formules", u"&Valeurs", u"Forma&ts", u"&Commentaires", u"Tout sauf &bordure", u"Valida&tion", u"Opération :", u"Aucu&ne", u"Additi&on", u"&Soustraction", u"&Multiplier", u"D&ivision", u"&Blancs non compris", u"Transpos&é"}},
    MenuTextRow<kPsTextCount>{9, {u"Inhalte einfügen", u"Einfügen:", u"&Alles", u"&Formeln", u"&Werte", u"Forma&te", u"&Kommentare", u"Alles außer &Rahmen", u"Gültigkei&t", u"Vorgang:", u"&Keine", u"A&ddieren", u"&Subtrah.", u"&Multipl.", u"D&ividieren", u"&Leerzellen überspringen", u"Tra&nsponieren"}},
    MenuTextRow<kPsTextCount>{10, {u"Irányított beillesztés", u"Beillesztés:", u"&Mindent", u"&Képletet", u"É&rtéket", u"&Formátumot", u"&Megjegyzést", u"&Szegély nélkül", u"&Érvényesítést", u"Művelet:", u"&Nincs", u"Ö&sszeadás", u"&Kivonás", u"S&zorzás", u"&Osztás", u"Üresek &átugrása", u"&Transzponálás"}},
    MenuTextRow<kPsTextCount>{11, {u"Incolla speciale", u"Incolla:", u"&Tutto", u"&Formule", u"&Valori", u"Forma&ti", u"&Commenti", u"Tutto &eccetto bordi", u"Co&nvalida", u"Operazione:", u"Nessun&a", u"A&ddiziona", u"&Sottrai", u"&Moltiplica", u"D&ividi", u"Salta &celle vuote", u"Tr&asponi"}},
    MenuTextRow<kPsTextCount>{12, {u"形式を選択して貼り付け", u"貼り付け:", u"すべて(&A)", u"数式(&F)", u"値(&V)", u"書式(&T)", u"コメント(&C)", u"罫線を除く(&X)", u"入力規則(&N)", u"演算:", u"しない(&O)", u"加算(&D)", u"減算(&S)", u"乗算(&M)", u"除算(&I)", u"空白を無視(&B)", u"行列を入替(&E)"}},
    MenuTextRow<kPsTextCount>{13, {u"선택하여 붙여넣기", u"붙여넣기:", u"모두(&A)", u"수식(&F)", u"값(&V)", u"서식(&T)", u"메모(&C)", u"테두리만 제외(&X)", u"유효성 검사(&N)", u"연산:", u"없음(&O)", u"더하기(&D)", u"빼기(&S)", u"곱하기(&M)", u"나누기(&I)", u"내용 있는 셀만(&B)", u"행/열 바꿈(&E)"}},
    MenuTextRow<kPsTextCount>{14, {u"Lim inn utvalg", u"Lim inn:", u"&Alt", u"&Formler", u"&Verdier", u"Forma&ter", u"&Merknader", u"Alt &unntatt kantlinjer", u"Validerin&g", u"Operasjon:", u"I&ngen", u"Ad&der", u"&Subtraher", u"&Multipliser", u"D&ivider", u"Hopp over &tomme", u"Transpo&ner"}},
    MenuTextRow<kPsTextCount>{15, {u"Wklej specjalnie", u"Wklej:", u"&Wszystko", u"&Formuły", u"Wa&rtości", u"Forma&ty", u"&Komentarze", u"Bez &obramowań", u"&Poprawność", u"Operacja:", u"Ża&dna", u"Do&daj", u"&Odejmij", u"&Mnóż", u"Dz&iel", u"Pomiń &puste", u"Tra&nspozycja"}},
    MenuTextRow<kPsTextCount>{16, {u"Lipire specială", u"Lipire:", u"&Totul", u"&Formule", u"&Valori", u"Forma&te", u"&Comentarii", u"Totul fără &borduri", u"Vali&dare", u"Operație:", u"Niciu&na", u"&Adunare", u"&Scădere", u"Î&nmulțire", u"Împărț&ire", u"Ignorare celule &goale", u"Tra&nspunere"}},
    MenuTextRow<kPsTextCount>{17, {u"Специальная вставка", u"Вставить:", u"&Все", u"&Формулы", u"&Значения", u"Фор&маты", u"&Примечания", u"Без &рамки", u"&Условия", u"Операция:", u"&Нет", u"С&ложить", u"&Вычесть", u"&Умножить", u"&Разделить", u"Пропускать &пустые", u"&Транспонировать"}},
    MenuTextRow<kPsTextCount>{18, {u"Pegado especial", u"Pegar:", u"&Todo", u"&Fórmulas", u"&Valores", u"Forma&tos", u"&Comentarios", u"Sin &bordes", u"Validació&n", u"Operación:", u"N&inguna", u"Su&mar", u"&Restar", u"M&ultiplicar", u"&Dividir", u"Saltar &blancos", u"Tra&sponer"}},
    MenuTextRow<kPsTextCount>{19, {u"Klistra in special", u"Klistra in:", u"&Allt", u"&Formler", u"&Värden", u"Forma&t", u"&Kommentarer", u"Allt &utom kantlinjer", u"Verifierin&g", u"Åtgärd:", u"I&nget", u"A&ddera", u"&Subtrahera", u"&Multiplicera", u"D&ividera", u"Hoppa över &tomma", u"Tra&nsponera"}},
    MenuTextRow<kPsTextCount>{20, {u"Özel yapıştır", u"Yapıştır:", u"&Tümü", u"&Formüller", u"&Değerler", u"&Biçimler", u"&Açıklamalar", u"Kenarlık &hariç", u"Doğrula&ma", u"İşlem:", u"Yo&k", u"&Topla", u"Çı&kar", u"Ç&arp", u"&Böl", u"Boş&lukları atla", u"Devri&k"}},
    MenuTextRow<kPsTextCount>{21, {u"Tempel spesial", u"Tempel:", u"&Semua", u"&Rumus", u"&Nilai", u"&Format", u"&Komentar", u"Tanpa &batas", u"&Validasi", u"Operasi:", u"&Tidak ada", u"T&ambah", u"K&urangi", u"Ka&li", u"&Bagi", u"Lewati &kosong", u"Trans&pose"}},
    MenuTextRow<kPsTextCount>{22, {u"Dán đặc biệt", u"Dán:", u"&Tất cả", u"&Công thức", u"&Giá trị", u"Đị&nh dạng", u"&Chú thích", u"Trừ đường &viền", u"&Xác thực", u"Phép toán:", u"&Không", u"Cộn&g", u"T&rừ", u"&Nhân", u"C&hia", u"Bỏ qua ô &trống", u"Chu&yển vị"}},
    MenuTextRow<kPsTextCount>{23, {u"Спеціальна вставка", u"Вставити:", u"&Усе", u"&Формули", u"&Значення", u"Фор&мати", u"&Примітки", u"Без &рамки", u"&Перевірка", u"Операція:", u"&Немає", u"&Додати", u"&Відняти", u"&Помножити", u"По&ділити", u"Пропускати &пусті", u"&Транспонувати"}},
    MenuTextRow<kPsTextCount>{24, {u"วางแบบพิเศษ", u"วาง:", u"ทั้งหมด(&A)", u"สูตร(&F)", u"ค่า(&V)", u"รูปแบบ(&T)", u"ข้อคิดเห็น(&C)", u"ยกเว้นเส้นขอบ(&X)", u"การตรวจสอบ(&N)", u"การดำเนินการ:", u"ไม่มี(&O)", u"บวก(&D)", u"ลบ(&S)", u"คูณ(&M)", u"หาร(&I)", u"ข้ามช่องว่าง(&B)", u"สลับเปลี่ยน(&E)"}},
}};
// clang-format on
