// The names OpenDocument files give the catalogue's functions, one table
// for the reader and the writer alike.
//
// Most functions keep their English name; the rows here are those that
// OpenFormula, or the programs that write it, name otherwise: the legacy
// right-tail distributions under "LEGACY.", the functions of the newer set
// that OpenFormula lacks under "COM.MICROSOFT.", the few newer ones
// OpenFormula has under a name of its own, and FLOOR and CEILING, whose
// rounding of negative numbers OpenFormula chooses with a third argument.
// Reading, a row may also change the file's argument list into the
// program's (a cumulative flag a file may leave out, arguments in another
// order); such rows are for reading only, and so are the spellings other
// producers write for a function the program writes under another name.
#pragma once

#include "formula/catalogue.h"
#include "foundation/buffers.h"

enum OpenFormulaUse : u8 {
    OpenFormulaBoth = 0,     // written so, and read back
    OpenFormulaReadOnly = 1, // read only: the function is written otherwise
};

// When a reading row applies beyond its argument count.
enum OpenFormulaWhen : u8 {
    OpenFormulaAlways = 0,
    // The third argument is a number constant other than 0 or TRUE():
    // FLOOR and CEILING round negative numbers toward zero then.
    OpenFormulaModeSet = 1,
};

// What the writer adds to the file's argument list.
enum OpenFormulaWritten : u8 {
    OpenFormulaAsItStands = 0,
    // ";1": the mode of FLOOR and CEILING that rounds as the program's do.
    OpenFormulaModeOne = 1,
    // The decimal separator in force, after a lone first argument:
    // OpenFormula's NUMBERVALUE requires it where the program's takes the
    // one of the settings.
    OpenFormulaDecimalSeparator = 2,
};

struct OpenFormulaName {
    FunctionIdSpace space;
    u32 id;
    const char16_t* name; // as in the file, upper case
    OpenFormulaUse use = OpenFormulaBoth;
    // Reading: the program's arguments from the file's, items parted by
    // ';': "#n" the file's argument n, "#n=text" that argument or the text
    // when the file leaves it out, "#n?" that argument and the rest only
    // when the file gives it, any other item as it stands.  Null: the
    // file's arguments as they stand.
    const char16_t* arguments = nullptr;
    u8 minArguments = 0, maxArguments = 255;
    OpenFormulaWhen when = OpenFormulaAlways;
    OpenFormulaWritten written = OpenFormulaAsItStands;
};

extern const OpenFormulaName OpenFormulaNames[];
extern const i32 OpenFormulaNameCount;

// The row the writer uses for the function, or null when the function is
// written under its English name.
const OpenFormulaName* OpenFormulaNameFor(FunctionIdSpace space, u32 id);
// Appends what the row adds after the last of the call's arguments.
void AppendOpenFormulaArguments(const OpenFormulaName* row, i32 arguments, StrBuf* out);
// The English name of the function of a row; null when the catalogue has
// no such function.
const char16_t* OpenFormulaTargetName(const OpenFormulaName* row);
