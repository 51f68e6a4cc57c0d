// Binary workbooks: records written here by hand, read into the same model
// as the XML parts.
#include <cstring>
#include <fstream>
#include <vector>

#include "ooxml_fixture.h"
#include "package/partwriter.h"
#include "package/zipwriter.h"

namespace {

struct Records {
    std::vector<u8> bytes;
    void VarUInt(u32 v) {
        do {
            u8 b = v & 0x7F;
            v >>= 7;
            if (v) b |= 0x80;
            bytes.push_back(b);
        } while (v);
    }
    void Add(u32 id, const std::vector<u8>& payload) {
        VarUInt(id);
        VarUInt(u32(payload.size()));
        bytes.insert(bytes.end(), payload.begin(), payload.end());
    }
};

struct Payload {
    std::vector<u8> b;
    Payload& U8(u32 v) {
        b.push_back(u8(v));
        return *this;
    }
    Payload& U16(u32 v) { return U8(v & 0xFF).U8(v >> 8); }
    Payload& U32(u32 v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Payload& F64(double d) {
        u8 raw[8];
        memcpy(raw, &d, 8);
        b.insert(b.end(), raw, raw + 8);
        return *this;
    }
    Payload& Str(const char16_t* s) {
        u32 n = 0;
        while (s[n]) ++n;
        U32(n);
        for (u32 i = 0; i < n; ++i) U16(s[i]);
        return *this;
    }
    Payload& Cell(u32 col, u32 format) { return U32(col).U32(format); }
};

std::vector<u8> operator+(std::vector<u8> a, const std::vector<u8>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void Part(ZipWriter* w, const char16_t* name, const void* data, size_t n) {
    ZipBeginPart(w, name, 8);
    PartWriteBytes(w, data, i32(n));
    ZipEndPart(w);
}

// Two binary sheets of equal cells, many cells for each byte of the file:
// the cells stop at the package's cell budget (here a cell a byte), the
// records after the cut are not read, and the read says parts were too large.
TEST_F(OoxmlReadTest, BinarySheetsStopAtTheCellBudget) {
    book->fileType = FileTypeXlsb;
    Records wb;
    wb.Add(131, {});
    wb.Add(156, Payload().U32(0).U32(1).Str(u"rId1").Str(u"First").b);
    wb.Add(156, Payload().U32(0).U32(2).Str(u"rId2").Str(u"Second").b);
    wb.Add(144, {});
    wb.Add(132, {});
    Records sheet;
    for (u32 r = 0; r < 2000; ++r) {
        sheet.Add(0, Payload().U32(r).U32(0).U16(0).U8(0).U8(0).b);
        for (u32 c = 0; c < 100; ++c) sheet.Add(2, Payload().Cell(c, 0).U32((1u << 2) | 2).b);
    }
    sheet.Add(176, Payload().U32(0).U32(1).U32(0).U32(1).b); // merge A1:B2, after the cells
    const char* rels = "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.bin\"/>"
                       "<Relationship Id=\"rId2\" Type=\"t\" Target=\"worksheets/sheet2.bin\"/></Relationships>";
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, u"\\equal.xlsb"));
    Part(&w, u"xl/workbook.bin", wb.bytes.data(), wb.bytes.size());
    Part(&w, u"xl/_rels/workbook.bin.rels", rels, strlen(rels));
    Part(&w, u"xl/worksheets/sheet1.bin", sheet.bytes.data(), sheet.bytes.size());
    Part(&w, u"xl/worksheets/sheet2.bin", sheet.bytes.data(), sheet.bytes.size());
    ASSERT_TRUE(ZipFinishArchive(&w));
    ByteBufClear(&w.part, 1);
    std::ifstream in(folder + "/equal.xlsb", std::ios::binary | std::ios::ate);
    const i64 bytes = i64(in.tellg());
    ASSERT_GT(bytes, 1000);
    ASSERT_LT(bytes, 200000);

