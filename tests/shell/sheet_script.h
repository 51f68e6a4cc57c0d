// Scripted answers for the property sheets of the formatting commands:
// actions on the pages' controls, a choice in a picker as its list makes
// it, and a tap on an edge of the border sample.
#pragma once

#include <deque>
#include <string>

#include "platform/dialog.h"
#include "platform/propsheet.h"
#include "platform/testhooks.h"

struct SheetScript {
    DialogScript script;
    // Values the picker and edge actions read; a deque keeps them in place.
    std::deque<std::pair<int, INT_PTR>> targets;

    SheetScript& Do(i32 kind, int id, INT_PTR value = 0, const char16_t* text = u"") {
        DialogAction a{};
        a.kind = kind;
        a.id = id;
        a.value = value;
        a.text = text;
        script.actions.push_back(a);
        return *this;
    }
    SheetScript& Page(int index) { return Do(kDlgPage, 0, index); }
    SheetScript& SetText(int id, const char16_t* text) { return Do(kDlgSetText, id, 0, text); }
    SheetScript& Check(int id, INT_PTR state) { return Do(kDlgSetCheck, id, state); }
    SheetScript& Select(int id, INT_PTR index) { return Do(kDlgSelect, id, index); }
    SheetScript& Ok() { return Do(kDlgClick, IDOK); }
    SheetScript& Click(int id) { return Do(kDlgClick, id); }
    SheetScript& Cancel() { return Do(kDlgClick, IDCANCEL); }
    // The index of the action added next, to read its result afterwards.
    size_t Next() const { return script.actions.size(); }
    // The picker takes the value and tells its page, as its list does.
    SheetScript& Pick(int id, INT_PTR value) {
        targets.push_back({id, value});
        DialogAction a{};
        a.kind = kDlgCall;
        a.context = &targets.back();
        a.callback = [](HWND sheet, void* context) {
            auto* t = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND picker = DialogScriptItem(sheet, t->first);
            if (picker == nullptr) return;
            SendMessageW(picker, 334, WPARAM(t->second), 0);
            SendMessageW(GetParent(picker), WM_COMMAND, MAKEWPARAM(WORD(t->first), 1),
                         reinterpret_cast<LPARAM>(picker));
        };
        script.actions.push_back(a);
        return *this;
    }
    // Reads a picker's value (CB_GETCURSEL); Picked(i) gives it afterwards.
    SheetScript& ReadPicker(int id) {
        targets.push_back({id, 0});
        DialogAction a{};
        a.kind = kDlgCall;
        a.context = &targets.back();
        a.callback = [](HWND sheet, void* context) {
            auto* t = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND picker = DialogScriptItem(sheet, t->first);
            t->second = picker != nullptr ? SendMessageW(picker, 327, 0, 0) : -99;
        };
        script.actions.push_back(a);
        return *this;
    }
    INT_PTR Picked(size_t action) const {
        return static_cast<const std::pair<int, INT_PTR>*>(script.actions[action].context)->second;
    }
    // A tap on an edge of the border sample (control 642).
    SheetScript& Edge(INT_PTR edge) {
        targets.push_back({642, edge});
        DialogAction a{};
        a.kind = kDlgCall;
        a.context = &targets.back();
        a.callback = [](HWND sheet, void* context) {
            auto* t = static_cast<std::pair<int, INT_PTR>*>(context);
            HWND sample = DialogScriptItem(sheet, t->first);
            if (sample != nullptr) SendMessageW(GetParent(sample), WM_COMMAND, WPARAM(t->first), LPARAM(t->second));
        };
        script.actions.push_back(a);
        return *this;
    }
    void Push() {
        ScriptedAnswer a{};
        a.kind = kModalPropertySheet;
        a.actions = &script;
        TestPushAnswerFull(a);
    }
    INT_PTR Value(size_t i) const { return script.actions[i].outValue; }
    std::u16string TextOf(size_t i) const { return script.actions[i].outText; }
};
