/*
 * Returns one more than the second unit's value: 2 + 1 = 3.
 */
#include "model/first.h"

#include "model/second.h"

int FirstValue() { return SecondValue() + 1; }
