// The localised texts of the Unhide dialog, stored like the menu texts:
// the caption and the label over the sheets or over the workbooks.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

enum UnhideText : int { kUhCaption, kUhSheet, kUhWorkbook, kUhTextCount };

inline constexpr MenuTextBlock<kUhTextCount> kUnhideTexts{{
    MenuTextRow<kUhTextCount>{0, {u"Unhide", u"&Unhide sheet:", u"&Unhide workbook:"}},
    MenuTextRow<kUhTextCount>{1, {u"Reexibir", u"&Reexibir planilha:", u"&Reexibir pasta:"}},
    MenuTextRow<kUhTextCount>{2, {u"取消隐藏", u"取消隐藏工作表(&U):", u"取消隐藏工作簿(&U):"}},
    MenuTextRow<kUhTextCount>{3, {u"取消隱藏", u"取消隱藏工作表(&U):", u"取消隱藏活頁簿(&U):"}},
    MenuTextRow<kUhTextCount>{4, {u"Zobrazit", u"&Zobrazit list:", u"&Zobrazit sešit:"}},
    MenuTextRow<kUhTextCount>{5, {u"Vis", u"&Vis ark:", u"&Vis projektmappe:"}},
    MenuTextRow<kUhTextCount>{6, {u"Zichtbaar maken", u"&Blad zichtbaar maken:", u"&Werkmap zichtbaar maken:"}},
    MenuTextRow<kUhTextCount>{7, {u"Näytä", u"&Näytä taulukko:", u"&Näytä työkirja:"}},
    MenuTextRow<kUhTextCount>{8, {u"Afficher", u"&Afficher la feuille :", u"&Afficher le classeur :"}},
    MenuTextRow<kUhTextCount>{9, {u"Einblenden", u"&Blatt einblenden:", u"&Mappe einblenden:"}},
    MenuTextRow<kUhTextCount>{10, {u"Felfedés", u"&Munkalap felfedése:", u"&Munkafüzet felfedése:"}},
    MenuTextRow<kUhTextCount>{11, {u"Scopri", u"&Scopri foglio:", u"&Scopri cartella:"}},
    MenuTextRow<kUhTextCount>{12, {u"再表示", u"シートの再表示(&U):", u"ブックの再表示(&U):"}},
    MenuTextRow<kUhTextCount>{13, {u"숨기기 취소", u"시트 숨기기 취소(&U):", u"통합 문서 숨기기 취소(&U):"}},
    MenuTextRow<kUhTextCount>{14, {u"Vis", u"&Vis ark:", u"&Vis arbeidsbok:"}},
    MenuTextRow<kUhTextCount>{15, {u"Odkryj", u"&Odkryj arkusz:", u"&Odkryj skoroszyt:"}},
    MenuTextRow<kUhTextCount>{16, {u"Reafișare", u"&Reafișare foaie:", u"&Reafișare registru:"}},
    MenuTextRow<kUhTextCount>{17, {u"Показать", u"&Показать лист:", u"&Показать книгу:"}},
    MenuTextRow<kUhTextCount>{18, {u"Mostrar", u"&Mostrar hoja:", u"&Mostrar libro:"}},
    MenuTextRow<kUhTextCount>{19, {u"Ta fram", u"&Ta fram blad:", u"&Ta fram arbetsbok:"}},
    MenuTextRow<kUhTextCount>{20, {u"Göster", u"&Sayfayı göster:", u"&Kitabı göster:"}},
    MenuTextRow<kUhTextCount>{21, {u"Munculkan", u"&Munculkan lembar:", u"&Munculkan buku kerja:"}},
    MenuTextRow<kUhTextCount>{22, {u"Bỏ ẩn", u"&Bỏ ẩn trang tính:", u"&Bỏ ẩn sổ làm việc:"}},
    MenuTextRow<kUhTextCount>{23, {u"Показати", u"&Показати аркуш:", u"&Показати книгу:"}},
    MenuTextRow<kUhTextCount>{24, {u"ยกเลิกการซ่อน", u"ยกเลิกซ่อนแผ่นงาน(&U):", u"ยกเลิกซ่อนสมุดงาน(&U):"}},
}};
// clang-format on
