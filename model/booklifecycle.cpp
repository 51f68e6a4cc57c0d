// Create, name, activate and remove workbooks, and the window title.
#include "model/booklifecycle.h"

#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "model/appoptions.h"
#include "model/eventsink.h"
#include "model/host.h"
#include "model/numfmt.h"
#include "model/sheetinsert.h"
#include "model/undo.h"
#include "platform/codepage.h"
#include "platform/wcrt.h"
#include "platform/window.h"

i32 NewBookCounter = 0;

const char16_t* NewBookNamePattern() { return u"Book%d"; }
const char16_t* TemplateBookWord() { return u"Book"; }

const char16_t* PathFileName(const char16_t* path) {
    if (path == nullptr) return u"";
    const char16_t* name = path;
    for (const char16_t* p = path; *p != 0; ++p)
        if (*p == u'\\') name = p + 1;
    return name;
}

void NameNewWorkbook() {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    char16_t text[32];
    FormatPatternText(text, 32, NewBookNamePattern(), ++NewBookCounter, nullptr);
    char16_t* name = nullptr;
    if (!SetWideString(&name, text)) return;
    FreeBlock(&b->fileName);
    b->fileName = name;
}

static void SeedNumberFormats(Workbook* b) {
    for (i32 i = 0; i < BuiltinNumberFormatCount; ++i) {
        NumberFormat* f = NewNumberFormat();
        if (f == nullptr) return;
        f->id = static_cast<u32>(BuiltinNumberFormats[i].id);
        f->text = WorkbookBuiltinFormatCode(BuiltinNumberFormats[i].id);
        SetNumberFormatBuiltin(f);
        if (!NumberFormatArrayAppend(&b->numberFormats, f)) {
            FreeNumberFormat(&f);
            return;
        }
    }
}

static void SeedDefaultFont(Workbook* b) {
    Font* f = NewFont();
    if (f == nullptr) return;
    f->height = FontSize;
    f->style = 0;
    f->colour = 32767;
    f->weight = 400;
    f->script = 0;
    f->underline = 0;
    // The pitch and family of the main window's screen font; a variable
    // pitch when that font is not known.
    const u32 screenPitch = 0;
    f->pitchAndFamily = (screenPitch & 0xF) | ((screenPitch & 1) ? 2u : 1u);
    f->charSet = 0;
    SetWideString(&f->faceName, FontName);
    if (!FontArrayAppend(&b->fonts, f)) FreeFont(&f);
}

void DiscardFailedNewWorkbook(i32 previous) {
    RemoveWorkbookAt(OpenWorkbooks.count - 1);
    if (OpenWorkbooks.count == 0) Host.DisableSaveButton();
    CurrentBook = previous;
}

i32 CreateWorkbook(const char16_t* path, i32 worksheetCount) {
    MacroEvents.RunOnSheetMacros(0);
    Workbook* b = NewWorkbookRecord();
    if (b == nullptr) return 0;
    if (!WorkbookArrayAppend(&OpenWorkbooks, b)) {
        FreeWorkbook(&b);
        return 0;
    }
    const i32 previous = CurrentBook;
    CurrentBook = OpenWorkbooks.count - 1;
    if (OpenWorkbooks.count == 1) Host.EnableSaveButton();
    if (path != nullptr)
        SetWideString(&b->fileName, path);
    else
        NameNewWorkbook();
    b->codePage = GetACP();
    b->textCodePage = GetACP();
    ResetWorkbookPalette(b);
    SeedNumberFormats(b);
    CellFormat* format = NewCellFormat();
    if (format != nullptr && !CellFormatTableAppend(&b->cellFormats, format)) FreeCellFormat(&format);
    SeedDefaultFont(b);
    SetWideString(&b->properties[2], AppUiState.userName);
    SetWideString(&b->properties[7], AppUiState.companyName);
    b->created = CurrentFileTime();
    b->modified = FILETIME{};
    b->defaultColumnChars = 8;
    Host.ComputeDefaultColumnWidth();
    b->vScrollBar = 1;
    b->hScrollBar = 1;
    b->sheetTabs = 1;
    if (LocaleCountryCode != 0) {
        b->defaultCountry = 1;
        b->localeCountry = static_cast<u32>(LocaleCountryCode);
    }
    for (i32 i = 0; i < worksheetCount; ++i) {
        if (!InsertSheetInCurrentBook(i, nullptr, SheetWorksheet, 0, 0)) {
            DiscardFailedNewWorkbook(previous);
            return 0;
        }
    }
    b->activeSheet = 0;
    if (path == nullptr) {
        ResetViewAfterBookSwitch();
        ShowFormulaBarBanner();
    }
    return 1;
}

