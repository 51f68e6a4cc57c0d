// The hand-built workbooks of the older BIFF versions (made by
// tests/data/biff/make_old.py) open with their values, formulas, formats
// and sheet settings.
#include "formats/registry.h"
#include "model/columnruns.h"
#include "model/condformat.h"
#include "model/definedname.h"
#include "model/sheetlists.h"
#include "model/validation.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class OldBiffTest : public BiffTest {
  protected:
    // Opens a corpus file as the open flow does: the type of the file's
    // extension, the reader of the compound-file rows.
    FormatResult OpenOld(const std::string& name, u32 fileType) {
        std::u16string path = Corpus(name);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, fileType};
        book->fileType = fileType;
        FormatResult r = ReadBiffCompoundBook(book, &input);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return r;
    }
};

// The printer settings of the BIFF5/7 fixtures, widened to 64-byte names.
void ExpectPrinterSettings(const Workbook* b) {
    const PrinterSettings* ps = b->sheets.data[0]->pageSetup.printerSettings;
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(BiffTest::Utf8(ps->deviceName), "HP LaserJet");
    EXPECT_EQ(BiffTest::Utf8(ps->formName), "A4");
    EXPECT_EQ(ps->size, 168u);
    EXPECT_EQ(ps->paperSize, 9u);
    EXPECT_EQ(ps->logPixels, 96u);
    ASSERT_EQ(ps->driverExtra, 3000u);
    EXPECT_EQ(ps->extraData[2999], 2999 % 251);
}

struct CellCase {
    i32 row, col;
    const char* value;
    const char* formula;
};

TEST_F(OldBiffTest, Biff5AndBiff7WorkbooksGiveCellsAndFormulas) {
    struct FileCase {
        const char* name;
        u32 openType, expectedType;
    };
    const FileCase files[] = {
        {"old_biff5.xls", 13, 13}, {"old_biff7.xls", 13, 15}, {"old_biff7.xls", 14, 16}, // opened as a template
    };
    const CellCase cells[] = {
        {0, 0, "n:1.5", ""},
        {0, 1, "n:12345", ""},
        {0, 2, "n:7", ""},
        {0, 3, "n:1.23", ""},
        {1, 0, "s:Caf\u00e9 cr\u00e8me", ""},
        {1, 1, "s:bold part", ""},
        {1, 2, "b:1", ""},
        {1, 3, "e:1", ""},
        {1, 4, "empty", ""},
        {2, 0, "n:24691.5", "$A$1+$B$1*2"},
        {2, 1, "n:12354.73", "SUM($A$1:$D$1)"},
        {2, 2, "s:big", "IF($A$1>1,\"big\",\"small\")"},
        {2, 3, "n:84", "Data!$A$1*2"},
        {2, 4, "n:0.5", "[Other.xls]Rates!$B$2"},
        {2, 5, "b:1", "A1&\"x\""},
    };
    for (const FileCase& f : files) {
        SCOPED_TRACE(f.name);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(f.openType);
        ASSERT_EQ(OpenOld(f.name, f.openType).code, FormatDone);
        EXPECT_EQ(book->fileType, f.expectedType);
        ASSERT_EQ(book->sheets.count, 2);
        EXPECT_EQ(Utf8(book->sheets.data[0]->name), "First");
        EXPECT_EQ(Utf8(book->sheets.data[1]->name), "Data");
        EXPECT_EQ(book->activeSheet, 1);
        for (const CellCase& c : cells) {
            SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
            const Cell* cell = At(book, 0, c.row, c.col);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(ValueText(cell), c.value);
            EXPECT_EQ(FormulaOf(CurrentBook, cell), c.formula);
        }
        EXPECT_EQ(ValueText(At(book, 1, 0, 0)), "n:42");

        // The top-10 bits count only in BIFF7; a number condition becomes text.
        const SheetGrid* g = Grid(book, 0);
        ASSERT_EQ(g->filterColumns.count, 2);
        EXPECT_EQ(g->filterColumns.data[0]->topMode, f.expectedType == 13 ? 0u : 1u);
        EXPECT_EQ(g->filterColumns.data[1]->condition1.kind, 6u);
        EXPECT_EQ(Utf8(g->filterColumns.data[1]->condition1.text), "5");
        ExpectPrinterSettings(book);
    }
}

