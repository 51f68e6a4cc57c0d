// The MD4 message digest (RFC 1320), which the OfficeArt picture store
// uses to tell pictures apart.  Not for anything that needs security.
#pragma once

#include "platform/wintypes.h"

void ComputeMd4(const u8* bytes, u32 length, u8 out[16]);
