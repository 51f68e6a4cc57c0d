// The built-ins through which a macro talks to the user or the device:
// MsgBox, Beep, DoEvents and Shell.
#include <cmath>

#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "macro/runtime/args.h"
#include "macro/library/builtins.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/screenpaint.h"
#include "model/appoptions.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/timeclock.h"
#include "platform/window.h"

namespace {

// Whole-number arguments are truncated toward zero; Missing gives the
// default.
i32 IntArgument(MacroContext* context, MacroToken handle, i32 fallback, i32* value) {
    if (IsMissingArg(handle)) {
        *value = fallback;
        return 1;
    }
    return MacroArgToInt(context, handle, value);
}

} // namespace

void VbMsgBox(MacroContext* context) {
    static const char16_t* const names[] = {u"Prompt", u"Buttons", u"Title", u"HelpFile", u"Context"};
    MacroToken slots[5];
    if (!FetchMacroArgs(context, 1, 5, names, slots) || context->pendingError != 0) return;
    char16_t* prompt = nullptr;
    char16_t* title = nullptr;
    i32 buttons = 0;
    if (MacroValueToString(context, slots[0], &prompt) && IntArgument(context, slots[1], 0, &buttons) &&
        MacroValueToString(context, slots[2], &title)) {
        const char16_t* caption = title != nullptr ? title : GetApplicationCaption();
        PaintMacroChangesNow();
        const int pressed = MessageBoxW(context->ownerWindow, prompt != nullptr ? prompt : u"", caption, UINT(buttons));
        PushLong(context, MacroTypeLong, MacroTypeLong, pressed);
    }
    FreeBlock(&prompt);
    FreeBlock(&title);
}

void VbBeep(MacroContext* context) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 0, 0, nullptr, slots)) return;
    MessageBeep(MB_OK);
}

void VbDoEvents(MacroContext* context) {
    MacroToken slots[1];
    if (!FetchMacroArgs(context, 0, 0, nullptr, slots)) return;
    // What the macro changed is painted; then only the rest of the time
    // slice goes: no other window message is handled.
    PaintMacroChangesNow();
    Sleep(0);
    PushInteger(context, 0);
}

void VbShell(MacroContext* context) {
    static const char16_t* const names[] = {u"PathName", u"WindowStyle"};
    MacroToken slots[2];
    if (!FetchMacroArgs(context, 1, 2, names, slots) || context->pendingError != 0) return;
    char16_t* path = nullptr;
    i32 style = 2;
    if (!MacroValueToString(context, slots[0], &path) || !IntArgument(context, slots[1], 2, &style)) {
        FreeBlock(&path);
        return;
    }
    int show = SW_SHOWNORMAL;
    if (style == 0)
        show = SW_HIDE;
    else if (style == 4)
        show = SW_SHOWNOACTIVATE;
    // The whole text names the file to open; it reaches no command shell.
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.hwnd = MainWindow;
    request.lpFile = path != nullptr ? path : u"";
    request.nShow = show;
    ShellExecuteExW(&request);
    PushDouble(context, MacroTypeDouble, MacroTypeDouble, double(reinterpret_cast<uintptr_t>(request.hProcess)));
    FreeBlock(&path);
}
