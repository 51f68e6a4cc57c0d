// The open sequence of workbook files, the link update, recent files and
// the busy cursor.
#include "model/workbookopen.h"

#include "model/eventsink.h"
#include "model/formulaengine.h"
#include "model/tokenscan.h"
#include "grid/sheetview.h"
#include "foundation/memory.h"
#include "foundation/shellservices.h"
#include "foundation/locale.h"
#include "foundation/textfile.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/externsheets.h"
#include "model/lifecycle_services.h"
#include "model/reftext.h"
#include "model/sheetinsert.h"
#include "package/cfbreader.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/handle.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "platform/window.h"

// The main window's layout, kept by the grid view when it is linked.
extern GridLayout Layout __attribute__((weak));

const FileExtensionEntry FileExtensionTable[ReaderKindCount] = {
    {u"csv", 2},   {u"pxl", 3},   {u"xls", 7},   {u"xlt", 8},   {u"txt", 1},   {u"pxt", 4},
    {u"xlsx", 19}, {u"xlsm", 21}, {u"xltx", 20}, {u"xltm", 22}, {u"ods", 23}, {u"xlsb", 25},
};

i32 CalculationManual = 0;
i32 BusyCursorDepth = 0;

static void ShowPathMessage(const char16_t* pattern, const char16_t* path) {
    const i32 capacity = static_cast<i32>(wcslen(pattern) + wcslen(path)) + 1;
    char16_t* text = nullptr;
    if (!AllocBlock(&text, static_cast<u32>(capacity) * sizeof(char16_t))) return;
    FormatPatternText(text, capacity, pattern, 0, path);
    ShowAppMessage(text, MB_OK);
    FreeBlock(&text);
}

i32 DetectReaderKind(const char16_t* path) {
    if (path == nullptr) return -1;
    const char16_t* dot = nullptr;
    for (const char16_t* p = path; *p != 0; ++p)
        if (*p == u'.') dot = p;
        else if (*p == u'\\') dot = nullptr;
    if (dot == nullptr) return -1;
    for (i32 i = 0; i < ReaderKindCount; ++i)
        if (_wcsicmp(dot + 1, FileExtensionTable[i].extension) == 0) return i;
    return -1;
}

void NameFirstSheetFromFile(const char16_t* path) {
    Sheet* s = SheetAt(CurrentBook, 0);
    if (s == nullptr) return;
    const char16_t* name = PathFileName(path);
    i32 len = static_cast<i32>(wcslen(name));
    for (i32 i = len - 1; i > 0; --i)
        if (name[i] == u'.') {
            len = i;
            break;
        }
    if (len > 31) len = 31;
    char16_t text[32];
    for (i32 i = 0; i < len; ++i) text[i] = name[i];
    text[len] = 0;
    SetSheetName(s, text);
}

i32 HasVolatileCells() {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return 0;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const Sheet* sh = b->sheets.data[s];
        if (!IsWorksheet(sh)) continue;
        const SheetGrid* g = SheetGridOf(sh);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i)
            if (CellIsVolatile(g->cells.data[i])) return 1;
    }
    return 0;
}

void AddRecentFile(const char16_t* path) {
    StrArray* list = &AppUiState.recentFiles;
    const i32 limit = AppUiState.recentFileLimit;
    if (limit <= 0) return;
    for (i32 i = 0; i < list->count; ++i) {
        if (wcscmp(list->data[i], path) != 0) continue;
        if (i > 0) StrArrayInsert(list, 0, StrArrayRemoveAt(list, i));
        return;
    }
    while (list->count >= limit) StrArrayDelete(list, list->count - 1);
    char16_t* copy = nullptr;
    if (!SetWideString(&copy, path)) return;
    if (!StrArrayInsert(list, 0, copy)) FreeBlock(&copy);
}

// The shell's calculation of one workbook after an open: every worksheet
// formula is marked and everything open is recalculated.
static void CalculateOpenedWorkbook(i32 book) {
    const Workbook* b = BookAt(book);
    if (b == nullptr) return;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const Sheet* sh = b->sheets.data[s];
        if (!IsWorksheet(sh)) continue;
        SheetGrid* g = SheetGridOf(sh);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i)
            if (CellHasFormula(g->cells.data[i])) g->cells.data[i]->calcState = CalcNeeded;
    }
    Engine.RecalcAll(0);
    InvalidateGridRect();
}

