// The object model's class table in force and its installation.
#include "macro/runtime/objectmodel.h"

MacroObjectModel MacroObjects;

void InstallMacroObjectModel(const MacroObjectModel& model) { MacroObjects = model; }

void ResetMacroObjectModel() { MacroObjects = MacroObjectModel{}; }
