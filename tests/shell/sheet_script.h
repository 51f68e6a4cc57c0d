// Scripted answers for the property sheets of the formatting commands:
// actions on the pages' controls, a choice in a picker as its list makes
// it, and a tap on an edge of the border sample.
#pragma once

#include <deque>
#include <string>

#include "platform/dialog.h"
#include "platform/propsheet.h"
#include "platform/testhooks.h"

#include "dialog_run.h"

struct SheetScript : DialogActions<SheetScript> {
    SheetScript& Page(int index) { return Do(kDlgPage, 0, index); }
    // The picker takes the value and tells its page, as its list does.
    SheetScript& Pick(int id, INT_PTR value) {
        return Probe(id, value, [](HWND sheet, void* context) {
            auto* t = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND picker = DialogScriptItem(sheet, t->first);
            if (picker == nullptr) return;
            SendMessageW(picker, 334, WPARAM(t->second), 0);
            SendMessageW(GetParent(picker), WM_COMMAND, MAKEWPARAM(WORD(t->first), 1),
                         reinterpret_cast<LPARAM>(picker));
        });
    }
    // Reads a picker's value (CB_GETCURSEL); Picked(i) gives it afterwards.
    SheetScript& ReadPicker(int id) {
        return Probe(id, 0, [](HWND sheet, void* context) {
            auto* t = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND picker = DialogScriptItem(sheet, t->first);
            t->second = picker != nullptr ? SendMessageW(picker, 327, 0, 0) : -99;
        });
    }
    INT_PTR Picked(size_t action) const {
        return static_cast<const std::pair<int, INT_PTR>*>(script.actions[action].context)->second;
    }
    // A tap on an edge of the border sample (control 642).
    SheetScript& Edge(INT_PTR edge) {
        return Probe(642, edge, [](HWND sheet, void* context) {
            auto* t = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND sample = DialogScriptItem(sheet, t->first);
            if (sample != nullptr) SendMessageW(GetParent(sample), WM_COMMAND, WPARAM(t->first), LPARAM(t->second));
        });
    }
    void Push() { DialogActions::Push(kModalPropertySheet); }
};
