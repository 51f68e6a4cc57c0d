// The first-record probes of the plain BIFF versions.
#include "formats/biffprobe.h"

namespace {

// 1 when the file starts with a BOF record whose number has this high byte.
i32 StartsWithBof(const u8* head, i32 count, u8 version) {
    return head != nullptr && count >= 2 && head[0] == 0x09 && head[1] == version;
}

} // namespace

i32 ProbeBiff2(const u8* head, i32 count) { return StartsWithBof(head, count, 0x00); }
i32 ProbeBiff3(const u8* head, i32 count) { return StartsWithBof(head, count, 0x02); }
i32 ProbeBiff4(const u8* head, i32 count) { return StartsWithBof(head, count, 0x04); }
