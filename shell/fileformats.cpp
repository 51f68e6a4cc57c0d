// The program's file formats: which readers and writers each file type has.
// Every compound .xls row takes the reader that detects the BIFF version
// inside.
#include "shell/fileformats.h"

#include <cstdio>
#include <string>

#include "formats/biff/biff8format.h"
#include "formats/biffprobe.h"
#include "formats/ods/odsformat.h"
#include "formats/ooxml/ooxmlformat.h"
#include "formats/other/delimited.h"
#include "formats/other/filetype.h"
#include "formats/other/pocket.h"
#include "formats/other/textformat.h"
#include "foundation/buffers.h"
#include "foundation/locale.h"
#include "foundation/shellservices.h"
#include "grid/pdfexport.h"
#include "model/appoptions.h"
#include "model/workbook.h"
#include "platform/msgbox.h"
#include "platform/wcrt.h"
#include "shell/messagetext.h"

namespace {

struct ProgramFormat {
    u32 fileType;
    u32 flags;
    FormatProbe probe;
    FormatReader reader;
    FormatWriter writer;
    FormatOmissions omissions;
};

// In file-type order; the extensions are the file-type table's.
constexpr ProgramFormat kProgramFormats[] = {
    {1, FormatOpens, nullptr, ReadTextWorkbook, WriteTextWorkbook, DelimitedContentNotHeld},  // text
    {2, FormatOpens, nullptr, ReadTextWorkbook, WriteTextWorkbook, DelimitedContentNotHeld},  // CSV
    {3, FormatOpens, ProbePxlV1, ReadPxlWorkbook, WritePxlWorkbook, PxlContentNotHeld},       // Pocket 1.0
    {4, FormatOpens, ProbePxlV1, ReadPxlWorkbook, WritePxlWorkbook, PxlContentNotHeld},       // Pocket 1.0 template
    {5, FormatOpens, ProbePxlV2, ReadPxlWorkbook, WritePxlWorkbook, PxlContentNotHeld},       // Pocket 2.0
    {6, FormatOpens, ProbePxlV2, ReadPxlWorkbook, WritePxlWorkbook, PxlContentNotHeld},       // Pocket 2.0 template
    {7, FormatOpens, ProbeBiff2, ReadPlainBiffBook, WritePlainBiffBook, BiffContentNotHeld},  // BIFF2
    {8, FormatOpens, ProbeBiff2, ReadPlainBiffBook, WritePlainBiffBook, BiffContentNotHeld},  // BIFF2 template
    {9, FormatOpens, ProbeBiff3, ReadPlainBiffBook, WritePlainBiffBook, BiffContentNotHeld},  // BIFF3
    {10, FormatOpens, ProbeBiff3, ReadPlainBiffBook, WritePlainBiffBook, BiffContentNotHeld}, // BIFF3 template
    {11, FormatOpens, ProbeBiff4, ReadPlainBiffBook, WritePlainBiffBook, BiffContentNotHeld}, // BIFF4
    {12, FormatOpens, ProbeBiff4, ReadPlainBiffBook, WritePlainBiffBook, BiffContentNotHeld}, // BIFF4 template
    {13, FormatOpens, ProbeBiff8, ReadBiffCompoundBook, WriteBiff5Book, BiffContentNotHeld},  // BIFF5
    {14, FormatOpens, ProbeBiff8, ReadBiffCompoundBook, WriteBiff5Book, BiffContentNotHeld},  // BIFF5 template
    {15, FormatOpens, ProbeBiff8, ReadBiffCompoundBook, WriteBiff5Book, BiffContentNotHeld},  // BIFF7
    {16, FormatOpens, ProbeBiff8, ReadBiffCompoundBook, WriteBiff5Book, BiffContentNotHeld},  // BIFF7 template
    {17, FormatOpens, ProbeBiff8, ReadBiffCompoundBook, WriteBiff8Book, BiffContentNotHeld},  // BIFF8
    {18, FormatOpens, ProbeBiff8, ReadBiffCompoundBook, WriteBiff8Book, BiffContentNotHeld},  // BIFF8 template
    {19, FormatOpens, nullptr, ReadOoxmlWorkbook, WriteOoxmlWorkbook, nullptr},               // .xlsx
    {20, FormatOpens, nullptr, ReadOoxmlWorkbook, WriteOoxmlWorkbook, nullptr},               // .xltx
    {21, FormatOpens, nullptr, ReadOoxmlWorkbook, WriteOoxmlWorkbook, nullptr},               // .xlsm
    {22, FormatOpens, nullptr, ReadOoxmlWorkbook, WriteOoxmlWorkbook, nullptr},               // .xltm
    {23, FormatOpens, nullptr, ReadOdsWorkbook, WriteOdsWorkbook, OdsContentNotHeld},         // OpenDocument
    {24, 0, nullptr, nullptr, WritePdfWorkbook, nullptr},                                     // PDF: an export
    {25, FormatOpens, nullptr, ReadOoxmlWorkbook, WriteOoxmlWorkbook, nullptr},               // .xlsb
    // CSV UTF-8 files open as CSV, whose reader tells the encoding.
    {26, 0, nullptr, nullptr, WriteTextWorkbook, DelimitedContentNotHeld},
};
static_assert(sizeof kProgramFormats / sizeof kProgramFormats[0] == kFileTypeCount);

} // namespace

