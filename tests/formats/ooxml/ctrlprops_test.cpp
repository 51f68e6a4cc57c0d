// Form controls in the form later programs read: the worksheet's controls
// list and one control-properties part per control, numbered over the
// package and naming the VML shape of the same control; read back, a part
// completes the control its shape made; openpyxl still loads the file.
#include <algorithm>
#include <string>
#include <vector>

#include "drawing/shapeaccessors.h"
#include "formats/ooxml/write_package.h"
#include "formula/compiler.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/host.h"
#include "model/sheet.h"
#include "tests/formats/ooxml/ooxml_fixture.h"

namespace {

// Builds a two-sheet workbook in memory, saves it as a package, and checks the result twice: as
// text or XML taken from the zip, and as objects read back into a new workbook. Controls are
// placed by one helper and then changed through the pointer it returns; before and after are
// compared as one text line per object. Writing, formula text and reading all work on CurrentBook.
// NewBook moves it, so a test takes what it needs from the first book beforehand, and puts
// CurrentBook back if it goes on with that book.
class CtrlPropsTest : public OoxmlReadTest {
  protected:
    void SetUp() override {
        // The fixture's own set-up comes first, because the loop below appends to its book.
        OoxmlReadTest::SetUp();
        // Two sheets are needed: the numbering of parts and shape ids has to run on from one to
        // the other, and a link can name the second from the first.
        for (const char16_t* name : {u"First", u"Second"}) {
            Sheet* s = NewSheet();
            s->type = SheetWorksheet;
            s->zoom = 100;
            s->content = NewSheetGrid();
            SetSheetName(s, name);
            SheetArrayAppend(&book->sheets, s);
        }
        book->activeSheet = 0;
        CellValue v{};
        SetNumber(&v, 7);
        // Row 1, column 1 counted from zero is B2 of First; the openpyxl check reads this 7 back.
        CellArrayAppendNew(&SheetGridOf(book->sheets.data[0])->cells, {1, 1}, 0, &v, nullptr, nullptr);
    }
    // The sheet keeps this very object, not a copy, so callers set value, text, links and
    // rectangle through the returned pointer after it has been added.
    DrawingObject* AddControl(i32 sheet, i32 type, i32 row) {
        DrawingObject* o = NewDrawingObject();
        o->objectType = type;
        o->placement = PlaceMoveOnly;
        o->objectFlags = 0x11;
        // The control spans columns 3 to 5 and one row. No rectangle is set here, so one that a
        // test leaves alone is written with zero size.
        o->anchor[0].column = {3, 0};
        o->anchor[0].row = {row, 0};
        o->anchor[1].column = {5, 0};
        o->anchor[1].row = {row + 1, 0};
        // These values show up in the text of Controls as "0..100 inc1 page10 sel0 lines8", unless
        // a test changes them.
        o->maxValue = 100, o->increment = 1, o->pageChange = 10, o->dropLines = 8;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_GE(AddDrawingObject(CurrentBook, sheet, o, 1), 0);
        return o;
    }
    static TokenArray Reference(const char16_t* text) {
        TokenArray t{};
        // The text is compiled against the current book, so a sheet it names, such as Second in
        // Second!$C$3, must exist by then; SetUp sees to that.
        CompileFormula(FormulaSite{0, CurrentBook, 0, 0, 0, 1}, text, 'R', &t, CompileMode{});
        return t;
    }
    std::string Part(const std::string& file, const std::string& part) { return PartOf(file, part); }
    // The controls of a sheet, one line each.
    static std::vector<std::string> Controls(const Workbook* b, i32 sheet) {
        // Each object of the sheet gives a line, comments included. Placement, position and text
        // are not in it, so equal lines say nothing about those.
        std::vector<std::string> out;
        const SheetGrid* g = SheetGridOf(b->sheets.data[sheet]);
        for (i32 i = 0; i < g->drawingObjects.count; ++i) {
            const DrawingObject* o = g->drawingObjects.data[i];
            // Ten ints of at most 11 characters and 32 characters of fixed text make 142, which
            // fits with the terminator.
            char buf[160];
            snprintf(buf, sizeof buf, "t%d v%d %d..%d inc%d page%d sel%d lines%d h%d flat%d", o->objectType, o->value,
                     o->minValue, o->maxValue, o->increment, o->pageChange, o->selection, o->dropLines, o->horizontal,
                     o->noThreeD);
            std::string s = buf;
            // Index 1 is the linked cell (fmlaLink) and 2 the list range (fmlaRange); index 0, the
            // macro, is left out. The text is made against CurrentBook and not b, so call this
            // while b is the current book.
            for (i32 f = 1; f < 3; ++f)
                if (o->formulas[f].tokenBytes != 0)
                    s += " " + Utf8(FormulaToText(&o->formulas[f],
                                                  {.book = CurrentBook, .flags = FormulaTextA1 | FormulaTextNoEquals}));
            out.push_back(s);
        }
        return out;
    }
    // A control of each kind the parts hold, and a comment (which has a VML
    // shape but no part) on the first sheet; two check boxes before them on
    // the second.
    void MakeControls() {
        // The second sheet is filled first on purpose: its boxes must still get parts 7 and 8, as
        // numbers follow the order of the sheets and not the order of creation.
        for (i32 row : {0, 3}) AddControl(1, ObjCheckBox, row)->value = 1;
        DrawingObject* check = AddControl(0, ObjCheckBox, 0);
        // Value 2 is the mixed state, written as checked="Mixed"; 1 is written as "Checked".
        check->value = 2;
        check->formulas[1] = Reference(u"$A$1");
        // The comment comes between the check box and the spinner. If it took a number, the
        // spinner would move from part 2 to part 3 and the checks by part name would fail.
        DrawingObject* note = NewDrawingObject();
        note->objectType = ObjComment;
        note->noteRow = 1, note->noteColumn = 1;
        SetWideString(&note->text, u"note");
        CreateCommentShape(CurrentBook, 0, note);
        DrawingObject* spin = AddControl(0, ObjSpinner, 3);
        // Each setting gets a number of its own, so two attributes swapped in the part cannot pass
        // unnoticed.
        spin->value = 5, spin->minValue = 2, spin->maxValue = 9, spin->increment = 2, spin->pageChange = 3;
        spin->formulas[1] = Reference(u"Second!$C$3");
        DrawingObject* drop = AddControl(0, ObjDropDown, 6);
        drop->dropLines = 12, drop->selection = 2;
        drop->formulas[2] = Reference(u"$E$1:$E$4");
        DrawingObject* scroll = AddControl(0, ObjScrollBar, 9);
        scroll->horizontal = 1, scroll->noThreeD = 1, scroll->value = 40;
        // Two option buttons in one group: the first must carry firstButton and the second must
        // not.
        AddControl(0, ObjOptionButton, 12);
        AddControl(0, ObjOptionButton, 14);
    }
};

TEST_F(CtrlPropsTest, EachControlGetsItsPartNumberedOverThePackage) {
    MakeControls();
    // Taken while this book is still current, since NewBook below changes which book the formula
    // text is made against.
    const std::vector<std::string> first = Controls(book, 0), second = Controls(book, 1);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\controls.xlsx", FileTypeXlsx), 1);
    std::string list;
    ASSERT_EQ(RunCommand("unzip -Z1 '" + folder + "/controls.xlsx'", &list), 0);
    // Six controls on the first sheet and two on the second make eight; the comment does not
    // count.
    for (i32 n = 1; n <= 8; ++n)
        EXPECT_NE(list.find("xl/ctrlProps/ctrlProp" + std::to_string(n) + ".xml"), std::string::npos) << n;
    EXPECT_EQ(list.find("ctrlProp9.xml"), std::string::npos);
    // Sheets in order: the first sheet's six controls take 1 to 6.
    EXPECT_NE(Part("controls.xlsx", "xl/ctrlProps/ctrlProp1.xml")
                  .find("objectType=\"CheckBox\" checked=\"Mixed\" fmlaLink=\"$A$1\" lockText=\"1\"/>"),
              std::string::npos);
    // The text searched for runs up to the closing "/>", so it fixes the order of the attributes
    // and shows that none follows val.
    EXPECT_NE(Part("controls.xlsx", "xl/ctrlProps/ctrlProp2.xml")
                  .find("objectType=\"Spin\" dx=\"16\" fmlaLink=\"Second!$C$3\" inc=\"2\" max=\"9\" min=\"2\" "
                        "page=\"3\" val=\"5\"/>"),
              std::string::npos);
    EXPECT_NE(Part("controls.xlsx", "xl/ctrlProps/ctrlProp3.xml")
                  .find("objectType=\"Drop\" dropLines=\"12\" dropStyle=\"combo\" dx=\"22\" fmlaRange=\"$E$1:$E$4\" "
                        "sel=\"2\" val=\"0\"/>"),
              std::string::npos);
    EXPECT_NE(Part("controls.xlsx", "xl/ctrlProps/ctrlProp4.xml").find("horiz=\"1\""), std::string::npos);
    EXPECT_NE(Part("controls.xlsx", "xl/ctrlProps/ctrlProp5.xml").find("firstButton=\"1\""), std::string::npos);
    // A search in an absent part would find nothing either; the listing above is what shows that
    // part 6 exists.
    EXPECT_EQ(Part("controls.xlsx", "xl/ctrlProps/ctrlProp6.xml").find("firstButton"), std::string::npos);
    EXPECT_NE(Part("controls.xlsx", "xl/ctrlProps/ctrlProp7.xml").find("checked=\"Checked\""), std::string::npos);
    // Each control names the VML shape of the same control, never the
    // comment's.
    const std::string sheet = Part("controls.xlsx", "xl/worksheets/sheet1.xml");
    const std::string vml = Part("controls.xlsx", "xl/drawings/vmlDrawing1.vml");
    size_t at = 0;
    i32 controls = 0;
    while ((at = sheet.find("<control shapeId=\"", at)) != std::string::npos) {
        // Steps over the 18 characters of <control shapeId=" to the first digit, which also keeps
        // the next search from finding the same entry.
        at += 18;
        const std::string id = sheet.substr(at, sheet.find('"', at) - at);
        // The closing quote belongs to the search: without it an id such as 102 would match the
        // start of 1025.
        const size_t shape = vml.find("_x0000_s" + id + "\"");
        ASSERT_NE(shape, std::string::npos) << id;
        // Takes the first ObjectType after the shape's id, which is that of its own client data;
        // 17 is the length of ObjectType="Note".
        EXPECT_NE(vml.substr(vml.find("ObjectType=\"", shape), 17), "ObjectType=\"Note\"") << id;
        ++controls;
    }
    // Without this count a sheet with no controls list would pass, as the loop would never run.
    EXPECT_EQ(controls, 6);
    // The drawing part repeats each control as a hidden shape naming the
    // same VML shape; a sheet of controls alone gets a drawing part too.
    const std::string drawing = Part("controls.xlsx", "xl/drawings/drawing1.xml");
    // The search starts again from 0, because the loop above left at at npos.
    for (at = 0; (at = sheet.find("<control shapeId=\"", at)) != std::string::npos;) {
        at += 18;
        const std::string id = sheet.substr(at, sheet.find('"', at) - at);
        EXPECT_NE(drawing.find("<xdr:cNvPr id=\"" + id + "\""), std::string::npos) << id;
        EXPECT_NE(drawing.find("spid=\"_x0000_s" + id + "\""), std::string::npos) << id;
    }
    // The second sheet holds nothing but two check boxes, so this part exists for their sake
    // alone.
    EXPECT_NE(Part("controls.xlsx", "xl/drawings/drawing2.xml").find("Requires=\"a14\""), std::string::npos);
    EXPECT_NE(Part("controls.xlsx", "[Content_Types].xml")
                  .find("<Override PartName=\"/xl/ctrlProps/ctrlProp8.xml\" "
                        "ContentType=\"application/vnd.ms-excel.controlproperties+xml\"/>"),
              std::string::npos);
    EXPECT_NE(Part("controls.xlsx", "xl/worksheets/_rels/sheet2.xml.rels").find("../ctrlProps/ctrlProp8.xml"),
              std::string::npos);

    // ReadXlsxFile takes no book: it fills the one that NewBook has just made current.
    Workbook* again = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\controls.xlsx"), 1);
    std::vector<std::string> back = Controls(again, 0);
    // The order of the comment among the controls may differ on reading.
    std::vector<std::string> expected = first;
    // Sorting both sides takes the comment's place out of the comparison. The second sheet has no
    // comment and is compared in order.
    std::sort(back.begin(), back.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(back, expected);
    EXPECT_EQ(Controls(again, 1), second);

    // Where openpyxl is not installed the test ends here and passes on the checks already made.
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) return;
    std::string out;
    EXPECT_EQ(RunCommand("/usr/bin/python3 -c \"import openpyxl,sys; wb=openpyxl.load_workbook(sys.argv[1]); "
                         "print(wb['First']['B2'].value, len(wb.sheetnames))\" '" +
                             folder + "/controls.xlsx' 2>&1",
                         &out),
              0)
        << out;
    EXPECT_EQ(out, "7 2\n");
}

// What a control-properties part says completes the control its VML shape
// made; a part that is missing leaves the VML settings.
TEST_F(CtrlPropsTest, APartCompletesTheControlOfItsShape) {
    DrawingObject* check = AddControl(0, ObjCheckBox, 0);
    check->value = 1;
    DrawingObject* spin = AddControl(0, ObjSpinner, 3);
    spin->value = 5;
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\saved.xlsx", FileTypeXlsx), 1);
    // Each part of the saved package passes through this function by name, and what it leaves in
    // bytes goes into the edited one.
    ASSERT_TRUE(RewritePackage("saved.xlsx", "edited.xlsx", [](const std::string& name, std::string& bytes) {
        if (name == "xl/ctrlProps/ctrlProp1.xml") {
            const size_t c = bytes.find("checked=\"Checked\"");
            // A failure here leaves the lambda and not the test, but it is still recorded.
            ASSERT_NE(c, std::string::npos);
            // 17 is the length of checked="Checked". The link to $H$8 is new with this edit and
            // stands nowhere in the VML, so finding it after reading proves that the part was
            // used.
            bytes.replace(c, 17, "checked=\"Mixed\" fmlaLink=\"$H$8\"");
        }
        // With the part's content gone, the spinner's value 5 can come from its VML shape alone.
        if (name == "xl/ctrlProps/ctrlProp2.xml") bytes.clear();
    }));
    Workbook* again = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\edited.xlsx"), 1);
    const std::vector<std::string> back = Controls(again, 0);
    ASSERT_EQ(back.size(), 2u);
    // The part's Mixed (2) has replaced the 1 that the VML shape still says.
    EXPECT_EQ(back[0], "t11 v2 0..100 inc1 page10 sel0 lines8 h0 flat0 $H$8");
    // Eight characters cover the type, the value and the start of the range; the settings after
    // them are not compared.
    EXPECT_EQ(back[1].substr(0, 8), "t16 v5 0");
}

// The VML shapes of the controls: each at its own place and size, with
// the attributes and client data of its kind, FirstButton on the first
// option button of a group only, the list values, and the placement
// elements as VML readers take them.  python3's XML parser reads the part
// and python3-openpyxl loads the file without a warning.
TEST_F(CtrlPropsTest, VmlShapesCarryEachControlsKindPlaceAndValues) {
    DrawingObject* check = AddControl(0, ObjCheckBox, 0);
    check->value = 1;
    // VML lengths are pixels times 0.75, with the left edge moved in by one pixel and the size one
    // pixel less. Here left is 0 + 1 = 1 pixel or 0.75pt, width 73 - 1 = 72 or 54pt, height 21 - 1
    // = 20 or 15pt.
    check->rect = RECT{0, 0, 73, 21};
    // The placement elements say what a shape does not do: fixed writes both MoveWithCells and
    // SizeWithCells, move only writes SizeWithCells, and move and size writes neither.
    check->placement = PlaceFixed;
    AddControl(0, ObjOptionButton, 3)->rect = RECT{10, 40, 90, 60};
    AddControl(0, ObjOptionButton, 5)->rect = RECT{10, 70, 90, 90};
    DrawingObject* list = AddControl(0, ObjListBox, 7);
    list->rect = RECT{100, 10, 200, 110};
    // A list box does not pass on its increment and page change: the expected text has Inc=1 and
    // Page=8 in spite of the 4 and 3 set here, while the selection arrives as Sel=2.
    list->increment = 4, list->pageChange = 3, list->selection = 2;
    list->formulas[2] = Reference(u"$E$1:$E$4");
    // This button gets no rectangle, and its size is expected as 0pt: taking off the one pixel
    // must not make it negative.
    DrawingObject* button = AddControl(0, ObjButton, 10);
    button->placement = PlaceMoveAndSize;
    SetObjectPrintable(button, 0); // as the drawing tools make a button
    SetWideString(&button->text, u"Go");
    button->formulas[0] = Reference(u"$A$1");
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\vml.xlsx", FileTypeXlsx), 1);
    {
        FILE* f = fopen((folder + "/vml.py").c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Prints one line per shape. The style entries are taken by position (1 left, 3 width, 4
        // height), so their order in the attribute matters; the x:Anchor element is left out.
        fputs("import sys, zipfile, xml.dom.minidom as m\n"
                  "d = m.parseString(zipfile.ZipFile(sys.argv[1]).read('xl/drawings/vmlDrawing1.vml'))\n"
                  "for s in d.getElementsByTagName('v:shape'):\n"
                  "    c = s.getElementsByTagName('x:ClientData')[0]\n"
                  "    kids = [k.tagName[2:] + ('=' + k.firstChild.data if k.firstChild else '')\n"
                  "            for k in c.childNodes if k.nodeType == 1 and k.tagName != 'x:Anchor']\n"
                  "    style = s.getAttribute('style').split(';')\n"
                  "    print(c.getAttribute('ObjectType'), style[1], style[3], style[4],\n"
                  "          s.getAttribute('fillcolor'), s.getAttribute('o:button'), ' '.join(kids))\n",
              f);
        // Closed before python3 starts, or the script might still be in the buffer and the file
        // empty.
        fclose(f);
    }
    std::string out;
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + folder + "/vml.py' '" + folder + "/vml.xlsx' 2>&1", &out), 0) << out;
    // An attribute that is missing prints as an empty word. That is why two spaces follow the fill
    // colour of shapes that are not buttons, and three follow the list box's height, as it has no
    // fill colour either.
    const std::string expected =
        "Checkbox margin-left:0.75pt width:54pt height:15pt window [65]  MoveWithCells SizeWithCells AutoFill=False "
        "AutoLine=False TextVAlign=Center Checked=1\n"
        "Radio margin-left:8.25pt width:59.25pt height:14.25pt window [65]  SizeWithCells AutoFill=False "
        "AutoLine=False TextVAlign=Center FirstButton\n"
        "Radio margin-left:8.25pt width:59.25pt height:14.25pt window [65]  SizeWithCells AutoFill=False "
        "AutoLine=False TextVAlign=Center\n"
        "List margin-left:75.75pt width:74.25pt height:74.25pt   SizeWithCells AutoLine=False Val=0 Min=0 Max=100 "
        "Inc=1 Page=8 Dx=22 FmlaRange=$E$1:$E$4 Sel=2 SelType=Single LCT=Normal\n"
        "Button margin-left:0.75pt width:0pt height:0pt buttonFace [67] t PrintObject=False AutoFill=False "
        "FmlaMacro=$A$1 TextHAlign=Center TextVAlign=Center\n";
    EXPECT_EQ(out, expected);
    // Read back, the placements are those written.
    Workbook* again = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\vml.xlsx"), 1);
    const SheetGrid* g = SheetGridOf(again->sheets.data[0]);
    // Fatal, because the lines below index up to 4. With no comment on the sheet the objects are
    // expected in the order they were added.
    ASSERT_EQ(g->drawingObjects.count, 5);
    EXPECT_EQ(g->drawingObjects.data[0]->placement, PlaceFixed);
    EXPECT_EQ(g->drawingObjects.data[1]->placement, PlaceMoveOnly);
    EXPECT_EQ(g->drawingObjects.data[4]->placement, PlaceMoveAndSize);
    // The button alone is not printed.
    for (i32 i = 0; i < 5; ++i) EXPECT_EQ(IsObjectPrintable(g->drawingObjects.data[i]), i < 4) << i;
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) return;
    // With -W error a warning from openpyxl becomes an exception, so the command fails and its
    // message ends up in out.
    EXPECT_EQ(RunCommand("/usr/bin/python3 -W error -c \"import openpyxl,sys; wb=openpyxl.load_workbook(sys.argv[1]); "
                         "print(len(wb.sheetnames))\" '" +
                             folder + "/vml.xlsx' 2>&1",
                         &out),
              0)
        << out;
    EXPECT_EQ(out, "2\n");
}

