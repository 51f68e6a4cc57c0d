// The Macros dialog, the macro editor and Macro Options.  The project, its
// modules and their storage are the macro language's; these dialogs add
// the keeping of a module's "Attribute" lines around the edited text.
#include "dialogs/macros.h"

#include <string>
#include <vector>

#include "dialogs/dialogcommon.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "macro/language/records.h"
#include "macro/run.h"
#include "macro/storage/attributes.h"
#include "macro/storage/compile_module.h"
#include "macro/storage/projectops.h"
#include "macro/storage/storage.h"
#include "model/cellvalue.h"
#include "model/lexer_number.h"
#include "model/sheet.h"
#include "model/workbook.h"
#include "platform/wcrt.h"
#include "resources/macros_dialog.h"
#include "resources/macros_texts.h"

namespace {

const char16_t* Text(int i) { return kMacrosTexts.At(CurrentLanguage, i); }

void RegisterTemplates() {
    for (const DlgTemplate& t : macros_dialog::kTemplates) RegisterDialogTemplateOnce(t);
}

VbaProject* Project() {
    const Workbook* b = BookAt(CurrentBook);
    return b != nullptr ? b->macroProject : nullptr;
}

bool StartsWithNoCase(const std::u16string& s, const char16_t* prefix) {
    const size_t n = wcslen(prefix);
    return s.size() >= n && _wcsnicmp(s.c_str(), prefix, n) == 0;
}

std::vector<std::u16string> SplitLines(const char16_t* text) {
    std::vector<std::u16string> lines;
    std::u16string line;
    for (const char16_t* p = text != nullptr ? text : u""; *p != 0; ++p) {
        if (*p == u'\r' || *p == u'\n') {
            if (*p == u'\r' && p[1] == u'\n') ++p;
            lines.push_back(line);
            line.clear();
        } else {
            line += *p;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
    std::u16string out;
    for (const std::u16string& l : lines) out += l + u"\r\n";
    return out;
}

std::u16string ItemText(HWND dialog, int id) {
    char16_t* text = GetDlgItemTextAlloc(dialog, id);
    std::u16string s = text != nullptr ? text : u"";
    FreeBlock(&text);
    return s;
}

std::u16string ListText(HWND dialog, int id, LRESULT at) {
    const LRESULT n = SendDlgItemMessageW(dialog, id, LB_GETTEXTLEN, WPARAM(at), 0);
    if (n < 0) return u"";
    std::u16string s(size_t(n) + 1, u'\0');
    SendDlgItemMessageW(dialog, id, LB_GETTEXT, WPARAM(at), reinterpret_cast<LPARAM>(s.data()));
    s.resize(size_t(n));
    return s;
}

// The name of the Sub a line declares, or empty.
std::u16string DeclaredSub(const std::u16string& line) {
    size_t i = 0;
    auto word = [&](const char16_t* w) {
        while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
        const size_t n = wcslen(w);
        if (line.size() - i > n && _wcsnicmp(line.c_str() + i, w, n) == 0 &&
            (line[i + n] == u' ' || line[i + n] == u'\t')) {
            i += n;
            return true;
        }
        return false;
    };
    while (word(u"Public") || word(u"Private") || word(u"Friend") || word(u"Static")) {
    }
    if (!word(u"Sub")) return u"";
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t')) ++i;
    std::u16string name;
    while (i < line.size() && line[i] != u'(' && line[i] != u' ' && line[i] != u'\t') name += line[i++];
    return name;
}

// ---------------------------------------------------------------- editor

struct EditorState {
    MacroModule* module;
    i32 book;
    i32 modified;
    i32 loading;
};

void ShowLine(HWND dialog) {
    const LRESULT line = SendDlgItemMessageW(dialog, kMeText, EM_LINEFROMCHAR, WPARAM(-1), 0);
    const std::u16string text = std::u16string(Text(kMtLine)) + u": " + NumberToText(double(line + 1), 15);
    SetDlgItemTextW(dialog, kMeLine, text.c_str());
}

// The line number follows the caret: every key and stylus message of the
// edit refreshes it before the edit handles the message.
WNDPROC EditorEditProc = nullptr;
LRESULT CaretLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT r = CallWindowProcW(EditorEditProc, edit, message, wParam, lParam);
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK: ShowLine(GetParent(edit)); break;
        default: break;
    }
    return r;
}

INT_PTR InitEditor(HWND dialog, void* state) {
    auto* s = static_cast<EditorState*>(state);
    SetWindowTextW(dialog, Text(kMtEditorCaption));
    SetDlgItemTextW(dialog, kMeName, s->module->name != nullptr ? s->module->name : u"");
    LoadVbaModuleText(s->module);
    std::vector<std::u16string> shown;
    for (const std::u16string& l : SplitLines(s->module->source))
        if (!StartsWithNoCase(l, u"Attribute ")) shown.push_back(l);
    SendDlgItemMessageW(dialog, kMeText, EM_LIMITTEXT, 0x20000, 0);
    s->loading = 1;
    SetDlgItemTextW(dialog, kMeText, JoinLines(shown).c_str());
    s->loading = 0;
    HWND edit = GetDlgItem(dialog, kMeText);
    if (edit != nullptr) {
        const LONG_PTR old = SetWindowLongPtrW(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(CaretLineProc));
        EditorEditProc = reinterpret_cast<WNDPROC>(old);
    }
    ShowLine(dialog);
    SetFocus(edit);
    return FALSE;
}

// The edited text with the module's attribute lines put back: the header
// lines first, each procedure's lines after its Sub's declaration.
std::u16string WithAttributes(const MacroModule* m, const std::u16string& edited) {
    std::vector<std::u16string> kept;
    for (const std::u16string& l : SplitLines(m->source))
        if (StartsWithNoCase(l, u"Attribute ")) kept.push_back(l);
    if (kept.empty()) {
        const std::u16string name = m->name != nullptr ? m->name : u"";
        kept.push_back(u"Attribute VB_Name = \"" + name + u"\"");
        if (m->moduleType == MacroDocumentModule) {
            const Workbook* b = BookAt(CurrentBook);
            const bool workbook = b != nullptr && b->codeName != nullptr && _wcsicmp(b->codeName, name.c_str()) == 0;
            kept.push_back(u"Attribute VB_Base = \"0{000208" + std::u16string(workbook ? u"19" : u"20") +
                           u"-0000-0000-C000-000000000046}\"");
            for (const char16_t* l : {u"Attribute VB_GlobalNameSpace = False", u"Attribute VB_Creatable = False",
                                      u"Attribute VB_PredeclaredId = True", u"Attribute VB_Exposed = True",
                                      u"Attribute VB_TemplateDerived = False", u"Attribute VB_Customizable = True"})
                kept.push_back(l);
        }
    }
    std::vector<std::u16string> out;
    size_t k = 0;
    while (k < kept.size() && StartsWithNoCase(kept[k], u"Attribute VB_")) out.push_back(kept[k++]);
    for (const std::u16string& line : SplitLines(edited.c_str())) {
        out.push_back(line);
        const std::u16string sub = DeclaredSub(line);
        if (sub.empty()) continue;
        const std::u16string prefix = u"Attribute " + sub + u".";
        for (size_t j = k; j < kept.size(); ++j)
            if (StartsWithNoCase(kept[j], prefix.c_str())) out.push_back(kept[j]);
    }
    return JoinLines(out);
}

i32 OkEditor(HWND dialog, void* state) {
    auto* s = static_cast<EditorState*>(state);
    if (!s->modified) return 1;
    MacroModule* m = s->module;
    const std::u16string text = WithAttributes(m, ItemText(dialog, kMeText));
    char16_t* old = m->source;
    m->source = nullptr;
    if (!SetWideString(&m->source, text.c_str())) {
        m->source = old;
        return 0;
    }
    i32 line = 0;
    const char16_t* error = nullptr;
    if (!CompileMacroModule(s->book, m, &line, &error)) {
        // The box names the fault of the edited text; the module goes back
        // to the text it had, compiled again.
        const i32 faultLine = line;
        const char16_t* fault = error;
        FreeBlock(&m->source);
        m->source = old;
        CompileMacroModule(s->book, m, &line, &error);
        // The compiler counts the lines without the attribute lines, as the
        // editor shows them, from 0.
        ShowMacroErrorBox(dialog, m->name, faultLine + 1, 0, fault);
        return 0;
    }
    FreeBlock(&old);
    SaveVbaModule(m->name);
    return 1;
}

INT_PTR EditorCommand(HWND, void* state, WORD id, WORD code) {
    auto* s = static_cast<EditorState*>(state);
    if (id == kMeText && code == EN_CHANGE && !s->loading) s->modified = 1;
    return FALSE;
}

constexpr DialogHandlers kEditorHandlers{InitEditor, OkEditor, EditorCommand, 0, 1};

INT_PTR MacroEditorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        if (auto* s = DialogStateOf<EditorState>(dialog)) s->modified = 0;
    }
    return DialogProcedure(kEditorHandlers, dialog, message, wParam, lParam);
}

