// OpenDocument files and the package format: an .ods opened and saved as
// .xlsx, and that opened and saved as .ods again, keeps its cells and
// formulas.
#include <fstream>
#include <map>

#include "formats/ods/odsformat.h"
#include "formats/ooxml/ooxmlformat.h"
#include "formula/formulatext.h"
#include "tests/shell/files_fixture.h"

namespace {

using CellMap = std::map<std::string, std::string>;

CellMap CellsOf(const Workbook* book, i32 index) {
    CellMap out;
    for (i32 s = 0; s < book->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(book->sheets.data[s]);
        for (i32 i = 0; g != nullptr && i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            std::string value;
            char buf[64];
            switch (c->value.tag) {
                case ValNumber: snprintf(buf, sizeof buf, "n:%.15g", c->value.number), value = buf; break;
                case ValString: value = "s:" + Utf16ToUtf8(c->value.text != nullptr ? c->value.text : u""); break;
                case ValBoolean: value = c->value.boolean ? "b:1" : "b:0"; break;
                default: break;
            }
            std::string formula;
            if (CellHasFormula(c))
                formula = Utf16ToUtf8(FormulaToText(CellTokens(c), {.book = index,
                                                                    .baseRow = c->row,
                                                                    .baseCol = c->column,
                                                                    .r1c1Row = c->row,
                                                                    .r1c1Col = c->column,
                                                                    .flags = FormulaTextA1 | FormulaTextNoEquals}));
            if (value.empty() && formula.empty()) continue;
            snprintf(buf, sizeof buf, "%d %d %d", s, c->row, c->column);
            out[buf] = value + " | " + formula;
        }
    }
    return out;
}

} // namespace

class OdsInterchangeTest : public FilesTest {};

TEST_F(OdsInterchangeTest, OdsToXlsxToOdsKeepsCellsAndFormulas) {
    for (const char* name : {"values.ods", "styles.ods", "features.ods"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ods/" + name, std::ios::binary);
        MakeFile(name, std::string((std::istreambuf_iterator<char>(in)), {}));
        ASSERT_TRUE(OpenWorkbookFile(Utf8ToUtf16(std::string("\\") + name).c_str(), 0, 1, 1, 0, nullptr));
        const CellMap original = CellsOf(ActiveBook(), CurrentBook);
        ASSERT_FALSE(original.empty());
        const std::u16string via = Utf8ToUtf16(std::string("\\via-") + name + ".xlsx");
        const std::u16string back = Utf8ToUtf16(std::string("\\back-") + name);
        ASSERT_EQ(WriteOoxmlWorkbook(CurrentBook, via.c_str(), 19).code, FormatDone);
        ASSERT_TRUE(OpenWorkbookFile(via.c_str(), 0, 1, 1, 0, nullptr));
        EXPECT_EQ(CellsOf(ActiveBook(), CurrentBook), original);
        ASSERT_EQ(WriteOdsWorkbook(CurrentBook, back.c_str(), 23).code, FormatDone);
        ASSERT_TRUE(OpenWorkbookFile(back.c_str(), 0, 1, 1, 0, nullptr));
        EXPECT_EQ(CellsOf(ActiveBook(), CurrentBook), original);
    }
}
