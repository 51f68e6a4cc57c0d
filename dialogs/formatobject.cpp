// The pages of the Format Object sheet and its command.  Every page edits
// the one copy of the object that the command made; only OK puts the copy
// in the object's place.  Reference fields (cell link, input range, macro)
// are read as references on the active sheet; a field that is not one
// keeps its page with "Reference is not valid".
#include "dialogs/formatobject.h"
#include "grid/formcontrols.h"
#include "dialogs/fontspan.h"
#include "dialogs/chartpagekit.h"

#include <cmath>
#include <cstring>
#include <string>

#include "dialogs/customcontrols.h"
#include "dialogs/dialogcommon.h"
#include "dialogs/formatcells.h"
#include "drawing/shapeaccessors.h"
#include "formula/compiler.h"
#include "foundation/locale.h"
#include "foundation/memory.h"
#include "foundation/richtext.h"
#include "foundation/shellservices.h"
#include "grid/sheetview.h"
#include "model/formulaengine.h"
#include "model/lexer_number.h"
#include "model/sheetgrid.h"
#include "model/undo.h"
#include "model/workbook.h"
#include "platform/control.h"
#include "platform/wcrt.h"
#include "resources/format_texts.h"
#include "resources/object_dialogs.h"
#include "resources/object_texts.h"

namespace {

// Values of objectType that choose the sheet's pages and the branches inside them. A type that is
// not listed falls to the default of PagesOf and gets just the Macro and Properties pages.
enum : i32 {
    kTypeLine = 1,
    kTypeRectangle = 2,
    kTypeOval = 3,
    kTypeArc = 4,
    kTypeTextBox = 6,
    kTypeButton = 7,
    kTypePicture = 8,
    kTypePolygon = 9,
    kTypeCheckBox = 11,
    kTypeOptionButton = 12,
    kTypeLabel = 14,
    kTypeSpinner = 16,
    kTypeScrollBar = 17,
    kTypeListBox = 18,
    kTypeGroupBox = 19,
    kTypeDropDown = 20,
    kTypeShape = 30,
};

// Formula slots of an object.
constexpr i32 kMacroSlot = 0;
// Read and written by the check, list and scroll pages; the input slot below belongs to the list
// and drop-down pages alone.
constexpr i32 kLinkSlot = 1;
constexpr i32 kInputSlot = 2;

// Added to a palette index to form a colour property: index 10 is stored as 0x0800000A.
// ShownColour masks the flag off again, so the pickers deal in bare indexes.
constexpr u32 kPaletteColour = 0x08000000;
// Stands for a missing width property. LeaveColorsPage removes the property instead of storing
// this value.
constexpr u32 kDefaultLineWidth = 9525; // EMU, 0.75 pt

const char16_t* Text(int i) { return kFormatObjectTexts.At(CurrentLanguage, i); }

// The page's user data must hold the object before this is called, which is why the page
// procedures run KeepPageRecord before they fill a page. The Alignment page carries a
// FormatDialogState instead, so this must not be used on it.
DrawingObject* ObjectOf(HWND page) { return reinterpret_cast<DrawingObject*>(GetWindowLongPtrW(page, GWL_USERDATA)); }

// Each pair is a control id and an index into the text table. The array's length is lost in the
// call, so n has to follow the number of rows when a label is added.
void SetLabels(HWND page, const int (*pairs)[2], int n) {
    for (int i = 0; i < n; ++i) SetDlgItemTextW(page, pairs[i][0], Text(pairs[i][1]));
}

// Replaces an owned string. The old block is freed before the copy is made, so text must not point
// into the slot itself; a null text just empties the slot.
void SetText(char16_t** slot, const char16_t* text) {
    FreeBlock(slot);
    if (text == nullptr) return;
    const size_t n = wcslen(text);
    if (AllocBlock(slot, (n + 1) * sizeof(char16_t))) memcpy(*slot, text, (n + 1) * sizeof(char16_t));
}

// The reference of a formula slot as the field shows it, without "=".
void ShowRefField(HWND page, int id, const TokenArray* tokens) {
    // An empty slot writes nothing and leaves the field as the template made it.
    if (tokens->tokenBytes != 0) SetDlgItemTextW(page, id, DlgRefText(tokens));
}

// Reads a reference field into the slot: empty removes it; 0 (with the
// message shown and the field selected) when the text is no reference.
// With names allowed a single defined name is taken whatever it refers to.
i32 ReadRefField(HWND page, int id, TokenArray* out, i32 allowNames) {
    // The text is parsed into a local array, so a rejected entry leaves the slot with the
    // reference it had.
    TokenArray tokens{};
    if (!ReadReferenceField(CurrentLanguage, page, id, &tokens, allowNames)) {
        FocusAndSelectDlgItem(page, id);
        return 0;
    }
    InitTokenArray(out);
    SwapTokenArrays(out, &tokens);
    return 1;
}

// GetDlgItemInt gives 0 when it cannot convert, and the ok flag is not looked at: an empty field
// and one with letters both read as 0.
u32 ReadUnsigned(HWND page, int id) {
    BOOL ok = FALSE;
    return GetDlgItemInt(page, id, &ok, FALSE);
}

// The upper bound is tested while v is still unsigned, so a value past the i32 range becomes hi
// rather than turning negative. With bounds 0 and 30000, 40000 gives 30000. hi itself must not be
// negative.
i32 Clamp(u32 v, i32 lo, i32 hi) { return v > u32(hi) ? hi : i32(v) < lo ? lo : i32(v); }

// The box says "3D" while the object stores the opposite, so the flag is inverted here and again
// when a page is left.
void ShowThreeD(HWND page, int id, const DrawingObject* o) {
    SetDlgItemTextW(page, id, Text(kFo3D));
    SetDlgItemCheck(page, id, o->noThreeD == 0);
}

// Text (and the Control page of buttons, labels and group boxes)

enum : int { kTextLabel = 972, kTextField = 973, kThreeDBox = 974, kFontButton = 975 };

// Serves both the text template and the group box template, which share these control ids; the
// object's type decides which of the controls are shown.
void InitTextPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    SetDlgItemTextW(page, kTextLabel, Text(kFoText));
    SetDlgItemTextW(page, kTextField, o->text != nullptr ? o->text : u"");
    // Labels and group boxes have one font: no Font button, no runs.
    const bool runs = o->objectType != kTypeLabel && o->objectType != kTypeGroupBox;
    SetDlgItemTextW(page, kFontButton, Text(kFoFontButton));
    ShowDlgItem(page, kFontButton, runs ? 1 : 0);
    // Number 3 is the object text's own place among the subclassed title edits. Without the
    // subclass the current runs would not move with typing, and StoreTitleEdit would put fonts on
    // the wrong characters.
    if (runs) SubclassTitleEdit(page, kTextField, 3);
    if (o->objectType == kTypeGroupBox)
        ShowThreeD(page, kThreeDBox, o);
    else
        ShowDlgItem(page, kThreeDBox, 0);
}

