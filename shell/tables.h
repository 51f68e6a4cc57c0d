// The composition root of the program: see tables.cpp.
#pragma once

// Fills the host table and the macro event sink with the program's entry
// points.  Idempotent.
void InstallProgramTables();
