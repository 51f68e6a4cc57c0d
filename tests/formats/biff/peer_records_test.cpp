// Records other programs write that the xlwt corpus does not hold, in the
// files tests/data/biff/make_peer_records.py builds (xlwt workbooks with
// those records put in as the format lays them out), and what the older
// writers give peers to read: hyperlinks, property sets in UTF-8, the newer
// functions called by name, shape groups, column defaults of BIFF2, the
// number formats of BIFF2 and the fonts of BIFF4.
#include "formats/biff/biff8formula.h"
#include "formats/registry.h"
#include "model/columnruns.h"
#include "model/definedname.h"
#include "model/host.h"
#include "model/hyperlink.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class PeerRecordsTest : public BiffTest {
  protected:
    // The function ids of a formula's tFunc and tFuncVar tokens.
    static std::vector<u32> FunctionIds(const TokenArray* t) {
        std::vector<u32> ids;
        const ByteBuf* b = &t->bytes;
        for (i32 off = 0; off < t->tokenBytes; off = TokenEnd(b, off) + 1) {
            u8 base = TokenBaseId(b->data[off]);
            if (base == tFunc) ids.push_back(b->data[off + 1] | (b->data[off + 2] << 8));
            if (base == tFuncVar) ids.push_back(b->data[off + 2] | (b->data[off + 3] << 8));
        }
        return ids;
    }
    FormatResult OpenPlain(const std::u16string& path, u32 fileType) {
        return OpenWith(ReadPlainBiffBook, path, fileType);
    }
};

// The records of a BIFF8 sheet, as python3-xlrd and olefile see them: the
// sheet's FORMULA token bytes in hex, one line per cell.
const char* kFormulaBytesScript =
    "import sys, struct, olefile, xlrd\n"
    "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
    "print('names', sorted(n.name for n in b.name_obj_list))\n"
    "o = olefile.OleFileIO(sys.argv[1])\n"
    "s = o.openstream(o.listdir()[-1]).read()\n"
    "at = 0\n"
    "while at + 4 <= len(s):\n"
    "    rid, n = struct.unpack_from('<HH', s, at)\n"
    "    body = s[at + 4:at + 4 + n]\n"
    "    if rid == 0x0006:\n"
    "        row, col = struct.unpack_from('<HH', body)\n"
    "        cce = struct.unpack_from('<H', body, 20)[0]\n"
    "        print(row, col, body[22:22 + cce].hex())\n"
    "    if rid == 0 and n == 0: break\n"
    "    at += 4 + n\n";

