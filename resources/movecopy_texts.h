// The localised texts of the Move or Copy dialog, stored like the menu
// texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the wording of the Move or Copy dialog as a compile-time table with one row per language
// and one column per text. The enumerators are the column numbers, so their order and the order of
// the strings inside each row are one contract: kMcBefore is 2, and the third string of row 0 is
// "&Before sheet:". kMcTextCount comes last so that it equals the number of real texts, 5, and it
// sizes both the rows and the block. A new text therefore needs an enumerator ahead of
// kMcTextCount and a string at the same position in every row.
enum MoveCopyText : int { kMcCaption, kMcTitle, kMcBefore, kMcToEnd, kMcCopy, kMcTextCount };

// Rows run from 0 to 24, each starting with its own number, which matches its position; keep both
// in step when adding one. An ampersand marks the next character as the access key: "Î&naintea
// foii:" underlines the n, while the Chinese, Japanese, Korean and Thai rows append a Latin
// letter, as in "(&B)". A static label cannot take focus, so its key moves to the next control
// that can, which in the template is the list. The "(move to end)" column carries no ampersand.
// The template's static controls are 120 by 8 dialog units, one line of text, so a longer
// translation that wraps loses its second line.
inline constexpr MenuTextBlock<kMcTextCount> kMoveCopyTexts{{
    MenuTextRow<kMcTextCount>{0, {u"Move or Copy", u"Move selected sheet", u"&Before sheet:", u"(move to end)", u"&Create a copy"}},
    MenuTextRow<kMcTextCount>{1, {u"Mover ou copiar", u"Mover a planilha selecionada", u"&Antes da planilha:", u"(mover para o final)", u"&Criar uma cópia"}},
    MenuTextRow<kMcTextCount>{2, {u"移动或复制工作表", u"移动选定工作表", u"下列选定工作表之前(&B):", u"(移至最后)", u"建立副本(&C)"}},
    MenuTextRow<kMcTextCount>{3, {u"移動或複製", u"移動選取的工作表", u"選取工作表之前(&B):", u"(移到最後)", u"建立複本(&C)"}},
    MenuTextRow<kMcTextCount>{4, {u"Přesunout nebo kopírovat", u"Přesunout vybraný list", u"&Před list:", u"(přesunout na konec)", u"&Vytvořit kopii"}},
    MenuTextRow<kMcTextCount>{5, {u"Flyt eller kopiér", u"Flyt det markerede ark", u"&Før ark:", u"(flyt til sidst)", u"&Opret en kopi"}},
    MenuTextRow<kMcTextCount>{6, {u"Verplaatsen of kopiëren", u"Geselecteerd blad verplaatsen", u"&Voor blad:", u"(naar einde verplaatsen)", u"&Kopie maken"}},
    MenuTextRow<kMcTextCount>{7, {u"Siirrä tai kopioi", u"Siirrä valittu taulukko", u"&Ennen taulukkoa:", u"(siirrä loppuun)", u"&Luo kopio"}},
    MenuTextRow<kMcTextCount>{8, {u"Déplacer ou copier", u"Déplacer la feuille", u"&Avant la feuille :", u"(en dernier)", u"&Créer une copie"}},
    MenuTextRow<kMcTextCount>{9, {u"Verschieben/kopieren", u"Blatt verschieben", u"&Einfügen vor:", u"(ans Ende stellen)", u"&Kopie erstellen"}},
    MenuTextRow<kMcTextCount>{10, {u"Áthelyezés vagy másolás", u"A kijelölt lap áthelyezése", u"&Melyik lap elé:", u"(áthelyezés a végére)", u"&Legyen másolat"}},
    MenuTextRow<kMcTextCount>{11, {u"Sposta o copia", u"Sposta il foglio selezionato", u"&Prima del foglio:", u"(sposta alla fine)", u"&Crea una copia"}},
    MenuTextRow<kMcTextCount>{12, {u"シートの移動またはコピー", u"選択したシートを移動", u"挿入先(&B):", u"(末尾へ移動)", u"コピーを作成する(&C)"}},
    MenuTextRow<kMcTextCount>{13, {u"이동/복사", u"선택한 시트 이동", u"다음 시트의 앞에(&B):", u"(끝으로 이동)", u"복사본 만들기(&C)"}},
    MenuTextRow<kMcTextCount>{14, {u"Flytt eller kopier", u"Flytt det merkede arket", u"&Foran ark:", u"(flytt til slutten)", u"&Lag en kopi"}},
    MenuTextRow<kMcTextCount>{15, {u"Przenieś lub kopiuj", u"Przenieś zaznaczony arkusz", u"&Przed arkuszem:", u"(przenieś na koniec)", u"&Utwórz kopię"}},
    MenuTextRow<kMcTextCount>{16, {u"Mutare sau copiere", u"Mutare foaie selectată", u"Î&naintea foii:", u"(mutare la sfârșit)", u"&Creare copie"}},
    MenuTextRow<kMcTextCount>{17, {u"Переместить или скопировать", u"Переместить выбранный лист", u"&Перед листом:", u"(переместить в конец)", u"&Создать копию"}},
    MenuTextRow<kMcTextCount>{18, {u"Mover o copiar", u"Mover la hoja seleccionada", u"&Antes de la hoja:", u"(mover al final)", u"&Crear una copia"}},
    MenuTextRow<kMcTextCount>{19, {u"Flytta eller kopiera", u"Flytta markerat blad", u"&Före blad:", u"(flytta till slutet)", u"&Skapa en kopia"}},
    MenuTextRow<kMcTextCount>{20, {u"Taşı veya kopyala", u"Seçili sayfayı taşı", u"Ö&nüne:", u"(sona taşı)", u"&Kopya oluştur"}},
    MenuTextRow<kMcTextCount>{21, {u"Pindahkan atau salin", u"Pindahkan lembar terpilih", u"&Sebelum lembar:", u"(pindah ke akhir)", u"&Buat salinan"}},
    MenuTextRow<kMcTextCount>{22, {u"Di chuyển hoặc sao chép", u"Di chuyển trang đã chọn", u"&Trước trang:", u"(chuyển về cuối)", u"&Tạo bản sao"}},
    MenuTextRow<kMcTextCount>{23, {u"Перемістити або копіювати", u"Перемістити вибраний аркуш", u"&Перед аркушем:", u"(перемістити в кінець)", u"&Створити копію"}},
    MenuTextRow<kMcTextCount>{24, {u"ย้ายหรือคัดลอก", u"ย้ายแผ่นงานที่เลือก", u"ก่อนแผ่นงาน(&B):", u"(ย้ายไปท้ายสุด)", u"สร้างสำเนา(&C)"}},
}};
// clang-format on
