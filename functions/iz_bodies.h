// The bodies of the worksheet functions from IF to ZTEST, as the function
// table reaches them.
#pragma once

#include "formula/dispatch.h"