// --------------------------------------------------------- macro options

struct OptionsState {
    std::u16string macro;
};

INT_PTR InitOptions(HWND dialog, void* state) {
    const auto* s = static_cast<const OptionsState*>(state);
    SetWindowTextW(dialog, Text(kMtOptionsCaption));
    SetDlgItemTextW(dialog, kMoName, s->macro.c_str());
    SetDlgItemTextW(dialog, kMoKeyLabel, Text(kMtControlKey));
    SetDlgItemTextW(dialog, kMoDescriptionLabel, Text(kMtDescriptionField));
    const char16_t key[2] = {GetMacroShortcutKey(s->macro.c_str()), 0};
    SetDlgItemTextW(dialog, kMoKey, key);
    const char16_t* description = GetMacroDescription(s->macro.c_str());
    SetDlgItemTextW(dialog, kMoDescription, description != nullptr ? description : u"");
    FocusAndSelectDlgItem(dialog, kMoKey);
    return FALSE;
}

i32 OkOptions(HWND dialog, void* state) {
    const auto* s = static_cast<const OptionsState*>(state);
    const std::u16string key = ItemText(dialog, kMoKey);
    char16_t letter = u' ';
    if (!key.empty()) {
        letter = key[0];
        if (!((letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z'))) {
            ShowDialogMessage(dialog, Text(kMtMsgLetter));
            FocusAndSelectDlgItem(dialog, kMoKey);
            return 0;
        }
    }
    SetShortcutAttribute(s->macro.c_str(), letter);
    SetDescriptionAttribute(s->macro.c_str(), GetDlgItemTextAlloc(dialog, kMoDescription));
    size_t dot = s->macro.find(u'.');
    if (dot == std::u16string::npos) dot = s->macro.find(char16_t(0xFF0E));
    SaveVbaModule(s->macro.substr(0, dot).c_str());
    if (Workbook* b = BookAt(CurrentBook)) b->dirty = 1;
    return 1;
}

constexpr DialogHandlers kOptionsHandlers{InitOptions, OkOptions, nullptr, 0, 1};

INT_PTR MacroOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kOptionsHandlers, dialog, message, wParam, lParam);
}