// The slot holds the addresses of the object's own fields, so StartTitleEdit reads from the copy
// and StoreTitleEdit writes straight into it. It must not outlive the object.
ChartTitleSlot TextSlot(DrawingObject* o) { return ChartTitleSlot{&o->text, &o->fontIndex, &o->textRuns}; }

// The Font button: the Font sheet for the selected characters, all of the
// text when none are selected.
void FontForSelectedText(HWND page) {
    DrawingObject* o = ObjectOf(page);
    HWND edit = GetDlgItem(page, kTextField);
    DWORD s = 0, e = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    // Equal ends mean a bare caret. Selecting 0 to -1 takes the whole text, and the selection
    // stays that way after the Font sheet closes.
    if (s == e) SendMessageW(edit, EM_SETSEL, 0, -1);
    ShowFontPropertySheet(edit, FontSpanSheet, o->fontIndex, kFormatCellsTexts.At(CurrentLanguage, kFcFont));
}

// Has two ways to store the text. Types with a Font button hand over to StoreTitleEdit, which
// takes the edit's current runs and clears them; labels and group boxes replace the text and then
// trim the runs already stored in the object.
LONG_PTR LeaveTextPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    if (o->objectType == kTypeGroupBox) o->noThreeD = !IsDlgItemChecked(page, kThreeDBox);
    if (o->objectType != kTypeLabel && o->objectType != kTypeGroupBox) {
        // The runs followed every change of the text; they go back with it.
        StoreTitleEdit(page, kTextField, TextSlot(o));
        return 0;
    }
    // Neither StartTitleEdit nor the subclass was used for these types, so the edit service's runs
    // say nothing about this text and must not be used here.
    char16_t* text = GetDlgItemTextAlloc(page, kTextField);
    SetText(&o->text, text);
    FreeBlock(&text);
    // Runs past the end of the new text go; a run at the first character
    // becomes the object's font.
    TextRunArray runs{};
    // The packed runs are unpacked before their block is freed; the other order would read freed
    // memory. Trimming needs the new text, so o->text has to be set by now.
    UnpackTextRuns(o->textRuns, &runs);
    FreeBlock(&o->textRuns);
    TrimTextRuns(&runs, o->text != nullptr ? o->text : u"");
    // With runs at 0 and 5, the font of the first goes to fontIndex and just the run at 5 is
    // packed again. Text before the first remaining run takes the object's font.
    if (runs.count > 0 && runs.data[0]->position == 0) {
        o->fontIndex = runs.data[0]->font;
        TextRunArrayDelete(&runs, 0);
    }
    o->textRuns = PackTextRuns(&runs);
    TextRunArrayClear(&runs, 1);
    return 0;
}

