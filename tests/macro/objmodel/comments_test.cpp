// Cell comments from macros: adding, reading, editing, walking and
// deleting them, and the sheet's Comments collection.
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "tests/macro/objmodel/objmodel_fixture.h"

namespace {

using objtest::MacroCase;

// Drives cell comments through macros and checks them against the comment shapes on the sheet's
// grid. Rows of a table run in order and build on the comments left by earlier ones. The last test
// also watches the shared undo stack and counts calls to a replaced host hook, so it resets both
// before it starts.
class Comments : public objtest::ObjectModelFixture {
  protected:
    SheetGrid* Grid() { return SheetGridOf(SheetAt(0, 0)); }
    std::string NoteAt(i32 row, i32 col) {
        const DrawingObject* obj = FindCommentShape(Grid(), row, col);
        return obj == nullptr ? "<none>" : Narrow(obj->text != nullptr ? obj->text : u"");
    }
};

TEST_F(Comments, AddReadAndEdit) {
    // Text with a start replaces from there on: "World" at 3 turns "Hello" into "HeWorld". With
    // False it inserts, and a start of 100 lies past the end, so "llo" is appended; a start of 0
    // replaces the whole text. The collection follows the order of adding, so C3 comes before A1.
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
    // "21" is 2 from cs, a snapshot taken before the delete, and 1 from a fresh collection. A
    // variable holding a deleted comment fails with 91.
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

namespace {

// At namespace scope because the hook below is a lambda without captures and can reach nothing
// local.
i32 Anchored = 0;

// NoteText edits are undo steps; the runs of the text that stays keep to
// it and the box is measured again.  A text frame's font change is an undo
// step too.
TEST_F(Comments, NoteTextEditsAreUndoStepsThatKeepTheRuns) {
    Anchored = 0;
    ClearUndoStack();
    // Copies the current host and changes one hook, so the others keep working.
    AppHost h = Host;
    h.AnchorBesideCell = [](i32, i32, DrawingObject*, i32, i32) { ++Anchored; };
    InstallAppHost(h);
    Check({u"s = Range(\"B2\").NoteText(\"Hello world\")", "11", 0});
    EXPECT_EQ(UndoStack.count, 1);
    EXPECT_EQ(UndoStack.data[0]->code, i32(UndoCommentAdded));
    Check({u"Range(\"B2\").Comment.Shape.TextFrame.Characters(7, 5).Font.Bold = True", "", 0});
    ASSERT_EQ(UndoStack.count, 2);
    EXPECT_EQ(UndoStack.data[1]->code, i32(UndoObjectFormat));
    EXPECT_EQ(UndoStack.data[1]->snapshot.drawingObjects.count, 1);
    // Taken after the setup edits, so that their calls do not count below.
    const i32 before = Anchored;
    // Inserting "Big " moves "world" from position 7 to 11 and the length from 11 to 15; the bold
    // moves with it.
    const MacroCase cases[] = {
        {u"s = Range(\"B2\").NoteText(\"Big \", 1, 0)", "15", 0},
        {u"s = Range(\"B2\").NoteText(Start:=5, Length:=5)", "Hello", 0},
        {u"With Range(\"B2\").Comment.Shape.TextFrame: s = .Characters(1, 10).Font.Bold & .Characters(11, 5).Font.Bold"
         u": End With",
         "FALSETRUE", 0},
        {u"s = Range(\"B2\").NoteText(\"there\", 11)", "15", 0},
        {u"s = Range(\"B2\").NoteText", "Big Hello there", 0},
    };
    for (const MacroCase& c : cases) Check(c);
    // Two of the five rows write a text; the three that read must neither measure the box nor add
    // an undo step.
    EXPECT_EQ(Anchored, before + 2);
    ASSERT_EQ(UndoStack.count, 4);
    EXPECT_EQ(UndoStack.data[2]->code, i32(UndoCommentText));
    EXPECT_EQ(UndoStack.data[3]->code, i32(UndoCommentText));
    ClearUndoStack();
}

} // namespace
