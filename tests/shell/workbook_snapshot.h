// A plain-text description of what an open workbook holds, for tests that
// compare a file's reading with a committed text: one line for each sheet,
// cell, row, column run, rule, validation, name, drawing object, chart
// series, filter column, merged area and link, and the sheet's page setup.
//
// Every line stands alone: it names its sheet (and its cell, object or
// rule), so that two descriptions compare line by line as sets.  Cell
// formats are listed once each ("format F<n>: ...") and cells refer to them
// by number, numbered in the order the walk first meets them (not by their
// index in the workbook, which differs between files of the same content).
// Colours are given as the RGB they stand for; numbers in their shortest
// exact decimal form.  Nothing depends on addresses or on the order a
// reader happened to fill the workbook's own lists.
#pragma once

#include <string>
#include <vector>

#include "platform/wintypes.h"

// The lines describing workbook book of OpenWorkbooks, in a fixed order.
std::vector<std::string> DescribeWorkbook(i32 book);

// The lines of a that b lacks ("- " first, in a's order) and the lines of b
// that a lacks ("+ ", in b's order), each line counted as often as it
// occurs.
std::vector<std::string> DescriptionDifferences(const std::vector<std::string>& a,
                                                const std::vector<std::string>& b);