// Check box and option button

enum : int { kCheckText = 983, kUnchecked = 985, kChecked = 986, kMixed = 987, kCheckLink = 989, kCheck3D = 990 };

// Fills the page from the copy. The three radio buttons must keep consecutive ids, because
// CheckRadioButton clears the whole range from kUnchecked to kMixed.
void InitCheckPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    static constexpr int kLabels[][2] = {{982, kFoText},         {984, kFoValue},    {kUnchecked, kFoUnchecked},
                                         {kChecked, kFoChecked}, {kMixed, kFoMixed}, {988, kFoCellLink}};
    SetLabels(page, kLabels, 6);
    SetDlgItemTextW(page, kCheckText, o->text != nullptr ? o->text : u"");
    // An option button has no mixed state, so that choice is greyed for it.
    EnableDlgItem(page, kMixed, o->objectType == kTypeCheckBox);
    // 0 is unchecked, 1 is checked and any other value shows as mixed; LeaveCheckPage stores mixed
    // as 2.
    const int value = o->value == 0 ? kUnchecked : o->value == 1 ? kChecked : kMixed;
    CheckRadioButton(page, kUnchecked, kMixed, value);
    ShowRefField(page, kCheckLink, &o->formulas[kLinkSlot]);
    ShowThreeD(page, kCheck3D, o);
}

// The text is stored before the link is checked, so a bad link keeps the page with the new text
// already in the copy. The live object is not affected, since the command swaps the copy in only
// after OK.
LONG_PTR LeaveCheckPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    char16_t* text = GetDlgItemTextAlloc(page, kCheckText);
    SetText(&o->text, text);
    FreeBlock(&text);
    if (!ReadRefField(page, kCheckLink, &o->formulas[kLinkSlot], 0)) return kKeepPage;
    o->value = IsDlgItemChecked(page, kUnchecked) ? 0 : IsDlgItemChecked(page, kChecked) ? 1 : 2;
    o->noThreeD = !IsDlgItemChecked(page, kCheck3D);
    return 0;
}

// List box and drop-down

void InitListPage(HWND page, int first) {
    DrawingObject* o = ObjectOf(page);
    SetDlgItemTextW(page, first, Text(kFoInputRange));
    SetDlgItemTextW(page, first + 2, Text(kFoCellLink));
    ShowRefField(page, first + 1, &o->formulas[kInputSlot]);
    ShowRefField(page, first + 3, &o->formulas[kLinkSlot]);
    if (first == 1012) {
        SetDlgItemTextW(page, 1016, Text(kFoDropLines));
        SetDlgItemInt(page, 1017, UINT(o->dropLines), FALSE);
        ShowThreeD(page, 1018, o);
    } else {
        ShowThreeD(page, 1006, o);
    }
}

// The input range is read before the link, so when both are wrong the message and the focus
// concern the input range. A good input range stays in the copy even if the link then keeps the
// page.
LONG_PTR LeaveListPage(HWND page, int first) {
    DrawingObject* o = ObjectOf(page);
    if (!ReadRefField(page, first + 1, &o->formulas[kInputSlot], 0)) return kKeepPage;
    if (!ReadRefField(page, first + 3, &o->formulas[kLinkSlot], 0)) return kKeepPage;
    if (first == 1012) {
        // An empty or unreadable field gives 0 lines, and 50000 is stored as 30000.
        o->dropLines = Clamp(ReadUnsigned(page, 1017), 0, 30000);
        o->noThreeD = !IsDlgItemChecked(page, 1018);
    } else {
        o->noThreeD = !IsDlgItemChecked(page, 1006);
    }
    return 0;
}

// Scroll bar and spinner

void InitScrollPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    static constexpr int kLabels[][2] = {{1022, kFoCurrent},   {1024, kFoMinimum},    {1026, kFoMaximum},
                                         {1028, kFoIncrement}, {1030, kFoPageChange}, {1032, kFoCellLink}};
    SetLabels(page, kLabels, 6);
    SetDlgItemInt(page, 1023, UINT(o->value), FALSE);
    SetDlgItemInt(page, 1025, UINT(o->minValue), FALSE);
    SetDlgItemInt(page, 1027, UINT(o->maxValue), FALSE);
    SetDlgItemInt(page, 1029, UINT(o->increment), FALSE);
    SetDlgItemInt(page, 1031, UINT(o->pageChange), FALSE);
    // A spinner's page change is greyed but still filled in, because LeaveScrollPage reads the
    // field back whatever the type.
    const i32 scrollBar = o->objectType == kTypeScrollBar;
    for (int id : {1030, 1031}) EnableDlgItem(page, id, scrollBar);
    ShowRefField(page, 1033, &o->formulas[kLinkSlot]);
    ShowThreeD(page, 1034, o);
}

// Reads the numbers first, then the link. The minimum and maximum must be in order before the page
// may be left; the values read up to a failure stay in the copy.
LONG_PTR LeaveScrollPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    o->value = i32(ReadUnsigned(page, 1023));
    const u32 minimum = ReadUnsigned(page, 1025);
    // A minimum too large for i32 becomes 0, but there is no cap at 30000 as there is for the
    // maximum. A minimum of 40000 with a maximum of 50000 is therefore compared as 40000 against
    // 30000 and brings up the message.
    o->minValue = minimum >= 0x80000000u ? 0 : i32(minimum);
    o->maxValue = Clamp(ReadUnsigned(page, 1027), 0, 30000);
    if (o->minValue > o->maxValue) {
        ShowDialogMessage(page, Text(kFoMinMaxMessage));
        return kKeepPage;
    }
    o->increment = Clamp(ReadUnsigned(page, 1029), 0, 30000);
    o->pageChange = Clamp(ReadUnsigned(page, 1031), 0, 30000);
    if (!ReadRefField(page, 1033, &o->formulas[kLinkSlot], 0)) return kKeepPage;
    o->noThreeD = !IsDlgItemChecked(page, 1034);
    return 0;
}

// Colors and Lines

enum : int { kFillPicker = 1044, kLinePicker = 1047, kWeightField = 1049, kBeginArrow = 1053, kEndArrow = 1055 };

// Used both to enable the arrow pickers and to decide whether they are written back. The two uses
// have to agree, or a greyed picker could change the object.
i32 HasArrows(const DrawingObject* o) { return IsLineOrConnector(o) || IsCalloutShape(o); }
i32 IsCheckOrOption(const DrawingObject* o) {
    return o->objectType == kTypeCheckBox || o->objectType == kTypeOptionButton;
}

// 0x0800000A gives 10, the entry to select in the picker. The low 16 bits are the index; the flag
// of kPaletteColour lies above them.
i32 ShownColour(u32 prop) {
    const u32 index = prop & 0xFFFF;
    return index >= PaletteSize ? kPickerAutomatic : i32(index);
}

// What the pickers show for the object's fill and line: "None" when the
// object is not filled (has no line) by the same test that painting and
// the file writers use, else the colour, indexes past the palette as
// automatic.
i32 ShownFill(const DrawingObject* o) {
    u32 colour = 0;
    if (!ShapeHasFill(o)) return kPickerNone;
    return GetShapeProp(o, PropFillColor, &colour) ? ShownColour(colour) : kPickerAutomatic;
}

// A line that is drawn but has no colour property of its own shows as automatic, as a fill does in
// ShownFill.
i32 ShownLine(const DrawingObject* o) {
    u32 colour = 0;
    if (!ShapeHasLine(o)) return kPickerNone;
    return GetShapeProp(o, PropLineColor, &colour) ? ShownColour(colour) : kPickerAutomatic;
}

u32 LineWidthOf(const DrawingObject* o) {
    u32 width = 0;
    return GetShapeProp(o, PropLineWidth, &width) ? width : kDefaultLineWidth;
}

