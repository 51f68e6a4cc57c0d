// Saving, closing and printing a workbook from a macro: Workbook.Close,
// Save, SaveAs, SaveCopyAs and PrintOut and Window.Close hand the workbook
// to the program's own save, close and print flows.
#include <cwchar>
#include <string>

#include "macro/objmodel/internal.h"
#include "macro/objmodel/objmodel.h"
#include "macro/run.h"
#include "macro/runtime/args.h"
#include "macro/runtime/convert.h"
#include "macro/runtime/objects.h"
#include "foundation/memory.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/reftext.h"
#include "model/host.h"
#include "model/workbook.h"
#include "platform/msgbox.h"

ObjectModelFlows ObjectFlows;

namespace {

// The extensions of the file types 1 to 26, as the Save As flow gives them
// (the file-format layer is above this one).
constexpr i32 kFileTypeCount = 26;
constexpr const char16_t* FileTypeExtensions[kFileTypeCount + 1] = {
    u"",    u"txt", u"csv", u"pxl", u"pxt", u"pxl",  u"pxt",  u"xls",  u"xlt",  u"xls", u"xlt", u"xls",  u"xlt", u"xls",
    u"xlt", u"xls", u"xlt", u"xls", u"xlt", u"xlsx", u"xltx", u"xlsm", u"xltm", u"ods", u"pdf", u"xlsb", u"csv"};

// Paths longer than this do not fit the save flows' buffers.
constexpr size_t kMaxPath = 259;

// Close modes of the close flow, and its answer for a close kept open
// because the save it forced wrote nothing.
constexpr i32 kCloseAsk = 0, kCloseDiscard = 1, kCloseSave = 2;
constexpr i32 kCloseSaveFailed = 2;

// The saves a macro starts follow its DisplayAlerts: with the alerts off
// each question takes its default answer unseen, else the user answers.
i32 MacroSaveQuestions() { return AlertsSuppressed ? SaveQuestionsDefault : SaveQuestionsAsked; }

// The close itself: the program's flow, or without it a close that never
// loses changes silently (a changed workbook that should be saved or asked
// about stays open with error 5).
void CloseBook(MacroContext* c, Workbook* book, i32 bookIndex, MacroToken saveChanges) {
    i32 mode = AlertsSuppressed ? kCloseDiscard : kCloseAsk;
    if (!IsMissingArg(saveChanges)) {
        i32 save = 0;
        if (!ArgBool(c, saveChanges, &save)) return;
        mode = save ? kCloseSave : kCloseDiscard;
    }
    const bool running = book == c->workbook;
    if (ObjectFlows.CloseWorkbook != nullptr) {
        const i32 closed = ObjectFlows.CloseWorkbook(bookIndex, mode, MacroSaveQuestions());
        // A close whose save wrote nothing keeps the workbook and its
        // changes, and the macro learns of it.
        if (closed == kCloseSaveFailed) RaiseError(c, ErrObjectDefined);
        if (closed != 0) return;
    } else {
        if (book->dirty && mode != kCloseDiscard) {
            RaiseError(c, ErrInvalidCall);
            return;
        }
        RemoveClosedWorkbook(bookIndex);
        Host.RefreshMainWindow();
    }
    // The running procedure stops after this statement when its own
    // workbook went.
    if (running) c->endFlag = 1;
}

struct BookCall {
    MacroToken args[13];
    Workbook* book = nullptr;
    i32 bookIndex = -1;
};

i32 BeginBook(MacroContext* c, i32 minimum, i32 maximum, const char16_t* const* names, BookCall* call) {
    if (!FetchMacroArgs(c, minimum, maximum, names, call->args) || c->pendingError != 0) return 0;
    return ResolveLiveWorkbook(c, ObjectOf(c, call->args[0]), &call->book, &call->bookIndex);
}

const char16_t* const kCloseNames[] = {nullptr, u"SaveChanges", u"Filename", u"RouteWorkbook"};

// The FileType of a SaveAs FileFormat code; 0 for a code the table lacks.
u32 SaveAsFileType(i32 code) {
    switch (code) {
        case -4158:
        case 19:
        case 20:
        case 21: return 1;
        case 6:
        case 22:
        case 23:
        case 24: return 2;
        case 16:
        case 27: return 7;
        case 29: return 9;
        case 33: return 11;
        case 39: return 15;
        case -4143:
        case 56: return 17;
        case 17: return 18;
        case 51:
        case 61: return 19;
        case 54: return 20;
        case 52: return 21;
        case 53: return 22;
        case 60: return 23;
        case 50: return 25;
        case 62: return 26;
        default: return 0;
    }
}

// The path with its known extension replaced by the type's.
std::u16string WithExtension(const std::u16string& path, u32 fileType) {
    std::u16string out = path;
    const size_t dot = out.rfind(u'.');
    const size_t slash = out.find_last_of(u"\\/");
    if (dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash)) {
        const std::u16string ext = out.substr(dot + 1);
        for (i32 t = 1; t <= kFileTypeCount; ++t) {
            const char16_t* known = FileTypeExtensions[t];
            std::u16string k = known != nullptr ? known : u"";
            if (k.size() != ext.size() || k.empty()) continue;
            bool same = true;
            for (size_t i = 0; i < k.size() && same; ++i) same = (ext[i] | 0x20) == (k[i] | 0x20);
            if (same) {
                out.resize(dot);
                break;
            }
        }
    }
    if (fileType >= 1 && fileType <= u32(kFileTypeCount) && FileTypeExtensions[fileType] != nullptr) {
        out += u'.';
        out += FileTypeExtensions[fileType];
    }
    return out;
}

