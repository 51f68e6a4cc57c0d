// Application options and interface state.
#include "model/appoptions.h"

#include "model/host.h"

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/booktable.h"
#include "platform/msgbox.h"
#include "platform/window.h"

UiState AppUiState = {};
OptionsWorkRecord OptionsWork = {};

static u32 SetFlag(u32 bit, i32 on) {
    const u32 old = AppUiState.appOptionFlags;
    if (on)
        AppUiState.appOptionFlags |= bit;
    else
        AppUiState.appOptionFlags &= ~bit;
    return old;
}

void SetFullScreenOption(i32 on) { SetFlag(OptionFullScreen, on); }
void ToggleFullScreenOption() { AppUiState.appOptionFlags ^= OptionFullScreen; }
i32 IsFullScreen() { return (AppUiState.appOptionFlags & OptionFullScreen) != 0; }
i32 IsNotFullScreen() { return !IsFullScreen(); }
u32 SetEditDirectlyInCell(i32 on) { return SetFlag(OptionNoEditInCell, !on); }
i32 IsEditDirectlyInCell() { return (AppUiState.appOptionFlags & OptionNoEditInCell) == 0; }
void SetCopyWithoutFinalLineBreak(i32 on) { SetFlag(OptionCopyWithoutFinalBreak, on); }
i32 IsCopyWithoutFinalLineBreak() { return (AppUiState.appOptionFlags & OptionCopyWithoutFinalBreak) != 0; }
u32 SetMoveAfterReturn(i32 on) { return SetFlag(OptionNoMoveAfterReturn, !on); }
i32 IsMoveAfterReturn() { return (AppUiState.appOptionFlags & OptionNoMoveAfterReturn) == 0; }
void SetAutoHyperlink(i32 value) { AppUiState.autoHyperlink = value; }
i32 GetAutoHyperlink() { return AppUiState.autoHyperlink; }
void SetMoveAfterReturnDirection(i32 value) { AppUiState.moveAfterReturnDirection = value; }
i32 GetMoveAfterReturnDirection() { return AppUiState.moveAfterReturnDirection; }

const char16_t* GetApplicationCaption() {
    const char16_t* c = AppUiState.applicationCaption;
    return (c != nullptr && c[0] != 0) ? c : u"Gridmoor";
}

void ClearUiState() {
    UiState& u = AppUiState;
    FreeBlock(&u.statusBar.text);
    TextRunArrayClear(&u.editRuns[0], 1);
    TextRunArrayClear(&u.editRuns[1], 1);
    XlmSheetHookArrayClear(&u.onSheetHooks, 1);
    XlmEventHookArrayClear(&u.onDoubleClickHooks, 1);
    XlmEventHookArrayClear(&u.onEntryHooks, 1);
    FreeBlock(&u.userName);
    FreeBlock(&u.companyName);
    FreeBlock(&u.applicationCaption);
    FreeBlock(&u.text);
    StrArrayFree(&u.recentFiles, 1);
    u = UiState{};
}

void ClearOptionsWorkRecord() {
    FreeBlock(&OptionsWork.text1);
    FreeBlock(&OptionsWork.text2);
    FreeBlock(&OptionsWork.text3);
    OptionsWork = OptionsWorkRecord{};
}

i32 ShowAppMessage(const char16_t* text, u32 flags) { return Host.ShowMessage(text, GetApplicationCaption(), flags); }

char16_t* FormatPatternText(char16_t* out, i32 capacity, const char16_t* pattern, i32 number, const char16_t* text) {
    i32 n = 0;
    auto put = [&](char16_t c) {
        if (n < capacity - 1) out[n++] = c;
    };
    for (const char16_t* p = pattern; *p != 0; ++p) {
        if (p[0] == u'%' && p[1] == u'd') {
            char16_t digits[12];
            i32 k = 0;
            i64 v = number;
            if (v < 0) {
                put(u'-');
                v = -v;
            }
            do {
                digits[k++] = static_cast<char16_t>(u'0' + v % 10);
                v /= 10;
            } while (v != 0);
            while (k > 0) put(digits[--k]);
            ++p;
        } else if (p[0] == u'%' && p[1] == u's') {
            for (const char16_t* t = text; t != nullptr && *t != 0; ++t) put(*t);
            ++p;
        } else {
            put(*p);
        }
    }
    out[n] = 0;
    return out;
}
