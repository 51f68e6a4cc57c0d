/*
 * Checks that what is written to a drawing object reads back through the matching getter, and that
 * a property never written reads as its default. The objects are zeroed on the stack, so
 * ClearDrawingObject has to release what the setters attached before an object is reused or goes
 * out of scope. Default names and captions also depend on the global CurrentLanguage, which the
 * tests that need it set before asking for a name.
 */
#include <gtest/gtest.h>

#include "drawing/shapeaccessors.h"
#include "foundation/locale.h"
#include "foundation/memory.h"

namespace {

// Gives the tests a string of their own, so that expectations compare characters and not
// addresses.
std::u16string Name(const DrawingObject* o) { return GetDrawingObjectName(o); }

} // namespace

TEST(ShapeAccessors, AbsentPropertiesGiveTheDefaults) {
    DrawingObject o{};
    EXPECT_TRUE(ShapeHasLine(&o));
    EXPECT_EQ(GetShapeLineColor(&o), PaletteWindowText);
    EXPECT_EQ(GetShapeLineWidth(&o), 9525);
    EXPECT_EQ(GetShapeLineDash(&o), 1);
    EXPECT_EQ(GetShapeStartArrow(&o), 0);
    EXPECT_EQ(GetShapeEndArrow(&o), 0);
    EXPECT_TRUE(ShapeHasFill(&o));
    EXPECT_EQ(GetShapeFillColor(&o), PaletteWindowBackground);
    // Writing the default to an object that lacks the property must not create an entry, so the
    // table stays empty.
    SetShapeStartArrow(&o, 0);
    EXPECT_EQ(o.props.count, 0);
}

// Each boolean has a use bit sixteen places above it: line value 0x8 pairs with 0x80000, fill
// value 0x10 with 0x100000. The rows give both bits, the use bit alone, the value alone, and
// neither. Only a word with neither bit falls back to the default, which is on; a value without
// its use bit reads as off.
TEST(ShapeAccessors, LineAndFillBooleansNeedFlagAndUseBitToAgree) {
    struct Case {
        u32 line, fill;
        i32 hasLine, hasFill;
    } cases[] = {
        {0x00080008, 0x00110010, 1, 1},
        {0x00080000, 0x00110000, 0, 0},
        {0x00000008, 0x00000010, 0, 0},
        {0x00000000, 0x00000000, 1, 1},
    };
    for (const Case& c : cases) {
        DrawingObject o{};
        SetShapeProp(&o, PropLineBooleans, c.line);
        SetShapeProp(&o, PropFillBooleans, c.fill);
        EXPECT_EQ(ShapeHasLine(&o), c.hasLine) << std::hex << c.line;
        EXPECT_EQ(ShapeHasFill(&o), c.hasFill) << std::hex << c.fill;
        ClearDrawingObject(&o);
    }
}

TEST(ShapeAccessors, ColoursAreReadAsPaletteIndexes) {
    DrawingObject o{};
    SetShapeLineColor(&o, 12);
    SetShapeFillColor(&o, 40);
    u32 v = 0;
    GetShapeProp(&o, PropLineColor, &v);
    // A palette colour keeps 0x08 in its top byte above the index, so index 12 is stored as
    // 0x0800000C.
    EXPECT_EQ(v, 0x0800000Cu);
    EXPECT_EQ(GetShapeLineColor(&o), 12);
    EXPECT_EQ(GetShapeFillColor(&o), 40);
    SetShapeProp(&o, PropLineColor, 0x00336699); // an RGB reference
    EXPECT_EQ(GetShapeLineColor(&o), 0x99);
    ClearDrawingObject(&o);
}

