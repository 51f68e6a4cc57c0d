// The status bar's END-mode indicator in each interface language.
#pragma once

#include "resources/menus_texts.h"

// clang-format off
inline constexpr MenuTextBlock<1> kEndModeTexts{{
    MenuTextRow<1>{0, {u"END"}},
    MenuTextRow<1>{1, {u"FIM"}},
    MenuTextRow<1>{2, {u"结束"}},
    MenuTextRow<1>{3, {u"結束"}},
    MenuTextRow<1>{4, {u"KONEC"}},
    MenuTextRow<1>{5, {u"SLUT"}},
    MenuTextRow<1>{6, {u"EINDE"}},
    MenuTextRow<1>{7, {u"LOPPU"}},
    MenuTextRow<1>{8, {u"FIN"}},
    MenuTextRow<1>{9, {u"ENDE"}},
    MenuTextRow<1>{10, {u"VÉGE"}},
    MenuTextRow<1>{11, {u"FINE"}},
    MenuTextRow<1>{12, {u"終了"}},
    MenuTextRow<1>{13, {u"끝"}},
    MenuTextRow<1>{14, {u"SLUTT"}},
    MenuTextRow<1>{15, {u"KONIEC"}},
    MenuTextRow<1>{16, {u"SFÂRȘIT"}},
    MenuTextRow<1>{17, {u"КОНЕЦ"}},
    MenuTextRow<1>{18, {u"FIN"}},
    MenuTextRow<1>{19, {u"SLUT"}},
    MenuTextRow<1>{20, {u"SON"}},
    MenuTextRow<1>{21, {u"AKHIR"}},
    MenuTextRow<1>{22, {u"CUỐI"}},
    MenuTextRow<1>{23, {u"КІНЕЦЬ"}},
    MenuTextRow<1>{24, {u"สิ้นสุด"}},
}};
// clang-format on
