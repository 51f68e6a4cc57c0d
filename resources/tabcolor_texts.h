// The localised texts of the Format Tab Color dialog, stored like the menu
// texts.
// clang-format off
#pragma once

#include "resources/menus_texts.h"

// Holds the caption and the label of the tab colour dialog in 25 languages, with the enumerators
// as the column numbers of each row. The kTc prefix also begins the global ids of the Text to
// Columns pages, so a new name here must differ from those wherever both headers are included.
enum TabColorText : int { kTcCaption, kTcLabel, kTcTextCount };

// The label carries the & of the access key, and Windows passes the focus from a static label to
// the control after it, here the colour picker. The colon is part of the text, since French puts a
// space before it, so code that sets the label must not add one.
inline constexpr MenuTextBlock<kTcTextCount> kTabColorTexts{{
    MenuTextRow<kTcTextCount>{0, {u"Format Tab Color", u"&Tab color:"}},
    MenuTextRow<kTcTextCount>{1, {u"Formatar cor da guia", u"&Cor da guia:"}},
    MenuTextRow<kTcTextCount>{2, {u"设置工作表标签颜色", u"标签颜色(&T):"}},
    MenuTextRow<kTcTextCount>{3, {u"索引標籤色彩", u"索引標籤色彩(&T):"}},
    MenuTextRow<kTcTextCount>{4, {u"Barva karty", u"&Barva karty:"}},
    MenuTextRow<kTcTextCount>{5, {u"Fanefarve", u"&Fanefarve:"}},
    MenuTextRow<kTcTextCount>{6, {u"Tabkleur", u"&Tabkleur:"}},
    MenuTextRow<kTcTextCount>{7, {u"Välilehden väri", u"&Välilehden väri:"}},
    MenuTextRow<kTcTextCount>{8, {u"Couleur d'onglet", u"&Couleur d'onglet :"}},
    MenuTextRow<kTcTextCount>{9, {u"Registerfarbe", u"&Registerfarbe:"}},
    MenuTextRow<kTcTextCount>{10, {u"Lapfül színe", u"&Lapfül színe:"}},
    MenuTextRow<kTcTextCount>{11, {u"Colore scheda", u"&Colore scheda:"}},
    MenuTextRow<kTcTextCount>{12, {u"シート見出しの色", u"見出しの色(&T):"}},
    MenuTextRow<kTcTextCount>{13, {u"탭 색", u"탭 색(&T):"}},
    MenuTextRow<kTcTextCount>{14, {u"Fanefarge", u"&Fanefarge:"}},
    MenuTextRow<kTcTextCount>{15, {u"Kolor karty", u"&Kolor karty:"}},
    MenuTextRow<kTcTextCount>{16, {u"Culoare filă", u"&Culoare filă:"}},
    MenuTextRow<kTcTextCount>{17, {u"Цвет ярлычка", u"&Цвет ярлычка:"}},
    MenuTextRow<kTcTextCount>{18, {u"Color de etiqueta", u"&Color de etiqueta:"}},
    MenuTextRow<kTcTextCount>{19, {u"Flikfärg", u"&Flikfärg:"}},
    MenuTextRow<kTcTextCount>{20, {u"Sekme rengi", u"&Sekme rengi:"}},
    MenuTextRow<kTcTextCount>{21, {u"Warna tab", u"&Warna tab:"}},
    MenuTextRow<kTcTextCount>{22, {u"Màu tab", u"&Màu tab:"}},
    MenuTextRow<kTcTextCount>{23, {u"Колір ярлика", u"&Колір ярлика:"}},
    MenuTextRow<kTcTextCount>{24, {u"สีแท็บ", u"สีแท็บ(&T):"}},
}};
// clang-format on
