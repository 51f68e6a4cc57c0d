// Cell comments from macros: adding, reading, editing, walking and
// deleting them, and the sheet's Comments collection.
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/sheetgrid.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

class Comments : public objtest::ObjectModelFixture {
  protected:
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
    std::string NoteAt(i32 row, i32 col) {
        const DrawingObject* obj = FindCommentShape(Grid(), row, col);
        return obj == nullptr ? "<none>" : Narrow(obj->text != nullptr ? obj->text : u"");
    }
};

TEST_F(Comments, AddReadAndEdit) {
    const MacroCase cases[] = {
        {u"Range(\"C3\").AddComment \"Hello\": s = Range(\"C3\").Comment.Text", "Hello", 0},
        {u"Range(\"C3\").AddComment \"again\"", "", 1004},
        {u"Range(\"A1:B1\").AddComment \"x\"", "", 5},
        {u"Range(\"A1\").AddComment \"first\": s = ActiveSheet.Comments.Count", "2", 0},
        {u"s = Range(\"C3\").Comment.Text(\"World\", 3)", "HeWorld", 0},
        {u"s = Range(\"C3\").Comment.Text(\"llo\", 100, False)", "HeWorldllo", 0},
        {u"s = Range(\"C3\").Comment.Text(\"X\", 0)", "X", 0},
        {u"s = Range(\"C3\").Comment.Text", "X", 0},
        {u"s = Range(\"C3\").Comment.Next.Parent.Address", "$A$1", 0},
        {u"s = Range(\"C3\").Comment.Previous Is Nothing", "TRUE", 0},
        {u"s = Range(\"A1\").Comment.Next Is Nothing", "TRUE", 0},
        {u"s = Range(\"B2\").Comment Is Nothing", "TRUE", 0},
        {u"s = ActiveSheet.Comments(1).Parent.Address & ActiveSheet.Comments.Item(2).Parent.Address", "$C$3$A$1", 0},
        {u"s = ActiveSheet.Comments(3).Text", "", 9},
        {u"s = Range(\"C3\").Comment.Visible", "", 5},
        {u"s = TypeName(Range(\"C3\").Comment.Shape) & ActiveSheet.Comments.Parent.Name", "ShapeSheet1", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(NoteAt(2, 2), "X");
    EXPECT_EQ(NoteAt(0, 0), "first");
}

TEST_F(Comments, DeleteAndSnapshots) {
    const MacroCase cases[] = {
        {u"Range(\"A1\").AddComment \"a\": Range(\"B1\").AddComment \"b\": Set cs = ActiveSheet.Comments: "
         u"Range(\"A1\").Comment.Delete: s = cs.Count & ActiveSheet.Comments.Count",
         "21", 0},
        {u"Set c = Range(\"B1\").Comment: c.Delete: s = c.Author", "", 91},
        {u"Range(\"D4\").AddComment \"d\": Range(\"D4:E5\").ClearComments: s = Range(\"D4\").Comment Is Nothing",
         "TRUE", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    EXPECT_EQ(NoteAt(0, 0), "<none>");
    EXPECT_EQ(NoteAt(0, 1), "<none>");
    EXPECT_EQ(NoteAt(3, 3), "<none>");
}

} // namespace
