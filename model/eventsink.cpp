// The macro event sink in force and its installation.
#include "model/eventsink.h"

MacroEventSink MacroEvents;

void InstallMacroEventSink(const MacroEventSink& sink) { MacroEvents = sink; }

void ResetMacroEventSink() { MacroEvents = MacroEventSink{}; }
