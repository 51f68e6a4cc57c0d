// Macro commands on the drawing objects of the active sheet: the object
// identifiers, CREATE.OBJECT, the visibility, enabling, stacking and
// copying of objects, FORMAT.MOVE, TEXT.BOX, NOTE, the property and
// control commands, the polygon commands and GET.OBJECT.
#include "foundation/richtext.h"
#include "model/undo.h"
#include "tests/macro/xlmobj_fixture.h"

namespace {

using XlmObjects_ = XlmObjectBook;

// Both kinds of identifier lead to an index into drawingObjects, not to the object's id: the
// rectangle has id 1 and index 0, and -1 means that no object was named.
TEST_F(XlmObjects_, IdentifiersNameAnObjectByNumberOrTypeAndNumber) {
    AddObject(ObjRectangle); // id 1
    AddObject(ObjOval);      // id 2
    struct Case {
        const char16_t* text;
        double number;
        i32 index;
    };
    // The number in a name is the object's id, not its rank among objects of its type, so "Oval 1"
    // fails although the sheet has one oval, and "Oval 2" gives index 1. Case and extra blanks
    // don't matter, but the blank between type and number does. The type has to fit the object
    // too, and 1.5 is not rounded to an id.
    const Case cases[] = {
        {u"rectangle  1 ", 0, 0}, {u"Oval 1", 0, -1},     {nullptr, 2, 1},         {u"2x", 0, -1},     {u"  2 ", 0, 1},
        {u"Oval 2", 0, 1},        {u"Rectangle1", 0, -1}, {u"Check Box 2", 0, -1}, {nullptr, 1.5, -1}, {u"", 0, -1},
    };
    for (const Case& c : cases) {
        CellValue v = {};
        if (c.text != nullptr)
            SetString(&v, c.text);
        else
            SetNumber(&v, c.number);
        EXPECT_EQ(ParseObjectIdentifier(&v, &Grid(kWork)->drawingObjects), c.index)
            << (c.text != nullptr ? std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text))
                                  : std::to_string(c.number));
        ClearValue(&v);
    }
    // A boolean is not read as a number. If it were, TRUE would count as 1 and name the rectangle.
    CellValue b = {};
    SetBoolean(&b, 1);
    EXPECT_EQ(ParseObjectIdentifier(&b, &Grid(kWork)->drawingObjects), -1);
}

TEST_F(XlmObjects_, HideAndEnableFindTheirObjectAndRefuseComments) {
    AddObject(ObjRectangle);
    AddObject(ObjOval);
    ASSERT_GE(AddCommentToCell(0, kWork, 3, 3, u"note"), 0); // id 3
    // The comment has id 3, yet ENABLE.OBJECT(3) gives #VALUE!, as an unknown name does. The last
    // step fails because nothing is selected and no identifier is given.
    EXPECT_EQ(Steps({u"=HIDE.OBJECT(\"rectangle  1 \")", u"=HIDE.OBJECT(\"Oval 1\")", u"=HIDE.OBJECT(2)",
                     u"=HIDE.OBJECT(\"2x\")", u"=HIDE.OBJECT(\" 2 \",FALSE)", u"=ENABLE.OBJECT(3)",
                     u"=ENABLE.OBJECT(1,FALSE)", u"=ENABLE.OBJECT(\"Oval 2\")", u"=HIDE.OBJECT()"}),
              u"TRUE|#VALUE!|TRUE|#VALUE!|TRUE|#VALUE!|TRUE|TRUE|#VALUE!");
    EXPECT_TRUE(IsDrawingObjectHidden(Obj(0)));
    // The oval was hidden by number in the third step and shown again by the fifth, whose second
    // argument is FALSE.
    EXPECT_FALSE(IsDrawingObjectHidden(Obj(1)));
    EXPECT_FALSE(IsObjectEnabled(Obj(0)));
    EXPECT_TRUE(IsObjectEnabled(Obj(1)));

    // Without an identifier the selected object is hidden and deselected.
    Select(1);
    EXPECT_EQ(Steps({u"=HIDE.OBJECT()"}), u"TRUE");
    EXPECT_TRUE(IsDrawingObjectHidden(Obj(1)));
    EXPECT_EQ(Grid(kWork)->selectedObject, -1);
    // Hiding dropped the selection, so the object must be selected again before a command without
    // identifier can reach it. The leading comma leaves the identifier out and FALSE shows the
    // object.
    Select(1);
    EXPECT_EQ(Steps({u"=HIDE.OBJECT(,FALSE)"}), u"TRUE");
    EXPECT_FALSE(IsDrawingObjectHidden(Obj(1)));
}

