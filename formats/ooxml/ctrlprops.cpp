// The form controls of a worksheet in the form later programs read them:
// the worksheet's controls list (inside the alternate content of the 2009
// extensions) and one control-properties part per control holding its
// formControlPr.  The VML drawing keeps the classic form of the same
// controls; both number a control by its VML shape id.
#include "formats/ooxml/xlsxdrawing.h"

#include "drawing/shapeaccessors.h"
#include "formats/ooxml/ooxml_uri.h"
#include "formats/ooxml/write_package.h"
#include "formats/ooxml/xlsxchart.h"
#include "formula/formulatext.h"
#include "foundation/memory.h"
#include "model/drawinghelpers.h"
#include "model/drawingobject.h"
#include "model/workbook.h"
#include "platform/wcrt.h"

namespace {

// Writes a sheet's form controls as a list in the worksheet plus one numbered part per control,
// and reads both back. On save, XlsxWriteSheetControls numbers the controls from
// s->ctrlPropCounter, and XlsxWriteCtrlProps then walks the same objects in the same order to give
// the parts the same numbers. The second call must come before another sheet's list is written,
// because that resets sheetFirstCtrlProp. On load, XlsxReadSheetControls collects pairs of shape
// id and relationship id, and XlsxApplyCtrlPropsPart lays one part's settings over a drawing
// object.
constexpr const char* kCtrlPropType = "application/vnd.ms-excel.controlproperties+xml";

// The formControlPr objectType of a control kind.
const char* ObjectTypeName(i32 type) {
    switch (type) {
        case ObjButton: return "Button";
        case ObjCheckBox: return "CheckBox";
        case ObjOptionButton: return "Radio";
        case ObjLabel: return "Label";
        case ObjSpinner: return "Spin";
        case ObjScrollBar: return "Scroll";
        case ObjListBox: return "List";
        case ObjGroupBox: return "GBox";
        case ObjDropDown: return "Drop";
        // The null result is also how IsCtrlPropControl tells that an object is no control, so a
        // kind added to this switch joins the list and gets a part as well.
        default: return nullptr;
    }
}

void WriteFormulaAttr(ZipWriter* w, const char* name, i32 book, const TokenArray* t) {
    // An empty formula writes no attribute at all, so callers need not test for one.
    if (t->tokenBytes == 0) return;
    PartWriteAttrText(
        w, name,
        FormulaToText(t, {.book = book,
                          .flags = FormulaTextA1 | FormulaTextXlnm | FormulaTextNoEquals | FormulaTextExactNumbers}));
}

void AppendNumber(StrBuf* b, i32 n) { StrBufAppendInt(b, n); }

// The part name or relationship target of control-properties part n.
void CtrlPropName(StrBuf* out, const char16_t* prefix, i32 n) {
    StrBufAppend(out, prefix);
    AppendNumber(out, n);
    StrBufAppend(out, u".xml");
}

// The first option button of its group box (or of the sheet's free buttons).
i32 IsFirstButton(const SheetGrid* g, i32 at) {
    const i32 group = FindGroupBoxOfControl(&g->drawingObjects, at);
    // Only objects before this one are looked at. With option buttons at 0, 1 and 2, where 0 and 2
    // share a group box, 0 and 1 are first buttons and 2 is not.
    for (i32 i = 0; i < at; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (o->objectType == ObjOptionButton && IsCtrlPropControl(o) &&
            FindGroupBoxOfControl(&g->drawingObjects, i) == group)
            return 0;
    }
    return 1;
}

// Leaves the anchor and controlPr elements open: the caller writes the two corners into the anchor
// and then closes both.
void WriteControlPr(XlsxSaveState* s, const DrawingObject* o) {
    ZipWriter* w = &s->zip;
    PartWriteAscii(w, "<controlPr defaultSize=\"0\"");
    // A control is printed as its flag says.
    if (!(o->objectFlags & ObjectPrintable)) PartWriteAttr(w, "print", "0");
    // Spinners and scroll bars fall to the default and get neither attribute.
    switch (o->objectType) {
        case ObjButton:
        case ObjGroupBox: PartWriteAttr(w, "autoFill", "0"); break;
        case ObjCheckBox:
        case ObjOptionButton:
        case ObjLabel:
            PartWriteAttr(w, "autoFill", "0");
            PartWriteAttr(w, "autoLine", "0");
            break;
        case ObjListBox:
        case ObjDropDown: PartWriteAttr(w, "autoLine", "0"); break;
        default: break;
    }
    PartWriteAttr(w, "autoPict", "0");
    // The object's formulas go by position: 0 is the macro, 1 the linked cell and 2 the list's
    // source range.
    WriteFormulaAttr(w, "macro", s->book, &o->formulas[0]);
    PartWriteAscii(w, "><anchor");
    // An object that moves and sizes gets both attributes, one that only moves gets the first, and
    // any other placement gets neither.
    if (o->placement == PlaceMoveAndSize || o->placement == PlaceMoveOnly) PartWriteAttr(w, "moveWithCells", "1");
    if (o->placement == PlaceMoveAndSize) PartWriteAttr(w, "sizeWithCells", "1");
    PartWriteAscii(w, ">");
}

} // namespace