TEST_F(PeerRecordsTest, NewerFunctionsOfOtherProgramsOpenAsTheBuiltInFunctions) {
    ASSERT_EQ(OpenCorpus("peer_biff8_future_functions.xls").code, FormatDone);
    struct Case {
        i32 row;
        const char* formula;
        u32 id;
    };
    const Case cases[] = {{0, "IFERROR(1/0,\"none\")", 480},
                          {1, "SUMIFS(A1:A4,B1:B4,\"a\")", 482},
                          {2, "COUNTIFS(B1:B4,\"b\")", 481},
                          {3, "AVERAGEIF(B1:B4,\"a\",A1:A4)", 483},
                          {4, "AVERAGEIFS(A1:A4,B1:B4,\"b\")", 484}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const Cell* cell = At(book, 0, c.row, 3);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(FormulaOf(CurrentBook, cell), c.formula);
        // The built-in function, not a call by name.
        EXPECT_EQ(FunctionIds(CellTokens(cell)), std::vector<u32>{c.id});
    }

    // Saved again they go as the same calls by name: python3-xlrd opens the
    // file and lists the names; no formula became =#N/A.
    Workbook* again = SaveAndReopen("saved.xls");
    for (const Case& c : cases) {
        const Cell* cell = At(again, 0, c.row, 3);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(FunctionIds(CellTokens(cell)), std::vector<u32>{c.id}) << c.formula;
    }
    std::string out = RunPython(kFormulaBytesScript, "saved.xls");
    EXPECT_NE(out.find("names ['_xlfn.AVERAGEIF', '_xlfn.AVERAGEIFS', '_xlfn.COUNTIFS', '_xlfn.IFERROR', "
                       "'_xlfn.SUMIFS']"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("1c2a"), std::string::npos) << out;
    EXPECT_EQ(out.find("Traceback"), std::string::npos) << out;
}

// A typed IFERROR and an add-in function saved in BIFF8, BIFF5 and BIFF7:
// the add-in call finds its EXTERNSHEET and EXTERNNAME records, the newer
// function its name; both read back as the built-in functions here, and
// python3-xlrd opens each file.
TEST_F(PeerRecordsTest, NamedCallsSavedInEachCompoundVersionComeBack) {
    SheetGrid* g = AddSheet(book, u"Sheet1");
    CellValue v{};
    SetNumber(&v, 45000);
    CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
    const char16_t* texts[] = {u"=EDATE(A1,1)", u"=IFERROR(1/0,NETWORKDAYS(A1,A1+9))", u"=SUMIFS(A1:A3,A1:A3,\">1\")"};
    for (i32 i = 0; i < 3; ++i) {
        TokenArray t{};
        CompileFormula(FormulaSite{0, CurrentBook, 0, i + 1, 0, 1}, texts[i], 'V', &t);
        CellValue empty{};
        CellArrayAppendNew(&g->cells, {i + 1, 0}, 0, &empty, &t, nullptr);
        InitTokenArray(&t);
    }
    const i32 first = CurrentBook;
    for (u32 fileType : {17u, 13u, 15u}) {
        SCOPED_TRACE(fileType);
        std::string name = "named" + std::to_string(fileType) + ".xls";
        CurrentBook = first;
        FormatResult w = fileType == 17 ? WriteBiff8Book(first, DevicePath(name).c_str(), fileType)
                                        : WriteBiff5Book(first, DevicePath(name).c_str(), fileType);
        ASSERT_EQ(w.code, FormatDone);
        Workbook* again = NewBook(13);
        ASSERT_EQ(OpenCompound(DevicePath(name), 13).code, FormatDone);
        EXPECT_EQ(FormulaOf(CurrentBook, At(again, 0, 1, 0)), "EDATE(A1,1)");
        EXPECT_EQ(FormulaOf(CurrentBook, At(again, 0, 2, 0)), "IFERROR(1/0,NETWORKDAYS(A1,A1+9))");
        EXPECT_EQ(FormulaOf(CurrentBook, At(again, 0, 3, 0)), "SUMIFS(A1:A3,A1:A3,\">1\")");
        EXPECT_EQ(FunctionIds(CellTokens(At(again, 0, 2, 0)))[1], 480u);
        std::string out = RunPython("import sys, xlrd\n"
                                    "b = xlrd.open_workbook(sys.argv[1])\n"
                                    "print(b.biff_version, b.sheet_by_index(0).cell_value(0, 0))\n",
                                    name);
        EXPECT_EQ(out, std::string(fileType == 17 ? "80" : fileType == 15 ? "70" : "50") + " 45000.0\n");
    }
}

// Other writers put the hidden "_xlfn." names after the names that call
// through them: the calls still open as the built-in function.  Saved in
// each compound version, the hidden name holds no formula, and python3-xlrd
// reads the names and the results.
TEST_F(PeerRecordsTest, NamesCallingThroughNamesReadAfterThemOpenAsTheFunction) {
    ASSERT_EQ(OpenCorpus("peer_biff8_names_after.xls").code, FormatDone);
    ASSERT_EQ(book->names.count, 3);
    const char* texts[] = {"IFERROR(1/5,0)", "IFERROR(#DIV/0!,7)"};
    for (i32 i = 0; i < 2; ++i) {
        const TokenArray* t = &book->names.data[i]->formula;
        EXPECT_EQ(Utf8(FormulaToText(t, {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals})),
                  texts[i]);
        EXPECT_EQ(FunctionIds(t), std::vector<u32>{480u}) << texts[i];
    }
    const i32 first = CurrentBook;
    for (u32 fileType : {17u, 13u, 15u}) {
        SCOPED_TRACE(fileType);
        const std::string name = "names" + std::to_string(fileType) + ".xls";
        CurrentBook = first;
        FormatResult w = fileType == 17 ? WriteBiff8Book(first, DevicePath(name).c_str(), fileType)
                                        : WriteBiff5Book(first, DevicePath(name).c_str(), fileType);
        ASSERT_EQ(w.code, FormatDone);
        std::string out = RunPython("import sys, xlrd\n"
                                    "b = xlrd.open_workbook(sys.argv[1])\n"
                                    "for n in b.name_obj_list: print(n.name, n.raw_formula.hex()[:4])\n"
                                    "s = b.sheet_by_index(0)\n"
                                    "print(s.cell_value(0, 0), s.cell_value(1, 0))\n",
                                    name);
        EXPECT_NE(out.find("_xlfn.IFERROR \n"), std::string::npos) << out;
        EXPECT_NE(out.find("0.2 7.0\n"), std::string::npos) << out;
        Workbook* again = NewBook(13);
        ASSERT_EQ(OpenCompound(DevicePath(name), 13).code, FormatDone);
        ASSERT_EQ(again->names.count, 3);
        EXPECT_EQ(FunctionIds(&again->names.data[0]->formula), std::vector<u32>{480u});
        EXPECT_TRUE(IsFutureFunctionName(again->names.data[2]));
    }
}

TEST_F(PeerRecordsTest, HyperlinksAndUtf8PropertiesOfOtherWritersReadWhole) {
    ASSERT_EQ(OpenCorpus("peer_biff8_hyperlinks.xls").code, FormatDone);
    const SheetGrid* g = Grid(book, 0);
    struct Link {
        const char* target;
        const char* location;
    };
    const Link links[] = {{"https://example.com/path?q=1", ""},
                          {"https://tail.example/x", ""},
                          {"feat.xlsx", "Feat!A5"},
                          {"..\\r\xC3\xA9sum\xC3\xA9.xlsx", ""},
                          {"", "Feat!B2"}};
    ASSERT_EQ(g->hyperlinks.count, 5);
    for (i32 i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Hyperlink* h = g->hyperlinks.data[i];
        EXPECT_EQ(h->area.firstRow, i);
        EXPECT_EQ(h->target != nullptr ? Utf8(h->target) : "", links[i].target);
        EXPECT_EQ(h->text != nullptr ? Utf8(h->text) : "", links[i].location);
    }
    // Title, author and keywords in code page 65001.
    EXPECT_EQ(Utf8(book->properties[0]), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(Utf8(book->properties[2]), "openpyxl");
    EXPECT_EQ(Utf8(book->properties[4]), "\xE6\x97\xA5\xE6\x9C\xAC");

    // Saved, the author and the links are what python3-olefile and
    // python3-xlrd read (xlrd leaves out a file link's steps up).
    Workbook* again = SaveAndReopen("saved.xls");
    ASSERT_EQ(Grid(again, 0)->hyperlinks.count, 5);
    for (i32 i = 0; i < 5; ++i) {
        const Hyperlink* h = Grid(again, 0)->hyperlinks.data[i];
        EXPECT_EQ(h->target != nullptr ? Utf8(h->target) : "", links[i].target) << i;
        EXPECT_EQ(h->text != nullptr ? Utf8(h->text) : "", links[i].location) << i;
    }
    EXPECT_EQ(Utf8(again->properties[2]), "openpyxl");
    std::string out = RunPython("import sys, olefile, xlrd\n"
                                "m = olefile.OleFileIO(sys.argv[1]).get_metadata()\n"
                                "print(m.author, m.title)\n"
                                "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                "for k in s.hyperlink_list: print(k.frowx, k.url_or_path, k.textmark)\n",
                                "saved.xls");
    EXPECT_EQ(out, "b'openpyxl' b'Gr\\xfc\\xdfe'\n0 https://example.com/path?q=1 None\n1 https://tail.example/x None\n"
                   "2 feat.xlsx Feat!A5\n3 r\xC3\xA9sum\xC3\xA9.xlsx None\n4 None Feat!B2\n");
}

TEST_F(PeerRecordsTest, ShapesOfAGroupAreKeptAsSeparateShapes) {
    ASSERT_EQ(OpenCorpus("peer_biff8_group.xls").code, FormatDone);
    const SheetGrid* g = Grid(book, 0);
    // The rectangle and the oval of the group and the rectangle beside it;
    // the group's own frame is no object.
    ASSERT_EQ(g->drawingObjects.count, 3);
    struct Shape {
        i32 type;
        i32 col1, row1, col2, row2;
        u32 fill, line;
    };
    // The group covers B2 to F10 in 1000 x 1000 units: the rectangle its
    // top-left quarter, the oval its bottom-right one.
    const Shape shapes[] = {{ObjRectangle, 1, 1, 3, 5, 0x0000FF00, 0x00FF0000},
                            {ObjOval, 3, 5, 5, 9, 0x000000FF, 0x0000FF00},
                            {ObjRectangle, 6, 1, 8, 4, 0x00FF0000, 0x000000FF}};
    for (i32 i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DrawingObject* o = g->drawingObjects.data[i];
        EXPECT_EQ(o->objectType, shapes[i].type);
        EXPECT_EQ(o->anchor[0].column.index, shapes[i].col1);
        EXPECT_EQ(o->anchor[0].row.index, shapes[i].row1);
        EXPECT_EQ(o->anchor[1].column.index, shapes[i].col2);
        EXPECT_EQ(o->anchor[1].row.index, shapes[i].row2);
        u32 fill = 0, line = 0;
        EXPECT_TRUE(GetShapeProp(o, PropFillColor, &fill));
        EXPECT_TRUE(GetShapeProp(o, PropLineColor, &line));
        EXPECT_EQ(fill, shapes[i].fill);
        EXPECT_EQ(line, shapes[i].line);
    }
    // Saved, the file holds the three shapes and no object of no kind.
    Workbook* again = SaveAndReopen("saved.xls");
    const SheetGrid* g2 = Grid(again, 0);
    ASSERT_EQ(g2->drawingObjects.count, 3);
    for (i32 i = 0; i < 3; ++i) EXPECT_EQ(g2->drawingObjects.data[i]->objectType, shapes[i].type);
    std::string out = RunPython("import sys, struct, olefile\n"
                                "s = olefile.OleFileIO(sys.argv[1]).openstream('Workbook').read()\n"
                                "at = 0; kinds = []\n"
                                "while at + 4 <= len(s):\n"
                                "    rid, n = struct.unpack_from('<HH', s, at)\n"
                                "    if rid == 0x005D: kinds.append(struct.unpack_from('<H', s, at + 8)[0])\n"
                                "    if rid == 0 and n == 0: break\n"
                                "    at += 4 + n\n"
                                "print(kinds)\n",
                                "saved.xls");
    EXPECT_EQ(out, "[2, 3, 2]\n");
}

// A group over columns of unequal width places its shapes by the widths:
// the group covers B2 to F10, B as wide as C to E together, so that the
// rectangle of the group's left half fills B and the oval of its right half
// C to E, whatever the columns' count.  Saved, the shapes keep the place.
TEST_F(PeerRecordsTest, ShapesOfAGroupArePlacedByTheColumnWidths) {
    const auto savedColumns = Host.ColumnWidthPixels100;
    const auto savedRows = Host.RowHeightPixels100;
    Host.ColumnWidthPixels100 = [](i32 b, i32 s, i32 c) {
        const ColumnProps* p = ColumnRunArrayGet(&SheetGridOf(SheetAt(b, s))->columnRuns, c);
        return (p != nullptr && p->width > 0 ? p->width : 2340) / 8;
    };
    Host.RowHeightPixels100 = [](i32, i32, i32) { return 20; };
    ASSERT_EQ(OpenCorpus("peer_biff8_group_widths.xls").code, FormatDone);
    struct Place {
        i32 col1, row1, col2, row2;
    };
    const Place places[] = {{1, 1, 2, 5}, {2, 5, 5, 9}};
    auto expectPlaces = [&](const Workbook* b) {
        const SheetGrid* g = Grid(b, 0);
        ASSERT_EQ(g->drawingObjects.count, 3);
        for (i32 i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const DrawingObject* o = g->drawingObjects.data[i];
            EXPECT_EQ(o->anchor[0].column.index, places[i].col1);
            EXPECT_EQ(o->anchor[0].column.fraction, 0);
            EXPECT_EQ(o->anchor[0].row.index, places[i].row1);
            EXPECT_EQ(o->anchor[1].column.index, places[i].col2);
            EXPECT_EQ(o->anchor[1].column.fraction, 0);
            EXPECT_EQ(o->anchor[1].row.index, places[i].row2);
        }
    };
    expectPlaces(book);
    expectPlaces(SaveAndReopen("widths.xls"));
    Host.ColumnWidthPixels100 = savedColumns;
    Host.RowHeightPixels100 = savedRows;
}

TEST_F(PeerRecordsTest, Biff2ColumnDefaultsMergeIntoTheColumnWidths) {
    book = NewBook(7);
    ASSERT_EQ(OpenPlain(Corpus("peer_biff2_column_defaults.xls"), 7).code, FormatDone);
    const SheetGrid* g = Grid(book, 0);
    // B:D 3000 wide, C:E in the "0.00" format: no column in two runs.
    for (i32 i = 1; i < g->columnRuns.count; ++i)
        EXPECT_GT(g->columnRuns.data[i]->first, g->columnRuns.data[i - 1]->last);
    struct Column {
        i32 col, width;
        const char* code;
    };
    for (const Column& c : {Column{1, 3000, "General"}, Column{2, 3000, "0.00"}, Column{3, 3000, "0.00"},
                            Column{4, 0, "0.00"}, Column{5, 0, "General"}}) {
        SCOPED_TRACE(c.col);
        const ColumnProps* p = ColumnRunArrayGet(&g->columnRuns, c.col);
        EXPECT_EQ(p->width, c.width);
        const CellFormat* f = book->cellFormats.data[p->format];
        EXPECT_EQ(Utf8(NumberFormatText(&book->numberFormats, f->numberFormat)), c.code);
    }
    // Saved as BIFF8: one COLINFO a column in python3-xlrd.
    ASSERT_EQ(WriteBiff8Book(CurrentBook, DevicePath("saved.xls").c_str(), 17).code, FormatDone);
    std::string out = RunPython("import sys, xlrd\n"
                                "s = xlrd.open_workbook(sys.argv[1], formatting_info=True).sheet_by_index(0)\n"
                                "print(sorted((c, i.width) for c, i in s.colinfo_map.items()))\n",
                                "saved.xls");
    EXPECT_EQ(out.find("[(1, 3000), (2, 3000), (3, 3000), (4, "), 0u) << out;
}

// BIFF2 gives a cell format six bits for its number format: with 70 custom
// formats the later cells keep their locked and hidden bits (and take
// General), and python3-xlrd reads the same protection.
TEST_F(PeerRecordsTest, Biff2FormatsPastSixtyThreeLeaveTheProtectionBits) {
    WorkbookArrayFree(&OpenWorkbooks, 1);
    book = NewBook(7);
    SheetGrid* g = AddSheet(book, u"Sheet1");
    for (i32 i = 0; i < 70; ++i) {
        std::u16string code = Utf8ToUtf16("0.0\"" + std::to_string(i) + "\"");
        i32 id = NumberFormatArrayIntern(&book->numberFormats, code.c_str());
        ASSERT_GE(id, 0);
        CellFormat f;
        InitCellFormat(&f);
        f.numberFormat = u32(id);
        SetCellFormatLocked(&f, i % 2);
        if (i % 3 == 0) f.flags |= CellFormatFormulaHidden;
        i32 format = CellFormatArrayIntern(&book->cellFormats, &f);
        CellValue v{};
        SetNumber(&v, i);
        CellArrayAppendNew(&g->cells, {i, 0}, format, &v, nullptr, nullptr);
    }
    // The Save question names the formats past position 63 that go as
    // General; BIFF3 names them all.
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 7) & ContentNotKeptNumberFormats, ContentKinds(ContentNotKeptNumberFormats));
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 9) & ContentNotKeptNumberFormats, 0u);
    ASSERT_EQ(WritePlainBiffBook(CurrentBook, DevicePath("formats.xls").c_str(), 7).code, FormatDone);
    Workbook* again = NewBook(7);
    ASSERT_EQ(OpenPlain(DevicePath("formats.xls"), 7).code, FormatDone);
    std::string expected;
    for (i32 i = 0; i < 70; ++i) {
        const CellFormat* f = again->cellFormats.data[At(again, 0, i, 0)->format];
        EXPECT_EQ((f->flags & CellFormatLocked) != 0, i % 2 == 1) << i;
        EXPECT_EQ((f->flags & CellFormatFormulaHidden) != 0, i % 3 == 0) << i;
        expected += std::to_string(i % 2) + std::to_string(i % 3 == 0 ? 1 : 0);
    }
    std::string out = RunPython("import sys, xlrd\n"
                                "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                                "s = b.sheet_by_index(0)\n"
                                "print(''.join('%d%d' % (b.xf_list[s.cell_xf_index(r, 0)].protection.cell_locked,"
                                " b.xf_list[s.cell_xf_index(r, 0)].protection.formula_hidden) for r in range(70)))\n",
                                "formats.xls");
    EXPECT_EQ(out, expected + "\n");
}

