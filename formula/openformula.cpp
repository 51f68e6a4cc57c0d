// The OpenDocument names of the catalogue's functions (openformula.h): the
// names OpenFormula gives them, or where it has none the ones the programs
// that write OpenDocument use and read back as the same function.
#include "formula/openformula.h"

#include "foundation/locale.h"

// A function may have several rows here but at most one marked OpenFormulaBoth; the writer takes
// that one, and a function with only read-only rows goes out under its English name. One file name
// may also stand twice: FLOOR with three arguments and a mode set is one function, FLOOR otherwise
// another. Both rows fit a call with a mode, so keep the narrower one first. A worked argument
// list: BETADIST(x;a;b;lo;hi;c) read through "#1;#2;#3;#6;#4;#5" becomes x;a;b;c;lo;hi, and FDIST
// with three arguments gets TRUE as its fourth through "#4=TRUE".
constexpr OpenFormulaName OpenFormulaNames[] = {
    // The legacy distributions: OpenFormula's names without the prefix are
    // other functions (FDIST and FINV the left tail) or none.
    {FunctionSpaceBuiltin, 0x0112, u"LEGACY.CHIDIST"},
    {FunctionSpaceBuiltin, 0x0113, u"LEGACY.CHIINV"},
    {FunctionSpaceBuiltin, 0x0119, u"LEGACY.FDIST"},
    {FunctionSpaceBuiltin, 0x011A, u"LEGACY.FINV"},
    {FunctionSpaceBuiltin, 0x0126, u"LEGACY.NORMSDIST"},
    {FunctionSpaceBuiltin, 0x0128, u"LEGACY.NORMSINV"},
    {FunctionSpaceBuiltin, 0x012D, u"LEGACY.TDIST"},
    {FunctionSpaceBuiltin, 0x0132, u"LEGACY.CHITEST"},
    // FLOOR and CEILING round a negative number toward zero (FLOOR) or
    // away from it (CEILING); OpenFormula's do so only with a mode other
    // than 0, and round toward minus or plus infinity without, as
    // FLOOR.MATH and CEILING.MATH do.
    {FunctionSpaceBuiltin, 0x011D, u"FLOOR", OpenFormulaBoth, u"#1;#2", 3, 3, OpenFormulaModeSet, OpenFormulaModeOne},
    {FunctionSpaceNewer, 0x0250, u"FLOOR", OpenFormulaReadOnly, u"#1;#2?;#3?", 1, 3},
    {FunctionSpaceBuiltin, 0x0120, u"CEILING", OpenFormulaBoth, u"#1;#2", 3, 3, OpenFormulaModeSet, OpenFormulaModeOne},
    {FunctionSpaceNewer, 0x024F, u"CEILING", OpenFormulaReadOnly, u"#1;#2?;#3?", 1, 3},
    {FunctionSpaceBuiltin, 0x011D, u"COM.MICROSOFT.FLOOR", OpenFormulaReadOnly},
    {FunctionSpaceBuiltin, 0x0120, u"COM.MICROSOFT.CEILING", OpenFormulaReadOnly},
    // Newer functions OpenFormula names otherwise.  F.DIST and F.INV go
    // out prefixed, a name every reader takes for the left tail;
    // OpenFormula's FDIST (its flag optional) and FINV are read too.
    {FunctionSpaceNewer, 0x0213, u"COM.MICROSOFT.F.DIST"},
    {FunctionSpaceNewer, 0x0213, u"FDIST", OpenFormulaReadOnly, u"#1;#2;#3;#4=TRUE", 3, 4},
    {FunctionSpaceNewer, 0x0215, u"COM.MICROSOFT.F.INV"},
    {FunctionSpaceNewer, 0x0215, u"FINV", OpenFormulaReadOnly, nullptr, 3, 3},
    {FunctionSpaceNewer, 0x020F, u"CHISQDIST", OpenFormulaBoth, u"#1;#2;#3=TRUE", 2, 3},
    {FunctionSpaceNewer, 0x020F, u"COM.MICROSOFT.CHISQ.DIST", OpenFormulaReadOnly},
    {FunctionSpaceNewer, 0x0211, u"CHISQINV"},
    {FunctionSpaceNewer, 0x0211, u"COM.MICROSOFT.CHISQ.INV", OpenFormulaReadOnly},
    // OpenFormula's forms of legacy functions with the cumulative flag the
    // newer ones have.
    {FunctionSpaceNewer, 0x0217, u"HYPGEOMDIST", OpenFormulaReadOnly, nullptr, 5, 5},
    {FunctionSpaceNewer, 0x0218, u"LOGNORMDIST", OpenFormulaReadOnly, nullptr, 4, 4},
    {FunctionSpaceNewer, 0x020D, u"BETADIST", OpenFormulaReadOnly, u"#1;#2;#3;#6;#4;#5", 6, 6},
    {FunctionSpaceNewer, 0x0249, u"NUMBERVALUE", OpenFormulaBoth, nullptr, 0, 255, OpenFormulaAlways,
     OpenFormulaDecimalSeparator},
    {FunctionSpaceNewer, 0x0240, u"SKEWP"},
    {FunctionSpaceNewer, 0x024C, u"FORMULA"},
    {FunctionSpaceNewer, 0x023E, u"B"},
    {FunctionSpaceNewer, 0x0208, u"COM.MICROSOFT.NETWORKDAYS.INTL"},
    {FunctionSpaceNewer, 0x0209, u"COM.MICROSOFT.WORKDAY.INTL"},
    {FunctionSpaceNewer, 0x020A, u"COM.MICROSOFT.ECMA.CEILING"},
    {FunctionSpaceNewer, 0x020B, u"COM.MICROSOFT.ISO.CEILING"},
    // Newer functions OpenFormula lacks.
    {FunctionSpaceNewer, 0x01E5, u"COM.MICROSOFT.AGGREGATE"},
    {FunctionSpaceNewer, 0x01E6, u"COM.MICROSOFT.BINOM.DIST"},
    {FunctionSpaceNewer, 0x01E7, u"COM.MICROSOFT.BINOM.INV"},
    {FunctionSpaceNewer, 0x01E8, u"COM.MICROSOFT.CONFIDENCE.NORM"},
    {FunctionSpaceNewer, 0x01E9, u"COM.MICROSOFT.CONFIDENCE.T"},
    {FunctionSpaceNewer, 0x01EA, u"COM.MICROSOFT.CHISQ.TEST"},
    {FunctionSpaceNewer, 0x01EB, u"COM.MICROSOFT.F.TEST"},
    {FunctionSpaceNewer, 0x01EC, u"COM.MICROSOFT.COVARIANCE.P"},
    {FunctionSpaceNewer, 0x01ED, u"COM.MICROSOFT.COVARIANCE.S"},
    {FunctionSpaceNewer, 0x01EE, u"COM.MICROSOFT.EXPON.DIST"},
    {FunctionSpaceNewer, 0x01EF, u"COM.MICROSOFT.GAMMA.DIST"},
    {FunctionSpaceNewer, 0x01F0, u"COM.MICROSOFT.GAMMA.INV"},
    {FunctionSpaceNewer, 0x01F1, u"COM.MICROSOFT.MODE.MULT"},
    {FunctionSpaceNewer, 0x01F2, u"COM.MICROSOFT.MODE.SNGL"},
    {FunctionSpaceNewer, 0x01F3, u"COM.MICROSOFT.NORM.DIST"},
    {FunctionSpaceNewer, 0x01F4, u"COM.MICROSOFT.NORM.INV"},
    {FunctionSpaceNewer, 0x01F5, u"COM.MICROSOFT.PERCENTILE.EXC"},
    {FunctionSpaceNewer, 0x01F6, u"COM.MICROSOFT.PERCENTILE.INC"},
    {FunctionSpaceNewer, 0x01F7, u"COM.MICROSOFT.PERCENTRANK.EXC"},
    {FunctionSpaceNewer, 0x01F8, u"COM.MICROSOFT.PERCENTRANK.INC"},
    {FunctionSpaceNewer, 0x01F9, u"COM.MICROSOFT.POISSON.DIST"},
    {FunctionSpaceNewer, 0x01FA, u"COM.MICROSOFT.QUARTILE.EXC"},
    {FunctionSpaceNewer, 0x01FB, u"COM.MICROSOFT.QUARTILE.INC"},
    {FunctionSpaceNewer, 0x01FC, u"COM.MICROSOFT.RANK.AVG"},
    {FunctionSpaceNewer, 0x01FD, u"COM.MICROSOFT.RANK.EQ"},
    {FunctionSpaceNewer, 0x01FE, u"COM.MICROSOFT.STDEV.S"},
    {FunctionSpaceNewer, 0x01FF, u"COM.MICROSOFT.STDEV.P"},
    {FunctionSpaceNewer, 0x0200, u"COM.MICROSOFT.T.DIST"},
    {FunctionSpaceNewer, 0x0201, u"COM.MICROSOFT.T.DIST.2T"},
    {FunctionSpaceNewer, 0x0202, u"COM.MICROSOFT.T.DIST.RT"},
    {FunctionSpaceNewer, 0x0203, u"COM.MICROSOFT.T.INV"},
    {FunctionSpaceNewer, 0x0204, u"COM.MICROSOFT.T.INV.2T"},
    {FunctionSpaceNewer, 0x0205, u"COM.MICROSOFT.VAR.S"},
    {FunctionSpaceNewer, 0x0206, u"COM.MICROSOFT.VAR.P"},
    {FunctionSpaceNewer, 0x0207, u"COM.MICROSOFT.WEIBULL.DIST"},
    {FunctionSpaceNewer, 0x020D, u"COM.MICROSOFT.BETA.DIST"},
    {FunctionSpaceNewer, 0x020E, u"COM.MICROSOFT.BETA.INV"},
    {FunctionSpaceNewer, 0x0210, u"COM.MICROSOFT.CHISQ.DIST.RT"},
    {FunctionSpaceNewer, 0x0212, u"COM.MICROSOFT.CHISQ.INV.RT"},
    {FunctionSpaceNewer, 0x0214, u"COM.MICROSOFT.F.DIST.RT"},
    {FunctionSpaceNewer, 0x0216, u"COM.MICROSOFT.F.INV.RT"},
    {FunctionSpaceNewer, 0x0217, u"COM.MICROSOFT.HYPGEOM.DIST"},
    {FunctionSpaceNewer, 0x0218, u"COM.MICROSOFT.LOGNORM.DIST"},
    {FunctionSpaceNewer, 0x0219, u"COM.MICROSOFT.LOGNORM.INV"},
    {FunctionSpaceNewer, 0x021A, u"COM.MICROSOFT.NEGBINOM.DIST"},
    {FunctionSpaceNewer, 0x021B, u"COM.MICROSOFT.NORM.S.DIST"},
    {FunctionSpaceNewer, 0x021C, u"COM.MICROSOFT.NORM.S.INV"},
    {FunctionSpaceNewer, 0x021D, u"COM.MICROSOFT.T.TEST"},
    {FunctionSpaceNewer, 0x021E, u"COM.MICROSOFT.Z.TEST"},
    {FunctionSpaceNewer, 0x021F, u"COM.MICROSOFT.ERF.PRECISE"},
    {FunctionSpaceNewer, 0x0220, u"COM.MICROSOFT.ERFC.PRECISE"},
    {FunctionSpaceNewer, 0x0221, u"COM.MICROSOFT.GAMMALN.PRECISE"},
    {FunctionSpaceNewer, 0x0222, u"COM.MICROSOFT.CEILING.PRECISE"},
    {FunctionSpaceNewer, 0x0223, u"COM.MICROSOFT.FLOOR.PRECISE"},
    {FunctionSpaceNewer, 0x024F, u"COM.MICROSOFT.CEILING.MATH"},
    {FunctionSpaceNewer, 0x0250, u"COM.MICROSOFT.FLOOR.MATH"},
    {FunctionSpaceNewer, 0x0253, u"COM.MICROSOFT.FILTERXML"},
    {FunctionSpaceNewer, 0x0254, u"COM.MICROSOFT.WEBSERVICE"},
    {FunctionSpaceNewer, 0x0255, u"COM.MICROSOFT.ENCODEURL"},
    {FunctionSpaceNewer, 0x0256, u"COM.MICROSOFT.TEXTJOIN"},
    {FunctionSpaceNewer, 0x0257, u"COM.MICROSOFT.CONCAT"},
    {FunctionSpaceNewer, 0x0258, u"COM.MICROSOFT.IFS"},
    {FunctionSpaceNewer, 0x0259, u"COM.MICROSOFT.SWITCH"},
    {FunctionSpaceNewer, 0x025A, u"COM.MICROSOFT.MAXIFS"},
    {FunctionSpaceNewer, 0x025B, u"COM.MICROSOFT.MINIFS"},
    {FunctionSpaceNewer, 0x025C, u"COM.MICROSOFT.FORECAST.LINEAR"},
    {FunctionSpaceNewer, 0x025D, u"COM.MICROSOFT.FORECAST.ETS"},
    {FunctionSpaceNewer, 0x025E, u"COM.MICROSOFT.FORECAST.ETS.CONFINT"},
    {FunctionSpaceNewer, 0x025F, u"COM.MICROSOFT.FORECAST.ETS.SEASONALITY"},
    {FunctionSpaceNewer, 0x0260, u"COM.MICROSOFT.FORECAST.ETS.STAT"},
    // The spellings of peer B, whose own functions of these names take the
    // arguments so (the lower tail; the probability first).
    {FunctionSpaceNewer, 0x0213, u"ORG.GNUMERIC.R.PF", OpenFormulaReadOnly, u"#1;#2;#3;TRUE", 3, 3},
    {FunctionSpaceNewer, 0x0213, u"ORG.GNUMERIC.R.DF", OpenFormulaReadOnly, u"#1;#2;#3;FALSE", 3, 3},
    {FunctionSpaceNewer, 0x0215, u"ORG.GNUMERIC.R.QF", OpenFormulaReadOnly, nullptr, 3, 3},
    {FunctionSpaceNewer, 0x0203, u"ORG.GNUMERIC.R.QT", OpenFormulaReadOnly, nullptr, 2, 2},
    {FunctionSpaceNewer, 0x01E7, u"ORG.GNUMERIC.R.QBINOM", OpenFormulaReadOnly, u"#2;#3;#1", 3, 3},
    {FunctionSpaceNewer, 0x0218, u"ORG.GNUMERIC.R.PLNORM", OpenFormulaReadOnly, u"#1;#2;#3;TRUE", 3, 3},
    {FunctionSpaceNewer, 0x0218, u"ORG.GNUMERIC.R.DLNORM", OpenFormulaReadOnly, u"#1;#2;#3;FALSE", 3, 3},
    {FunctionSpaceNewer, 0x021A, u"ORG.GNUMERIC.R.PNBINOM", OpenFormulaReadOnly, u"#1;#2;#3;TRUE", 3, 3},
    {FunctionSpaceNewer, 0x021A, u"ORG.GNUMERIC.R.DNBINOM", OpenFormulaReadOnly, u"#1;#2;#3;FALSE", 3, 3},
};
// Counted here because the header declares the array without a bound, so code that sees only the
// header can neither take its sizeof nor loop over it by range. The count follows the table when
// rows are added. Both constants can be linked from other files only because the header's extern
// declarations come first: a constexpr at namespace scope is otherwise private to its file.
constexpr i32 OpenFormulaNameCount = i32(sizeof OpenFormulaNames / sizeof OpenFormulaNames[0]);