i32 IsCtrlPropControl(const DrawingObject* o) {
    // The list, the parts and the first-button test all go by this one answer, which keeps their
    // numbering and grouping in step.
    return IsVmlObject(o) && o->objectType != ObjComment && ObjectTypeName(o->objectType) != nullptr;
}

void XlsxWriteSheetControls(XlsxSaveState* s, i32 sheet, const SheetGrid* g) {
    // Set before the early returns, so that a sheet without a list leaves both counters equal and
    // XlsxWriteCtrlProps writes no parts for it.
    s->sheetFirstCtrlProp = s->ctrlPropCounter;
    if (s->fileType == FileTypeXlsb || s->sheetVml == 0 || g == nullptr) return;
    i32 any = 0;
    // Looks ahead for one control, so that a sheet without any gets no empty controls element.
    for (i32 i = 0; i < g->drawingObjects.count && !any; ++i) any = IsCtrlPropControl(g->drawingObjects.data[i]);
    if (!any) return;
    ZipWriter* w = &s->zip;
    PartWriteAscii(w, "<mc:AlternateContent");
    PartWriteAttr(w, "xmlns:mc", NsMarkupCompatibility);
    PartWriteAttr(w, "xmlns:x14", NsX14);
    PartWriteAttr(w, "xmlns:xdr", NsSpreadsheetDrawing);
    PartWriteAscii(w, "><mc:Choice Requires=\"x14\"><controls>");
    // Counts the VML objects passed so far, controls or not, because the shape id is made from
    // that place and must match the VML drawing's.
    i32 k = 0;
    for (i32 i = 0; const DrawingObject* o = NextCtrlPropControl(g, &i, &k);) {
        // The counter runs on from sheet to sheet, so part names stay unique in the package: at 3,
        // a sheet with two controls takes ctrlProp4.xml and ctrlProp5.xml and leaves 5.
        const i32 n = ++s->ctrlPropCounter;
        StrBuf target{};
        CtrlPropName(&target, u"../ctrlProps/ctrlProp", n);
        // The target is relative to the worksheet's folder, while XlsxWriteCtrlProps names the
        // same part from the package root. The number returned here becomes the rId of the control
        // element.
        const i32 rel = XlsxAddRelLine(&s->sheetRelLines, RelCtrlProp, StrBufCStr(&target), nullptr);
        StrBufClear(&target, 1);
        PartWriteAscii(w, "<mc:AlternateContent><mc:Choice Requires=\"x14\"><control");
        PartWriteAttrInt(w, "shapeId", XlsxVmlShapeId(s, k));
        PartWriteAscii(w, " r:id=\"rId");
        PartWriteInt(w, rel);
        PartWriteAscii(w, "\"");
        PartWriteAttrText(w, "name", GetDrawingObjectName(o));
        PartWriteAscii(w, ">");
        WriteControlPr(s, o);
        XlsxWriteAnchorCorners(s, sheet, g, o, "from", "to");
        PartWriteAscii(w, "</anchor></controlPr></control></mc:Choice></mc:AlternateContent>");
    }
    PartWriteAscii(w, "</controls></mc:Choice></mc:AlternateContent>");
}

const DrawingObject* NextCtrlPropControl(const SheetGrid* g, i32* i, i32* k) {
    while (*i < g->drawingObjects.count) {
        // The index moves past the object before it is tested, so the next call goes on behind the
        // one returned. The caller starts both counters at 0 and leaves them alone between calls.
        const DrawingObject* o = g->drawingObjects.data[(*i)++];
        if (!IsVmlObject(o)) continue;
        // Counted before the control test. For a VML object that is no control, an object outside
        // VML and then a button, the button comes back with k at 2 and i at 3.
        ++*k;
        if (IsCtrlPropControl(o)) return o;
    }
    return nullptr;
}

