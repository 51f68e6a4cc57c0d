// The bodies of the worksheet functions from ABS to the H functions, as the
// function table reaches them.
#pragma once

#include "formula/dispatch.h"
