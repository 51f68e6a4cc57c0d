// The pages of the Text to Columns wizard: the data type (1320), the
// delimiters or the column breaks (1330) and the column formats (1350),
// each with a preview in the fixed-pitch font, as wide as the format pages.
// Step 2 holds both of its layouts; the page shows one.
// Every text is empty here.  Checked at build time.
#pragma once

#include "resources/format_dialogs.h"

// Lays out the three wizard pages as compile-time templates, each made by Page from an item array.
// The order of an array is the tab order of its page, and a label stands just before the control
// it names, so that its access key leads there. Each page ends in a preview box, and step 2 has
// one for each of its two layouts. Control ids do not repeat across the pages, so an id alone
// tells which page a control belongs to.
constexpr int kTcStep1Page = 1320, kTcStep2Page = 1330, kTcStep3Page = 1350;
constexpr int kTcDataTypeLabel = 1321, kTcDelimitedChoice = 1322, kTcFixedWidthChoice = 1323;
constexpr int kTcStep1PreviewLabel = 1324, kTcStep1Preview = 1325;
// Ids 1331 to 1342 make up the delimiter layout of step 2 and 1343 to 1346 its column break
// layout, so each layout is one unbroken range. Since they run past 1340, step 3 starts at 1350.
constexpr int kTcDelimitersLabel = 1331, kTcTabCheck = 1332, kTcSemicolonCheck = 1333, kTcCommaCheck = 1334;
constexpr int kTcSpaceCheck = 1335, kTcOtherCheck = 1336, kTcOtherChar = 1337, kTcSkipConsecutiveCheck = 1338;
constexpr int kTcQualifierLabel = 1339, kTcQualifierList = 1340, kTcDelimitedPreviewLabel = 1341;
constexpr int kTcDelimitedPreview = 1342, kTcWidthsLabel = 1343, kTcWidthsHint = 1344;
constexpr int kTcFixedPreviewLabel = 1345, kTcFixedPreview = 1346;
constexpr int kTcDataFormatLabel = 1351, kTcGeneralChoice = 1352, kTcTextChoice = 1353, kTcDateChoice = 1354;
constexpr int kTcSkipChoice = 1355, kTcStep3PreviewLabel = 1356, kTcStep3Preview = 1357;

namespace texttocolumns_dialog {

using namespace format_dialogs;
// Read-only: the previews change only by the page's own clicks.
constexpr DWORD kPreview =
    ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY | ES_NOHIDESEL | WS_BORDER | WS_TABSTOP | WS_GROUP | kShown;

// clang-format off
inline constexpr DlgItemTemplate kStep1Items[] = {
    {u"STATIC", kTcDataTypeLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"BUTTON", kTcDelimitedChoice, kRadioFirst, 0, 8, 12, 116, 10, nullptr},
    {u"BUTTON", kTcFixedWidthChoice, kRadio, 0, 8, 23, 116, 10, nullptr},
    {u"STATIC", kTcStep1PreviewLabel, kLabel, 0, 4, 38, 120, 8, nullptr},
    {u"EDIT", kTcStep1Preview, kPreview, 0, 4, 47, 120, 40, nullptr},
};
// The first twelve items are the delimiter layout and the last four the column break layout. Both
// cover the same area, from y = 2 down to 81 + 27 = 108 and 47 + 61 = 108, so they would draw over
// each other if the page showed both. An item added to one layout has to be shown and hidden
// together with the rest of it.
inline constexpr DlgItemTemplate kStep2Items[] = {
    {u"STATIC", kTcDelimitersLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"BUTTON", kTcTabCheck, kCheck, 0, 4, 11, 50, 10, nullptr},
    {u"BUTTON", kTcSemicolonCheck, kCheck, 0, 56, 11, 68, 10, nullptr},
    {u"BUTTON", kTcCommaCheck, kCheck, 0, 4, 22, 50, 10, nullptr},
    {u"BUTTON", kTcSpaceCheck, kCheck, 0, 56, 22, 68, 10, nullptr},
    {u"BUTTON", kTcOtherCheck, kCheck, 0, 4, 33, 50, 10, nullptr},
    {u"EDIT", kTcOtherChar, kEdit, 0, 56, 32, 14, 12, nullptr},
    {u"BUTTON", kTcSkipConsecutiveCheck, kCheck, 0, 4, 45, 120, 10, nullptr},
    {u"STATIC", kTcQualifierLabel, kLabel, 0, 4, 59, 74, 8, nullptr},
    {u"COMBOBOX", kTcQualifierList, kDropList, 0, 80, 57, 44, 60, nullptr},
    {u"STATIC", kTcDelimitedPreviewLabel, kLabel, 0, 4, 72, 120, 8, nullptr},
    {u"EDIT", kTcDelimitedPreview, kPreview, 0, 4, 81, 120, 27, nullptr},
    {u"STATIC", kTcWidthsLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"STATIC", kTcWidthsHint, kLabel, 0, 4, 12, 120, 24, nullptr},
    {u"STATIC", kTcFixedPreviewLabel, kLabel, 0, 4, 38, 120, 8, nullptr},
    {u"EDIT", kTcFixedPreview, kPreview, 0, 4, 47, 120, 61, nullptr},
};
// The four choices form one radio group in two columns, so the arrow keys follow the array:
// General and Text on the first line, then Date and Skip. The preview has WS_GROUP in its style,
// which keeps it out of that group.
inline constexpr DlgItemTemplate kStep3Items[] = {
    {u"STATIC", kTcDataFormatLabel, kLabel, 0, 4, 2, 120, 8, nullptr},
    {u"BUTTON", kTcGeneralChoice, kRadioFirst, 0, 8, 12, 56, 10, nullptr},
    {u"BUTTON", kTcTextChoice, kRadio, 0, 66, 12, 58, 10, nullptr},
    {u"BUTTON", kTcDateChoice, kRadio, 0, 8, 23, 56, 10, nullptr},
    {u"BUTTON", kTcSkipChoice, kRadio, 0, 66, 23, 58, 10, nullptr},
    {u"STATIC", kTcStep3PreviewLabel, kLabel, 0, 4, 38, 120, 8, nullptr},
    {u"EDIT", kTcStep3Preview, kPreview, 0, 4, 47, 120, 40, nullptr},
};
// clang-format on

inline constexpr DlgTemplate kTemplates[] = {
    Page(kTcStep1Page, kStandardWidth, kStep1Items),
    Page(kTcStep2Page, kStandardWidth, kStep2Items),
    Page(kTcStep3Page, kStandardWidth, kStep3Items),
};
// The checks name the array elements one by one, so a further page needs a line of its own. No
// custom classes are passed, as the pages use only STATIC, BUTTON, EDIT and COMBOBOX.
static_assert(DlgTemplateCheck(kTemplates[0], nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kTemplates[1], nullptr, 0) == kTemplateSound);
static_assert(DlgTemplateCheck(kTemplates[2], nullptr, 0) == kTemplateSound);

} // namespace texttocolumns_dialog
