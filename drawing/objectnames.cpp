// The words of default object names: one word per object type and one name
// per preset shape, in English and in the other interface languages.  A
// preset whose name has no translation yet keeps its English name.
#include "drawing/shapeaccessors.h"

#include "platform/wcrt.h"

namespace {

// Turns an object type or preset shape number into a display word in two steps: the number picks
// an English word from a table, then that word is the key for a text search that yields the
// translation. ObjectTypeName and PresetShapeName are the two ways in; each checks its number
// before indexing and both finish in Translated, which checks the language. The English words are
// therefore both the fallback text and the link between the tables. Nothing here writes to the
// tables, and the functions hand out pointers to constant strings, so callers neither free nor
// change a result.
constexpr const char16_t* EnglishObjectTypeNames[ObjectTypeNameCount] = {
    u"Group",         // 0
    u"Line",          // 1
    u"Rectangle",     // 2
    u"Oval",          // 3
    u"Arc",           // 4
    u"Chart",         // 5
    u"Text Box",      // 6
    u"Button",        // 7
    u"Picture",       // 8
    u"Polygon",       // 9
    u"",              // 10
    u"Check Box",     // 11
    u"Option Button", // 12
    u"Edit Box",      // 13
    u"Label",         // 14
    u"Dialog Box",    // 15
    u"Spinner",       // 16
    u"Scroll Bar",    // 17
    u"List Box",      // 18
    u"Group Box",     // 19
    u"Drop Down",     // 20
    u"",              // 21
    u"",              // 22
    u"",              // 23
    u"",              // 24
    u"Comment",       // 25
    u"",              // 26
    u"",              // 27
    u"",              // 28
    u"",              // 29
    u"AutoShape",     // 30
};

// Indexed by preset shape number, with "AutoShape" holding the place of numbers that have no name
// of their own, such as 17, 18 and 24 to 40. These fillers keep later shapes at their numbers, for
// example "Chevron" at 55 and "Sun" at 183, and they still get translated, since "AutoShape" has a
// row in kTranslatedNames. Numbers here are unrelated to object type numbers: "Rectangle" is 1
// here and 2 in the table above, yet both lead to the same translation row because the search goes
// by text.
constexpr const char16_t* EnglishPresetShapeNames[PresetShapeNameCount] = {
    u"Freeform",                               // 0
    u"Rectangle",                              // 1
    u"Rounded Rectangle",                      // 2
    u"Oval",                                   // 3
    u"Diamond",                                // 4
    u"Isosceles Triangle",                     // 5
    u"Right Triangle",                         // 6
    u"Parallelogram",                          // 7
    u"Trapezoid",                              // 8
    u"Hexagon",                                // 9
    u"Octagon",                                // 10
    u"Cross",                                  // 11
    u"5-Point Star",                           // 12
    u"Right Arrow",                            // 13
    u"AutoShape",                              // 14
    u"Pentagon",                               // 15
    u"Cube",                                   // 16
    u"AutoShape",                              // 17
    u"AutoShape",                              // 18
    u"Arc",                                    // 19
    u"Straight Connector",                     // 20
    u"Plaque",                                 // 21
    u"Can",                                    // 22
    u"Donut",                                  // 23
    u"AutoShape",                              // 24
    u"AutoShape",                              // 25
    u"AutoShape",                              // 26
    u"AutoShape",                              // 27
    u"AutoShape",                              // 28
    u"AutoShape",                              // 29
    u"AutoShape",                              // 30
    u"AutoShape",                              // 31
    u"AutoShape",                              // 32
    u"AutoShape",                              // 33
    u"AutoShape",                              // 34
    u"AutoShape",                              // 35
    u"AutoShape",                              // 36
    u"AutoShape",                              // 37
    u"AutoShape",                              // 38
    u"AutoShape",                              // 39
    u"AutoShape",                              // 40
    u"Line Callout 1 (No Border)",             // 41
    u"Line Callout 2 (No Border)",             // 42
    u"Line Callout 3 (No Border)",             // 43
    u"Line Callout 1 (Accent Bar)",            // 44
    u"Line Callout 2 (Accent Bar)",            // 45
    u"Line Callout 3 (Accent Bar)",            // 46
    u"Line Callout 1",                         // 47
    u"Line Callout 2",                         // 48
    u"Line Callout 3",                         // 49
    u"Line Callout 1 (Border and Accent Bar)", // 50
    u"Line Callout 2 (Border and Accent Bar)", // 51
    u"Line Callout 3 (Border and Accent Bar)", // 52
    u"AutoShape",                              // 53
    u"AutoShape",                              // 54
    u"Chevron",                                // 55
    u"Regular Pentagon",                       // 56
    u"AutoShape",                              // 57
    u"AutoShape",                              // 58
    u"AutoShape",                              // 59
    u"AutoShape",                              // 60
    u"AutoShape",                              // 61
    u"AutoShape",                              // 62
    u"AutoShape",                              // 63
    u"Wave",                                   // 64
    u"Folded Corner",                          // 65
    u"Left Arrow",                             // 66
    u"Down Arrow",                             // 67
    u"Up Arrow",                               // 68
    u"Left-Right Arrow",                       // 69
    u"Up-Down Arrow",                          // 70
    u"Explosion 1",                            // 71
    u"Explosion 2",                            // 72
    u"Lightning Bolt",                         // 73
    u"AutoShape",                              // 74
    u"AutoShape",                              // 75
    u"Quad Arrow",                             // 76
    u"Left Arrow Callout",                     // 77
    u"Right Arrow Callout",                    // 78
    u"Up Arrow Callout",                       // 79
    u"Down Arrow Callout",                     // 80
    u"Left-Right Arrow Callout",               // 81
    u"Up-Down Arrow Callout",                  // 82
    u"Quad Arrow Callout",                     // 83
    u"Bevel",                                  // 84
    u"Left Bracket",                           // 85
    u"Right Bracket",                          // 86
    u"Left Brace",                             // 87
    u"Right Brace",                            // 88
    u"Left-Up Arrow",                          // 89
    u"Bent-Up Arrow",                          // 90
    u"AutoShape",                              // 91
    u"AutoShape",                              // 92
    u"Striped Right Arrow",                    // 93
    u"Notched Right Arrow",                    // 94
    u"AutoShape",                              // 95
    u"AutoShape",                              // 96
    u"Vertical Scroll",                        // 97
    u"Horizontal Scroll",                      // 98
    u"Circular Arrow",                         // 99
    u"AutoShape",                              // 100
    u"U-Turn Arrow",                           // 101
    u"Curved Right Arrow",                     // 102
    u"Curved Left Arrow",                      // 103
    u"Curved Up Arrow",                        // 104
    u"Curved Down Arrow",                      // 105
    u"Cloud Callout",                          // 106
    u"Curved Down Ribbon",                     // 107
    u"Curved Up Ribbon",                       // 108
    u"Flowchart: Process",                     // 109
    u"Flowchart: Decision",                    // 110
    u"Flowchart: Data",                        // 111
    u"Flowchart: Predefined Process",          // 112
    u"Flowchart: Internal Storage",            // 113
    u"Flowchart: Document",                    // 114
    u"Flowchart: Multidocument",               // 115
    u"Flowchart: Terminator",                  // 116
    u"Flowchart: Preparation",                 // 117
    u"Flowchart: Manual Input",                // 118
    u"Flowchart: Manual Operation",            // 119
    u"Flowchart: Connector",                   // 120
    u"Flowchart: Card",                        // 121
    u"Flowchart: Punched Tape",                // 122
    u"Flowchart: Summing Junction",            // 123
    u"Flowchart: Or",                          // 124
    u"Flowchart: Collate",                     // 125
    u"Flowchart: Sort",                        // 126
    u"Flowchart: Extract",                     // 127
    u"Flowchart: Merge",                       // 128
    u"AutoShape",                              // 129
    u"Flowchart: Stored Data",                 // 130
    u"Flowchart: Sequential Access Storage",   // 131
    u"Flowchart: Magnetic Disk",               // 132
    u"Flowchart: Direct Access Storage",       // 133
    u"Flowchart: Display",                     // 134
    u"Flowchart: Delay",                       // 135
    u"AutoShape",                              // 136
    u"AutoShape",                              // 137
    u"AutoShape",                              // 138
    u"AutoShape",                              // 139
    u"AutoShape",                              // 140
    u"AutoShape",                              // 141
    u"AutoShape",                              // 142
    u"AutoShape",                              // 143
    u"AutoShape",                              // 144
    u"AutoShape",                              // 145
    u"AutoShape",                              // 146
    u"AutoShape",                              // 147
    u"AutoShape",                              // 148
    u"AutoShape",                              // 149
    u"AutoShape",                              // 150
    u"AutoShape",                              // 151
    u"AutoShape",                              // 152
    u"AutoShape",                              // 153
    u"AutoShape",                              // 154
    u"AutoShape",                              // 155
    u"AutoShape",                              // 156
    u"AutoShape",                              // 157
    u"AutoShape",                              // 158
    u"AutoShape",                              // 159
    u"AutoShape",                              // 160
    u"AutoShape",                              // 161
    u"AutoShape",                              // 162
    u"AutoShape",                              // 163
    u"AutoShape",                              // 164
    u"AutoShape",                              // 165
    u"AutoShape",                              // 166
    u"AutoShape",                              // 167
    u"AutoShape",                              // 168
    u"AutoShape",                              // 169
    u"AutoShape",                              // 170
    u"AutoShape",                              // 171
    u"AutoShape",                              // 172
    u"AutoShape",                              // 173
    u"AutoShape",                              // 174
    u"AutoShape",                              // 175
    u"Flowchart: Alternate Process",           // 176
    u"Flowchart: Off-page Connector",          // 177
    u"AutoShape",                              // 178
    u"AutoShape",                              // 179
    u"AutoShape",                              // 180
    u"AutoShape",                              // 181
    u"Left-Right-Up Arrow",                    // 182
    u"Sun",                                    // 183
    u"Moon",                                   // 184
    u"Double Bracket",                         // 185
    u"Double Brace",                           // 186
    u"4-Point Star",                           // 187
    u"Double Wave",                            // 188
    u"AutoShape",                              // 189
    u"AutoShape",                              // 190
    u"AutoShape",                              // 191
    u"AutoShape",                              // 192
    u"AutoShape",                              // 193
    u"AutoShape",                              // 194
    u"AutoShape",                              // 195
    u"AutoShape",                              // 196
    u"AutoShape",                              // 197
    u"AutoShape",                              // 198
    u"AutoShape",                              // 199
    u"AutoShape",                              // 200
    u"AutoShape",                              // 201
    u"TextBox",                                // 202
    u"AutoShape",                              // 203
};

// The translations of the words above for interface languages 1 to 24,
// in the order of the language table.
constexpr i32 kTranslatedLanguages = 24;
// One row of the translation table: an English key and its words for the translated languages.
// Rows are found by comparing text, not by position, so they may stand in any order and need not
// follow the numbering of either English table. A key shared by both tables, such as "Oval" or
// "Arc", needs just one row. If a key appeared twice, the first row would win and the second would
// never be reached. A new translation needs only a new row here, with no change to the lookup
// code.
struct TranslatedName {
    // The search key, which has to match the word in the English tables character for character,
    // including case, spaces and punctuation. "Text Box" (object type 6) and "TextBox" (preset
    // 202) are thus two keys with two rows, and their translations can differ: language 1 has
    // "Caixa de texto" for the first and "CaixaDeTexto" for the second. In the same way "Pentagon"
    // (preset 15) and "Regular Pentagon" (preset 56) do not match each other, as the whole string
    // is compared and not a part of it.
    const char16_t* english;
    // Slot n holds the word for language n + 1, because English has no column here. In the "Group"
    // row, slot 0 is "Grupo" for language 1, slot 8 is "Gruppe" for language 9 and slot 23 is the
    // Thai word for language 24. Each row must fill all the slots in this order: the compiler
    // rejects a row with too many words, but one with too few compiles and leaves null pointers at
    // its end, which Translated would return unchecked. A word left out in the middle also moves
    // every later language to its neighbour's word.
    const char16_t* names[kTranslatedLanguages];
};

// clang-format off
constexpr TranslatedName kTranslatedNames[] = {
    {u"Group", {u"Grupo", u"组", u"群組", u"Skupina", u"Gruppe", u"Groep", u"Ryhmä", u"Groupe", u"Gruppe", u"Csoport", u"Gruppo", u"グループ", u"그룹", u"Gruppe", u"Grupa", u"Grup", u"Группа", u"Grupo", u"Grupp", u"Grup", u"Grup", u"Nhóm", u"Група", u"กลุ่ม"}},
    {u"Line", {u"Linha", u"直线", u"直線", u"Čára", u"Linje", u"Lijn", u"Viiva", u"Ligne", u"Linie", u"Vonal", u"Linea", u"直線", u"선", u"Linje", u"Linia", u"Linie", u"Линия", u"Línea", u"Linje", u"Çizgi", u"Garis", u"Đường", u"Лінія", u"เส้น"}},
    {u"Rectangle", {u"Retângulo", u"矩形", u"矩形", u"Obdélník", u"Rektangel", u"Rechthoek", u"Suorakulmio", u"Rectangle", u"Rechteck", u"Téglalap", u"Rettangolo", u"正方形/長方形", u"직사각형", u"Rektangel", u"Prostokąt", u"Dreptunghi", u"Прямоугольник", u"Rectángulo", u"Rektangel", u"Dikdörtgen", u"Persegi panjang", u"Hình chữ nhật", u"Прямокутник", u"สี่เหลี่ยมผืนผ้า"}},
    {u"Oval", {u"Elipse", u"椭圆", u"橢圓", u"Elipsa", u"Ellipse", u"Ovaal", u"Ellipsi", u"Ellipse", u"Ellipse", u"Ellipszis", u"Ovale", u"楕円", u"타원", u"Ellipse", u"Owal", u"Oval", u"Овал", u"Elipse", u"Ellips", u"Oval", u"Oval", u"Hình bầu dục", u"Овал", u"วงรี"}},
    {u"Arc", {u"Arco", u"弧形", u"弧形", u"Oblouk", u"Bue", u"Boog", u"Kaari", u"Arc", u"Bogen", u"Ív", u"Arco", u"円弧", u"호", u"Bue", u"Łuk", u"Arc", u"Дуга", u"Arco", u"Båge", u"Yay", u"Busur", u"Cung", u"Дуга", u"ส่วนโค้ง"}},
    {u"Chart", {u"Gráfico", u"图表", u"圖表", u"Graf", u"Diagram", u"Grafiek", u"Kaavio", u"Graphique", u"Diagramm", u"Diagram", u"Grafico", u"グラフ", u"차트", u"Diagram", u"Wykres", u"Diagramă", u"Диаграмма", u"Gráfico", u"Diagram", u"Grafik", u"Bagan", u"Biểu đồ", u"Діаграма", u"แผนภูมิ"}},
    {u"Text Box", {u"Caixa de texto", u"文本框", u"文字方塊", u"Textové pole", u"Tekstfelt", u"Tekstvak", u"Tekstiruutu", u"Zone de texte", u"Textfeld", u"Szövegdoboz", u"Casella di testo", u"テキスト ボックス", u"텍스트 상자", u"Tekstboks", u"Pole tekstowe", u"Casetă text", u"Надпись", u"Cuadro de texto", u"Textruta", u"Metin kutusu", u"Kotak teks", u"Hộp văn bản", u"Текстове поле", u"กล่องข้อความ"}},
    {u"Button", {u"Botão", u"按钮", u"按鈕", u"Tlačítko", u"Knap", u"Knop", u"Painike", u"Bouton", u"Schaltfläche", u"Gomb", u"Pulsante", u"ボタン", u"단추", u"Knapp", u"Przycisk", u"Buton", u"Кнопка", u"Botón", u"Knapp", u"Düğme", u"Tombol", u"Nút", u"Кнопка", u"ปุ่ม"}},
    {u"Picture", {u"Imagem", u"图片", u"圖片", u"Obrázek", u"Billede", u"Afbeelding", u"Kuva", u"Image", u"Bild", u"Kép", u"Immagine", u"図", u"그림", u"Bilde", u"Obraz", u"Imagine", u"Рисунок", u"Imagen", u"Bild", u"Resim", u"Gambar", u"Ảnh", u"Рисунок", u"รูปภาพ"}},
    {u"Polygon", {u"Polígono", u"多边形", u"多邊形", u"Mnohoúhelník", u"Polygon", u"Veelhoek", u"Monikulmio", u"Polygone", u"Vieleck", u"Sokszög", u"Poligono", u"多角形", u"다각형", u"Mangekant", u"Wielokąt", u"Poligon", u"Многоугольник", u"Polígono", u"Polygon", u"Çokgen", u"Poligon", u"Đa giác", u"Багатокутник", u"รูปหลายเหลี่ยม"}},
    {u"Check Box", {u"Caixa de seleção", u"复选框", u"核取方塊", u"Zaškrtávací políčko", u"Afkrydsningsfelt", u"Selectievakje", u"Valintaruutu", u"Case à cocher", u"Kontrollkästchen", u"Jelölőnégyzet", u"Casella di controllo", u"チェック ボックス", u"확인란", u"Avmerkingsboks", u"Pole wyboru", u"Casetă de selectare", u"Флажок", u"Casilla", u"Kryssruta", u"Onay kutusu", u"Kotak centang", u"Hộp kiểm", u"Прапорець", u"กล่องกาเครื่องหมาย"}},
    {u"Option Button", {u"Botão de opção", u"选项按钮", u"選項按鈕", u"Přepínač", u"Alternativknap", u"Keuzerondje", u"Valintanappi", u"Case d'option", u"Optionsfeld", u"Választógomb", u"Pulsante di opzione", u"オプション ボタン", u"옵션 단추", u"Alternativknapp", u"Przycisk opcji", u"Buton opțiune", u"Переключатель", u"Botón de opción", u"Alternativknapp", u"Seçenek düğmesi", u"Tombol opsi", u"Nút tùy chọn", u"Перемикач", u"ปุ่มตัวเลือก"}},
    {u"Edit Box", {u"Caixa de edição", u"编辑框", u"編輯方塊", u"Editační pole", u"Redigeringsfelt", u"Invoervak", u"Muokkausruutu", u"Zone d'édition", u"Eingabefeld", u"Szerkesztőmező", u"Casella di modifica", u"エディット ボックス", u"편집 상자", u"Redigeringsboks", u"Pole edycji", u"Casetă de editare", u"Поле ввода", u"Cuadro de edición", u"Redigeringsruta", u"Düzenleme kutusu", u"Kotak edit", u"Hộp sửa", u"Поле введення", u"กล่องแก้ไข"}},
    {u"Label", {u"Rótulo", u"标签", u"標籤", u"Popisek", u"Etiket", u"Label", u"Selite", u"Étiquette", u"Beschriftung", u"Címke", u"Etichetta", u"ラベル", u"레이블", u"Etikett", u"Etykieta", u"Etichetă", u"Метка", u"Etiqueta", u"Etikett", u"Etiket", u"Label", u"Nhãn", u"Напис", u"ป้ายชื่อ"}},
    {u"Dialog Box", {u"Caixa de diálogo", u"对话框", u"對話方塊", u"Dialogové okno", u"Dialogboks", u"Dialoogvenster", u"Valintaikkuna", u"Boîte de dialogue", u"Dialogfeld", u"Párbeszédpanel", u"Finestra di dialogo", u"ダイアログ", u"대화 상자", u"Dialogboks", u"Okno dialogowe", u"Casetă de dialog", u"Диалоговое окно", u"Cuadro de diálogo", u"Dialogruta", u"İletişim kutusu", u"Kotak dialog", u"Hộp thoại", u"Діалогове вікно", u"กล่องโต้ตอบ"}},
    {u"Spinner", {u"Botão de rotação", u"微调项", u"微調按鈕", u"Číselník", u"Rulleknap", u"Kringveld", u"Askellin", u"Toupie", u"Drehfeld", u"Léptetőnyíl", u"Pulsante di selezione", u"スピン ボタン", u"스핀 단추", u"Rulleknapp", u"Pokrętło", u"Buton incrementare", u"Счетчик", u"Control de número", u"Rotationsknapp", u"Döndürme düğmesi", u"Tombol putar", u"Nút xoay", u"Лічильник", u"ปุ่มหมุน"}},
    {u"Scroll Bar", {u"Barra de rolagem", u"滚动条", u"捲軸", u"Posuvník", u"Rullepanel", u"Schuifbalk", u"Vierityspalkki", u"Barre de défilement", u"Bildlaufleiste", u"Görgetősáv", u"Barra di scorrimento", u"スクロール バー", u"스크롤 막대", u"Rullefelt", u"Pasek przewijania", u"Bară de defilare", u"Полоса прокрутки", u"Barra de desplazamiento", u"Rullningslist", u"Kaydırma çubuğu", u"Bilah gulir", u"Thanh cuộn", u"Смуга прокручування", u"แถบเลื่อน"}},
    {u"List Box", {u"Caixa de listagem", u"列表框", u"清單方塊", u"Seznam", u"Listefelt", u"Keuzelijst", u"Luetteloruutu", u"Zone de liste", u"Listenfeld", u"Lista", u"Casella di riepilogo", u"リスト ボックス", u"목록 상자", u"Listeboks", u"Pole listy", u"Casetă listă", u"Список", u"Cuadro de lista", u"Listruta", u"Liste kutusu", u"Kotak daftar", u"Hộp danh sách", u"Список", u"กล่องรายการ"}},
    {u"Group Box", {u"Caixa de grupo", u"分组框", u"群組方塊", u"Skupinový rámeček", u"Gruppeboks", u"Groepsvak", u"Ryhmäruutu", u"Zone de groupe", u"Gruppenfeld", u"Csoportpanel", u"Casella di gruppo", u"グループ ボックス", u"그룹 상자", u"Gruppeboks", u"Pole grupy", u"Casetă grup", u"Рамка группы", u"Cuadro de grupo", u"Gruppruta", u"Grup kutusu", u"Kotak grup", u"Hộp nhóm", u"Рамка групи", u"กล่องกลุ่ม"}},
    {u"Drop Down", {u"Lista suspensa", u"下拉列表", u"下拉式清單", u"Rozevírací seznam", u"Rulleliste", u"Vervolgkeuzelijst", u"Avattava luettelo", u"Liste déroulante", u"Dropdown", u"Legördülő lista", u"Elenco a discesa", u"ドロップダウン", u"드롭다운", u"Rullegardin", u"Lista rozwijana", u"Listă verticală", u"Раскрывающийся список", u"Lista desplegable", u"Listruta", u"Açılır liste", u"Turun bawah", u"Thả xuống", u"Розкривний список", u"ดรอปดาวน์"}},
    {u"Comment", {u"Comentário", u"批注", u"註解", u"Komentář", u"Kommentar", u"Opmerking", u"Kommentti", u"Commentaire", u"Kommentar", u"Megjegyzés", u"Commento", u"コメント", u"메모", u"Merknad", u"Komentarz", u"Comentariu", u"Примечание", u"Comentario", u"Kommentar", u"Açıklama", u"Komentar", u"Chú thích", u"Примітка", u"ข้อคิดเห็น"}},
    {u"AutoShape", {u"AutoForma", u"自选图形", u"快取圖案", u"Automatický tvar", u"Autofigur", u"AutoVorm", u"Automaattinen muoto", u"Forme automatique", u"AutoForm", u"Alakzat", u"Forma", u"オートシェイプ", u"도형", u"Autofigur", u"Autokształt", u"Formă automată", u"Автофигура", u"Autoforma", u"Autofigur", u"Otomatik Şekil", u"Bentuk Otomatis", u"Hình tự động", u"Автофігура", u"รูปร่างอัตโนมัติ"}},
    {u"Rounded Rectangle", {u"Retângulo de cantos arredondados", u"圆角矩形", u"圓角矩形", u"Zaoblený obdélník", u"Afrundet rektangel", u"Afgeronde rechthoek", u"Pyöristetty suorakulmio", u"Rectangle à coins arrondis", u"Abgerundetes Rechteck", u"Lekerekített téglalap", u"Rettangolo arrotondato", u"角丸四角形", u"모서리가 둥근 직사각형", u"Avrundet rektangel", u"Prostokąt zaokrąglony", u"Dreptunghi rotunjit", u"Скругленный прямоугольник", u"Rectángulo redondeado", u"Rundad rektangel", u"Yuvarlatılmış Dikdörtgen", u"Persegi panjang bulat", u"Hình chữ nhật góc tròn", u"Округлений прямокутник", u"สี่เหลี่ยมมุมมน"}},
    {u"Diamond", {u"Losango", u"菱形", u"菱形", u"Kosočtverec", u"Rombe", u"Ruit", u"Vinoneliö", u"Losange", u"Raute", u"Rombusz", u"Rombo", u"ひし形", u"다이아몬드", u"Rombe", u"Romb", u"Romb", u"Ромб", u"Rombo", u"Romb", u"Elmas", u"Belah ketupat", u"Hình thoi", u"Ромб", u"รูปเพชร"}},
    {u"Isosceles Triangle", {u"Triângulo isósceles", u"等腰三角形", u"等腰三角形", u"Rovnoramenný trojúhelník", u"Ligebenet trekant", u"Gelijkbenige driehoek", u"Tasakylkinen kolmio", u"Triangle isocèle", u"Gleichschenkliges Dreieck", u"Egyenlő szárú háromszög", u"Triangolo isoscele", u"二等辺三角形", u"이등변 삼각형", u"Likebent trekant", u"Trójkąt równoramienny", u"Triunghi isoscel", u"Равнобедренный треугольник", u"Triángulo isósceles", u"Likbent triangel", u"İkizkenar Üçgen", u"Segitiga sama kaki", u"Tam giác cân", u"Рівнобедрений трикутник", u"สามเหลี่ยมหน้าจั่ว"}},
    {u"Right Triangle", {u"Triângulo retângulo", u"直角三角形", u"直角三角形", u"Pravoúhlý trojúhelník", u"Retvinklet trekant", u"Rechthoekige driehoek", u"Suorakulmainen kolmio", u"Triangle rectangle", u"Rechtwinkliges Dreieck", u"Derékszögű háromszög", u"Triangolo rettangolo", u"直角三角形", u"직각 삼각형", u"Rettvinklet trekant", u"Trójkąt prostokątny", u"Triunghi dreptunghic", u"Прямоугольный треугольник", u"Triángulo rectángulo", u"Rätvinklig triangel", u"Dik Üçgen", u"Segitiga siku-siku", u"Tam giác vuông", u"Прямокутний трикутник", u"สามเหลี่ยมมุมฉาก"}},
    {u"Parallelogram", {u"Paralelogramo", u"平行四边形", u"平行四邊形", u"Rovnoběžník", u"Parallelogram", u"Parallellogram", u"Suunnikas", u"Parallélogramme", u"Parallelogramm", u"Paralelogramma", u"Parallelogramma", u"平行四辺形", u"평행 사변형", u"Parallellogram", u"Równoległobok", u"Paralelogram", u"Параллелограмм", u"Paralelogramo", u"Parallellogram", u"Paralelkenar", u"Jajaran genjang", u"Hình bình hành", u"Паралелограм", u"สี่เหลี่ยมด้านขนาน"}},
    {u"Trapezoid", {u"Trapézio", u"梯形", u"梯形", u"Lichoběžník", u"Trapez", u"Trapezium", u"Puolisuunnikas", u"Trapèze", u"Trapez", u"Trapéz", u"Trapezio", u"台形", u"사다리꼴", u"Trapes", u"Trapez", u"Trapez", u"Трапеция", u"Trapecio", u"Parallelltrapets", u"Yamuk", u"Trapesium", u"Hình thang", u"Трапеція", u"สี่เหลี่ยมคางหมู"}},
    {u"Hexagon", {u"Hexágono", u"六边形", u"六邊形", u"Šestiúhelník", u"Sekskant", u"Zeshoek", u"Kuusikulmio", u"Hexagone", u"Sechseck", u"Hatszög", u"Esagono", u"六角形", u"육각형", u"Sekskant", u"Sześciokąt", u"Hexagon", u"Шестиугольник", u"Hexágono", u"Hexagon", u"Altıgen", u"Segi enam", u"Hình lục giác", u"Шестикутник", u"รูปหกเหลี่ยม"}},
    {u"Octagon", {u"Octógono", u"八边形", u"八邊形", u"Osmiúhelník", u"Ottekant", u"Achthoek", u"Kahdeksankulmio", u"Octogone", u"Achteck", u"Nyolcszög", u"Ottagono", u"八角形", u"팔각형", u"Åttekant", u"Ośmiokąt", u"Octogon", u"Восьмиугольник", u"Octágono", u"Oktagon", u"Sekizgen", u"Segi delapan", u"Hình bát giác", u"Восьмикутник", u"รูปแปดเหลี่ยม"}},
    {u"Cross", {u"Cruz", u"十字形", u"十字形", u"Kříž", u"Kors", u"Kruis", u"Risti", u"Croix", u"Kreuz", u"Kereszt", u"Croce", u"十字形", u"십자형", u"Kors", u"Krzyż", u"Cruce", u"Крест", u"Cruz", u"Kors", u"Çarpı", u"Silang", u"Chữ thập", u"Хрест", u"กากบาท"}},
    {u"5-Point Star", {u"Estrela de 5 pontas", u"五角星", u"五角星形", u"Pěticípá hvězda", u"5-takket stjerne", u"Ster met 5 punten", u"5-sakarainen tähti", u"Étoile à 5 branches", u"Stern mit 5 Zacken", u"Ötágú csillag", u"Stella a 5 punte", u"星 5", u"포인트가 5개인 별", u"5-tagget stjerne", u"Gwiazda 5-ramienna", u"Stea cu 5 colțuri", u"5-конечная звезда", u"Estrella de 5 puntas", u"5-uddig stjärna", u"5 Köşeli Yıldız", u"Bintang 5 titik", u"Sao 5 cánh", u"5-кутна зірка", u"ดาว 5 แฉก"}},
    {u"Right Arrow", {u"Seta para a direita", u"右箭头", u"向右箭號", u"Šipka doprava", u"Højrepil", u"Pijl-rechts", u"Oikea nuoli", u"Flèche droite", u"Pfeil nach rechts", u"Jobbra nyíl", u"Freccia a destra", u"右矢印", u"오른쪽 화살표", u"Høyrepil", u"Strzałka w prawo", u"Săgeată dreapta", u"Стрелка вправо", u"Flecha derecha", u"Högerpil", u"Sağ Ok", u"Panah kanan", u"Mũi tên phải", u"Стрілка вправо", u"ลูกศรขวา"}},
    {u"Freeform", {u"Forma livre", u"任意多边形", u"手繪多邊形", u"Volný tvar", u"Frihåndsfigur", u"Vrije vorm", u"Vapaa piirto", u"Forme libre", u"Freihandform", u"Szabadkézi sokszög", u"Figura a mano libera", u"フリーフォーム", u"자유형", u"Frihåndsform", u"Dowolny kształt", u"Formă liberă", u"Полилиния", u"Forma libre", u"Frihandsform", u"Serbest form", u"Bentuk bebas", u"Dạng tự do", u"Довільна фігура", u"รูปแบบอิสระ"}},
    {u"TextBox", {u"CaixaDeTexto", u"文本框", u"文字方塊", u"TextovéPole", u"Tekstfelt", u"Tekstvak", u"Tekstiruutu", u"ZoneTexte", u"Textfeld", u"Szövegdoboz", u"CasellaDiTesto", u"テキスト ボックス", u"텍스트 상자", u"Tekstboks", u"PoleTekstowe", u"CasetăText", u"Надпись", u"CuadroDeTexto", u"Textruta", u"MetinKutusu", u"KotakTeks", u"HộpVănBản", u"ТекстовеПоле", u"กล่องข้อความ"}},
    {u"Cube", {u"Cubo", u"立方体", u"立方體", u"Krychle", u"Terning", u"Kubus", u"Kuutio", u"Cube", u"Würfel", u"Kocka", u"Cubo", u"直方体", u"정육면체", u"Kube", u"Sześcian", u"Cub", u"Куб", u"Cubo", u"Kub", u"Küp", u"Kubus", u"Hình lập phương", u"Куб", u"ลูกบาศก์"}},
    {u"Pentagon", {u"Pentágono", u"五边形", u"五邊形", u"Pětiúhelník", u"Femkant", u"Vijfhoek", u"Viisikulmio", u"Pentagone", u"Fünfeck", u"Ötszög", u"Pentagono", u"五角形", u"오각형", u"Femkant", u"Pięciokąt", u"Pentagon", u"Пятиугольник", u"Pentágono", u"Pentagon", u"Beşgen", u"Segi lima", u"Hình ngũ giác", u"П'ятикутник", u"รูปห้าเหลี่ยม"}},
    {u"Donut", {u"Anel", u"同心圆", u"環形", u"Prstenec", u"Ring", u"Ring", u"Rengas", u"Anneau", u"Ring", u"Gyűrű", u"Anello", u"ドーナツ", u"도넛", u"Ring", u"Pierścień", u"Inel", u"Кольцо", u"Anillo", u"Ring", u"Halka", u"Donat", u"Hình vành khuyên", u"Кільце", u"โดนัท"}},
    {u"Left Arrow", {u"Seta para a esquerda", u"左箭头", u"向左箭號", u"Šipka doleva", u"Venstrepil", u"Pijl-links", u"Vasen nuoli", u"Flèche gauche", u"Pfeil nach links", u"Balra nyíl", u"Freccia a sinistra", u"左矢印", u"왼쪽 화살표", u"Venstrepil", u"Strzałka w lewo", u"Săgeată stânga", u"Стрелка влево", u"Flecha izquierda", u"Vänsterpil", u"Sol Ok", u"Panah kiri", u"Mũi tên trái", u"Стрілка вліво", u"ลูกศรซ้าย"}},
    {u"Up Arrow", {u"Seta para cima", u"上箭头", u"向上箭號", u"Šipka nahoru", u"Pil op", u"Pijl-omhoog", u"Ylänuoli", u"Flèche haut", u"Pfeil nach oben", u"Felfelé nyíl", u"Freccia in su", u"上矢印", u"위쪽 화살표", u"Pil opp", u"Strzałka w górę", u"Săgeată sus", u"Стрелка вверх", u"Flecha arriba", u"Uppil", u"Yukarı Ok", u"Panah atas", u"Mũi tên lên", u"Стрілка вгору", u"ลูกศรขึ้น"}},
    {u"Down Arrow", {u"Seta para baixo", u"下箭头", u"向下箭號", u"Šipka dolů", u"Pil ned", u"Pijl-omlaag", u"Alanuoli", u"Flèche bas", u"Pfeil nach unten", u"Lefelé nyíl", u"Freccia in giù", u"下矢印", u"아래쪽 화살표", u"Pil ned", u"Strzałka w dół", u"Săgeată jos", u"Стрелка вниз", u"Flecha abajo", u"Nedpil", u"Aşağı Ok", u"Panah bawah", u"Mũi tên xuống", u"Стрілка вниз", u"ลูกศรลง"}},
    {u"Left-Right Arrow", {u"Seta para a esquerda e para a direita", u"左右箭头", u"左右雙向箭號", u"Šipka doleva a doprava", u"Venstre-højre-pil", u"Pijl-links-rechts", u"Vasen-oikea-nuoli", u"Flèche gauche-droite", u"Pfeil nach links und rechts", u"Balra-jobbra nyíl", u"Freccia a sinistra e a destra", u"左右矢印", u"왼쪽/오른쪽 화살표", u"Venstre-høyre-pil", u"Strzałka w lewo i w prawo", u"Săgeată stânga-dreapta", u"Двойная стрелка влево-вправо", u"Flecha izquierda y derecha", u"Vänster-högerpil", u"Sol-Sağ Ok", u"Panah kiri-kanan", u"Mũi tên trái-phải", u"Подвійна стрілка вліво-вправо", u"ลูกศรซ้าย-ขวา"}},
    {u"Up-Down Arrow", {u"Seta para cima e para baixo", u"上下箭头", u"上下雙向箭號", u"Šipka nahoru a dolů", u"Op-ned-pil", u"Pijl-omhoog-omlaag", u"Ylä-alanuoli", u"Flèche haut-bas", u"Pfeil nach oben und unten", u"Fel-le nyíl", u"Freccia in su e in giù", u"上下矢印", u"위쪽/아래쪽 화살표", u"Opp-ned-pil", u"Strzałka w górę i w dół", u"Săgeată sus-jos", u"Двойная стрелка вверх-вниз", u"Flecha arriba y abajo", u"Upp-nedpil", u"Yukarı-Aşağı Ok", u"Panah atas-bawah", u"Mũi tên lên-xuống", u"Подвійна стрілка вгору-вниз", u"ลูกศรขึ้น-ลง"}},
    {u"Can", {u"Cilindro", u"圆柱形", u"圓柱形", u"Válec", u"Cylinder", u"Cilinder", u"Sylinteri", u"Cylindre", u"Zylinder", u"Henger", u"Cilindro", u"円柱", u"원통형", u"Sylinder", u"Walec", u"Cilindru", u"Цилиндр", u"Cilindro", u"Cylinder", u"Silindir", u"Tabung", u"Hình trụ", u"Циліндр", u"ทรงกระบอก"}},
    {u"Sun", {u"Sol", u"太阳形", u"太陽", u"Slunce", u"Sol", u"Zon", u"Aurinko", u"Soleil", u"Sonne", u"Nap", u"Sole", u"太陽", u"해", u"Sol", u"Słońce", u"Soare", u"Солнце", u"Sol", u"Sol", u"Güneş", u"Matahari", u"Mặt trời", u"Сонце", u"ดวงอาทิตย์"}},
    {u"Moon", {u"Lua", u"新月形", u"月亮", u"Měsíc", u"Måne", u"Maan", u"Kuu", u"Lune", u"Mond", u"Hold", u"Luna", u"月", u"달", u"Måne", u"Księżyc", u"Lună", u"Месяц", u"Luna", u"Måne", u"Ay", u"Bulan", u"Mặt trăng", u"Місяць", u"ดวงจันทร์"}},
    {u"Wave", {u"Onda", u"波形", u"波浪", u"Vlna", u"Bølge", u"Golf", u"Aalto", u"Vague", u"Welle", u"Hullám", u"Onda", u"波線", u"물결", u"Bølge", u"Fala", u"Val", u"Волна", u"Onda", u"Våg", u"Dalga", u"Gelombang", u"Sóng", u"Хвиля", u"คลื่น"}},
    {u"Straight Connector", {u"Conector reto", u"直线连接符", u"直線接點", u"Přímá spojnice", u"Lige forbindelse", u"Rechte verbindingslijn", u"Suora yhdysviiva", u"Connecteur droit", u"Gerade Verbindung", u"Egyenes összekötő", u"Connettore diritto", u"直線コネクタ", u"직선 연결선", u"Rett kobling", u"Łącznik prosty", u"Conector drept", u"Прямая соединительная линия", u"Conector recto", u"Rak koppling", u"Düz Bağlayıcı", u"Konektor lurus", u"Đường nối thẳng", u"Пряма сполучна лінія", u"ตัวเชื่อมต่อแบบตรง"}},
    {u"Flowchart: Process", {u"Fluxograma: processo", u"流程图: 过程", u"流程圖: 程序", u"Vývojový diagram: proces", u"Rutediagram: Proces", u"Stroomdiagram: proces", u"Vuokaavio: prosessi", u"Organigramme : processus", u"Flussdiagramm: Prozess", u"Folyamatábra: folyamat", u"Diagramma di flusso: processo", u"フローチャート: 処理", u"순서도: 프로세스", u"Flytskjema: prosess", u"Schemat blokowy: proces", u"Schemă logică: proces", u"Блок-схема: процесс", u"Diagrama de flujo: proceso", u"Flödesschema: process", u"Akış Çizelgesi: İşlem", u"Diagram alur: proses", u"Lưu đồ: Quy trình", u"Блок-схема: процес", u"ผังงาน: กระบวนการ"}},
    {u"Flowchart: Decision", {u"Fluxograma: decisão", u"流程图: 决策", u"流程圖: 決策", u"Vývojový diagram: rozhodnutí", u"Rutediagram: Beslutning", u"Stroomdiagram: beslissing", u"Vuokaavio: päätös", u"Organigramme : décision", u"Flussdiagramm: Verzweigung", u"Folyamatábra: döntés", u"Diagramma di flusso: decisione", u"フローチャート: 判断", u"순서도: 판단", u"Flytskjema: beslutning", u"Schemat blokowy: decyzja", u"Schemă logică: decizie", u"Блок-схема: решение", u"Diagrama de flujo: decisión", u"Flödesschema: beslut", u"Akış Çizelgesi: Karar", u"Diagram alur: keputusan", u"Lưu đồ: Quyết định", u"Блок-схема: рішення", u"ผังงาน: การตัดสินใจ"}},
    {u"Flowchart: Terminator", {u"Fluxograma: terminação", u"流程图: 终止", u"流程圖: 結束點", u"Vývojový diagram: ukončení", u"Rutediagram: Terminator", u"Stroomdiagram: eindpunt", u"Vuokaavio: lopetus", u"Organigramme : terminaison", u"Flussdiagramm: Grenzstelle", u"Folyamatábra: befejezés", u"Diagramma di flusso: terminatore", u"フローチャート: 端子", u"순서도: 수행의 시작/종료", u"Flytskjema: terminator", u"Schemat blokowy: terminator", u"Schemă logică: terminator", u"Блок-схема: знак завершения", u"Diagrama de flujo: terminador", u"Flödesschema: avslut", u"Akış Çizelgesi: Sonlandırıcı", u"Diagram alur: terminator", u"Lưu đồ: Kết thúc", u"Блок-схема: знак завершення", u"ผังงาน: จุดสิ้นสุด"}},
    {u"Flowchart: Data", {u"Fluxograma: dados", u"流程图: 数据", u"流程圖: 資料", u"Vývojový diagram: data", u"Rutediagram: Data", u"Stroomdiagram: gegevens", u"Vuokaavio: tiedot", u"Organigramme : données", u"Flussdiagramm: Daten", u"Folyamatábra: adatok", u"Diagramma di flusso: dati", u"フローチャート: データ", u"순서도: 데이터", u"Flytskjema: data", u"Schemat blokowy: dane", u"Schemă logică: date", u"Блок-схема: данные", u"Diagrama de flujo: datos", u"Flödesschema: data", u"Akış Çizelgesi: Veri", u"Diagram alur: data", u"Lưu đồ: Dữ liệu", u"Блок-схема: дані", u"ผังงาน: ข้อมูล"}},
    {u"Flowchart: Document", {u"Fluxograma: documento", u"流程图: 文档", u"流程圖: 文件", u"Vývojový diagram: dokument", u"Rutediagram: Dokument", u"Stroomdiagram: document", u"Vuokaavio: asiakirja", u"Organigramme : document", u"Flussdiagramm: Dokument", u"Folyamatábra: dokumentum", u"Diagramma di flusso: documento", u"フローチャート: 書類", u"순서도: 문서", u"Flytskjema: dokument", u"Schemat blokowy: dokument", u"Schemă logică: document", u"Блок-схема: документ", u"Diagrama de flujo: documento", u"Flödesschema: dokument", u"Akış Çizelgesi: Belge", u"Diagram alur: dokumen", u"Lưu đồ: Tài liệu", u"Блок-схема: документ", u"ผังงาน: เอกสาร"}},
    {u"Flowchart: Connector", {u"Fluxograma: conector", u"流程图: 接点", u"流程圖: 接點", u"Vývojový diagram: spojka", u"Rutediagram: Forbindelse", u"Stroomdiagram: verbindingslijn", u"Vuokaavio: yhdysviiva", u"Organigramme : connecteur", u"Flussdiagramm: Verbindungsstelle", u"Folyamatábra: összekötő", u"Diagramma di flusso: connettore", u"フローチャート: 結合子", u"순서도: 연결자", u"Flytskjema: kobling", u"Schemat blokowy: łącznik", u"Schemă logică: conector", u"Блок-схема: узел", u"Diagrama de flujo: conector", u"Flödesschema: koppling", u"Akış Çizelgesi: Bağlayıcı", u"Diagram alur: konektor", u"Lưu đồ: Đầu nối", u"Блок-схема: з'єднувач", u"ผังงาน: ตัวเชื่อมต่อ"}},
    {u"Folded Corner", {u"Canto dobrado", u"折角形", u"摺角形", u"Přeložený roh", u"Foldet hjørne", u"Gevouwen hoek", u"Taitettu kulma", u"Coin de page", u"Gefaltete Ecke", u"Behajtott sarok", u"Angolo ripiegato", u"メモ", u"모서리가 접힌 도형", u"Brettet hjørne", u"Zagięty narożnik", u"Colț îndoit", u"Загнутый угол", u"Esquina doblada", u"Vikt hörn", u"Katlanmış Köşe", u"Sudut terlipat", u"Góc gấp", u"Загнутий кут", u"มุมพับ"}},
    {u"Bevel", {u"Bisel", u"棱台", u"斜角", u"Zkosení", u"Facet", u"Schuine rand", u"Viiste", u"Biseau", u"Abschrägung", u"Domború", u"Smusso", u"斜角", u"빗면", u"Skråkant", u"Skos", u"Teșitură", u"Багетная рамка", u"Bisel", u"Avfasning", u"Eğim", u"Bevel", u"Vát", u"Скіс", u"มุมเอียง"}},
    {u"Chevron", {u"Divisa", u"燕尾形", u"V 形箭號", u"Šipka ve tvaru V", u"Vinkel", u"Punthaak", u"Nuolikulma", u"Chevron", u"Chevron", u"Szalag", u"Freccia a gallone", u"山形", u"갈매기형 수장", u"Vinkel", u"Cudzysłów ostrokątny", u"Chevron", u"Нашивка", u"Cheurón", u"Vinkel", u"Köşeli Çift Ayraç", u"Chevron", u"Hình chữ V", u"Шеврон", u"บั้ง"}},
    {u"Lightning Bolt", {u"Raio", u"闪电形", u"閃電", u"Blesk", u"Lyn", u"Bliksemschicht", u"Salama", u"Éclair", u"Blitz", u"Villám", u"Fulmine", u"稲妻", u"번개", u"Lyn", u"Błyskawica", u"Fulger", u"Молния", u"Rayo", u"Blixt", u"Şimşek", u"Petir", u"Tia chớp", u"Блискавка", u"สายฟ้า"}},
    {u"4-Point Star", {u"Estrela de 4 pontas", u"十字星", u"四角星形", u"Čtyřcípá hvězda", u"4-takket stjerne", u"Ster met 4 punten", u"4-sakarainen tähti", u"Étoile à 4 branches", u"Stern mit 4 Zacken", u"Négyágú csillag", u"Stella a 4 punte", u"星 4", u"포인트가 4개인 별", u"4-tagget stjerne", u"Gwiazda 4-ramienna", u"Stea cu 4 colțuri", u"4-конечная звезда", u"Estrella de 4 puntas", u"4-uddig stjärna", u"4 Köşeli Yıldız", u"Bintang 4 titik", u"Sao 4 cánh", u"4-кутна зірка", u"ดาว 4 แฉก"}},
    {u"Regular Pentagon", {u"Pentágono regular", u"正五边形", u"正五邊形", u"Pravidelný pětiúhelník", u"Regulær femkant", u"Regelmatige vijfhoek", u"Säännöllinen viisikulmio", u"Pentagone régulier", u"Regelmäßiges Fünfeck", u"Szabályos ötszög", u"Pentagono regolare", u"正五角形", u"정오각형", u"Regulær femkant", u"Pięciokąt foremny", u"Pentagon regulat", u"Правильный пятиугольник", u"Pentágono regular", u"Regelbunden femhörning", u"Düzgün Beşgen", u"Segi lima beraturan", u"Ngũ giác đều", u"Правильний п'ятикутник", u"รูปห้าเหลี่ยมด้านเท่า"}},
    {u"Cloud Callout", {u"Texto explicativo em nuvem", u"云形标注", u"雲朵形圖說文字", u"Bublinový popisek", u"Skyformet billedforklaring", u"Wolkvormige toelichting", u"Pilviselite", u"Pensées", u"Wolkenförmige Legende", u"Felhő alakú szövegbuborék", u"Callout a nuvola", u"雲形吹き出し", u"구름 모양 설명선", u"Skyformet bildeforklaring", u"Objaśnienie w kształcie chmurki", u"Explicație nor", u"Выноска-облако", u"Llamada de nube", u"Molnpratbubbla", u"Bulut Belirtme Çizgisi", u"Info awan", u"Chú thích hình mây", u"Виноска-хмара", u"คำบรรยายภาพแบบเมฆ"}},
    {u"Explosion 1", {u"Explosão 1", u"爆炸形 1", u"爆炸 1", u"Exploze 1", u"Eksplosion 1", u"Explosie 1", u"Räjähdys 1", u"Explosion 1", u"Explosion 1", u"Robbanás 1", u"Esplosione 1", u"爆発 1", u"폭발 1", u"Eksplosjon 1", u"Wybuch 1", u"Explozie 1", u"Взрыв 1", u"Explosión 1", u"Explosion 1", u"Patlama 1", u"Ledakan 1", u"Vụ nổ 1", u"Вибух 1", u"การระเบิด 1"}},
    {u"Explosion 2", {u"Explosão 2", u"爆炸形 2", u"爆炸 2", u"Exploze 2", u"Eksplosion 2", u"Explosie 2", u"Räjähdys 2", u"Explosion 2", u"Explosion 2", u"Robbanás 2", u"Esplosione 2", u"爆発 2", u"폭발 2", u"Eksplosjon 2", u"Wybuch 2", u"Explozie 2", u"Взрыв 2", u"Explosión 2", u"Explosion 2", u"Patlama 2", u"Ledakan 2", u"Vụ nổ 2", u"Вибух 2", u"การระเบิด 2"}},
};
// clang-format on

const char16_t* Translated(i32 language, const char16_t* english) {
    // These cases return the English pointer itself before any search. The range test is what
    // makes names[language - 1] valid below: language 1 gives index 0 and language 24 gives index
    // 23, while 0 would give -1 and 25 would give 24, one past the end. A language number outside
    // 1 to 24 is therefore treated as English and not as an error. An empty word is also returned
    // as it came, since there is nothing to look up. The word is dereferenced here, so english
    // must not be null.
    if (language < 1 || language > kTranslatedLanguages || english[0] == 0) return english;
    // A linear search that stops at the first row whose key has the same text. Contents are
    // compared and not pointers, because equal string literals in different tables need not share
    // one address. The cost depends on the row's place: "Group" is found at once, while a word
    // without a row is compared with every key before the search gives up. For "Button" and
    // language 4, the loop stops at the "Button" row and returns names[3], "Tlačítko". The pointer
    // refers to a string literal, so it stays valid after the return.
    for (const TranslatedName& t : kTranslatedNames)
        if (wcscmp(t.english, english) == 0) return t.names[language - 1];
    // Reached when no row has this key, so a preset without a translation still shows a readable
    // name and the result is not null. "Plaque" (preset 21) and "Quad Arrow" (preset 76) end here
    // for languages 1 to 24. Callers get no sign that the fallback was used, and comparing the
    // result with the English word does not tell either: for language 8 the translation of
    // "Rectangle" is "Rectangle" too.
    return english;
}

} // namespace