// SELECT with an identifier selects that object, an embedded chart too, so
// that the commands on the selection reach it; an identifier that names
// nothing drops the object selection.
TEST_F(XlmObjects_, SelectTakesAnObjectByItsIdentifier) {
    AddObject(ObjRectangle);                                  // id 1
    AddObject(ObjChart);                                      // id 2
    ASSERT_GE(AddCommentToCell(0, kWork, 3, 3, u"note"), 0); // id 3
    // Adding the objects may have left entries in the log, so it is emptied to compare just what
    // the SELECT steps cause.
    ObjLog.calls.clear();
    // An identifier that is well formed but unused, "9", still gives TRUE and logs select-1. A
    // comment's id and a boolean give #VALUE! and log nothing, so five steps leave three entries.
    EXPECT_EQ(Steps({u"=SELECT(\"Rectangle 1\")", u"=SELECT(2)", u"=SELECT(\"9\")", u"=SELECT(3)",
                     u"=SELECT(TRUE)"}),
              u"TRUE|TRUE|TRUE|#VALUE!|#VALUE!");
    EXPECT_EQ(ObjLog.calls, "select0;select1;select-1;");
    EXPECT_EQ(Grid(kWork)->selectedObject, -1);
    EXPECT_EQ(Steps({u"=SELECT(\"Chart 2\")"}), u"TRUE");
    EXPECT_EQ(Grid(kWork)->selectedObject, 1);
}

TEST_F(XlmObjects_, CreateObjectAnchorsTheNewObjectAndGivesItsName) {
    // The refused calls differ in their result: an unsupported type, a polygon of a single point
    // {1,2} and a picture without a bitmap give FALSE, while a first corner that is no reference
    // gives #REF!. Refused calls use up no id, which is why the names run on as 1, 2 and 3.
    EXPECT_EQ(Steps({u"=CREATE.OBJECT(2,Sheet1!A1,0,0,Sheet1!C3)", u"=CREATE.OBJECT(5,Sheet1!A1,0,0,Sheet1!C3)",
                     u"=CREATE.OBJECT(9,Sheet1!A1,,,Sheet1!B2,,,{1,2})",
                     u"=CREATE.OBJECT(6,Sheet1!B2,24,0,Sheet1!D4,0,0,\"Hi\")",
                     u"=CREATE.OBJECT(10,Sheet1!A1,,,Sheet1!B2,,,{0,0;10,20;30,5})",
                     u"=CREATE.OBJECT(8,Sheet1!A1,,,Sheet1!B2)", u"=CREATE.OBJECT(2,5,0,0,Sheet1!C3)",
                     u"=CREATE.OBJECT(21,Sheet1!A1,0,0,Sheet1!C3)"}),
              u"\"Rectangle 1\"|FALSE|FALSE|\"Text Box 2\"|\"Polygon 3\"|FALSE|#REF!|FALSE");
    ASSERT_EQ(Grid(kWork)->drawingObjects.count, 3);
    const DrawingObject* r = Obj(0);
    EXPECT_EQ(r->anchor[0].column.index, 0);
    EXPECT_EQ(r->anchor[1].column.index, 2);
    EXPECT_EQ(r->anchor[1].row.index, 2);
    const DrawingObject* t = Obj(1);
    EXPECT_EQ(std::u16string(t->text), u"Hi");
    // 24 points of a 64-pixel column at 96 dots per inch: half of it.
    EXPECT_EQ(t->anchor[0].column.fraction, 512);
    const DrawingObject* p = Obj(2);
    EXPECT_EQ(p->objectType, ObjPolygon);
    const u8* v = GetShapePropBlock(p, PropVertices);
    ASSERT_NE(v, nullptr);
    // The block starts with a header of 6 bytes, with the vertex count first and 0xFFF0 at offset
    // 4. Then come 4 bytes per vertex, x before y and low byte first, so the third x is at 6 + 2 *
    // 4 = 14.
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[4] | (v[5] << 8), 0xFFF0);
    EXPECT_EQ(v[6 + 2 * 4], 30); // third vertex x
    // path starts at 1 so that the 0 expected below must come from the stored property and not
    // from the initial value.
    u32 path = 1, right = 0, bottom = 0;
    EXPECT_TRUE(GetShapeProp(p, PropShapePath, &path));
    EXPECT_EQ(path, 0u); // open
    // The coordinate space reaches to the largest x and y of the points (0,0), (10,20) and (30,5),
    // which gives 30 and 20 from two different vertices.
    GetShapeProp(p, PropGeoRight, &right);
    GetShapeProp(p, PropGeoBottom, &bottom);
    EXPECT_EQ(right, 30u);
    EXPECT_EQ(bottom, 20u);
    EXPECT_EQ(Grid(kWork)->selectedObject, 2);
    EXPECT_TRUE(OpenWorkbooks.data[0]->dirty);

    // A picture needs a bitmap on the clipboard and shows it.
    ObjLog.bitmap = 1;
    // The same call gave FALSE above. That failure took no id either, so the picture becomes
    // number 4.
    EXPECT_EQ(Steps({u"=CREATE.OBJECT(8,Sheet1!A1,,,Sheet1!B2)"}), u"\"Picture 4\"");
    EXPECT_EQ(GetPictureIndex(Obj(3)), 3);
}

