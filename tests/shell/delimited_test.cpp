// Reading and writing delimited text through the opener and the writer:
// fields, quoting, encodings, limits, and the texts cells are written with.
#include "tests/shell/files_fixture.h"

#include <algorithm>
#include <vector>

#include "formats/other/delimited.h"
#include "formats/other/filetype.h"
#include "foundation/memory.h"
#include "foundation/numberformatlist.h"
#include "foundation/textfile.h"
#include "platform/codepage.h"
#include "platform/testhooks.h"
#include "model/appoptions.h"
#include "model/booklifecycle.h"
#include "model/host.h"
#include "model/hyperlink.h"
#include "shell/saveflow.h"

namespace {

using DelimitedTest = FilesTest;

TEST_F(DelimitedTest, FieldsQuotesAndLineBreaks) {
    ASSERT_TRUE(Open("q.csv", "a,\"b,c\",d\r\n"
                              "\"say \"\"hi\"\"\",\"two\nlines\",\"ab\"cd\n"
                              "x,,z\r"
                              "un\"quoted,\"\",last"));
    EXPECT_EQ(ActiveBook()->fileType, 2u);
    EXPECT_EQ(Text(0, 0), "a");
    EXPECT_EQ(Text(0, 1), "b,c");
    EXPECT_EQ(Text(0, 2), "d");
    EXPECT_EQ(Text(1, 0), "say \"hi\"");
    EXPECT_EQ(Text(1, 1), "two\nlines");
    EXPECT_TRUE(FormatOf(1, 1)->flags & CellFormatWrapText);
    EXPECT_FALSE(FormatOf(1, 0)->flags & CellFormatWrapText);
    EXPECT_EQ(Text(1, 2), "abcd"); // text after the closing quote joins the field
    EXPECT_EQ(Text(2, 0), "x");
    EXPECT_EQ(At(2, 1), nullptr); // an empty field stores nothing
    EXPECT_EQ(Text(2, 2), "z");
    EXPECT_EQ(Text(3, 0), "un\"quoted");
    ASSERT_NE(At(3, 1), nullptr); // a quoted empty field is an empty cell
    EXPECT_EQ(At(3, 1)->value.tag, u32(ValEmpty));
    EXPECT_EQ(Text(3, 2), "last");
    EXPECT_EQ(ActiveBook()->dirty, 0u);
    EXPECT_TRUE(CellArrayIsSorted(&Grid()->cells));
}

TEST_F(DelimitedTest, FieldsAreEnteredAsTyped) {
    ASSERT_TRUE(Open("typed.csv", "1/2/2024,10%,007,TRUE,#N/A,1,2,=SUM(F1:G1),3.5,'x\n"));
    EXPECT_EQ(Number(0, 0), 45293);
    EXPECT_NE(NumberFormatOf(0, 0).find("yy"), std::string::npos) << NumberFormatOf(0, 0);
    EXPECT_DOUBLE_EQ(Number(0, 1), 0.1);
    EXPECT_EQ(NumberFormatOf(0, 1), "0%");
    EXPECT_EQ(Number(0, 2), 7); // leading zeros go, as when typed
    EXPECT_EQ(At(0, 3)->value.tag, u32(ValBoolean));
    EXPECT_EQ(At(0, 4)->value.tag, u32(ValError));
    const Cell* sum = At(0, 7);
    ASSERT_NE(sum, nullptr);
    EXPECT_TRUE(CellHasFormula(sum));
    EXPECT_EQ(sum->value.tag, u32(ValNumber));
    EXPECT_EQ(sum->value.number, 3); // calculated by the opener
    EXPECT_EQ(NumberFormatOf(0, 8), "General");
    EXPECT_EQ(Text(0, 9), "'x");
    // Words the classifier knows, beside texts that begin like none of them.
    ASSERT_TRUE(Open("words.csv", "jan 2024,false,$5,#VALUE!,item 5,Zebra,x1\n"));
    EXPECT_EQ(Number(0, 0), 45292);
    EXPECT_EQ(At(0, 1)->value.tag, u32(ValBoolean));
    EXPECT_EQ(Number(0, 2), 5);
    EXPECT_EQ(At(0, 3)->value.tag, u32(ValError));
    EXPECT_EQ(Text(0, 4), "item 5");
    EXPECT_EQ(Text(0, 5), "Zebra");
    EXPECT_EQ(Text(0, 6), "x1");
}

// A field's number is the double of all its digits, in each form a typed
// number takes: another program's 17 digits open as the number it wrote.
TEST_F(DelimitedTest, NumbersKeepEveryDigitTheFileHolds) {
    ASSERT_TRUE(Open("digits.csv", "1.4142135623730951,0.30000000000000004,=A1=2^0.5,7%,\"1,234.5678901234567\","
                                   "-0.14285714285714285,1.4142135623730951E-5\n"));
    EXPECT_EQ(Number(0, 0), 1.4142135623730951);
    EXPECT_EQ(Number(0, 1), 0.30000000000000004);
    ASSERT_NE(At(0, 2), nullptr);
    EXPECT_EQ(At(0, 2)->value.tag, u32(ValBoolean));
    EXPECT_EQ(At(0, 2)->value.boolean, 1u);
    EXPECT_EQ(Number(0, 3), 0.07);
    EXPECT_EQ(NumberFormatOf(0, 3), "0%");
    EXPECT_EQ(Number(0, 4), 1234.5678901234567);
    EXPECT_EQ(Number(0, 5), -1.0 / 7);
    EXPECT_EQ(Number(0, 6), 1.4142135623730951E-5);
}

// Addresses read as text become links when the option links typed ones,
// with the link look; other fields, and every field without the option,
// stay plain.
TEST_F(DelimitedTest, AddressesBecomeLinksAsWhenTyped) {
    SetAutoHyperlink(1);
    ASSERT_TRUE(Open("links.csv", "www.example.com,someone@example.com,plain words,\"=\"\"www.x.org\"\"\"\n"
                                  "https://example.com/a,7\n"));
    struct Case {
        i32 row, column;
        const char16_t* target; // null: no link
    } cases[] = {
        {0, 0, u"http://www.example.com"},
        {0, 1, u"mailto:someone@example.com"},
        {0, 2, nullptr},
        {0, 3, nullptr}, // a formula's text is no typed address
        {1, 0, u"https://example.com/a"},
        {1, 1, nullptr},
    };
    const SheetGrid* g = Grid();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        const Hyperlink* found = nullptr;
        for (i32 i = 0; i < g->hyperlinks.count; ++i)
            if (g->hyperlinks.data[i]->area.firstRow == c.row && g->hyperlinks.data[i]->area.firstColumn == c.column)
                found = g->hyperlinks.data[i];
        if (c.target == nullptr) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(std::u16string(found->target), c.target);
        const Font* font = ActiveBook()->fonts.data[FormatOf(c.row, c.column)->font];
        EXPECT_EQ(font->underline, 1u);
        EXPECT_EQ(font->colour, 12u);
    }
    EXPECT_EQ(g->hyperlinks.count, 3);
    EXPECT_EQ(ActiveBook()->dirty, 0u);
    SetAutoHyperlink(0);
    ASSERT_TRUE(Open("plain.csv", "www.example.com,someone@example.com\n"));
    EXPECT_EQ(Grid()->hyperlinks.count, 0);
}

