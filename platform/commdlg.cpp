// The file and print dialogs; the rules are stated in commdlg.h.  The
// interactive forms are dialogs of the layer's own, built from templates in
// memory.
#include "platform/commdlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/folder.h"
#include "platform/locale.h"
#include "platform/print.h"
#include "platform/testhooks.h"
#include "platform/uitext.h"
#include "platform/utf8.h"

namespace {

// Runs the open, save and print dialogs, either on screen or from a scripted answer, and writes
// the outcome into the caller's record. Both file dialogs go through RunFileDialog, whose dialog
// procedure works on a state record and whose result, scripted or typed, must pass Deliver.
// PrintDlgW gathers a range and an output path in the same two ways, then creates the printer
// context. lastError and lastFolder outlive a call: the first is cleared at the start of each
// dialog, the second changes only when a file is delivered.
DWORD lastError = 0;
// The folder of the last file chosen in this run.
std::u16string lastFolder;

constexpr int kIdFolder = 1088;
constexpr int kIdList = 1120;
constexpr int kIdName = 1152;
constexpr int kIdType = 1136;
// The three range buttons hold the consecutive ids 1056 to 1058, because CheckRadioButton clears
// everything from kIdAll to kIdSheet. kIdPages stays outside that run.
constexpr int kIdAll = 1056;
constexpr int kIdSelection = 1057;
constexpr int kIdPages = 1060;
constexpr int kIdSheet = 1058;

using Filters = std::vector<std::pair<std::u16string, std::u16string>>;

// Turns the caller's filter list into description and pattern pairs: "Text\0*.txt\0\0" gives one
// pair. A null list gives none.
Filters ParseFilters(LPCWSTR filter) {
    Filters out;
    if (filter == nullptr) return out;
    // Pairs of NUL-terminated texts up to an empty one; a bounded walk, as
    // the program's lists are at most 256 units.
    const char16_t* p = filter;
    for (int guard = 0; *p != 0 && guard < 64; guard++) {
        std::u16string desc = p;
        p += desc.size() + 1;
        std::u16string pattern = p;
        p += pattern.size() + 1;
        out.push_back({desc, pattern});
        // An empty pattern means p has already stepped over the closing NUL, so another turn of
        // the loop would read beyond the list. The pair is kept, and its empty pattern matches
        // every name.
        if (pattern.empty()) break;
    }
    return out;
}

// Folds ASCII letters only; other characters compare exactly.
char16_t Fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// Matches recursively, ignoring ASCII case. A star either stands for nothing, and the pattern
// moves on, or swallows one character and stays. So "*.xl?" accepts "Book.XLS", but not "Book.xl",
// since a question mark needs a character.
bool Wild(const char16_t* p, const char16_t* s) {
    if (*p == 0) return *s == 0;
    if (*p == u'*') return Wild(p + 1, s) || (*s != 0 && Wild(p, s + 1));
    if (*s == 0) return false;
    if (*p == u'?' || Fold(*p) == Fold(*s)) return Wild(p + 1, s + 1);
    return false;
}

// Tries each pattern of a list parted by semicolons, such as "*.txt;*.csv", until one fits.
bool Matches(const std::u16string& patterns, const std::u16string& name) {
    if (patterns.empty()) return true;
    size_t from = 0;
    while (from <= patterns.size()) {
        size_t end = patterns.find(u';', from);
        if (end == std::u16string::npos) end = patterns.size();
        std::u16string one = patterns.substr(from, end - from);
        // "*.*" is taken as every name, which Wild alone would not do: it would ask for a dot and
        // drop a name like "README".
        if (one == u"*.*" || Wild(one.c_str(), name.c_str())) return true;
        from = end + 1;
    }
    return false;
}

// "\Docs\a.txt" gives "\Docs". A path directly under the root, or one with no backslash, gives
// "\", so the result is never empty.
std::u16string FolderOf(const std::u16string& path) {
    size_t cut = path.rfind(u'\\');
    if (cut == std::u16string::npos) return u"\\";
    return cut == 0 ? u"\\" : path.substr(0, cut);
}

// A name that starts with a backslash is already a full path and replaces the folder. Otherwise
// one separator is put between the two, and none is added after the root: "\" and "a" give "\a".
std::u16string Join(const std::u16string& folder, const std::u16string& name) {
    if (!name.empty() && name[0] == u'\\') return name;
    return folder.empty() || folder.back() == u'\\' ? folder + name : folder + u"\\" + name;
}

bool IsFolder(const std::u16string& path) {
    DWORD a = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all its bits set, the directory bit among them, so it must be
    // ruled out first or a missing path would pass for a folder.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// Resolves what a user types to a device path. A leading slash marks a host path, "~/" one under
// HOME, and the rest is taken relative to the folder with slashes turned round: "sub/a.txt" in
// "\Docs" becomes "\Docs\sub\a.txt".
std::u16string FileDialogTypedPath(const std::u16string& folder, const std::u16string& typed) {
    if (!typed.empty() && typed[0] == u'/') return HostPathToDevice(Utf16ToUtf8(typed.c_str(), typed.size()));
    if (typed.size() >= 2 && typed[0] == u'~' && typed[1] == u'/') {
        const char* home = getenv("HOME");
        // Only the tilde is dropped, so its slash joins the parts: with HOME "/home/me", "~/a.txt"
        // becomes "/home/me/a.txt". Without an absolute HOME the text falls through and "~" counts
        // as an ordinary folder name.
        if (home != nullptr && home[0] == '/')
            return HostPathToDevice(std::string(home) + Utf16ToUtf8(typed.c_str() + 1, typed.size() - 1));
    }
    std::u16string name = typed;
    std::replace(name.begin(), name.end(), u'/', u'\\');
    return Join(folder, name);
}

// Falls back to the root when the account has no documents folder, so callers can join a name to
// the result at once.
std::u16string DocumentsFolder() {
    LPITEMIDLIST list = nullptr;
    char16_t folder[MAX_PATH] = u"";
    if (SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &list) == 0 && list != nullptr) {
        SHGetPathFromIDList(list, folder);
        ILFree(list);
    }
    return folder[0] != 0 ? folder : u"\\";
}

namespace {

// Checks the path against the flags and hands it to the caller's record.
BOOL Deliver(OPENFILENAMEW* ofn, std::u16string path, DWORD filterIndex) {
    size_t slash = path.rfind(u'\\');
    size_t nameAt = slash == std::u16string::npos ? 0 : slash + 1;
    // The dot is looked for from the name onwards, so one in a folder does not count: "\a.b\Book"
    // still receives the default extension. The extension goes on the end, so nameAt stays valid,
    // and it must go on before the existence and size checks, which judge the final path.
    if (ofn->lpstrDefExt != nullptr && *ofn->lpstrDefExt != 0 && path.find(u'.', nameAt) == std::u16string::npos)
        path += std::u16string(u".") + ofn->lpstrDefExt;
    if (nameAt >= path.size()) {
        lastError = FNERR_INVALIDFILENAME;
        return FALSE;
    }
    if ((ofn->Flags & OFN_FILEMUSTEXIST) && GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return FALSE;
    if ((ofn->Flags & OFN_PATHMUSTEXIST) && !IsFolder(FolderOf(path))) return FALSE;
    // The terminator counts too: an nMaxFile of 10 takes a path of at most 9 units.
    if (ofn->lpstrFile == nullptr || path.size() + 1 > ofn->nMaxFile) {
        lastError = FNERR_BUFFERTOOSMALL;
        if (ofn->lpstrFile != nullptr && ofn->nMaxFile >= 2) {
            // The customary report of the size needed.
            ofn->lpstrFile[0] = char16_t(path.size() + 1);
            ofn->lpstrFile[1] = 0;
        }
        return FALSE;
    }
    std::copy(path.begin(), path.end(), ofn->lpstrFile);
    ofn->lpstrFile[path.size()] = 0;
    // Reached only when the path has been accepted, so a refused or cancelled dialog leaves the
    // next starting folder alone.
    lastFolder = FolderOf(path);
    ofn->nFileOffset = WORD(nameAt);
    size_t dot = path.rfind(u'.');
    // For "\Docs\Book.xls" the name starts at 6, the dot is at 10 and the extension offset is 11.
    // The offset is 0 when the name has no dot or begins with its only one.
    ofn->nFileExtension = WORD(dot != std::u16string::npos && dot > nameAt ? dot + 1 : 0);
    if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0) {
        std::u16string name = path.substr(nameAt);
        // A title too long for its buffer is cut short, not refused, and still ends in a NUL.
        size_t n = std::min<size_t>(name.size(), ofn->nMaxFileTitle - 1);
        std::copy(name.begin(), name.begin() + intptr_t(n), ofn->lpstrFileTitle);
        ofn->lpstrFileTitle[n] = 0;
    }
    // Zero means that no filter was picked, and the caller's own index then stands.
    if (filterIndex != 0) ofn->nFilterIndex = filterIndex;
    return TRUE;
}

// ---------------------------------------------------------------------------
// The interactive file dialog.

struct FileDialogState {
    // Borrowed from the caller. The whole state sits on RunFileDialog's stack, which outlasts the
    // dialog because the dialog is modal.
    OPENFILENAMEW* ofn;
    bool save;
    Filters filters;
    std::u16string folder;
    // Set only when OK accepts a path; it stays empty after a cancel.
    std::u16string chosen;
    // Counts from 1, as nFilterIndex does, whereas the filters vector and the combo box count from
    // 0.
    DWORD filterIndex;
};

// Rebuilds the list from s->folder and the current filter, so whoever changes either must call it
// again.
void FillList(HWND dlg, FileDialogState* s) {
    SetDlgItemTextW(dlg, kIdFolder, s->folder.c_str());
    SendDlgItemMessageW(dlg, kIdList, LB_RESETCONTENT, 0, 0);
    std::vector<std::u16string> folders, files;
    WIN32_FIND_DATAW data{};
    HANDLE find = FindFirstFileW(Join(s->folder, u"*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        size_t type = s->filterIndex > 0 ? s->filterIndex - 1 : 0;
        // An index beyond the filters, or an empty filter list, gives an empty pattern, which
        // shows every file.
        std::u16string pattern = type < s->filters.size() ? s->filters[type].second : u"";
        do {
            std::u16string name = data.cFileName;
            // In this loop continue jumps to the FindNextFileW condition, so the search still
            // moves on.
            if (name == u"." || name == u"..") continue;
            // Folders skip the filter, or "*.txt" would leave no way into them. The square
            // brackets are how the dialog procedure later tells them from files.
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                folders.push_back(u"[" + name + u"]");
            else if (Matches(pattern, name))
                files.push_back(name);
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    // Put in after sorting so that the way up stays at the top; the root has no parent and gets
    // none.
    if (s->folder != u"\\") folders.insert(folders.begin(), u"[..]");
    for (auto* list : {&folders, &files})
        for (const std::u16string& n : *list)
            SendDlgItemMessageW(dlg, kIdList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.c_str()));
}

// Expects an entry in brackets longer than two units, as its caller has checked: "[Docs]" becomes
// "Docs", and "[..]" climbs one level through FolderOf.
void Enter(HWND dlg, FileDialogState* s, const std::u16string& entry) {
    std::u16string name = entry.substr(1, entry.size() - 2);
    s->folder = name == u".." ? FolderOf(s->folder) : Join(s->folder, name);
    FillList(dlg, s);
}

// WM_INITDIALOG stores the state pointer in DWL_USER, and later messages read it back from there.
// Commands arriving before that find null and are left alone.
INT_PTR FileDialogProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = reinterpret_cast<FileDialogState*>(GetWindowLongW(dlg, DWL_USER));
    if (message == WM_INITDIALOG) {
        s = reinterpret_cast<FileDialogState*>(lParam);
        SetWindowLongW(dlg, DWL_USER, lParam);
        for (auto& f : s->filters)
            SendDlgItemMessageW(dlg, kIdType, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.first.c_str()));
        SendDlgItemMessageW(dlg, kIdType, CB_SETCURSEL, s->filterIndex > 0 ? s->filterIndex - 1 : 0, 0);
        if (s->ofn->lpstrFile != nullptr && s->ofn->lpstrFile[0] != 0) {
            std::u16string initial = s->ofn->lpstrFile;
            // When there is no backslash, rfind gives npos and adding 1 wraps to 0, so a bare name
            // is kept whole.
            SetDlgItemTextW(dlg, kIdName, initial.substr(initial.rfind(u'\\') + 1).c_str());
        }
        FillList(dlg, s);
        // A name can be typed at once: the name field gets the keyboard,
        // its text selected so that typing replaces it, once the dialog
        // has given the focus to its first control.
        if (HWND name = GetDlgItem(dlg, kIdName))
            PostMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
        return TRUE;
    }
    if (s == nullptr || message != WM_COMMAND) return FALSE;
    int id = LOWORD(wParam), code = HIWORD(wParam);
    char16_t buf[MAX_PATH];
    if (id == kIdList && (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
        int i = int(SendDlgItemMessageW(dlg, kIdList, LB_GETCURSEL, 0, 0));
        // The list box answers a negative index when nothing is selected, and there is then no
        // text to fetch.
        if (i < 0) return TRUE;
        SendDlgItemMessageW(dlg, kIdList, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(buf));
        std::u16string entry = buf;
        bool folder = entry.size() > 2 && entry.front() == u'[' && entry.back() == u']';
        // A single click on a folder does nothing; only a double click enters it. The name field
        // therefore keeps its text while the user looks around.
        if (folder && code == LBN_DBLCLK)
            Enter(dlg, s, entry);
        else if (!folder) {
            SetDlgItemTextW(dlg, kIdName, entry.c_str());
            // Runs the OK branch below instead of repeating its checks. The name field must be
            // filled first, because that branch reads the path from there.
            if (code == LBN_DBLCLK) SendMessageW(dlg, WM_COMMAND, IDOK, 0);
        }
        return TRUE;
    }
    if (id == kIdType && code == CBN_SELCHANGE) {
        s->filterIndex = DWORD(SendDlgItemMessageW(dlg, kIdType, CB_GETCURSEL, 0, 0) + 1);
        FillList(dlg, s);
        return TRUE;
    }
    if (id == IDOK) {
        GetDlgItemTextW(dlg, kIdName, buf, MAX_PATH);
        std::u16string name = buf;
        if (name.empty()) return TRUE;
        std::u16string path = FileDialogTypedPath(s->folder, name);
        // Typing a folder and pressing OK opens it in the list and keeps the dialog up; the field
        // is emptied for the file name to follow.
        if (IsFolder(path)) {
            s->folder = path;
            SetDlgItemTextW(dlg, kIdName, u"");
            FillList(dlg, s);
            return TRUE;
        }
        // Deliver makes this test as well, but only after the dialog has closed. Making it here
        // lets the user correct the name.
        if (!s->save && (s->ofn->Flags & OFN_FILEMUSTEXIST) &&
            GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            MessageBoxW(dlg, PlatformText(u"The file does not exist."), s->ofn->lpstrTitle, MB_OK | MB_ICONEXCLAMATION);
            return TRUE;
        }
        s->chosen = path;
        EndDialog(dlg, IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

} // namespace

// Collects candidates in order of preference and returns the first that exists: the folder of the
// caller's file, the initial directory, the last folder used, documents, home. A folder deleted
// since it was recorded is simply passed over.
std::u16string FileDialogStartFolder(const OPENFILENAMEW* ofn) {
    std::vector<std::u16string> choices;
    // Only a full path names a folder; a bare suggested name such as "Book.xls" has none to offer.
    if (ofn->lpstrFile != nullptr && ofn->lpstrFile[0] == u'\\') choices.push_back(FolderOf(ofn->lpstrFile));
    if (ofn->lpstrInitialDir != nullptr && *ofn->lpstrInitialDir) choices.push_back(ofn->lpstrInitialDir);
    if (!lastFolder.empty()) choices.push_back(lastFolder);
    // The documents folder when there is one, else the home folder: the
    // root only when the account has neither.
    LPITEMIDLIST list = nullptr;
    char16_t documents[MAX_PATH] = u"";
    if (SHGetSpecialFolderLocation(nullptr, CSIDL_PERSONAL, &list) == 0 && list != nullptr) {
        SHGetPathFromIDList(list, documents);
        ILFree(list);
    }
    if (documents[0] != 0) choices.push_back(documents);
    const char* home = getenv("HOME");
    if (home != nullptr && home[0] == '/') choices.push_back(HostPathToDevice(home));
    for (const std::u16string& f : choices)
        if (!f.empty() && IsFolder(f)) return f;
    return u"\\";
}

namespace {

BOOL RunFileDialog(OPENFILENAMEW* ofn, bool save) {
    // Cleared first, so that after a cancel CommDlgExtendedError returns 0 and not the code of an
    // earlier call.
    lastError = 0;
    if (ofn == nullptr) return FALSE;
    i32 kind = save ? kModalSaveFile : kModalOpenFile;
    // This untranslated title is what scripted answers and the log go by; only the visible caption
    // is translated.
    const char16_t* title = ofn->lpstrTitle != nullptr ? ofn->lpstrTitle : (save ? u"Save As" : u"Open");
    ScriptedAnswer answer;
    bool scripted = TestTakeAnswer(kind, title, &answer) != 0;
    // When answers are required no dialog opens, even if none was scripted for this title.
    if (scripted || TestAnswersRequired()) {
        BOOL ok = FALSE;
        if (answer.result != 0) {
            const std::u16string& text = answer.text;
            const bool host = !text.empty() && text[0] == u'/';
            // A scripted host path is converted, while other text goes to Deliver as it is, not
            // joined to any folder. A negative index becomes 0, which leaves nFilterIndex as it
            // was.
            ok = Deliver(ofn, host ? FileDialogTypedPath(u"\\", text) : text, DWORD(std::max(0, answer.index)));
        }
        TestLog(kind, ofn->hwndOwner, answer.text.c_str(), title, ofn->Flags, ok, scripted);
        return ok;
    }
    FileDialogState s{};
    s.ofn = ofn;
    s.save = save;
    s.filters = ParseFilters(ofn->lpstrFilter);
    // A caller's 0 selects the first filter.
    s.filterIndex = ofn->nFilterIndex == 0 ? 1 : ofn->nFilterIndex;
    s.folder = FileDialogStartFolder(ofn);
    // The order matters: each label stands right before its field, so that its access key leads to
    // that field. The list box has no sorting style, so entries stay in the order FillList adds
    // them.
    const DlgItemTemplate items[] = {
        {u"STATIC", kIdFolder, SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 0, 4, 4, 180, 10, nullptr},
        {u"LISTBOX", kIdList, LBS_NOTIFY | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 4, 16, 180, 70, nullptr},
        {u"STATIC", kNoControlId, SS_LEFT | WS_VISIBLE, 0, 4, 91, 30, 10, PlatformText(u"&Name:")},
        {u"EDIT", kIdName, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE, 0, 36, 89, 148, 12, nullptr},
        {u"STATIC", kNoControlId, SS_LEFT | WS_VISIBLE, 0, 4, 107, 30, 10, PlatformText(u"&Type:")},
        {u"COMBOBOX", kIdType, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VISIBLE, 0, 36, 105, 148, 60, nullptr},
        {u"BUTTON", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 92, 122, 44, 14, PlatformText(u"OK")},
        {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 140, 122, 44, 14, PlatformText(u"Cancel")},
    };
    // The caller's title as it gave it; the default one in the language.
    const char16_t* caption = ofn->lpstrTitle != nullptr ? title : PlatformText(title);
    DlgTemplate t{0,         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                  0,         0,
                  0,         188,
                  140,       caption,
                  u"Tahoma", 8,
                  items,     int(sizeof(items) / sizeof(items[0]))};
    INT_PTR r = DialogBoxIndirectParamW(nullptr, &t, ofn->hwndOwner, FileDialogProc, reinterpret_cast<LPARAM>(&s));
    // The path is delivered after the dialog has gone, so a refusal here, such as a buffer that is
    // too small, reaches the caller as FALSE.
    BOOL ok = r == IDOK ? Deliver(ofn, s.chosen, s.filterIndex) : FALSE;
    TestLog(kind, ofn->hwndOwner, s.chosen.c_str(), title, ofn->Flags, ok, false);
    return ok;
}

// ---------------------------------------------------------------------------
// The print dialog.

struct PrintDialogState {
    // Holds only bits within PD_SELECTMASK; 0 stands for the active sheet.
    DWORD range;
    std::u16string path;
    // The page line is left blank unless this is above zero.
    int pages;
};

INT_PTR PrintDialogProc(HWND dlg, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* s = reinterpret_cast<PrintDialogState*>(GetWindowLongW(dlg, DWL_USER));
    if (message == WM_INITDIALOG) {
        SetWindowLongW(dlg, DWL_USER, lParam);
        s = reinterpret_cast<PrintDialogState*>(lParam);
        // Anything that is neither all pages nor a selection checks the active sheet button, so
        // one button is always set.
        CheckRadioButton(dlg, kIdAll, kIdSheet,
                         s->range == PD_SELECTALLPAGES    ? kIdAll
                         : s->range == PD_SELECTSELECTION ? kIdSelection
                                                          : kIdSheet);
        SetDlgItemTextW(dlg, kIdName, s->path.c_str());
        if (s->pages > 0) {
            const std::u16string pages = std::u16string(PlatformText(u"Pages:")) + u" " +
                                         Utf8ToUtf16(std::to_string(s->pages));
            SetDlgItemTextW(dlg, kIdPages, pages.c_str());
        }
        return TRUE;
    }
    if (s == nullptr || message != WM_COMMAND) return FALSE;
    if (LOWORD(wParam) == IDOK) {
        char16_t buf[MAX_PATH];
        GetDlgItemTextW(dlg, kIdName, buf, MAX_PATH);
        // A device path as it stands; a host path or a bare name as the
        // file dialogs take them.
        s->path = buf[0] == u'\\' || buf[0] == 0 ? std::u16string(buf) : FileDialogTypedPath(DocumentsFolder(), buf);
        if (s->path.empty()) return TRUE;
        s->range = IsDlgButtonChecked(dlg, kIdAll)         ? PD_SELECTALLPAGES
                   : IsDlgButtonChecked(dlg, kIdSelection) ? PD_SELECTSELECTION
                                                           : 0;
        EndDialog(dlg, IDOK);
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

std::u16string DefaultPdfPath() { return Join(DocumentsFolder(), u"Print.pdf"); }

// Gives A4 only when the locale's paper size reads exactly "9". Any other value, or a failed
// query, gives letter.
short LocalePaper() {
    char16_t buf[8] = u"";
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, buf, 8) > 0 && buf[0] == u'9' && buf[1] == 0)
        return DMPAPER_A4;
    return DMPAPER_LETTER;
}

} // namespace

BOOL GetOpenFileNameW(OPENFILENAMEW* ofn) { return RunFileDialog(ofn, false); }
BOOL GetSaveFileNameW(OPENFILENAMEW* ofn) { return RunFileDialog(ofn, true); }
DWORD CommDlgExtendedError() { return lastError; }

BOOL PrintDlgW(PRINTDLGW* pd) {
    lastError = 0;
    if (pd == nullptr) return FALSE;
    // Cleared before anything can fail, so every FALSE return with a record leaves a null context.
    pd->hdc = nullptr;
    ScriptedAnswer answer;
    bool scripted = TestTakeAnswer(kModalPrint, u"Print", &answer) != 0;
    PrintDialogState s{};
    // The dialog opens with the range the caller asks for.
    s.range = pd->dwFlags & PD_SELECTMASK;
    s.path = DefaultPdfPath();
    s.pages = pd->nPages;
    // Margins are in thousandths of an inch, so 750 is three quarters of an inch. The last field
    // is the paper, where 0 means no choice. The on-screen dialog leaves these defaults as they
    // are.
    PrintAnswer extra{{750, 750, 750, 750}, 1, 0};
    bool chosen = false;
    if (scripted || TestAnswersRequired()) {
        // A scripted acceptance also needs a path; without one it counts as a cancel.
        chosen = answer.result != 0 && !answer.text.empty();
        s.path = answer.text;
        s.range = DWORD(std::max(0, answer.index)) & PD_SELECTMASK;
        if (answer.actions != nullptr) extra = *static_cast<const PrintAnswer*>(answer.actions);
    } else {
        const DlgItemTemplate items[] = {
            {u"BUTTON", kNoControlId, BS_GROUPBOX | WS_VISIBLE, 0, 4, 2, 120, 46, PlatformText(u"Print")},
            {u"BUTTON", kIdAll, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 0, 10, 12, 108, 10,
             PlatformText(u"&All sheets")},
            {u"BUTTON", kIdSelection, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 10, 23, 108, 10, PlatformText(u"&Selection")},
            {u"BUTTON", kIdSheet, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 10, 34, 108, 10, PlatformText(u"Active s&heet")},
            {u"STATIC", kIdPages, SS_LEFT | WS_VISIBLE, 0, 4, 52, 120, 10, nullptr},
            {u"STATIC", kNoControlId, SS_LEFT | WS_VISIBLE, 0, 4, 65, 120, 10, PlatformText(u"&PDF file:")},
            {u"EDIT", kIdName, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 4, 76, 120, 12,
             nullptr},
            {u"BUTTON", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE, 0, 32, 95, 44, 14,
             PlatformText(u"OK")},
            {u"BUTTON", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 80, 95, 44, 14, PlatformText(u"Cancel")},
        };
        DlgTemplate t{0,         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                      0,         0,
                      0,         128,
                      113,       PlatformText(u"Print"),
                      u"Tahoma", 8,
                      items,     int(sizeof(items) / sizeof(items[0]))};
        chosen =
            DialogBoxIndirectParamW(nullptr, &t, pd->hwndOwner, PrintDialogProc, reinterpret_cast<LPARAM>(&s)) == IDOK;
    }
    // Logged before the early return, so that cancels are recorded too, and before dwFlags
    // changes, so that the log shows the flags the caller passed.
    TestLog(kModalPrint, pd->hwndOwner, s.path.c_str(), u"Print", pd->dwFlags, chosen ? 1 : 0, scripted);
    if (!chosen) return FALSE;
    // The caller's paper and orientation, unless the answer chose a paper.
    DEVMODEW mode{};
    // Works on a copy; the caller's own DEVMODEW is not changed by the choices below.
    if (pd->hDevMode != nullptr) mode = *static_cast<const DEVMODEW*>(pd->hDevMode);
    mode.dmSize = sizeof mode;
    if (extra.paper != 0) {
        mode.dmPaperSize = extra.paper;
        // The width and length flags are dropped so that an earlier custom size cannot compete
        // with the chosen paper.
        mode.dmFields = (mode.dmFields | DM_PAPERSIZE) & ~(DM_PAPERWIDTH | DM_PAPERLENGTH);
    } else if (!(mode.dmFields & DM_PAPERSIZE)) {
        mode.dmPaperSize = LocalePaper();
        mode.dmFields |= DM_PAPERSIZE;
    }
    HDC dc = PlatformCreatePrinterFor(&mode, s.path.c_str());
    // Flags and margins are still untouched at this point, so a failed printer leaves them as the
    // caller set them.
    if (dc == nullptr) return FALSE;
    pd->hdc = dc;
    // The old range bits must go first, or the caller's initial choice would mix with the user's.
    pd->dwFlags = (pd->dwFlags & ~PD_SELECTMASK) | s.range;
    // The printer's unprintable border is the least margin.
    RECT least{250, 250, 250, 250};
    RECT m = extra.margins;
    // Without this flag the record takes hundredths of a millimetre. An inch is 2540 of those,
    // hence 254 over 100: a margin of 750 becomes 1905, and the least margin of 250 becomes 635.
    if (!(pd->dwFlags & PD_INTHOUSANDTHSOFINCHES)) {
        for (LONG* v : {&m.left, &m.top, &m.right, &m.bottom}) *v = MulDiv(*v, 254, 100);
        for (LONG* v : {&least.left, &least.top, &least.right, &least.bottom}) *v = MulDiv(*v, 254, 100);
    }
    pd->rcMargin = m;
    pd->rcMinMargin = least;
    return TRUE;
}