TEST_F(XlmObjects_, StackingAndDuplicates) {
    AddObject(ObjRectangle);
    AddObject(ObjOval);
    AddObject(ObjLine);
    // With nothing selected the commands don't agree: BRING.TO.FRONT gives FALSE, the other two
    // #VALUE!.
    EXPECT_EQ(Steps({u"=BRING.TO.FRONT()", u"=SEND.TO.BACK()", u"=DUPLICATE()"}), u"FALSE|#VALUE!|#VALUE!");
    Select(0);
    EXPECT_EQ(Steps({u"=BRING.TO.FRONT()"}), u"TRUE");
    // The array order is the stacking order, with the front object last. The move shifts indexes,
    // so selectedObject has to follow the rectangle from 0 to 2 and back, or the next command
    // would act on another object.
    EXPECT_EQ(Obj(2)->objectType, ObjRectangle);
    EXPECT_EQ(Grid(kWork)->selectedObject, 2);
    EXPECT_EQ(Steps({u"=SEND.TO.BACK()"}), u"TRUE");
    EXPECT_EQ(Obj(0)->objectType, ObjRectangle);
    EXPECT_EQ(Grid(kWork)->selectedObject, 0);
    // An anchor corner is a column and a row, each with index and fraction. The odd fractions make
    // a copied anchor recognizable: both copies must show row fraction 40.
    Obj(0)->anchor[0] = {{1, 10}, {2, 20}};
    Obj(0)->anchor[1] = {{3, 30}, {4, 40}};
    EXPECT_EQ(Steps({u"=DUPLICATE()", u"=DUPLICATE()"}), u"TRUE|TRUE");
    ASSERT_EQ(Grid(kWork)->drawingObjects.count, 5);
    EXPECT_EQ(Obj(3)->objectId, 4);
    EXPECT_EQ(Obj(4)->objectId, 5);
    for (i32 i : {3, 4}) {
        EXPECT_EQ(Obj(i)->objectType, ObjRectangle);
        EXPECT_EQ(Obj(i)->anchor[1].row.fraction, 40);
        // A copy takes type and anchor from its source but needs a shapeId of its own, just as it
        // gets a new objectId.
        EXPECT_NE(Obj(i)->shapeId, Obj(0)->shapeId);
    }
    EXPECT_EQ(Grid(kWork)->selectedObject, 4);
}

TEST_F(XlmObjects_, FormatMoveKeepsTheSizeAndRoutesConnectors) {
    Select(AddObject(ObjRectangle, {0, 0, 101, 41}));
    // The offsets are in points from the upper left corner of the given cell. The second step
    // fails because 5 is no reference, and it must leave the object where the first step put it.
    EXPECT_EQ(Steps({u"=FORMAT.MOVE(24,0,Sheet1!B2)", u"=FORMAT.MOVE(0,0,5)"}), u"TRUE|#REF!");
    const DrawingObject* o = Obj(0);
    EXPECT_EQ(o->anchor[0].column.index, 1);
    EXPECT_EQ(o->anchor[0].column.fraction, 512);
    EXPECT_EQ(o->anchor[0].row.index, 1);
    // Column B starts at pixel 64 and 24 points add 32 pixels, so the left edge is at 96. The
    // right edge moves along, which keeps the width at 100.
    EXPECT_EQ(o->rect.left, 96);
    EXPECT_EQ(o->rect.right - o->rect.left, 100);
    EXPECT_NE(ObjLog.calls.find("route0;"), std::string::npos);
    Select(-1);
    EXPECT_EQ(Steps({u"=FORMAT.MOVE(1,1)"}), u"#VALUE!");
}

