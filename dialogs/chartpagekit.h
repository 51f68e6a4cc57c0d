// What the Format Chart pages and the series pages share: their texts, the
// line-weight list, and the conventions by which pickers show and store
// chart colours.
//
// A line colour shows automatic (77 and above) as the picker's Automatic
// and stores Automatic as 77.  A fill picker offers None: none (-1) shows
// as None, automatic (78, or 77 and above on the series pages) as
// Automatic; it stores None as -1 and Automatic as the automatic value.
#pragma once

#include "dialogs/customcontrols.h"
#include "foundation/locale.h"
#include "model/chart.h"
#include "platform/control.h"
#include "platform/propsheet.h"
#include "resources/chart_texts.h"

inline const char16_t* ChartText(int i) { return kChartTexts.At(CurrentLanguage, i); }

inline const NMHDR* ChartNotification(UINT message, LPARAM lParam) {
    return message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
}

template <typename T> T* ChartPageParam(LPARAM lParam) {
    return reinterpret_cast<T*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
}

inline void SetChartTexts(HWND page, const int (*pairs)[2], int n) {
    for (int i = 0; i < n; ++i) SetDlgItemTextW(page, pairs[i][0], ChartText(pairs[i][1]));
}

// The four weights, selected at weight + 1.
inline void FillWeightList(HWND page, int id, i32 weight) {
    for (int t : {kChHairline, kChNarrow, kChMedium, kChWide})
        SendDlgItemMessageW(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ChartText(t)));
    const i32 at = weight < -1 || weight > 2 ? 0 : weight + 1;
    SendDlgItemMessageW(page, id, CB_SETCURSEL, WPARAM(at), 0);
}
inline i32 ReadWeightList(HWND page, int id) {
    const LRESULT at = SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0);
    return at < 0 ? ChartLineHairline : i32(at) - 1;
}

inline i32 PickerValue(HWND page, int id) { return i32(SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0)); }
inline void SetPickerValue(HWND page, int id, i32 value) {
    SendDlgItemMessageW(page, id, CB_SETCURSEL, WPARAM(value), 0);
}

inline void ShowLineColour(HWND page, int id, i32 colour) {
    SetPickerValue(page, id, colour >= ChartAutoColour ? kPickerAutomatic : colour);
}
inline i32 ReadLineColour(HWND page, int id) {
    const i32 v = PickerValue(page, id);
    return v < 0 ? ChartAutoColour : v;
}

// A fill picker: None offered, set before the value.
inline void ShowFillColour(HWND page, int id, i32 colour, i32 automaticFrom) {
    SendDlgItemMessageW(page, id, kPickerSetOptions, kPickerOfferNone, 0);
    i32 shown = colour;
    if (colour == ChartNoColour)
        shown = kPickerNone;
    else if (colour >= automaticFrom)
        shown = kPickerAutomatic;
    SetPickerValue(page, id, shown);
}
inline i32 ReadFillColour(HWND page, int id, i32 automatic) {
    const i32 v = PickerValue(page, id);
    if (v == kPickerNone) return ChartNoColour;
    return v < 0 ? automatic : v;
}

inline void ShowChartLine(HWND page, int styleId, int colourId, int weightId, const ChartLineFormat& line) {
    SetPickerValue(page, styleId, line.style);
    ShowLineColour(page, colourId, line.colour);
    FillWeightList(page, weightId, line.weight);
}
inline void ReadChartLine(HWND page, int styleId, int colourId, int weightId, ChartLineFormat* line) {
    const i32 style = PickerValue(page, styleId);
    if (style >= 0) line->style = style;
    line->colour = ReadLineColour(page, colourId);
    line->weight = ReadWeightList(page, weightId);
}

// The text of a title edit subclassed for formatted titles: the current
// runs follow its text, the font keys format the selected span.
struct ChartTitleSlot {
    char16_t** text;
    i32* font;
    u8** runs;
};
// Subclasses the edit with one of the procedures of texts with format runs
// (0 chart title, 1 X axis title, 2 Y axis title, 3 a drawing object's text).
void SubclassTitleEdit(HWND page, int id, i32 which);
// Starts editing a title: its runs become the current runs, with a run at
// 0 for its first font.
void StartTitleEdit(const ChartTitleSlot& title);
// Stores the edited title from the edit and its runs; the current runs are
// emptied.
void StoreTitleEdit(HWND page, int id, const ChartTitleSlot& title);
// The Font button beside a title: the whole text when nothing is selected.
void TitleFontButton(HWND page, int id);