// The drawing part's shapes and controls: a text box's white fill, its
// body with its insets and an empty paragraph's end mark, its outline with width, round
// joins and both ends, its rectangle in EMU; each control's hidden shape
// with the properties and text of its kind, and in a binary package a
// graphic frame naming the control's VML shape.  python3's XML parser reads
// the parts.
TEST_F(CtrlPropsTest, DrawingPartShapesAndControlFramesCarryTheirProperties) {
    DrawingObject* box = NewDrawingObject();
    box->objectType = ObjTextBox;
    box->anchor[0] = AnchorCorner{{1, 0}, {1, 0}};
    box->anchor[1] = AnchorCorner{{3, 0}, {4, 0}};
    // The drawing part takes the rectangle at 9525 EMU a pixel, without the one-pixel shift of the
    // VML: x is 64 * 9525 = 609600, y is 190500, width 128 * 9525 = 1219200 and height 60 * 9525 =
    // 571500.
    box->rect = RECT{64, 20, 192, 80};
    // Two line breaks in a row make three paragraphs; the middle one has no run and must carry
    // a:endParaRPr instead.
    SetWideString(&box->text, u"ab\r\n\r\nc");
    // The line's end arrow is written as a:tailEnd, here of type stealth, while a:headEnd stands
    // for its start.
    SetShapeProp(box, PropLineEndArrow, 2);
    ASSERT_GE(AddDrawingObject(CurrentBook, 0, box, 0), 0);
    // The expected offsets rest on this rectangle, so it is put in place again once the object has
    // been added.
    box->rect = RECT{64, 20, 192, 80};
    DrawingObject* check = AddControl(0, ObjCheckBox, 6);
    SetWideString(&check->text, u"Tick");
    AddControl(0, ObjListBox, 9);
    // getElementsByTagName also finds nested elements, so the parentNode test keeps the shape's
    // own outline and drops an a:ln inside the extension list. A shape without the hidden
    // attribute prints "shown".
    const char* script =
        "import sys, zipfile, xml.dom.minidom as m\n"
        "d = m.parseString(zipfile.ZipFile(sys.argv[1]).read('xl/drawings/drawing1.xml'))\n"
        "def tags(e): return [k.tagName for k in e.childNodes if k.nodeType == 1]\n"
        "for sp in d.getElementsByTagName('xdr:sp'):\n"
        "    pr = sp.getElementsByTagName('xdr:spPr')[0]\n"
        "    off = pr.getElementsByTagName('a:off')[0]; ext = pr.getElementsByTagName('a:ext')[0]\n"
        "    print(sp.getElementsByTagName('xdr:cNvPr')[0].getAttribute('hidden') or 'shown',\n"
        "          off.getAttribute('x'), off.getAttribute('y'), ext.getAttribute('cx'), ext.getAttribute('cy'),\n"
        "          ' '.join(tags(pr)))\n"
        "    for ln in pr.getElementsByTagName('a:ln'):\n"
        "        if ln.parentNode == pr: print(' ln', ln.getAttribute('w'), ' '.join(tags(ln)),\n"
        "            ln.getElementsByTagName('a:tailEnd')[0].getAttribute('type') if ln.getElementsByTagName('a:tailEnd') else '')\n"
        "    for b in sp.getElementsByTagName('a:bodyPr'):\n"
        "        print(' body', b.getAttribute('lIns'), b.getAttribute('tIns'), b.getAttribute('bIns'),\n"
        "              b.getAttribute('anchor'), b.getAttribute('wrap'))\n"
        "    for p in sp.getElementsByTagName('a:p'):\n"
        "        print(' p', ' '.join(tags(p)), ''.join(t.firstChild.data for t in p.getElementsByTagName('a:t')))\n"
        "for f in d.getElementsByTagName('com14:compatSp'): print('frame', f.getAttribute('spid'))\n";
    {
        FILE* f = fopen((folder + "/drawing.py").c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(script, f);
        fclose(f);
    }
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\shapes.xlsx", FileTypeXlsx), 1);
    std::string out;
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + folder + "/drawing.py' '" + folder + "/shapes.xlsx' 2>&1", &out), 0)
        << out;
    // The two controls have no rectangle set, hence the four zeros. The list box has no text body,
    // so no body or paragraph lines follow its outline, and its a:ln has no width, which leaves
    // two spaces.
    const std::string expected = "shown 609600 190500 1219200 571500 a:xfrm a:prstGeom a:solidFill a:ln\n"
                                 " ln 9525 a:solidFill a:round a:headEnd a:tailEnd stealth\n"
                                 " body 27432 22860 0 t square\n"
                                 " p a:pPr a:r ab\n"
                                 " p a:pPr a:endParaRPr \n"
                                 " p a:pPr a:r c\n"
                                 "1 0 0 0 0 a:xfrm a:prstGeom a:solidFill a:ln a:extLst\n"
                                 " ln 9525 a:solidFill a:round a:headEnd a:tailEnd \n"
                                 " body 27432 18288 18288 ctr square\n"
                                 " p a:pPr a:r Tick\n"
                                 "1 0 0 0 0 a:xfrm a:prstGeom a:noFill a:ln a:extLst\n"
                                 " ln  a:noFill \n";
    EXPECT_EQ(out, expected);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\shapes.xlsb", FileTypeXlsb), 1);
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + folder + "/drawing.py' '" + folder + "/shapes.xlsb' 2>&1", &out), 0)
        << out;
    // The text box has no VML shape and takes no id, so the check box gets the first id of block
    // 1, 1024 + 1 = 1025, and the list box the next.
    EXPECT_NE(out.find("frame _x0000_s1025\nframe _x0000_s1026\n"), std::string::npos) << out;
    // The binary package opens again with its controls, nothing named as
    // not kept.
    const i32 first = CurrentBook;
    // NewBook changes CurrentBook, so its old value has been kept above and is put back after the
    // checks.
    Workbook* again = NewBook(FileTypeXlsb);
    ASSERT_EQ(ReadXlsxFile(u"\\shapes.xlsb"), 1);
    EXPECT_EQ(again->contentNotKept, 0u);
    const SheetGrid* g = SheetGridOf(again->sheets.data[0]);
    i32 controls = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i)
        controls +=
            g->drawingObjects.data[i]->objectType == ObjCheckBox || g->drawingObjects.data[i]->objectType == ObjListBox;
    EXPECT_EQ(controls, 2);
    CurrentBook = first;
    if (system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) return;
    EXPECT_EQ(RunCommand("/usr/bin/python3 -W error -c \"import openpyxl,sys; wb=openpyxl.load_workbook(sys.argv[1]); "
                         "print(len(wb.sheetnames))\" '" +
                             folder + "/shapes.xlsx' 2>&1",
                         &out),
              0)
        << out;
}

