// The macro object model: the classes a running macro reaches through
// Application (workbooks, sheets, ranges, names, ...).
//
// InstallObjectModel fills the interpreter's class table
// (macro/runtime/objectmodel.h) with the member dispatchers, collection item
// routines and property accessors built here; the program calls it once at
// start-up and tests call it before they run macros.
#pragma once

void InstallObjectModel();