void FindExternalLinkCells(i32* toOpen, i32* toClosed) {
    *toOpen = 0;
    *toClosed = 0;
    const Workbook* b = ActiveBook();
    if (b == nullptr) return;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const Sheet* sh = b->sheets.data[s];
        if (!IsWorksheet(sh)) continue;
        const SheetGrid* g = SheetGridOf(sh);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (!CellHasFormula(c) || c->calcState < CalcDone) continue;
            i32 open = 0, notOpen = 0;
            TokensFirstExternRef(CellTokens(c), &open, &notOpen);
            *toOpen |= open != 0;
            *toClosed |= notOpen != 0;
            if (*toOpen && *toClosed) return;
        }
    }
}

void MarkExternalLinkCellsDirty(i32 updateOpen, i32 updateClosed) {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    i32 marked = 0;
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const Sheet* sh = b->sheets.data[s];
        if (!IsWorksheet(sh)) continue;
        SheetGrid* g = SheetGridOf(sh);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
            Cell* c = g->cells.data[i];
            if (!CellHasFormula(c) || c->calcState < CalcDone) continue;
            i32 open = 0, notOpen = 0;
            TokensFirstExternRef(CellTokens(c), &open, &notOpen);
            if ((updateOpen && open) || (updateClosed && notOpen)) {
                c->calcState = CalcNeeded;
                marked = 1;
            }
        }
    }
    if (!marked) return;
    b->dirty = 1;
    Engine.RecalcAll(0);
}