// Every compound-file row hands the file to the reader of its version:
// a BIFF8 workbook met through the BIFF5 row still opens as BIFF8.
TEST_F(OldBiffTest, CompoundFilesGoToTheReaderOfTheirVersion) {
    struct Case {
        const char* name;
        u32 openType, expectedType;
    };
    const Case cases[] = {{"xlwt_basic.xls", 13, 17}, {"xlwt_basic.xls", 16, 18}, {"old_biff5.xls", 17, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(c.openType);
        ASSERT_EQ(OpenOld(c.name, c.openType).code, FormatDone);
        EXPECT_EQ(book->fileType, c.expectedType);
        EXPECT_GT(book->sheets.count, 1);
    }
}

// A BIFF7 file of another program holds validations and a conditional
// format in the records of BIFF8 with the older texts and tokens.  Its list
// rule is one text with the items between commas and no list flag, in the
// BIFF8 file of the same program too: read as the list of a, b and c.
TEST_F(OldBiffTest, ValidationsAndConditionalFormatsOfAPeerOpen) {
    for (const char* name : {"peer_b_biff7.xls", "peer_b.xls"}) {
        SCOPED_TRACE(name);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(15);
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/" + name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty());
        const std::u16string path = WriteBytes("peer.xls", bytes);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, 15};
        book->fileType = 15;
        ASSERT_EQ(ReadBiffCompoundBook(book, &input).code, FormatDone);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        const SheetGrid* g = SheetGridOf(book->sheets.data[0]);
        ASSERT_NE(g, nullptr);
        auto text = [&](const TokenArray* t, i32 row, i32 col) {
            return Utf8(FormulaToText(t, {.book = CurrentBook,
                                          .baseRow = row,
                                          .baseCol = col,
                                          .flags = FormulaTextA1 | FormulaTextNoEquals}));
        };
        // A list's text constant with its zeros shown as '|'.
        auto items = [](const TokenArray* t) {
            std::string s;
            if (t->tokenBytes < 3 || t->bytes.data[0] != tStr) return s;
            for (i32 at = 3; at + 1 < t->tokenBytes; at += 2) {
                const u32 c = TokGetU16(&t->bytes, at);
                s += c == 0 ? '|' : char(c);
            }
            return s;
        };
        // The list of a, b and c on B1 (its items between zeros) and the
        // whole number from 1 to 9 on B2.
        const struct {
            i32 row;
            u32 type, op, list;
            const char *first, *second;
        } rules[] = {{0, ValidateList, 0, 1, "a|b|c", ""},
                     {1, ValidateWhole, ValidateBetween, 0, "1", "9"}};
        ASSERT_EQ(g->validations.count, 2);
        for (const auto& c : rules) {
            SCOPED_TRACE(c.row);
            const i32 at = FindValidationAt(g, c.row, 1);
            ASSERT_GE(at, 0);
            const ValidationRule* r = &g->validations.data[at]->rule;
            EXPECT_EQ(r->type, c.type);
            EXPECT_EQ(r->op, c.op);
            EXPECT_EQ(r->explicitList, c.list);
            EXPECT_EQ(c.list ? items(&r->formula1) : text(&r->formula1, c.row, 1), c.first);
            EXPECT_EQ(r->formula2.tokenBytes == 0 ? "" : text(&r->formula2, c.row, 1), c.second);
        }
        // Bold where a value of A1:A7 is greater than 1.
        ASSERT_EQ(g->condFormats.count, 1);
        const CondFormat* f = g->condFormats.data[0];
        ASSERT_EQ(f->areas.count, 1);
        EXPECT_EQ(f->areas.data[0]->lastRow, 6);
        ASSERT_EQ(f->rules.count, 1);
        EXPECT_EQ(f->rules.data[0]->type, u32(CondRuleCellValue));
        EXPECT_EQ(f->rules.data[0]->op, 5u);
        EXPECT_EQ(text(&f->rules.data[0]->formula1, 0, 0), "1");
        EXPECT_EQ(f->rules.data[0]->format.bold, 1u);
    }
}

