/*
 * Supplies the constant 2 and a sum that calls the first unit: 2 + 3 = 5.
 */
#include "model/second.h"

#include "model/first.h"

int SecondValue() { return 2; }
int SecondAndFirst() { return SecondValue() + FirstValue(); }