// Shows the state through ShownFill, ShownLine and LineWidthOf, the same functions LeaveColorsPage
// compares with to find what changed. A new way of showing a value must go into them, or an
// untouched page would look edited.
void InitColorsPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    static constexpr int kLabels[][2] = {{1042, kFoFill},   {1043, kFoColor},  {1045, kFoLine},
                                         {1046, kFoColor},  {1048, kFoWeight}, {1050, kFoPoints},
                                         {1051, kFoArrows}, {1052, kFoBegin},  {1054, kFoEnd}};
    SetLabels(page, kLabels, 9);
    SendDlgItemMessageW(page, kFillPicker, kPickerSetOptions, kPickerOfferNone, 0);
    SendDlgItemMessageW(page, kLinePicker, kPickerSetOptions, kPickerOfferNone, 0);
    // Lines and connectors have no fill to edit, so the picker is greyed, and LeaveColorsPage
    // skips it by the same test.
    const i32 line = IsLineOrConnector(o);
    for (int id : {1043, int(kFillPicker)}) EnableDlgItem(page, id, !line);
    SendDlgItemMessageW(page, kFillPicker, CB_SETCURSEL, WPARAM(ShownFill(o)), 0);
    SendDlgItemMessageW(page, kLinePicker, CB_SETCURSEL, WPARAM(ShownLine(o)), 0);
    // Widths are kept in EMU, 914400 to the inch, and shown in points, 72 to the inch: 9525 * 72 /
    // 914400 is 0.75.
    SetDlgItemTextW(page, kWeightField, NumberToText(double(LineWidthOf(o)) * 72 / 914400, 15));
    for (int id : {1048, int(kWeightField), 1050}) EnableDlgItem(page, id, !IsCheckOrOption(o));
    // Style 0 stands for no arrow property, which matches LeaveColorsPage removing the property
    // when the first entry is chosen.
    u32 begin = 0, end = 0;
    GetShapeProp(o, PropLineStartArrow, &begin);
    GetShapeProp(o, PropLineEndArrow, &end);
    SendDlgItemMessageW(page, kBeginArrow, CB_SETCURSEL, begin, 0);
    SendDlgItemMessageW(page, kEndArrow, CB_SETCURSEL, end, 0);
    for (int id : {1051, 1052, int(kBeginArrow), 1054, int(kEndArrow)}) EnableDlgItem(page, id, HasArrows(o));
}

// Only what the user changed is written: a picker or field that still shows
// what the object has leaves its properties as they are, so that OK on an
// untouched page leaves the object equal to what it was.
LONG_PTR LeaveColorsPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    const i32 fill = i32(SendDlgItemMessageW(page, kFillPicker, CB_GETCURSEL, 0, 0));
    // Compared with the copy as it is now, not as it was when the page opened, so leaving the page
    // a second time without a new choice writes no fill again.
    if (!IsLineOrConnector(o) && fill != ShownFill(o)) {
        if (fill == kPickerNone) {
            // The value for None and the one for a colour differ in the bit 0x10 alone. The colour
            // property is left in place when the fill is taken away.
            SetShapeProp(o, PropFillBooleans, 0x110000);
        } else {
            SetShapeProp(o, PropFillBooleans, 0x110010);
            // A picked index 5 is stored as 0x08000005. Automatic is a picker value and not a
            // palette index, so it is replaced by the window background's index before the flag is
            // added.
            SetShapeProp(o, PropFillColor,
                         kPaletteColour + u32(fill == kPickerAutomatic ? PaletteWindowBackground : fill));
        }
    }
    const i32 line = i32(SendDlgItemMessageW(page, kLinePicker, CB_GETCURSEL, 0, 0));
    // ShownLine is asked again in the second test, but nothing has been written in between, so
    // both tests see the same line.
    if (line != ShownLine(o) && line == kPickerNone) {
        SetShapeProp(o, PropLineBooleans, 0x80000);
    } else if (line != ShownLine(o)) {
        // As with the fill, one bit, here 0x8, separates a line with a colour from None. An
        // automatic line is stored with index 64.
        SetShapeProp(o, PropLineBooleans, 0x80008);
        SetShapeProp(o, PropLineColor, kPaletteColour + u32(line == kPickerAutomatic ? 64 : line));
    }
    if (!IsCheckOrOption(o)) {
        double points = 0;
        GetDlgItemNumber(page, kWeightField, &points);
        // Written as a negated range so that a NaN, which fails every comparison, is refused too.
        // The fill and line choices are in the copy by now; the next attempt finds them unchanged
        // and goes on to the weight.
        if (!(points >= 0 && points <= 1584)) {
            ShowDialogMessage(page, Text(kFoWeightMessage));
            FocusAndSelectDlgItem(page, kWeightField);
            return kKeepPage;
        }
        // One point is 12700 EMU, so 0.75 gives 9525. Rounding makes an untouched field come back
        // exact: 10000 EMU shows as about 0.78740157480315 points, and the product rounds to 10000
        // again. The largest entry, 1584, gives 20116800, which fits u32.
        const u32 emu = u32(std::llround(points * 12700));
        // The default width is expressed by having no property. Storing it would make the object
        // differ from one that never had a width.
        if (emu != LineWidthOf(o) && emu == kDefaultLineWidth)
            RemoveShapeProp(o, PropLineWidth);
        else if (emu != LineWidthOf(o))
            SetShapeProp(o, PropLineWidth, emu);
    }
    if (HasArrows(o)) {
        const struct {
            int id;
            u32 prop;
        } arrows[] = {{kBeginArrow, PropLineStartArrow}, {kEndArrow, PropLineEndArrow}};
        for (const auto& a : arrows) {
            const LRESULT style = SendDlgItemMessageW(page, a.id, CB_GETCURSEL, 0, 0);
            // No arrow is likewise kept as a missing property rather than as a stored 0.
            if (style == 0)
                RemoveShapeProp(o, a.prop);
            else
                SetShapeProp(o, a.prop, u32(style));
        }
    }
    return 0;
}

