// What the compound-file format fixes for its reader and its writer alike:
// streams shorter than the mini cutoff live in the mini stream.
#pragma once

#include "platform/wintypes.h"

constexpr i64 kCfbMiniCutoff = 4096;