const char16_t* const kSaveAsNames[] = {
    nullptr,         u"Filename",   u"FileFormat",         u"Password", u"WriteResPassword", u"ReadOnlyRecommended",
    u"CreateBackup", u"AccessMode", u"ConflictResolution", u"AddToMru", u"TextCodepage",     u"TextVisualLayout",
    u"Local"};

void SaveAs(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 13, kSaveAsNames, &call)) return;
    std::u16string path = call.book->fileName != nullptr ? call.book->fileName : u"";
    if (!IsMissingArg(call.args[1])) {
        char16_t* text = nullptr;
        if (!MacroValueToPath(c, call.args[1], &text)) return;
        path = text != nullptr ? text : u"";
        FreeBlock(&text);
    }
    u32 type = call.book->fileType != 0 ? call.book->fileType : AppUiState.defaultSaveFormat;
    if (IsMissingArg(call.args[2])) {
        if (WorkbookHasMacros(call.book)) {
            if (type == 19) type = 21;
            if (type == 20) type = 22;
        }
    } else {
        i32 code = 0;
        if (!ArgInt(c, call.args[2], &code)) return;
        type = SaveAsFileType(code);
        if (type == 0) {
            RaiseError(c, ErrTypeMismatch);
            return;
        }
    }
    path = WithExtension(path, type);
    if (path.size() > kMaxPath || path.empty() || ObjectFlows.SaveWorkbookChecked == nullptr ||
        ObjectFlows.SaveWorkbookChecked(call.bookIndex, path.c_str(), type, MacroSaveQuestions(), 1, 1) == 0)
        RaiseError(c, ErrObjectDefined);
}

void Save(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 1, nullptr, &call)) return;
    if (ObjectFlows.SaveWorkbook == nullptr) return RaiseError(c, ErrInvalidCall);
    // A save the BeforeSave event cancelled is the macro's own choice.
    if (ObjectFlows.SaveWorkbook(call.bookIndex, MacroSaveQuestions()) == 0) RaiseError(c, ErrObjectDefined);
}

const char16_t* const kSaveCopyNames[] = {nullptr, u"Filename"};

void SaveCopyAs(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 2, 2, kSaveCopyNames, &call)) return;
    char16_t* text = nullptr;
    // A relative name lies beside the workbook.
    if (!MacroValueToPath(c, call.args[1], &text, 1)) return;
    const std::u16string given = text != nullptr ? text : u"";
    FreeBlock(&text);
    if (given.empty()) return;
    const char16_t* absolute = ResolvePathAgainstWorkbook(given.c_str(), call.bookIndex);
    const u32 type = call.book->fileType != 0 ? call.book->fileType : 19;
    const std::u16string path = WithExtension(absolute != nullptr ? absolute : given, type);
    if (path.size() > kMaxPath) {
        RaiseError(c, ErrObjectDefined);
        return;
    }
    if (ObjectFlows.SaveWorkbookChecked == nullptr ||
        ObjectFlows.SaveWorkbookChecked(call.bookIndex, path.c_str(), type, MacroSaveQuestions(), 0, 1) == 0)
        RaiseError(c, ErrObjectDefined);
}