// Macro

LONG_PTR LeaveMacroPage(HWND page) {
    // Passes 1 for allowNames, unlike the link and input fields, so a macro can be given by a
    // defined name.
    return ReadRefField(page, 1059, &ObjectOf(page)->formulas[kMacroSlot], 1) ? 0 : kKeepPage;
}

// Properties

enum : int { kMoveAndSize = 1063, kMoveOnly = 1064, kFixed = 1065, kPrintBox = 1066, kNameField = 1068 };

// The name an object goes by when it has none of its own. The copy shares its other blocks with
// the object and must not be cleared; the result is put in a string, so it does not depend on the
// copy afterwards.
std::u16string DefaultName(const DrawingObject* o) {
    DrawingObject unnamed = *o; // a shallow view: only read
    unnamed.name = nullptr;
    const char16_t* name = GetDrawingObjectName(&unnamed);
    return name != nullptr ? name : u"";
}

void InitPropertiesPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    static constexpr int kLabels[][2] = {{1062, kFoPositioning},   {kMoveAndSize, kFoMoveAndSize},
                                         {kMoveOnly, kFoMoveOnly}, {kFixed, kFoFixed},
                                         {kPrintBox, kFoPrint},    {1067, kFoName}};
    SetLabels(page, kLabels, 6);
    EnableDlgItem(page, kMoveAndSize, CanMoveAndSizeWithCells(o));
    // Placement 0 is move and size, 2 is move only, and any other value shows as fixed, which
    // LeavePropertiesPage stores as 3.
    CheckRadioButton(page, kMoveAndSize, kFixed,
                     o->placement == 0   ? kMoveAndSize
                     : o->placement == 2 ? kMoveOnly
                                         : kFixed);
    SetDlgItemCheck(page, kPrintBox, IsObjectPrintable(o));
    const std::u16string name = o->name != nullptr ? std::u16string(o->name) : DefaultName(o);
    SetDlgItemTextW(page, kNameField, name.c_str());
}

// A typed name is kept only when it differs from the default. If the default were "Oval 3",
// leaving that text or typing it over a custom name would store no name at all. An empty result
// from the field also removes the custom name.
LONG_PTR LeavePropertiesPage(HWND page) {
    DrawingObject* o = ObjectOf(page);
    o->placement = IsDlgItemChecked(page, kMoveAndSize) ? 0 : IsDlgItemChecked(page, kMoveOnly) ? 2 : 3;
    SetObjectPrintable(o, IsDlgItemChecked(page, kPrintBox));
    char16_t* text = GetDlgItemTextAlloc(page, kNameField);
    // Built as a string of its own because the name block may be freed below while the texts are
    // still being dealt with.
    const std::u16string current = o->name != nullptr ? std::u16string(o->name) : DefaultName(o);
    if (text == nullptr) {
        FreeBlock(&o->name);
    } else if (current != text) {
        FreeBlock(&o->name);
        if (DefaultName(o) != text) SetText(&o->name, text);
    }
    FreeBlock(&text);
    return 0;
}

// The page list of an object type.
enum PageKind : i32 {
    // The first three kinds all use ObjectTextPageProc. The plain text and control text pages
    // share a template and differ in the tab's title; the group box has a template of its own.
    kPageText,
    kPageControlText,
    kPageGroup,
    kPageCheck,
    kPageList,
    kPageDrop,
    kPageScroll,
    kPageAlignment,
    kPageColors
};

// The entries past count are zero, which is also the value of kPageText, so a reader must stop at
// count and not look for an end mark.
struct PageChoice {
    i32 kinds[4];
    i32 count;
    int caption;
};