    XlsxCellFloor = 0;
    const i32 ok = ReadXlsxFile(u"\\equal.xlsb");
    XlsxCellFloor = kXlsxCellFloor;
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_NE(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    ASSERT_EQ(Grid(0)->cells.count, bytes);
    const Cell* last = Grid(0)->cells.data[bytes - 1];
    EXPECT_EQ(i64(last->row) * 100 + last->column + 1, bytes);
    EXPECT_EQ(Grid(0)->mergedAreas.count, 0);
    EXPECT_EQ(Grid(1)->cells.count, 0);

    // With the floor in use the same file opens whole.
    NewBook(FileTypeXlsb);
    book = OpenWorkbooks.data[CurrentBook];
    ASSERT_EQ(ReadXlsxFile(u"\\equal.xlsb"), 1);
    EXPECT_EQ(book->contentNotKept & ContentNotKeptLargeParts, 0u);
    EXPECT_EQ(Grid(1)->cells.count, 200000);
    EXPECT_EQ(Grid(1)->mergedAreas.count, 1);
}

TEST_F(OoxmlReadTest, BinaryWorkbookSheetsAndCells) {
    book->fileType = FileTypeXlsb;
    Records wb;
    wb.Add(131, {});
    wb.Add(156, Payload().U32(0).U32(1).Str(u"rId1").Str(u"First").b);
    wb.Add(156, Payload().U32(1).U32(2).Str(u"rId2").Str(u"Second").b);
    wb.Add(144, {});
    wb.Add(357, {});
    wb.Add(362, Payload().U32(2).U32(0).U32(0).U32(0).U32(0).U32(1).U32(1).b);
    wb.Add(362, Payload().U32(1000).U32(0).b); // a count beyond the record reads what is there
    // A workbook name "Five" = 5 (tInt), workbook scope.
    wb.Add(39, Payload().U16(0).U8(0).U8(0).U8(0).U32(0xFFFFFFFFu).Str(u"Five").U32(3).U8(0x1E).U16(5).U32(0).b);
    // "database" is a name like any other; "Criteria" with the built-in flag
    // is the built-in name.
    wb.Add(39, Payload().U16(0).U8(0).U8(0).U8(0).U32(0xFFFFFFFFu).Str(u"database").U32(3).U8(0x1E).U16(6).U32(0).b);
    wb.Add(39, Payload().U16(0x20).U8(0).U8(0).U8(0).U32(0xFFFFFFFFu).Str(u"Criteria").U32(3).U8(0x1E).U16(7).U32(0).b);
    wb.Add(132, {});
    Records sst;
    sst.Add(159, Payload().U32(2).U32(2).b);
    sst.Add(19, Payload().U8(0).Str(u"shared text").b);
    sst.Add(19, Payload().U8(1).Str(u"rich").U32(1).U16(2).U16(0).b);
    Records sheet;
    sheet.Add(0, Payload().U32(4).U32(0).U16(400).U8(0).U8(0x20).b); // row 5, 20 pt, custom height
    sheet.Add(5, Payload().Cell(2, 0).F64(1.5).b);                   // C5 = 1.5
    sheet.Add(2, Payload().Cell(3, 0).U32((12345u << 2) | 2 | 1).b); // D5 = 123.45 (RK integer / 100)
    sheet.Add(7, Payload().Cell(4, 0).U32(0).b);                     // E5 = shared string 0
    sheet.Add(3, Payload().Cell(5, 0).U8(0x2B).b);                   // F5 = error byte outside the codes
    sheet.Add(4, Payload().Cell(6, 999).U8(1).b);                    // G5 = TRUE, format out of range
    // H5 = 5 with the formula "=5" (tInt 5) and a cached 5.
    sheet.Add(9, Payload().Cell(7, 0).F64(5).U16(0).U32(3).U8(0x1E).U16(5).U32(0).b);
    sheet.Add(6, Payload().Cell(8, 0).Str(u"inline").b);             // I5, a text of its own
    sheet.Add(60, Payload().U32(1).U32(2).U32(3000).U32(0).U8(1).b); // columns B:C hidden
    sheet.Add(176, Payload().U32(0).U32(1).U32(0).U32(1).b);         // merge A1:B2
    sheet.Add(176, Payload().U32(5).U32(1).U32(0).U32(1).b);         // backwards: dropped
    sheet.Add(535, Payload().U16(0xCAFE).U32(1).b);
    sheet.Add(9999, Payload().U32(7).b); // unknown record
    // A record whose size runs past the part ends the read.
    sheet.VarUInt(5);
    sheet.VarUInt(100);
    sheet.bytes.push_back(1);
    const char* rels = "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.bin\"/>"
                       "<Relationship Id=\"rId2\" Type=\"t\" Target=\"worksheets/sheet2.bin\"/></Relationships>";
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, u"\\book.xlsb"));
    Part(&w, u"xl/workbook.bin", wb.bytes.data(), wb.bytes.size());
    Part(&w, u"xl/_rels/workbook.bin.rels", rels, strlen(rels));
    Part(&w, u"xl/sharedStrings.bin", sst.bytes.data(), sst.bytes.size());
    Part(&w, u"xl/worksheets/sheet1.bin", sheet.bytes.data(), sheet.bytes.size());
    ASSERT_TRUE(ZipFinishArchive(&w));
    ByteBufClear(&w.part, 1);

