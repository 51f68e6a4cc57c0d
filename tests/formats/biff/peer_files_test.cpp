// Workbooks that other programs wrote (tests/data/biff/peer_*.xls, made from
// make_peer_source.py, and xlwt_fonts.xls) open with every cell, number
// format, font, fill, border, merge, name and comment; saved back as BIFF8
// and BIFF5 they read the same in python3-xlrd.
#include "drawing/freeform.h"
#include "drawing/shapeaccessors.h"
#include "formats/registry.h"
#include "foundation/locale.h"
#include "formula/formulatext.h"
#include "model/chart.h"
#include "model/definedname.h"
#include "package/cfbreader.h"
#include "tests/formats/biff/biff_fixture.h"
#include "tests/package/run_command.h"

namespace {

// The facts dump_xlrd_styles.py prints, built from the model.
std::string ModelStyleDump(const Workbook* b) {
    std::string out;
    char buf[256];
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->row > 65535 || c->column > 255) continue;
            const CellFormat* cf = b->cellFormats.data[c->format < u32(b->cellFormats.count) ? c->format : 0];
            const Font* f = b->fonts.data[cf->font < u32(b->fonts.count) ? cf->font : 0];
            snprintf(buf, sizeof buf, "style %d %d %d | font ", s, c->row, c->column);
            out += buf + BiffTest::Utf8(f->faceName);
            snprintf(buf, sizeof buf,
                     " %d %d %d %u %d %u | fill %u %u | border %u %u %u %u | align %u\n", f->height, f->weight,
                     f->style & 2 ? 1 : 0, f->underline, f->style & 8 ? 1 : 0, f->colour, cf->fillPattern,
                     cf->patternColour, cf->leftStyle, cf->rightStyle, cf->topStyle, cf->bottomStyle,
                     cf->horizontalAlign);
            out += buf;
        }
    }
    return out;
}

std::string XlrdStyleDump(const std::string& hostPath) {
    std::string out;
    RunCommand("/usr/bin/python3 '" + std::string(GM_SOURCE_DIR) + "/tests/data/biff/dump_xlrd_styles.py' '" + hostPath +
                   "'",
               &out);
    return out;
}

bool HaveXlrd() { return std::system("/usr/bin/python3 -c 'import xlrd' >/dev/null 2>&1") == 0; }

class PeerFileTest : public BiffTest {
  protected:
    FormatResult OpenPeer(const std::string& name) {
        std::u16string path = Corpus(name);
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        FormatInput input{path.c_str(), h, nullptr, 17};
        book->fileType = 17;
        FormatResult r = ReadBiffCompoundBook(book, &input);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        return r;
    }
    const Font* FontAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(book, sheet, row, col);
        if (c == nullptr) return nullptr;
        return book->fonts.data[book->cellFormats.data[c->format]->font];
    }
    const CellFormat* FormatAt(i32 sheet, i32 row, i32 col) {
        const Cell* c = At(book, sheet, row, col);
        return c == nullptr ? nullptr : book->cellFormats.data[c->format];
    }
};

// The workbook of make_peer_source.py, as each peer file holds it.
struct PeerCase {
    const char* file;
    u32 fileType;      // what the file is read as
    const char* face;  // the face of the plain cells
    i32 plainHeight;   // and their height
};

class PeerSourceTest : public PeerFileTest, public ::testing::WithParamInterface<PeerCase> {};

