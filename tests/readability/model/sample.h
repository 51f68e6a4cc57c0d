// A sample the readability check must refuse: a declaration with seven
// positional parameters.
#pragma once

int PlaceSeven(int a, int b, int c, int d, int e, int f, int g);
