// The database, field and criteria arguments of the database functions, and
// the test of one record against a criteria range.
#pragma once

#include "formula/dispatch.h"
#include "functions/refs.h"

struct DatabaseArguments {
    SheetArea database;
    i32 field; // one-based column in the database; 0 for whole records
    SheetArea criteria;
};

// 1 when the three arguments are usable; 0 with the error set in result.
i32 ResolveDatabaseArguments(CellValue* args, CellValue* result, const EvalContext* ctx, DatabaseArguments* out,
                             i32 fieldMayBeOmitted);
// Sets result to the field's one-based column number in the database, or
// #VALUE!.
void FindDatabaseField(i32 book, i32 sheet, CellValue* field, CellValue* result, const Area* database,
                       const EvalContext* ctx);
// 1 when the data row satisfies one of the criteria rows.
i32 RowMatchesCriteria(const SheetArea& database, i32 row, const SheetArea& criteria, const EvalContext* ctx);
