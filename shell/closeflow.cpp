// The close flow.  The BeforeClose event goes through the event sink, where
// the flow's tests put a recorder (the program's sink is the macro language
// itself).
#include "shell/closeflow.h"

#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/eventsink.h"
#include "macro/xlmrunner.h"
#include "platform/msgbox.h"
#include "shell/saveflow.h"

i32 ShowSaveChangesQuestion(const Workbook* book) {
    char16_t text[400];
    FormatPatternText(text, 400, u"Do you want to save the changes you made to '%s'?", 0, PathFileName(book->fileName));
    return ShowAppMessage(text, MB_YESNOCANCEL | MB_ICONQUESTION);
}

i32 AskSaveChanges(i32 index) {
    for (;;) {
        const Workbook* b = BookAt(index);
        if (b == nullptr) return 0;
        const i32 answer = ShowSaveChangesQuestion(b);
        if (answer == IDNO) return 0;
        if (answer != IDYES) return 1;
        if (SaveWorkbook(index)) return 0;
    }
}

i32 CloseWorkbook(i32 index, i32 mode) {
    Workbook* b = BookAt(index);
    if (b == nullptr) return 1;
    if (MacroEvents.FireWorkbookBeforeClose(b)) return 1;
    RunOnSheetMacros(0);
    if (b->dirty) {
        if (mode == CloseAsk) {
            if (AskSaveChanges(index)) return 1;
        } else if (mode == CloseSave) {
            SaveWorkbookChecked(index, b->fileName, b->fileType, 1, 1, 0);
        }
    }
    FireWorkbookActivation(0);
    RemoveClosedWorkbook(index);
    ResetViewAfterBookSwitch();
    FireWorkbookActivation(1);
    return 0;
}

i32 CloseCurrentWorkbook(i32 mode) { return CloseWorkbook(CurrentBook, mode); }
