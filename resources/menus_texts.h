// The localised texts of the main menu and of the small popups the program
// builds on the fly.  Each popup has one block of N texts per language,
// stored language-major (text i of language L is entry L * N + i), in the
// order of the program's 25 interface languages; a language without its own
// row shows the English texts.  "&" marks the mnemonic letter and "\t"
// separates the accelerator text.
#pragma once

// Turns short lists of translated rows into full tables at compile time and looks texts up in
// them. Each table is written as rows tagged with a language number; the constructor of
// MenuTextBlock first gives every language the English texts and then lays the translated rows
// over them, so At() can read without testing for gaps. The language numbers are shared by all the
// tables, by LanguageNames and by the values in LanguageMenuOrder. Raising this count therefore
// also calls for a new name and a new place in that order.
constexpr int kMenuLanguages = 25;

// One language's texts as written in the tables below. It is just the input to the constructor of
// MenuTextBlock, which copies the pointers into its own array, so the rows are not needed
// afterwards.
template <int N>
struct MenuTextRow {
    // The place of the row in the finished table, from 0 to 24. The number decides and not the
    // position in the list, so rows may be skipped: kFileMenuTexts goes from 6 straight to 8. If
    // two rows had the same number, the later one would win without a message. In a constexpr
    // table a number outside the range stops the build, because the write would fall outside the
    // array. The number of the first row is not read; that row is taken as English.
    int language;
    // The texts in the order given by the comment or enum that belongs to the table. Too many
    // texts do not compile, but too few do: the remaining places become null pointers, and they
    // then replace the English texts too. The fallback works for whole rows and not for single
    // texts, so a row with a text not yet translated has to repeat the English one.
    const char16_t* text[N];
};

// A complete table for one popup or dialog, with an entry for every language and text. N is
// written out in the type, while the number of rows is deduced, so a translation is added by
// adding its row and nothing else. The constructor and At() are constexpr, so the tables below are
// built by the compiler and cost no work at start-up.
template <int N>
struct MenuTextBlock {
    // Gives code that has a block in hand the number of texts per language without having to
    // repeat N.
    static constexpr int kCount = N;
    // One flat array, one language after the other. In kFileMenuTexts N is 9, so the array has 25
    // * 9 = 225 entries; German, 9, owns entries 81 to 89, and its Save text, number 4, is entry 9
    // * 9 + 4 = 85, "S&peichern\tStrg+S".
    const char16_t* text[kMenuLanguages * N];
    // The first row is English; it fills every language first.
    template <int R>
    constexpr explicit MenuTextBlock(const MenuTextRow<N> (&rows)[R]) : text{} {
        // This pass has to come first, as it writes every entry and would wipe out translations
        // already in place. It is what serves languages without a row: kFileMenuTexts has none for
        // Finnish, 7, so entries 63 to 71 keep the English texts. kMenuBarTexts does have a
        // Finnish row, so there the bar reads "Tiedosto" above a popup in English.
        for (int lang = 0; lang < kMenuLanguages; ++lang)
            for (int i = 0; i < N; ++i) text[lang * N + i] = rows[0].text[i];
        // Starts at 1 because the first row is already in place for every language. Each row
        // overwrites the N entries of its own language and touches no others, so the order of the
        // rows after the first does not matter. In kClearMenuTexts, with N = 4, the row for
        // language 5 replaces entries 20 to 23. With a single row the loop does nothing and the
        // whole table stays English.
        for (int r = 1; r < R; ++r)
            for (int i = 0; i < N; ++i) text[rows[r].language * N + i] = rows[r].text[i];
    }
    // Text i in a language; English for a language out of range.
    constexpr const char16_t* At(int language, int i) const {
        // A language of -1 or 25 is read as 0, so a bad or unknown setting still gives usable
        // texts. The text number has no such check: i must lie between 0 and N - 1, since i = N
        // would give the first text of the next language.
        if (language < 0 || language >= kMenuLanguages) language = 0;
        // In kFillMenuTexts, At(7, 1) reads entry 7 * 6 + 1 = 43, which is the English
        // "&Right\tCtrl+R", as that table has no row 7. The pointer leads to a string literal: it
        // stays valid for the whole run, and the caller must neither free nor change it. The "&"
        // and the part after the tab are still in the text, so a use outside a menu has to deal
        // with them itself.
        return text[language * N + i];
    }
};

// File, Edit, Insert, Format: the top level carries no mnemonic.
inline constexpr MenuTextBlock<4> kMenuBarTexts{{
    MenuTextRow<4>{0, {u"File", u"Edit", u"Insert", u"Format"}},
    MenuTextRow<4>{1, {u"Arquivo", u"Editar", u"Inserir", u"Formatar"}},
    MenuTextRow<4>{2, {u"文件", u"编辑", u"插入", u"格式"}},
    MenuTextRow<4>{3, {u"檔案", u"編輯", u"插入", u"格式"}},
    MenuTextRow<4>{4, {u"Soubor", u"Úpravy", u"Vložit", u"Formát"}},
    MenuTextRow<4>{5, {u"Filer", u"Rediger", u"Indsæt", u"Formater"}},
    MenuTextRow<4>{6, {u"Bestand", u"Bewerken", u"Invoegen", u"Opmaak"}},
    MenuTextRow<4>{7, {u"Tiedosto", u"Muokkaa", u"Lisää", u"Muotoile"}},
    MenuTextRow<4>{8, {u"Fichier", u"Edition", u"Insertion", u"Format"}},
    MenuTextRow<4>{9, {u"Datei", u"Bearbeiten", u"Einfügen", u"Format"}},
    MenuTextRow<4>{10, {u"Fájl", u"Szerkesztés", u"Beszúrás", u"Formátum"}},
    MenuTextRow<4>{11, {u"File", u"Modifica", u"Inserisci", u"Formato"}},
    MenuTextRow<4>{12, {u"ファイル", u"編集", u"挿入", u"書式"}},
    MenuTextRow<4>{13, {u"파일", u"편집", u"삽입", u"서식"}},
    MenuTextRow<4>{14, {u"Fil", u"Rediger", u"Sett inn", u"Format"}},
    MenuTextRow<4>{15, {u"Plik", u"Edycja", u"Wstaw", u"Format"}},
    MenuTextRow<4>{16, {u"Fișier", u"Editare", u"Inserare", u"Format"}},
    MenuTextRow<4>{17, {u"Файл", u"Правка", u"Вставка", u"Формат"}},
    MenuTextRow<4>{18, {u"Archivo", u"Edición", u"Insertar", u"Formato"}},
    MenuTextRow<4>{19, {u"Arkiv", u"Redigera", u"Infoga", u"Format"}},
    MenuTextRow<4>{20, {u"Dosya", u"Düzen", u"Ekle", u"Biçim"}},
    MenuTextRow<4>{21, {u"File", u"Edit", u"Sisipkan", u"Format"}},
    MenuTextRow<4>{22, {u"Tệp", u"Sửa", u"Chèn", u"Định dạng"}},
    MenuTextRow<4>{23, {u"Файл", u"Редагування", u"Вставка", u"Формат"}},
    MenuTextRow<4>{24, {u"แฟ้ม", u"แก้ไข", u"แทรก", u"รูปแบบ"}},
}};

// New, Open, Recent, Close, Save, Save As, Window, Print, Exit.
inline constexpr MenuTextBlock<9> kFileMenuTexts{{
    MenuTextRow<9>{0, {u"&New\tCtrl+N", u"&Open...\tCtrl+O", u"&Recent", u"&Close", u"&Save\tCtrl+S", u"Save &As...", u"&Window", u"&Print...\tCtrl+P", u"E&xit"}},
    MenuTextRow<9>{1, {u"&Novo\tCtrl+N", u"&Abrir...\tCtrl+O", u"&Recentes", u"&Fechar", u"&Salvar\tCtrl+S", u"Salvar &como...", u"&Janela", u"&Imprimir...\tCtrl+P", u"Sai&r"}},
    MenuTextRow<9>{2, {u"新建(&N)\tCtrl+N", u"打开(&O)...\tCtrl+O", u"最近的文件(&R)", u"关闭(&C)", u"保存(&S)\tCtrl+S", u"另存为(&A)...", u"窗口(&W)", u"打印(&P)...\tCtrl+P", u"退出(&X)"}},
    MenuTextRow<9>{3, {u"新增(&N)\tCtrl+N", u"開啟(&O)...\tCtrl+O", u"最近的檔案(&R)", u"關閉(&C)", u"儲存(&S)\tCtrl+S", u"另存新檔(&A)...", u"視窗(&W)", u"列印(&P)...\tCtrl+P", u"結束(&X)"}},
    MenuTextRow<9>{4, {u"&Nový\tCtrl+N", u"&Otevřít...\tCtrl+O", u"&Poslední", u"&Zavřít", u"&Uložit\tCtrl+S", u"Uložit &jako...", u"&Okno", u"&Tisk...\tCtrl+P", u"&Konec"}},
    MenuTextRow<9>{5, {u"&Ny\tCtrl+N", u"&Åbn...\tCtrl+O", u"&Seneste", u"&Luk", u"&Gem\tCtrl+S", u"Gem &som...", u"&Vindue", u"&Udskriv...\tCtrl+P", u"&Afslut"}},
    MenuTextRow<9>{6, {u"&Nieuw\tCtrl+N", u"&Openen...\tCtrl+O", u"&Recent", u"&Sluiten", u"Op&slaan\tCtrl+S", u"Opslaan &als...", u"&Venster", u"Af&drukken...\tCtrl+P", u"&Afsluiten"}},
    MenuTextRow<9>{8, {u"&Nouveau\tCtrl+N", u"&Ouvrir...\tCtrl+O", u"&Récents", u"&Fermer", u"&Enregistrer\tCtrl+S", u"Enregistrer &sous...", u"Fe&nêtre", u"&Imprimer...\tCtrl+P", u"&Quitter"}},
    MenuTextRow<9>{9, {u"&Neu\tStrg+N", u"Ö&ffnen...\tStrg+O", u"&Zuletzt geöffnet", u"&Schließen", u"S&peichern\tStrg+S", u"Speichern &unter...", u"&Fenster", u"&Drucken...\tStrg+P", u"&Beenden"}},
    MenuTextRow<9>{11, {u"&Nuovo\tCtrl+N", u"&Apri...\tCtrl+O", u"&Recenti", u"&Chiudi", u"&Salva\tCtrl+S", u"Salva con &nome...", u"&Finestra", u"S&tampa...\tCtrl+P", u"&Esci"}},
    MenuTextRow<9>{12, {u"新規作成(&N)\tCtrl+N", u"開く(&O)...\tCtrl+O", u"最近使ったファイル(&R)", u"閉じる(&C)", u"上書き保存(&S)\tCtrl+S", u"名前を付けて保存(&A)...", u"ウィンドウ(&W)", u"印刷(&P)...\tCtrl+P", u"終了(&X)"}},
    MenuTextRow<9>{14, {u"&Ny\tCtrl+N", u"&Åpne...\tCtrl+O", u"&Siste", u"&Lukk", u"&Lagre\tCtrl+S", u"Lagre s&om...", u"&Vindu", u"Skriv &ut...\tCtrl+P", u"&Avslutt"}},
    MenuTextRow<9>{15, {u"&Nowy\tCtrl+N", u"&Otwórz...\tCtrl+O", u"&Ostatnie", u"&Zamknij", u"&Zapisz\tCtrl+S", u"Zapisz j&ako...", u"&Okno", u"&Drukuj...\tCtrl+P", u"Za&kończ"}},
    MenuTextRow<9>{17, {u"&Создать\tCtrl+N", u"&Открыть...\tCtrl+O", u"&Последние", u"&Закрыть", u"&Сохранить\tCtrl+S", u"Сохранить &как...", u"&Окно", u"&Печать...\tCtrl+P", u"В&ыход"}},
    MenuTextRow<9>{18, {u"&Nuevo\tCtrl+N", u"&Abrir...\tCtrl+O", u"&Recientes", u"&Cerrar", u"&Guardar\tCtrl+S", u"Guardar &como...", u"&Ventana", u"&Imprimir...\tCtrl+P", u"&Salir"}},
    MenuTextRow<9>{19, {u"&Ny\tCtrl+N", u"&Öppna...\tCtrl+O", u"&Senaste", u"St&äng", u"S&para\tCtrl+S", u"Spara so&m...", u"&Fönster", u"Skriv &ut...\tCtrl+P", u"A&vsluta"}},
    MenuTextRow<9>{20, {u"&Yeni\tCtrl+N", u"&Aç...\tCtrl+O", u"&Son kullanılanlar", u"&Kapat", u"Kay&det\tCtrl+S", u"&Farklı kaydet...", u"&Pencere", u"Ya&zdır...\tCtrl+P", u"Çı&kış"}},
    MenuTextRow<9>{23, {u"&Створити\tCtrl+N", u"&Відкрити...\tCtrl+O", u"&Останні", u"&Закрити", u"&Зберегти\tCtrl+S", u"Зберегти &як...", u"&Вікно", u"&Друк...\tCtrl+P", u"Ви&хід"}},
}};

