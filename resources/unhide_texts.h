// The localised texts of the Unhide dialog, stored like the menu texts:
// the caption and the label over the sheets or over the workbooks, and
// the caption and label of the Activate dialog on the same template.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds five texts in each of 25 languages, with the enumerators as the column numbers of each
// row. They are used in pairs of a caption and a label: kUhCaption goes with kUhSheet or
// kUhWorkbook, depending on what is listed, and kUhActivateCaption goes with kUhActivateLabel.
// kUhTextCount has to stay last, because its value, 5, sizes the rows.
enum UnhideText : int { kUhCaption, kUhSheet, kUhWorkbook, kUhActivateCaption, kUhActivateLabel, kUhTextCount };

// The labels are stored whole because they cannot be built from the caption: in row 6 "Zichtbaar
// maken" becomes "Blad zichtbaar maken:", with the noun in front. For the same reason the access
// key can change with what is listed. Row 0 uses U for sheets and for workbooks, while row 9 uses
// B for "Blatt" and M for "Mappe", so no code may count on one fixed letter. The colon belongs to
// the text, with a space before it in row 8. Captions carry no &, as a title bar has no access
// key.
inline constexpr MenuTextBlock<kUhTextCount> kUnhideTexts{{
    MenuTextRow<kUhTextCount>{0, {u"Unhide", u"&Unhide sheet:", u"&Unhide workbook:", u"Activate", u"&Activate:"}},
    MenuTextRow<kUhTextCount>{1, {u"Reexibir", u"&Reexibir planilha:", u"&Reexibir pasta:", u"Ativar", u"&Ativar:"}},
    MenuTextRow<kUhTextCount>{2, {u"取消隐藏", u"取消隐藏工作表(&U):", u"取消隐藏工作簿(&U):", u"激活", u"激活(&A):"}},
    MenuTextRow<kUhTextCount>{3, {u"取消隱藏", u"取消隱藏工作表(&U):", u"取消隱藏活頁簿(&U):", u"啟用", u"啟用(&A):"}},
    MenuTextRow<kUhTextCount>{4, {u"Zobrazit", u"&Zobrazit list:", u"&Zobrazit sešit:", u"Aktivovat", u"&Aktivovat:"}},
    MenuTextRow<kUhTextCount>{5, {u"Vis", u"&Vis ark:", u"&Vis projektmappe:", u"Aktivér", u"&Aktivér:"}},
    MenuTextRow<kUhTextCount>{6, {u"Zichtbaar maken", u"&Blad zichtbaar maken:", u"&Werkmap zichtbaar maken:", u"Activeren", u"&Activeren:"}},
    MenuTextRow<kUhTextCount>{7, {u"Näytä", u"&Näytä taulukko:", u"&Näytä työkirja:", u"Aktivoi", u"&Aktivoi:"}},
    MenuTextRow<kUhTextCount>{8, {u"Afficher", u"&Afficher la feuille :", u"&Afficher le classeur :", u"Activer", u"&Activer :"}},
    MenuTextRow<kUhTextCount>{9, {u"Einblenden", u"&Blatt einblenden:", u"&Mappe einblenden:", u"Aktivieren", u"&Aktivieren:"}},
    MenuTextRow<kUhTextCount>{10, {u"Felfedés", u"&Munkalap felfedése:", u"&Munkafüzet felfedése:", u"Aktiválás", u"&Aktiválás:"}},
    MenuTextRow<kUhTextCount>{11, {u"Scopri", u"&Scopri foglio:", u"&Scopri cartella:", u"Attiva", u"&Attiva:"}},
    MenuTextRow<kUhTextCount>{12, {u"再表示", u"シートの再表示(&U):", u"ブックの再表示(&U):", u"アクティブにする", u"アクティブにする(&A):"}},
    MenuTextRow<kUhTextCount>{13, {u"숨기기 취소", u"시트 숨기기 취소(&U):", u"통합 문서 숨기기 취소(&U):", u"활성화", u"활성화(&A):"}},
    MenuTextRow<kUhTextCount>{14, {u"Vis", u"&Vis ark:", u"&Vis arbeidsbok:", u"Aktiver", u"&Aktiver:"}},
    MenuTextRow<kUhTextCount>{15, {u"Odkryj", u"&Odkryj arkusz:", u"&Odkryj skoroszyt:", u"Uaktywnij", u"&Uaktywnij:"}},
    MenuTextRow<kUhTextCount>{16, {u"Reafișare", u"&Reafișare foaie:", u"&Reafișare registru:", u"Activare", u"&Activare:"}},
    MenuTextRow<kUhTextCount>{17, {u"Показать", u"&Показать лист:", u"&Показать книгу:", u"Активировать", u"&Активировать:"}},
    MenuTextRow<kUhTextCount>{18, {u"Mostrar", u"&Mostrar hoja:", u"&Mostrar libro:", u"Activar", u"&Activar:"}},
    MenuTextRow<kUhTextCount>{19, {u"Ta fram", u"&Ta fram blad:", u"&Ta fram arbetsbok:", u"Aktivera", u"&Aktivera:"}},
    MenuTextRow<kUhTextCount>{20, {u"Göster", u"&Sayfayı göster:", u"&Kitabı göster:", u"Etkinleştir", u"&Etkinleştir:"}},
    MenuTextRow<kUhTextCount>{21, {u"Munculkan", u"&Munculkan lembar:", u"&Munculkan buku kerja:", u"Aktifkan", u"&Aktifkan:"}},
    MenuTextRow<kUhTextCount>{22, {u"Bỏ ẩn", u"&Bỏ ẩn trang tính:", u"&Bỏ ẩn sổ làm việc:", u"Kích hoạt", u"&Kích hoạt:"}},
    MenuTextRow<kUhTextCount>{23, {u"Показати", u"&Показати аркуш:", u"&Показати книгу:", u"Активувати", u"&Активувати:"}},
    MenuTextRow<kUhTextCount>{24, {u"ยกเลิกการซ่อน", u"ยกเลิกซ่อนแผ่นงาน(&U):", u"ยกเลิกซ่อนสมุดงาน(&U):", u"เรียกใช้งาน", u"เรียกใช้งาน(&A):"}},
}};
// clang-format on