// A sheet with more comments and controls than one block of 1,023 VML
// shape ids takes further blocks of its own: no shape id of one sheet is
// another's, each lies in its part's blocks, and every control's list entry
// and frame name its own shape.  The shapes all come back.
TEST_F(CtrlPropsTest, SheetsOfMoreThanABlockOfShapesKeepTheirIdsApart) {
    // 1,100 comments and a check box need 1,101 ids: 1,023 fill block 1 and 78 go into block 2.
    // The second sheet then starts at block 3 and does not use up the rest of block 2.
    for (i32 r = 0; r < 1100; ++r) ASSERT_GE(AddCommentToCell(CurrentBook, 0, r, 0, u"n"), 0);
    AddControl(0, ObjCheckBox, 3);
    AddControl(1, ObjCheckBox, 3);
    ASSERT_GE(AddCommentToCell(CurrentBook, 1, 0, 0, u"m"), 0);
    ASSERT_EQ(WriteXlsxFile(CurrentBook, u"\\many.xlsx", FileTypeXlsx), 1);
    // An id divided by 1024 gives its block, and the remainder must not be 0, which leaves 1,023
    // ids a block: 1025 to 2047 lie in block 1, and 2049 is the first of block 2. The seen table
    // runs over both VML parts, so an id used on two sheets counts as repeated.
    const char* script =
        "import sys, re, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "seen = {}\n"
        "for n in sorted(x for x in z.namelist() if x.endswith('.vml')):\n"
        "    t = z.read(n).decode()\n"
        "    blocks = [int(b) for b in re.search(r'data=\"([0-9,]+)\"', t).group(1).split(',')]\n"
        "    ids = [int(i) for i in re.findall(r'id=\"_x0000_s([0-9]+)\"', t)]\n"
        "    print(n, blocks, len(ids), all(i // 1024 in blocks and i % 1024 for i in ids))\n"
        "    for i in ids: seen[i] = seen.get(i, 0) + 1\n"
        "print('repeated', sum(1 for v in seen.values() if v > 1))\n"
        "for n in sorted(x for x in z.namelist() if x.startswith('xl/worksheets/sheet')):\n"
        "    print(n, all(int(i) in seen for i in re.findall(r'shapeId=\"([0-9]+)\"', z.read(n).decode())))\n"
        "for n in sorted(x for x in z.namelist() if x.startswith('xl/drawings/drawing')):\n"
        "    print(n, all(int(i) in seen for i in re.findall(r'spid=\"_x0000_s([0-9]+)\"', z.read(n).decode())))\n";
    {
        FILE* f = fopen((folder + "/ids.py").c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(script, f);
        fclose(f);
    }
    std::string out;
    ASSERT_EQ(RunCommand("/usr/bin/python3 '" + folder + "/ids.py' '" + folder + "/many.xlsx' 2>&1", &out), 0) << out;
    EXPECT_EQ(out, "xl/drawings/vmlDrawing1.vml [1, 2] 1101 True\n"
                   "xl/drawings/vmlDrawing2.vml [3] 2 True\n"
                   "repeated 0\n"
                   "xl/worksheets/sheet1.xml True\n"
                   "xl/worksheets/sheet2.xml True\n"
                   "xl/drawings/drawing1.xml True\n"
                   "xl/drawings/drawing2.xml True\n");
    const i32 first = CurrentBook;
    Workbook* again = NewBook(FileTypeXlsx);
    ASSERT_EQ(ReadXlsxFile(u"\\many.xlsx"), 1);
    // The 1,100 comments and the check box; one lost or doubled where the blocks meet would change
    // the count.
    EXPECT_EQ(SheetGridOf(again->sheets.data[0])->drawingObjects.count, 1101);
    EXPECT_EQ(SheetGridOf(again->sheets.data[1])->drawingObjects.count, 2);
    const SheetGrid* g = SheetGridOf(again->sheets.data[0]);
    i32 boxes = 0;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) boxes += g->drawingObjects.data[i]->objectType == ObjCheckBox;
    EXPECT_EQ(boxes, 1);
    CurrentBook = first;
}