// TEXT.BOX takes the new text, an object, a start counted from 1 and a number of characters to
// replace. Its result is the length of the whole text afterwards, not of the inserted part.
TEST_F(XlmObjects_, TextBoxSplicesTheText) {
    struct Case {
        const char16_t* formula;
        const char16_t* result;
        const char16_t* text;
    };
    // Without start and count the whole text is replaced. A start past the end, 6 or 99, appends
    // to "Hello", and a count of 0 inserts before the start, so 3 gives "Hexllo". Empty text
    // deletes. A start of 0, a negative count or an unknown object gives #VALUE! and leaves the
    // text alone.
    const Case cases[] = {
        {u"=TEXT.BOX(\"abc\")", u"3", u"abc"},
        {u"=TEXT.BOX(\"!\",,6)", u"6", u"Hello!"},
        {u"=TEXT.BOX(\"!\",,99)", u"6", u"Hello!"},
        {u"=TEXT.BOX(\"\",,1,1)", u"4", u"ello"},
        {u"=TEXT.BOX(\"J\",\"Text Box 1\",1,1)", u"5", u"Jello"},
        {u"=TEXT.BOX(\"x\",,3,0)", u"6", u"Hexllo"},
        {u"=TEXT.BOX(\"x\",,0)", u"#VALUE!", u"Hello"},
        {u"=TEXT.BOX(\"x\",,1,-1)", u"#VALUE!", u"Hello"},
        {u"=TEXT.BOX(\"x\",7)", u"#VALUE!", u"Hello"},
    };
    const i32 box = AddObject(ObjTextBox);
    Select(box);
    for (const Case& c : cases) {
        // The text is set back for each case, so that no case builds on the result of the one
        // before.
        FreeBlock(&Obj(box)->text);
        SetWideString(&Obj(box)->text, u"Hello");
        EXPECT_EQ(Steps({c.formula}), c.result)
            << std::string(c.formula, c.formula + std::char_traits<char16_t>::length(c.formula));
        EXPECT_EQ(std::u16string(Obj(box)->text), c.text);
    }
    // A line carries no text.
    Select(AddObject(ObjLine));
    EXPECT_EQ(Steps({u"=TEXT.BOX(\"x\")"}), u"#VALUE!");
}

TEST_F(XlmObjects_, NoteEditsTheCommentOfACellWithUndo) {
    // B2 is made the active cell for the NOTE() without arguments further down; the other steps
    // name their cell.
    Grid(kWork)->activeCell = {1, 1};
    // The first step creates the comment and gives its length, 5. A start of 9 lies past the end
    // and appends, which gives 6. The two failing steps must not change the text.
    EXPECT_EQ(Steps({u"=NOTE(\"Check\",Sheet1!B2)", u"=NOTE(\"!\",Sheet1!B2,9)", u"=NOTE(\"x\",Sheet1!B2,0)",
                     u"=NOTE(\"x\",5)"}),
              u"5|6|#VALUE!|#REF!");
    const DrawingObject* c = FindCommentShape(Grid(kWork), 1, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::u16string(c->text), u"Check!");
    // Checked with ASSERT because the next lines index the stack. The older record is for the new
    // comment, the later one for the edit of its text.
    ASSERT_GE(UndoStack.count, 2);
    EXPECT_EQ(UndoStack.data[0]->code, UndoCommentAdded);
    EXPECT_EQ(UndoStack.data[1]->code, UndoCommentText);
    // Without arguments: the active cell's comment replaced by nothing.
    EXPECT_EQ(Steps({u"=NOTE()"}), u"0");
    // Empty text removes the comment itself; no empty comment stays behind.
    EXPECT_EQ(FindCommentShape(Grid(kWork), 1, 1), nullptr);
}

TEST_F(XlmObjects_, ObjectPropertiesAndNames) {
    const i32 box = AddObject(ObjCheckBox);
    const i32 rect = AddObject(ObjRectangle);
    Select(box);
    // A check box refuses placement 1 with FALSE and takes 2, whereas the rectangle below accepts
    // 1.
    EXPECT_EQ(Steps({u"=OBJECT.PROPERTIES(1)", u"=OBJECT.PROPERTIES(2)"}), u"FALSE|TRUE");
    EXPECT_EQ(Obj(box)->placement, PlaceMoveOnly);
    Select(rect);
    // An error value as argument comes back as the result. Renaming to empty text takes the given
    // name away, after which GET.OBJECT(51) builds the name from type and id again, "Rectangle 2".
    // Leaving the argument out is an error instead.
    EXPECT_EQ(Steps({u"=OBJECT.PROPERTIES(1,FALSE)", u"=OBJECT.PROPERTIES(4)", u"=OBJECT.PROPERTIES(#N/A)",
                     u"=RENAME.OBJECT(\"Frame\")", u"=GET.OBJECT(51)", u"=RENAME.OBJECT(\"\")", u"=GET.OBJECT(51)",
                     u"=RENAME.OBJECT()"}),
              u"TRUE|FALSE|#N/A|TRUE|\"Frame\"|TRUE|\"Rectangle 2\"|#VALUE!");
    EXPECT_EQ(Obj(rect)->placement, PlaceMoveAndSize);
    EXPECT_FALSE(IsObjectPrintable(Obj(rect)));
    Select(-1);
    EXPECT_EQ(Steps({u"=OBJECT.PROPERTIES(2)"}), u"#VALUE!");
}