TEST_F(DelimitedTest, TabTextAndAForcedSeparator) {
    ASSERT_TRUE(Open("t.txt", "a,b\tc;d\n"));
    EXPECT_EQ(ActiveBook()->fileType, 1u);
    EXPECT_EQ(Text(0, 0), "a,b");
    EXPECT_EQ(Text(0, 1), "c;d");
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    MakeFile("semi.csv", "c;d\n");
    const char16_t semicolon = u';';
    ASSERT_TRUE(OpenWorkbookFile(Device("semi.csv").c_str(), 0, 1, 1, 0, &semicolon));
    EXPECT_EQ(Text(0, 1), "d");
}

TEST_F(DelimitedTest, EncodingsDecideTheFileType) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        u32 type;
        const char* text;
    } cases[] = {
        {"plain,ascii\n", 2, "plain"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\n",
         26, "caf\xC3\xA9"},
        {"caf\xC3\xA9\n", 26, "caf\xC3\xA9"},
        {"caf\xE9\n", 2, "caf\xC3\xA9"},                                  // the ANSI code page
        {"\xE2\x80\x9Cq\xE2\x80\x9D\n", 26, "\xE2\x80\x9Cq\xE2\x80\x9D"}, // an unquoted field
        {"\xF0\x9F\x98\x80!\n", 26, "\xF0\x9F\x98\x80!"},                 // one character, a surrogate pair
        // UTF-16 by its byte-order mark, in both orders, a pair included.
        {"\xFF\xFE"
         "c\0a\0f\0\xE9\0=\xD8\0\xDE,\0x\0\r\0\n\0"s,
         26, "caf\xC3\xA9\xF0\x9F\x98\x80"},
        {"\xFE\xFF"
         "\0c\0a\0f\0\xE9\0,\0x\0\n"s,
         26, "caf\xC3\xA9"},
        // A NUL inside a field keeps the text around it.
        {"ab\0cd,x\n"s, 2,
         "ab\xEF\xBF\xBD"
         "cd"},
        {"\"q\0\"\n"s, 2, "q\xEF\xBF\xBD"},
    };
    i32 n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string name = "enc" + std::to_string(n++) + ".csv";
        ASSERT_TRUE(Open(name, c.bytes));
        EXPECT_EQ(ActiveBook()->fileType, c.type);
        EXPECT_EQ(Text(0, 0), c.text);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
}

