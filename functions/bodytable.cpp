// The one table from function numbers to bodies, by id space and number in
// catalogue order: the expansion of the function list
// (formula/functionlist.inc).  Every catalogued function has its row; a
// null body marks a function whose body is not built yet.  Bodies shared
// by several numbers (FALSE for the unsupported macro functions, commands
// and dialog forms, NA for the Thai, CUBE and phonetic functions) appear in
// each of their rows.
#include "functions/bodytable.h"

#include "functions/bodies.h"

// FALSE, and the body of the unsupported macro functions, commands and
// dialog forms.
void FnFALSE(CellValue*, i32, CellValue* result, const EvalContext*) { SetFalse(result); }

const FunctionBodyRow FunctionBodyTable[] = {
#define GM_BUILTIN(id, name, classes, word, body) {FunctionSpaceBuiltin, id, body},
#define GM_BUILTIN_UNBUILT(id, name, classes, word) {FunctionSpaceBuiltin, id, nullptr},
#define GM_ADDIN(id, name, classes, word, body) {FunctionSpaceAddin, id, body},
#define GM_ADDIN_UNBUILT(id, name, classes, word) {FunctionSpaceAddin, id, nullptr},
#define GM_NEWER(id, name, classes, word, body) {FunctionSpaceNewer, id, body},
#define GM_NEWER_UNBUILT(id, name, classes, word) {FunctionSpaceNewer, id, nullptr},
#include "formula/functionlist.inc"
};

const i32 FunctionBodyTableCount = i32(sizeof FunctionBodyTable / sizeof FunctionBodyTable[0]);