void XlsxWriteCtrlProps(XlsxSaveState* s, i32 sheet) {
    const Workbook* book = BookAt(s->book);
    const SheetGrid* g = book != nullptr ? SheetGridOf(book->sheets.data[sheet]) : nullptr;
    // Equal counters mean that the sheet's list took no numbers, so there is nothing to write.
    if (g == nullptr || s->ctrlPropCounter == s->sheetFirstCtrlProp) return;
    ZipWriter* w = &s->zip;
    // Counts again from the sheet's first number instead of using ctrlPropCounter, which already
    // stands at the sheet's last one.
    i32 n = s->sheetFirstCtrlProp;
    for (i32 i = 0; i < g->drawingObjects.count; ++i) {
        const DrawingObject* o = g->drawingObjects.data[i];
        if (!IsCtrlPropControl(o)) continue;
        ++n;
        StrBuf name{};
        CtrlPropName(&name, u"xl/ctrlProps/ctrlProp", n);
        StrBuf line{};
        StrBufAppendAscii(&line, "<Override PartName=\"/");
        StrBufAppend(&line, StrBufCStr(&name));
        StrBufAppendAscii(&line, "\" ContentType=\"");
        StrBufAppendAscii(&line, kCtrlPropType);
        StrBufAppendAscii(&line, "\"/>");
        // Called only to end the text with a zero, since line.data is handed over as a bare
        // pointer. The array owns the block once the append succeeds; after a failure it is freed
        // here.
        StrBufCStr(&line);
        if (!StrArrayAppend(&s->overrides, line.data)) StrBufClear(&line, 1);
        ZipBeginXmlPart(w, StrBufCStr(&name), 8);
        StrBufClear(&name, 1);
        PartWriteAscii(w, "<formControlPr");
        PartWriteAttr(w, "xmlns", NsX14);
        PartWriteAttr(w, "objectType", ObjectTypeName(o->objectType));
        const TokenArray* link = &o->formulas[1];
        const TokenArray* range = &o->formulas[2];
        switch (o->objectType) {
            case ObjButton:
            case ObjLabel: PartWriteAttr(w, "lockText", "1"); break;
            case ObjCheckBox:
            case ObjOptionButton:
                // The value 1 is checked and 2 is mixed, which only a check box can show. Any
                // other state writes no attribute.
                if (o->value == 1) PartWriteAttr(w, "checked", "Checked");
                if (o->value == 2 && o->objectType == ObjCheckBox) PartWriteAttr(w, "checked", "Mixed");
                if (o->objectType == ObjOptionButton && IsFirstButton(g, i)) PartWriteAttr(w, "firstButton", "1");
                WriteFormulaAttr(w, "fmlaLink", s->book, link);
                PartWriteAttr(w, "lockText", "1");
                if (o->noThreeD) PartWriteAttr(w, "noThreeD", "1");
                break;
            case ObjSpinner:
            case ObjScrollBar:
                PartWriteAttr(w, "dx", "16");
                WriteFormulaAttr(w, "fmlaLink", s->book, link);
                if (o->objectType == ObjScrollBar && o->horizontal) PartWriteAttr(w, "horiz", "1");
                // An increment of 1 and a minimum of 0 are left out as the usual values, while
                // max, page and val are written whatever they are.
                if (o->increment != 1) PartWriteAttrInt(w, "inc", o->increment);
                PartWriteAttrInt(w, "max", o->maxValue);
                if (o->minValue != 0) PartWriteAttrInt(w, "min", o->minValue);
                if (o->noThreeD) PartWriteAttr(w, "noThreeD", "1");
                PartWriteAttrInt(w, "page", o->pageChange);
                PartWriteAttrInt(w, "val", o->value);
                break;
            case ObjListBox:
            case ObjDropDown:
                if (o->objectType == ObjDropDown) {
                    // A drop-down of 8 lines is the usual one and is not written.
                    if (o->dropLines != 8) PartWriteAttrInt(w, "dropLines", o->dropLines);
                    PartWriteAttr(w, "dropStyle", "combo");
                }
                PartWriteAttr(w, "dx", "22");
                WriteFormulaAttr(w, "fmlaLink", s->book, link);
                WriteFormulaAttr(w, "fmlaRange", s->book, range);
                if (o->noThreeD) PartWriteAttr(w, "noThreeD", "1");
                PartWriteAttrInt(w, "sel", o->selection);
                PartWriteAttrInt(w, "val", o->value);
                break;
            case ObjGroupBox:
                if (o->noThreeD) PartWriteAttr(w, "noThreeD", "1");
                break;
            default: break;
        }
        PartWriteAscii(w, "/>");
        ZipEndPart(w);
    }
}