TEST_F(XlmObjects_, ControlSettingsAreBoundedAndWrittenToTheLink) {
    const i32 bar = AddObject(ObjScrollBar);
    Obj(bar)->maxValue = 100;
    Obj(bar)->value = 5;
    Select(bar);
    // The value 50 is brought down to the new maximum of 10.
    EXPECT_EQ(Steps({u"=SCROLLBAR.PROPERTIES(50,0,10)"}), u"TRUE");
    EXPECT_EQ(Obj(bar)->value, 10);
    // Here the minimum of 20 lies above the maximum of 10 and is lowered to it. A link argument
    // that is a number gives TRUE as well but stores no link.
    EXPECT_EQ(Steps({u"=SCROLLBAR.PROPERTIES(,20,10)", u"=SCROLLBAR.PROPERTIES(,,,,,5)"}), u"TRUE|TRUE");
    EXPECT_EQ(Obj(bar)->minValue, 10);
    EXPECT_EQ(Obj(bar)->formulas[1].tokenBytes, 0);
    EXPECT_EQ(Steps({u"=SCROLLBAR.PROPERTIES(,,100,2,8,\"Sheet1!$C$1\",FALSE)"}), u"TRUE");
    EXPECT_GT(Obj(bar)->formulas[1].tokenBytes, 0);
    EXPECT_EQ(Obj(bar)->increment, 2);
    EXPECT_EQ(Obj(bar)->pageChange, 8);
    EXPECT_EQ(Obj(bar)->noThreeD, 1);
    // Unlike SCROLLBAR.PROPERTIES, SET.CONTROL.VALUE does not clamp: 101 is above the maximum of
    // 100, gives TRUE and leaves the value at 11. LABEL.PROPERTIES refuses a scroll bar with
    // FALSE.
    EXPECT_EQ(Steps({u"=SET.CONTROL.VALUE(11)", u"=SET.CONTROL.VALUE(101)", u"=LABEL.PROPERTIES(,,TRUE)"}),
              u"TRUE|TRUE|FALSE");
    EXPECT_EQ(Obj(bar)->value, 11);

    const i32 check = AddObject(ObjCheckBox);
    Select(check);
    ObjLog.calls.clear();
    // Three steps give TRUE but the log below holds two pairs of paint and link, so TRUE alone
    // doesn't prove that a value was taken. The text "no such" gives no reference: the check box
    // gets its value and its link stays empty.
    EXPECT_EQ(Steps({u"=SET.CONTROL.VALUE(3)", u"=SET.CONTROL.VALUE(2)", u"=CHECKBOX.PROPERTIES(1,\"no such\")",
                     u"=CHECKBOX.PROPERTIES(#DIV/0!)"}),
              u"TRUE|TRUE|TRUE|#DIV/0!");
    EXPECT_EQ(Obj(check)->value, 1);
    EXPECT_EQ(Obj(check)->formulas[1].tokenBytes, 0);
    EXPECT_EQ(ObjLog.calls, "paint1;link1;paint1;link1;");

    const i32 drop = AddObject(ObjDropDown);
    Select(drop);
    // A line count of 0 is ignored in spite of the TRUE, so dropLines stays 8. For a drop-down,
    // SET.CONTROL.VALUE sets the selected item, kept in selection.
    EXPECT_EQ(Steps({u"=LISTBOX.PROPERTIES(\"Sheet1!A1:A4\",\"Sheet1!B1\",8)", u"=LISTBOX.PROPERTIES(,,0)",
                     u"=SET.CONTROL.VALUE(3)"}),
              u"TRUE|TRUE|TRUE");
    // Slot 2 of formulas holds the range that fills the list and slot 1 the linked cell; slot 0
    // takes the assigned macro, as the ASSIGN.TO.OBJECT test shows.
    EXPECT_GT(Obj(drop)->formulas[2].tokenBytes, 0);
    EXPECT_GT(Obj(drop)->formulas[1].tokenBytes, 0);
    EXPECT_EQ(Obj(drop)->dropLines, 8);
    EXPECT_EQ(Obj(drop)->selection, 3);
}