TEST(ShapeAccessors, EveryDashStyleRoundTrips) {
    for (i32 style = 1; style <= 8; ++style) {
        DrawingObject o{};
        // Style 3 is set first so that the style under test has to replace it; a dash property
        // left over from the first call would show up in the value read back.
        SetShapeLineDash(&o, 3);
        SetShapeLineDash(&o, style);
        EXPECT_EQ(GetShapeLineDash(&o), style);
        ClearDrawingObject(&o);
    }
    DrawingObject o{};
    SetShapeLineDash(&o, 2);
    SetShapeProp(&o, PropLineEndCap, 2); // a square cap is not round dots
    EXPECT_EQ(GetShapeLineDash(&o), 2);
    SetShapeLineDash(&o, 9); // not a style: ignored
    EXPECT_EQ(GetShapeLineDash(&o), 2);
    ClearDrawingObject(&o);
    // Dashing without the dashed line booleans reads as solid.
    SetShapeProp(&o, PropLineDashing, 6);
    EXPECT_EQ(GetShapeLineDash(&o), 1);
    ClearDrawingObject(&o);
}

TEST(ShapeAccessors, KindTestsByTypeAndPreset) {
    struct Case {
        i32 type, preset, placement;
        // Expected results, in the order in which the loop checks them. A drop-down counts as a
        // filter arrow only with placement 1, and presets 33 and 34 are both connectors although
        // just 34 may leave its box.
        i32 lineOrConnector, text, drawn, callout, commentOrArrow, extends;
    } cases[] = {
        {ObjLine, 0, 0, 1, 0, 1, 0, 0, 0},     {ObjShape, 20, 0, 1, 0, 1, 0, 0, 0},
        {ObjShape, 33, 0, 1, 0, 1, 0, 0, 0},   {ObjShape, 34, 0, 1, 0, 1, 0, 0, 1},
        {ObjShape, 1, 0, 0, 1, 1, 0, 0, 0},    {ObjShape, 0, 0, 0, 0, 1, 0, 0, 0},
        {ObjShape, 47, 0, 0, 1, 1, 1, 0, 1},   {ObjShape, 180, 0, 0, 1, 1, 1, 0, 1},
        {ObjButton, 0, 0, 0, 1, 1, 0, 0, 0},   {ObjGroup, 0, 0, 0, 0, 0, 0, 0, 0},
        {ObjComment, 0, 3, 0, 0, 0, 0, 1, 0},  {ObjDropDown, 0, 1, 0, 0, 1, 0, 1, 0},
        {ObjDropDown, 0, 0, 0, 0, 1, 0, 0, 0}, {ObjEditBox, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DrawingObject o{};
        o.objectType = c.type;
        o.presetType = c.preset;
        o.placement = c.placement;
        EXPECT_EQ(IsLineOrConnector(&o), c.lineOrConnector) << c.type << "/" << c.preset;
        EXPECT_EQ(ObjectCanHaveText(&o), c.text) << c.type << "/" << c.preset;
        EXPECT_EQ(IsDrawnObjectType(&o), c.drawn) << c.type << "/" << c.preset;
        EXPECT_EQ(IsCalloutShape(&o), c.callout) << c.type << "/" << c.preset;
        EXPECT_EQ(IsCommentOrFilterArrow(&o), c.commentOrArrow) << c.type << "/" << c.preset;
        EXPECT_EQ(ShapeMayExtendBeyondBox(&o), c.extends) << c.type << "/" << c.preset;
    }
}

TEST(ShapeAccessors, EnabledAndPrintableFlags) {
    DrawingObject o{};
    o.objectFlags = 0x6011;
    EXPECT_TRUE(IsObjectEnabled(&o));
    EXPECT_TRUE(IsObjectPrintable(&o));
    SetObjectEnabled(&o, 0);
    EXPECT_TRUE(IsObjectDisabled(&o));
    SetObjectPrintable(&o, 0);
    EXPECT_FALSE(IsObjectPrintable(&o));
    // From 0x6011, disabling sets 0x80 and switching printing off clears 0x10; the other bits must
    // survive, which leaves 0x6081.
    EXPECT_EQ(o.objectFlags, 0x6081u);
    SetObjectEnabled(&o, 1);
    EXPECT_FALSE(IsObjectDisabled(&o));
}

TEST(ShapeAccessors, DefaultNamesAndCaptions) {
    CurrentLanguage = 0;
    DrawingObject o{};
    o.objectType = ObjShape;
    o.presetType = 5;
    o.objectId = 3;
    EXPECT_EQ(Name(&o), u"Isosceles Triangle 3");
    o.presetType = 1;
    EXPECT_EQ(Name(&o), u"Rectangle 3");
    // Text turns the rectangle's default name into that of a text box, and an explicit name then
    // takes precedence over both.
    SetWideString(&o.text, u"x");
    EXPECT_EQ(Name(&o), u"TextBox 3");
    SetWideString(&o.name, u"Mine");
    EXPECT_EQ(Name(&o), u"Mine");
    ClearDrawingObject(&o);

    o.objectType = ObjCheckBox;
    o.objectId = 12;
    SetDefaultControlCaption(&o, nullptr);
    EXPECT_EQ(std::u16string(o.text), u"Check Box 12");
    SetDefaultControlCaption(&o, u"Agree");
    EXPECT_EQ(std::u16string(o.text), u"Agree");
    ClearDrawingObject(&o);

    // A null caption gives a check box its default text but leaves a list box's existing text
    // alone.
    o.objectType = ObjListBox;
    SetWideString(&o.text, u"keep");
    SetDefaultControlCaption(&o, nullptr);
    EXPECT_EQ(std::u16string(o.text), u"keep");
    ClearDrawingObject(&o);
}

// New objects are named in the interface language: the type word or the
// preset's name.
TEST(ShapeAccessors, DefaultNamesFollowTheInterfaceLanguage) {
    struct Case {
        i32 language;
        u32 type;
        i32 preset;
        const char16_t* want;
    } cases[] = {
        {9, ObjShape, 1, u"Rechteck 3"},          {8, ObjShape, 3, u"Ellipse 3"},
        {18, ObjShape, 5, u"Triángulo isósceles 3"}, {12, ObjShape, 1, u"正方形/長方形 3"},
        {17, ObjCheckBox, 0, u"Флажок 3"},          {9, ObjChart, 0, u"Diagramm 3"},
        {9, ObjShape, 116, u"Flussdiagramm: Grenzstelle 3"}, {9, ObjShape, 185, u"Doppelte eckige Klammer 3"}, {0, ObjShape, 1, u"Rectangle 3"},
    };
    for (const Case& c : cases) {
        CurrentLanguage = c.language;
        DrawingObject o{};
        o.objectType = c.type;
        o.presetType = c.preset;
        o.objectId = 3;
        EXPECT_EQ(Name(&o), c.want) << c.language << " " << c.preset;
    }
    // The language is global, so it is put back to keep later tests independent of the last row.
    CurrentLanguage = 0;
}

TEST(ShapeAccessors, FreeformExtentIsTheLargestVertex) {
    // Six header bytes, then three vertices of two little-endian 16-bit words: (10, 5), (200, 7)
    // and (30, 346), the last from 90 + 1 * 256. The largest x and the largest y belong to
    // different vertices, so each has to be tracked separately.
    u8 block[6 + 3 * 4] = {3, 0, 3, 0, 4, 0, 10, 0, 5, 0, 200, 0, 7, 0, 30, 0, 90, 1};
    DrawingObject o{};
    SetFreeformExtent(&o, block);
    u32 right = 0, bottom = 0;
    EXPECT_TRUE(GetShapeProp(&o, PropGeoRight, &right));
    EXPECT_TRUE(GetShapeProp(&o, PropGeoBottom, &bottom));
    EXPECT_EQ(right, 200u);
    EXPECT_EQ(bottom, 346u);
    ClearDrawingObject(&o);
}