// --------------------------------------------------------- macros dialog

void FillMacros(HWND dialog) {
    SendDlgItemMessageW(dialog, kMcMacros, LB_RESETCONTENT, 0, 0);
    const VbaProject* p = Project();
    if (p == nullptr) return;
    for (i32 i = 0; i < p->modules.count; ++i) {
        const MacroModule* m = p->modules.data[i];
        for (i32 k = 0; k < m->procedures.count; ++k) {
            const MacroProcedure* proc = m->procedures.data[k];
            if (proc->parameterCount != 0 || proc->scope == MacroScopePrivate || proc->isFunction) continue;
            const std::u16string line = std::u16string(m->name) + u"." + proc->name;
            SendDlgItemMessageW(dialog, kMcMacros, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        }
    }
}

void AddModuleEntry(HWND dialog, const std::u16string& text, i32 data) {
    const LRESULT at = SendDlgItemMessageW(dialog, kMcModules, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0) SendDlgItemMessageW(dialog, kMcModules, LB_SETITEMDATA, WPARAM(at), LPARAM(data));
}

void FillModules(HWND dialog, const char16_t* select) {
    SendDlgItemMessageW(dialog, kMcModules, LB_RESETCONTENT, 0, 0);
    const Workbook* b = BookAt(CurrentBook);
    const VbaProject* p = Project();
    if (b == nullptr) return;
    AddModuleEntry(dialog, b->codeName != nullptr ? b->codeName : u"", 0);
    for (i32 i = 0; i < b->sheets.count; ++i) {
        const Sheet* s = b->sheets.data[i];
        if (s->codeName != nullptr) AddModuleEntry(dialog, std::u16string(s->codeName) + u" (" + s->name + u")", i + 1);
    }
    for (i32 i = 0; p != nullptr && i < p->modules.count; ++i) {
        const MacroModule* m = p->modules.data[i];
        if (m->moduleType != MacroProceduralModule || m->name == nullptr) continue;
        AddModuleEntry(dialog, m->name, 0);
        if (select != nullptr && _wcsicmp(select, m->name) == 0) {
            const LRESULT n = SendDlgItemMessageW(dialog, kMcModules, LB_GETCOUNT, 0, 0);
            SendDlgItemMessageW(dialog, kMcModules, LB_SETCURSEL, WPARAM(n - 1), 0);
        }
    }
}

void UpdateButtons(HWND dialog) {
    const LRESULT macro = SendDlgItemMessageW(dialog, kMcMacros, LB_GETCURSEL, 0, 0);
    EnableDlgItem(dialog, kMcRun, macro >= 0);
    EnableDlgItem(dialog, kMcOptions, macro >= 0);
    const char16_t* description = nullptr;
    if (macro >= 0) description = GetMacroDescription(ListText(dialog, kMcMacros, macro).c_str());
    SetDlgItemTextW(dialog, kMcDescription, description != nullptr ? description : u"");
    const LRESULT module = SendDlgItemMessageW(dialog, kMcModules, LB_GETCURSEL, 0, 0);
    EnableDlgItem(dialog, kMcEdit, module >= 0);
    const LRESULT data =
        module >= 0 ? SendDlgItemMessageW(dialog, kMcModules, LB_GETITEMDATA, WPARAM(module), 0) : LRESULT(-1);
    EnableDlgItem(dialog, kMcDelete, module > 0 && data == 0);
}

void RefillModuleList(HWND dialog, const char16_t* select) {
    FillModules(dialog, select);
    UpdateButtons(dialog);
}

INT_PTR InitMacros(HWND dialog, void*) {
    SetWindowTextW(dialog, Text(kMtCaption));
    static constexpr int kLabels[][2] = {{kMcMacrosLabel, kMtMacros},
                                         {kMcRun, kMtRun},
                                         {kMcClose, kMtClose},
                                         {kMcOptions, kMtOptions},
                                         {kMcDescriptionLabel, kMtDescription},
                                         {kMcModulesLabel, kMtModules},
                                         {kMcNew, kMtNew},
                                         {kMcEdit, kMtEdit},
                                         {kMcDelete, kMtDelete}};
    for (const auto& l : kLabels) SetDlgItemTextW(dialog, l[0], Text(l[1]));
    Workbook* b = BookAt(CurrentBook);
    // A workbook without macro storage gets a new, empty project.
    if (b != nullptr && b->macroStorage.count == 0) CreateVbaProject();
    if (b != nullptr && b->macroProject == nullptr) ReadVbaDirStream(b);
    NameDocumentModules();
    FillMacros(dialog);
    FillModules(dialog, nullptr);
    UpdateButtons(dialog);
    SetFocus(GetDlgItem(dialog, kMcMacros));
    return FALSE;
}

// The module an entry of the module list stands for, made (and remembered
// as made) when the project has none of that name.
MacroModule* ModuleOfEntry(HWND dialog, LRESULT at, bool* made) {
    *made = false;
    Workbook* b = BookAt(CurrentBook);
    VbaProject* p = Project();
    if (b == nullptr || p == nullptr || at < 0) return nullptr;
    const i32 data = i32(SendDlgItemMessageW(dialog, kMcModules, LB_GETITEMDATA, WPARAM(at), 0));
    std::u16string name;
    i32 kind = MacroKindStandardModule, sheet = -1;
    if (at == 0) {
        name = b->codeName != nullptr ? b->codeName : u"";
        kind = MacroKindWorkbookModule;
    } else if (data >= 1 && data <= b->sheets.count) {
        name = b->sheets.data[data - 1]->codeName != nullptr ? b->sheets.data[data - 1]->codeName : u"";
        kind = MacroKindSheetModule;
        sheet = data - 1;
    } else {
        name = ListText(dialog, kMcModules, at);
    }
    if (name.empty()) return nullptr;
    if (MacroModule* m = FindMacroModule(&p->modules, name.c_str())) return m;
    MacroModule* m = NewMacroModule();
    if (m == nullptr || !SetWideString(&m->name, name.c_str()) || !SetWideString(&m->source, u"")) {
        FreeMacroModule(&m);
        return nullptr;
    }
    m->moduleType = kind == MacroKindStandardModule ? MacroProceduralModule : MacroDocumentModule;
    if (!AddMacroModule(m, kind, sheet)) {
        FreeMacroModule(&m);
        return nullptr;
    }
    *made = true;
    return FindMacroModule(&p->modules, name.c_str());
}

void EditModule(HWND dialog) {
    const LRESULT at = SendDlgItemMessageW(dialog, kMcModules, LB_GETCURSEL, 0, 0);
    bool made = false;
    MacroModule* m = ModuleOfEntry(dialog, at, &made);
    if (m == nullptr) return;
    const std::u16string name = m->name;
    EditorState s{m, CurrentBook, 0, 0};
    if (ShowModalDialog(kMacroEditorDialog, MacroEditorDlgProc, reinterpret_cast<LPARAM>(&s), dialog) == IDOK &&
        s.modified) {
        if (Workbook* b = BookAt(CurrentBook)) b->dirty = 1;
        FillMacros(dialog);
        UpdateButtons(dialog);
    } else if (made) {
        DeleteMacroModule(name.c_str());
    }
}

INT_PTR MacrosCommand(HWND dialog, void*, WORD id, WORD code) {
    switch (id) {
        case kMcMacros:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) UpdateButtons(dialog);
            return TRUE;
        case kMcModules:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) UpdateButtons(dialog);
            return TRUE;
        case kMcRun: {
            const LRESULT at = SendDlgItemMessageW(dialog, kMcMacros, LB_GETCURSEL, 0, 0);
            if (at < 0) return TRUE;
            const std::u16string macro = ListText(dialog, kMcMacros, at);
            CellValue initial{};
            SetErrRef(&initial);
            RunMacroByName(dialog, CurrentBook, macro.c_str(), 1, &initial);
            ClearValue(&initial);
            EndDialog(dialog, 1);
            return TRUE;
        }
        case kMcClose: EndDialog(dialog, 0); return TRUE;
        case kMcOptions: {
            const LRESULT at = SendDlgItemMessageW(dialog, kMcMacros, LB_GETCURSEL, 0, 0);
            if (at < 0) return TRUE;
            OptionsState s{ListText(dialog, kMcMacros, at)};
            if (ShowModalDialog(kMacroOptionsDialog, MacroOptionsDlgProc, reinterpret_cast<LPARAM>(&s), dialog) == IDOK)
                UpdateButtons(dialog);
            return TRUE;
        }
        case kMcNew: NewStandardModule(dialog); return TRUE;
        case kMcEdit: EditModule(dialog); return TRUE;
        case kMcDelete: {
            const LRESULT at = SendDlgItemMessageW(dialog, kMcModules, LB_GETCURSEL, 0, 0);
            if (at <= 0 || SendDlgItemMessageW(dialog, kMcModules, LB_GETITEMDATA, WPARAM(at), 0) != 0) return TRUE;
            const std::u16string name = ListText(dialog, kMcModules, at);
            if (DeleteMacroModule(name.c_str())) {
                SendDlgItemMessageW(dialog, kMcModules, LB_DELETESTRING, WPARAM(at), 0);
                if (Workbook* b = BookAt(CurrentBook)) b->dirty = 1;
                FillMacros(dialog);
                UpdateButtons(dialog);
            }
            return TRUE;
        }
        default: return FALSE;
    }
}

i32 OkMacros(HWND, void*) { return 1; }

constexpr DialogHandlers kMacrosHandlers{InitMacros, OkMacros, MacrosCommand, 0, 0};

} // namespace

INT_PTR MacrosDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogProcedure(kMacrosHandlers, dialog, message, wParam, lParam);
}

void RefillMacroModules(HWND dialog, const char16_t* select) { RefillModuleList(dialog, select); }

INT_PTR ShowMacrosDialog(HWND owner) {
    RegisterTemplates();
    return ShowModalDialog(kMacrosDialog, MacrosDlgProc, 0, owner);
}