// Chooses the pages that depend on the type, in tab order, and the sheet's caption.
// ShowFormatObjectSheet adds Macro and Properties after them for every type, so they are not
// listed here.
PageChoice PagesOf(const DrawingObject* o) {
    switch (o->objectType) {
        case kTypeLine:
        case kTypePolygon: return {{kPageColors}, 1, kFoDrawingCaption};
        case kTypeRectangle:
        case kTypeOval:
        case kTypeArc:
        case kTypeTextBox: return {{kPageText, kPageAlignment, kPageColors}, 3, kFoDrawingCaption};
        case kTypeButton: return {{kPageControlText, kPageAlignment}, 2, kFoControlCaption};
        case kTypePicture: return {{}, 0, kFoPictureCaption};
        case kTypeCheckBox:
        case kTypeOptionButton: return {{kPageCheck, kPageColors}, 2, kFoControlCaption};
        case kTypeLabel: return {{kPageControlText}, 1, kFoControlCaption};
        case kTypeSpinner:
        case kTypeScrollBar: return {{kPageScroll}, 1, kFoControlCaption};
        case kTypeListBox: return {{kPageList}, 1, kFoControlCaption};
        case kTypeGroupBox: return {{kPageGroup}, 1, kFoControlCaption};
        case kTypeDropDown: return {{kPageDrop}, 1, kFoControlCaption};
        // A drawn shape gets the text and alignment pages only if its shape type can hold text.
        case kTypeShape:
            if (ShapeTypeCanHaveText(o)) return {{kPageText, kPageAlignment, kPageColors}, 3, kFoDrawingCaption};
            return {{kPageColors}, 1, kFoDrawingCaption};
        default: return {{}, 0, kFoDrawingCaption};
    }
}

} // namespace

// Has its own message handling because it needs the Font button and the activation notice.
// StartTitleEdit loads the runs when the page becomes active and LeaveTextPage stores and clears
// them, which lets the single set of current runs serve whichever page is active.
INT_PTR ObjectTextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        KeepPageRecord(page, lParam);
        InitTextPage(page);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == kFontButton) {
        FontForSelectedText(page);
        return TRUE;
    }
    if (message != WM_NOTIFY) return FALSE;
    // While the page is active the text's runs are the edit's current runs.
    DrawingObject* o = ObjectOf(page);
    // Labels and group boxes are left out because LeaveTextPage does not collect edit runs for
    // them. The notice still goes on to AnswerPageNotify.
    if (reinterpret_cast<const NMHDR*>(lParam)->code == PSN_SETACTIVE && o->objectType != kTypeLabel &&
        o->objectType != kTypeGroupBox)
        StartTitleEdit(TextSlot(o));
    return AnswerPageNotify(page, lParam, LeaveTextPage);
}

INT_PTR ObjectCheckPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitCheckPage, LeaveCheckPage);
}

INT_PTR ObjectListPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(
        page, message, lParam, [](HWND p) { InitListPage(p, 1002); }, [](HWND p) { return LeaveListPage(p, 1002); });
}

// The id 1012 also switches on the drop lines field in the shared list code.
INT_PTR ObjectDropDownPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(
        page, message, lParam, [](HWND p) { InitListPage(p, 1012); }, [](HWND p) { return LeaveListPage(p, 1012); });
}

INT_PTR ObjectScrollPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitScrollPage, LeaveScrollPage);
}

INT_PTR ObjectColorsPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitColorsPage, LeaveColorsPage);
}

INT_PTR ObjectMacroPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        KeepPageRecord(page, lParam);
        SetDlgItemTextW(page, 1058, Text(kFoReference));
        ShowRefField(page, 1059, &ObjectOf(page)->formulas[kMacroSlot]);
        return TRUE;
    }
    return message == WM_NOTIFY ? AnswerPageNotify(page, lParam, LeaveMacroPage) : FALSE;
}

INT_PTR ObjectPropertiesPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    return PlainPageProcedure(page, message, lParam, InitPropertiesPage, LeavePropertiesPage);
}

