// Drawing objects of a workbook whose normal font is not the program's own
// stand where the file put them, whatever their placement, and stay there
// through any number of saves and opens in each type that holds them: the
// column widths in characters become pixels by the digit width of the
// file's font before any object is placed on them.
//
// The workbook is tests/data/ooxml/fixed_shapes.xlsx (written by
// make_fixed_shapes.py with python3-xlsxwriter, normal font Arial 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "model/workbook.h"
#include "model/workbookopen.h"
#include "platform/msgbox.h"
#include "platform/testhooks.h"
#include "shell/closeflow.h"
#include "shell/openflow.h"
#include "shell/saveflow.h"
#include "tests/package/run_command.h"

#include "program_fixture.h"

namespace {

// Every object of the first sheet: its kind, placement and both corners,
// in drawing order; or, for a type that holds neither the placement nor the
// order, the kinds and corners sorted.
std::string AnchorsOf(const Workbook* b, bool placementAndOrder = true) {
    const SheetGrid* g = b != nullptr && b->sheets.count > 0 ? SheetGridOf(b->sheets.data[0]) : nullptr;
    std::vector<std::string> lines;
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        std::string line = std::to_string(o->objectType);
        if (placementAndOrder) line += "/" + std::to_string(o->placement);
        for (const AnchorCorner& c : o->anchor)
            line += " " + std::to_string(c.column.index) + ":" + std::to_string(c.column.fraction) + "," +
                    std::to_string(c.row.index) + ":" + std::to_string(c.row.fraction);
        lines.push_back(line + "\n");
    }
    if (!placementAndOrder) std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines) out += l;
    return out;
}

// The anchors as another program reads them: the from corner of every
// anchor and the to corner of two-cell anchors, cells and offsets in
// pixels (EMU / 9525, rounded).
const char kPeerAnchors[] =
    "import openpyxl,sys\n"
    "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
    "objs=list(ws._images)+list(ws._charts)\n"
    "def c(m):\n"
    "    return '%d:%d,%d:%d'%(m.col,round(m.colOff/9525),m.row,round(m.rowOff/9525))\n"
    "out=[]\n"
    "for o in objs:\n"
    "    a=o.anchor\n"
    "    t=c(a._from)\n"
    "    if hasattr(a,'to') and a.to is not None: t+=' '+c(a.to)\n"
    "    out.append(t)\n"
    "print('\\n'.join(sorted(out)))\n";

struct FixedShapes : ProgramWithFiles {
    void Copy(const std::string& rel) {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/fixed_shapes.xlsx", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty());
        std::ofstream out(regDir + "/" + rel, std::ios::binary);
        out << bytes;
        std::ofstream peer(regDir + "/peer.py");
        peer << kPeerAnchors;
    }
    i32 OpenFile(const std::u16string& path) {
        // Whatever the open says needs only OK.
        for (i32 k = 0; k < 2; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        const i32 ok = OpenWorkbookFile(path.c_str(), 0, 1, 1, 0, nullptr);
        TestClearAnswers();
        return ok;
    }
    std::string Peer(const std::string& rel) {
        std::string out;
        RunCommand("/usr/bin/python3 '" + regDir + "/peer.py' '" + regDir + "/" + rel + "' 2>&1", &out);
        return out;
    }
};

TEST_F(FixedShapes, AnchorsStayThroughThreeSavesOfEveryType) {
    ASSERT_NO_FATAL_FAILURE(Copy("shapes.xlsx"));
    ASSERT_TRUE(OpenFile(u"\\shapes.xlsx"));
    const std::string original = AnchorsOf(ActiveBook());
    const std::string sortedOriginal = AnchorsOf(ActiveBook(), false);
    // Text boxes, pictures and charts in each placement.
    ASSERT_NE(original.find("6/3"), std::string::npos) << original;
    ASSERT_NE(original.find("8/3"), std::string::npos) << original;
    ASSERT_NE(original.find("5/3"), std::string::npos) << original;
    const std::string peerOriginal = Peer("shapes.xlsx");
    ASSERT_EQ(CloseWorkbook(CurrentBook, CloseDiscard), CloseDone);
    struct Type {
        u32 type;
        const char* file;
    };
    const Type types[] = {{19, "round.xlsx"}, {21, "round.xlsm"}, {25, "round.xlsb"}, {17, "round.xls"},
                          {23, "round.ods"}};
    for (const Type& t : types) {
        SCOPED_TRACE(t.file);
        ASSERT_TRUE(OpenFile(u"\\shapes.xlsx"));
        const std::u16string path = u"\\" + std::u16string(t.file, t.file + strlen(t.file));
        for (i32 round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
            ASSERT_EQ(SaveWorkbookChecked(CurrentBook, path.c_str(), t.type, 0, 1, 0), 1);
            TestClearAnswers();
            ASSERT_EQ(CloseWorkbook(CurrentBook, CloseDiscard), CloseDone);
            ASSERT_TRUE(OpenFile(path));
            // An OpenDocument file keeps where the objects stand, not how
            // they follow the cells nor their order.
            const bool whole = t.type != 23;
            EXPECT_EQ(AnchorsOf(ActiveBook(), whole), whole ? original : sortedOriginal);
            if (t.type == 19 || t.type == 21) {
                EXPECT_EQ(Peer(t.file), peerOriginal);
            }
        }
        ASSERT_EQ(CloseWorkbook(CurrentBook, CloseDiscard), CloseDone);
    }
}

} // namespace