TEST_F(OldBiffTest, Biff5GlobalsGiveFontsFormatsNamesAndSettings) {
    ASSERT_EQ(OpenOld("old_biff5.xls", 13).code, FormatDone);
    // Every FONT record is kept; the fifth is the file's font 5.
    ASSERT_EQ(book->fonts.count, 5);
    EXPECT_EQ(Utf8(book->fonts.data[4]->faceName), "Courier New");
    EXPECT_EQ(book->fonts.data[4]->weight, 700);
    EXPECT_EQ(book->fonts.data[4]->height, 240);
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, 164)), "0.000");
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, 0)), "General");
    EXPECT_EQ(book->codePage, 1252u);

    // XF 16 of the file: font 5, format 164, centred, wrapped, a solid fill
    // and borders; XF 18 a date format rotated by 90 degrees.
    const CellFormat* cf = book->cellFormats.data[At(book, 0, 0, 1)->format];
    EXPECT_EQ(cf->font, 4u);
    EXPECT_EQ(cf->numberFormat, 164u);
    EXPECT_EQ(cf->horizontalAlign, 2u);
    EXPECT_EQ(cf->verticalAlign, 1u);
    EXPECT_TRUE(cf->flags & CellFormatWrapText);
    EXPECT_EQ(cf->fillPattern, 1u);
    EXPECT_EQ(cf->patternColour, 10u);
    EXPECT_EQ(cf->topStyle, 1u);
    EXPECT_EQ(cf->leftStyle, 2u);
    EXPECT_EQ(cf->bottomStyle, 5u);
    const CellFormat* date = book->cellFormats.data[At(book, 0, 3, 0)->format];
    EXPECT_EQ(date->numberFormat, 15u);
    EXPECT_EQ(date->rotation, 90u);
    EXPECT_EQ(At(book, 0, 1, 4)->format, At(book, 0, 0, 1)->format);

    // Text runs keep their fonts through the font-index mapping.
    // Packed as u16 count, then (u16 position, u16 font) pairs.
    const u8* runs = CellTextRuns(At(book, 0, 1, 1));
    ASSERT_NE(runs, nullptr);
    auto word = [runs](i32 k) { return runs[2 * k] | (runs[2 * k + 1] << 8); };
    EXPECT_EQ(word(0), 2);
    EXPECT_EQ(word(1), 0);
    EXPECT_EQ(word(2), 4);
    EXPECT_EQ(word(3), 4);
    EXPECT_EQ(word(4), 0);

    // The global name and the one scoped to the sheet called Data.
    ASSERT_EQ(book->names.count, 2);
    EXPECT_EQ(Utf8(book->names.data[0]->name), "Total");
    EXPECT_EQ(book->names.data[0]->scope, 0);
    EXPECT_EQ(Utf8(FormulaToText(&book->names.data[0]->formula,
                                 {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
              "First!$A$1:$A$3");
    EXPECT_EQ(Utf8(book->names.data[1]->name), "Local");
    EXPECT_EQ(book->names.data[1]->scope, 2);

    const SheetGrid* g = Grid(book, 0);
    const ColumnProps* col = ColumnRunArrayGet(&g->columnRuns, 2);
    EXPECT_EQ(col->width, 4000);
    EXPECT_EQ(book->cellFormats.data[col->format]->numberFormat, 164u);
    const RowProps* row = RowInfoArrayGet(&g->rows, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->height, 480);
    EXPECT_TRUE(row->customHeight);
    ASSERT_EQ(g->mergedAreas.count, 1);
    EXPECT_EQ(g->mergedAreas.data[0]->firstRow, 5);
    EXPECT_EQ(g->mergedAreas.data[0]->lastColumn, 1);
    EXPECT_EQ(book->sheets.data[0]->zoom, 75);
    EXPECT_EQ(Utf8(book->sheets.data[0]->pageSetup.header), "Page &P");
    EXPECT_EQ(g->activeCell.row, 1);
    EXPECT_EQ(g->activeCell.column, 1);
}

} // namespace

namespace {

class PlainBiffTest : public BiffTest {
  protected:
    FormatResult OpenPlain(const std::string& name, u32 fileType) {
        std::u16string path = Corpus(name);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, fileType};
        FormatResult r = ReadPlainBiffBook(book, &input);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return r;
    }
    const CellFormat* FormatAt(i32 row, i32 col) { return book->cellFormats.data[At(book, 0, row, col)->format]; }
};

TEST_F(PlainBiffTest, WorksheetsOfEachVersionGiveValuesFormulasAndFormats) {
    struct Version {
        i32 version;
        u32 fileType;
    };
    const Version versions[] = {{2, 7}, {3, 9}, {4, 11}};
    for (const Version& ver : versions) {
        std::string name = "old_biff" + std::to_string(ver.version) + ".xls";
        SCOPED_TRACE(name);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(ver.fileType);
        ASSERT_EQ(OpenPlain(name, ver.fileType).code, FormatDone);
        EXPECT_EQ(book->fileType, ver.fileType);
        ASSERT_EQ(book->sheets.count, 1);
        EXPECT_EQ(Utf8(book->sheets.data[0]->name), "old_biff" + std::to_string(ver.version));
        const CellCase cells[] = {
            {0, 0, "n:65535", ""},
            {0, 1, "n:2.5", ""},
            {0, 2, "n:0.125", ""},
            {1, 0, "s:na\u00efve", ""},
            {1, 1, "b:1", ""},
            {1, 2, "e:1", ""},
            {1, 3, "empty", ""},
            {2, 0, "n:65535", "IF($A$1>1,ABS($B$1),0)"},
            {2, 1, "n:7.5", "ROUND(B1*3,1)"},
            {2, 2, "s:abc", "\"ab\"&\"c\""},
            {4, 0, "n:5", "$B$1:$B$2*2"},
            {5, 0, "n:0", "$B$1:$B$2*2"},
            {9, 0, "n:-1", ""}, // after the EOF record
        };
        for (const CellCase& c : cells) {
            SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col);
            const Cell* cell = At(book, 0, c.row, c.col);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(ValueText(cell), c.value);
            EXPECT_EQ(FormulaOf(CurrentBook, cell), c.formula);
        }
        if (ver.version != 2) {
            const Cell* external = At(book, 0, 4, 3);
            ASSERT_NE(external, nullptr);
            EXPECT_EQ(FormulaOf(CurrentBook, external), "[OTHER.XLS]Sheet1!B2");
        }
        if (ver.version == 4) {
            // The fixed-argument VLOOKUP of BIFF4 becomes a call with three arguments.
            EXPECT_EQ(FormulaOf(CurrentBook, At(book, 0, 2, 3)), "VLOOKUP(1,$A$1:$B$2,2)");
        }
        ASSERT_EQ(Grid(book, 0)->arrayFormulas.count, 1);
        EXPECT_EQ(Grid(book, 0)->arrayFormulas.data[0]->area.lastRow, 5);

        // Every FONT record is kept; the fifth is the file's font 5.
        ASSERT_EQ(book->fonts.count, 5);
        EXPECT_EQ(Utf8(book->fonts.data[4]->faceName), "Times New Roman");
        EXPECT_EQ(book->fonts.data[4]->weight, 700);
        EXPECT_EQ(book->fonts.data[4]->colour, ver.version == 2 ? 12u : 10u);

        const CellFormat* bold = FormatAt(0, 1);
        EXPECT_EQ(bold->font, 4u);
        EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, bold->numberFormat)), "0.00");
        EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, FormatAt(0, 2)->numberFormat)), "0.000%");
        EXPECT_EQ(bold->horizontalAlign, 2u);
        if (ver.version == 2) {
            EXPECT_EQ(bold->leftStyle, 1u);
            EXPECT_EQ(bold->fillPattern, 17u);
        } else {
            EXPECT_TRUE(bold->flags & CellFormatWrapText);
            EXPECT_EQ(bold->fillPattern, 1u);
            EXPECT_EQ(bold->patternColour, 10u);
            EXPECT_EQ(bold->topStyle, 1u);
            EXPECT_EQ(bold->topColour, 64u); // the format's automatic colour
            EXPECT_EQ(bold->rightStyle, 2u);
            EXPECT_EQ(bold->rightColour, 2u);
            EXPECT_EQ(bold->verticalAlign, ver.version == 4 ? 2u : FormatAt(0, 0)->verticalAlign);
            EXPECT_EQ(bold->rotation, ver.version == 4 ? 255u : 0u);
        }

        const SheetGrid* g = Grid(book, 0);
        const ColumnProps* col = ColumnRunArrayGet(&g->columnRuns, 2);
        EXPECT_EQ(col->width, 3000);
        EXPECT_TRUE(col->flags & ColumnCustomWidth);
        if (ver.version != 2) {
            EXPECT_TRUE(ColumnRunArrayGet(&g->columnRuns, 5)->flags & ColumnHidden);
        }
        const RowProps* row = RowInfoArrayGet(&g->rows, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->height, 400);
        EXPECT_TRUE(row->customFormat);
        EXPECT_EQ(i32(row->format), At(book, 0, 0, 1)->format);
        if (ver.version != 4) {
            EXPECT_EQ(g->defaultRowHeight, 300);
        }
        EXPECT_EQ(g->activeCell.row, 1);
        EXPECT_EQ(g->activeCell.column, 2);
        EXPECT_EQ(g->selection.lastColumn, 3);
        EXPECT_TRUE(book->calculationManual);

        ASSERT_EQ(book->names.count, 1);
        EXPECT_EQ(Utf8(book->names.data[0]->name), "Rate");
        EXPECT_EQ(Utf8(FormulaToText(&book->names.data[0]->formula,
                                     {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
                  "0.25");
    }
}

} // namespace