TEST_P(PeerSourceTest, OpensWithEveryCellStyleNameAndCommentAndSavesBackForXlrd) {
    const PeerCase& pc = GetParam();
    ASSERT_EQ(OpenPeer(pc.file).code, FormatDone);
    EXPECT_EQ(book->fileType, pc.fileType);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(Utf8(book->sheets.data[0]->name), "Data");
    EXPECT_EQ(Utf8(book->sheets.data[1]->name), "Other");

    struct {
        i32 row, col;
        const char* value;
        const char* formula;
    } const cells[] = {
        {0, 0, "s:plain", ""},
        {0, 1, "n:42", ""},
        {0, 3, "s:Gr\u00fc\u00dfe", ""},
        {2, 1, "n:45366", ""},
        {3, 0, "n:44.5", "SUM(B1:C1)"},
        {3, 1, "n:84", "Total*2"},
        {3, 2, "s:big", "IF(B1>10,\"big\",\"small\")"},
        {3, 3, "n:8", "Other!A1+1"},
        {6, 0, "s:plain again", ""},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(ValueText(At(book, 0, c.row, c.col)), c.value);
        EXPECT_EQ(FormulaOf(CurrentBook, At(book, 0, c.row, c.col)), c.formula);
    }
    EXPECT_EQ(ValueText(At(book, 0, 4, 0)), "b:1");
    EXPECT_EQ(ValueText(At(book, 1, 0, 1)), "s:second sheet");

    // Fonts: the plain cells keep the plain font, each styled cell its own.
    for (auto [row, col] : {std::pair{0, 0}, {6, 0}, {3, 0}}) {
        const Font* plain = FontAt(0, row, col);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(Utf8(plain->faceName), pc.face) << row;
        EXPECT_EQ(plain->height, pc.plainHeight) << row;
        EXPECT_EQ(plain->weight, 400) << row;
        EXPECT_EQ(plain->style & 2, 0u) << row;
    }
    EXPECT_EQ(FontAt(0, 1, 0)->weight, 700);
    EXPECT_EQ(FontAt(0, 1, 1)->style & 2, 2u);
    EXPECT_EQ(FontAt(0, 1, 1)->weight, 400);
    EXPECT_EQ(FontAt(0, 1, 2)->colour, 10u);
    EXPECT_EQ(FontAt(0, 1, 3)->height, 280);
    EXPECT_EQ(FontAt(0, 1, 3)->weight, 400);
    EXPECT_EQ(Utf8(FontAt(0, 1, 4)->faceName), "Times New Roman");
    EXPECT_EQ(FontAt(0, 1, 4)->underline, 1u);
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, FormatAt(0, 2, 0)->numberFormat)), "0.00%");
    EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, FormatAt(0, 2, 2)->numberFormat)), "#,##0.00");
    EXPECT_EQ(FormatAt(0, 2, 3)->fillPattern, 1u);
    EXPECT_EQ(FormatAt(0, 2, 3)->patternColour, 13u);
    EXPECT_EQ(FormatAt(0, 2, 4)->leftStyle, 1u);
    EXPECT_EQ(FormatAt(0, 2, 4)->bottomStyle, 6u);
    EXPECT_EQ(FormatAt(0, 4, 1)->horizontalAlign, 2u);

    const SheetGrid* g = Grid(book, 0);
    ASSERT_EQ(g->mergedAreas.count, 1);
    EXPECT_EQ(g->mergedAreas.data[0]->firstRow, 4);
    EXPECT_EQ(g->mergedAreas.data[0]->firstColumn, 1);
    EXPECT_EQ(g->mergedAreas.data[0]->lastColumn, 2);
    i32 total = -1;
    for (i32 i = 0; i < book->names.count; ++i)
        if (Utf8(book->names.data[i]->name) == "Total") total = i;
    ASSERT_GE(total, 0);
    i32 comments = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType != ObjComment) continue;
        ++comments;
        EXPECT_EQ(o->noteRow, 5);
        EXPECT_EQ(o->noteColumn, 0);
        EXPECT_NE(Utf8(o->text).find("A comment"), std::string::npos);
    }
    EXPECT_EQ(comments, 1);

    if (!HaveXlrd()) GTEST_SKIP() << "xlrd is not installed";
    std::string host = HostPath(pc.file);
    EXPECT_EQ(XlrdDump(host), ModelDump(book));
    EXPECT_EQ(XlrdStyleDump(host), ModelStyleDump(book));

    // Saved back in both compound-file versions, the files read the same.
    const std::string model = ModelDump(book), styles = ModelStyleDump(book);
    for (auto [name, type] : {std::pair{"back8.xls", 17u}, {"back5.xls", 13u}}) {
        SCOPED_TRACE(name);
        FormatResult w = type == 17 ? WriteBiff8Book(CurrentBook, DevicePath(name).c_str(), type)
                                    : WriteBiff5Book(CurrentBook, DevicePath(name).c_str(), type);
        ASSERT_EQ(w.code, FormatDone);
        // A BIFF5 note has no author.
        std::string want = model;
        size_t at = want.find("note 0 5 0 ");
        ASSERT_NE(at, std::string::npos);
        if (type == 13) want.replace(at + 11, want.find(" | ", at) - at - 11, "");
        EXPECT_EQ(XlrdDump(HostPath(name)), want);
        EXPECT_EQ(XlrdStyleDump(HostPath(name)), styles);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PeerSourceTest,
                         ::testing::Values(PeerCase{"peer_biff8_minor3b.xls", 17, "Calibri", 220},
                                           PeerCase{"peer_biff8_own_fonts_1_3.xls", 17, "Calibri", 220},
                                           PeerCase{"peer_biff7_own_fonts_1_3.xls", 13, "Calibri", 220}));