    ASSERT_EQ(ReadXlsxFile(u"\\book.xlsb"), 1);
    ASSERT_EQ(book->sheets.count, 2);
    EXPECT_EQ(Name(0), "First");
    EXPECT_EQ(Name(1), "Second");
    EXPECT_EQ(book->sheets.data[1]->hidden, 1u);
    EXPECT_DOUBLE_EQ(Number(0, 4, 2), 1.5);
    EXPECT_EQ(At(0, 4, 2)->calcState, CalcDone);
    EXPECT_DOUBLE_EQ(Number(0, 4, 3), 123.45);
    EXPECT_EQ(Text(0, 4, 4), "shared text");
    ASSERT_NE(At(0, 4, 5), nullptr);
    EXPECT_EQ(At(0, 4, 5)->value.tag, ValError);
    EXPECT_EQ(At(0, 4, 5)->value.error, 7u);
    ASSERT_NE(At(0, 4, 6), nullptr);
    EXPECT_EQ(At(0, 4, 6)->format, 0u);
    EXPECT_DOUBLE_EQ(Number(0, 4, 7), 5);
    EXPECT_TRUE(CellHasFormula(At(0, 4, 7)));
    EXPECT_EQ(Text(0, 4, 8), "inline");
    RowProps rp{};
    GetRowRecord(Grid(0), 4, &rp);
    EXPECT_EQ(rp.height, 400);
    EXPECT_EQ(rp.customHeight, 1u);
    ASSERT_EQ(Grid(0)->columnRuns.count, 1);
    EXPECT_EQ(Grid(0)->columnRuns.data[0]->props.flags, 1u);
    EXPECT_EQ(Grid(0)->mergedAreas.count, 1);
    EXPECT_EQ(book->sheets.data[0]->protectionHash, 0xCAFEu);
    EXPECT_TRUE(IsSheetProtected(book->sheets.data[0]));
    EXPECT_EQ(Grid(1)->cells.count, 0); // its part is missing
    ASSERT_EQ(book->externBooks.count, 1);
    EXPECT_EQ(book->externBooks.data[0]->bookNumber, 1u);
    ASSERT_EQ(book->externSheets.count, 2);
    EXPECT_EQ(book->externSheets.data[1]->firstSheet, 1);
    const DefinedName* five = FindDefinedName(&book->names, -1, u"Five");
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->scope, 0);
    EXPECT_EQ(five->formula.tokenBytes, 3);
    ASSERT_NE(FindDefinedName(&book->names, -1, u"database"), nullptr);
    EXPECT_NE(FindDefinedName(&book->names, -1, u"\x06"), nullptr);
    EXPECT_EQ(FindDefinedName(&book->names, -1, u"Criteria"), nullptr);
}