TEST_F(DelimitedTest, DamagedFilesFailAndLeaveNothingOpen) {
    const std::string wide(16384, ',');
    const char* cases[] = {
        "\xEF\xBB\xBF"
        "a\xFF\n", // a byte-order mark, then invalid UTF-8
        "a,\"never closed\n",
    };
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(Open("bad.csv", bytes, true));
        EXPECT_EQ(OpenWorkbooks.count, 0);
        EXPECT_NE(Messages().find("Invalid data in input file"), std::string::npos);
        TestClearLog();
    }
    EXPECT_FALSE(Open("wide.csv", wide + "x\n", true)); // a field past the last column
    EXPECT_TRUE(Open("edge.csv", std::string(16383, ',') + "x\n"));
    EXPECT_EQ(Text(0, 16383), "x");
}

// A file as tall or as wide as the sheet opens, its final line break and a
// separator after its last column included (the program writes both):
// they begin no field.  Only a field that holds something past the last
// row or column refuses the file.
TEST_F(DelimitedTest, TheSheetsLastRowAndColumnTakeTheirLineEnds) {
    const struct {
        const char* what;
        std::string bytes;
        bool opens;
        i32 row, column; // of the cell "x"
    } cases[] = {
        {"the last row's line ends with a break", std::string(1048575, '\n') + "x\n", true, 1048575, 0},
        {"blank lines past the last row", std::string(1048575, '\n') + "x\r\n\n\n", true, 1048575, 0},
        {"a field in the line past the last row", std::string(1048576, '\n') + "x\n", false, 0, 0},
        {"a separator after the last column", std::string(16383, ',') + "x,\nx", true, 0, 16383},
        {"a quoted empty field past the last column", std::string(16383, ',') + "x,\"\"\n", true, 0, 16383},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestClearLog();
        ASSERT_EQ(Open("tall.csv", c.bytes, !c.opens), c.opens ? 1 : 0);
        if (!c.opens) {
            EXPECT_NE(Messages().find("Invalid data in input file"), std::string::npos);
            continue;
        }
        EXPECT_EQ(Text(c.row, c.column), "x");
        EXPECT_EQ(Grid()->cells.count, c.column > 0 && c.bytes.back() == 'x' ? 2 : 1);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
}

TEST_F(DelimitedTest, LongFieldsAreReadWhole) {
    // Fields longer than the read-ahead and than the size at which a text
    // field's buffer becomes the cell's text, plain and quoted, with what a
    // quoted field folds inside it; the file's last field ends the file.
    std::string plain(300000, 'p');
    plain[150000] = 'Q';
    std::string quoted =
        "\"" + std::string(100000, 'a') + "\"\"" + std::string(100000, 'b') + "\r\n" + std::string(100000, 'c') + "\"";
    std::string expected = std::string(100000, 'a') + "\"" + std::string(100000, 'b') + "\n" + std::string(100000, 'c');
    ASSERT_TRUE(Open("long.csv", plain + "," + quoted + ",7\r\nx," + plain));
    EXPECT_EQ(Text(0, 0), plain);
    EXPECT_EQ(Text(0, 1), expected);
    EXPECT_TRUE(FormatOf(0, 1)->flags & CellFormatWrapText);
    EXPECT_EQ(At(0, 2)->value.tag, u32(ValNumber));
    EXPECT_EQ(Text(1, 0), "x");
    EXPECT_EQ(Text(1, 1), plain);
    // A long field that reads as a number is a number still.
    ASSERT_TRUE(Open("number.csv", std::string(70000, '0') + "12"));
    ASSERT_EQ(At(0, 0)->value.tag, u32(ValNumber));
    EXPECT_EQ(At(0, 0)->value.number, 12);
}

TEST_F(DelimitedTest, DetectionLooksAtTheFirstKilobyteOnly) {
    MakeFile("late.csv", std::string(1024, 'a') + "\xC3\xA9");
    TextFile* f = TextFileOpenRead(u"\\late.csv");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(DetectTextEncoding(f), TextEncodingAnsi);
    EXPECT_EQ(TextFileReadChar(f), 'a');
    FreeTextFile(&f);
    MakeFile("cut.csv", std::string(1023, 'a') + "\xE2\x80\x9C"); // cut off by the probe's end
    f = TextFileOpenRead(u"\\cut.csv");
    EXPECT_EQ(DetectTextEncoding(f), TextEncodingUtf8);
    FreeTextFile(&f);
    MakeFile("bom.csv", "\xEF\xBB\xBFz");
    f = TextFileOpenRead(u"\\bom.csv");
    EXPECT_EQ(DetectTextEncoding(f), TextEncodingUtf8);
    EXPECT_EQ(TextFileReadChar(f), 'z'); // placed behind the mark
    FreeTextFile(&f);
}

// A workbook whose active sheet holds the given cells, typed.
struct Typed {
    i32 row, col;
    const char* text;
};

class DelimitedWriteTest : public FilesTest {
  protected:
    void Fill(std::initializer_list<Typed> cells) {
        ASSERT_TRUE(NewWorkbook());
        ActiveBook()->dirty = 1; // not an untouched Book1 that an open replaces
        for (const Typed& t : cells)
            ASSERT_TRUE(ParseTextField(&Grid()->cells, t.row, t.col, Utf8ToUtf16(t.text).c_str()));
    }
    std::string Write(u32 type) {
        EXPECT_TRUE(WriteDelimitedText(CurrentBook, u"\\out.txt", type));
        return Slurp("out.txt");
    }
};

// Memory that runs out anywhere in a save leaves the previous file as it
// was: every save that says it wrote the file wrote all of it.
TEST_F(DelimitedWriteTest, ASaveThatRunsOutOfMemoryWritesNothing) {
    Fill({{0, 0, "a \u00e9"}, {0, 1, "1.5"}, {1, 0, "=A1&\"!\""}, {1, 1, "TRUE"}, {2, 2, "say \"hi\", then go"}});
    for (u32 type : {1u, 2u, 26u}) {
        SCOPED_TRACE(type);
        const std::string whole = Write(type);
        bool wroteWhole = false;
        for (i32 n = 1; n < 2000 && !wroteWhole; ++n) {
            MakeFile("out.txt", "old");
            SetAllocFailureCountdown(n);
            const i32 ok = WriteDelimitedText(CurrentBook, u"\\out.txt", type);
            const bool failureMet = AllocFailCountdown.load() == 0;
            SetAllocFailureCountdown(0);
            ASSERT_EQ(Slurp("out.txt"), ok ? whole : "old") << "allocation " << n;
            wroteWhole = ok && !failureMet;
        }
        EXPECT_TRUE(wroteWhole);
    }
}

TEST_F(DelimitedWriteTest, LayoutOfRowsAndSeparators) {
    // Comma-separated rows all have the fields of the widest row; tab-delimited
    // rows end at their last cell.
    Fill({{0, 0, "a"}, {2, 2, "c"}});
    EXPECT_EQ(Write(2), "a,,\r\n,,\r\n,,c\r\n");
    EXPECT_EQ(Write(26), "a,,\r\n,,\r\n,,c\r\n");
    EXPECT_EQ(Write(1), "a\r\n\r\n\t\tc\r\n");
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    ASSERT_TRUE(NewWorkbook());
    EXPECT_EQ(Write(2), ""); // a sheet without cells
}

TEST_F(DelimitedWriteTest, ALoneFarCell) {
    Fill({{1000, 1000, "far"}, {0, 0, "a"}});
    // Tab-delimited text costs a line per row above it.
    const std::string tabs = Write(1);
    EXPECT_EQ(tabs.size(), 1000 * 2 + 1 + 1000 + 5u);
    EXPECT_EQ(tabs.substr(0, 5), "a\r\n\r\n");
    EXPECT_EQ(tabs.substr(tabs.size() - 6), "\tfar\r\n");
    // Comma-separated text gives every row its 1,001 fields.
    const std::string csv = Write(2);
    EXPECT_EQ(csv.size(), 1001 * 1002 + 1 + 3u);
    EXPECT_EQ(csv.substr(0, 1003), "a" + std::string(1000, ',') + "\r\n");
    EXPECT_EQ(csv.substr(1003, 1002), std::string(1000, ',') + "\r\n");
    EXPECT_EQ(csv.substr(csv.size() - 6), ",far\r\n");
}

// A save that cannot fit on the disk says so before it writes, the old
// file staying as it was: the least size is counted from the used area
// first (for the comma-separated form every row padded to the widest), and
// a sheet that just fits is written padded as before.
TEST_F(DelimitedWriteTest, ASaveThatCannotFitOnTheDiskIsRefusedBeforeItWrites) {
    Fill({{0, 0, "old"}});
    EXPECT_EQ(Write(2), "old\r\n");
    struct Case {
        u32 type;
        i64 exactSize;
    };
    // The far cell of the lone-far-cell sheet, both forms.
    for (const Case& c : {Case{2, 1001 * 1002 + 1 + 3}, Case{1, 1000 * 2 + 1 + 1000 + 5}}) {
        SCOPED_TRACE(c.type);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        Fill({{1000, 1000, "far"}, {0, 0, "a"}});
        TestSetDiskFreeSpace(c.exactSize - 1);
        i32 message = 0;
        EXPECT_FALSE(WriteDelimitedText(CurrentBook, u"\\out.txt", c.type, &message));
        EXPECT_EQ(message, FormatMessageDiskFull);
        EXPECT_EQ(Slurp("out.txt"), "old\r\n");
        TestSetDiskFreeSpace(c.exactSize);
        EXPECT_EQ(i64(Write(c.type).size()), c.exactSize);
        MakeFile("out.txt", "old\r\n");
    }
    // The last cell of the grid: 17 G characters of separators, refused at
    // once through the Save flow with the message, nothing written.
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    Fill({{1048575, 16383, "x"}});
    TestSetDiskFreeSpace(i64(1) << 30);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDOK); // the size
    TestPushAnswer(kModalMessageBox, IDOK); // the disk
    EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\out.txt", 2, 0, 1, 0), 0);
    ASSERT_GE(TestLogCount(), 1u);
    EXPECT_EQ(Utf16ToUtf8(TestLogEntry(TestLogCount() - 1)->text.c_str()),
              "There is not enough free space on the disk to save\n\\out.txt");
    EXPECT_EQ(Slurp("out.txt"), "old\r\n");
    TestSetDiskFreeSpace(-1);
}

