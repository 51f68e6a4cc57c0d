// Insert > More > Picture's drawing tools, the form controls and the
// AutoShapes.
#include "shell/drawcmds.h"

#include "grid/drawtools.h"
#include "model/drawingobject.h"
#include "model/workbook.h"

void CmdInsertDrawing(u16 id, const CommandEntry*) {
    static constexpr i32 kTypes[4] = {ObjLine, ObjRectangle, ObjOval, ObjTextBox};
    if (ActiveGrid() != nullptr && id >= 188 && id <= 191) ArmDrawTool(kTypes[id - 188]);
}

void CmdInsertControl(u16 id, const CommandEntry*) {
    static constexpr i32 kTypes[9] = {ObjLabel,   ObjGroupBox, ObjButton,    ObjCheckBox, ObjOptionButton,
                                      ObjListBox, ObjDropDown, ObjScrollBar, ObjSpinner};
    if (ActiveGrid() != nullptr && id >= 177 && id <= 185) ArmDrawTool(kTypes[id - 177]);
}

void CmdInsertAutoShape(u16 id, const CommandEntry*) {
    if (ActiveGrid() == nullptr) return;
    ArmShapeTool(id);
}