// The objects of make_peer_objects_source.py as two other programs wrote
// them: a comment, a picture, a chart of the cells and a text box.  Each
// opens with its kind, place and text, and comes back after a save in
// BIFF8; python3-xlrd reads the cells and the comment of both saves.
class PeerObjectsTest : public PeerFileTest, public ::testing::WithParamInterface<const char*> {};

std::string ObjectsDump(const Workbook* b) {
    std::string out;
    const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
    std::vector<std::string> lines;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        // The text box is a rectangle with text in one file, a text box in
        // the other.
        const i32 type = o->objectType == ObjRectangle && o->text != nullptr ? ObjTextBox : o->objectType;
        char buf[160];
        snprintf(buf, sizeof buf, "%d at %d,%d text=%s", type, o->anchor[0].column.index, o->anchor[0].row.index,
                 BiffTest::Utf8(o->text != nullptr ? o->text : u"").c_str());
        std::string line = buf;
        if (o->objectType == ObjChart)
            line += " series=" + std::to_string(o->chart != nullptr ? o->chart->series.count : -1);
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST_P(PeerObjectsTest, CommentPictureChartAndTextBoxOpenAndComeBack) {
    ASSERT_EQ(OpenPeer(GetParam()).code, FormatDone);
    EXPECT_EQ(book->contentNotKept, 0u);
    ASSERT_EQ(book->pictures.count, 1);
    const std::string objects = ObjectsDump(book);
    EXPECT_EQ(objects, "25 at 1,0 text=first row\n"
                       "5 at 3,1 text= series=1\n"
                       "6 at 10,1 text=A text box\n"
                       "8 at 3,19 text=\n")
        << objects;
    EXPECT_EQ(ValueText(At(book, 0, 4, 1)), "n:50");
    const std::string cells = ModelDump(book);
    if (HaveXlrd()) {
        EXPECT_EQ(XlrdDump(HostPath(GetParam())), cells);
    }

    const i32 first = CurrentBook;
    Workbook* again = SaveAndReopen("back8.xls");
    EXPECT_EQ(ObjectsDump(again), objects);
    EXPECT_EQ(again->pictures.count, 1);
    if (HaveXlrd()) {
        EXPECT_EQ(XlrdDump(HostPath("back8.xls")), cells);
    }

    // In BIFF5 as well, with nothing to warn of; the comment keeps its
    // text (BIFF5 notes have no author and no box).
    EXPECT_EQ(BiffContentNotHeld(first, 13), 0u);
    ASSERT_EQ(WriteBiff5Book(first, DevicePath("back5.xls").c_str(), 13).code, FormatDone);
    Workbook* old = NewBook(13);
    std::u16string path = DevicePath("back5.xls");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FormatInput input{path.c_str(), h, nullptr, 13};
    ASSERT_EQ(ReadBiffCompoundBook(old, &input).code, FormatDone);
    CloseHandle(h);
    std::string oldObjects = ObjectsDump(old);
    EXPECT_EQ(oldObjects, "25 at 0,0 text=first row\n"
                          "5 at 3,1 text= series=1\n"
                          "6 at 10,1 text=A text box\n"
                          "8 at 3,19 text=\n");
    EXPECT_EQ(old->pictures.count, 1);
    // The records as other readers measure them: a chart's and a picture's
    // OBJ go on past their fixed part with their names ("Chart 2", "Picture
    // 1": a length byte, the name, a pad to even) and the empty formula
    // word, and the picture's data with a byte more than its size; the
    // colours are palette entries (the text box's white, its grey outline).
    {
        CfbReader cfb;
        PrepareCfbReader(&cfb);
        ASSERT_TRUE(CfbOpenFile(&cfb, path.c_str()));
        ASSERT_TRUE(CfbOpenStream(&cfb, CfbFindStream(&cfb, 0, u"Book")));
        std::vector<u8> stream(cfb.streamSize);
        CfbRead(&cfb, stream.data(), i32(stream.size()));
        CfbCloseFile(&cfb);
        std::string seen;
        for (size_t at = 0; at + 4 <= stream.size();) {
            const u8* p = stream.data() + at;
            const u32 id = p[0] | (p[1] << 8), length = p[2] | (p[3] << 8);
            const u8* body = p + 4;
            if (id == 0x005D && length >= 36) {
                const u32 type = body[4] | (body[5] << 8);
                if (type == 5) seen += "chart " + std::to_string(length) + " ";
                if (type == 8) seen += "picture " + std::to_string(length) + " ";
                if (type == 6) seen += "box " + std::to_string(body[35]) + (body[38] < 64 ? "/palette " : "/other ");
            }
            if (id == 0x007F && length >= 8) {
                const u32 size = body[4] | (body[5] << 8) | (body[6] << 16) | (u32(body[7]) << 24);
                seen += "data " + std::to_string(length - 8 - size) + " ";
            }
            at += 4 + length;
        }
        // The record's length with the name of the object of that type.
        auto named = [&](i32 type, u32 bytes) {
            const SheetGrid* g = SheetGridOf(BookAt(first)->sheets.data[0]);
            for (i32 i = 0; i < g->drawingObjects.count; ++i) {
                const DrawingObject* o = g->drawingObjects.data[i];
                const u32 n = o->name != nullptr ? u32(std::u16string(o->name).size()) : 0;
                if (o->objectType == type && n > 0) return std::to_string(bytes + ((n + 2) & ~1u));
            }
            return std::to_string(bytes);
        };
        for (const std::string& part :
             {"picture " + named(ObjPicture, 62) + " data 1 ", "chart " + named(ObjChart, 64) + " ",
              std::string("box 9/palette ")})
            EXPECT_NE(seen.find(part), std::string::npos) << part << " in " << seen;
    }
    if (HaveXlrd()) {
        const std::string got = XlrdDump(HostPath("back5.xls"));
        EXPECT_NE(got.find("cell 0 4 1 n 50 | General\n"), std::string::npos) << got;
        EXPECT_NE(got.find("| first row\n"), std::string::npos) << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PeerObjectsTest,
                         ::testing::Values("peer_biff8_objects_minor3b.xls", "peer_biff8_objects_note_above.xls"));

// Eight fonts of xlwt's making: the file's fonts run past the missing
// font 4, and every cell keeps the font it names.
TEST_F(PeerFileTest, XlwtFontsMapPastTheMissingFontFour) {
    ASSERT_EQ(OpenPeer("xlwt_fonts.xls").code, FormatDone);
    struct Expect {
        i32 row;
        const char* face;
        i32 height, weight;
        u32 italic, underline, strike, colour;
    } rows[] = {
        {0, "Arial", 200, 400, 0, 0, 0, 32767},
        {1, "Arial", 200, 700, 0, 0, 0, 32767},
        {2, "Arial", 200, 400, 2, 0, 0, 32767},
        {3, "Arial", 200, 400, 0, 0, 0, 10},
        {4, "Arial", 280, 400, 0, 0, 0, 32767},
        {5, "Courier New", 200, 400, 0, 0, 0, 32767},
        {6, "Arial", 200, 400, 0, 1, 0, 32767},
        {7, "Arial", 200, 400, 0, 0, 8, 32767},
        {8, "Times New Roman", 320, 700, 2, 0, 0, 12},
        {9, "Arial", 200, 400, 0, 0, 0, 32767},
    };
    for (const Expect& e : rows) {
        SCOPED_TRACE(e.row);
        const Font* f = FontAt(0, e.row, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Utf8(f->faceName), e.face);
        EXPECT_EQ(f->height, e.height);
        EXPECT_EQ(f->weight, e.weight);
        EXPECT_EQ(f->style & 2, e.italic);
        EXPECT_EQ(f->underline, e.underline);
        EXPECT_EQ(f->style & 8, e.strike);
        EXPECT_EQ(f->colour, e.colour);
    }
    if (!HaveXlrd()) GTEST_SKIP() << "xlrd is not installed";
    EXPECT_EQ(XlrdStyleDump(HostPath("xlwt_fonts.xls")), ModelStyleDump(book));
    for (auto [name, type] : {std::pair{"back8.xls", 17u}, {"back5.xls", 13u}}) {
        SCOPED_TRACE(name);
        FormatResult w = type == 17 ? WriteBiff8Book(CurrentBook, DevicePath(name).c_str(), type)
                                    : WriteBiff5Book(CurrentBook, DevicePath(name).c_str(), type);
        ASSERT_EQ(w.code, FormatDone);
        EXPECT_EQ(XlrdStyleDump(HostPath(name)), ModelStyleDump(book));
    }
}

// A new workbook of Russian texts saved as BIFF5 in an English interface
// takes the Cyrillic code page its texts need, which python3-xlrd reads.
TEST_F(PeerFileTest, Biff5OfANewBookTakesTheCodePageOfItsTexts) {
    WorkbookArrayFree(&OpenWorkbooks, 1);
    CurrentBook = -1;
    book = NewBook(13);
    book->codePage = book->textCodePage = 1200;
    AddSheet(book, u"\u041b\u0438\u0441\u0442");
    book->activeSheet = 0;
    CellValue v{};
    SetString(&v, u"\u041f\u0440\u0438\u0432\u0435\u0442");
    CellArrayAppendNew(&Grid(book, 0)->cells, {0, 0}, 0, &v, nullptr, nullptr);
    ClearValue(&v);
    const i32 language = CurrentLanguage;
    CurrentLanguage = 0;
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13) & ContentNotKeptCodePageText, 0u);
    FormatResult w = WriteBiff5Book(CurrentBook, DevicePath("new.xls").c_str(), 13);
    CurrentLanguage = language;
    ASSERT_EQ(w.code, FormatDone);
    EXPECT_EQ(book->textCodePage, 1200u);
    std::string out;
    ASSERT_EQ(RunCommand("/usr/bin/python3 -c \"import xlrd; b=xlrd.open_workbook('" + HostPath("new.xls") +
                             "'); s=b.sheet_by_index(0); print(b.codepage, s.name, s.cell_value(0, 0))\"",
                         &out),
              0)
        << out;
    EXPECT_EQ(out, "1251 \u041b\u0438\u0441\u0442 \u041f\u0440\u0438\u0432\u0435\u0442\n");
}

