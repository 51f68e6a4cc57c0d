// Saving: every corpus file opened and saved again is read by Debian's
// python3-xlrd with the same sheets, values, merges and number formats as
// the program's model, and opens again in the program with the same cells
// and formulas.
#include <cstdio>
#include <set>

#include "model/sheetlists.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

// The facts dump_xlrd.py prints, built from the model.
std::string ModelDump(const Workbook* b) {
    std::string out;
    char buf[128];
    for (i32 s = 0; s < b->sheets.count; ++s) {
        snprintf(buf, sizeof buf, "sheet %d ", s);
        out += buf + BiffTest::Utf8(b->sheets.data[s]->name) + "\n";
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            if (c->row > 65535 || c->column > 255) continue;
            std::string kind, value;
            switch (c->value.tag) {
                case ValNumber:
                    snprintf(buf, sizeof buf, "%.15g", c->value.number);
                    kind = "n", value = buf;
                    break;
                case ValString: kind = "s", value = BiffTest::Utf8(c->value.text); break;
                case ValBoolean: kind = "b", value = c->value.boolean ? "1" : "0"; break;
                case ValError:
                    snprintf(buf, sizeof buf, "%u", ErrorIndexToBiffCode(c->value.error));
                    kind = "e", value = buf;
                    break;
                default: continue;
            }
            u32 format = c->format < u32(b->cellFormats.count) ? b->cellFormats.data[c->format]->numberFormat : 0;
            snprintf(buf, sizeof buf, "cell %d %d %d ", s, c->row, c->column);
            out +=
                buf + kind + " " + value + " | " + BiffTest::Utf8(NumberFormatText(&b->numberFormats, format)) + "\n";
        }
        std::set<std::tuple<i32, i32, i32, i32>> merges;
        for (i32 i = 0; i < g->mergedAreas.count; ++i) {
            const Area* a = g->mergedAreas.data[i];
            merges.insert({a->firstRow, a->lastRow, a->firstColumn, a->lastColumn});
        }
        for (const auto& [r1, r2, c1, c2] : merges) {
            snprintf(buf, sizeof buf, "merge %d %d %d %d %d\n", s, r1, r2, c1, c2);
            out += buf;
        }
    }
    return out;
}

std::string XlrdDump(const std::string& hostPath) {
    std::string command =
        "/usr/bin/python3 '" + std::string(GM_SOURCE_DIR) + "/tests/data/biff/dump_xlrd.py' '" + hostPath + "' 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return "<no python>";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Every cell's value and formula text, to compare a workbook with its copy.
std::string CellsAndFormulas(i32 bookIndex) {
    const Workbook* b = BookAt(bookIndex);
    std::string out;
    char buf[64];
    for (i32 s = 0; s < b->sheets.count; ++s) {
        const SheetGrid* g = SheetGridOf(b->sheets.data[s]);
        if (g == nullptr) continue;
        for (i32 i = 0; i < g->cells.count; ++i) {
            const Cell* c = g->cells.data[i];
            snprintf(buf, sizeof buf, "%d!%d,%d ", s, c->row, c->column);
            out += buf + BiffTest::ValueText(c) + " =" + BiffTest::FormulaOf(bookIndex, c) + "\n";
        }
    }
    return out;
}

class BiffRoundTrip : public BiffTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BiffRoundTrip, SavedFileReadsTheSameInXlrdAndHere) {
    ASSERT_EQ(OpenCorpus(GetParam()).code, FormatDone);
    i32 first = CurrentBook;
    Workbook* again = SaveAndReopen("saved.xls");
    EXPECT_EQ(XlrdDump(HostPath("saved.xls")), ModelDump(BookAt(first)));
    EXPECT_EQ(CellsAndFormulas(CurrentBook), CellsAndFormulas(first));
    EXPECT_EQ(ModelDump(again), ModelDump(BookAt(first)));
}

INSTANTIATE_TEST_SUITE_P(Corpus, BiffRoundTrip,
                         ::testing::Values("xlwt_basic.xls", "xlwt_styles.xls", "xlwt_strings.xls"));

} // namespace