// Shows the sheet and returns 1 for OK. The pages write into the object as they are left, even if
// the sheet is cancelled later, so the caller must pass a copy it can throw away.
INT_PTR ShowFormatObjectSheet(DrawingObject* copy) {
    RegisterFormatDialogTemplates();
    // This runs each time the sheet is opened, so templates already registered are passed over.
    for (const DlgTemplate& t : object_dialogs::kTemplates)
        if (FindDialogTemplate(t.id) == nullptr) PlatformRegisterDialogTemplate(&t);
    const i32 large = UseLargeTemplates();
    // The Alignment page edits this record and not the object. It lives on the stack, which is
    // enough because it is used up before this function returns.
    FormatDialogState align{};
    align.mode = 2;
    align.horizontalAlign.known = align.verticalAlign.known = 1;
    align.horizontalAlign.value = copy->textAlignH;
    align.verticalAlign.value = copy->textAlignV;
    const PageChoice choice = PagesOf(copy);
    // PagesOf gives at most three pages and two are added below, so five of the six places are
    // used. Longer page lists need this array and the one in PageChoice checked.
    PROPSHEETPAGEW pages[6];
    i32 n = 0;
    const LPARAM object = reinterpret_cast<LPARAM>(copy);
    for (i32 i = 0; i < choice.count; ++i) {
        // The value large is added to each template id, so every page needs its template under
        // both numbers.
        switch (choice.kinds[i]) {
            case kPageText:
                InitPropertyPage(&pages[n++], 1070 + large, Text(kFoTextTitle), ObjectTextPageProc, object);
                break;
            case kPageControlText:
                InitPropertyPage(&pages[n++], 1070 + large, Text(kFoControlTitle), ObjectTextPageProc, object);
                break;
            case kPageGroup:
                InitPropertyPage(&pages[n++], 970 + large, Text(kFoControlTitle), ObjectTextPageProc, object);
                break;
            case kPageCheck:
                InitPropertyPage(&pages[n++], 980 + large, Text(kFoControlTitle), ObjectCheckPageProc, object);
                break;
            case kPageList:
                InitPropertyPage(&pages[n++], 1000 + large, Text(kFoControlTitle), ObjectListPageProc, object);
                break;
            case kPageDrop:
                InitPropertyPage(&pages[n++], 1010 + large, Text(kFoControlTitle), ObjectDropDownPageProc, object);
                break;
            case kPageScroll:
                InitPropertyPage(&pages[n++], 1020 + large, Text(kFoControlTitle), ObjectScrollPageProc, object);
                break;
            case kPageAlignment:
                InitPropertyPage(&pages[n++], 600 + large, kFormatCellsTexts.At(CurrentLanguage, kFcAlignment),
                                 AlignmentPageProc, reinterpret_cast<LPARAM>(&align));
                break;
            default:
                InitPropertyPage(&pages[n++], 1040 + large, Text(kFoColorsTitle), ObjectColorsPageProc, object);
                break;
        }
    }
    InitPropertyPage(&pages[n++], 1056 + large, Text(kFoMacroTitle), ObjectMacroPageProc, object);
    InitPropertyPage(&pages[n++], 1060 + large, Text(kFoPropertiesTitle), ObjectPropertiesPageProc, object);
    // The cell sheet's start page survives this sheet, which shares a page.
    const i32 startPage = FormatSheetStartPage;
    const INT_PTR result = ShowPropertySheet(Text(choice.caption), pages, n, 0, MainWindow);
    FormatSheetStartPage = startPage;
    if (result == 1) {
        // Alignment reaches the copy only here, and only for a direction the user changed. This
        // has to come before the record is reset.
        if (align.horizontalAlign.changed) copy->textAlignH = align.horizontalAlign.value;
        if (align.verticalAlign.changed) copy->textAlignV = align.verticalAlign.value;
    }
    ResetFormatDialogState(&align);
    return result;
}

// Runs the sheet on a copy of the selected object and commits it as one step that can be undone.
// Without a book, a grid or a valid selected index it does nothing.
void RunFormatObjectCommand() {
    Workbook* b = ActiveBook();
    SheetGrid* g = ActiveGrid();
    if (b == nullptr || g == nullptr || g->selectedObject < 0 || g->selectedObject >= g->drawingObjects.count) return;
    DrawingObject* live = g->drawingObjects.data[g->selectedObject];
    DrawingObject copy;
    InitDrawingObject(&copy);
    CopyDrawingObject(&copy, live);
    const i32 result = i32(ShowFormatObjectSheet(&copy));
    // A rectangle that was given text is a text box from now on.
    if (result == 1 && copy.objectType == ObjRectangle && copy.text != nullptr && copy.text[0] != 0)
        copy.objectType = ObjTextBox;
    // The comparison comes first, so OK without changes adds no undo record and does not mark the
    // book as changed. If the undo record cannot be made, the object stays as it was.
    if (result == 1 && !DrawingObjectsEqual(live, &copy) &&
        PushObjectCopyUndo(CurrentBook, b->activeSheet, UndoObjectFormat, live)) {
        // The record keeps the object as it was; undo swaps it back.
        SwapDrawingObjects(live, &copy);
        // Must follow the swap, since it is given the object's index and not the copy, and so
        // finds the new settings in the grid.
        ApplyControlFormat(CurrentBook, b->activeSheet, g->selectedObject);
        b->dirty = 1;
        InvalidateGridRect();
    }
    // After a swap this releases the object's former contents, otherwise the unused copy. The live
    // object keeps its address in the grid's array either way.
    ClearDrawingObject(&copy);
}