// One stray far cell makes a comma-separated file of many gigabytes: the
// user hears of its size first and can decline; an unseen answer declines,
// so that no macro starts such a write by default.
TEST_F(DelimitedWriteTest, AStrayFarCellMakesTheSaveTellItsSizeFirst) {
    MakeFile("far.csv", "old\r\n");
    Fill({{0, 0, "a"}, {1048575, 16383, "x"}});
    // Should the question be skipped, the writer refuses at once rather
    // than fill the disk.
    TestSetDiskFreeSpace(i64(1) << 30);
    TestClearLog();
    TestPushAnswer(kModalMessageBox, IDCANCEL);
    EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\far.csv", 2, SaveQuestionsAsked, 1, 0), 0);
    ASSERT_EQ(TestLogCount(), 1u);
    EXPECT_EQ(Utf16ToUtf8(TestLogEntry(0)->text.c_str()),
              "The sheet's cells reach XFD1048576, so the text file takes at least 17 GB.\n"
              "To save anyway, click OK. Esc stops a save in progress.");
    for (const i32 questions : {SaveQuestionsDefault, SaveQuestionsRefused}) {
        TestClearLog();
        EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\far.csv", 2, questions, 1, 0), 0);
        EXPECT_EQ(TestLogCount(), 0u);
    }
    EXPECT_EQ(Slurp("far.csv"), "old\r\n");
    EXPECT_FALSE(Exists("far.csv.gmsave"));
    EXPECT_EQ(ActiveBook()->dirty, 1u);
    // The tab-delimited form ends each row at its last cell: no question.
    TestClearLog();
    EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\far.txt", 1, SaveQuestionsAsked, 0, 0), 1);
    EXPECT_EQ(Messages(), "");
    TestSetDiskFreeSpace(-1);
}

