// The drawing objects of a sheet come back from every file type that holds
// them in their drawing order, with the way each follows its cells and the
// case of a button's macro name.  The first file is written by another
// program (python3-xlsxwriter): pictures, text boxes, comments, a button
// and a chart; a second button runs a module's procedure in mixed case.
#include "tests/shell/files_fixture.h"

#include "formula/formulatext.h"
#include "model/drawingobject.h"
#include "tests/formats/ooxml/mixed_case_button.h"

namespace {

// Each drawing object of the first sheet in order, but those of the kind
// skip: its kind, its placement (comments follow their cells their own
// way) and the text of its macro.
std::string Objects(const Workbook* b, i32 bookIndex, i32 skip = -1) {
    const SheetGrid* g = SheetGridOf(b->sheets.data[0]);
    std::string out;
    for (i32 i = 0; g != nullptr && i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == skip) continue;
        out += std::to_string(o->objectType);
        if (o->objectType != ObjComment) out += " place " + std::to_string(o->placement);
        if (o->formulas[0].tokenBytes != 0)
            out += " " + Utf16ToUtf8(FormulaToText(&o->formulas[0], {.book = bookIndex,
                                                                    .flags = FormulaTextA1 | FormulaTextNoEquals}));
        out += "\n";
    }
    return out;
}

class DrawingOrderFiles : public FilesTest {
  protected:
    void Close() {
        WorkbookArrayFree(&OpenWorkbooks, 1);
        CurrentBook = -1;
    }
    // The corpus file with the second button and the placements set: the
    // objects but the comments take, in turn, each of the three ways.
    void OpenSource() {
        std::ifstream in(std::string(GM_SOURCE_DIR) + "/tests/data/ooxml/drawings_xlsxwriter.xlsx", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(bytes.empty());
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_TRUE(Open("source.xlsx", bytes));
        TestClearAnswers();
        SheetGrid* g = Grid();
        AddMixedCaseButton(CurrentBook, 0, g);
        const i32 ways[] = {PlaceMoveAndSize, PlaceMoveOnly, PlaceFixed};
        i32 k = 0;
        for (i32 i = 0; i < g->drawingObjects.count; ++i)
            if (g->drawingObjects.data[i]->objectType != ObjComment) g->drawingObjects.data[i]->placement = ways[k++ % 3];
    }
};

TEST_F(DrawingOrderFiles, OrderPlacementAndMacroNamesComeBack) {
    OpenSource();
    ASSERT_NE(Objects(ActiveBook(), CurrentBook).find(" Module1.SayHello_Mixed\n"), std::string::npos);
    // What a type cannot hold goes, and the question before the save
    // named it: BIFF8 has no form for one of the pictures, OpenDocument
    // none for buttons.
    const struct {
        u32 type;
        const char* file;
        i32 dropped; // an object kind that goes, or -1
        const char* named;
    } kSaves[] = {{19, "back.xlsx", -1, ""},
                  {21, "back.xlsm", -1, ""},
                  {25, "back.xlsb", -1, ""},
                  {17, "back.xls", ObjPicture, "drawing objects and pictures"},
                  {15, "back7.xls", -1, ""},
                  {13, "back5.xls", -1, ""},
                  {23, "back.ods", ObjButton, "buttons, option buttons"}};
    for (const auto& t : kSaves) {
        SCOPED_TRACE(t.file);
        // The kind that goes is left out of the comparison: the others keep
        // their places among each other.
        const std::string want = Objects(ActiveBook(), CurrentBook, t.dropped);
        TestClearLog();
        for (i32 k = 0; k < 4; ++k) TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_EQ(SaveWorkbookChecked(CurrentBook, Device(t.file).c_str(), t.type, 0, 0, 0), 1) << Messages();
        TestClearAnswers();
        const std::string asked = Messages();
        if (t.dropped >= 0) {
            EXPECT_NE(asked.find(t.named), std::string::npos) << asked;
        }
        Close();
        TestPushAnswer(kModalMessageBox, IDNO);
        TestPushAnswer(kModalMessageBox, IDOK);
        ASSERT_TRUE(OpenWorkbookFile(Device(t.file).c_str(), 0, 1, 1, 0, nullptr)) << Messages();
        TestClearAnswers();
        EXPECT_EQ(Objects(ActiveBook(), CurrentBook, t.dropped), want) << asked;
        Close();
        OpenSource();
    }
    Close();
}

} // namespace