const char16_t* const kPrintNames[] = {
    nullptr,          u"From",        u"To",      u"Copies",       u"Preview",
    u"ActivePrinter", u"PrintToFile", u"Collate", u"PrToFileName", u"IgnorePrintAreas"};

void PrintOut(MacroContext* c) {
    BookCall call;
    if (!BeginBook(c, 1, 10, kPrintNames, &call)) return;
    if (ObjectFlows.PrintCurrentWorkbook != nullptr) ObjectFlows.PrintCurrentWorkbook();
}

} // namespace

void WorkbookClose(MacroContext* c) {
    BookCall call;
    if (BeginBook(c, 1, 4, kCloseNames, &call)) CloseBook(c, call.book, call.bookIndex, call.args[1]);
}

void WindowClose(MacroContext* c) {
    MacroToken args[4];
    if (!FetchMacroArgs(c, 1, 4, kCloseNames, args) || c->pendingError != 0) return;
    Workbook* book = nullptr;
    i32 index = -1;
    MacroVariable* self = ObjectOf(c, args[0]);
    if (self != nullptr) ResolveWindow(self, &book, &index);
    if (book == nullptr || index < 0) {
        RaiseError(c, ErrObjectGone);
        return;
    }
    CloseBook(c, book, index, args[1]);
}

// Workbooks.Close: every workbook of the collection, after one round of
// questions (a Cancel closes nothing and is error 1004).
void WorkbooksClose(MacroContext* c) {
    MacroToken o;
    if (!FetchObjectOnly(c, &o)) return;
    const MacroVariable* v = ObjectOf(c, o);
    if (v == nullptr) return RaiseError(c, ErrObjectGone);
    void** items = GetMacroItems(v);
    const i32 count = GetMacroItemCount(v);
    std::u16string modes(size_t(count), u'\0');
    for (i32 i = 0; i < count; ++i) {
        Workbook* b = static_cast<Workbook*>(items[i]);
        modes[size_t(i)] = char16_t(kCloseDiscard);
        if (WorkbookIndexOf(b) < 0 || !b->dirty || AlertsSuppressed) continue;
        const i32 answer = ObjectFlows.AskSaveChanges != nullptr ? ObjectFlows.AskSaveChanges(b) : IDCANCEL;
        if (answer == IDCANCEL) return RaiseError(c, ErrObjectDefined);
        if (answer == IDYES) modes[size_t(i)] = char16_t(kCloseSave);
    }
    bool running = false;
    for (i32 i = 0; i < count; ++i) {
        Workbook* b = static_cast<Workbook*>(items[i]);
        const i32 index = WorkbookIndexOf(b);
        if (index < 0) continue;
        if (b == c->workbook) running = true;
        if (ObjectFlows.CloseWorkbook != nullptr) {
            if (ObjectFlows.CloseWorkbook(index, i32(modes[size_t(i)]), MacroSaveQuestions()) == kCloseSaveFailed) {
                Host.RefreshMainWindow();
                if (running && WorkbookIndexOf(c->workbook) < 0) c->endFlag = 1;
                return RaiseError(c, ErrObjectDefined);
            }
        } else {
            RemoveClosedWorkbook(index);
        }
    }
    Host.RefreshMainWindow();
    if (running && WorkbookIndexOf(c->workbook) < 0) c->endFlag = 1;
}

void WorkbookSave(MacroContext* c) { Save(c); }
void WorkbookSaveAs(MacroContext* c) { SaveAs(c); }
void WorkbookSaveCopyAs(MacroContext* c) { SaveCopyAs(c); }
void WorkbookPrintOut(MacroContext* c) { PrintOut(c); }