// Looks up the word for an object type number in the given interface language. The type chooses
// the English word and Translated then swaps it for the language's own, so the two arguments are
// checked separately: a bad type ends here, while a bad language still gives the English word. For
// language 8 and type 8 the table gives "Picture", and slot 7 of that row is "Image". With
// language 0 the same type gives "Picture". The result belongs to the constant tables and can be
// kept without copying it.
const char16_t* ObjectTypeName(i32 language, i32 objectType) {
    // Both ends are tested because objectType is signed; a negative number would pass the upper
    // test alone and index in front of the table. The upper test uses >= since the last valid
    // index is ObjectTypeNameCount - 1. An unknown type gets a string literal and not a null
    // pointer, so callers can read the result without a null test. Unlike in PresetShapeName, no
    // general word such as "AutoShape" stands in for the unknown number, and the language plays no
    // part.
    if (objectType < 0 || objectType >= ObjectTypeNameCount) return u"";
    // The index is known to be in range here, while language is passed on unchecked because
    // Translated does its own test. Translated is given the word and not the number, so the type
    // number has no meaning past this line. That is why type 30, "AutoShape", ends in the same row
    // as the filler entries of the preset table, and gives "AutoForm" for language 9.
    return Translated(language, EnglishObjectTypeNames[objectType]);
}

