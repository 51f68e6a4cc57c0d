// The table of the commands above the worksheet functions that the macro
// commands carry out (xlmhost.h): the program installs its entries at
// start-up, a test its own; reset, every entry reports that it did nothing.
// The macro-sheet bodies and their shared helpers all call through it, so
// it lives apart from any of them.
#include "functions/xlmhost.h"

XlmCommandTable XlmCommands;
void InstallXlmCommandTable(const XlmCommandTable& table) { XlmCommands = table; }
void ResetXlmCommandTable() { XlmCommands = XlmCommandTable{}; }