// A long write reports how far it is and stops when the user asks, the old
// file standing as it was and no message following.
TEST_F(DelimitedWriteTest, ALongWriteShowsItsProgressAndStopsWhenAsked) {
    MakeFile("out.txt", "old\r\n");
    Fill({{0, 0, "a"}, {9999, 1023, "x"}}); // ten million bytes
    static std::vector<i32> reports;
    static size_t stopAt;
    reports.clear();
    stopAt = 1000;
    const AppHost saved = Host;
    Host.SaveProgress = [](i32 permille) {
        reports.push_back(permille);
        return reports.size() >= stopAt ? 1 : 0;
    };
    ASSERT_TRUE(WriteDelimitedText(CurrentBook, u"\\out.txt", 2));
    EXPECT_EQ(Slurp("out.txt").size(), 10000u * 1025 + 2);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_GT(reports.front(), 0);
    EXPECT_LE(reports.back(), 1000);

    MakeFile("out.txt", "old\r\n");
    reports.clear();
    stopAt = 1;
    i32 message = -1;
    EXPECT_FALSE(WriteDelimitedText(CurrentBook, u"\\out.txt", 2, &message));
    EXPECT_EQ(message, FormatMessageNone);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Slurp("out.txt"), "old\r\n");
    EXPECT_FALSE(Exists("out.txt.gmsave"));
    // Through the Save flow: nothing said, the workbook still changed.
    TestClearLog();
    reports.clear();
    EXPECT_EQ(SaveWorkbookChecked(CurrentBook, u"\\out.txt", 2, SaveQuestionsAsked, 1, 0), 0);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(ActiveBook()->dirty, 1u);
    Host = saved;
}

