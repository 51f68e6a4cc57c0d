// What the older versions' saves keep: the frozen panes and the zoom that
// the BIFF2 to BIFF4 writers put in come back when the file is opened
// again, and a workbook whose texts no Western code page holds is written
// in the code page that holds them, here and in python3-xlrd.
#include <string>

#include "formats/biff/biffrecords.h"
#include "model/contentkinds.h"
#include "model/definedname.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class OldSaveTest : public BiffTest {
  protected:
    // A new workbook of one sheet, current, as the fixture makes it (code
    // page 1252).
    SheetGrid* FreshBook(u32 fileType, const char16_t* sheetName = u"Sheet1") {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(fileType);
        SheetGrid* g = AddSheet(book, sheetName);
        book->activeSheet = 0;
        return g;
    }
    static bool IsPlain(u32 fileType) { return fileType < 13; }
    // Saves the current workbook as fileType and opens the file into a new
    // current workbook.
    Workbook* SaveAndOpen(const std::string& name, u32 fileType) {
        const i32 first = CurrentBook;
        FormatResult w = IsPlain(fileType) ? WritePlainBiffBook(first, DevicePath(name).c_str(), fileType)
                                           : WriteBiff5Book(first, DevicePath(name).c_str(), fileType);
        EXPECT_EQ(w.code, FormatDone);
        Workbook* again = NewBook(fileType);
        FormatResult r = IsPlain(fileType) ? OpenWith(ReadPlainBiffBook, DevicePath(name), fileType)
                                           : OpenCompound(DevicePath(name), fileType);
        EXPECT_EQ(r.code, FormatDone);
        return again;
    }
};

TEST_F(OldSaveTest, PlainVersionsKeepFrozenPanesAndTheZoom) {
    for (u32 fileType : {7u, 9u, 11u}) {
        SCOPED_TRACE(fileType);
        SheetGrid* g = FreshBook(fileType);
        CellValue v{};
        SetNumber(&v, 1);
        CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
        // Two rows and one column frozen, the lower right pane scrolled to
        // row 10 and column D.
        SetFrozenPanes(g, 1);
        g->paneOrigins[0] = CellPos{0, 0};
        g->paneOrigins[1] = CellPos{2, 1};
        g->visibleArea.firstRow = 9;
        g->visibleArea.firstColumn = 3;
        book->sheets.data[0]->zoom = 75;
        Workbook* again = SaveAndOpen("panes.xls", fileType);
        const SheetGrid* back = Grid(again, 0);
        EXPECT_TRUE(GetFrozenPanes(back));
        EXPECT_EQ(back->paneOrigins[1].row, 2);
        EXPECT_EQ(back->paneOrigins[1].column, 1);
        EXPECT_EQ(back->visibleArea.firstRow, 9);
        EXPECT_EQ(back->visibleArea.firstColumn, 3);
        // Only BIFF4 has a record for the zoom.
        EXPECT_EQ(again->sheets.data[0]->zoom, fileType == 11 ? 75 : 100);
    }
    // Rows frozen only: no columns come back frozen.
    SheetGrid* g = FreshBook(11);
    SetFrozenPanes(g, 1);
    g->paneOrigins[1] = CellPos{3, 0};
    g->visibleArea.firstRow = 3;
    Workbook* again = SaveAndOpen("rows.xls", 11);
    EXPECT_TRUE(GetFrozenPanes(Grid(again, 0)));
    EXPECT_EQ(Grid(again, 0)->paneOrigins[1].row, 3);
    EXPECT_EQ(Grid(again, 0)->paneOrigins[1].column, 0);
}

// Cells, a name, the sheet's name and its header in one script each: the
// save picks the code page that holds them, python3-xlrd reads them with
// the file's CODEPAGE and so does the reader here.  Texts that no single
// code page holds are named by the Save question.
TEST_F(OldSaveTest, TextsGoInTheCodePageThatHoldsThem) {
    struct Script {
        const char* label;
        const char16_t *text, *name;
        u32 codePage;
    };
    const Script scripts[] = {{"cyrillic", u"Привет мир", u"Имя", 1251},
                              {"greek", u"Καλημέρα", u"Όνομα", 1253},
                              {"japanese", u"日本語テキスト", u"名前", 932},
                              // Both in one page: its Cyrillic letters.
                              {"cyrillic and japanese", u"Привет 日本語", u"Имя", 932}};
    for (const Script& s : scripts)
        for (u32 fileType : {13u, 15u, 7u, 9u, 11u}) {
            SCOPED_TRACE(std::string(s.label) + " " + std::to_string(fileType));
            SheetGrid* g = FreshBook(fileType, s.text);
            CellValue v{};
            SetString(&v, s.text);
            CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
            ClearValue(&v);
            SetWideString(&book->sheets.data[0]->pageSetup.header, s.text);
            DefinedName* n = NewDefinedName();
            SetWideString(&n->name, s.name);
            CompileFormula(FormulaSite{0, CurrentBook, 0, 0, 0, 1}, u"=1", 'R', &n->formula, CompileMode{});
            DefinedNameArrayAppend(&book->names, n);
            EXPECT_EQ(BiffContentNotHeld(CurrentBook, fileType) & ContentNotKeptCodePageText, 0u);
            // The workbook keeps its own code page; the file has the one
            // that holds the texts.
            Workbook* first = book;
            Workbook* again = SaveAndOpen("texts.xls", fileType);
            EXPECT_EQ(first->codePage, 1252u);
            EXPECT_EQ(again->codePage, s.codePage);
            EXPECT_EQ(ValueText(At(again, 0, 0, 0)), "s:" + Utf8(s.text));
            EXPECT_EQ(Utf8(again->sheets.data[0]->pageSetup.header), Utf8(s.text));
            ASSERT_EQ(again->names.count, 1);
            EXPECT_EQ(Utf8(again->names.data[0]->name), Utf8(s.name));
            if (!IsPlain(fileType)) {
                EXPECT_EQ(Utf8(again->sheets.data[0]->name), Utf8(s.text));
            }
            std::string out = RunPython("import sys, xlrd\n"
                                        "b = xlrd.open_workbook(sys.argv[1])\n"
                                        "s = b.sheet_by_index(0)\n"
                                        "print(b.encoding, s.cell_value(0, 0))\n"
                                        "if b.biff_version >= 50: print(s.name, b.name_obj_list[0].name)\n",
                                        "texts.xls");
            std::string expected = "cp" + std::to_string(s.codePage) + " " + Utf8(s.text) + "\n";
            if (!IsPlain(fileType)) expected += Utf8(s.text) + " " + Utf8(s.name) + "\n";
            EXPECT_EQ(out, expected);
        }
    // Cyrillic and Hebrew: no code page holds both, and the question says so.
    for (u32 fileType : {13u, 7u, 11u}) {
        SCOPED_TRACE(fileType);
        SheetGrid* g = FreshBook(fileType);
        CellValue v{};
        SetString(&v, u"Привет שלום");
        CellArrayAppendNew(&g->cells, {0, 0}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
        EXPECT_NE(BiffContentNotHeld(CurrentBook, fileType) & ContentNotKeptCodePageText, 0u);
    }
}

} // namespace
