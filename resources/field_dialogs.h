// The small dialogs of one labelled field: Row Height (560), Column Width
// (570), Standard Width (580), Sheet Name (670), Go To (710), Zoom (740),
// Protect Sheet (1250) and Unprotect Sheet (1260).  Each has its label at id + 1 and its edit at id + 2, and OK in the
// caption; the two protection dialogs take a password that shows no characters.  Every text is empty here.  Checked at
// build time.
#pragma once

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/restemplate.h"
#include "resources/dialog_layout.h"

constexpr int kRowHeightDialog = 560, kColumnWidthDialog = 570, kStandardWidthDialog = 580, kSheetNameDialog = 670,
              kGoToDialog = 710, kZoomDialog = 740;
constexpr int kProtectSheetDialog = 1250, kUnprotectSheetDialog = 1260;

namespace field_dialogs {

using dialog_layout::kEdit;

template <int Id, DWORD EditStyle> struct Field {
    static constexpr DlgItemTemplate kItems[] = {
        {u"STATIC", Id + 1, dialog_layout::kLabel, 0, 4, 5, 120, 8, nullptr},
        {u"EDIT", Id + 2, EditStyle, 0, 4, 15, 120, 12, nullptr},
    };
    static constexpr DlgTemplate kTemplate = dialog_layout::FullWidthDialog(Id, dialog_layout::kShortHeight, kItems);
    static_assert(DlgTemplateCheck(kTemplate, nullptr, 0) == kTemplateSound);
};

inline constexpr const DlgTemplate* kTemplates[] = {
    &Field<kSheetNameDialog, kEdit>::kTemplate,
    &Field<kGoToDialog, kEdit>::kTemplate,
    &Field<kZoomDialog, kEdit>::kTemplate,
    &Field<kProtectSheetDialog, kEdit | ES_PASSWORD>::kTemplate,
    &Field<kUnprotectSheetDialog, kEdit | ES_PASSWORD>::kTemplate,
    &Field<kColumnWidthDialog, kEdit>::kTemplate,
    &Field<kRowHeightDialog, kEdit>::kTemplate,
    &Field<kStandardWidthDialog, kEdit>::kTemplate,
};

} // namespace field_dialogs