// A shared formula's master cell and an array formula's first cell take
// their tokens from the record after the cell: they know their precedents
// as every other formula cell does, so that a change of B1 recalculates them.
TEST_F(OoxmlReadTest, BinaryGroupFormulasKnowTheirPrecedents) {
    book->fileType = FileTypeXlsb;
    Records wb;
    wb.Add(156, Payload().U32(0).U32(1).Str(u"rId1").Str(u"First").b);
    wb.Add(144, {});
    // =$B$1 (tRef, value class, absolute row 0 column 1)
    const std::vector<u8> refB1 = {0x44, 0, 0, 0, 0, 1, 0};
    auto withFormula = [](Payload p, const std::vector<u8>& tokens, const std::vector<u8>& extra) {
        p.U32(u32(tokens.size()));
        p.b.insert(p.b.end(), tokens.begin(), tokens.end());
        p.U32(u32(extra.size()));
        p.b.insert(p.b.end(), extra.begin(), extra.end());
        return p.b;
    };
    // tExp to the group's first cell at (row, 0)
    auto expTo = [](u32 row) { return std::vector<u8>{0x01, u8(row), 0, 0, 0}; };
    const std::vector<u8> col0 = {0, 0, 0, 0};
    Records sheet;
    sheet.Add(0, Payload().U32(0).U32(0).U16(0).U8(0).U8(0).b);
    sheet.Add(9, withFormula(Payload().Cell(0, 0).F64(5).U16(0), expTo(0), col0)); // A1, master
    sheet.Add(427, withFormula(Payload().U32(0).U32(1).U32(0).U32(0), refB1, {}));  // A1:A2
    sheet.Add(5, Payload().Cell(1, 0).F64(5).b);                                    // B1 = 5
    sheet.Add(0, Payload().U32(1).U32(0).U16(0).U8(0).U8(0).b);
    sheet.Add(9, withFormula(Payload().Cell(0, 0).F64(5).U16(0), expTo(0), col0)); // A2
    sheet.Add(0, Payload().U32(2).U32(0).U16(0).U8(0).U8(0).b);
    sheet.Add(9, withFormula(Payload().Cell(0, 0).F64(5).U16(0), expTo(2), col0)); // A3, array's first
    sheet.Add(426, withFormula(Payload().U32(2).U32(3).U32(0).U32(0).U8(0), refB1, {})); // A3:A4
    sheet.Add(0, Payload().U32(3).U32(0).U16(0).U8(0).U8(0).b);
    sheet.Add(9, withFormula(Payload().Cell(0, 0).F64(5).U16(0), expTo(2), col0)); // A4, in the array
    const char* rels = "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.bin\"/>"
                       "</Relationships>";
    ZipWriter w{};
    InitZipWriter(&w);
    ASSERT_TRUE(ZipCreateArchive(&w, u"\\groups.xlsb"));
    Part(&w, u"xl/workbook.bin", wb.bytes.data(), wb.bytes.size());
    Part(&w, u"xl/_rels/workbook.bin.rels", rels, strlen(rels));
    Part(&w, u"xl/worksheets/sheet1.bin", sheet.bytes.data(), sheet.bytes.size());
    ASSERT_TRUE(ZipFinishArchive(&w));
    ByteBufClear(&w.part, 1);

    ASSERT_EQ(ReadXlsxFile(u"\\groups.xlsb"), 1);
    for (i32 row : {0, 1, 2, 3}) {
        Cell* c = const_cast<Cell*>(At(0, row, 0));
        ASSERT_NE(c, nullptr) << row;
        EXPECT_EQ(FormulaOf(c), "$B$1") << row;
        const PrecedentRefArray* p = CellPrecedents(c);
        ASSERT_NE(p, nullptr) << row;
        ASSERT_EQ(p->count, 1) << row;
        EXPECT_EQ(p->data[0].area.firstRow, 0) << row;
        EXPECT_EQ(p->data[0].area.firstColumn, 1) << row;
    }
}