void RegisterProgramFileFormats() {
    for (const ProgramFormat& f : kProgramFormats)
        RegisterFileFormat(
            {f.fileType, FileTypeExtensions[f.fileType], f.flags, f.probe, f.reader, f.writer, f.omissions});
}

// Memory ran out: this message allocates nothing of its own (no text is
// built, the translation is the table's), and nothing it meets leaves it.
static void ShowOpenOutOfMemory() noexcept {
    try {
        MessageBoxW(MainWindow, LocaliseFixedMessage(u"Not enough memory to open the file", CurrentLanguage),
                    GetApplicationCaption(), MB_OK);
    } catch (...) {
    }
}

void ShowFormatMessage(const FormatResult& result, const char16_t* path) {
    if (result.messageId == FormatMessageOutOfMemory) {
        ShowOpenOutOfMemory();
        return;
    }
    StrBuf text = {};
    switch (result.messageId) {
        case FormatMessageInvalidData: StrBufAppend(&text, u"Invalid data in input file"); break;
        case FormatMessageCannotOpenOutput:
            StrBufAppend(&text, u"Unable to open output file\n");
            StrBufAppend(&text, path != nullptr ? path : u"");
            break;
        case FormatMessageWriteFailed:
            StrBufAppend(&text, u"Unable to write output file\n");
            StrBufAppend(&text, path != nullptr ? path : u"");
            break;
        case FormatMessageDiskFull:
            StrBufAppend(&text, u"There is not enough free space on the disk to save\n");
            StrBufAppend(&text, path != nullptr ? path : u"");
            break;
        case FormatMessagePasswordProtected: StrBufAppend(&text, u"This file is password protected"); break;
        case FormatMessageMacroSheets: {
            const char16_t* extension = PathExtensionOf(path);
            StrBufAppend(&text, u"Cannot open ");
            StrBufAppend(&text, extension != nullptr ? extension : u"");
            StrBufAppend(&text, u" file containing Macro sheets");
            break;
        }
        default: break;
    }
    if (text.count > 0) ShowAppMessage(StrBufCStr(&text), MB_OK);
    StrBufClear(&text, 1);
}

ContentKinds ContentNotHeldByType(i32 book, u32 fileType) {
    const FormatRow* row = FormatRowOfType(fileType);
    return row != nullptr && row->omissions != nullptr ? row->omissions(book, fileType) : 0;
}