// The newer functions that BIFF5 and later call through names have no form
// before BIFF5: the Save question names them, and they are saved as #N/A.
TEST_F(PeerRecordsTest, NewerFunctionsAreNamedBeforeAPlainSave) {
    SheetGrid* g = AddSheet(book, u"Sheet1");
    const char16_t* texts[] = {u"=CONCAT(\"a\",\"b\")", u"=STDEV.S(1,2)"};
    for (i32 i = 0; i < 2; ++i) {
        TokenArray t{};
        CompileFormula(FormulaSite{0, CurrentBook, 0, i, 0, 1}, texts[i], 'V', &t);
        CellValue empty{};
        CellArrayAppendNew(&g->cells, {i, 0}, 0, &empty, &t, nullptr);
        InitTokenArray(&t);
    }
    for (u32 fileType : {7u, 9u, 11u}) {
        SCOPED_TRACE(fileType);
        EXPECT_EQ(BiffContentNotHeld(CurrentBook, fileType) & ContentNotKeptUnheldFormulas,
                  ContentKinds(ContentNotKeptUnheldFormulas));
    }
    EXPECT_EQ(BiffContentNotHeld(CurrentBook, 13) & ContentNotKeptUnheldFormulas, 0u);
    const i32 first = CurrentBook;
    ASSERT_EQ(WritePlainBiffBook(first, DevicePath("newer.xls").c_str(), 11).code, FormatDone);
    Workbook* again = NewBook(11);
    ASSERT_EQ(OpenPlain(DevicePath("newer.xls"), 11).code, FormatDone);
    for (i32 i = 0; i < 2; ++i) EXPECT_EQ(FormulaOf(CurrentBook, At(again, 0, i, 0)), "#N/A") << i;
}

