// The format sheets' shared record.
#include "dialogs/formatstate.h"

#include "foundation/memory.h"

// Resetting frees both strings first, since the assignment that follows overwrites their pointers.
void ResetFormatDialogState(FormatDialogState* state) {
    if (state == nullptr) return;
    FreeBlock(&state->formatText);
    FreeBlock(&state->faceName);
    *state = FormatDialogState{};
}
