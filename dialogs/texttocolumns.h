// The Text to Columns wizard: three pages over one TextToColumnsState.
// Step 1 chooses delimited or fixed width; step 2 the delimiters and the
// text qualifier, or the column breaks clicked into the preview; step 3
// the data format of each column, chosen by clicking the column in the
// preview.  Each page shows the first rows of the selection as they would
// be split.  Step 2 stores its delimiter settings back into the program's
// (DelimiterOptions, DelimiterOther) whenever it is left and when the
// wizard is cancelled, so the next wizard and the next text paste start
// from them.
#pragma once

#include "editing/texttocols.h"
#include "platform/wintypes.h"

// Shows the wizard for the selection's first column, the state's flags and
// other character preset; 1 when closed with Finish (the state then holds
// the columns, widths and formats to split by), 0 otherwise.
i32 ShowTextToColumnsWizard(HWND owner, i32 book, i32 sheet, const Area* selection, TextToColumnsState* state);