// Builds a vertex block from x, y pairs in the layout that CREATE.OBJECT is checked for:
// {0,0,100,0,100,100} makes 3 vertices in 6 + 4 * 3 = 18 bytes. The list must hold whole pairs,
// and the count must fit the one byte written for it.
u8* Vertices(std::initializer_list<i32> xy) {
    const i32 n = i32(xy.size() / 2);
    u8* b = nullptr;
    AllocZeroed(&b, u32(6 + 4 * n));
    b[0] = b[2] = u8(n);
    b[4] = 0xF0;
    b[5] = 0xFF;
    i32 i = 0;
    for (i32 v : xy) {
        b[6 + 2 * i] = u8(v);
        b[7 + 2 * i] = u8(v >> 8);
        ++i;
    }
    return b;
}

// Reads one coordinate, 0 for x and 1 for y. k counts from 0, whereas FORMAT.SHAPE counts vertices
// from 1. The two bytes are joined and cast to i16, so negative coordinates come back with their
// sign. The object must have a vertex block that contains vertex k.
i32 VertexAt(const DrawingObject* o, i32 k, i32 coordinate) {
    const u8* b = GetShapePropBlock(o, PropVertices);
    return i16(b[6 + 4 * k + 2 * coordinate] | (b[7 + 4 * k + 2 * coordinate] << 8));
}

TEST_F(XlmObjects_, PolygonVerticesAreAddedMovedAndDeleted) {
    const i32 p = AddObject(ObjPolygon, {0, 0, 100, 100});
    SetShapePropBlock(Obj(p), PropVertices, Vertices({0, 0, 100, 0, 100, 100}));
    SetShapeProp(Obj(p), PropGeoRight, 100);
    SetShapeProp(Obj(p), PropGeoBottom, 100);
    Select(p);
    // FALSE without a position deletes. The first step removes (100, 0). The second is refused
    // because two vertices are left, and the third because there is no vertex 3.
    EXPECT_EQ(Steps({u"=FORMAT.SHAPE(2,FALSE)", u"=FORMAT.SHAPE(2,FALSE)", u"=FORMAT.SHAPE(3,FALSE)"}),
              u"TRUE|FALSE|FALSE");
    EXPECT_EQ(VertexAt(Obj(p), 1, 0), 100);
    EXPECT_EQ(VertexAt(Obj(p), 1, 1), 100);
    // The matrix must have two columns. The new points follow (0,0) and (100,100), and the 140
    // widens the coordinate space from 100 to 140 units.
    EXPECT_EQ(Steps({u"=EXTEND.POLYGON({20,30;140,50})", u"=EXTEND.POLYGON({1,2,3})"}), u"TRUE|FALSE");
    EXPECT_EQ(GetShapePropBlock(Obj(p), PropVertices)[0], 4);
    EXPECT_EQ(VertexAt(Obj(p), 3, 0), 140);
    u32 right = 0;
    GetShapeProp(Obj(p), PropGeoRight, &right);
    EXPECT_EQ(right, 140u);
    // Column B starts 64 pixels right of the polygon's box of 100 units.
    EXPECT_EQ(Steps({u"=FORMAT.SHAPE(1,TRUE,Sheet1!B1)", u"=FORMAT.SHAPE(3,FALSE,,0,0)"}), u"TRUE|TRUE");
    EXPECT_EQ(GetShapePropBlock(Obj(p), PropVertices)[0], 5);
    EXPECT_EQ(VertexAt(Obj(p), 0, 0), 90); // 64 pixels of 100 in a space 140 wide
    EXPECT_EQ(VertexAt(Obj(p), 1, 0), 0);
    EXPECT_EQ(VertexAt(Obj(p), 2, 0), 0); // (100, 100) moved to the box's corner
    EXPECT_EQ(VertexAt(Obj(p), 2, 1), 0);
    Select(AddObject(ObjRectangle));
    EXPECT_EQ(Steps({u"=FORMAT.SHAPE(1,TRUE)", u"=EXTEND.POLYGON({1,2})"}), u"FALSE|FALSE");
}

TEST_F(XlmObjects_, FormatTextStoresAlignmentWords) {
    const i32 box = AddObject(ObjTextBox);
    Select(box);
    // The macro numbers are not the stored ones: 4 is kept as 5 and 3 as 2, and GET.OBJECT has to
    // turn them back. An error in either argument stops the command before the 9 can change
    // anything.
    EXPECT_EQ(Steps({u"=FORMAT.TEXT(4,3)", u"=GET.OBJECT(22)", u"=GET.OBJECT(23)", u"=FORMAT.TEXT(9,#N/A)"}),
              u"TRUE|4|3|#N/A");
    EXPECT_EQ(Obj(box)->textAlignH, 5);
    EXPECT_EQ(Obj(box)->textAlignV, 2);
    Select(AddObject(ObjOval));
    EXPECT_EQ(Steps({u"=FORMAT.TEXT(1)"}), u"FALSE");
}

