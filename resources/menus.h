// Menu resource 100: the shape of the main menu (popups, separators and
// command ids).  Every text is the placeholder "X": the texts are written by
// position from the localised tables each time a popup opens, so that the
// interface language can change while the program runs.
#pragma once

#include "platform/menu.h"

// Builds the main menu as a tree of constant arrays, with no code to run at start-up. The tree is
// written from the leaves upwards: an array of items has to exist before Popup() can refer to it,
// and kMenuBar at the end is the root. The arrays hold ids and shape, while their order ties them
// to the text tables: the texts are laid out in the order of the entries with separators left out.
// Moving, adding or removing an entry therefore means changing the matching table in the same way.
// Popups have the id 0 and are known by position alone.
constexpr int kMainMenu = 100;

namespace menu_resource {

// Item, Popup and EmptyPopup all point at this one string; separators have a null text instead.
constexpr char16_t kX[] = u"X";

// The last two fields are the children and their number, so a plain command has none. The id is
// the command number and is independent of the position in the menu.
constexpr MenuTemplateItem Item(UINT id) { return MenuTemplateItem{MF_STRING, id, kX, nullptr, 0}; }
// A separator takes up a menu position but has no text in the tables, so the two counts drift
// apart after it. In kFile, Print is at menu position 8, yet its text is number 7, because one
// separator comes before it.
constexpr MenuTemplateItem Separator() { return MenuTemplateItem{MF_SEPARATOR, 0, nullptr, nullptr, 0}; }
// Taking the array by reference lets the compiler supply the number of children, so it cannot
// disagree with the array.
template <int N> constexpr MenuTemplateItem Popup(const MenuTemplateItem (&children)[N]) {
    // The entry points at the child array and does not copy it, so the children have to be objects
    // that live as long as the program, like the constants at namespace scope below.
    return MenuTemplateItem{MF_POPUP, 0, kX, children, N};
}
// A popup that is rebuilt from scratch whenever it opens.
constexpr MenuTemplateItem EmptyPopup() { return MenuTemplateItem{MF_POPUP, 0, kX, nullptr, 0}; }

// An AutoShapes category: n items with consecutive ids; start-up turns them
// into a grid of owner-drawn images.
template <int N> struct ShapeItems {
    // Public so that the array can be handed to Popup(), as in Popup(kLines.items), which needs a
    // real array to deduce the number of items.
    MenuTemplateItem items[N];
    // The array is cleared first because a constexpr constructor has to initialise its members
    // before the loop may assign to them.
    constexpr explicit ShapeItems(UINT first) : items{} {
        // The last id is first + N - 1: kLines starts at 194 with 6 items and covers 194 to 199.
        for (int i = 0; i < N; ++i) items[i] = Item(first + UINT(i));
    }
};

// The empty popups at positions 2 and 6 are Recent and Window, whose contents depend on the
// running program. They still have texts of their own: 11 entries less 2 separators give the 9
// texts of kFileMenuTexts.
inline constexpr MenuTemplateItem kFile[] = {
    Item(110),    Item(111),   EmptyPopup(), Item(112),   Item(113), Item(114),
    EmptyPopup(), Separator(), Item(117),    Separator(), Item(127),
};
// In the order of kFillMenuTexts: Down is 136, Right 137, Up 138, Left 139, Series 140 and Justify
// 141.
inline constexpr MenuTemplateItem kFill[] = {Item(136), Item(137), Item(138), Item(139), Item(140), Item(141)};
// All, Formats, Contents and Comments, as in kClearMenuTexts.
inline constexpr MenuTemplateItem kClear[] = {Item(143), Item(144), Item(145), Item(146)};
// Five entries but four texts, since the separator sets VBA, 154, apart from Find, Replace and Go
// To.
inline constexpr MenuTemplateItem kEditMore[] = {Item(150), Item(151), Item(152), Separator(), Item(154)};
// Eleven entries besides the separator, but kEditMenuTexts has 13 texts: Delete, 147, has three
// alternative wordings, numbers 7 to 9. From there on the text number is two higher than a plain
// count of the entries, so Delete Sheet, 148, uses text 10.
inline constexpr MenuTemplateItem kEdit[] = {
    Item(130),    Item(131),     Item(132), Item(133), Item(134), Separator(),
    Popup(kFill), Popup(kClear), Item(147), Item(148), Item(149), Popup(kEditMore),
};
// A chart on a sheet of its own, 165, or as an object, 166, in the order of kChartMenuTexts.
inline constexpr MenuTemplateItem kChart[] = {Item(165), Item(166)};
// Define, Paste and Create, as in kNameMenuTexts.
inline constexpr MenuTemplateItem kName[] = {Item(170), Item(171), Item(172)};
// Runs from Label, 177, to Spin control, 185, in the order of kControlMenuTexts.
inline constexpr MenuTemplateItem kControl[] = {Item(177), Item(178), Item(179), Item(180), Item(181),
                                                Item(182), Item(183), Item(184), Item(185)};
// Ids 194 to 199. Each shape category ends one id short of the start of the next, so giving a
// category more items needs new numbers for those after it or a range elsewhere.
inline constexpr ShapeItems<6> kLines{194};
// Ids 201 to 209.
inline constexpr ShapeItems<9> kConnectors{201};
// Ids 211 to 242.
inline constexpr ShapeItems<32> kBasicShapes{211};
// Ids 244 to 271.
inline constexpr ShapeItems<28> kBlockArrows{244};
// Ids 273 to 300.
inline constexpr ShapeItems<28> kFlowchart{273};
// Ids 302 to 317.
inline constexpr ShapeItems<16> kStars{302};
// Ids 319 to 338; the next id, 339, is already the Hyperlink command, so this range has no room to
// grow.
inline constexpr ShapeItems<20> kCallouts{319};
// The order is that of kAutoShapesMenuTexts. The categories have names there, but the shapes
// inside them have no texts in the tables, as they are shown as images.
inline constexpr MenuTemplateItem kAutoShapes[] = {
    Popup(kLines.items),     Popup(kConnectors.items), Popup(kBasicShapes.items), Popup(kBlockArrows.items),
    Popup(kFlowchart.items), Popup(kStars.items),      Popup(kCallouts.items),
};
// Seven entries and six texts: the separator after From File, 187, is not counted in
// kPictureMenuTexts.
inline constexpr MenuTemplateItem kPicture[] = {Item(187), Separator(), Item(188),         Item(189),
                                                Item(190), Item(191),   Popup(kAutoShapes)};
// Control, Picture and Hyperlink; the id 339 follows the last callout shape and not the other ids
// of the Insert menu.
inline constexpr MenuTemplateItem kInsertMore[] = {Popup(kControl), Popup(kPicture), Item(339)};
// Ten entries besides the separator against 12 texts in kInsertMenuTexts, because Cells, 160, has
// two wordings, numbers 0 and 1, and Comment, 173, has two as well, numbers 9 and 10. Rows, 161,
// thus uses text 2 although it is the second entry.
inline constexpr MenuTemplateItem kInsert[] = {
    Item(160),   Item(161), Item(162),    Item(163), Popup(kChart),      Item(167),
    Separator(), Item(168), Popup(kName), Item(173), Popup(kInsertMore),
};
// Height, AutoFit, Hide and Unhide. The ids go straight on into kColumn, so a new row command
// cannot simply take the next number.
inline constexpr MenuTemplateItem kRow[] = {Item(391), Item(392), Item(393), Item(394)};
// The same four commands as for rows, in the same order, followed by Standard Width, 399.
inline constexpr MenuTemplateItem kColumn[] = {Item(395), Item(396), Item(397), Item(398), Item(399)};
// Four fixed percentages from 200% down to 75%, then Fit selection, 410, and Custom, 411.
inline constexpr MenuTemplateItem kZoom[] = {Item(406), Item(407), Item(408), Item(409), Item(410), Item(411)};
// Eleven entries against 13 texts in kSheetMenuTexts: Protect, 412, has three wordings, numbers 7
// to 9, so Formulas, 413, uses text 10. The ids of the Zoom popup, 406 to 411, lie between those
// of its neighbours.
inline constexpr MenuTemplateItem kSheet[] = {
    Item(400),    Item(401), Item(402), Item(403), Item(404), Item(405),
    Popup(kZoom), Item(412), Item(413), Item(414), Item(415),
};
// The three switches for scrollbars and sheet tabs come first, then Hide, Unhide and Properties,
// as in kFormatFileMenuTexts.
inline constexpr MenuTemplateItem kFormatFile[] = {Item(416), Item(417), Item(418), Item(419), Item(420), Item(421)};
// The third toolbar, Entry, has the id 481, far from 422 and 423, so these ids must not be treated
// as a range.
inline constexpr MenuTemplateItem kToolbars[] = {Item(422), Item(423), Item(481)};
// ShapeItems serves here just as a run of consecutive ids, 428 to 452, one for each of the 25
// languages. The offset from 428 is a position in LanguageMenuOrder and not a language number: 434
// is position 6, which stands for language 9, German.
inline constexpr ShapeItems<25> kLanguages{428};
// Toolbars and Language are popups at the two ends; between them are Formula bar, Status bar, Full
// screen and Options, 424 to 427.
inline constexpr MenuTemplateItem kProgram[] = {Popup(kToolbars), Item(424), Item(425),
                                                Item(426),        Item(427), Popup(kLanguages.items)};
// AutoFilter, Show All and Advanced Filter, as in kFilterMenuTexts.
inline constexpr MenuTemplateItem kFilter[] = {Item(464), Item(465), Item(466)};
// The filter commands, 464 to 466, sit between Sort, 463, and Form, 467, just as their popup does.
inline constexpr MenuTemplateItem kData[] = {Item(463), Popup(kFilter), Item(467), Item(468), Item(469), Item(470)};
// Nine entries and two separators against 14 texts in kFormatMenuTexts. The first item, 390, has
// five wordings, numbers 0 to 4, and Freeze Panes, 462, has two, numbers 11 and 12. Row is
// therefore text 5 and Data text 13.
inline constexpr MenuTemplateItem kFormat[] = {
    Item(390), Popup(kRow), Popup(kColumn), Popup(kSheet), Popup(kFormatFile), Popup(kProgram),
    Item(461), Separator(), Item(462),      Separator(),   Popup(kData),
};

// The root of the tree, in the order of kMenuBarTexts: File, Edit, Insert, Format.
inline constexpr MenuTemplateItem kMenuBar[] = {Popup(kFile), Popup(kEdit), Popup(kInsert), Popup(kFormat)};

} // namespace menu_resource
