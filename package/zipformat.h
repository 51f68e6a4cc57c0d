// The signatures of the zip format's records, for its reader and its writer
// alike: the local header of a member, its central-directory header and the
// end-of-central-directory record.
#pragma once

#include "platform/wintypes.h"

constexpr u32 kZipLocalSignature = 0x04034b50;
constexpr u32 kZipCentralSignature = 0x02014b50;
constexpr u32 kZipEndSignature = 0x06054b50;