TEST_F(XlmObjects_, GetObjectReportsPlaceTextLineAndControlState) {
    const i32 box = AddObject(ObjTextBox, {10, 20, 110, 60});
    DrawingObject* t = Obj(box);
    // Column fractions count in 1024ths and row fractions in 256ths. With a column of 48 points,
    // 512 gives 24 points and 256 gives 12, while 128 stands for half a row.
    t->anchor[0] = {{2, 512}, {4, 128}};
    t->anchor[1] = {{5, 256}, {7, 0}};
    SetWideString(&t->text, u"Hello");
    t->fontIndex = 0;
    const i32 bold = InternFontVariant(0, 1, 200);
    TextRunArray runs{};
    // The run starts at character 3 counted from 0, so "lo" is bold. GET.OBJECT counts from 1:
    // characters 4 and 5 give TRUE, 1 and 2 give FALSE, and 1 to 5 are mixed and give #N/A.
    TextRunArrayAppendRun(&runs, 3, bold);
    t->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    const i32 line = AddObject(ObjLine);
    SetShapeLineWidth(Obj(line), 9525);
    SetShapeProp(Obj(line), PropLineEndArrow, 1);
    const i32 list = AddObject(ObjListBox);
    Obj(list)->itemCount = 4;
    Obj(list)->selection = 2;
    Select(box);
    // The expected offset comes from the sheet's actual row height: stored twentieths of a point
    // times 0.05 are points, halved for the row fraction of 128.
    const std::u16string rowHeight = XlmValueText([] {
        CellValue v = {};
        SetNumber(&v, RowHeightStored(Grid(kWork), 4) * 0.05 / 2);
        return v;
    }());
    EXPECT_EQ(Steps({u"=GET.OBJECT(1)",       u"=GET.OBJECT(4)",       u"=GET.OBJECT(5)",       u"=GET.OBJECT(6)",
                     u"=GET.OBJECT(7)",       u"=GET.OBJECT(8)",       u"=GET.OBJECT(12,,2,3)", u"=GET.OBJECT(12,,9)",
                     u"=GET.OBJECT(15,,1,5)", u"=GET.OBJECT(15,,4,2)", u"=GET.OBJECT(15,,1,2)", u"=GET.OBJECT(3)",
                     u"=GET.OBJECT(49)",      u"=GET.OBJECT(50)",      u"=GET.OBJECT(54)",      u"=GET.OBJECT(79)",
                     u"=GET.OBJECT(0)",       u"=GET.OBJECT(1,,0)",    u"=GET.OBJECT(62)",      u"=GET.OBJECT(1,99)"}),
              u"6|\"R5C3\"|24|" + rowHeight +
                  u"|\"R8C6\"|12|\"ell\"|\"\"|#N/A|TRUE|FALSE|1|1|\"Text Box\"|74.25|"
                  u"#VALUE!|#VALUE!|#VALUE!|#N/A|#VALUE!");
    EXPECT_EQ(Steps({u"=GET.OBJECT(12,2)", u"=GET.OBJECT(30,2)", u"=GET.OBJECT(37,2)", u"=GET.OBJECT(33,2)",
                     u"=GET.OBJECT(71,3)", u"=GET.OBJECT(74,3)", u"=GET.OBJECT(26,2)", u"=GET.OBJECT(41,2)"}),
              u"#VALUE!|2|3|#N/A|4|#N/A|TRUE|TRUE");
    // RESULT(64) declares an array as the macro's result, so that RETURN can hand back one flag
    // for each of the four items. The second is TRUE because selection is 2.
    Put(kMacro, "A1", u"=RESULT(64)");
    Put(kMacro, "A2", u"=RETURN(GET.OBJECT(78,\"List Box 3\"))");
    EXPECT_EQ(Run(), u"{FALSE,TRUE,FALSE,FALSE}");
    SetShapeLineWidth(Obj(line), 38100);
    SetShapeProp(Obj(line), PropLineStartArrow, 5);
    // The wider line and the added start arrow turn the earlier answers 2 and 3 into 4 and 5.
    EXPECT_EQ(Steps({u"=GET.OBJECT(30,2)", u"=GET.OBJECT(37,2)"}), u"4|5");
    Select(-1);
    EXPECT_EQ(Steps({u"=GET.OBJECT(1)"}), u"#VALUE!");
}

