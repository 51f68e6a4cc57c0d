// Scripted answers for the program's dialogs: a list of actions on the
// dialog's controls, pushed as the answer of the next modal dialog, with
// what each action read kept for the test to check afterwards.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/dialog.h"
#include "platform/keyboard.h"
#include "platform/testhooks.h"
#include "platform/window.h"

// The actions every scripted dialog shares. Self is the script type, so
// chained calls keep its own actions in reach.
template <typename Self> struct DialogActions {
    DialogScript script;
    // Values the probing actions read or use; a deque keeps them in place.
    std::deque<std::pair<int, INT_PTR>> probes;

    Self& Do(i32 kind, int id, INT_PTR value = 0, const char16_t* text = u"") {
        DialogAction a{};
        a.kind = kind;
        a.id = id;
        a.value = value;
        a.text = text;
        script.actions.push_back(a);
        return static_cast<Self&>(*this);
    }
    Self& SetText(int id, const char16_t* text) { return Do(kDlgSetText, id, 0, text); }
    Self& Check(int id, INT_PTR state) { return Do(kDlgSetCheck, id, state); }
    Self& Select(int id, INT_PTR index) { return Do(kDlgSelect, id, index); }
    Self& Click(int id) { return Do(kDlgClick, id); }
    Self& Ok() { return Do(kDlgClick, IDOK); }
    Self& Cancel() { return Do(kDlgClick, IDCANCEL); }
    Self& Text(int id) { return Do(kDlgGetText, id); }
    Self& Enabled(int id) { return Do(kDlgGetEnabled, id); }
    Self& Checked(int id) { return Do(kDlgGetCheck, id); }
    Self& Selection(int id) { return Do(kDlgGetSelection, id); }
    // A call on the dialog with a context of the test's own.
    Self& Call(void (*callback)(HWND, void*), void* context = nullptr) {
        Do(kDlgCall, 0);
        script.actions.back().callback = callback;
        script.actions.back().context = context;
        return static_cast<Self&>(*this);
    }
    // A call on the dialog with a probe {first, second} as its context;
    // Value gives the probe's second afterwards.
    Self& Probe(int first, INT_PTR second, void (*callback)(HWND, void*)) {
        probes.push_back({first, second});
        return Call(callback, &probes.back());
    }
    // The index of the action added next, to read its result afterwards.
    size_t Next() const { return script.actions.size(); }
    INT_PTR Value(size_t i) const {
        const DialogAction& a = script.actions[i];
        if (a.kind == kDlgCall)
            for (const std::pair<int, INT_PTR>& p : probes)
                if (&p == a.context) return p.second;
        return a.outValue;
    }
    std::u16string TextOf(size_t i) const { return script.actions[i].outText; }
    std::string NarrowText(size_t i) const {
        const std::u16string& s = script.actions[i].outText;
        return std::string(s.begin(), s.end());
    }
    void Push(i32 kind = kModalDialog) {
        ScriptedAnswer a{};
        a.kind = kind;
        a.actions = &script;
        TestPushAnswerFull(a);
    }
};

// A plain dialog's script.
struct DialogRun : DialogActions<DialogRun> {
    // Whether the control is shown, read into the action's probe.
    DialogRun& Visible(int id) {
        return Probe(id, -1, [](HWND dialog, void* context) {
            auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND c = DialogScriptItem(dialog, p->first);
            p->second = c != nullptr && IsWindowVisible(c) ? 1 : 0;
        });
    }
    // Whether the control has the focus, read into the action's probe.
    DialogRun& Focused(int id) {
        return Probe(id, -1, [](HWND dialog, void* context) {
            auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
            p->second = GetFocus() == DialogScriptItem(dialog, p->first) ? 1 : 0;
        });
    }
    // A scroll-bar message from the scroll bar with the id.
    DialogRun& Scroll(int id, WORD code) {
        return Probe(id, code, [](HWND dialog, void* context) {
            auto* p = static_cast<std::pair<int, INT_PTR>*>(context);
            SendMessageW(dialog, WM_VSCROLL, WPARAM(p->second),
                         reinterpret_cast<LPARAM>(DialogScriptItem(dialog, p->first)));
        });
    }
    // Holds the shift key down, or lets it go, while the dialog runs.
    DialogRun& Shift(bool down) {
        return Probe(down ? 1 : 0, 0, [](HWND, void* context) {
            TestSetKeyState(VK_SHIFT, static_cast<std::pair<int, INT_PTR>*>(context)->first != 0);
        });
    }
};