void FireWorkbookActivation(i32 activate) {
    if (CurrentBook < 0) return;
    MacroEvents.RunEventProcedure(CurrentBook, u"ThisWorkbook",
                                  activate ? u"Workbook_Activate" : u"Workbook_Deactivate",
                                  {.code = MacroEventNone, .workbook = ActiveBook()});
}

void ActivateWorkbook(i32 index) {
    if (index == CurrentBook || BookAt(index) == nullptr) return;
    MacroEvents.RunOnSheetMacros(0);
    FireWorkbookActivation(0);
    CurrentBook = index;
    ResetViewAfterBookSwitch();
    FireWorkbookActivation(1);
}

char16_t* MainWindowTitleText() {
    const char16_t* caption = GetApplicationCaption();
    const Workbook* b = ActiveBook();
    const char16_t* name = b != nullptr ? PathFileName(b->fileName) : nullptr;
    const i32 len = static_cast<i32>(wcslen(caption)) + (name != nullptr ? 3 + static_cast<i32>(wcslen(name)) : 0);
    char16_t* text = nullptr;
    if (!AllocBlock(&text, static_cast<u32>(len + 1) * sizeof(char16_t))) return nullptr;
    i32 n = 0;
    for (const char16_t* p = caption; *p != 0; ++p) text[n++] = *p;
    if (name != nullptr) {
        for (const char16_t* p = u" - "; *p != 0; ++p) text[n++] = *p;
        for (const char16_t* p = name; *p != 0; ++p) text[n++] = *p;
    }
    text[n] = 0;
    return text;
}

void UpdateMainWindowTitle() {
    char16_t* text = MainWindowTitleText();
    if (text == nullptr) return;
    if (MainWindow != nullptr) SetWindowTextW(MainWindow, text);
    FreeBlock(&text);
}

// The banner is kept scrambled (reversed, each unit combined with a key) so
// that it does not stand in the program as plain text.
void ShowFormulaBarBanner() {
    static const char16_t scrambled[] = {0x71, 0x3B, 0x31, 0x3E, 0x37, 0x7F, 0x2D, 0x2A, 0x30, 0x26, 0x7F, 0x31, 0x36,
                                         0x7F, 0x2B, 0x3A, 0x3A, 0x37, 0x2C, 0x3B, 0x3E, 0x3A, 0x2D, 0x2F, 0x2C, 0x7F,
                                         0x3E, 0x7F, 0x72, 0x7F, 0x2D, 0x30, 0x30, 0x32, 0x3B, 0x36, 0x2D, 0x18};
    constexpr i32 length = 38;
    char16_t text[length + 1];
    for (i32 i = 0; i < length; ++i) text[i] = static_cast<char16_t>(scrambled[length - 1 - i] ^ 0x5F);
    text[length] = 0;
    Host.SetFormulaBarText(text);
}

void ResetViewAfterBookSwitch() {
    AppUiState.cellEditMode = 0;
    AppUiState.editInCell = 0;
    Host.HideEditCaret(0);
    UpdateMainWindowTitle();
    Host.RefreshMainWindow();
    Host.UpdateFormulaBar();
    MacroEvents.RunOnSheetMacros(1);
}