// Undo, Cut, Copy, Paste, Paste Special, Fill, Clear, the three Delete texts (dialog, whole rows or columns, filtered row), Delete Sheet, Move or Copy Sheet, More.
inline constexpr MenuTextBlock<13> kEditMenuTexts{{
    MenuTextRow<13>{0, {u"&Undo\tCtrl+Z", u"Cu&t\tCtrl+X", u"&Copy\tCtrl+C", u"&Paste\tCtrl+V", u"Paste &Special...", u"F&ill", u"Cle&ar", u"&Delete...", u"&Delete", u"&Delete Row", u"De&lete Sheet", u"&Move or Copy Sheet...", u"M&ore"}},
    MenuTextRow<13>{1, {u"&Desfazer\tCtrl+Z", u"Recor&tar\tCtrl+X", u"&Copiar\tCtrl+C", u"C&olar\tCtrl+V", u"Colar &especial...", u"&Preencher", u"&Limpar", u"E&xcluir...", u"E&xcluir", u"Excluir &linha", u"Excluir p&lanilha", u"&Mover ou copiar planilha...", u"&Mais"}},
    MenuTextRow<13>{2, {u"撤消(&U)\tCtrl+Z", u"剪切(&T)\tCtrl+X", u"复制(&C)\tCtrl+C", u"粘贴(&P)\tCtrl+V", u"选择性粘贴(&S)...", u"填充(&I)", u"清除(&A)", u"删除(&D)...", u"删除(&D)", u"删除行(&D)", u"删除工作表(&L)", u"移动或复制工作表(&M)...", u"更多(&O)"}},
    MenuTextRow<13>{3, {u"復原(&U)\tCtrl+Z", u"剪下(&T)\tCtrl+X", u"複製(&C)\tCtrl+C", u"貼上(&P)\tCtrl+V", u"選擇性貼上(&S)...", u"填滿(&I)", u"清除(&A)", u"刪除(&D)...", u"刪除(&D)", u"刪除列(&D)", u"刪除工作表(&L)", u"移動或複製工作表(&M)...", u"更多(&O)"}},
    MenuTextRow<13>{4, {u"&Zpět\tCtrl+Z", u"Vyj&mout\tCtrl+X", u"&Kopírovat\tCtrl+C", u"V&ložit\tCtrl+V", u"Vložit &jinak...", u"Vy&plnit", u"Vy&mazat", u"&Odstranit...", u"&Odstranit", u"Odstranit řá&dek", u"Odstranit &list", u"Přesunout nebo zkopírovat &list...", u"&Další"}},
    MenuTextRow<13>{5, {u"&Fortryd\tCtrl+Z", u"&Klip\tCtrl+X", u"K&opiér\tCtrl+C", u"&Sæt ind\tCtrl+V", u"Indsæt &speciel...", u"U&dfyld", u"&Ryd", u"Sl&et...", u"Sl&et", u"Slet &række", u"Slet a&rk", u"&Flyt eller kopiér ark...", u"&Mere"}},
    MenuTextRow<13>{6, {u"&Ongedaan maken\tCtrl+Z", u"K&nippen\tCtrl+X", u"&Kopiëren\tCtrl+C", u"&Plakken\tCtrl+V", u"Plakken &speciaal...", u"&Doorvoeren", u"&Wissen", u"Ver&wijderen...", u"Ver&wijderen", u"&Rij verwijderen", u"&Blad verwijderen", u"Blad &verplaatsen of kopiëren...", u"&Meer"}},
    MenuTextRow<13>{8, {u"&Annuler\tCtrl+Z", u"&Couper\tCtrl+X", u"Co&pier\tCtrl+C", u"C&oller\tCtrl+V", u"Collage &spécial...", u"&Recopier", u"&Effacer", u"&Supprimer...", u"&Supprimer", u"Supprimer la &ligne", u"Supprimer la &feuille", u"&Déplacer ou copier la feuille...", u"&Plus"}},
    MenuTextRow<13>{9, {u"&Rückgängig\tStrg+Z", u"&Ausschneiden\tStrg+X", u"&Kopieren\tStrg+C", u"&Einfügen\tStrg+V", u"Inhalte einfü&gen...", u"&Ausfüllen", u"&Löschen", u"&Entfernen...", u"&Entfernen", u"&Zeile entfernen", u"&Blatt löschen", u"Blatt &verschieben/kopieren...", u"&Mehr"}},
    MenuTextRow<13>{11, {u"&Annulla\tCtrl+Z", u"&Taglia\tCtrl+X", u"&Copia\tCtrl+C", u"&Incolla\tCtrl+V", u"Incolla &speciale...", u"&Riempimento", u"&Cancella", u"&Elimina...", u"&Elimina", u"Elimina &riga", u"Elimina &foglio", u"Sposta o copia f&oglio...", u"&Altro"}},
    MenuTextRow<13>{12, {u"元に戻す(&U)\tCtrl+Z", u"切り取り(&T)\tCtrl+X", u"コピー(&C)\tCtrl+C", u"貼り付け(&P)\tCtrl+V", u"形式を選択して貼り付け(&S)...", u"フィル(&I)", u"クリア(&A)", u"削除(&D)...", u"削除(&D)", u"行の削除(&D)", u"シートの削除(&L)", u"シートの移動またはコピー(&M)...", u"その他(&O)"}},
    MenuTextRow<13>{14, {u"&Angre\tCtrl+Z", u"&Klipp ut\tCtrl+X", u"K&opier\tCtrl+C", u"&Lim inn\tCtrl+V", u"Lim inn &utvalg...", u"&Fyll", u"&Fjern", u"&Slett...", u"&Slett", u"Slett &rad", u"Slett &ark", u"&Flytt eller kopier ark...", u"&Mer"}},
    MenuTextRow<13>{15, {u"&Cofnij\tCtrl+Z", u"Wy&tnij\tCtrl+X", u"&Kopiuj\tCtrl+C", u"&Wklej\tCtrl+V", u"Wklej &specjalnie...", u"Wy&pełnij", u"Wy&czyść", u"&Usuń...", u"&Usuń", u"Usuń &wiersz", u"Usuń &arkusz", u"Przenieś lub kopiuj a&rkusz...", u"&Więcej"}},
    MenuTextRow<13>{17, {u"&Отменить\tCtrl+Z", u"Вы&резать\tCtrl+X", u"&Копировать\tCtrl+C", u"Вст&авить\tCtrl+V", u"Специальная в&ставка...", u"&Заполнить", u"О&чистить", u"&Удалить...", u"&Удалить", u"Удалить с&троку", u"Удалить &лист", u"&Переместить или скопировать лист...", u"&Ещё"}},
    MenuTextRow<13>{18, {u"&Deshacer\tCtrl+Z", u"Cor&tar\tCtrl+X", u"&Copiar\tCtrl+C", u"&Pegar\tCtrl+V", u"Pegado &especial...", u"&Rellenar", u"&Borrar", u"E&liminar...", u"E&liminar", u"Eliminar &fila", u"Eliminar &hoja", u"&Mover o copiar hoja...", u"&Más"}},
    MenuTextRow<13>{19, {u"&Ångra\tCtrl+Z", u"Kl&ipp ut\tCtrl+X", u"&Kopiera\tCtrl+C", u"Klistra &in\tCtrl+V", u"Klistra in &special...", u"&Fyll", u"&Rensa", u"&Ta bort...", u"&Ta bort", u"Ta bort &rad", u"Ta bort &blad", u"&Flytta eller kopiera blad...", u"&Mer"}},
    MenuTextRow<13>{20, {u"&Geri al\tCtrl+Z", u"&Kes\tCtrl+X", u"K&opyala\tCtrl+C", u"Ya&pıştır\tCtrl+V", u"Ö&zel yapıştır...", u"&Doldur", u"&Temizle", u"&Sil...", u"&Sil", u"Sat&ırı sil", u"Sayf&ayı sil", u"Sayfayı &taşı veya kopyala...", u"Da&ha fazla"}},
    MenuTextRow<13>{23, {u"&Скасувати\tCtrl+Z", u"Ви&різати\tCtrl+X", u"&Копіювати\tCtrl+C", u"Вст&авити\tCtrl+V", u"Спеціальне в&ставлення...", u"&Заповнити", u"О&чистити", u"&Видалити...", u"&Видалити", u"Видалити &рядок", u"Видалити &аркуш", u"&Перемістити або копіювати аркуш...", u"&Ще"}},
}};

// Down, Right, Up, Left, Series, Justify.
inline constexpr MenuTextBlock<6> kFillMenuTexts{{
    MenuTextRow<6>{0, {u"&Down\tCtrl+D", u"&Right\tCtrl+R", u"&Up", u"&Left", u"&Series...", u"&Justify"}},
    MenuTextRow<6>{1, {u"Para &baixo\tCtrl+D", u"Para a &direita\tCtrl+R", u"Para &cima", u"Para a &esquerda", u"&Série...", u"&Justificar"}},
    MenuTextRow<6>{2, {u"向下(&D)\tCtrl+D", u"向右(&R)\tCtrl+R", u"向上(&U)", u"向左(&L)", u"序列(&S)...", u"两端对齐(&J)"}},
    MenuTextRow<6>{3, {u"向下(&D)\tCtrl+D", u"向右(&R)\tCtrl+R", u"向上(&U)", u"向左(&L)", u"數列(&S)...", u"左右對齊(&J)"}},
    MenuTextRow<6>{4, {u"&Dolů\tCtrl+D", u"Do&prava\tCtrl+R", u"Nahor&u", u"Do&leva", u"Ř&ady...", u"&Zarovnat"}},
    MenuTextRow<6>{5, {u"&Ned\tCtrl+D", u"&Højre\tCtrl+R", u"&Op", u"&Venstre", u"&Serie...", u"&Juster"}},
    MenuTextRow<6>{6, {u"&Omlaag\tCtrl+D", u"&Rechts\tCtrl+R", u"Om&hoog", u"&Links", u"R&eeks...", u"&Uitvullen"}},
    MenuTextRow<6>{8, {u"Vers le &bas\tCtrl+D", u"Vers la &droite\tCtrl+R", u"Vers le &haut", u"Vers la &gauche", u"&Série...", u"&Justifier"}},
    MenuTextRow<6>{9, {u"Nach &unten\tStrg+D", u"Nach &rechts\tStrg+R", u"Nach &oben", u"Nach &links", u"R&eihe...", u"&Blocksatz"}},
    MenuTextRow<6>{11, {u"In &basso\tCtrl+D", u"A &destra\tCtrl+R", u"In &alto", u"A &sinistra", u"S&erie...", u"&Giustifica"}},
    MenuTextRow<6>{12, {u"下方向へコピー(&D)\tCtrl+D", u"右方向へコピー(&R)\tCtrl+R", u"上方向へコピー(&U)", u"左方向へコピー(&L)", u"連続データの作成(&S)...", u"文字の割付(&J)"}},
    MenuTextRow<6>{14, {u"&Ned\tCtrl+D", u"&Høyre\tCtrl+R", u"&Opp", u"&Venstre", u"&Serie...", u"&Juster"}},
    MenuTextRow<6>{15, {u"W &dół\tCtrl+D", u"W &prawo\tCtrl+R", u"W &górę", u"W &lewo", u"&Seria...", u"&Wyjustuj"}},
    MenuTextRow<6>{17, {u"&Вниз\tCtrl+D", u"В&право\tCtrl+R", u"В&верх", u"В&лево", u"&Прогрессия...", u"&Выровнять"}},
    MenuTextRow<6>{18, {u"Hacia a&bajo\tCtrl+D", u"Hacia la &derecha\tCtrl+R", u"Hacia a&rriba", u"Hacia la &izquierda", u"&Series...", u"&Justificar"}},
    MenuTextRow<6>{19, {u"&Nedåt\tCtrl+D", u"&Höger\tCtrl+R", u"&Uppåt", u"&Vänster", u"&Serie...", u"&Justera"}},
    MenuTextRow<6>{20, {u"&Aşağı\tCtrl+D", u"Sa&ğa\tCtrl+R", u"&Yukarı", u"S&ola", u"&Seri...", u"&Yasla"}},
    MenuTextRow<6>{23, {u"&Вниз\tCtrl+D", u"В&право\tCtrl+R", u"В&гору", u"В&ліво", u"&Прогресія...", u"&Вирівняти"}},
}};