void UpdateLinksAfterOpen(i32 linkAnswerGiven, i32 linkAnswer) {
    const Workbook* b = ActiveBook();
    if (b == nullptr) return;
    i32 anyExternal = 0;
    for (i32 i = 0; i < b->externBooks.count && !anyExternal; ++i) {
        const ExternBook* x = b->externBooks.data[i];
        anyExternal = x->bookNumber == 0 && x->path != nullptr;
    }
    if (!anyExternal) return;
    i32 refsOpen = 0, refsClosed = 0;
    FindExternalLinkCells(&refsOpen, &refsClosed);
    if (!refsClosed) {
        if (refsOpen) MarkExternalLinkCellsDirty(1, 0);
        return;
    }
    i32 yes = linkAnswer;
    if (!linkAnswerGiven)
        yes = ShowAppMessage(u"This workbook contains links. Do you want to update them now?",
                             MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (yes)
        MarkExternalLinkCellsDirty(refsOpen, 1);
    else if (refsOpen)
        MarkExternalLinkCellsDirty(1, 0);
}

void RunAutoOpenNames() {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    for (i32 i = 0; i < b->names.count; ++i) {
        const DefinedName* n = b->names.data[i];
        if (n->name == nullptr || n->name[0] != static_cast<char16_t>(BuiltinAutoOpen + 1) || n->name[1] != 0)
            continue;
        if (n->formula.tokenBytes == 0) continue;
        MacroEvents.RunAutoOpenMacro(&n->formula, CurrentBook, b->activeSheet, PathFileName(b->fileName));
        b = ActiveBook();
        if (b == nullptr) return;
    }
}

void SetBusyCursor(i32 on) {
    if (on) {
        ++BusyCursorDepth;
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return;
    }
    if (--BusyCursorDepth > 0) return;
    BusyCursorDepth = 0;
    SetCursor(nullptr);
    if (MainWindow != nullptr) InvalidateRect(MainWindow, nullptr, TRUE);
}

// The tab strip measures the tabs in its own font; without it (no grid
// view) the first visible tab only follows an active sheet before it.
i32 MeasureSheetTabs(i32 first, i32 active) __attribute__((weak));

void ScrollSheetTabsToActive() {
    Workbook* b = ActiveBook();
    if (b == nullptr) return;
    if (b->firstTab > b->activeSheet) {
        b->firstTab = b->activeSheet;
        return;
    }
    const i32 strip = &Layout != nullptr ? Layout.tabsRight - Layout.tabsLeft : 0;
    while (b->firstTab < b->activeSheet) {
        while (b->firstTab < b->activeSheet && IsSheetHidden(b->sheets.data[b->firstTab])) ++b->firstTab;
        if (b->firstTab >= b->activeSheet || MeasureSheetTabs == nullptr || strip <= 0) break;
        if (MeasureSheetTabs(b->firstTab, b->activeSheet) <= strip) break;
        ++b->firstTab;
    }
}

void RefreshMainWindow() {
    if (LayoutMainWindow != nullptr) LayoutMainWindow();
    if (MainWindow == nullptr) return;
    if (CurrentBook < 0 || &Layout == nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
        return;
    }
    // Headers, cells, scroll bars and tabs; the status bar keeps its paint.
    const RECT r = {Layout.left, Layout.headerTop, Layout.clientRight, Layout.stripBottom};
    InvalidateRect(MainWindow, &r, FALSE);
}

void InvalidateGridRect() {
    if (MainWindow == nullptr) return;
    if (&Layout == nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
        return;
    }
    const RECT r = {Layout.cellsLeft, Layout.cellsTop, Layout.cellsRight, Layout.cellsBottom};
    InvalidateRect(MainWindow, &r, FALSE);
}

// Reads the file into the current workbook by reader kind; the handle is
// closed in every case.  0 when the reader failed or is not part of this
// program.
static i32 RunReader(i32 kind, HANDLE h, const char16_t* path, const char16_t* separator) {
    Workbook* b = ActiveBook();
    b->fileType = FileExtensionTable[kind].fileType;
    switch (kind) {
    case ReaderCsv:
    case ReaderTxt: {
        NameFirstSheetFromFile(path);
        TextFile tf = {};
        InitTextFile(&tf);
        tf.handle = h;
        tf.access = 2;
        tf.codePage = GetACP();
        tf.utf8 = 0;
        const char16_t sep = separator != nullptr ? *separator : kind == ReaderCsv ? ListSeparator : u'\t';
        i32 ok = ReadDelimitedText != nullptr ? ReadDelimitedText(&tf, sep) : 0;
        if (ok && kind == ReaderCsv && tf.utf8) b->fileType = 26;
        ClearTextFile(&tf);
        return ok != 0;
    }
    case ReaderPxl:
    case ReaderPxt: {
        const i32 version = ReadPxlFileVersion != nullptr ? ReadPxlFileVersion(h) : 0;
        i32 ok = 0;
        if (version == 1 && ReadPxlV1File != nullptr) {
            b->fileType = kind == ReaderPxl ? 3 : 4;
            ok = ReadPxlV1File(h);
        } else if (version == 2 && ReadPxlV2File != nullptr) {
            b->fileType = kind == ReaderPxl ? 5 : 6;
            ok = ReadPxlV2File(h);
        }
        CloseHandle(h);
        return ok != 0;
    }
    case ReaderXls:
    case ReaderXlt: {
        CfbReader cfb;
        PrepareCfbReader(&cfb);
        const i32 version = DetectBiffVersion != nullptr ? DetectBiffVersion(h, path, &cfb) : 0;
        const u32 templateStep = kind == ReaderXlt ? 1 : 0;
        i32 ok = 0;
        switch (version) {
        case 2:
            b->fileType = 7 + templateStep;
            ok = ReadBiff2File != nullptr && ReadBiff2File(h);
            break;
        case 3:
            b->fileType = 9 + templateStep;
            ok = ReadBiff3File != nullptr && ReadBiff3File(h);
            break;
        case 4:
            b->fileType = 11 + templateStep;
            ok = ReadBiff4File != nullptr && ReadBiff4File(h);
            break;
        case 5:
        case 7:
            b->fileType = (version == 5 ? 13 : 15) + templateStep;
            ok = ReadBiff5File != nullptr && ReadBiff5File(&cfb);
            break;
        case 8:
            b->fileType = 17 + templateStep;
            ok = ReadBiff8File != nullptr && ReadBiff8File(&cfb);
            break;
        default:
            break;
        }
        CfbCloseStream(&cfb);
        CfbCloseFile(&cfb);
        InitCfbReader(&cfb);
        CloseHandle(h);
        return ok;
    }
    default: {
        CloseHandle(h);
        if (kind == ReaderOds) return ReadOdsFile != nullptr && ReadOdsFile(path);
        return ReadXlsxFile != nullptr && ReadXlsxFile(path);
    }
    }
}

static i32 IsUntouchedFirstBook(const Workbook* b) {
    char16_t first[32];
    FormatPatternText(first, 32, NewBookNamePattern(), 1, nullptr);
    return b->dirty == 0 && b->fileName != nullptr && wcscmp(b->fileName, first) == 0;
}

static i32 OpenExternalBook(i32 referringBook, const char16_t* encodedPath, i32* bookIndex) {
    ExternalBookContext context = {referringBook, -1};
    if (!EnsureExternalBookOpen(&context, encodedPath)) return 0;
    *bookIndex = context.result;
    return 1;
}

i32 OpenWorkbookFile(const char16_t* path, i32 addToRecent, i32 show, i32 linkAnswerGiven, i32 linkAnswer,
                     const char16_t* separator) {
    OpenExternalBookHook = OpenExternalBook;
    if (path == nullptr || path[0] == 0) return 0;
    const i32 already = FindWorkbookByName(&OpenWorkbooks, path);
    if (already >= 0) {
        if (!show) return 1;
        OpenWorkbooks.data[already]->windowState = WindowShown;
        ActivateWorkbook(already);
        return 1;
    }
    const i32 kind = separator != nullptr ? ReaderCsv : DetectReaderKind(path);
    if (kind < 0) {
        ShowPathMessage(u"File type not recognized\n%s", path);
        return 0;
    }
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ShowPathMessage(u"Unable to open input file\n%s", path);
        return 0;
    }
    // An untouched Book1 gives way to the opened file, but only once the
    // file has been read: a failed open leaves it where it was.
    const i32 replaceFirst = show && OpenWorkbooks.count == 1 && IsUntouchedFirstBook(OpenWorkbooks.data[0]);
    i32 previous = CurrentBook;
    if (!CreateWorkbook(path, 1)) {
        CloseHandle(h);
        return 0;
    }
    const i32 created = CurrentBook;
    if (show) SetBusyCursor(1);
    const i32 ok = RunReader(kind, h, path, separator);
    if (show) SetBusyCursor(0);
    if (!ok) {
        RemoveWorkbookAt(created);
        if (OpenWorkbooks.count == 0 && DisableSaveButton != nullptr) DisableSaveButton();
        CurrentBook = previous;
        ResetViewAfterBookSwitch();
        ShowAppMessage(u"Invalid data in input file", MB_OK);
        return 0;
    }
    if (replaceFirst) {
        RemoveWorkbookAt(0);
        previous = -1;
    }
    Workbook* b = ActiveBook();
    const i32 macrosRun = show && MacrosAllowedForWorkbook != nullptr && MacrosAllowedForWorkbook(CurrentBook);
    // Declined macros stay off for the whole session of the workbook,
    // before its first calculation can call one of its functions.
    if (show && !macrosRun && b->macroStorage.count > 0) b->macrosDisabled = 1;
    if (CompileWorkbookMacros != nullptr) CompileWorkbookMacros(CurrentBook);
    if (ComputeDefaultColumnWidth != nullptr) ComputeDefaultColumnWidth();
    if (OpenWorkbooks.count == 1) CalculationManual = static_cast<i32>(b->calculationManual);
    // A workbook opened in the background is one from its first
    // calculation: its macros do not run even for its formulas.
    if (!show) b->windowState = WindowBackground;
    if (!CalculationManual) {
        CalculateOpenedWorkbook(CurrentBook);
        if (HasVolatileCells()) b->dirty = 1;
    }
    if (show) {
        if (addToRecent) AddRecentFile(path);
        ResetViewAfterBookSwitch();
        ScrollSheetTabsToActive();
        UpdateLinksAfterOpen(linkAnswerGiven, linkAnswer);
        // Open macros and events run only for a workbook whose macros the
        // user allows.
        if (macrosRun) {
            RunAutoOpenNames();
            if (FireWorkbookOpen != nullptr) FireWorkbookOpen();
        }
        return 1;
    }
    // A workbook opened in the background only serves references: its
    // macros never run.
    UpdateLinksAfterOpen(1, 1);
    const i32 opened = CurrentBook;
    CurrentBook = previous;
    if (Workbook* ob = BookAt(opened)) ob->windowState = WindowBackground;
    RefreshMainWindow();
    return 1;
}

i32 EnsureExternalBookOpen(ExternalBookContext* context, const char16_t* encodedPath) {
    const char16_t* name = EncodedPathFileName(encodedPath);
    for (i32 i = 0; i < OpenWorkbooks.count; ++i) {
        if (_wcsicmp(PathFileName(OpenWorkbooks.data[i]->fileName), name) == 0) {
            context->result = i;
            return 1;
        }
    }
    const char16_t* decoded = DecodeBiffPath(encodedPath, context->book);
    if (decoded == nullptr) return 0;
    char16_t* plain = nullptr;
    if (!SetWideString(&plain, decoded)) return 0;
    const char16_t* resolved = ResolvePathAgainstWorkbook(plain, context->book);
    char16_t* path = nullptr;
    const i32 copied = resolved != nullptr && SetWideString(&path, resolved);
    FreeBlock(&plain);
    if (!copied) return 0;
    const i32 count = OpenWorkbooks.count;
    const i32 ok = OpenWorkbookFile(path, 0, 0, 1, 1, nullptr);
    FreeBlock(&path);
    if (!ok) return 0;
    context->result = count;
    return 1;
}