TEST_F(XlmObjects_, AssignedMacrosAndPictures) {
    const i32 rect = AddObject(ObjRectangle);
    Select(rect);
    // A reference into the worksheet and a text that names no macro are refused. C7 without a
    // sheet is taken on the macro sheet that runs the command.
    EXPECT_EQ(Steps({u"=ASSIGN.TO.OBJECT(Macro1!B5)", u"=GET.OBJECT(10)", u"=ASSIGN.TO.OBJECT(Sheet1!A1)",
                     u"=ASSIGN.TO.OBJECT(\"x\")", u"=ASSIGN.TO.OBJECT(C7)"}),
              u"TRUE|\"=Macro1!$B$5\"|FALSE|FALSE|TRUE");
    const TokenArray& m = Obj(rect)->formulas[0];
    ASSERT_EQ(m.tokenBytes, 9);
    EXPECT_EQ(m.bytes.data[0], tRef3d);
    // The row is stored from 0 in four bytes at offset 3, so row 7 reads as 6; the column word
    // follows at offset 7 and ends the 9 bytes.
    EXPECT_EQ(TokGetU32(&m.bytes, 3), 6u);
    EXPECT_EQ(TokGetU16(&m.bytes, 7), 2u); // C7, both relative flags clear
    // Without an argument the assignment is removed, and GET.OBJECT(10) then gives FALSE, not
    // empty text.
    EXPECT_EQ(Steps({u"=ASSIGN.TO.OBJECT()", u"=GET.OBJECT(10)"}), u"TRUE|FALSE");
    EXPECT_EQ(Obj(rect)->formulas[0].tokenBytes, 0);

    EXPECT_EQ(Steps({u"=INSERT.PICTURE(\"\\a.png\")", u"=INSERT.PICTURE(\"b.png\",1)", u"=INSERT.PICTURE()",
                     u"=INSERT.PICTURE?(\"c.png\")", u"=INSERT.PICTURE(\"\\a.png\",#N/A)"}),
              u"TRUE|#VALUE!|#VALUE!|FALSE|#N/A");
    // b.png was tried although its step gave #VALUE!. The steps without a name, with the dialog
    // form or with an error argument never got as far as a picture.
    EXPECT_EQ(ObjLog.calls.substr(ObjLog.calls.find("picture")), "picture\\a.png;pictureb.png;");
}

TEST_F(XlmObjects_, GetObjectReadsListItemsAndFreeformPoints) {
    Put(kWork, "A1", u"Red");
    Put(kWork, "A2", u"Green");
    const i32 list = AddObject(ObjListBox);
    Obj(list)->itemCount = 4;
    // The list gets its texts from the cells, so both the range and itemCount are set; A3 and A4
    // stay empty.
    XlmObjCompileLink(u"Sheet1!$A$1:$A$4", 0, &Obj(list)->formulas[2]);
    // The arguments after the object are start, count and item. Item 1 from character 2 gives
    // "ed"; the empty A3 gives empty text, but item 5 is beyond the count of 4. A start of 9
    // behind "Red" is an error here, although GET.OBJECT(12) gives empty text for a start past the
    // end.
    EXPECT_EQ(Steps({u"=GET.OBJECT(72,1,2,2,1)", u"=GET.OBJECT(72,1,,,2)", u"=GET.OBJECT(72,1,,,3)",
                     u"=GET.OBJECT(72,1,,,5)", u"=GET.OBJECT(72,1,9,1,1)", u"=GET.OBJECT(73,1)"}),
              u"\"ed\"|\"Green\"|\"\"|#VALUE!|#VALUE!|\"=Sheet1!$A$1:$A$4\"");

    const i32 p = AddObject(ObjPolygon, {0, 0, 100, 100});
    SetShapePropBlock(Obj(p), PropVertices, Vertices({0, 0, 100, 0, 100, 100}));
    SetShapeProp(Obj(p), PropGeoRight, 100);
    SetShapeProp(Obj(p), PropGeoBottom, 100);
    EXPECT_EQ(Steps({u"=GET.OBJECT(46,2)>=3", u"=GET.OBJECT(46,1)", u"=GET.OBJECT(47,2,99)"}), u"TRUE|#N/A|#N/A");
    Put(kMacro, "A1", u"=RESULT(64)");
    Put(kMacro, "A2", u"=RETURN(GET.OBJECT(47,2,2,1))");
    EXPECT_EQ(Run(), u"{99,0}"); // the path spans the box's pixels 0 to 99
}

} // namespace
