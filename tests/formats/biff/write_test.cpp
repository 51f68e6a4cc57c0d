// The records a save writes: cell records chosen by value, row blocks with
// INDEX and DBCELL pointing at them, BOUNDSHEET pointing at each sheet,
// the shared-string table, array formulas and formula results; and the
// safe save that never loses the previous file.
#include <map>
#include <vector>

#include "formats/biff/biffrecords.h"
#include "formula/compiler.h"
#include "model/appoptions.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

struct Record {
    u32 id;
    u32 position; // of the header in the stream
    std::vector<u8> body;
};

std::vector<Record> Records(const ByteBuf* stream) {
    std::vector<Record> out;
    BiffStream s;
    InitBiffStream(&s, stream->data, u32(stream->count));
    while (BiffNextRecord(&s)) out.push_back({s.id, s.position - 4 - s.length, {s.body, s.body + s.length}});
    return out;
}

u32 U16(const std::vector<u8>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
u32 U32(const std::vector<u8>& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// The records of sheet substream n (0-based), BOF to EOF.
std::vector<Record> SheetRecords(const std::vector<Record>& all, i32 n) {
    std::vector<Record> out;
    i32 seen = -1;
    for (const Record& r : all) {
        if (r.id == BiffBof && U16(r.body, 2) != 5) ++seen;
        if (seen == n) out.push_back(r);
        if (seen == n && r.id == BiffEof) break;
    }
    return out;
}

class BiffWriteTest : public BiffTest {
  protected:
    void SetUp() override {
        BiffTest::SetUp();
        grid = AddSheet(book, u"Data");
        book->activeSheet = 0;
    }
    Cell* Put(i32 row, i32 col, double x, u32 format = 0) {
        CellValue v{};
        SetNumber(&v, x);
        return CellArrayAppendNew(&grid->cells, {row, col}, i32(format), &v, nullptr, nullptr);
    }
    Cell* PutText(i32 row, i32 col, const char16_t* text) {
        CellValue v{};
        SetString(&v, text);
        Cell* c = CellArrayAppendNew(&grid->cells, {row, col}, 0, &v, nullptr, nullptr);
        ClearValue(&v);
        return c;
    }
    Cell* PutEmpty(i32 row, i32 col, u32 format) {
        CellValue v{};
        return CellArrayAppendNew(&grid->cells, {row, col}, i32(format), &v, nullptr, nullptr);
    }
    Cell* PutFormula(i32 row, i32 col, const char16_t* text) {
        TokenArray t{};
        CompileFormula(FormulaSite{0, CurrentBook, 0, row, col, 1}, text, 'V', &t);
        CellValue v{};
        Cell* c = CellArrayAppendNew(&grid->cells, {row, col}, 0, &v, &t, nullptr);
        InitTokenArray(&t);
        return c;
    }
    u32 AddFormat(u32 numberFormat) {
        CellFormat f;
        InitCellFormat(&f);
        f.numberFormat = numberFormat;
        return u32(CellFormatArrayIntern(&book->cellFormats, &f));
    }
    std::vector<Record> Build() {
        ByteBuf out{};
        EXPECT_TRUE(BuildBiff8Stream(CurrentBook, &out));
        std::vector<Record> r = Records(&out);
        ByteBufClear(&out, 1);
        return r;
    }
    static std::vector<const Record*> Of(const std::vector<Record>& list, u32 id) {
        std::vector<const Record*> out;
        for (const Record& r : list)
            if (r.id == id) out.push_back(&r);
        return out;
    }
    SheetGrid* grid = nullptr;
};

TEST_F(BiffWriteTest, NumbersTakeRkMulRkOrNumberRecords) {
    Put(0, 0, 1);
    Put(0, 1, 2);
    Put(0, 2, 3);
    u32 text = AddFormat(49);
    Put(1, 0, 1);
    Put(1, 1, 2, text);
    Put(1, 2, 3);
    Put(2, 0, 0.07);
    Put(2, 2, 0.1);
    Put(2, 4, 123456789);
    std::vector<Record> sheet = SheetRecords(Build(), 0);
    auto mulrk = Of(sheet, BiffMulRk);
    ASSERT_EQ(mulrk.size(), 2u);
    EXPECT_EQ(mulrk[0]->body.size(), 24u);
    EXPECT_EQ(U16(mulrk[0]->body, 0), 0u);
    EXPECT_EQ(U16(mulrk[1]->body, 2), 1u); // B2 and C2 after the RK of A2
    auto rk = Of(sheet, BiffRk);
    ASSERT_EQ(rk.size(), 3u);
    EXPECT_EQ(U16(rk[0]->body, 0), 1u);
    EXPECT_EQ(U32(rk[1]->body, 6) & 3, 1u); // 0.1 in the scaled form
    EXPECT_EQ(U32(rk[2]->body, 6), 123456789u * 4 + 2);
    auto number = Of(sheet, BiffNumber);
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(U16(number[0]->body, 0), 2u);
}

TEST_F(BiffWriteTest, EmptyCellsAreWrittenOnlyWithAFormatOrInAMerge) {
    u32 format = AddFormat(3);
    PutEmpty(0, 0, 0);
    PutEmpty(1, 0, format);
    PutEmpty(2, 0, format);
    PutEmpty(2, 1, 0);
    PutEmpty(2, 2, 0);
    PutEmpty(3, 5, 0);
    Area merge{3, 4, 5, 6};
    AreaArrayAppendCopy(&grid->mergedAreas, &merge);
    std::vector<Record> sheet = SheetRecords(Build(), 0);
    auto blank = Of(sheet, BiffBlank);
    ASSERT_EQ(blank.size(), 2u);
    EXPECT_EQ(U16(blank[0]->body, 0), 1u);
    EXPECT_EQ(U16(blank[1]->body, 0), 3u);
    auto mulblank = Of(sheet, BiffMulBlank);
    ASSERT_EQ(mulblank.size(), 1u);
    EXPECT_EQ(mulblank[0]->body.size(), 2u * (3 + 3));
}

TEST_F(BiffWriteTest, CellsBeyondTheFileGridAreLeftOutAndTheIndexPointsAtEveryBlock) {
    Put(0, 0, 1);
    Put(40, 1, 2);
    Put(70000, 0, 3);
    Put(5, 300, 4);
    std::vector<Record> all = Build();
    std::vector<Record> sheet = SheetRecords(all, 0);
    const Record* index = Of(sheet, BiffIndex)[0];
    EXPECT_EQ(U32(index->body, 4), 0u);
    EXPECT_EQ(U32(index->body, 8), 65536u);
    // Rows 0 to 65535 make 2048 blocks; only two hold rows.
    auto dbcells = Of(sheet, BiffDbCell);
    ASSERT_EQ(dbcells.size(), 2048u);
    std::map<u32, const Record*> byPosition;
    for (const Record& r : all) byPosition[r.position] = &r;
    for (size_t k = 0; k < 4; ++k) {
        auto it = byPosition.find(U32(index->body, 16 + 4 * k));
        ASSERT_NE(it, byPosition.end());
        EXPECT_EQ(it->second->id, BiffDbCell);
    }
    auto defcol = byPosition.find(U32(index->body, 12));
    ASSERT_NE(defcol, byPosition.end());
    EXPECT_EQ(defcol->second->id, BiffDefColWidth);
    // Row 5 keeps its ROW record though its one cell lies beyond column 255.
    EXPECT_EQ(Of(sheet, BiffRow).size(), 3u);
    EXPECT_EQ(Of(sheet, BiffRk).size(), 2u);
    const Record* dims = Of(sheet, BiffDimensions)[0];
    EXPECT_EQ(U32(dims->body, 4), 65536u);
    EXPECT_EQ(U16(dims->body, 10), 256u);
}

TEST_F(BiffWriteTest, BoundSheetsPointAtTheirSheetsAndDefaultsWriteNoExtras) {
    AddSheet(book, u"Second");
    Put(0, 0, 1);
    AppUiState.userName = nullptr;
    std::vector<Record> all = Build();
    std::map<u32, const Record*> byPosition;
    for (const Record& r : all) byPosition[r.position] = &r;
    auto sheets = Of(all, BiffBoundSheet);
    ASSERT_EQ(sheets.size(), 2u);
    for (const Record* b : sheets) {
        auto it = byPosition.find(U32(b->body, 0));
        ASSERT_NE(it, byPosition.end());
        EXPECT_EQ(it->second->id, BiffBof);
        EXPECT_EQ(U16(it->second->body, 2), 0x10u);
    }
    EXPECT_TRUE(Of(all, BiffPalette).empty());
    EXPECT_TRUE(Of(all, BiffWriteAccess).empty());
    // XF 0 to 20 only: the one cell format is XF 15.
    EXPECT_EQ(Of(all, BiffXf).size(), 21u);
}

TEST_F(BiffWriteTest, SharedStringsAreSortedOnceEach) {
    PutText(0, 0, u"abc");
    PutText(0, 1, u"abc");
    PutText(0, 2, u"Abc");
    std::vector<Record> all = Build();
    const Record* sst = Of(all, BiffSst)[0];
    EXPECT_EQ(U32(sst->body, 0), 3u);
    EXPECT_EQ(U32(sst->body, 4), 2u);
    EXPECT_EQ(sst->body[11], 'A');
    std::vector<Record> sheet = SheetRecords(all, 0);
    auto labels = Of(sheet, BiffLabelSst);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(U32(labels[0]->body, 6), 1u);
    EXPECT_EQ(U32(labels[2]->body, 6), 0u);
    const Record* ext = Of(all, BiffExtSst)[0];
    EXPECT_EQ(U16(ext->body, 0), 8u);
}

TEST_F(BiffWriteTest, LongStringsGoOnInContinueRecordsWithTheirFlag) {
    std::u16string wide(5000, u'\u0416');
    PutText(0, 0, u"x");
    PutText(1, 0, wide.c_str());
    std::vector<Record> all = Build();
    auto continues = Of(all, BiffContinue);
    ASSERT_GE(continues.size(), 1u);
    EXPECT_EQ(continues[0]->body[0], 0x01);
    for (const Record& r : all) EXPECT_LE(r.body.size(), size_t(kBiffMaxBody));
    Workbook* again = SaveAndReopen("long.xls");
    const Cell* c = At(again, 0, 1, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(std::u16string(c->value.text) == wide);
}

TEST_F(BiffWriteTest, ArrayFormulasWriteTheirMembersAndOneArrayRecord) {
    Put(0, 0, 2);
    Put(1, 0, 3);
    TokenArray t{};
    CompileFormula(FormulaSite{0, CurrentBook, 0, 0, 1, 1}, u"=A1:A2*10", 'V', &t, CompileMode{0, 0, 0, 1, 0});
    for (i32 r = 0; r < 2; ++r)
        for (i32 c = 1; c < 3; ++c) {
            CellValue v{};
            SetNumber(&v, 0);
            CellArrayAppendNew(&grid->cells, {r, c}, 0, &v, &t, nullptr);
        }
    ArrayFormula* af = NewArrayFormula();
    af->area = Area{0, 1, 1, 2};
    ArrayFormulaArrayAppend(&grid->arrayFormulas, af);
    InitTokenArray(&t);
    std::vector<Record> sheet = SheetRecords(Build(), 0);
    auto formulas = Of(sheet, BiffFormula);
    ASSERT_EQ(formulas.size(), 4u);
    for (const Record* f : formulas) {
        EXPECT_EQ(U16(f->body, 20), 5u);
        EXPECT_EQ(f->body[22], tExp);
    }
    ASSERT_EQ(Of(sheet, BiffArray).size(), 1u);
    // The ARRAY record follows the anchor's FORMULA.
    for (size_t i = 0; i < sheet.size(); ++i)
        if (sheet[i].id == BiffArray) {
            EXPECT_EQ(&sheet[i - 1], formulas[0]);
        }
    Workbook* again = SaveAndReopen("array.xls");
    SheetGrid* g = Grid(again, 0);
    ASSERT_EQ(g->arrayFormulas.count, 1);
    EXPECT_EQ(g->arrayFormulas.data[0]->area.lastRow, 1);
    EXPECT_EQ(g->arrayFormulas.data[0]->area.lastColumn, 2);
    EXPECT_EQ(FormulaOf(CurrentBook, At(again, 0, 1, 2)), "A1:A2*10");
}

TEST_F(BiffWriteTest, FormulaResultsAreCalculatedAndReadByXlrd) {
    Put(0, 0, 21);
    PutFormula(0, 1, u"=A1*2");
    PutFormula(0, 2, u"=\"\"&\"\"");
    PutFormula(0, 3, u"=\"a\"&\"b\"");
    PutFormula(0, 4, u"=1/0");
    PutFormula(0, 5, u"=A1>0");
    std::vector<Record> all = Build();
    std::vector<Record> sheet = SheetRecords(all, 0);
    auto formulas = Of(sheet, BiffFormula);
    ASSERT_EQ(formulas.size(), 5u);
    EXPECT_EQ(formulas[1]->body[6], 3); // the empty text: no STRING record
    EXPECT_EQ(Of(sheet, BiffString).size(), 1u);
    ASSERT_EQ(WriteBiff8Book(CurrentBook, DevicePath("results.xls").c_str(), 17).code, FormatDone);
    std::string command = "/usr/bin/python3 -c \"import xlrd; s=xlrd.open_workbook('" + HostPath("results.xls") +
                          "').sheet_by_index(0); print([s.cell(0,c).value for c in range(6)])\"";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512] = {};
    size_t n = fread(buf, 1, sizeof buf - 1, p);
    pclose(p);
    EXPECT_EQ(std::string(buf, n), "[21.0, 42.0, '', 'ab', 7, 1]\n");
}

TEST_F(BiffWriteTest, AFailedSaveKeepsThePreviousFile) {
    Put(0, 0, 1);
    WriteBytes("old.xls", "previous contents");
    // The new file cannot be made beside the target: nothing is replaced.
    std::system(("mkdir '" + HostPath("old.xls.gmsave") + "'").c_str());
    FormatResult r = WriteBiff8Book(CurrentBook, DevicePath("old.xls").c_str(), 17);
    EXPECT_EQ(r.code, FormatFailed);
    EXPECT_EQ(r.messageId, FormatMessageCannotOpenOutput);
    EXPECT_TRUE(ReadBytes("old.xls") == "previous contents");
    // The target cannot be replaced (it is a folder): the new file goes away.
    std::system(("mkdir '" + HostPath("folder.xls") + "'").c_str());
    EXPECT_EQ(WriteBiff8Book(CurrentBook, DevicePath("folder.xls").c_str(), 17).code, FormatFailed);
    EXPECT_TRUE(ReadBytes("folder.xls.gmsave").empty());
    EXPECT_EQ(WriteBiff8Book(CurrentBook, DevicePath("sub\\none.xls").c_str(), 17).code, FormatFailed);
    // A good save replaces the file whole.
    std::system(("rmdir '" + HostPath("old.xls.gmsave") + "'").c_str());
    EXPECT_EQ(WriteBiff8Book(CurrentBook, DevicePath("old.xls").c_str(), 17).code, FormatDone);
    EXPECT_EQ(ReadBytes("old.xls").substr(0, 4), "\xD0\xCF\x11\xE0");
}

} // namespace