TEST_F(DelimitedWriteTest, QuotingAndShownTexts) {
    Fill({{0, 0, "x,y"},
          {0, 1, "tab\there"},
          {0, 2, "say \"hi\""},
          {0, 3, "\xE2\x80\x9D"},
          {0, 4, "TRUE"},
          {0, 5, "#DIV/0!"},
          {0, 6, "0.1"},
          {0, 7, "=1/3"},
          {0, 8, "caf\xC3\xA9"}});
    Workbook* b = ActiveBook();
    // 1234.5 shown as "#,##0.00" holds the list separator.
    const CellValue none{};
    Cell* c = CellArrayAppendNew(&Grid()->cells, {1, 0}, 0, &none, nullptr, nullptr);
    SetNumber(&c->value, 1234.5);
    CellFormat f;
    InitCellFormat(&f);
    f.numberFormat = 4;
    c->format = u32(CellFormatArrayIntern(&b->cellFormats, &f));
    // A quote-prefixed text is always quoted.
    Cell* q = CellArrayAppendNew(&Grid()->cells, {1, 1}, 0, &none, nullptr, nullptr);
    SetString(&q->value, u"007");
    InitCellFormat(&f);
    f.flags |= CellFormatQuotePrefix;
    q->format = u32(CellFormatArrayIntern(&b->cellFormats, &f));

    EXPECT_EQ(Write(26),
              "\"x,y\",tab\there,\"say \"\"hi\"\"\",\"\"\"\",TRUE,#DIV/0!,0.1,0.333333333333333,caf\xC3\xA9\r\n"
              "\"1,234.50\",\"007\",,,,,,,\r\n");
    const std::string tabs = Write(1);
    EXPECT_NE(tabs.find("x,y\t\"tab\there\"\t"), std::string::npos) << tabs;
    EXPECT_NE(Write(2).find("caf\xE9\r\n"), std::string::npos); // the ANSI code page, no mark
    EXPECT_FALSE(Exists("out.txt.gmsave"));
}

