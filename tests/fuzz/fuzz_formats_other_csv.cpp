// The delimited text reader over any file, as the open flow runs it, and
// what it read written back and read again.  The first byte picks:
//   bits 0-1  the separator: the list separator (","), ";", TAB, or "|"
//             forced as the open flow's caller forces one
//   bit 2     the type: CSV, else tab-delimited text
//   bits 3-4  the system code page: 1252, 932, 1251 or 1253
//   bit 5     the rest is expanded by its repeats (FuzzExpandRepeats, up
//             to 3 MiB), so that a seed of a few bytes stands for a million
//             lines or a field of megabytes
// A file the reader accepted must write a file it accepts again, with no
// more rows: the program reopens its own files.  Files over 64 KiB are only
// read (a million lines take seconds under the sanitizers), and so is a
// sheet of more than a million places in its rows times its columns: the
// writer gives every row the separators of the widest, so that one wide
// row among thousands of short ones would write far more than was read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/other/delimited.h"
#include "formats/other/filetype.h"
#include "formats/other/textformat.h"
#include "formula/formulaengine.h"
#include "foundation/cellformat.h"
#include "foundation/font.h"
#include "foundation/locale.h"
#include "model/sheet.h"
#include "model/sheetgrid.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tests/fuzz/package_fuzz.h"

namespace {

// A new workbook of one empty worksheet, open and current, as the open
// flow gives a reader.
Workbook* NewTextBook(u32 fileType) {
    Workbook* b = OpenFuzzBook(fileType);
    CellFormat f;
    InitCellFormat(&f);
    CellFormatArrayIntern(&b->cellFormats, &f);
    FontArrayAddFace(&b->fonts, {.face = u"Arial", .height = 200}); // automatic colour
    Sheet* s = NewSheet();
    SetSheetName(s, u"Sheet1");
    s->type = SheetWorksheet;
    s->zoom = 100;
    s->content = NewSheetGrid();
    SheetArrayAppend(&b->sheets, s);
    return b;
}

// Reads path into a new workbook; 1 when the reader accepted it.
i32 ReadText(const char16_t* path, u32 fileType, const char16_t* separator) {
    Workbook* b = NewTextBook(fileType);
    HANDLE h = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) abort();
    const FormatInput input = {path, h, separator, fileType};
    const FormatResult r = ReadTextWorkbook(b, &input);
    CloseHandle(h);
    return r.code == FormatDone;
}

// The last row holding a cell in the active sheet, or -1.
i32 LastRow() {
    const SheetGrid* g = ActiveGrid();
    return g == nullptr || g->cells.count == 0 ? -1 : g->cells.data[g->cells.count - 1]->row;
}

// The places a write-back of the active sheet fills: its rows times its
// widest row's columns.
constexpr i64 kMostPlacesWrittenBack = i64(1) << 20;
i64 PlacesWrittenBack() {
    const SheetGrid* g = ActiveGrid();
    if (g == nullptr || g->cells.count == 0) return 0;
    i32 columns = 0;
    for (i32 i = 0; i < g->cells.count; ++i)
        if (g->cells.data[i]->column + 1 > columns) columns = g->cells.data[i]->column + 1;
    return i64(LastRow() + 1) * columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = [] {
        std::string f = FuzzFileRoot("/tmp/gm_fuzz_csv_XXXXXX", true);
        SetEnglishLocaleDefaults();
        InstallFormulaEngine(FormulaEngineEntries());
        return f;
    }();
    if (size < 1 || size > (1u << 20)) return 0;
    static const char16_t kSeparators[] = {0, u';', u'\t', u'|'};
    static const UINT kCodePages[] = {1252, 932, 1251, 1253};
    const u8 pick = data[0];
    const char16_t* separator = (pick & 3) == 0 ? nullptr : &kSeparators[pick & 3];
    const u32 fileType = (pick & 4) ? FileTypeCsv : FileTypeText;
    PlatformSetACP(kCodePages[(pick >> 3) & 3]);
    const std::string host = folder + "/in.csv";
    size_t bytes = size - 1;
    if (pick & 32) {
        const std::string big = FuzzExpandRepeats(data + 1, size - 1, 3u << 20);
        WriteHostFile(host, reinterpret_cast<const uint8_t*>(big.data()), big.size());
        bytes = big.size();
    } else {
        WriteHostFile(host, data + 1, size - 1);
    }
    if (ReadText(u"\\in.csv", fileType, separator) && bytes <= (64u << 10) &&
        PlacesWrittenBack() <= kMostPlacesWrittenBack) {
        const i32 rows = LastRow();
        // The file the program writes for what it read, with the type's own
        // separator, opened as the open flow opens it (a CSV UTF-8 file is
        // a .csv).  A field with nothing to show writes nothing, so the rows
        // may end sooner, never later.
        const u32 saveType = ActiveBook()->fileType;
        i32 message = 0;
        if (!WriteDelimitedText(CurrentBook, u"\\out.csv", saveType, &message)) abort();
        if (!ReadText(u"\\out.csv", saveType == FileTypeText ? FileTypeText : FileTypeCsv, nullptr)) abort();
        if (LastRow() > rows) abort();
    }
    CloseFuzzBooks();
    return 0;
}