// A workbook read from BIFF8 keeps the file's UTF-16 code page; saved as
// BIFF5 it is written in the 8-bit code page of the interface language, and
// its texts are converted to it.
TEST_F(PeerFileTest, Biff5FromAUnicodeBookTakesTheInterfaceCodePage) {
    ASSERT_EQ(OpenPeer("peer_biff8_minor3b.xls").code, FormatDone);
    EXPECT_EQ(book->codePage, 1200u);
    CellValue v{};
    SetString(&v, u"\u041f\u0440\u0438\u0432\u0435\u0442");
    CellArrayAppendNew(&Grid(book, 0)->cells, {9, 0}, 0, &v, nullptr, nullptr);
    ClearValue(&v);
    SetSheetName(book->sheets.data[1], u"\u041b\u0438\u0441\u0442");
    const i32 language = CurrentLanguage;
    CurrentLanguage = 17; // Russian
    // The file's "Größe" has no place in the Cyrillic code page: the save
    // names it.
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13) & ContentNotKeptCodePageText, ContentKinds(ContentNotKeptCodePageText));
    FormatResult w = WriteBiff5Book(CurrentBook, DevicePath("ru.xls").c_str(), 13);
    CurrentLanguage = language;
    ASSERT_EQ(w.code, FormatDone);
    // The workbook keeps its own code page.
    EXPECT_EQ(book->codePage, 1200u);
    EXPECT_EQ(book->textCodePage, 1200u);

    Workbook* again = NewBook(13);
    std::u16string path = DevicePath("ru.xls");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FormatInput input{path.c_str(), h, nullptr, 13};
    ASSERT_EQ(ReadBiffCompoundBook(again, &input).code, FormatDone);
    CloseHandle(h);
    EXPECT_EQ(again->codePage, 1251u);
    EXPECT_EQ(ValueText(At(again, 0, 9, 0)), "s:\u041f\u0440\u0438\u0432\u0435\u0442");
    EXPECT_EQ(ValueText(At(again, 0, 0, 3)), "s:Gr??e"); // not in the Cyrillic code page
    EXPECT_EQ(Utf8(again->sheets.data[1]->name), "\u041b\u0438\u0441\u0442");
    EXPECT_EQ(Utf8(again->fonts.data[0]->faceName), "Calibri");

    if (!HaveXlrd()) GTEST_SKIP() << "xlrd is not installed";
    std::string dump = XlrdDump(HostPath("ru.xls"));
    EXPECT_NE(dump.find("sheet 1 \u041b\u0438\u0441\u0442\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("cell 0 9 0 s \u041f\u0440\u0438\u0432\u0435\u0442 | General\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("cell 0 2 0 n 0.25 | 0.00%\n"), std::string::npos) << dump;
}

} // namespace