i32 IsBookInXlmCallStack(i32 index) { return MacroEvents.XlmStackHoldsBook(index); }

void RemoveWorkbookAt(i32 index) {
    if (BookAt(index) == nullptr) return;
    WorkbookArrayDelete(&OpenWorkbooks, index);
    if (CurrentBook == index)
        CurrentBook = -1;
    else if (CurrentBook > index)
        --CurrentBook;
    MacroEvents.XlmStackBookRemoved(index);
    // Every removal, also of a background workbook, renumbers the stored
    // indexes, so that records of the later workbooks stay usable.
    DropUndoRecordsOfBook(index);
    Host.AdjustClipboardSnapshotBook(index);
}

static i32 ChooseCurrentAfterClose(i32 closed) {
    i32 shown = 0;
    for (i32 i = 0; i < OpenWorkbooks.count; ++i)
        if (i != closed && IsWorkbookVisible(OpenWorkbooks.data[i])) ++shown;
    if (shown == 0) return -1;
    if (CurrentBook != closed) return CurrentBook;
    for (i32 i = closed + 1; i < OpenWorkbooks.count; ++i)
        if (IsWorkbookVisible(OpenWorkbooks.data[i])) return i;
    for (i32 i = closed - 1; i >= 1; --i)
        if (IsWorkbookVisible(OpenWorkbooks.data[i])) return i;
    return 0;
}

static i32 BookRefersTo(const Workbook* referrer, const char16_t* fileName) {
    for (i32 i = 0; i < referrer->externBooks.count; ++i) {
        const ExternBook* x = referrer->externBooks.data[i];
        if (x->bookNumber != 0 || x->path == nullptr) continue;
        if (_wcsicmp(EncodedPathFileName(x->path), fileName) == 0) return 1;
    }
    return 0;
}

// Removes the background workbooks that no visible workbook (and no
// running macro) still needs, directly or through other background ones.
static void CloseUnusedBackgroundBooks(i32 macroInClosed) {
    IntArray list = {};
    for (i32 examined = OpenWorkbooks.count - 1; examined >= 0; --examined) {
        if (examined >= OpenWorkbooks.count) continue;
        if (!IsWorkbookBackground(OpenWorkbooks.data[examined])) continue;
        if (IsBookInXlmCallStack(examined) && !macroInClosed) continue;
        IntArrayClear(&list, 0);
        if (!IntArrayAppend(&list, examined)) break;
        i32 keep = 0;
        for (i32 m = 0; m < list.count && !keep; ++m) {
            const char16_t* memberName = PathFileName(OpenWorkbooks.data[list.data[m]]->fileName);
            for (i32 j = 0; j < OpenWorkbooks.count && !keep; ++j) {
                i32 inList = 0;
                for (i32 k = 0; k < list.count; ++k) inList |= list.data[k] == j;
                if (inList || !BookRefersTo(OpenWorkbooks.data[j], memberName)) continue;
                if (!IntArrayAppend(&list, j)) {
                    keep = 1;
                    break;
                }
                if (!IsWorkbookBackground(OpenWorkbooks.data[j]) || (!macroInClosed && IsBookInXlmCallStack(j)))
                    keep = 1;
            }
        }
        if (keep) continue;
        for (i32 m = 0; m < list.count; ++m) {
            const i32 removed = list.data[m];
            RemoveWorkbookAt(removed);
            for (i32 k = m + 1; k < list.count; ++k)
                if (list.data[k] > removed) --list.data[k];
        }
        if (examined > OpenWorkbooks.count) examined = OpenWorkbooks.count;
    }
    IntArrayClear(&list, 1);
}

void RemoveClosedWorkbook(i32 index) {
    const i32 next = ChooseCurrentAfterClose(index);
    if (next < 0) Host.DisableSaveButton();
    const i32 macroInClosed = IsBookInXlmCallStack(index);
    CurrentBook = next;
    RemoveWorkbookAt(index);
    CloseUnusedBackgroundBooks(macroInClosed);
}