// A binary sheet's parts that the workbook does not keep are named by the
// open as the XML sheet's are; the same sheet without them is not.  Row
// outline levels are kept.
TEST_F(OoxmlReadTest, BinarySheetPartsThatAreNotKeptAreNamed) {
    // The rule record: type, template, dxf, priority, operator, then the
    // fields up to an empty parameter text and no formulas.
    auto rule = [](u32 type, u32 templ) {
        Payload p;
        p.U32(type).U32(templ).U32(0xFFFFFFFFu).U32(1).U32(0);
        for (i32 k = 0; k < 6; ++k) p.U8(0); // reserved words, flags
        while (p.b.size() < 30) p.U8(0);
        p.U32(0).U32(0).U32(0).U32(0); // three formula lengths, the text's length (at 42)
        return p.b;
    };
    auto cf = [](std::vector<u8> r) {
        Records x;
        x.Add(461, Payload().U32(1).U32(0).U32(1).U32(0).U32(0).U32(0).U32(0).b);
        x.Add(463, r);
        x.Add(464, {});
        x.Add(462, {});
        return x.bytes;
    };
    auto one = [](u32 id, std::vector<u8> payload) {
        Records x;
        x.Add(id, payload);
        return x.bytes;
    };
    // A BrtXF of a cell: parent 0, format 0, font 0, fill, border, rotation,
    // indent, flags.
    auto xf = [](u32 fill, u32 border, u32 indent, u32 flags) {
        return Payload().U16(0).U16(0).U16(0).U16(fill).U16(border).U8(0).U8(indent).U16(flags).U16(0).b;
    };
    auto side = [](u32 style) { return Payload().U8(style).U8(0).U8(1).U8(0).U16(0).U32(0).b; };
    auto border = [&](u32 flags, u32 diagonal) {
        Payload p;
        p.U8(flags);
        for (u32 style : {0u, 0u, 0u, 0u, diagonal}) {
            std::vector<u8> sd = side(style);
            p.b.insert(p.b.end(), sd.begin(), sd.end());
        }
        return p.b;
    };
    auto fill = [](u32 pattern) { return Payload().U32(pattern).U32(0).U32(0).U32(0).U32(0).U32(0).b; };
    struct Case {
        const char* what;
        std::vector<u8> sheet;
        // Records of the styles part after a plain fill and border.
        std::vector<u8> styles;
        u32 bit;
    };
    const Case cases[] = {
        {"table", one(661, Payload().Str(u"rId9").b), {}, ContentNotKeptTables},
        {"column outline", one(60, Payload().U32(1).U32(2).U32(3000).U32(0).U8(0).U8(2).b), {},
         ContentNotKeptOutline},
        {"manual break", one(396, Payload().U32(4).U32(0).U32(16383).U32(1).U32(0).b), {}, ContentNotKeptPageBreaks},
        {"right to left", one(137, Payload().U8(0x24).U8(0).U32(0).U32(0).U32(0).U32(0).U16(100).U16(0).b), {},
         ContentNotKeptRightToLeft},
        {"top ten", cf(rule(5, 5)), {}, ContentNotKeptRuleTypes},
        {"above average", cf(rule(2, 0x19)), {}, ContentNotKeptRuleTypes},
        {"duplicates", cf(rule(2, 0x1B)), {}, ContentNotKeptRuleTypes},
        {"blanks", cf(rule(2, 0x09)), {}, ContentNotKeptRuleTypes},
        {"errors", cf(rule(2, 0x0B)), {}, ContentNotKeptRuleTypes},
        {"data bar", cf(rule(4, 3)), {}, ContentNotKeptRuleKinds},
        {"indent", {}, one(47, xf(0, 0, 2, 0)), ContentNotKeptCellLooks},
        {"shrink", {}, one(47, xf(0, 0, 0, 0x100)), ContentNotKeptCellLooks},
        {"diagonal", {}, one(46, border(2, 1)) + one(47, xf(0, 1, 0, 0)), ContentNotKeptCellLooks},
        {"gradient", {}, one(45, fill(0x28)) + one(47, xf(1, 0, 0, 0)), ContentNotKeptCellLooks},
        // What the workbook keeps, or what draws nothing, is not named.
        {"plain",
         one(0, Payload().U32(0).U32(0).U16(300).U8(0).U8(0x02).b) + one(396, Payload().U32(4).U32(0).U32(9).U32(0).U32(0).b) +
             cf(rule(1, 0)) + cf(rule(2, 1)) + cf(rule(2, 0x08)),
         one(46, border(0, 1)) + one(47, xf(0, 1, 0, 0x40)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkbookArrayFree(&OpenWorkbooks, 1);
        book = NewBook(FileTypeXlsb);
        Records wb;
        wb.Add(131, {});
        wb.Add(156, Payload().U32(0).U32(1).Str(u"rId1").Str(u"Sheet1").b);
        wb.Add(144, {});
        wb.Add(132, {});
        Records styles;
        styles.Add(611, {});
        styles.Add(43, Payload().U16(200).U16(0).U16(400).U16(0).U8(0).U8(2).U8(0).U8(0).U8(1).U8(0).U16(0).U32(0)
                           .U8(0).Str(u"Arial").b);
        styles.Add(45, fill(0));
        styles.Add(46, border(0, 0));
        styles.Add(617, {});
        styles.Add(47, xf(0, 0, 0, 0));
        styles.bytes.insert(styles.bytes.end(), c.styles.begin(), c.styles.end());
        const char* rels = "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.bin\"/>"
                           "</Relationships>";
        ZipWriter w{};
        InitZipWriter(&w);
        ASSERT_TRUE(ZipCreateArchive(&w, u"\\parts.xlsb"));
        Part(&w, u"xl/workbook.bin", wb.bytes.data(), wb.bytes.size());
        Part(&w, u"xl/_rels/workbook.bin.rels", rels, strlen(rels));
        Part(&w, u"xl/styles.bin", styles.bytes.data(), styles.bytes.size());
        Part(&w, u"xl/worksheets/sheet1.bin", c.sheet.data(), c.sheet.size());
        ASSERT_TRUE(ZipFinishArchive(&w));
        ByteBufClear(&w.part, 1);
        ASSERT_EQ(ReadXlsxFile(u"\\parts.xlsb"), 1);
        EXPECT_EQ(book->contentNotKept, c.bit);
    }
    // The outline level and the collapsed state of a row are kept.
    RowProps rp{};
    GetRowRecord(Grid(0), 0, &rp);
    EXPECT_EQ(rp.outlineLevel, 2u);
    EXPECT_EQ(rp.collapsed, 0u);
}

} // namespace