// Looks up the name of a preset shape in the given interface language, by the same path as
// ObjectTypeName but through the preset table and with a different answer for unknown numbers. For
// language 11 and preset 66 the table gives "Left Arrow", whose slot 10 is "Freccia a sinistra".
// The two functions take plain integers of the same type, so the compiler does not notice a
// mixed-up number: 8 is "Trapezoid" here but "Picture" in ObjectTypeName.
const char16_t* PresetShapeName(i32 language, i32 presetType) {
    // A number outside the table gets the same name as the table's filler entries, so callers
    // cannot tell preset -1 from preset 17. The word goes through Translated like the others;
    // returning the literal directly would show English amid translated names. For language 9 an
    // unknown preset thus gives "AutoForm", and for language 0 it gives "AutoShape". The literal
    // must keep the spelling of the row's key, or this case would lose its translation while the
    // table entries keep theirs.
    if (presetType < 0 || presetType >= PresetShapeNameCount) return Translated(language, u"AutoShape");
    // The range test above makes this index valid, and the table is read only after it. A preset
    // that has an English name but no row in kTranslatedNames comes back in English: "Wave" (64)
    // is translated, while "Double Wave" (188) is not, because the search needs the whole text to
    // match and does not fall back to the "Wave" row.
    return Translated(language, EnglishPresetShapeNames[presetType]);
}
