// The bound of every array value.  On this system an allocation does not
// fail but ends the process, with every open workbook's unsaved work: an
// array larger than this (an area's values, an operator's or a function's
// result) is #NUM! instead, decided from its shape before any cell is read
// or any element made.
#pragma once

#include "platform/wintypes.h"

constexpr i64 MaxArrayElements = i64(1) << 21;
inline i32 ArrayTooLarge(double rows, double cols) { return rows * cols > double(MaxArrayElements); }