namespace {

// Names of every scope and formulas of every reference kind, saved as
// BIFF5: the file reads back here with the same formulas and names, and
// python3-xlrd reads each name with its sheet and its formula; built-in
// names (_FilterDatabase too) are written as their codes.
class Biff5NamesTest : public BiffTest {
  protected:
    SheetGrid* grid[3] = {};
    TokenArray Compile(const char16_t* text, i32 sheet, i32 row, i32 col, char resultClass) {
        TokenArray t{};
        CompileFormula(FormulaSite{0, CurrentBook, sheet, row, col, 1}, text, resultClass, &t);
        return t;
    }
    void Number(i32 sheet, i32 row, i32 col, double x) {
        CellValue v{};
        SetNumber(&v, x);
        CellArrayAppendNew(&grid[sheet]->cells, {row, col}, 0, &v, nullptr, nullptr);
    }
    void Formula(i32 sheet, i32 row, i32 col, const char16_t* text) {
        book->activeSheet = sheet;
        TokenArray t = Compile(text, sheet, row, col, 'V');
        EXPECT_GT(t.tokenBytes, 0) << Utf8(text);
        CellValue v{};
        CellArrayAppendNew(&grid[sheet]->cells, {row, col}, 0, &v, &t, nullptr);
        InitTokenArray(&t);
    }
    void Name(const char16_t* name, i32 scope, const char16_t* text) {
        DefinedName* n = NewDefinedName();
        SetWideString(&n->name, name);
        n->scope = scope;
        n->formula = Compile(text, scope > 0 ? scope - 1 : 0, 0, 0, 'R');
        DefinedNameArrayAppend(&book->names, n);
    }
};

TEST_F(Biff5NamesTest, NamesKeepTheirSheetsAndFormulasTheirReferences) {
    grid[0] = AddSheet(book, u"Data");
    grid[1] = AddSheet(book, u"Other");
    grid[2] = AddSheet(book, u"Third");
    Number(0, 0, 0, 1), Number(0, 0, 1, 2), Number(1, 0, 0, 10), Number(2, 0, 0, 100), Number(2, 1, 1, 5);
    Name(u"Total", 0, u"=Data!$B$1");
    Name(u"Rate", 3, u"=Third!$A$1");
    Name(u"Local", 2, u"=Other!$A$1");
    Name(u"Span", 0, u"=Data:Third!$A$1");
    Name(u"Ten", 0, u"=10");
    Name(u"Double", 0, u"=Total*2");
    Name(u"\x0e", 1, u"=Data!$A$1:$B$3");  // _FilterDatabase
    Name(u"\x07", 2, u"=Other!$A$1:$C$3"); // Print_Area
    Formula(0, 2, 0, u"=SUM(Data:Third!A1)");
    Formula(0, 2, 1, u"=Total+Ten+Double");
    Formula(0, 2, 2, u"=Third!A1+Other!A1");
    Formula(0, 2, 3, u"=IF(A1>0,\"yes\",\"no\")");
    Formula(0, 2, 4, u"=SUM({1,2;3,4})");
    Formula(0, 2, 5, u"=CHOOSE(2,A1,B1,7)");
    Formula(2, 3, 0, u"=Rate*2");
    Formula(2, 3, 1, u"=SUM(Span)");
    Formula(1, 3, 0, u"=Local+Third!B2");
    ASSERT_EQ(WriteBiff5Book(CurrentBook, DevicePath("names.xls").c_str(), 13).code, FormatDone);
    // A formula naming its sheet's own name refers to that name; no global
    // name is added for it.
    EXPECT_EQ(book->names.count, 8);
    const std::string cells = CellsAndFormulas(CurrentBook);

    // Read here again: the same formulas, the names on their sheets.
    Workbook* again = NewBook(13);
    std::u16string path = DevicePath("names.xls");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    FormatInput input{path.c_str(), h, nullptr, 13};
    ASSERT_EQ(ReadBiffCompoundBook(again, &input).code, FormatDone);
    CloseHandle(h);
    EXPECT_EQ(CellsAndFormulas(CurrentBook), cells);
    std::string names;
    for (i32 i = 0; i < again->names.count; ++i) {
        const DefinedName* n = again->names.data[i];
        names += std::to_string(n->name[0]) + " " + std::to_string(n->scope) + "\n";
    }
    // Each sheet's name carries its EXTERNSHEET entry and its sheet number.
    {
        CfbReader cfb;
        PrepareCfbReader(&cfb);
        ASSERT_TRUE(CfbOpenFile(&cfb, path.c_str()));
        ASSERT_TRUE(CfbOpenStream(&cfb, CfbFindStream(&cfb, 0, u"Book")));
        std::vector<u8> stream(cfb.streamSize);
        CfbRead(&cfb, stream.data(), i32(stream.size()));
        CfbCloseFile(&cfb);
        std::string sheets;
        for (size_t at = 0; at + 4 <= stream.size();) {
            u32 id = stream[at] | (stream[at + 1] << 8), length = stream[at + 2] | (stream[at + 3] << 8);
            const u8* body = stream.data() + at + 4;
            if (id == 0x0018 && length >= 10 && body[6] != 0)
                sheets += std::to_string(body[6]) + ":" + std::to_string(body[8]) + " ";
            at += 4 + length;
        }
        // EXTERNSHEET entries 1 Data, 2 Third, 3 Other (in the order the
        // names met them).
        EXPECT_EQ(sheets, "2:3 3:2 1:1 3:2 ");
    }
    EXPECT_EQ(names, "84 0\n82 3\n76 2\n83 0\n84 0\n68 0\n14 1\n7 2\n");

    if (!HaveXlrd()) GTEST_SKIP() << "xlrd is not installed";
    WriteBytes("names.py", "import sys, xlrd\n"
                           "b = xlrd.open_workbook(sys.argv[1])\n"
                           "for n in b.name_obj_list:\n"
                           "    print(n.name, n.scope, n.result.text if n.result else '')\n");
    FILE* p = popen(("/usr/bin/python3 '" + HostPath("names.py") + "' '" + HostPath("names.xls") + "' 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
    pclose(p);
    EXPECT_EQ(out, "Total -1 Data!$B$1\n"
                   "Rate 2 Third!$A$1\n"
                   "Local 1 Other!$A$1\n"
                   "Span -1 Data:Third!$A$1\n"
                   "Ten -1 10.0\n"
                   "Double -1 Total*2.0\n"
                   "_FilterDatabase 0 Data!$A$1:$B$3\n"
                   "Print_Area 1 Other!$A$1:$C$3\n");
}

} // namespace

// Two freeforms of 2,100 points (an open one and a closed filled one, from
// make_peer_freeform_source.py) whose shape records another program wrote
// going on over CONTINUE records: both open with every point, and saved
// back as BIFF8 keep them all.
TEST_F(PeerFileTest, FreeformsContinuedOverSeveralRecordsOpenWhole) {
    ASSERT_EQ(OpenPeer("peer_biff8_long_freeforms.xls").code, FormatDone);
    EXPECT_EQ(book->contentNotKept, 0u);
    const SheetGrid* g = Grid(book, 0);
    ASSERT_EQ(g->drawingObjects.count, 2);
    const DrawingObject* open = g->drawingObjects.data[0];
    const DrawingObject* closed = g->drawingObjects.data[1];
    EXPECT_EQ(open->objectType, ObjShape);
    EXPECT_EQ(open->presetType, 0);
    EXPECT_EQ(FreeformVertexCount(open), 2100);
    // The closed one repeats its first point at the end.
    EXPECT_EQ(FreeformVertexCount(closed), 2101);
    EXPECT_TRUE(ShapeHasFill(closed));
    EXPECT_EQ(CountFreeformPoints(open, 1000, 400), 2100);
    EXPECT_EQ(ValueText(At(book, 0, 0, 0)), "n:1");

    Workbook* again = SaveAndReopen("back.xls");
    const SheetGrid* back = Grid(again, 0);
    ASSERT_EQ(back->drawingObjects.count, 2);
    for (i32 i = 0; i < 2; ++i) {
        const DrawingObject* a = g->drawingObjects.data[i];
        const DrawingObject* b = back->drawingObjects.data[i];
        ASSERT_EQ(FreeformVertexCount(b), FreeformVertexCount(a));
        Point p{}, q{};
        FreeformVertex(a, 1234, &p);
        FreeformVertex(b, 1234, &q);
        EXPECT_EQ(std::pair(p.x, p.y), std::pair(q.x, q.y));
        EXPECT_EQ(FreeformSegmentCount(b), FreeformSegmentCount(a));
    }
}

namespace {

// Peer A writes the reference of a series name it could not keep as the
// error constant #N/A: that names no cell, and the series has no name,
// as peer A reads it itself, rather than a name of #N/A that a save
// writes as the reference "#N/A".
TEST_F(PeerFileTest, ASeriesNameThatIsAnErrorConstantIsNoName) {
    std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/peers/peer_a.xls", std::ios::binary);
    const std::u16string path = WriteBytes("peer_a.xls", std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_EQ(Open(path).code, FormatDone);
    const Chart* chart = nullptr;
    i32 sheet = -1;
    for (i32 s = 0; s < book->sheets.count && chart == nullptr; ++s) {
        const SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i)
            if (g->drawingObjects.data[i]->chart != nullptr) chart = g->drawingObjects.data[i]->chart, sheet = s;
    }
    ASSERT_NE(chart, nullptr);
    ASSERT_GE(chart->series.count, 1);
    const TokenArray* name = &chart->series.data[0]->nameFormula;
    book->activeSheet = sheet;
    EXPECT_EQ(name->tokenBytes, 0) << Utf8(FormulaToText(name, {.book = CurrentBook, .flags = FormulaTextA1}));
    // Its values are still the cells'.
    EXPECT_EQ(Utf8(FormulaToText(&chart->series.data[0]->valuesFormula, {.book = CurrentBook, .flags = FormulaTextA1})),
              "=Plain!$A$5:$A$7");
}

} // namespace