// All, Formats, Contents, Comments.
inline constexpr MenuTextBlock<4> kClearMenuTexts{{
    MenuTextRow<4>{0, {u"&All", u"&Formats", u"&Contents\tDel", u"Co&mments"}},
    MenuTextRow<4>{1, {u"&Tudo", u"&Formatos", u"&Conteúdo\tDel", u"Co&mentários"}},
    MenuTextRow<4>{2, {u"全部(&A)", u"格式(&F)", u"内容(&C)\tDel", u"批注(&M)"}},
    MenuTextRow<4>{3, {u"全部(&A)", u"格式(&F)", u"內容(&C)\tDel", u"註解(&M)"}},
    MenuTextRow<4>{4, {u"&Vše", u"&Formáty", u"&Obsah\tDel", u"&Komentáře"}},
    MenuTextRow<4>{5, {u"&Alt", u"&Formater", u"&Indhold\tDel", u"&Kommentarer"}},
    MenuTextRow<4>{6, {u"&Alles", u"&Opmaak", u"&Inhoud\tDel", u"Op&merkingen"}},
    MenuTextRow<4>{8, {u"&Tout", u"&Formats", u"&Contenu\tSuppr", u"Co&mmentaires"}},
    MenuTextRow<4>{9, {u"&Alles", u"&Formate", u"&Inhalte\tEntf", u"&Kommentare"}},
    MenuTextRow<4>{11, {u"&Tutto", u"&Formati", u"&Contenuto\tCanc", u"Co&mmenti"}},
    MenuTextRow<4>{12, {u"すべて(&A)", u"書式(&F)", u"数式と値(&C)\tDel", u"コメント(&M)"}},
    MenuTextRow<4>{14, {u"&Alt", u"&Formater", u"&Innhold\tDel", u"&Merknader"}},
    MenuTextRow<4>{15, {u"&Wszystko", u"&Formaty", u"&Zawartość\tDel", u"&Komentarze"}},
    MenuTextRow<4>{17, {u"&Всё", u"&Форматы", u"&Содержимое\tDel", u"&Примечания"}},
    MenuTextRow<4>{18, {u"&Todo", u"&Formatos", u"&Contenido\tSupr", u"Co&mentarios"}},
    MenuTextRow<4>{19, {u"&Allt", u"&Format", u"&Innehåll\tDel", u"&Kommentarer"}},
    MenuTextRow<4>{20, {u"&Tümü", u"&Biçimler", u"&İçerik\tDel", u"&Açıklamalar"}},
    MenuTextRow<4>{23, {u"&Усе", u"&Формати", u"&Вміст\tDel", u"&Примітки"}},
}};