// Text files hold the words of the interface language, as the cells show
// them, and are read with them: in German WAHR and #NV, an English word
// being text there.
TEST_F(DelimitedWriteTest, TheInterfaceLanguagesWordsAreWrittenAndRead) {
    CurrentLanguage = 9;
    Fill({{0, 0, "WAHR"}, {0, 1, "#NV"}, {0, 2, "=1=2"}, {0, 3, "TRUE"}, {0, 4, "=1/0"}});
    const std::string written = Write(26);
    ASSERT_TRUE(Open("de.csv", "falsch,#WERT!,TRUE,#N/A\n"));
    const u32 tags[] = {At(0, 0)->value.tag, At(0, 1)->value.tag, At(0, 2)->value.tag, At(0, 3)->value.tag};
    CurrentLanguage = 0;
    EXPECT_EQ(written, "WAHR,#NV,FALSCH,TRUE,#DIV/0!\r\n");
    EXPECT_EQ(tags[0], u32(ValBoolean));
    EXPECT_EQ(tags[1], u32(ValError));
    EXPECT_EQ(tags[2], u32(ValString));
    EXPECT_EQ(tags[3], u32(ValString));
}

TEST_F(DelimitedWriteTest, ShowFormulasWritesTheFormulas) {
    Fill({{0, 0, "2"}, {0, 1, "=A1*3"}});
    SetShowFormulas(Grid(), 1);
    EXPECT_EQ(Write(2), "2,=A1*3\r\n");
    SetShowFormulas(Grid(), 0);
    EXPECT_EQ(Write(2), "2,6\r\n"); // calculated for the save
}

// A file another program wrote, with the trailing separators of its short
// rows, is written back with the same fields (the line ends are ours).
TEST_F(DelimitedWriteTest, AnotherProgramsRaggedRowsComeBackTheSame) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/csv/ragged_rows.csv", std::ios::binary);
    const std::string peer((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(peer, "a,b,c\n1,,\n,,3\n");
    MakeFile("ragged.csv", peer);
    ASSERT_TRUE(OpenWorkbookFile(u"\\ragged.csv", 0, 1, 1, 0, nullptr));
    ASSERT_TRUE(WriteDelimitedText(CurrentBook, u"\\back.csv", 2));
    EXPECT_EQ(Slurp("back.csv"), "a,b,c\r\n1,,\r\n,,3\r\n");
}

TEST_F(DelimitedWriteTest, RoundTripKeepsTheQuirks) {
    Fill({{0, 0, "one, two"},
          {0, 1, "line\nbreak"},
          {0, 2, "\"quoted\""},
          {1, 0, "1/2/2024"},
          {1, 1, "007"},
          {1, 2, "5%"},
          {2, 0, "=A2+1"},
          {2, 2, "gr\xC3\xBC\xC3\x9F"}});
    for (u32 type : {2u, 26u, 1u}) {
        SCOPED_TRACE(type);
        const char16_t* name = type == 1 ? u"\\rt.txt" : u"\\rt.csv";
        ASSERT_TRUE(WriteDelimitedText(0, name, type));
        const i32 before = OpenWorkbooks.count;
        ASSERT_TRUE(OpenWorkbookFile(name, 0, 1, 1, 0, nullptr));
        ASSERT_EQ(OpenWorkbooks.count, before + 1);
        EXPECT_EQ(Text(0, 0), "one, two");
        EXPECT_EQ(Text(0, 1), "line\nbreak");
        EXPECT_EQ(Text(0, 2), "\"quoted\"");
        EXPECT_EQ(Number(1, 0), 45293); // the date comes back as a date
        EXPECT_EQ(Number(1, 1), 7);     // leading zeros are lost, as in any CSV
        EXPECT_DOUBLE_EQ(Number(1, 2), 0.05);
        EXPECT_EQ(Number(2, 0), 45294); // the value of the formula, not the formula
        EXPECT_FALSE(CellHasFormula(At(2, 0)));
        EXPECT_EQ(Text(2, 2), "gr\xC3\xBC\xC3\x9F");
        EXPECT_EQ(ActiveBook()->fileType, type == 2 ? 2u : type);
        CloseWorkbook(CurrentBook, CloseDiscard);
        CurrentBook = 0;
    }
}

} // namespace