// BIFF3 and BIFF4 fonts keep bold and underline, here and in python3-xlrd.
TEST_F(PeerRecordsTest, Biff3And4FontsKeepBoldAndUnderline) {
    for (u32 fileType : {9u, 11u}) {
        SCOPED_TRACE(fileType);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(fileType);
        SheetGrid* g = AddSheet(book, u"Sheet1");
        Font font{};
        font.height = 200;
        font.colour = 32767;
        font.pitchAndFamily = 32;
        font.charSet = 1;
        SetWideString(&font.faceName, u"Arial");
        font.weight = 700;
        font.underline = 1;
        i32 fontIndex = FontArrayIntern(&book->fonts, &font);
        FreeBlock(&font.faceName);
        CellFormat f;
        InitCellFormat(&f);
        f.font = u32(fontIndex);
        i32 format = CellFormatArrayIntern(&book->cellFormats, &f);
        CellValue v{};
        SetNumber(&v, 1);
        CellArrayAppendNew(&g->cells, {0, 0}, format, &v, nullptr, nullptr);
        ASSERT_EQ(WritePlainBiffBook(CurrentBook, DevicePath("fonts.xls").c_str(), fileType).code, FormatDone);
        Workbook* again = NewBook(fileType);
        ASSERT_EQ(OpenPlain(DevicePath("fonts.xls"), fileType).code, FormatDone);
        const Font* back = again->fonts.data[again->cellFormats.data[At(again, 0, 0, 0)->format]->font];
        EXPECT_EQ(back->weight, 700);
        EXPECT_EQ(back->underline, 1u);
        std::string out = RunPython("import sys, xlrd\n"
                                    "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                                    "x = b.xf_list[b.sheet_by_index(0).cell_xf_index(0, 0)]\n"
                                    "f = b.font_list[x.font_index]\n"
                                    "print(f.bold, f.underlined, f.weight)\n",
                                    "fonts.xls");
        EXPECT_EQ(out, "1 1 700\n");
    }
}

} // namespace
