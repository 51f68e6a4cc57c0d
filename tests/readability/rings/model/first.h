// A sample the readability check must refuse with --rings: first.cpp needs
// second.h and second.cpp needs first.h, a ring of two units.
#pragma once

int FirstValue();