// A button's rich text ("Go " plain, "fast" bold italic) comes back with
// its runs from the package, as it was written.
TEST_F(CtrlPropsTest, AButtonsRichTextComesBackWithItsRuns) {
    DrawingObject* button = AddControl(0, ObjButton, 4);
    SetWideString(&button->text, u"Go fast");
    Font bold{};
    // Starts from the book's first font, so that weight and italic are the sole differences
    // between the run and that font.
    CopyFont(&bold, book->fonts.data[0]);
    bold.weight = 700;
    bold.style |= FontStyleItalic;
    const i32 boldIndex = FontArrayIntern(&book->fonts, &bold);
    ClearFont(&bold);
    // Index 0 would mean that the changed font was taken for the first one, and the run would then
    // prove nothing.
    ASSERT_GT(boldIndex, 0);
    TextRunArray runs{};
    // The run starts at character 3, after "Go "; the text before it has no run and takes the
    // object's own font.
    TextRunArrayAppendRun(&runs, 3, boldIndex);
    // Packed before the array is cleared; the button holds the packed form and does not need the
    // array any more.
    button->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    for (u32 type : {u32(FileTypeXlsx), u32(FileTypeXlsb)}) {
        SCOPED_TRACE(type);
        const char16_t* path = type == FileTypeXlsx ? u"\\button.xlsx" : u"\\button.xlsb";
        ASSERT_EQ(WriteXlsxFile(CurrentBook, path, type), 1);
        // The next round saves CurrentBook again, so it must be the first book once more by then.
        const i32 first = CurrentBook;
        Workbook* again = NewBook(type);
        ASSERT_EQ(ReadXlsxFile(path), 1);
        const SheetGrid* g = SheetGridOf(again->sheets.data[0]);
        const DrawingObject* read = nullptr;
        for (i32 i = 0; i < g->drawingObjects.count; ++i)
            if (g->drawingObjects.data[i]->objectType == ObjButton) read = g->drawingObjects.data[i];
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(Utf8(read->text), "Go fast");
        ASSERT_NE(read->textRuns, nullptr);
        TextRunArray back{};
        UnpackTextRuns(read->textRuns, &back);
        // Reading may give a run for the plain start as well, so at least one is asked for and the
        // last is examined.
        ASSERT_GE(back.count, 1);
        const TextRun* last = back.data[back.count - 1];
        EXPECT_EQ(last->position, 3);
        // Font indexes belong to a book, so the run's index is looked up in the fonts of the book
        // just read.
        const Font* f = again->fonts.data[last->font];
        EXPECT_TRUE(IsFontBold(f));
        EXPECT_NE(f->style & FontStyleItalic, 0u);
        const Font* plain = again->fonts.data[read->fontIndex];
        EXPECT_FALSE(IsFontBold(plain));
        TextRunArrayClear(&back, 1);
        CurrentBook = first;
    }
}

} // namespace