// Find, Replace, Go To, VBA.
inline constexpr MenuTextBlock<4> kEditMoreMenuTexts{{
    MenuTextRow<4>{0, {u"&Find...\tCtrl+F", u"R&eplace...\tCtrl+H", u"&Go To...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{1, {u"&Localizar...\tCtrl+F", u"Substitui&r...\tCtrl+H", u"&Ir para...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{2, {u"查找(&F)...\tCtrl+F", u"替换(&E)...\tCtrl+H", u"定位(&G)...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{3, {u"尋找(&F)...\tCtrl+F", u"取代(&E)...\tCtrl+H", u"到(&G)...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{4, {u"&Najít...\tCtrl+F", u"Nahra&dit...\tCtrl+H", u"&Přejít na...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{5, {u"&Søg...\tCtrl+F", u"&Erstat...\tCtrl+H", u"&Gå til...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{6, {u"&Zoeken...\tCtrl+F", u"&Vervangen...\tCtrl+H", u"&Ga naar...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{8, {u"&Rechercher...\tCtrl+F", u"R&emplacer...\tCtrl+H", u"&Atteindre...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{9, {u"&Suchen...\tStrg+F", u"&Ersetzen...\tStrg+H", u"&Gehe zu...\tStrg+G", u"VBA..."}},
    MenuTextRow<4>{11, {u"&Trova...\tCtrl+F", u"&Sostituisci...\tCtrl+H", u"&Vai a...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{12, {u"検索(&F)...\tCtrl+F", u"置換(&E)...\tCtrl+H", u"ジャンプ(&G)...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{14, {u"&Søk...\tCtrl+F", u"&Erstatt...\tCtrl+H", u"&Gå til...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{15, {u"&Znajdź...\tCtrl+F", u"Za&mień...\tCtrl+H", u"&Przejdź do...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{17, {u"&Найти...\tCtrl+F", u"&Заменить...\tCtrl+H", u"&Перейти...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{18, {u"&Buscar...\tCtrl+F", u"&Reemplazar...\tCtrl+H", u"&Ir a...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{19, {u"&Sök...\tCtrl+F", u"&Ersätt...\tCtrl+H", u"&Gå till...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{20, {u"&Bul...\tCtrl+F", u"&Değiştir...\tCtrl+H", u"&Git...\tCtrl+G", u"VBA..."}},
    MenuTextRow<4>{23, {u"&Знайти...\tCtrl+F", u"&Замінити...\tCtrl+H", u"&Перейти...\tCtrl+G", u"VBA..."}},
}};

// The two Cells texts (with and without a dialog), Rows, Columns, Worksheet, Chart, Macro sheet, Function, Name, the two Comment texts (new, edit), More.
inline constexpr MenuTextBlock<12> kInsertMenuTexts{{
    MenuTextRow<12>{0, {u"C&ells...", u"C&ells", u"&Rows", u"&Columns", u"&Worksheet", u"C&hart", u"M&acro sheet", u"&Function...", u"&Name", u"Co&mment", u"Edit co&mment", u"M&ore"}},
    MenuTextRow<12>{1, {u"C&élulas...", u"C&élulas", u"&Linhas", u"&Colunas", u"&Planilha", u"&Gráfico", u"Planilha de &macro", u"&Função...", u"&Nome", u"Co&mentário", u"Editar co&mentário", u"M&ais"}},
    MenuTextRow<12>{2, {u"单元格(&E)...", u"单元格(&E)", u"行(&R)", u"列(&C)", u"工作表(&W)", u"图表(&H)", u"宏表(&A)", u"函数(&F)...", u"名称(&N)", u"批注(&M)", u"编辑批注(&M)", u"更多(&O)"}},
    MenuTextRow<12>{3, {u"儲存格(&E)...", u"儲存格(&E)", u"列(&R)", u"欄(&C)", u"工作表(&W)", u"圖表(&H)", u"巨集表(&A)", u"函數(&F)...", u"名稱(&N)", u"註解(&M)", u"編輯註解(&M)", u"更多(&O)"}},
    MenuTextRow<12>{4, {u"&Buňky...", u"&Buňky", u"Řá&dky", u"&Sloupce", u"&List", u"&Graf", u"List &maker", u"&Funkce...", u"&Název", u"&Komentář", u"Upravit &komentář", u"&Další"}},
    MenuTextRow<12>{5, {u"&Celler...", u"&Celler", u"&Rækker", u"&Kolonner", u"&Regneark", u"&Diagram", u"&Makroark", u"&Funktion...", u"&Navn", u"K&ommentar", u"Redigér k&ommentar", u"M&ere"}},
    MenuTextRow<12>{6, {u"&Cellen...", u"&Cellen", u"&Rijen", u"&Kolommen", u"&Werkblad", u"&Grafiek", u"&Macroblad", u"&Functie...", u"&Naam", u"&Opmerking", u"Opmerking &bewerken", u"M&eer"}},
    MenuTextRow<12>{8, {u"C&ellules...", u"C&ellules", u"&Lignes", u"&Colonnes", u"&Feuille de calcul", u"&Graphique", u"Feuille &macro", u"Fonc&tion...", u"&Nom", u"Co&mmentaire", u"Modifier le co&mmentaire", u"&Plus"}},
    MenuTextRow<12>{9, {u"&Zellen...", u"&Zellen", u"Zei&len", u"&Spalten", u"&Tabellenblatt", u"&Diagramm", u"&Makroblatt", u"&Funktion...", u"&Namen", u"&Kommentar", u"Kommentar &bearbeiten", u"&Mehr"}},
    MenuTextRow<12>{11, {u"C&elle...", u"C&elle", u"&Righe", u"&Colonne", u"&Foglio di lavoro", u"&Grafico", u"Foglio &macro", u"F&unzione...", u"&Nome", u"Co&mmento", u"Modifica co&mmento", u"&Altro"}},
    MenuTextRow<12>{12, {u"セル(&E)...", u"セル(&E)", u"行(&R)", u"列(&C)", u"ワークシート(&W)", u"グラフ(&H)", u"マクロシート(&A)", u"関数(&F)...", u"名前(&N)", u"コメント(&M)", u"コメントの編集(&M)", u"その他(&O)"}},
    MenuTextRow<12>{14, {u"&Celler...", u"&Celler", u"&Rader", u"&Kolonner", u"&Regneark", u"&Diagram", u"&Makroark", u"&Funksjon...", u"&Navn", u"&Merknad", u"Rediger &merknad", u"M&er"}},
    MenuTextRow<12>{15, {u"&Komórki...", u"&Komórki", u"&Wiersze", u"K&olumny", u"&Arkusz", u"&Wykres", u"Arkusz &makr", u"&Funkcja...", u"&Nazwa", u"Ko&mentarz", u"Edytuj ko&mentarz", u"Wię&cej"}},
    MenuTextRow<12>{17, {u"&Ячейки...", u"&Ячейки", u"&Строки", u"Сто&лбцы", u"&Лист", u"&Диаграмма", u"Лист &макросов", u"&Функция...", u"&Имя", u"&Примечание", u"Изменить &примечание", u"&Ещё"}},
    MenuTextRow<12>{18, {u"C&eldas...", u"C&eldas", u"&Filas", u"&Columnas", u"&Hoja de cálculo", u"&Gráfico", u"Hoja de &macros", u"F&unción...", u"&Nombre", u"Co&mentario", u"Modificar co&mentario", u"&Más"}},
    MenuTextRow<12>{19, {u"&Celler...", u"&Celler", u"&Rader", u"&Kolumner", u"&Kalkylblad", u"&Diagram", u"&Makroblad", u"&Funktion...", u"&Namn", u"K&ommentar", u"Redigera k&ommentar", u"&Mer"}},
    MenuTextRow<12>{20, {u"&Hücreler...", u"&Hücreler", u"&Satırlar", u"S&ütunlar", u"&Çalışma sayfası", u"&Grafik", u"&Makro sayfası", u"&İşlev...", u"&Ad", u"&Açıklama", u"Açıklamayı &düzenle", u"Da&ha fazla"}},
    MenuTextRow<12>{23, {u"&Клітинки...", u"&Клітинки", u"&Рядки", u"&Стовпці", u"&Аркуш", u"&Діаграма", u"Аркуш &макросів", u"&Функція...", u"&Ім'я", u"При&мітка", u"Змінити при&мітку", u"&Ще"}},
}};

// Sheet, Object.
inline constexpr MenuTextBlock<2> kChartMenuTexts{{
    MenuTextRow<2>{0, {u"&Sheet", u"&Object"}},
    MenuTextRow<2>{1, {u"&Planilha", u"&Objeto"}},
    MenuTextRow<2>{2, {u"工作表(&S)", u"对象(&O)"}},
    MenuTextRow<2>{3, {u"工作表(&S)", u"物件(&O)"}},
    MenuTextRow<2>{4, {u"&List", u"&Objekt"}},
    MenuTextRow<2>{5, {u"&Ark", u"&Objekt"}},
    MenuTextRow<2>{6, {u"&Blad", u"&Object"}},
    MenuTextRow<2>{8, {u"&Feuille", u"&Objet"}},
    MenuTextRow<2>{9, {u"&Blatt", u"&Objekt"}},
    MenuTextRow<2>{11, {u"&Foglio", u"&Oggetto"}},
    MenuTextRow<2>{12, {u"シート(&S)", u"オブジェクト(&O)"}},
    MenuTextRow<2>{14, {u"&Ark", u"&Objekt"}},
    MenuTextRow<2>{15, {u"&Arkusz", u"&Obiekt"}},
    MenuTextRow<2>{17, {u"&Лист", u"&Объект"}},
    MenuTextRow<2>{18, {u"&Hoja", u"&Objeto"}},
    MenuTextRow<2>{19, {u"&Blad", u"&Objekt"}},
    MenuTextRow<2>{20, {u"&Sayfa", u"&Nesne"}},
    MenuTextRow<2>{23, {u"&Аркуш", u"&Об'єкт"}},
}};

// Define, Paste, Create.
inline constexpr MenuTextBlock<3> kNameMenuTexts{{
    MenuTextRow<3>{0, {u"&Define...", u"&Paste...", u"&Create..."}},
    MenuTextRow<3>{1, {u"&Definir...", u"&Colar...", u"C&riar..."}},
    MenuTextRow<3>{2, {u"定义(&D)...", u"粘贴(&P)...", u"创建(&C)..."}},
    MenuTextRow<3>{3, {u"定義(&D)...", u"貼上(&P)...", u"建立(&C)..."}},
    MenuTextRow<3>{4, {u"&Definovat...", u"&Vložit...", u"&Vytvořit..."}},
    MenuTextRow<3>{5, {u"&Definer...", u"&Indsæt...", u"&Opret..."}},
    MenuTextRow<3>{6, {u"&Definiëren...", u"&Plakken...", u"&Maken..."}},
    MenuTextRow<3>{8, {u"&Définir...", u"&Coller...", u"C&réer..."}},
    MenuTextRow<3>{9, {u"&Definieren...", u"&Einfügen...", u"E&rstellen..."}},
    MenuTextRow<3>{11, {u"&Definisci...", u"&Incolla...", u"&Crea..."}},
    MenuTextRow<3>{12, {u"定義(&D)...", u"貼り付け(&P)...", u"作成(&C)..."}},
    MenuTextRow<3>{14, {u"&Definer...", u"&Lim inn...", u"&Opprett..."}},
    MenuTextRow<3>{15, {u"&Definiuj...", u"&Wklej...", u"&Utwórz..."}},
    MenuTextRow<3>{17, {u"&Присвоить...", u"&Вставить...", u"&Создать..."}},
    MenuTextRow<3>{18, {u"&Definir...", u"&Pegar...", u"&Crear..."}},
    MenuTextRow<3>{19, {u"&Definiera...", u"&Klistra in...", u"&Skapa..."}},
    MenuTextRow<3>{20, {u"&Tanımla...", u"&Yapıştır...", u"&Oluştur..."}},
    MenuTextRow<3>{23, {u"&Визначити...", u"&Вставити...", u"&Створити..."}},
}};

// Control, Picture, Hyperlink.
inline constexpr MenuTextBlock<3> kInsertMoreMenuTexts{{
    MenuTextRow<3>{0, {u"C&ontrol", u"&Picture", u"Hyperl&ink...\tCtrl+K"}},
    MenuTextRow<3>{1, {u"C&ontrole", u"&Imagem", u"H&iperlink...\tCtrl+K"}},
    MenuTextRow<3>{2, {u"控件(&O)", u"图片(&P)", u"超链接(&I)...\tCtrl+K"}},
    MenuTextRow<3>{3, {u"控制項(&O)", u"圖片(&P)", u"超連結(&I)...\tCtrl+K"}},
    MenuTextRow<3>{4, {u"&Ovládací prvek", u"&Obrázek", u"&Hypertextový odkaz...\tCtrl+K"}},
    MenuTextRow<3>{5, {u"&Kontrolelement", u"&Billede", u"&Link...\tCtrl+K"}},
    MenuTextRow<3>{6, {u"&Besturingselement", u"&Afbeelding", u"&Hyperlink...\tCtrl+K"}},
    MenuTextRow<3>{8, {u"C&ontrôle", u"&Image", u"&Lien hypertexte...\tCtrl+K"}},
    MenuTextRow<3>{9, {u"&Steuerelement", u"&Grafik", u"&Hyperlink...\tStrg+K"}},
    MenuTextRow<3>{11, {u"C&ontrollo", u"&Immagine", u"Collegamento iperte&stuale...\tCtrl+K"}},
    MenuTextRow<3>{12, {u"コントロール(&O)", u"図(&P)", u"ハイパーリンク(&I)...\tCtrl+K"}},
    MenuTextRow<3>{14, {u"&Kontroll", u"&Bilde", u"&Hyperkobling...\tCtrl+K"}},
    MenuTextRow<3>{15, {u"&Formant", u"&Obraz", u"&Hiperłącze...\tCtrl+K"}},
    MenuTextRow<3>{17, {u"&Элемент управления", u"&Рисунок", u"&Гиперссылка...\tCtrl+K"}},
    MenuTextRow<3>{18, {u"C&ontrol", u"&Imagen", u"Hiperví&nculo...\tCtrl+K"}},
    MenuTextRow<3>{19, {u"&Kontroll", u"&Bild", u"&Hyperlänk...\tCtrl+K"}},
    MenuTextRow<3>{20, {u"&Denetim", u"&Resim", u"&Köprü...\tCtrl+K"}},
    MenuTextRow<3>{23, {u"&Елемент керування", u"&Малюнок", u"&Гіперпосилання...\tCtrl+K"}},
}};

// Label, Group box, Command button, Check box, Option button, List box, Combo box, Scroll bar, Spin control.
inline constexpr MenuTextBlock<9> kControlMenuTexts{{
    MenuTextRow<9>{0, {u"&Label", u"&Group box", u"&Command button", u"C&heck box", u"&Option button", u"L&ist box", u"Co&mbo box", u"&Scroll bar", u"S&pin control"}},
    MenuTextRow<9>{1, {u"&Rótulo", u"Caixa de &grupo", u"&Botão de comando", u"Caixa de &seleção", u"Botão de &opção", u"Caixa de &listagem", u"Caixa de co&mbinação", u"Barra de &rolagem", u"Botão de rota&ção"}},
    MenuTextRow<9>{2, {u"标签(&L)", u"分组框(&G)", u"命令按钮(&C)", u"复选框(&H)", u"选项按钮(&O)", u"列表框(&I)", u"组合框(&M)", u"滚动条(&S)", u"微调控件(&P)"}},
    MenuTextRow<9>{3, {u"標籤(&L)", u"群組方塊(&G)", u"命令按鈕(&C)", u"核取方塊(&H)", u"選項按鈕(&O)", u"清單方塊(&I)", u"下拉式方塊(&M)", u"捲軸(&S)", u"微調按鈕(&P)"}},
    MenuTextRow<9>{4, {u"&Popisek", u"&Skupinový rámeček", u"&Tlačítko", u"&Zaškrtávací políčko", u"&Přepínač", u"&Seznam", u"&Rozevírací seznam", u"Po&suvník", u"&Číselník"}},
    MenuTextRow<9>{5, {u"&Etiket", u"&Gruppeboks", u"&Kommandoknap", u"&Afkrydsningsfelt", u"&Alternativknap", u"&Listeboks", u"K&ombinationsboks", u"&Rullepanel", u"&Rotationsknap"}},
    MenuTextRow<9>{6, {u"&Label", u"&Groepsvak", u"&Opdrachtknop", u"&Selectievakje", u"&Keuzerondje", u"Keuze&lijst", u"&Vervolgkeuzelijst", u"Sc&huifbalk", u"K&ringveld"}},
    MenuTextRow<9>{8, {u"&Étiquette", u"&Zone de groupe", u"&Bouton de commande", u"&Case à cocher", u"Case d'&option", u"Zone de &liste", u"Zone de liste dé&roulante", u"&Barre de défilement", u"&Toupie"}},
    MenuTextRow<9>{9, {u"&Beschriftung", u"&Gruppenfeld", u"&Schaltfläche", u"&Kontrollkästchen", u"&Optionsfeld", u"&Listenfeld", u"K&ombinationsfeld", u"Bildlauf&leiste", u"&Drehfeld"}},
    MenuTextRow<9>{11, {u"&Etichetta", u"Casella di &gruppo", u"&Pulsante di comando", u"Casella di &controllo", u"Pulsante di &opzione", u"Casella di &riepilogo", u"Casella co&mbinata", u"&Barra di scorrimento", u"Pulsante di &selezione"}},
    MenuTextRow<9>{12, {u"ラベル(&L)", u"グループ ボックス(&G)", u"コマンド ボタン(&C)", u"チェック ボックス(&H)", u"オプション ボタン(&O)", u"リスト ボックス(&I)", u"コンボ ボックス(&M)", u"スクロール バー(&S)", u"スピン ボタン(&P)"}},
    MenuTextRow<9>{14, {u"&Etikett", u"&Gruppeboks", u"&Kommandoknapp", u"&Avmerkingsboks", u"&Alternativknapp", u"&Listeboks", u"K&ombinasjonsboks", u"&Rullefelt", u"&Valgknapp"}},
    MenuTextRow<9>{15, {u"&Etykieta", u"Pole &grupy", u"&Przycisk polecenia", u"Pole &wyboru", u"Przycisk &opcji", u"Pole &listy", u"Pole &kombi", u"Pasek p&rzewijania", u"P&okrętło"}},
    MenuTextRow<9>{17, {u"&Надпись", u"&Рамка", u"&Кнопка", u"&Флажок", u"П&ереключатель", u"&Список", u"&Поле со списком", u"Полоса п&рокрутки", u"С&чётчик"}},
    MenuTextRow<9>{18, {u"&Etiqueta", u"&Cuadro de grupo", u"&Botón de comando", u"Casilla de &verificación", u"Botón de &opción", u"Cuadro de &lista", u"Cuadro co&mbinado", u"Barra de &desplazamiento", u"Control de &número"}},
    MenuTextRow<9>{19, {u"&Etikett", u"&Gruppruta", u"&Kommandoknapp", u"Kr&yssruta", u"&Alternativknapp", u"&Listruta", u"K&ombinationsruta", u"&Rullningslist", u"&Snurrknapp"}},
    MenuTextRow<9>{20, {u"&Etiket", u"&Grup kutusu", u"&Komut düğmesi", u"&Onay kutusu", u"&Seçenek düğmesi", u"&Liste kutusu", u"&Birleşik giriş kutusu", u"&Kaydırma çubuğu", u"&Döndürme düğmesi"}},
    MenuTextRow<9>{23, {u"&Напис", u"&Рамка групи", u"&Кнопка", u"&Прапорець", u"П&еремикач", u"&Список", u"&Поле зі списком", u"Смуга п&рокручування", u"&Лічильник"}},
}};

// From File, then after the separator Line, Rectangle, Oval, Text box, AutoShapes.
inline constexpr MenuTextBlock<6> kPictureMenuTexts{{
    MenuTextRow<6>{0, {u"&From File...", u"&Line", u"&Rectangle", u"&Oval", u"&Text box", u"&AutoShapes"}},
    MenuTextRow<6>{1, {u"Do &arquivo...", u"&Linha", u"&Retângulo", u"&Oval", u"Caixa de &texto", u"Auto&Formas"}},
    MenuTextRow<6>{2, {u"来自文件(&F)...", u"直线(&L)", u"矩形(&R)", u"椭圆(&O)", u"文本框(&T)", u"自选图形(&A)"}},
    MenuTextRow<6>{3, {u"從檔案(&F)...", u"直線(&L)", u"矩形(&R)", u"橢圓(&O)", u"文字方塊(&T)", u"快取圖案(&A)"}},
    MenuTextRow<6>{4, {u"&Ze souboru...", u"Č&ára", u"&Obdélník", u"&Ovál", u"&Textové pole", u"&Automatické tvary"}},
    MenuTextRow<6>{5, {u"&Fra fil...", u"&Linje", u"&Rektangel", u"&Oval", u"&Tekstfelt", u"&Autofigurer"}},
    MenuTextRow<6>{6, {u"&Uit bestand...", u"&Lijn", u"&Rechthoek", u"&Ovaal", u"&Tekstvak", u"&AutoVormen"}},
    MenuTextRow<6>{8, {u"À partir du &fichier...", u"&Ligne", u"&Rectangle", u"&Ovale", u"&Zone de texte", u"Formes &automatiques"}},
    MenuTextRow<6>{9, {u"&Aus Datei...", u"&Linie", u"&Rechteck", u"&Ellipse", u"&Textfeld", u"Auto&Formen"}},
    MenuTextRow<6>{11, {u"Da &file...", u"&Linea", u"&Rettangolo", u"&Ovale", u"Casella di &testo", u"&Forme"}},
    MenuTextRow<6>{12, {u"ファイルから(&F)...", u"直線(&L)", u"四角形(&R)", u"楕円(&O)", u"テキスト ボックス(&T)", u"オートシェイプ(&A)"}},
    MenuTextRow<6>{14, {u"&Fra fil...", u"&Linje", u"&Rektangel", u"&Oval", u"&Tekstboks", u"&Autofigurer"}},
    MenuTextRow<6>{15, {u"&Z pliku...", u"&Linia", u"&Prostokąt", u"&Owal", u"Pole &tekstowe", u"&Autokształty"}},
    MenuTextRow<6>{17, {u"&Из файла...", u"&Линия", u"&Прямоугольник", u"&Овал", u"&Надпись", u"&Автофигуры"}},
    MenuTextRow<6>{18, {u"&Desde archivo...", u"&Línea", u"&Rectángulo", u"&Óvalo", u"Cuadro de &texto", u"&Autoformas"}},
    MenuTextRow<6>{19, {u"&Från fil...", u"&Linje", u"&Rektangel", u"&Oval", u"&Textruta", u"&Figurer"}},
    MenuTextRow<6>{20, {u"&Dosyadan...", u"Ç&izgi", u"&Dikdörtgen", u"&Oval", u"&Metin kutusu", u"&Otomatik şekiller"}},
    MenuTextRow<6>{23, {u"&З файлу...", u"&Лінія", u"&Прямокутник", u"&Овал", u"&Напис", u"&Автофігури"}},
}};

// The seven shape categories.
inline constexpr MenuTextBlock<7> kAutoShapesMenuTexts{{
    MenuTextRow<7>{0, {u"&Lines", u"Co&nnectors", u"&Basic shapes", u"Block &arrows", u"&Flowchart", u"&Stars and banners", u"&Callouts"}},
    MenuTextRow<7>{1, {u"&Linhas", u"&Conectores", u"Formas &básicas", u"Setas &largas", u"&Fluxograma", u"&Estrelas e faixas", u"&Textos explicativos"}},
    MenuTextRow<7>{2, {u"线条(&L)", u"连接符(&N)", u"基本形状(&B)", u"箭头总汇(&A)", u"流程图(&F)", u"星与旗帜(&S)", u"标注(&C)"}},
    MenuTextRow<7>{3, {u"線條(&L)", u"連接線(&N)", u"基本圖形(&B)", u"箭號圖案(&A)", u"流程圖(&F)", u"星星及綵帶(&S)", u"圖說文字(&C)"}},
    MenuTextRow<7>{4, {u"Č&áry", u"&Spojnice", u"Základní &tvary", u"&Plné šipky", u"&Vývojový diagram", u"&Hvězdy a pruhy", u"&Bubliny"}},
    MenuTextRow<7>{5, {u"&Linjer", u"&Forbindelser", u"&Grundfigurer", u"&Blokpile", u"&Rutediagram", u"&Stjerner og bannere", u"&Billedforklaringer"}},
    MenuTextRow<7>{6, {u"&Lijnen", u"&Verbindingslijnen", u"&Basisvormen", u"Blok&pijlen", u"&Stroomdiagram", u"St&erren en banners", u"&Toelichtingen"}},
    MenuTextRow<7>{8, {u"&Lignes", u"&Connecteurs", u"Formes de &base", u"&Flèches pleines", u"&Organigramme", u"É&toiles et bannières", u"&Légendes"}},
    MenuTextRow<7>{9, {u"&Linien", u"&Verbindungen", u"&Standardformen", u"&Blockpfeile", u"&Flussdiagramm", u"S&terne und Banner", u"Le&genden"}},
    MenuTextRow<7>{11, {u"&Linee", u"&Connettori", u"Forme di &base", u"&Frecce a blocchi", u"&Diagramma di flusso", u"&Stelle e nastri", u"&Callout"}},
    MenuTextRow<7>{12, {u"線(&L)", u"コネクタ(&N)", u"基本図形(&B)", u"ブロック矢印(&A)", u"フローチャート(&F)", u"星とリボン(&S)", u"吹き出し(&C)"}},
    MenuTextRow<7>{14, {u"&Linjer", u"&Koblinger", u"&Grunnleggende figurer", u"&Blokkpiler", u"&Flytskjema", u"&Stjerner og bannere", u"&Bildeforklaringer"}},
    MenuTextRow<7>{15, {u"&Linie", u"Ł&ączniki", u"Kształty &podstawowe", u"Strzałki &blokowe", u"Schemat bl&okowy", u"&Gwiazdy i transparenty", u"&Objaśnienia"}},
    MenuTextRow<7>{17, {u"&Линии", u"&Соединительные линии", u"&Основные фигуры", u"&Фигурные стрелки", u"&Блок-схема", u"&Звёзды и ленты", u"&Выноски"}},
    MenuTextRow<7>{18, {u"&Líneas", u"Co&nectores", u"Formas &básicas", u"Flechas de &bloque", u"&Diagrama de flujo", u"&Cintas y estrellas", u"&Llamadas"}},
    MenuTextRow<7>{19, {u"&Linjer", u"&Kopplingar", u"&Grundformer", u"&Blockpilar", u"&Flödesschema", u"&Stjärnor och banderoller", u"&Pratbubblor"}},
    MenuTextRow<7>{20, {u"&Çizgiler", u"&Bağlayıcılar", u"&Temel şekiller", u"&Blok oklar", u"&Akış çizelgesi", u"&Yıldızlar ve başlıklar", u"Bilgi &notları"}},
    MenuTextRow<7>{23, {u"&Лінії", u"&Сполучні лінії", u"&Основні фігури", u"&Фігурні стрілки", u"&Блок-схема", u"&Зірки та стрічки", u"&Виноски"}},
}};

// The five texts of the first item (cells, chart, drawing, picture, control), Row, Column, Sheet, File, Program, Conditional, Freeze and Unfreeze Panes, Data.
inline constexpr MenuTextBlock<14> kFormatMenuTexts{{
    MenuTextRow<14>{0, {u"C&ells...\tCtrl+1", u"&Chart...", u"&Drawing...", u"Pic&ture...", u"C&ontrol...", u"&Row", u"&Column", u"S&heet", u"F&ile", u"&Program", u"C&onditional...", u"&Freeze Panes", u"Un&freeze Panes", u"&Data"}},
    MenuTextRow<14>{1, {u"C&élulas...\tCtrl+1", u"&Gráfico...", u"&Desenho...", u"&Imagem...", u"C&ontrole...", u"&Linha", u"&Coluna", u"&Planilha", u"&Arquivo", u"P&rograma", u"Formatação &condicional...", u"Congelar p&ainéis", u"Descongelar p&ainéis", u"&Dados"}},
    MenuTextRow<14>{2, {u"单元格(&E)...\tCtrl+1", u"图表(&C)...", u"图形(&D)...", u"图片(&T)...", u"控件(&O)...", u"行(&R)", u"列(&C)", u"工作表(&H)", u"文件(&I)", u"程序(&P)", u"条件格式(&O)...", u"冻结窗格(&F)", u"取消冻结窗格(&F)", u"数据(&D)"}},
    MenuTextRow<14>{3, {u"儲存格(&E)...\tCtrl+1", u"圖表(&C)...", u"繪圖(&D)...", u"圖片(&T)...", u"控制項(&O)...", u"列(&R)", u"欄(&C)", u"工作表(&H)", u"檔案(&I)", u"程式(&P)", u"設定格式化的條件(&O)...", u"凍結窗格(&F)", u"取消凍結窗格(&F)", u"資料(&D)"}},
    MenuTextRow<14>{4, {u"&Buňky...\tCtrl+1", u"&Graf...", u"&Kresba...", u"&Obrázek...", u"&Ovládací prvek...", u"Řá&dek", u"&Sloupec", u"&List", u"&Soubor", u"&Program", u"&Podmíněné formátování...", u"&Ukotvit příčky", u"Uvolnit &příčky", u"&Data"}},
    MenuTextRow<14>{5, {u"&Celler...\tCtrl+1", u"&Diagram...", u"&Tegning...", u"&Billede...", u"&Kontrolelement...", u"&Række", u"&Kolonne", u"&Ark", u"&Fil", u"&Program", u"Betinget &formatering...", u"Frys &ruder", u"Frigør &ruder", u"&Data"}},
    MenuTextRow<14>{6, {u"&Celeigenschappen...\tCtrl+1", u"&Grafiek...", u"&Tekening...", u"&Afbeelding...", u"&Besturingselement...", u"&Rij", u"&Kolom", u"&Blad", u"Be&stand", u"&Programma", u"&Voorwaardelijke opmaak...", u"T&itels blokkeren", u"Titelblokkering op&heffen", u"&Gegevens"}},
    MenuTextRow<14>{8, {u"C&ellule...\tCtrl+1", u"&Graphique...", u"&Dessin...", u"&Image...", u"C&ontrôle...", u"&Ligne", u"&Colonne", u"&Feuille", u"F&ichier", u"&Programme", u"Mise en forme &conditionnelle...", u"Figer les &volets", u"Libérer les &volets", u"&Données"}},
    MenuTextRow<14>{9, {u"&Zellen...\tStrg+1", u"&Diagramm...", u"&Zeichnung...", u"&Grafik...", u"&Steuerelement...", u"Zei&le", u"&Spalte", u"&Blatt", u"&Datei", u"&Programm", u"Be&dingte Formatierung...", u"&Fenster fixieren", u"&Fixierung aufheben", u"D&aten"}},
    MenuTextRow<14>{11, {u"C&elle...\tCtrl+1", u"&Grafico...", u"&Disegno...", u"&Immagine...", u"C&ontrollo...", u"&Riga", u"&Colonna", u"&Foglio", u"F&ile", u"&Programma", u"Formattazione &condizionale...", u"&Blocca riquadri", u"S&blocca riquadri", u"D&ati"}},
    MenuTextRow<14>{12, {u"セル(&E)...\tCtrl+1", u"グラフ(&C)...", u"図形(&D)...", u"図(&T)...", u"コントロール(&O)...", u"行(&R)", u"列(&C)", u"シート(&H)", u"ファイル(&I)", u"プログラム(&P)", u"条件付き書式(&O)...", u"ウィンドウ枠の固定(&F)", u"ウィンドウ枠固定の解除(&F)", u"データ(&D)"}},
    MenuTextRow<14>{14, {u"&Celler...\tCtrl+1", u"&Diagram...", u"&Tegning...", u"&Bilde...", u"&Kontroll...", u"&Rad", u"&Kolonne", u"&Ark", u"&Fil", u"&Program", u"Betinget &formatering...", u"Frys &ruter", u"Frigi &ruter", u"&Data"}},
    MenuTextRow<14>{15, {u"&Komórki...\tCtrl+1", u"&Wykres...", u"&Rysunek...", u"&Obraz...", u"&Formant...", u"&Wiersz", u"K&olumna", u"&Arkusz", u"&Plik", u"Pro&gram", u"Formatowanie &warunkowe...", u"&Zablokuj okienka", u"Odblokuj &okienka", u"&Dane"}},
    MenuTextRow<14>{17, {u"&Ячейки...\tCtrl+1", u"&Диаграмма...", u"&Рисунок...", u"&Изображение...", u"&Элемент управления...", u"&Строка", u"Сто&лбец", u"Л&ист", u"&Файл", u"&Программа", u"&Условное форматирование...", u"&Закрепить области", u"Снять &закрепление областей", u"&Данные"}},
    MenuTextRow<14>{18, {u"C&eldas...\tCtrl+1", u"&Gráfico...", u"&Dibujo...", u"&Imagen...", u"C&ontrol...", u"&Fila", u"&Columna", u"&Hoja", u"&Archivo", u"&Programa", u"Formato &condicional...", u"I&nmovilizar paneles", u"Movilizar &paneles", u"&Datos"}},
    MenuTextRow<14>{19, {u"&Celler...\tCtrl+1", u"&Diagram...", u"&Ritning...", u"&Bild...", u"&Kontroll...", u"&Rad", u"&Kolumn", u"&Blad", u"&Fil", u"&Program", u"&Villkorsstyrd formatering...", u"&Lås fönsterrutor", u"Lås &upp fönsterrutor", u"&Data"}},
    MenuTextRow<14>{20, {u"&Hücreler...\tCtrl+1", u"&Grafik...", u"Çi&zim...", u"&Resim...", u"&Denetim...", u"&Satır", u"S&ütun", u"&Sayfa", u"&Dosya", u"&Program", u"&Koşullu biçimlendirme...", u"&Bölmeleri dondur", u"Bölmeleri &çöz", u"&Veri"}},
    MenuTextRow<14>{23, {u"&Клітинки...\tCtrl+1", u"&Діаграма...", u"&Малюнок...", u"&Зображення...", u"&Елемент керування...", u"&Рядок", u"&Стовпець", u"&Аркуш", u"&Файл", u"&Програма", u"&Умовне форматування...", u"&Закріпити області", u"Зняти &закріплення областей", u"&Дані"}},
}};

// Height, AutoFit, Hide, Unhide.
inline constexpr MenuTextBlock<4> kRowMenuTexts{{
    MenuTextRow<4>{0, {u"H&eight...", u"&AutoFit", u"&Hide", u"&Unhide"}},
    MenuTextRow<4>{1, {u"&Altura...", u"Auto&Ajuste", u"&Ocultar", u"&Reexibir"}},
    MenuTextRow<4>{2, {u"行高(&E)...", u"最适合的行高(&A)", u"隐藏(&H)", u"取消隐藏(&U)"}},
    MenuTextRow<4>{3, {u"列高(&E)...", u"最適列高(&A)", u"隱藏(&H)", u"取消隱藏(&U)"}},
    MenuTextRow<4>{4, {u"&Výška...", u"&Přizpůsobit", u"&Skrýt", u"&Zobrazit"}},
    MenuTextRow<4>{5, {u"&Højde...", u"&Autotilpas", u"&Skjul", u"&Vis"}},
    MenuTextRow<4>{6, {u"&Hoogte...", u"&AutoAanpassen", u"&Verbergen", u"&Zichtbaar maken"}},
    MenuTextRow<4>{8, {u"&Hauteur...", u"&Ajustement automatique", u"&Masquer", u"A&fficher"}},
    MenuTextRow<4>{9, {u"&Höhe...", u"&Optimale Höhe", u"&Ausblenden", u"&Einblenden"}},
    MenuTextRow<4>{11, {u"&Altezza...", u"Adatta a&utomaticamente", u"&Nascondi", u"&Scopri"}},
    MenuTextRow<4>{12, {u"高さ(&E)...", u"自動調整(&A)", u"非表示(&H)", u"再表示(&U)"}},
    MenuTextRow<4>{14, {u"&Høyde...", u"&Autotilpass", u"&Skjul", u"&Vis"}},
    MenuTextRow<4>{15, {u"&Wysokość...", u"&Autodopasowanie", u"&Ukryj", u"&Odkryj"}},
    MenuTextRow<4>{17, {u"&Высота...", u"&Автоподбор", u"&Скрыть", u"&Отобразить"}},
    MenuTextRow<4>{18, {u"&Alto...", u"Auto&ajustar", u"&Ocultar", u"&Mostrar"}},
    MenuTextRow<4>{19, {u"&Höjd...", u"&Autopassa", u"&Dölj", u"&Ta fram"}},
    MenuTextRow<4>{20, {u"&Yükseklik...", u"&Otomatik sığdır", u"&Gizle", u"&Göster"}},
    MenuTextRow<4>{23, {u"&Висота...", u"&Автодобір", u"&Сховати", u"&Показати"}},
}};

// Width, AutoFit Selection, Hide, Unhide, Standard Width.
inline constexpr MenuTextBlock<5> kColumnMenuTexts{{
    MenuTextRow<5>{0, {u"&Width...", u"&AutoFit Selection", u"&Hide", u"&Unhide", u"&Standard Width..."}},
    MenuTextRow<5>{1, {u"&Largura...", u"Auto&Ajuste da seleção", u"&Ocultar", u"&Reexibir", u"Largura &padrão..."}},
    MenuTextRow<5>{2, {u"列宽(&W)...", u"最适合的列宽(&A)", u"隐藏(&H)", u"取消隐藏(&U)", u"标准列宽(&S)..."}},
    MenuTextRow<5>{3, {u"欄寬(&W)...", u"最適欄寬(&A)", u"隱藏(&H)", u"取消隱藏(&U)", u"標準欄寬(&S)..."}},
    MenuTextRow<5>{4, {u"Šíř&ka...", u"&Přizpůsobit výběru", u"&Skrýt", u"&Zobrazit", u"&Standardní šířka..."}},
    MenuTextRow<5>{5, {u"&Bredde...", u"&Autotilpas markering", u"&Skjul", u"&Vis", u"&Standardbredde..."}},
    MenuTextRow<5>{6, {u"&Breedte...", u"&AutoAanpassen aan selectie", u"&Verbergen", u"&Zichtbaar maken", u"&Standaardbreedte..."}},
    MenuTextRow<5>{8, {u"&Largeur...", u"&Ajustement automatique", u"&Masquer", u"A&fficher", u"Largeur &standard..."}},
    MenuTextRow<5>{9, {u"&Breite...", u"&Optimale Breite", u"&Ausblenden", u"&Einblenden", u"&Standardbreite..."}},
    MenuTextRow<5>{11, {u"&Larghezza...", u"Adatta a&utomaticamente", u"&Nascondi", u"&Scopri", u"Larghezza &standard..."}},
    MenuTextRow<5>{12, {u"幅(&W)...", u"選択範囲に合わせる(&A)", u"非表示(&H)", u"再表示(&U)", u"標準の幅(&S)..."}},
    MenuTextRow<5>{14, {u"&Bredde...", u"&Autotilpass merket område", u"&Skjul", u"&Vis", u"&Standardbredde..."}},
    MenuTextRow<5>{15, {u"&Szerokość...", u"&Autodopasowanie zaznaczenia", u"&Ukryj", u"&Odkryj", u"Szerokość &standardowa..."}},
    MenuTextRow<5>{17, {u"&Ширина...", u"&Автоподбор ширины", u"&Скрыть", u"&Отобразить", u"&Стандартная ширина..."}},
    MenuTextRow<5>{18, {u"&Ancho...", u"Auto&ajustar a la selección", u"&Ocultar", u"&Mostrar", u"Ancho &estándar..."}},
    MenuTextRow<5>{19, {u"&Bredd...", u"&Autopassa markering", u"&Dölj", u"&Ta fram", u"&Standardbredd..."}},
    MenuTextRow<5>{20, {u"&Genişlik...", u"&Seçime otomatik sığdır", u"&Gizle", u"&Göster", u"&Standart genişlik..."}},
    MenuTextRow<5>{23, {u"&Ширина...", u"&Автодобір ширини", u"&Сховати", u"&Показати", u"&Стандартна ширина..."}},
}};

// Rename, Hide, Unhide, Gridlines, Headings, Zero values, Zoom, the three Protect texts (protect, unprotect with a password, without one), Formulas, Tab color, Page setup.
inline constexpr MenuTextBlock<13> kSheetMenuTexts{{
    MenuTextRow<13>{0, {u"&Rename...", u"&Hide", u"&Unhide...", u"&Gridlines", u"H&eadings", u"Zero &values", u"&Zoom", u"&Protect...", u"Un&protect...", u"Un&protect", u"&Formulas", u"&Tab color...", u"Page setup..."}},
    MenuTextRow<13>{1, {u"&Renomear...", u"&Ocultar", u"Ree&xibir...", u"Linhas de &grade", u"&Títulos", u"&Valores zero", u"&Zoom", u"&Proteger...", u"Des&proteger...", u"Des&proteger", u"&Fórmulas", u"&Cor da guia...", u"Configurar página..."}},
    MenuTextRow<13>{2, {u"重命名(&R)...", u"隐藏(&H)", u"取消隐藏(&U)...", u"网格线(&G)", u"标题(&E)", u"零值(&V)", u"缩放(&Z)", u"保护(&P)...", u"撤消保护(&P)...", u"撤消保护(&P)", u"公式(&F)", u"标签颜色(&T)...", u"页面设置..."}},
    MenuTextRow<13>{3, {u"重新命名(&R)...", u"隱藏(&H)", u"取消隱藏(&U)...", u"格線(&G)", u"標題(&E)", u"零值(&V)", u"縮放(&Z)", u"保護(&P)...", u"取消保護(&P)...", u"取消保護(&P)", u"公式(&F)", u"索引標籤色彩(&T)...", u"版面設定..."}},
    MenuTextRow<13>{4, {u"&Přejmenovat...", u"&Skrýt", u"&Zobrazit...", u"&Mřížka", u"&Záhlaví", u"&Nulové hodnoty", u"&Lupa", u"&Zamknout...", u"&Odemknout...", u"&Odemknout", u"&Vzorce", u"&Barva karty...", u"Vzhled stránky..."}},
    MenuTextRow<13>{5, {u"&Omdøb...", u"&Skjul", u"&Vis...", u"&Gitterlinjer", u"O&verskrifter", u"&Nulværdier", u"&Zoom", u"&Beskyt...", u"&Fjern beskyttelse...", u"&Fjern beskyttelse", u"&Formler", u"&Fanefarve...", u"Sideopsætning..."}},
    MenuTextRow<13>{6, {u"&Naam wijzigen...", u"&Verbergen", u"&Zichtbaar maken...", u"&Rasterlijnen", u"&Koppen", u"&Nulwaarden", u"&Zoomen", u"&Beveiligen...", u"Beveiliging &opheffen...", u"Beveiliging &opheffen", u"&Formules", u"&Tabkleur...", u"Pagina-instelling..."}},
    MenuTextRow<13>{8, {u"&Renommer...", u"&Masquer", u"A&fficher...", u"&Quadrillage", u"&En-têtes", u"&Valeurs zéro", u"&Zoom", u"&Protéger...", u"Ôter la &protection...", u"Ôter la &protection", u"F&ormules", u"&Couleur d'onglet...", u"Mise en page..."}},
    MenuTextRow<13>{9, {u"&Umbenennen...", u"&Ausblenden", u"&Einblenden...", u"&Gitternetzlinien", u"Ü&berschriften", u"&Nullwerte", u"&Zoom", u"&Schützen...", u"Schutz auf&heben...", u"Schutz auf&heben", u"&Formeln", u"&Registerfarbe...", u"Seite einrichten..."}},
    MenuTextRow<13>{11, {u"&Rinomina...", u"&Nascondi", u"&Scopri...", u"&Griglia", u"&Intestazioni", u"&Valori zero", u"&Zoom", u"&Proteggi...", u"Rimuovi &protezione...", u"Rimuovi &protezione", u"&Formule", u"Colore sc&heda...", u"Imposta pagina..."}},
    MenuTextRow<13>{12, {u"名前の変更(&R)...", u"非表示(&H)", u"再表示(&U)...", u"枠線(&G)", u"見出し(&E)", u"ゼロ値(&V)", u"ズーム(&Z)", u"保護(&P)...", u"保護の解除(&P)...", u"保護の解除(&P)", u"数式(&F)", u"見出しの色(&T)...", u"ページ設定..."}},
    MenuTextRow<13>{14, {u"&Gi nytt navn...", u"&Skjul", u"&Vis...", u"&Rutenett", u"O&verskrifter", u"&Nullverdier", u"&Zoom", u"&Beskytt...", u"&Opphev beskyttelse...", u"&Opphev beskyttelse", u"&Formler", u"&Kategorifarge...", u"Utskriftsformat..."}},
    MenuTextRow<13>{15, {u"Zmień &nazwę...", u"&Ukryj", u"&Odkryj...", u"&Linie siatki", u"&Nagłówki", u"&Wartości zerowe", u"&Powiększenie", u"&Chroń...", u"Nie &chroń...", u"Nie &chroń", u"&Formuły", u"&Kolor karty...", u"Ustawienia strony..."}},
    MenuTextRow<13>{17, {u"&Переименовать...", u"&Скрыть", u"&Отобразить...", u"&Сетка", u"&Заголовки", u"&Нулевые значения", u"&Масштаб", u"&Защитить...", u"Снять з&ащиту...", u"Снять з&ащиту", u"&Формулы", u"&Цвет ярлычка...", u"Параметры страницы..."}},
    MenuTextRow<13>{18, {u"&Cambiar nombre...", u"&Ocultar", u"&Mostrar...", u"&Líneas de cuadrícula", u"&Encabezados", u"&Valores cero", u"&Zoom", u"&Proteger...", u"Des&proteger...", u"Des&proteger", u"&Fórmulas", u"Color de e&tiqueta...", u"Configurar página..."}},
    MenuTextRow<13>{19, {u"&Byt namn...", u"&Dölj", u"&Ta fram...", u"&Stödlinjer", u"&Rubriker", u"&Nollvärden", u"&Zooma", u"&Skydda...", u"Ta bort s&kydd...", u"Ta bort s&kydd", u"&Formler", u"&Flikfärg...", u"Utskriftsformat..."}},
    MenuTextRow<13>{20, {u"&Yeniden adlandır...", u"&Gizle", u"&Göster...", u"&Kılavuz çizgileri", u"&Başlıklar", u"&Sıfır değerler", u"&Yakınlaştır", u"&Koru...", u"Korumayı &kaldır...", u"Korumayı &kaldır", u"&Formüller", u"Sekme &rengi...", u"Sayfa yapısı..."}},
    MenuTextRow<13>{23, {u"&Перейменувати...", u"&Сховати", u"&Показати...", u"&Сітка", u"&Заголовки", u"&Нульові значення", u"&Масштаб", u"&Захистити...", u"Зняти з&ахист...", u"Зняти з&ахист", u"&Формули", u"&Колір ярлика...", u"Параметри сторінки..."}},
}};

// 200%, 150%, 100%, 75%, Fit selection, Custom.
inline constexpr MenuTextBlock<6> kZoomMenuTexts{{
    MenuTextRow<6>{0, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Fit selection", u"&Custom..."}},
    MenuTextRow<6>{1, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Ajustar à seleção", u"&Personalizar..."}},
    MenuTextRow<6>{2, {u"&200%", u"1&50%", u"&100%", u"&75%", u"恰好容纳选定区域(&F)", u"自定义(&C)..."}},
    MenuTextRow<6>{3, {u"&200%", u"1&50%", u"&100%", u"&75%", u"最適大小(&F)", u"自訂(&C)..."}},
    MenuTextRow<6>{4, {u"&200%", u"1&50%", u"&100%", u"&75%", u"Přizpůsobit &výběru", u"&Vlastní..."}},
    MenuTextRow<6>{5, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Tilpas markering", u"&Brugerdefineret..."}},
    MenuTextRow<6>{6, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Aanpassen aan selectie", u"Aan&gepast..."}},
    MenuTextRow<6>{8, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Ajuster à la sélection", u"&Personnalisé..."}},
    MenuTextRow<6>{9, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&An Auswahl anpassen", u"&Benutzerdefiniert..."}},
    MenuTextRow<6>{11, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Adatta alla selezione", u"&Personalizzato..."}},
    MenuTextRow<6>{12, {u"&200%", u"1&50%", u"&100%", u"&75%", u"選択範囲に合わせる(&F)", u"ユーザー設定(&C)..."}},
    MenuTextRow<6>{14, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Tilpass merket område", u"&Egendefinert..."}},
    MenuTextRow<6>{15, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Dopasuj do zaznaczenia", u"&Niestandardowe..."}},
    MenuTextRow<6>{17, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&По выделению", u"&Другой..."}},
    MenuTextRow<6>{18, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Ajustar a la selección", u"&Personalizado..."}},
    MenuTextRow<6>{19, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Anpassa till markering", u"&Anpassad..."}},
    MenuTextRow<6>{20, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&Seçime sığdır", u"Ö&zel..."}},
    MenuTextRow<6>{23, {u"&200%", u"1&50%", u"&100%", u"&75%", u"&За виділенням", u"&Інший..."}},
}};

// Vertical scrollbar, Horizontal scrollbar, Sheet tabs, Hide, Unhide, Properties.
inline constexpr MenuTextBlock<6> kFormatFileMenuTexts{{
    MenuTextRow<6>{0, {u"&Vertical scrollbar", u"&Horizontal scrollbar", u"&Sheet tabs", u"H&ide", u"&Unhide...", u"&Properties..."}},
    MenuTextRow<6>{1, {u"Barra de rolagem &vertical", u"Barra de rolagem &horizontal", u"&Guias de planilha", u"&Ocultar", u"&Reexibir...", u"&Propriedades..."}},
    MenuTextRow<6>{2, {u"垂直滚动条(&V)", u"水平滚动条(&H)", u"工作表标签(&S)", u"隐藏(&I)", u"取消隐藏(&U)...", u"属性(&P)..."}},
    MenuTextRow<6>{3, {u"垂直捲軸(&V)", u"水平捲軸(&H)", u"工作表索引標籤(&S)", u"隱藏(&I)", u"取消隱藏(&U)...", u"內容(&P)..."}},
    MenuTextRow<6>{4, {u"&Svislý posuvník", u"&Vodorovný posuvník", u"&Karty listů", u"&Skrýt", u"&Zobrazit...", u"&Vlastnosti..."}},
    MenuTextRow<6>{5, {u"&Lodret rullepanel", u"&Vandret rullepanel", u"&Arkfaner", u"&Skjul", u"&Vis...", u"&Egenskaber..."}},
    MenuTextRow<6>{6, {u"&Verticale schuifbalk", u"&Horizontale schuifbalk", u"&Bladtabs", u"Ver&bergen", u"&Zichtbaar maken...", u"&Eigenschappen..."}},
    MenuTextRow<6>{8, {u"Barre de défilement &verticale", u"Barre de défilement &horizontale", u"&Onglets de feuille", u"&Masquer", u"A&fficher...", u"&Propriétés..."}},
    MenuTextRow<6>{9, {u"&Vertikale Bildlaufleiste", u"&Horizontale Bildlaufleiste", u"Blatt&register", u"&Ausblenden", u"&Einblenden...", u"Ei&genschaften..."}},
    MenuTextRow<6>{11, {u"Barra di scorrimento &verticale", u"Barra di scorrimento &orizzontale", u"&Schede dei fogli", u"&Nascondi", u"Sco&pri...", u"P&roprietà..."}},
    MenuTextRow<6>{12, {u"垂直スクロール バー(&V)", u"水平スクロール バー(&H)", u"シート見出し(&S)", u"非表示(&I)", u"再表示(&U)...", u"プロパティ(&P)..."}},
    MenuTextRow<6>{14, {u"&Loddrett rullefelt", u"&Vannrett rullefelt", u"&Arkfaner", u"&Skjul", u"&Vis...", u"&Egenskaper..."}},
    MenuTextRow<6>{15, {u"Pionowy pasek &przewijania", u"Poziomy pasek p&rzewijania", u"&Karty arkuszy", u"&Ukryj", u"&Odkryj...", u"&Właściwości..."}},
    MenuTextRow<6>{17, {u"&Вертикальная полоса прокрутки", u"&Горизонтальная полоса прокрутки", u"&Ярлычки листов", u"&Скрыть", u"&Отобразить...", u"&Свойства..."}},
    MenuTextRow<6>{18, {u"Barra de desplazamiento &vertical", u"Barra de desplazamiento &horizontal", u"&Etiquetas de hojas", u"&Ocultar", u"&Mostrar...", u"&Propiedades..."}},
    MenuTextRow<6>{19, {u"&Lodrät rullningslist", u"&Vågrät rullningslist", u"&Bladflikar", u"&Dölj", u"&Ta fram...", u"&Egenskaper..."}},
    MenuTextRow<6>{20, {u"&Dikey kaydırma çubuğu", u"&Yatay kaydırma çubuğu", u"&Sayfa sekmeleri", u"&Gizle", u"&Göster...", u"Ö&zellikler..."}},
    MenuTextRow<6>{23, {u"&Вертикальна смуга прокручування", u"&Горизонтальна смуга прокручування", u"&Ярлики аркушів", u"&Сховати", u"&Показати...", u"&Властивості..."}},
}};

// Toolbars, Formula bar, Status bar, Full screen, Options, Language.
inline constexpr MenuTextBlock<6> kProgramMenuTexts{{
    MenuTextRow<6>{0, {u"&Toolbars", u"&Formula bar", u"&Status bar", u"F&ull screen", u"&Options...", u"&Language"}},
    MenuTextRow<6>{1, {u"&Barras de ferramentas", u"Barra de &fórmulas", u"Barra de &status", u"&Tela inteira", u"&Opções...", u"&Idioma"}},
    MenuTextRow<6>{2, {u"工具栏(&T)", u"编辑栏(&F)", u"状态栏(&S)", u"全屏显示(&U)", u"选项(&O)...", u"语言(&L)"}},
    MenuTextRow<6>{3, {u"工具列(&T)", u"資料編輯列(&F)", u"狀態列(&S)", u"全螢幕(&U)", u"選項(&O)...", u"語言(&L)"}},
    MenuTextRow<6>{4, {u"&Panely nástrojů", u"Řádek &vzorců", u"&Stavový řádek", u"&Celá obrazovka", u"&Možnosti...", u"&Jazyk"}},
    MenuTextRow<6>{5, {u"&Værktøjslinjer", u"&Formellinje", u"&Statuslinje", u"&Fuld skærm", u"&Indstillinger...", u"S&prog"}},
    MenuTextRow<6>{6, {u"&Werkbalken", u"&Formulebalk", u"&Statusbalk", u"&Volledig scherm", u"&Opties...", u"&Taal"}},
    MenuTextRow<6>{8, {u"&Barres d'outils", u"Barre de &formule", u"Barre d'é&tat", u"Plein é&cran", u"&Options...", u"&Langue"}},
    MenuTextRow<6>{9, {u"&Symbolleisten", u"&Bearbeitungsleiste", u"&Statusleiste", u"&Ganzer Bildschirm", u"&Optionen...", u"Sp&rache"}},
    MenuTextRow<6>{11, {u"&Barre degli strumenti", u"Barra della &formula", u"Barra di &stato", u"Schermo &intero", u"&Opzioni...", u"&Lingua"}},
    MenuTextRow<6>{12, {u"ツール バー(&T)", u"数式バー(&F)", u"ステータス バー(&S)", u"全画面表示(&U)", u"オプション(&O)...", u"言語(&L)"}},
    MenuTextRow<6>{14, {u"&Verktøylinjer", u"&Formellinje", u"&Statuslinje", u"&Full skjerm", u"&Alternativer...", u"S&pråk"}},
    MenuTextRow<6>{15, {u"&Paski narzędzi", u"Pasek &formuły", u"Pasek &stanu", u"Pełny &ekran", u"&Opcje...", u"&Język"}},
    MenuTextRow<6>{17, {u"&Панели инструментов", u"Строка &формул", u"Строка &состояния", u"Во весь &экран", u"&Параметры...", u"&Язык"}},
    MenuTextRow<6>{18, {u"&Barras de herramientas", u"Barra de &fórmulas", u"Barra de &estado", u"Pantalla &completa", u"&Opciones...", u"&Idioma"}},
    MenuTextRow<6>{19, {u"&Verktygsfält", u"&Formelfält", u"&Statusfält", u"&Helskärm", u"&Alternativ...", u"&Språk"}},
    MenuTextRow<6>{20, {u"&Araç çubukları", u"&Formül çubuğu", u"&Durum çubuğu", u"&Tam ekran", u"&Seçenekler...", u"&Dil"}},
    MenuTextRow<6>{23, {u"&Панелі інструментів", u"Рядок &формул", u"Рядок &стану", u"&На весь екран", u"&Параметри...", u"&Мова"}},
}};

// Standard, Formatting, Entry.
inline constexpr MenuTextBlock<3> kToolbarsMenuTexts{{
    MenuTextRow<3>{0, {u"&Standard", u"&Formatting", u"&Entry"}},
    MenuTextRow<3>{1, {u"&Padrão", u"&Formatação", u"&Entrada"}},
    MenuTextRow<3>{2, {u"常用(&S)", u"格式(&F)", u"输入(&E)"}},
    MenuTextRow<3>{3, {u"一般(&S)", u"格式(&F)", u"輸入(&E)"}},
    MenuTextRow<3>{4, {u"&Standardní", u"&Formát", u"&Zadávání"}},
    MenuTextRow<3>{5, {u"&Standard", u"&Formatering", u"&Indtastning"}},
    MenuTextRow<3>{6, {u"&Standaard", u"&Opmaak", u"&Invoer"}},
    MenuTextRow<3>{8, {u"&Standard", u"&Mise en forme", u"&Saisie"}},
    MenuTextRow<3>{9, {u"&Standard", u"&Format", u"&Eingabe"}},
    MenuTextRow<3>{11, {u"&Standard", u"&Formattazione", u"&Immissione"}},
    MenuTextRow<3>{12, {u"標準(&S)", u"書式設定(&F)", u"入力(&E)"}},
    MenuTextRow<3>{14, {u"&Standard", u"&Formatering", u"&Inntasting"}},
    MenuTextRow<3>{15, {u"&Standardowy", u"&Formatowanie", u"&Wprowadzanie"}},
    MenuTextRow<3>{17, {u"&Стандартная", u"&Форматирование", u"&Ввод"}},
    MenuTextRow<3>{18, {u"&Estándar", u"&Formato", u"E&ntrada"}},
    MenuTextRow<3>{19, {u"&Standard", u"&Formatering", u"&Inmatning"}},
    MenuTextRow<3>{20, {u"&Standart", u"&Biçimlendirme", u"&Giriş"}},
    MenuTextRow<3>{23, {u"&Стандартна", u"&Форматування", u"&Введення"}},
}};

// Sort, Filter, Form, Validation, Text to Columns, Goal Seek.
inline constexpr MenuTextBlock<6> kDataMenuTexts{{
    MenuTextRow<6>{0, {u"&Sort...", u"&Filter", u"F&orm...", u"&Validation...", u"T&ext to Columns...", u"&Goal Seek..."}},
    MenuTextRow<6>{1, {u"&Classificar...", u"&Filtro", u"F&ormulário...", u"&Validação...", u"&Texto para colunas...", u"&Atingir meta..."}},
    MenuTextRow<6>{2, {u"排序(&S)...", u"筛选(&F)", u"记录单(&O)...", u"有效性(&V)...", u"分列(&E)...", u"单变量求解(&G)..."}},
    MenuTextRow<6>{3, {u"排序(&S)...", u"篩選(&F)", u"表單(&O)...", u"資料驗證(&V)...", u"資料剖析(&E)...", u"目標搜尋(&G)..."}},
    MenuTextRow<6>{4, {u"&Seřadit...", u"&Filtr", u"F&ormulář...", u"&Ověření...", u"&Text do sloupců...", u"&Hledání řešení..."}},
    MenuTextRow<6>{5, {u"&Sortér...", u"&Filter", u"F&ormular...", u"&Validering...", u"&Tekst til kolonner...", u"&Målsøgning..."}},
    MenuTextRow<6>{6, {u"&Sorteren...", u"&Filter", u"F&ormulier...", u"&Valideren...", u"&Tekst naar kolommen...", u"&Doelzoeken..."}},
    MenuTextRow<6>{8, {u"&Trier...", u"&Filtre", u"&Grille...", u"&Validation...", u"&Convertir...", u"Valeur c&ible..."}},
    MenuTextRow<6>{9, {u"&Sortieren...", u"&Filter", u"&Maske...", u"&Gültigkeit...", u"&Text in Spalten...", u"&Zielwertsuche..."}},
    MenuTextRow<6>{11, {u"&Ordina...", u"&Filtro", u"&Modulo...", u"&Convalida...", u"&Testo in colonne...", u"&Ricerca obiettivo..."}},
    MenuTextRow<6>{12, {u"並べ替え(&S)...", u"フィルタ(&F)", u"フォーム(&O)...", u"入力規則(&V)...", u"区切り位置(&E)...", u"ゴール シーク(&G)..."}},
    MenuTextRow<6>{14, {u"&Sorter...", u"&Filter", u"&Skjema...", u"&Validering...", u"&Tekst til kolonner...", u"&Målsøking..."}},
    MenuTextRow<6>{15, {u"&Sortuj...", u"&Filtr", u"F&ormularz...", u"&Sprawdzanie poprawności...", u"&Tekst jako kolumny...", u"Szukaj &wyniku..."}},
    MenuTextRow<6>{17, {u"&Сортировка...", u"&Фильтр", u"Ф&орма...", u"&Проверка...", u"&Текст по столбцам...", u"Подбор &параметра..."}},
    MenuTextRow<6>{18, {u"&Ordenar...", u"&Filtro", u"F&ormulario...", u"&Validación...", u"&Texto en columnas...", u"&Buscar objetivo..."}},
    MenuTextRow<6>{19, {u"&Sortera...", u"&Filter", u"F&ormulär...", u"&Verifiering...", u"&Text till kolumner...", u"&Målsökning..."}},
    MenuTextRow<6>{20, {u"&Sırala...", u"&Filtre", u"&Form...", u"&Doğrulama...", u"&Metni sütunlara dönüştür...", u"&Hedef ara..."}},
    MenuTextRow<6>{23, {u"&Сортування...", u"&Фільтр", u"Ф&орма...", u"&Перевірка...", u"&Текст за стовпцями...", u"Підбір &параметра..."}},
}};

// AutoFilter, Show All, Advanced Filter.
inline constexpr MenuTextBlock<3> kFilterMenuTexts{{
    MenuTextRow<3>{0, {u"Auto&Filter", u"&Show All", u"&Advanced Filter..."}},
    MenuTextRow<3>{1, {u"Auto&Filtro", u"&Mostrar todos", u"Filtro &avançado..."}},
    MenuTextRow<3>{2, {u"自动筛选(&F)", u"全部显示(&S)", u"高级筛选(&A)..."}},
    MenuTextRow<3>{3, {u"自動篩選(&F)", u"全部顯示(&S)", u"進階篩選(&A)..."}},
    MenuTextRow<3>{4, {u"&Automatický filtr", u"Zobrazit &vše", u"&Rozšířený filtr..."}},
    MenuTextRow<3>{5, {u"&Autofilter", u"&Vis alle", u"&Avanceret filter..."}},
    MenuTextRow<3>{6, {u"Auto&Filter", u"&Alles weergeven", u"&Uitgebreid filter..."}},
    MenuTextRow<3>{8, {u"Filtre &automatique", u"Afficher &tout", u"Filtre a&vancé..."}},
    MenuTextRow<3>{9, {u"Auto&Filter", u"&Alle anzeigen", u"&Spezialfilter..."}},
    MenuTextRow<3>{11, {u"&Filtro automatico", u"&Mostra tutto", u"Filtro &avanzato..."}},
    MenuTextRow<3>{12, {u"オートフィルタ(&F)", u"すべて表示(&S)", u"フィルタ オプションの設定(&A)..."}},
    MenuTextRow<3>{14, {u"&Autofilter", u"&Vis alle", u"&Avansert filter..."}},
    MenuTextRow<3>{15, {u"&Autofiltr", u"&Pokaż wszystko", u"Filtr &zaawansowany..."}},
    MenuTextRow<3>{17, {u"&Автофильтр", u"&Показать все", u"&Расширенный фильтр..."}},
    MenuTextRow<3>{18, {u"Auto&filtro", u"&Mostrar todo", u"Filtro a&vanzado..."}},
    MenuTextRow<3>{19, {u"&Autofilter", u"&Visa alla", u"&Avancerat filter..."}},
    MenuTextRow<3>{20, {u"&Otomatik filtre", u"&Tümünü göster", u"&Gelişmiş filtre..."}},
    MenuTextRow<3>{23, {u"&Автофільтр", u"&Показати все", u"&Розширений фільтр..."}},
}};

// None, Average, Count, Count nums, Max, Min, Sum.
inline constexpr MenuTextBlock<7> kStatusFunctionTexts{{
    MenuTextRow<7>{0, {u"None", u"Average", u"Count", u"Count nums", u"Max", u"Min", u"Sum"}},
    MenuTextRow<7>{1, {u"Nenhuma", u"Média", u"Contagem", u"Contar núm.", u"Máx", u"Mín", u"Soma"}},
    MenuTextRow<7>{2, {u"无", u"平均值", u"计数", u"数值计数", u"最大值", u"最小值", u"求和"}},
    MenuTextRow<7>{3, {u"無", u"平均值", u"計數", u"數值計數", u"最大值", u"最小值", u"加總"}},
    MenuTextRow<7>{4, {u"Žádná", u"Průměr", u"Počet", u"Počet čísel", u"Max", u"Min", u"Součet"}},
    MenuTextRow<7>{5, {u"Ingen", u"Middel", u"Antal", u"Antal tal", u"Maks", u"Min", u"Sum"}},
    MenuTextRow<7>{6, {u"Geen", u"Gemiddelde", u"Aantal", u"Aantal getallen", u"Max", u"Min", u"Som"}},
    MenuTextRow<7>{8, {u"Aucune", u"Moyenne", u"Nombre", u"Nb (chiffres)", u"Max", u"Min", u"Somme"}},
    MenuTextRow<7>{9, {u"Keine", u"Mittelwert", u"Anzahl", u"Anzahl Zahlen", u"Max", u"Min", u"Summe"}},
    MenuTextRow<7>{11, {u"Nessuna", u"Media", u"Conteggio", u"Conta numeri", u"Max", u"Min", u"Somma"}},
    MenuTextRow<7>{12, {u"なし", u"平均", u"データの個数", u"数値の個数", u"最大値", u"最小値", u"合計"}},
    MenuTextRow<7>{14, {u"Ingen", u"Gjennomsnitt", u"Antall", u"Antall tall", u"Maks", u"Min", u"Summer"}},
    MenuTextRow<7>{15, {u"Brak", u"Średnia", u"Licznik", u"Licznik liczb", u"Maks", u"Min", u"Suma"}},
    MenuTextRow<7>{17, {u"Нет", u"Среднее", u"Количество", u"Количество чисел", u"Макс", u"Мин", u"Сумма"}},
    MenuTextRow<7>{18, {u"Ninguna", u"Promedio", u"Cuenta", u"Contar números", u"Máx", u"Mín", u"Suma"}},
    MenuTextRow<7>{19, {u"Ingen", u"Medel", u"Antal", u"Antal tal", u"Max", u"Min", u"Summa"}},
    MenuTextRow<7>{20, {u"Yok", u"Ortalama", u"Say", u"Sayıları say", u"En büyük", u"En küçük", u"Toplam"}},
    MenuTextRow<7>{23, {u"Немає", u"Середнє", u"Кількість", u"Кількість чисел", u"Макс", u"Мін", u"Сума"}},
}};

// The Language popup: position p names language LanguageMenuOrder[p], by
// its own name, the same in every interface language.
inline constexpr int LanguageMenuOrder[kMenuLanguages] = {0, 1, 2, 3, 4, 5, 9, 18, 7, 8, 10, 21, 11, 12, 13, 6, 14, 15, 16, 17, 19, 24, 20, 23, 22};
// Indexed by language number, like the rows above, and not by position in the popup, so a position
// has to go through LanguageMenuOrder first. Position 6 holds 9, which leads to "DE Deutsch",
// while LanguageNames[6] itself is "NL Nederlands". The order puts English first and sorts the
// others by the two-letter code at the start of their names. A new language needs its name at the
// end here, so that the existing numbers keep their meaning, and its number inserted into the
// order at the right code.
inline constexpr const char16_t* LanguageNames[kMenuLanguages] = {
    u"EN English",
    u"BP Português do Brasil",
    u"CS 中国简化",
    u"CT 中國傳統",
    u"CZ Česky",
    u"DA Dansk",
    u"NL Nederlands",
    u"FI Suomi",
    u"FR Français",
    u"DE Deutsch",
    u"HU Magyar",
    u"IT Italiano",
    u"JA 日本語",
    u"KO 한국인",
    u"NO Norsk",
    u"PL Polski",
    u"RO Român",
    u"RU Русский",
    u"ES Espanol",
    u"SV Svenska",
    u"TR Türkçe",
    u"ID Indonesia",
    u"VI Tiếng Việt",
    u"UK Українська",
    u"TH ไทย",
};
