// What the small dialogs' templates share: the styles of their common
// controls and the frame of a dialog the screen's width, centred, in the
// system font.
#pragma once

#include <iterator>

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"

namespace dialog_layout {

constexpr DWORD kFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
constexpr DWORD kLabel = SS_LEFT | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE;
constexpr DWORD kList = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE;

constexpr i16 kWidth = 128, kShortHeight = 85, kTallHeight = 112;

// A dialog kWidth wide and height high holding items (an array), with OK in
// the caption unless exStyle says otherwise.
template <class Items>
constexpr DlgTemplate FullWidthDialog(int id, i16 height, const Items& items, DWORD exStyle = WS_EX_CAPTIONOKBTN) {
    return {id, kFrame, exStyle, 0, 0, kWidth, height, nullptr, u"Tahoma", 8, std::data(items), int(std::size(items))};
}

} // namespace dialog_layout