namespace {

// Saving in BIFF5 and BIFF7: the file opens again here with the same cells
// and formulas, and python3-xlrd reads the same values, formats and merged
// areas (written in the record peers use for them in these versions too).
class OldBiffSave : public OldBiffTest, public ::testing::WithParamInterface<std::tuple<const char*, u32>> {};

TEST_P(OldBiffSave, SavedFileReadsTheSameHereAndInXlrd) {
    auto [name, fileType] = GetParam();
    ASSERT_EQ(OpenOld(name, 13).code, FormatDone);
    i32 first = CurrentBook;
    ASSERT_EQ(WriteBiff5Book(first, DevicePath("saved.xls").c_str(), fileType).code, FormatDone);
    Workbook* again = NewBook(13);
    HANDLE h = CreateFileW(DevicePath("saved.xls").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    std::u16string path = DevicePath("saved.xls");
    FormatInput input{path.c_str(), h, nullptr, 13};
    ASSERT_EQ(ReadBiffCompoundBook(again, &input).code, FormatDone);
    CloseHandle(h);
    EXPECT_EQ(again->fileType, fileType);
    EXPECT_EQ(CellsAndFormulas(CurrentBook), CellsAndFormulas(first));
    EXPECT_EQ(again->names.count, BookAt(first)->names.count);
    EXPECT_EQ(again->names.data[1]->scope, 2);
    EXPECT_EQ(Grid(again, 0)->mergedAreas.count, 1);
    ExpectPrinterSettings(again);
    // The text runs of the rich cell survive.
    const u8* runs = CellTextRuns(At(again, 0, 1, 1));
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(runs[0], 2);
    EXPECT_EQ(runs[4], 4);
    EXPECT_EQ(XlrdDump(HostPath("saved.xls")), ModelDump(again));
}

INSTANTIATE_TEST_SUITE_P(Versions, OldBiffSave,
                         ::testing::Combine(::testing::Values("old_biff5.xls", "old_biff7.xls"),
                                            ::testing::Values(13u, 15u)));

} // namespace

namespace {

std::string Record(u16 id, const std::string& body) {
    std::string r;
    r += char(id & 0xFF);
    r += char(id >> 8);
    r += char(body.size() & 0xFF);
    r += char(body.size() >> 8);
    return r + body;
}

std::string Bof5(u16 type) {
    return Record(0x0809,
                  std::string("\x00\x05", 2) + char(type) + char(type >> 8) + std::string("\x6c\x09\xc9\x07", 4));
}

// Damaged "Book" streams: the read fails with the reason the open flow
// shows, or ends early without touching memory it does not have.
TEST_F(BiffTest, DamagedBiff5StreamsAreRefusedWithTheirReason) {
    const std::string eof = Record(0x000A, "");
    struct Case {
        const char* what;
        std::string stream;
        i32 result, message;
    };
    const Case cases[] = {
        {"password", Bof5(5) + Record(0x002F, std::string(4, '\0')) + eof, 0, FormatMessagePasswordProtected},
        {"globals cut short", Bof5(5) + Record(0x0031, std::string(20, '\0')).substr(0, 10), 0,
         FormatMessageInvalidData},
        {"no BOUNDSHEET", Bof5(5) + eof, 1, FormatMessageNone},
        // A FONT whose name count runs past the record, an XF of 3 bytes,
        // an EXTERNSHEET of length 0 and a NAME whose formula length lies.
        {"short records",
         Bof5(5) + Record(0x0031, std::string("\xc8\x00\x00\x00\xff\x7f\x90\x01\x00\x00\x00\x00\x00\x00\x40", 15)) +
             Record(0x00E0, "abc") + Record(0x0017, "") +
             Record(0x0018, std::string("\x00\x00\x00\x01\xff\x00\x05\x00\x00\x00\x00\x00\x00\x00X", 15)) + eof,
         1, FormatMessageNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(13);
        i32 message = -1;
        EXPECT_EQ(ReadBiff5StreamBytes(reinterpret_cast<const u8*>(c.stream.data()), u32(c.stream.size()), &message) !=
                      0,
                  c.result != 0);
        EXPECT_EQ(message, c.message);
    }
}

// A built-in name that a file spells out instead of giving its code
// (Print_Area without the built-in flag) is kept under its code, as the
// flagged one is, in BIFF5/7 and in the plain versions alike; other names
// keep their text.
TEST_F(BiffTest, SpelledOutBuiltinNamesReadAsTheirCodes) {
    const std::string eof = Record(0x000A, "");
    const std::string names[] = {"Print_Area", "print_titles", "Budget"};
    const std::u16string expected[] = {u"\x07", u"\x08", u"Budget"};
    auto name5 = [](const std::string& text) {
        return Record(0x0018, std::string("\x00\x00\x00", 3) + char(text.size()) + std::string(10, '\0') + text);
    };
    auto namePlain = [](i32 version, const std::string& text) {
        if (version == 2) return Record(0x0018, std::string("\x00\x00\x00", 3) + char(text.size()) + '\0' + text + '\0');
        return Record(0x0218, std::string("\x00\x00\x00", 3) + char(text.size()) + std::string(2, '\0') + text);
    };
    for (i32 version : {2, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "BIFF" << version);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(version == 5 ? 13 : u32(7 + 2 * (version - 2)));
        std::string stream;
        if (version == 5) {
            stream = Bof5(5);
            for (const std::string& n : names) stream += name5(n);
            stream += eof;
            i32 message = -1;
            ASSERT_NE(ReadBiff5StreamBytes(reinterpret_cast<const u8*>(stream.data()), u32(stream.size()), &message), 0);
        } else {
            const u16 bof = version == 2 ? 0x0009 : version == 3 ? 0x0209 : 0x0409;
            stream = Record(bof, std::string(version == 2 ? 4 : 6, '\0'));
            for (const std::string& n : names) stream += namePlain(version, n);
            stream += eof;
            ASSERT_EQ(ReadPlainBiffBytes(reinterpret_cast<const u8*>(stream.data()), u32(stream.size()), version,
                                         u"\\names.xls"),
                      1);
        }
        ASSERT_EQ(book->names.count, 3);
        for (i32 i = 0; i < 3; ++i) EXPECT_EQ(Utf8(book->names.data[i]->name), Utf8(expected[i].c_str())) << i;
    }
}

} // namespace

namespace {

std::string WithoutSheetLines(const std::string& dump) {
    std::string out;
    size_t at = 0;
    while (at < dump.size()) {
        size_t end = dump.find('\n', at);
        if (end == std::string::npos) end = dump.size();
        if (dump.compare(at, 6, "sheet ") != 0) out += dump.substr(at, end - at + 1);
        at = end + 1;
    }
    return out;
}

// Saving a worksheet in each plain version: the file opens again here
// with the same cells and formulas, and python3-xlrd reads the same values
// and formats (the sheet is named after the file there and here alike).
class PlainBiffSave : public PlainBiffTest, public ::testing::WithParamInterface<std::tuple<const char*, u32>> {};

TEST_P(PlainBiffSave, SavedFileReadsTheSameHereAndInXlrd) {
    auto [name, fileType] = GetParam();
    ASSERT_EQ(OpenPlain(name, 7).code, FormatDone);
    i32 first = CurrentBook;
    ASSERT_EQ(WritePlainBiffBook(first, DevicePath("saved.xls").c_str(), fileType).code, FormatDone);
    Workbook* again = NewBook(fileType);
    book = again;
    std::u16string path = DevicePath("saved.xls");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FormatInput input{path.c_str(), h, nullptr, fileType};
    ASSERT_EQ(ReadPlainBiffBook(again, &input).code, FormatDone);
    CloseHandle(h);
    EXPECT_EQ(again->fileType, fileType);
    // The plain versions hold no 3-D references: the external one is
    // written as =#N/A.
    std::string expected = CellsAndFormulas(first);
    const std::string external = "=[OTHER.XLS]Sheet1!B2";
    if (size_t at = expected.find(external); at != std::string::npos) expected.replace(at, external.size(), "=#N/A");
    EXPECT_EQ(CellsAndFormulas(CurrentBook), expected);
    if (fileType != 7 && std::string(name) == "old_biff3.xls") {
        // An automatic border colour stays automatic.
        const CellFormat* bold = again->cellFormats.data[At(again, 0, 0, 1)->format];
        EXPECT_EQ(bold->topStyle, 1u);
        EXPECT_EQ(bold->topColour, 64u);
    }
    EXPECT_EQ(Utf8(FormulaToText(&again->names.data[0]->formula,
                                 {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
              "0.25");
    EXPECT_EQ(WithoutSheetLines(XlrdDump(HostPath("saved.xls"))), WithoutSheetLines(ModelDump(again)));
}

// A BIFF2 worksheet of more cell formats than six bits can number: from
// XF 63 on a cell's format goes in an IXFE record before it and a row's in
// the ROW record's own word; column formats go in COLUMNDEFAULT.  Each
// reads back here and in python3-xlrd.
// Built-in names that a plain version writes out as text (every one in
// BIFF2, those from Auto_Activate on in BIFF3 and BIFF4) are built-in names
// again when the file is opened.
TEST_F(PlainBiffTest, BuiltinNamesComeBackAsBuiltinNames) {
    const std::u16string names[] = {u"\x07", u"\x0B", u"\x02Start", u"Rate"};
    for (u32 fileType : {7u, 9u, 11u}) {
        SCOPED_TRACE(fileType);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(fileType);
        AddSheet(book, u"Sheet1");
        book->activeSheet = 0;
        for (const std::u16string& text : names) {
            DefinedName* n = NewDefinedName();
            SetWideString(&n->name, text.c_str());
            DefinedNameArrayAppend(&book->names, n);
        }
        ASSERT_EQ(WritePlainBiffBook(CurrentBook, DevicePath("names.xls").c_str(), fileType).code, FormatDone);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(fileType);
        std::u16string path = DevicePath("names.xls");
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, fileType};
        ASSERT_EQ(ReadPlainBiffBook(book, &input).code, FormatDone);
        CloseHandle(h);
        ASSERT_EQ(book->names.count, 4);
        for (i32 i = 0; i < 4; ++i) EXPECT_EQ(Utf8(book->names.data[i]->name), Utf8(names[i].c_str())) << i;
    }
}

TEST_F(PlainBiffTest, Biff2KeepsEveryCellFormatAndTheColumnFormats) {
    SheetGrid* g = AddSheet(book, u"Sheet1");
    book->activeSheet = 0;
    std::vector<i32> formats;
    for (i32 k = 0; k < 80; ++k) {
        CellFormat f;
        InitCellFormat(&f);
        f.numberFormat = book->numberFormats.data[k % book->numberFormats.count]->id;
        f.horizontalAlign = u32(k / book->numberFormats.count);
        formats.push_back(CellFormatArrayIntern(&book->cellFormats, &f));
    }
    ASSERT_GE(book->cellFormats.count, 80);
    for (i32 k = 0; k < 80; ++k) {
        CellValue v{};
        SetNumber(&v, k);
        CellArrayAppendNew(&g->cells, {k, 0}, formats[k], &v, nullptr, nullptr);
    }
    ColumnProps wide = DefaultColumnProps;
    wide.width = 4000;
    wide.flags |= ColumnCustomWidth;
    wide.format = formats[70];
    ColumnRunArrayAddRun(&g->columnRuns, 2, 3, &wide);
    ColumnProps plain = DefaultColumnProps;
    plain.format = formats[5];
    ColumnRunArrayAddRun(&g->columnRuns, 6, 6, &plain);
    RowProps row{};
    row.customFormat = 1;
    row.format = u32(formats[70]);
    RowInfoArraySet(&g->rows, 1, &row);
    const std::string cells = ModelDump(book);
    ASSERT_EQ(WritePlainBiffBook(CurrentBook, DevicePath("many.xls").c_str(), 7).code, FormatDone);

    Workbook* again = NewBook(7);
    book = again;
    std::u16string path = DevicePath("many.xls");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FormatInput input{path.c_str(), h, nullptr, 7};
    ASSERT_EQ(ReadPlainBiffBook(again, &input).code, FormatDone);
    CloseHandle(h);
    // The formats read back as equal ones (the reader keeps the default
    // format in front of the file's).
    auto kind = [](const Workbook* b, i32 index) {
        const CellFormat* f = b->cellFormats.data[index];
        return std::pair{f->numberFormat, f->horizontalAlign};
    };
    const Workbook* before = BookAt(0);
    for (i32 k : {5, 62, 63, 64, 70, 79}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(kind(again, At(again, 0, k, 0)->format), kind(before, formats[k]));
    }
    const SheetGrid* back = Grid(again, 0);
    EXPECT_EQ(kind(again, ColumnRunArrayGet(&back->columnRuns, 2)->format), kind(before, formats[70]));
    EXPECT_EQ(kind(again, ColumnRunArrayGet(&back->columnRuns, 3)->format), kind(before, formats[70]));
    EXPECT_EQ(ColumnRunArrayGet(&back->columnRuns, 3)->width, 4000);
    EXPECT_EQ(kind(again, ColumnRunArrayGet(&back->columnRuns, 6)->format), kind(before, formats[5]));
    EXPECT_EQ(ColumnRunArrayGet(&back->columnRuns, 4)->format, 0);
    ASSERT_NE(RowInfoArrayGet(&back->rows, 1), nullptr);
    EXPECT_EQ(kind(again, i32(RowInfoArrayGet(&back->rows, 1)->format)), kind(before, formats[70]));
    EXPECT_EQ(WithoutSheetLines(XlrdDump(HostPath("many.xls"))), WithoutSheetLines(cells));
}

INSTANTIATE_TEST_SUITE_P(Versions, PlainBiffSave,
                         ::testing::Combine(::testing::Values("old_biff2.xls", "old_biff3.xls"),
                                            ::testing::Values(7u, 9u, 11u)));

} // namespace

namespace {

// Comments of the plain versions: their NOTE records carry the text, a long
// one going on in records of row 0xFFFF; a comment on a row the version
// cannot hold is left out with its cell.  python3-xlrd reads the same cells.
class PlainBiffNotes : public BiffTest, public ::testing::WithParamInterface<u32> {};

TEST_P(PlainBiffNotes, CommentsComeBackWithTheirTexts) {
    const u32 fileType = GetParam();
    SheetGrid* g = AddSheet(book, u"Sheet1");
    book->activeSheet = 0;
    CellValue v{};
    SetNumber(&v, 4);
    CellArrayAppendNew(&g->cells, {1, 1}, 0, &v, nullptr, nullptr);
    std::u16string longText;
    for (i32 i = 0; i < 3000; ++i) longText += char16_t(u'a' + i % 26);
    const struct {
        i32 row, col;
        std::u16string text;
    } notes[] = {{1, 1, u"Caf\u00e9 note"}, {5, 200, longText}, {20000, 2, u"beyond"}, {3, 3, u""}};
    for (const auto& n : notes) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = ObjComment;
        o->noteRow = n.row;
        o->noteColumn = n.col;
        SetWideString(&o->text, n.text.c_str());
        ASSERT_GE(CreateCommentShape(CurrentBook, 0, o), 0);
    }
    ASSERT_EQ(WritePlainBiffBook(CurrentBook, DevicePath("notes.xls").c_str(), fileType).code, FormatDone);
    Workbook* again = NewBook(fileType);
    book = again;
    std::u16string path = DevicePath("notes.xls");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FormatInput input{path.c_str(), h, nullptr, fileType};
    ASSERT_EQ(ReadPlainBiffBook(again, &input).code, FormatDone);
    CloseHandle(h);
    std::vector<std::string> back;
    const SheetGrid* read = Grid(again, 0);
    for (i32 i = 0; i < read->drawingObjects.count; ++i) {
        const DrawingObject* o = read->drawingObjects.data[i];
        if (o->objectType == ObjComment)
            back.push_back(std::to_string(o->noteRow) + "," + std::to_string(o->noteColumn) + " " + Utf8(o->text));
    }
    EXPECT_EQ(back, (std::vector<std::string>{"1,1 Caf\u00e9 note", "5,200 " + Utf8(longText.c_str())}));
    EXPECT_EQ(WithoutSheetLines(XlrdDump(HostPath("notes.xls"))), WithoutSheetLines(ModelDump(again)));
}

INSTANTIATE_TEST_SUITE_P(Versions, PlainBiffNotes, ::testing::Values(7u, 9u, 11u));

} // namespace