void AppendContentNotKept(StrBuf* text, ContentKinds bits, const Workbook* counts) {
    static const struct {
        ContentKinds bit;
        const char16_t* name;
    } kinds[] = {
        {ContentNotKeptDrawings, u"drawing objects and pictures"},
        {ContentNotKeptCharts, u"charts"},
        {ContentNotKeptComments, u"comments"},
        {ContentNotKeptRuleKinds, u"colour scales, data bars and icon sets"},
        {ContentNotKeptSparklines, u"sparklines"},
        {ContentNotKeptFormulas, u"formulas beyond the program's limits (kept as text, or as their values)"},
        {ContentNotKeptTexts, u"cell texts the file does not hold"},
        {ContentNotKeptDrawingFormats, u"gradient and pattern fills of shapes and the cropping of pictures"},
        {ContentNotKeptLargeParts, u"parts of the file too large to open"},
        {ContentNotKeptCellsPastGrid, u"cells beyond a sheet's last row or column (%s)"},
        {ContentNotKeptFormatsPastGrid, u"formats beyond a sheet's last row or column"},
        {ContentNotKeptRepeatedCells, u"repeated cells beyond the program's limit (%s)"},
        {ContentNotKeptShapeTexts, u"texts and rotations of shapes"},
        {ContentNotKeptFreeformPoints, u"points of very long closed outlines (they are simplified)"},
        {ContentNotKeptCodePageText, u"characters outside the file's code page (saved as \"?\")"},
        {ContentNotKeptLongTexts, u"texts longer than the file type holds (cut short)"},
        {ContentNotKeptMacroProject, u"the macro project and the content of macro sheets"},
        {ContentNotKeptLineStyles, u"line styles of shapes the file type has no form for (saved as the nearest)"},
        {ContentNotKeptValidations, u"validations"},
        {ContentNotKeptCondFormats, u"conditional formats"},
        {ContentNotKeptPageSetup, u"the page setup"},
        {ContentNotKeptHeaders, u"headers and footers"},
        {ContentNotKeptArrayFormulas, u"array formulas (saved as formulas of their cells)"},
        {ContentNotKeptUnheldFormulas,
         u"formulas the file type cannot hold, among them references to other workbooks (saved as #N/A)"},
        {ContentNotKeptValuesOnly, u"formulas, names, formats, validations, conditional formats and the page setup "
                                   u"(the file holds the values as shown)"},
        {ContentNotKeptTables, u"tables"},
        {ContentNotKeptOutline, u"the outline grouping of rows and columns"},
        {ContentNotKeptPageBreaks, u"manual page breaks"},
        {ContentNotKeptRightToLeft, u"right-to-left sheets"},
        {ContentNotKeptRuleTypes,
         u"conditional formats on top or bottom values, averages, duplicate or unique values, blanks and errors"},
        {ContentNotKeptCellLooks, u"cell indents, shrink to fit, diagonal borders and gradient fills"},
        {ContentNotKeptNumberFormats, u"number formats past the first 64 (saved as General)"},
        {ContentNotKeptSheetProtection, u"the protection of sheets"},
        {ContentNotKeptAutoFilters, u"AutoFilters"},
        {ContentNotKeptMergedCells, u"merged cells"},
        {ContentNotKeptLinks, u"links in cells"},
        {ContentNotKeptHiddenSheets, u"hidden sheets (they open shown)"},
        {ContentNotKeptHiddenRowsColumns, u"hidden rows and columns (they open shown)"},
        {ContentNotKeptProtectionOptions, u"what protected sheets allow (they open with the usual protection)"},
        {ContentNotKeptMacroSheetsAsText,
         u"macro sheets (kept as tables of their formulas' text, which no longer run)"},
    };
    i32 first = 1;
    StrBuf name = {};
    for (const auto& k : kinds) {
        if (!(bits & k.bit)) continue;
        if (!first) StrBufAppend(text, u", ");
        // A count takes the name's hole; without one the hole and the
        // blank before it go.
        StrBufClear(&name, 0);
        const char16_t* hole = wcsstr(k.name, u" (%s)");
        if (hole == nullptr) {
            StrBufAppend(&name, k.name);
        } else {
            const i64 n = counts == nullptr                      ? 0
                          : k.bit == ContentNotKeptCellsPastGrid ? counts->cellsPastGrid
                                                                 : counts->cellsPastRepeatLimit;
            StrBufAppendN(&name, k.name, i32(hole - k.name));
            if (n > 0) {
                char digits[24];
                snprintf(digits, sizeof digits, " (%lld)", static_cast<long long>(n));
                for (const char* p = digits; *p != 0; ++p) StrBufAppendChar(&name, char16_t(*p));
            }
        }
        // The names go into the message's place in the interface language:
        // a name without its count is translated as the name with the hole.
        const std::u16string shown = LocaliseMessage(StrBufCStr(&name), CurrentLanguage);
        if (hole != nullptr && shown == StrBufCStr(&name) && CurrentLanguage > 0) {
            // Not matched without the hole: the template with the hole
            // stands for it, the count left out.
            std::u16string t = LocaliseMessage(k.name, CurrentLanguage);
            const size_t at = t.find(u" (%s)");
            if (at != std::u16string::npos) t.erase(at);
            StrBufAppend(text, t.c_str());
        } else {
            StrBufAppend(text, shown.c_str());
        }
        first = 0;
    }
    StrBufClear(&name, 1);
}

i32 AppendFileTypeLosses(StrBuf* text, const Workbook* book, u32 fileType) {
    static const struct {
        u32 bit;
        const char16_t* name;
    } kOds[] = {
        {OdsLostShapes, u"shapes the file type has no form for"},
        {OdsLostControls, u"buttons, option buttons, list boxes, drop-down boxes, edit boxes, labels, group boxes and "
                          u"dialog frames"},
        {OdsLostTextEffects, u"the shapes of text effects (their text is kept in rectangles)"},
        {OdsLostActionButtons, u"the look of action buttons (kept as rectangles)"},
    };
    const ContentKinds bits = fileType == FileTypeOds ? OdsContentNotWritten(book) : 0;
    i32 any = 0;
    for (const auto& k : kOds) {
        if (!(bits & k.bit)) continue;
        if (any) StrBufAppend(text, u", ");
        StrBufAppend(text, LocaliseMessage(k.name, CurrentLanguage).c_str());
        any = 1;
    }
    return any;
}

void ShowContentNotKept(ContentKinds bits, const Workbook* counts) {
    if (bits == 0) return;
    StrBuf text = {};
    StrBufAppend(&text, u"This file holds content that is not kept: ");
    AppendContentNotKept(&text, bits, counts);
    StrBufAppend(&text, u".\nIt will be missing when the workbook is saved.");
    ShowAppMessage(StrBufCStr(&text), MB_OK | MB_ICONINFORMATION);
    StrBufClear(&text, 1);
}
