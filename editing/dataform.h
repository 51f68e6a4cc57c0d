// The data form's records: one row of a list on a sheet shown as one text
// field per column, the header row giving the field names.  Committing a
// record writes every field whose text the user changed into its cell as
// typed (a text that reads as a formula stays a text); fields of columns
// that hold formulas are computed and, in a new record, receive the
// formula of the row above.  Each commit and each deleted record is one
// undo step.
#pragma once

#include <string>
#include <vector>

#include "foundation/area.h"
#include "platform/wintypes.h"

struct DataFormState {
    i32 book;
    i32 sheet;
    i32 headerRow;
    i32 lastRow; // grows when a record is appended, shrinks when one is deleted
    i32 firstColumn;
    i32 lastColumn;
    i32 currentRow; // lastRow + 1 is the new record
    u32 updating;   // set while the form writes its own fields
    u32 criteriaMode;
    std::vector<std::u16string> names;
    std::vector<std::u16string> values;   // the texts shown for the record
    std::vector<std::u16string> shown;    // the texts as loaded from the sheet
    std::vector<std::u16string> criteria; // empty: no criterion
    std::vector<u32> readOnly;            // a formula, or a locked cell on a protected sheet
    std::vector<u32> computed;            // the column holds a formula at the record
    i32 fieldCount;
    i32 firstShownField;
};

// The list around the active cell (its current region) or the selection
// clipped to the used cells, with the field names and the first record
// loaded.  0 after the message when the list meets an array formula or a
// merged area, or when its header is the sheet's last row.
i32 OpenDataForm(DataFormState* form, i32 book, i32 sheet);
// The values and read-only flags of the record at currentRow.
void LoadDataFormRecord(DataFormState* form);
i32 DataFormRecordCount(const DataFormState* form);
// Whether the row is empty across the list's columns.
i32 DataFormRowEmpty(const DataFormState* form, i32 row);

// Writes field i into its cell unless its text equals compareText; 1 when
// written.
i32 StoreDataFormField(DataFormState* form, i32 i, const char16_t* compareText);
// Writes the changed fields of the record (all fields of a new record that
// has some text), with one undo record; 1 when anything was written.
i32 CommitDataFormRecord(DataFormState* form);

// Moves the rows below the record up by one within the list's columns and
// empties the list's last row, with one undo record.  0 for the new record.
i32 DeleteDataFormRecord(DataFormState* form);

// Whether the record at row satisfies every non-empty criterion.
i32 DataFormRecordMatches(const DataFormState* form, i32 row);
// The nearest matching record before (step -1) or after (step 1) the
// current one; -1 when none.
i32 FindDataFormRecord(const DataFormState* form, i32 step);