// Scans the rows in order and returns the first the writer may use. Space and id are matched
// together, since an id means something only within its space. The result points into the static
// table, so it stays valid for the whole run and is not the caller's to free.
const OpenFormulaName* OpenFormulaNameFor(FunctionIdSpace space, u32 id) {
    // Read-only rows are passed over even when the function matches. For id 0x0250 of the newer
    // space the scan skips the FLOOR row and returns the later one, COM.MICROSOFT.FLOOR.MATH;
    // without the test on use, the function would be written as FLOOR with the wrong meaning for
    // negative numbers.
    for (const OpenFormulaName& row : OpenFormulaNames)
        if (row.space == space && row.id == id && row.use == OpenFormulaBoth) return &row;
    return nullptr;
}

// Call this after the last argument has been written and before the closing parenthesis: what is
// added begins with its own ';' and nothing closes the call here. The count is that of the
// arguments already written. A null row, as OpenFormulaNameFor gives for a function under its
// English name, adds nothing.
void AppendOpenFormulaArguments(const OpenFormulaName* row, i32 arguments, StrBuf* out) {
    if (row == nullptr) return;
    // The count is not looked at, as these rows belong to functions of two arguments. FLOOR with
    // "A1;2" goes out as "A1;2;1"; read back, the row with OpenFormulaModeSet takes the three
    // arguments and its "#1;#2" drops the 1 again, so the round trip gives the same call.
    if (row->written == OpenFormulaModeOne) {
        StrBufAppend(out, u";1");
    } else if (row->written == OpenFormulaDecimalSeparator && arguments == 1) {
        // Only a lone argument gets the separator; a call with two or more already names its own,
        // and another would shift the arguments after it. With a comma in force, "A1" becomes
        // A1;"," in the file.
        StrBufAppend(out, u";\"");
        // The separator is read at the moment of writing, so the file keeps the one that applied
        // then, whatever the settings of the program that opens it.
        StrBufAppendChar(out, DecimalSeparator);
        // A quote inside a string literal is written twice. Were the separator itself a quote, the
        // text would be ;"""" and not an unclosed literal.
        if (DecimalSeparator == u'"') StrBufAppendChar(out, u'"');
        StrBufAppendChar(out, u'"');
    }
}

// Turns a row back into the catalogue's name for its function, whatever name the row has in the
// file: the FDIST and COM.MICROSOFT.F.DIST rows give the same result, because only space and id
// are used. A null row gives null, so a failed lookup can be passed straight in.
const char16_t* OpenFormulaTargetName(const OpenFormulaName* row) {
    if (row == nullptr) return nullptr;
    if (row->space == FunctionSpaceBuiltin) return FunctionNameById(0, row->id);
    if (row->space == FunctionSpaceNewer) {
        // The position found is one within name table 0 and must index that same table; a position
        // from one table need not mean the same function in another.
        const i32 at = FindNewerFunctionRowById(0, row->id);
        // A negative position means the catalogue has no such id, and it must not reach the index.
        // Callers get null then and have to test for it.
        return at >= 0 ? NewerFunctionNames[0][at].name : nullptr;
    }
    // Rows of any other space have no name to give here; a new space used in the table needs a
    // branch of its own above.
    return nullptr;
}
