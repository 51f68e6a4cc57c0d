// The bodies of the worksheet functions from ABS to the H functions, as the
// function table reaches them.
#pragma once

#include "formula/dispatch.h"

// ah_aggregate
void FnAGGREGATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_arrays
void FnCHOOSECOLS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A negative index counts back from the last row, so -1 picks the last one; 0 is an error.
void FnCHOOSEROWS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The sign of a count chooses the end: 1 drops the first row, -1 the last.
void FnDROP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Cells added by the growth hold #N/A unless a fill value is given. The target may not be smaller
// than the source.
void FnEXPAND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// When no row or column is kept, the result is the third argument, or #CALC! without one.
void FnFILTER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Arrays of unequal height are filled with #N/A down to the tallest.
void FnHSTACK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_bases
void FnBIN2DEC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Ten hexadecimal digits are read as a 40-bit two's complement number, so FFFFFFFFFF is -1.
void FnHEX2DEC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Ten binary digits in two's complement limit the input to -512 through 511; -2 becomes
// 1111111110.
void FnDEC2BIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A negative number takes the full ten digits whatever width was asked for: -1 becomes FFFFFFFFFF.
void FnDEC2HEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Ten octal digits hold 30 bits, so the input runs from -536870912 to 536870911.
void FnDEC2OCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The radix runs from 2 to 36, and the optional length pads with zeros: 7 in base 2 at length 5 is
// 00111.
void FnBASE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The reverse of BASE: FF in radix 16 is 255.
void FnDECIMAL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A smaller numeral before a larger one is subtracted, so MCMXII is 1912. Empty text counts as 0.
void FnARABIC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The bit functions take whole numbers from 0 to below 2^48, which a double holds exactly. 13 and
// 25 share bits 8 and 1, giving 9.
void FnBITAND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBITOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBITXOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A negative shift moves the bits the other way, so shifting 16 by -2 gives 4, as BITRSHIFT does
// with 2.
void FnBITLSHIFT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBITRSHIFT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBIN2HEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBIN2OCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The answer must fit ten binary digits, so 1FF is the largest positive input.
void FnHEX2BIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnHEX2OCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_cell
void FnCELL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_complex
void FnCOMPLEX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Unit names are case-sensitive, and two units of different kinds give #N/A.
void FnCONVERT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDELTA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Equality counts as reaching the step, which is 0 when omitted.
void FnGESTEP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_condagg
void FnCOUNTIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A position counts only when all its range and criterion pairs accept it. Empty arguments at the
// end are dropped before the pairs are checked.
void FnCOUNTIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The range to average is optional and comes last; without it the tested cells themselves are
// averaged.
void FnAVERAGEIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The range to average comes first here, ahead of the pairs, unlike in FnAVERAGEIF.
void FnAVERAGEIFS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_database
void FnDAVERAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDSUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDPRODUCT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDMAX(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDMIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The sample form divides by n - 1 and DVARP by n: matching values 2 and 4 give 2 here and 1
// there.
void FnDVAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDVARP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDSTDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDSTDEVP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDCOUNT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Counts matching records whose field is not blank, where DCOUNT wants a number in it.
void FnDCOUNTA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Exactly one record must match: none gives #VALUE!, several give #NUM!.
void FnDGET(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_dates
void FnDATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDATEVALUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDAY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDAYS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Months count as 30 days, so 1 January to 1 March is 60 days in leap years too.
void FnDAYS360(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A day the target month lacks is pulled back to its last day: 31 January plus one month is 28 or
// 29 February.
void FnEDATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// An offset of 0 gives the end of the starting month itself.
void FnEOMONTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnHOUR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A start date after the end date is #NUM!, not a negative count.
void FnDATEDIF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_distributions
void FnBESSELI(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBESSELJ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBESSELK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBESSELY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBETADIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Takes a flag to choose between the cumulative value and the density, placed before the optional
// bounds; BETADIST has the cumulative form only, so their argument positions differ.
void FnBETA_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBETAINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBETA_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGAMMA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The logarithm stays finite where GAMMA itself overflows a double, just above 171.
void FnGAMMALN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGAMMALN_PRECISE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBINOMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBINOM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBINOM_DIST_RANGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Gives the smallest count of successes whose cumulative probability reaches the given level.
void FnCRITBINOM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBINOM_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Order does not matter and nothing repeats: 8 items taken 2 at a time give 28.
void FnCOMBIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFACT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Steps down by two: 7 gives 7 * 5 * 3 * 1 = 105 and 6 gives 6 * 4 * 2 = 48.
void FnFACTDOUBLE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnHYPGEOM_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnHYPGEOMDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// This is the right tail, whereas CHISQ_DIST measures the left one; the cumulative values of the
// two add up to 1.
void FnCHIDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHISQ_DIST_RT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHIINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHISQ_INV_RT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHISQ_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHISQ_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCONFIDENCE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCONFIDENCE_NORM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Uses Student's t with size - 1 degrees of freedom, so a size of 1 gives #DIV/0!.
void FnCONFIDENCE_T(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnERF(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnERF_PRECISE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnERFC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnERFC_PRECISE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnEXPONDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnEXPON_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The left tail or the density, by a flag; FDIST and F_DIST_RT give the right tail.
void FnF_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFDIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnF_DIST_RT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnF_INV_RT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnF_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The input must lie strictly between -1 and 1, since the transform is infinite at both ends.
void FnFISHER(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFISHERINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGAMMADIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGAMMA_DIST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGAMMAINV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGAMMA_INV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The standard normal cumulative value less 0.5, so 0 gives 0 and negative input gives a negative
// result.
void FnGAUSS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_filterxml
void FnFILTERXML(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_finance
void FnACCRINT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnACCRINTM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnAMORLINC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnAMORDEGRC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUPDAYBS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUPDAYS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUPDAYSNC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUPNCD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUPNUM(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUPPCD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCUMIPMT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCUMPRINC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The yearly rate is rounded to three decimals before use, so results differ slightly from the
// unrounded formula.
void FnDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDISC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The digits after the point are a numerator: 1.02 with a fraction of 16 means 1 and 2/16, or
// 1.125.
void FnDOLLARDE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDOLLARFR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDURATION(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Compounds the nominal rate: 10% in 2 periods gives 1.05 * 1.05 - 1 = 0.1025.
void FnEFFECT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Applies the rates one after another: 1 with 0.1 and 0.1 becomes 1.21.
void FnFVSCHEDULE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_forecast
void FnERROR_TYPE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORECAST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORECAST_LINEAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Fits an exponential curve through logarithms, so the known y values must be positive.
void FnGROWTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORECAST_ETS_CONFINT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORECAST_ETS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORECAST_ETS_SEASONALITY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORECAST_ETS_STAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_hyperlink
void FnHYPERLINK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_info
void FnENCODEURL(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFIELDVALUE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFORMULATEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_lookup
void FnADDRESS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnAREAS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The index is 1-based and a fraction is cut off, so 2.9 picks the second value.
void FnCHOOSE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOLUMN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOLUMNS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnGETPIVOTDATA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Approximate matching is the default and relies on the first row being in ascending order.
void FnHLOOKUP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_mathtrig
void FnABS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnACOS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnACOSH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The result lies between 0 and pi, so a negative input gives an angle above pi / 2.
void FnACOT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Defined only where the absolute value exceeds 1, the opposite of ATANH.
void FnACOTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnASIN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnASINH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnATAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnATANH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOSH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOTH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCSC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCSCH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDEGREES(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnEXP(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The x coordinate comes first, the reverse of std::atan2, so the arguments must be swapped on the
// way to the library.
void FnATAN2(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Repeats are allowed: 3 out of 4 equals 6 choose 3, or 20.
void FnCOMBINA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_refs
// ah_rounding
void FnCEILING(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnECMA_CEILING(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFLOOR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Negative numbers round toward zero unless the mode is nonzero: -5.5 with 2 gives -4, or -6 with
// a mode.
void FnCEILING_MATH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFLOOR_MATH(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCEILING_PRECISE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The sign of the significance is ignored and rounding goes downward: -4.1 with 1 gives -5.
void FnFLOOR_PRECISE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Rounds away from zero, so 1 gives 2 and -1 gives -2.
void FnEVEN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_stats
void FnAVERAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// In references, text counts as 0 and TRUE as 1, where AVERAGE leaves both out.
void FnAVERAGEA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnAVEDEV(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDEVSQ(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Zero or a negative number is #NUM!, since the mean is taken over logarithms or roots.
void FnGEOMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnHARMEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnAND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUNT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOUNTA(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// A formula that returns empty text counts as blank here, though COUNTA counts it as filled.
void FnCOUNTBLANK(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOVAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCOVARIANCE_P(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Divides by n - 1 and so needs two pairs; COVARIANCE_P divides by n.
void FnCOVARIANCE_S(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The result has one element more than there are bins, for the values above the last bin.
void FnFREQUENCY(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Zero leaves the other number unchanged, so 0 and 6 give 6.
void FnGCD(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_tests
void FnCHITEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHISQ_TEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// The probability is two-tailed, so the order of the two samples does not change it.
void FnFTEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnF_TEST(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_text
void FnCONCATENATE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Takes whole ranges and joins their cells, which CONCATENATE does not.
void FnCONCAT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnARRAYTOTEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Case-sensitive and without wildcards; positions start at 1, and empty search text matches at the
// start.
void FnFIND(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnFINDB(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnEXACT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCHAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCODE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnCLEAN(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnASC(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDBCS(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// Negative decimals round to the left of the point: 1234.567 with -1 gives 1,230.
void FnFIXED(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnDOLLAR(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
void FnBAHTTEXT(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
// ah_walk
// ah_web
void FnDETECTLANGUAGE(CellValue* args, i32 argc, CellValue* result, const EvalContext* ctx);