void XlsxReadSheetControls(XmlReader* r, IntArray* shapeIds, StrArray* relIds) {
    // Nested alternate content: the depth says where the list ends; a
    // Fallback's copies are passed over.
    i32 depth = 1, fallback = 0;
    // Expects the reader to stand just inside the outer AlternateContent, whose start tag the
    // caller has consumed; that is why the depth begins at 1.
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) return;
        const char16_t* n = XmlNodeName(r);
        if (kind == XmlKindEndTag) {
            if (XlsxNameIs(n, u"AlternateContent") && --depth == 0) return;
            if (XlsxNameIs(n, u"Fallback")) --fallback;
            continue;
        }
        if (kind != XmlKindStartTag) continue;
        // Each control may bring its own wrapper: the depth goes from 1 to 2 and back at its end
        // tag, and only the outer end tag brings it to 0 and ends the read.
        if (XlsxNameIs(n, u"AlternateContent")) ++depth;
        if (XlsxNameIs(n, u"Fallback")) ++fallback;
        if (fallback > 0 || !XlsxNameIs(n, u"control")) continue;
        const char16_t* shape = XlsxAttr(r, u"shapeId");
        const char16_t* id = XlsxAttr(r, u"id");
        // A control without both ids cannot be matched to a shape and a part, so it is skipped.
        if (shape == nullptr || id == nullptr) continue;
        char16_t* copy = nullptr;
        if (!SetWideString(&copy, id)) continue;
        // The array takes over the copy when the append succeeds; otherwise it is freed here.
        if (!StrArrayAppend(relIds, copy)) {
            FreeBlock(&copy);
            continue;
        }
        // Entry j of shapeIds belongs to entry j of relIds. If the second append fails, the
        // relationship id just added is taken back, or every later pair would be shifted by one.
        if (!IntArrayAppend(shapeIds, XmlParseInt(shape))) {
            FreeBlock(&relIds->data[relIds->count - 1]);
            --relIds->count;
        }
    }
}

void XlsxApplyCtrlPropsPart(ZipArchive* a, XmlReader* r, const char16_t* target, const StrArray* books,
                            DrawingObject* o) {
    if (target == nullptr || o == nullptr) return;
    if (!XlsxOpenTargetPart(a, r, target)) return;
    for (;;) {
        const i32 kind = XmlNextToken(r);
        if (kind == XmlKindEnd) break;
        if (kind != XmlKindStartTag || !XlsxNameIs(XmlNodeName(r), u"formControlPr")) continue;
        // What the part gives overrides the VML shape's settings.
        auto number = [&](const char16_t* attr, i32* field) {
            // A missing attribute leaves the field as the VML shape set it; the flag and formula
            // helpers below do the same.
            if (const char16_t* v = XlsxAttr(r, attr)) *field = XmlParseInt(v);
        };
        auto flag = [&](const char16_t* attr, i32* field) {
            // Any text other than "1" or "true" switches the flag off.
            if (const char16_t* v = XlsxAttr(r, attr)) *field = wcscmp(v, u"1") == 0 || wcscmp(v, u"true") == 0;
        };
        auto formula = [&](const char16_t* attr, TokenArray* field) {
            const char16_t* v = XlsxAttr(r, attr);
            // An empty formula counts as missing, so it does not erase a link that the object
            // already has.
            if (v == nullptr || v[0] == 0) return;
            InitTokenArray(field);
            XlsxCompileFormula(v, field, {.externBooks = books});
        };
        if (const char16_t* c = XlsxAttr(r, u"checked"))
            o->value = wcscmp(c, u"Checked") == 0 ? 1 : wcscmp(c, u"Mixed") == 0 ? 2 : 0;
        // Both checked and val land in o->value, and val wins because it is read later. The writer
        // above gives check boxes and option buttons only checked, and spinners, scroll bars and
        // lists only val.
        number(u"val", &o->value);
        number(u"min", &o->minValue);
        number(u"max", &o->maxValue);
        number(u"inc", &o->increment);
        number(u"page", &o->pageChange);
        number(u"sel", &o->selection);
        number(u"dropLines", &o->dropLines);
        flag(u"horiz", &o->horizontal);
        flag(u"noThreeD", &o->noThreeD);
        formula(u"fmlaLink", &o->formulas[1]);
        formula(u"fmlaRange", &o->formulas[2]);
        // Only the first formControlPr counts. Leaving by break, not return, lets the part be
        // closed below.
        break;
    }
    ZipClosePart(a);
}
