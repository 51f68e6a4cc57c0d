// The seed inputs of the older-BIFF fuzz harness (tests/fuzz/seeds/
// fuzz_formats_biff_old): streams this program writes, led by the byte that
// picks the harness's reader.  Each seed must open without a fault; with
// GM_WRITE_FUZZ_SEEDS=1 in the environment the test writes them afresh.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/biff/biff8write.h"
#include "foundation/memory.h"
#include "model/chart.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "tests/formats/biff/biff_fixture.h"

namespace {

class FuzzSeeds : public BiffTest {
  protected:
    static std::string SeedPath(const std::string& name) {
        return std::string(GM_SOURCE_DIR) + "/tests/fuzz/seeds/fuzz_formats_biff_old/" + name;
    }
    // A worksheet of values, a formula and a comment; with charts, also a
    // chart sheet and an embedded chart beside a text box.
    void MakeBook(i32 charts) {
        SheetGrid* g = AddSheet(book, u"Data");
        book->activeSheet = 0;
        for (i32 r = 0; r < 3; ++r) {
            CellValue v{};
            SetNumber(&v, 1.5 * (r + 1));
            CellArrayAppendNew(&g->cells, {r, 1}, 0, &v, nullptr, nullptr);
            SetString(&v, r == 0 ? u"North" : r == 1 ? u"South" : u"East");
            CellArrayAppendNew(&g->cells, {r, 0}, 0, &v, nullptr, nullptr);
            ClearValue(&v);
        }
        DrawingObject* note = NewDrawingObject();
        note->objectType = ObjComment;
        note->noteRow = 0, note->noteColumn = 1;
        SetWideString(&note->text, u"Seed note");
        CreateCommentShape(CurrentBook, 0, note);
        if (!charts) return;
        DrawingObject* box = AddObjectAt({ObjTextBox, 3, 0, 5, 2, 0x11, 0, 0});
        SetWideString(&box->text, u"Box");
        DrawingObject* o = AddObjectAt({ObjChart, 3, 4, 8, 12, 0x11, 0, 0});
        o->chart = NewChart();
        o->chart->type = ChartLine;
        o->chart->legendShown = 1;
        AddSeries(o->chart, u"Data!$A$1", u"Data!$B$1:$B$3", u"{\"a\";\"b\";\"c\"}");
        Sheet* s = NewSheet();
        s->type = SheetChart;
        s->zoom = 100;
        SetSheetName(s, u"Chart1");
        Chart* c = NewChart();
        s->content = c;
        SheetArrayAppend(&book->sheets, s);
        c->type = ChartPie;
        SetWideString(&c->titleText, u"Seed");
        AddSeries(c, nullptr, u"Data!$B$1:$B$3", u"Data!$A$1:$A$3")->labelShowsValue = 1;
    }
    static ChartSeries* AddSeries(Chart* c, const char16_t* name, const char16_t* values, const char16_t* categories) {
        ChartSeries* s = NewChartSeries();
        s->lineColour = s->fillColour = ChartAutoColour;
        s->markerType = s->markerForeground = s->markerBackground = -1;
        if (name != nullptr) s->nameFormula = CompileReference(name);
        s->valuesFormula = CompileReference(values);
        if (categories != nullptr) s->categoriesFormula = CompileReference(categories);
        ChartSeriesArrayAppend(&c->series, s);
        return s;
    }
    // The seed: pick byte, then the stream.
    static std::string Seed(u8 pick, const ByteBuf& stream) {
        std::string out(1, char(pick));
        out.append(reinterpret_cast<const char*>(stream.data), size_t(stream.count));
        return out;
    }
};

TEST_F(FuzzSeeds, EachSeedOpensWithoutAFault) {
    struct Made {
        std::string name;
        std::string bytes;
    };
    std::vector<Made> made;
    for (i32 version : {2, 3, 4}) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(u32(7 + 2 * (version - 2)));
        MakeBook(0);
        ByteBuf stream{};
        ASSERT_TRUE(BuildPlainBiffStream(CurrentBook, version, &stream));
        made.push_back({"biff" + std::to_string(version) + ".bin", Seed(u8(version), stream)});
        ByteBufClear(&stream, 1);
    }
    for (i32 version : {5, 7}) {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        book = NewBook(version == 5 ? 13 : 15);
        MakeBook(1);
        ByteBuf stream{};
        ASSERT_TRUE(BuildBiffStream(CurrentBook, version, version == 5 ? 13 : 15, &stream));
        made.push_back({"biff" + std::to_string(version) + "_charts.bin", Seed(5, stream)});
        ByteBufClear(&stream, 1);
    }
    if (const char* write = std::getenv("GM_WRITE_FUZZ_SEEDS"); write != nullptr && write[0] == '1')
        for (const Made& m : made) std::ofstream(SeedPath(m.name), std::ios::binary) << m.bytes;
    for (const Made& m : made) {
        std::ifstream in(SeedPath(m.name), std::ios::binary);
        const std::string seed((std::istreambuf_iterator<char>(in)), {});
        ASSERT_GT(seed.size(), 1u) << m.name;
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
        const u8 pick = u8(seed[0]);
        book = NewBook(pick == 5 ? 13 : u32(7 + 2 * (pick - 2)));
        const u8* data = reinterpret_cast<const u8*>(seed.data()) + 1;
        const u32 size = u32(seed.size() - 1);
        i32 message = 0;
        if (pick == 5)
            EXPECT_GE(ReadBiff5StreamBytes(data, size, &message), 1) << m.name;
        else
            EXPECT_EQ(ReadPlainBiffBytes(data, size, pick, u"\\seed.xls"), 1) << m.name;
        // Every seed holds the comment.
        const SheetGrid* g = Grid(BookAt(CurrentBook), 0);
        i32 notes = 0;
        for (i32 i = 0; i < g->drawingObjects.count; ++i) notes += g->drawingObjects.data[i]->objectType == ObjComment;
        EXPECT_EQ(notes, 1) << m.name;
    }
}

} // namespace
