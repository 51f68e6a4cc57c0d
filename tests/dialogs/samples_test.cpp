// The Border page's sample box, the Formatting bar's colour grids and the
// Font page's sample.
#include "dialogs/borderexemplar.h"
#include "dialogs/formatstate.h"
#include "grid/cellattr.h"
#include "model/cell.h"
#include "platform/dialog.h"
#include "tests/dialogs/controls_fixture.h"

namespace {

// Puts formatted cells straight into the grid and sets the selection by hand, because the sample
// windows take what they show from the model. Both must be in place before a colour grid is
// created.
class Samples : public ControlsFixture {
  protected:
    SheetGrid* Grid() { return ActiveGrid(); }
    // The order is first row, last row, first column, last column, with both ends included: 0, 0,
    // 0, 3 is one row of four cells.
    void Select(i32 r0, i32 r1, i32 c0, i32 c1) { Grid()->selection = Area{r0, r1, c0, c1}; }
    u32 AddFormat(const CellFormat& f) { return u32(CellFormatArrayIntern(&book->cellFormats, &f)); }
    void Put(i32 row, i32 col, u32 format) {
        SheetGrid* g = Grid();
        i32 index = 0;
        // Gives the position at which the cell belongs in the array. Put inserts there without
        // asking whether the cell exists already, so a test has to clear the cells before it fills
        // the same place again.
        FindCellIndex(&g->cells, row, col, &index);
        Cell* c = NewCell();
        c->row = row;
        c->column = u16(col);
        c->format = format;
        c->value.tag = ValNumber;
        CellArrayInsert(&g->cells, index, c);
    }
    // The colour is a palette index, not an RGB value, and the colour grids report that same
    // index.
    u32 Filled(u32 pattern, u32 colour) {
        CellFormat f;
        InitCellFormat(&f);
        f.fillPattern = pattern;
        f.patternColour = colour;
        return AddFormat(f);
    }
};

TEST_F(Samples, TheEdgeUnderATapDependsOnTheLayout) {
    // A 100 x 100 box: a point is (x, y) on a 4 x 4 grid split by the
    // diagonals and the diamond through the sides' midpoints.
    struct Case {
        BorderLayout layout;
        i32 x, y;
        i32 edge;
    } cases[] = {
        {kLayoutSingle, 5, 10, kBorderLeft},    // t = 0, below the diagonal
        {kLayoutSingle, 10, 5, kBorderTop},     // t = 16
        {kLayoutSingle, 50, 50, kBorderBottom}, // the middle goes to its diagonal quadrant
        {kLayoutSingle, 95, 45, kBorderRight},
        {kLayoutBlock, 50, 50, kBorderInsideVertical}, // k = 10, t = 10
        {kLayoutBlock, 30, 50, kBorderInsideHorizontal},
        {kLayoutBlock, 70, 3, kBorderTop},
        {kLayoutBlock, 50, 3, kBorderInsideVertical}, // the inside line reaches the edge
        {kLayoutRow, 50, 50, kBorderInsideVertical},
        {kLayoutRow, 70, 97, kBorderBottom},
        {kLayoutColumn, 50, 50, kBorderInsideHorizontal},
        {kLayoutColumn, 3, 60, kBorderLeft},
    };
    // The two 99s are the last pixel offsets of a box 100 wide and 100 high. The same point can
    // name different edges: (50, 50) is the bottom edge of a single cell, but the inside vertical
    // of a block and the inside horizontal of a column.
    for (const Case& c : cases)
        EXPECT_EQ(BorderEdgeAt(c.layout, 99, 99, c.x, c.y), c.edge) << c.layout << " " << c.x << "," << c.y;
    // Every point of the box names one edge of its layout.
    for (i32 layout = 0; layout < 4; ++layout)
        for (i32 y = 0; y < 100; y += 3)
            for (i32 x = 0; x < 100; x += 3) {
                // A step of 3 from 0 to 99 gives 34 by 34 points for each layout. Edges 0 to 3 are
                // the outer ones and 4 and 5 the inside lines, which a single cell does not have.
                const i32 e = BorderEdgeAt(BorderLayout(layout), 99, 99, x, y);
                EXPECT_TRUE(e >= 0 && e <= 5);
                if (layout == kLayoutSingle) {
                    EXPECT_LE(e, 3);
                }
            }
}

TEST_F(Samples, TheLayoutFollowsTheSelectionAndTheMergeFlag) {
    FormatDialogState state{};
    struct Case {
        Area selection;
        i32 mergeKnown, merge, mode;
        BorderLayout layout;
    } cases[] = {
        {{0, 0, 0, 0}, 0, 0, 0, kLayoutSingle}, {{0, 0, 0, 3}, 1, 0, 0, kLayoutRow},
        {{0, 4, 1, 1}, 1, 0, 0, kLayoutColumn}, {{0, 4, 0, 3}, 1, 0, 0, kLayoutBlock},
        {{0, 4, 0, 3}, 1, 1, 0, kLayoutSingle}, {{0, 4, 0, 3}, 0, 1, 0, kLayoutBlock},
        {{0, 4, 0, 3}, 0, 0, 1, kLayoutSingle},
    };
    // The merge value counts only when it is known: 4 rows and more with merge 1 and known 1
    // collapse to a single cell, but stay a block with known 0. A mode of 1 gives the single
    // layout even for a selection of many cells.
    for (const Case& c : cases) {
        Grid()->selection = c.selection;
        state.merge.known = c.mergeKnown;
        state.merge.value = c.merge;
        state.mode = c.mode;
        EXPECT_EQ(BorderSampleLayout(&state), c.layout);
    }
}

TEST_F(Samples, TheExemplarDrawsKnownEdgesAndGreysMixedOnes) {
    FormatDialogState state{};
    // Marks each edge as known first, so that the left one, reset below, is the only mixed edge in
    // the sample.
    for (FormatBorder& b : state.borders) b.known = 1;
    state.borders[kBorderTop].style = 1; // thin
    state.borders[kBorderTop].colour = 64;
    state.borders[kBorderLeft].known = 0; // mixed, even with a style
    state.borders[kBorderLeft].style = 1;
    state.borders[kBorderBottom].style = 0; // known: no line
    Select(0, 0, 0, 0);
    HWND box = Make(u"BorderExemplar", kBorderExemplarId, 20, 20, 120, 100);
    // The window keeps a pointer to the state and does not copy it here, so the state must live as
    // long as the box paints or takes taps. Make has already painted once with this slot empty,
    // which is why a repaint is asked for.
    SetWindowLongW(box, 0, reinterpret_cast<LONG_PTR>(&state));
    InvalidateRect(box, nullptr, FALSE);
    Pump();
    const i32 L = GetSystemMetrics(SM_CXEDGE), T = GetSystemMetrics(SM_CYEDGE);
    const i32 R = 120 - L, B = 100 - T;
    // The top line lies on the pixel row just above T + 7.
    EXPECT_EQ(ClientPixel(box, L + 30, T + 6), 0u);
    EXPECT_EQ(ClientPixel(box, L + 30, T + 8), 0xFFFFFFu);
    // The bottom edge is known and empty.
    EXPECT_EQ(ClientPixel(box, L + 30, B - 7), 0xFFFFFFu);
    // The mixed left edge is a grey band of alternating pixels.
    const i32 y = T + 40;
    // Looks at 3 by 2 pixels. In an alternating pattern some of the six are dark and some are not,
    // so 0 would mean no band and 6 a solid line.
    int dark = 0;
    for (i32 x = L + 6; x < L + 9; ++x)
        for (i32 dy = 0; dy < 2; ++dy) dark += ClientPixel(box, x, y + dy) == 0;
    EXPECT_GT(dark, 0);
    EXPECT_LT(dark, 6);
    (void)R;
    // A tap names the edge to the page.
    notices.clear();
    SendMessageW(box, WM_LBUTTONDOWN, 0, MAKELPARAM(60, 4));
    ASSERT_EQ(notices.size(), 1u);
    // Unlike a picker's notice, the high word is zero and lParam carries the edge instead of the
    // window handle. A page handling both must tell them apart by the id.
    EXPECT_EQ(notices[0].wParam, WPARAM(kBorderExemplarId));
    EXPECT_EQ(notices[0].lParam, LPARAM(kBorderTop));
}

TEST_F(Samples, TheColourGridsShowTheSelectionsColour) {
    // red and hatch share colour 10 and differ in their pattern, so a selection of both tests
    // whether the pattern counts too.
    const u32 red = Filled(1, 10), blue = Filled(1, 12), hatch = Filled(5, 10);
    struct Case {
        std::vector<u32> formats; // A1, B1, A2, B2
        i32 fill;
    } cases[] = {
        {{0, 0, 0, 0}, -1},           {{red, red, red, red}, 10}, {{red, blue, red, red}, -2},
        {{red, hatch, red, red}, -2}, {{red, 0, red, red}, -2},
    };
    // -1 stands for no fill and -2 for a mixed selection. Mixed covers two colours, one colour
    // with two patterns, and filled cells beside a plain one.
    for (const Case& c : cases) {
        CellArrayClear(&Grid()->cells, 1);
        // Index i goes to row i / 2 and column i % 2, so index 1 is B1 and index 2 is A2. Format 0
        // makes no cell at all, which has to count the same as a plain one.
        for (i32 i = 0; i < 4; ++i)
            if (c.formats[size_t(i)] != 0) Put(i / 2, i % 2, c.formats[size_t(i)]);
        Select(0, 1, 0, 1);
        HWND grid = Make(u"BackColorPicker", 0, 20, 20, 120, 120);
        // The grid works out the selection's colour while it is created and keeps it in its user
        // data, so changing the selection afterwards is not what this test covers.
        EXPECT_EQ(i32(GetWindowLongW(grid, GWL_USERDATA)), c.fill);
        // The grid takes the capture as it opens. That is how a tap outside it arrives at all and
        // can close it.
        EXPECT_EQ(GetCapture(), grid);
        DestroyWindow(grid);
        Pump();
    }
    // The font grid reads the fonts' colours: automatic is the top row.
    CellArrayClear(&Grid()->cells, 1);
    Select(0, 0, 0, 0);
    HWND font = Make(u"ForeColorPicker", 0, 20, 20, 120, 120);
    EXPECT_EQ(i32(GetWindowLongW(font, GWL_USERDATA)), -1);
    DestroyWindow(font);
    // A whole-sheet selection is answered without visiting every cell.
    Select(0, MaxRow, 0, MaxColumn);
    HWND all = Make(u"BackColorPicker", 0, 20, 20, 120, 120);
    // The cells were cleared above, so an entire sheet without any cell gives -1, the same answer
    // as four plain cells.
    EXPECT_EQ(i32(GetWindowLongW(all, GWL_USERDATA)), -1);
    DestroyWindow(all);
}

TEST_F(Samples, ATapInAColourGridStoresTheChoiceAndRunsTheCommand) {
    HWND grid = Make(u"BackColorPicker", 0, 20, 20, 121, 121);
    RECT client;
    GetClientRect(grid, &client);
    const int cell = client.right / 8;
    // Row 3, column 2: entry 26.
    notices.clear();
    // With a client width of 121 a cell is 15 wide, so the point is x = 1 + 30 + 7 = 38 and y = 1
    // + 45 + 7 = 53. Row 3 and column 2 give entry 3 * 8 + 2 = 26.
    SendMessageW(grid, WM_LBUTTONDOWN, 0, MAKELPARAM(1 + 2 * cell + cell / 2, 1 + 3 * cell + cell / 2));
    EXPECT_EQ(CurrentFillColour, 26);
    ASSERT_EQ(notices.size(), 1u);
    // The fill grid runs command 477 and the font grid 478. The chosen colour is not in the
    // message but in the global variable, which must therefore be set by the time the command
    // runs.
    EXPECT_EQ(notices[0].wParam, WPARAM(477));
    EXPECT_FALSE(IsWindow(grid));
    // The top row sets the automatic colour of the font grid; outside closes
    // without a change.
    HWND font = Make(u"ForeColorPicker", 0, 20, 20, 121, 121);
    SendMessageW(font, WM_LBUTTONDOWN, 0, MAKELPARAM(60, 3));
    EXPECT_EQ(CurrentFontColour, -1);
    EXPECT_EQ(notices.back().wParam, WPARAM(478));
    // A value that neither the grid's opening nor the tap would produce, so that finding 40
    // afterwards proves the variable was left alone.
    CurrentFontColour = 40;
    notices.clear();
    font = Make(u"ForeColorPicker", 0, 20, 20, 121, 121);
    SendMessageW(font, WM_LBUTTONDOWN, 0, MAKELPARAM(300, 300));
    EXPECT_EQ(CurrentFontColour, 40);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(IsWindow(font));
    // Losing the focus closes it too.
    font = Make(u"ForeColorPicker", 0, 20, 20, 121, 121);
    // Moves the focus away without any tap. The grid must close without running its command, or
    // switching windows would apply a colour nobody chose.
    SetFocus(parent);
    Pump();
    EXPECT_FALSE(IsWindow(font));
    EXPECT_TRUE(notices.empty());
}

TEST_F(Samples, TheColourGridFramesTheCurrentColour) {
    Put(0, 0, Filled(1, 19));
    Select(0, 0, 0, 0);
    HWND grid = Make(u"BackColorPicker", 0, 20, 20, 121, 121);
    Pump();
    RECT client;
    GetClientRect(grid, &client);
    // 121 less one, divided by 8, gives cells of 15. Entry 19 is in row 2, column 3, so the frame
    // is looked for at x = 45, y = 37 and the swatch colour at x = 50.
    const int cw = (client.right - 1) / 8, ch = (client.bottom - 1) / 8;
    EXPECT_EQ(ClientPixel(grid, 3 * cw, 2 * ch + ch / 2), 0u);
    EXPECT_EQ(ClientPixel(grid, 2 + 3 * cw + 3, 2 * ch + ch / 2), Rgb(book->palette[19]));
    EXPECT_EQ(ClientPixel(grid, 1, ch / 2), 0xFFFFFFu) << "the top row is not framed";
}

// The Font page's controls, built by hand.
class Preview : public ControlsFixture {
  protected:
    HWND page = nullptr, preview = nullptr;
    // The base SetUp has to run first, since the controls need its classes and parent. The parent
    // serves as the page: the dialog calls find its children by their ids, so the ids here must be
    // the ones the preview looks up.
    void SetUp() override {
        ControlsFixture::SetUp();
        page = parent;
        HWND faces = Make(u"COMBOBOX", 623, 0, 0, 100, 100);
        SendMessageW(faces, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Tahoma"));
        SendMessageW(faces, CB_SETCURSEL, 0, 0);
        Make(u"EDIT", 626, 0, 120, 50, 20);
        // Four check boxes with ids 629 to 632, of which the tests use 631 for underline and 632
        // for strike-out. They are created directly because Make has no parameter for the check
        // box style.
        for (int id = 629; id <= 632; ++id)
            CreateWindowExW(0, u"BUTTON", u"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 150 + (id - 629) * 20, 50,
                            20, parent, reinterpret_cast<void*>(intptr_t(id)), nullptr, nullptr);
        Make(u"ColorPicker", 628, 0, 240, 100, 20);
        preview = Make(u"FontPreview", 634, 150, 20, 240, 120);
        // Tells the preview which window holds the controls it reads.
        SetWindowLongW(preview, 0, reinterpret_cast<LONG_PTR>(page));
    }
    // Changes the edit's text and nothing more. The preview shows the new size after the repaint
    // that InkBox asks for.
    void SetSize(const char16_t* text) { SetDlgItemTextW(page, 626, text); }
    // The ink's bounding box in the preview.
    RECT InkBox() {
        InvalidateRect(preview, nullptr, FALSE);
        Pump();
        // Starts inside out, so that the first ink pixel sets all four sides. With no ink at all,
        // right stays at -1 and left at 1000, which the tests notice by comparing the two. Here
        // right and bottom are the last ink pixels themselves, not one past them.
        RECT box{1000, 1000, -1, -1};
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x)
                if (ClientPixel(preview, x, y) != 0xFFFFFF) {
                    if (x < box.left) box.left = x;
                    if (y < box.top) box.top = y;
                    if (x > box.right) box.right = x;
                    if (y > box.bottom) box.bottom = y;
                }
        return box;
    }
};

TEST_F(Preview, SizesBelowOnePreviewAtTenPoints) {
    SetSize(u"10");
    const RECT ten = InkBox();
    ASSERT_GT(ten.right, ten.left);
    for (const char16_t* size : {u"0", u"-4", u"abc", u""}) {
        SetSize(size);
        const RECT r = InkBox();
        EXPECT_TRUE(EqualRect(&r, &ten)) << std::string(size, size + 1);
    }
    SetSize(u"20");
    const RECT twenty = InkBox();
    EXPECT_GT(twenty.right - twenty.left, ten.right - ten.left);
    // Centred both ways.
    EXPECT_NEAR((twenty.left + twenty.right) / 2, 120, 3);
    // The middle of the 240 by 120 preview is (120, 60). The vertical tolerance is wider because
    // letters do not fill the height of their line evenly.
    EXPECT_NEAR((twenty.top + twenty.bottom) / 2, 60, 6);
}

TEST_F(Preview, StyleChecksAndColourChangeTheSample) {
    SetSize(u"14");
    const RECT plain = InkBox();
    const int plainInk = Ink(preview, RECT{0, 0, 240, 120});
    CheckDlgButton(page, 632, BST_CHECKED);
    // Called for its repaint, and the box it returns is dropped. Without it the count below would
    // still see the old picture.
    InkBox();
    EXPECT_GT(Ink(preview, RECT{0, 0, 240, 120}), plainInk) << "struck out";
    // Taken off again before the underline is tried, so that each style is compared with the plain
    // sample by itself.
    CheckDlgButton(page, 632, BST_UNCHECKED);
    CheckDlgButton(page, 631, BST_CHECKED);
    InkBox();
    EXPECT_GT(Ink(preview, RECT{0, 0, 240, 120}), plainInk) << "underlined";
    CheckDlgButton(page, 631, BST_UNCHECKED);
    // The colour picker's palette entry colours the text.
    SendDlgItemMessageW(page, 628, CB_SETCURSEL, 10, 0);
    InkBox();
    // One pixel of the pure palette colour is enough. The search stays within the box of the plain
    // text, since the colour does not move the letters.
    bool red = false;
    for (int y = plain.top; y <= plain.bottom && !red; ++y)
        for (int x = plain.left; x <= plain.right && !red; ++x)
            red = ClientPixel(preview, x, y) == Rgb(book->palette[10]);
    EXPECT_TRUE(red);
    // An unknown face still draws.
    SendDlgItemMessageW(page, 623, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessageW(page, 623, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"No Such Face"));
    SendDlgItemMessageW(page, 623, CB_SETCURSEL, 0, 0);
    // The list now holds just a name that no font has. Some ink must still appear, so the preview
    // has to fall back to another font and not stay empty.
    const RECT unknown = InkBox();
    EXPECT_GT(unknown.right, unknown.left);
}

} // namespace
