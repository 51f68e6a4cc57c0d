// The slots of a workbook's document-property texts (Workbook::properties),
// by name, as the package and OpenDocument readers and writers fill and
// write them.
#pragma once

#include "platform/wintypes.h"

enum DocProperty : i32 {
    PropTitle,
    PropSubject,
    PropAuthor,
    PropKeywords,
    PropComments,
    PropCategory,
    PropManager,
    PropCompany,
    PropCount
};
